/*
 * Polls for the active modal window from a timer, which keeps firing inside the nested event loop
 * of a blocking command, so one thread can both open a dialog and answer it. Message boxes take
 * their reply from one queue, other dialogs their action from a second, and what appeared is
 * logged in public lists. The free functions build on this: one runs a command and compares those
 * logs with a single expected message, the others type into controls and look up tips.
 */
#include "Guion.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/frmMsgBox.h"

namespace cimbra::prueba {

Guion::Guion() {
  connect(&timer_, &QTimer::timeout, this, &Guion::Revisar);
  timer_.start(10);
}

Guion::~Guion() { timer_.stop(); }

void Guion::Paso(const QString& objeto, std::function<void(QWidget*)> accion) {
  pasos_.push_back({objeto, std::move(accion)});
}

void Guion::Responder(std::initializer_list<int> respuestas) {
  for (int r : respuestas) respuestas_.push_back(r);
}

void Guion::Revisar() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) return;
  // Each window is handled once, though it is polled every 10 ms. A destroyed window's QPointer
  // turns null, so a later dialog reusing its address still counts as new.
  for (const QPointer<QWidget>& v : vistos_)
    if (v == w) return;
  if (auto* caja = qobject_cast<frmMsgBox*>(w)) {
    auto* foco = qobject_cast<VyrButton*>(caja->focusWidget());
    mensajes.append({caja->Text1->Caption(), caja->Label1->Caption(), foco ? foco->Caption() : QString()});
    int respuesta = 0;
    if (!respuestas_.empty()) {
      respuesta = respuestas_.front();
      respuestas_.pop_front();
    }
    if (respuesta == Enter) {
      QTest::keyClick(foco ? static_cast<QWidget*>(foco) : caja, Qt::Key_Return);
      // A box Enter does not close would hang the test: end it as its close box would.
      if (caja->isVisible()) caja->Responder(-99);
      return;
    }
    caja->Responder(static_cast<int16_t>(respuesta));
    return;
  }
  vistos_.append(w);
  ventanas << w->objectName();
  // Only the front step is compared. With steps A, B pending, a B that opens first is rejected and
  // A keeps waiting.
  if (!pasos_.empty() && pasos_.front().objeto == w->objectName()) {
    auto accion = std::move(pasos_.front().accion);
    pasos_.pop_front();
    QPointer<QWidget> destino(w);
    // Runs after Revisar has returned and the step is popped, so a dialog opened by the action
    // meets the next step.
    QTimer::singleShot(0, w, [destino, accion] {
      if (destino) accion(destino);
    });
    return;
  }
  if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, [d] { d->reject(); });
}

QString TextoProyectoBorrado(const QString& archivo) {
  const QFileInfo f(archivo);
  return "¡El archivo " + f.fileName() + " ya no existe en " + QDir::toNativeSeparators(f.absolutePath()) +
         ": fue borrado o movido mientras estaba abierto!";
}

::testing::AssertionResult SoloDiceProyectoBorrado(Guion& g, const std::function<void()>& orden, const QString& archivo,
                                                   const QString& propia) {
  g.mensajes.clear();
  g.ventanas.clear();
  orden();
  // Lets zero-delay closings and other queued work finish before the logs are read.
  QApplication::processEvents();
  if (!propia.isEmpty()) g.ventanas.removeAll(propia);
  QStringList dichos;
  for (const MensajeMostrado& m : g.mensajes) dichos << m.texto;
  if (dichos == QStringList{TextoProyectoBorrado(archivo)} && g.ventanas.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "messages: [" << dichos.join(" | ").toStdString() << "], dialogs opened: ["
                                       << g.ventanas.join('|').toStdString() << "]";
}

void Teclear(QWidget* edicion, const QString& texto, bool enter) {
  QWidget* destino = edicion;
  // Composite controls take keys in their inner line edit; without one, the widget itself receives
  // them.
  auto* e = edicion->findChild<QLineEdit*>();
  if (e) destino = e;
  destino->setFocus();
  QApplication::processEvents();
  // The whole text selected, as a click-and-drag over it leaves it: what is typed replaces it.
  if (e) e->selectAll();
  QTest::keyClicks(destino, texto);
  if (enter) QTest::keyClick(destino, Qt::Key_Return);
}

std::pair<QString, QString> TipDe(QWidget* control) {
  // A tooltip control with no record for this widget does not end the climb.
  for (QWidget* w = control; w; w = w->parentWidget())
    if (auto* tip = w->findChild<VyrToolTip*>(QString(), Qt::FindDirectChildrenOnly))
      for (int i = 0; i < tip->Cantidad(); ++i)
        if (tip->RegistroEn(i).control == control) return {tip->RegistroEn(i).texto, tip->RegistroEn(i).titulo};
  return {};
}

}  // namespace cimbra::prueba
