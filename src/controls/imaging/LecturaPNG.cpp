#include "controls/imaging/LecturaPNG.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "controls/imaging/LoadPNG.h"

namespace cimbra {

bool LeerImagenPagina(const QString& ruta, QImage& imagen, QString& error) {
  const QFileInfo info(ruta);
  if (!info.isFile()) {
    error = QStringLiteral("No se encuentra el archivo \"%1\".").arg(ruta);
    return false;
  }
  if (info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
      error = QStringLiteral("No se puede abrir \"%1\".").arg(ruta);
      return false;
    }
    const QByteArray datos = f.readAll();
    LoadPNG png;
    png.SetAlpha(false);
    png.SetTrans(false);
    png.OpenPNGBytes(reinterpret_cast<const uint8_t*>(datos.constData()), static_cast<std::size_t>(datos.size()));
    if (png.ErrorNumber() != 0 || png.Imagen().isNull()) {
      error = QStringLiteral("\"%1\" no es una imagen PNG válida (error %2).").arg(ruta).arg(png.ErrorNumber());
      return false;
    }
    // The bitmap module draws as the screen does and drops the alpha channel; a picture with
    // alpha is taken with it, so that no pixel is composed over a key colour.
    imagen = (png.ImagenConAlfa().isNull() ? png.Imagen() : png.ImagenConAlfa()).convertToFormat(QImage::Format_ARGB32);
    return true;
  }
  QImageReader lector(ruta);
  QImage leida = lector.read();
  if (leida.isNull()) {
    error = QStringLiteral("\"%1\" no es una imagen válida.").arg(ruta);
    return false;
  }
  imagen = leida;
  return true;
}

}  // namespace cimbra
