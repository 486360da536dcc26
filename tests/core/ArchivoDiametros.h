#pragma once
// Writes a small bar file "DiametroVyr.cbl" into the test's data root (BaseDatos folder).
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <vector>

#include "core/engine/Caminos.h"

namespace cimbra::prueba {

struct FilaPulgadas {
  int Numero;
  const char* NombrePLG;
  const char* Designacion;
  double DiametroN;
  double GanchoL;
  double GanchoV;
};

// Replaces the bar file by one holding `filas` (inserted in the order given).
inline void EscribirArchivoDiametros(const std::vector<FilaPulgadas>& filas) {
  QDir().mkpath(CaminoBaseDatos());
  const QString ruta = CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl");
  QFile::remove(ruta);
  const QString nombre = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(ruta);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE Pulgadas (Numero SMALLINT, NombrePLG VARCHAR(20), "
                          "Designacion VARCHAR(10), DiametroN DOUBLE, GanchoL DOUBLE, GanchoV DOUBLE)"));
    db.transaction();  // one write for many rows
    for (const FilaPulgadas& f : filas) {
      q.prepare(QStringLiteral("INSERT INTO Pulgadas VALUES (?, ?, ?, ?, ?, ?)"));
      q.addBindValue(f.Numero);
      q.addBindValue(QString::fromUtf8(f.NombrePLG));
      q.addBindValue(QString::fromUtf8(f.Designacion));
      q.addBindValue(f.DiametroN);
      q.addBindValue(f.GanchoL);
      q.addBindValue(f.GanchoV);
      q.exec();
    }
    db.commit();
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

inline void BorrarArchivoDiametros() { QFile::remove(CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl")); }

}  // namespace cimbra::prueba
