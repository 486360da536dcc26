/*
 * Paints the drawings of a rectangular combined footing under two columns onto a Superficie: its
 * geometry, its shear and moment diagrams, and its reinforcement. Each drawing prepares the
 * surface, derives one scale in pixels per metre and turns the metres held in the shared
 * DatosCombinada into pixel positions; if either of the first two steps fails, it returns without
 * drawing further. The diagrams and the reinforcement share a frame, so both place the footing
 * alike. Bars, guide lines and load arrows are registered as obstacles ahead of the labels that
 * must keep clear of them, so the order of painting matters. Shears, moments and steel areas must
 * already be in DatosCombinada.
 */
#include "combined/engine/GraficoCombinadas.h"

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "combined/engine/DatosCombinada.h"
#include "combined/engine/PiezasGraficoCombinadas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

namespace {

// The frame of the rectangular footing's diagrams and reinforcement: the scale fits BX + 1 m
// across 0.75 of the width and H, BY and 2.6 m down 0.65 of the height; x0 is the sheet's middle
// and yB the footing's level.
struct MarcoRectangular {
  // s is in pixels per metre and multiplies real dimensions; z multiplies font sizes and fixed
  // pixel offsets such as arrow lengths. Mixing them up makes a part grow at a different rate from
  // its surroundings.
  double s = 0, z = 1;
  int x0 = 0, yB = 0;
};

// Takes the smaller of the two candidate scales so that the drawing fits both ways. With a sheet
// of 1000 x 900, BX = 7, BY = 1.8 and H = 0.6, the width gives 750 / 8 = 93.75 and the height 585
// / 5 = 117, so 93.75 goes to EscalarDibujo. The footing's level is lifted Hs / 4.5 above the
// middle (200 pixels here), since the diagrams hang below it. On false the frame must not be used.
bool MarcoDiagramasRectangular(Superficie& sup, const DatosCombinadaT& c, MarcoRectangular& m) {
  const double W = sup.ScaleWidth(), Hs = sup.ScaleHeight();
  const double sW = W * 0.75 / (c.BX + 1.0), sH = Hs * 0.65 / (c.H + c.BY + 0.8 + 1.8);
  if (!EscalarDibujo(sW > sH ? sH : sW, m.s, m.z)) return false;
  m.x0 = pxc(W / 2.0 + DesplazamientoX);
  m.yB = pxc(pxc(Hs / 2.0 + DesplazamientoY) - Hs / 4.5);
  return true;
}

// Measures `t` at `puntos` x z and places it at once, at the whole pixel nearest the point
// `posicion` gives for that size.
template <typename F>
void EtiquetaMedida(Superficie& sup, double z, const QString& t, double puntos, F posicion, double angulo) {
  // The size has to be known before the position, because callers centre or right-align the text
  // with it. ColocarEtiqueta receives no font size, so underline and similar attributes must also
  // be set on the surface before this call.
  const MedidaCombinada m = MedirTexto(sup, t, puntos, z);
  const QPointF p = posicion(m);
  ColocarEtiqueta(sup, t, pxc(p.x()), pxc(p.y()), angulo);
}

}  // namespace

