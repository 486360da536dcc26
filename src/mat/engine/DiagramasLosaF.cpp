/*
 * Draws one line of the mat on a surface in one of three views: shears and moments, deflected
 * shape, or design reinforcement. DibujarLineaLosaF asks MarcoLinea for the frame (direction,
 * scale, origin, centred joint coordinates), and the view's routine then draws bodies and lines
 * straight away while it queues its texts in DibujoLineaLosaF. Colocar runs last, because the
 * texts are placed against obstacles that the drawing steps register on the way. Two measures run
 * through the code: `s` turns metres into pixels and `r` shrinks or enlarges the fixed pixel
 * offsets and the letters. MarcoLinea also writes the shared EscalaDibujo, so computing a frame
 * has an effect beyond its return value.
 */
#include "mat/engine/DiagramasLosaF.h"

#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"

namespace cimbra {

namespace {

constexpr uint32_t kNegroLosaF = RGB(0, 0, 0);
constexpr uint32_t kRojoLosaF = RGB(255, 0, 0);
// Goes through ColorRGB before it reaches the surface, unlike the plain RGB constants around it.
constexpr uint32_t kTextoBotonLosaF = 0x80000012;  // the system colour of button text
constexpr uint32_t kBurbujaLosaF = RGB(255, 244, 214);
constexpr uint32_t kRellenoCorteLosaF = RGB(165, 191, 235), kContornoCorteLosaF = RGB(44, 101, 197);
constexpr uint32_t kRellenoMomentoLosaF = RGB(247, 194, 187), kContornoMomentoLosaF = RGB(200, 46, 23);
constexpr uint32_t kRellenoDeformadaLosaF = RGB(255, 236, 185);
constexpr int kCuadriculaLosaF = 80;

// One rounding for the positions here, so that pieces computed apart from the same value meet on
// the same pixel. Nested calls are deliberate steps: the inner one gives the pixel an edge was
// drawn on, the outer one adds an offset to it.
int PxLF(double v) { return RedondearPixel(v); }

// A text waiting for its place: every line and body is drawn first.
struct RotuloLosaF {
  // `x` and `y` are the anchor before any sliding. At 0 degrees the text runs right and down from
  // it; at 90 degrees it runs upward, which is why callers add the text width to `y` to hang or
  // centre a rotated text.
  QString texto;
  int x = 0, y = 0;
  double angulo = 0;
  double puntos = 8;
  bool negrita = false;
  uint32_t color = 0;
};

// One drawing of a line: the frame's values and the texts asked for so far.
struct DibujoLineaLosaF {
  // The four references are borrowed from the call that draws the line, so this object must not
  // outlive it.
  Superficie& sup;
  const ModeloLosaFT& m;
  const LineaLosaF& l;
  const MarcoLineaLosaF& f;
  // Factor for the fixed pixel offsets and font sizes, copied from the frame; it falls below 1 on
  // a small surface and grows with the zoom.
  double r = 1;
  std::vector<RotuloLosaF> rotulos;

  // The font in force for the next texts, and the width and height of a text in it.
  void Fuente(double puntos, bool negrita) {
    // Applied to the surface at once and not only remembered, because tw and th measure in the
    // font in force. Call it before measuring a text as well as before queueing it.
    sup.FijarFontSize(puntos);
    sup.FijarFontBold(negrita);
  }
  int tw(const QString& t) const { return sup.TextWidth(t); }
  int th(const QString& t) const { return sup.TextHeight(t); }
  void Texto(const QString& t, int x, int y, double angulo) {
    // Font size, weight and colour are copied from the surface at this moment, so Fuente and
    // FijarForeColor must come before the call; changing them afterwards does not alter a queued
    // text.
    rotulos.push_back({t, x, y, angulo, sup.FontSize(), sup.Font().bold(), sup.ForeColor()});
  }
  void Colocar() {
    const QRect superficie(0, 0, sup.ScaleWidth(), sup.ScaleHeight());
    for (size_t k = 0; k < rotulos.size(); ++k) {
      const auto& e = rotulos[k];
      // The two members meeting at a joint write its shared values on the same spot: once is enough.
      const auto igual = [&](const RotuloLosaF& o) {
        // Weight and colour are left out of the comparison: of two texts equal in the rest, the
        // first one queued is drawn, in its own colour.
        return o.texto == e.texto && o.x == e.x && o.y == e.y && o.angulo == e.angulo && o.puntos == e.puntos;
      };
      if (std::any_of(rotulos.begin(), rotulos.begin() + static_cast<std::ptrdiff_t>(k), igual)) continue;
      sup.FijarFontSize(e.puntos);
      sup.FijarFontBold(e.negrita);
      sup.FijarForeColor(e.color);
      // A title longer than the line would run off the surface: it slides back onto it.
      QPoint p(e.x, e.y);
      // The box depends on the font, so the label's size and weight have to be set before it is
      // measured.
      const QRect caja = CajaTexto(sup, e.texto, e.x, e.y, e.angulo);
      // A text wholly outside the surface stays there, so that zooming or panning does not pile
      // the labels of hidden joints along the border. One larger than the surface is not moved
      // either, since no shift would make it fit.
      if (caja.intersects(superficie) && caja.width() <= superficie.width() && caja.height() <= superficie.height()) {
        if (caja.top() < 0) p.ry() -= caja.top();
        else if (caja.bottom() > superficie.bottom()) p.ry() -= caja.bottom() - superficie.bottom();
        // QRect's right() is left + width - 1: on a surface 800 px wide it is 799, so a box ending
        // at 820 moves 21 px to the left. The vertical correction works the same way with
        // bottom().
        if (caja.left() < 0) p.rx() -= caja.left();
        else if (caja.right() > superficie.right()) p.rx() -= caja.right() - superficie.right();
      }
      ColocarEtiqueta(sup, e.texto, p.x(), p.y(), e.angulo);
    }
    sup.FijarFontBold(false);
    sup.FijarForeColor(ColorRGB(kTextoBotonLosaF));
  }
};

void ObstaculosLF(Superficie& sup, const QPoint* p, int n) {
  // The modulo closes the outline: with four points the last edge goes from point 3 back to point
  // 0.
  for (int i = 0; i < n; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % n]), 1);
}

void SegmentoLF(Superficie& sup, double x1, double y1, double x2, double y2, uint32_t color) {
  // Rounded once, so that the registered obstacle lies on the very pixels that were drawn.
  const int a = PxLF(x1), b = PxLF(y1), c = PxLF(x2), d = PxLF(y2);
  LineaAPI(sup, a, b, c, d, 1, 0, color);
  sup.RegistrarObstaculo(QLineF(a, b, c, d), 1);
}

// Seven-point arrow of a column load, pointing at the band from outside.
void FlechaCargaLF(DibujoLineaLosaF& d, int x, int y) {
  // The shaft runs away from the soil side: to the left of the tip for a line in Y, upwards for a
  // line in X. The obstacle covers its 35 r of length and is as wide as twice the 3 r passed to
  // the arrow.
  const double r = d.r;
  DibujarFlechas(d.sup, x, y, false, d.f.enY, false, !d.f.enY, ColorFlechaCarga, PxLF(10 * r), PxLF(3 * r), PxLF(35 * r));
  if (d.f.enY) d.sup.RegistrarObstaculo(QLineF(x, y, x - PxLF(35 * r), y), 2 * PxLF(3 * r));
  else d.sup.RegistrarObstaculo(QLineF(x, y, x, y - PxLF(35 * r)), 2 * PxLF(3 * r));
}

