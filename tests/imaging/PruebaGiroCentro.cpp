// Disc rotation and random stir about a centre.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Checks the disc rotation and the random stir by computing, for each target pixel, the source
// position it should sample and comparing the two pictures. The source stores x in blue and y in
// green, so a wrong position shows up as a wrong colour. Pixels whose sample is refused must equal
// the copy of the target made before the call. The stir tests set the shared generator to a known
// state and step a private copy alongside it, so they depend on visiting pixels in the same order
// as the effect.
prueba::ImagenPrueba GiroCoordenadas(int32_t w, int32_t h) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, 255});
  return im;
}

TEST(RotateCircleCALC, Disco) {
  const auto A = GiroCoordenadas(5, 5);
  struct Caso {
    const char* que;
    double angulo;
    // The pair is the cosine and sine of the angle, whole numbers for quarter turns, so the
    // expected positions need no rounding.
    int32_t dx, dy;  // sample offset from the centre for a target offset (u, v): (dx·u − dy·v, dy·u + dx·v)
  } casos[] = {{"0°: the disc samples itself", 0, 1, 0}, {"90°: (cx − v, cy + u)", 90, 0, 1},
               {"180°: point mirror", 180, -1, 0}, {"−90°", -90, 0, -1}, {"450° is 90°", 450, 0, 1}};
  for (const auto& c : casos) {
    auto B = prueba::Patron(5, 5);
    const auto antes = B;
    ASSERT_EQ(RotateCircleCALC(A, B, A, 5, 5, c.angulo, 2, 2, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 5; ++x) {
        const int32_t u = x - 2, v = y - 2;
        const int32_t sx = 2 + c.dx * u - c.dy * v, sy = 2 + c.dy * u + c.dx * v;
        // The radius is 2 for a 5 × 5 picture. At 90°, target (3, 2) samples (2, 3), at squared
        // distance 1, and is written; target (3, 4) samples (0, 3), at squared distance 5, and is
        // kept.
        const bool tomado = x <= 3 && (sx - 2) * (sx - 2) + (sy - 2) * (sy - 2) <= 4;
        EXPECT_EQ(Leer(B, x, y), tomado ? Leer(A, sx, sy) : Leer(antes, x, y))
            << c.que << " at " << x << ", " << y << (x == 4 ? " (last column never visited)" : "");
      }
  }
  // A wide picture: the disc's radius is half the height in whole pixels.
  const auto W = GiroCoordenadas(9, 4);
  auto B = prueba::Patron(9, 4);
  const auto antes = B;
  // With height 4 the radius is 3 / 2 in whole numbers, 1. Pixel (5, 2) lies at 1.25 squared and
  // must stay out; a radius of 1.5 or 2 would let it in.
  ASSERT_EQ(RotateCircleCALC(W, B, W, 9, 4, 0, 4, 1.5, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 4, 1), Leer(W, 4, 1)) << "0.5² + 0.5² ≤ 1";
  EXPECT_EQ(Leer(B, 5, 2), Leer(antes, 5, 2)) << "1² + 0.5² > 1";
  EXPECT_EQ(Leer(B, 6, 1), Leer(antes, 6, 1));
  // A centre far away: every visited column outside, nothing written.
  const auto girado = B;
  // Each comparison with NaN is false, so a check that skips pixels only when the distance is too
  // large would let them all through.
  for (double cx : {1e6, -1e12, std::numeric_limits<double>::quiet_NaN()}) {
    ASSERT_EQ(RotateCircleCALC(W, B, W, 9, 4, 30, cx, 1.5, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), girado.Datos()) << cx;
  }
  EXPECT_EQ(RotateCircleCALC(W, imagen::ImagenPixeles(8, 4), W, 9, 4, 0, 4, 1.5, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(RotateCircleCALC(W, B, imagen::ImagenPixeles(1, 1), 9, 4, 0, 4, 1.5, 0, 0, 2, -1), Llamada::Rechazada);
  // Composition over the background (mode 0, sampled alpha 255): the sample, alpha 255.
  auto D = prueba::Patron(5, 5);
  ASSERT_EQ(RotateCircleCALC(A, D, prueba::Gris(5, 5, 9), 5, 5, 0, 2, 2, 0, 0, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 2, 2), Leer(A, 2, 2));
}

// The sample position of StirCALC for one draw u, as the effect defines it.
void StirOrigen(double u, int16_t a, int32_t x, int32_t y, double cx, double cy, double& sx, double& sy) {
  // A draw u turns the pixel by 4 × a × u degrees: amount 10 and u 0.25 give 10°.
  const double phi = a * (4 * u) * (3.14159265358979 / 180);
  const double c = std::cos(phi), s = std::sin(phi);
  sx = c * (x - cx) + cx + s * (y - cy);
  sy = c * (y - cy) + cy - s * (x - cx);
}

TEST(StirCALC, GiroAleatorio) {
  const auto A = GiroCoordenadas(7, 6);
  for (double cantidad : {0.4, 10.0, -10.0, 45.0, 1e9}) {
    const uint32_t estado = 20261217;
    GeneradorDalvo().FijarEstado(estado);
    // The copy starts from the same state, so its draws are the ones the effect should use.
    imagen::GeneradorAleatorio copia;
    copia.FijarEstado(estado);
    auto B = prueba::Patron(7, 6);
    const auto antes = B;
    ASSERT_EQ(StirCALC(A, B, A, 7, 6, cantidad, 3, 2.5, 0, 0, 0, 0), Llamada::Hecha);
    // An amount too large for 16 bits counts as −32768. The others round to the nearest whole
    // number, so 0.4 becomes 0 and each pixel samples itself.
    const int16_t a = cantidad > 32767 ? int16_t(-32768) : int16_t(std::nearbyint(cantidad));
    for (int32_t y = 0; y < 6; ++y)
      for (int32_t x = 0; x < 7; ++x) {
        double sx, sy;
        // The draw comes before the range test, row by row from the left. Drawing only for samples
        // that land inside would shift the angles of all later pixels.
        StirOrigen(copia.Siguiente(), a, x, y, 3, 2.5, sx, sy);
        // The range is tested on the unrounded position: −0.3 is outside, although it would round
        // to column 0.
        const bool dentro = sx >= 0 && sx <= 6 && sy >= 0 && sy <= 5;
        const Bgra esperado =
            dentro ? Leer(A, int32_t(std::nearbyint(sx)), int32_t(std::nearbyint(sy))) : Leer(antes, x, y);
        EXPECT_EQ(Leer(B, x, y), esperado) << "amount " << cantidad << " at " << x << ", " << y;
      }
    EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "one draw per pixel";
  }
  GeneradorDalvo().FijarEstado(5);
  auto B = imagen::ImagenPixeles(7, 6);
  ASSERT_EQ(StirCALC(A, B, A, 7, 6, 0.4, 3, 2.5, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), A.Datos()) << "amount rounding to 0 copies";
  const uint32_t antes = GeneradorDalvo().Estado();
  EXPECT_EQ(StirCALC(A, imagen::ImagenPixeles(7, 5), A, 7, 6, 1, 3, 2.5, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(GeneradorDalvo().Estado(), antes) << "a refused call draws nothing";
}

}  // namespace
}  // namespace cimbra::dalvo
