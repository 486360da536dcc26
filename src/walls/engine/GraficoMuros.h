#pragma once
// The five views of the cantilever-wall window, drawn from DatosMuroCantilever and the wall result
// area ResultadosMuro: geometry with its dimensions, earth pressure with surcharge, earth pressure
// with the earthquake, the stem's shear and moment envelopes with the heel and toe design, and the
// reinforcement. Every label goes through ColocarEtiqueta.
#include <QString>

namespace cimbra {

class Superficie;

void DibujarGeometriaMuroC(Superficie& superficie);
void DibujarEmpujeMuroC(Superficie& superficie);
void DibujarEmpujeSismoMuroC(Superficie& superficie);
void DibujarDiagramasMuroC(Superficie& superficie);
void DibujarRefuerzoMuroC(Superficie& superficie);

// The bar and spacing of a steel area per metre: the thinnest of the bars 3/8" to 1" whose spacing
// is at least 10 cm, the spacing rounded down to 2.5 cm and never above 30 cm
// ("Ø 5/8\" c/ 17.5 cm"); empty for an area of 0.
QString BarraMuro(double As);

}  // namespace cimbra
