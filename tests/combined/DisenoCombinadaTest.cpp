// Design of rectangular combined footings: worked footings, the uniform-pressure branch, the
// checks at both columns and the refusals of data the design cannot take.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/DatosCombinada.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/engine/FormulasConcreto.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;
using prueba::GeneralesCombinadas;
using prueba::DosColumnas;
using prueba::CompararCampos;

namespace {

TEST(DisenoCombinada, ZapataExcentricaSeEnsanchaYCortaEnLaColumna2) {
  // The arguments are S, L1, L2, then P1, PU1, P2, PU2. The columns are 0.40 m wide and S runs
  // between their axes, so BX = 0.30 + 0.20 + 4.00 + 0.20 + 0.30 = 5.00.
  DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 50, 75, 100, 150);
  ASSERT_DOUBLE_EQ(c.BX, 5.0);
  const auto r = CalcularCombinada(c, GeneralesCombinadas(1.1), QStringLiteral("C-1"));
  ASSERT_EQ(r.estado, EstadoDiseno::Disenada) << r.mensaje.toStdString();
  EXPECT_EQ(c.Nombre, "C-1");
  // By hand: the service resultant lies (100 − 50) × 2 / 150 = 0.667 m off centre, so the peak
  // pressure is 150 / (5 BY) × 1.8. Holding it to 20 tf/m² asks BY = 2.70, times the factor 1.1
  // gives 2.97, laid as 3.00. Factored, 225 / 15 = 15 tf/m² times 1 ∓ 0.8 gives 3.00 and 27.00 at
  // the ends, and 5.40 and 24.60 at the column axes. V1 is then (3.00 + 5.40) / 2 × 0.5 × 3.00 =
  // 6.30.
  CompararCampos(c, {{CAMPO(FactorM), 1.5, 1e-12},  {CAMPO(BY), 3.00, 1e-9},    {CAMPO(AreaReal), 15.0, 1e-9},
               {CAMPO(Qu1), 3.00, 1e-9},      {CAMPO(Qu2), 5.40, 1e-9},   {CAMPO(QU3), 24.60, 1e-9},
               {CAMPO(QU4), 27.00, 1e-9},     {CAMPO(V1), 6.30, 1e-9},    {CAMPO(V2), 68.70, 1e-9},
               {CAMPO(V3), 111.30, 1e-9},     {CAMPO(V4), 38.70, 1e-9},   {CAMPO(MM1), 1.425, 1e-9},
               {CAMPO(MM2), 9.825, 1e-9},     {CAMPO(XMMax), 2.162, 5e-4}, {CAMPO(MMax), 84.99, 5e-3},
               {CAMPO(D1), 0.35, 1e-12},      {CAMPO(D3), 0.34, 1e-12},   {CAMPO(D2), 0.33, 1e-12},
               {CAMPO(D), 0.35, 1e-9},        {CAMPO(H), 0.40, 1e-12},    {CAMPO(B1), 0.925, 1e-9},
               {CAMPO(B2), 0.925, 1e-9},      {CAMPO(AsMin), 7.0, 1e-9},  {CAMPO(AS1), 1.08, 5e-3},
               {CAMPO(AS2), 7.48, 5e-3},      {CAMPO(AsT), 68.69, 5e-3},  {CAMPO(As3), 16.84, 5e-3},
               {CAMPO(As4), 35.87, 5e-3}});
  EXPECT_DOUBLE_EQ(c.ASMax, c.AsT);
  // The shear diagram jumps at a column by that column's factored load: 6.30 + 68.70 = 75 and
  // 111.30 + 38.70 = 150.
  EXPECT_NEAR(c.V1 + c.V2, c.PU1, 1e-9);
  EXPECT_NEAR(c.V3 + c.V4, c.PU2, 1e-9);
}

