#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/ReporteFranjas.h"
#include "strips/engine/ResultadosFranja.h"

using namespace cimbra;
namespace FE = cimbra::FuerzasEmpotramiento;

namespace {

struct ColumnaDiseno {
  double P = 0.0;
  double M = 0.0;
  double AX = 0.4;
  double AY = 0.4;
  bool Opcion = true;
};

// A strip of the given spans and columns with the default general data
// (Qadm 2 kgf/cm², f'c 250, fy 4200, cover 0.05 m, FactorB 1) and FS 1.55.
// B and H above 0 make the dimensions given.
void FranjaDiseno(const std::vector<double>& luces, const std::vector<ColumnaDiseno>& columnas, double B = 0.0,
                  double H = 0.0) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.NT = static_cast<int16_t>(nt);
  f.FS = 1.55;
  f.OpcionBase = B > 0.0;
  f.B = B;
  f.H = H;
  f.D = H > 0.0 ? H - 0.05 : 0.0;
  f.LT.assign(nt + 1, 0.0);
  for (size_t i = 1; i <= nt; ++i) f.LT[i] = luces[i - 1];
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  for (size_t j = 1; j <= nt + 1; ++j) {
    ColumnaFranja& c = f.Columnas[j];
    c.P = columnas[j - 1].P;
    c.M = columnas[j - 1].M;
    c.AX = columnas[j - 1].AX;
    c.AY = columnas[j - 1].AY;
    c.Opcion = columnas[j - 1].Opcion;
  }
}

// Resultant (tf) and its distance from axis 1 (m) of a pressure varying
// linearly from p1 at edge 1 to p2 at edge 2 over the strip's length, per m of width.
struct Resultante {
  double R, x;
};
Resultante ResultanteLineal(double p1, double p2) {
  const DatosFranjaT& f = DatosFranja;
  const double L = f.L;
  const double R = (p1 + p2) / 2.0 * L;
  const double xBorde = L * (p1 + 2.0 * p2) / (3.0 * (p1 + p2));
  return {R, xBorde - f.Columnas[1].AX / 2.0};
}

// Factored load per metre at the two edges, extended from the span loads at the axes.
std::pair<double, double> CargasEnBordes() {
  const DatosFranjaT& f = DatosFranja;
  const double w1 = FE::CargaW1[1];
  const double wn = FE::CargaW2[static_cast<size_t>(f.NT)];
  const double pendiente = (wn - w1) / f.SumaLT;
  return {w1 - pendiente * f.Columnas[1].AX / 2.0,
          wn + pendiente * f.Columnas[static_cast<size_t>(f.NT) + 1].AX / 2.0};
}

}  // namespace

TEST(DisenoFranja, EstribosSegunElExcesoDeCortante) {
  struct Caso {
    const char* que;
    double ve, dv;
    int separacion, ramas;
    bool media;
  };
  // Spacings go down to the whole centimetre: never wider than the shear needs.
  const Caso casos[] = {
      {"5 kgf/cm² en viga de 0.45 m: 29.82 cm limitados a d/2 = 22.5, a 22", 5.0, 0.45, 22, 2, false},
      {"20 kgf/cm²: cuatro ramas de 3/8 a 14.91, a 14", 20.0, 0.45, 14, 4, false},
      {"40 kgf/cm²: cuatro ramas de 1/2 a 13.335, a 13", 40.0, 0.45, 13, 4, true},
      {"sin exceso: d/2 = 22.5 a 22 con dos ramas de 3/8", 0.0, 0.45, 22, 2, false},
      {"sin exceso y dv 0.70: 35 limitados a 30", 0.0, 0.70, 30, 2, false},
      {"5 kgf/cm² en viga de 0.95 m: 29.82 a 29, no a 30", 5.0, 0.95, 29, 2, false},
      {"80 kgf/cm²: cuatro ramas de 1/2 a 6.668, bajo 8 se conserva, a 6", 80.0, 0.95, 6, 4, true},
      {"exceso negativo: 47.5 limitados a 30", -3.0, 0.95, 30, 2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Estribos e = DisenarEstribos(c.ve, 0.40, c.dv, 4200);
    EXPECT_EQ(e.Separacion, c.separacion);
    EXPECT_EQ(e.Ramas, c.ramas);
    EXPECT_EQ(e.Media, c.media);
  }
}

TEST(DisenoFranja, FranjaRigidaSimetricaTienePresionUniformeYAnchoQueCumpleQadm) {
  FranjaDiseno({5.0, 5.0}, {{60.0}, {120.0}, {60.0}});
  const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno, 0);
  ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
  const DatosFranjaT& f = DatosFranja;
  EXPECT_DOUBLE_EQ(f.L, 10.4);
  EXPECT_DOUBLE_EQ(f.SumaLT, 10.0);
  EXPECT_NEAR(f.Qact1, f.Qact2, 1e-12);
  EXPECT_LE(f.Qact1, 2.0 + 1e-12);
  EXPECT_NEAR(std::fmod(f.B * 100.0 + 1e-6, 5.0), 0.0, 1e-5) << f.B;
  EXPECT_GT(240.0 / ((f.B - 0.05) * f.L), 20.0) << "one step narrower would exceed Qadm";
  EXPECT_NEAR(FE::CargaW1[1], FE::CargaW2[2], 1e-9);
  EXPECT_NEAR(f.Area, f.B * f.L, 1e-12);
  EXPECT_DOUBLE_EQ(f.D, RedondearConDesfase(std::max(f.DD1, f.DD2), 0.05));
  EXPECT_DOUBLE_EQ(f.H, f.D + 0.05);
  // Symmetric strip, symmetric results.
  EXPECT_NEAR(f.Miembros[1].MuI, f.Miembros[2].MuJ, 1e-6);
  EXPECT_NEAR(f.Miembros[1].AsI, f.Miembros[2].AsJ, 1e-6);
}

