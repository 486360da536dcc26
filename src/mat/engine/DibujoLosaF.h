#pragma once
// The mat picture (DibujarLosa): one drawing of the mat in memory on any surface, shared by the
// window's drawing surface, the drawing export and the report pictures. It fits and maps the
// projected joints (VistaLosaF) and draws its layers in a fixed order:
//   1 springs, 2 members with the title and the view's caption, 3 selected members,
//   4 axis-name bubbles or 5 resistant-line labels, 6 member numbers, 7 member lengths,
//   8 member sections, 9 joints or 10 joint-number bubbles, 11 columns, 12 selected joints,
//   13 column loads, 14 the axes triad; then the joint under the pointer (JuntaResaltada) in red,
//   with its column drawn again over it.
// Widths, marks and letters are multiplied by the size factor S (FactorTamano). Every free label
// (title, caption, member labels, line labels, column loads, triad letters) is placed through
// the label placement; a member's number, length and section stand in boxes on its midpoint,
// covering the member.
#include <QString>

#include "mat/engine/ModeloLosaF.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

inline constexpr uint32_t ColorJuntaLosaF = RGB(64, 143, 191);
inline constexpr uint32_t ColorMiembroLosaF = RGB(182, 123, 1);
inline constexpr uint32_t ColorSeleccionLosaF = RGB(254, 0, 0);
inline constexpr uint32_t ColorJuntaSeleccionadaLosaF = RGB(3, 180, 122);

// The whole picture. `titulo` is the list row's title; the caption adds "  (Nombre)".
void DibujarLosa(Superficie& superficie, ModeloLosaFT& modelo, EstadoGraficoLosaFT& estado, const QString& titulo);

// The work of the axis bubbles' search in the last picture drawn on this thread: the bubbles, the
// places tried for them and the member crossings tested at those places. Each place is tested
// against the members near it, so the tests per place stay a handful however large the mat.
struct TrabajoBurbujasLosaF {
  int64_t burbujas = 0, lugares = 0, pruebasMiembros = 0;
};
const TrabajoBurbujasLosaF& UltimoTrabajoBurbujas();

// The hover mark: a red disc on JuntaResaltada over the current picture (0: nothing).
void ResaltarJunta(Superficie& superficie, const ModeloLosaFT& modelo, const EstadoGraficoLosaFT& estado);

// The picture of a beam type's section: background grid every 80 px, the B x H rectangle at
// k = min(fraccionAncho W / B, 0.6 H / H) px per metre, centred on the surface less `corrimiento` W
// to the left, bevelled and filled in concrete, with red dimensions of B 15 px below it and of H
// 15 px right of it ("B = 0.000", "H = 0.00", Tahoma 8). The corners are whole pixels from the
// rounded top-left corner. A type with no width or height leaves the grid alone. The defaults are
// the beam-type table's picture.
void DibujarSeccionTipoViga(Superficie& superficie, const TipoVigaLosaF& tipo, double fraccionAncho = 0.55,
                            double corrimiento = 0);

// The mat window's section preview of the member under a held press: the same picture a little
// smaller across (0.5 W / B) and moved left by a tenth of the width.
inline void PlotearSeccion(Superficie& superficie, const TipoVigaLosaF& tipo) {
  DibujarSeccionTipoViga(superficie, tipo, 0.5, 0.1);
}
// The 5-pixel bevelled blue frame around that picture.
void DibujarMarcoSeccion(Superficie& superficie);

}  // namespace cimbra
