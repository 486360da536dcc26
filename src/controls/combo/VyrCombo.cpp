#include "controls/combo/VyrCombo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "controls/double/TextoNumerico.h"

namespace cimbra {

namespace {

// Width of the drop button and of the list's scroll bar: the system's scroll-arrow height plus 4.
constexpr int kArrowSize = 17 + 4;
constexpr int kFilasMaximas = 20;

// Blanks only, as the platform's Trim removes them.
QString SinBlancos(const QString& s) {
  int a = 0, b = static_cast<int>(s.size());
  while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
  while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

QString SinBlancosIniciales(const QString& s) {
  int a = 0;
  while (a < s.size() && s.at(a) == QLatin1Char(' ')) ++a;
  return s.mid(a);
}

int16_t CaracterDe(const QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Backspace) return 8;
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
  if (k == Qt::Key_Escape) return 27;
  if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
    return static_cast<int16_t>(k - Qt::Key_A + 1);
  const QString t = e->text();
  if (t.size() != 1) return -1;
  const char16_t u = t.at(0).unicode();
  if (u < 32 || u == 127 || u > 255) return -1;
  return static_cast<int16_t>(u);
}

bool EsNavegacion(int16_t codigo) {
  return codigo == 38 || codigo == 40 || codigo == 33 || codigo == 34 || codigo == 13;
}

}  // namespace

// The editable box of styles 0 and 1 (hidden in style 2, where it still holds the text).
class EditorCombo : public QLineEdit {
 public:
  explicit EditorCombo(VyrCombo* dueno) : QLineEdit(dueno), dueno_(dueno) {}
  VyrCombo* dueno_;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!dueno_) return QLineEdit::keyPressEvent(e);
    const bool sigue = dueno_->TeclaAbajo(e);
    const int16_t codigo = CodigoTeclaVB(e->key());
    if (EsNavegacion(codigo) && codigo != 13) {
      // The control moved the selection: the box shows it whole.
      dueno_->keyScrolling_ = true;
      selectAll();
      e->accept();
      return;
    }
    const int16_t original = CaracterDe(e);
    if (original < 0) {
      if (sigue) QLineEdit::keyPressEvent(e);
      else e->accept();
      return;
    }
    int16_t k = dueno_->TeclaPulsada(original);
    if (original == 13 || original == 27) {
      if (sigue) e->ignore();
      else e->accept();
      return;
    }
    if (k > 0) dueno_->typed_ = true;
    if (k == 0 || dueno_->Style() == VyrCombo::DropDownListStyle) {
      e->accept();
      return;
    }
    if (k == original) QLineEdit::keyPressEvent(e);
    else if (k >= 32 && k < 256) insert(QString(QChar(char16_t(uint8_t(k)))));
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (dueno_) dueno_->TeclaArriba(e);
    QLineEdit::keyReleaseEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    if (dueno_ && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
      dueno_->EntrarFoco();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (dueno_ && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
      dueno_->SalirFoco();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLineEdit::mouseDoubleClickEvent(e);
    if (dueno_) emit dueno_->DblClick();
  }
};

// The read-only display of style 2: shows the text, takes the focus, opens the list when clicked.
class EtiquetaCombo : public QWidget {
 public:
  explicit EtiquetaCombo(VyrCombo* dueno) : QWidget(dueno), dueno_(dueno) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
  }
  VyrCombo* dueno_;
  QString texto;
  QColor fondo, color;
  int alineacion = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), fondo);
    p.setPen(color);
    const Qt::Alignment a = alineacion == 1 ? Qt::AlignRight : alineacion == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    p.drawText(rect().adjusted(1, 0, -1, 0), a | Qt::AlignVCenter | Qt::TextSingleLine, texto);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!dueno_) return;
    const bool sigue = dueno_->TeclaAbajo(e);
    const int16_t original = CaracterDe(e);
    if (original >= 0) dueno_->TeclaPulsada(original);
    const int16_t codigo = CodigoTeclaVB(e->key());
    if ((codigo == 13 || codigo == 27) && sigue) e->ignore();
    else e->accept();
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (dueno_) dueno_->TeclaArriba(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    if (dueno_ && e->reason() != Qt::PopupFocusReason) dueno_->EntrarFoco();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    if (dueno_ && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
      dueno_->SalirFoco();
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) presionado_ = true;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && presionado_ && rect().contains(e->position().toPoint()) && dueno_)
      dueno_->AbrirLista();
    presionado_ = false;
  }

 private:
  bool presionado_ = false;
};

// The drop-down list: a pop-up window below (or above) the control, one row per item, a
// scroll bar of its own beyond 20 items. A press outside closes it without acting on what
// lies under the pointer.
class ListaCombo : public QWidget {
 public:
  explicit ListaCombo(VyrCombo* dueno) : QWidget(dueno, Qt::Popup), dueno_(dueno) {
    setAttribute(Qt::WA_NoMouseReplay);
    setMouseTracking(true);
    barra_ = new QScrollBar(Qt::Vertical, this);
    barra_->hide();
    QObject::connect(barra_, &QScrollBar::valueChanged, [this](int v) {
      if (!moviendo_ && dueno_) dueno_->SetValue(v);
    });
    QObject::connect(barra_, &QScrollBar::sliderMoved, [this](int) {
      if (dueno_) emit dueno_->Scroll();
    });
  }
  VyrCombo* dueno_;
  QScrollBar* barra_;
  int altoFila = 17;
  bool moviendo_ = false;

