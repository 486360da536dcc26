#pragma once
// The working report database as the design windows fill it: rebuilt from its empty template
// before a result report, its heading row, and the walk over every element of a list.
#include <QString>

namespace cimbra {

class Conexion;

// Replaces <data root>/Trabajo/Temporal.mdb by a fresh copy of Imagen/Temporal.vyr beside the
// program. The copy is written beside the old file and put in its place only when complete.
bool RehacerBaseReporte(QString* error = nullptr);

// Empties `Generales` and writes its one row: the user, the version and the project data; the
// report title when `titulo` is not null; the general design data (Qadm, FC, FY, D8, FactorB,
// FS) when `conDatosDiseno`. One transaction.
bool EscribirGeneralesReporte(Conexion& conexion, const QString& titulo, bool conDatosDiseno);

}  // namespace cimbra
