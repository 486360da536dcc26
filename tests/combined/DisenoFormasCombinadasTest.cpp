// Design of trapezoidal, two-rectangle and strap-beam combined footings: worked footings, the
// rectangle a trapezoid becomes, the mended steps and the refusals of data no design can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaCantilever.h"
#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "core/engine/FormulasConcreto.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;
using prueba::GeneralesCombinadas;
using prueba::DosColumnas;
using prueba::DosRectangulosEjemplo;
using prueba::CantileverEjemplo;
using prueba::CompararCampos;

namespace {

// The design's state, with its refusal in the failure message.
#define ASSERT_DISENADA(llamada)                                             \
  do {                                                                       \
    const auto r_ = (llamada);                                               \
    ASSERT_EQ(r_.estado, EstadoDiseno::Disenada) << r_.mensaje.toStdString(); \
  } while (0)

// ---------------------------------------------------------------------------------------------
// Trapezoid

TEST(DisenoTrapezoidal, TrapecioQueEsRectanguloDaLasFuerzasDeLaZapataRectangular) {
  DatosCombinadaT t = DosColumnas(4.0, 0.30, 0.30, 100, 150, 100, 150);
  // Copied before either design runs, because each one writes its results into the record it
  // receives.
  DatosCombinadaT r = t;
  ASSERT_DISENADA(CalcularCombinadaTrapezoidal(t, GeneralesCombinadas(), "T-1"));
  ASSERT_DISENADA(CalcularCombinada(r, GeneralesCombinadas(), "R-1"));
  // The rectangle's width is laid in round steps and the trapezoid's is not. The loads are picked
  // so that 200 / 20 / 5.0 gives exactly 2.00; a width rounded up would make the two footings
  // differ and the comparison meaningless.
  ASSERT_NEAR(r.BY, 2.0, 1e-12);
  EXPECT_NEAR(t.BY1, 2.0, 1e-9);
  EXPECT_NEAR(t.BY2, 2.0, 1e-9);
  EXPECT_NEAR(t.AreaReal, r.AreaReal, 1e-9);
  // The trapezoid's soil loads are per metre of length: the rectangle's pressures times its width.
  const std::pair<double, double> cargas[] = {{t.Qu1, r.Qu1}, {t.Qu2, r.Qu2}, {t.QU3, r.QU3}, {t.QU4, r.QU4}};
  // With 300 tf on 10 m² the rectangle has 30 tf/m² and the trapezoid 30 × 2.0 = 60 tf/m.
  for (const auto& [trapecio, rectangulo] : cargas) EXPECT_NEAR(trapecio, rectangulo * r.BY, 1e-9);
  CompararCampos(t, {{CAMPO(V1), r.V1, 1e-9},   {CAMPO(V2), r.V2, 1e-9},
                     {CAMPO(V3), r.V3, 1e-9},   {CAMPO(V4), r.V4, 1e-9},
                     {CAMPO(MM1), r.MM1, 1e-9}, {CAMPO(MM2), r.MM2, 1e-9},
                     {CAMPO(MMax), r.MMax, 1e-9}, {CAMPO(XMMax), r.XMMax, 1e-9},
                     {CAMPO(D1), r.D1, 1e-12}, {CAMPO(Qact), 20.0, 1e-9},
                     {CAMPO(La1), 2.0, 1e-9},   {CAMPO(La3), 2.0, 1e-9}});
  // Here V2 = 150 − 60 × 0.5 = 120, and 120 / 60 = 2.00 is half of S, as symmetry asks.
  EXPECT_NEAR(t.XMMax, t.V2 / t.Qu2, 1e-12) << "uniform load: zero shear at V2/Qu2";
  EXPECT_EQ(t.Nombre, "T-1");
}

TEST(DisenoTrapezoidal, ColumnaPesadaEnsanchaSuExtremoYCumpleLaEstatica) {
  DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 100, 150, 70, 105);
  ASSERT_DISENADA(CalcularCombinadaTrapezoidal(c, GeneralesCombinadas(), "T-2"));
  EXPECT_GT(c.BY1, c.BY2);
  EXPECT_GT(c.Qu1, c.QU4);
  EXPECT_NEAR(c.AreaReal, 8.5, 1e-9) << "A = P / (10 Qadm)";
  // Centroid of the trapezoid on the factored resultant.
  const double centroide = c.BX * (c.BY1 + 2 * c.BY2) / (3 * (c.BY1 + c.BY2));
  // The resultant is (4.5 × 105 + 0.5 × 150) / 255 = 2.147 m from end 1. With the widths adding up
  // to 2 × 8.5 / 5 = 3.40, a centroid there needs BY1 = 2.42 and BY2 = 0.98.
  const double xR = ((c.BX - 0.5) * c.PU2 + 0.5 * c.PU1) / (c.PU1 + c.PU2);
  EXPECT_NEAR(centroide, xR, 1e-9);
  EXPECT_NEAR(c.V1 + c.V2, c.PU1, 1e-9);
  EXPECT_NEAR(c.V3 + c.V4, c.PU2, 1e-9);
  // The widths are taken at the column axes, 0.30 + 0.20 = 0.5 m from end 1 and 5.0 − 0.5 = 4.5 m.
  EXPECT_NEAR(c.La1, AnchoTrapecio(c, 0.5), 1e-12);
  EXPECT_NEAR(c.La2, AnchoTrapecio(c, 4.5), 1e-12);
  EXPECT_GT(c.MMax, 0.0);
  EXPECT_GT(c.XMMax, 0.0);
  EXPECT_LT(c.XMMax, c.S);
  // A ratio of 0.002 over a strip one metre wide: 0.002 × 100 cm × 100 D cm = 20 D, in cm².
  EXPECT_NEAR(c.AsMin, 20 * c.D, 1e-9);
  EXPECT_NEAR(c.H, c.D + 0.05, 1e-9);
  EXPECT_DOUBLE_EQ(c.FactorM, 1.5);
  EXPECT_NEAR(c.Qact, 20.0, 1e-9);
}

