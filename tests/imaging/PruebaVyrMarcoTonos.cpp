// VyrImage: its own generator and VectorAngle, the tone controls, histogram
// equalisation and picture reduction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"
#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {
namespace {

using prueba::Bgra;
using prueba::Gris;
using prueba::ImagenPrueba;
using prueba::Leer;
using prueba::Patron;
using prueba::Poner;
using prueba::Uniforme;

constexpr double kPi = imagen::kPiLibreria;

// A new generator starts with every state bit set, and the three values pin down the start of its
// sequence. Any change to the step or the scaling shows up here first.
TEST(VyrMarco, ElGeneradorEsPropioDeLaBibliotecaYEmpiezaEnTodosUnos) {
  imagen::GeneradorAleatorio nuevo;
  EXPECT_EQ(nuevo.Estado(), 0xFFFFFFFFu);
  EXPECT_DOUBLE_EQ(nuevo.Siguiente(), 0.9686200609430671);
  EXPECT_DOUBLE_EQ(nuevo.Siguiente(), 0.20171141158789396);
  EXPECT_DOUBLE_EQ(nuevo.Siguiente(), 0.519515969324857);
  EXPECT_NE(&GeneradorVyr(), &dalvo::GeneradorDalvo()) << "each library draws from its own state";
  // Both generators live beyond a single test, so their states are set explicitly before
  // comparing. Otherwise the outcome would depend on which tests had drawn numbers earlier.
  GeneradorVyr().FijarEstado(0xFFFFFFFFu);
  dalvo::GeneradorDalvo().FijarEstado(0xFFFFFFFFu);
  dalvo::GeneradorDalvo().Siguiente();
  EXPECT_DOUBLE_EQ(GeneradorVyr().Siguiente(), 0.9686200609430671) << "a Dalvo draw leaves Vyr's state alone";
}

// Angles run from 0 up to 2π and not from −π to π, so (0, −1) gives 3π/2. The zero vector has no
// direction and gives 0.
TEST(VyrMarco, VectorAngle) {
  // The row with x = 0.00000001 shows that a tiny x is treated as 0: the true angle is about 1e−8
  // short of π/2, far more than the tolerance of 1e−12 allows.
  struct Caso {
    double x, y, angulo;
  } casos[] = {{0, 0, 0},           {0, 1, kPi / 2},           {0, -1, 3 * kPi / 2},     {-1, 0, kPi},
               {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},    {0.00000001, 1, kPi / 2}, {1, 0, 0},
               {1, 1, kPi / 4},     {-1, 1, 3 * kPi / 4}};
  for (const auto& c : casos) EXPECT_NEAR(VectorAngle(c.x, c.y), c.angulo, 1e-12) << c.x << ", " << c.y;
}

// Channel value v in all three channels of a 1 × 1 picture through a call.
template <class F>
int Canal(uint8_t v, F&& llamada) {
  // Equal channels make the pixel grey, so the saturation step has nothing to change and one
  // number describes the result.
  ImagenPrueba im = Gris(1, 1, v, 77);
  EXPECT_EQ(llamada(im), Llamada::Hecha);
  EXPECT_EQ(im(3, 0, 0), 77) << "alpha is never touched";
  EXPECT_EQ(im(0, 0, 0), im(2, 0, 0));
  return im(2, 0, 0);
}

// Brightness scales about 1: 1 + (v − 1)·b/256, so 512 turns 100 into 199. Contrast scales about
// 170, by cos(0.9°·|c|) when negative and by 1/cos(0.9°·c) when positive: at 50 the factor is
// 1.414 and 128 becomes 170 − 59.4 = 110.6, stored as 111. At 100 that reciprocal would be
// infinite, hence the cap at 99.
TEST(VyrTonos, ContrasteBrilloYSaturacion) {
  struct Caso {
    const char* que;
    int32_t brillo, contraste, saturacion;
    std::vector<std::pair<int, int>> valores;
  } casos[] = {
      {"neutral", 256, 0, 256, {{0, 0}, {1, 1}, {128, 128}, {255, 255}}},
      {"brightness 0 maps every value to 1", 0, 0, 256, {{0, 1}, {128, 1}, {255, 1}}},
      {"contrast 100 is taken as 99", 256, 100, 256,
       {{0, 0}, {167, 0}, {168, 43}, {169, 106}, {170, 170}, {171, 234}, {172, 255}, {255, 255}}},
      {"contrast -100", 256, -100, 256, {{0, 170}, {128, 170}, {255, 170}}},
      {"contrast 50", 256, 50, 256, {{0, 0}, {128, 111}, {170, 170}, {255, 255}}},
      {"contrast -50", 256, -50, 256, {{0, 50}, {128, 140}, {170, 170}, {255, 230}}},
      {"contrast 1", 256, 1, 256, {{0, 0}, {255, 255}, {100, 100}}},
      {"contrast -1", 256, -1, 256, {{0, 0}, {255, 255}}},
      {"contrast 2", 256, 2, 256, {{0, 0}, {255, 255}}},
      {"contrast 255 inverts about 170 before the clamp", 256, 255, 256, {{0, 255}, {255, 39}}},
      {"brightness 512 doubles about 1", 512, 0, 256, {{0, 0}, {1, 1}, {100, 199}, {200, 255}}},
      {"brightness -1 gives 1 at the pivot", -1, 0, 256, {{0, 1}, {1, 1}, {255, 0}}},
  };
  for (const auto& c : casos)
    for (const auto& [entra, sale] : c.valores)
      EXPECT_EQ(Canal(static_cast<uint8_t>(entra),
                      [&](ImagenPrueba& im) {
                        return NewQuarnBriscoBCS(im, c.brillo, c.contraste, c.saturacion, 0, 0);
                      }),
                sale)
          << c.que << ", value " << entra;
}

TEST(VyrTonos, SaturacionCeroDaGrisYLaCompletaDevuelveElColor) {
  ImagenPrueba im = Uniforme(2, 1, {10, 100, 250, 9});
  ASSERT_EQ(NewQuarnBriscoBCS(im, 256, 0, 256, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(im, 1, 0), (Bgra{10, 100, 250, 9}));
  ASSERT_EQ(NewQuarnBriscoBCS(im, 256, 0, 0, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(im, 0, 0), (Bgra{120, 120, 120, 9})) << "(10 + 100 + 250) \\ 3";
  // The earlier picture is already grey and has lost its colour, so this case needs a fresh one.
  // From grey 120, doubling gives 10 to −100, 100 to 80 and 250 to 380, and the outer two clamp.
  ImagenPrueba vivo = Uniforme(1, 1, {10, 100, 250, 9});
  ASSERT_EQ(NewQuarnBriscoBCS(vivo, 256, 0, 512, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(vivo, 0, 0), (Bgra{0, 80, 255, 9})) << "twice the distance from grey, clamped";
}

// Every exposure keeps 0 at 0 and 255 at 255. At the extremes the curve turns into a step: a huge
// positive value sends 1 to 255, a huge negative one sends 254 to 0, and NaN ends up with the
// negative side.
TEST(VyrTonos, Exposicion) {
  struct Caso {
    double exposicion;
    std::vector<std::pair<int, int>> valores;
  } casos[] = {
      {0, {{0, 0}, {64, 64}, {255, 255}}},
      {64, {{0, 0}, {64, 106}, {128, 178}, {200, 229}, {255, 255}}},
      {-64, {{0, 0}, {64, 10}, {128, 46}, {200, 135}, {255, 255}}},
      {1, {{0, 0}, {255, 255}}},
      {-1, {{0, 0}, {255, 255}}},
      {1e300, {{0, 0}, {1, 255}, {255, 255}}},
      {-1e300, {{0, 0}, {254, 0}, {255, 255}}},
      {std::nan(""), {{0, 0}, {254, 0}, {255, 255}}},
  };
  for (const auto& c : casos)
    for (const auto& [entra, sale] : c.valores)
      EXPECT_EQ(Canal(static_cast<uint8_t>(entra),
                      [&](ImagenPrueba& im) { return NewQuarnBriscoExposure(im, c.exposicion, 0, 0); }),
                sale)
          << "exposure " << c.exposicion << ", value " << entra;
}

ImagenPrueba Escalera() {
  // Red 0, 0, 10, 200; green all 50; blue 255, 0, 0, 0.
  ImagenPrueba im = imagen::ImagenPixeles(2, 2);
  Poner(im, 0, 0, {255, 50, 0, 1});
  Poner(im, 1, 0, {0, 50, 0, 2});
  Poner(im, 0, 1, {0, 50, 10, 3});
  Poner(im, 1, 1, {0, 50, 200, 4});
  return im;
}

// The counts are raised to the power before they are accumulated. With power 0 each of the 256
// levels counts as 1, empty ones included, so the curve is a straight line and truncation returns
// v itself.
TEST(VyrEcualizacion, PotenciaCeroDejaLaImagenYUnoEsLaClasica) {
  ImagenPrueba im = Patron(5, 3), original = im;
  ASSERT_EQ(NewQuarnBriscoHistogramEQU(im, 0, 4, 2), Llamada::Hecha);
  EXPECT_EQ(im.Datos(), original.Datos()) << "power 0: trunc((v + 1)·255/256) = v";

  ImagenPrueba e = Escalera();
  ASSERT_EQ(NewQuarnBriscoHistogramEQU(e, 1, 1, 1), Llamada::Hecha);
  // red: counts 0→2, 10→1, 200→1: c = 2, 3, 4 of 4; green: all 4 at 50; blue: 0→3, 255→1.
  EXPECT_EQ(Leer(e, 0, 0), (Bgra{255, 255, 127, 1}));
  EXPECT_EQ(Leer(e, 1, 0), (Bgra{191, 255, 127, 2}));
  EXPECT_EQ(Leer(e, 0, 1), (Bgra{191, 255, 191, 3}));
  EXPECT_EQ(Leer(e, 1, 1), (Bgra{191, 255, 255, 4}));

  // Other powers raise every count first: red counts 2, 1, 1 give p = 2^k, 1, 1; blue 3, 1.
  struct Caso {
    double potencia;
    Bgra esperado[4];
  };
  const Caso casos[] = {
      {0.5, {{255, 255, 105, 1}, {161, 255, 105, 2}, {161, 255, 180, 3}, {161, 255, 255, 4}}},
      {2.0, {{255, 255, 170, 1}, {229, 255, 170, 2}, {229, 255, 212, 3}, {229, 255, 255, 4}}},
  };
  // With power 0.5 the red weights are 1.414, 1 and 1, in total 3.414, so level 0 maps to
  // 255·0.414 = 105.6, stored as 105. With power 2 they are 4, 1 and 1, and level 0 maps to
  // 255·4/6 = 170. Powers above 1 favour the crowded levels.
  for (const Caso& c : casos) {
    ImagenPrueba x = Escalera();
    ASSERT_EQ(NewQuarnBriscoHistogramEQU(x, c.potencia, 1, 1), Llamada::Hecha);
    EXPECT_EQ(Leer(x, 0, 0), c.esperado[0]) << c.potencia;
    EXPECT_EQ(Leer(x, 1, 0), c.esperado[1]) << c.potencia;
    EXPECT_EQ(Leer(x, 0, 1), c.esperado[2]) << c.potencia;
    EXPECT_EQ(Leer(x, 1, 1), c.esperado[3]) << c.potencia;
  }
}

TEST(VyrEcualizacion, LaVersionConTablasDejaLosConteosYElDestino) {
  ImagenPrueba e = Escalera(), destino = Gris(2, 2, 9, 99);
  imagen::Arreglo<int32_t> rojo{{0, 255}}, verde{{0, 255}}, azul{{-3, 300}};
  // This version takes the power last, after the column and row limits, while the one without
  // tables takes it before them. The tables come back with the raw counts of the original picture,
  // and bounds wider than 0..255 are accepted.
  ASSERT_EQ(BriscoHistogramEQUC(e, destino, rojo, verde, azul, 1, 1, 1), Llamada::Hecha);
  EXPECT_EQ(rojo(0), 2);
  EXPECT_EQ(rojo(10), 1);
  EXPECT_EQ(rojo(200), 1);
  EXPECT_EQ(verde(50), 4);
  EXPECT_EQ(azul(0), 3);
  EXPECT_EQ(azul(255), 1);
  EXPECT_EQ(azul(-3), 0) << "entries outside 0..255 untouched";
  EXPECT_EQ(Leer(destino, 1, 1), (Bgra{191, 255, 255, 99})) << "destination alpha untouched";
  // The source picture is equalised as well as the destination, each keeping its own alpha. A
  // caller that still needs the original has to copy it first.
  EXPECT_EQ(Leer(e, 1, 1), (Bgra{191, 255, 255, 4}));

  ImagenPrueba mismo = Escalera();
  ASSERT_EQ(BriscoHistogramEQUC(mismo, mismo, rojo, verde, azul, 1, 1, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(mismo, 0, 0), (Bgra{255, 255, 127, 1})) << "the destination may be the picture";
}

// The array that starts at 1 has the right number of entries but no entry 0, so the check is on
// the bounds and not on the length.
TEST(VyrEcualizacion, Rechazos) {
  ImagenPrueba im = Patron(3, 3), original = im;
  imagen::Arreglo<int32_t> corto{{0, 254}}, bien{{0, 255}}, desde1{{1, 256}};
  EXPECT_EQ(NewQuarnBriscoHistogramEQU(im, 1, 3, 2), Llamada::Rechazada) << "one column beyond";
  EXPECT_EQ(BriscoHistogramEQUC(im, im, bien, corto, bien, 2, 2, 1), Llamada::Rechazada) << "count array to 254";
  EXPECT_EQ(BriscoHistogramEQUC(im, im, bien, bien, desde1, 2, 2, 1), Llamada::Rechazada) << "count array from 1";
  // The column count is the last column plus 1, which does not fit in 32 bits here, so the size
  // has to be checked before it is computed that way.
  EXPECT_EQ(NewQuarnBriscoBCS(im, 256, 0, 256, std::numeric_limits<int32_t>::max(), 0), Llamada::Rechazada);
  EXPECT_EQ(NewQuarnBriscoExposure(im, 1, 0, 3), Llamada::Rechazada);
  EXPECT_EQ(im.Datos(), original.Datos()) << "a refused call writes nothing";
  // A limit of −1 means no columns or no rows, so there are no pixels to reach. The other limit,
  // 5, lies outside this 3 × 3 picture and is still accepted.
  EXPECT_EQ(NewQuarnBriscoExposure(im, 1, -1, 5), Llamada::Hecha) << "MaxX −1: empty picture";
  EXPECT_EQ(NewQuarnBriscoHistogramEQU(im, 1, 5, -1), Llamada::Hecha);
  EXPECT_EQ(im.Datos(), original.Datos());
}

// Target pixel x averages source columns 2x − 2 to 2x + 1, and rows likewise, with weights that
// add up to 64. Source column 7 is thus last used by target column 3.
TEST(VyrReduccion, MediaPonderadaDeBloques4x4) {
  ImagenPrueba uniforme = Gris(8, 8, 77), destino = Patron(4, 4), antes = destino;
  ASSERT_EQ(NewReducePicBy2(uniforme, destino, 7, 7), Llamada::Hecha);
  for (int32_t x = 0; x < 4; ++x)
    for (int32_t y = 0; y < 4; ++y) {
      // Column and row 0 of the target are left alone, since their block would start at source
      // column or row −2. The patterned target makes that visible.
      const bool escrito = x >= 1 && y >= 1;
      for (int c = 0; c < 3; ++c) EXPECT_EQ(destino(c, x, y), escrito ? 77 : antes(c, x, y)) << x << "," << y;
      EXPECT_EQ(destino(3, x, y), antes(3, x, y)) << "alpha untouched";
    }

  struct Caso {
    const char* que;
    uint8_t esquina;
    int esperado;
  } casos[] = {{"32/64 = 0.5 rounds to 0", 32, 0}, {"96/64 = 1.5 rounds to 2", 96, 2}, {"255/64", 255, 4}};
  for (const auto& c : casos) {
    // The source is black except for one corner, whose weight is 1 of 64, so the result is that
    // byte divided by 64. The target starts at 200 to expose pixels that are not written.
    ImagenPrueba src = Gris(5, 5, 0), dst = Gris(3, 3, 200);
    src(2, 0, 0) = c.esquina;  // corner (−1, −1) of the block of x = 1
    ASSERT_EQ(NewReducePicBy2(src, dst, 4, 4), Llamada::Hecha);
    EXPECT_EQ(dst(2, 1, 1), c.esperado) << c.que;
    EXPECT_EQ(dst(2, 2, 1), 200) << "MaxX 4 visits x = 1 only";
  }
}

TEST(VyrReduccion, LimitesDeAmbasEtapasYRechazos) {
  ImagenPrueba src = Gris(3, 3, 50), dst = Gris(3, 3, 9), antes = dst;
  ASSERT_EQ(NewReducePicBy2(src, dst, 2, 2), Llamada::Hecha) << "MaxX below 3 visits nothing";
  EXPECT_EQ(dst.Datos(), antes.Datos());
  // Full picture 0..11: the half picture spans 0..5, the quarter is written at 1..2.
  ImagenPrueba completa = Gris(12, 12, 120), mitad = Gris(7, 7, 0), cuarto = Gris(3, 3, 1);
  ASSERT_EQ(NewReducePicBy2(completa, mitad, 11, 11), Llamada::Hecha);
  EXPECT_EQ(mitad(1, 5, 5), 120);
  EXPECT_EQ(mitad(1, 6, 6), 0);
  // The second stage still takes the limits of the full picture, 11 and 11, not those of the half
  // picture it reads. Passing the half picture's limits would shrink the written area.
  ASSERT_EQ(NewReducePicBy4(mitad, cuarto, 11, 11), Llamada::Hecha);
  // The outer column and the outer row each carry 1/8 of the weight. Both are still 0 here, which
  // leaves 7/8 · 7/8 = 49/64 of 120, or 91.9.
  EXPECT_EQ(cuarto(0, 1, 1), 92) << "its block reaches the half picture's unwritten column and row 0: 120·49/64";
  EXPECT_EQ(cuarto(0, 2, 2), 120);
  EXPECT_EQ(cuarto(0, 0, 0), 1);
  // One target serves three refusals: it is too small to hold the half picture, too small to be
  // read as the full one, and too small for the quarter.
  ImagenPrueba pequeno = Gris(2, 2, 0);
  EXPECT_EQ(NewReducePicBy2(completa, pequeno, 11, 11), Llamada::Rechazada) << "target too small";
  EXPECT_EQ(NewReducePicBy2(pequeno, mitad, 11, 11), Llamada::Rechazada) << "source too small";
  EXPECT_EQ(NewReducePicBy4(mitad, pequeno, 11, 11), Llamada::Rechazada) << "the quarter needs columns 0..2";
  EXPECT_EQ(NewReducePicBy2(completa, mitad, std::numeric_limits<int32_t>::max(), 11), Llamada::Rechazada)
      << "a size beyond 32 bits";
}

}  // namespace
}  // namespace cimbra::vyr