TEST(DisenoFranja, LaPresionDelSueloEquilibraLasCargasDeLasColumnas) {
  struct Caso {
    const char* que;
    std::vector<double> luces;
    std::vector<ColumnaDiseno> columnas;
    double B, H;
  };
  const Caso casos[] = {
      {"columnas extremas de distinto ancho, ancho calculado", {4.0, 6.0}, {{40.0, 0, 0.3, 0.3}, {90.0}, {70.0, 0, 0.8, 0.5}}, 0, 0},
      {"momentos en las columnas, dimensiones dadas", {5.0, 4.0, 5.0}, {{50.0, 5.0}, {80.0, -3.0}, {80.0}, {30.0, 2.0, 0.6, 0.6}}, 2.5, 0.6},
      {"un eje sin columna no carga: es solo una estación", {3.0, 3.0}, {{40.0}, {30.0, 4.0, 0.4, 0.4, false}, {40.0}}, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDiseno(c.luces, c.columnas, c.B, c.H);
    const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno, 0);
    ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
    const DatosFranjaT& f = DatosFranja;
    double N = 0.0, Mr = 0.0, x = 0.0;
    for (size_t j = 1; j < f.Columnas.size(); ++j) {
      if (!f.Columnas[j].Opcion) {
        if (j < c.luces.size() + 1) x += c.luces[j - 1];
        continue;
      }
      N += f.Columnas[j].P;
      Mr += f.Columnas[j].P * x + f.Columnas[j].M;
      if (j < c.luces.size() + 1) x += c.luces[j - 1];
    }
    const Resultante servicio = ResultanteLineal(f.Qact1 * 10.0 * f.B, f.Qact2 * 10.0 * f.B);
    EXPECT_NEAR(servicio.R, N, 1e-9 * N);
    EXPECT_NEAR(servicio.R * servicio.x, Mr, 1e-9 * N);
    const auto [w1, w2] = CargasEnBordes();
    const Resultante mayorada = ResultanteLineal(w1, w2);
    EXPECT_NEAR(mayorada.R, 1.55 * N, 1e-9 * N);
    EXPECT_NEAR(mayorada.x, Mr / N, 1e-9);
  }
}

TEST(DisenoFranja, TresTramosIgualesCumplenLaEcuacionDeLosTresMomentos) {
  // A strip cut from a mat, a beam on its columns: on four axes of columns a nanometre wide (a
  // column of no width is refused), a uniform load w; the three-moment equation gives w·L²/10 at
  // the interior supports and w·L/2 ∓ M/L as end shears.
  const double a = 1e-9;
  FranjaDiseno({4.0, 4.0, 4.0}, {{0.0, 0, a, 0.4}, {0.0, 0, a, 0.4}, {0.0, 0, a, 0.4}, {0.0, 0, a, 0.4}}, 2.0, 0.5);
  DatosFranja.Qu1 = DatosFranja.Qu2 = 200.0 / 12.0 / 20.0;
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 1).Correcto);
  const DatosFranjaT& f = DatosFranja;
  const double w = 1.55 * 200.0 / 12.0;
  EXPECT_NEAR(FE::CargaW1[2], w, 1e-9);
  EXPECT_NEAR(std::fabs(f.Miembros[1].MuJ), w * 16.0 / 10.0, 1e-6);
  EXPECT_NEAR(std::fabs(f.Miembros[3].MuI), w * 16.0 / 10.0, 1e-6);
  EXPECT_NEAR(std::fabs(f.Miembros[2].MuI), w * 16.0 / 10.0, 1e-6);
  EXPECT_NEAR(std::fabs(f.Miembros[1].VuI), w * 2.0 - w * 1.6 / 4.0, 1e-6);
}

TEST(DisenoFranja, PunzonamientoConSeccionDeTresLadosCortadaEnElExtremo) {
  // Given dimensions: B 2.0, H 0.6, d 0.55; columns 0.4 × 0.5.
  FranjaDiseno({5.0, 5.0}, {{80.0, 0, 0.4, 0.5}, {160.0, 0, 0.4, 0.5}, {80.0, 0, 0.4, 0.5}}, 2.0, 0.6);
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 0).Correcto);
  const DatosFranjaT& f = DatosFranja;
  const double d = 0.55;
  const double q = FE::CargaW1[1] / 2.0;
  EXPECT_NEAR(q, 1.55 * 320.0 / (2.0 * 10.4), 1e-9);
  struct Caso {
    const char* que;
    size_t eje;
    double largo, ancho, bo;
  };
  const Caso casos[] = {
      {"eje extremo: AX + d/2 a lo largo, tres lados", 1, 0.4 + d / 2.0, 0.5 + d, 2.0 * (0.4 + d / 2.0) + 0.5 + d},
      {"eje interior: cuatro lados a d/2 de las caras", 2, 0.4 + d, 0.5 + d, 2.0 * (0.4 + d + 0.5 + d)},
      {"el otro extremo igual que el primero", 3, 0.4 + d / 2.0, 0.5 + d, 2.0 * (0.4 + d / 2.0) + 0.5 + d},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const ColumnaFranja& col = f.Columnas[c.eje];
    EXPECT_NEAR(col.Vu, (1.55 * col.P - q * c.largo * c.ancho) / (0.85 * c.bo * d), 1e-9);
    EXPECT_NEAR(col.VC, 1.06 * std::sqrt(250.0) * 10.0, 1e-9);
    EXPECT_EQ(col.Mensaje.isEmpty(), col.Vu <= col.VC);
  }
}

TEST(DisenoFranja, AceroTransversalConVoladizoDesdeElCostadoDeLaColumna) {
  // A column long along the strip and narrow across it: (B − AX)/2 would be 0.4 m, the real cantilever 0.9 m.
  FranjaDiseno({5.0}, {{80.0, 0, 1.2, 0.2}, {80.0, 0, 1.2, 0.2}}, 2.0, 0.6);
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 0).Correcto);
  const DatosFranjaT& f = DatosFranja;
  const ColumnaFranja& col = f.Columnas[1];
  const double D = 0.55;
  const double bw = 1.2 + 0.75 * D;
  const double q = FE::CargaW1[1] / 2.0;
  EXPECT_DOUBLE_EQ(col.B, bw);
  EXPECT_DOUBLE_EQ(
      col.Asy, AreaAceroFlexionD(q * bw * 0.9 * 0.9 / 2.0, bw, D, DatosGeneralesDiseno.FC, DatosGeneralesDiseno.FY));
  EXPECT_DOUBLE_EQ(col.AsMin, 11.0);
}

TEST(DisenoFranja, DimensionesDadasMarcanLaFallaSinCambiarElEspesor) {
  // A thin strip under heavy loads: punching fails and is marked; H stays. The span is short
  // enough for its section to carry the moment, so punching is the one failure.
  FranjaDiseno({1.5}, {{150.0}, {150.0}}, 1.5, 0.30);
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 0).Correcto);
  const DatosFranjaT& f = DatosFranja;
  EXPECT_TRUE(f.Miembros[1].FallaFlexion.isEmpty()) << f.Miembros[1].FallaFlexion.toStdString();
  EXPECT_DOUBLE_EQ(f.H, 0.30);
  EXPECT_DOUBLE_EQ(f.D, 0.25);
  EXPECT_EQ(f.Columnas[1].Mensaje, QStringLiteral("Falla"));
  EXPECT_GT(f.Qact1, 2.0) << "the pressure above Qadm is reported, not refused";
}

