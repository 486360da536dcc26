// Retaining walls: section properties, earth-pressure coefficients, the worked cantilever and
// gravity walls, the wall's equilibrium, the sound behaviour where the plain formulas fail, and
// hostile values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QFile>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/TablasMuros.h"
#include "walls/engine/ValidacionMuros.h"
#include "platform/db/BaseDatos.h"
#include "support/Soporte.h"
#include "MurosPrueba.h"

using namespace cimbra;
using prueba::GeneralesMuros;
using prueba::MuroEjemplo;

namespace {

// The engine has to convert degrees with this same nine-decimal pi: HTalud is compared with tan(10
// * Rad) within 1e-12, and a full-precision pi would move that tangent by about 2.4e-11.
constexpr double Rad = 3.141592654 / 180.0;

// Wall polygon of the worked gravity wall: 1 m wide, 3 m high.
DatosMuroGravedadT MuroGravedadEjemplo() {
  DatosMuroGravedadT g;
  g.Nombre = "G1";
  // Counter-clockwise from the toe at the origin, which gives a positive area. VerticesN stays
  // empty, so the vertical load is the wall's own weight alone: 3 m² at 2 tf/m³, 6 tf.
  g.VerticesP = {{0, 0}, {1, 0}, {1, 3}, {0, 3}};
  return g;
}

// A trapezoidal gravity wall that stands, with backfill on its sloping back.
DatosMuroGravedadT MuroTrapecio() {
  DatosMuroGravedadT g;
  g.VerticesP = {{0, 0}, {2.5, 0}, {0.9, 3}, {0.3, 3}};
  g.VerticesN = {{0.9, 3}, {2.5, 0}, {2.5, 3}};
  return g;
}

}  // namespace

