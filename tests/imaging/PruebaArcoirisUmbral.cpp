// Colourise, rainbow gradient tint, two-tone threshold and solarisation.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Checks recolouring, rainbow tint, two-tone threshold and solarisation against values worked out
// per pixel. The routines take long lists of arguments, so structs with defaults hold them and a
// case names only the ones it changes; small helpers make the call into a fresh target and hand
// back the picture or its one pixel. Routines that overlap are also compared with each other.
// Throughout, alpha is expected to come from the source unless a case clears it.
struct ColorArgs {
  uint8_t modo = 0;
  int16_t matiz = 0, saturacion = 240, luminancia = 240;
  uint8_t fuente = 0;
  int16_t mezcla = 0, desplazamiento = 0, angulo = 0, mezclaGradiente = 100;
};

// Uses EXPECT_EQ because the ASSERT macros return without a value and cannot stand in a function
// that returns a picture. A rejected call is therefore reported, but the test goes on with the
// target as it was created.
prueba::ImagenPrueba Colorear(const prueba::ImagenPrueba& o, int32_t w, int32_t h, const ColorArgs& a) {
  auto d = imagen::ImagenPixeles(w, h);
  EXPECT_EQ(ColorizeCALC(o, d, w, h, a.modo, a.matiz, a.saturacion, a.luminancia, a.fuente, a.mezcla,
                         a.desplazamiento, a.angulo, a.mezclaGradiente),
            Llamada::Hecha);
  return d;
}

// The defaults give the full tint: boost and mix at 100, all three channel switches on, no snap,
// no grey difference and the mix style. Setting one field isolates one option.
struct ArcoArgs {
  int16_t desplazamiento = 0, angulo = 0, realce = 100, mezcla = 100;
  uint8_t ajuste = 0, grises = 0, estilo = 0, r = 1, g = 1, b = 1;
};

// Same pattern as Colorear: a new target of exactly w × h and a reported failure if the call is
// rejected.
prueba::ImagenPrueba Arco(const prueba::ImagenPrueba& o, int32_t w, int32_t h, const ArcoArgs& a) {
  auto d = imagen::ImagenPixeles(w, h);
  EXPECT_EQ(RainbowCALC(o, d, w, h, a.desplazamiento, a.angulo, a.realce, a.mezcla, a.ajuste, a.grises, a.estilo, a.r,
                        a.g, a.b),
            Llamada::Hecha);
  return d;
}

TEST(ColorizeCALC, ModosDePixel) {
  const auto patron = prueba::Patron(5, 4);
  // Two argument sets with different sources of lightness, so that fuente must be passed through
  // as well as the three numbers.
  for (const ColorArgs& a : {ColorArgs{.matiz = 30, .saturacion = 100, .luminancia = 200, .fuente = 0},
                             ColorArgs{.matiz = 200, .saturacion = 480, .luminancia = 120, .fuente = 1}}) {
    auto esperado = imagen::ImagenPixeles(5, 4);
    ASSERT_EQ(HueSaturationCAL(patron, esperado, 5, 4, a.matiz, a.saturacion, a.luminancia, a.fuente), Llamada::Hecha);
    EXPECT_EQ(Colorear(patron, 5, 4, a).Datos(), esperado.Datos()) << "mode 0 is HueSaturationCAL";
  }
  // Hue runs to 240 for a full turn, 40 units per sixth. Mode 3 adds it to the pixel's own hue:
  // blue is sixth 4, and 200 adds 5, which makes 9, brought back by 6 to 3, cyan. Its lightness of
  // 1/3 at full saturation gives a top channel of 2/3 · 255 = 170.
  struct Caso {
    const char* que;
    Bgra entrada;
    ColorArgs args;
    Bgra salida;
  } casos[] = {
      {"mode 1, amount 0: unchanged", {10, 20, 30, 5}, {.modo = 1, .mezcla = 0}, {10, 20, 30, 5}},
      {"mode 1, amount 100: pure red", {10, 20, 30, 5}, {.modo = 1, .mezcla = 100}, {0, 0, 255, 5}},
      {"mode 1, amount 100, hue 80: pure green", {10, 20, 30, 5}, {.modo = 1, .matiz = 80, .mezcla = 100}, {0, 255, 0, 5}},
      {"mode 1, amount 50 halves to even", {0, 0, 5, 5}, {.modo = 1, .mezcla = 50}, {0, 0, 130, 5}},
      {"mode 3, hue 0: pure red to lightness 1/3", {0, 0, 255, 5}, {.modo = 3}, {0, 0, 170, 5}},
      {"mode 3, hue 80 turns red to green", {0, 0, 255, 5}, {.modo = 3, .matiz = 80}, {0, 170, 0, 5}},
      {"mode 3, hue 200 on blue: 9 reduced by 6", {255, 0, 0, 5}, {.modo = 3, .matiz = 200}, {170, 170, 0, 5}},
      {"mode 3, hue -200 on red: -5 raised by 6", {0, 0, 255, 5}, {.modo = 3, .matiz = -200}, {0, 170, 170, 5}},
      {"mode 4 copies", {1, 2, 3, 5}, {.modo = 4, .mezcla = 100}, {1, 2, 3, 5}},
      {"mode 255 copies", {1, 2, 3, 5}, {.modo = 255}, {1, 2, 3, 5}},
  };
  for (const auto& c : casos) EXPECT_EQ(Leer(Colorear(prueba::Uniforme(1, 1, c.entrada), 1, 1, c.args), 0, 0), c.salida) << c.que;
}

