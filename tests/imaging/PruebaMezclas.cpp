// Alpha copy, transparency blend, image blending and colour tint.
#include <gtest/gtest.h>

#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Mezclas.h"
#include "imaging/dalvo/Tinte.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Source and destination come from different patterns, so a colour channel copied along with the
// alpha would show. Every pixel has to keep the blue, green and red it had before the call and
// take only channel 3 from the source.
TEST(CalculeAlpha, SoloElAlfa) {
  auto origen = prueba::Patron(3, 2);
  auto destino = prueba::Patron(3, 2, 4);
  const auto antes = destino;
  const int32_t alto = 2;
  ASSERT_EQ(CalculeAlpha(origen, destino, 3, alto), Llamada::Hecha);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) {
      const Bgra d = Leer(destino, x, y), a = Leer(antes, x, y);
      EXPECT_EQ((Bgra{d.b, d.g, d.r, origen(3, x, y)}), (Bgra{a.b, a.g, a.r, origen(3, x, y)}));
      EXPECT_EQ(d.a, origen(3, x, y));
    }
  // A 3 × 1 destination cannot hold two rows, so the call is refused. The same image passes below
  // with height 0, because an empty area needs no pixels.
  auto corta = imagen::ImagenPixeles(3, 1);
  EXPECT_EQ(CalculeAlpha(origen, corta, 3, alto), Llamada::Rechazada);
  const int32_t cero = 0;
  EXPECT_EQ(CalculeAlpha(origen, corta, 3, cero), Llamada::Hecha);
}

// P is the percentage of the destination that stays: each colour is (source · (100 − P) +
// destination · P) / 100 cut to an integer, while alpha comes from the source. For P 30 that is
// (10 · 70 + 20 · 30) / 100 = 13. P is not held to 0..100, so the table also fixes the results
// outside that range.
TEST(TransparentBlend, Casos) {
  struct Caso {
    const char* que;
    int16_t P;
    uint8_t fuente, destino, salida;
  } casos[] = {
      {"P 0: the source", 0, 200, 10, 200},
      {"P 100: the destination's colour", 100, 200, 10, 10},
      {"P 50: 127.5 truncated", 50, 255, 0, 127},
      {"P 50 the other way", 50, 0, 255, 127},
      {"P 30: (600 + 700) / 100", 30, 10, 20, 13},
      {"P 1", 1, 100, 200, 101},
      {"P -1: complement 101", -1, 100, 200, 99},
      {"P 2", 2, 100, 200, 102},
      {"P 255: complement 101 as a byte, low 8 bits of 611", 255, 100, 200, 99},
  };
  // In the P 255 case the complement 100 − 255 = −155 becomes 101 as a byte. Then 101 · 100 + 255
  // · 200 = 61100, divided by 100 gives 611, and 611 − 512 = 99 is stored: the value wraps instead
  // of clamping.
  for (const auto& c : casos) {
    auto origen = prueba::Uniforme(2, 2, {c.fuente, c.fuente, c.fuente, 66});
    auto destino = prueba::Uniforme(2, 2, {c.destino, c.destino, c.destino, 9});
    const int32_t alto = 2;
    ASSERT_EQ(TransparentBlend(origen, destino, 2, alto, c.P), Llamada::Hecha);
    // Pixel (1, 1) is the last one, so both loops must run to their end. The source's alpha 66 has
    // to replace the 9.
    EXPECT_EQ(Leer(destino, 1, 1), (Bgra{c.salida, c.salida, c.salida, 66})) << c.que;
  }
  auto origen = prueba::Patron(3, 3);
  auto destino = prueba::Patron(3, 3, 2);
  const int32_t alto = 3;
  ASSERT_EQ(TransparentBlend(origen, destino, 3, alto, 0), Llamada::Hecha);
  EXPECT_EQ(destino.Datos(), origen.Datos()) << "P 0 copies all four channels";
  // This time the source is the short image, with two columns where the call asks for three.
  auto corta = imagen::ImagenPixeles(2, 3);
  EXPECT_EQ(TransparentBlend(corta, destino, 3, alto, 0), Llamada::Rechazada);
}

