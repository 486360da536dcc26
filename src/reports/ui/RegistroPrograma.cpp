// Compiled into the program itself (and into the look check): the report dialogs join the list
// of windows the look check walks. The viewer and the preview join with the windows whose
// reports they show.
#include "core/ui/VentanasRevision.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/OpcionesGrafico.h"
#include "reports/ui/VistaPreviaR.h"

namespace {

using namespace cimbra;

template <class Ventana>
FabricaVentana DialogoReporte() {
  return [](QWidget* dueno) -> QWidget* { return new Ventana(dueno); };
}

const bool dialogosReporteRegistrados = [] {
  RegistrarVentanaRevision(QStringLiteral("ImpreReport"), [](QWidget* dueno) -> QWidget* {
    return new ImpreReport(ImpreReport::Clase::Resultados, dueno);
  });
  RegistrarVentanaRevision(QStringLiteral("ImpreGrafico"), [](QWidget* dueno) -> QWidget* { return NuevoImpreGrafico(dueno); });
  RegistrarVentanaRevision(QStringLiteral("OpcionGraficoE"), DialogoReporte<OpcionGraficoE>());
  RegistrarVentanaRevision(QStringLiteral("ImpreImagenes"), DialogoReporte<ImpreImagenes>());
  RegistrarVentanaRevision(QStringLiteral("OpcionImpreExcel2"), DialogoReporte<OpcionImpreExcel2>());
  RegistrarVentanaRevision(QStringLiteral("OpcionExportar2"), DialogoReporte<OpcionExportar2>());
  return true;
}();

}  // namespace
