#pragma once
// The two views of the current isolated footing: its geometry (elevation, plan, dimensions,
// loads and titles) and its reinforcement (the same layout in pale concrete with the steel
// the design chose). They draw DatosZapata with the general data and the design's choice of hook
// and bars that their caller hands them, the bar arrangements of the last design (Armaduras) and
// the program's zoom and pan state on any surface: the window's on-screen one, or an off-screen
// one (ModoExportacion -1: no background grid) for the drawing export, the report pictures and
// the workbook.
//
// Both write EscalaDibujo: EscalaBase = 1/s of the last drawing at FactorZoom 1.0, and
// FactorTexto = FactorSimbolo = EscalaBase x s, by which font sizes, pixel offsets and symbols grow
// with the zoom.
#include <cstdint>

namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

// What the reinforcement views show of the design's choice: the length of each bent-up end of the
// bottom bars, m, and the 1-based items of the X and Y bar lists (0: none chosen).
struct EleccionAceroZapata {
  double Gancho = 0.0;
  int16_t BarraX = 0;
  int16_t BarraY = 0;
};

// Spacing of the background grid behind the footing drawings, pixels.
inline constexpr int EspaciadoCuadriculaZapatas = 80;

void DibujarGeometriaZapata(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                            const EleccionAceroZapata& acero);
void DibujarRefuerzoZapata(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                           const EleccionAceroZapata& acero);

// The two views of the current edge footing, drawn the same way: an elevation along X with the
// pedestal on the property line, the tie beam, the load and tie arrows, and a plan below it with
// the pedestal at mid-side (OpcionLindero 0) or in the corner (1) and the tie bands. The
// reinforcement view adds the footing bars, the tie-beam bars and the two bar details of the
// arrangements chosen in the window's lists. Nothing but the cleared surface (and the grid on
// screen) when P, PU, BX or Qadm is zero.
void DibujarGeometriaLindero(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                             const EleccionAceroZapata& acero);
void DibujarRefuerzoLindero(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                            const EleccionAceroZapata& acero);

}  // namespace cimbra
