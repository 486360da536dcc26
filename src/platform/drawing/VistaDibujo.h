#pragma once
// The scale, the letters and the view every drawing builds on, so that all of them follow the zoom
// and measure their labels in the same way: the scale under the program's zoom, text measured at
// the scaled font, and the view that takes metres to pixels. The lines and polygons that keep
// labels off them are in PiezasDibujo.h.
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

// The program's zoom (FactorZoom). A 0, left where nothing has set the zoom yet, counts as 1 (the
// fitted drawing) and is stored as 1.
double ZoomDibujo();

// The drawing's scale in pixels per metre: `ajustada`, the scale that fits the drawing to its
// surface, times the zoom. At zoom 1 the scale becomes EscalaDibujo's base; letters, symbols and
// pixel offsets then grow with the zoom from it (FactorTexto = FactorSimbolo = base x scale). A
// drawing zoomed before any drawing was fitted takes its own fitted scale as the base. False, with
// s and EscalaDibujo untouched, when no finite positive scale results (an empty surface, dimensions
// the design never produced).
bool EscalarDibujo(double ajustada, double& s);
// The same, with the factor letters, symbols and pixel offsets take (EscalaDibujo.FactorTexto).
bool EscalarDibujo(double ajustada, double& s, double& factor);
// The same for a drawing whose own fit draws it, at zoom 1, at `reduccion` of `ajustada` to keep its
// labels on the surface: zoomed, it enlarges that drawing, whatever `reduccion` then says. With
// `menor` (pixels per unit), the shrink made for the labels stops at that scale, or at the drawing's
// own where it is smaller: what its pieces need to stand apart.
bool EscalarDibujoReducido(double ajustada, double reduccion, double& s, double menor = 0);

// A view laid out whole by DibujarConEtiquetasDentro: the share of its fitted scale it was left at,
// the drawing scale it left (the zoom enlarges that drawing) and where its labels went.
// Laid out at zoom 1 and no pan, it also keeps the picture it left, with its labels and obstacles:
// a drag brought back there shows that picture again without drawing it.
struct VistaEntera {
  bool hecha = false;
  QSize tamano;
  double reduccion = 1.0;
  EscalaDibujoT escala;
  std::vector<EtiquetaColocada> etiquetas;
  QImage imagen;
  std::vector<ObstaculoEtiqueta> obstaculos;
  int textoMenor = 0;  // the picture's smallest text, in pixels
  // The zoom and pan that drawing left (a drawing may fit its own).
  double zoom = 1.0;
  float dx = 0, dy = 0;
  // The share of its own fitted scale a drawing that shrinks itself for its labels (a wall's view)
  // was left at (GuardarAjusteEnVistaEntera); none where the drawing kept none.
  std::optional<double> ajustePropio;

  void Olvidar() {
    hecha = false;
    etiquetas.clear();
    imagen = QImage();
    obstaculos.clear();
    ajustePropio.reset();
  }
};

// Draws a view with `dibujar`, which fits its scale through EscalarDibujo, so that its labels lie
// inside the surface. Drawn whole (zoom 1, no pan), a view whose labels reach past an edge is
// drawn again, the surface cleared, at a smaller fitted scale that leaves them room: the model
// shrinks towards its fixed point while letters, symbols and pixel offsets keep their size. The
// drawing whose labels reach out least, none of them then on another, is the one left. A zoomed
// or panned view is first laid out so, whole, on the same surface, and then drawn at the zoom and
// pan: it enlarges that view (its scale and its labels' places), whatever was drawn before it; its
// labels may lie outside the part shown.
//
// `entera`, where given, keeps the view's whole layout, so that the next drawings of the same view
// on the same surface, while nothing but the pan changes (a drag's moves), are one drawing each:
// holding one for the surface's size, a zoomed or panned view is drawn from it at once; empty, the
// view is laid out afresh and the layout kept in it. Its owner empties it (Olvidar) whenever
// anything else changes.
void DibujarConEtiquetasDentro(Superficie& sup, const std::function<void()>& dibujar, VistaEntera* entera = nullptr);

// While DibujarConEtiquetasDentro draws a zoomed or panned view: how far the view laid out whole
// moved, from where its drawing asked for it, the label of `texto` that is the next one of that
// text on the surface. None outside such a drawing, or where the whole view had no such label.
std::optional<QPoint> MovidaEnVistaEntera(const Superficie& sup, const QString& texto);
// The same drawing's: where the view laid out whole put that label (its top-left corner, in the
// whole view's pixels). None outside such a drawing, or where the whole view had no such label.
std::optional<QPoint> PuestaEnVistaEntera(const Superficie& sup, const QString& texto);