TEST(DisenoTrapezoidal, MomentosPositivosEnsanchanElExtremo2) {
  DatosCombinadaT sin = DosColumnas(4.0, 0.30, 0.30, 100, 150, 80, 120);
  DatosCombinadaT con = sin;
  con.Mu1 = 6;
  con.Mu2 = 3;
  ASSERT_DISENADA(CalcularCombinadaTrapezoidal(sin, GeneralesCombinadas(), "A"));
  ASSERT_DISENADA(CalcularCombinadaTrapezoidal(con, GeneralesCombinadas(), "B"));
  EXPECT_GT(con.BY2, sin.BY2);
  EXPECT_LT(con.BY1, sin.BY1);
  auto centroide = [](const DatosCombinadaT& c) { return c.BX * (c.BY1 + 2 * c.BY2) / (3 * (c.BY1 + c.BY2)); };
  // A positive moment moves the resultant towards end 2, here by 9 / 270 = 0.033 m, and the
  // centroid must follow it by the same distance; hence the wider BY2 and the narrower BY1.
  EXPECT_NEAR(centroide(con) - centroide(sin), 9.0 / 270.0, 1e-9) << "moved by (Mu1 + Mu2) / PU";
}

TEST(DisenoTrapezoidal, BandasTransversalesSegunElBorde) {
  struct Caso {
    const char* nombre;
    double L1;
  };
  for (const Caso& k : {Caso{"column at the end", 0.0}, Caso{"short edge", 0.10}, Caso{"long edge", 1.0}}) {
    DatosCombinadaT c = DosColumnas(4.0, k.L1, 0.30, 100, 150, 80, 120);
    SCOPED_TRACE(k.nombre);
    ASSERT_DISENADA(CalcularCombinadaTrapezoidal(c, GeneralesCombinadas(), "T"));
    // The band is the 0.40 m column plus 0.75 D on each side that has room for it. At the end one
    // side is missing, and a short edge gives only its own L1. When 0.75 D equals L1 the last two
    // formulas agree, so it does not matter which side of the comparison takes equality.
    const double esperado =
        k.L1 <= 0 ? 0.40 + 0.75 * c.D : (0.75 * c.D < k.L1 ? 0.40 + 1.5 * c.D : 0.40 + k.L1 + 0.75 * c.D);
    EXPECT_NEAR(c.B1, esperado, 1e-12) << k.nombre;
    EXPECT_GT(c.As3, 0.0) << k.nombre;
  }
}

// Long overhangs on a short span: the span's shear has its zero 1.107 m from column 1, beyond
// column 2, where the span's moment would be -50.155 and its steel negative.
TEST(DisenoTrapezoidal, CeroDelCorteLimitadoAlTramoYAceroPorMagnitud) {
  DatosCombinadaT c = DosColumnas(1.0, 2.0, 1.0, 100, 150, 50, 75);
  ASSERT_DISENADA(CalcularCombinadaTrapezoidal(c, GeneralesCombinadas(), "T"));
  EXPECT_DOUBLE_EQ(c.XMMax, c.S) << "held at column 2";
  // The moment diagram is continuous over the column, so the span's value there is the overhang's
  // with the opposite sign convention.
  EXPECT_NEAR(c.MMax, -c.MM2, 1e-9) << "the span's moment at column 2 is the overhang's";
  EXPECT_GT(c.AsT, 0.0) << "steel for the moment's magnitude";
  // La3 is the width where the span moment is taken, which the limit has moved to the axis of
  // column 2.
  EXPECT_NEAR(c.La3, c.La2, 1e-12);
}

TEST(DisenoTrapezoidal, ResultanteFueraDelTercioCentralSeRechaza) {
  struct Caso {
    const char* nombre;
    double Mu1;
    const char* texto;
  };
  // Without the moment the resultant is 2.278 m from end 1. Mu1 = 400 adds 400 / 270 and takes it
  // to 3.76, past two thirds of BX (3.33), where no trapezoid has its centroid and BY1 would be
  // negative. Mu1 = 260 takes it to 3.24: the 9 m² then split into widths of 0.20 and 3.40, and
  // 0.20 is less than the 0.40 m column.
  for (const Caso& k : {Caso{"end width negative", 400.0, "negativo"},
                        Caso{"end width narrower than its column", 260.0, "menor que su columna"}}) {
    DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 100, 150, 80, 120);
    c.Mu1 = k.Mu1;
    const DatosCombinadaT antes = c;
    const auto r = CalcularCombinadaTrapezoidal(c, GeneralesCombinadas(), "T");
    ASSERT_EQ(r.estado, EstadoDiseno::Rechazada) << k.nombre;
    EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(k.texto))) << r.mensaje.toStdString();
    EXPECT_EQ(c.BY1, antes.BY1) << "record left as it was";
    EXPECT_EQ(c.Nombre, antes.Nombre);
  }
}