  void SincronizarBarra() {
    moviendo_ = true;
    barra_->setRange(dueno_->minTopIndex_, dueno_->maxTopIndex_);
    barra_->setPageStep(kFilasMaximas);
    barra_->setValue(dueno_->topIndex_);
    moviendo_ = false;
  }
  int FilaEn(int y) const {
    const int r = (y - 1) / std::max(1, altoFila);
    return y >= 1 && r >= 0 && r <= dueno_->lastRow_ ? r : -1;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ColorQt(0x80000005u));
    const int ancho = width() - 2 - (barra_->isVisible() ? kArrowSize : 0);
    const int alineacion = dueno_->ValorEntero(QStringLiteral("DropDownAlignment"));
    for (int r = 0; r <= dueno_->lastRow_; ++r) {
      const int i = dueno_->topIndex_ + r;
      if (i < 0 || i >= dueno_->items_.size()) break;
      const QRect fila(1, 1 + r * altoFila, ancho, altoFila);
      const bool marcada = r == dueno_->marcada_;
      p.fillRect(fila, marcada ? ColorQt(dueno_->ValorColor(QStringLiteral("OverColor"))) : ColorQt(0x80000005u));
      p.setPen(ColorQt(dueno_->ValorColor(marcada ? QStringLiteral("OverForecolor") : QStringLiteral("ForeColor"))));
      const Qt::Alignment a = alineacion == 1 ? Qt::AlignRight : alineacion == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
      p.drawText(fila.adjusted(0, 0, -2, 0), a | Qt::AlignVCenter | Qt::TextSingleLine, dueno_->items_.at(i));
    }
    p.setPen(dueno_->ColorMarco());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if ((e->buttons() & Qt::LeftButton) || dueno_->keyScrolling_) return;
    const int r = FilaEn(static_cast<int>(e->position().y()));
    if (r < 0 || e->position().x() >= width() - (barra_->isVisible() ? kArrowSize : 0)) return;
    if (r != dueno_->overRow_ || dueno_->marcada_ != r) {
      dueno_->overRow_ = r;
      dueno_->marcada_ = r;
      dueno_->overItem_ = dueno_->topIndex_ + r;
      update();
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    dueno_->DisableVyrToolTipText(true);
    if (!rect().contains(e->position().toPoint())) {
      close();
      return;
    }
    presionada_ = e->button() == Qt::LeftButton ? FilaEn(static_cast<int>(e->position().y())) : -1;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const int r = FilaEn(static_cast<int>(e->position().y()));
    if (e->button() == Qt::LeftButton && r >= 0 && r == presionada_ && rect().contains(e->position().toPoint()))
      dueno_->ClicEnFila(r);
    presionada_ = -1;
  }
  void wheelEvent(QWheelEvent* e) override {
    if (barra_->isVisible()) barra_->setValue(barra_->value() - e->angleDelta().y() / 40);
  }
  // While the list is open the keys come here: they go to the part that has the focus.
  void keyPressEvent(QKeyEvent* e) override {
    QWidget* parte = dueno_->Style() == VyrCombo::DropDownListStyle ? static_cast<QWidget*>(dueno_->label1_)
                                                                      : static_cast<QWidget*>(dueno_->text1_);
    QApplication::sendEvent(parte, e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    QWidget* parte = dueno_->Style() == VyrCombo::DropDownListStyle ? static_cast<QWidget*>(dueno_->label1_)
                                                                      : static_cast<QWidget*>(dueno_->text1_);
    QApplication::sendEvent(parte, e);
  }
  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (dueno_) dueno_->AlCerrarLista();
  }

 private:
  int presionada_ = -1;
};

