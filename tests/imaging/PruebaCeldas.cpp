// Voronoi cells and mosaic tiles, with the random ones pinned to a generator state.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

TEST(VoronoiCALC, CentrosFijos) {
  // Mode 2, width 100, size 10: seeds at 5, 15, …; cell i takes source column 10 i + 4.
  auto s = imagen::ImagenPixeles(100, 10);
  // Green holds the column number, so the green of a result tells which source column its cell
  // took.
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 100; ++x) prueba::Poner(s, x, y, {200, uint8_t(x), 0, 77});
  auto d = imagen::ImagenPixeles(100, 10);
  ASSERT_EQ(VoronoiCALC(s, d, 100, 10, 10, 2, 0), Llamada::Hecha);
  // The colour is scaled by f = 1 − D / 50, with D the squared distance to the nearest seed. At
  // (11, 5) the seed at 15 gives D = 16 and f = 0.68, so 200 becomes 136 and green 14 becomes
  // 9.52, rounded to 10; at (0, 0) D = 25 + 25 = 50 leaves 0.
  EXPECT_EQ(Leer(d, 15, 5), (Bgra{200, 14, 0, 255})) << "at a seed the cell's colour exactly";
  EXPECT_EQ(Leer(d, 10, 5), (Bgra{100, 2, 0, 255})) << "halfway: the first candidate (left) wins, f = 0.5";
  EXPECT_EQ(Leer(d, 11, 5), (Bgra{136, 10, 0, 255})) << "nearer the right seed: D 16, M 50";
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{0, 0, 0, 255})) << "D equal to the reach: black";
  auto e = imagen::ImagenPixeles(100, 10);
  ASSERT_EQ(VoronoiCALC(s, e, 100, 10, 10, 2, -1), Llamada::Hecha);
  EXPECT_EQ(e(3, 3, 3), 77) << "alpha mode −1 copies the source's alpha";
  // e still has alpha 77 from the call before, so 255 shows that this mode really writes the
  // alpha.
  ASSERT_EQ(VoronoiCALC(s, e, 100, 10, 10, 2, 1), Llamada::Hecha);
  EXPECT_EQ(e(3, 3, 3), 255);
}

