#include "controls/combo/VyrCombo.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

#include "controls/base/BarraVyr.h"
#include "controls/base/PaginaPropiedades.h"

namespace cimbra {

namespace {

// Width of the drop button and of the list's scroll bar: the system's scroll-arrow height plus 4.
constexpr int kArrowSize = 17 + 4;
constexpr int kFilasMaximas = ModeloCombo::kFilasMaximas;

int16_t CaracterCombo(const QKeyEvent* e) {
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

bool EsNavegacionCombo(int16_t codigo) {
  return codigo == 38 || codigo == 40 || codigo == 33 || codigo == 34 || codigo == 13;
}

Qt::Alignment AlineacionQt(int a) {
  return (a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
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
    if (EsNavegacionCombo(codigo) && codigo != 13) {
      // The control moved the selection: the box shows it whole.
      selectAll();
      e->accept();
      return;
    }
    const int16_t original = CaracterCombo(e);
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
    if (k > 0) dueno_->modelo_.FijarTecleado();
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
    p.drawText(rect().adjusted(1, 0, -1, 0), AlineacionQt(alineacion) | Qt::TextSingleLine, texto);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!dueno_) return;
    const bool sigue = dueno_->TeclaAbajo(e);
    const int16_t original = CaracterCombo(e);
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

// The drop-down list: a pop-up window below (or above) the control, one row per item, the
// controls' own scroll bar beyond 20 items. A press outside closes it without acting on what lies
// under the pointer; a thumb drag keeps it open wherever the pointer goes.
class ListaCombo : public QWidget {
 public:
  explicit ListaCombo(VyrCombo* dueno) : QWidget(dueno, Qt::Popup), dueno_(dueno), barra_(new BarraVyr(this)) {
    setAttribute(Qt::WA_NoMouseReplay);
    setMouseTracking(true);
    barra_->hide();
    barra_->FijarDueno(DuenoBarra::Lista);
    // The bar scrolls the position `Value` over 0 to ListCount - 20.
    barra_->primeraVisible = [this] { return dueno_ ? dueno_->modelo_.Value() : 0; };
    barra_->lineas = [this] { return dueno_ ? dueno_->modelo_.ListCount() : 0; };
    barra_->lineasVisibles = [this] { return kFilasMaximas; };
    // One item a step; a position the host set beyond the last page comes back one at a time.
    barra_->desplazar = [this](int n) {
      if (!dueno_) return;
      const ModeloCombo& m = dueno_->modelo_;
      const int v = m.Value();
      if (n < 0 && v > m.MinTopIndex()) dueno_->SetValue(std::max(v + n, m.MinTopIndex()));
      if (n > 0 && v < m.MaxTopIndex()) dueno_->SetValue(std::min(v + n, m.MaxTopIndex()));
    };
    barra_->fijarPosicion = [this](int v) {
      if (dueno_) dueno_->SetValue(v);
    };
    barra_->alArrastrar = [this] {
      if (dueno_) emit dueno_->Scroll();
    };
  }
  VyrCombo* dueno_;
  BarraVyr* barra_;
  int altoFila = 17;

  int anchoTexto = 0;  // the widest item, with the scroll bar's width, measured at the opening

  // The inner panel that holds the rows: one pixel inside the frame, the scroll bar's width less
  // on the right when there is one.
  QRect Panel() const {
    return QRect(1, 1, width() - 2 - (dueno_->modelo_.ConBarra() ? kArrowSize : 0), height() - 2);
  }
  // Row r's label in list pixels: as wide as the widest item when that is at least the list's
  // width, else as wide as the panel; placed by the list alignment (right-aligned rows end two
  // pixels inside the panel). The panel cuts what lies outside it.
  QRect RectFila(int r) const {
    const QRect panel = Panel();
    const int ancho = anchoTexto < width() ? panel.width() : anchoTexto;
    int izquierda = 0;
    switch (dueno_->ValorEntero(QStringLiteral("DropDownAlignment"))) {
      case 1: izquierda = panel.width() - ancho - 2; break;
      case 2: izquierda = (panel.width() - ancho) / 2; break;
      default: break;
    }
    return QRect(panel.left() + izquierda, panel.top() + r * altoFila, ancho, altoFila);
  }
  int FilaEn(const QPoint& p) const {
    if (!Panel().contains(p)) return -1;
    const int r = (p.y() - 1) / std::max(1, altoFila);
    return r >= 0 && r <= dueno_->modelo_.LastRow() && RectFila(r).contains(p) ? r : -1;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!dueno_) return;
    QPainter p(this);
    const ModeloCombo& m = dueno_->modelo_;
    p.fillRect(rect(), ColorQt(0x80000005u));
    p.setFont(dueno_->font());
    const int alineacion = dueno_->ValorEntero(QStringLiteral("DropDownAlignment"));
    p.save();
    p.setClipRect(Panel());
    for (int r = 0; r <= m.LastRow(); ++r) {
      const int i = m.TopIndex() + r;
      if (i < 0 || i >= m.ListCount()) break;
      const QRect fila = RectFila(r);
      const bool marcada = r == m.FilaMarcada();
      p.fillRect(fila, marcada ? ColorQt(dueno_->ValorColor(QStringLiteral("OverColor"))) : ColorQt(0x80000005u));
      p.setPen(ColorQt(dueno_->ValorColor(marcada ? QStringLiteral("OverForecolor") : QStringLiteral("ForeColor"))));
      // Rows show the item as stored, its leading blank a margin; long items are cut at the panel's end.
      p.drawText(fila, AlineacionQt(alineacion) | Qt::TextSingleLine, m.Items().at(i));
    }
    p.restore();
    if (!dueno_->PintaMarcos()) return;
    p.setPen(dueno_->ColorMarco());
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!dueno_) return;
    const int r = FilaEn(e->position().toPoint());
    if (r < 0) return;
    const int antes = dueno_->modelo_.FilaMarcada();
    dueno_->modelo_.SobreFila(r, e->buttons() & Qt::LeftButton);
    if (dueno_->modelo_.FilaMarcada() != antes) update();
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!dueno_) return;
    dueno_->DisableVyrToolTipText(true);
    if (!rect().contains(e->position().toPoint())) {
      close();
      return;
    }
    presionada_ = e->button() == Qt::LeftButton ? FilaEn(e->position().toPoint()) : -1;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const int r = dueno_ ? FilaEn(e->position().toPoint()) : -1;
    if (dueno_ && e->button() == Qt::LeftButton && r >= 0 && r == presionada_)
      dueno_->ClicEnFila(r);
    presionada_ = -1;
  }
  void wheelEvent(QWheelEvent* e) override {
    if (!dueno_ || !barra_->isVisible()) return;
    const ModeloCombo& m = dueno_->modelo_;
    dueno_->SetValue(std::clamp(m.TopIndex() - e->angleDelta().y() / 40, m.MinTopIndex(), m.MaxTopIndex()));
  }
  // While the list is open the keys come here: they go to the part that has the focus.
  void keyPressEvent(QKeyEvent* e) override {
    if (dueno_) QApplication::sendEvent(Parte(), e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (dueno_) QApplication::sendEvent(Parte(), e);
  }
  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (!dueno_) return;
    dueno_->modelo_.Cerrar();
    dueno_->AlCerrarLista();
  }

