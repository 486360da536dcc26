#pragma once
// The five views of the cantilever-wall window, drawn from DatosMuroCantilever and the wall result
// area ResultadosMuro: geometry with its dimensions, earth pressure with surcharge, earth pressure
// with the earthquake, the stem's shear and moment envelopes with the heel and toe design, and the
// reinforcement. Every label goes through ColocarEtiqueta.
namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

void DibujarGeometriaMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarEmpujeMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarEmpujeSismoMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarDiagramasMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarRefuerzoMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
