#pragma once
// The plan of a rigid mat (DibujarLosaR): axes, outline, holes and columns, and over them the
// layers that the eleven view flags switch on. The flags outlive the window; the views 1 to 12 are
// the combinations its view buttons and the report pictures set.
#include <QString>
#include <cstdint>

#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

struct VistasLosaRT {
  uint8_t OpcionCoordenadasLosa = 0;
  uint8_t OpcionAreasNegativas = 0;
  uint8_t OpcionResultante = 0;
  uint8_t OpcionCentroGravedad = 0;
  uint8_t OpcionPuntosAdicionales = 0;
  uint8_t OpcionEsfuerzos = 0;
  uint8_t OpcionCoordenadasColumnas = 0;
  uint8_t OpcionEsfuerzosBordes = 0;
  uint8_t OpcionPunzonado = 0;
  uint8_t OpcionDimensionesColumnas = 0;
  uint8_t OpcionCargasColumnas = 0;
};
inline VistasLosaRT VistasLosaR;

inline constexpr int NumeroVistasLosaR = 12;
// The view of the columns' punching check (numbered from 1, as FlagsVistaLosaR takes them).
inline constexpr int VistaPunzonadoLosaR = 4;
// The flags of view 1..12 (view 1: the base plan alone).
VistasLosaRT FlagsVistaLosaR(int vista);
// The view whose flags stand (0 when the combination is none of the twelve).
int VistaDeFlagsLosaR(const VistasLosaRT& flags);
// The caption of view 1..12 on the progress panel of the report pictures.
QString TituloVistaLosaR(int vista);

// Draws `losa` as its last analysis left it with `flags`, at FactorZoom and the pan offsets; the
// background grid only on screen (ModoExportacion 0). A mat not analysed draws nothing but the grid.
void DibujarLosaR(Superficie& superficie, const DatosLosaRT& losa, const DatosGeneralesDisenoT& generales,
                  const VistasLosaRT& flags);

}  // namespace cimbra
