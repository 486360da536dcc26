#pragma once
#include <QString>
#include <functional>

#include "platform/drawing/EtiquetasHaciaDentro.h"

namespace cimbra {

class Superficie;

// Fitted (zoom 1, no pan), a wall view whose labels would leave the surface is drawn again smaller
// about (width / 2, `cy`) until they all stand on it, to half its fitted scale at most
// (kReduccionMinimaEtiquetas); the labels that still reach out then are brought inside by the
// placement, which tells the captions it carries in as `leyendas` says (EtiquetasHaciaDentro).
// `dibujar` draws the view with its fitted scale multiplied by `ajuste`, which is 1 again on
// return; the letters keep their size. The fitted share is kept in the view's whole layout
// (GuardarAjusteEnVistaEntera): zoomed or panned, a view drawn from that layout is drawn at it, any
// other at 1. Returns the factor the picture was drawn with.
double DibujarMuroAjustado(Superficie& sup, double& ajuste, double cy, const std::function<void()>& dibujar,
                           EtiquetasHaciaDentro::Leyendas leyendas);

// The label of a base in partial contact under its pressure triangle: "Lc = 1.40 m".
QString TextoContactoMuro(double contacto);

}  // namespace cimbra
