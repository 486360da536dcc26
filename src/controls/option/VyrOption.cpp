/*
 * Implements an option button that paints its own mark, caption and picture and keeps one choice
 * per parent widget. DeclararTabla declares the properties, and their setters decide which changes
 * repaint. A put of Value goes through SetValue, while the mouse and the space bar go through
 * Seleccionar; both call ClearGroup, which clears the siblings and moves the tab stop. Pintar
 * works in a fixed order because each step leaves measures in members that later steps read: inset
 * and picture size first, then mark, caption and picture.
 */
#include "controls/option/VyrOption.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <set>
#include <tuple>

#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

// Rounds to the nearest integer. Under the default rounding mode a half goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4; a plain cast would cut toward zero and could move the
// caption or its focus frame by a pixel.
int Rnd(double x) { return static_cast<int>(std::nearbyint(x)); }

// The six marks of the themed look, drawn once: 13 x 13 on magenta, which is keyed out.
enum class EstadoMarca { Reposo, Encima, Pulsada };

QImage MarcaTema(EstadoMarca estado, bool elegida) {
  QImage img(13, 13, QImage::Format_RGB32);
  img.fill(QColor(255, 0, 255));
  QPainter p(&img);
  // Smoothed edges would blend with the magenta ground, and the blended pixels would no longer
  // match the key colour and would stay visible around the mark.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRectF circulo(0, 0, 12, 12);
  // Interior: near-white shading diagonally, grey while pressed.
  QLinearGradient interior(0, 0, 12, 12);
  if (estado == EstadoMarca::Pulsada) {
    interior.setColorAt(0, QColor(176, 176, 167));
    interior.setColorAt(1, QColor(222, 222, 214));
  } else {
    interior.setColorAt(0, QColor(220, 220, 215));
    interior.setColorAt(1, QColor(255, 255, 255));
  }
  p.setPen(QPen(QColor(28, 81, 128), 1));
  p.setBrush(interior);
  p.drawEllipse(circulo);
  // The hover ring lies one pixel inside the outline, so the blue edge stays visible around it.
  if (estado == EstadoMarca::Encima) {
    p.setPen(QPen(QColor(248, 179, 48), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1, 1, 10, 10));
  }
  if (elegida) {
    // A round dot 5 pixels across in the circle's middle, rows 4 to 8.
    const QColor verde(33, 161, 33);
    for (const auto& [y, x0, x1] : {std::tuple{4, 5, 7}, {5, 4, 8}, {6, 4, 8}, {7, 4, 8}, {8, 5, 7}})
      p.fillRect(QRect(QPoint(x0, y), QPoint(x1, y)), verde);
  }
  return img;
}

// Draws a mark the first time its state is asked for and returns the stored image afterwards. A
// null image means not drawn yet. The array is static, so the buttons share it and the returned
// reference stays valid while the program runs.
const QImage& MarcaTemaCache(EstadoMarca estado, bool elegida) {
  static QImage marcas[3][2];
  QImage& m = marcas[static_cast<int>(estado)][elegida ? 1 : 0];
  if (m.isNull()) m = MarcaTema(estado, elegida);
  return m;
}

}  // namespace

VyrOption::VyrOption(QWidget* padre) : ControlVyr(padre), MiembrosFuenteVyr(this) {
  leerClavesPorSeparado_ = true;
  // The first move without a button enters, raising MouseEnter alone.
  hoverPorMovimiento_ = true;
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  DeclararTabla();
  // The animation reports the frame number to show, and DrawAnimationFrame paints it over a fresh
  // repaint.
  animacion_.AlAvanzar = [this](int cuadro) { DrawAnimationFrame(cuadro); };
  if (padre) {
    // window() gives the top-level ancestor, so the filter sees the form's resizes however deeply
    // the parent is nested. A button made without a parent watches no form.
    formulario_ = padre->window();
    formulario_->installEventFilter(this);
  }
}

void VyrOption::DeclararTabla() {
  using C = ClaseValor;
  // Four helpers cover the usual kinds of property. This one has no setter of its own, sinPintar
  // stores through FijarSinPintar, and deAspecto and deEfecto add a condition for the redraw.
  // Properties with a range or a side effect are declared in full below.
  auto d = [this](const char* n, C clase, const QVariant& defecto) { DeclararPropiedad(QString::fromLatin1(n), clase, defecto); };
  auto sinPintar = [this](const char* n, C clase, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); });
  };
  // Colours of one look repaint only while that look is shown.
  auto deAspecto = [this](const char* n, C clase, const QVariant& defecto, int apariencia) {
    // The setter runs long after this function has returned, so the lambda must hold its own copy
    // of the name and not a reference to it.
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre, apariencia](const QVariant& v) {
      // Redraws when FijarSinPintar returns true and the look is the one on screen. A new
      // OptionIEOverColor, for example, is bound to look 3 and is stored without a redraw while
      // Appearance is 2.
      if (FijarSinPintar(nombre, v) && Appearance() == apariencia) DrawControl(true);
    });
  };
  auto deEfecto = [this](const char* n, C clase, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) {
      // These properties matter to the caption effect alone, so without CaptionEffect a change is
      // stored and nothing is redrawn.
      if (FijarSinPintar(nombre, v) && ValorLogico(QStringLiteral("CaptionEffect"))) DrawControl(true);
    });
  };
  d("BackColor", C::Color, 0x8000000Fu);
  d("ForeColor", C::Color, 0x80000012u);
  d("Enabled", C::Logico, true);
  d("Font", C::Fuente, font());
  d("Appearance", C::Entero16, 0);
  d("Caption", C::Texto, QString());
  sinPintar("CausesValidation", C::Logico, false);
  sinPintar("OLEDropMode", C::Entero16, 0);
  d("Picture", C::Imagen, QVariant());
  sinPintar("RightToLeft", C::Logico, false);
  d("BackStyle", C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("PictureAnimEnabled"), C::Logico, false, {},
                    [this](const QVariant& v) { SetPictureAnimEnabled(v.toBool()); });
  DeclararPropiedad(QStringLiteral("PictureAnimDelay"), C::Entero16, 100, {},
                    [this](const QVariant& v) { SetPictureAnimDelay(v.toInt()); });
  d("PictureMaskColor", C::Color, 0x00FF00FFu);
  d("PictureUseMask", C::Logico, false);
  // The count divides the picture strip, so it is held at 1 or more: a put of 0 or -3 stores 1.
  // ReadProperties keeps the same rule for loaded values.
  DeclararPropiedad(QStringLiteral("PictureFrames"), C::Entero16, 1, {},
                    [this](const QVariant& v) { FijarPlano(QStringLiteral("PictureFrames"), std::max(1, v.toInt())); });
  DeclararPropiedad(QStringLiteral("PictureAlignment"), C::Entero16, 0, {}, [this](const QVariant& v) {
    // The saved background belongs to the picture's old place. Dropping it makes the next
    // DrawPicture take a new copy where the picture then stands.
    AnimBackground = QImage();
    FijarPlano(QStringLiteral("PictureAlignment"), v);
  });
  d("Alignment", C::Entero16, 0);
  sinPintar("DrawFocus", C::Logico, true);
  d("CaptionStyle", C::Entero16, 0);
  deAspecto("OptionOfficeOverColor", C::Color, 0x00C56A31u, 2);
  deAspecto("OptionOfficeBackColor", C::Color, 0x00D8E9ECu, 2);
  deAspecto("OptionOfficeMarkColor", C::Color, 0u, 2);
  deAspecto("OptionIEOverColor", C::Color, 0x00FFFFFFu, 3);
  deAspecto("OptionIEBackColor", C::Color, 0x00FFFFFFu, 3);
  deAspecto("OptionIEMarkColor", C::Color, 0u, 3);
  deAspecto("OptionCustomStartColor", C::Color, 0x00FFFFFFu, 4);
  deAspecto("OptionCustomEndsColor", C::Color, 0x00FFC0C0u, 4);
  deAspecto("OptionCustomStyle", C::Entero16, 0, 4);
  deAspecto("OptionCustomBorderColor", C::Color, 0x00C56A31u, 4);
  deAspecto("OptionCustomMarkColor", C::Color, 0u, 4);
  // A put of Value has to pass through SetValue, or the siblings would stay chosen and neither the
  // notification nor the Click would be raised.
  DeclararPropiedad(QStringLiteral("Value"), C::Logico, false, {}, [this](const QVariant& v) { SetValue(v.toBool()); });
  deAspecto("Font3D", C::Entero16, 0, 1);
  d("CaptionEffect", C::Logico, false);
  deEfecto("CaptionFontIn", C::Color, 0x00FFC0C0u);
  deEfecto("CaptionFontOut", C::Color, 0u);
  deEfecto("CaptionFontShadow", C::Logico, true);
  deEfecto("CaptionShadowColor", C::Color, 0x0099A8ACu);
  deEfecto("CaptionEffectBorder", C::Entero16, 0);
  sinPintar("MouseIcon", C::Imagen, QVariant());
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  sinPintar("MousePointer", C::Entero16, 0);
  sinPintar("Locked", C::Logico, false);
  d("PictureSelect", C::Logico, false);
  // A new button's state pictures are empty pictures (nothing to draw), not none: they are saved.
  for (const char* n : {"PictureOptioned", "PictureUnOptioned"})
    DeclararPropiedad(QString::fromLatin1(n), C::Imagen, QVariant(), QVariant::fromValue(QPixmap()));
  sinPintar("OptionPic", C::Logico, false);
  sinPintar("OptionPicOptioned", C::Logico, false);
  sinPintar("OptionPicUnOptioned", C::Logico, false);
  d("SelectedBold", C::Logico, false);
  d("BorderOption", C::Logico, false);
  d("BorderColor", C::Color, 0x00A88562u);
  d("RectangleOption", C::Logico, false);
  d("RectangleBackColor", C::Color, 0x00D2F5FFu);
  sinPintar("RectangleFocus", C::Logico, false);
  sinPintar("RectangleColorFocus", C::Color, 0x00B9ECFFu);
  for (const char* n : {"Picture", "Caption", "RectangleOption", "RectangleBackColor", "RectangleFocus", "RectangleColorFocus"})
    EscribirAlFinal(QString::fromLatin1(n));
}

