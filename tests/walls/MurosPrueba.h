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

// The sample project's wall MC-1: H 4.5, toe 0.9 with soil over it, stem 0.4 to 0.25, heel 2,
// base 0.45, a key 1.1 from the toe (0.3 by 0.6), base soil at 32° and 1.85 tf/m3, earthquake.
inline DatosMuroCantileverT MuroMC1() {
  DatosMuroCantileverT m = MuroEjemplo();
  m.Nombre = "MC-1";
  m.Titulo = "MURO DE CONTENCION EN CANTILEVER EJE A";
  m.H = 4.5;
  m.A = 0.9;
  m.B = 0.4;
  m.C = 2;
  m.D = 0.25;
  m.E = 0.45;
  m.OpcionDentellon = true;
  m.LD = 1.1;
  m.BD = 0.3;
  m.Hd = 0.6;
  m.AnguloFT = 32;
  m.PesoEB = 1.85;
  m.OpcionSismo = true;
  return m;
}

}  // namespace cimbra::prueba
