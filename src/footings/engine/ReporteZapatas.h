#pragma once
// Rows of the isolated-footing report table `ZapatasD` of the working report database.
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

class Registros;

// Adds and saves one row: the running number, the name, "ZAPATA TIPO: " + name, the loads, the
// plan and pedestal, the depths, moments and steel, the bar texts of the six bar sizes of each
// direction (empty for a rejected size) and the six bar names as the project names its bars.
// False when the row could not be written.
bool AgregarFilaReporteZapata(Registros& reporte, int numero, const DatosZapataT& z, const ArmadurasZapata& armaduras);

// The edge-footing row of the same table: the running number, the name, loads, pedestal, base,
// H1, the depths, moments, steel, tie forces and tie steel, OpcionLindero and the bar texts; the
// columns of the isolated footings stay empty. False when the row could not be written.
bool AgregarFilaReporteLindero(Registros& reporte, int numero, const DatosZapataT& z, const ArmadurasZapata& armaduras);

// Results of a footing the design did not reach: zero results and no bar arrangement, so that a
// report never carries the results of the footing handled before it.
void LimpiarResultadosZapata(DatosZapataT& z, ArmadurasZapata& armaduras);

}  // namespace cimbra
