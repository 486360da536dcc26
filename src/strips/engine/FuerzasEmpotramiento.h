#pragma once
// Fixed-end forces of a straight plane-frame member under its loads, and the
// moment and shear at a section of a span from the span's end forces.
//
// Member conventions: the member runs from end I to end J, length L, at an
// inclination θ given by sinθ and cosθ. A load w is tf per metre of member;
// q = w·cosθ acts across it and p = w·sinθ along it. The ends a and b of a
// loaded stretch are horizontal distances from end I. The results are
// magnitudes, positive for a positive load; the caller gives them their signs.
#include <vector>

namespace cimbra::FuerzasEmpotramiento {

struct FuerzasExtremo {
  double MI = 0.0;  // tf·m, fixed-end moment at I
  double MJ = 0.0;  // tf·m, at J
  double VI = 0.0;  // tf, end reaction across the member at I
  double VJ = 0.0;  // tf, at J
  double NI = 0.0;  // tf, end reaction along the member at I
  double NJ = 0.0;  // tf, at J
};

// Span loads of the last rigid strip design, which its sheet, report and
// drawing show, entries 1..NT: load per metre at the start and at the end of the
// loaded stretch (tf/m) and the stretch's ends measured from axis i (m).
inline std::vector<double> CargaW1;
inline std::vector<double> CargaW2;
inline std::vector<double> CargaInicio;
inline std::vector<double> CargaFin;

// w over the whole member. Overwrites f; every other procedure adds to f.
void EmpotramientoUniforme(double w, double senTheta, double cosTheta, double L, FuerzasExtremo& f);
// w from a to b.
void EmpotramientoParcial(double w, double a, double b, double senTheta, double cosTheta, double L,
                          FuerzasExtremo& f);
// Rising linearly from 0 at a to w at b.
void EmpotramientoTriangularCreciente(double w, double a, double b, double senTheta, double cosTheta,
                                      double L, FuerzasExtremo& f);
// Falling linearly from w at a to 0 at b.
void EmpotramientoTriangularDecreciente(double w, double a, double b, double senTheta, double cosTheta,
                                        double L, FuerzasExtremo& f);
// Varying linearly from w1 at a to w2 at b.
void EmpotramientoLineal(double w1, double w2, double a, double b, double senTheta, double cosTheta,
                         double L, FuerzasExtremo& f);
// Symmetric trapezoid: 0 to w over the first d, w in the middle, w to 0 over
// the last d (d horizontal, 2·d ≤ L·cosθ).
void EmpotramientoTrapecial(double w, double d, double senTheta, double cosTheta, double L,
                            FuerzasExtremo& f);
// Triangle from 0 at I to w at mid-span and back to 0 at J.
void EmpotramientoTriangularSimetrico(double w, double senTheta, double cosTheta, double L,
                                      FuerzasExtremo& f);

// True when a stretch from a to b lies on a member of horizontal length L:
// 0 ≤ a ≤ b ≤ L, all finite, L above 0.
bool TramoCargadoValido(double a, double b, double L);

struct SolicitacionSeccion {
  double M = 0.0;  // tf·m, bending moment, positive with the loaded face in tension
  double V = 0.0;  // tf, shear, dM/dx = V
};

// Moment and shear at distance x (0..L) from end I of span i of a foundation
// beam (horizontal), from MuI and VuI of DatosFranja.Miembros[i] and the loads
// of DatosFranja.CargasViga[i]; a W2 or W3 not above 0 adds nothing, and a
// trapezoid without ramps (La ≤ 0) acts as a uniform load W3. An x, L or w that is no number, or
// a moment or shear that would not be one, raises ErrorCalculo (never a NaN result).
SolicitacionSeccion SolicitacionesSeccionViga(int i, double L, double x);

// The same for span i of a mat strip under its uniform load w (tf/m).
SolicitacionSeccion SolicitacionesSeccionLosa(int i, double x, double w);

// The same for a span of length L whose moment and shear just inside I are MuI and VuI, under a
// load varying linearly from wI at I to wJ at J (tf/m): the rigid strip's spans.
SolicitacionSeccion SolicitacionesSeccionLineal(double MuI, double VuI, double wI, double wJ, double L, double x);

}  // namespace cimbra::FuerzasEmpotramiento