TEST(DisenoTrapezoidal, DatosQueNoSeDisenan) {
  DatosCombinadaT sinCarga = DosColumnas(4.0, 0.30, 0.30, 0, 0, 80, 120);
  // A mark from an earlier design, to show that the early return writes nothing.
  sinCarga.MMax = 7;
  EXPECT_EQ(CalcularCombinadaTrapezoidal(sinCarga, GeneralesCombinadas(), "T").estado, EstadoDiseno::SinCargas);
  EXPECT_EQ(sinCarga.MMax, 7.0) << "nothing written";
  EXPECT_EQ(sinCarga.Nombre, "");

  DatosCombinadaT corta = DosColumnas(4.0, 0.30, 0.30, 100, 150, 80, 120);
  // Column 2 has its axis 0.5 + 4.0 = 4.5 m from end 1, beyond a footing of 4.0 m.
  corta.BX = 4.0;
  EXPECT_EQ(CalcularCombinadaTrapezoidal(corta, GeneralesCombinadas(), "T").estado, EstadoDiseno::Rechazada)
      << "columns off the footing";
  DatosCombinadaT nan = DosColumnas(4.0, 0.30, 0.30, 100, 150, 80, 120);
  nan.Mu2 = std::nan("");
  EXPECT_EQ(CalcularCombinadaTrapezoidal(nan, GeneralesCombinadas(), "T").estado, EstadoDiseno::Rechazada);
}

// F at 0 would ask no area of the soil and pass every pressure check: each shape refuses it by name.
TEST(DisenoCombinadas, FactorDePesoPropioNuloSeRechaza) {
  DatosGeneralesDisenoT g = GeneralesCombinadas();
  g.FactorB = 0;
  const QString motivo = QStringLiteral("¡El factor de peso propio F de los Datos Generales debe ser mayor que cero!");
  DatosCombinadaT trapecio = DosColumnas(4.0, 0.30, 0.30, 100, 150, 100, 150);
  DatosCombinadaT rectangulo = trapecio;
  DatosCombinadaT dos = DosRectangulosEjemplo();
  DatosCombinadaT viga = CantileverEjemplo(true);
  // The four designs run while this table is being initialised, each on its own record; the loop
  // only reads the results, which must carry the same text whatever the shape.
  const struct {
    const char* forma;
    ResultadoDisenoCombinada r;
  } casos[] = {{"trapezoidal", CalcularCombinadaTrapezoidal(trapecio, g, "T")},
               {"rectangular", CalcularCombinada(rectangulo, g, "R")},
               {"two rectangles", CalcularCombinada2Rectangulos(dos, g, "D")},
               {"strap beam", CalcularCombinadaCantilever(viga, g, "V")}};
  for (const auto& c : casos) {
    EXPECT_EQ(c.r.estado, EstadoDiseno::Rechazada) << c.forma;
    EXPECT_EQ(c.r.mensaje, motivo) << c.forma;
  }
}

// ---------------------------------------------------------------------------------------------
// Two rectangles

TEST(Diseno2Rectangulos, EjemploResuelto) {
  DatosCombinadaT c = DosRectangulosEjemplo();
  ASSERT_DISENADA(CalcularCombinada2Rectangulos(c, GeneralesCombinadas(), "DR-1"));
  // By hand: 120 / 20 = 6 m² and the pressure is 186 / 6 = 31 tf/m², so the loads are 31 × 0.60 =
  // 18.6 tf/m on the narrow part and 31 × 1.8086 = 56.07 on the wide one. The shear leaves column
  // 1 at 62 − 9.3 = 52.7, is down to 13.78 at the step 2.093 m further on, and vanishes after
  // another 13.78 / 56.07 = 0.246 m: XMMax = 2.338, past the step.
  CompararCampos(c, {{CAMPO(BX), 5.05, 1e-12},        {CAMPO(BX1), 2.5926, 5e-5},
                     {CAMPO(BX2), 2.4574, 5e-5},      {CAMPO(BY1), 0.60, 1e-12},
                     {CAMPO(BY2), 1.8086, 5e-5},      {CAMPO(AreaReal), 6.0, 1e-9},
                     {CAMPO(Qact), 20.0, 1e-9},       {CAMPO(Qu1), 18.600, 5e-4},
                     {CAMPO(Qu2), 56.066, 5e-4},      {CAMPO(V1), 9.300, 5e-4},
                     {CAMPO(V2), 52.700, 5e-4},       {CAMPO(V3), 93.164, 5e-4},
                     {CAMPO(V4), 30.836, 5e-4},       {CAMPO(MM1), 2.325, 5e-4},
                     {CAMPO(MM2), 8.480, 5e-4},       {CAMPO(XMMax), 2.338, 5e-4},
                     {CAMPO(MMax), 68.923, 5e-4},     {CAMPO(MomentoUnion), 67.231, 1e-3},
                     {CAMPO(DV), 0.60, 1e-12},        {CAMPO(DC1), 0.25, 1e-12},
                     {CAMPO(DC2), 0.25, 1e-12},       {CAMPO(D), 0.60, 1e-12},
                     {CAMPO(H), 0.65, 1e-12},         {CAMPO(SeparacionEstribos), 24.0, 0.0},
                     {CAMPO(AsMin), 12.00, 1e-9},     {CAMPO(ASMinVG), 12.00, 1e-9}});
  EXPECT_EQ(c.RamasEstribos, 2);
  // This shape has only two line loads, one per rectangle, so the other two fields stay at zero.
  EXPECT_EQ(c.QU3, 0.0);
  EXPECT_EQ(c.QU4, 0.0);
  EXPECT_NEAR(c.V1 + c.V2, c.PU1, 1e-9);
  EXPECT_NEAR(c.V3 + c.V4, c.PU2, 1e-9);
  // The plan's centroid under the resultant.
  const double momento = c.BY1 * c.BX1 * c.BX1 / 2 + c.BY2 * c.BX2 * (c.BX1 + c.BX2 / 2);
  // The first moment of both rectangles about end 1, over the area, against the factored loads at
  // 0.5 and 4.5 m: both sides give 3.167 m.
  EXPECT_NEAR(momento / c.AreaReal, (4.5 * 124 + 0.5 * 62) / 186.0, 1e-9);
  EXPECT_GT(c.ASVTG, 0.0);
  EXPECT_GT(c.ASTB1, 0.0);
  EXPECT_GT(c.ASYB1, 0.0);
}

