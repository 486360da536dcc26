// Channel blends, transparency blends, modern-art hue and sculpture, gradient
// fades and blended borders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/comun/Colores.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// B starts at 7 in every channel so an output the call leaves alone shows up, and the last
// argument 0 keeps pre-compositing off. Pixels are listed blue, green, red, alpha.
Bgra Blend(Bgra a, Bgra t, int32_t modo, int32_t textura = 1, int16_t cantidad = 0) {
  auto A = prueba::Uniforme(1, 1, a), C = prueba::Uniforme(1, 1, t);
  auto B = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can return only from void functions
  // and this helper returns the pixel.
  EXPECT_EQ(ModernArtBlend(A, B, C, 1, 1, modo, textura, cantidad, 0), Llamada::Hecha);
  return Leer(B, 0, 0);
}

// Amount 0 gives a′ = 12 and t′ = 10, so mode 3 is √(144 + 100) = 15.6, rounded to 16, mode 7 is
// 120 / 255 = 0.47, rounded to 0, and the bit modes combine 1100 with 1010. Mode 65538 becomes
// 65537, whose low 16 bits are 1, and yields 12 + 10 = 22, not the 19 of mode 2.
TEST(ModernArtBlend, ModosDeMezcla) {
  const Bgra a{12, 12, 12, 9}, t{10, 10, 10, 3};
  struct Caso {
    int32_t modo;
    uint8_t salida;
    const char* que;
  } casos[] = {
      {1, 11, "mean of a′ and t′"}, {2, 19, "0.3 a′ + 0.7 (a′ + t′) with single weights"},
      {3, 16, "root of 244"},       {4, 2, "difference"},
      {5, 12, "larger"},            {6, 10, "smaller"},
      {7, 0, "product / 255"},      {8, 2, "a − b"},
      {9, 0, "b − a clamped"},      {10, 8, "and"},
      {11, 14, "or"},               {12, 6, "xor"},
      {15, 252, "2 × (128 − 2)"},   {0, 0, "mode 0 black"},
      {-5, 0, "mode −5 black"},     {17, 0, "mode 17 black"},
      {255, 0, "mode 255 black"},   {65538, 22, "mode − 1 taken as its low 16 bits: a sum"},
  };
  // The inputs carry alpha 9 and 3 but 255 is expected: ModernArtBlend writes opaque pixels, also
  // for the modes that give black.
  for (const auto& c : casos)
    EXPECT_EQ(Blend(a, t, c.modo), (Bgra{c.salida, c.salida, c.salida, 255})) << c.modo << ": " << c.que;
  EXPECT_EQ(Blend(a, a, 15), (Bgra{255, 255, 255, 255})) << "2 × 128 clamps";
  // Pure red and pure blue have the same saturation and lightness, so this case pins the hue
  // alone; MezclasHSL uses colours whose saturations differ.
  EXPECT_EQ(Blend({0, 0, 255, 1}, {255, 0, 0, 1}, 13), (Bgra{255, 0, 0, 255})) << "hue and saturation of the texture";
  // The hue step gives pure blue. Blue then averages 0 and 255; the pixel's red 255 is above the
  // result's 0, so the texture's red 0 is averaged in, which is 127.5 again.
  EXPECT_EQ(Blend({0, 0, 255, 1}, {255, 0, 0, 1}, 14), (Bgra{128, 0, 128, 255})) << "127.5 to even";
  EXPECT_EQ(Blend({5, 7, 200, 1}, {1, 1, 1, 1}, 1, 0, 50), (Bgra{2, 4, 100, 255}))
      << "without texture mode 1 writes round((1 − k) A): 2.5 and 3.5 to even";
  EXPECT_EQ(Blend({5, 7, 200, 1}, {1, 1, 1, 1}, 1, 0, 0), (Bgra{5, 7, 200, 255})) << "amount 0 copies";
  // This switch counts as on for each nonzero value tried, unlike the pre-composite switch below,
  // which needs exactly −1.
  for (int32_t interruptor : {-1, 2, 255})
    EXPECT_EQ(Blend(a, t, 1, interruptor), (Bgra{11, 11, 11, 255})) << "texture switch " << interruptor << " is on";
  // Here k = 255 / 100 = 2.55, so a′ = 100 × (1 − 2.55) and t′ = 100 × (1 + 2.55). Neither is
  // limited to 0..255 before the root is taken.
  EXPECT_EQ(Blend({100, 100, 100, 1}, {100, 100, 100, 1}, 3, 1, 255), (Bgra{255, 255, 255, 255}))
      << "amount 255: a′ = −155, t′ = 355, their root sum 387 clamps";
}

