// The cantilever wall's pressure views fitted to a narrow drawing (the 800-pixel window's 204 x 657
// and a bare 229-pixel one), where the fitting shrinks the wall and brings its labels in, and a
// force's value left wholly off the drawing is brought beside its own arrow in one more pass; and
// the same with that pass off, for the cost of it. The window's 704-pixel drawing needs none.
// And one step of a drag across the view on the 1280 x 800 screen's 684-pixel drawing, which draws
// the fitted layout kept from the last whole drawing, moved.
#include <benchmark/benchmark.h>

#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/GraficoMuros.h"
#include "MurosPrueba.h"

using namespace cimbra;

namespace {

// The wall designed and made current, its views fitted (zoom 1, no pan) on screen.
bool Preparar(benchmark::State& state, DatosMuroCantileverT muro) {
  prueba::GeneralesMuros();
  if (!CalcularMuroCantilever(muro, DatosGeneralesDiseno, ResultadosMuro).Correcto()) {
    state.SkipWithError("cálculo fallido");
    return false;
  }
  DatosMuroCantilever = muro;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = 0;
  return true;
}

void DibujarEmpuje(benchmark::State& state, DatosMuroCantileverT muro, bool sismico, int ancho, bool traer) {
  if (!Preparar(state, muro)) return;
  ValoresFueraJuntoASusFlechas = traer;
  Superficie sup(ancho, 657);
  for (auto _ : state) {
    if (sismico)
      DibujarEmpujeSismoMuroC(sup, DatosGeneralesDiseno);
    else
      DibujarEmpujeMuroC(sup, DatosGeneralesDiseno);
    benchmark::DoNotOptimize(sup.Etiquetas().size());
  }
  ValoresFueraJuntoASusFlechas = true;
  state.counters["etiquetas"] = static_cast<double>(sup.Etiquetas().size());
}

void DesplazarEmpuje(benchmark::State& state, int ancho) {
  if (!Preparar(state, prueba::MuroMC1())) return;
  Superficie sup(ancho, 657);
  VistaEntera entera;
  const auto dibujar = [&] { DibujarEmpujeMuroC(sup, DatosGeneralesDiseno); };
  DibujarConEtiquetasDentro(sup, dibujar, &entera);
  int paso = 0;
  for (auto _ : state) {
    DesplazamientoX = static_cast<float>(-1 - paso++ % 8);
    DibujarConEtiquetasDentro(sup, dibujar, &entera);
    benchmark::DoNotOptimize(sup.Etiquetas().size());
  }
  DesplazamientoX = 0;
  state.counters["etiquetas"] = static_cast<double>(sup.Etiquetas().size());
}

DatosMuroCantileverT MC1TalonDe4() {
  DatosMuroCantileverT m = prueba::MuroMC1();
  m.C = 4;
  return m;
}

}  // namespace

BENCHMARK_CAPTURE(DibujarEmpuje, MC1Sismico204, prueba::MuroMC1(), true, 204, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarEmpuje, MC1Sismico204SinTraer, prueba::MuroMC1(), true, 204, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarEmpuje, MC1C4Estatico229, MC1TalonDe4(), false, 229, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarEmpuje, MC1C4Estatico229SinTraer, MC1TalonDe4(), false, 229, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DibujarEmpuje, MC1Sismico704, prueba::MuroMC1(), true, 704, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DesplazarEmpuje, MC1Estatico684, 684)->Unit(benchmark::kMillisecond);
