#pragma once
// The result sheet of the current isolated footing: its data, the analysis, the depths, the
// steel and the accepted bar arrangements of each direction, as rows of text.
#include "core/engine/Estado.h"
#include "diseno/engine/HojaResultados.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// Section titles of the sheet, shared with the workbook export.
inline const QString SeccionDatosGenerales = QStringLiteral("DATOS GENERALES");
inline const QString SeccionResultado = QStringLiteral("RESULTADO DEL ANÁLISIS");
inline const QString SeccionRefuerzo = QStringLiteral("REFUERZO EN LA BASE");
inline const QString SeccionDiametrosX = QStringLiteral("DIÁMETROS REFUERZO DIRECCIÓN X");
inline const QString SeccionDiametrosY = QStringLiteral("DIÁMETROS REFUERZO DIRECCIÓN Y");

// Section titles of the edge-footing sheet that differ from the isolated footing's.
inline const QString SeccionResultadosLindero = QStringLiteral("RESULTADOS DEL ANÁLISIS");
inline const QString SeccionTensorLindero = QStringLiteral("REFUERZO EN EL TENSOR");
inline const QString SeccionDiametrosXLindero = QStringLiteral("DIÁMETROS EN DIRECCIÓN X");
inline const QString SeccionDiametrosYLindero = QStringLiteral("DIÁMETROS EN DIRECCIÓN Y");

// The two red rows of a footing whose service resultant lies outside the central third.
inline const QString AvisoFueraTercio = QStringLiteral("Resultante Fuera del Tercio Central");
inline const QString RemedioFueraTercio = QStringLiteral("(Aumente las Dimensiones)");

// Why the report refuses a designed footing: its resultant outside the central third; empty
// when the footing passes.
QString FallaZapata(const DatosZapataT& z);

HojaResultados HojaResultadosZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g,
                                    const ArmadurasZapata& armaduras);

// The sheet of the current edge footing: data, base, depths, steel of the base, the tie (its Y
// rows for a corner footing only) and the accepted bar sizes of each direction.
HojaResultados HojaResultadosLindero(const DatosZapataT& z, const DatosGeneralesDisenoT& g,
                                     const ArmadurasZapata& armaduras);

// The sheet of a footing the design refused: its name, its title and the reason in red.
HojaResultados HojaZapataRechazada(const DatosZapataT& z, const QString& mensaje);

}  // namespace cimbra