// Grey 128 has no hue of its own, so all colour in the result comes from the gradient. The width
// of 101 makes the position x / 100, which puts hue 0.5 exactly on column 50.
TEST(RainbowCALC, GradienteSobreGris) {
  const auto gris = prueba::Gris(101, 2, 128, 9);
  const auto d = Arco(gris, 101, 2, {});
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{0, 0, 128, 9})) << "column 0: hue 0";
  EXPECT_EQ(Leer(d, 50, 1), (Bgra{128, 128, 0, 9})) << "column 50: hue 0.5";
  EXPECT_EQ(Leer(d, 100, 0), (Bgra{0, 0, 128, 9})) << "column 100: hue 1 taken as 0";
  // Alpha 9 is part of this comparison too, since Datos covers all four channels.
  const auto c = Colorear(gris, 101, 2, {.modo = 2, .saturacion = 240, .fuente = 0, .mezclaGradiente = 100});
  EXPECT_EQ(c.Datos(), d.Datos()) << "ColorizeCALC mode 2 builds the same gradient";

  // Angle 90: the position changes from row to row and falls downward.
  const auto cuadro = prueba::Gris(101, 101, 128);
  const auto v = Arco(cuadro, 101, 101, {.angulo = 90});
  EXPECT_EQ(Leer(v, 50, 0), (Bgra{0, 0, 128, 255})) << "top row: position 1";
  EXPECT_EQ(Leer(v, 50, 50), (Bgra{128, 128, 0, 255})) << "middle row: position 0.5";
  EXPECT_EQ(Leer(v, 0, 50), Leer(v, 100, 50)) << "along a row nothing changes";

  // Offset 180 of 360 starts at hue 0.5; positions above 1 wrap once.
  EXPECT_EQ(Leer(Arco(gris, 101, 2, {.desplazamiento = 180}), 0, 0), (Bgra{128, 128, 0, 9}));
  // Column 100 stands at 0.5 + 1 = 1.5 and wraps to 0.5, the same cyan as column 0.
  EXPECT_EQ(Leer(Arco(gris, 101, 2, {.desplazamiento = 180}), 100, 0), (Bgra{128, 128, 0, 9}));
}

