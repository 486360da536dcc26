#pragma once
// The files a report is exported to. Every writer goes through a temporary file that replaces
// the target only when it is complete: a failed export leaves no file and no half-written one.
#include <QString>
#include <cstdint>
#include <functional>

#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/PaginasReporte.h"

class QIODevice;

namespace cimbra {

// The output kinds of the report dialogs, in the values of TipoSalidaReporte.
enum class SalidaReporte : uint8_t { Vista = 0, Pdf = 1, Html = 2, Excel = 3, Rtf = 4 };

// PDF with real, selectable text (one page per page of the layout).
void EscribirPdf(const DocumentoPaginado& documento, const QString& titulo, const QString& archivo);
// One HTML 4.01 file; pictures travel inside it as data URIs.
void EscribirHtml(const ReporteArmado& reporte, const QString& archivo);
// Rich text for word processors, with page numbers "Página n de m" in the footer.
void EscribirRtf(const ReporteArmado& reporte, const QString& archivo);
// A workbook with one sheet: heading, then each element's values with their units.
void EscribirXlsx(const ReporteArmado& reporte, const QString& archivo);

// Width in points of a text in the reports' Arial (Liberation Sans) of `puntos` points: the
// flowing outputs size their columns from it. Lines are measured apart; the widest counts.
double AnchoTextoArial(const QString& texto, double puntos, bool negrita);

// The checks every export makes before writing: the folder exists, the target is not a folder
// and not marked read-only. Throws ErrorReporte 76 or 70.
void ComprobarDestinoExportacion(const QString& archivo);

// Writes `archivo` through a temporary file in its folder. Throws ErrorReporte: 76 folder missing,
// 70 target marked read-only or folder not writable, 75 write failure.
void GuardarArchivoSeguro(const QString& archivo, const std::function<void(QIODevice&)>& escribir);
// The same checks, for writers that need a file name rather than a device: `escribir` writes the
// given temporary path, which then replaces the target.
void GuardarArchivoSeguroRuta(const QString& archivo, const std::function<void(const QString&)>& escribir);

// Exports a built report in one of the file kinds (Pdf, Html, Excel, Rtf).
void ExportarReporte(const ReporteArmado& reporte, SalidaReporte salida, const QString& archivo);

}  // namespace cimbra
