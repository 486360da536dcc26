// HSL tone and hue effects, and weave bands.
#include <gtest/gtest.h>

#include <cmath>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

using Punto = Llamada (*)(const Imagen&, const Imagen&, int32_t, int32_t);

// Runs one effect on a 1 × 1 image and hands back the resulting pixel. The status is checked with
// EXPECT, so a refused call still goes on to return whatever the target held, and the comparison
// in the caller then fails as well.
Bgra TonoUno(Punto f, Bgra c) {
  const auto A = prueba::Uniforme(1, 1, c);
  auto B = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(f(A, B, 1, 1), Llamada::Hecha);
  return Leer(B, 0, 0);
}

// The grey results for BlancoIntenso agree with one and a half times the lightness, cut off at
// white: pure red has lightness 0.5, and 0.75 · 255 = 191.25 gives 191, while 170 · 1.5 reaches
// 255 exactly. In the last case the extremes 159 and 96 give saturation 63 / 255; the expected 191
// and 64 keep the sum 255 and double the spread to 127.
TEST(HSLToneEffects, Casos) {
  struct Caso {
    const char* que;
    Punto f;
    // Colours are listed blue, green, red, alpha, so {0, 0, 255, 9} is red. The alphas 1, 3 and 9
    // differ from 255, which shows that alpha is carried over and not made opaque.
    Bgra entrada, salida;
  } casos[] = {
      {"white stays white", BlancoIntenso, {255, 255, 255, 9}, {255, 255, 255, 9}},
      {"black stays black", BlancoIntenso, {0, 0, 0, 9}, {0, 0, 0, 9}},
      {"pure red: grey 191", BlancoIntenso, {0, 0, 255, 9}, {191, 191, 191, 9}},
      {"grey 128: 192", BlancoIntenso, {128, 128, 128, 9}, {192, 192, 192, 9}},
      {"lightness 2/3: white", BlancoIntenso, {170, 170, 170, 1}, {255, 255, 255, 1}},
      {"grey unchanged", VerifiqueLuminosidad, {90, 90, 90, 3}, {90, 90, 90, 3}},
      {"saturated unchanged", VerifiqueLuminosidad, {0, 255, 255, 3}, {0, 255, 255, 3}},
      {"saturation 0.25 to 0.5: L 0.5", VerifiqueLuminosidad, {96, 96, 159, 3}, {64, 64, 191, 3}},
  };
  // The label appears only with the colour comparison; a failed status inside TonoUno is reported
  // without the name of the case.
  for (const auto& c : casos) EXPECT_EQ(TonoUno(c.f, c.entrada), c.salida) << c.que;
}

TEST(EfectoArteHueT, UnTono) {
  auto A = prueba::Uniforme(2, 1, {0, 200, 100, 7});
  // A grey pixel has saturation 0, so no hue can colour it. Its alpha of 0 must neither stop the
  // pixel from being written nor change.
  prueba::Poner(A, 1, 0, {80, 80, 80, 0});
  auto B = imagen::ImagenPixeles(2, 1);
  // With saturation 1 the strongest channel is twice the lightness: 2 · 300 / 765 · 255 = 200,
  // placed in red for hue 0.
  ASSERT_EQ(EfectoArteHueT(A, B, 2, 1, 0), Llamada::Hecha);
  // Saturation 1, lightness 300 / 765: red of its own saturation.
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{0, 0, 200, 7}));
  EXPECT_EQ(Leer(B, 1, 0), (Bgra{80, 80, 80, 0})) << "grey keeps its grey";
  // Hue is counted in sixths of the circle here, so 4 stands for 240 degrees. The same target is
  // reused, since the call overwrites both pixels.
  ASSERT_EQ(EfectoArteHueT(A, B, 2, 1, 4), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{200, 0, 0, 7})) << "hue 4: blue";
  // The target has one pixel where the sides ask for 2 × 1, so the call must refuse before
  // writing.
  EXPECT_EQ(EfectoArteHueT(A, imagen::ImagenPixeles(1, 1), 2, 1, 0), Llamada::Rechazada);
}

