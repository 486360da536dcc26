#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>

#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "footings/engine/DimensionesZapata.h"
#include "footings/engine/GeneralDirectas.h"
#include "ComprobacionZapata.h"

using namespace cimbra;

namespace {

// Bar table from the shipped bar file, as the windows load it.
class DisenoZapata : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QDir().mkpath(CaminoBaseDatos());
    const QString destino = CaminoBaseDatos() + "/DiametroVyr.cbl";
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(RutaPrograma("Imagen/DiametroVyr.cbl"), destino));
    CargarDiametros();
    ASSERT_GE(NumeroDiametros, 7);
  }
  void SetUp() override {
    g = DatosGeneralesDisenoT{};
    OpcionDiametroBarras = 1;  // designations: "#5"
    BarraElegidaX = BarraElegidaY = 0;
  }
  static DatosZapataT Zapata(double p, double mx, double my, double pu, double mux, double muy,
                             double bx = 0, double by = 0) {
    DatosZapataT z;
    z.Nombre = "Z-1";
    z.P = p; z.MX = mx; z.MY = my;
    z.PU = pu; z.MUX = mux; z.MUY = muy;
    z.BX = bx; z.BY = by;
    return z;
  }
  DatosGeneralesDisenoT g;
  ArmadurasZapata arm;
};

}  // namespace

TEST_F(DisenoZapata, ZapataCentradaSinMomentos) {
  // 100 tf on 2 kgf/cm2: side sqrt(5) = 2.236 -> 2.24 -> 2.25 m.
  DatosZapataT z = Zapata(100, 0, 0, 155, 0, 0);
  const ResultadoDisenoZapata r = DisenarZapata(z, g, arm);
  ASSERT_EQ(r.estado, EstadoDiseno::Disenada);
  EXPECT_TRUE(r.planoAgrandado);
  EXPECT_DOUBLE_EQ(z.BX, 2.25);
  EXPECT_DOUBLE_EQ(z.BY, 2.25);
  EXPECT_EQ(z.FueraTercio, 0);
  EXPECT_NEAR(z.QuDiseno, 155 / 5.0625, 1e-9);  // contact area as it is
  EXPECT_DOUBLE_EQ(z.D1, 0.33);
  EXPECT_DOUBLE_EQ(z.D2, 0.28);
  EXPECT_NEAR(z.D, 0.35, 1e-12);  // 0.33 plus the 5 cm cover lands on 0.40
  EXPECT_NEAR(z.H, 0.40, 1e-12);
  EXPECT_NEAR(r.Gancho, 0.20, 1e-12);
  EXPECT_NEAR(z.MXX, 29.4715, 1e-4);
  EXPECT_NEAR(z.ASXC, 22.9385, 1e-4);
  EXPECT_NEAR(z.AsMin, 7.0, 1e-12);
  // Spacings 7, 12, 19, 28, 38, 50 cm: only #4 (12) , #5 (19) and #6 (28) are accepted.
  EXPECT_EQ(arm.BarrasX, (std::vector<int16_t>{2, 3, 4}));
  EXPECT_EQ(arm.ListaX, (QStringList{"#4", "#5", "#6"}));
  EXPECT_EQ(arm.TextosBarrasX[3].TextoPorMetro, "#5 @ .19 x 2.55 m");
  EXPECT_EQ(arm.TextosBarrasX[3].TextoTotal, "13 #5 x 2.55 m");
  EXPECT_TRUE(arm.TextosBarrasX[1].TextoPorMetro.isEmpty());
  EXPECT_EQ(r.BarraElegidaX, 1);
}

TEST_F(DisenoZapata, BiaxialDentroDelTercioCentral) {
  DatosZapataT z = Zapata(100, 10, 5, 155, 15.5, 7.75, 2.5, 2.5);
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(z.FueraTercio, 0);
  EXPECT_NEAR(z.Qu1, 33.728, 1e-9);
  EXPECT_NEAR(z.Qu2, 27.776, 1e-9);
  EXPECT_NEAR(z.Qu3, 21.824, 1e-9);
  EXPECT_NEAR(z.Qu4, 15.872, 1e-9);
  // Inside the central third the design pressure is the mean of Qu1 and Qu2.
  EXPECT_NEAR(z.QuDiseno, 30.752, 1e-9);
  EXPECT_DOUBLE_EQ(z.D1, 0.39);
  EXPECT_NEAR(z.D, 0.40, 1e-12);
}

