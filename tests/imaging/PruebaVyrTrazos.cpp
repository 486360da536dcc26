// VyrImage stroke table, gradient stroke painter and layered stroke painter.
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

// Checks the stroke painters against values worked out by hand or rebuilt from the stroke table.
// Tabla() shares one constant table; Pintura and Capas hold a full set of valid arguments for the
// gradient and the layered painter, so a test changes a few fields, calls Pintar and reads the
// arrays back. The objects keep their arrays between calls, and several tests rely on that to see
// what a second call accumulates or starts afresh. Tests that depend on random draws first fix the
// state of GeneradorVyr. The last test runs the direction searches on their own.
struct TablaTrazos {
  imagen::Arreglo<int32_t> cuenta{{0, 360}, {0, 21}}, dx{{0, 360}, {0, 21}, {1, 155}}, dy{{0, 360}, {0, 21}, {1, 155}};
  imagen::Arreglo<double> peso{{0, 360}, {0, 21}, {1, 155}};
  TablaTrazos() { EXPECT_EQ(SetupStrokeMain(cuenta, dx, dy, peso), Llamada::Hecha); }
};

// Built on first use and const, so no test can disturb another through it; a test that writes into
// a table makes its own TablaTrazos.
const TablaTrazos& Tabla() {
  static const TablaTrazos tabla;
  return tabla;
}

TEST(VyrTablaTrazos, TamanosPuntosYPesos) {
  const TablaTrazos& t = Tabla();
  for (int32_t i = 0; i <= 360; ++i) {
    EXPECT_EQ(t.cuenta(i, 0), 1);
    EXPECT_EQ(t.dx(i, 0, 1), 0);
    EXPECT_EQ(t.peso(i, 0, 1), 1);
  }
  EXPECT_EQ(t.cuenta(0, 1), 9);
  EXPECT_EQ(t.cuenta(0, 21), 129);
  EXPECT_EQ(t.cuenta(44, 21), 155);
  // Largest count for each size over all angles. The last, 155, equals the upper bound of the
  // point arrays, so a longer stamp would need larger arrays at every caller.
  const int mayores[22] = {1, 9, 15, 23, 29, 37, 45, 51, 57, 65, 73, 81, 87, 93, 99, 107, 115, 123, 131, 139, 147, 155};
  for (int32_t r = 0; r <= 21; ++r) {
    int32_t mayor = 0;
    for (int32_t i = 0; i <= 360; ++i) mayor = std::max(mayor, t.cuenta(i, r));
    EXPECT_EQ(mayor, mayores[r]) << "size " << r;
  }
  for (int32_t r : {1, 7, 21})
    for (int32_t i : {0, 44, 90, 200, 360}) {
      const int32_t n = t.cuenta(i, r);
      bool centro = false;
      for (int32_t k = 1; k <= n; ++k) {
        EXPECT_GT(t.peso(i, r, k), 0);
        EXPECT_LE(t.peso(i, r, k), 1);
        if (t.dx(i, r, k) == 0 && t.dy(i, r, k) == 0) centro = t.peso(i, r, k) == 1;
        if (k > 1) {
          // Points are ordered by dx and then by dy, strictly, which also proves that no point
          // appears twice. The centre can therefore match at most once, and centro is not
          // overwritten by a later point.
          const bool orden = t.dx(i, r, k - 1) < t.dx(i, r, k) ||
                             (t.dx(i, r, k - 1) == t.dx(i, r, k) && t.dy(i, r, k - 1) < t.dy(i, r, k));
          EXPECT_TRUE(orden) << i << ", " << r << ", " << k;
        }
      }
      EXPECT_TRUE(centro) << "(0, 0) carries the weight 1, angle " << i << " size " << r;
      for (int32_t k = 1; k <= n; ++k) {
        EXPECT_EQ(t.dx(0, r, k), t.dx(360, r, k));
        EXPECT_EQ(t.dy(0, r, k), t.dy(360, r, k));
        EXPECT_NEAR(t.peso(0, r, k), t.peso(360, r, k), 1e-12) << "sin 2π is not exactly 0";
      }
    }
}

