#include "controls/textbox/VyrMText.h"

#include <QFontMetrics>
#include <functional>
#include <QKeyEvent>
#include <QLayout>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "controls/textbox/CasoTexto.h"
#include "controls/textbox/EditorTexto.h"

namespace cimbra {

namespace {

// Lines of the edit's font that fit in its viewport, halves to even.
int LineasVisiblesEditor(const QPlainTextEdit* edit) {
  return std::max(1, GeometriaBarra::LineasVisibles(edit->viewport()->height(),
                                                    QFontMetrics(edit->font()).lineSpacing()));
}

// The text's lines as the view wraps them, paragraphs the view has not reached yet included.
int LineasEnvueltas(const QPlainTextEdit* edit) {
  QTextDocument* doc = edit->document();
  QAbstractTextDocumentLayout* disposicion = doc->documentLayout();
  int n = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!b.isVisible()) continue;
    if (b.layout()->lineCount() == 0) disposicion->blockBoundingRect(b);  // lays the paragraph out
    n += std::max(1, b.layout()->lineCount());
  }
  return n;
}

// A run of this many characters without a blank is no word any box shows on one line.
constexpr qsizetype kPalabraDesmedida = 1000;

bool TienePalabraDesmedida(const QString& texto) {
  qsizetype corrida = 0;
  for (const QChar c : texto) {
    corrida = c.isSpace() ? 0 : corrida + 1;
    if (corrida > kPalabraDesmedida) return true;
  }
  return false;
}

// The length limit holds for what the user types, pastes or drops only (a line break counts as one
// character): a text written by code or loaded stays whole.
class AreaTexto : public QPlainTextEdit {
 public:
  AreaTexto(QWidget* padre, std::function<int()> limite) : QPlainTextEdit(padre), limite_(std::move(limite)) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const QString s = e->text();
    if (!isReadOnly() && !s.isEmpty() && (s.at(0).isPrint() || s.at(0) == u'\r') && QueCabe(s).size() < s.size()) {
      e->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(e);
  }

  // Paste, the middle button's paste and drops all come through here.
  void insertFromMimeData(const QMimeData* fuente) override {
    if (limite_() <= 0 || !fuente->hasText()) {
      QPlainTextEdit::insertFromMimeData(fuente);
      return;
    }
    const QString s = QueCabe(fuente->text());
    if (!s.isEmpty()) insertPlainText(s);
  }

  void inputMethodEvent(QInputMethodEvent* e) override {
    EntradaMetodoLimitada(e, [this](const QString& s) { return QueCabe(s); },
                          [this](QInputMethodEvent* x) { QPlainTextEdit::inputMethodEvent(x); });
  }

 private:
  QString QueCabe(const QString& s) const {
    const QTextCursor c = textCursor();
    return CabeEnLimite(s, document()->characterCount() - 1, c.selectionEnd() - c.selectionStart(), limite_());
  }

  std::function<int()> limite_;
};

}  // namespace


