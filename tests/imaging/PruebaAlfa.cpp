// Alpha display, alpha transfer, undo of the white blend, transparency blend.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// Runs the alpha routines on pictures of a few pixels and compares the status they return, the
// flag or the bytes they leave with figures worked out by hand. Tables hold the one-pixel cases,
// and separate tests cover rectangles, scaling and in-place calls. Each test builds its own
// pictures, so their order does not matter. A call whose sizes do not fit its arrays is expected
// to return Rechazada with pixels and flag as they were, while an empty size counts as Hecha.
TEST(TestAlphaDalvo, CasosDeAlfa) {
  struct Caso {
    const char* que;
    uint8_t alfaEsquina;  // alpha of the last pixel; the others 255
    int32_t w, h;
    int16_t esperado;
  } casos[] = {
      {"all opaque", 255, 3, 2, 0},
      {"one transparent pixel in the last corner", 0, 3, 2, -1},
      {"one pixel of 254", 254, 3, 2, -1},
      {"one pixel of 1", 1, 3, 2, -1},
      {"zero width", 0, 0, 2, 0},
      {"zero height", 0, 3, 0, 0},
      {"negative size", 0, -3, -2, 0},
  };
  for (const auto& c : casos) {
    auto im = prueba::Gris(3, 2, 9);
    // The odd alpha sits at (2, 1), the last pixel of the 3 × 2 picture, so a scan that stops one
    // row or column early would miss it.
    im(3, 2, 1) = c.alfaEsquina;
    // Neither possible answer is 7, so the check also shows that the flag is written for zero and
    // negative sizes, where no pixel is looked at.
    int16_t r = 7;
    ASSERT_EQ(TestAlphaDalvo(im, c.w, c.h, r), Llamada::Hecha) << c.que;
    EXPECT_EQ(r, c.esperado) << c.que;
  }
}

// The background is a board of 8 × 8 cells: x 7 is still in the first cell and x 8 in the next,
// and (8, 8) is even again because both cell indices grow by one. Alpha 128 works in two steps:
// 200 is first lowered by 255 − 128 to 73, then mixed, 73 · 128/255 + 204 · 127/255 ≈ 36.6 +
// 101.6, which gives 138. Alpha itself stays in the picture.
TEST(ShowAlphaBlend, FondosPorModoYCelda) {
  struct Caso {
    const char* que;
    uint8_t modo;
    int32_t x, y;
    Bgra entrada, salida;
  } casos[] = {
      {"mode 0, transparent in the cell at the origin", 0, 0, 0, {1, 2, 3, 0}, {204, 204, 204, 0}},
      {"mode 0, transparent in the cell at x = 8", 0, 8, 0, {1, 2, 3, 0}, {255, 255, 255, 0}},
      {"mode 0, transparent in the cell at (8, 8) is even", 0, 8, 8, {1, 2, 3, 0}, {204, 204, 204, 0}},
      {"mode 0, last pixel of the first cell", 0, 7, 7, {1, 2, 3, 0}, {204, 204, 204, 0}},
      {"mode 0, opaque unchanged", 0, 0, 0, {1, 2, 3, 255}, {1, 2, 3, 255}},
      {"mode 0, alpha 128 over the even cell", 0, 0, 0, {200, 200, 200, 128}, {138, 138, 138, 128}},
      {"mode 1 even cell", 1, 0, 0, {1, 2, 3, 0}, {255, 200, 150, 0}},
      {"mode 2 even cell", 2, 0, 0, {1, 2, 3, 0}, {148, 204, 255, 0}},
      {"mode 2 odd cell", 2, 0, 8, {1, 2, 3, 0}, {255, 255, 255, 0}},
      {"mode 3 white everywhere", 3, 0, 0, {1, 2, 3, 0}, {255, 255, 255, 0}},
      {"mode 7 black", 7, 0, 0, {1, 2, 3, 0}, {0, 0, 0, 0}},
      {"mode 255 black", 255, 8, 0, {1, 2, 3, 0}, {0, 0, 0, 0}},
      {"mode 7, alpha 128: toned value halved", 7, 0, 0, {200, 100, 50, 128}, {37, 0, 0, 128}},
  };
  for (const auto& c : casos) {
    // Ten pixels a side are enough to reach past the cell border at 8 in both directions.
    auto im = prueba::Gris(10, 10, 50, 255);
    Poner(im, c.x, c.y, c.entrada);
    ASSERT_EQ(ShowAlphaBlend(im, 10, 10, c.modo), Llamada::Hecha);
    EXPECT_EQ(Leer(im, c.x, c.y), c.salida) << c.que;
  }
}

