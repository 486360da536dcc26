#include "controls/option/VyrOption.h"

#include <QKeyEvent>
#include <QPainter>

namespace cimbra {

VyrOption::VyrOption(QWidget* padre) : ControlVyr(padre) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("Caption"), C::Texto, QString());
  DeclararPropiedad(QStringLiteral("Value"), C::Logico, false, {}, [this](const QVariant& v) { SetValue(v.toBool()); });
}

// The 13-pixel mark, 6 pixels of gap, the caption and room for the focus frame.
QSize VyrOption::sizeHint() const {
  const QSize texto = MedidaTexto(font(), Caption());
  return QSize(1 + 13 + 6 + texto.width() + 3, std::max(13, texto.height()) + 6);
}

QSize VyrOption::minimumSizeHint() const { return sizeHint(); }

void VyrOption::SetValue(bool valor) {
  if (valor && parentWidget()) {
    for (VyrOption* otra : parentWidget()->findChildren<VyrOption*>(QString(), Qt::FindDirectChildrenOnly))
      if (otra != this && otra->Value()) otra->FijarPlano(QStringLiteral("Value"), false);
  }
  const bool cambia = valor != Value();
  FijarPlano(QStringLiteral("Value"), valor);
  if (cambia && valor) emit Click();
}

void VyrOption::AlClic() {
  if (!Value()) SetValue(true);
  else emit Click();
}

void VyrOption::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space) {
    AlClic();
    return;
  }
  ControlVyr::keyPressEvent(e);
}

void VyrOption::Pintar(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  const int d = std::min(13, height() - 2);
  const QRect marca(1, (height() - d) / 2, d, d);
  p.setPen(QPen(QColor(60, 88, 117), 1));
  p.setBrush(isEnabled() ? Qt::white : QColor(235, 235, 235));
  p.drawEllipse(marca);
  if (Value()) {
    p.setBrush(QColor(30, 60, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(marca.adjusted(3, 3, -3, -3));
  }
  p.setPen(ColorQt(ValorColor(QStringLiteral("ForeColor"))));
  p.setFont(font());
  const QRect texto(marca.right() + 6, 0, width() - marca.right() - 6, height());
  p.drawText(texto, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, Caption());
  if (hasFocus()) {
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(texto.adjusted(-2, 1, -1, -2));
  }
}

}  // namespace cimbra
