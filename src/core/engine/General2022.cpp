#include "core/engine/General2022.h"

#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

double ModuloBalasto(double Presion) {
  static constexpr double kCoeficientes[] = {
      -0.48090089, 6.21845012,  -9.12160844, 10.19146214, -6.71575646, 2.62853182,
      -0.57255626, 0.05400574,  0.00122858,  -0.00046549, 0.0000065,   -0.00000001};
  double p = 0.0;
  for (int i = 0; i < 12; ++i) p += kCoeficientes[i] * std::pow(Presion, i);  // each power on its own
  // A pressure far outside the fit (|Presion| beyond about 1e25) overflows the polynomial: no modulus.
  if (!std::isfinite(p)) return 0.0;
  // kgf/cm³ rounded to 2 decimals, then to tf/m³.
  return KgfCm3ATfM3(RoundVyr(p, 2));
}

void DetectarExcel() { VersionExcel[0] = VersionLibroXlsx; }

void ContarProcesos(const QString&, int16_t&) {}

void TerminarProceso(const QString&) {}

}  // namespace cimbra
