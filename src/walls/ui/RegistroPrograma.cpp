// Compiled into the program itself (and into the look check): the wall windows join the main
// toolbar at start-up, and they and their dialogs join the list of windows the look check walks.
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"
#include "walls/engine/DatosMuros.h"
#include "walls/ui/MuroCD.h"
#include "walls/ui/MuroNuevo.h"
#include "walls/ui/MurosCantilever.h"
#include "walls/ui/MurosDatosC.h"
#include "walls/ui/MuroGD.h"
#include "walls/ui/MurosGDatos.h"
#include "walls/ui/MurosGravedad.h"

namespace {

using namespace cimbra;

MurosCantilever* VentanaMurosC(QWidget* dueno) { return new MurosCantilever(dueno); }
MurosGravedad* VentanaMurosG(QWidget* dueno) { return new MurosGravedad(dueno); }

const bool murosRegistrados = [] {
  RegistrarMurosCantilever();
  RegistrarVentanaRevision(QStringLiteral("MurosCantilever"), [](QWidget* dueno) -> QWidget* { return VentanaMurosC(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("MurosCantilever"),
                                 [](QWidget* dueno) -> QWidget* { return VentanaMurosC(dueno); });
  // The data dialog on the list's first wall, as "Editar" opens it.
  RegistrarVentanaRevision(QStringLiteral("MurosDatosC"), [](QWidget* dueno) -> QWidget* {
    MurosCantilever* ventana = VentanaMurosC(dueno);
    RecordsetLista.fijarPosicion(1);
    return new MurosDatosC(ventana);
  });
  // Its other three pages, each as "Siguiente" shows it.
  for (int pagina = 2; pagina <= 4; ++pagina)
    RegistrarVentanaRevision(QStringLiteral("MurosDatosC %1").arg(pagina), [pagina](QWidget* dueno) -> QWidget* {
      MurosCantilever* ventana = VentanaMurosC(dueno);
      RecordsetLista.fijarPosicion(1);
      auto* dialogo = new MurosDatosC(ventana);
      dialogo->Pagina(pagina - 1);
      return dialogo;
    });
  RegistrarVentanaRevision(QStringLiteral("MuroNuevo"), [](QWidget* dueno) -> QWidget* {
    TipoMuroNuevo = 0;
    return new MuroNuevo(VentanaMurosC(dueno));
  });
  RegistrarVentanaRevision(QStringLiteral("MuroCD"), [](QWidget* dueno) -> QWidget* { return new MuroCD(VentanaMurosC(dueno)); });
  RegistrarMurosGravedad();
  RegistrarVentanaRevision(QStringLiteral("MurosGravedad"), [](QWidget* dueno) -> QWidget* { return VentanaMurosG(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("MurosGravedad"),
                                 [](QWidget* dueno) -> QWidget* { return VentanaMurosG(dueno); });
  // The gravity data dialog on the list's first wall, each of its pages.
  for (int pagina = 1; pagina <= 4; ++pagina)
    RegistrarVentanaRevision(pagina == 1 ? QStringLiteral("MurosGDatos") : QStringLiteral("MurosGDatos %1").arg(pagina),
                             [pagina](QWidget* dueno) -> QWidget* {
                               MurosGravedad* ventana = VentanaMurosG(dueno);
                               RecordsetLista.fijarPosicion(1);
                               auto* dialogo = new MurosGDatos(ventana);
                               dialogo->Pagina(pagina - 1);
                               return dialogo;
                             });
  RegistrarVentanaRevision(QStringLiteral("MuroNuevo Gravedad"), [](QWidget* dueno) -> QWidget* {
    MurosGravedad* ventana = VentanaMurosG(dueno);
    TipoMuroNuevo = 1;
    auto* dialogo = new MuroNuevo(ventana);
    TipoMuroNuevo = 0;
    return dialogo;
  });
  RegistrarVentanaRevision(QStringLiteral("MuroGD"), [](QWidget* dueno) -> QWidget* { return new MuroGD(VentanaMurosG(dueno)); });
  return true;
}();

}  // namespace
