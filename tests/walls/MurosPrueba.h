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

// Shapes of a cantilever wall by its type and its widths A, B, C, D: those the analysis designs and
// those it refuses, with the data dialog's and the analysis's refusal (empty: designed). A type 1
// wall without toe is the type 2 wall it looks like, one without heel a type 3. With neither, the
// stem's critical section would be the underside, below the top of the base where its design stops;
// a crown wider than the stem's base bends the stem by its weight as the thrust does, which the
// stem's design leaves out.
struct FormaMuroC {
  const char* que;
  int16_t tipo;
  double A, B, C, D;
  const char* rechazoDialogo;
  const char* rechazoAnalisis;
};
inline constexpr FormaMuroC kFormasMuroC[] = {
    {"type 1 without toe", 1, 0, 0.4, 2.0, 0.25, "", ""},
    {"type 1 without heel", 1, 2.4, 0.4, 0, 0.25, "", ""},
    {"crown as thick as the stem's base", 1, 0.9, 0.4, 2.0, 0.4, "", ""},
    {"type 1 with neither toe nor heel", 1, 0, 1.6, 0, 0.3, "¡El muro debe tener puntera o talón (A o C mayor que cero)!",
     "El muro debe tener puntera o talón (A o C mayor que cero)."},
    {"type 2 without heel", 2, 0.9, 1.6, 0, 0.3, "¡El muro de este tipo debe tener talón (C mayor que cero)!",
     "El muro debe tener puntera o talón (A o C mayor que cero)."},
    {"type 3 without toe", 3, 0, 1.6, 2.0, 0.3, "¡El muro de este tipo debe tener puntera (A mayor que cero)!",
     "El muro debe tener puntera o talón (A o C mayor que cero)."},
    {"crown wider than the stem's base", 1, 0.9, 0.4, 2.0, 0.5,
     "¡El espesor D de la corona no puede ser mayor que el espesor B de la base de la pantalla!",
     "El espesor D de la corona no puede ser mayor que el espesor B de la base de la pantalla."},
};

}  // namespace cimbra::prueba
