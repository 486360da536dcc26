// Edge footings held by a tie beam: the design procedure, the result sheet, the report row, the
// project rows and both drawings on surfaces of known size.
#include <gtest/gtest.h>

#include <cmath>

#include <QColor>
#include <QFile>
#include <QImage>

#include "Apoyo.h"
#include "ComprobacionZapata.h"
#include "PuntosColor.h"
#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/BaseReporte.h"
#include "footings/engine/GeneralLindero.h"
#include "footings/engine/GraficoDirectas.h"
#include "footings/engine/ReporteZapatas.h"
#include "footings/engine/ResultadosZapata.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

DatosZapataT Lindero(uint8_t opcion, double p, double pu, double ax, double ay, double h1, double bx1) {
  DatosZapataT z;
  z.Nombre = "ZL-1";
  z.Titulo = "ZAPATA DE LINDERO";
  z.OpcionLindero = opcion;
  z.P = p; z.PU = pu; z.AX = ax; z.AY = ay; z.H1 = h1; z.BX1 = bx1;
  z.VRB = 0.3; z.VRH = 0.5;
  return z;
}

class DisenoLindero : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::InstalarBarras();
    OpcionDiametroBarras = 1;  // designations: "#3"
    g = DatosGeneralesDisenoT{};
    BarraElegidaX = BarraElegidaY = 0;
  }
  DatosGeneralesDisenoT g;
  ArmadurasZapata arm;
};

// A corner footing worked by hand: P 22, PU 33, pedestal 0.35 x 0.35, H1 1.60, 2 kgf/cm2, f'c 250,
// fy 4200, cover 0.05.
//   B = sqrt(22 / 20) = 1.049 -> 1.05 m; qu = 33 / 1.1025 = 29.932 tf/m2
//   punching at d = 0.25: b0 = 2 x 0.475 = 0.95, Vu = 33 - qu x 0.475^2 = 26.25, vu = 130.0 < 167.6
//   one-way shear at d = 0.25 on L = 0.70: vu = qu x 0.45 / 0.2125 = 63.4 <= 83.8; D = 0.25, H = 0.30
//   MX = MY = qu x 1.05 x 0.70^2 / 2 = 7.700 tf-m; As = 8.42 cm2, 8.01 cm2/m over AsMin 5.00
//   Tx = Ty = 22 x 0.35 / 1.6 = 4.8125 tf; n = 9, fs = 1.135 x 0.65 x sqrt(250) / 0.015 = 777.7; Ast = 6.19 cm2
//   hook: half of D = 0.125 -> 0.15; bars 1.05 - 0.10 + 0.30 = 1.25 m
TEST_F(DisenoLindero, EsquineraCalculadaAMano) {
  DatosZapataT z = Lindero(1, 22, 33, 0.35, 0.35, 1.6, 0);
  const ResultadoDisenoZapata r = DisenarZapataLindero(z, g, arm);
  ASSERT_EQ(r.estado, EstadoDiseno::Disenada);
  EXPECT_DOUBLE_EQ(z.BX, 1.05);
  EXPECT_DOUBLE_EQ(z.BY, 1.05);
  EXPECT_NEAR(z.DD1, 0.25, 1e-12);
  EXPECT_NEAR(z.DD2, 0.25, 1e-12);
  EXPECT_NEAR(z.D, 0.25, 1e-12);
  EXPECT_NEAR(z.H, 0.30, 1e-12);
  EXPECT_NEAR(z.MX, 7.700, 5e-4);
  EXPECT_NEAR(z.MY, z.MX, 1e-12);
  EXPECT_NEAR(z.ASXT, 8.42, 5e-3);
  EXPECT_NEAR(z.ASX, 8.42 / 1.05, 5e-3);
  EXPECT_NEAR(z.AsMin, 5.0, 1e-12);
  EXPECT_NEAR(z.Tx, 4.8125, 1e-12);
  EXPECT_NEAR(z.TY, 4.8125, 1e-12);
  EXPECT_NEAR(z.ASTX, 6.19, 5e-3);
  EXPECT_NEAR(z.ASTY, z.ASTX, 1e-12);
  EXPECT_DOUBLE_EQ(r.Gancho, 0.15);
  // 8.02 cm²/m of #3 needs 8.85 cm: 8 cm (9 cm would give 7.89 cm²/m), and 14 spaces of 8 cm
  // cover the 1.05 m width: 15 bars.
  EXPECT_EQ(arm.TextosBarrasX[1].TextoPorMetro, "#3 @ .08 x 1.25 m");
  EXPECT_EQ(arm.TextosBarrasX[1].TextoTotal, "15 #3 x 1.25 m");
  EXPECT_EQ(arm.TextosBarrasX[2].TextoTotal, "8 #4 x 1.25 m") << "15.8 cm: 15 cm, 7 spaces";
  EXPECT_TRUE(arm.TextosBarrasX[6].TextoPorMetro.isEmpty()) << "#8 at 63 cm is beyond 30 cm";
  EXPECT_EQ(arm.ListaX.first(), "#3");
  EXPECT_EQ(r.BarraElegidaX, 1);
  EXPECT_EQ(BarraElegidaX, 0) << "the drawings' choice is the window's to change";
}

