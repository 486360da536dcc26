// Compiled into the program itself (and into the look check): the foundation-beam window joins
// the main toolbar at start-up, and it and its dialogs join the list of windows the look check walks.
#include "beams/ui/FranjaViga.h"
#include "beams/ui/FranjaVigaDatos.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"

namespace {

using namespace cimbra;

const bool vigasRegistradas = [] {
  RegistrarFranjaViga();
  RegistrarVentanaRevision(QStringLiteral("FranjaViga"), [](QWidget* dueno) { return new FranjaViga(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("FranjaViga"), [](QWidget* dueno) { return new FranjaViga(dueno); });
  // The dialogs on the list's first beam, as "Editar", "Nueva" and "Generales" open them; the data
  // dialog on both its pages.
  for (int pagina : {0, 1}) {
    RegistrarVentanaRevision(pagina == 0 ? QStringLiteral("FranjaVigaDatos") : QStringLiteral("FranjaVigaDatos Cargas"),
                             [pagina](QWidget* dueno) -> QWidget* {
                               auto* ventana = new FranjaViga(dueno);
                               RecordsetLista.fijarPosicion(1);
                               auto* dialogo = new FranjaVigaDatos(ventana);
                               dialogo->MostrarPagina(pagina);
                               return dialogo;
                             });
  }
  RegistrarVentanaRevision(QStringLiteral("FranjaVigaNueva"),
                           [](QWidget* dueno) -> QWidget* { return new FranjaVigaNueva(new FranjaViga(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("FranjaVigaG"), [](QWidget* dueno) -> QWidget* {
    return new FranjaVigaG(new FranjaViga(dueno));
  });
  return true;
}();

}  // namespace
