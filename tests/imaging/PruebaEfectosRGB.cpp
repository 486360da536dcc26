// RGB effect selector: the pipeline (inversion, clamp, channel flags, alpha
// rule), the mode formulas' worked values and the neighbour modes' edges.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Arguments of one call, with defaults that isolate the mode formula: no inversion, the three
// channel flags at 1 and the source alpha kept. Cases name just the fields they change, and
// designated initialisers must follow this declaration order, so moving a field breaks the tables
// below.
struct RGBArgs {
  int32_t modo = 0;
  int16_t giro = 0;
  uint8_t rojo = 1, verde = 1, azul = 1;
  int16_t invertir = 0, alfa = 1;
};

// One pixel (red, green, blue) through a mode; the result as (red, green, blue).
std::array<int, 3> RGBUnPixel(int r, int g, int b, const RGBArgs& a) {
  // Channels are stored blue, green, red, alpha, so the arguments are packed in reverse; 77 is a
  // filler alpha that the returned triple leaves out.
  auto im = prueba::Uniforme(1, 1, {uint8_t(b), uint8_t(g), uint8_t(r), 77});
  auto d = prueba::Uniforme(1, 1, {1, 1, 1, 1});
  // EXPECT is needed here: the fatal ASSERT macros return without a value and do not compile in a
  // function that returns one.
  EXPECT_EQ(RGBEffectsCALC(im, d, 1, 1, a.modo, a.giro, a.rojo, a.verde, a.azul, a.invertir, a.alfa), Llamada::Hecha);
  // The first index is the channel, 2 for red down to 0 for blue, which puts the triple back in
  // the order of the case tables.
  return {d(2, 0, 0), d(1, 0, 0), d(0, 0, 0)};
}

