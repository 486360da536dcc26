#pragma once
// "VUZODUZURER COMBINADAS (DOS COLUMNAS)": the data of one combined footing of two columns
// (spacing, overhangs, column sides, service and factored loads and moments, title) for the
// rectangular footings (ModoCombinadaDatos 0, width BY), the trapezoidal ones (1, widths BY1 and
// BY2) and those of two rectangles (2, "Combinada con Dos Rectangulos": also the width Bm of the
// narrow rectangle, and column 2 carries at least the load of column 1). Saved into DatosCombinada and the row at RecordsetLista's position; saving keeps the
// dialog open, closing with unsaved changes asks first.
#include "combined/ui/DialogoDatosCombinada.h"

class QLabel;

namespace cimbra {

class VyrDouble;
class VyrText;

class CombinadaDatos : public DialogoDatosCombinada {
  Q_OBJECT

 public:
  explicit CombinadaDatos(QWidget* padre = nullptr);

  void ColoquePantalla() override;
  void CalculeBX();         // R1 from the boxes
  bool Salvar() override;  // QzButton2: the checks, then DatosCombinada and the row; false when refused
  bool SalvarZapata();      // the record into the current row of RecordsetLista

  VyrDouble* Double1 = nullptr;   // S
  VyrDouble* Double2 = nullptr;   // L1
  VyrDouble* Double3 = nullptr;   // L2
  VyrDouble* Double4 = nullptr;   // AX1
  VyrDouble* Double5 = nullptr;   // AY1
  VyrDouble* Double6 = nullptr;   // AX2
  VyrDouble* Double7 = nullptr;   // AY2
  VyrDouble* Double8 = nullptr;   // P1
  VyrDouble* Double9 = nullptr;   // M1
  VyrDouble* Double10 = nullptr;  // PU1
  VyrDouble* Double11 = nullptr;  // Mu1
  VyrDouble* Double12 = nullptr;  // P2
  VyrDouble* Double13 = nullptr;  // M2
  VyrDouble* Double14 = nullptr;  // PU2
  VyrDouble* Double15 = nullptr;  // Mu2
  VyrDouble* Double16 = nullptr;  // BM, two rectangles only (hidden otherwise)
  QLabel* R1 = nullptr;           // BX, shown as "0.00"
  VyrText* Text1 = nullptr;       // title

 private:
  bool Preguntar() override;  // the closing question; false when the closing is cancelled
  void AplicarFactor(double factor) override;
  void LongitudCambiada();
  // Every number box with its field but Bm, which only two rectangles save.
  std::vector<CampoCaja> Campos() const;

  bool cambioLongitudes_ = false;
};

}  // namespace cimbra
