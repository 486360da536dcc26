#include "controls/textbox/VyrText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QFontMetrics>
#include <QLayout>
#include <QKeyEvent>
#include <QPainter>

#include <functional>
#include <limits>

#include "controls/textbox/CasoTexto.h"
#include "controls/textbox/EditorTexto.h"

namespace cimbra {

namespace {

// The line edit selects its whole text when Tab reaches it; the box's own focus modes are placed
// after that, so that they hold however the focus arrives. The length limit holds for what the user
// types, pastes or drops only: a text written by code or loaded stays whole, so the edit's own limit,
// which would cut it, is never used.
class LineaTexto : public QLineEdit {
 public:
  LineaTexto(QWidget* padre, std::function<void()> alEntrar, std::function<int()> limite)
      : QLineEdit(padre), alEntrar_(std::move(alEntrar)), limite_(std::move(limite)) {
    setMaxLength(std::numeric_limits<int>::max());
  }

  // The part of a typed or pasted text that the limit lets in over the selection.
  QString QueCabe(const QString& s) const { return CabeEnLimite(s, text().size(), selectionLength(), limite_()); }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    const int inicio = selectionStart(), largo = static_cast<int>(selectedText().size()), cursor = cursorPosition();
    QLineEdit::focusInEvent(e);
    if (largo > 0) setSelection(inicio, largo);
    else setCursorPosition(cursor);
    alEntrar_();
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Paste)) {
      Pegar(QClipboard::Clipboard);
      e->accept();
      return;
    }
    const QString s = e->text();
    if (!isReadOnly() && !s.isEmpty() && s.at(0).isPrint() && QueCabe(s).size() < s.size()) {
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

  void contextMenuEvent(QContextMenuEvent* e) override {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste is the action wired to the edit's own paste, which knows no limit.
    for (QAction* a : menu->actions())
      if (QObject::disconnect(a, &QAction::triggered, this, &QLineEdit::paste) |
          QObject::disconnect(a, SIGNAL(triggered()), this, SLOT(paste())))
        connect(a, &QAction::triggered, this, [this] { Pegar(QClipboard::Clipboard); });
    menu->popup(e->globalPos());
  }

  // The middle button pastes the selection where the desktop has one.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
      if (!isReadOnly() && rect().contains(e->position().toPoint())) {
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        Pegar(QClipboard::Selection);
      }
      e->accept();
      return;
    }
    QLineEdit::mouseReleaseEvent(e);
  }

  void dropEvent(QDropEvent* e) override {
    if (e->source() == this || !e->mimeData()->hasText() || limite_() <= 0) {
      QLineEdit::dropEvent(e);
      return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    const QString s = QueCabe(e->mimeData()->text());
    if (!s.isEmpty()) insert(s);
    e->acceptProposedAction();
  }

  void inputMethodEvent(QInputMethodEvent* e) override {
    EntradaMetodoLimitada(e, [this](const QString& s) { return QueCabe(s); },
                          [this](QInputMethodEvent* x) { QLineEdit::inputMethodEvent(x); });
  }

 private:
  void Pegar(QClipboard::Mode modo) {
    if (isReadOnly()) return;
    const QString s = QueCabe(QGuiApplication::clipboard()->text(modo));
    if (!s.isEmpty()) insert(s);
  }

  std::function<void()> alEntrar_;
  std::function<int()> limite_;
};

// Shows the box's own password character instead of the platform's.
class EstiloClave : public QProxyStyle {
 public:
  explicit EstiloClave(QObject* dueno) { setParent(dueno); }
  int caracter = 0;
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_LineEdit_PasswordCharacter && caracter != 0) return caracter;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

}  // namespace

