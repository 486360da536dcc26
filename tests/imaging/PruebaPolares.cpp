// Polar distortions and the composition step they share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Blue is the column, green the row.
prueba::ImagenPrueba PolarCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

using Polar = Llamada (*)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t, double, double, double,
                          int32_t, uint8_t, uint8_t, int16_t);

// One row of the composition table: guardar, modo and alfa reach StarsCALC as the
// keepTransparency, mode and useAlpha that the descriptions speak of, and salida is the expected
// pixel.
struct ComposicionCaso {
  const char* que;
  Bgra muestra, fondo;
  uint8_t guardar, modo;
  int16_t alfa;
  Bgra salida;
};
// A 1 × 1 picture whose pixel samples itself (star fan with factor 10 at the origin).
Bgra ComponerUno(const ComposicionCaso& c) {
  const auto A = prueba::Uniforme(1, 1, c.muestra), C = prueba::Uniforme(1, 1, c.fondo);
  // Filled with a value that no case expects, so an output left unwritten fails the comparison.
  auto B = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  EXPECT_EQ(StarsCALC(A, B, C, 1, 1, 10, 0, 0, 0x0A141E, c.guardar, c.modo, c.alfa), Llamada::Hecha);
  return Leer(B, 0, 0);
}

TEST(ComposePixel, Casos) {
  // Alpha 128 gives the sample a weight of 128/255 ≈ 0.502: its toned value 73 over 10, 20 and 30
  // comes to about 42, 47 and 52. The background's alpha 99 appears in none of the expected
  // pixels, as a blended one ends at 255.
  const Bgra medio{200, 200, 200, 128}, fondo{10, 20, 30, 99};
  const ComposicionCaso casos[] = {
      {"mode 1, alpha 0: exactly the fill colour, alpha 255", {1, 2, 3, 0}, fondo, 0, 1, -1, {10, 20, 30, 255}},
      {"mode 0, alpha 0: exactly the background", {1, 2, 3, 0}, fondo, 0, 0, -1, {10, 20, 30, 255}},
      {"mode 2 reads the background too", {1, 2, 3, 0}, fondo, 0, 2, -1, {10, 20, 30, 255}},
      {"mode 0, alpha 255: the sample, alpha 255", {1, 2, 3, 255}, fondo, 0, 0, -1, {1, 2, 3, 255}},
      {"alpha 128 toned to 73 then blended over 10: 41.9", medio, fondo, 0, 0, -1, {42, 47, 52, 255}},
      {"mode 3: toned, not blended, alpha kept", medio, fondo, 0, 3, -1, {73, 73, 73, 128}},
      {"mode 255: toned, not blended", medio, fondo, 0, 255, -1, {73, 73, 73, 128}},
      {"useAlpha 0: copied", medio, fondo, 0, 1, 0, medio},
      {"useAlpha 1: copied", medio, fondo, 0, 1, 1, medio},
      {"useAlpha 2: copied", medio, fondo, 0, 1, 2, medio},
      {"keepTransparency 1: copied", medio, fondo, 1, 1, -1, medio},
      {"keepTransparency 255: copied", medio, fondo, 255, 1, -1, medio},
  };
  for (const auto& c : casos) EXPECT_EQ(ComponerUno(c), c.salida) << c.que;

  const auto A = prueba::Uniforme(2, 2, {1, 2, 3, 0});
  auto B = imagen::ImagenPixeles(2, 2);
  // Too small for a 2 × 2 picture, which matters just when the composition reads the background:
  // mode 0 with useAlpha −1 does, while mode 1 takes the fill colour and useAlpha 0 copies the
  // sample.
  const auto pequena = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(StarsCALC(A, B, pequena, 2, 2, 10, 0, 0, 0, 0, 0, -1), Llamada::Rechazada) << "background read, too small";
  EXPECT_EQ(StarsCALC(A, B, pequena, 2, 2, 10, 0, 0, 0, 0, 1, -1), Llamada::Hecha) << "background not read in mode 1";
  EXPECT_EQ(StarsCALC(A, B, pequena, 2, 2, 10, 0, 0, 0, 0, 0, 0), Llamada::Hecha) << "no composition";
}