// F8: the elevation of the members as a shaded band of their depth.
void BandaLF(DibujoLineaLosaF& d) {
  const auto& f = d.f;
  const double s = f.s;
  const size_t n = d.l.Miembros.size();
  for (size_t k = 0; k < n; ++k) {
    const auto& x = d.l.Miembros[k];
    const int i = x.JuntaI, j = x.JuntaJ;
    const double H = x.AlturaViga;
    // The corners go round the outline, first along the soil face at the origin and back along the
    // opposite face, so the polygon does not cross itself. Each member uses its own depth, and a
    // line of mixed depths therefore shows steps.
    QPoint p[4];
    if (f.enY) {
      p[0] = {f.x0, f.yp(i)};
      p[1] = {f.x0, f.yp(j)};
      p[2] = {PxLF(f.x0 - H * s), f.yp(j)};
      p[3] = {PxLF(f.x0 - H * s), f.yp(i)};
    } else {
      p[0] = {f.xp(i), f.y0};
      p[1] = {f.xp(j), f.y0};
      p[2] = {f.xp(j), PxLF(f.y0 - H * s)};
      p[3] = {f.xp(i), PxLF(f.y0 - H * s)};
    }
    PoligonoLleno(d.sup, p, 4, ColorConcretoDibujo, ColorContornoDibujo);
    ObstaculosLF(d.sup, p, 4);
    const double largo = std::hypot(d.m.XF[j] - d.m.XF[i], d.m.YF[j] - d.m.YF[i]);
    const bool primero = k == 0, ultimo = k + 1 == n;
    if (f.enY)
      DibujarBordes(d.sup, f.x0 - H / 2 * s, f.y0 - s * (f.Yr[i] + f.Yr[j]) / 2, H, largo, s, true, true,
                    !primero && ultimo, primero);
    else
      DibujarBordes(d.sup, f.x0 + s * (f.Xr[i] + f.Xr[j]) / 2, f.y0 - H / 2 * s, largo, H, s, primero,
                    !primero && ultimo, true, true);
  }
}

// F9: the line's own axis and the crossing axes with their bubbles. The crossing axis line of
// joint p runs from `desde(p)` to `hasta(p)` (the drawing's choice).
template <typename Extremos>
void EjesLF(DibujoLineaLosaF& d, double hueco, Extremos extremos) {
  const auto& f = d.f;
  const double r = d.r, s = f.s;
  d.Fuente(9 * r, true);
  // Bubble radii and axis offsets are multiples of this letter's size, so the 9 r bold font must
  // be in force before it is measured.
  const int W = d.tw(QStringLiteral("W")), thW = d.th(QStringLiteral("W"));
  const auto burbuja = [&](const QString& nombre, double cx, double cy, int radio) {
    CirculoLleno(d.sup, cx, cy, radio, kBurbujaLosaF);
    d.Fuente(9 * r, true);
    d.Texto(nombre, PxLF(cx - d.tw(nombre) / 2.0), PxLF(cy - d.th(nombre) / 2.0), 0);
  };
  const auto nombreEje = [&](bool ejeX, int numero) -> QString {
    const auto& ejes = ejeX ? d.m.EjesX : d.m.EjesY;
    // Axis names are numbered from 1. A number outside the list gives an empty name, just as a
    // blank one does, and an empty name suppresses both the axis line and its bubble.
    if (numero < 1 || static_cast<size_t>(numero) >= ejes.size()) return {};
    return ejes[static_cast<size_t>(numero)].trimmed();
  };
  const auto cruce = [&](int32_t p) {
    // A line in Y is crossed by the X axes and a line in X by the Y axes. The line's own name,
    // written with the first member, comes from the other list.
    const QString nombre = f.enY ? nombreEje(true, d.m.LineaX[p]) : nombreEje(false, d.m.LineaY[p]);
    if (nombre.isEmpty()) return;
    const auto [a, b] = extremos(p, thW);
    LineaAPI(d.sup, a.x(), a.y(), b.x(), b.y(), 1, 4, kNegroLosaF);
    d.Fuente(9 * r, true);
    if (f.enY) {
      const int y = f.yp(p);
      const int base = PxLF(f.x0 - f.HN * s - 50 * r);
      CirculoLleno(d.sup, PxLF(f.x0 - f.HN * s - 50 * r - thW), y, PxLF(1.5 * W), kBurbujaLosaF);
      d.Texto(nombre, base - 2 * d.tw(nombre), PxLF(y - d.th(nombre) / 2.0), 0);
    } else {
      const int x = f.xp(p);
      const int base = PxLF(f.y0 - f.HN * s - 50 * r);
      CirculoLleno(d.sup, x, PxLF(f.y0 - f.HN * s - 50 * r - thW), PxLF(1.4 * W), kBurbujaLosaF);
      d.Texto(nombre, PxLF(x - d.tw(nombre) / 2.0), PxLF(base - d.th(nombre) / 2.0), 0);
    }
  };
  const size_t n = d.l.Miembros.size();
  for (size_t k = 0; k < n; ++k) {
    const auto& x = d.l.Miembros[k];
    if (k == 0) {
      const int32_t p1 = x.JuntaI;
      const QString propio = f.enY ? nombreEje(false, d.m.LineaY[p1]) : nombreEje(true, d.m.LineaX[p1]);
      if (!propio.isEmpty()) {
        // The line's own bubble stands `hueco` pixels before the first joint, below it for a line
        // in Y and left of it for a line in X, at half the depth of the last member.
        if (f.enY) burbuja(propio, PxLF(f.x0 - f.HN / 2 * s), PxLF(f.Y(p1) + hueco), PxLF(1.4 * W));
        else burbuja(propio, PxLF(f.X(p1) - hueco), PxLF(f.y0 - f.HN / 2 * s), PxLF(1.4 * W));
      }
    }
    // Taking the start joint of each member and the end joint of the last one draws each crossing
    // axis once, as long as consecutive members share their joint.
    cruce(x.JuntaI);
    if (k + 1 == n) cruce(x.JuntaJ);
  }
  d.sup.FijarFontBold(false);
}

// F10: one arrow per column load at the first member starting on its joint; the last joint of
// the line takes one arrow at most. `punta` gives the arrow's tip at joint p of member k.
template <typename Punta>
void CargasColumnaLF(DibujoLineaLosaF& d, Punta punta) {
  const auto& ms = d.l.Miembros;
  if (ms.empty()) return;
  // Columnas is numbered from 1, and the loop is bounded by both the count and the list's size. A
  // column on joint 0 matches no member, since MarcoLinea refuses lines with joints below 1, so it
  // gets no arrow.
  for (int c = 1; c <= d.m.NColumnas && static_cast<size_t>(c) < d.m.Columnas.size(); ++c) {
    const int32_t nj = d.m.Columnas[static_cast<size_t>(c)].NJunta;
    for (size_t k = 0; k < ms.size(); ++k)
      if (ms[k].JuntaI == nj) {
        const QPoint t = punta(k, nj, true);
        FlechaCargaLF(d, t.x(), t.y());
        break;
      }
  }
  // The last joint is reached only as an end joint, which the first pass does not look at. Leaving
  // at the first match keeps it to one arrow even when several columns stand there.
  for (int c = 1; c <= d.m.NColumnas && static_cast<size_t>(c) < d.m.Columnas.size(); ++c)
    if (d.m.Columnas[static_cast<size_t>(c)].NJunta == ms.back().JuntaJ) {
      const QPoint t = punta(ms.size() - 1, ms.back().JuntaJ, false);
      FlechaCargaLF(d, t.x(), t.y());
      break;
    }
}