 private:
  QWidget* Parte() const {
    return dueno_->Style() == VyrCombo::DropDownListStyle ? static_cast<QWidget*>(dueno_->label1_)
                                                          : static_cast<QWidget*>(dueno_->text1_);
  }
  int presionada_ = -1;
};

VyrCombo::VyrCombo(QWidget* padre)
    : ControlVyr(padre),
      MiembrosFuenteVyr(this),
      text1_(new EditorCombo(this)),
      label1_(new EtiquetaCombo(this)),
      lista_(new ListaCombo(this)) {
  text1_->setFrame(false);
  text1_->setTextMargins(0, 0, 0, 0);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  modelo_.alEvento = [this](ModeloCombo::Evento e) {
    switch (e) {
      case ModeloCombo::Evento::Click: emit Click(); break;
      case ModeloCombo::Evento::Change: emit Change(); break;
      case ModeloCombo::Evento::DropDown: emit DropDown(); break;
    }
  };
  modelo_.alEscribirTexto = [this] { MostrarTexto(); };
  modelo_.alCerrar = [this] {
    if (lista_->isVisible()) lista_->hide();
    else AlCerrarLista();
  };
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
  // The value and the list's state live in the model; the bag holds them in the table's order.
  LeerClaveEnSuLugar(QStringLiteral("Value"), C::Entero32, 0, [this](const QVariant& v) { modelo_.FijarValueGuardado(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, redisponer(QStringLiteral("Font"), -1));
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0, {}, redisponer(QStringLiteral("Appearance"), -1));
  DeclararPropiedad(QStringLiteral("CausesValidation"), C::Logico, true, {}, notificar(QStringLiteral("CausesValidation")));
  // The frame strip takes a new pointer (or pointer picture) at once; the edit box takes it at
  // the next layout.
  for (const char* nombre : {"MouseIcon", "MousePointer"}) {
    const QString n = QString::fromLatin1(nombre);
    DeclararPropiedad(n, n == QLatin1String("MouseIcon") ? C::Imagen : C::Entero16,
                      n == QLatin1String("MouseIcon") ? QVariant() : QVariant(0), {}, [this, n](const QVariant& v) {
                        if (!FijarSinPintar(n, v)) return;
                        setCursor(Puntero(Qt::ArrowCursor));
                      });
  }
  // A stored pointer picture loads through its property, which reports it.
  AvisarAlLeer(QStringLiteral("MouseIcon"));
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
  // At run time the alignment comes only from the stored layout (and the design-time page).
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0, {}, [this](const QVariant& v) {
    if (!modoDiseno_ || !Guardar(QStringLiteral("Alignment"), v)) return;
    Notificar(QStringLiteral("Alignment"));
    Redisponer();
  });
  DeclararPropiedad(QStringLiteral("DropDownAlignment"), C::Entero16, 0, {}, notificar(QStringLiteral("DropDownAlignment")));
  DeclararPropiedad(QStringLiteral("WinCustomColor"), C::Color, 15582641u, {},
                    redisponer(QStringLiteral("WinCustomColor"), CustomComboAp));
  DeclararPropiedad(QStringLiteral("WinCustomArrowColor"), C::Color, 2888714u, {},
                    redisponer(QStringLiteral("WinCustomArrowColor"), CustomComboAp));
  DeclararPropiedad(QStringLiteral("WinFlatColor"), C::Color, 15582641u, {}, redisponer(QStringLiteral("WinFlatColor"), FlatComboAp));
  DeclararPropiedad(QStringLiteral("WinFlatArrowColor"), C::Color, 0xC00000u, {},
                    redisponer(QStringLiteral("WinFlatArrowColor"), FlatComboAp));
  // "Text" is read for its place and type only: the first layout replaces it (see ReadProperties).
  LeerClaveEnSuLugar(QStringLiteral("Text"), C::Texto, QString(), {});
  LeerClaveEnSuLugar(QStringLiteral("List"), C::Texto, QString(), [this](const QVariant& v) { modelo_.FijarListText(v.toString()); });
  LeerClaveEnSuLugar(QStringLiteral("ListCount"), C::Entero32, 0,
                     [this](const QVariant& v) { modelo_.SetListCount(std::max(0, v.toInt())); });
  LeerClaveEnSuLugar(QStringLiteral("ListIndex"), C::Entero32, -1,
                     [this](const QVariant& v) { modelo_.FijarListIndexGuardado(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("Enabled"), v)) return;
    Notificar(QStringLiteral("Enabled"));
    Redisponer();
    // The edit box takes the selected item again, through its change handling.
    const int i = modelo_.ListIndex();
    if (i > -1 && i < modelo_.ListCount()) modelo_.CambioTexto(ModeloCombo::SinBlancos(modelo_.Items().at(i)), false);
  });
  DeclararPropiedad(QStringLiteral("SortedOption"), C::Entero16, 0, {}, notificar(QStringLiteral("SortedOption")));
  DeclararPropiedad(QStringLiteral("SortedOrder"), C::Entero16, 0, {}, notificar(QStringLiteral("SortedOrder")));
  DeclararPropiedad(QStringLiteral("DropDownWidth"), C::Entero16, 1, {}, notificar(QStringLiteral("DropDownWidth")));
  DeclararPropiedad(QStringLiteral("OverColor"), C::Color, 0x8000000Du, {}, notificar(QStringLiteral("OverColor")));
  DeclararPropiedad(QStringLiteral("OverForecolor"), C::Color, 0x8000000Eu, {}, notificar(QStringLiteral("OverForecolor")));
  connect(text1_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!escribiendo_) modelo_.CambioTexto(t, false);
    label1_->texto = modelo_.Text();
    label1_->update();
  });
  SincronizarModelo();
  Redisponer();
}

