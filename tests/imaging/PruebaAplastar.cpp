// Squash distortions: scaled rows and columns, ellipses, trapezoids and the radial squeeze.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Checks the squash distortions by painting each source pixel with its own coordinates and reading
// in the result where it came from. Most of the routines push source pixels forward to a rounded
// target position, so several can meet on one target, where the later wins, and targets nobody
// reaches keep their old content. The radial squeeze is checked from the target's side instead.
// Amounts and sizes come first in each test, while transparency modes are tested once for the four
// routines that share a signature.
prueba::ImagenPrueba AplastarCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  // Blue holds the column and green the row, which stays unambiguous while both are below 256.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

using Aplastado = Llamada (*)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t, int32_t, int32_t,
                              uint8_t, uint8_t, int16_t);

// Rebuilds the expected row from the formula and compares it with the routine's. With 30 on seven
// columns tx = 1.8 + 0.4 · x, so the row shrinks to columns 2 to 4; with 100 the factor is −1 and
// the row is mirrored. The sign of the amount makes no difference.
TEST(SquashHZCALC, Escala) {
  const auto A = AplastarCoordenadas(7, 3);
  for (int32_t cantidad : {0, 100, -100, 30, -30, 50}) {
    auto B = prueba::Patron(7, 3);
    const auto antes = B;
    ASSERT_EQ(SquashHZCALC(A, B, A, 7, 3, cantidad, 0, 0, 0, 0), Llamada::Hecha);
    const double k = std::abs(cantidad) / 100.0, f = 1 - std::abs(cantidad) * 2 / 100.0;
    for (int32_t y = 0; y < 3; ++y) {
      // Starting from the old target keeps the columns that no source pixel lands on.
      prueba::ImagenPrueba esperado = antes;
      for (int32_t x = 0; x < 7; ++x) {
        const double tx = k * 6 + f * x;
        // Ascending x matters: when two columns round to the same target, the later one overwrites
        // the earlier. nearbyint rounds halves to even in the default rounding mode.
        if (tx >= 0 && tx <= 6) prueba::Poner(esperado, int32_t(std::nearbyint(tx)), y, Leer(A, x, y));
      }
      for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(Leer(B, x, y), Leer(esperado, x, y)) << cantidad << " at " << x;
    }
  }
  auto B = prueba::Patron(7, 3);
  ASSERT_EQ(SquashHZCALC(A, B, A, 7, 3, 100, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 1), Leer(A, 6, 1)) << "100 mirrors";
  // At 50 the factor is 0, so all seven columns land on column 3 and column 6 is written last.
  ASSERT_EQ(SquashHZCALC(A, B, A, 7, 3, 50, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 3, 1), Leer(A, 6, 1)) << "50: the last pixel of the row stays on the middle column";
  ASSERT_EQ(SquashVTCALC(A, B, A, 7, 3, 100, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 4, 0), Leer(A, 4, 2)) << "columns mirrored";
  // The absolute value of INT32_MIN does not fit in 32 bits; only a normal return is asked for
  // here, not a particular picture.
  ASSERT_EQ(SquashHZCALC(A, B, A, 7, 3, INT32_MIN, 0, 0, 0, 0), Llamada::Hecha);
}