TEST_F(DisenoZapata, FueraDelTercioCentralConUnLadoLevantado) {
  // e = 0.5 m > 2/6: Qu2 and Qu4 negative (-0.5 q0), Qu1 and Qu3 2.5 q0, q0 = 7.75.
  DatosZapataT z = Zapata(20, 0, 10, 31, 0, 15.5, 2.0, 2.0);
  z.PorcMY = 100;
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(z.FueraTercio, -1);
  EXPECT_NEAR(z.EX, 0.5, 1e-12);
  EXPECT_NEAR(z.QuDiseno, 19.375, 1e-9);
}

TEST_F(DisenoZapata, FueraDelTercioCentralConTodasLasEsquinasComprimidas) {
  // Service eccentricity 0.5 m (outside), factored one 10/31 m: every corner in compression.
  DatosZapataT z = Zapata(20, 0, 10, 31, 0, 10, 2.0, 2.0);
  z.PorcMY = 100;
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(z.FueraTercio, -1);
  EXPECT_NEAR(z.Qu1, 15.25, 1e-9);
  EXPECT_NEAR(z.Qu4, 0.25, 1e-9);
  EXPECT_NEAR(z.QuDiseno, 10.25, 1e-9);  // (Qu3 + Qu1 + Qu4) / 3
}

TEST_F(DisenoZapata, LevantamientoSinCasoPrevistoUsaLaMayorPresion) {
  // A moment about X alone that lifts one side: Qu3 and Qu4 both negative, a case the three
  // partial-contact rules do not cover. The whole plan is designed for the largest corner
  // pressure instead of a zero pressure (which would leave minimum depth and steel).
  DatosZapataT z = Zapata(20, 10, 0, 31, 15.5, 0, 2.0, 2.0);
  z.PorcMX = 100;
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(z.FueraTercio, -1);
  EXPECT_LT(z.Qu3, 0.0);
  EXPECT_LT(z.Qu4, 0.0);
  EXPECT_NEAR(z.QuDiseno, 19.375, 1e-9);  // 2.5 q0
  EXPECT_GT(z.MXX, 0.0);
}

TEST_F(DisenoZapata, ExcentricidadIgualAlSextoCuentaDentro) {
  DatosZapataT z = Zapata(30, 0, 10, 46.5, 0, 15.5, 2.0, 2.0);
  z.PorcMY = 100;  // EX = 10/30 = BX/6 exactly
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(z.FueraTercio, 0);
}

TEST_F(DisenoZapata, ZapataPequenaTomaElPeralteMinimo) {
  DatosZapataT z = Zapata(20, 0, 0, 31, 0, 0, 1.0, 1.0);
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_NEAR(z.D, 0.25, 1e-12);
  EXPECT_NEAR(z.H, 0.30, 1e-12);
  // Minimum steel governs the spacing and the bar count: 5.00 cm²/m of #3 at 14 cm, 8 spaces of
  // 14 cm cover 1.0 m: 9 bars (the flexural steel alone gave 3, a third of the footing).
  EXPECT_NEAR(z.AsMin, 5.0, 1e-12);
  EXPECT_EQ(arm.TextosBarrasX[1].TextoPorMetro, "#3 @ .14 x 1.20 m");
  EXPECT_EQ(arm.TextosBarrasX[1].TextoTotal, "9 #3 x 1.20 m");
}

