#pragma once
// Analysis and design of the current foundation beam held in DatosFranja:
// spans LT[1..NT], loads CargasViga[1..NT] (W1 uniform, W2 symmetric triangle,
// W3 symmetric trapezoid with ramps La), columns Columnas[1..NT+1] (Opcion: a
// pinned support; AX its size along the beam), section BV × HV, factor FS.
#include "platform/linalg/SistemaEcuaciones.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra {

// Service end forces of every span into DatosFranja.Miembros[1..NT] (MuI, MuJ,
// VuI, VuJ, 8 decimals, every other field cleared): M(x) = MuI + VuI·x − moment
// of the loads on 0..x, V(L) = −VuJ, positive moment with the face opposite the
// loads in tension, concrete of f'c FC (kgf/cm²). Refused input leaves the record as it was.
ResultadoAnalisis AnalizarVigas(int32_t FC, linalg::Almacenamiento almacenamiento = linalg::Almacenamiento::Banda);

// Sets SumaLT, analyses, designs the stirrups of every span (SeparacionEstribos,
// RamasEstribos, Estribo12), finds the largest positive span moment on stations
// every LT/round(20·LT) (MMax at LMax) and designs AsI/AsCI, AsJ/AsCJ, AsT/AsCT
// for FS times the three moments, AsMin = 14/fy·BV·d. A beam without spans, with
// HV not above the cover, a zero width, f'c or fy, or data the analysis refuses
// gets a Spanish message and keeps its previous results. f'c, fy and the cover D8 from g.
ResultadoDiseno CalcularVigas(const DatosGeneralesDisenoT& g);

}  // namespace cimbra