TEST(VyrTablaTrazos, SegundaLlamadaIgualYRechazos) {
  TablaTrazos otra;
  // Size 0 has a single point, so entry 2 lies past its count and the marker must survive the
  // second setup.
  otra.dx(0, 0, 2) = 99;
  EXPECT_EQ(SetupStrokeMain(otra.cuenta, otra.dx, otra.dy, otra.peso), Llamada::Hecha);
  EXPECT_EQ(otra.peso.Datos(), Tabla().peso.Datos());
  EXPECT_EQ(otra.dx(0, 0, 2), 99) << "entries beyond a stamp's count are not touched";
  // Each array fails in one way: corto ends one short of the 155 points, cuentaCorta lacks angle
  // 360, and pesoDesde0 has the right length but runs from 2 to 156, so the bounds count and not
  // only the size.
  imagen::Arreglo<int32_t> corto{{0, 360}, {0, 21}, {1, 154}}, cuentaCorta{{0, 359}, {0, 21}};
  imagen::Arreglo<double> pesoDesde0{{0, 360}, {0, 21}, {2, 156}};
  EXPECT_EQ(SetupStrokeMain(otra.cuenta, corto, otra.dy, otra.peso), Llamada::Rechazada);
  EXPECT_EQ(SetupStrokeMain(cuentaCorta, otra.dx, otra.dy, otra.peso), Llamada::Rechazada);
  EXPECT_EQ(SetupStrokeMain(otra.cuenta, otra.dx, otra.dy, pesoDesde0), Llamada::Rechazada);
}

TEST(VyrTrazos, AnguloDelGradiente) {
  const double pi = imagen::kPiLibreria;
  // Angles lie in 0 to 2π rather than -π to π, so (0, -1) gives 3π/2. The zero gradient shares
  // that value, which is why flat pixels below are expected to hold 3π/2.
  struct Caso {
    double gx, gy, a;
  } casos[] = {{0, 0, 3 * pi / 2}, {0, 1, pi / 2}, {0, -1, 3 * pi / 2}, {1, 0, 0},
               {-1, 0, pi},        {1, 1, pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4}};
  for (const auto& c : casos) EXPECT_NEAR(GradientAngle(c.gx, c.gy), c.a, 1e-12) << c.gx << ", " << c.gy;
}

// Arguments of the gradient painter over one picture, with a 0-radius kernel
// that measures the luminance itself along x.
struct Pintura {
  int32_t ancho, alto;
  ImagenPrueba src, reducida, dst;
  // With ky all zero the gradient is (luminance, 0): a lit pixel has direction 0, and a black one
  // has the zero gradient and so 3π/2.
  imagen::Arreglo<double> kx = prueba::Nucleo<double>(0, {{{0, 0}, 1.0}}), ky = prueba::Nucleo<double>(0);
  imagen::Arreglo<double> magnitud, direccion, lienzo;
  // -5 is a marker: a computed size replaces it, so finding it afterwards shows that no stroke was
  // sized.
  int16_t tamano = -5, margen = 0, busqueda = 0;
  double umbral = 0.5, relleno = 0;

  // The reduced picture has (w - 1) / 4 + 1 columns, so w = 9 gives 3, indices 0..2. The
  // destination starts with colour and alpha 1, so a pixel left unwritten shows up in the
  // comparisons.
  Pintura(ImagenPrueba imagen, int32_t w, int32_t h)
      : ancho(w), alto(h), src(std::move(imagen)), reducida(Gris((w - 1) / 4 + 1, (h - 1) / 4 + 1, 55)),
        dst(Gris(w, h, 1, 1)), magnitud{{0, w - 1}, {0, h - 1}}, direccion{{0, w - 1}, {0, h - 1}},
        lienzo{{0, 2}, {0, w - 1}, {0, h - 1}} {}
  // The painter takes the last valid indices and not the sizes, hence ancho - 1 and alto - 1. A
  // repeated call goes on from the canvas and magnitudes the last one left.
  Llamada Pintar() {
    const TablaTrazos& t = Tabla();
    return NewApply3(kx, ky, src, magnitud, direccion, reducida, t.cuenta, t.dx, t.dy, t.peso, lienzo, dst, margen,
                     tamano, umbral, relleno, busqueda, 0, 0, ancho - 1, alto - 1);
  }
  // Canvas that the stamps (angle, size) of intensity t at the anchors give at (x, y), in ink units.
  double Estampas(const std::vector<std::pair<int32_t, int32_t>>& anclas, int32_t angulo, int32_t size, double t,
                  int32_t x, int32_t y) const {
    // Goes over every point of every stamp and adds those landing on (x, y), so overlapping stamps
    // sum up. The caller multiplies by the ink: a centre of weight 1 with t = 1/21 and ink 200
    // gives 9.52.
    const TablaTrazos& tabla = Tabla();
    double suma = 0;
    for (const auto& [ax, ay] : anclas)
      for (int32_t k = 1; k <= tabla.cuenta(angulo, size); ++k)
        if (ax + tabla.dx(angulo, size, k) == x && ay + tabla.dy(angulo, size, k) == y)
          suma += t * tabla.peso(angulo, size, k);
    return suma;
  }
};

