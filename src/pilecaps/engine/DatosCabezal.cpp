/*
 * Resets a cap's record and looks up a cap type's pile count and list text in two tables that must
 * keep the same index order.
 */
#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

void InicializarDatosCabezal(DatosCabezalT& c) {
  c.P = c.MX = c.MY = 0;
  c.NP = 0;
  c.OpcionSeparacion = 0;
  c.B = c.C1 = c.C = c.D = c.H = c.L1 = c.L2 = c.F1 = c.F2 = c.g = 0;
  c.Tx = c.TY = c.ASX = c.Asy = c.Volumen = 0;
}

int PilotesDelTipo(int NP) {
  // Six piles stand twice, at 5 and 6: type 4 gives 5 piles, but type 7 gives 7.
  static const int pilotes[] = {1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10};
  return NP >= 0 && NP <= 10 ? pilotes[NP] : 0;
}

QString TextoTipoCabezal(int NP) {
  static const char* const textos[] = {"1  Pilote",     "2  Pilotes", "3  Pilotes", "4  Pilotes",
                                       "5  Pilotes",    "6  Hexagonal", "6  Rectangular", "7  Pilotes",
                                       "8  Pilotes",    "9  Pilotes", "10 Pilotes"};
  return NP >= 0 && NP <= 10 ? QString::fromUtf8(textos[NP]) : QString();
}

}  // namespace cimbra
