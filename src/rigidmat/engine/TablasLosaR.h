#pragma once
// The rigid mats in the project database: the list LosaDatos, the general row LosaG shared by
// every rigid mat, and the five child tables keyed by the mat's Nombre. Names travel as bound
// values; a save writes all its rows in one transaction.
#include <QString>
#include <QStringList>

#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

class Conexion;

// The six tables that carry a mat's Nombre, list first (rename and delete walk them all).
QStringList TablasLosaR();

// The mats of the project in Nombre order.
QStringList ListaLosasR(Conexion& conexion);
bool ExisteLosaR(Conexion& conexion, const QString& nombre);

// LeerDatosGenerales: the first LosaG row into DatosGeneralesDiseno (Qadm, FC, D8), adding the row
// (2, 250, 0.05) when the table is empty.
bool LeerDatosGeneralesLosaR(Conexion& conexion, QString* error = nullptr);
// The general-data dialog's acceptance: LosaG holds exactly this row and DatosGeneralesDiseno takes it.
bool GuardarDatosGeneralesLosaR(Conexion& conexion, double qadm, int32_t fc, double d8, QString* error = nullptr);

// LeaDatosLosa: the mat `nombre` into `losa` (InicializarLosaR first). Rows are taken in
// ascending Numero; a hole keeps the vertex rows it really has. On a value the record cannot hold
// (`error` names file, table and column) `losa` is left as it was.
bool LeaDatosLosaR(Conexion& conexion, const QString& nombre, DatosLosaRT& losa, QString* error = nullptr);

// SalvarLosa: the list row's data and every child row of `losa` under `nombre`, renumbered from 1;
// all or nothing.
bool SalvarLosaR(Conexion& conexion, const QString& nombre, const DatosLosaRT& losa, QString* error = nullptr);

// The new-mat dialog's row: OpcionViga false, H 0, PPL true, FS 1.55, no child rows.
bool CrearLosaR(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error = nullptr);
// Deletes the mat's rows from its six tables, in one transaction.
bool EliminarLosaR(Conexion& conexion, const QString& nombre, QString* error = nullptr);

}  // namespace cimbra
