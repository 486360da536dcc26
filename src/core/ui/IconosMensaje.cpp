/*
 * Draws the icons of the message boxes in code with QPainter, so no image files are needed.
 * IconoMensaje picks a drawing by index; each drawing starts from a transparent canvas made by
 * Lienzo and is returned as a pixmap. The information and question icons share the balloon drawn
 * by Globo and differ only in their sign. Nothing is cached, so each call paints the icon again.
 */
#include "core/ui/IconosMensaje.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "controls/base/Fuentes.h"

namespace cimbra {

namespace {

QImage Lienzo(int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so without this fill stray pixels would show around
  // the drawing.
  img.fill(Qt::transparent);
  return img;
}

// Expects a 32 x 32 canvas, as its coordinates are fixed.
void Globo(QPainter& p, const QString& signo) {
  QPainterPath globo;
  globo.addEllipse(QRectF(1.5, 1.5, 29, 22));
  QPainterPath cola;
  cola.moveTo(8, 19);
  cola.lineTo(5, 30.5);
  cola.lineTo(16, 22);
  cola.closeSubpath();
  // Two corners of the tail lie inside the ellipse. Uniting the shapes gives a single outline,
  // with no line across the place where the tail joins the balloon.
  globo = globo.united(cola);
  QLinearGradient relleno(0, 0, 0, 30);
  relleno.setColorAt(0, QColor(255, 255, 255));
  relleno.setColorAt(1, QColor(214, 230, 247));
  p.setPen(QPen(QColor(38, 94, 166), 1.4));
  p.setBrush(relleno);
  p.drawPath(globo);
  QFont f = FuenteVyr(QStringLiteral("Times New Roman"), 15, true);
  p.setFont(f);
  p.setPen(QColor(22, 72, 160));
  // The text is centred in the ellipse's rectangle, not in the whole shape, so the tail does not
  // pull the sign down.
  p.drawText(QRectF(1.5, 1.5, 29, 22), Qt::AlignCenter, signo);
}

QPixmap Informacion() {
  QImage img = Lienzo(32);
  // The painter is declared after the image so that it is destroyed first; a QPainter must not
  // outlive the device it paints on. The other drawings keep this order too.
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Globo(p, QStringLiteral("i"));
  return QPixmap::fromImage(img);
}

QPixmap Pregunta() {
  QImage img = Lienzo(32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Globo(p, QStringLiteral("?"));
  return QPixmap::fromImage(img);
}

QPixmap Advertencia() {
  QImage img = Lienzo(32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tri;
  tri.moveTo(16, 2);
  tri.lineTo(30.5, 29);
  tri.lineTo(1.5, 29);
  tri.closeSubpath();
  QLinearGradient relleno(0, 2, 0, 29);
  relleno.setColorAt(0, QColor(255, 236, 110));
  relleno.setColorAt(1, QColor(246, 190, 0));
  p.setPen(QPen(QColor(150, 105, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(relleno);
  p.drawPath(tri);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  QPainterPath barra;
  // The bar narrows from 3.6 at the top to 1.8 at y = 21. The dot spans 22.7 to 26.5, which leaves
  // a gap of 1.7 between them.
  barra.moveTo(14.2, 10);
  barra.lineTo(17.8, 10);
  barra.lineTo(16.9, 21);
  barra.lineTo(15.1, 21);
  barra.closeSubpath();
  p.drawPath(barra);
  p.drawEllipse(QPointF(16, 24.6), 1.9, 1.9);
  return QPixmap::fromImage(img);
}

QPixmap Error() {
  QImage img = Lienzo(32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient's centre lies up and to the left of the disc's, at (16, 16), which puts the
  // highlight there and makes the disc look round.
  QRadialGradient relleno(QPointF(12, 10), 20);
  relleno.setColorAt(0, QColor(245, 96, 86));
  relleno.setColorAt(1, QColor(190, 20, 20));
  p.setPen(QPen(QColor(140, 10, 10), 1.2));
  p.setBrush(relleno);
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
  return QPixmap::fromImage(img);
}

QPixmap Emblema() {
  QImage img = Lienzo(48);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Four waving panes: red and green above, blue and yellow below.
  auto pane = [&p](QPointF a, QPointF b, QPointF c, QPointF d, const QColor& color) {
    // The corners run clockwise from the upper left. Along the top the control points sit 2 above
    // a and 2 below b, which makes the wave. The bottom edge is drawn from right to left, so its
    // signs are swapped to make it wave in parallel with the top.
    QPainterPath ruta;
    ruta.moveTo(a);
    ruta.cubicTo(QPointF((a.x() + b.x()) / 2, a.y() - 2), QPointF((a.x() + b.x()) / 2, b.y() + 2), b);
    ruta.lineTo(c);
    ruta.cubicTo(QPointF((c.x() + d.x()) / 2, c.y() + 2), QPointF((c.x() + d.x()) / 2, d.y() - 2), d);
    ruta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(ruta);
  };
  pane(QPointF(5, 9), QPointF(22, 7), QPointF(21, 23), QPointF(4, 25), QColor(232, 72, 35));
  pane(QPointF(25, 7), QPointF(44, 6), QPointF(43, 22), QPointF(24, 23), QColor(120, 185, 40));
  pane(QPointF(4, 28), QPointF(21, 26), QPointF(20, 42), QPointF(3, 44), QColor(20, 130, 220));
  pane(QPointF(24, 26), QPointF(43, 25), QPointF(42, 41), QPointF(23, 42), QColor(255, 190, 10));
  return QPixmap::fromImage(img);
}

}  // namespace

// Indices 0 to 3 give 32-pixel icons and 4 a 48-pixel one; any other index gives a null pixmap,
// which callers can detect with isNull().
QPixmap IconoMensaje(int indice) {
  switch (indice) {
    case 0: return Informacion();
    case 1: return Pregunta();
    case 2: return Advertencia();
    case 3: return Error();
    case 4: return Emblema();
    default: return QPixmap();
  }
}

}  // namespace cimbra