TEST(Diseno2Rectangulos, PunzonadoCortadoEnElExtremo) {
  // Column 1 of 0.30 m, 0.05 m from the end: from d = L1 on the section stops at the end and has
  // three sides (a four-sided one, reaching beyond the concrete, would pass at 0.28).
  struct Caso {
    const char* nombre;
    double L1;
    double DC1;
  };
  for (const Caso& k : {Caso{"edge of 0.05 m", 0.05, 0.37}, Caso{"column at the end", 0.0, 0.33}}) {
    SCOPED_TRACE(k.nombre);
    DatosCombinadaT c = DosRectangulosEjemplo();
    c.L1 = k.L1;
    c.AX1 = c.AY1 = 0.30;
    // Raised from the example's 62 so that punching asks for more than the 0.25 that the worked
    // example gets for DC1.
    c.PU1 = 80;
    ASSERT_DISENADA(CalcularCombinada2Rectangulos(c, GeneralesCombinadas(), "C"));
    EXPECT_NEAR(c.DC1, k.DC1, 1e-12);
  }
}

TEST(Diseno2Rectangulos, MomentoNegativoEnElEscalonUsaSuMagnitud) {
  // A heavy moment towards column 1 makes the step moment negative.
  DatosCombinadaT c = DosRectangulosEjemplo();
  c.P1 = c.P2 = 80;
  c.PU1 = c.PU2 = 124;
  c.L1 = 1.2;
  c.BM = 0.8;
  const auto r = CalcularCombinada2Rectangulos(c, GeneralesCombinadas(), "N");
  // A design and a refusal are both accepted. A designed footing must have a finite DV, since a
  // depth drawn from the square root of a negative moment would be NaN, and steel areas that are
  // not negative.
  if (r.estado == EstadoDiseno::Disenada) {
    EXPECT_TRUE(std::isfinite(c.DV));
    EXPECT_GE(c.ASVTG, 0.0);
    EXPECT_GE(c.ASTB1, 0.0);
  } else {
    EXPECT_FALSE(r.mensaje.isEmpty());
  }
}

TEST(Diseno2Rectangulos, PlantasImposiblesSeRechazan) {
  struct Caso {
    const char* nombre;
    void (*preparar)(DatosCombinadaT&);
  };
  // The example has P1 = 40, P2 = 80, an area of 6 m² and BX = 5.05. A BM of 6 / 5.05 uses up the
  // whole area as a plain strip and leaves nothing to widen, and 2.0 would take 10.1 m². Mu2 = 400
  // moves the resultant by 400 / 186 = 2.15 m to 5.32, past the end of the footing.
  const Caso casos[] = {
      {"P1 above P2", [](DatosCombinadaT& c) { c.P1 = 90; }},
      {"no width Bm", [](DatosCombinadaT& c) { c.BM = 0; }},
      {"Bm as wide as the whole area needs: A = BX·Bm", [](DatosCombinadaT& c) { c.BM = 6.0 / 5.05; }},
      {"Bm wider than the area allows: lengths negative", [](DatosCombinadaT& c) { c.BM = 2.0; }},
      {"resultant pushed beyond the columns", [](DatosCombinadaT& c) { c.Mu2 = 400; }},
  };
  for (const Caso& k : casos) {
    DatosCombinadaT c = DosRectangulosEjemplo();
    k.preparar(c);
    const DatosCombinadaT antes = c;
    const auto r = CalcularCombinada2Rectangulos(c, GeneralesCombinadas(), "X");
    EXPECT_EQ(r.estado, EstadoDiseno::Rechazada) << k.nombre;
    EXPECT_FALSE(r.mensaje.isEmpty()) << k.nombre;
    EXPECT_EQ(c.BX, antes.BX) << k.nombre << ": record left as it was";
    EXPECT_EQ(c.Nombre, antes.Nombre) << k.nombre;
  }
  DatosCombinadaT sinCarga = DosRectangulosEjemplo();
  sinCarga.PU2 = 0;
  EXPECT_EQ(CalcularCombinada2Rectangulos(sinCarga, GeneralesCombinadas(), "X").estado, EstadoDiseno::SinCargas);
  EXPECT_EQ(sinCarga.BX, 0.0) << "not even BX changes";
}

