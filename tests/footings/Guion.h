#pragma once
// Drives the modal windows that a command opens while a test clicks through a design window:
// message boxes are recorded and answered from a queue of answers (0 when it is empty); other
// modal dialogs run the next step written for their object name, or are closed when none is.
#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>

class QWidget;

namespace cimbra::prueba {

struct MensajeMostrado {
  QString texto;
  QString encabezado;
  QString predeterminado;  // caption of the button the box opened on ("Sí", "No", "Cancelar", "Aceptar")
};

class Guion : public QObject {
 public:
  Guion();
  ~Guion() override;

  // The next dialog named `objeto` runs `accion` (scheduled apart, so the action may open
  // further modal windows of its own).
  void Paso(const QString& objeto, std::function<void(QWidget*)> accion);
  // Answers of the next message boxes, in order (1 "Sí", 0 "No"/"Aceptar", 2 "Cancelar", or
  // Enter: the key pressed on the box as it opened, which answers its default button).
  void Responder(std::initializer_list<int> respuestas);
  static constexpr int Enter = -1;
  // A modal window that stays up under the script (a design window while its command yields).
  void Ignorar(QWidget* ventana) { vistos_.append(ventana); }

  QList<MensajeMostrado> mensajes;
  QStringList ventanas;   // object names of the dialogs seen, in order
  bool PasosCumplidos() const { return pasos_.empty(); }

 private:
  void Revisar();
  struct PasoGuion {
    QString objeto;
    std::function<void(QWidget*)> accion;
  };
  std::deque<PasoGuion> pasos_;
  std::deque<int> respuestas_;
  QList<QPointer<QWidget>> vistos_;
  QTimer timer_;
};

// What a command says of the project file `archivo` once it was deleted or moved while open.
QString TextoProyectoBorrado(const QString& archivo);
// Runs `orden` (a report or export command of a project deleted or moved while open) under the
// script and checks that all it did was say so: that one message, and no dialog but `propia`
// (the design window itself, when it shows as modal).
::testing::AssertionResult SoloDiceProyectoBorrado(Guion& g, const std::function<void()>& orden, const QString& archivo,
                                                   const QString& propia = {});

// Types text into a control's line edit as the user does, then Enter.
void Teclear(QWidget* edicion, const QString& texto, bool enter = true);

// The tip text and title that the nearest tooltip control up the control's parents holds for it
// (ConfigurarToolTips moves them there from the control); both empty when none does.
std::pair<QString, QString> TipDe(QWidget* control);

}  // namespace cimbra::prueba