// Worked cases and edge cases of the design, with depths from an independent search of the same rules.
TEST_F(DisenoLindero, CasosDelDiseno) {
  struct Caso {
    const char* que;
    uint8_t opcion;
    double p, pu, ax, ay, h1, bx1;
    double bx, by, dd1, dd2, d;
  };
  const Caso casos[] = {
      {"edge footing keeps Bx as typed and sizes BY along the line", 0, 35, 52.5, 0.4, 0.4, 1.8, 1.4,
       1.40, 1.25, 0.25, 0.30, 0.35},
      {"narrow edge footing: one-way shear in Y governs", 0, 60, 90, 0.3, 0.3, 2, 1.0, 1.0, 3.0, 0.36, 0.41, 0.45},
      {"heavy corner footing: punching governs with the d/2 section on both free sides", 1, 80, 120, 0.3, 0.3, 2,
       0, 2.0, 2.0, 0.63, 0.51, 0.65},
      {"every search stops at its first step", 1, 10, 15, 0.3, 0.3, 1.5, 0, 0.75, 0.75, 0.25, 0.25, 0.25},
  };
  for (const Caso& c : casos) {
    DatosZapataT z = Lindero(c.opcion, c.p, c.pu, c.ax, c.ay, c.h1, c.bx1);
    ASSERT_EQ(DisenarZapataLindero(z, g, arm).estado, EstadoDiseno::Disenada) << c.que;
    EXPECT_NEAR(z.BX, c.bx, 1e-9) << c.que;
    EXPECT_NEAR(z.BY, c.by, 1e-9) << c.que;
    EXPECT_NEAR(z.DD1, c.dd1, 1e-9) << c.que;
    EXPECT_NEAR(z.DD2, c.dd2, 1e-9) << c.que;
    EXPECT_NEAR(z.D, c.d, 1e-9) << c.que;
    EXPECT_NEAR(z.H, c.d + 0.05, 1e-9) << c.que;
    EXPECT_GE(z.ASX, z.AsMin) << c.que;
    EXPECT_GE(z.Asy, z.AsMin) << c.que;
    if (c.opcion == 0) {
      EXPECT_EQ(z.TY, 0) << c.que;
      EXPECT_EQ(z.ASTY, 0) << c.que;
    } else {
      EXPECT_GT(z.TY, 0) << c.que;
    }
    // Bars run the base less the covers plus two hooks of half this design's depth.
    EXPECT_NEAR(arm.LongitudBarrasX[1], z.BX - 0.10 + 2 * RedondearCincoCm(z.D / 2), 1e-9) << c.que;
  }
}

