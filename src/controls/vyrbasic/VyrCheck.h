#pragma once
// Check box: a box with a tick and a caption; a click toggles Value and raises Click.
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrCheck : public ControlVyr {
  Q_OBJECT

 public:
  explicit VyrCheck(QWidget* padre = nullptr);

  // Ticked or not (the default member).
  bool Value() const { return ValorLogico(QStringLiteral("Value")); }
  void SetValue(bool v) { FijarPlano(QStringLiteral("Value"), v); }
  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  void SetCaption(const QString& texto) { FijarPlano(QStringLiteral("Caption"), texto); }
  ColorOle BackColor() const { return ValorColor(QStringLiteral("BackColor")); }
  void SetBackColor(ColorOle c) { FijarPlano(QStringLiteral("BackColor"), static_cast<uint>(c)); }
  ColorOle ForeColor() const { return ValorColor(QStringLiteral("ForeColor")); }
  void SetForeColor(ColorOle c) { FijarPlano(QStringLiteral("ForeColor"), static_cast<uint>(c)); }
  void SetFont(const QFont& f) { FijarPlano(QStringLiteral("Font"), f); }

  // The user's click (mouse or Space): toggles Value, then raises Click.
  void PerformClick();

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override { return Qt::transparent; }
  void CambioFoco(bool) override { DrawControl(true); }
  void CambioHover(bool) override { DrawControl(true); }
  void AlClic() override { PerformClick(); }
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace cimbra
