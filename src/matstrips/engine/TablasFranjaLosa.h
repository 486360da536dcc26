#pragma once
// The project's mat strips: FLosaDatos (Nombre, Titulo, NT, H, FS), their spans FLosaTramos
// (Nombre, Numero, LT, W), their axes FLosaApoyos (Nombre, Numero, Eje, Apoyo) and the general
// row FLosaG (FC, FY, D8).
#include <QString>

namespace cimbra {

class Conexion;
class Registros;

// The project data and the general row (written with f'c 250, fy 4200 and cover 0.05 m when the
// table is empty) into DatosGeneralesDiseno.FC, FY and D8; RecordsetGenerales stays on that row.
// False with a Spanish message in `error` when a stored value lies outside its box's range.
bool LeerDatosGeneralesFranjaLosa(Conexion& conexion, QString* error = nullptr);

// The strip at the current row of `lista` (on FLosaDatos) into DatosFranjaLosa, with B 1.0 and
// its spans and axes in Numero order. A stored value outside its box's range keeps the reset's
// value and is named in the returned message (empty when everything read).
QString LeaDatosLosa(Conexion& conexion, Registros& lista);

// DatosFranjaLosa under the name of `lista`'s current row: Titulo, H and FS on that row, its
// spans and axes rewritten, all in one transaction. False, with nothing written, when it failed.
bool SalvarLosa(Conexion& conexion, Registros& lista);

}  // namespace cimbra