// F10 on the band itself.
void CargasEnBandaLF(DibujoLineaLosaF& d) {
  const auto& f = d.f;
  CargasColumnaLF(d, [&](size_t, int32_t p, bool) {
    // Measured from the rounded edge, the gap of 3 r between the arrow's tip and the band does not
    // vary by a pixel with the rounding.
    return f.enY ? QPoint(PxLF(PxLF(f.x0 - f.HN * f.s) - 3 * d.r), f.yp(p))
                 : QPoint(f.xp(p), PxLF(PxLF(f.y0 - f.HN * f.s) - 3 * d.r));
  });
}

// F11: a soil spring at both ends of every member.
void ResortesLF(DibujoLineaLosaF& d) {
  const auto& f = d.f;
  const double r = d.r;
  // An inner joint comes up twice, as the end of one member and the start of the next; the second
  // spring falls on the same pixels as the first.
  for (const auto& x : d.l.Miembros)
    for (int32_t p : {x.JuntaI, x.JuntaJ}) {
      if (f.enY) {
        const double Y = f.Y(p), x0 = f.x0;
        // A straight stub to 6 r, the zigzag to 24 r, another stub to 30 r and a cross stroke of
        // 12 r. The member dimensions start at 35 r, so a change in this reach has to be matched
        // there.
        SegmentoLF(d.sup, x0, Y, x0 + 6 * r, Y, kNegroLosaF);
        SegmentoLF(d.sup, x0 + 6 * r, Y, x0 + 12 * r, Y + 6 * r, kNegroLosaF);
        SegmentoLF(d.sup, x0 + 12 * r, Y + 6 * r, x0 + 18 * r, Y - 6 * r, kNegroLosaF);
        SegmentoLF(d.sup, x0 + 18 * r, Y - 6 * r, x0 + 24 * r, Y, kNegroLosaF);
        SegmentoLF(d.sup, x0 + 24 * r, Y, x0 + 30 * r, Y, kNegroLosaF);
        SegmentoLF(d.sup, x0 + 30 * r, Y + 6 * r, x0 + 30 * r, Y - 6 * r, kNegroLosaF);
      } else {
        const double X = f.X(p), y0 = f.y0;
        SegmentoLF(d.sup, X, y0, X, y0 + 6 * r, kNegroLosaF);
        SegmentoLF(d.sup, X, y0 + 6 * r, X - 6 * r, y0 + 12 * r, kNegroLosaF);
        SegmentoLF(d.sup, X - 6 * r, y0 + 12 * r, X + 6 * r, y0 + 18 * r, kNegroLosaF);
        SegmentoLF(d.sup, X + 6 * r, y0 + 18 * r, X, y0 + 24 * r, kNegroLosaF);
        SegmentoLF(d.sup, X, y0 + 24 * r, X, y0 + 30 * r, kNegroLosaF);
        SegmentoLF(d.sup, X - 6 * r, y0 + 30 * r, X + 6 * r, y0 + 30 * r, kNegroLosaF);
      }
    }
}

// F12: the depth of the last member, above the upper end (line in Y) or right of the right end.
void CotaAlturaLF(DibujoLineaLosaF& d) {
  const auto& f = d.f;
  const double r = d.r, s = f.s;
  d.Fuente(8 * r, false);
  d.sup.FijarForeColor(kRojoLosaF);
  const QString t = Formato(f.HN, QStringLiteral("0.00"));
  if (f.enY) {
    // The frame puts the middle of the line on the origin, so its ends lie at L/2 to either side.
    // With y0 = 300, L = 10 m and s = 20 the upper end is at 200; at r = 1 the dimension line is
    // at 180 and its ticks run from 190 to 170.
    const double T = f.y0 - f.L / 2 * s;
    const int xa = PxLF(f.x0 - f.HN * s);
    LineaCota(d.sup, xa, PxLF(T - 20 * r), f.x0, PxLF(T - 20 * r));
    LineaCota(d.sup, xa, PxLF(T - 10 * r), xa, PxLF(T - 30 * r));
    LineaCota(d.sup, f.x0, PxLF(T - 10 * r), f.x0, PxLF(T - 30 * r));
    DibujarPuntas(d.sup, xa + 1, PxLF(T - 20 * r), true, false, false, false, kRojoLosaF);
    DibujarPuntas(d.sup, f.x0 - 1, PxLF(T - 20 * r), false, true, false, false, kRojoLosaF);
    d.Texto(t, PxLF(PxLF(f.x0 - f.HN / 2 * s) - d.th(t) / 2.0), PxLF(T - 26 * r) - 3, 90);
  } else {
    const double R = f.x0 + f.L / 2 * s;
    const int ya = PxLF(f.y0 - f.HN * s), xc = PxLF(R + 20 * r);
    LineaCota(d.sup, xc, ya, xc, f.y0);
    LineaCota(d.sup, PxLF(R + 10 * r), ya, PxLF(R + 30 * r), ya);
    LineaCota(d.sup, PxLF(R + 10 * r), f.y0, PxLF(R + 30 * r), f.y0);
    DibujarPuntas(d.sup, xc, ya + 1, false, false, true, false, kRojoLosaF);
    DibujarPuntas(d.sup, xc, f.y0 - 1, false, false, false, true, kRojoLosaF);
    d.Texto(t, PxLF(xc + 10 * r), PxLF(PxLF(f.y0 - f.HN / 2 * s) - d.th(t) / 2.0), 0);
  }
  d.sup.FijarForeColor(ColorRGB(kTextoBotonLosaF));
}

// F13: the length of every member.
void CotasMiembrosLF(DibujoLineaLosaF& d) {
  const auto& f = d.f;
  const double r = d.r, s = f.s;
  d.Fuente(8 * r, false);
  d.sup.FijarForeColor(kRojoLosaF);
  for (const auto& x : d.l.Miembros) {
    const int i = x.JuntaI, j = x.JuntaJ;
    // Taken from the model's coordinates and not from pixels, so the text does not change with
    // zoom or rounding.
    const QString t = Formato(std::hypot(d.m.YF[j] - d.m.YF[i], d.m.XF[j] - d.m.XF[i]), QStringLiteral("0.000"));
    if (f.enY) {
      const int xd = PxLF(f.x0 + 45 * r);
      LineaCota(d.sup, xd, f.yp(i), xd, f.yp(j));
      LineaCota(d.sup, PxLF(f.x0 + 35 * r), f.yp(i), PxLF(f.x0 + 55 * r), f.yp(i));
      LineaCota(d.sup, PxLF(f.x0 + 35 * r), f.yp(j), PxLF(f.x0 + 55 * r), f.yp(j));
      DibujarPuntas(d.sup, xd, f.yp(i) - 1, false, false, false, true, kRojoLosaF);
      DibujarPuntas(d.sup, xd, f.yp(j) + 1, false, false, true, false, kRojoLosaF);
      // A rotated text runs upward from its anchor, so half its width is added to the midpoint: a
      // text 40 px wide about y = 200 starts at 220 and ends at 180.
      d.Texto(t, PxLF(xd + 3 * r), PxLF(d.tw(t) / 2.0 + PxLF(f.y0 - s * (f.Yr[i] + f.Yr[j]) / 2)), 90);
    } else {
      const int yd = PxLF(f.y0 + 45 * r);
      LineaCota(d.sup, f.xp(i), yd, f.xp(j), yd);
      LineaCota(d.sup, f.xp(i), PxLF(f.y0 + 35 * r), f.xp(i), PxLF(f.y0 + 55 * r));
      LineaCota(d.sup, f.xp(j), PxLF(f.y0 + 35 * r), f.xp(j), PxLF(f.y0 + 55 * r));
      DibujarPuntas(d.sup, PxLF(f.xp(i) + r), yd, true, false, false, false, kRojoLosaF);
      DibujarPuntas(d.sup, PxLF(f.xp(j) - r), yd, false, true, false, false, kRojoLosaF);
      const int xm = PxLF(f.x0 + s * (f.Xr[i] + f.Xr[j]) / 2);
      d.Texto(t, PxLF(xm - d.tw(t) / 2.0), PxLF(yd + 2 * r), 0);
    }
  }
  d.sup.FijarForeColor(ColorRGB(kTextoBotonLosaF));
}

