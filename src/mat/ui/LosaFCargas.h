#pragma once
// "Cargas en las Columnas": the column loads of the mat in memory on a working copy: joint,
// P, MX, MY of up to four load cases and the column's dimensions per row; sign changes, import
// from a building reaction file, grid preview and workbook. Acceptance writes ModeloLosaF.
#include <QDialog>

#include <vector>

#include "mat/engine/CargasLosaF.h"

class QKeyEvent;
class QMenu;

namespace cimbra {

class Grid;
class VyrButton;
class VyrLong;
class VyrToolTip;

class LosaFCargas : public QDialog {
  Q_OBJECT

 public:
  explicit LosaFCargas(QWidget* padre = nullptr);

  void ConfigurarSpread();
  void ColoquePantalla();              // columns 1-15 from CopiaCargas
  void CeldaCambiada(int columna, int fila);
  void VerifiqueCeldas();              // the count box applied
  void CambiarSigno(ComponenteCargaLosaF componente);  // QzButton2/3/4
  void Aceptar();                      // Command2
  void CapturarNorvel();               // QzButton5
  void ExportarExcel();                // VyrButton1
  void VistaPrevia();                  // QzButton1
  void HerramientaClip(const QString& id);  // "Copiar", "Pegar" of the grid's pop-up

  std::vector<ColumnaLosaF> CopiaCargas;
  Grid* Spread1 = nullptr;
  VyrLong* Long1 = nullptr;
  VyrButton* Command2 = nullptr;
  VyrButton* Command1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton5 = nullptr;
  VyrButton* VyrButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton4 = nullptr;
  VyrToolTip* Tip1 = nullptr;
  QMenu* Clip1 = nullptr;  // "Pantalla"

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void AplicarCuenta(bool enter);
  bool cambioColumnas_ = false;
  bool editandoCelda_ = false;
  bool colocando_ = false;
};

}  // namespace cimbra
