// Compiled into the program itself (and into the look check): the strip windows join the
// main toolbar at start-up, and it and its dialogs join the list of windows the look check walks.
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/VerReportes.h"
#include "strips/ui/DialogosBalasto.h"
#include "strips/ui/FranjaDatos.h"
#include "strips/ui/FranjaEResultados.h"
#include "strips/ui/FranjaElastica.h"
#include "strips/ui/FranjaRigida.h"
#include "strips/engine/TablasFranja.h"

namespace {

using namespace cimbra;

QWidget* VentanaFranja(QWidget* dueno, uint8_t modo) {
  ModoFranjaRigida = modo;
  return new FranjaRigida(dueno);
}

// The window with its report fill reachable, as its report command runs it.
class FranjaConReporte : public FranjaRigida {
 public:
  using FranjaRigida::FranjaRigida;
  using FranjaRigida::LLeneDatos;
};

// The result report of every footing strip of the project in the report viewer.
QWidget* RevisionReporteFranjas(QWidget* dueno) {
  ModoFranjaRigida = 0;
  auto* ventana = new FranjaConReporte(dueno);
  ventana->LLeneDatos();
  IndiceReporte = 6;
  return new VerReportes(ComponerPaginas(AbrirReporteIndice(6)), dueno);
}

// The results of the first strip on elastic soil, as the elastic window's "Reportes" shows them.
QWidget* RevisionResultadosElastica(QWidget* dueno) {
  auto* ventana = new FranjaElastica(dueno);
  return new FranjaEResultados(ventana);
}

// That strip's result report in the report viewer, filled from its results window.
QWidget* RevisionReporteElastica(QWidget* dueno) {
  auto* resultados = static_cast<FranjaEResultados*>(RevisionResultadosElastica(dueno));
  resultados->LLeneDatos();
  IndiceReporte = 7;
  return new VerReportes(ComponerPaginas(AbrirReporteIndice(7)), dueno);
}

const bool franjasRegistradas = [] {
  RegistrarFranjaRigida();
  RegistrarVentanaRevision(QStringLiteral("FranjaRigida"), [](QWidget* dueno) { return VentanaFranja(dueno, 0); });
  RegistrarVentanaDisenoRevision(QStringLiteral("FranjaRigida"), [](QWidget* dueno) { return VentanaFranja(dueno, 0); });
  RegistrarVentanaRevision(QStringLiteral("FranjaRigida Losa"), [](QWidget* dueno) { return VentanaFranja(dueno, 1); });
  RegistrarVentanaDisenoRevision(QStringLiteral("FranjaRigida Losa"), [](QWidget* dueno) { return VentanaFranja(dueno, 1); });
  // The data dialogs on the list's first strip, as "Editar" opens them.
  for (uint8_t modo : {uint8_t(0), uint8_t(1)}) {
    RegistrarVentanaRevision(modo == 0 ? QStringLiteral("FranjaDatos") : QStringLiteral("FranjaDatos1"),
                             [modo](QWidget* dueno) -> QWidget* {
                               QWidget* ventana = VentanaFranja(dueno, modo);
                               RecordsetLista.fijarPosicion(1);
                               return new FranjaDatos(modo, ventana);
                             });
  }
  RegistrarVentanaRevision(QStringLiteral("VerReportes Franjas"), RevisionReporteFranjas);
  RegistrarFranjaElastica();
  RegistrarVentanaRevision(QStringLiteral("FranjaElastica"), [](QWidget* dueno) { return new FranjaElastica(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("FranjaElastica"), [](QWidget* dueno) { return new FranjaElastica(dueno); });
  RegistrarVentanaRevision(QStringLiteral("FranjaEDatos"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new FranjaElastica(dueno);
    RecordsetLista.fijarPosicion(1);
    return new FranjaDatos(TipoFranjaElastica, ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("FranjaEResultados"), RevisionResultadosElastica);
  RegistrarVentanaRevision(QStringLiteral("VerReportes Elastica"), RevisionReporteElastica);
  RegistrarVentanaRevision(QStringLiteral("Balasto"), [](QWidget* dueno) -> QWidget* { return new Balasto(dueno); });
  RegistrarVentanaRevision(QStringLiteral("FranjaEWinkler"),
                           [](QWidget* dueno) -> QWidget* { return new FranjaEWinkler(dueno); });
  return true;
}();

}  // namespace