TEST(ModernArtBlend, AlternanciaYPrecomposicion) {
  auto A = prueba::Gris(3, 2, 10), C = prueba::Gris(3, 2, 200);
  auto B = imagen::ImagenPixeles(3, 2);
  ASSERT_EQ(ModernArtBlend(A, B, C, 3, 2, 16, 1, 0, 0), Llamada::Hecha);
  // The expected pattern is the parity of y × (width + 1) + x: at width 3 row 1 starts at 4, even
  // like row 0, while at width 4 it starts at 5 and the colours swap.
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(B(0, x, y), x % 2 == 0 ? 10 : 200) << "odd width repeats the row";
  auto A4 = prueba::Gris(4, 2, 10), C4 = prueba::Gris(4, 2, 200);
  auto B4 = imagen::ImagenPixeles(4, 2);
  ASSERT_EQ(ModernArtBlend(A4, B4, C4, 4, 2, 16, 1, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(B4(0, x, y), (x + y) % 2 == 0 ? 10 : 200) << "even width: checkerboard";

  // With alpha 128 / 255 = 0.502, blue becomes 200 × 0.502 + 100 × 0.498 = 150.2 and red 0 + 49.8,
  // rounded to 50.
  auto a = prueba::Uniforme(2, 1, {200, 100, 0, 128}), c = prueba::Gris(2, 1, 100);
  auto b = imagen::ImagenPixeles(2, 1);
  const auto sinTocar = a.Datos();
  // The call with switch 1 has to run before the one with −1, which overwrites A and would spoil
  // the comparison with sinTocar.
  ASSERT_EQ(ModernArtBlend(a, b, c, 2, 1, 1, 0, 0, 1), Llamada::Hecha);
  EXPECT_EQ(a.Datos(), sinTocar) << "switch 1 is not −1: A untouched";
  ASSERT_EQ(ModernArtBlend(a, b, c, 2, 1, 1, 0, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(a, 1, 0), (Bgra{150, 100, 50, 255})) << "A over C kept in A";
  EXPECT_EQ(Leer(b, 1, 0), (Bgra{150, 100, 50, 255}));

  // C is too small for 2 × 1. Its size matters just when it is needed, either by the texture
  // switch or by pre-compositing; each of the two alone is enough to reject the call.
  auto chica = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(ModernArtBlend(a, b, chica, 2, 1, 1, 0, 0, 0), Llamada::Hecha) << "C not read";
  EXPECT_EQ(ModernArtBlend(a, b, chica, 2, 1, 1, 1, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(ModernArtBlend(a, b, chica, 2, 1, 1, 0, 0, -1), Llamada::Rechazada);
}

// Modes 13 and 14 from the HSL of both colours, worked here from the conversions: 13 takes the
// texture's hue, the mean saturation and the pixel's lightness; 14 the texture's hue and saturation,
// then the texture's channel where blue or red of the pixel is above, or green below, the result.
TEST(ModernArtBlend, MezclasHSL) {
  const Bgra a{40, 80, 200, 9}, t{200, 160, 30, 3};
  double h1, s1, l1, h2, s2, l2;
  imagen::RGBToHSL(a.r, a.g, a.b, h1, s1, l1);
  imagen::RGBToHSL(t.r, t.g, t.b, h2, s2, l2);
  ASSERT_NE(s1, s2) << "a mean that differs from either";
  int16_t r, g, b;
  imagen::HSLToRGB(h2, (s1 + s2) / 2, l1, r, g, b);
  EXPECT_EQ(Blend(a, t, 13), (Bgra{uint8_t(b), uint8_t(g), uint8_t(r), 255}));
  imagen::HSLToRGB(h2, s2, l1, r, g, b);
  // Blue and red compare with >, green with <, so the three channels cannot share one expression.
  // For green, o1 is the texture's 160 and the expected channel is (80 + 160) / 2 = 120.
  const int o0 = a.b > b ? t.b : b, o1 = a.g < g ? t.g : g, o2 = a.r > r ? t.r : r;
  // Guards the choice of colours: if new inputs no longer took this branch, the test would still
  // pass without covering it.
  ASSERT_TRUE(a.g < g) << "the green test takes the texture's green here";
  // nearbyint rounds ties to even in the default rounding mode, as the 127.5 case above expects;
  // std::round would send a tie such as 124.5 to 125 instead of 124.
  auto medio = [](int x, int y) { return uint8_t(std::nearbyint(0.5 * x + 0.5 * y)); };
  EXPECT_EQ(Blend(a, t, 14), (Bgra{medio(a.b, o0), medio(a.g, o1), medio(a.r, o2), 255}));
}

// The defaults describe mode 0 at opacity 50 toward black, and a case names just what it changes.
// Designated initialisers must follow declaration order, so reordering these fields breaks the
// cases.
struct Transp {
  int16_t modo = 0, opacidad = 50;
  double k = 0;
  uint8_t colorear = 0, textura = 0;
  int32_t modoTextura = 1;
  int16_t r = 0, g = 0, b = 0;
};
// The expected status is a parameter so that rejected calls can use the helper too; for those the
// returned pixel is ignored.
Bgra Transparencia(Bgra a, Bgra t, const Transp& p, Llamada esperada = Llamada::Hecha) {
  auto A = prueba::Uniforme(1, 1, a), C = prueba::Uniforme(1, 1, t);
  auto B = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  EXPECT_EQ(AddTransparencyCALC(A, B, C, 1, 1, p.modo, p.opacidad, p.k, p.colorear, p.textura, p.modoTextura, p.r, p.g,
                                p.b, 0),
            esperada);
  return Leer(B, 0, 0);
}

// At opacity 50 white over black is 127.5 and gives 127, so this blend rounds ties differently
// from ModernArtBlend, which turns 127.5 into 128. At opacity −1 the weights are 1.01 and −0.01:
// 101 − 2 = 99.
TEST(AddTransparencyCALC, Casos) {
  const Bgra blanco{255, 255, 255, 40}, cualquiera{1, 2, 3, 4};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* que;
    Bgra a;
    Transp p;
    Bgra salida;
  } casos[] = {
      {"mode 3 copies A", {10, 20, 30, 40}, {.modo = 3}, {10, 20, 30, 40}},
      {"mode −1 copies A", {10, 20, 30, 40}, {.modo = -1, .r = 999}, {10, 20, 30, 40}},
      {"opacity 0 keeps A's colours", {10, 20, 30, 40}, {.opacidad = 0, .r = 200}, {10, 20, 30, 40}},
      {"opacity 100 gives the colour", {10, 20, 30, 40}, {.opacidad = 100, .r = 200, .g = 1, .b = 2}, {2, 1, 200, 40}},
      {"opacity 50: 255 under 0 is 127", blanco, {}, {127, 127, 127, 40}},
      {"opacity −1: the complement 101", {100, 100, 100, 1}, {.opacidad = -1, .r = 200, .g = 200, .b = 200},
       {99, 99, 99, 1}},
      {"mode 1 without colourise blends too", blanco, {.modo = 1}, {127, 127, 127, 40}},
      {"colourise with a grey colour keeps A", {10, 20, 30, 40}, {.modo = 1, .colorear = 1, .r = 9, .g = 9, .b = 9},
       {10, 20, 30, 40}},
      {"colourise red with (200, 0, 100)", {0, 0, 255, 5}, {.modo = 1, .colorear = 255, .r = 200, .g = 0, .b = 100},
       {255, 0, 255, 5}},
      {"mode 2 without texture blends toward the colour", blanco, {.modo = 2}, {127, 127, 127, 40}},
      {"texture mode 1: the table on A and C, 177.5 down", blanco, {.modo = 2, .textura = 1}, {177, 177, 177, 40}},
      {"texture mode 4 scaled: |50 − 150|", {100, 100, 100, 3}, {.modo = 2, .k = 0.5, .textura = 1, .modoTextura = 4},
       {100, 100, 100, 3}},
      {"texture mode 2: 0.7 (a′ + t′) + 0.3 t′", {100, 100, 100, 3}, {.modo = 2, .textura = 1, .modoTextura = 2},
       {170, 170, 170, 3}},
      {"NaN strength scales to the indefinite, 0", {100, 100, 100, 3},
       {.modo = 2, .k = nan, .textura = 1, .modoTextura = 4}, {0, 0, 0, 3}},
      {"texture mode 17 black", {100, 100, 100, 3}, {.modo = 2, .textura = 1, .modoTextura = 17}, {0, 0, 0, 3}},
  };
  // The texture has alpha 9, yet each expected alpha is that of A: AddTransparencyCALC carries the
  // source alpha through where ModernArtBlend writes 255.
  for (const auto& c : casos) EXPECT_EQ(Transparencia(c.a, {100, 100, 100, 9}, c.p), c.salida) << c.que;
  EXPECT_EQ(Transparencia({100, 100, 100, 3}, {100, 100, 100, 9}, {.modo = 2, .textura = 1, .modoTextura = 15}),
            (Bgra{255, 255, 255, 3}))
      << "mode 15 with k 0: 2 × 128 clamps";
  // Mode 15 follows 2 × (1 + k) × (128 − |a − t|): here 2 × 1.25 × (128 − 10) = 295, which clamps
  // to 255. The next case makes the bracket negative, −62, and clamps at 0.
  EXPECT_EQ(Transparencia({100, 100, 100, 3}, {90, 90, 90, 9}, {.modo = 2, .k = 0.25, .textura = 1, .modoTextura = 15}),
            (Bgra{255, 255, 255, 3}));
  EXPECT_EQ(Transparencia({10, 10, 10, 3}, {200, 200, 200, 9}, {.modo = 2, .k = -0.5, .textura = 1, .modoTextura = 15}),
            (Bgra{0, 0, 0, 3}))
      << "2 × 0.5 × (128 − 190)";
  // Texture mode 16 alternates the pixel and the texture: a checkerboard on an even width, the
  // first row's pattern on every row of an odd one.
  for (int32_t ancho : {3, 4}) {
    auto A = prueba::Gris(ancho, 2, 10), C = prueba::Gris(ancho, 2, 200);
    auto B = imagen::ImagenPixeles(ancho, 2);
    // In order after the size: mode 2, opacity 50, strength 0, colourise off, texture on, texture
    // mode 16, a black colour and the final switch 0.
    ASSERT_EQ(AddTransparencyCALC(A, B, C, ancho, 2, 2, 50, 0, 0, 1, 16, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 2; ++y)
      for (int32_t x = 0; x < ancho; ++x)
        EXPECT_EQ(B(0, x, y), (ancho % 2 ? x % 2 : (x + y) % 2) == 0 ? 10 : 200) << ancho << ": " << x << ", " << y;
  }
  // Colour components are range checked where the blend uses them: −1 and 256 sit just outside
  // 0..255. The table above passes 999 in mode −1, and that call is accepted.
  for (int16_t malo : {-1, 256})
    Transparencia(cualquiera, cualquiera, {.modo = 0, .r = malo}, Llamada::Rechazada);
  // Colourising accepts a component of 300 that mode 0 would reject, so the range check must not
  // be moved ahead of the mode choice.
  Transparencia(cualquiera, cualquiera, {.modo = 1, .colorear = 1, .r = 300}, Llamada::Hecha);
}

// The call changes one image in place. With rotation switch 0 the first selector decides and with
// −1 the second does; −1 in the deciding selector picks A. In the other combinations tried B is
// the target.
TEST(ModernArtHue, DestinoRotacionYTono) {
  struct Caso {
    const char* que;
    int16_t rotSw, primero, segundo;
    bool esA;
  } destinos[] = {
      {"first −1 with switch 0", 0, -1, 0, true},   {"second −1 with switch −1", -1, 0, -1, true},
      {"first −1 with switch −1", -1, -1, 0, false}, {"second −1 with switch 0", 0, 0, -1, false},
      {"first 1", 0, 1, 1, false},                   {"switch 1", 1, -1, -1, false},
  };
  for (const auto& c : destinos) {
    auto A = prueba::Uniforme(1, 1, {1, 2, 3, 4}), B = prueba::Uniforme(1, 1, {1, 2, 3, 4});
    const int16_t modo = 5;
    ASSERT_EQ(ModernArtHue(A, B, 1, 1, 0, 0, modo, c.rotSw, c.primero, c.segundo), Llamada::Hecha);
    // Mode 5 swaps blue and red, but the rotation happens just with switch −1. In the other rows
    // the target keeps its colours, so those rows mainly prove that neither image is disturbed.
    const Bgra cambiado = c.rotSw == -1 ? Bgra{3, 2, 1, 4} : Bgra{1, 2, 3, 4};
    EXPECT_EQ(Leer(c.esA ? A : B, 0, 0), cambiado) << c.que;
    EXPECT_EQ(Leer(c.esA ? B : A, 0, 0), (Bgra{1, 2, 3, 4})) << c.que;
  }
  struct Rot {
    int16_t modo;
    Bgra salida;
  } rotaciones[] = {{1, {2, 3, 1, 4}}, {4, {2, 3, 1, 4}}, {2, {3, 1, 2, 4}}, {3, {2, 1, 3, 4}},
                    {5, {3, 2, 1, 4}}, {0, {1, 2, 3, 4}}, {6, {1, 2, 3, 4}}, {-1, {1, 2, 3, 4}}};
  // Switch −1 with second selector −1 makes A the target. Modes 1 and 4 give the same rotation,
  // and 0, 6 and −1, outside 1..5, leave the channels alone.
  for (const auto& r : rotaciones) {
    auto A = prueba::Uniforme(1, 1, {1, 2, 3, 4}), B = A;
    const int16_t menos1 = -1, cero = 0;
    ASSERT_EQ(ModernArtHue(A, B, 1, 1, 0, 0, r.modo, -1, cero, menos1), Llamada::Hecha);
    EXPECT_EQ(Leer(A, 0, 0), r.salida) << "rotation " << r.modo;
  }
  const int16_t cero = 0, menos1 = -1;
  // Rotation is off and the first selector is −1, so the hue step works in place on the first
  // image. White keeps no hue but still passes through the lightness limit.
  auto im = prueba::Uniforme(3, 1, {255, 255, 255, 9});
  prueba::Poner(im, 1, 0, {0, 0, 255, 9});
  prueba::Poner(im, 2, 0, {80, 80, 80, 9});
  ASSERT_EQ(ModernArtHue(im, im, 3, 1, 1, 120, cero, 0, menos1, cero), Llamada::Hecha);
  // 0.899999976 is 0.9 stored as a float. Times 255 it is 229.49999, which rounds to 229; a double
  // 0.9 would give 229.5 and could end at 230.
  EXPECT_EQ(Leer(im, 0, 0), (Bgra{229, 229, 229, 9})) << "white: lightness limited to 0.899999976";
  EXPECT_EQ(Leer(im, 1, 0), (Bgra{0, 255, 0, 9})) << "red takes hue 120";
  EXPECT_EQ(Leer(im, 2, 0), (Bgra{80, 80, 80, 9})) << "grey stays grey";
  auto otra = prueba::Uniforme(1, 1, {0, 0, 255, 9});
  ASSERT_EQ(ModernArtHue(otra, otra, 1, 1, 2, 120, cero, 0, menos1, cero), Llamada::Hecha);
  EXPECT_EQ(Leer(otra, 0, 0), (Bgra{0, 0, 255, 9})) << "hue switch 2 is off";
  auto chica = imagen::ImagenPixeles(1, 1);
  // The one-pixel image is harmless as A while B is the target, and is rejected for its size as
  // soon as the first selector makes it the target.
  EXPECT_EQ(ModernArtHue(chica, im, 3, 1, 1, 0, cero, 0, cero, cero), Llamada::Hecha) << "only the target is bound";
  EXPECT_EQ(ModernArtHue(chica, im, 3, 1, 1, 0, cero, 0, menos1, cero), Llamada::Rechazada);
}

TEST(ModernArtSculture, MapaDeRelieve) {
  // The output is A × relief / 128, so relief 128 is neutral: 100 × 128 / 128 = 100. A flat
  // texture has no differences and leaves just that offset.
  auto A = prueba::Uniforme(2, 1, {100, 100, 100, 3});
  auto plana = prueba::Gris(2, 1, 77);
  for (uint8_t color : {0, 1}) {
    auto B = imagen::ImagenPixeles(2, 1);
    ASSERT_EQ(ModernArtSculture(A, B, plana, 2, 1, 0, -1, color, 0), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), (Bgra{100, 100, 100, 255})) << "a flat texture maps to 128";
  }
  // The relief at pixel 0 is |this − next + 128| per channel. Blue gives 72, while green and red
  // give |0 − 128 + 128| = 0, which is why those two channels turn black.
  auto C = prueba::Gris(2, 1, 0);
  prueba::Poner(C, 1, 0, {200, 128, 128, 0});
  struct Caso {
    const char* que;
    int16_t cantidad, relieve;
    uint8_t color;
    Bgra salida;
  } casos[] = {
      {"colour relief: |0 − 200 + 128| = 72 on blue", 0, -1, 1, {56, 0, 0, 255}},
      {"grey relief: 0.1·72 + 0.6·0 + 0.3·0 = 7", 0, -1, 0, {5, 5, 5, 255}},
      {"mixed by amount 50: 0.5·0 + 0.5·72", 50, 0, 0, {28, 0, 0, 255}},
  };
  // Each relief value is then applied to A's 100: 100 × 72 / 128 = 56.25, 100 × 7 / 128 = 5.5, and
  // for the mix 100 × 36 / 128 = 28.1. The last two are written as 5 and 28.
  for (const auto& c : casos) {
    auto B = imagen::ImagenPixeles(2, 1);
    ASSERT_EQ(ModernArtSculture(A, B, C, 2, 1, c.cantidad, c.relieve, c.color, 0), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), c.salida) << c.que;
    if (c.relieve == -1) { EXPECT_EQ(Leer(B, 1, 0), (Bgra{100, 100, 100, 255})) << "the last pixel's relief is 128"; }
  }
  // Pre-composite: A over the flat texture first, kept in A.
  auto medio = prueba::Uniforme(2, 1, {200, 200, 200, 0});
  // These calls must leave medio at 200 with alpha 0, since each pass reuses it and the −1 call
  // after the loop then replaces it. The source alpha 0 has no effect on B here.
  for (int16_t interruptor : {0, 1, 2, 255}) {
    auto B = imagen::ImagenPixeles(2, 1);
    ASSERT_EQ(ModernArtSculture(medio, B, plana, 2, 1, 0, -1, 0, interruptor), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), (Bgra{200, 200, 200, 255})) << "switch " << interruptor << " does not pre-composite";
  }
  auto B = imagen::ImagenPixeles(2, 1);
  ASSERT_EQ(ModernArtSculture(medio, B, plana, 2, 1, 0, -1, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(medio, 0, 0), (Bgra{77, 77, 77, 255})) << "alpha 0: A becomes the texture";
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{77, 77, 77, 255}));

  // Row y takes map row y + 1, the last row map row 0.
  auto A2 = prueba::Gris(1, 2, 100);
  // With width 1 the next pixel is the one below, so map row 0 compares 0 with 255. The output at
  // row 1 is 100 × 127 / 128 = 99.2.
  auto C2 = prueba::Gris(1, 2, 0);
  prueba::Poner(C2, 0, 1, {255, 255, 255, 0});
  auto B2 = A2;
  ASSERT_EQ(ModernArtSculture(A2, B2, C2, 1, 2, 0, -1, 1, 0), Llamada::Hecha);
  EXPECT_EQ(B2(0, 0, 0), 100) << "map row 1 is 128";
  EXPECT_EQ(B2(0, 0, 1), 99) << "map row 0: |0 − 255 + 128| = 127";
}

TEST(ModernArtGradient, Zonas) {
  // 200 × 100, size 10: R = 50, m = 25; distance 60 from (100, 50) gives f = 0.4.
  auto A = prueba::Gris(200, 100, 0), C = prueba::Gris(200, 100, 100);
  // Colour 7 and alpha 7 let the checks tell an untouched colour from a rewritten alpha: the clear
  // area keeps the first and sets the second to 255.
  auto B = prueba::Gris(200, 100, 7, 7);
  ASSERT_EQ(ModernArtGradient(A, B, C, 200, 100, 10, 1, 1, 0), Llamada::Hecha);
  // f = (60 − 50) / 25 = 0.4, and A's 0 moves that share of the way to C's 100.
  EXPECT_EQ(Leer(B, 160, 50), (Bgra{40, 40, 40, 255}));
  EXPECT_EQ(Leer(B, 100, 50), (Bgra{7, 7, 7, 255})) << "clear area untouched, alpha 255";
  EXPECT_EQ(Leer(B, 100, 99), (Bgra{7, 7, 7, 255})) << "distance 49";
  ASSERT_EQ(ModernArtGradient(A, B, C, 200, 100, 10, 1, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 160, 50), (Bgra{0, 0, 0, 255})) << "without texture the fade keeps the colour";

  // Edge at the last row, 10 rows, size 10: R = 5, m = 2.5.
  auto a = prueba::Gris(4, 10, 0), c = prueba::Gris(4, 10, 100);
  auto b = prueba::Gris(4, 10, 7, 7);
  // The fade starts at 10 − 2.5 = 7.5. Row 9 gets 1.5 / 2.5 = 0.6, row 8 gets 0.5 / 2.5 = 0.2, and
  // row 7 lies before the start, so it takes A's 0 and not B's old 7.
  ASSERT_EQ(ModernArtGradient(a, b, c, 4, 10, 10, 3, 1, 0), Llamada::Hecha);
  EXPECT_EQ(b(0, 1, 9), 60);
  EXPECT_EQ(b(0, 1, 8), 20);
  EXPECT_EQ(b(0, 1, 7), 0) << "no clear area: the source colour";

  // Pre-compositing runs even when the mode draws nothing, so A changes while B does not. Both
  // images are built anew for each mode because A is overwritten.
  for (int32_t modo : {0, 9, -1}) {
    auto bb = prueba::Gris(4, 10, 7, 7);
    auto aa = prueba::Uniforme(4, 10, {1, 2, 3, 0});
    ASSERT_EQ(ModernArtGradient(aa, bb, c, 4, 10, 10, modo, 1, -1), Llamada::Hecha);
    EXPECT_EQ(Leer(bb, 0, 0), (Bgra{7, 7, 7, 7})) << "mode " << modo << " writes nothing into B";
    EXPECT_EQ(Leer(aa, 0, 0), (Bgra{100, 100, 100, 255})) << "but still pre-composites";
  }
  auto aa = prueba::Gris(4, 10, 30);
  auto bb = prueba::Gris(4, 10, 7, 7);
  // Without pre-compositing the clear area would keep B's 7, as in the circle above; with switch
  // −1 it is filled from A.
  ASSERT_EQ(ModernArtGradient(aa, bb, c, 4, 10, 10, 7, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(bb, 1, 5), (Bgra{30, 30, 30, 255})) << "pre-composite: the clear band takes the source";

  // Rectangle: rows first, then columns over the first pass's result.
  auto r = prueba::Gris(10, 10, 0), rc = prueba::Gris(10, 10, 100);
  auto rb = prueba::Gris(10, 10, 7, 7);
  // The first row and column have f = 2.5 / 2.5 = 1 and reach C fully, while the last have 0.6.
  // The corner (9, 9) is faded by both passes, the second starting from the 60 left by the first.
  ASSERT_EQ(ModernArtGradient(r, rb, rc, 10, 10, 10, 2, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(rb, 0, 5), (Bgra{100, 100, 100, 255}));
  EXPECT_EQ(Leer(rb, 5, 0), (Bgra{100, 100, 100, 255}));
  EXPECT_EQ(Leer(rb, 5, 5), (Bgra{7, 7, 7, 255}));
  EXPECT_EQ(Leer(rb, 9, 9), (Bgra{84, 84, 84, 255})) << "60, then 60 + 40 × 0.6";
  auto chica = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(ModernArtGradient(r, rb, chica, 10, 10, 10, 2, 1, 0), Llamada::Rechazada);
}

// The packed colour holds 200 in each of its three low bytes, so the expected greys do not depend
// on channel order. Colour on and texture off is the baseline.
struct Borde {
  int16_t p = 50;
  int32_t modo = 1, color = 200 + 200 * 256 + 200 * 65536;
  int16_t colorSw = 1;
  int32_t texturaSw = 0, ox = 0, oy = 0;
  uint8_t alfa = 0;
};
// Returns the status unchecked so that tests can expect a rejection. A is not const because the
// rectangle mode writes its first pass into it.
Llamada Bordear(prueba::ImagenPrueba& A, prueba::ImagenPrueba& B, const prueba::ImagenPrueba& C, int32_t w, int32_t h,
                const Borde& b) {
  return BlendBorderCAL(A, B, C, w, h, b.p, b.modo, b.color, b.colorSw, b.texturaSw, b.ox, b.oy, b.alfa);
}

TEST(BlendBorderCAL, Zonas) {
  auto A = prueba::Gris(100, 100, 0, 200), C = prueba::Gris(100, 100, 100);
  auto B = prueba::Gris(100, 100, 7, 7);
  // p 50 gives a circle of radius 50 around (50, 50). The corner is 70.7 away, so f = 0.207 and
  // the colour 200 contributes 41.4; toward C's 100 the same f gives 20.7.
  ASSERT_EQ(Bordear(A, B, C, 100, 100, {}), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 50, 50), (Bgra{7, 7, 7, 7})) << "inside the circle nothing is written";
  EXPECT_EQ(Leer(B, 50, 99), (Bgra{7, 7, 7, 7})) << "distance 49";
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{41, 41, 41, 200})) << "m raised to 100: f = (70.7 − 50) / 100";
  ASSERT_EQ(Bordear(A, B, C, 100, 100, {.colorSw = 0, .texturaSw = 1}), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{21, 21, 21, 200})) << "toward C";
  ASSERT_EQ(Bordear(A, B, C, 100, 100, {.colorSw = 1, .texturaSw = 1}), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{41, 41, 41, 200})) << "the colour switch wins";
  auto D = prueba::Gris(100, 100, 7, 7);
  ASSERT_EQ(Bordear(A, D, C, 100, 100, {.ox = 10}), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 60, 50), (Bgra{7, 7, 7, 7})) << "x offset 10: centre at 40";
  // From the shifted centre this pixel is 59 away, outside the radius, so it must be written.
  EXPECT_NE(Leer(D, 99, 50), (Bgra{7, 7, 7, 7}));

  // Circle of radius 0 on 13 × 9 (centre (6, 4), ramp 100): at distance 3 the alpha
  // 250 × (1 − 0.03) is 242.5000…03 in extended precision, 242.4999… with a double 1 − f.
  auto a9 = prueba::Gris(13, 9, 0, 250), c9 = prueba::Gris(13, 9, 0);
  auto b9 = imagen::ImagenPixeles(13, 9);
  // (6, 1) lies exactly 3 above the centre. The result is so close to a tie that one rounding of 1
  // − f to double drops it to 242.
  ASSERT_EQ(Bordear(a9, b9, c9, 13, 9, {.p = 100, .alfa = 1}), Llamada::Hecha);
  EXPECT_EQ(b9(3, 6, 1), 243);

  // Edges, 4 rows.
  auto a = prueba::Gris(3, 4, 0, 200), c = prueba::Gris(3, 4, 0);
  struct Caso {
    const char* que;
    Borde b;
    int32_t y;
    Bgra salida;
  } casos[] = {
      {"p 0: no fade, A's colour and alpha", {.p = 0, .modo = 3}, 3, {0, 0, 0, 200}},
      {"mode 3, p 100: last row f = 0.75", {.p = 100, .modo = 3}, 3, {150, 150, 150, 200}},
      {"mode 3, p 100: row 0 f = 0", {.p = 100, .modo = 3}, 0, {0, 0, 0, 200}},
      {"mode 4 alpha fade: row 0 gets alpha 0", {.p = 100, .modo = 4, .alfa = 1}, 0, {200, 200, 200, 0}},
      {"mode 4 alpha fade: row 2 half", {.p = 100, .modo = 4, .alfa = 1}, 2, {100, 100, 100, 100}},
      {"alpha fade 2 is off", {.p = 100, .modo = 4, .alfa = 2}, 0, {200, 200, 200, 200}},
      {"p 300: a ramp longer than the image, f = 1 − 1/9", {.p = 300, .modo = 5}, 1, {178, 178, 178, 200}},
      {"negative p: a negative ramp, the full colour", {.p = -50, .modo = 5}, 1, {200, 200, 200, 200}},
  };
  // With p 100 the vertical ramp is 4 rows, so row 3 of mode 3 has f = 3 / 4. Mode 5 ramps along
  // x: p 300 of width 3 is 9, and column 1 gives 200 × 8 / 9 = 177.8.
  for (const auto& k : casos) {
    auto b = prueba::Gris(3, 4, 7, 7);
    ASSERT_EQ(Bordear(a, b, c, 3, 4, k.b), Llamada::Hecha);
    EXPECT_EQ(Leer(b, 1, k.y), k.salida) << k.que;
  }
  for (int32_t modo : {0, 9, -1}) {
    auto b = prueba::Gris(3, 4, 7, 7);
    ASSERT_EQ(Bordear(a, b, c, 3, 4, {.modo = modo}), Llamada::Hecha);
    EXPECT_EQ(Leer(b, 0, 0), (Bgra{7, 7, 7, 7}));
  }
}

