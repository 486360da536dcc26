/*
 * Checks the geometry of a mat, finds the linear soil pressure under it and verifies punching
 * round its columns. Input in user coordinates is moved to the centre of the outline's bounding
 * box; polygon integrals then give area, centroid and inertias, the column loads give a resultant,
 * and both feed one plane of stress. AnalizarLosaR runs these steps in that order on the shared
 * DatosLosaRT and sets Analizada last. The public queries on points, boxes and stresses read the
 * centred arrays, so they need a mat that CentrarCoordenadas has already treated.
 */
#include "rigidmat/engine/AnalisisLosaR.h"

#include <algorithm>
#include <cmath>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/RevisionDatos.h"

namespace cimbra {

// Analizada has to fall here because the old results stay in the structure: without it
// DibujarLosaR would go on drawing them for an emptied mat.
void InicializarLosaR(DatosLosaRT& losa) {
  losa.Nombre.clear();
  losa.Titulo.clear();
  losa.OpcionViga = false;
  losa.H = 0;
  losa.FS = 1.55;
  losa.VerticesP.clear();
  losa.VerticesN.clear();
  losa.Columnas.clear();
  losa.Adicionales.clear();
  losa.Analizada = false;
}

namespace {

struct PuntoPlanoLosaR {
  double x, y;
};
using PoligonoLosaR = std::vector<PuntoPlanoLosaR>;

// Raw integrals of a polygon about the origin, signed by the order of its vertices.
struct IntegralesLosaR {
  double a = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;  // ∫1, ∫x, ∫y, ∫x², ∫y², ∫xy
};

// Sums one term per side from Green's theorem, with the modulo closing the last side. A 4 × 2
// rectangle with a corner at the origin gives c = 0, 8, 8, 0, so a = 8 and sx = 16, which puts the
// centroid at x = 2. An empty list returns zeros.
IntegralesLosaR Integrales(const PoligonoLosaR& p) {
  IntegralesLosaR r;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const auto [x1, y1] = p[i];
    const auto [x2, y2] = p[(i + 1) % n];
    const double c = x1 * y2 - x2 * y1;
    r.a += c / 2;
    r.sx += (x1 + x2) * c / 6;
    r.sy += (y1 + y2) * c / 6;
    r.sxx += (x1 * x1 + x1 * x2 + x2 * x2) * c / 12;
    r.syy += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12;
    r.sxy += (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1) * c / 24;
  }
  // The six integrals change sign together, so the ratios sx/a and sy/a keep the true centroid. It
  // also lets a hole be subtracted without asking which way its vertices run.
  if (r.a < 0) r = {-r.a, -r.sx, -r.sy, -r.sxx, -r.syy, -r.sxy};
  return r;
}

// Moves the raw integrals to the centroid by the parallel-axis rule. IXX comes from ∫y² and IYY
// from ∫x²: the 4 × 2 rectangle at the origin has ∫x² = 42.67, less 8·2² = 10.67. An area that is
// zero, negative or NaN leaves the centroid and inertias at zero.
PropiedadesPoligonoLosaR Centrales(const IntegralesLosaR& s) {
  PropiedadesPoligonoLosaR p;
  p.Area = s.a;
  if (!(s.a > 0)) return p;
  p.XCG = s.sx / s.a;
  p.YCG = s.sy / s.a;
  p.IXX = s.syy - s.a * p.YCG * p.YCG;
  p.IYY = s.sxx - s.a * p.XCG * p.XCG;
  p.IXY = s.sxy - s.a * p.XCG * p.YCG;
  return p;
}

PoligonoLosaR Poligono(const std::vector<double>& x, const std::vector<double>& y) {
  PoligonoLosaR p;
  // The shorter list rules, so a vertex with only one of its coordinates is dropped instead of
  // read past the end.
  const size_t n = std::min(x.size(), y.size());
  p.reserve(n);
  for (size_t i = 0; i < n; ++i) p.push_back({x[i], y[i]});
  return p;
}

// Twice the signed area of the triangle o-a-b, positive when b lies to the left of the line from o
// to a. The result is an area, so the tolerances compared with it are areas too.
double Cruz(PuntoPlanoLosaR o, PuntoPlanoLosaR a, PuntoPlanoLosaR b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Side of b relative to the line o-a, with a tolerance scaled to the figure's size.
int Lado(PuntoPlanoLosaR o, PuntoPlanoLosaR a, PuntoPlanoLosaR b, double tol) {
  const double c = Cruz(o, a, b);
  return c > tol ? 1 : (c < -tol ? -1 : 0);
}

bool EnSegmento(PuntoPlanoLosaR p, PuntoPlanoLosaR a, PuntoPlanoLosaR b, double tol) {
  if (std::fabs(Cruz(a, b, p)) > tol) return false;
  // The tolerance is an area, so its square root is the slack in length for the box test. A 20 m
  // mat has tol = 4e-7 m² and a slack of about 0.6 mm.
  const double e = std::sqrt(tol);
  return p.x >= std::min(a.x, b.x) - e && p.x <= std::max(a.x, b.x) + e && p.y >= std::min(a.y, b.y) - e &&
         p.y <= std::max(a.y, b.y) + e;
}

// Segments that cross or overlap (touching at a shared end of neighbours is left to the caller).
bool SeCortan(PuntoPlanoLosaR a, PuntoPlanoLosaR b, PuntoPlanoLosaR c, PuntoPlanoLosaR d, double tol) {
  // d1 and d2 place c and d against the line a-b, d3 and d4 place a and b against c-d. Opposite
  // signs in both pairs mean a crossing; a zero means an end on the other line, which counts only
  // if it also falls within that segment.
  const int d1 = Lado(a, b, c, tol), d2 = Lado(a, b, d, tol), d3 = Lado(c, d, a, tol), d4 = Lado(c, d, b, tol);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && EnSegmento(c, a, b, tol)) || (d2 == 0 && EnSegmento(d, a, b, tol)) ||
         (d3 == 0 && EnSegmento(a, c, d, tol)) || (d4 == 0 && EnSegmento(b, c, d, tol));
}

// Proper crossing only: each segment has its ends strictly on both sides of the other.
bool CruceEstricto(PuntoPlanoLosaR a, PuntoPlanoLosaR b, PuntoPlanoLosaR c, PuntoPlanoLosaR d, double tol) {
  // An end that merely touches gives a side of 0 and so a product of 0, which is not a crossing.
  // This is what lets a hole share an edge or a corner with the outline.
  return Lado(a, b, c, tol) * Lado(a, b, d, tol) < 0 && Lado(c, d, a, tol) * Lado(c, d, b, tol) < 0;
}

// Tests each pair of sides once. It expects at least three vertices, which RevisarGeometriaLosaR
// has confirmed before it calls.
bool SeCruzaASiMismo(const PoligonoLosaR& p, double tol) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const bool vecinos = j == i + 1 || (i == 0 && j == n - 1);
      if (vecinos) {
        // Neighbours share one end; they fail only when one folds back over the other.
        const auto a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
        // Sides i and i + 1 share the end of the first; the first and last sides share vertex 0,
        // which is the start of side 0.
        const auto comun = j == i + 1 ? b : a;
        const auto otroI = j == i + 1 ? a : b;
        const auto otroJ = j == i + 1 ? d : c;
        // A straight angle is accepted and a fold is not. At the middle point of (0,0), (2,0),
        // (4,0) the product is -4 and the sides pass; in (0,0), (4,0), (2,0) it is +8 at the
        // second point, and the contour is refused.
        if (Lado(comun, otroI, otroJ, tol) == 0 &&
            ((otroI.x - comun.x) * (otroJ.x - comun.x) + (otroI.y - comun.y) * (otroJ.y - comun.y)) > 0)
          return true;
        continue;
      }
      // For sides that are not neighbours a mere touch is enough to fail. A vertex repeated in
      // succession is therefore refused in a list of four or more, because the sides before and
      // after the zero-length one meet here.
      if (SeCortan(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], tol)) return true;
    }
  return false;
}

