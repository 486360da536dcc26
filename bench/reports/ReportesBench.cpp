// Rendering a 200-footing result report to PDF: build, page layout and PDF writing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "core/engine/Caminos.h"
#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/PlantillaReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace {

using namespace cimbra;

FuenteDatosMemoria Zapatas(int n) {
  FuenteDatosMemoria f;
  f.Agregar(QStringLiteral("Generales"),
            {{"Usuario", "INGENIERÍA ESTRUCTURAL DEL SUR"}, {"Proyecto", "Edificio Los Álamos"}, {"Fecha", "14/03/2024"},
             {"Calculista", "Ing. Marta Ibáñez"}, {"Version", "2024"}, {"Qadm", 2.0}, {"FC", 250}, {"FY", 4200},
             {"D8", 0.05}, {"FactorB", 1.0}, {"FS", 1.55}});
  for (int k = 1; k <= n; ++k) {
    FilaReporte r{{"Numero", k}, {"Nombre", QStringLiteral("Z%1").arg(k)}, {"Titulo", QStringLiteral("ZAPATA TIPO: Z%1").arg(k)}};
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

void BM_ReporteZapatasPdf(benchmark::State& state) {
  const PlantillaReporte plantilla = CargarPlantilla(ArchivoPlantilla(QStringLiteral("ZapatasDirectas")));
  const FuenteDatosMemoria fuente = Zapatas(int(state.range(0)));
  QTemporaryDir carpeta;
  const QString archivo = carpeta.path() + QStringLiteral("/Zapatas.pdf");
  int paginas = 0;
  for (auto _ : state) {
    const ReporteArmado r = ArmarReporte(plantilla, fuente);
    const DocumentoPaginado d = ComponerPaginas(r);
    EscribirPdf(d, r.encabezado.titulo, archivo);
    paginas = int(d.paginas.size());
  }
  state.counters["paginas"] = paginas;
}
BENCHMARK(BM_ReporteZapatasPdf)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  cimbra::FijarCaminoPrograma(QStringLiteral(CIMBRA_PROGRAM_DIR));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
