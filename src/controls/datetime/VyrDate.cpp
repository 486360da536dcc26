#include "controls/datetime/VyrDate.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "controls/base/AnimacionVyr.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/base/RepeticionVyr.h"

namespace cimbra {

namespace {

// Width of each spin button: the system's horizontal scroll-arrow width.
constexpr int kAnchoGiro = 17;
const QDate kFechaCero(1899, 12, 30);
// The only theme setting this platform draws: the automatic one becomes it at the first layout.
constexpr int kTemaManual = 1;

// A stored or assigned value: a date, a date with its time, a number of days since the zero date
// (the fraction is the time of day), or a text in the box's own form or in ISO form. Invalid when
// none of them reads.
QDateTime LeerValor(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
  if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::LongLong ||
      v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::Short || v.typeId() == QMetaType::Double ||
      v.typeId() == QMetaType::Float) {
    const double dias = v.toDouble();
    // 1 January 100 to 31 December 9999, the dates the box holds.
    if (!std::isfinite(dias) || dias < -657434.0 || dias >= 2958466.0) return QDateTime();
    const double enteros = std::trunc(dias);
    const int ms = int(std::lround(std::abs(dias - enteros) * 86400000.0));
    return QDateTime(kFechaCero.addDays(qint64(enteros)), QTime(0, 0)).addMSecs(std::min(ms, 86399999));
  }
  if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray) return QDateTime();
  const QString texto = v.toString();
  if (const std::optional<FechaHora> leida = ModeloFecha::Leer(texto)) return QDateTime(leida->fecha, leida->hora);
  const QDateTime iso = QDateTime::fromString(texto, Qt::ISODate);
  if (iso.isValid()) return iso;
  return QDateTime(QDate::fromString(texto, Qt::ISODate), QTime(0, 0));
}

}  // namespace

// A spin button of the date box: the upper one steps the field under the caret up, the lower one
// down, once at the press and again while held.
class BotonFecha : public QWidget {
 public:
  BotonFecha(VyrDate* dueno, bool arriba) : QWidget(dueno), dueno_(dueno), arriba_(arriba) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PintarBotonGiro(p, width(), height(), arriba_, dueno_->EstadoBoton(arriba_), dueno_->AspectoDeGiro());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dueno_->PulsarBoton(arriba_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dueno_->SoltarBoton(arriba_);
  }
  // Qt delivers the second press of a double click as a press (which steps) followed by this event.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dueno_->DobleClicBoton(arriba_);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const bool dentro = rect().contains(e->position().toPoint());
    if (e->buttons() == Qt::NoButton && dentro) dueno_->HoverBoton(arriba_, true);
    // Held and dragged off, the button turns normal at once; the repeat goes on until the release.
    else if (!dentro) dueno_->SalirBoton(arriba_);
  }
  void leaveEvent(QEvent*) override { dueno_->SalirBoton(arriba_); }

 private:
  VyrDate* dueno_;
  bool arriba_;
};

