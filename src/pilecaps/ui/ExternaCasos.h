#pragma once
// "Casos y Combinaciones de Carga": up to four load cases (short name, description, load reduction
// factor) and their combinations, the selected one shown as a formula; accepted, they are kept for
// the program's run (CasosExternos, CombinacionesExternas). The pile-cap data dialog opens it.
#include <QDialog>
#include <vector>

#include "pilecaps/engine/CasosExternos.h"

class QKeyEvent;

namespace cimbra {

class Grid;
class VyrButton;
class VyrLabel;
class VyrLong;
class VyrToolTip;

class ExternaCasos : public QDialog {
 public:
  explicit ExternaCasos(QWidget* padre = nullptr);

  Grid* Spread1 = nullptr;   // cases: short name, description, factor
  Grid* Spread2 = nullptr;   // combinations: a factor per case
  VyrLong* Long2 = nullptr;  // number of cases
  VyrLabel* QzLabel1 = nullptr;  // formula of the selected combination
  VyrLabel* QzLabel2 = nullptr;  // "Casos de Carga ="
  VyrLabel* QzLabel3 = nullptr;  // "(Máximo = 4 casos)"
  VyrButton* QzButton1 = nullptr;  // "Nueva"
  VyrButton* QzButton2 = nullptr;  // "Quitar"
  VyrButton* QzButton3 = nullptr;  // "Fijar Normativos"
  VyrButton* QzButton4 = nullptr;  // "Fijar por Defecto"
  VyrButton* QzButton6 = nullptr;  // cancel
  VyrButton* QzButton8 = nullptr;  // accept
  VyrToolTip* Tip1 = nullptr;

  void ColoqueFormula(int fila);
  // Applies the typed count of cases (1 to 4) to the case grid; a count outside beeps and the box
  // shows the kept count again. True when applied.
  bool AplicarNumeroCasos();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ConfigurarSpread();
  void ColoquePantalla();
  void VerifiqueFD();
  void EscribirCombinaciones(const std::vector<CombinacionExterna>& combinaciones);
  void FijarPorDefecto();
  void FijarNormativos();
  void Nueva();
  void Quitar();
  void Aceptar();

  bool cambioNumeroCasos_ = false;
};

}  // namespace cimbra