VyrMText::VyrMText(QWidget* padre)
    : ControlVyr(padre), MiembrosFuenteVyr(this), edit_(new AreaTexto(this, [this] { return MaxLength(); })), barra_(new BarraVyr(this)) {
  edit_->setFrameShape(QFrame::NoFrame);
  // The hover starts only with a move over the margin around the edit and the bar.
  hoverPorMovimiento_ = true;
  modoAjuste_ = edit_->wordWrapMode();
  // The box's own bar stands in for the edit's.
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  barra_->primeraVisible = [this] { return edit_->verticalScrollBar()->value(); };
  // The text's own lines as wrapped, whatever part of the last one the view shows.
  barra_->lineas = [this] { return std::max(1, LineasEnvueltas(edit_)); };
  barra_->lineasVisibles = [this] { return LineasVisiblesEditor(edit_); };
  barra_->desplazar = [this](int n) {
    QScrollBar* b = edit_->verticalScrollBar();
    b->setValue(b->value() + n);
  };
  barra_->devolverFoco = [this] { edit_->setFocus(Qt::MouseFocusReason); };
  connect(edit_->verticalScrollBar(), &QScrollBar::rangeChanged, barra_, [this] {
    if (!cargando_ && !barra_->isHidden()) barra_->Actualizar();
  });
  edit_->setTabChangesFocus(true);
  EscucharRatonInterior(edit_, edit_->viewport());
  setFocusProxy(edit_);
  using C = ClaseValor;
  // In the order a saved layout is read; "Text" is written last. "Text" comes before "AutoCase",
  // so a loaded text shows as it was stored.
  auto soloMarcar = [this](const char* nombre) {
    return [this, nombre](const QVariant& v) { FijarSinPintar(QLatin1String(nombre), v); };
  };
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0);
  // Data-exchange links and drag modes travel with the layout; the program uses none of them.
  DeclararPropiedad(QStringLiteral("LinkItem"), C::Texto, QString(), {}, soloMarcar("LinkItem"));
  DeclararPropiedad(QStringLiteral("LinkMode"), C::Entero16, 0, {}, soloMarcar("LinkMode"));
  DeclararPropiedad(QStringLiteral("LinkTimeout"), C::Entero16, 50, {}, soloMarcar("LinkTimeout"));
  DeclararPropiedad(QStringLiteral("LinkTopic"), C::Texto, QString(), {}, soloMarcar("LinkTopic"));
  DeclararPropiedad(QStringLiteral("MouseIcon"), C::Imagen, QVariant(), {}, soloMarcar("MouseIcon"));
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  DeclararPropiedad(QStringLiteral("OLEDragMode"), C::Entero16, 0, {}, soloMarcar("OLEDragMode"));
  DeclararPropiedad(QStringLiteral("OLEDropMode"), C::Entero16, 0, {}, soloMarcar("OLEDropMode"));
  DeclararPropiedad(QStringLiteral("RightToLeft"), C::Logico, false);
  // Focus-entry modes, not a caret position and a length.
  DeclararPropiedad(QStringLiteral("SelLength"), C::Entero32, 1, {}, soloMarcar("SelLength"));
  DeclararPropiedad(QStringLiteral("SelStart"), C::Entero32, 0, {}, soloMarcar("SelStart"));
  DeclararPropiedad(QStringLiteral("Text"), C::Texto, QString(), {}, [this](const QVariant& v) { SetText(v.toString()); });
  EscribirAlFinal(QStringLiteral("Text"));
  DeclararPropiedad(QStringLiteral("AutoCase"), C::Entero16, 0, {}, [this](const QVariant& v) { SetAutoCase(v.toInt()); });
  DeclararPropiedad(QStringLiteral("WinBorderColor"), C::Color, 0x00C00000u);
  DeclararPropiedad(QStringLiteral("WinBorderEffect"), C::Logico, false, {}, soloMarcar("WinBorderEffect"));
  DeclararPropiedad(QStringLiteral("WinBorderOverColor"), C::Color, 0x00FF0000u, {}, soloMarcar("WinBorderOverColor"));
  DeclararPropiedad(QStringLiteral("Locked"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero32, 0, {}, soloMarcar("MousePointer"));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("WinBorderColorOption"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("ScrollBar"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("WinCustomColor"), C::Color, 0x00E9B8A0u);
  DeclararPropiedad(QStringLiteral("WinCustomArrowColor"), C::Color, 0x002C140Au);
  DeclararPropiedad(QStringLiteral("WinFlatColor"), C::Color, 0x00EDC5B1u);
  DeclararPropiedad(QStringLiteral("WinFlatArrowColor"), C::Color, 0x002C140Au);
  DeclararPropiedad(QStringLiteral("MaxLength"), C::Entero32, 0, {}, soloMarcar("MaxLength"));
  // Read each time the edit takes the focus.
  DeclararPropiedad(QStringLiteral("Show_Caret"), C::Logico, true, {}, soloMarcar("Show_Caret"));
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
  const int alto = linea.height() + QFontMetrics(font()).lineSpacing();
  return QSize(linea.width(), ScrollBar() ? std::max(alto, AltoMinimoBarra()) : alto);
}

int VyrMText::AnchoBarra() {
  // The platform's scroll-arrow height, 20 pixels in the system metrics the box follows.
  return 20 + 1;
}

void VyrMText::InitProperties() {
  nuevaInstancia_ = true;
  cargando_ = true;
  ControlVyr::InitProperties();
  // A new box shows its own name, as placed; AutoCase is still None here.
  Guardar(QStringLiteral("Text"), objectName());
  cargando_ = false;
  Disponer();
}

bool VyrMText::ReadProperties(const BolsaPropiedades& bolsa) {
  cargando_ = true;
  const bool ok = ControlVyr::ReadProperties(bolsa);
  if (ok && edit_->toPlainText() != ValorTexto(QStringLiteral("Text"))) PonerTexto(ValorTexto(QStringLiteral("Text")));
  cargando_ = false;
  AplicarAspecto();
  return ok;
}

void VyrMText::SetText(const QString& texto) {
  Guardar(QStringLiteral("Text"), ConvertirCaso(texto, AutoCase()));
  Notificar(QStringLiteral("Text"));
}

void VyrMText::SetAutoCase(int valor) {
  Guardar(QStringLiteral("AutoCase"), valor);
  ConvertirTexto();
  Notificar(QStringLiteral("AutoCase"));
}

void VyrMText::AlGuardar(const QString& nombre) {
  ControlVyr::AlGuardar(nombre);
  if (nombre.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
    if (edit_->toPlainText() != ValorTexto(nombre)) PonerTexto(ValorTexto(nombre));
    return;
  }
  // Only a drop mode of Automatic takes text dropped on the box.
  if (nombre.compare(QLatin1String("OLEDropMode"), Qt::CaseInsensitive) == 0)
    edit_->setAcceptDrops(ValorEntero(nombre) == 2);
  // Members that only take effect at the next focus entry or hover leave the box as it is.
  static const QStringList kSinEfecto = {
      QStringLiteral("SelLength"),   QStringLiteral("SelStart"),    QStringLiteral("Show_Caret"),
      QStringLiteral("MousePointer"), QStringLiteral("WinBorderOverColor"), QStringLiteral("WinBorderEffect"),
      QStringLiteral("LinkItem"),    QStringLiteral("LinkMode"),    QStringLiteral("LinkTimeout"),
      QStringLiteral("LinkTopic"),   QStringLiteral("MouseIcon"),   QStringLiteral("OLEDragMode"),
      QStringLiteral("OLEDropMode"), QStringLiteral("AutoCase"),    QStringLiteral("MaxLength")};
  if (kSinEfecto.contains(nombre, Qt::CaseInsensitive)) return;
  AplicarAspecto();
}

// The whole text in the chosen case (the writes of Text and AutoCase, and focus exit).
void VyrMText::ConvertirTexto() {
  const QString convertido = ConvertirCaso(edit_->toPlainText(), AutoCase());
  if (convertido != edit_->toPlainText()) PonerTexto(convertido);
}

void VyrMText::PonerTexto(const QString& texto) {
  // Wrapping at word boundaries costs the square of a word's length; a word thousands of
  // characters long (a pasted run, a hostile file) breaks at the box's edge instead, which is
  // where a word wider than the box breaks anyway.
  edit_->setWordWrapMode(TienePalabraDesmedida(texto) ? QTextOption::WrapAnywhere : modoAjuste_);
  edit_->setPlainText(texto);
}

void VyrMText::AplicarAspecto() {
  // No visual-style renderer on this platform: the automatic Windows frame is the built-in one.
  if (ValorEntero(QStringLiteral("WinGetTheme")) == 0) {
    Guardar(QStringLiteral("WinGetTheme"), 1);
    return;  // storing it laid the box out again
  }
  edit_->setAcceptDrops(ValorEntero(QStringLiteral("OLEDropMode")) == 2);
  edit_->setReadOnly(ValorLogico(QStringLiteral("Locked")));
  edit_->setLayoutDirection(ValorLogico(QStringLiteral("RightToLeft")) ? Qt::RightToLeft : Qt::LeftToRight);
  const int a = ValorEntero(QStringLiteral("Alignment"));
  QTextOption opcion = edit_->document()->defaultTextOption();
  const Qt::Alignment alineacion = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (opcion.alignment() != alineacion) {
    opcion.setAlignment(alineacion);
    edit_->document()->setDefaultTextOption(opcion);
  }
  ColorearEditor(edit_, ColorOle(RgbDeQt(ColorFondo())), ValorColor(QStringLiteral("ForeColor")));
  const int aspecto = Appearance();
  const bool custom = aspecto == CustomText;
  barra_->FijarAspecto(aspecto, ValorEntero(QStringLiteral("XPTheme")),
                       TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomColor") : QStringLiteral("WinFlatColor"))),
                       TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomArrowColor")
                                                        : QStringLiteral("WinFlatArrowColor"))));
  barra_->FijarGetTheme(ValorEntero(QStringLiteral("WinGetTheme")));
  barra_->setEnabled(ValorLogico(QStringLiteral("Enabled")));
  // The edit shows the chosen pointer (the I-beam by default); the margin too, unless the text is
  // locked, which leaves the margin's pointer as it was.
  const int puntero = ValorEntero(QStringLiteral("MousePointer"));
  edit_->viewport()->setCursor(Puntero(Qt::IBeamCursor));
  if (!Locked()) setCursor(puntero > 0 ? Puntero(Qt::IBeamCursor) : QCursor(Qt::IBeamCursor));
  if (!AjustarAlto()) Disponer();
}

