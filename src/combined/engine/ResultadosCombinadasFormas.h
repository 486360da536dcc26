#pragma once
// The result sheets of the trapezoidal, two-rectangle and strap-beam combined footings, as rows
// of text that the combined-footing window writes into its grid.
#include <QString>

#include "combined/engine/DatosCombinada.h"
#include "diseno/engine/HojaResultados.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// The "Qactuante > Qadmisible " line is shown when the service pressure (kgf/cm²) exceeds the
// allowable one by more than rounding noise (a relative 1e-9): a plan sized to the allowable
// pressure meets it exactly, give or take the last bit.
bool PresionSuperaAdmisible(double qactuante, double qadm);
inline const QString AvisoPresionAdmisible = QStringLiteral("Qactuante > Qadmisible ");

// Trapezoid: 75 lines, 76 with the pressure warning.
HojaResultados HojaResultadosTrapezoidal(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                         const QString& nombre);
// Two rectangles: 58 lines, 59 with the pressure warning.
HojaResultados HojaResultados2Rectangulos(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                          const QString& nombre);
// Strap beam: 66 lines; no warning, the two pressures stand one under the other.
HojaResultados HojaResultadosCantilever(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                        const QString& nombre);

// "Estribos = E 3/8"@15 2R": the beam's stirrups as the sheets and the report tables write them.
QString TextoEstribos(double separacion, int ramas);

}  // namespace cimbra
