/*
 * Creates SQLite files from lists of SQL statements, over a connection that exists only during the
 * call. CrearPlantillaProyecto supplies the table definitions and hands back the result of
 * CrearBaseSql, so a caller learns of a failure only through the bool.
 */
#pragma once
// A small project template for the tests: the table Proyecto as the shipped template has it,
// and two element lists with a child table.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

namespace cimbra::prueba {

inline bool CrearBaseSql(const QString& archivo, const QStringList& sentencias) {
  // Qt keeps connections in a registry by name, and adding a name again replaces the earlier
  // connection; the UUID avoids such a clash.
  const QString nombre = QStringLiteral("plantilla-") + QUuid::createUuid().toString(QUuid::Id128);
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivo);
    ok = db.open();
    QSqlQuery q(db);
    // After the first failure no further statement runs, but the ones already executed stay in the
    // file, as there is no transaction.
    for (const QString& s : sentencias) ok = ok && q.exec(s);
    q.finish();
    db.close();
  }
  // Must come after the inner block, once db and q are destroyed: Qt warns that a connection is
  // still in use if it is removed while such objects hold it.
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}

inline bool CrearPlantillaProyecto(const QString& archivo) {
  // The tables start without rows. CREATE TABLE fails on a name that exists, so a second call on
  // the same file returns false.
  return CrearBaseSql(archivo, {
      QStringLiteral("CREATE TABLE Proyecto (Proyecto VARCHAR(255), Calculista VARCHAR(50), Fecha VARCHAR(10), "
                     "Responsable VARCHAR(50), Recomendaciones TEXT, OpcionDiametro SMALLINT DEFAULT 0)"),
      QStringLiteral("CREATE TABLE ZapatasD (Nombre VARCHAR(10) COLLATE NOCASE, Titulo VARCHAR(70), P DOUBLE DEFAULT 0)"),
      QStringLiteral("CREATE TABLE ZapatasL (Nombre VARCHAR(10) COLLATE NOCASE, Titulo VARCHAR(70))"),
      QStringLiteral("CREATE TABLE CorridasDatos (Nombre VARCHAR(10) COLLATE NOCASE, Titulo VARCHAR(70))"),
      QStringLiteral("CREATE TABLE CorridasDatos1 (Nombre VARCHAR(10) COLLATE NOCASE, Titulo VARCHAR(70))"),
      QStringLiteral("CREATE TABLE CorridasCargas1 (Nombre VARCHAR(10) COLLATE NOCASE, Numero INTEGER, P DOUBLE)"),
  });
}

}  // namespace cimbra::prueba
