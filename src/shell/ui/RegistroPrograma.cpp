// Compiled into the program itself (and into the look check): the main window, the project and
// settings dialogs and the shared windows join the list of windows the look check walks.
#include <QApplication>

#include "controls/vyrbasic/VyrTab.h"
#include "core/ui/BDDiametros.h"
#include "core/ui/MensajeBox.h"
#include "core/ui/VentanasRevision.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Arranque.h"
#include "shell/ui/Compactar1.h"
#include "shell/ui/ConfigurarPrograma.h"
#include "shell/ui/DatosProyecto.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/MenuPrincipal.h"
#include "shell/ui/Sobre.h"

namespace {

using namespace cimbra;

// Gives the factory of a window that needs nothing but its owner. Ventana must have a constructor
// taking a QWidget*; the new window is handed to the caller, and a non-null owner also deletes it
// as its parent.
template <class Ventana>
FabricaVentana DialogoShell() {
  return [](QWidget* dueno) -> QWidget* { return new Ventana(dueno); };
}

// The initialiser runs during static initialisation, before main in practice, and exists for its
// side effect. No QApplication exists then, so the lambdas are only stored here and create their
// widgets when they are called later.
const bool ventanasShellRegistradas = [] {
  RegistrarVentanaRevision(QStringLiteral("MenuPrincipal"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new MenuPrincipal(dueno);
    ventana->setWindowFlag(Qt::Window);
    ventana->setWindowState(Qt::WindowMaximized);
    return ventana;
  });
  RegistrarVentanaRevision(QStringLiteral("Splash"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new Splash(dueno);
    // A plain widget with a parent would be drawn inside it; this flag makes it a window of its
    // own.
    ventana->setWindowFlag(Qt::Window);
    QApplication::restoreOverrideCursor();  // the start-up's hourglass
    return ventana;
  });
  RegistrarVentanaRevision(QStringLiteral("DatosProyecto"), DialogoShell<DatosProyecto>());
  RegistrarVentanaRevision(QStringLiteral("Calendario"), DialogoShell<Calendario>());
  RegistrarVentanaRevision(QStringLiteral("Compactar1"), DialogoShell<Compactar1>());
  RegistrarVentanaRevision(QStringLiteral("ConfigurarPrograma"), DialogoShell<ConfigurarPrograma>());
  // A second entry for the same dialog, opened at the page with index 2, because the plain entry
  // shows just the page it starts on.
  RegistrarVentanaRevision(QStringLiteral("ConfigurarPrograma ToolTip"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new ConfigurarPrograma(dueno);
    ventana->Tab1()->SetActiveTab(2);
    return ventana;
  });
  RegistrarVentanaRevision(QStringLiteral("Sobre"), DialogoShell<Sobre>());
  RegistrarVentanaRevision(QStringLiteral("Soporte"), DialogoShell<Soporte>());
  RegistrarVentanaRevision(QStringLiteral("BDDiametros"), DialogoShell<BDDiametros>());
  // Message boxes are registered as actions, not factories: MostrarMensaje builds the box itself
  // and returns an answer, so there is no widget to hand back.
  RegistrarDialogoRevision(QStringLiteral("frmMsgBox Aceptar"), [] {
    MostrarMensaje(QStringLiteral("El proyecto se guardó en la carpeta de datos."),
                   QStringLiteral("Salvar Proyecto..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Informacion);
  });
  RegistrarDialogoRevision(QStringLiteral("frmMsgBox SiNoCancelar"), [] {
    MostrarMensaje(QStringLiteral("¿Desea salvar las modificaciones realizadas al archivo de perforaciones?"),
                   QStringLiteral("Salvar Datos..."), QStringLiteral("Cimbra 2024"), Botones::SiNoCancelar,
                   Predeterminado::Boton1, Icono::Pregunta);
  });
  // Long enough to need several lines, with a forced break before the question, so the box is also
  // seen with wrapped text.
  RegistrarDialogoRevision(QStringLiteral("frmMsgBox SiNo largo"), [] {
    MostrarMensaje(QStringLiteral("El proyecto abierto tiene modificaciones que no se han salvado. Si sale ahora, los "
                                  "cambios hechos a las zapatas, las franjas, los muros y las vigas desde la última vez "
                                  "que se salvó el archivo se perderán.\n¿Desea salir sin salvar?"),
                   QStringLiteral("Salir..."), QStringLiteral("Cimbra 2024"), Botones::SiNo, Predeterminado::Boton1,
                   Icono::Advertencia);
  });
  // The standard open and save dialogs, as the project commands open them.
  for (bool guardar : {false, true})
    RegistrarDialogoRevision(guardar ? QStringLiteral("QFileDialog Guardar") : QStringLiteral("QFileDialog Abrir"),
                             [guardar] {
                               // The lambda holds guardar by value, since it runs after the loop
                               // has ended; each of the two entries keeps its own mode.
                               PeticionArchivo p;
                               p.titulo = guardar ? QStringLiteral("Salvar Proyecto Como") : QStringLiteral("Abrir Proyecto");
                               p.filtro = QStringLiteral("Archivos de Proyectos (.kib) (*.kib)");
                               p.carpeta = CarpetaProyectos();
                               p.guardar = guardar;
                               QString elegido;
                               // The answer is dropped: the dialog is only shown, and no file is
                               // opened or written.
                               PedirArchivo(nullptr, p, &elegido);
                             });
  // The value means nothing; a constant simply needs one to be initialised.
  return true;
}();

}  // namespace