VyrDate::VyrDate(QWidget* padre)
    : ControlVyr(padre),
      MiembrosFuenteVyr(this),
      edit_(new QLineEdit(this)),
      arriba_(new BotonFecha(this, true)),
      abajo_(new BotonFecha(this, false)),
      repeticion_(std::make_unique<RepeticionVyr>(500, 50, 500)),
      reloj_(CrearReloj()) {
  edit_->setFrame(false);
  edit_->setTextMargins(0, 0, 0, 0);
  // The edit's mouse reaches the host as the box's own; the hover starts only over the margin.
  EscucharRatonInterior(edit_);
  hoverPorMovimiento_ = true;
  setFocusProxy(edit_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  const auto disponer = [this](const QString& nombre, int apariencia) {
    return [this, nombre, apariencia](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      if (apariencia < 0 || ValorEntero(QStringLiteral("Appearance")) == apariencia) Redisponer();
    };
  };
  const auto notificar = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); };
  };
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u, {}, disponer(QStringLiteral("BackColor"), -1));
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u, {}, disponer(QStringLiteral("ForeColor"), -1));
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {}, disponer(QStringLiteral("Enabled"), -1));
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, disponer(QStringLiteral("Font"), -1));
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0, {}, disponer(QStringLiteral("Appearance"), -1));
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0, {}, disponer(QStringLiteral("Alignment"), -1));
  DeclararPropiedad(QStringLiteral("LinkItem"), C::Texto, QString(), {}, notificar(QStringLiteral("LinkItem")));
  DeclararPropiedad(QStringLiteral("LinkMode"), C::Entero16, 0, {}, notificar(QStringLiteral("LinkMode")));
  DeclararPropiedad(QStringLiteral("LinkTimeout"), C::Entero16, 50, {}, notificar(QStringLiteral("LinkTimeout")));
  DeclararPropiedad(QStringLiteral("LinkTopic"), C::Texto, QString(), {}, notificar(QStringLiteral("LinkTopic")));
  DeclararPropiedad(QStringLiteral("MouseIcon"), C::Imagen, QVariant(), {}, notificar(QStringLiteral("MouseIcon")));
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  DeclararPropiedad(QStringLiteral("OLEDragMode"), C::Entero16, 0, {}, notificar(QStringLiteral("OLEDragMode")));
  DeclararPropiedad(QStringLiteral("OLEDropMode"), C::Entero16, 0, {}, notificar(QStringLiteral("OLEDropMode")));
  DeclararPropiedad(QStringLiteral("RightToLeft"), C::Logico, false, {}, notificar(QStringLiteral("RightToLeft")));
  DeclararPropiedad(QStringLiteral("SelLength"), C::Entero32, 1, {}, notificar(QStringLiteral("SelLength")));
  DeclararPropiedad(QStringLiteral("SelStart"), C::Entero32, 0, {}, notificar(QStringLiteral("SelStart")));
  DeclararPropiedad(QStringLiteral("WinBorderWidth"), C::Entero16, 1, {}, [this](const QVariant& v) {
    if (v.toInt() <= 0) {
      AvisarPropiedadInvalida(TituloError());
      return;
    }
    if (!Guardar(QStringLiteral("WinBorderWidth"), v)) return;
    Notificar(QStringLiteral("WinBorderWidth"));
    if (ValorEntero(QStringLiteral("Appearance")) == WindowsAppearance) Redisponer();
  });
  DeclararPropiedad(QStringLiteral("WinBorderColor"), C::Color, 0xC00000u, {}, disponer(QStringLiteral("WinBorderColor"), 0));
  DeclararPropiedad(QStringLiteral("WinBorderEffect"), C::Logico, false, {}, disponer(QStringLiteral("WinBorderEffect"), 0));
  DeclararPropiedad(QStringLiteral("WinBorderOverColor"), C::Color, 0xFF0000u, {}, notificar(QStringLiteral("WinBorderOverColor")));
  DeclararPropiedad(QStringLiteral("FontOverEffect"), C::Logico, false, {}, notificar(QStringLiteral("FontOverEffect")));
  DeclararPropiedad(QStringLiteral("FontOverColor"), C::Color, 255u, {}, notificar(QStringLiteral("FontOverColor")));
  DeclararPropiedad(QStringLiteral("Border3DStyle"), C::Entero16, 1, {}, disponer(QStringLiteral("Border3DStyle"), 1));
  DeclararPropiedad(QStringLiteral("Locked"), C::Logico, false, {}, disponer(QStringLiteral("Locked"), -1));
  DeclararPropiedad(QStringLiteral("Edit3DOption"), C::Entero16, 0, {}, disponer(QStringLiteral("Edit3DOption"), 1));
  DeclararPropiedad(QStringLiteral("Edit3DColor"), C::Color, 0xFFFFFFu, {}, disponer(QStringLiteral("Edit3DColor"), 1));
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero32, 0, {}, notificar(QStringLiteral("MousePointer")));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0, {}, disponer(QStringLiteral("WinGetTheme"), 0));
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0, {}, disponer(QStringLiteral("XPTheme"), 0));
  DeclararPropiedad(QStringLiteral("WinBorderColorOption"), C::Entero16, 0, {}, disponer(QStringLiteral("WinBorderColorOption"), 0));
  DeclararPropiedad(QStringLiteral("DateTimeFormat"), C::Entero16, 0, {}, disponer(QStringLiteral("DateTimeFormat"), -1));
  DeclararPropiedad(QStringLiteral("Text"), C::Texto, QStringLiteral("VivoDateTime"), {}, [this](const QVariant& v) {
    if (!SetText(v.toString())) RehusarAsignacion();
  });
  DeclararPropiedad(QStringLiteral("Value"), C::Libre, kFechaCero, {}, [this](const QVariant& v) { SetValue(LeerValor(v)); });
  // A value that reads as no date fails like any value of the wrong type.
  ConvertirCon(QStringLiteral("Value"), [](const QVariant& v, QVariant& salida) {
    if (v.isValid() && !LeerValor(v).isValid()) return false;
    salida = v;
    return true;
  });
  DeclararPropiedad(QStringLiteral("DateUserDefinedFormat"), C::Texto, QString(), {}, [this](const QVariant& v) {
    QString patron = v.toString();
    patron.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!Guardar(QStringLiteral("DateUserDefinedFormat"), patron)) return;
    Notificar(QStringLiteral("DateUserDefinedFormat"));
    Redisponer();
  });
  DeclararPropiedad(QStringLiteral("Date_Day"), C::Entero16, 0, {}, [this](const QVariant& v) {
    FijarParte(v.toInt(), modelo_.Fecha().month(), modelo_.Fecha().year(), QStringLiteral("Date_Day"));
  });
  DeclararPropiedad(QStringLiteral("Date_Month"), C::Entero16, 0, {}, [this](const QVariant& v) {
    FijarParte(modelo_.Fecha().day(), v.toInt(), modelo_.Fecha().year(), QStringLiteral("Date_Month"));
  });
  DeclararPropiedad(QStringLiteral("Date_Year"), C::Entero16, 0, {}, [this](const QVariant& v) {
    FijarParte(modelo_.Fecha().day(), modelo_.Fecha().month(), v.toInt(), QStringLiteral("Date_Year"));
  });
  DeclararPropiedad(QStringLiteral("ButtonSpinArrowColor"), C::Color, 0x80000012u, {},
                    disponer(QStringLiteral("ButtonSpinArrowColor"), -1));
  DeclararPropiedad(QStringLiteral("ButtonSpin"), C::Logico, false, {}, disponer(QStringLiteral("ButtonSpin"), -1));
  DeclararPropiedad(QStringLiteral("SystemTime"), C::Logico, true, {}, disponer(QStringLiteral("SystemTime"), -1));
  DeclararPropiedad(QStringLiteral("AutoCaseLongDate"), C::Entero16, 3, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("AutoCaseLongDate"), v)) return;
    Notificar(QStringLiteral("AutoCaseLongDate"));
    modelo_.caso = ValorEntero(QStringLiteral("AutoCaseLongDate"));
    // Only the long date is rewritten now; another value than 0 to 3 leaves the text as it is.
    if (DateTimeFormat() == LongDate && modelo_.caso >= 0 && modelo_.caso <= 3) {
      modelo_.Mostrar();
      EscribirTexto(false);
    }
  });
  // Read in declaration order; saved with the text and the date last.
  EscribirAlFinal(QStringLiteral("Text"));
  EscribirAlFinal(QStringLiteral("Value"));
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guardar(QStringLiteral("Text"), t);
    if (!actualizando_) emit Change();
  });
  // A new box holds today's date.
  modelo_.FijarFecha(QDate::currentDate());
  GuardarPartes();
  Redisponer();
}

