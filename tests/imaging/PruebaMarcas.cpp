// Stroke rasteriser and the scattered-mark textures.
#include <gtest/gtest.h>

#include <set>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"
#include "imaging/dalvo/Trazo.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using Puntos = std::set<std::pair<int32_t, int32_t>>;

// The pixels a stroke painted (alpha 255 on a picture of alpha 0).
Puntos Pintados(int32_t w, int32_t h, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  auto im = prueba::Uniforme(w, h, {0, 0, 0, 0});
  const auto p = imagen::Pixeles::Enlazar(im, w, h);
  DrawStroke(*p, w, h, x0, y0, x1, y1, 10, 20, 30);
  Puntos s;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (im(3, x, y) == 255) {
        EXPECT_EQ(Leer(im, x, y), (Bgra{30, 20, 10, 255}));
        s.insert({x, y});
      }
  return s;
}

// Each point with the pixel below it.
Puntos ConDebajo(std::initializer_list<std::pair<int32_t, int32_t>> puntos) {
  Puntos s;
  for (auto [x, y] : puntos) s.insert({x, y}), s.insert({x, y + 1});
  return s;
}

TEST(DrawStroke, PuntosDeLaLinea) {
  EXPECT_EQ(Pintados(6, 6, 3, 3, 3, 3), ConDebajo({{3, 3}})) << "a single point";
  EXPECT_EQ(Pintados(8, 12, 5, 10, 6, 2),
            ConDebajo({{5, 10}, {5, 9}, {5, 8}, {5, 7}, {5, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}}))
      << "y-major";
  EXPECT_EQ(Pintados(6, 6, 0, 0, 4, 2), ConDebajo({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}})) << "x-major, ties wait";
  EXPECT_EQ(Pintados(6, 6, 4, 2, 0, 0), ConDebajo({{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}})) << "backwards";
  EXPECT_EQ(Pintados(5, 5, 2, 0, 2, -3), ConDebajo({{2, 0}})) << "rising above: the point on row −1 paints row 0";
  EXPECT_EQ(Pintados(5, 5, -2, 0, 2, 0), ConDebajo({{0, 0}, {1, 0}, {2, 0}})) << "x-major outside points skip";
  EXPECT_EQ(Pintados(5, 5, 4, 4, 8, 4), (Puntos{{4, 4}})) << "nothing right of or below the picture";
  EXPECT_EQ(Pintados(5, 5, -100000, -7, 100000, 9).size(), 0u) << "far outside";
}

TEST(DrawPebble, FormasPorTamano) {
  auto pintar = [](int16_t m, uint32_t estado) {
    auto im = prueba::Uniforme(8, 8, {0, 0, 0, 0});
    const auto p = imagen::Pixeles::Enlazar(im, 8, 8);
    GeneradorDalvo().FijarEstado(estado);
    DrawPebble(*p, 8, 8, 2, 5, 1, 2, 3, m);
    Puntos s;
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x)
        if (im(3, x, y) == 255) s.insert({x, y});
    return s;
  };
  // State 0xFFFFFFFF draws 0.97 first: no bump.
  EXPECT_EQ(pintar(1, 0xFFFFFFFFu), ConDebajo({{2, 5}, {3, 5}})) << "size 1: two pixels and two below";
  EXPECT_EQ(pintar(3, 0xFFFFFFFFu), ConDebajo({{3, 5}, {4, 5}, {3, 4}, {4, 4}})) << "rows 1 and 3: span 1 from x + 1";
  imagen::GeneradorAleatorio g;
  g.FijarEstado(0xFFFFFFFFu);
  g.Siguiente();
  EXPECT_LT(g.Siguiente(), 0.5);
  // From the state after one draw the next is 0.20: size 0 is bumped to 1.
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  GeneradorDalvo().Siguiente();
  const uint32_t conSalto = GeneradorDalvo().Estado();
  EXPECT_EQ(pintar(0, conSalto), ConDebajo({{2, 5}, {3, 5}}));
  EXPECT_EQ(pintar(13, 0xFFFFFFFFu), pintar(12, 0xFFFFFFFFu)) << "sizes above 12 draw size 12";
  EXPECT_TRUE(pintar(-1, conSalto).empty()) << "below 1 nothing";
}

