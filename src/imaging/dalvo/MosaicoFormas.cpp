/*
 * Covers the target with random flat-coloured shapes, one per 8×8 block of the source. For each
 * block it draws two scattered points, averages the source at the block's origin and at both
 * points, and paints a triangle, box or ellipse in that colour. Shapes may reach far beyond their
 * block, so later ones overlap earlier ones. When the composition is active, a second pass blends
 * the finished target with it. Random numbers come from one shared generator, so the order and
 * number of draws shape the picture.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "imaging/dalvo/Composicion.h"
#include "imaging/dalvo/Poligonos.h"

namespace cimbra::dalvo {

namespace {

using imagen::Pixeles;

// Spreads beyond four times the picture's width plus height only paint shapes
// far larger than the picture, at a cost per block that grows with the spread: refused.
int64_t MosaicoDispersionMaxima(int32_t W, int32_t H) { return std::max<int64_t>(64, 4 * (int64_t{W} + H)); }

struct MosaicoColor {
  uint8_t rojo, verde, azul, alfa;
  bool conAlfa;
};

// Drops points outside the picture, so callers need not clip. Alpha has three outcomes: the
// colour's own when conAlfa is set, 255 when the caller asks for opaque, and otherwise the byte
// already there. Boxes ask for opaque; ellipse spans do not.
void MosaicoPunto(const Pixeles& d, int64_t x, int64_t y, const MosaicoColor& c, bool alfaOpaca) {
  if (x < 0 || y < 0 || x >= d.Ancho() || y >= d.Alto()) return;
  uint8_t* p = d.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
  p[0] = c.azul, p[1] = c.verde, p[2] = c.rojo;
  if (c.conAlfa)
    p[3] = c.alfa;
  else if (alfaOpaca)
    p[3] = 255;
}

// A horizontal span without thickening: only its pixels inside the picture.
void MosaicoTramo(const Pixeles& d, int64_t xa, int64_t xb, int64_t y, const MosaicoColor& c) {
  if (y < 0 || y >= d.Alto()) return;
  // The ends may come in either order. Clipping before the loop keeps the cost within the
  // picture's width however wide the span is.
  const int64_t desde = std::max<int64_t>(std::min(xa, xb), 0);
  const int64_t hasta = std::min<int64_t>(std::max(xa, xb), d.Ancho() - 1);
  for (int64_t x = desde; x <= hasta; ++x) MosaicoPunto(d, x, y, c, false);
}

// From the block origin to P2; both loops run one step past P2 in their
// direction, except that a flat box (y2 = y0) gets no extra row or column.
void CastFillBox(const Pixeles& d, int32_t x0, int32_t y0, int32_t x2, int32_t y2, const MosaicoColor& c) {
  const int64_t sy = y2 >= y0 ? 1 : -1, sx = x2 >= x0 ? 1 : -1;
  const int64_t e = y2 == y0 ? 0 : sy;
  const int64_t finY = y2 + e, finX = x2 + e;
  // P2 may sit on the picture's last row or column, so the extra step can fall outside;
  // MosaicoPunto discards it.
  for (int64_t y = y0; sy > 0 ? y <= finY : y >= finY; y += sy)
    for (int64_t x = x0; sx > 0 ? x <= finX : x >= finX; x += sx) MosaicoPunto(d, x, y, c, true);
}

// Two-region midpoint ellipse painted as horizontal spans.
void CastFillEllipse(const Pixeles& d, int32_t x0, int32_t y0, double a, double b, const MosaicoColor& c) {
  const double A2 = static_cast<double>(2 * static_cast<Extendido>(a) * a);
  const double B2 = static_cast<double>(2 * static_cast<Extendido>(b) * b);
  double stopX = static_cast<double>(static_cast<Extendido>(B2) * a), stopY = 0;
  // A zero radius paints nothing. Negative radii, which a negative spread produces, also paint
  // nothing, because both loops fail their first test.
  if (stopX == 0) return;
  auto tramos = [&](int64_t X, int64_t Y) {
    MosaicoTramo(d, x0 - X, x0 + X, y0 + Y, c);
    MosaicoTramo(d, x0 - X, x0 + X, y0 - Y, c);
  };
  int64_t X = imagen::AEntero<int32_t>(a), Y = 0;
  double dx = static_cast<double>(static_cast<Extendido>(b) * b * (1 - 2 * static_cast<Extendido>(a)));
  double dy = static_cast<double>(static_cast<Extendido>(a) * a), err = 0;
  // The steep sides: Y advances on every pass and X shrinks when the error turns positive. With a
  // = b = 2 this paints rows 0 and ±1 with half-width 2, then stops as stopX falls to 8 and stopY
  // reaches 16.
  while (stopX >= stopY) {
    tramos(X, Y);
    ++Y;
    stopY += A2;
    err += dy;
    dy += A2;
    if (2 * static_cast<Extendido>(err) + dx > 0) --X, stopX -= B2, err += dx, dx += B2;
  }
  X = 0, Y = imagen::AEntero<int32_t>(b);
  dx = static_cast<double>(static_cast<Extendido>(b) * b);
  dy = static_cast<double>(static_cast<Extendido>(a) * a * (1 - 2 * static_cast<Extendido>(b)));
  err = 0, stopX = 0, stopY = static_cast<double>(static_cast<Extendido>(A2) * b);
  // The flat caps: X advances and Y drops instead, starting from the top. For a = b = 2 it paints
  // row ±2 with half-width 0, then 1. Repainting a row is harmless because the colour is the same.
  while (stopX <= stopY) {
    tramos(X, Y);
    ++X;
    stopX += B2;
    err += dx;
    dx += B2;
    if (2 * static_cast<Extendido>(err) + dy > 0) --Y, stopY -= A2, err += dy, dy += A2;
  }
}

int32_t MosaicoLimitar(int64_t v, int32_t limite) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limite)); }

}  // namespace

Llamada CASTControlCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                        int32_t height, int32_t shape, int32_t spread, int32_t fillColor, uint8_t keepTransparency,
                        uint8_t composeMode, int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(target, width, height);
  // The limit applies to the size of the spread, so negative values within it pass. A 100×50
  // picture allows up to 600, and a 4×4 one up to the floor of 64.
  if (!origen || !destino || std::llabs(spread) > MosaicoDispersionMaxima(origen->Ancho(), origen->Alto()))
    return Llamada::Rechazada;
  // The final pass is the composition's blend without its tone step.
  const auto composicion = Composicion::Preparar(background, width, height, fillColor, keepTransparency, composeMode,
                                                 useAlpha, PasoTono::ModoPositivo);
  if (!composicion) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  auto& generador = GeneradorDalvo();
  // Subtracting half the spread centres the scatter on the block's origin: with spread 20, a draw
  // of 0.5 lands on the origin itself.
  const int32_t mitad = imagen::AEntero<int32_t>(static_cast<Extendido>(spread) / 2);
  uint8_t alfaForma = 0;
  for (int32_t y = 0; y <= H - 1; y += 8)
    for (int32_t x = 0; x <= W - 1; x += 8) {
      // These four draws happen for every block whatever the shape, and ellipses take two more
      // later. Adding, dropping or reordering a draw changes all the blocks that follow.
      const double r1 = generador.Siguiente(), r2 = generador.Siguiente();
      const double r3 = generador.Siguiente(), r4 = generador.Siguiente();
      const int32_t x1 = MosaicoLimitar(imagen::AEntero<int32_t>(x + spread * static_cast<Extendido>(r1) - mitad), W - 1);
      // The second point floors its offset where the first rounds the whole sum. With x = 50,
      // spread 20 and a draw of 0.33, x1 is 47 and x2 is 46. Both are clamped because the source
      // is read there.
      const int32_t x2 = MosaicoLimitar(x + static_cast<int64_t>(std::floor(spread * static_cast<Extendido>(r2))) - mitad, W - 1);
      const int32_t y1 = MosaicoLimitar(imagen::AEntero<int32_t>(y + spread * static_cast<Extendido>(r3) - mitad), H - 1);
      const int32_t y2 = MosaicoLimitar(y + static_cast<int64_t>(std::floor(spread * static_cast<Extendido>(r4))) - mitad, H - 1);
      uint8_t media[3];
      for (int c = 0; c < 3; ++c) {
        const int32_t suma = (*origen)(c, x, y) + (*origen)(c, x1, y1) + (*origen)(c, x2, y2);
        media[c] = static_cast<uint8_t>(imagen::AEntero<int32_t>(static_cast<Extendido>(suma) / 3));
      }
      const MosaicoColor color{media[2], media[1], media[0], alfaForma, useAlpha == -1};
      if (shape == 4) {
        FillTriangle(*origen, *destino, W, H, x, y, x1, y1, x2, y2, color.rojo, color.verde, color.azul, alfaForma,
                     useAlpha);
      } else if (shape == 5) {
        // The box uses only the second point as its corner; the first still counts in the colour
        // average.
        CastFillBox(*destino, x, y, x2, y2, color);
      } else if (shape == 6) {
        const double r5 = generador.Siguiente(), r6 = generador.Siguiente();
        const double a = static_cast<float>(spread * static_cast<Extendido>(r5) / 2);
        const double b = static_cast<float>(spread * static_cast<Extendido>(r6) / 2);
        CastFillEllipse(*destino, x, y, a, b, color);
      }
      alfaForma = 255;
    }
  // Runs after all shapes are down. Blending inside the block loop would let later shapes cover
  // pixels already blended, and would blend overlapped pixels more than once.
  if (composicion->Activa())
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        int16_t v[4];
        LeerPixel(*destino, x, y, v);
        composicion->Mezclar(x, y, v);
        EscribirPixel(*destino, x, y, v);
      }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
