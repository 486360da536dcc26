// Sketches split at a lightness threshold.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

constexpr int32_t kClaroB = 0x00C08040;   // red 0x40, green 0x80, blue 0xC0
constexpr int32_t kOscuroB = 0x00010203;  // red 3, green 2, blue 1
// The same two colours in Bgra field order, which starts with blue where the packed form has red
// in its low byte. Alpha 0 is only a filler: ConAlfa replaces it with the source's alpha before
// comparing.
constexpr Bgra kClaroPixel{0xC0, 0x80, 0x40, 0}, kOscuroPixel{1, 2, 3, 0};

struct BosquejoArgs {
  int16_t modo = 1, umbral = 50;
  uint8_t tinte = 0;
};

// Runs one call on 1 × 1 images, so the result depends on a single source pixel, a single blend
// pixel and the settings; h selects BosquejoImagenH. EXPECT_EQ is used because ASSERT_EQ needs a
// function returning void.
Bgra Bosquejar(Bgra entrada, const BosquejoArgs& a, Bgra mezcla = {100, 100, 100, 0}, bool h = false) {
  const auto origen = prueba::Uniforme(1, 1, entrada);
  const auto imagenMezcla = prueba::Uniforme(1, 1, mezcla);
  auto destino = imagen::ImagenPixeles(1, 1);
  const Llamada r = h ? BosquejoImagenH(origen, destino, imagenMezcla, 1, 1, a.modo, a.umbral, kClaroB, kOscuroB,
                                        a.tinte)
                      : BosquejoImagen(origen, destino, imagenMezcla, 1, 1, a.modo, a.umbral, kClaroB, kOscuroB,
                                       a.tinte);
  EXPECT_EQ(r, Llamada::Hecha);
  return Leer(destino, 0, 0);
}

Bgra ConAlfa(Bgra c, uint8_t a) { return c.a = a, c; }

Bgra DeHsl(double h, double s, double l, uint8_t a) {
  int16_t r, g, b;
  imagen::HSLToRGB(h, s, l, r, g, b);
  return {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r), a};
}

