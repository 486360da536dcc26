#pragma once
// Design of a trapezoidal combined footing: the two end widths that put the plan's centroid under
// the factored resultant (a uniform factored pressure), the soil load per metre along the footing,
// the beam forces, the depth from one-way shear and punching, and the steel along and across.
// Soil loads Qu1..QU4 are per metre of footing length (tf/m), unlike the rectangular footing's.
#include <QString>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/DatosCombinada.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// Width of the trapezoid at x metres from end 1.
double AnchoTrapecio(const DatosCombinadaT& c, double x);

// CalcularCombinada of the trapezoidal window: designs `c` in place with `nombre` as its name.
// Nothing is computed when P1, P2, PU1, PU2, S or Qadm is 0. Refused, with the record left as it
// was: data out of range, columns off the footing, an end width that comes out negative or
// narrower than its column (the resultant lies outside the middle third), no depth within
// bounds, or any result that is not finite.
ResultadoDisenoCombinada CalcularCombinadaTrapezoidal(DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                                     const QString& nombre);

}  // namespace cimbra
