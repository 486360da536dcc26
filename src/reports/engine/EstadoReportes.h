#pragma once
// Module state of the report, preview and export windows. Openers hand everything over
// through these variables and read the answers back (one UI thread, so plain globals).
#include <QString>
#include <cstdint>

#include "core/engine/Estado.h"  // GraficosZapatas, VentanaActiva, ModoExportacion, DibujoParaExcel

namespace cimbra {

// Report dialogs.
inline int16_t IndiceReporte = 0;          // 0..21, set by the window before the report dialog
inline uint8_t TipoSalidaReporte = 0;      // report dialogs: 0 preview, 1 PDF, 2 HTML, 3 XLSX, 4 RTF;
                                           // grid export: 1 XLSX, 2 HTML with borders, 3 without, 4 text, 5 XML
inline QString ArchivoExportado;           // full path chosen in the save dialog
inline QString TituloArchivoExportado;     // its file name

// Drawing reports.
inline int16_t RespuestaOpcionGrafico = 0; // -1 accepted, 0 cancelled
inline uint8_t OpcionColorGrafico = 0;     // 0 colours, 1 emphasised, 2 grey scale, 3 black and white
inline uint8_t OpcionAlcanceGrafico[2] = {1, 0};  // [0]: 1 all elements, 0 the selected one
inline int16_t OpcionImagenesReporte = 0;  // -1 the rigid-strip report carries its drawings
inline uint8_t HojaGraficoLosaF[2] = {0, 0};  // [0] landscape sheet, [1] tabloid

// Drawing export window.
inline QString CarpetaGraficos;            // blank until the first drawing export

// Spreadsheet export options.
inline int16_t RespuestaExcel = 0;         // -1 accepted, 0 cancelled
inline uint8_t FormatoColoresExcel = 0;
inline uint8_t SinRecuadroExcel = 0;
inline int16_t InmovilizarPaneles = 0;
inline QString FuenteExcel;
inline uint8_t OpcionHojaExcel = 0;        // black-and-white drawings in a workbook; no dialog sets it

// Grid print preview (the grid itself: SpreadVistaPrevia in reports/ui/VistaPreviaR.h).
inline QString TituloVistaPrevia;
inline QString SubtituloVistaPrevia;       // a second title line under the title; empty: none
inline uint8_t HorizontalVistaPrevia = 0;  // nonzero: landscape
inline uint8_t CentrarVistaPrevia = 0;     // nonzero: title centred

}  // namespace cimbra
