// Stroke rasteriser and the scattered-mark textures.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <vector>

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
  // Alpha starts at 0 everywhere and the stroke sets 255, so alpha alone marks the painted pixels,
  // even for a black stroke.
  auto im = prueba::Uniforme(w, h, {0, 0, 0, 0});
  const auto p = imagen::Pixeles::Enlazar(im, w, h);
  DrawStroke(*p, w, h, x0, y0, x1, y1, 10, 20, 30);
  Puntos s;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (im(3, x, y) == 255) {
        // The stroke takes red, green, blue, while a pixel is read as blue, green, red, hence the
        // reversed order.
        EXPECT_EQ(Leer(im, x, y), (Bgra{30, 20, 10, 255}));
        s.insert({x, y});
      }
  return s;
}

// Each point with the pixel below it.
Puntos ConDebajo(std::initializer_list<std::pair<int32_t, int32_t>> puntos) {
  // A set merges the pixels that two neighbouring points share, so vertical runs can be listed
  // point by point.
  Puntos s;
  for (auto [x, y] : puntos) s.insert({x, y}), s.insert({x, y + 1});
  return s;
}

// The minor axis moves only once the line is past the halfway mark. From (0, 0) to (4, 2), x 1
// lies at height 0.5 and stays on row 0, and x 2 moves to row 1. Drawn backwards, ties wait on the
// other side: x 3 stays on row 2 going back but is on row 1 going forward, so swapping the ends
// changes the pixels.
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
  // The straight line between these ends would cross the picture near row 1, yet nothing may be
  // painted when the ends lie this far out.
  EXPECT_EQ(Pintados(5, 5, -100000, -7, 100000, 9).size(), 0u) << "far outside";
}

