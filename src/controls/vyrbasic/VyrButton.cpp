/*
 * Draws a push button and turns mouse and keyboard input into clicks, with its settings held in
 * the keyed properties of ControlVyr. AlClic, Space and Enter all end in PerformClick, which
 * toggles a grouped button through SetValue and then raises Click. presionado_ is the momentary
 * look while the mouse button or Space is down and Value is the lasting state; Pintar sinks the
 * face for either. The size hints and Pintar share FuenteCaption, so measuring and drawing stay in
 * step.
 */
#include "controls/vyrbasic/VyrButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>

#include "controls/base/Fuentes.h"

namespace cimbra {

VyrButton::VyrButton(QWidget* padre) : ControlVyr(padre) {
  setFocusPolicy(Qt::StrongFocus);
  // Across, sizeHint is the least width and a layout may give more; down, the height is fixed at
  // the hint.
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("Caption"), C::Texto, QString());
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  // The lambda hands the value to SetValue, so a value arriving this way also releases the other
  // buttons of the group.
  DeclararPropiedad(QStringLiteral("Value"), C::Logico, false, {},
                    [this](const QVariant& v) { SetValue(v.toBool()); });
  DeclararPropiedad(QStringLiteral("GroupAllow"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("GroupNumber"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("HoverColor"), C::Color, 0x8000000Du);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  // Look keys of stored layouts, kept and written back; of these only PictureDisabled is painted.
  DeclararPropiedad(QStringLiteral("WindowTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("WindowGetTheme"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("WindowBackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("WinOfficeBackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("PictureBorderLR"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("PictureDisabled"), C::Imagen, QVariant());
  DeclararPropiedad(QStringLiteral("Picture"), C::Imagen, QVariant());
}

QFont VyrButton::FuenteCaption() const {
  QFont f = font();
  // The bold face is wider, so the size hints must measure with this font too, or a default
  // button's caption would outgrow its room.
  if (predeterminado_) f.setBold(true);
  return f;
}

// The standard height at the font; the width leaves the caption 12 pixels each side (4 at least).
QSize VyrButton::sizeHint() const {
  const QSize texto = MedidaTexto(FuenteCaption(), Caption());
  const QPixmap imagen = Picture();
  const int conImagen = imagen.isNull() ? 0 : imagen.width() + 6;
  // A 40-pixel caption alone gives 64, raised to 75; an 80-pixel caption with a 16-pixel picture
  // gives 80 + 24 + 22 = 126.
  return QSize(std::max(75, texto.width() + 24 + conImagen),
               std::max({AltoBotonTexto(font()), texto.height() + 8, imagen.isNull() ? 0 : imagen.height() + 6}));
}

QSize VyrButton::minimumSizeHint() const {
  const QSize texto = MedidaTexto(FuenteCaption(), Caption());
  // Neither the picture nor the 75-pixel floor counts here; only the caption has to fit.
  return QSize(texto.width() + 10, std::max(AltoBotonTexto(font()), texto.height() + 8));
}

void VyrButton::FijarPredeterminado(bool si) {
  if (si == predeterminado_) return;
  predeterminado_ = si;
  // The caption turns bold or plain, which changes sizeHint, so the layout has to ask again.
  updateGeometry();
  DrawControl(true);
}

void VyrButton::SetValue(bool v) {
  // The own value is stored first, then the siblings are released, so for a moment two buttons of
  // a group can both be pressed. Storing false stops at the next line: a group may end with no
  // button pressed.
  FijarPlano(QStringLiteral("Value"), v);
  if (!v || !GroupAllow() || !parentWidget()) return;
  // Only direct children of the same parent are searched; equal GroupNumbers under different
  // parents do not affect each other.
  for (QObject* hermano : parentWidget()->children()) {
    auto* otro = qobject_cast<VyrButton*>(hermano);
    if (otro && otro != this && otro->GroupAllow() && otro->GroupNumber() == GroupNumber() && otro->Value())
      otro->FijarPlano(QStringLiteral("Value"), false);
  }
}

void VyrButton::PerformClick() {
  if (!isEnabled()) return;
  // The toggle comes before the signal, so a Click handler reads the new Value. Clicking the
  // pressed button of a group releases it; an ungrouped button keeps its Value.
  if (GroupAllow()) SetValue(!Value());
  emit Click();
}

void VyrButton::mousePressEvent(QMouseEvent* e) {
  ControlVyr::mousePressEvent(e);
  if (e->button() == Qt::LeftButton) {
    presionado_ = true;
    DrawControl(true);
  }
}

void VyrButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && presionado_) {
    // Cleared before the base handler runs, so code reached from there finds the button up.
    presionado_ = false;
    DrawControl(true);
  }
  ControlVyr::mouseReleaseEvent(e);
}

void VyrButton::keyPressEvent(QKeyEvent* e) {
  if (ElevarTeclas(e)) return;
  switch (e->key()) {
    case Qt::Key_Space:
      // Space only arms the button here and clicks on release. The repeats of a held key are
      // accepted but change nothing.
      if (!e->isAutoRepeat()) {
        teclaEspacio_ = true;
        presionado_ = true;
        DrawControl(true);
      }
      e->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      e->accept();
      // Enter clicks on the way down, without the pressed look.
      PerformClick();
      return;
    default:
      e->ignore();
  }
}

void VyrButton::keyReleaseEvent(QKeyEvent* e) {
  // teclaEspacio_ requires that the press was seen here, so a Space pressed in another control and
  // released after the focus moved does not click.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && teclaEspacio_) {
    teclaEspacio_ = false;
    presionado_ = false;
    DrawControl(true);
    ControlVyr::keyReleaseEvent(e);
    // Set after the base handler, so the event ends accepted whatever that handler left in it.
    e->accept();
    PerformClick();
    return;
  }
  ControlVyr::keyReleaseEvent(e);
}

// The disabled button's picture: its own disabled picture, else the picture's dark pixels in the
// system's disabled grey (light ones left out), as the other controls grey theirs.
QPixmap VyrButton::ImagenInactiva() const {
  const QPixmap propia = PictureDisabled();
  if (!propia.isNull()) return propia;
  const QPixmap imagen = Picture();
  // With neither picture set the result is null, which Pintar takes as no picture.
  if (imagen.isNull()) return imagen;
  QImage fondo(imagen.size(), QImage::Format_ARGB32);
  // A new QImage starts with undefined pixels, so it has to be cleared before the silhouette is
  // made on it.
  fondo.fill(Qt::transparent);
  return QPixmap::fromImage(
      SiluetaDeshabilitada(fondo, imagen.toImage(), ShadeColor(ColorSistema(ColorSombraBoton), 10, false)));
}

void VyrButton::Pintar(QPainter& p) {
  // The half-pixel inset centres the 1-pixel antialiased pen on the outermost pixels; on the edge
  // itself it would be half cut off. The 2-pixel frame below is inset by 1 for the same reason.
  const QRectF marco = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool hundido = presionado_ || Value();
  const uint32_t fondo = TranslateColor(BackColor());
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath camino;
  camino.addRoundedRect(marco, 3, 3);
  p.fillPath(camino, ColorQt(hundido ? ShadeColor(fondo, -25, false) : fondo));
  uint32_t borde = ShadeColor(fondo, -70, false);
  const bool sobre = isEnabled() && MouseInside();
  // Hover wins over the default button's accent, and a disabled button gets neither.
  if (sobre) borde = TranslateColor(HoverColor());
  else if (predeterminado_ && isEnabled()) borde = ColorSistema(ColorResaltado);
  const bool grueso = sobre || (predeterminado_ && isEnabled());
  QPainterPath marcoGrueso;
  marcoGrueso.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
  p.setPen(QPen(ColorQt(borde), grueso ? 2.0 : 1.0));
  p.drawPath(grueso ? marcoGrueso : camino);
  p.setRenderHint(QPainter::Antialiasing, false);
  if (hasFocus()) {
    QPen punteado(ColorQt(ShadeColor(fondo, -110, false)), 1, Qt::DotLine);
    p.setPen(punteado);
    // drawRect covers one pixel more than the rectangle's width and height, hence 4 against 3: in
    // a 100-pixel button the frame spans 3 to 96, 3 pixels clear on both sides.
    p.drawRect(rect().adjusted(3, 3, -4, -4));
  }
  QRect texto = rect().adjusted(4, 2, -4, -2);
  if (hundido) texto.translate(1, 1);
  const QPixmap imagen = isEnabled() ? Picture() : ImagenInactiva();
  if (!imagen.isNull()) {
    // Picture and caption centred together, the picture first.
    const int ancho = imagen.width() + 6 + MedidaTexto(FuenteCaption(), Caption()).width();
    // In a 100-pixel button the inner width is 92; a 16-pixel picture and a 40-pixel caption take
    // 62, so x = 4 + 15 = 19 and the caption starts at 41. The floor of 0 keeps an oversized pair
    // from starting left of the inner edge.
    const int x = texto.left() + std::max(0, (texto.width() - ancho) / 2);
    p.drawPixmap(x, texto.top() + (texto.height() - imagen.height()) / 2, imagen);
    texto.setLeft(x + imagen.width() + 6);
    // Narrowed to the caption's own measured width, so that DT_CENTER leaves it beside the
    // picture.
    texto.setWidth(ancho - imagen.width() - 6);
  }
  p.setPen(isEnabled() ? ColorQt(ForeColor()) : ColorQt(ColorSistema(ColorTextoGris)));
  p.setFont(FuenteCaption());
  DrawTextVyr(p, Caption(), texto, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

}  // namespace cimbra