TEST(RainbowCALC, OpcionesDeEstiloYCanales) {
  const auto patron = prueba::Patron(7, 3);
  EXPECT_EQ(Arco(patron, 7, 3, {.r = 0, .g = 0, .b = 0}).Datos(), patron.Datos()) << "all switches 0 copy";
  // Grey has saturation 0, so only the boost can give the gradient's hue any effect. With 0 or a
  // negative boost the tint must vanish although mix is at 100.
  const auto gris = prueba::Gris(7, 3, 90, 4);
  EXPECT_EQ(Arco(gris, 7, 3, {.realce = 0}).Datos(), gris.Datos()) << "boost 0 on grey keeps grey";
  EXPECT_EQ(Arco(gris, 7, 3, {.realce = -50}).Datos(), gris.Datos()) << "negative boost leaves saturation";

  // Grey 200 in spite of its name; the red comes from hue 0 of the gradient.
  const auto rojo = prueba::Gris(1, 1, 200, 4);
  struct Caso {
    const char* que;
    ArcoArgs args;
    Bgra salida;
  } casos[] = {
      // Column 0, hue 0, v = 200/255: rainbow (200, 0, 0); luma 200.
      {"difference style: 1.4·|200 − 55|, 1.4·|200 − 255|", {.estilo = 1}, {77, 77, 203, 4}},
      {"difference, red switch 0 restores red", {.estilo = 1, .r = 0}, {77, 77, 200, 4}},
      {"mix, mix amount 50", {.mezcla = 50}, {100, 100, 200, 4}},
      {"mix with snap: channels 0 or full", {.ajuste = 1}, {0, 0, 255, 4}},
      {"grey difference after the mix: |60 − (127 − 67)|", {.grises = 1}, {0, 0, 0, 4}},
      {"grey difference after the difference: |115 − 60|", {.grises = 1, .estilo = 1}, {55, 55, 55, 4}},
  };
  // The options act in a fixed order, which the numbers depend on: the style first, then the grey
  // difference on its result. The difference style leaves (77, 77, 203), whose luma of about 115
  // less 60 gives 55 in all channels.
  for (const auto& c : casos) EXPECT_EQ(Leer(Arco(rojo, 1, 1, c.args), 0, 0), c.salida) << c.que;
}