TEST_F(DisenoLindero, TotalDeBarrasCuentaElAceroQueEspaciaElTexto) {
  // Light enough for the minimum steel to set the spacing; the total count follows the same steel.
  DatosZapataT z = Lindero(0, 6, 9, 0.30, 0.30, 1.5, 0.50);
  ASSERT_EQ(DisenarZapataLindero(z, g, arm).estado, EstadoDiseno::Disenada);
  ASSERT_LT(z.ASXT / z.BY, z.AsMin) << "the minimum governs";
  ASSERT_FALSE(arm.BarrasX.empty());
  for (int16_t i : arm.BarrasX) {
    const auto k = static_cast<size_t>(i);
    const int esperado = static_cast<int>(std::ceil(100.0 * z.BY / SeparacionArmadura(i, z.ASX))) + 1;
    EXPECT_EQ(arm.TextosBarrasX[k].TextoTotal.section(' ', 0, 0).toInt(), esperado)
        << arm.TextosBarrasX[k].TextoTotal.toStdString();
    EXPECT_GE(esperado * AreaBarraZapata[k], z.ASX * z.BY) << "the bars hold the steel the spacing gives";
    EXPECT_GT(esperado, RedondearEntero(z.ASXT / AreaBarraZapata[k] + 1.0)) << "more than the flexural steel's count";
  }
  // The totals the sheet and the report state are the steel laid: its per-metre steel, never below
  // the minimum, over the base, which the bars hold; not the smaller flexural steel.
  const double totalX = z.ASX * z.BY, totalY = z.Asy * z.BX;
  ASSERT_GT(totalX, z.ASXT);
  const HojaResultados h = HojaResultadosLindero(z, g, arm);
  QStringList textos;
  for (const FilaResultado& f : h.filas) textos << f.texto;
  EXPECT_TRUE(textos.contains(" Refuerzo Total ASX = " + Formato(totalX, "0.00") + " cm2")) << textos.join('|').toStdString();
  EXPECT_TRUE(textos.contains(" Refuerzo Total ASY = " + Formato(totalY, "0.00") + " cm2"));
  ASSERT_TRUE(RehacerBaseReporte());
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  Registros r;
  AbrirRecordset(c, r, "ZapatasD");
  ASSERT_TRUE(AgregarFilaReporteLindero(r, 1, z, arm));
  AbrirRecordset(c, r, "ZapatasD");
  ASSERT_EQ(r.cantidad(), 1);
  EXPECT_DOUBLE_EQ(r.numero("ASXT"), totalX);
  EXPECT_DOUBLE_EQ(r.numero("ASYT"), totalY);
}

TEST_F(DisenoLindero, PedestalTanAnchoComoLaBase) {
  DatosZapataT z = Lindero(0, 35, 52.5, 1.4, 0.4, 1.8, 1.4);
  ASSERT_EQ(DisenarZapataLindero(z, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(z.MX, 0);
  EXPECT_EQ(z.ASX, z.AsMin);
  EXPECT_EQ(z.Tx, 0);
}

TEST_F(DisenoLindero, VigaRiostraNoCambiaElDiseno) {
  DatosZapataT a = Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 1.4);
  DatosZapataT b = a;
  b.VRB = 0.25; b.VRH = 0.80;
  ASSERT_EQ(DisenarZapataLindero(a, g, arm).estado, EstadoDiseno::Disenada);
  ASSERT_EQ(DisenarZapataLindero(b, g, arm).estado, EstadoDiseno::Disenada);
  EXPECT_EQ(a.D, b.D);
  EXPECT_EQ(a.ASTX, b.ASTX);
}

TEST_F(DisenoLindero, SinDatosOConDatosImposibles) {
  struct Caso {
    const char* que;
    DatosZapataT z;
    double qadm, d8;
    EstadoDiseno estado;
  };
  const Caso casos[] = {
      {"no service load", Lindero(0, 0, 52.5, 0.4, 0.4, 1.8, 1.4), 2, 0.05, EstadoDiseno::SinCargas},
      {"no factored load", Lindero(0, 35, 0, 0.4, 0.4, 1.8, 1.4), 2, 0.05, EstadoDiseno::SinCargas},
      {"no tie height", Lindero(1, 35, 52.5, 0.4, 0.4, 0, 0), 2, 0.05, EstadoDiseno::SinCargas},
      {"edge footing without Bx", Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 0), 2, 0.05, EstadoDiseno::SinCargas},
      {"no allowable pressure", Lindero(1, 35, 52.5, 0.4, 0.4, 1.8, 0), 0, 0.05, EstadoDiseno::SinCargas},
      {"a cover of 0.30 m leaves no depth", Lindero(1, 35, 52.5, 0.4, 0.4, 1.8, 0), 2, 0.30, EstadoDiseno::Rechazada},
      {"pedestal wider than Bx", Lindero(0, 35, 52.5, 1.6, 0.4, 1.8, 1.4), 2, 0.05, EstadoDiseno::Rechazada},
      {"negative load", Lindero(0, -35, 52.5, 0.4, 0.4, 1.8, 1.4), 2, 0.05, EstadoDiseno::Rechazada},
      {"load beyond reason", Lindero(1, 1e300, 1e300, 0.4, 0.4, 1.8, 0), 2, 0.05, EstadoDiseno::Rechazada},
      {"pedestal AX = 0", Lindero(0, 35, 52.5, 0, 0.4, 1.8, 1.4), 2, 0.05, EstadoDiseno::Rechazada},
      {"pedestal AY = 0 at a corner", Lindero(1, 35, 52.5, 0.4, 0, 1.8, 0), 2, 0.05, EstadoDiseno::Rechazada},
  };
  for (const Caso& c : casos) {
    g.Qadm = c.qadm;
    g.D8 = c.d8;
    DatosZapataT z = c.z;
    z.D = 0.45;
    arm = {};
    arm.ListaX << "antes";
    const ResultadoDisenoZapata r = DisenarZapataLindero(z, g, arm);
    EXPECT_EQ(r.estado, c.estado) << c.que;
    EXPECT_EQ(z.D, 0.45) << c.que << ": the record is untouched";
    EXPECT_EQ(arm.ListaX, QStringList{"antes"}) << c.que;
    if (c.estado == EstadoDiseno::Rechazada) {
      EXPECT_FALSE(r.mensaje.isEmpty()) << c.que;
    }
    if (!(c.z.AX > 0) || !(c.z.AY > 0)) {
      EXPECT_EQ(r.mensaje, "¡Revise las dimensiones del pedestal AX y AY!") << c.que;
    }
  }
  g = DatosGeneralesDisenoT{};
  DatosZapataT esquinera = Lindero(1, 35, 52.5, 0.4, 0.4, 1.8, 0);
  EXPECT_EQ(DisenarZapataLindero(esquinera, g, arm).estado, EstadoDiseno::Disenada) << "a corner footing needs no Bx";
}

