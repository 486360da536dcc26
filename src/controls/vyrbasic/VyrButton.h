#pragma once
#include <QPixmap>
// Push button with an optional toggle group: buttons whose GroupAllow is set and
// that share a GroupNumber under one parent act as a group in which pressing one
// releases the others; a click on a grouped button toggles its pressed state (Value).
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrButton : public ControlVyr {
  Q_OBJECT

 public:
  explicit VyrButton(QWidget* padre = nullptr);

  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  void SetCaption(const QString& texto) { FijarPlano(QStringLiteral("Caption"), texto); }
  // A picture left of the caption; none by default.
  QPixmap Picture() const { return qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture"))); }
  void SetPicture(const QPixmap& imagen) { FijarPlano(QStringLiteral("Picture"), imagen); }
  QPixmap PictureDisabled() const { return qvariant_cast<QPixmap>(Valor(QStringLiteral("PictureDisabled"))); }
  void SetPictureDisabled(const QPixmap& imagen) { FijarPlano(QStringLiteral("PictureDisabled"), imagen); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool v) { FijarPlano(QStringLiteral("Enabled"), v); }
  // Pressed state of a toggle button.
  bool Value() const { return ValorLogico(QStringLiteral("Value")); }
  void SetValue(bool v);
  bool GroupAllow() const { return ValorLogico(QStringLiteral("GroupAllow")); }
  void SetGroupAllow(bool v) { FijarPlano(QStringLiteral("GroupAllow"), v); }
  int GroupNumber() const { return ValorEntero(QStringLiteral("GroupNumber")); }
  void SetGroupNumber(int v) { FijarPlano(QStringLiteral("GroupNumber"), v); }
  ColorOle BackColor() const { return ValorColor(QStringLiteral("BackColor")); }
  void SetBackColor(ColorOle c) { FijarPlano(QStringLiteral("BackColor"), static_cast<uint>(c)); }
  ColorOle ForeColor() const { return ValorColor(QStringLiteral("ForeColor")); }
  void SetForeColor(ColorOle c) { FijarPlano(QStringLiteral("ForeColor"), static_cast<uint>(c)); }
  // Frame colour while the pointer is over the button.
  ColorOle HoverColor() const { return ValorColor(QStringLiteral("HoverColor")); }
  void SetHoverColor(ColorOle c) { FijarPlano(QStringLiteral("HoverColor"), static_cast<uint>(c)); }
  void SetFont(const QFont& f) { FijarPlano(QStringLiteral("Font"), f); }

  // The click of the user, by mouse or keyboard (Space, Enter): toggles a grouped
  // button, then raises Click.
  void PerformClick();

  bool Presionado() const { return presionado_; }

  // The button that Enter answers in a dialog: drawn with a bold caption inside an accent frame.
  bool Predeterminado() const { return predeterminado_; }
  void FijarPredeterminado(bool si);

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override { return Qt::transparent; }
  void CambioHover(bool) override { DrawControl(true); }
  void CambioFoco(bool) override { DrawControl(true); }
  void AlClic() override { PerformClick(); }
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  QFont FuenteCaption() const;
  QPixmap ImagenInactiva() const;

  bool presionado_ = false;
  bool predeterminado_ = false;
  bool teclaEspacio_ = false;
};

}  // namespace cimbra
