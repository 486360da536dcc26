// The label placement's work on a long strip, counted, not timed: each label's exact place tests
// stay near what the map of free places leaves them. A rule whose labels fall off the map (tested
// place by place, as the plan's column sizes were once their crossable outline came in) multiplies
// this count on every machine.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/GraficoFranjas.h"
#include "FranjaLarga.h"

using namespace cimbra;

using prueba::FranjaLarga;

TEST(TrabajoEtiquetasFranja, PruebasExactasPorEtiquetaEnLasTresVistasDe200Tramos) {
  ASSERT_TRUE(FranjaLarga(200));
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = 0;
  OpcionCuadricula = -1;
  // A little above what each view costs with every rule on the map (33, 23 and 23 tests a label).
  const struct {
    int vista;
    double cota;
  } casos[] = {{0, 40}, {1, 30}, {2, 30}};
  for (const auto& caso : casos) {
    SCOPED_TRACE("vista " + std::to_string(caso.vista));
    Superficie s(1000, 700);
    DibujarVistaFranjaRigida(s, caso.vista, DatosGeneralesDiseno);
    ASSERT_GT(s.Etiquetas().size(), 1000u);
    EXPECT_LE(double(s.PruebasExactas()) / double(s.Etiquetas().size()), caso.cota);
  }
}
