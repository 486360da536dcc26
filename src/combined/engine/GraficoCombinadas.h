#pragma once
// The views of the current combined footing (DatosCombinada with the caller's general data) on any
// drawing surface: the window's on-screen one, or an off-screen one (ModoExportacion -1: no
// background grid) for the drawing export, the report pictures and the workbook. Each view fits
// the footing to the surface and applies the program's zoom and pan; at zoom 1 it stores
// EscalaDibujo.EscalaBase = 1/s, and FactorTexto = FactorSimbolo = EscalaBase x s, by which font
// sizes and symbols grow with the zoom. Every label is placed through ColocarEtiqueta with the
// bodies, dimension lines and bars registered as obstacles. Nothing but the cleared surface (and
// the grid on screen) when P1, P2, PU1, PU2, S or Qadm is zero.
namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

// Spacing of the background grid behind the combined-footing drawings, pixels.
inline constexpr int EspaciadoCuadriculaCombinadas = 80;

// "GEOMETRÍA": the elevation with the two column stubs and their loads, the plan with the column
// sections, the overhangs, distances to the column axes, spacing, length, width and height.
void DibujarGeometriaRectangular(Superficie& superficie, const DatosGeneralesDisenoT& generales);

// "SOLICITACIONES DE CORTES Y MOMENTOS (MAYORADOS)": the elevation with the factored column
// loads, the factored soil reaction, the shear and moment diagrams along the footing (drawn from
// the stored pressures, shears and moments), guide lines, station distances and the title. A
// diagram whose largest ordinate is zero, or a piece too short for one segment, is left out.
void DibujarDiagramasRectangular(Superficie& superficie, const DatosGeneralesDisenoT& generales);

// "REFUERZO EN LA BASE DE LA FUNDACIÓN": the elevation with the longitudinal bars, dowels and
// ties, the bar diagrams with the steel per metre (never below the minimum), and the band view
// with the transverse steel as bar sections under each column and between the bands.
void DibujarRefuerzoRectangular(Superficie& superficie, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
