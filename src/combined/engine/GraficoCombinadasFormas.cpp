/*
 * Draws the geometry, shear and moment, and reinforcement views of trapezoidal, two-rectangle and
 * strap-beam footings from the shared DatosCombinada. Each public function prepares the surface,
 * stopping if that fails, fits the drawing's metres to it to get s (pixels per metre) and the text
 * zoom z, and builds a VistaForma over that frame. Bodies, bars and dimension lines are painted at
 * once, later ones over earlier ones, while labels are only measured and queued. Colocar must
 * therefore come last: it paints the labels around the obstacles registered until then.
 * DatosCombinada is only read here.
 */
#include "combined/engine/GraficoCombinadasFormas.h"

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "combined/engine/PiezasGraficoCombinadas.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/ResultadosCombinadasFormas.h"

namespace cimbra {

namespace {

constexpr uint32_t kNegroForma = RGB(0, 0, 0);
constexpr uint32_t kColorCorteForma = RGB(0, 0, 255);
constexpr uint32_t kColorMomentoForma = RGB(255, 0, 0);
// Height of a column stub above the footing in every elevation, m of drawing.
constexpr double kAltoPedestal = 0.8;

// One view of a combined footing: u metres along it from its left end, v metres above the
// underside of the elevation (below it when negative). Labels are measured when asked for and
// placed at the end, once every body, bar and line they must avoid has been drawn.
class VistaForma : public VistaDibujo {
 public:
  // xIzquierda is the pixel column of u = 0 and yBase the pixel row of v = 0. Every later X, Y, Xd
  // and Yd call depends on these two, so a caller that shifts the drawing (the pan offsets, for
  // instance) has to do it before building the view.
  VistaForma(Superficie& sup, double s, double z, double xIzquierda, double yBase)
      : VistaDibujo{s, z, xIzquierda, yBase}, sup(sup) {}

  // Held by reference, so the view must not outlive the surface it draws on.
  Superficie& sup;

  // Measures the label, asks `posicion` for its top-left pixel given that size, and queues it;
  // nothing is painted yet. The callable runs at once, so it may capture locals by reference. At
  // 90 degrees the text reads upwards from its anchor: m.h is then its extent across and m.w its
  // extent up, which is why turned labels add m.w / 2 to a centre row.
  template <typename F>
  void Texto(const QString& t, double puntos, F posicion, double angulo = 0, bool subrayado = false) {
    // The underline is set before measuring so that the size belongs to the text as it will be
    // drawn, and cleared straight after so that the next label is not measured underlined.
    sup.FijarFontUnderline(subrayado);
    const MedidaCombinada m = MedirTexto(sup, t, puntos, z);
    sup.FijarFontUnderline(false);
    const QPointF p = posicion(m);
    // The size is queued in points without the zoom, because Colocar multiplies it by z when it
    // paints. The position is already in whole pixels and already includes the zoom. Leaders start
    // out empty and are added by Lider to this last entry, so Lider needs a Texto call right
    // before it.
    pendientes_.push_back({t, puntos, pxc(p.x()), pxc(p.y()), angulo, subrayado, {}});
  }
  // A leader from the pixel (x, y) to the label measured last, drawn once the label is placed.
  void Lider(double x, double y) { pendientes_.back().lideres.push_back(QPoint(pxc(x), pxc(y))); }
  // Centred on the pixel column xc, its top at the pixel row y (its bottom there when `encima`).
  void Centrado(const QString& t, double xc, double y, bool encima = false) {
    // The row handed to Texto is the label's top, so standing the label on y means taking its
    // height off: with y = 200 and a height of 12 the top goes to 188 when `encima` is set and to
    // 200 otherwise.
    Texto(t, 8, [&](MedidaCombinada m) { return QPointF(xc - m.w / 2.0, encima ? y - m.h : y); });
  }

  void Linea(int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color) {
    LineaObstaculo(sup, x1, y1, x2, y2, ancho, estilo, color);
  }
  // A width of 0 asks for a stroke that grows with the zoom and never falls below one pixel: z = 3
  // gives 3 pixels, z = 0.25 gives 1. The ends are metres in the view's own axes, so v above the
  // underside is positive.
  void Barra(double u1, double v1, double u2, double v2, int ancho = 0) {
    Linea(X(u1), Y(v1), X(u2), Y(v2), ancho > 0 ? ancho : std::max(1, pxc(z)), 0, kNegroForma);
  }
  // A bar with 0.15 m hooks at both ends, turned towards `gancho` (+1 up, -1 down).
  void BarraConGanchos(double u1, double u2, double v, int gancho, int ancho = 0) {
    // The hook ends are measured from the bar itself: a bottom bar at v = 0.08 with gancho +1 has
    // its hooks up to 0.23, and a top bar takes -1 so that its hooks point down into the concrete.
    Barra(u1, v, u2, v, ancho);
    Barra(u1, v, u1, v + 0.15 * gancho, ancho);
    Barra(u2, v, u2, v + 0.15 * gancho, ancho);
  }

  // Passes the corners and the centre in pixels but the size in metres, since the edge work is
  // scaled with s afterwards. The four flags choose which sides get an edge; a column stub passes
  // false for `aba` because its lower side rests on the slab and no joint should show there. The
  // sizes are taken as absolute values, so either corner may come first.
  void Cuerpo(double u1, double v1, double u2, double v2, bool izq, bool der, bool arr, bool aba, bool refuerzo = false) {
    DibujarCuerpo(sup, {Xd(u1), Yd(v1), Xd(u2), Yd(v2), (Xd(u1) + Xd(u2)) / 2.0, (Yd(v1) + Yd(v2)) / 2.0,
                        std::fabs(u2 - u1), std::fabs(v2 - v1), izq, der, arr, aba},
                  s, refuerzo);
  }
  // A plan body from pixel corners, outlined and registered as an obstacle.
  void Poligono(const std::vector<QPoint>& p, bool refuerzo = false, uint32_t contorno = ColorContornoDibujo) {
    PoligonoObstaculo(sup, p.data(), int(p.size()), refuerzo ? ColorConcretoRefuerzo : ColorConcretoDibujo, contorno,
                      refuerzo);
  }
  // A hatched column section in plan, centred on the pixel row yc.
  void Seccion(double u1, double u2, double yc, double ay, bool refuerzo = false) {
    // ya is the lower edge and yb the upper one, because pixel rows grow downwards. The width is
    // handed on as u2 - u1 without an absolute value, so u1 has to be the left face. The hatch
    // goes on last, over the filled body.
    const int ya = pxc(yc + ay / 2.0 * s), yb = pxc(yc - ay / 2.0 * s);
    DibujarCuerpo(sup, {Xd(u1), double(ya), Xd(u2), double(yb), (Xd(u1) + Xd(u2)) / 2.0, yc, u2 - u1, ay, true, true,
                        true, true},
                  s, refuerzo);
    DibujarTrama(sup, X(u1), ya, X(u2), yb);
  }

  // A horizontal dimension on the pixel row y from u1 to u2, its value centred above the line.
  void CotaH(double u1, double u2, int y, double valor, bool debajo = false) {
    // The ticks reach 0.2 m of drawing to each side of the line. A value above the line stands one
    // pixel clear of it on its bottom edge; a value below it starts two pixels under the line.
    Cota(sup, false, y, X(u1), X(u2), pxc(y - 0.2 * s), pxc(y + 0.2 * s));
    Centrado(Dos(valor), (Xd(u1) + Xd(u2)) / 2.0, debajo ? y + 2 : y - 1, !debajo);
  }
  // A vertical dimension on the pixel column x from pixel row y1 to y2, its value beside it.
  void CotaV(int x, int y1, int y2, double valor, bool izquierda) {
    // The value is turned 90 degrees, so its height is what it takes up sideways: on the left the
    // anchor goes back by 0.25 m plus m.h, on the right only 0.25 m is added. Adding m.w / 2 to
    // the middle row centres the upward-reading text on the dimension. y1 and y2 may come in
    // either order as far as the value is concerned.
    Cota(sup, true, x, y1, y2, pxc(x - 0.2 * s), pxc(x + 0.2 * s));
    Texto(Dos(valor), 8, [&](MedidaCombinada m) {
      return QPointF(izquierda ? x - 0.25 * s - m.h : x + 0.25 * s, (y1 + y2) / 2.0 + m.w / 2.0);
    }, 90);
  }
  // A chain of dimensions on the pixel row y through the stations `u`, each value above its piece.
  void Cadena(int y, const std::vector<double>& u) {
    // The stations must come in ascending order, since the first and the last set the ends of the
    // line and each value is the difference to the next station. With fewer than two there is no
    // piece to measure.
    if (u.size() < 2) return;
    LineaCota(sup, X(u.front()), y, X(u.back()), y);
    // An inner station closes one piece and opens the next, so it gets a head on each side, one
    // pixel off the tick. The first station gets only the opening head and the last only the
    // closing one, which keeps heads from pointing out of the chain.
    for (size_t i = 0; i < u.size(); ++i) {
      const int x = X(u[i]);
      LineaCota(sup, x, pxc(y - 0.2 * s), x, pxc(y + 0.2 * s));
      if (i > 0) DibujarPuntas(sup, x - 1, y, false, true, false, false, ColorCotaDibujo);
      if (i + 1 < u.size()) DibujarPuntas(sup, x + 1, y, true, false, false, false, ColorCotaDibujo);
    }
    // Pieces of no length, such as two stations that coincide, keep their ticks but get no "0.00"
    // label. Stations 0, 0.7, 5.3 and 6 print 0.70, 4.60 and 0.70.
    for (size_t i = 0; i + 1 < u.size(); ++i)
      if (u[i + 1] - u[i] > 1e-9) Centrado(Dos(u[i + 1] - u[i]), (Xd(u[i]) + Xd(u[i + 1])) / 2.0, y - 1, true);
  }

  // The name of a bar line, left of the footing's end on the pixel row y.
  void NombreBarra(const QString& t, int y) {
    Texto(t, 8, [&](MedidaCombinada m) { return QPointF(Xd(-0.15) - m.w, y - m.h / 2.0); });
  }

  // A column's load arrow, its tip at the pixel row y over the axis u, and its two labels.
  void Carga(double u, int y, const QString& carga, const QString& momento) {
    // The arrow stops 3z pixels short of the stub. Both labels start 15z to the right of the axis,
    // the load 20z above the moment: for z = 1 and a text height of 12 their tops lie 53 and 33
    // pixels above y. An empty moment text leaves that row out.
    const int x = X(u);
    FlechaCarga(sup, x, pxc(y - 3 * z), z);
    const double xt = x + 15 * z;
    Texto(carga, 8, [&](MedidaCombinada m) { return QPointF(xt, y - 65 * z + m.h); });
    if (!momento.isEmpty()) Texto(momento, 8, [&](MedidaCombinada m) { return QPointF(xt, y - 45 * z + m.h); });
  }

  // The element's title, underlined, and the view's name under it, flush with the pixel column x.
  void Titulos(const QString& titulo, const QString& vista, double x, double y) {
    // The title is 9 points and underlined, the view's name 8 points and 20z lower. Both ignore
    // the measured size because they are anchored by their left edge and top.
    Texto(titulo, 9, [&](MedidaCombinada) { return QPointF(x, y); }, 0, true);
    Texto(vista, 8, [&](MedidaCombinada) { return QPointF(x, y + 20 * z); });
  }

  // Paints the queued labels in the order they were queued, each with its own underline and with
  // its size multiplied by z, then draws its leaders to the place ColocarEtiqueta really gave it,
  // not to the place asked for. The queue is not emptied, so a second call would paint every label
  // again; call it once, after the last body and line.
  void Colocar() {
    sup.FijarFontBold(false);
    for (const auto& p : pendientes_) {
      sup.FijarFontUnderline(p.subrayado);
      sup.FijarFontSize(p.puntos);
      sup.FijarFontSize(p.puntos * z);
      const QPoint puesto = ColocarEtiqueta(sup, p.texto, p.x, p.y, p.angulo);
      for (const QPoint& l : p.lideres) LiderEtiqueta(sup, l.x(), l.y(), puesto, sup.TextHeight(p.texto));
    }
    // Leaves the surface with underline off and the 8 point size, so the next user of the surface
    // does not inherit the settings of the last label.
    sup.FijarFontUnderline(false);
    sup.FijarFontSize(8);
  }

