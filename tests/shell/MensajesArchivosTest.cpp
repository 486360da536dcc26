#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <functional>

#include "bearing/engine/ArchivoArena.h"
#include "core/engine/Caminos.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "matstrips/engine/TablasMarcus.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "rigidmat/engine/ReporteLosaR.h"
#include "shell/engine/ProyectoArchivo.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

// What stands in the way of a read or a write of the file.
enum class Estorbo {
  Bloqueo,           // another program holds the file (BEGIN EXCLUSIVE): no read, no write
  BloqueoEscritura,  // another program is writing (BEGIN IMMEDIATE): reads go on, writes wait
  DiscoLleno,
  TablaQueFalta,
};

const char* Nombre(Estorbo e) {
  switch (e) {
    case Estorbo::Bloqueo: return "locked";
    case Estorbo::BloqueoEscritura: return "write-locked";
    case Estorbo::DiscoLleno: return "disk full";
    case Estorbo::TablaQueFalta: return "missing table";
  }
  return "";
}

// A fresh copy of the program's template `plantilla` (Imagen/…) named `archivo`.
QString CopiaDe(const QString& plantilla, const QString& archivo) {
  const QString destino = prueba::CarpetaNueva(QStringLiteral("mensajes-") + QFileInfo(archivo).baseName()) +
                          QLatin1Char('/') + archivo;
  QFile::remove(destino);
  EXPECT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/") + plantilla), destino));
  QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
  return destino;
}

}  // namespace