TEST_F(DisenoZapata, TotalDeBarrasCuentaElAceroQueEspaciaElTexto) {
  // A light footing whose minimum steel sets the spacing: the total count comes from that steel
  // too, so that the bars of the total text cover the footing at the spacing of the other text.
  DatosZapataT z = Zapata(20, 0, 0, 30, 0, 0);
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  ASSERT_LT(z.AsXD, z.AsMin) << "the minimum governs";
  ASSERT_FALSE(arm.BarrasX.empty());
  for (int16_t i : arm.BarrasX) {
    const auto k = static_cast<size_t>(i);
    const double s = SeparacionArmadura(i, z.AsMin);
    const int esperado = static_cast<int>(std::ceil(100.0 * z.BY / s)) + 1;
    EXPECT_EQ(arm.TextosBarrasX[k].TextoTotal.section(' ', 0, 0).toInt(), esperado) << arm.TextosBarrasX[k].TextoTotal.toStdString();
    EXPECT_GE(esperado * AreaBarraZapata[k], z.AsMin * z.BY) << "the bars hold the steel the spacing gives";
  }
  for (int16_t i : arm.BarrasY) {
    const auto k = static_cast<size_t>(i);
    const int esperado = static_cast<int>(std::ceil(100.0 * z.BX / SeparacionArmadura(i, z.AsMin))) + 1;
    EXPECT_EQ(arm.TextosBarrasY[k].TextoTotal.section(' ', 0, 0).toInt(), esperado);
  }
}

TEST_F(DisenoZapata, SinCargasNoSeDisena) {
  struct Caso { const char* que; double p, pu, qadm; } casos[] = {
      {"no service load", 0, 10, 2}, {"no factored load", 10, 0, 2}, {"no allowable pressure", 10, 15, 0}};
  for (const Caso& c : casos) {
    DatosZapataT z = Zapata(c.p, 0, 0, c.pu, 0, 0, 2, 2);
    z.D = 0.77;
    g.Qadm = c.qadm;
    EXPECT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::SinCargas) << c.que;
    EXPECT_EQ(z.D, 0.77) << c.que;  // previous results stay
  }
}

TEST_F(DisenoZapata, DatosImposiblesSeRechazanSinNaN) {
  struct Caso { const char* que; double ax, bx; int fc; } casos[] = {
      {"pedestal larger than the footing", 3.0, 2.0, 250},
      {"zero concrete strength", 0.4, 2.0, 0},
  };
  for (const Caso& c : casos) {
    DatosZapataT z = Zapata(10, 0, 0, 15, 0, 0, c.bx, c.bx);
    z.AX = c.ax;
    g.FC = c.fc;
    const ResultadoDisenoZapata r = DisenarZapata(z, g, arm);
    EXPECT_EQ(r.estado, EstadoDiseno::Rechazada) << c.que;
    EXPECT_FALSE(r.mensaje.isEmpty()) << c.que;
    EXPECT_TRUE(std::isfinite(z.D) && std::isfinite(z.QuDiseno)) << c.que;
  }
}

// The depth comes from shear and anchorage alone; a footing whose flexure that depth rejects is
// refused, never reported as designed: a section that no compression block lets carry its moment
// (where the area formula would take the lever arm as d), or steel that no bar size spaces from 8
// to 30 cm. Across the general data's range of f'c.
TEST_F(DisenoZapata, FlexionQueLaZapataNoResisteSeRechaza) {
  struct Caso {
    const char* que;
    DatosZapataT z;
    int32_t fc;
    QString mensaje;
  };
  const Caso casos[] = {
      {"f'c 1: the section gives out", Zapata(100, 0, 0, 155, 0, 0), 1, prueba::MotivoSeccion('X')},
      {"f'c 10000 under 1000 tf: no bar spaces at 8 cm", Zapata(1000, 0, 0, 1500, 0, 0), 10000, prueba::MotivoBarras('X')},
      {"a long plan in Y: only the bars along Y give out", Zapata(1000, 0, 0, 1500, 0, 0, 2.0, 36.0), 10000,
       prueba::MotivoBarras('Y')},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    g.FC = c.fc;
    DatosZapataT z = c.z;
    const ResultadoDisenoZapata r = DisenarZapata(z, g, arm);
    EXPECT_EQ(r.estado, EstadoDiseno::Rechazada);
    EXPECT_EQ(r.mensaje, c.mensaje);
  }
  // Every footing the program designs lays bars both ways on a section that carries its moments.
  for (int32_t fc : {1, 100, 250, 10000})
    for (double p : {1.0, 100.0, 1000.0}) {
      g.FC = fc;
      DatosZapataT z = Zapata(p, 0, 0, 1.5 * p, 0, 0);
      if (DisenarZapata(z, g, arm).estado != EstadoDiseno::Disenada) continue;
      EXPECT_TRUE(SeccionResisteMomento(z.MXX, z.BY, z.D, fc)) << fc << " " << p;
      EXPECT_TRUE(SeccionResisteMomento(z.MYY, z.BX, z.D, fc)) << fc << " " << p;
      EXPECT_FALSE(arm.ListaX.isEmpty() || arm.ListaY.isEmpty()) << fc << " " << p;
    }
}

