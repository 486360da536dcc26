// The rigid strip's three views (geometry, diagrams, reinforcement) of a long strip, designed
// first, drawn whole on the window's surface: every label goes through the label placement, which
// must not grow with the square of the labels already placed. And the strip window's redraw, which
// draws the view again while its labels stand past the surface's edges, at zoom 1 and zoomed (a
// pan redraws so on every mouse move).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSize>
#include <QString>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/GraficoFranjas.h"
#include "strips/engine/TablasFranja.h"
#include "FranjaLarga.h"

using namespace cimbra;
using prueba::FranjaLarga;

namespace {

// Draws view `vista` of the designed strip on a window-sized surface at zoom 1, once per
// iteration; the count of labels placed is reported.
void DibujarVista(benchmark::State& state, bool disenada, int vista, QSize tamano = QSize(1000, 700),
                  void (*dibujar)(Superficie&, int, const DatosGeneralesDisenoT&) = DibujarVistaFranjaRigida) {
  if (!disenada) {
    state.SkipWithError("diseño fallido");
    return;
  }
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  OpcionCuadricula = -1;
  Superficie s(tamano.width(), tamano.height());
  size_t etiquetas = 0, exactas = 0;
  for (auto _ : state) {
    dibujar(s, vista, DatosGeneralesDiseno);
    etiquetas = s.Etiquetas().size();
    exactas = s.PruebasExactas();
    benchmark::DoNotOptimize(s.Imagen().constBits());
  }
  state.counters["etiquetas"] = static_cast<double>(etiquetas);
  // The label placement's exact place tests, each label's share: what the map of free places spares.
  state.counters["exactas_por_etiqueta"] = etiquetas ? static_cast<double>(exactas) / etiquetas : 0.0;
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

// The same strip on elastic soil (ballast 2,400 tf/m3, analysed every 0.5 m), its three views.
bool ElasticaLarga(int n) {
  if (!FranjaLarga(n)) return false;
  DatosFranjaT& f = DatosFranja;
  f.B = 1.4;
  f.H = 0.5;
  f.D = 0.45;
  f.Balasto = 2400;
  f.Intervalo = 0.5;
  return CalcularFranjaElastica(DatosGeneralesDiseno).Correcto;
}

void DibujoFranjaElastica(benchmark::State& state) {
  const int tramos = static_cast<int>(state.range(0));
  DibujarVista(state, ElasticaLarga(tramos), static_cast<int>(state.range(1)), QSize(1000, 700),
               DibujarVistaFranjaElastica);
  state.SetLabel(tramos <= 200 ? "objetivo: <= 200 ms" : "objetivo: <= 2000 ms");
}
BENCHMARK(DibujoFranjaElastica)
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

// The drawing surface of the strip window: 709 x 657 pixels in a 1280 x 800 window, 229 x 657 in
// an 800-pixel one.
QSize SuperficieVentana(int tramos) { return tramos > 12 ? QSize(709, 657) : QSize(229, 657); }

// The window's redraw of view `vista` (`dibujar` draws it) at zoom `zoom`, as the strip frame
// makes it; "pasadas" counts the drawings of the view one redraw makes. With `arrastre`, each
// redraw is a move of a pan's drag, one pixel on from the last: `guardada` keeps the layout the
// window's last redraw made, as the frame does, else each move lays the view out afresh.
void Redibujar(benchmark::State& state, bool disenada, QSize tamano, int vista, double zoom,
               void (*dibujar)(Superficie&, int), bool arrastre = false, bool guardada = false) {
  if (!disenada) {
    state.SkipWithError("diseño fallido");
    return;
  }
  DesplazamientoX = DesplazamientoY = 0;
  OpcionCuadricula = -1;
  Superficie s(tamano.width(), tamano.height());
  VistaEntera entera;
  int pasadas = 0;
  const auto redibujar = [&] {
    FactorZoom = zoom;
    pasadas = 0;
    DibujarConEtiquetasDentro(
        s,
        [&] {
          ++pasadas;
          dibujar(s, vista);
        },
        guardada ? &entera : nullptr);
  };
  if (arrastre) redibujar();
  for (auto _ : state) {
    if (arrastre) DesplazamientoX = DesplazamientoX > 0 ? -1.0f : 1.0f;
    redibujar();
    benchmark::DoNotOptimize(s.Imagen().constBits());
  }
  FactorZoom = 1.0;
  DesplazamientoX = 0;
  state.counters["pasadas"] = pasadas;
  state.counters["etiquetas"] = static_cast<double>(s.Etiquetas().size());
}

void DibujarRigida(Superficie& s, int vista) { DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno); }
void DibujarElastica(Superficie& s, int vista) { DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno); }

