#pragma once
// The drawing export window: shows the drawing of the window named by VentanaActiva in a
// scrollable viewer, in colours, grey scale or black and white, and saves it as BMP or JPEG
// at its full size in the folder CarpetaGraficos.
#include <QDialog>
#include <QImage>
#include <optional>

#include "reports/engine/ErrorReporte.h"

class QFrame;
class QScrollArea;

namespace cimbra {

class VyrFrame;
class VyrOption;
class VyrPanel;
class VyrPicture;
class VyrToolTip;

class ExportarGrafico : public QDialog {
 public:
  explicit ExportarGrafico(QWidget* padre = nullptr);

  void ColoquePantalla();
  void ConfigurarPantalla();  // the frame, the panel and the viewport for the window's height
  void Efecto(int indice);    // 0 colours, 1 grey scale, 3 black and white
  bool ExportarPantalla();    // save dialog, then the file; true when a file was written
  // The picture as the viewer shows it, rendering included; null when it shows none.
  QImage ImagenMostrada() const;

  VyrOption* Colores[3];  // QzOption1 (0), (1), (3)
  VyrOption* Bmp;         // Option1
  VyrOption* Jpg;         // Option2

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  VyrFrame* marco_;       // QzFrame1
  QScrollArea* visor_;    // Picture3, the viewport
  QFrame* contorno_;      // Shape2, its outline
  QWidget* lienzo_;       // what the viewport scrolls
  VyrPicture* dibujo_;    // Picture2, the viewer
  VyrPanel* panel_;       // QzPanel1: the choices and the buttons
  VyrToolTip* tip_;
  std::optional<ErrorReporte> fallo_;  // why the viewer's last save wrote nothing
};

}  // namespace cimbra