void VyrOption::InitProperties() {
  ControlVyr::InitProperties();
  // The caption starts as the object's name, stored after the base class has set up its own part.
  Guardar(QStringLiteral("Caption"), objectName());
}

bool VyrOption::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  // A stored count below 1 would divide by zero when the strip is cut into frames.
  if (ValorEntero(QStringLiteral("PictureFrames")) < 1) Guardar(QStringLiteral("PictureFrames"), 1);
  return ok;
}

// Applies the side effects of a stored value. Value and SelectedBold are handled together because
// the bold font depends on both: switching SelectedBold on has to look at the present choice, and
// a new choice has to look at SelectedBold.
void VyrOption::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("Value") || nombre == QLatin1String("SelectedBold")) {
    // SelectedBold: the caption is bold exactly while the option is chosen.
    if (ValorLogico(QStringLiteral("SelectedBold"))) {
      // The font is set only when its weight really differs, which spares a needless font change
      // at each store.
      if (font().bold() != Value()) {
        QFont f = font();
        f.setBold(Value());
        setFont(f);
      }
      // Remembers that the bold came from the selection. When SelectedBold is switched off, the
      // branch below removes that bold once and clears the flag. Without the flag, a bold font
      // chosen by hand would be lost at each change of Value on a button that does not use
      // SelectedBold.
      BoldBySelection = Value();
    } else if (BoldBySelection) {
      QFont f = font();
      f.setBold(false);
      setFont(f);
      BoldBySelection = false;
    }
  }
  if (nombre == QLatin1String("MousePointer") || nombre == QLatin1String("MouseIcon")) {
    // Pointer 0 gives up the button's own cursor, so Qt shows the one of the parent widget.
    if (ValorEntero(QStringLiteral("MousePointer")) == 0) unsetCursor();
    else setCursor(Puntero(Qt::ArrowCursor));
  }
}

// ---- selection and the group rule ----

void VyrOption::SetValue(bool valor) {
  // The value is stored first because ClearGroup reads it and leaves at once when the button is
  // not chosen. Click comes after the group is cleared, so a handler already finds the siblings
  // unchosen. Clearing raises no Click, as valor is then false.
  Guardar(QStringLiteral("Value"), valor);
  Notificar(QStringLiteral("Value"));
  ClearGroup();
  // The first put after the user's own selection (space or left release) stays silent.
  if (!ClickRaised && valor) emit Click();
  ClickRaised = false;
  DrawControl(true);
}

// Stores the choice and clears the group but neither redraws nor raises events. The mouse and key
// handlers do that afterwards, in the order each of them needs.
void VyrOption::Seleccionar() {
  // The user's choice is stored without the put: no notification, no Click of its own.
  Guardar(QStringLiteral("Value"), true);
  ClearGroup();
}

// Enforces one choice among the options that are direct children of the same parent; options in
// another container form another group. With A chosen among A, B and C, choosing B calls
// SetValue(false) on A, gives A and C click focus only and makes B the tab stop. A button that is
// not chosen, or has no parent, changes nothing.
void VyrOption::ClearGroup() {
  if (!Value() || !parentWidget()) return;
  for (VyrOption* otra : parentWidget()->findChildren<VyrOption*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (otra == this) continue;
    if (otra->Value()) {
      // SetValue calls ClearGroup on the sibling in turn, which returns at once because its Value
      // is already false. This is what ends the recursion.
      otra->SetValue(false);
      // The group's bold goes with the selection this button shows.
      if (ValorLogico(QStringLiteral("SelectedBold"))) otra->SetFontBold(false);
    }
    // The group's tab stop moves to this button.
    otra->setFocusPolicy(Qt::ClickFocus);
  }
  setFocusPolicy(Qt::StrongFocus);
}

// Sets the tab stops of the whole form in two passes: the first collects the parents that hold a
// chosen option, the second gives each option its focus policy. With soloElegidos false each
// option becomes a stop, which the arrow keys need for moving between siblings; with true the
// stops shrink back to the chosen ones.
void VyrOption::SetGroupTabStops(bool soloElegidos) {
  if (!parentWidget()) return;
  // Every option of the form, whatever its container.
  const auto todas = window()->findChildren<VyrOption*>();
  // The parent widget stands for the group, matching the direct-children rule of ClearGroup.
  std::set<const QWidget*> gruposConElegida;
  for (const VyrOption* o : todas)
    if (o->Value()) gruposConElegida.insert(o->parentWidget());
  // Tab reaches the chosen option of each group; a group with none chosen keeps every option, or
  // Tab could never reach it again.
  for (VyrOption* o : todas)
    o->setFocusPolicy(!soloElegidos || o->Value() || !gruposConElegida.count(o->parentWidget()) ? Qt::StrongFocus
                                                                                                 : Qt::ClickFocus);
}

