// Compiled into the program itself (and into the look check): the rectangular combined-footing
// window joins the main toolbar at start-up, and it and the shared combined-footing dialogs join
// the list of windows the look check walks.
#include "combined/engine/DatosCombinada.h"
#include "combined/ui/CombinadaDatos.h"
#include "combined/ui/CombinadaGenerales.h"
#include "combined/ui/CombinadaNueva.h"
#include "combined/ui/CombinadaRectangular.h"
#include "combined/ui/CombinadasFormas.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"

namespace {

using namespace cimbra;

CombinadaRectangular* VentanaCombinada(QWidget* dueno) { return new CombinadaRectangular(dueno); }

const bool combinadasRegistradas = [] {
  RegistrarCombinadaRectangular();
  RegistrarCombinadasFormas();
  RegistrarVentanaRevision(QStringLiteral("CombinadaRectangular"),
                           [](QWidget* dueno) -> QWidget* { return VentanaCombinada(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("CombinadaRectangular"),
                                 [](QWidget* dueno) -> QWidget* { return VentanaCombinada(dueno); });
  // The data dialog on the list's first footing, as "Editar" opens it.
  RegistrarVentanaRevision(QStringLiteral("CombinadaDatos"), [](QWidget* dueno) -> QWidget* {
    CombinadaRectangular* ventana = VentanaCombinada(dueno);
    RecordsetLista.fijarPosicion(1);
    ModoCombinadaDatos = 0;
    return new CombinadaDatos(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("CombinadaNueva"), [](QWidget* dueno) -> QWidget* {
    CombinadaRectangular* ventana = VentanaCombinada(dueno);
    TipoFundacionNueva = 0;
    return new CombinadaNueva(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("CombinadaGenerales"),
                           [](QWidget* dueno) -> QWidget* { return new CombinadaGenerales(VentanaCombinada(dueno)); });
  return true;
}();

}  // namespace
