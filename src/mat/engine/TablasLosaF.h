#pragma once
// The flexible mats in the project database: the list LosaFDatos, the shared design row LosaFG
// and the twelve model tables keyed by the mat's Nombre. Every write of a mat runs in one
// transaction: a failure leaves the tables as they were. Names travel as bound values.
#include <QString>
#include <QStringList>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

class Conexion;
struct DatosGeneralesDisenoT;

// The mats of the project in Nombre order.
QStringList ListaLosas(Conexion& conexion);
// The mat's title as shown (control characters as blanks).
QString TituloLosa(Conexion& conexion, const QString& nombre);
// The title dialog's acceptance: the trimmed title into the mat's list row; false for a blank one.
bool GuardarTituloLosa(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error = nullptr);
// VerifiqueNombre: a row of LosaFDatos holds this name's key (NombreExisteEnTabla).
bool ExisteLosa(Conexion& conexion, const QString& nombre);

// LeaDatosLosa: reads the mat `nombre` into ModeloLosaF, drops members without both joints,
// centres the coordinates and clears the selection. On failure (`error` names the file, table and
// column of a value outside its range) ModeloLosaF is left as it was.
bool LeaDatosLosa(Conexion& conexion, const QString& nombre, QString* error = nullptr);
// Reads into `modelo` alone (no centring, no selection).
bool LeerLosa(Conexion& conexion, const QString& nombre, ModeloLosaFT& modelo, QString* error = nullptr);

// SalvarLosa: writes ModeloLosaF's twelve tables under its Nombre, all or nothing. A member whose
// I9 or J9 is 0 or less is not written (its Numero leaves a gap that the next read closes).
bool SalvarLosa(Conexion& conexion, QString* error = nullptr);
bool GuardarLosa(Conexion& conexion, const ModeloLosaFT& modelo, QString* error = nullptr);

// LeerDatosGenerales of the mat window: the first row of LosaFG into DatosGeneralesDiseno (Qadm,
// FC, FY, D8, Balasto, Shear, Punzonado), adding the default row (2, 250, 4200, 0.05, 2000) when
// the table is empty.
bool LeerDatosGeneralesLosaF(Conexion& conexion, QString* error = nullptr);
// The same into `g`, leaving its other fields as they are.
bool LeerDatosGeneralesLosaF(Conexion& conexion, DatosGeneralesDisenoT& g, QString* error = nullptr);
// The same as the project holds them, never writing to it: false, `error` empty, when LosaFG has
// no row (a report is filled with what the project says, not with a row made up for it).
bool LeerDatosGeneralesLosaFGuardados(Conexion& conexion, DatosGeneralesDisenoT& g, QString* error = nullptr);

// The design data of the general-data dialog, as it stores them.
struct DatosGeneralesLosaF {
  double Qadm = 2;
  int32_t FC = 250;
  int32_t FY = 4200;
  double D8 = 0.05;
  int32_t Balasto = 2000;
  bool Shear = false;
  bool Punzonado = false;
};
DatosGeneralesLosaF DatosGeneralesLosaFActuales();
// The dialog's acceptance: LosaFG holds exactly this row afterwards and DatosGeneralesDiseno
// takes the values. False, with nothing changed, when a value lies outside its box's range
// (f'c and fy 0..10000; Qadm, cover and Ks not negative; all finite).
bool GuardarDatosGeneralesLosaF(Conexion& conexion, const DatosGeneralesLosaF& datos, QString* error = nullptr);
// Stores only Ks in the general row (the grid generator's last step) and in DatosGeneralesDiseno,
// so the next analysis uses it at once.
bool GuardarBalastoLosaF(Conexion& conexion, int32_t balasto, QString* error = nullptr);

// Renames the mat in its thirteen tables; its results file goes with it (or, when it cannot be
// moved, is removed, so that no stale results are shown). False when `nuevo` is empty or names
// another mat.
bool RenombrarLosa(Conexion& conexion, const QString& viejo, const QString& nuevo, QString* error = nullptr);
// Deletes the mat's rows from its thirteen tables and its results file.
bool EliminarLosa(Conexion& conexion, const QString& nombre, QString* error = nullptr);

// The new-mat dialog's second way: the list row, beam type 1 (B 1, H 0.4) and the four standard
// load cases; leftover rows of that name are replaced.
bool CrearLosaVacia(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error = nullptr);
// Its third way: the list row and every child row of `origen` under the new name, renumbered
// 1, 2, ... in the source's order.
bool CopiarLosa(Conexion& conexion, const QString& nombre, const QString& titulo, const QString& origen,
                QString* error = nullptr);
// The list row of a mat (the grid generator writes it for a new mat).
bool EscribirFilaLosa(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error = nullptr);

// SalvarDatosGrid: the generated grid in ModeloLosaF written as the mat's tables, with the list
// row of a new mat (`losaExistente` false), no column loads, no combinations, the single case CP,
// and Ks into LosaFG and DatosGeneralesDiseno (so the next analysis uses it); one transaction.
// The mat's old results are removed. ModeloLosaF then holds what was written.
bool SalvarDatosGrid(Conexion& conexion, bool losaExistente, const QString& titulo, int32_t balasto,
                     QString* error = nullptr);

// "CP - Carga Permanente": the items of the window's load-case list.
QStringList TextosCasosLosaF(const ModeloLosaFT& modelo);

}  // namespace cimbra
