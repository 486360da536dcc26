// Oil paint (sliding level histogram) and quadrant smoothing.
#include <gtest/gtest.h>

#include <cmath>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Each window's histogram built from scratch: what the sliding window must equal.
Bgra OleoDesdeCero(const prueba::ImagenPrueba& s, int32_t W, int32_t H, int32_t x, int32_t y, int32_t radio,
                   int32_t niveles) {
  // The radius is cut to the shorter side minus 1, as in the tested function: on 7 × 5, radius 9
  // becomes 4.
  const int32_t rad = std::min({radio, W - 1, H - 1});
  // Scales a brightness of 0..255 to a level of 0..niveles. With 4 levels a mean of 100 gives
  // 1.57, so level 2.
  const double q = niveles / 255.0;
  int64_t cuenta[256] = {}, suma[256][3] = {};
  for (int32_t j = std::max(y - rad, 0); j <= std::min(y + rad, H - 1); ++j)
    for (int32_t i = std::max(x - rad, 0); i <= std::min(x + rad, W - 1); ++i) {
      const int l = static_cast<uint8_t>(std::nearbyint(q * ((s(0, i, j) + s(1, i, j) + s(2, i, j)) / 3.0)));
      ++cuenta[l];
      for (int c = 0; c < 3; ++c) suma[l][c] += s(c, i, j);
    }
  int m = 0;
  // The strict comparison lets the lowest level win a tie. The window always contains the pixel
  // itself for a radius of 0 or more, so the chosen count is at least 1 and the division below is
  // valid.
  for (int l = 0; l <= niveles; ++l)
    if (cuenta[l] > cuenta[m]) m = l;
  // Only the pixels of the winning level are averaged, not the whole window. Alpha is taken from
  // the pixel at the centre.
  auto media = [&](int c) { return uint8_t(std::min(255.0, std::nearbyint(double(suma[m][c]) / cuenta[m]))); };
  return {media(0), media(1), media(2), s(3, x, y)};
}

// A sliding histogram can go wrong when pixels enter or leave at the borders, so each pixel is
// compared with a full recount. Levels 0 puts all pixels in one group, and radius 9 exceeds both
// sides.
TEST(OilPaintCALC, VentanaDeslizanteIgualAVentanaDesdeCero) {
  const int32_t W = 7, H = 5;
  const auto s = prueba::Patron(W, H);
  for (int16_t radio : {0, 1, 2, 3, 9})
    for (int16_t niveles : {0, 1, 4, 255}) {
      auto d = imagen::ImagenPixeles(W, H);
      ASSERT_EQ(OilPaintCALC(s, d, W, H, 0, radio, niveles, 0, 0, 0, 0, 0), Llamada::Hecha);
      for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
          ASSERT_EQ(Leer(d, x, y), OleoDesdeCero(s, W, H, x, y, radio, niveles))
              << "radius " << radio << " levels " << niveles << " at " << x << ", " << y;
    }
}

