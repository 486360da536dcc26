/*
 * Paints the filter pictures in code with QPainter on transparent pixmaps, so no image files are
 * loaded. The still funnel and the animation strip share DibujarEmbudo, which scales one six-point
 * outline from its top left corner. The strip holds its frames side by side in one pixmap, so
 * whoever plays it must cut it into squares as wide as the strip is high.
 */
#include "core/ui/ImagenesFiltro.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace cimbra {

// An arrow back.
QPixmap ImagenRetorno() {
  QPixmap imagen(20, 20);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 110, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath arco;
  arco.moveTo(16, 16);
  arco.cubicTo(16, 8, 12, 6, 5, 6);
  p.drawPath(arco);
  p.setBrush(QColor(0, 110, 60));
  p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(7, 2), QPointF(7, 10)}));
  return imagen;
}

namespace {

void DibujarEmbudo(QPainter& p, double x, double y, double escala, const QColor& color) {
  p.setPen(QPen(color.darker(160), 1.2));
  p.setBrush(color);
  p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 16 * escala, y), QPointF(x + 10 * escala, y + 8 * escala),
                           QPointF(x + 10 * escala, y + 15 * escala), QPointF(x + 6 * escala, y + 17 * escala),
                           QPointF(x + 6 * escala, y + 8 * escala)}));
}

}  // namespace

QPixmap ImagenFiltrado() {
  QPixmap imagen(20, 20);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  DibujarEmbudo(p, 2, 1, 1.0, QColor(230, 120, 20));
  return imagen;
}


QPixmap TiraFiltrado() {
  constexpr int lado = 28;
  QPixmap tira(lado * kCuadrosFiltro, lado);
  tira.fill(Qt::transparent);
  QPainter p(&tira);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int k = 0; k < kCuadrosFiltro; ++k) {
    const double x0 = k * lado;
    DibujarEmbudo(p, x0 + 4, 2, 1.25, QColor(230, 120, 20));
    // The drop's centre goes down evenly from 4 in the first frame to 24 in the last: with 25
    // frames, k = 12 gives 14.
    const double caida = 4 + 20.0 * k / (kCuadrosFiltro - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(QPointF(x0 + 14, caida), 2.0, 2.6);
  }
  return tira;
}

}  // namespace cimbra
