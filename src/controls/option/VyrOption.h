#pragma once
// Option button: choosing one clears the other options of the same container.
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrOption : public ControlVyr {
  Q_OBJECT

 public:
  explicit VyrOption(QWidget* padre = nullptr);

  bool Value() const { return ValorLogico(QStringLiteral("Value")); }
  // Writing true chooses this option and clears the others of the same container.
  void SetValue(bool valor);
  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  void SetCaption(const QString& texto) { FijarPlano(QStringLiteral("Caption"), texto); }

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  void AlClic() override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace cimbra
