/*
 * Sizes, places and paints one tip window and hides it again by timer. Mostrar measures with
 * Medir, picks a spot on the screen and leaves the stem's column and direction in puntaX_ and
 * haciaArriba_ for paintEvent. Medir and paintEvent rely on the same margins, icon space and title
 * height, so a change in one needs the same change in the other or text gets cut. Set the font
 * before Mostrar, because the setters neither measure again nor repaint.
 */
#include "controls/tooltip/VentanaTip.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

#include "controls/base/Fuentes.h"
#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

constexpr int kMargen = 6;
constexpr int kLadoIcono = 16;
constexpr int kPunta = 12;   // height of the balloon's stem
constexpr int kRadio = 7;

// A kind outside 1 to 3 draws nothing, yet Medir and paintEvent still reserve 20 pixels for it,
// since they test only for non-zero.
void DibujarIcono(QPainter& p, const QRect& r, int icono) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = FuenteVyr(QStringLiteral("Arial"), 8, true);
  p.setFont(f);
  switch (icono) {
    case 1:
      p.setPen(QColor(38, 94, 166));
      p.setBrush(QColor(60, 120, 210));
      p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      p.setPen(Qt::white);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
      break;
    case 2: {
      QPainterPath tri;
      tri.moveTo(r.center().x() + 0.5, r.top() + 0.5);
      tri.lineTo(r.right() + 0.5, r.bottom() + 0.5);
      tri.lineTo(r.left() + 0.5, r.bottom() + 0.5);
      tri.closeSubpath();
      p.setPen(QColor(150, 105, 0));
      p.setBrush(QColor(250, 205, 40));
      p.drawPath(tri);
      p.setPen(Qt::black);
      p.drawText(r.adjusted(0, 3, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
      break;
    }
    case 3:
      p.setPen(QColor(140, 10, 10));
      p.setBrush(QColor(210, 40, 35));
      p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      p.setPen(QPen(Qt::white, 2));
      p.drawLine(QPointF(r.left() + 5, r.top() + 5), QPointF(r.right() - 4, r.bottom() - 4));
      p.drawLine(QPointF(r.right() - 4, r.top() + 5), QPointF(r.left() + 5, r.bottom() - 4));
      break;
    default:
      break;
  }
  p.restore();
}

}  // namespace