TEST(VyrTrazos, ImagenUniformeSinRellenoQuedaBlanca) {
  Pintura p(Gris(5, 4, 90, 17), 5, 4);
  p.kx = prueba::Nucleo<double>(0);  // a uniform picture has no gradient
  p.relleno = 0;
  ASSERT_EQ(p.Pintar(), Llamada::Hecha);
  for (int32_t x = 0; x < 5; ++x)
    for (int32_t y = 0; y < 4; ++y) {
      EXPECT_EQ(Leer(p.dst, x, y), (Bgra{255, 255, 255, 17}));
      EXPECT_EQ(p.magnitud(x, y), 0);
      EXPECT_DOUBLE_EQ(p.direccion(x, y), 3 * imagen::kPiLibreria / 2) << "(0, 0) gives 3π/2";
    }
  EXPECT_EQ(p.tamano, -5) << "no stroke: the size is never computed";
}

TEST(VyrTrazos, RellenoSinBordesVaA45GradosYElModo2SigueAlAnterior) {
  // Fill strokes start at every second pixel in both directions, which on a 3 × 3 picture leaves
  // the four corners.
  const std::vector<std::pair<int32_t, int32_t>> anclas{{0, 0}, {0, 2}, {2, 0}, {2, 2}};
  for (int16_t modo : {int16_t(0), int16_t(1), int16_t(2), int16_t(-1), int16_t(255)}) {
    Pintura p(Gris(3, 3, 90), 3, 3);
    p.kx = prueba::Nucleo<double>(0);
    p.relleno = 0.6;
    p.busqueda = modo;
    ASSERT_EQ(p.Pintar(), Llamada::Hecha) << modo;
    // Modes 0 and 1 find no edge and end at 45 degrees, the π/4 that both searches return when
    // they give up. The other values do no such search and are expected at angle 0.
    const int32_t angulo = (modo == 0 || modo == 1) ? 45 : 0;
    EXPECT_EQ(p.tamano, 7) << "round(7·√0 + 7)";
    // The reduced picture is 55 throughout, so the ink is 200, and a centre of weight 1 adds 0.3 ·
    // 200 = 60 to the canvas.
    const double t = 0.3, tinta = 255 - 55;
    for (int32_t x = 0; x < 3; ++x)
      for (int32_t y = 0; y < 3; ++y) {
        // The canvas holds ink, not colour: it stops at 255, and the picture is 255 minus it.
        const double esperado = std::min(255.0, p.Estampas(anclas, angulo, 7, t, x, y) * tinta);
        EXPECT_NEAR(p.lienzo(2, x, y), esperado, 1e-9) << "mode " << modo << " at " << x << ", " << y;
        EXPECT_EQ(p.dst(2, x, y), static_cast<uint8_t>(imagen::RedondearPar(255 - esperado)));
      }
  }
}

