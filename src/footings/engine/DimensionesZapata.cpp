#include "footings/engine/DimensionesZapata.h"

#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

bool AjustarPlanoZapata(DatosZapataT& c, const DatosGeneralesDisenoT& g, double areaMinima, LadoEditado lado) {
  double cuadrado = 0.0;
  if (!LadoZapataCuadrada(c, g, cuadrado)) return false;
  if (c.BX < 0.5 || c.BY < 0.5) c.BX = c.BY = cuadrado;
  const double area = RoundVyr(c.BX * c.BY, 2);
  switch (lado) {
    case LadoEditado::BX:
      c.BY = RedondearCincoCm(RoundVyr(areaMinima / c.BX, 2));
      break;
    case LadoEditado::BY:
      c.BX = RedondearCincoCm(RoundVyr(areaMinima / c.BY, 2));
      break;
    case LadoEditado::Ninguno:
      if (area < areaMinima) c.BX = c.BY = cuadrado;
      break;
  }
  return true;
}

}  // namespace cimbra
