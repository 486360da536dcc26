#pragma once
// Answers the modal windows that a command opens, in order, as a user would: each answer is a
// function run on the next modal window that appears. The message boxes seen are recorded.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/frmMsgBox.h"

namespace cimbra::prueba {

struct Mensaje {
  QString texto;
  QString encabezado;
  QString titulo;
  QString enfocado;  // caption of the button that takes the focus
};

class Contestador {
 public:
  using Respuesta = std::function<void(QWidget*)>;

  Contestador() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Mirar(); });
    timer_.start();
  }

  void Luego(Respuesta r) { cola_.push_back(std::move(r)); }

  // Clicks the message box's button of that caption ("Sí", "No", "Aceptar", "Cancelar").
  void Boton(const QString& caption) {
    Luego([caption](QWidget* w) { PulsarBoton(w, caption); });
  }

  static void PulsarBoton(QWidget* w, const QString& caption) {
    for (VyrButton* b : w->findChildren<VyrButton*>())
      if (b->isVisible() && b->Caption() == caption) {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        return;
      }
    ADD_FAILURE() << "no button " << caption.toStdString() << " in " << w->objectName().toStdString();
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  }

  const std::vector<Mensaje>& Mensajes() const { return mensajes_; }
  bool Vacio() const { return cola_.empty(); }

 private:
  void Mirar() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == ultimo_) return;
    ultimo_ = w;
    if (auto* m = qobject_cast<frmMsgBox*>(w)) {
      const VyrButton* botones[] = {m->Button1, m->Button2, m->Button3};
      mensajes_.push_back({m->Text1->Caption(), m->Label1->Caption(), m->windowTitle(),
                           m->BotonInicial < 3 ? botones[m->BotonInicial]->Caption() : QString()});
    }
    if (cola_.empty()) {
      ADD_FAILURE() << "unexpected window " << w->objectName().toStdString() << ": "
                    << (mensajes_.empty() ? std::string() : mensajes_.back().texto.toStdString());
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      return;
    }
    Respuesta r = std::move(cola_.front());
    cola_.pop_front();
    r(w);
  }

  QTimer timer_;
  std::deque<Respuesta> cola_;
  QPointer<QWidget> ultimo_;
  std::vector<Mensaje> mensajes_;
};

}  // namespace cimbra::prueba
