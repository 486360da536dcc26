#include "combined/engine/GraficoCombinadas.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "combined/engine/DatosCombinada.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

namespace {

constexpr uint32_t kTextoBotonCombinada = 0x80000012u;  // the system's button-text colour

int pxc(double v) { return RedondearPixel(v); }

// The common set-up of the views: cleared surface, grid on screen, guard, font and text colour.
bool PrepararSuperficieCombinada(Superficie& sup) {
  const DatosCombinadaT& c = DatosCombinada;
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaCombinadas);
  if (c.P1 == 0.0 || c.P2 == 0.0 || c.PU1 == 0.0 || c.PU2 == 0.0 || c.S == 0.0 || DatosGeneralesDiseno.Qadm == 0.0)
    return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBotonCombinada));
  return sup.ScaleWidth() > 0 && sup.ScaleHeight() > 0;
}

// Zoom of the fitted scale k; false when no finite positive scale results (an empty surface,
// dimensions the design never produced).
bool EscalaCombinada(double k, double& s, double& z) {
  if (!(k > 0.0) || !std::isfinite(k)) return false;
  if (FactorZoom == 0.0) FactorZoom = 1.0;
  s = FactorZoom * k;
  if (!(s > 0.0) || !std::isfinite(s)) return false;
  if (FactorZoom == 1.0) EscalaDibujo.EscalaBase = 1.0 / s;
  z = EscalaDibujo.EscalaBase * s;
  EscalaDibujo.FactorSimbolo = z;
  EscalaDibujo.FactorTexto = z;
  return true;
}

struct MedidaCombinada {
  double w, h;
};

MedidaCombinada FuenteTexto(Superficie& sup, const QString& texto, double puntos, double z) {
  sup.FijarFontSize(puntos);
  sup.FijarFontSize(puntos * z);
  return {double(sup.TextWidth(texto)), double(sup.TextHeight(texto))};
}

QString Dos(double v) { return Formato(v, QStringLiteral("0.00")); }
QString Tres(double v) { return Formato(v, QStringLiteral("0.000")); }

// A load arrow pointing down with its tip at (x, y); labels keep off its head and shaft.
void FlechaCarga(Superficie& sup, int x, int y, double z) {
  const int largo = pxc(50 * z), cabeza = pxc(12 * z);
  DibujarFlechas(sup, x, y, false, false, false, true, ColorFlechaCarga, cabeza, pxc(3 * z), largo);
  sup.RegistrarObstaculo(QLineF(x, y, x, y - largo), 2 * cabeza);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
}

}  // namespace