VyrDate::~VyrDate() {
  if (reloj_) reloj_->Detener();
  repeticion_->Soltar();
}

QWidget* VyrDate::BotonArriba() const { return arriba_; }
QWidget* VyrDate::BotonAbajo() const { return abajo_; }

// The date's text ("00/00/0000") with the inner margins, at the standard box height.
QSize VyrDate::sizeHint() const {
  const QFontMetrics fm(font());
  const int texto = fm.horizontalAdvance(std::max(QStringLiteral("00/00/00000"), edit_->text(),
                                                  [](const QString& a, const QString& b) { return a.size() < b.size(); }));
  const int giro = ValorLogico(QStringLiteral("ButtonSpin")) ? kAnchoGiro : 0;
  return QSize(texto + 10 + giro, AltoCajaLinea(font()));
}

QSize VyrDate::minimumSizeHint() const { return sizeHint(); }

QString VyrDate::TextoDe(const QDate& fecha) const {
  ModeloFecha m = modelo_;
  m.FijarFechaGuardada(fecha);
  return m.TextoFormato();
}

QString VyrDate::Text() const { return edit_->text(); }

bool VyrDate::SetText(const QString& texto) {
  actualizando_ = false;
  const std::optional<FechaHora> leida = ModeloFecha::Leer(texto);
  const bool fecha = leida && ModeloFecha::EnRango(leida->fecha);
  // A text that is not a date in range stays shown, but the date and the stored text are kept,
  // nobody is told, and the assignment fails.
  EscribirLimitado(texto);
  modelo_.texto = texto;
  if (!fecha) return false;
  modelo_.FijarFechaGuardada(leida->fecha, leida->hora);
  GuardarValor();
  Notificar(QStringLiteral("Text"));
  return true;
}

std::optional<QDateTime> VyrDate::LeerValue() {
  if (modelo_.formato == ModeloFecha::FechaLarga) return ValueDateTime();
  if (!ValorDelTexto()) return std::nullopt;
  GuardarValor();
  return ValueDateTime();
}