// Accepts delays from 1 to 32000. A value such as 0 or 32001 raises the warning, leaves the stored
// delay as it was and returns false. A valid delay is stored through FijarSinPintar, and
// ParentResize passes the stored value on when it starts the animation.
bool VyrOption::SetPictureAnimDelay(int valor) {
  if (valor > 32000 || valor < 1) {
    AvisarPropiedadInvalida(QStringLiteral("Tarvo OptionButton Error"));
    return false;
  }
  return FijarSinPintar(QStringLiteral("PictureAnimDelay"), valor);
}

void VyrOption::SetPictureAnimEnabled(bool valor) {
  // The state pictures replace the strip: nothing animates while they are on.
  if (valor && ValorLogico(QStringLiteral("PictureSelect"))) {
    // The property still reads back as true although the animation is stopped, so the wish to
    // animate is kept while the state pictures are in use.
    FijarSinPintar(QStringLiteral("PictureAnimEnabled"), true);
    animacion_.Detener();
    return;
  }
  // The last argument tells whether there is a strip at all; a null picture has no frames to show.
  FijarAnimacionImagen(animacion_, valor, !qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture"))).isNull());
}

// Starts or stops the animation at the form's first resize and does nothing at later ones, because
// ParentResizeDone is set at the top. Starting needs a picture, the animation switched on, more
// than one frame and an enabled button; a missing picture or the use of state pictures stops it
// instead.
void VyrOption::ParentResize() {
  if (ParentResizeDone) return;
  ParentResizeDone = true;
  const bool imagen = !qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture"))).isNull();
  if (!imagen || ValorLogico(QStringLiteral("PictureSelect"))) {
    animacion_.Detener();
  } else if (ValorLogico(QStringLiteral("PictureAnimEnabled")) && ValorEntero(QStringLiteral("PictureFrames")) > 1 &&
             ValorLogico(QStringLiteral("Enabled"))) {
    animacion_.Iniciar(ValorEntero(QStringLiteral("PictureAnimDelay")), ValorEntero(QStringLiteral("PictureFrames")));
  }
}

void VyrOption::showEvent(QShowEvent* e) {
  ControlVyr::showEvent(e);
  // Comes after the base handler, when the button is being shown and the group's focus may still
  // rest on an unchosen option.
  FocusSelectedOption();
}

void VyrOption::FocusSelectedOption() {
  auto* enfocada = qobject_cast<VyrOption*>(QApplication::focusWidget());
  // The focus moves only within a group that already holds it. If another kind of control or an
  // option of another parent has the focus, or nothing has, it is left alone.
  if (!enfocada || !parentWidget() || enfocada->parentWidget() != parentWidget()) return;
  for (VyrOption* o : parentWidget()->findChildren<VyrOption*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (o->Value()) {
      o->setFocus(Qt::OtherFocusReason);
      // One chosen option is enough. If none is chosen the loop ends without touching the focus.
      return;
    }
  }
}

bool VyrOption::eventFilter(QObject* objeto, QEvent* evento) {
  // The resize is only observed: the event still goes to the base filter, whose answer is
  // returned, so the form handles its resize as usual.
  if (objeto == formulario_ && evento->type() == QEvent::Resize) ParentResize();
  return ControlVyr::eventFilter(objeto, evento);
}

// ---- input ----

void VyrOption::CambioHover(bool dentro) {
  // The new state is not needed here because the painters ask MouseInside() themselves; the change
  // only has to trigger a redraw. CambioFoco works the same way with hasFocus().
  Q_UNUSED(dentro);
  DrawControl(true);
}

void VyrOption::CambioFoco(bool conFoco) {
  Q_UNUSED(conFoco);
  DrawControl(true);
}

void VyrOption::mousePressEvent(QMouseEvent* e) {
  // The pressed look is for an unlocked button and the left mouse button. MouseDown below is
  // raised for the other buttons too, and also while the option is locked.
  if (e->button() == Qt::LeftButton && !ValorLogico(QStringLiteral("Locked"))) {
    Pressed_ = true;
    DrawControl(true);
  }
  emit MouseDown(BotonesVB(e->button()), EstadoShiftVB(e->modifiers()), static_cast<float>(e->position().x()),
                 static_cast<float>(e->position().y()));
}

void VyrOption::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || ValorLogico(QStringLiteral("Locked"))) return;
  // Marks that the user's own action accounts for the Click. If a Click handler then puts Value to
  // true, SetValue finds the flag set, raises no second Click and clears it.
  ClickRaised = true;
  Pressed_ = false;
  // Releasing on an option that is already chosen only removes the pressed look: neither MouseUp
  // nor Click follows.
  if (Value()) {
    DrawControl(true);
    return;
  }
  // The choice is stored and drawn before the events go out, so handlers of MouseUp and Click
  // already read Value as true.
  Seleccionar();
  DrawControl(true);
  emit MouseUp(1, EstadoShiftVB(e->modifiers()), static_cast<float>(e->position().x()),
               static_cast<float>(e->position().y()));
  emit Click();
}

void VyrOption::mouseMoveEvent(QMouseEvent* e) {
  // Moves with a button held down do not reach the base class, so its handling of moves stays out
  // of a drag.
  if (e->buttons() != Qt::NoButton) return;
  ControlVyr::mouseMoveEvent(e);
}

void VyrOption::mouseDoubleClickEvent(QMouseEvent* e) {
  DrawControl(true);
  ControlVyr::mouseDoubleClickEvent(e);
}

void VyrOption::keyPressEvent(QKeyEvent* e) {
  const bool bloqueada = ValorLogico(QStringLiteral("Locked"));
  const int k = e->key();
  if (k == Qt::Key_Space && !bloqueada) {
    // An unselected option is selected on the way down, with its own Click; the release clicks again.
    ClickRaised = true;
    Pressed_ = false;
    // Taken before Seleccionar changes Value. While space is held down, the repeated presses find
    // the option already chosen, so they raise no further Click and skip the redraw below.
    const bool selecciona = !Value();
    if (selecciona) {
      Seleccionar();
      emit Click();
    }
    if (selecciona || !e->isAutoRepeat()) DrawControl(true);
    // Set after the redraw request above and cleared again by the key release, which then redraws
    // the mark unpressed.
    Pressed_ = true;
  } else if (k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down) {
    // Siblings that are not chosen normally have click focus only, and Qt's focus chain would skip
    // them. They are opened as tab stops first; right and down then go forward, left and up go
    // back. The key release narrows the stops again.
    SetGroupTabStops(false);
    focusNextPrevChild(k == Qt::Key_Right || k == Qt::Key_Down);
  }
  ElevarTeclas(e);
  // Only space and the arrows are the button's keys; the others (Enter, Esc) reach the form's buttons.
  const bool propia = k == Qt::Key_Space || k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down;
  // Decided after ElevarTeclas so that this answer is the final one. Qt passes a key event that is
  // not accepted on to the parent widget.
  e->setAccepted(propia);
}

void VyrOption::keyReleaseEvent(QKeyEvent* e) {
  // A held key can send repeated releases. They are taken and dropped here, or holding space would
  // raise a Click for each of them.
  if (e->isAutoRepeat()) {
    e->accept();
    return;
  }
  const int k = e->key();
  if (k == Qt::Key_Space && !ValorLogico(QStringLiteral("Locked"))) {
    Pressed_ = false;
    // The press has normally chosen the option already. This covers a release that finds it
    // unchosen, for instance after a Click handler has cleared it.
    if (!Value()) Seleccionar();
    ClickRaised = true;
    DrawControl(true);
    emit Click();
  } else if (k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down) {
    // The option that now has the focus receives the release and reduces the stops for the whole
    // form, whichever option took the press.
    SetGroupTabStops(true);
  }
  ControlVyr::keyReleaseEvent(e);
}