// Inertias are about the centroid, so the L shape is checked by splitting it in two. The foot has
// area 3 centred at (1.5, 0.5) and the leg area 2 at (0.5, 2); both centroid coordinates come to
// 5.5 / 5 = 1.1, and the foot adds 0.25 + 3 * 0.6² to Ixx.
TEST(PropiedadesMuro, PoligonosContraValoresAMano) {
  struct Caso {
    const char* que;
    std::vector<VerticeMuro> v;
    double area, xg, yg, ixx, iyy;
  };
  // Listing order changes the sign of Area and leaves centroid and inertias as they are. Three
  // aligned points have no area to divide by, and the centroid must then be 0, not NaN.
  const Caso casos[] = {
      {"rectangle 2 x 1", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 2, 1, 0.5, 1.0 / 6, 2.0 / 3},
      {"rectangle listed clockwise: negative area, the same figure", {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, -2, 1, 0.5,
       1.0 / 6, 2.0 / 3},
      {"L shape 3 x 1 foot and 1 x 2 leg", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5, 1.1, 1.1,
       0.25 + 3 * 0.36 + 8.0 / 12 + 2 * 0.81, 2.25 + 3 * 0.16 + 2.0 / 12 + 2 * 0.36},
      {"L shape listed clockwise", {{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}}, -5, 1.1, 1.1,
       0.25 + 3 * 0.36 + 8.0 / 12 + 2 * 0.81, 2.25 + 3 * 0.16 + 2.0 / 12 + 2 * 0.36},
      {"degenerate segment", {{0, 0}, {1, 1}, {2, 2}}, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const PropiedadesSeccion p = PropiedadesPoligono(c.v);
    EXPECT_NEAR(p.Area, c.area, 1e-12);
    EXPECT_NEAR(p.XG, c.xg, 1e-12);
    EXPECT_NEAR(p.YG, c.yg, 1e-12);
    EXPECT_NEAR(p.Ixx, c.ixx, 1e-12);
    EXPECT_NEAR(p.Iyy, c.iyy, 1e-12);
  }
  // Polar radius of gyration, √(0.8333 / 2) = 0.6455. The second case has area −2, so the
  // magnitude must be used or the root would be NaN.
  for (int i : {0, 1})
    EXPECT_NEAR(PropiedadesPoligono(casos[i].v).RadioGiro, std::sqrt((1.0 / 6 + 2.0 / 3) / 2), 1e-12) << casos[i].que;
}

TEST(PropiedadesMuro, ParteDePantallaSobreLaSeccion) {
  // The arguments are width at the foot, height and width at the top. Y is measured up from the
  // foot, as the tapered case shows with its triangle's centroid at 1.0, a third of 3 m.
  const PropiedadesParte recto = PropiedadesCuadrilatero(0.3, 2, 0.3);
  EXPECT_NEAR(recto.Area, 0.6, 1e-12);
  EXPECT_NEAR(recto.X, 0.15, 1e-12);
  EXPECT_NEAR(recto.Y, 1.0, 1e-12);
  const PropiedadesParte nada = PropiedadesCuadrilatero(0.4, 0, 0.3);
  EXPECT_EQ(nada.Area, 0.0);
  EXPECT_EQ(nada.Y, 0.0);
  // Tapered stem 0.4 to 0.2 over 3 m: a 0.2 x 3 rectangle and a 0.2 x 3 triangle widening downwards.
  const PropiedadesParte conica = PropiedadesCuadrilatero(0.4, 3, 0.2);
  EXPECT_NEAR(conica.Area, 0.9, 1e-12);
  EXPECT_NEAR(conica.Y, (0.6 * 1.5 + 0.3 * 1.0) / 0.9, 1e-12);
}

TEST(CoeficientesMuro, RankineYMononobeOkabeContraTextos) {
  struct Caso {
    const char* que;
    double phi, beta, delta, kh, kv, esperado, tolerancia;
    bool sismico;
  };
  const Caso casos[] = {
      {"Rankine level backfill phi 30", 30, 0, 0, 0, 0, 1.0 / 3, 1e-9, false},
      {"Rankine phi 30 beta 10", 30, 10, 0, 0, 0, 0.3495, 5e-5, false},
      {"Rankine beta equal to phi gives cos beta", 30, 30, 0, 0, 0, std::cos(30 * Rad), 1e-12, false},
      {"M-O phi 30, kh 0.2, kv 0, delta 0", 30, 0, 0, 0.2, 0, 0.4733, 5e-5, true},
      {"M-O gravity case kh 0.15 kv 0.105 delta 20", 30, 0, 20, 0.15, 0.105, 0.422815, 5e-6, true},
      {"M-O gravity case with beta 10", 30, 10, 20, 0.15, 0.105, 0.519179, 5e-6, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    if (!c.sismico) {
      EXPECT_NEAR(CoeficienteRankine(c.phi * Rad, c.beta * Rad), c.esperado, c.tolerancia);
      continue;
    }
    // The last argument is the seismic angle, 11.31° for kh 0.2 and kv 0. Kae does not carry the
    // factor 1 − kv, which the DeltaEa checks further down multiply in separately.
    const CoeficienteSismico k =
        CoeficienteMononobeOkabe(c.phi * Rad, c.beta * Rad, c.delta * Rad, std::atan(c.kh / (1 - c.kv)));
    EXPECT_TRUE(k.Mensaje.isEmpty());
    EXPECT_NEAR(k.Kae, c.esperado, c.tolerancia);
  }
}

TEST(CoeficientesMuro, CohesionNuncaDaEmpujeNegativo) {
  // Ka' = max(0, Ka − 2c·√Ka/(γ·H')).
  const double Ka = 1.0 / 3;
  // γH' is 1.8 * 4 = 7.2. A cohesion of 0.5 takes 0.0802 off and leaves 0.2531; a cohesion of 5
  // would take off 0.802, more than Ka itself, and the result is held at exactly 0.
  EXPECT_EQ(CoeficienteCohesion(Ka, 0, 1.8, 4), Ka);
  EXPECT_NEAR(CoeficienteCohesion(Ka, 0.5, 1.8, 4), Ka - 2 * 0.5 * std::sqrt(Ka) / 7.2, 1e-12);
  EXPECT_EQ(CoeficienteCohesion(Ka, 5, 1.8, 4), 0.0);
}

TEST(CoeficientesMuro, MononobeOkabeSinEquilibrioSeRechaza) {
  // The formula takes the root of sin(phi − beta − theta). Here 20 − 15 − 11.31 = −6.31°, so the
  // root has no real value and a message comes back instead of a usable coefficient.
  const CoeficienteSismico k = CoeficienteMononobeOkabe(20 * Rad, 15 * Rad, 0, std::atan(0.2));
  EXPECT_FALSE(k.Mensaje.isEmpty());
  EXPECT_TRUE(k.Mensaje.contains("equilibrio"));
}

TEST(PresionesMuro, NucleoCentralYDistribucionSinTraccion) {
  struct Caso {
    const char* que;
    double N, Mneto, L, gmax, gmin, contacto;
    bool rechazo;
  };
  const Caso casos[] = {
      {"centred resultant: uniform", 6, 6, 2, 3, 3, 2, false},
      {"resultant exactly on the kern edge: GMin 0", 6, 6 * (1 - 1.0 / 3), 2, 6, 0, 2, false},
      {"outside the kern on the toe side: triangle over 3X", 6, 6 * 0.5, 2, 2 * 6 / 1.5, 0, 1.5, false},
      {"outside the kern on the heel side", 6, 6 * 1.5, 2, 2 * 6 / 1.5, 0, 1.5, false},
      {"resultant at the toe edge overturns", 6, 0, 2, 0, 0, 0, true},
      {"resultant beyond the heel", 6, 13, 2, 0, 0, 0, true},
      {"no vertical load", 0, 1, 2, 0, 0, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const PresionesBase p = PresionesBajoBase(c.N, c.Mneto, c.L);
    EXPECT_EQ(!p.Mensaje.isEmpty(), c.rechazo);
    if (c.rechazo) continue;
    EXPECT_NEAR(p.GMax, c.gmax, 1e-9);
    EXPECT_NEAR(p.GMin, c.gmin, 1e-9);
    EXPECT_NEAR(p.Contacto, c.contacto, 1e-9);
    // Equilibrium: the pressure carries N with its resultant where the moments put it.
    const CargaPresion total = IntegrarPresion(p, c.L, 0, c.L, 0);
    EXPECT_NEAR(total.Fuerza, c.N, 1e-9);
    // Tells the two one-sided triangles apart: both carry 6 tf with the same peak, but the moment
    // about the toe is 3 for one and 9 for the other.
    EXPECT_NEAR(total.Momento, c.Mneto, 1e-9);
  }
}

// The figures fit a 2.8 m base made of toe 0.8, stem 0.4 and heel 1.6, a footing 0.4 m thick and a
// height of 4 m, with 1 tf/m² on a backfill of 1.8 tf/m³. A change to MuroEjemplo or
// GeneralesMuros breaks these numbers and those of the tests that rework them.
TEST(MuroCantilever, EjemploEstaticoResuelto) {
  GeneralesMuros();
  ResultadosMuroT r;
  const ResultadoCalculoMuro c = CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, r);
  ASSERT_TRUE(c.Correcto()) << c.Mensaje.toStdString();
  struct Valor {
    const char* que;
    double obtenido, esperado, tolerancia;
  };
  // By hand: EaX = 4.8 acts at 4 / 3 m and Ews = 1.333 at 2 m, so MVolc = 6.4 + 2.667 = 9.067 and
  // FSVol = 31.742 / 9.067 = 3.501. The vertical load of 19.082 times tan 20° gives FzaRoce 6.945;
  // over a thrust of 6.133, FSDzl is 1.132.
  const Valor valores[] = {
      {"Area", r.Area, 2.38, 1e-9},       {"XG", r.XG, 1.2008, 5e-5},
      {"YG", r.YG, 1.2134, 5e-5},         {"PesoMuro", r.PesoMuro, 5.95, 1e-9},
      {"Ka", r.Ka, 1.0 / 3, 1e-9},        {"KP", r.KP, 3, 1e-8},
      {"EaX", r.EaX, 4.80, 1e-8},         {"EaY", r.EaY, 0, 1e-12},
      {"Ews", r.Ews, 1.3333, 5e-5},       {"MVolc", r.MVolc, 9.0667, 5e-5},
      {"Bloque1", r.Bloque1, 10.368, 1e-9}, {"Bloque3", r.Bloque3, 0.864, 1e-9},
      {"FSobreCarga", r.FSobreCarga, 1.90, 1e-9}, {"Lws", r.Lws, 1.85, 1e-9},
      {"MEstb", r.MEstb, 31.742, 5e-4},   {"FSVol", r.FSVol, 3.501, 5e-4},
      {"FzaRoce", r.FzaRoce, 6.945, 5e-4}, {"FSDzl", r.FSDzl, 1.132, 5e-4},
      {"GMax", r.GMax, 9.907, 5e-4},      {"GMin", r.GMin, 3.723, 5e-4},
      {"L", r.L, 2.8, 1e-12},
  };
  // The resultant lies (31.742 − 9.067) / 19.082 = 1.188 m from the toe, inside the middle third,
  // so GMax and GMin are 6.815 * (1 ± 0.4536).
  for (const Valor& v : valores) EXPECT_NEAR(v.obtenido, v.esperado, v.tolerancia) << v.que;
  // Every seismic result is 0 without the seismic case.
  for (double s : {r.FSMuro, r.DeltaEa, r.Lys, r.MVolcS, r.MEstbS, r.FSVolS, r.FzaDS, r.FzaES, r.FSDzlS, r.GMaxS,
                   r.GMinS, r.FzaRoceS})
    EXPECT_EQ(s, 0.0);
}

TEST(MuroCantilever, EquilibrioDelMuro) {
  // Overturning and resisting moments, sliding and the base pressures agree with one another.
  GeneralesMuros();
  // The second wall brings in terms that are 0 in the sample: the vertical thrust EaY, the wedge
  // Bloque2, the passive force and the base adhesion. The pressure identities below assume a
  // linear diagram, so both walls must keep their resultant inside the middle third.
  DatosMuroCantileverT conRelleno = MuroEjemplo();
  conRelleno.AnguloIT = 15;
  conRelleno.OpcionPasivo = true;
  conRelleno.CohesionB = 0.5;
  for (const DatosMuroCantileverT& m : {MuroEjemplo(), conRelleno}) {
    ResultadosMuroT r;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    const double N = r.Bloque1 + r.PesoMuro + r.Bloque2 + r.Bloque3 + r.FSobreCarga + r.EaY;
    EXPECT_NEAR(r.FSVol * r.MVolc, r.MEstb, 1e-9);
    EXPECT_NEAR(r.FSDzl * r.FzaD, r.FzaE, 1e-9);
    // Base friction uses two thirds of the foundation soil's 30°, and half of its cohesion acts as
    // adhesion along the base. EaY belongs in N because the inclined thrust also presses down.
    EXPECT_NEAR(r.FzaE, std::tan(2.0 / 3 * 30 * Rad) * N + m.CohesionB / 2 * r.L + r.EP, 1e-9);
    // The linear pressure carries N with its resultant at (MEstb - MVolc)/N from the toe.
    EXPECT_NEAR((r.GMax + r.GMin) / 2 * r.L, N, 1e-9);
    const double X = (r.MEstb - r.MVolc) / N;
    EXPECT_NEAR(r.L / 2 - X, (r.GMax - r.GMin) * r.L / (12 * N / r.L) / 1.0, 1e-9);
  }
}

TEST(MuroCantilever, SeccionesDeLaPantalla) {
  GeneralesMuros();
  struct Caso {
    double H, E;
    size_t secciones;
  };
  // (H − E)·2.5 to the nearest integer with halves to even, at least 1.
  for (const Caso& c : {Caso{1.4, 0.4, 3}, Caso{0.5, 0.4, 2}, Caso{4, 0.4, 10}}) {
    DatosMuroCantileverT m = MuroEjemplo();
    m.H = c.H;
    m.E = c.E;
    ResultadosMuroT r;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    // The count is the number of intervals plus one. For H = 1.4, 2.5 rounds to 2 and gives 3
    // sections; for H = 0.5, 0.25 rounds to 0 and is raised to 1 interval. ASSERT is needed
    // because back() on an empty vector is undefined.
    ASSERT_EQ(r.SeccionesPantalla.size(), c.secciones) << c.H;
    EXPECT_NEAR(r.SeccionesPantalla.back().x, c.H - c.E, 1e-9);
  }
  // At the foot of the stem: service shear γKa·s²/2 + qKa·s, factored 1.6, steel from the shared formula.
  ResultadosMuroT r;
  ASSERT_TRUE(CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, r).Correcto());
  const SeccionPantalla& pie = r.SeccionesPantalla.back();
  // Depth is taken from the top of the stem, 4 − 0.4 = 3.6 m, not down to the base. The shear is
  // 1.6 * (3.888 + 1.2) = 8.141 tf and the moment 1.6 * (4.666 + 2.16) = 10.921 tf·m.
  const double s = 3.6, ka = 1.0 / 3;
  EXPECT_NEAR(pie.v, 1.6 * (0.5 * 1.8 * ka * s * s + ka * s), 1e-8);
  EXPECT_NEAR(pie.M, 1.6 * (1.8 * ka * s * s * s / 6 + 0.5 * ka * s * s), 1e-8);
  EXPECT_NEAR(pie.AsF, AreaAceroFlexionD(pie.M, 1, 0.4 - 0.05, DatosGeneralesDiseno.FC, DatosGeneralesDiseno.FY),
              1e-12);
  // The effective depth is 0.4 − 0.05 = 0.35 m. The factor 10000 turns m² into cm², so AsMin is
  // 11.67 cm²; in VC the factor 10 turns kgf/cm² into tf/m², giving 22.0 tf.
  EXPECT_NEAR(pie.AsMin, 14.0 / 4200 * 0.35 * 10000, 1e-9);
  EXPECT_NEAR(pie.VC, 0.75 * 0.53 * std::sqrt(250.0) * 10 * 0.35, 1e-9);
  EXPECT_EQ(r.SeccionesPantalla.front().v, 0.0);
}

TEST(MuroCantilever, PunteraTalonYFormas) {
  GeneralesMuros();
  ResultadosMuroT r;
  ASSERT_TRUE(CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, r).Correcto());
  // Toe by hand: trapezoid of pressure from GMax at the edge over A = 0.8, less its own weight.
  const double A = 0.8, g0 = r.GMax, gA = r.GMax - (r.GMax - r.GMin) * A / r.L, Wt = 0.4 * A * 2.5;
  // The pressure falls from 9.907 to 8.140 over the toe, so Vt = 7.219 − 0.8 = 6.419 and VInf =
  // 10.27. The moment about the stem splits the trapezoid into a rectangle with arm A / 2 and a
  // triangle that peaks at the tip, with arm 2A / 3. The soil on the toe, Bloque3, is not
  // deducted.
  const double Vt = (g0 + gA) / 2 * A - Wt;
  const double Mt = gA * A * A / 2 + (g0 - gA) * A / 2 * 2 * A / 3 - Wt * A / 2;
  EXPECT_NEAR(r.VInf, 1.6 * Vt, 1e-9);
  EXPECT_NEAR(r.MInf, 1.6 * Mt, 1e-9);
  // Heel by hand: soil, own weight and surcharge down, the pressure from the back face up.
  const double C = 1.6, gB = r.GMax - (r.GMax - r.GMin) * 1.2 / r.L;
  const double Wh = 0.4 * C * 2.5, Q = C * 1;
  const double T = (gB - r.GMin) * C / 2, R0 = r.GMin * C;
  EXPECT_NEAR(r.VSup, 1.6 * (r.Bloque1 + Wh + Q - T - R0), 1e-9);
  EXPECT_NEAR(r.MSup, 1.6 * ((r.Bloque1 + Wh + Q) * C / 2 - T * C / 3 - R0 * C / 2), 1e-9);
  EXPECT_NEAR(r.AsMin, 0.002 * 0.35 * 10000, 1e-9);

  // Type 2 ignores the 0.8 m toe still in the record, so the base is 0.4 + 1.6 = 2.0 m. Since r is
  // reused, the zeros also show that the toe results of the wall before were cleared.
  DatosMuroCantileverT sinPuntera = MuroEjemplo();
  sinPuntera.Tipo = 2;
  ASSERT_TRUE(CalcularMuroCantilever(sinPuntera, DatosGeneralesDiseno, r).Correcto());
  EXPECT_EQ(r.VInf, 0.0);
  EXPECT_EQ(r.MInf, 0.0);
  EXPECT_EQ(r.AsInf, 0.0);
  EXPECT_NEAR(r.L, 2.0, 1e-12);  // no toe: the record's A does not widen the base
  EXPECT_GT(r.AsMin, 0.0);
  DatosMuroCantileverT sinTalon = MuroEjemplo();
  sinTalon.Tipo = 3;
  sinTalon.A = 2.4;
  ASSERT_TRUE(CalcularMuroCantilever(sinTalon, DatosGeneralesDiseno, r).Correcto());
  EXPECT_EQ(r.VSup, 0.0);
  EXPECT_EQ(r.AsSup, 0.0);
  EXPECT_EQ(r.Bloque1, 0.0);
  EXPECT_GT(r.VC, 0.0);
  // A type 1 wall without heel is the type 3 wall it looks like.
  DatosMuroCantileverT tipo1SinTalon = sinTalon;
  tipo1SinTalon.Tipo = 1;
  tipo1SinTalon.C = 0;
  ResultadosMuroT r1;
  ASSERT_TRUE(CalcularMuroCantilever(tipo1SinTalon, DatosGeneralesDiseno, r1).Correcto());
  for (auto campo : {&ResultadosMuroT::Area, &ResultadosMuroT::XG, &ResultadosMuroT::FSVol, &ResultadosMuroT::FSDzl,
                     &ResultadosMuroT::GMax, &ResultadosMuroT::MInf, &ResultadosMuroT::AsInf, &ResultadosMuroT::VSup})
    EXPECT_DOUBLE_EQ(r1.*campo, r.*campo);
  DatosMuroCantileverT tipo1SinPuntera = MuroEjemplo();
  tipo1SinPuntera.A = 0;
  ASSERT_TRUE(CalcularMuroCantilever(tipo1SinPuntera, DatosGeneralesDiseno, r1).Correcto());
  EXPECT_NEAR(r1.L, 2.0, 1e-12);
  EXPECT_EQ(r1.AsInf, 0.0);

  // Every shape the data dialog saves is designed; the others are refused by the analysis too.
  for (const prueba::FormaMuroC& c : prueba::kFormasMuroC) {
    SCOPED_TRACE(c.que);
    DatosMuroCantileverT m = MuroEjemplo();
    m.Tipo = c.tipo;
    m.A = c.A;
    m.B = c.B;
    m.C = c.C;
    m.D = c.D;
    ResultadosMuroT forma;
    EXPECT_EQ(CalcularMuroCantilever(m, DatosGeneralesDiseno, forma).Mensaje, QString::fromUtf8(c.rechazoAnalisis));
  }
}

TEST(MuroCantilever, DentellonPasivoYSobrecarga) {
  GeneralesMuros();
  DatosMuroCantileverT m = MuroEjemplo();
  m.OpcionDentellon = true;
  m.BD = 0.3;
  m.Hd = 0.5;
  ResultadosMuroT r;
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
  // Key without passive front: trapezoid of passive pressure over Hd from Df to Df + Hd.
  EXPECT_NEAR(r.EP1, 0.5 * (1 * 1.8 * 3 + 1.5 * 1.8 * 3) * 0.5, 1e-8);
  EXPECT_EQ(r.EP_1, 0.0);
  // The pressure on the key grows from 5.4 at 1 m to 8.1 at 1.5 m. About the top of the key the
  // uniform part, 2.7 tf, has arm 0.25 and the triangle, 0.675 tf, arm 2 / 3 * 0.5, so Md = 0.9
  // tf·m. The effective depth is BD − 0.05 = 0.25 m.
  const double Md = 2.7 * 0.25 + 0.675 * 2 * 0.5 / 3;
  EXPECT_NEAR(r.DentellonAs, AreaAceroFlexionD(1.6 * Md, 1, 0.25, DatosGeneralesDiseno.FC, DatosGeneralesDiseno.FY),
              1e-12);
  EXPECT_GT(r.FSDzl, 1.132 + 0.3);

  // With the front soil counted and no key, the passive force is 0.5 * 1.8 * 1² * 3 = 2.7 tf at a
  // third of Df, which adds 0.9 to MEstb. EP1 and EP_1 then agree, while the key alone left EP_1
  // at 0.
  DatosMuroCantileverT pasivo = MuroEjemplo();
  pasivo.OpcionPasivo = true;
  ASSERT_TRUE(CalcularMuroCantilever(pasivo, DatosGeneralesDiseno, r).Correcto());
  EXPECT_NEAR(r.EP1, 2.7, 1e-8);
  EXPECT_NEAR(r.EP_1, 2.7, 1e-8);
  EXPECT_NEAR(r.LEP1, 1.0 / 3, 1e-12);
  EXPECT_NEAR(r.MEstb, 31.742 + 0.9, 5e-4);

  // Without surcharge the surcharge thrust, load and moment vanish.
  DatosMuroCantileverT sinCarga = MuroEjemplo();
  sinCarga.SobreCargaT = 0;
  ASSERT_TRUE(CalcularMuroCantilever(sinCarga, DatosGeneralesDiseno, r).Correcto());
  EXPECT_EQ(r.Ews, 0.0);
  EXPECT_EQ(r.FSobreCarga, 0.0);
  EXPECT_NEAR(r.MVolc, 4 * 4.8 / 3, 1e-8);
}

TEST(MuroCantilever, CasoSismico) {
  GeneralesMuros();
  DatosMuroCantileverT m = MuroEjemplo();
  m.OpcionSismo = true;
  m.Ao = 0.3;
  m.FD = 1.4;
  ResultadosMuroT r;
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
  // Coefficients expected from Ao 0.3 and FD 1.4; Kae is the 0.422815 of the coefficient table.
  // DeltaEa is then 14.4 * 0.08948 * 0.895 = 1.153 tf at two thirds of the height, and the wall's
  // inertia FSMuro adds 0.8925 tf at its centroid.
  const double kh = 0.15, kv = 0.105, theta = std::atan(kh / (1 - kv));
  const double Kae = CoeficienteMononobeOkabe(30 * Rad, 0, 20 * Rad, theta).Kae;
  EXPECT_NEAR(r.FSMuro, kh * 5.95, 1e-9);
  EXPECT_NEAR(r.DeltaEa, 0.5 * 1.8 * 16 * (Kae - 1.0 / 3) * (1 - kv), 1e-9);
  EXPECT_NEAR(r.Lys, 8.0 / 3, 1e-12);
  EXPECT_NEAR(r.MVolcS, 4 * 4.8 / 3 + r.YG * r.FSMuro + r.Lys * r.DeltaEa, 1e-8);
  // The surcharge is left out of the seismic case on both sides: its 1.9 * 1.85 = 3.515 comes off
  // the resisting moment, and MVolcS and FzaDS hold no Ews term.
  EXPECT_NEAR(r.MEstbS, r.MEstb - 1.9 * 1.85, 1e-9);
  EXPECT_NEAR(r.FSVolS * r.MVolcS, r.MEstbS, 1e-9);
  EXPECT_NEAR(r.FzaDS, r.DeltaEa + r.EaX + r.FSMuro, 1e-9);
  EXPECT_NEAR(r.FSDzlS * r.FzaDS, r.FzaES, 1e-9);
  EXPECT_GT(r.GMaxS, 0.0);

  // The heel and toe take the larger of their static and seismic designs.
  ResultadosMuroT estatico;
  ASSERT_TRUE(CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, estatico).Correcto());
  EXPECT_GE(r.MSup, estatico.MSup);
  EXPECT_GE(r.VSup, estatico.VSup);
  EXPECT_GE(r.MInf, estatico.MInf);
  // Both walls share H and E and so have the same number of sections; otherwise the common index
  // could run past the end of the static list.
  for (size_t i = 0; i < r.SeccionesPantalla.size(); ++i)
    EXPECT_GE(r.SeccionesPantalla[i].M, estatico.SeccionesPantalla[i].M);
}

