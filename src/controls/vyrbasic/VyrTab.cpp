/*
 * Shows a row of tab headers over a stack of page widgets, of which the active tab's page is
 * visible. The count and active tab live in properties, while captions, pages and hidden tabs live
 * in members; AjustarPaginas brings pages and captions into line with the properties and has to
 * run after a change of count, active tab, font or size. User input goes through ElegirPorUsuario,
 * which raises signals, whereas SetActiveTab called by the program does not raise TabChanged or
 * Click. RectPestana serves measuring, hit tests and painting alike.
 */
#include "controls/vyrbasic/VyrTab.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

namespace cimbra {

VyrTab::VyrTab(QWidget* padre) : ControlVyr(padre) {
  setFocusPolicy(Qt::StrongFocus);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("TabCount"), C::Entero16, 1, {},
                    [this](const QVariant& v) { SetTabCount(v.toInt()); });
  DeclararPropiedad(QStringLiteral("ActiveTab"), C::Entero16, 1, {},
                    [this](const QVariant& v) { SetActiveTab(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  // Comes after the declarations because it reads TabCount and ActiveTab; it creates the first
  // page.
  AjustarPaginas();
}

void VyrTab::AjustarPaginas() {
  const int n = std::max(1, TabCount());
  while (static_cast<int>(paginas_.size()) < n) {
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("Pagina%1").arg(paginas_.size() + 1));
    paginas_.push_back(pagina);
  }
  // Pages go from the end, and deleting one deletes the controls placed on it. Lower pages keep
  // theirs.
  while (static_cast<int>(paginas_.size()) > n) {
    delete paginas_.back();
    paginas_.pop_back();
  }
  while (captions_.size() < n) captions_ << CaptionPorDefecto(static_cast<int>(captions_.size()) + 1);
  while (captions_.size() > n) captions_.removeLast();
  // With a 21-pixel header, a 200 by 100 control gives pages 196 by 75 at (2, 23).
  const QRect area = rect().adjusted(2, AltoCabecera() + 2, -2, -2);
  QMargins dentro;
  if (margenesPaginas_) {
    const QMargins& m = *margenesPaginas_;
    // The margins asked for count from the control's edges, so the page's own offset is taken off:
    // with the page at (2, 23), a left margin of 10 becomes 8 and a top of 30 becomes 7. One
    // smaller than the offset becomes 0.
    dentro = QMargins(std::max(0, m.left() - area.left()), std::max(0, m.top() - area.top()),
                      std::max(0, m.right() - (width() - 1 - area.right())),
                      std::max(0, m.bottom() - (height() - 1 - area.bottom())));
  }
  for (int i = 0; i < n; ++i) {
    QWidget* pagina = paginas_[static_cast<size_t>(i)];
    pagina->setGeometry(area);
    if (margenesPaginas_ && pagina->layout()) pagina->layout()->setContentsMargins(dentro);
    pagina->setVisible(i + 1 == ActiveTab());
  }
}

void VyrTab::SetMargenesPaginas(const QMargins& desdeBordes) {
  margenesPaginas_ = desdeBordes;
  AjustarPaginas();
}

void VyrTab::changeEvent(QEvent* e) {
  ControlVyr::changeEvent(e);
  if (e->type() == QEvent::FontChange) AjustarPaginas();
}

void VyrTab::SetTabCount(int n) {
  if (!FijarSinPintar(QStringLiteral("TabCount"), std::max(1, n))) return;
  // Without this, dropping from 5 tabs to 3 with tab 5 active would leave no page visible; tab 3
  // becomes active instead.
  if (ActiveTab() > TabCount()) Guardar(QStringLiteral("ActiveTab"), TabCount());
  // Numbers above the new count are forgotten, so a tab added later under the same number starts
  // visible.
  std::erase_if(ocultas_, [this](int tab) { return tab > TabCount(); });
  AjustarPaginas();
  DrawControl(true);
}

// A tab out of range changes nothing and returns false; choosing the tab already active still
// returns true.
bool VyrTab::SetActiveTab(int tab) {
  if (tab < 1 || tab > TabCount()) return false;
  FijarSinPintar(QStringLiteral("ActiveTab"), tab);
  AjustarPaginas();
  DrawControl(true);
  return true;
}

QString VyrTab::TabCaption(int tab) const {
  return (tab >= 1 && tab <= captions_.size()) ? captions_.at(tab - 1) : QString();
}

void VyrTab::SetTabCaption(int tab, const QString& texto) {
  if (tab < 1 || tab > captions_.size()) return;
  captions_[tab - 1] = texto;
  // A header is as wide as its caption, so the size hints change with it.
  updateGeometry();
  Notificar(QStringLiteral("TabCaption"));
  DrawControl(true);
}

QWidget* VyrTab::Pagina(int tab) const {
  // The page stays owned by this control, and the pointer dies when SetTabCount drops that tab.
  return (tab >= 1 && tab <= static_cast<int>(paginas_.size())) ? paginas_[static_cast<size_t>(tab - 1)] : nullptr;
}

void VyrTab::InitProperties() {
  ControlVyr::InitProperties();
  // Emptied so that AjustarPaginas refills the list with defaults, which count from 0: tab 1 is
  // "Tab 0".
  captions_.clear();
  AjustarPaginas();
}

bool VyrTab::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  captions_.clear();
  // The base class has read TabCount by now, so this sizes the list that the loop fills.
  AjustarPaginas();
  for (int i = 1; i <= captions_.size(); ++i)
    captions_[i - 1] = bolsa.Leer(QStringLiteral("TabCaption%1").arg(i), CaptionPorDefecto(i)).toString();
  return ok;
}

void VyrTab::WriteProperties(BolsaPropiedades& bolsa) const {
  ControlVyr::WriteProperties(bolsa);
  for (int i = 1; i <= captions_.size(); ++i)
    bolsa.Escribir(QStringLiteral("TabCaption%1").arg(i), captions_.at(i - 1), CaptionPorDefecto(i));
}

// Every tab header in a row over the largest page's contents.
QSize VyrTab::MedidaConPaginas(bool minima) const {
  QSize paginas(0, 0);
  // Hidden pages are measured too, so changing tab does not change the size asked for. A page
  // without layout counts from its own corner to the far edge of its children, keeping the space
  // before them.
  for (const QWidget* pagina : paginas_) {
    QSize s = pagina->layout() ? (minima ? pagina->minimumSizeHint() : pagina->sizeHint())
                               : QSize(pagina->childrenRect().right() + 1, pagina->childrenRect().bottom() + 1);
    paginas = paginas.expandedTo(s);
  }
  int anchoPestanas = 0;
  for (int i = 1; i <= TabCount(); ++i)
    if (const QRect r = RectPestana(i); !r.isNull()) anchoPestanas = std::max(anchoPestanas, r.right() + 1 + 4);
  // The 4 pixels each way are the 2-pixel surrounds AjustarPaginas leaves. A 100 by 50 page under
  // a 21-pixel header asks for 104 by 75 if the headers are narrower.
  return QSize(std::max(anchoPestanas, paginas.width() + 4), AltoCabecera() + 4 + std::max(paginas.height(), 20));
}

QSize VyrTab::sizeHint() const { return MedidaConPaginas(false); }

QSize VyrTab::minimumSizeHint() const { return MedidaConPaginas(true); }

int VyrTab::AltoCabecera() const { return QFontMetrics(font()).height() + 8; }

bool VyrTab::TabVisible(int tab) const { return std::find(ocultas_.begin(), ocultas_.end(), tab) == ocultas_.end(); }

void VyrTab::SetTabVisible(int tab, bool visible) {
  // Stopping when the state is already right keeps a number from entering ocultas_ twice.
  // ActiveTab and the page shown are not touched.
  if (tab < 1 || tab > TabCount() || TabVisible(tab) == visible) return;
  if (visible) ocultas_.erase(std::find(ocultas_.begin(), ocultas_.end(), tab));
  else ocultas_.push_back(tab);
  DrawControl(true);
}

int VyrTab::Vecina(int tab, int paso) const {
  for (int k = 1; k <= TabCount(); ++k) {
    // The second modulo is needed because % keeps a negative sign in C++: with 4 tabs, going back
    // from 1 gives -1, then 3, so tab 4. The last step returns to the tab itself, so the search
    // ends even if the others are hidden.
    const int otra = ((tab - 1 + paso * k) % TabCount() + TabCount()) % TabCount() + 1;
    if (TabVisible(otra)) return otra;
  }
  return tab;
}

QRect VyrTab::RectPestana(int tab) const {
  const QFontMetrics fm(font());
  int x = 2;
  for (int i = 1; i <= captions_.size(); ++i) {
    if (!TabVisible(i)) continue;
    // The & marks are taken out because DrawTextVyr is given the caption as a mnemonic text.
    // Captions 40 and 50 wide give headers at x 2 and 60, 58 and 68 wide; a hidden tab takes no
    // room.
    const int ancho = fm.horizontalAdvance(QString(captions_.at(i - 1)).remove(QLatin1Char('&'))) + 18;
    if (i == tab) return QRect(x, 2, ancho, AltoCabecera() - 2);
    x += ancho;
  }
  return QRect();
}

void VyrTab::resizeEvent(QResizeEvent* e) {
  // The pages are placed by hand, not by a layout, so a new size has to be passed on here.
  AjustarPaginas();
  ControlVyr::resizeEvent(e);
}

void VyrTab::ElegirPorUsuario(int tab) {
  // SetActiveTab stands last because it does the change; the signals follow only when it
  // succeeded, with the new page already shown.
  if (!isEnabled() || tab == ActiveTab() || !SetActiveTab(tab)) return;
  emit TabChanged(tab);
  emit Click();
}

void VyrTab::mousePressEvent(QMouseEvent* e) {
  ControlVyr::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  // The test reaches 2 pixels above the header, up to the control's top edge. A hidden tab's null
  // rectangle stays without width, so it takes no press.
  for (int i = 1; i <= TabCount(); ++i)
    if (RectPestana(i).adjusted(0, -2, 0, 0).contains(e->position().toPoint())) {
      ElegirPorUsuario(i);
      return;
    }
}

void VyrTab::keyPressEvent(QKeyEvent* e) {
  if (ElevarTeclas(e)) return;
  // Qt reports Shift+Tab as Key_Backtab, so stepping back tests for that key instead of a
  // modifier.
  const bool ctrlTab = e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ControlModifier);
  // An arrow that climbs from a control on a page is that control's key, not a change of tab.
  const bool propia = TeclaPropia();
  if ((e->key() == Qt::Key_Right && propia) || ctrlTab) {
    ElegirPorUsuario(Vecina(ActiveTab(), 1));
    e->accept();
  } else if ((e->key() == Qt::Key_Left && propia) || e->key() == Qt::Key_Backtab) {
    ElegirPorUsuario(Vecina(ActiveTab(), -1));
    e->accept();
  } else {
    e->ignore();
  }
}

