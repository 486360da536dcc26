#pragma once
// The horizontal scroll bar: a whole-number `Value` between `Min` and `Max`, stepped by its
// arrows (`SmallChange`), paged by its track (`LargeChange`), dragged by its thumb and moved
// by the keys. Every change passes `BeforeChange` (which the host may cancel) and then raises
// `Change`. One look, in the colours of the chosen appearance.
#include <QTimer>
#include <cstdint>

#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrHScroll : public ControlVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  enum TypeAppearance { Windows = 0, Custom = 1, Flat = 2, Gradient = 3, PictureImage = 4 };
  enum TypeBarWidth { Variable = 0, Fixed = 1 };
  enum TypeHeightOption { HeightVariable = 0, HeightSystem = 1 };
  enum TypeGradAppearance { GradNormal = 0, GradCustom = 1 };
  enum TypeLargeChange { LargeDefault = 0, LargeCustom = 1 };
  enum TypeWinGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  // The parts of the bar under a point.
  enum class Parte { Ninguna, Izquierda, Derecha, Pista, Barra };

  explicit VyrHScroll(QWidget* padre = nullptr);

  // Reading pulls a value above Max down to it (stored, without events).
  int Value();
  // Taken into Min..Max; nothing happens for the stored value (unless a thumb release left
  // the change forced); otherwise BeforeChange, then (not cancelled) store, thumb, Change.
  void SetValue(int NewValue);
  int Max() const { return ValorEntero(QStringLiteral("Max")); }
  // Lowering Max under Value moves the value with its events.
  void SetMax(int NewMax);
  int Min() const { return ValorEntero(QStringLiteral("Min")); }
  // Raising Min over Value moves the value silently.
  void SetMin(int NewMin);
  int LargeChange() const { return ValorEntero(QStringLiteral("LargeChange")); }
  void SetLargeChange(int n) { FijarPropiedad(QStringLiteral("LargeChange"), n); }
  int SmallChange() const { return ValorEntero(QStringLiteral("SmallChange")); }
  void SetSmallChange(int n) { FijarPropiedad(QStringLiteral("SmallChange"), n); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool valor) { FijarPropiedad(QStringLiteral("Enabled"), valor); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }

  // Geometry of the laid-out parts, in pixels of the control.
  QRect RectIzquierda() const { return QRect(0, 0, anchoUp_, height()); }
  QRect RectDerecha() const { return QRect(width() - anchoDown_, 0, anchoDown_, height()); }
  QRect RectPista() const { return QRect(fondoLeft_, 0, fondoWidth_, height()); }
  QRect RectBarra() const;
  bool BarraVisible() const { return barraVisible_; }
  Parte ParteEn(QPoint p) const;

  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  // The layout and repaint pass.
  void Redisponer();

 signals:
  void Change();
  void Scroll();
  void ScrollDown();
  void ScrollUp();
  void BeforeChange(int16_t& CancelScroll);
  void Validate(bool& Cancel);

 protected:
  void Pintar(QPainter& p) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void CalcularDimensiones();
  void ColocarBarra();
  int HaciaMin(int d) const;
  int HaciaMax(int d) const;
  void PresionarFlecha(Parte flecha);
  void SoltarFlecha();
  void PresionarPista(double x);
  void SoltarPista(double x);
  void Repetir();
  void Detener();

  QTimer repetir_;
  int anchoUp_ = 0, anchoDown_ = 0, fondoLeft_ = 0, fondoWidth_ = 0;
  int barraMinLeft_ = 0, barraRightMargin_ = 0;
  double barraLeft_ = 0, barraWidth_ = 0;
  bool barraVisible_ = true;
  bool inLayout_ = false;
  bool draggingBarra_ = false, pressingFondo_ = false, forceChange_ = false;
  int16_t cancelScrollFlag_ = 0;
  int lastMoveValue_ = -10000, lastScrollValue_ = 0;
  double dragOffsetX_ = 0, trackPointerX_ = 0;
  int repeatKind_ = 0;
  bool singleStep_ = false;
  Parte presionada_ = Parte::Ninguna;
  Parte iluminada_ = Parte::Ninguna;
  QPoint ultimoPuntero_;
};

}  // namespace cimbra