// The window has no Qt parent, so its creator must delete it. duenio_ turns null by itself when
// the control is destroyed.
VentanaTip::VentanaTip(QWidget* duenio, const QString& texto, const QString& titulo, int icono, int estilo,
                       bool centrado)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      duenio_(duenio),
      texto_(texto),
      titulo_(titulo),
      icono_(icono),
      estilo_(estilo),
      centrado_(centrado) {
  setObjectName(QStringLiteral("VentanaTip"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Lets the screen show through around the balloon, where paintEvent paints nothing.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  colorTexto_ = ColorQt(ColorSistema(ColorTextoInfo));
  colorFondo_ = ColorQt(ColorSistema(ColorFondoInfo));
  fuente_ = FuenteVyr(QStringLiteral("Tahoma"), 8);
  ocultar_.setSingleShot(true);
  ocultar_.setInterval(kEsperaOcultar);
  connect(&ocultar_, &QTimer::timeout, this, &QWidget::hide);
}

VentanaTip::~VentanaTip() = default;

void VentanaTip::FijarColorTexto(uint32_t rgb) {
  if (rgb != 0) colorTexto_ = ColorQt(rgb);
}

void VentanaTip::FijarColorFondo(uint32_t rgb) {
  if (rgb != 0) colorFondo_ = ColorQt(rgb);
}

void VentanaTip::FijarFuente(const QString& nombre, int puntos) {
  fuente_ = FuenteVyr(nombre.trimmed(), std::clamp(puntos, 8, 36));
}

// Lines break only where the text itself breaks, as no wrapping is asked for. A 100 by 13 pixel
// text without title or icon gives 112 by 25; a balloon adds 8 and 14, making 120 by 39.
QSize VentanaTip::Medir() const {
  const QFontMetrics fm(fuente_);
  QFont negrita = fuente_;
  negrita.setBold(true);
  const QFontMetrics fmTitulo(negrita);
  const QRect texto = fm.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, texto_);
  int ancho = texto.width();
  int alto = texto.height();
  if (!titulo_.isEmpty() || icono_ != 0) {
    const int anchoTitulo = (icono_ != 0 ? kLadoIcono + 4 : 0) + fmTitulo.horizontalAdvance(titulo_);
    ancho = std::max(ancho, anchoTitulo);
    alto += std::max(kLadoIcono, fmTitulo.height()) + 4;
  }
  QSize s(ancho + 2 * kMargen, alto + 2 * kMargen);
  if (estilo_ == 1) s += QSize(2 * kRadio - 2 * kMargen + 6, kPunta + 2);
  return s;
}

void VentanaTip::Mostrar(const QPoint& cursor) {
  const QSize s = Medir();
  resize(s);
  QPoint punta = cursor + QPoint(0, 20);
  if (centrado_ && duenio_) {
    const QRect herramienta(duenio_->mapToGlobal(QPoint(0, 0)), duenio_->size());
    punta = QPoint(herramienta.center().x(), herramienta.bottom() + 1);
  }
  QRect pantalla(0, 0, 1 << 20, 1 << 20);
  if (const QScreen* scr = QGuiApplication::screenAt(cursor)) pantalla = scr->availableGeometry();
  else if (const QScreen* primaria = QGuiApplication::primaryScreen()) pantalla = primaria->availableGeometry();
  int x = (centrado_ || estilo_ == 1) ? punta.x() - s.width() / 2 : punta.x();
  // An uncentred balloon reaches left of its target by a quarter of its width, 22 pixels at most:
  // 15 for a width of 60, 22 for 120.
  if (estilo_ == 1 && !centrado_) x = punta.x() - std::min(s.width() / 4, 2 * kRadio + 8);
  int y = punta.y();
  haciaArriba_ = false;
  // Without room below, the tip goes above the cursor, centred or not. With bottom 1039, cursor
  // 1010 and height 39, y starts at 1030; 1069 exceeds 1039, so y becomes 969.
  if (y + s.height() > pantalla.bottom()) {
    y = cursor.y() - s.height() - 2;
    haciaArriba_ = true;
  }
  // The inner max keeps the upper limit from dropping below the lower one, which std::clamp
  // forbids; a tip wider than the screen starts at its left edge.
  x = std::clamp(x, pantalla.left(), std::max(pantalla.left(), pantalla.right() - s.width()));
  // Worked out after x is clamped, so the stem follows the target when the tip was pushed
  // sideways. The limits keep the 12 pixel stem off the rounded corners: 9 to 99 in a 120 pixel
  // tip.
  puntaX_ = std::clamp(punta.x() - x, kRadio + 2, std::max(kRadio + 2, s.width() - kRadio - 14));
  move(x, y);
  show();
  raise();
  ocultar_.start();
}

void VentanaTip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor borde = colorTexto_;
  QRectF cuerpo = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (estilo_ == 1) {
    QRectF globo = haciaArriba_ ? cuerpo.adjusted(0, 0, 0, -kPunta) : cuerpo.adjusted(0, kPunta, 0, 0);
    QPainterPath camino;
    camino.addRoundedRect(globo, kRadio, kRadio);
    QPainterPath punta;
    if (haciaArriba_) {
      // The stem's base lies 1 pixel inside the body so that united() merges them into one outline
      // with no line across the joint.
      punta.moveTo(puntaX_, globo.bottom() - 1);
      punta.lineTo(puntaX_, cuerpo.bottom());
      punta.lineTo(puntaX_ + 12, globo.bottom() - 1);
    } else {
      punta.moveTo(puntaX_, globo.top() + 1);
      punta.lineTo(puntaX_, cuerpo.top());
      punta.lineTo(puntaX_ + 12, globo.top() + 1);
    }
    punta.closeSubpath();
    camino = camino.united(punta);
    p.setPen(QPen(borde, 1));
    p.setBrush(colorFondo_);
    p.drawPath(camino);
    // 4 pixels a side here plus kMargen make 10, matching the 20 pixels of width Medir adds to a
    // balloon's text.
    cuerpo = globo.adjusted(kRadio - kMargen + 3, 0, -(kRadio - kMargen + 3), 0);
  } else {
    // drawRect covers one pixel more than the rectangle's size, hence the -1 below; antialiasing
    // would smear the thin border.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), colorFondo_);
    p.setPen(borde);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  QRect zona = cuerpo.toRect().adjusted(kMargen, kMargen, -kMargen, -kMargen);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (!titulo_.isEmpty() || icono_ != 0) {
    QFont negrita = fuente_;
    negrita.setBold(true);
    const int altoTitulo = std::max(kLadoIcono, QFontMetrics(negrita).height());
    int xTitulo = zona.left();
    if (icono_ != 0) {
      DibujarIcono(p, QRect(zona.left(), zona.top() + (altoTitulo - kLadoIcono) / 2, kLadoIcono, kLadoIcono), icono_);
      xTitulo += kLadoIcono + 4;
    }
    p.setFont(negrita);
    p.setPen(colorTexto_);
    p.drawText(QRect(xTitulo, zona.top(), zona.right() - xTitulo + 1, altoTitulo), Qt::AlignLeft | Qt::AlignVCenter,
               titulo_);
    zona.setTop(zona.top() + altoTitulo + 4);
  }
  p.setFont(fuente_);
  p.setPen(colorTexto_);
  p.drawText(zona, Qt::AlignLeft | Qt::AlignTop, texto_);
}

}  // namespace cimbra
