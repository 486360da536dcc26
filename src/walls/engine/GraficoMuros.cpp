#include "walls/engine/GraficoMuros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/EstadoZoom.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasHaciaDentro.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "walls/engine/AjusteDibujoMuro.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/HojaMuros.h"
#include "walls/engine/ReporteMuros.h"

namespace cimbra {

namespace {

constexpr uint32_t kOscuroMuro = RGB(26, 33, 34);
constexpr uint32_t kSueloMuro = RGB(250, 209, 175);
constexpr uint32_t kSobrecargaMuro = RGB(245, 192, 192);
constexpr uint32_t kConcretoMuro = RGB(176, 193, 198);
constexpr uint32_t kAceroMuro = RGB(0, 0, 0);
constexpr uint32_t kTextoBotonMuro = 0x80000012u;  // the system's button-text colour
constexpr double kPiMuro = 3.141592654;

int pxm(double v) { return RedondearPixel(v); }

// Pixels a workbook's pressure picture keeps free at its edges.
constexpr int kMargenLibroMuro = 8;

// The frame every view shares: scale, origin and the wall's dimensions as drawn (a wall of type 2
// has no toe and one of type 3 no heel, whatever the record holds for their widths).
// s: pixels per metre; z: FactorTexto, which equals FactorSimbolo; (x0, y0): the origin, model v
// downwards here.
struct MarcoMuro : VistaDibujo {
  MarcoMuro() = default;
  MarcoMuro(const MarcoMuro&) = delete;
  // A label waits until every line of its view is drawn, so that it is placed clear of all of them.
  std::optional<EtiquetasPendientes> pendientes;
  double H = 0, A = 0, B = 0, C = 0, D = 0, E = 0, W = 0, Hd = 0;
  int tipo = 1;
  bool dentellon = false, pantalla = true;
  bool exportado = false;  // off-screen and not for the drawing report, whose pictures sit as the screen's
  double inclinacion = 0, subida = 0;
  double& e1 = z;  // FactorTexto
  double& e2 = z;  // FactorSimbolo
  double& ox = x0;
  double& oy = y0;
  int X(double u, double p = 0) const { return pxm(ox + u * s + p * e2); }
  int Y(double v, double q = 0) const { return pxm(oy + v * s + q * e2); }
  QPoint P(double u, double v, double p = 0, double q = 0) const { return {X(u, p), Y(v, q)}; }
};

// A view's extra reduction of the fitted scale, so that its labels stay on a narrow surface; 1
// outside DibujarMuroAjustado.
double ajusteEscalaMuro = 1.0;
// Pixels an off-screen picture is moved sideways so that its labels are centred on it before it is
// shrunk, and down in a workbook's pressure picture; 0 outside DibujarMuroCAjustado.
double corrimientoMuro = 0.0;
double corrimientoVerticalMuro = 0.0;
// The box of a pressure view's caption block as drawn, and how many labels came before it; what
// the workbook's fit leaves out of the wall's room.
QRect bloqueMuro;
// While labels are brought inside, the pressure views place their caption block before the values,
// as at their own scale, unless a value would then be carried beyond its reach: then the values go
// first and the block finds its place around them.
bool valoresAntesDelBloque = false;
size_t etiquetasAntesDelBloque = 0, etiquetasDelBloque = 0;
// The force arrows of the pressure view drawn last, each with its value.
std::vector<FlechaDeFuerzaMuro> flechasEmpujeMuro;
// How many force values the pressure view drawn last left not wholly on the surface with some of
// their arrow on it; while `traerValoresMuro`, it moves those it can beside their arrows once
// every other label is placed.
size_t valoresFueraMuro = 0;
bool traerValoresMuro = false;

// A workbook's picture is narrow for a title as long as the wall is wide beside it: its pressure
// views put their caption block in the upper left corner and fit the wall under it.
bool LibroMuro() { return ModoExportacion != 0 && ModoReporteGrafico == 0 && DibujoParaExcel != 0; }

// The wall's mid-height stands at this fraction of the surface's height: its middle on screen and
// in the drawing report's pictures, higher up in an exported picture or a workbook's.
double FraccionAlturaMuro() { return ModoExportacion != 0 && ModoReporteGrafico == 0 ? 1 / 2.5 : 1 / 2.0; }

// Preparation, scale and origin; false when there is nothing to draw (the surface is cleared).
// `dxPantalla` and `dxFuera` are the view's horizontal shifts in metres; `kyDiagramas` the vertical
// fit of the diagrams view.
// The reinforcement view's backfill line rises over the heel, or over 1.2 m behind a wall without
// one; it is that rise, not the frame's soil, that the view's height is fitted to.
double SubidaRefuerzo(const MarcoMuro& m) { return std::tan(m.inclinacion) * (m.tipo == 2 ? 1.2 : m.C); }

bool PrepararMarcoMuro(Superficie& sup, MarcoMuro& m, double dxPantalla, double dxFuera, bool diagramas = false,
                       bool refuerzo = false) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  sup.Cls();
  m.pantalla = ModoExportacion == 0;
  m.exportado = !m.pantalla && ModoReporteGrafico == 0;
  if (m.pantalla) DibujarCuadricula(sup, 80);
  if (!(d.H > 0.0) || !std::isfinite(d.H)) return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  sup.FijarForeColor(ColorRGB(kTextoBotonMuro));
  m.tipo = d.Tipo >= 1 && d.Tipo <= 3 ? d.Tipo : 1;
  // A type 1 wall without heel has its bars where a type 3 wall has them, one without toe where a
  // type 2 wall has them: the analysis designs it so.
  if (refuerzo && m.tipo == 1) m.tipo = !(d.C > 0.0) ? 3 : !(d.A > 0.0) ? 2 : 1;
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
  const double subidaAjuste = refuerzo ? SubidaRefuerzo(m) : m.subida;
  const double escalaY = SH * ky / (m.H + m.Hd + subidaAjuste + 1.0);
  if (!EscalarDibujoReducido(std::min(escalaX, escalaY), ajusteEscalaMuro, m.s)) return false;
  m.e1 = EscalaDibujo.FactorTexto;
  m.e2 = EscalaDibujo.FactorSimbolo;
  m.pendientes.emplace(sup, m.z);
  m.pendientes->ComoEnVistaEntera();
  if (traerValoresMuro) m.pendientes->GuardarDebajoDeLosValores();
  m.ox = pxm(SW / 2.0 + (m.pantalla ? dxPantalla : dxFuera) * m.s + DesplazamientoX + corrimientoMuro);
  m.oy = pxm(SH * FraccionAlturaMuro() + DesplazamientoY + corrimientoVerticalMuro);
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
  if (obstaculo) RegistrarContorno(sup, p, 4);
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

using MedidaMuro = MedidaTexto;

// `zona`: searched whole first when the label's own place is taken; null: the nearest place anywhere.
void Pendiente(MarcoMuro& m, const QString& texto, int x, int y, double angulo = 0, uint32_t color = 0,
               const QRect& zona = QRect()) {
  m.pendientes->TextoEn(texto, 8, {x, y}, angulo);
  m.pendientes->Color(color);
  if (!zona.isNull()) m.pendientes->ZonaEntera(zona);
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
  // The two heads on the wall's top keep labels off, the view's title among them.
  int punta = RedondearEntero(EscalaDibujo.FactorSimbolo * 4);
  if (punta == 0) punta = 4;
  for (double u : {u1, u2}) {
    DibujarPuntas(sup, m.X(u), pxm(yb - m.e2), false, false, false, true, kOscuroMuro);
    sup.RegistrarObstaculo(QLineF(m.X(u), pxm(yb - m.e2), m.X(u), pxm(yb - m.e2) - punta), 2.0 * punta);
  }
  const QString t = Formato(q, patron) + QStringLiteral(" tf/m2");
  const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
  const int xc = m.X(uc), yc = m.Y(-H / 2, -10);
  Pendiente(m, t, pxm(xc - md.w / 2.0), pxm(yc - md.h / 2.0));
}

void DibujarContornoMuro(Superficie& sup, MarcoMuro& m, bool refuerzo = false) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const double W = m.W, H = m.H, A = m.A, B = m.B, C = m.C, D = m.D, E = m.E;
  const uint32_t relleno = refuerzo ? ColorConcretoRefuerzo : kConcretoMuro;
  Poligono4(sup, {m.P(-W / 2 + A, H / 2 - E), m.P(W / 2 - C, H / 2 - E), m.P(W / 2 - C, -H / 2), m.P(W / 2 - C - D, -H / 2)},
            relleno, 0, kOscuroMuro, false, true);
  if (!refuerzo)
    DibujarBordes(sup, m.ox - (W / 2 - A - B + D / 2) * m.s, m.oy - E / 2 * m.s, D, H - E, m.s, false, true, true, false);
  if (m.dentellon) {
    Poligono4(sup, {m.P(-W / 2 + d.LD, H / 2), m.P(-W / 2 + d.LD, H / 2 + d.Hd), m.P(-W / 2 + d.LD + d.BD, H / 2 + d.Hd),
                    m.P(-W / 2 + d.LD + d.BD, H / 2)},
              relleno, 0, kOscuroMuro, false, true);
    if (!refuerzo)
      DibujarBordes(sup, m.ox - (W / 2 - d.LD - d.BD / 2) * m.s, m.oy + (H / 2 + d.Hd / 2) * m.s, d.BD, d.Hd, m.s, true,
                    true, false, true);
  }
  Poligono4(sup, {m.P(-W / 2, H / 2), m.P(W / 2, H / 2), m.P(W / 2, H / 2 - E), m.P(-W / 2, H / 2 - E)}, relleno, 0,
            kOscuroMuro, false, true);
  if (!refuerzo) DibujarBordes(sup, m.ox, m.oy + (H - E) / 2 * m.s, W, E, m.s, true, true, true, true);
  Poligono4(sup, {m.P(-W / 2 + A, H / 2 - E, 1, 2), m.P(W / 2 - C, H / 2 - E, -1, 2), m.P(W / 2 - C, H / 2 - E, -1, -2),
                  m.P(-W / 2 + A, H / 2 - E, 1, -2)},
            relleno, 0, relleno, false, false);
  if (m.dentellon)
    Poligono4(sup, {m.P(-W / 2 + d.LD, H / 2, 1, 2), m.P(-W / 2 + d.LD + d.BD, H / 2, -1, 2),
                    m.P(-W / 2 + d.LD + d.BD, H / 2, -1, -2), m.P(-W / 2 + d.LD, H / 2, 1, -2)},
              relleno, 0, relleno, false, false);
}

// Title and view name: the title's bottom half a metre above the stem, the name right under it
// and `lineas` (the checks of a pressure view) under the name; a fitted drawing keeps them inside
// the surface.
void TituloMuro(Superficie& sup, MarcoMuro& m, const QString& vista, const QStringList& lineas = {}) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  sup.FijarFontBold(true);
  const QString titulo = d.Titulo + QStringLiteral(" (") + d.Nombre + QStringLiteral(")");
  const MedidaMuro md = MedirTexto(sup, titulo, 10, m.e1);
  const int yT = m.Y(-m.H / 2 - 0.5);
  const int xT = m.X(-m.W / 2);
  int x = m.tipo == 1 ? xT - md.w : m.tipo == 2 ? pxm((xT - md.w) - 0.3 * m.s) : pxm(xT - 2 * m.s);
  int y = yT - md.h;
  if (ZoomEnExtension()) {
    x = std::max(x, 6);
    y = std::max(y, 6);
  }
  // Zoomed or panned, as the view laid out whole placed them.
  const auto leyenda = [&](const QString& t, int xl, int yl) {
    ColocarEnVista(sup, t, {xl, yl}, m.e2, [&](QPoint a) { return ColocarLeyenda(sup, t, a.x(), a.y(), 0); });
  };
  leyenda(titulo, x, y);
  sup.FijarFontBold(false);
  const MedidaMuro mv = MedirTexto(sup, vista, 8, m.e1);
  int yLinea = pxm(5 * m.e2 + y + md.h);
  leyenda(vista.toUpper(), x, yLinea);
  yLinea += mv.h + pxm(4 * m.e2);
  for (const QString& l : lineas) {
    const MedidaMuro ml = MedirTexto(sup, l, 8, m.e1);
    leyenda(l, x, yLinea);
    yLinea += ml.h + pxm(2 * m.e2);
  }
}

