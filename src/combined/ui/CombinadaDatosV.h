#pragma once
// "ZAPATA CON VIGA EN CANTILEVER": the data of one strap-beam footing (span, length of footing 1,
// column sides, service and factored loads, the beam's width, estimated weight and type, title),
// saved into DatosCombinada and the row at RecordsetLista's position; saving keeps the dialog
// open, closing with unsaved changes asks first.
#include "combined/ui/DialogoDatosCombinada.h"

namespace cimbra {

class VyrDouble;
class VyrOption;
class VyrText;

class CombinadaDatosV : public DialogoDatosCombinada {
  Q_OBJECT

 public:
  explicit CombinadaDatosV(QWidget* padre = nullptr);

  void ColoquePantalla() override;
  bool Salvar() override;  // QzButton2: the checks, then DatosCombinada and the row; false when refused

  VyrDouble* Double1 = nullptr;   // S
  VyrDouble* Double2 = nullptr;   // BX1
  VyrDouble* Double3 = nullptr;   // BV
  VyrDouble* Double4 = nullptr;   // PPV
  VyrDouble* Double5 = nullptr;   // AX1
  VyrDouble* Double6 = nullptr;   // AY1
  VyrDouble* Double7 = nullptr;   // AX2
  VyrDouble* Double8 = nullptr;   // AY2
  VyrDouble* Double9 = nullptr;   // P1
  VyrDouble* Double10 = nullptr;  // PU1
  VyrDouble* Double11 = nullptr;  // P2
  VyrDouble* Double12 = nullptr;  // PU2
  VyrOption* Option1 = nullptr;   // type 1, the beam cast with the footings
  VyrOption* Option2 = nullptr;
  VyrText* Text1 = nullptr;

 private:
  static const FormaTwips kForma;  // the places of the dialog's own controls
  void AplicarFactor(double factor) override;
  // Every number box with its field.
  std::vector<CampoCaja> Campos() const;
};

}  // namespace cimbra