 private:
  // A label waiting to be painted. x and y are the wished top-left pixel, already rounded; puntos
  // still lacks the zoom; lideres holds the pixels its leaders start from, usually none and two
  // where one label names two bar layers.
  struct Pendiente {
    QString texto;
    double puntos;
    int x, y;
    double angulo;
    bool subrayado;
    std::vector<QPoint> lideres;
  };
  std::vector<Pendiente> pendientes_;
};

// The scale that fits `ancho` x `alto` metres of drawing into the given share of the surface.
bool EscalaForma(Superficie& sup, double ancho, double alto, double fx, double fy, double& s, double& z) {
  // Each quotient is the pixels per metre that one direction allows, and the smaller one fits
  // both. A 1000 x 800 surface with shares 0.6 and 0.75 and a drawing of 6 x 5 m allows 100 across
  // and 120 down, so 100 is used. EscalarDibujo turns that into s and z; when it returns false the
  // callers draw nothing more.
  const double sx = sup.ScaleWidth() * fx / ancho, sy = sup.ScaleHeight() * fy / alto;
  return EscalarDibujo(std::min(sx, sy), s, z);
}

// The frame of the two-rectangle diagrams and reinforcement: the scale fits BX + 1 m across 0.5 of
// the width (0.7 off-screen) and H, the wider end and 3.3 m down 0.68 (0.65) of the height; x0 is
// the sheet's middle and yb the footing's level.
struct MarcoDosRectangulos {
  double s = 0, z = 1;
  int x0 = 0, yb = 0;
};

// Both the diagrams and the reinforcement view of the two-rectangle footing take their frame from
// here, so a change moves the two together. On false the frame must not be used, since only the
// scale step has been tried and x0 and yb are still zero.
bool MarcoDiagramasDosRectangulos(Superficie& sup, const DatosCombinadaT& c, MarcoDosRectangulos& m) {
  const bool exportando = ModoExportacion != 0;
  if (!EscalaForma(sup, c.BX + 1.0, c.H + std::max(c.BY1, c.BY2) + 3.3, exportando ? 0.7 : 0.5,
                   exportando ? 0.65 : 0.68, m.s, m.z))
    return false;
  // The underside lies a quarter of the depth below the middle, then SH / 4.5 higher, which leaves
  // the lower part of the sheet for what hangs below the elevation. With SH = 900, H = 0.6, s =
  // 100 and no pan: 450 + 15 - 200 = 265.
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  m.x0 = pxc(SW / 2.0 + DesplazamientoX);
  m.yb = pxc(pxc(SH / 2.0 + (c.H / 4.0) * m.s + DesplazamientoY) - SH / 4.5);
  return true;
}

// Steel per metre shown on a bar: never below the minimum.
double PorMetro(double area, double ancho, double minimo) {
  // A width of zero would divide by zero, so the area then counts as none and the minimum is
  // shown. An area of 18 over 1.5 m gives 12; with a minimum of 14 the label reads 14.
  return std::max(ancho > 0.0 ? area / ancho : 0.0, minimo);
}
const QString kCm2Metro = QStringLiteral(" cm2/m");

// ---------------------------------------------------------------------------------------------
// Trapezoid and two rectangles: one slab of thickness H along BX with the two column stubs.

struct LosaForma {
  double BX, H;
  double a1, a2;  // column axes from the left end
};

// Column positions are stored as overhangs from each end to the column's outer face, so the axis
// is the overhang plus half the column. With BX = 6, L1 = 0.5, L2 = 0 and both columns 0.4 long
// the axes lie at 0.7 and 5.8.
LosaForma LosaDe(const DatosCombinadaT& c) {
  return {c.BX, c.H, c.L1 + c.AX1 / 2.0, c.BX - c.L2 - c.AX2 / 2.0};
}

// The elevation: slab, stubs, loads with their labels, the chain through the column axes, the
// thickness on the right and the overhangs above the slab.
void ElevacionLosa(VistaForma& v, const DatosCombinadaT& c, const LosaForma& l, bool mayoradas, bool refuerzo) {
  // The slab goes first and the stubs stand on it with their lower edge left out. The chain
  // through the column axes is not drawn in this function; DibujarGeometriaTrapezoidal adds it
  // through Cadena after the call.
  v.Cuerpo(0, 0, l.BX, l.H, true, true, true, true, refuerzo);
  v.Cuerpo(c.L1, l.H, c.L1 + c.AX1, l.H + kAltoPedestal, true, true, true, false, refuerzo);
  v.Cuerpo(l.BX - c.L2 - c.AX2, l.H, l.BX - c.L2, l.H + kAltoPedestal, true, true, true, false, refuerzo);
  const int yT = v.Y(l.H + kAltoPedestal);
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  if (mayoradas) {
    v.Carga(l.a1, yT, QStringLiteral("PU1 = ") + Tres(c.PU1) + tf, QStringLiteral("MU1 = ") + Tres(c.Mu1) + tfm);
    v.Carga(l.a2, yT, QStringLiteral("PU2 = ") + Tres(c.PU2) + tf, QStringLiteral("MU2 = ") + Tres(c.Mu2) + tfm);
  } else {
    v.Carga(l.a1, yT, QStringLiteral("P1 = ") + Tres(c.P1) + tf, QStringLiteral("M1 = ") + Tres(c.M1) + tfm);
    v.Carga(l.a2, yT, QStringLiteral("P2 = ") + Tres(c.P2) + tf, QStringLiteral("M2 = ") + Tres(c.M2) + tfm);
  }
  v.CotaV(v.X(l.BX + 0.4), v.Y(0), v.Y(l.H), l.H, false);
  // A column flush with the end has no overhang, and a dimension of zero length would only put its
  // ticks and heads on top of one another, so the dimension is skipped. It runs 0.5 m above the
  // slab, beside the stub, whose height is 0.8 m.
  if (c.L1 > 0.0) v.CotaH(0, c.L1, v.Y(l.H + 0.5), c.L1);
  if (c.L2 > 0.0) v.CotaH(l.BX - c.L2, l.BX, v.Y(l.H + 0.5), c.L2);
}

// ---------------------------------------------------------------------------------------------
// Trapezoid

// Plan corners of the trapezoid, its wider end's upper corner on the pixel row yp.
std::vector<QPoint> PlantaTrapecio(const VistaForma& v, const DatosCombinadaT& c, double yp) {
  // Each end is centred on the same axis, so it starts half the difference of widths below the row
  // yp. For BY1 = 2 and BY2 = 3 the left side runs from 0.5 to 2.5 m and the right side from 0 to
  // 3 m. The corners go round in order from the upper left; any other order would make the outline
  // cross itself.
  const double Bm = std::max(c.BY1, c.BY2);
  auto y = [&](double d) { return pxc(yp + d * v.s); };
  return {{v.X(0), y((Bm - c.BY1) / 2.0)},
          {v.X(c.BX), y((Bm - c.BY2) / 2.0)},
          {v.X(c.BX), y((Bm + c.BY2) / 2.0)},
          {v.X(0), y((Bm + c.BY1) / 2.0)}};
}

// The factored elevation of both trapezoid views that carry it: slab and stubs (bevelled, or
// filled through to the grid in the reinforcement view), the column loads, the chain through the
// column axes (its line hCadena m under the slab's mid-depth, its values' tops `bajada` pixels
// under the line), the thickness and the end distances. h runs down from the slab's underside.
void ElevacionMayoradaTrapecio(VistaForma& v, const DatosCombinadaT& c, double xCentro, bool refuerzo, double hCadena,
                               double bajada) {
  // The local helpers turn the sign round: h counts downwards from the underside, so h = -H is the
  // slab's top and -H - 0.8 the top of the stubs, while VistaForma counts v upwards. x1 and x2 are
  // the pixel columns of the two column axes.
  Superficie& sup = v.sup;
  const double H = c.H, z = v.z, a = c.L1 + c.AX1 / 2.0, cc = c.L2 + c.AX2 / 2.0;
  auto X = [&](double d) { return v.X(d); };
  auto Yd = [&](double h) { return v.Yd(-h); };
  auto Y = [&](double h) { return v.Y(-h); };
  auto texto = [&](const QString& t, auto posicion) { v.Texto(t, 8, posicion); };
  const int Ye = Y(0), x1 = X(a), x2 = X(c.BX - cc);
  // Draws a box between two stations and two depths. The edge work is added only outside the
  // reinforcement view, where bars will be drawn inside the box. `abajo` is false for the stubs,
  // which join the slab there.
  auto caja = [&](double da, double db, double ha, double hb, double bx, double by, bool abajo) {
    v.Poligono({{X(da), Y(ha)}, {X(db), Y(ha)}, {X(db), Y(hb)}, {X(da), Y(hb)}}, refuerzo);
    if (!refuerzo) DibujarBordes(sup, v.Xd((da + db) / 2.0), Yd((ha + hb) / 2.0), bx, by, v.s, true, true, true, abajo);
  };
  caja(0, c.BX, -H, 0, c.BX, H, true);
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  // One stub with its arrow and labels. It is anchored by its left face `da`, while the arrow uses
  // the axis column xe worked out before, so arrow, chain and guide lines share exactly the same
  // pixel.
  auto columna = [&](double da, double ax, int xe, const QString& carga, const QString& momento) {
    caja(da, da + ax, -H - 0.8, -H, ax, 0.8, false);
    FlechaCarga(sup, xe, pxc(Y(-H - 0.8) - 3 * z), z, 45, 10);
    texto(carga, [&](MedidaCombinada m) { return QPointF(pxc(xe + 15 * z), pxc(Yd(-H - 0.8) - 65 * z) + m.h); });
    texto(momento, [&](MedidaCombinada m) { return QPointF(pxc(xe + 15 * z), pxc(Yd(-H - 0.8) - 45 * z) + m.h); });
  };
  columna(c.L1, c.AX1, x1, QStringLiteral("PU1 = ") + Tres(c.PU1) + tf, QStringLiteral("MU1 = ") + Tres(c.Mu1) + tfm);
  columna(c.BX - c.L2 - c.AX2, c.AX2, x2, QStringLiteral("PU2 = ") + Tres(c.PU2) + tf,
          QStringLiteral("MU2 = ") + Tres(c.Mu2) + tfm);

  // The chain through the column axes, the depth and the end distances.
  const int yC = Y(H / 2.0 + hCadena);
  LineaCota(sup, X(0), yC, X(c.BX), yC);
  // The ticks are uneven, 0.2 m above the line and 0.3 m below it, since the values hang below
  // this chain instead of standing on it.
  for (int x : {X(0), x1, x2, X(c.BX)}) LineaCota(sup, x, Y(H / 2.0 + hCadena - 0.2), x, Y(H / 2.0 + hCadena + 0.3));
  const int yValores = pxc(Yd(H / 2.0 + hCadena) + bajada);
  DibujarPuntas(sup, X(0) + 1, yC, true, false, false, false, ColorCotaDibujo);
  // Each column axis ends one piece and begins the next, hence two heads there, while the two ends
  // of the footing get one each, drawn before and after this loop.
  for (int x : {x1, x2}) {
    DibujarPuntas(sup, x + 1, yC, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, x - 1, yC, false, true, false, false, ColorCotaDibujo);
  }
  DibujarPuntas(sup, X(c.BX) - 1, yC, false, true, false, false, ColorCotaDibujo);
  // Returns the callable that Texto will run. It captures by value because xc is a parameter of
  // the outer lambda and is gone by the time the inner one is called; a reference would dangle.
  auto valor = [&](double xc) {
    return [xc, yValores](MedidaCombinada m) { return QPointF(pxc(xc - m.w / 2.0), yValores); };
  };
  // The spacing's value is centred on the column xCentro, for which both callers pass the middle
  // of the footing. The values of the end pieces are centred on the halves of a and cc, the
  // distances from each end to its column axis.
  texto(Dos(c.S), valor(xCentro));
  texto(Dos(a), valor(X(a / 2.0)));
  texto(Dos(cc), valor(X(c.BX - cc / 2.0)));
  LineaCota(sup, X(c.BX + 0.2), Ye, X(c.BX + 0.6), Ye);
  LineaCota(sup, X(c.BX + 0.2), Y(-H), X(c.BX + 0.6), Y(-H));
  LineaCota(sup, X(c.BX + 0.4), Ye, X(c.BX + 0.4), Y(-H));
  DibujarPuntas(sup, X(c.BX + 0.4), Ye - 1, false, false, false, true, ColorCotaDibujo);
  DibujarPuntas(sup, X(c.BX + 0.4), Y(-H) + 1, false, false, true, false, ColorCotaDibujo);
  texto(Dos(H), [&](MedidaCombinada m) { return QPointF(pxc(X(c.BX + 0.3) + m.w / 2.0), pxc(Y(-H / 2.0) - m.h / 2.0)); });
  // `izquierda` mirrors the arrowheads, and std::min and std::max put the line's ends in order, so
  // one lambda serves both ends. Only the footing's end gets a tick; at the other end the face of
  // the stub takes its place.
  auto extremo = [&](double dExt, double dCol, double largo, bool izquierda) {
    LineaCota(sup, X(dExt), Y(-H - 0.7), X(dExt), Y(-H - 0.3));
    LineaCota(sup, std::min(X(dExt), X(dCol)), Y(-H - 0.5), std::max(X(dExt), X(dCol)), Y(-H - 0.5));
    DibujarPuntas(sup, X(dExt) + (izquierda ? 1 : -1), Y(-H - 0.5), izquierda, !izquierda, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, X(dCol) + (izquierda ? -1 : 1), Y(-H - 0.5), !izquierda, izquierda, false, false, ColorCotaDibujo);
    texto(Dos(largo), [&](MedidaCombinada m) {
      return QPointF(pxc(X((dExt + dCol) / 2.0) - m.w / 2.0), Y(-H - 0.52) - m.h);
    });
  };
  if (c.L1 > 0.0) extremo(0, c.L1, c.L1, true);
  if (c.L2 > 0.0) extremo(c.BX, c.BX - c.L2, c.L2, false);

}

}  // namespace

void DibujarGeometriaTrapezoidal(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const LosaForma l = LosaDe(c);
  const double Bm = std::max(c.BY1, c.BY2);
  const bool pantalla = ModoExportacion == 0;
  double s = 0, z = 1;
  // The height to fit is the wider end of the plan, the slab, the stubs and 2 m for the gaps and
  // dimension rows between them. On screen less of the surface is used than in an export, 0.6
  // against 0.8 across.
  if (!EscalaForma(sup, l.BX + 1.0, Bm + l.H + kAltoPedestal + 2.0, pantalla ? 0.6 : 0.8, pantalla ? 0.75 : 0.8, s, z))
    return;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const int X0 = pxc(SW / 2.0 + DesplazamientoX);
  // The underside goes half a slab below the middle of the surface and then SH / 4.5 up, which
  // leaves the space below it for the plan. The pan offsets are added here once, and all else is
  // derived from X0 and Ye, so the whole drawing moves as one.
  const int Y0 = pxc(SH / 2.0 + (l.H / 2.0) * s + DesplazamientoY);
  const int Ye = pxc(Y0 - SH / 4.5);
  VistaForma v(sup, s, z, X0 - (l.BX / 2.0) * s, Ye);
  ElevacionLosa(v, c, l, false, false);
  // Cadena takes a pixel row, and the negative v puts it H / 2 + 0.3 m below the underside. The
  // stations are the two ends and the two column axes, so the middle value is the spacing between
  // the columns.
  v.Cadena(v.Y(-(l.H / 2.0 + 0.3)), {0.0, l.a1, l.a2, l.BX});

  // The top row of the plan's wider end, 0.9 m plus half a slab under the elevation and so 0.6 m
  // below the chain. yc, half the wider width further down, is the common centre line of both ends
  // and both columns.
  const int Yp = pxc((l.H / 2.0 + 0.9) * s + Ye);
  v.Poligono(PlantaTrapecio(v, c, Yp));
  const double yc = Yp + (Bm / 2.0) * s;
  v.Seccion(c.L1, c.L1 + c.AX1, yc, c.AY1);
  v.Seccion(l.BX - c.L2 - c.AX2, l.BX - c.L2, yc, c.AY2);
  v.CotaH(0, l.BX, pxc(Yp + (Bm + 0.5) * s), l.BX, true);
  v.CotaV(v.X(-0.4), pxc(yc + c.BY1 / 2.0 * s), pxc(yc - c.BY1 / 2.0 * s), c.BY1, true);
  v.CotaV(v.X(l.BX + 0.4), pxc(yc + c.BY2 / 2.0 * s), pxc(yc - c.BY2 / 2.0 * s), c.BY2, false);
  // Writes AX under the section and AY turned beside its right face, which is why the caller
  // passes both the axis and that face. They are queued after the sections have been drawn, so the
  // labels are placed with the column outlines known.
  auto lados = [&](double uAxis, double uCara, double ax, double ay) {
    v.Centrado(Dos(ax), v.Xd(uAxis), yc + ay / 2.0 * s + 2);
    v.Texto(Dos(ay), 8, [&](MedidaCombinada m) { return QPointF(v.Xd(uCara) + 2, yc + m.w / 2.0); }, 90);
  };
  lados(l.a1, c.L1 + c.AX1, c.AX1, c.AY1);
  lados(l.a2, l.BX - c.L2, c.AX2, c.AY2);
  v.Titulos(c.Titulo, QStringLiteral("GEOMETRÍA"), v.X(0), pxc((Bm + 0.85) * s + Yp));
  v.Colocar();
}

void DibujarDiagramasTrapezoidal(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const double Bm = std::max(c.BY1, c.BY2), H = c.H;
  const bool pantalla = ModoExportacion == 0;
  // The width share gives the first limit and the height share the second, which is then tightened
  // below. The larger share is used off screen in both directions.
  const double sx = SW * (pantalla ? 0.65 : 0.8) / (c.BX + 1.0);
  double sy = pantalla ? SH * 0.73 / (Bm + H + 0.8 + 1.8) : SH * 0.8 / (Bm + H + 0.6);
  // That height share leaves the diagrams out: keep the loads' labels above and the title lines
  // (75 pixels under the diagrams' lowest guide line) on the surface.
  const double yBase = std::round(SH / 2.0) - SH / 4.5;
  // The two extra limits keep 75 pixels above the stubs and 83 below the lowest guide line free.
  // With SH = 900, H = 0.6 and Bm = 2 on screen: yBase = 250, the shares allow 126, the top 175 /
  // 1.4 = 125 and the bottom 567 / 5.4 = 105, so the bottom decides. The 0.8 m in the last term is
  // the largest moment ordinate, so it has to change together with the 0.8 in kM.
  sy = std::min({sy, (yBase - 75.0) / (H + 0.8), (SH - 8.0 - 75.0 - yBase) / (H / 2.0 + 4.3 + 0.8)});
  double s = 0, z = 1;
  if (!EscalarDibujo(sx > sy ? sy : sx, s, z)) return;
  const int X0 = pxc(SW / 2.0 + DesplazamientoX), Y0 = pxc(SH / 2.0 + DesplazamientoY);
  const int Ye = pxc(Y0 - SH / 4.5);
  auto Xd = [&](double d) { return X0 - (c.BX / 2.0) * s + d * s; };
  auto X = [&](double d) { return pxc(Xd(d)); };
  auto Yd = [&](double h) { return Ye + h * s; };
  auto Y = [&](double h) { return pxc(Yd(h)); };
  const double a = c.L1 + c.AX1 / 2.0, cc = c.L2 + c.AX2 / 2.0;
  // The stored values set the ordinate scales, so the largest shear and the largest moment each
  // take 0.8 m of drawing and the soil load 0.4 m when FactorZoom equals z. With Vmax = 40 the
  // scale is 0.02, and a shear of 10 is drawn 0.2 m high.
  const double Vmax = std::max({std::fabs(c.V1), std::fabs(c.V2), std::fabs(c.V3), std::fabs(c.V4)});
  const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
  const double Wmax = std::max(std::fabs(c.Qu1), std::fabs(c.QU4));
  // With no shear at all the scale becomes zero rather than infinite, and the diagram collapses
  // onto its base line. The moment and soil scales follow the same rule.
  const double kV = Vmax > 0.0 ? 0.8 / Vmax * FactorZoom / z : 0.0;
  const double kM = Mmax > 0.0 ? 0.8 / Mmax * FactorZoom / z : 0.0;
  const double kW = Wmax > 0.0 ? 0.4 / Wmax * FactorZoom / z : 0.0;
  const int x1 = X(a), x2 = X(c.BX - cc);
  const int yV = Y(H / 2.0 + 2.1), yM = Y(H / 2.0 + 4.0);
  // The row where the guide lines stop: 0.3 m under the moment axis plus the largest moment
  // ordinate, so it lies below the curve whatever its shape. Station values and titles are all
  // placed from here.
  const double Yb = Yd(H / 2.0 + 4.3 + Mmax * kM);
  VistaForma v(sup, s, z, Xd(0), Ye);
  auto texto = [&](const QString& t, auto posicion, double angulo = 0) { v.Texto(t, 8, posicion, angulo); };
  // Elevation, loads and the soil's load per metre, linear from end to end.
  ElevacionMayoradaTrapecio(v, c, X0, false, 0.6, 0);
  {
    // The soil block hangs two pixels under the slab so that the slab's outline stays visible. Its
    // sides use the end values Qu1 and QU4; the slanting edge between them shows the linear load.
    const QPoint p[4] = {{X(0), Ye + 2}, {X(0), pxc(Ye + 2 + c.Qu1 * kW * s)}, {X(c.BX), pxc(Ye + 2 + c.QU4 * kW * s)},
                         {X(c.BX), Ye + 2}};
    // The mask mode applies to this fill alone. It has to go back to ModoCopiar before anything
    // else is drawn, otherwise the diagrams and labels would be combined with the background as
    // well.
    sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p, 4, RGB(203, 188, 231), RGB(35, 21, 60));
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 4]), 1);
  }
  texto(QStringLiteral("WU = ") + Dos(c.Qu1), [&](MedidaCombinada m) {
    return QPointF(X(-0.1) - m.w, pxc(pxc(Ye + 2 + (c.Qu1 / 2.0) * kW * s) - m.h / 2.0));
  });
  texto(QStringLiteral("WU = ") + Dos(c.QU4), [&](MedidaCombinada m) {
    return QPointF(X(c.BX + 0.1), pxc(pxc(Ye + 2 + (c.QU4 / 2.0) * kW * s) - m.h / 2.0));
  });

  // Diagrams in three stretches, each under its own linear load and from its own start values.
  v.Linea(X(0), yV, X(c.BX), yV, 1, 0, kColorCorteForma);
  v.Linea(X(0), yM, X(c.BX), yM, 1, 0, kColorMomentoForma);
  struct Tramo {
    double d0, Lg, w0, w1, v0, m0, V, M;  // V, M: the reaction and moment carried in from the column
  };
  // The stretches run from end 1 to axis 1, from axis to axis, and from axis 2 to end 2. The first
  // starts from a free end, hence its zeros. The others start at -V2 with MM1 and at -V4 with MM2,
  // which are also what the formulas below give at u = 0, so v0 must stay equal to -V and m0 to M.
  const Tramo tramos[3] = {{0.0, a, c.Qu1, c.Qu2, 0.0, 0.0, 0.0, 0.0},
                           {a, c.S, c.Qu2, c.QU3, -c.V2, c.MM1, c.V2, c.MM1},
                           {c.BX - cc, cc, c.QU3, c.QU4, -c.V4, c.MM2, c.V4, c.MM2}};
  // Four slices per metre: 5 m gives 20 slices of 0.25 m. A length whose count does not fit the
  // 16-bit integer, or comes out as zero or less, yields 0, and the stretch is then left out.
  // estaciones uses the same function, so the printed stations fall on the slice edges.
  auto rebanadas = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n && *n > 0 ? int(*n) : 0;
  };
  for (const Tramo& t : tramos) {
    const int n = rebanadas(t.Lg);
    if (n == 0) continue;
    const double h = t.Lg / n;
    // W is the load gathered over the first u metres of a linearly varying load and Mw its moment
    // about the point u. For w0 = 10, w1 = 14, Lg = 4 and u = 2: W = 20 + 2 = 22 and Mw = 20 +
    // 1.33 = 21.33. The division by Lg is never reached with zero, because such a stretch has no
    // slices.
    auto W = [&](double u) { return t.w0 * u + (t.w1 - t.w0) * u * u / (2.0 * t.Lg); };
    auto Mw = [&](double u) { return t.w0 * u * u / 2.0 + (t.w1 - t.w0) * u * u * u / (6.0 * t.Lg); };
    double ua = 0.0, qa = t.v0, pa = t.m0;
    for (int i = 1; i <= n; ++i) {
      // Continuing those numbers with V = 30 and M = 5: the shear is 22 - 30 = -8 and the moment 5
      // - 60 + 21.33 = -33.67. Shear is drawn upwards when positive and moment downwards when
      // positive, so this span moment rises above its axis.
      const double ub = ua + h, qb = W(ub) - t.V, pb = t.M - t.V * ub + Mw(ub);
      const QPoint corte[4] = {{X(t.d0 + ua), yV}, {X(t.d0 + ub), yV}, {X(t.d0 + ub), pxc(yV - qb * kV * s)},
                               {X(t.d0 + ua), pxc(yV - qa * kV * s)}};
      PoligonoLleno(sup, corte, 4, RGB(165, 191, 235), kColorCorteForma);
      // Only the curve's chord is registered. The base line is already an obstacle through
      // v.Linea, and registering the sides between slices would fill the inside of the diagram
      // with obstacles for the labels.
      sup.RegistrarObstaculo(QLineF(corte[2], corte[3]), 1);
      const QPoint momento[4] = {{X(t.d0 + ua), yM}, {X(t.d0 + ub), yM}, {X(t.d0 + ub), pxc(yM + pb * kM * s)},
                                 {X(t.d0 + ua), pxc(yM + pa * kM * s)}};
      PoligonoLleno(sup, momento, 4, RGB(247, 194, 187), kColorMomentoForma);
      sup.RegistrarObstaculo(QLineF(momento[2], momento[3]), 1);
      // The end of this slice becomes the start of the next, so neighbouring slices share their
      // ordinate exactly and no step shows between them.
      ua = ub;
      qa = qb;
      pa = pb;
    }
  }
  texto(QStringLiteral("VU"), [&](MedidaCombinada m) { return QPointF(X(-0.3) - m.w, pxc(yV - m.h / 2.0)); });
  // The shears either side of each column: V1 and V3 read upwards from just above the axis, on the
  // right of the guide line, and V2 and V4 end just below it, on the left. That matches the curve,
  // which reaches the column on the positive side and leaves it at -V2 or -V4.
  texto(Dos(c.V1), [&](MedidaCombinada) { return QPointF(x1, Y(H / 2.0 + 2.05)); }, 90);
  texto(Dos(c.V2), [&](MedidaCombinada m) { return QPointF(x1 - m.h, Y(H / 2.0 + 2.15) + m.w); }, 90);
  texto(Dos(c.V3), [&](MedidaCombinada) { return QPointF(x2, Y(H / 2.0 + 2.05)); }, 90);
  texto(Dos(c.V4), [&](MedidaCombinada m) { return QPointF(x2 - m.h, Y(H / 2.0 + 2.15) + m.w); }, 90);
  texto(QStringLiteral("MU"), [&](MedidaCombinada m) { return QPointF(X(-0.3) - m.w, pxc(yM - m.h / 2.0)); });
  // XMMax counts from the axis of column 1, not from the end of the footing, so a is added to it.
  const int xm = X(a + c.XMMax);
  // Above the peak there is only 0.3 m of drawing up to the shear diagram: the label reads up to
  // the peak from inside the moment diagram, one pixel clear of the zero-shear line beside it.
  texto(Dos(c.MMax), [&](MedidaCombinada m) { return QPointF(xm - m.h - 1, pxc(yM - c.MMax * kM * s) + 3 + m.w); }, 90);
  // MM1 and MM2 are stored as positive sizes of moments drawn below the axis, so the sign is
  // written by hand and the ordinate is added to yM. MMax goes the other way and is taken off.
  texto(QStringLiteral("-") + Dos(c.MM1), [&](MedidaCombinada) { return QPointF(X(a + 0.05), pxc(yM + c.MM1 * kM * s)); });
  texto(QStringLiteral("-") + Dos(c.MM2),
        [&](MedidaCombinada) { return QPointF(X(c.BX - cc + 0.05), pxc(yM + c.MM2 * kM * s)); });
  // Dashed guides at the ends, the column axes and the peak moment, tying the elevation to both
  // diagrams. They are registered too, so labels are placed with them in mind.
  const QPen guia = LapizGDI(1, 4, kNegroForma);
  for (int x : {X(0), x1, x2, xm, X(c.BX)}) {
    sup.TrazarLinea(guia, x, Y(H / 2.0 + 0.9), x, pxc(Yb));
    sup.RegistrarObstaculo(QLineF(x, Y(H / 2.0 + 0.9), x, pxc(Yb)), 1);
  }
  // Stations: the distance from the nearer end of each stretch.
  const double yEst = pxc(Yb + 25 * z);
  auto estacion = [&](int x, double valor) {
    texto(Dos(valor), [&](MedidaCombinada m) { return QPointF(pxc(x - m.h / 2.0), yEst); }, 90);
  };
  // Each station prints its distance to the nearer end of its stretch: a stretch of 1 m reads 0,
  // 0.25, 0.50, 0.25, 0. `conInicio` leaves out the first one where the stretch before has already
  // written a station at the same column axis.
  auto estaciones = [&](double d0, double Lg, bool conInicio) {
    const int n = rebanadas(Lg);
    if (n == 0) return;
    const double h = Lg / n;
    double t = 0.0;
    for (int i = 0; i <= n; ++i) {
      if (i > 0 || conInicio) estacion(X(d0 + t), t <= Lg / 2.0 ? t : Lg - t);
      t += h;
    }
  };
  // With an overhang, the first stretch writes the station at axis 1 and the span skips it. With
  // the column flush, the piece up to the axis is half a column long, so a single value AX1 / 2 is
  // written at the end and the span writes the axis itself. The other end follows the same
  // pattern, with its first station always left to the span.
  if (c.L1 > 0.0) {
    estaciones(0.0, a, true);
    estaciones(a, c.S, false);
  } else if (c.L1 == 0.0) {
    estacion(X(0), c.AX1 / 2.0);
    estaciones(a, c.S, true);
  }
  if (c.L2 > 0.0)
    estaciones(c.BX - cc, cc, false);
  else if (c.L2 == 0.0)
    estacion(X(c.BX), c.AX2 / 2.0);
  texto(QStringLiteral("Progr. (m)"), [&](MedidaCombinada m) { return QPointF(pxc(Xd(-0.1) - 10 * z) - m.w, yEst - m.h); });
  v.Texto(c.Titulo, 9, [&](MedidaCombinada) { return QPointF(X(0), pxc(Yb + 40 * z)); }, 0, true);
  texto(QStringLiteral("CORTES Y MOMENTOS (Mayorados)"), [&](MedidaCombinada) { return QPointF(X(0), pxc(Yb + 60 * z)); });
  v.Colocar();
}

