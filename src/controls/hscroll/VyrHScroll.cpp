#include "controls/hscroll/VyrHScroll.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cimbra {

namespace {

// Width of each arrow and of a fixed thumb: the system's scroll-bar height plus 4.
constexpr int kArrowSize = 17 + 4;
constexpr int kPrimeraRepeticion = 500, kTrasSoltar = 400, kRepeticion = 40;

}  // namespace

VyrHScroll::VyrHScroll(QWidget* padre) : ControlVyr(padre) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  repetir_.setInterval(kPrimeraRepeticion);
  connect(&repetir_, &QTimer::timeout, this, [this] { Repetir(); });
  using C = ClaseValor;
  auto repintar = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      Redisponer();
    };
  };
  auto notificar = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); };
  };
  auto validado = [this](const QString& nombre, bool repinta) {
    return [this, nombre, repinta](const QVariant& v) {
      if (v.toInt() < 1) {
        AvisarPropiedadInvalida(QStringLiteral("VyrVScroll Error"));
        return;
      }
      Guardar(nombre, v);
      Notificar(nombre);
      if (repinta) Redisponer();
    };
  };
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {}, repintar(QStringLiteral("Enabled")));
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0, {}, repintar(QStringLiteral("Appearance")));
  DeclararPropiedad(QStringLiteral("CausesValidation"), C::Logico, true, {}, notificar(QStringLiteral("CausesValidation")));
  DeclararPropiedad(QStringLiteral("Max"), C::Entero32, 2100000000, {}, [this](const QVariant& v) { SetMax(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Min"), C::Entero32, 0, {}, [this](const QVariant& v) { SetMin(v.toInt()); });
  DeclararPropiedad(QStringLiteral("LargeChange"), C::Entero32, 1, {}, validado(QStringLiteral("LargeChange"), true));
  DeclararPropiedad(QStringLiteral("SmallChange"), C::Entero32, 1, {}, validado(QStringLiteral("SmallChange"), false));
  DeclararPropiedad(QStringLiteral("Value"), C::Entero32, 0, {}, [this](const QVariant& v) { SetValue(v.toInt()); });
  DeclararPropiedad(QStringLiteral("BarWidth"), C::Entero16, 0, {}, repintar(QStringLiteral("BarWidth")));
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0, {}, repintar(QStringLiteral("XPTheme")));
  DeclararPropiedad(QStringLiteral("HeightOption"), C::Entero16, 0, {}, repintar(QStringLiteral("HeightOption")));
  DeclararPropiedad(QStringLiteral("WinCustomColor"), C::Color, 15317152u, {}, repintar(QStringLiteral("WinCustomColor")));
  DeclararPropiedad(QStringLiteral("WinCustomArrowColor"), C::Color, 2888714u, {},
                    repintar(QStringLiteral("WinCustomArrowColor")));
  DeclararPropiedad(QStringLiteral("WinFlatColor"), C::Color, 15582383u, {}, repintar(QStringLiteral("WinFlatColor")));
  DeclararPropiedad(QStringLiteral("WinFlatArrowColor"), C::Color, 4530960u, {}, repintar(QStringLiteral("WinFlatArrowColor")));
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero16, 0, {}, notificar(QStringLiteral("MousePointer")));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero32, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the built-in one.
    Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? ManualGetTheme : v.toInt());
    Notificar(QStringLiteral("WinGetTheme"));
    Redisponer();
  });
  // The gradient, picture and value-box settings are kept and persisted; the bar has one look.
  DeclararPropiedad(QStringLiteral("GradientStart"), C::Color, 255u, {}, repintar(QStringLiteral("GradientStart")));
  DeclararPropiedad(QStringLiteral("GradientCenter"), C::Color, 65280u, {}, repintar(QStringLiteral("GradientCenter")));
  DeclararPropiedad(QStringLiteral("GradientOption"), C::Entero16, 0, {}, repintar(QStringLiteral("GradientOption")));
  DeclararPropiedad(QStringLiteral("GradientBackColor"), C::Color, 12648447u, {},
                    repintar(QStringLiteral("GradientBackColor")));
  DeclararPropiedad(QStringLiteral("GradientEnd"), C::Color, 16711680u, {}, repintar(QStringLiteral("GradientEnd")));
  DeclararPropiedad(QStringLiteral("PictureAutoSize"), C::Logico, false, {}, repintar(QStringLiteral("PictureAutoSize")));
  DeclararPropiedad(QStringLiteral("PictureAlignment"), C::Entero16, 0, {}, repintar(QStringLiteral("PictureAlignment")));
  DeclararPropiedad(QStringLiteral("GradientInverse"), C::Logico, false, {}, repintar(QStringLiteral("GradientInverse")));
  DeclararPropiedad(QStringLiteral("GradCenterLeft"), C::Color, 65280u, {}, repintar(QStringLiteral("GradCenterLeft")));
  DeclararPropiedad(QStringLiteral("GradCenterRight"), C::Color, 65280u, {}, repintar(QStringLiteral("GradCenterRight")));
  DeclararPropiedad(QStringLiteral("GradCenterOption"), C::Entero16, 0, {}, repintar(QStringLiteral("GradCenterOption")));
  DeclararPropiedad(QStringLiteral("GradCenterValue"), C::Entero32, 0, {}, repintar(QStringLiteral("GradCenterValue")));
  DeclararPropiedad(QStringLiteral("BoxShow"), C::Logico, false, {}, notificar(QStringLiteral("BoxShow")));
  DeclararPropiedad(QStringLiteral("BoxOption"), C::Entero16, 0, {}, notificar(QStringLiteral("BoxOption")));
  DeclararPropiedad(QStringLiteral("BoxColor"), C::Color, 16777215u, {}, notificar(QStringLiteral("BoxColor")));
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, notificar(QStringLiteral("Font")));
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u, {}, notificar(QStringLiteral("ForeColor")));
  DeclararPropiedad(QStringLiteral("BoxBorderColor"), C::Color, 11044194u, {}, notificar(QStringLiteral("BoxBorderColor")));
  DeclararPropiedad(QStringLiteral("BoxRefresh"), C::Logico, true, {}, notificar(QStringLiteral("BoxRefresh")));
  DeclararPropiedad(QStringLiteral("GradAppearance"), C::Entero16, 0, {}, repintar(QStringLiteral("GradAppearance")));
  DeclararPropiedad(QStringLiteral("LargeChangeOption"), C::Entero16, 0, {}, notificar(QStringLiteral("LargeChangeOption")));
  DeclararPropiedad(QStringLiteral("LargeChangePointer"), C::Logico, false, {},
                    notificar(QStringLiteral("LargeChangePointer")));
}

