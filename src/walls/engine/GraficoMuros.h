#pragma once
// The five views of the cantilever-wall window, drawn from DatosMuroCantilever and the wall result
// area ResultadosMuro: geometry with its dimensions, earth pressure with surcharge, earth pressure
// with the earthquake, the stem's shear and moment envelopes with the heel and toe design, and the
// reinforcement. Every label goes through ColocarEtiqueta.
#include <QRect>
#include <QString>
#include <vector>

namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

void DibujarGeometriaMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarEmpujeMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarEmpujeSismoMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarDiagramasMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarRefuerzoMuroC(Superficie& superficie, const DatosGeneralesDisenoT& generales);

// A force's arrow of the pressure view drawn last (its box, drawing pixels) and the value written
// beside it.
struct FlechaDeFuerzaMuro {
  QRect flecha;
  QString valor;
};
const std::vector<FlechaDeFuerzaMuro>& FlechasDelEmpujeMuro();
// Whether a pressure view moves a force's value its fit leaves off the drawing, or cut by its edge,
// beside its arrow (once every other label is placed); on unless a check compares the drawing
// without it.
extern bool ValoresFueraJuntoASusFlechas;

}  // namespace cimbra
