#pragma once
// Drawing primitives of every drawing of the program. Coordinates are device pixels of the
// surface (x to the right, y downwards), already taken to whole pixels by the caller; colours
// are RGB values with red in the low byte. The primitives only draw: they leave the surface's
// pen, font and colours as they found them, except where said.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/drawing/Superficie.h"

namespace cimbra {

// Line from (x1, y1) to (x2, y2), its last pixel left out as the device does for one-pixel
// pens; estilo 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot (one pixel wide only).
void LineaAPI(Superficie& superficie, int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color);

// Solid one-pixel line.
void LineaSimple(Superficie& superficie, int x1, int y1, int x2, int y2, uint32_t color);

// RGB value of an RGB value or a system-colour code (0x800000nn, the standard Windows colours);
// 0 when it cannot be translated (an unknown system colour or a palette form).
uint32_t ColorRGB(uint32_t color);

// Text in the surface's font and ForeColor, turned Angulo degrees counter-clockwise about its
// reference point (x, y), the top-left corner of the unturned text. The angle goes in tenths of
// a degree rounded half to even (45.04 -> 45.0).
void TextoRotado(Superficie& superficie, const QString& texto, int x, int y, double Angulo);

// Box of a text as TextoRotado draws it at (x, y) in the surface's font, in drawing pixels.
QRect CajaTexto(const Superficie& superficie, const QString& texto, int x, int y, double Angulo);

// The ink of each letter of a one-line text, unrotated, as TextoRotado draws it with its box's top
// left at `esquina` in the surface's font: a line through the box that meets none of them runs
// through its blanks (the leading spaces, the air above and below the letters) and strikes nothing.
std::vector<QRectF> LetrasTexto(const Superficie& superficie, const QString& texto, QPointF esquina);

// The distance from p to the segment from `desde` to `hasta`.
double DistanciaATramo(QPointF p, QPointF desde, QPointF hasta);
inline double DistanciaATramo(QPointF p, const QLineF& l) { return DistanciaATramo(p, l.p1(), l.p2()); }

// The sine of the angle between the directions u and v (0 where either is none).
inline double SenoEntre(QPointF u, QPointF v) {
  const double l = std::sqrt(QPointF::dotProduct(u, u) * QPointF::dotProduct(v, v));
  return l > 0 ? std::abs(u.x() * v.y() - u.y() * v.x()) / l : 0;
}

// The two segments meet between their ends.
inline bool SeCruzan(const QLineF& a, const QLineF& b) {
  QPointF punto;
  return a.intersects(b, &punto) == QLineF::BoundedIntersection;
}

// The least distance between two segments, 0 where they cross.
double DistanciaEntreTramos(const QLineF& a, const QLineF& b);

// The distance from p to the rectangle `caja` (0 inside it). A label's QRect converts with its right
// and bottom edges outside, as its pixels cover them.
double DistanciaACaja(QPointF p, const QRectF& caja);

// True where the line from `desde` to `hasta` comes nearer than `distancia` pixels to one of
// `letras` (LetrasTexto).
bool LineaCercaDeLetras(const std::vector<QRectF>& letras, QPointF desde, QPointF hasta, double distancia);

// Every label of a drawing goes through here: TextoRotado at (x, y) when its box is free of the
// labels placed before it (each keeping its own air and the new label's) and of the registered
// obstacles; otherwise at the nearest free place,
// tried in a fixed order: at each distance of 1, 2, ... pixels (steps that grow with the letters
// of a zoomed drawing), along the label's own axis (forwards, backwards), then across it (down or
// right of the text, then up or left), then combined, as far as the label is long (at least four
// lines of its letters, at most the surface's size). A label that started inside the surface stays
// inside; one with no free place within reach stays where asked. The label and where it went
// are kept in the surface's list. Returns the top-left point used.
QPoint ColocarEtiqueta(Superficie& superficie, const QString& texto, int x, int y, double Angulo);
// The same, for a label that names what lies in `zona` (drawing pixels): where asked is taken, the
// nearest free place whose box stays inside it; only where it has none, the nearest free place.
QPoint ColocarEtiqueta(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona);
// The same, for a label that may cross the registered obstacles on the lines `cruzables` (the
// outline of what it names, where it stands on it): they neither move it nor fail it in the
// label check. With `zonaEntera` the zone is searched across its whole extent, not only as far as
// the label is long: its free place may lie past an arrow longer than the label. With
// `sobreLineasEnZona`, where the zone has no free place, the label takes the place in it clear of
// every label that the fewest lines cross (which it then may cross) before it looks outside: a value
// that reads as its own only there. With `renglonLibre` a label that must move further than its own
// air keeps a line of its own height clear all round it from the labels placed before it: right
// under or over one of them, or beside one on its rows, nearer, it reads as that one's second line
// or as a part of it. Within its air it stands by its place.
QPoint ColocarEtiqueta(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona,
                       const std::vector<QLineF>& cruzables, bool zonaEntera = false, bool sobreLineasEnZona = false,
                       bool renglonLibre = false);
// The same, for a label that reads as what it names only inside `zona` (an axis's name over its
// axis): where asked when free there, else the nearest free place whose box stays inside the zone,
// else where asked. It never looks outside the zone.
QPoint ColocarEtiquetaEnZona(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona,
                             const std::vector<QLineF>& cruzables = {});
// The box `texto` asked at `pedido` would be placed in on `superficie` as it stands, in its font,
// without writing it there: placed on a blank surface of the same size and resolution that holds
// the same labels and obstacles, with `mas` obstacles besides; where it is free as asked (and no
// obstacle is added), where asked. By ColocarEtiqueta kept in `zona` across its whole extent and over
// lines there before it looks outside, allowed across `cruzables`; with `soloEnZona`, by
// ColocarEtiquetaEnZona; or, with `zonaEntera`, `sobreLineasEnZona` and `renglonLibre` given, by
// ColocarEtiqueta with those. Empty where nothing would be placed. Turned `angulo` degrees, its box
// turned so.
QRect CajaQueTomaria(const Superficie& superficie, const QString& texto, QPoint pedido, const QRect& zona,
                     const std::vector<QLineF>& cruzables, const std::vector<ObstaculoEtiqueta>& mas = {},
                     bool soloEnZona = false, bool zonaEntera = true, bool sobreLineasEnZona = true,
                     bool renglonLibre = false, double angulo = 0);
// Moves a force's value already placed, `etiqueta` in the surface's list, to the nearest place
// hugging the part of its arrow `flechas[propia]` (the boxes of the drawing's arrows, drawing
// pixels) on the surface: over or under a level arrow, beside an upright one, flush inside the
// edge (on the edge itself where that alone leaves a place); wholly on the surface, free of every
// label and line but `propias` (the outline of its own diagram), and nearer its own arrow than any
// other. It is written there; its place in the list stays. False, and the value left as it was,
// where its arrow is off the surface or no such place is.
bool TraerJuntoASuFlecha(Superficie& superficie, size_t etiqueta, const std::vector<QRect>& flechas, size_t propia,
                         const std::vector<QLineF>& propias = {});
// A title or a caption line of a drawing, placed as ColocarEtiqueta places a label. While labels
// are brought inside with their captions declared (EtiquetasHaciaDentro::kDeclaradas), a value
// keeps near the place its drawing asks for, where it reads as its arrow's; a title or caption is
// brought in and moved as far as it needs.
QPoint ColocarLeyenda(Superficie& superficie, const QString& texto, int x, int y, double Angulo = 0,
                      const QRect& zona = QRect(), const std::vector<QLineF>& cruzables = {}, bool zonaEntera = false);

// A stack of level lines in the surface's font and colour, each `interlinea` pixels below the one
// before: ColocarBloque's block, so that a line or bar never tears the stack apart. Returns the
// first line's top-left point. With `todaLaSuperficie` a block with no free place within reach
// looks for one across the whole surface.
QPoint ColocarLineas(Superficie& superficie, const QStringList& lineas, int x, int y, int interlinea,
                     bool todaLaSuperficie = false);

// One line of a block for ColocarBloque: its text, the top-left point asked for, its font and
// its colour (0: the surface's ForeColor).
struct LineaBloque {
  QString texto;
  QPoint punto;
  QFont fuente;
  uint32_t color = 0;
};

// Level lines each in its own font, colour and place (a title over its captions) placed as one
// block: where asked when every line is free there; otherwise every line shifted together, by the
// step the first line not free would take alone where all are free after it, else to the nearest
// place free for the block in ColocarEtiqueta's order (where asked when none is within reach), so
// that the block keeps its column and its order. Each line goes into the surface's list;
// font and ForeColor are left as found. With `todaLaSuperficie` a block with no free place within
// reach looks for one across the whole surface. With a `zona` (the corner of the drawing where the
// block belongs) a block that must move takes the nearest place free for it there, across the
// whole zone, and looks elsewhere only where the zone holds none.
// Returns the shift.
QPoint ColocarBloque(Superficie& superficie, const std::vector<LineaBloque>& lineas, bool todaLaSuperficie = false,
                     const QRect& zona = QRect());

// A boxed label: the rectangle `caja` (drawing pixels; GDI's Rectangle, right and bottom edges
// outside) filled in `relleno` and outlined one pixel in `contorno`, with the text drawn at (x, y)
// on it. Box and text are placed as one block, the box keeping a label's air on every side: where
// asked when the box is free, otherwise together at the nearest free place in ColocarEtiqueta's
// order. The box is the label's box in the surface's list. Returns the shift applied to both.
QPoint ColocarRotulo(Superficie& superficie, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
                     uint32_t contorno);
// The member a box names: its line from joint to joint and the radius of its joints' discs.
struct MiembroRotulado {
  QLineF eje;
  double radio = 0;
  // The other members' lines (its own among them or not), which a box carried across it stops short of.
  const std::vector<QLineF>* vecinos = nullptr;
};
// The same, for a box that names a member among many such boxes. Given `apiladas`, the shifts that
// stack it on a box of the same member's (in order of preference), it stands on the first where it
// touches no other box and crosses no line. Else, where its place and its air are taken, it stands
// clear within that air, else touching its neighbours' boxes without covering one, else over their
// margins with no box reaching another's letters; else at the nearest place on the
// member between its joints, or led to by a short leader in its border's colour that leaves the
// member plainly, crossing no label nor line (later labels keep off it); where none serves, it
// moves as the other boxes do, led to where such a leader reads; a box with a stack carried out of
// the crowd so with no leader takes the nearest place as near square off its member's midpoint.
QPoint ColocarRotulo(Superficie& superficie, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
                     uint32_t contorno, const MiembroRotulado& miembro, const std::vector<QPoint>& apiladas = {});

// The boxed label asked with its text at (x, y) drawn moved by `d` in its box `puesta` (as placed),
// with the leader `lider` (its points in order, none for an unled label) in `contorno`, and kept in
// the surface's list with that leader and the lines `cruzables` it stands over (its leader's own
// stretches added), and its letters (`letras`, the text's box where asked; null, the box holds
// them all). The leader is registered as an obstacle.
void EscribirRotulo(Superficie& superficie, const QString& texto, int x, int y, QPoint d, const QRect& puesta, uint32_t relleno,
                    uint32_t contorno, bool despejada, const QPolygonF& lider = {}, std::vector<QLineF> cruzables = {},
                    const QRect& letras = QRect());

// A numbered bubble: a disc of radius `radio` pixels about `centro`, filled in `relleno` and
// outlined one pixel in ForeColor, with the text drawn at (x, y) in it. Disc and text are placed
// as one piece: where asked when the disc's square is free, otherwise together at the nearest free
// place in ColocarEtiqueta's order, so that the number never leaves its bubble. The text's box is
// the label in the surface's list and the disc's outline an obstacle. Returns the shift.
QPoint ColocarBurbuja(Superficie& superficie, const QString& texto, int x, int y, const QPointF& centro, double radio,
                      uint32_t relleno);

// True when no placed label overlaps the box or comes nearer it along its line than its air (a
// quarter of its letters' height, at least 2 pixels) and no registered obstacle crosses it: the
// test ColocarEtiqueta makes, for a drawing that places something larger than a text (a boxed value).
bool CajaLibre(const Superficie& superficie, const QRect& caja);

// A filled rectangle (pixels) that keeps labels off its whole area, not only its edges: a label
// standing inside a column or a body is as unreadable as one crossed by a line. Returns the
// obstacle's line, for the one label that may stand on it (ColocarEtiqueta's `cruzables`).
QLineF RegistrarRectanguloObstaculo(Superficie& superficie, const QRectF& rectangulo);

// The label check of a drawing: every pair of placed labels whose boxes overlap or come closer
// than either label's air along its line, and every label that a registered obstacle crosses
// (but one it may cross), in words; empty when the drawing is clean.
QStringList RevisarEtiquetas(const Superficie& superficie);

// The pale background grid when OpcionCuadricula is on: vertical lines at x = 0, Espaciado, ...
// up to ScaleWidth + 30, horizontal lines at y = 0, Espaciado, ... up to ScaleHeight + 30.
void DibujarCuadricula(Superficie& superficie, int Espaciado);

// Raised bevel lines inside the chosen edges of the rectangle of centre (X, Y) in pixels and
// size W x H in model units at Escala pixels per unit.
void DibujarBordes(Superficie& superficie, double X, double Y, double W, double H, double Escala,
                   bool izquierda, bool derecha, bool arriba, bool abajo);

// Filled triangular arrowheads with their tip at (x, y), of size EscalaDibujo.FactorSimbolo x 4
// pixels (4 when that rounds to 0). Leaves FillColor = color and FillStyle transparent.
void DibujarPuntas(Superficie& superficie, int x, int y, bool izquierda, bool derecha, bool arriba,
                   bool abajo, uint32_t color);
// How far DibujarPuntas's arrowheads reach back from their tips and either side of their line, pixels.
int TamanoPuntas();

// Filled seven-point arrows with their tip at (x, y): a 45° head of length e, a shaft of
// half-width a reaching to distance b from the tip, outlined in RGB(26, 33, 34). Each arrow keeps
// labels off it: an obstacle as wide as its head from the tip to the shaft's end, reaching no
// further along the arrow than it is drawn.
// Leaves FillColor = color and FillStyle transparent.
void DibujarFlechas(Superficie& superficie, int x, int y, bool izquierda, bool derecha, bool arriba,
                    bool abajo, uint32_t color, int e, int a, int b);

}  // namespace cimbra