void DibujarRefuerzoTrapezoidal(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const double Bm = std::max(c.BY1, c.BY2), H = c.H, BX = c.BX, D8 = DatosGeneralesDiseno.D8;
  const bool pantalla = ModoExportacion == 0;
  const double sx = SW * (pantalla ? 0.65 : 0.8) / (BX + 1.0);
  double sy = pantalla ? SH * 0.73 / (Bm + H + 0.8 + 1.8) : SH * 0.8 / (Bm + H + 0.6);
  // That height share leaves the band section out: keep the loads' labels above and the title
  // lines (5.6 m under the slab's mid-depth, 40 pixels tall) on the surface.
  const double yBase = std::round(SH / 2.0) - SH / 4.5;
  // As in the diagrams but with the lowest item 5.6 m under mid-depth and 48 pixels for the
  // titles. With SH = 900 and H = 0.6 the top allows 175 / 1.4 = 125 and the bottom 602 / 5.9 =
  // 102. The 5.6 has to match the depth given to Titulos at the end.
  sy = std::min({sy, (yBase - 75.0) / (H + 0.8), (SH - 8.0 - 40.0 - yBase) / (H / 2.0 + 5.6)});
  double s = 0, z = 1;
  if (!EscalarDibujo(sx > sy ? sy : sx, s, z)) return;
  const int X0 = pxc(SW / 2.0 + DesplazamientoX), Y0 = pxc(SH / 2.0 + DesplazamientoY);
  const int Ye = pxc(Y0 - SH / 4.5);
  VistaForma v(sup, s, z, X0 - (BX / 2.0) * s, Ye);
  // d: metres from end 1; h: metres below the underside of the upper elevation.
  auto Xd = [&](double d) { return v.Xd(d); };
  auto X = [&](double d) { return v.X(d); };
  auto Yd = [&](double h) { return v.Yd(-h); };
  auto Y = [&](double h) { return v.Y(-h); };
  const double a = c.L1 + c.AX1 / 2.0, cc = c.L2 + c.AX2 / 2.0;
  // D is in metres, and 0.002 of a strip one metre wide times 10000 turns it into cm2 per metre: D
  // = 0.5 gives 10.
  const double Asmin = c.D * 0.002 * 10000.0;
  // The part of each band towards its end, from the column axis.
  const double e1 = c.L1 > 0.0 ? std::min(c.AX1 / 2.0 + 0.75 * c.D, a) : c.AX1 / 2.0;
  // The band reaches half the column plus 0.75 D from the axis but not past the end of the
  // footing. With AX2 = 0.4 and D = 0.5 that is 0.575; an overhang of 0.3 puts the end at 0.5, so
  // 0.5 is used. A flush column gives half its own length, which is the end itself. End 1 works
  // the same way.
  const double e2 = c.L2 > 0.0 ? std::min(c.AX2 / 2.0 + 0.75 * c.D, cc) : c.AX2 / 2.0;
  // The middle between the outer faces of the two columns, which moves away from the sheet's
  // middle when the overhangs differ: L1 = 1 and L2 = 0 move it half a metre to the right.
  const double xm = X0 + ((c.L1 - c.L2) / 2.0) * s;
  const int grueso = std::max(1, pxc(2 * z));
  const QString cm2 = QStringLiteral(" cm2/metro");
  auto porMetro = [&](double area, double ancho) { return Dos(PorMetro(area, ancho, Asmin)) + cm2; };
  auto transversal = [&](double valor) { return QLatin1Char(' ') + Dos(valor) + cm2; };

  ElevacionMayoradaTrapecio(v, c, X0, true, 0.3, 2 * z);

  // Mats, and each column's dowels with their feet and ties.
  v.BarraConGanchos(D8, BX - D8, H - D8, -1);
  v.BarraConGanchos(D8, BX - D8, D8, 1);
  // Six equal spaces for seven ties. The first lies 0.1 m above the bars at D8, and six steps of t
  // bring the last to H + 0.7, which is 0.1 m below the top of the stub.
  const double t = (H + 0.8 - D8 - 0.2) / 6.0;
  // Draws the two dowels of a column, each with a foot at D8 + 0.05, and the ties between them.
  // The dowels run to H + 1.0, 0.2 m out of the stub, as bars that continue into the column. Each
  // dowel is paired with the position its foot ends at.
  auto anclajes = [&](double uExt, double uInt, double pieExt, double pieInt) {
    for (auto [u, pie] : {std::pair{uExt, pieExt}, std::pair{uInt, pieInt}}) {
      v.Barra(u, D8 + 0.05, u, H + 1.0, 1);
      v.Barra(u, D8 + 0.05, pie, D8 + 0.05, 1);
    }
    for (int k = 0; k <= 6; ++k)
      v.Linea(X(uExt), Y(-(D8 + 0.1 + k * t)), X(uInt), Y(-(D8 + 0.1 + k * t)), 1, 0, ColorContornoDibujo);
  };
  // The outer foot points away from the column only when there is an overhang to hold it. For a
  // flush column it turns inwards, 0.3 m from the face, since outwards it would leave the footing.
  // The inner foot always points into the span. Column 2 mirrors this from the right end.
  anclajes(c.L1 + 0.05, c.L1 + c.AX1 - 0.05, c.L1 > 0.0 ? c.L1 - 0.25 : c.L1 + 0.3, c.L1 + c.AX1 + 0.25);
  anclajes(BX - c.L2 - 0.05, BX - c.L2 - c.AX2 + 0.05, c.L2 > 0.0 ? BX - c.L2 + 0.25 : BX - c.L2 - 0.3,
           BX - c.L2 - c.AX2 - 0.25);

  // Reference lines and the bar schedules: the span's top steel, the minimum bottom steel and the
  // bottom bar from each end past its column.
  for (double d : {0.0, a, BX - cc, BX}) v.Linea(X(d), Y(H / 2.0 + 0.6), X(d), Y(H / 2.0 + 2.5), 1, 4, kNegroForma);
  const double hS = H / 2.0 + 1.2, hI = H / 2.0 + 1.9;
  v.BarraConGanchos(D8, BX - D8, -hS, -1, grueso);
  v.Centrado(porMetro(c.AsT, c.La3), X0, Yd(hS) - 3 * z, true);
  v.Linea(X(D8), Y(hI), X(BX - D8), Y(hI), 1, 2, kNegroForma);
  v.Centrado(Dos(Asmin) + cm2, xm, Yd(hI) - 2 * z, true);
  // Each bottom bar runs from its end past the column axis by a quarter of the spacing. With a =
  // 0.7 and S = 4.6 that is 1.85 m, measured from D8, where the bar starts. The thin dashed line
  // drawn before it carries the minimum over the whole length.
  const double largo1 = a + c.S / 4.0, largo2 = cc + c.S / 4.0;
  v.Barra(D8, -hI, D8 + largo1, -hI, grueso);
  // The hook reaches 0.15 m above the bar's line at H / 2 + 1.9. Only the end of the footing has
  // one; the bar stops straight inside the span.
  v.Barra(D8, -hI, D8, -(H / 2.0 + 1.75), grueso);
  v.Centrado(porMetro(c.AS1, c.La1), Xd(D8 + largo1 / 2.0), Yd(hI) + 2 * z + 1);
  v.Barra(BX - D8, -hI, BX - D8 - largo2, -hI, grueso);
  v.Barra(BX - D8, -hI, BX - D8, -(H / 2.0 + 1.75), grueso);
  v.Centrado(porMetro(c.AS2, c.La2), Xd(BX - D8 - largo2 / 2.0), Yd(hI) + 2 * z + 1);

  // The dimension chain of the transverse bands, each station with its guide line up to the schedules.
  const int yF = Y(H / 2.0 + 5.1);
  LineaCota(sup, X(0), yF, X(BX), yF);
  // One tick of the band chain with its dashed guide upwards. `izquierda` and `derecha` name the
  // way a head points, not the side it stands on: a left-pointing head belongs to the piece on the
  // right, so it is moved to the right by `separacion` pixels.
  auto estacion = [&](double d, bool izquierda, bool derecha, double separacion) {
    const int x = X(d);
    LineaCota(sup, x, Y(H / 2.0 + 4.8), x, Y(H / 2.0 + 5.4));
    v.Linea(x, Y(H / 2.0 + 2.6), x, Y(H / 2.0 + 4.8), 1, 3, kNegroForma);
    if (izquierda) DibujarPuntas(sup, pxc(Xd(d) + separacion), yF, true, false, false, false, ColorCotaDibujo);
    if (derecha) DibujarPuntas(sup, pxc(Xd(d) - separacion), yF, false, true, false, false, ColorCotaDibujo);
  };
  estacion(0, true, false, 1);
  estacion(BX, false, true, 1);
  // With an overhang a band has two borders, a - e1 on the outer side and a + B1 / 2 on the inner
  // one. A flush column's band begins at the cover D8, so it needs only the inner border D8 + B1.
  // End 2 is the mirror image.
  if (c.L1 > 0.0) {
    estacion(a - e1, true, true, z);
    estacion(a + c.B1 / 2.0, true, true, 1);
  } else {
    estacion(D8 + c.B1, true, true, 1);
  }
  if (c.L2 > 0.0) {
    estacion(BX - cc + e2, true, true, 1);
    estacion(BX - cc - c.B2 / 2.0, true, true, 1);
  } else {
    estacion(BX - D8 - c.B2, true, true, 1);
  }

  // The section through the bands: footing drawn H + 0.5 deep about h = 4.15, stubs, mats.
  const double hArriba = H / 2.0 + 3.9 - H, hAbajo = H / 2.0 + 4.4;
  auto cuerpo = [&](double da, double db, double ha, double hb) {
    v.Poligono({{X(da), Y(ha)}, {X(db), Y(ha)}, {X(db), Y(hb)}, {X(da), Y(hb)}}, true, kNegroForma);
  };
  cuerpo(0, BX, hArriba, hAbajo);
  cuerpo(c.L1, c.L1 + c.AX1, hArriba - kAltoPedestal, hArriba);
  cuerpo(BX - c.L2 - c.AX2, BX - c.L2, hArriba - kAltoPedestal, hArriba);
  // The mats lie twice D8 inside the faces of this section, whose depth is drawn 0.5 m larger than
  // H. These two depths also place the end-on bars further down.
  const double hMatArriba = hArriba + 2 * D8, hMatAbajo = hAbajo - 2 * D8;
  v.BarraConGanchos(D8, BX - D8, -hMatArriba, -1);
  v.BarraConGanchos(D8, BX - D8, -hMatAbajo, 1);

  // Values of the band chain, under the chain line.
  const double yBanda = Yd(H / 2.0 + 5.4);
  // Centred between the band's borders: halfway from a - e1 to a + B1 / 2 is a + (B1 / 2 - e1) /
  // 2.
  v.Centrado(Dos(c.B1), Xd(a + (c.B1 / 2.0 - e1) / 2.0), yBanda - 2 * z, true);
  v.Centrado(Dos(c.B2), Xd(BX - cc - (c.B2 / 2.0 - e2) / 2.0), yBanda - 2 * z, true);
  // What is left of the spacing once both bands have taken half a column plus 0.75 D each: S = 4,
  // D = 0.5 and columns of 0.4 leave 4 - 2 x 0.575 = 2.85.
  v.Centrado(Dos(c.S - ((0.75 * c.D + c.AX2 / 2.0) + (0.75 * c.D + c.AX1 / 2.0))), xm, yBanda - 2 * z, true);
  // The strip outside a band is labelled only when it has some length and the band reaches past
  // the column. A flush column gives e1 = AX1 / 2 = a and fails both tests, so no zero is printed.
  if (a - e1 > 0.0 && c.AX1 / 2.0 < e1) v.Centrado(Dos(a - e1), Xd((a - e1) / 2.0), yBanda, true);
  if (cc - e2 > 0.0 && c.AX2 / 2.0 < e2) v.Centrado(Dos(cc - e2), Xd(BX - (cc - e2) / 2.0), yBanda - 3 * z, true);

  // Transverse bars seen end-on above the bottom mat, one label with its leader for each band.
  const double yAbajo = Yd(hMatAbajo) - 3 * z, yArriba = Yd(hMatArriba) + 3 * z;
  // Draws bars 0 to `ultimo` at the columns `centro` returns and remembers the one numbered
  // `rotulado` for the leader. Lider attaches to the label queued last, so it has to follow Texto
  // directly. The label's bottom sits at H / 2 + 4.9 whatever its height.
  auto banda = [&](int ultimo, auto centro, int rotulado, double xTexto, double area, double ancho) {
    double xRotulo = 0;
    for (int k = 0; k <= ultimo; ++k) {
      const double x = centro(k);
      BarraDeFrente(sup, pxc(x), pxc(yAbajo), 2 * z);
      if (k == rotulado) xRotulo = x;
    }
    v.Texto(transversal(PorMetro(area, ancho, Asmin)), 8,
            [&](MedidaCombinada m) { return QPointF(xTexto, Yd(H / 2.0 + 4.9) - m.h); });
    v.Lider(xRotulo, yAbajo);
  };
  // A flush column's band gets four bars over B1 and one with an overhang seven. The small shifts
  // in z move the bars a few pixels off their even positions, the outermost ones by a different
  // amount than the rest. The labelled index is one next to an end of the band, and the label
  // starts at the column.
  if (c.L1 == 0.0)
    banda(3, [&](int k) { return Xd(D8 + k * c.B1 / 3.0) + (k == 0 ? 3 * z : k == 3 ? -2 * z : 0.0); }, 1, X(c.AX1),
          c.As3, c.B1);
  else if (c.L1 > 0.0)
    banda(6, [&](int k) { return Xd(c.L1 - e1 / 2.0 + k * c.B1 / 6.0) - (k == 0 ? 2 * z : k == 6 ? 8 * z : 4 * z); }, 1,
          X(a), c.As3, c.B1);
  if (c.L2 == 0.0)
    banda(3, [&](int k) { return Xd(BX - D8 - k * c.B2 / 3.0) + (k == 0 ? -3 * z : k == 3 ? 2 * z : 0.0); }, 1,
          X(BX - c.AX2), c.As4, c.B2);
  else if (c.L2 > 0.0)
    banda(6, [&](int k) { return Xd(BX - c.L2 + e2 / 2.0 - k * c.B2 / 6.0) + (k == 0 ? 3 * z : k == 6 ? 10 * z : 6 * z); },
          5, X(BX - cc), c.As4, c.B2);
  // Between the bands: three bars in each layer carry half the minimum.
  for (double y : {yAbajo, yArriba})
    for (double dx : {-12.0, 0.0, 12.0}) BarraDeFrente(sup, pxc(xm + dx * z), pxc(y), 2 * z);
  // One label with two leaders, for the lower and the upper layer, both from the leftmost of the
  // three bars. It stands at 4.15, the mid-depth of the section, and both Lider calls must stay
  // right after it.
  v.Texto(transversal(Asmin / 2.0), 8, [&](MedidaCombinada m) { return QPointF(xm, Yd(4.15) - m.h / 2.0); });
  v.Lider(xm - 12 * z, yAbajo);
  v.Lider(xm - 12 * z, yArriba);

  v.Titulos(c.Titulo, QStringLiteral("REFUERZO METÁLICO"), X(0), Y(H / 2.0 + 5.6));
  v.Colocar();
}

// ---------------------------------------------------------------------------------------------
// Two rectangles