// Amount 0 moves nothing in these four routines, so each result depends on composition alone.
TEST(SquashFamily, Composicion) {
  // Composition at the source position, tone step only in modes above 0.
  auto A = prueba::Uniforme(3, 3, {200, 200, 200, 255});
  auto C = prueba::Uniforme(3, 3, {10, 20, 30, 0});
  // Column 0 becomes transparent, column 1 half transparent and column 2 stays opaque. The
  // background is 90 under the opaque column, so a wrong mix there would show.
  for (int32_t y = 0; y < 3; ++y) {
    prueba::Poner(A, 0, y, {200, 200, 200, 0});
    prueba::Poner(A, 1, y, {200, 200, 200, 128});
    prueba::Poner(C, 2, y, {90, 90, 90, 0});
  }
  // All four fit one function type, which lets the same expectations run over each of them. The
  // target is also passed by const reference, yet its pixels are written.
  const Aplastado familia[] = {SquashHZCALC, SquashVTCALC, SquashABCALC, SquashLRCALC};
  for (auto f : familia) {
    auto B = prueba::Patron(3, 3);
    ASSERT_EQ(f(A, B, C, 3, 3, 0, 0, 0, 3, -1), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), (Bgra{255, 255, 255, 0})) << "mode 3, alpha 0: white, alpha 0";
    EXPECT_EQ(Leer(B, 1, 0), (Bgra{73, 73, 73, 128})) << "alpha 128: lowered by 127";
    ASSERT_EQ(f(A, B, C, 3, 3, 0, 0, 0, 0, -1), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), (Bgra{10, 20, 30, 255})) << "mode 0: transparent takes the background";
    EXPECT_EQ(Leer(B, 2, 0), (Bgra{200, 200, 200, 255})) << "opaque keeps its colour";
    // With keepTransparency set, the background stays out of the result and colour and alpha are
    // both copied from the source.
    ASSERT_EQ(f(A, B, C, 3, 3, 0, 0, 1, 0, -1), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), (Bgra{200, 200, 200, 0})) << "keepTransparency: alpha as it was";
    // The background is bound by its size too, so one pixel is too small for a 3 × 3 call.
    EXPECT_EQ(f(A, B, imagen::ImagenPixeles(1, 1), 3, 3, 0, 0, 0, 0, -1), Llamada::Rechazada);
    EXPECT_EQ(f(A, imagen::ImagenPixeles(2, 3), C, 3, 3, 0, 0, 0, 0, 0), Llamada::Rechazada);
  }
}

