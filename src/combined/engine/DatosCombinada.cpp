#include "combined/engine/DatosCombinada.h"

#include "core/engine/FormulasConcreto.h"

namespace cimbra {

namespace {
// The shared steel formula takes the combined footing's depth from the record.
const bool peralteEnlazado = [] {
  PeralteDatosCombinada = &DatosCombinada.D;
  return true;
}();
}  // namespace

void InicializarDatosCombinada(DatosCombinadaT& c) {
  (void)peralteEnlazado;
  c.Nombre.clear();
  c.S = c.L1 = c.L2 = 0;
  c.P1 = c.PU1 = c.P2 = c.PU2 = 0;
  c.BX = c.BY = c.BY1 = c.BY2 = 0;
  c.D = c.H = c.BM = c.BX1 = 0;
  c.AX1 = c.AY1 = c.AX2 = c.AY2 = 0.4;
}

}  // namespace cimbra
