// A building reaction file of 100,000 service rows (2,000 supports, 50 load cases each): reading
// its rows with the square footing of each, and opening the reaction list on it. Besides the
// time, "bytes/fila" is the heap the read rows (or the open list) keep per row.
// Release build on the shared machine (load about 40 on 8 cores, so CPU time is the figure to
// compare): reading takes 0.3-0.46 s of CPU and keeps 42 bytes a row, opening the list 0.4-0.6 s
// and 104 bytes a row, since the rows are read one at a time into a compact table that the list
// draws from as it paints. When every row was held as a recordset and as grid cells: 0.7-1.1 s
// and 317 bytes a row to read, 3.1-3.4 s and 2,415 bytes a row to open the list.
// "Pantalla" on the list of a 1,000,000-row file (105,264 pages): 0.5 s of CPU (2.1 s on the
// clock), 54 MB kept by the open preview and 254 MB resident at most for the whole process, since
// the preview reads the cells of the pages it shows; when it copied every cell first: 27 s of CPU,
// 43 s and 3.65 GB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "core/engine/Estado.h"
#include "footings/engine/DatosZapata.h"
#include "footings/engine/Reacciones.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/VistaPreviaR.h"

using namespace cimbra;

namespace {

constexpr int kApoyos = 2000, kCasos = 50;
constexpr int kApoyosMillon = 20000;  // 1,000,000 rows

QString CrearArchivo(int apoyos) {
  static QTemporaryDir carpeta;
  {
    const QString a = carpeta.path() + QStringLiteral("/torre-%1.rcf").arg(apoyos);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("banco-rcf"));
      db.setDatabaseName(a);
      db.open();
      QSqlQuery q(db);
      q.exec(QStringLiteral("CREATE TABLE DGenerales (NumeroEjes INTEGER, FactorDF DOUBLE)"));
      q.exec(QStringLiteral("INSERT INTO DGenerales VALUES (%1, 1.0)").arg(apoyos));
      q.exec(QStringLiteral("CREATE TABLE ReaccionesServicio (Numero INTEGER, Caso INTEGER, Eje VARCHAR(20), "
                            "NombreCaso VARCHAR(100), P DOUBLE, MX DOUBLE, MY DOUBLE)"));
      db.transaction();
      q.prepare(QStringLiteral("INSERT INTO ReaccionesServicio VALUES (?, ?, ?, ?, ?, ?, ?)"));
      for (int n = 1; n <= apoyos; ++n)
        for (int c = 1; c <= kCasos; ++c) {
          q.addBindValue(n);
          q.addBindValue(c);
          q.addBindValue(QStringLiteral("E-%1").arg(n));
          q.addBindValue(QStringLiteral("CP + CV + S%1").arg(c));
          q.addBindValue(30000.0 + 37.0 * ((n * 31 + c * 17) % 400));
          q.addBindValue(-900.0 + 11.0 * ((n + 3 * c) % 160));
          q.addBindValue(700.0 - 9.0 * ((2 * n + c) % 150));
          q.exec();
        }
      db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("banco-rcf"));
    return a;
  }
}

const QString& ArchivoGrande() {
  static const QString archivo = CrearArchivo(kApoyos);
  return archivo;
}

const QString& ArchivoMillon() {
  static const QString archivo = CrearArchivo(kApoyosMillon);
  return archivo;
}

size_t Monton() { return mallinfo2().uordblks; }

// The resident set's high-water mark, bytes.
double PicoResidente() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linea : f.readAll().split('\n'))
    if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').first().toDouble() * 1024;
  return 0;
}

void LecturaReacciones(benchmark::State& state) {
  Conexion c;
  GeneralesReacciones g;
  AbrirReacciones(c, ArchivoGrande(), g);
  double porFila = 0;
  for (auto _ : state) {
    const size_t antes = Monton();
    auto filas = LeerReaccionesServicio(c, 2.0, 1.0, 50, 50);
    porFila = static_cast<double>(Monton() - antes) / static_cast<double>(filas.size());
    benchmark::DoNotOptimize(filas.size());
  }
  state.counters["bytes/fila"] = porFila;
}
BENCHMARK(LecturaReacciones)->Unit(benchmark::kMillisecond)->Iterations(3);

void VentanaReacciones(benchmark::State& state) {
  CaminoReacciones = ArchivoGrande();
  TituloReacciones = QStringLiteral("torre.rcf");
  DatosGeneralesDiseno.Qadm = 2.0;
  DatosGeneralesDiseno.FactorB = 1.0;
  DatosZapata.PorcMX = DatosZapata.PorcMY = 50;
  double porFila = 0;
  int filas = 0;
  for (auto _ : state) {
    const size_t antes = Monton();
    ReaccionesEdificio10 ventana;
    ventana.resize(1100, 800);
    benchmark::DoNotOptimize(ventana.grab());  // the rows in view are painted
    filas = ventana.Spread1->filas();
    porFila = static_cast<double>(Monton() - antes) / static_cast<double>(std::max(filas, 1));
  }
  state.counters["bytes/fila"] = porFila;
  state.counters["filas"] = filas;
}
BENCHMARK(VentanaReacciones)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Pantalla" (the grid's print preview) on the list of a 1,000,000-row file, opened on its first
// page and then turned to the last: "MB" is the heap the open preview keeps, "pico MB" the
// process's resident high-water mark with the list and the preview open.
void VistaPreviaReacciones(benchmark::State& state) {
  CaminoReacciones = ArchivoMillon();
  TituloReacciones = QStringLiteral("torre.rcf");
  DatosGeneralesDiseno.Qadm = 2.0;
  DatosGeneralesDiseno.FactorB = 1.0;
  DatosZapata.PorcMX = DatosZapata.PorcMY = 50;
  ReaccionesEdificio10 ventana;
  ventana.resize(1100, 800);
  benchmark::DoNotOptimize(ventana.grab());
  double megas = 0;
  int paginas = 0;
  for (auto _ : state) {
    const size_t antes = Monton();
    SpreadVistaPrevia = ventana.Spread1;
    CentrarVistaPrevia = 1;
    HorizontalVistaPrevia = 1;
    TituloVistaPrevia = QStringLiteral("REACCIONES");
    VistaPreviaR vista;
    vista.resize(1280, 800);
    benchmark::DoNotOptimize(vista.grab());
    vista.Ultima();
    benchmark::DoNotOptimize(vista.grab());
    paginas = vista.PaginasTotales();
    megas = static_cast<double>(Monton() - antes) / 1e6;
  }
  state.counters["MB"] = megas;
  state.counters["pico MB"] = PicoResidente() / 1e6;
  state.counters["paginas"] = paginas;
  state.counters["filas"] = ventana.Spread1->filas();
}
BENCHMARK(VistaPreviaReacciones)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