QString F2(double v) { return Formato(v, QStringLiteral("0.00")); }
QString F3(double v) { return Formato(v, QStringLiteral("0.000")); }

void EtiquetaDebajo(Superficie& sup, MarcoMuro& m, const QString& t, int xm, int y) {
  const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
  Pendiente(m, t, pxm(xm - md.w / 2.0), pxm(2 * m.e2 + y));
}
void EtiquetaDerecha(Superficie& sup, MarcoMuro& m, const QString& t, int x, int ym) {
  const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
  Pendiente(m, t, pxm(3 * m.e2 + x), pxm(ym - md.h / 2.0));
}
void EtiquetaIzquierda(Superficie& sup, MarcoMuro& m, const QString& t, int x, int ym) {
  const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
  Pendiente(m, t, pxm((x - md.w) - 3 * m.e2), pxm(ym - md.h / 2.0));
}

void LineaRoja(Superficie& sup, int x1, int y1, int x2, int y2) { LineaCota(sup, x1, y1, x2, y2); }

// A vertical dimension left of x0 between two levels, for the geometry view's dimensions.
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


}  // namespace

static void GeometriaMuroCSinAjuste(Superficie& sup, const DatosGeneralesDisenoT&) {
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
    const MedidaMuro md = MedirTexto(sup, F2(W), 8, m.e1);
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
    const MedidaMuro md = MedirTexto(sup, F2(D), 8, m.e1);
    Pendiente(m, F2(D), pxm(m.X(-(W / 2 - A - B + D / 2)) - md.w / 2.0), pxm((yD - md.h) - 10 * m.e2));
  }
  m.pendientes->Colocar();
  TituloMuro(sup, m, QStringLiteral("Geometría del Muro"));
}

