#pragma once
// The capture of a pile cap's service loads from the building reaction file.
#include <QString>
#include <vector>

#include "footings/engine/Reacciones.h"
#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

// Every row of ReaccionesServicio in Numero, Caso order as the cap takes it (tf, tf·m; the file's
// -MY/1000 as MX and -MX/1000 as MY), each axis group marking its row of largest P above zero
// (the earliest of equal ones; none when no P is above zero). Empty when the table cannot be read
// or a load lies outside the load boxes' range (`error` then names it).
TablaReacciones LeerReaccionesCabezal(Conexion& conexion, QString* error = nullptr);

// A captured reaction into the cap: P = |P|, MX and MY as they come. False, with `c` untouched, when
// a value is no number or lies outside the load boxes' range.
bool CapturarReaccionCabezal(double p, double mx, double my, DatosCabezalT& c);

}  // namespace cimbra
