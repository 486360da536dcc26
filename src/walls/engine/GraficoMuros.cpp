#include "walls/engine/GraficoMuros.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/HojaMuros.h"

namespace cimbra {

namespace {

constexpr uint32_t kOscuroMuro = RGB(26, 33, 34);
constexpr uint32_t kSueloMuro = RGB(250, 209, 175);
constexpr uint32_t kSobrecargaMuro = RGB(245, 192, 192);
constexpr uint32_t kConcretoMuro = RGB(176, 193, 198);
constexpr uint32_t kEmpujeMuro = RGB(240, 158, 159);
constexpr uint32_t kSismoMuro = RGB(255, 200, 120);
constexpr uint32_t kPresionMuro = RGB(170, 200, 235);
constexpr uint32_t kCorteMuro = RGB(150, 200, 150);
constexpr uint32_t kMomentoMuro = RGB(200, 170, 230);
constexpr uint32_t kAceroMuro = RGB(0, 0, 0);
constexpr uint32_t kTextoBotonMuro = 0x80000012u;  // the system's button-text colour
constexpr double kPiMuro = 3.141592654;

int pxm(double v) { return RedondearPixel(v); }

// The frame every view shares: scale, origin and the wall's dimensions as drawn (a wall of type 2
// has no toe and one of type 3 no heel, whatever the record holds for their widths).
// A label waits until every line of its view is drawn, so that it is placed clear of all of them.
struct EtiquetaPendiente {
  QString texto;
  int x = 0, y = 0;
};

struct MarcoMuro {
  std::vector<EtiquetaPendiente> pendientes;
  double H = 0, A = 0, B = 0, C = 0, D = 0, E = 0, W = 0, Hd = 0;
  int tipo = 1;
  bool dentellon = false, pantalla = true;
  double inclinacion = 0, subida = 0;
  double s = 0, e1 = 1, e2 = 1;
  double ox = 0, oy = 0;
  int X(double u, double p = 0) const { return pxm(ox + u * s + p * e2); }
  int Y(double v, double q = 0) const { return pxm(oy + v * s + q * e2); }
  QPoint P(double u, double v, double p = 0, double q = 0) const { return {X(u, p), Y(v, q)}; }
};

// Preparation, scale and origin; false when there is nothing to draw (the surface is cleared).
// `dxPantalla` and `dxFuera` are the view's horizontal shifts in metres; `kyDiagramas` the vertical
// fit of the diagrams view.
bool PrepararMarcoMuro(Superficie& sup, MarcoMuro& m, double dxPantalla, double dxFuera, bool diagramas = false) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  sup.Cls();
  m.pantalla = ModoExportacion == 0;
  if (m.pantalla) DibujarCuadricula(sup, 80);
  if (!(d.H > 0.0) || !std::isfinite(d.H)) return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  sup.FijarForeColor(ColorRGB(kTextoBotonMuro));
  if (FactorZoom == 0.0) FactorZoom = 1.0;
  m.tipo = d.Tipo >= 1 && d.Tipo <= 3 ? d.Tipo : 1;
  m.H = d.H;
  m.A = m.tipo == 2 ? 0.0 : d.A;
  m.B = d.B;
  m.C = m.tipo == 3 ? 0.0 : d.C;
  m.D = d.D;
  m.E = d.E;
  m.dentellon = d.OpcionDentellon;
  m.Hd = m.dentellon ? d.Hd : 0.0;
  m.W = m.A + m.B + m.C;
  m.inclinacion = d.AnguloIT * kPiMuro / 180.0;
  m.subida = std::tan(m.inclinacion) * (m.tipo == 3 ? 1.2 : m.C);
  if (!(m.W > 0.0) || !std::isfinite(m.W) || !std::isfinite(m.subida)) return false;
  const double SW = sup.ScaleWidth(), SH = sup.ScaleHeight();
  const double kx = m.pantalla ? 0.7 : (m.tipo == 1 ? 0.47 : m.tipo == 2 ? 0.55 : 0.43);
  double ky;
  if (m.pantalla) ky = m.dentellon ? (m.tipo == 2 ? 0.65 : 0.7) : (m.tipo == 2 ? (diagramas ? 0.55 : 0.6) : 0.7);
  else ky = m.dentellon ? (m.tipo == 2 ? 0.5 : 0.65) : (m.tipo == 1 ? 0.6 : 0.5);
  const double escalaX = SW * kx / (m.W + 1.0);
  const double escalaY = SH * ky / (m.H + m.Hd + m.subida + 1.0);
  m.s = FactorZoom * std::min(escalaX, escalaY);
  if (!(m.s > 0.0) || !std::isfinite(m.s)) return false;
  if (FactorZoom == 1.0) EscalaDibujo.EscalaBase = 1.0 / m.s;
  EscalaDibujo.FactorSimbolo = EscalaDibujo.EscalaBase * m.s;
  EscalaDibujo.FactorTexto = EscalaDibujo.EscalaBase * m.s;
  m.e1 = EscalaDibujo.FactorTexto;
  m.e2 = EscalaDibujo.FactorSimbolo;
  m.ox = pxm(SW / 2.0 + (m.pantalla ? dxPantalla : dxFuera) * m.s + DesplazamientoX);
  m.oy = pxm(SH / (m.pantalla ? 2.0 : 2.5) + DesplazamientoY);
  return true;
}

void Poligono4(Superficie& sup, const QPoint (&p)[4], uint32_t relleno, int estilo, uint32_t contorno, bool mascara,
               bool obstaculo) {
  if (mascara) sup.FijarDrawMode(Superficie::ModoMascara);
  sup.FijarFillColor(relleno);
  sup.FijarFillStyle(Superficie::RellenoSolido);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, estilo, contorno));
  sup.Poligono(p, 4);
  sup.SeleccionarLapiz(anterior);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  if (mascara) sup.FijarDrawMode(Superficie::ModoCopiar);
  if (obstaculo)
    for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % 4]), 1);
}

