/*
 * Keeps an off-screen picture as large as the widget and copies it to the screen when Qt asks for
 * a repaint.
 */
#include "diseno/ui/SuperficieVentana.h"

#include <QPainter>
#include <QResizeEvent>

namespace cimbra {

SuperficieVentana::SuperficieVentana(QWidget* padre) : QWidget(padre) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt does not erase the background under this attribute, so paintEvent has to cover the widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void SuperficieVentana::Refrescar() {
  superficie_.Imagen();
  update();
}

void SuperficieVentana::Limpiar() {
  superficie_.Cls();
  update();
}

void SuperficieVentana::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& imagen = superficie_.Imagen();
  if (imagen.isNull()) {
    p.fillRect(rect(), ColorQt(superficie_.BackColor()));
    return;
  }
  p.drawImage(0, 0, imagen);
}

void SuperficieVentana::resizeEvent(QResizeEvent* e) {
  superficie_.Redimensionar(std::max(1, e->size().width()), std::max(1, e->size().height()));
  QWidget::resizeEvent(e);
}

}  // namespace cimbra
