// Channel caps, erosion and 24-bit row packing.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

TEST(ColorFiltersCALC, TapasPorFiltro) {
  // In blue, green, red order: 100, 150, 200. The channels differ so that a cap on the wrong one
  // shows.
  const Bgra p{100, 150, 200, 9};
  struct Caso {
    const char* que;
    // The level is a signed 16-bit value, wider than a channel, so −1 and 1000 can be passed.
    int16_t nivel, filtro;
    Bgra salida;
  } casos[] = {
      {"filter 1, level 0: only red", 0, 1, {0, 0, 200, 9}},
      {"filter 2: red and blue", 120, 2, {100, 150, 120, 9}},
      {"filter 3: red and green", 120, 3, {100, 120, 120, 9}},
      {"filter 4: blue", 50, 4, {50, 150, 200, 9}},
      {"filter 5: green", 50, 5, {100, 50, 200, 9}},
      {"filter 6: red", 50, 6, {100, 150, 50, 9}},
      {"level 255 changes nothing", 255, 1, {100, 150, 200, 9}},
      {"level 1000 changes nothing", 1000, 3, {100, 150, 200, 9}},
      {"level -1 stores 255", -1, 6, {100, 150, 255, 9}},
      {"filter 0 copies", 0, 0, {100, 150, 200, 9}},
      {"filter 7 copies", 0, 7, {100, 150, 200, 9}},
      {"filter -1 copies", 0, -1, {100, 150, 200, 9}},
  };
  // A channel is lowered to the level only when it exceeds it: filter 2 at 120 keeps blue 100 and
  // cuts red 200 to 120. At −1 the comparison still succeeds, but the stored byte is the low eight
  // bits, 255, so red rises.
  for (const auto& c : casos) {
    // Rebuilt for each case because the filter overwrites its input.
    auto im = prueba::Uniforme(1, 1, p);
    ASSERT_EQ(ColorFiltersCALC(im, im, 1, 1, c.nivel, c.filtro), Llamada::Hecha);
    EXPECT_EQ(Leer(im, 0, 0), c.salida) << c.que;
  }
}

// Draws a picture as text so a failure prints its shape. It reads blue alone, which is enough for
// the greys used here; '?' marks a value that is neither 0 nor 255, and each row ends in '/'.
std::string MapaErosion(const prueba::ImagenPrueba& im, int32_t w, int32_t h) {
  std::string s;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) s += im(0, x, y) == 255 ? '.' : im(0, x, y) == 0 ? '#' : '?';
    s += '/';
  }
  return s;
}

