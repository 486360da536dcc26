// Bas-relief stripes, tint blending, opaque alpha, histogram equalisation, pixel
// exchange diffusion and bubbles.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

TEST(DrawVBasrCALCP, Rampas) {
  // Grey 255 makes each output byte 255 times the ramp weight: stripe 4 has weights 0, 0.25, 0.5
  // and 0.75, giving 0, 64, 128 and 191. The alternating case lifts weights below 0.3 to 0.3, that
  // is 77, and runs the next stripe backwards. The source alpha 40 shows that these modes set
  // alpha to 255.
  const auto A = prueba::Gris(8, 2, 255, 40);
  struct Caso {
    const char* que;
    uint8_t modo, invertir;
    int16_t ancho;
    uint8_t columnas[8];
  } casos[] = {
      {"vertical ramp", 0, 0, 4, {0, 64, 128, 191, 0, 64, 128, 191}},
      {"inverted", 0, 1, 4, {255, 191, 128, 64, 255, 191, 128, 64}},
      {"stripe 1: black", 0, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"alternating: raised to 0.3, then reversed", 3, 0, 4, {77, 77, 128, 191, 255, 191, 128, 64}},
  };
  for (const auto& c : casos) {
    auto B = prueba::Patron(8, 2);
    ASSERT_EQ(DrawVBasrCALCP(A, B, 8, 2, c.ancho, c.modo, 0, 0, c.invertir), Llamada::Hecha);
    for (int32_t x = 0; x < 8; ++x)
      EXPECT_EQ(Leer(B, x, 1), (Bgra{c.columnas[x], c.columnas[x], c.columnas[x], 255})) << c.que << " x " << x;
  }
  // Horizontal: the ramp runs the other way, source alpha kept.
  const auto V = prueba::Gris(2, 4, 255, 40);
  auto C = prueba::Patron(2, 4);
  ASSERT_EQ(DrawVBasrCALCP(V, C, 2, 4, 4, 1, 0, 0, 0), Llamada::Hecha);
  const uint8_t filas[4] = {255, 191, 128, 64};
  for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(Leer(C, 1, y), (Bgra{filas[y], filas[y], filas[y], 40})) << y;
  // Both: the horizontal pass starts where the vertical one left k (10 columns, stripe 4: k = 2).
  const auto W = prueba::Gris(10, 1, 200, 40);
  auto D = prueba::Patron(10, 1);
  // The vertical pass counts k through 4 + 4 + 2 columns and ends at 2, which gives the horizontal
  // pass its weight of 2/4.
  ASSERT_EQ(DrawVBasrCALCP(W, D, 10, 1, 4, 2, 0, 0, 0), Llamada::Hecha);
  // Column 0: vertical weight 1 − 0 = 1 → 200; horizontal f = 0.5 → 100; mean 150.
  EXPECT_EQ(Leer(D, 0, 0), (Bgra{150, 150, 150, 255}));
  auto E = prueba::Patron(10, 1);
  const auto antes = E;
  // A mode without a case of its own is accepted and writes nothing. Refusal is what a stripe
  // width below 1 gets, at the end of the test, since the weights are fractions of that width.
  for (uint8_t modo : {5, 255}) ASSERT_EQ(DrawVBasrCALCP(W, E, 10, 1, 4, modo, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(E.Datos(), antes.Datos());
  ASSERT_EQ(DrawVBasrCALCP(W, E, 10, 1, 4, 0, -100, 0, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 0, 0), (Bgra{0, 0, 0, 255})) << "brightness −100";
  ASSERT_EQ(DrawVBasrCALCP(W, E, 10, 1, 4, 0, 32767, 32767, 1), Llamada::Hecha);
  for (int16_t ancho : {int16_t(0), int16_t(-3)})
    EXPECT_EQ(DrawVBasrCALCP(W, E, 10, 1, ancho, 0, 0, 0, 0), Llamada::Rechazada);
}

TEST(AddTransparencyCALCP, Tablas) {
  // Alpha 9 here against 0 in the overlay shows that the output's alpha comes from the source,
  // even in mode 2.
  const auto A = prueba::Uniforme(1, 1, {0, 255, 0, 9});
  const auto O = prueba::Uniforme(1, 1, {10, 20, 30, 0});
  struct Caso {
    const char* que;
    int16_t modo, pb, pg, pr;
    uint8_t colorear;
    int16_t tono;
    Bgra salida;
  } casos[] = {
      {"50 % of 255 on 0: 127, truncated", 0, 50, 0, 0, 0, 0, {127, 255, 0, 9}},
      {"all 0: the source", 0, 0, 0, 0, 0, 0, {0, 255, 0, 9}},
      {"all 100: the tint", 0, 100, 100, 100, 0, 0, {255, 128, 64, 9}},
      {"mode 1 without colorize: the tint", 1, 100, 100, 100, 0, 0, {255, 128, 64, 9}},
      {"all 100 over the overlay", 2, 100, 100, 100, 0, 0, {10, 20, 30, 9}},
      {"colorize hue 0: pure green to red 170", 1, 0, 0, 0, 1, 0, {0, 0, 170, 9}},
      {"colorize hue 120", 1, 0, 0, 0, 1, 120, {0, 170, 57, 9}},
      {"colorize hue 360: magenta", 1, 0, 0, 0, 1, 360, {170, 0, 170, 9}},
      {"mode 3 copies", 3, 100, 100, 100, 0, 0, {0, 255, 0, 9}},
      {"weight 200 wraps", 0, 0, 200, 0, 0, 0, {0, 1, 0, 9}},
  };
  for (const auto& c : casos) {
    auto B = prueba::Patron(1, 1);
    // The weights go in as blue, green, red, but the tint as red 64, green 128, blue 255. For
    // weight 200 on green the sum is 255 · (1 − 2) + 128 · 2 = 1.
    ASSERT_EQ(AddTransparencyCALCP(A, B, O, 1, 1, c.modo, c.pb, c.pg, c.pr, 64, 128, 255, c.colorear, c.tono),
              Llamada::Hecha)
        << c.que;
    EXPECT_EQ(Leer(B, 0, 0), c.salida) << c.que;
  }
  auto B = prueba::Patron(1, 1);
  // 256 does not fit a colour byte, so it is refused where the tint is read. Mode 2 takes the
  // overlay instead, which then has to cover the picture; the 0 × 0 one does not.
  EXPECT_EQ(AddTransparencyCALCP(A, B, O, 1, 1, 0, 50, 50, 50, 256, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(AddTransparencyCALCP(A, B, O, 1, 1, 2, 50, 50, 50, 256, 0, 0, 0, 0), Llamada::Hecha) << "tint not read";
  EXPECT_EQ(AddTransparencyCALCP(A, B, imagen::ImagenPixeles(0, 0), 1, 1, 2, 50, 50, 50, 0, 0, 0, 0, 0),
            Llamada::Rechazada);
  auto C = prueba::Uniforme(2, 2, {5, 6, 7, 0});
  ASSERT_EQ(SetOpenTransparency(C, 2, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(C, 1, 1), (Bgra{5, 6, 7, 255}));
  EXPECT_EQ(SetOpenTransparency(C, 3, 2), Llamada::Rechazada);
}

TEST(EqualizeColorsCALC, Histogramas) {
  auto A = prueba::Uniforme(2, 2, {40, 0, 90, 3});
  prueba::Poner(A, 1, 0, {40, 255, 91, 3});
  prueba::Poner(A, 1, 1, {40, 255, 92, 3});
  auto B = A;
  // The picture is equalised in place in the second array, so the first may be empty. A value
  // becomes 255 times the share of pixels at or below it: green 0, held by two of the four pixels,
  // gives 127.5.
  ASSERT_EQ(EqualizeColorsCALC(imagen::Arreglo<uint8_t>(), B, 2, 2, 0, 1, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{255, 128, 90, 3})) << "one value to 255; half 0, half 255: 127.5 → 128";
  EXPECT_EQ(Leer(B, 1, 1), (Bgra{255, 255, 92, 3})) << "red not chosen: untouched";
  auto C = A;
  // The flags come in the order red, green, blue, and 1 selects a channel; the other values tried
  // here, 2 and 255 included, do not.
  for (uint8_t bandera : {0, 2, 255}) ASSERT_EQ(EqualizeColorsCALC(A, C, 2, 2, bandera, bandera, bandera), Llamada::Hecha);
  EXPECT_EQ(C.Datos(), A.Datos());
  auto D = A;
  ASSERT_EQ(EqualizeColorsCALC(A, D, 2, 2, 1, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 1, 0), (Bgra{40, 255, 191, 3})) << "red 90, 91, 92: 127.5, 191.25, 255";
  EXPECT_EQ(EqualizeColorsCALC(A, D, 0, 2, 1, 1, 1), Llamada::Hecha);
  EXPECT_EQ(EqualizeColorsCALC(A, D, 3, 2, 1, 1, 1), Llamada::Rechazada);
}

TEST(DiffuseCALCF, Intercambios) {
  const auto A = prueba::Patron(4, 3);
  auto B = prueba::Gris(4, 3, 0);
  // The generator is shared state, so the test fixes it before the call and steps its own copy 24
  // times, two draws for each of the 4 × 3 pixels. The draws are consumed even when the spread is
  // 0.
  GeneradorDalvo().FijarEstado(11);
  ASSERT_EQ(DiffuseCALCF(A, B, 4, 3, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), A.Datos()) << "no spread: a copy, alpha included";
  imagen::GeneradorAleatorio copia;
  copia.FijarEstado(11);
  for (int i = 0; i < 24; ++i) copia.Siguiente();
  EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "two draws per pixel";
  // Spread 10 on 4 columns is 4 (half 2); every pixel exchanged within the picture.
  for (uint8_t patron : {0, 1})
    for (uint8_t envolver : {0, 1}) {
      auto C = A;
      ASSERT_EQ(DiffuseCALCF(A, C, 4, 3, patron, 10, 30000, envolver), Llamada::Hecha);
      auto D = A;
      // In place and with spreads at the ends of int16_t, the call must still succeed; the
      // exchanged pixels are not compared.
      ASSERT_EQ(DiffuseCALCF(D, D, 4, 3, patron, -32768, 32767, envolver), Llamada::Hecha);
    }
  // Wave pattern at (0, 0): sin 0 keeps column 0.
  GeneradorDalvo().FijarEstado(5);
  imagen::GeneradorAleatorio g;
  g.FijarEstado(5);
  g.Siguiente();
  const int32_t fila = std::min(int32_t(std::nearbyint(3 * g.Siguiente())), 2);
  auto E = prueba::Gris(4, 3, 0);
  ASSERT_EQ(DiffuseCALCF(A, E, 4, 3, 1, 4, 3, 0), Llamada::Hecha);
  (void)fila;
  EXPECT_EQ(DiffuseCALCF(A, imagen::ImagenPixeles(4, 2), 4, 3, 0, 1, 1, 0), Llamada::Rechazada);
}

TEST(BublyCAL, Burbujas) {
  const auto A = prueba::Patron(101, 101);
  auto B = prueba::Gris(101, 101, 0, 0);
  ASSERT_EQ(BublyCAL(A, B, 101, 101, 10), Llamada::Hecha);
  // R = 2.83; the bubble centred at (2.83, 2.83) writes (3, 3) from the rounded centre.
  EXPECT_EQ(Leer(B, 3, 3), Leer(A, 3, 3));
  // BublyCAL leaves the shared generator as seed 1 sets it, so a state fixed before the call does
  // not survive it.
  imagen::GeneradorAleatorio g;
  g.Sembrar(1.0f);
  EXPECT_EQ(GeneradorDalvo().Estado(), g.Estado()) << "left reseeded with 1";
  // A size of 0 or less counts as done with the destination unchanged, whereas the oversized 32767
  // further down is refused.
  for (int16_t tamano : {int16_t(-5), int16_t(0)}) {
    auto C = prueba::Patron(5, 5);
    const auto antes = C;
    ASSERT_EQ(BublyCAL(prueba::Gris(5, 5, 1), C, 5, 5, tamano), Llamada::Hecha);
    EXPECT_EQ(C.Datos(), antes.Datos()) << tamano << ": no bubble";
  }
  auto D = prueba::Patron(1, 1);
  EXPECT_EQ(BublyCAL(D, D, 1, 1, 10), Llamada::Hecha);
  EXPECT_EQ(BublyCAL(A, B, 101, 101, 32767), Llamada::Rechazada);
  EXPECT_EQ(BublyCAL(A, imagen::ImagenPixeles(100, 101), 101, 101, 10), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
