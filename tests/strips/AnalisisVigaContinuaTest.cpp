#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "strips/Almacenamientos.h"
#include "core/engine/Estado.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

using namespace cimbra;
namespace FE = cimbra::FuerzasEmpotramiento;
using linalg::Almacenamiento;

namespace {

struct Carga {
  double w1, w2;
};

// A rigid strip as the designs hand it over: loads over whole spans, a slab
// section of 3.0 × 1.2 m unless a beam is asked for.
void PrepararFranja(const std::vector<double>& luces, const std::vector<Carga>& cargas,
                    const std::vector<bool>& columnas, int32_t fc = 250) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.NT = static_cast<int16_t>(nt);
  f.B = 3.0;
  f.H = 1.2;
  f.LT.assign(nt + 1, 0.0);
  f.Eje.assign(nt + 2, QString());
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  FE::CargaW1.assign(nt + 1, 0.0);
  FE::CargaW2.assign(nt + 1, 0.0);
  FE::CargaInicio.assign(nt + 1, 0.0);
  FE::CargaFin.assign(nt + 1, 0.0);
  for (size_t i = 1; i <= nt; ++i) {
    f.LT[i] = luces[i - 1];
    FE::CargaW1[i] = cargas[i - 1].w1;
    FE::CargaW2[i] = cargas[i - 1].w2;
    FE::CargaFin[i] = luces[i - 1];
  }
  for (size_t j = 1; j <= nt + 1; ++j) f.Columnas[j].Opcion = columnas[j - 1];
  DatosGeneralesDiseno.FC = fc;
}

// The span loads PrepararFranja left, as a design hands them to the analysis.
CargasTramos CargasActuales() { return {FE::CargaW1, FE::CargaW2, FE::CargaInicio, FE::CargaFin}; }

struct Esperado {
  double MuI, MuJ, VuI, VuJ, MMax, LMax;
};

constexpr double kNoSe = std::numeric_limits<double>::quiet_NaN();  // value the case does not state

void Comprobar(const std::vector<Esperado>& esperado, double tol) {
  ASSERT_EQ(DatosFranja.Miembros.size(), esperado.size() + 1) << "entries 0..NT";
  for (size_t i = 1; i <= esperado.size(); ++i) {
    SCOPED_TRACE("tramo " + std::to_string(i));
    const MiembroFranja& m = DatosFranja.Miembros[i];
    const Esperado& e = esperado[i - 1];
    auto cerca = [tol](double valor, double ref, const char* campo) {
      if (!std::isnan(ref)) {
        EXPECT_NEAR(valor, ref, tol) << campo;
      }
    };
    cerca(m.MuI, e.MuI, "MuI");
    cerca(m.MuJ, e.MuJ, "MuJ");
    cerca(m.VuI, e.VuI, "VuI");
    cerca(m.VuJ, e.VuJ, "VuJ");
    cerca(m.MMax, e.MMax, "MMax");
    cerca(m.LMax, e.LMax, "LMax");
  }
}

}  // namespace

