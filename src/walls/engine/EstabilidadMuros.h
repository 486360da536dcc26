#pragma once
// The stability steps the cantilever and the gravity wall share: the fill's active thrust, the
// static overturning, sliding and base-pressure checks, and the seismic ones.
#include <QString>

#include "walls/engine/DatosMuros.h"

namespace cimbra {

// The walls' conversion of degrees, with pi as the program takes it.
double RadianesMuro(double grados);

// Active thrust of a fill of unit weight `peso` over the height Hp, sloping at beta (radians), with
// its surcharge as a uniform pressure.
struct EmpujeMuro {
  double Hp = 0.0, Ka = 0.0, Kac = 0.0, EaX = 0.0, EaY = 0.0, Ews = 0.0;
};
EmpujeMuro EmpujeActivoMuro(double phi, double beta, double peso, double cohesion, double sobrecarga, double Hp);

// Friction under a base of width L carrying N: tan(delta)·N plus half the base soil's cohesion.
double RoceBase(double delta, double N, double cohesionBase, double L);

// Static checks about the toe: the vertical load N, the resisting and overturning moments and the
// passive resistance EP give the safety factors and the pressures under the base.
struct EstabilidadMuro {
  double MEstb = 0.0, MVolc = 0.0, FSVol = 0.0, FzaRoce = 0.0, FzaE = 0.0, FzaD = 0.0, FSDzl = 0.0;
  PresionesBase Presiones;
};
EstabilidadMuro EstabilidadEstatica(const EmpujeMuro& e, double N, double MEstb, double MVolc, double delta,
                                    double cohesionBase, double L, double EP);

// Seismic checks: the Mononobe-Okabe increment over the static thrust and the wall's inertia at the
// height `alturaCG` of its centroid, with the resisting moment MEstbS and vertical load Ns of the
// seismic case. The base pressures are left to the caller, whose reduced moment differs by wall.
struct SismoMuro {
  double kh = 0.0, kv = 0.0, DKae = 0.0, FSMuro = 0.0, DeltaEa = 0.0, Lys = 0.0;
  double MVolcS = 0.0, MEstbS = 0.0, FSVolS = 0.0, Ns = 0.0;
  double FzaRoceS = 0.0, FzaES = 0.0, FzaDS = 0.0, FSDzlS = 0.0;
  QString Mensaje;  // refusal: kv ≥ 1 or no Mononobe-Okabe equilibrium
};
struct DatosSismoMuro {
  double Ao = 0.0, PesoMuro = 0.0, alturaCG = 0.0;
  double phi = 0.0, beta = 0.0, delta = 0.0, peso = 0.0;
  double MEstbS = 0.0, Ns = 0.0, cohesionBase = 0.0, L = 0.0, EP = 0.0;
};
SismoMuro EstabilidadSismica(const EmpujeMuro& e, const DatosSismoMuro& d);

// Clears the results and writes what both walls report alike; each wall then adds its own.
void GuardarEstabilidadMuro(ResultadosMuroT& r, const PropiedadesSeccion& sec, double PesoMuro, double L,
                            const EmpujeMuro& e, const EstabilidadMuro& est, const SismoMuro& s,
                            const PresionesBase& ps);

}  // namespace cimbra
