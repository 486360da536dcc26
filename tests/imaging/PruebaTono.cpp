// Greyscale, inversion, gamma, channel isolation, saturation-brightness-contrast,
// colour balance, hue and saturation, temperature and photo filter.
#include <gtest/gtest.h>

#include <functional>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

using Efecto = std::function<Llamada(const Imagen&, const Imagen&, int32_t, int32_t)>;

// One pixel given and read as red, green, blue (alpha 77, checked unchanged).
struct Rgb {
  // Plain ints, so expected values are written as numbers and a byte is never printed as a
  // character.
  int r, g, b;
  // EXPECT_EQ on two Rgb values needs this operator.
  bool operator==(const Rgb&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rgb.
// Without it a failed case would show the raw bytes of the struct.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(r " << c.r << ", g " << c.g << ", b " << c.b << ")"; }

// Converts between the red, green, blue order of the tables and the blue, green, red order of the
// pictures. The destination is a separate picture, so alpha 77 can only get there if the effect
// copies it.
Rgb Aplicar(const Efecto& e, Rgb c) {
  const auto origen = prueba::Uniforme(1, 1, {uint8_t(c.b), uint8_t(c.g), uint8_t(c.r), 77});
  auto destino = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(e(origen, destino, 1, 1), Llamada::Hecha);
  const Bgra p = Leer(destino, 0, 0);
  EXPECT_EQ(p.a, 77);
  return {p.r, p.g, p.b};
}

// One row of a table: the text shown on failure, an effect with its settings already bound, and
// the colour before and after.
struct CasoTono {
  const char* que;
  Efecto efecto;
  Rgb entrada, salida;
};

// Binds the settings and leaves the pictures and size open, so effects with different parameters
// fit one table type. The defaults mean no tint and no noise. The capture is by copy because the
// lambda outlives this call; references to the parameters would dangle.
Efecto Gris(int32_t modo, double k = 0, int32_t tinte = 0, uint8_t sw = 0, uint8_t sat = 0, uint8_t metodo = 0,
            int16_t ruido = 0) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) {
    return GrayscaleCAL(o, d, w, h, modo, k, tinte, sw, sat, metodo, ruido);
  };
}
Efecto Invertir(uint8_t modo) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) { return InvertImageCAL(o, d, w, h, modo); };
}
Efecto Gamma(int16_t r, int16_t g, int16_t b) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) { return GammaCorretionCAL(o, d, w, h, r, g, b); };
}
// a is the amount added to the channel, sat the switch for re-saturation, which acts at the value
// 1.
Efecto Canal(int16_t a, uint8_t sat, uint8_t modo) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) { return RechannelCAL(o, d, w, h, a, sat, modo); };
}
// Gives the three channels equal saturation, brightness and contrast; the per-channel order is
// tested with direct calls further down.
Efecto Sbc(int16_t s, int16_t b, int16_t c) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) {
    return SaturationSBCAL(o, d, w, h, s, s, s, b, b, b, c, c, c);
  };
}
Efecto Balance(int16_t a, int16_t b, int16_t c) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) {
    return ColorBalanceCAL(o, d, w, h, a, b, c);
  };
}
// Hue, saturation and luminance use a scale of 240: hue 80 is a third of the circle, saturation
// 240 is 1 and luminance 240 leaves the lightness as it is.
Efecto Matiz(int16_t hue, int16_t sat, int16_t lum, uint8_t fuente) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) {
    return HueSaturationCAL(o, d, w, h, hue, sat, lum, fuente);
  };
}
Efecto Temperatura(int16_t t, int16_t tinte) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) { return TempetarureCAL(o, d, w, h, t, tinte); };
}
// The colour is packed with red in the low byte: 0x123456 means red 0x56, green 0x34, blue 0x12.
Efecto Filtro(int32_t densidad, int32_t color, uint8_t conserva) {
  return [=](const Imagen& o, const Imagen& d, int32_t w, int32_t h) {
    return PhotoFilterCAL(o, d, w, h, densidad, color, conserva);
  };
}

// EXPECT lets the remaining rows run after a failure, and the row's text says which one failed.
void Revisar(const std::vector<CasoTono>& casos) {
  for (const auto& c : casos) EXPECT_EQ(Aplicar(c.efecto, c.entrada), c.salida) << c.que;
}

