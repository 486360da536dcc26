// Compiled into the program itself (and into the look check): the Marcus calculator joins the
// main toolbar at start-up, and it and its report join the list of windows the look check walks.
#include "core/ui/VentanasRevision.h"
#include "matstrips/engine/TablasMarcus.h"
#include "matstrips/ui/Marcus.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/VerReportes.h"

namespace {

using namespace cimbra;

// The report of the sample project's panels in the report viewer, as "Exportar" fills it.
QWidget* RevisionReporteMarcus(QWidget* dueno) {
  auto* ventana = new Marcus(dueno);
  LlenarReporteMarcus(ventana->Panos());
  IndiceReporte = 14;
  return new VerReportes(ComponerPaginas(AbrirReporteIndice(14)), dueno);
}

const bool marcusRegistrado = [] {
  RegistrarMarcus();
  RegistrarVentanaRevision(QStringLiteral("Marcus"), [](QWidget* dueno) { return new Marcus(dueno); });
  RegistrarVentanaRevision(QStringLiteral("VerReportes Marcus"), RevisionReporteMarcus);
  return true;
}();

}  // namespace
