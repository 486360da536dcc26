/*
 * Prepares files on disk for footing tests: the bar table, project databases and a reaction
 * database. Projects start as copies of shipped files made writable, while the reaction file is
 * built from nothing by SQL. EjecutarSql is the shared path for the SQL run here, and FilaZapata
 * only returns text for a caller to run. The bar table is loaded by InstalarBarras, which
 * CopiaProyectoEjemplo calls but ProyectoNuevo does not.
 */
#include "Apoyo.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "support/Soporte.h"

namespace cimbra::prueba {

void InstalarBarras() {
  // QFile::copy does not create folders, so the data root must exist first.
  QDir().mkpath(CaminoBaseDatos());
  const QString destino = CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl");
  // A bar file already in place is kept, but the table is loaded again on every call.
  if (!QFile::exists(destino)) QFile::copy(RutaPrograma(QStringLiteral("Imagen/DiametroVyr.cbl")), destino);
  CargarDiametros();
}

bool EjecutarSql(const QString& archivo, const QStringList& sentencias) {
  // Qt registers connections by name across the process, so a unique name keeps this one from
  // replacing another.
  const QString nombre = QUuid::createUuid().toString();
  bool bien = true;
  {
    // The inner block destroys the query and the database handle before removeDatabase, which must
    // not run while either still uses the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivo);
    bien = db.open();
    for (const QString& s : sentencias) {
      // After a failed open or statement the rest are skipped. There is no transaction, so
      // statements that ran before the failure stay in the file.
      if (!bien) break;
      QSqlQuery q(db);
      bien = q.exec(s);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return bien;
}

QString CopiaProyectoEjemplo(const QString& carpeta) {
  const QString proyecto = CarpetaNueva(carpeta) + QStringLiteral("/Ejemplo.kib");
  if (!QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), proyecto)) return QString();
  // QFile::copy carries over the source's permissions, so a copy of a read-only file could not be
  // written by SQLite without this.
  QFile::setPermissions(proyecto, QFile::permissions(proyecto) | QFileDevice::WriteOwner);
  InstalarBarras();
  return proyecto;
}

QString ProyectoNuevo(const QString& nombre) {
  const QString carpeta = CarpetaNueva(QStringLiteral("proyectos-") + nombre);
  const QString archivo = carpeta + QLatin1Char('/') + nombre + QStringLiteral(".kib");
  QFile::copy(RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")), archivo);
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  EjecutarSql(archivo, {QStringLiteral("INSERT INTO Proyecto (Proyecto, Calculista, Fecha, Responsable, "
                                       "Recomendaciones, OpcionDiametro) VALUES ('PROYECTO DE PRUEBA', "
                                       "'ING. PRUEBA', '02/03/2024', 'LAB', 'Sin recomendaciones', 1)")});
  return archivo;
}

QString FilaZapata(const QString& nombre, double p, double mx, double my, double pu, double mux, double muy,
                   double bx, double by) {
  // Each arg call fills the lowest marker left, and %1 appears twice: "Z1" gives 'Z1' and 'TITULO
  // Z1'. The name goes in as it is, so it must hold no single quote or % marker. Numbers are
  // written with a decimal point and six significant digits.
  return QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo, P, MX, MY, PU, MUX, MUY, BX, BY, AX, AY, PorcMX, "
                        "PorcMY, Df, VRB, VRH) VALUES ('%1', 'TITULO %1', %2, %3, %4, %5, %6, %7, %8, %9, 0.4, 0.4, "
                        "50, 50, 1.5, 0.3, 0.6)")
      .arg(nombre)
      .arg(p)
      .arg(mx)
      .arg(my)
      .arg(pu)
      .arg(mux)
      .arg(muy)
      .arg(bx)
      .arg(by);
}

QString ArchivoReacciones(const QString& nombre) {
  const QString archivo = CarpetaNueva(QStringLiteral("reacciones-") + nombre) + QLatin1Char('/') + nombre +
                          QStringLiteral(".rcf");
  // CREATE TABLE fails on a table that exists, so the file must not be there beforehand.
  // NumeroEjes is 2 to match the supports numbered 1 and 2 below.
  EjecutarSql(archivo,
              {QStringLiteral("CREATE TABLE DGenerales (NumeroEjes INTEGER, FactorDF DOUBLE)"),
               QStringLiteral("CREATE TABLE ReaccionesServicio (Numero INTEGER, Caso INTEGER, Eje VARCHAR(20), "
                              "NombreCaso VARCHAR(100), P DOUBLE, MX DOUBLE, MY DOUBLE)"),
               QStringLiteral("INSERT INTO DGenerales VALUES (2, 1.0)"),
               QStringLiteral("INSERT INTO ReaccionesServicio VALUES "
                              "(1, 1, 'A-1', 'CP + CV', 38500, 850, -620),"
                              "(1, 2, 'A-1', 'CP + CV + SX', 41200, 2150, -640),"
                              "(1, 3, 'A-1', 'CP + CV + SY', 40300, 870, -1980),"
                              "(2, 1, 'B-2', 'CP + CV', 52700, -430, 390),"
                              "(2, 2, 'B-2', 'CP + CV + SX', 55900, 1720, 410),"
                              "(2, 3, 'B-2', 'CP + CV + SY', 54800, -450, 1850)")});
  return archivo;
}

}  // namespace cimbra::prueba