// A pixel is dark when its lightness, (max + min) / 2 / 255, is below threshold / 100. So {254,
// 255, 255} has 509 / 510 = 0.998 and is dark at 100, while 0 < 0 is false and leaves black light
// at 0. The threshold 101 is above every lightness and makes even white dark.
TEST(BosquejoImagen, UmbralYDosColores) {
  struct Caso {
    const char* que;
    Bgra entrada;
    int16_t umbral;
    bool oscura;
  } casos[] = {
      {"threshold 0: black is light", {0, 0, 0, 9}, 0, false},
      {"threshold 100: near-white is dark", {254, 255, 255, 9}, 100, true},
      {"threshold 100: white is light", {255, 255, 255, 9}, 100, false},
      {"threshold 101: white is dark", {255, 255, 255, 9}, 101, true},
      {"grey 128 against 50 %: 0.502 is light", {128, 128, 128, 9}, 50, false},
      {"grey 127 against 50 %: dark", {127, 127, 127, 9}, 50, true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Bosquejar(c.entrada, {.umbral = c.umbral}), ConAlfa(c.oscura ? kOscuroPixel : kClaroPixel, 9)) << c.que;
}

// A tint other than 0 keeps the hue and saturation of the light or dark colour and averages its
// lightness with a grey taken from the green channel alone. Light pixels use 255 from green 128 up
// and the green itself below that; dark ones use green / 5 rounded, so 100 gives 20.
TEST(BosquejoImagen, GrisesTenidos) {
  double hC, sC, lC, hO, sO, lO;
  imagen::RGBToHSL(0x40, 0x80, 0xC0, hC, sC, lC);
  imagen::RGBToHSL(3, 2, 1, hO, sO, lO);
  struct Caso {
    const char* que;
    Bgra entrada;
    uint8_t tinte;
    Bgra salida;
  } casos[] = {
      {"light, green 128 or more: lightness (L1 + 1) / 2", {0, 128, 255, 4}, 1, DeHsl(hC, sC, (lC + 1) / 2, 4)},
      {"light, green 200 the same", {200, 200, 200, 4}, 255, DeHsl(hC, sC, (lC + 1) / 2, 4)},
      {"light, green 127 kept", {255, 127, 255, 4}, 2, DeHsl(hC, sC, (lC + 127 / 255.0) / 2, 4)},
      {"dark, green 100 gives g = 20", {0, 100, 0, 4}, 1, DeHsl(hO, sO, (lO + 20 / 255.0) / 2, 4)},
      {"dark, green 2 gives g = 0 (0.4 rounds down)", {0, 2, 0, 4}, 1, DeHsl(hO, sO, lO / 2, 4)},
  };
  for (const auto& c : casos) EXPECT_EQ(Bosquejar(c.entrada, {.tinte = c.tinte}), c.salida) << c.que;
}

// Here v is the source's 200 and t the blend image's default 100: 0.6 · 100 + 0.4 · 200 = 140, and
// 140 / 1.5 = 93.3 gives 93 on the dark side. Lightness 200 / 255 = 0.784 is light at threshold 50
// and dark at 90.
TEST(BosquejoImagen, MezclaConLaImagen) {
  struct Caso {
    const char* que;
    int16_t modo, umbral;
    Bgra salida;
  } casos[] = {
      {"mode 0, light pixel: 0.6 t + 0.4 v", 0, 50, {140, 140, 140, 6}},
      {"mode 0, dark pixel: divided by 1.5", 0, 90, {93, 93, 93, 6}},
      {"mode -1 blends as well", -1, 50, {140, 140, 140, 6}},
      {"mode 2 blends as well", 2, 90, {93, 93, 93, 6}},
      {"mode 255 blends as well", 255, 50, {140, 140, 140, 6}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Bosquejar({200, 200, 200, 6}, {.modo = c.modo, .umbral = c.umbral}), c.salida) << c.que;
}

TEST(BosquejoImagenH, PromedioOscurecidoYMezcla) {
  EXPECT_EQ(Bosquejar({3, 2, 1, 8}, {.umbral = 0}, {4, 3, 2, 0}, true), (Bgra{4, 2, 2, 8}))
      << "light: 3.5, 2.5 and 1.5 round to even";
  // Dark: the pixel's own colour at 30 % lightness averaged with itself.
  const Bgra a = Bosquejar({40, 80, 200, 8}, {.umbral = 101}, {0, 0, 0, 0}, true);
  const Bgra b = Bosquejar({40, 80, 200, 8}, {.umbral = 101}, {255, 255, 255, 255}, true);
  EXPECT_EQ(a, b) << "the blend image has no influence on a dark pixel";
  double h, s, l;
  imagen::RGBToHSL(200, 80, 40, h, s, l);
  // The constant 0.3f is slightly above 0.3 and the product is formed in long double, then rounded
  // once to double; a plain 0.3 would give another lightness, which could tip a channel across a
  // rounding boundary.
  const Bgra oscuro = DeHsl(h, s, static_cast<double>(static_cast<long double>(0.3f) * l), 8);
  auto media = [](int x, int y) { return static_cast<uint8_t>(std::nearbyint((x + y) / 2.0)); };
  EXPECT_EQ(a, (Bgra{media(oscuro.b, 40), media(oscuro.g, 80), media(oscuro.r, 200), 8}));
  // d1 varies mode and tint with both colours 0, while d2 keeps one fixed set with other colours;
  // equal data for each pair shows that none of these settings counts.
  for (int16_t modo : {0, 1, -1, 2, 255})
    for (uint8_t tinte : {0, 1, 255}) {
      const auto origen = prueba::Patron(3, 2, 1), mezcla = prueba::Patron(3, 2, 2);
      auto d1 = imagen::ImagenPixeles(3, 2), d2 = d1;
      ASSERT_EQ(BosquejoImagenH(origen, d1, mezcla, 3, 2, modo, 40, 0, 0, tinte), Llamada::Hecha);
      ASSERT_EQ(BosquejoImagenH(origen, d2, mezcla, 3, 2, 1, 40, 0xFFFFFF, 0x123456, 0), Llamada::Hecha);
      EXPECT_EQ(d1.Datos(), d2.Datos()) << "mode, colours and tint are not read";
    }
}

TEST(Bosquejo, EnSitioYRechazos) {
  const auto patron = prueba::Patron(4, 3);
  const auto mezcla = prueba::Patron(4, 3, 9);
  auto aparte = imagen::ImagenPixeles(4, 3), mismo = patron;
  ASSERT_EQ(BosquejoImagen(patron, aparte, mezcla, 4, 3, 0, 50, 0, 0, 0), Llamada::Hecha);
  ASSERT_EQ(BosquejoImagen(mismo, mismo, mezcla, 4, 3, 0, 50, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(mismo.Datos(), aparte.Datos()) << "destination may be the source";

  const auto chica = prueba::Patron(1, 1);
  auto destino = prueba::Patron(4, 3, 3);
  // This copy shows that the rejected calls wrote nothing, so it must be compared before the last
  // call, which is accepted and may write.
  const auto antes = destino;
  EXPECT_EQ(BosquejoImagen(patron, destino, chica, 4, 3, 0, 50, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(BosquejoImagenH(patron, destino, chica, 4, 3, 1, 50, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(BosquejoImagen(patron, destino, mezcla, 5, 3, 1, 50, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(destino.Datos(), antes.Datos());
  EXPECT_EQ(BosquejoImagen(patron, destino, chica, 4, 3, 1, 50, 0, 0, 0), Llamada::Hecha)
      << "the colour modes never read the blend image";
}

}  // namespace
}  // namespace cimbra::dalvo