// A design whose own checks reject its flexure is refused, never reported as designed: a section
// that no compression block lets carry its moment (1 - 2q/0.85 <= 0, where the area formula would
// take the lever arm as d), or steel that no bar size spaces from 8 to 30 cm. Across the general
// data's range of f'c: on weak concrete the section gives out first, on strong concrete the bars.
TEST_F(DisenoLindero, FlexionQueLaZapataNoResisteSeRechaza) {
  struct Caso {
    const char* que;
    DatosZapataT z;
    double qadm;
    int32_t fc;
    QString mensaje;
  };
  const Caso casos[] = {
      {"soft soil, Bx 10 m: MUX 241.920 tf-m on D 0.25 (q 0.49)", Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 10), 0.1, 250,
       prueba::MotivoSeccion('X')},
      {"soft soil, Bx 0.5 m: a 35 m cantilever along the line", Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 0.5), 0.1, 250,
       prueba::MotivoSeccion('Y')},
      {"the same footing on f'c 10000: the section carries it, no bar spaces at 8 cm",
       Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 10), 0.1, 10000, prueba::MotivoBarras('X')},
      {"a heavy footing on f'c 1", Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 1.4), 2, 1, prueba::MotivoSeccion('X')},
      {"a heavy corner footing, 2000 tf on a 10 m square: deep for shear, its steel no bar spaces",
       Lindero(1, 2000, 3000, 0.4, 0.4, 5, 0), 2, 250, prueba::MotivoBarras('X')},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    g.Qadm = c.qadm;
    g.FC = c.fc;
    DatosZapataT z = c.z;
    z.D = 0.45;
    arm = {};
    arm.ListaX << "antes";
    const ResultadoDisenoZapata r = DisenarZapataLindero(z, g, arm);
    EXPECT_EQ(r.estado, EstadoDiseno::Rechazada);
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(z.D, 0.45) << "the record is untouched";
    EXPECT_EQ(arm.ListaX, QStringList{"antes"});
  }
  // Every footing the program designs lays bars both ways on a section that carries its moments.
  for (int32_t fc : {1, 100, 250, 10000})
    for (double qadm : {0.1, 2.0, 50.0})
      for (double bx1 : {0.4, 1.4, 10.0, 100.0}) {
        g.Qadm = qadm;
        g.FC = fc;
        DatosZapataT z = Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, bx1);
        if (DisenarZapataLindero(z, g, arm).estado != EstadoDiseno::Disenada) continue;
        EXPECT_TRUE(SeccionResisteMomento(z.MX, z.BY, z.D, fc)) << fc << " " << qadm << " " << bx1;
        EXPECT_TRUE(SeccionResisteMomento(z.MY, z.BX, z.D, fc)) << fc << " " << qadm << " " << bx1;
        EXPECT_FALSE(arm.ListaX.isEmpty() || arm.ListaY.isEmpty()) << fc << " " << qadm << " " << bx1;
      }
}