TEST(VyrTrazos, TrazoDeBordeSeAcumulaEntreLlamadas) {
  ImagenPrueba im = Gris(9, 9, 0, 3);
  // One grey pixel on black is the only one above the threshold, so exactly one stroke is painted
  // and its stamp can be checked alone.
  Poner(im, 4, 4, {55, 55, 55, 3});
  Pintura p(im, 9, 9);
  p.umbral = 0.5;
  ASSERT_EQ(p.Pintar(), Llamada::Hecha);
  EXPECT_EQ(p.magnitud(4, 4), 1);
  EXPECT_EQ(p.direccion(4, 4), 0);
  EXPECT_EQ(p.tamano, 21) << "round(42) clamped to 21 before the stamp";
  // Weight 1 at the centre with t = 1/21 and ink 200 gives 9.52, so the picture shows 245.48,
  // rounded to 245. After the second call it is 19.05, hence 236.
  const double ink = 200.0 / 21;
  EXPECT_NEAR(p.lienzo(0, 4, 4), ink, 1e-12);
  EXPECT_EQ(p.dst(0, 4, 4), 245);
  EXPECT_EQ(p.dst(3, 4, 4), 3) << "alpha from the source";
  EXPECT_NEAR(p.lienzo(1, 4, 8), p.Estampas({{4, 4}}, 0, 21, 1.0 / 21, 4, 8) * 200, 1e-12)
      << "the stamp reaches the last row";
  ASSERT_EQ(p.Pintar(), Llamada::Hecha);
  EXPECT_NEAR(p.lienzo(0, 4, 4), 2 * ink, 1e-12) << "the canvas is not cleared";
  EXPECT_EQ(p.dst(0, 4, 4), 236);
  // Values outside 0..255 are planted in a corner where the stamp adds nothing visible. Clamped to
  // 255 and 0, they come out as 0 and 255 in the picture.
  p.lienzo(1, 0, 0) = 400, p.lienzo(2, 0, 0) = -9;
  ASSERT_EQ(p.Pintar(), Llamada::Hecha);
  EXPECT_EQ(p.lienzo(1, 0, 0), 255) << "clamped in place";
  EXPECT_EQ(p.lienzo(2, 0, 0), 0);
  EXPECT_EQ(Leer(p.dst, 0, 0), (Bgra{255, 0, 255, 3}));

  Pintura margen(im, 9, 9);
  // A margin of 4 on a 9 × 9 picture leaves only index 4 in each direction.
  margen.margen = 4;
  margen.magnitud(0, 0) = 6;
  ASSERT_EQ(margen.Pintar(), Llamada::Hecha);
  // The weights are written as floats widened to double, because double(0.299f) differs from 0.299
  // by more than EXPECT_DOUBLE_EQ allows. The maximum is about 18.33, so the planted 6 becomes
  // about 0.327.
  const double maximo = (double(0.299f) * 55 + double(0.587f) * 55 + double(0.114f) * 55) * 0.333333;
  EXPECT_EQ(margen.magnitud(4, 4), 1) << "the one measured pixel";
  EXPECT_DOUBLE_EQ(margen.magnitud(0, 0), 6 / maximo) << "margin band: the caller's value over the maximum";
}

TEST(VyrTrazos, Rechazos) {
  Pintura p(Patron(6, 5), 6, 5);
  const ImagenPrueba antes = p.dst;
  const TablaTrazos& t = Tabla();
  // Only the arguments that the cases below break are parameters; the rest stay valid, so a
  // refusal can be put down to the one changed.
  auto llamar = [&](const imagen::Arreglo<double>& kx, const ImagenPrueba& reducida, const imagen::Arreglo<int32_t>& dx,
                    int16_t margen, int32_t radio) {
    return NewApply3(kx, p.ky, p.src, p.magnitud, p.direccion, reducida, t.cuenta, dx, t.dy, t.peso, p.lienzo, p.dst,
                     margen, p.tamano, p.umbral, p.relleno, p.busqueda, 0, radio, 5, 4);
  };
  EXPECT_EQ(llamar(p.kx, p.reducida, t.dx, -1, 0), Llamada::Rechazada) << "negative margin";
  // With bounds 5 and 4 the reduced picture must reach index 1 in both directions, since 5 / 4 and
  // 4 / 4 are both 1.
  EXPECT_EQ(llamar(p.kx, Gris(1, 1, 0), t.dx, 0, 0), Llamada::Rechazada) << "reduced picture to x 0 only";
  EXPECT_EQ(llamar(p.kx, p.reducida, t.dx, 0, 1), Llamada::Rechazada) << "kernel radius 1 on 0..0 kernels";
  imagen::Arreglo<int32_t> corto{{0, 360}, {0, 21}, {1, 100}};
  EXPECT_EQ(llamar(p.kx, p.reducida, corto, 0, 0), Llamada::Rechazada) << "stamps beyond the point arrays";
  // This comparison has to come before the last call, which is accepted and writes the
  // destination.
  EXPECT_EQ(p.dst.Datos(), antes.Datos());
  EXPECT_EQ(llamar(p.kx, p.reducida, t.dx, 0, -1), Llamada::Hecha) << "negative radius: no samples";
}

