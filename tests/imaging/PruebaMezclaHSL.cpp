// HSL blends of two pictures and the HSL art effects on one picture.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

using MezclaDos = Llamada (*)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t);

TEST(HSLBlends, Casos) {
  struct Caso {
    const char* que;
    MezclaDos f;
    Bgra fuente, encima, salida;
  } casos[] = {
      {"white under black: L 0.5333, grey 136", MezclaImagenesCALC, {255, 255, 255, 7}, {0, 0, 0, 0}, {136, 136, 136, 7}},
      {"white under pure red", MezclaImagenesCALC, {255, 255, 255, 7}, {0, 0, 255, 0}, {68, 68, 255, 7}},
      {"white under black: 0.3 · 255 as a single is 77", ArteColoresClarosCALC, {255, 255, 255, 9}, {0, 0, 0, 1}, {77, 77, 77, 9}},
      {"equal greys stay", ArteColoresClarosCALC, {100, 100, 100, 9}, {100, 100, 100, 1}, {100, 100, 100, 9}},
      {"brighter overlay taken", ArteColoresClarosCALC, {10, 10, 10, 9}, {100, 100, 100, 1}, {100, 100, 100, 9}},
      {"silhouette: source brighter, halves", ArteMezclaSiluetaCALC, {200, 200, 200, 3}, {100, 100, 100, 0}, {150, 150, 150, 3}},
      {"silhouette: overlay brighter, 0.8 : 0.2", ArteMezclaSiluetaCALC, {100, 100, 100, 3}, {200, 200, 200, 0}, {120, 120, 120, 3}},
      {"black overlay over white: 51", EfectoResaltanteCALC, {255, 255, 255, 4}, {0, 0, 0, 0}, {51, 51, 51, 4}},
      {"grey overlay above 0.1: itself", EfectoResaltanteCALC, {255, 255, 255, 4}, {90, 90, 90, 0}, {90, 90, 90, 4}},
      // Overlay red 160, green 80, blue 80: hue 0, saturation 1/3, lightness 0.4706.
      {"light colours: saturation 0.5 gives 180, 60, 60; green and blue mix 0.3 : 0.7", ArteColoresClarosCALC,
       {100, 100, 100, 9}, {80, 80, 160, 1}, {72, 72, 180, 9}},
      {"highlight: saturation 1.4 / 3 gives 176, 64, 64", EfectoResaltanteCALC, {255, 255, 255, 4}, {80, 80, 160, 0}, {64, 64, 176, 4}},
      // Overlay red 240, green 40, blue 40: saturation 0.8696 becomes 1.3043, above 1: red 290 is
      // lowered to 255, green and blue come out at -10 and go into the mixes as they are.
      {"light colours: the -10 mixed, 0.3 x 100 - 0.7 x 10 = 23", ArteColoresClarosCALC,
       {100, 100, 100, 9}, {40, 40, 240, 1}, {23, 23, 255, 9}},
      {"silhouette: red 0.8 : 0.2 to 128; green and blue halves of -10 and 100", ArteMezclaSiluetaCALC,
       {100, 100, 100, 3}, {40, 40, 240, 0}, {45, 45, 128, 3}},
  };
  for (const auto& c : casos) {
    // The pictures are two pixels wide and the second is the one examined, so an effect that
    // stopped after the first column would fail.
    const auto A = prueba::Uniforme(2, 1, c.fuente), O = prueba::Uniforme(2, 1, c.encima);
    auto B = prueba::Patron(2, 1);
    // The destination travels as a const Imagen& and is still written: the const covers the
    // handle, not the pixels behind it.
    ASSERT_EQ(c.f(A, B, O, 2, 1), Llamada::Hecha) << c.que;
    EXPECT_EQ(Leer(B, 1, 0), c.salida) << c.que;
    // Source and destination are now the same picture. The result must not change, so a pixel's
    // source channels have to be read before any of them is overwritten.
    auto mismo = A;
    ASSERT_EQ(c.f(mismo, mismo, O, 2, 1), Llamada::Hecha);
    EXPECT_EQ(Leer(mismo, 1, 0), c.salida) << c.que << ", in place";
    // The overlay is checked against the requested size just like the other two pictures.
    EXPECT_EQ(c.f(A, B, imagen::ImagenPixeles(1, 1), 2, 1), Llamada::Rechazada) << c.que;
  }
}

