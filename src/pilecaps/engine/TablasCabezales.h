#pragma once
// The pile caps' project table CabezalesP and their row of the report table Cabezales.
#include <QString>

#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

class Conexion;
class Registros;

// The project data, the bar table and the one row of ZapatasGR (FC 250, FY 4200 added when the
// table is empty) into DatosGeneralesDiseno; the caps share that row with the combined footings.
bool LeerDatosGeneralesCabezales(Conexion& conexion, QString* error = nullptr);

// LeaCabezal: the ten data columns of the current row of `lista` (CabezalesP) into `c`; the results
// are left alone. Returns the message naming the first value outside its box's range (empty when
// all were good); such a number is kept as read, so that the design refuses it.
QString LeaCabezal(Registros& lista, DatosCabezalT& c);

// Adds and saves the row of one cap to the report table Cabezales: the running number, the list
// row's name and title and every data and result field of `c`. False when it could not be written.
bool AgregarFilaReporteCabezal(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                               const DatosCabezalT& c);

// The new-cap dialog's row: name and title (trimmed by the caller), no loads, the 1-pile cap, piles of
// 0.5 m at 2.5 diameters under a 0.4 m square column; saved at once, the list not requeried, so
// the new row stands at its end. False when it could not be written.
bool CrearCabezal(Registros& lista, const QString& nombre, const QString& titulo);

// The data dialog's save: every column but Nombre, from `c`, into the current row of `lista`.
bool SalvarCabezal(Registros& lista, const DatosCabezalT& c);

// The general-data dialog's accept: FC and FY into the one row of `generales` (ZapatasGR).
bool GuardarGeneralesCabezales(Registros& generales, int fc, int fy);

// Results of a cap the design refused: zeros, so that its report row never carries the results of
// the cap designed before it.
void LimpiarResultadosCabezal(DatosCabezalT& c);

}  // namespace cimbra
