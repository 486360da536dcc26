/*
 * Samples every n-th source pixel into a small copy at the target's top-left corner, then repeats
 * that copy over the whole target; tiles is therefore the sampling step, not a count.
 */
#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

Llamada TileCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double tiles, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  const int32_t n = imagen::AEntero<int32_t>(tiles);
  // A step below 1 would never leave the sampling loop.
  if (!m || n < 1) return Llamada::Rechazada;
  const int32_t W = m->Ancho(), H = m->Alto();
  if (W == 0) return Llamada::Hecha;
  int32_t ty = 0;
  // The 64-bit counters keep y += n and x += n from overflowing when n is near the int32_t limit.
  for (int64_t y = 0; y <= H - 1; y += n, ++ty) {
    int32_t tx = 0;
    for (int64_t x = 0; x <= W - 1; x += n, ++tx)
      m->Muestra(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x), static_cast<int32_t>(y),
                 tx, ty);
  }
  // Equals the number of samples taken above: W = 10 and n = 3 sample x = 0, 3, 6, 9, and Cx = 4.
  const int32_t Cx = (W - 1) / n + 1, Cy = (H - 1) / n + 1;
  for (int32_t Y = 0; Y < H; ++Y)
    for (int32_t X = 0; X < W; ++X) {
      // Pixels of the corner copy map onto themselves, so the pattern stays intact while it is
      // read.
      const uint8_t* p = m->destino.Pixel(X % Cx, Y % Cy);
      uint8_t* q = m->destino.Pixel(X, Y);
      if (p != q) q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = p[3];
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
