#pragma once
// Current isolated (or edge) footing and the data dialog's working copy.
// Units: tf, tf·m, m; pressures tf/m2; steel cm2 and cm2/m.
#include <QString>
#include <cstdint>

namespace cimbra {

struct DatosZapataT {
  QString Nombre;
  double P = 0, MX = 0, MY = 0;      // service loads (edge footings: MX, MY the design moments)
  double PU = 0, MUX = 0, MUY = 0;   // factored loads
  double BX = 0, BY = 0;             // plan
  double QuDiseno = 0;               // design soil pressure
  double Qu1 = 0, Qu2 = 0, Qu3 = 0, Qu4 = 0;  // factored corner pressures
  double AX = 0.4, AY = 0.4;         // pedestal
  double AsXD = 0, AsYD = 0;         // flexural steel per metre
  double ASXT = 0, ASYT = 0;         // edge footings: flexural steel over BY and over BX, cm2
  double ASX = 0, Asy = 0;           // edge footings: steel per metre, not below AsMin
  double ASTX = 0, ASTY = 0;         // edge footings: tie steel, cm2
  double AsMin = 0;                  // minimum steel per metre
  double D = 0;                      // effective depth
  double H = 0;                      // total depth
  double PorcMX = 50, PorcMY = 50;   // share of the moments taken at the base, %
  uint8_t OpcionLindero = 0;         // edge footings
  double H1 = 0, BX1 = 0;            // edge footings
  double ASXC = 0, ASYC = 0;         // total flexural steel of each direction
  double D1 = 0, D2 = 0;             // depths for punching and one-way shear
  double MXX = 0, MYY = 0;           // moments at the pedestal faces
  int16_t FueraTercio = 0;           // -1: service resultant outside the central third
  double EX = 0, EY = 0;             // service eccentricities
  double DD1 = 0, DD2 = 0, Tx = 0, TY = 0;  // edge footings
  int16_t Traccion = 0;              // -1: check the anchorage of the column bars
  int16_t DiametroT = 0;             // 0..5: bar rows 2..7 of the bar table
  double DT = 0;                     // depth for the anchorage
  double Df = 1.8;                   // foundation depth (drawing only)
  double VRB = 0.4, VRH = 0.4;       // tie beam (drawing only)
  int16_t ValCombo1 = 0, ValCombo2 = 0;
  QString Titulo;
  uint8_t Fijar = 0;
};

inline DatosZapataT DatosZapata;
inline DatosZapataT CopiaZapata;

// Resets the loads, sides and input options of DatosZapata; results are kept.
void InicializarZapata();
// Copies the edited fields of DatosZapata into CopiaZapata.
void CopiarZapata();

}  // namespace cimbra
