// Two-tone painting, halftone cells and ordered dithering.
#include <gtest/gtest.h>

#include <string>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"
#include "imaging/dalvo/DosTonos.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// All three bytes are equal in both colours, so the halftone and dithering maps below do not
// depend on channel order.
constexpr int32_t kBlanco = 0xFFFFFF, kNegro = 0;
constexpr int32_t kClaroT = 0x00C8C8C8;   // 200 grey
constexpr int32_t kOscuroT = 0x00102030;  // red 0x30, green 0x20, blue 0x10

TEST(BlockMean, MediaConMargenEnCero) {
  // Both bounds are inclusive and begin at −1, so a block may start in the margin. The single 200
  // makes each mean easy to follow: a 3 × 3 block that contains it gives 200 / 9, cut to 22.
  imagen::Arreglo<int32_t> mapa{{-1, 4}, {-1, 4}};
  mapa(2, 2) = 200;
  struct Caso {
    const char* que;
    int32_t y0, x0;
    int16_t ancho, alto;
    int32_t media;
  } casos[] = {
      {"one cell of 200 among nine", 2, 2, 3, 3, 22},
      {"block crossing the upper bound still divides by 9", 2, 2, 3, 3, 22},
      {"block from the lower corner", 0, 0, 3, 3, 22},
      {"block beyond the map in x: 200 / 9", 2, 2, 3, 3, 22},
      {"block of width 0", 2, 2, 0, 3, 0},
      {"block of negative height", 2, 2, 3, -1, 0},
      {"one cell", 2, 2, 1, 1, 200},
      {"block reaching past x = 4 counts those cells as 0", 0, 2, 5, 3, 13},
  };
  for (const auto& c : casos) {
    // Starting from −5 proves that an empty block stores 0 and does not just leave the result
    // alone.
    int32_t r = -5;
    BlockMean(VistaArreglo<const int32_t>(mapa.Vista()), c.y0, c.x0, c.ancho, c.alto, r);
    EXPECT_EQ(r, c.media) << c.que;
  }
}

// One pixel through OrderedPC1: level 0 makes it bright, 255 dark.
Bgra PintarUno(Bgra entrada, bool brillante, uint8_t modo, int16_t usa = 0, Bgra relleno = {7, 8, 9, 0},
               Bgra alterna = {17, 18, 19, 0}) {
  const auto a = prueba::Uniforme(1, 1, entrada);
  // The target's own colour is recognisable, so a mode that paints nothing shows 1, 2, 3. Its
  // alpha of 4 must always give way to the source's alpha.
  auto b = prueba::Uniforme(1, 1, {1, 2, 3, 4});
  // Fill and alternate have different colours and alpha 0: the result tells which picture was
  // read, and that its alpha was not taken.
  const auto c = prueba::Uniforme(1, 1, relleno), d = prueba::Uniforme(1, 1, alterna);
  EXPECT_EQ(OrderedPC1(a, b, c, d, 1, 1, brillante ? 0 : 255, kClaroT, kOscuroT, modo, usa), Llamada::Hecha);
  return Leer(b, 0, 0);
}