// Arguments of the layered painter over a w × h picture.
struct Capas {
  // w and h must stay the first members: the constructor sizes the arrays from them, and members
  // are initialised in the order of declaration.
  int32_t w, h;
  // The tables' second dimension starts at 3, so a lookup that assumed column 0 would miss. Only
  // column 3 is filled; columns 4 and 5 of senos keep their initial values.
  imagen::Arreglo<double> lienzo, fuerza, fsx, fsy, fx, fy, cosenos{{-700, 1400}, {3, 3}}, senos{{-700, 1400}, {3, 5}},
      pincel{{0, 0}, {0, 0}};
  imagen::Arreglo<int16_t> base, borde;
  ImagenPrueba src, tinta, dst;
  double tintaBorde = 0, tintaBase = 1;
  // -1 is the value that turns the base layer on; the first test below shows 0, 1, 2 and 255
  // leaving it out.
  int16_t pintarBase = -1, modo = 0;
  // The steps default to 1 because a colour step of 0 makes the call be refused in mode 0.
  int32_t dispersion = 0, pasos[4] = {1, 1, 1, 1};

  Capas(int32_t ancho, int32_t alto)
      : w(ancho), h(alto), lienzo{{0, 2}, {0, w - 1}, {0, h - 1}}, fuerza{{0, w - 1}, {0, h - 1}},
        fsx{{0, w - 1}, {0, h - 1}}, fsy{{0, w - 1}, {0, h - 1}}, fx{{0, w - 1}, {0, h - 1}},
        fy{{0, w - 1}, {0, h - 1}}, base{{0, w - 1}, {0, h - 1}}, borde{{0, w - 1}, {0, h - 1}},
        src(Gris(w, h, 0)), tinta(Gris(w, h, 0)), dst(Gris(w, h, 7, 7)) {
    // A code is an angle in hundredths of a radian: 157 is about a quarter turn and 628 about a
    // full one.
    for (int32_t c = -700; c <= 1400; ++c) cosenos(c, 3) = std::cos(c / 100.0), senos(c, 3) = std::sin(c / 100.0);
    for (auto& f : fuerza.Datos()) f = 1;
  }
  Llamada Pintar() {
    return DrawALLStrokes(lienzo, dst, base, src, pincel, tinta, borde, fuerza, fsx, fsy, fx, fy, cosenos, senos,
                          tintaBorde, pintarBase, modo, dispersion, tintaBase, pasos[0], pasos[1], pasos[2], pasos[3],
                          w - 1, h - 1);
  }
};

TEST(VyrCapas, SinBaseNiTintaQuedaBlancoYElBordeNoSePinta) {
  Capas c(9, 9);
  for (auto& f : c.fuerza.Datos()) f = 500;
  c.tinta = Gris(9, 9, 255);
  for (int16_t pintar : {int16_t(0), int16_t(1), int16_t(2), int16_t(255)}) {
    c.pintarBase = pintar;
    ASSERT_EQ(c.Pintar(), Llamada::Hecha);
    for (int32_t x = 0; x < 9; ++x)
      for (int32_t y = 0; y < 9; ++y) EXPECT_EQ(Leer(c.dst, x, y), (Bgra{255, 255, 255, 255})) << "switch " << pintar;
  }
  c.pintarBase = 0;
  c.tintaBorde = 1;
  ASSERT_EQ(c.Pintar(), Llamada::Hecha);
  EXPECT_LT(c.dst(0, 4, 4), 255) << "edge strokes from 3 to MaxX − 4";
  // The outermost rows and columns stay white even with strong edge strokes. This canvas holds
  // colour and starts at 255, the reverse of the gradient painter's ink canvas.
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_EQ(c.lienzo(0, 0, i), 255);
    EXPECT_EQ(c.lienzo(1, 8, i), 255);
    EXPECT_EQ(c.lienzo(2, i, 0), 255);
    EXPECT_EQ(c.lienzo(2, i, 8), 255);
  }
  // Edge strokes run from 3 to MaxX - 4. Seven columns give MaxX = 6 and the empty range 3..2,
  // while eight would give 3..3.
  Capas chica(7, 9);
  chica.pintarBase = 0, chica.tintaBorde = 1;
  chica.tinta = Gris(7, 9, 255);
  ASSERT_EQ(chica.Pintar(), Llamada::Hecha);
  EXPECT_EQ(chica.dst(0, 3, 4), 255) << "narrower than 8: no edge layer";
  // The previous call darkened this pixel, so finding it white again also shows that the canvas
  // starts afresh in every call.
  for (auto& f : c.fuerza.Datos()) f = 0;
  ASSERT_EQ(c.Pintar(), Llamada::Hecha);
  EXPECT_EQ(c.dst(0, 4, 4), 255) << "strength 0 paints nothing";
}