VyrCombo::~VyrCombo() {
  modelo_.alEvento = nullptr;
  modelo_.alEscribirTexto = nullptr;
  modelo_.alCerrar = nullptr;
  text1_->dueno_ = nullptr;
  label1_->dueno_ = nullptr;
  lista_->dueno_ = nullptr;
}

QLineEdit* VyrCombo::Editor() const { return text1_; }
QWidget* VyrCombo::Etiqueta() const { return label1_; }
QWidget* VyrCombo::Lista() const { return lista_; }
BarraVyr* VyrCombo::BarraLista() const { return lista_->barra_; }
bool VyrCombo::ListaAbierta() const { return lista_->isVisible(); }
int VyrCombo::AltoFila() const { return lista_->altoFila; }

QRect VyrCombo::RectanguloBoton() const {
  if (Appearance() == WindowsComboAp) return QRect(width() - kArrowSize - 1, 1, kArrowSize, height() - 2);
  return QRect(width() - kArrowSize, 0, kArrowSize, height() - 1);
}

void VyrCombo::SincronizarModelo() {
  modelo_.estilo = Style();
  modelo_.ordenado = Sorted();
  modelo_.opcionOrden = ValorEntero(QStringLiteral("SortedOption"));
  modelo_.sentidoOrden = ValorEntero(QStringLiteral("SortedOrder"));
}