TEST(DisenoCombinada, AceroConElFcYFyDeLosDatosQueRecibe) {
  // The program's general data say f'c 250 and fy 4200; the design is given 350 and 2800.
  const DatosGeneralesDisenoT programa = DatosGeneralesDiseno;
  // The first run has globals that disagree with its argument g, the second has globals equal to
  // g. A step of the design that read the global instead of the argument would make the steel
  // areas of the two runs differ.
  DatosGeneralesDiseno = GeneralesCombinadas();
  DatosGeneralesDisenoT g = GeneralesCombinadas();
  g.FC = 350;
  g.FY = 2800;
  DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 50, 75, 100, 150);
  ASSERT_EQ(CalcularCombinada(c, g, QStringLiteral("C-1")).estado, EstadoDiseno::Disenada);
  DatosGeneralesDiseno = g;
  DatosCombinadaT conGlobales = DosColumnas(4.0, 0.30, 0.30, 50, 75, 100, 150);
  ASSERT_EQ(CalcularCombinada(conGlobales, g, QStringLiteral("C-1")).estado, EstadoDiseno::Disenada);
  // The global is put back before the comparisons, which need only the two records.
  DatosGeneralesDiseno = programa;
  for (auto campo : {&DatosCombinadaT::AS1, &DatosCombinadaT::AS2, &DatosCombinadaT::AsT, &DatosCombinadaT::As3,
                     &DatosCombinadaT::As4})
    EXPECT_DOUBLE_EQ(c.*campo, conGlobales.*campo);
  // Equal areas alone would not show which strengths were used; this ties AS2 to the formula with
  // 350 and 2800.
  EXPECT_NEAR(c.AS2, AreaAceroFlexion(c.MM2, c.BY, c.D, 350, 2800), 1e-12);
}

TEST(DisenoCombinada, ColumnasIgualesDanPresionUniforme) {
  DatosCombinadaT c = DosColumnas(4.0, 0.50, 0.50, 80, 120, 80, 120);
  ASSERT_DOUBLE_EQ(c.BX, 5.4);
  ASSERT_EQ(CalcularCombinada(c, GeneralesCombinadas(1.0), QStringLiteral("C-2")).estado, EstadoDiseno::Disenada);
  // The area is 160 / 20 = 8 m², so BY = 8 / 5.4 = 1.48, laid as 1.50, and the pressure is 240 /
  // 8.1 = 29.63 throughout. As a line load that is 44.44 tf/m, so V1 = 44.44 × 0.7 = 31.11, MM1 =
  // 44.44 × 0.7² / 2 = 10.89 and, at mid-span, MMax = 88.89 × 2 − 44.44 × 2² / 2 − 10.89 = 78.00.
  CompararCampos(c, {{CAMPO(BY), 1.50, 1e-9},   {CAMPO(Qu1), 29.63, 5e-3},  {CAMPO(Qu2), 29.63, 5e-3},
               {CAMPO(QU3), 29.63, 5e-3}, {CAMPO(QU4), 29.63, 5e-3},  {CAMPO(V1), 31.11, 5e-3},
               {CAMPO(V4), 31.11, 5e-3},  {CAMPO(V2), 88.89, 5e-3},  {CAMPO(V3), 88.89, 5e-3},
               {CAMPO(MM1), 10.89, 5e-3}, {CAMPO(MM2), 10.89, 5e-3}, {CAMPO(XMMax), 2.00, 1e-9},
               {CAMPO(MMax), 78.00, 5e-3}, {CAMPO(D1), 0.53, 1e-12}, {CAMPO(D2), 0.28, 1e-12},
               {CAMPO(D3), 0.25, 1e-12},  {CAMPO(D), 0.55, 1e-9},    {CAMPO(H), 0.60, 1e-12},
               {CAMPO(B1), 1.225, 1e-9},  {CAMPO(B2), 1.225, 1e-9},  {CAMPO(AsMin), 11.0, 1e-9}});
}