TEST(Arcoiris, Rechazos) {
  const auto o = prueba::Patron(3, 3);
  // The target holds a different pattern from the source, so even a plain copy made before the
  // rejection would be noticed.
  auto d = prueba::Patron(3, 3, 2);
  const auto antes = d;
  EXPECT_EQ(ColorizeCALC(o, d, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(RainbowCALC(o, d, 3, 4, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1), Llamada::Rechazada);
  EXPECT_EQ(d.Datos(), antes.Datos());
  // The bounds are inclusive, so this array really has 32768 columns. The first call is thus
  // turned down for the column limit and not for a lack of room; 32767, the largest 16-bit value,
  // still passes.
  imagen::Arreglo<uint8_t> ancha{{0, 3}, {0, 32767}, {0, 0}};
  auto ancha2 = ancha;
  EXPECT_EQ(RainbowCALC(ancha, ancha2, 32768, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1), Llamada::Rechazada)
      << "beyond 16-bit columns";
  EXPECT_EQ(RainbowCALC(ancha, ancha2, 32767, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1), Llamada::Hecha);
}

// The defaults describe a plain threshold at 128 by mean, white above and black below. The overlay
// selectors matter only in modes 1 and 2, and each case sets the one it needs.
struct BitonalArgs {
  int16_t umbral = 128, mezcla = 0;
  int32_t metodo = 1, claro = 0xFFFFFF, oscuro = 0;
  uint8_t modo = 0, conserva = 0;
  int16_t sel1 = -1;
  uint8_t invertir = 0;
  int16_t sel2 = 0;
  uint8_t sinAlfa = 0;
};

Bgra Bitonal(Bgra c, const BitonalArgs& a) {
  const auto o = prueba::Uniforme(1, 1, c);
  // The overlays have colours and alphas found nowhere else. A result thus shows which overlay was
  // used, and the alphas 99 and 98 would betray an alpha taken from the wrong picture.
  const auto capa1 = prueba::Uniforme(1, 1, {11, 12, 13, 99}), capa2 = prueba::Uniforme(1, 1, {100, 150, 200, 98});
  auto d = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(BitonalCALC(o, d, capa1, capa2, 1, 1, a.umbral, a.mezcla, a.metodo, a.claro, a.oscuro, a.modo, a.conserva,
                        a.sel1, a.invertir, a.sel2, a.sinAlfa),
            Llamada::Hecha);
  return Leer(d, 0, 0);
}

TEST(BitonalCALC, CasosDePixel) {
  // Both pixels have the mean 116, below 128, and differ only in green, 100 against 200. The
  // method alone therefore decides whether the second one is bright.
  const Bgra rojizo{50, 100, 200, 7}, verdoso{50, 200, 100, 7};
  // A value equal to the threshold is bright: at 0 even black passes, and at 256 even white fails.
  // In the packed colours the high byte goes to blue and the low byte to red, so 0x010203 gives
  // blue 1, green 2, red 3. Invert and clear alpha act only on the value 1; 255 leaves both off.
  struct Caso {
    const char* que;
    Bgra entrada;
    BitonalArgs args;
    Bgra salida;
  } casos[] = {
      {"reddish is dark by mean (116)", rojizo, {.metodo = 1}, {0, 0, 0, 7}},
      {"reddish is dark by green (100)", rojizo, {.metodo = 0}, {0, 0, 0, 7}},
      {"greenish is bright by green", verdoso, {.metodo = 0}, {255, 255, 255, 7}},
      {"greenish is dark by mean", verdoso, {.metodo = 1}, {0, 0, 0, 7}},
      {"grey method 2 uses green", verdoso, {.metodo = 2}, {255, 255, 255, 7}},
      {"threshold 0: all bright", {0, 0, 0, 7}, {.umbral = 0}, {255, 255, 255, 7}},
      {"threshold -5: all bright", {0, 0, 0, 7}, {.umbral = -5}, {255, 255, 255, 7}},
      {"threshold 256: all dark", {255, 255, 255, 7}, {.umbral = 256}, {0, 0, 0, 7}},
      {"mode 0 colours", verdoso, {.metodo = 0, .claro = 0x010203, .oscuro = 0x040506}, {1, 2, 3, 7}},
      {"mode 0 dark colour", rojizo, {.claro = 0x010203, .oscuro = 0x040506}, {4, 5, 6, 7}},
      {"mode 0 keep bright", verdoso, {.metodo = 0, .modo = 0, .conserva = 1}, {50, 200, 100, 7}},
      {"mode 4 bright, clear alpha", verdoso, {.metodo = 0, .modo = 4, .sinAlfa = 1}, {255, 255, 255, 0}},
      {"mode 4 bright, clear alpha 255 keeps it", verdoso, {.metodo = 0, .modo = 4, .sinAlfa = 255}, {255, 255, 255, 7}},
      {"mode 4 dark keeps alpha", rojizo, {.modo = 4, .sinAlfa = 1}, {0, 0, 0, 7}},
      {"mode 4 keep bright: unchanged, alpha too", verdoso, {.metodo = 0, .modo = 4, .conserva = 1, .sinAlfa = 1}, {50, 200, 100, 7}},
      {"mode 4 ignores the colours", rojizo, {.oscuro = 0x040506, .modo = 4}, {0, 0, 0, 7}},
      {"mode 1, selector -1: bright white", verdoso, {.metodo = 0, .modo = 1, .sel1 = -1}, {255, 255, 255, 7}},
      {"mode 1, selector -1: dark the overlay", rojizo, {.modo = 1, .sel1 = -1}, {11, 12, 13, 7}},
      {"mode 1, selector 0: bright the overlay", verdoso, {.metodo = 0, .modo = 1, .sel1 = 0}, {11, 12, 13, 7}},
      {"mode 1, selector 0: dark black", rojizo, {.modo = 1, .sel1 = 0}, {0, 0, 0, 7}},
      {"mode 1, selector 5: overlay everywhere", rojizo, {.modo = 1, .sel1 = 5}, {11, 12, 13, 7}},
      {"mode 2, selector -1: bright the overlay", verdoso, {.metodo = 0, .modo = 2, .sel2 = -1}, {100, 150, 200, 7}},
      {"mode 2, selector 1: bright white", verdoso, {.metodo = 0, .modo = 2, .sel2 = 1}, {255, 255, 255, 7}},
      {"mode 2, blend 0: dark black", rojizo, {.mezcla = 0, .modo = 2}, {0, 0, 0, 7}},
      {"mode 2, blend 100: dark the overlay", rojizo, {.mezcla = 100, .modo = 2}, {100, 150, 200, 7}},
      {"mode 2, blend 25: halves to even", rojizo, {.mezcla = 25, .modo = 2}, {25, 38, 50, 7}},
      {"mode 2, blend 300 clamps", rojizo, {.mezcla = 300, .modo = 2}, {255, 255, 255, 7}},
      {"mode 3 unchanged", rojizo, {.modo = 3}, {50, 100, 200, 7}},
      {"mode 3 with invert", rojizo, {.modo = 3, .invertir = 1}, {205, 155, 55, 7}},
      {"invert 255 does not invert", rojizo, {.modo = 3, .invertir = 255}, {50, 100, 200, 7}},
      {"mode 0 dark inverted", rojizo, {.invertir = 1}, {255, 255, 255, 7}},
  };
  // The inversion comes last, after the mode has chosen the pixel, so mode 3 with invert gives the
  // plain negative and the dark black of mode 0 turns white. In mode 2 a dark pixel is the overlay
  // scaled by the blend: 150 · 0.25 = 37.5 gives 38, and 300 goes past 255 and clamps.
  for (const auto& c : casos) EXPECT_EQ(Bitonal(c.entrada, c.args), c.salida) << c.que;
}

// Mode 0 uses neither overlay, yet both are checked for size before a pixel is written. A caller
// that has no overlay must still pass a picture large enough.
TEST(BitonalCALC, LasCapasSiempreSeEnlazan) {
  const auto o = prueba::Patron(2, 2);
  auto d = prueba::Patron(2, 2, 3);
  const auto antes = d;
  const auto chica = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(BitonalCALC(o, d, chica, o, 2, 2, 128, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(BitonalCALC(o, d, o, chica, 2, 2, 128, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(d.Datos(), antes.Datos());
  EXPECT_EQ(BitonalCALC(o, d, o, o, 2, 2, 128, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0), Llamada::Hecha)
      << "the source as an unused overlay";
}

// Gives one threshold to all three channels, so a case can put the whole pixel on one side of it.
Bgra Solarizar(Bgra c, int16_t t, int32_t modo, uint8_t invertir = 0) {
  const auto o = prueba::Uniforme(1, 1, c);
  auto d = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(SolariseCALC(o, d, 1, 1, t, t, t, modo, invertir), Llamada::Hecha);
  return Leer(d, 0, 0);
}

TEST(SolariseCALC, CasosDePixel) {
  const Bgra p{10, 128, 250, 6};
  // Threshold 0 puts every channel above and 256 every channel below, which reaches each branch of
  // a mode separately. Mode 2 ignores the side and folds with |255 − 2 · c|, so 127 and 128 both
  // give 1.
  struct Caso {
    const char* que;
    Bgra entrada;
    int16_t umbral;
    int32_t modo;
    uint8_t invertir;
    Bgra salida;
  } casos[] = {
      {"mode 1, thresholds 256 invert", p, 256, 1, 0, {245, 127, 5, 6}},
      {"mode 1, thresholds 0 change nothing", p, 0, 1, 0, {10, 128, 250, 6}},
      {"mode 2 folds: 0 and 255 to 255", {0, 255, 0, 6}, 0, 2, 0, {255, 255, 255, 6}},
      {"mode 2 folds: 127 and 128 to 1", {127, 128, 127, 6}, 0, 2, 0, {1, 1, 1, 6}},
      {"mode 3 above", {100, 50, 200, 6}, 0, 3, 0, {105, 100, 145, 6}},
      {"mode 4 above", {100, 50, 200, 6}, 0, 4, 0, {55, 5, 50, 6}},
      {"mode 5 below", {100, 50, 200, 6}, 256, 5, 0, {55, 200, 200, 6}},
      {"mode 6 above", {100, 50, 200, 6}, 0, 6, 0, {45, 160, 105, 6}},
      {"mode 7 below", {100, 50, 200, 6}, 256, 7, 0, {55, 200, 55, 6}},
      {"mode 8 above, worked case", {0, 0, 100, 6}, 0, 8, 0, {55, 145, 55, 6}},
      {"mode 8 below", {100, 50, 200, 6}, 256, 8, 0, {205, 55, 50, 6}},
      {"mode 0 copies", p, 100, 0, 0, {10, 128, 250, 6}},
      {"mode 0 with invert inverts", p, 100, 0, 1, {245, 127, 5, 6}},
      {"mode 9 with invert inverts", p, 100, 9, 1, {245, 127, 5, 6}},
      {"invert 255 does not invert", p, 100, 9, 255, {10, 128, 250, 6}},
  };
  // Modes outside 1 to 8 copy the pixel, and the inversion still applies to that copy: 10, 128,
  // 250 become 245, 127, 5.
  for (const auto& c : casos) EXPECT_EQ(Solarizar(c.entrada, c.umbral, c.modo, c.invertir), c.salida) << c.que;
  // Each channel against its own threshold.
  const auto o = prueba::Uniforme(1, 1, {100, 100, 100, 0});
  auto d = imagen::ImagenPixeles(1, 1);
  // The first threshold belongs to blue: 100 is below 101 and turns into 155. Green equals its
  // threshold and stays, so the inversion needs a value strictly below.
  ASSERT_EQ(SolariseCALC(o, d, 1, 1, 101, 100, 0, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{155, 100, 100, 0}));
}

}  // namespace
}  // namespace cimbra::dalvo