uint32_t EstadoTras(uint32_t estado, int n) {
  imagen::GeneradorAleatorio g;
  g.FijarEstado(estado);
  for (int i = 0; i < n; ++i) g.Siguiente();
  return g.Estado();
}

TEST(Grains, GranosFijadosAlGenerador) {
  auto im = prueba::Uniforme(2, 1, {1, 2, 3, 4});
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(Grains(im, 2, 1, 0xFFFFFF, 10), Llamada::Hecha);
  // Field 248, 52; amount 10: every u > 0 starts a grain; 52 is below 100: black.
  EXPECT_EQ(Leer(im, 0, 0), (Bgra{248, 248, 248, 255}));
  EXPECT_EQ(Leer(im, 1, 0), (Bgra{0, 0, 0, 255}));
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTras(0xFFFFFFFFu, 4));

  auto blanca = prueba::Patron(4, 3);
  for (int16_t cantidad : {0, -5}) {
    GeneradorDalvo().FijarEstado(7);
    ASSERT_EQ(Grains(blanca, 4, 3, 0xFFFFFF, cantidad), Llamada::Hecha);
    EXPECT_EQ(blanca.Datos(), std::vector<uint8_t>(48, 255)) << "no grains: opaque white";
    EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTras(7, 24)) << "still one draw per pixel";
  }
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(Grains(im, 2, 1, 0, 10), Llamada::Hecha);
  EXPECT_EQ(Leer(im, 0, 0), (Bgra{0, 0, 0, 255})) << "colour 0: black marks";
}

TEST(Stalks, TrazosHaciaArriba) {
  auto im = prueba::Uniforme(5, 4, {1, 2, 3, 7});
  GeneradorDalvo().FijarEstado(3);
  ASSERT_EQ(Stalks(im, 5, 4, 0xFFFFFF, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(Leer(im, x, y), (Bgra{255, 255, 255, 7})) << "density 0: alpha kept";
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTras(3, 40));

  auto denso = prueba::Uniforme(6, 6, {1, 2, 3, 7});
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(Stalks(denso, 6, 6, 0, 10), Llamada::Hecha);
  int negros = 0;
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      const Bgra p = Leer(denso, x, y);
      const bool blanco = p.b == 255 && p.g == 255 && p.r == 255, negro = p.b == 0 && p.g == 0 && p.r == 0;
      EXPECT_TRUE(blanco || negro);
      if (negro) {
        ++negros;
        EXPECT_EQ(p.a, 255) << "stroke pixels get alpha 255";
      }
      if (p.a == 7) { EXPECT_TRUE(blanco) << "a pixel no stroke reached keeps its alpha"; }
    }
  EXPECT_GT(negros, 0);
}

TEST(Pebbles, UmbralPorTamano) {
  auto im = prueba::Patron(6, 6);
  GeneradorDalvo().FijarEstado(11);
  ASSERT_EQ(Pebbles(im, 6, 6, 0, 19), Llamada::Hecha);
  EXPECT_EQ(im.Datos(), std::vector<uint8_t>(144, 255)) << "size 19: T above 1, no pebble";
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTras(11, 72));

  auto muchos = prueba::Patron(8, 8);
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(Pebbles(muchos, 8, 8, 0, -30), Llamada::Hecha);
  int negros = 0;
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) negros += Leer(muchos, x, y) == Bgra{0, 0, 0, 255};
  EXPECT_EQ(negros, 0) << "size −30: pebbles chosen but nothing drawn";
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(Pebbles(muchos, 8, 8, 0, 4), Llamada::Hecha);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) negros += Leer(muchos, x, y) == Bgra{0, 0, 0, 255};
  EXPECT_GT(negros, 0) << "size 4: black pebbles on white";
}

TEST(Marcas, Rechazos) {
  auto im = prueba::Patron(3, 3);
  const auto antes = im;
  EXPECT_EQ(Grains(im, 4, 3, 0, 5), Llamada::Rechazada);
  EXPECT_EQ(Stalks(im, 3, 4, 0, 5), Llamada::Rechazada);
  EXPECT_EQ(Pebbles(im, 4, 4, 0, 5), Llamada::Rechazada);
  EXPECT_EQ(im.Datos(), antes.Datos());
}

}  // namespace
}  // namespace cimbra::dalvo
