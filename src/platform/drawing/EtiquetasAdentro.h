#pragma once
// The last pass of a view drawn whole whose labels still reach past the surface's edges once its
// scale has made what room it could (DibujarConEtiquetasDentro): while it lasts, ColocarEtiqueta
// takes such a label in to the edge before it looks for a free place.
namespace cimbra {

inline bool EtiquetasHaciaAdentro = false;

}  // namespace cimbra