TEST(MuroCantilever, CorreccionesALasFormulas) {
  GeneralesMuros();
  ResultadosMuroT r;
  {
    SCOPED_TRACE("Mononobe-Okabe without equilibrium is refused and leaves the results");
    ASSERT_TRUE(CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, r).Correcto());
    // MEstb is the witness for the earlier results: a good wall fills r first, and the refusal
    // must leave it untouched. Friction angle and slope are 5° apart here, so a seismic angle
    // above 5° removes the equilibrium.
    const double antes = r.MEstb;
    DatosMuroCantileverT m = MuroEjemplo();
    m.AnguloFT = 20;
    m.AnguloIT = 15;
    m.OpcionSismo = true;
    const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
    EXPECT_TRUE(c.Mensaje.contains("equilibrio")) << c.Mensaje.toStdString();
    EXPECT_EQ(r.MEstb, antes);
  }
  {
    SCOPED_TRACE("a large cohesion gives zero thrust, not a negative one nor the cohesionless one");
    DatosMuroCantileverT m = MuroEjemplo();
    m.CohesionT = 5;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    EXPECT_EQ(r.EaX, 0.0);
    EXPECT_EQ(r.Ews, 0.0);
    EXPECT_EQ(r.MVolc, 0.0);
    // With no overturning moment the ratio would divide by 0; FSVol then holds 0, which here means
    // no thrust rather than a falling wall.
    EXPECT_EQ(r.FSVol, 0.0);
    for (const SeccionPantalla& s : r.SeccionesPantalla) EXPECT_GE(s.v, 0.0);
    m.CohesionT = 0.5;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    const double Kac = 1.0 / 3 - 2 * 0.5 * std::sqrt(1.0 / 3) / (1.8 * 4);
    EXPECT_NEAR(r.EaX, 0.5 * 1.8 * 16 * Kac, 1e-9);
  }
  {
    SCOPED_TRACE("resultant outside the middle third: no-tension triangle");
    DatosMuroCantileverT m = MuroEjemplo();
    m.C = 0.6;
    m.A = 0.3;
    m.SobreCargaT = 0;
    const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
    ASSERT_TRUE(c.Correcto()) << c.Mensaje.toStdString();
    // The base is 1.3 m wide and the moments nearly cancel: the resultant falls about 4 mm inside
    // the toe and the contact is some 11 mm long. The heel rests on nothing, so MSup is checked
    // for being finite at this extreme.
    const double N = r.Bloque1 + r.PesoMuro + r.Bloque2 + r.Bloque3 + r.FSobreCarga + r.EaY;
    const double X = (r.MEstb - r.MVolc) / N;
    ASSERT_LT(X, r.L / 3);
    EXPECT_NEAR(r.GMax, 2 * N / (3 * X), 1e-9);
    EXPECT_EQ(r.GMin, 0.0);
    EXPECT_TRUE(std::isfinite(r.MSup));
  }
  {
    SCOPED_TRACE("a wall that overturns is refused");
    DatosMuroCantileverT m = MuroEjemplo();
    m.H = 9;
    m.C = 0.1;
    m.A = 0.1;
    m.SobreCargaT = 5;
    const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
    EXPECT_TRUE(c.Mensaje.contains("vuelca")) << c.Mensaje.toStdString();
  }
  {
    SCOPED_TRACE("H equal to E, a zero backfill weight and an unknown shape are refused");
    DatosMuroCantileverT m = MuroEjemplo();
    m.H = m.E;
    EXPECT_FALSE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    m = MuroEjemplo();
    m.PesoET = 0;
    EXPECT_FALSE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    m = MuroEjemplo();
    m.Tipo = 4;
    EXPECT_FALSE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
  }
  {
    SCOPED_TRACE("an empty wall is neither analysed nor refused");
    DatosMuroCantileverT m = MuroEjemplo();
    m.H = 0;
    const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
    // An empty wall counts as Correcto() although Mensaje carries text, so a caller has to look at
    // Vacio before using the results.
    EXPECT_TRUE(c.Correcto());
    EXPECT_TRUE(c.Vacio);
    EXPECT_EQ(c.Mensaje, "El muro no tiene altura") << "what its sheet says";
  }
}