void DibujarGeometriaDosRectangulos(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  // The overall plan width. It sets the scale here and later the rows of the dimensions around the
  // plan, so these clear the wider rectangle whichever of the two it is.
  const double BYmax = c.BY2 >= c.BY1 ? c.BY2 : c.BY1;
  const double sW = SW * (ModoExportacion != 0 ? 0.7 : 0.6) / (c.BX + 1.0);
  const double sH = SH * 0.7 / (c.H + BYmax + 3.2);
  double s = 0, z = 1;
  if (!EscalarDibujo(sW > sH ? sH : sW, s, z)) return;
  const int X0 = pxc(SW / 2.0 + DesplazamientoX);
  const int Y0 = pxc(SH / 2.0 + c.H * s + DesplazamientoY);
  const int yE = pxc(Y0 - SH / 4.5);
  const double xL = X0 - c.BX / 2.0 * s, xR = X0 + c.BX / 2.0 * s;
  // The joint is computed from both ends: xJ from the left with BX1 and xJ2 from the right with
  // BX2. The two coincide when BX1 and BX2 add up to BX, which the drawing counts on, since the
  // plan uses both for one step.
  const double xJ = X0 - (c.BX / 2.0 - c.BX1) * s, xJ2 = X0 + (c.BX / 2.0 - c.BX2) * s;
  const double yT = yE - c.H * s, yK = yE - (c.H + 0.8) * s;
  const double x1a = X0 - (c.BX / 2.0 - c.L1) * s, x1b = X0 - (c.BX / 2.0 - c.L1 - c.AX1) * s;
  const double x1c = X0 - (c.BX / 2.0 - c.L1 - c.AX1 / 2.0) * s;
  const double x2a = X0 + (c.BX / 2.0 - c.L2) * s, x2b = X0 + (c.BX / 2.0 - c.L2 - c.AX2) * s;
  const double x2c = X0 + (c.BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;
  VistaForma v(sup, s, z, xL, yE);
  constexpr uint32_t kLuz = RGB(196, 210, 213);
  // Corners arrive as real pixel positions and are rounded only here. Rounding earlier would let
  // shapes that share an edge drift apart by a pixel.
  auto poligono = [&](const std::vector<QPointF>& esquinas) {
    std::vector<QPoint> p;
    for (const QPointF& q : esquinas) p.push_back({pxc(q.x()), pxc(q.y())});
    v.Poligono(p);
  };
  // Text centred on the pixel column xc with its top at the pixel row y.
  auto centrado = [&](const QString& t, double xc, double y) {
    v.Texto(t, 8, [&](MedidaCombinada m) { return QPointF(pxc(xc - m.w / 2.0), y); });
  };

  // Elevation: the slab with the joint of the rectangles grooved into it.
  poligono({{xL, double(yE)}, {xR, double(yE)}, {xR, yT}, {xL, yT}});
  DibujarBordes(sup, X0, yE - c.H / 2.0 * s, c.BX, c.H, s, true, true, true, true);
  v.Linea(pxc(xJ), yE, pxc(xJ), pxc(yT), 1, 0, kNegroForma);
  // Two light lines one and two pixels to the right of the joint, each shortened by the same
  // amount at both ends, so that the black line looks like a groove cut into the face.
  LineaSimple(sup, pxc(xJ + 1), yE - 1, pxc(xJ + 1), pxc(yT + 1), kLuz);
  LineaSimple(sup, pxc(xJ + 2), yE - 2, pxc(xJ + 2), pxc(yT + 2), kLuz);
  auto columna = [&](double xa, double xb, double xc, double ax, const QString& carga, const QString& momento) {
    poligono({{xa, yT}, {xb, yT}, {xb, yK}, {xa, yK}});
    DibujarBordes(sup, xc, yE - (c.H + 0.4) * s, ax, 0.8, s, true, true, true, false);
    FlechaCarga(sup, pxc(xc), pxc(pxc(yK) - 3 * z), z, 45, 10);
    const int xt = pxc(15 * z + pxc(xc));
    v.Texto(carga, 8, [&](MedidaCombinada m) { return QPointF(xt, pxc(yK - 65 * z) + m.h); });
    v.Texto(momento, 8, [&](MedidaCombinada m) { return QPointF(xt, pxc(yK - 45 * z) + m.h); });
  };
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  columna(x1a, x1b, x1c, c.AX1, QStringLiteral("P1 = ") + Tres(c.P1) + tf, QStringLiteral("M1 = ") + Tres(c.M1) + tfm);
  columna(x2a, x2b, x2c, c.AX2, QStringLiteral("P2 = ") + Tres(c.P2) + tf, QStringLiteral("M2 = ") + Tres(c.M2) + tfm);

  // Lengths under the elevation: the rectangles on the first row, the whole on the second.
  const int f1 = pxc(yE + 0.4 * s), f2 = pxc(yE + 0.9 * s);
  // Two rows: the first is broken at the joint for BX1 and BX2, the second carries BX. The ticks
  // at the ends run through both rows, while the joint's tick stops at 0.6 m so that it does not
  // cut the total.
  LineaCota(sup, pxc(xL), f1, pxc(xR), f1);
  LineaCota(sup, pxc(xL), f2, pxc(xR), f2);
  LineaCota(sup, pxc(xL), pxc(yE + 0.2 * s), pxc(xL), pxc(yE + 1.1 * s));
  LineaCota(sup, pxc(xR), pxc(yE + 0.2 * s), pxc(xR), pxc(yE + 1.1 * s));
  LineaCota(sup, pxc(xJ), pxc(yE + 0.2 * s), pxc(xJ), pxc(yE + 0.6 * s));
  for (int f : {f1, f2}) {
    DibujarPuntas(sup, pxc(xL) + 1, f, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(xR) - 1, f, false, true, false, false, ColorCotaDibujo);
  }
  DibujarPuntas(sup, pxc(xJ) - 1, f1, false, true, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xJ) + 1, f1, true, false, false, false, ColorCotaDibujo);
  // Kept for reuse: the values under the plan repeat BX1 and BX2 at these same pixel columns.
  const double xBX1 = pxc(X0 - (c.BX / 2.0 - c.BX1 / 2.0) * s), xBX2 = pxc(X0 - (c.BX / 2.0 - c.BX1 - c.BX2 / 2.0) * s);
  centrado(Dos(c.BX1), xBX1, f1);
  centrado(Dos(c.BX2), xBX2, f1);
  centrado(Dos(c.BX), X0, f2);

  // Depth, right of the elevation.
  const int xH = pxc(X0 + (c.BX / 2.0 + 0.4) * s);
  LineaCota(sup, xH, pxc(yT), xH, yE);
  LineaCota(sup, pxc(X0 + (c.BX / 2.0 + 0.2) * s), pxc(yT), pxc(X0 + (c.BX / 2.0 + 0.6) * s), pxc(yT));
  LineaCota(sup, pxc(X0 + (c.BX / 2.0 + 0.2) * s), yE, pxc(X0 + (c.BX / 2.0 + 0.6) * s), yE);
  DibujarPuntas(sup, xH, pxc(yT) + 1, false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, xH, yE - 1, false, false, false, true, ColorCotaDibujo);
  const int xTextoDerecha = pxc(X0 + (c.BX / 2.0 + 0.48) * s);
  v.Texto(Dos(c.H), 8, [&](MedidaCombinada m) { return QPointF(xTextoDerecha, pxc(pxc(yE - c.H / 2.0 * s) - m.h / 2.0)); });

  // Overhangs above the elevation; the column stub stands for the inner extension line.
  const int yVuelo = pxc(yE - (c.H + 0.5) * s);
  // Drawn only for a real overhang; with a flush column the line would have no length. Its value
  // stands just above the line, centred on half the overhang.
  if (c.L1 > 0.0) {
    LineaCota(sup, pxc(xL), pxc(yE - (c.H + 0.7) * s), pxc(xL), pxc(yE - (c.H + 0.3) * s));
    LineaCota(sup, pxc(xL), yVuelo, pxc(x1a), yVuelo);
    DibujarPuntas(sup, pxc(xL) + 1, yVuelo, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(x1a) - 1, yVuelo, false, true, false, false, ColorCotaDibujo);
    v.Texto(Dos(c.L1), 8, [&](MedidaCombinada m) {
      return QPointF(pxc(pxc(X0 - (c.BX / 2.0 - c.L1 / 2.0) * s) - m.w / 2.0), pxc(yE - (c.H + 0.52) * s) - m.h);
    });
  }
  if (c.L2 > 0.0) {
    LineaCota(sup, pxc(xR), pxc(yE - (c.H + 0.7) * s), pxc(xR), pxc(yE - (c.H + 0.3) * s));
    LineaCota(sup, pxc(x2a), yVuelo, pxc(xR), yVuelo);
    DibujarPuntas(sup, pxc(xR) - 1, yVuelo, false, true, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(x2a) + 1, yVuelo, true, false, false, false, ColorCotaDibujo);
    v.Texto(Dos(c.L2), 8, [&](MedidaCombinada m) {
      return QPointF(pxc(pxc(X0 + (c.BX / 2.0 - c.L2 / 2.0) * s) - m.w / 2.0), pxc(yE - (c.H + 0.52) * s) - m.h);
    });
  }

  // Plan: the narrow rectangle 1 stepping out into rectangle 2, about one centre line.
  const int yP = pxc(yE + ((c.BY1 + c.BY2) / 2.0 + 1.2) * s);
  const double a1 = c.BY1 / 2.0 * s, a2 = c.BY2 / 2.0 * s;
  // When rectangle 2 is wider, a single outline of eight corners goes round both, so no line
  // crosses the slab at the joint, and four light lines shade the two steps. Otherwise two
  // separate rectangles are drawn, which also covers equal widths, where there is no step to
  // shade.
  if (c.BY2 > c.BY1) {
    poligono({{xL, yP + a1}, {xJ, yP + a1}, {xJ, yP + a2}, {xR, yP + a2}, {xR, yP - a2}, {xJ2, yP - a2}, {xJ2, yP - a1},
              {xL, yP - a1}});
    LineaSimple(sup, pxc(xJ2 + 1), pxc(yP - a2 + 1), pxc(xJ2 + 1), pxc(yP - a1 - 1), kLuz);
    LineaSimple(sup, pxc(xJ2 + 2), pxc(yP - a2 + 2), pxc(xJ2 + 2), pxc(yP - a1 - 2), RGB(187, 191, 208));
    LineaSimple(sup, pxc(xJ2 + 1), pxc(yP + a1 + 1), pxc(xJ2 + 1), pxc(yP + a2 - 1), kLuz);
    LineaSimple(sup, pxc(xJ2 + 2), pxc(yP + a1 + 2), pxc(xJ2 + 2), pxc(yP + a2 - 2), kLuz);
  } else {
    // Rectangle 2 no wider than rectangle 1: the two rectangles side by side as they are.
    poligono({{xL, yP - a1}, {xJ, yP - a1}, {xJ, yP + a1}, {xL, yP + a1}});
    poligono({{xJ, yP - a2}, {xR, yP - a2}, {xR, yP + a2}, {xJ, yP + a2}});
  }
  // The side at the joint is passed as false for each rectangle, right for the first and left for
  // the second, so no edge runs through the middle of the footing.
  DibujarBordes(sup, X0 - (c.BX / 2.0 - c.BX1 / 2.0) * s, yP, c.BX1, c.BY1, s, true, false, true, true);
  DibujarBordes(sup, X0 - (c.BX / 2.0 - c.BX1 - c.BX2 / 2.0) * s, yP, c.BX2, c.BY2, s, false, true, true, true);
  // The section is given by its two faces for the outline and by its axis and size for the edges.
  // It comes after the slab because the fill covers whatever lies beneath it.
  auto seccion = [&](double xa, double xb, double xc, double ax, double ay) {
    poligono({{xa, yP + ay / 2.0 * s}, {xb, yP + ay / 2.0 * s}, {xb, yP - ay / 2.0 * s}, {xa, yP - ay / 2.0 * s}});
    DibujarBordes(sup, xc, yP, ax, ay, s, true, true, true, true);
    DibujarTrama(sup, xa, yP + ay / 2.0 * s, xb, yP - ay / 2.0 * s);
  };
  seccion(x1a, x1b, x1c, c.AX1, c.AY1);
  seccion(x2a, x2b, x2c, c.AX2, c.AY2);

  // Lengths under the plan.
  const int fP = pxc(yP + (BYmax / 2.0 + 0.4) * s);
  LineaCota(sup, pxc(xL), fP, pxc(xR), fP);
  for (double x : {xL, xJ, xR})
    LineaCota(sup, pxc(x), pxc(yP + (BYmax / 2.0 + 0.2) * s), pxc(x), pxc(yP + (BYmax / 2.0 + 0.6) * s));
  DibujarPuntas(sup, pxc(xL) + 1, fP, true, false, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xJ) - 1, fP, false, true, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xJ) + 1, fP, true, false, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xR) - 1, fP, false, true, false, false, ColorCotaDibujo);
  centrado(Dos(c.BX1), xBX1, fP);
  centrado(Dos(c.BX2), xBX2, fP);

  // The larger width on the right; on the left the narrow width BM and the two offsets.
  const double yArr = yP - BYmax / 2.0 * s, yAba = yP + BYmax / 2.0 * s;
  const int xD = pxc(X0 + (c.BX / 2.0 + 0.4) * s);
  LineaCota(sup, xD, pxc(yArr), xD, pxc(yAba));
  for (double y : {yArr, yAba})
    LineaCota(sup, pxc(X0 + (c.BX / 2.0 + 0.2) * s), pxc(y), pxc(X0 + (c.BX / 2.0 + 0.6) * s), pxc(y));
  DibujarPuntas(sup, xD, pxc(yArr) + 1, false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, xD, pxc(yAba) - 1, false, false, false, true, ColorCotaDibujo);
  v.Texto(Dos(BYmax), 8, [&](MedidaCombinada m) { return QPointF(xTextoDerecha, pxc(yP - m.h / 2.0)); });
  const int xI = pxc(X0 - (c.BX / 2.0 + 0.4) * s);
  // The left chain has three pieces: offset, BM, offset. The two inner ticks, at half of BM either
  // side of the centre line, therefore carry a head on both sides and the outer ticks only one.
  LineaCota(sup, xI, pxc(yArr), xI, pxc(yAba));
  const double m1 = yP - c.BM / 2.0 * s, m2 = yP + c.BM / 2.0 * s;
  for (double y : {yArr, m1, m2, yAba})
    LineaCota(sup, pxc(X0 - (c.BX / 2.0 + 0.2) * s), pxc(y), pxc(X0 - (c.BX / 2.0 + 0.6) * s), pxc(y));
  DibujarPuntas(sup, xI, pxc(yArr) + 1, false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, xI, pxc(m1) + 1, false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, xI, pxc(m1) - 1, false, false, false, true, ColorCotaDibujo);
  DibujarPuntas(sup, xI, pxc(m2) + 1, false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, xI, pxc(m2) - 1, false, false, false, true, ColorCotaDibujo);
  DibujarPuntas(sup, xI, pxc(yAba) - 1, false, false, false, true, ColorCotaDibujo);
  const int xT = pxc(X0 - (c.BX / 2.0 + 0.48) * s);
  const double desfase = (BYmax - c.BM) / 2.0;
  v.Texto(Dos(c.BM), 8, [&](MedidaCombinada m) { return QPointF(xT - m.w, pxc(yP - m.h / 2.0)); });
  // The chain adds up to the overall width as printed: each offset is half the printed widths'
  // difference, with its third decimal where that is half a centimetre (1.81 = 0.605 + 0.60 + 0.605,
  // where rounding each part alone showed 0.60 three times).
  const double desfaseCm = (Dos(BYmax).toDouble() - Dos(c.BM).toDouble()) * 100 / 2;
  // Whole centimetres print with two decimals and halves with three: 2.00 and 1.20 give 40, shown
  // as 0.40, while 1.81 and 0.60 give 60.5, shown as 0.605. The tolerance takes up the binary
  // rounding of the parsed decimals.
  const QString textoDesfase = std::fabs(desfaseCm - std::nearbyint(desfaseCm)) < 1e-6
                                   ? Dos(desfaseCm / 100)
                                   : Formato(desfaseCm / 100, QStringLiteral("0.000"));
  for (double signo : {-1.0, 1.0})
    v.Texto(textoDesfase, 8, [&](MedidaCombinada m) {
      // The middle of an offset lies half of BM plus half the offset from the centre line: with
      // widths 2.00 and 1.20 that is 0.6 + 0.2 = 0.8 m, up or down according to `signo`. The
      // position uses the exact offset; only the text uses the printed one.
      return QPointF(xT - m.w, pxc(pxc(yP + signo * (desfase / 2.0 + c.BM / 2.0) * s) - m.h / 2.0));
    });

  // Column sizes: AX under each section, AY turned up beside its right face.
  v.Texto(Dos(c.AX1), 8, [&](MedidaCombinada m) {
    return QPointF(pxc(x1c - m.w / 2.0), pxc(m.h / 4.0 + pxc(yP + c.AY1 / 2.0 * s)));
  });
  v.Texto(Dos(c.AY1), 8, [&](MedidaCombinada m) { return QPointF(pxc(x1b), pxc(m.w / 2.0 + yP)); }, 90);
  v.Texto(Dos(c.AX2), 8, [&](MedidaCombinada m) {
    return QPointF(pxc(x2c - m.w / 2.0), pxc(m.h / 4.0 + pxc(yP + c.AY2 / 2.0 * s)));
  });
  v.Texto(Dos(c.AY2), 8, [&](MedidaCombinada m) { return QPointF(pxc(x2a), pxc(m.w / 2.0 + yP)); }, 90);

  const double yTitulo = pxc(yP + (BYmax / 2.0 + 0.7) * s);
  v.Texto(c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 9,
          [&](MedidaCombinada) { return QPointF(pxc(xL), yTitulo); }, 0, true);
  v.Texto(QStringLiteral("GEOMETRÍA"), 8,
          [&](MedidaCombinada) { return QPointF(pxc(xL), pxc(yP + (BYmax / 2.0 + 0.7) * s + 20 * z)); });
  v.Colocar();
}