void DibujarSueloMuro(Superficie& sup, MarcoMuro& m) {
  const double W = m.W, H = m.H, C = m.C, E = m.E, A = m.A, B = m.B, D = m.D;
  const double Df = DatosMuroCantilever.Df;
  const auto suelo = [&](const QPoint (&p)[4]) { Poligono4(sup, p, kSueloMuro, 2, kOscuroMuro, true, false); };
  if (m.tipo != 3) {
    suelo({m.P(W / 2 - C, H / 2 - E), m.P(W / 2, H / 2 - E), m.P(W / 2, -H / 2 - m.subida), m.P(W / 2 - C, -H / 2)});
  } else {
    suelo({m.P(W / 2, H / 2), m.P(W / 2 + 1.2, H / 2), m.P(W / 2 + 1.2, -H / 2 - 1.2 * std::tan(m.inclinacion)),
           m.P(W / 2, -H / 2)});
  }
  if (Df > 0.0 && m.tipo != 2) {
    suelo({m.P(-W / 2, H / 2 - E), m.P(-W / 2 + A, H / 2 - E), m.P(-W / 2 + A + B - D, H / 2 - Df),
           m.P(-W / 2, H / 2 - Df)});
  } else if (Df > 0.0) {
    suelo({m.P(-W / 2 - 0.5, H / 2), m.P(-W / 2, H / 2), m.P(-W / 2 + B - D, H / 2 - Df), m.P(-W / 2 - 0.5, H / 2 - Df)});
  }
}

// The label of a text at font size 8 (10 for titles) times the text factor.
struct MedidaMuro {
  int w = 0, h = 0;
};
MedidaMuro Letra(Superficie& sup, MarcoMuro& m, const QString& t, double puntos = 8) {
  sup.FijarFontSize(8);
  sup.FijarFontSize(puntos * m.e1);
  return {pxm(sup.TextWidth(t)), pxm(sup.TextHeight(t))};
}

void Pendiente(MarcoMuro& m, const QString& texto, int x, int y) { m.pendientes.push_back({texto, x, y}); }

void ColocarPendientes(Superficie& sup, MarcoMuro& m) {
  for (const EtiquetaPendiente& e : m.pendientes) {
    Letra(sup, m, e.texto);
    ColocarEtiqueta(sup, e.texto, e.x, e.y, 0);
  }
  m.pendientes.clear();
}

void DibujarSobrecargaMuro(Superficie& sup, MarcoMuro& m, const QString& patron) {
  const double q = DatosMuroCantilever.SobreCargaT;
  if (!(q > 0.0)) return;
  const double W = m.W, H = m.H, C = m.C, D = m.D;
  const double u1 = m.tipo == 3 ? W / 2 - D : W / 2 - C - D;
  const double u2 = m.tipo == 3 ? W / 2 + 1.2 : W / 2;
  const double uc = m.tipo == 3 ? W / 2 + 0.6 : W / 2 - (D + C) / 2;
  Poligono4(sup, {m.P(u1, -H / 2, 0, -2), m.P(u2, -H / 2, 0, -2), m.P(u2, -H / 2, 0, -20), m.P(u1, -H / 2, 0, -20)},
            kSobrecargaMuro, 0, kOscuroMuro, true, true);
  const int yb = m.Y(-H / 2, -2);
  DibujarPuntas(sup, m.X(u1), pxm(yb - m.e2), false, false, false, true, kOscuroMuro);
  DibujarPuntas(sup, m.X(u2), pxm(yb - m.e2), false, false, false, true, kOscuroMuro);
  const QString t = Formato(q, patron) + QStringLiteral(" tf/m2");
  const MedidaMuro md = Letra(sup, m, t);
  const int xc = m.X(uc), yc = m.Y(-H / 2, -10);
  Pendiente(m, t, pxm(xc - md.w / 2.0), pxm(yc - md.h / 2.0));
}

