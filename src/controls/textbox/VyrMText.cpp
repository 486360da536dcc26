#include "controls/textbox/VyrMText.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTextCursor>

#include "controls/textbox/CasoTexto.h"
#include "controls/textbox/EditorTexto.h"

namespace cimbra {

VyrMText::VyrMText(QWidget* padre) : ControlVyr(padre), edit_(new QPlainTextEdit(this)) {
  edit_->setFrameShape(QFrame::NoFrame);
  edit_->setTabChangesFocus(true);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("Locked"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("Text"), C::Texto, QString(), {}, [this](const QVariant& v) { SetText(v.toString()); });
  DeclararPropiedad(QStringLiteral("AutoCase"), C::Entero16, 0, {}, [this](const QVariant& v) { SetAutoCase(v.toInt()); });
  DeclararPropiedad(QStringLiteral("MaxLength"), C::Entero32, 0);
  connect(edit_, &QPlainTextEdit::textChanged, this, [this] { AlCambiarTexto(); });
  AplicarAspecto();
}

// Four lines of text (two at least) inside the border.
QSize VyrMText::sizeHint() const {
  const QSize linea = MedidaCajaLinea(font(), 30);
  return QSize(linea.width(), linea.height() + 3 * QFontMetrics(font()).lineSpacing());
}

QSize VyrMText::minimumSizeHint() const {
  const QSize linea = MedidaCajaLinea(font(), 6);
  return QSize(linea.width(), linea.height() + QFontMetrics(font()).lineSpacing());
}

void VyrMText::SetText(const QString& texto) {
  Guardar(QStringLiteral("Text"), texto);
  Notificar(QStringLiteral("Text"));
}

void VyrMText::SetAutoCase(int valor) {
  Guardar(QStringLiteral("AutoCase"), valor);
  AlCambiarTexto();
  Notificar(QStringLiteral("AutoCase"));
}

void VyrMText::AlGuardar(const QString& nombre) {
  ControlVyr::AlGuardar(nombre);
  if (nombre.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0 &&
      edit_->toPlainText() != ValorTexto(nombre))
    edit_->setPlainText(ValorTexto(nombre));
  AplicarAspecto();
}

void VyrMText::AplicarAspecto() {
  edit_->setReadOnly(ValorLogico(QStringLiteral("Locked")));
  ColorearEditor(edit_, ValorColor(QStringLiteral("BackColor")), ValorColor(QStringLiteral("ForeColor")));
  edit_->setGeometry(AreaEditor(rect()));
}

void VyrMText::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  edit_->setGeometry(AreaEditor(rect()));
}

void VyrMText::Pintar(QPainter& p) {
  p.fillRect(rect(), ColorQt(ValorColor(QStringLiteral("BackColor"))));
  p.setPen(ColorQt(0x7A7A7Au));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void VyrMText::AlCambiarTexto() {
  if (convirtiendo_) return;
  convirtiendo_ = true;
  QTextCursor c = edit_->textCursor();
  const int posicion = c.position();
  QString texto = ConvertirCaso(edit_->toPlainText(), AutoCase());
  const int maximo = MaxLength();
  if (maximo > 0 && texto.size() > maximo) texto.truncate(maximo);
  if (texto != edit_->toPlainText()) {
    edit_->setPlainText(texto);
    c = edit_->textCursor();
    c.setPosition(std::min<int>(posicion, int(texto.size())));
    edit_->setTextCursor(c);
  }
  convirtiendo_ = false;
  Guardar(QStringLiteral("Text"), texto);
  emit Change();
}

bool VyrMText::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != edit_ || evento->type() != QEvent::KeyPress) return ControlVyr::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  int16_t codigo = CodigoTeclaVB(k->key());
  int16_t shift = EstadoShiftVB(k->modifiers());
  emit KeyDown(codigo, shift);
  const QString t = k->text();
  if (t.size() != 1) return false;
  const char16_t u = t.at(0).unicode();
  if (u > 0xFF || (u < 32 && u != 13)) return false;
  const int16_t original = int16_t(u);
  int16_t ascii = original == 13 ? original : FiltrarTecla(original, AutoCase());
  emit KeyPress(ascii);
  if (ascii == 0) return true;
  if (ascii != original) {
    edit_->insertPlainText(QString(QChar(char16_t(uint8_t(ascii)))));
    return true;
  }
  return false;
}

}  // namespace cimbra