TEST(EfectoArteHueC, Mezclas) {
  const auto rojo = prueba::Uniforme(1, 1, {0, 0, 255, 5});
  auto B = imagen::ImagenPixeles(1, 1);
  // Red alone has mean 85, a lightness of 1/3; at saturation 1 the strongest channel becomes 2/3
  // of 255, which is 170.
  ASSERT_EQ(EfectoArteHueC(rojo, B, 1, 1, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{0, 0, 170, 5})) << "lightness the mean: 255 / 3 · 2";
  ASSERT_EQ(EfectoArteHueC(rojo, B, 1, 1, 1, 72), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{0, 170, 170, 5})) << "72: red to yellow";
  // A step of 72 moves the hue by one sixth, so 360 makes five sixths and stops at magenta; it
  // does not come round to red again.
  ASSERT_EQ(EfectoArteHueC(rojo, B, 1, 1, 1, 360), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{170, 0, 170, 5})) << "360: five sixths, magenta";
  ASSERT_EQ(EfectoArteHueC(rojo, B, 1, 1, 6, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{170, 0, 0, 5})) << "mode 6 swaps red and blue";
  const auto A = prueba::Uniforme(3, 2, {50, 100, 200, 77});
  for (int32_t modo : {0, 13, -1}) {
    // The target starts with a pattern so that the expected black must have been written, and the
    // alpha 77 must have come from the source.
    auto C = prueba::Patron(3, 2);
    ASSERT_EQ(EfectoArteHueC(A, C, 3, 2, modo, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 2; ++y)
      for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(Leer(C, x, y), (Bgra{0, 0, 0, 77})) << "mode " << modo;
  }
  // Mode 8 on a first pixel (200, 100, 50): mixed with black, (100, 50, 50).
  const auto P = prueba::Uniforme(1, 1, {50, 100, 200, 1});
  auto D = imagen::ImagenPixeles(1, 1);
  ASSERT_EQ(EfectoArteHueC(P, D, 1, 1, 8, 0), Llamada::Hecha);
  double h, s, l;
  // The expected colour takes only hue and saturation from the mixed pixel. The lightness l is
  // left aside: it would be (100 + 50) / 510 = 0.294, while the effect uses the channel mean, 200
  // / 765 = 0.261.
  imagen::RGBToHSL(100, 50, 50, h, s, l);
  int16_t r, g, b;
  imagen::HSLToRGB(h, s, 200.0 / 765, r, g, b);
  EXPECT_EQ(Leer(D, 0, 0), (Bgra{uint8_t(b), uint8_t(g), uint8_t(r), 1}));
  // The first pixel of a row mixes with the last pixel of the row above.
  auto E = prueba::Uniforme(2, 2, {50, 100, 200, 1});
  auto F = imagen::ImagenPixeles(2, 2);
  ASSERT_EQ(EfectoArteHueC(E, F, 2, 2, 8, 0), Llamada::Hecha);
  auto G = imagen::ImagenPixeles(1, 1);
  prueba::Poner(E, 0, 0, Leer(F, 1, 0));
  // A 1 × 1 image has no earlier pixel, so G shows what this colour gives when mixed with black. F
  // at (0, 1) has the same source colour and can differ from it only through the pixel it was
  // mixed with.
  ASSERT_EQ(EfectoArteHueC(prueba::Uniforme(1, 1, {50, 100, 200, 1}), G, 1, 1, 8, 0), Llamada::Hecha);
  EXPECT_NE(Leer(F, 0, 1), Leer(G, 0, 0)) << "row 1 does not start from black";
}

// Weight f of the first colour → channel, as the bands paint it.
uint8_t EntramadoCanal(double f, int c1, int c2) {
  // Each product is rounded before the sum, which can differ from rounding the sum once: with f =
  // 0.5 and both channels 1, the halves go to even and give 0 + 0, not 1. Keep the two separate
  // roundings, or expected rows may be off by one.
  const long v = std::lrint(f * c1) + std::lrint((1 - f) * c2);
  return uint8_t(std::min(255L, std::max(0L, v)));
}

