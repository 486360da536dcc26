#pragma once
// The sketch panel of a data dialog ("QzPanel1"): a fixed size, a pale ground in a grey outline
// and the Tahoma 8 lettering; the dialog's sketch draws on it in Dibujar.
#include <QWidget>

class QPainter;

namespace cimbra {

class BosquejoDialogo : public QWidget {
 public:
  BosquejoDialogo(QWidget* padre, int ancho, int alto);

 protected:
  virtual void Dibujar(QPainter& p) = 0;
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace cimbra
