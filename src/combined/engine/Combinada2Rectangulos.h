#pragma once
// Design of a combined footing of two rectangles end to end: rectangle 1 under column 1 takes the
// given width BM (the equivalent beam) and rectangle 2, the larger base, is sized so that the
// plan's centroid lies under the factored resultant. Soil loads Qu1, Qu2 are per metre (tf/m).
#include <QString>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/DatosCombinada.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// CalcularCombinada of the two-rectangle window: designs `c` in place with `nombre` as its name
// (BX from the lengths, BX1, BX2, BY1, BY2, depths, forces, stirrups and steel). Nothing is
// computed when P1, P2, PU1, PU2, S or Qadm is 0. Refused, with the record left as it was: data
// out of range, P1 above P2, a length or width of the plan that comes out zero or negative (the
// step between the rectangles outside the span), no depth within bounds, or a result that is
// not finite.
ResultadoDisenoCombinada CalcularCombinada2Rectangulos(DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                                      const QString& nombre);

}  // namespace cimbra