TEST(VoronoiCALC, AzarTamanosYRechazos) {
  // The reference matters: the calls draw from this shared generator, and setting the state of a
  // copy would not pin the pattern.
  auto& g = GeneradorDalvo();
  const auto s = prueba::Patron(40, 24);
  auto a = imagen::ImagenPixeles(40, 24), b = imagen::ImagenPixeles(40, 24);
  g.FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(VoronoiCALC(s, a, 40, 24, 5, 0, 0), Llamada::Hecha);
  // The comparison relies on a fresh generator starting in the same state as 0xFFFFFFFF.
  imagen::GeneradorAleatorio esperado;  // 5 × 3 cells of step 8, two draws each
  for (int i = 0; i < 30; ++i) esperado.Siguiente();
  EXPECT_EQ(g.Estado(), esperado.Estado());
  g.FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(VoronoiCALC(s, b, 40, 24, 8, 0, 0), Llamada::Hecha);
  EXPECT_EQ(a.Datos(), b.Datos()) << "size 5 behaves as 8";
  ASSERT_EQ(VoronoiCALC(s, b, 40, 24, 8, 0, 0), Llamada::Hecha);
  EXPECT_NE(a.Datos(), b.Datos()) << "the generator carries on: another pattern";
  for (int16_t modo : {1, 3, 4, 5, 6}) {
    g.FijarEstado(0xFFFFFFFFu);
    ASSERT_EQ(VoronoiCALC(s, b, 40, 24, 8, modo, 0), Llamada::Hecha) << modo;
  }
  auto c = imagen::ImagenPixeles(40, 24);
  const auto estado = g.Estado();
  ASSERT_EQ(VoronoiCALC(s, a, 40, 24, 8, 2, 0), Llamada::Hecha);
  ASSERT_EQ(VoronoiCALC(s, c, 40, 24, 8, 2, 0), Llamada::Hecha);
  EXPECT_EQ(a.Datos(), c.Datos()) << "mode 2 draws nothing and repeats";
  EXPECT_EQ(g.Estado(), estado);

  auto d = prueba::Patron(6, 6);
  const auto antes = d;
  ASSERT_EQ(VoronoiCALC(s, d, 6, 6, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(d.Datos(), antes.Datos()) << "size 0 writes nothing";
  // No cell of 9 fits in 6 × 6, yet the call goes on to set the alpha, unlike size 0, which leaves
  // the destination as it was.
  ASSERT_EQ(VoronoiCALC(s, d, 6, 6, 9, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      EXPECT_EQ(d(0, x, y), antes(0, x, y)) << "no cell: colours untouched";
      EXPECT_EQ(d(3, x, y), 255) << "the alpha pass still runs";
    }
  for (int16_t modo : {-1, 7, 255}) EXPECT_EQ(VoronoiCALC(s, d, 6, 6, 2, modo, 0), Llamada::Rechazada);
  EXPECT_EQ(VoronoiCALC(s, d, 6, 6, -3, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(VoronoiCALC(s, d, 7, 6, 2, 0, 0), Llamada::Rechazada);
}

TEST(MosaicCALC, BordesConTemblor) {
  auto& g = GeneradorDalvo();
  g.FijarEstado(0xFFFFFFFFu);  // 0.9686…, 0.2017…, 0.5195…: offsets 4.686, −2.983, 0.195
  auto s = prueba::Uniforme(2, 2, {100, 100, 100, 100});
  auto d = imagen::ImagenPixeles(2, 2);
  ASSERT_EQ(MosaicCALC(s, d, 2, 2, 1, 0), Llamada::Hecha);
  // Each offset is (draw − 0.5) · 10 and is subtracted, in the order blue, green, red: 100 − 4.686
  // = 95.3 gives 95, 100 + 2.983 gives 103 and 100 − 0.195 gives 100.
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{95, 103, 100, 255})) << "size 1: every pixel a jittered border";
  imagen::GeneradorAleatorio esperado;
  for (int i = 0; i < 12; ++i) esperado.Siguiente();
  EXPECT_EQ(g.Estado(), esperado.Estado()) << "three draws per border pixel";
  ASSERT_EQ(MosaicCALC(s, d, 2, 2, 1, -1), Llamada::Hecha);
  // esperado is not reset, so it runs on from the first twelve draws: 4 pixels with 4 draws each
  // add 16.
  for (int i = 0; i < 16; ++i) esperado.Siguiente();
  EXPECT_EQ(g.Estado(), esperado.Estado()) << "four with the alpha";

  // Offsets stay within 5 of zero, so at 0 and 255 a value that wrapped round instead of being
  // limited would differ by far more than 5.
  for (uint8_t v : {0, 255}) {
    auto extremo = prueba::Gris(4, 4, v);
    auto e = imagen::ImagenPixeles(4, 4);
    ASSERT_EQ(MosaicCALC(extremo, e, 4, 4, 1, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c) EXPECT_LE(std::abs(int(e(c, x, y)) - int(v)), 5) << "limited to 0..255";
  }
}

TEST(MosaicCALC, TeselasRetrasadas) {
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);  // the borders' jitter; the checks below hold for any draw
  // Width 100, size 30: the last tile pulled back to column 84.
  auto s = imagen::ImagenPixeles(100, 100);
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 100; ++x) prueba::Poner(s, x, y, {uint8_t(x), uint8_t(y), 50, 9});
  auto d = imagen::ImagenPixeles(100, 100);
  ASSERT_EQ(MosaicCALC(s, d, 100, 100, 30, 0), Llamada::Hecha);
  // Blue and green hold the pixel's own coordinates, so an inside pixel reveals its tile's sample
  // point, start + 30 / 2: 60 + 15 = 75 across and 30 + 15 = 45 down. The last tile starts at 84 =
  // 99 − 15, so that its sample falls on the last column, 99.
  EXPECT_EQ(Leer(d, 80, 50), (Bgra{75, 45, 50, 255})) << "tile at 60, rows 30..59: sample (75, 45)";
  EXPECT_EQ(Leer(d, 90, 50), (Bgra{99, 45, 50, 255})) << "the pulled-back tile samples column 99";
  EXPECT_LE(std::abs(d(0, 84, 50) - 84), 5) << "its left border at column 84";
  EXPECT_EQ(Leer(d, 50, 90), (Bgra{45, 99, 50, 255})) << "the fourth tile row starts at 84";
  auto sitio = prueba::Gris(5, 5, 10, 3);
  prueba::Poner(sitio, 1, 1, {200, 201, 202, 203});
  auto e = imagen::ImagenPixeles(5, 5);
  ASSERT_EQ(MosaicCALC(sitio, e, 5, 5, 3, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(e, 1, 1), (Bgra{200, 201, 202, 203})) << "size 3: the only inside pixel is the sample";

  // Height 20, size 30: tiles of 19, the second tile row lowered to row 4.
  auto alto = imagen::ImagenPixeles(40, 20);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 40; ++x) prueba::Poner(alto, x, y, {uint8_t(x), uint8_t(y), 50, 9});
  auto f = imagen::ImagenPixeles(40, 20);
  ASSERT_EQ(MosaicCALC(alto, f, 40, 20, 30, 0), Llamada::Hecha);
  // Row 10 lies in both tile rows; sample row 19 shows that the lowered one has the last word
  // where they overlap.
  EXPECT_EQ(Leer(f, 5, 10), (Bgra{15, 19, 50, 255})) << "sample (0 + 15, 4 + 15)";

  auto chica = prueba::Patron(8, 8), g = chica;
  // The half size is 7 and 8 − 1 = 7 is not above it, so the call is accepted but writes nothing.
  ASSERT_EQ(MosaicCALC(chica, g, 8, 8, 14, 0), Llamada::Hecha);
  EXPECT_EQ(g.Datos(), chica.Datos()) << "width − 1 not above the half size: untouched";
  EXPECT_EQ(MosaicCALC(chica, g, 8, 8, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(MosaicCALC(chica, g, 8, 9, 3, 0), Llamada::Rechazada);
  EXPECT_EQ(MosaicCALC(chica, g, 8, 8, 2147483647, 0), Llamada::Hecha);
}

}  // namespace
}  // namespace cimbra::dalvo