// ----- Value model -----

int VyrHScroll::Value() {
  if (ValorEntero(QStringLiteral("Value")) > Max()) Guardar(QStringLiteral("Value"), Max());
  update();
  return ValorEntero(QStringLiteral("Value"));
}

void VyrHScroll::SetValue(int NewValue) {
  NewValue = std::clamp(NewValue, std::min(Min(), Max()), Max());
  if (NewValue == ValorEntero(QStringLiteral("Value")) && !forceChange_) return;
  if (!draggingBarra_ && !pressingFondo_) emit BeforeChange(cancelScrollFlag_);
  forceChange_ = false;
  if (cancelScrollFlag_ != 0) {
    cancelScrollFlag_ = 0;
    return;
  }
  Guardar(QStringLiteral("Value"), NewValue);
  Notificar(QStringLiteral("Value"));
  // A BeforeChange handler may have raised Min meanwhile.
  if (ValorEntero(QStringLiteral("Value")) < Min()) Guardar(QStringLiteral("Value"), Min());
  ColocarBarra();
  DrawControl(true);
  emit Change();
}

void VyrHScroll::SetMax(int NewMax) {
  if (NewMax < Min()) SetMin(NewMax);
  Guardar(QStringLiteral("Max"), NewMax);
  if (ValorEntero(QStringLiteral("Value")) > NewMax) SetValue(NewMax);
  Notificar(QStringLiteral("Max"));
  Redisponer();
}

void VyrHScroll::SetMin(int NewMin) {
  if (NewMin > Max()) Guardar(QStringLiteral("Max"), NewMin);
  Guardar(QStringLiteral("Min"), NewMin);
  if (ValorEntero(QStringLiteral("Value")) < NewMin) Guardar(QStringLiteral("Value"), NewMin);
  Notificar(QStringLiteral("Min"));
  Redisponer();
}

// Steps clamped to Min..Max, formed in 64 bits so that limits near the 32-bit range cannot wrap.
int VyrHScroll::HaciaMin(int d) const {
  const int64_t v = int64_t(ValorEntero(QStringLiteral("Value"))) - d;
  return v > Min() ? static_cast<int>(v) : Min();
}