namespace {

// The two earth-pressure views, static and seismic: the thrust diagrams behind the wall (fixed
// widths, the values are in the labels), every force of the stability check of the case as a
// labelled arrow, the passive pressure, the base pressure under points 1 and 2 and the safety
// factors with their warnings. The seismic view puts the inverted increment triangle where the
// static one has the surcharge band; its pressure ordinates keep the static scale.
void DibujarEmpujesMuro(Superficie& sup, const DatosGeneralesDisenoT& generales, bool sismico) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const ResultadosMuroT& r = ResultadosMuro;
  if (sismico && !d.OpcionSismo) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, 80);
    return;
  }
  MarcoMuro m;
  const int tipo = d.Tipo >= 1 && d.Tipo <= 3 ? d.Tipo : 1;
  const double dxPantalla = sismico ? (tipo == 1 ? 0.0 : -1.2) : (tipo == 3 ? -0.5 : 0.0);
  const double dxFuera = sismico ? (tipo == 1 ? 0.0 : tipo == 2 ? 0.6 : -0.5) : 0.5;
  if (!PrepararMarcoMuro(sup, m, dxPantalla, dxFuera)) return;
  // Both views keep the static case's pressure scale: its larger edge pressure is 40 px long.
  const double mayorEstatico = r.Presiones.Mayor();
  if (!(mayorEstatico > 0.0) || !std::isfinite(mayorEstatico)) return;
  const ComprobacionesMuro comprobacion = ComprobacionesCaso(r, sismico);
  const PresionesBase& presiones = *comprobacion.Presiones;
  const double W = m.W, H = m.H, A = m.A, C = m.C, D = m.D, E = m.E, s = m.s, e2 = m.e2;
  const double altura = m.tipo == 3 ? H : H + m.subida;
  const double escalaPresion = 40.0 * FactorZoom / mayorEstatico;
  DibujarSueloMuro(sup, m);
  if (!sismico) DibujarSobrecargaMuro(sup, m, QStringLiteral("0.000"));
  DibujarContornoMuro(sup, m);

  const int cabeza = pxm(10 * e2), media = pxm(3 * e2), largo = pxm(35 * e2);
  enum Sentido { kIzquierda, kDerecha, kAbajo };
  flechasEmpujeMuro.clear();
  // An arrow of the view with its tip at (x, y); its outline keeps the labels off, and its box
  // keeps other forces' values from standing nearer it than their own.
  const auto flecha = [&](int x, int y, Sentido sentido, uint32_t color) {
    DibujarFlechas(sup, x, y, sentido == kIzquierda, sentido == kDerecha, false, sentido == kAbajo, color, cabeza,
                   media, largo);
    const QRect caja = sentido == kIzquierda ? QRect(QPoint(x, y - cabeza), QPoint(x + largo, y + cabeza))
                       : sentido == kDerecha ? QRect(QPoint(x - largo, y - cabeza), QPoint(x, y + cabeza))
                                             : QRect(QPoint(x - cabeza, y - largo), QPoint(x + cabeza, y));
    m.pendientes->Flecha(caja);
    flechasEmpujeMuro.push_back({caja, QString()});
  };
  // The outline of the diagram the next value names (the earth's triangle, the surcharge's band, the
  // seismic increment, the passive pressure): moved beside its arrow, the value may stand on it.
  std::vector<QLineF> diagramaPropio, tierra, banda;
  const auto lineasDesde = [&](size_t desde) {
    std::vector<QLineF> lineas;
    for (size_t i = desde; i < sup.Obstaculos().size(); ++i) lineas.push_back(sup.Obstaculos()[i].linea);
    return lineas;
  };
  // A force's value, kept for its place once every line is drawn; it names the arrow drawn last.
  const auto valor = [&](const QString& t, int x, int y, double angulo = 0, const QRect& zona = QRect()) {
    Pendiente(m, t, x, y, angulo, 0, zona);
    m.pendientes->DeLaFlecha(diagramaPropio);
    diagramaPropio.clear();
    if (!flechasEmpujeMuro.empty()) flechasEmpujeMuro.back().valor = t;
  };
  const auto fuerza = [](double v) { return F3(v) + QStringLiteral(" tf"); };
  // A horizontal label starting 41 units right of the anchor, centred on its row.
  const auto aDerecha = [&](double v, int xa, int ya) {
    const QString t = fuerza(v);
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    valor(t, pxm(xa + 41 * e2), pxm(ya - md.h / 2.0));
  };
  // An upward label over the tail of a downward arrow, centred 2 units left of the anchor.
  const auto encima = [&](double v, int xa, int ya) {
    const QString t = fuerza(v);
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    valor(t, pxm(xa - md.h / 2.0 - 2 * e2), pxm(ya - 41 * e2), 90);
  };
  // The active thrust's label 41 units right of its anchor, just past its arrow's tail; the
  // surcharge band or the seismic increment beside the triangle steps aside for it (bandaCorrida).
  const auto activo = [&](int xa, int ya) {
    diagramaPropio = tierra;
    aDerecha(r.EaX, xa, ya);
  };
  // A fill whose cohesion takes the whole thrust pushes nothing: no triangle and no arrow; the
  // static view says so where the thrust would act (the seismic one still has its increment).
  const bool empuje = r.EaX > 0.0, empujeSobrecarga = d.SobreCargaT > 0.0 && r.Ews > 0.0;
  const auto rotuloSinEmpuje = [&](double u, int ya) {
    const MedidaMuro md = MedirTexto(sup, TextoSinEmpuje, 8, m.e1);
    Pendiente(m, TextoSinEmpuje, m.X(u, 5), pxm(ya - md.h / 2.0));
  };
  // The friction under the base, pointing to the heel from the middle of the underside.
  const auto roce = [&]() {
    const int xa = pxm(m.ox), ya = m.Y(H / 2);
    flecha(xa, ya, kDerecha, RGB(247, 182, 131));
    const QString t = fuerza(sismico ? r.FzaRoceS : r.FzaRoce);
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    // A base too thin for the value over its arrow's head keeps it inside beside the arrow: above
    // the base it would read as the heel's or the stem's. The workbook places it before the balls of
    // points 1 and 2 on the underside (a partial contact's point 2 lies inside the base), so the zone
    // ends where the box clears them by a half pen and a pixel.
    const QRect base(m.P(-W / 2, H / 2 - E), QPoint(m.X(W / 2), static_cast<int>(std::floor(ya - 0.07 * s - 2.5))));
    valor(t, pxm(xa - 13 * e2 - md.w), pxm(ya - md.h - 2 * e2), 0, base);
  };
  const auto triangulo = [&](const QPoint& a, const QPoint& b, const QPoint& c, uint32_t relleno) {
    Poligono4(sup, {a, b, c, c}, relleno, 0, kOscuroMuro, true, true);
  };
  // The surcharge's band, or the seismic increment, stands clear of the active thrust's value,
  // which keeps to its arrow's row just past the tail: beyond the diagram the value would read as
  // its own. `inicio` is where the earth's triangle ends, metres from the wall's axis, and the
  // arrow's tip a third of it in.
  const auto bandaCorrida = [&](double desde, double inicio) {
    if (!empuje || (!sismico && !empujeSobrecarga)) return 0.0;
    const MedidaMuro md = MedirTexto(sup, fuerza(r.EaX), 8, m.e1);
    const double fin = m.X(desde + (inicio - desde) / 3, 5) + 41 * e2 + md.w + 10 * e2;
    return std::max(0.0, (fin - m.X(inicio, 5)) / s);
  };
  constexpr uint32_t kTriangulo = RGB(201, 185, 232), kBandaEmpuje = RGB(251, 214, 183);
  constexpr uint32_t kHorizontal = RGB(240, 158, 159), kVertical = RGB(175, 196, 237);
  constexpr uint32_t kIncremento = RGB(165, 191, 235);
  // The seismic increment of the thrust at two thirds of the back and the wall's inertia force at
  // its centroid, pointing to the front with the thrust.
  const auto sismicas = [&](double uIncremento) {
    {
      const int xa = m.X(uIncremento, 5), ya = m.Y(H / 2 - 2 * altura / 3);
      flecha(xa, ya, kIzquierda, kHorizontal);
      diagramaPropio = banda;
      aDerecha(r.DeltaEa, xa, ya);
    }
    // The inertia points to the front with its tip on the centroid and its value just past its
    // tail; the weight's arrow comes down 3 units left of the centroid, so the two heads lie side
    // by side with their facing edges parallel.
    const int xa = m.X(r.XG - W / 2), ya = m.Y(H / 2 - r.YG);
    flecha(xa, ya, kIzquierda, kHorizontal);
    aDerecha(r.FSMuro, xa, ya);
  };

  if (m.tipo != 3) {
    const double corrido = bandaCorrida(W / 2, W / 2 + 1.2);
    if (m.subida > 0.0) LineaAPI(sup, m.X(W / 2), m.Y(-H / 2), m.X(W / 2 - C), m.Y(-H / 2), 1, 2, kOscuroMuro);
    const size_t antesTierra = sup.Obstaculos().size();
    if (empuje)
      triangulo(m.P(W / 2, H / 2, 5, 0), m.P(W / 2 + 1.2, H / 2 - 1.2 * std::tan(m.inclinacion)),
                m.P(W / 2, -H / 2 - m.subida, 5, 0), kTriangulo);
    tierra = lineasDesde(antesTierra);
    if (sismico)
      triangulo(m.P(W / 2 + 1.2 + corrido, H / 2, 5, 0), m.P(W / 2 + 2.0 + corrido, -H / 2 - m.subida),
                m.P(W / 2 + 1.2 + corrido, -H / 2 - m.subida, 5, 0), kIncremento);
    else if (empujeSobrecarga)
      Poligono4(sup, {m.P(W / 2 + 1.2 + corrido, H / 2, 5, 0), m.P(W / 2 + 1.8 + corrido, H / 2),
                      m.P(W / 2 + 1.8 + corrido, -H / 2), m.P(W / 2 + 1.2 + corrido, -H / 2, 5, 0)},
                kBandaEmpuje, 0, kOscuroMuro, true, true);
    banda = lineasDesde(antesTierra + tierra.size());
    if (empuje) {
      const int xa = m.X(W / 2 + 1.2 / 3, 5), ya = m.Y(H / 2 - altura / 3);
      flecha(xa, ya, kIzquierda, kHorizontal);
      activo(xa, ya);
    } else if (!sismico) {
      rotuloSinEmpuje(W / 2, m.Y(H / 2 - altura / 3));
    }
    if (sismico) sismicas(W / 2 + 1.2 + corrido + 0.8 / 3);
    if (m.inclinacion > 0.0 && empuje) {
      const int xa = m.X(W / 2), ya = m.Y(H / 2 - altura / 3);
      flecha(xa, ya, kAbajo, kVertical);
      const QString t = fuerza(r.EaY);
      const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
      valor(t, xa - md.h, pxm(ya - 41 * e2), 90);
    }
    if (!sismico && empujeSobrecarga) {
      const int xa = m.X(W / 2 + 1.5 + corrido, 5), ya = pxm(m.oy);
      flecha(pxm(xa - 3 * e2), ya, kIzquierda, kHorizontal);
      diagramaPropio = banda;
      aDerecha(r.Ews, xa, ya);
    }
    const auto vertical = [&](double v, int xa, int ya) {
      flecha(pxm(xa - 3 * e2), ya, kAbajo, kVertical);
      encima(v, xa, ya);
    };
    vertical(r.PesoMuro, m.X(r.XG - W / 2), m.Y(H / 2 - r.YG));
    vertical(r.Bloque1, m.X(W / 2 - C / 2), m.Y(-E / 2));
    if (m.subida > 0.0) vertical(r.Bloque2, m.X(W / 2 - C / 3), m.Y(-H / 2 - m.subida / 3));
    if (!sismico && d.SobreCargaT > 0.0) {
      const int xa = m.X(W / 2 - (C + D) / 2), ya = m.Y(-H / 2, -20);
      flecha(xa, pxm(ya - e2), kAbajo, kVertical);
      encima(r.FSobreCarga, xa, ya);
    }
    if (m.tipo == 1 && d.OpcionDfPuntera && d.Df - E > 0.0) {
      const int xa = m.X(-W / 2 + A / 2), ya = m.Y(H / 2 - E - (d.Df - E) / 2);
      flecha(xa, ya, kAbajo, kVertical);
      encima(r.Bloque3, xa, ya);
    }
    roce();
  } else {
    const double corrido = bandaCorrida(W / 2 + 1.2, W / 2 + 2.4);
    const size_t antesTierra = sup.Obstaculos().size();
    if (empuje)
      triangulo(m.P(W / 2 + 1.2, H / 2, 5, 0), m.P(W / 2 + 2.4, H / 2), m.P(W / 2 + 1.2, -H / 2, 5, 0), kTriangulo);
    tierra = lineasDesde(antesTierra);
    if (sismico)
      triangulo(m.P(W / 2 + 2.4 + corrido, H / 2, 5, 0), m.P(W / 2 + 3.2 + corrido, -H / 2),
                m.P(W / 2 + 2.4 + corrido, -H / 2, 5, 0), kIncremento);
    else if (empujeSobrecarga)
      Poligono4(sup, {m.P(W / 2 + 2.4 + corrido, H / 2, 5, 0), m.P(W / 2 + 3.0 + corrido, H / 2),
                      m.P(W / 2 + 3.0 + corrido, -H / 2), m.P(W / 2 + 2.4 + corrido, -H / 2, 5, 0)},
                kBandaEmpuje, 0, kOscuroMuro, true, true);
    banda = lineasDesde(antesTierra + tierra.size());
    if (empuje) {
      const int xa = m.X(W / 2 + 1.2 + 1.2 / 3, 5), ya = m.Y(H / 2 - altura / 3);
      flecha(xa, ya, kIzquierda, kHorizontal);
      activo(xa, ya);
    } else if (!sismico) {
      rotuloSinEmpuje(W / 2 + 1.2, m.Y(H / 2 - altura / 3));
    }
    if (sismico) sismicas(W / 2 + 1.2 + 1.2 + corrido + 0.8 / 3);
    if (!sismico && empujeSobrecarga) {
      const int xa = m.X(W / 2 + 1.2 + 1.5 + corrido, 5), ya = pxm(m.oy);
      flecha(pxm(xa - 3 * e2), ya, kIzquierda, kHorizontal);
      diagramaPropio = banda;
      aDerecha(r.Ews, xa, ya);
    }
    {
      const int xa = m.X(r.XG - W / 2), ya = m.Y(H / 2 - r.YG);
      flecha(pxm(xa - 3 * e2), ya, kAbajo, kVertical);
      encima(r.PesoMuro, xa, ya);
    }
    if (m.inclinacion > 0.0) {
      const int xa = m.X(W / 2), ya = m.Y(H / 2 - altura / 3);
      flecha(xa, ya, kAbajo, kVertical);
      MedirTexto(sup, fuerza(r.EaY), 8, m.e1);
      valor(fuerza(r.EaY), xa, pxm(ya - 41 * e2), 90);
    }
    if (d.OpcionDfPuntera && d.Df - E > 0.0) {
      const int xa = m.X(-W / 2 + A / 2), ya = m.Y(H / 2 - E - (d.Df - E) / 2);
      flecha(xa, ya, kAbajo, kVertical);
      encima(r.Bloque3, xa, ya);
    }
    roce();
  }

  const int xL = m.X(-W / 2), yS = m.Y(H / 2);
  // Passive pressure in front of the toe (and of the key), with the arrow of its force.
  if (d.Df > 0.0 && (m.dentellon || d.OpcionPasivo)) {
    const bool cohesion = d.CohesionB > 0.0;
    const double hp = d.Df + m.Hd, Df = d.Df, Hd = m.Hd;
    const size_t antesPasivo = sup.Obstaculos().size();
    int xa = 0, ya = 0, yl = 0;
    if (m.dentellon && d.OpcionPasivo) {
      if (cohesion)
        Poligono4(sup, {m.P(-W / 2, H / 2 + Hd, -5, 0), m.P(-W / 2 - 0.6, H / 2 + Hd), m.P(-W / 2 - 0.3, H / 2 - Df, -5, 0),
                        m.P(-W / 2, H / 2 - Df, -5, 0)},
                  kTriangulo, 0, kOscuroMuro, true, true);
      else
        triangulo(m.P(-W / 2, H / 2 + Hd, -5, 0), m.P(-W / 2 - 0.6, H / 2 + Hd), m.P(-W / 2, H / 2 - Df, -5, 0),
                  kTriangulo);
      xa = m.X(-W / 2 - 0.6 / 3, -5);
      ya = m.Y(H / 2 + Hd - hp / (cohesion ? 2.7 : 3));
      yl = m.Y(H / 2 + Hd - hp / 3);
    } else if (m.dentellon) {
      const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, 2, kOscuroMuro));
      const QPoint contorno[4] = {m.P(-W / 2, H / 2 + Hd, -5, 0), m.P(-W / 2 - (cohesion ? 0.8 : 0.6), H / 2 + Hd, -5, 0),
                                  m.P(-W / 2 - (cohesion ? 0.3 : 0.0), H / 2 - Df, -5, 0), m.P(-W / 2, H / 2 - Df, -5, 0)};
      sup.Poligono(contorno, cohesion ? 4 : 3);
      sup.SeleccionarLapiz(anterior);
      const double k = (cohesion ? 0.5 : 0.6) * Df / hp;
      Poligono4(sup, {m.P(-W / 2 - (cohesion ? k + 0.3 : k), H / 2, -5, 0),
                      m.P(-W / 2 - (cohesion ? 0.8 : 0.6), H / 2 + Hd, -5, 0), m.P(-W / 2, H / 2 + Hd, -5, 0),
                      m.P(-W / 2, H / 2, -5, 0)},
                kTriangulo, 0, kOscuroMuro, true, true);
      xa = m.X(-W / 2 - (k + 0.4) / 2, -5);
      ya = yl = m.Y(H / 2 + Hd / 2);
    } else {
      if (cohesion)
        Poligono4(sup, {m.P(-W / 2, H / 2, -5, 0), m.P(-W / 2 - 0.6, H / 2), m.P(-W / 2 - 0.3, H / 2 - Df, -5, 0),
                        m.P(-W / 2, H / 2 - Df, -5, 0)},
                  kTriangulo, 0, kOscuroMuro, true, true);
      else
        triangulo(m.P(-W / 2, H / 2, -5, 0), m.P(-W / 2 - 0.6, H / 2), m.P(-W / 2, H / 2 - Df, -5, 0), kTriangulo);
      xa = m.X(-W / 2 - 0.6 / 3, -5);
      ya = yl = m.Y(H / 2 - Df / 2.7);
    }
    const std::vector<QLineF> pasivo = lineasDesde(antesPasivo);
    flecha(xa, pxm(ya + 2 * e2), kDerecha, RGB(247, 182, 131));
    const QString t = fuerza(r.EP);
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    diagramaPropio = pasivo;
    valor(t, pxm(xa - 41 * e2 - md.w), pxm(yl - md.h / 2.0));
  }

  // Points 1 (toe tip) and 2 (heel end, or the end of a contact that starts at the toe) with their
  // numbers; the contact stretch of the base runs from `desde` to `hasta`, x from the toe tip.
  const double desde = presiones.Desde(W), hasta = presiones.Hasta(W);
  const double u2 = -W / 2 + hasta;
  const int x2 = pxm(m.ox + u2 * s);
  const uint32_t texto = sup.ForeColor();
  // Each point's ball, bubble and number are drawn once every line is, the bubble and its number
  // placed as one piece, so that a base too thin for the bubble moves both and not the number alone.
  const auto punto = [&, texto](int x, int y, const QString& n, double xc, uint32_t bola, uint32_t borde, uint32_t brillo,
                                bool primero) {
    const MedidaMuro md = MedirTexto(sup, n, 8, m.e1);
    const double yc = pxm(m.oy + (H / 2) * s - md.w - 8 * e2);
    sup.FijarForeColor(RGB(0, 0, 0));
    ColocarBurbuja(sup, n, pxm(primero ? x + 8 * e2 : x - md.w - 8 * e2), pxm(y - md.h - 8 * e2),
                   QPointF(pxm(primero ? xc + md.w / 2.0 + 8 * e2 : xc - md.w / 2.0 - 8 * e2), yc), 4 * e2 + md.w,
                   RGB(255, 244, 214));
    const double radio = 0.07 * s;
    sup.FijarForeColor(borde);
    CirculoLleno(sup, x, y, radio, bola);
    sup.FijarForeColor(brillo);
    CirculoLleno(sup, x - e2, y - e2, radio / 4, brillo);
    sup.FijarForeColor(texto);
  };
  const auto marcarPuntos = [&, x2, u2] {
    punto(xL, yS, QStringLiteral("1"), m.ox - (W / 2) * s, RGB(254, 0, 0), RGB(74, 0, 0), RGB(254, 208, 208), true);
    punto(x2, yS, QStringLiteral("2"), m.ox + u2 * s, RGB(230, 0, 230), RGB(89, 0, 89), RGB(254, 208, 254), false);
  };

  // Base pressure over the contact stretch, ordinates downwards from 15 units under the base (or
  // the key); a partial contact is the triangle from its loaded edge, with its length.
  {
    const double vb = H / 2 + m.Hd;
    const int yb = m.Y(vb, 15);
    const auto fila = [&](double g) { return pxm(m.oy + vb * s + g * escalaPresion + 15 * e2); };
    const bool completo = !(presiones.Contacto < W);
    const double pDesde = desde > 0.0 ? 0.0 : presiones.Toe, pHasta = hasta < W ? 0.0 : presiones.Talon;
    const int xd = pxm(m.ox + (-W / 2 + desde) * s), xh = pxm(m.ox + (-W / 2 + hasta) * s);
    Poligono4(sup, {{xd, yb}, {xd, fila(pDesde)}, {xh, fila(pHasta)}, {xh, yb}}, RGB(244, 187, 187), 0, kOscuroMuro,
              true, true);
    if (completo || (!m.dentellon && pDesde > 0.0)) DibujarPuntas(sup, xd, pxm(yb + e2), false, false, true, false, kOscuroMuro);
    if (completo || (!m.dentellon && pHasta > 0.0)) DibujarPuntas(sup, xh, pxm(yb + e2), false, false, true, false, kOscuroMuro);
    const auto presion = [](double g) { return F2(g) + QStringLiteral(" tf/m2"); };
    if (completo || pDesde > 0.0) {
      const MedidaMuro md = MedirTexto(sup, presion(pDesde), 8, m.e1);
      if (sismico && m.dentellon && !completo)
        Pendiente(m, presion(pDesde), pxm(xd - md.h - 2 * e2), yb + md.w, 90);
      else
        Pendiente(m, presion(pDesde), pxm(xd - md.h - 3 * e2), pxm(yb + md.w + 3 * e2), 90);
    }
    if (completo || pHasta > 0.0) {
      const MedidaMuro md = MedirTexto(sup, presion(pHasta), 8, m.e1);
      Pendiente(m, presion(pHasta), pxm(xh + 3 * e2), pxm(yb + md.w + 3 * e2), 90);
    }
    if (!completo) {
      const QString t = TextoContactoMuro(presiones.Contacto);
      const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
      Pendiente(m, t, pxm((xd + xh) / 2.0 - md.w / 2.0), pxm(fila(std::max(pDesde, pHasta)) + 4 * e2));
    }
  }

  // Title, subtitle and the checks, one column; a failed check adds its red line. They are placed
  // as one block before the view's values, which step aside from them: a title pushed aside would
  // hit the edge, a line pushed on its own would leave the column or the order.
  const bool libro = LibroMuro();
  const double x0 = pxm(m.ox - (W / 2 + 0.15) * s);
  const int yt = libro ? kMargenLibroMuro : pxm(m.oy - (H / 2 + 0.3) * s);
  int xt;
  if (m.exportado) xt = pxm(x0 - (m.tipo == 1 ? 4 : m.tipo == 2 ? 5 : 3) * s);
  else xt = m.tipo == 3 ? pxm(x0) : pxm(x0 - (m.tipo == 1 ? 2.4 : 3.3) * s);
  if (libro) xt = kMargenLibroMuro;
  std::vector<LineaBloque> bloque;
  const auto agregar = [&](const QString& t, int y, double puntos, uint32_t color = 0) {
    MedirTexto(sup, t, puntos, m.e1);
    bloque.push_back({t, {xt, y}, sup.Font(), color});
  };
  sup.FijarFontBold(true);
  const QString titulo = d.Titulo + QStringLiteral(" (") + d.Nombre + QStringLiteral(")");
  const MedidaMuro mt = MedirTexto(sup, titulo, 10, m.e1);
  // A long title on the row of the wall's top would run into the surcharge band and its load's
  // arrow: the block starts further left, as far as a picture drawn whole allows. Held inside there,
  // it counts as moved from the column the wall gives it (`xDelMuro`), so that zoomed it keeps its
  // place by the enlarged wall as the view laid out whole had it: held at the surface's corner it
  // would lie on the wall.
  const double uSobrecarga = m.tipo == 3 ? W / 2 - D : W / 2 - C - D;
  int xDelMuro = xt;
  if (!sismico && d.SobreCargaT > 0.0 && !libro) {
    const int antesDeLaSobrecarga = pxm(m.X(uSobrecarga) - 8 * e2 - mt.w);
    xDelMuro = std::min(xt, antesDeLaSobrecarga);
    xt = std::min(xt, ZoomEnExtension() ? std::max(8, antesDeLaSobrecarga) : antesDeLaSobrecarga);
  }
  agregar(titulo, yt, 10);
  sup.FijarFontBold(false);
  const QString subtitulo = sismico                ? QStringLiteral("Empuje de Tierra + Sismo")
                            : d.SobreCargaT > 0.0 ? QStringLiteral("Empuje de Tierra + Sobrecarga")
                                                  : QStringLiteral("Empuje de Tierra");
  agregar(subtitulo.toUpper(), pxm(yt + 22 * e2), 8);
  int n = pxm(40 * e2);
  const auto linea = [&](const QString& t, bool aviso) {
    agregar(t, yt + n, 8, aviso ? RGB(255, 0, 0) : 0);
    n = pxm(n + 20 * e2);
  };
  const ComprobacionesMuro& c = comprobacion;
  const QString limite = F2(c.Limite);
  const QString sinEmpuje = TextoSinEmpuje.toUpper();
  linea(QStringLiteral("F.SEGURIDAD DESLIZAMIENTO = ") + (c.EmpujaDeslizamiento ? F2(c.FSDzl) : sinEmpuje), false);
  if (c.EmpujaDeslizamiento && !CumpleFactorSeguridad(c.FSDzl, c.Limite))
    linea(QStringLiteral("F.S. DESLIZAMIENTO (") + F2(c.FSDzl) + QStringLiteral(") > ") + limite, true);
  linea(QStringLiteral("F.SEGURIDAD VOLCAMIENTO = ") + (c.EmpujaVolcamiento ? F2(c.FSVol) : sinEmpuje), false);
  if (c.EmpujaVolcamiento && !CumpleFactorSeguridad(c.FSVol, c.Limite))
    linea(QStringLiteral("F.S. VOLCAMIENTO (") + F2(c.FSVol) + QStringLiteral(") > ") + limite, true);
  const QString punto1 = QString::number(c.PuntoMayor);
  linea(QStringLiteral("Q.ACTUANTE(") + punto1 + QStringLiteral(") = ") + F2(c.PresionMayor / 10) +
            QStringLiteral(" kgf/cm2"),
        false);
  if (!CumplePresion(c.PresionMayor, generales.Qadm))
    linea(QStringLiteral("Q.ACTUANTE ") + punto1 + QStringLiteral(" (") + F2(c.PresionMayor / 10) +
              QStringLiteral(") > ") + F2(generales.Qadm),
          true);
  for (LineaBloque& l : bloque) l.punto.setX(xt);
  const bool valoresAntes = EtiquetasTraidasDentro() && valoresAntesDelBloque;
  if (valoresAntes) {
    marcarPuntos();
    m.pendientes->Colocar();
  }
  etiquetasAntesDelBloque = sup.Etiquetas().size();
  ColocarBloqueEnVista(sup, bloque, e2);
  bloqueMuro = QRect();
  etiquetasDelBloque = sup.Etiquetas().size() - etiquetasAntesDelBloque;
  for (size_t i = etiquetasAntesDelBloque; i < sup.Etiquetas().size() && xDelMuro != xt; ++i) {
    EtiquetaColocada e = sup.Etiquetas()[i];
    e.pedido.rx() += xDelMuro - xt;
    sup.ReemplazarEtiqueta(i, e);
  }
  for (size_t i = etiquetasAntesDelBloque; i < sup.Etiquetas().size(); ++i) bloqueMuro |= sup.Etiquetas()[i].caja;
  // A workbook's wall stands as large as its picture holds it, no larger: its values keep to their
  // arrows and the bubbles, which move whole with their numbers, step aside for them.
  if (libro) m.pendientes->Colocar();
  if (!valoresAntes) {
    marcarPuntos();
    m.pendientes->Colocar();
  }
  valoresFueraMuro = traerValoresMuro ? m.pendientes->TraerValoresJuntoASusFlechas() : m.pendientes->ValoresFuera();
}