// The value becomes the box's text read as a date, time of day and all; false, nothing changed,
// when the text is no date in range.
bool VyrDate::ValorDelTexto() {
  const std::optional<FechaHora> leida = ModeloFecha::Leer(edit_->text());
  if (!leida || !ModeloFecha::EnRango(leida->fecha)) return false;
  modelo_.FijarFechaGuardada(leida->fecha, leida->hora);
  return true;
}

void VyrDate::GuardarValor() {
  const QTime hora = modelo_.Hora();
  Guardar(QStringLiteral("Value"), hora == QTime(0, 0) ? QVariant(modelo_.Fecha()) : QVariant(QDateTime(modelo_.Fecha(), hora)));
}

void VyrDate::SetValue(const QDateTime& fechaHora) {
  if (!modelo_.FijarFecha(fechaHora.date(), fechaHora.time())) return;
  // The long date shows in the locale's own form; its casing waits for the next layout.
  if (modelo_.formato == ModeloFecha::FechaLarga) {
    ModeloFecha propio = modelo_;
    propio.caso = ModeloFecha::SinCambio;
    modelo_.texto = propio.TextoFormato();
  }
  GuardarValor();
  Notificar(QStringLiteral("Value"));
  EscribirTexto(false);
  GuardarPartes();
}

void VyrDate::GuardarPartes() {
  const QDate f = modelo_.Fecha();
  Guardar(QStringLiteral("Date_Day"), f.day());
  Guardar(QStringLiteral("Date_Month"), f.month());
  Guardar(QStringLiteral("Date_Year"), f.year());
}

// A part out of range (a day past the month's end, month 13, a year outside 100 to 9999) shows
// the library's message and nothing changes.
bool VyrDate::FijarParte(int dia, int mes, int anio, const QString& nombre) {
  const bool mesValido = mes >= 1 && mes <= 12;
  const bool anioValido = anio >= ModeloFecha::kAnioMinimo && anio <= ModeloFecha::kAnioMaximo;
  const QDate primero = mesValido && anioValido ? QDate(anio, mes, 1) : QDate();
  bool valido = mesValido && anioValido;
  if (nombre == QLatin1String("Date_Day")) valido = dia >= 1 && dia <= modelo_.Fecha().daysInMonth();
  if (!valido) {
    AvisarPropiedadInvalida(TituloError());
    return false;
  }
  // The other parts are kept as they are; a day past the new month's end carries into the next.
  const QDate nueva = ModeloFecha::Construir(anio, mes, dia);
  if (!ModeloFecha::EnRango(nueva) || !primero.isValid()) {
    AvisarPropiedadInvalida(TituloError());
    return false;
  }
  SetValue(nueva);
  Notificar(nombre);
  return true;
}

// The box's limit follows each text the control writes, so that typing cannot lengthen it.
void VyrDate::EscribirLimitado(const QString& texto) {
  edit_->setMaxLength(32767);
  edit_->setText(texto);
  edit_->setMaxLength(std::max(1, static_cast<int>(texto.size())));
}

void VyrDate::EscribirTexto(bool pasoPropio) {
  const bool antes = actualizando_;
  actualizando_ = pasoPropio;
  if (edit_->text() != modelo_.texto) EscribirLimitado(modelo_.texto);
  actualizando_ = antes;
}

// The model takes the box's text and caret as the user left them.
void VyrDate::LeerEditor() {
  modelo_.texto = edit_->text();
  if (edit_->hasSelectedText()) {
    modelo_.cursor = edit_->selectionStart();
    modelo_.seleccion = static_cast<int>(edit_->selectedText().size());
  } else {
    modelo_.cursor = edit_->cursorPosition();
    modelo_.seleccion = 0;
  }
}

void VyrDate::Pasar(int sentido) {
  LeerEditor();
  modelo_.bloqueado = Locked();
  const bool cambio = modelo_.Paso(sentido);
  if (modelo_.seleccion == 0 && !cambio) return;
  EscribirTexto(true);
  if (cambio) {
    ValorDelTexto();
    GuardarValor();
    emit Change();
  }
  edit_->setSelection(modelo_.cursor, modelo_.seleccion);
}

bool VyrDate::TeclaAbajo(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  if (modelo_.Editable()) {
    if (codigo == 38 || codigo == 40) {
      Pasar(codigo == 38 ? 1 : -1);
      codigo = 0;
    } else if (codigo == 46) {
      LeerEditor();
      modelo_.Suprimir();
      edit_->setCursorPosition(modelo_.cursor);
      codigo = 0;
    }
  }
  emit KeyDown(codigo, shift);
  return codigo == 0 && CodigoTeclaVB(e->key()) != 0;
}