// Ties the two entry points together: the white blend must match mode 3 byte for byte, so a change
// to the arithmetic of one has to be made in the other.
TEST(ShowAlphaBlend, BlancoEsElModo3) {
  auto a = prueba::Patron(11, 9), b = a;
  ASSERT_EQ(ShowTempBlendRGB(a, 11, 9), Llamada::Hecha);
  ASSERT_EQ(ShowAlphaBlend(b, 11, 9, 3), Llamada::Hecha);
  EXPECT_EQ(a.Datos(), b.Datos());
  // Over white the toned 73 gives 36.6 + 127 = 163.6, rounded to 164.
  auto uno = prueba::Uniforme(1, 1, {200, 200, 200, 128});
  ASSERT_EQ(ShowTempBlendRGB(uno, 1, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(uno, 0, 0), (Bgra{164, 164, 164, 128}));
}

// The alpha comes from the source picture and the colour from the destination, mixed over white
// without the lowering step of ShowAlphaBlend: 200 · 128/255 + 127 ≈ 227.4, so 227. The source's
// own colour 1, 2, 3 must not show up in any result.
TEST(VerifiqueHasAlphaC, AlfaDelOrigenSobreBlanco) {
  struct Caso {
    const char* que;
    uint8_t alfaOrigen;
    Bgra destino, salida;
  } casos[] = {
      {"source alpha 0: white, alpha 0", 0, {10, 20, 30, 200}, {255, 255, 255, 0}},
      {"source alpha 255: unchanged, own alpha too", 255, {10, 20, 30, 7}, {10, 20, 30, 7}},
      {"source alpha 128", 128, {200, 0, 255, 9}, {227, 127, 255, 128}},
  };
  for (const auto& c : casos) {
    auto destino = prueba::Uniforme(2, 2, c.destino);
    const auto origen = prueba::Uniforme(2, 2, {1, 2, 3, c.alfaOrigen});
    ASSERT_EQ(VerifiqueHasAlphaC(destino, origen, 2, 2), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 1, 1), c.salida) << c.que;
  }
  // With one array in both roles, the alpha has to be read before the pixel is overwritten; the
  // result equals the one for separate arrays.
  auto mismo = prueba::Uniforme(1, 1, {200, 0, 255, 128});
  ASSERT_EQ(VerifiqueHasAlphaC(mismo, mismo, 1, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(mismo, 0, 0), (Bgra{227, 127, 255, 128})) << "one array as both";
}

// Solves the mix with white for the colour: (200 · 255 − 255 · 127) / 128 ≈ 145.4, so 145. For 100
// the result is below zero and clamps to 0. Alpha 0 would divide by zero and is answered with
// white instead.
TEST(UndoMultCALC, DeshaceLaMezclaConBlanco) {
  struct Caso {
    const char* que;
    Bgra entrada, salida;
  } casos[] = {
      {"alpha 128", {200, 100, 255, 128}, {145, 0, 255, 128}},
      {"alpha 1: below 255 to 0", {254, 0, 255, 1}, {0, 0, 255, 1}},
      {"alpha 0: white", {1, 2, 3, 0}, {255, 255, 255, 0}},
      {"alpha 255 untouched", {1, 2, 3, 255}, {1, 2, 3, 255}},
  };
  for (const auto& c : casos) {
    auto im = prueba::Uniforme(1, 1, c.entrada);
    ASSERT_EQ(UndoMultCALC(im, 0, 0, 1, 1), Llamada::Hecha);
    EXPECT_EQ(Leer(im, 0, 0), c.salida) << c.que;
  }
}

// Left and top belong to the rectangle, right and bottom do not, so (1, 1, 3, 3) touches just the
// four middle pixels of a 4 × 4 picture.
TEST(UndoMultCALC, SoloDentroDelRectanguloSinBordeDerechoNiInferior) {
  auto im = prueba::Uniforme(4, 4, {1, 2, 3, 0});
  ASSERT_EQ(UndoMultCALC(im, 1, 1, 3, 3), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      const bool dentro = x >= 1 && x < 3 && y >= 1 && y < 3;
      EXPECT_EQ(Leer(im, x, y), (dentro ? Bgra{255, 255, 255, 0} : Bgra{1, 2, 3, 0})) << x << "," << y;
    }
  const auto antes = im;
  // Left equals right, so there is nothing to do; the call succeeds although the bottom, 5, lies
  // beyond the four rows.
  EXPECT_EQ(UndoMultCALC(im, 2, 2, 2, 5), Llamada::Hecha) << "empty rectangle";
  EXPECT_EQ(UndoMultCALC(im, -1, 0, 2, 2), Llamada::Rechazada) << "left outside the array";
  EXPECT_EQ(UndoMultCALC(im, 0, 0, 5, 2), Llamada::Rechazada) << "right beyond the array";
  EXPECT_EQ(im.Datos(), antes.Datos());
}

TEST(PreserveAlphaCALC, EscalaElAlfaAlVecinoMasCercano) {
  auto origen = prueba::Gris(2, 2, 0);
  // Four different alphas, so each target pixel shows which source pixel it was taken from.
  origen(3, 0, 0) = 10, origen(3, 1, 0) = 11, origen(3, 0, 1) = 20, origen(3, 1, 1) = 21;
  // Alpha 99 occurs nowhere in the source and therefore marks the pixels that were skipped.
  auto destino = prueba::Uniforme(4, 4, {1, 2, 3, 99});
  ASSERT_EQ(PreserveAlphaCALC(destino, origen, 2, 2, 4, 4), Llamada::Hecha);
  // Rows 0..2 written (row 3 maps to 1.5), columns 0..2 (0.5 rounds to 0, 1 to 1).
  const uint8_t esperado[4][4] = {{10, 10, 11, 99}, {10, 10, 11, 99}, {20, 20, 21, 99}, {99, 99, 99, 99}};
  // The colour is checked beside the alpha because this routine may change channel 3 alone.
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      EXPECT_EQ(destino(3, x, y), esperado[y][x]) << x << "," << y;
      EXPECT_EQ(destino(0, x, y), 1);
    }

  // With equal sizes the scale is 1, every position maps to itself and no row or column is
  // skipped.
  const auto patron = prueba::Patron(3, 2);
  auto copia = prueba::Gris(3, 2, 0);
  ASSERT_EQ(PreserveAlphaCALC(copia, patron, 3, 2, 3, 2), Llamada::Hecha);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(copia(3, x, y), patron(3, x, y));

  auto intacto = prueba::Uniforme(4, 4, {1, 2, 3, 99});
  const auto antes = intacto;
  // The source size comes before the target size in the arguments. A zero there leaves no alpha to
  // take, which counts as done.
  EXPECT_EQ(PreserveAlphaCALC(intacto, origen, 0, 2, 4, 4), Llamada::Hecha);
  EXPECT_EQ(PreserveAlphaCALC(intacto, origen, 2, 0, 4, 4), Llamada::Hecha);
  EXPECT_EQ(intacto.Datos(), antes.Datos()) << "empty source writes nothing";
  EXPECT_EQ(PreserveAlphaCALC(intacto, origen, 3, 2, 4, 4), Llamada::Rechazada) << "source narrower than said";
  EXPECT_EQ(PreserveAlphaCALC(intacto, origen, 2, 2, 5, 4), Llamada::Rechazada);
}

