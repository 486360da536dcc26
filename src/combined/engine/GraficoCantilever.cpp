#include "combined/engine/GraficoCombinadasFormas.h"

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "combined/engine/VistaForma.h"

namespace cimbra {

// ---------------------------------------------------------------------------------------------
// Strap beam: laid out about x0, halfway between the column axes.

namespace {

// The frame of the strap-beam views: x0 halfway between the column axes, yE the footings'
// underside, yC the plan's centre line. The length plus 1 m takes the share fx of the width, the
// beam, the wider footing and 3.3 m the share fy of the height; the underside lies H/4.8 above the
// middle of the surface shifted down by `bajar` metres.
struct MarcoCantilever : VistaDibujo {
  int yE = 0, yC = 0;
};

bool MarcoDeCantilever(Superficie& sup, const DatosCombinadaT& c, MarcoCantilever& m, double fx, double fy,
                       double bajar) {
  const double W = sup.ScaleWidth(), H = sup.ScaleHeight();
  const double L = c.AX1 / 2.0 + c.S + c.BX2 / 2.0;
  const double Bm = std::max(c.BY1, c.BY2);
  const double Hb = (c.HV + 0.3) + Bm + 3.0;
  if (!EscalarDibujo(std::min(fx * W / (L + 1.0), fy * H / Hb), m.s, m.z)) return false;
  m.x0 = pxc(W / 2.0 + DesplazamientoX);
  const int yp = pxc(H / 2.0 + bajar * m.s + DesplazamientoY);
  m.yE = pxc(yp - H / 4.8);
  m.yC = pxc(m.yE + (Bm / 2.0 + 1.0) * m.s);
  return true;
}

// A dimension line without extension lines, its arrowheads pointing out one pixel inside the ends.
void CotaLibre(Superficie& sup, bool vertical, int fijo, int a, int b) {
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
  LineaCota(sup, x, yArriba, x, yArriba - largo);
  DibujarPuntas(sup, x, yArriba - 1, false, false, false, true, ColorCotaDibujo);
  LineaCota(sup, x, yAbajo, x, yAbajo + largo);
  DibujarPuntas(sup, x, yAbajo + 1, false, false, true, false, ColorCotaDibujo);
}

// The column loads drawn carry half the strap's weight each (factored 1.4 in the factored views);
// the data and the report give P1, P2 and the weight per metre apart, so the drawing says so, in
// 8 points: the drawing report's workbook prints it at a readable size.
QString NotaPesoViga(const DatosCombinadaT& c, bool mayoradas) {
  if (mayoradas)
    return QStringLiteral("PU1 y PU2 incluyen 1.4 × la mitad del peso de la viga: ") + Tres(1.4 * c.PesoViga / 2.0) +
           QStringLiteral(" tf");
  return QStringLiteral("P1 y P2 incluyen la mitad del peso de la viga: ") + Tres(c.PesoViga / 2.0) +
         QStringLiteral(" tf");
}

// Where the strap-beam views put things, in pixels (see MarcoCantilever).
struct EjesCantilever {
  double xc1, xc2, xL1, xR1, xL2, xR2;
};

EjesCantilever EjesDe(const DatosCombinadaT& c, const MarcoCantilever& m) {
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
  const double yT = yE - (c.H1 + c.HV + 0.2) * s;
  const bool solidaria = c.Solidaria != 0;
  constexpr uint32_t kVigaElevacion = RGB(173, 190, 194);

  // Elevation. The beam first: the footings and columns cover its ends.
  if (solidaria) {
    const QPoint p[4] = {{pxc(xc1), pxc(yE - 0.15 * s)}, {pxc(xc2), pxc(yE - 0.15 * s)},
                         {pxc(xc2), pxc(yE - (c.HV + 0.15) * s)}, {pxc(xc1), pxc(yE - (c.HV + 0.15) * s)}};
    PoligonoObstaculo(sup, p, 4, kVigaElevacion, ColorContornoDibujo);
    DibujarBordes(sup, x0, yE - (c.HV / 2.0 + 0.15) * s, c.S, c.HV, s, false, false, true, true);
  } else {
    // Not cast with the footings: its underside rises from footing 1's edge to 0.4 m under its top at column 2.
    const QPoint p[5] = {{pxc(xc1), pxc(yE)}, {pxc(xR1), pxc(yE)}, {pxc(xc2), pxc(yE - (c.HV - 0.4) * s)},
                         {pxc(xc2), pxc(yE - c.HV * s)}, {pxc(xc1), pxc(yE - c.HV * s)}};
    PoligonoObstaculo(sup, p, 5, kVigaElevacion, ColorContornoDibujo);
    const int yV = pxc(yE - c.HV * s);
    LineaSimple(sup, pxc(xc1) + 1, yV + 1, pxc(xc2) - 1, yV + 1, RGB(196, 210, 213));
    LineaSimple(sup, pxc(xc1) + 2, yV + 2, pxc(xc2) - 2, yV + 2, RGB(187, 191, 208));
  }
  LineaAPI(sup, pxc(xR1), pxc(yE), pxc(xL2), pxc(yE), 1, 2, kNegroForma);
  v.Cuerpo(0, 0, c.BX1, c.H1, true, true, true, true);
  v.Cuerpo(0, c.H1, c.AX1, c.H1 + c.HV + 0.2, true, true, true, false);
  const QString tf = QStringLiteral(" tf");
  const double yCarga = yE - (c.H1 + c.HV + 0.8) * s - 15 * z;
  FlechaCarga(sup, pxc(xc1), pxc(yT - 3 * z), z, 40, 10);
  const QString n1 = mayoradas ? QStringLiteral("PU1 = ") : QStringLiteral("P1 = ");
  const QString n2 = mayoradas ? QStringLiteral("PU2 = ") : QStringLiteral("P2 = ");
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
  v.Texto(NotaPesoViga(c, mayoradas), 8,
          [&](MedidaCombinada t) { return QPointF(InicioDentro(sup, xc1 + 15 * z, t.w), yCarga + 2 * t.h + 6 * z); });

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
  const double bajo = solidaria ? 0.15 : 0.0;  // the beam's underside at its deep end
  const int xHV = pxc(x0 - (c.S / 2.0 - c.AX1 / 2.0 - c.BX1 - 0.1) * s);
  CotaLibre(sup, true, xHV, pxc(yE - bajo * s), pxc(yE - (c.HV + bajo) * s));
  v.Texto(Dos(c.HV), 8, [&](MedidaCombinada t) { return QPointF(xHV + 2, yE - (c.HV / 2.0 + bajo) * s - t.h / 2.0); });
  v.Centrado(QStringLiteral("Viga Cantilever"), x0, yE - (c.HV + bajo) * s, true);
  if (solidaria) {
    CotaExterior(sup, pxc(x0), pxc(yE - 0.15 * s), pxc(yE), pxc(0.4 * s));
    v.Texto(QStringLiteral("Mín = ") + Dos(0.15), 8,
            [&](MedidaCombinada t) { return QPointF(x0 + 3, yE + 0.25 * s - t.h / 2.0); });
  }
}

}  // namespace

void DibujarGeometriaCantilever(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoCantilever m;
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
    PoligonoObstaculo(sup, p, 4, relleno, ColorContornoDibujo);
  };
  rect(xL1, xR1, c.BY1, ColorConcretoDibujo);
  DibujarBordes(sup, (xL1 + xR1) / 2.0, yC, c.BX1, c.BY1, s, true, true, true, true);
  rect(xL2, xR2, c.BY2, ColorConcretoDibujo);
  DibujarBordes(sup, (xL2 + xR2) / 2.0, yC, c.BX2, c.BY2, s, true, true, true, true);
  const double xFinViga = x0 + (c.S / 2.0 + c.AX2 / 2.0) * s;
  rect(xL1, xFinViga, c.BV, ColorConcretoDibujo);
  DibujarBordes(sup, (xL1 + xFinViga) / 2.0, yC, c.AX1 / 2.0 + c.S + c.AX2 / 2.0 - 0.02, c.BV, s, false, false, true,
                true);
  CotaExterior(sup, pxc(x0), pxc(yC - (c.BV / 2.0) * s), pxc(yC + (c.BV / 2.0) * s), pxc(0.5 * s));
  v.Texto(Dos(c.BV), 8, [&](MedidaCombinada t) { return QPointF(x0 + 2, yC - (c.BV / 2.0 + 0.25) * s - t.h / 2.0); });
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

void DibujarDiagramasCantilever(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoCantilever m;
  if (!MarcoDeCantilever(sup, c, m, 0.85, 0.8, std::max(c.H1, c.H2))) return;
  const double s = m.s, z = m.z, x0 = m.x0, yE = m.yE;
  VistaForma v(sup, s, z, x0 - (c.S / 2.0 + c.AX1 / 2.0) * s, yE);
  const EjesCantilever j = EjesDe(c, m);
  const bool solidaria = c.Solidaria != 0;
  // The strap's end values: overhang shears and moments, reactions, the largest span moment.
  const double VA1 = c.V1, RV1 = c.V2, RV2 = c.V3, VA2 = c.V4, MA1 = c.MM1, MA2 = c.MM2;
  const double Vmax = std::max({std::fabs(VA1), std::fabs(RV1), std::fabs(RV2), std::fabs(VA2)});
  const double Mmax = std::max({std::fabs(MA1), std::fabs(MA2), std::fabs(c.MMax)});
  const double Wmax = std::max(std::fabs(c.W1), std::fabs(c.W2));
  // Ordinate scales in metres of drawing per unit: the largest value is 1 m (the soil 0.6 m) at
  // zoom 1, and keeps that drawn size under the zoom.
  const double kV = Vmax > 0.0 ? 1.0 / Vmax * FactorZoom / z : 0.0;
  const double kM = Mmax > 0.0 ? 1.0 / Mmax * FactorZoom / z : 0.0;
  const double kW = Wmax > 0.0 ? 0.6 / Wmax * FactorZoom / z : 0.0;
  const double e = Wmax * kW;
  const int yV = pxc(yE + (e + 2.0) * s), yM = pxc(yE + (e + 4.0) * s);

  ElevacionCantilever(v, c, m, true, e);
  auto bloque = [&](const QString& nombre, double xa, double xb, double w, double xTexto) {
    const QPoint p[4] = {{pxc(xa), pxc(yE + 2)}, {pxc(xb), pxc(yE + 2)}, {pxc(xb), pxc(yE + 2 + w * kW * s)},
                         {pxc(xa), pxc(yE + 2 + w * kW * s)}};
    PoligonoObstaculo(sup, p, 4, RGB(203, 188, 231), RGB(35, 21, 60), true);
    // Named and in the unit of the sheet's rows of the same loads.
    v.Texto(nombre + QStringLiteral(" = ") + Dos(w) + QStringLiteral(" tf/m"), 8, [&](MedidaCombinada t) {
      return QPointF(xTexto - t.w / 2.0, yE + 2 + (w / 2.0) * kW * s - t.h / 2.0);
    });
  };
  bloque(QStringLiteral("W1"), j.xL1, j.xR1, c.W1, x0 - (c.S / 2.0 + c.AX1 / 2.0 - c.BX1 / 2.0) * s);
  bloque(QStringLiteral("W2"), j.xL2, j.xR2, c.W2, j.xc2);
  v.Linea(pxc(j.xL1), yV, pxc(j.xR2), yV, 1, 0, kColorCorteForma);
  v.Linea(pxc(j.xL1), yM, pxc(j.xR2), yM, 1, 0, kColorMomentoForma);

  // Strips between the base line and the chord of two ordinates: shear drawn down when positive,
  // moment up.
  auto franja = [&](double xa, double xb, double va, double vb, double ma, double mb) {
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
  auto corteEn = [&](double x) {
    double vx = x <= L1 ? RV1 - c.W1 * x : RV1 - c.W1 * L1;
    if (solidaria && x > a2) vx = RV1 - c.W1 * L1 - c.W2 * (x - a2);
    return vx;
  };
  auto momentoEn = [&](double x) {
    double mx = x <= L1 ? RV1 * x - c.W1 * x * x / 2.0 - MA1 : RV1 * x - c.W1 * L1 * (x - L1 / 2.0) - MA1;
    if (solidaria && x > a2) mx = RV1 * x - c.W1 * L1 * (x - L1 / 2.0) - c.W2 * (x - a2) * (x - a2) / 2.0 - MA1;
    return mx;
  };
  auto tiras = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n && *n > 0 ? int(*n) : 0;
  };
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
  v.Texto(Dos(VA1), 8, [&](MedidaCombinada) { return QPointF(xc1, yV - 2); }, 90);
  v.Texto(Dos(RV1), 8, [&](MedidaCombinada t) { return QPointF(xc1 - t.h, yV + t.w + 2); }, 90);
  if (solidaria) {
    v.Texto(Dos(RV2), 8, [&](MedidaCombinada) { return QPointF(xc2, yV - 2); }, 90);
    v.Texto(Dos(VA2), 8, [&](MedidaCombinada t) { return QPointF(xc2 - t.h, yV + t.w + 2); }, 90);
  }
  v.Texto(QStringLiteral("Mu (tf·m)"), 8, [&](MedidaCombinada t) { return QPointF(xNombre - t.w, yM - t.h / 2.0); });
  v.Texto(QStringLiteral("-") + Dos(MA1), 8, [&](MedidaCombinada) { return QPointF(xc1 + 2, yM + MA1 * kM * s); });
  if (MA2 > 0.0)
    v.Texto(QStringLiteral("-") + Dos(MA2), 8, [&](MedidaCombinada) { return QPointF(xc2 + 2, yM + MA2 * kM * s); });
  v.Texto(Dos(c.MMax), 8, [&](MedidaCombinada t) {
    return QPointF(pxc(x0 - (c.S / 2.0 - c.XMMax) * s) - t.h / 2.0, pxc(yM - c.MMax * kM * s) - 2);
  }, 90);

  // Reference lines from the footing lengths' dimension down past the moment diagram.
  const int yA = pxc(yE + (e + 0.75) * s), yB = pxc(yM + Mmax * kM * s);
  const QPen guia = LapizGDI(1, 4, kNegroForma);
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
  const double Lc = c.S - (c.AX1 + c.AX2) / 2.0;
  if (!(c.SeparacionEstribos > 0.0) || !(Lc > 0.0)) return;
  const auto n = EnteroComprobado<int16_t>(Lc / (c.SeparacionEstribos / 100.0));
  if (!n || *n <= 0) return;
  const int N = *n;
  const double paso = Lc / N;
  double u = 0.0;
  for (int k = 0; k <= N; ++k) {
    const double a = k == 0 ? 0.05 : (k == N ? -0.05 : 0.0);
    estribo(xI1 + (u + a) * s, u + a);
    u += paso;
  }
}

}  // namespace

