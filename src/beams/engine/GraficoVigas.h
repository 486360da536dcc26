#pragma once
// The foundation beam's three views, drawn with the strip drawing toolkit (GraficoFranjas.h) from
// DatosFranja as CalcularVigas left it: vista 0 the beam in elevation with its columns, spans,
// axes, overall length and depth, and its cross-section at four times the scale; 1 the factored
// shear and moment diagrams; 2 the bars, the stirrups of every span and the steel of every span
// and column. A beam without spans, or not yet designed, leaves the cleared surface (with the
// grid on screen).
namespace cimbra {

class Superficie;

void DibujarGeometriaVigaApoyo(Superficie& superficie);
void DibujarDiagramasVigaApoyo(Superficie& superficie);
void DibujarRefuerzoVigaApoyo(Superficie& superficie);
void DibujarVistaVigaApoyo(Superficie& superficie, int vista);

}  // namespace cimbra
