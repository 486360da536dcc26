#include "footings/engine/DimensionesZapata.h"

#include <cmath>

#include "core/engine/FormulasConcreto.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

bool AjustarPlanoZapata(DatosZapataT& c, const DatosGeneralesDisenoT& g, double areaMinima, LadoEditado lado) {
  double cuadrado = 0.0, minima = 0.0;
  if (!LadoZapataCuadrada(c, g, cuadrado) || !std::isfinite(cuadrado) || !AreaDimensionado(c, g, areaMinima, minima))
    return false;
  const double bx = c.BX, by = c.BY;
  if (!(c.BX >= 0.5) || !(c.BY >= 0.5)) c.BX = c.BY = cuadrado;
  const double area = c.BX * c.BY;
  switch (lado) {
    case LadoEditado::BX:
      c.BY = RedondearCincoCm(minima / c.BX);
      break;
    case LadoEditado::BY:
      c.BX = RedondearCincoCm(minima / c.BY);
      break;
    case LadoEditado::Ninguno:
      if (area < minima) c.BX = c.BY = cuadrado;
      break;
  }
  // A plan that is no number (a side of 1e308 divides the area down to 0, a huge one to inf) is
  // no adjustment: the sides stay as typed.
  if (!std::isfinite(c.BX) || !std::isfinite(c.BY) || !(c.BX > 0.0) || !(c.BY > 0.0)) {
    c.BX = bx;
    c.BY = by;
    return false;
  }
  return true;
}

}  // namespace cimbra