// A thick cover leaves a thin effective depth (the searches start at 0.30 m less the cover), whose
// steel per metre is so little that even the smallest bar would stand more than 30 cm apart: the
// refusal names the cover, the depth it leaves and that steel, not the loads, dimensions and Qadm;
// with the sample's cover the same footing is designed. Worked for the light corner footing under
// a 0.25 m cover: B = 0.50 m, qu = 30 tf/m2; every search holds at its first depth, 0.05 m, which
// is already on the 5 cm grid with the cover; AsMin = 1.00 cm2/m carries MX = 0.075 tf-m, and
// #3 bars would stand 71 cm apart. The edge footing's shear in X holds at 0.06 m, brought up to
// 0.10 m, whose 2.00 cm2/m of minimum steel exceeds the 1.64 its 0.50 tf-m asks.
TEST_F(DisenoLindero, UnRecubrimientoGruesoQueDejaPocoAceroSeNombraEnElRechazo) {
  struct Caso {
    const char* que;
    DatosZapataT z;
    double d8;
    const char *recubrimiento, *peralte, *acero, direccion;
  };
  const Caso casos[] = {
      {"a light corner footing, cover 0.20", Lindero(1, 5, 7.5, 0.4, 0.4, 1.8, 0), 0.20, "0.20", "0.10", "2.00", 'X'},
      {"a light corner footing, cover 0.25", Lindero(1, 5, 7.5, 0.4, 0.4, 1.8, 0), 0.25, "0.25", "0.05", "1.00", 'X'},
      {"a light corner footing, the largest cover", Lindero(1, 5, 7.5, 0.4, 0.4, 1.8, 0), 0.295, "0.295", "0.055",
       "1.10", 'X'},
      {"a light edge footing, cover 0.25", Lindero(0, 10, 15, 0.4, 0.4, 1.8, 0.6), 0.25, "0.25", "0.10", "2.00", 'X'},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    g.D8 = c.d8;
    DatosZapataT z = c.z;
    const ResultadoDisenoZapata r = DisenarZapataLindero(z, g, arm);
    ASSERT_EQ(r.estado, EstadoDiseno::Rechazada);
    EXPECT_EQ(r.mensaje.toStdString(),
              QStringLiteral("¡Ningún diámetro de barra da una separación de 8 a 30 cm en la dirección %1! El "
                             "recubrimiento R = %2 m deja un peralte d = %3 m, que pide %4 cm2/metro: la barra menor "
                             "quedaría a más de 30 cm. Reduzca el recubrimiento R.")
                  .arg(QLatin1Char(c.direccion))
                  .arg(QLatin1String(c.recubrimiento), QLatin1String(c.peralte), QLatin1String(c.acero))
                  .toStdString());
    g.D8 = 0.05;
    z = c.z;
    EXPECT_EQ(DisenarZapataLindero(z, g, arm).estado, EstadoDiseno::Disenada) << "the sample's cover designs it";
  }
}

