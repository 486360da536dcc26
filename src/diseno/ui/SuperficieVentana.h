#pragma once
// The on-screen drawing surface of a design window (the original's Picture1): a widget that
// shows a Superficie of its own size. The window draws on Superficie() and calls Refrescar();
// mouse, keys, wheel and focus reach the window through an event filter.
#include <QWidget>

#include "platform/drawing/Superficie.h"

namespace cimbra {

class SuperficieVentana : public QWidget {
  Q_OBJECT

 public:
  explicit SuperficieVentana(QWidget* padre = nullptr);

  Superficie& Dibujo() { return superficie_; }
  // Shows what was drawn (the surface's picture) at once.
  void Refrescar();
  // Clears the picture to the background colour.
  void Limpiar();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  Superficie superficie_;
};

}  // namespace cimbra