VyrText::VyrText(QWidget* padre)
    : ControlVyr(padre), MiembrosFuenteVyr(this), edit_(new LineaTexto(this, [this] { ColocarAlEntrar(); }, [this] { return MaxLength(); })) {
  // The hover starts only with a move over the margin around the edit, not over the edit itself.
  hoverPorMovimiento_ = true;
  edit_->setFrame(false);
  EscucharRatonInterior(edit_);
  setFocusProxy(edit_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  // In the order a saved layout is read; "Text" is written last. "Text" comes before "AutoCase",
  // so a loaded text shows as it was stored until its next change.
  auto soloMarcar = [this](const char* nombre) {
    return [this, nombre](const QVariant& v) { FijarSinPintar(QLatin1String(nombre), v); };
  };
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0, {},
                    [this](const QVariant& v) { SetAlignment(v.toInt()); });
  // Data-exchange links and drag modes travel with the layout; the program uses none of them.
  DeclararPropiedad(QStringLiteral("LinkItem"), C::Texto, QString(), {}, soloMarcar("LinkItem"));
  DeclararPropiedad(QStringLiteral("LinkMode"), C::Entero16, 0, {}, soloMarcar("LinkMode"));
  DeclararPropiedad(QStringLiteral("LinkTimeout"), C::Entero16, 50, {}, soloMarcar("LinkTimeout"));
  DeclararPropiedad(QStringLiteral("LinkTopic"), C::Texto, QString(), {}, soloMarcar("LinkTopic"));
  DeclararPropiedad(QStringLiteral("MouseIcon"), C::Imagen, QVariant(), {}, soloMarcar("MouseIcon"));
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  DeclararPropiedad(QStringLiteral("OLEDragMode"), C::Entero16, 0, {}, soloMarcar("OLEDragMode"));
  DeclararPropiedad(QStringLiteral("OLEDropMode"), C::Entero16, 0, {}, soloMarcar("OLEDropMode"));
  DeclararPropiedad(QStringLiteral("PasswordChar"), C::Texto, QString(), {}, [this](const QVariant& v) {
    const QString s = v.toString();
    if (s.size() > 1) {
      AvisarPropiedadInvalida(QStringLiteral("VyrText Error"));
      return;
    }
    FijarSinPintar(QStringLiteral("PasswordChar"), s);
  });
  DeclararPropiedad(QStringLiteral("RightToLeft"), C::Logico, false, {}, soloMarcar("RightToLeft"));
  // Focus-entry modes, not a caret position and a length.
  DeclararPropiedad(QStringLiteral("SelLength"), C::Entero32, 1, {}, soloMarcar("SelLength"));
  DeclararPropiedad(QStringLiteral("SelStart"), C::Entero32, 0, {}, soloMarcar("SelStart"));
  DeclararPropiedad(QStringLiteral("Text"), C::Texto, QString(), {}, [this](const QVariant& v) { SetText(v.toString()); });
  EscribirAlFinal(QStringLiteral("Text"));
  DeclararPropiedad(QStringLiteral("AutoCase"), C::Entero16, 0, {}, [this](const QVariant& v) { SetAutoCase(v.toInt()); });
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
  DeclararPropiedad(QStringLiteral("WinBorderOverColor"), C::Color, 0x00FF0000u, {}, soloMarcar("WinBorderOverColor"));
  DeclararPropiedad(QStringLiteral("FontOverEffect"), C::Logico, false, {}, soloMarcar("FontOverEffect"));
  DeclararPropiedad(QStringLiteral("FontOverColor"), C::Color, 0x000000FFu, {}, soloMarcar("FontOverColor"));
  DeclararPropiedad(QStringLiteral("Border3DStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("Locked"), C::Logico, false, {}, [this](const QVariant& v) { SetLocked(v.toBool()); });
  DeclararPropiedad(QStringLiteral("Edit3DOption"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Edit3DColor"), C::Color, 0x00FFFFFFu);
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero32, 0, {}, soloMarcar("MousePointer"));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("WinBorderColorOption"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("MaxLength"), C::Entero32, 0, {},
                    [this](const QVariant& v) { SetMaxLength(v.toInt()); });
  DeclararPropiedad(QStringLiteral("WinBorderEffect"), C::Logico, false, {}, soloMarcar("WinBorderEffect"));
  connect(edit_, &QLineEdit::textChanged, this, [this] { AlCambiarTexto(); });
  AplicarAspecto();
}

QSize VyrText::sizeHint() const {
  const QSize s = MedidaCajaLinea(font(), 15);
  return {s.width(), std::max(s.height(), AltoNecesario())};
}

QSize VyrText::minimumSizeHint() const {
  const QSize s = MedidaCajaLinea(font(), 4);
  return {s.width(), std::max(s.height(), AltoNecesario())};
}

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

void VyrText::InitProperties() {
  nuevaInstancia_ = true;
  ControlVyr::InitProperties();
  // AutoCase is still None here, so the name shows as it is.
  Guardar(QStringLiteral("Text"), objectName());
}

bool VyrText::ReadProperties(const BolsaPropiedades& bolsa) {
  // The loaded text goes through the change handling like any other, Change included.
  const bool ok = ControlVyr::ReadProperties(bolsa);
  // The stored text is written before AutoCase counts: it is converted at its next change.
  AplicarAspecto();
  return ok;
}

void VyrText::AlGuardar(const QString& nombre) {
  ControlVyr::AlGuardar(nombre);
  // The text lives in the inner edit; writing it runs the change handling there.
  if (nombre.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
    if (edit_->text() != ValorTexto(nombre)) edit_->setText(ValorTexto(nombre));
    return;
  }
  // Only a drop mode of Automatic takes text dropped on the box.
  if (nombre.compare(QLatin1String("OLEDropMode"), Qt::CaseInsensitive) == 0)
    edit_->setAcceptDrops(ValorEntero(nombre) == 2);
  // Members that only take effect at the next focus entry, hover or layout leave the box as it is.
  static const QStringList kSinEfecto = {
      QStringLiteral("SelLength"),      QStringLiteral("SelStart"),      QStringLiteral("MousePointer"),
      QStringLiteral("FontOverEffect"), QStringLiteral("FontOverColor"), QStringLiteral("WinBorderOverColor"),
      QStringLiteral("WinBorderEffect"), QStringLiteral("LinkItem"),     QStringLiteral("LinkMode"),
      QStringLiteral("LinkTimeout"),    QStringLiteral("LinkTopic"),     QStringLiteral("MouseIcon"),
      QStringLiteral("OLEDragMode"),    QStringLiteral("OLEDropMode"),   QStringLiteral("AutoCase")};
  if (kSinEfecto.contains(nombre, Qt::CaseInsensitive)) return;
  AplicarAspecto();
}

void VyrText::AplicarAspecto() {
  // No visual-style renderer on this platform: the automatic Windows frame falls back to the
  // built-in one for good, as a failed themed drawing does; storing it lays the box out again.
  if (ValorEntero(QStringLiteral("Appearance")) == 0 && ValorEntero(QStringLiteral("WinGetTheme")) == 0) {
    Guardar(QStringLiteral("WinGetTheme"), 1);
    return;
  }
  edit_->setAcceptDrops(ValorEntero(QStringLiteral("OLEDropMode")) == 2);
  const int a = ValorEntero(QStringLiteral("Alignment"));
  edit_->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  edit_->setLayoutDirection(ValorLogico(QStringLiteral("RightToLeft")) ? Qt::RightToLeft : Qt::LeftToRight);
  const bool bloqueado = ValorLogico(QStringLiteral("Locked"));
  edit_->setReadOnly(bloqueado);
  const QString clave = ValorTexto(QStringLiteral("PasswordChar"));
  if (!clave.isEmpty()) {
    auto* estilo = edit_->findChild<EstiloClave*>(QString(), Qt::FindDirectChildrenOnly);
    if (!estilo) {
      estilo = new EstiloClave(edit_);
      edit_->setStyle(estilo);
    }
    estilo->caracter = clave.at(0).unicode();
    // The edit reads the character when its style changes.
    QEvent cambio(QEvent::StyleChange);
    QApplication::sendEvent(edit_, &cambio);
  }
  edit_->setEchoMode(clave.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
  // A locked box shows the arrow whatever MousePointer says; otherwise the margin shows the I-beam
  // unless a pointer is chosen.
  const int puntero = ValorEntero(QStringLiteral("MousePointer"));
  if (bloqueado) {
    edit_->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
  } else {
    edit_->setCursor(Puntero(Qt::IBeamCursor));
    setCursor(puntero > 0 ? Puntero(Qt::IBeamCursor) : QCursor(Qt::IBeamCursor));
  }
  const bool sobre = MouseInside() && ValorLogico(QStringLiteral("FontOverEffect"));
  ColorearEditor(edit_, ColorOle(RgbDeQt(ColorFondo())),
                 ValorColor(sobre ? QStringLiteral("FontOverColor") : QStringLiteral("ForeColor")));
  Disponer();
  DrawControl(true);
}

// A disabled box with the built-in Windows frame takes the pale field colour.
QColor VyrText::ColorFondo() const {
  if (!ValorLogico(QStringLiteral("Enabled")) && ValorEntero(QStringLiteral("Appearance")) == 0 &&
      ValorEntero(QStringLiteral("WinGetTheme")) == 1)
    return QColor(235, 235, 228);
  return ColorQt(ValorColor(QStringLiteral("BackColor")));
}

std::optional<ColocacionLinea> ColocarEditorLinea(int appearance, int winGetTheme, int border3DStyle,
                                                  int winBorderWidth, int alignment, int anchoSuperficie) {
  const int16_t sw = int16_t(anchoSuperficie), b = int16_t(winBorderWidth);
  // Left edge and width for left, right and centred text.
  int16_t izq[3], ancho[3];
  if (appearance == 0 && winGetTheme != 1) {
    const int16_t i[3] = {3, 1, 1}, w[3] = {int16_t(sw - 4), int16_t(sw - 4), int16_t(sw - 2)};
    std::copy(i, i + 3, izq), std::copy(w, w + 3, ancho);
  } else if (appearance == 0) {
    const int16_t i[3] = {int16_t(b + 2), b, b};
    const int16_t w[3] = {int16_t(sw - 2 * (b + 1)), int16_t(sw - 2 * (b + 1)), int16_t(sw - 2 * b)};
    std::copy(i, i + 3, izq), std::copy(w, w + 3, ancho);
  } else if (appearance == 1 && border3DStyle >= 0 && border3DStyle <= 5) {
    const int16_t i[3] = {3, 2, 2}, w[3] = {int16_t(sw - 6), int16_t(sw - 6), int16_t(sw - 4)};
    std::copy(i, i + 3, izq), std::copy(w, w + 3, ancho);
  } else if (appearance == 1 && border3DStyle == 6) {
    const int16_t i[3] = {5, 3, 3}, w[3] = {int16_t(sw - 8), int16_t(sw - 8), int16_t(sw - 6)};
    std::copy(i, i + 3, izq), std::copy(w, w + 3, ancho);
  } else {
    return std::nullopt;
  }
  int margen = 0;
  if (appearance == 0) margen = 2 * winBorderWidth;
  else margen = border3DStyle == 6 ? 6 : 4;
  if (alignment < 0 || alignment > 2) return ColocacionLinea{0, 0, margen, false};
  return ColocacionLinea{izq[alignment], ancho[alignment], margen};
}

int VyrText::AltoNecesario() const {
  const auto c = ColocarEditorLinea(ValorEntero(QStringLiteral("Appearance")), ValorEntero(QStringLiteral("WinGetTheme")),
                                    ValorEntero(QStringLiteral("Border3DStyle")),
                                    ValorEntero(QStringLiteral("WinBorderWidth")), 0, width());
  return c ? QFontMetrics(font()).height() + c->margen : 0;
}

// The edit takes the text's height, centred with the odd pixel below, and its columns by look and
// alignment; a look without a rule keeps its size and columns and is only centred.
void VyrText::Disponer() {
  const auto c = ColocarEditorLinea(ValorEntero(QStringLiteral("Appearance")), ValorEntero(QStringLiteral("WinGetTheme")),
                                    ValorEntero(QStringLiteral("Border3DStyle")),
                                    ValorEntero(QStringLiteral("WinBorderWidth")), Alignment(), width());
  if (!c) {
    edit_->move(edit_->x(), (height() - edit_->height()) / 2);
    return;
  }
  const int alto = QFontMetrics(font()).height();
  // Never lower than the text and its frame; a box placed by a layout gets that from its size hints.
  const QWidget* padre = parentWidget();
  const bool enDisposicion = padre && padre->layout() && padre->layout()->indexOf(this) >= 0;
  // A shown box lays itself out again inside the resize; a hidden one only at show, so this pass
  // goes on with the new height either way.
  if (!enDisposicion && height() < alto + c->margen) resize(width(), alto + c->margen);
  if (c->columnas) edit_->setGeometry(c->izquierda, (height() - alto) / 2, std::max(0, c->ancho), alto);
  else edit_->setGeometry(edit_->x(), (height() - alto) / 2, edit_->width(), alto);
}

void VyrText::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  if (ValorEntero(QStringLiteral("WinGetTheme")) == 0) Guardar(QStringLiteral("WinGetTheme"), 1);
  // 285 twips.
  if (nuevaInstancia_) {
    nuevaInstancia_ = false;
    if (height() < 19) resize(width(), 19);
  }
  AplicarAspecto();
  // The host's tip shows over the edit too; one set later shows after the next resize.
  edit_->setToolTip(toolTip());
}

// The hover colour of the text follows the pointer in both looks; only the Windows frame is redrawn.
void VyrText::CambioHover(bool dentro) {
  const bool fuente = ValorLogico(QStringLiteral("FontOverEffect"));
  if (fuente)
    ColorearEditor(edit_, ColorOle(RgbDeQt(ColorFondo())),
                   ValorColor(dentro ? QStringLiteral("FontOverColor") : QStringLiteral("ForeColor")));
  if (ValorEntero(QStringLiteral("Appearance")) == 0 && (fuente || ValorLogico(QStringLiteral("WinBorderEffect"))))
    DrawControl(true);
}

void VyrText::Pintar(QPainter& p) {
  const int W = width(), H = height();
  p.fillRect(rect(), ColorFondo());
  if (ValorEntero(QStringLiteral("Appearance")) == 0) {
    const int ancho = ValorEntero(QStringLiteral("WinBorderWidth"));
    const uint32_t color = ValorEntero(QStringLiteral("WinBorderColorOption")) != 0
                               ? TranslateColor(ValorColor(QStringLiteral("WinBorderColor")))
                               : ColorMarcoTema(ValorEntero(QStringLiteral("XPTheme")));
    MarcoInterior(p, W, H, ancho, color);
    // The lit frame lies over the normal one: as wide as it under the manual theme, one pixel
    // under the automatic one, none for any other theme setting.
    const int tema = ValorEntero(QStringLiteral("WinGetTheme"));
    if (MouseInside() && ValorLogico(QStringLiteral("WinBorderEffect")) && (tema == 0 || tema == 1))
      MarcoInterior(p, W, H, tema == 1 ? ancho : 1, TranslateColor(ValorColor(QStringLiteral("WinBorderOverColor"))));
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
  emit Change();
}

void VyrText::ColocarAlEntrar() {
  if (SelLength() == 0) {
    edit_->selectAll();
  } else if (SelStart() == 1) {
    edit_->setCursorPosition(edit_->text().size());
  } else if (SelStart() == 2) {
    edit_->setCursorPosition(0);
  }
}

void VyrText::focusInEvent(QFocusEvent* e) {
  ControlVyr::focusInEvent(e);
  edit_->setFocus(e->reason());
}

void VyrText::keyPressEvent(QKeyEvent* e) { e->ignore(); }

void VyrText::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

bool VyrText::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != edit_) return ControlVyr::eventFilter(objeto, evento);
  ElevarRatonInterior(edit_, objeto, evento);
  switch (evento->type()) {
    case QEvent::FocusOut:
      if (AutoCase() >= 1 && AutoCase() <= 3) edit_->setText(ConvertirCaso(edit_->text(), AutoCase()));
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      int16_t codigo = CodigoTeclaVB(k->key());
      int16_t shift = EstadoShiftVB(k->modifiers());
      emit KeyDown(codigo, shift);
      const int16_t original = CaracterTecladoVB(k);
      if (original < 0) return false;
      int16_t ascii = FiltrarTecla(original, AutoCase());
      emit KeyPress(ascii);
      if (original == 9 || original == 13 || original == 27) return false;  // the window handles them
      if (ascii == 0) return true;
      // A full box takes no more letters; what is there already, even beyond the limit, stays.
      if (ascii >= 32 &&
          CabeEnLimite(QStringLiteral("x"), edit_->text().size(), edit_->selectionLength(), MaxLength()).isEmpty())
        return true;
      if (ascii != original) {
        edit_->insert(QString(QChar(char16_t(uint8_t(ascii)))));
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease:
      ElevarTeclaSoltada(static_cast<QKeyEvent*>(evento));
      break;
    default:
      break;
  }
  return false;
}

}  // namespace cimbra
