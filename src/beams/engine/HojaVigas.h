#pragma once
// The result sheet of the current foundation beam, as rows of text for the design window's grid:
// its data, spans and loads, design data, factored moments and shears with the stirrups of every
// span, and its steel. Empty when the beam has no spans.
#include "diseno/engine/HojaResultados.h"

namespace cimbra {

struct DatosGeneralesDisenoT;

// The heading of the results panel.
inline const QString EncabezadoVigas = QStringLiteral("Datos y Resultados");

// f'c, fy and the cover shown are those of g.
HojaResultados HojaResultadosVigas(const DatosGeneralesDisenoT& g);

}  // namespace cimbra
