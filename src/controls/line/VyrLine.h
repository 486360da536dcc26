#pragma once
// Separator line across the control's width (horizontal) or height (vertical): one or
// two bands of LineWidth one-pixel lines, sunken, raised, simple or in a shade of the
// system's button shadow. Outside the bands the control is transparent.
#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrLine : public ControlVyr {
  Q_OBJECT

 public:
  enum TypeLineStyle { InsetLineStyle = 0, RaisedLineStyle = 1, SimpleLineStyle = 2, XPSimpleLineStyle = 3 };
  enum TypeOrientation { HorizontalOrientation = 0, VerticalOrientation = 1 };

  explicit VyrLine(QWidget* padre = nullptr);

  int LineWidth() const { return ValorEntero(QStringLiteral("LineWidth")); }
  void SetLineWidth(int v) { FijarPlano(QStringLiteral("LineWidth"), std::max(1, v)); }
  int Orientation() const { return ValorEntero(QStringLiteral("Orientation")); }
  bool SetOrientation(int v) { return FijarPlano(QStringLiteral("Orientation"), v); }
  int LineStyle() const { return ValorEntero(QStringLiteral("LineStyle")); }
  bool SetLineStyle(int v) { return FijarPlano(QStringLiteral("LineStyle"), v); }
  ColorOle LightColor() const { return ValorColor(QStringLiteral("LightColor")); }
  void SetLightColor(ColorOle c) { FijarPlano(QStringLiteral("LightColor"), static_cast<uint>(c)); }
  ColorOle ShadowColor() const { return ValorColor(QStringLiteral("ShadowColor")); }
  void SetShadowColor(ColorOle c) { FijarPlano(QStringLiteral("ShadowColor"), static_cast<uint>(c)); }

  // Draws the line now.
  void DrawVyrLine() { DrawControl(true); }
  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrLine"); }

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override { return Qt::transparent; }
  void AlGuardar(const QString& nombre) override;
};

// The property pages of a line: "General" (orientation, style, width) and the two colours.
class DialogoPropiedades;
DialogoPropiedades* PaginasVyrLine(VyrLine* linea, QWidget* padre = nullptr);

}  // namespace cimbra
