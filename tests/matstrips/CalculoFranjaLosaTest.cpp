/*
 * These tests compare the analysis and the steel design of a mat strip with results worked out by
 * hand for continuous beams. Each case fills the global strip data, runs AnalizarFranjaLosa or the
 * fuller CalcularFranjaLosa, and reads the results from DatosFranja.Miembros, which is counted
 * from 1. Since that data is shared, it has to be prepared again before the next calculation.
 * Sagging moments are positive, and both end shears are positive when they push the span up, so
 * VuI + VuJ equals load times length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "strips/engine/DatosFranja.h"
#include "PruebasFranja.h"
#include "FranjaLosaPrueba.h"

using namespace cimbra;

namespace {

// A mat strip of the given spans and loads per metre, 1 m wide; apoyos has one entry per axis.
void FranjaLosaDeUnMetro(const std::vector<double>& luces, const std::vector<double>& cargas,
                         const std::vector<bool>& apoyos, double H = 0.40) {
  prueba::PrepararFranjaLosa(luces, cargas, apoyos, H);
  // Set after the preparation, so the width is 1 m whatever that call leaves in B.
  DatosFranjaLosa.B = 1.0;
}

// One strip and its expected results. With n spans, luces, cargas and esperados have n entries and
// apoyos n + 1; each expected row reads MuI, MuJ, VuI, VuJ.
struct CasoLosa {
  std::string nombre;
  std::vector<double> luces;
  std::vector<double> cargas;
  std::vector<bool> apoyos;
  std::vector<prueba::ExtremosTramo> esperados;
};

// The overhang shows how the values arise: its 1 m under a load of 1 gives −1·1²/2 = −0.5 over the
// support, which lowers the first shear from 2 to 2 − 0.5/4 = 1.875.
TEST(AnalisisFranjaLosa, CasosDeLaFranja) {
  const std::vector<CasoLosa> casos = {
      {"one simply supported span", {5.0}, {2.0}, {true, true}, {{0, 0, 5, 5}}},
      {"two equal spans", {4.0, 4.0}, {1.0, 1.0}, {true, true, true}, {{0, -2, 1.5, 2.5}, {-2, 0, 2.5, 1.5}}},
      {"three equal spans",
       {4.0, 4.0, 4.0},
       {1.0, 1.0, 1.0},
       {true, true, true, true},
       {{0, -1.6, 1.6, 2.4}, {-1.6, -1.6, 2.0, 2.0}, {-1.6, 0, 2.4, 1.6}}},
      {"unequal spans and loads",
       {4.0, 6.0},
       {2.0, 1.0},
       {true, true, true},
       {{0, -4.3, 2.925, 5.075}, {-4.3, 0, 3.71666667, 2.28333333}}},
      {"middle axis without a column acts as one span of 7 m",
       {3.0, 4.0},
       {1.0, 1.0},
       {true, false, true},
       {{0, 6, 3.5, -0.5}, {6, 0, 0.5, 3.5}}},
      {"overhang of 1 m", {4.0, 1.0}, {1.0, 1.0}, {true, true, false}, {{0, -0.5, 1.875, 2.125}, {-0.5, 0, 1, 0}}},
  };
  for (const CasoLosa& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The thickness must not change the results: a stiffness uniform along the strip cancels out
    // of the moments.
    for (double H : {0.25, 1.2}) {
      FranjaLosaDeUnMetro(c.luces, c.cargas, c.apoyos, H);
      ASSERT_TRUE(AnalizarFranjaLosa(DatosGeneralesDiseno.FC).Correcto());
      prueba::RevisarExtremos(c.esperados);
    }
    // Loads reversed reverse every result.
    std::vector<double> inversas = c.cargas;
    for (double& w : inversas) w = -w;
    FranjaLosaDeUnMetro(c.luces, inversas, c.apoyos);
    ASSERT_TRUE(AnalizarFranjaLosa(DatosGeneralesDiseno.FC).Correcto());
    for (size_t i = 1; i <= c.luces.size(); ++i) {
      EXPECT_NEAR(DatosFranja.Miembros[i].MuJ, -c.esperados[i - 1].MuJ, 1e-7);
      EXPECT_NEAR(DatosFranja.Miembros[i].VuI, -c.esperados[i - 1].VuI, 1e-7);
    }
  }
}

// Unequal spans and loads leave no symmetry that could hide swapped ends or spans.
TEST(AnalisisFranjaLosa, TresTramosComoLaEcuacionDeLosTresMomentos) {
  const double L1 = 4.0, L2 = 5.5, L3 = 3.0, w1 = 2.0, w2 = 1.5, w3 = 3.0;
  const auto [M1, M2] = prueba::MomentosTresTramos(L1, L2, L3, w1, w2, w3);
  FranjaLosaDeUnMetro({L1, L2, L3}, {w1, w2, w3}, {true, true, true, true});
  ASSERT_TRUE(AnalizarFranjaLosa(DatosGeneralesDiseno.FC).Correcto());
  const auto& m = DatosFranja.Miembros;
  EXPECT_NEAR(m[1].MuJ, M1, 1e-6);
  EXPECT_NEAR(m[2].MuI, M1, 1e-6);
  EXPECT_NEAR(m[2].MuJ, M2, 1e-6);
  EXPECT_NEAR(m[3].MuI, M2, 1e-6);
  // Simple-beam shear plus (MuJ − MuI)/L; at the J end the second term changes sign.
  EXPECT_NEAR(m[1].VuI, w1 * L1 / 2 + M1 / L1, 1e-6);
  EXPECT_NEAR(m[2].VuI, w2 * L2 / 2 + (M2 - M1) / L2, 1e-6);
  EXPECT_NEAR(m[3].VuJ, w3 * L3 / 2 + M2 / L3, 1e-6);
}

TEST(CalculoFranjaLosa, MomentoDeTramoYAcero) {
  // One span of 4 m under 10 tf/m: VuI = 20, zero shear at 2 m, span moment 20 tf·m.
  FranjaLosaDeUnMetro({4.0}, {10.0}, {true, true}, 0.40);
  // A width of zero is replaced by 1 m during the calculation, and the new value stays in B.
  DatosFranjaLosa.B = 0.0;
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  const MiembroFranja& m = DatosFranja.Miembros[1];
  EXPECT_DOUBLE_EQ(DatosFranjaLosa.B, 1.0);
  EXPECT_DOUBLE_EQ(DatosFranjaLosa.LTotal, 4.0);
  EXPECT_NEAR(m.LMax, 2.0, 1e-9);
  EXPECT_NEAR(m.MMax, 20.0, 1e-7);
  EXPECT_NEAR(m.AsMin, 7.0, 1e-9);  // d = 0.40 − 0.05
  // The steel is designed for 1.55 times the moment, here 31 tf·m, while MMax keeps the plain 20.
  const ResultadoDobleArmado t = DisenoDobleArmado(1.55 * 20.0, 1.0, 0.35, DatosGeneralesDiseno.FC,
                                                   DatosGeneralesDiseno.FY, DatosGeneralesDiseno.D8);
  EXPECT_NEAR(m.AsT, t.AreaTraccion, 1e-9);
  EXPECT_NEAR(m.AsCT, t.AreaCompresion, 1e-9);
  // A zero end moment gives zero steel there, not AsMin.
  EXPECT_EQ(m.AsI, 0.0);

  // Hogging and sagging moments of the same size need the same steel.
  FranjaLosaDeUnMetro({4.0, 4.0}, {10.0, 10.0}, {true, true, true});
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  const MiembroFranja& m1 = DatosFranja.Miembros[1];
  EXPECT_NEAR(m1.MuJ, -20.0, 1e-7);
  EXPECT_NEAR(m1.AsJ,
              DisenoDobleArmado(1.55 * 20.0, 1.0, 0.35, DatosGeneralesDiseno.FC, DatosGeneralesDiseno.FY,
                                DatosGeneralesDiseno.D8)
                  .AreaTraccion,
              1e-9);
  EXPECT_GT(m1.AsJ, 0.0);
  // Zero shear lies at VuI/w = 15/10, and the moment there is 15²/(2·10) = 11.25.
  EXPECT_NEAR(m1.LMax, 1.5, 1e-9);  // VuI = 15
  EXPECT_NEAR(m1.MMax, 11.25, 1e-7);
}

// Under uplift the shear does pass through zero at 2 m, but the moment there is −4, and the span
// results still stay at 0. On the overhang, VuI/w = 1 m falls exactly on the free end.
TEST(CalculoFranjaLosa, SinMomentoDeTramoCuandoElCorteNoCambiaDeSigno) {
  struct Caso {
    std::string nombre;
    std::vector<double> luces, cargas;
    std::vector<bool> apoyos;
    int tramo;
  };
  const std::vector<Caso> casos = {
      {"unloaded span", {4.0}, {0.0}, {true, true}, 1},
      {"uplift load", {4.0}, {-2.0}, {true, true}, 1},
      {"overhang: zero shear at its free end", {4.0, 1.0}, {1.0, 1.0}, {true, true, false}, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FranjaLosaDeUnMetro(c.luces, c.cargas, c.apoyos);
    ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
    const MiembroFranja& m = DatosFranja.Miembros[static_cast<size_t>(c.tramo)];
    EXPECT_EQ(m.MMax, 0.0);
    EXPECT_EQ(m.LMax, 0.0);
    EXPECT_EQ(m.AsT, 0.0);
    EXPECT_EQ(m.AsCT, 0.0);
  }
}

TEST(CalculoFranjaLosa, DatosMalosRechazadosSinTocarResultados) {
  struct Caso {
    std::string nombre;
    std::vector<double> luces, cargas;
    std::vector<bool> apoyos;
    double H;
  };
  const double nan = std::nan("");
  // A single support leaves the strip free to rotate, and a thickness of 0.05 equals the cover, so
  // the effective depth is zero.
  const std::vector<Caso> casos = {
      {"no spans", {}, {}, {true}, 0.4},
      {"span of zero length", {4.0, 0.0}, {1.0, 1.0}, {true, true, true}, 0.4},
      {"negative span", {-4.0}, {1.0}, {true, true}, 0.4},
      {"one support", {4.0, 4.0}, {1.0, 1.0}, {false, true, false}, 0.4},
      {"no support", {4.0}, {1.0}, {false, false}, 0.4},
      {"thickness not above the cover", {4.0}, {1.0}, {true, true}, 0.05},
      {"load that is no number", {4.0}, {nan}, {true, true}, 0.4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FranjaLosaDeUnMetro(c.luces, c.cargas, c.apoyos, c.H);
    // Marker results, written after the preparation so that it cannot overwrite them. Three
    // entries match none of the cases by accident of size alone, and they make index 1 valid even
    // with no spans.
    DatosFranja.Miembros.assign(3, MiembroFranja{});
    DatosFranja.Miembros[1].MuI = 7.5;
    const ResultadoDiseno r = CalcularFranjaLosa(DatosGeneralesDiseno);
    EXPECT_FALSE(r.Correcto);
    EXPECT_FALSE(r.Mensaje.isEmpty());
    // Stops before the indexing below if a rejected calculation has resized the results.
    ASSERT_EQ(DatosFranja.Miembros.size(), 3u);
    EXPECT_EQ(DatosFranja.Miembros[1].MuI, 7.5);
  }
}

}  // namespace