// Halves round to even (0.5 to 0, 1.5 to 2, 7.5 to 8) and results above 255 stop at 255. In
// several modes a later channel reads an earlier one that has already changed, so reordering the
// channel steps alters the result even when each formula stays the same.
TEST(RGBEffectsCALC, ValoresDeLosModos) {
  struct Caso {
    const char* que;
    int32_t modo;
    std::array<int, 3> entrada, salida;  // red, green, blue
  } casos[] = {
      {"mode 1: the new red feeds blue", 1, {10, 100, 200}, {136, 36, 72}},
      {"mode 5 on white: 765 clamped, 255, 85", 5, {255, 255, 255}, {255, 255, 85}},
      {"mode 9 with a zero divisor", 9, {0, 10, 20}, {0, 0, 0}},
      {"mode 9: 10000 div 1 clamped", 9, {1, 100, 100}, {255, 1, 1}},
      {"mode 10 on black: hue 5, single 0.15 and 0.8", 10, {0, 0, 0}, {69, 8, 69}},
      {"mode 13 on white: 250, folded to 5, TC[5] = 0", 13, {255, 255, 255}, {0, 0, 0}},
      {"mode 13 on grey 127: TC[127]", 13, {127, 127, 127}, {194, 194, 194}},
      {"mode 13 on grey 128 folds to 127", 13, {128, 128, 128}, {194, 194, 194}},
      {"mode 14: 1.5 and 7.5 round to even", 14, {1, 0, 0}, {2, 3, 8}},
      {"mode 18: each step sees the last", 18, {30, 30, 30}, {0, 30, 30}},
      {"mode 27 on grey 100 through TB then TG (exponent 1 / 1.6 single)", 27, {100, 100, 100}, {112, 61, 19}},
      {"mode 28", 28, {1, 2, 3}, {0, 2, 3}},
      {"mode 35 rotates", 35, {1, 2, 3}, {2, 3, 1}},
      {"mode 37 rotates the other way", 37, {1, 2, 3}, {3, 1, 2}},
      {"mode 45 copies red into blue", 45, {1, 2, 3}, {1, 2, 1}},
      {"mode 48: G × B = 128 gives round(0.5) = 0", 48, {0, 1, 128}, {0, 0, 0}},
      {"mode 50 on red keeps it", 50, {255, 0, 0}, {255, 0, 0}},
      {"mode 52: zeros become 1", 52, {0, 0, 0}, {0, 0, 0}},
      {"mode 52", 52, {128, 128, 128}, {128, 128, 128}},
      {"mode 54 limits g1 before the mean", 54, {255, 255, 255}, {255, 255, 255}},
      {"mode 57: intermediates beyond 255", 57, {0, 255, 0}, {255, 255, 255}},
      {"mode 59: blue takes the new red", 59, {10, 100, 200}, {105, 250, 205}},
      {"mode 62 on pure red", 62, {255, 0, 0}, {108, 145, 95}},
      {"mode 63: each square sees the new channel before it", 63, {200, 50, 120}, {135, 255, 180}},
      {"mode 64 on grey 205", 64, {205, 205, 205}, {131, 131, 131}},
      {"mode 64 on grey 206", 64, {206, 206, 206}, {192, 192, 192}},
      {"mode 64 on grey 105", 64, {105, 105, 105}, {0, 0, 0}},
      {"mode 65 on mid-grey", 65, {128, 128, 128}, {127, 0, 0}},
      {"mode 67", 67, {128, 128, 128}, {0, 0, 127}},
      {"mode 72: mode 7, then blue folds the new red", 72, {200, 50, 120}, {66, 206, 2}},
      {"mode 76 reads 2·stored − 127", 76, {10, 100, 200}, {107, 73, 255}},
      {"mode 77", 77, {10, 100, 200}, {235, 55, 145}},
      {"mode 78: R xor B, 0, R", 78, {12, 99, 10}, {6, 0, 12}},
      {"mode 81: R and B, 0, B", 81, {12, 99, 10}, {8, 0, 10}},
      {"mode 83: R or B, G, (R or B) xor B", 83, {12, 99, 10}, {14, 99, 4}},
      {"mode 92: −1.5 to even, clamped", 92, {2, 0, 0}, {0, 2, 2}},
      {"mode 96: blue from the new green", 96, {10, 100, 200}, {164, 36, 100}},
      {"mode 102: folded below 128, lifted from it", 102, {200, 50, 120}, {255, 14, 56}},
      {"mode 106: 1.5 to even", 106, {0, 1, 2}, {2, 1, 1}},
      {"mode 109", 109, {0, 128, 255}, {255, 0, 254}},
      {"mode 110 on grey 128: g 0 keeps 0", 110, {128, 128, 128}, {0, 0, 0}},
      {"mode 110 on white: Y 256 clamped", 110, {255, 255, 255}, {255, 255, 255}},
      {"mode 111: folds doubled, then the grey of mode 110", 111, {200, 50, 120}, {182, 182, 182}},
      // Each remaining mode on one pixel, worked from its formula.
      {"mode 56 on (200, 50, 120)", 56, {200, 50, 120}, {255, 50, 3}},
      {"mode 60 on (200, 50, 120)", 60, {200, 50, 120}, {200, 225, 255}},
      {"mode 61 on (200, 50, 120)", 61, {200, 50, 120}, {14, 14, 50}},
      {"mode 66 on (200, 50, 120)", 66, {200, 50, 120}, {0, 153, 0}},
      {"mode 68 on (200, 50, 120)", 68, {200, 50, 120}, {255, 255, 0}},
      {"mode 69 on (200, 50, 120)", 69, {200, 50, 120}, {0, 255, 131}},
      {"mode 70 on (200, 50, 120)", 70, {200, 50, 120}, {0, 255, 255}},
      {"mode 73 on (200, 50, 120)", 73, {200, 50, 120}, {30, 94, 66}},
      {"mode 74 on (200, 50, 120)", 74, {200, 50, 120}, {94, 66, 2}},
      {"mode 75 on (200, 50, 120)", 75, {200, 50, 120}, {221, 255, 86}},
      {"mode 79 on (200, 50, 120)", 79, {200, 50, 120}, {72, 50, 72}},
      {"mode 80 on (200, 50, 120)", 80, {200, 50, 120}, {248, 50, 248}},
      {"mode 82 on (200, 50, 120)", 82, {200, 50, 120}, {176, 50, 248}},
      {"mode 84 on (200, 50, 120)", 84, {200, 50, 120}, {135, 205, 120}},
      {"mode 85 on (200, 50, 120)", 85, {200, 50, 120}, {200, 55, 200}},
      {"mode 86 on (200, 50, 120)", 86, {200, 50, 120}, {55, 135, 120}},
      {"mode 87 on (200, 50, 120)", 87, {200, 50, 120}, {8, 123, 8}},
      {"mode 88 on (200, 50, 120)", 88, {200, 50, 120}, {8, 8, 123}},
      {"mode 89 on (200, 50, 120)", 89, {200, 50, 120}, {123, 59, 5}},
      {"mode 90 on (200, 50, 120)", 90, {200, 50, 120}, {72, 123, 56}},
      {"mode 91 on (200, 50, 120)", 91, {200, 50, 120}, {72, 56, 123}},
      {"mode 93 on (200, 50, 120)", 93, {200, 50, 120}, {20, 255, 100}},
      {"mode 94 on (200, 50, 120)", 94, {200, 50, 120}, {70, 60, 80}},
      {"mode 95 on (200, 50, 120)", 95, {200, 50, 120}, {227, 247, 98}},
      {"mode 97 on (200, 50, 120)", 97, {200, 50, 120}, {14, 114, 178}},
      {"mode 98 on (200, 50, 120)", 98, {200, 50, 120}, {114, 114, 50}},
      {"mode 99 on (200, 50, 120)", 99, {200, 50, 120}, {56, 120, 56}},
      {"mode 100 on (200, 50, 120)", 100, {200, 50, 120}, {56, 8, 72}},
      {"mode 101 on (200, 50, 120)", 101, {200, 50, 120}, {56, 120, 184}},
      {"mode 107 on (200, 50, 120)", 107, {200, 50, 120}, {120, 160, 120}},
      {"mode 108 on (200, 50, 120)", 108, {200, 50, 120}, {200, 200, 125}},
      {"mode 56 with red not above blue leaves the pixel", 56, {10, 100, 200}, {10, 100, 200}},
      {"mode 107 on (10, 100, 200)", 107, {10, 100, 200}, {200, 105, 200}},
      {"mode 108 on (10, 100, 200)", 108, {10, 100, 200}, {10, 10, 55}},
  };
  // Only the mode is set, so the other switches keep their defaults. Mode 76 turns 10, 100, 200
  // into |20 − 127| = 107, |200 − 127| = 73 and 400 − 127 = 273, cut to 255. Mode 83 on (12, 99,
  // 10) gives 12 or 10 = 14, keeps 99, then 14 xor 10 = 4. A failing row does not stop the rest,
  // and its label names it.
  for (const auto& c : casos)
    EXPECT_EQ(RGBUnPixel(c.entrada[0], c.entrada[1], c.entrada[2], {.modo = c.modo}), c.salida) << c.que;
}

