#pragma once
// Pixel checks of the footing drawings: a table of points, each saying what it should show and
// in which colour; and the drawing state the drawing tests start from.
#include <gtest/gtest.h>

#include <QColor>
#include <initializer_list>

#include "core/engine/Estado.h"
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

}  // namespace cimbra::prueba