int VyrHScroll::HaciaMax(int d) const {
  const int64_t v = int64_t(ValorEntero(QStringLiteral("Value"))) + d;
  return v < Max() ? static_cast<int>(v) : Max();
}

// ----- Layout -----

bool VyrHScroll::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  Redisponer();
  return ok;
}

void VyrHScroll::CalcularDimensiones() {
  if (ValorEntero(QStringLiteral("HeightOption")) == HeightSystem && height() != kArrowSize) {
    inLayout_ = true;
    resize(width(), kArrowSize);
    inLayout_ = false;
  }
  const bool sinFlechas = Appearance() == Gradient && ValorEntero(QStringLiteral("GradAppearance")) == GradCustom;
  anchoUp_ = anchoDown_ = sinFlechas ? 0 : kArrowSize;
  fondoLeft_ = sinFlechas ? 1 : kArrowSize;
  barraMinLeft_ = barraRightMargin_ = sinFlechas ? 1 : kArrowSize;
  if (anchoUp_ + anchoDown_ > width()) {
    inLayout_ = true;
    resize(anchoUp_ + anchoDown_, height());
    inLayout_ = false;
  }
  fondoWidth_ = sinFlechas ? width() - 2 : width() - 2 * kArrowSize;
  const int64_t rango = int64_t(Max()) - Min();
  const bool inicial = Max() >= 2100000000 && Min() == 0 && LargeChange() == 1 && SmallChange() == 1;
  if (ValorEntero(QStringLiteral("BarWidth")) != Variable || inicial) {
    barraWidth_ = kArrowSize;
  } else {
    barraWidth_ = double(fondoWidth_) * LargeChange() / (double(LargeChange()) + double(rango));
    if (barraWidth_ < 10) barraWidth_ = 10;
  }
  ColocarBarra();
}

void VyrHScroll::ColocarBarra() {
  const int64_t rango = int64_t(Max()) - Min();
  if (rango != 0) {
    const double v = double(ValorEntero(QStringLiteral("Value"))) - Min();
    barraLeft_ = static_cast<float>(v / double(rango) * (fondoWidth_ - barraWidth_) + anchoUp_);
  } else {
    barraLeft_ = anchoUp_;
  }
}

QRect VyrHScroll::RectBarra() const {
  return QRect(static_cast<int>(std::nearbyint(barraLeft_)), 0, static_cast<int>(std::nearbyint(barraWidth_)), height());
}

VyrHScroll::Parte VyrHScroll::ParteEn(QPoint p) const {
  if (!rect().contains(p)) return Parte::Ninguna;
  if (barraVisible_ && RectBarra().contains(p)) return Parte::Barra;
  if (RectIzquierda().contains(p)) return Parte::Izquierda;
  if (RectDerecha().contains(p)) return Parte::Derecha;
  if (RectPista().contains(p)) return Parte::Pista;
  return Parte::Ninguna;
}

// A standard horizontal scroll bar: room for both arrows and a thumb.
QSize VyrHScroll::sizeHint() const { return QSize(6 * kArrowSize, kArrowSize); }

QSize VyrHScroll::minimumSizeHint() const { return QSize(3 * kArrowSize, kArrowSize); }

void VyrHScroll::Redisponer() {
  if (inLayout_) return;
  if (ValorEntero(QStringLiteral("WinGetTheme")) == AutomaticGetTheme) Guardar(QStringLiteral("WinGetTheme"), ManualGetTheme);
  CalcularDimensiones();
  barraVisible_ = !(barraWidth_ + 2 * kArrowSize > width());
  if (!Enabled()) barraVisible_ = false;
  lastMoveValue_ = -10000;
  setToolTip(toolTip());
  DrawControl(true);
}

void VyrHScroll::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Redisponer();
}

void VyrHScroll::changeEvent(QEvent* e) {
  ControlVyr::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && !inLayout_) Redisponer();
}

// ----- Painting -----