// ---- painting ----

QColor VyrOption::ColorLimpiar() const {
  // A transparent option shows its container's own painting behind the mark and caption.
  if (ValorEntero(QStringLiteral("BackStyle")) == 0) return Qt::transparent;
  return ControlVyr::ColorLimpiar();
}

bool VyrOption::Deshabilitado() const { return !ValorLogico(QStringLiteral("Enabled")); }

// Gives the picture for the present state, which may be null. Measuring, placing and drawing have
// to use this same choice, or the caption would leave room for one picture while another is drawn.
QPixmap VyrOption::PictureActual() const {
  if (ValorLogico(QStringLiteral("PictureSelect")))
    return qvariant_cast<QPixmap>(Valor(Value() ? QStringLiteral("PictureOptioned") : QStringLiteral("PictureUnOptioned")));
  return qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture")));
}

// Names the flag that belongs to the picture chosen by PictureActual, so the two must branch
// alike. DrawPicture reads the flag to decide whether the key colour of a PNG applies.
QString VyrOption::MarcaPNGActual() const {
  if (ValorLogico(QStringLiteral("PictureSelect")))
    return Value() ? QStringLiteral("OptionPicOptioned") : QStringLiteral("OptionPicUnOptioned");
  return QStringLiteral("OptionPic");
}

void VyrOption::GetPictureSize() {
  // Reset first, so that a removed picture leaves no room behind in the mark and caption
  // positions.
  PictureWidth = PictureHeight = 0;
  const QPixmap img = PictureActual();
  if (img.isNull()) return;
  // The width is that of one frame, not of the whole strip, because one frame is shown at a time.
  PictureWidth = AnchoCuadro(img.width(), ValorEntero(QStringLiteral("PictureFrames")));
  PictureHeight = img.height();
}

void VyrOption::Pintar(QPainter& p) {
  // The background under the picture is taken again by this repaint's DrawPicture.
  AnimBackground = QImage();
  GetSystemColors(SysColors);
  const int W = width(), H = height();
  const bool rect = ValorLogico(QStringLiteral("RectangleOption")), borde = ValorLogico(QStringLiteral("BorderOption"));
  // The rectangle look wins when both looks are on, giving an inset of 3 and not 4. OrigenX, the
  // caption and the picture read the inset, so it is set before they run.
  BorderInset = rect ? 3 : borde ? 4 : 0;
  const QString colorBorde = QStringLiteral("BorderColor");
  // Without the rectangle look the frame depends on BorderOption alone. With it, a chosen button
  // is filled and framed, an unchosen one is filled and framed under the mouse, and otherwise
  // neither is drawn.
  if (!rect) {
    if (borde) Marco(p, colorBorde);
  } else if (Value()) {
    // The focus colour gives way to the normal fill while the mouse is over the button.
    const bool foco = hasFocus() && !MouseInside();
    p.fillRect(QRect(0, 0, W, H), ColorQt(ValorColor(foco ? QStringLiteral("RectangleColorFocus") : QStringLiteral("RectangleBackColor"))));
    Marco(p, colorBorde);
  } else if (MouseInside()) {
    p.fillRect(QRect(0, 0, W, H), ColorQt(ValorColor(QStringLiteral("RectangleBackColor"))));
    Marco(p, colorBorde);
  }
  // Has to come before the mark: the painters place it by PictureWidth, and the caption then needs
  // the mark's width. The caption goes before the picture so that an animation background copied
  // in DrawPicture already includes any text beneath it.
  GetPictureSize();
  marca_ = QRect();
  switch (Appearance()) {
    case WindowsThemeOption: DrawWinOption(p); break;
    case Standard3DOption: Draw3DOption(p); break;
    case OfficeThemeOption: DrawOfficeOption(p); break;
    case IEWindowsOption: DrawIEOption(p); break;
    case CustomOption: DrawCustomOption(p); break;
    default: break;
  }
  DrawCaptionAll(p);
  DrawPicture(p);
}

// Draws a one-pixel frame moved in by dentro on each side. With the default 0 it runs along the
// control's edge, and larger values give nested frames.
void VyrOption::Marco(QPainter& p, const QString& propiedadColor, int dentro) const {
  RectanguloGdi(p, dentro, dentro, width() - dentro, height() - dentro, 1, TranslateColor(ValorColor(propiedadColor)));
}

void VyrOption::DrawBorder() {
  PintarEncima([this](QPainter& p) { Marco(p, QStringLiteral("BorderColor")); });
}

void VyrOption::DrawBorder1() {
  // Draws over the same outer pixels as DrawBorder but in the back colour, which makes that border
  // disappear.
  PintarEncima([this](QPainter& p) { Marco(p, QStringLiteral("BackColor")); });
}

void VyrOption::DrawBorder2() {
  PintarEncima([this](QPainter& p) {
    // Insets 1, 2 and 3 fill a band three pixels thick just inside the outer frame, which stays
    // untouched.
    for (int dentro = 1; dentro <= 3; ++dentro) Marco(p, QStringLiteral("RectangleColorFocus"), dentro);
  });
}

QPixmap VyrOption::CaptureWindow(QWidget* hWndSrc, bool Client, int LeftSrc, int TopSrc, int WidthSrc, int HeightSrc) {
  Q_UNUSED(Client);
  if (!hWndSrc || WidthSrc <= 0 || HeightSrc <= 0) return QPixmap();
  // Pixels beyond the window come out in the window's background, as a screen copy past its edge would not.
  QPixmap copia(WidthSrc, HeightSrc);
  copia.fill(hWndSrc->palette().color(hWndSrc->backgroundRole()));
  // Only the part inside the window can be grabbed. With LeftSrc = -5 and WidthSrc = 20 on a
  // window 100 pixels wide, this part starts at 0 and is 15 wide. It is drawn at 0 - (-5) = 5, and
  // the first five columns keep the background.
  const QRect dentro = QRect(LeftSrc, TopSrc, WidthSrc, HeightSrc) & hWndSrc->rect();
  if (!dentro.isEmpty()) {
    QPainter p(&copia);
    p.drawPixmap(dentro.topLeft() - QPoint(LeftSrc, TopSrc), hWndSrc->grab(dentro));
  }
  return copia;
}

// Finds the left edge of the mark for the looks other than the themed one. It reads BorderInset
// and PictureWidth, so Pintar must have set both. On a control 100 wide with no inset and right
// alignment, the mark starts at 100 - 13 = 87; a right-justified picture 16 wide moves it to 100 -
// 16 - 14 = 70 in the Office look.
int VyrOption::OrigenX(int pintor) const {
  const int W = width(), I = BorderInset, PW = PictureWidth;
  const int al = ValorEntero(QStringLiteral("PictureAlignment"));
  const bool conImagen = !PictureActual().isNull();
  const bool izquierda = ValorEntero(QStringLiteral("Alignment")) == 0;
  // In the 3D look without a picture, pressing moves the mark one pixel inward: right on a
  // left-aligned button and left on a right-aligned one.
  const bool pulsada3D = pintor == Standard3DOption && Pressed_;
  const int derechaExtra = pintor == IEWindowsOption ? 13 : 14;
  if (izquierda) {
    if (conImagen && al == LeftJustifyPicture) return PW + I + 1;
    if (conImagen || pulsada3D) return I + 1;
    return I;
  }
  if (conImagen && al == RightJustifyPicture) return W - PW - I - derechaExtra;
  if (conImagen || pulsada3D) return W - I - derechaExtra;
  return W - I - 13;
}

