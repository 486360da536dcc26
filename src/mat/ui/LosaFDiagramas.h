#pragma once
// "Resultado Gráfico del Análisis y Diseño": the resistant lines of the analysed mat, one at a
// time, as shear and moment diagrams, deflected shape or design of the line.
#include <QDialog>
#include <QWidget>

#include "mat/engine/DiagramasLosaF.h"

class QComboBox;
class QLabel;

namespace cimbra {

class Grid;
class VyrButton;

// The drawing surface of the window: redrawn at every paint from the window's state.
class LienzoLineaLosaF : public QWidget {
 public:
  explicit LienzoLineaLosaF(QWidget* padre, std::function<void(Superficie&)> dibujar)
      : QWidget(padre), dibujar_(std::move(dibujar)) {
    setFocusPolicy(Qt::StrongFocus);
  }
  std::function<bool(int tecla)> teclas;  // true when the key was used

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  std::function<void(Superficie&)> dibujar_;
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
  // The drawing on show, drawn off-screen at the export size, into the drawing-export window.
  void ExportarImagen();
  // The report pictures: the active line, or every line, in the view on show, stored in the
  // working report database (Generales and Grafico) with the options of OpcionGraficoE.
  void GuardeGraficos();
  void ReporteGraficos();  // options, pictures and the drawing-report dialog
  Grid* Spread1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QLabel* LblDiseno = nullptr;
  VyrButton *QzButton1 = nullptr, *QzButton2 = nullptr, *QzButton3 = nullptr, *QzButton8 = nullptr;
  VyrButton *QzButton11 = nullptr, *Button1 = nullptr;
  QWidget* Picture1() const;

 private:
  void LlenarCasos();
  void Redibujar();
  QString mensaje_;
  ResultadosLosaF resultados_;
  MaximasLosaF maximas_;
  VistaDiagramaLosaF vista_ = VistaDiagramaLosaF::Diseno;
  LienzoLineaLosaF* lienzo_ = nullptr;
  QLabel* aviso_ = nullptr;
};

}  // namespace cimbra
