/*
 * Draws a check box and flips its Value on a click. AlClic and the Space key both lead to
 * PerformClick, the one place here that toggles and raises Click; SetValue called by the program
 * changes the tick without that signal. Pintar works from the same 13-pixel box and 19-pixel text
 * offset that sizeHint adds up, so those numbers must change together.
 */
#include "controls/vyrbasic/VyrCheck.h"

#include <QKeyEvent>
#include <QPainterPath>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

VyrCheck::VyrCheck(QWidget* padre) : ControlVyr(padre) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("Value"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("Caption"), C::Texto, QString());
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  // Look keys of stored layouts: kept and written back, not painted.
  DeclararPropiedad(QStringLiteral("BackColorOption"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("BackColor1"), C::Color, 0x00FFFFFFu);
}

// The 13-pixel box, 6 pixels of gap, the caption and room for the focus frame.
QSize VyrCheck::sizeHint() const {
  const QSize texto = MedidaTexto(font(), Caption());
  return QSize(13 + 6 + texto.width() + 3, std::max(13, texto.height()) + 6);
}

QSize VyrCheck::minimumSizeHint() const { return sizeHint(); }

void VyrCheck::PerformClick() {
  if (!isEnabled()) return;
  // Toggled before the signal, so a Click handler reads the new state.
  SetValue(!Value());
  emit Click();
}

void VyrCheck::keyPressEvent(QKeyEvent* e) {
  if (ElevarTeclas(e)) return;
  // Space acts on the press, unlike VyrButton, which waits for the release. Repeats are left out,
  // or a held key would keep flipping the tick; they fall through to ignore().
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    e->accept();
    PerformClick();
    return;
  }
  e->ignore();
}

void VyrCheck::Pintar(QPainter& p) {
  // A background of its own (the rigid mat's own-weight box turns pink while ticked); the button
  // face it starts with is the container's, which shows through.
  if (BackColor() != 0x8000000Fu) p.fillRect(rect(), ColorQt(TranslateColor(BackColor())));
  const int lado = 13;
  const int y = (height() - lado) / 2;
  const QRect caja(1, y, lado, lado);
  p.fillRect(caja, isEnabled() ? QColor(Qt::white) : ColorQt(ColorSistema(ColorCaraBoton)));
  p.setPen(ColorQt(MouseInside() && isEnabled() ? ColorSistema(ColorResaltado) : ColorSistema(ColorSombraBoton)));
  // drawRect reaches one pixel past the width and height, so the rectangle is cut by one to keep
  // the border on the box's own pixels, 1 to 13 across.
  p.drawRect(caja.adjusted(0, 0, -1, -1));
  if (Value()) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tilde;
    tilde.moveTo(caja.left() + 3, caja.top() + 6.5);
    tilde.lineTo(caja.left() + 5.5, caja.top() + 9.5);
    tilde.lineTo(caja.left() + 10, caja.top() + 3.5);
    p.setPen(QPen(isEnabled() ? ColorQt(ForeColor()) : ColorQt(ColorSistema(ColorTextoGris)), 1.8));
    p.drawPath(tilde);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  QRect texto = rect().adjusted(lado + 6, 0, 0, 0);
  p.setPen(isEnabled() ? ColorQt(ForeColor()) : ColorQt(ColorSistema(ColorTextoGris)));
  DrawTextVyr(p, Caption(), texto, DT_SINGLELINE | DT_VCENTER);
  if (hasFocus()) {
    // DT_CALCRECT writes the caption's size into the rectangle and draws nothing; the copy keeps
    // texto for placing the frame.
    QRect medida = texto;
    DrawTextVyr(p, Caption(), medida, DT_SINGLELINE | DT_CALCRECT);
    p.setPen(QPen(ColorQt(ColorSistema(ColorTextoBoton)), 1, Qt::DotLine));
    const int alto = medida.height();
    // For a 40 by 13 caption in a control 19 high, the frame starts at (17, 2) and its last column
    // is 60, inside the 62 pixels sizeHint asks for.
    p.drawRect(QRect(texto.left() - 2, (height() - alto) / 2 - 1, medida.width() + 3, alto + 1));
  }
}

}  // namespace cimbra