// A typed character in the editable formats: digits overwrite the field under the caret, the
// rest only moves the caret or is swallowed; the host's KeyPress always hears 0.
bool VyrDate::TeclaPulsada(QKeyEvent* e) {
  if (!modelo_.Editable()) return false;
  int16_t k = e->key() == Qt::Key_Backspace ? int16_t(8) : CaracterTecladoVB(e);
  if (k < 0 || k == 9) return false;
  LeerEditor();
  modelo_.bloqueado = Locked();
  const bool cambio = modelo_.Caracter(char16_t(k));
  if (modelo_.rechazado) return true;
  if (cambio) {
    EscribirTexto(false);
    ValorDelTexto();
    GuardarValor();
  }
  edit_->setCursorPosition(modelo_.cursor);
  k = 0;
  emit KeyPress(k);
  return true;
}

bool VyrDate::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != edit_) return ControlVyr::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      // The long formats are plain boxes that tell the host nothing.
      if (!modelo_.Editable()) return ControlVyr::eventFilter(objeto, evento);
      if (TeclaAbajo(k)) return true;
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
        // Swallowed by the box, heard by the window (its default and cancel buttons).
        int16_t cero = 0;
        emit KeyPress(cero);
        return false;
      }
      if (TeclaPulsada(k)) return true;
      // Caret keys (Left, Right, Home, End) reach the box; nothing else changes the text.
      return !(k->text().isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab);
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(evento);
      ElevarTeclaSoltada(k);
      break;
    }
    case QEvent::FocusIn: {
      // The selection the control makes when it receives the focus. The box's own select-all on
      // Tab is undone: a whole selection refuses every digit.
      // Entry by Tab brings back the caret the box left; any other entry (a click, a spin step
      // that selected its field) leaves the caret and selection as they are.
      const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
      const bool tabulador = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason;
      QTimer::singleShot(0, edit_, [this, tabulador] {
        if (ValorEntero(QStringLiteral("SelLength")) == 0) edit_->selectAll();
        else if (ValorEntero(QStringLiteral("SelStart")) == 1) edit_->end(false);
        else if (ValorEntero(QStringLiteral("SelStart")) == 2) edit_->home(false);
        else if (tabulador) edit_->setCursorPosition(std::min(caretDejado_, static_cast<int>(edit_->text().size())));
      });
      break;
    }
    case QEvent::FocusOut:
      caretDejado_ = edit_->cursorPosition();
      // A half-typed year out of range gives way to the date held.
      if (modelo_.Editable() && modelo_.texto != modelo_.TextoFormato()) {
        modelo_.Mostrar();
        EscribirTexto(false);
      }
      break;
    default: ElevarRatonInterior(edit_, objeto, evento); break;
  }
  return ControlVyr::eventFilter(objeto, evento);
}

// ----- Spin buttons -----

void VyrDate::PulsarBoton(bool arriba) {
  if (!Enabled() || Locked()) return;
  (arriba ? estadoArriba_ : estadoAbajo_) = 2;
  (arriba ? static_cast<QWidget*>(arriba_) : abajo_)->update();
  // The upper button counts up, the lower one down, as the arrow keys do.
  const int sentido = arriba ? 1 : -1;
  Pasar(sentido);
  repeticion_->Iniciar([this, sentido] {
    Pasar(sentido);
    edit_->setFocus();
  });
}

// The double click's step was the second press's; it holds no repeat, and the button keeps the face
// the first click's release left (hot under the pointer, else normal), not the pressed one.
void VyrDate::DobleClicBoton(bool arriba) {
  repeticion_->Soltar();
  int& estado = arriba ? estadoArriba_ : estadoAbajo_;
  if (estado != 2) return;
  BotonFecha* b = arriba ? arriba_ : abajo_;
  estado = b->underMouse() ? 1 : 0;
  b->update();
}

void VyrDate::SoltarBoton(bool arriba) {
  repeticion_->Soltar();
  edit_->setFocus();
  BotonFecha* b = arriba ? arriba_ : abajo_;
  int& estado = arriba ? estadoArriba_ : estadoAbajo_;
  // Hot again only if it never left the button while held (after a double click it shows hot already).
  estado = (estado == 2 || estado == 1) && b->underMouse() ? 1 : 0;
  b->update();
}

