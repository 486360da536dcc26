#pragma once
// Plane stiffness analyses of the current strip (DatosFranja): the
// continuous beam on its column supports and the beam on discrete soil springs.
// Both check their input first and leave the record untouched when they refuse it.
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/linalg/SistemaEcuaciones.h"
#include "strips/engine/FuerzasEmpotramiento.h"

namespace cimbra {

enum class ErrorFranja {
  Ninguno,
  SinTramos,           // NT below 1
  DatosIncompletos,    // LT, Columnas or the span loads hold fewer entries than the spans need
  TramoNulo,           // a span of length 0 or less (Indice: the span)
  DatoNoFinito,        // a length, load, dimension or factor is NaN or infinite (Indice: span or axis, 0 for the strip)
  DatoFueraDeRango,    // a width, modulus or load factor outside its box's range (0 .. 9e11)
  ResultadoNoFinito,   // the data give a result that is no number (Indice: the axis)
  CargaFueraDelTramo,  // a loaded stretch leaves its span or ends before it starts (Indice: the span)
  Mecanismo,           // fewer than two supports, or no springs: the strip can move freely
  RigidezNula,         // f'c, a section width or height is 0 or less
  IntervaloInvalido,   // a negative spring interval
  TramoSinMiembros,    // a span not longer than half the interval gets no member (Indice: the span)
  DemasiadosMiembros,  // more members or joints than the record's 16-bit counters hold
  SistemaSingular,     // the factorisation found no unique solution
};

struct ResultadoAnalisis {
  ErrorFranja Error = ErrorFranja::Ninguno;
  int Indice = 0;  // span or axis (from 1) the error refers to; 0 when it is the whole strip
  bool Correcto() const { return Error == ErrorFranja::Ninguno; }
};

// Spanish sentence for the caller's message box.
QString TextoError(const ResultadoAnalisis& resultado);

// Span loads of a rigid strip, entries 1..NT: load per metre at the start and at the end of the
// loaded stretch (tf/m) and the stretch's ends measured from axis i (m).
struct CargasTramos {
  std::vector<double> W1, W2, Inicio, Fin;
};

// Rigid strip: continuous beam on the axes whose column has Opcion set, under
// the span loads `cargas`, concrete of f'c FC (kgf/cm²).
// Rebuilds DatosFranja.Miembros (0..NT) with MuI, MuJ (positive with the loaded
// face in tension), VuI (shear just inside I), VuJ (minus the shear just
// inside J), MMax and LMax of every span.
ResultadoAnalisis AnalisisVigaContinua(const CargasTramos& cargas, int32_t FC,
                                       linalg::Almacenamiento almacenamiento = linalg::Almacenamiento::Banda);

// Rigid footing strip by statics: the factored column loads PU (tf, downward) and moments MU
// (tf·m, clockwise) of axes 1..NT+1 (entries 1..NT+1, 0 on an axis without column) against the
// factored soil load per metre, linear over the whole footing from wBorde1 at edge 1, x0 before
// axis 1, to the far edge past axis NT+1; `cargas` holds its values at the axes. The soil load is
// the one that balances the columns: past the last axis shear and moment close by themselves. Rebuilds
// DatosFranja.Miembros (0..NT) with the signs of the continuous beam's: MuI, MuJ the moments just
// inside each span's ends (the top face, away from the soil, in tension positive), VuI the shear just
// inside I, VuJ minus the shear just inside J, MMax the largest moment of the span, its ends
// included, at LMax from I. Every shear jump is its column's PU and every moment jump its MU.
ResultadoAnalisis AnalisisEstaticoFranja(const CargasTramos& cargas, const std::vector<double>& PU,
                                         const std::vector<double>& MU, double wBorde1, double x0);

// The overhang past an end axis, `largo` m from the footing's free end to the axis, under a soil
// load from wBorde at the free end to wEje at the axis: moment and shear t m in from the free end,
// signed as the strip's spans are (past the last axis, `final`, the shear changes sign).
FuerzasEmpotramiento::SolicitacionSeccion SolicitacionVoladizo(double wBorde, double wEje, double largo, double t,
                                                               bool final);

// Strip on elastic soil: each span cut into equal members of about Intervalo
// (0 stands for 1.0 and is written back), a spring of tributary area × Balasto
// at every joint, the service column loads at the axis joints. Writes
// TramosElasticos, Juntas, NumeroJuntas, NumeroMiembros, QU of the columns
// with Opcion set, and leaves Miembros cleared with entries 0..NumeroMiembros. f'c FC in kgf/cm².
ResultadoAnalisis AnalisisFranjaResortes(int32_t FC,
                                         linalg::Almacenamiento almacenamiento = linalg::Almacenamiento::Banda);

// The continuous-beam model shared by the strip, mat-strip and beam analyses.
struct TramoVigaContinua {
  double L = 0.0;                                       // m
  FuerzasEmpotramiento::FuerzasExtremo Empotramiento;   // magnitudes of the span's load
};

struct ExtremosTramo {
  double MI = 0.0;  // tf·m, bending moment at I, loaded face in tension positive
  double MJ = 0.0;  // tf·m, at J
  double VI = 0.0;  // tf, shear just inside I
  double VJ = 0.0;  // tf, minus the shear just inside J
};

// Spans in order (tramos[0] is span 1), apoyos[k] true when axis k+1 is a
// pinned support (tramos.size() + 1 entries), E in tf/m², I in m⁴, A in m².
// Unrounded end forces of every span, in order, into extremos.
ResultadoAnalisis ResolverVigaContinua(const std::vector<TramoVigaContinua>& tramos,
                                       const std::vector<bool>& apoyos, double E, double I, double A,
                                       std::vector<ExtremosTramo>& extremos,
                                       linalg::Almacenamiento almacenamiento = linalg::Almacenamiento::Banda);

// A continuous beam of rectangular section b × h in concrete of f'c FC (kgf/cm²): solved, and each
// span's end forces, rounded, written into DatosFranja.Miembros (1..n, the list sized n + 1).
ResultadoAnalisis ResolverFranjaRectangular(const std::vector<TramoVigaContinua>& tramos,
                                            const std::vector<bool>& apoyos, double b, double h, int32_t FC,
                                            linalg::Almacenamiento almacenamiento);

}  // namespace cimbra
