/*
 * Renames an element in its list table and child tables. RenombrarElemento makes all its checks
 * first (table names, the new name, a duplicate in the first table) and then runs one UPDATE per
 * table inside a single transaction, undone at the first failure. The table choice for the dialog
 * rests on the shared state TablaRenombrar, TipoRenombrar and ModoFranjaRigida, which must be set
 * before TablaBusquedaRenombrar is called.
 */
#include "shell/engine/RenombrarElementos.h"

#include <QRegularExpression>

#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {
// A table name cannot be bound like a value, so it is checked before it is joined into the SQL
// text: "ZapatasD" passes, "Zapatas D" and an empty name do not.
bool EsIdentificador(const QString& tabla) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(tabla).hasMatch();
}
}  // namespace

QString TablaListaRenombrar(uint8_t tipo, uint8_t modoFranjaRigida) {
  switch (tipo) {
    case 0: return QStringLiteral("ZapatasD");
    case 1: return QStringLiteral("ZapatasR");
    case 2: return QStringLiteral("ZapatasT");
    case 3: return QStringLiteral("ZapatasDR");
    case 4: return QStringLiteral("ZapatasV");
    case 5: return QStringLiteral("ZapatasL");
    // Mode 1 alone selects CorridasDatos1; any other value, not just 0, gives CorridasDatos.
    case 6: return modoFranjaRigida == 1 ? QStringLiteral("CorridasDatos1") : QStringLiteral("CorridasDatos");
    case 7: return QStringLiteral("ElasticaDatos");
    case 8: return QStringLiteral("CabezalesP");
    case 9: return QStringLiteral("LosaFDatos");
    case 10: return QStringLiteral("LosaDatos");
    case 11: return QStringLiteral("FLosaDatos");
    default: return {};
  }
}

QString TablaBusquedaRenombrar() {
  if (!TablaRenombrar.trimmed().isEmpty()) return TablaRenombrar.trimmed();
  return TablaListaRenombrar(TipoRenombrar, ModoFranjaRigida);
}

bool NombreDeOtroElemento(Conexion& conexion, const QString& tabla, const QString& anterior, const QString& nuevo) {
  // The rows the rename moves are the element itself; any other row of the new name's key is not.
  return NombreExisteEnTabla(conexion, tabla, nuevo, &anterior);
}

bool RenombrarElemento(Conexion& conexion, const QStringList& tablas, const QString& anterior,
                       const QString& nuevo, QString* error) {
  auto fallo = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  for (const QString& t : tablas)
    if (!EsIdentificador(t)) return fallo(QStringLiteral("Nombre de tabla no válido: ") + t);
  if (const QString revision = RevisarNombre(nuevo); !revision.isEmpty()) return fallo(revision);
  // Only the dialog searched before: a duplicate would make two elements of one name.
  if (!tablas.isEmpty() && NombreDeOtroElemento(conexion, tablas.front(), anterior, nuevo))
    return fallo(QStringLiteral("Nombre: ") + nuevo + QStringLiteral("\nEste Nombre ya Existe en el Proyecto..."));
  if (!conexion.iniciarTransaccion()) return fallo(MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError()));
  // The tables compare names without case: only the rows of this exact name are the element.
  for (const QString& t : tablas) {
    if (!conexion.ejecutar(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Nombre = ? WHERE Nombre = ? COLLATE BINARY"),
                           {nuevo, anterior})) {
      // The error text is taken before the rollback, which works on the same connection and could
      // replace it.
      const QString texto = conexion.ultimoError();
      conexion.deshacer();
      return fallo(MensajeErrorEscritura(conexion.archivo(), texto));
    }
  }
  // A failed commit can leave the transaction open in SQLite, so it is rolled back like a failed
  // UPDATE.
  if (!conexion.confirmar()) {
    const QString texto = conexion.ultimoError();
    conexion.deshacer();
    return fallo(MensajeErrorEscritura(conexion.archivo(), texto));
  }
  return true;
}

}  // namespace cimbra