void VyrDate::SalirBoton(bool arriba) {
  int& estado = arriba ? estadoArriba_ : estadoAbajo_;
  if (estado == 0) return;
  estado = estado == 2 ? 3 : 0;
  (arriba ? static_cast<QWidget*>(arriba_) : abajo_)->update();
}

void VyrDate::HoverBoton(bool arriba, bool dentro) {
  int& estado = arriba ? estadoArriba_ : estadoAbajo_;
  if (estado >= 2) return;
  const int nuevo = dentro ? 1 : 0;
  if (nuevo == estado) return;
  estado = nuevo;
  (arriba ? static_cast<QWidget*>(arriba_) : abajo_)->update();
}

AspectoGiro VyrDate::AspectoDeGiro() const {
  AspectoGiro a;
  a.appearance = ValorEntero(QStringLiteral("Appearance"));
  // The automatic theme is the manual one here; any other setting draws no picture on an active button.
  const int tema = ValorEntero(QStringLiteral("WinGetTheme"));
  a.getTheme = tema == 0 ? 1 : tema;
  a.tema = ValorEntero(QStringLiteral("XPTheme"));
  a.fecha = true;
  a.estilo3D = ValorEntero(QStringLiteral("Border3DStyle"));
  a.colorPropio = ValorEntero(QStringLiteral("Edit3DOption")) == 1;
  a.edit3D = TranslateColor(ValorColor(QStringLiteral("Edit3DColor")));
  a.habilitado = Enabled() && (ValorLogico(QStringLiteral("ButtonSpin")) || !Locked());
  a.flecha = a.habilitado ? TranslateColor(ValorColor(QStringLiteral("ButtonSpinArrowColor"))) : ColorSistema(ColorTextoGris);
  return a;
}

// ----- Layout and painting -----

void VyrDate::AlGuardar(const QString& nombre) {
  if (nombre.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
    edit_->setFont(qvariant_cast<QFont>(Valor(QStringLiteral("Font"))));
  else if (nombre.compare(QLatin1String("RightToLeft"), Qt::CaseInsensitive) == 0)
    edit_->setLayoutDirection(ValorLogico(nombre) ? Qt::RightToLeft : Qt::LeftToRight);
}

bool VyrDate::RechazoDetiene(const QString& nombre) const {
  return nombre.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0;
}

QString VyrDate::TextoEnPagina(const QString& nombre) const {
  if (nombre.compare(QLatin1String("Value"), Qt::CaseInsensitive) != 0) return ControlVyr::TextoEnPagina(nombre);
  return ModeloFecha::Formatear(modelo_.Fecha(), modelo_.Hora(), QString());
}

void VyrDate::InitProperties() {
  ControlVyr::InitProperties();
  modelo_.FijarFecha(QDate::currentDate());
  GuardarValor();
  GuardarPartes();
  if (height() * 15 < 285) resize(width(), 19);  // 285 twips
  Redisponer();
  // The box already shows today: its text is what a new control saves.
  Guardar(QStringLiteral("Text"), edit_->text());
}

bool VyrDate::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  // The stored date is shown as it was kept, even a zero date; edits start from it.
  const QDateTime f = LeerValor(Valor(QStringLiteral("Value")));
  if (f.isValid()) modelo_.FijarFechaGuardada(f.date(), f.time());
  else modelo_.FijarFechaGuardada(kFechaCero);
  EscribirLimitado(ValorTexto(QStringLiteral("Text")));
  Redisponer();
  return ok;
}

