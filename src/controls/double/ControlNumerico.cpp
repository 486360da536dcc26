#include "controls/double/ControlNumerico.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "controls/base/Twips.h"

namespace cimbra {

namespace {

AvisoNumericoFn& AvisoGlobal() {
  static AvisoNumericoFn aviso;
  return aviso;
}

const QString kPropiedadInvalida = QStringLiteral("The property  value is not valid    ");

// KeyAscii of a key event: -1 when the key produces no character.
int16_t CaracterDe(const QKeyEvent* e) {
  const int k = e->key();
  const auto mods = e->modifiers();
  if (k == Qt::Key_Backspace) return 8;
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
  if (k == Qt::Key_Escape) return 27;
  if (k == Qt::Key_Delete || k == Qt::Key_Tab || k == Qt::Key_Backtab) return -1;
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(k - Qt::Key_A + 1);
    return -1;
  }
  const QString t = e->text();
  if (t.size() != 1) return -1;
  const char16_t u = t.at(0).unicode();
  if (u < 32 || u == 127 || u > 255) return -1;
  return static_cast<int16_t>(u);
}

bool EsDigito(int16_t k) { return k >= '0' && k <= '9'; }

bool EnBlanco(const QString& s) { return s.trimmed().isEmpty(); }

Qt::CursorShape FormaPuntero(int codigo, Qt::CursorShape defecto) {
  switch (codigo) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return defecto;
  }
}

}  // namespace

void FijarAvisoNumerico(AvisoNumericoFn aviso) { AvisoGlobal() = std::move(aviso); }

// The inner edit: its keys, focus changes and mouse events go to the box first.
class EditorNumero : public QLineEdit {
 public:
  explicit EditorNumero(ControlNumerico* dueno) : QLineEdit(dueno), dueno_(dueno) {}
  ControlNumerico* dueno_;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!dueno_) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    const bool procesar = dueno_->TeclaAbajo(e);
    const int16_t original = CaracterDe(e);
    if (original < 0) {
      if (procesar) QLineEdit::keyPressEvent(e);
      else e->accept();
      return;
    }
    const int16_t k = dueno_->FiltrarCaracter(original);
    if (original == 13 || original == 27) {
      // Enter and Esc insert nothing; the window may still act on them (default and cancel buttons).
      if (procesar) e->ignore();
      else e->accept();
      return;
    }
    if (k == 0) {
      e->accept();
      return;
    }
    if (k == original) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    e->accept();
    switch (k) {
      case 8: backspace(); break;
      case 3: copy(); break;
      case 22: paste(); break;
      case 24: cut(); break;
      default:
        if (k >= 32 && k < 256) insert(QString(QChar(char16_t(uint8_t(k)))));
        break;
    }
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (dueno_) dueno_->TeclaArriba(e);
    QLineEdit::keyReleaseEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    if (dueno_) dueno_->EntrarFoco();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // Switching windows or opening a menu leaves the box's focus where it was.
    if (dueno_ && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
      dueno_->SalirFoco();
  }
  void mousePressEvent(QMouseEvent* e) override {
    QLineEdit::mousePressEvent(e);
    if (!dueno_) return;
    if (e->button() == Qt::LeftButton) presionado_ = true;
    emit dueno_->MouseDown(BotonesVB(e->button()), EstadoShiftVB(e->modifiers()), float(e->position().x()),
                           float(e->position().y()));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QLineEdit::mouseMoveEvent(e);
    if (dueno_)
      emit dueno_->MouseMove(BotonesVB(e->buttons()), EstadoShiftVB(e->modifiers()), float(e->position().x()),
                             float(e->position().y()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLineEdit::mouseReleaseEvent(e);
    if (!dueno_) return;
    emit dueno_->MouseUp(BotonesVB(e->button()), EstadoShiftVB(e->modifiers()), float(e->position().x()),
                         float(e->position().y()));
    if (e->button() == Qt::LeftButton && presionado_) {
      presionado_ = false;
      if (rect().contains(e->position().toPoint())) emit dueno_->Click();
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLineEdit::mouseDoubleClickEvent(e);
    if (dueno_) emit dueno_->DblClick();
  }

 private:
  bool presionado_ = false;
};

ControlNumerico::ControlNumerico(bool entero, const QString& titulo, const QString& claveGetTheme,
                                 const QString& claveTema, QWidget* padre)
    : ControlVyr(padre),
      entero_(entero),
      titulo_(titulo),
      claveGetTheme_(claveGetTheme),
      claveTema_(claveTema),
      edit_(new EditorNumero(this)) {
  edit_->setFrame(false);
  edit_->setTextMargins(0, 0, 0, 0);
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The learnt separators: the characters at positions 6 and 2 of 1234.45 written "#,##0.00".
  const QString muestra = Formato(1234.45, QStringLiteral("#,##0.00"));
  decimal_ = muestra.at(5);
  grupo_ = muestra.at(1);
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    if (!enPase_) CambioTexto();
  });
}

