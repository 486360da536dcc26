// The pile caps' views on the 1024 x 768 screen's drawing (453 x 654), where the elevation and the
// plan stand close and their dimension values crowd round the plan's lower corner, so that some
// look for a place their leader reaches, or take a bent one: the 2- and 5-pile plans, the
// reinforcement plans of six piles in rows and of eight, and the 10-pile plan, on 0.50 m piles. And the 2-pile plan on the
// 1000 x 940 drawing, where every value keeps its place.
#include <benchmark/benchmark.h>

#include "CabezalesPrueba.h"
#include "core/engine/Estado.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "pilecaps/engine/GraficoCabezales.h"
#include "platform/drawing/Superficie.h"

using namespace cimbra;

namespace {

// `tipo` the type's NP (0 for one pile); its view 0 the geometry, 1 the reinforcement.
void DibujarCabezal(benchmark::State& state, int tipo, int vista, int ancho, int alto) {
  DatosCabezalT c = prueba::CabezalDelTipo(tipo);
  if (!CalcularCabezal(c, 4200).isEmpty()) {
    state.SkipWithError("cálculo fallido");
    return;
  }
  DatosCabezal = c;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = 0;
  Superficie sup(ancho, alto);
  for (auto _ : state) {
    if (vista == 0) DibujarGeometriaCabezal(sup);
    else DibujarRefuerzoCabezal(sup);
    benchmark::DoNotOptimize(sup.Etiquetas().size());
  }
  state.counters["etiquetas"] = static_cast<double>(sup.Etiquetas().size());
}

}  // namespace

BENCHMARK_CAPTURE(DibujarCabezal, DosPilotes453, 1, 0, 453, 654)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarCabezal, CincoPilotes453, 4, 0, 453, 654)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarCabezal, RefuerzoSeisEnFilas453, 6, 1, 453, 654)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarCabezal, RefuerzoOchoPilotes453, 8, 1, 453, 654)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarCabezal, DiezPilotes453, 10, 0, 453, 654)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarCabezal, DosPilotes1000, 1, 0, 1000, 940)->Unit(benchmark::kMillisecond);
