#pragma once
// The design windows of the trapezoidal (ZapatasT), two-rectangle (ZapatasDR) and strap-beam
// (ZapatasV) combined footings: the combined-footing frame with each shape's tables, design,
// result sheet, three views, report rows and workbook. The strap-beam window edits its footings
// in its own data dialog.
#include "combined/ui/MarcoCombinadas.h"

namespace cimbra {

class CombinadaTrapezoidal : public MarcoCombinadas {
  Q_OBJECT

 public:
  explicit CombinadaTrapezoidal(QWidget* padre = nullptr);
};

class Combinada2Rectangulos : public MarcoCombinadas {
  Q_OBJECT

 public:
  explicit Combinada2Rectangulos(QWidget* padre = nullptr);
};

class CombinadaCantilever : public MarcoCombinadas {
  Q_OBJECT

 public:
  explicit CombinadaCantilever(QWidget* padre = nullptr);

 protected:
  void InicializarElemento() override;
  bool MostrarDatosElemento() override;
  QString DetalleEliminar() override;
};

// The main toolbar's tools ID_ZapatasT, ID_ZapatasDR and ID_ZapatasV open the windows; the
// windows, the strap-beam data dialog and the design walk join the look check.
void RegistrarCombinadasFormas();

}  // namespace cimbra
