// Directional box blurs, median blur and Gaussian blur.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Desenfoques.h"
#include "imaging/dalvo/Gaussiano.h"
#include "imaging/dalvo/Mediana.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// A row (horizontal) or a column (vertical) of grey values, alpha 1..n.
prueba::ImagenPrueba Tira(const std::vector<uint8_t>& valores, bool horizontal) {
  const int32_t n = static_cast<int32_t>(valores.size());
  auto im = horizontal ? imagen::ImagenPixeles(n, 1) : imagen::ImagenPixeles(1, n);
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t v = valores[i];
    // Alpha numbers the pixels from 1, so a result read from the wrong place shows even where the
    // greys are equal.
    Poner(im, horizontal ? i : 0, horizontal ? 0 : i, {v, v, v, uint8_t(i + 1)});
  }
  return im;
}

// The window is cut at the border and the sum divided by the pixels really inside it. With radius
// 1 the first of 10..50 is (10 + 20) / 2 = 15, and with radius 2 the second of 0..120 is (0 + 30 +
// 60 + 90) / 4 = 45. Division truncates: 151 / 5 gives 30 and 255 / 2 gives 127.
TEST(BlurDireccional, CasosDeFila) {
  struct Caso {
    const char* que;
    std::vector<uint8_t> entrada;
    int16_t radio;
    std::vector<uint8_t> salida;
  } casos[] = {
      {"r 1 on 10..50", {10, 20, 30, 40, 50}, 1, {15, 20, 30, 40, 45}},
      {"r 0 copies", {10, 20, 30, 40, 50}, 0, {10, 20, 30, 40, 50}},
      {"negative radius acts as 0", {10, 20, 30, 40, 50}, -1, {10, 20, 30, 40, 50}},
      {"r 2 near the border: columns 0..2, then 0..3", {0, 30, 60, 90, 120}, 2, {30, 45, 60, 75, 90}},
      {"r 255: the whole row's mean", {10, 20, 30, 40, 51}, 255, {30, 30, 30, 30, 30}},
      {"r 4 = W - 1: the whole row's mean", {10, 20, 30, 40, 51}, 4, {30, 30, 30, 30, 30}},
      {"means rounded down", {0, 255}, 1, {127, 127}},
      {"one pixel", {77}, 3, {77}},
  };
  // The same table runs along a row and down a column, so both functions must share the border and
  // rounding rules.
  for (const auto& c : casos)
    for (bool horizontal : {true, false}) {
      const auto origen = Tira(c.entrada, horizontal);
      const auto copia = origen.Datos();
      const int32_t n = static_cast<int32_t>(c.entrada.size());
      auto destino = horizontal ? imagen::ImagenPixeles(n, 1) : imagen::ImagenPixeles(1, n);
      const Llamada llamada = horizontal ? BlurHorizontal(origen, destino, n, 1, c.radio, 0)
                                         : BlurVertical(origen, destino, 1, n, c.radio, 0);
      ASSERT_EQ(llamada, Llamada::Hecha);
      for (int32_t i = 0; i < n; ++i) {
        const auto p = Leer(destino, horizontal ? i : 0, horizontal ? 0 : i);
        // The expected alpha is the source's own i + 1: the blur averages colour and copies alpha.
        EXPECT_EQ(p, (Bgra{c.salida[i], c.salida[i], c.salida[i], uint8_t(i + 1)}))
            << c.que << (horizontal ? " horizontal " : " vertical ") << i;
      }
      EXPECT_EQ(origen.Datos(), copia) << "source unchanged";
    }
}