TEST(DisenoCombinada, PresionesExtremasQueDifierenSoloPorRedondeoSonUniformes) {
  // Symmetric footing whose computed end pressures differ in the last bits: the uniform branch
  // must take it, or the span moment comes from a difference of two nearly equal roots.
  DatosCombinadaT c = DosColumnas(3.3, 0.10, 0.10, 88, 133.1, 88, 133.1);
  ASSERT_EQ(CalcularCombinada(c, GeneralesCombinadas(1.0), QStringLiteral("C-3")).estado, EstadoDiseno::Disenada);
  // Guards the premise: if the two pressures came out identical, the test would no longer reach
  // the tolerance of PresionesIguales.
  ASSERT_NE(c.Qu1, c.QU4);
  EXPECT_TRUE(PresionesIguales(c.Qu1, c.QU4));
  EXPECT_NEAR(c.XMMax, 3.3 / 2, 1e-9);
  const double w = c.Qu2 * c.BY;
  // The span moment again from statics, measured from column 1: shear times distance, less the
  // uniform load's moment, less the moment the overhang brings in.
  EXPECT_NEAR(c.MMax, c.V2 * c.XMMax - w * c.XMMax * c.XMMax / 2 - c.MM1, 1e-9);
  EXPECT_NEAR(c.V2, c.V3, 1e-9);
}

TEST(DisenoCombinada, CorteEnUnaDireccionSeRevisaEnAmbasColumnas) {
  // The column-1 end carries the larger pressure, yet the narrow column 2 needs the deeper section.
  DatosCombinadaT c = DosColumnas(4.0, 0.20, 1.50, 100, 150, 94, 141);
  c.AX1 = 1.0;
  c.AX2 = 0.3;
  // The helper worked out BX with its own 0.40 m columns, so it is redone for the new widths: half
  // of 1.0 on one side and half of 0.3 on the other, 6.35 in total. Rounding to the centimetre
  // removes the noise of the sum.
  c.BX = std::round((0.20 + 0.5 + 4.0 + 0.15 + 1.50) * 100) / 100;
  ASSERT_EQ(CalcularCombinada(c, GeneralesCombinadas(1.0), QStringLiteral("C-4")).estado, EstadoDiseno::Disenada);
  // Without the larger pressure at column 1 the case would prove nothing, since a check made only
  // at the more loaded end would then look at column 2 anyway.
  ASSERT_GT(c.Qu1, c.QU4);
  EXPECT_DOUBLE_EQ(c.D1, 0.44);  // column 1 alone would give 0.32
  EXPECT_GE(c.D + 1e-9, c.D1);
}

TEST(DisenoCombinada, AceroDelTramoConMomentoNegativo) {
  // Long overhangs over a short span under uniform pressure: the span moment is negative.
  DatosCombinadaT c = DosColumnas(1.0, 2.0, 2.0, 80, 120, 80, 120);
  // In numbers: the line load is 44.44 tf/m and an overhang reaches 2.2 m from its column axis, so
  // its moment is 44.44 × 2.2² / 2 = 107.56. The short span relieves only 5.56 of it, which leaves
  // −102.00 at mid-span.
  ASSERT_EQ(CalcularCombinada(c, GeneralesCombinadas(1.0), QStringLiteral("C-5")).estado, EstadoDiseno::Disenada);
  ASSERT_TRUE(PresionesIguales(c.Qu1, c.QU4));
  ASSERT_LT(c.MMax, 0.0);
  EXPECT_GT(c.AsT, 0.0);
  EXPECT_DOUBLE_EQ(c.ASMax, c.AsT);
  const DatosGeneralesDisenoT g = GeneralesCombinadas(1.0);
  // The sign is turned before the call, so the expected steel is that of the moment's magnitude.
  EXPECT_NEAR(c.AsT, AreaAceroFlexion(-c.MMax, c.BY, c.D, g.FC, g.FY), 1e-12);
}

