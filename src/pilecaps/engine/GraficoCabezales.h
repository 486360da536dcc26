#pragma once
// The two views of the current pile cap (DatosCabezal), drawn for every cap type by one toolkit:
// the geometry (elevation with the column stub and the pile heads, plan with the cap's outline,
// the piles and the hatched column, red dimension chains, the loads and the title) and the
// reinforcement (the section with its bars and stirrups, the bar detail below it, the plan with
// its grids of bars clipped to the cap's outline and the tie steel). What changes from one type to
// the next is a row of constants (scale fit, view spacing) and the cap's outline and piles.
//
// Both views write EscalaDibujo as every drawing does: EscalaBase = 1/s of the last drawing at
// FactorZoom 1.0, FactorTexto = FactorSimbolo = EscalaBase x s. Nothing but the cleared surface
// (and the background grid on screen) while P is 0 or the type lies outside 0 to 10.
#include <QPointF>
#include <vector>

#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

class Superficie;

// Spacing of the background grid behind the pile-cap drawings, pixels.
inline constexpr int EspaciadoCuadriculaCabezales = 80;

void DibujarGeometriaCabezal(Superficie& superficie);
void DibujarRefuerzoCabezal(Superficie& superficie);

// Each type's drawing of the current cap, on a surface the view's entry above has prepared; the
// entry calls them by the cap's type (0 the 1-pile cap ... 10 the 10-pile cap).
void DibujarGeometriaCabezal1Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal2Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal3Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal4Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal5Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal6Hexagonal(Superficie& superficie);
void DibujarGeometriaCabezal6Rectangular(Superficie& superficie);
void DibujarGeometriaCabezal7Hexagonal(Superficie& superficie);
void DibujarGeometriaCabezal8Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal9Pilotes(Superficie& superficie);
void DibujarGeometriaCabezal10Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal1Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal2Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal3Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal4Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal5Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal6Hexagonal(Superficie& superficie);
void DibujarRefuerzoCabezal6Rectangular(Superficie& superficie);
void DibujarRefuerzoCabezal7Hexagonal(Superficie& superficie);
void DibujarRefuerzoCabezal8Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal9Pilotes(Superficie& superficie);
void DibujarRefuerzoCabezal10Pilotes(Superficie& superficie);

// The cap's outline in plan, metres from the column's centre (x along L1, y downwards as drawn):
// a rectangle L1 x L2, or, for the caps on a triangle or a hexagon, the pile polygon moved out by B
// on every side with the sharp corners of the triangle cut square to their bisector, B from the pile.
std::vector<QPointF> ContornoCabezal(const DatosCabezalT& c);

// Bars of a grid at spacing close to `separacion` across a width `ancho` with `recubrimiento` on
// each side: the count I((ancho - 2 recubrimiento) / separacion) + 1, never below 0; no bar when the
// width leaves no room (a count of 0 divides nothing).
int BarrasEnAncho(double ancho, double recubrimiento, double separacion);

}  // namespace cimbra