// F8 to F13 with the crossing axes ending where the drawing says.
template <typename Extremos>
void MarcoLineaLF(DibujoLineaLosaF& d, double hueco, Extremos extremos, bool cargasEnBanda = true) {
  // The band is a filled body and has to go first; drawn later it would cover the crossing axes
  // where they pass over it.
  BandaLF(d);
  EjesLF(d, hueco, extremos);
  if (cargasEnBanda) CargasEnBandaLF(d);
  ResortesLF(d);
  CotaAlturaLF(d);
  CotasMiembrosLF(d);
}

// The two title lines: the first bold, the second under (or beside) it.
void TituloLF(DibujoLineaLosaF& d, const QString& primera, double puntos1, int x1, int y1, const QString& segunda,
            double puntos2, double x2, double y2) {
  d.Fuente(puntos1 * d.r, true);
  // The first title's height is measured before the second font comes into force. It is the
  // distance the second line is pushed, downwards for a line in X and to the right for the rotated
  // titles of a line in Y.
  const int th1 = d.th(primera);
  d.Texto(primera, x1, y1, d.f.enY ? 90 : 0);
  d.Fuente(puntos2 * d.r, false);
  if (d.f.enY) d.Texto(segunda, PxLF(x2) + th1, PxLF(y2), 90);
  else d.Texto(segunda, PxLF(x2), PxLF(y2) + th1, 0);
}

QString PrimeraLineaTituloLF(const DibujoLineaLosaF& d, bool dosBlancos = false) {
  return d.f.enY ? QStringLiteral("LÍNEA RESISTENTE LRY ( %1 )%2DIRECCION Y")
                       .arg(d.l.Numero)
                       .arg(dosBlancos ? QStringLiteral("  EN ") : QStringLiteral(" "))
                 : QStringLiteral("LÍNEA RESISTENTE LRX ( %1 ) DIRECCION X").arg(d.l.Numero);
}

void CortesMomentosLF(DibujoLineaLosaF& d, const OpcionesDiagramaLosaF& o) {
  const auto& f = d.f;
  // A zoom of 0 counts as 1, the same rule MarcoLinea applies to the drawing's scale.
  const double r = d.r, s = f.s, z = o.Zoom == 0 ? 1.0 : o.Zoom;
  double cRef = 1.3 * o.Maximas.CorteMaximo, mRef = 1.3 * o.Maximas.MomentoMaximo;
  // Replaces both references with the line's own maxima, without the factor 1.3; otherwise lines
  // drawn with the same case maxima share one scale and can be compared.
  if (o.EscalaPorLinea) MaximosLineaLosaF(d.l, cRef, mRef);
  // The reference value measures 30 px at zoom 1, but a tf is not drawn shorter than 0.3 px. A
  // maximum of 50 gives 30 / 65 = 0.46 px per tf, so 50 tf take 23 px; a maximum of 200 would give
  // 0.115 and is raised to 0.3. A reference of 0 takes the same floor and avoids the division.
  double kV = cRef == 0 ? 0.3 : 30 / cRef * z;
  double kM = mRef == 0 ? 0.3 : 35 / mRef * z;
  if (kV < 0.3) kV = 0.3;
  if (kM < 0.3) kM = 0.3;

  d.Fuente(9 * r, true);
  MarcoLineaLF(d, 35 * r, [&](int32_t p, int thW) {
    // The crossing axes pass through the shear panel and stop just short of the moment base line:
    // for a line in X at 5.7 s + 140 r, against 5.7 s + 145 r for that base line.
    return f.enY ? std::pair{QPoint(PxLF(f.x0 - f.HN * s - 45 * r - thW), f.yp(p)), QPoint(PxLF(f.x0 + 3.8 * s + 111 * r), f.yp(p))}
                 : std::pair{QPoint(f.xp(p), PxLF(f.y0 - f.HN * s - 45 * r)), QPoint(f.xp(p), PxLF(f.y0 + 5.7 * s + 140 * r))};
  });

  // Base lines of the two panels, the moment one chained to the shear one. The metre parts follow
  // the scale and the pixel parts follow `r`; their sums also sit in the reach table of MarcoLinea
  // and have to change together with it.
  const int yV = PxLF(f.y0 + 3.2 * s + 60 * r), xV = PxLF(f.x0 + 2.5 * s + 20 * r);
  const int yM = PxLF(yV + 2.5 * s + 85 * r), xM = PxLF(xV + 1.4 * s + 110 * r);
  d.Fuente(8 * r, false);
  for (const auto& x : d.l.Miembros) {
    const int i = x.JuntaI, j = x.JuntaJ;
    if (!f.enY && RedondearPar(x.CorteI, 3) == 0) continue;
    QPoint p[4];
    // The values are end forces, so the start value is turned over to make both ends read with one
    // sign. With CorteI = 12 and CorteJ = -12 both texts say -12.000, and at 0.5 px per tf both
    // corners lie 6 px to the same side: a constant shear gives a rectangle.
    if (f.enY) p[0] = {xV, f.yp(i)}, p[1] = {xV, f.yp(j)}, p[2] = {PxLF(xV + kV * x.CorteJ), f.yp(j)},
               p[3] = {PxLF(xV - kV * x.CorteI), f.yp(i)};
    else p[0] = {f.xp(i), yV}, p[1] = {f.xp(j), yV}, p[2] = {f.xp(j), PxLF(yV + kV * x.CorteJ)},
         p[3] = {f.xp(i), PxLF(yV - kV * x.CorteI)};
    PoligonoLleno(d.sup, p, 4, kRellenoCorteLosaF, kContornoCorteLosaF);
    ObstaculosLF(d.sup, p, 4);
    const QString ti = Formato(-x.CorteI, QStringLiteral("0.000")), tj = Formato(x.CorteJ, QStringLiteral("0.000"));
    // The start shear alone picks the side for both texts, and zero counts as this side.
    const bool arriba = x.CorteI >= 0;
    const QPoint a = p[3], b = p[2];
    if (f.enY) {
      d.Texto(ti, arriba ? PxLF(a.x() - d.tw(ti) - 3 * r) : PxLF(a.x() + 3 * r), a.y() - d.th(ti), 0);
      d.Texto(tj, arriba ? PxLF(b.x() - d.tw(tj) - 3 * r) : PxLF(b.x() + 3 * r), b.y() + 3, 0);
    } else {
      d.Texto(ti, a.x(), arriba ? PxLF(a.y() - 3 * r) : PxLF(a.y() + d.tw(ti) + 3 * r), 90);
      d.Texto(tj, b.x() - d.th(tj), arriba ? PxLF(b.y() - 3 * r) : PxLF(b.y() + d.tw(tj) + 3 * r), 90);
    }
  }
  for (const auto& x : d.l.Miembros) {
    const int i = x.JuntaI, j = x.JuntaJ;
    QPoint p[4];
    // Also end values, but plotted the opposite way to the shears: MomentoI = -10 and MomentoJ =
    // 10 both read 10.000 and, at 0.5 px per tf-m, lie 5 px to the left of the base line or above
    // it.
    if (f.enY) p[0] = {xM, f.yp(i)}, p[1] = {xM, f.yp(j)}, p[2] = {PxLF(xM - kM * x.MomentoJ), f.yp(j)},
               p[3] = {PxLF(xM + kM * x.MomentoI), f.yp(i)};
    else p[0] = {f.xp(i), yM}, p[1] = {f.xp(j), yM}, p[2] = {f.xp(j), PxLF(yM - kM * x.MomentoJ)},
         p[3] = {f.xp(i), PxLF(yM + kM * x.MomentoI)};
    PoligonoLleno(d.sup, p, 4, kRellenoMomentoLosaF, kContornoMomentoLosaF);
    ObstaculosLF(d.sup, p, 4);
    // Rounded to the three decimals that are printed, so a moment that would read as zero gets no
    // text.
    const double mi = RedondearPar(x.MomentoI, 3), mj = RedondearPar(x.MomentoJ, 3);
    if (mi != 0) {
      const QString t = Formato(-mi, QStringLiteral("0.000"));
      if (f.enY) {
        const int px = PxLF(xM + kM * mi), py = f.yp(i);
        if (mi < 0) d.Texto(t, PxLF(px - d.tw(t) - 3 * r), py - d.th(t), 0);
        else d.Texto(t, PxLF(px + 3 * r), PxLF(py + 3 * r), 0);
      } else {
        const int px = f.xp(i), py = PxLF(yM + kM * mi);
        d.Texto(t, px + 1, mi < 0 ? PxLF(py - 3 * r) : PxLF(py + d.tw(t) + 3 * r), 90);
      }
    }
    if (mj != 0) {
      const QString t = Formato(mj, QStringLiteral("0.000"));
      if (f.enY) {
        const int px = PxLF(xM - kM * mj), py = f.yp(j);
        if (mj < 0) d.Texto(t, px + 3, PxLF(py - d.th(t) / 2.0 - 5 * r), 0);
        else d.Texto(t, PxLF(px - d.tw(t) - 2 * r), py + 5, 0);
      } else {
        const int px = f.xp(j), py = PxLF(yM - kM * mj);
        d.Texto(t, PxLF(px - d.tw(t) / 2.0), mj >= 0 ? PxLF(py - 3 * r) : PxLF(py + d.tw(t) + 3 * r), 90);
      }
    }
  }
  const QString v = QStringLiteral("V (tf)"), m = QStringLiteral("M (tf-m)");
  if (f.enY) {
    const int yb = PxLF(f.y0 + f.L / 2 * s + 5 * r);
    d.Texto(v, PxLF(xV - d.th(v) / 2.0), PxLF(yb + d.tw(v) + 6 * r), 90);
    d.Texto(m, PxLF(xM - d.th(m) / 2.0), PxLF(yb + d.tw(m) + 6 * r), 90);
  } else {
    const int inicio = PxLF(f.x0 - f.L / 2 * s);
    d.Texto(v, PxLF(inicio - d.tw(v) - 10 * r), PxLF(yV - d.th(v) / 2.0), 0);
    d.Texto(m, PxLF(inicio - d.tw(m) - 10 * r), PxLF(yM - d.th(m) / 2.0), 0);
  }
  const QString segunda = (QStringLiteral("DIAGRAMA DE CORTES Y MOMENTOS DEL CASO DE CARGA = ") + o.TituloCaso).toUpper();
  if (f.enY) {
    const int y = PxLF(f.y0 + f.L / 2 * s);
    TituloLF(d, PrimeraLineaTituloLF(d), 9, PxLF(xM + 0.35 * s + 45 * r), y, segunda, 9, xM + 0.35 * s + 55 * r, y);
  } else {
    const int x = PxLF(f.x0 - f.L / 2 * s);
    TituloLF(d, PrimeraLineaTituloLF(d), 9, x, PxLF(yM + 0.7 * s + 70 * r), segunda, 9, x, yM + 0.7 * s + 75 * r);
  }
}

