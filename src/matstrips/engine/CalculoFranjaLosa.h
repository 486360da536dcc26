#pragma once
// Analysis and flexural design of the current mat strip (DatosFranjaLosa) per
// metre of width. Results in DatosFranja.Miembros[1..NT]: MuI, MuJ, VuI, VuJ
// (service, 8 decimals; M(x) = MuI + VuI·x − W·x²/2, sagging positive), MMax and
// LMax (service span moment where the shear vanishes inside the span, else 0),
// AsI/AsCI, AsJ/AsCJ, AsT/AsCT for FS times the three moments, and AsMin.
#include "platform/linalg/SistemaEcuaciones.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra {

// Continuous beam of B × H over the axes with Apoyo set, concrete of f'c FC (kgf/cm²).
// Refused input leaves DatosFranja.Miembros as it was.
ResultadoAnalisis AnalizarFranjaLosa(int32_t FC, linalg::Almacenamiento almacenamiento = linalg::Almacenamiento::Banda);

// Sets B to 1.0 and LTotal, analyses, finds the span moments and designs the
// steel with f'c, fy and the cover D8 of g. A strip without spans, with H not above D8 or with
// data the analysis refuses gets a Spanish message and changes no result.
ResultadoDiseno CalcularFranjaLosa(const DatosGeneralesDisenoT& g);

}  // namespace cimbra
