// Clouds, marble and wood rings.
#include <gtest/gtest.h>

#include <algorithm>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Pins the shared generator before a call whose draw count or output is compared.
constexpr uint32_t kInicialTextura = 0xFFFFFFFFu;

// Uses a local generator, so the shared one is not disturbed. Comparing states counts the draws an
// effect made without having to see them.
uint32_t EstadoTrasDraws(uint32_t estado, int n) {
  imagen::GeneradorAleatorio g;
  g.FijarEstado(estado);
  for (int i = 0; i < n; ++i) g.Siguiente();
  return g.Estado();
}

// The field is stretched over its own range, from 0 at the smallest value to 256 at the largest,
// and the result scales the given colour.
TEST(PerlinNoise, CampoDeOctavasEnUnColor) {
  auto im = prueba::Patron(5, 4);
  GeneradorDalvo().FijarEstado(kInicialTextura);
  ASSERT_EQ(PerlinNoise(im, 5, 4, 0xFFFFFF, 2), Llamada::Hecha);
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTrasDraws(kInicialTextura, 20)) << "width × height draws";
  // Both start at the opposite end of the range, so the first pixel examined replaces them.
  uint8_t mayor = 0, menor = 255;
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 5; ++x) {
      const Bgra p = Leer(im, x, y);
      EXPECT_EQ(p.a, 255);
      EXPECT_TRUE(p.b == p.g && p.g == p.r) << "white: every channel is t";
      if (x == 0) { EXPECT_EQ(p.b, 0) << "odd width: column 0 is black"; }
      // Column 0 is left out because its black pixels would satisfy the minimum check on their
      // own.
      if (x > 0) mayor = std::max(mayor, p.b), menor = std::min(menor, p.b);
    }
  EXPECT_EQ(mayor, 255) << "the largest value gives 256, limited";
  EXPECT_EQ(menor, 0) << "the smallest gives 0";

  // Width 1: no field value at all; t = 128 everywhere.
  auto columna = prueba::Patron(1, 3);
  // Colours are packed with red in the low byte: 0x0000FF fills the third channel of Bgra. With no
  // field value the result does not depend on the generator, so no state is set.
  ASSERT_EQ(PerlinNoise(columna, 1, 3, 0x0000FF, 2), Llamada::Hecha);
  for (int32_t y = 0; y < 3; ++y) EXPECT_EQ(Leer(columna, 0, y), (Bgra{0, 0, 128, 255}));
  ASSERT_EQ(PerlinNoise(columna, 1, 3, 0x804020, 2), Llamada::Hecha);
  // 0x804020 is blue 128, green 64, red 32. Blue gives 128 / 255 × 128 = 64.25, so 64; green gives
  // 32.13 and red 16.06.
  EXPECT_EQ(Leer(columna, 0, 1), (Bgra{64, 32, 16, 255})) << "round(fraction × 128)";

  auto intacta = prueba::Patron(3, 3);
  const auto antes = intacta;
  EXPECT_EQ(PerlinNoise(intacta, 3, 3, 0, 0), Llamada::Rechazada) << "scale 0";
  // The width argument is 4 but the picture is 3 wide.
  EXPECT_EQ(PerlinNoise(intacta, 4, 3, 0, 2), Llamada::Rechazada);
  EXPECT_EQ(intacta.Datos(), antes.Datos());
}

