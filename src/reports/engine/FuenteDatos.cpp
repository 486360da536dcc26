/*
 * Holds report rows in memory by table name and fills that store from a SQLite report database.
 * LeerBaseReporte checks the file, opens a connection, copies the requested tables whole and
 * returns the store, which no longer needs the connection. Table names are lowered on both writing
 * and lookup, so their case does not matter. Failures to open or read go through FalloBase, which
 * turns the database's message into a report error number.
 */
#include "reports/engine/FuenteDatos.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/ErrorReporte.h"

namespace cimbra {

// Indexing adds an empty list when the name is new and leaves existing rows alone, so repeating
// the call is harmless. A table created without rows exists and reads as empty, whereas an unknown
// one makes Filas throw.
void FuenteDatosMemoria::CrearTabla(const QString& tabla) {
  tablas_[tabla.toLower()];
}

// The first row of an unknown table also creates it, so calling CrearTabla beforehand matters just
// for tables that may stay empty.
void FuenteDatosMemoria::Agregar(const QString& tabla, const FilaReporte& fila) {
  tablas_[tabla.toLower()].append(fila);
}

bool FuenteDatosMemoria::ExisteTabla(const QString& tabla) const { return tablas_.contains(tabla.toLower()); }

QList<FilaReporte> FuenteDatosMemoria::Filas(const QString& tabla) const {
  auto it = tablas_.constFind(tabla.toLower());
  if (it == tablas_.constEnd())
    throw ErrorReporte(NumeroError::TablaNoEncontrada,
                       QStringLiteral("No se encontró la tabla \"%1\" en la base de datos del reporte.").arg(tabla));
  // The list is returned by value; changing it does not alter the stored rows.
  return *it;
}

QString ArchivoBaseReporte() { return CaminoTrabajo() + QStringLiteral("/Temporal.mdb"); }

namespace {

// Maps SQLite's failures to the report's error numbers.
[[noreturn]] void FalloBase(const QString& texto, const QString& archivo, const QString& tabla) {
  // The messages show the path with the separators of the platform.
  const QString base = QDir::toNativeSeparators(archivo);
  if (texto.contains(QLatin1String("no such table"), Qt::CaseInsensitive))
    throw ErrorReporte(NumeroError::TablaNoEncontrada,
                       QStringLiteral("No se encontró la tabla \"%1\" en la base de datos del reporte: %2").arg(tabla, base));
  if (texto.contains(QLatin1String("not a database"), Qt::CaseInsensitive) ||
      texto.contains(QLatin1String("malformed"), Qt::CaseInsensitive))
    throw ErrorReporte(NumeroError::FormatoNoReconocido,
                       QStringLiteral("Formato de base de datos no reconocido: ") + base);
  // Whatever the two tests above do not recognise ends here, with the cause added to the message.
  // New cases must be tested before this point.
  throw ErrorReporte(NumeroError::BaseBloqueada,
                     QStringLiteral("No se puede leer la base de datos del reporte; está bloqueada o en uso (%1): %2")
                         .arg(CausaErrorSqlite(texto), base));
}

}  // namespace

FuenteDatosMemoria LeerBaseReporte(const QString& archivo, const QStringList& tablas) {
  // SQLite by default creates a missing file when opening it, which would hide the real problem,
  // so the check comes first. A directory also counts as not found.
  if (!QFileInfo(archivo).isFile())
    throw ErrorReporte(NumeroError::BaseNoEncontrada,
                       QStringLiteral("No se encontró la base de datos del reporte: ") + QDir::toNativeSeparators(archivo));
  Conexion conexion;
  AbrirConexion(conexion, archivo);
  // No table is involved yet, hence the empty name. FalloBase does not return, so the code below
  // can count on an open connection.
  if (!conexion.abierta()) FalloBase(conexion.ultimoError(), archivo, QString());
  FuenteDatosMemoria fuente;
  QStringList leidas = tablas;
  // A working database of an earlier form has no table of refused designs: nothing was refused.
  if (!leidas.contains(TablaRechazados, Qt::CaseInsensitive) && conexion.db().tables().contains(TablaRechazados))
    leidas.append(TablaRechazados);
  for (const QString& tabla : leidas) {
    // The query lives within one turn of the loop, so it is gone before the connection declared
    // above it closes.
    QSqlQuery q(conexion.db());
    // Rows are read once from first to last, so the driver need not keep earlier ones.
    q.setForwardOnly(true);
    // The name comes from our own template, never from the user; quoted as an identifier.
    if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(QString(tabla).replace(QLatin1Char('"'), QLatin1String("\"\"")))))
      FalloBase(q.lastError().text(), archivo, tabla);
    // Done before reading rows, so that an empty table is still registered and does not look
    // missing later.
    fuente.CrearTabla(tabla);
    while (q.next()) {
      const QSqlRecord r = q.record();
      FilaReporte fila;
      // Column names keep the case the database gives them, unlike table names.
      for (int i = 0; i < r.count(); ++i) fila.insert(r.fieldName(i), r.value(i));
      fuente.Agregar(tabla, fila);
    }
    // next() returns false both at the end and on a failure. Without this check, a read broken off
    // halfway would pass for a complete table.
    if (q.lastError().isValid()) FalloBase(q.lastError().text(), archivo, tabla);
  }
  return fuente;
}

}  // namespace cimbra
