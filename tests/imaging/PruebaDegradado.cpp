// Gradient difference and rainbow fill.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Runs one-pixel pictures and small rainbow fills through GradientCALC and DrawRainbowGradientCALC
// and compares exact bytes. Degradar combines a colour with the settings in GradArgs, calls on a
// destination preset to {1, 2, 3, 4} and returns the pixel, so an unwritten channel still shows
// its preset. ArcoRelleno does the same for the rainbow over a patterned picture. Both helpers
// expect Hecha, so cases that want Rechazada call the functions directly and compare with a copy
// taken beforehand.
struct GradArgs {
  int32_t color = 0;
  // -1 measures against color and 0 against the second picture. The cases name fields in
  // designated initialisers, which must follow the declaration order here.
  int16_t fuente = -1;
  uint8_t gris = 0;
  int16_t invertir = 0;
  uint8_t modo = 1, r = 1, g = 1, b = 1;
};

Bgra Degradar(Bgra c, const GradArgs& a, Bgra segunda = {0, 0, 0, 0}) {
  const auto o = prueba::Uniforme(1, 1, c), s = prueba::Uniforme(1, 1, segunda);
  auto d = prueba::Uniforme(1, 1, {1, 2, 3, 4});
  EXPECT_EQ(GradientCALC(o, d, s, 1, 1, a.color, a.fuente, a.gris, a.invertir, a.modo, a.r, a.g, a.b), Llamada::Hecha);
  return Leer(d, 0, 0);
}

TEST(GradientCALC, CasosDePixel) {
  // Alpha 7 differs from the destination's preset 4, so each expected pixel also proves that alpha
  // comes from the source.
  const Bgra gris100{100, 100, 100, 7};
  struct Caso {
    const char* que;
    Bgra entrada;
    GradArgs args;
    Bgra segunda, salida;
  } casos[] = {
      {"likeness: equal gives 256, clamped", gris100, {.color = 0x646464}, {}, {255, 255, 255, 7}},
      {"likeness: distance 64 gives 128", gris100, {.color = 0x242424}, {}, {128, 128, 128, 7}},
      {"likeness: distance 128 gives 0", gris100, {.color = 0xE4E4E4}, {}, {0, 0, 0, 7}},
      {"likeness inverted: equal gives 0", gris100, {.color = 0x646464, .invertir = -1}, {}, {0, 0, 0, 7}},
      {"invert 1 does not invert", gris100, {.color = 0x646464, .invertir = 1}, {}, {255, 255, 255, 7}},
      {"distance: 1.2 × 100 per channel, red of the colour only", gris100, {.color = 0x0000C8, .modo = 0}, {}, {120, 120, 120, 7}},
      {"distance 255 × 1.2 clamps", {255, 255, 255, 7}, {.modo = 2}, {}, {255, 255, 255, 7}},
      {"distance inverted: equal gives 255", gris100, {.color = 0x646464, .invertir = -1, .modo = 0}, {}, {255, 255, 255, 7}},
      {"distance 5 × 1.2 = 6.0000002", {5, 5, 5, 7}, {.modo = 0}, {}, {6, 6, 6, 7}},
      {"colour source 5 measures against black", gris100, {.color = 0x646464, .fuente = 5, .modo = 0}, {}, {120, 120, 120, 7}},
      {"colour source 0: the second picture", gris100, {.fuente = 0, .modo = 0}, {100, 50, 0, 0}, {0, 60, 120, 7}},
      {"grey second colour: luma of the second picture", gris100, {.fuente = 0, .gris = 1, .modo = 0}, {0, 0, 255, 0}, {29, 29, 29, 7}},
      {"flags 255, 0, 2: only alpha", gris100, {.modo = 0, .r = 255, .g = 0, .b = 2}, {}, {1, 2, 3, 7}},
      {"red flag only", gris100, {.modo = 0, .g = 0, .b = 0}, {}, {1, 2, 120, 7}},
  };
  // Likeness follows 256 − 2 × distance: 0x64 against 0x24 is 100 − 36 = 64, giving 128. The grey
  // case has a luma near 76, so 24 × 1.2 = 28.8 is rounded to 29.
  for (const auto& c : casos) EXPECT_EQ(Degradar(c.entrada, c.args, c.segunda), c.salida) << c.que;

  const auto o = prueba::Patron(3, 3);
  auto d = prueba::Patron(3, 3, 2);
  const auto antes = d;
  // A 1×1 second picture fails a 3×3 call when the source is 0, yet passes with -1, so its size
  // counts only when it is read.
  const auto chica = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(GradientCALC(o, d, chica, 3, 3, 0, 0, 0, 0, 1, 1, 1, 1), Llamada::Rechazada) << "second picture too small";
  EXPECT_EQ(d.Datos(), antes.Datos());
  EXPECT_EQ(GradientCALC(o, d, chica, 3, 3, 0, -1, 0, 0, 1, 1, 1, 1), Llamada::Hecha) << "not read with a fixed colour";
}

