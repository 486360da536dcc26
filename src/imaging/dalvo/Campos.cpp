/*
 * Produces procedural values of two kinds. FillRandomField draws a grid of random whole numbers,
 * and OctaveNoiseField builds on such a grid by adding interpolated passes of shrinking step.
 * Noise3D instead draws nothing and computes gradient noise from a permutation table, blending
 * corner values from NoiseGrad with NoiseLerp under weights from NoiseFade. The table must pass
 * TablaPermutacionValida first, because Noise3D does no range check of its own.
 */
#include "imaging/dalvo/Campos.h"

#include <algorithm>
#include <cmath>

namespace cimbra::dalvo {

using imagen::AEntero;

void FillRandomField(CampoAleatorio& campo, int32_t columnas, int32_t filas) {
  // Negative sizes become 0, which gives an empty field and takes no draws.
  campo.columnas = std::max(columnas, 0);
  campo.filas = std::max(filas, 0);
  campo.valores.assign(static_cast<std::size_t>(campo.columnas) * campo.filas, 0.0);
  auto& generador = GeneradorDalvo();
  for (int32_t y = 0; y < campo.filas; ++y)
    for (int32_t x = 0; x < campo.columnas; ++x)
      // 256 rounds to 0: the values spread evenly over 0..255.
      campo.valores[static_cast<std::size_t>(y) * campo.columnas + x] =
          AEntero<int32_t>(256 * static_cast<Extendido>(generador.Siguiente())) & 255;
}

void OctaveNoiseField(CampoOctavas& campo, int32_t columnas, int32_t filas, int32_t& menor, int32_t& mayor,
                      int16_t paso) {
  CampoAleatorio R;
  FillRandomField(R, columnas, filas);
  campo.columnas = R.columnas;
  campo.filas = R.filas;
  campo.valores.assign(R.valores.size(), 0);
  // Start values outside the expected range. If no pass runs they are handed back as they are,
  // with menor above mayor; the random grid has been drawn by then, even for a step of 0.
  menor = 100000;
  mayor = -100000;
  if (R.columnas == 0 || R.filas == 0 || paso == 0) return;
  auto celda = [&R](int32_t x, int32_t y) {
    return static_cast<Extendido>(R(std::clamp(x, 0, R.columnas - 1), std::clamp(y, 0, R.filas - 1)));
  };
  int32_t s = paso;
  do {
    // Blocks are laid from the bottom-right corner: with 5 columns they cover 4 and 3, then 2 and
    // 1.
    for (int32_t y = R.filas - 1; y >= 1; y -= 2) {
      const int32_t cy = (y - 1) / s + 1, y0 = s * (cy - 1), y1 = s * cy;
      for (int32_t x = R.columnas - 1; x >= 1; x -= 2) {
        // Finds the grid interval with x0 < x <= x1. For s = 4 and x = 7, cx is 2, the interval is
        // 4..8, and the weights are 1 and 3, which add up to s.
        const int32_t cx = (x - 1) / s + 1, x0 = s * (cx - 1), x1 = s * cx;
        const int32_t wx0 = x1 - x, wx1 = x - x0, wy0 = y1 - y, wy1 = y - y0;
        const int64_t p1 = AEntero<int32_t>(wx0 * celda(cx, cy) * wy0);
        const int64_t p2 = AEntero<int32_t>(wx1 * celda(cx + 1, cy) * wy0);
        const int64_t p3 = AEntero<int32_t>(wx0 * celda(cx, cy + 1) * wy1);
        const int64_t p4 = AEntero<int32_t>(wx1 * celda(cx + 1, cy + 1) * wy1);
        // The four weights add up to s * s but the division is by s alone, so a uniform grid of
        // 100 at step 4 adds 400. Coarse passes therefore weigh more than fine ones.
        const int32_t suma = AEntero<int32_t>(static_cast<Extendido>(p1 + p2 + p3 + p4) / s);
        int32_t& f = campo(x, y);
        f += suma;
        // The limits follow the running total after every pass, so menor can come from an early
        // pass rather than the final field.
        menor = std::min(menor, f);
        mayor = std::max(mayor, f);
        campo(x - 1, y) = campo(x, y - 1) = campo(x - 1, y - 1) = f;
      }
    }
    s = AEntero<int32_t>(s / 2.0L);
  } while (s >= 2);
}

double NoiseFade(double t) {
  const Extendido e = t;
  return static_cast<double>(e * e * e * ((6 * e - 15) * e + 10));
}

double NoiseLerp(double t, double a, double b) {
  return static_cast<double>((static_cast<Extendido>(b) - a) * t + a);
}

double NoiseGrad(int32_t hash, double x, double y, double z) {
  // The low four bits choose two of the three offsets and their signs: hash 5 gives -x + z.
  const int32_t h = hash & 15;
  const double u = (h < 8 || h == 12 || h == 13) ? x : y;
  const double v = (h < 4 || h == 12 || h == 13) ? y : z;
  return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

double Noise3D(const imagen::Lista<const int32_t>& P, double x, double y, double z) {
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  // The lattice wraps every 256 units; floor −1 gives 255.
  auto celda = [](double f) {
    // The remainder is taken before the cast so that a huge coordinate still fits the integer;
    // infinite or undefined ones use cell 0.
    return std::isfinite(f) ? static_cast<int32_t>(static_cast<int64_t>(std::fmod(f, 256.0)) & 255) : 0;
  };
  const int32_t X = celda(fx), Y = celda(fy), Z = celda(fz);
  x -= fx, y -= fy, z -= fz;
  const double u = NoiseFade(x), v = NoiseFade(y), w = NoiseFade(z);
  // Elements up to 255 plus a cell up to 255 reach 510, and the + 1 below reaches 511. This is why
  // the table needs 512 entries, each in 0..255.
  const int32_t A = P[X] + Y, AA = P[A] + Z, AB = P[A + 1] + Z;
  const int32_t B = P[X + 1] + Y, BA = P[B] + Z, BB = P[B + 1] + Z;
  const double x1 = x - 1, y1 = y - 1, z1 = z - 1;
  const double e00 = NoiseLerp(u, NoiseGrad(P[AA], x, y, z), NoiseGrad(P[BA], x1, y, z));
  const double e10 = NoiseLerp(u, NoiseGrad(P[AB], x, y1, z), NoiseGrad(P[BB], x1, y1, z));
  const double e01 = NoiseLerp(u, NoiseGrad(P[AA + 1], x, y, z1), NoiseGrad(P[BA + 1], x1, y, z1));
  const double e11 = NoiseLerp(u, NoiseGrad(P[AB + 1], x, y1, z1), NoiseGrad(P[BB + 1], x1, y1, z1));
  // Blended along x, then y, then z. At whole coordinates the offsets and weights are all 0, so
  // the noise is 0 there.
  return NoiseLerp(w, NoiseLerp(v, e00, e10), NoiseLerp(v, e01, e11));
}

std::optional<imagen::Lista<const int32_t>> TablaPermutacionValida(const VistaArreglo<const int32_t>& tabla) {
  auto P = imagen::Lista<const int32_t>::Enlazar(tabla, 0, 511);
  if (!P) return std::nullopt;
  for (int32_t i = 0; i <= 511; ++i)
    if ((*P)[i] < 0 || (*P)[i] > 255) return std::nullopt;
  return P;
}

}  // namespace cimbra::dalvo