// Guards against a running sum that leaks from one row into the next. If the 90 at the end of row
// 0 entered the window of (0, 1), its blue would no longer be (30 + 0) / 2 = 15.
TEST(BlurDireccional, CadaFilaPorSeparado) {
  auto im = prueba::Gris(3, 2, 0, 0);
  Poner(im, 2, 0, {90, 90, 90, 0});
  Poner(im, 0, 1, {30, 60, 90, 0});
  auto destino = imagen::ImagenPixeles(3, 2);
  ASSERT_EQ(BlurHorizontal(im, destino, 3, 2, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(destino, 1, 0), (Bgra{30, 30, 30, 0}));
  EXPECT_EQ(Leer(destino, 0, 1), (Bgra{15, 30, 45, 0})) << "channels summed apart";
  EXPECT_EQ(Leer(destino, 2, 1), (Bgra{0, 0, 0, 0}));
  // The vertical pass reuses the destination, which is overwritten. Pixel (2, 1) has two rows in
  // reach, so it becomes (90 + 0) / 2 = 45.
  ASSERT_EQ(BlurVertical(im, destino, 3, 2, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(destino, 2, 1), (Bgra{45, 45, 45, 0}));
}

TEST(BlurDireccional, ArregloMasAnchoQueLaImagen) {
  // Columns from W on keep their bytes; rows are Nc·Nx bytes apart.
  auto origen = prueba::Patron(5, 2);
  auto destino = prueba::Patron(5, 2, 9);
  const auto antes = destino;
  // Radius 0 turns the blur into a plain copy, so a wrong row stride shows as misplaced pixels in
  // row 1.
  ASSERT_EQ(BlurHorizontal(origen, destino, 3, 2, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(Leer(destino, x, y), Leer(origen, x, y)) << x << "," << y;
    for (int32_t x = 3; x < 5; ++x) EXPECT_EQ(Leer(destino, x, y), Leer(antes, x, y)) << x << "," << y;
  }
}

TEST(BlurDireccional, VaciosYRechazos) {
  auto origen = prueba::Patron(3, 3);
  auto destino = prueba::Patron(3, 3, 1);
  const auto antes = destino.Datos();
  // A width or height of zero or less counts as a finished call that does nothing, not as a
  // rejection.
  for (auto [w, h] : {std::pair{0, 3}, {3, 0}, {-1, 3}}) {
    EXPECT_EQ(BlurHorizontal(origen, destino, w, h, 1, 0), Llamada::Hecha);
    EXPECT_EQ(BlurVertical(origen, destino, w, h, 1, 0), Llamada::Hecha);
  }
  // Either picture being one row short is enough to reject the call. The closing comparison covers
  // the empty calls as well as the rejected ones, since none of them may write to destino.
  auto corta = imagen::ImagenPixeles(3, 2);
  EXPECT_EQ(BlurHorizontal(origen, corta, 3, 3, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(BlurVertical(corta, destino, 3, 3, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(destino.Datos(), antes);
}

// Median blur -------------------------------------------------------------------------

// Columns (or rows) of constant grey values.
prueba::ImagenPrueba Columnas(const std::vector<uint8_t>& valores, int32_t alto) {
  // Every row is the same, so a square window holds each column value 2r + 1 times and its median
  // equals the median of the column values alone. That lets the border tests be worked out in one
  // dimension.
  const int32_t ancho = static_cast<int32_t>(valores.size());
  auto im = imagen::ImagenPixeles(ancho, alto);
  for (int32_t y = 0; y < alto; ++y)
    for (int32_t x = 0; x < ancho; ++x) Poner(im, x, y, {valores[x], valores[x], valores[x], 255});
  return im;
}

// Column 0 is not filtered: it repeats the result of column 1. With radius 0 the other columns are
// plain copies, which leaves that rule as the one visible change.
TEST(MedianBlur, RadioCeroCopiaSalvoLaColumnaCero) {
  auto origen = prueba::Patron(4, 3);
  const auto copia = origen.Datos();
  auto destino = prueba::Uniforme(4, 3, {1, 1, 1, 1});
  ASSERT_EQ(MedianBlur(origen, destino, 4, 3, 0, -1), Llamada::Hecha);
  for (int32_t y = 0; y < 3; ++y) {
    EXPECT_EQ(Leer(destino, 0, y), Leer(origen, 1, y));
    for (int32_t x = 1; x < 4; ++x) EXPECT_EQ(Leer(destino, x, y), Leer(origen, x, y));
  }
  EXPECT_EQ(origen.Datos(), copia);
}

TEST(MedianBlur, NovenaMuestraYUniformes) {
  // Sorted, these are 10, 30, 30, 30, 40, 50, 60, 70, 200. The neighbours of the median 40 differ
  // from it, so a rank that is off by one in either direction fails.
  const uint8_t azules[9] = {200, 10, 30, 70, 30, 60, 30, 50, 40};
  auto im = prueba::Gris(3, 3, 0);
  for (int i = 0; i < 9; ++i) im(0, i % 3, i / 3) = azules[i];
  auto destino = imagen::ImagenPixeles(3, 3);
  ASSERT_EQ(MedianBlur(im, destino, 3, 3, 1, 0), Llamada::Hecha);
  EXPECT_EQ(destino(0, 1, 1), 40) << "the 5th smallest of nine";

  auto uniforme = prueba::Gris(6, 5, 90);
  auto mancha = uniforme;
  // Blue and red are far above 90 and green far below, so the spot tests removal of outliers on
  // both sides of the median.
  Poner(mancha, 3, 2, {255, 0, 255, 255});
  for (int32_t r : {1, 2}) {
    auto d1 = imagen::ImagenPixeles(6, 5), d2 = imagen::ImagenPixeles(6, 5);
    // MedianBlur writes its left margin back into the source, so each radius works on fresh copies
    // and one run can't feed the next.
    auto u = uniforme, m = mancha;
    ASSERT_EQ(MedianBlur(u, d1, 6, 5, r, -1), Llamada::Hecha);
    ASSERT_EQ(MedianBlur(m, d2, 6, 5, r, -1), Llamada::Hecha);
    EXPECT_EQ(d1.Datos(), uniforme.Datos()) << "uniform stays uniform, r " << r;
    // With radius 2, row 0 reads rows 2, 1, 0, 1, 2 and so counts the spot twice, still far from
    // the 13th of 25 ranks that decides the result.
    EXPECT_EQ(d2.Datos(), uniforme.Datos()) << "a lone pixel disappears, r " << r;
  }
}

TEST(MedianBlur, BordesPorLaReglaDeEspejo) {
  // Right border, W = 10, r = 2: x = 9 reads columns 7, 8, 9, 8, 9.
  const std::vector<uint8_t> columnas{0, 0, 0, 0, 0, 0, 10, 20, 200, 250};
  auto im = Columnas(columnas, 5);
  auto destino = imagen::ImagenPixeles(10, 5);
  // Columns 7, 8, 9, 8, 9 hold 20, 200, 250, 200, 250, whose median is 200. Repeating the last
  // column would read 20, 200, 250, 250, 250 instead.
  ASSERT_EQ(MedianBlur(im, destino, 10, 5, 2, 0), Llamada::Hecha);
  EXPECT_EQ(destino(0, 9, 2), 200) << "replicating the border would give 250";

  // Top border, r = 2: y = 0 reads rows 2, 1, 0, 1, 2; bottom, H = 10: y = 9 reads 7, 8, 9, 8, 9.
  auto filas = imagen::ImagenPixeles(5, 10);
  // The top samples are 20, 200, 250, 200, 20 and the bottom ones 20, 200, 250, 200, 250. Both
  // have median 200, while repeating the edge row would give 250 at either end.
  const uint8_t valor[10] = {250, 200, 20, 10, 0, 0, 0, 20, 200, 250};
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 5; ++x) Poner(filas, x, y, {valor[y], valor[y], valor[y], 0});
  auto d = imagen::ImagenPixeles(5, 10);
  ASSERT_EQ(MedianBlur(filas, d, 5, 10, 2, 0), Llamada::Hecha);
  EXPECT_EQ(d(0, 2, 0), 200) << "rows 2, 1, 0, 1, 2";
  EXPECT_EQ(d(0, 2, 9), 200) << "rows 7, 8, 9, 8, 9";
}

// The order in the margin matters: columns nearer the border use a smaller radius and read
// neighbours that are already filtered, so the work must go from the inside outwards.
TEST(MedianBlur, MargenIzquierdoRecursivo) {
  // r = 3: column 2 with radius 2 (columns 0..4), then column 1 with radius 1
  // (columns 0..2, column 2 already filtered), column 0 repeats column 1.
  const std::vector<uint8_t> columnas{0, 100, 10, 200, 50, 60, 70, 80};
  auto im = Columnas(columnas, 7);
  auto destino = imagen::ImagenPixeles(8, 7);
  ASSERT_EQ(MedianBlur(im, destino, 8, 7, 3, 0), Llamada::Hecha);
  EXPECT_EQ(destino(0, 2, 3), 50) << "median of columns 0..4: 0, 100, 10, 200, 50";
  // Without the earlier step column 2 would still hold 10, and the median of 0, 100, 10 would be
  // 10. The result 50 therefore proves both the order and the write back into the source.
  EXPECT_EQ(destino(0, 1, 3), 50) << "median of 0, 100 and the filtered 50";
  EXPECT_EQ(destino(0, 0, 3), 50);
  for (int32_t x : {1, 2}) EXPECT_EQ(Leer(im, x, 3), Leer(destino, x, 3)) << "margin copied back into the source";
}

// Alpha is filtered for the flag -1 alone, and the other values tested, 1 and 255 among them,
// leave the destination's alpha as it was. The hole of 0 among alphas of 100 shows whether the
// median ran, and the preset 7 shows whether alpha was written.
TEST(MedianBlur, BanderaDeAlfa) {
  struct Caso {
    int16_t bandera;
    bool filtra;
  } casos[] = {{-1, true}, {0, false}, {1, false}, {2, false}, {255, false}};
  for (const auto& c : casos) {
    auto im = prueba::Uniforme(4, 4, {10, 10, 10, 100});
    im(3, 2, 2) = 0;
    auto destino = prueba::Uniforme(4, 4, {0, 0, 0, 7});
    ASSERT_EQ(MedianBlur(im, destino, 4, 4, 1, c.bandera), Llamada::Hecha);
    EXPECT_EQ(destino(3, 2, 2), c.filtra ? 100 : 7) << c.bandera;
    EXPECT_EQ(destino(3, 0, 1), c.filtra ? 100 : 7) << "column 0 takes column 1's alpha";
    // The margin is copied back as whole pixels. With alpha filtering off, the source's 100 is
    // therefore replaced by the destination's 7, a side effect callers see in their source
    // picture.
    EXPECT_EQ(im(3, 0, 1), c.filtra ? 100 : 7) << "margin copy carries the destination's alpha";
  }
}

// Height 0 is accepted although radius 1 exceeds min(4, 0), so the empty case is answered before
// the radius check. Width 1 is refused even with radius 0, where column 0 would have no column 1
// to repeat.
TEST(MedianBlur, LimitesYRechazos) {
  auto origen = prueba::Patron(4, 3);
  auto destino = prueba::Patron(4, 3, 2);
  const auto antes = destino.Datos(), fuente = origen.Datos();
  struct Caso {
    const char* que;
    int32_t w, h, r;
    Llamada llamada;
  } casos[] = {
      {"H 0: nothing", 4, 0, 1, Llamada::Hecha},
      {"r above min(W, H)", 4, 3, 4, Llamada::Rechazada},
      {"negative r", 4, 3, -1, Llamada::Rechazada},
      {"W 1", 1, 3, 0, Llamada::Rechazada},
      {"W 0 with rows", 0, 3, 0, Llamada::Rechazada},
      {"arrays too small", 5, 3, 1, Llamada::Rechazada},
  };
  for (const auto& c : casos) EXPECT_EQ(MedianBlur(origen, destino, c.w, c.h, c.r, -1), c.llamada) << c.que;
  // Compared once after the loop: none of the calls, accepted or rejected, may touch either
  // picture.
  EXPECT_EQ(destino.Datos(), antes);
  EXPECT_EQ(origen.Datos(), fuente);

  auto chica = prueba::Patron(3, 3);
  auto dChica = imagen::ImagenPixeles(3, 3);
  // The upper limit is inclusive: radius 3 works on 3×3, while the table above refuses 4 on 4×3.
  EXPECT_EQ(MedianBlur(chica, dChica, 3, 3, 3, -1), Llamada::Hecha) << "r = min(W, H) stays inside";
}

// Gaussian blur ------------------------------------------------------------------------

imagen::Arreglo<int32_t> Gauss() {
  // The weights add up to 273, which is the divisor the weight cases below rely on, so a flat area
  // keeps its value.
  const int32_t filas[5][5] = {
      {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
  auto k = prueba::Nucleo<int32_t>(2);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) k(dx, dy) = filas[dy + 2][dx + 2];
  return k;
}

Llamada Gaussiano(prueba::ImagenPrueba& origen, prueba::ImagenPrueba& destino, const imagen::Arreglo<int32_t>& k,
                  int32_t w, int32_t h, int32_t pasadas) {
  return GaussianBlurP(origen, destino, k, w, h, pasadas, 0);
}

TEST(GaussianBlurP, UniformeSigueUniforme) {
  for (int32_t pasadas : {1, 3}) {
    auto origen = prueba::Uniforme(7, 6, {10, 20, 30, 40});
    // The destination starts as a copy because smoothing doesn't reach the two-pixel frame and its
    // alpha is kept from the destination; any other start would leave a different border.
    auto destino = origen;
    ASSERT_EQ(Gaussiano(origen, destino, Gauss(), 7, 6, pasadas), Llamada::Hecha);
    EXPECT_EQ(destino.Datos(), prueba::Uniforme(7, 6, {10, 20, 30, 40}).Datos()) << pasadas;
  }
}

// A single centre weight reduces the blur to value × weight / 273, cut to 0..255. So 255 × 272 /
// 273 = 254.07 truncates to 254, 200 × 546 / 273 = 400 stops at 255, and -100 becomes 0. Alpha
// goes through the same sum as the colours.
TEST(GaussianBlurP, PesosUnicos) {
  struct Caso {
    const char* que;
    int32_t peso;
    uint8_t entrada, salida;
  } casos[] = {
      {"272: 1 truncates to 0", 272, 1, 0},      {"272: 255 to 254", 272, 255, 254},
      {"546 doubles", 546, 100, 200},            {"546 stops at 255", 546, 200, 255},
      {"negative weight gives 0", -273, 100, 0},
  };
  for (const auto& c : casos) {
    auto k = prueba::Nucleo<int32_t>(2, {{{0, 0}, c.peso}});
    auto origen = prueba::Gris(6, 6, c.entrada, c.entrada);
    auto destino = imagen::ImagenPixeles(6, 6);
    ASSERT_EQ(Gaussiano(origen, destino, k, 6, 6, 1), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 2, 3), (Bgra{c.salida, c.salida, c.salida, c.salida})) << c.que;
  }
}

// Blue grows by 10 per column and is constant down a column. With the indices swapped, (2, 2)
// would read the pixel below and stay 20 instead of becoming 30.
TEST(GaussianBlurP, PrimerIndiceHorizontal) {
  auto k = prueba::Nucleo<int32_t>(2, {{{1, 0}, 273}});
  auto origen = imagen::ImagenPixeles(7, 5);
  for (int32_t x = 0; x < 7; ++x)
    for (int32_t y = 0; y < 5; ++y) Poner(origen, x, y, {uint8_t(10 * x), 0, 0, 0});
  auto destino = imagen::ImagenPixeles(7, 5);
  ASSERT_EQ(Gaussiano(origen, destino, k, 7, 5, 1), Llamada::Hecha);
  EXPECT_EQ(destino(0, 2, 2), 30);
  EXPECT_EQ(destino(0, 4, 2), 50) << "each pixel takes the one to its right";
}

// The expected values fix the order of the fill: rows first, from column 2, then columns, from row
// 2. Pixel (1, 1) gets the smoothed colour by way of (1, 2), which the row fill has just set.
// Pixel (0, 1) took column 2 of its own row before the column fill replaced it, so it keeps an
// entry value.
TEST(GaussianBlurP, MarcoRellenadoYEsquinas) {
  // W = H = 5: only (2, 2) is smoothed; the frame takes its colour except the
  // corners and the pixels (0, 1), (0, 3), (4, 1), (4, 3); alpha of the frame stays.
  auto k = prueba::Nucleo<int32_t>(2, {{{0, 0}, 273}});
  auto origen = prueba::Gris(5, 5, 0, 0);
  Poner(origen, 2, 2, {50, 60, 70, 80});
  auto destino = prueba::Patron(5, 5);
  const auto entrada = destino;
  ASSERT_EQ(Gaussiano(origen, destino, k, 5, 5, 1), Llamada::Hecha);
  // Coordinates outside both tables are expected to end with the colour of (2, 2).
  const std::set<std::pair<int, int>> entradaColor{{0, 0}, {4, 0}, {0, 4}, {4, 4}};
  const std::map<std::pair<int, int>, std::pair<int, int>> deFila{
      {{0, 1}, {2, 1}}, {{0, 3}, {2, 3}}, {{4, 1}, {2, 1}}, {{4, 3}, {2, 3}}};
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 5; ++x) {
      const Bgra p = Leer(destino, x, y);
      if (x == 2 && y == 2) {
        EXPECT_EQ(p, (Bgra{50, 60, 70, 80}));
        continue;
      }
      EXPECT_EQ(p.a, entrada(3, x, y)) << "frame alpha kept at " << x << "," << y;
      if (entradaColor.count({x, y})) {
        EXPECT_EQ(p.b, entrada(0, x, y)) << "corner " << x << "," << y;
      } else if (deFila.count({x, y})) {
        const auto [fx, fy] = deFila.at({x, y});
        EXPECT_EQ(p.b, entrada(0, fx, fy)) << "entry value of the row's source at " << x << "," << y;
      } else {
        EXPECT_EQ((Bgra{p.b, p.g, p.r, 0}), (Bgra{50, 60, 70, 0})) << x << "," << y;
      }
    }
  EXPECT_EQ(Leer(origen, 2, 2), (Bgra{50, 60, 70, 80})) << "the source holds the destination of the last pass";
}

TEST(GaussianBlurP, PasadasYTamanosPequenos) {
  // passes 0 (and -1): only the frame colours change.
  for (int32_t pasadas : {0, -1}) {
    auto origen = prueba::Patron(6, 6);
    const auto fuente = origen.Datos();
    auto destino = prueba::Patron(6, 6, 3);
    const auto entrada = destino;
    ASSERT_EQ(Gaussiano(origen, destino, Gauss(), 6, 6, pasadas), Llamada::Hecha);
    EXPECT_EQ(origen.Datos(), fuente);
    EXPECT_EQ(Leer(destino, 2, 3), Leer(entrada, 2, 3));
    EXPECT_EQ(Leer(destino, 3, 2), Leer(entrada, 3, 2));
    EXPECT_EQ(destino(0, 0, 2), entrada(0, 2, 2));
    EXPECT_EQ(destino(3, 0, 2), entrada(3, 0, 2));
  }
  // Below 5 with both sides at least 3: no smoothing, copy and fill still run.
  {
    // The source check depends on order: each pass first copies the destination back, and the
    // frame is filled after the last one, so the source holds the unfilled picture.
    auto origen = prueba::Patron(4, 3);
    auto destino = prueba::Patron(4, 3, 9);
    const auto entrada = destino;
    ASSERT_EQ(Gaussiano(origen, destino, Gauss(), 4, 3, 2), Llamada::Hecha);
    EXPECT_EQ(destino(0, 0, 1), entrada(0, 2, 1)) << "row 1 filled from column 2";
    EXPECT_EQ(destino(0, 1, 0), entrada(0, 1, 2)) << "with H = 3 the column fill spreads row 2";
    EXPECT_EQ(origen(0, 3, 2), entrada(0, 3, 2)) << "source takes the destination before the fill";
  }
  // One side below 3: the frame fill that would leave the picture does not run.
  for (auto [w, h] : {std::pair{6, 2}, {2, 6}, {1, 1}}) {
    auto origen = prueba::Patron(6, 6);
    auto destino = prueba::Patron(6, 6, 4);
    const auto entrada = destino.Datos();
    ASSERT_EQ(Gaussiano(origen, destino, Gauss(), w, h, 1), Llamada::Hecha);
    EXPECT_EQ(destino.Datos(), entrada) << w << "x" << h;
  }
  // A huge pass count on a picture that stops changing ends at once.
  auto origen = prueba::Uniforme(9, 9, {10, 20, 30, 40});
  auto destino = origen;
  const auto inicio = std::chrono::steady_clock::now();
  // 25 inner pixels times 25 weights for each of 2,147,483,647 passes could not finish within the
  // five seconds, so passing depends on stopping once a pass changes nothing.
  ASSERT_EQ(Gaussiano(origen, destino, Gauss(), 9, 9, INT32_MAX), Llamada::Hecha);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
}

// The first pass reads a source of 200 throughout. For (2, 4) the second one finds zeros in
// columns 0 and 1, whose weights are 17 + 66 = 83, leaving 200 × 190 / 273, about 139. The frame
// is filled after the last pass; filling it between passes would hide this drop.
TEST(GaussianBlurP, DosPasadasLeenElMarcoCopiado) {
  auto origen = prueba::Gris(9, 9, 200, 200);
  auto destino = imagen::ImagenPixeles(9, 9);
  ASSERT_EQ(Gaussiano(origen, destino, Gauss(), 9, 9, 1), Llamada::Hecha);
  const uint8_t una = destino(0, 2, 4);
  auto origen2 = prueba::Gris(9, 9, 200, 200);
  auto destino2 = imagen::ImagenPixeles(9, 9);
  ASSERT_EQ(Gaussiano(origen2, destino2, Gauss(), 9, 9, 2), Llamada::Hecha);
  EXPECT_EQ(una, 200);
  EXPECT_LT(destino2(0, 2, 4), una) << "the second pass reads the zero frame copied into the source";
}

// In place, results feed later pixels of the same row: column 2 takes the 10 of column 1, column 3
// takes that 10, and so does column 4. Separate arrays would give 30, so the left-to-right scan is
// part of the expected behaviour.
TEST(GaussianBlurP, MismoArregloEnSuSitio) {
  auto k = prueba::Nucleo<int32_t>(2, {{{-1, 0}, 273}});
  auto im = imagen::ImagenPixeles(7, 5);
  for (int32_t x = 0; x < 7; ++x)
    for (int32_t y = 0; y < 5; ++y) Poner(im, x, y, {uint8_t(10 * x), 0, 0, 0});
  ASSERT_EQ(Gaussiano(im, im, k, 7, 5, 1), Llamada::Hecha);
  EXPECT_EQ(im(0, 4, 2), 10) << "each pixel takes its left neighbour, already written";
}

// The kernel must have two dimensions, each running from -2 to 2. The 0-based one has the right
// 5×5 size and is still refused, so the bounds themselves are checked and not just the count.
TEST(GaussianBlurP, Rechazos) {
  auto origen = prueba::Patron(6, 6);
  auto destino = prueba::Patron(6, 6, 1);
  const auto antes = destino.Datos();
  imagen::Arreglo<int32_t> ceroBase{{0, 4}, {0, 4}};
  imagen::Arreglo<int32_t> chico{{-1, 1}, {-1, 1}};
  imagen::Arreglo<int32_t> lista{{-2, 2}};
  EXPECT_EQ(Gaussiano(origen, destino, ceroBase, 6, 6, 1), Llamada::Rechazada) << "0-based kernel";
  EXPECT_EQ(Gaussiano(origen, destino, chico, 6, 6, 1), Llamada::Rechazada) << "3×3 kernel";
  EXPECT_EQ(Gaussiano(origen, destino, lista, 6, 6, 1), Llamada::Rechazada) << "rank 1";
  auto corta = imagen::ImagenPixeles(6, 5);
  EXPECT_EQ(Gaussiano(origen, corta, Gauss(), 6, 6, 1), Llamada::Rechazada);
  EXPECT_EQ(destino.Datos(), antes);
}

}  // namespace
}  // namespace cimbra::dalvo