TEST_F(DisenoZapata, AnclajeDeLasBarrasDeLaColumna) {
  DatosZapataT z = Zapata(20, 0, 0, 31, 0, 0, 1.0, 1.0);
  z.Traccion = -1;
  z.DiametroT = 3;  // row 5: #7, 2.222 cm
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  // fy = 411.89 MPa, f'c = 24.52 MPa: la = 0.24 fy / sqrt(f'c) db = 44.36 cm governs.
  EXPECT_DOUBLE_EQ(z.DT, 0.44);
  EXPECT_NEAR(z.D, 0.45, 1e-12);

  z.DiametroT = 9;  // outside the list's 0..5 (a value from the file): refused, not designed without anchorage
  const ResultadoDisenoZapata fuera = DisenarZapata(z, g, arm);
  EXPECT_EQ(fuera.estado, EstadoDiseno::Rechazada);
  EXPECT_TRUE(fuera.mensaje.contains(QStringLiteral("Diámetro de Barra"))) << fuera.mensaje.toStdString();
  z.Traccion = 0;
  z.DiametroT = 3;
  DisenarZapata(z, g, arm);
  EXPECT_EQ(z.DT, 0.0);
}

TEST_F(DisenoZapata, TextoArmaduraConDosCifrasYLimites) {
  struct Caso { const char* que; int barra; double as; const char* texto; } casos[] = {
      {"8 cm keeps two digits", 3, 1.98 * 100 / 8, "#5 @ .08 x 2.00 m"},
      {"30 cm is the widest", 3, 1.98 * 100 / 30, "#5 @ .30 x 2.00 m"},
      {"7 cm is rejected", 3, 1.98 * 100 / 7, ""},
      {"31 cm is rejected", 3, 1.98 * 100 / 31, ""},
      {"unknown size", 7, 10, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoArmadura(c.barra, c.as, 2.0), QString::fromUtf8(c.texto)) << c.que;
}

TEST_F(DisenoZapata, LosRedondeosVanDelLadoSeguro) {
  // Each case went the unsafe way when the design rounded before it compared or adopted.
  struct Caso {
    const char* que;
    double p, pu, bx, by, qadm;
  } casos[] = {
      // Punching needs d = 0.3541 m; the nearest centimetre gave 0.35 and D = 0.35 (ratio 1.018).
      {"the depth is adopted from the unrounded punching depth", 108.3, 162.45, 3.0, 3.0, 2.5},
      // 9.454 cm²/m of #3 needs 7.51 cm: the nearest centimetre printed "@ .08" (8.875 cm²/m).
      {"a spacing is taken down to the centimetre", 65, 97.5, 2.5, 2.5, 2.5},
      // 0.50 x 1.11 = 0.555 m² and 0.75² = 0.5625 m² both round to 0.56: the plan was kept with a
      // service pressure of 20.25 tf/m² on 20 allowed.
      {"a plan below the minimum is enlarged", 11.24, 16.86, 0.50, 1.11, 2.0},
  };
  for (const Caso& c : casos) {
    g.Qadm = c.qadm;
    DatosZapataT z = Zapata(c.p, 0, 0, c.pu, 0, 0, c.bx, c.by);
    ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada) << c.que;
    EXPECT_EQ(prueba::RevisarPeralteZapata(z, g), "") << c.que;
    EXPECT_LE(g.FactorB * z.P / (z.BX * z.BY), 10.0 * c.qadm * (1 + 1e-12)) << c.que << ": service pressure";
    const double asX = std::max(z.AsXD, z.AsMin), asY = std::max(z.AsYD, z.AsMin);
    EXPECT_EQ(prueba::RevisarArmaduras(arm, asX, asY, z.BX, z.BY), "") << c.que;
  }
  // The depths stay printed to the centimetre.
  DatosZapataT z = Zapata(108.3, 0, 0, 162.45, 0, 0, 3.0, 3.0);
  g.Qadm = 2.5;
  ASSERT_EQ(DisenarZapata(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_DOUBLE_EQ(z.D1, 0.35);
  EXPECT_NEAR(z.D, 0.40, 1e-12);
}

TEST_F(DisenoZapata, ElTextoPorMetroYElTotalDescribenLasMismasBarras) {
  struct Caso {
    const char* que;
    int barra;
    double as, ancho;
    const char* porMetro;
    const char* total;
  } casos[] = {
      {"7.51 cm needed is below the 8 cm the list allows", 1, 9.454, 2.5, "", ""},
      {"13.43 cm needed: 13 cm, 20 spaces across 2.50 m", 2, 9.454, 2.5, "#4 @ .13 x 2.00 m", "21 #4 x 2.00 m"},
      {"27.5 cm needed: 27 cm, 7 spaces across 1.65 m", 3, 1.98 * 100 / 27.5, 1.65, "#5 @ .27 x 2.00 m", "8 #5 x 2.00 m"},
      {"exactly 10 cm stays 10", 2, 12.7, 2.0, "#4 @ .10 x 2.00 m", "21 #4 x 2.00 m"},
      {"30.7 cm needed is 30 cm", 3, 1.98 * 100 / 30.7, 3.0, "#5 @ .30 x 2.00 m", "11 #5 x 2.00 m"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoArmadura(c.barra, c.as, 2.0), QString::fromUtf8(c.porMetro)) << c.que;
    EXPECT_EQ(TextoTotalArmadura(c.barra, c.as, c.ancho, 2.0), QString::fromUtf8(c.total)) << c.que;
    const TextoBarras t{TextoTotalArmadura(c.barra, c.as, c.ancho, 2.0), TextoArmadura(c.barra, c.as, 2.0)};
    EXPECT_EQ(prueba::RevisarTextosBarras(c.barra, c.as, c.ancho, t), "") << c.que;
  }
}

TEST(ZapataInicial, ReiniciarDejaLosValoresDeArranque) {
  DatosZapata.AX = 1.2;
  DatosZapata.PorcMX = 10;
  DatosZapata.Df = 3;
  DatosZapata.Traccion = -1;
  DatosZapata.QuDiseno = 12;
  InicializarZapata();
  EXPECT_EQ(DatosZapata.AX, 0.4);
  EXPECT_EQ(DatosZapata.PorcMX, 50);
  EXPECT_EQ(DatosZapata.Df, 1.8);
  EXPECT_EQ(DatosZapata.Traccion, 0);
  EXPECT_EQ(DatosZapata.QuDiseno, 12);  // results are kept
}

TEST(ZapataInicial, AreaMinimaDelDialogo) {
  DatosZapataT z;
  z.P = 100;
  double area = 0, lado = 0;
  ASSERT_TRUE(AreaMinimaZapata(z, DatosGeneralesDisenoT{}, area));
  EXPECT_DOUBLE_EQ(area, 5.02) << "RoundVyr(2.24 x 2.24, 2), not the 5 cm square";
  ASSERT_TRUE(LadoZapataCuadrada(z, DatosGeneralesDisenoT{}, lado));
  EXPECT_DOUBLE_EQ(lado, 2.25);
  z.P = 0;
  EXPECT_FALSE(AreaMinimaZapata(z, DatosGeneralesDisenoT{}, area));
}

// ------------------------------------------------------------------ hostile values

namespace {

bool ResultadosFinitos(const DatosZapataT& z, const ArmadurasZapata& a, double gancho) {
  for (double v : {z.BX, z.BY,   z.QuDiseno, z.Qu1, z.Qu2, z.Qu3, z.Qu4, z.AsXD, z.AsYD, z.AsMin, z.D,
                   z.H,  z.ASXC, z.ASYC,     z.D1,  z.D2,  z.MXX, z.MYY, z.EX,   z.EY,   z.DT,    gancho})
    if (!std::isfinite(v)) return false;
  for (size_t i = 1; i <= 6; ++i)
    if (!std::isfinite(a.LongitudBarrasX[i]) || !std::isfinite(a.LongitudBarrasY[i])) return false;
  return true;
}

}  // namespace

TEST_F(DisenoZapata, ValoresHostilesEnCadaEntradaSeRechazanODanResultadosFinitos) {
  const double valores[] = {std::nan(""), INFINITY, -INFINITY, 1e308, -1e308, -0.0, 5e-324};
  using Campo = std::pair<const char*, std::function<void(DatosZapataT&, DatosGeneralesDisenoT&, double)>>;
  const Campo campos[] = {
      {"P", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.P = v; }},
      {"MX", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.MX = v; }},
      {"MY", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.MY = v; }},
      {"PU", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.PU = v; }},
      {"MUX", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.MUX = v; }},
      {"MUY", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.MUY = v; }},
      {"BX", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.BX = v; }},
      {"BY", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.BY = v; }},
      {"AX", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.AX = v; }},
      {"AY", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.AY = v; }},
      {"PorcMX", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.PorcMX = v; }},
      {"PorcMY", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.PorcMY = v; }},
      {"Df", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.Df = v; }},
      {"VRB", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.VRB = v; }},
      {"VRH", [](DatosZapataT& z, DatosGeneralesDisenoT&, double v) { z.VRH = v; }},
      {"Qadm", [](DatosZapataT&, DatosGeneralesDisenoT& g, double v) { g.Qadm = v; }},
      {"D8", [](DatosZapataT&, DatosGeneralesDisenoT& g, double v) { g.D8 = v; }},
      {"FactorB", [](DatosZapataT&, DatosGeneralesDisenoT& g, double v) { g.FactorB = v; }},
      {"FS", [](DatosZapataT&, DatosGeneralesDisenoT& g, double v) { g.FS = v; }},
  };
  for (const auto& [nombre, fijar] : campos) {
    for (double v : valores) {
      SCOPED_TRACE(std::string(nombre) + " = " + std::to_string(v));
      DatosZapataT z = Zapata(60, 4, -3, 90, 6, -4.5, 2.0, 2.0);
      DatosGeneralesDisenoT gg = g;
      fijar(z, gg, v);
      ArmadurasZapata a;
      const ResultadoDisenoZapata r = DisenarZapata(z, gg, a);
      if (r.estado == EstadoDiseno::Rechazada) {
        EXPECT_FALSE(r.mensaje.isEmpty());
      }
      if (r.estado == EstadoDiseno::Disenada) {
        EXPECT_TRUE(ResultadosFinitos(z, a, r.Gancho));
      }

      // The data dialog's sizing: false, or a plan that is finite and positive.
      DatosZapataT c = Zapata(60, 4, -3, 90, 6, -4.5, 2.0, 2.0);
      DatosGeneralesDisenoT gc = g;
      fijar(c, gc, v);
      double area = 0.0;
      if (AreaMinimaZapata(c, gc, area)) {
        EXPECT_TRUE(std::isfinite(area));
        if (AjustarPlanoZapata(c, gc, area, LadoEditado::BX)) {
          EXPECT_TRUE(std::isfinite(c.BX) && c.BX > 0 && std::isfinite(c.BY) && c.BY > 0);
        }
      }
    }
  }
}