void DibujarDiagramasDosRectangulos(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoDosRectangulos marco;
  if (!MarcoDiagramasDosRectangulos(sup, c, marco)) return;
  const double s = marco.s, z = marco.z;
  const int x0 = marco.x0, yb = marco.yb;
  // The largest shear and the largest moment each get one metre of drawing when FactorZoom equals
  // z, and a zero maximum gives a flat diagram instead of a division by zero.
  const double Vmax = std::max({std::fabs(c.V1), std::fabs(c.V2), std::fabs(c.V3), std::fabs(c.V4)});
  const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
  const double kV = Vmax > 0.0 ? FactorZoom / (Vmax * z) : 0.0;
  const double kM = Mmax > 0.0 ? FactorZoom / (Mmax * z) : 0.0;
  // The soil scale depends on Qu2 alone: Qu2 is drawn 0.4 m deep and Qu1 in proportion, so 30
  // against 20 is drawn 0.6 m. If Qu2 is zero, both blocks lose their depth.
  const double kQ = c.Qu2 != 0.0 ? 0.4 * FactorZoom / (std::fabs(c.Qu2) * z) : 0.0;
  // The height in metres of drawing of the largest ordinate, 1 when FactorZoom equals z. The guide
  // lines, stations and titles below the moment diagram are placed from it, so they move along
  // with the diagram's size.
  const double r = FactorZoom / z;
  const double xl = x0 - c.BX / 2.0 * s, xr = x0 + c.BX / 2.0 * s, xj = x0 - (c.BX / 2.0 - c.BX1) * s;
  const double xc1 = x0 - (c.BX / 2.0 - c.L1 - c.AX1 / 2.0) * s, xc2 = x0 + (c.BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;
  const double yt = yb - (c.H + 0.8) * s;
  const int y0v = pxc(yb + 2.6 * s), y0m = pxc(yb + 4.6 * s);
  VistaForma v(sup, s, z, xl, yb);
  constexpr uint32_t kLuz = RGB(196, 210, 213);
  auto poligono = [&](const std::vector<QPointF>& esquinas) {
    std::vector<QPoint> p;
    for (const QPointF& q : esquinas) p.push_back({pxc(q.x()), pxc(q.y())});
    v.Poligono(p);
  };
  auto texto = [&](const QString& t, auto posicion, double angulo = 0) { v.Texto(t, 8, posicion, angulo); };

  // Elevation with the step between the rectangles.
  poligono({{xl, double(yb)}, {xr, double(yb)}, {xr, yb - c.H * s}, {xl, yb - c.H * s}});
  DibujarBordes(sup, x0, yb - c.H / 2.0 * s, c.BX, c.H, s, true, true, true, true);
  v.Linea(pxc(xj), yb, pxc(xj), pxc(yb - c.H * s), 1, 0, kNegroForma);
  LineaSimple(sup, pxc(xj + 1), yb - 1, pxc(xj + 1), pxc(yb - c.H * s + 1), kLuz);
  LineaSimple(sup, pxc(xj + 2), yb - 2, pxc(xj + 2), pxc(yb - c.H * s + 2), kLuz);
  auto columna = [&](double xa, double xb, double xc, double ax, const QString& carga, const QString& momento) {
    poligono({{xa, yb - c.H * s}, {xb, yb - c.H * s}, {xb, yt}, {xa, yt}});
    DibujarBordes(sup, (xa + xb) / 2.0, yb - (c.H + 0.4) * s, ax, 0.8, s, true, true, true, false);
    FlechaCarga(sup, pxc(xc), pxc(yt - 3 * z), z, 45, 10);
    texto(carga, [&](MedidaCombinada m) { return QPointF(xc + 15 * z, yt - 65 * z + m.h); });
    texto(momento, [&](MedidaCombinada m) { return QPointF(xc + 15 * z, yt - 45 * z + m.h); });
  };
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  columna(xl + c.L1 * s, xl + (c.L1 + c.AX1) * s, xc1, c.AX1, QStringLiteral("PU1 = ") + Tres(c.PU1) + tf,
          QStringLiteral("MU1 = ") + Tres(c.Mu1) + tfm);
  columna(xr - c.L2 * s, xr - (c.L2 + c.AX2) * s, xc2, c.AX2, QStringLiteral("PU2 = ") + Tres(c.PU2) + tf,
          QStringLiteral("MU2 = ") + Tres(c.Mu2) + tfm);

  // Dimensions: the rectangles, the whole length, the depth and the overhangs.
  auto centrado = [&](const QString& t, double xc, double y) {
    texto(t, [&](MedidaCombinada m) { return QPointF(xc - m.w / 2.0, y); });
  };
  // These rows lie lower than in the geometry view, at 0.7 and 1.2 m, because the soil blocks take
  // the space right under the slab.
  const int f1 = pxc(yb + 0.7 * s), f2 = pxc(yb + 1.2 * s);
  LineaCota(sup, pxc(xl), f1, pxc(xr), f1);
  LineaCota(sup, pxc(xl), f2, pxc(xr), f2);
  for (double x : {xl, xr}) LineaCota(sup, pxc(x), pxc(yb + 0.5 * s), pxc(x), pxc(yb + 1.4 * s));
  LineaCota(sup, pxc(xj), pxc(yb + 0.5 * s), pxc(xj), pxc(yb + 0.9 * s));
  for (int f : {f1, f2}) {
    DibujarPuntas(sup, pxc(xl + 1), f, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(xr - 1), f, false, true, false, false, ColorCotaDibujo);
  }
  DibujarPuntas(sup, pxc(xj - 1), f1, false, true, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xj + 1), f1, true, false, false, false, ColorCotaDibujo);
  centrado(Dos(c.BX1), x0 - (c.BX / 2.0 - c.BX1 / 2.0) * s, yb + 0.7 * s);
  centrado(Dos(c.BX2), x0 - (c.BX / 2.0 - c.BX1 - c.BX2 / 2.0) * s, yb + 0.7 * s);
  centrado(Dos(c.BX), x0, yb + 1.2 * s);
  const double xh = x0 + (c.BX / 2.0 + 0.4) * s;
  LineaCota(sup, pxc(xh), pxc(yb - c.H * s), pxc(xh), yb);
  for (double y : {yb - c.H * s, double(yb)})
    LineaCota(sup, pxc(x0 + (c.BX / 2.0 + 0.2) * s), pxc(y), pxc(x0 + (c.BX / 2.0 + 0.6) * s), pxc(y));
  DibujarPuntas(sup, pxc(xh), pxc(yb - c.H * s + 1), false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xh), yb - 1, false, false, false, true, ColorCotaDibujo);
  texto(Dos(c.H), [&](MedidaCombinada m) { return QPointF(x0 + (c.BX / 2.0 + 0.48) * s, yb - c.H / 2.0 * s - m.h / 2.0); });
  const double yVuelo = yb - (c.H + 0.5) * s;
  // `izquierda` turns the arrowheads round and moves them one pixel to the inner side of each end;
  // the ordering by std::min and std::max lets the same code draw the right overhang, where the
  // column lies left of the end.
  auto vuelo = [&](double xExt, double xCol, double largo, bool izquierda) {
    LineaCota(sup, pxc(xExt), pxc(yb - (c.H + 0.7) * s), pxc(xExt), pxc(yb - (c.H + 0.3) * s));
    LineaCota(sup, pxc(std::min(xExt, xCol)), pxc(yVuelo), pxc(std::max(xExt, xCol)), pxc(yVuelo));
    DibujarPuntas(sup, pxc(xExt + (izquierda ? 1 : -1)), pxc(yVuelo), izquierda, !izquierda, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(xCol + (izquierda ? -1 : 1)), pxc(yVuelo), !izquierda, izquierda, false, false, ColorCotaDibujo);
    texto(Dos(largo), [&](MedidaCombinada m) {
      return QPointF((xExt + xCol) / 2.0 - m.w / 2.0, yb - (c.H + 0.52) * s - m.h);
    });
  };
  if (c.L1 > 0.0) vuelo(xl, xl + c.L1 * s, c.L1, true);
  if (c.L2 > 0.0) vuelo(xr, xr - c.L2 * s, c.L2, false);

  // Soil blocks: each rectangle's factored reaction per metre.
  auto bloque = [&](double xa, double xb, double q) {
    // A uniform block starting two pixels below the slab. As this footing's load changes at the
    // joint, two blocks of different depth meet there instead of one slanted shape.
    const QPoint p[4] = {{pxc(xa), yb + 2}, {pxc(xa), pxc(yb + 2 + q * kQ * s)}, {pxc(xb), pxc(yb + 2 + q * kQ * s)},
                         {pxc(xb), yb + 2}};
    // Mask mode is limited to the fill; everything after it expects ModoCopiar.
    sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p, 4, RGB(203, 188, 231), RGB(35, 21, 60));
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 4]), 1);
  };
  bloque(xl, xj, c.Qu1);
  bloque(xj, xr, c.Qu2);
  texto(QStringLiteral("WU = ") + Dos(c.Qu1), [&](MedidaCombinada m) {
    return QPointF(x0 - (c.BX / 2.0 + 0.1) * s - m.w, yb + 2 + (c.Qu1 / 2.0) * kQ * s - m.h / 2.0);
  });
  texto(QStringLiteral("WU = ") + Dos(c.Qu2), [&](MedidaCombinada m) {
    return QPointF(x0 + (c.BX / 2.0 + 0.1) * s, yb + 2 + (c.Qu2 / 2.0) * kQ * s - m.h / 2.0);
  });

  // Diagrams in three stretches, each from its own start values: shear up, moment down.
  v.Linea(pxc(xl), y0v, pxc(xr), y0v, 1, 0, kColorCorteForma);
  v.Linea(pxc(xl), y0m, pxc(xr), y0m, 1, 0, kColorMomentoForma);
  auto tramos = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n && *n > 0 ? int(*n) : 0;
  };
  // Draws one stretch of both diagrams in slices of about 0.25 m. The start values come in
  // separately and Vd and Md give the rest, so they must agree at u = 0 or the first slice would
  // slope falsely. Lengths that give no slice are left out.
  auto tramo = [&](double xIni, double largo, double v0, double m0, auto Vd, auto Md) {
    const int n = tramos(largo);
    if (n == 0) return;
    const double dx = largo / n;
    double ua = 0.0, va = v0, ma = m0;
    for (int i = 1; i <= n; ++i) {
      const double ub = ua + dx, vb = Vd(ub), mb = Md(ub);
      const QPoint corte[4] = {{pxc(xIni + ua * s), y0v}, {pxc(xIni + ub * s), y0v},
                               {pxc(xIni + ub * s), pxc(y0v - vb * kV * s)}, {pxc(xIni + ua * s), pxc(y0v - va * kV * s)}};
      PoligonoLleno(sup, corte, 4, RGB(165, 191, 235), kColorCorteForma);
      sup.RegistrarObstaculo(QLineF(corte[2], corte[3]), 1);
      const QPoint momento[4] = {{pxc(xIni + ua * s), y0m}, {pxc(xIni + ub * s), y0m},
                                 {pxc(xIni + ub * s), pxc(y0m + mb * kM * s)}, {pxc(xIni + ua * s), pxc(y0m + ma * kM * s)}};
      PoligonoLleno(sup, momento, 4, RGB(247, 194, 187), kColorMomentoForma);
      sup.RegistrarObstaculo(QLineF(momento[2], momento[3]), 1);
      ua = ub;
      va = vb;
      ma = mb;
    }
  };
  // a1 and a2 are the distances from each end to its column axis, and c1 the distance from axis 1
  // to the joint, where the load per metre changes inside the span.
  const double a1 = c.L1 + c.AX1 / 2.0, a2 = c.L2 + c.AX2 / 2.0, c1 = c.BX1 - c.L1 - c.AX1 / 2.0;
  tramo(xl, a1, 0.0, 0.0, [&](double u) { return c.Qu1 * u; }, [&](double u) { return c.Qu1 * u * u / 2.0; });
  // Beyond c1 the first rectangle's load acts as a whole, with its centre at c1 / 2. With V2 = 50,
  // MM1 = 5, Qu1 = 20, c1 = 2, Qu2 = 30 and u = 3: shear -50 + 40 + 30 = 20 and moment 5 - 150 +
  // 80 + 15 = -50. At u = c1 both branches give the same value, so the curves do not jump at the
  // joint.
  tramo(
      xc1, c.S, -c.V2, c.MM1,
      [&](double u) { return u <= c1 ? -c.V2 + c.Qu1 * u : -c.V2 + c.Qu1 * c1 + c.Qu2 * (u - c1); },
      [&](double u) {
        return u <= c1 ? c.MM1 - c.V2 * u + c.Qu1 * u * u / 2.0
                       : c.MM1 - c.V2 * u + c.Qu1 * c1 * (u - c1 / 2.0) + c.Qu2 * (u - c1) * (u - c1) / 2.0;
      });
  tramo(xc2, a2, -c.V4, c.MM2, [&](double u) { return -c.V4 + c.Qu2 * u; },
        [&](double u) { return c.MM2 - c.V4 * u + c.Qu2 * u * u / 2.0; });

  // Values at the columns, the span's largest moment and the moment at the step.
  const double xNombres = x0 - (c.BX / 2.0 + 0.3) * s;
  texto(QStringLiteral("VU"), [&](MedidaCombinada m) { return QPointF(xNombres - m.w, y0v - m.h / 2.0); });
  texto(Tres(c.V1), [&](MedidaCombinada) { return QPointF(xc1, yb + 2.55 * s); }, 90);
  texto(Tres(c.V2), [&](MedidaCombinada m) { return QPointF(xc1 - m.h, yb + 2.65 * s + m.w); }, 90);
  texto(Tres(c.V3), [&](MedidaCombinada) { return QPointF(xc2, yb + 2.55 * s); }, 90);
  texto(Tres(c.V4), [&](MedidaCombinada m) { return QPointF(xc2 - m.h, yb + 2.65 * s + m.w); }, 90);
  texto(QStringLiteral("MU"), [&](MedidaCombinada m) { return QPointF(xNombres - m.w, y0m - m.h / 2.0); });
  // The peak moment and the moment at the joint are stored positive when they lie above the axis,
  // hence the minus; the column moments below are stored as sizes and drawn downwards with the
  // sign written in front.
  texto(Tres(c.MMax), [&](MedidaCombinada m) { return QPointF(xc1 + c.XMMax * s - m.h, y0m - c.MMax * kM * s); }, 90);
  texto(Tres(c.MomentoUnion), [&](MedidaCombinada m) { return QPointF(xj - m.h, y0m - c.MomentoUnion * kM * s); }, 90);
  texto(QStringLiteral("-") + Tres(c.MM1), [&](MedidaCombinada) { return QPointF(xc1 + 0.05 * s, y0m + c.MM1 * kM * s); });
  texto(QStringLiteral("-") + Tres(c.MM2), [&](MedidaCombinada) { return QPointF(xc2 + 0.05 * s, y0m + c.MM2 * kM * s); });

  // Guide lines and the stations: each the distance to the nearer end of its stretch.
  const QPen guia = LapizGDI(1, 4, kNegroForma);
  // Six guides: the ends, both axes, the joint and the peak moment, which is reckoned from axis 1.
  // They start below the dimension rows at 1.5 m.
  for (double x : {xl, xc1, xj, xc1 + c.XMMax * s, xc2, xr}) {
    sup.TrazarLinea(guia, pxc(x), pxc(yb + 1.5 * s), pxc(x), pxc(yb + (r + 4.3) * s));
    sup.RegistrarObstaculo(QLineF(pxc(x), pxc(yb + 1.5 * s), pxc(x), pxc(yb + (r + 4.3) * s)), 1);
  }
  const double ySt = yb + (r + 4.3) * s + 20;
  auto estacion = [&](double x, double valor) {
    texto(Dos(valor), [&](MedidaCombinada m) { return QPointF(x - m.h / 2.0, ySt); }, 90);
  };
  // Same rule as in the trapezoid: the distance to the nearer end of the stretch, with the first
  // station left out where the previous stretch has written it. A stretch too short for a slice
  // gets no stations.
  auto estaciones = [&](double xIni, double largo, bool conInicio) {
    const int n = tramos(largo);
    if (n == 0) return;
    const double dx = largo / n;
    double q = 0.0;
    for (int i = 0; i <= n; ++i) {
      if (i > 0 || conInicio) estacion(xIni + q * s, largo / 2.0 >= q ? q : largo - q);
      q += dx;
    }
  };
  // With a flush column only one value, half the column, is written at the end, and the span
  // supplies the station at the axis. With an overhang the end stretch supplies it, so the span
  // leaves it out.
  if (c.L1 > 0.0) {
    estaciones(xl, a1, true);
    estaciones(xc1, c.S, false);
  } else {
    estacion(xl, c.AX1 / 2.0);
    estaciones(xc1, c.S, true);
  }
  if (c.L2 > 0.0)
    estaciones(xc2, a2, false);
  else
    estacion(xr, c.AX2 / 2.0);
  texto(QStringLiteral("Progr. (m)"), [&](MedidaCombinada m) {
    return QPointF(x0 - (c.BX / 2.0 + 0.1) * s - 10 * z - m.w, ySt - m.h);
  });

  const double yTitulo = yb + (r + 4.4) * s;
  v.Texto(c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 9,
          [&](MedidaCombinada) { return QPointF(xl, yTitulo + 30 * z); }, 0, true);
  texto(QStringLiteral("CORTES Y MOMENTOS (Mayorados)"), [&](MedidaCombinada) { return QPointF(xl, yTitulo + 50 * z); });
  v.Colocar();
}

