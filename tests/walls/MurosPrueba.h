#pragma once
// Fixtures the retaining-wall tests share: the general data of the worked walls and the worked
// cantilever wall.
#include "core/engine/Estado.h"
#include "walls/engine/DatosMuros.h"

namespace cimbra::prueba {

// Qadm 2 kgf/cm², f'c 250, fy 4200, cover 0.05 m; concrete 2.5 tf/m³, gravity walls 2.0 tf/m³.
inline void GeneralesMuros() {
  DatosGeneralesDiseno.Qadm = 2;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.FY = 4200;
  DatosGeneralesDiseno.D8 = 0.05;
  DatosGeneralesDiseno.PesoC = 2.5;
  DatosGeneralesDiseno.PesoMuro = 2.0;
}

// The worked static wall: H 4, toe 0.8, stem 0.4 to 0.3, heel 1.6, base 0.4, q 1, Df 1 on the toe.
inline DatosMuroCantileverT MuroEjemplo() {
  DatosMuroCantileverT m;
  m.Nombre = "M1";
  m.Tipo = 1;
  m.H = 4;
  m.A = 0.8;
  m.B = 0.4;
  m.C = 1.6;
  m.D = 0.3;
  m.E = 0.4;
  m.SobreCargaT = 1;
  m.Df = 1;
  m.OpcionDfPuntera = true;
  return m;
}

}  // namespace cimbra::prueba
