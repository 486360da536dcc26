#pragma once
// Every window and dialog of the program, for the look check (tests/look) and the screenshots
// (scripts/capturas.sh). A window joins with one call in its subsystem's start-up registration
// (its ui/RegistroPrograma.cpp, compiled into the program; the look check compiles the same files):
//   RegistrarVentanaRevision("ZapataNueva", [](QWidget* dueno) { return new ZapataNueva(dueno); });
// The factory builds the window on the open project, non-modal and not yet shown. Everything it
// creates hangs from `dueno` (a hidden widget the caller deletes afterwards); a window that is
// not a dialog is made a window of its own (Qt::Window).
// A dialog that only a modal call builds (the message box) registers that call instead: the
// visit runs it and looks at the dialog while it is open, then closes it.
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace cimbra {

using FabricaVentana = std::function<QWidget*(QWidget* dueno)>;
using AperturaModal = std::function<void()>;

struct VentanaRevision {
  QString nombre;
  FabricaVentana fabrica;  // empty for a modal opening
  AperturaModal modal;
};

// A second registration under one name replaces the first; an empty factory removes it.
void RegistrarVentanaRevision(const QString& nombre, FabricaVentana fabrica);
void RegistrarDialogoRevision(const QString& nombre, AperturaModal abrir);
// The registered windows, by name.
QList<VentanaRevision> VentanasRevision();

// Design windows (of the design frame) whose every element of the sample project and every view
// the screenshots and the drawing-label check walk. The window registers here as well as above:
//   RegistrarVentanaDisenoRevision("ZapatasDirectas", [](QWidget* dueno) { return new ZapatasDirectas(dueno); });
void RegistrarVentanaDisenoRevision(const QString& nombre, FabricaVentana fabrica);
QList<VentanaRevision> VentanasDisenoRevision();

// Builds (or opens) the window under a fresh owner, hands it to `revisar` while it exists, then
// deletes (or closes) it. `revisar` shows, sizes and looks at the window. False when the window
// did not open.
bool VisitarVentana(const VentanaRevision& ventana, const std::function<void(QWidget*)>& revisar);

}  // namespace cimbra