void VyrOption::Anillo(QPainter& p, int X0, int Y0, uint32_t c) {
  // Each run holds start x, start y, end x and end y, counted from the mark's corner. The twelve
  // runs together close the ring.
  const int runs[12][4] = {{0, 4, 0, 8},  {1, 2, 1, 4},  {1, 8, 1, 10},  {2, 1, 4, 1},  {2, 10, 4, 10},  {4, 0, 8, 0},
                           {4, 11, 8, 11}, {8, 1, 10, 1}, {8, 10, 10, 10}, {11, 4, 11, 8}, {10, 2, 10, 4}, {10, 8, 10, 10}};
  for (const auto& r : runs) DrawLine(p, X0 + r[0], Y0 + r[1], X0 + r[2], Y0 + r[3], c);
}

void VyrOption::Relleno(QPainter& p, int X0, int Y0, uint32_t c) {
  const uint32_t col = c;
  // The block covers most of the disc, and the three lines add the columns and the row it leaves
  // open. It also covers points of the ring, such as (2, 1), so Anillo has to be drawn after it.
  RectanguloGdi(p, X0 + 2, Y0 + 1, X0 + 10, Y0 + 10, 1, col, 0, &col);
  DrawLine(p, X0 + 10, Y0 + 4, X0 + 10, Y0 + 8, c);
  DrawLine(p, X0 + 4, Y0 + 10, X0 + 8, Y0 + 10, c);
  DrawLine(p, X0 + 1, Y0 + 4, X0 + 1, Y0 + 8, c);
}

void VyrOption::Punto(QPainter& p, int X0, int Y0, uint32_t c) {
  // The test sits here so that the painters can call this without looking at Value themselves.
  if (!Value()) return;
  DrawLine(p, X0 + 5, Y0 + 4, X0 + 7, Y0 + 4, c);
  DrawLine(p, X0 + 4, Y0 + 5, X0 + 8, Y0 + 5, c);
  DrawLine(p, X0 + 4, Y0 + 6, X0 + 8, Y0 + 6, c);
  DrawLine(p, X0 + 5, Y0 + 7, X0 + 7, Y0 + 7, c);
}

void VyrOption::DrawWinOption(QPainter& p) {
  // Set before the early returns, because the caption and the picture are placed by the mark's
  // width even when no mark is drawn.
  MarkWidth = MarkHeight = 13;
  const int al = ValorEntero(QStringLiteral("Alignment"));
  if (al != 0 && al != 1) return;
  const int W = width(), H = height(), PW = PictureWidth;
  // The built-in marks know the four picture places only.
  const int pa = ValorEntero(QStringLiteral("PictureAlignment"));
  if (pa < 0 || pa > 3) return;
  const bool justificada = pa == (al == 0 ? LeftJustifyPicture : RightJustifyPicture);
  // The built-in marks keep one pixel from the edge whatever the border inset.
  const int x = al == 0 ? (justificada ? PW + 1 : 1) : (justificada ? W - MarkWidth - PW - 1 : W - MarkWidth - 1);
  // On a control 100 wide, a right-aligned mark starts at 100 - 13 - 1 = 86, or at 70 beside a
  // right-justified picture 16 wide. The height is centred by the full 13 pixels here, while the
  // other looks centre by 11.
  const int y = (H - MarkHeight) / 2;
  marca_ = QRect(x, y, 13, 13);
  if (Deshabilitado()) {
    const uint32_t gris = ShadeColor(SysColors[3], 30, true);
    // The pen and brush change for the grey mark, so they are saved and restored; the caption and
    // the picture are drawn later with the same painter.
    p.save();
    p.setPen(ColorQt(al == 0 ? gris : SysColors[3]));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(x, y, 12, 12));
    if (Value()) {
      p.setBrush(ColorQt(gris));
      p.drawEllipse(QRect(x + 4, y + 4, 4, 4));
    }
    p.restore();
    return;
  }
  // Pressed wins over hover, so a button held down under the mouse shows the pressed mark.
  const EstadoMarca estado = Pressed_ ? EstadoMarca::Pulsada : MouseInside() ? EstadoMarca::Encima : EstadoMarca::Reposo;
  DibujarConClave(p, QPoint(x, y), MarcaTemaCache(estado, Value()), RGBVyr(255, 0, 255));
}

void VyrOption::Draw3DOption(QPainter& p) {
  MarkWidth = MarkHeight = 13;
  const int al = ValorEntero(QStringLiteral("Alignment"));
  if (al != 0 && al != 1) return;
  const int X0 = OrigenX(Standard3DOption), Y0 = (height() - 11) / 2;
  marca_ = QRect(X0, Y0, 12, 12);
  const uint32_t S = SysColors[3], D = SysColors[5], Hh = SysColors[6];
  const uint32_t F = Pressed_ ? SysColors[1] : SysColors[6];
  auto L = [&](int a, int b, int c, int d, uint32_t col) { DrawLine(p, X0 + a, Y0 + b, X0 + c, Y0 + d, col); };
  // The face is left unfilled on a disabled, left-aligned button. Where it is filled this comes
  // first, because the block covers points of the inner arc, such as (2, 2), that are drawn below.
  if (!(Deshabilitado() && al == 0)) {
    RectanguloGdi(p, X0 + 2, Y0 + 1, X0 + 9, Y0 + 9, 1, F, 0, &F);
    L(9, 4, 9, 8, F);
    L(4, 9, 8, 9, F);
  }
  // The runs follow the ring of Anillo but in two colours, S along the upper left and Hh along the
  // lower right. The lines in D then add a second arc inside the upper left.
  L(0, 4, 0, 8, S);
  L(1, 2, 1, 4, S);
  L(1, 8, 1, 10, S);
  L(2, 1, 4, 1, S);
  L(2, 10, 4, 10, Hh);
  L(4, 0, 8, 0, S);
  L(4, 11, 8, 11, Hh);
  L(8, 1, 10, 1, S);
  L(8, 10, 10, 10, Hh);
  L(11, 4, 11, 8, Hh);
  L(10, 2, 10, 4, Hh);
  L(10, 8, 10, 10, Hh);
  L(4, 1, 8, 1, D);
  L(2, 2, 4, 2, D);
  L(8, 2, 10, 2, D);
  p.fillRect(QRect(X0 + 2, Y0 + 3, 1, 1), ColorQt(D));
  p.fillRect(QRect(X0 + 2, Y0 + 8, 1, 1), ColorQt(D));
  L(1, 4, 1, 8, D);
  Punto(p, X0, Y0, Deshabilitado() ? S : 0u);
}

void VyrOption::DrawOfficeOption(QPainter& p) {
  MarkWidth = MarkHeight = 13;
  const int al = ValorEntero(QStringLiteral("Alignment"));
  if (al != 0 && al != 1) return;
  const int X0 = OrigenX(OfficeThemeOption), Y0 = (height() - 11) / 2;
  marca_ = QRect(X0, Y0, 12, 12);
  const uint32_t over = TranslateColor(ValorColor(QStringLiteral("OptionOfficeOverColor")));
  const uint32_t back = TranslateColor(ValorColor(QStringLiteral("OptionOfficeBackColor")));
  const uint32_t mark = TranslateColor(ValorColor(QStringLiteral("OptionOfficeMarkColor")));
  // A disabled button keeps what lies behind it, since only the ring and dot are drawn, both in
  // one grey. Otherwise the fill is the back colour, or a light tint of the over colour under the
  // mouse, darkened while pressed. A press without the mouse inside still shows the back colour.
  if (!Deshabilitado()) {
    uint32_t fill = back;
    if (MouseInside()) fill = Pressed_ ? ShadeColor(LightenColor(over, 176), -25, true) : LightenColor(over, 176);
    Relleno(p, X0, Y0, fill);
  }
  Anillo(p, X0, Y0, Deshabilitado() ? SysColors[3] : over);
  Punto(p, X0, Y0, Deshabilitado() ? SysColors[3] : mark);
}