void DibujarContornoMuro(Superficie& sup, MarcoMuro& m, bool refuerzo = false) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const double W = m.W, H = m.H, A = m.A, B = m.B, C = m.C, D = m.D, E = m.E;
  const uint32_t relleno = refuerzo ? ColorConcretoRefuerzo : kConcretoMuro;
  Poligono4(sup, {m.P(-W / 2 + A, H / 2 - E), m.P(W / 2 - C, H / 2 - E), m.P(W / 2 - C, -H / 2), m.P(W / 2 - C - D, -H / 2)},
            relleno, 0, kOscuroMuro, refuerzo, true);
  if (!refuerzo)
    DibujarBordes(sup, m.ox - (W / 2 - A - B + D / 2) * m.s, m.oy - E / 2 * m.s, D, H - E, m.s, false, true, true, false);
  if (m.dentellon) {
    Poligono4(sup, {m.P(-W / 2 + d.LD, H / 2), m.P(-W / 2 + d.LD, H / 2 + d.Hd), m.P(-W / 2 + d.LD + d.BD, H / 2 + d.Hd),
                    m.P(-W / 2 + d.LD + d.BD, H / 2)},
              relleno, 0, kOscuroMuro, refuerzo, true);
    if (!refuerzo)
      DibujarBordes(sup, m.ox - (W / 2 - d.LD - d.BD / 2) * m.s, m.oy + (H / 2 + d.Hd / 2) * m.s, d.BD, d.Hd, m.s, true,
                    true, false, true);
  }
  Poligono4(sup, {m.P(-W / 2, H / 2), m.P(W / 2, H / 2), m.P(W / 2, H / 2 - E), m.P(-W / 2, H / 2 - E)}, relleno, 0,
            kOscuroMuro, refuerzo, true);
  if (!refuerzo) DibujarBordes(sup, m.ox, m.oy + (H - E) / 2 * m.s, W, E, m.s, true, true, true, true);
  if (refuerzo) return;
  Poligono4(sup, {m.P(-W / 2 + A, H / 2 - E, 1, 2), m.P(W / 2 - C, H / 2 - E, -1, 2), m.P(W / 2 - C, H / 2 - E, -1, -2),
                  m.P(-W / 2 + A, H / 2 - E, 1, -2)},
            kConcretoMuro, 0, kConcretoMuro, false, false);
  if (m.dentellon)
    Poligono4(sup, {m.P(-W / 2 + d.LD, H / 2, 1, 2), m.P(-W / 2 + d.LD + d.BD, H / 2, -1, 2),
                    m.P(-W / 2 + d.LD + d.BD, H / 2, -1, -2), m.P(-W / 2 + d.LD, H / 2, 1, -2)},
              kConcretoMuro, 0, kConcretoMuro, false, false);
}

// Title and view name: the title's bottom half a metre above the stem, the name right under it
// and `lineas` (the checks of a pressure view) under the name; a fitted drawing keeps them inside
// the surface.
void TituloMuro(Superficie& sup, MarcoMuro& m, const QString& vista, const QStringList& lineas = {}) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  sup.FijarFontBold(true);
  const QString titulo = d.Titulo + QStringLiteral(" (") + d.Nombre + QStringLiteral(")");
  const MedidaMuro md = Letra(sup, m, titulo, 10);
  const int yT = m.Y(-m.H / 2 - 0.5);
  const int xT = m.X(-m.W / 2);
  int x = m.tipo == 1 ? xT - md.w : m.tipo == 2 ? pxm((xT - md.w) - 0.3 * m.s) : pxm(xT - 2 * m.s);
  int y = yT - md.h;
  if (FactorZoom == 1.0 && DesplazamientoX == 0 && DesplazamientoY == 0) {
    x = std::max(x, 6);
    y = std::max(y, 6);
  }
  ColocarEtiqueta(sup, titulo, x, y, 0);
  sup.FijarFontBold(false);
  const MedidaMuro mv = Letra(sup, m, vista);
  int yLinea = pxm(5 * m.e2 + y + md.h);
  ColocarEtiqueta(sup, vista.toUpper(), x, yLinea, 0);
  yLinea += mv.h + pxm(4 * m.e2);
  for (const QString& l : lineas) {
    const MedidaMuro ml = Letra(sup, m, l);
    ColocarEtiqueta(sup, l, x, yLinea, 0);
    yLinea += ml.h + pxm(2 * m.e2);
  }
}

QString F2(double v) { return Formato(v, QStringLiteral("0.00")); }
QString F3(double v) { return Formato(v, QStringLiteral("0.000")); }

void EtiquetaDebajo(Superficie& sup, MarcoMuro& m, const QString& t, int xm, int y) {
  const MedidaMuro md = Letra(sup, m, t);
  Pendiente(m, t, pxm(xm - md.w / 2.0), pxm(2 * m.e2 + y));
}
void EtiquetaDerecha(Superficie& sup, MarcoMuro& m, const QString& t, int x, int ym) {
  const MedidaMuro md = Letra(sup, m, t);
  Pendiente(m, t, pxm(3 * m.e2 + x), pxm(ym - md.h / 2.0));
}
void EtiquetaIzquierda(Superficie& sup, MarcoMuro& m, const QString& t, int x, int ym) {
  const MedidaMuro md = Letra(sup, m, t);
  Pendiente(m, t, pxm((x - md.w) - 3 * m.e2), pxm(ym - md.h / 2.0));
}

void LineaRoja(Superficie& sup, int x1, int y1, int x2, int y2) { LineaCota(sup, x1, y1, x2, y2); }

// A vertical dimension left of x0 between two levels (Part of the geometry view's step 8).
void CotaIzquierda(Superficie& sup, MarcoMuro& m, double x0, int arriba, int abajo, double k, double t,
                   const QString& texto, int ym) {
  const int x = pxm(x0 - k * m.e2);
  LineaRoja(sup, x, arriba, x, abajo);
  LineaRoja(sup, pxm(x0 - 10 * m.e2), arriba, pxm(x0 - t * m.e2), arriba);
  LineaRoja(sup, pxm(x0 - 10 * m.e2), abajo, pxm(x0 - t * m.e2), abajo);
  DibujarPuntas(sup, x, pxm(m.e2 + arriba), false, false, true, false, ColorCotaDibujo);
  DibujarPuntas(sup, x, pxm(abajo - m.e2), false, false, false, true, ColorCotaDibujo);
  EtiquetaIzquierda(sup, m, texto, x, ym);
}

