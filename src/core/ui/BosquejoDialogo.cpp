/*
 * Panel for a dialog's sketch, which paints its own ground and border and leaves the drawing to
 * Dibujar. The drawing has a fixed size and is centred in the panel; Origen gives its corner to
 * both the painter and the labels, which keeps lettering and lines together.
 */
#include "core/ui/BosquejoDialogo.h"

#include <QLabel>
#include <QPainter>

namespace cimbra {

namespace {

// The sketches' lettering: Tahoma 8 in the outline's colour.
QFont LetraBosquejo() {
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPointSizeF(8);
  return letra;
}
const QColor kColorLetra(26, 33, 34);

}  // namespace

BosquejoDialogo::BosquejoDialogo(QWidget* padre, int ancho, int alto) : QWidget(padre), dibujo_(ancho, alto) {
  setObjectName(QStringLiteral("QzPanel1"));
  setFixedSize(dibujo_);
}

void BosquejoDialogo::PanelDeForma(QSize tamano) {
  // Never smaller than the drawing, so Origen is not negative. A drawing 200 wide in a panel of
  // 300 starts at 50.
  setFixedSize(tamano.expandedTo(dibujo_));
  ColocarRotulos();
}

QPoint BosquejoDialogo::Origen() const {
  return {(width() - dibujo_.width()) / 2, (height() - dibujo_.height()) / 2};
}

QLabel* BosquejoDialogo::RotuloEnDibujo(const QString& nombre, const QString& texto, QRect lugar) {
  auto* l = new QLabel(texto, this);
  l->setObjectName(nombre);
  l->setFont(LetraBosquejo());
  l->setAlignment(Qt::AlignCenter);
  QPalette paleta = l->palette();
  paleta.setColor(QPalette::WindowText, kColorLetra);
  l->setPalette(paleta);
  // Kept in drawing coordinates, because ColocarRotulos adds the origin on each call.
  rotulos_.emplace_back(l, lugar);
  ColocarRotulos();
  return l;
}

void BosquejoDialogo::ColocarRotulos() {
  for (const auto& [rotulo, lugar] : rotulos_) rotulo->setGeometry(lugar.translated(Origen()));
}

void BosquejoDialogo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(250, 250, 247));
  p.setPen(QColor(160, 160, 160));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(LetraBosquejo());
  // Shifted only now, as the ground and border use panel coordinates.
  p.translate(Origen());
  Dibujar(p);
}

}  // namespace cimbra
