#pragma once
// The element the shared new-element dialog creates: the table of each kind and the new row with
// the kind's starting values (combined footings of four shapes, rigid strips, elastic strips).
#include <QString>
#include <cstdint>

namespace cimbra {

class Conexion;
class Registros;

// The table of kind `tipo` (TipoFundacionNueva): 0 ZapatasR, 1 ZapatasT, 2 ZapatasDR, 3 ZapatasV,
// 4 CorridasDatos (CorridasDatos1 when `modoFranja` is not 0), 5 ElasticaDatos, 6 FLosaDatos (mat
// strips), 7 CorridasDatos2 (foundation beams); empty for others.
QString TablaFundacionNueva(uint8_t tipo, uint8_t modoFranja);

// Whether the kind's table already holds an element of `nombre`'s key (NombreExisteEnTabla).
bool FundacionExiste(Conexion& conexion, uint8_t tipo, uint8_t modoFranja, const QString& nombre);

// Adds the new row to `lista` (open on the kind's table) with its name, title and the kind's
// starting values: column sides of 0.40 m for the combined footings; no spans, a 0.40 x 1 m beam
// and a load factor of 1.55 for rigid strips; no spans, a 0.40 m slab and 1.55 for mat strips; no
// spans and a 0.40 x 1 m section for foundation beams. False, with nothing added, when it was not written.
bool CrearFundacion(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo);

}  // namespace cimbra
