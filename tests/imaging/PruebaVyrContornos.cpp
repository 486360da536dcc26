// VyrImage contour maps and orientation filters.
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

constexpr double kPiContornos = imagen::kPiLibreria;

// Hue and saturation are scaled to 0..255, and each ordering of the channels has its own hue
// formula. For (200, 100, 50) the hue is 1/6 · 50/150 · 255 = 14.17 and the saturation 150/200 ·
// 255 = 191.25. Pure red comes out at 255, not 0, which matters wherever hues are subtracted.
TEST(VyrContornos, ModeloHSPYDistanciaDeTono) {
  struct Caso {
    const char* que;
    uint8_t r, g, b;
    double tono, saturacion, brillo;
  } casos[] = {
      {"grey", 90, 90, 90, 0, 0, 90 * std::sqrt(double(0.241f) + double(0.691f) + double(0.068f))},
      {"red", 255, 0, 0, 255, 255, std::sqrt(double(0.241f)) * 255},
      {"green", 0, 255, 0, 0.333333333333333 * 255, 255, std::sqrt(double(0.691f)) * 255},
      {"blue", 0, 0, 255, 0.666666666666667 * 255, 255, std::sqrt(double(0.068f)) * 255},
      {"red over blue over green", 200, 0, 100, (1 - 0.166666666666667 * 100 / 200) * 255, 255, -1},
      {"red over green over blue", 200, 100, 50, 0.166666666666667 * 50 / 150 * 255, 0.75 * 255, -1},
      {"green over red over blue", 100, 200, 20, (0.333333333333333 - 0.166666666666667 * 80 / 180) * 255, 0.9 * 255, -1},
      {"green over blue over red", 20, 200, 100, (0.333333333333333 + 0.166666666666667 * 80 / 180) * 255, 0.9 * 255, -1},
      {"blue over green over red", 20, 100, 200, (0.666666666666667 - 0.166666666666667 * 80 / 180) * 255, 0.9 * 255, -1},
      {"blue over red over green", 100, 20, 200, (0.666666666666667 + 0.166666666666667 * 80 / 180) * 255, 0.9 * 255, -1},
  };
  for (const auto& c : casos) {
    double h, s, p;
    RGBToHSP(c.r, c.g, c.b, h, s, p);
    EXPECT_NEAR(h, c.tono, 1e-9) << c.que;
    EXPECT_NEAR(s, c.saturacion, 1e-9) << c.que;
    // A brightness of −1 in the table marks a row whose brightness is not checked; real values are
    // square roots and cannot be negative.
    if (c.brillo >= 0) {
      EXPECT_NEAR(p, c.brillo, 1e-9) << c.que;
    }
  }
  // Hue is a circle of length 255, so the distance is the shorter way round: |10 − 250| = 240, and
  // 255 − 240 = 15. The largest possible distance is half the circle, 127.5.
  EXPECT_EQ(HueDistance(10, 250), 15);
  EXPECT_EQ(HueDistance(250, 10), 15);
  EXPECT_EQ(HueDistance(0, 127.5), 127.5);
  // Each helper guards one end only. Past the other end the value wraps to its low byte, so −1
  // becomes 255 in the first and 256 becomes 0 in the second. A caller needs to know on which side
  // its values can overflow.
  EXPECT_EQ(ClampTop255(300), 255);
  EXPECT_EQ(ClampTop255(-1), 255) << "low 8 bits of −1";
  EXPECT_EQ(ClampTop255(104.04), 104);
  EXPECT_EQ(ClampBottom0(-50), 0);
  EXPECT_EQ(ClampBottom0(256), 0) << "low 8 bits of 256";
}

// A 5 × 3 picture black in columns 0..1 and white from column 2: a vertical step.
ImagenPrueba EscalonContornos() {
  ImagenPrueba im = Gris(5, 3, 0, 33);
  for (int32_t x = 2; x < 5; ++x)
    for (int32_t y = 0; y < 3; ++y) Poner(im, x, y, {255, 255, 255, 33});
  return im;
}

