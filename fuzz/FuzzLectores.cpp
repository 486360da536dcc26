// libFuzzer target over the readers of the program's SQLite files: the project (general data and
// a footing row), the building reaction file, the sand file and the bar file. The first byte
// chooses the file and whether the rest is the file's raw bytes or the cell values of a database
// with the reader's own tables. What a reader accepts then goes through its engine, whose
// reported values must be finite whenever it reports success.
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
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"

namespace {

using namespace cimbra;

// The fuzz input read as a stream of small decisions.
class Flujo {
 public:
  Flujo(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  bool fin() const { return i_ >= n_; }
  uint8_t byte() { return i_ < n_ ? d_[i_++] : 0; }
  QByteArray bytes(size_t k) {
    k = std::min(k, n_ - std::min(i_, n_));
    QByteArray b(reinterpret_cast<const char*>(d_ + i_), static_cast<qsizetype>(k));
    i_ += k;
    return b;
  }
  // A cell: null, an integer, a double (any bit pattern), a text, or a blob.
  QVariant celda() {
    switch (byte() % 6) {
      case 0: return QVariant();
      case 1: {
        int64_t v = 0;
        const QByteArray b = bytes(8);
        std::memcpy(&v, b.constData(), static_cast<size_t>(b.size()));
        return QVariant(static_cast<qlonglong>(v));
      }
      case 2: {
        double v = 0;
        const QByteArray b = bytes(8);
        std::memcpy(&v, b.constData(), static_cast<size_t>(b.size()));
        return QVariant(v);
      }
      case 3: {
        static const char* const textos[] = {"nan", "inf", "-inf", "1e999", "-1e308", "4294967546", "70000",
                                             "-5", "0x10", " 12 ", "", "5e-324"};
        return QVariant(QString::fromLatin1(textos[byte() % 12]));
      }
      case 4: return QVariant(QString::fromUtf8(bytes(byte() % 24)));
      default: return QVariant(static_cast<qlonglong>(static_cast<int8_t>(byte())));
    }
  }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t i_ = 0;
};

struct Tabla {
  const char* nombre;
  std::vector<const char*> columnas;
};

// A database holding `tablas`, each with up to 6 rows of cells from the input.
bool CrearBase(const QString& ruta, const std::vector<Tabla>& tablas, Flujo& f) {
  QFile::remove(ruta);
  bool bien = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
    db.setDatabaseName(ruta);
    bien = db.open();
    QSqlQuery q(db);
    for (const Tabla& t : tablas) {
      if (!bien) break;
      QStringList columnas, marcas;
      for (const char* c : t.columnas) {
        columnas << QString::fromLatin1(c);
        marcas << QStringLiteral("?");
      }
      bien = q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.nombre), columnas.join(QLatin1Char(','))));
      const int filas = f.byte() % 7;
      for (int r = 0; bien && r < filas && !f.fin(); ++r) {
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QLatin1String(t.nombre), columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))));
        for (size_t c = 0; c < t.columnas.size(); ++c) q.addBindValue(f.celda());
        q.exec();
      }
    }
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
  return bien;
}

void Comprobar(bool condicion) {
  if (!condicion) std::abort();  // a reader or engine reported success with a value that is no number
}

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
    DatosZapataT z = DatosZapata;
    ArmadurasZapata a;
    if (DisenarZapata(z, DatosGeneralesDiseno, a).estado != EstadoDiseno::Disenada) continue;
    for (double v : {z.BX, z.BY, z.QuDiseno, z.D, z.H, z.AsMin, z.AsXD, z.AsYD, z.EX, z.EY, z.ASXC, z.ASYC})
      Comprobar(std::isfinite(v));
  }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static int argc = 1;
  static char nombre[] = "fuzz_lectores";
  static char* argv[] = {nombre, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir carpeta;
  static const bool listo = [] {
    qputenv("CIMBRA_DATA", QFile::encodeName(carpeta.path()));
    return QDir().mkpath(carpeta.path() + QStringLiteral("/BaseDatos"));
  }();
  if (!listo || n == 0) return 0;

  Flujo f(datos + 1, n - 1);
  const int lector = datos[0] % 4;
  const bool crudo = (datos[0] / 4) % 4 == 0;  // a quarter of the inputs are raw file bytes
  const QString ruta = lector == 3 ? CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl")
                                   : carpeta.path() + QStringLiteral("/archivo.db");
  if (crudo) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    archivo.write(reinterpret_cast<const char*>(datos + 1), static_cast<qint64>(n - 1));
    archivo.close();
  } else {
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
  switch (lector) {
    case 0: Proyecto(ruta); break;
    case 1: Reacciones(ruta); break;
    case 2: Arena(ruta); break;
    default: Barras(); break;
  }
  return 0;
}