TEST(MuroCantilever, ValoresHostilesRechazadosOFinitos) {
  GeneralesMuros();
  const double hostiles[] = {std::nan(""),  std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e308, -1e308, -0.0, 5e-324};
  // One field at a time takes a hostile value: 19 fields by 7 values, 133 walls. The smallest
  // subnormal is above 0 yet can overflow a division, and negative zero equals 0 but can flip the
  // sign of an infinity.
  double DatosMuroCantileverT::*campos[] = {
      &DatosMuroCantileverT::H,        &DatosMuroCantileverT::A,         &DatosMuroCantileverT::B,
      &DatosMuroCantileverT::C,        &DatosMuroCantileverT::D,         &DatosMuroCantileverT::E,
      &DatosMuroCantileverT::BD,       &DatosMuroCantileverT::Hd,        &DatosMuroCantileverT::Df,
      &DatosMuroCantileverT::PesoET,   &DatosMuroCantileverT::AnguloFT,  &DatosMuroCantileverT::AnguloIT,
      &DatosMuroCantileverT::CohesionT, &DatosMuroCantileverT::SobreCargaT, &DatosMuroCantileverT::PesoEB,
      &DatosMuroCantileverT::AnguloFB, &DatosMuroCantileverT::CohesionB, &DatosMuroCantileverT::Ao,
      &DatosMuroCantileverT::FD};
  for (auto campo : campos)
    for (double h : hostiles) {
      DatosMuroCantileverT m = MuroEjemplo();
      // Earthquake and key are switched on so that Ao, FD, BD and Hd enter the formulas. The
      // hostile value is written last, or the 0.3 and 0.5 would overwrite it.
      m.OpcionSismo = true;
      m.OpcionDentellon = true;
      m.BD = 0.3;
      m.Hd = 0.5;
      m.*campo = h;
      ResultadosMuroT r;
      const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
      if (c.Correcto()) {
        EXPECT_TRUE(ResultadosMuroFinitos(r)) << h;
      }
    }
  // Large but allowed values give finite results or a refusal, never NaN.
  DatosMuroCantileverT m = MuroEjemplo();
  m.H = 3000;
  m.C = 9e11;
  ResultadosMuroT r;
  const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
  if (c.Correcto()) {
    EXPECT_TRUE(ResultadosMuroFinitos(r));
  }
  // DatosGeneralesDiseno is global and outlives the test; the closing call to GeneralesMuros puts
  // FC back for whatever runs next.
  DatosGeneralesDiseno.FC = 0;
  EXPECT_FALSE(CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, r).Correcto());
  GeneralesMuros();
}