TEST(OilPaintCALC, Casos) {
  const auto s = prueba::Patron(4, 3);
  auto d = imagen::ImagenPixeles(4, 3);
  ASSERT_EQ(OilPaintCALC(s, d, 4, 3, 0, 0, 200, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(d.Datos(), s.Datos()) << "radius 0 reproduces the source";

  auto gris = prueba::Gris(3, 1, 0);
  prueba::Poner(gris, 1, 0, {90, 90, 90, 7});
  // With one row the radius becomes min(5, 2, 0) = 0, so the black neighbours cannot pull the 90
  // down.
  ASSERT_EQ(OilPaintCALC(gris, d, 3, 1, 0, 5, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 1, 0), (Bgra{90, 90, 90, 7})) << "one row limits the radius to 0";

  auto caja = prueba::Gris(3, 2, 0, 1);
  prueba::Poner(caja, 0, 0, {3, 3, 3, 1});
  // At (0, 1) the window is cut to 2 × 2 pixels, and the mean is 3 / 4. Dividing by the full 9
  // would round to 0.
  ASSERT_EQ(OilPaintCALC(caja, d, 3, 2, 0, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 0, 1), (Bgra{1, 1, 1, 1})) << "levels 0: the mean of the clipped window, 0.75";
  EXPECT_EQ(Leer(d, 2, 1), (Bgra{0, 0, 0, 1})) << "3 / 6 = 0.5 rounds to even";

  // The flags are given as red, green, blue but the output as blue, green, red. A channel is
  // written only if its flag is 1, or if all three are 0; otherwise it becomes 0.
  struct Caso {
    const char* que;
    uint8_t r, g, b;
    Bgra salida;
  } banderas[] = {
      {"red only", 1, 0, 0, {0, 0, 200, 9}},
      {"flags 2 and 255 count as 0 but not as all 0", 2, 255, 1, {100, 0, 0, 9}},
      {"all 0 take all", 0, 0, 0, {100, 150, 200, 9}},
      {"all 1", 1, 1, 1, {100, 150, 200, 9}},
  };
  for (const auto& c : banderas) {
    auto u = prueba::Uniforme(2, 2, {100, 150, 200, 9});
    auto e = imagen::ImagenPixeles(2, 2);
    ASSERT_EQ(OilPaintCALC(u, e, 2, 2, 0, 1, 10, 0, c.r, c.g, c.b, 0), Llamada::Hecha);
    EXPECT_EQ(Leer(e, 1, 1), c.salida) << c.que;
  }

  auto u = prueba::Uniforme(2, 2, {100, 150, 200, 9});
  auto e = prueba::Patron(2, 2);
  // An empty window or level range is no error: the colours become 0 and alpha is still copied.
  ASSERT_EQ(OilPaintCALC(u, e, 2, 2, 0, -1, 10, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(e, 0, 0), (Bgra{0, 0, 0, 9})) << "a negative radius: an empty window";
  ASSERT_EQ(OilPaintCALC(u, e, 2, 2, 0, 1, -3, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(e, 1, 0), (Bgra{0, 0, 0, 9})) << "negative levels: no level in range";
  const auto antes = e.Datos();
  // Levels run from 0 to 255 at most, so 256 is the first value refused.
  EXPECT_EQ(OilPaintCALC(u, e, 2, 2, 0, 1, 256, 0, 0, 0, 0, 0), Llamada::Rechazada);
  // A negative distance is refused in mode 1, while mode 0 accepts a negative radius.
  EXPECT_EQ(OilPaintCALC(u, e, 2, 2, 1, -1, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(OilPaintCALC(u, imagen::ImagenPixeles(2, 1), 2, 2, 0, 1, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  for (int16_t modo : {2, -1, 255}) EXPECT_EQ(OilPaintCALC(u, e, 2, 2, modo, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(e.Datos(), antes) << "refused calls and other modes write nothing";
}

// The output is the mean of the quadrant with the smallest deviation, which smooths without mixing
// across an edge. The dark and bright corners on the left give the left quadrants large deviations
// and keep them out.
TEST(OilPaintCALC, SuavizadoPorCuadrantes) {
  // Quadrant 2 (upper right, mean 95, deviation 45) beats quadrant 4 (mean 108, deviation 88).
  auto s = prueba::Gris(3, 3, 100, 50);
  prueba::Poner(s, 0, 0, {0, 0, 0, 1});
  prueba::Poner(s, 2, 0, {90, 90, 90, 2});
  prueba::Poner(s, 0, 2, {200, 200, 200, 3});
  prueba::Poner(s, 2, 2, {120, 120, 120, 4});
  auto d = prueba::Patron(3, 3);
  ASSERT_EQ(OilPaintCALC(s, d, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 1, 1), (Bgra{95, 95, 95, 50}));
  // The centre is the only pixel with a full neighbourhood at distance 1; the border is copied
  // unchanged.
  for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}}) EXPECT_EQ(Leer(d, x, y), Leer(s, x, y));
  // Moving this corner from 120 to 110 lowers quadrant 4's deviation from 88 to 44, just under the
  // 45 of quadrant 2, so the choice flips.
  prueba::Poner(s, 2, 2, {110, 110, 110, 4});
  ASSERT_EQ(OilPaintCALC(s, d, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(d, 1, 1), (Bgra{104, 104, 104, 50})) << "quadrant 4, deviation 44";

  const auto p = prueba::Patron(4, 4);
  // On 4 × 4 no pixel has two neighbours on every side, so distances 2 and 200 leave only the
  // copied border.
  for (int16_t dist : {0, 2, 200}) {
    auto e = imagen::ImagenPixeles(4, 4);
    ASSERT_EQ(OilPaintCALC(p, e, 4, 4, 1, dist, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(e.Datos(), p.Datos()) << "distance " << dist << " reproduces the source";
  }
  auto u = prueba::Gris(5, 5, 77);
  auto e = imagen::ImagenPixeles(5, 5);
  ASSERT_EQ(OilPaintCALC(u, e, 5, 5, 1, 1, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(e.Datos(), u.Datos()) << "a uniform picture";
}

}  // namespace
}  // namespace cimbra::dalvo
