#pragma once
// The export steps a footing window's tests click through: save dialogs answered in one folder,
// report dialogs writing their PDF, the drawing-report options, the picture export and the
// workbook options.
#include <QFile>
#include <QStringList>
#include <functional>

#include "Guion.h"
#include "core/engine/Caminos.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "controls/option/VyrOption.h"
#include "reports/ui/OpcionesGrafico.h"

namespace cimbra::prueba {

// Save dialogs answer inside `carpeta`: workbooks as `nombre`.xlsx, reports as reporte.pdf,
// pictures as `nombre`.bmp.
inline void GuardarExportacionesEn(const QString& carpeta, const QString& nombre) {
  FijarSelectorGuardar([carpeta, nombre](QWidget*, const QString&, const QString&, const QString& filtro) {
    if (filtro.contains("xlsx")) return carpeta + "/" + nombre + ".xlsx";
    if (filtro.contains("pdf", Qt::CaseInsensitive)) return carpeta + "/reporte.pdf";
    return carpeta + "/" + nombre + ".bmp";
  });
}

// A report dialog (results or drawings) writes its first choice to PDF and closes.
inline void ExportarReportePdf(QWidget* d) {
  auto* r = static_cast<ImpreReport*>(d);
  r->Seleccionar(1);
  EXPECT_TRUE(r->Exportar());
  r->reject();
}

// The drawing report: its options accepted, then its dialog writes the PDF.
inline void PasosReporteGrafico(Guion& g) {
  g.Paso("OpcionGraficoE", [](QWidget* d) { static_cast<OpcionGraficoE*>(d)->Aceptar(); });
  g.Paso("ImpreGrafico", &ExportarReportePdf);
}

// The picture export saves the screen and closes; `alAbrir` checks the state it opens in.
inline void PasoExportarPantalla(Guion& g, std::function<void()> alAbrir = {}) {
  g.Paso("ExportarGrafico", [alAbrir](QWidget* d) {
    if (alAbrir) alAbrir();
    static_cast<ExportarGrafico*>(d)->ExportarPantalla();
    static_cast<ExportarGrafico*>(d)->reject();
  });
}

// The workbook options export; the question to open the workbook is answered "No".
inline void PasosLibro(Guion& g) {
  g.Paso("OpcionImpreExcel2", [](QWidget* d) { static_cast<OpcionImpreExcel2*>(d)->Exportar(); });
  g.Responder({0});
}

// The scratch pictures a workbook export leaves in Temporales: removed before it, listed after it
// (a window whose views pass through the one "Imagen1.bmp" leaves only that one).
inline void QuitarImagenesTemporales() {
  for (int k = 1; k <= 9; ++k) QFile::remove(CaminoTemporales() + QStringLiteral("/Imagen%1.bmp").arg(k));
}
inline QStringList ImagenesTemporales() {
  QStringList quedan;
  for (int k = 1; k <= 9; ++k)
    if (QFile::exists(CaminoTemporales() + QStringLiteral("/Imagen%1.bmp").arg(k))) quedan << QStringLiteral("Imagen%1.bmp").arg(k);
  return quedan;
}

}  // namespace cimbra::prueba