TEST(PolarDistortions, Rechazos) {
  const auto A = PolarCoordenadas(3, 3);
  auto B = prueba::Patron(3, 3);
  const auto antes = B;
  const auto corta = imagen::ImagenPixeles(3, 2);
  // Four channels as usual, but numbered 1 to 4: the count fits while channel 0 does not exist, so
  // checking the size alone would let it through.
  imagen::Arreglo<uint8_t> desde1{{1, 4}, {0, 2}, {0, 2}};
  const uint8_t guardar = 0;
  const Polar polares[] = {FluttingCAL, SwirlCALC, StarsCALC};
  for (auto f : polares) {
    EXPECT_EQ(f(A, corta, A, 3, 3, 1, 1, 1, 0, 0, 1, -1), Llamada::Rechazada);
    EXPECT_EQ(f(corta, B, A, 3, 3, 1, 1, 1, 0, 0, 1, -1), Llamada::Rechazada);
    EXPECT_EQ(f(desde1, B, A, 3, 3, 1, 1, 1, 0, 0, 1, -1), Llamada::Rechazada) << "channels from 1";
    // A zero or negative extent leaves nothing to do and is reported as done, unlike an array too
    // small for its extents.
    EXPECT_EQ(f(A, B, A, 0, 3, 1, 1, 1, 0, 0, 1, -1), Llamada::Hecha) << "empty picture";
    EXPECT_EQ(f(A, B, A, 3, -5, 1, 1, 1, 0, 0, 1, -1), Llamada::Hecha);
  }
  EXPECT_EQ(LensEffectCAL(A, corta, A, 3, 3, 1, 1, 1, 0, guardar, 1, -1), Llamada::Rechazada);
  EXPECT_EQ(B.Datos(), antes.Datos()) << "refused and empty calls write nothing";
}

TEST(LensEffectCAL, Lente) {
  // Alpha 100 tells the two paths apart: a copied pixel keeps it, while a composed one ends at
  // 255.
  const auto A = PolarCoordenadas(9, 9, 100);
  for (double radio : {0.0, -1.0}) {
    auto B = prueba::Patron(9, 9);
    const uint8_t guardar = 0;
    ASSERT_EQ(LensEffectCAL(A, B, A, 9, 9, radio, 4, 4, 0, guardar, 1, -1), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), A.Datos()) << "radius " << radio << ": an exact copy, composition on";
  }
  // R = sqrt(32) ≈ 5.66; radius 1 reaches 5.66, mapped radii below 3.66 are sampled.
  auto B = prueba::Patron(9, 9);
  const uint8_t guardar = 1;
  ASSERT_EQ(LensEffectCAL(A, B, A, 9, 9, 1, 3, 3, 0, guardar, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 4, 4), Leer(A, 3, 3)) << "(cx + 1, cy + 1) samples the centre";
  // r = 4 (pixel (8, 4) → dx 4, dy 0): r' = 17·4 / (4·5.657 + 1) = 2.88 < 3.66, sampled at (5.88, 3).
  EXPECT_EQ(Leer(B, 8, 4), (Bgra{6, 3, 100, 100}));
  // Here dx = −4 and dy = 4, so r equals R and the mapped radius is 5.66, beyond the 3.66 limit
  // for sampling.
  EXPECT_EQ(Leer(B, 0, 8), Leer(A, 0, 8)) << "outside the lens: copied";
  // (1, 4): dx −3 → r' = 13·3 / 23.63 = 1.65, sample (1.35, 3) → (1, 3).
  EXPECT_EQ(Leer(B, 1, 4), Leer(A, 1, 3));
  const uint8_t activa = 0;
  auto D = prueba::Patron(9, 9);
  ASSERT_EQ(LensEffectCAL(A, D, A, 9, 9, 1, 3, 3, 0x0000FF, activa, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 4, 4).a, 255) << "sampled: composed";
  EXPECT_EQ(Leer(D, 0, 8), Leer(A, 0, 8)) << "copied pixels are not composed";
  // D still holds the composed pixel (4, 4) with alpha 255, so the equality with A below shows
  // that the copy rewrites it.
  EXPECT_EQ(LensEffectCAL(A, D, A, 9, 9, std::numeric_limits<double>::quiet_NaN(), 3, 3, 0, activa, 1, -1),
            Llamada::Hecha);
  EXPECT_EQ(D.Datos(), A.Datos()) << "NaN radius: a copy";
  EXPECT_EQ(LensEffectCAL(A, D, A, 9, 9, 1e300, INT32_MIN, INT32_MAX, 0, activa, 1, -1), Llamada::Hecha);
}

TEST(FluttingCAL, Ondas) {
  // With source alpha 0 and mode 1 a sampled pixel becomes exactly the fill colour, wherever the
  // sample was taken. 0x0A141E holds blue 10 in its high byte and red 30 in its low one.
  const auto A = PolarCoordenadas(5, 4, 0);
  // Pixels on the picture's edge map onto it only up to the single-precision
  // rounding of the angle (a sample at −1e-7 is outside): the inner ones are checked.
  for (double amplitud : {0.0, 0.4, -0.5}) {
    auto B = prueba::Patron(5, 4);
    const auto antes = B;
    ASSERT_EQ(FluttingCAL(A, B, A, 5, 4, amplitud, 2, 1.5, 0x0A141E, 0, 1, -1), Llamada::Hecha);
    for (int32_t y = 1; y < 4; ++y)
      for (int32_t x = 1; x < 5; ++x) {
        // The last column, 4, and the last row, 3, are not written and keep what the destination
        // held.
        const bool escrito = x <= 3 && y <= 2;
        EXPECT_EQ(Leer(B, x, y), escrito ? (Bgra{10, 20, 30, 255}) : Leer(antes, x, y))
            << "amplitude " << amplitud << " at " << x << ", " << y;
      }
  }
  auto B = prueba::Patron(2, 2);
  const auto antes = B;
  ASSERT_EQ(FluttingCAL(PolarCoordenadas(2, 2), B, B, 2, 2, 3, 0, 0, 0, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), antes.Datos()) << "2 × 2: h = 0, nothing written";
  // Amplitude 1 on 9 × 9 about (4, 4): h = 4; r = 2 gives 2 + sin(π − 1) = 2.84 along the ray.
  const auto G = PolarCoordenadas(9, 9);
  auto D = imagen::ImagenPixeles(9, 9);
  ASSERT_EQ(FluttingCAL(G, D, G, 9, 9, 1, 4, 4, 0, 0, 0, 0), Llamada::Hecha);
  // The sample at 4 + 2.84 = 6.84 rounds to column 7; for the centre pixel below, 4 − 0.84 = 3.16
  // rounds to column 3.
  EXPECT_EQ(Leer(D, 6, 4), Leer(G, 7, 4));
  EXPECT_EQ(Leer(D, 4, 4), Leer(G, 3, 4)) << "r 0: sin(−1) < 0 pushes to −0.84 from the centre along angle 0";
}

