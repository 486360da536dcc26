// Project files that carry more than tables and rows: what they carry never runs, and a table in a
// form the program cannot read or write back is named as what it is.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "Apoyo.h"
#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

// The shipped sample project copied, writable, as Ejemplo.kib into a new folder, with
// `sentencias` run on it.
QString EjemploCon(const QString& carpeta, const QStringList& sentencias) {
  const QString archivo = prueba::CarpetaNueva(carpeta) + QStringLiteral("/Ejemplo.kib");
  if (!QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), archivo)) return {};
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  prueba::CrearBase(archivo, sentencias);
  return archivo;
}

int Filas(Conexion& conexion, const QString& tabla) {
  QSqlQuery q(conexion.db());
  return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla) && q.next() ? q.value(0).toInt() : -1;
}

TEST(ArchivoHostil, LosDisparadoresDelArchivoNoCorrenEnSusEscrituras) {
  const char* vaciar = " ON ZapatasT BEGIN DELETE FROM ZapatasD; DELETE FROM Proyecto; END";
  const struct {
    const char* que;
    const char* cuando;
  } casos[] = {
      {"after an update", "AFTER UPDATE"},   {"before an update", "BEFORE UPDATE"},
      {"after an insert", "AFTER INSERT"},   {"before an insert", "BEFORE INSERT"},
      {"after a delete", "AFTER DELETE"},    {"before a delete", "BEFORE DELETE"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const QString archivo =
        EjemploCon(QStringLiteral("disparador"), {QStringLiteral("CREATE TRIGGER t %1%2").arg(QLatin1String(c.cuando),
                                                                                             QLatin1String(vaciar))});
    ASSERT_FALSE(archivo.isEmpty());
    Conexion conexion;
    AbrirConexion(conexion, archivo);
    ASSERT_TRUE(conexion.abierta());
    const int zapatas = Filas(conexion, QStringLiteral("ZapatasD"));
    ASSERT_GT(zapatas, 0);
    ASSERT_EQ(Filas(conexion, QStringLiteral("Proyecto")), 1);

    Registros r;
    AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM ZapatasT ORDER BY Nombre"));
    ASSERT_TRUE(r.abierto());
    ASSERT_GT(r.cantidad(), 0);
    EXPECT_TRUE(r.fijar(QStringLiteral("Titulo"), QStringLiteral("CAMBIADO")) && r.actualizar()) << qPrintable(r.ultimoError());
    EXPECT_TRUE(r.agregarNuevo() && r.fijar(QStringLiteral("Nombre"), QStringLiteral("ZT-NUEVA")) && r.actualizar())
        << qPrintable(r.ultimoError());
    EXPECT_TRUE(r.eliminar()) << qPrintable(r.ultimoError());
    EXPECT_TRUE(conexion.ejecutar(QStringLiteral("UPDATE ZapatasT SET Titulo = ?"), {QStringLiteral("OTRO")}))
        << qPrintable(conexion.ultimoError());

    EXPECT_EQ(Filas(conexion, QStringLiteral("ZapatasD")), zapatas);
    EXPECT_EQ(Filas(conexion, QStringLiteral("Proyecto")), 1);
  }
}

// A table the program writes back through its rowid, given as a view (whose INSTEAD OF trigger
// would empty the footings) or as a table without rowid: the read and the write name what the
// file holds, and the file is left as it was.
TEST(ArchivoHostil, UnaTablaEnOtraFormaSeNombraYNoSeToca) {
  const struct {
    const char* que;
    QStringList sql;
    const char* lectura;
    const char* escritura;
  } casos[] = {
      {"a view",
       {QStringLiteral("ALTER TABLE ZapatasT RENAME TO Guardada"),
        QStringLiteral("CREATE VIEW ZapatasT AS SELECT * FROM Guardada"),
        QStringLiteral("CREATE TRIGGER v INSTEAD OF UPDATE ON ZapatasT BEGIN DELETE FROM ZapatasD; END")},
       "¡El archivo Ejemplo.kib tiene una vista ZapatasT donde va la tabla ZapatasT!",
       "¡No se pudo escribir en el archivo Ejemplo.kib! (el archivo tiene una vista ZapatasT donde va la tabla ZapatasT)"},
      {"a table without rowid",
       {QStringLiteral("ALTER TABLE ZapatasT RENAME TO Guardada"),
        QStringLiteral("CREATE TABLE ZapatasT (Nombre TEXT PRIMARY KEY, Titulo TEXT) WITHOUT ROWID"),
        QStringLiteral("INSERT INTO ZapatasT SELECT Nombre, Titulo FROM Guardada")},
       "¡El archivo Ejemplo.kib tiene la tabla ZapatasT sin rowid (WITHOUT ROWID)!", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const QString archivo = EjemploCon(QStringLiteral("forma"), c.sql);
    ASSERT_FALSE(archivo.isEmpty());
    const QByteArray antes = prueba::Md5Archivo(archivo);
    {
      Conexion conexion;
      AbrirConexion(conexion, archivo);
      ASSERT_TRUE(conexion.abierta());
      Registros r;
      AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM ZapatasT ORDER BY Nombre"));
      EXPECT_FALSE(r.abierto());
      EXPECT_EQ(MensajeErrorLectura(archivo, r.ultimoError()).toStdString(), c.lectura);
      if (c.escritura) {
        EXPECT_FALSE(conexion.ejecutar(QStringLiteral("UPDATE ZapatasT SET Titulo = ?"), {QStringLiteral("X")}));
        EXPECT_EQ(MensajeErrorEscritura(archivo, conexion.ultimoError()).toStdString(), c.escritura);
      }
    }
    EXPECT_EQ(prueba::Md5Archivo(archivo), antes);
  }
}

}  // namespace
}  // namespace cimbra
