#pragma once
#include <initializer_list>
#include <vector>
#include <QStringList>
// The pieces the foundation drawings share: concrete bodies with their bevels, the hatch of a
// cut column, red dimension lines with their extension lines and arrowheads. Every piece
// registers its edges and lines as obstacles, so that ColocarEtiqueta keeps labels off them.
#include "core/engine/Redondeo.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

inline constexpr uint32_t ColorContornoDibujo = RGB(26, 33, 34);
inline constexpr uint32_t ColorConcretoDibujo = RGB(176, 193, 198);
inline constexpr uint32_t ColorConcretoRefuerzo = RGB(204, 215, 217);
inline constexpr uint32_t ColorCotaDibujo = RGB(255, 0, 0);
inline constexpr uint32_t ColorFlechaCarga = RGB(240, 158, 159);

// A four-corner body: two opposite corners in pixels (before rounding), the bevel's centre in
// pixels and its size in metres, and the bevelled edges.
struct CuerpoDibujo {
  double x1, y1, x2, y2;
  double cx, cy, w, h;
  bool izq, der, arr, aba;
};

// A line that labels keep off: LineaAPI at least one pixel wide, registered as an obstacle as
// wide as it is drawn.
void LineaObstaculo(Superficie& sup, int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color);

// The edges of the closed polygon p[0] ... p[n - 1] registered as one-pixel obstacles.
void RegistrarContorno(Superficie& sup, const QPoint* p, int n);

// A polygon filled solid in `relleno` and outlined in `contorno` (PoligonoLleno) whose edges labels
// keep off; with `mascara` painted in mask-pen mode, so that the grid shows through a pale fill.
void PoligonoObstaculo(Superficie& sup, const QPoint* p, int n, uint32_t relleno, uint32_t contorno,
                       bool mascara = false);

// A diagram's panel kept clear of labels, its whole area and not only its outline: the area
// between the base line at `base` and the top edge from (x1, y1) to (x2, y2), covered by steps of
// rectangles that stop at most 3 pixels short of a sloping edge, and the edge itself.
void RegistrarPanelObstaculo(Superficie& sup, int x1, int x2, int base, int y1, int y2);

// A closed polygon filled solid in `relleno`, outlined with a one-pixel pen in `contorno`; the
// fill style is left transparent.
void PoligonoLleno(Superficie& sup, const QPoint* puntos, int cantidad, uint32_t relleno, uint32_t contorno);

// The geometry view fills the body with concrete and bevels the chosen edges (s pixels per
// metre); the reinforcement view (`refuerzo`) paints it pale in mask-pen mode so the grid shows
// through, without bevels.
void DibujarCuerpo(Superficie& sup, const CuerpoDibujo& c, double s, bool refuerzo);

// A cut column once more, hatched with lines rising to the right in the outline colour, outlined
// with a one-pixel pen in ForeColor, or in `contorno` with the pen style `estilo` (2: dotted).
void DibujarTrama(Superficie& sup, double x1, double y1, double x2, double y2);
void DibujarTrama(Superficie& sup, double x1, double y1, double x2, double y2, int estilo, uint32_t contorno);

// A bar section: the outline of a circle of radius `radio` pixels about (x, y) in ForeColor.
void CirculoBarra(Superficie& sup, double x, double y, double radio);

// A disc (a pile in plan): filled solid in `relleno`, outlined with a one-pixel pen in ForeColor
// (`estilo` as LineaAPI's: 0 solid, 2 dotted), radius `radio` pixels about (x, y); its outline is
// registered as an obstacle for labels.
// Returns the outline's segments as registered, for a label that may stand over its own circle.
std::vector<QLineF> CirculoLleno(Superficie& sup, double x, double y, double radio, uint32_t relleno, int estilo = 0);

// A solid one-pixel red dimension or extension line.
void LineaCota(Superficie& sup, int x1, int y1, int x2, int y2);

// A dimension: main line at `fijo` from `a` to `b`, an extension line across each end from
// `ext1` to `ext2`, and the two arrowheads pointing out from the middle, their tips `puntaA` and
// `puntaB` pixels inside the ends (rounded; one pixel unless a drawing scales them with its symbols).
void Cota(Superficie& sup, bool vertical, int fijo, int a, int b, int ext1, int ext2, double puntaA = 1,
          double puntaB = 1);

// A chain of horizontal dimensions at `y` through the points `xs`, left to right: the main line
// from the first point to the last, an extension line at each point from `ext1` to `ext2`, and
// the arrowheads of each dimension pointing out from its middle, one pixel inside its ends.
void CadenaCotas(Superficie& sup, int y, std::initializer_list<int> xs, int ext1, int ext2);

// The values of a chain of dimensions through the marks `marcas` (metres, in order), in 0.00, that
// add up to its overall length as printed: an engineer checks a chain by adding it. Pieces of whole
// half centimetres print as they are, with a third decimal for a half (1.81 = 0.605 + 0.60 + 0.605).
// Otherwise equal end pieces print as the report prints that length, and equal inner pieces share
// the rest, with a third decimal for a half centimetre (2.57 = 0.40 + 0.885 + 0.885 + 0.40); any
// other pieces round their marks' distances from the start, each the difference of two of them.
QStringList TextosCadena(const std::vector<double>& marcas);


// A styled line (a dash-dot axis or ground line) from (x1, y1) to (x2, y2), drawn once the
// labels are placed and broken where one stands on it, with two pixels of air either side, as
// centre lines are broken for a text. A label counts as on it where the label check would see
// the line cross its box. The pieces are registered, so the check sees any label still crossed.
void LineaInterrumpida(Superficie& sup, int x1, int y1, int x2, int y2, int estilo, uint32_t color);

}  // namespace cimbra
