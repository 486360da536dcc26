#pragma once
// The Terzaghi calculator: its data dialog and its results window with the width grid.
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/ui/ComunAdmisible.h"


namespace cimbra {

class VyrFrame;

class Grid;
class VyrCheck;
class VyrOption;
class VyrPanel;

class DatosTerzaghi : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit DatosTerzaghi(QWidget* padre = nullptr);

  // "Calcular": the checks, the record, the results window.
  void Calcular();

  VyrOption* QzOption[6] = {};  // 1..5 as in the window
  VyrDouble* Double[7] = {};    // 1..6
  VyrCheck* Check1 = nullptr;
  QLabel* QzLabel1_5 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
};

class RTerzaghi : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit RTerzaghi(QWidget* padre = nullptr);

  // Computes from ParametrosTerzaghi and shows the factors, the captions and the grid.
  void ColoquePantalla();
  // "Reportes": the report tables, then the report dialog (index 17).
  void Reportes();
  const ResultadoTerzaghi& Resultado() const { return r_; }

  QLabel* R[10] = {};  // R1..R9
  QLabel* QzLabel4 = nullptr;
  QLabel* QzLabel15 = nullptr;
  QLabel* QzLabel18 = nullptr;
  QLabel* QzLabel20 = nullptr;
  QLabel* QzLabel29 = nullptr;
  QLabel* EtiquetaN[3] = {};  // Nc, Nq, Ngamma
  QLabel* Mensaje = nullptr;  // the refusal, when the record cannot be computed
  VyrFrame* QzFrame3 = nullptr;
  VyrFrame* QzFrame4 = nullptr;
  Grid* Spread1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;

 private:
  void ConfigurarSpread();
  ResultadoTerzaghi r_;
};

}  // namespace cimbra
