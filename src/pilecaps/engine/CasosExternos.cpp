/*
 * Supplies default load cases and factor combinations, writes a combination as a formula and puts
 * an edited set into use. The set in use is the shared pair CasosExternos and
 * CombinacionesExternas. AceptarCasosExternos checks everything before assigning either, so a
 * refused set changes nothing.
 */
#include "pilecaps/engine/CasosExternos.h"

#include <cmath>

#include "core/engine/Redondeo.h"

namespace cimbra {

std::vector<CasoExterno> CasosPorDefecto() {
  return {{QStringLiteral("CP"), QStringLiteral("Carga Permanente"), 1.0},
          {QStringLiteral("CV"), QStringLiteral("Carga Variable"), 1.0},
          {QStringLiteral("SX"), QStringLiteral("Sismo en Dirección X"), 1.4},
          {QStringLiteral("SY"), QStringLiteral("Sismo en Dirección Y"), 1.4}};
}

std::vector<CombinacionExterna> CombinacionesNormativas() {
  return {{1.2, 1.6, 0, 0}, {1.1, 1.0, 1.0, 0}, {1.1, 1.0, -1.0, 0}, {1.1, 1.0, 0, 1.0}, {1.1, 1.0, 0, -1.0}};
}

QString FormulaCombinacion(const CombinacionExterna& c, const QString (&nombres)[4]) {
  // Factors 1.1, 1.0, -1.0 and 0 with names CP, CV, SX and SY read as U = 1.10 CP + 1.00 CV - 1.00
  // SX.
  const double factores[4] = {c.Caso1, c.Caso2, c.Caso3, c.Caso4};
  QString texto = QStringLiteral(" U = ");
  for (int j = 0; j < 4; ++j) {
    if (factores[j] == 0) continue;   // an empty cell
    if (j > 0) texto += factores[j] > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    texto += Formato(std::abs(factores[j]), QStringLiteral("0.00")) + QLatin1Char(' ') + nombres[j].trimmed() +
             QLatin1Char(' ');
  }
  return texto;
}

bool AceptarCasosExternos(std::vector<CasoExterno> casos, const std::vector<CombinacionExterna>& combinaciones) {
  if (casos.empty() || casos.size() > 4) return false;
  for (CasoExterno& k : casos) {
    if (!std::isfinite(k.FD)) return false;
    // A factor of zero, as a blank entry would give, becomes 1.0. The list was passed by value, so
    // the caller's copy keeps its own.
    if (k.FD == 0) k.FD = 1.0;
    k.Corto = k.Corto.trimmed();
    k.Largo = k.Largo.trimmed();
  }
  for (const CombinacionExterna& c : combinaciones)
    for (double v : {c.Caso1, c.Caso2, c.Caso3, c.Caso4})
      if (!std::isfinite(v)) return false;
  CasosExternos = std::move(casos);
  CombinacionesExternas = combinaciones;
  return true;
}

}  // namespace cimbra