TEST(DisenoFranja, FranjaDeLosaRigidaUsaLasPresionesDadas) {
  FranjaDiseno({5.0}, {{0.0}, {0.0}}, 2.0, 0.5);
  DatosFranja.Qu1 = 1.0;
  DatosFranja.Qu2 = 0.5;
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 1).Correcto);
  const DatosFranjaT& f = DatosFranja;
  EXPECT_DOUBLE_EQ(f.Qact1, 1.0);
  EXPECT_DOUBLE_EQ(f.Qact2, 0.5);
  const auto [w1, w2] = CargasEnBordes();
  EXPECT_NEAR(w1, 2.0 * 1.55 * 10.0, 1e-9);
  EXPECT_NEAR(w2, 2.0 * 1.55 * 5.0, 1e-9);
  // Its columns have no loads of their own: each carries what the span brings to it, and the
  // soil past its axis, and punches the slab with that.
  const double enEje1 = w1 + (w2 - w1) * 0.2 / f.L;  // the load at axis 1, 0.2 m in from the edge
  EXPECT_NEAR(f.Columnas[1].PU, f.Miembros[1].VuI + (w1 + enEje1) / 2.0 * 0.2, 1e-9);
  EXPECT_NEAR(f.Columnas[1].PU + f.Columnas[2].PU, (w1 + w2) / 2.0 * f.L, 1e-9) << "the whole soil load";
  EXPECT_GT(f.Columnas[1].Vu, 0.0);
  EXPECT_EQ(f.Columnas[1].Mensaje.isEmpty(), !(f.Columnas[1].Vu > f.Columnas[1].VC));
}

TEST(DisenoFranja, FranjaConVigaMinimosYLosaPorCortanteTransversal) {
  FranjaDiseno({5.0, 5.0}, {{40.0}, {80.0}, {40.0}});
  DatosFranja.OpcionViga = true;
  const ResultadoDiseno r = CalcularFranjaRigida1(DatosGeneralesDiseno, 0);
  ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
  const DatosFranjaT& f = DatosFranja;
  EXPECT_DOUBLE_EQ(f.D, 0.25) << "short cantilever: the first trial depth";
  EXPECT_DOUBLE_EQ(f.H, 0.30);
  EXPECT_NEAR(f.Miembros[1].AsMinV, 6.0, 1e-9);
  EXPECT_GE(f.Asy, 5.0 - 1e-12);
  EXPECT_DOUBLE_EQ(f.Columnas[1].AsMin, 5.0);
  for (size_t i = 1; i <= 2; ++i) {
    EXPECT_GT(f.Miembros[i].SeparacionEstribos, 0.0);
    EXPECT_LE(f.Miembros[i].SeparacionEstribos, 30.0);
  }
}

TEST(DisenoFranja, FranjasEspecularesRecibenLosMismosEstribos) {
  const std::vector<ColumnaDiseno> columnas = {{120.0, 0, 0.5, 0.5}, {60.0}, {20.0, 0, 0.3, 0.3, false}, {90.0}};
  std::vector<ColumnaDiseno> espejo(columnas.rbegin(), columnas.rend());
  for (ColumnaDiseno& c : espejo) c.M = -c.M;
  std::vector<double> separacion[2];
  std::vector<int> ramas[2];
  int k = 0;
  const std::vector<ColumnaDiseno>* listas[] = {&columnas, &espejo};
  for (const auto* cols : listas) {
    FranjaDiseno({4.0, 5.0, 3.0}, *cols, 2.0, 0.5);
    if (k == 1) std::swap(DatosFranja.LT[1], DatosFranja.LT[3]);
    DatosFranja.OpcionViga = true;
    DatosFranja.BV = 0.4;
    DatosFranja.HV = 1.0;
    const ResultadoDiseno r = CalcularFranjaRigida1(DatosGeneralesDiseno, 0);
    ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
    for (size_t i = 1; i <= 3; ++i) {
      EXPECT_TRUE(DatosFranja.Miembros[i].FallaFlexion.isEmpty()) << "a beam that carries its moments, span " << i;
      separacion[k].push_back(DatosFranja.Miembros[i].SeparacionEstribos);
      ramas[k].push_back(DatosFranja.Miembros[i].RamasEstribos);
    }
    ++k;
  }
  EXPECT_NE(DatosFranja.Qact1, DatosFranja.Qact2);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(separacion[0][i], separacion[1][2 - i]) << "span " << i + 1;
    EXPECT_EQ(ramas[0][i], ramas[1][2 - i]) << "span " << i + 1;
  }
}

