// Project files that carry more than tables and rows: what they carry never runs, and a table in a
// form the program cannot read or write back is named as what it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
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
  // The result is an empty string when the copy fails, so a caller must check it before opening
  // anything. CrearBase opens the copied file as it stands and adds to it, since SQLite only
  // creates a file that is missing.
  const QString archivo = prueba::CarpetaNueva(carpeta) + QStringLiteral("/Ejemplo.kib");
  if (!QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), archivo)) return {};
  // QFile::copy carries the permissions of the source over, so a read-only original would give a
  // copy on which the statements below fail.
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  prueba::CrearBase(archivo, sentencias);
  return archivo;
}

// Gives -1 when the count cannot be read, which keeps a missing table apart from an empty one (0).
// The name is pasted into the SQL, so it must be a plain table name.
int Filas(Conexion& conexion, const QString& tabla) {
  QSqlQuery q(conexion.db());
  return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla) && q.next() ? q.value(0).toInt() : -1;
}

TEST(ArchivoHostil, LosDisparadoresDelArchivoNoCorrenEnSusEscrituras) {
  // The trigger body empties two tables other than the one written, so a single firing shows up in
  // their counts whatever the write itself did to ZapatasT.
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
    // Each round starts from a new copy with one trigger, for example "CREATE TRIGGER t AFTER
    // UPDATE ON ZapatasT BEGIN ...", so a failure points to that one event.
    const QString archivo =
        EjemploCon(QStringLiteral("disparador"), {QStringLiteral("CREATE TRIGGER t %1%2").arg(QLatin1String(c.cuando),
                                                                                             QLatin1String(vaciar))});
    ASSERT_FALSE(archivo.isEmpty());
    Conexion conexion;
    AbrirConexion(conexion, archivo);
    ASSERT_TRUE(conexion.abierta());
    // The starting count must be above zero, or a table emptied by the trigger could not be told
    // from one left alone.
    const int zapatas = Filas(conexion, QStringLiteral("ZapatasD"));
    ASSERT_GT(zapatas, 0);
    ASSERT_EQ(Filas(conexion, QStringLiteral("Proyecto")), 1);

    Registros r;
    AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM ZapatasT ORDER BY Nombre"));
    ASSERT_TRUE(r.abierto());
    ASSERT_GT(r.cantidad(), 0);
    // The writes below cover update, insert and delete through the recordset and an update through
    // the connection, so whichever of the six events the trigger waits for does take place.
    EXPECT_TRUE(r.fijar(QStringLiteral("Titulo"), QStringLiteral("CAMBIADO")) && r.actualizar()) << qPrintable(r.ultimoError());
    EXPECT_TRUE(r.agregarNuevo() && r.fijar(QStringLiteral("Nombre"), QStringLiteral("ZT-NUEVA")) && r.actualizar())
        << qPrintable(r.ultimoError());
    // The row just added is still the current one after actualizar, so this removes ZT-NUEVA and
    // the sample's own rows stay for the next UPDATE to touch.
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
  // A null escritura means that only the read is checked for that case. In both cases the real
  // rows move to Guardada first, which frees the name ZapatasT for the other form.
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
    // The hash is taken after the statements that shape the file and before the program opens it,
    // so a later difference can only come from the program's own access.
    const QByteArray antes = prueba::Md5Archivo(archivo);
    {
      // The connection ends with this block, before the second hash, so that whatever closing it
      // might write is compared too.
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

// A file that did not open is named for why, in every read and write that meets it, instead of
// as a connection not open.
TEST(ArchivoHostil, UnArchivoQueNoAbreDicePorQue) {
  // Five things that cannot open as a database go through the same steps: open, read, write. The
  // expected text is matched as a part of the message, because the rest may hold a path that
  // changes with the folder.
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("no-abre"));
  const QString texto = carpeta + QStringLiteral("/arena.pck");
  {
    // The block closes the file, and so flushes it, before it is opened as a database. The 33-byte
    // line repeated 100 times gives 3300 bytes, more than SQLite's 100-byte header, so shortness
    // is not what rules it out.
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("Una carta, no una base de datos.\n").repeated(100));
  }
  const QString fifo = carpeta + QStringLiteral("/tuberia.pck");
  // Opening a FIFO just for reading waits until a writer appears, so code that went that way would
  // hang here instead of failing.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    const char* que;
    QString archivo;
    QString dice;
  } casos[] = {
      {"a text file", texto, QStringLiteral("¡No se pudo leer el archivo arena.pck! (el archivo no es una base de datos)")},
      {"a folder", carpeta, QStringLiteral("no es un archivo: es una carpeta.")},
      {"a device", QStringLiteral("/dev/zero"), QStringLiteral("no es un archivo: es un dispositivo.")},
      {"a pipe", fifo, QStringLiteral("no es un archivo: es una tubería (FIFO).")},
      {"nothing", carpeta + QStringLiteral("/falta.pck"), QStringLiteral("No se encuentra el archivo")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Conexion conexion;
    AbrirConexion(conexion, c.archivo);
    ASSERT_FALSE(conexion.abierta());
    Registros r;
    AbrirRecordset(conexion, r, QStringLiteral("PeckDatos"));
    const QString lectura = MensajeErrorLectura(c.archivo, r.ultimoError());
    EXPECT_TRUE(lectura.contains(c.dice)) << lectura.toStdString();
    EXPECT_FALSE(conexion.ejecutar(QStringLiteral("DELETE FROM PeckDatos")));
    const QString escritura = MensajeErrorEscritura(c.archivo, conexion.ultimoError());
    EXPECT_FALSE(escritura.contains(QStringLiteral("conexión"))) << escritura.toStdString();
    // That wording is for a file that changed after a successful open, as in the next test; here
    // no open succeeded, so it would mislead the user.
    EXPECT_FALSE(escritura.contains(QStringLiteral("mientras estaba abierto"))) << escritura.toStdString();
    EXPECT_FALSE(lectura.contains(QStringLiteral("conexión"))) << lectura.toStdString();
  }
}

