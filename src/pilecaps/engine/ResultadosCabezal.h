#pragma once
// The pile-cap window's result sheet as rows of text, built from a designed cap.
#include <QString>

#include "diseno/engine/HojaResultados.h"
#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

// Resultados: name and title, the general data, then the results rows of the cap's type. Loads,
// reactions and forces with three decimals, lengths, volume and steel with two.
HojaResultados HojaResultadosCabezal(const DatosCabezalT& c, const QString& nombre);

// The row distance F and the 5-pile cap's G as the sheet and the drawings print them: the design's
// values, "0.00", as the report prints them too.
QString TextoF(const DatosCabezalT& c);
QString TextoG(const DatosCabezalT& c);

}  // namespace cimbra