// The boxes a drawing asked for, its labels' and its lines' (as far as they keep labels off), in
// the order they were drawn; the caption block left out.
std::vector<QRectF> CajasPedidasMuro(const Superficie& sup) {
  std::vector<QRectF> cajas;
  const std::vector<EtiquetaColocada>& etiquetas = sup.Etiquetas();
  for (size_t i = 0; i < etiquetas.size(); ++i) {
    if (i >= etiquetasAntesDelBloque && i < etiquetasAntesDelBloque + etiquetasDelBloque) continue;
    const EtiquetaColocada& e = etiquetas[i];
    cajas.emplace_back(e.caja.translated(e.pedido - e.colocado));
  }
  for (const ObstaculoEtiqueta& o : sup.Obstaculos()) {
    const double a = o.ancho / 2;
    cajas.push_back(QRectF(o.linea.p1(), o.linea.p2()).normalized().adjusted(-a, -a, a, a));
  }
  return cajas;
}

// A scale (a share f <= 1 of the fitted one) and a shift of the origin at which every box lies
// inside `zona`: the drawings at the shares fa and fb give each edge's place as a line in f, for a
// label keeps its offset in pixels from a point of the wall. The largest such f, shifted no further
// than needed; none under a quarter of the fitted scale.
struct AjusteLibro {
  double f = 1, dx = 0, dy = 0;
};
std::optional<AjusteLibro> AjusteDeCajas(const std::vector<QRectF>& a, double fa, const std::vector<QRectF>& b, double fb,
                                         const QRectF& zona, double hasta) {
  if (a.empty() || a.size() != b.size() || fa == fb) return std::nullopt;
  for (int k = static_cast<int>(std::floor(hasta * 100 + 1e-9)); k >= 25; --k) {
    const double f = k / 100.0, t = (f - fb) / (fa - fb);
    const auto en = [t](double va, double vb) { return vb + (va - vb) * t; };
    double izq = -1e9, der = 1e9, arr = -1e9, aba = 1e9;
    for (size_t i = 0; i < a.size(); ++i) {
      izq = std::max(izq, zona.left() - en(a[i].left(), b[i].left()));
      der = std::min(der, zona.right() - en(a[i].right(), b[i].right()));
      arr = std::max(arr, zona.top() - en(a[i].top(), b[i].top()));
      aba = std::min(aba, zona.bottom() - en(a[i].bottom(), b[i].bottom()));
    }
    if (izq <= der && arr <= aba) return AjusteLibro{f, std::clamp(0.0, izq, der), std::clamp(0.0, arr, aba)};
  }
  return std::nullopt;
}

