#pragma once
// Reading a strip of the project (its list row and its span, axis and column
// rows) into DatosFranja, for the rigid strips of both modes and the strips on
// elastic soil.
#include <QString>

#include <cstdint>

#include "core/engine/Estado.h"

namespace cimbra {

class Conexion;
class Registros;

// Rigid strip (LeaDatosCorrida): resets DatosFranja, reads the current row of
// `lista` (CorridasDatos, or CorridasDatos1 in mode 1) and the strip's rows of
// CorridasLT, CorridasEjes, CorridasColumna (…1 in mode 1) in Numero order. NT
// is the number of span rows. Mode 1 reads Qu1 and Qu2, forces OpcionBase and
// leaves the column loads 0; mode 0 leaves Qu1 and Qu2 0. Returns the message
// naming the first value outside its box's range (empty when all were good).
QString LeaDatosCorrida(Conexion& conexion, Registros& lista, uint8_t modo = ModoFranjaRigida);

// Strip on elastic soil: the same from ElasticaDatos, ElasticaLT, ElasticaEjes
// and ElasticaColumna, with Balasto and Intervalo; the column of axis n is the
// one row whose Numero is n (none or several leave the axis without column).
QString LeaDatosFranjaElastica(Conexion& conexion, Registros& lista);

}  // namespace cimbra