TEST_F(DisenoLindero, TensorDentroDeLaZapataSeRechaza) {
  struct Caso {
    const char* que;
    double h1;
    EstadoDiseno estado;
  };
  const Caso casos[] = {
      {"H1 0.10 under H 0.40", 0.10, EstadoDiseno::Rechazada},
      {"H1 0.01, the smallest the dialog writes", 0.01, EstadoDiseno::Rechazada},
      {"H1 a centimetre under H", 0.39, EstadoDiseno::Rechazada},
      {"H1 at the footing's top", 0.40, EstadoDiseno::Disenada},
      {"the largest H1", MaximoCajaReal, EstadoDiseno::Disenada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DatosZapataT z = Lindero(0, 35, 52.5, 0.4, 0.4, c.h1, 1.4);
    const ResultadoDisenoZapata r = DisenarZapataLindero(z, g, arm);
    EXPECT_EQ(r.estado, c.estado);
    if (c.estado == EstadoDiseno::Rechazada) {
      EXPECT_EQ(r.mensaje, QStringLiteral("¡La viga riostra queda dentro de la zapata: H1 = %1 m es menor que la "
                                          "altura total H = 0.40 m! Aumente H1.")
                               .arg(Formato(c.h1, "0.00")));
    } else {
      EXPECT_NEAR(z.H, 0.40, 1e-9);
      EXPECT_NEAR(z.Tx, 35 * 0.5 / c.h1, 1e-9);
    }
  }
}

TEST_F(DisenoLindero, HojaDeResultados) {
  for (uint8_t opcion : {uint8_t(0), uint8_t(1)}) {
    DatosZapataT z = Lindero(opcion, 35, 52.5, 0.4, 0.4, 1.8, 1.4);
    ASSERT_EQ(DisenarZapataLindero(z, g, arm).estado, EstadoDiseno::Disenada);
    const HojaResultados h = HojaResultadosLindero(z, g, arm);
    EXPECT_EQ(h.encabezado, "Análisis y Diseño Zapatas Lindero");
    auto fila = [&](int n) { return h.filas.at(static_cast<size_t>(n - 1)).texto; };
    EXPECT_EQ(fila(1), "TIPO: ZL-1");
    EXPECT_EQ(fila(3), " DATOS GENERALES");
    EXPECT_EQ(fila(5), " P = 35.000 tf");
    EXPECT_EQ(fila(16), " RESULTADOS DEL ANÁLISIS");
    if (opcion == 0) {
      EXPECT_EQ(fila(18), " BX = 1.40 m");
    }
    EXPECT_EQ(fila(36), " REFUERZO EN EL TENSOR");
    EXPECT_EQ(fila(37), " Fuerza en el Tensor TX = " + Formato(z.Tx, "0.000") + " tf");
    const int encabezadoX = opcion == 0 ? 39 : 41;
    EXPECT_EQ(fila(encabezadoX), " DIÁMETROS EN DIRECCIÓN X") << int(opcion);
    EXPECT_EQ(h.filas[static_cast<size_t>(encabezadoX - 1)].fondo, RGB(252, 225, 205));
    if (opcion == 1) {
      EXPECT_EQ(fila(39), " Fuerza en el Tensor TY = " + Formato(z.TY, "0.000") + " tf");
    }
    // The bar line names the bar with ø also by designation.
    EXPECT_TRUE(fila(encabezadoX + 1).startsWith("Diámetro: ø#")) << fila(encabezadoX + 1).toStdString();
    EXPECT_EQ(h.filas[static_cast<size_t>(encabezadoX)].estilo, EstiloFila::Subtitulo);
    EXPECT_TRUE(fila(encabezadoX + 2).startsWith(" Por Metro Lineal: "));
    EXPECT_TRUE(fila(encabezadoX + 3).startsWith(" Total Refuerzo: ("));
  }
}

TEST_F(DisenoLindero, FilaDelReporte) {
  ASSERT_TRUE(RehacerBaseReporte());
  DatosZapataT z = Lindero(1, 22, 33, 0.35, 0.35, 1.6, 0);
  ASSERT_EQ(DisenarZapataLindero(z, g, arm).estado, EstadoDiseno::Disenada);
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  Registros r;
  AbrirRecordset(c, r, "ZapatasD");
  ASSERT_TRUE(AgregarFilaReporteLindero(r, 2, z, arm));
  AbrirRecordset(c, r, "ZapatasD");
  ASSERT_EQ(r.cantidad(), 1);
  EXPECT_EQ(r.entero("Numero"), 2);
  EXPECT_EQ(r.texto("Nombre"), "ZL-1");
  EXPECT_DOUBLE_EQ(r.numero("H1"), 1.6);
  EXPECT_DOUBLE_EQ(r.numero("ASTY"), z.ASTY);
  EXPECT_EQ(r.entero("OpcionLindero"), 1);
  EXPECT_EQ(r.texto("RX3"), "#3 @ .08 x 1.25 m");
  EXPECT_EQ(r.texto("RRX3"), "15 #3 x 1.25 m");
  EXPECT_TRUE(r.esNulo("Titulo")) << "the isolated footings' columns stay empty";
  EXPECT_TRUE(r.esNulo("MXX"));
}

TEST_F(DisenoLindero, FilaDelProyecto) {
  Conexion c;
  AbrirConexion(c, prueba::ProyectoNuevo("lindero-fila"));
  Registros lista;
  AbrirRecordset(c, lista, "SELECT * FROM ZapatasL ORDER BY Nombre");
  ASSERT_TRUE(CrearZapata(lista, 1, "ZL-9", "NUEVA"));
  lista.moverPrimero();
  EXPECT_EQ(LeaZapataLindero(lista), "");
  EXPECT_EQ(DatosZapata.OpcionLindero, 1) << "a new edge footing starts as a corner footing";
  EXPECT_DOUBLE_EQ(DatosZapata.H1, 1.8);
  DatosZapataT z = Lindero(0, 35, 52.5, 0.45, 0.4, 1.7, 1.3);
  z.BX = 9; z.D = 0.4;
  ASSERT_TRUE(SalvarZapataLindero(lista, z));
  AbrirRecordset(c, lista, "SELECT * FROM ZapatasL ORDER BY Nombre");
  lista.moverPrimero();
  LeaZapataLindero(lista);
  EXPECT_EQ(DatosZapata.Nombre, "ZL-9") << "the name is not written by the save";
  EXPECT_EQ(DatosZapata.Titulo, "ZAPATA DE LINDERO");
  EXPECT_EQ(DatosZapata.OpcionLindero, 0);
  EXPECT_DOUBLE_EQ(DatosZapata.BX1, 1.3);
  EXPECT_DOUBLE_EQ(DatosZapata.AX, 0.45);
  EXPECT_DOUBLE_EQ(DatosZapata.VRH, 0.5);
  EXPECT_DOUBLE_EQ(Gancho, 0.20) << "hook from the stored depth";
}

// ---- drawings ----

class GraficoLindero : public DisenoLindero {
 protected:
  void SetUp() override {
    DisenoLindero::SetUp();
    DatosGeneralesDiseno = g;
    prueba::DibujoFueraDePantalla();
  }
  void TearDown() override { ModoExportacion = 0; }
  void Disenar(DatosZapataT z) {
    ASSERT_EQ(DisenarZapataLindero(z, DatosGeneralesDiseno, Armaduras).estado, EstadoDiseno::Disenada);
    DatosZapata = z;
  }
};

// Edge footing 1.40 x 1.25, D 0.35 (h 0.40), H1 1.80 on 400 x 900, where the whole picture fits:
//   sW = 320 / 2.4 = 133.33; sH = 630 / (0.40 + 1.80 + 1.25) = 182.6: s = 133.33
//   xc = 200, yb = px(450 - 80) = 370; x0 = px(200 - 93.33) = 107, x1 = 293
//   yP = px(370 + 80) = 450, yC = px(450 + 83.33) = 533
TEST_F(GraficoLindero, GeometriaEnSusPixeles) {
  Disenar(Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 1.4));
  ASSERT_NEAR(DatosZapata.D, 0.35, 1e-9);
  Superficie s(400, 900);
  DibujarGeometriaLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  const double escala = 320.0 / 2.4;
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / escala, 1e-12);
  prueba::ComprobarPuntos(s, {
      {"footing outline, top at px(370 - 0.40 s) = 317", 250, 317, 26, 33, 34},
      {"footing concrete", 250, 340, 176, 193, 198},
      {"pedestal concrete between the footing and px(370 - 1.8 s) = 130", 115, 200, 176, 193, 198},
      {"tie beam stub from the pedestal's inner face px(107 + 0.4 s) = 160, 0.4 m deep", 200, 145, 176, 193, 198},
      {"BX dimension line at px(370 + 0.3 s) = 410", 200, 410, 255, 0, 0},
      {"thickness dimension at px(293 + 0.3 s) = 333", 333, 340, 255, 0, 0},
      {"H1 dimension at px(107 - 0.3 s) = 67", 67, 250, 255, 0, 0},
      {"plan outline, top edge at yP = 450", 250, 450, 26, 33, 34},
      {"plan concrete", 250, 480, 176, 193, 198},
      {"BY dimension line beside the plan", 333, 480, 255, 0, 0},
  });
  EXPECT_EQ(RevisarEtiquetas(s).join("; ").toStdString(), "");
}

