#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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

constexpr Almacenamiento kTodos[] = {Almacenamiento::Densa, Almacenamiento::Banda, Almacenamiento::Dispersa};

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
      {"eje interior sin columna: continua sin apoyo; el momento en I cuenta en contra", {4.0, 6.0},
       {{3, 3}, {3, 3}}, {true, false, true},
       {{0, 36, 15, -3, 37.5, 5}, {36, 0, 3, 15, -34.5, kNoSe}}, 1e-7},
  };
  for (const Caso& c : casos) {
    for (Almacenamiento a : kTodos) {
      SCOPED_TRACE(c.que + " / almacenamiento " + std::to_string(static_cast<int>(a)));
      PrepararFranja(c.luces, c.cargas, c.columnas);
      const ResultadoAnalisis r = AnalisisVigaContinua(a);
      ASSERT_TRUE(r.Correcto()) << TextoError(r).toStdString();
      Comprobar(c.esperado, c.tol);
    }
  }
}

TEST(AnalisisVigaContinua, LaSeccionSoloCambiaLosDesplazamientos) {
  const std::vector<Esperado> esperado = {{0, -10.5, 3.375, 8.625, 1.89844, 1.125},
                                          {-10.5, 0, 10.75, 7.25, 8.76042, 3.58333}};
  PrepararFranja({4.0, 6.0}, {{3, 3}, {3, 3}}, {true, true, true}, 350);
  ASSERT_TRUE(AnalisisVigaContinua().Correcto());
  Comprobar(esperado, 5e-6);

  PrepararFranja({4.0, 6.0}, {{3, 3}, {3, 3}}, {true, true, true}, 350);
  DatosFranja.OpcionViga = true;
  DatosFranja.BV = 0.30;
  DatosFranja.HV = 0.60;
  DatosFranja.B = 0.0;  // the beam alone gives the section
  DatosFranja.H = 0.0;
  ASSERT_TRUE(AnalisisVigaContinua().Correcto());
  Comprobar(esperado, 5e-6);
}

TEST(AnalisisVigaContinua, LosAlmacenamientosDanLoMismoQueElDenso) {
  // An uneven strip with partial loads and a cantilever end.
  const std::vector<double> luces = {3.2, 5.5, 4.1, 6.3, 2.2, 4.8};
  const std::vector<Carga> cargas = {{4, 7}, {7, 6.5}, {6.5, 6.5}, {6.5, 2}, {2, 3}, {3, 8}};
  const std::vector<bool> columnas = {true, true, true, false, true, true, false};
  PrepararFranja(luces, cargas, columnas);
  FE::CargaInicio[2] = 0.7;
  FE::CargaFin[4] = 5.1;
  ASSERT_TRUE(AnalisisVigaContinua(Almacenamiento::Densa).Correcto());
  const std::vector<MiembroFranja> oraculo = DatosFranja.Miembros;
  for (Almacenamiento a : {Almacenamiento::Banda, Almacenamiento::Dispersa}) {
    ASSERT_TRUE(AnalisisVigaContinua(a).Correcto());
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
  ASSERT_TRUE(AnalisisVigaContinua().Correcto());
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
    const ResultadoAnalisis r = AnalisisVigaContinua();
    EXPECT_EQ(r.Error, c.error);
    EXPECT_EQ(r.Indice, c.indice);
    EXPECT_FALSE(TextoError(r).isEmpty());
    ASSERT_EQ(DatosFranja.Miembros.size(), 4u);
    EXPECT_EQ(DatosFranja.Miembros[2].MuI, 123.0) << "the previous results stay";
  }
  DatosGeneralesDiseno.FC = 250;
}
