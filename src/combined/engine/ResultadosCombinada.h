#pragma once
// The result sheet of the current rectangular combined footing: its data, the general design
// data, the analysis and the steel along and across the footing, as rows of text.
#include <QString>

#include "combined/engine/DatosCombinada.h"
#include "core/engine/Estado.h"
#include "diseno/engine/HojaResultados.h"

namespace cimbra {

// Section titles of the sheet, shared with the workbook export.
inline const QString SeccionDatosCombinada = QStringLiteral("DATOS GENERALES");
inline const QString SeccionResultadoCombinada = QStringLiteral("RESULTADO DEL ANÁLISIS");
inline const QString SeccionRefuerzoX = QStringLiteral("REFUERZO EN DIRECCIÓN X");
inline const QString SeccionRefuerzoY = QStringLiteral("REFUERZO EN DIRECCIÓN Y");
// The sheets show the bending moments signed: the row that says which way is positive.
inline const QString SignoMomentosCombinada = QStringLiteral(" Momento positivo: tracción en la cara superior");

// "DATOS GENERALES": spacing, overhangs, column sides, loads and the design data, as the
// rectangular and trapezoidal sheets show them.
void AgregarDatosCombinada(HojaResultados& h, const DatosCombinadaT& c, const DatosGeneralesDisenoT& g);
// The pedestals of both columns, their loads (service and factored, with the moments when
// `momentos`) and the design data.
void AgregarPedestalesYCargasCombinada(HojaResultados& h, const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                       bool momentos);

// The 78 lines; `nombre` is the footing selected in the window's list.
HojaResultados HojaResultadosCombinada(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g, const QString& nombre);

// The sheet of a footing the design refused: its name, its title and the reason in red.
HojaResultados HojaCombinadaRechazada(const DatosCombinadaT& c, const QString& nombre, const QString& mensaje);

}  // namespace cimbra