// The edit box and the display show the model's text; the control's own write runs no handling.
void VyrCombo::MostrarTexto() {
  if (text1_->text() != modelo_.Text()) {
    escribiendo_ = true;
    text1_->setText(modelo_.Text());
    escribiendo_ = false;
  }
  label1_->texto = modelo_.Text();
  label1_->update();
}

// ----- Items and text -----

bool VyrCombo::AddItem(const QString& Item, int Index) {
  if (!modelo_.AddItem(Item, Index)) return false;
  if (ListaAbierta()) lista_->update();
  updateGeometry();
  return true;
}

bool VyrCombo::RemoveItem(int Index) {
  if (!modelo_.RemoveItem(Index)) return false;
  if (ListaAbierta()) lista_->update();
  updateGeometry();
  return true;
}

void VyrCombo::Clear() {
  modelo_.Clear();
  lista_->barra_->hide();
  updateGeometry();
}

bool VyrCombo::SetList(int Index, const QString& valor) {
  if (!modelo_.SetList(Index, valor)) return false;
  Notificar(QStringLiteral("List"));
  if (ListaAbierta()) lista_->update();
  return true;
}

bool VyrCombo::SetListCount(int valor) {
  if (!modelo_.SetListCount(valor)) return false;
  Notificar(QStringLiteral("ListCount"));
  if (ListaAbierta()) lista_->update();
  return true;
}

void VyrCombo::SetListIndex(int n) {
  if (modelo_.ListCount() == 0) return;
  const int antes = modelo_.ListIndex();
  modelo_.SetListIndex(n);
  if (modelo_.ListIndex() != antes) Notificar(QStringLiteral("ListIndex"));
  if (ListaAbierta()) lista_->update();
}

void VyrCombo::SetText(const QString& s) {
  modelo_.SetText(s);
  Notificar(QStringLiteral("Text"));
}

bool VyrCombo::SetValue(int n) {
  if (!modelo_.SetValue(n)) return false;
  Notificar(QStringLiteral("Value"));
  if (ListaAbierta()) {
    lista_->barra_->SeguirContenido();
    lista_->update();
  }
  return true;
}

// ----- The list -----

uint32_t VyrCombo::ColorMarcoRgb() const {
  switch (Appearance()) {
    case WindowsComboAp: return ColorMarcoTema(ValorEntero(QStringLiteral("XPTheme")));
    case CustomComboAp:
    case FlatComboAp: {
      if (!Enabled()) return ShadeColor(ColorSistema(ColorSombraBoton), 30, false);
      const uint32_t c = TranslateColor(ValorColor(Appearance() == CustomComboAp ? QStringLiteral("WinCustomColor")
                                                                                  : QStringLiteral("WinFlatColor")));
      return ShadeColor(c, -60, false);
    }
    default: return 0;
  }
}

QColor VyrCombo::ColorMarco() const { return ColorQt(ColorMarcoRgb()); }

