#include "reports/engine/DibujoExportacion.h"

#include <QImageWriter>
#include <QMap>
#include <cmath>

#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {
QMap<int, QImage>& Dibujos() {
  static QMap<int, QImage> dibujos;
  return dibujos;
}

int Pixeles(int twips) { return int(std::nearbyint(twips / 15.0)); }
}  // namespace

QSize TamanoDibujoExportacion(int ventana, bool desdeBoton) {
  if (ventana == 0) return QSize(Pixeles(10500), Pixeles(12000));
  if (desdeBoton) {
    switch (ventana) {
      case 10: case 14: return QSize(Pixeles(15000), Pixeles(11000));
      case 11: return QSize(Pixeles(14000), Pixeles(11500));
      case 13: return QSize(Pixeles(14000), Pixeles(10500));
      default: break;
    }
  }
  return QSize(Pixeles(14000), Pixeles(9500));
}

void FijarDibujoExportacion(int ventana, const QImage& imagen) {
  if (ventana < 0 || ventana >= CantidadVentanasDibujo) return;
  if (imagen.isNull())
    Dibujos().remove(ventana);
  else
    Dibujos().insert(ventana, imagen);
}

QImage DibujoExportacion(int ventana) { return Dibujos().value(ventana); }

QString NombreDibujoExportado(const QString& archivo, bool bmp) {
  const QString extension = bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
  if (archivo.right(4).toUpper() == extension.toUpper()) return archivo;
  return archivo + extension;
}

void GuardarDibujoExportado(const QImage& imagen, const QString& archivo, bool bmp) {
  if (imagen.isNull())
    throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No hay gráfico para exportar."));
  GuardarArchivoSeguro(archivo, [&](QIODevice& d) {
    QImageWriter w(&d, bmp ? QByteArrayLiteral("BMP") : QByteArrayLiteral("JPEG"));
    if (!bmp) w.setQuality(100);
    if (!w.write(imagen.convertToFormat(QImage::Format_RGB32)))
      throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el gráfico: ") + w.errorString());
  });
}

}  // namespace cimbra
