/*
 * Checks the fixed-end force formulas for loads on a member, then the section forces along a span
 * that start from such end values. Each load formula is set against numerical integration of
 * point-load results over the same load, and a few against values worked by hand. The later tests
 * build on this: end forces are stored as MuI and VuI in the global DatosFranja, and the section
 * routines read them from there. Since that state is shared, PrepararViga has to run before a
 * section routine is called. The order of formula calls matters too, because the uniform load
 * overwrites its result while the others add to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/engine/FormulasConcreto.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

using namespace cimbra;
using namespace cimbra::FuerzasEmpotramiento;

namespace {

using Funcion = std::function<double(double)>;

// Composite five-point Gauss–Legendre rule.
double Integrar(const Funcion& f, double a, double b, int partes = 64) {
  // Nodes and weights belong to the interval from -1 to 1, in matching order; the weights add up
  // to 2, which the factor h / 2 below brings to the width of a panel.
  static const double nodos[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                  0.9061798459386640};
  static const double pesos[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                   0.4786286704993665, 0.2369268850561891};
  // An empty stretch contributes nothing. The section test relies on this at x = 0, where its
  // single stretch runs from 0 to 0.
  if (b <= a) return 0.0;
  const double h = (b - a) / partes;
  double suma = 0.0;
  for (int k = 0; k < partes; ++k) {
    const double centro = a + (k + 0.5) * h;
    // Five points integrate polynomials up to degree 9 exactly. A linear load times the cubic
    // point-load factors is of degree 4, so within one stretch what remains is rounding error.
    for (int g = 0; g < 5; ++g) suma += pesos[g] * f(centro + nodos[g] * h / 2.0) * h / 2.0;
  }
  return suma;
}

// Load w(s) per metre of member on the stretches between consecutive breakpoints
// (member coordinates): the fixed-end forces from the point-load results.
FuerzasExtremo PorIntegracion(const Funcion& w, const std::vector<double>& cortes, double sen, double cos,
                              double L) {
  // The results are accumulated with +=, so a newly declared FuerzasExtremo has to start at zero.
  FuerzasExtremo r;
  // Integrating stretch by stretch keeps a kink or jump of the load from falling inside a panel,
  // where the rule would lose its exactness. Fewer than two breakpoints give zero forces.
  for (size_t k = 0; k + 1 < cortes.size(); ++k) {
    const double a = cortes[k];
    const double b = cortes[k + 1];
    r.MI += Integrar([&](double s) { return w(s) * cos * s * (L - s) * (L - s) / (L * L); }, a, b);
    r.MJ += Integrar([&](double s) { return w(s) * cos * s * s * (L - s) / (L * L); }, a, b);
    // The two shear factors add up to 1 at any s, so VI + VJ equals the whole transverse load.
    r.VI += Integrar([&](double s) { return w(s) * cos * (L - s) * (L - s) * (L + 2 * s) / (L * L * L); }, a, b);
    r.VJ += Integrar([&](double s) { return w(s) * cos * s * s * (3 * L - 2 * s) / (L * L * L); }, a, b);
    // The axial part, w·sen, is shared between the ends by the lever rule; on a level member, with
    // sen = 0, NI and NJ come out as zero.
    r.NI += Integrar([&](double s) { return w(s) * sen * (L - s) / L; }, a, b);
    r.NJ += Integrar([&](double s) { return w(s) * sen * s / L; }, a, b);
  }
  return r;
}

// Compares the six components of a with the reference b. The tolerance is relative for references
// above 1 and absolute below: with tol = 1e-9, a reference of 7.5 allows 7.5e-9 and one of 0
// allows 1e-9. A tol of 0 demands equal values.
void ExpectCerca(const FuerzasExtremo& a, const FuerzasExtremo& b, double tol) {
  auto t = [tol](double ref) { return tol * std::max(1.0, std::abs(ref)); };
  EXPECT_NEAR(a.MI, b.MI, t(b.MI)) << "MI";
  EXPECT_NEAR(a.MJ, b.MJ, t(b.MJ)) << "MJ";
  EXPECT_NEAR(a.VI, b.VI, t(b.VI)) << "VI";
  EXPECT_NEAR(a.VJ, b.VJ, t(b.VJ)) << "VJ";
  EXPECT_NEAR(a.NI, b.NI, t(b.NI)) << "NI";
  EXPECT_NEAR(a.NJ, b.NJ, t(b.NJ)) << "NJ";
}

// Linear between (s1, w1) and (s2, w2), zero outside.
Funcion Rampa(double s1, double w1, double s2, double w2) {
  // Captured by value, so the function outlives this call. Rampa(1.1, 0, 4.7, 4.0) at s = 2.9
  // gives 4.0 × 1.8 / 3.6 = 2.0.
  return [=](double s) { return s < s1 || s > s2 ? 0.0 : w1 + (w2 - w1) * (s - s1) / (s2 - s1); };
}

// At this angle sine (about 0.434) and cosine (about 0.901) differ and neither is 0 or 1, so a
// formula that exchanged or dropped one would miss the integration.
const double kTheta = std::numbers::pi / 7.0;  // an inclined member
const double kSen = std::sin(kTheta);
const double kCos = std::cos(kTheta);

}  // namespace

// Each case states its load twice, as a call to the formula and as an intensity w(s) for
// PorIntegracion, so the two sides share no arithmetic. A new case must describe the same load in
// both.
TEST(FuerzasEmpotramiento, CadaFormulaCoincideConLaIntegracionDeSuCarga) {
  struct Caso {
    std::string que;
    std::function<void(FuerzasExtremo&)> calcular;
    Funcion carga;             // intensity along the member coordinate
    std::vector<double> cortes;  // member coordinates where the load changes its law
    // Used for the integration alone; the formula call carries its own values, which have to agree
    // with these.
    double sen, cos, L;
  };
  const double L = 6.0;
  const double Li = 6.0;                  // inclined member length
  // The formulas take load positions as horizontal distances, while the integration runs along the
  // member, hence the divisions by kCos: 0.8 to 3.9 m becomes about 0.888 to 4.329 m. A load
  // ending at Lh reaches Li, the J end.
  const double Lh = Li * kCos;            // and its horizontal run
  std::vector<Caso> casos = {
      {"uniforme", [&](FuerzasExtremo& f) { EmpotramientoUniforme(2.5, 0, 1, L, f); },
       [](double) { return 2.5; }, {0, L}, 0, 1, L},
      {"uniforme en miembro inclinado", [&](FuerzasExtremo& f) { EmpotramientoUniforme(2.5, kSen, kCos, Li, f); },
       [](double) { return 2.5; }, {0, Li}, kSen, kCos, Li},
      {"parcial interior", [&](FuerzasExtremo& f) { EmpotramientoParcial(3.0, 0.8, 3.9, 0, 1, L, f); },
       [](double) { return 3.0; }, {0.8, 3.9}, 0, 1, L},
      {"parcial hasta el extremo J", [&](FuerzasExtremo& f) { EmpotramientoParcial(-1.5, 2.0, L, 0, 1, L, f); },
       [](double) { return -1.5; }, {2.0, L}, 0, 1, L},
      {"parcial en miembro inclinado",
       [&](FuerzasExtremo& f) { EmpotramientoParcial(3.0, 0.8, 3.9, kSen, kCos, Li, f); },
       [](double) { return 3.0; }, {0.8 / kCos, 3.9 / kCos}, kSen, kCos, Li},
      {"triangular creciente en todo el miembro",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularCreciente(4.0, 0, L, 0, 1, L, f); },
       Rampa(0, 0, L, 4.0), {0, L}, 0, 1, L},
      {"triangular creciente interior",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularCreciente(4.0, 1.1, 4.7, 0, 1, L, f); },
       Rampa(1.1, 0, 4.7, 4.0), {1.1, 4.7}, 0, 1, L},
      {"triangular creciente en miembro inclinado",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularCreciente(4.0, 1.1, 4.7, kSen, kCos, Li, f); },
       Rampa(1.1 / kCos, 0, 4.7 / kCos, 4.0), {1.1 / kCos, 4.7 / kCos}, kSen, kCos, Li},
      {"triangular decreciente en todo el miembro",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularDecreciente(4.0, 0, L, 0, 1, L, f); },
       Rampa(0, 4.0, L, 0), {0, L}, 0, 1, L},
      {"triangular decreciente interior",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularDecreciente(4.0, 0.4, 2.6, 0, 1, L, f); },
       Rampa(0.4, 4.0, 2.6, 0), {0.4, 2.6}, 0, 1, L},
      {"triangular decreciente en miembro inclinado",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularDecreciente(4.0, 0.4, 2.6, kSen, kCos, Li, f); },
       Rampa(0.4 / kCos, 4.0, 2.6 / kCos, 0), {0.4 / kCos, 2.6 / kCos}, kSen, kCos, Li},
      {"lineal creciente", [&](FuerzasExtremo& f) { EmpotramientoLineal(3.0, 5.0, 0, L, 0, 1, L, f); },
       Rampa(0, 3.0, L, 5.0), {0, L}, 0, 1, L},
      {"lineal decreciente en un trecho", [&](FuerzasExtremo& f) { EmpotramientoLineal(5.0, 2.0, 1.0, 5.5, 0, 1, L, f); },
       Rampa(1.0, 5.0, 5.5, 2.0), {1.0, 5.5}, 0, 1, L},
      {"lineal que cambia de signo", [&](FuerzasExtremo& f) { EmpotramientoLineal(-1.0, 2.0, 0, L, 0, 1, L, f); },
       Rampa(0, -1.0, L, 2.0), {0, L}, 0, 1, L},
      {"lineal constante", [&](FuerzasExtremo& f) { EmpotramientoLineal(2.0, 2.0, 0.5, 3.5, 0, 1, L, f); },
       [](double) { return 2.0; }, {0.5, 3.5}, 0, 1, L},
      {"lineal en miembro inclinado",
       [&](FuerzasExtremo& f) { EmpotramientoLineal(5.0, 2.0, 1.0, Lh, kSen, kCos, Li, f); },
       Rampa(1.0 / kCos, 5.0, Li, 2.0), {1.0 / kCos, Li}, kSen, kCos, Li},
      {"trapecial", [&](FuerzasExtremo& f) { EmpotramientoTrapecial(3.0, 1.2, 0, 1, L, f); },
       [=](double s) { return s < 1.2 ? 3.0 * s / 1.2 : s > L - 1.2 ? 3.0 * (L - s) / 1.2 : 3.0; },
       {0, 1.2, L - 1.2, L}, 0, 1, L},
      {"trapecial en miembro inclinado", [&](FuerzasExtremo& f) { EmpotramientoTrapecial(3.0, 1.2, kSen, kCos, Li, f); },
       [=](double s) {
         // The ramp length is horizontal as well: 1.2 m covers about 1.332 m of the member.
         const double d = 1.2 / kCos;
         return s < d ? 3.0 * s / d : s > Li - d ? 3.0 * (Li - s) / d : 3.0;
       },
       {0, 1.2 / kCos, Li - 1.2 / kCos, Li}, kSen, kCos, Li},
      {"triangular simétrica", [&](FuerzasExtremo& f) { EmpotramientoTriangularSimetrico(2.0, 0, 1, L, f); },
       [=](double s) { return s < L / 2 ? 2.0 * s / (L / 2) : 2.0 * (L - s) / (L / 2); }, {0, L / 2, L}, 0, 1, L},
      {"triangular simétrica en miembro inclinado",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularSimetrico(2.0, kSen, kCos, Li, f); },
       [=](double s) { return s < Li / 2 ? 2.0 * s / (Li / 2) : 2.0 * (Li - s) / (Li / 2); }, {0, Li / 2, Li}, kSen,
       kCos, Li},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A new result for each case, because most of the formulas add to what they find.
    FuerzasExtremo f;
    c.calcular(f);
    ExpectCerca(f, PorIntegracion(c.carga, c.cortes, c.sen, c.cos, c.L), 1e-9);
  }
}

// Guards against an error common to the formulas and the integration by using known results, such
// as wL²/12 = 2 × 25 / 12 = 4.1667 for the uniform load. The members are level, so axial forces
// are left out.
TEST(FuerzasEmpotramiento, ValoresDeComprobacion) {
  struct Caso {
    const char* que;
    std::function<void(FuerzasExtremo&)> calcular;
    // The tolerance follows the expected value: 1e-4 where it is written with rounded decimals,
    // 1e-12 where it is computed from a closed expression.
    double MI, MJ, VI, VJ, tol;
  };
  const double L = 5.0;
  const double w = 2.0;
  const Caso casos[] = {
      {"uniforme 2 tf/m en 5 m", [&](FuerzasExtremo& f) { EmpotramientoUniforme(w, 0, 1, L, f); }, 4.1667, 4.1667,
       5, 5, 1e-4},
      {"triángulo creciente en todo el miembro: wL²/30 y wL²/20",
       [&](FuerzasExtremo& f) { EmpotramientoTriangularCreciente(w, 0, L, 0, 1, L, f); }, w * L * L / 30,
       w * L * L / 20, 0.3 * w * L / 2, 0.7 * w * L / 2, 1e-12},
      {"triángulo simétrico: 5wL²/96", [&](FuerzasExtremo& f) { EmpotramientoTriangularSimetrico(w, 0, 1, L, f); },
       5 * w * L * L / 96, 5 * w * L * L / 96, 2.5, 2.5, 1e-12},
      {"parcial de 1 a 2 m", [&](FuerzasExtremo& f) { EmpotramientoParcial(w, 1, 2, 0, 1, L, f); }, 1.4333, 0.6333,
       1.56, 0.44, 1e-4},
      {"trapecio: W(L³ − 2La²L + La³)/(12L), W(L − La)/2",
       [&](FuerzasExtremo& f) { EmpotramientoTrapecial(w, 1.5, 0, 1, L, f); },
       w * (L * L * L - 2 * 1.5 * 1.5 * L + 1.5 * 1.5 * 1.5) / (12 * L),
       w * (L * L * L - 2 * 1.5 * 1.5 * L + 1.5 * 1.5 * 1.5) / (12 * L), w * (L - 1.5) / 2, w * (L - 1.5) / 2, 1e-12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FuerzasExtremo f;
    c.calcular(f);
    EXPECT_NEAR(f.MI, c.MI, c.tol);
    EXPECT_NEAR(f.MJ, c.MJ, c.tol);
    EXPECT_NEAR(f.VI, c.VI, c.tol);
    EXPECT_NEAR(f.VJ, c.VJ, c.tol);
  }
}

// Fixes the calling convention for combined loads: the uniform formula goes first, since it
// discards earlier contents, and the others are added after it.
TEST(FuerzasEmpotramiento, ElUniformeReemplazaYLosDemasSuman) {
  // Nonzero and different in each component, so a value left over, lost or added to the wrong
  // component shows up.
  const FuerzasExtremo previo{1, 2, 3, 4, 5, 6};
  FuerzasExtremo sola;
  EmpotramientoUniforme(2.0, 0.1, 0.9, 4.0, sola);

  FuerzasExtremo f = previo;
  EmpotramientoUniforme(2.0, 0.1, 0.9, 4.0, f);
  // Zero tolerance: the result must not depend at all on what f held before.
  ExpectCerca(f, sola, 0.0);

  const std::vector<std::pair<const char*, std::function<void(FuerzasExtremo&)>>> suman = {
      {"parcial", [](FuerzasExtremo& g) { EmpotramientoParcial(2, 1, 3, 0, 1, 4, g); }},
      {"creciente", [](FuerzasExtremo& g) { EmpotramientoTriangularCreciente(2, 1, 3, 0, 1, 4, g); }},
      {"decreciente", [](FuerzasExtremo& g) { EmpotramientoTriangularDecreciente(2, 1, 3, 0, 1, 4, g); }},
      {"lineal", [](FuerzasExtremo& g) { EmpotramientoLineal(1, 2, 1, 3, 0, 1, 4, g); }},
      {"trapecial", [](FuerzasExtremo& g) { EmpotramientoTrapecial(2, 1, 0, 1, 4, g); }},
      {"triangular simétrica", [](FuerzasExtremo& g) { EmpotramientoTriangularSimetrico(2, 0, 1, 4, g); }},
  };
  for (const auto& [que, calcular] : suman) {
    SCOPED_TRACE(que);
    FuerzasExtremo solo;
    calcular(solo);
    FuerzasExtremo acumulado = previo;
    calcular(acumulado);
    EXPECT_DOUBLE_EQ(acumulado.MI, previo.MI + solo.MI);
    EXPECT_DOUBLE_EQ(acumulado.MJ, previo.MJ + solo.MJ);
    EXPECT_DOUBLE_EQ(acumulado.VI, previo.VI + solo.VI);
    EXPECT_DOUBLE_EQ(acumulado.VJ, previo.VJ + solo.VJ);
  }
}

// Where two formulas describe the same load they must agree: a linear load with equal ends is a
// partial one, and one starting at 0 is a rising triangle. Both pairs are compared with zero
// tolerance. A trapezoid with ramps of length 0 must give the uniform load, without a division by
// that length spoiling it.
TEST(FuerzasEmpotramiento, CasosLimiteDeLaCargaLinealYDelTrapecio) {
  FuerzasExtremo lineal, parcial;
  EmpotramientoLineal(2.0, 2.0, 0.5, 3.0, 0, 1, 4.0, lineal);
  EmpotramientoParcial(2.0, 0.5, 3.0, 0, 1, 4.0, parcial);
  ExpectCerca(lineal, parcial, 0.0);

  FuerzasExtremo desdeCero, creciente;
  EmpotramientoLineal(0.0, 3.0, 0.5, 3.0, 0, 1, 4.0, desdeCero);
  EmpotramientoTriangularCreciente(3.0, 0.5, 3.0, 0, 1, 4.0, creciente);
  ExpectCerca(desdeCero, creciente, 0.0);

  FuerzasExtremo trapecio, uniforme;
  EmpotramientoTrapecial(2.0, 0.0, 0, 1, 4.0, trapecio);
  EmpotramientoUniforme(2.0, 0, 1, 4.0, uniforme);
  ExpectCerca(trapecio, uniforme, 1e-12);
}

// A loaded stretch is valid when 0 ≤ a ≤ b ≤ L on a span of positive length. The upper limit has
// some slack for rounding: an end 5e-13 m beyond 5 m passes, one at 5.1 m does not. A NaN end is
// refused.
TEST(FuerzasEmpotramiento, TramoCargadoValido) {
  struct Caso {
    const char* que;
    double a, b, L;
    bool valido;
  };
  const Caso casos[] = {
      {"todo el tramo", 0, 5, 5, true},
      {"trecho interior", 1, 2, 5, true},
      {"trecho de longitud nula", 2, 2, 5, true},
      {"fin calculado apenas por encima de L", 0, 5 * (1 + 1e-13), 5, true},
      {"empieza antes del tramo", -0.1, 2, 5, false},
      {"termina después del tramo", 1, 5.1, 5, false},
      {"termina antes de empezar", 3, 2, 5, false},
      {"tramo nulo", 0, 0, 0, false},
      {"fin no numérico", 0, std::nan(""), 5, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(TramoCargadoValido(c.a, c.b, c.L), c.valido) << c.que;
}

namespace {

// Span 1 of a foundation beam with its loads and end values.
void PrepararViga(double muI, double vuI, CargaViga carga) {
  // The reset comes first because the values below are written over the same global.
  InicializarDatosFranja();
  DatosFranja.NT = 1;
  // Spans are numbered from 1, so two elements are needed for one span and element 0 is a filler.
  DatosFranja.Miembros.assign(2, MiembroFranja{});
  DatosFranja.Miembros[1].MuI = muI;
  DatosFranja.Miembros[1].VuI = vuI;
  DatosFranja.CargasViga.assign(2, CargaViga{});
  DatosFranja.CargasViga[1] = carga;
}

}  // namespace

// Rebuilds M(x) = MuI + VuI·x − ∫w(s)(x − s)ds and V(x) = VuI − ∫w(s)ds by integration, and
// compares them with the section routine. Loads are listed as W1 uniform, W2 triangular peak, W3
// trapezoidal peak and La, the ramp length.
TEST(SolicitacionesSeccion, LaVigaRestaLaCargaHastaLaSeccionComoLaIntegracion) {
  const double L = 6.0;
  struct Caso {
    const char* que;
    CargaViga carga;
    Funcion w;  // the load that counts in the section forces
    std::vector<double> cortes;
  };
  const Caso casos[] = {
      {"uniforme, triángulo y trapecio", {1.5, 2.0, 3.0, 1.2},
       [=](double s) {
         const double tri = s < L / 2 ? 2.0 * s / (L / 2) : 2.0 * (L - s) / (L / 2);
         const double tra = s < 1.2 ? 3.0 * s / 1.2 : s > L - 1.2 ? 3.0 * (L - s) / 1.2 : 3.0;
         return 1.5 + tri + tra;
       },
       {1.2, L / 2, L - 1.2}},
      {"W2 y W3 negativos no cuentan", {1.5, -2.0, -3.0, 1.2}, [](double) { return 1.5; }, {}},
      {"trapecio sin rampas: uniforme W3", {0.0, 0.0, 3.0, 0.0}, [](double) { return 3.0; }, {}},
      {"trapecio de rampas que se tocan en el centro", {0.0, 0.0, 3.0, 3.0},
       [=](double s) { return s < 3.0 ? s : (L - s); }, {3.0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PrepararViga(-3.2, 10.5, c.carga);
    // Includes both ends and the points where the loads change law (1.2, 3.0 and 4.8 m), where a
    // wrong choice of branch would show.
    for (double x : {0.0, 0.5, 1.2, 2.0, 3.0, 3.7, 4.8, 5.5, 6.0}) {
      SCOPED_TRACE(x);
      double R = 0.0, Mo = 0.0;
      std::vector<double> cortes = {0.0};
      for (double k : c.cortes)
        if (k < x) cortes.push_back(k);
      cortes.push_back(x);
      for (size_t k = 0; k + 1 < cortes.size(); ++k) {
        R += Integrar(c.w, cortes[k], cortes[k + 1]);
        Mo += Integrar([&](double s) { return c.w(s) * (x - s); }, cortes[k], cortes[k + 1]);
      }
      const SolicitacionSeccion s = SolicitacionesSeccionViga(1, L, x);
      // With the uniform 1.5 alone, at x = 2: M = -3.2 + 21 - 3 = 14.8 and V = 10.5 - 3 = 7.5.
      EXPECT_NEAR(s.M, -3.2 + 10.5 * x - Mo, 1e-9);
      EXPECT_NEAR(s.V, 10.5 - R, 1e-9);
    }
  }
}

TEST(SolicitacionesSeccion, EnLosExtremosDeLaVigaDaLosValoresDeExtremo) {
  // End forces of a fixed-ended span under the three loads: the section routine
  // must run from MuI, VuI at I to the fixed-end values just inside J.
  const double L = 7.0;
  const CargaViga carga{1.0, 2.5, 1.8, 1.5};
  FuerzasExtremo f;
  // The uniform load has to come first, as it replaces the contents of f; the other two add to it.
  EmpotramientoUniforme(carga.W1, 0, 1, L, f);
  EmpotramientoTriangularSimetrico(carga.W2, 0, 1, L, f);
  EmpotramientoTrapecial(carga.W3, carga.La, 0, 1, L, f);
  // The formulas give the end moment as a positive amount, while the section routine counts
  // hogging as negative, hence the change of sign.
  PrepararViga(-f.MI, f.VI, carga);
  const SolicitacionSeccion i = SolicitacionesSeccionViga(1, L, 0.0);
  EXPECT_DOUBLE_EQ(i.M, -f.MI);
  EXPECT_DOUBLE_EQ(i.V, f.VI);
  const SolicitacionSeccion j = SolicitacionesSeccionViga(1, L, L);
  EXPECT_NEAR(j.M, -f.MJ, 1e-12);
  EXPECT_NEAR(j.V, -f.VJ, 1e-12);
  // One span was prepared, so span 2 is out of range.
  EXPECT_THROW(SolicitacionesSeccionViga(2, L, 1.0), std::out_of_range);
}

TEST(SolicitacionesSeccion, LaLosaUsaLaCargaUniformeDelTramo) {
  PrepararViga(-2.0, 6.0, {});
  const SolicitacionSeccion s = SolicitacionesSeccionLosa(1, 1.5, 4.0);
  EXPECT_DOUBLE_EQ(s.M, -2.0 + 6.0 * 1.5 - 4.0 * 1.5 * 1.5 / 2.0);
  EXPECT_DOUBLE_EQ(s.V, 6.0 - 4.0 * 1.5);
  // Element 0 exists in the vector but is no span, so the index has to be refused explicitly.
  EXPECT_THROW(SolicitacionesSeccionLosa(0, 1.0, 4.0), std::out_of_range);
  // A section or load that is no number, or one that overflows, raises instead of giving NaN.
  for (double x : {std::nan(""), HUGE_VAL}) {
    EXPECT_THROW(SolicitacionesSeccionLosa(1, x, 4.0), ErrorCalculo);
    EXPECT_THROW(SolicitacionesSeccionLosa(1, 1.0, x), ErrorCalculo);
  }
  // 1e200 is itself a finite number, but its square in the moment exceeds the range of a double,
  // so checking the arguments alone would not catch it.
  EXPECT_THROW(SolicitacionesSeccionLosa(1, 1e200, 4.0), ErrorCalculo);
}