// Mode 5 on {100, 100, 200}: the mean is 133, and one and a half times the distance from it gives
// 133 − 49.5 = 83.5 and 133 + 100.5 = 233.5, rounded to even as 84 and 234. Pure red has mean 85,
// so its channels would pass 0 and 255 and are clamped. The flag counts as set only when it is −1,
// and only modes 2 and 3 take it into account.
TEST(PinturaDosTonos, ModosDePintura) {
  const Bgra p{50, 100, 255, 66};
  struct Caso {
    const char* que;
    Bgra entrada;
    bool brillante;
    uint8_t modo;
    int16_t usa;
    Bgra salida;
  } casos[] = {
      {"mode 0 bright", p, true, 0, 0, {200, 200, 200, 66}},
      {"mode 0 dark", p, false, 0, 0, {0x10, 0x20, 0x30, 66}},
      {"mode 1 bright: fill's pixel", p, true, 1, 0, {7, 8, 9, 66}},
      {"mode 1 dark", p, false, 1, 0, {0x10, 0x20, 0x30, 66}},
      {"mode 2 bright, flag -1: alternate's pixel", p, true, 2, -1, {17, 18, 19, 66}},
      {"mode 2 bright, flag 1 is not set", p, true, 2, 1, {200, 200, 200, 66}},
      {"mode 2 bright, flag 255 is not set", p, true, 2, 255, {200, 200, 200, 66}},
      {"mode 2 dark, flag -1", p, false, 2, -1, {0x10, 0x20, 0x30, 66}},
      {"mode 3 dark, flag -1: alternate's pixel", p, false, 3, -1, {17, 18, 19, 66}},
      {"mode 3 dark, flag 0", p, false, 3, 0, {0x10, 0x20, 0x30, 66}},
      {"mode 3 bright, flag -1", p, true, 3, -1, {200, 200, 200, 66}},
      {"mode 4 bright: the source", p, true, 4, 0, {50, 100, 255, 66}},
      {"mode 4 dark: lowered by 80", p, false, 4, 0, {0, 20, 175, 66}},
      {"mode 5 bright", p, true, 5, 0, {200, 200, 200, 66}},
      {"mode 5 dark: saturation raised around 133", {100, 100, 200, 66}, false, 5, 0, {84, 84, 234, 66}},
      {"mode 5 dark clamps", {0, 0, 255, 66}, false, 5, 0, {0, 0, 255, 66}},
      {"mode 6 paints nothing", p, true, 6, 0, {1, 2, 3, 66}},
      {"mode 255 paints nothing", p, false, 255, 0, {1, 2, 3, 66}},
  };
  for (const auto& c : casos) EXPECT_EQ(PintarUno(c.entrada, c.brillante, c.modo, c.usa), c.salida) << c.que;
}

// Nine levels, each marking one pixel of the cell: level k marks (k mod 3, k / 3).
imagen::Arreglo<uint8_t> PatronEscalera(int32_t niveles, uint8_t marca = 49) {
  imagen::Arreglo<uint8_t> p{{0, 2}, {0, 2}, {0, niveles - 1}};
  // With nine levels each pixel of the cell is marked once. With three levels only the top row is
  // marked, which is why the line test expects white in row 0 alone.
  for (int32_t k = 0; k < niveles; ++k) p(k % 3, (k / 3) % 3, k) = marca;
  return p;
}

// The thresholds are returned with the image because the call scales them in place, and the tests
// look at both.
struct Trama {
  prueba::ImagenPrueba b;
  imagen::Arreglo<int32_t> t;
};

// Runs either halftone with white marks on black. The threshold list must hold at least 9 values,
// or 3 for lines, since it is indexed without a check. Fill and alternate are 1 × 1, so on larger
// images use only modes that read neither.
Trama Tramar(const prueba::ImagenPrueba& a, int32_t w, int32_t h, std::vector<int32_t> umbrales, double escala,
             uint8_t modo = 0, bool lineas = false, uint8_t marca = 49) {
  const int32_t n = lineas ? 3 : 9;
  Trama r{prueba::Uniforme(w, h, {1, 2, 3, 4}), imagen::Arreglo<int32_t>{{0, n - 1}}};
  for (int32_t k = 0; k < n; ++k) r.t(k) = umbrales[k];
  const auto p = PatronEscalera(n, marca);
  const auto vacia = imagen::ImagenPixeles(1, 1);
  const Llamada l = lineas ? HTLineP1(a, r.b, vacia, vacia, r.t, p, w, h, escala, kBlanco, kNegro, modo, 0)
                           : HTHalfToneP1(a, r.b, vacia, vacia, r.t, p, w, h, escala, kBlanco, kNegro, modo, 0);
  EXPECT_EQ(l, Llamada::Hecha);
  return r;
}

// 'W' white, 'K' black, '?' other, row by row.
std::string Mapa(const prueba::ImagenPrueba& im, int32_t w, int32_t h) {
  std::string s;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const Bgra p = Leer(im, x, y);
      // Alpha is left out of the comparison, so a map says nothing about it; tests that care read
      // it separately.
      s += (p.b == 255 && p.g == 255 && p.r == 255) ? 'W' : (p.b == 0 && p.g == 0 && p.r == 0) ? 'K' : '?';
    }
    // The separator makes each row w + 1 characters long. Code that indexes the string must use
    // that stride.
    s += '/';
  }
  return s;
}