VyrCombo::VyrCombo(QWidget* padre)
    : ControlVyr(padre), text1_(new EditorCombo(this)), label1_(new EtiquetaCombo(this)), lista_(new ListaCombo(this)) {
  text1_->setFrame(false);
  text1_->setTextMargins(0, 0, 0, 0);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  auto notificar = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); };
  };
  auto redisponer = [this](const QString& nombre, int apariencia) {
    return [this, nombre, apariencia](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      if (apariencia < 0 || Appearance() == apariencia) Redisponer();
    };
  };
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, redisponer(QStringLiteral("Font"), -1));
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0, {}, redisponer(QStringLiteral("Appearance"), -1));
  DeclararPropiedad(QStringLiteral("CausesValidation"), C::Logico, true, {}, notificar(QStringLiteral("CausesValidation")));
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero16, 0, {}, notificar(QStringLiteral("MousePointer")));
  DeclararPropiedad(QStringLiteral("OLEDragMode"), C::Entero16, 0, {}, notificar(QStringLiteral("OLEDragMode")));
  DeclararPropiedad(QStringLiteral("OLEDropMode"), C::Entero16, 0, {}, notificar(QStringLiteral("OLEDropMode")));
  DeclararPropiedad(QStringLiteral("RightToLeft"), C::Logico, false, {}, notificar(QStringLiteral("RightToLeft")));
  DeclararPropiedad(QStringLiteral("Style"), C::Entero16, 2, {}, redisponer(QStringLiteral("Style"), -1));
  DeclararPropiedad(QStringLiteral("Sorted"), C::Logico, false, {}, notificar(QStringLiteral("Sorted")));
  DeclararPropiedad(QStringLiteral("Locked"), C::Logico, false, {}, notificar(QStringLiteral("Locked")));
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("BackColor"), v)) return;
    Notificar(QStringLiteral("BackColor"));
    if (Appearance() != WindowsComboAp) Redisponer();
  });
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000008u, {}, redisponer(QStringLiteral("ForeColor"), -1));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the built-in one.
    if (!Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? ManualXPGetTheme : v.toInt())) return;
    Notificar(QStringLiteral("WinGetTheme"));
    if (Appearance() == WindowsComboAp) Redisponer();
  });
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0, {}, redisponer(QStringLiteral("XPTheme"), WindowsComboAp));
  // At run time the alignment comes only from the stored layout.
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0, {}, [](const QVariant&) {});
  DeclararPropiedad(QStringLiteral("DropDownAlignment"), C::Entero16, 0, {}, notificar(QStringLiteral("DropDownAlignment")));
  DeclararPropiedad(QStringLiteral("WinCustomColor"), C::Color, 15582641u, {},
                    redisponer(QStringLiteral("WinCustomColor"), CustomComboAp));
  DeclararPropiedad(QStringLiteral("WinCustomArrowColor"), C::Color, 2888714u, {},
                    redisponer(QStringLiteral("WinCustomArrowColor"), CustomComboAp));
  DeclararPropiedad(QStringLiteral("WinFlatColor"), C::Color, 15582641u, {}, redisponer(QStringLiteral("WinFlatColor"), FlatComboAp));
  DeclararPropiedad(QStringLiteral("WinFlatArrowColor"), C::Color, 0xC00000u, {},
                    redisponer(QStringLiteral("WinFlatArrowColor"), FlatComboAp));
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("Enabled"), v)) return;
    Notificar(QStringLiteral("Enabled"));
    Redisponer();
    if (listIndex_ > -1) text1_->setText(SinBlancos(items_.value(listIndex_)));
  });
  DeclararPropiedad(QStringLiteral("SortedOption"), C::Entero16, 0, {}, notificar(QStringLiteral("SortedOption")));
  DeclararPropiedad(QStringLiteral("SortedOrder"), C::Entero16, 0, {}, notificar(QStringLiteral("SortedOrder")));
  DeclararPropiedad(QStringLiteral("DropDownWidth"), C::Entero16, 1, {}, notificar(QStringLiteral("DropDownWidth")));
  DeclararPropiedad(QStringLiteral("OverColor"), C::Color, 0x8000000Du, {}, notificar(QStringLiteral("OverColor")));
  DeclararPropiedad(QStringLiteral("OverForecolor"), C::Color, 0x8000000Eu, {}, notificar(QStringLiteral("OverForecolor")));
  connect(text1_, &QLineEdit::textChanged, this, [this] { CambioTexto1(); });
  Redisponer();
}

VyrCombo::~VyrCombo() {
  text1_->dueno_ = nullptr;
  label1_->dueno_ = nullptr;
  lista_->dueno_ = nullptr;
}

QLineEdit* VyrCombo::Editor() const { return text1_; }
QWidget* VyrCombo::Etiqueta() const { return label1_; }
QWidget* VyrCombo::Lista() const { return lista_; }
bool VyrCombo::ListaAbierta() const { return lista_->isVisible(); }

QRect VyrCombo::RectanguloBoton() const {
  if (Appearance() == WindowsComboAp) return QRect(width() - kArrowSize - 1, 1, kArrowSize, height() - 2);
  return QRect(width() - kArrowSize, 0, kArrowSize, height() - 1);
}

// ----- Items and text -----

void VyrCombo::AddItem(const QString& Item, int Index) {
  Q_UNUSED(Index);
  // After ListCount was raised by hand the missing items are empty.
  while (items_.size() < listCount_) items_.append(QString());
  items_.append(QLatin1Char(' ') + Item);
  ++listCount_;
  if (cursorItem_ == -1) {
    topIndex_ = 0;
    bottomIndex_ = std::min(listCount_ - 1, kFilasMaximas - 1);
  }
  needsSort_ = true;
  if (ListaAbierta()) lista_->update();
  updateGeometry();
}

void VyrCombo::Clear() {
  cursorItem_ = overRow_ = overItem_ = -1;
  marcada_ = -1;
  listCount_ = 0;
  listIndex_ = -1;
  items_.clear();
  lista_->barra_->hide();
  text1_->setText(QString());
  updateGeometry();
}

QString VyrCombo::List(int Index) const {
  if (Index < 0 || Index >= listCount_) return QString();
  return SinBlancosIniciales(items_.value(Index));
}

void VyrCombo::SetList(int Index, const QString& valor) {
  Q_UNUSED(Index);
  listText_ = SinBlancosIniciales(valor);
  Notificar(QStringLiteral("List"));
}

void VyrCombo::SetListCount(int valor) {
  listCount_ = valor;
  Notificar(QStringLiteral("ListCount"));
}

