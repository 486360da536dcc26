#pragma once
// The foundation beam's three views, drawn in the strips' fixed frame (EncuadreFranja.h) from
// DatosFranja as CalcularVigas left it: vista 0 the beam in elevation with its columns, spans,
// axes, overall length and depth, and its cross-section at four times the scale; 1 the span loads
// and the factored shear and moment diagrams; 2 the bars, column starters and stirrups, with the
// steel of every span and column in boxes beside the two bars drawn apart. A beam without spans,
// or not yet designed, leaves the cleared surface (with the grid on screen).
namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

void DibujarGeometriaVigaApoyo(Superficie& superficie);
void DibujarDiagramasVigaApoyo(Superficie& superficie);
void DibujarRefuerzoVigaApoyo(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarVistaVigaApoyo(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
