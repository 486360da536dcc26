/*
 * Builds the controls, rows, frames and message boxes that the calculator windows share, and gives
 * those windows a common way to open, size and close. The free functions create controls that are
 * already named, limited and filled, then place them in a grid whose parent widget becomes their
 * owner. Numbers enter and leave the boxes through one pair of functions, so a blank box reads as
 * zero everywhere. The base window watches the keyboard of the whole application for Escape, and
 * its closing goes through a single veto that derived windows can override.
 */
#include "bearing/ui/ComunAdmisible.h"

#include <algorithm>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>

#include "bearing/engine/GeneralAdmisible.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ImpreReport.h"

namespace cimbra {

namespace {

// An absent minimum leaves the control's own limit untouched, which is not the same as passing
// 0.0.
void Preparar(ControlNumerico* c, const QString& nombre, std::optional<double> minimo) {
  c->setObjectName(nombre);
  if (minimo) c->SetMinValue(*minimo);
  c->setMinimumWidth(96);
  // Its natural height, the one every value box of the calculators keeps.
  c->setSizePolicy(c->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

}  // namespace

VyrDouble* CajaReal(QWidget* padre, const QString& nombre, int decimales, std::optional<double> minimo,
                    double valor) {
  auto* c = new VyrDouble(padre);
  Preparar(c, nombre, minimo);
  // Limits and decimals are in place before the first value, so the control receives that value
  // with its final settings.
  c->SetDecimalPlaces(decimales);
  FijarCaja(c, valor);
  return c;
}

VyrLong* CajaEntera(QWidget* padre, const QString& nombre, std::optional<double> minimo, double valor) {
  auto* c = new VyrLong(padre);
  Preparar(c, nombre, minimo);
  FijarCaja(c, valor);
  return c;
}

// Blank, infinite and NaN contents all come back as 0.0, so a caller cannot tell an empty box from
// a typed zero.
double ValorCaja(const ControlNumerico* caja) {
  const std::optional<double> v = caja->Numero();
  return v && std::isfinite(*v) ? *v : 0.0;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3. QString::number
// writes a decimal point whatever the system locale.
void FijarCaja(ControlNumerico* caja, double valor) { caja->SetValue(QString::number(valor, 'g', 15)); }

VyrButton* Boton(QWidget* padre, const QString& nombre, const QString& caption, const QString& tooltip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!tooltip.isEmpty()) b->setToolTip(tooltip);
  b->setMinimumWidth(110);
  return b;
}

VyrOption* Opcion(QWidget* padre, const QString& nombre, const QString& caption, bool elegida) {
  auto* o = new VyrOption(padre);
  o->setObjectName(nombre);
  o->SetCaption(caption);
  o->SetValue(elegida);
  o->setMinimumSize(220, 22);
  return o;
}

VyrCheck* Casilla(QWidget* padre, const QString& nombre, const QString& caption) {
  auto* c = new VyrCheck(padre);
  c->setObjectName(nombre);
  c->SetCaption(caption);
  c->setMinimumSize(200, 22);
  return c;
}

// True means the box was rejected and now has the focus, so the caller should stop. A blank box is
// rejected too, because ValorCaja reads it as 0; a negative value passes.
bool RechazarCero(ControlNumerico* caja) {
  if (ValorCaja(caja) != 0.0) return false;
  QApplication::beep();
  caja->setFocus();
  return true;
}

QLabel* LineaMensaje(QWidget* padre) {
  auto* m = new QLabel(padre);
  m->setObjectName(QStringLiteral("Mensaje"));
  m->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
  m->setWordWrap(true);
  // Starts hidden, so it takes no room in a layout until a message is shown.
  m->hide();
  return m;
}

QLabel* Fila(QGridLayout* g, const QString& caption, QWidget* control, const QString& nombreEtiqueta,
             const QString& unidad) {
  // The row goes after the last one in use. An empty QGridLayout already reports one row, so the
  // first call fills row 1 and leaves row 0 empty.
  const int fila = g->rowCount();
  auto* etiqueta = new QLabel(caption, g->parentWidget());
  if (!nombreEtiqueta.isEmpty()) etiqueta->setObjectName(nombreEtiqueta);
  etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(etiqueta, fila, 0);
  g->addWidget(control, fila, 1);
  if (!unidad.isEmpty()) g->addWidget(new QLabel(unidad, g->parentWidget()), fila, 2);
  return etiqueta;
}

// The height is measured once, from a temporary VyrDouble, and reused by later cells.
QLabel* CeldaResultado(QWidget* padre, const QString& nombre) {
  auto* r = new QLabel(QStringLiteral("0"), padre);
  r->setObjectName(nombre);
  r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  r->setMinimumWidth(90);
  // As tall as the value boxes beside it, so that results and data line up.
  static const int alto = VyrDouble().sizeHint().height();
  r->setFixedHeight(alto);
  r->setAutoFillBackground(true);
  QPalette p = r->palette();
  p.setColor(QPalette::Window, QColor(255, 244, 214));
  r->setPalette(p);
  return r;
}

// Stores the box in cajas[n] and names it from the same index, so n = 3 gives "Double3". The
// caller's array must reach that index.
QLabel* FilaDouble(QGridLayout* g, VyrDouble** cajas, int n, int decimales, std::optional<double> minimo, double valor,
                   const QString& caption) {
  cajas[n] = CajaReal(g->parentWidget(), QStringLiteral("Double%1").arg(n), decimales, minimo, valor);
  return Fila(g, caption, cajas[n]);
}

// Call it once the rows are in place, since it measures the items present. If the widest labels of
// two frames need 80 and 120 pixels, both label columns get 120 and their boxes line up.
void IgualarColumnaEtiquetas(const QList<QGridLayout*>& marcos) {
  int ancho = 0;
  for (QGridLayout* g : marcos)
    for (int i = 0; i < g->count(); ++i) {
      int fila = 0, columna = 0, filas = 0, columnas = 0;
      g->getItemPosition(i, &fila, &columna, &filas, &columnas);
      // Items spanning several columns, such as the check box of NivelFreatico, would widen the
      // label column needlessly and are skipped.
      if (columna == 0 && columnas == 1) ancho = std::max(ancho, g->itemAt(i)->sizeHint().width());
    }
  for (QGridLayout* g : marcos) g->setColumnMinimumWidth(0, ancho);
}

VyrFrame* Marco(QGridLayout* cuerpo, const QString& caption, int fila, int columna, const QString& nombre,
                 int filas) {
  auto* f = new VyrFrame(caption, cuerpo->parentWidget());
  if (!nombre.isEmpty()) f->setObjectName(nombre);
  cuerpo->addWidget(f, fila, columna, filas, 1);
  return f;
}

// The check box goes in the given row, but the value box goes after the last row of the grid. With
// three rows in use and fila = 3, they land in rows 3 and 4.
FilasFreatico NivelFreatico(QGridLayout* g, int fila, const QString& nombreCaja, const QString& caption,
                            const QString& nombreEtiqueta) {
  QWidget* padre = g->parentWidget();
  FilasFreatico f{};
  f.casilla = Casilla(padre, QStringLiteral("Check1"), QStringLiteral("Existe Nivel Freático"));
  g->addWidget(f.casilla, fila, 0, 1, 2);
  f.caja = CajaReal(padre, nombreCaja, 2, 0.0, 0.0);
  f.etiqueta = Fila(g, caption, f.caja, nombreEtiqueta);
  f.etiqueta->setEnabled(false);
  f.caja->setEnabled(false);
  // The lambda keeps its own copy of the pointers, because f is a local. With padre as context,
  // the connection ends when padre is destroyed.
  QObject::connect(f.casilla, &VyrCheck::Click, padre, [f] {
    f.etiqueta->setEnabled(f.casilla->Value());
    f.caja->setEnabled(f.casilla->Value());
  });
  return f;
}

QString Con(double valor, const QString& patron) { return Formato(valor, patron); }

QString NumeroSimple(double valor) { return QString::number(valor, 'g', 15); }

void AvisoAdmisible(const QString& mensaje, const QString& encabezado) {
  MostrarMensaje(mensaje, encabezado, CaptionPrograma, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
}

CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Empties the whole stack of override cursors, so when two of these objects are nested, the end of
// the inner one also ends the wait cursor of the outer.
CursorEspera::~CursorEspera() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool SinResultados(const ErrorAdmisible& error) {
  if (!error.hay()) return false;
  QApplication::beep();
  return true;
}

void AbrirReporte(QWidget* padre, int indice) {
  // The index is not an argument of the dialog; it is left in the shared IndiceReporte before the
  // dialog is built.
  IndiceReporte = static_cast<int16_t>(indice);
  ImpreReport dialogo(ImpreReport::Clase::Resultados, padre);
  dialogo.exec();
}

VentanaAdmisible::VentanaAdmisible(QWidget* padre) : QDialog(padre) {
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  QFont f(QStringLiteral("Arial"), 9);
  setFont(f);
  tip1_ = new VyrToolTip(this);
  tip1_->setObjectName(QStringLiteral("Tip1"));
  tip1_->hide();
  // Filtering at the application lets the window see Escape before the focused control does.
  qApp->installEventFilter(this);
}

VentanaAdmisible::~VentanaAdmisible() { qApp->removeEventFilter(this); }

void VentanaAdmisible::ConfigurarTips() { ConfigurarToolTips(this, tip1_); }

// Creates the window's only top-level layout, so it is called once per window.
VyrFrame* VentanaAdmisible::MarcoPrincipal(const QString& nombre, const QString& titulo, const QString& marco) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  raiz_ = new QVBoxLayout(this);
  auto* f = new VyrFrame(marco, this);
  f->setObjectName(QStringLiteral("QzFrame1"));
  raiz_->addWidget(f);
  return f;
}

// Only the return button is connected here; the caller connects accion and adds the returned row
// to a layout.
QHBoxLayout* VentanaAdmisible::BotonesVentana(const QString& caption, VyrButton*& accion, VyrButton*& retorno,
                                              QWidget* padre) {
  if (!padre) padre = this;
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  accion = Boton(padre, QStringLiteral("QzButton2"), caption);
  retorno = Boton(padre, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  botones->addWidget(accion);
  botones->addWidget(retorno);
  botones->addStretch();
  connect(retorno, &VyrButton::Click, this, &VentanaAdmisible::reject);
  return botones;
}

// The result goes back to Qt through eventFilter: true consumes the key, false lets it continue to
// the control.
bool VentanaAdmisible::TeclaEscape() {
  reject();
  return true;
}

// The return button, Escape and the title bar's close button all arrive here, so PuedeCerrar can
// stop any of them.
void VentanaAdmisible::reject() {
  if (PuedeCerrar()) QDialog::reject();
}

void VentanaAdmisible::keyPressEvent(QKeyEvent* e) {
  // Esc was the keyboard preview's already; what reaches the window is not a second close.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

void VentanaAdmisible::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window sized by its load step keeps that size; the others follow their contents.
  if (testAttribute(Qt::WA_Resized) || !layout()) setFixedSize(size());
  else layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool VentanaAdmisible::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objeto);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Only keys meant for this window while it is the one in front (a window it opened sees its own).
    QWidget* frente = QApplication::activeModalWidget();
    // With no modal window open, frente is null and the key still counts, which covers a window
    // shown without exec().
    if (tecla->key() != Qt::Key_Escape || w->window() != this || (frente != this && frente != nullptr))
      return QDialog::eventFilter(objeto, evento);
    // A key that a control ignores travels up to its parents: only its first receiver counts.
    const bool subiendo = evento == ultimaTecla_ && ultimoReceptor_ && w->isAncestorOf(ultimoReceptor_);
    // Updated at every step of the climb, so each parent is compared with the widget that had the
    // key just before it.
    ultimaTecla_ = evento;
    ultimoReceptor_ = w;
    if (!subiendo) return TeclaEscape();
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace cimbra