TEST(EfectoEntramadoHC, Bandas) {
  // Height 101, count 10: bands every 10 rows, 12 lines each, weights 1, 10/11 … 0.
  auto A = prueba::Patron(2, 101);
  // The low byte of a colour is red, so 0x0000C8 is red 200 and 0x003200 is green 50. Bands are 12
  // lines long but start 10 rows apart, so the first two lines of each band cover the last two of
  // the band before; painting order matters.
  ASSERT_EQ(EfectoEntramadoHC(A, 2, 101, 9, 10, 0x0000C8, 0x003200, 1), Llamada::Hecha);
  for (int32_t y = 0; y <= 100; ++y) {
    const int32_t linea = y % 10 + (y >= 100 ? 10 : 0) * 0;
    const double f = 1 - linea / 11.0;
    EXPECT_EQ(Leer(A, 1, y), (Bgra{0, EntramadoCanal(f, 0, 50), EntramadoCanal(f, 200, 0), 255})) << "row " << y;
  }
  // Height 100, count 1: one band fades to row 98, a second starts at 99 in pure c1.
  auto B = prueba::Patron(1, 100);
  ASSERT_EQ(EfectoEntramadoHC(B, 1, 100, 0, 1, 0x0000C8, 0x003200, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 99), (Bgra{0, 0, 200, 255}));
  // Row 98 has weight 0.02 for the first colour, which leaves red 4 and green 49.
  EXPECT_EQ(Leer(B, 0, 98), (Bgra{0, EntramadoCanal(1 - 98 / 100.0, 0, 50), EntramadoCanal(0.02, 200, 0), 255}));
  // Colour order other than 1 exchanges the colours; a count beyond the height paints pure c1.
  auto C = prueba::Patron(1, 5);
  // The bands start (5 − 1) / 40 = 0.1 rows apart, so every row is reached by the first line of
  // some band and no fade remains visible.
  ASSERT_EQ(EfectoEntramadoHC(C, 1, 5, 0, 40, 0x0000C8, 0x003200, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 5; ++y) EXPECT_EQ(Leer(C, 0, y), (Bgra{0, 50, 0, 255})) << y;
  auto D = prueba::Patron(3, 4);
  const auto antes = D;
  ASSERT_EQ(EfectoEntramadoHC(D, 3, 4, 0, 0, 0xFF, 0xFF00, 1), Llamada::Hecha);
  EXPECT_EQ(D.Datos(), antes.Datos()) << "count 0 paints nothing";
  // The image is still unpainted after count 0, so the same copy serves for this check too. The
  // order matters: the call with count −5 below does paint, and must come last.
  ASSERT_EQ(EfectoEntramadoHC(D, 3, 4, 0, -1, 0xFF, 0xFF00, 1), Llamada::Hecha);
  EXPECT_EQ(D.Datos(), antes.Datos()) << "count −1: width −3, no line";
  ASSERT_EQ(EfectoEntramadoHC(D, 3, 4, 0, -5, 0xFF, 0xFF00, 1), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y)
    EXPECT_EQ(Leer(D, 2, y), (Bgra{0, 0, 255, 255})) << "count −5: width −0.6, one line in c1 per row";
  // A target of 3 rows cannot hold the 4 rows asked for.
  EXPECT_EQ(EfectoEntramadoHC(imagen::ImagenPixeles(3, 3), 3, 4, 0, 2, 0xFF, 0xFF00, 1), Llamada::Rechazada);
}

TEST(EfectoEntramadoVC, Bandas) {
  // Width 301, mode 0, count 10: bands every 30 columns, 22 wide, 8 columns left between.
  auto A = prueba::Patron(301, 1);
  const auto antes = A;
  ASSERT_EQ(EfectoEntramadoVC(A, 301, 1, 0, 10, 0x0000C8, 0x003200, 1), Llamada::Hecha);
  for (int32_t x = 0; x < 301; ++x) {
    // Columns 0 to 21 of each 30 make the 22 painted ones. Column 300 has remainder 0 and opens an
    // eleventh band, cut by the edge of the image.
    const bool banda = x % 30 <= 21;
    // Inside a band only the opaque alpha is checked; between bands the whole pixel must be as it
    // was.
    if (banda)
      EXPECT_EQ(Leer(A, x, 0).a, 255) << x;
    else
      EXPECT_EQ(Leer(A, x, 0), Leer(antes, x, 0)) << x;
  }
  // Mode 2: two columns per band, c1 then c2.
  auto B = prueba::Patron(9, 2);
  const auto antesB = B;
  // Bands start (9 − 1) / 2 = 4 columns apart, so columns 0 and 4 take the first colour and column
  // 2 lies in the gap. The checks read row 1 to show that a column runs down the full height.
  ASSERT_EQ(EfectoEntramadoVC(B, 9, 2, 2, 2, 0x0000C8, 0x003200, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 1), (Bgra{0, 0, 200, 255}));
  EXPECT_EQ(Leer(B, 1, 1), (Bgra{0, 50, 0, 255}));
  EXPECT_EQ(Leer(B, 2, 1), Leer(antesB, 2, 1));
  EXPECT_EQ(Leer(B, 4, 1), (Bgra{0, 0, 200, 255}));
}

}  // namespace
}  // namespace cimbra::dalvo
