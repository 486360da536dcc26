#pragma once
// The isolated footings' project tables: the general design data (ZapatasG, or ZapatasGL for
// the edge footings) and the rows of ZapatasD, read into and written from the footing records.
#include <QString>

#include "footings/engine/DatosZapata.h"

namespace cimbra {

class Conexion;
class Registros;

// Kind of the new-footing dialog, set by its opener: 0 isolated footing, 1 edge footing.
inline uint8_t TipoZapataNueva = 0;

// LeerDatosGenerales: table Proyecto into DatosGeneralesProyecto (through RecordsetProyecto), the
// bar table, OpcionDiametroBarras, and the one row of `tablaGenerales` (through
// RecordsetGenerales, which stays open for the general-data dialog) into DatosGeneralesDiseno.
// An empty general-data table first gets its default row (Qadm 2, FC 250, FY 4200, D8 0.05,
// FactorB 1, FS 1.55). False when the project or the general data cannot be read, or a value of
// the row lies outside its box's range (`error` then names the file, table and column; the value
// is taken as read, whole numbers held at their 32-bit limits, so that the design refuses it).
bool LeerDatosGenerales(Conexion& conexion, const QString& tablaGenerales = QStringLiteral("ZapatasG"),
                        QString* error = nullptr);

// LeaZapata: InicializarZapata, then the row at the current position of `lista` into
// DatosZapata, and Gancho from its stored depth (half of D rounded up to 5 cm). The returned text
// names the file, table and column of the first value outside its box's range (empty when all
// were good); such a number is kept as read (the design refuses it), what is no number keeps the
// field's initial value.
QString LeaZapata(Registros& lista);

// LeaZapata of an edge footing (table ZapatasL): InicializarZapata, then Nombre, Titulo, P, PU,
// BX, BY, AX, AY, D, OpcionLindero, H1, BX1, VRB, VRH, ValCombo1, ValCombo2 of the current row,
// and Gancho from the stored depth. Returns what LeaZapata returns.
QString LeaZapataLindero(Registros& lista);

// The edge-footing data dialog's save: P, PU, BX, BY, AX, AY, D, OpcionLindero, H1, BX1, VRB,
// VRH and Titulo of `z` into the current row of `lista` (ZapatasL). False when not written.
bool SalvarZapataLindero(Registros& lista, const DatosZapataT& z);

// The data dialog's save: the columns it edits, from `copia`, into the current row of `lista`
// (never Nombre, ValCombo1 or ValCombo2). False when the row could not be written.
bool SalvarZapata(Registros& lista, const DatosZapataT& copia);

// The design enlarged the plan: BX and BY into the current row, saved at once.
bool GuardarPlanoZapata(Registros& lista, double bx, double by);

// The bar options chosen in the window's two lists (0-based), saved at once.
bool GuardarOpcionesBarras(Registros& lista, int valCombo1, int valCombo2);

// The new-footing dialog's row: kind 0 an isolated footing (ZapatasD: AX, AY 0.4, PorcMX,
// PorcMY 50, VRB, VRH 0.4), kind 1 an edge footing (ZapatasL: AX, AY 0.4, H1 1.8,
// OpcionLindero 1, VRB, VRH 0.4); `lista` is requeried afterwards.
bool CrearZapata(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo);

// The list table of a new-footing kind: "ZapatasD" for 0, "ZapatasL" for 1.
QString TablaZapataNueva(uint8_t tipo);

// True when `tabla` already holds a footing of that name's key (NombreExisteEnTabla).
bool ZapataExiste(Conexion& conexion, const QString& tabla, const QString& nombre);

}  // namespace cimbra