// Low safety factors are results, not refusals: FSVol = 3 / 2.7 = 1.111 and FSDzl = 2.1838 / 2.7 =
// 0.809 still come back as Correcto(). The refusal at the end comes from the resultant leaving the
// base.
TEST(MuroGravedad, EjemploEstaticoResuelto) {
  GeneralesMuros();
  ResultadosMuroT r;
  ASSERT_TRUE(CalcularMuroGravedad(MuroGravedadEjemplo(), DatosGeneralesDiseno, r).Correcto());
  EXPECT_NEAR(r.L, 1, 1e-12);
  EXPECT_NEAR(r.HMuro, 3, 1e-12);
  EXPECT_NEAR(r.Area, 3, 1e-12);
  EXPECT_NEAR(r.XG, 0.5, 1e-12);
  EXPECT_NEAR(r.YG, 1.5, 1e-12);
  EXPECT_NEAR(r.PesoMuro, 6, 1e-12);
  EXPECT_NEAR(r.Ka, 1.0 / 3, 1e-9);
  EXPECT_NEAR(r.KP, 3, 1e-8);
  EXPECT_NEAR(r.EaX, 2.7, 1e-8);
  EXPECT_NEAR(r.MVolc, 2.7, 1e-8);
  EXPECT_NEAR(r.MEstb, 3, 1e-12);
  EXPECT_NEAR(r.FSVol, 1.1111, 5e-5);
  EXPECT_NEAR(r.FzaE, 2.1838, 5e-5);
  EXPECT_NEAR(r.FSDzl, 0.8088, 5e-5);
  // e = 0.45 lies outside the middle third: the no-tension triangle 2N/(3(L/2 − e)), not 22.2 / −10.2.
  EXPECT_NEAR(r.GMax, 2 * 6 / (3 * 0.05), 1e-6);
  EXPECT_EQ(r.GMin, 0.0);
  EXPECT_NEAR(r.FzaRoceS, 0.0, 1e-12);

  // The same wall in the seismic case overturns in the pressure check (resultant before the toe).
  DatosMuroGravedadT s = MuroGravedadEjemplo();
  // The static margin is 3 − 2.7 = 0.3 tf·m. The wall's inertia alone, 0.15 * 6 tf at 1.5 m, adds
  // 1.35, so the resultant passes the toe.
  s.OpcionSismo = true;
  const ResultadoCalculoMuro c = CalcularMuroGravedad(s, DatosGeneralesDiseno, r);
  EXPECT_TRUE(c.Mensaje.contains("vuelca")) << c.Mensaje.toStdString();
}