// The same footing's reinforcement on 400 x 900 (s = 133.33 from the width; yb 370, x0 107, x1 293):
// the bottom bar at px(370 - 0.05 s) = 363 from px(107 + 0.05 s) = 114; the plan's X bar at three
// quarters of BY, px(450 + 0.75 x 1.25 s) = 575; the tie's upper bar at px(370 - 1.75 s) = 137 to
// px(107 + 1.6 s) = 320; the X bar detail at px(370 + 2.25 s) = 670.
TEST_F(GraficoLindero, RefuerzoEnSusPixeles) {
  Disenar(Lindero(0, 35, 52.5, 0.4, 0.4, 1.8, 1.4));
  BarraElegidaX = BarraElegidaY = 1;
  Superficie s(400, 900);
  DibujarRefuerzoLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  prueba::ComprobarPuntos(s, {
      {"bottom bar of the footing", 200, 363, 0, 0, 0},
      {"pale footing fill", 250, 330, 204, 215, 217},
      {"opaque pedestal", 115, 200, 176, 193, 198},
      // 176 & 204, 193 & 215, 198 & 217
      {"tie beam over the pedestal's top, masked over its fill", 125, 160, 128, 193, 192},
      {"X bar of the plan at 0.75 BY", 150, 575, 0, 0, 0},
      {"upper tie-beam bar, 0.2 m past the beam's end", 300, 137, 0, 0, 0},
      {"X bar detail under the plan", 200, 670, 0, 0, 0},
  });
  QStringList textos;
  for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
  EXPECT_TRUE(textos.contains("REFUERZO METÁLICO"));
  EXPECT_TRUE(textos.contains("TENSOR"));
  EXPECT_TRUE(textos.contains("BY = 1.25 m")) << "the plan length carries its unit, as BX does";
  EXPECT_TRUE(textos.contains(Formato(DatosZapata.ASTX, "0.00") + " cm2"));
  EXPECT_TRUE(textos.contains(Armaduras.TextosBarrasX[static_cast<size_t>(Armaduras.BarrasX[0])].TextoPorMetro));
  EXPECT_EQ(RevisarEtiquetas(s).join("; ").toStdString(), "");
}