ControlNumerico::~ControlNumerico() { edit_->dueno_ = nullptr; }

// At least the standard box height, and the frame the look needs around the one-line edit.
QSize ControlNumerico::sizeHint() const {
  QSize s = MedidaCajaLinea(font(), 10);
  s.setHeight(std::max(s.height(), QFontMetrics(font()).height() + 2 * std::max(1, WinBorderWidth()) + 2));
  return s;
}

QSize ControlNumerico::minimumSizeHint() const {
  QSize s = sizeHint();
  s.setWidth(MedidaCajaLinea(font(), 3).width());
  return s;
}

QLineEdit* ControlNumerico::Editor() const { return edit_; }

QString ControlNumerico::Texto() const { return edit_->text(); }

std::optional<double> ControlNumerico::Numero() const { return LeerNumero(edit_->text(), decimal_, grupo_); }

void ControlNumerico::IniciarTexto(const QString& texto) {
  enPase_ = true;
  edit_->setText(texto);
  edit_->setCursorPosition(0);
  enPase_ = false;
  undoTextA_ = undoTextB_ = lastGoodText_ = texto;
}

int ControlNumerico::Lugares() const {
  if (entero_) return 0;
  return std::max(0, ValorEntero(QStringLiteral("DecimalPlaces")));
}

void ControlNumerico::Aviso(const QString& texto, bool exclamacion) const {
  if (texto == kPropiedadInvalida) {
    AvisarPropiedadInvalida(titulo_);
    return;
  }
  if (AvisoGlobal()) {
    AvisoGlobal()(titulo_, texto, exclamacion);
    return;
  }
  if (exclamacion)
    QMessageBox::warning(nullptr, titulo_, texto, QMessageBox::Ok);
  else
    QMessageBox::critical(nullptr, titulo_, texto, QMessageBox::Ok);
}

// ----- Properties -----

void ControlNumerico::DeclararKept(const QString& nombre, ClaseValor clase, const QVariant& defecto, Regla regla) {
  DeclararPropiedad(nombre, clase, defecto, QVariant(), [this, nombre, regla](const QVariant& v) {
    if (!Guardar(nombre, v)) return;
    Notificar(nombre);
    bool repintar = false;
    switch (regla) {
      case Regla::Nada: break;
      case Regla::Repintar: repintar = true; break;
      case Regla::RepintarSiWindows: repintar = Appearance() == WindowsAppearance; break;
      case Regla::RepintarSi3D: repintar = Appearance() == Standard3DAppearance; break;
      case Regla::RepintarSiSpin: repintar = ButtonSpin(); break;
    }
    if (repintar) Redisponer();
  });
}

void ControlNumerico::DeclararComunes() {
  using C = ClaseValor;
  DeclararKept(QStringLiteral("BackColor"), C::Color, 0x80000005u, Regla::Repintar);
  DeclararKept(QStringLiteral("ForeColor"), C::Color, 0x80000008u, Regla::Repintar);
  DeclararKept(QStringLiteral("Enabled"), C::Logico, true, Regla::Repintar);
  DeclararKept(QStringLiteral("Font"), C::Fuente, font(), Regla::Repintar);
  DeclararKept(QStringLiteral("Appearance"), C::Entero16, 0, Regla::Repintar);
  DeclararKept(QStringLiteral("Alignment"), C::Entero16, 0, Regla::Repintar);
  // The link and drag settings of the inner edit are kept and persisted only.
  DeclararKept(QStringLiteral("LinkItem"), C::Texto, QString(), Regla::Nada);
  DeclararKept(QStringLiteral("LinkMode"), C::Entero16, 0, Regla::Nada);
  DeclararKept(QStringLiteral("LinkTimeout"), C::Entero16, 50, Regla::Nada);
  DeclararKept(QStringLiteral("LinkTopic"), C::Texto, QString(), Regla::Nada);
  DeclararKept(QStringLiteral("OLEDragMode"), C::Entero16, 0, Regla::Nada);
  DeclararKept(QStringLiteral("OLEDropMode"), C::Entero16, 0, Regla::Nada);
  DeclararKept(QStringLiteral("RightToLeft"), C::Logico, false, Regla::Nada);
  DeclararKept(QStringLiteral("SelLength"), C::Entero32, 0, Regla::Nada);
  DeclararKept(QStringLiteral("SelStart"), C::Entero32, 0, Regla::Nada);
  DeclararPropiedad(QStringLiteral("WinBorderWidth"), C::Entero16, 1, QVariant(), [this](const QVariant& v) {
    if (v.toInt() < 1) {
      Aviso(kPropiedadInvalida, false);
      return;
    }
    Guardar(QStringLiteral("WinBorderWidth"), v);
    Notificar(QStringLiteral("WinBorderWidth"));
    if (Appearance() == WindowsAppearance) Redisponer();
  });
  DeclararKept(QStringLiteral("WinBorderColor"), C::Color, 0x00C00000u, Regla::RepintarSiWindows);
  DeclararKept(QStringLiteral("WinBorderEffect"), C::Logico, false, Regla::RepintarSiWindows);
  DeclararKept(QStringLiteral("WinBorderOverColor"), C::Color, 0x00FF0000u, Regla::Nada);
  DeclararKept(QStringLiteral("FontOverEffect"), C::Logico, false, Regla::Nada);
  DeclararKept(QStringLiteral("FontOverColor"), C::Color, 0x000000FFu, Regla::Nada);
  DeclararKept(QStringLiteral("Border3DStyle"), C::Entero16, 1, Regla::RepintarSi3D);
  DeclararKept(QStringLiteral("Edit3DOption"), C::Entero16, 0, Regla::RepintarSi3D);
}