// Arguments for one blending call with neutral defaults, so a case names only what it changes. The
// arrays run red, green, blue while Bgra runs blue, green, red: f1[2] scales the first member of a
// Bgra.
struct MezclaArgs {
  double f1[3] = {1, 1, 1};  // red, green, blue
  double f2[3] = {1, 1, 1};
  // 0 sum, 1 average, 2 minimum, 3 maximum, 4 subtract, 5 and, 6 or, 7 xor; the tests expect 8 and
  // 255 to leave the first image's value.
  uint8_t modo[3] = {0, 0, 0};
  // Only 1 switches a channel on here; 2 and 255 are tested as off, which makes the channel 0.
  uint8_t usa1[3] = {1, 1, 1};
  uint8_t usa2[3] = {1, 1, 1};
  // Looser than the use bytes: −1, 2 and 255 switch blending on just as 1 does.
  int32_t mezcla = 1;
};

// The result pixel starts as four 9s so that a channel left unwritten is noticed. The status is
// checked with EXPECT because the ASSERT macros return without a value, which a function returning
// Bgra does not allow.
Bgra Mezclar(Bgra primera, Bgra segunda, const MezclaArgs& a) {
  auto p = prueba::Uniforme(1, 1, primera);
  auto s = prueba::Uniforme(1, 1, segunda);
  auto r = prueba::Uniforme(1, 1, {9, 9, 9, 9});
  EXPECT_EQ(ImageBlendingCALC(p, r, s, 1, 1, a.f1[0], a.f1[1], a.f1[2], a.f2[0], a.f2[1], a.f2[2], a.modo[0],
                              a.modo[1], a.modo[2], a.usa1[0], a.usa1[1], a.usa1[2], a.usa2[0], a.usa2[1],
                              a.usa2[2], a.mezcla),
            Llamada::Hecha);
  return Leer(r, 0, 0);
}

// Without blending a colour is factor · first image, rounded half to even and stored in a byte
// with no clamping, so 200 · 1.5 = 300 becomes 300 − 256 = 44. The 0.1 case depends on extended
// precision: in double, 5 · 0.1 is exactly 0.5 and would round to 0.
TEST(ImageBlendingCALC, SinMezcla) {
  struct Caso {
    const char* que;
    Bgra primera;
    MezclaArgs args;
    Bgra salida;
  } casos[] = {
      {"factors 1 copy the first image", {10, 20, 30, 40}, {.mezcla = 0}, {10, 20, 30, 40}},
      {"factor 0.5: 2.5 and 3.5 to even", {5, 7, 9, 0}, {.f1 = {0.5, 0.5, 0.5}, .mezcla = 0}, {2, 4, 4, 0}},
      {"factor 0.1 on 5 gives 1 in extended precision", {5, 5, 5, 0}, {.f1 = {0.1, 0.1, 0.1}, .mezcla = 0},
       {1, 1, 1, 0}},
      {"use byte 2 counts as off", {5, 5, 5, 0}, {.usa1 = {2, 0, 255}, .mezcla = 0}, {0, 0, 0, 0}},
      {"factor 1.5 without blending keeps the low 8 bits", {200, 0, 0, 0}, {.f1 = {1, 1, 1.5}, .mezcla = 0},
       {44, 0, 0, 0}},
      {"negative factor without blending keeps the low 8 bits", {0, 0, 1, 0}, {.f1 = {-1, 1, 1}, .mezcla = 0},
       {0, 0, 255, 0}},
  };
  // The second image is all 77 and must leave no trace, since blending is off in each case.
  for (const auto& c : casos) EXPECT_EQ(Mezclar(c.primera, {77, 77, 77, 77}, c.args), c.salida) << c.que;
}