// -1 outside, 0 on the boundary, 1 inside.
int Dentro(const PoligonoLosaR& p, PuntoPlanoLosaR q, double tol) {
  const size_t n = p.size();
  bool dentro = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    // The boundary is settled before the ray is counted, since the parity test alone would put a
    // point on an edge on either side.
    if (EnSegmento(q, p[j], p[i], tol)) return 0;
    // Counts the edges crossed by a ray toward +X. One strict and one non-strict end make a vertex
    // at the ray's height count once, and they skip horizontal edges, so the division below never
    // has a zero divisor.
    if ((p[i].y > q.y) != (p[j].y > q.y) &&
        q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      dentro = !dentro;
  }
  return dentro ? 1 : -1;
}

// Sutherland–Hodgman against an axis-aligned box: exact area for any simple subject polygon.
PoligonoLosaR RecortarCaja(PoligonoLosaR p, double x0, double y0, double x1, double y1) {
  // Cuts p by one half-plane and puts the result back in p, so that the four calls below chain. A
  // side that changes from inside to outside, or back, adds its crossing point; an emptied polygon
  // passes through the remaining cuts unchanged.
  auto corte = [&](auto dentro, auto interseccion) {
    PoligonoLosaR r;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
      const auto a = p[i], b = p[(i + 1) % n];
      const bool da = dentro(a), db = dentro(b);
      if (da) r.push_back(a);
      if (da != db) r.push_back(interseccion(a, b));
    }
    p = std::move(r);
  };
  // Called only for ends on different sides of the cut, so a.x and b.x differ and the division is
  // defined. The same holds for enY with the y values.
  auto enX = [](PuntoPlanoLosaR a, PuntoPlanoLosaR b, double x) {
    return PuntoPlanoLosaR{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
  };
  auto enY = [](PuntoPlanoLosaR a, PuntoPlanoLosaR b, double y) {
    return PuntoPlanoLosaR{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
  };
  corte([&](PuntoPlanoLosaR q) { return q.x >= x0; }, [&](auto a, auto b) { return enX(a, b, x0); });
  corte([&](PuntoPlanoLosaR q) { return q.x <= x1; }, [&](auto a, auto b) { return enX(a, b, x1); });
  corte([&](PuntoPlanoLosaR q) { return q.y >= y0; }, [&](auto a, auto b) { return enY(a, b, y0); });
  corte([&](PuntoPlanoLosaR q) { return q.y <= y1; }, [&](auto a, auto b) { return enY(a, b, y1); });
  return p;
}

// The polygons in centred coordinates with the one tolerance, an area in m², that the tests on
// them share.
struct GeometriaCentradaLosaR {
  PoligonoLosaR contorno;
  std::vector<PoligonoLosaR> huecos;
  double tol = 1e-12;
};

GeometriaCentradaLosaR Centrada(const DatosLosaRT& losa) {
  GeometriaCentradaLosaR g;
  g.contorno = Poligono(losa.XVertice, losa.YVertice);
  for (size_t k = 0; k < losa.XNegativo.size(); ++k) g.huecos.push_back(Poligono(losa.XNegativo[k], losa.YNegativo[k]));
  // The scale never falls below 1 m, so a tiny mat does not shrink the tolerance toward rounding
  // noise. A mat of 20 × 30 m gets 1e-9 · 30² = 9e-7 m².
  const double escala = std::max({losa.DimensionX, losa.DimensionY, 1.0});
  g.tol = 1e-9 * escala * escala;
  return g;
}

bool EnLosa(const GeometriaCentradaLosaR& g, PuntoPlanoLosaR q) {
  // Dentro returns 0 on a boundary, so both the outline's own line and the rim of a hole belong to
  // the slab; a column centred on either is accepted.
  if (Dentro(g.contorno, q, g.tol) < 0) return false;
  for (const auto& h : g.huecos)
    if (Dentro(h, q, g.tol) > 0) return false;
  return true;
}

// The sides of the critical section that lie on the slab: each side is cut where it meets an edge
// of the outline or of a hole, and each piece counts when its middle is on the slab.
std::vector<std::array<double, 4>> Tramos(const GeometriaCentradaLosaR& g, double x0, double y0, double x1, double y1) {
  const PuntoPlanoLosaR esquinas[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  std::vector<const PoligonoLosaR*> bordes{&g.contorno};
  for (const auto& h : g.huecos) bordes.push_back(&h);
  std::vector<std::array<double, 4>> tramos;
  for (int s = 0; s < 4; ++s) {
    const auto a = esquinas[s], b = esquinas[(s + 1) % 4];
    // Cuts are kept as fractions of the side, from 0 at corner a to 1 at corner b. Both ends are
    // in the list from the start, so an uncut side gives a single piece.
    std::vector<double> t{0.0, 1.0};
    for (const auto* p : bordes) {
      const size_t n = p->size();
      for (size_t i = 0; i < n; ++i) {
        const auto c = (*p)[i], d = (*p)[(i + 1) % n];
        const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
        // Parallel lines have no single crossing. A side that runs along an edge is cut by the
        // edges that meet that one.
        if (std::fabs(den) < 1e-15) continue;
        const double ta = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
        const double tc = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
        // ta is the place along the box side and tc the place along the slab edge. The slack on tc
        // keeps a cut that passes exactly through a vertex; if both edges there report it, the
        // piece of no length between them is dropped below.
        if (ta > 0 && ta < 1 && tc >= -1e-12 && tc <= 1 + 1e-12) t.push_back(ta);
      }
    }
    std::sort(t.begin(), t.end());
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      // No edge crosses a piece between two cuts, so its middle speaks for the whole. With a side
      // from x = -1 to 1 and the slab ending at x = 0.5, the cut is at 0.75: the piece up to it
      // counts, 1.5 m, and the rest does not.
      const double m = (t[i] + t[i + 1]) / 2;
      if (t[i + 1] - t[i] > 1e-12 && EnLosa(g, {a.x + (b.x - a.x) * m, a.y + (b.y - a.y) * m}))
        tramos.push_back({a.x + (b.x - a.x) * t[i], a.y + (b.y - a.y) * t[i], a.x + (b.x - a.x) * t[i + 1],
                          a.y + (b.y - a.y) * t[i + 1]});
    }
  }
  return tramos;
}

double PerimetroEnLosa(const GeometriaCentradaLosaR& g, double x0, double y0, double x1, double y1) {
  double total = 0;
  for (const auto& t : Tramos(g, x0, y0, x1, y1)) total += std::hypot(t[2] - t[0], t[3] - t[1]);
  return total;
}

// Besides NaN and infinity this refuses magnitudes of 1e9 or more, which keeps the products of
// coordinates in the integrals far from overflow.
bool Finito(double v) { return std::isfinite(v) && std::fabs(v) < 1e9; }

}  // namespace