void VyrOption::DrawIEOption(QPainter& p) {
  MarkWidth = MarkHeight = 13;
  const int al = ValorEntero(QStringLiteral("Alignment"));
  if (al != 0 && al != 1) return;
  const int H = height(), X0 = OrigenX(IEWindowsOption), Y0 = (H - 11) / 2;
  marca_ = QRect(X0, Y0, 12, 12);
  const uint32_t base = TranslateColor(ValorColor(QStringLiteral("OptionIEOverColor")));
  const uint32_t mark = TranslateColor(ValorColor(QStringLiteral("OptionIEMarkColor")));
  // Disabled, this look draws no ring or fill: a chosen option shows just its dot and an unchosen
  // one shows nothing.
  if (Deshabilitado()) {
    Punto(p, X0, Y0, SysColors[3]);
    return;
  }
  if (!MouseInside()) {
    Relleno(p, X0, Y0, LightenColor(base, 176));
    Anillo(p, X0, Y0, RGBVyr(137, 173, 228));
  } else {
    // Shades for five nested circles from the rim inward, released in the first row and pressed in
    // the second. Released, they rise by 15 from -48 to 12, so the middle is lightest. Pressed,
    // the rim stays at -48 and the inner ones fall from -8 to -53, so the middle is darkest.
    const int cantidades[2][5] = {{-48, -33, -18, -3, 12}, {-48, -8, -23, -38, -53}};
    const QPoint centro(X0 + 5, (H - 12) / 2 + 6);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
      // The radius runs from 5 down to 1, so each circle lies inside the one before.
      const int radio = 5 - i;
      p.setPen(ColorQt(ShadeColor(base, cantidades[Pressed_ ? 1 : 0][i], true)));
      p.drawEllipse(centro, radio, radio);
    }
    p.restore();
    const uint32_t c48 = ShadeColor(base, -48, true);
    for (const QPoint q : {QPoint(10, 7), QPoint(9, 9), QPoint(7, 10)}) p.fillRect(QRect(X0 + q.x(), Y0 + q.y(), 1, 1), ColorQt(c48));
    Anillo(p, X0, Y0, ShadeColor(base, -58, true));
  }
  Punto(p, X0, Y0, mark);
}

void VyrOption::DrawCustomOption(QPainter& p) {
  MarkWidth = MarkHeight = 13;
  const int al = ValorEntero(QStringLiteral("Alignment"));
  if (al != 0 && al != 1) return;
  const int X0 = OrigenX(CustomOption), Y0 = (height() - 11) / 2;
  marca_ = QRect(X0, Y0, 12, 12);
  const uint32_t start = TranslateColor(ValorColor(QStringLiteral("OptionCustomStartColor")));
  const uint32_t ends = TranslateColor(ValorColor(QStringLiteral("OptionCustomEndsColor")));
  const uint32_t border = TranslateColor(ValorColor(QStringLiteral("OptionCustomBorderColor")));
  const uint32_t mark = TranslateColor(ValorColor(QStringLiteral("OptionCustomMarkColor")));
  if (!Deshabilitado()) {
    const int estilo = ValorEntero(QStringLiteral("OptionCustomStyle"));
    // A style outside 0 to 3 gets no fill but still has its ring and dot.
    if (estilo >= 0 && estilo <= 3) {
      // Styles 0 and 1 shade from top to bottom, 2 and 3 from side to side; the even styles begin
      // with the start colour. Comparing with Pressed_ reverses this: style 0 begins with start at
      // rest and with ends while pressed, and style 1 does the opposite.
      const bool vertical = estilo <= 1;
      // Start is the lit side; pressing swaps the ends.
      const bool startPrimero = (estilo == 0 || estilo == 2) != Pressed_;
      Gradient.Attach(&p);
      Gradient.UseColourPositions = false;
      Gradient.SetColours({startPrimero ? start : ends, startPrimero ? ends : start});
      Gradient.SetColourPositions({0});
      if (vertical) Gradient.DrawLinearGradient(X0 + 2, Y0 + 1, 8, 9, true, 0);
      else Gradient.DrawLinearGradient(X0 + 1, Y0 + 2, 9, 8, false, 0);
      // Detached at once, as the painter belongs to this repaint and the gradient object outlives
      // it.
      Gradient.Attach(nullptr);
      // Fill the four open pixels on each side from their neighbours in the band.
      const QImage* sup = dynamic_cast<QImage*>(p.device());
      auto copia = [&](int xd, int yd, int xs, int ys) {
        // Colours can be read back only when the painter works on a QImage; on another device the
        // open pixels are left as they are.
        if (sup && sup->rect().contains(xs, ys)) p.fillRect(QRect(xd, yd, 1, 1), sup->pixelColor(xs, ys));
      };
      // A vertical gradient has one colour per row, so each side pixel copies its neighbour in the
      // same row. A horizontal one has one colour per column, so row 3 serves for both the top and
      // the bottom pixel.
      for (int k = 4; k <= 7; ++k) {
        if (vertical) {
          copia(X0 + 1, Y0 + k, X0 + 2, Y0 + k);
          copia(X0 + 10, Y0 + k, X0 + 9, Y0 + k);
        } else {
          copia(X0 + k, Y0 + 1, X0 + k, Y0 + 3);
          copia(X0 + k, Y0 + 10, X0 + k, Y0 + 3);
        }
      }
    }
  }
  // Comes after the gradient because the shaded band also covers points of the ring.
  Anillo(p, X0, Y0, Deshabilitado() ? SysColors[3] : border);
  Punto(p, X0, Y0, Deshabilitado() ? SysColors[3] : mark);
}