TEST(VyrCapas, UnTrazoDeBaseTieneElAlcanceDeSuNucleo) {
  // hx and hy bound how far the stroke may reach from its centre. At 0.79 radians, about 45
  // degrees, a half length of 14 projects to 14 · 0.707 = 9.9, hence 10 both ways; 628 is nearly a
  // full turn and matches code 0.
  struct Caso {
    int16_t codigo;
    int32_t hx, hy;
  } casos[] = {{0, 2, 14}, {79, 10, 10}, {628, 2, 14}};
  for (const auto& caso : casos) {
    // With the stroke centred at 20, a reach of 14 stays within 6..34, so the border cuts nothing
    // off.
    Capas c(41, 41);
    c.modo = 7;  // builds nothing: the base strokes take the caller's codes
    for (auto& v : c.base.Datos()) v = caso.codigo;
    Poner(c.tinta, 20, 20, {255, 255, 255, 0});
    ASSERT_EQ(c.Pintar(), Llamada::Hecha);
    EXPECT_EQ(c.lienzo(0, 20, 20), 0) << "K(0, 0) = 1 with ink 255";
    int32_t maxI = 0, maxJ = 0;
    for (int32_t x = 0; x < 41; ++x)
      for (int32_t y = 0; y < 41; ++y)
        if (c.lienzo(1, x, y) < 255) maxI = std::max(maxI, std::abs(x - 20)), maxJ = std::max(maxJ, std::abs(y - 20));
    EXPECT_LE(maxI, caso.hx) << caso.codigo;
    EXPECT_LE(maxJ, caso.hy) << caso.codigo;
    if (caso.codigo == 0) {
      EXPECT_EQ(maxJ, 14) << "a line across the code's direction";
    }
  }
  Capas fuera(41, 41);
  fuera.modo = 7;
  // The tables end at 1400, so 2000 has no entry.
  for (auto& v : fuera.base.Datos()) v = 2000;
  Poner(fuera.tinta, 20, 20, {255, 255, 255, 0});
  ASSERT_EQ(fuera.Pintar(), Llamada::Hecha);
  EXPECT_EQ(fuera.lienzo(0, 20, 20), 255) << "a code outside the tables paints nothing";
  Capas negativa(41, 41);
  // Negative ink lightens: 255 + 255 = 510. The layered painter does not clamp its canvas as the
  // gradient painter does.
  negativa.modo = 7, negativa.tintaBase = -1;
  Poner(negativa.tinta, 20, 20, {255, 255, 255, 0});
  ASSERT_EQ(negativa.Pintar(), Llamada::Hecha);
  EXPECT_EQ(negativa.lienzo(0, 20, 20), 510);
  EXPECT_EQ(negativa.dst(0, 20, 20), 254) << "low 8 bits of 510";
}