TEST(AnalisisVigaContinua, ResultadosConocidos) {
  struct Caso {
    std::string que;
    std::vector<double> luces;
    std::vector<Carga> cargas;
    std::vector<bool> columnas;
    std::vector<Esperado> esperado;
    double tol;
  };
  const double w = 2.0, L = 5.0;
  const std::vector<Caso> casos = {
      {"un tramo apoyado: wL²/8 en el centro", {L}, {{w, w}}, {true, true},
       {{0, 0, w * L / 2, w * L / 2, w * L * L / 8, L / 2}}, 1e-8},
      {"dos tramos iguales: −wL²/8 en el apoyo central", {L, L}, {{w, w}, {w, w}}, {true, true, true},
       {{0, -6.25, 3.75, 6.25, 3.515625, 1.875}, {-6.25, 0, 6.25, 3.75, 3.515625, 3.125}}, 1e-8},
      {"tres tramos iguales: −0.1wL² en los apoyos, 0.08wL² en los extremos, 0.025wL² en el centro",
       {L, L, L}, {{w, w}, {w, w}, {w, w}}, {true, true, true, true},
       {{0, -0.1 * w * L * L, 0.4 * w * L, 0.6 * w * L, 0.08 * w * L * L, 0.4 * L},
        {-0.1 * w * L * L, -0.1 * w * L * L, 0.5 * w * L, 0.5 * w * L, 0.025 * w * L * L, 0.5 * L},
        {-0.1 * w * L * L, 0, 0.6 * w * L, 0.4 * w * L, 0.08 * w * L * L, 0.6 * L}},
       1e-8},
      {"tramos de 4, 6 y 3.5 m con cargas variables", {4.0, 6.0, 3.5}, {{3, 5}, {5, 2}, {2, 2}},
       {true, true, true, true},
       {{0, -10.75477, 4.64464, 11.35536, 3.33411, 1.38773},
        {-10.75477, -7.3952, 12.55993, 8.44007, kNoSe, kNoSe},
        {-7.3952, 0, 5.61292, 1.38708, kNoSe, kNoSe}},
       5e-5},
      {"un tramo sin carga no tiene momento de tramo", {4.0, 4.0}, {{2, 2}, {0, 0}}, {true, true, true},
       {{kNoSe, kNoSe, kNoSe, kNoSe, kNoSe, kNoSe}, {kNoSe, kNoSe, kNoSe, kNoSe, 0, 0}}, 1e-12},
  };
  for (const Caso& c : casos) {
    for (Almacenamiento a : kTodos) {
      SCOPED_TRACE(c.que + " / almacenamiento " + std::to_string(static_cast<int>(a)));
      PrepararFranja(c.luces, c.cargas, c.columnas);
      const ResultadoAnalisis r = AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC, a);
      ASSERT_TRUE(r.Correcto()) << TextoError(r).toStdString();
      Comprobar(c.esperado, c.tol);
    }
  }
}