void ControlNumerico::DeclararApariencia() {
  using C = ClaseValor;
  DeclararKept(QStringLiteral("UseSeparator"), C::Logico, false, Regla::Repintar);
  DeclararKept(QStringLiteral("MousePointer"), C::Entero32, 0, Regla::Nada);
  DeclararKept(claveGetTheme_, C::Entero16, 0, Regla::RepintarSiWindows);
  DeclararKept(claveTema_, C::Entero16, 0, Regla::RepintarSiWindows);
  DeclararKept(QStringLiteral("WinBorderColorOption"), C::Entero16, 0, Regla::RepintarSiWindows);
  // Spin-button settings: kept and persisted; the program never shows the buttons.
  DeclararKept(QStringLiteral("ButtonSpin"), C::Logico, false, Regla::Repintar);
  DeclararKept(QStringLiteral("ButtonSpinArrowColor"), C::Color, 0x80000012u, Regla::RepintarSiSpin);
  DeclararKept(QStringLiteral("Edit3DColor"), C::Color, 0x8000000Fu, Regla::RepintarSiSpin);
}

bool ControlNumerico::FueraDeGiro(double numero, double maximo, double minimo) const {
  if (!ButtonSpin()) return false;
  if (numero > maximo) {
    Aviso(QStringLiteral("The Property ButtonSpin = True and Value > ") + TextoMensaje(maximo) + QStringLiteral("    "),
          false);
    return true;
  }
  if (numero < minimo) {
    Aviso(QStringLiteral("The Property ButtonSpin = True and Value < ") + TextoMensaje(minimo) + QStringLiteral("    "),
          false);
    return true;
  }
  return false;
}

void ControlNumerico::MostrarValorAsignado() {
  updating_ = true;
  SetText(FormatearTexto(Texto(), PatronEdicionActual()));
  if (!hasFocus_) SetText(FormatearTexto(Texto(), PatronPresentacionActual()));
  updating_ = false;
  Notificar(QStringLiteral("Value"));
}

void ControlNumerico::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("Font")) {
    edit_->setFont(Font());
  } else if (nombre == QLatin1String("Alignment")) {
    const int a = Alignment();
    edit_->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  }
}

void ControlNumerico::InitProperties() {
  ControlVyr::InitProperties();
  newInstance_ = true;
  // A new box is assigned the number 0 before its settings take their values: no decimals yet.
  updating_ = true;
  SetText(QStringLiteral("0"));
  updating_ = false;
  undoTextA_ = Value();
  edit_->setFont(font());
  Redisponer();
}

bool ControlNumerico::ReadProperties(const BolsaPropiedades& bolsa) {
  updating_ = true;
  const bool ok = ControlVyr::ReadProperties(bolsa);
  updating_ = false;
  return ok;
}

// ----- Text and selection helpers -----

void ControlNumerico::SetText(const QString& texto) {
  const bool distinto = texto != edit_->text();
  enPase_ = true;
  edit_->setText(texto);
  edit_->setCursorPosition(0);
  enPase_ = false;
  if (distinto) CambioTexto();
}

int ControlNumerico::PosSeparador(const QString& t) const {
  if (entero_) return 0;
  return static_cast<int>(t.indexOf(decimal_)) + 1;
}

