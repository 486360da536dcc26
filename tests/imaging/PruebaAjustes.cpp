// Colour adjustments and the optimal midtone.
#include <gtest/gtest.h>

#include <cmath>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Ajustes.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// The defaults are neutral, so a case names just the settings it exercises. Designated
// initialisers must follow this declaration order.
struct AjustesArgs {
  int32_t saturacion = 0;
  int16_t brillo = 0, contraste = 0;
  int32_t negro = 0, blanco = 0, medio = 0x808080;
  uint8_t automatico = 0;
};

Bgra AjustarUno(Bgra c, const AjustesArgs& a) {
  auto origen = prueba::Uniforme(1, 1, c);
  auto destino = imagen::ImagenPixeles(1, 1);
  // EXPECT is needed here because GoogleTest's ASSERT macros cannot be used in a function that
  // returns a value. A refused call is therefore reported, but the pixel is still read and
  // compared.
  EXPECT_EQ(ColorAdjustments(origen, destino, 1, 1, a.saturacion, a.brillo, a.contraste, a.negro, a.blanco, 0,
                             a.medio, a.automatico),
            Llamada::Hecha);
  return Leer(destino, 0, 0);
}

TEST(ColorAdjustments, SinAjustesCopiaLaImagenTambienSobreSiMisma) {
  auto origen = prueba::Patron(4, 3);
  auto destino = imagen::ImagenPixeles(4, 3);
  ASSERT_EQ(ColorAdjustments(origen, destino, 4, 3, 0, 0, 0, 0, 0, 0, 0x808080, 0), Llamada::Hecha);
  EXPECT_EQ(destino.Datos(), origen.Datos());
  auto mismo = origen;
  // Source and destination are the same array here, so the call must give the right result while
  // overwriting its own input.
  ASSERT_EQ(ColorAdjustments(mismo, mismo, 4, 3, 0, 0, 0, 0, 0, 0, 0x808080, 1), Llamada::Hecha);
  EXPECT_EQ(mismo.Datos(), origen.Datos()) << "flag on, clips 0, midtone 0x808080: identity";
}

// The saturation rows agree with a brightness of sqrt(0.299 r² + 0.587 g² + 0.114 b²): pure red
// gives 139. At saturation 100 the pixel (100, 100, 200) has brightness about 137.7, so 100 moves
// to 62 and 200 passes 255 and is clamped. Alpha comes through unchanged in every row.
TEST(ColorAdjustments, CasosDePixel) {
  struct Caso {
    const char* que;
    Bgra entrada;
    AjustesArgs args;
    Bgra salida;
  } casos[] = {
      {"saturation -100: red to its brightness", {0, 0, 255, 7}, {.saturacion = -100}, {139, 139, 139, 7}},
      {"saturation -100: green", {0, 255, 0, 7}, {.saturacion = -100}, {195, 195, 195, 7}},
      {"saturation -100: blue", {255, 0, 0, 7}, {.saturacion = -100}, {86, 86, 86, 7}},
      {"saturation -100: white stays", {255, 255, 255, 7}, {.saturacion = -100}, {255, 255, 255, 7}},
      {"saturation 100 doubles the distance", {100, 100, 200, 1}, {.saturacion = 100}, {62, 62, 255, 1}},
      {"brightness 300", {10, 100, 200, 33}, {.brillo = 300}, {255, 255, 255, 33}},
      {"brightness -300", {10, 100, 200, 33}, {.brillo = -300}, {0, 0, 0, 33}},
      {"brightness 1", {10, 255, 0, 0}, {.brillo = 1}, {11, 255, 1, 0}},
      {"brightness -1", {10, 255, 0, 0}, {.brillo = -1}, {9, 254, 0, 0}},
      {"contrast 100: 2i - 74", {37, 74, 165, 0}, {.contraste = 100}, {0, 74, 255, 0}},
      {"contrast 100 mid values", {100, 38, 164, 0}, {.contraste = 100}, {126, 2, 254, 0}},
      {"contrast -100: everything 74", {0, 255, 100, 0}, {.contraste = -100}, {74, 74, 74, 0}},
      {"contrast 1 truncates toward zero", {0, 200, 175, 0}, {.contraste = 1}, {0, 201, 176, 0}},
      {"contrast -1 truncates toward zero", {0, 200, 173, 0}, {.contraste = -1}, {0, 199, 173, 0}},
      {"contrast 2", {24, 124, 255, 0}, {.contraste = 2}, {23, 125, 255, 0}},
  };
  // Contrast pivots on 74, and it is the change, (i - 74) * contrast / 100, that is truncated, not
  // the sum. At contrast -1 the value 200 changes by -1.26, cut to -1, giving 199; truncating
  // 198.74 would give 198.
  for (const auto& c : casos) EXPECT_EQ(AjustarUno(c.entrada, c.args), c.salida) << c.que;
}