TEST(DisenoFranja, RechazaLaFranjaQueNoSePuedeDisenarConUnMensaje) {
  struct Caso {
    const char* que;
    std::vector<double> luces;
    std::vector<ColumnaDiseno> columnas;
    double B, H, Qadm, balasto;
    bool elastica;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {"sin tramos", {}, {{50.0}}, 2.0, 0.5, 2.0, 2000.0, false},
      {"un solo apoyo", {4.0}, {{50.0}, {50.0, 0, 0.4, 0.4, false}}, 2.0, 0.5, 2.0, 2000.0, false},
      {"tramo de longitud cero", {0.0}, {{50.0}, {50.0}}, 2.0, 0.5, 2.0, 2000.0, false},
      {"carga que no es un número", {4.0}, {{nan}, {50.0}}, 2.0, 0.5, 2.0, 2000.0, false},
      {"columnas sin carga", {4.0}, {{0.0}, {0.0}}, 0.0, 0.0, 2.0, 2000.0, false},
      {"presión admisible nula con ancho por calcular", {4.0}, {{50.0}, {50.0}}, 0.0, 0.0, 0.0, 2000.0, false},
      {"espesor dado menor que el recubrimiento", {4.0}, {{50.0}, {50.0}}, 2.0, 0.04, 2.0, 2000.0, false},
      {"balasto nulo", {4.0}, {{50.0}, {50.0}}, 2.0, 0.5, 2.0, 0.0, true},
      {"franja elástica sin tramos", {}, {{50.0}}, 2.0, 0.5, 2.0, 2000.0, true},
      {"cargas que ningún peralte de hasta 5 m resiste", {4.0}, {{20000.0, 0, 0.3, 0.3}, {20000.0, 0, 0.3, 0.3}}, 0.0, 0.0, 2.0, 2000.0, false},
      {"franja elástica de ancho nulo", {4.0}, {{50.0}, {50.0}}, 0.0, 0.5, 2.0, 2000.0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDiseno(c.luces, c.columnas, c.B, c.H);
    DatosGeneralesDiseno.Qadm = c.Qadm;
    DatosFranja.Balasto = c.balasto;
    DatosFranja.Intervalo = 0.5;
    const double B = DatosFranja.B, H = DatosFranja.H;
    for (bool viga : {false, true}) {
      DatosFranja.OpcionViga = viga;
      const ResultadoDiseno r =
          c.elastica
              ? (viga ? CalcularFranjaElastica1(DatosGeneralesDiseno) : CalcularFranjaElastica(DatosGeneralesDiseno))
              : (viga ? CalcularFranjaRigida1(DatosGeneralesDiseno, 0) : CalcularFranjaRigida(DatosGeneralesDiseno, 0));
      EXPECT_FALSE(r.Correcto);
      EXPECT_FALSE(r.Mensaje.isEmpty());
      EXPECT_EQ(DatosFranja.B, B);
      EXPECT_EQ(DatosFranja.H, H);
      EXPECT_TRUE(DatosFranja.Miembros.empty()) << "a refused design leaves no results";
    }
  }
}

// A beam width of 1e308 (a value no box takes) was refused as "…no tiene solución única", which
// named nothing: the refusal names the datum, and never prints the value.
TEST(DisenoFranja, DatoFueraDeRangoSeRechazaNombrandolo) {
  struct Caso {
    const char* que;
    std::function<void()> fijar;
    QString nombre;
  };
  const Caso casos[] = {
      {"BV = 1e308", [] { DatosFranja.BV = 1e308; }, "El dato BV de la franja"},
      {"HV = -1e308", [] { DatosFranja.HV = -1e308; }, "El dato HV de la franja"},
      {"a span of 1e300 m", [] { DatosFranja.LT[1] = 1e300; }, "La longitud del tramo 1"},
      {"a load of 1e15 tf", [] { DatosFranja.Columnas[2].P = 1e15; }, "Un dato de la columna del eje 2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDiseno({4.0}, {{50.0}, {50.0}}, 2.0, 0.5);
    DatosGeneralesDiseno.Qadm = 2.0;
    DatosFranja.OpcionViga = true;
    DatosFranja.BV = 0.4;
    DatosFranja.HV = 0.8;
    c.fijar();
    const ResultadoDiseno r = CalcularFranjaRigida1(DatosGeneralesDiseno, 0);
    EXPECT_FALSE(r.Correcto);
    EXPECT_TRUE(r.Mensaje.startsWith(c.nombre)) << r.Mensaje.toStdString();
    EXPECT_TRUE(r.Mensaje.endsWith("no es válido o está fuera de rango.") ||
                r.Mensaje.endsWith("no es válida o está fuera de rango."))
        << r.Mensaje.toStdString();
    EXPECT_FALSE(r.Mensaje.contains("E+")) << r.Mensaje.toStdString();
  }
}

// A column of side 0 was designed (its band as wide as d alone) and a column pulling up was taken
// as a load in every kind of strip: both are refused, naming the value, as the footings do. A
// place without a column needs no sides, but a pull stored there is refused all the same.
// Three columns of 40 / 80 / 40 tf on two 4-m spans, with what every kind of strip reads (the
// beam of the strip with one, the soil's springs of the elastic one).
static void FranjaDeTresEjes(const std::string& clase) {
  FranjaDiseno({4.0, 4.0}, {{40.0}, {80.0}, {40.0}}, 2.0, 0.6);
  DatosFranja.OpcionViga = clase.find("beam") != std::string::npos;
  DatosFranja.BV = 0.4;
  DatosFranja.HV = 0.8;
  DatosFranja.Qu1 = DatosFranja.Qu2 = 1.0;
  DatosFranja.Balasto = 2000.0;
  DatosFranja.Intervalo = 0.5;
}

TEST(DisenoFranja, LadoDeColumnaNuloOCargaNegativaSeRechazan) {
  struct Caso {
    const char* que;
    std::function<void()> fijar;
    QString mensaje;  // empty: designed
  };
  const Caso casos[] = {
      {"AX = 0", [] { DatosFranja.Columnas[2].AX = 0.0; }, "¡Revise las dimensiones de la columna del eje 2 AX y AY!"},
      {"AY = -0.0", [] { DatosFranja.Columnas[1].AY = -0.0; }, "¡Revise las dimensiones de la columna del eje 1 AX y AY!"},
      {"P = -1", [] { DatosFranja.Columnas[3].P = -1.0; }, "¡La carga P de la columna del eje 3 no puede ser negativa!"},
      {"no column on axis 2, no sides", [] {
         DatosFranja.Columnas[2].Opcion = false;
         DatosFranja.Columnas[2].AX = DatosFranja.Columnas[2].AY = 0.0;
       }, {}},
      {"no column on axis 2, P = -1 stored there", [] {
         DatosFranja.Columnas[2].Opcion = false;
         DatosFranja.Columnas[2].P = -1.0;
       }, "¡La carga P de la columna del eje 2 no puede ser negativa!"},
  };
  struct Clase {
    const char* que;
    std::function<ResultadoDiseno()> calcular;
  };
  const Clase clases[] = {
      {"rigid strip", [] { return CalcularFranjaRigida(DatosGeneralesDiseno, 0); }},
      {"rigid strip with a beam", [] { return CalcularFranjaRigida1(DatosGeneralesDiseno, 0); }},
      {"strip of a rigid mat", [] { return CalcularFranjaRigida(DatosGeneralesDiseno, 1); }},
      {"strip on elastic soil", [] { return CalcularFranjaElastica(DatosGeneralesDiseno); }},
  };
  for (const Clase& k : clases) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(k.que) + ": " + c.que);
      FranjaDeTresEjes(k.que);
      c.fijar();
      const ResultadoDiseno r = k.calcular();
      EXPECT_EQ(r.Mensaje, c.mensaje);
      EXPECT_EQ(r.Correcto, c.mensaje.isEmpty());
    }
  }
}

// F sizes a footing strip's plan from the service loads, so at 0 it is refused by name; the strips
// cut from a rigid mat and the strip on elastic soil do not use it.
TEST(DisenoFranja, FactorDePesoPropioNuloSoloLoRechazanLasFranjasQueLoUsan) {
  struct Clase {
    const char* que;
    std::function<ResultadoDiseno()> calcular;
    QString mensaje;  // empty: designed
  };
  const QString motivo = QStringLiteral("¡El factor de peso propio F de los Datos Generales debe ser mayor que cero!");
  const Clase clases[] = {
      {"rigid strip", [] { return CalcularFranjaRigida(DatosGeneralesDiseno, 0); }, motivo},
      {"rigid strip with a beam", [] { return CalcularFranjaRigida1(DatosGeneralesDiseno, 0); }, motivo},
      {"strip of a rigid mat", [] { return CalcularFranjaRigida(DatosGeneralesDiseno, 1); }, {}},
      {"strip on elastic soil", [] { return CalcularFranjaElastica(DatosGeneralesDiseno); }, {}},
  };
  const double factor = DatosGeneralesDiseno.FactorB;
  for (const Clase& k : clases) {
    SCOPED_TRACE(k.que);
    FranjaDeTresEjes(k.que);
    DatosGeneralesDiseno.FactorB = 0.0;
    const ResultadoDiseno r = k.calcular();
    DatosGeneralesDiseno.FactorB = factor;
    EXPECT_EQ(r.Mensaje, k.mensaje);
    EXPECT_EQ(r.Correcto, k.mensaje.isEmpty());
  }
}