PropiedadesPoligonoLosaR PropiedadesPoligono(const std::vector<double>& x, const std::vector<double>& y) {
  return Centrales(Integrales(Poligono(x, y)));
}

void CentrarCoordenadas(DatosLosaRT& losa) {
  const int n = losa.NumeroVertices();
  losa.XVertice.assign(n, 0);
  losa.YVertice.assign(n, 0);
  // The box below is seeded with the first vertex, so an empty outline must leave here. The arrays
  // of holes, columns and additional points are then not rebuilt.
  if (n == 0) return;
  losa.XMax = losa.XMin = losa.VerticesP[0].x;
  losa.YMax = losa.YMin = losa.VerticesP[0].Y;
  for (const auto& v : losa.VerticesP) {
    losa.XMax = std::max(losa.XMax, v.x);
    losa.XMin = std::min(losa.XMin, v.x);
    losa.YMax = std::max(losa.YMax, v.Y);
    losa.YMin = std::min(losa.YMin, v.Y);
  }
  losa.DimensionX = losa.XMax - losa.XMin;
  losa.DimensionY = losa.YMax - losa.YMin;
  // Centred values are the user's less this point: an outline from x = 2 to 10 has its centre at 6
  // and runs from -4 to 4. Each centred array keeps the index of its input list, and the analysis
  // and the drawing rely on that.
  losa.XCentro = (losa.XMax - losa.XMin) / 2 + losa.XMin;
  losa.YCentro = (losa.YMax - losa.YMin) / 2 + losa.YMin;
  for (int i = 0; i < n; ++i) {
    losa.XVertice[i] = losa.VerticesP[i].x - losa.XCentro;
    losa.YVertice[i] = losa.VerticesP[i].Y - losa.YCentro;
  }
  losa.XNegativo.assign(losa.VerticesN.size(), {});
  losa.YNegativo.assign(losa.VerticesN.size(), {});
  for (size_t k = 0; k < losa.VerticesN.size(); ++k)
    for (const auto& v : losa.VerticesN[k]) {
      losa.XNegativo[k].push_back(v.x - losa.XCentro);
      losa.YNegativo[k].push_back(v.Y - losa.YCentro);
    }
  losa.XColumna.clear();
  losa.YColumna.clear();
  for (const auto& c : losa.Columnas) {
    losa.XColumna.push_back(c.x - losa.XCentro);
    losa.YColumna.push_back(c.Y - losa.YCentro);
  }
  losa.XAdicional.clear();
  losa.YAdicional.clear();
  for (const auto& a : losa.Adicionales) {
    losa.XAdicional.push_back(a.x - losa.XCentro);
    losa.YAdicional.push_back(a.Y - losa.YCentro);
  }
}

