#pragma once
// The mat strip's three views, drawn with the strip drawing toolkit (GraficoFranjas.h) from
// DatosFranjaLosa and the results CalcularFranjaLosa left in DatosFranja.Miembros: vista 0 the
// slab with its columns, spans, axes, thickness and service loads per metre; 1 the factored
// shear and moment diagrams; 2 the steel per metre of every span and support. A strip without
// spans, or not yet calculated, leaves the cleared surface (with the grid on screen).
namespace cimbra {

class Superficie;

void DibujarGeometriaFranjaLosa(Superficie& superficie);
void DibujarDiagramasFranjaLosa(Superficie& superficie);
void DibujarRefuerzoFranjaLosa(Superficie& superficie);
void DibujarVistaFranjaLosa(Superficie& superficie, int vista);

}  // namespace cimbra
