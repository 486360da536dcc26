/*
 * Lets callers draw into a picture box once and have it repainted from memory. Pintar and Limpiar
 * change imagen_ and request an update, and paintEvent copies imagen_ inside the frame. Border and
 * size changes go through AjustarImagen, which keeps imagen_ as large as the inner area.
 */
#include "controls/imaging/ui/CajaImagen.h"

#include <QPainter>
#include <algorithm>

#include "controls/imaging/CBitmap.h"

namespace cimbra {

CajaImagen::CajaImagen(QWidget* padre) : QFrame(padre), fondo_(palette().color(QPalette::Button)) {
  FijarBorde(true);
  AjustarImagen();
}

void CajaImagen::FijarColorFondo(const QColor& color) {
  fondo_ = color;
  Limpiar();
}

void CajaImagen::FijarBorde(bool conBorde) {
  setFrameStyle(conBorde ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(conBorde ? 2 : 0);
  AjustarImagen();
}

QSize CajaImagen::Tamano() const { return PixelsToTwips(size()); }

void CajaImagen::FijarTamano(const QSize& twips) {
  const QSize p = TwipsToPixels(twips);
  resize(std::max(p.width(), 0), std::max(p.height(), 0));
  // Qt delays the resize event of a hidden widget, so the image is adjusted here as well.
  AjustarImagen();
}

QSize CajaImagen::TamanoInterior() const { return PixelsToTwips(contentsRect().size()); }

void CajaImagen::Limpiar() {
  imagen_.fill(fondo_);
  update();
}

void CajaImagen::Pintar(const QImage& imagen, const QRect& destino) {
  // An empty inner area leaves a null image, on which no QPainter can open.
  if (imagen_.isNull()) return;
  QPainter p(&imagen_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(destino, imagen);
  update();
}

QImage CajaImagen::Copiar(const QRect& origen) const { return imagen_.copy(origen); }

void CajaImagen::paintEvent(QPaintEvent* evento) {
  QFrame::paintEvent(evento);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), imagen_);
}

void CajaImagen::resizeEvent(QResizeEvent* evento) {
  QFrame::resizeEvent(evento);
  AjustarImagen();
}

// The persistent image follows the inner area; what it held stays where it was.
void CajaImagen::AjustarImagen() {
  const QSize interior = contentsRect().size().expandedTo(QSize(0, 0));
  // Stopping at an equal size keeps repeated calls from copying the image again.
  if (imagen_.size() == interior) return;
  QImage nueva(interior, QImage::Format_RGB32);
  if (!nueva.isNull()) {
    nueva.fill(fondo_);
    if (!imagen_.isNull()) {
      QPainter p(&nueva);
      p.drawImage(0, 0, imagen_);
    }
  }
  imagen_ = nueva;
}

}  // namespace cimbra
