/*
 * Empties the global strip record in place; with NT at 0, CalcularFranjaLosa refuses it.
 */
#include "matstrips/engine/DatosFranjaLosa.h"

namespace cimbra {

void InicializarFranjaLosa() {
  DatosFranjaLosaT& f = DatosFranjaLosa;
  f.Nombre.clear();
  f.Titulo.clear();
  f.NT = 0;
  f.B = 0.0;
  f.H = 0.0;
  f.FS = 1.55;
  f.Tramos.clear();
  f.Apoyos.clear();
}

}  // namespace cimbra
