// Square and figured glass, magnifier and tile.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Writes the column into blue and the row into green, so any output pixel tells which source
// position it came from. Red stays at 100. Both coordinates are cut to 8 bits, so sides beyond 256
// would make positions ambiguous.
prueba::ImagenPrueba VidrioCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

TEST(SquareGlassCALC, Celdas) {
  const auto A = VidrioCoordenadas(9, 9);
  auto B = prueba::Patron(9, 9);
  const auto antes = B;
  // The cell size 0.4 rounds to 0. The call still reports success and leaves the target as it was.
  ASSERT_EQ(SquareGlassCALC(A, B, A, 9, 9, 0.4, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), antes.Datos()) << "cells of 0: every position not a number";
  ASSERT_EQ(SquareGlassCALC(A, B, A, 9, 9, 4, 0, 0, 0, 0, 0), Llamada::Hecha);
  // Middle (4, 4); cell centres at u, v ∈ {−4, 0, 4} map onto themselves.
  for (int32_t y : {0, 4, 8})
    for (int32_t x : {0, 4, 8}) EXPECT_EQ(Leer(B, x, y), Leer(A, x, y)) << x << ", " << y;
  for (int32_t y = 0; y < 9; ++y)
    for (int32_t x : {2, 6}) EXPECT_EQ(Leer(B, x, y), Leer(antes, x, y)) << "half a cell from a centre: tan(π/2)";
  // u = 1: 1 + 16 tan(π/4) = 17, far outside.
  EXPECT_EQ(Leer(B, 5, 4), Leer(antes, 5, 4));
  auto D = prueba::Patron(9, 9);
  ASSERT_EQ(SquareGlassCALC(A, D, A, 9, 9, 4, 1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 4, 4), Leer(A, 4, 4)) << "rotated: the middle still maps onto itself";
  // Tone step only in modes above 0: mode 0 over a background of 9 blends without toning.
  const auto T = VidrioCoordenadas(9, 9, 128);
  auto E = imagen::ImagenPixeles(9, 9);
  // Alpha 128 over black halves the colour: 4 · 128 / 255 = 2.008 and 100 · 128 / 255 = 50.2,
  // giving 2 and 50.
  ASSERT_EQ(SquareGlassCALC(T, E, prueba::Gris(9, 9, 0), 9, 9, 4, 0, 0, 0, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 4, 4), (Bgra{2, 2, 50, 255})) << "4, 4, 100 × 128/255 over black";
  // Toning with colour 0 lowers the channels by 127 before blending, so even red 100 falls below 0
  // and is held there.
  ASSERT_EQ(SquareGlassCALC(T, E, T, 9, 9, 4, 0, 0x000000, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 4, 4), (Bgra{0, 0, 0, 255})) << "mode 1 tones 4 − 127 to 0 first";
  // The target has 8 rows where 9 are asked for.
  EXPECT_EQ(SquareGlassCALC(A, imagen::ImagenPixeles(9, 8), A, 9, 9, 4, 0, 0, 0, 0, 0), Llamada::Rechazada);
}

// Builds the table of indices 0 to superior. Because 151 is odd, the first 256 entries contain
// each value from 0 to 255 once, and the next 256 repeat them, since 256 · 151 vanishes under the
// mask.
imagen::Arreglo<int32_t> VidriosPermutacion(int32_t superior = 511) {
  imagen::Arreglo<int32_t> p{{0, superior}};
  for (int32_t i = 0; i <= superior; ++i) p(i) = (i * 151 + 17) & 255;
  return p;
}

