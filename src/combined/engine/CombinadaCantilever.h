#pragma once
// Design of a strap-beam footing: footing 1 under column 1 with the column's outer face on its
// edge, a square footing 2 centred under column 2, and the strap beam between the column axes
// that balances footing 1's eccentricity. In the record: V1/MM1 the overhang of footing 1 beyond
// column 1's axis, V2/V3 the strap's reactions at columns 1 and 2, V4/MM2 the outer half of
// footing 2 (0 when the beam is not cast with the footings), XMMax/MMax the strap's largest
// moment, VueloX1 footing 1's eccentricity, QuUniforme the factored soil pressure (tf/m²) and
// Qact the service pressure in kgf/cm².
#include <QString>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/DatosCombinada.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// The data the strap-beam design takes, within the ranges of the data dialog's boxes: empty
// when good, else the refusal naming the field.
QString RevisarDatosCantilever(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g);

// CalcularCombinada of the strap-beam window: designs `c` in place with `nombre` as its name.
// Nothing is computed when P1, P2, PU1, PU2, S or Qadm is 0. Refused, with the record left as it
// was: data out of range, footing 1 so long that its eccentricity reaches the span (no strap can
// balance it), a self-weight factor of 0, a beam no deeper than the cover, no depth within bounds,
// or a result that is not finite.
ResultadoDisenoCombinada CalcularCombinadaCantilever(DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                                    const QString& nombre);

}  // namespace cimbra