// With blending on, the sum and the difference are held to 0..255 instead of wrapping. Alpha stays
// that of the first image, 5 and not 99.
TEST(ImageBlendingCALC, ModosDeMezcla) {
  struct Caso {
    const char* que;
    uint8_t modo;
    uint8_t a, b, salida;
  } casos[] = {
      {"sum saturates", 0, 200, 100, 255},  {"average 2.5 to even", 1, 2, 3, 2}, {"average 1.5 to even", 1, 1, 2, 2},
      {"minimum", 2, 12, 10, 10},           {"maximum", 3, 12, 10, 12},         {"subtract clamps", 4, 100, 200, 0},
      {"subtract", 4, 200, 100, 100},       {"and", 5, 12, 10, 8},               {"or", 6, 12, 10, 14},
      {"xor", 7, 12, 10, 6},                {"mode 8 keeps the first", 8, 12, 10, 12},
      {"mode 255 keeps the first", 255, 12, 10, 12},
  };
  for (const auto& c : casos) {
    MezclaArgs a;
    a.modo[0] = a.modo[1] = a.modo[2] = c.modo;
    EXPECT_EQ(Mezclar({c.a, c.a, c.a, 5}, {c.b, c.b, c.b, 99}, a), (Bgra{c.salida, c.salida, c.salida, 5})) << c.que;
  }
  MezclaArgs sumaEscalada{.f1 = {1.5, 1.5, 1.5}};
  EXPECT_EQ(Mezclar({200, 200, 200, 1}, {0, 0, 0, 0}, sumaEscalada).r, 255) << "300 clamps";
  // Channels keep their own modes: red sum, green min, blue xor.
  MezclaArgs mixto{.modo = {0, 2, 7}};
  // In Bgra order: blue 12 xor 10 = 6, green min(12, 10) = 10, red 12 + 10 = 22.
  EXPECT_EQ(Mezclar({12, 12, 12, 0}, {10, 10, 10, 0}, mixto), (Bgra{6, 10, 22, 0}));
  // No second-image channel used: sum reproduces the first image, min and and give 0.
  for (auto [modo, salida] : {std::pair<uint8_t, uint8_t>{0, 40}, {2, 0}, {5, 0}}) {
    // An unused second channel counts as 0, not as missing, so its 90 never enters: 40 + 0 = 40,
    // min(40, 0) = 0, 40 and 0 = 0.
    MezclaArgs a{.usa2 = {0, 0, 0}};
    a.modo[0] = a.modo[1] = a.modo[2] = modo;
    EXPECT_EQ(Mezclar({40, 40, 40, 0}, {90, 90, 90, 0}, a).g, salida) << int(modo);
  }
  // The absolute value is what tells this apart from the other ways to store −3: clamping would
  // give 0 and the low 8 bits 253.
  MezclaArgs xorNegativo{.f1 = {-3, -3, -3}, .modo = {7, 7, 7}};
  EXPECT_EQ(Mezclar({1, 1, 1, 0}, {0, 0, 0, 0}, xorNegativo).r, 3) << "|−3 xor 0|";
  for (int32_t interruptor : {1, -1, 2, 255})
    EXPECT_EQ(Mezclar({10, 10, 10, 0}, {10, 10, 10, 0}, {.mezcla = interruptor}).r, 20) << interruptor;
}