void DibujarRefuerzoDosRectangulos(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoDosRectangulos marco;
  if (!MarcoDiagramasDosRectangulos(sup, c, marco)) return;
  const double s = marco.s, z = marco.z;
  const int x0 = marco.x0, yb = marco.yb;
  // The row where the plan of the beam begins. The section above it starts at H + 3.2 and is H
  // deep, so it ends at 2H + 3.2 and leaves 0.6 m between the two.
  const int yp = pxc(yb + (2.0 * c.H + 3.8) * s);
  const double cc = DatosGeneralesDiseno.D8, H = c.H;
  // Positions along the footing from its centre; heights above and depths below its underside.
  auto X = [&](double u) { return pxc(x0 + u * s); };
  // Four rulers: X from the middle of the footing, U upwards and D downwards from the underside,
  // and P downwards from the plan's top edge. They round to whole pixels, so lines given the same
  // metres meet exactly.
  auto U = [&](double v) { return pxc(yb - v * s); };
  auto D = [&](double v) { return pxc(yb + v * s); };
  auto P = [&](double v) { return pxc(yp + v * s); };
  const double xl = -c.BX / 2.0, xr = c.BX / 2.0;
  // For each column a is the outer face, b the inner face and m the axis, so b2 lies left of a2. j
  // is the joint seen from the left, r2 the left end of rectangle 2, and ev the right end of the
  // beam's bars, D8 beyond column 2's outer face.
  const double a1 = xl + c.L1, b1 = a1 + c.AX1, m1 = a1 + c.AX1 / 2.0;
  const double a2 = xr - c.L2, b2 = a2 - c.AX2, m2 = a2 - c.AX2 / 2.0;
  const double j = xl + c.BX1, r2 = xr - c.BX2, ev = xr - c.L2 + cc;
  // hb keeps the bar schedule to scale: its top bar is at 2.0 and its bottom bar H - 2 D8 lower,
  // the real distance between them, so the stirrups are drawn at their true height. For H = 0.6
  // and a cover of 0.08 that is 2.44.
  const double hb = H - 2.0 * cc + 2.0, ys = H + 3.2;
  VistaForma v(sup, s, z, x0 + xl * s, yb);
  enum Trazo { Rojo, Oscuro, Negro, Grueso, Guia };
  // Chooses the stroke by name. Rojo draws dimension lines, Oscuro and Negro thin bars, Grueso the
  // two-pixel bars of the schedule. Guia draws with the dashed pen itself and so registers its own
  // obstacle.
  auto ln = [&](int x1, int y1, int x2, int y2, Trazo t) {
    switch (t) {
      case Rojo: LineaCota(sup, x1, y1, x2, y2); break;
      case Oscuro: v.Linea(x1, y1, x2, y2, 1, 0, ColorContornoDibujo); break;
      case Negro: v.Linea(x1, y1, x2, y2, 1, 0, kNegroForma); break;
      case Grueso: v.Linea(x1, y1, x2, y2, 2, 0, kNegroForma); break;
      case Guia:
        sup.TrazarLinea(LapizGDI(1, 4, kNegroForma), x1, y1, x2, y2);
        sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), 1);
        break;
    }
  };
  // Fills in mask mode, so what is already drawn behind the body still shows through, then
  // restores the copy mode and registers every side, closing the outline from the last corner to
  // the first.
  auto enmascarado = [&](std::vector<QPoint> p, uint32_t contorno) {
    sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p.data(), int(p.size()), ColorConcretoRefuerzo, contorno);
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (size_t i = 0; i < p.size(); ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % p.size()]), 1);
  };
  auto punta = [&](int x, int y, bool izq, bool der, bool arr, bool aba) {
    DibujarPuntas(sup, x, y, izq, der, arr, aba, ColorCotaDibujo);
  };
  auto texto = [&](const QString& t, auto posicion, double puntos = 8) { v.Texto(t, puntos, posicion); };
  auto centradoEn = [&](const QString& t, double u, int y) {
    texto(t, [&](MedidaCombinada m) { return QPointF(pxc(X(u) - m.w / 2.0), y); });
  };
  // Stirrups from column 1's inner face at the spacing, as many as the clear span holds rounded.
  auto estribos = [&](auto dibujar) {
    // Written as a negated comparison so that a NaN spacing stops here too, not just zero or a
    // negative one.
    if (!(c.SeparacionEstribos > 0.0)) return;
    // The spacing is in centimetres. A footing of 6 m with overhangs of 0.5 and columns of 0.4 has
    // 4.2 m clear; at 20 cm that is n = 21, and the loop draws 22 stirrups because it includes
    // both ends. The elevation, the schedule and the plan all call this, so their stirrups stand
    // in line.
    const auto n = EnteroComprobado<int16_t>((c.BX - c.L1 - c.L2 - c.AX1 - c.AX2) / (c.SeparacionEstribos / 100.0));
    if (!n) return;
    double t = 0.0;
    for (int k = 0; k <= *n; ++k) {
      dibujar(b1 + t);
      t += c.SeparacionEstribos / 100.0;
    }
  };
  auto gancho = [&](double u, int y1, int y2, Trazo t) { ln(X(u), y1, X(u), y2, t); };

  // View A: elevation with the beam's and the base's bars, the columns' bars and ties.
  enmascarado({{X(xl), U(0)}, {X(xr), U(0)}, {X(xr), U(H)}, {X(xl), U(H)}}, ColorContornoDibujo);
  const double top = yb - (H + 0.8) * s;
  auto columna = [&](double ua, double ub, double um, const QString& carga, const QString& momento) {
    enmascarado({{X(ua), U(H)}, {X(ub), U(H)}, {X(ub), U(H + 0.8)}, {X(ua), U(H + 0.8)}}, ColorContornoDibujo);
    FlechaCarga(sup, X(um), pxc(U(H + 0.8) - 3 * z), z, 45, 10);
    texto(carga, [&](MedidaCombinada m) { return QPointF(pxc(X(um) + 15 * z), pxc(top - 65 * z) + m.h); });
    texto(momento, [&](MedidaCombinada m) { return QPointF(pxc(X(um) + 15 * z), pxc(top - 45 * z) + m.h); });
  };
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  columna(a1, b1, m1, QStringLiteral("PU1 = ") + Tres(c.PU1) + tf, QStringLiteral("MU1 = ") + Tres(c.Mu1) + tfm);
  columna(a2, b2, m2, QStringLiteral("PU2 = ") + Tres(c.PU2) + tf, QStringLiteral("MU2 = ") + Tres(c.Mu2) + tfm);
  // The beam's top and bottom bars run from end 1 to ev in the outline colour. The base's own
  // bars, drawn after them at the same heights, cover only rectangle 2 and are black, which tells
  // the two sets apart where they overlap.
  ln(X(xl + cc), U(H - cc), X(ev), U(H - cc), Oscuro);
  for (double u : {xl + cc, ev}) gancho(u, U(H - cc), U(H - cc - 0.15), Oscuro);
  ln(X(xl + cc), U(cc), X(ev), U(cc), Oscuro);
  for (double u : {xl + cc, ev}) gancho(u, U(cc), U(cc + 0.15), Oscuro);
  estribos([&](double u) { ln(X(u), U(H - cc), X(u), U(cc), Oscuro); });
  ln(X(r2 + cc), U(H - cc), X(xr - cc), U(H - cc), Negro);
  for (double u : {r2 + cc, xr - cc}) gancho(u, U(H - cc), U(H - cc - 0.15), Negro);
  ln(X(r2 + cc), U(cc), X(xr - cc), U(cc), Negro);
  for (double u : {r2 + cc, xr - cc}) gancho(u, U(cc), U(cc + 0.15), Negro);
  // Six spaces between seven ties, from 0.1 m above the bars at the cover up to 0.1 m below the
  // stub's top, as in the trapezoid's view.
  const double dt = (H + 0.8 - cc - 0.2) / 6.0;
  auto barrasColumna = [&](double ua, double ub, double pieA, double pieB) {
    ln(X(ua), U(cc + 0.05), X(ua), U(H + 1.0), Negro);
    ln(X(ua), U(cc + 0.05), X(pieA), U(cc + 0.05), Negro);
    ln(X(ub), U(cc + 0.05), X(ub), U(H + 1.0), Negro);
    ln(X(ub), U(cc + 0.05), X(pieB), U(cc + 0.05), Negro);
    double h = cc + 0.10;
    for (int i = 0; i <= 6; ++i) {
      ln(X(ua), U(h), X(ub), U(h), Oscuro);
      h += dt;
    }
  };
  // The outer foot is 0.2 m long (from 0.05 inside the face to 0.15 outside it) and the inner one
  // 0.25 m. Column 2 passes its faces from right to left, so its signs are reversed.
  barrasColumna(a1 + 0.05, b1 - 0.05, a1 - 0.15, b1 + 0.20);
  barrasColumna(a2 - 0.05, b2 + 0.05, a2 + 0.15, b2 - 0.20);
  ln(X(j), U(0), X(j), U(H), Negro);

  ln(X(xl), D(0.4), X(xr), D(0.4), Rojo);
  ln(X(xl), D(0.9), X(xr), D(0.9), Rojo);
  for (double u : {xl, xr}) ln(X(u), D(0.2), X(u), D(1.1), Rojo);
  for (double d : {0.4, 0.9}) {
    punta(X(xl) + 1, D(d), true, false, false, false);
    punta(X(xr) - 1, D(d), false, true, false, false);
  }
  ln(X(j), D(0.2), X(j), D(0.6), Rojo);
  punta(X(j) - 1, D(0.4), false, true, false, false);
  punta(X(j) + 1, D(0.4), true, false, false, false);
  centradoEn(Dos(c.BX1), xl + c.BX1 / 2.0, pxc(D(0.4) + 2 * z));
  centradoEn(Dos(c.BX2), xl + c.BX1 + c.BX2 / 2.0, pxc(D(0.4) + 2 * z));
  centradoEn(Dos(c.BX), 0.0, pxc(D(0.9) + 3 * z));
  ln(X(xr + 0.4), U(H), X(xr + 0.4), yb, Rojo);
  ln(X(xr + 0.2), U(H), X(xr + 0.6), U(H), Rojo);
  ln(X(xr + 0.2), yb, X(xr + 0.6), yb, Rojo);
  punta(X(xr + 0.4), U(H) + 1, false, false, true, false);
  punta(X(xr + 0.4), yb - 1, false, false, false, true);
  texto(Dos(H), [&](MedidaCombinada m) { return QPointF(X(xr + 0.48), pxc(pxc(yb - H / 2.0 * s) - m.h / 2.0)); });
  if (c.L1 > 0.0) {
    ln(X(xl), U(H + 0.7), X(xl), U(H + 0.3), Rojo);
    ln(X(xl), U(H + 0.5), X(a1), U(H + 0.5), Rojo);
    punta(X(xl) + 1, U(H + 0.5), true, false, false, false);
    punta(X(a1) - 1, U(H + 0.5), false, true, false, false);
    texto(Dos(c.L1), [&](MedidaCombinada m) { return QPointF(pxc(X(xl + c.L1 / 2.0) - m.w / 2.0), U(H + 0.52) - m.h); });
  }
  if (c.L2 > 0.0) {
    ln(X(xr), U(H + 0.7), X(xr), U(H + 0.3), Rojo);
    ln(X(a2), U(H + 0.5), X(xr), U(H + 0.5), Rojo);
    punta(X(xr) - 1, U(H + 0.5), false, true, false, false);
    punta(X(a2) + 1, U(H + 0.5), true, false, false, false);
    texto(Dos(c.L2), [&](MedidaCombinada m) { return QPointF(pxc(X(xr - c.L2 / 2.0) - m.w / 2.0), U(H + 0.52) - m.h); });
  }
  // Guide lines down through the bar schedule, stopping above the base section they would cross.
  for (double u : {xl, m1, j, m2, xr}) ln(X(u), D(1.2), X(u), D(std::min(4.0, ys - 0.6)), Guia);

  // View B: the bars laid out one under another with their steel.
  const QString porMetro = QStringLiteral(" cm2/metro"), total = QStringLiteral(" cm2 (total)");
  // A bar in the schedule with both ends bent to the depth dGancho: a larger value than d turns
  // the hooks down, for top bars, and a smaller one turns them up, for bottom bars.
  auto barra = [&](double ua, double ub, double d, double dGancho, Trazo t) {
    ln(X(ua), D(d), X(ub), D(d), t);
    gancho(ua, D(d), D(dGancho), t);
    gancho(ub, D(d), D(dGancho), t);
  };
  barra(r2 + cc, xr - cc, 1.5, 1.65, Grueso);
  // Per-metre steel is raised to AsMin before printing, and the beam's total steel below to its
  // own minimum ASMinVG. The bottom beam bar prints that minimum itself.
  texto(Dos(std::max(c.ASTB1, c.AsMin)) + porMetro,
        [&](MedidaCombinada m) { return QPointF(pxc(X(xr - c.BX2 / 2.0) - m.w / 2.0), D(1.5) - m.h); });
  barra(xl + cc, ev, 2.0, 2.15, Grueso);
  // -L2 / 2 is the middle of the piece from end 1 to column 2's outer face, since positions count
  // from the footing's centre. The label is thus centred on the beam, not on the whole footing.
  texto(Dos(std::max(c.ASVTG, c.ASMinVG)) + total,
        [&](MedidaCombinada m) { return QPointF(pxc(X(-c.L2 / 2.0) - m.w / 2.0), D(2.0) - m.h); });
  barra(xl + cc, ev, hb, hb - 0.15, Grueso);
  centradoEn(Dos(c.ASMinVG) + total, -c.L2 / 2.0, D(hb));
  estribos([&](double u) { ln(X(u), D(2.0), X(u), D(hb), Negro); });
  const QString textoEstribos = QStringLiteral("E 3/8\"@") + Formato(c.SeparacionEstribos, QStringLiteral("0")) +
                                QLatin1Char(' ') + Formato(c.RamasEstribos, QStringLiteral("0")) + QStringLiteral("R");
  texto(textoEstribos, [&](MedidaCombinada m) { return QPointF(X(m2) + 4, pxc(D(H / 2.0 + 2.0) - m.h / 2.0)); });
  barra(r2 + cc, xr - cc, hb + 0.5, hb + 0.35, Grueso);
  centradoEn(Dos(std::max(c.ASXB1, c.AsMin)) + porMetro, xr - c.BX2 / 2.0, D(hb + 0.5));

  // View C: section across the base with its transverse bars.
  enmascarado({{X(a2), D(ys)}, {X(b2), D(ys)}, {X(b2), D(ys - 0.6)}, {X(a2), D(ys - 0.6)}}, kNegroForma);
  enmascarado({{X(r2), D(ys)}, {X(xr), D(ys)}, {X(xr), D(ys + H)}, {X(r2), D(ys + H)}}, kNegroForma);
  barra(r2 + cc, xr - cc, ys + cc, ys + cc + 0.15, Negro);
  barra(r2 + cc, xr - cc, ys + H - cc, ys + H - cc - 0.15, Negro);
  const double xm = X(c.BX / 2.0 - c.BX2 / 2.0);
  const double xMedio = x0 + (c.BX / 2.0 - c.BX2 / 2.0) * s;
  // Five bars end-on, 10z pixels apart about the middle of rectangle 2 and 3z under the top bar
  // they lie against. The spacing follows the zoom only, so it is a symbol and not the real
  // separation.
  for (double d : {0.0, 10 * z, 20 * z, -10 * z, -20 * z})
    CirculoBarra(sup, pxc(xMedio + d), pxc(yb + (ys + cc) * s + 3 * z), 2 * z);
  ln(pxc(xMedio - 20), pxc(yb + (ys + cc) * s + 3), pxc(xm), pxc(yb + (ys + H / 2.0) * s - 3), Negro);
  // The section is seldom long enough to hold this label at mid-depth: beside its right face,
  // level with the top bars it names, so it is not mistaken for the bottom bars' label below.
  texto(Dos(c.AsMin) + porMetro,
        [&](MedidaCombinada m) { return QPointF(X(xr) + 6 * z, pxc(yb + (ys + cc) * s - m.h / 2.0)); });
  for (double d : {0.0, 10 * z, 20 * z, -10 * z, -20 * z})
    CirculoBarra(sup, pxc(xMedio + d), pxc(yb + (ys + H - cc) * s - 3 * z), 2 * z);
  const QString inferior = Dos(std::max(c.ASYB1, c.AsMin)) + porMetro;
  // The leader drawn here needs the label's height before the label is placed, so the font is set
  // to the zoomed size first. The line ends level with the middle of the text's intended position.
  sup.FijarFontSize(8 * z);
  const double altoInferior = sup.TextHeight(inferior);
  texto(inferior, [&](MedidaCombinada) { return QPointF(xm, D(ys + H + 0.1)); });
  ln(pxc(xMedio - 20), pxc(yb + (ys + H - cc) * s - 3), pxc(xm), pxc(yb + (ys + H + 0.1) * s + altoInferior / 2.0),
     Negro);

  // View D: the equivalent beam in plan with its bars, stirrups and columns.
  {
    // The beam is drawn BY1 wide and ends at ev, where its bars end. It is filled first without a
    // visible outline, and the dashed border is then drawn with v.Linea, which also registers it.
    const std::vector<QPoint> p{{X(xl), P(c.BY1)}, {X(ev), P(c.BY1)}, {X(ev), yp}, {X(xl), yp}};
    sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p.data(), 4, ColorConcretoRefuerzo, ColorConcretoRefuerzo);
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (int i = 0; i < 4; ++i) v.Linea(p[i].x(), p[i].y(), p[(i + 1) % 4].x(), p[(i + 1) % 4].y(), 1, 2, kNegroForma);
  }
  // Three bars: one at the cover from each side and one in the middle. The stirrups span between
  // the two outer ones.
  for (double d : {cc, c.BY1 / 2.0, c.BY1 - cc}) ln(X(xl + cc), P(d), X(ev), P(d), Negro);
  estribos([&](double u) { ln(X(u), P(cc), X(u), P(c.BY1 - cc), Negro); });
  ln(X(xl - 0.4), yp, X(xl - 0.4), P(c.BY1), Rojo);
  ln(X(xl - 0.6), yp, X(xl - 0.2), yp, Rojo);
  ln(X(xl - 0.6), P(c.BY1), X(xl - 0.2), P(c.BY1), Rojo);
  punta(X(xl - 0.4), yp + 1, false, false, true, false);
  punta(X(xl - 0.4), P(c.BY1) - 1, false, false, false, true);
  texto(Dos(c.BY1), [&](MedidaCombinada m) { return QPointF(X(xl - 0.48) - m.w, pxc(P(c.BY1 / 2.0) - m.h / 2.0)); });
  auto columnaPlanta = [&](double ua, double ub, double um, double ax, double ay) {
    const std::vector<QPoint> p{{X(ua), P(c.BY1 / 2.0 + ay / 2.0)}, {X(ub), P(c.BY1 / 2.0 + ay / 2.0)},
                                {X(ub), P(c.BY1 / 2.0 - ay / 2.0)}, {X(ua), P(c.BY1 / 2.0 - ay / 2.0)}};
    v.Poligono(p);
    DibujarBordes(sup, x0 + um * s, yp + (c.BY1 / 2.0) * s, ax, ay, s, true, true, true, false);
  };
  // The faces go in from left to right, so column 2 passes b2 before a2, the reverse of the
  // elevation's calls.
  columnaPlanta(a1, b1, m1, c.AX1, c.AY1);
  columnaPlanta(b2, a2, m2, c.AX2, c.AY2);

  texto(QStringLiteral("Vista en Planta de la Viga (") + Dos(c.BY1) + QStringLiteral(" x ") + Dos(H) + QStringLiteral(")"),
        [&](MedidaCombinada m) { return QPointF(X(xl), pxc(yp - m.h - 0.2 * z)); });
  v.Texto(c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 9,
          [&](MedidaCombinada) { return QPointF(X(xl), P(c.BY1 + 0.2)); }, 0, true);
  texto(QStringLiteral("REFUERZO METÁLICO"),
        [&](MedidaCombinada) { return QPointF(X(xl), pxc(yp + (c.BY1 + 0.2) * s + 20 * z)); });
  v.Colocar();
}

// ---------------------------------------------------------------------------------------------
// Strap beam: laid out about x0, halfway between the column axes.

namespace {

// The frame of the strap-beam views: x0 halfway between the column axes, yE the footings'
// underside, yC the plan's centre line. The length plus 1 m takes the share fx of the width, the
// beam, the wider footing and 3.3 m the share fy of the height; the underside lies H/4.8 above the
// middle of the surface shifted down by `bajar` metres.
struct MarcoCantilever {
  double s = 0, z = 1;
  int x0 = 0, yE = 0, yC = 0;
};

bool MarcoDeCantilever(Superficie& sup, const DatosCombinadaT& c, MarcoCantilever& m, double fx, double fy,
                       double bajar) {
  const double W = sup.ScaleWidth(), H = sup.ScaleHeight();
  // The drawn length runs from column 1's outer face, where footing 1 also ends, to the far edge
  // of footing 2.
  const double L = c.AX1 / 2.0 + c.S + c.BX2 / 2.0;
  const double Bm = std::max(c.BY1, c.BY2);
  const double Hb = (c.HV + 0.3) + Bm + 3.0;
  if (!EscalarDibujo(std::min(fx * W / (L + 1.0), fy * H / Hb), m.s, m.z)) return false;
  m.x0 = pxc(W / 2.0 + DesplazamientoX);
  // With a surface 960 high, no pan and bajar = 0 the underside is 480 - 200 = 280. The plan's
  // centre then lies half the wider footing plus 1 m lower, which keeps 1 m between the elevation
  // and the plan at any size of footing.
  const int yp = pxc(H / 2.0 + bajar * m.s + DesplazamientoY);
  m.yE = pxc(yp - H / 4.8);
  m.yC = pxc(m.yE + (Bm / 2.0 + 1.0) * m.s);
  return true;
}

// A dimension line without extension lines, its arrowheads pointing out one pixel inside the ends.
void CotaLibre(Superficie& sup, bool vertical, int fijo, int a, int b) {
  // The ends may come in either order; sorting them keeps the heads on the inner side of the line,
  // which matters for heights, where the upper face has the smaller row.
  const int lo = std::min(a, b), hi = std::max(a, b);
  if (vertical) {
    LineaCota(sup, fijo, lo, fijo, hi);
    DibujarPuntas(sup, fijo, lo + 1, false, false, true, false, ColorCotaDibujo);
    DibujarPuntas(sup, fijo, hi - 1, false, false, false, true, ColorCotaDibujo);
  } else {
    LineaCota(sup, lo, fijo, hi, fijo);
    DibujarPuntas(sup, lo + 1, fijo, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, hi - 1, fijo, false, true, false, false, ColorCotaDibujo);
  }
}

// A size marked from outside: red lines from each face outwards, the arrowheads on the faces
// pointing in (a thin beam or a clearance too small for a dimension between its faces).
void CotaExterior(Superficie& sup, int x, int yArriba, int yAbajo, int largo) {
  // yArriba must be the upper face, that is the smaller row, since the lines run away from both
  // faces by `largo` pixels; swapped rows would draw them across the gap being measured.
  LineaCota(sup, x, yArriba, x, yArriba - largo);
  DibujarPuntas(sup, x, yArriba - 1, false, false, false, true, ColorCotaDibujo);
  LineaCota(sup, x, yAbajo, x, yAbajo + largo);
  DibujarPuntas(sup, x, yAbajo + 1, false, false, true, false, ColorCotaDibujo);
}

// Where the strap-beam views put things, in pixels (see MarcoCantilever).
struct EjesCantilever {
  double xc1, xc2, xL1, xR1, xL2, xR2;
};

EjesCantilever EjesDe(const DatosCombinadaT& c, const MarcoCantilever& m) {
  // Footing 1 starts flush with column 1's outer face and footing 2 is centred on its column. With
  // S = 4, AX1 = 0.4, BX1 = 1.5, BX2 = 2, s = 100 and x0 = 500: axes at 300 and 700, footing 1
  // from 280 to 430, footing 2 from 600 to 800.
  const double s = m.s, x0 = m.x0;
  return {x0 - (c.S / 2.0) * s,          x0 + (c.S / 2.0) * s,
          x0 - (c.S / 2.0 + c.AX1 / 2.0) * s, x0 - (c.S / 2.0 + c.AX1 / 2.0 - c.BX1) * s,
          x0 + (c.S / 2.0 - c.BX2 / 2.0) * s, x0 + (c.S / 2.0 + c.BX2 / 2.0) * s};
}

// The elevation every strap-beam view opens with: the beam (lifted 0.15 m when cast with the
// footings, its underside rising towards column 2 when not), both footings, the columns to a
// common top, their loads (service, or factored with 1.4 times the beam's weight), the footing
// lengths `e` metres under the underside, the span, the depths and the beam's name.
void ElevacionCantilever(VistaForma& v, const DatosCombinadaT& c, const MarcoCantilever& m, bool mayoradas, double e) {
  Superficie& sup = v.sup;
  const double s = m.s, z = m.z, x0 = m.x0, yE = m.yE;
  const EjesCantilever j = EjesDe(c, m);
  const double xc1 = j.xc1, xc2 = j.xc2, xL1 = j.xL1, xR1 = j.xR1, xL2 = j.xL2, xR2 = j.xR2;
  // Both columns end at this row, set from footing 1's depth, the beam's and 0.2 m, so they are
  // level even when H1 and H2 differ.
  const double yT = yE - (c.H1 + c.HV + 0.2) * s;
  const bool solidaria = c.Solidaria != 0;
  constexpr uint32_t kVigaElevacion = RGB(173, 190, 194);

  // Elevation. The beam first: the footings and columns cover its ends.
  if (solidaria) {
    const QPoint p[4] = {{pxc(xc1), pxc(yE - 0.15 * s)}, {pxc(xc2), pxc(yE - 0.15 * s)},
                         {pxc(xc2), pxc(yE - (c.HV + 0.15) * s)}, {pxc(xc1), pxc(yE - (c.HV + 0.15) * s)}};
    PoligonoLleno(sup, p, 4, kVigaElevacion, ColorContornoDibujo);
    for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 4]), 1);
    DibujarBordes(sup, x0, yE - (c.HV / 2.0 + 0.15) * s, c.S, c.HV, s, false, false, true, true);
  } else {
    // Not cast with the footings: its underside rises from footing 1's edge to 0.4 m under its top at column 2.
    const QPoint p[5] = {{pxc(xc1), pxc(yE)}, {pxc(xR1), pxc(yE)}, {pxc(xc2), pxc(yE - (c.HV - 0.4) * s)},
                         {pxc(xc2), pxc(yE - c.HV * s)}, {pxc(xc1), pxc(yE - c.HV * s)}};
    PoligonoLleno(sup, p, 5, kVigaElevacion, ColorContornoDibujo);
    for (int i = 0; i < 5; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 5]), 1);
    const int yV = pxc(yE - c.HV * s);
    LineaSimple(sup, pxc(xc1) + 1, yV + 1, pxc(xc2) - 1, yV + 1, RGB(196, 210, 213));
    LineaSimple(sup, pxc(xc1) + 2, yV + 2, pxc(xc2) - 2, yV + 2, RGB(187, 191, 208));
  }
  LineaAPI(sup, pxc(xR1), pxc(yE), pxc(xL2), pxc(yE), 1, 2, kNegroForma);
  // Drawn over the beam's end, and the column over it in turn. u = 0 is the outer face of column
  // 1, which is why the footing and the column both begin there.
  v.Cuerpo(0, 0, c.BX1, c.H1, true, true, true, true);
  v.Cuerpo(0, c.H1, c.AX1, c.H1 + c.HV + 0.2, true, true, true, false);
  const QString tf = QStringLiteral(" tf");
  const double yCarga = yE - (c.H1 + c.HV + 0.8) * s - 15 * z;
  FlechaCarga(sup, pxc(xc1), pxc(yT - 3 * z), z, 40, 10);
  const QString n1 = mayoradas ? QStringLiteral("PU1 = ") : QStringLiteral("P1 = ");
  const QString n2 = mayoradas ? QStringLiteral("PU2 = ") : QStringLiteral("P2 = ");
  // Each column is shown with half the beam's weight added, and 1.4 times that half for factored
  // loads. P1 = 50 with a beam of 4 prints 52; PU1 = 75 prints 75 + 2.8 = 77.8.
  const double p1 = mayoradas ? c.PU1 + 1.4 * c.PesoViga / 2.0 : c.P1 + c.PesoViga / 2.0;
  const double p2 = mayoradas ? c.PU2 + 1.4 * c.PesoViga / 2.0 : c.P2 + c.PesoViga / 2.0;
  v.Texto(n1 + Tres(p1) + tf, 8,
          [&](MedidaCombinada t) { return QPointF(xc1 + 15 * z, yCarga + t.h); });
  const double u2 = c.AX1 / 2.0 + c.S;  // column 2's axis
  v.Cuerpo(u2 - c.BX2 / 2.0, 0, u2 + c.BX2 / 2.0, c.H2, true, true, true, true);
  v.Cuerpo(u2 - c.AX2 / 2.0, c.H2, u2 + c.AX2 / 2.0, c.H1 + c.HV + 0.2, true, true, true, false);
  FlechaCarga(sup, pxc(xc2), pxc(yT - 3 * z), z, 40, 10);
  v.Texto(n2 + Tres(p2) + tf, 8,
          [&](MedidaCombinada t) { return QPointF(xc2 + 15 * z, yCarga + t.h); });

  // `e` lowers this row by the depth of the soil blocks in the diagrams view; the geometry view
  // passes 0 because nothing hangs under the footings there.
  const int yCota = pxc(yE + (e + 0.5) * s);
  Cota(sup, false, yCota, pxc(xL1), pxc(xR1), pxc(yE + (e + 0.3) * s), pxc(yE + (e + 0.7) * s));
  v.Centrado(Dos(c.BX1), x0 - (c.S / 2.0 + c.AX1 / 2.0 - c.BX1 / 2.0) * s, yCota, true);
  Cota(sup, false, yCota, pxc(xL2), pxc(xR2), pxc(yE + (e + 0.3) * s), pxc(yE + (e + 0.7) * s));
  v.Centrado(Dos(c.BX2), xc2, yCota, true);
  const int yS = pxc(yE - (c.H1 + c.HV + 0.1) * s);
  CotaLibre(sup, false, yS, pxc(xc1), pxc(xc2));
  v.Centrado(Dos(c.S), x0, yS, true);
  const int xH1 = pxc(xL1 - 0.3 * s);
  Cota(sup, true, xH1, pxc(yE), pxc(yE - c.H1 * s), pxc(xL1 - 0.1 * s), pxc(xL1 - 0.5 * s));
  v.Texto(Dos(c.H1), 8, [&](MedidaCombinada t) { return QPointF(xH1 - t.w - 2, yE - (c.H1 / 2.0) * s - t.h / 2.0); });
  const int xH2 = pxc(xR2 + 0.3 * s);
  Cota(sup, true, xH2, pxc(yE), pxc(yE - c.H2 * s), pxc(xR2 + 0.1 * s), pxc(xR2 + 0.5 * s));
  v.Texto(Dos(c.H2), 8, [&](MedidaCombinada t) { return QPointF(xH2 + 3, yE - (c.H2 / 2.0) * s - t.h / 2.0); });
  // A beam cast with the footings is drawn 0.15 m up, so its depth dimension and its name have to
  // move by the same amount.
  const double bajo = solidaria ? 0.15 : 0.0;  // the beam's underside at its deep end
  const int xHV = pxc(x0 - (c.S / 2.0 - c.AX1 / 2.0 - c.BX1 - 0.1) * s);
  CotaLibre(sup, true, xHV, pxc(yE - bajo * s), pxc(yE - (c.HV + bajo) * s));
  v.Texto(Dos(c.HV), 8, [&](MedidaCombinada t) { return QPointF(xHV + 2, yE - (c.HV / 2.0 + bajo) * s - t.h / 2.0); });
  v.Centrado(QStringLiteral("Viga Cantilever"), x0, yE - (c.HV + bajo) * s, true);
  if (solidaria) {
    // The 0.15 m gap under the beam is too small for heads inside it, so it is marked from
    // outside, with the value to the right of the lower line.
    CotaExterior(sup, pxc(x0), pxc(yE - 0.15 * s), pxc(yE), pxc(0.4 * s));
    v.Texto(QStringLiteral("Mín = ") + Dos(0.15), 8,
            [&](MedidaCombinada t) { return QPointF(x0 + 3, yE + 0.25 * s - t.h / 2.0); });
  }
}

}  // namespace

