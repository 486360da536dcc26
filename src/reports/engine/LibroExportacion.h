#pragma once
// The frame that every workbook export builds around its own content, on the workbook layer:
// Arial Normal font of the export's size, row height 20, the program's palette, unlocked cells,
// the heights of the six title rows, gridlines off, the first sheet named after the export.
// Cell borders come from BordesCelda / BordesCeldaGris (platform/workbook/LibroExcel.h), drawn
// only when SinRecuadroExcel is 0; fills and coloured titles only when FormatoColoresExcel is 1;
// panes frozen only when InmovilizarPaneles is set.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace cimbra {

class HojaExcel;
class LibroExcel;
struct InstantaneaGrid;

void PrepararLibroExportacion(LibroExcel& libro, const QString& nombreHoja, double tamanoFuente);

// A report window's sheet as its grid shows it: the header rows, then the data rows, each the
// shown texts of grid columns 0 (the row-header column) to n.
struct TablaHojaReporte {
  std::vector<QStringList> encabezados;
  std::vector<QStringList> filas;
};
TablaHojaReporte TablaDeInstantanea(const InstantaneaGrid& grid);

// A cell of a report sheet's value table: the text without outer blanks, null when blank; in a
// data row a number when it reads as one (point for decimals, comma for thousands).
QVariant ValorCeldaReporte(const QString& texto, bool dato);

// Worksheet n (1-based; n - 1 sheets exist) of a report workbook, named and set up as the first
// (Arial 9, rows of 20 points, no gridlines, cells unlocked), with the heading rows 1 to 8 at
// 15, 30, 5, 15, 15, 5, 20 and 3 points.
HojaExcel& HojaReporteExportacion(LibroExcel& libro, int n, const QString& nombre);

// The heading block of a report worksheet: "Cimbra <version>" merged and centred over
// `celdasVersion`, the user over `celdasUsuario` (13 bold), "PROYECTO: " over B4:K4 and
// "CALCULISTA: " over B5:G5 (10), the title merged over `celdasTitulo` (13 bold, palette 25 when
// FormatoColoresExcel is 1).
void EncabezadoHojaReporte(HojaExcel& hoja, const QString& celdasVersion, const QString& celdasUsuario,
                           const QString& celdasTitulo, const QString& titulo);

// How a report worksheet prints: landscape, one page wide, rows 1 to `ultimaFilaTitulos` (the
// heading and the column headers) repeated on every page; 0 repeats none.
void PaginaHojaReporte(HojaExcel& hoja, int ultimaFilaTitulos);

// The page set-up a sheet prints with when its writer sets none (one page wide, on its side when
// wide), its table's header rows `primera` to `ultima` repeated on every page. Call it once the
// columns are set.
void RepetirEncabezadoTabla(HojaExcel& hoja, int primera, int ultima);

// Saves the workbook over `ruta` (the save dialog has already asked). Throws ErrorReporte, whose
// text names the disk when it is full.
void GuardarLibroExportacion(const LibroExcel& libro, const QString& ruta);

}  // namespace cimbra
