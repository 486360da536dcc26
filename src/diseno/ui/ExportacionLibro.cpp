/*
 * Builds a results workbook in memory and goes on to the save and its question only when the
 * building threw no ErrorLibro.
 */
#include "diseno/ui/ExportacionLibro.h"

#include <QApplication>

#include "core/ui/MensajeBox.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/ui/OpcionImpreExcel2.h"

namespace cimbra {

bool GuardarLibroResultados(const QString& camino, const DisenoLibroResultados& diseno, const QString& encabezado,
                            const QStringList& filas) {
  LibroExcel libro;
  try {
    ConstruirLibroResultados(libro, diseno, encabezado, filas);
  } catch (const ErrorLibro& e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Override cursors are stacked; the loop above takes off the whole stack so that the message
    // does not appear under a waiting pointer.
    MostrarMensaje(QString::fromUtf8(e.what()), QStringLiteral("Error: %1...").arg(e.numero()),
                   QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  return TerminarExportacionExcel(libro, camino);
}

}  // namespace cimbra
