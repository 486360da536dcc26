#pragma once
// The pile-cap window's result sheet as rows of text, built from a designed cap.
#include <QString>

#include "diseno/engine/HojaResultados.h"
#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

// Resultados: name and title, the general data, then the results rows of the cap's type. Loads,
// reactions and forces with three decimals, lengths, volume and steel with two.
HojaResultados HojaResultadosCabezal(const DatosCabezalT& c, const QString& nombre);

}  // namespace cimbra