void VyrCombo::RemoveItem(int Index) {
  // The program never removes single items; the member is kept and changes nothing.
  Q_UNUSED(Index);
}

void VyrCombo::SetListIndex(int n) {
  if (listCount_ == 0) return;
  const bool estilo2 = Style() == DropDownListStyle;
  if (n == listIndex_) {
    if (n > -1) text1_->setText(SinBlancos(items_.value(n)));
    if (estilo2) emit Click();
    else emit Change();
    return;
  }
  listIndex_ = n;
  if (n > -1) {
    if (n >= listCount_) listIndex_ = listCount_ - 1;
    text1_->setText(SinBlancos(items_.value(listIndex_)));
    text_ = text1_->text();
  } else {
    text1_->setText(QString());
    text_.clear();
  }
  overItem_ = listIndex_;
  cursorItem_ = overItem_;
  Notificar(QStringLiteral("ListIndex"));
  if (ListaAbierta()) emit DropDown();
  if (estilo2) emit Click();
  else emit Change();
}

QString VyrCombo::Text() const { return text1_->text(); }

void VyrCombo::SetText(const QString& s) {
  bool hallado = false;
  for (int i = 0; i < listCount_ && !hallado; ++i)
    hallado = SinBlancos(items_.value(i)).toUpper() == SinBlancos(s).toUpper();
  text_ = hallado ? s : QString();
  text1_->setText(text_);
  Notificar(QStringLiteral("Text"));
  if (Style() == DropDownListStyle) emit Click();
  else emit Change();
}

void VyrCombo::CambioTexto1() {
  if (updating_) return;
  if (!dropPressed_) {
    if (ListaAbierta() && typed_ && Style() != DropDownListStyle) BusqueTexto();
    if (!ListaAbierta()) {
      OrdenarSiToca();
      const QString buscado = SinBlancos(text1_->text()).toUpper();
      for (int i = 0; i < listCount_; ++i) {
        if (SinBlancos(items_.value(i)).toUpper() != buscado) continue;
        // The first equal item wins, in the item's own letters; no event for this selection.
        updating_ = true;
        text1_->setText(SinBlancos(items_.value(i)));
        listIndex_ = i;
        updating_ = false;
        overItem_ = cursorItem_ = i;
        break;
      }
    }
  }
  label1_->texto = text1_->text();
  label1_->update();
  if (Style() < DropDownListStyle) {
    text_ = text1_->text();
    emit Change();
  }
}

void VyrCombo::EscribirTextoItem(int i) {
  updating_ = true;
  text1_->setText(SinBlancos(items_.value(i)));
  updating_ = false;
  label1_->texto = text1_->text();
  label1_->update();
}

void VyrCombo::OrdenarSiToca() {
  if (Sorted() && needsSort_) {
    OrdeneLista();
    needsSort_ = false;
  }
}

void VyrCombo::OrdeneLista() {
  const bool descendente = ValorEntero(QStringLiteral("SortedOrder")) == DescendingSortedOrder;
  if (ValorEntero(QStringLiteral("SortedOption")) == NumericSortedOption) {
    // An item that is no number leaves the order as it is.
    for (const QString& s : items_)
      if (!LeerNumero(s)) return;
    std::stable_sort(items_.begin(), items_.end(), [descendente](const QString& a, const QString& b) {
      const double x = *LeerNumero(a), y = *LeerNumero(b);
      return descendente ? x > y : x < y;
    });
    return;
  }
  // By character code: capitals sort before small letters.
  std::stable_sort(items_.begin(), items_.end(), [descendente](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return descendente ? c > 0 : c < 0;
  });
}

// ----- The list -----

uint32_t VyrCombo::ColorMarcoRgb() const {
  switch (Appearance()) {
    case WindowsComboAp:
      switch (ValorEntero(QStringLiteral("XPTheme"))) {
        case BlueTheme: return RGBVyr(127, 157, 185);
        case SilverTheme: return RGBVyr(165, 172, 178);
        case OliveTheme: return RGBVyr(164, 185, 127);
        default: return 0;
      }
    case CustomComboAp:
    case FlatComboAp: {
      const bool activo = Enabled();
      if (!activo) return ShadeColor(ColorSistema(ColorSombraBoton), 30, false);
      const uint32_t c = TranslateColor(ValorColor(Appearance() == CustomComboAp ? QStringLiteral("WinCustomColor")
                                                                                  : QStringLiteral("WinFlatColor")));
      return ShadeColor(c, -60, false);
    }
    default: return 0;
  }
}

QColor VyrCombo::ColorMarco() const { return ColorQt(ColorMarcoRgb()); }

void VyrCombo::LleneFilas() {
  if (SinBlancos(text1_->text()).isEmpty() && cursorItem_ == -1) return;
  if (listIndex_ < 0 || listIndex_ >= listCount_) return;
  const QString item = SinBlancos(items_.value(listIndex_));
  if (text1_->text().toUpper() == item.toUpper()) {
    if (text1_->text() != item) text1_->setText(item);
    const int L = lastRow_;
    int filaSel;
    if (listIndex_ <= L) {
      topIndex_ = 0;
      filaSel = listIndex_;
    } else if (listIndex_ + L > listCount_ - 1) {
      topIndex_ = listIndex_ - L;
      filaSel = L;
    } else {
      topIndex_ = std::max(0, cursorItem_);
      filaSel = 0;
    }
    bottomIndex_ = topIndex_ + L;
    if (fillState_ == 0) {
      overRow_ = filaSel;
      marcada_ = filaSel;
    }
    return;
  }
  if (Style() == DropDownListStyle) text1_->setText(QString());
  topIndex_ = 0;
  bottomIndex_ = lastRow_;
  overItem_ = -1;
  overRow_ = 0;
  cursorItem_ = 0;
  marcada_ = -1;
}