void DeformadaLF(DibujoLineaLosaF& d, const OpcionesDiagramaLosaF& o) {
  const auto& f = d.f;
  const double r = d.r, s = f.s, z = o.Zoom == 0 ? 1.0 : o.Zoom;
  const double suma = std::fabs(o.Maximas.DesplazamientoMaximo + o.Maximas.DesplazamientoMinimo);
  // Extremes that cancel give no scale: the band then lies at its zero position. DY is stored
  // positive downwards and is plotted from the dotted zero line on the soil side: the larger the
  // settlement, the farther the band from that line.
  const double escala = suma > 0 ? 30 * z / suma : 0.0;
  const int yb = PxLF(f.y0 + 4.5 * s + 60 * r);
  const int xb = PxLF(f.x0 + 3.8 * s + 80 * r), xc = PxLF(xb - 0.1 * s);
  const int yc = PxLF(f.y0 + 0.1 * s + 4.5 * s + 60 * r);

  // The same steps in the same order as MarcoLineaLF, spelled out because the axes take another
  // gap and extent for each direction; the filled band still has to come first.
  BandaLF(d);
  if (f.enY)
    EjesLF(d, 40 * r, [&](int32_t p, int) {
      // The crossing axis only joins the bubble to the band here and does not run on into the
      // deflected shape.
      return std::pair{QPoint(PxLF(f.x0 - f.HN * s), f.yp(p)), QPoint(PxLF(f.x0 - f.HN * s - 50 * r), f.yp(p))};
    });
  else
    EjesLF(d, 35 * r, [&](int32_t p, int) { return std::pair{QPoint(f.xp(p), PxLF(f.y0 - f.HN * s - 45 * r)), QPoint(f.xp(p), f.y0)}; });
  CargasEnBandaLF(d);
  ResortesLF(d);
  CotaAlturaLF(d);
  CotasMiembrosLF(d);

  d.Fuente(8 * r, false);
  const size_t n = d.l.Miembros.size();
  const QString caption = QStringLiteral("DPZ ( m )");
  for (size_t k = 0; k < n; ++k) {
    const auto& x = d.l.Miembros[k];
    const int i = x.JuntaI, j = x.JuntaJ;
    if (k == 0) {
      if (f.enY) {
        const int xa = PxLF(f.x0 + 120 * r + d.th(caption)), ya = PxLF(f.Y(i) + 15 * r);
        d.Texto(caption, PxLF(xa - d.th(caption) / 2.0), ya + d.tw(caption), 90);
      } else {
        const int xa = PxLF(f.X(i) - d.tw(caption) - 6 * r), ya = PxLF(f.y0 + 95 * r - d.th(caption));
        d.Texto(caption, PxLF(xa - d.th(caption) / 2.0), ya + d.tw(caption), 0);
      }
    }
    // Written at the start of each member and at the end of the last, so a shared joint is not
    // repeated. For a line in X the text width is added so that the rotated text hangs from 95 r
    // whatever its length.
    const auto valor = [&](double D, int32_t p) {
      const QString t = Formato(D, QStringLiteral("0.00000000"));
      if (f.enY) d.Texto(t, PxLF(f.x0 + 120 * r), PxLF(f.yp(p) - d.th(t) / 2.0), 0);
      else d.Texto(t, PxLF(f.xp(p) - d.th(t) / 2.0), PxLF(f.y0 + 95 * r) + d.tw(t), 90);
    };
    valor(x.DesplazamientoI, i);
    if (k + 1 == n) valor(x.DesplazamientoJ, j);
  }
  if (f.enY) {
    LineaAPI(d.sup, xb, PxLF(f.y0 - f.L / 2 * s), xb, PxLF(f.y0 + f.L / 2 * s), 1, 2, ColorContornoDibujo);
  } else {
    LineaAPI(d.sup, PxLF(f.x0 - f.L / 2 * s), PxLF(yb + 25 * r), PxLF(f.x0 + f.L / 2 * s), PxLF(yb + 25 * r), 1, 2,
             ColorContornoDibujo);
  }
  for (const auto& x : d.l.Miembros) {
    const int i = x.JuntaI, j = x.JuntaJ;
    const double Di = x.DesplazamientoI, Dj = x.DesplazamientoJ;
    QPoint p[4];
    // The deflected band is 0.4 m thick at the drawing's scale whatever the member's depth; only
    // its offset carries information.
    if (f.enY) p[0] = {PxLF(xc - escala * Di), f.yp(i)}, p[1] = {PxLF(xc - escala * Dj), f.yp(j)},
               p[2] = {PxLF(xc - escala * Dj - 0.4 * s), f.yp(j)}, p[3] = {PxLF(xc - escala * Di - 0.4 * s), f.yp(i)};
    else p[0] = {f.xp(i), PxLF(yc - escala * Di)}, p[1] = {f.xp(j), PxLF(yc - escala * Dj)},
         p[2] = {f.xp(j), PxLF(yc - escala * Dj + 0.4 * s)}, p[3] = {f.xp(i), PxLF(yc - escala * Di + 0.4 * s)};
    PoligonoLleno(d.sup, p, 4, kRellenoDeformadaLosaF, ColorContornoDibujo);
    ObstaculosLF(d.sup, p, 4);
  }
  CargasColumnaLF(d, [&](size_t k, int32_t p, bool inicio) {
    const auto& x = d.l.Miembros[k];
    // The arrows ride on the deflected band. The end displacement is needed only for the line's
    // last joint, the one CargasColumnaLF asks for with `inicio` false.
    const double D = inicio ? x.DesplazamientoI : x.DesplazamientoJ;
    return f.enY ? QPoint(PxLF(PxLF(xc - escala * D) - 3 * r), f.yp(p)) : QPoint(f.xp(p), PxLF(PxLF(yc - escala * D) - 3 * r));
  });
  const QString segunda = (QStringLiteral("DEFORMADA DE CASO DE CARGA = ") + o.TituloCaso).toUpper();
  if (f.enY) {
    const int y = PxLF(f.y0 + f.L / 2 * s);
    TituloLF(d, PrimeraLineaTituloLF(d), 10, PxLF(xc + 90 * r), y, segunda, 9, xc + 98 * r, y);
  } else {
    const int x = PxLF(f.x0 - f.L / 2 * s);
    TituloLF(d, PrimeraLineaTituloLF(d), 10, x, PxLF(yc + 80 * r), segunda, 9, x, yc + 88 * r);
  }
}

