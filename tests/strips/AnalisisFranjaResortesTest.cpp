/*
 * Checks the analysis of a foundation strip resting on springs by running it on small strips and
 * comparing the global record DatosFranja with statics, with the closed form for an infinite beam
 * and with the dense storage. A test fills the record through PrepararFranja, may change single
 * fields, calls AnalisisFranjaResortes and reads joints, spans and columns back from the same
 * record. The order matters, because PrepararFranja overwrites earlier changes and a later
 * successful run replaces the results of the one before. The closing tests feed unusable or
 * extreme input and expect either a refusal that leaves the record alone or finite results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "strips/Almacenamientos.h"
#include "core/engine/Estado.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;
using linalg::Almacenamiento;

namespace {

// Load on one axis. The defaults let a case write {10} for a column with P = 10 and no moment;
// {30, 0.0, false} is an axis that carries load but has no column.
struct Columna {
  double P = 0.0;
  double M = 0.0;
  bool Opcion = true;
};

// A slab strip on elastic soil: base 1.0 × 0.5 m, f'c 250, subgrade modulus 2000.
void PrepararFranja(const std::vector<double>& luces, const std::vector<Columna>& columnas,
                    double intervalo = 1.0) {
  // The record is global and outlives each test, so it is initialised before the fields are set.
  // Fields a test wants different must be assigned after this function returns.
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.NT = static_cast<int16_t>(nt);
  f.B = 1.0;
  f.H = 0.5;
  f.Balasto = 2000.0;
  f.Intervalo = intervalo;
  f.FS = 1.55;
  // Spans and axes count from 1 and entry 0 is unused: nt spans need nt + 1 lengths and, with nt +
  // 1 axes, nt + 2 columns.
  f.LT.assign(nt + 1, 0.0);
  for (size_t i = 1; i <= nt; ++i) f.LT[i] = luces[i - 1];
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  for (size_t j = 1; j <= nt + 1; ++j) {
    f.Columnas[j].P = columnas[j - 1].P;
    f.Columnas[j].M = columnas[j - 1].M;
    f.Columnas[j].Opcion = columnas[j - 1].Opcion;
  }
  // f'c lives in another global, not in the strip record; tests that spoil it or may leave it
  // changed put 250 back at the end.
  DatosGeneralesDiseno.FC = 250;
}

// Index of the joint on axis j.
int JuntaDelEje(int j) {
  // Neighbouring spans share the joint on their axis, so each span adds as many joints as it has
  // members. Spans of 6 and 4 members put the axes on joints 1, 7 and 11. It needs the
  // TramosElasticos of a finished analysis.
  int k = 1;
  for (int i = 1; i < j; ++i) k += DatosFranja.TramosElasticos[static_cast<size_t>(i)].NumeroMiembros;
  return k;
}

}  // namespace

TEST(AnalisisFranjaResortes, CadaTramoSeDivideEnMiembrosIgualesCercanosAlIntervalo) {
  struct Caso {
    const char* que;
    double luz, intervalo;
    int miembros;
    double longitud;
  };
  const Caso casos[] = {
      {"6.3 m con 1.0 m", 6.3, 1.0, 6, 1.05},
      {"2.5 m con 1.0 m: la mitad va al par", 2.5, 1.0, 2, 1.25},
      {"3.5 m con 1.0 m: la mitad va al par", 3.5, 1.0, 4, 0.875},
      {"intervalo 0 vale 1.0", 4.2, 0.0, 4, 1.05},
      {"0.6 m con 1.0 m: un miembro", 0.6, 1.0, 1, 0.6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PrepararFranja({c.luz, 5.0}, {{10}, {20}, {10}}, c.intervalo);
    ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
    const DatosFranjaT& f = DatosFranja;
    // Entry 0 plus the two spans.
    ASSERT_EQ(f.TramosElasticos.size(), 3u);
    EXPECT_EQ(f.TramosElasticos[1].NumeroMiembros, c.miembros);
    EXPECT_NEAR(f.TramosElasticos[1].LongitudMiembro, c.longitud, 1e-12);
    EXPECT_EQ(f.Intervalo, c.intervalo == 0.0 ? 1.0 : c.intervalo) << "0 is replaced by 1.0 in the record";
    const int nm = c.miembros + f.TramosElasticos[2].NumeroMiembros;
    EXPECT_EQ(f.NumeroMiembros, nm);
    EXPECT_EQ(f.NumeroJuntas, nm + 1);
    // Joints run 1..nm + 1 and entry 0 is unused, hence nm + 2 entries.
    EXPECT_EQ(f.Juntas.size(), static_cast<size_t>(nm) + 2);
    EXPECT_EQ(f.Miembros.size(), static_cast<size_t>(nm) + 1) << "cleared, entries 0..NumeroMiembros";
    // X accumulates along the strip from axis 1, so the last joint lies at the sum of both spans.
    EXPECT_NEAR(f.Juntas[static_cast<size_t>(nm + 1)].X, c.luz + 5.0, 1e-12);
  }
}

TEST(AnalisisFranjaResortes, ResortesCargasYEquilibrioEnLasJuntas) {
  // Spans cut into members of 1.05 m and 0.875 m; loads and moments on the axes.
  PrepararFranja({6.3, 3.5}, {{30, 2.0}, {55, -4.0}, {18, 1.5}});
  ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
  const DatosFranjaT& f = DatosFranja;
  const int nj = f.NumeroJuntas;
  // 6 members in the first span and 4 in the second give 10 members and 11 joints.
  ASSERT_EQ(nj, 11);
  const auto& J = f.Juntas;

  // A joint's area is half of each adjoining member times the width B, here 1.0. Joint 7 takes
  // (1.05 + 0.875) / 2 = 0.9625.
  EXPECT_NEAR(J[1].Area, 1.05 / 2, 1e-12) << "end joint: half a member";
  EXPECT_NEAR(J[4].Area, 1.05, 1e-12);
  EXPECT_NEAR(J[7].Area, (1.05 + 0.875) / 2, 1e-12) << "axis between spans of different members";
  EXPECT_NEAR(J[11].Area, 0.875 / 2, 1e-12);

  double sumaP = 0.0, sumaRy = 0.0;
  for (int k = 1; k <= nj; ++k) {
    SCOPED_TRACE("junta " + std::to_string(k));
    const JuntaFranja& j = J[static_cast<size_t>(k)];
    const bool enEje = k == 1 || k == 7 || k == 11;
    if (!enEje) {
      EXPECT_EQ(j.P, 0.0);
      EXPECT_EQ(j.M, 0.0);
    }
    // MI belongs to the member that starts at the joint and MJ to the one that ends there, so the
    // column moment is the jump between them. At joint 1 MJ is 0 and MI is 2.0; at joint 11 MI is
    // 0 and MJ is -1.5.
    EXPECT_NEAR(j.MI - j.MJ, j.M, 1e-8) << "the joint moment is the column moment";
    EXPECT_NEAR(j.Ry, j.Area * f.Balasto * j.DY, 1e-8);
    EXPECT_DOUBLE_EQ(j.Rigidez, j.Area * f.Balasto);
    sumaP += j.P;
    sumaRy += j.Ry;
  }
  EXPECT_EQ(J[1].P, 30.0);
  EXPECT_EQ(J[7].P, 55.0);
  EXPECT_EQ(J[11].M, 1.5);
  EXPECT_EQ(J[1].MJ, 0.0);
  EXPECT_EQ(J[static_cast<size_t>(nj)].MI, 0.0);
  // Vertical equilibrium: the springs together return 30 + 55 + 18 = 103.
  EXPECT_NEAR(sumaRy, sumaP, 1e-8);
  // No member starts at the last joint, so its V holds the far end of the last member. Loads and
  // springs act on joints alone, which makes the two end shears equal and opposite.
  EXPECT_EQ(J[static_cast<size_t>(nj)].V, -J[static_cast<size_t>(nj - 1)].V) << "end J of the last member";

  for (int eje = 1; eje <= 3; ++eje) {
    const JuntaFranja& j = J[static_cast<size_t>(JuntaDelEje(eje))];
    // QU is the soil pressure under the column amplified by FS: 1.55 · 2000 · DY = 3100 · DY.
    EXPECT_NEAR(f.Columnas[static_cast<size_t>(eje)].QU, f.FS * f.Balasto * j.DY, 1e-8) << "eje " << eje;
  }
}

TEST(AnalisisFranjaResortes, UnaCargaCentralDaUnaRespuestaSimetrica) {
  PrepararFranja({8.0, 8.0}, {{0}, {80}, {0}}, 0.5);
  ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
  const auto& J = DatosFranja.Juntas;
  const int nj = DatosFranja.NumeroJuntas;
  // 16 m cut every 0.5 m give 33 joints, so the load sits on joint 17 and joint k mirrors joint 34
  // - k.
  const int centro = (nj + 1) / 2;
  for (int k = 1; k <= nj; ++k) {
    const JuntaFranja& a = J[static_cast<size_t>(k)];
    const JuntaFranja& b = J[static_cast<size_t>(nj + 1 - k)];
    EXPECT_NEAR(a.DY, b.DY, 1e-12) << k;
    EXPECT_NEAR(a.Giro, -b.Giro, 1e-12) << k;
  }
  EXPECT_NEAR(J[static_cast<size_t>(centro)].Giro, 0.0, 1e-12);
  EXPECT_GT(J[static_cast<size_t>(centro)].MI, 0.0) << "bottom face in tension under the load";
  EXPECT_GT(J[static_cast<size_t>(centro)].DY, 0.0) << "downward";
}

TEST(AnalisisFranjaResortes, LaVigaDaLaRigidezYLaBaseLosResortes) {
  // Returns a copy of the joints, since the next run overwrites the record. It uses EXPECT_TRUE
  // because the ASSERT macros cannot be used in a function that returns a value.
  auto correr = [](double B, double H, double HV) {
    PrepararFranja({5.0, 5.0}, {{20}, {40}, {20}});
    DatosFranja.OpcionViga = true;
    DatosFranja.BV = 0.4;
    DatosFranja.HV = HV;
    DatosFranja.B = B;
    DatosFranja.H = H;
    EXPECT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
    return DatosFranja.Juntas;
  };
  // Joint 6 is the loaded middle axis: 5 members of 1 m precede it.
  const auto base = correr(1.5, 0.3, 0.9);
  const auto otraLosa = correr(1.5, 0.6, 0.9);
  const auto otraViga = correr(1.5, 0.3, 1.2);
  const auto otroAncho = correr(2.5, 0.3, 0.9);
  EXPECT_EQ(base[6].DY, otraLosa[6].DY) << "the base thickness does not enter a strip with beam";
  EXPECT_NE(base[6].DY, otraViga[6].DY);
  EXPECT_NE(base[6].DY, otroAncho[6].DY) << "the springs take the base width";
  // Half a 1 m member times the base width of 2.5 m, not the beam width of 0.4 m.
  EXPECT_NEAR(otroAncho[1].Area, 0.5 * 2.5, 1e-12);
}

TEST(AnalisisFranjaResortes, UnEjeSinColumnaTransmiteSuCargaYConservaSuPresion) {
  PrepararFranja({4.0, 4.0}, {{10}, {30, 0.0, false}, {10}});
  // A marker value: it survives because QU is written for axes with a column and skipped for this
  // one.
  DatosFranja.Columnas[2].QU = 99.0;
  ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
  EXPECT_EQ(DatosFranja.Columnas[2].QU, 99.0);
  // Axis 2 is joint 5, after 4 members of 1 m; the load enters there even without a column.
  EXPECT_EQ(DatosFranja.Juntas[5].P, 30.0);
  EXPECT_GT(DatosFranja.Columnas[1].QU, 0.0);
}

TEST(AnalisisFranjaResortes, LosAlmacenamientosDanLoMismoQueElDenso) {
  PrepararFranja({3.7, 6.1, 2.2, 5.0}, {{25, 1}, {60, -3}, {12}, {40, 2}, {8, -1}}, 0.4);
  ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC, Almacenamiento::Densa).Correcto());
  // Copied, because the runs below write into the same record. They are not set up again, so they
  // also rely on the analysis keeping its inputs.
  const std::vector<JuntaFranja> oraculo = DatosFranja.Juntas;
  for (Almacenamiento a : {Almacenamiento::Banda, Almacenamiento::Dispersa}) {
    ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC, a).Correcto());
    for (size_t k = 1; k < oraculo.size(); ++k) {
      EXPECT_NEAR(DatosFranja.Juntas[k].DY, oraculo[k].DY, 1e-12) << k;
      EXPECT_NEAR(DatosFranja.Juntas[k].MI, oraculo[k].MI, 1e-7) << k;
      EXPECT_NEAR(DatosFranja.Juntas[k].V, oraculo[k].V, 1e-7) << k;
      EXPECT_NEAR(DatosFranja.Juntas[k].Ry, oraculo[k].Ry, 1e-7) << k;
    }
  }
}

TEST(AnalisisFranjaResortes, TiendeALaVigaInfinitaDeHetenyiAlAcercarLosResortes) {
  // A point load P in the middle of a strip much longer than π/λ: under the
  // load, y = P·λ/(2k) and M = P/(4λ), k = Balasto·B, λ = (k / 4EI)^¼.
  const double P = 100.0;
  // The loaded axis falls on joint 31 for an interval of 1.0 and on joint 121 for 0.25, so it is
  // looked up after the run.
  auto bajoLaCarga = [P](double intervalo) {
    PrepararFranja({30.0, 30.0}, {{0}, {P}, {0}}, intervalo);
    EXPECT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
    const JuntaFranja& j = DatosFranja.Juntas[static_cast<size_t>(JuntaDelEje(2))];
    return std::pair{j.DY, j.MI};
  };
  const double E = 15100.0 * std::sqrt(250.0) * 10.0;
  const double I = 1.0 * 0.5 * 0.5 * 0.5 / 12.0;
  const double k = 2000.0 * 1.0;
  // With E·I ≈ 24870, λ ≈ 0.377 per metre, so each 30 m half measures 30λ ≈ 11.3. The references
  // are then y0 ≈ 0.0094 and m0 ≈ 66.4.
  const double lambda = std::pow(k / (4.0 * E * I), 0.25);
  ASSERT_GT(30.0 * lambda, 10.0) << "each half of the strip is long enough to count as infinite";
  const double y0 = P * lambda / (2.0 * k);
  const double m0 = P / (4.0 * lambda);

  const auto [yGrueso, mGrueso] = bajoLaCarga(1.0);
  const auto [yFino, mFino] = bajoLaCarga(0.25);
  // Discrete springs approach the continuous foundation from below, the
  // error falling at least tenfold for springs four times closer.
  EXPECT_LT(yGrueso, yFino);
  EXPECT_LT(yFino, y0);
  EXPECT_LT(mGrueso, mFino);
  EXPECT_LT(mFino, m0);
  const double errorY1 = (y0 - yGrueso) / y0, errorY2 = (y0 - yFino) / y0;
  const double errorM1 = (m0 - mGrueso) / m0, errorM2 = (m0 - mFino) / m0;
  // Springs four times closer would cut a first-order error by 4 and a second-order one by 16, so
  // the factor of 10 demands better than first order.
  EXPECT_GT(errorY1, 10.0 * errorY2);
  EXPECT_GT(errorM1, 10.0 * errorM2);
  EXPECT_LT(errorY2, 1e-5);
  EXPECT_LT(errorM2, 2e-3);
}

TEST(AnalisisFranjaResortes, RechazaLaFranjaQueNoPuedeAnalizarYNoTocaElRegistro) {
  struct Caso {
    const char* que;
    // Spoils one input after the common setup; it captures nothing because the inputs are global.
    std::function<void()> estropear;
    ErrorFranja error;
    // Number of the span or axis at fault, 0 when the error is not tied to one.
    int indice;
  };
  // The setup leaves the interval at 0, which counts as 1.0; that is why a span of 0.4 m rounds to
  // no members. An interval of 1e-4 would cut 4 m into 40000.
  const Caso casos[] = {
      {"sin tramos", [] { DatosFranja.NT = 0; }, ErrorFranja::SinTramos, 0},
      {"falta la columna del último eje", [] { DatosFranja.Columnas.resize(3); }, ErrorFranja::DatosIncompletos, 0},
      {"intervalo negativo", [] { DatosFranja.Intervalo = -0.5; }, ErrorFranja::IntervaloInvalido, 0},
      {"tramo de longitud nula", [] { DatosFranja.LT[2] = 0.0; }, ErrorFranja::TramoNulo, 2},
      {"tramo más corto que medio intervalo", [] { DatosFranja.LT[1] = 0.4; }, ErrorFranja::TramoSinMiembros, 1},
      {"demasiados miembros", [] { DatosFranja.Intervalo = 1e-4; }, ErrorFranja::DemasiadosMiembros, 1},
      {"sin balasto: sin resortes", [] { DatosFranja.Balasto = 0.0; }, ErrorFranja::Mecanismo, 0},
      {"viga sobre una base de ancho nulo: sin resortes",
       [] { DatosFranja.OpcionViga = true; DatosFranja.B = 0.0; }, ErrorFranja::Mecanismo, 0},
      {"losa de ancho nulo", [] { DatosFranja.B = 0.0; }, ErrorFranja::RigidezNula, 0},
      {"losa de espesor nulo", [] { DatosFranja.H = 0.0; }, ErrorFranja::RigidezNula, 0},
      {"f'c nulo", [] { DatosGeneralesDiseno.FC = 0; }, ErrorFranja::RigidezNula, 0},
      {"carga no numérica", [] { DatosFranja.Columnas[3].P = std::nan(""); }, ErrorFranja::DatoNoFinito, 3},
      {"intervalo no numérico", [] { DatosFranja.Intervalo = std::nan(""); }, ErrorFranja::DatoNoFinito, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PrepararFranja({4.0, 4.0}, {{10}, {30}, {10}}, 0.0);
    // Stands for the results of an earlier run. A successful analysis of these 8 members would
    // leave 10 joint entries instead of 3.
    DatosFranja.Juntas.assign(3, JuntaFranja{});
    DatosFranja.Juntas[1].DY = 0.25;
    DatosFranja.NumeroJuntas = 2;
    c.estropear();
    // Read after the spoiling, so that the check below also shows that a refused run does not
    // replace an interval of 0 by 1.0.
    const double intervalo = DatosFranja.Intervalo;
    const ResultadoAnalisis r = AnalisisFranjaResortes(DatosGeneralesDiseno.FC);
    EXPECT_EQ(r.Error, c.error);
    EXPECT_EQ(r.Indice, c.indice);
    EXPECT_FALSE(TextoError(r).isEmpty());
    ASSERT_EQ(DatosFranja.Juntas.size(), 3u);
    EXPECT_EQ(DatosFranja.Juntas[1].DY, 0.25) << "the previous results stay";
    EXPECT_EQ(DatosFranja.NumeroJuntas, 2);
    // NaN differs from itself, so that case needs isnan instead of ==.
    EXPECT_TRUE(std::isnan(intervalo) ? std::isnan(DatosFranja.Intervalo) : DatosFranja.Intervalo == intervalo);
  }
  DatosGeneralesDiseno.FC = 250;
}

// Every numeric input of the spring model, fed NaN, infinities, ±1e308, -0.0 and the smallest
// denormal: the analysis refuses with a message or every result it writes is finite.
TEST(AnalisisFranjaResortes, ValoresHostilesSeRechazanODanResultadosFinitos) {
  const double valores[] = {std::nan(""), INFINITY, -INFINITY, 1e308, -1e308, -0.0, 5e-324};
  using Campo = std::pair<const char*, std::function<void(double)>>;
  // The BV and HV entries also turn on OpcionViga, so that the beam section takes part in the
  // analysis.
  const Campo campos[] = {
      {"B", [](double v) { DatosFranja.B = v; }},
      {"H", [](double v) { DatosFranja.H = v; }},
      {"Balasto", [](double v) { DatosFranja.Balasto = v; }},
      {"Intervalo", [](double v) { DatosFranja.Intervalo = v; }},
      {"FS", [](double v) { DatosFranja.FS = v; }},
      {"LT[1]", [](double v) { DatosFranja.LT[1] = v; }},
      {"P[2]", [](double v) { DatosFranja.Columnas[2].P = v; }},
      {"M[1]", [](double v) { DatosFranja.Columnas[1].M = v; }},
      {"BV", [](double v) { DatosFranja.OpcionViga = true; DatosFranja.BV = v; }},
      {"HV", [](double v) { DatosFranja.OpcionViga = true; DatosFranja.HV = v; }},
  };
  for (const auto& [nombre, fijar] : campos) {
    for (double v : valores) {
      SCOPED_TRACE(std::string(nombre) + " = " + std::to_string(v));
      // Set up afresh for each value; otherwise one hostile field would stay in the record and
      // hide the effect of the next.
      PrepararFranja({4.0, 4.0}, {{10, 1}, {30, -2}, {10}}, 1.0);
      fijar(v);
      const ResultadoAnalisis r = AnalisisFranjaResortes(DatosGeneralesDiseno.FC);
      if (!r.Correcto()) {
        EXPECT_FALSE(TextoError(r).isEmpty());
        // A refused run writes no results, so there is nothing to check for finiteness.
        continue;
      }
      const DatosFranjaT& f = DatosFranja;
      for (size_t k = 1; k < f.Juntas.size(); ++k) {
        const JuntaFranja& j = f.Juntas[k];
        for (double x : {j.Ry, j.MI, j.MJ, j.V, j.X, j.DY, j.Giro, j.Area, j.Rigidez}) EXPECT_TRUE(std::isfinite(x)) << k;
      }
      for (size_t e = 1; e < f.Columnas.size(); ++e) EXPECT_TRUE(std::isfinite(f.Columnas[e].QU)) << e;
    }
  }
  DatosGeneralesDiseno.FC = 250;
}

TEST(AnalisisFranjaResortes, FactorDeMayoracionEnormeNoDaPresionInfinita) {
  // FS = ±1e308 gave QU = ±inf under the columns.
  for (double fs : {1e308, -1e308}) {
    PrepararFranja({4.0, 4.0}, {{10}, {30}, {10}}, 1.0);
    DatosFranja.FS = fs;
    const ResultadoAnalisis r = AnalisisFranjaResortes(DatosGeneralesDiseno.FC);
    // FS is finite here and only its product overflows. The mean soil pressure is 50 / 8 m² =
    // 6.25, and 6.25e308 exceeds the largest double, about 1.8e308. The error is therefore out of
    // range, not a non-finite input.
    EXPECT_EQ(r.Error, ErrorFranja::DatoFueraDeRango) << fs;
  }
}
