#pragma once
// Reading a strip of the project (its list row and its span, axis and column
// rows) into DatosFranja, for the rigid strips of both modes and the strips on
// elastic soil.
#include <QString>
#include <QStringList>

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

// The general-data table of each kind of strip: CorridasG (rigid strips, mode 0), CorridasG1
// (strips of a rigid mat, mode 1), ElasticaG (strips on elastic soil).
QString TablaGeneralesFranja(uint8_t tipo);
inline constexpr uint8_t TipoFranjaElastica = 2;  // `tipo` of the strip on elastic soil; 0 and 1 are the rigid modes

// The project data (table Proyecto, bar table) and the one row of the kind's general-data table
// (through RecordsetGenerales, which stays open for the general-data dialog) into
// DatosGeneralesDiseno: Qadm, FC, FY, D8, FactorB. An empty table first gets its default row
// (2, 250, 4200, 0.05, 1). The load factor is the strip's own, not read here. False when the
// data cannot be read or a value lies outside its box's range (`error` names file, table and
// column; the value is kept as read so that the design refuses it).
bool LeerDatosGeneralesFranja(Conexion& conexion, uint8_t tipo, QString* error = nullptr);

// The project data and the one row of `tabla` (a beam's or a mat strip's general data, through
// RecordsetGenerales) into DatosGeneralesDiseno: FC, FY, D8. An empty table first gets its default
// row (250, 4200, 0.05). False when the data cannot be read or a value lies outside its box's range
// (`error` then holds the message naming it).
bool LeerDatosGeneralesFcFyD8(Conexion& conexion, const QString& tabla, QString* error = nullptr);

// The data dialog's save of DatosFranja (Nombre the key): the list row's columns into the current
// row of `lista`, and the strip's axis, span and column rows of the kind's tables written anew
// (NT+1, NT and NT+1 rows numbered from 1; P and M only for footing strips and elastic strips;
// Qu1 and Qu2 only for mode 1; Balasto and Intervalo only for elastic strips). One
// transaction: all or nothing.
bool SalvarFranja(Conexion& conexion, Registros& lista, uint8_t tipo);

// The kind's list table and its three child tables (axes, spans, columns), in that order.
QStringList TablasFranja(uint8_t tipo);

// Removes the axis, span and column rows of the strip `nombre` (when the strip itself is deleted):
// rows of other strips are never touched, whatever their names hold. One transaction.
bool BorrarDatosFranja(Conexion& conexion, uint8_t tipo, const QString& nombre);

}  // namespace cimbra