void DibujarGeometriaCantilever(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoCantilever m;
  // The plan is shown here as well, so the frame takes large shares of the surface and is moved
  // down by BY1 / 4.5 metres of drawing.
  if (!MarcoDeCantilever(sup, c, m, 0.8, 0.78, c.BY1 / 4.5)) return;
  const double s = m.s, x0 = m.x0, yC = m.yC;
  VistaForma v(sup, s, m.z, x0 - (c.S / 2.0 + c.AX1 / 2.0) * s, m.yE);
  const EjesCantilever j = EjesDe(c, m);
  const double xc1 = j.xc1, xc2 = j.xc2, xL1 = j.xL1, xR1 = j.xR1, xL2 = j.xL2, xR2 = j.xR2;
  ElevacionCantilever(v, c, m, false, 0.0);

  // Plan: the footings, the strap from column 1's outer face to column 2's, the hatched columns.
  auto rect = [&](double xa, double xb, double b, uint32_t relleno) {
    const QPoint p[4] = {{pxc(xa), pxc(yC - b / 2.0 * s)}, {pxc(xb), pxc(yC - b / 2.0 * s)},
                         {pxc(xb), pxc(yC + b / 2.0 * s)}, {pxc(xa), pxc(yC + b / 2.0 * s)}};
    PoligonoLleno(sup, p, 4, relleno, ColorContornoDibujo);
    for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 4]), 1);
  };
  rect(xL1, xR1, c.BY1, ColorConcretoDibujo);
  DibujarBordes(sup, (xL1 + xR1) / 2.0, yC, c.BX1, c.BY1, s, true, true, true, true);
  rect(xL2, xR2, c.BY2, ColorConcretoDibujo);
  DibujarBordes(sup, (xL2 + xR2) / 2.0, yC, c.BX2, c.BY2, s, true, true, true, true);
  const double xFinViga = x0 + (c.S / 2.0 + c.AX2 / 2.0) * s;
  // The strap's rectangle reaches from footing 1's outer edge to column 2's outer face. Its bevel
  // is left off at both ends, where the columns are drawn over it.
  rect(xL1, xFinViga, c.BV, ColorConcretoDibujo);
  DibujarBordes(sup, (xL1 + xFinViga) / 2.0, yC, c.AX1 / 2.0 + c.S + c.AX2 / 2.0 - 0.02, c.BV, s, false, false, true,
                true);
  CotaExterior(sup, pxc(x0), pxc(yC - (c.BV / 2.0) * s), pxc(yC + (c.BV / 2.0) * s), pxc(0.5 * s));
  v.Texto(Dos(c.BV), 8, [&](MedidaCombinada t) { return QPointF(x0 + 2, yC - (c.BV / 2.0 + 0.25) * s - t.h / 2.0); });
  // Takes the faces in pixels and the size in metres. Hatch, AX below and AY turned at the right
  // face follow the fill, so the strap's edges do not show through the column.
  auto columna = [&](double xa, double xb, double xc, double ax, double ay) {
    rect(xa, xb, ay, ColorConcretoDibujo);
    DibujarBordes(sup, (xa + xb) / 2.0, yC, ax, ay, s, false, false, true, true);
    DibujarTrama(sup, xa, yC - ay / 2.0 * s, xb, yC + ay / 2.0 * s);
    v.Centrado(Dos(ax), xc, yC + (ay / 2.0) * s);
    v.Texto(Dos(ay), 8, [&](MedidaCombinada t) { return QPointF(xb, yC + t.w / 2.0); }, 90);
  };
  columna(xL1, x0 - (c.S / 2.0 - c.AX1 / 2.0) * s, xc1, c.AX1, c.AY1);
  columna(x0 + (c.S / 2.0 - c.AX2 / 2.0) * s, xFinViga, xc2, c.AX2, c.AY2);
  const int yBX1 = pxc(yC + (c.BY1 / 2.0 + 0.5) * s);
  Cota(sup, false, yBX1, pxc(xL1), pxc(xR1), pxc(yBX1 - 0.2 * s), pxc(yBX1 + 0.2 * s));
  v.Centrado(Dos(c.BX1), x0 - (c.S / 2.0 + c.AX1 / 2.0 - c.BX1 / 2.0) * s, yBX1, true);
  const int xBY1 = pxc(xL1 - 0.3 * s);
  Cota(sup, true, xBY1, pxc(yC - (c.BY1 / 2.0) * s), pxc(yC + (c.BY1 / 2.0) * s), pxc(xL1 - 0.1 * s),
       pxc(xL1 - 0.5 * s));
  v.Texto(Dos(c.BY1), 8, [&](MedidaCombinada t) { return QPointF(xBY1 - t.h, yC + t.w / 2.0); }, 90);
  const int yBX2 = pxc(yC + (c.BY2 / 2.0 + 0.5) * s);
  Cota(sup, false, yBX2, pxc(xL2), pxc(xR2), pxc(yBX2 - 0.2 * s), pxc(yBX2 + 0.2 * s));
  v.Centrado(Dos(c.BX2), xc2, yBX2, true);
  const int xBY2 = pxc(xR2 + 0.3 * s);
  Cota(sup, true, xBY2, pxc(yC - (c.BY2 / 2.0) * s), pxc(yC + (c.BY2 / 2.0) * s), pxc(xR2 + 0.1 * s),
       pxc(xR2 + 0.5 * s));
  v.Texto(Dos(c.BY2), 8, [&](MedidaCombinada t) { return QPointF(xBY2, yC + t.w / 2.0); }, 90);
  v.Titulos(c.Titulo, QStringLiteral("GEOMETRÍA"), xL1, yC + (c.BY1 / 2.0 + 0.8) * s);
  v.Colocar();
}

void DibujarDiagramasCantilever(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoCantilever m;
  if (!MarcoDeCantilever(sup, c, m, 0.85, 0.8, std::max(c.H1, c.H2))) return;
  const double s = m.s, z = m.z, x0 = m.x0, yE = m.yE;
  VistaForma v(sup, s, z, x0 - (c.S / 2.0 + c.AX1 / 2.0) * s, yE);
  const EjesCantilever j = EjesDe(c, m);
  const bool solidaria = c.Solidaria != 0;
  // The strap's end values: overhang shears and moments, reactions, the largest span moment.
  const double VA1 = c.V1, RV1 = c.V2, RV2 = c.V3, VA2 = c.V4, MA1 = c.MM1, MA2 = c.MM2;
  // V1 to V4 and the two column moments are read as sizes. The scales below use the largest of
  // each, so the biggest shear and the biggest moment share the same drawn height.
  const double Vmax = std::max({std::fabs(VA1), std::fabs(RV1), std::fabs(RV2), std::fabs(VA2)});
  const double Mmax = std::max({std::fabs(MA1), std::fabs(MA2), std::fabs(c.MMax)});
  const double Wmax = std::max(std::fabs(c.W1), std::fabs(c.W2));
  // Ordinate scales in metres of drawing per unit: the largest value is 1 m (the soil 0.6 m) at
  // zoom 1, and keeps that drawn size under the zoom.
  const double kV = Vmax > 0.0 ? 1.0 / Vmax * FactorZoom / z : 0.0;
  const double kM = Mmax > 0.0 ? 1.0 / Mmax * FactorZoom / z : 0.0;
  const double kW = Wmax > 0.0 ? 0.6 / Wmax * FactorZoom / z : 0.0;
  // The depth of the deeper soil block, 0.6 m when FactorZoom equals z. Both diagram axes and the
  // footing lengths are lowered by it, so a change of the soil scale cannot make the blocks run
  // into them.
  const double e = Wmax * kW;
  const int yV = pxc(yE + (e + 2.0) * s), yM = pxc(yE + (e + 4.0) * s);

  ElevacionCantilever(v, c, m, true, e);
  // One footing's uniform soil load, two pixels below the underside, with its value inside at half
  // depth. The mask mode ends right after the fill, before the next shape is drawn.
  auto bloque = [&](double xa, double xb, double w, double xTexto) {
    const QPoint p[4] = {{pxc(xa), pxc(yE + 2)}, {pxc(xb), pxc(yE + 2)}, {pxc(xb), pxc(yE + 2 + w * kW * s)},
                         {pxc(xa), pxc(yE + 2 + w * kW * s)}};
    sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p, 4, RGB(203, 188, 231), RGB(35, 21, 60));
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 4]), 1);
    v.Texto(Dos(w), 8, [&](MedidaCombinada t) {
      return QPointF(xTexto - t.w / 2.0, yE + 2 + (w / 2.0) * kW * s - t.h / 2.0);
    });
  };
  bloque(j.xL1, j.xR1, c.W1, x0 - (c.S / 2.0 + c.AX1 / 2.0 - c.BX1 / 2.0) * s);
  bloque(j.xL2, j.xR2, c.W2, j.xc2);
  v.Linea(pxc(j.xL1), yV, pxc(j.xR2), yV, 1, 0, kColorCorteForma);
  v.Linea(pxc(j.xL1), yM, pxc(j.xR2), yM, 1, 0, kColorMomentoForma);

  // Strips between the base line and the chord of two ordinates: shear drawn down when positive,
  // moment up.
  auto franja = [&](double xa, double xb, double va, double vb, double ma, double mb) {
    // Signs run the other way from the trapezoid's code: a positive shear is added to the row and
    // so drawn down, and a positive moment is taken off and drawn up. Values from the two code
    // paths must not be mixed without turning the sign.
    const QPoint corte[4] = {{pxc(xa), yV}, {pxc(xb), yV}, {pxc(xb), pxc(yV + vb * kV * s)}, {pxc(xa), pxc(yV + va * kV * s)}};
    PoligonoLleno(sup, corte, 4, RGB(165, 191, 235), kColorCorteForma);
    sup.RegistrarObstaculo(QLineF(corte[2], corte[3]), 1);
    const QPoint momento[4] = {{pxc(xa), yM}, {pxc(xb), yM}, {pxc(xb), pxc(yM - mb * kM * s)}, {pxc(xa), pxc(yM - ma * kM * s)}};
    PoligonoLleno(sup, momento, 4, RGB(247, 194, 187), kColorMomentoForma);
    sup.RegistrarObstaculo(QLineF(momento[2], momento[3]), 1);
  };
  // Overhang of footing 1: the soil under the column's outer half.
  franja(j.xL1, j.xc1, 0.0, -c.W1 * c.AX1 / 2.0, 0.0, -c.W1 * (c.AX1 / 2.0) * (c.AX1 / 2.0) / 2.0);
  // The span between the axes, in strips of about 0.25 m.
  const double L1 = c.BX1 - c.AX1 / 2.0, a2 = c.S - c.BX2 / 2.0;
  // With RV1 = 40, W1 = 30 and L1 = 1.3 the shear is 10 at x = 1 and stays at 40 - 39 = 1 beyond
  // the footing. A beam cast with the footings also carries footing 2's soil: with W2 = 20 and a2
  // = 3 the shear at 3.5 is 1 - 10 = -9. A loose beam keeps the constant value up to the axis.
  auto corteEn = [&](double x) {
    double vx = x <= L1 ? RV1 - c.W1 * x : RV1 - c.W1 * L1;
    if (solidaria && x > a2) vx = RV1 - c.W1 * L1 - c.W2 * (x - a2);
    return vx;
  };
  // The same loads with their lever arms: past footing 1 its soil acts at L1 / 2. With the numbers
  // above, MA1 = 0.6 and x = 2: 80 - 39 x 1.35 - 0.6 = 26.75. At x = 0 it gives -MA1, which is
  // what the first strip starts from.
  auto momentoEn = [&](double x) {
    double mx = x <= L1 ? RV1 * x - c.W1 * x * x / 2.0 - MA1 : RV1 * x - c.W1 * L1 * (x - L1 / 2.0) - MA1;
    if (solidaria && x > a2) mx = RV1 * x - c.W1 * L1 * (x - L1 / 2.0) - c.W2 * (x - a2) * (x - a2) / 2.0 - MA1;
    return mx;
  };
  auto tiras = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n && *n > 0 ? int(*n) : 0;
  };
  // Positions are computed from i rather than summed, so rounding does not build up along the
  // span. If the count is 0 the loop is skipped and only the axes and the overhang remain.
  const int N = tiras(c.S);
  double vAnt = RV1, mAnt = -MA1;
  for (int i = 0; i < N; ++i) {
    const double x = c.S * i / N, xs = c.S * (i + 1) / N;
    const double vs = corteEn(xs), ms = momentoEn(xs);
    franja(j.xc1 + x * s, j.xc1 + xs * s, vAnt, vs, mAnt, ms);
    vAnt = vs;
    mAnt = ms;
  }
  // Outer half of footing 2, carried by a beam cast with the footings.
  if (solidaria) {
    const double mitad = c.BX2 / 2.0;
    const int N2 = tiras(mitad);
    double va = VA2, ma = -MA2;
    for (int i = 0; i < N2; ++i) {
      const double t = mitad * i / N2, ts = mitad * (i + 1) / N2;
      const double vs = VA2 - c.W2 * ts, ms = VA2 * ts - c.W2 * ts * ts / 2.0 - MA2;
      franja(j.xc2 + t * s, j.xc2 + ts * s, va, vs, ma, ms);
      va = vs;
      ma = ms;
    }
  }

  // Names, the shears each side of the columns, the column and span moments.
  const double xNombre = pxc(x0 - (c.S / 2.0 + 0.5) * s);
  v.Texto(QStringLiteral("Vu (tf)"), 8, [&](MedidaCombinada t) { return QPointF(xNombre - t.w, yV - t.h / 2.0); });
  const int xc1 = pxc(j.xc1), xc2 = pxc(j.xc2);
  // Left and right of each axis: the shear from the overhang reads upwards above the line, the one
  // of the span ends below it on the left. This follows the curve, which is negative, and so
  // above, before column 1 and positive after it.
  v.Texto(Dos(VA1), 8, [&](MedidaCombinada) { return QPointF(xc1, yV - 2); }, 90);
  v.Texto(Dos(RV1), 8, [&](MedidaCombinada t) { return QPointF(xc1 - t.h, yV + t.w + 2); }, 90);
  if (solidaria) {
    v.Texto(Dos(RV2), 8, [&](MedidaCombinada) { return QPointF(xc2, yV - 2); }, 90);
    v.Texto(Dos(VA2), 8, [&](MedidaCombinada t) { return QPointF(xc2 - t.h, yV + t.w + 2); }, 90);
  }
  v.Texto(QStringLiteral("Mu (tf·m)"), 8, [&](MedidaCombinada t) { return QPointF(xNombre - t.w, yM - t.h / 2.0); });
  v.Texto(QStringLiteral("-") + Dos(MA1), 8, [&](MedidaCombinada) { return QPointF(xc1 + 2, yM + MA1 * kM * s); });
  // Without a moment at column 2 the label would read "-0.00", so it is written only when there is
  // one.
  if (MA2 > 0.0)
    v.Texto(QStringLiteral("-") + Dos(MA2), 8, [&](MedidaCombinada) { return QPointF(xc2 + 2, yM + MA2 * kM * s); });
  v.Texto(Dos(c.MMax), 8, [&](MedidaCombinada t) {
    return QPointF(pxc(x0 - (c.S / 2.0 - c.XMMax) * s) - t.h / 2.0, pxc(yM - c.MMax * kM * s) - 2);
  }, 90);

  // Reference lines from the footing lengths' dimension down past the moment diagram.
  const int yA = pxc(yE + (e + 0.75) * s), yB = pxc(yM + Mmax * kM * s);
  const QPen guia = LapizGDI(1, 4, kNegroForma);
  // Guides at both edges and the axis of each footing. They start under the row of footing lengths
  // and end at the lowest the moment curve could reach, Mmax below its axis.
  for (double x : {j.xL1, j.xc1, j.xR1, j.xc2, j.xL2, j.xR2}) {
    sup.TrazarLinea(guia, pxc(x), yA, pxc(x), yB);
    sup.RegistrarObstaculo(QLineF(pxc(x), yA, pxc(x), yB), 1);
  }
  v.Texto(c.Titulo, 9, [&](MedidaCombinada) { return QPointF(j.xL1, yB + 10 * z); }, 0, true);
  v.Texto(QStringLiteral("CORTES Y MOMENTOS (Mayorados)"), 8,
          [&](MedidaCombinada) { return QPointF(j.xL1, pxc(yM + Mmax * kM * s + 20 * z) + 10 * z); });
  v.Colocar();
}

namespace {

// Stirrups of the strap between the inner faces of the columns, the first and the last 0.05 m
// off the faces: `estribo(x, u)` gets each one's pixel column and its distance from column 1's
// inner face in metres. None when the spacing is zero or the clear distance holds none.
template <typename F>
void EstribosCantilever(const DatosCombinadaT& c, double xI1, double s, F estribo) {
  // The clear distance between the inner faces. A spacing of zero or NaN, or columns that leave
  // nothing between them, give no stirrups at all.
  const double Lc = c.S - (c.AX1 + c.AX2) / 2.0;
  if (!(c.SeparacionEstribos > 0.0) || !(Lc > 0.0)) return;
  const auto n = EnteroComprobado<int16_t>(Lc / (c.SeparacionEstribos / 100.0));
  if (!n || *n <= 0) return;
  const int N = *n;
  // The count is a whole number, so the step is stretched to fill the clear distance: 3.6 m at 25
  // cm gives 14 steps of 0.257 m and 15 stirrups. The drawn spacing can therefore differ a little
  // from the one printed in the label.
  const double paso = Lc / N;
  double u = 0.0;
  for (int k = 0; k <= N; ++k) {
    // Moves only the two end stirrups 0.05 m in from the column faces; u itself stays on the even
    // grid, so the others are not shifted. In 3.6 m the first stands at 0.05 and the last at 3.55.
    const double a = k == 0 ? 0.05 : (k == N ? -0.05 : 0.0);
    estribo(xI1 + (u + a) * s, u + a);
    u += paso;
  }
}

}  // namespace