TEST_F(DisenoZapata, CasosHostilesConocidos) {
  struct Caso { const char* que; std::function<void(DatosZapataT&, DatosGeneralesDisenoT&)> cambio; } casos[] = {
      {"P = 5e-324 gave EX = inf", [](DatosZapataT& z, DatosGeneralesDisenoT&) { z.P = 5e-324; }},
      {"PorcMX = inf gave EY NaN", [](DatosZapataT& z, DatosGeneralesDisenoT&) { z.PorcMX = INFINITY; }},
      {"PorcMY NaN", [](DatosZapataT& z, DatosGeneralesDisenoT&) { z.PorcMY = std::nan(""); }},
      {"cover 1e308 gave AsMin -inf", [](DatosZapataT&, DatosGeneralesDisenoT& g) { g.D8 = 1e308; }},
      {"cover -1e308", [](DatosZapataT&, DatosGeneralesDisenoT& g) { g.D8 = -1e308; }},
      {"cover -1e9 overflowed the drawing", [](DatosZapataT&, DatosGeneralesDisenoT& g) { g.D8 = -1e9; }},
      {"F'c read as 4294967546", [](DatosZapataT&, DatosGeneralesDisenoT& g) { g.FC = 1000000; }},
  };
  for (const Caso& c : casos) {
    DatosZapataT z = Zapata(60, 4, -3, 90, 6, -4.5, 2.0, 2.0);
    DatosGeneralesDisenoT gg = g;
    c.cambio(z, gg);
    const ResultadoDisenoZapata r = DisenarZapata(z, gg, arm);
    EXPECT_EQ(r.estado, EstadoDiseno::Rechazada) << c.que;
    EXPECT_FALSE(r.mensaje.isEmpty()) << c.que;
  }
}