void DibujarRefuerzoCantilever(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoCantilever m;
  if (!MarcoDeCantilever(sup, c, m, 0.7, 0.7, 0.0)) return;
  const double s = m.s, z = m.z, x0 = m.x0, yE = m.yE, yC = m.yC;
  const double D8 = generales.D8, BYm = std::max(c.BY1, c.BY2);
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
  auto cuerpo = [&](const std::vector<QPointF>& esquinas, uint32_t relleno, bool mascara) {
    std::vector<QPoint> p;
    for (const QPointF& q : esquinas) p.push_back({pxc(q.x()), pxc(q.y())});
    PoligonoObstaculo(sup, p.data(), int(p.size()), relleno, ColorContornoDibujo, mascara);
  };
  auto caja = [&](double xa, double ya, double xb, double yb, uint32_t relleno, bool mascara) {
    cuerpo({{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}}, relleno, mascara);
  };
  // Rise of a loose beam's underside at d metres beyond the edge of footing 1.
  const double tramoSube = (c.AX1 + c.AX2) / 2.0 + c.S - c.BX1;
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
    EstribosCantilever(c, xI1, s, [&](double x, double) { linea(x, yE - (D8 + 0.15) * s, x, yArr, kBarraViga); });
  } else {
    cuerpo({{xL1, yE}, {xR1, yE}, {xO2, yE - (c.HV - 0.4) * s}, {xO2, yE - c.HV * s}, {xL1, yE - c.HV * s}},
           ColorConcretoRefuerzo, false);
    const double yArr = yE - (c.HV - D8) * s;
    linea(xL1 + D8 * s, yArr, xO2 - D8 * s, yArr, kBarraViga);
    linea(xL1 + D8 * s, yArr, xL1 + D8 * s, yE - (c.HV - D8 - 0.15) * s, kBarraViga);
    linea(xO2 - D8 * s, yArr, xO2 - D8 * s, yE - (c.HV - D8 - 0.15) * s, kBarraViga);
    linea(xL1 + D8 * s, yE - D8 * s, xR1 - D8 * s, yE - D8 * s, kBarraViga);
    linea(xR1 - D8 * s, yE - D8 * s, xO2 - D8 * s, yE - (c.HV - 0.4 + D8) * s, kBarraViga);
    linea(xO2 - D8 * s, yE - (c.HV - 0.4 + D8) * s, xO2 - D8 * s, yE - (c.HV - 0.4 + D8 + 0.15) * s, kBarraViga);
    EstribosCantilever(c, xI1, s, [&](double x, double u) {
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
  v.Texto(NotaPesoViga(c, true), 8,
          [&](MedidaCombinada t) { return QPointF(InicioDentro(sup, xc1 + 15 * z, t.w), yCarga + 2 * t.h + 6 * z); });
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
  auto zapataPlanta = [&](double xa, double xb, double ancho, double xTexto, double uCruce, double asx, double asy) {
    caja(xa, yC - ancho / 2.0 * s, xb, yC + ancho / 2.0 * s, ColorConcretoRefuerzo, true);
    const double yBarra = yC + 0.375 * ancho * s;
    linea(xa + D8 * s, yBarra, xb - D8 * s, yBarra);
    v.Centrado(Dos(asx) + porMetro, xTexto, yBarra, true);
    const double xBarra = xa + uCruce * s;
    linea(xBarra, yC - (ancho / 2.0 - D8) * s, xBarra, yC + (ancho / 2.0 - D8) * s);
    v.Texto(Dos(asy) + porMetro, 8, [&](MedidaCombinada t) { return QPointF(xBarra - t.h, yC + t.w / 2.0); }, 90);
  };
  zapataPlanta(xL1, xR1, c.BY1, xc1 + (c.BX1 - c.AX1) / 2.0 * s, 0.75 * c.BX1, std::max(c.ASX1, c.ASMin1),
               std::max(c.AsY1, c.ASMin1));
  zapataPlanta(xL2, xR2, c.BY2, xc2, c.BX2 / 2.0 + 0.375 * c.BX2, std::max(c.ASX2, c.ASMin2),
               std::max(c.AsY2, c.ASMin2));
  {
    const int ya = pxc(yC - c.BV / 2.0 * s), yb = pxc(yC + c.BV / 2.0 * s), xa = pxc(xL1), xb = pxc(xO2);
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
          [&](MedidaCombinada t) { return QPointF(InicioDentro(sup, xO2 + 0.2 * s, t.w), yMedio + t.h / 2.0 + 2 * z); });

  const double yTitulo = yC + (BYm / 2.0 + 1.4 + c.HV) * s;
  v.Titulos(c.Titulo, QStringLiteral("REFUERZO METÁLICO"), xL1, yTitulo);
  v.Colocar();
}

}  // namespace cimbra