// The second picture is both the blend target and the output, so each call needs a fresh one. The
// result takes its lightness and alpha from the first picture: a source of 100 over a target of 30
// ends at 100.
TEST(PreserveSAturationM, Casos) {
  // Black source, white target: LerpByte(0, 255, 0.7) = 178, at lightness 0: black.
  const auto negro = prueba::Uniforme(1, 1, {0, 0, 0, 6});
  auto B = prueba::Uniforme(1, 1, {255, 255, 255, 0});
  ASSERT_EQ(PreserveSAturationM(negro, B, 1, 1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{0, 0, 0, 6}));
  // A grey source at 100 and a grey target: the mix keeps grey at lightness 100.
  const auto gris = prueba::Uniforme(1, 1, {100, 100, 100, 6});
  // Grey has no distance from its own Y, so scaling that distance by any contrast still gives 100,
  // whichever invert flag is passed.
  for (uint8_t invertir : {0, 1, 2}) {
    auto C = prueba::Uniforme(1, 1, {30, 30, 30, 0});
    ASSERT_EQ(PreserveSAturationM(gris, C, 1, 1, 50, -20, 0, invertir), Llamada::Hecha);
    EXPECT_EQ(Leer(C, 0, 0), (Bgra{100, 100, 100, 6})) << "grey: Y = the channel, no contrast change";
  }
  // A coloured result: contrast 0 leaves it; +100 doubles each channel's distance from Y.
  const auto rojo = prueba::Uniforme(1, 1, {60, 60, 180, 6});
  // E is copied before the first call, because that call overwrites D.
  auto D = prueba::Uniforme(1, 1, {60, 60, 180, 0}), E = D;
  ASSERT_EQ(PreserveSAturationM(rojo, D, 1, 1, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 0, 0), (Bgra{60, 60, 180, 6}));
  ASSERT_EQ(PreserveSAturationM(rojo, E, 1, 1, 100, 0, 0, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 0, 0).g, 60) << "invert 2: no inversion";
  EXPECT_EQ(Leer(E, 0, 0).r, 249) << "2 · (180 − 110.504) + 110.504";
  EXPECT_EQ(PreserveSAturationM(rojo, imagen::ImagenPixeles(0, 0), 1, 1, 0, 0, 0, 0), Llamada::Rechazada);
}

// The effect reseeds the shared generator from its clock, so a fixed clock makes the hues
// predictable and lets the test rebuild them with its own generator. Grey has no saturation and
// hides the hue; the red pixel at (3, 1) is there to show it.
TEST(ArteSurrealistaCalC, Bandas) {
  auto A = prueba::Uniforme(4, 2, {127, 127, 127, 9});
  prueba::Poner(A, 3, 1, {0, 0, 255, 9});
  GeneradorDalvo().FijarReloj([] { return 1234.5f; });
  auto B = imagen::ImagenPixeles(4, 2);
  ASSERT_EQ(ArteSurrealistaCalC(A, B, 4, 2, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{126, 126, 126, 9})) << "mid grey: 126 whatever the hue";
  imagen::GeneradorAleatorio copia;
  copia.Sembrar(1234.5f);
  // Comparing states after ten draws pins the number of draws as well as the seed. One draw more
  // or less inside the effect would shift the random values of whatever runs afterwards.
  for (int i = 0; i < 10; ++i) copia.Siguiente();
  EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "clock reseed, one unused draw, nine hues";
  // Pure red (L 0.5) takes the band of h5 at lightness 0.49607.
  imagen::GeneradorAleatorio tonos;
  tonos.Sembrar(1234.5f);
  double h5 = 0;
  // Six draws are made and the last one kept: the first is the unused one, so the sixth is the
  // fifth hue. Multiplying by 6 turns a value in 0..1 into the sixths of a turn that HSLToRGB
  // expects.
  for (int i = 0; i <= 5; ++i) h5 = 6 * tonos.Siguiente();
  int16_t r, g, b;
  imagen::HSLToRGB(h5, 1, 0.49607f, r, g, b);
  EXPECT_EQ(Leer(B, 3, 1), (Bgra{uint8_t(b), uint8_t(g), uint8_t(r), 9}));
  // An alpha argument of -1 kept the source's 9 above; 0 and 1 both make the result opaque.
  for (int16_t alfa : {int16_t(0), int16_t(1)}) {
    ASSERT_EQ(ArteSurrealistaCalC(A, B, 4, 2, alfa), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 2, 0).a, 255);
  }
  // The generator is shared by the whole library, so the fixed clock has to be removed or later
  // tests would be seeded with 1234.5 too.
  GeneradorDalvo().FijarReloj(nullptr);
  EXPECT_EQ(ArteSurrealistaCalC(A, imagen::ImagenPixeles(4, 1), 4, 2, -1), Llamada::Rechazada);
}

TEST(EfectoRelieveHSLCALC, Casos) {
  struct Caso {
    const char* que;
    Bgra entrada, salida;
  } casos[] = {
      {"grey 50: L 0.196 darkened to 40", {50, 50, 50, 3}, {40, 40, 40, 3}},
      {"grey 127 unchanged", {127, 127, 127, 3}, {127, 127, 127, 3}},
      {"grey 200 unchanged", {200, 200, 200, 3}, {200, 200, 200, 3}},
      {"(150, 130, 130): S' 0.157", {130, 130, 150, 3}, {122, 122, 158, 3}},
      {"(200, 100, 100): S' 0.857", {100, 100, 200, 3}, {60, 60, 240, 3}},
      {"pure red: S' 1.8, unchanged", {0, 0, 255, 3}, {0, 0, 255, 3}},
  };
  for (const auto& c : casos) {
    const auto A = prueba::Uniforme(1, 1, c.entrada);
    auto B = imagen::ImagenPixeles(1, 1);
    ASSERT_EQ(EfectoRelieveHSLCALC(A, B, 1, 1), Llamada::Hecha);
    EXPECT_EQ(Leer(B, 0, 0), c.salida) << c.que;
  }
}

}  // namespace
}  // namespace cimbra::dalvo
