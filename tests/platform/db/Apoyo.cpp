/*
 * Builds SQLite files through Qt's own driver and reads folders and raw bytes back, so that tests
 * can prepare and compare files without going through the classes under test.
 */
#include "Apoyo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace cimbra::prueba {

void CrearBase(const QString& ruta, const QStringList& sentencias) {
  const QString nombre = QStringLiteral("prueba-crear");
  {
    // The handle and the query live in this block because Qt needs both gone before removeDatabase
    // drops the name.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(ruta);
    ASSERT_TRUE(db.open()) << qPrintable(ruta);
    QSqlQuery q(db);
    for (const QString& s : sentencias) EXPECT_TRUE(q.exec(s)) << qPrintable(s) << ": " << qPrintable(q.lastError().text());
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QStringList Archivos(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace cimbra::prueba
