/*
 * Draws three pictures of a footing made of two joined rectangles: its dimensions, its shear and
 * moment diagrams, and its steel. The public functions work alike: they let
 * PrepararSuperficieCombinada decide whether to go on, read the shared DatosCombinada, settle a
 * scale s in pixels per metre and a zoom factor z, then draw. The diagrams and the steel take
 * their frame from one helper, while the geometry view works out its own. Bodies, lines and labels
 * go through a local VistaForma, and its Colocar call must follow them all. Later shapes cover
 * earlier ones, so slabs come before joints, columns and bars.
 */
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

namespace {

// The frame of the two-rectangle diagrams and reinforcement: the scale fits BX + 1 m across 0.5 of
// the width (0.7 off-screen) and H, the wider end and 3.3 m down 0.68 (0.65) of the height; x0 is
// the sheet's middle and yb the footing's level.
struct MarcoDosRectangulos : VistaDibujo {
  // Pixel row of the slab's underside. Heights are subtracted from it and depths of the rows below
  // are added to it.
  int yb = 0;
};

// A false result means EscalaForma found no usable scale. The frame is then incomplete and the
// caller must leave without reading s, z, x0 or yb.
bool MarcoDiagramasDosRectangulos(Superficie& sup, const DatosCombinadaT& c, MarcoDosRectangulos& m) {
  const bool exportando = ModoExportacion != 0;
  if (!EscalaForma(sup, c.BX + 1.0, c.H + std::max(c.BY1, c.BY2) + 3.3, exportando ? 0.7 : 0.5,
                   exportando ? 0.65 : 0.68, m.s, m.z))
    return false;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  m.x0 = pxc(SW / 2.0 + DesplazamientoX);
  // The underside starts a quarter of the depth below mid-height and is then lifted by SH / 4.5 to
  // leave room for the rows under it. With SH = 900, H = 0.8, s = 50 and no vertical shift, it
  // goes from 450 to 460 and then up to 260.
  m.yb = pxc(pxc(SH / 2.0 + (c.H / 4.0) * m.s + DesplazamientoY) - SH / 4.5);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Two rectangles


void DibujarGeometriaDosRectangulos(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  // This test has to stay ahead of the rest: the scales below divide by the footing's sizes, and a
  // false return leaves the surface as the call left it.
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  // The height scale, the plan's dimension rows and the overall width use the larger width, so the
  // view holds whichever rectangle is the wider.
  const double BYmax = c.BY2 >= c.BY1 ? c.BY2 : c.BY1;
  // Two candidate scales are worked out and the smaller one wins, so the drawing fits both ways.
  // With SW = 1000 on screen and BX = 7 the width allows 600 / 8 = 75 pixels per metre; with SH =
  // 600, H = 0.6 and BYmax = 2.2 the height allows 420 / 6 = 70, so 70 goes to EscalarDibujo.
  const double sW = SW * (ModoExportacion != 0 ? 0.7 : 0.6) / (c.BX + 1.0);
  const double sH = SH * 0.7 / (c.H + BYmax + 3.2);
  double s = 0, z = 1;
  if (!EscalarDibujo(sW > sH ? sH : sW, s, z)) return;
  const int X0 = pxc(SW / 2.0 + DesplazamientoX);
  const int Y0 = pxc(SH / 2.0 + c.H * s + DesplazamientoY);
  const int yE = pxc(Y0 - SH / 4.5);
  const double xL = X0 - c.BX / 2.0 * s, xR = X0 + c.BX / 2.0 * s;
  // The joint is found twice, xJ from the left end by BX1 and xJ2 from the right end by BX2. They
  // meet only when BX1 + BX2 equals BX: with 4.5, 2.5 and 7 both fall 1.0 m right of the middle.
  // The plan's outline uses both, so the step is square only under that condition.
  const double xJ = X0 - (c.BX / 2.0 - c.BX1) * s, xJ2 = X0 + (c.BX / 2.0 - c.BX2) * s;
  const double yT = yE - c.H * s, yK = yE - (c.H + 0.8) * s;
  // For column 1, a is the outer face, b the inner face and c the axis. Column 2 is mirrored, so
  // x2a is its right face and x2b its left one; code that needs the right face takes x1b for
  // column 1 but x2a for column 2.
  const double x1a = X0 - (c.BX / 2.0 - c.L1) * s, x1b = X0 - (c.BX / 2.0 - c.L1 - c.AX1) * s;
  const double x1c = X0 - (c.BX / 2.0 - c.L1 - c.AX1 / 2.0) * s;
  const double x2a = X0 + (c.BX / 2.0 - c.L2) * s, x2b = X0 + (c.BX / 2.0 - c.L2 - c.AX2) * s;
  const double x2c = X0 + (c.BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;
  VistaForma v(sup, s, z, xL, yE);
  constexpr uint32_t kLuz = RGB(196, 210, 213);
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
  // The two light lines beside the joint move one pixel right and lose one pixel at each end in
  // turn, which gives the black line its bevelled look.
  LineaSimple(sup, pxc(xJ + 1), yE - 1, pxc(xJ + 1), pxc(yT + 1), kLuz);
  LineaSimple(sup, pxc(xJ + 2), yE - 2, pxc(xJ + 2), pxc(yT + 2), kLuz);
  // Draws a column stub 0.8 m high on the slab, its load arrow and its two labels. The last false
  // given to DibujarBordes leaves out the edge where the stub meets the slab. Text offsets are
  // multiples of z, so they follow the zoom and not the footing's scale: with z = 1, yK = 200 and
  // letters 14 high, the load is set at row 149 and the moment at 169.
  auto columna = [&](double xa, double xb, double xc, double ax, const QString& carga, const QString& momento) {
    poligono({{xa, yT}, {xb, yT}, {xb, yK}, {xa, yK}});
    DibujarBordes(sup, xc, yE - (c.H + 0.4) * s, ax, 0.8, s, true, true, true, false);
    FlechaCarga(sup, pxc(xc), pxc(pxc(yK) - 3 * z), z, 45, 10);
    const int xt = pxc(15 * z + pxc(xc));
    v.Texto(carga, 8, [&](MedidaCombinada m) { return QPointF(xt, pxc(yK - 65 * z) + m.h); });
    v.Texto(momento, 8, [&](MedidaCombinada m) { return QPointF(xt, pxc(yK - 45 * z) + m.h); });
  };
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  // This view shows the service loads P and M; the other two show the factored PU and Mu.
  columna(x1a, x1b, x1c, c.AX1, QStringLiteral("P1 = ") + Tres(c.P1) + tf, QStringLiteral("M1 = ") + Tres(c.M1) + tfm);
  columna(x2a, x2b, x2c, c.AX2, QStringLiteral("P2 = ") + Tres(c.P2) + tf, QStringLiteral("M2 = ") + Tres(c.M2) + tfm);

  // Lengths under the elevation: the rectangles on the first row, the whole on the second.
  const int f1 = pxc(yE + 0.4 * s), f2 = pxc(yE + 0.9 * s);
  LineaCota(sup, pxc(xL), f1, pxc(xR), f1);
  LineaCota(sup, pxc(xL), f2, pxc(xR), f2);
  LineaCota(sup, pxc(xL), pxc(yE + 0.2 * s), pxc(xL), pxc(yE + 1.1 * s));
  LineaCota(sup, pxc(xR), pxc(yE + 0.2 * s), pxc(xR), pxc(yE + 1.1 * s));
  // The joint's extension line stops at 0.6 m, so it crosses the row of the two rectangles at 0.4
  // m but not the row of the whole length at 0.9 m. The end lines run to 1.1 m and cross both.
  LineaCota(sup, pxc(xJ), pxc(yE + 0.2 * s), pxc(xJ), pxc(yE + 0.6 * s));
  for (int f : {f1, f2}) {
    // Arrow tips are set one pixel inside the extension lines, here and in the other dimension
    // chains, so that the two do not share a pixel column.
    DibujarPuntas(sup, pxc(xL) + 1, f, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(xR) - 1, f, false, true, false, false, ColorCotaDibujo);
  }
  DibujarPuntas(sup, pxc(xJ) - 1, f1, false, true, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, pxc(xJ) + 1, f1, true, false, false, false, ColorCotaDibujo);
  // Middles of the two rectangles, both measured from the left end. The plan's dimension row uses
  // them again, which keeps its figures under those of the elevation.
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
  // With the column flush with the end there is no overhang, and the whole dimension is left out
  // instead of printing 0.00 on the column's face.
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
  // Half widths in pixels about the plan's centre line yP. That line lies half the sum of both
  // widths plus 1.2 m below the slab, so the wider edge starts 1.2 m plus half the narrower width
  // down. For widths of 1.0 and 2.2 that is 1.7 m, clear of the extension lines that end at 1.1 m.
  const double a1 = c.BY1 / 2.0 * s, a2 = c.BY2 / 2.0 * s;
  // Equal widths take the other branch on purpose of the strict test: with a1 equal to a2 there is
  // no step, and the light lines drawn along its faces would have their ends reversed.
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
  // Each rectangle's border leaves out the side at the joint, the right one here and the left one
  // in the next call, so no raised edge runs across the concrete between them.
  DibujarBordes(sup, X0 - (c.BX / 2.0 - c.BX1 / 2.0) * s, yP, c.BX1, c.BY1, s, true, false, true, true);
  DibujarBordes(sup, X0 - (c.BX / 2.0 - c.BX1 - c.BX2 / 2.0) * s, yP, c.BX2, c.BY2, s, false, true, true, true);
  // Draws a column's cut section, centred on the plan's centre line. It must run after the
  // footing's bodies, which would otherwise cover it, and the hatching comes after the section's
  // own fill for the same reason.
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
  LineaCota(sup, xI, pxc(yArr), xI, pxc(yAba));
  // The narrow width BM is centred in the overall width, which splits the left-hand chain into
  // offset, BM and offset. The inner marks m1 and m2 therefore get two arrow tips each, one for
  // the part above and one for the part below.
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
  // This unrounded offset only positions the labels; the printed figure is worked out separately
  // from the rounded widths.
  const double desfase = (BYmax - c.BM) / 2.0;
  v.Texto(Dos(c.BM), 8, [&](MedidaCombinada m) { return QPointF(xT - m.w, pxc(yP - m.h / 2.0)); });
  // The chain adds up to the overall width as printed: each offset is half the printed widths'
  // difference, with its third decimal where that is half a centimetre (1.81 = 0.605 + 0.60 + 0.605,
  // where rounding each part alone showed 0.60 three times).
  const double desfaseCm = (Dos(BYmax).toDouble() - Dos(c.BM).toDouble()) * 100 / 2;
  const QString textoDesfase = std::fabs(desfaseCm - std::nearbyint(desfaseCm)) < 1e-6
                                   ? Dos(desfaseCm / 100)
                                   : Formato(desfaseCm / 100, QStringLiteral("0.000"));
  // The middle of an offset lies half of BM plus half the offset from the centre line, above for
  // -1 and below for +1: 0.30 + 0.3025 = 0.6025 m in the example above.
  for (double signo : {-1.0, 1.0})
    v.Texto(textoDesfase, 8, [&](MedidaCombinada m) {
      return QPointF(xT - m.w, pxc(pxc(yP + signo * (desfase / 2.0 + c.BM / 2.0) * s) - m.h / 2.0));
    });

  // Column sizes: AX under each section, AY turned up beside its right face.
  v.Texto(Dos(c.AX1), 8, [&](MedidaCombinada m) {
    return QPointF(pxc(x1c - m.w / 2.0), pxc(m.h / 4.0 + pxc(yP + c.AY1 / 2.0 * s)));
  });
  // Text turned 90 degrees runs upwards from its start, so starting half its length below the
  // centre line centres it on the section.
  v.Texto(Dos(c.AY1), 8, [&](MedidaCombinada m) { return QPointF(pxc(x1b), pxc(m.w / 2.0 + yP)); }, 90);
  v.Texto(Dos(c.AX2), 8, [&](MedidaCombinada m) {
    return QPointF(pxc(x2c - m.w / 2.0), pxc(m.h / 4.0 + pxc(yP + c.AY2 / 2.0 * s)));
  });
  v.Texto(Dos(c.AY2), 8, [&](MedidaCombinada m) { return QPointF(pxc(x2a), pxc(m.w / 2.0 + yP)); }, 90);

  // The title starts 0.7 m under the wider edge, just past the plan's extension lines, which end
  // at 0.6 m.
  const double yTitulo = pxc(yP + (BYmax / 2.0 + 0.7) * s);
  double inicio = pxc(xL);  // the title's start, which the view's name under it shares
  v.Texto(c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 9,
          [&](MedidaCombinada m) { return QPointF(inicio = pxc(InicioDentro(sup, pxc(xL), m.w)), yTitulo); }, 0, true);
  // Keep this after the title: its position reads inicio, which the title's own position function
  // sets once the title's width is known.
  v.Texto(QStringLiteral("GEOMETRÍA"), 8,
          [&](MedidaCombinada) { return QPointF(inicio, pxc(yP + (BYmax / 2.0 + 0.7) * s + 20 * z)); });
  v.Colocar();
}

// Draws the loaded elevation, the soil reaction, and the shear and moment diagrams one under
// another on the same horizontal scale, so the guide lines can tie a section to its ordinates. The
// curves are computed here from the soil loads and from the shears and moments stored at the
// column axes.
void DibujarDiagramasDosRectangulos(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoDosRectangulos marco;
  if (!MarcoDiagramasDosRectangulos(sup, c, marco)) return;
  const double s = marco.s, z = marco.z;
  const int x0 = marco.x0, yb = marco.yb;
  // The largest absolute ordinate sets the height of its diagram. The moment at the joint takes no
  // part in this, nor do the intermediate ordinates that are worked out further down.
  const double Vmax = std::max({std::fabs(c.V1), std::fabs(c.V2), std::fabs(c.V3), std::fabs(c.V4)});
  const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
  // Scales the shear so that Vmax is drawn r metres high, r being FactorZoom / z. With r = 1 and
  // Vmax = 50 tf, an ordinate of 25 tf takes 0.5 m. When all values are zero the factor is 0,
  // which avoids the division and leaves a flat line.
  const double kV = Vmax > 0.0 ? FactorZoom / (Vmax * z) : 0.0;
  const double kM = Mmax > 0.0 ? FactorZoom / (Mmax * z) : 0.0;
  // Both soil blocks share the scale set by rectangle 2, which is drawn 0.4 r deep. With Qu2 = 25
  // and Qu1 = 10 the first block is 0.16 r deep, so the step between them stays in proportion.
  const double kQ = c.Qu2 != 0.0 ? 0.4 * FactorZoom / (std::fabs(c.Qu2) * z) : 0.0;
  const double r = FactorZoom / z;
  const double xl = x0 - c.BX / 2.0 * s, xr = x0 + c.BX / 2.0 * s, xj = x0 - (c.BX / 2.0 - c.BX1) * s;
  const double xc1 = x0 - (c.BX / 2.0 - c.L1 - c.AX1 / 2.0) * s, xc2 = x0 + (c.BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;
  const double yt = yb - (c.H + 0.8) * s;
  // Baselines of shear and moment, 2 m apart. With r = 1 a full shear ordinate below its line and
  // a full span moment above the other meet at 3.6 m without overlapping.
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
    // The centre is taken as the mean of the faces because they arrive outer face first: for
    // column 2, xa is to the right of xb.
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
  // Draws either overhang. On the right side the column lies to the left of the end, so the line's
  // ends are put in order with min and max, and izquierda flips both the arrows and their
  // one-pixel inset.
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
    // The block hangs from two pixels under the slab, which keeps its outline off the slab's edge.
    // Its depth is constant because q is a uniform load per metre of one rectangle.
    const QPoint p[4] = {{pxc(xa), yb + 2}, {pxc(xa), pxc(yb + 2 + q * kQ * s)}, {pxc(xb), pxc(yb + 2 + q * kQ * s)},
                         {pxc(xb), yb + 2}};
    PoligonoObstaculo(sup, p, 4, RGB(203, 188, 231), RGB(35, 21, 60), true);
  };
  bloque(xl, xj, c.Qu1);
  bloque(xj, xr, c.Qu2);
  // The two load labels stand outside the footing, 0.1 m past its ends and level with the middle
  // of their block; this one is right-aligned by subtracting its width.
  texto(QStringLiteral("WU = ") + Dos(c.Qu1) + QStringLiteral(" tf/m"), [&](MedidaCombinada m) {
    return QPointF(x0 - (c.BX / 2.0 + 0.1) * s - m.w, yb + 2 + (c.Qu1 / 2.0) * kQ * s - m.h / 2.0);
  });
  texto(QStringLiteral("WU = ") + Dos(c.Qu2) + QStringLiteral(" tf/m"), [&](MedidaCombinada m) {
    return QPointF(x0 + (c.BX / 2.0 + 0.1) * s, yb + 2 + (c.Qu2 / 2.0) * kQ * s - m.h / 2.0);
  });

  // Diagrams in three stretches, each from its own start values: shear up, moment down.
  v.Linea(pxc(xl), y0v, pxc(xr), y0v, 1, 0, kColorCorteForma);
  v.Linea(pxc(xl), y0m, pxc(xr), y0m, 1, 0, kColorMomentoForma);
  // Number of slices in a stretch, four per metre: 2.0 m gives 8 slices of 0.25 m. A count that
  // cannot be held in 16 bits, or that comes to 0 as for 0.1 m, yields 0 and the callers then skip
  // the stretch. The stations use the same function, so they fall on the slice edges.
  auto tramos = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n && *n > 0 ? int(*n) : 0;
  };
  // Draws one stretch of both diagrams as slices between the baseline and the curve. Vd and Md
  // take the distance from the stretch's own start, and v0 and m0 must equal their values at 0, or
  // the first slice would slope from a wrong ordinate. Each later slice starts from the previous
  // one's end values, so neighbours share an edge.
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
      // Just the side that follows the curve is registered as an obstacle, not the vertical slice
      // edges, so labels keep off the curve but are not held off the fill by this call.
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
  // Distances that split the footing: a1 from the left end to column 1's axis, a2 from column 2's
  // axis to the right end, c1 from column 1's axis to the joint. With BX1 = 4.5, L1 = 0 and AX1 =
  // 0.4, a1 is 0.2 and c1 is 4.3.
  const double a1 = c.L1 + c.AX1 / 2.0, a2 = c.L2 + c.AX2 / 2.0, c1 = c.BX1 - c.L1 - c.AX1 / 2.0;
  tramo(xl, a1, 0.0, 0.0, [&](double u) { return c.Qu1 * u; }, [&](double u) { return c.Qu1 * u * u / 2.0; });
  // The span between the column axes. V2 is entered with its sign changed, so a positive V2 starts
  // the shear below the baseline and the soil's upward load raises it from there.
  tramo(
      xc1, c.S, -c.V2, c.MM1,
      [&](double u) { return u <= c1 ? -c.V2 + c.Qu1 * u : -c.V2 + c.Qu1 * c1 + c.Qu2 * (u - c1); },
      [&](double u) {
        // Past the joint, the load of rectangle 1 acts as a resultant at c1 / 2 and that of
        // rectangle 2 over the remaining length. With Qu1 = 10, Qu2 = 20, c1 = 4, V2 = 45 and u =
        // 5 this gives MM1 - 225 + 120 + 10 = MM1 - 95. At u = c1 both branches agree, so the
        // curve has no jump.
        return u <= c1 ? c.MM1 - c.V2 * u + c.Qu1 * u * u / 2.0
                       : c.MM1 - c.V2 * u + c.Qu1 * c1 * (u - c1 / 2.0) + c.Qu2 * (u - c1) * (u - c1) / 2.0;
      });
  // The last stretch runs from column 2's axis to the free end, where both curves return to the
  // baseline if the stored values are in balance: with Qu2 = 20, a2 = 1, V4 = 20 and MM2 = 10 the
  // shear ends at -20 + 20 = 0 and the moment at 10 - 20 + 10 = 0.
  tramo(xc2, a2, -c.V4, c.MM2, [&](double u) { return -c.V4 + c.Qu2 * u; },
        [&](double u) { return c.MM2 - c.V4 * u + c.Qu2 * u * u / 2.0; });

  // Values at the columns, the span's largest moment and the moment at the step.
  const double xNombres = x0 - (c.BX / 2.0 + 0.3) * s;
  // The axes name their units, as every diagram of the program does.
  texto(QStringLiteral("VU (tf)"), [&](MedidaCombinada m) { return QPointF(xNombres - m.w, y0v - m.h / 2.0); });
  // At each axis the value from the left of the column starts 0.05 m above the baseline, and the
  // one from the right ends 0.05 m below it, on the other side of the guide line. This matches the
  // jump of the shear, which is drawn positive upwards.
  texto(Tres(c.V1), [&](MedidaCombinada) { return QPointF(xc1, yb + 2.55 * s); }, 90);
  texto(Tres(c.V2), [&](MedidaCombinada m) { return QPointF(xc1 - m.h, yb + 2.65 * s + m.w); }, 90);
  texto(Tres(c.V3), [&](MedidaCombinada) { return QPointF(xc2, yb + 2.55 * s); }, 90);
  texto(Tres(c.V4), [&](MedidaCombinada m) { return QPointF(xc2 - m.h, yb + 2.65 * s + m.w); }, 90);
  texto(QStringLiteral("Mu (tf·m)"), [&](MedidaCombinada m) { return QPointF(xNombres - m.w, y0m - m.h / 2.0); });
  // Printed signs are the reverse of those in the curve's formulas. Md comes out negative in the
  // span, so its label is set above the line at minus MMax, while MM1 and MM2 are plotted
  // downwards and printed with a minus. XMMax counts from column 1's axis, not from the footing's
  // end.
  texto(Tres(c.MMax), [&](MedidaCombinada m) { return QPointF(xc1 + c.XMMax * s - m.h, y0m - c.MMax * kM * s); }, 90);
  texto(Tres(c.MomentoUnion), [&](MedidaCombinada m) { return QPointF(xj - m.h, y0m - c.MomentoUnion * kM * s); }, 90);
  texto(QStringLiteral("-") + Tres(c.MM1), [&](MedidaCombinada) { return QPointF(xc1 + 0.05 * s, y0m + c.MM1 * kM * s); });
  texto(QStringLiteral("-") + Tres(c.MM2), [&](MedidaCombinada) { return QPointF(xc2 + 0.05 * s, y0m + c.MM2 * kM * s); });

  // Guide lines and the stations: each the distance to the nearer end of its stretch.
  const QPen guia = LapizGDI(1, 4, kNegroForma);
  for (double x : {xl, xc1, xj, xc1 + c.XMMax * s, xc2, xr}) {
    sup.TrazarLinea(guia, pxc(x), pxc(yb + 1.5 * s), pxc(x), pxc(yb + (r + 4.3) * s));
    sup.RegistrarObstaculo(QLineF(pxc(x), pxc(yb + 1.5 * s), pxc(x), pxc(yb + (r + 4.3) * s)), 1);
  }
  const double ySt = yb + (r + 4.3) * s + 20;
  std::vector<EstacionDiagrama> lista;
  auto estacion = [&](double x, double valor, bool extremo) { lista.push_back({x, valor, extremo}); };
  // Lists the slice edges of a stretch. Passing conInicio as false drops the first one when the
  // stretch before has already listed that axis, which would otherwise be labelled twice.
  auto estaciones = [&](double xIni, double largo, bool conInicio) {
    const int n = tramos(largo);
    if (n == 0) return;
    const double dx = largo / n;
    double q = 0.0;
    for (int i = 0; i <= n; ++i) {
      // The printed distance grows up to mid-stretch and then falls: in a 6 m stretch the station
      // at 2 prints 2.00 and the one at 4 prints 6 - 4 = 2.00. The first and last stations are
      // marked as ends for the choice of labels.
      if (i > 0 || conInicio) estacion(xIni + q * s, largo / 2.0 >= q ? q : largo - q, i == 0 || i == n);
      q += dx;
    }
  };
  // Without an overhang, the half column is not divided into stations: its end gets a single one
  // with the distance AX1 / 2, and the span must then list its own start. The right side does the
  // same with AX2.
  if (c.L1 > 0.0) {
    estaciones(xl, a1, true);
    estaciones(xc1, c.S, false);
  } else {
    estacion(xl, c.AX1 / 2.0, true);
    estaciones(xc1, c.S, true);
  }
  if (c.L2 > 0.0)
    estaciones(xc2, a2, false);
  else
    estacion(xr, c.AX2 / 2.0, true);
  // The labels are turned 90 degrees, so the letter height is the room one takes along the
  // footing, and that is the spacing handed over for choosing which stations get a label.
  for (const EstacionDiagrama& e : EstacionesConRotulo(lista, MedirTexto(sup, Dos(0), 8, z).h))
    texto(Dos(e.valor), [&](MedidaCombinada m) { return QPointF(e.x - m.h / 2.0, ySt); }, 90);
  texto(QStringLiteral("Progr. (m)"), [&](MedidaCombinada m) {
    return QPointF(x0 - (c.BX / 2.0 + 0.1) * s - 10 * z - m.w, ySt - m.h);
  });

  const double yTitulo = yb + (r + 4.4) * s;
  double inicio = xl;  // the title's start, which the view's name under it shares
  v.Texto(c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 9,
          [&](MedidaCombinada m) { return QPointF(inicio = InicioDentro(sup, xl, m.w), yTitulo + 30 * z); }, 0, true);
  texto(QStringLiteral("CORTES Y MOMENTOS (Mayorados)"), [&](MedidaCombinada) { return QPointF(inicio, yTitulo + 50 * z); });
  v.Colocar();
}

// Draws four linked pictures down the sheet: the elevation with its bars, the same bars laid out
// apart with their steel, a section across the base, and the beam in plan. Horizontal positions
// come from one set of coordinates, so a bar stands at the same place in all of them.
void DibujarRefuerzoDosRectangulos(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoDosRectangulos marco;
  if (!MarcoDiagramasDosRectangulos(sup, c, marco)) return;
  const double s = marco.s, z = marco.z;
  const int x0 = marco.x0, yb = marco.yb;
  // Top edge of the plan. The base section occupies H + 3.2 to 2H + 3.2 below the slab, so 0.6 m
  // remains between the two: for H = 0.6 the section ends at 4.4 and the plan starts at 5.0.
  const int yp = pxc(yb + (2.0 * c.H + 3.8) * s);
  // The bars are set back from the concrete faces by cc, which is used in metres like H.
  const double cc = generales.D8, H = c.H;
  // Positions along the footing from its centre; heights above and depths below its underside.
  auto X = [&](double u) { return pxc(x0 + u * s); };
  auto U = [&](double v) { return pxc(yb - v * s); };
  auto D = [&](double v) { return pxc(yb + v * s); };
  // P counts downwards from the plan's top edge, while U and D measure from the slab's underside,
  // up and down.
  auto P = [&](double v) { return pxc(yp + v * s); };
  // In this function xl, xr and the positions below are metres from the footing's centre and
  // become pixels only through X. In the other two views the like-named values are already pixels.
  const double xl = -c.BX / 2.0, xr = c.BX / 2.0;
  const double a1 = xl + c.L1, b1 = a1 + c.AX1, m1 = a1 + c.AX1 / 2.0;
  const double a2 = xr - c.L2, b2 = a2 - c.AX2, m2 = a2 - c.AX2 / 2.0;
  // Here j is the joint measured from the left end and r2 the base's inner end measured from the
  // right. The beam's bars end at ev, cc past column 2's outer face: with BX = 7, L2 = 0.5 and cc
  // = 0.075 that is 3.075.
  const double j = xl + c.BX1, r2 = xr - c.BX2, ev = xr - c.L2 + cc;
  // Rows of the beam's bottom bar in the schedule and of the base section. The beam's top bar is
  // at 2.0, so the two rows keep their true distance H - 2cc and the stirrups between them are to
  // scale: for H = 0.6 and cc = 0.075, hb is 2.45.
  const double hb = H - 2.0 * cc + 2.0, ys = H + 3.2;
  VistaForma v(sup, s, z, x0 + xl * s, yb);
  enum Trazo { Rojo, Oscuro, Negro, Grueso, Guia };
  std::vector<QLineF> guias;  // the dash-dot guide lines, which the bar schedule's labels may cross
  auto ln = [&](int x1, int y1, int x2, int y2, Trazo t) {
    switch (t) {
      case Rojo: LineaCota(sup, x1, y1, x2, y2); break;
      case Oscuro: v.Linea(x1, y1, x2, y2, 1, 0, ColorContornoDibujo); break;
      case Negro: v.Linea(x1, y1, x2, y2, 1, 0, kNegroForma); break;
      case Grueso: v.Linea(x1, y1, x2, y2, 2, 0, kNegroForma); break;
      case Guia:
        // Drawn once the labels are placed, broken where one stands on it.
        guias.emplace_back(x1, y1, x2, y2);
        sup.RegistrarObstaculo(guias.back(), 1);
        break;
    }
  };
  auto enmascarado = [&](std::vector<QPoint> p, uint32_t contorno) {
    PoligonoObstaculo(sup, p.data(), int(p.size()), ColorConcretoRefuerzo, contorno, true);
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
    // The spacing is in centimetres, hence the division by 100. The test is written as a negation
    // so that a NaN is refused along with zero. A clear span of 5.6 m at 20 cm gives 28 spaces and
    // 29 stirrups, since both ends count; a negative count draws none.
    if (!(c.SeparacionEstribos > 0.0)) return;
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
  ln(X(xl + cc), U(H - cc), X(ev), U(H - cc), Oscuro);
  for (double u : {xl + cc, ev}) gancho(u, U(H - cc), U(H - cc - 0.15), Oscuro);
  ln(X(xl + cc), U(cc), X(ev), U(cc), Oscuro);
  for (double u : {xl + cc, ev}) gancho(u, U(cc), U(cc + 0.15), Oscuro);
  estribos([&](double u) { ln(X(u), U(H - cc), X(u), U(cc), Oscuro); });
  ln(X(r2 + cc), U(H - cc), X(xr - cc), U(H - cc), Negro);
  for (double u : {r2 + cc, xr - cc}) gancho(u, U(H - cc), U(H - cc - 0.15), Negro);
  ln(X(r2 + cc), U(cc), X(xr - cc), U(cc), Negro);
  for (double u : {r2 + cc, xr - cc}) gancho(u, U(cc), U(cc + 0.15), Negro);
  // Six equal spaces place seven ties from 0.10 above the bottom cover up to H + 0.7, which is 0.1
  // m below the stub's top. With H = 0.6 and cc = 0.075 the spacing is 0.1875 and the ties run
  // from 0.175 to 1.30.
  const double dt = (H + 0.8 - cc - 0.2) / 6.0;
  // Draws a column's two outer bars with their feet and then the ties between them. The bars stand
  // 0.05 above the bottom mat's line, so the feet do not merge with it, and rise 0.2 m past the
  // stub.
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
  barrasColumna(a1 + 0.05, b1 - 0.05, a1 - 0.15, b1 + 0.20);
  // The signs are opposite to those of column 1 because a2 is the right face: adding moves
  // outwards here, and subtracting moves towards the span.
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
  // Guide lines down through the bar schedule and past the base section.
  for (double u : {xl, m1, j, m2, xr}) ln(X(u), D(1.2), X(u), D(4.0), Guia);

  // View B: the bars laid out one under another with their steel, each label beside its bar:
  // across the guide lines, kept between the footing's ends above the base section.
  const QRect zonaB(QPoint(X(xl), D(1.2)), QPoint(X(xr), D(ys - 0.6)));
  // Gives the label just added leave to cross the guide lines within zonaB, so each call has to
  // stay directly after the texto call it belongs to.
  auto deLaVistaB = [&] { v.Cruzables(guias, zonaB); };
  const QString porMetro = QStringLiteral(" cm2/metro"), total = QStringLiteral(" cm2 (total)");
  // Where the bar rows stand closer than two lines of letters (the workbook's small picture), each
  // label goes level with its bar past the footing's end the bar reaches: the beam's bars' on the
  // left, the base's on the right, under and over the stirrups' label.
  const bool alLado = 0.5 * s < 2.0 * MedirTexto(sup, porMetro, 8, z).h;
  // Both parameters are captured by copy because the function returned outlives this call;
  // references to them would dangle by the time the label's position is asked for.
  auto alLadoDe = [&](double d, bool izquierda) {
    return [&, d, izquierda](MedidaCombinada m) {
      return QPointF(izquierda ? X(xl) - 4 - m.w : X(xr) + 4, pxc(D(d) - m.h / 2.0));
    };
  };
  // The hooks point down when dGancho is greater than d and up when it is smaller, so top bars
  // pass d + 0.15 and bottom bars d - 0.15.
  auto barra = [&](double ua, double ub, double d, double dGancho, Trazo t) {
    ln(X(ua), D(d), X(ub), D(d), t);
    gancho(ua, D(d), D(dGancho), t);
    gancho(ub, D(d), D(dGancho), t);
  };
  // The printed steel is the larger of the calculated area and the minimum: 4.10 against a minimum
  // of 5.40 prints 5.40. The base's bars are given per metre, the beam's as a total.
  barra(r2 + cc, xr - cc, 1.5, 1.65, Grueso);
  if (alLado)
    texto(Dos(std::max(c.ASTB1, c.AsMin)) + porMetro, alLadoDe(1.5, false));
  else
    texto(Dos(std::max(c.ASTB1, c.AsMin)) + porMetro,
          [&](MedidaCombinada m) { return QPointF(pxc(X(xr - c.BX2 / 2.0) - m.w / 2.0), D(1.5) - m.h); });
  deLaVistaB();
  barra(xl + cc, ev, 2.0, 2.15, Grueso);
  if (alLado)
    texto(Dos(std::max(c.ASVTG, c.ASMinVG)) + total, alLadoDe(2.0, true));
  else
    texto(Dos(std::max(c.ASVTG, c.ASMinVG)) + total,
          [&](MedidaCombinada m) { return QPointF(pxc(X(-c.L2 / 2.0) - m.w / 2.0), D(2.0) - m.h); });
  deLaVistaB();
  barra(xl + cc, ev, hb, hb - 0.15, Grueso);
  if (alLado)
    texto(Dos(c.ASMinVG) + total, alLadoDe(hb, true));
  else
    centradoEn(Dos(c.ASMinVG) + total, -c.L2 / 2.0, D(hb));
  deLaVistaB();
  estribos([&](double u) { ln(X(u), D(2.0), X(u), D(hb), Negro); });
  // Spacing and legs are printed as whole numbers: 20 and 4 give E 3/8"@20 4R.
  const QString textoEstribos = QStringLiteral("E 3/8\"@") + Formato(c.SeparacionEstribos, QStringLiteral("0")) +
                                QLatin1Char(' ') + Formato(c.RamasEstribos, QStringLiteral("0")) + QStringLiteral("R");
  // Past the footing's end and its dash-dot guide line, beside the stirrups' bars.
  texto(textoEstribos, [&](MedidaCombinada m) { return QPointF(X(xr) + 4, pxc(D(H / 2.0 + 2.0) - m.h / 2.0)); });
  barra(r2 + cc, xr - cc, hb + 0.5, hb + 0.35, Grueso);
  if (alLado)
    texto(Dos(std::max(c.ASXB1, c.AsMin)) + porMetro, alLadoDe(hb + 0.5, false));
  else
    centradoEn(Dos(std::max(c.ASXB1, c.AsMin)) + porMetro, xr - c.BX2 / 2.0, D(hb + 0.5));
  // Under its bar, beside the section's stub where that stands in the way: above the bar it would
  // read as the beam's bottom bar's.
  v.Cruzables(guias, QRect(QPoint(X(xl), D(hb + 0.5)), QPoint(sup.ScaleWidth() - 1, D(ys))));

  // View C: section across the base with its transverse bars.
  enmascarado({{X(a2), D(ys)}, {X(b2), D(ys)}, {X(b2), D(ys - 0.6)}, {X(a2), D(ys - 0.6)}}, kNegroForma);
  enmascarado({{X(r2), D(ys)}, {X(xr), D(ys)}, {X(xr), D(ys + H)}, {X(r2), D(ys + H)}}, kNegroForma);
  barra(r2 + cc, xr - cc, ys + cc, ys + cc + 0.15, Negro);
  barra(r2 + cc, xr - cc, ys + H - cc, ys + H - cc - 0.15, Negro);
  // xm is the base's middle already turned into a pixel, and xMedio the same point before that.
  // The bars seen end-on are spaced 10 z pixels around it, so their number and spacing are a
  // symbol and do not follow the steel printed beside them.
  const double xm = X(c.BX / 2.0 - c.BX2 / 2.0);
  const double xMedio = x0 + (c.BX / 2.0 - c.BX2 / 2.0) * s;
  for (double d : {0.0, 10 * z, 20 * z, -10 * z, -20 * z})
    CirculoBarra(sup, pxc(xMedio + d), pxc(yb + (ys + cc) * s + 3 * z), 2 * z);
  // The section is seldom long enough to hold this label at mid-depth: beside its right face, at
  // that depth, its leader from the top bar nearest it, which it names, to wherever it is placed.
  texto(Dos(c.AsMin) + porMetro, [&](MedidaCombinada m) {
    return QPointF(X(xr) + 6 * z, pxc(pxc(yb + (ys + H / 2.0) * s - 3) - m.h / 2.0));
  });
  v.Lider(xMedio + 20 * z, yb + (ys + cc) * s + 3 * z);
  for (double d : {0.0, 10 * z, 20 * z, -10 * z, -20 * z})
    CirculoBarra(sup, pxc(xMedio + d), pxc(yb + (ys + H - cc) * s - 3 * z), 2 * z);
  const QString inferior = Dos(std::max(c.ASYB1, c.AsMin)) + porMetro;
  // The label's height is measured beforehand because the leader below ends at half of it.
  const double altoInferior = MedirTexto(sup, inferior, 8, z).h;
  texto(inferior, [&](MedidaCombinada) { return QPointF(xm, D(ys + H + 0.1)); });
  ln(pxc(xMedio - 20), pxc(yb + (ys + H - cc) * s - 3), pxc(xm), pxc(yb + (ys + H + 0.1) * s + altoInferior / 2.0),
     Negro);

  // View D: the equivalent beam in plan with its bars, stirrups and columns.
  {
    // The masked fill uses its own colour as outline, and the visible border is drawn afterwards
    // as four separate lines, with the remainder by 4 closing the last corner. The drawing mode
    // must be set back to ModoCopiar, or all that follows would be drawn masked as well.
    const std::vector<QPoint> p{{X(xl), P(c.BY1)}, {X(ev), P(c.BY1)}, {X(ev), yp}, {X(xl), yp}};
    sup.FijarDrawMode(Superficie::ModoMascara);
    PoligonoLleno(sup, p.data(), 4, ColorConcretoRefuerzo, ColorConcretoRefuerzo);
    sup.FijarDrawMode(Superficie::ModoCopiar);
    for (int i = 0; i < 4; ++i) v.Linea(p[i].x(), p[i].y(), p[(i + 1) % 4].x(), p[(i + 1) % 4].y(), 1, 2, kNegroForma);
  }
  for (double d : {cc, c.BY1 / 2.0, c.BY1 - cc}) ln(X(xl + cc), P(d), X(ev), P(d), Negro);
  estribos([&](double u) { ln(X(u), P(cc), X(u), P(c.BY1 - cc), Negro); });
  ln(X(xl - 0.4), yp, X(xl - 0.4), P(c.BY1), Rojo);
  ln(X(xl - 0.6), yp, X(xl - 0.2), yp, Rojo);
  ln(X(xl - 0.6), P(c.BY1), X(xl - 0.2), P(c.BY1), Rojo);
  punta(X(xl - 0.4), yp + 1, false, false, true, false);
  punta(X(xl - 0.4), P(c.BY1) - 1, false, false, false, true);
  texto(Dos(c.BY1), [&](MedidaCombinada m) { return QPointF(X(xl - 0.48) - m.w, pxc(P(c.BY1 / 2.0) - m.h / 2.0)); });
  // The columns are centred on the beam's width, BY1 / 2 below the plan's top edge. The left face
  // comes first in the call, which is why column 2 passes b2 before a2.
  auto columnaPlanta = [&](double ua, double ub, double um, double ax, double ay) {
    const std::vector<QPoint> p{{X(ua), P(c.BY1 / 2.0 + ay / 2.0)}, {X(ub), P(c.BY1 / 2.0 + ay / 2.0)},
                                {X(ub), P(c.BY1 / 2.0 - ay / 2.0)}, {X(ua), P(c.BY1 / 2.0 - ay / 2.0)}};
    v.Poligono(p);
    DibujarBordes(sup, x0 + um * s, yp + (c.BY1 / 2.0) * s, ax, ay, s, true, true, true, false);
  };
  columnaPlanta(a1, b1, m1, c.AX1, c.AY1);
  columnaPlanta(b2, a2, m2, c.AX2, c.AY2);

  texto(QStringLiteral("Vista en Planta de la Viga (") + Dos(c.BY1) + QStringLiteral(" x ") + Dos(H) + QStringLiteral(")"),
        [&](MedidaCombinada m) { return QPointF(X(xl), pxc(yp - m.h - 0.2 * z)); });
  // The title has to be added before the view's name, because the name's position reads the inicio
  // that the title sets.
  double inicio = X(xl);  // the title's start, which the view's name under it shares
  v.Texto(c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 9,
          [&](MedidaCombinada m) { return QPointF(inicio = pxc(InicioDentro(sup, X(xl), m.w)), P(c.BY1 + 0.2)); }, 0, true);
  texto(QStringLiteral("REFUERZO METÁLICO"),
        [&](MedidaCombinada) { return QPointF(inicio, pxc(yp + (c.BY1 + 0.2) * s + 20 * z)); });
  // The guide lines were registered as obstacles when ln stored them, so the placing takes account
  // of them although they are not yet on the surface.
  v.Colocar();
  for (const QLineF& g : guias)
    LineaInterrumpida(sup, pxc(g.x1()), pxc(g.y1()), pxc(g.x2()), pxc(g.y2()), 4, kNegroForma);
}

}  // namespace cimbra