// The largest moment of a span is the bending moment M(x) = MuI + VuI·x − (load
// on 0..x), loaded face in tension positive like MuI, at the zero-shear point
// when it lies in the span and at the nearer end when it does not. With the
// middle axis free the strip is a simple beam on axes 1 and 3: reactions and
// moments below come from statics of that beam (R1, R3 the end reactions).
TEST(AnalisisVigaContinua, MomentoMaximoDentroDelTramo) {
  struct Caso {
    std::string que;
    std::vector<double> luces;
    std::vector<Carga> cargas;
    std::vector<bool> columnas;
    std::vector<Esperado> esperado;
  };
  const std::vector<Caso> casos = {
      // 10 m under 3 tf/m: R1 = R3 = 15. At axis 2 (x = 4): M = 15·4 − 3·4²/2 = 36,
      // shear 15 − 12 = 3. Zero shear at mid-length, 1 m into span 2: 15·5 − 3·5²/2 = 37.5.
      {"eje interior sin columna: el máximo del tramo 1 queda en J y el tramo 2 suma el momento en I",
       {4.0, 6.0}, {{3, 3}, {3, 3}}, {true, false, true},
       {{0, 36, 15, -3, 36, 4}, {36, 0, 3, 15, 37.5, 1}}},
      // The same beam turned round: M at x = 6 is 15·6 − 3·6²/2 = 36, shear 15 − 18 = −3,
      // so the shear of span 2 is negative from I on and its moment falls from 36 to 0.
      {"eje interior sin columna: cortante nulo antes de I, el máximo es el momento en I",
       {6.0, 4.0}, {{3, 3}, {3, 3}}, {true, false, true},
       {{0, 36, 15, 3, 37.5, 5}, {36, 0, -3, 15, 36, 0}}},
      // Three moments, pinned ends: 2·M2·(1 + 10) = −2·(1³ + 10³)/4, M2 = −22.75.
      // Span 1: VuI = 2·1/2 − 22.75/1 = −21.75, moment falls from 0 to −22.75.
      // Span 2: VuI = 2·10/2 + 22.75/10 = 12.275, zero shear at 6.1375,
      // M = −22.75 + 12.275²/(2·2) = 14.91890625.
      {"columnas en todos los ejes, tramo corto junto a uno largo: cortante negativo en todo el tramo 1",
       {1.0, 10.0}, {{2, 2}, {2, 2}}, {true, true, true},
       {{0, -22.75, -21.75, 23.75, 0, 0}, {-22.75, 0, 12.275, 7.725, 14.91890625, 6.1375}}},
      // Span 1 falls 4 → 2: 9 tf at 4/3 m from axis 1; span 2 carries 12 tf at 4.5 m.
      // R3 = (9·4/3 + 12·4.5)/6 = 11, R1 = 10. At axis 2: M = 10·3 − 9·(3 − 4/3) = 15,
      // shear 10 − 9 = 1 (still positive; it would vanish at 3.55 m). Span 2: zero
      // shear at 1/4, M = 15 + 1/4 − 4·(1/4)²/2 = 15.125.
      {"carga decreciente con el cortante nulo más allá de J", {3.0, 3.0}, {{4, 2}, {4, 4}},
       {true, false, true}, {{0, 15, 10, -1, 15, 3}, {15, 0, 1, 11, 15.125, 0.25}}},
      // As above with 24 tf on span 2: R3 = (12 + 24·4.5)/6 = 20, R1 = 13. At axis 2:
      // M = 13·3 − 15 = 24, shear 13 − 9 = 4. In span 1 the shear 13 − 4x + x²/3 has
      // no zero (16 − 4·13/3 < 0): it stays positive and M grows to 24 at J. Span 2:
      // zero shear at 0.5, M = 24 + 4·0.5 − 8·0.5²/2 = 25.
      {"carga decreciente cuyo cortante no se anula: el máximo está en J", {3.0, 3.0}, {{4, 2}, {8, 8}},
       {true, false, true}, {{0, 24, 13, -4, 24, 3}, {24, 0, 4, 20, 25, 0.5}}},
      // The previous beam turned round: R1 = 20, R3 = 13. Span 1: zero shear at 2.5,
      // M = 20·2.5 − 8·2.5²/2 = 25; at axis 2 M = 60 − 36 = 24, shear 20 − 24 = −4.
      // Span 2 rises 2 → 4: shear −4 − 2x − x²/3 never vanishes (4 − 16/3 < 0), the
      // moment falls from 24 to 0.
      {"carga creciente cuyo cortante no se anula: el máximo es el momento en I", {3.0, 3.0},
       {{8, 8}, {2, 4}}, {true, false, true}, {{0, 24, 20, 4, 25, 2.5}, {24, 0, -4, 13, 24, 0}}},
      // Span 1 rises 2 → 4: 9 tf at 5/3 m; span 2 carries 18 tf at 4.5 m.
      // R3 = (9·5/3 + 18·4.5)/6 = 16, R1 = 11. At axis 2: M = 11·3 − 9·(3 − 5/3) = 21,
      // shear 11 − 9 = 2 (it would vanish at 3.48 m). Span 2: zero shear at 1/3,
      // M = 21 + 2/3 − 6·(1/3)²/2 = 21.333…
      {"carga creciente con el cortante nulo más allá de J", {3.0, 3.0}, {{2, 4}, {6, 6}},
       {true, false, true}, {{0, 21, 11, -2, 21, 3}, {21, 0, 2, 16, 64.0 / 3.0, 1.0 / 3.0}}},
      // The falling case above turned round: R1 = 11, R3 = 10. Span 1: zero shear at
      // 2.75, M = 11·2.75 − 4·2.75²/2 = 15.125; at axis 2 M = 33 − 18 = 15, shear −1.
      // Span 2 rises 2 → 4: shear −1 − 2x − x²/3 would vanish 0.55 m before I.
      {"carga creciente con el cortante nulo antes de I", {3.0, 3.0}, {{4, 4}, {2, 4}},
       {true, false, true}, {{0, 15, 11, 1, 15.125, 2.75}, {15, 0, -1, 10, 15, 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PrepararFranja(c.luces, c.cargas, c.columnas);
    const ResultadoAnalisis r = AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC);
    ASSERT_TRUE(r.Correcto()) << TextoError(r).toStdString();
    Comprobar(c.esperado, 1e-7);
  }
}

// Whatever the supports, MMax is the largest bending moment found along the
// span and LMax lies in the span, where the moment is MMax.
TEST(AnalisisVigaContinua, MomentoMaximoEsElMayorDelTramo) {
  const std::vector<double> luces = {3.2, 5.5, 4.1, 6.3, 2.2, 4.8};
  const std::vector<Carga> cargas = {{4, 7}, {7, 6.5}, {6.5, 6.5}, {6.5, 2}, {2, 3}, {3, 8}};
  const std::vector<std::vector<bool>> apoyos = {{true, true, true, true, true, true, true},
                                                 {true, true, true, false, true, true, false},
                                                 {false, true, false, true, true, false, true},
                                                 {true, false, false, true, false, false, true}};
  for (const std::vector<bool>& columnas : apoyos) {
    PrepararFranja(luces, cargas, columnas);
    ASSERT_TRUE(AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC).Correcto());
    for (size_t i = 1; i <= luces.size(); ++i) {
      SCOPED_TRACE("tramo " + std::to_string(i));
      const MiembroFranja& m = DatosFranja.Miembros[i];
      const double L = luces[i - 1], w1 = cargas[i - 1].w1, w2 = cargas[i - 1].w2;
      auto momento = [&](double x) {
        return m.MuI + m.VuI * x - w1 * x * x / 2 - (w2 - w1) * x * x * x / (6 * L);
      };
      ASSERT_GE(m.LMax, 0.0);
      ASSERT_LE(m.LMax, L);
      EXPECT_NEAR(momento(m.LMax), m.MMax, 1e-7);
      double mayor = -INFINITY;
      for (int k = 0; k <= 1000; ++k) mayor = std::max(mayor, momento(L * k / 1000));
      EXPECT_GE(m.MMax, mayor - 1e-7);
    }
  }
}

TEST(AnalisisVigaContinua, LaSeccionSoloCambiaLosDesplazamientos) {
  const std::vector<Esperado> esperado = {{0, -10.5, 3.375, 8.625, 1.89844, 1.125},
                                          {-10.5, 0, 10.75, 7.25, 8.76042, 3.58333}};
  PrepararFranja({4.0, 6.0}, {{3, 3}, {3, 3}}, {true, true, true}, 350);
  ASSERT_TRUE(AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC).Correcto());
  Comprobar(esperado, 5e-6);

  PrepararFranja({4.0, 6.0}, {{3, 3}, {3, 3}}, {true, true, true}, 350);
  DatosFranja.OpcionViga = true;
  DatosFranja.BV = 0.30;
  DatosFranja.HV = 0.60;
  DatosFranja.B = 0.0;  // the beam alone gives the section
  DatosFranja.H = 0.0;
  ASSERT_TRUE(AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC).Correcto());
  Comprobar(esperado, 5e-6);
}