// A workbook's pressure picture: the caption block stands in its upper left corner and the wall,
// its diagrams and their values are drawn under it as large as the picture holds them, each value
// where its arrow puts it. False when the view has no block or no such fit exists.
bool DibujarLibroMuro(Superficie& sup, const std::function<void()>& dibujar) {
  bloqueMuro = QRect();
  etiquetasAntesDelBloque = etiquetasDelBloque = 0;
  ajusteEscalaMuro = 1.0;
  dibujar();
  if (bloqueMuro.isNull()) return false;
  const std::vector<QRectF> entera = CajasPedidasMuro(sup);
  constexpr double kMitad = 0.5;
  ajusteEscalaMuro = kMitad;
  dibujar();
  const std::vector<QRectF> mitad = CajasPedidasMuro(sup);
  const QRectF zona(kMargenLibroMuro, bloqueMuro.bottom() + 1 + 2 * kMargenLibroMuro,
                    sup.ScaleWidth() - 2 * kMargenLibroMuro,
                    sup.ScaleHeight() - kMargenLibroMuro - (bloqueMuro.bottom() + 1 + 2 * kMargenLibroMuro));
  // A rounding or a value that steps aside by the scale can leave a box a pixel out: a little smaller.
  double hasta = 1.0;
  for (int intento = 0; intento < 6; ++intento) {
    const std::optional<AjusteLibro> ajuste = AjusteDeCajas(entera, 1.0, mitad, kMitad, zona, hasta);
    if (!ajuste) break;
    ajusteEscalaMuro = ajuste->f;
    corrimientoMuro = std::nearbyint(ajuste->dx);
    corrimientoVerticalMuro = std::nearbyint(ajuste->dy);
    dibujar();
    bool dentro = true;
    for (const QRectF& c : CajasPedidasMuro(sup)) dentro = dentro && zona.adjusted(-1, -1, 1, 1).contains(c);
    if (dentro) {
      ajusteEscalaMuro = 1.0;
      corrimientoMuro = corrimientoVerticalMuro = 0.0;
      return true;
    }
    hasta = ajuste->f - 0.02;
  }
  ajusteEscalaMuro = 1.0;
  corrimientoMuro = corrimientoVerticalMuro = 0.0;
  return false;
}

// The cantilever views scale about the centre of the screen, or of the upper part of an export.
// The pressure views declare their captions; the other views, whose captions are not declared
// yet, take as captions the lines as wide as a third of the surface.
void DibujarMuroCAjustado(Superficie& sup, const DatosGeneralesDisenoT& generales,
                          void (*vista)(Superficie&, const DatosGeneralesDisenoT&),
                          EtiquetasHaciaDentro::Leyendas leyendas = EtiquetasHaciaDentro::kPorSuAncho) {
  const auto dibujar = [&] { vista(sup, generales); };
  corrimientoMuro = corrimientoVerticalMuro = 0.0;
  if (LibroMuro() && FactorZoom == 1.0 && DesplazamientoX == 0 && DesplazamientoY == 0 && DibujarLibroMuro(sup, dibujar))
    return;
  // A picture that cannot be panned (a report's, a workbook's, an export) and whose labels leave it
  // is first moved sideways to centre them: shrunk about its middle it would lose more scale than
  // its labels need, and a small wall cannot hold its values beside their arrows.
  if (ModoExportacion != 0 && FactorZoom == 1.0 && DesplazamientoX == 0 && DesplazamientoY == 0) {
    dibujar();
    QRect todas;
    for (const EtiquetaColocada& e : sup.Etiquetas()) todas |= e.caja;
    const int ancho = sup.ScaleWidth();
    if (!todas.isNull() && (todas.left() < 0 || todas.right() >= ancho))
      corrimientoMuro = std::nearbyint(ancho / 2.0 - (todas.left() + todas.right() + 1) / 2.0);
  }
  DibujarMuroAjustado(sup, ajusteEscalaMuro, sup.ScaleHeight() * FraccionAlturaMuro(), dibujar, leyendas);
  corrimientoMuro = 0.0;
}

void DibujarEmpujeEstatico(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarEmpujesMuro(sup, generales, false);
}
void DibujarEmpujeSismico(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarEmpujesMuro(sup, generales, true);
}

}  // namespace

bool ValoresFueraJuntoASusFlechas = true;

