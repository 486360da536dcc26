#include "combined/engine/GraficoCombinadasFormas.h"

#include <QFont>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "combined/engine/VistaForma.h"
#include "platform/drawing/IndiceEtiquetas.h"

namespace cimbra {

namespace {

const QString kCm2Metro = QStringLiteral(" cm2/m");

// ---------------------------------------------------------------------------------------------
// Trapezoid

// Plan corners of the trapezoid, its wider end's upper corner on the pixel row yp.
std::vector<QPoint> PlantaTrapecio(const VistaForma& v, const DatosCombinadaT& c, double yp) {
  const double Bm = std::max(c.BY1, c.BY2);
  auto y = [&](double d) { return pxc(yp + d * v.s); };
  return {{v.X(0), y((Bm - c.BY1) / 2.0)},
          {v.X(c.BX), y((Bm - c.BY2) / 2.0)},
          {v.X(c.BX), y((Bm + c.BY2) / 2.0)},
          {v.X(0), y((Bm + c.BY1) / 2.0)}};
}

// The elevation of every trapezoid view: slab and stubs (bevelled, or filled through to the grid
// in the reinforcement view), the column loads (service in the geometry, factored in the others),
// the chain through the column axes (its line hCadena m under the slab's mid-depth, its values'
// tops `bajada` pixels under the line, the spacing's value on the footing's centre xCentro), the
// thickness and the end distances. h runs down from the slab's underside.
void ElevacionTrapecio(VistaForma& v, const DatosCombinadaT& c, double xCentro, bool mayoradas, bool refuerzo,
                       double hCadena, double bajada) {
  Superficie& sup = v.sup;
  const double H = c.H, z = v.z, a = c.L1 + c.AX1 / 2.0, cc = c.L2 + c.AX2 / 2.0;
  auto X = [&](double d) { return v.X(d); };
  auto Yd = [&](double h) { return v.Yd(-h); };
  auto Y = [&](double h) { return v.Y(-h); };
  auto texto = [&](const QString& t, auto posicion) { v.Texto(t, 8, posicion); };
  const int Ye = Y(0), x1 = X(a), x2 = X(c.BX - cc);
  auto caja = [&](double da, double db, double ha, double hb, double bx, double by, bool abajo) {
    v.Poligono({{X(da), Y(ha)}, {X(db), Y(ha)}, {X(db), Y(hb)}, {X(da), Y(hb)}}, refuerzo);
    if (!refuerzo) DibujarBordes(sup, v.Xd((da + db) / 2.0), Yd((ha + hb) / 2.0), bx, by, v.s, true, true, true, abajo);
  };
  caja(0, c.BX, -H, 0, c.BX, H, true);
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  // Each column's load and moment start 15 pixels right of its arrow. Where column 1's would end
  // no farther from column 2's arrow than that, with a label's air (the columns close at the view's
  // scale), they end 15 pixels left of their own arrow instead: there they read as column 2's.
  const int aire = std::max(2, pxc(v.Medir(sup, QStringLiteral("0")).h / 4.0));
  auto columna = [&](double da, double ax, int xe, const QString& carga, const QString& momento, bool fuera) {
    caja(da, da + ax, -H - 0.8, -H, ax, 0.8, false);
    FlechaCarga(sup, xe, pxc(Y(-H - 0.8) - 3 * z), z, 45, 10);
    const auto x = [&](MedidaCombinada m) { return fuera ? pxc(xe - 15 * z - m.w) : pxc(xe + 15 * z); };
    texto(carga, [&](MedidaCombinada m) { return QPointF(x(m), pxc(Yd(-H - 0.8) - 65 * z) + m.h); });
    texto(momento, [&](MedidaCombinada m) { return QPointF(x(m), pxc(Yd(-H - 0.8) - 45 * z) + m.h); });
  };
  auto columnas = [&](const QString& carga1, const QString& momento1, const QString& carga2, const QString& momento2) {
    const double ancho1 = std::max(v.Medir(sup, carga1).w, v.Medir(sup, momento1).w);
    const bool fuera = pxc(x1 + 15 * z) + ancho1 + aire > pxc(x2 - 15 * z);
    columna(c.L1, c.AX1, x1, carga1, momento1, fuera);
    columna(c.BX - c.L2 - c.AX2, c.AX2, x2, carga2, momento2, false);
  };
  if (mayoradas)
    columnas(QStringLiteral("PU1 = ") + Tres(c.PU1) + tf, QStringLiteral("MU1 = ") + Tres(c.Mu1) + tfm,
             QStringLiteral("PU2 = ") + Tres(c.PU2) + tf, QStringLiteral("MU2 = ") + Tres(c.Mu2) + tfm);
  else
    columnas(QStringLiteral("P1 = ") + Tres(c.P1) + tf, QStringLiteral("M1 = ") + Tres(c.M1) + tfm,
             QStringLiteral("P2 = ") + Tres(c.P2) + tf, QStringLiteral("M2 = ") + Tres(c.M2) + tfm);

  // The chain through the column axes, the depth and the end distances.
  const int yC = Y(H / 2.0 + hCadena);
  LineaCota(sup, X(0), yC, X(c.BX), yC);
  for (int x : {X(0), x1, x2, X(c.BX)}) LineaCota(sup, x, Y(H / 2.0 + hCadena - 0.2), x, Y(H / 2.0 + hCadena + 0.3));
  const int yValores = pxc(Yd(H / 2.0 + hCadena) + bajada);
  DibujarPuntas(sup, X(0) + 1, yC, true, false, false, false, ColorCotaDibujo);
  for (int x : {x1, x2}) {
    DibujarPuntas(sup, x + 1, yC, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, x - 1, yC, false, true, false, false, ColorCotaDibujo);
  }
  DibujarPuntas(sup, X(c.BX) - 1, yC, false, true, false, false, ColorCotaDibujo);
  auto valor = [&](double xc) {
    return [xc, yValores](MedidaCombinada m) { return QPointF(pxc(xc - m.w / 2.0), yValores); };
  };
  texto(Dos(c.S), valor(xCentro));
  texto(Dos(a), valor(X(a / 2.0)));
  texto(Dos(cc), valor(X(c.BX - cc / 2.0)));
  LineaCota(sup, X(c.BX + 0.2), Ye, X(c.BX + 0.6), Ye);
  // Where the soil's load at end 2 is small its value comes right under this line: it keeps from
  // the line the air a label keeps from its neighbour, a quarter of its letters' height.
  sup.RegistrarObstaculo(QLineF(X(c.BX + 0.2), Ye, X(c.BX + 0.6), Ye), 2.0 * aire);
  LineaCota(sup, X(c.BX + 0.2), Y(-H), X(c.BX + 0.6), Y(-H));
  LineaCota(sup, X(c.BX + 0.4), Ye, X(c.BX + 0.4), Y(-H));
  DibujarPuntas(sup, X(c.BX + 0.4), Ye - 1, false, false, false, true, ColorCotaDibujo);
  DibujarPuntas(sup, X(c.BX + 0.4), Y(-H) + 1, false, false, true, false, ColorCotaDibujo);
  texto(Dos(H), [&](MedidaCombinada m) { return QPointF(pxc(X(c.BX + 0.3) + m.w / 2.0), pxc(Y(-H / 2.0) - m.h / 2.0)); });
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

void DibujarGeometriaTrapezoidal(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double BX = c.BX, H = c.H;
  const double Bm = std::max(c.BY1, c.BY2);
  const bool pantalla = ModoExportacion == 0;
  double s = 0, z = 1;
  if (!EscalaForma(sup, BX + 1.0, Bm + H + kAltoPedestal + 2.0, pantalla ? 0.6 : 0.8, pantalla ? 0.75 : 0.8, s, z))
    return;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const int X0 = pxc(SW / 2.0 + DesplazamientoX);
  const int Y0 = pxc(SH / 2.0 + (H / 2.0) * s + DesplazamientoY);
  const int Ye = pxc(Y0 - SH / 4.5);
  VistaForma v(sup, s, z, X0 - (BX / 2.0) * s, Ye);
  ElevacionTrapecio(v, c, X0, false, false, 0.3, 0);

  // Plan: the trapezoid with its two ends bevelled, symmetric about the axis yc.
  const int Yp = pxc((H / 2.0 + 0.9) * s + Ye);
  v.Poligono(PlantaTrapecio(v, c, Yp));
  const double yc = Yp + (Bm / 2.0) * s;
  DibujarBordes(sup, X0, yc, BX, c.BY1, s, true, false, false, false);
  DibujarBordes(sup, X0, yc, BX, c.BY2, s, false, true, false, false);
  v.Seccion(c.L1, c.L1 + c.AX1, yc, c.AY1);
  v.Seccion(BX - c.L2 - c.AX2, BX - c.L2, yc, c.AY2);
  v.CotaH(0, BX, Yp + (Bm + 0.5) * s, BX);
  // Each end's width just outside its line at end 1; at end 2 asked for over its own line, where
  // the placement takes it clear.
  v.CotaV(v.X(-0.4), pxc(yc + c.BY1 / 2.0 * s), pxc(yc - c.BY1 / 2.0 * s), c.BY1,
          [&](MedidaCombinada m) { return v.X(-0.45) - m.h; });
  v.CotaV(v.X(BX + 0.4), pxc(yc + c.BY2 / 2.0 * s), pxc(yc - c.BY2 / 2.0 * s), c.BY2,
          [&](MedidaCombinada m) { return pxc(v.X(BX + 0.3) + m.h / 2.0); });
  // Each column's AX just under its section, AY reading up beside its right face.
  auto lados = [&](double uAxis, double uCara, double ax, double ay) {
    v.Texto(Dos(ax), 8, [&](MedidaCombinada m) {
      return QPointF(pxc(v.Xd(uAxis) - m.w / 2.0), pxc(pxc(yc + ay / 2.0 * s) + m.h / 4.0));
    });
    v.Texto(Dos(ay), 8, [&](MedidaCombinada m) { return QPointF(v.Xd(uCara) + 2, yc + m.w / 2.0); }, 90);
  };
  lados(c.L1 + c.AX1 / 2.0, c.L1 + c.AX1, c.AX1, c.AY1);
  lados(BX - c.L2 - c.AX2 / 2.0, BX - c.L2, c.AX2, c.AY2);
  v.Titulos(c.Titulo, QStringLiteral("GEOMETRÍA"), v.X(0), pxc((Bm + 0.85) * s + Yp));
  v.Colocar();
}

void DibujarDiagramasTrapezoidal(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const double Bm = std::max(c.BY1, c.BY2), H = c.H;
  const bool pantalla = ModoExportacion == 0;
  const double sx = SW * (pantalla ? 0.65 : 0.8) / (c.BX + 1.0);
  double sy = pantalla ? SH * 0.73 / (Bm + H + 0.8 + 1.8) : SH * 0.8 / (Bm + H + 0.6);
  // That height share leaves the diagrams out: keep the loads' labels above and the title lines
  // (75 pixels under the diagrams' lowest guide line) on the surface. The share (whose widths this
  // view does not draw) and that room for the loads give way first, as far as the loads' labels
  // stay on the surface, to the room the span's largest moment needs written level over its peak
  // (below): under the shear axis, and from the zero-shear line to column 2's shear value. Only
  // where that value does not already read upwards at the share, which then stays.
  const double yBase = std::round(SH / 2.0) - SH / 4.5;
  const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
  const double Vmax = std::max({std::fabs(c.V1), std::fabs(c.V2), std::fabs(c.V3), std::fabs(c.V4)});
  const MedidaCombinada maximo = MedirTexto(sup, Dos(c.MMax), 8, 1.0);
  // The span's shear fill under its axis, in pixels, at t metres from column 1 (0 past zero shear);
  // kVs: pixels per unit of shear.
  auto bajoElCorte = [&](double t, double kVs) {
    return std::max(0.0, -(c.Qu2 * t + (c.QU3 - c.Qu2) * t * t / (2.0 * c.S) - c.V2) * kVs);
  };
  // Whether the span's largest moment, m, reads upwards from just over its peak (yPico) under the
  // shear's axis yV and its fill just left of the zero-shear line, with a label's air; s: pixels per
  // metre.
  auto paradoCabe = [&](const MedidaCombinada& m, int yV, int yPico, double kVs, double s) {
    return yPico - 3 - m.w >=
           yV + bajoElCorte(std::max(0.0, c.XMMax - (m.h + 1.0) / s), kVs) + std::max(2.0, m.h / 4.0);
  };
  // The same at zoom 1 with no pan, at a scale of sb pixels per metre.
  auto paradoCabeA = [&](double sb) {
    const double ye = pxc(pxc(SH / 2.0) - SH / 4.5);
    const int yV = pxc(ye + (H / 2.0 + 2.1) * sb), yM = pxc(ye + (H / 2.0 + 4.0) * sb);
    const double kMs = Mmax > 0.0 ? 0.8 / Mmax * sb : 0.0, kVs = Vmax > 0.0 ? 0.8 / Vmax * sb : 0.0;
    return paradoCabe(maximo, yV, pxc(yM - c.MMax * kMs), kVs, sb);
  };
  const double sinElMaximo = std::min(sy, (yBase - 75.0) / (H + 0.8));
  const double abajo = (SH - 8.0 - 75.0 - yBase) / (H / 2.0 + 4.3 + 0.8);
  double paraElMaximo = 0.0;
  if (c.MMax > 0.0 && c.XMMax > 0.0 && c.XMMax < c.S && !paradoCabeA(std::min(sx, std::min(sinElMaximo, abajo)))) {
    // Over the peak 3 pixels, with a label's air under the axis; beside the line 2 pixels, then
    // column 2's shear value, reading up left of its axis a few pixels off its guide line.
    const double aire = std::max(2.0, maximo.h / 4.0);
    paraElMaximo = std::max((3.0 + maximo.h + aire) / (1.9 - 0.8 * c.MMax / Mmax),
                            (2.0 + maximo.w + aire + maximo.h + 4.0) / (c.S - c.XMMax));
    // How far over the stubs the loads' labels, or the note over them, reach.
    const double sobreLasCargas = NotaParDeMomentos(c).isEmpty() ? 65.0 - maximo.h : 69.0;
    paraElMaximo = std::min(paraElMaximo, (yBase - sobreLasCargas - 2.0) / (H + 0.8));
  }
  sy = std::min(std::max(sinElMaximo, paraElMaximo), abajo);
  double s = 0, z = 1;
  if (!EscalarDibujo(sx > sy ? sy : sx, s, z)) return;
  const int X0 = pxc(SW / 2.0 + DesplazamientoX), Y0 = pxc(SH / 2.0 + DesplazamientoY);
  const int Ye = pxc(Y0 - SH / 4.5);
  auto Xd = [&](double d) { return X0 - (c.BX / 2.0) * s + d * s; };
  auto X = [&](double d) { return pxc(Xd(d)); };
  auto Yd = [&](double h) { return Ye + h * s; };
  auto Y = [&](double h) { return pxc(Yd(h)); };
  const double a = c.L1 + c.AX1 / 2.0, cc = c.L2 + c.AX2 / 2.0;
  const double Wmax = std::max(std::fabs(c.Qu1), std::fabs(c.QU4));
  const double kV = Vmax > 0.0 ? 0.8 / Vmax * FactorZoom / z : 0.0;
  const double kM = Mmax > 0.0 ? 0.8 / Mmax * FactorZoom / z : 0.0;
  const double kW = Wmax > 0.0 ? 0.4 / Wmax * FactorZoom / z : 0.0;
  const int x1 = X(a), x2 = X(c.BX - cc);
  const int yV = Y(H / 2.0 + 2.1), yM = Y(H / 2.0 + 4.0);
  const double Yb = Yd(H / 2.0 + 4.3 + Mmax * kM);
  VistaForma v(sup, s, z, Xd(0), Ye);
  auto texto = [&](const QString& t, auto posicion, double angulo = 0) { v.Texto(t, 8, posicion, angulo); };
  // Elevation, loads and the soil's load per metre, linear from end to end.
  ElevacionTrapecio(v, c, X0, true, false, 0.6, 0);
  // A line above the loads, between the columns.
  if (const QString nota = NotaParDeMomentos(c); !nota.isEmpty())
    texto(nota, [&](MedidaCombinada m) { return QPointF((x1 + x2 - m.w) / 2.0, pxc(Yd(-H - 0.8) - 69 * z)); });
  {
    const QPoint p[4] = {{X(0), Ye + 2}, {X(0), pxc(Ye + 2 + c.Qu1 * kW * s)}, {X(c.BX), pxc(Ye + 2 + c.QU4 * kW * s)},
                         {X(c.BX), Ye + 2}};
    PoligonoObstaculo(sup, p, 4, RGB(203, 188, 231), RGB(35, 21, 60), true);
  }
  texto(QStringLiteral("WU = ") + Dos(c.Qu1) + QStringLiteral(" tf/m"), [&](MedidaCombinada m) {
    return QPointF(X(-0.1) - m.w, pxc(pxc(Ye + 2 + (c.Qu1 / 2.0) * kW * s) - m.h / 2.0));
  });
  texto(QStringLiteral("WU = ") + Dos(c.QU4) + QStringLiteral(" tf/m"), [&](MedidaCombinada m) {
    return QPointF(X(c.BX + 0.1), pxc(pxc(Ye + 2 + (c.QU4 / 2.0) * kW * s) - m.h / 2.0));
  });

  // Diagrams in three stretches, each under its own linear load and from its own start values.
  v.Linea(X(0), yV, X(c.BX), yV, 1, 0, kColorCorteForma);
  v.Linea(X(0), yM, X(c.BX), yM, 1, 0, kColorMomentoForma);
  struct Tramo {
    double d0, Lg, w0, w1, v0, m0, V, M;  // V, M: the reaction and moment carried in from the column
  };
  const Tramo tramos[3] = {{0.0, a, c.Qu1, c.Qu2, 0.0, 0.0, 0.0, 0.0},
                           {a, c.S, c.Qu2, c.QU3, -c.V2, c.MM1, c.V2, c.MM1},
                           {c.BX - cc, cc, c.QU3, c.QU4, -c.V4, c.MM2, c.V4, c.MM2}};
  auto rebanadas = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n && *n > 0 ? int(*n) : 0;
  };
  for (const Tramo& t : tramos) {
    const int n = rebanadas(t.Lg);
    if (n == 0) continue;
    const double h = t.Lg / n;
    auto W = [&](double u) { return t.w0 * u + (t.w1 - t.w0) * u * u / (2.0 * t.Lg); };
    auto Mw = [&](double u) { return t.w0 * u * u / 2.0 + (t.w1 - t.w0) * u * u * u / (6.0 * t.Lg); };
    double ua = 0.0, qa = t.v0, pa = t.m0;
    for (int i = 1; i <= n; ++i) {
      const double ub = ua + h, qb = W(ub) - t.V, pb = t.M - t.V * ub + Mw(ub);
      const QPoint corte[4] = {{X(t.d0 + ua), yV}, {X(t.d0 + ub), yV}, {X(t.d0 + ub), pxc(yV - qb * kV * s)},
                               {X(t.d0 + ua), pxc(yV - qa * kV * s)}};
      PoligonoLleno(sup, corte, 4, RGB(165, 191, 235), kColorCorteForma);
      sup.RegistrarObstaculo(QLineF(corte[2], corte[3]), 1);
      const QPoint momento[4] = {{X(t.d0 + ua), yM}, {X(t.d0 + ub), yM}, {X(t.d0 + ub), pxc(yM + pb * kM * s)},
                                 {X(t.d0 + ua), pxc(yM + pa * kM * s)}};
      PoligonoLleno(sup, momento, 4, RGB(247, 194, 187), kColorMomentoForma);
      sup.RegistrarObstaculo(QLineF(momento[2], momento[3]), 1);
      ua = ub;
      qa = qb;
      pa = pb;
    }
  }
  // The axes name their units, as every diagram of the program does.
  texto(QStringLiteral("VU (tf)"), [&](MedidaCombinada m) { return QPointF(X(-0.3) - m.w, pxc(yV - m.h / 2.0)); });
  texto(Dos(c.V1), [&](MedidaCombinada) { return QPointF(x1, Y(H / 2.0 + 2.05)); }, 90);
  texto(Dos(c.V2), [&](MedidaCombinada m) { return QPointF(x1 - m.h, Y(H / 2.0 + 2.15) + m.w); }, 90);
  texto(Dos(c.V3), [&](MedidaCombinada) { return QPointF(x2, Y(H / 2.0 + 2.05)); }, 90);
  texto(Dos(c.V4), [&](MedidaCombinada m) { return QPointF(x2 - m.h, Y(H / 2.0 + 2.15) + m.w); }, 90);
  texto(QStringLiteral("Mu (tf·m)"), [&](MedidaCombinada m) { return QPointF(X(-0.3) - m.w, pxc(yM - m.h / 2.0)); });
  const int xm = X(a + c.XMMax), yPico = pxc(yM - c.MMax * kM * s);
  // The span's largest moment reads upwards from just over its peak, outside the fill (where the
  // shear passes zero the shear diagram leaves that room), one pixel clear of the guide line. Where
  // that room, under the shear's axis and its fill just left of the line, is shorter than the value
  // and a label's air (a deep footing's small scale), the value is written level over the peak,
  // just right of the line, where the shear runs above its axis. Where column 2's shear value takes
  // that place (a short span), it goes just left of the line if it clears the shear's fill there,
  // else upright just right of the line if that fits, else level as near centred over the peak as
  // clears the fill and column 2's value, across the zero-shear line (whose guide alone may cross
  // it) where the right one reaches column 2's line. Otherwise the right one moves, looking first
  // between the axes.
  {
    const MedidaCombinada m = v.Medir(sup, Dos(c.MMax));
    if (paradoCabe(m, yV, yPico, kV * s, s)) {
      texto(Dos(c.MMax), [&](MedidaCombinada) { return QPointF(xm - m.h - 1, yPico - 3); }, 90);
    } else {
      const double aire = std::max(2.0, m.h / 4.0);
      const MedidaCombinada m4 = v.Medir(sup, Dos(c.V4));
      const int y4 = Y(H / 2.0 + 2.15);
      const QRectF delCorte2(x2 - m4.h - aire, y4 - aire, m4.h + 2.0 * aire, m4.w + 2.0 * aire);
      auto libre = [&](const QRectF& caja) {
        return caja.left() > x1 + 1 && caja.right() < x2 - 1 && !caja.intersects(delCorte2) &&
               caja.top() >= yV + bajoElCorte(c.XMMax - (xm - caja.left()) / s, kV * s) + aire;
      };
      // None free: the first, moved.
      const QRectF derecha(xm + 2, yPico - 3 - m.h, m.w, m.h), izquierda(xm - 2 - m.w, yPico - 3 - m.h, m.w, m.h);
      const QRectF parado(xm + 1, yPico - 3 - m.w, m.h, m.w);
      // Over the peak, across the line: from centred outwards, as long as the line crosses it; only
      // where the right one reaches column 2's line, whose value stands there (moved, it would leave
      // the span and read as end 2's moment).
      std::optional<QRectF> centrado;
      const bool tapada = derecha.right() >= x2 - 1;
      for (int d = 0; tapada && !centrado && d < m.w / 2.0 - 2.0; ++d)
        for (int lado : {-1, 1}) {
          const QRectF caja(pxc(xm - m.w / 2.0) + lado * d, yPico - 3 - m.h, m.w, m.h);
          if (!centrado && libre(caja)) centrado = caja;
        }
      const QRect entre(QPoint(x1 + 1, yV + 1), QPoint(x2 - 1, yM - 1));
      if (!libre(derecha) && libre(izquierda)) {
        texto(Dos(c.MMax), [&](MedidaCombinada) { return izquierda.topLeft(); });
      } else if (!libre(derecha) && libre(parado)) {
        texto(Dos(c.MMax), [&](MedidaCombinada) { return parado.bottomLeft(); }, 90);
      } else if (!libre(derecha) && centrado) {
        texto(Dos(c.MMax), [&](MedidaCombinada) { return centrado->topLeft(); });
        v.Cruzables({QLineF(xm, Y(H / 2.0 + 0.9), xm, pxc(Yb))}, entre);
      } else {
        texto(Dos(c.MMax), [&](MedidaCombinada) { return derecha.topLeft(); });
      }
      v.ZonaEntera(entre);
    }
  }
  texto(QStringLiteral("-") + Dos(c.MM1), [&](MedidaCombinada) { return QPointF(X(a + 0.05), pxc(yM + c.MM1 * kM * s)); });
  texto(QStringLiteral("-") + Dos(c.MM2),
        [&](MedidaCombinada) { return QPointF(X(c.BX - cc + 0.05), pxc(yM + c.MM2 * kM * s)); });
  const QPen guia = LapizGDI(1, 4, kNegroForma);
  for (int x : {X(0), x1, x2, xm, X(c.BX)}) {
    sup.TrazarLinea(guia, x, Y(H / 2.0 + 0.9), x, pxc(Yb));
    sup.RegistrarObstaculo(QLineF(x, Y(H / 2.0 + 0.9), x, pxc(Yb)), 1);
  }
  // Stations: the distance from the nearer end of each stretch.
  const double yEst = pxc(Yb + 25 * z);
  std::vector<EstacionDiagrama> lista;
  auto estacion = [&](int x, double valor, bool extremo) { lista.push_back({double(x), valor, extremo}); };
  auto estaciones = [&](double d0, double Lg, bool conInicio) {
    const int n = rebanadas(Lg);
    if (n == 0) return;
    const double h = Lg / n;
    double t = 0.0;
    for (int i = 0; i <= n; ++i) {
      if (i > 0 || conInicio) estacion(X(d0 + t), t <= Lg / 2.0 ? t : Lg - t, i == 0 || i == n);
      t += h;
    }
  };
  if (c.L1 > 0.0) {
    estaciones(0.0, a, true);
    estaciones(a, c.S, false);
  } else if (c.L1 == 0.0) {
    estacion(X(0), c.AX1 / 2.0, true);
    estaciones(a, c.S, true);
  }
  if (c.L2 > 0.0)
    estaciones(c.BX - cc, cc, false);
  else if (c.L2 == 0.0)
    estacion(X(c.BX), c.AX2 / 2.0, true);
  for (const EstacionDiagrama& e : EstacionesConRotulo(lista, MedirTexto(sup, Dos(0), 8, z).h))
    texto(Dos(e.valor), [&](MedidaCombinada m) { return QPointF(pxc(e.x - m.h / 2.0), yEst); }, 90);
  texto(QStringLiteral("Progr. (m)"), [&](MedidaCombinada m) { return QPointF(pxc(Xd(-0.1) - 10 * z) - m.w, yEst - m.h); });
  // The title and the view's name under it, one block, placed after the distances' values so that
  // none of them parts the two.
  v.Titulos(c.Titulo, QStringLiteral("CORTES Y MOMENTOS (Mayorados)"), X(0), Yb + 40 * z);
  v.Colocar();
}

void DibujarRefuerzoTrapezoidal(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const double Bm = std::max(c.BY1, c.BY2), H = c.H, BX = c.BX, D8 = generales.D8;
  const bool pantalla = ModoExportacion == 0;
  const double sx = SW * (pantalla ? 0.65 : 0.8) / (BX + 1.0);
  double sy = pantalla ? SH * 0.73 / (Bm + H + 0.8 + 1.8) : SH * 0.8 / (Bm + H + 0.6);
  // That height share leaves the band section out: keep the loads' labels above and the title
  // lines (5.6 m under the slab's mid-depth, 40 pixels tall) on the surface. The share (whose widths
  // this view does not draw) and the loads' room give way first to the 0.9 m between the length
  // chain and the top bar and the 0.7 m between the top bar and the minimum's line: they hold the
  // top steel's value 3 pixels over its bar and the minimum's 2 pixels over its line, each farther
  // from the line above it, by a label's air, than from its own.
  const double yBase = std::round(SH / 2.0) - SH / 4.5;
  const double letra = MedirTexto(sup, QStringLiteral("0"), 8, 1.0).h, aire = std::max(2.0, letra / 4.0);
  const double paraLosValores = std::max((letra + 3.0 + 3.0 + aire) / 0.9, (letra + 2.0 + 2.0 + aire) / 0.7);
  sy = std::min(std::max(std::min(sy, (yBase - 75.0) / (H + 0.8)), paraLosValores),
                (SH - 8.0 - 40.0 - yBase) / (H / 2.0 + 5.6));
  double s = 0, z = 1;
  if (!EscalarDibujo(sx > sy ? sy : sx, s, z)) return;
  const int X0 = pxc(SW / 2.0 + DesplazamientoX), Y0 = pxc(SH / 2.0 + DesplazamientoY);
  const int Ye = pxc(Y0 - SH / 4.5);
  VistaForma v(sup, s, z, X0 - (BX / 2.0) * s, Ye);
  // Zoomed or panned it is the view laid out whole, enlarged or moved: its labels go where that view
  // put them.
  v.ComoEnVistaEntera();
  // d: metres from end 1; h: metres below the underside of the upper elevation.
  auto Xd = [&](double d) { return v.Xd(d); };
  auto X = [&](double d) { return v.X(d); };
  auto Yd = [&](double h) { return v.Yd(-h); };
  auto Y = [&](double h) { return v.Y(-h); };
  // Zoomed or panned, a label of the part shown may be cut by the picture's edge; laid out whole,
  // the view keeps every label on it.
  const double zoom = ZoomDibujo();
  const bool ampliada = zoom != 1.0 || DesplazamientoX != 0 || DesplazamientoY != 0;
  // The view's fixed point (the elevation's underside at the surface's middle column) as the view
  // laid out whole, with no pan, has it.
  const int x0Entero = pxc(SW / 2.0), yeEntero = pxc(pxc(SH / 2.0) - SH / 4.5);
  // Zoomed or panned, where the view laid out whole put the label of `texto` that is the next one of
  // that text, enlarged about the fixed point and moved by the pan: the place found for it on the
  // whole drawing, which the part shown may not hold.
  const auto enVistaEntera = [&](const QString& texto) -> std::optional<QPoint> {
    const std::optional<QPoint> p = PuestaEnVistaEntera(sup, texto);
    if (!p) return std::nullopt;
    return QPoint(X0 + RedondearPixel((p->x() - x0Entero) * zoom), Ye + RedondearPixel((p->y() - yeEntero) * zoom));
  };
  const double a = c.L1 + c.AX1 / 2.0, cc = c.L2 + c.AX2 / 2.0;
  const double Asmin = c.D * 0.002 * 10000.0;
  // The part of each band towards its end, from the column axis.
  const double e1 = c.L1 > 0.0 ? std::min(c.AX1 / 2.0 + 0.75 * c.D, a) : c.AX1 / 2.0;
  const double e2 = c.L2 > 0.0 ? std::min(c.AX2 / 2.0 + 0.75 * c.D, cc) : c.AX2 / 2.0;
  const double xm = X0 + ((c.L1 - c.L2) / 2.0) * s;
  const int grueso = std::max(1, pxc(2 * z));
  const QString cm2 = QStringLiteral(" cm2/metro");
  auto porMetro = [&](double area, double ancho) { return Dos(AceroColocadoPorMetro(area, ancho, Asmin)) + cm2; };
  auto transversal = [&](double valor) { return QLatin1Char(' ') + Dos(valor) + cm2; };

  ElevacionTrapecio(v, c, X0, true, true, 0.3, 2 * z);

  // Mats, and each column's dowels with their feet and ties.
  v.BarraConGanchos(D8, BX - D8, H - D8, -1);
  v.BarraConGanchos(D8, BX - D8, D8, 1);
  const double t = (H + 0.8 - D8 - 0.2) / 6.0;
  auto anclajes = [&](double uExt, double uInt, double pieExt, double pieInt) {
    for (auto [u, pie] : {std::pair{uExt, pieExt}, std::pair{uInt, pieInt}}) {
      v.Barra(u, D8 + 0.05, u, H + 1.0, 1);
      v.Barra(u, D8 + 0.05, pie, D8 + 0.05, 1);
    }
    for (int k = 0; k <= 6; ++k)
      v.Linea(X(uExt), Y(-(D8 + 0.1 + k * t)), X(uInt), Y(-(D8 + 0.1 + k * t)), 1, 0, ColorContornoDibujo);
  };
  anclajes(c.L1 + 0.05, c.L1 + c.AX1 - 0.05, c.L1 > 0.0 ? c.L1 - 0.25 : c.L1 + 0.3, c.L1 + c.AX1 + 0.25);
  anclajes(BX - c.L2 - 0.05, BX - c.L2 - c.AX2 + 0.05, c.L2 > 0.0 ? BX - c.L2 + 0.25 : BX - c.L2 - 0.3,
           BX - c.L2 - c.AX2 - 0.25);

  // Reference lines and the bar schedules: the span's top steel, the minimum bottom steel and the
  // bottom bar from each end past its column.
  for (double d : {0.0, a, BX - cc, BX}) v.Linea(X(d), Y(H / 2.0 + 0.6), X(d), Y(H / 2.0 + 2.5), 1, 4, kNegroForma);
  const double hS = H / 2.0 + 1.2, hI = H / 2.0 + 1.9;
  // Each schedule's value keeps to its own bar's side wherever it has to slide along it: over the
  // top bar, between the bars (the minimum), under the bottom bars down to the section's stubs. On
  // the other side a value would read as a second one of the bar there.
  // Over the top bar that side ends under the length chain's line: where the chain's values leave
  // no room under them the value slides along its row beside them, never up onto the chain.
  const int yCadena = Y(H / 2.0 + 0.3), ySuperior = Y(hS), yInferior = Y(hI);
  const int yPedestales = Y(H / 2.0 + 3.9 - H - kAltoPedestal);
  // The rows from `arriba` to under `abajo` across the surface as the view laid out whole has it:
  // zoomed or panned, across that surface enlarged and moved, past the part shown.
  const int izquierdaEntera = X0 - RedondearPixel(zoom * x0Entero);
  const int anchoEntero = X0 + RedondearPixel(zoom * (SW - x0Entero)) - izquierdaEntera;
  const auto filas = [&](int arriba, int abajo) { return QRect(izquierdaEntera, arriba, anchoEntero, std::max(1, abajo - arriba)); };
  const auto lado = [&](int arriba, int abajo) { v.ZonaEntera(filas(arriba, abajo)); };
  v.BarraConGanchos(D8, BX - D8, -hS, -1, grueso);
  const size_t elSuperior = v.Guardadas();
  v.Centrado(porMetro(c.AsT, c.La3), X0, Yd(hS) - 3 * z, true);
  if (ampliada) v.EnteraOFuera();
  lado(yCadena + 1, ySuperior);
  // Slid along its row, it keeps a line clear of the chain's values: right under one, or beside one
  // on its rows, it would read as that length's second line or as a part of it. Pushed no further
  // than its air, it stays over the middle of its bar.
  v.RenglonLibre();
  v.Linea(X(D8), Y(hI), X(BX - D8), Y(hI), 1, 2, kNegroForma);
  // Where the view is drawn so small that the row between the bars leaves the value less air over
  // it than under it, its bottom comes down onto its own line's row: it still reads as that line's,
  // not as a second value of the top bar.
  const double altoDelMinimo = v.Medir(sup, Dos(Asmin) + cm2).h;
  double bajoMinimo = Yd(hI) - 2 * z;
  if (bajoMinimo - altoDelMinimo - Yd(hS) <= 2 * z) bajoMinimo = yInferior;
  const size_t elMinimo = v.Guardadas();
  const double altoMinimo = v.Centrado(Dos(Asmin) + cm2, xm, bajoMinimo, true);
  if (ampliada) v.EnteraOFuera();
  // Where the footing is deep the band section's top (drawn below) rises into the row between the
  // bars: the minimum's value may stand over that edge and its stubs' feet, which read as no bar,
  // as long as the section's top mat stays under it. Pushed off them it would come up against the
  // top bar, and read as that bar's.
  const double hArriba = H / 2.0 + 3.9 - H, hAbajo = H / 2.0 + 4.4;
  const int ySeccionArriba = Y(hArriba);
  const int bajoDelMinimo = RedondearPixel(bajoMinimo - altoMinimo) + int(altoMinimo);  // the row under its box
  if (ySeccionArriba >= bajoMinimo - altoMinimo && ySeccionArriba <= bajoMinimo + 1 && Y(hArriba + 2 * D8) >= bajoDelMinimo)
    v.Cruzables({QLineF(QPoint(X(0), ySeccionArriba), QPoint(X(BX), ySeccionArriba)),
                 QLineF(QPoint(X(c.L1 + c.AX1), ySeccionArriba), QPoint(X(c.L1), ySeccionArriba)),
                 QLineF(QPoint(X(BX - c.L2), ySeccionArriba), QPoint(X(BX - c.L2 - c.AX2), ySeccionArriba))},
                QRect());
  lado(ySuperior, yInferior);
  // Where the top steel's value has slid off the footing, past its bar's ends, the minimum's keeps a
  // line clear of it there, as the bottom steel's values keep of the minimum's (below).
  v.ApartadaDe(elSuperior, X(D8), X(BX - D8), filas(ySuperior, yInferior));
  const double largo1 = a + c.S / 4.0, largo2 = cc + c.S / 4.0;
  v.Barra(D8, -hI, D8 + largo1, -hI, grueso);
  v.Barra(D8, -hI, D8, -(H / 2.0 + 1.75), grueso);
  // The zone under the bottom bars reaches at least a label and its air below them however deep
  // the footing, even across the stubs: a value crossing a stub still reads as its bar's, one
  // pushed onto the length chain would not.
  const double arribaInferior = Yd(hI) + 2 * z + 1;
  const auto abajoInferior = [&](double alto) {
    return std::max(yPedestales, int(std::ceil(arribaInferior + alto + std::max(2.0, alto / 4.0))));
  };
  // Where the minimum's value has slid off the footing, past its dotted line's ends, a bottom-steel
  // value that would stand within a line of it there keeps a line clear of it, a line further down
  // under its bar where it has to: with no line between them, the two stacked read as one value's
  // two lines.
  const auto bajoElMinimo = [&](double alto) {
    lado(yInferior, abajoInferior(alto));
    v.ApartadaDe(elMinimo, X(D8), X(BX - D8), filas(yInferior, abajoInferior(alto) + int(std::ceil(alto))));
  };
  const double alto1 = v.Centrado(porMetro(c.AS1, c.La1), Xd(D8 + largo1 / 2.0), arribaInferior);
  if (ampliada) v.EnteraOFuera();
  bajoElMinimo(alto1);
  v.Barra(BX - D8, -hI, BX - D8 - largo2, -hI, grueso);
  v.Barra(BX - D8, -hI, BX - D8, -(H / 2.0 + 1.75), grueso);
  const double alto2 = v.Centrado(porMetro(c.AS2, c.La2), Xd(BX - D8 - largo2 / 2.0), arribaInferior);
  if (ampliada) v.EnteraOFuera();
  bajoElMinimo(alto2);

  // The dimension chain of the transverse bands, each station with its guide line up to the schedules.
  const int yF = Y(H / 2.0 + 5.1);
  LineaCota(sup, X(0), yF, X(BX), yF);
  std::vector<std::pair<QLineF, QLineF>> guias;  // each station's guide and tick, in the order of `marcas`
  auto estacion = [&](double d, bool izquierda, bool derecha, double separacion) {
    const int x = X(d);
    LineaCota(sup, x, Y(H / 2.0 + 4.8), x, Y(H / 2.0 + 5.4));
    v.Linea(x, Y(H / 2.0 + 2.6), x, Y(H / 2.0 + 4.8), 1, 3, kNegroForma);
    guias.emplace_back(QLineF(x, Y(H / 2.0 + 2.6), x, Y(H / 2.0 + 4.8)), QLineF(x, Y(H / 2.0 + 4.8), x, Y(H / 2.0 + 5.4)));
    if (izquierda) DibujarPuntas(sup, pxc(Xd(d) + separacion), yF, true, false, false, false, ColorCotaDibujo);
    if (derecha) DibujarPuntas(sup, pxc(Xd(d) - separacion), yF, false, true, false, false, ColorCotaDibujo);
  };
  // Each band runs B towards the other column from e1 outside column 1's axis (e2 outside column
  // 2's), or from the footing's end where the band reaches it.
  const double banda1 = a - e1, banda2 = BX - cc + e2;
  std::vector<double> marcas = {0.0};
  if (banda1 > 1e-9) marcas.push_back(banda1);
  marcas.push_back(banda1 + c.B1);
  marcas.push_back(banda2 - c.B2);
  if (banda2 < BX - 1e-9) marcas.push_back(banda2);
  marcas.push_back(BX);
  // Each station's heads point out at its tick from the lengths it closes: the one pointing left
  // where a length starts there, the one pointing right where one ends.
  for (size_t k = 0; k < marcas.size(); ++k)
    estacion(marcas[k], k + 1 < marcas.size(), k > 0, k > 0 && marcas[k] == banda1 ? z : 1);

  // The section through the bands: footing drawn H + 0.5 deep about h = 4.15, stubs, mats.
  auto cuerpo = [&](double da, double db, double ha, double hb) {
    v.Poligono({{X(da), Y(ha)}, {X(db), Y(ha)}, {X(db), Y(hb)}, {X(da), Y(hb)}}, true, kNegroForma);
  };
  cuerpo(0, BX, hArriba, hAbajo);
  cuerpo(c.L1, c.L1 + c.AX1, hArriba - kAltoPedestal, hArriba);
  cuerpo(BX - c.L2 - c.AX2, BX - c.L2, hArriba - kAltoPedestal, hArriba);
  const double hMatArriba = hArriba + 2 * D8, hMatAbajo = hAbajo - 2 * D8;
  v.BarraConGanchos(D8, BX - D8, -hMatArriba, -1);
  v.BarraConGanchos(D8, BX - D8, -hMatAbajo, 1);

  // Values of the band chain, under the chain line: they add up to the footing's length.
  const double yBanda = Yd(H / 2.0 + 5.4);
  const QStringList piezas = TextosCadena(marcas);
  for (size_t k = 0; k + 1 < marcas.size(); ++k)
    v.Centrado(piezas[static_cast<qsizetype>(k)], Xd((marcas[k] + marcas[k + 1]) / 2.0), yBanda - 2 * z, true);

  // Transverse bars seen end-on above the bottom mat, one label with its leader for each band.
  const double yAbajo = Yd(hMatAbajo) - 3 * z, yArriba = Yd(hMatArriba) + 3 * z;
  // The transverse values stand over their bands' guide lines and the tops of their ticks, which
  // run up through their row: those never move them. Moved by anything else, they stay in the band
  // section, over its lines where nothing there is free: from under the schedules' values (a line's
  // height of air: nearer, one would read as a second line of the bottom steel's value) down to their
  // own row, in pixel columns `desde` to `hasta`. Under that row they would read as the band chain's
  // values or a line of the title block. Where the drawing is small the chain's values reach up onto
  // the row, and a leader to a value beside one would strike it: the zone's row then keeps above them.
  const auto filaDeFranja = [&](double alto) {
    return std::min(Yd(H / 2.0 + 4.9), yBanda - 2 * z - alto - std::max(2.0, alto / 4.0));
  };
  const auto guiasEntre = [&](double d1, double d2) {
    std::vector<QLineF> entre;
    for (size_t k = 0; k < marcas.size(); ++k)
      if (marcas[k] >= d1 - 1e-9 && marcas[k] <= d2 + 1e-9) entre.insert(entre.end(), {guias[k].first, guias[k].second});
    return entre;
  };
  // A value wider than its columns keeps only its left end in them.
  const auto zonaDeFranja = [&](int desde, int hasta, MedidaCombinada m, double filaPedida) {
    const int arriba = std::max(yPedestales, int(std::ceil(abajoInferior(std::max(alto1, alto2)) + m.h)));
    const int fila = int(filaPedida) + 1;
    return QRect(desde, arriba, std::max({1, hasta - desde, m.w}), std::max(1, fila - arriba));
  };
  const auto rotuloDeFranja = [&](std::vector<QLineF> cruzables, const QRect& zona) {
    v.Cruzables(std::move(cruzables), zona);
    v.ZonaEntera(zona);
    v.SobreLineasEnZona();
  };
  // The bars of each band, the one its leader starts from returned.
  double izquierdaDeLasBarras = X(0);  // the footing's left face, or the left of a bar drawn past it
  std::vector<QPointF> centros;         // every bar seen end-on, as drawn
  double xPrimera = 0;                  // the bar of the band drawn last nearest its end of the footing
  const auto barras = [&](int ultimo, auto centro, int rotulado) {
    double xRotulo = 0;
    for (int k = 0; k <= ultimo; ++k) {
      const double x = centro(k);
      BarraDeFrente(sup, pxc(x), pxc(yAbajo), 2 * z);
      centros.emplace_back(pxc(x), pxc(yAbajo));
      izquierdaDeLasBarras = std::min(izquierdaDeLasBarras, x - 2 * z);
      if (k == rotulado) xRotulo = x;
      if (k == 0) xPrimera = x;
    }
    return xRotulo;
  };
  struct Franja {
    double xRotulo, xTexto, area, ancho;
    int hasta;
    bool deLaColumna1;
    // Column 2's bar at end 2's side, where a value past it takes its leader; none where the column
    // is flush with end 2: that bar stands inside the face, under the mat's hook, and a leader from
    // it would run down the face into the value.
    double xExtrema = 0;
  };
  std::vector<Franja> franjas;
  if (c.L1 == 0.0)
    franjas.push_back({barras(3, [&](int k) { return Xd(D8 + k * c.B1 / 3.0) + (k == 0 ? 3 * z : k == 3 ? -2 * z : 0.0); }, 1),
                       double(X(c.AX1)), c.As3, c.B1, X(BX - cc), true});
  else if (c.L1 > 0.0)
    franjas.push_back(
        {barras(6, [&](int k) { return Xd(c.L1 - e1 / 2.0 + k * c.B1 / 6.0) - (k == 0 ? 2 * z : k == 6 ? 8 * z : 4 * z); }, 1),
         double(X(a)), c.As3, c.B1, X(BX - cc), true});
  if (c.L2 == 0.0)
    franjas.push_back({barras(3, [&](int k) { return Xd(BX - D8 - k * c.B2 / 3.0) + (k == 0 ? -3 * z : k == 3 ? 2 * z : 0.0); }, 1),
                       double(X(BX - c.AX2)), c.As4, c.B2, int(SW), false});
  else if (c.L2 > 0.0)
    franjas.push_back(
        {barras(6, [&](int k) { return Xd(BX - c.L2 + e2 / 2.0 - k * c.B2 / 6.0) + (k == 0 ? 3 * z : k == 6 ? 10 * z : 6 * z); }, 5),
         double(X(BX - cc)), c.As4, c.B2, int(SW), false, xPrimera});
  // Between the bands: three bars in each layer carry half the minimum.
  for (double y : {yAbajo, yArriba})
    for (double dx : {-12.0, 0.0, 12.0}) {
      BarraDeFrente(sup, pxc(xm + dx * z), pxc(y), 2 * z);
      centros.emplace_back(pxc(xm + dx * z), pxc(y));
    }
  // A leader from the bar at `desde` to `fin` that leaves it visibly: its line a pixel outside the
  // outline of every other bar (but those drawn onto its own). One grazing the next bars reads as
  // no leader.
  // Every place a value tries asks this of every bar: a bar off the leader's box by more than that
  // pixel outside its outline is clear of it without the exact distance.
  // The bars by x, so that only those across the leader's box are looked at.
  std::vector<QPointF> centrosPorX = centros;
  std::sort(centrosPorX.begin(), centrosPorX.end(), [](QPointF p, QPointF q) { return p.x() < q.x(); });
  const auto claroDeBarras = [&](QPointF desde, QPointF fin) {
    const double cerca = 2 * z + 1.5 + 1e-6;
    const double x0 = std::min(desde.x(), fin.x()) - cerca, x1 = std::max(desde.x(), fin.x()) + cerca;
    const double y0 = std::min(desde.y(), fin.y()) - cerca, y1 = std::max(desde.y(), fin.y()) + cerca;
    const auto primero = std::lower_bound(centrosPorX.begin(), centrosPorX.end(), x0,
                                          [](QPointF o, double x) { return o.x() < x; });
    const auto ultimo =
        std::upper_bound(primero, centrosPorX.end(), x1, [](double x, QPointF o) { return x < o.x(); });
    return std::none_of(primero, ultimo, [&](QPointF o) {
      return o.y() >= y0 && o.y() <= y1 && QLineF(o, desde).length() > 4 * z + 1 &&
             DistanciaATramo(o, desde, fin) < 2 * z + 1.5;
    });
  };
  // The leader from `barra` to the left end at mid-height of a value whose box is `caja`.
  const auto finDeLider = [](const QRectF& caja) { return QPointF(caja.left(), RedondearPixel(caja.top() + caja.height() / 2.0)); };
  // A value past the bar nearest it of a group (`xExtrema`: column 2's band at end 2's side, the
  // three between the bands at their right) takes its leader from that bar: from its own it would
  // run across all the others, nearly level where the drawing is small. Past it by at least half
  // the leader's drop, so that the leader slants off the bar's circle rather than dropping beside
  // the face.
  const auto barraDe = [&](const QRectF& caja, QPointF barra, double xExtrema) {
    const double caida = std::abs(finDeLider(caja).y() - pxc(barra.y()));
    return xExtrema > 0 && caja.left() >= pxc(xExtrema) + std::max(2 * z, caida / 2) ? QPointF(xExtrema, barra.y()) : barra;
  };
  const QPointF barraAbajo(pxc(xm - 12 * z), pxc(yAbajo)), barraArriba(pxc(xm - 12 * z), pxc(yArriba));
  // The bars the middle value's two leaders start from, for a value whose box is `caja`: both
  // layers' first bars, or, where the value stands past both layers' last ones, those.
  const auto barrasMedias = [&](const QRectF& caja) {
    const QPointF abajo = barraDe(caja, barraAbajo, xm + 12 * z), arriba = barraDe(caja, barraArriba, xm + 12 * z);
    return abajo != barraAbajo && arriba != barraArriba
               ? std::array<QPointF, 2>{QPointF(pxc(abajo.x()), abajo.y()), QPointF(pxc(arriba.x()), arriba.y())}
               : std::array<QPointF, 2>{barraAbajo, barraArriba};
  };
  // The leaders of the value between the bands, each from its bar in `desde` to a value whose box
  // is `caja`, up to a pixel short of that value's air (the value stands at their end).
  const auto lideresMedios = [&](const QRect& caja, const std::array<QPointF, 2>& desde) {
    std::vector<QLineF> tramos;
    const QRectF cerca = QRectF(caja).adjusted(-3, -3, 3, 3);
    for (QPointF barra : desde) {
      const QLineF lider(barra, finDeLider(caja));
      double hasta = 1;
      while (hasta > 0 && cerca.contains(lider.pointAt(hasta))) hasta -= 0.5 / std::max(1.0, lider.length());
      if (hasta > 0) tramos.emplace_back(barra, lider.pointAt(hasta));
    }
    return tramos;
  };
  const QString medio = transversal(AceroEntreFranjas(c.D));
  // Where that value stands at its own place, the schedules' values slid down into the section
  // keep off its leaders. The value itself may cross them, moved a few pixels off that place: they
  // are its own.
  std::vector<QLineF> lideresEnSuSitio;
  {
    const MedidaCombinada m = v.Medir(sup, medio);
    const QRect enSuSitio(pxc(xm), pxc(Yd(4.15) - m.h / 2.0), m.w, m.h);
    lideresEnSuSitio = lideresMedios(enSuSitio, barrasMedias(enSuSitio));
    for (const QLineF& tramo : lideresEnSuSitio) sup.RegistrarObstaculo(tramo, 1);
  }
  // Placed now, once every bar is drawn, the chain's values show where they stand to the
  // transverse values and their leaders.
  v.Colocar();
  // The boxes a band's value and its leader keep off: the chain's values, then each transverse value
  // as it is placed, with its letters (see `choca`).
  struct Ajena {
    QRectF caja;
    std::vector<QRectF> letras;
  };
  std::vector<Ajena> ajenas;
  const std::vector<EtiquetaColocada>& puestas = sup.Etiquetas();
  for (size_t k = puestas.size() - std::min(puestas.size(), marcas.size() - 1); k < puestas.size(); ++k)
    ajenas.push_back({QRectF(puestas[k].caja), {}});
  const auto transversalPuesta = [&](const EtiquetaColocada& e) {
    v.Medir(sup, e.texto);
    ajenas.push_back({QRectF(e.caja), LetrasTexto(sup, e.texto, e.caja.topLeft())});
  };

  // The value between the bands goes first, and its two leaders stay where it is put for the bands'
  // values that follow: a leader drawn through a value would strike it out. It takes the nearest
  // place in its zone that keeps clear of every label placed so far, both leaders included (moved
  // along the section, a leader would otherwise run through the bottom steel's value that slid in
  // over it), free where one is, else over the fewest lines; its left end right of the bars its
  // leaders come from.
  std::vector<QLineF> sobreMedio = guiasEntre(banda1 + c.B1, banda2 - c.B2);
  sobreMedio.insert(sobreMedio.end(), lideresEnSuSitio.begin(), lideresEnSuSitio.end());
  // The schedules' values slid off the footing, past the bars' ends: there no bar runs between it
  // and them, and within a line under one it would read as that value's second line.
  std::vector<QRect> esquemasFuera;
  {
    const QString esquemas[] = {porMetro(c.AsT, c.La3), Dos(Asmin) + cm2, porMetro(c.AS1, c.La1), porMetro(c.AS2, c.La2)};
    for (const EtiquetaColocada& e : puestas)
      if (std::find(std::begin(esquemas), std::end(esquemas), e.texto) != std::end(esquemas) &&
          (e.caja.left() < X(D8) || e.caja.right() > X(BX - D8)))
        esquemasFuera.push_back(e.caja);
  }
  const auto lugarMedio = [&](QPoint pedido, QSize tam, const QRect& zona) {
    const auto lideresLibres = [&](const QRect& caja) {
      const QPointF fin = finDeLider(caja);
      for (QPointF barra : barrasMedias(caja)) {
        if (!claroDeBarras(barra, fin)) return false;
        // A label two pixels or more off the leader's own box, across or down, is not crossed by it.
        const double x0 = std::min(barra.x(), fin.x()) - 2, x1 = std::max(barra.x(), fin.x()) + 2;
        const double y0 = std::min(barra.y(), fin.y()) - 2, y1 = std::max(barra.y(), fin.y()) + 2;
        for (const EtiquetaColocada& e : puestas)
          if (!(e.caja.right() + 1 < x0 || e.caja.left() > x1 || e.caja.bottom() + 1 < y0 || e.caja.top() > y1) &&
              CruzaCaja({QLineF(barra, fin), 1}, e.caja))
            return false;
      }
      return true;
    };
    const int paso = std::max(1, tam.height() / 12);
    const auto cuenta = [&](int holgura) { return holgura < 0 ? 0 : holgura / paso + 1; };
    const int columnas = cuenta(std::min(zona.right() + 1, int(SW)) - tam.width() - zona.left());
    const int filasZona = cuenta(zona.bottom() + 1 - tam.height() - zona.top());
    // Every place tried lies in `alcance`: the labels, schedules' values and lines that cannot come
    // near it are left out of the tries at once.
    QRect alcance(pedido, tam);
    if (columnas > 0 && filasZona > 0)
      alcance |= QRect(zona.topLeft(), QSize((columnas - 1) * paso + tam.width(), (filasZona - 1) * paso + tam.height()));
    const int h = tam.height();
    const QRect cerca = alcance.adjusted(-h - 2, -h - 2, h + 2, h + 2);
    // Each place of the zone is tried against every label placed so far: their airs once.
    std::vector<std::pair<QRect, QRect>> conSuAire;
    for (const EtiquetaColocada& e : puestas)
      if (const QRect suAire = CajaConAire(e); suAire.intersects(cerca) || e.caja.intersects(cerca))
        conSuAire.emplace_back(e.caja, suAire);
    std::vector<QRect> esquemasCerca;
    std::copy_if(esquemasFuera.begin(), esquemasFuera.end(), std::back_inserter(esquemasCerca),
                 [&](const QRect& r) { return r.intersects(cerca); });
    // The box with its air, which its height alone sets, as it stands at the origin.
    const QRect aireEnElOrigen = CajaConAire(QRect(QPoint(), tam), 0);
    const auto libreDeEtiquetas = [&](const QRect& caja) {
      const QRect conAire = aireEnElOrigen.translated(caja.topLeft());
      return std::none_of(conSuAire.begin(), conSuAire.end(),
                          [&](const auto& e) { return e.second.intersects(caja) || e.first.intersects(conAire); }) &&
             std::none_of(esquemasCerca.begin(), esquemasCerca.end(),
                          [&](const QRect& r) { return caja.adjusted(-h, -h, h, h).intersects(r); });
    };
    // The lines but those kept for it that may cross a place, in the order the index gives them.
    std::vector<const ObstaculoEtiqueta*> lineasCerca;
    for (uint32_t i : sup.Indice().ObstaculosCerca(alcance))
      if (const ObstaculoEtiqueta& o = sup.Obstaculos()[i];
          CruzaCaja(o, alcance) && std::find(sobreMedio.begin(), sobreMedio.end(), o.linea) == sobreMedio.end())
        lineasCerca.push_back(&o);
    // How many lines cross the place, counted as far as `tope`.
    std::vector<QLineF> contadas;
    const auto cuantasCruzan = [&](const QRect& caja, size_t tope) {
      contadas.clear();
      for (const ObstaculoEtiqueta* o : lineasCerca)
        if (CruzaCaja(*o, caja) && std::find(contadas.begin(), contadas.end(), o->linea) == contadas.end()) {
          contadas.push_back(o->linea);
          if (contadas.size() >= tope) break;
        }
      return contadas.size();
    };
    const auto cruzadas = [&](const QRect& caja) {
      std::vector<QLineF> lineas;
      for (uint32_t i : sup.Indice().ObstaculosCerca(caja)) {
        const ObstaculoEtiqueta& o = sup.Obstaculos()[i];
        if (CruzaCaja(o, caja) && std::find(sobreMedio.begin(), sobreMedio.end(), o.linea) == sobreMedio.end() &&
            std::find(lineas.begin(), lineas.end(), o.linea) == lineas.end())
          lineas.push_back(o.linea);
      }
      return lineas;
    };
    // The zone's places nearest first, those as far in the order they were laid out. Squared
    // distances between whole pixels are exact and order the places as their distances do. The
    // places go into rings by a counting pass, and a ring is sorted only when the search reaches
    // it: the first free place mostly ends the search a few rings out.
    // A place by its number in the order the zone's rows lay them out.
    const auto sitio = [&](uint32_t k) {
      return QPoint(zona.left() + int(k % uint32_t(columnas)) * paso, zona.top() + int(k / uint32_t(columnas)) * paso);
    };
    // A ring holds 256 consecutive squared distances: a shift, monotonic in them.
    const auto anillo = [](int64_t d2) { return size_t(d2 >> 8); };
    const uint32_t cuantos = uint32_t(columnas) * uint32_t(filasZona);
    // Every place once, row by row as they are numbered, with its squared distance.
    const auto porFilas = [&](auto&& cada) {
      uint32_t k = 0;
      for (int f = 0; f < filasZona; ++f) {
        const int64_t dy = zona.top() + f * paso - pedido.y();
        for (int col = 0; col < columnas; ++col, ++k) {
          const int64_t dx = zona.left() + col * paso - pedido.x();
          cada(k, dx * dx + dy * dy);
        }
      }
    };
    std::vector<size_t> inicio(1, 0);
    porFilas([&](uint32_t, int64_t d2) {
      const size_t r = anillo(d2);
      if (r + 2 > inicio.size()) inicio.resize(r + 2, 0);
      ++inicio[r + 1];
    });
    for (size_t r = 1; r < inicio.size(); ++r) inicio[r] += inicio[r - 1];
    // Within a ring a place's key is its squared distance's last eight bits over its number: keys
    // in order are the places in order, nearest first and then as numbered, and sort as plain words.
    std::vector<uint64_t> enOrden(cuantos);
    {
      std::vector<size_t> siguiente(inicio.begin(), inicio.end() - 1);
      porFilas([&](uint32_t k, int64_t d2) { enOrden[siguiente[anillo(d2)]++] = uint64_t(d2 & 0xff) << 32 | k; });
    }
    std::optional<QPoint> mejor;
    size_t menos = SIZE_MAX;
    size_t ordenadosHasta = 0, anilloSiguiente = 0;
    for (size_t k = 0; k <= enOrden.size(); ++k) {
      QPoint lugar = pedido;
      if (k > 0) {
        const size_t i = k - 1;
        while (i >= ordenadosHasta) {
          const auto desde = enOrden.begin() + ptrdiff_t(inicio[anilloSiguiente]);
          const auto hasta = enOrden.begin() + ptrdiff_t(inicio[anilloSiguiente + 1]);
          std::sort(desde, hasta);
          ordenadosHasta = inicio[++anilloSiguiente];
        }
        lugar = sitio(uint32_t(enOrden[i]));
      }
      const QRect caja(lugar, tam);
      // A place crossed by as many lines as the fewest so far is not taken, whatever else holds
      // there: its lines are counted first, as far as that.
      const size_t n = cuantasCruzan(caja, menos);
      if (n >= menos || !libreDeEtiquetas(caja) || !lideresLibres(caja)) continue;
      if (!zona.contains(caja) && (lugar != pedido || n > 0)) continue;  // its own place, only where free
      menos = n, mejor = lugar;
      if (n == 0) break;
    }
    if (mejor) {
      const std::vector<QLineF> lineas = cruzadas(QRect(*mejor, tam));
      sobreMedio.insert(sobreMedio.end(), lineas.begin(), lineas.end());
    }
    return mejor.value_or(pedido);
  };
  QRect zonaMedio;
  std::array<QPointF, 2> desdeMedio{barraAbajo, barraArriba};
  // Zoomed or panned, the transverse values stand where the whole view put them, enlarged or moved
  // (searched for afresh on the part shown, one whose place lies off it would take another), each
  // wholly on the picture or, where its edge would cut it, wholly past that edge.
  const std::optional<QPoint> medioEntero = enVistaEntera(medio);
  v.Texto(medio, 8, [&](MedidaCombinada m) {
    zonaMedio = zonaDeFranja(pxc(xm - 12 * z), int(SW), m, filaDeFranja(m.h));
    const QPoint lugar =
        medioEntero ? *medioEntero : lugarMedio(QPoint(pxc(xm), pxc(Yd(4.15) - m.h / 2.0)), QSize(m.w, m.h), zonaMedio);
    desdeMedio = barrasMedias(QRect(lugar, QSize(m.w, m.h)));
    return QPointF(lugar);
  });
  if (medioEntero) v.Fija(), v.EnteraOFuera();
  for (QPointF barra : desdeMedio) v.Lider(barra.x(), barra.y());
  rotuloDeFranja(sobreMedio, zonaMedio);
  v.Colocar();
  // The middle value's leaders as drawn: from their bars' pixels to its left end at mid-height.
  std::vector<QLineF> lideresDelMedio;
  if (!puestas.empty() && puestas.back().texto == medio) {
    for (QPointF barra : desdeMedio) lideresDelMedio.emplace_back(barra, finDeLider(puestas.back().caja));
    // A leader that no place in the zone kept clear of the labels already there (a schedule's value
    // slid down into the section across its path) is no obstacle of theirs.
    transversalPuesta(puestas.back());
    for (const QLineF& linea : lideresMedios(puestas.back().caja, desdeMedio)) {
      const ObstaculoEtiqueta tramo{linea, 1};
      if (std::none_of(puestas.begin(), puestas.end(), [&](const EtiquetaColocada& e) { return CruzaCaja(tramo, e.caja); }))
        sup.RegistrarObstaculo(tramo.linea, tramo.ancho);
    }
  }

  // A value (its box, and its leader from `barra` to its left end at mid-height) that meets one of
  // the boxes it keeps off. At its own place its leader may pass through a transverse value's box
  // where it keeps clear of every letter there, through the blank above them: a value pushed off
  // its place for that would stand off its bar for nothing. Moved anyway, it keeps its leader off
  // the whole box.
  // Its leader keeps its line a pixel outside the outline of every other bar (but those drawn onto
  // its own) and, moved, drops at least a pixel in four: one grazing the next bars, or running
  // nearly level along the mat and the section's underside, reads as no leader. Right of the
  // footing, unless `enLaCadena`, the value also keeps off the rows of the chain's values, where it
  // would read as one of their lengths.
  const int ySeccion = Y(hAbajo);
  const auto liderVisible = [&](const QRectF& caja, QPointF barra, bool enSuSitio) {
    const QPointF desde(pxc(barra.x()), pxc(barra.y())), fin = finDeLider(caja);
    if (!claroDeBarras(desde, fin)) return false;
    return enSuSitio || std::abs(fin.y() - desde.y()) * 4 >= fin.x() - desde.x();
  };
  // Its leader, as drawn, through one of the boxes it keeps off.
  const auto tachaAjena = [&](const QRectF& caja, QPointF barra) {
    const QLineF lider(QPointF(pxc(barra.x()), pxc(barra.y())), finDeLider(caja));
    return std::any_of(ajenas.begin(), ajenas.end(), [&](const Ajena& o) {
      return TramoEntra(lider, o.caja.left(), o.caja.right(), o.caja.top(), o.caja.bottom());
    });
  };
  const auto choca = [&](const QRectF& caja, QPointF barra, bool enSuSitio, bool enLaCadena = true, bool visto = true) {
    const QLineF lider(barra, QPointF(caja.left(), caja.top() + caja.height() / 2.0));
    // A box off the leader's own box, across or down, is not entered by it.
    const double lx0 = std::min(lider.x1(), lider.x2()) - 1e-6, lx1 = std::max(lider.x1(), lider.x2()) + 1e-6;
    const double ly0 = std::min(lider.y1(), lider.y2()) - 1e-6, ly1 = std::max(lider.y1(), lider.y2()) + 1e-6;
    const auto enElLider = [&](const QRectF& r) {
      return r.left() <= lx1 && r.right() >= lx0 && r.top() <= ly1 && r.bottom() >= ly0 &&
             TramoEntra(lider, r.left(), r.right(), r.top(), r.bottom());
    };
    if (visto && !liderVisible(caja, barra, enSuSitio)) return true;
    for (const Ajena& otra : ajenas) {
      // The pixel either way the value is rounded to.
      const QRectF de = otra.caja.adjusted(-1, -1, 1, 1);
      if (caja.intersects(de)) return true;
      // Another transverse value keeps a line's height of clear rows from it: nearer, the two read
      // as one block of two lines.
      if (!otra.letras.empty() && caja.intersects(otra.caja.adjusted(-3, -caja.height() - 1, 3, caja.height() + 1))) return true;
      if (!enLaCadena && otra.letras.empty() && caja.left() > X(BX) && caja.top() <= de.bottom() && caja.bottom() >= de.top())
        return true;
      if (!enSuSitio || otra.letras.empty()) {
        if (enElLider(de)) return true;
      } else {
        // Nearer a letter than a pixel and a half, the leader leaves no clear pixel between them.
        // Judged on the line as asked and on the line as it is drawn, between whole pixels to the
        // whole pixel the value is asked at, or where the drawing is small and its row comes onto
        // the section's underside, to the pixel the placement takes it down to, off that line; the
        // line as asked keeps from the letters wherever between the two it ends.
        double arriba = pxc(caja.top());
        if (arriba > ySeccion - caja.height() && arriba < ySeccion + 2) arriba = ySeccion + 2;
        const QRectF puesta(QPointF(pxc(caja.left()), arriba), caja.size());
        if (LineaCercaDeLetras(otra.letras, lider.p1(), lider.p2(), 1.5) ||
            LineaCercaDeLetras(otra.letras, QPointF(pxc(barra.x()), pxc(barra.y())), finDeLider(puesta), 1.5))
          return true;
      }
    }
    return false;
  };
  // A band's value, `ancho` by `alto`, asked left at x on its own row: it keeps that place unless it
  // or its leader meets one of those boxes. Then it slides along the row, right of `desde` and left
  // of `hasta`, to the nearest place clear of them within its width; where none is, it rises only as
  // far as it must to clear them, at most to above the chain's values.
  // On its own row a band's value may stand over any of the band chain's guides and the tops of its
  // ticks, its own band's or the next: wider than its band, it reaches across the next one's.
  const std::vector<QLineF> todasLasGuias = guiasEntre(0.0, BX);
  // Where its row has no such place it tries the rows under it, down to a pixel over the band
  // chain's line (under that it would read as one of the chain's values), first off the rows of
  // the chain's values, then on them; there it keeps the air of the lines it would stand by, which
  // would otherwise push it on along its row, away from where its leader was judged.
  const auto lugarDeFranja = [&](double x, double ancho, double alto, QPointF barra, double desde, double hasta,
                                 double xExtrema) {
    const QRectF pedida(x, Yd(H / 2.0 + 4.9) - alto, ancho, alto);
    const auto sinLineas = [&](const QRectF& caja) {
      const QRect r(pxc(caja.left()), pxc(caja.top()), int(ancho), int(alto));
      return sup.Indice().Libre(r, CajaConAire(r, 0), todasLasGuias);
    };
    // A place clear but for the air of a line it stands by (the section's underside, where the
    // drawing is small) takes the pixel off it that keeps it: left to the placement, it would go on
    // along its row as far as the next free place, away from where its leader was judged.
    const auto asentada = [&](const QRectF& caja, const std::vector<QPointF>& pasos, auto&& sinChoque) -> std::optional<QPointF> {
      if (sinChoque(caja) && sinLineas(caja)) return caja.topLeft();
      for (QPointF paso : pasos)
        if (sinChoque(caja.translated(paso)) && sinLineas(caja.translated(paso))) return caja.translated(paso).topLeft();
      return std::nullopt;
    };
    // Its own place counts as its own only where it is clear there itself.
    if (const auto propio = asentada(pedida, {{0, 1}, {1, 0}, {-1, 0}, {0, 2}, {2, 0}, {-2, 0}},
                                     [&](const QRectF& caja) { return !choca(caja, barra, true); });
        propio && !choca(pedida, barra, true))
      return *propio;
    const double encima = std::min(pedida.top(), filaDeFranja(alto) - alto);
    const auto libre = [&](const QRectF& caja, bool enLaCadena, bool visto = true) {
      return caja.left() >= desde && caja.left() < hasta && caja.right() <= SW &&
             !choca(caja, barraDe(caja, barra, xExtrema), false, enLaCadena, visto);
    };
    // Along its row its leader is judged where the value ends up, a pixel under it may be.
    for (double dx = 1; dx <= ancho; ++dx)
      for (double paso : {dx, -dx}) {
        const QRectF caja = pedida.translated(paso, 0);
        if (!libre(caja, true, false)) continue;
        for (int abajo : {0, 1, 2})
          if (const QRectF puesta(pxc(caja.left()), pxc(caja.top()) + abajo, ancho, alto);
              sinLineas(puesta) && liderVisible(puesta, barraDe(puesta, barra, xExtrema), false) &&
              !tachaAjena(puesta, barraDe(puesta, barra, xExtrema)))
            return puesta.topLeft();
      }
    for (bool enLaCadena : {false, true})
      for (double y = std::floor(pedida.top()) + 1; y + alto <= yF - 1; ++y)
        for (double dx = 0; dx <= ancho; ++dx)
          for (double paso : {dx, -dx})
            if (const QRectF caja(x + paso, y, ancho, alto); libre(caja, enLaCadena) && sinLineas(caja)) return caja.topLeft();
    double arriba = pedida.top() - 1;
    while (arriba > encima && choca(pedida.translated(0, arriba - pedida.top()), barra, false)) --arriba;
    return QPointF(x, std::max(encima, arriba));
  };
  const MedidaCombinada blanco = v.Medir(sup, QStringLiteral(" "));
  // The leftmost left end of a value whose leader, from a bar at x, drops `caida` to the value's
  // mid-height and still comes into it through its leading blank (from a bar right of its left end,
  // the leader comes down into it).
  const auto porSuBlanco = [&](double x, double caida, double alto) {
    return x - std::max(0.0, blanco.w * caida / (alto / 2.0));
  };
  // Where the bands overlap in a deep footing drawn small, the band chain's values take column 1's
  // row and the middle value's leaders, on their way right of the footing, cross its bars: where the
  // place the placement gives it there, or failing that the one it gives it clear of those leaders,
  // meets one of the boxes it keeps off or comes against those leaders (one struck through reads as
  // no value), or where the value, wider than the room between the columns' axes, would reach past
  // column 2's (it would read as both bands'), it stands left of the footing, just under its bars'
  // row and clear of their leftmost, beside its band's first bars as the bottom steel's value stands
  // beside the start of its bar. Its leader there comes from its bar to its right end at mid-height,
  // a blank past its last letter, as its leading blank keeps the left end's.
  const auto finDerecho = [&](const QRectF& caja) {
    return QPointF(pxc(caja.right() + blanco.w), RedondearPixel(caja.top() + caja.height() / 2.0));
  };
  const auto fueraDelCimiento = [&](MedidaCombinada m, QPointF barra) -> std::optional<QRect> {
    const QRect caja(pxc(izquierdaDeLasBarras - std::max(2.0, m.h / 4.0) - blanco.w - m.w), pxc(yAbajo + 2 * z) + 1, m.w, m.h);
    const ObstaculoEtiqueta lider{QLineF(QPointF(pxc(barra.x()), pxc(barra.y())), finDerecho(caja)), 1};
    if (caja.left() < 0 || !sup.Indice().Libre(caja, CajaConAire(caja, 0), todasLasGuias) ||
        std::any_of(puestas.begin(), puestas.end(), [&](const EtiquetaColocada& e) { return CruzaCaja(lider, e.caja); }))
      return std::nullopt;
    return caja;
  };
  // Column 1's value where the placement puts it (`caja`) meets one of the boxes it keeps off, or
  // its leader from `barra` strikes one out, or one of the middle value's leaders as drawn comes
  // within a pixel and a half of its letters (it reads as struck out), or it reaches past column
  // 2's axis at `hasta` (it reads as both bands').
  struct Letras {
    QString texto;
    QFont fuente;
    std::vector<QRectF> cajas;
  } letrasDe;
  const auto tropieza = [&](const QRect& caja, QPointF barra, const QString& texto, int hasta) {
    if (caja.isEmpty() || caja.right() + 1 > hasta || choca(QRectF(caja), barra, true, true, false)) return true;
    if (lideresDelMedio.empty()) return false;
    // A value's letters are the same wherever it is tried: measured once at the origin (the font's
    // lengths are whole 64ths of a pixel, so moving them is exact), moved to each place.
    if (letrasDe.texto != texto || letrasDe.fuente != sup.Font())
      letrasDe = {texto, sup.Font(), LetrasTexto(sup, texto, QPointF())};
    std::vector<QRectF> letras = letrasDe.cajas;
    for (QRectF& l : letras) l.translate(caja.left(), caja.top());
    return std::any_of(lideresDelMedio.begin(), lideresDelMedio.end(),
                       [&](const QLineF& l) { return LineaCercaDeLetras(letras, l.p1(), l.p2(), 1.5); });
  };
  for (Franja& f : franjas) {
    const QString valor = transversal(AceroColocadoPorMetro(f.area, f.ancho, Asmin));
    const QPointF barra(f.xRotulo, yAbajo);
    MedidaCombinada medida;
    double fila = 0;
    QPointF desdeBarra = barra, lugar;
    std::optional<QRect> fuera;
    std::vector<QLineF> cruzaDeNuevo;    // the lines it may cross where it was asked again
    std::optional<QPoint> pedidoPrimero;  // where it was asked first, when it was asked again
    // The zone of a band's value asked at `lugar`: it keeps its left end right of the bar its leader
    // starts from, so that the leader reaches that end without running through its figures (on its
    // own row, under the bar, the leader comes down into it through its leading blank: it may start
    // as much further left as keeps that entry inside the blank), and column 1's keeps on its side of
    // column 2's axis, where it reads as its band's, not as column 2's.
    const auto zonaDelValor = [&]() {
      const double caida = fila - medida.h / 2.0 - yAbajo;
      const int desde = desdeBarra == barra ? pxc(porSuBlanco(f.xRotulo, caida, medida.h))
                                            : int(std::ceil(pxc(f.xExtrema) + std::max(2 * z, std::abs(caida) / 2)));
      // Nudged along its row by the placement, column 2's value keeps its left end where that leader
      // still comes off its bar visibly.
      int hasta = f.hasta;
      if (f.xExtrema > 0 && desdeBarra == barra) {
        QRectF caja(lugar, QSizeF(medida.w, medida.h));
        while (caja.right() < SW && liderVisible(caja.translated(1, 0), barra, true)) caja.translate(1, 0);
        hasta = std::min(hasta, int(caja.left()) + medida.w);
      }
      return zonaDeFranja(desde, hasta, medida, fila);
    };
    const std::optional<QPoint> entero = enVistaEntera(valor);
    v.Texto(valor, 8, [&](MedidaCombinada m) {
      medida = m;
      if (entero) {
        // Left of the footing where the whole view set it beside its band's first bars.
        lugar = QPointF(*entero);
        fila = lugar.y() + m.h;
        desdeBarra = barraDe(QRectF(lugar, QSizeF(m.w, m.h)), barra, f.xExtrema);
        if (lugar.x() + m.w <= izquierdaDeLasBarras) fuera = QRect(*entero, QSize(m.w, m.h));
        return lugar;
      }
      const double caida = Yd(H / 2.0 + 4.9) - m.h / 2.0 - yAbajo;
      lugar =
          lugarDeFranja(f.xTexto, m.w, m.h, barra, porSuBlanco(f.xRotulo, caida, m.h), f.hasta, f.xExtrema);
      fila = lugar.y() + m.h;
      desdeBarra = barraDe(QRectF(lugar, QSizeF(m.w, m.h)), barra, f.xExtrema);
      // Judged where the placement will put it: pushed off the place found along its row (up over
      // its bars, where the drawing is small), it may stand clear there still. Where it would come
      // against the middle value's leaders there, or reach past column 2's axis, it is asked, short
      // of that axis, where the placement finds it a place with those leaders two pixels wide either
      // way, clear of their line, over its bars (up to two lines of its letters over their row,
      // higher it would read as the section's) as far left as its leader, rising to it, still comes
      // in through its leading blank, and across the lines kept for the middle value's leaders at
      // its own place (moved, it has other leaders; there, its leaders as drawn, two pixels wide,
      // keep it off them): free there, it stays there.
      if (f.deLaColumna1) {
        const QPoint pedido(pxc(lugar.x()), pxc(lugar.y()));
        const QRect zona = zonaDelValor();
        const QRect puesta = CajaQueTomaria(sup, valor, pedido, zona, todasLasGuias);
        bool choque = tropieza(puesta, barra, valor, f.hasta);
        // Clear there, it is asked there, where the placement, finding it free, leaves it at once.
        if (!choque && puesta.topLeft() != pedido && sup.Indice().Libre(puesta, CajaConAire(puesta, 0), todasLasGuias))
          lugar = puesta.topLeft(), pedidoPrimero = pedido;
        if (choque) {
          std::vector<ObstaculoEtiqueta> anchos;
          for (const QLineF& l : lideresDelMedio) anchos.push_back({l, 4});
          std::vector<QLineF> cruzables = todasLasGuias;
          cruzables.insert(cruzables.end(), lideresEnSuSitio.begin(), lideresEnSuSitio.end());
          // Its leader, rising to it, kept out of its figures past its leading blank; the value free
          // there on the drawing, so that the placement leaves it where it is asked.
          const auto clara = [&](const QRect& caja) {
            const QLineF lider(QPointF(pxc(barra.x()), pxc(barra.y())), finDeLider(caja));
            return !TramoEntra(lider, caja.left() + blanco.w, caja.right() + 1, caja.top(), caja.bottom() + 1) &&
                   sup.Indice().Libre(caja, CajaConAire(caja, 0), cruzables) && !tropieza(caja, barra, valor, f.hasta);
          };
          const QPoint antesDelEje(std::min(pedido.x(), f.hasta - m.w), pedido.y());
          // Its own zone first, then up to two lines over its bars.
          for (const int arriba : {zona.top(), std::max(Y(hArriba), pxc(yAbajo) - 3 * m.h)}) {
            if (!choque || arriba > zona.top()) continue;
            QRect encima = zona;
            encima.setTop(arriba);
            const double subida = yAbajo - (arriba + m.h / 2.0);
            encima.setLeft(std::min(zona.left(), pxc(porSuBlanco(f.xRotulo, subida, m.h))));
            const QRect otra = CajaQueTomaria(sup, valor, antesDelEje, encima, cruzables, anchos, true);
            // Where its leader would come in through its figures, it stands as little further right,
            // or up (the leader then rises more steeply), as keeps it out.
            for (int d = 0; !otra.isEmpty() && choque && d <= blanco.w + m.h / 2; ++d)
              for (int dy = 0; choque && dy <= d; ++dy)
                if (const QRect caja = otra.translated(d - dy, -dy); caja.top() >= encima.top() && clara(caja)) {
                  lugar = caja.topLeft();
                  pedidoPrimero = pedido;
                  choque = false;
                  cruzaDeNuevo = cruzables;
                }
          }
        }
        if (choque) fuera = fueraDelCimiento(m, barra);
      }
      return fuera ? QPointF(fuera->topLeft()) : lugar;
    });
    if (entero) v.Fija(), v.EnteraOFuera();
    if (fuera) {
      rotuloDeFranja(todasLasGuias, *fuera);
    } else {
      v.Lider(desdeBarra.x(), yAbajo);
      rotuloDeFranja(cruzaDeNuevo.empty() ? todasLasGuias : cruzaDeNuevo, zonaDelValor());
    }
    // Placed one by one, so that the next band's value and its leader keep off this one.
    v.Colocar();
    if (pedidoPrimero && !puestas.empty() && puestas.back().texto == valor)
      sup.FijarPedidoUltimaEtiqueta(*pedidoPrimero);
    if (puestas.empty() || puestas.back().texto != valor) continue;
    // Left of the footing its leader ends right of it: LiderEtiqueta to that end itself.
    if (fuera) LiderEtiqueta(sup, pxc(barra.x()), pxc(barra.y()), finDerecho(puestas.back().caja).toPoint(), 0);
    transversalPuesta(puestas.back());
  }

  // The title and the view's name under it, one block, placed after the bands' values so that none
  // of them is carried under it.
  v.Titulos(c.Titulo, QStringLiteral("REFUERZO METÁLICO"), X(0), Y(H / 2.0 + 5.6));
  v.Colocar();
}

}  // namespace cimbra
