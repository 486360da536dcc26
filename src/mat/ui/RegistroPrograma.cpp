// Compiled into the program itself (and into the look check): the flexible mat's dialogs join the
// list of windows the look check walks, on the sample project's mat.
#include <QInputDialog>

#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "diseno/engine/EstadoDiseno.h"
#include "mat/engine/EstadoLosaF.h"
#include "controls/long/VyrLong.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/LosaFCargas.h"
#include "mat/ui/LosaFCombinaciones.h"
#include "mat/ui/LosaFD1.h"
#include "mat/ui/NuevaLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "controls/vyrbasic/VyrButton.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/OpcionesLosaF.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"

#include <QApplication>

namespace {

using namespace cimbra;

// The dialogs work on the project connection that the mat window holds open; the check opens it
// for the dialog and closes it with the dialog, leaving the shared state as the next window expects.
template <typename Dialogo>
QWidget* ConProyecto(QWidget* dueno, const std::function<void()>& preparar = {}) {
  // Only a connection opened here is closed here. If the project is already open, destroying this
  // dialog leaves it as it was.
  const bool abrir = !ConexionProyecto.abierta();
  if (abrir) AbrirBaseProyecto(CaminoProyecto);
  // Runs between the opening and the constructor: LeaDatosLosa needs the open connection, and a
  // constructor such as LosaFTitulo's reads the shared name at once.
  if (preparar) preparar();
  auto* d = new Dialogo(dueno);
  // QObject emits destroyed from its own destructor, after the dialog's destructor body has run,
  // so the dialog can still use the connection while it is being torn down.
  if (abrir) QObject::connect(d, &QObject::destroyed, [] { ConexionProyecto.cerrar(); });
  return d;
}

// The editing dialogs work on the mat the window holds: they open over the window on LF-1.
template <typename Dialogo>
QWidget* SobreLosaF(QWidget* dueno, const std::function<void()>& preparar = {}) {
  // The window is built first because the dialogs work on the mat it holds, and it becomes their
  // parent. Only the dialog is returned; deleting it does not delete the window, which was given
  // dueno as its parent.
  auto* ventana = new LosaF(dueno);
  if (preparar) preparar();
  return new Dialogo(ventana);
}

// The registrations run as this constant's initializer, during static initialization, so no code
// has to call them. The inner lambdas run later, when a window is asked for; widgets must not be
// created at registration time, before QApplication exists. The returned true only gives the
// constant a value. Nothing refers to it by name, so a linker could drop this object if it came
// from a static library.
const bool losaFRegistrada = [] {
  // The command runs a window on the stack, modal over the active one, while the registrations
  // below return heap windows to whoever asked for them.
  RegistrarAbridor(QStringLiteral("ID_LosaF"), [] {
    LosaF ventana(QApplication::activeWindow());
    ventana.exec();
  });
  RegistrarVentanaRevision(QStringLiteral("LosaF"), [](QWidget* dueno) -> QWidget* { return new LosaF(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("LosaF"), [](QWidget* dueno) -> QWidget* { return new LosaF(dueno); });
  RegistrarVentanaRevision(QStringLiteral("NuevaJunta"), [](QWidget* dueno) -> QWidget* {
    auto* d = static_cast<NuevaJunta*>(SobreLosaF<NuevaJunta>(dueno));
    // The box and the applied count are set separately and must carry the same number, here 3.
    d->Long1->SetValue(QStringLiteral("3"));
    d->AplicarCuenta(3);
    return d;
  });
  RegistrarVentanaRevision(QStringLiteral("LosaFJuntas"), [](QWidget* dueno) { return SobreLosaF<LosaFJuntas>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFResortes"), [](QWidget* dueno) { return SobreLosaF<LosaFResortes>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("NuevoMiembro"), [](QWidget* dueno) -> QWidget* {
    auto* d = static_cast<NuevoMiembro*>(SobreLosaF<NuevoMiembro>(dueno));
    d->Long1->SetValue(QStringLiteral("2"));
    d->AplicarCuenta(2);
    return d;
  });
  RegistrarVentanaRevision(QStringLiteral("LosaFMiembros"), [](QWidget* dueno) { return SobreLosaF<LosaFMiembros>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFTV"), [](QWidget* dueno) { return SobreLosaF<LosaFTV>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("NuevaSeccion"), [](QWidget* dueno) -> QWidget* {
    // NuevaSeccion takes a number before its parent, which SobreLosaF cannot pass, so the window
    // is built by hand.
    auto* ventana = new LosaF(dueno);
    return new NuevaSeccion(1, ventana);
  });
  // "Fijar un Valor..." of the mat tables: the joint table's input box, the longest label.
  RegistrarVentanaRevision(QStringLiteral("LosaFValor"), [](QWidget* dueno) -> QWidget* {
    auto* tabla = static_cast<LosaFJuntas*>(SobreLosaF<LosaFJuntas>(dueno));
    return tabla->CajaValor(4);
  });
  RegistrarVentanaRevision(QStringLiteral("LosaFLineaR"), [](QWidget* dueno) { return SobreLosaF<LosaFLineaR>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFAnexarJuntasM"),
                           [](QWidget* dueno) { return SobreLosaF<LosaFAnexarJuntasM>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFAnexarMiembros"),
                           [](QWidget* dueno) { return SobreLosaF<LosaFAnexarMiembros>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFCrearJuntas"), [](QWidget* dueno) { return SobreLosaF<LosaFCrearJuntas>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("FiltrarJuntas"), [](QWidget* dueno) { return SobreLosaF<FiltrarJuntas>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("FiltrarMiembros"), [](QWidget* dueno) { return SobreLosaF<FiltrarMiembros>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFRotar"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new LosaF(dueno);
    // trigger runs the action's handlers directly, so the view has already changed when LosaFRotar
    // is constructed.
    ventana->Herramienta(QStringLiteral("ID_LineasX"))->trigger();  // the line view, as the tool needs
    return new LosaFRotar(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("Perspectiva"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new LosaF(dueno);
    // The callback keeps a raw pointer to the window; making that window the dialog's parent keeps
    // the dialog from outliving it.
    return new Perspectiva([ventana] { ventana->Redibujar(); }, ventana);
  });
  // The new-mat dialog's first way opens the grid generator.
  AbrirNuevaLosaF = [](QWidget* padre) {
    // NuevoGrid::CrearTipo returns this result as its own, so a rejected generator also counts as
    // a mat not created.
    NuevaLosaF dialogo(padre);
    return dialogo.exec() == QDialog::Accepted;
  };
  RegistrarVentanaRevision(QStringLiteral("LosaFOpcion"), [](QWidget* dueno) -> QWidget* { return new LosaFOpcion(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFOpcion1"), [](QWidget* dueno) -> QWidget* { return new LosaFOpcion1(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFOpcion2"), [](QWidget* dueno) -> QWidget* { return new LosaFOpcion2(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFExportar"), [](QWidget* dueno) -> QWidget* { return new LosaFExportar(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFTitulo"), [](QWidget* dueno) -> QWidget* {
    return ConProyecto<LosaFTitulo>(dueno, [] { NombreFundacion = QStringLiteral("LF-1"); });
  });
  RegistrarVentanaRevision(QStringLiteral("NuevoGrid"), [](QWidget* dueno) -> QWidget* { return ConProyecto<NuevoGrid>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFCargas"), [](QWidget* dueno) -> QWidget* {
    // Fills the shared mat data before the dialog's constructor runs, since no mat window is there
    // to have read it.
    return ConProyecto<LosaFCargas>(dueno, [] { LeaDatosLosa(ConexionProyecto, QStringLiteral("LF-1")); });
  });
  RegistrarVentanaRevision(QStringLiteral("LosaFCombinaciones"), [](QWidget* dueno) -> QWidget* {
    return ConProyecto<LosaFCombinaciones>(dueno, [] { LeaDatosLosa(ConexionProyecto, QStringLiteral("LF-1")); });
  });
  RegistrarVentanaRevision(QStringLiteral("LosaFD1"), [](QWidget* dueno) -> QWidget* { return ConProyecto<LosaFD1>(dueno); });
  RegistrarVentanaRevision(QStringLiteral("NuevaLosaF"), [](QWidget* dueno) -> QWidget* {
    // The generator writes under NombreFundacion, so the sample gets a name other than LF-1. No
    // connection is needed for this, so it can precede ConProyecto.
    NombreFundacion = QStringLiteral("LF-2");
    auto* d = static_cast<NuevaLosaF*>(ConProyecto<NuevaLosaF>(dueno));
    // For each direction the count comes first, then AplicarEjes, then the names, since there must
    // be axes to name. Direction 0 gets 3 axes with letters and direction 1 gets 4 with numbers,
    // so both namings appear.
    d->Long1->SetValue(QStringLiteral("3"));
    d->AplicarEjes(0);
    d->NombrarEjes(0, true);
    d->Long2->SetValue(QStringLiteral("4"));
    d->AplicarEjes(1);
    d->NombrarEjes(1, false);
    return d;
  });
  return true;
}();

}  // namespace
