#pragma once
// The pile-cap window's result sheet as rows of text, built from a designed cap.
#include <QString>

#include "diseno/engine/HojaResultados.h"
#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

// Resultados: name and title, the general data, then the results rows of the cap's type. Loads,
// reactions and forces with three decimals, lengths, volume and steel with two.
HojaResultados HojaResultadosCabezal(const DatosCabezalT& c, const QString& nombre);

// The row distance f of the hexagonal and 10-pile caps and the 5-pile cap's G as the sheet, the
// report and the drawings print them: the cap's width less its two edge distances B, as printed,
// shared between the two pieces (a third decimal for a half centimetre: 1.085 where F is 1.0825).
// Any other cap's F, as it is, "0.00".
QString TextoF(const DatosCabezalT& c);
QString TextoG(const DatosCabezalT& c);

}  // namespace cimbra