prueba::ImagenPrueba ArcoRelleno(int32_t w, int32_t h, int16_t desplazamiento, int16_t angulo, uint8_t brillo,
                          uint8_t invertir) {
  auto im = prueba::Patron(w, h);
  EXPECT_EQ(DrawRainbowGradientCALC(im, w, h, desplazamiento, angulo, brillo, invertir), Llamada::Hecha);
  return im;
}

TEST(DrawRainbowGradientCALC, BandaDeColor) {
  // With 7 columns the position is x / 6, so columns 2 and 4 land exactly on hues 1/3 and 2/3.
  const auto a = ArcoRelleno(7, 2, 0, 0, 2, 0);
  EXPECT_EQ(Leer(a, 0, 0), (Bgra{0, 0, 255, 255})) << "hue 0 at the left";
  EXPECT_EQ(Leer(a, 2, 1), (Bgra{0, 255, 0, 255})) << "hue 1/3: green";
  EXPECT_EQ(Leer(a, 4, 0), (Bgra{255, 0, 0, 255})) << "hue 2/3: blue";
  EXPECT_EQ(Leer(a, 6, 1), (Bgra{0, 0, 255, 255})) << "hue 1 taken as 0";
  EXPECT_EQ(Leer(ArcoRelleno(7, 1, 0, 0, 0, 0), 0, 0), (Bgra{0, 0, 128, 255})) << "brightness 0: value 0.5";
  EXPECT_EQ(Leer(ArcoRelleno(7, 1, 0, 0, 1, 0), 0, 0), (Bgra{0, 0, 178, 255})) << "brightness 1: 0.7 single";
  EXPECT_EQ(Leer(ArcoRelleno(7, 1, 0, 0, 1, 1), 0, 0), (Bgra{255, 255, 77, 255})) << "inverted";
  for (uint8_t b : {3, 255}) {
    EXPECT_EQ(Leer(ArcoRelleno(7, 2, 0, 0, b, 0), 3, 1), (Bgra{0, 0, 0, 255}));
    EXPECT_EQ(Leer(ArcoRelleno(7, 2, 0, 0, b, 1), 3, 1), (Bgra{255, 255, 255, 255}));
  }
  // Offset 360: x > 0 wraps back into 0..1, x = 0 keeps hue 1, taken as 0.
  EXPECT_EQ(ArcoRelleno(7, 2, 360, 0, 2, 0).Datos(), a.Datos());
  // Angle 90: the hue runs down the rows, along a row it stays.
  const auto v = ArcoRelleno(7, 7, 0, 90, 2, 0);
  EXPECT_EQ(Leer(v, 0, 3), Leer(v, 6, 3));
  EXPECT_EQ(Leer(v, 3, 3), (Bgra{255, 255, 0, 255})) << "middle row: hue 0.5";
  // Position 1/6 giving hue 5/6 shows that at 90 degrees the hue falls from 1 at the top.
  EXPECT_EQ(Leer(v, 3, 1), (Bgra{255, 0, 255, 255})) << "row 1: hue 5/6";
  // Width 1 makes the divisor W − 1 zero, so the position has to be set to 0 instead of divided.
  EXPECT_EQ(Leer(ArcoRelleno(1, 3, 0, 0, 2, 0), 0, 2), (Bgra{0, 0, 255, 255})) << "one column: position 0";
  auto im = prueba::Patron(2, 2);
  const auto antes = im;
  EXPECT_EQ(DrawRainbowGradientCALC(im, 3, 2, 0, 0, 2, 0), Llamada::Rechazada);
  EXPECT_EQ(im.Datos(), antes.Datos());
}

}  // namespace
}  // namespace cimbra::dalvo