// The analysis computes with the loads and the f'c it is handed: neither the span loads a
// previous design left for the sheet and the drawing nor the window's general data reach it.
TEST(AnalisisVigaContinua, CalculaConLasCargasYElConcretoQueRecibe) {
  PrepararFranja({3.2, 5.5, 4.1}, {{4, 7}, {7, 6.5}, {6.5, 2}}, {true, true, false, true});
  const CargasTramos cargas = CargasActuales();
  ASSERT_TRUE(AnalisisVigaContinua(cargas, 250).Correcto());
  const std::vector<MiembroFranja> esperado = DatosFranja.Miembros;
  FE::CargaW1.assign(4, 99.0);
  FE::CargaW2.clear();
  DatosGeneralesDiseno.FC = 0;
  ASSERT_TRUE(AnalisisVigaContinua(cargas, 250).Correcto());
  for (size_t i = 1; i <= 3; ++i) {
    const MiembroFranja& m = DatosFranja.Miembros[i];
    EXPECT_EQ(m.MuI, esperado[i].MuI) << "span " << i;
    EXPECT_EQ(m.MuJ, esperado[i].MuJ) << "span " << i;
    EXPECT_EQ(m.VuI, esperado[i].VuI) << "span " << i;
    EXPECT_EQ(m.MMax, esperado[i].MMax) << "span " << i;
  }
  DatosGeneralesDiseno.FC = 250;
}

