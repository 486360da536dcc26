// Beam-on-springs analysis of long strips: the production band storage, the
// sparse storage, and the dense oracle on a smaller strip for scale.
#include <benchmark/benchmark.h>

#include "core/engine/Estado.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

// Two spans cut into members of 0.1 m: NumeroMiembros = miembros, one joint more.
void PrepararFranja(int miembros) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const int primero = miembros / 2;
  f.NT = 2;
  f.B = 1.5;
  f.H = 0.6;
  f.Balasto = 2000.0;
  f.Intervalo = 0.1;
  f.LT = {0.0, primero * 0.1, (miembros - primero) * 0.1};
  f.Columnas.assign(4, ColumnaFranja{});
  for (int j = 1; j <= 3; ++j) {
    f.Columnas[static_cast<size_t>(j)].Opcion = true;
    f.Columnas[static_cast<size_t>(j)].P = 40.0 * j;
    f.Columnas[static_cast<size_t>(j)].M = 2.0;
  }
  DatosGeneralesDiseno.FC = 250;
}

void AnalisisResortes(benchmark::State& estado, linalg::Almacenamiento almacenamiento) {
  const int juntas = static_cast<int>(estado.range(0));
  PrepararFranja(juntas - 1);
  for (auto _ : estado) {
    const ResultadoAnalisis r = AnalisisFranjaResortes(DatosGeneralesDiseno.FC, almacenamiento);
    if (!r.Correcto() || DatosFranja.NumeroJuntas != juntas) estado.SkipWithError("análisis fallido");
    benchmark::DoNotOptimize(DatosFranja.Juntas.data());
  }
  estado.counters["juntas"] = juntas;
}

}  // namespace

BENCHMARK_CAPTURE(AnalisisResortes, banda, linalg::Almacenamiento::Banda)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalisisResortes, dispersa, linalg::Almacenamiento::Dispersa)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalisisResortes, densa, linalg::Almacenamiento::Densa)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
