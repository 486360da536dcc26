/*
 * Recolours a picture with a rainbow that runs along one axis. A 361-entry table of packed colours
 * is filled from the start hue, a position stepping from 0 to 360 picks an entry for each column
 * (direction 0) or row (direction 1), and the hue recovered from it replaces the pixel's own, with
 * saturation, lightness and alpha kept. Both pictures are bound before anything is written, so a
 * refused call leaves the target as it was.
 */
#include <algorithm>
#include <array>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

Llamada ColorRainbowCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int16_t startHue,
                         uint8_t direction) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // The palette keeps green and blue exchanged, so its hues run mirrored round the circle.
  std::array<int32_t, 361> paleta{};
  int32_t h = startHue;
  for (int32_t i = 0; i <= 360; ++i) {
    int16_t rojo, verde, azul;
    imagen::HSLToRGB(static_cast<double>(h) / 60, 1, 0.5, rojo, verde, azul);
    paleta[static_cast<std::size_t>(i)] = imagen::ByteAcotado(static_cast<int64_t>(rojo)) +
                                          256 * imagen::ByteAcotado(static_cast<int64_t>(azul)) +
                                          65536 * imagen::ByteAcotado(static_cast<int64_t>(verde));
    // Hues count up and restart at 0 after 360: start hue 300 puts 300..360 in entries 0..60 and 0
    // in entry 61.
    if (++h > 360) h = 0;
  }
  auto tonoPaleta = [&](double posicion) {
    // The position is a running sum of rounded steps and can drift past 360, so the index is held
    // to the table.
    const int32_t k = std::clamp(imagen::AEntero<int32_t>(posicion), 0, 360);
    int16_t bajo, medio, alto;
    imagen::SplitRGB(paleta[static_cast<std::size_t>(k)], bajo, medio, alto);
    double tono, s, l;
    imagen::RGBToHSL(bajo, medio, alto, tono, s, l);
    return tono;
  };
  const int32_t lado = direction == 0 ? width : height;
  // A side of 361 steps by 1; for a side of 1 the step is infinite, but only position 0 is looked
  // up.
  const double paso = static_cast<double>(360 / (static_cast<Extendido>(lado) - 1));
  double pos = 0, tono = 0;
  for (int32_t y = 0; y < origen->Alto(); ++y) {
    if (direction == 1) {
      tono = tonoPaleta(pos);
      pos += paso;
    } else if (direction == 0) {
      pos = 0;
    }
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      if (direction == 0) {
        tono = tonoPaleta(pos);
        pos += paso;
      }
      const uint8_t* s = origen->Pixel(x, y);
      const uint8_t alfa = s[3];
      double H, S, L;
      imagen::RGBToHSL(s[2], s[1], s[0], H, S, L);
      int16_t rojo, verde, azul;
      imagen::HSLToRGB(tono, S, L, rojo, verde, azul);
      uint8_t* d = destino->Pixel(x, y);
      d[0] = imagen::ByteBajo(static_cast<int64_t>(azul));
      d[1] = imagen::ByteBajo(static_cast<int64_t>(verde));
      d[2] = imagen::ByteBajo(static_cast<int64_t>(rojo));
      d[3] = alfa;
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