void VyrCombo::AbrirLista() {
  if (ListaAbierta() || !Enabled()) return;
  DisableVyrToolTipText(true);
  openedByPress_ = true;
  SincronizarModelo();
  modelo_.FijarPresionandoBoton(true);
  PintarDrop(2);
  if (Style() == DropDownListStyle) {
    label1_->setFocus(Qt::MouseFocusReason);
  } else {
    text1_->setFocus(Qt::MouseFocusReason);
    text1_->selectAll();
  }
  modelo_.Abrir();
  const int n = modelo_.ListCount();

  // Rows: one line of the font plus 4 pixels; the list is as wide as the control or its widest item.
  const QFontMetrics fm(font());
  lista_->altoFila = fm.height() + 4;
  int anchoTexto = 0;
  for (int i = 0; i < n; ++i)
    anchoTexto = std::max(anchoTexto, fm.horizontalAdvance(modelo_.Items().at(i)) + (i == 0 ? 2 : 5) + kArrowSize);
  // A very long item widens the list up to the screen, no further.
  const QScreen* pantalla = screen();
  const QRect disponible = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 100000, 100000);
  anchoTexto = std::min(anchoTexto, std::max(width(), disponible.width()));
  if (n > 0) lista_->anchoTexto = anchoTexto;
  // An empty list is as wide as the control, whatever the last opening measured.
  const int ancho = n > 0 && ValorEntero(QStringLiteral("DropDownWidth")) != ComboWidthDropDown && lista_->anchoTexto > width()
                        ? lista_->anchoTexto
                        : width();
  const int filas = std::max(1, std::min(n, kFilasMaximas));
  const int alto = lista_->altoFila * filas + 2;
  const QPoint origen = mapToGlobal(QPoint(0, 0));
  // Opens upward when a list one row shorter would come within 40 pixels of the screen's bottom.
  const int fondoPantalla = disponible.y() + disponible.height();
  const bool abajo =
      fondoPantalla - 40 > origen.y() + height() + 1 + lista_->altoFila * std::max(0, modelo_.LastRow()) + 2;
  const QPoint pos = abajo ? QPoint(origen.x(), origen.y() + height() + 1) : QPoint(origen.x(), origen.y() - 1 - alto);
  lista_->setGeometry(QRect(pos, QSize(ancho, alto)));
  lista_->barra_->setVisible(modelo_.ConBarra());
  const int apariencia = Appearance();
  const bool custom = apariencia == CustomComboAp;
  lista_->barra_->FijarAspecto(
      apariencia, ValorEntero(QStringLiteral("XPTheme")),
      TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomColor") : QStringLiteral("WinFlatColor"))),
      TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomArrowColor") : QStringLiteral("WinFlatArrowColor"))));
  lista_->barra_->FijarGetTheme(ValorEntero(QStringLiteral("WinGetTheme")));
  lista_->barra_->ColocarLista(ancho, alto, kArrowSize);
  lista_->barra_->Actualizar();
  lista_->show();
  lista_->update();
  modelo_.FijarPresionandoBoton(false);
  ColoresEtiqueta();
}

void VyrCombo::CierreLista() {
  if (lista_->isVisible()) lista_->hide();
  else {
    modelo_.Cerrar();
    AlCerrarLista();
  }
}

void VyrCombo::AlCerrarLista() {
  DisableVyrToolTipText(false);
  // A hot look that the pointer left while the list was open ends now.
  if (dropHot_ && !RectanguloBoton().contains(mapFromGlobal(QCursor::pos()))) dropHot_ = false;
  PintarDrop(dropHot_ ? 1 : 0);
  ColoresEtiqueta();
}

void VyrCombo::ClicEnFila(int r) {
  modelo_.ElegirFila(r);
  Notificar(QStringLiteral("ListIndex"));
  if (Style() != DropDownListStyle) {
    text1_->setFocus(Qt::MouseFocusReason);
    text1_->selectAll();
  }
  openedByPress_ = false;
}

// ----- Keys -----

bool VyrCombo::TeclaAbajo(QKeyEvent* e) {
  const int16_t inicial = CodigoTeclaVB(e->key());
  int16_t codigo = inicial;
  int16_t shift = EstadoShiftVB(e->modifiers());
  const bool abierta = ListaAbierta();
  emit KeyDown(codigo, shift);
  SincronizarModelo();
  modelo_.Tecla(codigo);
  if (ListaAbierta()) {
    lista_->barra_->SeguirContenido();
    lista_->update();
  }
  if (inicial != 0 && codigo == 0) return false;
  // Enter and Esc go on to the window only when they did not act on an open list.
  if (codigo == 13 || codigo == 27) return !abierta;
  return true;
}

