#pragma once
// Fixtures of the isolated-footing tests: a project made from the shipped template, the bar
// table, a reaction file, and rows of footings.
#include <QString>
#include <QStringList>

namespace cimbra::prueba {

// The shipped bar file in the data root and the bar table loaded from it.
void InstalarBarras();

// A new project file copied from Imagen/Cimbra.vyr, with its Proyecto row; returns its path.
QString ProyectoNuevo(const QString& nombre);

// The shipped sample project copied, writable, as Ejemplo.kib into a new folder `carpeta`, with
// the bar table installed; its path, empty when the copy failed.
QString CopiaProyectoEjemplo(const QString& carpeta);

// Runs SQL statements on a database file (created when missing).
bool EjecutarSql(const QString& archivo, const QStringList& sentencias);

// A footing row of ZapatasD with loads and plan (the rest takes the table's defaults).
QString FilaZapata(const QString& nombre, double p, double mx, double my, double pu, double mux, double muy,
                   double bx = 0, double by = 0);

// A reaction file with the sample's two supports and three load cases (kgf, kgf·m).
QString ArchivoReacciones(const QString& nombre);

}  // namespace cimbra::prueba