TEST(FigureGlassCALC, Ruido) {
  const auto A = VidrioCoordenadas(9, 9);
  const auto P = VidriosPermutacion();
  // The starting state is arbitrary: the effect reseeds the shared generator itself, so the final
  // state checked below does not depend on it.
  GeneradorDalvo().FijarEstado(4);
  auto B = prueba::Patron(9, 9);
  ASSERT_EQ(FigureGlassCALC(A, B, A, P, 9, 9, 0.4, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), A.Datos()) << "scale 0: every pixel its own source";
  imagen::GeneradorAleatorio copia;
  // Rebuilds the expected final state by repeating the seeding and the single draw on a separate
  // generator.
  copia.Sembrar(-1.0f);
  copia.Siguiente();
  EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "left reseeded with −1 and one draw";
  // Multiples of n: noise 0, θ = 127π/128: 0.0245 n aside, 0.0003 n down, so itself for n 4.
  auto D = prueba::Patron(9, 9);
  ASSERT_EQ(FigureGlassCALC(A, D, A, P, 9, 9, 4, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y : {0, 4, 8})
    for (int32_t x : {0, 4, 8}) EXPECT_EQ(Leer(D, x, y), Leer(A, x, y)) << x << ", " << y;
  // Scale 40: displacements up to 80 rows down, held inside; never upwards.
  auto E = prueba::Patron(9, 9);
  ASSERT_EQ(FigureGlassCALC(A, E, A, P, 9, 9, 40, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 9; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      // Green holds the source row, so a value of at least y means that the pixel was taken from
      // its own row or from one below.
      EXPECT_GE(Leer(E, x, y).g, y) << x << ", " << y;
      EXPECT_LE(Leer(E, x, y).g, 8);
      EXPECT_EQ(Leer(E, x, y).r, 100) << "every pixel written";
    }
  // A table ending at 510 lacks the last index, and an entry of 256 is outside the range 0 to 255;
  // either one makes the call refuse.
  const auto corta = VidriosPermutacion(510);
  auto mala = VidriosPermutacion();
  mala(300) = 256;
  EXPECT_EQ(FigureGlassCALC(A, E, A, corta, 9, 9, 4, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(FigureGlassCALC(A, E, A, mala, 9, 9, 4, 0, 0, 0, 0, 0), Llamada::Rechazada);
  // Scales that are not a number, huge or negative are accepted, not refused. Only the status is
  // checked here, not the picture.
  for (double escala : {std::numeric_limits<double>::quiet_NaN(), 1e300, -7.0})
    EXPECT_EQ(FigureGlassCALC(A, E, A, P, 9, 9, escala, 0, 0, 0, 0, 0), Llamada::Hecha);
}

TEST(MinMagCALC, Zoom) {
  const auto A = VidrioCoordenadas(9, 9);
  auto B = prueba::Patron(9, 9);
  ASSERT_EQ(MinMagCALC(A, B, A, 9, 9, 100, 0, 0, 0, 0), Llamada::Hecha);
  // The loop leaves out the outer border, so identity is claimed for columns and rows 1 to 7 only.
  for (int32_t y = 1; y < 8; ++y)
    for (int32_t x = 1; x < 8; ++x) EXPECT_EQ(Leer(B, x, y), Leer(A, x, y)) << "zoom 100 at " << x << ", " << y;
  // Centre (3, 3): zoom 200 halves the distance, 50 doubles it.
  ASSERT_EQ(MinMagCALC(A, B, A, 9, 9, 200, 0, 0, 0, 0), Llamada::Hecha);
  // Column 7 is 4 away from the centre and reads 3 + 4 / 2 = 5.
  EXPECT_EQ(Leer(B, 7, 3), Leer(A, 5, 3));
  EXPECT_EQ(Leer(B, 3, 7), Leer(A, 3, 5));
  auto D = prueba::Patron(9, 9);
  const auto antesD = D;
  ASSERT_EQ(MinMagCALC(A, D, A, 9, 9, 50, 0, 1, 0, -1), Llamada::Hecha);
  // Column 5 is 2 away from the centre and reads 3 + 2 · 2 = 7. Column 7 would read 3 + 4 · 2 =
  // 11, beyond the last column, which is the case checked next.
  EXPECT_EQ(Leer(D, 5, 3), Leer(A, 7, 3)) << "uncomposed, source alpha";
  Bgra fuera = Leer(antesD, 7, 3);
  fuera.a = 0;
  EXPECT_EQ(Leer(D, 7, 3), fuera) << "source outside: colour kept, alpha cleared";
  for (double zoom : {0.0, -50.0, std::numeric_limits<double>::quiet_NaN()}) {
    // Each zoom gets a new pattern, so a write by one value cannot hide behind another. Zero,
    // negative and not-a-number zooms report success and change nothing.
    auto E = prueba::Patron(9, 9);
    const auto antes = E;
    ASSERT_EQ(MinMagCALC(A, E, A, 9, 9, zoom, 0, 1, 0, -1), Llamada::Hecha);
    EXPECT_EQ(E.Datos(), antes.Datos()) << "zoom " << zoom << ": not even the alpha";
  }
  auto F = prueba::Patron(1, 1);
  const auto antesF = F;
  ASSERT_EQ(MinMagCALC(A, F, A, 1, 1, 100, 0, 1, 0, -1), Llamada::Hecha);
  EXPECT_EQ(F.Datos(), antesF.Datos()) << "1 × 1: R = 0";
  EXPECT_EQ(MinMagCALC(A, F, A, 9, 9, 100, 0, 1, 0, -1), Llamada::Rechazada);
}

// The tile count is really a sampling step n: the source is read every n pixels and the reduced
// copy is repeated over the target. Halves round to even, so 2.5 gives 2 and 3.5 gives 4.
TEST(TileCALC, Bloques) {
  const auto A = VidrioCoordenadas(10, 7);
  struct Caso {
    const char* que;
    double azulejos;
    int32_t paso;
  } casos[] = {{"1: the whole source", 1, 1}, {"3: columns 0, 3, 6, 9", 3, 3}, {"2.5 rounds to 2", 2.5, 2},
               {"3.5 rounds to 4", 3.5, 4}, {"at least the sides: one pixel", 10, 10}, {"huge", 1e9, 1000000000}};
  for (const auto& c : casos) {
    auto B = prueba::Patron(10, 7);
    ASSERT_EQ(TileCALC(A, B, A, 10, 7, c.azulejos, 0, 0, 0, 0), Llamada::Hecha) << c.que;
    // Cx and Cy count the sampled columns and rows. For n = 3 they are 9 / 3 + 1 = 4 and 6 / 3 + 1
    // = 3. Once n reaches the sides both are 1, so every pixel is a copy of (0, 0) and the product
    // with a huge n stays 0.
    const int32_t n = c.paso, Cx = 9 / n + 1, Cy = 6 / n + 1;
    for (int32_t y = 0; y < 7; ++y)
      for (int32_t x = 0; x < 10; ++x)
        EXPECT_EQ(Leer(B, x, y), Leer(A, (x % Cx) * n, (y % Cy) * n)) << c.que << " at " << x << ", " << y;
  }
  auto mismo = VidrioCoordenadas(10, 7);
  ASSERT_EQ(TileCALC(mismo, mismo, mismo, 10, 7, 3, 0, 0, 0, 0), Llamada::Hecha);
  // Column 5 is (5 mod 4) · 3 = 3 and row 4 is (4 mod 3) · 3 = 3. The reference is A, a separate
  // copy, because the image itself has been overwritten.
  EXPECT_EQ(Leer(mismo, 5, 4), Leer(A, 3, 3)) << "in place";
  auto B = prueba::Patron(10, 7);
  const auto antes = B;
  // Unlike the zoom of MinMagCALC, a step that rounds to 0, is negative or is not a number is
  // refused here; a step of 0 would leave nothing to divide by.
  for (double malo : {0.0, 0.4, -2.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(TileCALC(A, B, A, 10, 7, malo, 0, 0, 0, 0), Llamada::Rechazada) << malo;
  EXPECT_EQ(B.Datos(), antes.Datos());
  // Composition with the tone step only in modes above 0.
  const auto T = prueba::Uniforme(2, 2, {100, 100, 100, 0});
  auto C = imagen::ImagenPixeles(2, 2);
  // The source is fully transparent, so the result in mode 0 is the background grey 9, made
  // opaque.
  ASSERT_EQ(TileCALC(T, C, prueba::Gris(2, 2, 9), 2, 2, 1, 0x0A141E, 0, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(C, 1, 1), (Bgra{9, 9, 9, 255}));
  ASSERT_EQ(TileCALC(T, C, T, 2, 2, 1, 0x0A141E, 0, 3, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(C, 1, 1), (Bgra{255, 255, 255, 0})) << "mode 3: toned white, alpha kept";
}

}  // namespace
}  // namespace cimbra::dalvo
