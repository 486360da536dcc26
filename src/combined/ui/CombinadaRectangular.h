#pragma once
// The design window of rectangular combined footings (table ZapatasR): the combined-footing
// frame with the rectangular footing's design, result sheet, three views (geometry, factored
// shear and moment diagrams, reinforcement), report rows and workbook.
#include "combined/ui/MarcoCombinadas.h"

namespace cimbra {

class CombinadaRectangular : public MarcoCombinadas {
  Q_OBJECT

 public:
  explicit CombinadaRectangular(QWidget* padre = nullptr);
};

// Makes the main toolbar's tool ID_ZapatasC open the window.
void RegistrarCombinadaRectangular();

}  // namespace cimbra
