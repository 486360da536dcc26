// Ripples, wave, rounded rectangle and random diffusion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Each pixel carries its own position, blue = x and green = y, so a result pixel tells where it
// was taken from. This holds up to 256 columns or rows, beyond which the bytes repeat.
prueba::ImagenPrueba OndasCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

using Onda = Llamada (*)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t, double, int32_t, uint8_t,
                         uint8_t, int16_t);

TEST(RippleHorzCALC, Margenes) {
  const auto A = OndasCoordenadas(101, 101);
  auto B = prueba::Patron(101, 101);
  const auto antes = B;
  // Column 0 squeezes row y onto 25 + 0.5 · y, rounded half to even. Source rows are carried
  // forward to their targets, so several may land on one row and the order of writing decides.
  ASSERT_EQ(RippleHorzCALC(A, B, A, 101, 101, 4, 0, 0, 0, 0), Llamada::Hecha);
  // amp 25, column 0: off 25, k 0.5, rows 0..100 land on 25..75.
  EXPECT_EQ(Leer(B, 0, 25), Leer(A, 0, 0));
  EXPECT_EQ(Leer(B, 0, 75), Leer(A, 0, 100));
  EXPECT_EQ(Leer(B, 0, 50), Leer(A, 0, 51)) << "row 51 lands on 50.5, halves to even: after row 50";
  EXPECT_EQ(Leer(B, 0, 24), Leer(antes, 0, 24)) << "outside the band: kept";
  EXPECT_EQ(Leer(B, 0, 76), Leer(antes, 0, 76));
  EXPECT_EQ(Leer(B, 0, 26), Leer(A, 0, 3)) << "rows 2 and 3 both land near 26: the later wins (26.5 → 26)";
  // Amount 1: column 0 has off 100 and k −1, turned upside down.
  auto D = prueba::Patron(101, 101);
  // The factor is (100 − 2 · 100) / 100 = −1, so row y lands on 100 − y.
  ASSERT_EQ(RippleHorzCALC(A, D, A, 101, 101, 1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 0, 100), Leer(A, 0, 0));
  EXPECT_EQ(Leer(D, 0, 0), Leer(A, 0, 100));
}

// Amount 0, NaN and a single row or column are accepted as calls with nothing to do. The target
// must stay untouched, unlike a refusal, which is reported.
TEST(Ripples, NadaEscrito) {
  const auto A = OndasCoordenadas(6, 5);
  const Onda ondas[] = {RippleHorzCALC, RippleVertCALC};
  for (auto f : ondas) {
    auto B = prueba::Patron(6, 5);
    const auto antes = B;
    ASSERT_EQ(f(A, B, A, 6, 5, 0, 0, 0, 0, 0), Llamada::Hecha);
    ASSERT_EQ(f(A, B, A, 6, 1, 4, 0, 0, 0, 0), Llamada::Hecha) << "one row";
    ASSERT_EQ(f(A, B, A, 1, 5, 4, 0, 0, 0, 0), Llamada::Hecha) << "one column";
    ASSERT_EQ(f(A, B, A, 6, 5, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), antes.Datos());
    // The last arguments ask for the final blend, so the 2 × 2 background counts as too small.
    EXPECT_EQ(f(A, B, imagen::ImagenPixeles(2, 2), 6, 5, 4, 0, 0, 2, -1), Llamada::Rechazada);
    EXPECT_EQ(f(A, imagen::ImagenPixeles(6, 4), A, 6, 5, 4, 0, 0, 0, 0), Llamada::Rechazada);
  }
}

TEST(RippleVertCALC, ColumnaCeroEstricta) {
  // Amount −1 on 7 × 2: row 0 has off −6 and k 3, so x 2 lands exactly on 0 and is not written.
  const auto A = OndasCoordenadas(7, 2);
  auto B = prueba::Patron(7, 2);
  const auto antes = B;
  // Row 0 sends column x to 3x − 6: column 2 to 0, 3 to 3, 4 to 6, and 5 to 9, outside the
  // picture. The vertical ripple excludes target 0, so that pixel keeps its old value.
  ASSERT_EQ(RippleVertCALC(A, B, A, 7, 2, -1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), Leer(antes, 0, 0));
  EXPECT_EQ(Leer(B, 3, 0), Leer(A, 3, 0));
  EXPECT_EQ(Leer(B, 6, 0), Leer(A, 4, 0));
  EXPECT_EQ(Leer(B, 1, 0), Leer(antes, 1, 0)) << "stretched: gaps between the carried pixels";
  // The horizontal ripple's test includes 0: the same layout transposed writes row 0.
  const auto T = OndasCoordenadas(2, 7);
  auto D = prueba::Patron(2, 7);
  ASSERT_EQ(RippleHorzCALC(T, D, T, 2, 7, -1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 0, 0), Leer(T, 0, 2));
}

