#pragma once
// The five views of the cantilever-wall window, drawn from DatosMuroCantilever and the wall result
// area ResultadosMuro: geometry with its dimensions, earth pressure with surcharge, earth pressure
// with the earthquake, the stem's shear and moment envelopes with the heel and toe design, and the
// reinforcement. Every label goes through ColocarEtiqueta.
namespace cimbra {

class Superficie;

void DibujarGeometriaMuroC(Superficie& superficie);
void DibujarEmpujeMuroC(Superficie& superficie);
void DibujarEmpujeSismoMuroC(Superficie& superficie);
void DibujarDiagramasMuroC(Superficie& superficie);
void DibujarRefuerzoMuroC(Superficie& superficie);

}  // namespace cimbra
