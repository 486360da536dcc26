#pragma once
// Renaming an element of a design window: the duplicate search of the rename dialog and the
// rename itself in the list table and the child tables. Names always travel as bound values.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/db/BaseDatos.h"

namespace cimbra {

class Conexion;

// The list table of kind `tipo` (0..11); kind 6 takes CorridasDatos or CorridasDatos1 by
// `modoFranjaRigida`. Empty for an unknown kind.
QString TablaListaRenombrar(uint8_t tipo, uint8_t modoFranjaRigida);

// The table the rename dialog searches: TablaRenombrar when an opener set it, else the kind's.
QString TablaBusquedaRenombrar();

// Whether `nuevo` is the name of another element of the list table `tabla` than `anterior`, the one
// being renamed: a name of `anterior`'s own key (ClaveNombre; "Z-1 " renamed "Z-1") is its own.
// The one question both the rename dialog and the rename ask.
bool NombreDeOtroElemento(Conexion& conexion, const QString& tabla, const QString& anterior, const QString& nuevo);

// Renames `anterior` to `nuevo` in column Nombre of every table of `tablas`, all or nothing.
// Table names come from the caller's own fixed lists; anything that is not a plain identifier is refused.
// The first table is the element list: a `nuevo` it holds for another element (NombreDeOtroElemento), a blank
// name or one with control characters is refused before anything is written.
// `error` says why in Spanish: the refusal, or the write the file refused (MensajeErrorEscritura).
bool RenombrarElemento(Conexion& conexion, const QStringList& tablas, const QString& anterior,
                       const QString& nuevo, QString* error = nullptr);

}  // namespace cimbra
