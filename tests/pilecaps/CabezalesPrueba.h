#pragma once
// The pile cap the drawing tests and benchmarks design for each type: 150 tf with moments 10 and
// 5 tf·m on 0.50 m piles under a 0.40 x 0.50 column.
#include <QString>

#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra::prueba {

// `NP` the type's NP (0 for one pile); not yet designed.
inline DatosCabezalT CabezalDelTipo(int NP) {
  DatosCabezalT c;
  c.Nombre = QStringLiteral("C-%1").arg(NP);
  c.Titulo = QStringLiteral("CABEZAL TIPO %1").arg(NP);
  c.NP = static_cast<int16_t>(NP);
  c.P = 150;
  c.MX = 10;
  c.MY = 5;
  c.Diam = 0.5;
  c.AX = 0.4;
  c.AY = 0.5;
  return c;
}

}  // namespace cimbra::prueba