void DibujarRefuerzoCantilever(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoCantilever m;
  if (!MarcoDeCantilever(sup, c, m, 0.7, 0.7, 0.0)) return;
  const double s = m.s, z = m.z, x0 = m.x0, yE = m.yE, yC = m.yC;
  const double D8 = DatosGeneralesDiseno.D8, BYm = std::max(c.BY1, c.BY2);
  VistaForma v(sup, s, z, x0 - (c.S / 2.0 + c.AX1 / 2.0) * s, yE);
  const EjesCantilever j = EjesDe(c, m);
  const double xc1 = j.xc1, xc2 = j.xc2, xL1 = j.xL1, xR1 = j.xR1, xL2 = j.xL2, xR2 = j.xR2;
  const double xI1 = x0 - (c.S / 2.0 - c.AX1 / 2.0) * s, xI2 = x0 + (c.S / 2.0 - c.AX2 / 2.0) * s;
  const double xO2 = x0 + (c.S / 2.0 + c.AX2 / 2.0) * s;
  const double yT = yE - (c.H1 + c.HV + 0.2) * s;
  const bool solidaria = c.Solidaria != 0;
  const uint32_t kBarraViga = ColorContornoDibujo;
  auto linea = [&](double xa, double ya, double xb, double yb, uint32_t color = kNegroForma) {
    v.Linea(pxc(xa), pxc(ya), pxc(xb), pxc(yb), 1, 0, color);
  };
  // `mascara` lets what lies behind show through; without it the body covers it. The copy mode is
  // set again in both cases, so the caller never has to restore it.
  auto cuerpo = [&](const std::vector<QPointF>& esquinas, uint32_t relleno, bool mascara) {
    std::vector<QPoint> p;
    for (const QPointF& q : esquinas) p.push_back({pxc(q.x()), pxc(q.y())});
    if (mascara) sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p.data(), int(p.size()), relleno, ColorContornoDibujo);
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (size_t i = 0; i < p.size(); ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % p.size()]), 1);
  };
  auto caja = [&](double xa, double ya, double xb, double yb, uint32_t relleno, bool mascara) {
    cuerpo({{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}}, relleno, mascara);
  };
  // Rise of a loose beam's underside at d metres beyond the edge of footing 1.
  const double tramoSube = (c.AX1 + c.AX2) / 2.0 + c.S - c.BX1;
  // Linear from 0 to HV - 0.4, which leaves the beam 0.4 m deep at its far end: for HV = 1 and a
  // length of 3 m, d = 1.5 gives 0.3. A length of zero or less returns no rise instead of dividing
  // by it.
  auto subida = [&](double d) { return tramoSube > 0.0 ? (c.HV - 0.4) * d / tramoSube : 0.0; };
  // The distance of a stirrup beyond footing 1's edge, from its distance to column 1's inner face.
  auto pasado = [&](double u) { return c.AX1 + u - c.BX1; };

  // The strap in elevation, under everything else.
  if (solidaria) {
    caja(xL1, yE - 0.15 * s, xO2, yE - (c.HV + 0.15) * s, ColorConcretoRefuerzo, false);
    const double yArr = yE - (c.HV - D8 + 0.15) * s;
    linea(xL1 + D8 * s, yArr, xO2 - D8 * s, yArr, kBarraViga);
    linea(xL1 + D8 * s, yArr, xL1 + D8 * s, yE - (c.HV - D8) * s, kBarraViga);
    linea(xO2 - D8 * s, yArr, xO2 - D8 * s, yE - (c.HV - D8) * s, kBarraViga);
    linea(xL1 + D8 * s, yE - (D8 + 0.15) * s, xO2 - D8 * s, yE - (D8 + 0.15) * s, kBarraViga);
    // Stirrups reach from the bottom bar to the top bar, and both have constant height in this
    // case, so the distance u is not needed.
    EstribosCantilever(c, xI1, s, [&](double x, double) { linea(x, yE - (D8 + 0.15) * s, x, yArr, kBarraViga); });
  } else {
    cuerpo({{xL1, yE}, {xR1, yE}, {xO2, yE - (c.HV - 0.4) * s}, {xO2, yE - c.HV * s}, {xL1, yE - c.HV * s}},
           ColorConcretoRefuerzo, false);
    const double yArr = yE - (c.HV - D8) * s;
    linea(xL1 + D8 * s, yArr, xO2 - D8 * s, yArr, kBarraViga);
    linea(xL1 + D8 * s, yArr, xL1 + D8 * s, yE - (c.HV - D8 - 0.15) * s, kBarraViga);
    linea(xO2 - D8 * s, yArr, xO2 - D8 * s, yE - (c.HV - D8 - 0.15) * s, kBarraViga);
    linea(xL1 + D8 * s, yE - D8 * s, xR1 - D8 * s, yE - D8 * s, kBarraViga);
    // Beyond footing 1 the bottom bar follows the sloping underside, D8 above it, and ends in a
    // hook at column 2's outer face.
    linea(xR1 - D8 * s, yE - D8 * s, xO2 - D8 * s, yE - (c.HV - 0.4 + D8) * s, kBarraViga);
    linea(xO2 - D8 * s, yE - (c.HV - 0.4 + D8) * s, xO2 - D8 * s, yE - (c.HV - 0.4 + D8 + 0.15) * s, kBarraViga);
    EstribosCantilever(c, xI1, s, [&](double x, double u) {
      // Shortens each stirrup from below by the rise at its own position, so that it ends on the
      // sloping bar and does not stick out of the beam.
      const double r = pasado(u) > 0.0 ? subida(pasado(u)) : 0.0;
      linea(x, yArr, x, yE - (r + D8) * s, kBarraViga);
    });
  }

  LineaAPI(sup, pxc(xR1), pxc(yE), pxc(xL2), pxc(yE), 1, 2, kNegroForma);
  // A footing with its bottom bars, hooked up, and its cross bars seen end on.
  auto zapata = [&](double xa, double xb, double largo, double alto) {
    caja(xa, yE, xb, yE - alto * s, ColorConcretoRefuerzo, false);
    linea(xa + D8 * s, yE - D8 * s, xb - D8 * s, yE - D8 * s);
    linea(xa + D8 * s, yE - D8 * s, xa + D8 * s, yE - (D8 + 0.15) * s);
    linea(xb - D8 * s, yE - D8 * s, xb - D8 * s, yE - (D8 + 0.15) * s);
    // Five spaces between six bars across the length inside the covers. The first and the last are
    // shifted inwards by 3z and 2z pixels to keep clear of the upturned ends of the bottom bar.
    const double paso = (largo - 2 * D8) / 5.0;
    double u = D8;
    for (int k = 0; k <= 5; ++k) {
      const double dx = k == 0 ? 3 * z : (k == 5 ? -2 * z : 0.0);
      CirculoBarra(sup, pxc(xa + u * s + dx), pxc(yE - D8 * s - 3 * z), 2 * z);
      u += paso;
    }
  };
  // A column's two bars, hooked at the foot, and six ties between them.
  const double yPie = yE - (D8 + 0.05) * s - 3;
  // Each bar is paired with the point its foot ends at. The bars go on 0.2 m above the columns'
  // common top. The ties start 0.05 m above the foot and rise by a sixth of H1 + HV + 0.2.
  auto barrasColumna = [&](double xa, double xb, double ganchoA, double ganchoB) {
    for (const auto& [x, g] : {std::pair{xa, ganchoA}, std::pair{xb, ganchoB}}) {
      linea(x, yPie, x, yE - (c.H1 + c.HV + 0.4) * s);
      linea(x, yPie, g, yPie);
    }
    double t = 0.05;
    for (int k = 0; k < 6; ++k) {
      const double y = yE - (D8 + 0.05 + t) * s - 3;
      linea(xa, y, xb, y, ColorContornoDibujo);
      t += (c.H1 + c.HV + 0.2) / 6.0;
    }
  };
  const QString tf = QStringLiteral(" tf");
  const double yCarga = pxc(yE - (c.H1 + c.HV + 0.8) * s - 15 * z);
  // The order matters here: the footing is filled opaquely over the strap, the column then goes on
  // in mask mode so that the strap's bars behind it stay visible, and the column's own bars come
  // last.
  zapata(xL1, xR1, c.BX1, c.H1);
  caja(xL1, yE - c.H1 * s, xI1, yT, ColorConcretoRefuerzo, true);
  FlechaCarga(sup, pxc(xc1), pxc(pxc(yT) - 3 * z), z, 40, 10);
  v.Texto(QStringLiteral("PU1 = ") + Tres(c.PU1 + 1.4 * c.PesoViga / 2.0) + tf, 8,
          [&](MedidaCombinada t) { return QPointF(xc1 + 15 * z, yCarga + t.h); });
  barrasColumna(xL1 + D8 * s, xI1 - D8 * s, xL1 + (D8 + 0.2) * s, xI1 - (D8 - 0.2) * s);
  zapata(xL2, xR2, c.BX2, c.H2);
  caja(xI2, yE - c.H2 * s, xO2, yT, ColorConcretoRefuerzo, true);
  FlechaCarga(sup, pxc(xc2), pxc(pxc(yT) - 3 * z), z, 40, 10);
  v.Texto(QStringLiteral("PU2 = ") + Tres(c.PU2 + 1.4 * c.PesoViga / 2.0) + tf, 8,
          [&](MedidaCombinada t) { return QPointF(xc2 + 15 * z, yCarga + t.h); });
  barrasColumna(xI2 + 0.05 * s, xO2 - 0.05 * s, xI2 - 0.25 * s, xO2 + 0.25 * s);

  const int yCota = pxc(yE + 0.5 * s);
  Cota(sup, false, yCota, pxc(xL1), pxc(xR1), pxc(yE + 0.3 * s), pxc(yE + 0.7 * s));
  v.Centrado(Dos(c.BX1), x0 - (c.S / 2.0 + c.AX1 / 2.0 - c.BX1 / 2.0) * s, yCota, true);
  Cota(sup, false, yCota, pxc(xL2), pxc(xR2), pxc(yE + 0.3 * s), pxc(yE + 0.7 * s));
  v.Centrado(Dos(c.BX2), xc2, yCota, true);
  const int yS = pxc(yE - (c.H1 + c.HV + 0.1) * s);
  CotaLibre(sup, false, yS, pxc(xc1), pxc(xc2));
  v.Centrado(Dos(c.S), x0, yS, true);
  const int xH1 = pxc(xL1 - 0.3 * s);
  Cota(sup, true, xH1, pxc(yE), pxc(yE - c.H1 * s), pxc(xL1 - 0.1 * s), pxc(xL1 - 0.5 * s));
  v.Texto(Dos(c.H1), 8, [&](MedidaCombinada t) { return QPointF(xH1 - t.w - 2, pxc(yE - (c.H1 / 2.0) * s) - t.h / 2.0); });
  const int xH2 = pxc(xR2 + 0.3 * s);
  Cota(sup, true, xH2, pxc(yE), pxc(yE - c.H2 * s), pxc(xR2 + 0.1 * s), pxc(xR2 + 0.5 * s));
  v.Texto(Dos(c.H2), 8, [&](MedidaCombinada t) { return QPointF(xH2 + 5 * z, pxc(yE - (c.H2 / 2.0) * s) - t.h / 2.0); });
  const double bajo = solidaria ? 0.15 : 0.0;
  v.Texto(QStringLiteral("Viga Cantilever"), 8, [&](MedidaCombinada t) {
    return QPointF(x0 - t.w / 2.0, pxc(yE - (c.HV + bajo) * s) - t.h - 2 * z);
  });

  // Plan: the footings with a bar each way, the strap's outline, the hatched columns.
  const QString porMetro = QStringLiteral(" cm2/metro");
  // One bar each way stands for the whole mat: the lengthwise one three quarters of the way from
  // the centre line to the lower edge, the cross one `uCruce` metres from the left edge. Their
  // labels sit clear of the middle, where the strap and the column are drawn later.
  auto zapataPlanta = [&](double xa, double xb, double ancho, double xTexto, double uCruce, double asx, double asy) {
    caja(xa, yC - ancho / 2.0 * s, xb, yC + ancho / 2.0 * s, ColorConcretoRefuerzo, true);
    const double yBarra = yC + 0.375 * ancho * s;
    linea(xa + D8 * s, yBarra, xb - D8 * s, yBarra);
    v.Centrado(Dos(asx) + porMetro, xTexto, yBarra, true);
    const double xBarra = xa + uCruce * s;
    linea(xBarra, yC - (ancho / 2.0 - D8) * s, xBarra, yC + (ancho / 2.0 - D8) * s);
    v.Texto(Dos(asy) + porMetro, 8, [&](MedidaCombinada t) { return QPointF(xBarra - t.h, yC + t.w / 2.0); }, 90);
  };
  // Steel is printed no lower than the footing's own minimum. The lengthwise label is centred on
  // the part of footing 1 that projects beyond the column, and the crossing bar lies at 0.75 of
  // BX1; on footing 2 it lies at 0.875 of BX2.
  zapataPlanta(xL1, xR1, c.BY1, xc1 + (c.BX1 - c.AX1) / 2.0 * s, 0.75 * c.BX1, std::max(c.ASX1, c.ASMin1),
               std::max(c.AsY1, c.ASMin1));
  zapataPlanta(xL2, xR2, c.BY2, xc2, c.BX2 / 2.0 + 0.375 * c.BX2, std::max(c.ASX2, c.ASMin2),
               std::max(c.AsY2, c.ASMin2));
  {
    const int ya = pxc(yC - c.BV / 2.0 * s), yb = pxc(yC + c.BV / 2.0 * s), xa = pxc(xL1), xb = pxc(xO2);
    // Only the outline, dashed, because the strap lies above the footings and their bars must stay
    // readable beneath it.
    for (const QLine& l : {QLine(xa, ya, xb, ya), QLine(xb, ya, xb, yb), QLine(xb, yb, xa, yb), QLine(xa, yb, xa, ya)})
      v.Linea(l.x1(), l.y1(), l.x2(), l.y2(), 1, 2, ColorContornoDibujo);
  }
  auto columna = [&](double xa, double xb, double xc, double ax, double ay) {
    caja(xa, yC - ay / 2.0 * s, xb, yC + ay / 2.0 * s, ColorConcretoDibujo, false);
    DibujarBordes(sup, xc, yC, ax, ay, s, false, false, true, true);
    DibujarTrama(sup, xa, yC - ay / 2.0 * s, xb, yC + ay / 2.0 * s);
    v.Centrado(Dos(ax), xc, yC + (ay / 2.0) * s);
    v.Texto(Dos(ay), 8, [&](MedidaCombinada t) { return QPointF(xb, yC + t.w / 2.0); }, 90);
  };
  columna(xL1, xI1, xc1, c.AX1, c.AY1);
  columna(xI2, xO2, xc2, c.AX2, c.AY2);
  const int xBY1 = pxc(xL1 - 0.3 * s);
  Cota(sup, true, xBY1, pxc(yC - (c.BY1 / 2.0) * s), pxc(yC + (c.BY1 / 2.0) * s), pxc(xL1 - 0.1 * s),
       pxc(xL1 - 0.5 * s));
  v.Texto(Dos(c.BY1), 8, [&](MedidaCombinada t) { return QPointF(xBY1 - t.h - 2 * z, yC + t.w / 2.0); }, 90);
  const int xBY2 = pxc(xR2 + 0.3 * s);
  Cota(sup, true, xBY2, pxc(yC - (c.BY2 / 2.0) * s), pxc(yC + (c.BY2 / 2.0) * s), pxc(xR2 + 0.1 * s),
       pxc(xR2 + 0.5 * s));
  v.Texto(Dos(c.BY2), 8, [&](MedidaCombinada t) { return QPointF(xBY2, yC + t.w / 2.0); }, 90);

  // The strap's longitudinal section under the plan, where its bars can be named.
  const double ySec = yC + (BYm / 2.0 + 0.9) * s, yFondo = ySec + c.HV * s;
  // The section repeats the elevation's shape below the plan. For a loose beam the underside rises
  // from footing 1's edge to 0.4 m below the top at the far end, so this outline and `subida` have
  // to be changed together.
  if (solidaria)
    caja(xL1, ySec, xO2, yFondo, ColorConcretoRefuerzo, true);
  else
    cuerpo({{xL1, ySec}, {xL1, yFondo}, {xR1, yFondo}, {xO2, ySec + 0.4 * s}, {xO2, ySec}}, ColorConcretoRefuerzo, true);
  caja(xL1, ySec, xI1, yFondo, ColorConcretoDibujo, true);
  caja(xI2, ySec, xO2, yFondo, ColorConcretoDibujo, true);
  const int xHV = pxc(xL1 - 0.3 * s);
  Cota(sup, true, xHV, pxc(yFondo), pxc(ySec), pxc(xL1 - 0.1 * s), pxc(xL1 - 0.5 * s));
  v.Texto(Dos(c.HV), 8, [&](MedidaCombinada t) { return QPointF(xHV - t.w - 2, pxc(ySec + (c.HV / 2.0) * s) - t.h / 2.0); });
  linea(xL1 + D8 * s, ySec + D8 * s, xO2 - D8 * s, ySec + D8 * s);
  linea(xL1 + D8 * s, ySec + D8 * s, xL1 + D8 * s, ySec + (D8 + 0.15) * s);
  linea(xO2 - D8 * s, ySec + D8 * s, xO2 - D8 * s, ySec + (D8 + 0.15) * s);
  v.Texto(Dos(c.ASMax) + QStringLiteral(" cm2 (superior)"), 8, [&](MedidaCombinada t) {
    return QPointF(x0 - t.w / 2.0, pxc(ySec) - t.h - (solidaria ? 0.2 : 2.0) * z);
  });
  // The bottom bar in the section. Cast with the footings it is straight; loose, it is level over
  // footing 1 and then climbs to D8 above the 0.4 m deep end, with its hook there.
  const double yInf = ySec + (c.HV - D8) * s;
  if (solidaria) {
    linea(xL1 + D8 * s, yInf, xO2 - D8 * s, yInf);
    linea(xL1 + D8 * s, yInf, xL1 + D8 * s, yInf - 0.15 * s);
    linea(xO2 - D8 * s, yInf, xO2 - D8 * s, yInf - 0.15 * s);
  } else {
    linea(xL1 + D8 * s, yInf, xR1 - D8 * s, yInf);
    linea(xL1 + D8 * s, yInf, xL1 + D8 * s, yInf - 0.15 * s);
    const double ySube = ySec + (0.4 - D8) * s;
    linea(xR1 - D8 * s, yInf, xO2 - D8 * s, ySube);
    linea(xO2 - D8 * s, ySube, xO2 - D8 * s, ySube - 0.15 * s);
  }
  v.Centrado(Dos(c.AsMinV) + QStringLiteral(" cm2 (inferior)"), x0, yFondo);
  const double yMedio = pxc(ySec + (c.HV / 2.0) * s);
  if (solidaria) linea(xL1 + D8 * s, yMedio, xO2 - D8 * s, yMedio);
  // Uses the same helper and the same u as the elevation, so the stirrups of both drawings stand
  // one under the other; the rise is again taken off at the lower end of a loose beam.
  EstribosCantilever(c, xI1, s, [&](double x, double u) {
    if (solidaria) {
      linea(x, ySec + D8 * s, x, ySec + (c.HV - 1.5 * D8) * s);
    } else {
      const double r = pasado(u) > 0.0 ? subida(pasado(u)) : 0.0;
      linea(x, ySec + D8 * s, x, ySec + (c.HV - r - D8) * s);
    }
  });
  const QString estribos = QStringLiteral("E 3/8\"@") + Formato(c.SeparacionEstribos, QStringLiteral("0")) +
                           QLatin1Char(' ') + Formato(c.RamasEstribos, QStringLiteral("0")) + QStringLiteral("R");
  v.Texto(estribos, 8, [&](MedidaCombinada t) { return QPointF(xO2 + 0.2 * s, yMedio - t.h / 2.0); });
  // The side steel's label would stand among the stirrups at mid-depth: beside the beam's end
  // under the stirrups' label instead, level with the side bars.
  v.Texto(Dos(c.ASP) + QStringLiteral(" cm2 (paramento por cara)"), 8,
          [&](MedidaCombinada t) { return QPointF(xO2 + 0.2 * s, yMedio + t.h / 2.0 + 2 * z); });

  // The section starts 0.9 m below the wider footing and is HV deep, so 1.4 + HV puts the title
  // half a metre under it, past the label of the bottom steel.
  const double yTitulo = yC + (BYm / 2.0 + 1.4 + c.HV) * s;
  v.Titulos(c.Titulo, QStringLiteral("REFUERZO METÁLICO"), xL1, yTitulo);
  v.Colocar();
}

}  // namespace cimbra