int ControlNumerico::SelInicio() const {
  return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

int ControlNumerico::SelLargo() const { return static_cast<int>(edit_->selectedText().size()); }

void ControlNumerico::FijarCursor(int pos) {
  edit_->setCursorPosition(std::clamp(pos, 0, static_cast<int>(edit_->text().size())));
}

// A text that is no number counts as 0 where the key rules only compare a value.
double ControlNumerico::ValorDeTexto(const QString& t) const {
  const auto v = LeerNumero(t, decimal_, grupo_);
  return v ? *v : 0.0;
}

int ControlNumerico::LargoMax() const {
  const QString t = TextoPlano(MaxValue(), decimal_);
  if (entero_) return static_cast<int>(t.size());
  const int p = static_cast<int>(t.indexOf(decimal_));
  return p < 0 ? static_cast<int>(t.size()) : p;
}

int ControlNumerico::LargoMin() const {
  const QString t = TextoPlano(MinValue(), decimal_);
  int n = static_cast<int>(t.size());
  if (!entero_) {
    const int p = static_cast<int>(t.indexOf(decimal_));
    if (p >= 0) n = p;
  }
  return t.startsWith(QLatin1Char('-')) ? n - 1 : n;
}

bool ControlNumerico::MinNegativo() const { return TextoPlano(MinValue(), decimal_).startsWith(QLatin1Char('-')); }

// ----- Keys -----

bool ControlNumerico::TeclaAbajo(QKeyEvent* e) {
  const int16_t inicial = CodigoTeclaVB(e->key());
  int16_t codigo = inicial;
  int16_t shift = EstadoShiftVB(e->modifiers());
  const bool soloLectura = edit_->isReadOnly();
  updating_ = true;
  // Ctrl+Z swaps the shown text with the kept one (key code 122 is F11, which acts the same).
  if (!soloLectura && shift == 2 && (codigo == 90 || codigo == 122)) {
    if (!undoShown_) {
      undoTextB_ = edit_->text();
      SetText(undoTextA_);
      undoShown_ = true;
    } else {
      undoTextA_ = edit_->text();
      SetText(undoTextB_);
      undoShown_ = false;
    }
  }
  if (codigo == 46 && !soloLectura) {
    const QString t = edit_->text();
    const int ss = SelInicio(), sl = SelLargo();
    if (sl > 0 && sl == t.size()) {
      SetText(ZeroText());
    } else if (sl > 0) {
      // All but the last selected character go here; the edit's own Delete removes that one.
      SetText(t.left(ss) + t.mid(ss + sl - 1));
      FijarCursor(ss);
    } else if (t.size() == 2 && t.startsWith(QLatin1Char('-'))) {
      SetText(ZeroText());
    }
    // Delete never removes the decimal separator: the caret jumps over it.
    if (!entero_ && SelLargo() == 0 && SelInicio() + 1 == PosSeparador(edit_->text())) {
      codigo = 0;
      FijarCursor(SelInicio() + 1);
    }
  }
  updating_ = false;
  emit KeyDown(codigo, shift);
  return !(inicial != 0 && codigo == 0);
}

void ControlNumerico::TeclaArriba(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  emit KeyUp(codigo, shift);
}

int16_t ControlNumerico::FiltrarCaracter(int16_t k) {
  const QChar sep = decimal_;
  const QString menos = QStringLiteral("-");
  auto fin = [&]() {
    updating_ = false;
    emit KeyPress(k);
    return k;
  };
  auto tragar = [&]() {
    k = 0;
    return fin();
  };

  if (k == 13 || k == 27) return tragar();
  if (k == 8) backspaceTyped_ = true;
  if (edit_->isReadOnly()) return tragar();
  if (!entero_ && sep == QLatin1Char(',') && k == '.') k = ',';

  QString t = edit_->text();
  int ss = SelInicio(), sl = SelLargo();
  QString sinSel = t.left(ss) + t.mid(ss + sl);
  const int sepPos = PosSeparador(t);

  if (EsDigito(k)) {
    if (k == '0' && sl == t.size()) {
      k = 0;
      SetText(ZeroText());
      FijarCursor(1);
      return fin();
    }
    if (EnBlanco(sinSel)) {
      SetText(QString(QChar(char16_t(k))));
      k = 0;
      FijarCursor(1);
      return fin();
    }
  }
  // No zero right behind a leading minus.
  if (k == '0' && ss == 1 && t.startsWith(menos) && (entero_ || t.mid(1, 1) != QString(sep))) return tragar();

  if (EsDigito(k)) {
    const QString recortado = t.trimmed();
    if (entero_) {
      if (recortado != menos) {
        if (ValorDeTexto(t) < 0) {
          if (t.size() - 1 >= LargoMin()) return tragar();
        } else if (t.size() > LargoMax()) {
          return tragar();
        }
      }
    } else if (recortado != menos + sep && recortado != menos && recortado != QString(sep)) {
      if (Lugares() >= 1) {
        if (sl == 0 && ss < sepPos) {
          if (!t.startsWith(menos) && ValorDeTexto(t) >= 0) {
            if (sepPos - 1 >= LargoMax()) return tragar();
          } else if (sepPos - 2 >= LargoMin()) {
            return tragar();
          }
        }
      } else if (ValorDeTexto(t) >= 0) {
        if (t.size() >= LargoMax()) return tragar();
      } else if (t.size() - 1 >= LargoMin()) {
        return tragar();
      }
    }
  }
  // Nothing goes behind the last allowed decimal, control characters included.
  if (!entero_ && k != 8 && Lugares() >= 1 && ss >= sepPos + Lugares()) return tragar();
  if (k == '-' && !MinNegativo()) return tragar();
  if (!entero_ && k == sep.unicode() && Lugares() < 1) return tragar();
  if (k == 8 && sl == 0 && ss == 0) return tragar();
  if (ss == 0 && sl == 0 && t.isEmpty() && k != '-' && k != 8) return tragar();

  updating_ = true;
  if (!entero_ && k == sep.unicode()) {
    if (sepPos == 0) return fin();
    if (sl == 0) {
      FijarCursor(sepPos);
      k = 0;
      return fin();
    }
    SetText(ZeroText());
    FijarCursor(2);
    k = 0;
    return fin();
  }
  if (k == '-') {
    if (sl > 0) {
      if (EnBlanco(sinSel)) {
        SetText(ZeroText());
        FijarCursor(0);
        return fin();
      }
      if (sinSel.contains(menos)) {
        k = 0;
        if (ss == 0) FijarCursor(1);
        return fin();
      }
      return fin();
    }
    if (t.contains(menos)) {
      k = 0;
      if (ss == 0) FijarCursor(1);
      return fin();
    }
    if (ss != 0) return tragar();
    return fin();
  }
  // A typed character replaces a leading zero, unchecked: the change handling refuses a non-number.
  if (t.startsWith(QLatin1Char('0')) && k != 8 && ss == 1) {
    SetText(t.mid(1));
    FijarCursor(0);
    return fin();
  }
  const bool permitido = EsDigito(k) || (!entero_ && k == sep.unicode()) || k == '-' || k == 8 || k == 3 || k == 22;
  if (!permitido) k = 0;
  updating_ = false;

  if (k == 8) {
    if (t.size() == 1 || (t.size() == 2 && t.startsWith(menos))) {
      k = 0;
      FijarCursor(0);
      SetText(ZeroText());
    }
    if (!entero_ && SelLargo() == 0 && SelInicio() == PosSeparador(edit_->text())) {
      // Backspace never removes the separator: the caret steps over it.
      k = 0;
      if (SelInicio() > 0) FijarCursor(SelInicio() - 1);
    }
    if (SelLargo() == edit_->text().size()) {
      k = 0;
      SetText(QStringLiteral("0"));
    }
  }
  if (!entero_ && k == '0') {
    t = edit_->text();
    if (SelInicio() == 0 && !t.startsWith(QLatin1Char('0')) && t.mid(1, 1) == QString(sep)) {
      SetText(t.mid(1));
      FijarCursor(0);
    }
  }
  if (k == 22) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    const QString clip = portapapeles->text();
    t = edit_->text();
    ss = SelInicio();
    sl = SelLargo();
    sinSel = t.left(ss) + t.mid(ss + sl);
    // A paste with a sign or a separator would land inside the number: it is held back.
    if (!EnBlanco(clip) && !EnBlanco(sinSel) && (clip.contains(menos) || (!entero_ && clip.contains(sep)))) {
      heldClipboardText_ = clip;
      portapapeles->setText(QString());
    }
  }
  return fin();
}

