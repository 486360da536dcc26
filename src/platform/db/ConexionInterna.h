#pragma once
// Internals shared by the connection, the recordset and the compaction code.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <memory>

#include "platform/db/BaseDatos.h"

namespace cimbra {

// What a recordset keeps of its connection: the Qt connection name, alive while the connection
// is open. Recordsets hold it weakly, so a closed connection leaves them readable but not writable.
struct Enlace {
  QString nombre;
};

struct Conexion::Impl {
  QString archivo;
  QString error;
  QString errorApertura;  // why the last opening failed
  std::shared_ptr<Enlace> enlace;
  bool bloqueo = false;
};

// How long a statement waits for another connection's lock before it fails: a moment, so that a
// file another program holds never freezes the window.
inline constexpr int EsperaBloqueoMs = 250;

struct AccesoConexion {
  // What a use of an unopened connection fails with: why it did not open, when it was opened.
  static QString ErrorSinConexion(const Conexion& conexion);
  // Notes a failure of a statement on `conexion`: a lock makes the next reads fail at once.
  static void NotarFallo(Conexion& conexion, const QString& errorSqlite);
};

namespace interno {

// A unique Qt connection name per opened file.
QString NombreNuevoConexion();
// Adds and opens a QSQLITE connection on an existing file; false (and nothing left behind) when
// the file is missing or is not a database. `opciones`: Qt's connect options.
bool AbrirSqlite(const QString& nombre, const QString& archivo, const QString& opciones, QString* error);
// Closes and removes a connection added by AbrirSqlite.
void QuitarSqlite(const QString& nombre);
// "SQLite's message (code)" of a failed statement.
QString TextoError(const QSqlError& e);
// True (and `error` set to SQLite's text of a full disk) while the test hook fills the disk.
bool EscrituraImpedida(QString& error);

}  // namespace interno
}  // namespace cimbra