// Mode 1 weighs red 0.2989, green 0.587 and blue 0.114. They add up to 0.9999, so white comes to
// 254.97 and needs rounding to stay 255. Modes 4 to 6 give their main channel 0.8: 200 becomes
// 160. The linear tint is grey + k × (tint − grey): for k = 2 and grey 100, red is 100 + 2 × 155 =
// 410, limited to 255, and green is −100, limited to 0.
TEST(GrayscaleCAL, CasosDePixel) {
  Revisar({
      {"mode 1 red: 76.2195", Gris(1), {255, 0, 0}, {76, 76, 76}},
      {"mode 1 green: 149.685", Gris(1), {0, 255, 0}, {150, 150, 150}},
      {"mode 1 blue", Gris(1), {0, 0, 255}, {29, 29, 29}},
      {"mode 1 white stays 255 (254.97)", Gris(1), {255, 255, 255}, {255, 255, 255}},
      {"mode 1 (100, 150, 200)", Gris(1), {100, 150, 200}, {141, 141, 141}},
      {"mode 2", Gris(2), {255, 0, 0}, {85, 85, 85}},
      {"mode 3 halves to even: 2.5", Gris(3), {0, 5, 0}, {2, 2, 2}},
      {"mode 3 halves to even: 3.5", Gris(3), {0, 7, 0}, {4, 4, 4}},
      {"mode 4 weighs red", Gris(4), {200, 0, 0}, {160, 160, 160}},
      {"mode 5 weighs green", Gris(5), {0, 200, 0}, {160, 160, 160}},
      {"mode 6 weighs blue", Gris(6), {0, 0, 200}, {160, 160, 160}},
      {"mode 7", Gris(7), {0, 100, 100}, {90, 90, 90}},
      {"mode 8", Gris(8), {100, 100, 0}, {90, 90, 90}},
      {"mode 0 at the first pixel: black", Gris(0), {200, 200, 200}, {0, 0, 0}},
      {"mode 255: black", Gris(255), {200, 200, 200}, {0, 0, 0}},
      {"mode -1: black", Gris(-1), {200, 200, 200}, {0, 0, 0}},
      {"tint switch 255 does not tint", Gris(1, 1, 0x0000FF, 255, 0, 1), {100, 100, 100}, {100, 100, 100}},
      {"tint switch 2 does not tint", Gris(1, 1, 0x0000FF, 2, 0, 1), {100, 100, 100}, {100, 100, 100}},
      {"linear tint k = 1 gives the tint", Gris(1, 1, 0x102030, 1, 0, 1), {100, 100, 100}, {0x30, 0x20, 0x10}},
      {"linear tint k = 0.5 halves to even", Gris(1, 0.5, 0x000005, 1, 0, 1), {0, 0, 0}, {2, 0, 0}},
      {"linear tint k = 2 clamps", Gris(1, 2, 0x0000FF, 1, 0, 1), {100, 100, 100}, {255, 0, 0}},
      {"colour tint of black stays black", Gris(1, 0, 0x0000FF, 1, 0, 0), {0, 0, 0}, {0, 0, 0}},
      {"colour tint of white stays white", Gris(1, 0, 0x0000FF, 1, 0, 0), {255, 255, 255}, {255, 255, 255}},
      {"colour tint: grey 128 (127.5 to even), red hue, saturation 1", Gris(3, 0, 0x0000FF, 1, 0, 0), {128, 127, 128}, {255, 1, 1}},
      {"colour tint, switch 1: saturation 0.5", Gris(3, 0, 0x0000FF, 1, 1, 0), {128, 127, 128}, {191, 64, 64}},
  });
}

