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

// Results of a cap the design refused: zeros, so that its report row never carries the results of
// the cap designed before it.
void LimpiarResultadosCabezal(DatosCabezalT& c);

}  // namespace cimbra