// A horizontal row of stations with ticks, arrowheads and the labels under the line.
void FilaCotas(Superficie& sup, MarcoMuro& m, int y, int t1, int t2, const std::vector<double>& estaciones,
               const std::vector<std::pair<double, double>>& etiquetas) {
  const int x0 = m.X(estaciones.front()), x1 = m.X(estaciones.back());
  LineaRoja(sup, x0, y, x1, y);
  for (size_t i = 0; i < estaciones.size(); ++i) {
    const int x = m.X(estaciones[i]);
    LineaRoja(sup, x, t1, x, t2);
    if (i > 0) DibujarPuntas(sup, x - 1, y, false, true, false, false, ColorCotaDibujo);
    if (i + 1 < estaciones.size()) DibujarPuntas(sup, x + 1, y, true, false, false, false, ColorCotaDibujo);
  }
  for (const auto& [valor, medio] : etiquetas) EtiquetaDebajo(sup, m, F2(valor), m.X(medio), y);
}

// An arrow of a force: a shaft from (x1, y1) to the tip (x2, y2) with its head at the tip.
void FlechaFuerza(Superficie& sup, int x1, int y1, int x2, int y2, uint32_t color) {
  LineaAPI(sup, x1, y1, x2, y2, 2, 0, color);
  sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), 2);
  DibujarPuntas(sup, x2, y2, x2 < x1, x2 > x1, y2 < y1, y2 > y1, color);
}

}  // namespace

QString BarraMuro(double As) {
  if (!(As > 0.0) || !std::isfinite(As)) return {};
  struct Barra {
    const char* nombre;
    double diametro;  // cm
  };
  static const Barra barras[] = {{"3/8\"", 0.953}, {"1/2\"", 1.270}, {"5/8\"", 1.588},
                                 {"3/4\"", 1.905}, {"7/8\"", 2.222}, {"1\"", 2.540}};
  for (const Barra& b : barras) {
    const double area = kPiMuro * b.diametro * b.diametro / 4.0;
    const double separacion = std::min(30.0, std::floor(area * 100.0 / As / 2.5) * 2.5);
    if (separacion >= 10.0 || &b == &barras[5])
      return QStringLiteral("Ø ") + QString::fromUtf8(b.nombre) + QStringLiteral(" c/ ") +
             Formato(std::max(separacion, 2.5), std::fmod(separacion, 1.0) == 0.0 ? QStringLiteral("0") : QStringLiteral("0.0")) + QStringLiteral(" cm");
  }
  return {};
}