TEST(GrayscaleCAL, RuidoFijadoAlEstadoDelGenerador) {
  // State 0xFFFFFFFF: draws 0.9686…, 0.2017…, 0.5195…; noise 10 on grey 100.
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  // The source is grey and untinted, so checking channel 0 is enough.
  const auto origen = prueba::Gris(3, 1, 100);
  auto destino = imagen::ImagenPixeles(3, 1);
  ASSERT_EQ(GrayscaleCAL(origen, destino, 3, 1, 1, 0, 0, 0, 0, 0, 10), Llamada::Hecha);
  EXPECT_EQ(destino(0, 0, 0), 110);  // 109.69
  EXPECT_EQ(destino(0, 1, 0), 102);  // 102.02
  EXPECT_EQ(destino(0, 2, 0), 105);  // 105.195
  // Mode outside 1..8: the grey climbs from pixel to pixel until it stays at 255.
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  const auto negro = prueba::Gris(40, 1, 0);
  auto sube = imagen::ImagenPixeles(40, 1);
  // Noise 30000 reaches the limit on the first pixel. The last pixel, 39 steps later, must still
  // be 255, so the carried grey may not wrap around.
  ASSERT_EQ(GrayscaleCAL(negro, sube, 40, 1, 0, 0, 0, 0, 0, 0, 30000), Llamada::Hecha);
  EXPECT_EQ(sube(0, 0, 0), 255);
  EXPECT_EQ(sube(0, 39, 0), 255);
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(GrayscaleCAL(negro, sube, 40, 1, 0, 0, 0, 0, 0, 0, 10), Llamada::Hecha);
  // 10 × 0.9686 = 9.69, rounded to 10: with a mode outside 1..8 the grey starts from 0, not from
  // the source.
  EXPECT_EQ(sube(0, 0, 0), 10);
  EXPECT_EQ(sube(0, 1, 0), 12) << "10 + 2.017";
  // The noise added per pixel is not negative, so the carried grey can only stay or rise.
  for (int32_t x = 1; x < 40; ++x) EXPECT_GE(sube(0, x, 0), sube(0, x - 1, 0));
  // A state unlike the one pinned above; even a single draw would be expected to move it.
  GeneradorDalvo().FijarEstado(0x12345678u);
  ASSERT_EQ(GrayscaleCAL(negro, sube, 40, 1, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(GeneradorDalvo().Estado(), 0x12345678u) << "no noise, no draw";
}

// Pure red has lightness 0.5, and 1 − 0.5 is again 0.5, so mode 2 returns it unchanged, while
// black goes from lightness 0 to 1. Modes outside 1..4 copy the pixel.
TEST(InvertImageCAL, CasosDePixel) {
  Revisar({
      {"mode 1", Invertir(1), {0, 100, 255}, {255, 155, 0}},
      {"mode 2: lightness inverted", Invertir(2), {255, 0, 0}, {255, 0, 0}},
      {"mode 2 on black", Invertir(2), {0, 0, 0}, {255, 255, 255}},
      {"mode 3: red and blue change places", Invertir(3), {255, 0, 0}, {0, 0, 255}},
      {"mode 3: green stays", Invertir(3), {0, 255, 0}, {0, 255, 0}},
      {"mode 4", Invertir(4), {0, 128, 255}, {255, 1, 1}},
      {"mode 4 clamps", Invertir(4), {255, 255, 255}, {255, 255, 255}},
      {"mode 0 copies", Invertir(0), {1, 2, 3}, {1, 2, 3}},
      {"mode 5 copies", Invertir(5), {1, 2, 3}, {1, 2, 3}},
      {"mode 255 copies", Invertir(255), {1, 2, 3}, {1, 2, 3}},
  });
  // 255 − (255 − c) = c, so two passes restore the picture exactly. Source and destination are the
  // same object, which also checks that no pixel is read after being overwritten.
  auto im = prueba::Patron(5, 3);
  const auto antes = im;
  ASSERT_EQ(InvertImageCAL(im, im, 5, 3, 1), Llamada::Hecha);
  ASSERT_EQ(InvertImageCAL(im, im, 5, 3, 1), Llamada::Hecha);
  EXPECT_EQ(im.Datos(), antes.Datos()) << "mode 1 twice, in place";
}

// The exponent is 100 / gamma. For gamma 200 it is 0.5: 255 × √(64 / 255) = 127.7, so 128. For
// gamma 50 it is 2: 64² / 255 = 16.06, so 16. For gamma 1 it is 100: 255 × (254 / 255)¹⁰⁰ is about
// 172. Zero and negative settings give constant curves instead of a power, even at the ends 0 and
// 255.
TEST(GammaCorretionCAL, Curvas) {
  Revisar({
      {"all 100: unchanged", Gamma(100, 100, 100), {64, 128, 255}, {64, 128, 255}},
      {"gamma 200: 64 → 128, 128 → 181", Gamma(200, 200, 200), {64, 128, 0}, {128, 181, 0}},
      {"gamma 50: 128 → 64, 64 → 16", Gamma(50, 50, 50), {128, 64, 255}, {64, 16, 255}},
      {"each curve its own channel", Gamma(200, 100, 50), {64, 64, 64}, {128, 64, 16}},
      {"gamma 0: 0 everywhere, 255 included", Gamma(0, 0, 0), {255, 128, 0}, {0, 0, 0}},
      {"negative gamma: 255 everywhere, 0 included", Gamma(-100, -1, -32768), {0, 128, 255}, {255, 255, 255}},
      {"gamma 1: ends kept, 254 to 172", Gamma(1, 1, 1), {0, 255, 254}, {0, 255, 172}},
  });
}

// The sum of channel and amount is kept in 16 signed bits before it is limited to 0..255. 200 +
// 32000 = 32200 fits and gives 255, while 200 + 32767 = 32967 becomes 32967 − 65536 = −32569 and
// gives 0. Widening the sum would change the last two rows.
TEST(RechannelCAL, CasosDePixel) {
  Revisar({
      {"mode 0", Canal(0, 0, 0), {200, 50, 50}, {200, 0, 0}},
      {"mode 0 re-saturated", Canal(0, 1, 0), {200, 50, 50}, {150, 50, 50}},
      {"mode 0, switch 255 does not re-saturate", Canal(0, 255, 0), {200, 50, 50}, {200, 0, 0}},
      {"mode 1 + 10", Canal(10, 0, 1), {200, 50, 50}, {0, 60, 0}},
      {"mode 2 - 100 clamps", Canal(-100, 0, 2), {200, 50, 50}, {0, 0, 0}},
      {"mode 3", Canal(5, 0, 3), {200, 50, 50}, {205, 255, 255}},
      {"mode 4", Canal(5, 0, 4), {200, 50, 50}, {255, 55, 255}},
      {"mode 5", Canal(5, 0, 5), {200, 50, 50}, {255, 255, 55}},
      {"mode 6 luma + 10 on white clamps", Canal(10, 0, 6), {255, 255, 255}, {255, 255, 255}},
      {"mode 6 luma", Canal(0, 0, 6), {100, 150, 200}, {141, 141, 141}},
      {"mode 7 unchanged", Canal(50, 0, 7), {200, 50, 50}, {200, 50, 50}},
      {"mode 7 re-saturated: hue 0, saturation 0.5, lightness 0.49", Canal(50, 1, 7), {200, 50, 50}, {187, 62, 62}},
      {"amount within 16 bits clamps", Canal(32000, 0, 0), {200, 50, 50}, {255, 0, 0}},
      {"200 + 32767 wraps to -32569: 0", Canal(32767, 0, 0), {200, 50, 50}, {0, 0, 0}},
      {"luma 141 + 32767 wraps to -32628: 0", Canal(32767, 0, 6), {100, 150, 200}, {0, 0, 0}},
  });
}

// Contrast is i + (i − 74) × c / 100, with the quotient cut toward zero. For c = 50 and i = 73
// that is −0.5, cut to 0, so 73 stays; rounding down would give 72. For c = 32767 and i = 75 it is
// 75 + 327 = 402, limited to 255. For i = 255 it is 255 + 59308 = 59563, which wraps in 16 bits to
// −5973 and gives 0.
TEST(SaturationSBCAL, CasosDePixel) {
  Revisar({
      {"all 0: unchanged", Sbc(0, 0, 0), {10, 200, 74}, {10, 200, 74}},
      {"saturation -100: the grey P", Sbc(-100, 0, 0), {255, 0, 0}, {139, 139, 139}},
      {"contrast 100: 2i - 74", Sbc(0, 0, 100), {74, 0, 165}, {74, 0, 255}},
      {"contrast 100 mid values", Sbc(0, 0, 100), {100, 38, 164}, {126, 2, 254}},
      {"contrast -100: 74", Sbc(0, 0, -100), {0, 255, 100}, {74, 74, 74}},
      {"contrast 50: truncation toward zero", Sbc(0, 0, 50), {73, 75, 74}, {73, 75, 74}},
      {"brightness 20", Sbc(0, 20, 0), {235, 0, 234}, {255, 20, 254}},
      {"brightness -300", Sbc(0, -300, 0), {235, 0, 255}, {0, 0, 0}},
      {"brightness 32767: 0 stays in 16 bits, 1 and above wrap negative", Sbc(0, 32767, 0), {0, 1, 255}, {255, 0, 0}},
      {"contrast 32767: 75 gives 402, 255 wraps to -5973", Sbc(0, 0, 32767), {75, 255, 73}, {255, 0, 0}},
  });
  const auto origen = prueba::Uniforme(1, 1, {0, 0, 255, 1});
  auto destino = imagen::ImagenPixeles(1, 1);
  // The nine amounts come in groups of three, saturation, brightness and contrast, each starting
  // with red. Here only red is desaturated: it falls to the grey 139 while green and blue keep
  // their 0.
  ASSERT_EQ(SaturationSBCAL(origen, destino, 1, 1, -100, 0, 0, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(destino, 0, 0), (Bgra{0, 0, 139, 1})) << "each channel its own saturation";
  // Green gets brightness 10 and blue contrast 100. Blue becomes 2 × 0 − 74, limited to 0; had the
  // contrast reached green, its 10 would have dropped to 0 too.
  ASSERT_EQ(SaturationSBCAL(origen, destino, 1, 1, 0, 0, 0, 0, 10, 0, 0, 0, 100), Llamada::Hecha);
  EXPECT_EQ(Leer(destino, 0, 0), (Bgra{0, 10, 255, 1})) << "brightness and contrast by channel";
}

// The shift depends on the channel's own level. It is largest at 127, where amount 10 adds about 7
// to the named channel and takes 7 from the other two, and it vanishes at 0 and 254. At 255 it is
// slightly reversed: amount 100 lowers red by 1.05 to 253.95, while amount 10 lowers it by about
// 0.1, which rounds away.
TEST(ColorBalanceCAL, CasosDePixel) {
  Revisar({
      {"all 0: unchanged", Balance(0, 0, 0), {127, 0, 255}, {127, 0, 255}},
      {"cyan-red 10 at 127", Balance(10, 0, 0), {127, 127, 127}, {134, 120, 120}},
      {"cyan-red 10 at 0 and 254", Balance(10, 0, 0), {0, 254, 0}, {0, 254, 0}},
      {"cyan-red 10 at 255", Balance(10, 0, 0), {255, 255, 255}, {255, 255, 255}},
      {"cyan-red 100 at 255: 253.95", Balance(100, 0, 0), {255, 255, 255}, {254, 255, 255}},
      {"magenta-green 10", Balance(0, 10, 0), {127, 127, 127}, {120, 134, 120}},
      {"yellow-blue 10", Balance(0, 0, 10), {127, 127, 127}, {120, 120, 134}},
      {"large amounts clamp", Balance(10000, 0, 0), {127, 127, 127}, {255, 0, 0}},
  });
  const auto origen = prueba::Gris(1, 1, 127);
  auto destino = imagen::ImagenPixeles(1, 1);
  const int16_t amarillo = 10;
  ASSERT_EQ(ColorBalanceCAL(origen, destino, 1, 1, 0, 0, amarillo), Llamada::Hecha);
  EXPECT_EQ(amarillo, 10);
}

// Lightness is the channel sum over 765, so (100, 50, 50) has 200 / 765 = 0.261. Saturation 480
// counts as 2, which puts red at 200 and green and blue at about −67. The result is not limited:
// the low byte of −67 is 256 − 67 = 189. With a saturation source other than 0 the pixel's own
// saturation takes part, so a grey stays grey.
TEST(HueSaturationCAL, CasosDePixel) {
  Revisar({
      {"black stays black", Matiz(0, 240, 240, 0), {0, 0, 0}, {0, 0, 0}},
      {"white stays white", Matiz(0, 240, 240, 0), {255, 255, 255}, {255, 255, 255}},
      {"grey 128: lightness 384 / 765", Matiz(0, 240, 240, 0), {128, 128, 128}, {255, 1, 1}},
      {"luminance 120: white becomes full red", Matiz(0, 240, 120, 0), {255, 255, 255}, {255, 0, 0}},
      {"hue 240 equals hue 0", Matiz(240, 240, 120, 0), {255, 255, 255}, {255, 0, 0}},
      {"hue 80 is green", Matiz(80, 240, 120, 0), {255, 255, 255}, {0, 255, 0}},
      {"saturation 480 goes below 0: low byte 189", Matiz(0, 480, 240, 0), {100, 50, 50}, {200, 189, 189}},
      {"saturation source 1: the pixel's own (grey has 0)", Matiz(0, 240, 240, 1), {128, 128, 128}, {128, 128, 128}},
      {"saturation source 255 the same", Matiz(0, 240, 240, 255), {128, 128, 128}, {128, 128, 128}},
  });
}

// Half the temperature is added to red and taken from blue, cut toward zero, so 1 and −1 act like
// 0. Half the tint goes to green. The original lightness is then restored: tint 100 turns (100,
// 100, 100) into (100, 150, 100), and returning to lightness 100 gives (80, 120, 80). That last
// step also costs pure red one level, even with both settings at 0.
TEST(TempetarureCAL, CasosDePixel) {
  Revisar({
      {"0, 0: pure red loses half a level", Temperatura(0, 0), {255, 0, 0}, {254, 0, 0}},
      {"0, 0: grey unchanged", Temperatura(0, 0), {100, 100, 100}, {100, 100, 100}},
      {"temperature 1 behaves like 0", Temperatura(1, 0), {255, 0, 0}, {254, 0, 0}},
      {"temperature -1 behaves like 0", Temperatura(-1, -1), {255, 0, 0}, {254, 0, 0}},
      {"warm grey: red up, blue down, lightness kept", Temperatura(100, 0), {100, 100, 100}, {150, 100, 50}},
      {"cool grey", Temperatura(-100, 0), {100, 100, 100}, {50, 100, 150}},
      {"tint adds green, lightness kept", Temperatura(0, 100), {100, 100, 100}, {80, 120, 80}},
      {"temperature 510: raise 255, lower 0", Temperatura(510, 0), {100, 100, 100}, {200, 78, 0}},
  });
}

// The blend is c + (filter − c) × density / 100 and is not limited: density 200 towards red 250
// gives 100 + 2 × 150 = 400, whose low byte is 144. The lightness is restored only when the switch
// is 1, with the same loss on pure red as in the temperature test.
TEST(PhotoFilterCAL, CasosDePixel) {
  Revisar({
      {"density 0: unchanged", Filtro(0, 0x00FF00, 0), {10, 20, 30}, {10, 20, 30}},
      {"density 100: the filter colour", Filtro(100, 0x123456, 0), {10, 20, 30}, {0x56, 0x34, 0x12}},
      {"density 50: halves to even", Filtro(50, 0x000000, 0), {5, 7, 0}, {2, 4, 0}},
      {"density 0, preserve 1: pure red to 254", Filtro(0, 0, 1), {255, 0, 0}, {254, 0, 0}},
      {"preserve 255 does not restore", Filtro(0, 0, 255), {255, 0, 0}, {255, 0, 0}},
      {"density 200 extrapolates, low byte", Filtro(200, 250, 0), {100, 0, 0}, {144, 0, 0}},
  });
}

// Runs one typical setting of each effect through the rules they share: same result in place as
// apart, alpha copied, sizes that do not match refused, and empty sizes accepted.
TEST(Tono, RechazosYEnSitio) {
  std::vector<std::pair<const char*, Efecto>> efectos = {
      {"grey", Gris(1)},          {"invert", Invertir(1)},       {"gamma", Gamma(50, 60, 70)},
      {"rechannel", Canal(3, 1, 6)}, {"sbc", Sbc(20, 10, 30)},  {"balance", Balance(20, -10, 5)},
      {"hue", Matiz(30, 100, 200, 0)}, {"temperature", Temperatura(40, -20)}, {"filter", Filtro(40, 0x336699, 1)},
  };
  for (const auto& [nombre, e] : efectos) {
    const auto origen = prueba::Patron(4, 3);
    // mismo is a copy of the source and serves as both source and destination, while aparte
    // receives the result separately.
    auto aparte = imagen::ImagenPixeles(4, 3), mismo = origen;
    ASSERT_EQ(e(origen, aparte, 4, 3), Llamada::Hecha) << nombre;
    ASSERT_EQ(e(mismo, mismo, 4, 3), Llamada::Hecha) << nombre;
    EXPECT_EQ(mismo.Datos(), aparte.Datos()) << nombre << ": in place as apart";
    // Index 3 of the first dimension is alpha.
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(aparte(3, x, y), origen(3, x, y)) << nombre << ": alpha";
    // Taken after the successful run, so the calls below are compared with real output and not
    // with a blank picture.
    const auto antes = aparte;
    EXPECT_EQ(e(origen, aparte, 5, 3), Llamada::Rechazada) << nombre;
    EXPECT_EQ(e(origen, aparte, 4, 4), Llamada::Rechazada) << nombre;
    EXPECT_EQ(aparte.Datos(), antes.Datos()) << nombre;
    // Zero and negative sizes count as an empty picture and succeed without matching the real
    // size, unlike the oversized calls above.
    EXPECT_EQ(e(origen, aparte, 0, 3), Llamada::Hecha) << nombre;
    EXPECT_EQ(e(origen, aparte, -4, -3), Llamada::Hecha) << nombre;
    EXPECT_EQ(aparte.Datos(), antes.Datos()) << nombre << ": an empty picture writes nothing";
  }
}

}  // namespace
}  // namespace cimbra::dalvo
