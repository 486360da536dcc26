// Channel caps (coloured lens filters) and the 3 × 3 minimum erosion.
#include <algorithm>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

Llamada ColorFiltersCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                         int16_t level, int16_t filter) {
  imagen::ModoAritmetico();
  // Channels capped by filter 1..6, as (red, green, blue).
  static constexpr bool kTapa[7][3] = {
      {false, false, false}, {false, true, true}, {true, false, true}, {true, true, false},
      {false, false, true},  {false, true, false}, {true, false, false},
  };
  const bool* tapa = kTapa[(filter >= 1 && filter <= 6) ? filter : 0];
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    // A negative level is stored as its low byte (−1 gives 255).
    if (tapa[0]) R = imagen::MinInt16(R, level);
    if (tapa[1]) G = imagen::MinInt16(G, level);
    if (tapa[2]) B = imagen::MinInt16(B, level);
  });
}

Llamada ErodeFiltersCALC(const Imagen& image, const Imagen& work, int32_t width, int32_t height, int16_t passes) {
  imagen::ModoAritmetico();
  if (image.datos == work.datos) return Llamada::Rechazada;
  const auto im = Pixeles::Enlazar(image, width, height);
  const auto trabajo = Pixeles::Enlazar(work, width, height);
  if (!im || !trabajo) return Llamada::Rechazada;
  const int32_t W = im->Ancho(), H = im->Alto();
  for (int32_t pasada = 1; pasada <= passes; ++pasada) {
    for (int32_t y = 1; y <= H - 2; ++y)
      for (int32_t x = 1; x <= W - 2; ++x) {
        uint8_t* q = trabajo->Pixel(x, y);
        for (int c = 0; c < 3; ++c) {
          uint8_t menor = 255;
          for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) menor = std::min(menor, (*im)(c, x + dx, y + dy));
          q[c] = menor;
        }
        q[3] = (*im)(3, x, y);
      }
    // The work picture's border, never written here, comes back into the picture too.
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) std::copy_n(trabajo->Pixel(x, y), 3, im->Pixel(x, y));
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
