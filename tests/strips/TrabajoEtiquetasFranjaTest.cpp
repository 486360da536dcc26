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

using namespace cimbra;

namespace {

// n spans of 4 and 5 m in turn on 0.4 x 0.4 columns of 60 and 90 tf in turn, sized by the design.
bool FranjaLarga(int n) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ModoFranjaRigida = 0;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.Nombre = QStringLiteral("FR-L");
  f.Titulo = QStringLiteral("FRANJA LARGA");
  f.NT = n;
  f.FS = 1.55;
  f.LT = {0.0};
  for (int i = 1; i <= n; ++i) f.LT.push_back(i % 2 ? 4.0 : 5.0);
  f.Eje = {QString()};
  for (int j = 1; j <= n + 1; ++j) f.Eje.push_back(QString::number(j));
  f.Columnas.assign(static_cast<size_t>(n) + 2, ColumnaFranja{});
  for (int j = 1; j <= n + 1; ++j) {
    ColumnaFranja& c = f.Columnas[static_cast<size_t>(j)];
    c.Eje = f.Eje[static_cast<size_t>(j)];
    c.Opcion = true;
    c.P = j % 2 ? 60.0 : 90.0;
    c.AX = c.AY = 0.4;
  }
  return CalcularFranjaRigida(DatosGeneralesDiseno).Correcto;
}

}  // namespace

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
