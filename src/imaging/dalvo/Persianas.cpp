/*
 * Darkens a picture in repeating bands that ramp up from black, like slats. BlindsHCALC steps a
 * counter k once per row and BlindsVCALC once per column; BlindsPixel turns k and the period P
 * into a brightness factor for each pixel.
 */
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

namespace {

// Colour scaled by k / P, floored at 0 (a factor that is not a number gives 0); alpha 255.
void BlindsPixel(const imagen::Pixeles& origen, const imagen::Pixeles& destino, int32_t P, int32_t k, int32_t x,
                 int32_t y) {
  // A floating division, so a period of 0 does not trap. With k = 1 and P = 4 a channel of 200
  // becomes 50.
  const double f = static_cast<double>(k) / P;
  const uint8_t* s = origen.Pixel(x, y);
  int32_t v[3];
  for (int c = 0; c < 3; ++c) {
    v[c] = imagen::AEntero<int32_t>(static_cast<Extendido>(f) * s[c]);
    if (v[c] < 0) v[c] = 0;
  }
  uint8_t* d = destino.Pixel(x, y);
  for (int c = 0; c < 3; ++c) d[c] = imagen::ByteBajo(static_cast<int64_t>(v[c]));
  d[3] = 255;
}

}  // namespace

Llamada BlindsHCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double period) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t P = imagen::AEntero<int32_t>(period);
  int32_t k = 0;
  for (int32_t y = 0; y < origen->Alto(); ++y) {
    for (int32_t x = 0; x < origen->Ancho(); ++x) BlindsPixel(*origen, *destino, P, k, x, y);
    // Wraps only after k has reached P, so full brightness occurs: P = 4 repeats 0, 1/4, 1/2, 3/4,
    // 1 over five rows.
    if (++k > P) k = 0;
  }
  return Llamada::Hecha;
}

Llamada BlindsVCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double period) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t P = imagen::AEntero<int32_t>(period);
  int32_t k = 0;
  for (int32_t x = 0; x < origen->Ancho(); ++x) {
    for (int32_t y = 0; y < origen->Alto(); ++y) BlindsPixel(*origen, *destino, P, k, x, y);
    // A period below 1 never wraps: the counter only grows and the factor stays at or below 0.
    if (k < INT32_MAX) ++k;
    // Wraps on reaching P, unlike the rows above: P = 4 repeats 0, 1/4, 1/2, 3/4 over four
    // columns.
    if (k == P) k = 0;
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