const std::vector<FlechaDeFuerzaMuro>& FlechasDelEmpujeMuro() { return flechasEmpujeMuro; }

QString TextoContactoMuro(double contacto) {
  return QStringLiteral("Lc = ") + Formato(contacto, QStringLiteral("0.00")) + QStringLiteral(" m");
}

double DibujarMuroAjustado(Superficie& sup, double& ajuste, double cy, const std::function<void()>& dibujar,
                           EtiquetasHaciaDentro::Leyendas leyendas) {
  valoresFueraMuro = 0;
  // A zoomed or panned drawing of the view laid out whole is that layout's fitted drawing enlarged
  // or moved, at the share it was left at.
  if (FactorZoom != 1.0 || DesplazamientoX != 0 || DesplazamientoY != 0) {
    ajuste = AjusteDeVistaEntera().value_or(1.0);
    dibujar();
    const double dibujado = ajuste;
    ajuste = 1.0;
    return dibujado;
  }
  ajuste = 1.0;
  dibujar();
  // Whether the drawing last drawn had its labels brought inside, and which went first.
  bool dentroUltimo = false, valoresAntesUltimo = false;
  const double W = sup.ScaleWidth(), H = sup.ScaleHeight();
  const double cx = W / 2.0;
  // How far, in pixels, the labels stand off each edge, or nearer it than a label's air (flush on it
  // the ink of a last letter is cut), summed; and all their boxes together.
  constexpr int kAireBorde = 2;
  const auto fuera = [&](QRect& todas) {
    todas = QRect();
    for (const EtiquetaColocada& e : sup.Etiquetas()) todas |= e.caja;
    if (todas.isNull()) return 0;
    return std::max(0, kAireBorde - todas.left()) + std::max(0, todas.right() + 1 + kAireBorde - static_cast<int>(W)) +
           std::max(0, kAireBorde - todas.top()) + std::max(0, todas.bottom() + 1 + kAireBorde - static_cast<int>(H));
  };
  // A drawing too small to hold its labels apart keeps the last scale where none overlaps more than
  // fitted: a label off the edge can be panned to, one over another cannot be read at all. So does
  // one whose labels do not come nearer the surface as it shrinks (a title wider than the room).
  const qsizetype choques = RevisarEtiquetas(sup).size();
  QRect todas;
  int afuera = fuera(todas);
  for (int intento = 0; intento < 8 && afuera > 0; ++intento) {
    double f = 1.0;
    if (todas.left() < kAireBorde) f = std::min(f, (cx - 6) / (cx - todas.left()));
    if (todas.right() + kAireBorde >= W) f = std::min(f, (W - 6 - cx) / (todas.right() + 1 - cx));
    if (todas.top() < kAireBorde) f = std::min(f, (cy - 6) / (cy - todas.top()));
    if (todas.bottom() + kAireBorde >= H) f = std::min(f, (H - 6 - cy) / (todas.bottom() + 1 - cy));
    f = std::max(kReduccionMinimaEtiquetas / ajuste, f);
    if (!(f < 1.0)) break;
    const double anterior = ajuste;
    ajuste *= f;
    dibujar();
    const int ahora = fuera(todas);
    if (ahora >= afuera || RevisarEtiquetas(sup).size() > choques) {
      ajuste = anterior;
      dibujar();
      break;
    }
    afuera = ahora;
  }
  // As small as it may be, or smaller only with labels on one another: what still reaches out is
  // brought inside by the placement, where that puts no more labels on one another.
  // A caption block goes first and a value keeps near its arrow around it; where the block would
  // crowd a value beyond its reach, the values go first and the block moves as far as it needs.
  if (afuera > 0) {
    const auto adentro = [&](bool valoresAntes) {
      valoresAntesDelBloque = valoresAntes;
      {
        const EtiquetasHaciaDentro dentro(leyendas);
        dibujar();
      }
      valoresAntesDelBloque = false;
      dentroUltimo = true;
      valoresAntesUltimo = valoresAntes;
      return RevisarEtiquetas(sup).size() <= choques;
    };
    const bool bloqueAntes = adentro(false);
    const bool valorLejos = std::any_of(sup.Etiquetas().begin(), sup.Etiquetas().end(),
                                        [](const EtiquetaColocada& e) { return e.masAllaDeSuAlcance; });
    if ((!bloqueAntes || valorLejos) && !adentro(true)) {
      if (bloqueAntes) {
        adentro(false);
      } else {
        dibujar();
        dentroUltimo = false;
      }
    }
  }
  // A force's value the fitted drawing leaves wholly off the surface, or cut by its edge, is drawn
  // once more as it stands, that value then wiped and moved beside its arrow after every other
  // label, so that none moves; where none there is clear, the piece of it on the surface is only
  // wiped.
  if (valoresFueraMuro > 0 && ValoresFueraJuntoASusFlechas) {
    traerValoresMuro = true;
    valoresAntesDelBloque = dentroUltimo && valoresAntesUltimo;
    std::optional<EtiquetasHaciaDentro> dentro;
    if (dentroUltimo) dentro.emplace(leyendas);
    dibujar();
    dentro.reset();
    valoresAntesDelBloque = false;
    traerValoresMuro = false;
  }
  const double dibujado = ajuste;
  ajuste = 1.0;
  GuardarAjusteEnVistaEntera(dibujado);
  return dibujado;
}

void DibujarEmpujeMuroC(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroCAjustado(sup, generales, DibujarEmpujeEstatico, EtiquetasHaciaDentro::kDeclaradas);
}
void DibujarEmpujeSismoMuroC(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroCAjustado(sup, generales, DibujarEmpujeSismico, EtiquetasHaciaDentro::kDeclaradas);
}


