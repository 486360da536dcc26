#pragma once
// Driving the calculators' windows offscreen: typing into their boxes, clicking their buttons
// and acting on each modal window that a click opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/double/ControlNumerico.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/frmMsgBox.h"

namespace cimbra::prueba {

// Runs `accion` on the next modal window that shows, other than the one in front now. Each call
// watches with its own timer, so a step may open further windows and wait for them.
inline void AlAbrirse(std::function<void(QWidget*)> accion) {
  QPointer<QWidget> antes = QApplication::activeModalWidget();
  auto* t = new QTimer;
  auto* reloj = new QElapsedTimer;
  reloj->start();
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, reloj, antes, accion] {
    QWidget* w = QApplication::activeModalWidget();
    if (reloj->elapsed() > 20000) {
      t->stop();
      t->deleteLater();
      delete reloj;
      ADD_FAILURE() << "no window opened";
      return;
    }
    if (!w || w == antes || !w->isVisible()) return;
    t->stop();
    t->deleteLater();
    delete reloj;
    accion(w);
  });
  t->start();
}

// The text of a message box, answered with `respuesta` (1 Sí, 0 No/Aceptar, 2 Cancelar).
inline void ResponderMensaje(QWidget* w, int respuesta, QString* texto = nullptr, QString* encabezado = nullptr) {
  auto* m = qobject_cast<frmMsgBox*>(w);
  ASSERT_NE(m, nullptr) << "expected a message box, got " << w->objectName().toStdString();
  if (texto) *texto = m->Text1->Caption();
  if (encabezado) *encabezado = m->Label1->Caption();
  m->Responder(static_cast<int16_t>(respuesta));
}

// While alive, answers every message box that shows with Aceptar and keeps its text, so a step
// that should say nothing fails with the message instead of waiting on it.
class ContestarMensajes {
 public:
  ContestarMensajes() {
    t_.setInterval(5);
    QObject::connect(&t_, &QTimer::timeout, [this] {
      auto* m = qobject_cast<frmMsgBox*>(QApplication::activeModalWidget());
      if (!m || !m->isVisible()) return;
      textos.append(m->Text1->Caption());
      m->Responder(0);
    });
    t_.start();
  }
  QStringList textos;

 private:
  QTimer t_;
};

inline void Clic(VyrButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// Types `texto` over the whole content of a number box, then leaves it with Tab.
inline void Escribir(ControlNumerico* caja, const QString& texto) {
  caja->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  caja->Editor()->selectAll();
  QTest::keyClicks(caja->Editor(), texto);
  QApplication::processEvents();
}

inline void Mostrar(QWidget* w) {
  w->show();
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace cimbra::prueba
