#include "core/ui/BosquejoDialogo.h"

#include <QPainter>

namespace cimbra {

BosquejoDialogo::BosquejoDialogo(QWidget* padre, int ancho, int alto) : QWidget(padre), dibujo_(ancho, alto) {
  setObjectName(QStringLiteral("QzPanel1"));
  setFixedSize(dibujo_);
}

void BosquejoDialogo::PanelDeForma(QSize tamano) { setFixedSize(tamano.expandedTo(dibujo_)); }

void BosquejoDialogo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(250, 250, 247));
  p.setPen(QColor(160, 160, 160));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPointSizeF(8);
  p.setFont(letra);
  p.translate((width() - dibujo_.width()) / 2, (height() - dibujo_.height()) / 2);
  Dibujar(p);
}

}  // namespace cimbra