TEST(VyrCapas, ModoDeClasesDeColorConYSinDispersion) {
  Capas c(32, 1);
  // Blue 16 to 31 falls into the classes 0 to 15, each a sixteenth of a half turn: class 1 is
  // 100π/16 = 19.63, so 20, and class 15 is 294.5, so 295. Only even columns are set, as codes are
  // made for every second pixel.
  for (int32_t k = 0; k < 16; ++k) Poner(c.src, 2 * k, 0, {uint8_t(k + 16), 0, 0, 0});
  c.tintaBase = 0;
  GeneradorVyr().FijarEstado(0xFFFFFFFFu);
  ASSERT_EQ(c.Pintar(), Llamada::Hecha);
  const int esperado[16] = {0, 20, 39, 59, 79, 98, 118, 137, 157, 177, 196, 216, 236, 255, 275, 295};
  for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(c.base(2 * k, 0), esperado[k]) << k;
  // A fresh generator starts from the state fixed above, so after 16 draws both must agree.
  // Skipping the draw when the spread is 0 would shift every later random result.
  imagen::GeneradorAleatorio control;
  for (int i = 0; i < 16; ++i) control.Siguiente();
  EXPECT_EQ(GeneradorVyr().Estado(), control.Estado()) << "a draw per code even with no spread";

  // The state goes back to the start so that the first two draws are known. The second gives 10 ·
  // 0.2017 - 5 + 19.63 = 16.65, which is 17.
  GeneradorVyr().FijarEstado(0xFFFFFFFFu);
  c.dispersion = 10;
  ASSERT_EQ(c.Pintar(), Llamada::Hecha);
  EXPECT_EQ(c.base(0, 0), 5) << "10·0.96862 − 5 = 4.686";
  EXPECT_EQ(c.base(2, 0), 20 + int(imagen::RedondearPar(10 * 0.20171141158789396 - 5 + 100 * imagen::kPiLibreria / 16)) - 20);
  c.pasos[3] = 0;
  EXPECT_EQ(c.Pintar(), Llamada::Rechazada) << "colour step 0";
  c.pasos[3] = -1;
  EXPECT_EQ(c.Pintar(), Llamada::Hecha) << "a negative step divides";
}

TEST(VyrCapas, ModosDeFlujoDeTonoYBaseSuave) {
  Capas flujo(5, 5);
  flujo.modo = 1, flujo.tintaBase = 0;
  for (auto& v : flujo.fx.Datos()) v = 3;
  for (auto& v : flujo.fsx.Datos()) v = 3;  // border values the smoothing copies back
  // -9 is a marker no flow code can equal, so border entries the painter leaves alone can be told
  // apart.
  for (auto& v : flujo.base.Datos()) v = -9;
  ASSERT_EQ(flujo.Pintar(), Llamada::Hecha);
  EXPECT_EQ(flujo.base(2, 2), 0) << "field along +x";
  EXPECT_EQ(flujo.base(0, 0), -9) << "border codes stay the caller's";
  EXPECT_EQ(flujo.fx(0, 0), 3);
  // The first call has worked on the fields, so both the pair and its smoothing copies are set
  // again; a border left at 3 would leak into the new direction.
  for (auto& v : flujo.fx.Datos()) v = 0;
  for (auto& v : flujo.fsx.Datos()) v = 0;
  for (auto& v : flujo.fy.Datos()) v = -1;
  for (auto& v : flujo.fsy.Datos()) v = -1;
  ASSERT_EQ(flujo.Pintar(), Llamada::Hecha);
  EXPECT_EQ(flujo.base(2, 2), 471) << "field along −y: 3π/2";

  Capas tono(3, 3);
  tono.modo = 2, tono.tintaBase = 0;
  tono.src = Gris(3, 3, 200);
  ASSERT_EQ(tono.Pintar(), Llamada::Hecha);
  // The expected code is computed from RGBToHSP itself, so the test ties the mode to that
  // function's brightness instead of to a fixed number.
  double h, s, brillo;
  RGBToHSP(200, 200, 200, h, s, brillo);
  EXPECT_EQ(tono.base(1, 1), imagen::RedondearPar(brillo * double(0.125f) * 2.46274509803922));

  Capas suave(5, 5);
  suave.modo = 3;
  suave.src = Gris(5, 5, 100, 9);
  // Only channel 2 gets a bump. Channel 0 stays uniform, so blurring cannot change it and the
  // added 60 is seen alone, while channel 2 must come down towards its neighbours' 100.
  suave.src(2, 2, 2) = 190;
  ASSERT_EQ(suave.Pintar(), Llamada::Hecha);
  EXPECT_EQ(suave.dst(0, 2, 2), 160) << "uniform 100 + 60";
  EXPECT_EQ(suave.dst(0, 0, 0), 255) << "border stays white";
  EXPECT_EQ(suave.src(3, 2, 2), 9) << "alpha of the blurred source unchanged";
  EXPECT_EQ(suave.src(0, 0, 0), 100) << "border of the source unchanged";
  EXPECT_LT(suave.src(2, 2, 2), 190) << "the source leaves blurred";
}

