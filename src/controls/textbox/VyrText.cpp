#include "controls/textbox/VyrText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "controls/textbox/CasoTexto.h"
#include "controls/textbox/EditorTexto.h"

namespace cimbra {

VyrText::VyrText(QWidget* padre) : ControlVyr(padre), edit_(new QLineEdit(this)) {
  edit_->setFrame(false);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0, {},
                    [this](const QVariant& v) { SetAlignment(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Locked"), C::Logico, false, {}, [this](const QVariant& v) { SetLocked(v.toBool()); });
  DeclararPropiedad(QStringLiteral("PasswordChar"), C::Texto, QString(), {}, [this](const QVariant& v) {
    const QString s = v.toString();
    if (s.size() > 1) {
      AvisarPropiedadInvalida(QStringLiteral("VyrText Error"));
      return;
    }
    FijarSinPintar(QStringLiteral("PasswordChar"), s);
  });
  DeclararPropiedad(QStringLiteral("SelLength"), C::Entero32, 1);
  DeclararPropiedad(QStringLiteral("SelStart"), C::Entero32, 0);
  DeclararPropiedad(QStringLiteral("Text"), C::Texto, QString(), {}, [this](const QVariant& v) { SetText(v.toString()); });
  DeclararPropiedad(QStringLiteral("AutoCase"), C::Entero16, 0, {}, [this](const QVariant& v) { SetAutoCase(v.toInt()); });
  DeclararPropiedad(QStringLiteral("MaxLength"), C::Entero32, 0, {},
                    [this](const QVariant& v) { SetMaxLength(v.toInt()); });
  // The frame: the own Windows frame (scheme colour or WinBorderColor, lit by the pointer with
  // WinBorderEffect) or a 3-D border.
  DeclararPropiedad(QStringLiteral("WinBorderWidth"), C::Entero16, 1, {}, [this](const QVariant& v) {
    if (v.toInt() < 1) {
      AvisarPropiedadInvalida(QStringLiteral("VyrText Error"));
      return;
    }
    FijarPlano(QStringLiteral("WinBorderWidth"), v);
  });
  DeclararPropiedad(QStringLiteral("WinBorderColor"), C::Color, 0x00C00000u);
  DeclararPropiedad(QStringLiteral("WinBorderEffect"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("WinBorderOverColor"), C::Color, 0x00FF0000u);
  DeclararPropiedad(QStringLiteral("FontOverEffect"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("FontOverColor"), C::Color, 0x000000FFu);
  DeclararPropiedad(QStringLiteral("Border3DStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("Edit3DOption"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Edit3DColor"), C::Color, 0x00FFFFFFu);
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("WinBorderColorOption"), C::Entero16, 0);
  connect(edit_, &QLineEdit::textChanged, this, [this] { AlCambiarTexto(); });
  AplicarAspecto();
}

QSize VyrText::sizeHint() const { return MedidaCajaLinea(font(), 15); }

QSize VyrText::minimumSizeHint() const { return MedidaCajaLinea(font(), 4); }

void VyrText::SetText(const QString& texto) {
  Guardar(QStringLiteral("Text"), texto);
  Notificar(QStringLiteral("Text"));
}

void VyrText::SetAutoCase(int valor) {
  Guardar(QStringLiteral("AutoCase"), valor);
  edit_->setText(ConvertirCaso(edit_->text(), valor));
  Notificar(QStringLiteral("AutoCase"));
}

void VyrText::SetMaxLength(int valor) { FijarSinPintar(QStringLiteral("MaxLength"), valor); }

void VyrText::SetAlignment(int valor) { FijarPlano(QStringLiteral("Alignment"), valor); }

void VyrText::SetLocked(bool valor) { FijarPlano(QStringLiteral("Locked"), valor); }

bool VyrText::ReadProperties(const BolsaPropiedades& bolsa) {
  // Loading raises no Change: the host did not edit anything.
  cargando_ = true;
  const bool ok = ControlVyr::ReadProperties(bolsa);
  cargando_ = false;
  // The stored text is written before AutoCase counts: it is converted at its next change.
  AplicarAspecto();
  return ok;
}

void VyrText::AlGuardar(const QString& nombre) {
  ControlVyr::AlGuardar(nombre);
  // The text lives in the inner edit; writing it runs the change handling there.
  if (nombre.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0 && edit_->text() != ValorTexto(nombre))
    edit_->setText(ValorTexto(nombre));
  AplicarAspecto();
}

void VyrText::AplicarAspecto() {
  const int maximo = ValorEntero(QStringLiteral("MaxLength"));
  edit_->setMaxLength(maximo > 0 ? maximo : 32767);
  const int a = ValorEntero(QStringLiteral("Alignment"));
  edit_->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  edit_->setReadOnly(ValorLogico(QStringLiteral("Locked")));
  const QString clave = ValorTexto(QStringLiteral("PasswordChar"));
  edit_->setEchoMode(clave.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
  const bool sobre = MouseInside() && ValorLogico(QStringLiteral("FontOverEffect")) &&
                    ValorEntero(QStringLiteral("Appearance")) == 0;
  ColorearEditor(edit_, ColorOle(RgbDeQt(ColorFondo())),
                 ValorColor(sobre ? QStringLiteral("FontOverColor") : QStringLiteral("ForeColor")));
  Disponer();
}

// Without the platform's visual styles the Windows look is the own frame; a disabled box there
// takes the pale field colour.
QColor VyrText::ColorFondo() const {
  if (!ValorLogico(QStringLiteral("Enabled")) && ValorEntero(QStringLiteral("Appearance")) == 0)
    return QColor(235, 235, 228);
  return ColorQt(ValorColor(QStringLiteral("BackColor")));
}

// The edit lies inside the frame, clear of a wide Windows frame.
void VyrText::Disponer() {
  const int ancho = ValorEntero(QStringLiteral("Appearance")) == 0 ? ValorEntero(QStringLiteral("WinBorderWidth")) : 1;
  const int extra = std::max(0, ancho - 1);
  edit_->setGeometry(AreaEditor(rect()).adjusted(extra, extra, -extra, -extra));
}

void VyrText::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  Disponer();
}

void VyrText::CambioHover(bool dentro) {
  Q_UNUSED(dentro);
  if (ValorEntero(QStringLiteral("Appearance")) != 0) return;
  if (ValorLogico(QStringLiteral("FontOverEffect"))) AplicarAspecto();
  if (ValorLogico(QStringLiteral("WinBorderEffect")) || ValorLogico(QStringLiteral("FontOverEffect"))) DrawControl(true);
}

void VyrText::Pintar(QPainter& p) {
  const int W = width(), H = height();
  p.fillRect(rect(), ColorFondo());
  if (ValorEntero(QStringLiteral("Appearance")) == 0) {
    const bool sobre = MouseInside() && ValorLogico(QStringLiteral("WinBorderEffect"));
    const uint32_t color = sobre ? TranslateColor(ValorColor(QStringLiteral("WinBorderOverColor")))
                           : ValorEntero(QStringLiteral("WinBorderColorOption")) != 0
                               ? TranslateColor(ValorColor(QStringLiteral("WinBorderColor")))
                               : ColorMarcoTema(ValorEntero(QStringLiteral("XPTheme")));
    MarcoInterior(p, W, H, ValorEntero(QStringLiteral("WinBorderWidth")), color);
  } else if (ValorEntero(QStringLiteral("Appearance")) == 1) {
    Marco3D(p, W, H, ValorEntero(QStringLiteral("Border3DStyle")), ValorEntero(QStringLiteral("Edit3DOption")) != 0,
            TranslateColor(ValorColor(QStringLiteral("Edit3DColor"))));
  }
}

void VyrText::AlCambiarTexto() {
  if (convirtiendo_) return;
  const int cursor = edit_->cursorPosition();
  convirtiendo_ = true;
  const QString convertido = ConvertirCaso(edit_->text(), AutoCase());
  if (convertido != edit_->text()) edit_->setText(convertido);
  edit_->setCursorPosition(cursor);
  convirtiendo_ = false;
  Guardar(QStringLiteral("Text"), edit_->text());
  if (!cargando_) emit Change();
}

void VyrText::focusInEvent(QFocusEvent* e) {
  ControlVyr::focusInEvent(e);
  edit_->setFocus(e->reason());
}

bool VyrText::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != edit_) return ControlVyr::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::FocusIn: {
      if (SelLength() == 0) {
        edit_->selectAll();
      } else if (SelStart() == 1) {
        edit_->setCursorPosition(edit_->text().size());
      } else if (SelStart() == 2) {
        edit_->setCursorPosition(0);
      }
      break;
    }
    case QEvent::FocusOut:
      if (AutoCase() >= 1 && AutoCase() <= 3) edit_->setText(ConvertirCaso(edit_->text(), AutoCase()));
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      int16_t codigo = CodigoTeclaVB(k->key());
      int16_t shift = EstadoShiftVB(k->modifiers());
      emit KeyDown(codigo, shift);
      const QString t = k->text();
      if (t.size() != 1) return false;
      const char16_t u = t.at(0).unicode();
      if (u > 0xFF || (u < 32 && u != 9 && u != 13 && u != 27)) return false;
      const int16_t original = int16_t(u);
      int16_t ascii = FiltrarTecla(original, AutoCase());
      emit KeyPress(ascii);
      if (original == 9 || original == 13 || original == 27) return false;  // the window handles them
      if (ascii == 0) return true;
      if (ascii != original) {
        edit_->insert(QString(QChar(char16_t(uint8_t(ascii)))));
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(evento);
      int16_t codigo = CodigoTeclaVB(k->key());
      int16_t shift = EstadoShiftVB(k->modifiers());
      emit KeyUp(codigo, shift);
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace cimbra
