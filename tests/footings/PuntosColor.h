#pragma once
// Pixel checks of the drawings: a table of points, each saying what it should show and in which
// colour; the labels' texts; every view on several surfaces with its labels apart; and the drawing
// state the drawing tests start from.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "core/engine/Estado.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"

namespace cimbra::prueba {

struct PuntoColor {
  const char* que;
  int x, y, r, g, b;
};

// Drawn off-screen as for a report picture: whole (zoom 1, no pan), background grid on, no scale
// left from a former drawing.
inline void DibujoFueraDePantalla() {
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = -1;
  OpcionCuadricula = -1;
  EscalaDibujo = {};
}

inline QColor PixelEn(Superficie& s, int x, int y) { return QColor(s.Imagen().pixel(x, y)); }
inline bool EsColor(const QColor& c, int r, int g, int b) { return c.red() == r && c.green() == g && c.blue() == b; }

inline void ComprobarPuntos(Superficie& s, std::initializer_list<PuntoColor> puntos) {
  for (const PuntoColor& p : puntos)
    EXPECT_TRUE(EsColor(PixelEn(s, p.x, p.y), p.r, p.g, p.b))
        << p.que << " at (" << p.x << ", " << p.y << "): " << PixelEn(s, p.x, p.y).name().toStdString();
}

// How many pixels of `caja` (in the surface's scale, cut to the surface) are drawn in red, the
// colour of a failed check.
inline int PixelesRojos(Superficie& s, const QRect& caja) {
  const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
  const QImage imagen = s.Imagen();
  const QRect r = caja.intersected(dentro);
  int rojos = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = imagen.pixelColor(imagen.width() * x / dentro.width(), imagen.height() * y / dentro.height());
      if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++rojos;
    }
  return rojos;
}

// The labels' texts, in drawing order.
inline QStringList TextosEtiquetas(const Superficie& s) {
  QStringList textos;
  for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
  return textos;
}

// Views 0 to `vistas` - 1, each drawn by `dibujar` on a surface of every size in `tamanos`: each
// shows labels and none stands over another or over a line. With CIMBRA_CAPTURAS_VIGAS set, every
// picture is kept there as <prefijo>-<view>-<width>.png to be looked at.
inline void RevisarVistasEnTamanos(const std::function<void(Superficie&, int)>& dibujar, int vistas,
                                   std::initializer_list<QSize> tamanos, const QString& prefijo) {
  for (const QSize tam : tamanos) {
    for (int vista = 0; vista < vistas; ++vista) {
      SCOPED_TRACE("view " + std::to_string(vista) + " " + std::to_string(tam.width()));
      Superficie s(tam.width(), tam.height());
      dibujar(s, vista);
      EXPECT_FALSE(s.Etiquetas().empty());
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
      if (qEnvironmentVariableIsSet("CIMBRA_CAPTURAS_VIGAS"))
        s.Imagen().save(QDir(qEnvironmentVariable("CIMBRA_CAPTURAS_VIGAS"))
                            .filePath(QStringLiteral("%1-%2-%3.png").arg(prefijo).arg(vista).arg(tam.width())));
    }
  }
}

}  // namespace cimbra::prueba