TEST(ImageBlendingCALC, SegundaImagenSoloConMezclaYRechazos) {
  auto p = prueba::Patron(2, 2);
  auto r = imagen::ImagenPixeles(2, 2);
  auto chica = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(ImageBlendingCALC(p, r, chica, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0), Llamada::Hecha)
      << "the second image is not read without blending";
  auto antes = r.Datos();
  EXPECT_EQ(ImageBlendingCALC(p, r, chica, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1), Llamada::Rechazada);
  EXPECT_EQ(ImageBlendingCALC(p, chica, p, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1), Llamada::Rechazada);
  // The refused call must leave r exactly as the accepted call before it wrote it.
  EXPECT_EQ(r.Datos(), antes);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  auto uno = prueba::Uniforme(1, 1, {10, 10, 10, 0});
  auto res = imagen::ImagenPixeles(1, 1);
  // The factors are NaN for red, +inf for green and −inf for blue, which makes the expected pixel
  // blue 0, green 255, red 0.
  ASSERT_EQ(ImageBlendingCALC(uno, res, uno, 1, 1, nan, inf, -inf, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1),
            Llamada::Hecha);
  EXPECT_EQ(Leer(res, 0, 0), (Bgra{0, 255, 0, 0})) << "NaN is the indefinite (0 after +10 clamps), ±inf clamp";
}

// Colour tint --------------------------------------------------------------------------

TEST(ColourTintCAL, CasosPorCanal) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* que;
    double t, m;
    uint8_t entrada, salida;
  } casos[] = {
      {"t 0.5 on 100: 177.5 to even", 0.5, 100, 100, 178},
      {"t 0.5 on 101", 0.5, 100, 101, 178},
      {"t 1 gives 255", 1, 100, 37, 255},
      {"t -0.3 does nothing", -0.3, 100, 37, 37},
      {"t 0.1 on 250 gives 251 in extended precision", 0.1, 100, 250, 251},
      {"m 0.1 on 5 gives 1 in extended precision", 0, 0.1, 5, 1},
      {"m 0.5 on 101: 50.5 to even", 0, 0.5, 101, 50},
      {"m 0.5 on 103: 51.5 to even", 0, 0.5, 103, 52},
      {"m 100 leaves it", 0, 100, 77, 77},
      {"m 99.9 on 1", 0, 99.9, 1, 100},
      {"m 99.9 on 3 clamps", 0, 99.9, 3, 255},
      {"m 0", 0, 0, 200, 0},
      {"m -1 clamps to 0", 0, -1, 200, 0},
      {"t 0.5 then m 0.5 on 100", 0.5, 0.5, 100, 89},
      {"t 2 on 100 then m 0.5: 410 then 205", 2, 0.5, 100, 205},
      {"t 2 on 100 alone clamps", 2, 100, 100, 255},
      {"t and m NaN do nothing", nan, nan, 42, 42},
      {"t 1 with m 42/255", 1, 42 / 255.0, 7, 42},
  };
  for (const auto& c : casos) {
    auto origen = prueba::Uniforme(2, 1, {c.entrada, c.entrada, c.entrada, 123});
    auto destino = imagen::ImagenPixeles(2, 1);
    ASSERT_EQ(ColourTintCAL(origen, destino, 2, 1, c.t, c.t, c.t, c.m, c.m, c.m), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 1, 0), (Bgra{c.salida, c.salida, c.salida, 123})) << c.que;
  }
}

TEST(ColourTintCAL, CanalesPorSeparadoYMismoArreglo) {
  auto im = prueba::Uniforme(2, 2, {10, 20, 30, 40});
  // Source and destination are the same image, so each pixel must be read before it is
  // overwritten. Tints and factors are passed red, green, blue: blue 10 · 2 = 20, green 20 · 0.5 =
  // 10, red 255.
  ASSERT_EQ(ColourTintCAL(im, im, 2, 2, 1, 0, 0, 100, 0.5, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(im, 1, 1), (Bgra{20, 10, 255, 40})) << "red tinted, green halved, blue doubled";
  auto corta = imagen::ImagenPixeles(2, 1);
  EXPECT_EQ(ColourTintCAL(im, corta, 2, 2, 0, 0, 0, 1, 1, 1), Llamada::Rechazada);
  // A negative width counts as an empty area and succeeds, although the same destination was
  // refused for width 2.
  EXPECT_EQ(ColourTintCAL(im, corta, -2, 2, 0, 0, 0, 1, 1, 1), Llamada::Hecha);
}

}  // namespace
}  // namespace cimbra::dalvo
