// The label placement's work on the trapezoid's reinforcement view with its loads eight times the
// sample's, counted, not timed: the schedule values, searched across their zones and kept a line
// from their neighbours, stay on the map of free places.
#include <gtest/gtest.h>

#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/GraficoCombinadasFormas.h"
#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;

TEST(TrabajoEtiquetasTrapecio, PruebasExactasPorEtiquetaConCargasPor8) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = 0;
  DatosCombinadaT c = prueba::DosColumnas(4.0, 0.30, 0.30, 800, 1200, 560, 840);
  c.M1 = 1.0;
  c.Titulo = QStringLiteral("ZAPATA TRAPEZOIDAL EJES A-1 Y B-1");
  ASSERT_EQ(CalcularCombinadaTrapezoidal(c, DatosGeneralesDiseno, "ZT-1").estado, EstadoDiseno::Disenada);
  DatosCombinada = c;
  FactorZoom = 1.0;
  Superficie sup(683, 647);
  DibujarConEtiquetasDentro(sup, [&] { DibujarRefuerzoTrapezoidal(sup, DatosGeneralesDiseno); });
  ASSERT_GT(sup.Etiquetas().size(), 10u);
  // A little above what the view costs with every rule on the map (33 tests a label).
  EXPECT_LE(double(sup.PruebasExactas()) / double(sup.Etiquetas().size()), 40.0)
      << sup.PruebasExactas() << " tests for " << sup.Etiquetas().size() << " labels";
}