TEST(HTHalfToneP1, UmbralesEscaladosEnSitio) {
  const auto a = prueba::Gris(3, 3, 0);
  auto r = Tramar(a, 3, 3, {5, 7, 0, 1, 2, 3, 4, 6, 8}, 20);
  EXPECT_EQ(r.t.Datos(), (std::vector<int32_t>{5, 7, 0, 1, 2, 3, 4, 6, 8})) << "scale 20 keeps them";
  r = Tramar(a, 3, 3, {5, 7, 0, 1, 2, 3, 4, 6, 8}, 10);
  // The factor is the scale divided by 20. Here 5 becomes 2.5 and then 2, while 7 becomes 3.5 and
  // then 4.
  EXPECT_EQ(r.t.Datos(), (std::vector<int32_t>{2, 4, 0, 0, 1, 2, 2, 3, 4})) << "halved, halves to even";
  const auto p = PatronEscalera(9);
  const auto vacia = imagen::ImagenPixeles(1, 1);
  auto b = prueba::Uniforme(3, 3, {});
  // The list passed in is the already halved one from the run before, so 3 becomes 1.5 and then 2.
  // A caller that wants the same picture twice must restore the thresholds between calls.
  ASSERT_EQ(HTHalfToneP1(a, b, vacia, vacia, r.t, p, 3, 3, 10, kBlanco, kNegro, 0, 0), Llamada::Hecha);
  EXPECT_EQ(r.t.Datos(), (std::vector<int32_t>{1, 2, 0, 0, 0, 1, 1, 2, 2})) << "a second call halves again";
  ASSERT_EQ(HTHalfToneP1(a, b, vacia, vacia, r.t, p, 0, 3, 20, kBlanco, kNegro, 0, 0), Llamada::Hecha);
  EXPECT_EQ(r.t.Datos(), (std::vector<int32_t>{1, 2, 0, 0, 0, 1, 1, 2, 2})) << "zero width still scales";
}

TEST(HTHalfToneP1, CeldasYNiveles) {
  // A black cell counts as mean 2: levels with threshold ≤ 2 are drawn.
  auto r = Tramar(prueba::Gris(3, 3, 0, 9), 3, 3, {0, 1, 2, 3, 300, 300, 300, 300, 300}, 20);
  // Levels 0, 1 and 2 mark the three pixels of the top row. The threshold 300 is above any mean of
  // 8-bit values, so those levels can never be drawn.
  EXPECT_EQ(Mapa(r.b, 3, 3), "WWW/KKK/KKK/");
  EXPECT_EQ(r.b(3, 2, 2), 9) << "alpha copied";
  // A white image with thresholds 0, 28, ..., 224 draws every level in every whole cell.
  r = Tramar(prueba::Gris(6, 3, 255), 6, 3, {0, 28, 56, 84, 112, 140, 168, 196, 224}, 20);
  EXPECT_EQ(Mapa(r.b, 6, 3), "WWWWWW/WWWWWW/WWWWWW/");
  // Four columns: the second cell column holds x = 3 only; its mean is 3·255 / 9 = 85.
  r = Tramar(prueba::Gris(4, 3, 255), 4, 3, {0, 85, 86, 300, 300, 300, 300, 300, 300}, 20);
  // Column 3 is the first column of the second cell, so level 0 paints it. The marks of levels 1
  // and 2 in that cell would fall at x = 4 and 5, outside the image.
  EXPECT_EQ(Mapa(r.b, 4, 3), "WWWW/KKKK/KKKK/") << "levels 0 and 1 in both cells, level 2 only in the first";
  r = Tramar(prueba::Gris(4, 3, 255), 4, 3, {0, 85, 86, 300, 300, 300, 300, 300, 300}, 20, 0, false, 1);
  EXPECT_EQ(Mapa(r.b, 4, 3), "KKKK/KKKK/KKKK/") << "a pattern byte of 1 marks nothing";
}

TEST(HTHalfToneP1, ModosCuatroYSiete) {
  const auto a = prueba::Uniforme(3, 1, {50, 100, 255, 5});
  // Only level 0 can be reached, and it marks column 0; the other two columns are background. One
  // run thus shows both treatments.
  auto r = Tramar(a, 3, 1, {0, 300, 300, 300, 300, 300, 300, 300, 300}, 20, 4);
  EXPECT_EQ(Leer(r.b, 0, 0), (Bgra{50, 100, 255, 5})) << "pattern pixel: the source";
  EXPECT_EQ(Leer(r.b, 1, 0), (Bgra{0, 20, 175, 5})) << "background: lowered by 80";
  r = Tramar(a, 3, 1, {0, 300, 300, 300, 300, 300, 300, 300, 300}, 20, 7);
  EXPECT_EQ(Leer(r.b, 0, 0), (Bgra{1, 2, 3, 5})) << "mode 7: colour untouched, alpha copied";
}

