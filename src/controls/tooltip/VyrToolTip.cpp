/*
 * Polls the cursor to raise and end the tips of registered controls. On a hit, Buscar creates the
 * tip, starts the 100 ms wait in espera_ and hands over from timer1_ to timer2_; Vigilar then ends
 * the tip once the cursor leaves and starts the search again. The other methods steer the same
 * timers, and TerminarTip is their common way to drop a tip.
 */
#include "controls/tooltip/VyrToolTip.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <cmath>

#include "controls/base/Fuentes.h"
#include "controls/tooltip/VentanaTip.h"

namespace cimbra {

namespace {
// The platform's timer resolution; the search and the watch tick at this rate.
constexpr int kTick = 15;
}  // namespace

VyrToolTip::VyrToolTip(QWidget* padre) : ControlVyr(padre) {
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("Centered"), C::Logico, false, {},
                    [this](const QVariant& v) { SetCentered(v.toBool()); });
  DeclararPropiedad(QStringLiteral("Style"), C::Entero16, 1, {},
                    [this](const QVariant& v) { SetStyle(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {},
                    [this](const QVariant& v) { SetEnabled(v.toBool()); });
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x00D6F4FFu);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(32, 32);
  // The control has no face on the running window.
  setVisible(false);
  timer1_.setInterval(kTick);
  timer2_.setInterval(kTick);
  espera_.setSingleShot(true);
  espera_.setInterval(VentanaTip::kEsperaInicial);
  connect(&timer1_, &QTimer::timeout, this, [this] { Buscar(QCursor::pos()); });
  connect(&timer2_, &QTimer::timeout, this, [this] { Vigilar(QCursor::pos()); });
  // The tip appears where the cursor was at the hit, even if it has since moved within the
  // control. The control may be destroyed during the wait, hence the check of senalado_.
  connect(&espera_, &QTimer::timeout, this, [this] {
    if (tip_ && senalado_) tip_->Mostrar(cursorTip_);
  });
}

// Defined here because the header only forward-declares VentanaTip, and unique_ptr needs the full
// type to delete it.
VyrToolTip::~VyrToolTip() {
  timer1_.stop();
  TerminarTip();
}

// Either value drops the present tip and its watch, so enabling again begins with a fresh search.
void VyrToolTip::SetEnabled(bool v) {
  FijarSinPintar(QStringLiteral("Enabled"), v);
  timer2_.stop();
  TerminarTip();
  if (v)
    timer1_.start();
  else
    timer1_.stop();
}

// The quiet state is the Enabled property itself, which reads false meanwhile. Focus moving
// between children of the control changes nothing, and once the control is destroyed the handler
// does nothing. Each call adds a connection that lasts as long as this object.
void VyrToolTip::CallarConFoco(QWidget* control) {
  QPointer<QWidget> vigilado(control);
  connect(qApp, &QApplication::focusChanged, this, [this, vigilado](QWidget* antes, QWidget* ahora) {
    const auto dentro = [&vigilado](const QWidget* w) { return vigilado && w && (w == vigilado || vigilado->isAncestorOf(w)); };
    if (dentro(ahora) && !dentro(antes)) SetEnabled(false);
    else if (dentro(antes) && !dentro(ahora) && !Enabled()) SetEnabled(true);
  });
}

void VyrToolTip::SetFontSize(double puntos) {
  QFont f = Font();
  f.setPixelSize(std::max(1, PixelesFuente(puntos)));
  SetFont(f);
}

void VyrToolTip::SetFontName(const QString& nombre) {
  QFont f = Font();
  f.setFamily(FamiliaFuente(nombre));
  SetFont(f);
}

// A control registered twice gets a second entry, but the first keeps winning in BuscarRegistro.
// The stored size is a record only; hits go by the present size.
std::optional<QString> VyrToolTip::ControlName(QWidget* LName, const QString& LCaption, const QString& LTitle, int IconType) {
  if (IconType < INT16_MIN || IconType > INT16_MAX) return std::nullopt;
  Registro r;
  r.control = LName;
  r.texto = LCaption;
  r.titulo = LTitle;
  r.icono = static_cast<int16_t>(IconType);
  if (LName) r.tamano = LName->size();
  registros_.push_back(r);
  if (Enabled()) timer1_.start();
  return QString();
}

bool VyrToolTip::OptionTerminate(bool Terminate) {
  if (!Terminate) return false;
  // Entries are blanked, not erased, so Cantidad and the indexes stay the same and BuscarRegistro
  // skips them.
  for (Registro& r : registros_) r.control = nullptr;
  timer1_.stop();
  TerminarTip();
  return false;
}

int VyrToolTip::BuscarRegistro(const QPoint& global) const {
  for (size_t i = 0; i < registros_.size(); ++i) {
    const Registro& r = registros_[i];
    // A released entry, or a control without a window showing, cannot be located.
    if (!r.control || !r.control->isVisible()) continue;
    const QPoint origen = r.control->mapToGlobal(QPoint(0, 0));
    // Layouts size and resize controls after their tips are bound (a maximised window, a
    // tab shown later): the control's present size is its hit area.
    const QSize tamano = r.control->size();
    // Both edges count: a control 50 wide at x 100 takes 100 to 150, and a neighbour starting at
    // 150 loses that column if registered later.
    if (origen.x() <= global.x() && global.x() <= origen.x() + tamano.width() && origen.y() <= global.y() &&
        global.y() <= origen.y() + tamano.height())
      return static_cast<int>(i);
  }
  return -1;
}

void VyrToolTip::Buscar(const QPoint& cursor) {
  QWidget* ventana = window();
  if (!ventana || QApplication::activeWindow() != ventana) return;
  const int i = BuscarRegistro(cursor);
  if (i < 0) return;
  const Registro& r = registros_[static_cast<size_t>(i)];
  const QFont fuente = Font();
  // Rounds to whole points, halves to the even number by default: 8.5 gives 8 and 9.5 gives 10.
  // FijarFuente then limits the result to 8..36.
  const int puntos = static_cast<int>(std::nearbyint(PuntosFuente(fuente)));
  tip_ = std::make_unique<VentanaTip>(r.control, r.texto, r.titulo, r.icono, Style(), Centered());
  tip_->FijarColorFondo(TranslateColor(BackColor()));
  tip_->FijarColorTexto(TranslateColor(ForeColor()));
  // Tips are drawn in the face and size of the font, never bold or italic.
  tip_->FijarFuente(fuente.family(), puntos);
  senalado_ = r.control;
  cursorTip_ = cursor;
  espera_.start();
  timer2_.start();
  timer1_.stop();
}

// A child of the control under the cursor counts as leaving it. A tip that hid by its own timer is
// still held here, so it does not return while the cursor stays put.
void VyrToolTip::Vigilar(const QPoint& cursor) {
  if (senalado_ && QApplication::widgetAt(cursor) == senalado_.data()) return;
  TerminarTip();
  timer2_.stop();
  if (Enabled()) timer1_.start();
}

// Leaves timer1_ and timer2_ alone; the callers decide which of them runs next.
void VyrToolTip::TerminarTip() {
  espera_.stop();
  tip_.reset();
  senalado_ = nullptr;
}

void VyrToolTip::resizeEvent(QResizeEvent* e) {
  ControlVyr::resizeEvent(e);
  // The nested resize ends the recursion, as its own event finds the size already right.
  if (size() != QSize(32, 32)) resize(32, 32);
}

void VyrToolTip::Pintar(QPainter& p) {
  // The control's face: a small tip sign (the windows keep it hidden).
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(ColorQt(ColorSistema(ColorSombraBoton)));
  p.setBrush(ColorQt(0x00D6F4FFu));
  p.drawRoundedRect(QRectF(2.5, 4.5, 27, 18), 4, 4);
  p.drawLine(QPointF(9, 22.5), QPointF(7, 28));
  p.drawLine(QPointF(7, 28), QPointF(14, 22.5));
}

}  // namespace cimbra