void DibujarGeometriaRectangular(Superficie& sup) {
  if (!PrepararSuperficieCombinada(sup)) return;
  const DatosCombinadaT& c = DatosCombinada;
  const double W = sup.ScaleWidth(), Hs = sup.ScaleHeight();
  const double k = std::min(0.8 * W / (c.BX + 2.0), 0.7 * Hs / (c.H + c.BY + 0.8 + 1.8));
  double s = 0, z = 1;
  if (!EscalaCombinada(k, s, z)) return;
  const double BX = c.BX, BY = c.BY, H = c.H;
  const int x0 = pxc(W / 2.0 + DesplazamientoX);
  const int yB = pxc(Hs / 2.0 - (BY / 2.0) * s + DesplazamientoY);
  const int yP = pxc(yB + (H / 2.0 + 0.9) * s);
  const int xL = pxc(x0 - (BX / 2.0) * s), xR = pxc(x0 + (BX / 2.0) * s);
  const int xa1 = pxc(x0 - (BX / 2.0 - c.L1) * s), xb1 = pxc(x0 - (BX / 2.0 - c.L1 - c.AX1) * s);
  const int x1 = pxc(x0 - (BX / 2.0 - c.L1 - c.AX1 / 2.0) * s);
  const int xa2 = pxc(x0 + (BX / 2.0 - c.L2 - c.AX2) * s), xb2 = pxc(x0 + (BX / 2.0 - c.L2) * s);
  const int x2 = pxc(x0 + (BX / 2.0 - c.L2 - c.AX2 / 2.0) * s);
  const int yT = pxc(yB - (H + 0.8) * s);
  const int yH = pxc(yB - H * s);
  const double cx1 = x0 - (BX / 2.0 - c.L1 - c.AX1 / 2.0) * s;
  const double cx2 = x0 + (BX / 2.0 - c.L2 - c.AX2 / 2.0) * s;

  auto etiqueta = [&](const QString& t, double puntos, auto posicion, double angulo) {
    const MedidaCombinada m = FuenteTexto(sup, t, puntos, z);
    const QPoint p = posicion(m);
    ColocarEtiqueta(sup, t, p.x(), p.y(), angulo);
  };

  // Elevation: footing, column stubs, loads.
  DibujarCuerpo(sup, {double(xL), double(yB), double(xR), double(yH), double(x0), yB - (H / 2.0) * s, BX, H, true, true, true, true},
                s, false);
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
  auto seccion = [&](int xa, int xb, double cx, double ax, double ay) {
    const double ya = pxc(yP + (BY / 2.0 + ay / 2.0) * s), yb = pxc(yP + (BY / 2.0 - ay / 2.0) * s);
    DibujarCuerpo(sup, {double(xa), ya, double(xb), yb, cx, yP + (BY / 2.0) * s, ax, ay, true, true, true, true}, s, false);
    DibujarTrama(sup, xa, ya, xb, yb);
  };
  seccion(xa1, xb1, cx1, c.AX1, c.AY1);
  seccion(xa2, xb2, cx2, c.AX2, c.AY2);

  // Chain between elevation and plan: end, column axes, end.
  const int yD = pxc(yB + (H / 2.0 + 0.3) * s);
  LineaCota(sup, xL, yD, xR, yD);
  for (int x : {xL, x1, x2, xR}) LineaCota(sup, x, pxc(yB + (H / 2.0 + 0.1) * s), x, pxc(yB + (H / 2.0 + 0.6) * s));
  DibujarPuntas(sup, xL + 1, yD, true, false, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, x1 + 1, yD, true, false, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, x1 - 1, yD, false, true, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, x2 + 1, yD, true, false, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, x2 - 1, yD, false, true, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, xR - 1, yD, false, true, false, false, ColorCotaDibujo);
  auto centrada = [&](double xc, int y) { return [xc, y](MedidaCombinada m) { return QPoint(pxc(xc - m.w / 2.0), y); }; };
  etiqueta(Dos(c.S), 8, centrada(x0, yD), 0);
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
  auto vuelo = [&](int xe, int xf, bool izquierda, double L, double xc) {
    LineaCota(sup, xe, pxc(yB - (H + 0.7) * s), xe, pxc(yB - (H + 0.3) * s));
    LineaCota(sup, xe, yL, xf, yL);
    DibujarPuntas(sup, izquierda ? xe + 1 : xf + 1, yL, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, izquierda ? xf - 1 : xe - 1, yL, false, true, false, false, ColorCotaDibujo);
    etiqueta(Dos(L), 8, [&](MedidaCombinada m) {
      return QPoint(pxc(xc - m.w / 2.0), pxc(pxc(yB - (H + 0.52) * s) - m.h));
    }, 0);
  };
  if (c.L1 > 0.0) vuelo(xL, xa1, true, c.L1, pxc(x0 - (BX / 2.0 - c.L1 / 2.0) * s));
  if (c.L2 > 0.0) vuelo(xR, xb2, false, c.L2, pxc(x0 + (BX / 2.0 - c.L2 / 2.0) * s));

  // Length under the plan and width right of it.
  const int yX = pxc(yP + (BY + 0.5) * s);
  Cota(sup, false, yX, xL, xR, pxc(yP + (BY + 0.2) * s), pxc(yP + (BY + 0.8) * s));
  etiqueta(Dos(BX), 8, centrada(x0, yX), 0);
  Cota(sup, true, xH, yPB, yP, e1, e2);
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
  sup.FijarFontSize(8);
  sup.FijarFontSize(8 * z);
  sup.FijarFontUnderline(true);
  etiqueta(c.Titulo, 9, [&](MedidaCombinada) { return QPoint(xL, pxc(yP + (BY + 0.9) * s)); }, 0);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  etiqueta(QStringLiteral("GEOMETRÍA"), 8, [&](MedidaCombinada) { return QPoint(xL, pxc(yP + (BY + 0.9) * s + 20 * z)); }, 0);
  sup.FijarFontSize(8);
}

}  // namespace cimbra
