// Polygon painters and the block, brick, hexagon and diamond pixelations.
#include <gtest/gtest.h>

#include <set>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"
#include "imaging/dalvo/Poligonos.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// The pixels of a picture that differ from a background of zeros.
std::set<std::pair<int, int>> Pintados(const prueba::ImagenPrueba& im, int32_t w, int32_t h) {
  // Channel 0, the blue one, decides alone whether a pixel counts as painted, so a painter under
  // test must be given a nonzero blue, as Linea and Triangulo do.
  std::set<std::pair<int, int>> p;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (im(0, x, y) != 0) p.insert({x, y});
  return p;
}

std::set<std::pair<int, int>> Linea(int32_t xa, int32_t ya, int32_t xb, int32_t yb, int32_t grueso,
                                    int16_t modoAlfa = 0) {
  auto im = imagen::ImagenPixeles(6, 6);
  const auto d = imagen::Pixeles::Enlazar(im, 6, 6);
  DrawThickLine(*d, 6, 6, xa, ya, xb, yb, 1, 2, 3, 4, grueso, 0, modoAlfa);
  return Pintados(im, 6, 6);
}

TEST(Poligonos, LineaGruesa) {
  using P = std::set<std::pair<int, int>>;
  EXPECT_EQ(Linea(3, 3, 3, 3, 1), (P{{3, 3}, {4, 3}, {3, 4}})) << "a point with its right and lower neighbours";
  EXPECT_EQ(Linea(3, 3, 3, 3, 0), (P{{3, 3}}));
  EXPECT_EQ(Linea(-1, 2, -1, 3, 1), (P{{0, 2}, {0, 3}})) << "steep span at x = −1 paints column 0";
  EXPECT_EQ(Linea(-1, 2, -1, 2, 1), P{}) << "a single point outside paints nothing";
  // Rows 0 and 1 give (2, 0), (3, 0), (2, 1) and (2, 1), (3, 1), (2, 2); the shared (2, 1) leaves
  // five pixels. The point in row −1 adds its lower neighbour (2, 0), which is already there.
  EXPECT_EQ(Linea(2, -1, 2, 1, 1), (P{{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}})) << "row −1 paints row 0";
  EXPECT_EQ(Linea(-1, -1, 3, -1, 1), P{}) << "shallow: an outside point plots no neighbours";
  // Ties stay on the lower coordinate: at x = 1 the exact y is 0.5 and row 0 is painted, at x = 3
  // it is 1.5 and row 1 is painted. The steep case is the same line with x and y swapped.
  EXPECT_EQ(Linea(0, 0, 4, 2, 0), (P{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}})) << "Bresenham, shallow";
  EXPECT_EQ(Linea(0, 0, 2, 4, 0), (P{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}})) << "Bresenham, steep";

  auto im = prueba::Gris(6, 6, 0, 77);
  const auto d = imagen::Pixeles::Enlazar(im, 6, 6);
  // Paints (1, 1), (2, 1) and (1, 2). The mode 0 call has to come first, because the second one
  // writes alpha over the same pixels and the initial 77 would be gone.
  DrawThickLine(*d, 6, 6, 1, 1, 1, 1, 9, 9, 9, 5, 1, 0, 0);
  EXPECT_EQ(im(3, 1, 1), 77) << "alpha mode 0 leaves alpha";
  DrawThickLine(*d, 6, 6, 1, 1, 1, 1, 9, 9, 9, 5, 1, 0, -1);
  EXPECT_EQ(Leer(im, 2, 1), (Bgra{9, 9, 9, 5})) << "alpha mode −1 writes it, neighbours included";
  EXPECT_EQ(Leer(im, 1, 1), (Bgra{9, 9, 9, 5}));
}

std::set<std::pair<int, int>> Triangulo(std::array<int32_t, 6> v) {
  auto im = imagen::ImagenPixeles(8, 8);
  const auto d = imagen::Pixeles::Enlazar(im, 8, 8);
  const uint8_t r = 1, g = 1, b = 1;
  FillTriangle(*d, *d, 8, 8, v[0], v[1], v[2], v[3], v[4], v[5], r, g, b, 0, 0);
  return Pintados(im, 8, 8);
}