TEST(MuroGravedad, TrapecioConRellenoYSismo) {
  GeneralesMuros();
  DatosMuroGravedadT g = MuroTrapecio();
  g.OpcionSismo = true;
  g.OpcionPasivo = true;
  ResultadosMuroT r;
  const ResultadoCalculoMuro c = CalcularMuroGravedad(g, DatosGeneralesDiseno, r);
  ASSERT_TRUE(c.Correcto()) << c.Mensaje.toStdString();
  EXPECT_NEAR(r.Area, 4.65, 1e-12);
  EXPECT_NEAR(r.AreaT, 2.4, 1e-12);
  EXPECT_NEAR(r.PesoTierra, 2.4 * 1.8, 1e-12);
  EXPECT_NEAR(r.XGT, (0.9 + 2.5 + 2.5) / 3, 1e-12);
  const double N = r.PesoTierra + r.PesoMuro + r.EaY;
  EXPECT_NEAR(r.MEstb, r.XGT * r.PesoTierra + r.XG * r.PesoMuro + r.EP1 * r.LEP1 + r.EP2 * r.LEP2, 1e-9);
  EXPECT_NEAR(r.FzaE, std::tan(20 * Rad) * N + r.EP, 1e-9);
  const double X = (r.MEstb - r.MVolc) / N;
  // Guards the two checks below, which use the linear diagram and fail once the resultant lies
  // nearer the toe than L / 3.
  ASSERT_GT(X, r.L / 3);
  EXPECT_NEAR((r.GMax + r.GMin) / 2 * r.L, N, 1e-9);
  EXPECT_NEAR(r.GMax, N / r.L * (1 + 6 * (r.L / 2 - X) / r.L), 1e-9);
  const double KAE = CoeficienteMononobeOkabe(30 * Rad, 0, 20 * Rad, std::atan(0.15 / 0.895)).Kae;
  EXPECT_NEAR(r.DeltaEa, 0.5 * 1.8 * 9 * (KAE - 1.0 / 3) * 0.895, 1e-9);
  // The passive moments that count in MEstb are absent from the seismic resisting moment; soil and
  // wall weight remain.
  EXPECT_NEAR(r.MEstbS, r.XGT * r.PesoTierra + r.XG * r.PesoMuro, 1e-9);
  EXPECT_TRUE(ResultadosMuroFinitos(r));
}

TEST(MuroGravedad, GeometriaDelPoligono) {
  GeneralesMuros();
  ResultadosMuroT base, r;
  ASSERT_TRUE(CalcularMuroGravedad(MuroTrapecio(), DatosGeneralesDiseno, base).Correcto());
  {
    SCOPED_TRACE("a wall away from the origin: width and height are max − min, arms from its toe");
    DatosMuroGravedadT g = MuroTrapecio();
    for (auto& v : g.VerticesP) v = {v.x + 0.5, v.Y + 2};
    for (auto& v : g.VerticesN) v = {v.x + 0.5, v.Y + 2};
    // x is where the backfill starts to slope, so it has to move with the outlines.
    g.x = 0.5;
    ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto());
    EXPECT_NEAR(r.L, 2.5, 1e-12);
    EXPECT_NEAR(r.HMuro, 3, 1e-12);
    EXPECT_NEAR(r.MEstb, base.MEstb, 1e-9);
    EXPECT_NEAR(r.GMax, base.GMax, 1e-9);
    EXPECT_NEAR(r.FSVol, base.FSVol, 1e-9);
    // The arms the sheet prints are about the toe, not about the typed origin.
    for (auto [movido, original] : {std::pair{r.XG, base.XG}, {r.YG, base.YG}, {r.XGT, base.XGT}, {r.YGT, base.YGT}})
      EXPECT_NEAR(movido, original, 1e-9);
  }
  {
    SCOPED_TRACE("a clockwise outline is turned round, never given a negative weight");
    DatosMuroGravedadT g = MuroTrapecio();
    std::reverse(g.VerticesP.begin(), g.VerticesP.end());
    std::reverse(g.VerticesN.begin(), g.VerticesN.end());
    ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto());
    EXPECT_NEAR(r.PesoMuro, base.PesoMuro, 1e-12);
    EXPECT_NEAR(r.PesoTierra, base.PesoTierra, 1e-12);
    EXPECT_NEAR(r.FSDzl, base.FSDzl, 1e-12);
  }
  {
    SCOPED_TRACE("sloping backfill from x: the rise over the back of the wall");
    DatosMuroGravedadT g = MuroTrapecio();
    g.AnguloIT = 10;
    g.x = 1.5;
    ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto());
    // The slope starts at 1.5 and the back of the wall is at 2.5, which leaves a run of 1 m. At x
    // = 4 it begins behind the wall, and the rise is 0.
    EXPECT_NEAR(r.HTalud, 1.0 * std::tan(10 * Rad), 1e-12);
    EXPECT_NEAR(r.Ka, 0.349520, 5e-6);
    g.x = 4;
    ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto());
    EXPECT_EQ(r.HTalud, 0.0);
  }
  struct Malo {
    const char* que;
    std::vector<VerticeMuro> v;
  };
  // Outlines that have points but enclose no usable figure are refused, whereas a wall with no
  // vertices, tested last, is Vacio.
  const Malo malos[] = {
      {"two vertices", {{0, 0}, {1, 0}}},
      {"crossing edges (bow tie)", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
      {"no area", {{0, 0}, {1, 0}, {2, 0}}},
      {"a NaN coordinate", {{0, 0}, {1, 0}, {1, std::nan("")}}},
  };
  for (const Malo& m : malos) {
    SCOPED_TRACE(m.que);
    DatosMuroGravedadT g = MuroTrapecio();
    g.VerticesP = m.v;
    const ResultadoCalculoMuro c = CalcularMuroGravedad(g, DatosGeneralesDiseno, r);
    EXPECT_FALSE(c.Correcto());
  }
  DatosMuroGravedadT vacio;
  EXPECT_TRUE(CalcularMuroGravedad(vacio, DatosGeneralesDiseno, r).Vacio);
}

TEST(MuroGravedad, ValoresHostilesRechazadosOFinitos) {
  GeneralesMuros();
  const double hostiles[] = {std::nan(""),  std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e308, -1e308, -0.0, 5e-324};
  // Twelve fields by seven values. The trapezoid is used because it stands in the seismic case;
  // the rectangular wall overturns there and would be refused whatever the field held.
  double DatosMuroGravedadT::*campos[] = {
      &DatosMuroGravedadT::Df,        &DatosMuroGravedadT::PesoET,    &DatosMuroGravedadT::AnguloFT,
      &DatosMuroGravedadT::AnguloIT,  &DatosMuroGravedadT::CohesionT, &DatosMuroGravedadT::SobreCargaT,
      &DatosMuroGravedadT::PesoEB,    &DatosMuroGravedadT::AnguloFB,  &DatosMuroGravedadT::CohesionB,
      &DatosMuroGravedadT::Ao,        &DatosMuroGravedadT::FD,        &DatosMuroGravedadT::x};
  for (auto campo : campos)
    for (double h : hostiles) {
      DatosMuroGravedadT g = MuroTrapecio();
      g.OpcionSismo = true;
      g.OpcionPasivo = true;
      g.*campo = h;
      ResultadosMuroT r;
      if (CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto()) {
        EXPECT_TRUE(ResultadosMuroFinitos(r)) << h;
      }
    }
  for (double h : hostiles) {
    DatosMuroGravedadT g = MuroTrapecio();
    // Vertex 1 is the heel corner. At 1e308 the area products can overflow; at −0.0 it falls onto
    // the toe and the bottom edge has no length.
    g.VerticesP[1].x = h;
    ResultadosMuroT r;
    if (CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto()) {
      EXPECT_TRUE(ResultadosMuroFinitos(r)) << h;
    }
  }
  DatosGeneralesDiseno.PesoMuro = 0;
  ResultadosMuroT r;
  EXPECT_FALSE(CalcularMuroGravedad(MuroTrapecio(), DatosGeneralesDiseno, r).Correcto());
  GeneralesMuros();
}