// The edit lies 5 pixels in at the left, 3 at the right, 2 at the top and 1 at the bottom, and ends
// short of the scroll bar's strip when the bar is shown, so no text runs under the bar.
void VyrMText::Disponer() {
  QRect area(5, 2, width() - 8, height() - 3);
  const int w = AnchoBarra();
  // The bar shows when the box is tall enough for its two buttons.
  const bool conBarra = ScrollBar() && height() >= 2 * w + 2;
  if (conBarra) {
    area.setRight(std::min(area.right(), width() - w - 3));
    barra_->Colocar(width(), height(), w);
  }
  edit_->setGeometry(area);
  barra_->setVisible(conBarra);
  if (conBarra && !cargando_) barra_->Actualizar();
}

// Page Up, Page Down, Up and Down: the thumb goes to the first visible line. No other key moves it.
void VyrMText::PulgarTrasTecla(int codigo) {
  if ((codigo == 33 || codigo == 34 || codigo == 38 || codigo == 40) && ScrollBar() && !barra_->isHidden())
    barra_->SeguirContenido();
}

int VyrMText::AltoMinimoBarra() { return 2 * AnchoBarra() + 2; }

// A new box without the bar is made at least 285 twips high once; with the bar every layout keeps
// room for its two buttons. A box placed by a layout gets that from its size hints. True when the
// box was resized, which laid it out again.
bool VyrMText::AjustarAlto() {
  const QWidget* padre = parentWidget();
  const bool enDisposicion = padre && padre->layout() && padre->layout()->indexOf(this) >= 0;
  int alto = height();
  if (nuevaInstancia_ && !ScrollBar() && alto < 19) alto = 19;
  nuevaInstancia_ = false;
  if (ScrollBar() && alto < AltoMinimoBarra()) alto = AltoMinimoBarra();
  if (enDisposicion || alto == height()) return false;
  resize(width(), alto);
  return true;
}

