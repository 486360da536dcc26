// The trapezoidal footing's reinforcement view drawn whole on the window's surface (683 x 647) and
// on the workbook's (450 x 500): the sample two-column footing and the same with its loads eight
// times as large, whose deep section crowds the transverse values, their leaders and the schedule
// values into a few lines, where each value's place is searched clear of the leaders; and that one
// zoomed in on the window (a zoom click: the view laid out whole, then enlarged).
#include <benchmark/benchmark.h>

#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/GraficoCombinadasFormas.h"
#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;

namespace {

void DibujarRefuerzo(benchmark::State& state, double cargas, bool libro, double zoom = 1.0) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  FactorZoom = zoom;
  DesplazamientoX = DesplazamientoY = 0;
  DatosCombinadaT c = prueba::DosColumnas(4.0, 0.30, 0.30, 100 * cargas, 150 * cargas, 70 * cargas, 105 * cargas);
  c.M1 = 1.0;
  c.Titulo = QStringLiteral("ZAPATA TRAPEZOIDAL EJES A-1 Y B-1");
  if (CalcularCombinadaTrapezoidal(c, DatosGeneralesDiseno, "ZT-1").estado != EstadoDiseno::Disenada) {
    state.SkipWithError("diseño fallido");
    return;
  }
  DatosCombinada = c;
  ModoExportacion = libro ? -1 : 0;
  Superficie sup(libro ? PixelesDeTwips(6750) : 683, libro ? PixelesDeTwips(7500) : 647);
  for (auto _ : state) {
    DibujarConEtiquetasDentro(sup, [&] { DibujarRefuerzoTrapezoidal(sup, DatosGeneralesDiseno); });
    benchmark::DoNotOptimize(sup.Etiquetas().size());
  }
  ModoExportacion = 0;
  FactorZoom = 1.0;
  state.counters["etiquetas"] = static_cast<double>(sup.Etiquetas().size());
  // The label placement's exact place tests, each label's share: what the map of free places spares.
  state.counters["exactas_por_etiqueta"] =
      sup.Etiquetas().empty() ? 0.0 : static_cast<double>(sup.PruebasExactas()) / sup.Etiquetas().size();
}

}  // namespace

BENCHMARK_CAPTURE(DibujarRefuerzo, Muestra, 1.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarRefuerzo, CargasPor8, 8.0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarRefuerzo, CargasPor8Libro, 8.0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarRefuerzo, CargasPor8Ampliada, 8.0, false, 2.5)->Unit(benchmark::kMillisecond);