TEST(Poligonos, Triangulo) {
  EXPECT_TRUE(Triangulo({3, 0, 3, 5, 3, 7}).empty()) << "three vertices in one column";
  // The next two calls rotate the same vertex cycle, so the painted set must not depend on which
  // vertex is given first.
  const auto base = Triangulo({1, 1, 5, 2, 3, 6});
  EXPECT_EQ(Triangulo({5, 2, 3, 6, 1, 1}), base);
  EXPECT_EQ(Triangulo({3, 6, 1, 1, 5, 2}), base);
  EXPECT_TRUE(base.count({1, 1}) && base.count({2, 1}) && base.count({1, 2})) << "thickened at the first vertex";
  EXPECT_TRUE(base.count({6, 2})) << "one column right of the last vertex";
  // Vertical left edge at x = −1: second half alone, its first span paints column 0.
  const auto borde = Triangulo({-1, 0, -1, 3, 2, 0});
  for (int y = 0; y <= 3; ++y) EXPECT_TRUE(borde.count({0, y})) << y;
  // Huge coordinates stay inside the picture.
  const auto enorme = Triangulo({-2000000000, -2000000000, 2000000000, 0, 0, 2000000000});
  // Between the first two vertices x differs by 4,000,000,000, more than int32_t can hold, so edge
  // arithmetic in that type would overflow. The triangle encloses the whole picture, hence
  // something has to be painted.
  EXPECT_FALSE(enorme.empty());
}

// Source whose blue is the column and green the row.
prueba::ImagenPrueba Coordenadas(int32_t w, int32_t h) {
  // Each pixel carries its own position, so a pixel read from an output names the source pixel it
  // was sampled from. This holds up to 256 pixels a side, where the byte casts wrap.
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 200, uint8_t(100 + x)});
  return im;
}