// A one-pixel-wide picture has no field values and n stays at 0.5, which gives a colour that can
// be worked out by hand; the 6 × 6 picture then covers the random part.
TEST(Marble, VetasAlrededorDelColor) {
  auto columna = prueba::Patron(1, 2);
  ASSERT_EQ(Marble(columna, 1, 2, 0xFFFFFF, 2), Llamada::Hecha);
  // n = 0.5: v = 0.75·sin(π + 1) = −0.6311; 255·(1 − 0.6311) = 94.07.
  EXPECT_EQ(Leer(columna, 0, 0), (Bgra{94, 94, 94, 255}));
  ASSERT_EQ(Marble(columna, 1, 2, 0, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(columna, 0, 1), (Bgra{0, 0, 0, 255})) << "black colour: the negative half is black";

  auto im = prueba::Patron(6, 6);
  GeneradorDalvo().FijarEstado(kInicialTextura);
  ASSERT_EQ(Marble(im, 6, 6, 0x808080, 6), Llamada::Hecha);
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTrasDraws(kInicialTextura, 36));
  // The third argument gives a different starting pattern, so equal results mean the old pixels
  // play no part.
  auto otra = prueba::Patron(6, 6, 3);
  GeneradorDalvo().FijarEstado(kInicialTextura);
  ASSERT_EQ(Marble(otra, 6, 6, 0x808080, 6), Llamada::Hecha);
  EXPECT_EQ(otra.Datos(), im.Datos()) << "pinned generator: the same marble, the old picture unread";
  EXPECT_EQ(Marble(im, 6, 6, 0, 0), Llamada::Rechazada);
}

// Draws the rings over a fresh w × h picture and returns one pixel; with the default white the
// shade runs from the dark base up towards 255.
Bgra Anillo(int32_t w, int32_t h, int32_t x, int32_t y, int16_t modo, int32_t color = 0xFFFFFF) {
  auto im = prueba::Patron(w, h);
  EXPECT_EQ(WoodRings(im, w, h, color, modo), Llamada::Hecha);
  return Leer(im, x, y);
}

// The centre is at (w − 1) / 2, (h − 1) / 2 in integer division: (4, 1) for 9 × 3 and (1, 3) for 4
// × 7. The ring value is 0 there, which gives the base colour in modes 0 to 13. Modes outside that
// range give the base as well.
TEST(WoodRings, AnillosDeDieciseis) {
  const Bgra base{3, 5, 26, 255};
  for (int16_t modo : {14, -1, 255, 32767}) EXPECT_EQ(Anillo(9, 3, 2, 0, modo), base) << "mode " << modo;
  for (int16_t modo = 0; modo <= 13; ++modo) {
    EXPECT_EQ(Anillo(9, 3, 4, 1, modo), base) << "centre of a wide picture, mode " << modo;
    EXPECT_EQ(Anillo(4, 7, 1, 3, modo), base) << "centre of a tall picture, mode " << modo;
  }
  // On the centre row to the right, sin 2θ = 0: ring = r.
  struct Caso {
    const char* que;
    int32_t x;
    int16_t modo;
    Bgra salida;
  } casos[] = {
      {"mode 7: ring 16 restarts at the base", 8, 7, base},
      {"mode 7: ring 9, g = 0.5625", 7, 7, {145, 146, 155, 255}},
      {"mode 7: ring 4, g = 0.25", 6, 7, {66, 68, 83, 255}},
      {"mode 0: ring 4", 8, 0, {66, 68, 83, 255}},
      {"mode 3: ring |dx + dy| = 4", 8, 3, {66, 68, 83, 255}},
      {"mode 8: ring 16 / 3, g = 1/3", 8, 8, {87, 88, 102, 255}},
  };
  // Row 1 is the centre row of a picture 3 high, so only the horizontal distance counts.
  for (const auto& c : casos) EXPECT_EQ(Anillo(9, 3, c.x, 1, c.modo), c.salida) << c.que;

  GeneradorDalvo().FijarEstado(12345);
  // The two pictures start with different patterns, so equality also shows that the old pixels are
  // not read.
  auto a = prueba::Patron(12, 8), b = prueba::Patron(12, 8, 1);
  ASSERT_EQ(WoodRings(a, 12, 8, 0x3366CC, 2), Llamada::Hecha);
  ASSERT_EQ(WoodRings(b, 12, 8, 0x3366CC, 2), Llamada::Hecha);
  EXPECT_EQ(a.Datos(), b.Datos()) << "equal arguments, equal pictures";
  EXPECT_EQ(GeneradorDalvo().Estado(), 12345u) << "no random draws";
  EXPECT_EQ(WoodRings(a, 13, 8, 0, 0), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
