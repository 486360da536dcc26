/*
 * Paints a column header of several rows whose cells can span rows and sections, and keeps the
 * leading sections in place while the others scroll. Texts and spans sit in hashes keyed by row
 * (high 32 bits) and section (low 32 bits), and a span is stored only at its top left cell, the
 * anchor. Painting asks ancla() for the owner of a position and draws the anchors alone. Mouse
 * events over the frozen band are shifted before QHeaderView sees them, so that clicks and
 * resizing reach the section drawn there.
 */
#include "platform/grid/EncabezadoGrid.h"

#include <QPainter>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyleOptionHeader>
#include <algorithm>
#include <limits>

namespace cimbra {

EncabezadoGrid::EncabezadoGrid(QWidget* parent) : QHeaderView(Qt::Horizontal, parent), altos_(1, 20) {
  setSectionsClickable(true);
  setHighlightSections(false);
  setMinimumSectionSize(1);
}

// At least one row stays. Texts and spans anchored in removed rows are dropped, so they don't
// return if rows are added later; a span that starts in a kept row and reaches beyond is cut when
// painted.
void EncabezadoGrid::fijarFilas(int filas) {
  filas = std::max(1, filas);
  // New rows copy the last row's height: heights 20 and 17 taken to four rows become 20, 17, 17,
  // 17.
  altos_.resize(static_cast<size_t>(filas), altos_.empty() ? 20 : altos_.back());
  for (auto it = textos_.begin(); it != textos_.end();) {
    if (static_cast<int>(it.key() >> 32) >= filas) it = textos_.erase(it); else ++it;
  }
  for (auto it = uniones_.begin(); it != uniones_.end();) {
    if (static_cast<int>(it.key() >> 32) >= filas) it = uniones_.erase(it); else ++it;
  }
  updateGeometry();
  viewport()->update();
}

// Rows outside the header are ignored and a negative height counts as 0. The size hint depends on
// these heights, hence updateGeometry.
void EncabezadoGrid::fijarAlto(int fila, int pixeles) {
  if (fila < 0 || fila >= filas()) return;
  altos_[static_cast<size_t>(fila)] = std::max(0, pixeles);
  updateGeometry();
  viewport()->update();
}

int EncabezadoGrid::alto(int fila) const {
  if (fila < 0 || fila >= filas()) return 0;
  return altos_[static_cast<size_t>(fila)];
}

int EncabezadoGrid::altoTotal() const {
  int total = 0;
  for (int h : altos_) total += h;
  return total;
}

void EncabezadoGrid::fijarTexto(int fila, int seccion, const QString& texto) {
  if (fila < 0 || fila >= filas() || seccion < 0) return;
  // An empty text is stored as no entry, and texto() gives an empty string for a missing key.
  if (texto.isEmpty()) textos_.remove(Clave(fila, seccion));
  else textos_.insert(Clave(fila, seccion), texto);
  viewport()->update();
}

QString EncabezadoGrid::texto(int fila, int seccion) const { return textos_.value(Clave(fila, seccion)); }

void EncabezadoGrid::unir(int fila, int seccion, int filas, int secciones) {
  if (fila < 0 || fila >= this->filas() || seccion < 0) return;
  // The rows are cut to those below the anchor: in a header of three rows, five rows asked for
  // from row 1 become two. Sections are not cut here, so whoever uses a span limits it to the
  // section count.
  filas = std::clamp(filas, 1, this->filas() - fila);
  secciones = std::max(1, secciones);
  // A span of one cell is the same as none, so setting 1 x 1 undoes a union.
  if (filas == 1 && secciones == 1) uniones_.remove(Clave(fila, seccion));
  else uniones_.insert(Clave(fila, seccion), {filas, secciones});
  viewport()->update();
}

// Walks all the spans for each call. Spans must not overlap, because the hash has no fixed order
// and the first one that covers the cell wins.
void EncabezadoGrid::ancla(int fila, int seccion, int& filaAncla, int& seccionAncla) const {
  for (auto it = uniones_.cbegin(); it != uniones_.cend(); ++it) {
    const int f = static_cast<int>(it.key() >> 32);
    const int s = static_cast<int>(it.key() & 0xffffffffu);
    if (fila >= f && fila < f + it.value().first && seccion >= s && seccion < s + it.value().second) {
      filaAncla = f;
      seccionAncla = s;
      return;
    }
  }
  filaAncla = fila;
  seccionAncla = seccion;
}

void EncabezadoGrid::extension(int fila, int seccion, int& filas, int& secciones) const {
  const auto par = uniones_.value(Clave(fila, seccion), {1, 1});
  filas = par.first;
  secciones = par.second;
}

// With 3 sections, keys of sections 0 to 2 stay. A span is judged by its anchor alone.
void EncabezadoGrid::recortar(int secciones) {
  for (auto it = textos_.begin(); it != textos_.end();) {
    if (static_cast<int>(it.key() & 0xffffffffu) >= secciones) it = textos_.erase(it); else ++it;
  }
  for (auto it = uniones_.begin(); it != uniones_.end();) {
    if (static_cast<int>(it.key() & 0xffffffffu) >= secciones) it = uniones_.erase(it); else ++it;
  }
}

QSize EncabezadoGrid::sizeHint() const {
  QSize base = QHeaderView::sizeHint();
  base.setHeight(altoTotal());
  return base;
}

QSize EncabezadoGrid::minimumSizeHint() const {
  QSize base = QHeaderView::minimumSizeHint();
  base.setHeight(altoTotal());
  return base;
}

void EncabezadoGrid::fijarCongeladas(int secciones) {
  congeladas_ = std::max(0, secciones);
  viewport()->update();
}

int EncabezadoGrid::anchoCongelado() const {
  int ancho = 0;
  for (int s = 0; s < std::min(congeladas_, count()); ++s) ancho += sectionSize(s);
  return ancho;
}

void EncabezadoGrid::paintEvent(QPaintEvent* evento) {
  QPainter pintor(viewport());
  const int n = count();
  // Top edge of each row plus the bottom of the last: heights 20 and 17 give 0, 20, 37. A span's
  // height is the difference of two entries.
  std::vector<int> y(altos_.size() + 1, 0);
  for (size_t k = 0; k < altos_.size(); ++k) y[k + 1] = y[k] + altos_[k];
  // Scrolled sections pass under the frozen band, which is painted last at the sections' own places.
  const int banda = offset() > 0 ? anchoCongelado() : 0;
  const QRect visible = viewport()->rect();
  // Open to the right: a cell cut by the window's edge keeps its text where it always is.
  const QRect desplazable = banda > 0 ? QRect(banda, 0, std::numeric_limits<int>::max() / 2, visible.height()) : QRect();
  const QRect fija(0, 0, banda, visible.height());

  // Draws one anchor cell with its left edge at viewport position x, cut to `zona`; a null `zona`
  // means no cut, which is the case while nothing is scrolled.
  auto pintar = [&](int fila, int sa, int x, const QRect& zona) {
    int filasUnidas = 1, seccionesUnidas = 1;
    extension(fila, sa, filasUnidas, seccionesUnidas);
    int ancho = 0;
    for (int k = sa; k < std::min(n, sa + seccionesUnidas); ++k) ancho += sectionSize(k);
    // Sections of no width leave nothing to draw.
    if (ancho <= 0) return;
    const QRect rect(x, y[static_cast<size_t>(fila)], ancho,
                     y[static_cast<size_t>(std::min(filas(), fila + filasUnidas))] - y[static_cast<size_t>(fila)]);
    // A cell partly under the band is drawn on its part in view, its text centred there.
    const QRect recorte = zona.isNull() ? rect : rect.intersected(zona);
    if (recorte.isEmpty() || !recorte.intersects(evento->rect())) return;

    QStyleOptionHeader opcion;
    initStyleOption(&opcion);
    opcion.rect = recorte;
    opcion.section = sa;
    opcion.text = texto(fila, sa);
    opcion.textAlignment = Qt::AlignCenter;
    opcion.iconAlignment = Qt::AlignCenter;
    opcion.state |= QStyle::State_Enabled;
    opcion.position = QStyleOptionHeader::Middle;
    opcion.selectedPosition = QStyleOptionHeader::NotAdjacent;
    pintor.save();
    pintor.setClipRect(recorte);
    style()->drawControl(QStyle::CE_Header, &opcion, &pintor, this);
    pintor.restore();
  };

  // The style may set its own clip for a section, so the band goes over whatever spilled into it.
  for (const bool enBanda : {false, true}) {
    if (enBanda && banda == 0) break;
    for (int fila = 0; fila < filas(); ++fila) {
      for (int s = 0; s < (enBanda ? std::min(n, congeladas_) : n); ++s) {
        int fa = 0, sa = 0;
        ancla(fila, s, fa, sa);
        if (fa != fila || sa != s) continue;   // covered by another cell's span
        // sectionPosition ignores the scroll offset, which keeps the band still;
        // sectionViewportPosition in the other pass follows it.
        if (enBanda) pintar(fila, sa, sectionPosition(sa), fija);
        else pintar(fila, sa, sectionViewportPosition(sa), desplazable);
      }
    }
  }
}

// Passes the event to the base handler, first moving it when it falls on the band of a scrolled
// header. With an offset of 150, a press at x 40 is sent as -110; the base adds the offset and
// finds the section at 40, the one seen there.
template <typename Manejador>
void EncabezadoGrid::enLaBanda(QMouseEvent* evento, Manejador manejador) {
  const QPointF punto = evento->position();
  if (offset() <= 0 || punto.x() >= anchoCongelado()) {
    manejador(evento);
    return;
  }
  // Where the frozen section lies in the scrolled header's own coordinates.
  QMouseEvent movido(evento->type(), QPointF(punto.x() - offset(), punto.y()), evento->scenePosition(),
                     evento->globalPosition(), evento->button(), evento->buttons(), evento->modifiers(),
                     evento->pointingDevice());
  manejador(&movido);
  // Qt reads the accepted flag from the event it sent, not from the copy.
  evento->setAccepted(movido.isAccepted());
}

void EncabezadoGrid::mousePressEvent(QMouseEvent* evento) {
  enLaBanda(evento, [this](QMouseEvent* e) { QHeaderView::mousePressEvent(e); });
}

void EncabezadoGrid::mouseMoveEvent(QMouseEvent* evento) {
  enLaBanda(evento, [this](QMouseEvent* e) { QHeaderView::mouseMoveEvent(e); });
}

void EncabezadoGrid::mouseReleaseEvent(QMouseEvent* evento) {
  enLaBanda(evento, [this](QMouseEvent* e) { QHeaderView::mouseReleaseEvent(e); });
}

void EncabezadoGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
  enLaBanda(evento, [this](QMouseEvent* e) { QHeaderView::mouseDoubleClickEvent(e); });
}

}  // namespace cimbra
