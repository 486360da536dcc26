#pragma once
// A review sheet of control pictures: cells with a caption, composed into one image that the
// gallery script (tests/controls/galeria_controles.sh) saves when CIMBRA_GALERIA names a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/drawing/ColorQt.h"

namespace cimbra {

struct Celda {
  QString titulo;
  QImage imagen;
};

class Galeria {
 public:
  void Agregar(const QString& titulo, const QImage& imagen) { celdas_.push_back({titulo, imagen}); }
  // A cell picturing `forma` as it is now, titled "<nombre> · <estado>".
  void AgregarEstado(const QString& nombre, const char* estado, QWidget* forma);
  // At a screen scale above 1 (QT_SCALE_FACTOR) the cells grow with it and keep every pixel; a
  // cell is widened to its longest title, so that no title is cut.
  QImage Componer(int columnas, int anchoCelda = 240, int altoCelda = 130) const {
    const int k = std::max(1, static_cast<int>(qApp ? qApp->devicePixelRatio() : 1.0));
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPixelSize(9 * k);
    const QFontMetrics medida(letra);
    anchoCelda *= k;
    altoCelda *= k;
    for (const Celda& c : celdas_) anchoCelda = std::max(anchoCelda, medida.horizontalAdvance(c.titulo) + 12 * k);
    const int filas = (static_cast<int>(celdas_.size()) + columnas - 1) / columnas;
    QImage hoja(columnas * anchoCelda, filas * altoCelda, QImage::Format_RGB32);
    hoja.fill(QColor(250, 250, 250));
    QPainter p(&hoja);
    p.setFont(letra);
    for (int i = 0; i < static_cast<int>(celdas_.size()); ++i) {
      const int x = (i % columnas) * anchoCelda, y = (i / columnas) * altoCelda;
      p.setPen(Qt::black);
      p.drawText(QRect(x + 4 * k, y + 2 * k, anchoCelda - 8 * k, 14 * k), Qt::AlignLeft | Qt::AlignVCenter, celdas_[i].titulo);
      QImage imagen = celdas_[i].imagen;
      imagen.setDevicePixelRatio(1);
      p.drawImage(x + 8 * k, y + 18 * k, imagen);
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
  // Every cell was painted, and the sheet is saved when asked.
  void ComprobarYGuardar(int columnas) const {
    for (const Celda& c : celdas_) EXPECT_TRUE(Pintada(c.imagen)) << c.titulo.toStdString();
    EXPECT_TRUE(GuardarSiSePide(columnas));
  }

 private:
  std::vector<Celda> celdas_;
};

inline QImage FotoGaleria(QWidget* w) {
  QApplication::processEvents();
  return w->grab().toImage();
}

inline void Galeria::AgregarEstado(const QString& nombre, const char* estado, QWidget* forma) {
  Agregar(nombre + QStringLiteral(" · ") + QString::fromLatin1(estado), FotoGaleria(forma));
}

// A cell's form: button-face background, `ancho` x `alto` pixels.
inline void FormaGaleria(QWidget& forma, int ancho, int alto) {
  forma.setAutoFillBackground(true);
  QPalette pal = forma.palette();
  pal.setColor(QPalette::Window, ColorQt(0x8000000Fu));
  forma.setPalette(pal);
  forma.resize(ancho, alto);
}

// A plain move, or a left-button press or release, at `p` (in `w`'s coordinates) sent to `w` alone.
inline void EnviarRatonGaleria(QWidget* w, QEvent::Type tipo, const QPointF& p) {
  QMouseEvent ev(tipo, p, w->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                 tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &ev);
}

// The border looks the boxes share: their own frame in its three themes (appearance 0) and the
// 3-D styles 0 to 6 (appearance 1).
struct AspectoMarco {
  const char* nombre;
  int appearance, estilo, tema;
};
inline constexpr AspectoMarco kAspectosMarco[] = {
    {"azul", 0, 1, 0},         {"plata", 0, 1, 1},     {"oliva", 0, 1, 2},          {"3D sin borde", 1, 0, 0},
    {"3D hundido", 1, 1, 0},   {"3D realzado", 1, 2, 0}, {"3D plano", 1, 3, 0},     {"3D plano claro", 1, 4, 0},
    {"3D plano sombra", 1, 5, 0}, {"3D GB realzado", 1, 6, 0},
};

}  // namespace cimbra