int16_t VyrCombo::TeclaPulsada(int16_t k) {
  if (k == 27) k = 0;
  emit KeyPress(k);
  modelo_.Letra(k);
  if (ListaAbierta()) {
    lista_->barra_->SeguirContenido();
    lista_->update();
  }
  return k;
}

void VyrCombo::TeclaArriba(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  if (codigo == 18 && ListaAbierta()) CierreLista();
  modelo_.SoltarTecla();
  emit KeyUp(codigo, shift);
}

// ----- Focus -----

void VyrCombo::EntrarFoco() {
  if (tieneFoco_) return;
  tieneFoco_ = true;
  if (Style() != DropDownListStyle) text1_->selectAll();
  openedByPress_ = false;
  modelo_.SoltarTecla();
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
  modelo_.SoltarTecla();
  ColoresEtiqueta();
  DisableVyrToolTipText(false);
}

void VyrCombo::ColoresEtiqueta(bool conFoco) {
  const bool activo = Enabled();
  // The list style shows the focus in the marked-row colours while the list is closed.
  const bool enfocada = conFoco && Style() == DropDownListStyle && tieneFoco_ && !ListaAbierta() && estadoDrop_ != 2;
  // Disabled, the grey text stands on the box's own back colour.
  label1_->fondo = ColorQt(ValorColor(enfocada && activo ? QStringLiteral("OverColor") : QStringLiteral("BackColor")));
  label1_->color = !activo ? ColorQt(ColorSistema(ColorTextoGris))
                           : ColorQt(ValorColor(enfocada ? QStringLiteral("OverForecolor") : QStringLiteral("ForeColor")));
  label1_->update();
}

void VyrCombo::DisableVyrToolTipText(bool DisableOption) {
  QWidget* ventana = window();
  if (!ventana) return;
  // A tooltip control keeps its switch in its "Enabled" property.
  auto encendido = [](QWidget* w) {
    auto* c = qobject_cast<ControlVyr*>(w);
    return c && c->TienePropiedad(QStringLiteral("Enabled")) ? c->Propiedad(QStringLiteral("Enabled")).toBool()
                                                              : w->isEnabled();
  };
  auto encender = [](QWidget* w, bool si) {
    auto* c = qobject_cast<ControlVyr*>(w);
    if (c && c->TienePropiedad(QStringLiteral("Enabled"))) c->FijarPropiedad(QStringLiteral("Enabled"), si);
    else w->setEnabled(si);
  };
  if (!DisableOption) {
    // Each tooltip control gets back the setting it had before the list took them off.
    for (auto& [tip, antes] : tipsApagados_)
      if (tip) encender(tip, antes);
    tipsApagados_.clear();
    return;
  }
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    const QString clase = QString::fromLatin1(w->metaObject()->className());
    if (clase.section(QStringLiteral("::"), -1) != QLatin1String("VyrToolTip")) continue;
    const bool guardado = std::any_of(tipsApagados_.begin(), tipsApagados_.end(),
                                      [w](const auto& t) { return t.first == w; });
    if (!guardado) tipsApagados_.emplace_back(w, encendido(w));
    encender(w, false);
  }
}

// ----- Persistence and layout -----

void VyrCombo::AlGuardar(const QString& nombre) {
  if (nombre.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
    const QFont f = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
    text1_->setFont(f);
    label1_->setFont(f);
  } else if (nombre.compare(QLatin1String("Alignment"), Qt::CaseInsensitive) == 0) {
    const int a = ValorEntero(QStringLiteral("Alignment"));
    text1_->setAlignment(AlineacionQt(a));
    label1_->alineacion = a;
  } else if (nombre.compare(QLatin1String("RightToLeft"), Qt::CaseInsensitive) == 0) {
    text1_->setLayoutDirection(ValorLogico(nombre) ? Qt::RightToLeft : Qt::LeftToRight);
  }
  SincronizarModelo();
}

void VyrCombo::InitProperties() {
  ControlVyr::InitProperties();
  modelo_.FijarListText(QString());
  modelo_.SetListCount(0);
  modelo_.FijarListIndexGuardado(-1);
  modelo_.FijarValueGuardado(0);
  modelo_.EscribirTextoSinEventos(objectName());
  Redisponer();
}

