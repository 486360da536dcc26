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

  // The number boxes by name. The two-column dialog numbers S, L1, L2, AX1, AY1, AX2, AY2, P1, M1,
  // PU1, Mu1, P2, M2, PU2, Mu2 from Double1 to Double15 and hides Bm in Double16; the two-rectangle
  // dialog ("CombinadaDatosDR") has S, L1, L2, Bm in Double1 to Double4, the column sides in Double5
  // to Double8 and the loads in Double9 to Double16.
  VyrDouble* Double1 = nullptr;
  VyrDouble* Double2 = nullptr;
  VyrDouble* Double3 = nullptr;
  VyrDouble* Double4 = nullptr;
  VyrDouble* Double5 = nullptr;
  VyrDouble* Double6 = nullptr;
  VyrDouble* Double7 = nullptr;
  VyrDouble* Double8 = nullptr;
  VyrDouble* Double9 = nullptr;
  VyrDouble* Double10 = nullptr;
  VyrDouble* Double11 = nullptr;
  VyrDouble* Double12 = nullptr;
  VyrDouble* Double13 = nullptr;
  VyrDouble* Double14 = nullptr;
  VyrDouble* Double15 = nullptr;
  VyrDouble* Double16 = nullptr;
  QLabel* R1 = nullptr;           // BX, shown as "0.00"
  VyrText* Text1 = nullptr;       // title

 private:
  bool Preguntar() override;  // the closing question; false when the closing is cancelled
  void AplicarFactor(double factor) override;
  void LongitudCambiada();
  // The places of the two-rectangle form; none for the other shapes, which are laid out.
  static const FormaTwips* Forma();
  // The rectangular and trapezoidal dialog: the sketch, then the column of frames.
  void ColocarEnColumna();
  // The two-rectangle dialog: every frame and box at its form's place.
  void ColocarDosRectangulos();
  // Every number box with its field but Bm, which only two rectangles save.
  std::vector<CampoCaja> Campos() const;

  // The boxes by the field they hold.
  enum Campo { kS, kL1, kL2, kAX1, kAY1, kAX2, kAY2, kP1, kM1, kPU1, kMu1, kP2, kM2, kPU2, kMu2, kBM, kCampos };
  VyrDouble* cajas_[kCampos] = {};

  bool cambioLongitudes_ = false;
};

}  // namespace cimbra
