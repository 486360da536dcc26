#pragma once
// Design of a rectangular combined footing: width from the allowable pressure, factored soil
// pressure, beam forces along the footing, depth from one-way shear and punching, longitudinal
// and transverse steel.
#include <QString>

#include "combined/engine/DatosCombinada.h"
#include "core/engine/Estado.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

struct ResultadoDisenoCombinada {
  EstadoDiseno estado = EstadoDiseno::SinCargas;
  QString mensaje;  // Spanish explanation when Rechazada or SinCargas
};

// The two end pressures count as equal (uniform pressure) within a relative 1e-9.
bool PresionesIguales(double a, double b);

// The refusal of a design whose resultant falls outside the kern: the negative one of the two
// factored end pressures (tf/m², Qu1 at Borde1 beyond column 1, QU4 at Borde2) named with its
// value, and what to change.
QString MensajeFueraDelNucleo(double qBorde1, double qBorde2);

// The data the design takes, within the ranges of the data dialog's boxes and with both columns
// on the footing: empty when good, else the Spanish refusal naming what to check.
QString RevisarDatosCombinada(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g);

// CalcularCombinada: designs `c` in place (BY, D, H, the depths, pressures, forces and steel)
// with `nombre` as its name. Nothing is computed when P1, P2, PU1, PU2, S or Qadm is 0. The
// record is left as it was when the design is refused: data out of range, columns off the
// footing, no width or depth found within bounds, any result that is not finite, or a negative
// overhang steel from a negative end pressure (MensajeFueraDelNucleo).
ResultadoDisenoCombinada CalcularCombinada(DatosCombinadaT& c, const DatosGeneralesDisenoT& g, const QString& nombre);

}  // namespace cimbra