// ----- Change handling -----

void ControlNumerico::CambioTexto() {
  if (updating_) return;
  updating_ = true;
  const QChar sep = decimal_;
  const QString menos = QStringLiteral("-");
  QString w = edit_->text();
  bool rechazar = false;

  if (!EnBlanco(w) && (w.startsWith(QLatin1Char('0')) || w.startsWith(QStringLiteral("-0")) ||
                       (!entero_ && w.startsWith(menos + sep)))) {
    QString t = edit_->text();
    const int cursor = edit_->cursorPosition();
    if (!entero_ && t.startsWith(menos + sep)) {
      const auto v = LeerNumero(t, sep, grupo_);
      if (!v) {
        rechazar = true;
      } else {
        t = w = TextoPlano(*v, sep);
        SetText(t);
      }
    } else if (t.startsWith(menos)) {
      const auto v = LeerNumero(t, sep, grupo_);
      if (!v) rechazar = true;
      else if (*v == 0) w = Lugares() >= 1 ? QStringLiteral("-0") + sep + QString(Lugares(), QLatin1Char('0')) : QStringLiteral("-0");
    }
    if (!rechazar) {
      FijarCursor(cursor);
      if (edit_->text().startsWith(menos)) {
        // Makes up for the leading zero that the reformatting removes.
        const auto v = LeerNumero(w, sep, grupo_);
        if (!v) rechazar = true;
        else if (*v == 0) FijarCursor(cursor + 1);
        else if (cursor != 0) FijarCursor(cursor - 1);
      }
    }
  }
  if (!rechazar) {
    if (!entero_ && w.trimmed() == QString(sep)) w = QStringLiteral("0");
    if (EnBlanco(w)) w = QStringLiteral("0");
    if (!entero_ && w.startsWith(sep)) w.prepend(QLatin1Char('0'));
    if (w.trimmed() == menos) {
      w = ZeroText();
      SetText(w);
    }
    const auto v = LeerNumero(w, sep, grupo_);
    if (!v || *v > MaxValue()) rechazar = true;
  }
  if (rechazar) {
    SetText(lastGoodText_);
    FijarCursor(static_cast<int>(edit_->text().size()));
  } else {
    if (!entero_) {
      const int p = static_cast<int>(w.indexOf(sep));
      if (p >= 0) w = w.left(p + 1 + Lugares());
    }
    const int P = edit_->cursorPosition();
    const bool saltar = P == 1 && edit_->text().startsWith(menos);
    const double valor = ValorDeTexto(w);
    if (!saltar) {
      if (valor == 0 && w.startsWith(menos)) {
        FijarCursor(2);
      } else {
        const int Q = edit_->cursorPosition();
        SetText(Formato(valor, PatronEdicionActual()));
        FijarCursor(Q);
      }
    } else if (!(backspaceTyped_ && w.startsWith(menos))) {
      FijarCursor(P);
    }
    // The caret never stands in front of a leading zero.
    if (edit_->text().startsWith(QLatin1Char('0')) && edit_->cursorPosition() == 0) FijarCursor(1);
    updating_ = false;
    if (!EnBlanco(heldClipboardText_)) {
      QGuiApplication::clipboard()->setText(heldClipboardText_);
      heldClipboardText_.clear();
    }
  }
  updating_ = false;
  backspaceTyped_ = false;
  lastGoodText_ = edit_->text();
  emit Change();
}

