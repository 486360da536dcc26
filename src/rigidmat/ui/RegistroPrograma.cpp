// Compiled into the program itself (and into the look check): the rigid-mat window joins the main
// toolbar at start-up, and it, its dialogs and its report window join the windows the look check walks.
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"
#include "rigidmat/ui/LosaR.h"
#include "rigidmat/ui/LosaRDatos.h"
#include "rigidmat/ui/LosaRGenerales.h"
#include "rigidmat/ui/LosaRNueva.h"
#include "rigidmat/ui/LosaRReporte.h"

namespace {

using namespace cimbra;

LosaR* VentanaLosaR(QWidget* dueno) { return new LosaR(dueno); }

const bool losasRigidasRegistradas = [] {
  RegistrarLosaR();
  RegistrarVentanaRevision(QStringLiteral("LosaR"), [](QWidget* dueno) -> QWidget* { return VentanaLosaR(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("LosaR"), [](QWidget* dueno) -> QWidget* { return VentanaLosaR(dueno); });
  // The data dialog and the report window on the list's first mat, as "Editar" and "Reportes" open them.
  // Each of its four tabs.
  for (int tab = 1; tab <= 4; ++tab)
    RegistrarVentanaRevision(tab == 1 ? QStringLiteral("LosaRDatos") : QStringLiteral("LosaRDatos %1").arg(tab),
                             [tab](QWidget* dueno) -> QWidget* {
                               LosaR* ventana = VentanaLosaR(dueno);
                               RecordsetLista.fijarPosicion(1);
                               auto* datos = new LosaRDatos(ventana);
                               datos->IrAPestana(tab);
                               return datos;
                             });
  RegistrarVentanaRevision(QStringLiteral("LosaRReporte"), [](QWidget* dueno) -> QWidget* {
    LosaR* ventana = VentanaLosaR(dueno);
    RecordsetLista.fijarPosicion(1);
    return new LosaRReporte(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("LosaRNueva"),
                           [](QWidget* dueno) -> QWidget* { return new LosaRNueva(VentanaLosaR(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("LosaRD1"),
                           [](QWidget* dueno) -> QWidget* { return new LosaRGenerales(VentanaLosaR(dueno)); });
  return true;
}();

}  // namespace