TEST(SquashEllipse, Elipses) {
  const auto A = AplastarCoordenadas(7, 5);
  // Amount 0: every pixel but column Wm lands on (round(3.5), round(2.5)) = (4, 2).
  auto B = prueba::Patron(7, 5);
  const auto antes = B;
  ASSERT_EQ(SquashEllipseHZCALC(A, B, A, 7, 5, 0, 0, 0, 0, 0), Llamada::Hecha);
  // The sources are taken row by row, so of all those meeting on (4, 2) the last, column 5 of row
  // 4, remains.
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 7; ++x)
      EXPECT_EQ(Leer(B, x, y), x == 4 && y == 2 ? Leer(A, 5, 4) : Leer(antes, x, y)) << x << ", " << y;
  // Amount 10: no row skipped, row 0 to row 0.
  auto D = prueba::Patron(7, 5);
  ASSERT_EQ(SquashEllipseHZCALC(A, D, A, 7, 5, 10, 0, 0, 0, 0), Llamada::Hecha);
  // Green is the source row, so these two lines show that the top and bottom rows stay at the
  // edges.
  EXPECT_EQ(Leer(D, 4, 0).g, 0);
  EXPECT_EQ(Leer(D, 4, 4).g, 4);
  // Source row 1: target row round(2.5 − 2/3) = 2; r 1.30, tx = 2.20 + 0.52 x, x 2 the last on 3.
  EXPECT_EQ(Leer(D, 3, 2), Leer(A, 2, 1));
  auto E = prueba::Patron(5, 7);
  ASSERT_EQ(SquashEllipseVTCALC(AplastarCoordenadas(5, 7), E, A, 5, 7, 10, 0, 0, 0, 0), Llamada::Hecha);
  // For the vertical ellipse the roles swap: blue, the source column, is now what stays at the
  // edge.
  EXPECT_EQ(Leer(E, 0, 4).b, 0);
  EXPECT_EQ(Leer(E, 2, 3), (Bgra{1, 2, 100, 255})) << "the transpose: column 1, row 2";
  // Negative, large and extreme amounts must return normally; the pixels are not compared.
  for (int32_t cantidad : {-5, 15, 20, 25, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(SquashEllipseHZCALC(A, B, A, 7, 5, cantidad, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(SquashEllipseVTCALC(A, B, A, 7, 5, cantidad, 0, 0, 0, 0), Llamada::Hecha);
  }
  EXPECT_EQ(SquashEllipseHZCALC(A, B, A, 1, 1, 10, 0, 0, 0, 0), Llamada::Hecha) << "divisions by zero";
}

TEST(SquashABCALC, Trapecio) {
  const auto A = AplastarCoordenadas(9, 5);
  auto B = prueba::Patron(9, 5);
  // The sign picks the edge that is narrowed: 2 narrows the bottom row and −2 the top one, the
  // opposite row keeping its full width. In the narrowed row tx = 2 + 0.5 · x, and 2.5 rounds to
  // 2.
  ASSERT_EQ(SquashABCALC(A, B, A, 9, 5, 2, 0, 0, 0, 0), Llamada::Hecha);
  // m = 0.5 · 8 / 8 = 0.5: row 4 inset 2, scale 0.5: columns 2..6.
  for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(Leer(B, x, 0), Leer(A, x, 0)) << "row 0 full";
  EXPECT_EQ(Leer(B, 2, 4), Leer(A, 1, 4)) << "x 0 and 1 land on 2 and 2.5: the later wins";
  EXPECT_EQ(Leer(B, 6, 4), Leer(A, 8, 4));
  auto C = prueba::Patron(9, 5);
  ASSERT_EQ(SquashABCALC(A, C, A, 9, 5, -2, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(Leer(C, x, 4), Leer(A, x, 4)) << "negative: row Hm full";
  EXPECT_EQ(Leer(C, 2, 0), Leer(A, 1, 0));
  auto D = prueba::Patron(9, 5);
  ASSERT_EQ(SquashABCALC(A, D, A, 9, 5, 1, 0, 0, 0, 0), Llamada::Hecha);
  // 1 counts as 1.333: inset of row 4 = 0.1248 · 4 · 8 / 8 ≈ 1.0, narrow edge about 6 of 8.
  EXPECT_EQ(Leer(D, 1, 4), Leer(A, 0, 4));
  auto E = prueba::Patron(9, 5);
  ASSERT_EQ(SquashABCALC(A, E, A, 9, 5, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(E.Datos(), A.Datos()) << "0 leaves the picture in place";
  auto F = prueba::Patron(5, 9);
  const auto T = AplastarCoordenadas(5, 9);
  // The left and right version is the same trapezoid turned: column 0 stays whole and in column 4
  // rows 0 and 1 meet on row 2, where row 1 wins.
  ASSERT_EQ(SquashLRCALC(T, F, T, 5, 9, 2, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(F, 4, 2), Leer(T, 4, 1)) << "column Wm narrowed to rows 2..6";
  for (int32_t y = 0; y < 9; ++y) EXPECT_EQ(Leer(F, 0, y), Leer(T, 0, y));
}

// Here each target pixel fetches one source pixel, so with amount 0 the whole picture fills with
// the centre (2, 2), which a forward mapping could not do.
TEST(SquashSqueezeCALC, Radial) {
  const auto A = AplastarCoordenadas(5, 5);
  auto B = prueba::Patron(5, 5);
  ASSERT_EQ(SquashSqueezeCALC(A, B, A, 5, 5, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(Leer(B, x, y), Leer(A, 2, 2)) << "amount 0: the centre";
  auto C = prueba::Patron(5, 5);
  ASSERT_EQ(SquashSqueezeCALC(A, C, A, 5, 5, -1, 0, 0, 0, 0), Llamada::Hecha);
  // Edge samples land on 0 or Wm only up to the trigonometry's last bit (−1e-16 is
  // outside), so the inner pixels are checked.
  for (int32_t y = 1; y < 4; ++y)
    for (int32_t x = 1; x < 4; ++x) EXPECT_EQ(Leer(C, 4 - x, y), Leer(A, x, 4 - y)) << "−1: half a turn";
  // Amount 2 keeps the circle of radius 2: (4, 2) is 2 from the centre.
  auto D = prueba::Patron(5, 5);
  ASSERT_EQ(SquashSqueezeCALC(A, D, A, 5, 5, 2, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 4, 2), Leer(A, 4, 2));
  EXPECT_EQ(Leer(D, 2, 2), Leer(A, 2, 2)) << "the centre takes itself";
  auto E = prueba::Patron(5, 5);
  const auto antes = E;
  // With −9 the corner's source lies far outside the picture, and a target without a source keeps
  // its old pixel.
  ASSERT_EQ(SquashSqueezeCALC(A, E, A, 5, 5, -9, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 0, 0), Leer(antes, 0, 0)) << "source outside: kept";
  EXPECT_EQ(SquashSqueezeCALC(A, E, A, 5, 5, INT32_MAX, 0, 0, 0, 0), Llamada::Hecha);
}

}  // namespace
}  // namespace cimbra::dalvo