// The design returns its hook and the bars to show first; the drawings' state changes only when
// the window adopts a finished design, and a direction without bars keeps the window's choice.
TEST_F(DisenoZapata, DevuelveGanchoYBarrasSinTocarElEstadoDelDibujo) {
  Gancho = -1.0;
  BarraElegidaX = 3;
  BarraElegidaY = 0;
  DatosZapataT z = Zapata(100, 0, 0, 155, 0, 0);
  const ResultadoDisenoZapata r = DisenarZapata(z, g, arm);
  ASSERT_EQ(r.estado, EstadoDiseno::Disenada);
  EXPECT_EQ(Gancho, -1.0);
  EXPECT_EQ(BarraElegidaX, 3);
  EXPECT_EQ(BarraElegidaY, 0);
  EXPECT_DOUBLE_EQ(r.Gancho, RedondearCincoCm(z.D / 2.0));
  EXPECT_EQ(r.BarraElegidaX, 1);
  EXPECT_EQ(r.BarraElegidaY, 1);
  AdoptarDisenoZapata(r);
  EXPECT_DOUBLE_EQ(Gancho, r.Gancho);
  EXPECT_EQ(BarraElegidaX, 1);
  EXPECT_EQ(BarraElegidaY, 1);

  ResultadoDisenoZapata sinBarras;
  sinBarras.Gancho = 0.3;
  BarraElegidaX = 2;
  AdoptarDisenoZapata(sinBarras);
  EXPECT_DOUBLE_EQ(Gancho, 0.3);
  EXPECT_EQ(BarraElegidaX, 2);
}

TEST_F(DisenoZapata, SinTablaDeBarrasNoSeDisena) {
  const int antes = NumeroDiametros;
  NumeroDiametros = 0;
  DatosZapataT z = Zapata(60, 0, 0, 90, 0, 0, 2.0, 2.0);
  const ResultadoDisenoZapata r = DisenarZapata(z, g, arm);
  NumeroDiametros = static_cast<int16_t>(antes);
  EXPECT_EQ(r.estado, EstadoDiseno::Rechazada);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("DiametroVyr.cbl"))) << r.mensaje.toStdString();
}