// The values of one joint of member k: the larger of the two members meeting there (beyond the
// line's ends a neighbour counts as 0; of two equal values the first is kept).
struct ValoresJuntaLosaF {
  // `as` holds the steel of the joint, `ad` the same raised to the member's minimum, `mu` the
  // moment; each has a top and a bottom value.
  double asSup = 0, asInf = 0, adSup = 0, adInf = 0, muSup = 0, muInf = 0;
};

double MayorLF(double a, double b) { return b > a ? b : a; }

ValoresJuntaLosaF ValoresJuntaLF(const std::vector<DisenoMiembroLosaF>& d, size_t k, bool inicio) {
  static const DisenoMiembroLosaF nada;
  // `k` must be a valid index, and the list must follow the order of the line's members, because
  // the neighbours are taken by position. With AsSupJ = 8.5 in one member and AsSupI = 7.2 in the
  // next, both report 8.5 at their joint, and Colocar then writes it once.
  const auto& m = d[k];
  const auto& antes = k > 0 ? d[k - 1] : nada;
  const auto& despues = k + 1 < d.size() ? d[k + 1] : nada;
  ValoresJuntaLosaF v;
  if (inicio) {
    v.asSup = MayorLF(antes.AsSupJ, m.AsSupI);
    v.asInf = MayorLF(antes.AsInfJ, m.AsInfI);
    v.muSup = MayorLF(antes.MuSupJ, m.MuSupI);
    v.muInf = MayorLF(antes.MuInfJ, m.MuInfI);
  } else {
    v.asSup = MayorLF(m.AsSupJ, despues.AsSupI);
    v.asInf = MayorLF(m.AsInfJ, despues.AsInfI);
    v.muSup = MayorLF(m.MuSupJ, despues.MuSupI);
    v.muInf = MayorLF(m.MuInfJ, despues.MuInfI);
  }
  // The minimum is that of the member asked for, not of its neighbour, so two members with
  // different AsMin can give different `ad` values at the joint they share.
  v.adSup = MayorLF(v.asSup, m.AsMin);
  v.adInf = MayorLF(v.asInf, m.AsMin);
  return v;
}

