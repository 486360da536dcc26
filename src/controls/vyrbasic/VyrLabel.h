#pragma once
// Label: a caption on the window's background, or, in the edit style, inside a
// sunken box filled with its edit-style colour (the settings window's swatches).
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrLabel : public ControlVyr {
  Q_OBJECT

 public:
  explicit VyrLabel(QWidget* padre = nullptr);

  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  // Keeps the persisted "CaptionText" equal to the caption.
  void SetCaption(const QString& texto);
  ColorOle WinEditColor() const { return ValorColor(QStringLiteral("WinEditColor")); }
  void SetWinEditColor(ColorOle c) { FijarPlano(QStringLiteral("WinEditColor"), static_cast<uint>(c)); }
  bool WinEditStyle() const { return ValorLogico(QStringLiteral("WinEditStyle")); }
  void SetWinEditStyle(bool v) { FijarPlano(QStringLiteral("WinEditStyle"), v); }
  ColorOle BackColor() const { return ValorColor(QStringLiteral("BackColor")); }
  void SetBackColor(ColorOle c) { FijarPlano(QStringLiteral("BackColor"), static_cast<uint>(c)); }
  ColorOle ForeColor() const { return ValorColor(QStringLiteral("ForeColor")); }
  void SetForeColor(ColorOle c) { FijarPlano(QStringLiteral("ForeColor"), static_cast<uint>(c)); }
  // 0 left, 1 right, 2 centre, as the platform's labels.
  int Alignment() const { return ValorEntero(QStringLiteral("Alignment")); }
  void SetAlignment(int v) { FijarPlano(QStringLiteral("Alignment"), v); }
  // Transparent (0) shows the window behind the caption; opaque (1) fills BackColor.
  int BackStyle() const { return ValorEntero(QStringLiteral("BackStyle")); }
  void SetBackStyle(int v) { FijarPlano(QStringLiteral("BackStyle"), v); }
  void SetFont(const QFont& f) { FijarPlano(QStringLiteral("Font"), f); }

  bool ReadProperties(const BolsaPropiedades& bolsa) override;

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;
};

}  // namespace cimbra