TEST(DisenoFranja, FranjaElasticaValoresDeTramoYAceroTransversal) {
  // Three columns on 2 × 4 m, base 1.5 × 0.6, columns 0.6 along, 0.3 across.
  FranjaDiseno({4.0, 4.0}, {{40.0, 0, 0.6, 0.3}, {80.0, 0, 0.6, 0.3}, {40.0, 0, 0.6, 0.3}}, 1.5, 0.6);
  DatosFranja.Balasto = 2000.0;
  DatosFranja.Intervalo = 0.5;
  const ResultadoDiseno r = CalcularFranjaElastica(DatosGeneralesDiseno);
  ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
  const DatosFranjaT& f = DatosFranja;
  EXPECT_DOUBLE_EQ(f.SumaLT, 8.0);
  EXPECT_DOUBLE_EQ(f.D, 0.55);
  // Soil load balances the column loads.
  double suma = 0.0;
  for (int k = 1; k <= f.NumeroJuntas; ++k) suma += f.Juntas[static_cast<size_t>(k)].Rigidez * f.Juntas[static_cast<size_t>(k)].DY;
  EXPECT_NEAR(suma, 160.0, 1e-6);
  const JuntaFranja& centro = f.Juntas[9];
  EXPECT_DOUBLE_EQ(centro.X, 4.0);
  EXPECT_DOUBLE_EQ(f.Miembros[1].MuJ, std::fabs(centro.MJ) > std::fabs(centro.MI) ? centro.MJ : centro.MI);
  EXPECT_GT(f.Miembros[1].MuJ, 0.0) << "bottom face in tension under the column";
  EXPECT_NEAR(f.Miembros[1].MuJ, f.Miembros[2].MuI, 1e-9);
  EXPECT_NEAR(f.Miembros[1].MMax, f.Miembros[2].MMax, 1e-6) << "symmetric strip";
  EXPECT_NEAR(f.Miembros[1].LMax + f.Miembros[2].LMax, 4.0, 1e-9);
  EXPECT_DOUBLE_EQ(f.Miembros[1].AsJ, DisenoDobleArmado(1.55 * f.Miembros[1].MuJ, 1.5, 0.55, DatosGeneralesDiseno.FC,
                                                        DatosGeneralesDiseno.FY, DatosGeneralesDiseno.D8)
                                          .AreaTraccion);
  const ColumnaFranja& medio = f.Columnas[2];
  const double w = 0.6 + 1.5 * 0.55;
  EXPECT_DOUBLE_EQ(medio.B, w);
  EXPECT_DOUBLE_EQ(medio.Asy, AreaAceroFlexionD(medio.QU * w * 0.6 * 0.6 / 2.0, w, 0.55, DatosGeneralesDiseno.FC,
                                                DatosGeneralesDiseno.FY));
  EXPECT_DOUBLE_EQ(f.Columnas[1].B, 0.6 + 0.75 * 0.55);
  // Each band is laid with at least the slab's minimum, as the rigid strip's bands are.
  for (size_t j = 1; j <= 3; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    EXPECT_DOUBLE_EQ(c.AsMin, 0.002 * 0.55 * 10000.0) << "axis " << j;
    EXPECT_DOUBLE_EQ(AceroBandaPorMetro(c), std::max(c.Asy / c.B, c.AsMin)) << "axis " << j;
  }
}

TEST(DisenoFranja, FranjaElasticaConVigaConservaElSignoDeLaReaccion) {
  // A large end moment lifts the far end: its pressure stays negative (uplift).
  FranjaDiseno({6.0}, {{30.0, -120.0}, {5.0}}, 1.2, 0.4);
  DatosFranja.OpcionViga = true;
  DatosFranja.BV = 0.4;
  DatosFranja.HV = 0.8;
  DatosFranja.Balasto = 3000.0;
  DatosFranja.Intervalo = 0.25;
  const ResultadoDiseno r = CalcularFranjaElastica1(DatosGeneralesDiseno);
  ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
  const DatosFranjaT& f = DatosFranja;
  EXPECT_LT(f.Columnas[1].QU * f.Columnas[2].QU, 0.0) << "one end pressed, the other lifted";
  EXPECT_GE(f.Asy, 0.002 * 0.35 * 10000.0 - 1e-12);
  EXPECT_GT(f.Miembros[1].SeparacionEstribos, 0.0);
  EXPECT_LE(f.Miembros[1].SeparacionEstribos, 30.0);
  for (double v : {f.Miembros[1].AsI, f.Miembros[1].AsJ, f.Miembros[1].AsT}) EXPECT_TRUE(std::isfinite(v));
}

namespace {

// The statics of the strip as the test works it out from the data alone: the soil load per metre
// linear over the whole footing (its edge values from the design's span loads), the factored loads
// and moments of the ticked columns at their axes. Moment with the top face in tension positive,
// shear dM/dx; `antes` leaves out the loads standing at x itself.
struct EstaticaPrueba {
  std::vector<double> x, PU, MU;
  double x0 = 0, w1 = 0, k = 0;
  double M(double s, bool antes) const {
    const double t = s + x0;
    double m = -(w1 * t * t / 2.0 + k * t * t * t / 6.0);
    for (size_t j = 1; j < x.size(); ++j)
      if (x[j] < s || (x[j] == s && !antes)) m += PU[j] * (s - x[j]) - MU[j];
    return m;
  }
  double V(double s, bool antes) const {
    const double t = s + x0;
    double v = -(w1 * t + k * t * t / 2.0);
    for (size_t j = 1; j < x.size(); ++j)
      if (x[j] < s || (x[j] == s && !antes)) v += PU[j];
    return v;
  }
};

EstaticaPrueba EstaticaDeLaFranja() {
  const DatosFranjaT& f = DatosFranja;
  EstaticaPrueba e;
  const size_t ejes = static_cast<size_t>(f.NT) + 1;
  e.x.assign(ejes + 1, 0.0);
  e.PU.assign(ejes + 1, 0.0);
  e.MU.assign(ejes + 1, 0.0);
  for (size_t j = 1; j <= ejes; ++j) {
    if (j > 1) e.x[j] = e.x[j - 1] + f.LT[j - 1];
    if (!f.Columnas[j].Opcion) continue;
    e.PU[j] = f.FS * f.Columnas[j].P;
    e.MU[j] = f.FS * f.Columnas[j].M;
  }
  const auto [w1, w2] = CargasEnBordes();
  e.x0 = f.Columnas[1].AX / 2.0;
  e.w1 = w1;
  e.k = (w2 - w1) / f.L;
  return e;
}

}  // namespace

