#pragma once
// The three views of the gravity-wall window, drawn from DatosMuroGravedad and the wall result area
// ResultadosMuro: the geometry with its dimensions, the static earth pressure and the seismic earth
// pressure, each with its forces, base pressure and checks. Every label goes through ColocarEtiqueta.
namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

void DibujarGeometriaMuroG(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarEmpujeMuroG(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarEmpujeSismoMuroG(Superficie& superficie, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