// Computes the text rectangle, the focus rectangle and the text flags from plain measures. The
// height of wrapped text comes from a callback, so the geometry needs neither widget nor painter.
// An alignment other than 0 or 1, or a picture place outside 0 to 3, gives no result, and the
// caller then draws no caption. A single line is placed by its font height, a wrapped one by the
// measured block.
std::optional<LugarCaption> UbicarCaption(const MedidasCaption& m, PintorCaption pintor,
                                          const std::function<int(const QRect&, uint32_t)>& altoEnvuelto) {
  const int al = m.alignment, pa = m.pictureAlignment;
  if ((al != 0 && al != 1) || pa < 0 || pa > 3) return std::nullopt;
  const int W = m.W, H = m.H, MW = m.MW, I = m.I, PW = m.PW, P = m.P;
  const double TW = m.TW, TH = m.TH;
  const bool plano = pintor == PintorCaption::Plano, relieve = pintor == PintorCaption::Relieve;
  const bool imagenDerecha = pa == 1 || pa == 3;
  LugarCaption r;
  RectGdi& T = r.texto;
  RectGdi& F = r.foco;
  T = {0, 0, W, H};
  r.banderas = (al == 1 ? uint32_t{DT_RIGHT} : 0u) | (m.envuelta ? uint32_t{DT_WORDBREAK} : uint32_t{DT_SINGLELINE});
  if (!m.envuelta) {
    // The difference is rounded before it is halved: with H = 20 and TH = 14.4, 5.6 becomes 6 and
    // the top is 3.
    T.top = Rnd(H - TH) / 2;
    if (al == 0 && imagenDerecha) {
      T.left = pintor == PintorCaption::Efecto ? MW + 5 : MW + I + 5;
      if (TW + 1 > T.Ancho() + P) T.right = W - P;
      F.left = T.left - 1;
      F.right = TW + 1 > T.Ancho() + P ? T.right + 1 : Rnd(TW + T.left + 2);
      F.bottom = plano ? Rnd(TH + T.top + 2) : Rnd(TH + T.top + 3);
    } else if (al == 0) {
      // For a plain caption with W = 200, H = 20, MW = 13, P = 0, TW = 50 and TH = 14, the text
      // starts at 18. The focus frame runs from 15 to 50 + 18 + 3 = 71 across and from 1 to 19
      // down.
      T.left = MW + P + 5;
      const bool llena = TW + 2 > T.Ancho();
      F.left = plano ? T.left - 3 : T.left - 2;
      if (plano && m.borde) F.right = llena ? W - 2 : W - 4;
      else F.right = llena ? W - 1 : Rnd(TW + T.left + (plano ? 3 : 2));
      F.bottom = plano ? Rnd(TH + T.top + 1) + 1 : relieve ? Rnd(TH + T.top + 2) : Rnd(TH + T.top + 3);
    } else if (imagenDerecha) {
      T.left = Rnd(W - (TW + MW + P + 5 + 3));
      T.right = relieve ? W - MW - P - I - 5 : W - MW - P - 5;
      if (TW + 1 > T.Ancho() + (relieve ? -P : P)) T.left = 0;
      F.left = TW + 1 > T.Ancho() + P ? 0 : Rnd(W - (TW + MW + 5 + 2 + P));
      F.right = T.right + 3;
      F.bottom = Rnd(TH + T.top + 3);
    } else {
      // For the same sizes with right alignment and no inset, T spans 129 to 182. The text is set
      // against the right edge and so begins near 132, and the focus frame runs from 130 to 185.
      T.left = Rnd(W - (TW + MW + 5 + 3));
      T.right = W - MW - I - 5;
      if (TW + 1 > T.Ancho() + (relieve ? P : -P)) T.left = PW + 3;
      F.left = TW + 1 > T.Ancho() + P ? P : Rnd(W - (TW + MW + 5 + 2) - I);
      F.right = T.right + 3;
      F.bottom = Rnd(TH + T.top + 3);
    }
  } else {
    // Measured first in M, whose right edge may differ from the text's by the picture's room.
    RectGdi M{0, 0, W, H};
    if (al == 0 && imagenDerecha) {
      M.left = T.left = MW + 5;
      if (TW + 2 > W - M.left + (relieve ? P : -P)) M.right = W - P;
      if (TW + 1 > W - T.left + (relieve ? P : -P)) T.right = W - P;
    } else if (al == 0) {
      M.left = T.left = MW + P + 5;
    } else if (imagenDerecha) {
      M.left = T.left = std::max(0, Rnd(W - (TW + MW + 5 + 2 + P)));
      M.right = T.right = W - MW - P - 5;
    } else {
      M.left = T.left = std::max(PW + 3, Rnd(W - (TW + MW + 5 + 2)));
      M.right = T.right = W - MW - 5;
    }
    // Measured after M has its final edges, because the width decides where lines break. A block
    // 28 high in a control of 40 starts at 6.
    const int B = altoEnvuelto(M.Qt(), r.banderas);
    T.top = (H - B) / 2;
    if (al == 0 && imagenDerecha) {
      F.left = T.left - 1;
      const bool llena = plano ? TW + 1 > T.Ancho() - P : TW + 2 > T.Ancho();
      F.right = llena ? T.right + 1 : Rnd(TW + T.left + 2);
      F.bottom = T.top + B + (relieve ? 4 : 3);
    } else if (al == 0) {
      F.left = plano ? T.left - 1 : T.left - 2;
      F.right = TW + 2 > T.Ancho() ? W - 1 : Rnd(TW + T.left + 2);
      F.bottom = T.top + B + 3;
    } else if (imagenDerecha) {
      F.left = TW + 1 > T.Ancho() + P ? 0 : Rnd(W - (TW + MW + 5 + 2 + P));
      F.right = T.right + 3;
      F.bottom = T.top + B + 4;
    } else {
      F.left = TW + 1 > T.Ancho() + P ? P : Rnd(W - (TW + MW + 5 + 2));
      F.right = T.right + 3;
      F.bottom = T.top + B + (plano ? 3 : 4);
    }
  }
  // Text taller than the control gets a negative top, so the focus frame is held between 0 and H.
  F.top = std::max(0, T.top - 2);
  F.bottom = std::min(H, F.bottom);
  return r;
}

