#pragma once
// Design of the current strip (DatosFranja): the rigid strip, whose soil
// pressure varies linearly along it, and the strip on elastic soil, designed
// from the beam-on-springs analysis. Each comes as a slab strip and as a strip
// with a beam along the column axis. Results go to the record; a refused
// design says why in Spanish and reports no value that is not a number.
#include <QString>

#include <cstdint>

#include "core/engine/Estado.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

struct ResultadoDiseno {
  bool Correcto = true;
  QString Mensaje;  // for the caller's message box; empty when the design ran
};

// Deepest effective depth (m) any search of the strip designs tries before it
// refuses the strip.
inline constexpr double PeralteMaximoFranja = 5.0;

// Rigid slab strip. modo 0: footing strip with column loads; 1: strip cut from
// a rigid mat, with the service edge pressures Qu1 and Qu2 and given dimensions.
// The soil pressure is the rigid-footing distribution under the whole length L
// (outer faces of the end columns), its eccentricity taken from that length's
// centre, so the soil load balances the column loads: service loads with FactorB
// size the plan, the factored loads give the factored pressure. A footing strip
// takes its shears and moments from statics (AnalisisEstaticoFranja), an axis
// without column carrying no load; a strip cut from a mat is a continuous beam on
// its columns (AnalisisVigaContinua).
ResultadoDiseno CalcularFranjaRigida(const DatosGeneralesDisenoT& g, uint8_t modo = ModoFranjaRigida);

// Rigid strip with a beam of BV × HV along the column axis.
ResultadoDiseno CalcularFranjaRigida1(const DatosGeneralesDisenoT& g, uint8_t modo = ModoFranjaRigida);

// Strip on elastic soil, slab strip and strip with beam. Span values of span i
// go to Miembros[i] (1..NT): MuI, MuJ (signed service moments at its axes,
// bottom face in tension positive), VuI, VuJ (service shears of its first and
// last member), MMax, LMax (largest top-face moment, its distance from axis i),
// and the steel for FS times those moments.
// A rigid strip of given dimensions thinner than its shear checks need (DD1 above the adopted D):
// a failure wherever the strip is shown.
bool FallaPorCorte(const DatosFranjaT& f);

// The transverse steel of a slab strip's band under a column, per metre of the band (cm²/m): the
// band's steel spread over its width, never below the minimum.
double AceroBandaPorMetro(const ColumnaFranja& c);
// Between the bands: half the slab's minimum at each face (cm²/m) for the effective depth D (m).
double AceroEntreBandas(double D);

// How a rigid strip's moments are signed wherever they are shown: the analysis's own sign, the
// soil pushing up, so that a span moment is positive and a moment over a column negative.
QString TextoSignoMomentosFranja();

// The shear just inside end J of a span, as the shear diagrams of the foundation beam, the mat
// strip and the rigid strip plot it (positive below the line): the analyses store there the push
// of the support, of the opposite sign. Diagram, sheet and report print this value; the stored
// VuJ keeps the analysis's sign.
double CortanteFinalTramo(const MiembroFranja& m);
// How those diagrams, sheets and the rigid strip's report sign the span shears: in full on sheet
// and report, short under the diagram's "VU (tf)", where the room left of a long strip is little.
QString TextoSignoCortantesFranja();
QString RotuloSignoCortantesFranja();

ResultadoDiseno CalcularFranjaElastica(const DatosGeneralesDisenoT& g);
ResultadoDiseno CalcularFranjaElastica1(const DatosGeneralesDisenoT& g);

// Stirrups of a beam BV × dv (m) for the excess shear stress ve (kgf/cm²).
struct Estribos {
  int Separacion = 0;  // cm, whole
  int16_t Ramas = 2;
  bool Media = false;  // 1/2-inch bars; otherwise 3/8-inch
};
Estribos DisenarEstribos(double ve, double BV, double dv, int32_t fy);

}  // namespace cimbra