TEST(ColorAdjustments, InterruptorDeCorreccionAutomatica) {
  // Midtone colour 0 picks the darkest curve for every channel: on shows at once.
  struct Caso {
    uint8_t bandera;
    bool encendida;
  } casos[] = {{0, false}, {1, true}, {255, true}, {2, true}};
  for (const auto& c : casos) {
    // Both clips stay 0, so the flag alone decides whether the midtone colour is used; any nonzero
    // byte counts as on, not just 1.
    const Bgra r = AjustarUno({128, 128, 128, 5}, {.medio = 0, .automatico = c.bandera});
    EXPECT_EQ(r.b != 128, c.encendida) << int(c.bandera);
    EXPECT_EQ(r.a, 5);
  }
  EXPECT_EQ(AjustarUno({128, 128, 128, 5}, {.negro = -5, .blanco = -5, .medio = 0}).b, 128) << "negative clips are 0";
  // The flag is 0 here: a positive clip is enough to switch the correction on.
  EXPECT_NE(AjustarUno({128, 128, 128, 5}, {.negro = 1, .medio = 0}).b, 128);
}

TEST(ColorAdjustments, PuntosNegroYBlanco) {
  // Half the pixels one value, half the other, per channel.
  auto dos = [](uint8_t a, uint8_t b) {
    auto im = prueba::Gris(2, 2, a, 9);
    Poner(im, 1, 0, {b, b, b, 9});
    Poner(im, 1, 1, {b, b, b, 9});
    return im;
  };
  // Clips act as thousandths of the pixel count: with four pixels, 500 means two and 1000 means
  // all four. At 1000 the black point lands on 200 and the white point on 50, so 50 becomes 255
  // and 200 becomes 0. At 1300 no count reaches the threshold, the points stay at 255 and 0, and
  // the table is 255 - i: 50 becomes 205.
  struct Caso {
    const char* que;
    uint8_t a, b;
    int32_t negro, blanco;
    uint8_t salidaA, salidaB;
  } casos[] = {
      {"range 1: 0 up to the black point, 255 from the white point", 100, 101, 500, 500, 0, 255},
      {"uniform channel, both clips: identity", 80, 80, 300, 300, 80, 80},
      {"uniform channel, black clip only: stretched to 255", 80, 80, 300, 0, 0, 0},
      {"clips of 1000: points at the extremes present, falling table", 50, 200, 1000, 1000, 255, 0},
      {"threshold above W·H: black 255, white 0, the table inverts", 50, 200, 1300, 1300, 205, 55},
  };
  for (const auto& c : casos) {
    auto origen = dos(c.a, c.b);
    auto destino = imagen::ImagenPixeles(2, 2);
    ASSERT_EQ(ColorAdjustments(origen, destino, 2, 2, 0, 0, 0, c.negro, c.blanco, 0, 0x808080, 0), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 0, 0), (Bgra{c.salidaA, c.salidaA, c.salidaA, 9})) << c.que;
    EXPECT_EQ(Leer(destino, 1, 1), (Bgra{c.salidaB, c.salidaB, c.salidaB, 9})) << c.que;
  }
}