TEST(AnalisisVigaContinua, LosAlmacenamientosDanLoMismoQueElDenso) {
  // An uneven strip with partial loads and a cantilever end.
  const std::vector<double> luces = {3.2, 5.5, 4.1, 6.3, 2.2, 4.8};
  const std::vector<Carga> cargas = {{4, 7}, {7, 6.5}, {6.5, 6.5}, {6.5, 2}, {2, 3}, {3, 8}};
  const std::vector<bool> columnas = {true, true, true, false, true, true, false};
  PrepararFranja(luces, cargas, columnas);
  FE::CargaInicio[2] = 0.7;
  FE::CargaFin[4] = 5.1;
  ASSERT_TRUE(AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC, Almacenamiento::Densa).Correcto());
  const std::vector<MiembroFranja> oraculo = DatosFranja.Miembros;
  for (Almacenamiento a : {Almacenamiento::Banda, Almacenamiento::Dispersa}) {
    ASSERT_TRUE(AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC, a).Correcto());
    for (size_t i = 1; i < oraculo.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(DatosFranja.Miembros[i].MuI, oraculo[i].MuI, 1e-7);
      EXPECT_NEAR(DatosFranja.Miembros[i].MuJ, oraculo[i].MuJ, 1e-7);
      EXPECT_NEAR(DatosFranja.Miembros[i].VuI, oraculo[i].VuI, 1e-7);
      EXPECT_NEAR(DatosFranja.Miembros[i].VuJ, oraculo[i].VuJ, 1e-7);
      EXPECT_NEAR(DatosFranja.Miembros[i].MMax, oraculo[i].MMax, 1e-7);
    }
  }
  // Every span in equilibrium: VuI + VuJ is the span's load, and the moment
  // at J follows from the one at I.
  for (size_t i = 1; i <= luces.size(); ++i) {
    SCOPED_TRACE(i);
    const MiembroFranja& m = DatosFranja.Miembros[i];
    const double L = luces[i - 1];
    const double a = FE::CargaInicio[i], b = FE::CargaFin[i], l = b - a;
    const double w1 = cargas[i - 1].w1, w2 = cargas[i - 1].w2;
    const double carga = (w1 + w2) / 2 * l;
    const double centroide = a + l * (w1 + 2 * w2) / (3 * (w1 + w2));
    EXPECT_NEAR(m.VuI + m.VuJ, carga, 1e-7);
    EXPECT_NEAR(m.MuJ, m.MuI + m.VuI * L - carga * (L - centroide), 1e-6);
  }
}

TEST(AnalisisVigaContinua, ReemplazaLosResultadosAnterioresDeLosTramos) {
  PrepararFranja({5.0, 5.0}, {{2, 2}, {2, 2}}, {true, true, true});
  DatosFranja.Miembros.assign(6, MiembroFranja{});
  DatosFranja.Miembros[1].AsI = 12.0;
  DatosFranja.Miembros[1].Mensaje = "Falla";
  ASSERT_TRUE(AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC).Correcto());
  ASSERT_EQ(DatosFranja.Miembros.size(), 3u);
  EXPECT_EQ(DatosFranja.Miembros[1].AsI, 0.0);
  EXPECT_TRUE(DatosFranja.Miembros[1].Mensaje.isEmpty());
}