// ----- Focus -----

void ControlNumerico::EntrarFoco() {
  if (hasFocus_) return;
  updating_ = true;
  SetText(FormatearTexto(edit_->text(), PatronEdicionActual()));
  if (SelLength() == AllText) {
    edit_->selectAll();
  } else if (SelLength() == NoneSelLength) {
    if (SelStart() == EndSelStart) FijarCursor(static_cast<int>(edit_->text().size()));
    else if (SelStart() == Biginning) FijarCursor(0);
  }
  hasFocus_ = true;
  updating_ = false;
  emit GotFocus();
}

void ControlNumerico::ValidarTexto(bool& cancel) {
  const auto v = LeerNumero(edit_->text(), decimal_, grupo_);
  if (!ButtonSpin()) {
    if (v && *v < MinValue()) SetText(TextoPlano(MinValue(), decimal_));
    return;
  }
  const double maximo = Valor(QStringLiteral("ButtonSpinMax")).toDouble();
  const double minimo = Valor(QStringLiteral("ButtonSpinMin")).toDouble();
  const double n = v ? *v : 0.0;
  if (n > maximo) {
    Aviso(QStringLiteral("The value cannot be bigger than ") + TextoMensaje(maximo) + QStringLiteral("    "), true);
    cancel = true;
  }
  if (n < minimo) {
    Aviso(QStringLiteral("The value cannot be smaller than ") + TextoMensaje(minimo) + QStringLiteral("    "), true);
    cancel = true;
  }
}