void PropiedadesLosa(DatosLosaRT& losa) {
  // Raw integrals about one origin can be subtracted directly; centroidal inertias could not. A 10
  // × 10 mat with a 2 × 2 hole centred at (3, 0) has area 96 and sx = -12, so XCG = -0.125.
  IntegralesLosaR neta = Integrales(Poligono(losa.XVertice, losa.YVertice));
  for (size_t k = 0; k < losa.XNegativo.size(); ++k) {
    const IntegralesLosaR h = Integrales(Poligono(losa.XNegativo[k], losa.YNegativo[k]));
    neta.a -= h.a;
    neta.sx -= h.sx;
    neta.sy -= h.sy;
    neta.sxx -= h.sxx;
    neta.syy -= h.syy;
    neta.sxy -= h.sxy;
  }
  const PropiedadesPoligonoLosaR p = Centrales(neta);
  losa.Area = p.Area;
  losa.XCG = p.XCG;
  losa.YCG = p.YCG;
  losa.IXX = p.IXX;
  losa.IYY = p.IYY;
  losa.IXY = p.IXY;
}

QString RevisarGeometriaLosaR(const DatosLosaRT& losa) {
  if (losa.NumeroVertices() < 3) return QStringLiteral("La losa necesita al menos tres vértices en su contorno.");
  auto puntoFinito = [](const PuntoLosaR& p) { return Finito(p.x) && Finito(p.Y); };
  bool finitos = Finito(losa.H) && Finito(losa.FS) && std::all_of(losa.VerticesP.begin(), losa.VerticesP.end(), puntoFinito) &&
                 std::all_of(losa.Adicionales.begin(), losa.Adicionales.end(), puntoFinito);
  for (const auto& h : losa.VerticesN) finitos = finitos && std::all_of(h.begin(), h.end(), puntoFinito);
  for (const auto& c : losa.Columnas)
    finitos = finitos && Finito(c.x) && Finito(c.Y) && Finito(c.P) && Finito(c.MX) && Finito(c.MY) && Finito(c.AX) &&
              Finito(c.AY);
  // This stands before the geometry because a NaN compares false with everything and could slip
  // through the crossing tests below.
  if (!finitos) return QStringLiteral("Hay valores no válidos en los datos de la losa.");

  // The checks work on a centred copy, so tolerances follow the mat's own size.
  DatosLosaRT copia = losa;
  CentrarCoordenadas(copia);
  const GeometriaCentradaLosaR g = Centrada(copia);
  if (SeCruzaASiMismo(g.contorno, g.tol)) return QStringLiteral("El contorno de la losa se corta a sí mismo.");
  if (!(Integrales(g.contorno).a > g.tol)) return QStringLiteral("El contorno de la losa no encierra ningún área.");
  for (size_t k = 0; k < g.huecos.size(); ++k) {
    const auto& h = g.huecos[k];
    const QString n = QString::number(k + 1);
    if (h.size() < 3) return QStringLiteral("El área negativa %1 necesita al menos tres vértices.").arg(n);
    if (SeCruzaASiMismo(h, g.tol)) return QStringLiteral("El área negativa %1 se corta a sí misma.").arg(n);
    if (!(Integrales(h).a > g.tol)) return QStringLiteral("El área negativa %1 no encierra ningún área.").arg(n);
    bool fuera = std::any_of(h.begin(), h.end(), [&](PuntoPlanoLosaR q) { return Dentro(g.contorno, q, g.tol) < 0; });
    // Vertices inside are not enough with a concave outline: a side of the hole may leave the slab
    // across a notch and come back.
    for (size_t i = 0; i < h.size() && !fuera; ++i)
      for (size_t j = 0; j < g.contorno.size() && !fuera; ++j)
        fuera = CruceEstricto(h[i], h[(i + 1) % h.size()], g.contorno[j], g.contorno[(j + 1) % g.contorno.size()], g.tol);
    if (fuera) return QStringLiteral("El área negativa %1 no está dentro de la losa.").arg(n);
    for (size_t m = 0; m < k; ++m) {
      const auto& o = g.huecos[m];
      bool solapa = std::any_of(h.begin(), h.end(), [&](PuntoPlanoLosaR q) { return Dentro(o, q, g.tol) > 0; }) ||
                    std::any_of(o.begin(), o.end(), [&](PuntoPlanoLosaR q) { return Dentro(h, q, g.tol) > 0; });
      // Two bars crossed like a plus sign have no vertex inside each other, so their sides must be
      // tested as well.
      for (size_t i = 0; i < h.size() && !solapa; ++i)
        for (size_t j = 0; j < o.size() && !solapa; ++j)
          solapa = CruceEstricto(h[i], h[(i + 1) % h.size()], o[j], o[(j + 1) % o.size()], g.tol);
      if (solapa)
        return QStringLiteral("Las áreas negativas %1 y %2 se superponen.").arg(QString::number(m + 1), n);
    }
  }
  DatosLosaRT neta = copia;
  PropiedadesLosa(neta);
  // A hole that matches the outline passes the tests above, since its vertices lie on the
  // boundary; it is stopped here, where the net area is zero.
  if (!(neta.Area > g.tol)) return QStringLiteral("El área neta de la losa es nula.");
  for (int j = 0; j < copia.NumeroColumnas(); ++j) {
    const auto& c = copia.Columnas[j];
    // A load's sign is not refused: the mat counts each load by its size.
    if (const QString r = RevisarLados(QStringLiteral("de la columna %1").arg(j + 1), {{"AX", c.AX}, {"AY", c.AY}});
        !r.isEmpty())
      return r;
    // Only the centre is tested, so a column may overhang an edge. The punching check then takes
    // the part of its section that lies on the slab.
    if (!EnLosa(g, {copia.XColumna[j], copia.YColumna[j]}))
      return QStringLiteral("La columna %1 no está sobre la losa.").arg(j + 1);
  }
  return {};
}

