#pragma once
// Checks shared by the two wall analyses: the data dialog's ranges for values read from a project,
// and finiteness of everything an analysis reports.
#include <QString>
#include <initializer_list>
#include <utility>

#include "walls/engine/DatosMuros.h"

namespace cimbra {

// Every length, weight, cohesion and surcharge finite and within [0, MaximoCajaReal]; friction
// angles 0 to 50°; the backfill slope 0 to the backfill's friction angle; Ao 0 to 10. Empty when
// all pass, else the Spanish message naming the first field out of range.
QString ValidarDatosMuro(std::initializer_list<std::pair<const char*, double>> valores, double AnguloFT,
                         double AnguloFB, double AnguloIT, double Ao);

bool ResultadosMuroFinitos(const ResultadosMuroT& r);

}  // namespace cimbra