// The project file replaced in place while open (by another program, a copy, a restore): a save
// says so and what stands there now, not that the file is read-only.
TEST(ArchivoHostil, UnArchivoReemplazadoMientrasAbiertoSeDiceReemplazado) {
  // The reemplazo number picks how the path is refilled below: 0 and 1 truncate a copy to 0 or
  // 3000 bytes, and 2 puts a folder there.
  const struct {
    const char* que;
    int reemplazo;  // 0 an empty file, 1 the project cut short, 2 a folder
    const char* dice;
  } casos[] = {
      {"an empty file", 0, "¡El archivo Ejemplo.kib fue reemplazado mientras estaba abierto: ahora está vacío! No se guardó nada en él."},
      {"the project cut short", 1, "¡El archivo Ejemplo.kib fue reemplazado mientras estaba abierto: ahora tiene 3000 bytes! No se guardó nada en él."},
      {"a folder", 2, "¡El archivo Ejemplo.kib fue reemplazado mientras estaba abierto: ahora es una carpeta! No se guardó nada en él."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const QString archivo = EjemploCon(QStringLiteral("reemplazo"), {});
    ASSERT_FALSE(archivo.isEmpty());
    Conexion conexion;
    AbrirConexion(conexion, archivo);
    // The recordset is opened before the swap, so that its write and the connection's write both
    // start from a state that was good.
    Registros r;
    AbrirRecordset(conexion, r, QStringLiteral("ZapatasD"));
    ASSERT_TRUE(r.abierto());
    // The replacement is prepared under another name and then takes the path. The open connection
    // still holds the removed file, so only a look at the path itself can tell what stands there
    // now.
    const QString otro = archivo + QStringLiteral(".otro");
    ASSERT_TRUE(QFile::copy(archivo, otro));
    ASSERT_TRUE(QFile::remove(archivo));
    if (c.reemplazo == 2) {
      ASSERT_TRUE(QDir().mkdir(archivo));
    } else {
      QFile f(otro);
      // ReadWrite keeps the content, where WriteOnly would truncate it, so resize(3000) leaves the
      // first 3000 bytes of the project, and that size is the one the message must give.
      ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(c.reemplazo == 0 ? 0 : 3000));
      f.close();
      ASSERT_TRUE(QFile::rename(otro, archivo));
    }
    EXPECT_FALSE(conexion.ejecutar(QStringLiteral("UPDATE ZapatasD SET Titulo = ?"), {QStringLiteral("X")}));
    EXPECT_EQ(MensajeErrorEscritura(archivo, conexion.ultimoError()).toStdString(), c.dice);
    // The refusal may come from either call, hence the joined condition; what matters is that the
    // recordset's error leads to the same message as the connection's.
    EXPECT_FALSE(r.fijar(QStringLiteral("Titulo"), QStringLiteral("Y")) && r.actualizar());
    EXPECT_EQ(MensajeErrorEscritura(archivo, r.ultimoError()).toStdString(), c.dice);
  }
}

}  // namespace
}  // namespace cimbra
