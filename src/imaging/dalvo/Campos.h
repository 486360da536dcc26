#pragma once
// Random fields, octave fields and gradient noise: the procedural sources that
// the noise effect and the textures share.
#include <cstdint>
#include <vector>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// Whole numbers 0..255 addressed (x, y).
struct CampoAleatorio {
  int32_t columnas = 0, filas = 0;
  std::vector<double> valores;
  double operator()(int32_t x, int32_t y) const { return valores[static_cast<std::size_t>(y) * columnas + x]; }
};

// Sums of interpolated random grids addressed (x, y).
struct CampoOctavas {
  int32_t columnas = 0, filas = 0;
  std::vector<int32_t> valores;
  int32_t& operator()(int32_t x, int32_t y) { return valores[static_cast<std::size_t>(y) * columnas + x]; }
  int32_t operator()(int32_t x, int32_t y) const { return valores[static_cast<std::size_t>(y) * columnas + x]; }
};

// columns × rows draws of the library's generator, rows outer: round(256·u) AND 255.
// Throws std::bad_alloc when the field does not fit in memory.
void FillRandomField(CampoAleatorio& campo, int32_t columnas, int32_t filas);

// Passes with grid steps paso, round(paso / 2), … while ≥ 2 (the first always
// runs), each adding a bilinearly interpolated random grid scaled by its step to
// every 2 × 2 block at its lower-right pixel. The grid lookups are held inside
// the random field (sides of 2 and a step of 1 would reach past it); paso must
// not be 0. Throws std::bad_alloc when the fields do not fit in memory.
void OctaveNoiseField(CampoOctavas& campo, int32_t columnas, int32_t filas, int32_t& menor, int32_t& mayor,
                      int16_t paso);

// Perlin's improved noise at (x, y, z) over the permutation table P(0..511),
// whose elements must all lie in 0..255 (TablaPermutacionValida).
double Noise3D(const imagen::Lista<const int32_t>& P, double x, double y, double z);
double NoiseFade(double t);
double NoiseLerp(double t, double a, double b);
double NoiseGrad(int32_t hash, double x, double y, double z);

// Binds a permutation table covering 0..511 with every element in 0..255, or nullopt.
std::optional<imagen::Lista<const int32_t>> TablaPermutacionValida(const VistaArreglo<const int32_t>& tabla);

}  // namespace cimbra::dalvo
