#pragma once
// The drawing export window: shows the drawing of the window named by VentanaActiva in a
// scrollable viewer, in colours, grey scale or black and white, and saves it as BMP or JPEG
// at its full size in the folder CarpetaGraficos.
#include <QDialog>
#include <QImage>

class QLabel;
class QScrollArea;

namespace cimbra {

class VyrOption;
class VyrToolTip;

class ExportarGrafico : public QDialog {
 public:
  explicit ExportarGrafico(QWidget* padre = nullptr);

  void ColoquePantalla();
  void Efecto(int indice);    // 0 colours, 1 grey scale, 3 black and white
  bool ExportarPantalla();    // save dialog, then the file; true when a file was written
  const QImage& ImagenMostrada() const { return mostrada_; }

  VyrOption* Colores[3];  // QzOption1 (0), (1), (3)
  VyrOption* Bmp;         // Option1
  VyrOption* Jpg;         // Option2

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QImage original_;
  QImage mostrada_;
  QScrollArea* visor_;
  QLabel* dibujo_;
  VyrToolTip* tip_;
};

}  // namespace cimbra