// ---------------------------------------------------------------------------------------------
// Strap beam

// The worked example, each footing's soil pressure from the statics of its resultant: soil loads
// of 69.837 and 57.698 tf/m, where one mean pressure of 29.208 tf/m² gave 68.639 and 58.416.
TEST(DisenoCantilever, EjemploResueltoConVigaSolidaria) {
  DatosCombinadaT c = CantileverEjemplo(true);
  ASSERT_DISENADA(CalcularCombinadaCantilever(c, GeneralesCombinadas(), "V-1"));
  // By hand, with S = 5, BX1 = 1.20 and an eccentricity of 0.40: RR1 = (50 + 3 / 2) × 5 / 4.6 =
  // 55.978 and RR2 = 133 − 55.978 = 77.022. At 20 tf/m² these ask BY1 = 2.33, laid as 2.35, and a
  // square of side 1.96, laid as 2.00. The strap's shear starts at 77.1 − 13.967 = 63.133 and
  // vanishes after 63.133 / 69.837 = 0.904 m, still over footing 1. Qact is here in Qadm's unit:
  // 133 / 6.82 / 10 = 1.950.
  CompararCampos(c, {{CAMPO(PesoViga), 3.00, 1e-12},  {CAMPO(VueloX1), 0.40, 1e-12},
                     {CAMPO(RR1), 55.978, 5e-4},      {CAMPO(RR2), 77.022, 5e-4},
                     {CAMPO(BY1), 2.35, 1e-12},       {CAMPO(BX2), 2.00, 1e-12},
                     {CAMPO(BY2), 2.00, 1e-12},       {CAMPO(QuUniforme), 29.208, 5e-4},
                     {CAMPO(Qact), 1.950, 5e-4},      {CAMPO(D1), 0.29, 1e-12},
                     {CAMPO(DD1), 0.30, 1e-12},       {CAMPO(H1), 0.35, 1e-12},
                     {CAMPO(D3), 0.25, 1e-12},        {CAMPO(D2), 0.25, 1e-12},
                     {CAMPO(DD2), 0.25, 1e-12},       {CAMPO(H2), 0.30, 1e-12},
                     {CAMPO(AsY1), 13.02, 5e-3},      {CAMPO(ASX1), 6.00, 1e-9},
                     {CAMPO(ASMin1), 6.00, 1e-9},     {CAMPO(ASX2), 10.18, 5e-3},
                     {CAMPO(AsY2), 10.18, 5e-3},      {CAMPO(ASMin2), 5.00, 1e-9},
                     {CAMPO(HV), 0.65, 1e-12},        {CAMPO(W1), 69.837, 5e-4},
                     {CAMPO(W2), 57.698, 5e-4},       {CAMPO(V1), 13.967, 5e-4},
                     {CAMPO(MM1), 1.397, 5e-4},       {CAMPO(V4), 57.698, 5e-4},
                     {CAMPO(MM2), 28.849, 5e-4},      {CAMPO(V2), 63.133, 5e-4},
                     {CAMPO(V3), 64.402, 5e-4},       {CAMPO(XMMax), 0.904, 5e-4},
                     {CAMPO(MMax), 27.139, 5e-4},     {CAMPO(ASMax), 12.62, 5e-3},
                     {CAMPO(AsMinV), 8.00, 1e-9},     {CAMPO(ASP), 1.26, 5e-3},
                     {CAMPO(SeparacionEstribos), 30.0, 1e-12}});
  EXPECT_EQ(c.RamasEstribos, 2);
  EXPECT_EQ(c.Nombre, "V-1");
}

TEST(DisenoCantilever, EjemploResueltoConVigaNoSolidaria) {
  DatosCombinadaT solidaria = CantileverEjemplo(true);
  DatosCombinadaT c = CantileverEjemplo(false);
  ASSERT_DISENADA(CalcularCombinadaCantilever(solidaria, GeneralesCombinadas(), "V"));
  ASSERT_DISENADA(CalcularCombinadaCantilever(c, GeneralesCombinadas(), "V"));
  // A strap that does not rest on footing 2 gets no soil load there, so V4 and MM2 are zero and V3
  // is just what footing 1 leaves over: 69.837 × 1.20 − 77.1 = 6.704. The side of column 1 is
  // untouched, hence the equal V2 and MMax.
  CompararCampos(c, {{CAMPO(D2), 0.29, 1e-12},   {CAMPO(DD2), 0.30, 1e-12},
                     {CAMPO(H2), 0.35, 1e-12},   {CAMPO(ASX2), 8.37, 5e-3},
                     {CAMPO(AsY2), 8.37, 5e-3},  {CAMPO(ASMin2), 6.00, 1e-9},
                     {CAMPO(V4), 0.0, 0.0},      {CAMPO(MM2), 0.0, 0.0},
                     {CAMPO(V3), 6.704, 5e-4},   {CAMPO(V2), solidaria.V2, 1e-9},
                     {CAMPO(MMax), solidaria.MMax, 1e-9}, {CAMPO(BY1), 2.35, 1e-12},
                     {CAMPO(HV), 0.65, 1e-12}});
}

