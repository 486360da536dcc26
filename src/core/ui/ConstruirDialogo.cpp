/*
 * Makes, sizes and places the controls of small fixed dialogs. Some functions create a control
 * with its object name and limits, some put controls in grids or button rows, and others place
 * them at positions given in twips, turned into pixels by PixelesDeTwips. In twips placement the
 * sizes come first, since the search for a free place tests a control's rectangle against its
 * siblings and moves it right or down until it is clear. A row of buttons needs an event filter as
 * well, because a layout may shift its neighbours later. The last functions read boxes back and
 * refuse values that a design cannot use.
 */
#include "core/ui/ConstruirDialogo.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/ui/MensajeBox.h"

namespace cimbra {

void FijarDialogoFijo(QDialog* d, const QString& nombre, const QString& titulo) {
  d->setObjectName(nombre);
  d->setWindowTitle(titulo);
  d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void FijarTamanoTwips(QDialog* d, double anchoTwips, double altoTwips) {
  // The layout is activated first so that minimumSizeHint measures the controls as they are now;
  // an outdated hint could fix the dialog too small, and a fixed size leaves the user no way to
  // enlarge it.
  if (d->layout()) d->layout()->activate();
  const QSize necesario = d->minimumSizeHint();
  d->setFixedSize(std::max(PixelesDeTwips(anchoTwips), necesario.width()), std::max(PixelesDeTwips(altoTwips), necesario.height()));
}

// The 20 pixels count even for a window that would just fit: on a screen 1024 wide, a width of
// 1010 becomes 1004, while 900 stays 900.
int AnchoEnPantalla(int ancho, int disponible) { return std::min(ancho, disponible - 20); }

VyrButton* BotonDialogo(QWidget* padre, const QString& nombre, const QString& caption, const QString& tip,
                        int anchoMinimo, const std::optional<QFont>& fuente) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  if (fuente) b->SetFont(*fuente);
  b->SetCaption(caption);
  b->setToolTip(tip);
  b->setMinimumWidth(anchoMinimo);
  return b;
}

VyrButton* BotonImagenDialogo(QWidget* padre, const QString& nombre, bool aceptar, const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  const QStyle::StandardPixmap imagen = aceptar ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton;
  b->SetPicture(b->style()->standardIcon(imagen).pixmap(24, 24));
  b->setToolTip(tip);
  return b;
}

void TamanoBotonTwips(QWidget* boton, double anchoTwips, double altoTwips) {
  // AltoBotonTwips fixes the height and records it; the width is then the larger of the form's and
  // the button's own minimum, so a caption longer than the form allowed for widens the button
  // instead of being cut.
  AltoBotonTwips(boton, altoTwips);
  boton->setFixedWidth(std::max(PixelesDeTwips(anchoTwips), boton->minimumSizeHint().width()));
}

namespace {
const char* const kAltoDiseno = "altoDiseno";
}

void AltoDisenoTwips(QWidget* control, double altoTwips) {
  control->setFixedHeight(PixelesDeTwips(altoTwips));
  // The height is kept in pixels as a dynamic property of the control, so any widget can carry it
  // without a class of its own. AltoDiseno reads it back, and a property that was not set converts
  // to 0.
  control->setProperty(kAltoDiseno, PixelesDeTwips(altoTwips));
}

int AltoDiseno(const QWidget* control) { return control->property(kAltoDiseno).toInt(); }

VyrOption* OpcionDialogo(QWidget* padre, const QString& nombre, const QString& caption, int ancho) {
  auto* o = new VyrOption(padre);
  o->setObjectName(nombre);
  o->SetCaption(caption);
  o->setMinimumSize(ancho, 22);
  return o;
}

VyrText* TextoDialogo(QWidget* padre, const QString& nombre, int largoMaximo) {
  auto* t = new VyrText(padre);
  t->setObjectName(nombre);
  if (largoMaximo > 0) {
    t->SetAutoCase(1);
    t->SetMaxLength(largoMaximo);
  }
  t->setFixedHeight(24);
  return t;
}

QGridLayout* FilasNombreTitulo(QWidget* marco, const QString& etiquetaNombre, VyrText* nombre, VyrText* titulo,
                               Qt::Alignment alineacion) {
  auto* g = new QGridLayout;
  // The cast also fails when marco has no layout, and the grid then becomes its layout. In a box
  // layout the grid goes in after what is already there.
  if (auto* caja = qobject_cast<QBoxLayout*>(marco->layout()))
    caja->addLayout(g);
  else
    marco->setLayout(g);
  auto* l1 = new QLabel(etiquetaNombre, marco);
  l1->setObjectName(QStringLiteral("Label1"));
  auto* l2 = new QLabel(QStringLiteral("Título:"), marco);
  l2->setObjectName(QStringLiteral("Label2"));
  for (QLabel* l : {l1, l2}) l->setAlignment(alineacion);
  g->addWidget(l1, 0, 0);
  g->addWidget(nombre, 0, 1);
  g->addWidget(l2, 1, 0);
  g->addWidget(titulo, 1, 1);
  return g;
}

VyrDouble* RealDialogo(QWidget* padre, const QString& nombre, int decimales) {
  auto* d = new VyrDouble(padre);
  d->setObjectName(nombre);
  d->SetMinValue(0);
  d->SetDecimalPlaces(decimales);
  d->setFixedSize(96, 24);
  return d;
}

double NumeroCaja(const ControlNumerico* caja) {
  bool ok = false;
  const double v = caja->Value().toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

VyrLong* EnteroDialogo(QWidget* padre, const QString& nombre, int maximo) {
  auto* l = new VyrLong(padre);
  l->setObjectName(nombre);
  l->SetMinValue(0);
  l->SetMaxValue(maximo);
  l->setFixedSize(96, 24);
  return l;
}

QGridLayout* FilasRotuladas(QWidget* marco, std::initializer_list<std::pair<QString, QWidget*>> filas,
                            const QString& nombreEtiqueta, int primera) {
  // Building the grid on marco installs it as that widget's layout, so marco must not have one
  // yet. With "Label%1" and primera 3, the first two labels are named Label3 and Label4.
  auto* g = new QGridLayout(marco);
  int r = 0;
  for (const auto& [texto, caja] : filas) {
    auto* etiqueta = new QLabel(texto, marco);
    etiqueta->setObjectName(nombreEtiqueta.arg(r + primera));
    g->addWidget(etiqueta, r, 0);
    g->addWidget(caja, r, 1);
    ++r;
  }
  return g;
}

void FilaBotones(QBoxLayout* raiz, std::initializer_list<QWidget*> botones, bool centrada) {
  auto* fila = new QHBoxLayout;
  // The stretch in front takes up the spare width and pushes the buttons right; a second one
  // behind them shares it equally, which centres the row.
  fila->addStretch();
  for (QWidget* b : botones) fila->addWidget(b);
  if (centrada) fila->addStretch();
  raiz->addLayout(fila);
}

namespace {

// The top at which `r` covers none of the shown controls of `contenedor` that `cuenta` takes in,
// moved down only as far as it takes.
int ArribaLibre(const QWidget* contenedor, QRect r, const std::function<bool(const QWidget*)>& cuenta) {
  // Moving down past one control can bring r over another already checked, so the pass repeats
  // until nothing moves. QRect::bottom is the last row inside the rectangle, hence the + 1: a
  // control covering rows 40 to 69 sends r to 70. The top only ever grows, so the loop ends.
  for (bool movida = true; movida;) {
    movida = false;
    for (const QWidget* otro : contenedor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (cuenta(otro) && !otro->isHidden() && otro->geometry().intersects(r)) {
        r.moveTop(otro->geometry().bottom() + 1);
        movida = true;
      }
  }
  return r.top();
}

// The place nearest `r`'s own at which it covers none of the shown controls of `contenedor` that
// `cuenta` takes in: past each control it would cover, under it or beside it to the right,
// whichever is the shorter way (under where they are equal). Each move passes one control for
// good, since the place only goes right and down.
QPoint LugarLibre(const QWidget* contenedor, QRect r, const std::function<bool(const QWidget*)>& cuenta) {
  for (bool movida = true; movida;) {
    movida = false;
    for (const QWidget* otro : contenedor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (cuenta(otro) && !otro->isHidden() && otro->geometry().intersects(r)) {
        // The two distances are compared from r's current place. With r at (100, 50) and a control
        // whose right is 119 and bottom 89, going right costs 20 and going down 40, so r moves to
        // x = 120.
        const QRect g = otro->geometry();
        if (g.right() + 1 - r.left() < g.bottom() + 1 - r.top())
          r.moveLeft(g.right() + 1);
        else
          r.moveTop(g.bottom() + 1);
        movida = true;
      }
  }
  return r.topLeft();
}

// Keeps buttons that no layout holds at their places each time the layout of their widget has
// placed the room it keeps for them (a layout cannot overlap neighbours), or, in a widget without
// a layout, each time it is shown or resized.
class FilaEnTwips : public QObject {
 public:
  // The filter is a child of contenedor, which therefore owns and deletes it; Colocar relies on
  // that parent being a QWidget.
  FilaEnTwips(QWidget* contenedor, std::vector<LugarBotonTwips> lugares)
      : QObject(contenedor), lugares_(std::move(lugares)) {
    contenedor->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    // The widget's own layout has already handled the event when its filters see it.
    if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) Colocar();
    // Returning false lets the widget go on to handle the event itself; the filter only reacts to
    // it.
    return false;
  }

 private:
  // The row at its places, moved down only as far as it takes to clear the controls above.
  void Colocar() {
    auto* contenedor = static_cast<QWidget*>(parent());
    int y = 0;
    // The whole row shares one top, the lowest of its places, so buttons given slightly different
    // heights on the form still line up.
    for (const LugarBotonTwips& l : lugares_) y = std::max(y, PixelesDeTwips(l.y));
    // The row's own buttons are left out of the test; otherwise two that overlap by design would
    // push the row down.
    const auto fuera = [this](const QWidget* otro) {
      return std::none_of(lugares_.begin(), lugares_.end(), [&](const LugarBotonTwips& m) { return m.boton == otro; });
    };
    // A button pushed down lowers the row for the ones already tested. If the first is clear at
    // 100 and the second needs 130, another pass tests the first at 130. The loop ends when a full
    // pass leaves y as it was.
    for (bool movida = true; movida;) {
      movida = false;
      for (const LugarBotonTwips& l : lugares_) {
        const int libre = ArribaLibre(contenedor, QRect(PixelesDeTwips(l.x), y, l.boton->width(), l.boton->height()), fuera);
        movida = movida || libre != y;
        y = libre;
      }
    }
    for (const LugarBotonTwips& l : lugares_) l.boton->move(PixelesDeTwips(l.x), std::max(0, y));
  }

  std::vector<LugarBotonTwips> lugares_;
};

}  // namespace

void FilaBotonesTwips(QLayout* raiz, std::initializer_list<LugarBotonTwips> lugares) {
  // The room kept is as high as the tallest button, so the buttons must have their final height
  // before this call. The layout must already belong to a widget, since parentWidget() is the
  // container whose events are filtered.
  int alto = 0;
  for (const LugarBotonTwips& l : lugares) alto = std::max(alto, l.boton->height());
  auto* hueco = new QSpacerItem(0, alto, QSizePolicy::Minimum, QSizePolicy::Fixed);
  // In a grid the spacer takes a new row below the existing ones and spans all columns, so the
  // room lies under the controls and not in a free cell beside them.
  if (auto* rejilla = qobject_cast<QGridLayout*>(raiz))
    rejilla->addItem(hueco, rejilla->rowCount(), 0, 1, rejilla->columnCount());
  else
    raiz->addItem(hueco);
  FilaBotonesTwips(raiz->parentWidget(), lugares);
}

void FilaBotonesTwips(QWidget* contenedor, std::initializer_list<LugarBotonTwips> lugares) {
  // The places are copied into the filter's vector, because the list's own storage does not
  // outlive the call.
  new FilaEnTwips(contenedor, lugares);
}

void ControlEnTwips(QWidget* control, double x, double y, double anchoTwips, double altoTwips) {
  // The natural size is the size hint raised to the minimum and then cut to the maximum, so a size
  // fixed earlier wins over the hint. It stays in use for each side given as 0.
  const QSize propio = control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
  int ancho = propio.width(), alto = propio.height();
  if (anchoTwips > 0) {
    ancho = std::max(PixelesDeTwips(anchoTwips), control->minimumSizeHint().width());
    control->setFixedWidth(ancho);
  }
  if (altoTwips > 0) {
    alto = PixelesDeTwips(altoTwips);
    control->setFixedHeight(alto);
  }
  // "Before" means earlier in the parent's list of children, normally the order of creation, and
  // not the order of calls to this function. Later siblings are ignored, as they may not have been
  // placed yet.
  const QObjectList& hermanos = control->parentWidget()->children();
  const qsizetype propia = hermanos.indexOf(control);
  const auto antes = [&](const QWidget* otro) { return hermanos.indexOf(otro) < propia; };
  const QRect lugar(PixelesDeTwips(x), PixelesDeTwips(y), ancho, alto);
  control->setGeometry(QRect(LugarLibre(control->parentWidget(), lugar, antes), lugar.size()));
}

void RotuloDeCaja(QLabel* rotulo, QWidget* caja) {
  constexpr int hueco = 3;   // pixels between the text and its box
  constexpr int borde = 2;   // and at least these between the text and a frame's border line
  // The box must already be at its place and have its height. With the room starting at 0, a box
  // at x = 100 and a text 110 wide, the text would begin at -13; falta is 15, the box moves to 115
  // and the text begins at 2. The label's geometry is set last because it follows the box's new x.
  const int ancho = rotulo->sizeHint().width();
  const int falta = rotulo->parentWidget()->contentsRect().left() + borde - (caja->x() - hueco - ancho);
  if (falta > 0) caja->move(caja->x() + falta, caja->y());
  rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  rotulo->setGeometry(caja->x() - hueco - ancho, caja->y(), ancho, caja->height());
}

void RotuloEnTwips(QLabel* rotulo, double x, double y, const QWidget* siguiente) {
  const QSize texto = rotulo->sizeHint();
  int izquierda = PixelesDeTwips(x);
  // A text that ends exactly at the neighbour's left edge stays. One starting at 10 and 60 wide,
  // with the neighbour at 64, would reach 70, so it starts at 4 instead.
  if (izquierda + texto.width() > siguiente->x()) {
    izquierda = siguiente->x() - texto.width();
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  rotulo->setGeometry(izquierda, PixelesDeTwips(y), texto.width(), texto.height());
}

std::pair<VyrButton*, VyrButton*> BotonesAceptarCancelar(QDialog* d, QBoxLayout* raiz) {
  VyrButton* aceptar = BotonDialogo(d, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  VyrButton* cancelar = BotonDialogo(d, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {aceptar, cancelar});
  // Only "Cancelar" is connected here; the caller connects "Aceptar" to its own checks, as
  // DialogoGenerales::Terminar does.
  QObject::connect(cancelar, &VyrButton::Click, d, &QDialog::reject);
  return {aceptar, cancelar};
}

bool RevisarRequeridos(std::initializer_list<std::pair<double, QWidget*>> requeridos) {
  // The order of the list decides which box gets the focus when several hold 0. Only zero is
  // refused; a negative value passes.
  for (const auto& [valor, caja] : requeridos)
    if (valor == 0.0) {
      QApplication::beep();
      caja->setFocus();
      return false;
    }
  return true;
}

void MostrarRecubrimiento(ControlNumerico* caja, double recubrimiento, const QString& texto) {
  // A NaN fails this comparison, so it is refused without a test of its own.
  if (recubrimiento >= caja->MinValue()) caja->SetValue(texto);
}

bool RevisarRecubrimientoCaja(ControlNumerico* caja, double& recubrimiento) {
  const QString texto = caja->Value().trimmed();
  bool ok = texto.isEmpty();
  recubrimiento = ok ? 0.0 : texto.toDouble(&ok);
  if (!ok) recubrimiento = std::nan("");
  const QString rechazo = RevisarRecubrimiento(recubrimiento);
  if (rechazo.isEmpty()) return true;
  MostrarMensaje(rechazo, QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                 Predeterminado::Boton1, Icono::Advertencia);
  caja->setFocus();
  return false;
}

}  // namespace cimbra
