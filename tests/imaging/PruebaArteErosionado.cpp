// Eroded art (XOR erosion, stretch and saturation boost) and the litho filter.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Checks the XOR erosion with its stretch and saturation boost, and the 5 × 5 litho filter,
// against results worked out by hand. The erosion cases start from neutral defaults, an amount of
// 10 and level 0, so one changed field shows its own effect. Random erosion draws from a generator
// that outlives the call, so that test sets the state before it compares pixels or draw counts.
// The filter is also run in place, where its result differs from a separate target.
struct Erosion {
  int16_t nivel = 0;
  uint8_t r = 1, g = 1, b = 1, azar = 0;
  int16_t cantidad = 10;
};
Bgra Erosionar(Bgra p, const Erosion& e) {
  auto A = prueba::Uniforme(1, 1, p);
  // The target starts at 7, so a pixel that was not written would not match the expected values.
  auto B = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  EXPECT_EQ(ArtErodedCALC(A, B, 1, 1, e.nivel, e.r, e.g, e.b, e.azar, e.cantidad, 0), Llamada::Hecha);
  return Leer(B, 0, 0);
}

TEST(ArtErodedCALC, Casos) {
  // A level counts as 8 in the XOR. The saturation step spreads the channels by 1.3 around the
  // midpoint of the largest and smallest: for 60, 100, 200 that is 130, giving 39, 91 and 221. A
  // channel switch acts only on the value 1; otherwise the channel is copied from A.
  struct Caso {
    const char* que;
    Bgra entrada;
    Erosion e;
    Bgra salida;
  } casos[] = {
      {"level 0, amount 10: grey stays", {90, 90, 90, 5}, {}, {90, 90, 90, 5}},
      {"level 0, amount 10: saturation × 1.3 (single)", {60, 100, 200, 5}, {}, {39, 91, 221, 5}},
      {"level 1: 5 xor 8", {5, 5, 5, 5}, {.nivel = 1}, {13, 13, 13, 5}},
      {"level −1: |−8 xor 5| = 3", {5, 5, 5, 5}, {.nivel = -1}, {3, 3, 3, 5}},
      {"amount 0: every channel the pivot, 1 on white", {255, 255, 255, 5}, {.cantidad = 0}, {1, 1, 1, 5}},
      {"amount 20 doubles around pivot 0", {50, 50, 50, 5}, {.cantidad = 20}, {100, 100, 100, 5}},
      {"amount 20 clamps", {200, 200, 200, 5}, {.cantidad = 20}, {255, 255, 255, 5}},
      {"switches 0, 2, 255 copy A", {60, 100, 200, 5}, {.nivel = 3, .r = 0, .g = 2, .b = 255}, {60, 100, 200, 5}},
      {"red switch only", {60, 100, 200, 5}, {.r = 1, .g = 0, .b = 0}, {60, 100, 221, 5}},
      {"huge level and amount clamp", {60, 100, 200, 5}, {.nivel = 32767, .cantidad = 32767}, {255, 255, 255, 5}},
  };
  for (const auto& c : casos) EXPECT_EQ(Erosionar(c.entrada, c.e), c.salida) << c.que;
}

TEST(ArtErodedCALC, AzarDesdeUnEstadoFijo) {
  // The generator is held by reference and shared with the routine under test, so its state must
  // be set here for the draws to be known.
  auto& g = GeneradorDalvo();
  g.FijarEstado(0xFFFFFFFFu);  // 0.9686…, 0.2017…, 0.5195…: levels 15, 3, 8 of N = 16
  // A black source makes the XOR return the drawn level itself. The levels 15, 3 and 8 then spread
  // around their midpoint 9: 16.8, 1.2 and 7.7.
  auto A = prueba::Gris(2, 1, 0, 9);
  auto B = imagen::ImagenPixeles(2, 1);
  ASSERT_EQ(ArtErodedCALC(A, B, 2, 1, 2, 1, 1, 1, 1, 10, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{17, 1, 8, 9})) << "(blue 15, green 3, red 8), saturation × 1.3";
  // Two pixels at three draws each must leave the generator where six draws take a new one.
  imagen::GeneradorAleatorio seis;
  for (int i = 0; i < 6; ++i) seis.Siguiente();
  EXPECT_EQ(g.Estado(), seis.Estado()) << "three draws per pixel";
  ASSERT_EQ(ArtErodedCALC(A, B, 2, 1, 2, 1, 1, 1, 0, 10, 0), Llamada::Hecha);
  EXPECT_EQ(g.Estado(), seis.Estado()) << "no draws without the random switch";
  // The size check has to come before the first draw, or a rejected call would shift all later
  // random results.
  EXPECT_EQ(ArtErodedCALC(A, imagen::ImagenPixeles(1, 1), 2, 1, 2, 1, 1, 1, 1, 10, 0), Llamada::Rechazada);
  EXPECT_EQ(g.Estado(), seis.Estado());
}

