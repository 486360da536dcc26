#pragma once
// "Resultado Gráfico del Análisis y Diseño": the resistant lines of the analysed mat, one at a
// time, as shear and moment diagrams, deflected shape or design of the line.
#include <QDialog>
#include <QWidget>

#include "mat/engine/DiagramasLosaF.h"

class QLabel;
class QMenu;
class QToolBar;

namespace cimbra {

class Grid;
class VyrButton;
class VyrCombo;
class VyrFrame;
class VyrPanel;
class VyrProgressBar;

// The drawing surface of the window: redrawn at every paint from the window's state.
class VyrToolTip;

class LienzoLineaLosaF : public QWidget {
 public:
  explicit LienzoLineaLosaF(QWidget* padre, std::function<void(Superficie&)> dibujar)
      : QWidget(padre), dibujar_(std::move(dibujar)) {
    setFocusPolicy(Qt::StrongFocus);
  }
  std::function<bool(QKeyEvent* evento)> teclas;  // true when the key was used
  // The view: the drawing is made on a surface `zoom` times the canvas and shown moved by the
  // pan offsets (pixels), so zooming keeps text and lines sharp.
  double zoom = 1.0;
  QPoint desplazamiento;
  std::function<void(QMouseEvent*)> raton;  // press, move and release
  std::function<void(int pasos)> rueda;     // notches away from the user positive

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  std::function<void(Superficie&)> dibujar_;
  int restoRueda_ = 0;  // wheel delta not yet a whole notch
};

class LosaFDiagramas : public QDialog {
  Q_OBJECT
 public:
  explicit LosaFDiagramas(QWidget* padre = nullptr);
  const QString& mensaje() const { return mensaje_; }
  void ElegirLinea(int linea);  // 1.. as the list numbers lines
  void ElegirCaso(int caso);    // 1.. entry of the case list
  void ElegirVista(VistaDiagramaLosaF vista);
  int linea() const;
  // Draws the current line, case and view on `sup` (the screen and the tests).
  void Dibujar(Superficie& sup);
  // Previous (k 0) or next (k 1) line; nothing at the first or last.
  void MoverLinea(int k);
  bool puedeMover(int k) const;
  // The drawing on show, drawn off-screen at the export size, into the drawing-export window:
  // the button's larger picture, which gives the focus back to the drawing, or the tool's.
  void ExportarImagen();
  void EjecuteExportarGrafico();
  // The report pictures: the active line, or every line, in the view on show, stored in the
  // working report database (Generales and Grafico) with the options of OpcionGraficoE.
  // The drawings into the working report database; why not (a full disk named), or empty.
  QString GuardeGraficos();
  void ReporteGraficos();  // options, pictures and the drawing-report dialog
  // Navigation of the drawing: steps of 0.1, never below 0.3; extents resets zoom, pan and pan mode.
  void EjecuteZoomIn();
  void EjecuteZoomOut();
  void EjecuteZoomExtents();
  void EjecutePanRealtime();
  // The toolbar's switches: each line scaled to its own maxima, and the background grid.
  void EscalaDiagramas();
  void CuadriculaFondo();
  bool escalaPorLinea() const { return escalaPorLinea_; }
  double zoom() const;
  QPoint desplazamiento() const;
  bool panActivo() const { return panActivo_; }
  QToolBar* Menu1 = nullptr;
  QMenu* MenuPantalla = nullptr;
  Grid* Spread1 = nullptr;
  VyrCombo* Combo1 = nullptr;
  VyrToolTip* Tip1 = nullptr;
  QLabel* LblDiseno = nullptr;
  QLabel* Linea = nullptr;  // "LÍNEA RESISTENTE " and the line shown
  VyrPanel* Panel3 = nullptr;   // holds Linea, on the drawing
  VyrPanel* QzPanel3 = nullptr; // holds the view buttons and the case list, on the drawing
  VyrButton *QzButton1 = nullptr, *QzButton2 = nullptr, *QzButton3 = nullptr, *QzButton8 = nullptr;
  VyrButton *QzButton11 = nullptr, *Button1 = nullptr;
  // The progress panel of the report pictures, shown only while they are drawn.
  VyrPanel* QzPanelP = nullptr;
  VyrFrame* QzFrameP = nullptr;
  VyrProgressBar* ProgressBar1 = nullptr;
  QLabel* QzLabel4 = nullptr;
  QWidget* Picture1() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The line's panel at the drawing's top left, the view panel at its top right, the toolbar under them.
  void ColocarPaneles();
  void LlenarCasos(bool factores = true);
  void RotularLinea(int linea);
  void Redibujar();
  void ExportarDibujo(bool desdeBoton);
  QString mensaje_;
  ResultadosLosaF resultados_;
  MaximasLosaF maximas_;
  VistaDiagramaLosaF vista_ = VistaDiagramaLosaF::Diseno;
  LienzoLineaLosaF* lienzo_ = nullptr;
  QLabel* aviso_ = nullptr;
  bool panActivo_ = false;
  bool listaDesplegada_ = false;  // the case list was dropped down: its next choice focuses the drawing
  Qt::CursorShape punteroPan_ = Qt::OpenHandCursor;  // pan mode's pointer: the open hand, the drag's after a press
  bool escalaPorLinea_ = false;
  bool guardandoGraficos_ = false;
  bool colocando_ = false;  // the panels are being placed
  QPoint anterior_;
};

}  // namespace cimbra
