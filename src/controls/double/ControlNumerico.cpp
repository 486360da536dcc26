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
#include <limits>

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




}  // namespace

void FijarAvisoNumerico(AvisoNumericoFn aviso) { AvisoGlobal() = std::move(aviso); }

// The inner edit: its keys, focus changes and mouse events go to the box first; its text
// follows the box's number engine.
class EditorNumero : public QLineEdit {
 public:
  explicit EditorNumero(ControlNumerico* dueno) : QLineEdit(dueno), dueno_(dueno) {}
  ControlNumerico* dueno_;
  // The edit's own handling of a key the box lets through (caret moves, selection).
  void Propio(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (dueno_) dueno_->TeclaEditor(e);
    else QLineEdit::keyPressEvent(e);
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
    // A held spin never outlives the focus, whoever took it (a host's modal window included).
    if (dueno_) dueno_->DetenerGiro();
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

// A spin button: its picture follows the box's look and its state; its mouse goes to the box.
class BotonGiro : public QWidget {
 public:
  BotonGiro(ControlNumerico* dueno, bool arriba) : QWidget(dueno), dueno_(dueno), arriba_(arriba) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PintarBotonGiro(p, width(), height(), arriba_, dueno_->EstadoGiro(arriba_), dueno_->AspectoDeGiro());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dueno_->PulsarGiro(arriba_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dueno_->SoltarGiro(arriba_);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dueno_->DobleClicGiro(arriba_);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() == Qt::NoButton && rect().contains(e->position().toPoint())) dueno_->HoverGiro(arriba_, true);
  }
  void leaveEvent(QEvent*) override { dueno_->HoverGiro(arriba_, false); }

 private:
  ControlNumerico* dueno_;
  bool arriba_;
};

ControlNumerico::ControlNumerico(bool entero, const QString& titulo, const QString& claveGetTheme,
                                 const QString& claveTema, QWidget* padre)
    : ControlVyr(padre),
      entero_(entero),
      titulo_(titulo),
      claveGetTheme_(claveGetTheme),
      claveTema_(claveTema),
      motor_(entero),
      edit_(new EditorNumero(this)),
      giroArriba_(new BotonGiro(this, true)),
      giroAbajo_(new BotonGiro(this, false)),
      // A held spin steps at the press, again after 500 ms, then every 70 ms (60 ms in the integer box).
      repeticion_(std::make_unique<RepeticionVyr>(500, entero ? 60 : 70, 500)) {
  hoverPorMovimiento_ = true;
  edit_->setFrame(false);
  edit_->setTextMargins(0, 0, 0, 0);
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  // The engine bounds the text; the edit's own 32,767-character cap would cut it silently.
  edit_->setMaxLength(std::numeric_limits<int>::max());
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  decimal_ = motor_.Decimal();
  grupo_ = motor_.Grupo();
  // The host's handler reads the box as the change left it.
  motor_.alCambiar = [this] {
    Volcar();
    emit Change();
  };
  // An edit the box did not make itself (a word deleted with Ctrl+Backspace, a drop) still
  // goes through the change handling.
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    if (enPase_) return;
    Tomar();
    motor_.CambioTexto();
    Volcar();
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
QWidget* ControlNumerico::BotonGiroArriba() const { return giroArriba_; }
QWidget* ControlNumerico::BotonGiroAbajo() const { return giroAbajo_; }

QString ControlNumerico::Texto() const { return edit_->text(); }

std::optional<double> ControlNumerico::Numero() const { return LeerNumero(edit_->text(), decimal_, grupo_); }

QString ControlNumerico::Value() const {
  MotorNumero m(entero_);
  m.Cargar(edit_->text(), 0, 0);
  return m.Valor();
}

void ControlNumerico::Tomar() {
  MotorNumero::Ajustes& a = motor_.Config();
  a.lugares = Lugares();
  a.maximo = MaxValue();
  a.minimo = MinValue();
  a.agrupar = UseSeparator();
  a.soloLectura = edit_->isReadOnly();
  a.giro = ButtonSpin();
  a.giroMax = Valor(QStringLiteral("ButtonSpinMax")).toDouble();
  a.giroMin = Valor(QStringLiteral("ButtonSpinMin")).toDouble();
  const int inicio = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  motor_.Cargar(edit_->text(), inicio, static_cast<int>(edit_->selectedText().size()));
}

void ControlNumerico::Volcar() {
  enPase_ = true;
  if (edit_->text() != motor_.Texto()) edit_->setText(motor_.Texto());
  if (Valor(QStringLiteral("Value")).toString() != motor_.Valor()) Guardar(QStringLiteral("Value"), motor_.Valor());
  if (motor_.Largo() > 0) edit_->setSelection(motor_.Inicio(), motor_.Largo());
  else edit_->setCursorPosition(motor_.Inicio());
  enPase_ = false;
}

void ControlNumerico::IniciarTexto(const QString& texto) {
  motor_.Iniciar(texto);
  Volcar();
}

void ControlNumerico::SetText(const QString& texto) {
  Tomar();
  motor_.AsignarTexto(texto);
  Volcar();
}

std::optional<double> ControlNumerico::LeerValor(const QString& texto) const {
  if (!entero_) return LeerNumero(texto, decimal_, grupo_);
  if (const auto n = LeerEntero(texto)) return double(*n);
  return std::nullopt;
}

bool ControlNumerico::SetValue(const QString& texto) {
  Tomar();
  const std::optional<double> v = LeerValor(texto);
  if (!v) return false;
  if (FueraDeGiro(*v, Valor(QStringLiteral("ButtonSpinMax")).toDouble(),
                  Valor(QStringLiteral("ButtonSpinMin")).toDouble()))
    return false;
  const auto r = motor_.AsignarValor(texto);
  Volcar();
  if (r != MotorNumero::Asignacion::Hecha) return false;
  Notificar(QStringLiteral("Value"));
  return true;
}

QString ControlNumerico::MotivoRechazo(const QString& nombre, const QVariant& valor) const {
  if (nombre.compare(QLatin1String("Value"), Qt::CaseInsensitive) != 0) return QString();
  const QString texto = valor.toString();
  const std::optional<double> v = LeerValor(texto);
  if (!v) return QStringLiteral("\"%1\" no es un número").arg(texto);
  if (*v > MaxValue())
    return QStringLiteral("%1 es mayor que Max Value (%2)")
        .arg(texto.trimmed(), QString::number(MaxValue(), 'g', 15));
  return QString();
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
  ContarAvisoDeRechazo();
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
  // The pointer picture of MousePointer 99, given to the edit and the margin at the next layout.
  DeclararKept(QStringLiteral("MouseIcon"), C::Imagen, QVariant(), Regla::Nada);
  AvisarAlLeer(QStringLiteral("MouseIcon"));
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
  // `Value` by name, for the property pages: it lives in the edit and is stored by the boxes themselves.
  DeclararPropiedad(QStringLiteral("Value"), C::Texto, QString(), QVariant(),
                    [this](const QVariant& v) { SetValue(v.toString()); });
  NoPersistir(QStringLiteral("Value"));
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

void ControlNumerico::AlGuardar(const QString& nombre) {
  // With the spin buttons shown, their limits pull the number in (not while loading).
  if ((nombre == QLatin1String("ButtonSpin") || nombre == QLatin1String("ButtonSpinMax") ||
       nombre == QLatin1String("ButtonSpinMin")) &&
      !updating_ && ButtonSpin()) {
    Tomar();
    // A new top pulls the number down only, a new bottom pulls it up only.
    motor_.AjustarAGiro(nombre != QLatin1String("ButtonSpinMin"), nombre != QLatin1String("ButtonSpinMax"));
    Volcar();
  }
  if (nombre == QLatin1String("Font")) {
    edit_->setFont(Font());
  } else if (nombre == QLatin1String("Alignment")) {
    const int a = Alignment();
    edit_->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  } else if (nombre == QLatin1String("RightToLeft")) {
    edit_->setLayoutDirection(ValorLogico(nombre) ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

void ControlNumerico::InitProperties() {
  ControlVyr::InitProperties();
  newInstance_ = true;
  // A new box is assigned the number 0 before its settings take their values: no decimals yet.
  IniciarTexto(QStringLiteral("0"));
  edit_->setFont(font());
  Redisponer();
}

bool ControlNumerico::ReadProperties(const BolsaPropiedades& bolsa) {
  updating_ = true;
  const bool ok = ControlVyr::ReadProperties(bolsa);
  updating_ = false;
  return ok;
}

void ControlNumerico::CargarValor(const QString& texto) {
  // Loading raises no Change: the host did not edit anything.
  motor_.cargando = true;
  updating_ = true;
  Tomar();
  motor_.actualizando = true;
  motor_.AsignarTexto(texto);
  motor_.actualizando = false;
  Volcar();
  if (!entero_) {
    // A number stored under a locale with the other decimal symbol: its first grouping
    // symbol becomes the decimal one and the number is assigned again.
    const QString t = Texto();
    const int p = static_cast<int>(t.indexOf(grupo_));
    if (p >= 0) {
      const QString reparado = t.left(p) + decimal_ + t.mid(p + 1);
      if (const auto v = LeerNumero(reparado, decimal_, grupo_)) {
        SetValue(TextoPlano(*v, decimal_));
      } else {
        motor_.actualizando = true;
        SetText(reparado);
        motor_.actualizando = false;
      }
    }
  }
  updating_ = false;
  Redisponer();
  motor_.cargando = false;
}

// ----- Keys -----

void ControlNumerico::TeclaEditor(QKeyEvent* e) {
  Tomar();
  const int16_t inicial = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  int16_t codigo = motor_.TeclaAbajo(inicial, shift);
  Volcar();
  emit KeyDown(codigo, shift);
  const bool procesar = !(inicial != 0 && codigo == 0);
  const int16_t original = CaracterDe(e);
  if (original < 0) {
    if (!procesar) {
      e->accept();
    } else if (inicial == 46) {
      Tomar();
      motor_.Suprimir();
      Volcar();
      e->accept();
    } else {
      edit_->Propio(e);
    }
    return;
  }
  Tomar();
  // The clipboard is only read: a paste the rules hold back leaves it as it was.
  const QString clip = original == 22 ? QGuiApplication::clipboard()->text() : QString();
  int16_t k = motor_.FiltrarCaracter(original, clip);
  Volcar();
  emit KeyPress(k);
  if (original == 13 || original == 27) {
    // Enter and Esc insert nothing; the window may still act on them (default and cancel buttons).
    if (procesar) e->ignore();
    else e->accept();
    return;
  }
  e->accept();
  if (k == 0) return;
  if (k == 3) {
    edit_->copy();
    return;
  }
  Tomar();
  motor_.AplicarCaracter(k, clip);
  Volcar();
}

void ControlNumerico::TeclaArriba(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  emit KeyUp(codigo, shift);
}

// ----- Focus -----

void ControlNumerico::EntrarFoco() {
  if (motor_.TieneFoco()) return;
  Tomar();
  motor_.EntrarFoco(SelLength(), SelStart());
  Volcar();
  emit GotFocus();
}

bool ControlNumerico::SalirFoco() {
  if (!motor_.TieneFoco()) return true;
  if (restaurandoFoco_) return false;
  Tomar();
  bool cancel = false;
  for (const QString& aviso : motor_.ValidarGiro()) {
    Aviso(aviso, true);
    cancel = true;
  }
  if (!cancel) emit Validate(cancel);
  if (cancel) {
    // The focus stays in the box: it comes back without a new entry.
    restaurandoFoco_ = true;
    edit_->setFocus(Qt::OtherFocusReason);
    restaurandoFoco_ = false;
    return false;
  }
  Tomar();
  motor_.SalirFoco();
  Volcar();
  emit LostFocus();
  return true;
}

// ----- Spin buttons -----

void ControlNumerico::PasoGiro(bool arriba) {
  Tomar();
  motor_.Paso(arriba, Valor(QStringLiteral("ButtonSpinIncrement")).toDouble());
  Volcar();
}

void ControlNumerico::PulsarGiro(bool arriba) {
  if (arriba && SelLength() == AllText) {
    selLengthCambiado_ = true;
    SetSelLength(NoneSelLength);
  }
  giroPulsado_ = true;
  repeticion_->Iniciar([this, arriba] { PasoGiro(arriba); });
  (arriba ? estadoArriba_ : estadoAbajo_) = 2;
  PintarGiros();
  PasoGiro(arriba);
}

void ControlNumerico::SoltarGiro(bool arriba) {
  if (arriba && selLengthCambiado_) {
    selLengthCambiado_ = false;
    SetSelLength(AllText);
  }
  const bool pulsado = giroPulsado_;
  DetenerGiro();
  if (!pulsado) return;  // a held spin already stopped (focus lost): no second ButtonSpin
  (arriba ? estadoArriba_ : estadoAbajo_) = (arriba ? calienteArriba_ : calienteAbajo_) ? 1 : 0;
  PintarGiros();
  edit_->setFocus(Qt::MouseFocusReason);
  emit ButtonSpinEvent();
}

// Qt delivers the second press of a double click as a press followed by this event. The real box
// treats it as one more press (done already); the integer box's second press only steps.
void ControlNumerico::DobleClicGiro(bool arriba) {
  if (!entero_) return;
  repeticion_->Soltar();
  // The picture keeps the state of the press and release before it.
  (arriba ? estadoArriba_ : estadoAbajo_) = (arriba ? calienteArriba_ : calienteAbajo_) ? 1 : 0;
  PintarGiros();
}

void ControlNumerico::HoverGiro(bool arriba, bool dentro) {
  (arriba ? calienteArriba_ : calienteAbajo_) = dentro;
  int& estado = arriba ? estadoArriba_ : estadoAbajo_;
  if (estado == 2) return;
  const int nuevo = dentro ? 1 : 0;
  if (estado == nuevo) return;
  estado = nuevo;
  PintarGiros();
}

void ControlNumerico::DetenerGiro() {
  giroPulsado_ = false;
  repeticion_->Soltar();
  if (estadoArriba_ == 2) estadoArriba_ = 0;
  if (estadoAbajo_ == 2) estadoAbajo_ = 0;
  PintarGiros();
}

AspectoGiro ControlNumerico::AspectoDeGiro() const {
  AspectoGiro a;
  a.appearance = Appearance();
  a.getTheme = ValorEntero(claveGetTheme_);
  a.tema = ValorEntero(claveTema_);
  a.estilo3D = ValorEntero(QStringLiteral("Border3DStyle"));
  a.colorPropio = ValorEntero(QStringLiteral("Edit3DOption")) != 0;
  a.edit3D = TranslateColor(ValorColor(QStringLiteral("Edit3DColor")));
  a.flecha = TranslateColor(ValorColor(QStringLiteral("ButtonSpinArrowColor")));
  // Spin-only mode (the edit read-only through ButtonSpinEdit) keeps the buttons enabled.
  const bool soloGiro = ButtonSpin() && ValorEntero(QStringLiteral("ButtonSpinEdit")) == DisabledEdit;
  a.habilitado = Enabled() && (!edit_->isReadOnly() || soloGiro);
  a.entero = entero_;
  return a;
}

void ControlNumerico::PintarGiros() {
  giroArriba_->update();
  giroAbajo_->update();
}

// ----- Layout and painting -----

void ControlNumerico::Redisponer() {
  if (updating_ || enPase_) return;
  // No visual-style library on this platform: the automatic look becomes the own frame, silently.
  if (ValorEntero(claveGetTheme_) == 0) Guardar(claveGetTheme_, 1);

  // With the focus, the text stays as the user typed it; without it, the edit form is the
  // one undo keeps.
  Tomar();
  if (!motor_.TieneFoco()) {
    motor_.Reescribir(false);
    motor_.GuardarDeshacer();
    Volcar();
  }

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
  if (height() < necesario) {
    resize(width(), necesario);
    OrganizarPartes();
  }
  edit_->move(edit_->x(), (height() - alto) / 2);
  enPase_ = false;

  const bool soloLectura = Locked() || (ButtonSpin() && ValorEntero(QStringLiteral("ButtonSpinEdit")) == DisabledEdit);
  edit_->setReadOnly(soloLectura);
  // The spin buttons: disabled while locked; in spin-only mode the edit alone is read-only.
  for (BotonGiro* b : {giroArriba_, giroAbajo_}) {
    b->setEnabled(Enabled() && !Locked());
    b->setVisible(ButtonSpin());
  }
  if (!ButtonSpin()) DetenerGiro();
  estadoArriba_ = estadoAbajo_ = 0;
  PintarGiros();
  const int puntero = ValorEntero(QStringLiteral("MousePointer"));
  if (soloLectura) {
    edit_->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
  } else {
    edit_->setCursor(Puntero(Qt::IBeamCursor));
    setCursor(puntero > 0 ? Puntero(Qt::IBeamCursor) : QCursor(Qt::IBeamCursor));
  }
  edit_->setToolTip(toolTip());

  if (!motor_.TieneFoco()) {
    Tomar();
    motor_.Reescribir(true);
    Volcar();
  }
  DrawControl(true);
}

// The spin buttons' width: the platform's horizontal scroll-arrow width.
constexpr int kAnchoGiro = 17;

void ControlNumerico::OrganizarPartes() {
  const int W = width(), H = height();
  const int B = WinBorderWidth();
  const int S = kAnchoGiro;
  const bool giro = ButtonSpin();
  const int alto = QFontMetrics(edit_->font()).height();
  int ancho = edit_->width(), izquierda = edit_->x();
  const int alineacion = Alignment();
  const int apariencia = Appearance();
  const int estilo = ValorEntero(QStringLiteral("Border3DStyle"));
  // Look A: the own frame; C: 3-D styles 0 to 5; D: 3-D style 6. With the spin buttons the edit
  // ends where they begin, except centred in A and D, where it runs under them.
  char look = 0;
  if (apariencia == WindowsAppearance) {
    look = 'A';
    if (alineacion == 0) {
      ancho = W - (2 * B + 2) - (giro ? S : 2);
      izquierda = B + 2;
    } else if (alineacion == 1) {
      ancho = W - (2 * B + 2) - (giro ? S : 1);
      izquierda = B;
    } else {
      // Centred, the integer box's edit ends at the spin buttons; the real-number box's runs under them.
      ancho = W - 2 * B - (giro && entero_ ? S : 0);
      izquierda = B;
    }
  } else if (apariencia == Standard3DAppearance && estilo >= 0 && estilo <= 5) {
    look = 'C';
    ancho = alineacion == 2 ? (giro ? W - (entero_ ? 4 : 2) - S : W - 4) : W - 6 - (giro ? S : 0);
    izquierda = alineacion == 0 ? 4 : 2;
  } else if (apariencia == Standard3DAppearance && estilo == 6) {
    look = 'D';
    ancho = alineacion == 2 ? W - 6 : W - 8 - (giro ? S : 0);
    izquierda = alineacion == 0 ? 5 : 3;
  }
  // A negative size is refused: the edit keeps its previous one.
  if (ancho < 0) ancho = edit_->width();
  edit_->setGeometry(izquierda, std::max(edit_->y(), 1), ancho, alto);

  int altoGiro = giroArriba_->height(), x = giroArriba_->x(), y = giroArriba_->y();
  const int margen = look == 'A' ? B : look == 'C' ? 2 : look == 'D' ? 3 : -1;
  if (margen >= 0) {
    altoGiro = H / 2 - margen;
    x = W - margen - S;
    y = margen;
  }
  if (altoGiro < 0) altoGiro = giroArriba_->height();
  giroArriba_->setGeometry(x, y, S, altoGiro);
  giroAbajo_->setGeometry(x, H / 2, S, altoGiro);
  giroArriba_->raise();
  giroAbajo_->raise();
}

QColor ControlNumerico::ColorLimpiar() const {
  if (!Enabled() && Appearance() == WindowsAppearance && ValorEntero(claveGetTheme_) == 1)
    return QColor(235, 235, 228);
  return ColorQt(ValorColor(QStringLiteral("BackColor")));
}

uint32_t ControlNumerico::ColorMarco() const {
  if (ValorEntero(QStringLiteral("WinBorderColorOption")) != 0)
    return TranslateColor(ValorColor(QStringLiteral("WinBorderColor")));
  return ColorMarcoTema(ValorEntero(claveTema_));
}

void ControlNumerico::Pintar(QPainter& p) {
  const int W = width(), H = height();
  if (Appearance() == WindowsAppearance) {
    const bool sobre = MouseInside() && ValorLogico(QStringLiteral("WinBorderEffect"));
    MarcoInterior(p, W, H, WinBorderWidth(),
                  sobre ? TranslateColor(ValorColor(QStringLiteral("WinBorderOverColor"))) : ColorMarco());
  } else if (Appearance() == Standard3DAppearance) {
    Marco3D(p, W, H, ValorEntero(QStringLiteral("Border3DStyle")), ValorEntero(QStringLiteral("Edit3DOption")) != 0,
            TranslateColor(ValorColor(QStringLiteral("Edit3DColor"))));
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
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) DetenerGiro();
  if (e->type() == QEvent::EnabledChange && !enPase_) Redisponer();
}

}  // namespace cimbra
