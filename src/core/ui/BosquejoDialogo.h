#pragma once
// The sketch panel of a data dialog ("QzPanel1"): a fixed size, a pale ground in a grey outline
// and the Tahoma 8 lettering; the dialog's sketch draws on it in Dibujar, at its own size, centred
// where the dialog's form makes the panel larger (PanelDeForma).
#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class QPainter;

namespace cimbra {

class BosquejoDialogo : public QWidget {
 public:
  BosquejoDialogo(QWidget* padre, int ancho, int alto);

  // The panel at `tamano`, its form's, the sketch keeping its own size in the middle of it.
  void PanelDeForma(QSize tamano);

 protected:
  // The width of the sketch itself, which Dibujar's coordinates span.
  int AnchoDibujo() const { return dibujo_.width(); }
  virtual void Dibujar(QPainter& p) = 0;
  void paintEvent(QPaintEvent* e) override;
  // A label control `nombre` showing `texto` on the sketch, centred in `lugar` (Dibujar's
  // coordinates), lettered as the sketch is; it moves with the sketch.
  QLabel* RotuloEnDibujo(const QString& nombre, const QString& texto, QRect lugar);

 private:
  // The sketch's top left corner in the panel.
  QPoint Origen() const;
  void ColocarRotulos();

  QSize dibujo_;
  std::vector<std::pair<QLabel*, QRect>> rotulos_;
};

}  // namespace cimbra