// The centre counts 90 + weight, the eight neighbours −10 each and the sixteen outer pixels −1
// each. On a flat area this leaves weight − 6 times the value: 7 keeps it, 8 doubles it, 6 gives
// 0.
TEST(LithoImageCAL, Casos) {
  struct Caso {
    const char* que;
    int16_t peso;
    uint8_t plano, salida;
  } casos[] = {
      {"weight 7 keeps flat areas", 7, 90, 90},
      {"weight 6 makes them 0", 6, 90, 0},
      {"weight 0 makes them black", 0, 90, 0},
      {"weight 8 doubles", 8, 90, 180},
      {"weight 8 clamps", 8, 200, 255},
      {"weight −32768 clamps to 0", -32768, 1, 0},
  };
  for (const auto& c : casos) {
    auto A = prueba::Gris(6, 5, c.plano, 33);
    auto B = prueba::Patron(6, 5);
    const auto antes = B;
    ASSERT_EQ(LithoImageCAL(A, B, 6, 5, c.peso), Llamada::Hecha);
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 6; ++x) {
        // The filter needs two pixels on every side, so a 6 × 5 picture has just two that are
        // computed. The border of the target keeps its content.
        const bool dentro = x >= 2 && x <= 3 && y == 2;
        EXPECT_EQ(Leer(B, x, y), (dentro ? Bgra{c.salida, c.salida, c.salida, 33} : Leer(antes, x, y)))
            << c.que << " at " << x << ", " << y;
      }
  }
  // One bright pixel in grey 10: 97·20 − 8·10·10 − 16·10 = 980.
  auto A = prueba::Gris(5, 5, 10);
  prueba::Poner(A, 2, 2, {20, 20, 20, 1});
  auto B = imagen::ImagenPixeles(5, 5);
  ASSERT_EQ(LithoImageCAL(A, B, 5, 5, 7), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 2, 2), (Bgra{255, 255, 255, 1}));
  prueba::Poner(A, 2, 2, {10, 10, 10, 1});
  prueba::Poner(A, 0, 0, {30, 30, 30, 1});
  // The sum is 970 − 800 − 180 = −10, as the corner adds 20 to the outer ring.
  ASSERT_EQ(LithoImageCAL(A, B, 5, 5, 7), Llamada::Hecha);
  EXPECT_EQ(B(0, 2, 2), 0) << "a bright outer corner: 10 − 20 clamps";

  auto chica = prueba::Patron(4, 9);
  auto d = chica;
  ASSERT_EQ(LithoImageCAL(chica, d, 4, 9, 7), Llamada::Hecha);
  EXPECT_EQ(d.Datos(), chica.Datos()) << "narrower than 5: nothing written";

  // In place the second pixel of a row reads the first one already filtered.
  auto p = prueba::Gris(6, 5, 100);
  prueba::Poner(p, 2, 2, {95, 95, 95, 255});
  auto q = p;
  auto aparte = imagen::ImagenPixeles(6, 5);
  ASSERT_EQ(LithoImageCAL(p, aparte, 6, 5, 7), Llamada::Hecha);
  // Rows are filtered from left to right without a copy of the source, so giving the same array
  // twice changes the picture and is not equivalent to the call above.
  ASSERT_EQ(LithoImageCAL(q, q, 6, 5, 7), Llamada::Hecha);
  EXPECT_EQ(q(0, 2, 2), 0);
  EXPECT_EQ(aparte(0, 2, 2), 0);
  EXPECT_EQ(aparte(0, 3, 2), 150) << "9700 − 10·795 − 1600";
  EXPECT_EQ(q(0, 3, 2), 255) << "its left neighbour already 0: 9700 − 7000 − 1600";
  EXPECT_EQ(LithoImageCAL(p, aparte, 6, 6, 7), Llamada::Rechazada);
  // The width is turned down even though a height of −1 leaves no pixel to compute.
  EXPECT_EQ(LithoImageCAL(p, aparte, 40000, -1, 7), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