void VyrDate::Redisponer() {
  if (disponiendo_) return;
  disponiendo_ = true;
  // No visual-style library on this platform: the automatic look is the built-in one.
  if (ValorEntero(QStringLiteral("WinGetTheme")) == 0) Guardar(QStringLiteral("WinGetTheme"), 1);
  modelo_.formato = DateTimeFormat();
  modelo_.patronUsuario = DateUserDefinedFormat();
  modelo_.caso = ValorEntero(QStringLiteral("AutoCaseLongDate"));
  modelo_.bloqueado = Locked();
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  edit_->setFont(fuente);
  if (modelo_.formato >= ShortDate && modelo_.formato <= UserDefined) {
    modelo_.Mostrar();
    EscribirTexto(false);
  }
  // Typing can never make the shown text longer.
  edit_->setMaxLength(std::max(1, static_cast<int>(edit_->text().size())));
  // The long date is read-only and shown from its start; the long time is a plain box, as long
  // as its text.
  edit_->setReadOnly(modelo_.formato == LongDate);
  if (modelo_.formato == LongDate) edit_->setCursorPosition(0);
  const bool activo = Enabled();
  const int apariencia = ValorEntero(QStringLiteral("Appearance"));
  edit_->setEnabled(activo);
  ColorearEditor(edit_, !activo && apariencia == WindowsAppearance ? RGBVyr(235, 235, 228) : ValorColor(QStringLiteral("BackColor")),
                 ValorColor(QStringLiteral("ForeColor")));
  // Places: the text box and the spin buttons inside the frame.
  const int B = std::max(1, ValorEntero(QStringLiteral("WinBorderWidth")));
  const int estilo = ValorEntero(QStringLiteral("Border3DStyle"));
  const int alto = QFontMetrics(fuente).height();
  const int minimo = apariencia == WindowsAppearance ? alto + 2 * B
                     : estilo >= 0 && estilo <= 5    ? alto + 4
                     : estilo == 6                    ? alto + 6
                                                      : 0;
  if (height() < minimo) resize(width(), minimo);
  const int W = width(), H = height();
  const bool giro = ValorLogico(QStringLiteral("ButtonSpin"));
  const int S = kAnchoGiro;
  const int alineacion = ValorEntero(QStringLiteral("Alignment"));
  int izquierda = edit_->x(), ancho = edit_->width(), margen = 0;
  // A look the box does not know leaves the text box's sides and the buttons where they were.
  const bool conocida =
      apariencia == WindowsAppearance || (apariencia == Standard3DAppearance && estilo >= 0 && estilo <= 6);
  if (apariencia == WindowsAppearance && ValorEntero(QStringLiteral("WinGetTheme")) != kTemaManual) {
    // A theme setting the box does not know: the parts sit inside a one-pixel frame.
    margen = 1;
    izquierda = alineacion == 0 ? 3 : 1;
    ancho = alineacion == 2 ? W - 2 : giro ? W - 4 - S : W - (alineacion == 0 ? 6 : 5);
  } else if (apariencia == WindowsAppearance) {
    margen = B;
    izquierda = alineacion == 0 ? B + 2 : B;
    ancho = alineacion == 2 ? W - 2 * B : giro ? W - 2 * (B + 1) - S : W - 2 * (B + 1) - (alineacion == 0 ? 2 : 1);
  } else if (conocida) {
    const int k = estilo == 6 ? 3 : 2;
    margen = k;
    izquierda = alineacion == 0 ? k + 2 : k;
    ancho = alineacion == 2 ? W - 2 * k : giro ? W - 2 * k - 2 - S : W - 2 * k - 2;
  }
  const int top = std::max(1, (H - alto) / 2);
  edit_->setGeometry(izquierda, top, std::max(1, ancho), alto);
  edit_->setAlignment((alineacion == 1 ? Qt::AlignRight : alineacion == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  const int h = H / 2;
  if (conocida) arriba_->setGeometry(W - margen - S, margen, S, std::max(1, h - margen));
  abajo_->setGeometry(arriba_->x(), h, S, arriba_->height());
  arriba_->setVisible(giro);
  abajo_->setVisible(giro);
  arriba_->setEnabled(activo && !Locked());
  abajo_->setEnabled(activo && !Locked());
  arriba_->raise();
  abajo_->raise();
  estadoArriba_ = estadoAbajo_ = 0;
  arriba_->update();
  abajo_->update();
  // Pointers: the chosen one over the text and the margin (the I-beam by default); the arrow
  // where nothing can be typed.
  const int puntero = ValorEntero(QStringLiteral("MousePointer"));
  if (Locked() || modelo_.formato == LongDate || modelo_.formato == LongTime) {
    edit_->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
  } else {
    edit_->setCursor(Puntero(Qt::IBeamCursor));
    setCursor(puntero > 0 ? Puntero(Qt::IBeamCursor) : QCursor(Qt::IBeamCursor));
  }
  // The live clock of the long time.
  reloj_->Detener();
  if (modelo_.formato == LongTime && ValorLogico(QStringLiteral("SystemTime"))) reloj_->Iniciar(10, [this] { Reloj(); });
  disponiendo_ = false;
  updateGeometry();
  DrawControl(true);
}

void VyrDate::Reloj() {
  const QString ahora = ModeloFecha::Formatear(kFechaCero, QTime::currentTime(), ModeloFecha::PatronHora());
  if (edit_->text() != ahora) {
    EscribirLimitado(ahora);
  }
}

uint32_t VyrDate::ColorMarco() const {
  // The hover colour is drawn only with the known theme setting; any other keeps the plain frame.
  if (MouseInside() && ValorLogico(QStringLiteral("WinBorderEffect")) && ValorEntero(QStringLiteral("WinGetTheme")) == kTemaManual)
    return TranslateColor(ValorColor(QStringLiteral("WinBorderOverColor")));
  if (ValorEntero(QStringLiteral("WinBorderColorOption")) != 0) return TranslateColor(ValorColor(QStringLiteral("WinBorderColor")));
  return ColorMarcoTema(ValorEntero(QStringLiteral("XPTheme")));
}

QColor VyrDate::ColorLimpiar() const {
  if (!Enabled() && ValorEntero(QStringLiteral("Appearance")) == WindowsAppearance) return QColor(235, 235, 228);
  return ColorQt(ValorColor(QStringLiteral("BackColor")));
}

void VyrDate::Pintar(QPainter& p) {
  const int W = width(), H = height();
  switch (ValorEntero(QStringLiteral("Appearance"))) {
    case WindowsAppearance: MarcoInterior(p, W, H, std::max(1, ValorEntero(QStringLiteral("WinBorderWidth"))), ColorMarco()); break;
    case Standard3DAppearance:
      Marco3D(p, W, H, ValorEntero(QStringLiteral("Border3DStyle")), ValorEntero(QStringLiteral("Edit3DOption")) == 1,
              TranslateColor(ValorColor(QStringLiteral("Edit3DColor"))));
      break;
    default: break;
  }
}

void VyrDate::CambioHover(bool dentro) {
  if (ValorLogico(QStringLiteral("FontOverEffect"))) {
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Text,
                 ColorQt(ValorColor(dentro ? QStringLiteral("FontOverColor") : QStringLiteral("ForeColor"))));
    edit_->setPalette(pal);
  }
  if (ValorLogico(QStringLiteral("WinBorderEffect"))) DrawControl(true);
}

void VyrDate::keyPressEvent(QKeyEvent* e) { e->ignore(); }

void VyrDate::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

void VyrDate::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  Redisponer();
}

