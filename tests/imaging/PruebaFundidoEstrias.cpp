// Melt, fluted glass, random scrunch and rotation about the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Runs the melt, flute, scrunch and rotation effects on tiny pictures and compares the result with
// source positions worked out by hand. The source made here stores x in blue and y in green, so a
// pixel read back tells which source pixel it came from. Targets start from a pattern, and where a
// sample can fall outside the picture a copy taken before the call gives the expected, unchanged
// pixel. Effects take source, target and background, then size and settings, and answer Hecha or
// Rechazada. The scrunch test also sets and reads the shared random generator, so the order of its
// calls matters.
prueba::ImagenPrueba EstriasCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

// The sign of the pass count says where a row looks for its partner: 1 compares row 0 with row 1
// below it, −1 compares row 1 with row 0 above it. A pixel changes only if its partner is heavier,
// so of these two runs on one picture only the first has an effect.
TEST(MeltCALC, Pasadas) {
  // Row 0 black, row 1 white: one pass whitens row 0; row 1 has no partner.
  auto A = prueba::Uniforme(3, 2, {0, 0, 0, 255});
  for (int32_t x = 0; x < 3; ++x) prueba::Poner(A, x, 1, {255, 255, 255, 255});
  auto B = A;
  ASSERT_EQ(MeltCALC(A, B, A, 3, 2, 1, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t x = 0; x < 3; ++x) {
    EXPECT_EQ(Leer(B, x, 0), (Bgra{255, 255, 255, 255}));
    EXPECT_EQ(Leer(B, x, 1), (Bgra{255, 255, 255, 255}));
  }
  auto C = A;
  ASSERT_EQ(MeltCALC(A, C, A, 3, 2, -1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(C.Datos(), A.Datos()) << "upwards: the black partner is lighter";
  // Equal weights leave the pixel: (10, 20) against (20, 10).
  auto E = prueba::Uniforme(1, 2, {10, 20, 0, 0});
  // Both pixels add up to 30. A comparison that also replaced on a tie would turn row 0 into (20,
  // 10).
  prueba::Poner(E, 0, 1, {20, 10, 0, 0});
  auto F = E;
  ASSERT_EQ(MeltCALC(E, F, E, 1, 2, 1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(F, 0, 0), (Bgra{10, 20, 0, 0}));
  // Passes −3 on a column of weights rising downwards: nothing heavier above.
  const auto G = EstriasCoordenadas(1, 6);
  auto H = G;
  ASSERT_EQ(MeltCALC(G, H, G, 1, 6, -3, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(H.Datos(), G.Datos());
  // Passes 3 downwards: every row takes heavier rows below, partners as before the pass.
  auto K = G;
  ASSERT_EQ(MeltCALC(G, K, G, 1, 6, 3, 0, 0, 0, 0), Llamada::Hecha);
  // Row 0 has to end at 5 as well. With a reach of one row per pass it would stop at 3 after three
  // passes, so the passes together must carry row 5 up five rows.
  const uint8_t filas[6] = {5, 5, 5, 5, 5, 5};
  for (int32_t y = 0; y < 6; ++y) EXPECT_EQ(Leer(K, 0, y).g, filas[y]) << y;
  // Such amounts do not fit an integer pass count. Only the answer is checked, so the call must
  // finish and accept them, whatever it draws.
  for (double enorme : {1e12, -1e12, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(MeltCALC(G, K, G, 1, 6, enorme, 0, 0, 0, 0), Llamada::Hecha);
  // Composition: the source itself ends up composed, and so does the target.
  auto S = prueba::Uniforme(2, 2, {100, 100, 100, 0});
  auto T = prueba::Patron(2, 2);
  // S is source and background at once and is written too, hence the check on S itself. The fill
  // colour holds blue in its high byte: 0x0A141E is blue 10, green 20, red 30.
  ASSERT_EQ(MeltCALC(S, T, S, 2, 2, 0.4, 0x0A141E, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(S, 1, 1), (Bgra{10, 20, 30, 255}));
  EXPECT_EQ(T.Datos(), S.Datos());
  EXPECT_EQ(MeltCALC(S, imagen::ImagenPixeles(2, 1), S, 2, 2, 1, 0, 0, 0, 0), Llamada::Rechazada);
}

using Estria = Llamada (*)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t, double, int32_t, int32_t,
                           uint8_t, uint8_t, int16_t);

// Density 0 makes two flutes of 50 rows, and row y samples y + y mod 50. Row 51 takes 52, row 75
// takes 100, and row 76 would need 102, past the last row, so rows 76 to 99 keep their old
// content. Row 0 is not written either.
TEST(FluteHorzCALC, Densidad0) {
  const auto A = EstriasCoordenadas(2, 101);
  auto B = prueba::Patron(2, 101);
  const auto antes = B;
  ASSERT_EQ(FluteHorzCALC(A, B, A, 2, 101, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y <= 100; ++y) {
    int32_t fila = -1;
    if (y >= 1 && y <= 49) fila = 2 * y;
    if (y == 50 || y == 100) fila = y;
    if (y >= 51 && y <= 75) fila = 2 * y - 50;
    EXPECT_EQ(Leer(B, 1, y), fila < 0 ? Leer(antes, 1, y) : Leer(A, 1, fila)) << "row " << y;
  }
}

TEST(Flutes, AnchoUno) {
  // 5 × 2: every flute width is 1. Horizontal samples each row from itself (row 0
  // unwritten); vertical and both sample x − 0.5, halves to even, x 0 unwritten.
  const auto A = EstriasCoordenadas(5, 2);
  // Source column for each x: 1 gives 0.5, to 0; 2 gives 1.5, to 2; 3 gives 2.5, to 2; 4 gives
  // 3.5, to 4. Rounding halves upwards would give 1, 2, 3, 4 instead.
  const int32_t columna[5] = {-1, 0, 2, 2, 4};
  struct Caso {
    const char* que;
    Estria f;
    int32_t fila;  // row 1 samples 0.5 on both axes: row 0
  } casos[] = {{"vertical", FluteVertCALC, 1}, {"both", FluteHVCALC, 0}};
  for (const auto& c : casos) {
    auto B = prueba::Patron(5, 2);
    const auto antes = B;
    ASSERT_EQ(c.f(A, B, A, 5, 2, 3, 0, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t x = 0; x < 5; ++x)
      EXPECT_EQ(Leer(B, x, 1), columna[x] < 0 ? Leer(antes, x, 1) : Leer(A, columna[x], c.fila)) << c.que << " x " << x;
  }
  auto B = prueba::Patron(5, 2);
  const auto antes = B;
  ASSERT_EQ(FluteHorzCALC(A, B, A, 5, 2, 3, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t x = 0; x < 5; ++x) {
    EXPECT_EQ(Leer(B, x, 0), Leer(antes, x, 0));
    EXPECT_EQ(Leer(B, x, 1), Leer(A, x, 1));
  }
}

TEST(Flutes, DensidadYRechazos) {
  // Density 1.25: 4.5 rounds to 4 flutes, as density 1 (P 4) does; 1.75 gives 6.
  const auto A = EstriasCoordenadas(41, 41);
  const Estria estrias[] = {FluteHorzCALC, FluteVertCALC, FluteHVCALC};
  for (auto f : estrias) {
    auto B = prueba::Patron(41, 41), C = prueba::Patron(41, 41), D = prueba::Patron(41, 41);
    // The flute count in these cases is 2 + 2 × density, rounded with halves to even: 1.25 gives
    // 4.5 and so 4, while 1.75 gives 5.5 and so 6. That is why B equals C but not D.
    ASSERT_EQ(f(A, B, A, 41, 41, 1.25, 0, 0, 0, 0, 0), Llamada::Hecha);
    ASSERT_EQ(f(A, C, A, 41, 41, 1, 0, 0, 0, 0, 0), Llamada::Hecha);
    ASSERT_EQ(f(A, D, A, 41, 41, 1.75, 0, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), C.Datos());
    EXPECT_NE(B.Datos(), D.Datos());
    auto E = prueba::Patron(41, 41);
    const auto antes = E;
    EXPECT_EQ(f(A, E, A, 41, 41, -1, 0, 0, 0, 0, 0), Llamada::Rechazada) << "no flutes";
    EXPECT_EQ(f(A, E, A, 41, 41, -0.8, 0, 0, 0, 0, 0), Llamada::Rechazada) << "0.4 rounds to 0 flutes";
    EXPECT_EQ(f(A, imagen::ImagenPixeles(41, 40), A, 41, 41, 1, 0, 0, 0, 0, 0), Llamada::Rechazada);
    EXPECT_EQ(E.Datos(), antes.Datos());
    // Density −5 gives a count of −8 and is still accepted, unlike the count of 0 above. The
    // pixels are not checked for these values.
    for (double d : {-5.0, 1e12, std::numeric_limits<double>::quiet_NaN()})
      EXPECT_EQ(f(A, E, A, 41, 41, d, 0, 0, 0, 0, 0), Llamada::Hecha);
  }
  // A wide, low picture: vertical flutes as wide as the height allows (4 / 2 = 2).
  const auto W = EstriasCoordenadas(9, 5);
  auto V = prueba::Patron(9, 5);
  ASSERT_EQ(FluteVertCALC(W, V, W, 9, 5, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(V, 3, 2), Leer(W, 3, 2)) << "3 + 1 − 1";
  EXPECT_EQ(Leer(V, 6, 2), Leer(W, 5, 2)) << "6 + 0 − 1";
}

TEST(ScrunchRCALC, Caminata) {
  const auto A = EstriasCoordenadas(6, 5, 255);
  auto B = prueba::Patron(6, 5);
  ASSERT_EQ(ScrunchRCALC(A, B, A, 6, 5, 0.4, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), A.Datos()) << "amount 0: every sample on its pixel";
  // A second generator repeats the expected use of the shared one: seeded with the rounded amount,
  // 0, then 6 draws for the columns and 5 for the rows.
  imagen::GeneradorAleatorio copia;
  copia.Sembrar(0.0f);
  for (int i = 0; i < 11; ++i) copia.Siguiente();
  EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "reseeded, then width + height draws";
  auto C = prueba::Patron(6, 5), D = prueba::Patron(6, 5), E = prueba::Patron(6, 5);
  // Different states before the two calls show that the result depends on the amount alone. 2.5
  // rounds to the even 2, so C and D share both seed and strength.
  GeneradorDalvo().FijarEstado(1);
  ASSERT_EQ(ScrunchRCALC(A, C, A, 6, 5, 2.5, 0, 0, 0, 0), Llamada::Hecha);
  GeneradorDalvo().FijarEstado(2);
  ASSERT_EQ(ScrunchRCALC(A, D, A, 6, 5, 2, 0, 0, 0, 0), Llamada::Hecha);
  ASSERT_EQ(ScrunchRCALC(A, E, A, 6, 5, 3, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(C.Datos(), D.Datos()) << "2.5 and 2 alike, whatever the generator held";
  EXPECT_NE(C.Datos(), E.Datos());
  // Amount 2 on a 1 × 1 picture: seed 2.0f, one column draw and one row draw.
  imagen::GeneradorAleatorio g;
  g.Sembrar(2.0f);
  // The running sum starts at the amount and goes on from the column draw to the row draw. The
  // column is read after the first draw and halved, so swapping the two steps would change both
  // positions.
  double acc = 2 + (g.Siguiente() - 0.5) * 2;
  const double columna = acc / 2;
  acc += (g.Siguiente() - 0.5) * 2;
  auto F = prueba::Patron(1, 1);
  const auto antesF = F;
  ASSERT_EQ(ScrunchRCALC(prueba::Gris(1, 1, 9), F, A, 1, 1, 2, 0, 0, 0, 0), Llamada::Hecha);
  // The only valid position in a 1 × 1 picture is exactly 0 on both axes, because the range is
  // tested before rounding.
  const bool dentro = acc >= 0 && acc <= 0 && columna >= 0 && columna <= 0;
  EXPECT_EQ(Leer(F, 0, 0), dentro ? (Bgra{9, 9, 9, 255}) : Leer(antesF, 0, 0)) << "an offset of −0.3 is outside";
  // Mode 3: toned, not blended; the tone step needs a mode above 0.
  const auto T = prueba::Uniforme(2, 2, {100, 100, 100, 0});
  auto G = imagen::ImagenPixeles(2, 2);
  // A last argument of −1 turns composition on; with 0, as in the calls above, samples are copied
  // as they are. Here the sample's alpha 0 survives, which shows that no blending took place.
  ASSERT_EQ(ScrunchRCALC(T, G, T, 2, 2, 0, 0, 0, 3, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(G, 0, 0), (Bgra{255, 255, 255, 0}));
  ASSERT_EQ(ScrunchRCALC(T, G, prueba::Gris(2, 2, 9), 2, 2, 0, 0, 0, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(G, 0, 0), (Bgra{9, 9, 9, 255})) << "mode 0: no tone, alpha 0 takes the background";
  const uint32_t estado = GeneradorDalvo().Estado();
  EXPECT_EQ(ScrunchRCALC(T, imagen::ImagenPixeles(2, 1), T, 2, 2, 5, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(GeneradorDalvo().Estado(), estado) << "a refused call does not reseed";
}

TEST(RotateCastCALC, Giro) {
  const auto A = EstriasCoordenadas(4, 2);
  auto B = prueba::Patron(4, 2);
  ASSERT_EQ(RotateCastCALC(A, B, A, 4, 2, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), A.Datos());
  // 90° on 4 × 2 about (1.5, 0.5): target (x, y) samples (1.5 − (y − 0.5), 0.5 + (x − 1.5)).
  auto C = prueba::Patron(4, 2);
  const auto antes = C;
  ASSERT_EQ(RotateCastCALC(A, C, A, 4, 2, 90, 0, 0, 0, 0), Llamada::Hecha);
  // Target (1, 0) samples x = 1.5 + 0.5 = 2 and y = 0.5 − 0.5 = 0. Turning the other way would
  // sample (1, 1).
  EXPECT_EQ(Leer(C, 1, 0), Leer(A, 2, 0));
  EXPECT_EQ(Leer(C, 2, 1), Leer(A, 1, 1));
  EXPECT_EQ(Leer(C, 0, 0), Leer(antes, 0, 0)) << "(2, −1): kept";
  auto D = prueba::Patron(4, 2);
  const auto antesD = D;
  // The 1 after the colour asks for pixels without a sample to become transparent. Sampled pixels
  // are opaque here, so composition leaves them as they were.
  ASSERT_EQ(RotateCastCALC(A, D, A, 4, 2, 90, 0, 1, 0, -1), Llamada::Hecha);
  Bgra transparente = Leer(antesD, 0, 0);
  transparente.a = 0;
  EXPECT_EQ(Leer(D, 0, 0), transparente) << "alpha cleared, colour kept";
  EXPECT_EQ(Leer(D, 1, 0), Leer(A, 2, 0));
  // Composition with mode 1 and a sample of alpha 0: exactly the fill colour.
  const auto T = prueba::Uniforme(2, 2, {1, 2, 3, 0});
  auto E = imagen::ImagenPixeles(2, 2);
  ASSERT_EQ(RotateCastCALC(T, E, T, 2, 2, 0, 0x0A141E, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 1, 1), (Bgra{10, 20, 30, 255}));
  EXPECT_EQ(RotateCastCALC(T, E, imagen::ImagenPixeles(1, 1), 2, 2, 0, 0, 0, 0, -1), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
