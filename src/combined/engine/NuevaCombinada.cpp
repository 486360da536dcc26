/*
 * Maps the kind number of a new foundation to its table, looks there for a repeated name and
 * writes the starting row. FundacionExiste gets its table from TablaFundacionNueva, so both agree
 * on where a kind lives. CrearFundacion takes no table: its list must already be open on the one
 * for the same kind, because the columns it fills depend on the kind.
 */
#include "combined/engine/NuevaCombinada.h"

#include "platform/db/BaseDatos.h"

namespace cimbra {

QString TablaFundacionNueva(uint8_t tipo, uint8_t modoFranja) {
  switch (tipo) {
    case 0: return QStringLiteral("ZapatasR");
    case 1: return QStringLiteral("ZapatasT");
    case 2: return QStringLiteral("ZapatasDR");
    case 3: return QStringLiteral("ZapatasV");
    case 4: return modoFranja != 0 ? QStringLiteral("CorridasDatos1") : QStringLiteral("CorridasDatos");
    case 5: return QStringLiteral("ElasticaDatos");
    case 6: return QStringLiteral("FLosaDatos");
    case 7: return QStringLiteral("CorridasDatos2");
    default: return {};
  }
}

bool FundacionExiste(Conexion& conexion, uint8_t tipo, uint8_t modoFranja, const QString& nombre) {
  return NombreExisteEnTabla(conexion, TablaFundacionNueva(tipo, modoFranja), nombre);
}

bool CrearFundacion(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo) {
  if (!lista.agregarNuevo()) return false;
  // Every later write is chained on bien, so the first one refused stops the rest. Kind 5 gets
  // these two fields and no others.
  bool bien = lista.fijar(QStringLiteral("Nombre"), nombre) && lista.fijar(QStringLiteral("Titulo"), titulo);
  if (tipo <= 3) {
    for (const char* lado : {"AX1", "AY1", "AX2", "AY2"}) bien = bien && lista.fijar(QLatin1String(lado), 0.4);
  } else if (tipo == 6) {
    bien = bien && lista.fijar(QStringLiteral("NT"), 0) && lista.fijar(QStringLiteral("H"), 0.4) &&
           lista.fijar(QStringLiteral("FS"), 1.55);
  } else if (tipo == 7) {
    bien = bien && lista.fijar(QStringLiteral("NT"), 0) && lista.fijar(QStringLiteral("BV"), 0.4) &&
           lista.fijar(QStringLiteral("HV"), 1);
  } else if (tipo == 4) {
    bien = bien && lista.fijar(QStringLiteral("NT"), 0) && lista.fijar(QStringLiteral("BV"), 0.4) &&
           lista.fijar(QStringLiteral("HV"), 1) && lista.fijar(QStringLiteral("FS"), 1.55);
  }
  // A row begun but not saved is cancelled here, so a failure leaves no pending edit in the list.
  if (!bien || !lista.actualizar()) {
    lista.cancelarActualizacion();
    return false;
  }
  // The list takes the new row in its name order; the opener finds it there by its name.
  lista.reconsultar();
  return true;
}

}  // namespace cimbra