// The sample's strips by hand. FR-1 (spans 4.00 and 5.00, PU 93.0 / 139.5 / 77.5 tf, MU 4.65 tf·m
// at axis 2, overhangs 0.20 m): Nu = 310 tf with its resultant 4.065 m from axis 1, so the soil
// load runs from 42.136 to 23.822 tf/m over 9.40 m; at axis 1 the overhang's soil is 8.388 tf
// (VU = 93 − 8.388 = 84.612) and its moment −0.840; at axis 2 the moment is 93·4 − 347.58 =
// +24.421 left of the column and 24.421 − 4.65 = 19.771 right of it (top face in tension, the
// soil side); span 1's largest moment is 87.823 where the shear vanishes, 2.133 m from axis 1,
// span 2's 101.161 at 2.292 m from axis 2. FR-2 (4.50 / 5.00 / 4.50, PU 69.75 / 124 / 124 / 69.75,
// MU +3.875 and −3.875 at axes 2 and 3): uniform 387.5 / 14.4 = 26.910 tf/m; at axis 2
// 69.75·4.5 − 26.91·4.7²/2 = 16.657 left, 12.782 right; span 1's largest 76.446 at 2.392 m,
// span 2's 12.782 + 67.274·2.5 − 26.91·2.5²/2 = 96.875 at mid-span. (The continuous beam on the
// axes gave FR-1 57.180 / 187.876 / 51.753 tf at the axes, +40.037 and +52.491 in the spans and
// −84.467 at axis 2.)
TEST(DisenoFranja, LasFranjasDeLaMuestraSalenDeLaEstatica) {
  struct Tramo {
    double MuI, VuI, MMax, LMax, MuJ, VuJ;
  };
  struct Caso {
    const char* que;
    bool viga;
    std::vector<double> luces;
    std::vector<ColumnaDiseno> columnas;
    double B, H;
    std::vector<Tramo> tramos;
  };
  const Caso casos[] = {
      {"FR-1, losa de ancho calculado", false, {4.0, 5.0}, {{60.0}, {90.0, 3.0}, {50.0}}, 0.0, 0.0,
       {{-0.840, 84.612, 87.823, 2.133, 24.421, 66.786}, {19.771, 72.714, 101.161, 2.292, -0.479, 72.697}}},
      {"FR-2, con viga y dimensiones dadas", true, {4.5, 5.0, 4.5}, {{45.0}, {80.0, 2.5}, {80.0, -2.5}, {45.0}}, 1.6, 0.45,
       {{-0.538, 64.368, 76.446, 2.392, 16.657, 56.726},
        {12.782, 67.274, 96.875, 2.500, 12.782, 67.274},
        {16.657, 56.726, 76.446, 2.108, -0.538, 64.368}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDiseno(c.luces, c.columnas, c.B, c.H);
    DatosFranja.OpcionViga = c.viga;
    DatosFranja.BV = 0.4;
    DatosFranja.HV = 0.9;
    const ResultadoDiseno r =
        c.viga ? CalcularFranjaRigida1(DatosGeneralesDiseno, 0) : CalcularFranjaRigida(DatosGeneralesDiseno, 0);
    ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
    const DatosFranjaT& f = DatosFranja;
    for (size_t i = 1; i <= c.tramos.size(); ++i) {
      SCOPED_TRACE(i);
      const MiembroFranja& m = f.Miembros[i];
      const Tramo& t = c.tramos[i - 1];
      EXPECT_NEAR(m.MuI, t.MuI, 0.001);
      EXPECT_NEAR(m.VuI, t.VuI, 0.001);
      EXPECT_NEAR(m.MMax, t.MMax, 0.001);
      EXPECT_NEAR(m.LMax, t.LMax, 0.001);
      EXPECT_NEAR(m.MuJ, t.MuJ, 0.001);
      EXPECT_NEAR(m.VuJ, t.VuJ, 0.001);
      EXPECT_TRUE(m.FallaFlexion.isEmpty()) << m.FallaFlexion.toStdString();
      EXPECT_EQ(m.AsCT, 0.0) << "singly reinforced";
    }
    EXPECT_DOUBLE_EQ(f.D, c.viga ? 0.40 : 0.55) << "the depth shear and punching give";
  }
}

// Strips across the dialog's range, slab and beam alike: every shear jump is its column's PU and
// every moment jump its MU, an unticked axis is only a station, the moments are the statics
// the test works out itself, and no span or support carries less steel than its moment needs.
TEST(DisenoFranja, LaFranjaRigidaEstaEnEquilibrioConSusCargas) {
  struct Caso {
    const char* que;
    std::vector<double> luces;
    std::vector<ColumnaDiseno> columnas;
    double B, H;
    double factorB = 1.0;  // sizes the plan and nothing else
  };
  const Caso casos[] = {
      {"un tramo", {6.0}, {{120.0}, {80.0}}, 0.0, 0.0},
      {"FactorB 1.30: la presión mayorada es la de las cargas mayoradas", {4.0, 6.0}, {{50.0, 6.0}, {140.0}, {90.0, -4.0}}, 0.0, 0.0, 1.3},
      // End columns a micrometre wide (one of no width is refused): practically no overhang.
      {"sin voladizos", {4.0, 5.0}, {{60.0, 0, 1e-6, 0.4}, {90.0}, {50.0, 0, 1e-6, 0.4}}, 0.0, 0.0},
      {"voladizos largos", {5.0, 5.0}, {{100.0, 0, 1.6, 0.5}, {200.0}, {80.0, 0, 1.2, 0.5}}, 0.0, 0.0},
      {"momento de columna grande", {5.0, 6.0}, {{80.0, 40.0}, {150.0, -60.0}, {70.0, 25.0}}, 0.0, 0.0},
      {"eje sin columna", {3.0, 3.0, 5.0}, {{60.0}, {45.0, 8.0, 0.4, 0.4, false}, {90.0}, {70.0}}, 0.0, 0.0},
      {"seis tramos de cargas muy desiguales", {3.0, 8.0, 4.5, 6.0, 3.5, 7.0},
       {{20.0}, {300.0, 10.0}, {40.0}, {250.0}, {25.0, -5.0}, {180.0}, {30.0}}, 0.0, 0.0},
      {"ancho y espesor dados pequeños", {3.0, 3.0}, {{30.0}, {50.0}, {30.0}}, 0.6, 0.35},
      {"ancho y espesor dados grandes", {8.0, 8.0}, {{300.0, 20.0}, {300.0}, {280.0, -20.0}}, 5.0, 2.0},
  };
  const int32_t fc = 250, fy = 4200;
  for (const Caso& c : casos) {
    for (bool viga : {false, true}) {
      SCOPED_TRACE(std::string(c.que) + (viga ? ", con viga" : ", losa"));
      FranjaDiseno(c.luces, c.columnas, c.B, c.H);
      DatosGeneralesDiseno.FactorB = c.factorB;
      DatosFranja.OpcionViga = viga;
      DatosFranja.BV = 0.5;
      DatosFranja.HV = 1.2;
      const ResultadoDiseno r =
          viga ? CalcularFranjaRigida1(DatosGeneralesDiseno, 0) : CalcularFranjaRigida(DatosGeneralesDiseno, 0);
      ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
      const DatosFranjaT& f = DatosFranja;
      const EstaticaPrueba e = EstaticaDeLaFranja();
      const size_t n = static_cast<size_t>(f.NT);
      // The soil carries the columns: the pressure's resultant and its moment are theirs.
      double Nu = 0.0, Mu = 0.0;
      for (size_t j = 1; j <= n + 1; ++j) {
        Nu += e.PU[j];
        Mu += e.PU[j] * e.x[j] + e.MU[j];
      }
      const double S = f.SumaLT, xe = f.Columnas[n + 1].AX / 2.0;
      EXPECT_NEAR(e.V(S + xe, false), 0.0, 1e-6 * Nu) << "shear closes at the far end";
      EXPECT_NEAR(e.M(S + xe, false), 0.0, 1e-6 * std::fabs(Mu) + 1e-6) << "moment closes at the far end";
      for (size_t j = 1; j <= n + 1; ++j) {
        SCOPED_TRACE("eje " + std::to_string(j));
        const double vAntes = j == 1 ? e.V(0.0, true) : -f.Miembros[j - 1].VuJ;
        const double vDespues = j <= n ? f.Miembros[j].VuI : e.V(S, false);
        const double mAntes = j == 1 ? e.M(0.0, true) : f.Miembros[j - 1].MuJ;
        const double mDespues = j <= n ? f.Miembros[j].MuI : e.M(S, false);
        EXPECT_NEAR(vDespues - vAntes, e.PU[j], 0.01);
        EXPECT_NEAR(mAntes - mDespues, e.MU[j], 0.01);
        EXPECT_EQ(f.Columnas[j].PU, e.PU[j]);
      }
      const double b = viga ? f.BV : f.B, d = viga ? f.HV - 0.05 : f.D;
      const auto necesario = [&](double momento) { return DisenoDobleArmado(momento, b, d, fc, fy, 0.05).AreaTraccion; };
      for (size_t i = 1; i <= n; ++i) {
        SCOPED_TRACE("tramo " + std::to_string(i));
        const MiembroFranja& m = f.Miembros[i];
        const double xi = e.x[i], L = f.LT[i];
        EXPECT_NEAR(m.MuI, e.M(xi, false), 0.01);
        EXPECT_NEAR(m.VuI, e.V(xi, false), 0.01);
        EXPECT_NEAR(m.MuJ, e.M(xi + L, true), 0.01);
        EXPECT_NEAR(m.VuJ, -e.V(xi + L, true), 0.01);
        double mayor = -1e300, menor = 1e300;
        for (int k = 0; k <= 400; ++k) {
          const double x = xi + L * k / 400.0;
          const double mv = e.M(x, k == 400);
          mayor = std::max(mayor, mv);
          menor = std::min(menor, mv);
        }
        EXPECT_GE(m.MMax, mayor - 1e-6);
        EXPECT_NEAR(m.MMax, mayor, 0.01);
        EXPECT_NEAR(e.M(xi + m.LMax, m.LMax >= L), m.MMax, 0.01);
        EXPECT_GE(m.AsT, necesario(std::max(mayor, 0.0)) - 1e-9) << "top steel of the span";
        const double bajoI = std::min({e.M(xi, true), e.M(xi, false), 0.0});
        const double bajoJ = std::min({e.M(xi + L, true), e.M(xi + L, false), 0.0});
        EXPECT_GE(m.AsI, necesario(bajoI) - 1e-9) << "bottom steel at I";
        EXPECT_GE(m.AsJ, necesario(bajoJ) - 1e-9) << "bottom steel at J";
        EXPECT_GE(std::max(m.AsI, m.AsJ), necesario(std::min(menor, 0.0)) - 1e-9) << "bottom steel of the span";
      }
    }
  }
}

namespace {

// φMn (tf·m) of b × d (m) with As (cm²) in tension and As' (cm²) 0.05 m below the compressed face,
// by strain compatibility: the tension steel yields, the compression steel works at its strain.
double MomentoResistente(double As, double Asp, double b, double d, double fc, double fy) {
  b *= 100.0;
  d *= 100.0;
  const double dp = 5.0, beta1 = 0.85;
  const auto fsp = [&](double c) { return std::clamp(6300.0 * (c - dp) / c, -fy, fy); };
  double bajo = 1e-9, alto = d;
  for (int k = 0; k < 200; ++k) {
    const double c = (bajo + alto) / 2.0;
    (0.85 * fc * b * beta1 * c + Asp * fsp(c) < As * fy ? bajo : alto) = c;
  }
  const double c = (bajo + alto) / 2.0, a = beta1 * c;
  return 0.9 * (0.85 * fc * b * a * (d - a / 2.0) + Asp * fsp(c) * (d - dp)) / 1e5;
}

}  // namespace

// Searched strips deepen until each span's steel makes a buildable section that carries its moment;
// given dimensions keep their depth and a span they cannot carry is marked failing wherever the
// strip is shown; a strip no depth up to 5 m carries is refused with what fails named.
TEST(DisenoFranja, LaFlexionSeResisteConElPeralteOSeMarcaLaFalla) {
  struct Caso {
    const char* que;
    std::vector<double> luces;
    std::vector<ColumnaDiseno> columnas;
    double B, H;
    bool viga;
    bool marcada;             // a span is marked failing in flexure
    const char* motivo = "";  // and the reason it is marked with says so
    double d8 = 0.05;
  };
  const Caso casos[] = {
      {"FR-1 de la muestra, simplemente armada", {4.0, 5.0}, {{60.0}, {90.0, 3.0}, {50.0}}, 0.0, 0.0, false, false},
      {"luces de 10 m", {10.0, 10.0, 10.0}, {{100.0}, {400.0}, {400.0}, {100.0}}, 0.0, 0.0, false, false},
      {"momentos de columna opuestos: la flexión pide más peralte que el corte", {6.0},
       {{100.0, 5000.0}, {100.0, -5000.0}}, 0.0, 0.0, false, false},
      {"cargas grandes en dos tramos", {8.0, 8.0}, {{300.0, 20.0}, {300.0}, {280.0, -20.0}}, 0.0, 0.0, false, false},
      {"ancho y espesor dados que la cargan", {3.0, 3.0}, {{30.0}, {50.0}, {30.0}}, 0.6, 0.35, false, false},
      {"espesor dado delgado bajo cargas grandes", {4.0}, {{150.0}, {150.0}}, 1.5, 0.30, false, true, "8 %"},
      {"viga pequeña bajo cargas grandes", {5.0, 5.0}, {{100.0}, {200.0}, {100.0}}, 0.0, 0.0, true, true, "8 %"},
      // A cover of 7.5 cm on d 0.25 m lies below the neutral axis of a doubly reinforced section.
      {"recubrimiento bajo el eje neutro en los apoyos", {6.0}, {{100.0, 300.0}, {100.0, -300.0}}, 1.0, 0.325, false,
       true, "eje neutro", 0.075},
      // Short spans under opposite column moments: the supports, not the spans, ask for compression steel.
      {"apoyos que piden acero en compresión, buscada", {2.0}, {{10.0, 30.0}, {10.0, -30.0}}, 0.0, 0.0, false, false},
      {"apoyos que piden acero en compresión, espesor dado", {2.0}, {{10.0, 30.0}, {10.0, -30.0}}, 1.0, 0.35, false,
       true, "apoyo necesita acero en compresión"},
      {"apoyos de la viga que piden acero en compresión", {2.0}, {{10.0, 40.0}, {10.0, -40.0}}, 0.0, 0.0, true, true,
       "apoyo necesita acero en compresión"},
      // On d 0.25 m a cover of 7.5 cm lies below the neutral axis of the span's doubly reinforced section.
      {"recubrimiento bajo el eje neutro en el tramo", {3.0}, {{50.0}, {50.0}}, 1.0, 0.325, false, true, "eje neutro",
       0.075},
      {"viga que la carga", {5.0, 5.0}, {{100.0}, {200.0}, {100.0}}, 0.0, 0.0, true, false},
  };
  const double fc = 250, fy = 4200;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDiseno(c.luces, c.columnas, c.B, c.H);
    DatosGeneralesDiseno.D8 = c.d8;
    DatosFranja.OpcionViga = c.viga;
    DatosFranja.BV = c.marcada ? 0.3 : 0.5;
    DatosFranja.HV = c.marcada ? 0.5 : 1.5;
    const ResultadoDiseno r =
        c.viga ? CalcularFranjaRigida1(DatosGeneralesDiseno, 0) : CalcularFranjaRigida(DatosGeneralesDiseno, 0);
    ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
    const DatosFranjaT& f = DatosFranja;
    const double b = c.viga ? f.BV : f.B, d = c.viga ? f.HV - 0.05 : f.D;
    bool marcada = false;
    for (size_t i = 1; i <= c.luces.size(); ++i) {
      SCOPED_TRACE("tramo " + std::to_string(i));
      const MiembroFranja& m = f.Miembros[i];
      if (!m.FallaFlexion.isEmpty()) {
        marcada = true;
        EXPECT_TRUE(m.FallaFlexion.contains(QString::fromUtf8(c.motivo))) << m.FallaFlexion.toStdString();
        EXPECT_EQ(VerificacionCortanteTramo(m, c.viga).toStdString(), "Falla");
        continue;
      }
      EXPECT_LE(m.AsT / (b * d * 1e4), 0.08) << "tension steel that can be placed";
      EXPECT_LE(m.AsCT / (b * d * 1e4), 0.08) << "compression steel that can be placed";
      EXPECT_GE(m.AsCT, 0.0);
      EXPECT_GE(MomentoResistente(m.AsT, m.AsCT, b, d, fc, fy), std::max(m.MMax, 0.0) * (1.0 - 1e-6));
      // A support's bars are laid with no compression steel beside them: alone they carry its moment,
      // within the singly reinforced range, or the span is marked.
      for (const auto& [As, Mu] : {std::pair{m.AsI, m.MuI}, std::pair{m.AsJ, m.MuJ}}) {
        EXPECT_LE(As * fy / (fc * b * d * 1e4), 0.18 + 1e-9) << "support steel singly reinforced";
        EXPECT_GE(MomentoResistente(As, 0.0, b, d, fc, fy), -std::min(Mu, 0.0) * (1.0 - 1e-6)) << "support steel";
      }
    }
    EXPECT_EQ(marcada, c.marcada);
    EXPECT_EQ(FallasDibujoFranjaRigida(f, DatosGeneralesDiseno).contains(QStringLiteral("Falla por Flexión")), c.marcada);
    if (!c.marcada || c.viga) continue;
    EXPECT_DOUBLE_EQ(f.H, c.H) << "given dimensions keep their depth";
  }

  // Opposite column moments bend the span between them with no shear: no depth up to 5 m makes its
  // section sound.
  FranjaDiseno({6.0}, {{100.0, 400000.0}, {100.0, -400000.0}});
  const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno, 0);
  EXPECT_FALSE(r.Correcto);
  EXPECT_TRUE(r.Mensaje.startsWith("La flexión del tramo 1 no se resiste con un peralte efectivo de hasta 5.00 m"))
      << r.Mensaje.toStdString();
}

// A statics shear no depth up to 5.00 m carries refuses the strip. A heavy inner column between two
// light ones: the soil, 400 tf/m, outweighs the light columns at once, and 5 m from the inner
// column's face 245 tf remain (115 tf/m² on 0.5 × 5 m); the continuous beam on the axes, whose
// reactions are not the loads, found a depth near 3 m.
TEST(DisenoFranja, CortanteDeLaEstaticaSinPeralteSuficienteRechazaLaFranja) {
  FranjaDiseno({6.0, 6.0}, {{100.0}, {3000.0}, {100.0}}, 0.5, 1.0);
  const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno, 0);
  EXPECT_FALSE(r.Correcto);
  EXPECT_TRUE(r.Mensaje.startsWith("El cortante a lo largo de la franja no se resiste con un peralte efectivo de hasta 5.00 m"))
      << r.Mensaje.toStdString();
  EXPECT_TRUE(DatosFranja.Miembros.empty());
}
