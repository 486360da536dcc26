// The rigid strip's three views (geometry, diagrams, reinforcement) of a long strip, designed
// first, drawn whole on the window's surface: every label goes through the label placement, which
// must not grow with the square of the labels already placed.
#include <benchmark/benchmark.h>

#include <QString>

#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/GraficoFranjas.h"

using namespace cimbra;

namespace {

// n spans of 4 and 5 m in turn on 0.4 x 0.4 columns of 60 and 90 tf in turn, a slab strip the
// design sizes.
bool FranjaLarga(int n, const QString& titulo = QStringLiteral("FRANJA LARGA")) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ModoFranjaRigida = 0;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.Nombre = QStringLiteral("FR-L");
  f.Titulo = titulo;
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

// Draws view `vista` of the designed strip on a window-sized surface at zoom 1, once per
// iteration; the count of labels placed is reported.
void DibujarVista(benchmark::State& state, bool disenada, int vista) {
  if (!disenada) {
    state.SkipWithError("diseño fallido");
    return;
  }
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  OpcionCuadricula = -1;
  Superficie s(1000, 700);
  size_t etiquetas = 0;
  for (auto _ : state) {
    DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno);
    etiquetas = s.Etiquetas().size();
    benchmark::DoNotOptimize(s.Imagen().constBits());
  }
  state.counters["etiquetas"] = static_cast<double>(etiquetas);
}

void DibujoFranjaRigida(benchmark::State& state) {
  const int tramos = static_cast<int>(state.range(0));
  DibujarVista(state, FranjaLarga(tramos), static_cast<int>(state.range(1)));
  state.SetLabel(tramos <= 200 ? "objetivo: <= 200 ms" : "objetivo: <= 2000 ms");
}
BENCHMARK(DibujoFranjaRigida)
    ->ArgsProduct({{200, 2000}, {0, 1, 2}})
    ->ArgNames({"tramos", "vista"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A strip of three spans whose title holds 1,000,000 characters: each view is drawn as the window
// opens it, the title measured and placed with the other labels.
void DibujoTituloLargo(benchmark::State& state) {
  DibujarVista(state, FranjaLarga(3, QString(1000000, QLatin1Char('W'))), static_cast<int>(state.range(0)));
  state.SetLabel("objetivo: <= 100 ms");
}
BENCHMARK(DibujoTituloLargo)->DenseRange(0, 2)->ArgName("vista")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
