#pragma once
// The data dialog of an element that asks, on closing with changes, whether to save them: the
// window's close button, Esc and Cancelar all go through the question, which can stop the closing.
// Its answer is Guardado(): whether the element shown last was saved.
#include <QDialog>
#include <optional>

#include "core/ui/MensajeBox.h"

namespace cimbra {

class DialogoDatosElemento : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  // The checks, then the save; false when a check refused.
  virtual bool Salvar() = 0;
  void reject() override;
  bool Guardado() const { return guardado_; }

 protected:
  // The closing question; false when the closing is cancelled.
  virtual bool Preguntar() = 0;
  // Asks `mensaje` with Sí/No/Cancelar (`defecto` the default button): Cancelar stops the closing,
  // Sí saves first. The dialog closes even when the save stops at one of its checks.
  bool PreguntarSalvar(const QString& mensaje, const QString& titulo, Predeterminado defecto);
  // "Factor de Mayoración": asks with `texto` for the factor that turns service loads into factored
  // ones, the project's FS offered. Its absolute value; none when cancelled, left empty or not a
  // number (that one with its message). A cancelled or empty answer puts the focus on `focoVacio`
  // when given.
  std::optional<double> PedirFactorMayoracion(const QString& texto, QWidget* focoVacio = nullptr);

  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

  bool cerrando_ = false;  // the question was answered: the closing goes on without asking again
  bool guardado_ = false;  // a save went through (a move to another element clears it)
};

}  // namespace cimbra