// The weights are 0.7 for the source and 0.3 for the background, as in 100 · 0.7 + 200 · 0.3 =
// 130. They must stay in single precision: 5 · 0.7 falls just under 3.5 and gives 3, where an
// exact 3.5 rounded half to even would give 4. Alpha is the source's 77, not the background's 1.
TEST(ApplyTransparency, PesosDeSimplePrecision) {
  struct Caso {
    const char* que;
    uint8_t origen, fondo, salida;
  } casos[] = {
      {"both 255", 255, 255, 255},
      {"5 over 0: 3.4999999 rounds down", 5, 0, 3},
      {"0 over 5: 1.50000006 rounds up", 0, 5, 2},
      {"100 over 200", 100, 200, 130},
      {"0 over 0", 0, 0, 0},
  };
  for (const auto& c : casos) {
    const auto origen = prueba::Uniforme(1, 1, {c.origen, c.origen, c.origen, 77});
    const auto fondo = prueba::Uniforme(1, 1, {c.fondo, c.fondo, c.fondo, 1});
    auto destino = imagen::ImagenPixeles(1, 1);
    ASSERT_EQ(ApplyTransparency(origen, destino, fondo, 1, 1), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 0, 0), (Bgra{c.salida, c.salida, c.salida, 77})) << c.que;
  }
  // Different values per channel show that blue, green and red are each blended with their own
  // background value when target and source are one array.
  auto mismo = prueba::Uniforme(1, 1, {0, 5, 255, 3});
  const auto fondo = prueba::Uniforme(1, 1, {5, 0, 255, 0});
  ASSERT_EQ(ApplyTransparency(mismo, mismo, fondo, 1, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(mismo, 0, 0), (Bgra{2, 3, 255, 3})) << "in place over the source";
}

TEST(Alfa, LlamadasRechazadasNoEscriben) {
  auto im = prueba::Patron(3, 3);
  const auto antes = im;
  // The flag must keep this 5, since a rejected call may not write its result either.
  int16_t r = 5;
  EXPECT_EQ(TestAlphaDalvo(im, 4, 3, r), Llamada::Rechazada);
  EXPECT_EQ(r, 5);
  EXPECT_EQ(ShowAlphaBlend(im, 3, 4, 0), Llamada::Rechazada);
  EXPECT_EQ(ShowTempBlendRGB(im, 4, 4), Llamada::Rechazada);
  // Here the target is large enough and only the second picture is too small, once as alpha source
  // and once as background.
  auto chica = prueba::Patron(2, 2);
  EXPECT_EQ(VerifiqueHasAlphaC(im, chica, 3, 3), Llamada::Rechazada);
  EXPECT_EQ(ApplyTransparency(im, im, chica, 3, 3), Llamada::Rechazada);
  // The array has four channels but numbers them 1 to 4, so the lower bound has to be checked as
  // well as the size.
  imagen::Arreglo<uint8_t> base1{{1, 4}, {0, 2}, {0, 2}};
  EXPECT_EQ(ShowAlphaBlend(base1, 3, 3, 0), Llamada::Rechazada) << "channels not from 0";
  EXPECT_EQ(im.Datos(), antes.Datos());
}

}  // namespace
}  // namespace cimbra::dalvo
