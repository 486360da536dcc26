/*
 * Polls every 5 ms for the active modal window. The timer also fires inside a modal dialog's own
 * event loop, so windows are answered while the test's call is still blocked there.
 */
#include "Modales.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "controls/panel/VyrPanel.h"
#include "core/ui/frmMsgBox.h"

namespace cimbra::prueba {

Respondedor::Respondedor(int r) : respuesta(r) {
  connect(&timer_, &QTimer::timeout, this, &Respondedor::Revisar);
  timer_.start(5);
}

void Respondedor::Revisar() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) return;
  if (auto* m = qobject_cast<frmMsgBox*>(w)) {
    mensajes.append({m->Text1->Caption(), m->Label1->Caption(), m->windowTitle()});
    m->Responder(int16_t(respuesta));
    return;
  }
  // A dialog named "probado" is neither recorded nor closed, so a test can keep its own modal
  // dialog open.
  if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() != QLatin1String("probado")) {
    ventanasVistas << d->objectName();
    if (alVerVentana) alVerVentana(d);
    // A window the callback already answered keeps its answer.
    if (d->isVisible()) d->reject();
  }
}

}  // namespace cimbra::prueba