TEST(VyrCapas, Rechazos) {
  Capas c(6, 6);
  const ImagenPrueba antes = c.dst;
  c.lienzo = imagen::Arreglo<double>{{0, 2}, {0, 5}, {0, 4}};
  EXPECT_EQ(c.Pintar(), Llamada::Rechazada) << "canvas one row short";
  Capas d(6, 6);
  d.cosenos = imagen::Arreglo<double>{{0, 700}};
  EXPECT_EQ(d.Pintar(), Llamada::Rechazada) << "rank 1 direction table";
  Capas e(6, 6);
  e.modo = 1;
  // The field ends at column 4 where the picture needs 5. Only the base layer in flow mode reads
  // it, so the same array is accepted once that layer is off.
  e.fsy = imagen::Arreglo<double>{{0, 4}, {0, 5}};
  EXPECT_EQ(e.Pintar(), Llamada::Rechazada) << "flow mode with a short field";
  e.pintarBase = 0;
  EXPECT_EQ(e.Pintar(), Llamada::Hecha) << "without the base layer the field is not used";
  EXPECT_EQ(c.dst.Datos(), antes.Datos());
}

TEST(VyrTrazos, BusquedasEnEspiralYEnAnillos) {
  const double pi = imagen::kPiLibreria;
  imagen::Arreglo<double> m{{0, 20}, {0, 20}}, d{{0, 20}, {0, 20}};
  // The bound matrices look onto m and d, so the values written below reach the searches without
  // binding again.
  const auto mag = imagen::Matriz<double>::Enlazar(m.Vista(), 0, 20, 0, 20);
  const auto dir = imagen::Matriz<double>::Enlazar(d.Vista(), 0, 20, 0, 20);
  ASSERT_TRUE(mag && dir);
  EXPECT_EQ(SpiralDirectionSearch(10, 10, 0.4, *mag, *dir, 20, 20), pi / 4) << "nothing found: the search gives up";
  EXPECT_EQ(RingDirectionSearch(10, 10, 0.4, *mag, *dir, 20, 20), pi / 4);
  // The first spiral sample is (x + 2, y); the first ring is radius 2, from angle 0.
  m(12, 10) = 0.5, d(12, 10) = 1.25;
  m(10, 12) = 0.9, d(10, 12) = 2.5;  // stronger, later on the ring
  EXPECT_EQ(SpiralDirectionSearch(10, 10, 0.4, *mag, *dir, 20, 20), 1.25);
  EXPECT_EQ(RingDirectionSearch(10, 10, 0.4, *mag, *dir, 20, 20), 2.5) << "the ring's strongest wins";
  m(10, 12) = 0.5;
  EXPECT_EQ(RingDirectionSearch(10, 10, 0.4, *mag, *dir, 20, 20), 1.25) << "equal: the first by angle";
  // Both candidates are exactly 0.5, so a comparison with >= would have found one.
  EXPECT_EQ(RingDirectionSearch(10, 10, 0.5, *mag, *dir, 20, 20), pi / 4) << "the threshold is strict";
  m(12, 10) = 0, m(10, 12) = 0;
  m(0, 10) = 1, d(0, 10) = 3;  // column 0 is never taken
  m(13, 10) = 1, d(13, 10) = 0.75;
  EXPECT_EQ(RingDirectionSearch(10, 10, 0.4, *mag, *dir, 20, 20), 0.75) << "radius 3";
  // This leaves (0, 10) as the only non-zero magnitude, right beside the starting point (1, 10),
  // so π/4 means that it was passed over as border.
  m(13, 10) = 0;
  EXPECT_EQ(RingDirectionSearch(1, 10, 0.4, *mag, *dir, 20, 20), pi / 4) << "(0, 10) is on the border";
  EXPECT_EQ(SpiralDirectionSearch(1, 10, 0.4, *mag, *dir, 20, 20), pi / 4);
}

}  // namespace
}  // namespace cimbra::vyr
