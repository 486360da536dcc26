// The result sheets of a 100 x 100 grid (10,000 joints, 19,800 members, four load cases): filling
// the three analysis sheets, the member design with soil stress and punching, and filling the
// three design sheets.
// Release build on the shared machine: the analysis sheets fill in about 245 ms and the design
// sheets in about 105 ms since the fillers tell the views once per sheet (572 ms and 407 ms when
// they told them once per cell).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/engine/Estado.h"
#include "mat/engine/DisenoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "platform/grid/Grid.h"

using namespace cimbra;

namespace {

struct MatGrande {
  ResultadosLosaF r;
  MatGrande() {
    DatosGridLosaF d;
    for (int i = 1; i <= 100; ++i) {
      d.EjesX.push_back(QString::number(i));
      d.EjesY.push_back(QString::number(i));
    }
    for (int i = 1; i < 100; ++i) {
      d.TramosX.push_back(1.0);
      d.TramosY.push_back(1.0);
      d.JuntasX.push_back(0);
      d.JuntasY.push_back(0);
    }
    d.AlturaLosa = 0.6;
    ModeloLosaF = ModeloLosaFT{};
    ModeloLosaF.Nombre = QStringLiteral("LF-B");
    GenerarGrid(d);
    auto& m = ModeloLosaF;
    m.Casos = CasosNormales();
    m.NCasos = 4;
    m.Combinaciones = CombinacionesNorma();
    m.NCombinaciones = static_cast<int32_t>(m.Combinaciones.size()) - 1;
    for (int j = 1; j <= m.NJuntas; j += 37) {
      ColumnaLosaF c;
      c.NJunta = j;
      c.CP_P = 80;
      c.CV_P = 30;
      c.BX = c.BY = 0.4;
      m.Columnas.push_back(c);
    }
    m.NColumnas = static_cast<int32_t>(m.Columnas.size()) - 1;
    r.Casos = 4;
    for (size_t n = 0; n < 4; ++n) {
      r.Miembros[n].resize(static_cast<size_t>(m.NMiembros) + 1);
      for (size_t k = 1; k < r.Miembros[n].size(); ++k) {
        const double x = std::sin(static_cast<double>(k + n));
        r.Miembros[n][k] = {3 * x, -2 * x, 5 * x, -5 * x, 0.1 * x, -0.1 * x};
      }
      for (auto* v : {&r.DY[n], &r.GXX[n], &r.GYY[n], &r.VY[n]}) v->assign(static_cast<size_t>(m.NJuntas) + 1, 0.0);
      for (size_t j = 1; j <= static_cast<size_t>(m.NJuntas); ++j) {
        r.DY[n][j] = 0.001 * std::cos(static_cast<double>(j));
        r.VY[n][j] = 2 + std::cos(static_cast<double>(j + n));
      }
    }
  }
};

MatGrande& Mat() {
  static MatGrande m;
  return m;
}

void HojasAnalisis(benchmark::State& state) {
  auto& mat = Mat();
  Grid a, b, c;
  for (auto _ : state) LlenarHojasAnalisisLosaF({&a, &b, &c}, ModeloLosaF, mat.r);
  state.counters["filas"] = a.filas() + b.filas() + c.filas();
}
BENCHMARK(HojasAnalisis)->Unit(benchmark::kMillisecond)->Iterations(3);

void DisenoMiembros(benchmark::State& state) {
  auto& mat = Mat();
  DatosGeneralesDiseno.Punzonado = 1;
  DisenoLosaFT d;
  for (auto _ : state) {
    QString mensaje;
    benchmark::DoNotOptimize(DisenarLosaF(ModeloLosaF, mat.r, DatosGeneralesDiseno, d, &mensaje));
  }
}
BENCHMARK(DisenoMiembros)->Unit(benchmark::kMillisecond);

void HojasDiseno(benchmark::State& state) {
  auto& mat = Mat();
  DisenoLosaFT d;
  QString mensaje;
  DisenarLosaF(ModeloLosaF, mat.r, DatosGeneralesDiseno, d, &mensaje);
  Grid a, b, c;
  for (auto _ : state) LlenarHojasDisenoLosaF({&a, &b, &c}, ModeloLosaF, d);
}
BENCHMARK(HojasDiseno)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
