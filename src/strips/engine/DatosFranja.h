#pragma once
// The record of the strip being worked on, shared one at a time by the rigid
// strip, the strip on elastic soil and the foundation beam, and holding the
// span results of the mat strip. Never stored: readers fill the inputs, the
// analyses and designs add the results.
//
// Units: tf, tf·m, m, rad; pressures and stresses tf/m² unless a field says
// kgf/cm²; steel areas cm². Every list is sized from index 0 and used from 1.
#include <QString>

#include <cstdint>
#include <vector>

namespace cimbra {

// One entry per axis j.
struct ColumnaFranja {
  QString Eje;
  bool Opcion = false;  // a column stands on the axis: a support of the continuous beam
  double P = 0.0;       // tf, service load, downward
  double M = 0.0;       // tf·m, service moment, clockwise with the strip running to the right
  double AX = 0.0;      // m, size along the strip
  double AY = 0.0;      // m, size across the strip
  double Asy = 0.0;     // cm², transverse steel of the design band under the column
  double B = 0.0;       // m, width of that band along the strip
  double QU = 0.0;      // tf/m², factored soil pressure under the column (elastic strip)
  double PU = 0.0;      // tf, factored load the column puts on a rigid strip: FS·P (0 without a column),
                        // or on a strip cut from a mat the support reaction its spans carry
  double AsMin = 0.0;   // cm² per m
  double VC = 0.0;      // tf/m², allowed punching stress
  double Vu = 0.0;      // tf/m², acting punching stress
  QString Mensaje;      // "Falla" when punching fails
};

// One entry per span i, from axis i (end I) to axis i+1 (end J). Sign
// conventions of the four end values are those of the analysis that wrote them.
// A rigid strip, by statics (footing strips) or as a beam on its columns (strips
// cut from a mat): MuI, MuJ the moments just inside the span's ends and MMax,
// positive with the top face (away from the soil) in tension; VuI the shear just
// inside I (dM/dx = V), VuJ minus the shear just inside J.
struct MiembroFranja {
  double MuI = 0.0;   // tf·m
  double MuJ = 0.0;   // tf·m
  double VuI = 0.0;   // tf
  double VuJ = 0.0;   // tf
  double MMax = 0.0;  // tf·m, largest moment inside the span
  double LMax = 0.0;  // m, its distance from end I
  double AsI = 0.0;   // cm², tension steel at I
  double AsJ = 0.0;   // cm², tension steel at J
  double AsT = 0.0;   // cm², tension steel of the span
  double SeparacionEstribos = 0.0;  // cm
  int16_t RamasEstribos = 0;
  bool Estribo12 = false;  // 1/2-inch stirrups; otherwise 3/8-inch
  double AsMin = 0.0;      // cm²
  double AsMinV = 0.0;     // cm², minimum steel of the beam
  double VC = 0.0;         // tf/m², allowed one-way shear stress
  double Vu1 = 0.0;        // tf/m², acting one-way shear near I
  double Vu2 = 0.0;        // tf/m², near J
  QString Mensaje;         // "Falla" when a one-way shear check fails
  // Why no steel makes the span's flexural sections of given dimensions sound; empty when they are.
  QString FallaFlexion;
  double AsCT = 0.0;       // cm², compression steel of the span
  double AsCI = 0.0;       // cm², compression steel at I (foundation beam, mat strip, elastic strip)
  double AsCJ = 0.0;       // cm², compression steel at J
};

// Strip on elastic soil: how span i is cut into members.
struct TramoElastico {
  int16_t NumeroMiembros = 0;
  double LongitudMiembro = 0.0;  // m
};

// Strip on elastic soil: one joint of the spring model. Moments put the bottom
// face in tension when positive; shears and reactions are positive upward.
struct JuntaFranja {
  double P = 0.0;        // tf, column load at the joint
  double M = 0.0;        // tf·m, column moment at the joint
  double MI = 0.0;       // tf·m, at end I of the member leaving the joint
  double MJ = 0.0;       // tf·m, at end J of the member arriving at the joint
  double V = 0.0;        // tf, end shear of the member leaving the joint (last joint: arriving)
  double Ry = 0.0;       // tf, spring reaction
  double X = 0.0;        // m, abscissa from joint 1
  double DY = 0.0;       // m, vertical displacement, downward positive
  double Giro = 0.0;     // rad
  double Area = 0.0;     // m², tributary area of the spring
  double Rigidez = 0.0;  // tf/m, spring stiffness: Area × Balasto
};

// Foundation beam: the loads of span i.
struct CargaViga {
  double W1 = 0.0;  // tf/m, uniform over the span
  double W2 = 0.0;  // tf/m, peak at mid-span of a triangle from 0 at each end
  double W3 = 0.0;  // tf/m, intensity of a symmetric trapezoid
  double La = 0.0;  // m, length of each ramp of the trapezoid
};

struct DatosFranjaT {
  QString Nombre;
  int16_t NT = 0;           // spans; the strip has NT+1 axes
  bool OpcionViga = false;  // a beam runs along the strip's axis
  double BV = 0.4;          // m, beam width
  double HV = 0.5;          // m, beam total height
  double B = 0.0;           // m, base width across the strip
  double D = 0.0;           // m, effective depth of the base
  double H = 0.0;           // m, base thickness
  double SumaLT = 0.0;      // m, sum of the span lengths
  bool OpcionBase = false;  // dimensions given (true) or width from Qadm (false)
  double Qu1 = 0.0;         // kgf/cm², service pressure at the edge of axis 1 (rigid-mat strips)
  double Qu2 = 0.0;         // kgf/cm², at the edge of axis NT+1
  double Asy = 0.0;         // cm² per m, transverse steel of the base of a strip with beam
  double Balasto = 0.0;     // tf/m³, subgrade modulus
  double Intervalo = 0.0;   // m, target member length of the spring model
  double FS = 1.55;         // service to factored load factor
  int16_t NumeroJuntas = 0;
  int16_t NumeroMiembros = 0;
  double Area = 0.0;        // m², footing area B × L
  double L = 0.0;           // m, footing length
  double Qact1 = 0.0;       // kgf/cm², soil pressure at the edge of axis 1
  double Qact2 = 0.0;       // kgf/cm², at the edge of axis NT+1
  double DD1 = 0.0;         // m, effective depth required by one-way shear
  double DD2 = 0.0;         // m, effective depth required by punching
  QString Titulo;

  std::vector<QString> Eje{QString(), QString()};  // 1..NT+1
  std::vector<double> LT{0.0, 0.0};                // 1..NT, LT[i] from axis i to axis i+1
  std::vector<ColumnaFranja> Columnas;             // 1..NT+1
  std::vector<MiembroFranja> Miembros;             // 1..NT (spring model: 0..NumeroMiembros)
  std::vector<TramoElastico> TramosElasticos;      // 1..NT
  std::vector<JuntaFranja> Juntas;                 // 1..NumeroJuntas
  std::vector<CargaViga> CargasViga;               // 1..NT
};

inline DatosFranjaT DatosFranja;

// Clears the record for a new strip. Titulo, SumaLT, OpcionBase, NumeroJuntas,
// NumeroMiembros, Area, L, Qact1, Qact2, DD1 and DD2 keep their values.
void InicializarDatosFranja();

}  // namespace cimbra
