// Shape mosaic: triangles, boxes and ellipses per 8 × 8 block, and the final blend.
#include <gtest/gtest.h>

#include <cmath>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// With spread 0 the random offsets vanish, which leaves only the box able to paint, and only at
// each block's origin. The random draws still have to happen, because later results depend on the
// generator's state.
TEST(CASTControlCALC, DispersionCero) {
  // 9 × 9: blocks at (0, 0), (8, 0), (0, 8), (8, 8); every sample is the origin.
  auto A = prueba::Patron(9, 9, 3);
  struct Caso {
    const char* que;
    int32_t forma;
    bool pintaOrigen;
    // Total for the four blocks: ellipses take 6 draws per block, the other shapes and the unknown
    // ones 4.
    uint32_t sorteos;
  } casos[] = {{"triangles: nothing", 4, false, 16}, {"boxes: the origin pixel", 5, true, 16},
               {"ellipses: nothing", 6, false, 24}, {"shape 7: nothing, draws still made", 7, false, 16},
               {"shape 0", 0, false, 16}, {"shape −1", -1, false, 16}};
  for (const auto& c : casos) {
    GeneradorDalvo().FijarEstado(99);
    // This second generator starts from the same state and is advanced by the expected number of
    // draws. Equal states after the call show that the call made just as many.
    imagen::GeneradorAleatorio copia;
    copia.FijarEstado(99);
    for (uint32_t i = 0; i < c.sorteos; ++i) copia.Siguiente();
    auto B = prueba::Patron(9, 9, 11);
    const auto antes = B;
    ASSERT_EQ(CASTControlCALC(A, B, A, 9, 9, c.forma, 0, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << c.que;
    for (int32_t y = 0; y < 9; ++y)
      for (int32_t x = 0; x < 9; ++x) {
        const bool origen = x % 8 == 0 && y % 8 == 0;
        Bgra esperado = Leer(antes, x, y);
        if (c.pintaOrigen && origen) esperado = {A(0, x, y), A(1, x, y), A(2, x, y), 255};
        EXPECT_EQ(Leer(B, x, y), esperado) << c.que << " at " << x << ", " << y << " (boxes set alpha 255)";
      }
  }
}

// The source is opaque, yet with useAlpha −1 the box in the first block writes alpha 0. That makes
// its pixel a probe for the final pass, which either replaces it by the fill colour or the
// background, or leaves it as it is.
TEST(CASTControlCALC, PrimerBloqueTransparente) {
  const auto A = prueba::Uniforme(8, 8, {40, 50, 60, 255});
  struct Caso {
    const char* que;
    uint8_t guardar, modo;
    int16_t alfa;
    // Expected pixels at (0, 0), which the spread-0 box paints, and at (5, 5), which it leaves
    // alone.
    Bgra origen, resto;
  } casos[] = {
      {"alpha 0 blended away: the fill colour", 0, 1, -1, {30, 20, 10, 255}, {1, 2, 3, 255}},
      {"mode 0: the background", 0, 0, -1, {7, 7, 7, 255}, {1, 2, 3, 255}},
      {"mode 3: no blend, alpha 0 kept", 0, 3, -1, {40, 50, 60, 0}, {1, 2, 3, 255}},
      {"keepTransparency 1: no final pass", 1, 1, -1, {40, 50, 60, 0}, {1, 2, 3, 255}},
      {"useAlpha 0: boxes write 255, no final pass", 0, 1, 0, {40, 50, 60, 255}, {1, 2, 3, 255}},
  };
  for (const auto& c : casos) {
    auto B = prueba::Uniforme(8, 8, {1, 2, 3, 255});
    // The fill colour holds red in its low byte: 0x1E140A is red 10, green 20, blue 30, hence {30,
    // 20, 10} in Bgra order. The grey 7 image is the background that mode 0 shows.
    ASSERT_EQ(CASTControlCALC(A, B, prueba::Gris(8, 8, 7), 8, 8, 5, 0, 0x1E140A, c.guardar, c.modo, c.alfa),
              Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), c.origen) << c.que;
    EXPECT_EQ(Leer(B, 5, 5), c.resto) << c.que;
  }
  // Half-transparent target pixels take part of the background in the final pass.
  auto B = prueba::Uniforme(8, 8, {200, 200, 200, 51});
  // Shape 7 paints nothing, so the change comes from the final pass alone. The weight is 51 / 255
  // = 0.2, and the result ends opaque.
  ASSERT_EQ(CASTControlCALC(A, B, A, 8, 8, 7, 3, 0x000000, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 3, 3), (Bgra{40, 40, 40, 255})) << "200 · 0.2 over black, no tone step";
}

TEST(CASTControlCALC, Cajas) {
  // A 1 × 9 column: the second block's P2 lies above its origin (nothing), on it
  // (the origin alone) or is held at the last row.
  const auto A = prueba::Uniforme(1, 9, {40, 50, 60, 255});
  bool vacia = false, pintada = false;
  for (uint32_t estado = 1; estado < 40; ++estado) {
    imagen::GeneradorAleatorio copia;
    copia.FijarEstado(estado);
    // A box takes four draws, the second and fourth giving x and y of P2. Skipping seven, four of
    // the first block and three of the second, leaves the second block's y as the next draw.
    for (int i = 0; i < 7; ++i) copia.Siguiente();
    // The offset floor(6u) − 3 runs from −3 to 2, so P2 falls on rows 5 to 10 and the last row, 8,
    // caps it. A draw below 0.5 puts it above the origin.
    const int32_t y2 = std::min(8 + int32_t(std::floor(6 * copia.Siguiente())) - 3, 8);
    GeneradorDalvo().FijarEstado(estado);
    auto B = prueba::Uniforme(1, 9, {1, 2, 3, 4});
    ASSERT_EQ(CASTControlCALC(A, B, A, 1, 9, 5, 6, 0, 0, 0, 0), Llamada::Hecha);
    if (y2 < 8) {
      vacia = true;
      EXPECT_EQ(Leer(B, 0, 8), (Bgra{1, 2, 3, 4})) << "P2 above the origin in its column: nothing, state " << estado;
    } else {
      pintada = true;
      EXPECT_EQ(Leer(B, 0, 8), (Bgra{40, 50, 60, 255})) << "state " << estado;
    }
  }
  // Both outcomes must occur among the 39 states; otherwise one branch would pass without having
  // been tested.
  EXPECT_TRUE(vacia && pintada);
  // One block from (0, 0): P2 at or right of and below the origin.
  const auto C = prueba::Uniforme(8, 8, {40, 50, 60, 255});
  for (uint32_t estado = 1; estado < 20; ++estado) {
    imagen::GeneradorAleatorio copia;
    copia.FijarEstado(estado);
    copia.Siguiente();
    // Near the top left corner negative offsets are held at 0, so x2 and y2 lie in 0..2.
    const int32_t x2 = std::max(int32_t(std::floor(6 * copia.Siguiente())) - 3, 0);
    copia.Siguiente();
    const int32_t y2 = std::max(int32_t(std::floor(6 * copia.Siguiente())) - 3, 0);
    GeneradorDalvo().FijarEstado(estado);
    auto B = prueba::Uniforme(8, 8, {1, 2, 3, 4});
    ASSERT_EQ(CASTControlCALC(C, B, C, 8, 8, 5, 6, 0, 0, 0, 0), Llamada::Hecha);
    // The box reaches one pixel past P2 on both axes, except when P2 is on the origin's row. P2
    // (2, 0) covers 3 × 1 pixels, while P2 (0, 1) covers 2 × 3.
    const int32_t e = y2 == 0 ? 0 : 1;
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x) {
        const bool dentro = x <= x2 + e && y <= y2 + e;
        EXPECT_EQ(Leer(B, x, y), dentro ? (Bgra{40, 50, 60, 255}) : (Bgra{1, 2, 3, 4}))
            << "P2 (" << x2 << ", " << y2 << ") at " << x << ", " << y;
      }
  }
}