TEST(ColorAdjustments, CurvaDeTonosMedios) {
  // Medians below 127 lift the middle tones, above 127 lower them; the ends stay.
  auto origen = imagen::ImagenPixeles(4, 1);
  Poner(origen, 0, 0, {0, 0, 0, 0});
  Poner(origen, 1, 0, {64, 64, 64, 0});
  Poner(origen, 2, 0, {64, 64, 64, 0});
  Poner(origen, 3, 0, {255, 255, 255, 0});
  int32_t medio = 0;
  const int32_t alto = 1;
  ASSERT_EQ(OptimalMidtone(origen, 4, alto, medio), Llamada::Hecha);
  // The running count is 1 at value 0 and 3 at value 64, so 64 is the median. Each byte of the
  // result holds 255 minus its channel's median, here 191.
  EXPECT_EQ(medio, (255 - 64) * 0x010101) << "half = 2: the smallest value whose count reaches 2";
  // Red and green by the measured medians, blue as if its median were 191.
  const int32_t mezcla = (255 - 64) + 256 * (255 - 64) + 65536 * (255 - 191);
  auto destino = imagen::ImagenPixeles(4, 1);
  ASSERT_EQ(ColorAdjustments(origen, destino, 4, 1, 0, 0, 0, 0, 0, 0, mezcla, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(destino, 0, 0), (Bgra{0, 0, 0, 0}));
  EXPECT_EQ(Leer(destino, 3, 0), (Bgra{255, 255, 255, 0}));
  const Bgra medioTono = Leer(destino, 1, 0);
  // Only the direction of each curve is checked, not its exact value; equal red and green show
  // that equal medians give the same curve.
  EXPECT_GT(medioTono.r, 64);
  EXPECT_EQ(medioTono.g, medioTono.r);
  EXPECT_LT(medioTono.b, 64);
}

TEST(ColorAdjustments, Rechazos) {
  auto origen = prueba::Patron(3, 3);
  auto corto = imagen::ImagenPixeles(2, 3);
  // Copied before the call, so the comparison covers the whole destination.
  const auto antes = corto.Datos();
  EXPECT_EQ(ColorAdjustments(origen, corto, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1), Llamada::Rechazada);
  EXPECT_EQ(corto.Datos(), antes) << "a refused call writes nothing";
  EXPECT_EQ(ColorAdjustments(corto, origen, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1), Llamada::Rechazada);
  // Bounds are inclusive, so this holds 4 × 9 = 36 bytes, as many as a 3 × 3 picture. It is
  // refused for its two dimensions, not for its size.
  imagen::Arreglo<uint8_t> plano{{0, 3}, {0, 8}};
  EXPECT_EQ(ColorAdjustments(plano, origen, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1), Llamada::Rechazada);
  const auto intacto = origen.Datos();
  // The adjustments are deliberately not neutral, so touching even one pixel would show. An empty
  // rectangle counts as done, not as refused.
  EXPECT_EQ(ColorAdjustments(origen, origen, 0, 3, 50, 50, 50, 0, 0, 0, 0, 1), Llamada::Hecha);
  EXPECT_EQ(ColorAdjustments(origen, origen, 3, -1, 50, 50, 50, 0, 0, 0, 0, 1), Llamada::Hecha);
  EXPECT_EQ(origen.Datos(), intacto) << "an empty rectangle writes nothing";
}

TEST(OptimalMidtone, Medianas) {
  struct Caso {
    const char* que;
    int32_t ancho, alto;
    // In all three cases half the pixel count, as an integer, is 0. Value 0 already reaches that
    // count, so the median is 0 whatever the picture holds, and each byte becomes 255.
    int32_t esperado;
  } vacios[] = {{"one pixel", 1, 1, 0xFFFFFF}, {"width 0", 0, 1, 0xFFFFFF}, {"height -1", 1, -1, 0xFFFFFF}};
  for (const auto& c : vacios) {
    auto im = prueba::Gris(1, 1, 90);
    int32_t medio = 0;
    ASSERT_EQ(OptimalMidtone(im, c.ancho, c.alto, medio), Llamada::Hecha);
    EXPECT_EQ(medio, c.esperado) << c.que;
  }
  auto gris = prueba::Gris(3, 3, 127);
  int32_t medio = 0;
  const int32_t tres = 3;
  ASSERT_EQ(OptimalMidtone(gris, 3, tres, medio), Llamada::Hecha);
  // The median 127 gives 255 - 127 = 128 in each byte, the neutral midtone that ColorAdjustments
  // treats as identity.
  EXPECT_EQ(medio, 0x808080);

  auto canales = prueba::Uniforme(2, 2, {30, 20, 10, 0});
  // One outlier among four pixels: half is 2 and the other three already reach it, so 250 does not
  // move any median.
  Poner(canales, 1, 1, {250, 250, 250, 0});
  const int32_t dos = 2;
  ASSERT_EQ(OptimalMidtone(canales, 2, dos, medio), Llamada::Hecha);
  EXPECT_EQ(medio, (255 - 10) + 256 * (255 - 20) + 65536 * (255 - 30)) << "red low byte, blue high byte";
  auto corto = imagen::ImagenPixeles(2, 1);
  // A marker value, to show that a refused call leaves the output argument as it was.
  medio = 12345;
  EXPECT_EQ(OptimalMidtone(corto, 2, dos, medio), Llamada::Rechazada);
  EXPECT_EQ(medio, 12345);
}

}  // namespace
}  // namespace cimbra::dalvo
