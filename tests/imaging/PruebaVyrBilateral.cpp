// VyrImage bilateral weight tables, cartoon smoothing, luminance quantisation
// and bilateral picture smoothing.
#include <gtest/gtest.h>

#include <cmath>

#include "ImagenesPrueba.h"
#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {
namespace {

using prueba::Bgra;
using prueba::Gris;
using prueba::ImagenPrueba;
using prueba::Leer;
using prueba::Patron;
using prueba::Poner;

// Expected weights follow exp(−(dx² + dy²) / sigma²). With sigma 2, offset (−3, 4) gives
// exp(−25/4) and the far corner (30, 30) gives exp(−1800/4) = exp(−450). The distance table
// therefore has to run to 1800, the largest squared distance in a window of radius 30.
TEST(VyrBilateral, TablaEspacial) {
  imagen::Arreglo<double> distancia{{0, 1800}}, pesos{{-30, 30}, {-30, 30}};
  ASSERT_EQ(zInitSpatialDomainC(distancia, pesos, 2), Llamada::Hecha);
  EXPECT_EQ(pesos(0, 0), 1);
  EXPECT_DOUBLE_EQ(pesos(1, 0), std::exp(-0.25));
  EXPECT_DOUBLE_EQ(pesos(-3, 4), std::exp(-25 / 4.0));
  EXPECT_DOUBLE_EQ(pesos(30, 30), std::exp(-450.0));
  // The centre weight would be 1 after any recomputation, so the planted 7 is what shows that a
  // call with sigma 0 succeeds without filling the table.
  pesos(0, 0) = 7;
  ASSERT_EQ(zInitSpatialDomainC(distancia, pesos, 0), Llamada::Hecha);
  EXPECT_EQ(pesos(0, 0), 7) << "sigma 0 writes nothing";
  // Both arrays are short by exactly one entry: the first lacks distance 1800, the second lacks
  // column −30. Bounds must cover the whole range, not just most of it.
  imagen::Arreglo<double> corta{{0, 1799}}, estrecha{{-29, 30}, {-30, 30}};
  EXPECT_EQ(zInitSpatialDomainC(corta, pesos, 2), Llamada::Rechazada);
  EXPECT_EQ(zInitSpatialDomainC(distancia, estrecha, 2), Llamada::Rechazada);
}

// The table index is a difference in hundredths, so v / 25500 is the difference d on a 0..1 scale.
// For sigma 0.1, v = 2550 gives d = 0.1 and the gaussian exp(−0.5). The linear kind falls as 1 − d
// / (3·sigma): 3825 gives d = 0.15 and weight 0.5, and 7650 gives d = 0.3 and weight 0.
TEST(VyrBilateral, TablaDeIntensidadPorForma) {
  imagen::Arreglo<double> t{{-25500, 25500}};
  struct Caso {
    const char* que;
    int16_t forma;
    double sigma;
    int32_t v;
    double peso;
  } casos[] = {
      {"gaussian centre", 0, 0.1, 0, 1},
      {"gaussian a = 0.1", 0, 0.1, 2550, std::exp(-0.5)},
      {"gaussian symmetric", 0, 0.1, -2550, std::exp(-0.5)},
      {"cubic", 1, 0.1, 5100, std::exp(-(0.008 / 0.008))},
      {"exponential", 2, 0.5, 25500, std::exp(-2.0)},
      {"linear", 3, 0.1, 3825, 0.5},
      {"linear reaches 0", 3, 0.1, 7650, 0},
      {"linear beyond", 3, 0.1, -20000, 0},
      {"cosine centre", 4, 0.1, 0, 1},
      {"cosine first lobe", 4, 0.1, 4000, std::cos(4000 / 25500.0 / 0.2)},
      {"cosine past the lobe", 4, 0.1, 8100, 0},
      {"cosine second lobe stays 0", 4, 0.1, 25500, 0},
      {"cosine wide sigma", 4, 1, 25500, std::cos(0.5)},
      {"sigma 0 is 0.00001", 0, 0, 0, 1},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(zInitIntensityDomainC(t, c.sigma, c.forma), Llamada::Hecha);
    EXPECT_NEAR(t(c.v), c.peso, 1e-12) << c.que;
  }
  // The cosine kind is cos(d / (2·sigma)), which crosses zero at d = 0.1·π, or v = 8011.06. Index
  // 8011 is thus the last positive weight and 8012 the first 0. At 25500 the angle is 5 radians,
  // where the plain cosine is positive again, yet the table must hold 0.
  ASSERT_EQ(zInitIntensityDomainC(t, 0.1, 4), Llamada::Hecha);
  EXPECT_GT(t(8011), 0);
  EXPECT_EQ(t(8012), 0);
  EXPECT_EQ(t(-8012), 0);
  // These kinds lie outside 0..4. The call still reports success, so a caller that passes one
  // keeps whatever weights the table held before; the marker is planted afresh for each kind.
  for (int16_t otra : {5, -1, 255, 2000}) {
    t(10) = 42;
    ASSERT_EQ(zInitIntensityDomainC(t, 0.1, otra), Llamada::Hecha);
    EXPECT_EQ(t(10), 42) << "kind " << otra << " leaves the table";
  }
  imagen::Arreglo<double> corta{{-25500, 25499}};
  EXPECT_EQ(zInitIntensityDomainC(corta, 0.1, 0), Llamada::Rechazada);
}

// Lab values here are scaled to bytes: black has L = 0, white has L just above 255, and a and b
// sit at 127.5 for neutral colours instead of 0.
TEST(VyrBilateral, ConversionLab) {
  double L, a, b, R, G, B;
  RGBToLab(0, 0, 0, L, a, b);
  EXPECT_EQ(L, 0);
  EXPECT_EQ(a, 127.5);
  EXPECT_EQ(b, 127.5);
  RGBToLab(255, 255, 255, L, a, b);
  EXPECT_NEAR(L, 255.000007, 1e-5);
  EXPECT_NEAR(a, 127.5, 0.02);
  EXPECT_NEAR(b, 127.5, 0.02);
  // The round trip covers 18 colours, including both ends of each channel. Only the rounded result
  // must match, since the doubles that come back may be off by a small fraction.
  for (int v : {0, 1, 17, 128, 200, 255})
    for (int w : {0, 90, 255}) {
      RGBToLab(v, w, 255 - v, L, a, b);
      LabToRGB(L, a, b, R, G, B);
      EXPECT_EQ(imagen::RedondearPar(R), v);
      EXPECT_EQ(imagen::RedondearPar(G), w);
      EXPECT_EQ(imagen::RedondearPar(B), 255 - v);
    }
}

// With all weights 1 the bilateral filter becomes a plain mean over the window, so results can be
// worked out by hand. The spatial table spans −1..1, which limits these tests to window radius 1.
struct TablasCaricatura {
  imagen::Arreglo<double> rango{{-25500, 25500}}, espacio{{-1, 1}, {-1, 1}};
  TablasCaricatura() {
    for (auto& w : rango.Datos()) w = 1;
    for (auto& w : espacio.Datos()) w = 1;
  }
};

// The arguments after the two weight tables are the window radius, the number of passes and the
// mode, followed by the last column and row. The Lab plane is indexed (x, y), while the two work
// arrays put the channel first, as the pictures do.
TEST(VyrCaricatura, SinPasadasReproduceYConPasadasPromedia) {
  TablasCaricatura tablas;
  ImagenPrueba src = Patron(3, 2), dst = Gris(3, 2, 0, 0);
  imagen::Arreglo<LabValue> plano{{0, 2}, {0, 1}};
  imagen::Arreglo<double> suave{{0, 2}, {0, 2}, {0, 1}}, trabajo{{0, 2}, {0, 2}, {0, 1}};
  for (int16_t modo : {int16_t(-1), int16_t(0), int16_t(1), int16_t(2), int16_t(255)}) {
    ASSERT_EQ(DrawCartoonizerP(dst, plano, suave, trabajo, src, tablas.rango, tablas.espacio, 1, 0, modo, 2, 1, 0),
              Llamada::Hecha);
    EXPECT_EQ(dst.Datos(), src.Datos()) << "mode " << modo << ": no pass gives the colours back, alpha copied";
    double L, a, b;
    // Channel 2 is red and channel 0 blue, hence the reversed order. The Lab plane must be filled
    // even when no pass runs, because the result is rebuilt from it.
    RGBToLab(src(2, 1, 1), src(1, 1, 1), src(0, 1, 1), L, a, b);
    EXPECT_NEAR(plano(1, 1).primero, L, 1e-9) << modo;
  }
  // One pass with all weights 1 on red: (0,0) averages the four positions inside.
  ImagenPrueba rojo = Gris(3, 2, 0, 9);
  rojo(2, 0, 0) = 10, rojo(2, 1, 0) = 20, rojo(2, 0, 1) = 30, rojo(2, 1, 1) = 41;
  ASSERT_EQ(DrawCartoonizerP(dst, plano, suave, trabajo, rojo, tablas.rango, tablas.espacio, 1, 1, -1, 2, 1, 0),
            Llamada::Hecha);
  EXPECT_EQ(dst(2, 0, 0), 25) << "(10 + 20 + 30 + 41) / 4 = 25.25";
  // Work values are kept in hundredths, so the mean 25.25 is stored as 2525 and loses its fraction
  // only when the byte 25 is written.
  EXPECT_EQ(trabajo(2, 0, 0), 2525);
  EXPECT_EQ(dst(1, 0, 0), 0) << "each channel alone";
  EXPECT_EQ(dst(3, 0, 0), 9);
  EXPECT_EQ(dst(2, 2, 1), 15) << "last column and row used: (20 + 0 + 41 + 0) / 4";
}

// Mode 0 smooths in Lab, where mode −1 smooths the three colour channels. In the work array,
// channel 2 then holds lightness, channel 1 holds a and channel 0 holds b, each times 100.
TEST(VyrCaricatura, ModoLabSuavizaSoloLaLuminosidad) {
  TablasCaricatura tablas;
  ImagenPrueba src = prueba::Uniforme(3, 2, {40, 120, 200, 66}), dst = Gris(3, 2, 0, 0);
  src(2, 2, 1) = 100;  // one redder pixel: its lightness is pulled toward its neighbours'
  imagen::Arreglo<LabValue> plano{{0, 2}, {0, 1}};
  imagen::Arreglo<double> suave{{0, 2}, {0, 2}, {0, 1}}, trabajo{{0, 2}, {0, 2}, {0, 1}};
  ASSERT_EQ(DrawCartoonizerP(dst, plano, suave, trabajo, src, tablas.rango, tablas.espacio, 1, 1, 0, 2, 1, 0),
            Llamada::Hecha);
  double L, a, b;
  RGBToLab(200, 120, 40, L, a, b);
  EXPECT_EQ(trabajo(1, 0, 0), 100 * a) << "a and b are carried unchanged";
  EXPECT_EQ(trabajo(0, 0, 0), 100 * b);
  EXPECT_EQ(trabajo(2, 0, 0), std::nearbyint(trabajo(2, 0, 0))) << "lightness in whole hundredths";
  double L100, a100, b100;
  RGBToLab(100, 120, 40, L100, a100, b100);
  // Pixel (2, 1) has red 100 where the others have 200, so it is darker. Its window holds itself
  // and three brighter pixels, and the mean must land strictly between the two lightness values,
  // while a stays the pixel's own.
  EXPECT_GT(trabajo(2, 2, 1), 100 * L100) << "pulled toward its brighter neighbours";
  EXPECT_LT(trabajo(2, 2, 1), 100 * L);
  EXPECT_EQ(trabajo(1, 2, 1), 100 * a100);
  EXPECT_DOUBLE_EQ(plano(0, 0).primero, trabajo(2, 0, 0) * 0.01);
  EXPECT_EQ(dst(3, 1, 1), 66) << "alpha from the source";
}

// Each call breaks one precondition: a Lab plane without column 2, a radius of 2 against a spatial
// table of −1..1, and a range table without −25500. The destination is compared once at the end
// and covers all three refusals.
TEST(VyrCaricatura, Rechazos) {
  TablasCaricatura tablas;
  ImagenPrueba src = Patron(3, 2), dst = Patron(3, 2, 3), antes = dst;
  imagen::Arreglo<LabValue> plano{{0, 2}, {0, 1}}, corto{{0, 1}, {0, 1}};
  imagen::Arreglo<double> suave{{0, 2}, {0, 2}, {0, 1}}, trabajo{{0, 2}, {0, 2}, {0, 1}};
  imagen::Arreglo<double> rangoCorto{{-25499, 25500}};
  EXPECT_EQ(DrawCartoonizerP(dst, corto, suave, trabajo, src, tablas.rango, tablas.espacio, 1, 1, -1, 2, 1, 0),
            Llamada::Rechazada);
  EXPECT_EQ(DrawCartoonizerP(dst, plano, suave, trabajo, src, tablas.rango, tablas.espacio, 2, 1, -1, 2, 1, 0),
            Llamada::Rechazada)
      << "window radius beyond the spatial table";
  EXPECT_EQ(DrawCartoonizerP(dst, plano, suave, trabajo, src, rangoCorto, tablas.espacio, 1, 1, -1, 2, 1, 0),
            Llamada::Rechazada);
  EXPECT_EQ(dst.Datos(), antes.Datos());
}

TEST(VyrCuantizacion, NivelesDeIgualPoblacion) {
  ImagenPrueba dst = Gris(1, 1, 0, 44);
  struct Caso {
    const char* que;
    std::vector<double> L;
    int32_t niveles;
    double mezcla;
    std::vector<double> esperado;
  } casos[] = {
      {"one pixel at 100", {100}, 2, 1, {37.5}},
      {"blend 2 acts as 1", {100}, 2, 2, {37.5}},
      {"half blend", {100}, 2, 0.5, {68.75}},
      {"blend 0 leaves the plane", {100}, 2, 0, {100}},
      {"blend −1 leaves the plane", {100}, 2, -1, {100}},
      {"levels 1 leaves the plane", {100}, 1, 1, {100}},
      {"levels 0", {100}, 0, 1, {100}},
      {"levels −1", {100}, -1, 1, {100}},
      {"300 clamps to 255, whose one group 0..255 has the level round(255 / 2)", {300}, 255, 1, {128}},
  };
  // A plane of one pixel makes the level depend on that pixel alone. Only the lightness may
  // change; the a component and the alpha of the picture have to survive.
  for (const auto& c : casos) {
    imagen::Arreglo<LabValue> plano{{0, 0}, {0, 0}};
    plano(0, 0) = {c.L[0], 127.5, 127.5};
    ASSERT_EQ(QuantizeLuminanceC(dst, plano, 0, 0, c.niveles, c.mezcla), Llamada::Hecha) << c.que;
    EXPECT_DOUBLE_EQ(plano(0, 0).primero, c.esperado[0]) << c.que;
    EXPECT_EQ(plano(0, 0).segundo, 127.5) << c.que;
    EXPECT_EQ(dst(3, 0, 0), 44) << c.que;
  }
  imagen::Arreglo<LabValue> mil{{0, 39}, {0, 24}};
  for (int32_t x = 0; x < 40; ++x)
    for (int32_t y = 0; y < 25; ++y) mil(x, y) = {100, 127.5, 127.5};
  ImagenPrueba grande = Gris(40, 25, 0);
  ASSERT_EQ(QuantizeLuminanceC(grande, mil, 39, 24, 2, 1), Llamada::Hecha);
  EXPECT_DOUBLE_EQ(mil(5, 5).primero, 75);
  for (int32_t x = 0; x < 40; ++x)
    for (int32_t y = 0; y < 25; ++y) mil(x, y) = {x < 20 ? 50.0 : 200.0, 127.5, 127.5};
  ASSERT_EQ(QuantizeLuminanceC(grande, mil, 39, 24, 2, 1), Llamada::Hecha);
  EXPECT_DOUBLE_EQ(mil(0, 0).primero, 87.5);
  EXPECT_DOUBLE_EQ(mil(39, 0).primero, 200);
  // The picture is written from the quantised plane, not from its earlier contents: with a and b
  // neutral, the pixel must equal the conversion of level 200 back to red.
  double R, G, B;
  LabToRGB(200, 127.5, 127.5, R, G, B);
  EXPECT_EQ(grande(2, 39, 0), imagen::RedondearPar(R));
  imagen::Arreglo<LabValue> corto{{0, 0}, {0, 0}};
  EXPECT_EQ(QuantizeLuminanceC(grande, corto, 39, 24, 2, 1), Llamada::Rechazada);
  // Picture and plane have matching sizes in this call, so the NaN blend is the only reason left
  // for refusing it.
  EXPECT_EQ(QuantizeLuminanceC(grande, mil, 39, 24, 2, std::nan("")), Llamada::Rechazada);
}

// The running sum goes 0.5 to 1, 1.5 to 2 and so on, gaining one per tap because every
// intermediate lies just above a tie. If each product were first rounded to a double it would be
// exactly 0.5, which rounds to 0 each time.
TEST(VyrMejorImagen, SumasRedondeadasEnCadaTomaEnPrecisionExtendida) {
  // Nine weights of 0.1 on a uniform 5: each tap adds 0.1·5, just above one half in
  // extended precision, so the rounded running sum reaches 9 (0 with doubles);
  // 9 / 0.9 then gives 10.
  imagen::Arreglo<double> rango{{0, 255}, {0, 255}}, espacio{{-1, 1}, {-1, 1}};
  for (auto& w : rango.Datos()) w = 1;
  for (auto& w : espacio.Datos()) w = 0.1;
  ImagenPrueba im = Gris(3, 3, 5), trabajo = Gris(3, 3, 0);
  ASSERT_EQ(BetterImage(im, trabajo, rango, espacio, 1, 1, 2, 2, 0), Llamada::Hecha);
  EXPECT_EQ(im(2, 1, 1), 10);
  EXPECT_EQ(im(0, 0, 0), 10) << "a corner: four taps, 4 / 0.4";
}

// In a 2 × 2 picture a radius of 1 reaches every pixel from every other, so each smoothed value is
// (10 + 20 + 30 + 41) / 4 = 25.25, stored as 25. Differences between pixels therefore come from
// alpha alone.
TEST(VyrMejorImagen, SuavizadoConAlfa) {
  imagen::Arreglo<double> rango{{0, 255}, {0, 255}}, espacio{{-1, 1}, {-1, 1}};
  for (auto& w : rango.Datos()) w = 1;
  for (auto& w : espacio.Datos()) w = 1;
  ImagenPrueba im = Gris(2, 2, 0, 255), trabajo = Gris(2, 2, 0, 0);
  Poner(im, 0, 0, {10, 10, 10, 0});
  Poner(im, 1, 0, {20, 20, 20, 255});
  Poner(im, 0, 1, {30, 30, 30, 128});
  Poner(im, 1, 1, {41, 41, 41, 255});
  ImagenPrueba copia = im;
  for (int16_t modo : {int16_t(0), int16_t(1), int16_t(2), int16_t(255)}) {
    copia = im;
    ASSERT_EQ(BetterImage(copia, trabajo, rango, espacio, 1, 1, 1, 1, modo), Llamada::Hecha);
    EXPECT_EQ(Leer(copia, 0, 0), (Bgra{25, 25, 25, 255})) << "alpha mode " << modo << ": alpha 255, no mixing";
    EXPECT_EQ(trabajo.Datos(), copia.Datos());
  }
  copia = im;
  ASSERT_EQ(BetterImage(copia, trabajo, rango, espacio, 1, 1, 1, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(copia, 0, 0), (Bgra{255, 255, 255, 0})) << "alpha 0 turns white";
  EXPECT_EQ(Leer(copia, 1, 0), (Bgra{25, 25, 25, 255}));
  const double alfa = 128 / 255.0;
  // Partial alpha mixes the smoothed value with the pixel's own: 128/255 of 25 plus 127/255 of 30
  // is 27.49, stored as 27. The alpha itself is kept.
  const uint8_t medio = static_cast<uint8_t>(imagen::RedondearPar(alfa * 25 + (1 - alfa) * 30));
  EXPECT_EQ(Leer(copia, 0, 1), (Bgra{medio, medio, medio, 128}));
  // Zero or fewer passes count as success but touch neither picture. The work picture is filled
  // with a pattern first so that a stray write would show.
  for (int16_t pasadas : {int16_t(0), int16_t(-1)}) {
    copia = im;
    ImagenPrueba t = Patron(2, 2), antes = t;
    ASSERT_EQ(BetterImage(copia, t, rango, espacio, 1, pasadas, 1, 1, -1), Llamada::Hecha);
    EXPECT_EQ(copia.Datos(), im.Datos());
    EXPECT_EQ(t.Datos(), antes.Datos());
  }
  imagen::Arreglo<double> rangoCorto{{0, 254}, {0, 255}};
  EXPECT_EQ(BetterImage(copia, trabajo, rangoCorto, espacio, 1, 1, 1, 1, -1), Llamada::Rechazada);
  EXPECT_EQ(BetterImage(copia, trabajo, rango, espacio, 2, 1, 1, 1, -1), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::vyr
