#pragma once
// "DATOS GENERALES DE LA ZAPATA": the data of one isolated footing (title, service and factored
// loads, pedestal, moment shares, plan, anchorage check, foundation depth, tie beam) on the
// working copy CopiaZapata; it keeps the plan at least as large as the soil needs, checks the
// loads before it saves the row at the window's active list row, captures loads from a building
// reaction file and steps through the window's list with its scroll bar.
#include <cstdint>

#include "diseno/ui/DialogoDatosElemento.h"
#include "footings/engine/DatosZapata.h"
#include "footings/engine/DimensionesZapata.h"

class QLabel;

namespace cimbra {

class VyrButton;
class VyrCheck;
class VyrCombo;
class VyrDouble;
class VyrHScroll;
class VyrLong;
class VyrText;
class VyrToolTip;
class ZapatasDirectas;

class ZapataDatos : public DialogoDatosElemento {
  Q_OBJECT

 public:
  explicit ZapataDatos(ZapatasDirectas* ventana);

  // ---- procedures of the dialog ----
  void ColoquePantalla();          // CopiaZapata into the controls
  bool SalvarZapata();             // the row of ZapatasD at the window's active list row
  void LLeneCombo();               // column bars: rows 2 to 7 of the bar table
  void CalcularZapata();           // keeps the plan at least AreaMinima after an edit
  void CalcularArearMinima();
  void CalcularZapataCuadrada();
  void InicializarToolTips();

  // ---- commands ----
  bool Salvar() override;  // QzButton2: checks, then the save; false when a check refused
  void FactorMayoracion();         // QzButton4
  void Pedestal();                 // VyrButton2
  void ZapataCuadrada();           // VyrButton1
  void CargasNorvel();             // QzButton3

  // The capture of a building reaction: the six load boxes, shown without marking a change.
  void EscribirCargas(const DatosZapataT& cargas);

  double AreaMinima() const { return areaMinima_; }
  bool Modificado() const { return modificado_ != 0; }

  // Controls, by the dialog's layout names.
  QLabel* LabelN = nullptr;
  VyrText* Text1 = nullptr;
  VyrDouble* Double6 = nullptr;   // P
  VyrDouble* Double7 = nullptr;   // MX
  VyrDouble* Double8 = nullptr;   // MY
  VyrDouble* Double9 = nullptr;   // PU
  VyrDouble* Double10 = nullptr;  // MUX
  VyrDouble* Double11 = nullptr;  // MUY
  VyrButton* QzButton4 = nullptr;
  VyrDouble* Double4 = nullptr;   // AX
  VyrDouble* Double5 = nullptr;   // AY
  VyrLong* Long3 = nullptr;       // PorcMX
  VyrLong* Long4 = nullptr;       // PorcMY
  VyrButton* VyrButton2 = nullptr;
  VyrCheck* Check1 = nullptr;     // Fijar
  VyrDouble* Double12 = nullptr;  // BX
  VyrDouble* Double13 = nullptr;  // BY
  VyrButton* VyrButton1 = nullptr;
  QLabel* QzLabel2 = nullptr;     // area of the plan
  QLabel* LblAreaC = nullptr;     // minimum area
  VyrCheck* Check2 = nullptr;     // Traccion
  QLabel* LabelT = nullptr;
  VyrCombo* Combo1 = nullptr;     // DiametroT
  VyrDouble* Double1 = nullptr;   // Df
  VyrDouble* Double2 = nullptr;   // VRB
  VyrDouble* Double3 = nullptr;   // VRH
  VyrHScroll* HScroll1 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 private:
  void Cargar();
  void CargaEditada(VyrDouble* caja, double& campo);
  void LadoTecleado(VyrDouble* caja, LadoEditado lado);
  void AntesDeMover(int16_t& cancelar);
  void AlMover();
  void MostrarArea(double area);
  void MostrarLados();
  void FijarValor(VyrDouble* caja, double valor);
  void FijarCargas(const DatosZapataT& c);  // the six load boxes, as they are
  bool Preguntar() override;  // the question of the close; false when the user cancelled

  ZapatasDirectas* ventana_;
  uint8_t cargando_ = 0;
  int16_t modificado_ = 0;
  uint8_t cambioPendiente_ = 0;
  LadoEditado ladoEditado_ = LadoEditado::Ninguno;
  double areaMinima_ = 0.0;
  bool colocando_ = false;
};

}  // namespace cimbra
