// Rendering a 200-footing result report to PDF: the whole export, then each of its stages (the
// report built from its tables, the page layout, the PDF written from the laid-out pages).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/PlantillaReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace {

using namespace cimbra;

// `titulo` and `recomendaciones`, when given, stand in for every footing's title and the project's
// recommendations.
FuenteDatosMemoria Zapatas(int n, const QString& titulo = {}, const QString& recomendaciones = {}) {
  FuenteDatosMemoria f;
  f.Agregar(QStringLiteral("Generales"),
            {{"Usuario", "INGENIERÍA ESTRUCTURAL DEL SUR"}, {"Proyecto", "Edificio Los Álamos"}, {"Fecha", "14/03/2024"},
             {"Calculista", "Ing. Marta Ibáñez"}, {"Version", "2024"}, {"Qadm", 2.0}, {"FC", 250}, {"FY", 4200},
             {"D8", 0.05}, {"FactorB", 1.0}, {"FS", 1.55}, {"Recomendaciones", recomendaciones}});
  for (int k = 1; k <= n; ++k) {
    FilaReporte r{{"Numero", k},
                  {"Nombre", QStringLiteral("Z%1").arg(k)},
                  {"Titulo", titulo.isEmpty() ? QStringLiteral("ZAPATA TIPO: Z%1").arg(k) : titulo}};
    for (const char* c : {"P", "MX", "MY", "PU", "MUX", "MUY", "AX", "AY", "BX", "BY", "PorCX", "PorCY", "D1", "D2", "D",
                          "H", "MXX", "MYY", "ASXC", "ASYC", "AsXD", "AsYD", "AsMin", "DT"})
      r.insert(QLatin1String(c), 1.0 + 0.37 * k);
    r.insert(QStringLiteral("Traccion"), k % 2 ? -1 : 0);
    for (int b = 3; b <= 6; ++b)
      for (const char* p : {"RX", "RY", "RRX", "RRY"})
        r.insert(QLatin1String(p) + QString::number(b), QStringLiteral("ø1/2\" @ .%1 x 2.35 m").arg(8 + b));
    f.Agregar(QStringLiteral("ZapatasD"), r);
  }
  return f;
}

struct Datos {
  PlantillaReporte plantilla = CargarPlantilla(ArchivoPlantilla(QStringLiteral("ZapatasDirectas")));
  FuenteDatosMemoria fuente;
  QTemporaryDir carpeta;
  QString archivo = carpeta.path() + QStringLiteral("/Zapatas.pdf");
  explicit Datos(int n) : fuente(Zapatas(n)) {}
  Datos(int n, const QString& titulo, const QString& recomendaciones) : fuente(Zapatas(n, titulo, recomendaciones)) {}
};

// The whole export, as the report dialog runs it.
void BM_ReporteZapatasPdf(benchmark::State& state) {
  Datos d(int(state.range(0)));
  int paginas = 0;
  for (auto _ : state) {
    const ReporteArmado r = ArmarReporte(d.plantilla, d.fuente);
    const DocumentoPaginado doc = ComponerPaginas(r);
    EscribirPdf(doc, r.encabezado.titulo, d.archivo);
    paginas = int(doc.paginas.size());
  }
  state.counters["paginas"] = paginas;
  state.SetLabel("objetivo: mediana de 5 <= 350 ms");
}
BENCHMARK(BM_ReporteZapatasPdf)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ArmarReporte(benchmark::State& state) {
  Datos d(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ArmarReporte(d.plantilla, d.fuente));
}
BENCHMARK(BM_ArmarReporte)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ComponerPaginas(benchmark::State& state) {
  Datos d(int(state.range(0)));
  const ReporteArmado r = ArmarReporte(d.plantilla, d.fuente);
  for (auto _ : state) benchmark::DoNotOptimize(ComponerPaginas(r));
}
BENCHMARK(BM_ComponerPaginas)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_EscribirPdf(benchmark::State& state) {
  Datos d(int(state.range(0)));
  const ReporteArmado r = ArmarReporte(d.plantilla, d.fuente);
  const DocumentoPaginado doc = ComponerPaginas(r);
  for (auto _ : state) EscribirPdf(doc, r.encabezado.titulo, d.archivo);
}
BENCHMARK(BM_EscribirPdf)->Arg(200)->Unit(benchmark::kMillisecond);

// A footing whose title holds 1,000,000 characters and recommendations of 100,000 characters, one
// unbroken word each: the report as its viewer opens it (built, laid out, first page drawn).
void BM_ReporteTextosLargos(benchmark::State& state) {
  Datos d(1, QString(1000000, QLatin1Char('W')), QString(100000, QLatin1Char('R')));
  for (auto _ : state) {
    const ReporteArmado r = ArmarReporte(d.plantilla, d.fuente);
    const DocumentoPaginado doc = ComponerPaginas(r);
    benchmark::DoNotOptimize(ImagenPagina(doc, 0, 96).constBits());
  }
  state.SetLabel("objetivo: <= 300 ms");
}
BENCHMARK(BM_ReporteTextosLargos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
