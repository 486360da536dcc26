#pragma once
// The project's foundation beams: CorridasDatos2 (Nombre, Titulo, NT, BV, HV, OpcionViga, FS),
// their axes CorridasEjes2, spans and loads CorridasLT2 (LT, W1, W2, W3, La), columns
// CorridasColumna2 (Eje, Opcion, AX, AY) and the general row CorridasG2 (FC, FY, D8).
#include <QString>

namespace cimbra {

class Conexion;
class Registros;

// The project data and the general row (written with f'c 250, fy 4200 and cover 0.05 m when the
// table is empty) into DatosGeneralesDiseno.FC, FY and D8; RecordsetGenerales stays on that row.
// False with a Spanish message in `error` when a stored value lies outside its box's range.
bool LeerDatosGeneralesVigas(Conexion& conexion, QString* error = nullptr);

// The beam at the current row of `lista` (on CorridasDatos2) into DatosFranja: spans and loads
// from the span rows (their count is NT), then NT+1 axes and columns, all in Numero order. A
// stored value outside its box's range keeps the reset's value and is named in the returned
// message (empty when everything read).
QString LeaDatosViga(Conexion& conexion, Registros& lista);

// DatosFranja under the name of `lista`'s current row: NT, BV, HV, FS and Titulo on that row, its
// axes, spans with their loads and columns rewritten, all in one transaction (OpcionViga is left
// as it is). False, with nothing written, when it failed.
bool SalvarViga(Conexion& conexion, Registros& lista);

}  // namespace cimbra