TEST(DrawPebble, FormasPorTamano) {
  auto pintar = [](int16_t m, uint32_t estado) {
    auto im = prueba::Uniforme(8, 8, {0, 0, 0, 0});
    const auto p = imagen::Pixeles::Enlazar(im, 8, 8);
    // DrawPebble draws a number that may raise the size by one, so the state has to be fixed
    // before each call for the shape to be known.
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
  // Skipping the 0.97 leaves a state whose next draw does raise the size. It is used below to turn
  // 0 into 1 and −1 into 0, the largest size that draws nothing.
  GeneradorDalvo().Siguiente();
  const uint32_t conSalto = GeneradorDalvo().Estado();
  EXPECT_EQ(pintar(0, conSalto), ConDebajo({{2, 5}, {3, 5}}));
  EXPECT_EQ(pintar(13, 0xFFFFFFFFu), pintar(12, 0xFFFFFFFFu)) << "sizes above 12 draw size 12";
  EXPECT_TRUE(pintar(-1, conSalto).empty()) << "below 1 nothing";
}

// Every size's odd rows from the shape table, spans rising from the starting row (no bump: state
// 0xFFFFFFFF draws 0.97 first).
TEST(DrawPebble, FilasDeCadaTamano) {
  const std::vector<std::vector<int>> tabla = {
      {10}, {20, 20}, {11, 30, 11}, {21, 40, 40, 21}, {31, 50, 50, 50, 31}, {41, 60, 60, 60, 60, 41},
      {32, 51, 70, 70, 70, 51, 32}, {42, 61, 80, 80, 80, 80, 61, 42}, {33, 71, 71, 90, 90, 90, 71, 71, 33},
      {43, 81, 81, 100, 100, 100, 100, 81, 81, 43}, {34, 72, 91, 91, 110, 110, 110, 91, 91, 72, 34},
      {44, 82, 101, 101, 120, 120, 120, 120, 101, 101, 82, 44}};
  // The widest span, size 12, reaches column 14, and the rows run from 3 to 9 with the pixel
  // below, so the border cuts off nothing and the full shape is compared.
  constexpr int32_t W = 20, H = 12, x = 2, y = 8;
  for (int16_t m = 1; m <= 12; ++m) {
    Puntos esperados;
    for (int j = 1; j <= m; j += 2) {
      // The last digit of an entry is the offset and the rest is the span length, with both ends
      // painted. For size 3, row 1, entry 11 gives offset 1 and length 1: columns 3 and 4. Only
      // odd rows are drawn, each one line higher than the one before.
      const int S = tabla[size_t(m - 1)][size_t(j - 1)], L = S / 10, O = S % 10, fila = y - (j - 1) / 2;
      for (int32_t px = x + O; px <= x + O + L; ++px) esperados.insert({px, fila}), esperados.insert({px, fila + 1});
    }
    auto im = prueba::Uniforme(W, H, {0, 0, 0, 0});
    const auto p = imagen::Pixeles::Enlazar(im, W, H);
    GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
    DrawPebble(*p, W, H, x, y, 1, 2, 3, m);
    Puntos s;
    for (int32_t py = 0; py < H; ++py)
      for (int32_t px = 0; px < W; ++px)
        if (im(3, px, py) == 255) s.insert({px, py});
    EXPECT_EQ(s, esperados) << "size " << m;
  }
}

// Gives the state after n draws, so a test can count the draws an effect made without watching it.
uint32_t EstadoTras(uint32_t estado, int n) {
  imagen::GeneradorAleatorio g;
  g.FijarEstado(estado);
  for (int i = 0; i < n; ++i) g.Siguiente();
  return g.Estado();
}

TEST(Grains, GranosFijadosAlGenerador) {
  auto im = prueba::Uniforme(2, 1, {1, 2, 3, 4});
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  // Two pixels take four draws: a first round for the grey field, then a second that decides where
  // grains start. Full white as the colour leaves the field's 248 unchanged.
  ASSERT_EQ(Grains(im, 2, 1, 0xFFFFFF, 10), Llamada::Hecha);
  // Field 248, 52; amount 10: every u > 0 starts a grain; 52 is below 100: black.
  EXPECT_EQ(Leer(im, 0, 0), (Bgra{248, 248, 248, 255}));
  EXPECT_EQ(Leer(im, 1, 0), (Bgra{0, 0, 0, 255}));
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTras(0xFFFFFFFFu, 4));

  auto blanca = prueba::Patron(4, 3);
  for (int16_t cantidad : {0, -5}) {
    GeneradorDalvo().FijarEstado(7);
    // Without grains the second round of draws still takes place: 2 × 12 = 24. Skipping it would
    // change what later effects draw from the shared generator.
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
  // The white background overwrites colour but not alpha, unlike Grains, which makes everything
  // opaque.
  ASSERT_EQ(Stalks(im, 5, 4, 0xFFFFFF, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(Leer(im, x, y), (Bgra{255, 255, 255, 7})) << "density 0: alpha kept";
  EXPECT_EQ(GeneradorDalvo().Estado(), EstadoTras(3, 40));

  auto denso = prueba::Uniforme(6, 6, {1, 2, 3, 7});
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  // At density 10 the threshold falls to about 0.05, so nearly any draw starts a stalk.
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
      // The reverse does not hold: a pixel painted by a stroke and whitened again later is white
      // with alpha 255.
      if (p.a == 7) { EXPECT_TRUE(blanco) << "a pixel no stroke reached keeps its alpha"; }
    }
  EXPECT_GT(negros, 0);
}

// One stalk alone: it ends at (round((u2 − 0.5) × 4 + x), round(y − 8 × u1)), and of its pixels
// those the later pixels' white has not covered stay black.
TEST(Stalks, FinDelTrazo) {
  constexpr int32_t W = 7, H = 12;
  constexpr int16_t densidad = 1;
  // The 0.05 is a float widened to double, which differs slightly from the double 0.05. A draw
  // between the two would start a stalk in one calculation and not in the other.
  const double T = (1 - densidad / 10.0) + static_cast<double>(0.05f);
  struct Trazo {
    uint32_t estado;
    int32_t x, y;
    double u1, u2;
  };
  // The first starting state whose draws start exactly one stalk, low and away from the sides.
  std::optional<Trazo> unico;
  for (uint32_t estado = 1; estado < 5000 && !unico; ++estado) {
    imagen::GeneradorAleatorio g;
    g.FijarEstado(estado);
    // The first round of draws, one per pixel, is stepped over; the stalk decisions come from the
    // second.
    for (int i = 0; i < W * H; ++i) g.Siguiente();
    std::vector<Trazo> trazos;
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x)
        if (g.Siguiente() > T) {
          // A stalk takes two more draws at once, height first and then sideways shift, so each
          // stalk moves the draws of all pixels after it.
          const double u1 = g.Siguiente(), u2 = g.Siguiente();
          trazos.push_back({estado, x, y, u1, u2});
        }
    // A stalk rises at most 8 rows and shifts at most 2 columns, so these limits keep its end
    // inside the picture.
    if (trazos.size() == 1 && trazos[0].y >= 8 && trazos[0].x >= 2 && trazos[0].x <= W - 3) unico = trazos[0];
  }
  ASSERT_TRUE(unico);
  // Example: a start at (3, 9) with u1 0.5 and u2 0.75 ends at row 9 − 4 = 5 and column 3 + 1 = 4.
  const int32_t ey = static_cast<int32_t>(std::nearbyint(unico->y - 8 * unico->u1));
  const int32_t ex = static_cast<int32_t>(std::nearbyint((unico->u2 - 0.5) * 4 + unico->x));
  Puntos esperados;
  for (auto [px, py] : Pintados(W, H, unico->x, unico->y, ex, ey))
    if (py < unico->y || (py == unico->y && px <= unico->x)) esperados.insert({px, py});
  auto im = prueba::Uniforme(W, H, {1, 2, 3, 7});
  GeneradorDalvo().FijarEstado(unico->estado);
  ASSERT_EQ(Stalks(im, W, H, 0, densidad), Llamada::Hecha);
  Puntos negros;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x)
      if (Leer(im, x, y) == Bgra{0, 0, 0, 255}) negros.insert({x, y});
  EXPECT_EQ(negros, esperados) << "from (" << unico->x << ", " << unico->y << ") to (" << ex << ", " << ey << ")";
}