void VyrHScroll::Pintar(QPainter& p) {
  const int apariencia = Appearance();
  if (apariencia < Windows || apariencia > PictureImage) return;
  uint32_t base, flecha;
  switch (apariencia) {
    case Flat:
      base = TranslateColor(ValorColor(QStringLiteral("WinFlatColor")));
      flecha = TranslateColor(ValorColor(QStringLiteral("WinFlatArrowColor")));
      break;
    case Windows:
      base = RGBVyr(193, 210, 238);
      flecha = RGBVyr(77, 97, 133);
      break;
    default:
      base = TranslateColor(ValorColor(QStringLiteral("WinCustomColor")));
      flecha = TranslateColor(ValorColor(QStringLiteral("WinCustomArrowColor")));
      break;
  }
  const bool activo = Enabled();
  if (!activo) {
    base = ColorSistema(ColorCaraBoton);
    flecha = ColorSistema(ColorTextoGris);
  }
  const uint32_t pista = LightenColor(base, 150);
  p.fillRect(RectPista(), ColorQt(pista));
  if (pressingFondo_ && activo) {
    // The pressed side of the track, between the thumb and the arrow.
    const QRect b = RectBarra();
    const QRect lado = trackPointerX_ + fondoLeft_ < b.left() ? QRect(fondoLeft_, 0, b.left() - fondoLeft_, height())
                                                              : QRect(b.right() + 1, 0, RectPista().right() - b.right(), height());
    p.fillRect(lado, ColorQt(ShadeColor(pista, -40, false)));
  }
  auto cara = [&](Parte parte) {
    if (!activo) return base;
    if (presionada_ == parte) return ShadeColor(base, -35, false);
    if (iluminada_ == parte) return LightenColor(base, 70);
    return base;
  };
  auto boton = [&](const QRect& r, Parte parte) {
    if (r.width() <= 0) return;
    p.fillRect(r, ColorQt(cara(parte)));
    if (apariencia != Flat) {
      p.setPen(ColorQt(ShadeColor(cara(parte), -60, false)));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  };
  auto triangulo = [&](const QRect& r, bool izquierda) {
    if (r.width() <= 0) return;
    const QPoint c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(ColorQt(flecha));
    const QPoint izq[3] = {QPoint(c.x() - 2, c.y()), QPoint(c.x() + 2, c.y() - 4), QPoint(c.x() + 2, c.y() + 4)};
    const QPoint der[3] = {QPoint(c.x() + 3, c.y()), QPoint(c.x() - 1, c.y() - 4), QPoint(c.x() - 1, c.y() + 4)};
    p.drawPolygon(izquierda ? izq : der, 3);
  };
  boton(RectIzquierda(), Parte::Izquierda);
  triangulo(RectIzquierda(), true);
  boton(RectDerecha(), Parte::Derecha);
  triangulo(RectDerecha(), false);
  if (barraVisible_) boton(RectBarra(), Parte::Barra);
}

// ----- Mouse -----

void VyrHScroll::mousePressEvent(QMouseEvent* e) {
  ultimoPuntero_ = e->position().toPoint();
  const Parte parte = ParteEn(ultimoPuntero_);
  if (!Enabled()) return;
  setFocus(Qt::MouseFocusReason);
  if (parte == Parte::Barra) {
    const double x = e->position().x() - barraLeft_;
    if (e->button() == Qt::LeftButton) {
      lastScrollValue_ = Value();
      presionada_ = Parte::Barra;
      dragOffsetX_ = x;
      draggingBarra_ = true;
      emit BeforeChange(cancelScrollFlag_);
      DrawControl(true);
    }
    emit ScrollDown();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (parte == Parte::Izquierda || parte == Parte::Derecha) PresionarFlecha(parte);
  else if (parte == Parte::Pista) PresionarPista(e->position().x() - fondoLeft_);
}

void VyrHScroll::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click on an arrow steps once more.
  const Parte parte = ParteEn(e->position().toPoint());
  if (Enabled() && e->button() == Qt::LeftButton && (parte == Parte::Izquierda || parte == Parte::Derecha))
    PresionarFlecha(parte);
  else
    mousePressEvent(e);
}

void VyrHScroll::mouseMoveEvent(QMouseEvent* e) {
  ultimoPuntero_ = e->position().toPoint();
  if (draggingBarra_ && (e->buttons() & Qt::LeftButton)) {
    const int minimo = Min(), maximo = Max();
    const int actual = ValorEntero(QStringLiteral("Value"));
    if (actual < minimo || actual > maximo) {
      // The host narrowed the range during the drag.
      Guardar(QStringLiteral("Value"), std::clamp(actual, std::min(minimo, maximo), maximo));
      SetValue(ValorEntero(QStringLiteral("Value")));
      return;
    }
    const double x = e->position().x() - barraLeft_;
    const double L = barraLeft_ + x - dragOffsetX_;
    int valor;
    if (L < barraMinLeft_) {
      barraLeft_ = barraMinLeft_;
      valor = minimo;
    } else if (L + barraWidth_ > width() - barraRightMargin_) {
      barraLeft_ = width() - barraWidth_ - barraRightMargin_;
      valor = maximo;
    } else if (minimo < maximo) {
      barraLeft_ = L;
      const double pista = double(fondoWidth_) - barraWidth_;
      valor = pista > 0 ? static_cast<int>(std::nearbyint(minimo + (barraLeft_ - barraMinLeft_) * (double(maximo) - minimo) / pista))
                        : minimo;
    } else {
      valor = minimo;
    }
    Guardar(QStringLiteral("Value"), valor);
    DrawControl(true);
    // Scroll once the value rests: two moves in a row at a value not yet announced.
    if (valor == lastMoveValue_) {
      if (Value() != lastScrollValue_) {
        lastScrollValue_ = Value();
        emit Scroll();
      }
      lastMoveValue_ = -10000;
    } else {
      lastMoveValue_ = valor;
    }
    SetValue(valor);
    return;
  }
  if (pressingFondo_ && (e->buttons() & Qt::LeftButton)) {
    trackPointerX_ = e->position().x() - fondoLeft_;
    return;
  }
  if (e->buttons() == Qt::NoButton) {
    const Parte parte = Enabled() ? ParteEn(ultimoPuntero_) : Parte::Ninguna;
    const Parte luz = parte == Parte::Pista ? Parte::Ninguna : parte;
    if (luz != iluminada_) {
      iluminada_ = luz;
      DrawControl(true);
    }
  }
  ControlVyr::mouseMoveEvent(e);
}

void VyrHScroll::mouseReleaseEvent(QMouseEvent* e) {
  ultimoPuntero_ = e->position().toPoint();
  if (draggingBarra_ || (presionada_ == Parte::Barra)) {
    if (e->button() == Qt::LeftButton) {
      forceChange_ = true;
      if (Value() != lastScrollValue_) SetValue(Value());
      draggingBarra_ = false;
      presionada_ = Parte::Ninguna;
      const int v = ValorEntero(QStringLiteral("Value"));
      if (v == Min()) barraLeft_ = barraMinLeft_;
      else if (v == Max()) barraLeft_ = width() - barraWidth_ - barraRightMargin_;
      else ColocarBarra();
      DrawControl(true);
      emit Change();
    }
    emit ScrollUp();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (presionada_ == Parte::Izquierda || presionada_ == Parte::Derecha) SoltarFlecha();
  else if (pressingFondo_) SoltarPista(e->position().x() - fondoLeft_);
}

void VyrHScroll::PresionarFlecha(Parte flecha) {
  presionada_ = flecha;
  DrawControl(true);
  const bool izquierda = flecha == Parte::Izquierda;
  const int v = ValorEntero(QStringLiteral("Value"));
  if (izquierda ? v <= Min() : v >= Max()) return;  // pressed look only
  repeatKind_ = izquierda ? 0 : 1;
  singleStep_ = false;
  SetValue(izquierda ? HaciaMin(SmallChange()) : HaciaMax(SmallChange()));
  ColocarBarra();
  if (ParteEn(ultimoPuntero_) == flecha) repetir_.start();
  else SoltarFlecha();
  DrawControl(true);
}

void VyrHScroll::SoltarFlecha() {
  presionada_ = Parte::Ninguna;
  repetir_.stop();
  repetir_.setInterval(kTrasSoltar);
  DrawControl(true);
}

void VyrHScroll::PresionarPista(double x) {
  pressingFondo_ = true;
  emit BeforeChange(cancelScrollFlag_);
  if (ValorEntero(QStringLiteral("LargeChangeOption")) != LargeDefault) return;
  if (barraLeft_ + barraWidth_ < fondoLeft_ + x) {
    trackPointerX_ = x;
    if (ValorEntero(QStringLiteral("Value")) < Max()) {
      repeatKind_ = 3;
      singleStep_ = false;
      repetir_.start();
      SetValue(HaciaMax(LargeChange()));
      ColocarBarra();
    }
  }
  // Tested against the thumb as it now stands: a page past the pointer comes back in the same press.
  if (fondoLeft_ + x < barraLeft_) {
    trackPointerX_ = x;
    if (ValorEntero(QStringLiteral("Value")) > Min()) {
      repeatKind_ = 2;
      singleStep_ = false;
      repetir_.start();
      SetValue(HaciaMin(LargeChange()));
      ColocarBarra();
    }
  }
  DrawControl(true);
}

void VyrHScroll::SoltarPista(double x) {
  pressingFondo_ = false;
  repetir_.stop();
  repetir_.setInterval(kTrasSoltar);
  if (ValorEntero(QStringLiteral("LargeChangeOption")) == LargeCustom) {
    // The thumb's middle goes to the pointer.
    const int mitad = static_cast<int>(std::nearbyint(barraWidth_)) / 2;
    const int T = static_cast<int>(std::nearbyint(fondoWidth_ - barraWidth_));
    int valor;
    if (x >= mitad && x <= fondoWidth_ - barraWidth_) {
      const double t = x - mitad;
      barraLeft_ = anchoUp_ + t;
      valor = T > 0 ? Min() + static_cast<int>((int64_t(Max()) - Min()) * int64_t(std::nearbyint(t)) / T) : Min();
    } else if (x > mitad) {
      barraLeft_ = anchoUp_ + fondoWidth_ - barraWidth_;
      valor = Max();
    } else {
      barraLeft_ = anchoUp_;
      valor = Min();
    }
    SetValue(valor);
  }
  DrawControl(true);
}

void VyrHScroll::Repetir() {
  repetir_.setInterval(kRepeticion);
  const int v = ValorEntero(QStringLiteral("Value"));
  switch (repeatKind_) {
    case 0: if (v > Min()) SetValue(HaciaMin(SmallChange())); break;
    case 1: if (v < Max()) SetValue(HaciaMax(SmallChange())); break;
    case 2: if (v > Min()) SetValue(HaciaMin(LargeChange())); break;
    case 3: if (v < Max()) SetValue(HaciaMax(LargeChange())); break;
    default: break;
  }
  ColocarBarra();
  const Parte bajo = ParteEn(ultimoPuntero_);
  if (repeatKind_ == 0 || repeatKind_ == 1) {
    const Parte flecha = repeatKind_ == 0 ? Parte::Izquierda : Parte::Derecha;
    if (bajo != flecha || singleStep_) {
      SoltarFlecha();
      Detener();
      return;
    }
  } else {
    // A page stops once the thumb has reached the pointer.
    const bool alcanzado = repeatKind_ == 2 ? fondoLeft_ + trackPointerX_ >= barraLeft_
                                            : barraLeft_ + barraWidth_ >= fondoLeft_ + trackPointerX_;
    if (alcanzado || bajo != Parte::Pista) {
      Detener();
      return;
    }
  }
  const int nuevo = ValorEntero(QStringLiteral("Value"));
  if (!(Min() < nuevo && nuevo < Max())) Detener();
  DrawControl(true);
}

void VyrHScroll::Detener() {
  repetir_.stop();
  DrawControl(true);
}

// ----- Keys -----

void VyrHScroll::keyPressEvent(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  const int v = ValorEntero(QStringLiteral("Value"));
  if (Enabled()) {
    switch (codigo) {
      case 37:
      case 38:
        presionada_ = Parte::Izquierda;
        if (v > Min()) SetValue(HaciaMin(SmallChange()));
        break;
      case 39:
      case 40:
        presionada_ = Parte::Derecha;
        if (v < Max()) SetValue(HaciaMax(SmallChange()));
        break;
      case 36:
        if (v > Min()) SetValue(Min());
        break;
      case 35:
        if (v < Max()) SetValue(Max());
        break;
      case 34: SetValue(HaciaMax(LargeChange())); break;
      case 33: SetValue(HaciaMin(LargeChange())); break;
      default: break;
    }
    ColocarBarra();
    DrawControl(true);
  }
  // The keyboard's own repeat steps again; the bar's timer never runs for keys.
  repetir_.stop();
  repetir_.setInterval(kTrasSoltar);
  emit KeyDown(codigo, shift);
  const QString t = e->text();
  if (t.size() == 1 && t.at(0).unicode() < 256 && t.at(0).unicode() >= 8) {
    int16_t ascii = static_cast<int16_t>(t.at(0).unicode());
    emit KeyPress(ascii);
  }
  const bool navegacion = codigo >= 33 && codigo <= 40;
  if (navegacion) e->accept();
  else e->ignore();
}

void VyrHScroll::keyReleaseEvent(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  if (codigo >= 37 && codigo <= 40) {
    presionada_ = Parte::Ninguna;
    repetir_.stop();
    repetir_.setInterval(kTrasSoltar);
    DrawControl(true);
  }
  emit KeyUp(codigo, shift);
  e->ignore();
}

}  // namespace cimbra