DialogoPropiedades* PaginasVyrDate(VyrDate* fecha, QWidget* padre) {
  using KP = CampoPagina;
  const std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::Casilla("ButtonSpin", "ButtonSpin"), KP::Casilla("FontOverEffect", "Font Over Efect"),
        KP::Casilla("Locked", "Locked"), KP::Casilla("Enabled", "Enabled"),
        KP::De("Appearance", "Appearance:", {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D Standard")}),
        KP::De("Alignment", "Alignment:",
               {QStringLiteral("0 - Left Justify"), QStringLiteral("1 - Right Justify"), QStringLiteral("2 - Center")}),
        KP::De("AutoCaseLongDate", "AutoCase:",
               {QStringLiteral("0 - None"), QStringLiteral("1 - Upper"), QStringLiteral("2 - Lower"), QStringLiteral("3 - Proper")})}},
      {QStringLiteral("Windows"),
       {KP::Casilla("WinBorderEffect", "XP Border Efect"), KP::Numero("WinBorderWidth", "XPBorderWidth:"),
        KP::De("WinGetTheme", "Get Theme:", {QStringLiteral("0 - Automatic"), QStringLiteral("1 - Manual XP")}),
        KP::De("XPTheme", "XP Theme:", {QStringLiteral("0 - Blue"), QStringLiteral("1 - Silver"), QStringLiteral("2 - Olive")}),
        KP::De("WinBorderColorOption", "XP Border Color Option:",
               {QStringLiteral("0 - Use Color"), QStringLiteral("1 - Use Border Color")})}},
      {QStringLiteral("Format"),
       {KP::Casilla("SystemTime", "SystemTime"), KP::Numero("Date_Year", "Date_Year:"),
        KP::Numero("Date_Month", "Date_Month:"), KP::Numero("Date_Day", "Date_Day:"),
        KP::TextoLibre("DateUserDefinedFormat", "Date User Defined Format:"), KP::TextoLibre("Value", "Value:"),
        KP::De("DateTimeFormat", "DateTime Format:",
               {QStringLiteral("0 - Short Date"), QStringLiteral("1 - Long Date (Read Only)"), QStringLiteral("2 - Long Time"),
                QStringLiteral("3 - User Defined")})}},
      // The host's standard colour page.
      {QStringLiteral("Colores"),
       {KP::ColorOle("BackColor"), KP::ColorOle("ForeColor"), KP::ColorOle("WinBorderColor"),
        KP::ColorOle("WinBorderOverColor"), KP::ColorOle("FontOverColor"), KP::ColorOle("Edit3DColor"),
        KP::ColorOle("ButtonSpinArrowColor")}},
  };
  auto* d = new DialogoPropiedades(fecha, paginas, padre);
  d->Cargar();
  return d;
}

}  // namespace cimbra
