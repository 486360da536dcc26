/*
 * Pins the bearing-capacity engine to known numbers for the Terzaghi, Meyerhof, Hansen and
 * Caquot-Kerisel methods and for the sand settlement chart. A typical test takes a parameter
 * struct with its defaults, changes a few fields, passes it to the method's function and looks at
 * the result's error before its figures, since a refused input leaves no usable numbers. Later
 * sections write the factor formulas out a second time and compare the engine with them from 0 to
 * 50 degrees. The last section feeds extreme doubles into the inputs and accepts either a refusal
 * or finite output. The tests share constants and helper functions but no mutable state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bearing/engine/GeneralAdmisible.h"

using namespace cimbra;

namespace {
// Values are compared as the windows show them: two decimals.
void Cerca(double valor, double esperado, double tol = 0.005) { EXPECT_NEAR(valor, esperado, tol); }
}  // namespace

// ------------------------------------------------------------------ Terzaghi

TEST(Terzaghi, CoeficienteKpgEnLaTablaYFuera) {
  // Values between table points are interpolated linearly: 2.5 lies midway between 10.8 and 12.2,
  // giving 11.5, and 47.5 midway between 298 and 800, giving 549. Past 50 the last slope goes on,
  // so 55 gives 800 + (800 - 298) = 1302. For 9.95 the 5 to 10 band gives 14.675, while the slope
  // of the next band would give 14.661.
  struct Caso { double angulo, kp; const char* que; } casos[] = {
      {2.5, 11.5, "between 0 and 5"},  {5, 12.2, "table point 5"},    {30, 52, "table point 30"},
      {45, 298, "table point 45"},     {47.5, 549, "last band"},      {50, 800, "table end"},
      {55, 1302, "line continued past 50"}, {-1, 0, "negative angle"},
      // 9.95 is stored just below the tie: the band is chosen on 9.9, up to the 10 degree point.
      {9.95, 14.7 - 0.05 * 2.5 / 5, "band chosen on the stored value rounded halves to even"},
  };
  for (const Caso& c : casos) EXPECT_NEAR(CoeficienteKpg(c.angulo), c.kp, 1e-9) << c.que;
}

// The overburden is 1.5 · 1.8 = 2.70 and contributes 2.70 · 22.46, about 60.63. The weight term
// for the first row's width of 1 m is 0.4 · 1.8 · 1 · 19.73, about 14.2, which brings Qult to
// 74.83. Qult1 is that figure over 10, and Qadm divides it by the safety factor of 3.
TEST(Terzaghi, EjemplosDeLaVentana) {
  ParametrosTerzaghiT p;  // defaults: square, general shear, Df 1.5, C 0, phi 30, gamma 1.8, FS 3
  ResultadoTerzaghi r = CalcularTerzaghi(p);
  ASSERT_FALSE(r.error.hay());
  Cerca(r.NC, 37.16);
  Cerca(r.Nq, 22.46);
  Cerca(r.Ng, 19.73);
  Cerca(r.Esfuerzo, 2.70);
  Cerca(r.Sk1, 60.63);
  Cerca(r.filas[0].Qult, 74.83);
  Cerca(r.filas[0].Qult1, 7.48);
  Cerca(r.filas[0].Qadm, 2.49);
  Cerca(r.filas[12].B, 4.00);
  Cerca(r.filas[12].Qult, 117.44);

  // The flag is switched on with -1, and Z counts only with it on. With water at 1 m and the base
  // at 1.5 m the overburden is 1.0 · 1.8 + 0.5 · 0.8 = 2.20, and Factorkw halves the weight term:
  // 49.40 + 7.10 = 56.50.
  p.NivelFratico = -1;
  p.Z = 1.0;
  r = CalcularTerzaghi(p);
  Cerca(r.Factorkw, 0.5);
  Cerca(r.Esfuerzo, 2.20);
  Cerca(r.filas[0].Qult, 56.50);
}

// With Ng at zero the width no longer matters, so each row must give the same figure: 1.3 · 5 ·
// 5.70 + 2.70 · 1 = 39.75.
TEST(Terzaghi, SinFriccionLosFactoresSonFijos) {
  ParametrosTerzaghiT p;
  p.AnguloF = 0;
  p.Cohesion = 5;
  const ResultadoTerzaghi r = CalcularTerzaghi(p);
  Cerca(r.NC, 5.70);
  Cerca(r.Nq, 1.00);
  Cerca(r.Ng, 0.00);
  for (const FilaTerzaghi& f : r.filas) Cerca(f.Qult, 39.75);
}

// Local shear takes two thirds of the cohesion, 2 · 2/3 = 1.33, and of the tangent of the angle,
// which turns 20 degrees into about 13.64. The strip footing has no shape increase on cohesion and
// 0.5 on weight: 1.33 · 11.85 + 2.70 · 3.88 + 0.5 · 1.8 · 2.13 comes to about 28.18.
TEST(Terzaghi, FallaLocalZapataContinua) {
  ParametrosTerzaghiT p;
  p.Opcion = 2;
  p.Falla = 1;
  p.AnguloF = 20;
  p.Cohesion = 2;
  const ResultadoTerzaghi r = CalcularTerzaghi(p);
  Cerca(r.NC, 11.85);
  Cerca(r.Nq, 3.88);
  Cerca(r.Ng, 2.13);
  Cerca(r.CohesionCorregida, 1.33);
  Cerca(r.filas[0].Qult, 28.18);
}

// The water stands 1.5 m under the base, so the soil above the base keeps its full weight and the
// overburden stays at 2.70; the reduction shows in Factorkw alone.
TEST(Terzaghi, NivelFreaticoBajoLaBaseSoloReduceElTerminoDelPeso) {
  ParametrosTerzaghiT p;
  p.NivelFratico = -1;
  p.Z = 3.0;  // below Df = 1.5
  const ResultadoTerzaghi r = CalcularTerzaghi(p);
  Cerca(r.Esfuerzo, 2.70);
  Cerca(r.Factorkw, 0.5);
}

// An angle of 120 has a finite tangent, so a check on finite results alone would let it through;
// the range of the angle itself has to be tested. NaN fails every ordered comparison, so a test
// written as "refuse if below zero" would miss it.
TEST(Terzaghi, DatosRechazados) {
  struct Caso { double angulo, fs; const char* que; } casos[] = {
      {-5, 3, "negative angle"}, {90, 3, "90 degrees: infinite tangent"},
      {120, 3, "past 90: finite but meaningless factors"}, {30, 0, "zero safety factor"},
      {NAN, 3, "not a number"},
  };
  for (const Caso& c : casos) {
    ParametrosTerzaghiT p;
    p.AnguloF = c.angulo;
    p.FS = c.fs;
    EXPECT_TRUE(CalcularTerzaghi(p).error.hay()) << c.que;
  }
}

// Above 50 degrees Kpγ runs on along the line through 45 and 50, and Nγ takes it.
TEST(Terzaghi, AngulosSobre50SeCalculanConKpgContinuado) {
  // Holds the previous angle's capacity, so the loop also proves that Qult keeps growing with the
  // angle across the end of the table at 50.
  double anterior = 0.0;
  for (double grados : {50.0, 55.0, 70.0, 85.0}) {
    SCOPED_TRACE(grados);
    ParametrosTerzaghiT p;
    p.AnguloF = grados;
    const ResultadoTerzaghi r = CalcularTerzaghi(p);
    ASSERT_FALSE(r.error.hay()) << r.error.mensaje.toStdString();
    const double a = grados * M_PI / 180;
    // The tolerance is relative because Ng grows by orders of magnitude towards 85 degrees, where
    // a fixed margin would be either meaningless or impossible to meet.
    EXPECT_NEAR(r.Ng, std::tan(a) / 2 * (CoeficienteKpg(grados) / std::pow(std::cos(a), 2) - 1), 1e-6 * r.Ng);
    EXPECT_GT(r.filas[0].Qult, anterior);
    anterior = r.filas[0].Qult;
  }
  // The loop above takes the coefficient from CoeficienteKpg itself, so an error there would
  // cancel out. Here 1302 is written as a number, which ties Ng at 55 degrees, about 2825, to the
  // continued line independently.
  ParametrosTerzaghiT p;
  p.AnguloF = 55;
  Cerca(CalcularTerzaghi(p).Ng, std::tan(55 * M_PI / 180) / 2 * (1302 / std::pow(std::cos(55 * M_PI / 180), 2) - 1),
        0.01);
}

// ------------------------------------------------------------------ Meyerhof

TEST(Meyerhof, EjemplosDeLaVentana) {
  // A z of -1 means no water table. The undrained case is 5.14 · 5 · 1.2 · 1.15 + 2.70 = 38.17;
  // local shear cuts the cohesion to 3.33 and gives 26.34. With an inclined load the shape factors
  // drop out, so the undrained 10 degree case is (5.14 · 5 · 1.15 + 2.70) · 0.790 = 25.49, without
  // the 1.2.
  struct Caso {
    const char* que;
    double anguloI, z, anguloF, c;
    uint8_t falla;
    double qult;
  } casos[] = {
      {"defaults", 0, -1, 30, 0, 0, 114.40},
      {"water table at 1 m", 0, 1.0, 30, 0, 0, 80.18},
      {"inclined 10 degrees", 10, -1, 30, 0, 0, 58.52},
      {"undrained", 0, -1, 0, 5, 0, 38.17},
      {"undrained, local shear", 0, -1, 0, 5, 1, 26.34},
      {"local shear phi 20", 0, -1, 20, 2, 1, 35.22},
      {"phi 5 below the 10 degree limit", 0, -1, 5, 1, 0, 13.71},
      // No friction: ig = 0 and the cohesion carries the inclined load (ic = iq = 0.790).
      {"undrained, inclined 10 degrees", 10, -1, 0, 5, 0, 25.49},
  };
  for (const Caso& c : casos) {
    ParametrosMeyerhofT p;
    p.AnguloI = c.anguloI;
    // The flag and the depth are set together, so the cases without water run with the struct's
    // defaults for both.
    if (c.z >= 0) {
      p.NivelFreatico = -1;
      p.Z = c.z;
    }
    p.AnguloF = c.anguloF;
    p.Cohesion = c.c;
    p.Falla = c.falla;
    const ResultadoMeyerhof r = CalcularMeyerhof(p);
    ASSERT_FALSE(r.error.hay()) << c.que;
    Cerca(r.Qult, c.qult);
    SCOPED_TRACE(c.que);
  }
}

// At 30 degrees the passive coefficient is 3, hence Sc = 1 + 0.2 · 3 = 1.60 and Sq = 1 + 0.1 · 3 =
// 1.30 for a square footing. The depth factors use its root and a Df/B of 0.75: 1 + 0.2 · 1.732 ·
// 0.75 = 1.26 and 1 + 0.1 · 1.732 · 0.75 = 1.13.
TEST(Meyerhof, FactoresDeLosEjemplos) {
  ParametrosMeyerhofT p;
  ResultadoMeyerhof r = CalcularMeyerhof(p);
  Cerca(r.NC, 30.14);
  Cerca(r.Nq, 18.40);
  Cerca(r.Ng, 15.67);
  Cerca(r.Sc, 1.60);
  Cerca(r.Sq, 1.30);
  Cerca(r.DC, 1.26);
  Cerca(r.Dq, 1.13);
  Cerca(r.Qult / p.FS, 38.13);

  // The cohesion factor is (1 - 10/90)² = 0.79 and the weight factor (1 - 10/30)² = 0.44; the
  // latter depends on the friction angle as well as on the load.
  p.AnguloI = 10;
  r = CalcularMeyerhof(p);
  Cerca(r.Ic, 0.79);
  Cerca(r.ig, 0.44);
  EXPECT_TRUE(r.inclinada());

  // Starting from a fresh struct removes the 10 degree inclination set above, which would
  // otherwise carry over into the low-friction case.
  p = {};
  p.AnguloF = 5;
  p.Cohesion = 1;
  r = CalcularMeyerhof(p);
  Cerca(r.NC, 6.49);
  // Compared exactly, because below 10 degrees these factors are the constant 1 and not the result
  // of a formula that comes close to it.
  EXPECT_EQ(r.Sq, 1.0);
  EXPECT_EQ(r.Dg, 1.0);
}

// The weight factor divides the load angle by the friction angle, which is zero here, so it has to
// be set to exactly 0 instead of computed. Ic and Iq depend on the load angle alone and stay at (1
// - 10/90)² = 0.790.
TEST(Meyerhof, SinFriccionLaCargaInclinadaUsaSoloLaCohesion) {
  ParametrosMeyerhofT p;
  p.AnguloF = 0;
  p.Cohesion = 5;
  p.AnguloI = 10;
  const ResultadoMeyerhof r = CalcularMeyerhof(p);
  ASSERT_FALSE(r.error.hay()) << r.error.mensaje.toStdString();
  Cerca(r.Ic, 0.790);
  Cerca(r.Iq, 0.790);
  EXPECT_EQ(r.ig, 0.0);
}

// The weight factor is a square, (1 - i/phi)², so it falls to 0 at i = 30 and then climbs: at 40
// it would be (1 - 40/30)² = 0.11. The engine has to refuse the case, and a refusal leaves Qult at
// 0.
TEST(Meyerhof, CargaMasInclinadaQueLaFriccionNoGanaCapacidad) {
  ParametrosMeyerhofT p;
  p.AnguloI = 40;  // above phi = 30: the unit-weight factor would rise again
  const ResultadoMeyerhof r = CalcularMeyerhof(p);
  EXPECT_TRUE(r.error.hay());
  EXPECT_EQ(r.Qult, 0.0);
}

TEST(Meyerhof, DatosRechazados) {
  // Applies one change to a struct with its defaults and reports whether the engine refused it, so
  // a refusal can be put down to that one field.
  auto con = [](auto cambio) { ParametrosMeyerhofT p; cambio(p); return CalcularMeyerhof(p).error.hay(); };
  EXPECT_TRUE(con([](ParametrosMeyerhofT& p) { p.B = 0; }));
  EXPECT_TRUE(con([](ParametrosMeyerhofT& p) { p.L = -1; }));
  EXPECT_TRUE(con([](ParametrosMeyerhofT& p) { p.FS = 0; }));
  EXPECT_TRUE(con([](ParametrosMeyerhofT& p) { p.AnguloI = 90; }));
  EXPECT_TRUE(con([](ParametrosMeyerhofT& p) { p.AnguloF = 90; }));  // infinite tangent
  EXPECT_FALSE(con([](ParametrosMeyerhofT& p) { p.AnguloF = 50; }));
  // Above 50 degrees the formulas run on, up to where tan(1.4 a) of the working angle a turns:
  // a = phi under general shear, atan(2/3 tan phi) under local shear (64.29 degrees at phi 72.20).
  struct Caso {
    // Under general shear 64 degrees passes because 1.4 · 64 = 89.6, while 65 gives 91, where the
    // tangent is negative. Under local shear 72 works at about 64.02 degrees and passes, and 73
    // works at about 65.36 and is refused. The cases at 90/1.4 and 72.2007859 sit on the limit
    // itself, which counts as refused.
    double grados;
    int falla;  // 0 general, 1 local
    bool calcula;
  } casos[] = {{55.0, 0, true},  {60.0, 0, true},       {64.0, 0, true},  {90 / 1.4, 0, false},
               {65.0, 0, false}, {65.0, 1, true},       {70.0, 1, true},  {72.0, 1, true},
               {73.0, 1, false}, {72.2007859, 1, false}};
  for (const Caso& c : casos) {
    ParametrosMeyerhofT p;
    p.AnguloF = c.grados;
    p.Falla = c.falla;
    const ResultadoMeyerhof r = CalcularMeyerhof(p);
    EXPECT_EQ(!r.error.hay(), c.calcula) << c.grados << " falla " << c.falla << " " << r.error.mensaje.toStdString();
    // Positive factors matter here, because just past the turn of the tangent Ng would be finite
    // but negative, and a check for finite values would not notice.
    if (c.calcula) {
      EXPECT_GT(r.Ng, 0.0) << c.grados << " falla " << c.falla;
      EXPECT_GT(r.Qult, 0.0) << c.grados << " falla " << c.falla;
    }
  }
}

// ------------------------------------------------------------------ Hansen

TEST(Hansen, FactorDeSeguridadDiminutoONegativoSeRechaza) {
  // 1e-320 is above zero, so a plain sign test accepts it, yet a capacity of about 100 divided by
  // it exceeds the range of a double and becomes infinite.
  for (double fs : {1e-320, -3.0, 0.0}) {
    ParametrosHansenT p;
    p.FS = fs;
    EXPECT_TRUE(CalcularHansen(p).error.hay()) << fs;
  }
}

// Ng = 1.5 · 17.40 · tan 30 = 15.07, Sc = 1 + Nq/NC = 1.61 and Sq = 1 + tan 30 = 1.58. The depth
// term k is Df/B = 0.75, which leads to Dq = 1.22.
TEST(Hansen, ValoresIniciales) {
  const ResultadoHansen r = CalcularHansen(ParametrosHansenT{});
  ASSERT_FALSE(r.error.hay());
  Cerca(r.Nq, 18.40);
  Cerca(r.NC, 30.14);
  Cerca(r.Ng, 15.07);
  Cerca(r.Sc, 1.61);
  Cerca(r.Sq, 1.58);
  Cerca(r.Sg, 0.60);
  Cerca(r.k, 0.75);
  Cerca(r.Dq, 1.22);
  // With a vertical load, level ground and a level base, the inclination, ground and base factors
  // must each be neutral, so that they leave the products unchanged.
  for (double f : {r.Ic, r.Iq, r.ig, r.Gc, r.Gq, r.Gg, r.Bc, r.Bq, r.Bg}) EXPECT_DOUBLE_EQ(f, 1.0);
  Cerca(r.Esfuerzo, 2.70);
  Cerca(r.Qult, 111.61);
  Cerca(r.Qult / 3, 37.20);
}

// Up to Df = B the parameter is the ratio Df/B itself, here 1. Beyond it the arctangent of the
// ratio is used, and atan(1) = 0.785, so the value drops abruptly. The jump belongs to the method
// and must not be smoothed out.
TEST(Hansen, ParametroDeProfundidadSaltaEnDfIgualB) {
  ParametrosHansenT p;
  p.Df = 2.0;
  EXPECT_DOUBLE_EQ(CalcularHansen(p).k, 1.0);
  p.Df = 2.0 * (1 + 1e-9);
  Cerca(CalcularHansen(p).k, 0.785, 0.001);
}

// Without a vertical load there is no horizontal component to reduce anything, so Ic stays at 1.
// The angle alone still marks the load as inclined, and that drops the shape factor from 1.61 to
// 1.
TEST(Hansen, CargaInclinadaSinCargaVerticalNoReduce) {
  ParametrosHansenT p;
  p.AnguloI = 10;
  p.v = 0;
  const ResultadoHansen r = CalcularHansen(p);
  EXPECT_DOUBLE_EQ(r.Ic, 1.0);
  EXPECT_DOUBLE_EQ(r.Sc, 1.0);
}

// For zero friction the factors are added to 1 instead of multiplied, so the neutral value of Bc
// and Gc is 0 and not 1. The result is 5.14 · 5 · (1 + 0.2 + 0.3) + 2.70 = 41.25.
TEST(Hansen, NoDrenadoBaseYTerrenoHorizontales) {
  ParametrosHansenT p;
  p.AnguloF = 0;
  p.Cohesion = 5;
  const ResultadoHansen r = CalcularHansen(p);
  ASSERT_FALSE(r.error.hay());
  EXPECT_TRUE(r.noDrenada);
  EXPECT_EQ(r.Bc, 0.0);
  EXPECT_EQ(r.Gc, 0.0);
  Cerca(r.Qult, 5.14 * 5 * (1 + 0.2 + 0.4 * 0.75) + 2.7);
}

TEST(Hansen, FallaLocalMuestraTresCuartosDeLaCohesion) {
  ParametrosHansenT p;
  p.Falla = 1;
  p.Cohesion = 3;
  const ResultadoHansen r = CalcularHansen(p);
  Cerca(r.CohesionMostrada, 2.25);
  // phiN = atan(2/3 tan 30) = 21.05 degrees
  Cerca(r.Nq, std::exp(M_PI * std::tan(21.05 * M_PI / 180)) * std::pow(std::tan(M_PI / 4 + 21.05 * M_PI / 360), 2), 0.02);
}

// The cases reach different guards: a drained reduction factor at or below zero, sliding on the
// base, and an undrained inclined load with no cohesion to resist it. Matching part of the
// message, and not just the presence of an error, makes sure that each case is stopped for its own
// reason.
TEST(Hansen, FactorDeReduccionNuloONegativoSeRechaza) {
  struct Caso { const char* que; double anguloI, v, anguloT, anguloF, c; const char* mensaje; } casos[] = {
      {"load inclination drives Iq below zero", 80, 100, 0, 30, 0, "factor de reducción"},
      {"steep ground drives Gq below zero", 0, 0, 80, 30, 0, "factor de reducción"},
      // H = 86.6 tf against A·C = 4 tf: the footing slides on its base.
      {"undrained horizontal load above the base's adhesion", 60, 100, 0, 0, 1, "adherencia de la base (A·C)"},
      {"undrained inclined load without cohesion", 10, 100, 0, 0, 0, "debe entrar la Cohesión"},
  };
  for (const Caso& c : casos) {
    ParametrosHansenT p;
    p.AnguloI = c.anguloI;
    p.v = c.v;
    p.AnguloT = c.anguloT;
    p.AnguloF = c.anguloF;
    p.Cohesion = c.c;
    const ResultadoHansen r = CalcularHansen(p);
    EXPECT_TRUE(r.error.mensaje.contains(QString::fromUtf8(c.mensaje))) << c.que << ": "
                                                                         << r.error.mensaje.toStdString();
    EXPECT_EQ(r.Qult, 0.0) << c.que;
  }
}

// ------------------------------------------------------------------ Caquot-Kerisel

TEST(Kerisel, PiloteDeUnEstrato) {
  ParametrosKeriselT p;
  p.L = 10;
  p.DB = p.dl = 0.6;
  p.NEstratos = 1;
  // A stratum is given as thickness, friction angle, unit weight and cohesion, in that order.
  p.Estratos = {{10, 30, 1.8, 0}};
  const ResultadoKerisel r = CalcularKerisel(p);
  ASSERT_FALSE(r.error.hay());
  Cerca(r.Ng, 7.39);
  Cerca(r.Nq, 18.40);
  EXPECT_NEAR(r.P1, 1.1, 0.05);
  EXPECT_NEAR(r.P2, 103.6, 0.05);
  EXPECT_NEAR(r.P3, 272.4, 0.05);
  EXPECT_EQ(r.P4, 0.0);
  EXPECT_EQ(r.P5, 0.0);
  EXPECT_NEAR(r.Pult, 377.2, 0.05);
  // Padm is rounded to one decimal inside the engine, 377.2 / 3 = 125.73 becoming 125.7, so it can
  // be compared as an exact double while the other loads need a margin.
  EXPECT_DOUBLE_EQ(r.Padm, 125.7);
}

// The overburden at the tip, P2, is built from the strata and not from the tip's own unit weight,
// so it vanishes together with the shaft terms when there are none. What remains is the friction
// and cohesion of the tip.
TEST(Kerisel, SinEstratosSoloQuedaLaPunta) {
  ParametrosKeriselT p;
  p.L = 10;
  p.DB = p.dl = 0.6;
  p.CohesionB = 2;
  const ResultadoKerisel r = CalcularKerisel(p);
  EXPECT_EQ(r.P2, 0.0);
  EXPECT_EQ(r.P3, 0.0);
  EXPECT_EQ(r.P5, 0.0);
  EXPECT_NEAR(r.Pult, r.P1 + r.P4, 1e-12);
  EXPECT_GT(r.P4, 0.0);
}

// The tip's angle box has no minimum: a negative angle computes, its cohesion term dropping out
// as at 0; only from -90 down (and above 50) is the angle refused.
TEST(Kerisel, AnguloNegativoEnLaPuntaSeCalcula) {
  ParametrosKeriselT p;
  p.L = 10;
  p.DB = p.dl = 0.6;
  p.CohesionB = 5;
  p.AnguloF = -5;
  const ResultadoKerisel r = CalcularKerisel(p);
  ASSERT_FALSE(r.error.hay()) << r.error.mensaje.toStdString();
  EXPECT_EQ(r.P4, 0.0);
  // At a negative angle the tangent is negative, so the exponential falls below 1 and Ng comes out
  // slightly negative. That value is expected and is not clamped to zero.
  const double t = std::tan(-5 * M_PI / 180);
  const double kp = std::pow(std::tan(-5 * M_PI / 360 + M_PI / 4), 2);
  EXPECT_NEAR(r.Ng, 0.192 * kp * (std::exp(4.55 * t) - 1), 1e-8);
  EXPECT_NEAR(r.Nq, std::exp(M_PI * t) * kp, 1e-8);
  for (double grados : {-90.0, -120.0, 50.5}) {
    p.AnguloF = grados;
    EXPECT_TRUE(CalcularKerisel(p).error.hay()) << grados;
  }
}

TEST(Kerisel, SinFriccionEnLaPunta) {
  ParametrosKeriselT p;
  p.L = 10;
  p.DB = p.dl = 0.6;
  p.AnguloF = 0;
  p.CohesionB = 5;
  const ResultadoKerisel r = CalcularKerisel(p);
  // Exact, since e to the power 0 is 1 and the bracket in Ng becomes 1 - 1. Nq passes through a
  // tangent and so needs a small margin.
  EXPECT_EQ(r.Ng, 0.0);
  EXPECT_NEAR(r.Nq, 1.0, 1e-8);  // tan(pi/4) with the program's pi literal
  EXPECT_EQ(r.P1, 0.0);
  EXPECT_EQ(r.P4, 0.0);
}

// The second stratum runs from 3 to 8 m and the water stands at 4 m, yet its whole 5 m count at
// 0.8. The mean weight is then 9.4 / 8 = 1.175. P2 is proportional to that mean, so in the ratio
// of both piles the area and the factors cancel out.
TEST(Kerisel, EstratoCortadoPorElNivelFreaticoCuentaSumergido) {
  ParametrosKeriselT seco;
  seco.L = 8;
  seco.DB = seco.dl = 0.5;
  seco.NEstratos = 2;
  seco.Estratos = {{3, 30, 1.8, 0}, {5, 30, 1.8, 0}};
  ParametrosKeriselT mojado = seco;
  mojado.NivelFreatico = -1;
  mojado.Z = 4;
  // gamma_s = (3*1.8 + 5*0.8)/8 against 1.8
  const double razon = ((3 * 1.8 + 5 * 0.8) / 8) / 1.8;
  EXPECT_NEAR(CalcularKerisel(mojado).P2 / CalcularKerisel(seco).P2, razon, 1e-12);
}

// The negative friction is pi · 0.4 · 5 · 10, about 62.8, and it is subtracted after the safety
// factor has been applied. A negative Padm is a legitimate result here and not an error.
TEST(Kerisel, FriccionNegativaPuedeDejarCargaAdmisibleNegativa) {
  ParametrosKeriselT p;
  p.L = 5;
  p.DB = p.dl = 0.4;
  p.EspesorR = 5;
  p.FNegativa = 10;
  const ResultadoKerisel r = CalcularKerisel(p);
  ASSERT_FALSE(r.error.hay());
  EXPECT_LT(r.Padm, 0.0);
}

TEST(Kerisel, CargaAdmisibleRedondeadaAlParSobreElValorGuardado) {
  // No friction, no strata: only the negative friction remains, PNeg = 0.15 exactly as stored
  // (just below the tie), so Padm = -0.1 and not the -0.2 of rounding the product 1.5.
  ParametrosKeriselT p;
  p.L = 5;
  p.DB = p.dl = 1;
  p.AnguloF = 0;
  p.EspesorR = 1;
  // This is 0.15 / pi, so that pi · dl · EspesorR · FNegativa lands on the stored value of 0.15.
  p.FNegativa = 0.047746482921334203;
  const ResultadoKerisel r = CalcularKerisel(p);
  ASSERT_FALSE(r.error.hay());
  // Stops the test if the product is off by even one bit, because the rounding below is only
  // meaningful when PNeg is exactly this double.
  ASSERT_EQ(r.PNeg, 0.15);
  EXPECT_EQ(r.Padm, -0.1);
}

TEST(Kerisel, DatosRechazados) {
  // The pile starts with a valid length and diameters, so the change applied by each line is what
  // brings about the refusal.
  auto con = [](auto cambio) {
    ParametrosKeriselT p;
    p.L = 10;
    p.DB = p.dl = 0.6;
    cambio(p);
    return CalcularKerisel(p).error.hay();
  };
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.L = 0; }));
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.DB = 0; }));
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.dl = 0; }));
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.FS = 0; }));
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.NEstratos = -1; }));
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.NEstratos = 2; }));  // no strata rows
  EXPECT_TRUE(con([](ParametrosKeriselT& p) { p.NEstratos = 1; p.Estratos = {{2, 70, 1.8, 0}}; }));
}

// ------------------------------------------------------------------ Sand

TEST(Arena, TablaDeCorreccion) {
  // The blow counts are indexed from 1 by borehole and interval, so row 0 and column 0 are
  // fillers. In the output the borehole counts from 0, position 1 holds the corrected count and
  // position 2 the running mean. The first interval gives 10 · 1.67 = 16.7, rounded to 17; the
  // second gives 14, and its mean is (17 + 14) / 2 = 15.5.
  ParametrosArenaT p;
  p.NIntervalos = 4;
  p.Perforaciones = 1;
  p.Golpes = {{}, {0, 10, 10, 10, 10}};
  const auto filas = TablaCorreccionArena(p);
  ASSERT_EQ(filas.size(), 4u);
  const double esf[] = {1.35, 2.70, 4.05, 5.40};
  const double cn[] = {1.67, 1.44, 1.30, 1.21};
  for (int i = 0; i < 4; ++i) {
    Cerca(filas[i].Intervalo, 0.75 * (i + 1));
    Cerca(filas[i].Esfuerzo, esf[i]);
    Cerca(filas[i].CN, cn[i]);
  }
  EXPECT_EQ(filas[0].golpes[0][1], 17.0);
  EXPECT_EQ(filas[0].golpes[0][2], 17.0);
  EXPECT_DOUBLE_EQ(filas[1].golpes[0][2], (17.0 + filas[1].golpes[0][1]) / 2);
}

// Starting at 0.5 m, the intervals end at 1.0 and 1.5 m. The first ends exactly on the water level
// and still counts as dry; the second adds 0.5 m of submerged soil at 0.8.
TEST(Arena, NivelFreaticoEnLaTablaDeCorreccion) {
  ParametrosArenaT p;
  p.NIntervalos = 2;
  p.LIntervalos = 0.5;
  p.Perforaciones = 1;
  p.Golpes = {{}, {0, 5, 5}};
  p.NivelFreatico = -1;
  p.Z = 1.0;
  p.CotaInicial = 0.5;
  const auto filas = TablaCorreccionArena(p);
  Cerca(filas[0].Esfuerzo, 1.8);             // bottom exactly at Z uses gamma z
  Cerca(filas[1].Esfuerzo, 0.5 * 0.8 + 1.8);  // 1.5 m: 2.2 tf/m2
}

TEST(Arena, RedondeoDelGolpeCorregidoAlPar) {
  // CN = 1 at sigma = 20 kgf/cm2... use a stress where N CN gives exact halves instead:
  ParametrosArenaT p;
  p.NIntervalos = 1;
  // CN follows the logarithm of 20 over the stress in kgf/cm2, which is log 1 = 0 at this depth,
  // so a count of 25 must be corrected to 0.
  p.LIntervalos = 200.0 / 1.8;  // sigma = 200 tf/m2 = 20 kgf/cm2 -> CN = 0
  p.Perforaciones = 1;
  p.Golpes = {{}, {0, 25}};
  EXPECT_EQ(TablaCorreccionArena(p)[0].golpes[0][1], 0.0);
  // std::nearbyint follows the current rounding mode, which by default sends halves to the even
  // neighbour: 12.5 goes down to 12 and 13.5 up to 14. Code that changes the mode would alter
  // these results.
  EXPECT_EQ(std::nearbyint(12.5), 12.0);
  EXPECT_EQ(std::nearbyint(13.5), 14.0);
}

TEST(Arena, TablaDeCorreccionRechazaDatosQueNoDanNumeros) {
  struct Caso { const char* que; double peso, cota, longitud; int16_t perforaciones, intervalos; } casos[] = {
      {"denormal unit weight: CN would be infinite", 5e-324, 0, 0.75, 1, 3},
      {"unit weight beyond the box", 1e308, 0, 0.75, 1, 3},
      {"NaN unit weight", std::nan(""), 0, 0.75, 1, 3},
      {"initial level of -1e308", 1.8, -1e308, 0.75, 1, 3},
      {"infinite interval length", 1.8, 0, INFINITY, 1, 3},
      {"negative intervals", 1.8, 0, 0.75, 1, -5},
      {"no borehole", 1.8, 0, 0.75, 0, 3},
  };
  for (const Caso& c : casos) {
    ParametrosArenaT p;
    p.PesoUnt = c.peso;
    p.CotaInicial = c.cota;
    p.LIntervalos = c.longitud;
    p.Perforaciones = c.perforaciones;
    p.NIntervalos = c.intervalos;
    // The error is handed back through an optional pointer, since the function returns the table
    // itself. An empty table alone would not tell the caller why, so both signs of a refusal are
    // checked.
    ErrorAdmisible e;
    EXPECT_TRUE(TablaCorreccionArena(p, &e).empty()) << c.que;
    EXPECT_TRUE(e.hay()) << c.que;
  }
}

// The arguments are width, blow count and depth. Both cases have Df/B = 1, so they differ in width
// alone.
TEST(Arena, EnUnPuntoDelAbacoLaMesetaEsLaTabla) {
  Cerca(Tabla1(1.00, 10, 1.00).Qa, 11.3);
  Cerca(Tabla1(0.40, 10, 0.40).Qa, 9.04);
}

TEST(Arena, BusquedaDelAncho) {
  struct Caso { double P, Df; int N; double B, Qadm; } casos[] = {
      {50, 1.5, 10, 2.10, 11.76}, {100, 1.5, 20, 2.20, 22.46}, {200, 2.0, 30, 2.50, 34.82}};
  for (const Caso& c : casos) {
    const ResultadoArena r = ResultadosArena(c.P, c.Df, c.N);
    ASSERT_FALSE(r.error.hay());
    ASSERT_TRUE(r.cumple);
    Cerca(r.B, c.B);
    Cerca(r.Qadm, c.Qadm);
  }
  const ResultadoArena r = ResultadosArena(50, 1.5, 10);
  Cerca(r.DFB, 0.71);
  Cerca(r.Area, 4.41);
  Cerca(r.Qact, 11.34);
}

// Finding no width is an ordinary outcome and not an error, so callers have to look at cumple as
// well as at the error before they use B, which stays at 0.
TEST(Arena, NingunAnchoCumple) {
  const ResultadoArena r = ResultadosArena(500, 1.5, 10);
  EXPECT_FALSE(r.error.hay());
  EXPECT_FALSE(r.cumple);
  EXPECT_EQ(r.B, 0.0);
}

TEST(Arena, FueraDelAbacoSeRechaza) {
  struct Caso { const char* que; double B, Df; int N; } casos[] = {
      {"N above 50", 1, 1.5, 51},
      {"N zero", 1, 1.5, 0},
      {"Df/B of 2 extends the lines to a zero break width", 1.0, 2.0, 10},
      {"Df/B far above the chart gives a negative width", 1.0, 4.0, 10},
  };
  for (const Caso& c : casos) {
    const PresionArena r = Tabla1(c.B, c.N, c.Df);
    EXPECT_TRUE(r.error.hay()) << c.que;
    EXPECT_EQ(r.Qa, 0.0) << c.que;
  }
  EXPECT_TRUE(Tabla1(1.0, 10, 4.0).fueraDelAbaco);
  // The search passes over widths outside the chart instead of taking their absolute value.
  const ResultadoArena r = ResultadosArena(50, 2.0, 10);
  // At a width of 1.0 the ratio Df/B is 2, which the chart refuses, yet the search must go on to
  // wider footings. A blow count of 60 is wrong at any width, so there the whole search reports
  // the error.
  EXPECT_FALSE(r.error.hay());
  EXPECT_TRUE(r.cumple);
  EXPECT_GT(r.B, 1.0);
  EXPECT_TRUE(ResultadosArena(50, 1.5, 60).error.hay());
}

// The return value is a message, and an empty one means the count is accepted. 40000 is refused
// because it would not fit the int16_t that holds the counts.
TEST(Arena, GolpesValidos) {
  EXPECT_FALSE(ValidarGolpes(0).isEmpty());
  EXPECT_FALSE(ValidarGolpes(-3).isEmpty());
  EXPECT_FALSE(ValidarGolpes(40000).isEmpty());
  EXPECT_TRUE(ValidarGolpes(12).isEmpty());
}

// ------------------------------------------------------------------ Factor tables, 0 to 50 degrees

namespace {

// The formulas written out again from their text, with the program's literals, so that the
// engine is checked against an independent evaluation at every 5 degrees.
constexpr double kPiTexto = 3.141592654;
// Truncated like the pi above. Using M_PI or std::exp instead would shift the reference values by
// a relative error close to the 1e-9 that Comparar allows.
constexpr double kETexto = 2.718281828;
double RadTexto(double grados) { return grados * kPiTexto / 180.0; }

struct Factores { double Nc, Nq, Ng; };

// Passive coefficient of the unit-weight term at the table's own angles.
double KpgDeLaTabla(int grados) {
  // One entry for each 5 degrees from 0 to 50. Any other angle inside the range would silently
  // take the entry below it, and one of 55 or more would read past the end.
  static const double k[] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};
  return k[grados / 5];
}

// Zero is handled apart because Nc divides by tan 0. 2.3561944905 is three quarters of pi and
// 141.37166943 / 180 is a quarter of it. At 30 degrees x² is about 11.23 and the cosine is 0.5, so
// Nq = 11.23 / (2 · 0.25) = 22.46.
Factores TerzaghiTexto(int grados) {
  if (grados == 0) return {5.7, 1.0, 0.0};
  const double a = RadTexto(grados);
  const double x = std::pow(kETexto, (2.3561944905 - a / 2) * std::tan(a));
  const double c = std::cos(141.37166943 / 180.0 + a / 2);
  const double nq = x * x / (2 * c * c);
  return {(nq - 1) / std::tan(a), nq,
          std::tan(a) / 2 * (KpgDeLaTabla(grados) / (std::cos(a) * std::cos(a)) - 1)};
}

// At 30 degrees nphi is 3 and the exponential about 6.13, so Nq = 18.40 and Ng = 17.40 · tan 42 =
// 15.67. Only Nc needs a fixed value at zero; the other two tend to 1 and 0 by themselves.
Factores MeyerhofTexto(int grados) {
  const double a = RadTexto(grados);
  const double nphi = std::pow(std::tan(141.37166943 / 180.0 + a / 2), 2);
  const double nq = std::pow(kETexto, kPiTexto * std::tan(a)) * nphi;
  return {grados > 0 ? (nq - 1) / std::tan(a) : 5.14, nq, (nq - 1) * std::tan(1.4 * a)};
}

// Nc and Nq follow the same expressions as Meyerhof. Ng is where the two part: 1.5 · 17.40 · tan
// 30 = 15.07 at 30 degrees.
Factores HansenTexto(int grados) {
  if (grados == 0) return {5.14, 1.0, 0.0};
  const double a = RadTexto(grados);
  const double nq = std::pow(kETexto, kPiTexto * std::tan(a)) * std::pow(std::tan(kPiTexto / 4 + a / 2), 2);
  return {(nq - 1) / std::tan(a), nq, 1.5 * (nq - 1) * std::tan(a)};
}

void Comparar(const Factores& motor, const Factores& texto, int grados, const char* metodo) {
  // The margin is relative for large factors, but never falls under 1e-9, because Ng is 0 at zero
  // degrees and a purely relative margin would then demand an exact match.
  auto rel = [](double x) { return 1e-9 * std::max(1.0, std::abs(x)); };
  EXPECT_NEAR(motor.Nc, texto.Nc, rel(texto.Nc)) << metodo << " Nc at " << grados;
  EXPECT_NEAR(motor.Nq, texto.Nq, rel(texto.Nq)) << metodo << " Nq at " << grados;
  EXPECT_NEAR(motor.Ng, texto.Ng, rel(texto.Ng)) << metodo << " Ng at " << grados;
}

}  // namespace

TEST(FactoresDeCapacidad, CadaMetodoDe0A50GradosSigueSuFormula) {
  // The step must stay at 5 degrees, since the reference for Terzaghi reads its coefficient
  // straight from the table and does not interpolate.
  for (int grados = 0; grados <= 50; grados += 5) {
    ParametrosTerzaghiT t;
    t.AnguloF = grados;
    const ResultadoTerzaghi rt = CalcularTerzaghi(t);
    ASSERT_FALSE(rt.error.hay()) << grados;
    Comparar({rt.NC, rt.Nq, rt.Ng}, TerzaghiTexto(grados), grados, "Terzaghi");

    ParametrosMeyerhofT m;
    m.AnguloF = grados;
    const ResultadoMeyerhof rm = CalcularMeyerhof(m);
    ASSERT_FALSE(rm.error.hay()) << grados;
    Comparar({rm.NC, rm.Nq, rm.Ng}, MeyerhofTexto(grados), grados, "Meyerhof");

    ParametrosHansenT h;
    h.AnguloF = grados;
    const ResultadoHansen rh = CalcularHansen(h);
    ASSERT_FALSE(rh.error.hay()) << grados;
    Comparar({rh.NC, rh.Nq, rh.Ng}, HansenTexto(grados), grados, "Hansen");
  }
}

// This checks the reference formulas and not the engine. Without it, an error copied into both
// would go unnoticed by the comparison above.
TEST(FactoresDeCapacidad, ValoresPublicadosALosTreintaGrados) {
  // The same factors as the windows show them, two decimals.
  struct Caso { const char* metodo; Factores f; Factores esperado; } casos[] = {
      {"Terzaghi", TerzaghiTexto(30), {37.16, 22.46, 19.73}},
      {"Meyerhof", MeyerhofTexto(30), {30.14, 18.40, 15.67}},
      {"Hansen", HansenTexto(30), {30.14, 18.40, 15.07}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo);
    Cerca(c.f.Nc, c.esperado.Nc);
    Cerca(c.f.Nq, c.esperado.Nq);
    Cerca(c.f.Ng, c.esperado.Ng);
  }
}

TEST(FactoresDeCapacidad, FallaLocalUsaElAnguloReducidoEnCadaMetodo) {
  for (int grados = 5; grados <= 50; grados += 5) {
    // Local shear reduces the tangent and not the angle: 30 degrees becomes atan(0.385) = 21.05,
    // not 20. Meyerhof and Hansen share the expression for Nq, so one expected value serves both.
    const double reducido = std::atan(2.0 / 3.0 * std::tan(RadTexto(grados)));
    const double nq = std::pow(kETexto, kPiTexto * std::tan(reducido)) *
                      std::pow(std::tan(kPiTexto / 4 + reducido / 2), 2);
    ParametrosMeyerhofT m;
    m.AnguloF = grados;
    m.Falla = 1;
    EXPECT_NEAR(CalcularMeyerhof(m).Nq, nq, 1e-6 * nq) << grados;
    ParametrosHansenT h;
    h.AnguloF = grados;
    h.Falla = 1;
    EXPECT_NEAR(CalcularHansen(h).Nq, nq, 1e-6 * nq) << grados;
  }
}

// ------------------------------------------------------------------ Caquot-Kerisel, layered soil

TEST(Kerisel, PiloteEnTresEstratosConNivelFreaticoYRelleno) {
  // Three strata (a cohesive crust, then two sands), water table at 5 m: the first stratum
  // (bottom at 3 m) stays dry, the second (bottom at 7 m) and the third count submerged.
  ParametrosKeriselT p;
  p.L = 12;
  p.DB = 0.8;
  p.dl = 0.6;
  p.CohesionB = 1.5;
  p.AnguloF = 32;
  p.PesoUnt = 1.9;
  p.NivelFreatico = -1;
  p.Z = 5;
  p.FS = 3;
  p.EspesorR = 2;
  p.FNegativa = 1.2;
  p.NEstratos = 3;
  // The thicknesses add up to the pile's length of 12 m, and the strata are listed from the
  // surface down, which is what places their bottoms at 3, 7 and 12 m.
  p.Estratos = {{3, 20, 1.7, 2.0}, {4, 30, 1.9, 0.0}, {5, 35, 2.0, 0.5}};
  const ResultadoKerisel r = CalcularKerisel(p);
  ASSERT_FALSE(r.error.hay()) << r.error.mensaje.toStdString();
  // As the results window shows them ("#,##0.0").
  struct Caso { const char* que; double valor, esperado; } casos[] = {
      {"P1 tip friction", r.P1, 3.9},    {"P2 tip overburden", r.P2, 99.0},
      {"P3 shaft friction", r.P3, 237.1}, {"P4 tip cohesion", r.P4, 26.8},
      {"P5 shaft cohesion", r.P5, 39.1}, {"Pult", r.Pult, 405.9},
      {"Pneg", r.PNeg, 4.5},             {"Padm", r.Padm, 130.8},
  };
  for (const Caso& c : casos) EXPECT_NEAR(c.valor, c.esperado, 0.05) << c.que;

  // The strata enter only through their thickness-weighted averages: one stratum with the
  // same averages gives the same pile.
  ParametrosKeriselT uno = p;
  // The water table is switched off because the averaged weight below already uses the submerged
  // 0.9 and 1.0. Leaving it on would take the water off a second time.
  uno.NivelFreatico = 0;
  uno.NEstratos = 1;
  const double gammaMedio = (3 * 1.7 + 4 * 0.9 + 5 * 1.0) / 12;
  // The averages over 12 m are an angle of 355 / 12 = 29.58 degrees, a weight of 13.7 / 12 = 1.142
  // and a cohesion of 8.5 / 12 = 0.708.
  uno.Estratos = {{12, (3 * 20 + 4 * 30 + 5 * 35) / 12.0, gammaMedio, (3 * 2.0 + 5 * 0.5) / 12}};
  const ResultadoKerisel u = CalcularKerisel(uno);
  EXPECT_NEAR(u.Pult, r.Pult, 1e-9 * r.Pult);
  EXPECT_NEAR(u.P5, r.P5, 1e-9 * r.P5);
}

// ------------------------------------------------------------------ hostile values

namespace {

// Besides the values that are not finite, 1e308 overflows once multiplied, 5e-324 passes a test
// for being above zero but overflows as a divisor, and -0.0 compares equal to zero while flipping
// the sign of an infinity.
const double kHostiles[] = {std::nan(""), INFINITY, -INFINITY, 1e308, -1e308, -0.0, 5e-324};

// Puts each hostile value into each listed field, one at a time, using pointers to members so that
// a single loop serves several parameter structs. A refusal ends the case; if the engine accepts
// the value, each figure given by reportados must be finite.
template <typename P, typename R>
void ProbarHostiles(const char* metodo, const std::vector<std::pair<const char*, double P::*>>& campos,
                    R (*calcular)(const P&), const std::function<std::vector<double>(const R&)>& reportados,
                    const std::function<void(P&)>& preparar = {}) {
  for (const auto& [nombre, campo] : campos) {
    for (double v : kHostiles) {
      // std::to_string prints six decimals, so in a failure 5e-324 reads as 0.000000 and -0.0 as
      // -0.000000.
      SCOPED_TRACE(std::string(metodo) + " " + nombre + " = " + std::to_string(v));
      P p;
      // The preparation comes before the hostile value is written; the other way round it could
      // overwrite the field under test.
      if (preparar) preparar(p);
      p.*campo = v;
      const R r = calcular(p);
      if (r.error.hay()) continue;  // refused with its message
      for (double x : reportados(r)) EXPECT_TRUE(std::isfinite(x));
    }
  }
}

}  // namespace

TEST(ValoresHostiles, CadaEntradaDeCadaCalculadoraSeRechazaODaResultadosFinitos) {
  using T = ParametrosTerzaghiT;
  // The template arguments are spelled out because a lambda does not let the compiler deduce R
  // through std::function.
  ProbarHostiles<T, ResultadoTerzaghi>(
      "Terzaghi", {{"Df", &T::Df}, {"Cohesion", &T::Cohesion}, {"AnguloF", &T::AnguloF}, {"PesoUnt", &T::PesoUnt},
                   {"Z", &T::Z}, {"FS", &T::FS}},
      &CalcularTerzaghi, [](const ResultadoTerzaghi& r) {
        std::vector<double> v{r.Sc, r.Sg, r.Nq, r.NC, r.Ng, r.Esfuerzo, r.Factorkw, r.Sk1, r.CohesionCorregida};
        // Each row of the width table is added as well, since a value may overflow only at the
        // larger widths.
        for (const FilaTerzaghi& f : r.filas) v.insert(v.end(), {f.B, f.Qult, f.Qult1, f.Qadm});
        return v;
      });
  using M = ParametrosMeyerhofT;
  ProbarHostiles<M, ResultadoMeyerhof>(
      "Meyerhof", {{"AnguloI", &M::AnguloI}, {"Df", &M::Df}, {"B", &M::B}, {"L", &M::L}, {"Cohesion", &M::Cohesion},
                   {"AnguloF", &M::AnguloF}, {"PesoUnt", &M::PesoUnt}, {"Z", &M::Z}, {"FS", &M::FS}},
      &CalcularMeyerhof, [](const ResultadoMeyerhof& r) {
        return std::vector<double>{r.Nq, r.NC, r.Ng, r.Sc, r.Sq, r.Sg, r.DC, r.Dq, r.Dg, r.Ic, r.Iq, r.ig,
                                   r.Esfuerzo, r.Kw, r.Qult, r.CohesionCorregida};
      });
  using H = ParametrosHansenT;
  // The preparation gives a load of 50 at 5 degrees and some cohesion. Without a vertical load the
  // inclination factors stay at 1 and their formulas would not be exercised.
  ProbarHostiles<H, ResultadoHansen>(
      "Hansen", {{"Df", &H::Df}, {"B", &H::B}, {"L", &H::L}, {"v", &H::v}, {"AnguloI", &H::AnguloI},
                 {"AnguloB", &H::AnguloB}, {"AnguloT", &H::AnguloT}, {"Cohesion", &H::Cohesion},
                 {"AnguloF", &H::AnguloF}, {"PesoUnt", &H::PesoUnt}, {"Z", &H::Z}, {"FS", &H::FS}},
      &CalcularHansen,
      [](const ResultadoHansen& r) {
        return std::vector<double>{r.Nq, r.NC, r.Ng, r.Sc, r.Sq, r.Sg, r.Ic, r.Iq, r.ig, r.DC, r.Dq, r.Dg, r.Gc,
                                   r.Gq, r.Gg, r.Bc, r.Bq, r.Bg, r.Esfuerzo, r.Kw, r.Qult, r.CohesionMostrada, r.k};
      },
      [](H& p) { p.v = 50; p.AnguloI = 5; p.Cohesion = 2; });
  using K = ParametrosKeriselT;
  ProbarHostiles<K, ResultadoKerisel>(
      "Kerisel", {{"L", &K::L}, {"DB", &K::DB}, {"dl", &K::dl}, {"CohesionB", &K::CohesionB},
                  {"AnguloF", &K::AnguloF}, {"PesoUnt", &K::PesoUnt}, {"Z", &K::Z}, {"FS", &K::FS},
                  {"EspesorR", &K::EspesorR}, {"FNegativa", &K::FNegativa}},
      &CalcularKerisel,
      [](const ResultadoKerisel& r) {
        return std::vector<double>{r.P1, r.P2, r.P3, r.P4, r.P5, r.Pult, r.PNeg, r.Padm, r.Ng, r.Nq};
      },
      [](K& p) {
        // A complete pile with one cohesive stratum, so that a refusal comes from the field under
        // test and the shaft terms take part too.
        p.L = 10;
        p.DB = p.dl = 0.6;
        p.NEstratos = 1;
        p.Estratos = {{10, 30, 1.8, 1}};
      });
  // Each stratum value too.
  for (double EstratoKerisel::*campo : {&EstratoKerisel::Espesor, &EstratoKerisel::AnguloF,
                                         &EstratoKerisel::PesoUnt, &EstratoKerisel::Cohesion})
    for (double v : kHostiles) {
      // The strata live in a vector inside the parameters, out of reach for a pointer to a member
      // of K, so they get a loop of their own with the same baseline.
      K p;
      p.L = 10;
      p.DB = p.dl = 0.6;
      p.NEstratos = 1;
      p.Estratos = {{10, 30, 1.8, 1}};
      p.Estratos[0].*campo = v;
      const ResultadoKerisel r = CalcularKerisel(p);
      if (r.error.hay()) continue;
      for (double x : {r.P1, r.P2, r.P3, r.P4, r.P5, r.Pult, r.PNeg, r.Padm}) EXPECT_TRUE(std::isfinite(x)) << v;
    }
  // The sand correction table and the chart.
  using A = ParametrosArenaT;
  for (double A::*campo : {&A::LIntervalos, &A::PesoUnt, &A::CotaInicial, &A::Z})
    for (double v : kHostiles) {
      A p;
      p.NIntervalos = 3;
      p.NivelFreatico = -1;
      p.Z = 1.0;
      // Room for one borehole and three intervals counted from 1, with index 0 unused, and 12
      // blows throughout. The water table is on so that the hostile values of Z reach the stress
      // calculation.
      p.Golpes.assign(2, std::vector<int16_t>(4, 12));
      p.*campo = v;
      ErrorAdmisible e;
      const auto tabla = TablaCorreccionArena(p, &e);
      if (e.hay()) continue;
      for (const FilaCorreccion& f : tabla) {
        for (double x : {f.Intervalo, f.Cota, f.Esfuerzo, f.CN}) EXPECT_TRUE(std::isfinite(x)) << v;
        for (const auto& g : f.golpes) for (double x : g) EXPECT_TRUE(std::isfinite(x)) << v;
      }
    }
  for (double v : kHostiles)
    for (int caso = 0; caso < 2; ++caso) {
      // The load and the depth are tried in turn while the other keeps an ordinary value. A search
      // that finds no width is checked as well, as it is not an error.
      const ResultadoArena r = caso == 0 ? ResultadosArena(v, 1.5, 20) : ResultadosArena(50, v, 20);
      if (r.error.hay()) continue;
      for (double x : {r.B, r.DFB, r.Qadm, r.Area, r.Qact}) EXPECT_TRUE(std::isfinite(x)) << v;
    }
}
