#pragma once
// The mat strip's three views, drawn in the strips' fixed frame (EncuadreFranja.h) from
// DatosFranjaLosa and the results CalcularFranjaLosa left in DatosFranja.Miembros: vista 0 the
// slab with its column triangles, spans, axes, thickness and service loads per metre; 1 the
// factored shear and moment diagrams; 2 the bars and the steel per metre of every span and support
// in boxes. A strip without spans, or not yet calculated, leaves the cleared surface (with the
// grid on screen).
namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

void DibujarGeometriaFranjaLosa(Superficie& superficie);
void DibujarDiagramasFranjaLosa(Superficie& superficie);
void DibujarRefuerzoFranjaLosa(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarVistaFranjaLosa(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
