/*
 * Gives every caller the same generator, built on the first call.
 */
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

imagen::GeneradorAleatorio& GeneradorDalvo() {
  static imagen::GeneradorAleatorio generador;
  return generador;
}

}  // namespace cimbra::dalvo
