#pragma once
// Fixtures the combined-footing tests share: the general data of the worked footings, a footing of
// two 0.40 x 0.40 columns, the worked two-rectangle and strap-beam footings (not yet designed) and
// the field-by-field comparison of a designed record.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "combined/engine/DatosCombinada.h"
#include "core/engine/Estado.h"

namespace cimbra::prueba {

// Qadm 2 kgf/cm², f'c 250, fy 4200, cover 0.05 m.
inline DatosGeneralesDisenoT GeneralesCombinadas(double factorB = 1.0) {
  DatosGeneralesDisenoT g;
  g.Qadm = 2;
  g.FC = 250;
  g.FY = 4200;
  g.D8 = 0.05;
  g.FactorB = factorB;
  return g;
}

// Two columns of 0.40 x 0.40; BX as the data dialog makes it, rounded to 0.01 m.
inline DatosCombinadaT DosColumnas(double S, double L1, double L2, double P1, double PU1, double P2,
                                           double PU2) {
  DatosCombinadaT c;
  c.S = S;
  c.L1 = L1;
  c.L2 = L2;
  c.P1 = P1;
  c.PU1 = PU1;
  c.P2 = P2;
  c.PU2 = PU2;
  c.BX = std::round((L1 + c.AX1 / 2 + S + c.AX2 / 2 + L2) * 100) / 100;
  return c;
}

// Columns 4 m apart, 40 and 80 tf, the narrow rectangle 0.60 m wide; column 2 of 0.50 x 0.50.
inline DatosCombinadaT DosRectangulosEjemplo() {
  DatosCombinadaT c;
  c.S = 4.0;
  c.L1 = c.L2 = 0.30;
  c.AX2 = c.AY2 = 0.50;
  c.BM = 0.60;
  c.P1 = 40;
  c.P2 = 80;
  c.PU1 = 62;
  c.PU2 = 124;
  return c;
}

// A 5 m strap beam 0.40 m wide between footing 1 (1.20 m long) and footing 2; 50 and 80 tf.
inline DatosCombinadaT CantileverEjemplo(bool solidaria) {
  DatosCombinadaT c;
  c.S = 5.0;
  c.P1 = 50;
  c.PU1 = 75;
  c.P2 = 80;
  c.PU2 = 120;
  c.BX1 = 1.20;
  c.BV = 0.40;
  c.PPV = 0.60;
  c.Solidaria = solidaria ? -1 : 0;
  return c;
}

struct CampoEsperado {
  const char* campo;
  double DatosCombinadaT::*miembro;
  double valor;
  double tolerancia;
};

inline void CompararCampos(const DatosCombinadaT& c, std::initializer_list<CampoEsperado> esperados) {
  for (const auto& e : esperados) EXPECT_NEAR(c.*e.miembro, e.valor, e.tolerancia) << e.campo;
}

}  // namespace cimbra::prueba

// A field of DatosCombinadaT for CompararCampos: its name and its member.
#define CAMPO(nombre) #nombre, &::DatosCombinadaT::nombre
