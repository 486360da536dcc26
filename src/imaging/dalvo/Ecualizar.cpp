/*
 * Equalizes the histograms of the chosen channels of one picture in place. A first pass counts the
 * levels, the counts of a chosen channel become running sums scaled to 0..255, and a second pass
 * sends its bytes through that table. The counting must be complete before the first byte changes;
 * alpha is left alone.
 */
#include <array>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

Llamada EqualizeColorsCALC(const Imagen& /*source*/, const Imagen& target, int32_t width, int32_t height,
                           uint8_t equalizeRed, uint8_t equalizeGreen, uint8_t equalizeBlue) {
  imagen::ModoAritmetico();
  const auto im = imagen::Pixeles::Enlazar(target, width, height);
  if (!im) return Llamada::Rechazada;
  const int32_t W = im->Ancho(), H = im->Alto();
  // Histograms and tables indexed by channel: 0 blue, 1 green, 2 red.
  std::array<std::array<double, 256>, 3> histograma{}, tabla{};
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* p = im->Pixel(x, y);
      for (int c = 0; c < 3; ++c) histograma[static_cast<std::size_t>(c)][p[c]] += 1;
    }
  // Makes the full pixel count map to 255: with 100 pixels the scale is 2.55, so 40 pixels at
  // level 0 give t[0] = 102.
  const double escala = 255 / (static_cast<double>(H) * W);
  const bool elegido[3] = {equalizeBlue == 1, equalizeGreen == 1, equalizeRed == 1};
  for (int c = 0; c < 3; ++c) {
    auto& t = tabla[static_cast<std::size_t>(c)];
    const auto& h = histograma[static_cast<std::size_t>(c)];
    t = h;
    if (!elegido[c]) continue;
    t[0] = std::min(255.0, static_cast<double>(static_cast<Extendido>(escala) * h[0]));
    // Each entry builds on the finished one before it, so i must rise; the cap stops accumulated
    // rounding from passing 255.
    for (int i = 1; i < 256; ++i)
      t[static_cast<std::size_t>(i)] =
          std::min(255.0, static_cast<double>(static_cast<Extendido>(h[static_cast<std::size_t>(i)]) * escala +
                                              t[static_cast<std::size_t>(i - 1)]));
  }
  if (!elegido[0] && !elegido[1] && !elegido[2]) return Llamada::Hecha;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      uint8_t* p = im->Pixel(x, y);
      for (int c = 0; c < 3; ++c)
        if (elegido[c])
          p[c] = imagen::ByteBajo(static_cast<int64_t>(
              imagen::AEntero<int32_t>(tabla[static_cast<std::size_t>(c)][p[c]])));
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