void VyrMText::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  if (ValorEntero(QStringLiteral("WinGetTheme")) == 0) Guardar(QStringLiteral("WinGetTheme"), 1);
  AplicarAspecto();
}

// A disabled box takes the pale field colour.
QColor VyrMText::ColorFondo() const {
  if (!ValorLogico(QStringLiteral("Enabled"))) return QColor(235, 235, 228);
  return ColorQt(ValorColor(QStringLiteral("BackColor")));
}

// One-pixel frames: the own Windows frame (lit by the pointer with WinBorderEffect), or the
// custom and flat looks' colour darkened.
void VyrMText::Pintar(QPainter& p) {
  const int W = width(), H = height();
  p.fillRect(rect(), ColorFondo());
  switch (Appearance()) {
    case WindowsText: {
      // The lit frame is drawn under either theme setting, none for any other value.
      const int tema = ValorEntero(QStringLiteral("WinGetTheme"));
      const bool sobre = MouseInside() && ValorLogico(QStringLiteral("WinBorderEffect")) && (tema == 0 || tema == 1);
      const uint32_t color = sobre ? TranslateColor(ValorColor(QStringLiteral("WinBorderOverColor")))
                             : ValorEntero(QStringLiteral("WinBorderColorOption")) != 0
                                 ? TranslateColor(ValorColor(QStringLiteral("WinBorderColor")))
                                 : ColorMarcoTema(ValorEntero(QStringLiteral("XPTheme")));
      MarcoInterior(p, W, H, 1, color);
      break;
    }
    case CustomText:
    case FlatText: {
      const QString clave = Appearance() == CustomText ? QStringLiteral("WinCustomColor") : QStringLiteral("WinFlatColor");
      MarcoInterior(p, W, H, 1, ShadeColor(TranslateColor(ValorColor(clave)), -60, false));
      break;
    }
    default: break;
  }
}