// The diagrams view: the factored moment envelope behind the stem and the shear envelope in front
// of it, each with its table of one row per stem section, then the heel's and the toe's critical
// sections with their reinforcement line, leader, caption and design table, and the title.
static void DiagramasMuroCSinAjuste(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const ResultadosMuroT& r = ResultadosMuro;
  const double dx = d.Tipo == 3 ? 0.5 - d.A / 2 : 0.0;
  MarcoMuro m;
  if (!PrepararMarcoMuro(sup, m, dx, dx, true)) return;
  DibujarContornoMuro(sup, m);
  const double W = m.W, H = m.H, A = m.A, C = m.C, E = m.E, e2 = m.e2;
  const double ub = W / 2 - C, uf = -W / 2 + A, vt = -H / 2, vb = H / 2 - E, vB = H / 2;
  constexpr uint32_t kRojo = RGB(255, 0, 0), kAzul = RGB(0, 0, 255);
  // A text centred on column (u, p): on a heading row, or centred on a level (its bottom on the
  // level when `encima`).
  const auto columna = [&](const QString& t, double u, double p, int arriba, uint32_t color = 0) {
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    Pendiente(m, t, pxm(m.X(u, p) - md.w / 2.0), arriba, 0, color);
  };
  const auto enNivel = [&](const QString& t, double u, double p, double v, bool encima, uint32_t color = 0) {
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    const int Y = m.Y(v);
    Pendiente(m, t, pxm(m.X(u, p) - md.w / 2.0), encima ? Y - md.h : pxm(Y - md.h / 2.0), 0, color);
  };
  const int yNombre = m.Y(vt, -40), yUnidad = m.Y(vt, -25);
  // Columns of a table 40 units apart, wider when its widest text would touch the next column.
  const auto Paso = [&](const QStringList& textos) {
    int ancho = 0;
    for (const QString& t : textos) ancho = std::max(ancho, MedirTexto(sup, t, 8, m.e1).w);
    return std::max(40.0, (ancho + 6) / e2);
  };

  // The stem's sections as the analysis left them; a stem too short for one section, or a base
  // section without moment or shear, leaves that diagram and its table out.
  const std::vector<SeccionPantalla>& sec = r.SeccionesPantalla;
  const int n = std::min<int>(static_cast<int>(std::nearbyint((H - E) * 2.5)), static_cast<int>(sec.size()) - 1);
  const auto vs = [&](int i) { return sec[i].x - H / 2; };
  LineaAPI(sup, m.X(ub, 3), m.Y(vt), m.X(ub, 3), m.Y(vb), 1, 0, kRojo);
  if (n >= 1 && sec[n].M != 0.0 && std::isfinite(sec[n].M)) {
    const double kM = 1.0 / sec[n].M;
    const double uR = ub + 1.2;
    QStringList textos = {QStringLiteral("Prog"), QStringLiteral("(tf-m)"), QStringLiteral("(cm2/m)")};
    for (int i = 0; i <= n; ++i) textos << F2(sec[i].x) << F3(sec[i].M) << F2(std::max(sec[i].AsF, sec[i].AsMin));
    const double paso = Paso(textos);
    for (int i = 1; i <= n; ++i) {
      Poligono4(sup, {m.P(ub, vs(i - 1), 3), m.P(ub, vs(i), 3), m.P(ub + kM * sec[i].M, vs(i), 3),
                      m.P(ub + kM * sec[i - 1].M, vs(i - 1), 3)},
                RGB(247, 194, 187), 0, kRojo, false, true);
      if (i == 1) {
        columna(QStringLiteral("Prog"), uR, 3, yNombre);
        columna(QStringLiteral("(m)"), uR, 3, yUnidad);
        enNivel(QStringLiteral("0.00"), uR, 3, vt, false);
        columna(QStringLiteral("MU"), uR, 3 + paso, yNombre);
        columna(QStringLiteral("(tf-m)"), uR, 3 + paso, yUnidad);
        enNivel(F3(sec[0].M), uR, 3 + paso, vs(0), n <= 1);
        columna(QStringLiteral("As"), uR, 3 + 2 * paso, yNombre);
        columna(QStringLiteral("(cm2/m)"), uR, 3 + 2 * paso, yUnidad);
        enNivel(F2(sec[0].AsMin), uR, 3 + 2 * paso, vs(0), n <= 1);
      }
      enNivel(F2(sec[i].x), uR, 3, vs(i), i == n);
      enNivel(F3(sec[i].M), uR, 3 + paso, vs(i), i == n);
      enNivel(F2(sec[i].AsF > sec[i].AsMin ? sec[i].AsF : sec[i].AsMin), uR, 3 + 2 * paso, vs(i), i == n);
    }
  }
  LineaAPI(sup, m.X(uf, -3), m.Y(vt), m.X(uf, -3), m.Y(vb), 1, 0, kAzul);
  if (n >= 1 && sec[n].v != 0.0 && std::isfinite(sec[n].v)) {
    const double kV = 0.8 / sec[n].v;
    const double uVC = uf - 1.1, uVU = uf - 1.3;
    for (int i = 1; i <= n; ++i) {
      Poligono4(sup, {m.P(uf, vs(i - 1), -3), m.P(uf, vs(i), -3), m.P(uf - kV * sec[i].v, vs(i), -3),
                      m.P(uf - kV * sec[i - 1].v, vs(i - 1), -3)},
                RGB(165, 191, 235), 0, kAzul, false, true);
      if (i == 1) {
        columna(QStringLiteral("VC"), uVC, -3, yNombre);
        columna(QStringLiteral("(tf)"), uVC, -3, yUnidad);
        enNivel(F3(sec[0].VC), uVC, -3, vs(0), n <= 1);
        columna(QStringLiteral("VU"), uVU, -43, yNombre);
        columna(QStringLiteral("(tf)"), uVU, -43, yUnidad);
        enNivel(F3(sec[0].v), uVU, -43, vs(0), n <= 1);
      }
      enNivel(F3(sec[i].VC), uVC, -3, vs(i), i == n);
      enNivel(F3(sec[i].v), uVU, -43, vs(i), i == n, sec[i].v > sec[i].VC ? kRojo : 0);
    }
  }

  // Heel and toe: critical section, the reinforcement line at the cover, a leader to the caption
  // and the design table under the base, under the key's bottom where there is one (as the base
  // pressure hangs under it): at the base's underside the key would stand in the captions and
  // the tables.
  const double D8 = generales.D8;
  const double vC = vB + m.Hd;
  const int yL = m.Y(vC, 20);
  // Column k of a table stands k steps from the column line, 3 units off it, towards the heel or
  // (`atras`) towards the toe.
  const auto tabla = [&](double u, bool atras,
                         const std::vector<std::tuple<QString, QString, QString, double, uint32_t>>& cols) {
    QStringList textos;
    for (const auto& [nombre, unidad, valor, k, color] : cols) textos << nombre << unidad << valor;
    const double paso = Paso(textos);
    for (const auto& [nombre, unidad, valor, k, color] : cols) {
      const double p = atras ? -3 - k * paso : 3 + k * paso;
      columna(nombre, u, p, m.Y(vC, 30));
      columna(unidad, u, p, m.Y(vC, 45));
      const MedidaMuro md = MedirTexto(sup, valor, 8, m.e1);
      Pendiente(m, valor, pxm(m.X(u, p) - md.w / 2.0), pxm(m.Y(vC, 65) - md.h / 2.0), 0, color);
    }
  };
  const double AsMinBase = r.AsMin;
  if (m.tipo == 1 || m.tipo == 2) {
    const double uh = W / 2 - 0.75 * C;
    LineaAPI(sup, m.X(ub), m.Y(vb), m.X(ub), m.Y(vB), 1, 2, kOscuroMuro);
    LineaAPI(sup, m.X(-W / 2 + D8), m.Y(vb + D8), m.X(W / 2 - D8), m.Y(vb + D8), 1, 0, kOscuroMuro);
    LineaAPI(sup, m.X(ub), m.Y(vb + D8), m.X(uh), yL, 1, 0, kOscuroMuro);
    const int xT = m.X(uh, 20);
    LineaAPI(sup, m.X(uh), yL, xT, yL, 1, 0, kOscuroMuro);
    sup.RegistrarObstaculo(QLineF(m.X(uh), yL, xT, yL), 1);
    DibujarPuntas(sup, xT, yL, false, true, false, false, kOscuroMuro);
    const QString t = QStringLiteral("Diseño Superior en el Talón");
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    Pendiente(m, t, pxm(xT + 3 * e2), pxm(yL - md.h / 2.0));
    tabla(ub + 0.4, false, {{QStringLiteral("MU"), QStringLiteral("(tf-m)"), F3(r.MSup), 0, 0},
                     {QStringLiteral("As"), QStringLiteral("(cm2/m)"), F2(r.AsSup > AsMinBase ? r.AsSup : AsMinBase), 1, 0},
                     {QStringLiteral("VU"), QStringLiteral("(tf)"), F3(r.VSup), 2, r.VSup > r.VC ? kRojo : 0},
                     {QStringLiteral("VC"), QStringLiteral("(tf)"), F3(r.VC), 3, 0}});
  }
  if (m.tipo == 1 || m.tipo == 3) {
    const double ut = -W / 2 + 0.75 * A;
    LineaAPI(sup, m.X(uf), m.Y(vb), m.X(uf), m.Y(vB), 1, 2, kOscuroMuro);
    LineaAPI(sup, m.X(-W / 2 + D8), m.Y(vB - D8), m.X(W / 2 - D8), m.Y(vB - D8), 1, 0, kOscuroMuro);
    LineaAPI(sup, m.X(uf), m.Y(vB - D8), m.X(ut), yL, 1, 0, kOscuroMuro);
    const int xT = m.X(ut, -20);
    LineaAPI(sup, m.X(ut), yL, xT, yL, 1, 0, kOscuroMuro);
    sup.RegistrarObstaculo(QLineF(xT, yL, m.X(ut), yL), 1);
    DibujarPuntas(sup, xT, yL, true, false, false, false, kOscuroMuro);
    const QString t = QStringLiteral("Diseño Inferior en la Puntera");
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    Pendiente(m, t, xT - md.w - 2, pxm(yL - md.h / 2.0));
    tabla(uf - 0.3, true, {{QStringLiteral("VC"), QStringLiteral("(tf)"), F3(r.VC), 0, 0},
                     {QStringLiteral("VU"), QStringLiteral("(tf)"), F3(r.VInf), 1, r.VInf > r.VC ? kRojo : 0},
                     {QStringLiteral("As"), QStringLiteral("(cm2/m)"), F2(r.AsInf > AsMinBase ? r.AsInf : AsMinBase), 2, 0},
                     {QStringLiteral("MU"), QStringLiteral("(tf-m)"), F3(r.MInf), 3, 0}});
  }
  m.pendientes->Colocar();

  // Title: its bottom c metres above the stem's top, from the toe end of the base.
  const int x = m.X(-W / 2);
  const int yT = m.Y(-H / 2 - (m.tipo == 1 ? 0.9 : m.tipo == 2 ? 1.0 : 1.2));
  sup.FijarFontBold(true);
  const QString titulo = d.Titulo + QStringLiteral(" (") + d.Nombre + QStringLiteral(")");
  const MedidaMuro mt = MedirTexto(sup, titulo, 10, m.e1);
  // The title and the view's heading under it move as one, so that neither crosses the other.
  std::vector<LineaBloque> cabecera{{titulo, {x, yT - mt.h}, sup.Font()}};
  sup.FijarFontBold(false);
  const QString vista = QStringLiteral("Diagramas de Corte (VU) y Momentos (MU) (Envolvente)").toUpper();
  MedirTexto(sup, vista, 9, m.e1);
  cabecera.push_back({vista, {x, pxm(yT + 5 * e2)}, sup.Font()});
  ColocarBloqueEnVista(sup, cabecera, m.e2);
}