TEST(Pebbles, UmbralPorTamano) {
  auto im = prueba::Patron(6, 6);
  GeneradorDalvo().FijarEstado(11);
  ASSERT_EQ(Pebbles(im, 6, 6, 0, 19), Llamada::Hecha);
  // All 144 bytes are 255, alpha included, so this background is opaque from the start. The 72
  // draws below are two rounds over 36 pixels.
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
  // The same picture is used again, and the count continues from the 0 just checked, so any black
  // pixel found now comes from this call.
  ASSERT_EQ(Pebbles(muchos, 8, 8, 0, 4), Llamada::Hecha);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) negros += Leer(muchos, x, y) == Bgra{0, 0, 0, 255};
  EXPECT_GT(negros, 0) << "size 4: black pebbles on white";
}

TEST(Marcas, Rechazos) {
  auto im = prueba::Patron(3, 3);
  const auto antes = im;
  // Each call names a size that differs from the 3 × 3 picture in width, height or both, and none
  // of them may write a pixel before refusing.
  EXPECT_EQ(Grains(im, 4, 3, 0, 5), Llamada::Rechazada);
  EXPECT_EQ(Stalks(im, 3, 4, 0, 5), Llamada::Rechazada);
  EXPECT_EQ(Pebbles(im, 4, 4, 0, 5), Llamada::Rechazada);
  EXPECT_EQ(im.Datos(), antes.Datos());
}

}  // namespace
}  // namespace cimbra::dalvo