// A drawing that shrinks itself for its labels, beyond the share DibujarConEtiquetasDentro gives
// it, keeps here the share of its own fitted scale it was left at: while DibujarConEtiquetasDentro
// lays the view out whole, the layout carries the last share kept; elsewhere nothing is kept.
void GuardarAjusteEnVistaEntera(double ajuste);
// While DibujarConEtiquetasDentro draws a zoomed or panned view from its whole layout: the share
// that layout's drawing kept (GuardarAjusteEnVistaEntera), so that the view is that drawing moved
// or enlarged. None elsewhere, or where the drawing kept none.
std::optional<double> AjusteDeVistaEntera();

// Where a label asked for at `pedido` is asked for while such a view is drawn: moved as the view
// laid out whole moved that label (MovidaEnVistaEntera), the move enlarged by `aumento` (the
// drawing's FactorSimbolo) but for a step of a pixel or two, the air a label keeps, which the zoom
// does not enlarge. `pedido` elsewhere.
QPoint PedidoEnVistaEntera(const Superficie& sup, const QString& texto, QPoint pedido, double aumento);

// While such a view is drawn at zoom 1, panned: it is the view laid out whole moved by the pan, so
// the label of `texto` (the next one of that text on the surface) is written where the whole view
// put it, moved by the pan, in the surface's font and ForeColor as they stand, with no search for
// a place; it goes into the surface's list as asked for at `pedido`. False, with nothing written,
// elsewhere or where the whole view had no such label.
bool ColocarComoEnVistaEntera(Superficie& sup, const QString& texto, QPoint pedido);
// The box ColocarComoEnVistaEntera would write that label in; none where it would write none.
std::optional<QRect> CajaComoEnVistaEntera(const Superficie& sup, const QString& texto);

// A label in a drawing that may be such a view: panned at zoom 1, as ColocarComoEnVistaEntera
// writes it; otherwise placed by `colocar` (the caller's ColocarEtiqueta, given the point to ask
// for) at PedidoEnVistaEntera's point, and listed as asked for at `pedido`. Where it went.
QPoint ColocarEnVista(Superficie& sup, const QString& texto, QPoint pedido, double aumento,
                      const std::function<QPoint(QPoint)>& colocar);

// A block of lines (ColocarBloque) in a drawing that may be such a view: panned at zoom 1, each
// line where the whole view put it, moved by the pan; zoomed, the block asked for where the whole
// view moved its first line (PedidoEnVistaEntera's), then placed as ColocarBloque places it; each
// line goes into the list as asked for at its own point. Elsewhere ColocarBloque. The block's move
// from where it was asked.
QPoint ColocarBloqueEnVista(Superficie& sup, const std::vector<struct LineaBloque>& lineas, double aumento);

// Where a label `ancho` pixels wide that a drawing starts at `x` (a title under the drawing's
// left end) starts in a view drawn whole (zoom 1, no pan): early enough to end inside the
// surface's right edge, never before its left edge. Elsewhere `x`, as asked.
double InicioDentro(const Superficie& sup, double x, double ancho);

// The size of a text in drawing pixels.
struct MedidaTexto {
  int w = 0, h = 0;
};

// Sets the surface's font to `puntos` x `factor` (the drawing's FactorTexto) and measures `texto`
// in it. The font stays set, so that the text is then drawn at the size it was measured at.
// (`struct`: the controls' MedidaTexto function may share a file with this header.)
struct MedidaTexto MedirTexto(Superficie& sup, const QString& texto, double puntos, double factor);

// The smallest size at or above `puntos` that the surface's fonts, set in whole pixels, give: 7
// points (9.33 pixels) become 10 pixels, 7.5 points, where the nearer 9 pixels would print smaller.
double PuntosEnPixelesEnteros(double puntos);

// A drawing's view: `s` pixels per metre, `z` the factor by which letters, symbols and pixel offsets
// follow the zoom, the model's origin at the pixel point (x0, y0), model v upwards. Xd and Yd are
// the exact positions; X and Y the whole pixels the primitives take.
struct VistaDibujo {
  double s = 0;
  double z = 1;
  double x0 = 0, y0 = 0;

  double Xd(double u) const { return x0 + u * s; }
  double Yd(double v) const { return y0 - v * s; }
  int X(double u) const;
  int Y(double v) const;
  QPoint P(double u, double v) const { return {X(u), Y(v)}; }
  // `puntos` x z, the text's size in it; the font stays set.
  struct MedidaTexto Medir(Superficie& sup, const QString& texto, double puntos = 8) const {
    return MedirTexto(sup, texto, puntos, z);
  }
};

// The view's scale and zoom factor from the fitted scale `ajustada` (EscalarDibujo); the origin is
// left to the caller. False, with the view untouched, where EscalarDibujo gives no scale.
bool EscalarVista(double ajustada, VistaDibujo& vista);

}  // namespace cimbra
