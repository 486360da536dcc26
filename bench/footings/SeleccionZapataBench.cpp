// Selecting each footing of the sample project in the isolated-footing window (maximised on the
// 1920 x 1080 screen), every footing's title 20 or 300 characters long (300 is wider than any
// drawing: only a file written elsewhere holds one, the dialog's box takes 70), and the drawing
// report's two pictures of one footing at print resolution.
// Release build on the shared machine (load about 10 on 15 cores): a selection takes 10 ms with
// the 20-character titles and 284 ms with the 300-character ones, half of it in the label
// placement's maps of free places (IndiceEtiquetas::CajasLibres); the two print pictures 72 ms
// against 142 ms. A title block wider than the map has its nearer rings, where no place can be
// free, skipped: pinned to one core, CPU medians of 5, a selection takes 17.6 ms (20) and 26.6 ms
// (300) before, 18.0 ms and 17.8 ms after.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "BenchQt.h"
#include "diseno/engine/BaseReporte.h"
#include "footings/ui/ZapatasDirectas.h"
#include "platform/grid/Grid.h"
#include "platform/drawing/Superficie.h"
#include "shell/engine/Carpetas.h"
#include "shell/engine/ProyectoArchivo.h"
#include "core/engine/Caminos.h"

using namespace cimbra;

namespace {

const bool listo = bench::AlArrancar([] {
  DatosUsuario();
  FijarProyecto(RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib")));
});

// Every footing's title `largo` characters long.
void FijarTitulos(int largo) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("banco-titulos"));
    db.setDatabaseName(CaminoProyecto);
    db.open();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE ZapatasD SET Titulo = ?"));
    q.addBindValue(QString(largo, QLatin1Char('Y')));
    q.exec();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("banco-titulos"));
}

void SeleccionarZapata(benchmark::State& estado) {
  FijarTitulos(static_cast<int>(estado.range(0)));
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  const int filas = w.Spread3->filas();
  int fila = 0;
  for (auto _ : estado) {
    w.ColoqueElemento(fila % filas + 1);
    QApplication::processEvents();
    ++fila;
  }
  estado.counters["zapatas"] = filas;
}
BENCHMARK(SeleccionarZapata)->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

void GraficosDeReporteDeUnaZapata(benchmark::State& estado) {
  FijarTitulos(static_cast<int>(estado.range(0)));
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  w.ColoqueElemento(1);
  const QSize tam = w.TamanoGraficoReporte();
  for (auto _ : estado)
    for (int vista = 0; vista < 2; ++vista) {
      Superficie s(tam.width(), tam.height());
      s.FijarResolucion(ResolucionGraficosReporte);
      w.DibujarGraficoReporte(s, vista);
      benchmark::DoNotOptimize(s.Etiquetas().size());
    }
}
BENCHMARK(GraficosDeReporteDeUnaZapata)->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