void DibujarGeometriaMuroC(Superficie& sup) {
  MarcoMuro m;
  if (!PrepararMarcoMuro(sup, m, 0.0, 1.3)) return;
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  DibujarSueloMuro(sup, m);
  DibujarSobrecargaMuro(sup, m, QStringLiteral("0.00"));
  DibujarContornoMuro(sup, m);
  const double W = m.W, H = m.H, A = m.A, B = m.B, C = m.C, D = m.D, E = m.E;
  const int xT = m.X(-W / 2), xE = m.X(W / 2), yTop = m.Y(-H / 2), yBot = m.Y(H / 2), yBase = m.Y(H / 2 - E);

  // Partial lengths under the base (or the key).
  const double vR = H / 2 + m.Hd;
  if (m.tipo == 1)
    FilaCotas(sup, m, m.Y(vR, 20), m.Y(vR, 10), m.Y(vR, 30), {-W / 2, -W / 2 + A, -W / 2 + A + B, W / 2},
              {{A, -W / 2 + A / 2}, {B, -W / 2 + A + B / 2}, {C, -W / 2 + A + B + C / 2}});
  else if (m.tipo == 2)
    FilaCotas(sup, m, m.Y(vR, 20), m.Y(vR, 10), m.Y(vR, 30), {-W / 2, -W / 2 + B, W / 2},
              {{B, -W / 2 + B / 2}, {C, -W / 2 + B + C / 2}});
  else
    FilaCotas(sup, m, m.Y(vR, 20), m.Y(vR, 10), m.Y(vR, 30), {-W / 2, -W / 2 + A, W / 2},
              {{A, -W / 2 + A / 2}, {B, -W / 2 + A + B / 2}});

  // Shear key and overall width.
  double vW = H / 2;
  double t1 = 10;
  if (m.dentellon) {
    const int yK = m.Y(H / 2 + d.Hd / 2), xF = m.X(-W / 2 + d.LD), xB = m.X(-W / 2 + d.LD + d.BD);
    const int yK2 = m.Y(H / 2 + d.Hd);
    LineaRoja(sup, xT, yK, xF, yK);
    if (d.LD > 0.0) {
      LineaRoja(sup, xT, m.Y(H / 2, 10), xT, m.Y(H / 2 + d.Hd, 30));
      DibujarPuntas(sup, pxm(m.e2 + xT), yK, true, false, false, false, ColorCotaDibujo);
      DibujarPuntas(sup, pxm(xF - m.e2), yK, false, true, false, false, ColorCotaDibujo);
      EtiquetaDebajo(sup, m, F2(d.LD), m.X(-W / 2 + d.LD / 2), yK);
    } else {
      LineaRoja(sup, xF, m.Y(H / 2 + d.Hd, 10), xF, m.Y(H / 2 + d.Hd, 30));
      DibujarPuntas(sup, m.X(-(W / 2 + 0.15)) + 1, m.Y(H / 2 + d.Hd, 20), true, false, false, false, ColorCotaDibujo);
    }
    DibujarPuntas(sup, xF + 1, yK, true, false, false, false, kOscuroMuro);
    LineaAPI(sup, xF, yK, xB, yK, 1, 0, kOscuroMuro);
    sup.RegistrarObstaculo(QLineF(xF, yK, xB, yK), 1);
    DibujarPuntas(sup, xB - 1, yK, false, true, false, false, kOscuroMuro);
    EtiquetaDebajo(sup, m, F2(d.BD), m.X(-W / 2 + d.LD + d.BD / 2), yK);
    const int xH = m.X(-(W / 2 - d.LD - d.BD), 20);
    LineaRoja(sup, xH, yBot, xH, yK2);
    DibujarPuntas(sup, xH, pxm(m.e2 + yBot), false, false, true, false, ColorCotaDibujo);
    LineaRoja(sup, m.X(-(W / 2 - d.LD - d.BD), 10), yK2, m.X(-(W / 2 - d.LD - d.BD), 30), yK2);
    DibujarPuntas(sup, xH, pxm(yK2 - m.e2), false, false, false, true, ColorCotaDibujo);
    EtiquetaDerecha(sup, m, F2(d.Hd), xH, yK);
    vW = H / 2 + d.Hd;
    t1 = 25;
  }
  const int yW = m.Y(vW, 45);
  LineaRoja(sup, xT, yW, xE, yW);
  LineaRoja(sup, xT, m.Y(vW, t1), xT, m.Y(vW, 55));
  LineaRoja(sup, xE, m.Y(vW, t1), xE, m.Y(vW, 55));
  DibujarPuntas(sup, xT + 1, yW, true, false, false, false, ColorCotaDibujo);
  DibujarPuntas(sup, xE - 1, yW, false, true, false, false, ColorCotaDibujo);
  {
    const MedidaMuro md = Letra(sup, m, F2(W));
    Pendiente(m, F2(W), pxm(m.ox - md.w / 2.0), pxm(2 * m.e2 + yW));
  }

  // Base thickness.
  {
    const int ym = m.Y(H / 2 - E / 2);
    if (m.tipo != 2) {
      const int xR = m.X(W / 2, 20);
      LineaRoja(sup, xR, yBase, xR, yBot);
      LineaRoja(sup, m.X(W / 2, 10), yBase, m.X(W / 2, 30), yBase);
      LineaRoja(sup, m.X(W / 2, 10), yBot, m.X(W / 2, 30), yBot);
      DibujarPuntas(sup, xR, yBase + 1, false, false, true, false, ColorCotaDibujo);
      DibujarPuntas(sup, xR, pxm(yBot - m.e2), false, false, false, true, ColorCotaDibujo);
      EtiquetaDerecha(sup, m, F2(E), xR, ym);
    } else {
      const int xL = m.X(-W / 2, -20);
      LineaRoja(sup, xL, yBase, xL, yBot);
      LineaRoja(sup, m.X(-W / 2, -10), yBase, m.X(-W / 2, -30), yBase);
      LineaRoja(sup, m.X(-W / 2, -10), yBot, m.X(-W / 2, -30), yBot);
      DibujarPuntas(sup, xL, yBase + 1, false, false, true, false, ColorCotaDibujo);
      DibujarPuntas(sup, xL, pxm(yBot - m.e2), false, false, false, true, ColorCotaDibujo);
      EtiquetaIzquierda(sup, m, F2(E), xL, ym);
    }
  }

  // Soil depth in front and total height, on the left.
  {
    const double Df = d.Df;
    const double x0 = m.tipo == 2 && Df > 0.0 ? m.ox - (W / 2 + 0.5) * m.s : m.ox - W / 2 * m.s;
    const int yDf = m.Y(H / 2 - Df);
    const int yMedio = pxm(m.oy);
    if (Df > 0.0) {
      if (m.tipo == 3) {
        CotaIzquierda(sup, m, x0, yDf, yBase, 20, 30, F2(Df - E), m.Y(H / 2 - (Df + E) / 2));
        CotaIzquierda(sup, m, x0, yTop, yBot, 55, 65, F2(H), yMedio);
      } else {
        CotaIzquierda(sup, m, x0, yDf, yBot, 20, 30, F2(Df), m.Y(H / 2 - Df / 2));
        CotaIzquierda(sup, m, x0, yTop, yBot, m.tipo == 1 ? 60 : 50, m.tipo == 1 ? 70 : 60, F2(H), yMedio);
      }
    } else {
      const double k = m.tipo == 3 ? 60 : 20;
      CotaIzquierda(sup, m, x0, yTop, yBot, k, k + 10, F2(H), yMedio);
    }
  }

  // Stem top thickness, raised above a surcharge band.
  {
    const int xS = m.X(-(W / 2 - A - B + D)), xR2 = m.X(-(W / 2 - A - B));
    const bool alto = DatosMuroCantilever.SobreCargaT != 0.0;
    const int yD = m.Y(-H / 2, alto ? -50 : -20);
    LineaRoja(sup, xS, yD, xR2, yD);
    LineaRoja(sup, xS, m.Y(-H / 2, alto ? -40 : -10), xS, m.Y(-H / 2, alto ? -60 : -30));
    LineaRoja(sup, xR2, m.Y(-H / 2, alto ? -40 : -10), xR2, m.Y(-H / 2, alto ? -60 : -30));
    DibujarPuntas(sup, pxm(m.e2 + xS), yD, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, pxm(xR2 - m.e2), yD, false, true, false, false, ColorCotaDibujo);
    const MedidaMuro md = Letra(sup, m, F2(D));
    Pendiente(m, F2(D), pxm(m.X(-(W / 2 - A - B + D / 2)) - md.w / 2.0), pxm((yD - md.h) - 10 * m.e2));
  }
  ColocarPendientes(sup, m);
  TituloMuro(sup, m, QStringLiteral("Geometría del Muro"));
}