TEST_F(GraficoLindero, ZoomPanYGuarda) {
  Disenar(Lindero(1, 22, 33, 0.35, 0.35, 1.6, 0));
  Superficie s(800, 600);
  DibujarGeometriaLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  QStringList textos;
  for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
  EXPECT_EQ(textos.count("0.35 m"), 2) << "the corner pedestal's sides carry their unit, as an edge pedestal's do";
  EXPECT_TRUE(textos.contains("TENSOR en X ") && textos.contains("TENSOR en Y "));
  DibujarRefuerzoLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  const double base = EscalaDibujo.EscalaBase;
  FactorZoom = 1.5;
  DibujarRefuerzoLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, base) << "the scale of the last drawing at zoom 1 is kept";
  EXPECT_NEAR(EscalaDibujo.FactorTexto, 1.5, 1e-12);
  FactorZoom = 0;
  DibujarGeometriaLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_EQ(FactorZoom, 1.0);
  // Nothing but the cleared surface without a load.
  DatosZapata.P = 0;
  EscalaDibujo = {};
  DibujarGeometriaLindero(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_TRUE(s.Etiquetas().empty());
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 400, 300), 255, 255, 255));
  EXPECT_EQ(EscalaDibujo.EscalaBase, EscalaDibujoT{}.EscalaBase) << "the scale is left unchanged";
}

// Both views of the sample project's edge footings at the window's sizes on both screens and at
// the report's: no label over another label or a bar, and the title inside the picture.
TEST(GraficoLinderoMuestra, EtiquetasSinChoquesEnElProyectoDeEjemplo) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-lindero"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion c;
  AbrirConexion(c, proyecto);
  ASSERT_TRUE(LeerDatosGenerales(c, QStringLiteral("ZapatasGL")));
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM ZapatasL ORDER BY Nombre"));
  ASSERT_EQ(lista.cantidad(), 2);
  const struct {
    const char* que;
    int ancho, alto, resolucion;
  } tamanos[] = {{"ventana en 1280x800", 560, 520, 1},
                 {"ventana en 1920x1080", 1080, 760, 1},
                 {"imagen del reporte", 700, 810, 1},
                 {"reporte a resolución de impresión", 700, 810, ResolucionGraficosReporte}};
  ModoExportacion = -1;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    LeaZapataLindero(lista);
    DatosZapataT z = DatosZapata;
    ASSERT_EQ(DisenarZapataLindero(z, DatosGeneralesDiseno, Armaduras).estado, EstadoDiseno::Disenada);
    DatosZapata = z;
    for (const auto& t : tamanos) {
      for (auto [vista, dibujar] : {std::pair{"geometría", &DibujarGeometriaLindero}, std::pair{"refuerzo", &DibujarRefuerzoLindero}}) {
        Superficie s(t.ancho, t.alto);
        s.FijarResolucion(t.resolucion);
        dibujar(s, DatosGeneralesDiseno, EleccionAceroMostrada());
        const std::string donde = z.Nombre.toStdString() + ", " + vista + ", " + t.que;
        ASSERT_GE(s.Etiquetas().size(), 10u) << donde;
        EXPECT_EQ(RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString(), "") << donde;
        const QImage img = s.Imagen();
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          EXPECT_TRUE(e.despejada) << donde << ": " << e.texto.toStdString();
          EXPECT_TRUE(QRect(0, 0, t.ancho, t.alto).contains(e.caja)) << donde << ": " << e.texto.toStdString();
          // Nor an outline or a dashed guide of the tie band, whether or not the drawing named it a line.
          int contorno = 0;
          for (int y = e.caja.top(); t.resolucion == 1 && y <= e.caja.bottom(); ++y)
            for (int x = e.caja.left(); x <= e.caja.right(); ++x)
              contorno += img.valid(x, y) && prueba::EsColor(img.pixelColor(x, y), 26, 33, 34);
          EXPECT_EQ(contorno, 0) << donde << ": " << e.texto.toStdString();
        }
      }
    }
  }
  ModoExportacion = 0;
}

}  // namespace