void RedibujoFranjaRigida(benchmark::State& state) {
  const int tramos = static_cast<int>(state.range(0));
  Redibujar(state, FranjaLarga(tramos), SuperficieVentana(tramos), static_cast<int>(state.range(1)),
            static_cast<double>(state.range(2)), DibujarRigida);
}
BENCHMARK(RedibujoFranjaRigida)
    ->ArgsProduct({{40, 12}, {0, 1, 2}, {1, 2}})
    ->ArgNames({"tramos", "vista", "zoom"})
    ->Unit(benchmark::kMillisecond);

// A move of a pan's drag of the strip window, the layout kept from the last redraw (guardada 1) or
// laid out afresh on every move (0).
void RedibujoFranjaRigidaArrastre(benchmark::State& state) {
  const int tramos = static_cast<int>(state.range(0));
  Redibujar(state, FranjaLarga(tramos), SuperficieVentana(tramos), static_cast<int>(state.range(1)),
            static_cast<double>(state.range(2)), DibujarRigida, true, state.range(3) != 0);
}
BENCHMARK(RedibujoFranjaRigidaArrastre)
    ->ArgsProduct({{40, 12}, {0, 1, 2}, {1, 2}, {0, 1}})
    ->ArgNames({"tramos", "vista", "zoom", "guardada"})
    ->Unit(benchmark::kMillisecond);

// One drawing of the view on the same surface: a pan's redraw costs two (the view laid out whole,
// then zoomed), more where the labels past the edges are drawn again.
void PasadaFranjaRigida(benchmark::State& state) {
  const int tramos = static_cast<int>(state.range(0));
  DibujarVista(state, FranjaLarga(tramos), static_cast<int>(state.range(1)), SuperficieVentana(tramos));
}
BENCHMARK(PasadaFranjaRigida)
    ->ArgsProduct({{40, 12}, {0, 1, 2}})
    ->ArgNames({"tramos", "vista"})
    ->Unit(benchmark::kMillisecond);

// The sample project's strip on elastic soil FE-1, read and analysed as its window does.
bool FranjaElasticaEjemplo() {
  const QString copia = CaminoTrabajo() + QStringLiteral("/EjemploBench.kib");
  QFile::remove(copia);
  if (!QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), copia)) return false;
  Conexion c;
  AbrirConexion(c, copia);
  if (!LeerDatosGeneralesFranja(c, TipoFranjaElastica)) return false;
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM ElasticaDatos WHERE Nombre = ?"), {QStringLiteral("FE-1")});
  if (lista.cantidad() != 1 || !LeaDatosFranjaElastica(c, lista).isEmpty()) return false;
  ModoFranjaRigida = 0;
  return (DatosFranja.OpcionViga ? CalcularFranjaElastica1(DatosGeneralesDiseno)
                                 : CalcularFranjaElastica(DatosGeneralesDiseno))
      .Correcto;
}

void RedibujoFranjaElastica(benchmark::State& state) {
  Redibujar(state, FranjaElasticaEjemplo(), SuperficieVentana(12), static_cast<int>(state.range(0)),
            static_cast<double>(state.range(1)), DibujarElastica);
}
BENCHMARK(RedibujoFranjaElastica)
    ->ArgsProduct({{0, 1, 2}, {1, 2}})
    ->ArgNames({"vista", "zoom"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
