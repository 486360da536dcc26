#pragma once
// The two views of the current isolated footing: its geometry (elevation, plan, dimensions,
// loads and titles) and its reinforcement (the same layout in pale concrete with the steel
// the design chose). They draw DatosZapata with DatosGeneralesDiseno, the bar arrangements of
// the last design (Armaduras, BarraElegidaX/Y, Gancho) and the program's zoom and pan state on
// any surface: the window's on-screen one, or an off-screen one (ModoExportacion -1: no
// background grid) for the drawing export, the report pictures and the workbook.
//
// Both write EscalaDibujo: EscalaBase = 1/s of the last drawing at FactorZoom 1.0, and
// FactorTexto = FactorSimbolo = EscalaBase x s, by which font sizes, pixel offsets and symbols grow
// with the zoom.
namespace cimbra {

class Superficie;

// Spacing of the background grid behind the footing drawings, pixels.
inline constexpr int EspaciadoCuadriculaZapatas = 80;

void DibujarGeometriaZapata(Superficie& superficie);
void DibujarRefuerzoZapata(Superficie& superficie);

// The two views of the current edge footing, drawn the same way: an elevation along X with the
// pedestal on the property line, the tie beam, the load and tie arrows, and a plan below it with
// the pedestal at mid-side (OpcionLindero 0) or in the corner (1) and the tie bands. The
// reinforcement view adds the footing bars, the tie-beam bars and the two bar details of the
// arrangements chosen in the window's lists. Nothing but the cleared surface (and the grid on
// screen) when P, PU, BX or Qadm is zero.
void DibujarGeometriaLindero(Superficie& superficie);
void DibujarRefuerzoLindero(Superficie& superficie);

}  // namespace cimbra