static void RefuerzoMuroCSinAjuste(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  MarcoMuro m;
  if (!PrepararMarcoMuro(sup, m, 0.0, 0.0, false, true)) return;
  const DatosMuroCantileverT& d = DatosMuroCantilever;
  const ResultadosMuroT& r = ResultadosMuro;
  const double W = m.W, H = m.H, A = m.A, B = m.B, C = m.C, D = m.D, E = m.E, Hd = m.Hd;
  const double rc = generales.D8;
  const double fm = m.e2;
  const int tipo = m.tipo;
  // The frame of this view: u from the front end of the base, v up from its underside.
  const auto X = [&](double u) { return m.ox + (u - W / 2) * m.s; };
  const auto Y = [&](double v) { return m.oy + (H / 2 - v) * m.s; };
  // The styled ground lines wait for the labels, to be broken where one stands on them.
  std::vector<std::array<int, 5>> interrumpidas;
  const auto linea = [&](double u1, double v1, double u2, double v2, int ancho, int estilo = 0) {
    const int x1 = pxm(X(u1)), y1 = pxm(Y(v1)), x2 = pxm(X(u2)), y2 = pxm(Y(v2));
    if (estilo != 0) {
      interrumpidas.push_back({x1, y1, x2, y2, estilo});
      return;
    }
    LineaAPI(sup, x1, y1, x2, y2, ancho, estilo, kAceroMuro);
    sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), ancho);
  };
  const int grueso = std::max(1, pxm(2 * fm));
  const auto acero = [](double v) { return Formato(v, QStringLiteral("0.00")) + QStringLiteral(" cm2/m"); };
  const double hT = SubidaRefuerzo(m);
  const double tM = D + 0.75 * (B - D);
  const double AsMinV = tM * 0.0012 * 10000.0, AsMinH = tM * 0.002 * 10000.0;
  const double AsMinBase = r.AsMin;

  // 1. Concrete, with the joints between stem, key and base hidden.
  DibujarContornoMuro(sup, m, true);
  // 2. Bars of the section.
  const double pie = rc + 0.05;
  linea(A + B - rc, H - rc, A + B - rc, pie, 1);
  linea(A + B - rc, pie, tipo == 3 ? A + B - rc - 0.3 : A + B - rc + 0.3, pie, 1);
  linea(A + B - D + rc, H - rc, A + rc, pie, 1);
  linea(A + rc, pie, tipo == 2 ? A + rc + 0.3 : A + rc - 0.3, pie, 1);
  linea(rc, E - rc, W - rc, E - rc, 1);
  linea(rc, rc, W - rc, rc, 1);
  linea(rc, rc, rc, E - rc, 1);
  linea(W - rc, rc, W - rc, E - rc, 1);
  // 3. Ground lines and the backfill's surface.
  linea(0, E, tipo == 2 ? -2.6 : -2.1, E, 1, 3);
  linea(W, E, tipo == 2 ? W + 2.8 : W + 1.3, E, 1, 3);
  if (tipo == 3) linea(W, H, W + 1.8, H + hT, 1, 3);
  else linea(A + B, H, W, H + hT, 1, 3);
  // 4. Shear key: its stirrup in the section and drawn apart, with its steel.
  if (m.dentellon) {
    linea(d.LD + rc, E - rc, d.LD + rc, rc - Hd, 1);
    linea(d.LD + d.BD - rc, E - rc, d.LD + d.BD - rc, rc - Hd, 1);
    linea(d.LD + rc, rc - Hd, d.LD + d.BD - rc, rc - Hd, 1);
    const double fondo = -(E + Hd - 2 * rc + 0.3);
    const double uI = -0.5 - (d.BD - 2 * rc);
    linea(-0.5, -0.3, -0.5, fondo, 1);
    linea(uI, -0.3, uI, fondo, 1);
    linea(uI, fondo, -0.5, fondo, 1);
    const QString t = QStringLiteral("Estribos: ") + acero(std::max(r.DentellonAs, AceroMinimoDentellon));
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    const double py = m.oy + (H / 2 + E + (Hd - 2 * rc + 0.3) / 2) * m.s;
    Pendiente(m, t, pxm(X(-0.5 - d.BD + 2 * rc) - md.w - 3 * fm), pxm(py - md.h / 2.0));
  }
  // 5. Back bar detail.
  if (tipo == 3) {
    linea(W + 2, H - rc, W + 2, pie, grueso);
    linea(W + 2, pie, W + 1.7, pie, grueso);
  } else {
    linea(W + 0.5, H - rc, W + 0.5, pie, grueso);
    linea(W + 0.5, pie, W + 0.8, pie, grueso);
  }
  // 6. Front bar detail and its steel, written upwards beside it.
  {
    const double uArriba = tipo == 2 ? B - D - 1.5 : B - D - 0.5;
    const double uAbajo = tipo == 2 ? -1.5 : -0.5;
    linea(uArriba, H - rc, uAbajo, pie, grueso);
    linea(uAbajo, pie, tipo == 2 ? -1.2 : -0.8, pie, grueso);
    const QString t = acero(std::max(AsMinV, AceroMinimoDentellon));
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    Pendiente(m, t, pxm(X(uArriba) - md.h - 20 * fm), pxm(Y(E + (H - E) / 2) + md.w / 2.0), 90);
  }
  // 7. Table of the stem's steel: height above the base and the design steel at each section.
  const auto NF = EnteroComprobado<int16_t>((H - E) * 2.5);
  const std::vector<SeccionPantalla>& sec = r.SeccionesPantalla;
  if (NF && *NF >= 1 && static_cast<size_t>(*NF) < sec.size()) {
    const double px1 = X(tipo == 2 ? -2.3 : -1.4), px2 = X(tipo == 2 ? W + 2.5 : W + 1);
    const auto centrado = [&](const QString& t, double px, double py, bool encima = false) {
      const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
      Pendiente(m, t, pxm(px - md.w / 2.0), pxm(encima ? py - md.h : py - md.h / 2.0));
    };
    const double yH = Y(H);
    centrado(QStringLiteral("Progresiva"), px1, yH - 35 * fm);
    centrado(QStringLiteral("(m)"), px1, yH - 20 * fm);
    centrado(F2(H - E), px1, yH);
    centrado(QStringLiteral("As"), px2, yH - 35 * fm);
    centrado(F2(sec[0].AsMin), px2, Y(H - sec[0].x));
    centrado(QStringLiteral("(cm2/metro)"), px2, yH - 20 * fm);
    for (int i = 1; i <= *NF; ++i) {
      const SeccionPantalla& si = sec[static_cast<size_t>(i)];
      const double py = Y(H - si.x);
      const bool ultima = i == *NF;
      centrado(F2(sec[static_cast<size_t>(*NF - i)].x), px1, py, ultima);
      centrado(F2(si.AsF > si.AsMin ? si.AsF : si.AsMin), px2, py, ultima);
    }
  }
  // 8. Base bar details under the section: the heel's straight top bar and the toe's U bar.
  {
    const double vt = m.dentellon ? -(Hd + 0.4) : -0.4;
    const double vb = vt - E;
    linea(rc, vt, W - rc, vt, grueso);
    linea(rc, vb, W - rc, vb, grueso);
    linea(rc, vb, rc, vb + E - 2 * rc, grueso);
    linea(W - rc, vb, W - rc, vb + E - 2 * rc, grueso);
    const QString tS = acero(r.AsSup > AsMinBase ? r.AsSup : AsMinBase);
    const QString tI = acero(r.AsInf > AsMinBase ? r.AsInf : AsMinBase);
    const MedidaMuro mS = MedirTexto(sup, tS, 8, m.e1), mI = MedirTexto(sup, tI, 8, m.e1);
    Pendiente(m, tS, pxm(m.ox - mS.w / 2.0), pxm(Y(vt) - mS.h));
    Pendiente(m, tI, pxm(m.ox - mI.w / 2.0), pxm(Y(vb) + 2 * fm));
  }
  // 9. Distribution bars of the base, under the heel (the toe of a wall without heel).
  {
    const double uc = tipo == 3 ? A / 2 : W - C / 2;
    const double xc = X(uc), radio = 2 * fm;
    for (double dx : {0.0, -15.0, 15.0}) {
      CirculoBarra(sup, xc + dx * fm, Y(rc) - 3 * fm, radio);
      CirculoBarra(sup, xc + dx * fm, Y(E - rc) + 3 * fm, radio);
    }
    const double xp = xc, yp = Y(E) - 20 * fm;
    const auto guia = [&](double x1, double y1) {
      LineaAPI(sup, pxm(x1), pxm(y1), pxm(xp), pxm(yp), 1, 0, kAceroMuro);
      sup.RegistrarObstaculo(QLineF(x1, y1, xp, yp), 1);
    };
    guia(xc, Y(E - rc) + 3 * fm - radio);
    guia(xc - 15 * fm, Y(rc) - 3 * fm - radio);
    if (tipo == 3) DibujarPuntas(sup, pxm(xp), pxm(yp), false, false, true, false, kAceroMuro);
    const QString t = acero(std::max(AsMinBase / 2, AceroMinimoDentellon));
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    Pendiente(m, t, pxm(xc - md.w / 2.0), pxm(yp - md.h));
  }
  // 10, 11. Horizontal bars of both faces of the stem, with their steel written upwards.
  {
    const QString t = acero(std::max(0.3 * AsMinH, 3.81));
    const MedidaMuro md = MedirTexto(sup, t, 8, m.e1);
    const double radio = 2 * fm;
    const double xpB = X(A + B) + 20 * fm, ypB = Y(H - 0.75 * (H - E));
    for (double k : {0.75, 0.67, 0.59, 0.83, 0.91}) {
      const double x = X(A + B - rc) - 3 * fm, y = Y(H - k * (H - E));
      CirculoBarra(sup, x, y, radio);
      if (k == 0.75 || k == 0.67 || k == 0.83) {
        LineaAPI(sup, pxm(x + radio), pxm(y), pxm(xpB), pxm(ypB), 1, 0, kAceroMuro);
        sup.RegistrarObstaculo(QLineF(x + radio, y, xpB, ypB), 1);
      }
    }
    Pendiente(m, t, pxm(xpB + 2), pxm(ypB + md.w / 2.0), 90);
    const double xpF = X(A) - 15 * fm, ypF = Y(E + 0.25 * (H - E));
    for (double k : {0.25, 0.33, 0.41, 0.17, 0.09}) {
      const double x = X(A + k * (B - D) + rc) + 3 * fm, y = Y(E + k * (H - E));
      CirculoBarra(sup, x, y, radio);
      if (k == 0.25 || k == 0.33 || k == 0.17) {
        LineaAPI(sup, pxm(x - radio), pxm(y), pxm(xpF), pxm(ypF), 1, 0, kAceroMuro);
        sup.RegistrarObstaculo(QLineF(x - radio, y, xpF, ypF), 1);
      }
    }
    Pendiente(m, t, pxm(xpF - md.h - 2), pxm(ypF + md.w / 2.0), 90);
  }
  m.pendientes->Colocar();
  // 12. Caption and heading.
  {
    sup.FijarFontBold(true);
    const QString titulo = d.Titulo + QStringLiteral(" (") + d.Nombre + QStringLiteral(")");
    const MedidaMuro mt = MedirTexto(sup, titulo, 10, m.e1);
    const double py = Y(H + (tipo == 1 ? 0.8 : tipo == 2 ? 1.5 : 1.2));
    int x = pxm(X(-0.15)), y = pxm(py - mt.h);
    if (ZoomEnExtension()) {
      x = std::clamp(x, 6, std::max(6, sup.ScaleWidth() - mt.w - 6));
      y = std::max(y, 6);
    }
    std::vector<LineaBloque> cabecera{{titulo, {x, y}, sup.Font()}};
    sup.FijarFontBold(false);
    const QString encabezado = QStringLiteral("REFUERZO METÁLICO EN EL FUSTE Y BASE");
    MedirTexto(sup, encabezado, 9, m.e1);
    cabecera.push_back({encabezado, {x, pxm(y + mt.h + 5 * fm)}, sup.Font()});
    ColocarBloqueEnVista(sup, cabecera, m.e2);
  }
  for (const auto& [x1, y1, x2, y2, estilo] : interrumpidas) LineaInterrumpida(sup, x1, y1, x2, y2, estilo, kAceroMuro);
}

void DibujarGeometriaMuroC(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroCAjustado(sup, generales, GeometriaMuroCSinAjuste);
}
void DibujarDiagramasMuroC(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroCAjustado(sup, generales, DiagramasMuroCSinAjuste);
}
void DibujarRefuerzoMuroC(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroCAjustado(sup, generales, RefuerzoMuroCSinAjuste);
}

}  // namespace cimbra
