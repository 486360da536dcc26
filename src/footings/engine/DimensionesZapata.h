#pragma once
// Sizing of the footing data dialog after an edit: the plan stays at least as large as the
// minimum area the soil needs.
#include "core/engine/Estado.h"
#include "footings/engine/DatosZapata.h"

namespace cimbra {

enum class LadoEditado : unsigned char { Ninguno = 0, BX = 1, BY = 2 };

// `c.BX`, `c.BY` hold the sides as the dialog's boxes show them. A side below 0.5 m first makes
// the plan the minimum square. Then the side the user typed keeps its value and the other one
// becomes AreaMinima / side raised to the next 5 cm; with no side typed, a plan whose area (as it
// is, unrounded) lies below AreaMinima becomes the minimum square. AreaMinima is the shown one,
// taken never below the unrounded square the soil needs. False, with nothing changed,
// when P x FactorB or Qadm is zero (there is no minimum to keep), or when the plan would not be
// finite and positive.
bool AjustarPlanoZapata(DatosZapataT& c, const DatosGeneralesDisenoT& g, double areaMinima, LadoEditado lado);

}  // namespace cimbra