TEST(BlendBorderCAL, RectanguloEnDosPasadas) {
  const auto original = prueba::Patron(10, 8);
  auto A = original, B = prueba::Gris(10, 8, 7, 7);
  const auto C = prueba::Gris(10, 8, 0);
  ASSERT_EQ(Bordear(A, B, C, 10, 8, {.p = 40, .modo = 2}), Llamada::Hecha);
  EXPECT_NE(A.Datos(), original.Datos()) << "A holds the first pass";
  EXPECT_EQ(Leer(A, 5, 4), Leer(original, 5, 4)) << "the clear middle is copied";
  EXPECT_EQ(Leer(B, 5, 4), Leer(original, 5, 4));
  // Starts again from the original because A already holds a first pass. With one image as source
  // and target the second pass reads what the first wrote, so the result must equal B.
  auto mismo = original;
  ASSERT_EQ(Bordear(mismo, mismo, C, 10, 8, {.p = 40, .modo = 2}), Llamada::Hecha);
  EXPECT_EQ(mismo.Datos(), B.Datos()) << "B = A works pixel by pixel";
  auto chica = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(Bordear(A, B, chica, 10, 8, {.colorSw = 0, .texturaSw = 1}), Llamada::Rechazada);
  EXPECT_EQ(Bordear(A, B, chica, 10, 8, {}), Llamada::Hecha) << "C not read with the colour";
}

}  // namespace
}  // namespace cimbra::dalvo
