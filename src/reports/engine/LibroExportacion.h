#pragma once
// The frame that every workbook export builds around its own content, on the workbook layer:
// Arial Normal font of the export's size, row height 20, the program's palette, unlocked cells,
// the heights of the six title rows, gridlines off, the first sheet named after the export.
// Cell borders come from BordesCelda / BordesCeldaGris (platform/workbook/LibroExcel.h), drawn
// only when SinRecuadroExcel is 0; fills and coloured titles only when FormatoColoresExcel is 1;
// panes frozen only when InmovilizarPaneles is set.
#include <QString>

namespace cimbra {

class LibroExcel;

void PrepararLibroExportacion(LibroExcel& libro, const QString& nombreHoja, double tamanoFuente);

// Saves the workbook over `ruta` (the save dialog has already asked). Throws ErrorReporte.
void GuardarLibroExportacion(const LibroExcel& libro, const QString& ruta);

}  // namespace cimbra