void VyrCombo::SetValue(int n) {
  value_ = n;
  if (listCount_ - 1 <= lastRow_ || fillState_ != 0) {
    Notificar(QStringLiteral("Value"));
    return;
  }
  topIndex_ = std::max(0, n >= maxTopIndex_ ? maxTopIndex_ : n);
  bottomIndex_ = topIndex_ + lastRow_;
  marcada_ = overItem_ >= topIndex_ && overItem_ <= bottomIndex_ ? overItem_ - topIndex_ : -1;
  if (ListaAbierta()) {
    lista_->SincronizarBarra();
    lista_->update();
  }
  Notificar(QStringLiteral("Value"));
}

void VyrCombo::AbrirLista() {
  if (ListaAbierta() || !Enabled()) return;
  DisableVyrToolTipText(true);
  openedByPress_ = true;
  OrdenarSiToca();
  dropPressed_ = true;
  dropPush_ = true;
  DrawControl(true);
  if (Style() == DropDownListStyle) {
    label1_->setFocus(Qt::MouseFocusReason);
  } else {
    text1_->setFocus(Qt::MouseFocusReason);
    text1_->selectAll();
  }
  lastRow_ = std::min(listCount_, kFilasMaximas) - 1;
  marcada_ = -1;
  fillState_ = 1;
  LleneFilas();
  const bool conBarra = listCount_ > kFilasMaximas;
  if (conBarra) {
    maxTopIndex_ = listCount_ - kFilasMaximas;
    minTopIndex_ = 0;
    if (cursorItem_ != -1) {
      SetValue(cursorItem_ - lastRow_ < 1 ? 0 : cursorItem_ - lastRow_);
      overItem_ = cursorItem_;
    }
  }
  fillState_ = 0;

  // Rows: one line of the font plus 4 pixels; the list is as wide as the control or its widest item.
  const QFontMetrics fm(font());
  lista_->altoFila = fm.height() + 4;
  int anchoTexto = 0;
  for (int i = 0; i < listCount_; ++i)
    anchoTexto = std::max(anchoTexto, fm.horizontalAdvance(items_.value(i)) + (i == 0 ? 2 : 5) + kArrowSize);
  const int ancho = ValorEntero(QStringLiteral("DropDownWidth")) != ComboWidthDropDown && anchoTexto > width()
                        ? anchoTexto
                        : width();
  const int filas = std::max(1, std::min(listCount_, kFilasMaximas));
  const int alto = lista_->altoFila * filas + 2;
  QPoint origen = mapToGlobal(QPoint(0, 0));
  const QScreen* pantalla = screen();
  const int fondoPantalla = pantalla ? pantalla->availableGeometry().bottom() : 100000;
  // Opens upward when a list one row shorter would come within 40 pixels of the screen's bottom.
  const bool abajo = fondoPantalla - 40 > origen.y() + height() + 1 + lista_->altoFila * std::max(0, lastRow_) + 2;
  const QPoint pos = abajo ? QPoint(origen.x(), origen.y() + height() + 1) : QPoint(origen.x(), origen.y() - 1 - alto);
  lista_->setGeometry(QRect(pos, QSize(ancho, alto)));
  lista_->barra_->setVisible(conBarra);
  lista_->barra_->setGeometry(ancho - kArrowSize - 1, 1, kArrowSize, alto - 2);
  lista_->SincronizarBarra();
  lista_->show();
  LleneFilas();
  lista_->SincronizarBarra();
  lista_->update();
  dropPressed_ = false;
  dropPush_ = false;
  ColoresEtiqueta();
  DrawControl(true);
}

void VyrCombo::CierreLista() {
  if (lista_->isVisible()) lista_->hide();
  else AlCerrarLista();
}

void VyrCombo::AlCerrarLista() {
  DisableVyrToolTipText(false);
  dropPush_ = false;
  ColoresEtiqueta();
  DrawControl(true);
}

void VyrCombo::ClicEnFila(int r) {
  const int item = topIndex_ + r;
  if (item < 0 || item >= listCount_) return;
  overItem_ = cursorItem_ = item;
  listIndex_ = item;
  EscribirTextoItem(item);
  CierreLista();
  text_ = text1_->text();
  if (Style() != DropDownListStyle) {
    text1_->setFocus(Qt::MouseFocusReason);
    text1_->selectAll();
  }
  emit DropDown();
  SetListIndex(overItem_);
  overRow_ = marcada_ = r;
  openedByPress_ = false;
}

void VyrCombo::MarqueFilaCursor() {
  marcada_ = -1;
  if (overRow_ >= 0 && Style() != SimpleComboStyle && ListaAbierta()) {
    marcada_ = overRow_;
    searchStart_ = topIndex_ + overRow_;
  }
  if (ListaAbierta()) lista_->update();
}