TEST(CASTControlCALC, TriangulosYElipses) {
  // Triangles and ellipses keep the target's alpha with useAlpha 0; a 1 × 1
  // picture samples (0, 0) three times.
  auto A = prueba::Uniforme(1, 1, {40, 50, 60, 9});
  auto B = prueba::Uniforme(1, 1, {1, 2, 3, 4});
  GeneradorDalvo().FijarEstado(3);
  // Shape 5 is the box, so the alpha becomes 255 and neither the source's 9 nor the target's 4
  // survives. The generator state does not matter, as every sample is held to the only pixel.
  ASSERT_EQ(CASTControlCALC(A, B, A, 1, 1, 5, 8, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{40, 50, 60, 255}));
  // Ellipses of a spread of 4 from the origin stay within 2 pixels of it.
  const auto C = prueba::Uniforme(16, 16, {40, 50, 60, 9});
  // Counts painted pixels so that the checks in the loop cannot pass merely because nothing was
  // drawn.
  int pintadas = 0;
  for (uint32_t estado = 1; estado < 10; ++estado) {
    GeneradorDalvo().FijarEstado(estado);
    auto D = prueba::Uniforme(16, 16, {1, 2, 3, 4});
    ASSERT_EQ(CASTControlCALC(C, D, C, 16, 16, 6, 4, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) {
        const Bgra v = Leer(D, x, y);
        if (v == Bgra{1, 2, 3, 4}) continue;
        ++pintadas;
        EXPECT_EQ(v, (Bgra{40, 50, 60, 4})) << "alpha kept";
        // Distance to the nearest multiple of 8 on each axis, because an ellipse may spill back
        // into the block before its own. Column 6 is 2 away from the origin at 8 and is allowed;
        // column 5 is 3 away and is not.
        const int32_t dx = std::min(x % 8, 8 - x % 8), dy = std::min(y % 8, 8 - y % 8);
        EXPECT_TRUE(dx <= 2 && dy <= 2) << x << ", " << y;
      }
    auto T = prueba::Uniforme(16, 16, {1, 2, 3, 4});
    // Restoring the state makes the triangles start from the same draws as the ellipses above.
    GeneradorDalvo().FijarEstado(estado);
    ASSERT_EQ(CASTControlCALC(C, T, C, 16, 16, 4, 4, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) {
        const Bgra v = Leer(T, x, y);
        if (v != Bgra{1, 2, 3, 4}) { EXPECT_EQ(v, (Bgra{40, 50, 60, 4})) << "triangle at " << x << ", " << y; }
      }
  }
  EXPECT_GT(pintadas, 0);
}

// Refused and empty calls must leave no trace: neither the target's pixels nor the shared
// generator may change, so the checks have to come before the first draw.
TEST(CASTControlCALC, Rechazos) {
  const auto A = prueba::Patron(8, 8);
  auto B = prueba::Patron(8, 8, 5);
  const auto antes = B;
  const uint32_t estado = GeneradorDalvo().Estado();
  EXPECT_EQ(CASTControlCALC(A, B, A, 8, 8, 6, 65, 0, 0, 0, 0), Llamada::Rechazada) << "beyond max(64, 4 · 16)";
  // The magnitude of INT32_MIN does not fit in an int32_t, so a limit check that merely negates
  // the value would overflow.
  EXPECT_EQ(CASTControlCALC(A, B, A, 8, 8, 6, INT32_MIN, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(CASTControlCALC(A, imagen::ImagenPixeles(8, 7), A, 8, 8, 5, 3, 0, 0, 0, 0), Llamada::Rechazada);
  // The 2 × 2 background is too small for a call whose arguments ask for the final blend, which
  // reads it.
  EXPECT_EQ(CASTControlCALC(A, B, imagen::ImagenPixeles(2, 2), 8, 8, 5, 3, 0, 0, 2, -1), Llamada::Rechazada);
  EXPECT_EQ(CASTControlCALC(A, B, A, 0, 8, 5, 3, 0, 0, 2, -1), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), antes.Datos());
  EXPECT_EQ(GeneradorDalvo().Estado(), estado);
  // The limit itself is accepted, and so are negative spreads down to −64.
  for (int32_t dispersion : {64, -64, -7})
    for (int32_t forma : {4, 5, 6}) EXPECT_EQ(CASTControlCALC(A, B, A, 8, 8, forma, dispersion, 0, 0, 1, -1), Llamada::Hecha);
}

}  // namespace
}  // namespace cimbra::dalvo