void RefuerzoLF(DibujoLineaLosaF& d, const std::vector<DisenoMiembroLosaF>& dis) {
  const auto& f = d.f;
  const double r = d.r, s = f.s;
  MarcoLineaLF(d, (f.enY ? 35 : 40) * r, [&](int32_t p, int thW) {
    return f.enY ? std::pair{QPoint(PxLF(f.x0 - f.HN * s - 50 * r - thW), f.yp(p)), QPoint(PxLF(f.x0 - f.HN * s), f.yp(p))}
                 : std::pair{QPoint(f.xp(p), PxLF(f.y0 - f.HN * s - 45 * r)), QPoint(f.xp(p), f.y0)};
  });
  // For a line in Y `inicio` is the upper end on the screen and `fin` the lower one, where the
  // first joint lies; for a line in X they are left and right.
  const int inicio = PxLF(f.enY ? f.y0 - f.L / 2 * s : f.x0 - f.L / 2 * s);
  const int fin = PxLF(f.enY ? f.y0 + f.L / 2 * s : f.x0 + f.L / 2 * s);
  const int o = f.enY ? f.x0 : f.y0;
  // Distances of the dotted column axes from the soil face, in units of `r`. The same numbers
  // appear again in the calls that write the values and in the table of column captions, and must
  // be changed in all three places.
  const double ejes[3] = {120, 200, f.enY ? 295.0 : 290.0};
  for (int e = 0; e < 3; ++e) {
    const int a = PxLF(o + ejes[e] * r);
    if (f.enY) LineaAPI(d.sup, a, inicio, a, fin, 1, 2, ColorContornoDibujo);
    else LineaAPI(d.sup, inicio, a, fin, a, 1, 2, ColorContornoDibujo);
  }
  // Limits the loops below to members that have a design; with an empty design list the frame,
  // axes and captions are still drawn, without values.
  const size_t n = std::min(d.l.Miembros.size(), dis.size());
  d.Fuente(8 * r, false);
  const uint32_t normal = ColorRGB(kTextoBotonLosaF);
  // A pair of values about a column axis: the top one before it, the bottom one after it.
  const auto par = [&](double eje, double antes, double despues, double top, double bottom, int32_t p, const QString& patron,
                       double antesX) {
    const QString a = Formato(top, patron), b = Formato(bottom, patron);
    if (f.enY) {
      const int ax = PxLF(f.x0 + eje * r);
      // `antesX` only selects whether the position is rounded in two steps or in one, which can
      // move the text by a pixel. The gaps `antes` and `despues` serve lines in Y; a line in X
      // uses 4 r on both sides.
      d.Texto(a, antesX == 0 ? PxLF(PxLF(f.x0 + eje * r - d.tw(a)) - antes * r) : PxLF(ax - antes * r - d.tw(a)),
              PxLF(f.yp(p) - d.th(a) / 2.0), 0);
      d.Texto(b, PxLF(ax + despues * r), PxLF(f.yp(p) - d.th(b) / 2.0), 0);
    } else {
      const int ay = PxLF(f.y0 + eje * r);
      d.Texto(a, PxLF(f.xp(p) - d.th(a) / 2.0), PxLF(ay - 4 * r), 90);
      d.Texto(b, PxLF(f.xp(p) - d.th(b) / 2.0), PxLF(ay + d.tw(b) + 4 * r), 90);
    }
  };
  const QString acero = QStringLiteral("0.00"), fuerza = QStringLiteral("0.000");
  for (size_t k = 0; k < n; ++k) {
    const auto& x = d.l.Miembros[k];
    for (bool ini : {true, false}) {
      const ValoresJuntaLosaF v = ValoresJuntaLF(dis, k, ini);
      const int32_t p = ini ? x.JuntaI : x.JuntaJ;
      par(120, 4, 4, v.adSup, v.adInf, p, acero, 0);
      par(200, 2, 6, v.asSup, v.asInf, p, acero, 0);
      par(f.enY ? 295 : 290, 4, 4, v.muSup, v.muInf, p, fuerza, 1);
    }
  }
  const QString vc = f.enY ? QStringLiteral("VC (tf)") : QStringLiteral("VC (Admis.) (tf)");
  for (size_t k = 0; k < n; ++k) {
    const auto& x = d.l.Miembros[k];
    const auto& m = dis[k];
    const int i = x.JuntaI, j = x.JuntaJ;
    // The caption is queued once, with the first member, and only if that member has no stirrups.
    if (k == 0 && !m.OpcionE) {
      d.sup.FijarForeColor(normal);
      if (f.enY) d.Texto(vc, PxLF(PxLF(f.x0 + 400 * r) + d.th(vc) / 2.0), PxLF(fin + d.tw(vc) + 10 * r), 90);
      else d.Texto(vc, PxLF(inicio - d.tw(vc) - 15 * r), PxLF(PxLF(f.y0 + 430 * r) - d.th(vc) - d.th(vc) / 2.0), 0);
    }
    // Shears are not merged at a joint as the steel is. Each value is shifted a few pixels into
    // its own member, so that the two at one joint stand side by side.
    const auto corte = [&](double v, int32_t p, bool ini) {
      const QString t = Formato(v, fuerza);
      d.sup.FijarForeColor(m.ExcedeVc ? kRojoLosaF : normal);
      if (f.enY) d.Texto(t, PxLF(f.x0 + 350 * r), PxLF(f.yp(p) - d.th(t) / 2.0 + (ini ? -6 : 6) * r), 0);
      else d.Texto(t, PxLF(f.xp(p) - d.th(t) / 2.0 + (ini ? 8 : -8) * r), PxLF(f.y0 + 385 * r), 90);
      // Texto has already taken the red for an exceeded shear; the colour goes back before the
      // admissible value is queued so that only the acting shear is marked.
      d.sup.FijarForeColor(normal);
      if (m.OpcionE) return;
      const QString a = Formato(m.VcAdmisible, fuerza);
      if (f.enY) d.Texto(a, PxLF(f.x0 + 400 * r), PxLF(f.yp(p) - d.th(a) / 2.0 + (ini ? -6 : 6) * r), 0);
      else d.Texto(a, PxLF(f.xp(p) - d.th(a) / 2.0 + (ini ? 6 : -6) * r), PxLF(f.y0 + 430 * r), 90);
    };
    corte(m.VMaxI, i, true);
    corte(m.VMaxJ, j, false);
  }
  d.sup.FijarForeColor(normal);
  for (size_t k = 0; k < n; ++k) {
    const auto& m = dis[k];
    if (!m.OpcionE) continue;
    const auto& x = d.l.Miembros[k];
    // A member with stirrups shows them beyond the band at mid-length in place of the admissible
    // shear. Separacion = 20, Ramas = 4 and a nonzero BarraEstribo read " E 1/2@20 4R".
    const QString t = (m.BarraEstribo != 0 ? QStringLiteral(" E 1/2@") : QStringLiteral(" E 3/8@")) +
                      Formato(m.Separacion, QStringLiteral("0")) + QLatin1Char(' ') + QString::number(m.Ramas) + QLatin1Char('R');
    if (f.enY) {
      const int ym = PxLF((f.Y(x.JuntaI) + f.Y(x.JuntaJ)) / 2);
      d.Texto(t, PxLF(PxLF(f.x0 - f.HN * s) - 3 * r - d.tw(t)), PxLF(ym - d.th(t) / 2.0), 0);
    } else {
      const int xm = PxLF((f.X(x.JuntaI) + f.X(x.JuntaJ)) / 2);
      d.Texto(t, PxLF(xm - d.th(t) / 2.0), PxLF(PxLF(f.y0 - f.HN * s) - 3 * r), 90);
    }
  }
  const struct {
    const char* texto;
    double eje;
    bool despues;
  } columnas[] = {{"AsD (cm2)", 120, false}, {"AsC (cm2)", 200, false}, {"MU (tf-m)", f.enY ? 295.0 : 290.0, false},
                  {"VU (tf)", f.enY ? 350.0 : 385.0, true}};
  for (const auto& c : columnas) {
    const QString t = QString::fromUtf8(c.texto);
    if (f.enY)
      d.Texto(t, c.despues ? PxLF(PxLF(f.x0 + c.eje * r) + d.th(t) / 2.0) : PxLF(PxLF(f.x0 + c.eje * r) - d.th(t) / 2.0),
              PxLF(fin + d.tw(t) + 10 * r), 90);
    else
      d.Texto(t, PxLF(inicio - d.tw(t) - 15 * r),
              c.despues ? PxLF(PxLF(f.y0 + c.eje * r) - d.th(t) - d.th(t) / 2.0) : PxLF(PxLF(f.y0 + c.eje * r) - d.th(t) / 2.0), 0);
  }
  // The line's number is that of the first member's start joint.
  const int32_t j1 = n > 0 ? dis[0].JuntaI : 0;
  // Falls back to the line's own number when there is no design or its joint lies outside the
  // model, which also keeps the two lists from being read out of range.
  const int32_t numero = j1 >= 1 && j1 <= d.m.NJuntas ? (f.enY ? d.m.LineaY[j1] : d.m.LineaX[j1]) : d.l.Numero;
  const QString primera = f.enY ? QStringLiteral("LÍNEA RESISTENTE LRY ( %1 )  EN DIRECCION Y").arg(numero)
                                : QStringLiteral("LÍNEA RESISTENTE LRX ( %1 ) DIRECCION X").arg(numero);
  const QString segunda = QStringLiteral("REFUERZO DE DISEÑO DE LA ENVOLVENTE DE CORTES Y MOMENTOS");
  if (f.enY) {
    TituloLF(d, primera, 8, PxLF(f.x0 + 460 * r), fin, segunda, 8, PxLF(f.x0 + 470 * r), fin);
  } else {
    TituloLF(d, primera, 10, inicio, PxLF(f.y0 + 445 * r), segunda, 9, inicio, PxLF(f.y0 + 450 * r));
  }
}

}  // namespace

// X and Y stay unrounded for callers that add an offset before rounding; these two give the
// joint's own pixel, shared by the band, panels and dimensions.
int MarcoLineaLosaF::xp(int32_t p) const { return PxLF(X(p)); }
int MarcoLineaLosaF::yp(int32_t p) const { return PxLF(Y(p)); }

