#pragma once
// Design of edge footings held by a tie beam: a footing whose column stands on one property line
// (OpcionLindero 0, the column at the middle of the side on the line) or on two (OpcionLindero 1,
// the column in the corner). The base is sized for a uniform soil pressure; the eccentric column
// load is held by a tie at the height H1 above the base. Units: tf, m, tf/m2, cm2.
#include "core/engine/Estado.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// The general data the edge design accepts: empty when good, else the Spanish refusal. A cover
// of 0.30 m or more leaves the searches no effective depth to start from.
QString RevisarGeneralesLindero(const DatosGeneralesDisenoT& g);

// Designs z in place with the general data g (CalcularZapata): base, depths, flexural and minimum
// steel, tie forces and tie steel, and the bar arrangements of both directions. SinCargas when
// Qadm, P, PU or H1 (or BX1 of an edge footing) is zero: nothing is written. Rechazada for data
// the procedure cannot compute (negative or non-finite values, a pedestal wider than the base, a
// cover without depth, a bar table without the six sizes); z and `armaduras` are then untouched.
ResultadoDisenoZapata DisenarZapataLindero(DatosZapataT& z, const DatosGeneralesDisenoT& g,
                                           ArmadurasZapata& armaduras);

// The steel laid across the whole base in X and in Y (cm²): the per-metre steel, never below the
// minimum, over the base's width.
double AceroTotalXLindero(const DatosZapataT& z);
double AceroTotalYLindero(const DatosZapataT& z);

}  // namespace cimbra