void VyrCombo::SeleccioneSiguiente() {
  if (cursorItem_ > bottomIndex_) {
    ++topIndex_;
    ++bottomIndex_;
    overRow_ = lastRow_;
  } else {
    overRow_ = cursorItem_ - topIndex_;
  }
  MarqueFilaCursor();
}

void VyrCombo::SeleccioneAnterior() {
  if (cursorItem_ < topIndex_) {
    --topIndex_;
    --bottomIndex_;
    overRow_ = 0;
  } else {
    overRow_ = cursorItem_ - topIndex_;
  }
  MarqueFilaCursor();
}

void VyrCombo::BajeBarra() {
  if (listCount_ < kFilasMaximas + 1) return;
  SetValue(cursorItem_ < kFilasMaximas ? 0 : cursorItem_ - (kFilasMaximas - 1));
}

void VyrCombo::SubaBarra() {
  if (overItem_ == topIndex_) SetValue(overItem_);
}

void VyrCombo::BusqueTexto() {
  marcada_ = -1;
  const QString buscado = text1_->text().toUpper();
  int hallado = -1;
  for (int i = 0; i < listCount_ && hallado < 0; ++i)
    if (SinBlancos(items_.value(i)).toUpper().startsWith(buscado)) hallado = i;
  if (hallado >= 0) {
    overItem_ = cursorItem_ = hallado;
    if (hallado <= lastRow_) {
      topIndex_ = 0;
    } else if (hallado + lastRow_ >= listCount_ - 1) {
      topIndex_ = listCount_ - 1 - lastRow_;
    } else {
      topIndex_ = hallado;
    }
  } else {
    overItem_ = cursorItem_ = -1;
    topIndex_ = 0;
  }
  bottomIndex_ = topIndex_ + lastRow_;
  typed_ = false;
  lista_->update();
}

// ----- Keys -----

bool VyrCombo::TeclaAbajo(QKeyEvent* e) {
  const int16_t inicial = CodigoTeclaVB(e->key());
  int16_t codigo = inicial;
  int16_t shift = EstadoShiftVB(e->modifiers());
  const bool abierta = ListaAbierta();
  emit KeyDown(codigo, shift);
  switch (codigo) {
    case 27:
      if (ListaAbierta()) CierreLista();
      break;
    case 40:  // Down
      OrdenarSiToca();
      keyScrolling_ = true;
      if (cursorItem_ >= listCount_ - 1) break;
      cursorItem_ = ++overItem_;
      SetListIndex(overItem_);
      EscribirTextoItem(cursorItem_);
      SeleccioneSiguiente();
      BajeBarra();
      break;
    case 38:  // Up; from an item marked by the pointer above the first it stops, as at the first
      OrdenarSiToca();
      keyScrolling_ = true;
      if (cursorItem_ < 1 || overItem_ < 1) break;
      cursorItem_ = --overItem_;
      SetListIndex(overItem_);
      EscribirTextoItem(cursorItem_);
      SeleccioneAnterior();
      SubaBarra();
      break;
    case 34:  // PageDown: one page of the last opening (one item before the first opening)
      OrdenarSiToca();
      keyScrolling_ = true;
      if (cursorItem_ >= listCount_ - 1) break;
      overItem_ = std::min(overItem_ + lastRow_ + 1, listCount_ - 1);
      cursorItem_ = overItem_;
      SetListIndex(overItem_);
      EscribirTextoItem(cursorItem_);
      SeleccioneSiguiente();
      BajeBarra();
      break;
    case 33:  // PageUp
      OrdenarSiToca();
      keyScrolling_ = true;
      if (cursorItem_ < 1) break;
      overItem_ = std::max(overItem_ - lastRow_ - 1, 0);
      cursorItem_ = overItem_;
      SetListIndex(overItem_);
      EscribirTextoItem(cursorItem_);
      SeleccioneSiguiente();
      BajeBarra();
      break;
    case 13:
      OrdenarSiToca();
      // Enter on an empty combo selects nothing.
      if (listCount_ > 0) {
        if (cursorItem_ == -1) cursorItem_ = overItem_ != -1 ? overItem_ : 0;
        overItem_ = cursorItem_;
        SetListIndex(overItem_);
        EscribirTextoItem(cursorItem_);
      }
      CierreLista();
      break;
    default:
      break;
  }
  if (inicial != 0 && codigo == 0) return false;
  // Enter and Esc go on to the window only when they did not act on an open list.
  if (codigo == 13 || codigo == 27) return !abierta;
  return true;
}

int16_t VyrCombo::TeclaPulsada(int16_t k) {
  if (k == 27) k = 0;
  emit KeyPress(k);
  // The first-letter search serves the list style; the editable styles type into their box.
  if (Style() != DropDownListStyle) return k;
  const QString letra = SinBlancos(QString(QChar(char16_t(uint16_t(k)))).toUpper());
  int hallado = -1;
  for (int i = std::max(0, searchStart_); i < listCount_ && hallado < 0; ++i)
    if (SinBlancos(List(i).left(1).toUpper()) == letra) hallado = i;
  if (hallado < 0) {
    searchStart_ = 0;
    return k;
  }
  overItem_ = cursorItem_ = hallado;
  SetListIndex(hallado);
  EscribirTextoItem(hallado);
  SeleccioneSiguiente();
  BajeBarra();
  searchStart_ = hallado + 1;
  return k;
}