bool VyrCombo::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  SincronizarModelo();
  // The first layout takes the edit's own text, empty in a running program whatever "Text" held;
  // at design time the box shows its name.
  modelo_.EscribirTextoSinEventos(modoDiseno_ ? objectName() : QString());
  Redisponer();
  return ok;
}

void VyrCombo::WriteProperties(BolsaPropiedades& bolsa) const {
  bolsa.Escribir(QStringLiteral("Text"), modelo_.Text(), QString());
  bolsa.Escribir(QStringLiteral("List"), modelo_.ListText(), QString());
  bolsa.Escribir(QStringLiteral("Value"), modelo_.Value(), 0);
  ControlVyr::WriteProperties(bolsa);
  bolsa.Escribir(QStringLiteral("ListCount"), modelo_.ListCount(), 0);
  bolsa.Escribir(QStringLiteral("ListIndex"), modelo_.ListIndex(), -1);
  // The stored forms hold the list's count and selection before the enabled state and what follows it.
  for (const char* nombre : {"Enabled", "SortedOption", "SortedOrder", "DropDownWidth", "OverColor", "OverForecolor"}) {
    const QString clave = QString::fromLatin1(nombre);
    if (!bolsa.Contiene(clave)) continue;
    const QVariant v = bolsa.Leer(clave, QVariant());
    bolsa.Quitar(clave);
    bolsa.Escribir(clave, v, QVariant());
  }
}

// The longest item (at least eight characters) beside the drop button, at the box height
// Redisponer gives the control.
QSize VyrCombo::sizeHint() const {
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  const QFontMetrics fm(fuente);
  int texto = fm.averageCharWidth() * 8;
  for (const QString& item : modelo_.Items()) texto = std::max(texto, fm.horizontalAdvance(item));
  // A very long item does not ask for more than a screen's width.
  texto = std::min(texto, 1200);
  return QSize(texto + 8 + kArrowSize, AltoCajaLinea(fuente));
}

QSize VyrCombo::minimumSizeHint() const {
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  return QSize(QFontMetrics(fuente).averageCharWidth() * 3 + 8 + kArrowSize, AltoCajaLinea(fuente));
}

void VyrCombo::Redisponer() {
  if (resizeBusy_) return;
  if (ValorEntero(QStringLiteral("WinGetTheme")) == AutomaticGetTheme) Guardar(QStringLiteral("WinGetTheme"), ManualXPGetTheme);
  SincronizarModelo();
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  text1_->setFont(fuente);
  label1_->setFont(fuente);
  const int T = QFontMetrics(fuente).height() + 2;
  const bool activo = Enabled();
  text1_->setEnabled(activo);
  label1_->setEnabled(activo);
  resizeBusy_ = true;
  resize(std::max(width(), kArrowSize + 4), AltoCajaLinea(fuente));
  updateGeometry();
  resizeBusy_ = false;
  if (modelo_.ListCount() == 0) modelo_.FijarListIndexGuardado(-1);
  const int estilo = Style();
  text1_->setReadOnly(estilo == DropDownListStyle);
  // The list style's box shows the arrow; the editable styles the control's own pointer.
  setCursor(Puntero(Qt::ArrowCursor));
  text1_->setCursor(estilo == DropDownListStyle ? QCursor(Qt::ArrowCursor) : Puntero(Qt::IBeamCursor));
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
  MostrarTexto();
  if (estilo == DropDownListStyle) {
    text1_->hide();
    label1_->show();
    setFocusProxy(label1_);
  } else {
    label1_->hide();
    text1_->show();
    setFocusProxy(text1_);
  }
  ColoresEtiqueta(false);
  estadoDrop_ = 0;
  DrawControl(true);
}

QColor VyrCombo::ColorLimpiar() const {
  const bool activo = Enabled();
  switch (Appearance()) {
    case WindowsComboAp:
      // A theme setting other than the pictures' paints nothing: the window colour stays.
      if (ValorEntero(QStringLiteral("WinGetTheme")) != ManualXPGetTheme) return ColorQt(0x80000005u);
      return activo ? ColorQt(0x80000005u) : QColor(235, 235, 228);
    case CustomComboAp:
    case FlatComboAp: return activo ? ColorQt(ValorColor(QStringLiteral("BackColor"))) : QColor(235, 235, 228);
    default: return ColorQt(0x80000005u);
  }
}