// The walls of the shipped sample project read back from their tables and design; a saved
// cantilever row reads back the same.
TEST(MurosProyecto, MurosDelProyectoDeEjemplo) {
  const QString proyecto = prueba::CarpetaNueva(QStringLiteral("muestra-muros")) + QStringLiteral("/Ejemplo.kib");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), proyecto));
  // The copy takes over the permissions of the installed sample, which may be read-only; the
  // owner's write bit is set before opening because the wall is saved further down.
  QFile::setPermissions(proyecto, QFile::permissions(proyecto) | QFileDevice::WriteOwner);
  Conexion cn;
  AbrirConexion(cn, proyecto);
  ASSERT_TRUE(cn.abierta());

  ASSERT_TRUE(LeerGeneralesMurosC(cn).isEmpty());
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  EXPECT_EQ(DatosGeneralesDiseno.PesoC, 2.5);
  Registros lista;
  AbrirRecordset(cn, lista, QStringLiteral("SELECT * FROM MurosCDatos  ORDER BY Nombre"));
  ASSERT_EQ(lista.cantidad(), 1);
  DatosMuroCantileverT m;
  ASSERT_TRUE(LeaMuroCantilever(lista, m).isEmpty());
  EXPECT_EQ(m.Nombre, "MC-1");
  EXPECT_TRUE(m.OpcionDentellon);
  EXPECT_TRUE(m.OpcionSismo);
  EXPECT_TRUE(m.OpcionDfPuntera);
  ResultadosMuroT r;
  const ResultadoCalculoMuro c = CalcularMuroCantilever(m, DatosGeneralesDiseno, r);
  ASSERT_TRUE(c.Correcto()) << c.Mensaje.toStdString();
  EXPECT_GT(r.DentellonAs, 0.0);
  EXPECT_GT(r.DeltaEa, 0.0);
  EXPECT_GE(r.FSVol, LimiteFSEstatico);
  EXPECT_GE(r.FSDzl, LimiteFSEstatico);
  EXPECT_GE(r.FSVolS, LimiteFSSismico);
  EXPECT_GE(r.FSDzlS, LimiteFSSismico);
  // GMax is in tf/m² and Qadm in kgf/cm²; 10 of the first make 1 of the second.
  EXPECT_LE(r.GMax / 10, DatosGeneralesDiseno.Qadm);
  EXPECT_TRUE(ResultadosMuroFinitos(r));

  // Saving and reading again gives the same wall.
  m.Titulo = QStringLiteral("  MURO EDITADO ");
  m.Hd = 0.7;
  ASSERT_TRUE(SalvarMuroCantilever(lista, m));
  // The list is queried again so that the comparison reads what was stored. The title went in with
  // blanks around it and comes back trimmed.
  lista.reconsultar();
  DatosMuroCantileverT otra;
  ASSERT_TRUE(LeaMuroCantilever(lista, otra).isEmpty());
  EXPECT_EQ(otra.Titulo, "MURO EDITADO");
  EXPECT_EQ(otra.Hd, 0.7);
  EXPECT_EQ(otra.OpcionDentellon, m.OpcionDentellon);
  EXPECT_EQ(otra.H, m.H);
  EXPECT_EQ(otra.Tipo, m.Tipo);

  // The general data of gravity walls is read into the same global: PesoMuro becomes 2.2, against
  // the 2 the other tests work with, which is why the test ends by calling GeneralesMuros.
  ASSERT_TRUE(LeerGeneralesMurosG(cn).isEmpty());
  EXPECT_EQ(DatosGeneralesDiseno.PesoMuro, 2.2);
  Registros gravedad;
  AbrirRecordset(cn, gravedad, QStringLiteral("SELECT * FROM MurosGDatos  ORDER BY Nombre"));
  ASSERT_EQ(gravedad.cantidad(), 1);
  DatosMuroGravedadT g;
  ASSERT_TRUE(LeaMuroGravedad(cn, gravedad, g).isEmpty());
  EXPECT_EQ(g.NVP, 4);
  EXPECT_EQ(g.NVN, 3);
  ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, r).Correcto());
  EXPECT_NEAR(r.L, 2.2, 1e-12);
  EXPECT_NEAR(r.HMuro, 3.0, 1e-12);
  EXPECT_NEAR(r.Area, (2.2 + 0.5) / 2 * 3, 1e-12);
  EXPECT_GE(r.FSVol, LimiteFSEstatico);
  EXPECT_GE(r.FSDzl, LimiteFSEstatico);
  EXPECT_GT(r.GMin, 0.0);
  EXPECT_TRUE(g.OpcionSismo);
  EXPECT_GT(r.DeltaEa, 0.0);
  EXPECT_GE(r.FSDzlS, LimiteFSSismico);
  GeneralesMuros();
}

TEST(MurosProyecto, TablasVaciasYValoresFueraDeRango) {
  const QString proyecto = prueba::CarpetaNueva(QStringLiteral("plantilla-muros")) + QStringLiteral("/Nuevo.kib");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")), proyecto));
  QFile::setPermissions(proyecto, QFile::permissions(proyecto) | QFileDevice::WriteOwner);
  Conexion cn;
  AbrirConexion(cn, proyecto);
  // An empty MurosCG gains exactly one default row.
  for (int vez = 0; vez < 2; ++vez) ASSERT_TRUE(LeerGeneralesMurosC(cn).isEmpty());
  Registros g;
  AbrirRecordset(cn, g, QStringLiteral("MurosCG"));
  // The first reading adds the default row and the second must find it; a count of 2 would mean
  // that rows pile up with repeated reading.
  EXPECT_EQ(g.cantidad(), 1);
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  EXPECT_EQ(DatosGeneralesDiseno.D8, 0.05);

  // A row as the new-wall dialog adds it reads back; a NaN and an angle beyond 50 are named.
  ASSERT_TRUE(cn.ejecutar(QStringLiteral(
      "INSERT INTO MurosCDatos (Nombre, Titulo, Tipo, OpcionDfPuntera, Df, PesoET, AnguloFT, PesoEB, AnguloFB, Ao, FD) "
      "VALUES ('M1', NULL, 1, -1, 1, 1.8, 30, 1.8, 30, 0.3, 1.4)")));
  Registros lista;
  AbrirRecordset(cn, lista, QStringLiteral("SELECT * FROM MurosCDatos  ORDER BY Nombre"));
  DatosMuroCantileverT m;
  EXPECT_TRUE(LeaMuroCantilever(lista, m).isEmpty());
  EXPECT_EQ(m.Titulo, "");
  ResultadosMuroT r;
  EXPECT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Vacio);
  // 75° lies past the limit of 50°, and 1e308 is finite but overflows when squared. Reading
  // reports a message, yet m still goes to the analysis, which has to refuse it by its own checks.
  ASSERT_TRUE(cn.ejecutar(QStringLiteral("UPDATE MurosCDatos SET AnguloFT = 75, H = ?"), {1e308}));
  lista.reconsultar();
  const QString mensaje = LeaMuroCantilever(lista, m);
  EXPECT_FALSE(mensaje.isEmpty());
  EXPECT_FALSE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
  GeneralesMuros();
}

