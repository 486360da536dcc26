// Compiled into the program itself (and into the look check): the Marcus calculator and the
// mat-strip window join the main toolbar at start-up, and they, their dialogs and the Marcus
// report join the list of windows the look check walks.
#include "core/ui/VentanasRevision.h"
#include "matstrips/engine/TablasMarcus.h"
#include "core/engine/Estado.h"
#include "matstrips/ui/FranjaLosa.h"
#include "matstrips/ui/FranjaLosaDatos.h"
#include "matstrips/ui/Marcus.h"
#include "platform/db/BaseDatos.h"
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
  RegistrarFranjaLosa();
  RegistrarVentanaRevision(QStringLiteral("FranjaLosa"), [](QWidget* dueno) { return new FranjaLosa(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("FranjaLosa"), [](QWidget* dueno) { return new FranjaLosa(dueno); });
  // The dialogs on the list's first strip, as "Editar", "Nueva" and "Generales" open them.
  RegistrarVentanaRevision(QStringLiteral("FranjaLosaDatos"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new FranjaLosa(dueno);
    RecordsetLista.fijarPosicion(1);
    return new FranjaLosaDatos(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("FranjaLosaNueva"), [](QWidget* dueno) -> QWidget* {
    return new FranjaLosaNueva(new FranjaLosa(dueno));
  });
  RegistrarVentanaRevision(QStringLiteral("FranjaLosaG"), [](QWidget* dueno) -> QWidget* {
    return new FranjaLosaG(new FranjaLosa(dueno));
  });
  return true;
}();

}  // namespace
