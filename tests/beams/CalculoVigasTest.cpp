/*
 * Checks the foundation beam calculation against values worked out by hand, from end moments and
 * shears to stirrups and steel areas. PrepararViga loads a beam into the global DatosFranja and
 * resets DatosGeneralesDiseno; AnalizarVigas or CalcularVigas then runs on those globals and
 * leaves its results in DatosFranja.Miembros, where the assertions read them. Because that state
 * is shared, PrepararViga has to come before each calculation, and results wanted after a second
 * beam must be copied first. The AnalisisVigas cases look mainly at unfactored statics and refused
 * data, the CalculoVigas ones at the design built on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beams/engine/CalculoVigas.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "strips/engine/DatosFranja.h"
#include "PruebasFranja.h"

using namespace cimbra;

namespace {

// A foundation beam of 0.4 × 0.5 m; columnas has one entry per axis, each column AX × 0.4.
void PrepararViga(const std::vector<double>& luces, const std::vector<CargaViga>& cargas,
                  const std::vector<bool>& columnas, double HV = 0.5, double AX = 0.4) {
  // Starts from a clean record, so nothing from an earlier beam survives; whatever a test wants to
  // plant in DatosFranja must be set after this call.
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.NT = static_cast<int16_t>(nt);
  f.BV = 0.4;
  f.HV = HV;
  f.FS = 1.55;
  // Spans, loads and axes count from 1 and element 0 stays unused. There is one more axis than
  // spans, hence nt + 2 columns: two spans have axes 1 to 3 and a vector of 4.
  f.LT.assign(nt + 1, 0.0);
  f.CargasViga.assign(nt + 1, CargaViga{});
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  // The caller's vectors count from 0 and their sizes are not checked: cargas needs an entry per
  // span and columnas one more than that.
  for (size_t i = 1; i <= nt; ++i) {
    f.LT[i] = luces[i - 1];
    f.CargasViga[i] = cargas[i - 1];
  }
  for (size_t j = 1; j <= nt + 1; ++j) {
    f.Columnas[j].Opcion = columnas[j - 1];
    // An axis without a column gets sides of 0, which is how a free end is described.
    f.Columnas[j].AX = columnas[j - 1] ? AX : 0.0;
    f.Columnas[j].AY = columnas[j - 1] ? 0.4 : 0.0;
  }
  // Back to the default materials and cover, which the worked numbers below rely on: FC 250, FY
  // 4200 and D8 0.05 m.
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
}

// The four values are the uniform load, the triangle's peak, the trapezoid's height and the length
// of its ramps.
CargaViga Uniforme(double w) { return {w, 0.0, 0.0, 0.0}; }

struct CasoViga {
  std::string nombre;
  std::vector<double> luces;
  std::vector<CargaViga> cargas;
  std::vector<bool> columnas;
  // One entry per span: moment at the left end, moment at the right end, then the two end shears.
  // Hogging is negative, and both shears count as positive when the supports push up, so they add
  // up to the span's load: 15 + 25 = 10 · 4.
  std::vector<prueba::ExtremosTramo> esperados;
};

// The values come from statics. For the 3 m and 5 m spans, 2M(3 + 5) = −(10·3³ + 6·5³)/4 = −255
// gives M = −15.9375. For the cantilever, 10·2²/2 = 20 at the support, which raises the next shear
// from 25 to 25 + 20/5 = 29.
TEST(AnalisisVigas, CasosDeLaViga) {
  const std::vector<CasoViga> casos = {
      {"one span", {4.0}, {Uniforme(10)}, {true, true}, {{0, 0, 20, 20}}},
      {"two equal spans",
       {4.0, 4.0},
       {Uniforme(10), Uniforme(10)},
       {true, true, true},
       {{0, -20, 15, 25}, {-20, 0, 25, 15}}},
      {"3 m and 5 m spans",
       {3.0, 5.0},
       {Uniforme(10), Uniforme(6)},
       {true, true, true},
       {{0, -15.9375, 9.6875, 20.3125}, {-15.9375, 0, 18.1875, 11.8125}}},
      {"cantilever first span",
       {2.0, 5.0},
       {Uniforme(10), Uniforme(10)},
       {false, true, true},
       {{0, -20, 0, 20}, {-20, 0, 29, 21}}},
      {"triangle of 12 on 6 m", {6.0}, {{0, 12, 0, 0}}, {true, true}, {{0, 0, 18, 18}}},
      {"trapezoid of 10 with 1.5 m ramps", {6.0}, {{0, 0, 10, 1.5}}, {true, true}, {{0, 0, 22.5, 22.5}}},
      {"trapezoid without ramps acts as uniform", {6.0}, {{0, 0, 10, 0}}, {true, true}, {{0, 0, 30, 30}}},
      {"two spans under triangles",
       {4.0, 4.0},
       {{0, 12, 0, 0}, {0, 12, 0, 0}},
       {true, true, true},
       {{0, -15, 8.25, 15.75}, {-15, 0, 15.75, 8.25}}},
      {"no load", {4.0, 3.0}, {CargaViga{}, CargaViga{}}, {true, true, true}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  for (const CasoViga& c : casos) {
    SCOPED_TRACE(c.nombre);
    PrepararViga(c.luces, c.cargas, c.columnas);
    ASSERT_TRUE(AnalizarVigas(DatosGeneralesDiseno.FC).Correcto());
    prueba::RevisarExtremos(c.esperados);
  }
}

// Spans and loads all differ, so a swapped span or end would change the result. The moments are
// about −20.33 and −19.03.
TEST(AnalisisVigas, TresTramosComoLaEcuacionDeLosTresMomentos) {
  const double L1 = 5.0, L2 = 4.0, L3 = 6.0, w1 = 8.0, w2 = 12.0, w3 = 5.0;
  const auto [M1, M2] = prueba::MomentosTresTramos(L1, L2, L3, w1, w2, w3);
  PrepararViga({L1, L2, L3}, {Uniforme(w1), Uniforme(w2), Uniforme(w3)}, {true, true, true, true});
  ASSERT_TRUE(AnalizarVigas(DatosGeneralesDiseno.FC).Correcto());
  const auto& m = DatosFranja.Miembros;
  // Both members meeting at a support must report the same moment there, since no outside moment
  // acts on it.
  EXPECT_NEAR(m[1].MuJ, M1, 1e-6);
  EXPECT_NEAR(m[2].MuI, M1, 1e-6);
  EXPECT_NEAR(m[2].MuJ, M2, 1e-6);
  EXPECT_NEAR(m[3].MuI, M2, 1e-6);
  // The larger hogging moment draws shear to its end: 24 + (−19.03 + 20.33)/4 is about 24.32, and
  // the two ends still total 48.
  EXPECT_NEAR(m[2].VuI, w2 * L2 / 2 + (M2 - M1) / L2, 1e-6);
  EXPECT_NEAR(m[2].VuI + m[2].VuJ, w2 * L2, 1e-6);
}

TEST(AnalisisVigas, DatosMalosRechazadosConMensaje) {
  struct Caso {
    std::string nombre;
    std::vector<double> luces;
    std::vector<CargaViga> cargas;
    std::vector<bool> columnas;
    double HV;
  };
  const double nan = std::nan("");
  const std::vector<Caso> casos = {
      {"no spans", {}, {}, {true}, 0.5},
      {"span of zero length", {4.0, 0.0}, {Uniforme(1), Uniforme(1)}, {true, true, true}, 0.5},
      {"one column", {4.0, 4.0}, {Uniforme(1), Uniforme(1)}, {false, true, false}, 0.5},
      {"ramps longer than half the span", {4.0}, {{0, 0, 5, 2.5}}, {true, true}, 0.5},
      {"load that is no number", {4.0}, {Uniforme(nan)}, {true, true}, 0.5},
      {"height not above the cover", {4.0}, {Uniforme(1)}, {true, true}, 0.05},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PrepararViga(c.luces, c.cargas, c.columnas, c.HV);
    // Plants a recognisable earlier result: a refused beam must leave the previous design as it
    // was, neither cleared nor partly overwritten.
    DatosFranja.Miembros.assign(3, MiembroFranja{});
    DatosFranja.Miembros[1].AsI = 3.25;
    const ResultadoDiseno r = CalcularVigas(DatosGeneralesDiseno);
    EXPECT_FALSE(r.Correcto);
    EXPECT_FALSE(r.Mensaje.isEmpty());
    // Stops here if the vector was resized, before element 1 is read.
    ASSERT_EQ(DatosFranja.Miembros.size(), 3u);
    EXPECT_EQ(DatosFranja.Miembros[1].AsI, 3.25);
  }
}

// A negative distributed load (W1, W2 or W3 of -1) and a column of side 0 were designed "con
// Éxito": refused, naming the value, as the footings refuse theirs. A place without a column needs
// no sides.
TEST(CalculoVigas, CargaNegativaOColumnaSinLadosSeRechazan) {
  struct Caso {
    const char* que;
    std::vector<CargaViga> cargas;
    double AX;
    QString mensaje;  // empty: designed
  };
  // Each bad case spoils one value and keeps the rest valid; W3 = −1 comes with a 1 m ramp, so the
  // ramp check cannot be what refuses it.
  const Caso casos[] = {
      {"W1 = -1 on span 2", {Uniforme(10), Uniforme(-1)}, 0.4, "¡La carga W1 del tramo 2 no puede ser negativa!"},
      {"W2 = -1", {{10, -1, 0, 0}, Uniforme(10)}, 0.4, "¡La carga W2 del tramo 1 no puede ser negativa!"},
      {"W3 = -1", {{10, 0, -1, 1}, Uniforme(10)}, 0.4, "¡La carga W3 del tramo 1 no puede ser negativa!"},
      {"columns of side AX = 0", {Uniforme(10), Uniforme(10)}, 0.0, "¡Revise las dimensiones de la columna del eje 1 AX y AY!"},
      {"sound beam", {Uniforme(10), Uniforme(10)}, 0.4, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PrepararViga({4.0, 4.0}, c.cargas, {true, true, true}, 0.5, c.AX);
    const ResultadoDiseno r = CalcularVigas(DatosGeneralesDiseno);
    EXPECT_EQ(r.Mensaje, c.mensaje);
    EXPECT_EQ(r.Correcto, c.mensaje.isEmpty());
  }
}

TEST(CalculoVigas, EstribosPorDefectoYAceroMinimo) {
  // Unloaded spans: no excess shear, so s = d/2 capped at 30 cm, two legs of 3/8".
  struct Caso {
    double HV;
    int separacion;
  };
  // With 5 cm of cover, d/2 is 22.5 cm for the 0.5 m beam, kept as 22, and 37.5 cm for the 0.8 m
  // one, which the cap brings down to 30.
  for (const Caso& c : {Caso{0.5, 22}, Caso{0.8, 30}}) {
    SCOPED_TRACE(c.HV);
    PrepararViga({4.0}, {CargaViga{}}, {true, true}, c.HV);
    ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
    const MiembroFranja& m = DatosFranja.Miembros[1];
    EXPECT_EQ(m.SeparacionEstribos, c.separacion);
    EXPECT_EQ(m.RamasEstribos, 2);
    EXPECT_FALSE(m.Estribo12);
  }
  PrepararViga({4.0}, {Uniforme(10)}, {true, true}, 0.5);
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  EXPECT_NEAR(DatosFranja.Miembros[1].AsMin, 6.0, 1e-9);  // 14/4200 · 0.4 · 0.45
  EXPECT_DOUBLE_EQ(DatosFranja.SumaLT, 4.0);
}

TEST(CalculoVigas, EstribosParaElCorteDelTramo) {
  // 4 m span under 60 tf/m: V(d from a 0.4 m column's face) = 120 − 60·0.65 = 81 tf;
  // vu = 1.55·81/(0.4·0.85·0.45) = 820.6 tf/m², vs = (820.6 − 83.8)/10 = 73.7 kgf/cm².
  PrepararViga({4.0}, {Uniforme(60)}, {true, true}, 0.5, 0.4);
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  const MiembroFranja& m = DatosFranja.Miembros[1];
  // Worked out in full instead of using the rounded 73.7, so the expected spacing carries no
  // rounding of its own; the last division by 10 turns tf/m² into kgf/cm².
  const double vs = (1.55 * 81.0 / (0.4 * 0.85 * 0.45) - 0.53 * std::sqrt(250.0) * 10.0) / 10.0;
  // Two legs of 3/8" give 1.42·4200/(40·vs) = 2.0 cm, four 4.0, two of 1/2" 3.6, four of 1/2" 7.2 cm.
  EXPECT_EQ(m.RamasEstribos, 4);
  EXPECT_TRUE(m.Estribo12);
  // 5.08 cm² is four legs of 1.27, and 40 is the beam's width in cm: about 7.2, so 7 cm.
  EXPECT_EQ(m.SeparacionEstribos, static_cast<int>(std::nearbyint(5.08 * 4200 / (40 * vs))));
}

TEST(CalculoVigas, UnaVigaYSuImagenEspecularTienenLosMismosEstribos) {
  // A cantilever at the start and its mirror at the end carry the same shear.
  const std::vector<CargaViga> cargas = {Uniforme(40), Uniforme(40)};
  PrepararViga({2.0, 5.0}, cargas, {false, true, true}, 0.5, 0.4);
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  // Copies, not references: the next PrepararViga resets the members these values come from.
  const MiembroFranja voladizo = DatosFranja.Miembros[1];
  const MiembroFranja interior = DatosFranja.Miembros[2];
  // Spans and columns are reversed; the loads are equal, so the same vector serves both beams.
  PrepararViga({5.0, 2.0}, cargas, {true, true, false}, 0.5, 0.4);
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  const MiembroFranja& espejoVoladizo = DatosFranja.Miembros[2];
  const MiembroFranja& espejoInterior = DatosFranja.Miembros[1];
  EXPECT_EQ(voladizo.SeparacionEstribos, espejoVoladizo.SeparacionEstribos);
  EXPECT_EQ(voladizo.RamasEstribos, espejoVoladizo.RamasEstribos);
  EXPECT_EQ(voladizo.Estribo12, espejoVoladizo.Estribo12);
  EXPECT_EQ(interior.SeparacionEstribos, espejoInterior.SeparacionEstribos);
  // The cantilever's shear of 40·(2 − 0.2 − 0.45) = 54 tf needs more than the default.
  EXPECT_LT(voladizo.SeparacionEstribos, 22);
}

TEST(CalculoVigas, MomentoPositivoDelTramo) {
  // Simply supported 4 m span under 10 tf/m: 80 stations, the largest at 2 m gives wL²/8.
  PrepararViga({4.0}, {Uniforme(10)}, {true, true});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  const MiembroFranja& m = DatosFranja.Miembros[1];
  EXPECT_NEAR(m.MMax, 20.0, 1e-7);
  EXPECT_NEAR(m.LMax, 2.0, 1e-12);
  // The span steel is designed for the factored moment, 1.55 · 20 = 31 tf·m, at d = 0.5 − 0.05 m,
  // while MMax itself stays unfactored.
  EXPECT_NEAR(m.AsT,
              DisenoDobleArmado(1.55 * 20.0, 0.4, 0.45, DatosGeneralesDiseno.FC, DatosGeneralesDiseno.FY,
                                DatosGeneralesDiseno.D8)
                  .AreaTraccion,
              1e-9);

  // A cantilever has no positive moment; its hogging end still gets steel.
  PrepararViga({4.0, 1.5}, {Uniforme(10), Uniforme(10)}, {true, true, false});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  const MiembroFranja& v = DatosFranja.Miembros[2];
  EXPECT_EQ(v.MMax, 0.0);
  EXPECT_EQ(v.LMax, 0.0);
  EXPECT_EQ(v.AsT, 0.0);
  // The overhang hogs with 10·1.5²/2 = 11.25 tf·m at its supported end.
  EXPECT_GT(v.AsI, 0.0);

  // A span of 2 cm still gets its one station: no division by zero.
  PrepararViga({0.02, 4.0}, {Uniforme(1), Uniforme(1)}, {true, true, true});
  const ResultadoDiseno r = CalcularVigas(DatosGeneralesDiseno);
  ASSERT_TRUE(r.Correcto);
  // Both spans are checked, because the moment at their shared support would carry a bad value
  // from one into the other.
  for (int i = 1; i <= 2; ++i) {
    const MiembroFranja& t = DatosFranja.Miembros[static_cast<size_t>(i)];
    EXPECT_TRUE(std::isfinite(t.MMax) && std::isfinite(t.AsI) && std::isfinite(t.AsJ));
  }
}

}  // namespace