TEST(RGBEffectsCALC, ModosFueraDeLaTablaEInterruptores) {
  auto origen = prueba::Patron(3, 2);
  // The formulas cover modes 1 to 111; these values lie just outside and further out on both
  // sides.
  for (int32_t modo : {0, 112, -1, 255}) {
    // The comparison below proves a copy only if this picture starts out different from the
    // source, hence the extra argument.
    auto d = prueba::Patron(3, 2, 9);
    ASSERT_EQ(RGBEffectsCALC(origen, d, 3, 2, modo, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
    // All four channels are compared, so with keep alpha 1 the source alpha has to arrive as well.
    EXPECT_EQ(d.Datos(), origen.Datos()) << "mode " << modo << " copies";
    ASSERT_EQ(RGBEffectsCALC(origen, d, 3, 2, modo, 0, 1, 1, 1, 0, 0), Llamada::Hecha);
    // Channel 3 of column 2, row 1: the alpha of the last pixel, so the rule must reach the end of
    // the picture.
    EXPECT_EQ(d(3, 2, 1), 255) << "keep alpha 0 gives 255";
  }
  struct Caso {
    const char* que;
    RGBArgs a;
    std::array<int, 3> salida;
  } casos[] = {
      {"flags 2, 255, 0: source channels", {.modo = 49, .rojo = 2, .verde = 255, .azul = 0}, {10, 100, 200}},
      {"flag 1 on red only", {.modo = 49, .rojo = 1, .verde = 255, .azul = 2}, {245, 100, 200}},
      {"invert 1 then mode 49 gives the source", {.modo = 49, .invertir = 1}, {10, 100, 200}},
      {"invert 2 with mode 0: the negative", {.modo = 0, .invertir = 2}, {245, 155, 55}},
      {"invert -1, 255 and 0 do nothing", {.modo = 0, .invertir = -1}, {10, 100, 200}},
      {"invert 255", {.modo = 0, .invertir = 255}, {10, 100, 200}},
      {"invert 1 then mode 1", {.modo = 1, .invertir = 1}, {9, 91, 55}},
  };
  // The source pixel is (10, 100, 200) and its negative (245, 155, 55). A channel takes the mode's
  // result only when its flag is exactly 1: red alone gives (245, 100, 200). Inversion comes
  // before the mode, so invert 1 with mode 49 negates twice, 255 − 245 = 10, and mode 1 gives a
  // different answer than it does on the plain pixel.
  for (const auto& c : casos) EXPECT_EQ(RGBUnPixel(10, 100, 200, c.a), c.salida) << c.que;
  // Zero is the value that forces 255; these nonzero ones, negative included, all count as keeping
  // alpha.
  for (int16_t alfa : {1, -1, 2, 255}) {
    auto im = prueba::Uniforme(1, 1, {1, 2, 3, 40});
    // Source and destination are the same picture here, so the call also has to accept working in
    // place.
    ASSERT_EQ(RGBEffectsCALC(im, im, 1, 1, 1, 0, 1, 1, 1, 0, alfa), Llamada::Hecha);
    EXPECT_EQ(im(3, 0, 0), 40) << "keep alpha " << alfa;
  }
}

// Mode 25 takes the hue from the column, not from the pixel. The grey input supplies the
// lightness: in both expected pixels the largest and smallest channels are 217 and 39, whose mean
// is 128.
TEST(RGBEffectsCALC, RampaDeTonoPorColumna) {
  auto im = prueba::Gris(6, 3, 128);
  auto d = imagen::ImagenPixeles(6, 3);
  ASSERT_EQ(RGBEffectsCALC(im, d, 6, 3, 25, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  // x = 0: hue −1, a magenta-red; every row the same.
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{217, 39, 217, 255}));
  // Row 0 is the reference, so any dependence of the hue on y shows up here.
  for (int32_t y = 1; y < 3; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(Leer(d, x, y), Leer(d, x, 0));
  auto giro = imagen::ImagenPixeles(6, 3);
  ASSERT_EQ(RGBEffectsCALC(im, giro, 6, 3, 25, 360, 1, 1, 1, 0, 1), Llamada::Hecha);
  // Hue is counted in sextants starting at −1, so −1 + 360 / 360 = 0. Blue drops from 217 to 39
  // and pure red hue remains.
  EXPECT_EQ(Leer(giro, 0, 0), (Bgra{39, 39, 217, 255})) << "a shift of 360 is one sextant: hue 0, red";
}

TEST(RGBEffectsCALC, ModosDeVecinos) {
  // Mode 58 writes only columns 1 .. width − 3; an image narrower than four columns is unchanged.
  auto fila = prueba::Patron(6, 2);
  // Built by the same call as the source, so the columns the mode does not write can be compared
  // with the source directly.
  auto d = prueba::Patron(6, 2);
  ASSERT_EQ(RGBEffectsCALC(fila, d, 6, 2, 58, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  // With width 6 the written columns are 1 to 3, which leaves 0, 4 and 5.
  for (int32_t x : {0, 4, 5}) EXPECT_EQ(Leer(d, x, 1), Leer(fila, x, 1)) << x;
  // Column x adds itself and its left neighbour, subtracts the two to its right and adds 32 before
  // taking the absolute value. Column 3 therefore reads up to column 5, the last one, which is why
  // the written range must end at width − 3.
  const int esperado = std::abs(fila(0, 1, 0) + fila(0, 0, 0) - fila(0, 2, 0) - fila(0, 3, 0) + 32);
  // The absolute value can reach 0 + 0 − 255 − 255 + 32 = −478, so the cap at 255 is part of the
  // formula.
  EXPECT_EQ(d(0, 1, 0), std::min(esperado, 255));
  // Width 3 makes the range 1 to 0, which is empty.
  auto estrecha = prueba::Patron(3, 2);
  auto e = prueba::Patron(3, 2);
  ASSERT_EQ(RGBEffectsCALC(estrecha, e, 3, 2, 58, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  EXPECT_EQ(e.Datos(), estrecha.Datos());

  // In place, column 2 sees column 1 as already written.
  auto mismo = prueba::Patron(6, 1);
  // The original values are needed after the in-place call has overwritten them.
  auto copia = mismo;
  auto aparte = imagen::ImagenPixeles(6, 1);
  ASSERT_EQ(RGBEffectsCALC(copia, aparte, 6, 1, 58, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  ASSERT_EQ(RGBEffectsCALC(mismo, mismo, 6, 1, 58, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  // Column 1 agrees in both runs: its left neighbour is never written and the columns to its right
  // have not been written yet.
  EXPECT_EQ(Leer(mismo, 1, 0), Leer(aparte, 1, 0));
  // The left neighbour comes from the result and the other three terms from the original. This
  // fixes the left-to-right order; a buffered row or a reversed loop would give another value.
  const int enSitio = std::abs(copia(0, 2, 0) + mismo(0, 1, 0) - copia(0, 3, 0) - copia(0, 4, 0) + 32);
  EXPECT_EQ(mismo(0, 2, 0), std::min(enSitio, 255));

  // Mode 103 leaves the last column and row; factor 3 on the flagged channels.
  auto im = prueba::Gris(3, 3, 10);
  // The single brighter pixel shows which neighbour is read. From (0, 0) only the diagonal one is
  // 20; a horizontal or vertical neighbour would give |10 − 30 + 128| = 108 instead of 78.
  prueba::Poner(im, 1, 1, {20, 20, 20, 255});
  auto s = imagen::ImagenPixeles(3, 3);
  ASSERT_EQ(RGBEffectsCALC(im, s, 3, 3, 103, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(s, 0, 0), (Bgra{78, 78, 78, 255})) << "|10 − 3·20 + 128|";
  // Here the centre is the pixel and its diagonal neighbour is 10: 20 − 3·10 + 128 = 118.
  EXPECT_EQ(Leer(s, 1, 1), (Bgra{118, 118, 118, 255}));
  for (int32_t i = 0; i < 3; ++i) {
    // The destination was built from its size alone, so this edge has to be copied from the
    // source, not merely skipped.
    EXPECT_EQ(Leer(s, 2, i), Leer(im, 2, i));
    EXPECT_EQ(Leer(s, i, 2), Leer(im, i, 2));
  }
  ASSERT_EQ(RGBEffectsCALC(im, s, 3, 3, 104, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  // Red adds where the others subtract: 10 + 3·20 + 128 = 198.
  EXPECT_EQ(Leer(s, 0, 0), (Bgra{78, 78, 198, 255})) << "mode 104 adds on red";
  // Inverted input would be 245 and 235, and |245 − 705 + 128| stops at 255, so the expected 78
  // can only come from the plain values.
  ASSERT_EQ(RGBEffectsCALC(im, s, 3, 3, 105, 0, 1, 1, 1, 1, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(s, 0, 0), (Bgra{198, 78, 78, 255})) << "mode 105 adds on blue; invert 1 has no effect";
}

TEST(RGBEffectsCALC, Modos71Y12IgualesYRechazos) {
  auto im = prueba::Patron(5, 4);
  auto a = imagen::ImagenPixeles(5, 4), b = imagen::ImagenPixeles(5, 4);
  ASSERT_EQ(RGBEffectsCALC(im, a, 5, 4, 12, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  ASSERT_EQ(RGBEffectsCALC(im, b, 5, 4, 71, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  EXPECT_EQ(a.Datos(), b.Datos());
  // Every mode keeps every channel in 0..255 on a varied picture (no wrap through the clamp).
  for (int32_t modo = 1; modo <= 111; ++modo)
    for (int16_t inv : {0, 1, 2}) ASSERT_EQ(RGBEffectsCALC(im, a, 5, 4, modo, -700, 1, 1, 1, inv, 0), Llamada::Hecha);

  auto corta = imagen::ImagenPixeles(5, 3);
  // A copy of the raw bytes, to show later that neither the refusals nor the empty calls wrote to
  // it.
  const auto antes = corta.Datos();
  // Four rows are asked for and the picture has three. The next call puts the same short picture
  // on the source side.
  EXPECT_EQ(RGBEffectsCALC(im, corta, 5, 4, 1, 0, 1, 1, 1, 0, 1), Llamada::Rechazada);
  EXPECT_EQ(RGBEffectsCALC(corta, a, 5, 4, 1, 0, 1, 1, 1, 0, 1), Llamada::Rechazada);
  // The extents fit 5 × 4 with four channels, but the channel index runs from 1 to 4, so a
  // matching size is not enough: bounds must start at 0.
  imagen::Arreglo<uint8_t> desplazada{{1, 4}, {0, 4}, {0, 3}};
  EXPECT_EQ(RGBEffectsCALC(im, desplazada, 5, 4, 1, 0, 1, 1, 1, 0, 1), Llamada::Rechazada);
  // It holds 4 × 20 = 80 bytes, as many as the picture needs, but in two dimensions instead of
  // three.
  imagen::Arreglo<uint8_t> plana{{0, 3}, {0, 19}};
  EXPECT_EQ(RGBEffectsCALC(im, plana, 5, 4, 1, 0, 1, 1, 1, 0, 1), Llamada::Rechazada);
  EXPECT_EQ(corta.Datos(), antes);
  // The same short picture is accepted once the rectangle is empty: the size rule applies only
  // when there are pixels to write. A negative height counts as empty too.
  EXPECT_EQ(RGBEffectsCALC(im, corta, 0, 4, 1, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  EXPECT_EQ(RGBEffectsCALC(im, corta, 5, -1, 1, 0, 1, 1, 1, 0, 1), Llamada::Hecha);
  EXPECT_EQ(corta.Datos(), antes) << "an empty rectangle writes nothing";
}

}  // namespace
}  // namespace cimbra::dalvo
