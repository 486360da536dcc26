// libFuzzer target over the readers of the program's SQLite files: the project (general data and
// a footing row), the building reaction file, the sand file, the bar file, every other design
// element's tables of the project, and the flexible mat's results file. The first byte chooses
// the reader and whether the rest is the file's raw bytes or the cell values of a database with
// the reader's own tables. What a reader accepts then goes through its engine, whose reported
// values must be finite, and whose sheet must show only numbers, whenever it reports success.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bearing/engine/ArchivoArena.h"
#include "bearing/engine/GeneralAdmisible.h"
#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/Reacciones.h"
#include "footings/engine/ResultadosZapata.h"
#include "footings/engine/TablasZapatas.h"
#include "fuzz/FuzzComun.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"

namespace {

using namespace cimbra;
using namespace cimbra::fuzz;

void Proyecto(const QString& ruta) {
  if (ComprobarArchivoProyecto(ruta) != EstadoArchivoProyecto::Bueno) return;
  Conexion c;
  AbrirConexion(c, ruta);
  FilaProyecto fila;
  LeerFilaProyecto(c, &fila);
  QString error;
  if (!LeerDatosGenerales(c, QStringLiteral("ZapatasG"), &error)) return;
  AbrirRecordset(c, RecordsetLista, QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre"));
  for (RecordsetLista.moverPrimero(); !RecordsetLista.eof(); RecordsetLista.moverSiguiente()) {
    LeaZapata(RecordsetLista);
    TextosLibres = {DatosZapata.Nombre, DatosZapata.Titulo};
    DatosZapataT z = DatosZapata;
    ArmadurasZapata a;
    if (DisenarZapata(z, DatosGeneralesDiseno, a).estado != EstadoDiseno::Disenada) continue;
    for (double v : {z.BX, z.BY, z.QuDiseno, z.D, z.H, z.AsMin, z.AsXD, z.AsYD, z.EX, z.EY, z.ASXC, z.ASYC})
      Comprobar(std::isfinite(v));
    ComprobarHoja(HojaResultadosZapata(z, DatosGeneralesDiseno, a));
  }
  TextosLibres.clear();
  RecordsetLista.cerrar();
  RecordsetGenerales.cerrar();
  RecordsetProyecto.cerrar();
}

void Reacciones(const QString& ruta) {
  Conexion c;
  GeneralesReacciones g;
  if (!AbrirReacciones(c, ruta, g)) return;
  for (const FilaReaccion& f : LeerReaccionesServicio(c, 2.0, 1.0, 50, 50)) {
    Comprobar(std::isfinite(f.P) && std::isfinite(f.MX) && std::isfinite(f.MY) && std::isfinite(f.Lado));
    DatosZapataT z;
    if (CapturarReaccion(f.P, f.MX, f.MY, 1.55, z)) Comprobar(std::isfinite(z.PU) && std::isfinite(z.MUX));
  }
  LeerCasosCarga(c);
}

void Arena(const QString& ruta) {
  Conexion c;
  AbrirConexion(c, ruta);
  DatosPeck d;
  if (!LeerDatosPeck(c, d)) return;
  std::vector<FilaGolpes> filas;
  if (!LeerGolpesPeck(c, d.Perforaciones, filas)) return;
  ParametrosArenaT p;
  p.Perforaciones = d.Perforaciones;
  p.NIntervalos = d.Intervalos;
  p.LIntervalos = d.Longitud;
  p.PesoUnt = d.PesoEspecifico;
  p.CotaInicial = d.Cota;
  p.NivelFreatico = d.OpcionFreatico ? -1 : 0;
  p.Z = d.Profundidad;
  p.Golpes.assign(static_cast<size_t>(p.Perforaciones) + 1, std::vector<int16_t>(static_cast<size_t>(p.NIntervalos) + 1, 0));
  for (size_t i = 0; i < filas.size() && i < static_cast<size_t>(p.NIntervalos); ++i)
    for (size_t k = 0; k < filas[i].golpes.size() && k < static_cast<size_t>(p.Perforaciones); ++k)
      p.Golpes[k + 1][i + 1] = static_cast<int16_t>(filas[i].golpes[k]);
  ErrorAdmisible e;
  for (const FilaCorreccion& f : TablaCorreccionArena(p, &e)) {
    Comprobar(std::isfinite(f.Esfuerzo) && std::isfinite(f.CN) && std::isfinite(f.Cota));
    for (const auto& g : f.golpes) Comprobar(std::isfinite(g[1]) && std::isfinite(g[2]));
  }
}

void Barras() {
  if (!CargarDiametros()) return;
  for (int i = 1; i <= NumeroDiametros; ++i)
    Comprobar(std::isfinite(TablaDiametros[i].Area) && TablaDiametros[i].DiametroN > 0.0);
}

// The bar file the program ships, for the readers whose input is not the bar file.
bool CrearBarras() {
  const QString ruta = CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl");
  QFile::remove(ruta);
  static const double diametros[] = {0.953, 1.270, 1.588, 1.905, 2.222, 2.540, 2.865, 3.226, 3.581, 4.300, 5.733};
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("barras"));
    db.setDatabaseName(ruta);
    bool bien = db.open();
    QSqlQuery q(db);
    bien = bien && q.exec(QStringLiteral("CREATE TABLE Pulgadas (Numero, NombrePLG, Designacion, DiametroN, GanchoL, GanchoV)"));
    for (int i = 0; bien && i < 11; ++i) {
      q.prepare(QStringLiteral("INSERT INTO Pulgadas VALUES (?, ?, ?, ?, ?, ?)"));
      const double d = diametros[i] / 100.0;
      for (const QVariant& v : {QVariant(i + 1), QVariant(QStringLiteral("b")), QVariant(QStringLiteral("#")),
                                QVariant(diametros[i]), QVariant(std::ceil(12 * d * 100) / 100),
                                QVariant(std::max(0.065, std::ceil(4 * d * 100) / 100))})
        q.addBindValue(v);
      bien = q.exec();
    }
    q.finish();
    db.close();
    if (!bien) return false;
  }
  QSqlDatabase::removeDatabase(QStringLiteral("barras"));
  return CargarDiametros();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static int argc = 1;
  static char nombre[] = "fuzz_lectores";
  static char* argv[] = {nombre, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir carpeta;
  static bool barrasNormales = false;
  static const bool listo = [] {
    qputenv("CIMBRA_DATA", QFile::encodeName(carpeta.path()));
    return QDir().mkpath(carpeta.path() + QStringLiteral("/BaseDatos")) &&
           QDir().mkpath(carpeta.path() + QStringLiteral("/Trabajo")) && PrepararPlantillas();
  }();
  if (!listo || n == 0) return 0;

  Flujo f(datos + 1, n - 1);
  // The four files of their own, each design element's tables of the project, the results file.
  const int lector = datos[0] % (4 + TiposElemento + 1);
  const bool crudo = (datos[0] / 4) % 4 == 0 && lector < 4 + TiposElemento;  // a quarter are raw file bytes
  const QString ruta = lector == 3 ? CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl")
                                   : carpeta.path() + QStringLiteral("/archivo.db");
  if (crudo) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    archivo.write(reinterpret_cast<const char*>(datos + 1), static_cast<qint64>(n - 1));
    archivo.close();
  } else if (lector < 4) {
    static const std::vector<Tabla> esquemas[4] = {
        {{"Proyecto", {"Proyecto", "Calculista", "Fecha", "Responsable", "Recomendaciones", "OpcionDiametro"}},
         {"ZapatasG", {"Qadm", "FC", "FY", "D8", "FactorB", "FS"}},
         {"ZapatasD", {"Nombre", "Titulo", "P", "MX", "MY", "PU", "MUX", "MUY", "BX", "BY", "AX", "AY", "D", "PorcMX",
                       "PorcMY", "Traccion", "DiametroT", "Df", "VRB", "VRH", "ValCombo1", "ValCombo2", "Fijar"}}},
        {{"DGenerales", {"NumeroEjes", "FactorDF"}},
         {"ReaccionesServicio", {"Numero", "Caso", "Eje", "NombreCaso", "P", "MX", "MY"}}},
        {{"PeckDatos", {"Perforaciones", "Intervalos", "Longitud", "Cota", "PesoEspecifico", "OpcionFreatico",
                        "Profundidad"}},
         {"PeckGolpes", {"Numero", "Intervalo", "Cota", "Perforacion1", "Perforacion2", "Perforacion3"}}},
        {{"Pulgadas", {"Numero", "NombrePLG", "Designacion", "DiametroN", "GanchoL", "GanchoV"}}},
    };
    if (!CrearBase(ruta, esquemas[lector], f)) return 0;
  }
  // Every reader but the bar file's works with the standard bars, whatever the last bar file held:
  // a run must not depend on the inputs before it.
  if (lector != 3 && !barrasNormales && !(barrasNormales = CrearBarras())) return 0;
  switch (lector) {
    case 0: Proyecto(ruta); break;
    case 1: Reacciones(ruta); break;
    case 2: Arena(ruta); break;
    case 3:
      barrasNormales = false;
      Barras();
      break;
    default:
      if (lector < 4 + TiposElemento) {
        Elemento(lector - 4, ruta, crudo, f);
      } else {
        QFile::remove(ruta);
        if (CrearBase(ruta, {}, f)) Salida(f, ruta);
      }
      break;
  }
  return 0;
}
