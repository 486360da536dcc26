// The mat picture on a 100 x 100 grid (10,000 joints, 19,800 members) at 1,600 x 1,000 pixels:
// a full redraw in plan and in the 3-D view, with the springs, with joint numbers and with the member
// labels (numbers; numbers and lengths; numbers, lengths and sections, along X and Y), and picking
// (a band over the whole mat, a click on one member, the hover read-out).
#include <benchmark/benchmark.h>

#include "core/engine/Estado.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/VistaLosaF.h"

using namespace cimbra;

namespace {

void Grid100() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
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
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = QStringLiteral("LF-B");
  GenerarGrid(d);
  CentrarCoordenadas();
}

struct Preparado {
  EstadoGraficoLosaFT e;
  Superficie s{1600, 1000};
  Preparado() {
    Grid100();
    InicializarValoresLosaF(ModeloLosaF, e);
    OpcionCuadricula = -1;
    DibujarLosa(s, ModeloLosaF, e, QStringLiteral("Losa de prueba"));
  }
};

void Redibujo(benchmark::State& state) {
  Preparado p;
  const int modo = static_cast<int>(state.range(0));
  if (modo == 1) {
    ModeloLosaF.AnguloVista1 = -25;
    ModeloLosaF.AnguloVista2 = 45;
    p.e.RecalcularVista = 1;
  } else if (modo == 2) {
    p.e.VerResortes = -1;
  } else if (modo == 3) {
    p.e.NumerarJuntas = -1;
  } else if (modo >= 4) {
    p.e.NumerarMiembrosX = p.e.NumerarMiembrosY = 1;
    p.e.LongitudMiembrosX = p.e.LongitudMiembrosY = modo >= 5 ? 1 : 0;
    p.e.DimensionMiembrosX = p.e.DimensionMiembrosY = modo >= 6 ? 1 : 0;
  }
  for (auto _ : state) {
    DibujarLosa(p.s, ModeloLosaF, p.e, QStringLiteral("Losa de prueba"));
    benchmark::DoNotOptimize(p.s.Imagen().constBits());
  }
  ModeloLosaF.AnguloVista1 = -90;
  ModeloLosaF.AnguloVista2 = 0;
  constexpr const char* kVistas[] = {"planta",          "3D", "resortes", "numeros", "numeros de miembros",
                                     "numeros y longitudes", "numeros, longitudes y secciones"};
  state.SetLabel(kVistas[modo]);
}
BENCHMARK(Redibujo)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void Seleccion(benchmark::State& state) {
  Preparado p;
  const int modo = static_cast<int>(state.range(0));
  p.e.ModoSeleccion = modo == 0 ? ModoSeleccionLosaF::Juntas : ModoSeleccionLosaF::Vigas;
  const QPoint a = PixelJunta(p.e, 5050), b = PixelJunta(p.e, 5051);
  for (auto _ : state) {
    int n = 0;
    if (modo == 0) n = SeleccionarJuntas(ModeloLosaF, p.e, QRect(0, 0, 1600, 1000), false);
    else if (modo == 1) n = SeleccionarMiembros(ModeloLosaF, p.e, QRect((a.x() + b.x()) / 2, a.y() - 3, 0, 0), false);
    else n = JuntaEnPunto(ModeloLosaF, p.e, b.x(), b.y());
    benchmark::DoNotOptimize(n);
  }
  state.SetLabel(modo == 0 ? "banda de juntas" : modo == 1 ? "clic en un miembro" : "lectura de junta");
}
BENCHMARK(Seleccion)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