TEST(DisenoCombinada, ColumnaEnElExtremoPunzonaEnTresLados) {
  DatosCombinadaT extremo = DosColumnas(4.0, 0.0, 0.0, 80, 120, 80, 120);
  DatosCombinadaT interior = DosColumnas(4.0, 0.10, 0.10, 80, 120, 80, 120);
  ASSERT_EQ(CalcularCombinada(extremo, GeneralesCombinadas(1.0), "E").estado, EstadoDiseno::Disenada);
  ASSERT_EQ(CalcularCombinada(interior, GeneralesCombinadas(1.0), "I").estado, EstadoDiseno::Disenada);
  // The loads are the same, but with no overhang the punching section has less perimeter to share
  // them, so it needs more depth.
  EXPECT_GT(extremo.D2, interior.D2);
  // L1 = 0: the band is the column plus 0.75 D; L1 below 0.75 D: the overhang joins it.
  EXPECT_NEAR(extremo.B1, 0.40 + 0.75 * extremo.D, 1e-12);
  EXPECT_NEAR(interior.B1, 0.10 + 0.40 + 0.75 * interior.D, 1e-12);
}

TEST(DisenoCombinada, DatosQueNoSeDisenan) {
  struct Caso {
    const char* que;
    void (*cambiar)(DatosCombinadaT&, DatosGeneralesDisenoT&);
    EstadoDiseno estado;
  };
  // Two answers are told apart: a load, Qadm or S at zero counts as data still missing and gives
  // SinCargas, while values that contradict each other or cannot exist give Rechazada. A length BX
  // of zero belongs to the second group, as does BX = 3.5, shorter than the 4.0 between the column
  // axes.
  const Caso casos[] = {
      {"carga de servicio nula", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.P1 = 0; }, EstadoDiseno::SinCargas},
      {"carga mayorada nula", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.PU2 = 0; }, EstadoDiseno::SinCargas},
      {"Qadm nula", [](DatosCombinadaT&, DatosGeneralesDisenoT& g) { g.Qadm = 0; }, EstadoDiseno::SinCargas},
      {"separación nula", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.S = 0; }, EstadoDiseno::SinCargas},
      {"zapata más corta que las columnas", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.BX = 3.5; },
       EstadoDiseno::Rechazada},
      {"columna fuera del extremo", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.L1 = -0.5; },
       EstadoDiseno::Rechazada},
      {"largo nulo", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.BX = 0; }, EstadoDiseno::Rechazada},
      {"carga negativa", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.PU1 = -10; }, EstadoDiseno::Rechazada},
      {"carga que no es número", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.P2 = std::numeric_limits<double>::quiet_NaN(); },
       EstadoDiseno::Rechazada},
      {"momento infinito",
       [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.Mu1 = std::numeric_limits<double>::infinity(); },
       EstadoDiseno::Rechazada},
      {"columna sin sección", [](DatosCombinadaT& c, DatosGeneralesDisenoT&) { c.AY2 = 0; }, EstadoDiseno::Rechazada},
      {"concreto sin resistencia", [](DatosCombinadaT&, DatosGeneralesDisenoT& g) { g.FC = 0; }, EstadoDiseno::Rechazada},
  };
  for (const auto& caso : casos) {
    DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 50, 75, 100, 150);
    DatosGeneralesDisenoT g = GeneralesCombinadas(1.0);
    caso.cambiar(c, g);
    // A recognisable value: were the design to write into the record before deciding to refuse it,
    // 0.77 would be lost.
    c.D = 0.77;  // a previous design's depth
    const auto r = CalcularCombinada(c, g, QStringLiteral("X"));
    EXPECT_EQ(r.estado, caso.estado) << caso.que;
    EXPECT_FALSE(r.mensaje.isEmpty()) << caso.que << ": a refusal, or what is missing, is said";
    EXPECT_DOUBLE_EQ(c.D, 0.77) << caso.que << ": the record keeps its previous results";
    EXPECT_TRUE(c.Nombre.isEmpty()) << caso.que;
  }
}

