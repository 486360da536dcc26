#pragma once
// "LINEAS RESISTENTES DEL GRID": the mat's resistant lines in X and in Y, each list in its own
// grid (number, x and Y of the line's point, axis name). "Nueva" adds a row at the end of its
// grid, "Eliminar" removes the active row after asking; the grids are a working copy, and only
// "Sí" to the accept question replaces both lists of the model (CambioJuntas -1).
#include <QDialog>

#include <vector>

#include "mat/engine/OperacionesLosaF.h"


namespace cimbra {

class VyrFrame;

class Grid;
class VyrButton;
class VyrToolTip;

class LosaFLineaR : public QDialog {
  Q_OBJECT

 public:
  explicit LosaFLineaR(QWidget* padre = nullptr);

  void Nueva(int direccion);     // 0: QzButton1 (X), 1: QzButton5 (Y)
  void Eliminar(int direccion);  // 0: QzButton4 (X), 1: QzButton2 (Y)
  void Aceptar();                // QzButton3
  // The rows of one grid as lines (a blank coordinate counts as 0).
  std::vector<LineaResistenteLosaF> Lineas(int direccion) const;

  VyrFrame *QzFrame1 = nullptr, *QzFrame2 = nullptr, *QzFrame3 = nullptr;
  Grid *Spread1 = nullptr, *Spread2 = nullptr;
  VyrButton *QzButton1 = nullptr, *QzButton4 = nullptr, *QzButton5 = nullptr, *QzButton2 = nullptr;
  VyrButton *QzButton3 = nullptr, *QzButton7 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  Grid* Rejilla(int direccion) const { return direccion == 0 ? Spread1 : Spread2; }
  void ConfigurarSpread(Grid& g);
  void ColoquePantalla();
  void Llenar(Grid& g, const std::vector<LineaResistenteLosaF>& lineas);
  bool editando_ = false;  // a cell was edited since the last Esc
};

}  // namespace cimbra