TEST(ErodeFiltersCALC, MinimoDeTresPorTres) {
  auto im = prueba::Gris(5, 5, 0, 7);
  Poner(im, 2, 2, {255, 255, 255, 7});
  // The work picture supplies the border of the result, since only interior pixels have a full 3 ×
  // 3 neighbourhood. Starting it as a copy keeps the original border.
  auto trabajo = im;
  ASSERT_EQ(ErodeFiltersCALC(im, trabajo, 5, 5, 1), Llamada::Hecha);
  EXPECT_EQ(MapaErosion(im, 5, 5), "#####/#####/#####/#####/#####/")
      << "a white pixel in black is removed";

  im = prueba::Gris(5, 5, 255, 7);
  Poner(im, 2, 2, {0, 0, 0, 7});
  trabajo = im;
  ASSERT_EQ(ErodeFiltersCALC(im, trabajo, 5, 5, 1), Llamada::Hecha);
  EXPECT_EQ(MapaErosion(im, 5, 5), "...../.###./.###./.###./...../") << "a black pixel grows to 3 × 3, border kept";
  EXPECT_EQ(trabajo.Datos(), im.Datos()) << "both hold the same colours";

  im = prueba::Gris(7, 7, 255, 7);
  Poner(im, 3, 3, {0, 0, 0, 7});
  // Alpha 1 here against 7 in the picture tells which of the two alphas ends up where.
  auto blanco = prueba::Gris(7, 7, 255, 1);
  ASSERT_EQ(ErodeFiltersCALC(im, blanco, 7, 7, 2), Llamada::Hecha);
  // Each pass widens the black area by one pixel per side: 1, 3, then 5 across.
  EXPECT_EQ(MapaErosion(im, 7, 7), "......./.#####./.#####./.#####./.#####./.#####./......./") << "two passes";
  EXPECT_EQ(im(3, 0, 0), 7) << "the picture's alpha is not changed";
  EXPECT_EQ(blanco(3, 3, 3), 7) << "work takes the picture's alpha inside";

  im = prueba::Gris(5, 5, 200, 7);
  auto negra = prueba::Gris(5, 5, 0, 0);
  ASSERT_EQ(ErodeFiltersCALC(im, negra, 5, 5, 1), Llamada::Hecha);
  // The interior keeps 200, drawn as '?', while the border takes the zeros of the work picture.
  EXPECT_EQ(MapaErosion(im, 5, 5), "#####/#???#/#???#/#???#/#####/") << "a blank work picture gives a black border";

  auto pequena = prueba::Gris(2, 2, 200, 7);
  auto otra = prueba::Gris(2, 2, 9, 1);
  ASSERT_EQ(ErodeFiltersCALC(pequena, otra, 2, 2, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(pequena, 1, 1), (Bgra{9, 9, 9, 7})) << "no interior: the work picture is copied";
  auto sinPasadas = prueba::Patron(4, 4);
  const auto antes = sinPasadas;
  // A blank work picture, so copying it back despite having no passes would erase the pattern.
  auto cero = imagen::ImagenPixeles(4, 4);
  ASSERT_EQ(ErodeFiltersCALC(sinPasadas, cero, 4, 4, 0), Llamada::Hecha);
  ASSERT_EQ(ErodeFiltersCALC(sinPasadas, cero, 4, 4, -3), Llamada::Hecha);
  EXPECT_EQ(sinPasadas.Datos(), antes.Datos());
  // The minimum needs neighbours that have not been eroded yet, so the two pictures must be
  // separate.
  EXPECT_EQ(ErodeFiltersCALC(sinPasadas, sinPasadas, 4, 4, 1), Llamada::Rechazada) << "work is the picture";
  EXPECT_EQ(ErodeFiltersCALC(sinPasadas, pequena, 4, 4, 1), Llamada::Rechazada);
  EXPECT_EQ(sinPasadas.Datos(), antes.Datos());
}

TEST(SaveBMPCALC, FilasDeTresBytes) {
  auto im = imagen::ImagenPixeles(2, 2);
  Poner(im, 0, 0, {1, 2, 3, 4}), Poner(im, 1, 0, {5, 6, 7, 8});
  Poner(im, 0, 1, {9, 10, 11, 12}), Poner(im, 1, 1, {13, 14, 15, 16});
  // Two pixels take 6 bytes, and BMP rows are padded to a multiple of four, hence 8 per row.
  imagen::Arreglo<uint8_t> buffer{{0, 7}, {0, 1}};
  // The filler makes a write into the two padding bytes visible.
  for (auto& b : buffer.Datos()) b = 99;
  ASSERT_EQ(SaveBMPCALC(im, buffer, 2, 2), Llamada::Hecha);
  EXPECT_EQ(buffer.Datos(), (std::vector<uint8_t>{1, 2, 3, 5, 6, 7, 99, 99, 9, 10, 11, 13, 14, 15, 99, 99}))
      << "rows not reversed, padding untouched, alpha ignored";

  // Each buffer breaks one rule: 5 bytes where 6 are needed, one row instead of two, and the right
  // length but starting at byte 1.
  imagen::Arreglo<uint8_t> corto{{0, 4}, {0, 1}}, bajo{{0, 5}, {0, 0}}, desde1{{1, 6}, {0, 1}};
  const auto antes = corto;
  EXPECT_EQ(SaveBMPCALC(im, corto, 2, 2), Llamada::Rechazada) << "rows shorter than 3 × width";
  EXPECT_EQ(SaveBMPCALC(im, bajo, 2, 2), Llamada::Rechazada) << "fewer rows than the picture";
  EXPECT_EQ(SaveBMPCALC(im, desde1, 2, 2), Llamada::Rechazada) << "byte 0 missing";
  EXPECT_EQ(corto.Datos(), antes.Datos());
  // Three bytes are enough for one pixel, so the refusal is due to the missing row dimension
  // alone.
  imagen::Arreglo<uint8_t> uno{{0, 2}};
  EXPECT_EQ(SaveBMPCALC(im, uno, 1, 1), Llamada::Rechazada) << "one-dimensional buffer";
  EXPECT_EQ(SaveBMPCALC(im, buffer, 0, 2), Llamada::Hecha);
}

}  // namespace
}  // namespace cimbra::dalvo