TEST(PixelizeCALC, Bloques) {
  const auto s = Coordenadas(5, 4);
  auto d = imagen::ImagenPixeles(5, 4);
  ASSERT_EQ(PixelizeCALC(s, d, 5, 4, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 1, 0), Leer(s, 2, 0)) << "x + 0.5 to even: column 2 fills column 1";
  EXPECT_EQ(Leer(d, 0, 1), Leer(s, 0, 2));
  EXPECT_EQ(Leer(d, 4, 3), Leer(s, 4, 3)) << "limited to the last column and row";
  // A block samples its start + 1.5, rounded to even: the block at 0 takes 2 and the one at 3
  // takes 4, which in the rows is cut to the last row, 3.
  ASSERT_EQ(PixelizeCALC(s, d, 5, 4, 3, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 0, 0), Leer(s, 2, 2));
  EXPECT_EQ(Leer(d, 3, 0), Leer(s, 4, 2)) << "4.5 to even";
  EXPECT_EQ(Leer(d, 2, 3), Leer(s, 2, 3)) << "the last block row samples the last row";
  ASSERT_EQ(PixelizeCALC(s, d, 5, 4, 100, -1), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(Leer(d, x, y), Leer(s, 4, 3));
  auto e = prueba::Gris(5, 4, 0, 9);
  ASSERT_EQ(PixelizeCALC(s, e, 5, 4, 2, 0), Llamada::Hecha);
  EXPECT_EQ(e(3, 0, 0), 9) << "alpha mode 0 keeps the destination's alpha";
  EXPECT_EQ(e(0, 0, 0), 1);

  // In place, the one-pixel last column is sampled after the block to its left covered it.
  auto mismo = Coordenadas(5, 4);
  // The block at column 2 has already put its sample, the original (3, 1), into column 4 when the
  // last block reads (4, 1). With a separate destination that block reads the untouched (4, 1).
  ASSERT_EQ(PixelizeCALC(mismo, mismo, 5, 4, 2, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(mismo, 4, 0), Leer(mismo, 3, 0));
  auto aparte = imagen::ImagenPixeles(5, 4);
  ASSERT_EQ(PixelizeCALC(Coordenadas(5, 4), aparte, 5, 4, 2, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(aparte, 4, 0), Leer(s, 4, 1));

  // The comparison with this copy has to precede the final call, which is accepted and writes d.
  const auto antes = d.Datos();
  // The last value is the lowest int, written as a subtraction because the literal 2147483648 does
  // not fit in int.
  for (int32_t b : {0, -1, -2147483647 - 1}) EXPECT_EQ(PixelizeCALC(s, d, 5, 4, b, -1), Llamada::Rechazada);
  EXPECT_EQ(PixelizeCALC(s, imagen::ImagenPixeles(5, 3), 5, 4, 2, -1), Llamada::Rechazada);
  EXPECT_EQ(d.Datos(), antes);
  EXPECT_EQ(PixelizeCALC(s, d, 5, 4, 2147483647, -1), Llamada::Hecha) << "a block larger than any picture";
}

TEST(PixelBricksCALC, FilasVisibles) {
  // Colour by row only: which brick row shows on each image row.
  auto s = imagen::ImagenPixeles(12, 20);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 12; ++x) prueba::Poner(s, x, y, {uint8_t(y), 0, 0, 255});
  auto d = imagen::ImagenPixeles(12, 20);
  const int16_t alfa = -1;
  ASSERT_EQ(PixelBricksCALC(s, d, 12, 20, 5, alfa), Llamada::Hecha);
  // Blue holds the source row, so these are the rows sampled: row 0 fills image rows 0 to 1, row 2
  // fills 2 to 4, row 8 fills 5 to 11, row 12 fills 12 to 14 and row 18 fills 15 to 19.
  const int esperado5[20] = {0, 0, 2, 2, 2, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 18, 18, 18, 18, 18};
  for (int32_t y = 0; y < 20; ++y) EXPECT_EQ(d(0, 7, y), esperado5[y]) << "n 5, row " << y;
  ASSERT_EQ(PixelBricksCALC(s, d, 12, 20, 1, alfa), Llamada::Hecha);
  const int esperado1[6] = {0, 2, 2, 4, 4, 6};
  for (int32_t y = 0; y < 6; ++y) EXPECT_EQ(d(0, 3, y), esperado1[y]) << "n 1: only offset rows, row " << y;
  const int16_t cero = 0;
  auto e = prueba::Gris(12, 20, 0, 9);
  ASSERT_EQ(PixelBricksCALC(s, e, 12, 20, 3, cero), Llamada::Hecha);
  EXPECT_EQ(e(3, 5, 5), 9);
  EXPECT_EQ(PixelBricksCALC(s, e, 12, 20, 0, cero), Llamada::Rechazada);
}

TEST(PixelHexagonsCALC, Celdas) {
  const auto s = Coordenadas(8, 8);
  // No source byte is 250: blue and green stop at 7, red is 200 and alpha reaches 107. A 250 in
  // the output therefore marks a channel that was not written.
  auto d = prueba::Gris(8, 8, 250, 250);
  ASSERT_EQ(PixelHexagonsCALC(s, d, 8, 8, 9, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 0, 0), Leer(s, 0, 0)) << "the first hexagon samples (0, 0)";
  EXPECT_EQ(Leer(d, 7, 7), (Bgra{250, 250, 250, 250})) << "size above the side: a corner no cell reaches";
  auto e = prueba::Gris(8, 8, 250, 250);
  ASSERT_EQ(PixelHexagonsCALC(s, e, 8, 8, 2, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) {
      EXPECT_EQ(e(3, x, y), 250) << "alpha mode 0";
      EXPECT_NE(e(2, x, y), 250) << "small cells cover every pixel: " << x << ", " << y;
    }
  EXPECT_EQ(PixelHexagonsCALC(s, e, 8, 8, 0, 0), Llamada::Rechazada);
  auto grande = imagen::ImagenPixeles(3000, 2);
  EXPECT_EQ(PixelHexagonsCALC(grande, grande, 3000, 2, 1, 0), Llamada::Hecha) << "cells below the picture are skipped";
}

TEST(PixelDiamondsCALC, Celdas) {
  const auto s = Coordenadas(30, 30);
  auto d = prueba::Gris(30, 30, 250, 250);
  ASSERT_EQ(PixelDiamondsCALC(s, d, 30, 30, 10, -1), Llamada::Hecha);
  // A diamond's centre keeps its own source colour, which is how these checks locate it. With size
  // 10 the columns stand at x = 1, 11 and 21, and the middle one is shifted down to y = 10.
  EXPECT_EQ(Leer(d, 1, 1), Leer(s, 1, 1)) << "the first diamond is centred at (1, 1)";
  EXPECT_EQ(Leer(d, 11, 10), Leer(s, 11, 10)) << "column 1 centred at (d + 1, d)";
  EXPECT_EQ(Leer(d, 21, 1), Leer(s, 21, 1)) << "column 2 at (2d + 1, 1)";
  auto e = prueba::Gris(30, 30, 250, 250);
  ASSERT_EQ(PixelDiamondsCALC(s, e, 30, 30, 3, 0), Llamada::Hecha);
  EXPECT_EQ(e(3, 4, 4), 250);
  EXPECT_EQ(PixelDiamondsCALC(s, e, 30, 30, -1, 0), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
