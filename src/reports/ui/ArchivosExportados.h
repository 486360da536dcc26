#pragma once
// What every export window shares: the save dialog (replaceable, so tests can answer it), the
// export folder, and handing files and folders to the desktop.
#include <QString>
#include <functional>

class QWidget;

namespace cimbra {

// A filter in the program's "description|patterns" pairs ("Archivos Excel (*.xlsx)|*.xlsx;") as
// Qt's dialog takes it: "description (patterns)", the description alone where it shows them.
QString FiltroQt(const QString& filtro);

// A save dialog that asks before overwriting. `filtro` in the original's form "desc|pattern".
// Returns the chosen path, or an empty text when the user cancelled.
using SelectorGuardar =
    std::function<QString(QWidget* padre, const QString& titulo, const QString& carpeta, const QString& filtro)>;
void FijarSelectorGuardar(SelectorGuardar selector);  // an empty selector puts the real dialog back
QString ElegirArchivoGuardar(QWidget* padre, const QString& titulo, const QString& carpeta, const QString& filtro);

// <data root>/ReportesExportados, created when missing.
QString CarpetaReportesExportados();

// Opens a file or a folder with the desktop's handler (errors ignored, as the original did).
void AbrirConEscritorio(const QString& ruta);

// "Error Número: ..." under "Error en Reporte...", the report failure message.
class ErrorReporte;
void MostrarErrorReporte(const ErrorReporte& error);

}  // namespace cimbra