void VyrMText::CambioHover(bool dentro) {
  Q_UNUSED(dentro);
  if (Appearance() == WindowsText && ValorLogico(QStringLiteral("WinBorderEffect"))) DrawControl(true);
}

// A change keeps the case as typed or pasted: the case is settled when the focus leaves.
void VyrMText::AlCambiarTexto() {
  Guardar(QStringLiteral("Text"), edit_->toPlainText());
  if (cargando_) return;
  if (!barra_->isHidden()) barra_->Actualizar();
  emit Change();
}

bool VyrMText::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edit_->viewport()) {
    // The wheel scrolls the text past the keys' reach: the thumb follows once the view has moved.
    if (evento->type() == QEvent::Wheel && ScrollBar())
      QMetaObject::invokeMethod(barra_, [this] { if (!barra_->isHidden()) barra_->SeguirContenido(); }, Qt::QueuedConnection);
    ElevarRatonInterior(edit_, objeto, evento);
    return false;
  }
  if (objeto != edit_) return ControlVyr::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::FocusIn: {
      edit_->setCursorWidth(ValorLogico(QStringLiteral("Show_Caret")) ? 1 : 0);
      QTextCursor c = edit_->textCursor();
      const int largo = edit_->document()->characterCount() - 1;
      if (ValorEntero(QStringLiteral("SelLength")) == 0) {
        c.setPosition(0);
        c.setPosition(largo, QTextCursor::KeepAnchor);
      } else if (ValorEntero(QStringLiteral("SelStart")) == 1) {
        c.setPosition(largo);
      } else if (ValorEntero(QStringLiteral("SelStart")) == 2) {
        c.setPosition(0);
      } else {
        break;
      }
      edit_->setTextCursor(c);
      break;
    }
    case QEvent::FocusOut:
      ConvertirTexto();
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      int16_t codigo = CodigoTeclaVB(k->key());
      int16_t sinShift = 0;
      // The host hears a key-up with no shift before each key-down, as the thumb follows the text.
      PulgarTrasTecla(codigo);
      emit KeyUp(codigo, sinShift);
      int16_t shift = EstadoShiftVB(k->modifiers());
      emit KeyDown(codigo, shift);
      const int16_t original = CaracterTecladoVB(k);
      if (original < 0) return false;
      int16_t ascii = FiltrarTeclaMultilinea(original, AutoCase());
      emit KeyPress(ascii);
      if (original == 9 || original == 27) return false;  // Tab moves on, Esc goes to the window
      if (ascii == 0) return true;
      // A full box takes no more letters or line breaks; what is there already stays.
      const QTextCursor c = edit_->textCursor();
      if ((ascii >= 32 || ascii == 13) &&
          CabeEnLimite(QStringLiteral("x"), edit_->document()->characterCount() - 1, c.selectionEnd() - c.selectionStart(),
                       MaxLength()).isEmpty())
        return true;
      if (ascii != original) {
        edit_->insertPlainText(QString(QChar(char16_t(uint8_t(ascii)))));
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease:
      PulgarTrasTecla(CodigoTeclaVB(static_cast<QKeyEvent*>(evento)->key()));
      ElevarTeclaSoltada(static_cast<QKeyEvent*>(evento));
      break;
    default:
      break;
  }
  return false;
}

void VyrMText::keyPressEvent(QKeyEvent* e) { e->ignore(); }

void VyrMText::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

}  // namespace cimbra