void VyrOption::DrawCaptionAll(QPainter& p) {
  // Emptied first, so that leaving early keeps no rectangles from an earlier repaint.
  texto_ = foco_ = QRect();
  const bool efecto = ValorLogico(QStringLiteral("CaptionEffect"));
  const bool relieve = !efecto && Appearance() == Standard3DOption;
  const PintorCaption pintor = efecto ? PintorCaption::Efecto : relieve ? PintorCaption::Relieve : PintorCaption::Plano;
  const int W = width(), H = height();
  const QFontMetricsF fm(font());
  const QString caption = Caption();
  MedidasCaption m;
  m.W = W;
  m.H = H;
  m.MW = MarkWidth;
  m.I = BorderInset;
  m.PW = PictureWidth;
  // The room the picture takes beside the caption: its width, the inset and 3 pixels of gap, or
  // the inset alone without a picture.
  m.P = PictureActual().isNull() ? BorderInset : PictureWidth + BorderInset + 3;
  // The ampersands mark the access key and are not shown as characters, so "&Open" is measured as
  // "Open".
  m.TW = fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
  m.TH = fm.height();
  m.alignment = ValorEntero(QStringLiteral("Alignment"));
  m.pictureAlignment = ValorEntero(QStringLiteral("PictureAlignment"));
  m.envuelta = ValorEntero(QStringLiteral("CaptionStyle")) != 0;
  m.borde = ValorLogico(QStringLiteral("BorderOption")) || ValorLogico(QStringLiteral("RectangleOption"));
  const auto lugar = UbicarCaption(m, pintor, [&](const QRect& M, uint32_t banderas) {
    QRect medida = M;
    // DT_CALCRECT asks for the size alone: the rectangle is adjusted to the wrapped text and
    // nothing is painted yet.
    DrawTextVyr(p, caption, medida, banderas | DT_CALCRECT);
    return medida.height();
  });
  if (!lugar) return;
  const QRect T = lugar->texto.Qt();
  const uint32_t banderas = lugar->banderas;
  texto_ = T;
  const bool gris = Deshabilitado();
  const uint32_t S = SysColors[3], L = SysColors[6];
  std::vector<PasadaTexto> pasadas;
  uint32_t cara = gris ? S : TranslateColor(ValorColor(QStringLiteral("ForeColor")));
  bool conTexto = true;
  if (efecto) {
    cara = gris ? S : TranslateColor(ValorColor(QStringLiteral("CaptionFontIn")));
    const uint32_t sombra = TranslateColor(ValorColor(QStringLiteral("CaptionShadowColor")));
    const uint32_t fuera = TranslateColor(ValorColor(QStringLiteral("CaptionFontOut")));
    // The shadow is listed first, offset by 1 and 2, so that the outline and the face are painted
    // over it.
    if (ValorLogico(QStringLiteral("CaptionFontShadow"))) pasadas.push_back({1, 2, sombra});
    // Four copies shifted by one pixel outline the letters. CaptionEffectBorder 1 adds the
    // diagonal copies, which also closes the corners.
    for (const QPoint d : {QPoint(-1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(1, 0)}) pasadas.push_back({d.x(), d.y(), fuera});
    if (ValorEntero(QStringLiteral("CaptionEffectBorder")) == 1)
      for (const QPoint d : {QPoint(-1, 1), QPoint(-1, -1), QPoint(1, 1), QPoint(1, -1)}) pasadas.push_back({d.x(), d.y(), fuera});
  } else if (relieve) {
    // Each style lists shifted copies to be drawn behind the face, light, dark or both. Style 0 is
    // flat and gets a light copy only when disabled. A value outside 0 to 5 draws no text, though
    // the focus frame may still appear.
    switch (ValorEntero(QStringLiteral("Font3D"))) {
      case 0:
        if (gris) pasadas = {{1, 1, L}};
        break;
      case 1: pasadas = {{1, 1, L}}; break;
      case 2: pasadas = {{-1, -1, L}}; break;
      case 3: pasadas = {{-1, -1, S}, {1, 1, L}}; break;
      case 4: pasadas = {{-1, -1, L}, {1, 1, S}}; break;
      case 5: pasadas = {{1, 1, S}}; break;
      default: conTexto = false; break;
    }
  }
  if (conTexto) TextoEnPasadas(p, caption, T, banderas, pasadas, cara);
  // The dotted focus rectangle around the caption; the plain caption of the rectangle look leaves
  // the focus to the rectangle's fill.
  const bool foco = !caption.trimmed().isEmpty() && ValorLogico(QStringLiteral("DrawFocus")) &&
                    !ValorLogico(QStringLiteral("Locked")) && hasFocus() && !gris &&
                    !(ValorLogico(QStringLiteral("RectangleOption")) && pintor == PintorCaption::Plano);
  if (foco) {
    foco_ = lugar->foco.Qt();
    RectanguloFoco(p, foco_, SysColors[7]);
  }
}

void VyrOption::DrawPicture(QPainter& p) {
  const QPixmap img = PictureActual();
  if (img.isNull()) return;
  const int W = width(), H = height(), M = MarkWidth, I = BorderInset, P = PictureWidth;
  const double TW = QFontMetricsF(font()).horizontalAdvance(Caption());
  const int al = ValorEntero(QStringLiteral("Alignment")), pa = ValorEntero(QStringLiteral("PictureAlignment"));
  // With W = 200, M = 13, P = 16, I = 0 and TW = 50, a picture after a left-aligned caption starts
  // at 50 + 13 + 5 + 2 = 70, or at 200 - 16 = 184 when the caption is too long. An alignment or
  // place outside the known values keeps the previous PictureLeft.
  if ((al == 0 || al == 1) && pa >= 0 && pa <= 3) {
    if (pa == LeftJustifyPicture) PictureLeft = I;
    else if (pa == RightJustifyPicture) PictureLeft = W - P - I;
    else if (al == 0 && pa == 0) PictureLeft = M + I + 3;
    else if (al == 0) PictureLeft = TW + 2 > W - (M + 5) ? W - P - I : Rnd(TW + M + 5 + 2 + I);
    else if (pa == 0) PictureLeft = TW + 2 > W - (M + 5) ? I : Rnd(W - (TW + M + 5 + P + 4) - I);
    else PictureLeft = W - M - P - I - 3;
  }
  PictureTop = (H - PictureHeight) / 2;
  const QRect lugar(PictureLeft, PictureTop, P, PictureHeight);
  const int cuadros = ValorEntero(QStringLiteral("PictureFrames"));
  // The background has to be copied before the picture covers it, since the animation lays its
  // later frames over this copy.
  if (ValorLogico(QStringLiteral("PictureAnimEnabled")) && cuadros > 1 && AnimBackground.isNull())
    AnimBackground = Superficie().copy(lugar);
  const QImage cuadro = CuadroDeTira(img.toImage(), 0, cuadros);
  if (Deshabilitado()) {
    // The silhouette is blended with what is already painted there, so that part of the surface is
    // passed along. No key colour is applied on this path.
    const QImage fondo = Superficie().copy(lugar);
    p.drawImage(lugar.topLeft(), SiluetaDeshabilitada(fondo, cuadro, ShadeColor(SysColors[3], 10, false), false));
    return;
  }
  // The mask colour, or a PNG's key colour (the picture page composed it over that colour).
  const int64_t clave = ValorLogico(QStringLiteral("PictureUseMask"))
                            ? int64_t{TranslateColor(ValorColor(QStringLiteral("PictureMaskColor")))}
                        : ValorLogico(MarcaPNGActual()) ? int64_t{kColorClavePNG}
                                                        : int64_t{-1};
  // A normal repaint shows frame 0 of the strip; a key of -1 means that no colour is left out.
  DibujarConClave(p, lugar.topLeft(), cuadro, clave);
}

void VyrOption::DrawAnimationFrame(int cuadro) {
  const QPixmap img = qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture")));
  if (img.isNull()) return;
  // The full redraw renews PictureLeft, PictureTop and AnimBackground, which the frame below is
  // placed by. It also shows frame 0, which that frame then replaces.
  DrawControl(true);
  // A surface that does not yet match the widget's size would take the frame at the wrong place,
  // so this step is skipped.
  if (Superficie().size() != size()) return;
  const int cuadros = ValorEntero(QStringLiteral("PictureFrames"));
  // Keeps the animation's count equal to the property, which may have changed since it was
  // started.
  animacion_.FijarCuadros(cuadros);
  const int64_t clave = ValorLogico(QStringLiteral("PictureUseMask"))
                            ? int64_t{TranslateColor(ValorColor(QStringLiteral("PictureMaskColor")))}
                            : int64_t{-1};
  // The frame goes straight onto the stored surface, outside Pintar, so update() is needed to
  // bring it to the screen.
  const QImage imagen = PintarCuadroAnimado(const_cast<QImage&>(Superficie()), QPoint(PictureLeft, PictureTop),
                                            AnimBackground, img.toImage(), cuadro, cuadros, clave);
  if (imagen.isNull()) return;
  update();
}

// ---- size ----

// The 13-pixel mark with its margin, 6 pixels of gap, the caption and room for the focus frame.
QSize VyrOption::sizeHint() const {
  const QSize texto = MedidaTexto(font(), Caption());
  const QPixmap img = PictureActual();
  const int pw = img.isNull() ? 0 : AnchoCuadro(img.width(), ValorEntero(QStringLiteral("PictureFrames"))) + 3;
  const int ph = img.isNull() ? 0 : img.height();
  // A caption of 50 by 14 without a picture gives 1 + 13 + 6 + 50 + 3 = 73 wide and 14 + 6 = 20
  // high. A picture adds one frame's width plus 3, and raises the height when it is taller than
  // text and mark.
  return QSize(1 + 13 + 6 + texto.width() + pw + 3, std::max({13, texto.height(), ph}) + 6);
}

// Equal to the natural size, so layouts do not squeeze the button until its caption is cut.
QSize VyrOption::minimumSizeHint() const { return sizeHint(); }

}  // namespace cimbra