bool ControlNumerico::SalirFoco() {
  if (!hasFocus_) return true;
  bool cancel = false;
  ValidarTexto(cancel);
  if (!cancel) emit Validate(cancel);
  if (cancel) {
    // The focus stays in the box: it comes back without a new entry.
    edit_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  const QString recortado = edit_->text().trimmed();
  const QString menos = QStringLiteral("-");
  if (recortado.isEmpty() || recortado == menos ||
      (!entero_ && (recortado == QString(decimal_) || recortado == menos + decimal_)))
    SetText(QStringLiteral("0"));
  updating_ = true;
  undoTextA_ = undoTextB_ = lastGoodText_ = edit_->text();
  if (const auto v = LeerNumero(edit_->text(), decimal_, grupo_)) SetText(TextoPlano(*v, decimal_));
  SetText(FormatearTexto(edit_->text(), PatronPresentacionActual()));
  hasFocus_ = false;
  updating_ = false;
  emit LostFocus();
  return true;
}

// ----- Layout and painting -----

void ControlNumerico::Redisponer() {
  if (updating_ || enPase_) return;
  // No visual-style library on this platform: the automatic look becomes the own frame, silently.
  if (ValorEntero(claveGetTheme_) == 0) Guardar(claveGetTheme_, 1);

  updating_ = true;
  SetText(FormatearTexto(edit_->text(), PatronEdicionActual()));
  undoTextA_ = undoTextB_ = lastGoodText_ = edit_->text();
  updating_ = false;

  edit_->setFont(Font());
  QPalette pal = PaletaSistema(edit_->palette());
  const QColor fondo = ColorLimpiar();
  const QColor texto = ColorQt(MouseInside() && ValorLogico(QStringLiteral("FontOverEffect"))
                                      ? ValorColor(QStringLiteral("FontOverColor"))
                                      : ValorColor(QStringLiteral("ForeColor")));
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(grupo, QPalette::Base, fondo);
    pal.setColor(grupo, QPalette::Window, fondo);
    pal.setColor(grupo, QPalette::Text, grupo == QPalette::Disabled ? ColorQt(ColorSistema(ColorTextoGris)) : texto);
  }
  edit_->setPalette(pal);
  edit_->setEnabled(Enabled());

  enPase_ = true;
  if (newInstance_) {
    const int minimo = PixelesDeTwips(285);
    if (height() < minimo) resize(width(), minimo);
    newInstance_ = false;
  }
  OrganizarPartes();
  const int alto = edit_->height();
  int necesario = 0;
  if (Appearance() == WindowsAppearance) necesario = alto + 2 * WinBorderWidth();
  else if (Appearance() == Standard3DAppearance) {
    const int estilo = ValorEntero(QStringLiteral("Border3DStyle"));
    if (estilo >= 0 && estilo <= 5) necesario = alto + 4;
    else if (estilo == 6) necesario = alto + 6;
  }
  if (height() < necesario) resize(width(), necesario);
  edit_->move(edit_->x(), (height() - alto) / 2);
  enPase_ = false;

  const bool soloLectura = Locked() || (ButtonSpin() && ValorEntero(QStringLiteral("ButtonSpinEdit")) == DisabledEdit);
  edit_->setReadOnly(soloLectura);
  const int puntero = ValorEntero(QStringLiteral("MousePointer"));
  if (soloLectura) {
    edit_->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
  } else {
    edit_->setCursor(FormaPuntero(puntero, Qt::IBeamCursor));
    setCursor(puntero > 0 ? FormaPuntero(puntero, Qt::IBeamCursor) : Qt::IBeamCursor);
  }
  edit_->setToolTip(toolTip());

  if (!hasFocus_) {
    updating_ = true;
    SetText(FormatearTexto(edit_->text(), PatronPresentacionActual()));
    updating_ = false;
  }
  DrawControl(true);
}

void ControlNumerico::OrganizarPartes() {
  const int W = width();
  const int B = WinBorderWidth();
  const int alto = QFontMetrics(edit_->font()).height();
  int ancho = edit_->width(), izquierda = edit_->x();
  const int alineacion = Alignment();
  const int apariencia = Appearance();
  const int estilo = ValorEntero(QStringLiteral("Border3DStyle"));
  // The spin buttons are never shown, so the widths keep the whole inner width.
  if (apariencia == WindowsAppearance) {
    if (alineacion == 0) {
      ancho = W - (2 * B + 2) - 2;
      izquierda = B + 2;
    } else if (alineacion == 1) {
      ancho = W - (2 * B + 2) - 1;
      izquierda = B;
    } else {
      ancho = W - 2 * B;
      izquierda = B;
    }
  } else if (apariencia == Standard3DAppearance && estilo >= 0 && estilo <= 5) {
    ancho = alineacion == 2 ? W - 4 : W - 6;
    izquierda = alineacion == 0 ? 4 : 2;
  } else if (apariencia == Standard3DAppearance && estilo == 6) {
    ancho = alineacion == 2 ? W - 6 : W - 8;
    izquierda = alineacion == 0 ? 5 : 3;
  }
  // A negative size is refused: the edit keeps its previous one.
  if (ancho < 0) ancho = edit_->width();
  edit_->setGeometry(izquierda, std::max(edit_->y(), 1), ancho, alto);
}

QColor ControlNumerico::ColorLimpiar() const {
  if (!Enabled() && Appearance() == WindowsAppearance && ValorEntero(claveGetTheme_) == 1)
    return QColor(235, 235, 228);
  return ColorQt(ValorColor(QStringLiteral("BackColor")));
}

uint32_t ControlNumerico::ColorMarco() const {
  if (ValorEntero(QStringLiteral("WinBorderColorOption")) != 0)
    return TranslateColor(ValorColor(QStringLiteral("WinBorderColor")));
  switch (ValorEntero(claveTema_)) {
    case 0: return RGBVyr(127, 157, 185);
    case 1: return RGBVyr(165, 172, 178);
    case 2: return RGBVyr(164, 185, 127);
    default: return 0;
  }
}

void ControlNumerico::Pintar(QPainter& p) {
  const int W = width(), H = height();
  if (Appearance() == WindowsAppearance) {
    const bool sobre = MouseInside() && ValorLogico(QStringLiteral("WinBorderEffect"));
    const QColor c = ColorQt(sobre ? TranslateColor(ValorColor(QStringLiteral("WinBorderOverColor"))) : ColorMarco());
    // An inside-frame pen: the whole width of the line stays inside the box.
    const int B = std::max(1, WinBorderWidth());
    p.fillRect(0, 0, W, B, c);
    p.fillRect(0, H - B, W, B, c);
    p.fillRect(0, 0, B, H, c);
    p.fillRect(W - B, 0, B, H, c);
  } else if (Appearance() == Standard3DAppearance) {
    Paint3DFrame(p, W, H);
  }
}