void VyrCombo::TeclaArriba(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  if (codigo == 18 && ListaAbierta()) CierreLista();
  keyScrolling_ = false;
  emit KeyUp(codigo, shift);
}

// ----- Focus -----

void VyrCombo::EntrarFoco() {
  if (tieneFoco_) return;
  tieneFoco_ = true;
  if (Style() != DropDownListStyle) text1_->selectAll();
  openedByPress_ = false;
  keyScrolling_ = false;
  ColoresEtiqueta();
  DisableVyrToolTipText(false);
}

void VyrCombo::SalirFoco() {
  if (!tieneFoco_) return;
  bool cancel = false;
  if (ValorLogico(QStringLiteral("CausesValidation"))) emit Validate(cancel);
  if (cancel) {
    (Style() == DropDownListStyle ? static_cast<QWidget*>(label1_) : static_cast<QWidget*>(text1_))->setFocus();
    return;
  }
  tieneFoco_ = false;
  CierreLista();
  openedByPress_ = false;
  keyScrolling_ = false;
  ColoresEtiqueta();
  DisableVyrToolTipText(false);
}

void VyrCombo::ColoresEtiqueta() {
  const bool activo = Enabled();
  // The list style shows the focus in the marked-row colours while the list is closed.
  const bool enfocada = Style() == DropDownListStyle && tieneFoco_ && !ListaAbierta() && !dropPressed_;
  label1_->fondo = !activo ? QColor(235, 235, 228)
                           : ColorQt(ValorColor(enfocada ? QStringLiteral("OverColor") : QStringLiteral("BackColor")));
  label1_->color = !activo ? ColorQt(ColorSistema(ColorTextoGris))
                           : ColorQt(ValorColor(enfocada ? QStringLiteral("OverForecolor") : QStringLiteral("ForeColor")));
  label1_->update();
}

void VyrCombo::DisableVyrToolTipText(bool DisableOption) {
  QWidget* ventana = window();
  if (!ventana) return;
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    const QString clase = QString::fromLatin1(w->metaObject()->className());
    if (clase.section(QStringLiteral("::"), -1) == QLatin1String("VyrToolTip")) w->setEnabled(!DisableOption);
  }
}

// ----- Persistence and layout -----

void VyrCombo::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("Font")) {
    const QFont f = qvariant_cast<QFont>(Valor(nombre));
    text1_->setFont(f);
    label1_->setFont(f);
  } else if (nombre == QLatin1String("Alignment")) {
    const int a = ValorEntero(nombre);
    text1_->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    label1_->alineacion = a;
  }
}

void VyrCombo::InitProperties() {
  ControlVyr::InitProperties();
  listText_.clear();
  listCount_ = 0;
  listIndex_ = -1;
  value_ = 0;
  Redisponer();
}

bool VyrCombo::ReadProperties(const BolsaPropiedades& bolsa) {
  updating_ = true;
  value_ = bolsa.Leer(QStringLiteral("Value"), 0).toInt();
  const bool ok = ControlVyr::ReadProperties(bolsa);
  text_ = bolsa.Leer(QStringLiteral("Text"), QString()).toString();
  listText_ = bolsa.Leer(QStringLiteral("List"), QString()).toString();
  listCount_ = bolsa.Leer(QStringLiteral("ListCount"), 0).toInt();
  listIndex_ = bolsa.Leer(QStringLiteral("ListIndex"), -1).toInt();
  updating_ = false;
  Redisponer();
  return ok;
}

void VyrCombo::WriteProperties(BolsaPropiedades& bolsa) const {
  ControlVyr::WriteProperties(bolsa);
  bolsa.Escribir(QStringLiteral("Text"), text1_->text(), QString());
  bolsa.Escribir(QStringLiteral("List"), listText_, QString());
  bolsa.Escribir(QStringLiteral("Value"), value_, 0);
  bolsa.Escribir(QStringLiteral("ListCount"), listCount_, 0);
  bolsa.Escribir(QStringLiteral("ListIndex"), listIndex_, -1);
}

// The longest item (at least eight characters) beside the drop button, at the box height
// Redisponer gives the control.
QSize VyrCombo::sizeHint() const {
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  const QFontMetrics fm(fuente);
  int texto = fm.averageCharWidth() * 8;
  for (const QString& item : items_) texto = std::max(texto, fm.horizontalAdvance(item));
  return QSize(texto + 8 + kArrowSize, AltoCajaLinea(fuente));
}

QSize VyrCombo::minimumSizeHint() const {
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  return QSize(QFontMetrics(fuente).averageCharWidth() * 3 + 8 + kArrowSize, AltoCajaLinea(fuente));
}

