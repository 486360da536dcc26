/*
 * Copies whole pixels to new places, either as a stack of ever smaller centred copies or as one
 * half of the picture reflected onto the other. Both routines bind the images, refuse a failed
 * binding, return early on an empty picture and move pixels through one shared copy helper. Target
 * pixels that receive no copy are not written.
 */
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

namespace {

// Beyond this many steps the later copies shrink to single pixels by the million: refused.
constexpr int32_t kTunelPasosMaximos = 1 << 20;

// Reads all four bytes before writing, so source and target may be the same pixel. It does no
// clipping; callers pass coordinates inside the picture.
void TunelCopiar(const imagen::Pixeles& origen, int32_t sx, int32_t sy, const imagen::Pixeles& destino, int32_t x,
                 int32_t y) {
  const uint8_t* s = origen.Pixel(sx, sy);
  const uint8_t copia[4] = {s[0], s[1], s[2], s[3]};
  uint8_t* d = destino.Pixel(x, y);
  d[0] = copia[0], d[1] = copia[1], d[2] = copia[2], d[3] = copia[3];
}

}  // namespace

// Draws from large to small, so each later copy covers the middle of the one before. One step
// gives a plain copy; zero or fewer draw nothing.
Llamada TunnelEffectCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double steps,
                         int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  const int32_t N = imagen::AEntero<int32_t>(steps);
  if (!origen || !destino || N > kTunelPasosMaximos) return Llamada::Rechazada;
  const int32_t W1 = origen->Ancho() - 1, H1 = origen->Alto() - 1;
  if (W1 < 0) return Llamada::Hecha;
  const double ultima = static_cast<double>((static_cast<Extendido>(N) - 1) / 20 + 1);
  // The float constant lies slightly above 0.05, which decides whether the last copy is drawn. For
  // N = 21 the limit is 2, but the twentieth step lands just past it, so the copies end near 1.95.
  const double paso = 0.05f;
  for (double s = 1; s <= ultima; s = static_cast<double>(static_cast<Extendido>(s) + paso)) {
    // Share of the side left free by the copy. At s = 1.25 and W1 = 100 it is 0.2, so columns
    // start at 10 and the 81 samples end at 90.
    const Extendido encoge = 1 - 1 / static_cast<Extendido>(s);
    int64_t y0 = imagen::AEntero<int32_t>(encoge * H1 / 2);
    for (double v = 0; v <= H1; v = static_cast<double>(static_cast<Extendido>(v) + s), ++y0) {
      int64_t x0 = imagen::AEntero<int32_t>(encoge * W1 / 2);
      for (double u = 0; u <= W1; u = static_cast<double>(static_cast<Extendido>(u) + s), ++x0)
        if (x0 >= 0 && x0 <= W1 && y0 >= 0 && y0 <= H1)
          TunelCopiar(*origen, imagen::AEntero<int32_t>(u), imagen::AEntero<int32_t>(v), *destino,
                      static_cast<int32_t>(x0), static_cast<int32_t>(y0));
    }
  }
  return Llamada::Hecha;
}

// Modes 1 to 4 reflect left to right, right to left, bottom to top and top to bottom; others write
// nothing. Only the receiving half is written. With W1 = 10 the middle column 5 maps onto itself.
Llamada MirrosCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int16_t mirrorMode) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t W1 = origen->Ancho() - 1, H1 = origen->Alto() - 1;
  if (W1 < 0) return Llamada::Hecha;
  const int32_t mitadX = imagen::AEntero<int32_t>(static_cast<Extendido>(W1) / 2);
  const int32_t mitadY = imagen::AEntero<int32_t>(static_cast<Extendido>(H1) / 2);
  switch (mirrorMode) {
    case 1:
      for (int32_t y = 0; y <= H1; ++y)
        for (int32_t x = 0; x <= mitadX; ++x) TunelCopiar(*origen, x, y, *destino, W1 - x, y);
      break;
    case 2:
      for (int32_t y = 0; y <= H1; ++y)
        for (int32_t x = W1; x >= mitadX; --x) TunelCopiar(*origen, x, y, *destino, W1 - x, y);
      break;
    case 3:
      for (int32_t x = 0; x <= W1; ++x)
        for (int32_t y = H1; y >= mitadY; --y) TunelCopiar(*origen, x, y, *destino, x, H1 - y);
      break;
    case 4:
      for (int32_t x = 0; x <= W1; ++x)
        for (int32_t y = 0; y <= mitadY; ++y) TunelCopiar(*origen, x, y, *destino, x, H1 - y);
      break;
    default:
      break;
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
