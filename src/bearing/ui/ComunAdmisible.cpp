#include "bearing/ui/ComunAdmisible.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"

namespace cimbra {

namespace {

void Preparar(ControlNumerico* c, const QString& nombre, std::optional<double> minimo) {
  c->setObjectName(nombre);
  if (minimo) c->SetMinValue(*minimo);
  c->setMinimumWidth(96);
  c->setFixedHeight(22);
}

}  // namespace

VyrDouble* CajaReal(QWidget* padre, const QString& nombre, int decimales, std::optional<double> minimo,
                    double valor) {
  auto* c = new VyrDouble(padre);
  Preparar(c, nombre, minimo);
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

double ValorCaja(const ControlNumerico* caja) {
  const std::optional<double> v = caja->Numero();
  return v && std::isfinite(*v) ? *v : 0.0;
}

void FijarCaja(ControlNumerico* caja, double valor) { caja->SetValue(QString::number(valor, 'g', 15)); }

VyrButton* Boton(QWidget* padre, const QString& nombre, const QString& caption, const QString& tooltip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!tooltip.isEmpty()) b->setToolTip(tooltip);
  b->setMinimumSize(110, 30);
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
  m->hide();
  return m;
}

QLabel* Fila(QGridLayout* g, const QString& caption, QWidget* control, const QString& nombreEtiqueta,
             const QString& unidad) {
  const int fila = g->rowCount();
  auto* etiqueta = new QLabel(caption, g->parentWidget());
  if (!nombreEtiqueta.isEmpty()) etiqueta->setObjectName(nombreEtiqueta);
  etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(etiqueta, fila, 0);
  g->addWidget(control, fila, 1);
  if (!unidad.isEmpty()) g->addWidget(new QLabel(unidad, g->parentWidget()), fila, 2);
  return etiqueta;
}

QLabel* CeldaResultado(QWidget* padre, const QString& nombre) {
  auto* r = new QLabel(QStringLiteral("0"), padre);
  r->setObjectName(nombre);
  r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  r->setMinimumWidth(90);
  r->setAutoFillBackground(true);
  QPalette p = r->palette();
  p.setColor(QPalette::Window, QColor(255, 244, 214));
  r->setPalette(p);
  return r;
}

QString Con(double valor, const QString& patron) { return Formato(valor, patron); }

QString NumeroSimple(double valor) { return QString::number(valor, 'g', 15); }

void AvisoAdmisible(const QString& mensaje, const QString& encabezado) {
  MostrarMensaje(mensaje, encabezado, CaptionPrograma, 0, 0, 2);
}

CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursorEspera::~CursorEspera() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

VentanaAdmisible::VentanaAdmisible(QWidget* padre) : QDialog(padre) {
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  QFont f(QStringLiteral("Arial"), 9);
  setFont(f);
  tip1_ = new VyrToolTip(this);
  tip1_->setObjectName(QStringLiteral("Tip1"));
  tip1_->hide();
  qApp->installEventFilter(this);
}

VentanaAdmisible::~VentanaAdmisible() { qApp->removeEventFilter(this); }

void VentanaAdmisible::ConfigurarTips() { ConfigurarToolTips(this, tip1_); }

bool VentanaAdmisible::TeclaEscape() {
  reject();
  return true;
}

void VentanaAdmisible::reject() {
  if (PuedeCerrar()) QDialog::reject();
}

void VentanaAdmisible::keyPressEvent(QKeyEvent* e) {
  // Esc was the keyboard preview's already; what reaches the window is not a second close.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

bool VentanaAdmisible::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objeto);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Only keys meant for this window while it is the one in front (a window it opened sees its own).
    QWidget* frente = QApplication::activeModalWidget();
    if (tecla->key() != Qt::Key_Escape || w->window() != this || (frente != this && frente != nullptr))
      return QDialog::eventFilter(objeto, evento);
    // A key that a control ignores travels up to its parents: only its first receiver counts.
    const bool subiendo = evento == ultimaTecla_ && ultimoReceptor_ && w->isAncestorOf(ultimoReceptor_);
    ultimaTecla_ = evento;
    ultimoReceptor_ = w;
    if (!subiendo) return TeclaEscape();
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace cimbra