namespace {

// The pressure views: active thrust behind the wall's back (static triangle, surcharge band and,
// seismic, the inverted Mononobe-Okabe increment), the forces with their arrows, the base pressure
// and the three checks of the case with the sheet's limits.
void DibujarEmpujes(Superficie& sup, bool sismico) {
  MarcoMuro m;
  if (!PrepararMarcoMuro(sup, m, -0.6, 0.6)) return;
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const ResultadosMuroT& r = ResultadosMuro;
  DibujarSueloMuro(sup, m);
  if (!sismico) DibujarSobrecargaMuro(sup, m, QStringLiteral("0.000"));
  DibujarContornoMuro(sup, m);
  const double W = m.W, H = m.H, E = m.E;
  const double Hp = H + m.subida;
  // The back plane of the thrust: the back end of the base (or of the strip behind a heel-less wall).
  const double uB = m.tipo == 3 ? W / 2 : W / 2;
  const double pa = 2.0 * r.EaX / std::max(Hp, 1e-9);  // base ordinate of the static triangle, tf/m²
  const double pq = !sismico && d.SobreCargaT > 0.0 && H > 0.0 ? r.Ews / H : 0.0;
  const double ps = sismico ? 2.0 * r.DeltaEa / std::max(Hp, 1e-9) : 0.0;
  const double maximo = std::max({pa + pq, ps + pa, 1e-9});
  const double k = 1.2 / maximo;  // metres of drawing per tf/m²
  const int yArriba = m.Y(-H / 2 - m.subida), yAbajo = m.Y(H / 2);
  const double xb = m.ox + (uB + 0.15) * m.s;
  if (pq > 0.0) {
    const QPoint banda[4] = {{pxm(xb), yArriba}, {pxm(xb + pq * k * m.s), yArriba}, {pxm(xb + pq * k * m.s), yAbajo},
                             {pxm(xb), yAbajo}};
    Poligono4(sup, banda, kSobrecargaMuro, 0, kOscuroMuro, false, true);
  }
  const double x0 = xb + pq * k * m.s;
  if (pa > 0.0) {
    const QPoint tri[4] = {{pxm(x0), yArriba}, {pxm(x0), yArriba}, {pxm(x0 + pa * k * m.s), yAbajo}, {pxm(x0), yAbajo}};
    Poligono4(sup, tri, kEmpujeMuro, 0, kOscuroMuro, false, true);
  }
  if (ps > 0.0) {
    const double x1 = x0 + pa * k * m.s;
    const QPoint inv[4] = {{pxm(x1), yArriba}, {pxm(x1 + ps * k * m.s), yArriba}, {pxm(x1), yAbajo}, {pxm(x1), yAbajo}};
    Poligono4(sup, inv, kSismoMuro, 0, kOscuroMuro, false, true);
  }
  // Force arrows onto the back plane, at their heights above the underside of the base.
  const double xFin = x0 + (pa + ps) * k * m.s + 40 * m.e2;
  const auto flechaH = [&](double altura, const QString& texto, uint32_t color) {
    const int y = m.Y(H / 2 - altura);
    FlechaFuerza(sup, pxm(xFin), y, pxm(xb - 2), y, color);
    const MedidaMuro md = Letra(sup, m, texto);
    Pendiente(m, texto, pxm(xFin + 4 * m.e2), pxm(y - md.h / 2.0));
  };
  flechaH(r.LaY, QStringLiteral("Ea = ") + F3(r.EaX) + QStringLiteral(" tf"), kOscuroMuro);
  if (pq > 0.0) flechaH(H / 2, QStringLiteral("Ws = ") + F3(r.Ews) + QStringLiteral(" tf"), kOscuroMuro);
  if (sismico) flechaH(r.Lys, QStringLiteral("ΔEa = ") + F3(r.DeltaEa) + QStringLiteral(" tf"), kOscuroMuro);
  // The wall's weight at its centroid and, seismic, its inertia force.
  {
    const int x = m.X(-W / 2 + r.XG), y = m.Y(H / 2 - r.YG);
    FlechaFuerza(sup, x, pxm(y - 30 * m.e2), x, y, kOscuroMuro);
    EtiquetaDerecha(sup, m, QStringLiteral("Pm = ") + F3(r.PesoMuro) + QStringLiteral(" tf"), x, pxm(y - 30 * m.e2));
    if (sismico) {
      const int xs = m.X(-W / 2 - 0.2);
      FlechaFuerza(sup, pxm(xs - 40 * m.e2), y, xs, y, kOscuroMuro);
      EtiquetaIzquierda(sup, m, QStringLiteral("Fs = ") + F3(r.FSMuro) + QStringLiteral(" tf"), pxm(xs - 40 * m.e2), y);
    }
  }
  // Passive resistance in front of the base.
  if (r.EP > 0.0) {
    const double abajo = m.dentellon ? H / 2 + m.Hd : H / 2;
    const int y = m.Y(abajo, -10);
    const int xf = m.X(-W / 2, -60);
    FlechaFuerza(sup, xf, y, m.X(-W / 2, -4), y, kOscuroMuro);
    EtiquetaIzquierda(sup, m, QStringLiteral("Ep = ") + F3(r.EP) + QStringLiteral(" tf"), xf, y);
  }
  // Base pressure under the base, from the toe (Qact(1)) to the heel (Qact(2)).
  const double gmax = sismico ? r.GMaxS : r.GMax, gmin = std::max(0.0, sismico ? r.GMinS : r.GMin);
  {
    const double vb = H / 2 + m.Hd;
    const double kp = 0.8 / std::max({gmax, gmin, 1e-9});
    const int yb = m.Y(vb, 12);
    const QPoint p[4] = {{m.X(-W / 2), yb}, {m.X(W / 2), yb}, {m.X(W / 2), pxm(yb + gmin * kp * m.s)},
                         {m.X(-W / 2), pxm(yb + gmax * kp * m.s)}};
    Poligono4(sup, p, kPresionMuro, 0, kOscuroMuro, false, true);
    const QString t1 = QStringLiteral("Qact(1) = ") + F2(gmax) + QStringLiteral(" tf/m2");
    const QString t2 = QStringLiteral("Qact(2) = ") + F2(gmin) + QStringLiteral(" tf/m2");
    EtiquetaIzquierda(sup, m, t1, m.X(-W / 2), pxm(yb + gmax * kp * m.s / 2.0));
    EtiquetaDerecha(sup, m, t2, m.X(W / 2), pxm(yb + gmin * kp * m.s / 2.0));
  }
  (void)E;
  ColocarPendientes(sup, m);
  // The checks, with the sheet's limits and rounding, under the view's name.
  const double limite = sismico ? LimiteFSSismico : LimiteFSEstatico;
  const QStringList lineas = {
      LineaFactorSeguridad(QStringLiteral("FS DESPLAZAMIENTO"), sismico ? r.FSDzlS : r.FSDzl, limite).texto,
      LineaFactorSeguridad(QStringLiteral("FS VOLCAMIENTO"), sismico ? r.FSVolS : r.FSVol, limite).texto,
      LineaPresionSuelo(gmax, DatosGeneralesDiseno.Qadm).texto};
  TituloMuro(sup, m,
             sismico ? QStringLiteral("Empuje Terreno + Sismo")
                     : (d.SobreCargaT > 0.0 ? QStringLiteral("Empuje Terreno + Sobrecarga")
                                            : QStringLiteral("Empuje del Terreno")),
             lineas);
}

}  // namespace