TEST(HTLineP1, TresNiveles) {
  // Thresholds of 0 are met by any mean, so all three levels are drawn.
  auto r = Tramar(prueba::Gris(3, 3, 255), 3, 3, {0, 0, 0}, 20, 0, true);
  EXPECT_EQ(Mapa(r.b, 3, 3), "WWW/KKK/KKK/");
  EXPECT_EQ(r.t.Datos().size(), 3u);
}

TEST(HTHalfToneP1, Rechazos) {
  const auto a = prueba::Gris(3, 3, 100);
  auto b = prueba::Patron(3, 3);
  const auto antes = b;
  // The lists end at 7 and 8, so t8 lacks the ninth threshold that the nine-level halftone needs.
  imagen::Arreglo<int32_t> t8{{0, 7}}, t9{{0, 8}};
  const auto p9 = PatronEscalera(9), p3 = PatronEscalera(3);
  // A 1 × 1 picture is too small for the 3 × 3 image, so a mode that reads the fill or the
  // alternate must be refused.
  const auto vacia = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(HTHalfToneP1(a, b, vacia, vacia, t8, p9, 3, 3, 20, 0, 0, 0, 0), Llamada::Rechazada) << "8 thresholds";
  EXPECT_EQ(HTHalfToneP1(a, b, vacia, vacia, t9, p3, 3, 3, 20, 0, 0, 0, 0), Llamada::Rechazada) << "3 levels";
  EXPECT_EQ(HTHalfToneP1(a, b, vacia, vacia, t9, p9, 3, 3, 20, 0, 0, 1, 0), Llamada::Rechazada) << "mode 1, no fill";
  EXPECT_EQ(HTHalfToneP1(a, b, vacia, vacia, t9, p9, 3, 3, 20, 0, 0, 2, -1), Llamada::Rechazada);
  auto mismo = a;
  // The cell means are read from the source while the target is painted, so one image cannot be
  // both. The ordered dithering further down does accept that.
  EXPECT_EQ(HTHalfToneP1(mismo, mismo, vacia, vacia, t9, p9, 3, 3, 20, 0, 0, 0, 0), Llamada::Rechazada)
      << "target is the source";
  // Width 4 goes beyond the 3 × 3 pictures.
  EXPECT_EQ(HTLineP1(a, b, vacia, vacia, t8, p3, 4, 3, 20, 0, 0, 0, 0), Llamada::Rechazada);
  // This must stay before the last call, which is accepted and does paint the target.
  EXPECT_EQ(b.Datos(), antes.Datos());
  EXPECT_EQ(HTHalfToneP1(a, b, vacia, vacia, t9, p9, 3, 3, 20, 0, 0, 2, 1), Llamada::Hecha)
      << "flag 1 does not read the alternate picture";
}

// Dithers with the 8 × 8 matrix when ocho is true, otherwise with the 4 × 4 one, and returns the
// black and white map. Mode 0 reads neither fill nor alternate, so 1 × 1 pictures suffice.
std::string Ordenar(bool ocho, const prueba::ImagenPrueba& a, int32_t w, int32_t h, int16_t nivel) {
  auto b = prueba::Uniforme(w, h, {1, 2, 3, 4});
  const auto vacia = imagen::ImagenPixeles(1, 1);
  const Llamada l = ocho ? OrderedPC2(a, b, vacia, vacia, w, h, nivel, kBlanco, kNegro, 0, 0)
                         : OrderedPC1(a, b, vacia, vacia, w, h, nivel, kBlanco, kNegro, 0, 0);
  EXPECT_EQ(l, Llamada::Hecha);
  return Mapa(b, w, h);
}

