/*
 * Returns a combined footing record's input data to starting values, in place.
 */
#include "combined/engine/DatosCombinada.h"

namespace cimbra {

void InicializarDatosCombinada(DatosCombinadaT& c) {
  c.Nombre.clear();
  c.S = c.L1 = c.L2 = 0;
  c.P1 = c.PU1 = c.P2 = c.PU2 = 0;
  c.BX = c.BY = c.BY1 = c.BY2 = 0;
  c.D = c.H = c.BM = c.BX1 = 0;
  // Same 0.4 m as the struct's own member initializers.
  c.AX1 = c.AY1 = c.AX2 = c.AY2 = 0.4;
}

}  // namespace cimbra
