#pragma once
// Rows of the report table `Combinada` for the trapezoidal, two-rectangle and strap-beam combined
// footings: each kind writes its own columns, unrounded unless said, and leaves the others empty.
#include <QString>

#include "combined/engine/DatosCombinada.h"

namespace cimbra {

class Registros;

// The data, end widths, depths, soil loads per metre, forces, steel and the widths La1..La3.
bool AgregarFilaReporteTrapezoidal(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                   const DatosCombinadaT& c);

// The data, the plan of the two rectangles, the depths, pressures, steel and the stirrup text.
bool AgregarFilaReporte2Rectangulos(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                    const DatosCombinadaT& c);

// The loads, both footings, the beam, resultants, pressures, depths, steel, Solidaria and the
// stirrup text; W1 and W2 are the factored pressure times each width, to two decimals (halves to
// even).
bool AgregarFilaReporteCantilever(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                  const DatosCombinadaT& c);

}  // namespace cimbra