// The edge picture starts as a pattern, and a copy is kept, so that pixels the operator skips can
// be told apart from pixels where it wrote a result.
TEST(VyrContornos, MapaDeBordesDeUnEscalon) {
  ImagenPrueba src = EscalonContornos(), borde = Patron(5, 3), antes = borde;
  imagen::Arreglo<Terna> hsp{{0, 4}, {0, 2}}, gradiente{{0, 4}, {0, 2}};
  const double pesoTono = 1;
  ASSERT_EQ(ContourImage(src, hsp, gradiente, borde, 0.0001, 1, pesoTono, 4, 2), Llamada::Hecha);
  // The three brightness weights add up to 1 only within float precision, so white is read back
  // from the plane and the later expectations build on that value instead of on 255.
  const double blanco = hsp(4, 2).tercero;
  EXPECT_NEAR(blanco, 255, 1e-4);
  // Column 1 (left of the step) and 2 (its first white column) see Gx = 4·P(white).
  const double gx = 4 * blanco;
  // The 1, 2, 1 column weights sum to 4, so Gx = 4·255 = 1020 and the edge strength is
  // 0.0001·1020² = 104.04. Column 3 has white on both sides and gets 0.
  EXPECT_NEAR(gradiente(1, 1).segundo, gx, 1e-9);
  EXPECT_NEAR(gradiente(1, 1).tercero, 0.0001 * gx * gx, 1e-9);
  EXPECT_EQ(borde(0, 1, 1), 104) << "e = 104.04";
  EXPECT_EQ(borde(0, 2, 1), 104);
  EXPECT_EQ(borde(0, 3, 1), 0) << "inside the white";
  // The 3 × 3 neighbourhood has to fit, so in this 5 × 3 picture only columns 1..3 of row 1 are
  // written, and there only channel 0.
  for (int32_t x = 0; x < 5; ++x) {
    EXPECT_EQ(borde(0, x, 0), antes(0, x, 0)) << "border row not written";
    EXPECT_EQ(borde(1, x, 1), antes(1, x, 1)) << "only channel 0";
  }
  EXPECT_EQ(borde(0, 0, 1), antes(0, 0, 1));
  EXPECT_EQ(borde(0, 4, 1), antes(0, 4, 1));

  ImagenPrueba foto = Gris(5, 3, 150, 7);
  // Applying the contour subtracts the edge byte from each colour channel and leaves alpha alone:
  // 150 − 104 = 46.
  ASSERT_EQ(ContourApply(foto, borde, 4, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(foto, 1, 1), (Bgra{46, 46, 46, 7}));
  EXPECT_EQ(Leer(foto, 3, 1), (Bgra{150, 150, 150, 7})) << "edge 0 leaves the pixel";
  borde(0, 3, 1) = 200;
  ASSERT_EQ(ContourApplyC(foto, borde, 4, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(foto, 3, 1), (Bgra{0, 0, 0, 7})) << "150 − 200 clamps to 0";
  // The second call works on the picture already darkened by the first: 46 − 104 is below 0 and
  // clamps. Applying a contour twice therefore darkens twice.
  EXPECT_EQ(Leer(foto, 1, 1), (Bgra{0, 0, 0, 7}));
}

// The centre column is black, so its brightness is below the limit of 200 and the hue of its
// neighbours is allowed to contribute.
TEST(VyrContornos, TonoSoloBajoBrillo200YGananciaNegativa) {
  // Hue step between red and green columns, both dark: hue terms count.
  ImagenPrueba src = Gris(3, 3, 0, 255);
  for (int32_t y = 0; y < 3; ++y) Poner(src, 0, y, {0, 0, 100, 255}), Poner(src, 2, y, {0, 100, 0, 255});
  ImagenPrueba borde = Gris(3, 3, 0);
  imagen::Arreglo<Terna> hsp{{0, 2}, {0, 2}}, gradiente{{0, 2}, {0, 2}};
  const double pesoTono = 0.5;
  // The 0 after the gain switches the brightness difference off. Dark green has brightness 83 and
  // dark red 49, which would otherwise show up in Gx next to the hue term. The gain is 0 too, yet
  // Gx is still stored unscaled.
  ASSERT_EQ(ContourImage(src, hsp, gradiente, borde, 0, 0, pesoTono, 2, 2), Llamada::Hecha);
  EXPECT_NEAR(gradiente(1, 1).segundo, 85 * 0.5 * 4, 1e-9) << "hue 0 (red at 255) to 85: distance 85";
  EXPECT_EQ(gradiente(1, 1).primero, 0);
  ASSERT_EQ(ContourImage(src, hsp, gradiente, borde, -0.0001, 1, pesoTono, 2, 2), Llamada::Hecha);
  EXPECT_EQ(borde(0, 1, 1), imagen::ByteBajo(static_cast<Extendido>(gradiente(1, 1).tercero)))
      << "a negative gain stores the low 8 bits";

  ImagenPrueba claro = Gris(3, 3, 255);
  Poner(claro, 0, 1, {255, 255, 0, 255});  // yellow-ish neighbour, bright centre
  // The neighbour's hue differs from the white centre's, and the brightness difference is switched
  // off by the 0, so a Gx of 0 can only mean that the hue terms were dropped.
  ASSERT_EQ(ContourImage(claro, hsp, gradiente, borde, 1, 0, pesoTono, 2, 2), Llamada::Hecha);
  EXPECT_EQ(gradiente(1, 1).segundo, 0) << "P ≥ 200 gets no hue terms";
}

// The mix shares the weight between the first component and the other two. At mix 0 the narrow
// operator counts only the first, and at mix 1 only the second and third, which are flat in this
// map.
TEST(VyrContornos, SobelDeTresComponentes) {
  // A1 steps by 255 between columns 2 and 3 of a 7 × 5 map; A2, A3 constant.
  imagen::Arreglo<Terna> mapa{{0, 6}, {0, 4}};
  for (int32_t x = 0; x < 7; ++x)
    for (int32_t y = 0; y < 5; ++y) mapa(x, y) = {x >= 3 ? 255.0 : 0.0, 40, 90};
  // The step of 255 times the weights 1 + 2 + 1 gives 1020, whose square is 1040400. The response
  // is that square to the power 0.95, times 0.000075 to the power 1/0.95: about 23.68, stored as
  // 24. The exponent is the float 0.95f widened, so writing 0.95 would shift the value slightly.
  const double v = std::pow(1040400.0L, (long double)0.95f) * std::pow(0.000075, 1 / double(0.95f));
  EXPECT_NEAR(v, 23.68, 0.01);
  struct Caso {
    const char* que;
    bool ancho;
    double gain, mix;
    int columna, esperado;
  } casos[] = {
      {"mix 0, next to the step", false, 1, 0, 2, 24},
      {"mix 0, other side", false, 1, 0, 3, 24},
      {"mix 0, away from the step", false, 1, 0, 1, 0},
      {"mix 1 counts only the flat A2 and A3", false, 1, 1, 2, 0},
      {"gain 0", false, 0, 0, 2, 0},
      {"negative gain writes 0", false, -1, 0, 2, 0},
      {"wide: mix 1 weights all by 0", true, 1, 1, 2, 0},
      {"wide: 3060 next to the step", true, 1, 0, 2,
       int(imagen::RedondearPar(std::pow(3060.0L * 3060, (long double)0.95f) *
                                std::pow(4 * 0.000075 / 12, 1 / double(0.95f))))},
      {"wide: 1020 at distance 2", true, 1, 0, 4,
       int(imagen::RedondearPar(std::pow(1020.0L * 1020, (long double)0.95f) *
                                std::pow(4 * 0.000075 / 12, 1 / double(0.95f))))},
  };
  for (const auto& c : casos) {
    ImagenPrueba borde = Gris(7, 5, 9);
    // Both operators share one signature, so the flag just selects which is called. The wide one
    // looks two columns each way: from column 2 it sees the step with weight 12, or 12·255 = 3060,
    // and from column 4 only its outermost column differs, or 4·255 = 1020.
    ASSERT_EQ((c.ancho ? ContourBySobel2 : ContourBySobel)(mapa, borde, c.gain, c.mix, 6, 4, 0), Llamada::Hecha);
    EXPECT_EQ(borde(0, c.columna, 2), c.esperado) << c.que;
    EXPECT_EQ(borde(0, 0, 2), 9) << c.que << ": border untouched";
    EXPECT_EQ(borde(1, c.columna, 2), 9) << c.que << ": channel 1 untouched";
    // The wide operator needs two rows on each side, so with five rows only row 2 is written; the
    // narrow one writes rows 1 to 3.
    EXPECT_EQ(borde(0, 3, c.ancho ? 1 : 0), 9) << c.que << ": rows outside the reach untouched";
  }
  // The same step in A2 or in A3 alone: weighted 2·mix by the narrow operator, 1 − mix by the wide one.
  auto valor = [](double h, double k) {
    return int(imagen::RedondearPar(std::pow((long double)(h * h), (long double)0.95f) * std::pow(k, 1 / double(0.95f))));
  };
  for (int componente : {1, 2}) {
    imagen::Arreglo<Terna> paso{{0, 6}, {0, 4}};
    for (int32_t x = 0; x < 7; ++x)
      for (int32_t y = 0; y < 5; ++y) {
        // All three components start flat and only the one under test gets the step, so the
        // response measures the weight of that component alone.
        Terna t{30, 40, 90};
        (componente == 1 ? t.segundo : t.tercero) = x >= 3 ? 255.0 : 0.0;
        paso(x, y) = t;
      }
    struct Otro {
      bool ancho;
      double mix;
      int esperado;
    } otros[] = {
        {false, 0.5, valor(1020, 0.000075)},       // weight 1
        {false, 0.25, valor(510, 0.000075)},       // weight 0.5
        {false, 0, 0},                             // 2·mix = 0: A2 and A3 not taken
        {true, 0.5, valor(1530, 4 * 0.000075 / 12)},  // weight 0.5 of 3060
        {true, 0.25, valor(2295, 4 * 0.000075 / 12)}, // weight 0.75 of 3060
    };
    // At mix 0.25 the two operators weight the same step differently: the narrow one by 0.5,
    // giving 510, and the wide one by 0.75, giving 2295.
    for (const Otro& o : otros) {
      ImagenPrueba borde = Gris(7, 5, 9);
      ASSERT_EQ((o.ancho ? ContourBySobel2 : ContourBySobel)(paso, borde, 1, o.mix, 6, 4, 0), Llamada::Hecha);
      EXPECT_EQ(borde(0, 2, 2), o.esperado) << "A" << componente + 1 << (o.ancho ? " wide" : " narrow") << " mix " << o.mix;
    }
  }
}

// A map of rank 3 is refused even though its third dimension has a single entry, and the last
// column and row given must lie inside both pictures.
TEST(VyrContornos, Rechazos) {
  ImagenPrueba src = Patron(4, 4), borde = Patron(4, 4), antes = borde;
  imagen::Arreglo<Terna> chico{{0, 2}, {0, 3}}, bien{{0, 3}, {0, 3}}, tres{{0, 3}, {0, 3}, {0, 0}};
  const double uno = 1;
  EXPECT_EQ(ContourImage(src, chico, bien, borde, 1, 1, uno, 3, 3), Llamada::Rechazada);
  EXPECT_EQ(ContourImage(src, bien, bien, borde, 1, 1, uno, 4, 3), Llamada::Rechazada);
  EXPECT_EQ(ContourBySobel(tres, borde, 1, 0, 3, 3, 0), Llamada::Rechazada) << "rank 3 map";
  EXPECT_EQ(ContourBySobel2(chico, borde, 1, 0, 3, 3, 0), Llamada::Rechazada);
  EXPECT_EQ(ContourApply(src, borde, 3, 4), Llamada::Rechazada);
  EXPECT_EQ(borde.Datos(), antes.Datos());
  // A 4 × 4 map has no pixel with two neighbours on every side. That is a valid call with nothing
  // to do, not a refusal, and the edge picture stays as it was.
  EXPECT_EQ(ContourBySobel2(bien, borde, 1, 0, 3, 3, 0), Llamada::Hecha) << "below 5 × 5 nothing is written";
  EXPECT_EQ(borde.Datos(), antes.Datos());
}

// Each channel changes by 20 per column, so the sum S of the three changes by 60. At most 12 more
// columns than the six used here would still fit in a byte.
ImagenPrueba RampaContornos(int32_t ancho, int32_t alto, bool haciaDerecha) {
  ImagenPrueba im = Gris(ancho, alto, 0);
  for (int32_t x = 0; x < ancho; ++x)
    for (int32_t y = 0; y < alto; ++y) {
      const uint8_t v = static_cast<uint8_t>(20 * (haciaDerecha ? x : ancho - 1 - x));
      Poner(im, x, y, {v, v, v, 255});
    }
  return im;
}

// The angle code is 100 times the gradient direction in radians, rounded: 0 for a rise to the
// right and 314 for π. The vector planes hold the components, here ±1920 from 16·120, and the
// strength is 0.0575·1920 + 1 = 111.4.
TEST(VyrOrientacion, ScharrCodigosVectoresYPliegue) {
  imagen::Arreglo<int16_t> codigo{{0, 5}, {0, 5}};
  imagen::Arreglo<double> fx{{0, 5}, {0, 5}}, fy{{0, 5}, {0, 5}}, fuerza{{0, 5}, {0, 5}};
  const double gx = 16 * 3 * 40;  // (3 + 10 + 3)·(S(x+1) − S(x−1)), S rising by 60 per column
  struct Caso {
    const char* que;
    bool derecha;
    int16_t pliegue;
    int16_t codigo;
    double fx, fy;
  } casos[] = {
      {"rising to the right", true, 0, 0, gx, 0},
      {"rising to the right, folded", true, -1, 0, gx, 0},
      {"rising to the left", false, 0, 314, -gx, 0},
      {"rising to the left, folded: π is not above π", false, -1, 314, -gx, 0},
      {"switch 1", false, 1, 314, -gx, 0},
      {"switch 255", false, 255, 314, -gx, 0},
      {"switch 2", false, 2, 314, -gx, 0},
  };
  for (const auto& c : casos) {
    // The marker at (4, 4) is set again before each call. With a last column of 5 the operator may
    // write only up to 3, so the 77 has to survive.
    codigo(4, 4) = 77;
    ASSERT_EQ(ApplySobelFilter(RampaContornos(6, 6, c.derecha), codigo, fx, fy, fuerza, c.pliegue, 5, 5), Llamada::Hecha);
    EXPECT_EQ(codigo(2, 2), c.codigo) << c.que;
    EXPECT_NEAR(fx(3, 3), c.fx, 1e-9) << c.que;
    EXPECT_NEAR(fy(3, 3), c.fy, 1e-9 * gx) << c.que;
    EXPECT_DOUBLE_EQ(fuerza(2, 3), double(0.0575f) * gx + 1) << c.que;
    EXPECT_EQ(codigo(4, 4), 77) << c.que << ": beyond MaxX − 2 untouched";
  }
  // Gradient pointing down (rows rising upward): 3π/2 folds to π/2.
  ImagenPrueba abajo = Gris(5, 5, 0);
  for (int32_t x = 0; x < 5; ++x)
    for (int32_t y = 0; y < 5; ++y) Poner(abajo, x, y, {uint8_t(20 * (4 - y)), 0, 0, 0});
  ASSERT_EQ(ApplySobelFilter(abajo, codigo, fx, fy, fuerza, -1, 4, 4), Llamada::Hecha);
  // Folding acts on the vector and not on the code: the code keeps 100·3π/2 = 471, while the
  // vertical component turns from −640 to +640. Only one channel carries the ramp here, hence
  // 16·40.
  EXPECT_EQ(codigo(2, 2), 471);
  EXPECT_NEAR(fx(2, 2), 0, 1e-9);
  EXPECT_NEAR(fy(2, 2), 16 * 40, 1e-9);
  ASSERT_EQ(ApplySobelFilter(Gris(5, 5, 9), codigo, fx, fy, fuerza, -1, 4, 4), Llamada::Hecha);
  EXPECT_EQ(codigo(2, 2), 0);
  // The constant 1 in the strength keeps it above zero where the picture is flat and no direction
  // exists.
  EXPECT_EQ(fuerza(2, 2), 1) << "flat: strength 1";
  imagen::Arreglo<double> corto{{0, 5}, {0, 4}};
  EXPECT_EQ(ApplySobelFilter(RampaContornos(6, 6, true), codigo, fx, corto, fuerza, 0, 5, 5), Llamada::Rechazada);
}

// The bank holds 16 kernels of 5 × 5, kernel k standing for the angle k·π/16. For each pixel the
// strongest response decides the code, the vector and the strength, and on a tie the lowest k is
// kept.
TEST(VyrOrientacion, BancosDeGabor) {
  imagen::Arreglo<double> respuesta{{0, 7}, {0, 7}, {0, 15}}, nucleos{{-2, 2}, {-2, 2}, {0, 15}};
  imagen::Arreglo<double> fx{{0, 7}, {0, 7}}, fy{{0, 7}, {0, 7}}, fuerza{{0, 7}, {0, 7}};
  imagen::Arreglo<int16_t> codigo{{0, 7}, {0, 7}};
  ImagenPrueba src = Patron(8, 8);
  ASSERT_EQ(ApplyGaborFilter(src, respuesta, nucleos, fx, fy, codigo, fuerza, 7, 7), Llamada::Hecha);
  EXPECT_EQ(codigo(3, 3), 0) << "all responses 0: k = 0 wins";
  EXPECT_EQ(fuerza(3, 3), 10) << "11 − e^0.05 raised to 10";
  EXPECT_EQ(fx(3, 3), 0);
  // Kernel 4 (π/4) picks the centre with weight −1: |r| = S(x, y).
  nucleos(0, 0, 4) = -1;
  ASSERT_EQ(ApplyGaborFilter(src, respuesta, nucleos, fx, fy, codigo, fuerza, 7, 7), Llamada::Hecha);
  const double S = src(0, 3, 3) + src(1, 3, 3) + src(2, 3, 3);
  // The centre weight is −1, yet the stored response is +S: this operator works with absolute
  // values, so the sign of a kernel does not affect which one wins.
  EXPECT_EQ(respuesta(3, 3, 4), S);
  EXPECT_EQ(codigo(3, 3), 79) << "round(100·(4/16)·π)";
  EXPECT_NEAR(fx(3, 3), S * std::cos(kPiContornos / 4), 1e-9);
  // The strength is s + 1 − e^(s/200) with s = 0.23·S + 10, and at least 10. The exponential
  // hardly matters for small s but holds back large responses.
  const double s = double(0.23f) * S + 10;
  EXPECT_NEAR(fuerza(3, 3), std::max(10.0, s + 1 - std::exp(s / 200)), 1e-9);
  EXPECT_EQ(codigo(4, 4), codigo(4, 4));
  imagen::Arreglo<double> pequeno{{-1, 1}, {-1, 1}, {0, 15}};
  EXPECT_EQ(ApplyGaborFilter(src, respuesta, pequeno, fx, fy, codigo, fuerza, 7, 7), Llamada::Rechazada);

  // This variant keeps a response for each colour channel as well, so its array has rank 4:
  // channel, x, y, kernel. Its kernels are 7 × 7.
  imagen::Arreglo<double> canales{{0, 2}, {0, 7}, {0, 7}, {0, 15}}, nucleos7{{-3, 3}, {-3, 3}, {0, 15}};
  ImagenPrueba boceto = Gris(8, 8, 1);
  ASSERT_EQ(ApplyGaborFilterK(boceto, canales, nucleos7, src, 7, 7, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(boceto, 0, 0), (Bgra{255, 255, 255, 255})) << "zero bank: white sketch";
  EXPECT_EQ(Leer(boceto, 7, 7), (Bgra{1, 1, 1, 255})) << "last row and column not written";
  nucleos7(0, 0, 2) = 1;   // identity: the channel values
  nucleos7(0, 0, 3) = -5;  // negative responses never win over the identity
  ImagenPrueba color = Gris(8, 8, 0);
  Poner(color, 2, 2, {30, 60, 90, 0});
  ASSERT_EQ(ApplyGaborFilterK(boceto, canales, nucleos7, color, 7, 7, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(boceto, 2, 2), (Bgra{195, 195, 195, 255})) << "255 − (30 + 60 + 90) / 3";
  // Red 90 times −5 stays −450: unlike the first operator, this one keeps the sign. That is why
  // the negative kernel loses to the identity although its magnitude is five times larger.
  EXPECT_EQ(canales(2, 2, 2, 3), -450);
  imagen::Arreglo<double> tresD{{0, 2}, {0, 7}, {0, 7}};
  EXPECT_EQ(ApplyGaborFilterK(boceto, tresD, nucleos7, color, 7, 7, 0), Llamada::Rechazada) << "rank 3 response";
}

}  // namespace
}  // namespace cimbra::vyr