TEST(DisenoCombinada, ResultanteFueraDelNucleoSeExplicaComoTal) {
  // A negative end pressure makes the overhang's moment and steel negative: the refusal names the
  // resultant outside the kern and the end that lifts, not the cover.
  struct Caso {
    const char* que;
    double L1, L2, P1, P2, Mu1;
    const char* borde;
  } casos[] = {
      {"a long overhang beyond the light column", 0.0, 3.0, 100, 10, 0, "Borde2"},
      {"the same footing mirrored", 3.0, 0.0, 10, 100, 0, "Borde1"},
      {"a large moment at column 1", 0.3, 0.3, 50, 50, -160, "Borde2"},
  };
  // The first case in numbers: BX = 7.4 and the resultant is (0.2 × 100 + 4.2 × 10) / 110 = 0.56 m
  // from end 1, 3.14 m off centre, where the kern reaches only 7.4 / 6 = 1.23. In the third, the
  // moment −160 over the factored load 150 moves the resultant 1.07 m towards column 1, past 5 / 6
  // = 0.83.
  for (const Caso& k : casos) {
    DatosCombinadaT c = DosColumnas(4.0, k.L1, k.L2, k.P1, 1.5 * k.P1, k.P2, 1.5 * k.P2);
    c.Mu1 = k.Mu1;
    const auto r = CalcularCombinada(c, GeneralesCombinadas(1.0), QStringLiteral("R-1"));
    ASSERT_EQ(r.estado, EstadoDiseno::Rechazada) << k.que;
    const std::string m = r.mensaje.toStdString();
    EXPECT_NE(r.mensaje, MensajeDisenoNoPositivo()) << k.que;
    EXPECT_NE(m.find("fuera del núcleo central"), std::string::npos) << k.que << ": " << m;
    EXPECT_NE(m.find(std::string("presión del suelo en el ") + k.borde + " es negativa (Qu = -"), std::string::npos)
        << k.que << ": " << m;
    EXPECT_NE(m.find("Cambie el largo Bx o la posición de las columnas"), std::string::npos) << k.que << ": " << m;
  }
  // The arguments are the pressures at the two ends in order; the negative one picks the end
  // named, and its value is printed with two decimals.
  EXPECT_EQ(MensajeFueraDelNucleo(-3.214, 40.0).toStdString(),
            "¡La resultante de las cargas cae fuera del núcleo central de la zapata y la presión del suelo en el "
            "Borde1 es negativa (Qu = -3.21 tf/m²)! Cambie el largo Bx o la posición de las columnas (L1, L2, S) "
            "para acercar la resultante al centro de la zapata.");
}

TEST(DisenoCombinada, DatosExtremosDanResultadosFinitosORechazo) {
  struct Caso {
    const char* que;
    double Mu1, Qadm, P;
  };
  const Caso casos[] = {
      {"resultante muy fuera del centro con presión admisible alta", 5000, 1000, 50},
      {"momento enorme", 1e11, 2, 50},
      {"cargas diminutas", 0, 2, 1e-9},
      {"cargas enormes", 0, 2, 1e11},
      {"presión admisible diminuta", 0, 1e-9, 50},
  };
  for (const auto& caso : casos) {
    DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, caso.P, 1.5 * caso.P, caso.P, 1.5 * caso.P);
    c.Mu1 = caso.Mu1;
    DatosGeneralesDisenoT g = GeneralesCombinadas(1.0);
    g.Qadm = caso.Qadm;
    const auto r = CalcularCombinada(c, g, QStringLiteral("X"));
    // Either outcome is accepted, so the cases state none. What may not happen is a refusal
    // without a message or a design carrying an infinity or a NaN.
    if (r.estado == EstadoDiseno::Rechazada) {
      EXPECT_FALSE(r.mensaje.isEmpty()) << caso.que;
      continue;
    }
    ASSERT_EQ(r.estado, EstadoDiseno::Disenada) << caso.que;
    for (double v : {c.BY, c.Qu1, c.QU4, c.V2, c.V3, c.MMax, c.XMMax, c.D, c.H, c.AS1, c.AS2, c.AsT, c.As3, c.As4})
      EXPECT_TRUE(std::isfinite(v)) << caso.que;
  }
}

}  // namespace
