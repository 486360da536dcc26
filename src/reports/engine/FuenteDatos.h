#pragma once
// Where a report reads its rows: table name -> rows of column values. The report engine
// sees only this interface; the working report database is one implementation of it.
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

namespace cimbra {

using FilaReporte = QVariantMap;  // column name -> value (a picture column holds QByteArray)

class FuenteDatosReporte {
 public:
  virtual ~FuenteDatosReporte() = default;
  virtual bool ExisteTabla(const QString& tabla) const = 0;
  // Every row of the table; throws ErrorReporte when the table cannot be read.
  virtual QList<FilaReporte> Filas(const QString& tabla) const = 0;
};

// Rows held in memory (tests, benchmarks, and the working database once read).
class FuenteDatosMemoria : public FuenteDatosReporte {
 public:
  void Agregar(const QString& tabla, const FilaReporte& fila);
  void CrearTabla(const QString& tabla);
  bool ExisteTabla(const QString& tabla) const override;
  QList<FilaReporte> Filas(const QString& tabla) const override;

 private:
  QMap<QString, QList<FilaReporte>> tablas_;  // keys in lower case
};

// The table of the working report database that lists the elements whose design was refused
// (Tabla, Nombre, Mensaje, SinDiseno): their block prints as one line "Diseño rechazado: <Mensaje>",
// or "Sin diseño: <Mensaje>" for an element with nothing to design (SinDiseno 1).
inline const QString TablaRechazados = QStringLiteral("Rechazados");

// Reads the given tables of a working report database file into memory through one short
// connection, and the table of refused designs when the file has it. Throws ErrorReporte:
// 3024 missing file, 3051 locked or unreadable, 3343 not a database, 3078 a missing table.
FuenteDatosMemoria LeerBaseReporte(const QString& archivo, const QStringList& tablas);

// The working report database: <data root>/Trabajo/Temporal.mdb.
QString ArchivoBaseReporte();

}  // namespace cimbra