void VyrTab::Pintar(QPainter& p) {
  const int W = width(), H = height(), cab = AltoCabecera();
  const uint32_t luz = ColorSistema(ColorLuzBoton), sombra = ColorSistema(ColorSombraBoton);
  const uint32_t oscura = ColorSistema(ColorSombraOscura3D);
  // Page frame, raised.
  DrawLine(p, 0, cab, 0, H, luz);
  DrawLine(p, 0, H - 1, W, H - 1, oscura);
  DrawLine(p, 1, H - 2, W - 1, H - 2, sombra);
  DrawLine(p, W - 1, cab, W - 1, H, oscura);
  DrawLine(p, W - 2, cab + 1, W - 2, H - 1, sombra);
  DrawLine(p, 0, cab, W, cab, luz);
  for (int i = 1; i <= TabCount(); ++i) {
    QRect r = RectPestana(i);
    if (r.isNull()) continue;
    const bool activa = i == ActiveTab();
    // The active header grows over the row where the page's light top line lies. With a 21-pixel
    // header it goes from rows 2 to 20 to rows 0 to 21, and its fill wipes the line at row 21,
    // joining tab and page. The page frame must therefore be drawn before the headers.
    if (activa) r.adjust(-2, -2, 2, 1);
    p.fillRect(r.adjusted(1, 1, -1, 0), ColorQt(BackColor()));
    DrawLine(p, r.left(), r.bottom(), r.left(), r.top() + 2, luz);
    DrawLine(p, r.left(), r.top() + 2, r.left() + 2, r.top(), luz);
    DrawLine(p, r.left() + 2, r.top(), r.right() - 1, r.top(), luz);
    DrawLine(p, r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() + 1, sombra);
    DrawLine(p, r.right(), r.top() + 2, r.right(), r.bottom() + 1, oscura);
    QRect texto = r.adjusted(3, 2, -3, 0);
    p.setPen(isEnabled() ? ColorQt(ForeColor()) : ColorQt(ColorSistema(ColorTextoGris)));
    DrawTextVyr(p, TabCaption(i), texto, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    if (activa && hasFocus()) {
      p.setPen(QPen(ColorQt(ColorSistema(ColorTextoBoton)), 1, Qt::DotLine));
      p.drawRect(r.adjusted(3, 3, -4, -3));
    }
  }
}

}  // namespace cimbra