// The strap's reactions at the columns, the jumps of its shear diagram, are the column loads the
// elevation draws: each column's factored load with half the strap's factored weight. The soil
// under each footing is what the statics of the service resultants gives it.
TEST(DisenoCantilever, ReaccionesDeLaVigaSonLasCargasDibujadas) {
  for (bool solidaria : {true, false}) {
    SCOPED_TRACE(solidaria ? "cast with the footings" : "not cast with the footings");
    DatosCombinadaT c = CantileverEjemplo(solidaria);
    ASSERT_DISENADA(CalcularCombinadaCantilever(c, GeneralesCombinadas(), "V"));
    // For the example 75 + 1.4 × 3 / 2 = 77.1 and 120 + 2.1 = 122.1.
    const double pu1 = c.PU1 + 1.4 * c.PesoViga / 2.0, pu2 = c.PU2 + 1.4 * c.PesoViga / 2.0;
    EXPECT_NEAR(c.V1 + c.V2, pu1, 1e-9);
    EXPECT_NEAR(c.W1 * c.BX1 + c.W2 * c.BX2, pu1 + pu2, 1e-9) << "the soil holds the whole factored load";
    // Only the strap cast with its footings receives soil load at column 2. In the other case V4
    // is zero and V3 is 6.704, so their sum is not the column's load.
    if (solidaria) {
      EXPECT_NEAR(c.V3 + c.V4, pu2, 1e-9);
    }
  }
}

TEST(DisenoCantilever, ZapatasPequenas) {
  DatosCombinadaT chica = CantileverEjemplo(true);
  chica.P1 = chica.P2 = 5;
  chica.PU1 = chica.PU2 = 7;
  ASSERT_DISENADA(CalcularCombinadaCantilever(chica, GeneralesCombinadas(), "V"));
  // Loads this small do not push the depth past 0.25, which with the cover of 0.05 makes a footing
  // 0.30 high.
  CompararCampos(chica, {{CAMPO(DD1), 0.25, 1e-12}, {CAMPO(DD2), 0.25, 1e-12},
                         {CAMPO(H1), 0.30, 1e-12},  {CAMPO(H2), 0.30, 1e-12}});
}