void ControlNumerico::Paint3DFrame(QPainter& p, int W, int H) const {
  uint32_t sombra, luz, oscuro, cara;
  if (ValorEntero(QStringLiteral("Edit3DOption")) != 0) {
    const uint32_t base = TranslateColor(ValorColor(QStringLiteral("Edit3DColor")));
    sombra = ShadeColor(base, -50, false);
    luz = ShadeColor(base, 90, false);
    oscuro = ShadeColor(base, -90, false);
    cara = ShadeColor(base, -10, false);
  } else {
    sombra = ColorSistema(ColorSombraBoton);
    luz = ColorSistema(ColorLuzBoton);
    oscuro = ShadeColor(sombra, -60, false);
    cara = ColorSistema(ColorCaraBoton);
  }
  // The lines of the three rings, start and end points; the end point is not painted.
  struct Linea {
    int x1, y1, x2, y2;
  };
  const Linea T0{0, 0, W - 1, 0}, L0{0, 0, 0, H - 1}, B0{0, H - 1, W - 1, H - 1}, R0{W - 1, 0, W - 1, H};
  const Linea T1{1, 1, W - 1, 1}, L1{1, 1, 1, H - 1}, B1{1, H - 2, W - 1, H - 2}, R1{W - 2, 1, W - 2, H - 1};
  const Linea T2{2, 2, W - 2, 2}, L2{2, 2, 2, H - 2}, B2{2, H - 3, W - 2, H - 3}, R2{W - 3, 2, W - 3, H - 2};
  auto linea = [&](const Linea& l, uint32_t c) { DrawLine(p, l.x1, l.y1, l.x2, l.y2, c); };
  switch (ValorEntero(QStringLiteral("Border3DStyle"))) {
    case LoweredBorderStyle:
      linea(T0, sombra), linea(L0, sombra), linea(B0, luz), linea(R0, luz);
      linea(T1, oscuro), linea(L1, oscuro), linea(B1, cara), linea(R1, cara);
      break;
    case RaisedBorderStyle:
      linea(T0, luz), linea(L0, luz), linea(T1, cara), linea(L1, cara);
      linea(B0, oscuro), linea(R0, oscuro), linea(B1, sombra), linea(R1, sombra);
      break;
    case FlatStandardBorderStyle:
      linea(T0, oscuro), linea(L0, oscuro), linea(B0, oscuro), linea(R0, oscuro);
      break;
    case FlatLightBorderStyle:
      linea(T0, luz), linea(L0, luz), linea(T1, cara), linea(L1, cara);
      linea(B0, luz), linea(R0, luz), linea(B1, cara), linea(R1, cara);
      break;
    case FlatShadowBorderStyle:
      linea(T0, sombra), linea(L0, sombra), linea(T1, cara), linea(L1, cara);
      linea(B0, sombra), linea(R0, sombra), linea(B1, cara), linea(R1, cara);
      break;
    case GBRaisedBorderStyle:
      linea(T0, luz), linea(L0, luz), linea(T1, cara), linea(L1, cara), linea(T2, sombra),
          linea(L2, sombra);
      linea(B0, sombra), linea(R0, sombra), linea(B1, cara), linea(R1, cara), linea(B2, cara),
          linea(R2, cara);
      break;
    default:
      break;
  }
}

void ControlNumerico::CambioHover(bool dentro) {
  const bool fuente = ValorLogico(QStringLiteral("FontOverEffect"));
  if (fuente) {
    QPalette pal = edit_->palette();
    const QColor c = ColorQt(dentro ? ValorColor(QStringLiteral("FontOverColor")) : ValorColor(QStringLiteral("ForeColor")));
    pal.setColor(QPalette::Active, QPalette::Text, c);
    pal.setColor(QPalette::Inactive, QPalette::Text, c);
    edit_->setPalette(pal);
  }
  if (Appearance() == WindowsAppearance && (fuente || ValorLogico(QStringLiteral("WinBorderEffect")))) DrawControl(true);
}

void ControlNumerico::AlClic() {
  edit_->setFocus(Qt::MouseFocusReason);
  emit Click();
}

void ControlNumerico::mouseDoubleClickEvent(QMouseEvent* e) {
  Q_UNUSED(e);
  edit_->setFocus(Qt::MouseFocusReason);
  emit DblClick();
}

// Keys reach the box itself only when the inner edit passed them on (Enter, Esc): they were
// reported already and go on to the window.
void ControlNumerico::keyPressEvent(QKeyEvent* e) { e->ignore(); }
void ControlNumerico::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

void ControlNumerico::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (enPase_) return;
  Redisponer();
}

void ControlNumerico::changeEvent(QEvent* e) {
  ControlVyr::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && !enPase_) Redisponer();
}

}  // namespace cimbra
