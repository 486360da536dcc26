#pragma once
// The current pile cap: inputs named as the columns of CabezalesP, results as those of the report
// table Cabezales. Lengths in m, forces in tf, moments in tf·m, steel areas in cm².
#include <QString>
#include <cstdint>

namespace cimbra {

struct DatosCabezalT {
  QString Nombre;
  double P = 0, MX = 0, MY = 0;
  int16_t NP = 0;   // cap type 0 to 10: 0..4 one to five piles, 5 six hexagonal, 6 six rectangular, 7..10
  double Diam = 0, AX = 0, AY = 0;
  uint8_t OpcionSeparacion = 0;   // 0 spacing 2.5·Diam, any other 3·Diam
  double E = 0, B = 0, C1 = 0, C = 0, D = 0, H = 0, L1 = 0, L2 = 0, F = 0, F1 = 0, F2 = 0, g = 0;
  double Tx = 0, TY = 0, ASX = 0, Asy = 0, Volumen = 0, RP = 0;
  QString Titulo;
};

inline DatosCabezalT DatosCabezal;

// The new-cap reset: loads, type, spacing option and most results to 0; Nombre, Titulo, Diam, AX, AY,
// E, F and RP stay, so a new cap's dialog starts from the sizes of the cap last held.
void InicializarDatosCabezal(DatosCabezalT& c);

// Number of piles of a cap type; 0 for an index outside 0 to 10.
int PilotesDelTipo(int NP);

// The type list's text of each index ("1  Pilote" … "10 Pilotes"); empty outside 0 to 10.
QString TextoTipoCabezal(int NP);

}  // namespace cimbra
