#pragma once
// A review sheet of control pictures: cells with a caption, composed into one image that the
// gallery script (tests/controls/galeria_controles.sh) saves when CIMBRA_GALERIA names a file.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <vector>

namespace cimbra {

struct Celda {
  QString titulo;
  QImage imagen;
};

class Galeria {
 public:
  void Agregar(const QString& titulo, const QImage& imagen) { celdas_.push_back({titulo, imagen}); }
  QImage Componer(int columnas, int anchoCelda = 240, int altoCelda = 130) const {
    const int filas = (static_cast<int>(celdas_.size()) + columnas - 1) / columnas;
    QImage hoja(columnas * anchoCelda, filas * altoCelda, QImage::Format_RGB32);
    hoja.fill(QColor(250, 250, 250));
    QPainter p(&hoja);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    for (int i = 0; i < static_cast<int>(celdas_.size()); ++i) {
      const int x = (i % columnas) * anchoCelda, y = (i / columnas) * altoCelda;
      p.setPen(Qt::black);
      p.drawText(QRect(x + 4, y + 2, anchoCelda - 8, 14), Qt::AlignLeft | Qt::AlignVCenter, celdas_[i].titulo);
      p.drawImage(x + 8, y + 18, celdas_[i].imagen);
    }
    return hoja;
  }
  const std::vector<Celda>& Celdas() const { return celdas_; }
  // Whether every cell shows something besides its background (its top-left pixel).
  static bool Pintada(const QImage& imagen) {
    const QColor fondo = imagen.pixelColor(0, 0);
    for (int y = 0; y < imagen.height(); y += 2)
      for (int x = 0; x < imagen.width(); x += 2)
        if (imagen.pixelColor(x, y) != fondo) return true;
    return false;
  }
  // Saves the sheet where the environment variable `variable` points; true when none is set.
  bool GuardarSiSePide(int columnas, const char* variable = "CIMBRA_GALERIA") const {
    const QByteArray destino = qgetenv(variable);
    return destino.isEmpty() || Componer(columnas).save(QString::fromLocal8Bit(destino));
  }

 private:
  std::vector<Celda> celdas_;
};

inline QImage FotoGaleria(QWidget* w) {
  QApplication::processEvents();
  return w->grab().toImage();
}

}  // namespace cimbra
