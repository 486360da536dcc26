#pragma once
// "DATOS DE LA LOSA RÍGIDA": the rigid mat's title, thickness, load factor and options, its
// outline, holes, columns and additional points on four tabs with five grids. Salvar checks the
// data, copies it into DatosLosaR and writes the mat's tables; closing with changes asks first.
#include <QDialog>
#include <vector>

namespace cimbra {

class Grid;
class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrFrame;
class VyrLong;
class VyrOption;
class VyrTab;
class VyrText;
class VyrToolTip;

class LosaRDatos : public QDialog {
  Q_OBJECT

 public:
  explicit LosaRDatos(QWidget* padre = nullptr);

  void ColoquePantalla();
  void ColocarVertices();
  void ColocarVerticesNegativos();
  void ColocarColumnas();
  void ColocarPuntosAdicionales();
  void RefresqueVerticesNegativos();
  // Salvar: false (nothing written) when a check fails or the project refuses the rows.
  bool Salvar();
  bool Guardado() const { return guardado_; }  // a save went through
  void CambiarSigno(int columna);
  void IrAPestana(int tab);
  bool Modificado() const { return datosModificados_; }

  VyrTab* Tab1 = nullptr;
  VyrText* Text2 = nullptr;
  VyrDouble* Double1 = nullptr;  // H
  VyrDouble* Double2 = nullptr;  // FS
  VyrCheck* Check1 = nullptr;    // own weight
  VyrOption* Option1 = nullptr;  // punching verified
  VyrOption* Option2 = nullptr;
  VyrLong* Long1 = nullptr;      // outline vertices
  VyrLong* Long2 = nullptr;      // holes
  VyrLong* Long3 = nullptr;      // additional points
  VyrLong* Long4 = nullptr;      // columns
  Grid* Spread1 = nullptr;
  Grid* Spread2 = nullptr;
  Grid* Spread3 = nullptr;
  Grid* Spread4 = nullptr;
  Grid* Spread5 = nullptr;
  VyrButton* QzButton1 = nullptr;  // Retorno
  VyrButton* QzButton2 = nullptr;  // Salvar
  VyrButton* QzButton3 = nullptr;  // P x (-1)
  VyrButton* QzButton4 = nullptr;  // Mx x (-1)
  VyrButton* QzButton5 = nullptr;  // My x (-1)
  VyrButton* Button1 = nullptr;    // Anterior
  VyrButton* Button2 = nullptr;    // Siguiente
  VyrToolTip* Tip1 = nullptr;
  QWidget* Panel1 = nullptr;  // Anterior, Siguiente
  QWidget* Panel2 = nullptr;  // Salvar, Retorno

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Revisar();
  void ConfigurarSpread();
  int AltoInicial() const;  // 0.8 of the screen's height
  void Marcar();
  // At every size: the tab control fills the dialog, the panels at its foot, the frames and grids above.
  void ColocarFormulario();

  VyrFrame* marcos_[4] = {};
  std::vector<int> verticesPorArea_;
  bool cargandoFormulario_ = false;
  bool datosModificados_ = false;
  bool cambioCantidad_ = false;
  bool edicionEnRejilla_ = false;
  bool colocando_ = false;
  bool guardado_ = false;
};

}  // namespace cimbra