TEST(AnalisisVigaContinua, RechazaLaFranjaQueNoPuedeAnalizarYNoTocaElRegistro) {
  struct Caso {
    const char* que;
    std::function<void()> estropear;
    ErrorFranja error;
    int indice;
  };
  const Caso casos[] = {
      {"sin tramos", [] { DatosFranja.NT = 0; }, ErrorFranja::SinTramos, 0},
      {"faltan luces", [] { DatosFranja.LT.resize(3); }, ErrorFranja::DatosIncompletos, 0},
      {"falta la columna del último eje", [] { DatosFranja.Columnas.resize(4); }, ErrorFranja::DatosIncompletos, 0},
      {"faltan cargas", [] { FE::CargaW2.resize(2); }, ErrorFranja::DatosIncompletos, 0},
      {"tramo de longitud nula", [] { DatosFranja.LT[2] = 0.0; FE::CargaFin[2] = 0.0; }, ErrorFranja::TramoNulo, 2},
      {"tramo de longitud negativa", [] { DatosFranja.LT[3] = -2.0; FE::CargaFin[3] = 0.0; }, ErrorFranja::TramoNulo, 3},
      {"carga más allá del tramo", [] { FE::CargaFin[3] = 4.5; }, ErrorFranja::CargaFueraDelTramo, 3},
      {"carga antes del tramo", [] { FE::CargaInicio[1] = -0.5; }, ErrorFranja::CargaFueraDelTramo, 1},
      {"carga que termina antes de empezar", [] { FE::CargaInicio[2] = 3.0; FE::CargaFin[2] = 1.0; },
       ErrorFranja::CargaFueraDelTramo, 2},
      {"carga no numérica", [] { FE::CargaW2[2] = std::nan(""); }, ErrorFranja::DatoNoFinito, 2},
      {"luz infinita", [] { DatosFranja.LT[1] = INFINITY; }, ErrorFranja::DatoNoFinito, 1},
      {"una sola columna: mecanismo", [] { for (auto& c : DatosFranja.Columnas) c.Opcion = false; DatosFranja.Columnas[2].Opcion = true; },
       ErrorFranja::Mecanismo, 0},
      {"sin columnas: mecanismo", [] { for (auto& c : DatosFranja.Columnas) c.Opcion = false; }, ErrorFranja::Mecanismo, 0},
      {"f'c nulo", [] { DatosGeneralesDiseno.FC = 0; }, ErrorFranja::RigidezNula, 0},
      {"losa de espesor nulo", [] { DatosFranja.H = 0.0; }, ErrorFranja::RigidezNula, 0},
      {"viga de ancho nulo", [] { DatosFranja.OpcionViga = true; DatosFranja.BV = 0.0; }, ErrorFranja::RigidezNula, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PrepararFranja({4.0, 4.0, 4.0}, {{2, 3}, {3, 3}, {3, 2}}, {true, true, true, true});
    DatosFranja.Miembros.assign(4, MiembroFranja{});
    DatosFranja.Miembros[2].MuI = 123.0;
    c.estropear();
    const ResultadoAnalisis r = AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC);
    EXPECT_EQ(r.Error, c.error);
    EXPECT_EQ(r.Indice, c.indice);
    EXPECT_FALSE(TextoError(r).isEmpty());
    ASSERT_EQ(DatosFranja.Miembros.size(), 4u);
    EXPECT_EQ(DatosFranja.Miembros[2].MuI, 123.0) << "the previous results stay";
  }
  DatosGeneralesDiseno.FC = 250;
}

// Every numeric input of the continuous beam, fed hostile values: refused with a message, or
// every end force and span maximum finite.
TEST(AnalisisVigaContinua, ValoresHostilesSeRechazanODanResultadosFinitos) {
  const double valores[] = {std::nan(""), INFINITY, -INFINITY, 1e308, -1e308, -0.0, 5e-324};
  using Campo = std::pair<const char*, std::function<void(double)>>;
  const Campo campos[] = {
      {"B", [](double v) { DatosFranja.B = v; }},
      {"H", [](double v) { DatosFranja.H = v; }},
      {"LT[2]", [](double v) { DatosFranja.LT[2] = v; }},
      {"W1[1]", [](double v) { FE::CargaW1[1] = v; }},
      {"W2[2]", [](double v) { FE::CargaW2[2] = v; }},
      {"Inicio[1]", [](double v) { FE::CargaInicio[1] = v; }},
      {"Fin[2]", [](double v) { FE::CargaFin[2] = v; }},
  };
  for (const auto& [nombre, fijar] : campos) {
    for (double v : valores) {
      SCOPED_TRACE(std::string(nombre) + " = " + std::to_string(v));
      PrepararFranja({4.0, 5.0}, {{10, 10}, {12, 8}}, {true, true, true});
      fijar(v);
      const ResultadoAnalisis r = AnalisisVigaContinua(CargasActuales(), DatosGeneralesDiseno.FC);
      if (!r.Correcto()) {
        EXPECT_FALSE(TextoError(r).isEmpty());
        continue;
      }
      for (size_t i = 1; i < DatosFranja.Miembros.size(); ++i) {
        const MiembroFranja& m = DatosFranja.Miembros[i];
        for (double x : {m.MuI, m.MuJ, m.VuI, m.VuJ, m.MMax, m.LMax}) EXPECT_TRUE(std::isfinite(x)) << i;
      }
    }
  }
  DatosGeneralesDiseno.FC = 250;
}