std::vector<std::array<double, 4>> TramosEnLosaR(const DatosLosaRT& losa, double x0, double y0, double x1, double y1) {
  return Tramos(Centrada(losa), x0, y0, x1, y1);
}

std::array<double, 4> SeccionCriticaLosaR(const DatosLosaRT& losa, int j, double recubrimiento) {
  const auto& c = losa.Columnas[static_cast<size_t>(j)];
  const double d = losa.H - recubrimiento;
  const double u = losa.XColumna[static_cast<size_t>(j)], v = losa.YColumna[static_cast<size_t>(j)];
  // Half the column side plus d/2 on each side of the centre. With AX = 0.40, H = 0.60 and a cover
  // of 0.10, d is 0.50 and the box is 0.90 m wide.
  return {u - (c.AX + d) / 2, v - (c.AY + d) / 2, u + (c.AX + d) / 2, v + (c.AY + d) / 2};
}

bool PuntoEnLosaR(const DatosLosaRT& losa, double u, double v) { return EnLosa(Centrada(losa), {u, v}); }

double EsfuerzoLosaR(const DatosLosaRT& losa, double u, double v) {
  if (!(losa.Area > 0)) return 0;
  const double x = u - losa.XCG, y = v - losa.YCG;
  // a·IYY + b·IXY = R·EX and a·IXY + b·IXX = R·EY; with IXY = 0 this is MXR/IYY and MYR/IXX.
  const double det = losa.IXX * losa.IYY - losa.IXY * losa.IXY;
  // Without a usable inertia the plane cannot be solved, and the pressure is taken as uniform.
  if (!(det > 0)) return losa.R / losa.Area;
  // Cramer's rule on the two equations above. For a 4 × 2 mat with R = 80 and EX = 0.2, MXR = 16
  // and IYY = 10.67 give a = 1.5, so the stress is 10 + 3 = 13 at x = 2 and 7 at x = -2. A large
  // eccentricity gives negative values, which are returned as they are.
  const double a = (losa.MXR * losa.IXX - losa.MYR * losa.IXY) / det;
  const double b = (losa.MYR * losa.IYY - losa.MXR * losa.IXY) / det;
  return losa.R / losa.Area + a * x + b * y;
}