TEST(WavyCALC, Desplazamiento) {
  const auto A = OndasCoordenadas(5, 30);
  auto B = prueba::Patron(5, 30);
  // The amount is rounded to an integer first, so 0.4 acts as 0. The sine is then 0 in each
  // column, and the shift is (0 + 1) · 10 rows, held at the last row.
  ASSERT_EQ(WavyCALC(A, B, A, 5, 30, 0.4, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t x = 0; x < 5; ++x)
    for (int32_t y = 0; y < 30; ++y)
      EXPECT_EQ(Leer(B, x, y), Leer(A, x, std::min(y + 10, 29))) << "amount 0: every column up by amp 10";
  // 2.5 and 2 round alike; 3.5 rounds to 4.
  auto C = prueba::Patron(5, 30), D = prueba::Patron(5, 30), E = prueba::Patron(5, 30), F = prueba::Patron(5, 30);
  ASSERT_EQ(WavyCALC(A, C, A, 5, 30, 2.5, 0, 0, 0, 0), Llamada::Hecha);
  ASSERT_EQ(WavyCALC(A, D, A, 5, 30, 2, 0, 0, 0, 0), Llamada::Hecha);
  ASSERT_EQ(WavyCALC(A, E, A, 5, 30, 3.5, 0, 0, 0, 0), Llamada::Hecha);
  ASSERT_EQ(WavyCALC(A, F, A, 5, 30, 4, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(C.Datos(), D.Datos());
  EXPECT_EQ(E.Datos(), F.Datos());
  // Makes sure the two equalities above do not hold simply because the amount has no effect.
  EXPECT_NE(C.Datos(), E.Datos());
  // Amount 2 on 5 columns: f = π/2, column 1 has off = 2·10 = 20.
  EXPECT_EQ(Leer(D, 1, 0), Leer(A, 1, 20));
  // Row 9 is the last one with a source of its own, 9 + 20 = 29; from row 10 on, the last row
  // repeats.
  EXPECT_EQ(Leer(D, 1, 9), Leer(A, 1, 29));
  EXPECT_EQ(Leer(D, 1, 15), Leer(A, 1, 29)) << "the bottom repeats the last row";
  EXPECT_EQ(Leer(D, 3, 0), Leer(A, 3, 0)) << "column 3: sin(3π/2) = −1, no shift";
  // One column: the sine is not a number and every sample row is the last.
  const auto U = OndasCoordenadas(1, 4);
  auto G = prueba::Patron(1, 4);
  // The frequency divides by the width minus 1, here 0, so the angle is not a number. Amount 0
  // below meets the same case as 0 / 0.
  ASSERT_EQ(WavyCALC(U, G, U, 1, 4, 3, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(Leer(G, 0, y), Leer(U, 0, 3));
  ASSERT_EQ(WavyCALC(U, G, U, 1, 4, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(G, 0, 0), Leer(U, 0, 3));
}

TEST(RoundRectCALC, Esquinas) {
  const auto A = OndasCoordenadas(101, 101);
  auto B = prueba::Patron(101, 101);
  const auto antes = B;
  // Even with amount 0 the picture moves one column to the right, so column 0 has no source and
  // keeps the target's old pixels.
  ASSERT_EQ(RoundRectCALC(A, B, A, 101, 101, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y : {0, 50, 100}) {
    EXPECT_EQ(Leer(B, 0, y), Leer(antes, 0, y)) << "column 0 not written";
    for (int32_t x : {1, 37, 100}) EXPECT_EQ(Leer(B, x, y), Leer(A, x - 1, y)) << "shifted right";
  }
  auto D = prueba::Patron(101, 101);
  const auto antesD = D;
  // The indent e narrows a row on both sides, and the factor is (100 − 2e) / 100: 0.5 for e = 25
  // and 0.64 for e = 18. The pixel beside the indent stays as it was.
  ASSERT_EQ(RoundRectCALC(A, D, A, 101, 101, 0.25, 0, 0, 0, 0), Llamada::Hecha);
  // Row 100: e = 25, k = 0.5, written into columns 26..75 only.
  EXPECT_EQ(Leer(D, 25, 100), Leer(antesD, 25, 100));
  EXPECT_EQ(Leer(D, 76, 100), Leer(antesD, 76, 100));
  // Green holds the source row, so 100 shows that the pixel came from row 100 without fixing its
  // column.
  EXPECT_EQ(Leer(D, 26, 100).g, 100);
  EXPECT_EQ(Leer(D, 75, 100).g, 100);
  // Row 0: e = 25 − 7 = 18; rows 25..75 only shifted.
  EXPECT_EQ(Leer(D, 18, 0), Leer(antesD, 18, 0));
  // Columns are looked up backwards from the target: (19 − 18) / 0.64 − 1 = 0.5625, which rounds
  // to column 1.
  EXPECT_EQ(Leer(D, 19, 0), Leer(A, 1, 0)) << "k 0.64: (0 + 1)·0.64 + 18 → 19, back to sx 0.5625 → 1";
  EXPECT_EQ(Leer(D, 50, 50), Leer(A, 49, 50));
  auto E = prueba::Patron(1, 5);
  const auto antesE = E;
  ASSERT_EQ(RoundRectCALC(OndasCoordenadas(1, 5), E, A, 1, 5, 0.25, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(E.Datos(), antesE.Datos()) << "width 1 writes nothing";
}

// Offsets of one pixel for the draws u1 (rows) and u2 (columns).
void DifusionDesplazamiento(int16_t cantidad, double u1, double u2, int32_t& dx, int32_t& dy) {
  // Integer division cuts toward zero, so amounts 1 and −1 both have a half of 0 and move only one
  // way: 0..1 and −1..0. An amount of −4 gives −2..2.
  const int32_t q = cantidad / 2;
  dy = int32_t(std::nearbyint(cantidad * u1 - q));
  dx = int32_t(std::nearbyint(cantidad * u2 - q));
}

// A second generator in the same state replays the draws pixel by pixel, row by row. The loop must
// keep this order, since one draw too many or too few would shift every later pixel.
TEST(DiffuseCALC, Desplazamientos) {
  auto A = OndasCoordenadas(6, 5);
  // Row 2 gets an alpha of its own, so an alpha carried along with a pixel from another row would
  // be noticed.
  for (int32_t x = 0; x < 6; ++x) A(3, x, 2) = 77;  // alpha of row 2
  for (int16_t cantidad : {int16_t(0), int16_t(1), int16_t(2), int16_t(-4), int16_t(255), int16_t(-1)}) {
    const uint32_t estado = 777u + static_cast<uint16_t>(cantidad);
    GeneradorDalvo().FijarEstado(estado);
    imagen::GeneradorAleatorio copia;
    copia.FijarEstado(estado);
    auto B = prueba::Patron(6, 5);
    ASSERT_EQ(DiffuseCALC(A, B, A, 6, 5, cantidad, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 6; ++x) {
        // The row draw comes before the column draw; swapping them would exchange dx and dy.
        const double u1 = copia.Siguiente(), u2 = copia.Siguiente();
        int32_t dx, dy;
        DifusionDesplazamiento(cantidad, u1, u2, dx, dy);
        // An offset that leaves the picture is dropped, not held at the edge, and each axis is
        // judged on its own: dx may become 0 while dy stays.
        if (x + dx < 0 || x + dx > 5) dx = 0;
        if (y + dy < 0 || y + dy > 4) dy = 0;
        if (cantidad == 1) { EXPECT_TRUE(dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1); }
        Bgra esperado = Leer(A, x + dx, y + dy);
        esperado.a = A(3, x, y);
        EXPECT_EQ(Leer(B, x, y), esperado) << "amount " << cantidad << " at " << x << ", " << y;
      }
    EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "two draws per pixel";
  }
  int32_t dx, dy;
  // Halves go to even in both directions: 2 · 0.75 − 1 = 0.5 and 2 · 0.25 − 1 = −0.5 both give 0.
  DifusionDesplazamiento(2, 0.25, 0.75, dx, dy);
  EXPECT_EQ(dx, 0) << "amount 2: u 0.75 gives +0.5, to 0";
  EXPECT_EQ(dy, 0);
  EXPECT_EQ(DiffuseCALC(A, imagen::ImagenPixeles(6, 4), A, 6, 5, 2, 0, 0, 0, 0), Llamada::Rechazada);
}

TEST(DiffuseCALC, AlfaPropia) {
  // Pixel (0, 0) has alpha 128; its right neighbour alpha 0. Find a state whose
  // first pixel takes the neighbour; it gets the fill colour and keeps alpha 128.
  auto A = prueba::Uniforme(2, 1, {1, 2, 3, 0});
  prueba::Poner(A, 0, 0, {9, 9, 9, 128});
  uint32_t estado = 1;
  for (;; ++estado) {
    imagen::GeneradorAleatorio g;
    g.FijarEstado(estado);
    g.Siguiente();
    // The first draw is for the row and has no effect in a picture of height 1. The column moves
    // only for a draw above 0.5, since exactly 0.5 rounds to 0.
    if (g.Siguiente() > 0.5) break;
  }
  GeneradorDalvo().FijarEstado(estado);
  auto B = imagen::ImagenPixeles(2, 1);
  // The neighbour's alpha 0 lets the fill colour replace it fully. 0x0A141E has red in the low
  // byte: red 30, green 20, blue 10.
  ASSERT_EQ(DiffuseCALC(A, B, A, 2, 1, 1, 0x0A141E, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{10, 20, 30, 128}));
}

}  // namespace
}  // namespace cimbra::dalvo