// Draws the elevation above and the plan below on a common vertical axis x0, then the dimensions
// around them. Rows grow downwards: yB is the underside of the elevation, yH its top, yT the top
// of the column stubs, yP and yPB the upper and lower edges of the plan. The scale is worked out
// here with its own margins and is not the one of the shared frame.
void DibujarGeometriaRectangular(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double W = sup.ScaleWidth(), Hs = sup.ScaleHeight();
  const double k = std::min(0.8 * W / (c.BX + 2.0), 0.7 * Hs / (c.H + c.BY + 0.8 + 1.8));
  double s = 0, z = 1;
  if (!EscalarDibujo(k, s, z)) return;
  const double BX = c.BX, BY = c.BY, H = c.H;
  const int x0 = pxc(W / 2.0 + DesplazamientoX);
  const int yB = pxc(Hs / 2.0 - (BY / 2.0) * s + DesplazamientoY);
  // The plan starts H / 2 + 0.9 m below the elevation. The dimension chain between the two, with
  // its extension lines from H / 2 + 0.1 to H / 2 + 0.6, has to fit in that gap.
  const int yP = pxc(yB + (H / 2.0 + 0.9) * s);
  const int xL = pxc(x0 - (BX / 2.0) * s), xR = pxc(x0 + (BX / 2.0) * s);
  const int xa1 = pxc(x0 - (BX / 2.0 - c.L1) * s), xb1 = pxc(x0 - (BX / 2.0 - c.L1 - c.AX1) * s);
  const int x1 = pxc(x0 - (BX / 2.0 - c.L1 - c.AX1 / 2.0) * s);
  // Column 2 is measured from the right end, so xa2 is its inner face and xb2 its outer one, while
  // for column 1 xa1 is the outer face. Code that needs the outer face of both columns must
  // therefore take xa1 and xb2.
  const int xa2 = pxc(x0 + (BX / 2.0 - c.L2 - c.AX2) * s), xb2 = pxc(x0 + (BX / 2.0 - c.L2) * s);
  const int x2 = pxc(x0 + (BX / 2.0 - c.L2 - c.AX2 / 2.0) * s);
  const int yT = pxc(yB - (H + 0.8) * s);
  const int yH = pxc(yB - H * s);
  const double cx1 = x0 - (BX / 2.0 - c.L1 - c.AX1 / 2.0) * s;
  const double cx2 = x0 + (BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;

  auto etiqueta = [&](const QString& t, double puntos, auto posicion, double angulo) {
    EtiquetaMedida(sup, z, t, puntos, posicion, angulo);
  };

  // Elevation: footing, column stubs, loads.
  DibujarCuerpo(sup, {double(xL), double(yB), double(xR), double(yH), double(x0), yB - (H / 2.0) * s, BX, H, true, true, true, true},
                s, false);
  // Draws a stub of fixed height, 0.8 m, whatever the real column, with its load arrow 3 z above
  // it. Both labels start 15 z right of the column's axis and are stacked by their offsets above
  // the stub, 70 z for the load and 50 z for the moment.
  auto columna = [&](int xa, int xb, double cx, double ax, int xe, double P, double M, const char* nP, const char* nM) {
    DibujarCuerpo(sup, {double(xa), double(yH), double(xb), double(yT), cx, yB - (H + 0.4) * s, ax, 0.8, true, true, true, false},
                  s, false);
    FlechaCarga(sup, xe, pxc(yT - 3 * z), z);
    const int xt = pxc(xe + 15 * z);
    etiqueta(QString::fromLatin1(nP) + Tres(P) + QStringLiteral(" tf"), 8,
             [&](MedidaCombinada m) { return QPoint(xt, pxc(yB - (H + 0.8) * s - 70 * z) + pxc(m.h)); }, 0);
    etiqueta(QString::fromLatin1(nM) + Tres(M) + QStringLiteral(" tf-m"), 8,
             [&](MedidaCombinada m) { return QPoint(xt, pxc(yB - (H + 0.8) * s - 50 * z) + pxc(m.h)); }, 0);
  };
  columna(xa1, xb1, cx1, c.AX1, x1, c.P1, c.M1, "P1 = ", "M1 = ");
  columna(xb2, xa2, cx2, c.AX2, x2, c.P2, c.M2, "P2 = ", "M2 = ");

  // Plan with the column sections, centred across the width.
  const int yPB = pxc(yP + BY * s);
  DibujarCuerpo(sup, {double(xL), double(yP), double(xR), double(yPB), double(x0), yP + (BY / 2.0) * s, BX, BY, true, true, true, true},
                s, false);
  // The section is centred on the middle of BY, so a column is taken to have no eccentricity
  // across the width. The hatching uses the same rounded corners as the body, which keeps the two
  // edges together.
  auto seccion = [&](int xa, int xb, double cx, double ax, double ay) {
    const double ya = pxc(yP + (BY / 2.0 + ay / 2.0) * s), yb = pxc(yP + (BY / 2.0 - ay / 2.0) * s);
    DibujarCuerpo(sup, {double(xa), ya, double(xb), yb, cx, yP + (BY / 2.0) * s, ax, ay, true, true, true, true}, s, false);
    DibujarTrama(sup, xa, ya, xb, yb);
  };
  seccion(xa1, xb1, cx1, c.AX1, c.AY1);
  seccion(xa2, xb2, cx2, c.AX2, c.AY2);

  // Chain between elevation and plan: end, column axes, end.
  const int yD = pxc(yB + (H / 2.0 + 0.3) * s);
  // The chain runs from end to axis to axis to end, so its outer segments measure L + AX / 2 and
  // not the bare overhang.
  CadenaCotas(sup, yD, {xL, x1, x2, xR}, pxc(yB + (H / 2.0 + 0.1) * s), pxc(yB + (H / 2.0 + 0.6) * s));
  auto centrada = [&](double xc, int y) { return [xc, y](MedidaCombinada m) { return QPoint(pxc(xc - m.w / 2.0), y); }; };
  etiqueta(Dos(c.S), 8, centrada(x0, yD), 0);
  // The label sits at the middle of its segment. With BX = 6, L1 = 1 and AX1 = 0.4 the segment is
  // 1.2 m long, its middle is 0.6 m from the left end, and the label is centred 3 - 0.6 = 2.4 m
  // left of x0.
  etiqueta(Dos(c.L1 + c.AX1 / 2.0), 8, centrada(pxc(x0 - (BX / 2.0 - (c.L1 + c.AX1 / 2.0) / 2.0) * s), yD), 0);
  etiqueta(Dos(c.L2 + c.AX2 / 2.0), 8, centrada(pxc(x0 + (BX / 2.0 - (c.L2 + c.AX2 / 2.0) / 2.0) * s), yD), 0);

  // Height right of the elevation.
  const int xH = pxc(x0 + (BX / 2.0 + 0.4) * s);
  const int e1 = pxc(x0 + (BX / 2.0 + 0.2) * s), e2 = pxc(x0 + (BX / 2.0 + 0.6) * s);
  Cota(sup, true, xH, yB, yH, e1, e2);
  etiqueta(Dos(H), 8, [&](MedidaCombinada m) {
    return QPoint(pxc(pxc(x0 + (BX / 2.0 + 0.3) * s) + m.w / 2.0), pxc(pxc(yB - (H / 2.0) * s) - m.h / 2.0));
  }, 0);

  // Overhangs above the elevation, from the end to the face of the column stub.
  const int yL = pxc(yB - (H + 0.5) * s);
  // xe is the footing's end and xf the outer face of the column. Only xe gets an extension line,
  // because at H + 0.5 the dimension line meets the side of the stub, which serves as the other
  // limit. On the right side xf is the smaller x, so izquierda swaps the ends to keep each
  // arrowhead on its proper side, one pixel inside.
  auto vuelo = [&](int xe, int xf, bool izquierda, double L, double xc) {
    LineaCota(sup, xe, pxc(yB - (H + 0.7) * s), xe, pxc(yB - (H + 0.3) * s));
    LineaCota(sup, xe, yL, xf, yL);
    DibujarPuntas(sup, izquierda ? xe + 1 : xf + 1, yL, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, izquierda ? xf - 1 : xe - 1, yL, false, true, false, false, ColorCotaDibujo);
    etiqueta(Dos(L), 8, [&](MedidaCombinada m) {
      return QPoint(pxc(xc - m.w / 2.0), pxc(pxc(yB - (H + 0.52) * s) - m.h));
    }, 0);
  };
  // A column flush with the end has no overhang, and a dimension of length 0 would put both
  // arrowheads on one spot.
  if (c.L1 > 0.0) vuelo(xL, xa1, true, c.L1, pxc(x0 - (BX / 2.0 - c.L1 / 2.0) * s));
  if (c.L2 > 0.0) vuelo(xR, xb2, false, c.L2, pxc(x0 + (BX / 2.0 - c.L2 / 2.0) * s));

  // Length under the plan and width right of it.
  const int yX = pxc(yP + (BY + 0.5) * s);
  Cota(sup, false, yX, xL, xR, pxc(yP + (BY + 0.2) * s), pxc(yP + (BY + 0.8) * s));
  etiqueta(Dos(BX), 8, centrada(x0, yX), 0);
  Cota(sup, true, xH, yPB, yP, e1, e2);
  // The text is turned 90 degrees, so its width runs along y and its height along x. It reads
  // upwards from its starting point, hence the start at half the text width below the middle of
  // BY.
  etiqueta(Dos(BY), 8, [&](MedidaCombinada m) {
    return QPoint(pxc(pxc(x0 + (BX / 2.0 + 0.3) * s) + m.h / 2.0), pxc(pxc(yP + (BY / 2.0) * s) + m.w / 2.0));
  }, 90);

  // Column sizes.
  auto lados = [&](int xe, int xb, double ax, double ay) {
    etiqueta(Dos(ax), 8, [&](MedidaCombinada m) {
      return QPoint(pxc(xe - m.w / 2.0), pxc(pxc(yP + (BY / 2.0 + ay / 2.0) * s) + m.h / 4.0));
    }, 0);
    etiqueta(Dos(ay), 8, [&](MedidaCombinada m) { return QPoint(xb, pxc(pxc(yP + (BY / 2.0) * s) + m.w / 2.0)); }, 90);
  };
  lados(x1, xb1, c.AX1, c.AY1);
  lados(x2, xb2, c.AX2, c.AY2);

  // Titles.
  sup.FijarFontUnderline(true);
  etiqueta(c.Titulo, 9, [&](MedidaCombinada) { return QPoint(xL, pxc(yP + (BY + 0.9) * s)); }, 0);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  etiqueta(QStringLiteral("GEOMETRÍA"), 8, [&](MedidaCombinada) { return QPoint(xL, pxc(yP + (BY + 0.9) * s + 20 * z)); }, 0);
  // Leaves the surface at plain size 8, without the zoom factor, for whatever is drawn on it next.
  sup.FijarFontSize(8);
}

// Stacks, from top to bottom, the loaded elevation, the soil reaction, the shear diagram, the
// moment diagram and a row of stations, all on the same horizontal scale so that a guide line can
// cross them. The curves are integrated here from the soil pressures, but their starting shears
// and moments and the printed values come from DatosCombinada, so both must belong to the same
// calculation.
void DibujarDiagramasRectangular(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoRectangular marco;
  if (!MarcoDiagramasRectangular(sup, c, marco)) return;
  const double BX = c.BX, BY = c.BY, H = c.H;
  const double s = marco.s, z = marco.z;
  const int x0 = marco.x0, yB = marco.yB;
  const double xL = x0 - (BX / 2.0) * s, xR = x0 + (BX / 2.0) * s;
  const double x1 = x0 - (BX / 2.0 - c.L1 - c.AX1 / 2.0) * s, x2 = x0 + (BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;
  const double yT = yB - (H + 0.8) * s;
  const double Vmax = std::max({std::fabs(c.V1), std::fabs(c.V2), std::fabs(c.V3), std::fabs(c.V4)});
  const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
  const double qmax = std::max(std::fabs(c.Qu1), std::fabs(c.QU4));
  const double alcance = FactorZoom / z * s;
  // Each diagram is scaled to its own largest value, which is drawn 0.6 alcance high. With Vmax =
  // 60 each tf takes 0.01 alcance, so a shear of 30 reaches 0.3. A factor of 0 stands for a
  // diagram without values; it avoids the division by zero, and the fills below test it to skip
  // the polygon.
  const double kV = Vmax > 0.0 ? 0.6 / Vmax * alcance : 0.0;
  const double kM = Mmax > 0.0 ? 0.6 / Mmax * alcance : 0.0;
  const double kQ = qmax > 0.0 ? 0.4 / qmax * alcance : 0.0;
  const int yV = pxc(yB + (H / 2.0 + 2.1) * s);
  const int yM = pxc(yB + (H / 2.0 + 4.0) * s);
  const double yG = yB + (H / 2.0 + 4.3 + 0.6 * FactorZoom / z) * s;

  auto texto = [&](const QString& t, double puntos, auto posicion, double angulo) {
    EtiquetaMedida(sup, z, t, puntos, posicion, angulo);
  };

  // Elevation and factored loads.
  DibujarCuerpo(sup, {xL, double(yB), xR, yB - H * s, double(x0), yB - (H / 2.0) * s, BX, H, true, true, true, true}, s, false);
  // Arguments are given outer face first for both columns. The arrow is registered as an obstacle
  // twice its head wide before the two labels are placed, so that they find it there. dxM is the
  // moment label's own offset from the axis, in units of z.
  auto columna = [&](double xa, double xb, double xe, double ax, double PU, double Mu, const char* nP, const char* nM,
                     double dxM) {
    DibujarCuerpo(sup, {xa, yB - H * s, xb, yT, xe, yB - (H + 0.4) * s, ax, 0.8, true, true, true, false}, s, false);
    const int punta = pxc(yT - 3 * z), largo = pxc(45 * z), cabeza = pxc(10 * z);
    DibujarFlechas(sup, pxc(xe), punta, false, false, false, true, ColorFlechaCarga, cabeza, pxc(3 * z), largo);
    sup.RegistrarObstaculo(QLineF(pxc(xe), punta, pxc(xe), punta - largo), 2 * cabeza);
    sup.FijarFillStyle(Superficie::RellenoTransparente);
    texto(QString::fromLatin1(nP) + Tres(PU) + QStringLiteral(" tf"), 8,
          [&](MedidaCombinada m) { return QPointF(xe + 15 * z, yT - 65 * z + m.h); }, 0);
    texto(QString::fromLatin1(nM) + Tres(Mu) + QStringLiteral(" tf-m"), 8,
          [&](MedidaCombinada m) { return QPointF(xe + dxM * z, yT - 45 * z + m.h); }, 0);
  };
  columna(x0 - (BX / 2.0 - c.L1) * s, x0 - (BX / 2.0 - c.L1 - c.AX1) * s, x1, c.AX1, c.PU1, c.Mu1, "PU1 = ", "MU1 = ", 10);
  columna(x0 + (BX / 2.0 - c.L2) * s, x0 + (BX / 2.0 - c.L2 - c.AX2) * s, x2, c.AX2, c.PU2, c.Mu2, "PU2 = ", "MU2 = ", 15);
  // A line above the loads, between the columns.
  if (const QString nota = NotaParDeMomentos(c); !nota.isEmpty())
    texto(nota, 8, [&](MedidaCombinada m) { return QPointF((x1 + x2 - m.w) / 2.0, yT - 69 * z); }, 0);

  // Factored soil reaction, painted so that the grid shows through.
  if (kQ > 0.0) {
    // A trapezoid hanging 2 z below the footing, with Qu1 at the left end and QU4 at the right
    // one. The two sides differ in height when the loads make the pressure uneven.
    const QPoint suelo[4] = {{pxc(xL), pxc(yB + 2 * z)}, {pxc(xL), pxc(yB + 2 * z + c.Qu1 * kQ)},
                             {pxc(xR), pxc(yB + 2 * z + c.QU4 * kQ)}, {pxc(xR), pxc(yB + 2 * z)}};
    PoligonoObstaculo(sup, suelo, 4, RGB(203, 188, 231), RGB(35, 21, 60), true);
  }
  // Qu1 is a pressure per square metre; multiplied by the width BY it becomes the load per metre
  // of length that the diagrams use. For example, 20 tf/m2 on a width of 2 m prints as 40.00 tf/m.
  texto(QStringLiteral("WU = ") + Dos(c.Qu1 * BY) + QStringLiteral(" tf/m"), 8, [&](MedidaCombinada m) {
    return QPointF(x0 - (BX / 2.0 + 0.1) * s - m.w, yB + 2 + (c.Qu1 / 2.0) * kQ - m.h / 2.0);
  }, 0);
  texto(QStringLiteral("WU = ") + Dos(c.QU4 * BY) + QStringLiteral(" tf/m"), 8, [&](MedidaCombinada m) {
    return QPointF(x0 + (BX / 2.0 + 0.1) * s, yB + 2 + (c.QU4 / 2.0) * kQ - m.h / 2.0);
  }, 0);

  // Dimensions: the chain below the footing, its height, the overhangs above it.
  const int yD = pxc(yB + (H / 2.0 + 0.6) * s);
  const int iL = pxc(xL), iR = pxc(xR), i1 = pxc(x1), i2 = pxc(x2);
  CadenaCotas(sup, yD, {iL, i1, i2, iR}, pxc(yB + (H / 2.0 + 0.4) * s), pxc(yB + (H / 2.0 + 0.9) * s));
  auto centrada = [&](double xc, double y) { return [xc, y](MedidaCombinada m) { return QPointF(xc - m.w / 2.0, y); }; };
  texto(Dos(c.S), 8, centrada(x0, yD), 0);
  texto(Dos(c.L1 + c.AX1 / 2.0), 8, centrada(x0 - (BX / 2.0 - (c.AX1 / 2.0 + c.L1) / 2.0) * s, yD), 0);
  texto(Dos(c.L2 + c.AX2 / 2.0), 8, centrada(x0 + (BX / 2.0 - (c.AX2 / 2.0 + c.L2) / 2.0) * s, yD), 0);
  {
    const int xH = pxc(xR + 0.4 * s), yH = pxc(yB - H * s);
    LineaCota(sup, pxc(xR + 0.2 * s), yB, pxc(xR + 0.6 * s), yB);
    LineaCota(sup, pxc(xR + 0.2 * s), yH, pxc(xR + 0.6 * s), yH);
    LineaCota(sup, xH, yB, xH, yH);
    DibujarPuntas(sup, xH, pxc(yB - z), false, false, false, true, ColorCotaDibujo);
    DibujarPuntas(sup, xH, pxc(yB - H * s + z), false, false, true, false, ColorCotaDibujo);
    texto(Dos(H), 8, [&](MedidaCombinada m) { return QPointF(xR + 0.3 * s + m.w / 2.0, yB - (H / 2.0) * s - m.h / 2.0); }, 0);
  }
  const int yL = pxc(yB - (H + 0.5) * s);
  if (c.L1 > 0.0) {
    const int xF1 = pxc(x0 - (BX / 2.0 - c.L1) * s);
    LineaCota(sup, iL, pxc(yB - (H + 0.7) * s), iL, pxc(yB - (H + 0.3) * s));
    LineaCota(sup, iL, yL, xF1, yL);
    DibujarPuntas(sup, iL + 1, yL, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, xF1 - 1, yL, false, true, false, false, ColorCotaDibujo);
    texto(Dos(c.L1), 8, [&](MedidaCombinada m) {
      return QPointF(x0 - (BX / 2.0 - c.L1 / 2.0) * s - m.w / 2.0, yB - (H + 0.52) * s - m.h);
    }, 0);
  }
  if (c.L2 > 0.0) {
    const int xF2 = pxc(x0 + (BX / 2.0 - c.L2) * s);
    LineaCota(sup, iR, pxc(yB - (H + 0.7) * s), iR, pxc(yB - (H + 0.3) * s));
    LineaCota(sup, iR, yL, xF2, yL);
    DibujarPuntas(sup, pxc(xR - z), yL, false, true, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxc(xF2 + z), yL, true, false, false, false, ColorCotaDibujo);
    texto(Dos(c.L2), 8, [&](MedidaCombinada m) {
      return QPointF(x0 + (BX / 2.0 - c.L2 / 2.0) * s - m.w / 2.0, yB - (H + 0.52) * s - m.h);
    }, 0);
  }

  // Axes and diagrams, piece by piece: overhang 1, span, overhang 2.
  LineaAPI(sup, iL, yV, iR, yV, 1, 0, RGB(0, 0, 255));
  LineaAPI(sup, iL, yM, iR, yM, 1, 0, RGB(255, 0, 0));
  sup.RegistrarObstaculo(QLineF(iL, yV, iR, yV), 1);
  sup.RegistrarObstaculo(QLineF(iL, yM, iR, yM), 1);
  // A stretch of the footing taken as a beam under a load that varies linearly from a to b, in tf
  // per metre, over largo metres. inicio is in pixels, while largo and the distances along the
  // piece are in metres.
  struct Pieza {
    double inicio, largo, a, b;
    double V0, M0;       // shear and moment at the piece's start (0 for overhang 1)
    bool voladizo1;      // overhang 1: the load alone, drawn from zero
  };
  const double ell1 = c.L1 + c.AX1 / 2.0, ell2 = c.L2 + c.AX2 / 2.0;
  // The end load of each piece equals the start load of the next, so the reaction is continuous.
  // The shear is not: it jumps at the columns, which is why the span starts from V2 and overhang 2
  // from V4 instead of carrying on from the previous piece.
  const Pieza piezas[3] = {{xL, ell1, c.Qu1 * BY, c.Qu2 * BY, 0.0, 0.0, true},
                           {x1, c.S, c.Qu2 * BY, c.QU3 * BY, c.V2, c.MM1, false},
                           {x2, ell2, c.QU3 * BY, c.QU4 * BY, c.V4, c.MM2, false}};
  // Gives four strips per metre, so a span of 6 m gets 24 strips of 0.25 m. When the number does
  // not fit in 16 bits the result is 0, and callers must then leave the piece out, because they
  // divide the length by it.
  auto segmentos = [](double largo) {
    const auto n = EnteroComprobado<int16_t>(4.0 * largo);
    return n ? int(*n) : 0;
  };
  for (const Pieza& p : piezas) {
    const int n = segmentos(p.largo);
    if (n < 1) continue;
    const double d = p.largo / n;
    // F is the load accumulated from the piece's start, the integral of a + (b - a) t / largo, and
    // G is the integral of F, its moment about the section. With a = 40, b = 60 and largo = 2,
    // F(2) = 80 + 20 = 100, which matches the mean load of 50 over 2 m, and G(2) = 80 + 13.33 =
    // 93.33.
    auto F = [&](double t) { return p.a * t + (p.b - p.a) * t * t / (2.0 * p.largo); };
    auto G = [&](double t) { return p.a * t * t / 2.0 + (p.b - p.a) * t * t * t / (6.0 * p.largo); };
    // In overhang 1 the shear is F and is drawn above the axis. Elsewhere a positive V0 is drawn
    // below and F brings the curve back up: with V0 = 60 and a uniform load of 40 it crosses the
    // axis at t = 1.5.
    auto filaV = [&](double t) { return p.voladizo1 ? yV - F(t) * kV : yV + (p.V0 - F(t)) * kV; };
    // Positive span moments go above the axis and those at the columns below it. With V0 = 60, M0
    // = 10 and a uniform load of 40, the moment at t = 1.5 is 90 - 45 - 10 = 35, above the axis.
    // At t = 0 the expression leaves M0 below it, where the overhang's curve arrives.
    auto filaM = [&](double t) { return p.voladizo1 ? yM + G(t) * kM : yM - (p.V0 * t - G(t) - p.M0) * kM; };
    double t = 0, vAnt = p.voladizo1 ? yV : yV + p.V0 * kV, mAnt = p.voladizo1 ? yM : yM + p.M0 * kM;
    for (int i = 1; i <= n; ++i) {
      const double tp = t;
      t += d;
      // Both edges are rounded from the same running distance, so a strip's left edge falls on the
      // pixel of the previous strip's right edge. Rounding the strip's width instead would leave
      // gaps or overlaps.
      const int xp = pxc(p.inicio + tp * s), xt = pxc(p.inicio + t * s);
      const double vT = filaV(t), mT = filaM(t);
      if (kV > 0.0) {
        const QPoint corte[4] = {{xp, yV}, {xt, yV}, {xt, pxc(vT)}, {xp, pxc(vAnt)}};
        PoligonoLleno(sup, corte, 4, RGB(165, 191, 235), ColorRGB(RGB(0, 0, 255)));
      }
      if (kM > 0.0) {
        const QPoint momento[4] = {{xp, yM}, {xt, yM}, {xt, pxc(mT)}, {xp, pxc(mAnt)}};
        PoligonoLleno(sup, momento, 4, RGB(247, 194, 187), ColorRGB(RGB(255, 0, 0)));
      }
      vAnt = vT;
      mAnt = mT;
    }
  }

  // Values, kept off the guide lines drawn after them.
  const QPen guia = LapizGDI(1, 4, RGB(0, 0, 0));
  const double guias[] = {xL, x1, x1 + c.XMMax * s, x2, xR};
  // The guide lines are registered now but drawn after the values, so that the labels placed in
  // between already avoid them. Both loops must use the same list and the same limits. XMMax is
  // measured from the axis of column 1, not from the footing's end.
  for (double x : guias) sup.RegistrarObstaculo(QLineF(pxc(x), pxc(yB + (H / 2.0 + 0.9) * s), pxc(x), pxc(yG)), 1);
  // The axes name their units, as every diagram of the program does.
  texto(QStringLiteral("VU (tf)"), 8, [&](MedidaCombinada m) { return QPointF(x0 - (BX / 2.0 + 0.3) * s - m.w, yV - m.h / 2.0); }, 0);
  // V1 and V3, the shears arriving at each column from the left, are written upwards from just
  // above the axis. V2 and V4 start a text width lower so that they end just below it. Each value
  // thus stands on the side where its ordinate is drawn.
  texto(Tres(c.V1), 8, [&](MedidaCombinada) { return QPointF(x1, yB + (H / 2.0 + 2.05) * s); }, 90);
  texto(Tres(c.V2), 8, [&](MedidaCombinada m) { return QPointF(x1 - m.h, pxc(yB + (H / 2.0 + 2.15) * s) + m.w); }, 90);
  texto(Tres(c.V3), 8, [&](MedidaCombinada) { return QPointF(x2, yB + (H / 2.0 + 2.05) * s); }, 90);
  texto(Tres(c.V4), 8, [&](MedidaCombinada m) { return QPointF(x2 - m.h, pxc(yB + (H / 2.0 + 2.15) * s) + m.w); }, 90);
  texto(QStringLiteral("Mu (tf·m)"), 8, [&](MedidaCombinada m) { return QPointF(x0 - (BX / 2.0 + 0.3) * s - m.w, yM - m.h / 2.0); }, 0);
  texto(Tres(c.MMax), 8, [&](MedidaCombinada m) {
    return QPointF(x1 + c.XMMax * s - m.h, pxc(yM - c.MMax * kM) - z);
  }, 90);
  // MM1 and MM2 are plotted downwards when positive, so the minus sign is added as text and is not
  // part of the value.
  texto(QStringLiteral("-") + Tres(c.MM1), 8, [&](MedidaCombinada) { return QPointF(x1 + 0.05 * s, yM + c.MM1 * kM); }, 0);
  texto(QStringLiteral("-") + Tres(c.MM2), 8, [&](MedidaCombinada) { return QPointF(x2 + 0.05 * s, yM + c.MM2 * kM); }, 0);

  // Guide lines through the ends, the column centres and the section of the largest span moment.
  for (double x : guias) sup.TrazarLinea(guia, pxc(x), pxc(yB + (H / 2.0 + 0.9) * s), pxc(x), pxc(yG));

  // Stations: the distance to the nearer end of each piece.
  const double yEst = yG + 25 * z;
  std::vector<EstacionDiagrama> lista;
  auto estacion = [&](double x, double valor, bool extremo) { lista.push_back({x, valor, extremo}); };
  // Adds a station at the end of each strip, at the same distances as the diagram's strips. The
  // value rises to the middle and falls again: a piece of 1 m gives 0.25, 0.50, 0.25 and 0.
  // conCero also adds the starting 0 and is left off where the previous piece already ended at
  // that point, which would otherwise get two labels.
  auto estaciones = [&](double inicio, double largo, bool conCero) {
    const int n = segmentos(largo);
    if (n < 1) return;
    const double d = largo / n;
    double t = 0;
    if (conCero) estacion(inicio, 0.0, true);
    for (int i = 1; i <= n; ++i) {
      t += d;
      estacion(inicio + t * s, t <= largo / 2.0 ? t : largo - t, i == n);
    }
  };
  if (c.L1 > 0.0) {
    estaciones(xL, ell1, true);
    estaciones(x1, c.S, false);
  } else if (c.L1 == 0.0) {
    // Without an overhang the end station shows half the column's width, the distance from the
    // footing's end to the column's axis, and the span has to bring its own zero since no piece
    // precedes it.
    estacion(xL, c.AX1 / 2.0, true);
    estaciones(x1, c.S, true);
  }
  if (c.L2 > 0.0)
    estaciones(x2, ell2, false);
  else if (c.L2 == 0.0)
    estacion(xR, c.AX2 / 2.0, true);
  // The labels are turned 90 degrees, so the room each one takes along the axis is its text
  // height. That is why the height, and not the width, is handed over for choosing the stations
  // that get a label.
  for (const EstacionDiagrama& e : EstacionesConRotulo(lista, MedirTexto(sup, Dos(0), 8, z).h))
    texto(Dos(e.valor), 8, [&](MedidaCombinada m) { return QPointF(e.x - m.h / 2.0, yEst); }, 90);
  texto(QStringLiteral("Progr. (m)"), 8, [&](MedidaCombinada m) {
    return QPointF(x0 - (BX / 2.0 + 0.1) * s - 10 * z - m.w, yEst - m.h);
  }, 0);

  // Title and caption.
  sup.FijarFontUnderline(true);
  texto(c.Titulo, 9, [&](MedidaCombinada) { return QPointF(xL, yG + 40 * z); }, 0);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  texto(QStringLiteral("SOLICITACIONES DE CORTES Y MOMENTOS (MAYORADOS)"), 8,
        [&](MedidaCombinada) { return QPointF(xL, yG + 60 * z); }, 0);
  sup.FijarFontSize(8);
}

// Draws, from top to bottom, the loaded elevation with its bars, the bar diagrams with their steel
// per metre, and the band view with the transverse steel under each column. Bars and lines are
// painted at once while texts are only queued; etiquetas.Colocar() places them near the end. A
// text added after that call would miss its turn, and a bar drawn after it would not be avoided.
void DibujarRefuerzoRectangular(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  if (!PrepararSuperficieCombinada(sup, generales)) return;
  const DatosCombinadaT& c = DatosCombinada;
  MarcoRectangular marco;
  if (!MarcoDiagramasRectangular(sup, c, marco)) return;
  const double BX = c.BX, BY = c.BY, H = c.H, D8 = generales.D8;
  const double s = marco.s, z = marco.z;
  const int x0 = marco.x0, yB = marco.yB;
  // X takes metres from the footing's left end, yv metres upwards from its underside and yw metres
  // downwards from it. Parts that must touch should pass the same metres to the same function, so
  // that they round to the same pixel.
  auto X = [&](double u) { return pxc(x0 + (u - BX / 2.0) * s); };
  auto yv = [&](double v) { return pxc(yB - v * s); };
  auto yw = [&](double w) { return pxc(yB + w * s); };
  const int xL = X(0), xR = X(BX);
  const int xa1 = X(c.L1), xb1 = X(c.L1 + c.AX1), xa2 = X(BX - c.L2 - c.AX2), xb2 = X(BX - c.L2);
  const int x1 = X(c.L1 + c.AX1 / 2.0), x2 = X(BX - c.L2 - c.AX2 / 2.0);
  const int yT = yv(H + 0.8);
  // The minimum steel is 0.002 of the effective section per metre of width, converted from m2 to
  // cm2. D = 0.5 m gives 0.002 x 0.5 x 10000 = 10 cm2 per metre.
  const double Am = 0.002 * c.D * 10000.0;
  // Distance from the column's axis to the outer edge of its transverse band: 0.75 D beyond the
  // face, but no farther than the footing's end. With D = 0.5, AX1 = 0.4 and L1 = 0.3 the limit
  // governs: min(0.575, 0.5) = 0.5. A flush column has only its own half width on that side.
  const double hw1 = c.L1 <= 0.0 ? c.AX1 / 2.0 : std::min(0.75 * c.D + c.AX1 / 2.0, c.L1 + c.AX1 / 2.0);
  const double hw2 = c.L2 <= 0.0 ? c.AX2 / 2.0 : std::min(0.75 * c.D + c.AX2 / 2.0, c.L2 + c.AX2 / 2.0);
  // The midpoint between the outer faces of the two columns, which moves off x0 when the overhangs
  // differ.
  const int xm = pxc(x0 + ((c.L1 - c.L2) / 2.0) * s);
  const int anchoBarra = pxc(z), anchoDiagrama = pxc(2 * z);
  constexpr uint32_t kNegro = RGB(0, 0, 0);

  // Labels are placed after every bar and line is drawn, so that each one finds them all.
  EtiquetasPendientes etiquetas(sup, z);
  auto texto = [&](const QString& t, double puntos, auto posicion) { etiquetas.Texto(t, puntos, posicion); };
  auto centrado = [](double xc, double y) { return [xc, y](MedidaCombinada m) { return QPointF(xc - m.w / 2.0, y); }; };
  auto barra = [&](int xa, int ya, int xb, int yb, int ancho, int estilo, uint32_t color) {
    LineaObstaculo(sup, xa, ya, xb, yb, ancho, estilo, color);
  };
  auto acero = [&](double area, double ancho) { return AceroColocadoPorMetro(area, ancho, Am); };
  const QString cm2 = QStringLiteral(" cm2/metro");

  // Upper elevation.
  DibujarCuerpo(sup, {double(xL), double(yB), double(xR), double(yv(H)), 0, 0, 0, 0, false, false, false, false}, s, true);
  auto columna = [&](int xa, int xb, int xe, double PU, double Mu, const char* nP, const char* nM) {
    DibujarCuerpo(sup, {double(xa), double(yv(H)), double(xb), double(yT), 0, 0, 0, 0, false, false, false, false}, s, true);
    const int punta = pxc(yT - 3 * z), largo = pxc(45 * z), cabeza = pxc(10 * z);
    DibujarFlechas(sup, xe, punta, false, false, false, true, ColorFlechaCarga, cabeza, pxc(3 * z), largo);
    sup.RegistrarObstaculo(QLineF(xe, punta, xe, punta - largo), 2 * cabeza);
    sup.FijarFillStyle(Superficie::RellenoTransparente);
    const int xt = pxc(xe + 15 * z);
    texto(QString::fromLatin1(nP) + Tres(PU) + QStringLiteral(" tf"), 8,
          [&](MedidaCombinada m) { return QPointF(xt, pxc(yB - (H + 0.8) * s - 65 * z) + m.h); });
    texto(QString::fromLatin1(nM) + Tres(Mu) + QStringLiteral(" tf-m"), 8,
          [&](MedidaCombinada m) { return QPointF(xt, pxc(yB - (H + 0.8) * s - 45 * z) + m.h); });
  };
  columna(xa1, xb1, x1, c.PU1, c.Mu1, "PU1 = ", "MU1 = ");
  columna(xb2, xa2, x2, c.PU2, c.Mu2, "PU2 = ", "MU2 = ");

  // Dimensions of the upper elevation.
  const int yD = yw(H / 2.0 + 0.3);
  CadenaCotas(sup, yD, {xL, x1, x2, xR}, yw(H / 2.0 + 0.1), yw(H / 2.0 + 0.6));
  const int yCadena = yw(H / 2.0 + 0.35);
  texto(Dos(c.S), 8, centrado(x0, yCadena));
  texto(Dos(c.L1 + c.AX1 / 2.0), 8, centrado(pxc(x0 - (BX / 2.0 - (c.AX1 / 2.0 + c.L1) / 2.0) * s), yCadena));
  texto(Dos(c.L2 + c.AX2 / 2.0), 8, centrado(pxc(x0 + (BX / 2.0 - (c.AX2 / 2.0 + c.L2) / 2.0) * s), yCadena));
  const int xH = pxc(x0 + (BX / 2.0 + 0.4) * s);
  Cota(sup, true, xH, yB, yv(H), pxc(x0 + (BX / 2.0 + 0.2) * s), pxc(x0 + (BX / 2.0 + 0.6) * s));
  texto(Dos(H), 8, [&](MedidaCombinada m) {
    return QPointF(pxc(x0 + (BX / 2.0 + 0.3) * s) + m.w / 2.0, pxc(yB - (H / 2.0) * s) - m.h / 2.0);
  });
  if (c.L1 > 0.0) {
    LineaCota(sup, xL, yv(H + 0.7), xL, yv(H + 0.3));
    LineaCota(sup, xL, yv(H + 0.5), xa1, yv(H + 0.5));
    DibujarPuntas(sup, xL + 1, yv(H + 0.5), true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, xa1 - 1, yv(H + 0.5), false, true, false, false, ColorCotaDibujo);
    texto(Dos(c.L1), 8, [&](MedidaCombinada m) {
      return QPointF(pxc(x0 - (BX / 2.0 - c.L1 / 2.0) * s) - m.w / 2.0, yv(H + 0.5) - m.h);
    });
  }
  if (c.L2 > 0.0) {
    LineaCota(sup, xR, yv(H + 0.7), xR, yv(H + 0.3));
    LineaCota(sup, xR, yv(H + 0.5), xb2, yv(H + 0.5));
    DibujarPuntas(sup, xR - 1, yv(H + 0.5), false, true, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, xb2 + 1, yv(H + 0.5), true, false, false, false, ColorCotaDibujo);
    texto(Dos(c.L2), 8, [&](MedidaCombinada m) {
      return QPointF(pxc(x0 + (BX / 2.0 - c.L2 / 2.0) * s) - m.w / 2.0, yv(H + 0.52) - m.h);
    });
  }

  // Longitudinal bars, dowels and ties.
  const int xi = X(D8), xf = X(BX - D8);
  // Top and bottom bars are set in by D8 from the faces and the ends, and their 0.15 m hooks turn
  // towards the inside of the footing, down from the top bar and up from the bottom one.
  barra(xi, yv(H - D8), xf, yv(H - D8), anchoBarra, 0, kNegro);
  barra(xi, yv(H - D8), xi, yv(H - D8 - 0.15), anchoBarra, 0, kNegro);
  barra(xf, yv(H - D8), xf, yv(H - D8 - 0.15), anchoBarra, 0, kNegro);
  barra(xi, yv(D8), xf, yv(D8), anchoBarra, 0, kNegro);
  barra(xi, yv(D8), xi, yv(D8 + 0.15), anchoBarra, 0, kNegro);
  barra(xf, yv(D8), xf, yv(D8 + 0.15), anchoBarra, 0, kNegro);
  const int yPie = yv(D8 + 0.05);
  // Seven ties share six spaces, the first 0.1 m above the bottom bar and the last 0.1 m below the
  // stub's top. With H = 0.6 and D8 = 0.075 the step is 1.125 / 6 = 0.1875, and they run from
  // 0.175 to 1.3.
  const double paso = (H + 0.8 - D8 - 0.2) / 6.0;
  auto anclajes = [&](double uExt, double uInt, double pieExt, double pieInt) {
    barra(X(uExt), yPie, X(uExt), yv(H + 1.0), 1, 0, kNegro);
    barra(X(uExt), yPie, X(pieExt), yPie, 1, 0, kNegro);
    barra(X(uInt), yPie, X(uInt), yv(H + 1.0), 1, 0, kNegro);
    barra(X(uInt), yPie, X(pieInt), yPie, 1, 0, kNegro);
    double v = D8 + 0.05 + 0.05;
    for (int k = 0; k <= 6; ++k) {
      barra(X(uExt), yv(v), X(uInt), yv(v), 1, 0, ColorContornoDibujo);
      v += paso;
    }
  };
  // The outer dowel's foot turns outwards into the overhang. When the column is flush there is no
  // concrete on that side, so the foot turns inwards instead. The inner dowel's foot points into
  // the span in both cases.
  anclajes(c.L1 + 0.05, c.L1 + c.AX1 - 0.05, c.L1 > 0.0 ? c.L1 - 0.25 : c.L1 + 0.3, c.L1 + c.AX1 + 0.25);
  anclajes(BX - c.L2 - 0.05, BX - c.L2 - c.AX2 + 0.05, c.L2 > 0.0 ? BX - c.L2 + 0.25 : BX - c.L2 - 0.3,
           BX - c.L2 - c.AX2 - 0.25);

  // Guide lines and the bar diagrams with their steel per metre.
  for (int x : {xL, x1, x2, xR}) barra(x, yw(H / 2.0 + 0.6), x, yw(H / 2.0 + 2.5), 1, 4, kNegro);
  const int yT1 = yw(H / 2.0 + 1.2);
  barra(xi, yT1, xf, yT1, anchoDiagrama, 0, kNegro);
  barra(xi, yT1, xi, yw(H / 2.0 + 1.35), anchoDiagrama, 0, kNegro);
  barra(xf, yT1, xf, yw(H / 2.0 + 1.35), anchoDiagrama, 0, kNegro);
  texto(Dos(acero(c.AsT, BY)) + cm2, 8, [&](MedidaCombinada m) { return QPointF(x0 - m.w / 2.0, pxc(yT1 - m.h - 2 * z)); });
  const int yB1 = yw(H / 2.0 + 1.9);
  // The thin line across the whole length stands for the minimum steel Am. The thicker bars drawn
  // over it afterwards mark where AS1 and AS2 apply.
  LineaAPI(sup, xi, yB1, xf, yB1, 1, 2, kNegro);
  texto(Dos(Am) + cm2, 8, [&](MedidaCombinada m) { return QPointF(xm - m.w / 2.0, pxc(yB1 - m.h - 2 * z)); });
  // The bottom steel of each column covers its end segment plus a quarter of the span. With L1 =
  // 1, AX1 = 0.4 and S = 4 that is 1 + 0.2 + 1 = 2.2 m, counted from D8.
  const double largo1 = c.L1 + c.AX1 / 2.0 + c.S / 4.0, largo2 = c.L2 + c.AX2 / 2.0 + c.S / 4.0;
  barra(xi, yB1, X(D8 + largo1), yB1, anchoDiagrama, 0, kNegro);
  barra(xi, yB1, xi, yw(H / 2.0 + 1.75), anchoDiagrama, 0, kNegro);
  texto(Dos(acero(c.AS1, BY)) + cm2, 8, centrado(X(D8 + largo1 / 2.0), yB1 + 1));
  barra(xf, yB1, X(BX - D8 - largo2), yB1, anchoDiagrama, 0, kNegro);
  barra(xf, yB1, xf, yw(H / 2.0 + 1.75), anchoDiagrama, 0, kNegro);
  texto(Dos(acero(c.AS2, BY)) + cm2, 8, centrado(X(BX - D8 - largo2 / 2.0), yB1 + 1));

  // Band view: its dimension chain first, then the footing, stubs and bars.
  const int yU = pxc(yB + (H / 2.0 + 3.9 - H) * s);
  const int yDb = yw(H / 2.0 + 4.4);
  const int yChain = yw(H / 2.0 + 5.1);
  LineaCota(sup, xL, yChain, xR, yChain);
  // izquierda and derecha are the x of the arrowheads that open the next segment and close the
  // previous one. The first station has no previous segment and the last no next one, so each of
  // these draws a single head.
  auto estacion = [&](int e, double izquierda, double derecha, bool inicio, bool fin) {
    LineaCota(sup, e, yw(H / 2.0 + 4.8), e, yw(H / 2.0 + 5.4));
    if (!fin) DibujarPuntas(sup, pxc(izquierda), yChain, true, false, false, false, ColorCotaDibujo);
    if (!inicio) DibujarPuntas(sup, pxc(derecha), yChain, false, true, false, false, ColorCotaDibujo);
    barra(e, yw(H / 2.0 + 2.6), e, yw(H / 2.0 + 4.8), 1, 3, kNegro);
  };
  // The band chain's stations in metres from the left edge; a band that reaches the edge adds no
  // station there (no segment of length 0). Each band spans its whole width from its outer edge,
  // as the design takes it, also where it reaches the end of the footing. Each station carries its
  // arrowheads' offset: z, but one pixel at the footing's ends, at band 1's edge when it has no
  // overhang and at band 2's inner edge.
  std::vector<std::pair<double, double>> puntas = {{0.0, 1.0}};
  // Stations within half a centimetre of either end are dropped, so 0 and BX remain the extremes
  // after sorting.
  const auto agregar = [&](double u, double punta) {
    if (u > 0.005 && u < BX - 0.005) puntas.push_back({u, punta});
  };
  if (c.L1 > 0.0) {
    // With L1 = 1, AX1 = 0.4, D = 0.5 and B1 = 1.15, hw1 is 0.575 and the band runs from 0.625 to
    // 1.775. A flush column's band starts at D8 and adds only its inner edge.
    agregar(c.L1 + c.AX1 / 2.0 - hw1, z);
    agregar(c.L1 + c.AX1 / 2.0 - hw1 + c.B1, z);
  } else {
    agregar(D8 + c.B1, 1.0);
  }
  if (c.L2 > 0.0) {
    agregar(BX - c.L2 - c.AX2 / 2.0 + hw2 - c.B2, 1.0);
    agregar(BX - c.L2 - c.AX2 / 2.0 + hw2, z);
  } else {
    agregar(BX - D8 - c.B2, z);
  }
  puntas.push_back({BX, 1.0});
  // Bands that overlap put the start of band 2 before the end of band 1. Without sorting, the
  // chain would have negative segments, and pasadasLasEstaciones, which relies on ascending
  // stations, would miss lines.
  std::stable_sort(puntas.begin(), puntas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> estaciones;
  for (size_t k = 0; k < puntas.size(); ++k) {
    const auto [u, punta] = puntas[k];
    const int e = X(u);
    estacion(e, e + punta, e - punta, k == 0, k + 1 == puntas.size());
    estaciones.push_back(u);
  }
  auto cuerpoNegro = [&](int xa, int ya, int xb, int yb) {
    const QPoint esquinas[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
    PoligonoObstaculo(sup, esquinas, 4, ColorConcretoRefuerzo, kNegro, true);
  };
  cuerpoNegro(xL, yDb, xR, yU);
  const int yU8 = pxc(yB + (H / 2.0 + 3.9) * s - (H + 0.8) * s);
  cuerpoNegro(xa1, yU, xb1, yU8);
  cuerpoNegro(xb2, yU, xa2, yU8);
  const int yUb = pxc(yB + (H / 2.0 + 3.9 + 2 * D8 - H) * s);
  const int yUg = pxc(yB + (H / 2.0 + 3.9 + 2 * D8 + 0.15 - H) * s);
  barra(xi, yUb, xf, yUb, anchoBarra, 0, kNegro);
  barra(xi, yUb, xi, yUg, anchoBarra, 0, kNegro);
  barra(xf, yUb, xf, yUg, anchoBarra, 0, kNegro);
  const int yDbb = yw(H / 2.0 + 4.4 - 2 * D8);
  barra(xi, yDbb, xf, yDbb, anchoBarra, 0, kNegro);
  barra(xi, yDbb, xi, yw(H / 2.0 + 4.4 - 2 * D8 - 0.15), anchoBarra, 0, kNegro);
  barra(xf, yDbb, xf, yw(H / 2.0 + 4.4 - 2 * D8 - 0.15), anchoBarra, 0, kNegro);

  // Texts of the band chain.
  const double yBanda = yw(H / 2.0 + 5.35);
  auto abajo = [&](double xc) { return [xc, yBanda](MedidaCombinada m) { return QPointF(xc - m.w / 2.0, yBanda - m.h); }; };
  // Each segment's value is the length it spans, from the stations rounded to the centimetre, so
  // that the chain adds up to the footing's printed length.
  for (size_t k = 0; k + 1 < estaciones.size(); ++k) {
    const double largo = Dos(estaciones[k + 1]).toDouble() - Dos(estaciones[k]).toDouble();
    if (largo < 0.005) continue;
    texto(Dos(largo), 8, abajo(X((estaciones[k] + estaciones[k + 1]) / 2.0)));
  }

  // Transverse steel: bar sections under each column, labelled through a leader.
  const int ybFila = pxc(yB + (H / 2.0 + 4.4 - 2 * D8) * s - 3 * z);
  const int ytFila = pxc(yB + (H / 2.0 + 3.9 + 2 * D8 - H) * s + 3 * z);
  // A label that starts at x and runs right, moved right past every station line it would cross, so
  // that the placement never has to push it down into the chain's row (its leader would cross the
  // chain); where that runs off the surface it keeps x.
  const auto pasadasLasEstaciones = [&](double x, double w) {
    const double aire = std::max(3.0, 2 * z), inicial = x;
    // One pass is enough because the stations ascend: a move to the right can only meet lines
    // still to come. With aire = 3, x = 100 and w = 50, a line at 120 moves the label to 123 and
    // one at 160 then moves it to 163.
    for (double u : estaciones) {
      const int e = X(u);
      if (e + aire > x && e - aire < x + w) x = e + aire;
    }
    return x + w <= sup.ScaleWidth() ? x : inicial;
  };
  // Draws ultimo + 1 bar sections in the lower row. u turns the accumulated spacing into metres
  // from the left end, and desplazamiento adds a shift in pixels that pulls end bars off the lines
  // they would touch. The section numbered rotulado gets the label, whose leader is requested
  // right after its text because Lider does not say which label it belongs to.
  auto fila = [&](int ultimo, double espaciado, auto u, auto desplazamiento, double radio, int rotulado, double xTexto,
                  double area, double ancho, bool hastaLibre) {
    double off = 0;
    for (int k = 0; k <= ultimo; ++k) {
      const double cx = pxc(x0 + (u(off) - BX / 2.0) * s + desplazamiento(k));
      CirculoBarra(sup, cx, ybFila, radio);
      if (k == rotulado) {
        const QString t = QLatin1Char(' ') + Dos(acero(area, ancho)) + cm2;  // transverse steel starts with a blank
        texto(t, 8, [&](MedidaCombinada m) {
          return QPointF(hastaLibre ? pasadasLasEstaciones(xTexto, m.w) : xTexto, pxc(yB + (H / 2.0 + 4.9) * s - m.h));
        });
        etiquetas.Lider(cx, ybFila);
      }
      off += espaciado;
    }
  };
  // A flush column shows four sections from D8 onwards: with D8 = 0.075 and B1 = 0.6 they stand at
  // 0.075, 0.275, 0.475 and 0.675 before the pixel shifts. With an overhang there are seven, a
  // sixth of the band apart.
  if (c.L1 == 0.0)
    fila(3, c.B1 / 3.0, [&](double off) { return D8 + off; },
         [&](int k) { return k == 0 ? 3 * z : (k == 3 ? -2 * z : 0.0); }, 2 * z, 1, X(c.AX1), c.As3, c.B1, false);
  else if (c.L1 > 0.0)
    fila(6, c.B1 / 6.0, [&](double off) { return c.L1 - hw1 / 2.0 + off; },
         [&](int k) { return k == 0 ? 2 * z : (k == 6 ? -2 * z : 0.0); }, 2.0, 1, x1, c.As3, c.B1, false);
  // Band 2 is counted from the right, so its offsets are subtracted and section 5 of 0 to 6 lies
  // near the inner end. Its labels run right towards the remaining station lines, hence the true
  // that lets them be moved past those.
  if (c.L2 == 0.0)
    fila(3, c.B2 / 3.0, [&](double off) { return BX - D8 - off; },
         [&](int k) { return k == 0 ? -3 * z : (k == 3 ? 2 * z : 0.0); }, 2 * z, 1, X(BX - c.AX2), c.As4, c.B2, true);
  else if (c.L2 > 0.0)
    fila(6, c.B2 / 6.0, [&](double off) { return BX - c.L2 + hw2 / 2.0 - off; },
         [&](int k) { return k == 0 ? 0.0 : (k == 6 ? 6 * z : 3 * z); }, 2 * z, 5, x2, c.As4, c.B2, true);
  // Three sections in each of the two rows stand for the steel between the bands. They share one
  // label, which gets two leaders from the left-hand sections, one per row.
  const int xIzq = pxc(x0 + ((c.L1 - c.L2) / 2.0) * s - 12 * z), xDer = pxc(x0 + ((c.L1 - c.L2) / 2.0) * s + 12 * z);
  for (int y : {ybFila, ytFila})
    for (int x : {xm, xIzq, xDer}) CirculoBarra(sup, x, y, 2 * z);
  {
    const QString t = QLatin1Char(' ') + Dos(AceroEntreFranjas(c.D)) + cm2;
    texto(t, 8, [&](MedidaCombinada m) { return QPointF(xm, pxc(pxc(yB + 4.15 * s) - m.h / 2.0)); });
    etiquetas.Lider(xIzq, ybFila);
    etiquetas.Lider(xIzq, ytFila);
  }

  // Everything the queued labels must avoid has been drawn by now. The title and caption come
  // later because they have fixed places under the chain and are not queued.
  etiquetas.Colocar();

  // Title and caption.
  sup.FijarFontSize(9 * z);
  sup.FijarFontUnderline(true);
  ColocarEtiqueta(sup, c.Titulo, xL, yw(H / 2.0 + 5.6), 0);
  sup.FijarFontSize(8 * z);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  ColocarEtiqueta(sup, QStringLiteral("REFUERZO EN LA BASE DE LA FUNDACIÓN"), xL, pxc(yB + (H / 2.0 + 5.6) * s + 20 * z), 0);
  sup.FijarFontSize(8);
}

}  // namespace cimbra