// A resultant at or past column 2 lifts footing 2: no design on soil in tension, under service
// loads or under factored ones (a column 2 with a smaller load factor than column 1).
TEST(DisenoCantilever, ZapataDosLevantadaSeRechaza) {
  struct Caso {
    const char* nombre;
    double P2, PU2, BX1;
    bool servicioLevanta;  // RR2 <= 0; otherwise only the factored pressure under footing 2 is
  };
  const Caso casos[] = {
      {"light column 2, long footing 1", 10, 15, 2.60, true},
      {"column 2 almost without load", 1, 1.5, 8.0, true},
      {"service holds it, the factored loads lift it", 10, 10, 2.0, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    for (bool solidaria : {true, false}) {
      DatosCombinadaT c = CantileverEjemplo(solidaria);
      c.P2 = k.P2;
      c.PU2 = k.PU2;
      c.BX1 = k.BX1;
      // What the design finds: the service reaction under footing 2 and the factored load left
      // for it once footing 1 takes its share.
      const double PV = c.PPV * c.S, e = (c.BX1 - c.AX1) / 2.0;
      // Moments about column 2 give footing 1 the reaction (P1 + PV / 2) × S / (S − e), and
      // footing 2 keeps the rest. With BX1 = 2.60 and P2 = 10, e is 1.10 and RR2 = 63 − 51.5 × 5 /
      // 3.9 = −3.03.
      const double RR2 = c.P1 + c.P2 + PV - (c.P1 + PV / 2.0) * c.S / (c.S - e);
      // The same balance with factored loads, where half the strap weighs 0.7 PV. In the third
      // case RR2 is still 63 − 61.31 = 1.69, but this gives 89.2 − 91.79 = −2.59, so a test on the
      // service loads alone would let it through.
      const double RRu2 = c.PU1 + c.PU2 + 1.4 * PV - (c.PU1 + 0.7 * PV) * c.S / (c.S - e);
      EXPECT_EQ(RR2 <= 0.0, k.servicioLevanta) << RR2;
      EXPECT_LE(RRu2, 0.0);
      const auto r = CalcularCombinadaCantilever(c, GeneralesCombinadas(), "V");
      EXPECT_EQ(r.estado, EstadoDiseno::Rechazada);
      EXPECT_EQ(r.mensaje, "¡La carga de la columna 2 no sostiene la zapata excéntrica: la zapata 2 se levanta del "
                           "suelo! Alargue la separación S o acorte el vuelo de la zapata 1 (BX1).");
      EXPECT_EQ(c.HV, 0.0) << "record left as it was";
      EXPECT_EQ(c.RR2, 0.0);
    }
  }
}

// Just past the lifting limit the light column 2 leaves footing 2 a few centimetres of soil:
// footing 2 still spans its column and carries at least the minimum steel.
TEST(DisenoCantilever, ZapataDosCasiLevantadaNoEsMenorQueSuColumna) {
  // With BX1 = 2.60, footing 1 takes 66.03, so RR2 = P2 − 13.03. At P2 = 13.1 only 0.07 tf is
  // left, which at 20 tf/m² needs a square of 6 cm; the column's own size has to take over.
  for (double P2 : {13.1, 14.0, 16.0}) {
    for (bool solidaria : {true, false}) {
      SCOPED_TRACE(testing::Message() << "P2 " << P2 << (solidaria ? " solidaria" : ""));
      DatosCombinadaT c = CantileverEjemplo(solidaria);
      c.P2 = P2;
      c.PU2 = 1.5 * P2;
      c.BX1 = 2.60;
      const auto r = CalcularCombinadaCantilever(c, GeneralesCombinadas(), "V");
      ASSERT_EQ(r.estado, EstadoDiseno::Disenada) << r.mensaje.toStdString();
      EXPECT_GT(c.RR2, 0.0);
      EXPECT_GE(c.BX2, c.AX2);
      EXPECT_GE(c.BY2, c.AY2);
      EXPECT_GT(c.ASMin2, 0.0);
      EXPECT_GE(c.ASX2, c.ASMin2);
      EXPECT_GE(c.AsY2, c.ASMin2);
    }
  }
}

TEST(DisenoCantilever, PeraltesDeTrabajoSinRedondearConRecubrimientoDeMedioCentimetro) {
  // Cover 0.075: the searches try 0.225, 0.235 ... and keep the depth they stop at. Rounded to
  // the centimetre, 0.225 became 0.23 and then 0.275 on the grid: 5 cm more than needed.
  DatosGeneralesDisenoT g = GeneralesCombinadas();
  g.D8 = 0.075;
  for (double carga : {1.0, 0.5}) {
    DatosCombinadaT c = CantileverEjemplo(true);
    c.P1 *= carga;
    c.PU1 *= carga;
    c.P2 *= carga;
    c.PU2 *= carga;
    ASSERT_DISENADA(CalcularCombinadaCantilever(c, g, "V"));
    // In millimetres the trials are 225, 235, 245 and so on, so the distance from 225 must be a
    // multiple of 10; a depth rounded to 0.23 would leave 5. std::remainder takes the nearest
    // multiple, so a value a hair below one gives almost 0 and not almost 10.
    for (double d : {c.D1, c.D2, c.D3})
      EXPECT_NEAR(std::remainder(d * 1000.0 - 225.0, 10.0), 0.0, 1e-6) << d << " is a trial of the search";
    // The laid depth goes up until depth plus cover falls on a 5 cm step: 0.225 + 0.075 = 0.30 is
    // already on it, which is why H2 below is 0.30.
    EXPECT_DOUBLE_EQ(c.DD1, RedondearConDesfase(c.D1, 0.075));
    EXPECT_DOUBLE_EQ(c.DD2, RedondearConDesfase(c.D2, 0.075));
    if (carga == 0.5) {
      EXPECT_NEAR(c.D2, 0.225, 1e-12) << "the first trial holds";
      EXPECT_NEAR(c.DD2, 0.225, 1e-12);
      EXPECT_NEAR(c.H2, 0.30, 1e-12);
    }
  }
}

TEST(DisenoCantilever, VigaQueNoSuperaAlRecubrimientoSeRechaza) {
  // HV comes out 0.15000000000000002 for the cover 0.15: no depth left for the strap's steel,
  // which took the difference of 2e-17 m as its depth and designed 1e17 cm² of steel.
  DatosGeneralesDisenoT g = GeneralesCombinadas();
  g.D8 = 0.15;
  DatosCombinadaT c = CantileverEjemplo(true);
  c.BX1 = 1.0;
  // A strap 20 m wide under light loads keeps the height down to the cover, which is the limit
  // this case needs.
  c.BV = 20.0;
  c.P1 = 5;
  c.PU1 = 7.5;
  c.P2 = 8;
  c.PU2 = 12;
  const auto r = CalcularCombinadaCantilever(c, g, "V");
  EXPECT_EQ(r.estado, EstadoDiseno::Rechazada);
  EXPECT_EQ(r.mensaje, "¡La viga de conexión no es más alta que el recubrimiento! Revise el recubrimiento R.");
  EXPECT_EQ(c.HV, 0.0) << "record left as it was";
}

TEST(Diseno2Rectangulos, PeraltesDeTrabajoSinRedondearConRecubrimientoDeMedioCentimetro) {
  DatosGeneralesDisenoT g = GeneralesCombinadas();
  g.D8 = 0.075;
  DatosCombinadaT c = DosRectangulosEjemplo();
  ASSERT_DISENADA(CalcularCombinada2Rectangulos(c, g, "DR"));
  for (double d : {c.DC1, c.DC2})
    EXPECT_NEAR(std::remainder(d * 1000.0 - 225.0, 10.0), 0.0, 1e-6) << d << " is a trial of the search";
  EXPECT_GE(c.D, std::max({c.DV, c.DC1, c.DC2}) - 1e-12);
  // Together with the line before, this brackets D: it covers the deepest of the three
  // requirements, and one 5 cm step less would not.
  EXPECT_LT(c.D - 0.05, std::max({c.DV, c.DC1, c.DC2})) << "no step deeper than needed";
}

TEST(DisenoCantilever, DatosQueNingunaVigaEquilibra) {
  struct Caso {
    const char* nombre;
    void (*preparar)(DatosCombinadaT&, DatosGeneralesDisenoT&);
  };
  // In the first case (BX1 − AX1) / 2 equals S, so the divisor S − e of footing 1's reaction is
  // zero. The NaN load needs a check of its own, because comparisons such as PU2 <= 0 are false
  // for it.
  const Caso casos[] = {
      {"eccentricity equal to the span", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.BX1 = 2 * c.S + c.AX1; }},
      {"self-weight factor 0", [](DatosCombinadaT&, DatosGeneralesDisenoT& g) { g.FactorB = 0; }},
      {"cover that leaves no depth", [](DatosCombinadaT&, DatosGeneralesDisenoT& g) { g.D8 = 0.70; }},
      {"no beam width", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.BV = 0; }},
      {"load that is no number", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.PU2 = std::nan(""); }},
  };
  for (const Caso& k : casos) {
    DatosCombinadaT c = CantileverEjemplo(true);
    DatosGeneralesDisenoT g = GeneralesCombinadas();
    k.preparar(c, g);
    const auto r = CalcularCombinadaCantilever(c, g, "V");
    EXPECT_EQ(r.estado, EstadoDiseno::Rechazada) << k.nombre;
    EXPECT_EQ(c.HV, 0.0) << k.nombre << ": record left as it was";
  }
  DatosCombinadaT sinCarga = CantileverEjemplo(true);
  sinCarga.P1 = 0;
  EXPECT_EQ(CalcularCombinadaCantilever(sinCarga, GeneralesCombinadas(), "V").estado, EstadoDiseno::SinCargas);
  EXPECT_EQ(sinCarga.Nombre, "");
}