// Every read and save of the program's files that a user can reach, met by another program's lock,
// a full disk or a table the file lacks: refused with the program's own Spanish message naming
// the file, never with SQLite's English text.
TEST(MensajesArchivos, UnaLecturaOEscrituraRechazadaSeDiceEnCastellano) {
  struct Caso {
    const char* que;
    const char* plantilla;
    const char* archivo;
    const char* tabla;        // the table it reads or writes, dropped for TablaQueFalta
    bool lee;                 // it reads `tabla` before it writes: a missing table is a refused read
    std::vector<Estorbo> estorbos;
    std::function<void(Conexion&)> preparar;
    std::function<bool(Conexion&, QString*)> hacer;
  };
  std::array<Grid*, 3> hojas{new Grid, new Grid, new Grid};
  const auto vaciar = [](const char* tabla) {
    return [tabla](Conexion& c) { ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(tabla))); };
  };
  const Caso casos[] = {
      {"the flexible mat's general data, the missing row filled in", "Cimbra.vyr", "obra.kib", "LosaFG", true,
       {Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, vaciar("LosaFG"),
       [](Conexion& c, QString* e) { return LeerDatosGeneralesLosaF(c, e); }},
      {"the project's data", "Cimbra.vyr", "obra.kib", "Proyecto", true,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno}, nullptr,
       [](Conexion& c, QString* e) { return EscribirFilaProyecto(c, FilaProyecto{}, e); }},
      {"Marcus's panels read", "Cimbra.vyr", "obra.kib", "Marcus", true, {Estorbo::Bloqueo, Estorbo::TablaQueFalta},
       nullptr, [](Conexion& c, QString* e) { return LeerPanosMarcus(c, e).has_value(); }},
      {"Marcus's panels saved", "Cimbra.vyr", "obra.kib", "Marcus", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [](Conexion& c, QString* e) { return SalvarPanosMarcus(c, {PanoMarcus{2, 1, 4, 5}}, e); }},
      {"the sand file's data, the missing row filled in", "Capacidad.vyr", "Arena.pck", "PeckDatos", true,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta},
       vaciar("PeckDatos"),
       [](Conexion& c, QString* e) {
         DatosPeck d;
         return LeerDatosPeck(c, d, e);
       }},
      {"the sand file's blow counts", "Capacidad.vyr", "Arena.pck", "PeckGolpes", true, {Estorbo::TablaQueFalta},
       nullptr,
       [](Conexion& c, QString* e) {
         std::vector<FilaGolpes> filas;
         return LeerGolpesPeck(c, 1, filas, e);
       }},
      {"the sand file saved", "Capacidad.vyr", "Arena.pck", "PeckGolpes", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [](Conexion& c, QString* e) {
         DatosPeck d;
         return GuardarArchivoPeck(c, d, {FilaGolpes{0.75, 0.75, {10}}}, 1, e);
       }},
      {"the rigid mat's report tables", "Temporal.vyr", "Temporal.mdb", "LosaR", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [](Conexion& c, QString* e) {
         return LlenarTablasReporteLosaR(c, QStringLiteral("LR-1"), QStringLiteral("T"), DatosLosaRT{}, {}, e);
       }},
      {"the flexible mat's analysis report tables", "Temporal.vyr", "Temporal.mdb", "LosaFDatos", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [&hojas](Conexion& c, QString* e) {
         return LlenarTablasAnalisisLosaF(c, hojas, ModeloLosaFT{}, QStringLiteral("LF-1"), QStringLiteral("T"), e);
       }},
      {"the flexible mat's design report tables", "Temporal.vyr", "Temporal.mdb", "LosaFDatos", false,
       {Estorbo::Bloqueo, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [&hojas](Conexion& c, QString* e) {
         return LlenarTablasDisenoLosaF(c, hojas, ModeloLosaFT{}, QStringLiteral("LF-1"), QStringLiteral("T"), e);
       }},
  };
  static const QRegularExpression ingles(QStringLiteral("database|locked|no such|disk is full|readonly|unable"),
                                         QRegularExpression::CaseInsensitiveOption);
  for (const Caso& caso : casos) {
    for (const Estorbo estorbo : caso.estorbos) {
      SCOPED_TRACE(std::string(caso.que) + ", " + Nombre(estorbo));
      const QString archivo = CopiaDe(QLatin1String(caso.plantilla), QLatin1String(caso.archivo));
      const QString nombre = QFileInfo(archivo).fileName();
      Conexion c, otro;
      AbrirConexion(c, archivo);
      ASSERT_TRUE(c.abierta());
      if (caso.preparar) caso.preparar(c);
      if (estorbo == Estorbo::TablaQueFalta) {
        ASSERT_TRUE(c.ejecutar(QStringLiteral("DROP TABLE ") + QLatin1String(caso.tabla)));
      }
      if (estorbo == Estorbo::Bloqueo || estorbo == Estorbo::BloqueoEscritura) {
        AbrirConexion(otro, archivo);
        ASSERT_TRUE(otro.ejecutar(estorbo == Estorbo::Bloqueo ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE")));
      }
      SimularDiscoLleno(estorbo == Estorbo::DiscoLleno);
      QString error;
      const bool hecho = caso.hacer(c, &error);
      SimularDiscoLleno(false);
      if (otro.abierta()) otro.ejecutar(QStringLiteral("ROLLBACK"));
      EXPECT_FALSE(hecho);
      QString esperado;
      switch (estorbo) {
        case Estorbo::Bloqueo:
        case Estorbo::BloqueoEscritura: esperado = MensajeArchivoBloqueado(); break;
        case Estorbo::DiscoLleno: esperado = MensajeErrorEscritura(archivo, TextoErrorDiscoLleno()); break;
        case Estorbo::TablaQueFalta:
          esperado = caso.lee ? QStringLiteral("¡El archivo %1 no tiene la tabla %2!").arg(nombre, QLatin1String(caso.tabla))
                              : QStringLiteral("¡No se pudo escribir en el archivo %1! (no existe la tabla %2)")
                                    .arg(nombre, QLatin1String(caso.tabla));
          break;
      }
      EXPECT_EQ(error.toStdString(), esperado.toStdString());
      EXPECT_FALSE(ingles.match(error).hasMatch()) << error.toStdString();
    }
  }
  for (Grid* g : hojas) delete g;
}
