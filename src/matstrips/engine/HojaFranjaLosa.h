#pragma once
// The result sheet of the current mat strip, as rows of text for the design window's grid: its
// data per metre of width, spans, design data, factored moments and shears of every span and the
// steel per metre. Empty when the strip has no spans.
#include "diseno/engine/HojaResultados.h"

namespace cimbra {

struct DatosGeneralesDisenoT;

inline const QString EncabezadoFranjaLosa = QStringLiteral("Análisis y Diseño de la Franja de Losa");

HojaResultados HojaResultadosFranjaLosa(const DatosGeneralesDisenoT& g);

}  // namespace cimbra
