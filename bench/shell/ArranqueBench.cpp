// The program's start, offscreen: the splash built (data folders, wallpaper) and painted, the main
// window built and painted maximised. Each step is a counter in milliseconds; the splash's own
// 0.9 s of timers (activation and hand-over) are added to the total, not waited for. And the
// project data's recommendations box given a long text, as the dialog opens on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "controls/textbox/VyrMText.h"
#include "shell/ui/Arranque.h"
#include "shell/ui/MenuPrincipal.h"

namespace {

using namespace cimbra;

// The splash shows 100 ms before it counts as activated and hands over 800 ms after that.
constexpr double kTemporizadoresPresentacion = 900;

void Mostrar(QWidget& w, bool maximizada) {
  if (maximizada) w.showMaximized();
  else w.show();
  // The window as it reaches the screen: laid out, every pending event handled, painted.
  QApplication::processEvents();
  w.repaint();
}

void BM_Arranque(benchmark::State& state) {
  double presentacion = 0, pintarPresentacion = 0, principal = 0, pintarPrincipal = 0;
  for (auto _ : state) {
    QElapsedTimer reloj;
    reloj.start();
    auto splash = std::make_unique<Splash>();
    presentacion += reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    Mostrar(*splash, false);
    pintarPresentacion += reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    auto menu = std::make_unique<MenuPrincipal>();
    principal += reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    Mostrar(*menu, true);
    splash.reset();
    pintarPrincipal += reloj.nsecsElapsed() / 1e6;
    state.PauseTiming();
    menu.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  state.counters["presentacion_ms"] = presentacion / n;
  state.counters["pintar_presentacion_ms"] = pintarPresentacion / n;
  state.counters["principal_ms"] = principal / n;
  state.counters["pintar_principal_ms"] = pintarPrincipal / n;
  state.counters["total_con_temporizadores_ms"] =
      (presentacion + pintarPresentacion + principal + pintarPrincipal) / n + kTemporizadoresPresentacion;
  state.SetLabel("objetivo: total con los 900 ms de la presentación <= 1100 ms");
}
BENCHMARK(BM_Arranque)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100,000 characters in the multi-line box, as one unbroken word (0) or as words (1): set and
// shown at the recommendations box's size.
void BM_RecomendacionesLargas(benchmark::State& state) {
  const QString texto = state.range(0) ? QStringLiteral("suelo firme ").repeated(100000 / 12)
                                       : QString(100000, QLatin1Char('W'));
  for (auto _ : state) {
    VyrMText caja;
    caja.resize(560, 90);
    caja.show();
    caja.SetText(texto);
    QApplication::processEvents();
    caja.repaint();
  }
  state.SetLabel("objetivo: <= 300 ms");
}
BENCHMARK(BM_RecomendacionesLargas)->DenseRange(0, 1)->ArgName("palabras")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
