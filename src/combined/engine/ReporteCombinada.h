#pragma once
// Rows of the combined-footing report table `Combinada` of the working report database.
#include <QString>

#include "combined/engine/DatosCombinada.h"

namespace cimbra {

class Registros;

// Adds and saves the row of a rectangular combined footing: the running number, the list row's
// name and title, the data, the designed plan and depths, pressures, forces and steel, unrounded.
// False when the row could not be written.
bool AgregarFilaReporteCombinada(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                 const DatosCombinadaT& c);

// Results of a footing the design did not reach: zeros, so that a report never carries the
// results of the footing designed before it.
void LimpiarResultadosCombinada(DatosCombinadaT& c);

}  // namespace cimbra
