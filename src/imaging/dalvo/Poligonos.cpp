/*
 * Rasterises thick lines and filled triangles into a picture view without blending: a later point
 * replaces an earlier one. Both painters end in PoligonosPunto, which drops points outside the
 * view, so the loops above it may run past the edges. FillTriangle orders its vertices by x and
 * hands one span per column to PoligonosVertical, which DrawThickLine also uses when both ends
 * share a column.
 */
#include "imaging/dalvo/Poligonos.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "imaging/comun/Aritmetica.h"

namespace cimbra::dalvo {

using imagen::Extendido;
using imagen::Pixeles;

namespace {

struct PoligonosColor {
  uint8_t rojo, verde, azul, alfa;
  bool conAlfa;
};

void PoligonosPunto(const Pixeles& d, int64_t x, int64_t y, const PoligonosColor& c) {
  // Coordinates arrive as 64-bit so that x + 1 or y + 1 of an extreme 32-bit value cannot
  // overflow; after this test the narrowing below loses nothing.
  if (x < 0 || y < 0 || x >= d.Ancho() || y >= d.Alto()) return;
  uint8_t* p = d.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
  p[0] = c.azul, p[1] = c.verde, p[2] = c.rojo;
  if (c.conAlfa) p[3] = c.alfa;
}

// A vertical span: x never moves, so only rows −1..height − 1 can paint (row −1
// through its lower neighbour); the rest of a long span is skipped.
void PoligonosVertical(const Pixeles& d, int64_t x, int64_t ya, int64_t yb, bool grueso, const PoligonosColor& c) {
  // A one-row span needs (x, ya) itself inside before its neighbours are painted, a longer one
  // does not: with x = −1 a thick span of rows 5..5 paints nothing, while rows 5..6 paint column
  // 0.
  if (ya == yb) {
    if (x < 0 || x >= d.Ancho() || ya < 0 || ya >= d.Alto()) return;
    PoligonosPunto(d, x, ya, c);
    if (grueso) PoligonosPunto(d, x + 1, ya, c), PoligonosPunto(d, x, ya + 1, c);
    return;
  }
  const int64_t desde = std::max<int64_t>(std::min(ya, yb), -1), hasta = std::min<int64_t>(std::max(ya, yb), d.Alto() - 1);
  for (int64_t y = desde; y <= hasta; ++y) {
    PoligonosPunto(d, x, y, c);
    if (grueso) PoligonosPunto(d, x + 1, y, c), PoligonosPunto(d, x, y + 1, c);
  }
}

}  // namespace

void DrawThickLine(const Pixeles& destination, int32_t width, int32_t height, int32_t xa, int32_t ya, int32_t xb,
                   int32_t yb, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, int32_t thick,
                   int32_t /*reserved*/, int16_t alphaMode) {
  // The view is bound over width × height; the inside test is against both.
  (void)width, (void)height;
  const PoligonosColor c{red, green, blue, alpha, alphaMode == -1};
  const bool grueso = thick > 0;
  const int64_t dx = std::llabs(static_cast<int64_t>(xb) - xa), dy = std::llabs(static_cast<int64_t>(yb) - ya);
  if (dx == 0) {
    PoligonosVertical(destination, xa, ya, yb, grueso, c);
    return;
  }
  if (dy > dx) {
    const int64_t sy = yb < ya ? -1 : 1, sx = xa > xb ? -1 : 1;
    // The sign of err decides when x moves, and a tie stays in the column. From (0, 0) to (1, 2)
    // err runs 0, 2, 0 and the points are (0, 0), (0, 1), (1, 2).
    int64_t err = 2 * dx - dy, x = xa;
    for (int64_t y = ya;; y += sy) {
      PoligonosPunto(destination, x, y, c);
      if (grueso) PoligonosPunto(destination, x + 1, y, c), PoligonosPunto(destination, x, y + 1, c);
      if (y == yb) break;
      if (err > 0)
        err += 2 * (dx - dy), x += sx;
      else
        err += 2 * dx;
    }
  } else {
    const int64_t sx = xb <= xa ? -1 : 1, sy = ya > yb ? -1 : 1;
    int64_t err = 2 * dy - dx, y = ya;
    for (int64_t x = xa;; x += sx) {
      if (x >= 0 && y >= 0 && x < destination.Ancho() && y < destination.Alto()) {
        PoligonosPunto(destination, x, y, c);
        if (grueso) PoligonosPunto(destination, x + 1, y, c), PoligonosPunto(destination, x, y + 1, c);
      }
      if (x == xb) break;
      if (err > 0)
        err += 2 * (dy - dx), y += sy;
      else
        err += 2 * dy;
    }
  }
}

void FillTriangle(const Pixeles& /*source*/, const Pixeles& destination, int32_t width, int32_t height, int32_t x1,
                  int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, const uint8_t& red, const uint8_t& green,
                  const uint8_t& blue, uint8_t alpha, int16_t alphaMode) {
  if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  if (x1 > x3) std::swap(x1, x3), std::swap(y1, y3);
  if (x2 > x3) std::swap(x2, x3), std::swap(y2, y3);
  // Past this return x3 > x1, so the divisor of s13 is not zero.
  if (x3 == x1) return;
  const PoligonosColor c{red, green, blue, alpha, alphaMode == -1};
  auto columna = [&](int64_t x, Extendido ya, Extendido yb) {
    // Columns left of −1 or right of the image paint nothing, not even through a neighbour.
    PoligonosVertical(destination, x, imagen::AEntero<int32_t>(ya), imagen::AEntero<int32_t>(yb), true, c);
  };
  const int64_t primera = -1, ultima = static_cast<int64_t>(width) - 1;
  (void)height;
  const double s13 = static_cast<double>((static_cast<Extendido>(y3) - y1) / (static_cast<Extendido>(x3) - x1));
  if (x2 != x1) {
    const double s12 = static_cast<double>((static_cast<Extendido>(y2) - y1) / (static_cast<Extendido>(x2) - x1));
    // The offset t is taken from x1 and not from the clipped start, so cutting off columns left of
    // the picture does not shift the edges.
    for (int64_t x = std::max<int64_t>(x1, primera); x <= std::min<int64_t>(x2, ultima); ++x) {
      const Extendido t = static_cast<Extendido>(x - x1);
      columna(x, static_cast<Extendido>(s13) * t + y1, static_cast<Extendido>(s12) * t + y1);
    }
  }
  // Height of the long edge at x2, where the second half takes over. For (0, 0), (4, 8), (8, 0) it
  // is 0, and column 6 then spans rows 0 to 8 − 2 · 2 = 4.
  const double ym = static_cast<double>(static_cast<Extendido>(s13) * (static_cast<Extendido>(x2) - x1) + y1);
  if (x3 != x2) {
    const double s23 = static_cast<double>((static_cast<Extendido>(y3) - y2) / (static_cast<Extendido>(x3) - x2));
    for (int64_t x = std::max<int64_t>(x2, primera); x <= std::min<int64_t>(x3, ultima); ++x) {
      const Extendido t = static_cast<Extendido>(x - x2);
      columna(x, static_cast<Extendido>(s13) * t + ym, static_cast<Extendido>(s23) * t + y2);
    }
  }
}

}  // namespace cimbra::dalvo