// In effect a pixel is bright when t + L exceeds twice the level, and a tie is dark. At level 128
// the limit is 256: 15 + 242 = 257 is bright, 15 + 241 = 256 is dark. At level 255 the limit is
// 510, which white only equals at the largest threshold, 255.
TEST(OrderedPC1, UmbralesDeLaMatriz) {
  struct Caso {
    const char* que;
    int32_t x;
    uint8_t gris;
    int16_t nivel;
    char esperado;
  } casos[] = {
      {"t = 15: 242 is bright", 0, 242, 128, 'W'},
      {"t = 15: 241 is dark (t + L = 256)", 0, 241, 128, 'K'},
      {"t = 255: 2 is bright", 3, 2, 128, 'W'},
      {"t = 255: 1 is dark (tie)", 3, 1, 128, 'K'},
      {"level 0: black is bright", 0, 0, 0, 'W'},
      {"level 255: white is dark", 3, 255, 255, 'K'},
      {"level 16512 wraps to -32768: all bright", 0, 0, 16512, 'W'},
      {"level -1: all bright", 0, 0, -1, 'W'},
  };
  for (const auto& c : casos) {
    auto a = prueba::Gris(4, 1, 0);
    // Column 0 meets the threshold 15 and column 3 meets 255. The rest of the row stays black and
    // is not examined.
    Poner(a, c.x, 0, {c.gris, c.gris, c.gris, 0});
    // Row 0 opens the map, so the column number is also the index into the string.
    EXPECT_EQ(Ordenar(false, a, 4, 1, c.nivel)[c.x], c.esperado) << c.que;
  }
  // Grey 128 at level 128: bright exactly where t > 128, half of the sixteen.
  EXPECT_EQ(Ordenar(false, prueba::Gris(4, 4, 128), 4, 4, 128), "KWKW/WKWK/KWKW/WKWK/")
      << "rows y, columns x: M(x, y) > 128";
}

TEST(OrderedPC2, PatronSeRepiteCadaOcho) {
  // A uniform image leaves the matrix as the only source of variation, and 16 × 16 holds two full
  // periods of 8 in each direction.
  const auto a = prueba::Gris(16, 16, 100);
  const std::string s1 = Ordenar(true, a, 16, 16, 100), s2 = Ordenar(false, a, 16, 16, 100);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      // Rows are 17 characters apart because of the separator. Every pixel is compared with its
      // counterpart in the first 8 × 8 block, and the smaller matrix likewise with its first 4 × 4
      // block.
      EXPECT_EQ(s1[y * 17 + x], s1[(y % 8) * 17 + x % 8]);
      EXPECT_EQ(s2[y * 17 + x], s2[(y % 4) * 17 + x % 4]);
    }
  // Lightness 100, level 100: bright where M(x, y) > 100; M(0, 1) = 195, M(1, 0) = 131, M(0, 0) = 3.
  EXPECT_EQ(s1.substr(0, 3), "KWK");
  // Index 17 is the first pixel of row 1, where the threshold 195 is above 100.
  EXPECT_EQ(s1[17], 'W');
}

TEST(OrderedPC1, EnSitioIgualQueAparteYRechazos) {
  const auto a = prueba::Patron(6, 5);
  auto aparte = imagen::ImagenPixeles(6, 5), mismo = a;
  const auto vacia = imagen::ImagenPixeles(1, 1);
  ASSERT_EQ(OrderedPC1(a, aparte, vacia, vacia, 6, 5, 120, kClaroT, kOscuroT, 5, 0), Llamada::Hecha);
  // Mode 5 computes dark pixels from the source colour, so the in-place run matches the separate
  // one only if each pixel is read before it is overwritten.
  ASSERT_EQ(OrderedPC1(mismo, mismo, vacia, vacia, 6, 5, 120, kClaroT, kOscuroT, 5, 0), Llamada::Hecha);
  EXPECT_EQ(mismo.Datos(), aparte.Datos());
  const auto antes = aparte;
  EXPECT_EQ(OrderedPC2(a, aparte, vacia, vacia, 7, 5, 120, 0, 0, 0, 0), Llamada::Rechazada);
  // Mode 1 needs the fill, and mode 3 with flag −1 needs the alternate; both are 1 × 1 here, so
  // these calls are refused with the target untouched.
  EXPECT_EQ(OrderedPC2(a, aparte, vacia, vacia, 6, 5, 120, 0, 0, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(OrderedPC2(a, aparte, vacia, vacia, 6, 5, 120, 0, 0, 3, -1), Llamada::Rechazada);
  EXPECT_EQ(aparte.Datos(), antes.Datos());
  EXPECT_EQ(OrderedPC2(a, aparte, vacia, vacia, 0, 5, 120, 0, 0, 0, 0), Llamada::Hecha);
}

}  // namespace
}  // namespace cimbra::dalvo