TEST(SwirlCALC, Giro) {
  const auto A = PolarCoordenadas(9, 7);
  // D is the diagonal between the corner pixels, here 10, and the centre lies between pixels so
  // that no r is 0. The loop recomputes each sample position independently: a twist of 0.5 at r =
  // 5 adds 0.25 radians to the angle.
  const double cx = 3.3, cy = 2.7, D = std::sqrt(8.0 * 8 + 6 * 6);
  for (double giro : {0.0, 0.5, -0.5, 3.0}) {
    auto B = prueba::Patron(9, 7);
    const auto antes = B;
    ASSERT_EQ(SwirlCALC(A, B, A, 9, 7, giro, cx, cy, 0, 0, 0, 0), Llamada::Hecha);
    // A twist of 0 is replaced by 1e-8, and a negative twist also mirrors the sample vertically
    // about the centre, through signo.
    const double T = giro == 0 ? 1e-8 : giro, signo = T < 0 ? -1 : 1;
    for (int32_t y = 0; y < 7; ++y)
      for (int32_t x = 0; x < 9; ++x) {
        const double r = std::hypot(x - cx, y - cy), a = std::atan2(y - cy, x - cx) + T * r / D;
        const double sx = cx + r * std::cos(a), sy = cy + signo * r * std::sin(a);
        const bool dentro = sx >= 0 && sx <= 8 && sy >= 0 && sy <= 6;
        // A position outside the picture leaves the destination pixel as it was; one inside is
        // rounded to the nearest pixel, not interpolated.
        const Bgra esperado = dentro ? Leer(A, int(std::nearbyint(sx)), int(std::nearbyint(sy))) : Leer(antes, x, y);
        EXPECT_EQ(Leer(B, x, y), esperado) << "twist " << giro << " at " << x << ", " << y;
      }
  }
  auto B = prueba::Patron(1, 1);
  const auto antes = B;
  // The angle contains 0 / 0, and a NaN position fails the range comparisons, so the pixel is
  // skipped. A is larger than the extents given, which is allowed.
  ASSERT_EQ(SwirlCALC(A, B, A, 1, 1, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), antes.Datos()) << "1 × 1: the diagonal is 0, the angle not a number";
}

TEST(StarsCALC, Abanico) {
  const auto A = PolarCoordenadas(7, 7);
  auto B = prueba::Patron(7, 7);
  // Factor 10 keeps the angle; from (0, 0) M = sqrt(72), pixel (2, 0) samples sqrt(8.49·2) = 4.12 along x.
  ASSERT_EQ(StarsCALC(A, B, A, 7, 7, 10, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 2, 0), Leer(A, 4, 0));
  EXPECT_EQ(Leer(B, 0, 0), Leer(A, 0, 0));
  EXPECT_EQ(Leer(B, 1, 1), Leer(A, 2, 2)) << "r 1.41 → 3.46 on the diagonal: (2.45, 2.45)";
  // Factor 0: every pixel samples the ray right of the centre, so rows show rings.
  auto D = prueba::Patron(7, 7);
  // The centre samples itself at column 3. Radius 1 gives sqrt(4.24) = 2.06 and the corners,
  // radius 1.41, give 2.45, both rounding to column 5.
  ASSERT_EQ(StarsCALC(A, D, A, 7, 7, 0, 3, 3, 0, 0, 0, 0), Llamada::Hecha);
  // M = 4.24: radii up to 2.12 sample inside, at sqrt(4.24 r) ≤ 3 right of the centre.
  for (int32_t y = 2; y <= 4; ++y)
    for (int32_t x = 2; x <= 4; ++x) {
      const Bgra v = Leer(D, x, y);
      // The ray runs along the centre's row, so the sampled green stays 3 while blue changes with
      // the radius.
      EXPECT_EQ(v.g, 3) << x << ", " << y;
      EXPECT_EQ(Leer(D, 6 - x, 6 - y), v) << "symmetric rings";
    }
}

}  // namespace
}  // namespace cimbra::dalvo
