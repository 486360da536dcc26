#pragma once
// The rectangular combined footings' project tables: their general design data (ZapatasGR) and
// the rows of ZapatasR, read into and written from DatosCombinada.
#include <QString>

#include "combined/engine/DatosCombinada.h"

namespace cimbra {

class Conexion;
class Registros;

// The project data, the bar table and the one row of ZapatasGR (created with its defaults when
// the table is empty) into DatosGeneralesDiseno; as the isolated footings read theirs.
bool LeerDatosGeneralesCombinada(Conexion& conexion, QString* error = nullptr);

// LeaCombinada: InicializarDatosCombinada, then the current row of `lista` (ZapatasR). H is not
// read: it is the stored D plus the cover `D8`, so a changed cover counts at the next read.
// Returns the message naming the first value outside its box's range (empty when all were good);
// such a number is kept as read, so that the design refuses it.
QString LeaCombinada(Registros& lista, DatosCombinadaT& c, double D8);

// SalvarZapata: the record's data and adopted plan and depth into the current row, H as D8 + D.
// Nombre and Titulo are not written. False when the row could not be written.
bool SalvarZapata(Registros& lista, const DatosCombinadaT& c, double D8);

}  // namespace cimbra
