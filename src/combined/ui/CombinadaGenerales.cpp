/*
 * Gives the shared general-data dialog its object name, size and cover label, then calls
 * Terminar() to finish.
 */
#include "combined/ui/CombinadaGenerales.h"

namespace cimbra {

CombinadaGenerales::CombinadaGenerales(QWidget* padre)
    : DialogoGenerales(padre, {QStringLiteral("CombinadaGenerales"), 6195, 4620, 2,
                               QStringLiteral("Recubrimiento de Cálculo (m)  Rc ="), {0, 1, 2, 3, 4}}) {
  Terminar();
}

}  // namespace cimbra
