#pragma once
// The three views of the trapezoidal, two-rectangle and strap-beam combined footings (the current
// footing, DatosCombinada, with the general data the caller hands them) on any drawing surface, with the same frame
// as the rectangular footing's views: fitted to the surface under the program's zoom and pan, no
// background grid off-screen (ModoExportacion -1), every label placed through ColocarEtiqueta
// after the bodies, bars and dimension lines it must keep off. Nothing but the cleared surface
// (and the grid on screen) when P1, P2, PU1, PU2, S or Qadm is zero.
namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

// "GEOMETRÍA": elevation with the column stubs and their service loads, the dimension chain, the
// plan of the trapezoid with the hatched column sections, its length and both end widths.
void DibujarGeometriaTrapezoidal(Superficie& superficie, const DatosGeneralesDisenoT& generales);
// "CORTES Y MOMENTOS (Mayorados)": the factored loads, the soil load per metre (linear), the
// shear and moment diagrams along the footing, guide lines and station distances.
void DibujarDiagramasTrapezoidal(Superficie& superficie, const DatosGeneralesDisenoT& generales);
// "REFUERZO METÁLICO": the elevation with its mats, the column dowels and ties, the schedules of
// the top and bottom bars with their steel per metre of the width each section was designed on
// (never below the minimum), and a section through the transverse bands with their chain and
// their bars seen end-on.
void DibujarRefuerzoTrapezoidal(Superficie& superficie, const DatosGeneralesDisenoT& generales);

// The same three views of the footing of two rectangles: the narrow rectangle 1 (the equivalent
// beam, width BM) and the larger base, rectangle 2; the soil load per metre steps at their joint.
void DibujarGeometriaDosRectangulos(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarDiagramasDosRectangulos(Superficie& superficie, const DatosGeneralesDisenoT& generales);
// "REFUERZO METÁLICO": the elevation with every bar, a bar schedule with each bar's steel, a
// section across the base with its transverse bars, and the equivalent beam in plan.
void DibujarRefuerzoDosRectangulos(Superficie& superficie, const DatosGeneralesDisenoT& generales);

// The strap-beam footing: footing 1 with column 1's outer face on its edge, the square footing 2
// centred under column 2, the strap beam between the column axes (cast with the footings or not).
void DibujarGeometriaCantilever(Superficie& superficie, const DatosGeneralesDisenoT& generales);
// Shear "Vu (tf)" and moment "Mu (tf·m)" along the strap, from the strap's own loads and reactions.
void DibujarDiagramasCantilever(Superficie& superficie, const DatosGeneralesDisenoT& generales);
// "REFUERZO METÁLICO": the footings' bars per metre and the columns' bars in elevation and plan,
// and a longitudinal section of the strap with its top, bottom and side steel and its stirrups.
void DibujarRefuerzoCantilever(Superficie& superficie, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
