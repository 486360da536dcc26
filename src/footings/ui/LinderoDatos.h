#pragma once
// "FUNCIONES DE LINDERO": the data of one edge footing (kind, tie height, width across the line,
// pedestal, loads, tie beam, title), saved into DatosZapata and the row of ZapatasL at the
// window's list position. Saving keeps the dialog open; closing with unsaved changes asks first.
#include "diseno/ui/DialogoDatosElemento.h"

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrOption;
class VyrText;
class VyrToolTip;

class LinderoDatos : public DialogoDatosElemento {
  Q_OBJECT

 public:
  explicit LinderoDatos(QWidget* padre = nullptr);

  bool Salvar() override;  // QzButton2: the checks, then DatosZapata and the row; false when refused
  void FactorMayoracion();  // QzButton4
  bool Modificado() const { return modificado_; }

  VyrOption* Option1 = nullptr;  // "La Zapata es de Borde"
  VyrOption* Option2 = nullptr;  // "La Zapata es Esquinera"
  VyrDouble* Double1 = nullptr;  // H1
  VyrDouble* Double2 = nullptr;  // BX1
  VyrDouble* Double3 = nullptr;  // AX
  VyrDouble* Double4 = nullptr;  // AY
  VyrDouble* Double5 = nullptr;  // P
  VyrDouble* Double6 = nullptr;  // PU
  VyrDouble* Double7 = nullptr;  // VRB
  VyrDouble* Double8 = nullptr;  // VRH
  VyrText* Text1 = nullptr;      // Titulo
  VyrButton* QzButton4 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 private:
  bool Preguntar() override;  // the closing question; false when the closing is cancelled
  void ElegirBorde(bool borde);

  bool modificado_ = false;
  bool colocando_ = false;
};

}  // namespace cimbra