MarcoLineaLosaF MarcoLinea(const Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea,
                           VistaDiagramaLosaF vista, const OpcionesDiagramaLosaF& opciones) {
  MarcoLineaLosaF f;
  // `valido` is set only at the very end, so an early return hands back a frame that
  // DibujarLineaLosaF does not draw. EscalaDibujo is left untouched in that case.
  if (modelo.NJuntas < 1 || linea.Miembros.empty() || sup.Vacia()) return f;
  f.enY = linea.Direccion != 0;
  const auto& ms = linea.Miembros;
  const int32_t p1 = ms.front().JuntaI, pN = ms.back().JuntaJ;
  // Both end joints are checked before they index the coordinates, which are numbered from 1 to
  // NJuntas.
  for (int32_t p : {p1, pN})
    if (p < 1 || p > modelo.NJuntas) return f;
  // Members run towards the larger coordinate; a line drawn the other way keeps its length.
  f.L = std::fabs(f.enY ? modelo.YF[pN] - modelo.YF[p1] : modelo.XF[pN] - modelo.XF[p1]);
  if (f.L == 0) return f;
  // One place more than the joints, so that joint numbers index directly; joints off the line keep
  // 0.
  f.Xr.assign(static_cast<size_t>(modelo.NJuntas) + 1, 0.0);
  f.Yr.assign(static_cast<size_t>(modelo.NJuntas) + 1, 0.0);
  double xmin = modelo.XF[p1], xmax = xmin, ymin = modelo.YF[p1], ymax = ymin;
  for (const auto& x : ms)
    for (int32_t p : {x.JuntaI, x.JuntaJ}) {
      if (p < 1 || p > modelo.NJuntas) return MarcoLineaLosaF{};
      xmin = std::min(xmin, modelo.XF[p]), xmax = std::max(xmax, modelo.XF[p]);
      ymin = std::min(ymin, modelo.YF[p]), ymax = std::max(ymax, modelo.YF[p]);
    }
  // The middle of the line's extent becomes the origin. Joints at X = 2, 6 and 12 give a centre of
  // 7 and relative positions -5, -1 and 5, so the ends lie at L/2 = 5 to either side.
  const double cx = xmin + (xmax - xmin) / 2, cy = ymin + (ymax - ymin) / 2;
  for (const auto& x : ms)
    for (int32_t p : {x.JuntaI, x.JuntaJ}) {
      f.Xr[static_cast<size_t>(p)] = modelo.XF[p] - cx;
      f.Yr[static_cast<size_t>(p)] = modelo.YF[p] - cy;
    }
  f.H1 = ms.front().AlturaViga;
  f.HN = ms.back().AlturaViga;
  const double W = sup.ScaleWidth(), Hp = sup.ScaleHeight();
  const bool exportando = ModoExportacion != 0;
  const double zoom = opciones.Zoom == 0 ? 1.0 : opciones.Zoom;
  double sh, sv;
  if (f.enY) {
    // `sh` is the scale that fits the length and `sv` the one that fits the depth plus a fixed
    // allowance; the smaller is kept so that both fit. In X on 1000 x 400 px, with L = 20 m and H1
    // = 0.5 m, they are 35 and 20.8 px per metre, and 20.8 is used.
    sh = Hp * (exportando ? 0.62 : 0.7) / f.L;
    sv = W * 0.7 / (f.H1 + (exportando ? 7 : 12));
  } else {
    sh = W * (vista == VistaDiagramaLosaF::Diseno ? 0.75 : 0.7) / f.L;
    sv = Hp * 0.65 / (f.H1 + 12);
  }
  const double s1 = sh > sv ? sv : sh;  // the scale at zoom 1
  f.s = zoom * s1;
  // Each view sets its panels and titles at fixed pixel offsets from the line, up to some 500 px
  // below a line in X or right of a line in Y: on a surface too small for them at zoom 1 offsets
  // and letters shrink alike (r below 1), so that titles and columns stay on the surface.
  struct Alcance {
    double metros, pixeles;  // beyond the origin: metros x s + pixeles x r
  };
  // Rows are X and Y, columns the numeric value of the view. They repeat the offsets of the
  // drawing routines: 6.4 is 3.2 + 2.5 + 0.7 of the shear and moment view in X, and 252 covers its
  // 60 + 85 + 75 px and leaves 32 for the title lines. Moving a panel or title there means
  // correcting its entry here.
  const Alcance alcances[2][3] = {{{6.4, 252}, {4.6, 180}, {0, 484}}, {{4.25, 217}, {3.7, 210}, {0, 502}}};
  const Alcance a = alcances[f.enY ? 1 : 0][static_cast<int>(vista)];
  // Space from the origin to the far edge: the origin is set at 0.3 of the width or 0.25 of the
  // height, and 4 px are held back.
  const double sitio = f.enY ? W * 0.7 - 4 : Hp * 0.75 - 4;
  // Continuing with 400 px of height and s1 = 20.8, the shear and moment view in X has 296 px:
  // (296 - 133.1) / 252 gives r1 = 0.65. The floor of 0.3 keeps the factor positive when the metre
  // part alone uses up the space.
  const double r1 = std::clamp((sitio - a.metros * s1) / a.pixeles, 0.3, 1.0);
  // Dividing by the scale at zoom 1 and multiplying by the zoomed one makes `r` equal to r1 times
  // the zoom, so letters and offsets grow along with the line.
  EscalaDibujo.EscalaBase = r1 / s1;
  EscalaDibujo.FactorTexto = EscalaDibujo.FactorSimbolo = EscalaDibujo.EscalaBase * f.s;
  f.r = EscalaDibujo.FactorSimbolo;
  if (f.enY) {
    // The displacements are added in pixels after scaling, so the zoom does not multiply them.
    f.x0 = PxLF(W * 0.3 + opciones.DesplazamientoX);
    f.y0 = PxLF(Hp * 0.5 + opciones.DesplazamientoY);
  } else {
    f.x0 = PxLF(W / 2 + opciones.DesplazamientoX);
    f.y0 = PxLF(Hp * 0.25 + opciones.DesplazamientoY);
  }
  f.valido = true;
  return f;
}

void MaximosLineaLosaF(const LineaLosaF& linea, double& corte, double& momento) {
  // The incoming values are discarded, not extended; a line without members leaves both at 0,
  // which CortesMomentosLF accepts.
  corte = 0;
  momento = 0;
  for (const auto& x : linea.Miembros) {
    corte = std::max({corte, std::fabs(x.CorteI), std::fabs(x.CorteJ)});
    momento = std::max({momento, std::fabs(x.MomentoI), std::fabs(x.MomentoJ)});
  }
}

QString EtiquetaLineaLosaF(const ModeloLosaFT& modelo, int linea) {
  if (linea >= 1 && linea <= modelo.NEjesX) return QStringLiteral("LRX ( %1 ) Dirección X").arg(linea);
  return QStringLiteral("LRY ( %1 ) Dirección Y").arg(linea - modelo.NEjesX);
}

void DibujarLineaLosaF(Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea,
                       const std::vector<DisenoMiembroLosaF>& diseno, VistaDiagramaLosaF vista,
                       const OpcionesDiagramaLosaF& opciones) {
  sup.Cls();
  if (sup.Vacia()) return;
  // The background grid belongs to the screen and is left out of exports. It is drawn before the
  // frame is checked, so a line that cannot be framed still shows it.
  if (ModoExportacion == 0) DibujarCuadricula(sup, kCuadriculaLosaF);
  const MarcoLineaLosaF f = MarcoLinea(sup, modelo, linea, vista, opciones);
  if (!f.valido) return;
  // The font has to be chosen before the views run, because their layout depends on measured text
  // sizes.
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBotonLosaF));
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  DibujoLineaLosaF d{sup, modelo, linea, f, f.r, {}};
  switch (vista) {
    case VistaDiagramaLosaF::CortesMomentos: CortesMomentosLF(d, opciones); break;
    case VistaDiagramaLosaF::Deformada: DeformadaLF(d, opciones); break;
    case VistaDiagramaLosaF::Diseno: RefuerzoLF(d, diseno); break;
  }
  // Nothing queued appears until this call, and it must follow the last drawing step so that the
  // obstacles are complete.
  d.Colocar();
}

}  // namespace cimbra
