#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

void EscribirXlsx(const ReporteArmado&, const QString&) {
  throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("La exportación a Excel no está disponible."));
}

}  // namespace cimbra