void VyrCombo::Redisponer() {
  if (resizeBusy_) return;
  if (ValorEntero(QStringLiteral("WinGetTheme")) == AutomaticGetTheme) Guardar(QStringLiteral("WinGetTheme"), ManualXPGetTheme);
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  text1_->setFont(fuente);
  label1_->setFont(fuente);
  const int T = QFontMetrics(fuente).height() + 2;
  // At run time the text shown is the box's own; the stored one does not come back.
  text_ = text1_->text();
  const bool activo = Enabled();
  text1_->setEnabled(activo);
  label1_->setEnabled(activo);
  resizeBusy_ = true;
  resize(std::max(width(), kArrowSize + 4), AltoCajaLinea(fuente));
  updateGeometry();
  resizeBusy_ = false;
  if (listCount_ == 0) listIndex_ = -1;
  const int estilo = Style();
  text1_->setReadOnly(estilo == DropDownListStyle);
  const int W = width(), H = height();
  const int top = (H - T) / 2 + 1;
  text1_->setGeometry(3, top, estilo == SimpleComboStyle ? W - 5 : W - 4 - kArrowSize, T);
  label1_->setGeometry(text1_->geometry());
  QPalette pal = PaletaSistema(text1_->palette());
  const QColor fondo = ColorLimpiar();
  for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::Base, fondo);
    pal.setColor(g, QPalette::Text,
                 g == QPalette::Disabled ? ColorQt(ColorSistema(ColorTextoGris)) : ColorQt(ValorColor(QStringLiteral("ForeColor"))));
  }
  text1_->setPalette(pal);
  if (estilo == DropDownListStyle) {
    text1_->hide();
    label1_->show();
    label1_->texto = text_;
    setFocusProxy(label1_);
  } else {
    label1_->hide();
    text1_->show();
    text1_->setText(text_);
    setFocusProxy(text1_);
  }
  ColoresEtiqueta();
  DrawControl(true);
}

QColor VyrCombo::ColorLimpiar() const {
  const bool activo = Enabled();
  switch (Appearance()) {
    case WindowsComboAp: return activo ? ColorQt(0x80000005u) : QColor(235, 235, 228);
    case CustomComboAp:
    case FlatComboAp: return activo ? ColorQt(ValorColor(QStringLiteral("BackColor"))) : QColor(235, 235, 228);
    default: return ColorQt(0x80000005u);
  }
}

void VyrCombo::Pintar(QPainter& p) {
  const int apariencia = Appearance();
  if (apariencia < WindowsComboAp || apariencia > FlatComboAp) return;
  p.setPen(ColorMarco());
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, width() - 1, height() - 1);
  if (Style() == SimpleComboStyle) return;
  // One clean drop button: a face in the look's colour, lighter when hot, darker when pressed.
  const QRect r = RectanguloBoton();
  uint32_t cara, flecha;
  if (apariencia == WindowsComboAp) {
    cara = RGBVyr(193, 210, 238);
    flecha = RGBVyr(77, 97, 133);
  } else {
    const bool custom = apariencia == CustomComboAp;
    cara = TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomColor") : QStringLiteral("WinFlatColor")));
    flecha = TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomArrowColor") : QStringLiteral("WinFlatArrowColor")));
  }
  if (!Enabled()) {
    cara = ColorSistema(ColorCaraBoton);
    flecha = ColorSistema(ColorTextoGris);
  } else if (dropPush_) {
    cara = ShadeColor(cara, -30, false);
  } else if (dropHot_) {
    cara = LightenColor(cara, 60);
  }
  p.fillRect(r, ColorQt(cara));
  if (apariencia != FlatComboAp) {
    p.setPen(ColorQt(ShadeColor(cara, -60, false)));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  const QPoint c = r.center();
  p.setPen(Qt::NoPen);
  p.setBrush(ColorQt(flecha));
  const QPoint punta[3] = {QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 5, c.y() - 2), QPoint(c.x(), c.y() + 3)};
  p.drawPolygon(punta, 3);
}

void VyrCombo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Redisponer();
}

void VyrCombo::changeEvent(QEvent* e) {
  ControlVyr::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && !resizeBusy_) Redisponer();
}

void VyrCombo::mousePressEvent(QMouseEvent* e) {
  if (Style() != SimpleComboStyle && RectanguloBoton().contains(e->position().toPoint())) {
    DisableVyrToolTipText(true);
    if (e->button() == Qt::LeftButton && !ListaAbierta()) AbrirLista();
    return;
  }
  ControlVyr::mousePressEvent(e);
}

void VyrCombo::mouseReleaseEvent(QMouseEvent* e) {
  if (Style() != SimpleComboStyle && RectanguloBoton().contains(e->position().toPoint())) return;
  ControlVyr::mouseReleaseEvent(e);
}

void VyrCombo::mouseMoveEvent(QMouseEvent* e) {
  const bool sobre = Style() != SimpleComboStyle && RectanguloBoton().contains(e->position().toPoint()) &&
                     e->buttons() == Qt::NoButton && !ListaAbierta();
  if (sobre != dropHot_) {
    dropHot_ = sobre;
    DrawControl(true);
  }
  ControlVyr::mouseMoveEvent(e);
}

void VyrCombo::leaveEvent(QEvent* e) {
  if (dropHot_) {
    dropHot_ = false;
    DrawControl(true);
  }
  ControlVyr::leaveEvent(e);
}

// Keys reach the control itself only when a part passed them on: they go on to the window.
void VyrCombo::keyPressEvent(QKeyEvent* e) { e->ignore(); }
void VyrCombo::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

}  // namespace cimbra
