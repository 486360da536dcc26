/*
 * Collects set-up functions from the benchmark programs and runs them at the right moment.
 * AlArrancar fills a list during static initialisation; main then prepares the scratch folder,
 * screen description and environment, builds the QApplication, empties none of the list but calls
 * it in order, and last hands control to the benchmark library.
 */
#include "BenchQt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "core/engine/Caminos.h"

namespace cimbra::bench {

namespace {
// A function-local static exists from its first use, so AlArrancar works from another source
// file's namespace-scope initialiser, whichever file is initialised first.
std::vector<std::function<void()>>& Preparaciones() {
  static std::vector<std::function<void()>> lista;
  return lista;
}
}  // namespace

bool AlArrancar(std::function<void()> preparar) {
  Preparaciones().push_back(std::move(preparar));
  return true;
}

}  // namespace cimbra::bench

int main(int argc, char** argv) {
  QTemporaryDir datos(QDir::tempPath() + QStringLiteral("/cimbra-bench-XXXXXX"));
  // A common desktop's screen, so that what scales with it (the wallpaper, maximised windows)
  // is measured at a size engineers use.
  const QString pantalla = datos.path() + QStringLiteral("/pantalla.json");
  if (QFile f(pantalla); f.open(QIODevice::WriteOnly))
    f.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  // QApplication picks its platform while it is constructed, so this must come before it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + pantalla).toUtf8());
  qputenv("CIMBRA_DATA", datos.path().toUtf8());
  QApplication app(argc, argv);
  cimbra::FijarCaminoPrograma(QStringLiteral(CIMBRA_PROGRAM_DIR));
  QDir().mkpath(cimbra::CaminoTrabajo());
  for (const auto& preparar : cimbra::bench::Preparaciones()) preparar();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
