#pragma once
// The workbooks of the flexible mat's two report windows: each of the window's three sheets
// becomes one worksheet laid out as a printed report (heading block, title, the sheet's header
// rows from row 9 and its data rows below, widths, number formats, merged headings, grey row
// lines, optional colours, borders and frozen panes as the options dialog left them).
#include <array>

#include "reports/engine/LibroExportacion.h"

namespace cimbra {

class LibroExcel;

// "REPORTE SOLICITACIONES", "REPORTES DESPLAZAMIENTOS" and "REPORTES REACCIONES" from the
// analysis report's sheets (member end actions, joint displacements, joint reactions) of a mat
// with `numeroCasos` load cases (1 to 4).
void ConstruirLibroAnalisisLosaF(LibroExcel& libro, const std::array<TablaHojaReporte, 3>& hojas, int numeroCasos);

// "DISEÑO POR FLEXIÓN", "DISEÑO POR CORTE" and "ESFUERZOS EN LOS RESORTES" from the design
// report's sheets; a shear or punching message is marked in pale red whatever the colours.
void ConstruirLibroDisenoLosaF(LibroExcel& libro, const std::array<TablaHojaReporte, 3>& hojas);

}  // namespace cimbra