void DibujarEmpujeMuroC(Superficie& sup) { DibujarEmpujes(sup, false); }
void DibujarEmpujeSismoMuroC(Superficie& sup) { DibujarEmpujes(sup, true); }

void DibujarDiagramasMuroC(Superficie& sup) {
  MarcoMuro m;
  if (!PrepararMarcoMuro(sup, m, 0.0, 0.4, true)) return;
  const ResultadosMuroT& r = ResultadosMuro;
  DibujarContornoMuro(sup, m);
  const double W = m.W, H = m.H, A = m.A, B = m.B, C = m.C, E = m.E;
  const std::vector<SeccionPantalla>& sec = r.SeccionesPantalla;
  if (!sec.empty()) {
    double vmax = 1e-9, mmax = 1e-9;
    for (const SeccionPantalla& s : sec) {
      vmax = std::max(vmax, std::fabs(s.v));
      mmax = std::max(mmax, std::fabs(s.M));
    }
    // Shear behind the stem, moment in front of it, each up to 1 m wide at its largest.
    const double xV = m.ox + (W / 2 - C) * m.s + 6 * m.e2;
    const double xM = m.ox - (W / 2 - A) * m.s - 6 * m.e2;
    const auto diagrama = [&](double xBase, double signo, double maximo, bool corte, uint32_t color) {
      std::vector<QPoint> p;
      p.reserve(sec.size() + 2);
      p.emplace_back(pxm(xBase), m.Y(-H / 2 + sec.front().x));
      for (const SeccionPantalla& s : sec)
        p.emplace_back(pxm(xBase + signo * (corte ? s.v : s.M) / maximo * 1.0 * m.s), m.Y(-H / 2 + s.x));
      p.emplace_back(pxm(xBase), m.Y(-H / 2 + sec.back().x));
      sup.FijarFillColor(color);
      sup.FijarFillStyle(Superficie::RellenoSolido);
      const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, 0, kOscuroMuro));
      sup.Poligono(p.data(), static_cast<int>(p.size()));
      sup.SeleccionarLapiz(anterior);
      sup.FijarFillStyle(Superficie::RellenoTransparente);
      for (size_t i = 0; i + 1 < p.size(); ++i) sup.RegistrarObstaculo(QLineF(p[i], p[i + 1]), 1);
    };
    diagrama(xV, 1.0, vmax, true, kCorteMuro);
    diagrama(xM, -1.0, mmax, false, kMomentoMuro);
    const SeccionPantalla& pie = sec.back();
    const int yPie = m.Y(-H / 2 + pie.x);
    const int yMedio = m.Y(-H / 2 + pie.x / 2);
    EtiquetaDerecha(sup, m, QStringLiteral("Vu = ") + F3(pie.v) + QStringLiteral(" tf"), pxm(xV + pie.v / vmax * m.s), yPie - pxm(12 * m.e2));
    EtiquetaDerecha(sup, m, QStringLiteral("Vc = ") + F3(pie.VC) + QStringLiteral(" tf"), pxm(xV), yMedio);
    EtiquetaIzquierda(sup, m, QStringLiteral("Mu = ") + F3(pie.M) + QStringLiteral(" tf-m"), pxm(xM - pie.M / mmax * m.s), yPie - pxm(12 * m.e2));
    EtiquetaIzquierda(sup, m, QStringLiteral("As = ") + F2(std::max(pie.AsF, pie.AsMin)) + QStringLiteral(" cm2"), pxm(xM), yMedio);
  }
  // Heel and toe design under the base.
  int y = m.Y(H / 2 + m.Hd, 16);
  const auto bloque = [&](const QString& nombre, double V, double M, double As, double u) {
    int yy = y;
    for (const QString& t : {nombre, QStringLiteral("Vu = ") + F3(V) + QStringLiteral(" tf"),
                             QStringLiteral("Mu = ") + F3(M) + QStringLiteral(" tf-m"),
                             QStringLiteral("As = ") + F2(std::max(As, r.AsMin)) + QStringLiteral(" cm2")}) {
      const MedidaMuro md = Letra(sup, m, t);
      Pendiente(m, t, pxm(m.X(u) - md.w / 2.0), yy);
      yy += md.h + 1;
    }
  };
  if (m.tipo != 2) bloque(QStringLiteral("PUNTERA"), r.VInf, r.MInf, r.AsInf, -W / 2 + A / 2);
  if (m.tipo != 3) bloque(QStringLiteral("TALÓN"), r.VSup, r.MSup, r.AsSup, W / 2 - C / 2);
  {
    const QString t = QStringLiteral("Vc = ") + F3(r.VC) + QStringLiteral(" tf   As mín = ") + F2(r.AsMin) +
                      QStringLiteral(" cm2");
    const MedidaMuro md = Letra(sup, m, t);
    Pendiente(m, t, pxm(m.ox - md.w / 2.0), y + 4 * (md.h + 1) + pxm(6 * m.e2));
  }
  (void)B;
  (void)E;
  ColocarPendientes(sup, m);
  TituloMuro(sup, m, QStringLiteral("Envolvente de Cortes y Momentos"));
}