bool GeneralesLosaRAceptados(const DatosGeneralesDisenoT& generales) {
  // Mirrors the tests of the general data in AnalizarLosaR; a change in one has to be made in the
  // other.
  return RevisarRecubrimiento(generales.D8).isEmpty() && generales.FC >= 0;
}

bool AnalizarLosaR(DatosLosaRT& losa, const DatosGeneralesDisenoT& generales, QString* error) {
  // The refusals come before the first write to the results, so this needs to touch nothing but
  // Analizada and the message.
  auto rechazo = [&](const QString& texto) {
    if (error) *error = texto;
    losa.Analizada = false;
    return false;
  };
  if (const QString revision = RevisarGeometriaLosaR(losa); !revision.isEmpty()) return rechazo(revision);
  if (const QString revision = RevisarRecubrimiento(generales.D8); !revision.isEmpty()) return rechazo(revision);
  const double d = losa.H - generales.D8;
  // The effective depth divides the punching stress, so it must be positive as soon as there is a
  // column; a mat without columns passes.
  if (losa.NumeroColumnas() > 0 && !(d > 0))
    return rechazo(QStringLiteral("El espesor de la losa (H = %1 m) debe ser mayor que el recubrimiento (%2 m).")
                       .arg(losa.H, 0, 'f', 2)
                       .arg(generales.D8, 0, 'f', 2));
  if (!std::isfinite(generales.D8) || generales.FC < 0) return rechazo(QStringLiteral("Los datos generales de la losa no son válidos."));

  // The order is fixed: the properties read the centred arrays, and the eccentricities below need
  // the centroid.
  CentrarCoordenadas(losa);
  PropiedadesLosa(losa);

  double sp = 0, smx = 0, smy = 0, spx = 0, spy = 0;
  for (int j = 0; j < losa.NumeroColumnas(); ++j) {
    const auto& c = losa.Columnas[j];
    sp += std::fabs(c.P);
    smx += c.MX;
    smy += c.MY;
    spx += std::fabs(c.P) * losa.XColumna[j];
    spy += std::fabs(c.P) * losa.YColumna[j];
  }
  // A positive moment about Y moves the resultant toward +X, one about X toward −Y.
  losa.XR = sp > 0 ? (spx + smy) / sp : 0;
  losa.YR = sp > 0 ? (spy - smx) / sp : 0;
  losa.R = sp;
  losa.EX = losa.XR - losa.XCG;
  losa.EY = losa.YR - losa.YCG;
  losa.MXR = losa.R * losa.EX;
  losa.MYR = losa.R * losa.EY;
  // Kept apart from the stresses below, which come from the column loads alone; H = 0.50 gives
  // 1.25 tf/m². The drawing adds it when it shows the edge stresses.
  losa.EsfPP = losa.PPL ? PesoConcretoLosaR * losa.H : 0;

  losa.EsfuerzoVertices.clear();
  for (int i = 0; i < losa.NumeroVertices(); ++i)
    losa.EsfuerzoVertices.push_back(EsfuerzoLosaR(losa, losa.XVertice[i], losa.YVertice[i]));
  losa.EsfuerzoNegativos.assign(losa.XNegativo.size(), {});
  for (size_t k = 0; k < losa.XNegativo.size(); ++k)
    for (size_t j = 0; j < losa.XNegativo[k].size(); ++j)
      losa.EsfuerzoNegativos[k].push_back(EsfuerzoLosaR(losa, losa.XNegativo[k][j], losa.YNegativo[k][j]));
  losa.EsfuerzoColumnas.clear();
  for (int j = 0; j < losa.NumeroColumnas(); ++j)
    losa.EsfuerzoColumnas.push_back(EsfuerzoLosaR(losa, losa.XColumna[j], losa.YColumna[j]));
  losa.EsfuerzoAdicionales.clear();
  for (int i = 0; i < losa.NumeroAdicionales(); ++i)
    losa.EsfuerzoAdicionales.push_back(EsfuerzoLosaR(losa, losa.XAdicional[i], losa.YAdicional[i]));

  // Punching on the critical section at d/2 from the column faces, cut by the mat's edges and
  // holes: an edge or corner column has only the sides that lie on the slab, and only the soil
  // under the slab within the section relieves it.
  const GeometriaCentradaLosaR g = Centrada(losa);
  // The factor 10 turns kgf/cm² into tf/m²: f'c = 210 gives 1.06 · 14.49 · 10 = 153.6.
  const double vc = FactorPunzonadoLosaR * std::sqrt(std::max(0, generales.FC)) * 10;
  for (int j = 0; j < losa.NumeroColumnas(); ++j) {
    auto& c = losa.Columnas[j];
    const auto [x0, y0, x1, y1] = SeccionCriticaLosaR(losa, j, generales.D8);
    // Clips the outline and then each hole to the box, so that area and first moments describe
    // just the soil in contact within the section.
    IntegralesLosaR dentro = Integrales(RecortarCaja(g.contorno, x0, y0, x1, y1));
    for (const auto& h : g.huecos) {
      const IntegralesLosaR hueco = Integrales(RecortarCaja(h, x0, y0, x1, y1));
      dentro.a -= hueco.a;
      dentro.sx -= hueco.sx;
      dentro.sy -= hueco.sy;
    }
    // The stress is linear, so its integral over the section is its value at the section's centroid.
    const double reaccion = dentro.a > 0 ? EsfuerzoLosaR(losa, dentro.sx / dentro.a, dentro.sy / dentro.a) * dentro.a : 0;
    c.Pu = std::fabs(c.P) * losa.FS;
    c.VC = vc;
    c.B0 = PerimetroEnLosa(g, x0, y0, x1, y1);
    // Load and soil relief carry the same factor. For P = 100, FS = 1.55 and 10 tf/m² on 0.81 m²,
    // V = 155 - 12.56 = 142.44; over B0 = 3.6 and d = 0.5 the stress is 142.44 / 1.53 = 93.1
    // tf/m².
    const double V = c.Pu - losa.FS * reaccion;
    c.Vu = c.B0 > 0 ? V / (c.B0 * FactorReduccionLosaR * d) : 0;
    // A negative stress means the soil under the section carries more than the column: no punching.
    c.Estado = c.Vu > c.VC ? QStringLiteral("Falla") : QString();
  }
  // Set last, once every array matches the input; DibujarLosaR draws the plan only when it is
  // true.
  losa.Analizada = true;
  if (error) error->clear();
  return true;
}

}  // namespace cimbra
