// The flexible-mat analysis on square grids of about 1,000, 10,000 and 40,000 joints: grid
// generation, assembly, factorisation, the solution of four load cases, end forces and reactions,
// and the results file; the dense oracle beside the sparse path on 1,000 joints.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>

#include "BenchQt.h"
#include "core/engine/Estado.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/SalidaLosaF.h"

using namespace cimbra;

namespace {

// A grid of lado × lado joints at 1 m, slab 0.5 m, one column every fourth joint in each
// direction with loads in the four cases.
DatosGridLosaF Datos(int lado) {
  DatosGridLosaF d;
  for (int i = 1; i <= lado; ++i) {
    d.EjesX.push_back(QString::number(i));
    d.EjesY.push_back(QString::number(i));
  }
  for (int i = 1; i < lado; ++i) {
    d.TramosX.push_back(1.0);
    d.TramosY.push_back(1.0);
    d.JuntasX.push_back(0);
    d.JuntasY.push_back(0);
  }
  d.AlturaLosa = 0.5;
  return d;
}

void Preparar(int lado) {
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = QStringLiteral("BENCH");
  GenerarGrid(Datos(lado));
  auto& m = ModeloLosaF;
  m.Casos = CasosNormales();
  m.NCasos = 4;
  for (int v = 1; v <= lado; v += 4)
    for (int l = 1; l <= lado; l += 4) {
      ColumnaLosaF c;
      c.NJunta = (v - 1) * lado + l;
      c.FijarCarga(1, {60, 2, -3});
      c.FijarCarga(2, {25, 1, 1});
      c.FijarCarga(3, {5, 12, 0});
      c.FijarCarga(4, {-5, 0, 12});
      m.Columnas.push_back(c);
    }
  m.NColumnas = static_cast<int32_t>(m.Columnas.size()) - 1;
}

double MemoriaMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void Generacion(benchmark::State& state) {
  const int lado = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ModeloLosaF = ModeloLosaFT{};
    GenerarGrid(Datos(lado));
    benchmark::DoNotOptimize(ModeloLosaF.Area.data());
  }
  state.counters["juntas"] = lado * lado;
}

void Analisis(benchmark::State& state, MetodoLosaF metodo) {
  const int lado = static_cast<int>(state.range(0));
  Preparar(lado);
  TiemposLosaF t;
  int vueltas = 0;
  for (auto _ : state) {
    const auto s = ResolverLosaF(ModeloLosaF, 2000, 250, false, metodo, {}, &t);
    if (!s.Correcta) state.SkipWithError(s.Mensaje.toStdString().c_str());
    ++vueltas;
  }
  const double n = std::max(vueltas, 1);
  state.counters["juntas"] = lado * lado;
  state.counters["ensamblaje_ms"] = 1e3 * t.Ensamblaje / n;
  state.counters["factorizacion_ms"] = 1e3 * t.Factorizacion / n;
  state.counters["solucion4_ms"] = 1e3 * t.Solucion / n;
  state.counters["fuerzas_ms"] = 1e3 * t.Fuerzas / n;
  state.counters["memoria_max_MB"] = MemoriaMB();
}

void AnalisisDispersa(benchmark::State& state) { Analisis(state, MetodoLosaF::Dispersa); }
void AnalisisDensa(benchmark::State& state) { Analisis(state, MetodoLosaF::Densa); }

void ArchivoResultados(benchmark::State& state) {
  const int lado = static_cast<int>(state.range(0));
  Preparar(lado);
  const auto s = ResolverLosaF(ModeloLosaF, 2000, 250, false, MetodoLosaF::Dispersa);
  const QString archivo = ArchivoSalidaLosaF(QStringLiteral("/tmp/bench.kib"), ModeloLosaF.Nombre);
  for (auto _ : state) {
    QString error;
    if (!EscribirSalidaLosaF(archivo, QStringLiteral("/tmp/bench.kib"), ModeloLosaF, QStringLiteral("h"), s.Casos, &error))
      state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["juntas"] = lado * lado;
}

// What the analyse command does after its checks: the solution and the results file. The target
// (objetivo_ms) is for one core, idle or with the other cores busy: run it under `taskset -c N`,
// once alone and once beside a busy loop on every other core.
void AnalisisYArchivo(benchmark::State& state) {
  const int lado = static_cast<int>(state.range(0));
  Preparar(lado);
  for (auto _ : state) {
    QString mensaje;
    if (!AnalisisGrid(QStringLiteral("/tmp/bench.kib"), DatosGeneralesDiseno, {}, &mensaje))
      state.SkipWithError(mensaje.toStdString().c_str());
  }
  state.counters["juntas"] = lado * lado;
  state.counters["memoria_max_MB"] = MemoriaMB();
  if (lado == 100) state.counters["objetivo_ms"] = 200;
  if (lado == 200) state.counters["objetivo_ms"] = 1000;
}

}  // namespace

// 32² ≈ 1,000, 100² = 10,000 and 200² = 40,000 joints.
BENCHMARK(Generacion)->Arg(32)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalisisDispersa)->Arg(32)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalisisDensa)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ArchivoResultados)->Arg(32)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
// Median of five runs.
BENCHMARK(AnalisisYArchivo)->Arg(32)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Springs, concrete and shear as the project's general data give them for every run.
[[maybe_unused]] const bool preparado = bench::AlArrancar([] {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
});
