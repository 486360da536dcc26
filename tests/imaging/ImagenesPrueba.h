/*
 * Builds four-channel byte pictures and reads them back, so tests can state pixels as literals.
 * Each element is addressed as (channel, x, y) with channels in the order blue, green, red, alpha,
 * and Bgra carries that same order between Uniforme, Poner and Leer. Gris delegates to Uniforme,
 * while Patron fills the raw storage directly.
 */
#pragma once
// Tiny pictures for the effect tests.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "imaging/comun/Arreglo.h"

namespace cimbra::prueba {

using ImagenPrueba = imagen::Arreglo<uint8_t>;

struct Bgra {
  uint8_t b = 0, g = 0, r = 0, a = 0;
  bool operator==(const Bgra&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when an expectation fails; the int casts make
// the channels print as numbers instead of characters.
inline void PrintTo(const Bgra& c, std::ostream* os) {
  *os << "(b " << int(c.b) << ", g " << int(c.g) << ", r " << int(c.r) << ", a " << int(c.a) << ")";
}

inline ImagenPrueba Uniforme(int32_t ancho, int32_t alto, Bgra color) {
  ImagenPrueba im = imagen::ImagenPixeles(ancho, alto);
  for (int32_t y = 0; y < alto; ++y)
    for (int32_t x = 0; x < ancho; ++x) {
      im(0, x, y) = color.b, im(1, x, y) = color.g, im(2, x, y) = color.r, im(3, x, y) = color.a;
    }
  return im;
}
inline ImagenPrueba Gris(int32_t ancho, int32_t alto, uint8_t v, uint8_t alfa = 255) {
  return Uniforme(ancho, alto, {v, v, v, alfa});
}
inline void Poner(ImagenPrueba& im, int32_t x, int32_t y, Bgra c) {
  im(0, x, y) = c.b, im(1, x, y) = c.g, im(2, x, y) = c.r, im(3, x, y) = c.a;
}
inline Bgra Leer(const ImagenPrueba& im, int32_t x, int32_t y) {
  return {im(0, x, y), im(1, x, y), im(2, x, y), im(3, x, y)};
}
// A picture whose every byte differs, to show which bytes a call left alone.
inline ImagenPrueba Patron(int32_t ancho, int32_t alto, uint8_t semilla = 7) {
  ImagenPrueba im = imagen::ImagenPixeles(ancho, alto);
  uint8_t v = semilla;
  // Each byte feeds the next, modulo 256: seed 7 gives 36, 181, 138. The step visits all 256
  // values before repeating, so bytes stay distinct up to 64 pixels.
  for (auto& b : im.Datos()) b = v = static_cast<uint8_t>(v * 5 + 1);
  return im;
}
// A kernel or matrix dimensioned −r..r in both directions.
template <class T>
imagen::Arreglo<T> Nucleo(int32_t r, std::initializer_list<std::pair<std::pair<int, int>, T>> pesos = {}) {
  imagen::Arreglo<T> k{{-r, r}, {-r, r}};
  for (const auto& [posicion, peso] : pesos) k(posicion.first, posicion.second) = peso;
  return k;
}

}  // namespace cimbra::prueba