TEST(ComprobacionesMuro, RedondeoADosDecimalesAntesDelLimite) {
  struct Caso {
    const char* que;
    double valor, limite;
    bool cumple;
  };
  const Caso factores[] = {
      {"1.497 rounds to 1.50 and passes", 1.497, LimiteFSEstatico, true},
      {"1.494 rounds to 1.49 and fails", 1.494, LimiteFSEstatico, false},
      {"seismic 1.395 rounds to 1.40 and passes", 1.395, LimiteFSSismico, true},
      {"seismic 1.394 fails", 1.394, LimiteFSSismico, false},
      {"NaN never passes", std::nan(""), LimiteFSEstatico, false},
  };
  // Rounding comes before the comparison, so 1.497 counts as 1.50 and meets the static limit,
  // while a NaN has to end on the failing side.
  for (const Caso& c : factores) EXPECT_EQ(CumpleFactorSeguridad(c.valor, c.limite), c.cumple) << c.que;
  const Caso presiones[] = {
      {"25 tf/m² against 2.5 kgf/cm² passes", 25, 2.5, true},
      {"25.06 gives 2.506, rounds to 2.51 and fails", 25.06, 2.5, false},
      {"25.04 rounds to 2.50 and passes", 25.04, 2.5, true},
  };
  for (const Caso& c : presiones) EXPECT_EQ(CumplePresion(c.valor, c.limite), c.cumple) << c.que;
}

TEST(MuroCantilever, TalonConSismoNoBajaDelCasoEstatico) {
  // A heavy surcharge loads the heel in the static case only: with a small seismic coefficient the
  // static design governs, and the seismic option must not lower it.
  GeneralesMuros();
  DatosMuroCantileverT m = MuroEjemplo();
  m.SobreCargaT = 3;
  ResultadosMuroT estatico, sismico;
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, estatico).Correcto());
  m.OpcionSismo = true;
  m.Ao = 0.05;
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, sismico).Correcto());
  EXPECT_GT(estatico.MSup, 0.0);
  // Equality and not ≥: a match shows that the static design was taken, whereas a larger figure
  // would mean that the seismic case governs and the test no longer covers its point.
  EXPECT_DOUBLE_EQ(sismico.MSup, estatico.MSup);
  EXPECT_DOUBLE_EQ(sismico.VSup, estatico.VSup);
  EXPECT_DOUBLE_EQ(sismico.AsSup, estatico.AsSup);
}

TEST(MuroCantilever, RellenoInclinadoYContactoParcial) {
  GeneralesMuros();
  ResultadosMuroT r;
  {
    SCOPED_TRACE("backfill sloping 15°: the rise over the heel, the wedge and the inclined thrust");
    DatosMuroCantileverT m = MuroEjemplo();
    m.AnguloIT = 15;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    const double hb = 1.6 * std::tan(15 * Rad), Hp = 4 + hb;
    // The soil over the heel, counted once: the 1.6 x 3.6 m block up to the top of the stem and the
    // wedge of 1.6 x 0.4287 m above it, 1.8 tf/m3: 10.368 + 0.6174 = 10.985 tf.
    EXPECT_NEAR(r.Bloque1, 10.368, 1e-9);
    EXPECT_NEAR(r.Bloque2, 0.617355, 1e-6);
    EXPECT_NEAR(r.Bloque1 + r.Bloque2, 10.985355, 1e-6);
    EXPECT_NEAR(r.Bloque1 * r.Lax1 + r.Bloque2 * r.Lax2, 10.368 * 2.0 + 0.617355 * (1.2 + 3.2 / 3), 1e-5);
    // The wedge thickens away from the stem, so its centroid lies two thirds of the heel from the
    // back face: 0.8 + 0.4 + 1.067 = 2.267 m.
    EXPECT_NEAR(r.Lax2, 0.8 + 0.4 + 2 * 1.6 / 3, 1e-12);
    const double Ea = 0.5 * 1.8 * Hp * Hp * r.Ka;
    EXPECT_NEAR(r.EaX, Ea * std::cos(15 * Rad), 1e-9);
    EXPECT_NEAR(r.EaY, Ea * std::sin(15 * Rad), 1e-9);
    EXPECT_NEAR(r.LaY, Hp / 3, 1e-12);
  }
  {
    SCOPED_TRACE("toe in partial contact: the no-tension triangle over 3X");
    DatosMuroCantileverT m = MuroEjemplo();
    m.C = 0.9;
    m.A = 0.3;
    m.SobreCargaT = 0;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    const double N = r.Bloque1 + r.PesoMuro + r.Bloque2 + r.Bloque3 + r.FSobreCarga + r.EaY;
    const double contacto = 3 * (r.MEstb - r.MVolc) / N;
    // X is about 0.301 m and the contact 0.904 m, longer than the 0.3 m toe and shorter than the
    // 1.6 m base. With less contact than toe, the pressure under it would no longer be the
    // trapezoid used below.
    ASSERT_GT(contacto, 0.3) << r.GMax;
    ASSERT_LT(contacto, r.L);
    EXPECT_EQ(r.GMin, 0.0);
    const double gA = r.GMax * (1 - 0.3 / contacto), Wt = 0.4 * 0.3 * 2.5;
    EXPECT_NEAR(r.VInf, 1.6 * ((r.GMax + gA) / 2 * 0.3 - Wt), 1e-9);
    EXPECT_NEAR(r.MInf, 1.6 * (gA * 0.09 / 2 + (r.GMax - gA) * 0.3 / 2 * 0.2 - Wt * 0.15), 1e-9);
  }
  {
    SCOPED_TRACE("the key's steel ignores the foundation cohesion and the passive option");
    DatosMuroCantileverT m = MuroEjemplo();
    m.OpcionDentellon = true;
    m.BD = 0.3;
    m.Hd = 0.5;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    const double llave = r.DentellonAs;
    m.CohesionB = 1;
    m.OpcionPasivo = true;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    // Compared exactly, since neither option may enter the key's steel. Both do enter the passive
    // force: EP1 now covers the full 1.5 m down to the bottom of the key, 6.075 tf, and the
    // cohesion part EP2 is 5.196 tf.
    EXPECT_EQ(r.DentellonAs, llave);
    EXPECT_NEAR(r.EP1, 0.5 * 1.8 * 1.5 * 1.5 * 3, 1e-8);
    EXPECT_NEAR(r.EP2, 2 * 1 * 1.5 * std::sqrt(3.0), 1e-8);
  }
  {
    SCOPED_TRACE("a wall without a key keeps the key steel of the wall before");
    ResultadosMuroT previo;
    // 7.5 is a marker set beforehand. Without a key the analysis leaves DentellonAs alone, so a
    // record reused for several walls still holds the last key's steel.
    previo.DentellonAs = 7.5;
    ASSERT_TRUE(CalcularMuroCantilever(MuroEjemplo(), DatosGeneralesDiseno, previo).Correcto());
    EXPECT_EQ(previo.DentellonAs, 7.5);
  }
}