AspectoDrop VyrCombo::AspectoDeDrop() const {
  AspectoDrop a;
  a.appearance = Appearance();
  a.xpTheme = ValorEntero(QStringLiteral("XPTheme"));
  a.winGetTheme = ValorEntero(QStringLiteral("WinGetTheme"));
  a.habilitado = Enabled();
  const bool custom = a.appearance == CustomComboAp;
  a.color = TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomColor") : QStringLiteral("WinFlatColor")));
  a.flecha = TranslateColor(ValorColor(custom ? QStringLiteral("WinCustomArrowColor") : QStringLiteral("WinFlatArrowColor")));
  a.sombraBoton = ColorSistema(ColorSombraBoton);
  return a;
}

void VyrCombo::PintarDrop(int estado) {
  estadoDrop_ = estado;
  DrawControl(true);
}

bool VyrCombo::PintaMarcos() const {
  const int apariencia = Appearance();
  if (apariencia == WindowsComboAp) return ValorEntero(QStringLiteral("WinGetTheme")) == ManualXPGetTheme;
  return apariencia == CustomComboAp || apariencia == FlatComboAp;
}

void VyrCombo::Pintar(QPainter& p) {
  if (PintaMarcos()) MarcoInterior(p, width(), height(), 1, ColorMarcoRgb());
  // The drop button is cleared whatever the look; an unknown look paints nothing more on it.
  if (Style() == SimpleComboStyle) return;
  const QRect r = RectanguloBoton();
  QImage boton(r.size(), QImage::Format_RGB32);
  {
    QPainter pb(&boton);
    DibujeDrop(pb, r.width(), r.height(), estadoDrop_, AspectoDeDrop());
  }
  p.drawImage(r.topLeft(), boton);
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
    PintarDrop(sobre ? 1 : 0);
  }
  ControlVyr::mouseMoveEvent(e);
}

void VyrCombo::leaveEvent(QEvent* e) {
  // The open list takes the pointer: closing it decides by where the pointer then is.
  if (dropHot_ && !ListaAbierta()) {
    dropHot_ = false;
    if (!ListaAbierta()) PintarDrop(0);
  }
  ControlVyr::leaveEvent(e);
}

// Keys reach the control itself only when a part passed them on: they go on to the window.
void VyrCombo::keyPressEvent(QKeyEvent* e) { e->ignore(); }
void VyrCombo::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }

DialogoPropiedades* PaginasVyrCombo(VyrCombo* combo, QWidget* padre) {
  using KP = CampoPagina;
  const QStringList alineaciones{QStringLiteral("0 - Left Justify"), QStringLiteral("1 - Right Justify"),
                                 QStringLiteral("2 - Center")};
  const std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::De("Appearance", "Appearance:", {QStringLiteral("0 - Windows"), QStringLiteral("1 - Custom"), QStringLiteral("2 - Flat")}),
        KP::De("WinGetTheme", "Get Theme", {QStringLiteral("0 - Automatic"), QStringLiteral("1 - Manual XP")}),
        KP::De("XPTheme", "Theme XP", {QStringLiteral("0 - Blue"), QStringLiteral("1 - Silver"), QStringLiteral("2 - Olive")}),
        KP::De("Alignment", "Alignment:", alineaciones),
        KP::De("DropDownAlignment", "DropDown Alignment:", alineaciones),
        KP::De("DropDownWidth", "DropDown Width:", {QStringLiteral("0 - Combo Width"), QStringLiteral("1 - MaxText Width")})}},
      // The host's standard colour page.
      {QStringLiteral("Colores"),
       {KP::ColorOle("BackColor"), KP::ColorOle("ForeColor"), KP::ColorOle("OverColor"), KP::ColorOle("OverForecolor"),
        KP::ColorOle("WinCustomColor"), KP::ColorOle("WinCustomArrowColor"), KP::ColorOle("WinFlatColor"),
        KP::ColorOle("WinFlatArrowColor")}},
  };
  // The page works as at design time: the alignment can be applied while it is open.
  combo->FijarModoDiseno(true);
  auto* d = new DialogoPropiedades(combo, paginas, padre);
  QPointer<VyrCombo> control(combo);
  QObject::connect(d, &QObject::destroyed, [control] {
    if (control) control->FijarModoDiseno(false);
  });
  d->Cargar();
  return d;
}

}  // namespace cimbra