// The beam's stirrups are laid at the required spacing rounded down to the whole centimetre, so
// never past d/2 nor wider than the shear asks; the sheet and the report print the spacing laid.
TEST(EstribosDeVigaCombinada, SeparacionRedondeadaHaciaAbajoAlCentimetro) {
  struct Caso {
    const char* nombre;
    bool cantilever;
    // A plain function pointer, so the lambdas of the table may not capture; cargas below is
    // static so that they can call it all the same.
    void (*preparar)(DatosCombinadaT&);
    double medioPeralte;  // d/2 of the case, cm
    double separacion;    // laid, cm
  };
  // A footing's loads times f, service and factored.
  static constexpr auto cargas = [](DatosCombinadaT& c, double f) {
    c.P1 *= f;
    c.P2 *= f;
    c.PU1 *= f;
    c.PU2 *= f;
  };
  // The values tell rounding down from rounding to the nearest: 24.98 has to give 24, not 25. The
  // cases at a whole 25 watch the opposite slip, a d/2 that floating point leaves just under 25
  // and that a bare floor would turn into 24.
  const Caso casos[] = {
      {"strap, no shear excess, d/2 of 22.5", true, [](DatosCombinadaT& c) { c.BV = 0.60; c.PU1 = 40; }, 22.5, 22},
      {"strap, no shear excess, d/2 of 27.5", true, [](DatosCombinadaT& c) { c.BV = 0.30; cargas(c, 0.8); }, 27.5, 27},
      {"strap, d/2 of a whole 25", true, [](DatosCombinadaT& c) { cargas(c, 0.8); }, 25.0, 25},
      {"two rectangles, shear asks 24.98", false, [](DatosCombinadaT&) {}, 30.0, 24},
      {"two rectangles, shear asks 23.12", false, [](DatosCombinadaT& c) { c.BM = 0.80; cargas(c, 1.2); }, 27.5, 23},
      {"two rectangles, no shear excess, d/2 of 22.5", false, [](DatosCombinadaT& c) { cargas(c, 0.8); }, 22.5, 22},
      {"two rectangles, d/2 of a whole 25", false, [](DatosCombinadaT& c) { c.BM = 0.50; cargas(c, 0.7); }, 25.0, 25},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DatosCombinadaT c = k.cantilever ? CantileverEjemplo(true) : DosRectangulosEjemplo();
    k.preparar(c);
    const DatosGeneralesDisenoT g = GeneralesCombinadas();
    ASSERT_DISENADA(k.cantilever ? CalcularCombinadaCantilever(c, g, "V") : CalcularCombinada2Rectangulos(c, g, "DR"));
    // The strap's effective depth is its height less the cover, while the two-rectangle design
    // keeps its depth in D.
    const double d = k.cantilever ? c.HV - g.D8 : c.D;
    // Confirms that the case reaches the depth it was built for: half of d in centimetres is 100 d
    // / 2, so a depth of 0.45 gives 22.5.
    EXPECT_NEAR(50.0 * d, k.medioPeralte, 1e-9);
    EXPECT_EQ(c.SeparacionEstribos, k.separacion);
    EXPECT_EQ(c.RamasEstribos, 2);
    // The spacing goes in as a double, and arg() writes a whole one without decimals, \"@24 and
    // not \"@24.0.
    EXPECT_EQ(TextoEstribos(c.SeparacionEstribos, c.RamasEstribos).toStdString(),
              QStringLiteral("Estribos = E 3/8\"@%1 2R").arg(k.separacion).toStdString());
  }
}

}  // namespace