void DibujarRefuerzoMuroC(Superficie& sup) {
  MarcoMuro m;
  if (!PrepararMarcoMuro(sup, m, 0.0, 0.4, true)) return;
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const ResultadosMuroT& r = ResultadosMuro;
  DibujarContornoMuro(sup, m, true);
  const double W = m.W, H = m.H, A = m.A, B = m.B, C = m.C, D = m.D, E = m.E;
  const double rec = std::max(DatosGeneralesDiseno.D8, 0.03);
  const auto barra = [&](QPoint a, QPoint b) {
    LineaAPI(sup, a.x(), a.y(), b.x(), b.y(), 2, 0, kAceroMuro);
    sup.RegistrarObstaculo(QLineF(a, b), 2);
  };
  // Stem: main bars along the back face (the tension face), bent into the base; the front face
  // takes the minimum steel.
  const double uBack = W / 2 - C - rec;
  barra(m.P(uBack, -H / 2 + rec), m.P(uBack, H / 2 - rec));
  barra(m.P(uBack, H / 2 - rec), m.P(m.tipo == 3 ? uBack - 0.3 : std::min(W / 2 - rec, uBack + 0.4 + C / 2), H / 2 - rec));
  const double uFrontTop = W / 2 - C - D + rec, uFrontPie = -W / 2 + A + rec;
  barra(m.P(uFrontTop, -H / 2 + rec), m.P(uFrontPie, H / 2 - E + rec));
  // Base: top bars over the heel, bottom bars under the toe, both along the whole base.
  barra(m.P(-W / 2 + rec, H / 2 - E + rec), m.P(W / 2 - rec, H / 2 - E + rec));
  barra(m.P(-W / 2 + rec, H / 2 - rec + 0.0), m.P(W / 2 - rec, H / 2 - rec + 0.0));
  if (m.dentellon) {
    barra(m.P(-W / 2 + d.LD + rec, H / 2 - E + rec), m.P(-W / 2 + d.LD + rec, H / 2 + d.Hd - rec));
    barra(m.P(-W / 2 + d.LD + d.BD - rec, H / 2 - E + rec), m.P(-W / 2 + d.LD + d.BD - rec, H / 2 + d.Hd - rec));
  }
  const std::vector<SeccionPantalla>& sec = r.SeccionesPantalla;
  const double asPantalla = sec.empty() ? 0.0 : std::max(sec.back().AsF, sec.back().AsMin);
  const double asMinPantalla = sec.empty() ? 0.0 : sec.back().AsMin;
  const auto texto = [](const QString& nombre, double As) {
    return nombre + QStringLiteral(" As = ") + F2(As) + QStringLiteral(" cm2  ") + BarraMuro(As);
  };
  // Stem labels: the back face's right of the wall, the front face's left of it.
  EtiquetaDerecha(sup, m, texto(QStringLiteral("Cara posterior:"), asPantalla), m.X(W / 2 - C, 8), m.Y(-H / 4));
  EtiquetaIzquierda(sup, m, texto(QStringLiteral("Cara frontal:"), asMinPantalla), m.X(W / 2 - C - D, -8), m.Y(-H / 4));
  const int yTalon = m.Y(H / 2 - E, -14);
  if (m.tipo != 3) {
    const QString t = texto(QStringLiteral("Talón:"), std::max(r.AsSup, r.AsMin));
    EtiquetaDerecha(sup, m, t, m.X(W / 2 - C, 8), yTalon);
  }
  const int yPie = m.Y(H / 2 + m.Hd, 14);
  if (m.tipo != 2) {
    const QString t = texto(QStringLiteral("Puntera:"), std::max(r.AsInf, r.AsMin));
    const MedidaMuro md = Letra(sup, m, t);
    Pendiente(m, t, std::max(4, pxm(m.X(-W / 2) - md.w / 4.0)), yPie);
  }
  if (m.dentellon) {
    const QString t = texto(QStringLiteral("Dentellón:"), r.DentellonAs);
    const MedidaMuro md = Letra(sup, m, t);
    Pendiente(m, t, std::max(4, pxm(m.X(-W / 2) - md.w / 4.0)), yPie + md.h + pxm(4 * m.e2));
  }
  (void)B;
  ColocarPendientes(sup, m);
  TituloMuro(sup, m, QStringLiteral("Refuerzo del Muro"));
}

}  // namespace cimbra
