/*
 * Implements the mat model's small operations: access to loads and factors by case position, array
 * sizing, selection reset, standard cases and combinations, and their validation. Lists keep
 * element 0 as an unused slot, so sizes are count + 1 and loops start at 1. The sizing methods and
 * AsumirCasosCombinaciones set each count together with its arrays.
 */
#include "mat/engine/ModeloLosaF.h"

#include <cmath>

#include "core/engine/Redondeo.h"

namespace cimbra {

CargaColumnaLosaF ColumnaLosaF::Carga(int caso) const {
  switch (caso) {
    case 1: return {CP_P, CP_MX, CP_MY};
    case 2: return {CV_P, CV_MX, CV_MY};
    case 3: return {SX_P, SX_MX, SX_MY};
    case 4: return {SY_P, SY_MX, SY_MY};
    default: return {};
  }
}

// Must keep the same position-to-field mapping as Carga. Any other position leaves the column
// unchanged.
void ColumnaLosaF::FijarCarga(int caso, const CargaColumnaLosaF& c) {
  switch (caso) {
    case 1: CP_P = c.P; CP_MX = c.MX; CP_MY = c.MY; break;
    case 2: CV_P = c.P; CV_MX = c.MX; CV_MY = c.MY; break;
    case 3: SX_P = c.P; SX_MX = c.MX; SX_MY = c.MY; break;
    case 4: SY_P = c.P; SY_MX = c.MX; SY_MY = c.MY; break;
    default: break;
  }
}

double CombinacionLosaF::Factor(int caso) const {
  switch (caso) {
    case 1: return Caso1;
    case 2: return Caso2;
    case 3: return Caso3;
    case 4: return Caso4;
    default: return 0;
  }
}

int ModeloLosaFT::NumeroCasos() const {
  // The negated test also sends NaN to 0. The cap keeps the conversion to int within range, and a
  // fraction is cut off.
  if (!(NCasos >= 1)) return 0;
  return static_cast<int>(std::min(NCasos, 1e6));
}

// `n` must not be negative. Growing fills new joints with zeros and shrinking drops the last ones;
// the derived XC, YC and ZC are not resized here.
void ModeloLosaFT::DimensionarJuntas(int32_t n) {
  const auto m = static_cast<size_t>(n) + 1;
  XF.resize(m, 0.0);
  YF.resize(m, 0.0);
  ZF.resize(m, 0.0);
  LineaX.resize(m, 0);
  LineaY.resize(m, 0);
  Area.resize(m, 0.0);
  NJuntas = n;
}

void ModeloLosaFT::DimensionarMiembros(int32_t n) {
  const auto m = static_cast<size_t>(n) + 1;
  I9.resize(m, 0);
  J9.resize(m, 0);
  MDir.resize(m, 0);
  VT.resize(m, 0);
  Principal.resize(m, false);
  OpcionE.resize(m, false);
  NMiembros = n;
}

// Needed after the counts change, since it sizes both arrays from the global model.
void LimpiarSeleccionLosaF() {
  EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
}

std::vector<CasoCargaLosaF> CasosNormales() {
  return {{},
          {QStringLiteral("CP"), QStringLiteral("Carga Permanente"), 1.0},
          {QStringLiteral("CV"), QStringLiteral("Carga Variable"), 1.0},
          {QStringLiteral("SX"), QStringLiteral("Sismo en Dirección X"), 1.4},
          {QStringLiteral("SY"), QStringLiteral("Sismo en Dirección Y"), 1.4}};
}

std::vector<CombinacionLosaF> CombinacionesNorma() {
  return {{},
          {1.2, 1.6, 0, 0},
          {1.1, 1.0, 1.0, 0},
          {1.1, 1.0, -1.0, 0},
          {1.1, 1.0, 0, 1.0},
          {1.1, 1.0, 0, -1.0}};
}

bool AsumirCasosCombinaciones(ModeloLosaFT& m, const std::vector<CasoCargaLosaF>& casos,
                              const std::vector<CombinacionLosaF>& combinaciones, QString* error) {
  // An empty list gives -1 and is refused like a list holding just slot 0.
  const auto n = static_cast<int>(casos.size()) - 1;
  if (n < 1 || n > 4) {
    if (error) *error = QStringLiteral("Debe haber de 1 a 4 Casos de Carga...");
    return false;
  }
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(casos[static_cast<size_t>(i)].FD) || !(casos[static_cast<size_t>(i)].FD > 0)) {
      if (error) *error = QStringLiteral("El Factor del Caso %1 debe ser > 0...").arg(i);
      return false;
    }
  // Works on a copy so that a failure leaves the model as it was. An empty list gets its slot 0,
  // which makes the count 0 instead of -1.
  std::vector<CombinacionLosaF> c = combinaciones.empty() ? std::vector<CombinacionLosaF>(1) : combinaciones;
  for (size_t j = 1; j < c.size(); ++j) {
    double* f[] = {&c[j].Caso1, &c[j].Caso2, &c[j].Caso3, &c[j].Caso4};
    for (int k = 0; k < 4; ++k) {
      // Cleared before the finite check, so a bad factor of an absent case is no error. With two
      // cases, {1.1, 1.0, -1.0, 0} becomes {1.1, 1.0, 0, 0}.
      if (k >= n) *f[k] = 0;
      if (!std::isfinite(*f[k])) {
        if (error) *error = QStringLiteral("La Combinación %1 tiene un Factor que no es un Número...").arg(j);
        return false;
      }
    }
  }
  m.Casos = casos;
  m.NCasos = n;
  m.Combinaciones = std::move(c);
  // Counted from the model because `c` has been moved from.
  m.NCombinaciones = static_cast<int32_t>(m.Combinaciones.size()) - 1;
  return true;
}

QString FormulaCombinacion(const CombinacionLosaF& c, const std::vector<QString>& codigos) {
  QString texto = QStringLiteral(" U = ");
  for (int k = 1; k <= 4; ++k) {
    const double f = c.Factor(k);
    if (f == 0) continue;
    // Codes are indexed from 1 as well; a missing one prints as blank.
    const QString codigo = static_cast<size_t>(k) < codigos.size() ? codigos[static_cast<size_t>(k)].trimmed() : QString();
    if (k == 1) {
      // A negative first factor keeps its sign: "-1.20 CP" reads as what it applies.
      if (f < 0) texto += QLatin1Char('-');
    } else {
      // The joiner carries the sign and the number is printed absolute: {1.1, 1.0, -1.0, 0} gives
      // " U = 1.10 CP  + 1.00 CV  - 1.00 SX ".
      texto += f > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    }
    texto += Formato(std::fabs(f), QStringLiteral("0.00")) + QLatin1Char(' ') + codigo + QLatin1Char(' ');
  }
  return texto;
}

}  // namespace cimbra
