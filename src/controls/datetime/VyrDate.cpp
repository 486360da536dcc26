#include "controls/datetime/VyrDate.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace cimbra {

namespace {
// The box's user format in Qt's terms: "m" of the format is the month.
QString FormatoQt(const QString& formato) {
  QString f = formato.isEmpty() ? QStringLiteral("dd/mm/yyyy") : formato;
  f.replace(QLatin1Char('m'), QLatin1Char('M'));
  return f;
}
}  // namespace

VyrDate::VyrDate(QWidget* padre) : ControlVyr(padre), edit_(new QLineEdit(this)), valor_(QDate::currentDate()) {
  edit_->setFrame(false);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("DateTimeFormat"), C::Entero16, 3);
  DeclararPropiedad(QStringLiteral("DateUserDefinedFormat"), C::Texto, QStringLiteral("dd/mm/yyyy"));
  connect(edit_, &QLineEdit::textEdited, this, [this] { AlEditar(); });
  ColorearEditor(edit_, ValorColor(QStringLiteral("BackColor")), ValorColor(QStringLiteral("ForeColor")));
  Mostrar();
}

// The date's text ("00/00/0000") with the inner margins, at the standard box height.
QSize VyrDate::sizeHint() const {
  const int texto = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00/00/00000"));
  return QSize(texto + 10, AltoCajaLinea(font()));
}

QSize VyrDate::minimumSizeHint() const { return sizeHint(); }

QString VyrDate::TextoDe(const QDate& fecha) const {
  return fecha.toString(FormatoQt(DateUserDefinedFormat()));
}

void VyrDate::SetValue(const QDate& fecha) {
  if (!fecha.isValid()) return;
  const bool cambia = fecha != valor_;
  valor_ = fecha;
  Mostrar();
  if (cambia) emit Change();
}

void VyrDate::AlGuardar(const QString& nombre) {
  ControlVyr::AlGuardar(nombre);
  ColorearEditor(edit_, ValorColor(QStringLiteral("BackColor")), ValorColor(QStringLiteral("ForeColor")));
  Mostrar();
}

void VyrDate::Mostrar() {
  if (!edit_) return;
  mostrando_ = true;
  const int cursor = edit_->cursorPosition();
  QString mascara = FormatoQt(DateUserDefinedFormat());
  for (QChar& c : mascara)
    if (c.isLetter()) c = QLatin1Char('0');
  edit_->setInputMask(mascara);
  edit_->setText(TextoDe(valor_));
  edit_->setCursorPosition(cursor);
  mostrando_ = false;
}

void VyrDate::AlEditar() {
  if (mostrando_) return;
  const QDate d = QDate::fromString(edit_->text(), FormatoQt(DateUserDefinedFormat()));
  if (d.isValid() && d != valor_) {
    valor_ = d;
    emit Change();
  }
}

void VyrDate::Paso(int delta) {
  const QString f = FormatoQt(DateUserDefinedFormat());
  const int pos = std::min<int>(edit_->cursorPosition(), int(f.size()) - 1);
  const QChar parte = pos >= 0 ? f.at(pos) : QLatin1Char('d');
  QDate d = valor_;
  if (parte == QLatin1Char('M')) d = d.addMonths(delta);
  else if (parte == QLatin1Char('y')) d = d.addYears(delta);
  else d = d.addDays(delta);
  const int cursor = edit_->cursorPosition();
  SetValue(d);
  edit_->setCursorPosition(cursor);
}

void VyrDate::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  edit_->setGeometry(rect().adjusted(3, 2, -3, -2));
}

void VyrDate::Pintar(QPainter& p) {
  p.fillRect(rect(), ColorQt(ValorColor(QStringLiteral("BackColor"))));
  p.setPen(ColorQt(0x7A7A7Au));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool VyrDate::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edit_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
      Paso(k->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  if (objeto == edit_ && evento->type() == QEvent::FocusOut) Mostrar();
  return ControlVyr::eventFilter(objeto, evento);
}

}  // namespace cimbra
