#include "matstrips/engine/GraficoFranjaLosa.h"

#include <QLineF>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/EncuadreFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/GraficoFranjas.h"

namespace cimbra {

namespace {

constexpr uint32_t kRellenoApoyoLosa = RGB(255, 244, 214);
constexpr uint32_t kBandaCargaLosa = RGB(248, 199, 199);
constexpr uint32_t kAzulLosa = RGB(0, 0, 255), kRojoLosa = RGB(255, 0, 0);
constexpr uint32_t kCorteLosa = RGB(165, 191, 235), kMomentoLosa = RGB(247, 194, 187);
constexpr uint32_t kNegroLosa = RGB(0, 0, 0), kMarinoLosa = RGB(0, 0, 128);
constexpr uint32_t kCompresionLosa = RGB(250, 216, 216);

int Px(double v) { return RedondearPixel(v); }
QString F2Losa(double v) { return Formato(v, QStringLiteral("0.00")); }
QString F3Losa(double v) { return Formato(v, QStringLiteral("0.000")); }

int Tramos() { return std::max<int>(DatosFranjaLosa.NT, 0); }

// The strip read and calculated: every array its views read is there.
bool FranjaLosaLista() {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  const size_t n = static_cast<size_t>(Tramos());
  return n >= 1 && f.Tramos.size() > n && f.Apoyos.size() > n + 1 && DatosFranja.Miembros.size() > n && f.H > 0.0;
}

std::vector<double> Luces() {
  std::vector<double> l(static_cast<size_t>(Tramos()) + 1, 0.0);
  for (size_t i = 1; i < l.size(); ++i) l[i] = DatosFranjaLosa.Tramos[i].LT;
  return l;
}

double LuzLosa(int i) { return DatosFranjaLosa.Tramos[static_cast<size_t>(i)].LT; }
bool ApoyoLosa(int j) { return DatosFranjaLosa.Apoyos[static_cast<size_t>(j)].Apoyo; }
const MiembroFranja& MiembroLosa(int i) { return DatosFranja.Miembros[static_cast<size_t>(i)]; }

using TextoLosa = MedidaTexto;

// The frame every view opens with: s, x0 and yB from the surface, the slab (bevelled in the
// geometry and diagram views, pale in mask-pen mode in the reinforcement), the column triangles,
// the span chain with the lengths, the axis circles, the thickness and the service load bands.
// kx is the share of the width the view fits the strip to. False when there is nothing to draw.
bool MarcoLosa(Superficie& sup, MarcoFranja& m, RotulosFranja& rot, double kx, bool refuerzo) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  if (!FranjaLosaLista()) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
    return false;
  }
  EncuadreFranja e;
  e.kx = kx;
  e.ky = 0.8;
  e.altura = 2.0 * f.B + f.H + 3.0;
  e.alto = f.H;
  e.divisor = 4.5;
  if (!EncuadrarFranja(sup, Luces(), 0.0, 0.0, e, m)) return false;
  const int n = Tramos();
  const double L = m.Lt, s = m.s, E = m.E;
  const int yB = m.y0, yT = m.Y(f.H), yK = m.Y(f.H + 0.2);
  // Slab.
  DibujarCuerpo(sup, {m.XReal(0), yB - f.H * s, m.XReal(L), double(yB), double(m.x0), yB - f.H / 2 * s, L, f.H, true, true,
                      true, true},
                s, refuerzo);
  if (!refuerzo) {
    const QPoint losa[4] = {{m.X(0), yB}, {m.X(L), yB}, {m.X(L), yT}, {m.X(0), yT}};
    const QPen previo = sup.SeleccionarLapiz(LapizGDI(1, 0, ColorContornoDibujo));
    sup.Poligono(losa, 4);
    sup.SeleccionarLapiz(previo);
  }
  // Columns: a triangle 0.4 m wide and 0.2 m tall with its tip on the slab at the axis.
  for (int j = 1; j <= n + 1; ++j) {
    if (!ApoyoLosa(j)) continue;
    const double a = m.a[static_cast<size_t>(j)];
    const QPoint t[3] = {{m.X(a), yT}, {m.X(a - 0.2), yK}, {m.X(a + 0.2), yK}};
    PoligonoObstaculo(sup, t, 3, kRellenoApoyoLosa, ColorContornoDibujo);
  }
  // Span dimension chain and lengths.
  const int yd = Px(yK - 20 * E);
  LineaCota(sup, m.X(0), yd, m.X(L), yd);
  for (int i = 1; i <= n + 1; ++i) {
    const int xa = m.XEje(i);
    LineaCota(sup, xa, Px(yK - 30 * E), xa, Px(yK - 10 * E));
    if (i <= n) DibujarPuntas(sup, xa + 1, yd, true, false, false, false, ColorCotaDibujo);
    if (i > 1) DibujarPuntas(sup, xa - 1, yd, false, true, false, false, ColorCotaDibujo);
  }
  for (int i = 1; i <= n; ++i) {
    const QString t = F3Losa(LuzLosa(i));
    const TextoLosa md = MedirTexto(sup, t, 8, m.F);
    const int xm = m.X(m.a[static_cast<size_t>(i)] + LuzLosa(i) / 2);
    rot.Pedir(sup, t, Px(xm - md.w / 2.0), Px(yd - md.h - 2 * E), 0);
  }
  // Axis circles with their names.
  for (int j = 1; j <= n + 1; ++j) {
    if (!ApoyoLosa(j)) continue;
    const QString nombre = f.Apoyos[static_cast<size_t>(j)].Eje;
    const TextoLosa md = MedirTexto(sup, nombre, 10, m.F);
    const int xc = m.XEje(j), yc = Px(yK - 50 * E);
    CirculoLleno(sup, xc, yc, md.h / 2.0 + 8 * E, kRellenoApoyoLosa);
    rot.Pedir(sup, nombre, Px(xc - md.w / 2.0), Px(yc - md.h / 2.0), 0);
  }
  // Thickness, 0.3 m right of the slab.
  const int xh = m.X(L + 0.3);
  LineaCota(sup, xh, yT, xh, yB);
  LineaCota(sup, m.X(L + 0.1), yT, m.X(L + 0.5), yT);
  DibujarPuntas(sup, xh, yT + 1, false, false, true, false, ColorCotaDibujo);
  LineaCota(sup, m.X(L + 0.1), yB, m.X(L + 0.5), yB);
  DibujarPuntas(sup, xh, Px(yB - E), false, false, false, true, ColorCotaDibujo);
  {
    const QString t = F2Losa(f.H);
    const TextoLosa md = MedirTexto(sup, t, 8, m.F);
    rot.Pedir(sup, t, Px(xh + 5 * E), Px(yB - f.H / 2 * s - md.h / 2.0), 0);
  }
  // Service loads: a band under each span pushing up on the slab.
  for (int i = 1; i <= n; ++i) {
    const double a = m.a[static_cast<size_t>(i)];
    const int xa = m.X(a), xb = m.X(a + LuzLosa(i));
    const int y1 = Px(yB + 3 * E), y2 = Px(yB + 28 * E);
    const QPoint p[4] = {{xa, y1}, {xa, y2}, {xb, y2}, {xb, y1}};
    PoligonoObstaculo(sup, p, 4, kBandaCargaLosa, ColorContornoDibujo);
    DibujarPuntas(sup, xa, y1 + 1, false, false, true, false, ColorContornoDibujo);
    DibujarPuntas(sup, xb, y1 + 1, false, false, true, false, ColorContornoDibujo);
    const QString t = F3Losa(f.Tramos[static_cast<size_t>(i)].W) + QStringLiteral(" tf/m");
    const TextoLosa md = MedirTexto(sup, t, 8, m.F);
    const int xm = m.X(a + LuzLosa(i) / 2);
    rot.Pedir(sup, t, Px(xm - md.w / 2.0), Px(yB + 16 * E - md.h / 2.0), 0);
  }
  return true;
}

// The name line (bold, 10 points) at row y1 and the view's title (9 points) at row y2, both at
// the slab's left end; the title goes under the name line when the two rows are too close.
void TitulosLosa(Superficie& sup, const MarcoFranja& m, RotulosFranja& rot, int y1, int y2, const QString& titulo) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  const QString nombre = f.Titulo + QStringLiteral(" ( ") + f.Nombre + QStringLiteral(" )");
  sup.FijarFontBold(true);
  const TextoLosa md = MedirTexto(sup, nombre, 10, m.F);
  rot.Pedir(sup, nombre, m.X(0), y1, 0);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  MedirTexto(sup, titulo, 9, m.F);
  rot.Pedir(sup, titulo, m.X(0), std::max(y2, y1 + md.h + 1), 0);
}

}  // namespace

void DibujarGeometriaFranjaLosa(Superficie& sup) {
  MarcoFranja m;
  RotulosFranja rot;
  if (!MarcoLosa(sup, m, rot, 0.8, false)) return;
  const int yB = m.y0;
  TitulosLosa(sup, m, rot, Px(yB + 60 * m.E), Px(yB + 80 * m.E),
              QStringLiteral("GEOMETRÍA DE LA LOSA Y CARGAS POR ML DE SERVICIO"));
  rot.Colocar(sup);
}

void DibujarDiagramasFranjaLosa(Superficie& sup) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  MarcoFranja m;
  RotulosFranja rot;
  if (!MarcoLosa(sup, m, rot, 0.75, false)) return;
  const int n = Tramos();
  const double E = m.E, L = m.Lt;
  const int yB = m.y0;
  double vPico = 0, mPico = 0;
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroLosa(i);
    for (double v : {std::fabs(t.VuI), std::fabs(t.VuJ)}) if (v > vPico) vPico = v;
    for (double v : {std::fabs(t.MuI), std::fabs(t.MuJ), std::fabs(t.MMax)}) if (v > mPico) mPico = v;
  }
  // The largest ordinate of each diagram is 40 pixels at zoom 1, whatever the surface.
  const double fV = vPico != 0 ? 40.0 / vPico * FactorZoom : 0.0;
  const double fM = mPico != 0 ? 40.0 / mPico * FactorZoom : 0.0;
  const int yV = Px(yB + 100 * E);
  const int yM = Px(yV + vPico * fV + mPico * fM + 40 * E);
  const int yS = Px(yM + 110 * E);
  const int fondo = Px(yM + mPico * fM + 40 * E);
  namespace FE = FuerzasEmpotramiento;
  LineaObstaculo(sup, m.X(0), yV, m.X(L), yV, 1, 0, kAzulLosa);
  LineaObstaculo(sup, m.X(0), yM, m.X(L), yM, 1, 0, kRojoLosa);
  // Segments of about a quarter of a metre: 4 x LT of them, halves to even. A span too short for
  // one segment gets no diagram and no stations.
  auto segmentos = [](int i) { return std::max(0, RedondearEntero(4.0 * LuzLosa(i))); };
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroLosa(i);
    const double a = m.a[static_cast<size_t>(i)], w = f.Tramos[static_cast<size_t>(i)].W;
    const int N = segmentos(i);
    const double dx = N > 0 ? LuzLosa(i) / N : 0.0;
    double vp = t.VuI, mp = t.MuI;
    for (int k = 1; k <= N; ++k) {
      const double x1 = (k - 1) * dx, x2 = k * dx;
      const FE::SolicitacionSeccion sx = FE::SolicitacionesSeccionLosa(i, x2, w);
      const int c1 = m.X(a + x1), c2 = m.X(a + x2);
      const QPoint corte[4] = {{c1, yV}, {c2, yV}, {c2, Px(yV + sx.V * fV)}, {c1, Px(yV + vp * fV)}};
      PoligonoLleno(sup, corte, 4, kCorteLosa, kAzulLosa);
      sup.RegistrarObstaculo(QLineF(corte[2], corte[3]), 1);
      const QPoint momento[4] = {{c1, yM}, {c2, yM}, {c2, Px(yM - sx.M * fM)}, {c1, Px(yM - mp * fM)}};
      PoligonoLleno(sup, momento, 4, kMomentoLosa, kRojoLosa);
      sup.RegistrarObstaculo(QLineF(momento[2], momento[3]), 1);
      vp = sx.V;
      mp = sx.M;
    }
  }
  // Support lines through both diagrams: at every span start and at the strip's right end.
  for (int j = 1; j <= n + 1; ++j)
    LineaObstaculo(sup, m.XEje(j), Px(yB + 25 * E), m.XEje(j), fondo, 1, 3, ColorContornoDibujo);
  // Values, factored: the end shears turned upright beside their supports, the start moments and
  // the span maxima with a dotted line up to the shear base line.
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroLosa(i);
    const double a = m.a[static_cast<size_t>(i)];
    // The end shears as the curve ends, I left of its support and J right of it: below the line
    // when positive, above it when negative.
    for (const auto& [v, fin] : {std::pair{t.VuI, false}, std::pair{CortanteFinalTramo(t), true}}) {
      if (RedondearPar(std::fabs(v), 4) == 0) continue;
      const QString tx = F3Losa(f.FS * v);
      const TextoLosa md = MedirTexto(sup, tx, 8, m.F);
      const int x = fin ? m.X(a + LuzLosa(i)) : Px(m.X(a) - md.h - 3 * E);
      rot.Pedir(sup, tx, x, v > 0 ? yV + md.w + 2 : Px(yV - 2 * E), 90);
    }
    if (RedondearPar(std::fabs(t.MuI), 4) != 0) {
      const QString tx = F3Losa(f.FS * t.MuI);
      MedirTexto(sup, tx, 8, m.F);
      rot.Pedir(sup, tx, Px(m.X(a) + 4 * E), Px(Px(yM - fM * t.MuI) + 2 * E), 0);
    }
    const double lMax = RedondearPar(t.LMax, 2);
    if (lMax > 0 && lMax < LuzLosa(i)) {
      const int xq = m.X(a + t.LMax), yq = Px(yM - fM * t.MMax);
      LineaObstaculo(sup, xq, yV, xq, yq, 1, 2, ColorContornoDibujo);
      const QString tx = F3Losa(f.FS * t.MMax);
      MedirTexto(sup, tx, 8, m.F);
      rot.Pedir(sup, tx, Px(xq + 2 * E), Px(yq - 3 * E), 90);
    }
  }
  const int xl = Px(m.x0 - (L / 2 + 0.1) * m.s - 10 * E);
  for (const auto& [texto, fila] : {std::pair{QStringLiteral("VU (tf)"), yV}, std::pair{QStringLiteral("Mu (tf·m)"), yM}}) {
    const TextoLosa md = MedirTexto(sup, texto, 8, m.F);
    rot.Pedir(sup, texto, xl - md.w, Px(fila - md.h / 2.0), 0);
  }
  {
    // The end shears print with their sign; positive hangs below the row, as on the rigid strip.
    const QString signo = RotuloSignoCortantesFranja();
    const TextoLosa md = MedirTexto(sup, signo, 8, m.F);
    rot.Pedir(sup, signo, xl - md.w, Px(yV + md.h / 2.0 + 2), 0);
  }
  // Stations: the distance to the nearer end of the span, upright. Every support keeps its
  // "0.000"; a station between is left out where its label would touch a neighbour's (short
  // segments on a small drawing are narrower than a line of text).
  // Off-screen, 7 points in the whole pixels at or above them: the report's picture, printed one
  // page wide, then keeps them at 8 points or more.
  const double puntos = ModoExportacion != 0 ? PuntosEnPixelesEnteros(7 * m.F) / m.F : 8;
  struct Estacion {
    QString texto;
    int x;
    bool apoyo;
  };
  std::vector<Estacion> estaciones{{F3Losa(0), m.X(0), true}};
  for (int i = 1; i <= n; ++i) {
    const int N = segmentos(i);
    const double a = m.a[static_cast<size_t>(i)], lt = LuzLosa(i);
    const double dx = N > 0 ? lt / N : 0.0;
    for (int k = 1; k <= N; ++k) {
      const double x = k * dx;
      estaciones.push_back({F3Losa(lt / 2 >= x ? x : lt - x), m.X(a + x), k == N});
    }
  }
  const int alto = MedirTexto(sup, QStringLiteral("0.000"), puntos, m.F).h;
  const int separacion = alto + 2;
  int anterior = INT_MIN / 2;
  for (size_t k = 0; k < estaciones.size(); ++k) {
    const Estacion& est = estaciones[k];
    if (!est.apoyo) {
      int siguiente = INT_MAX / 2;
      for (size_t j = k + 1; j < estaciones.size(); ++j)
        if (estaciones[j].apoyo) {
          siguiente = estaciones[j].x;
          break;
        }
      if (est.x - anterior < separacion || siguiente - est.x < separacion) continue;
    }
    MedirTexto(sup, est.texto, puntos, m.F);
    rot.Pedir(sup, est.texto, Px(est.x - alto / 2.0), yS, 90);
    anterior = est.x;
  }
  {
    const QString t = QStringLiteral("Prog. (m)");
    const TextoLosa md = MedirTexto(sup, t, 8, m.F);
    // Ten pixels whatever the zoom.
    const int xp = Px(m.x0 - (L / 2 + 0.1) * m.s - 10);
    rot.Pedir(sup, t, xp - md.w, yS - md.h, 0);
  }
  TitulosLosa(sup, m, rot, Px(yM + mPico * fM + 100 * E), Px(yM + mPico * fM + 120 * E),
              QStringLiteral("Diagrama de Cortes (VU) Y Momentos (MU) (Mayorados)").toUpper());
  rot.Colocar(sup);
}

void DibujarRefuerzoFranjaLosa(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  MarcoFranja m;
  RotulosFranja rot;
  if (!MarcoLosa(sup, m, rot, 0.75, true)) return;
  const int n = Tramos();
  const double E = m.E, L = m.Lt, s = m.s, H = f.H;
  const double r = generales.D8;
  // 0.2 % of a section one metre wide and H - r deep, cm² per metre.
  const double asMin = (H - r) * 0.002 * 10000;
  const int yB = m.y0;
  const double y1 = yB + 120 * E, y2 = yB + 200 * E, y3 = yB + 210 * E;
  // Bars in the slab, hooked 0.15 m into it at both ends.
  const int xi = m.X(r), xf = m.X(L - r);
  const int ySup = Px(yB - (H - r) * s), yInf = Px(yB - r * s);
  LineaObstaculo(sup, xi, ySup, xf, ySup, 1, 0, kNegroLosa);
  LineaObstaculo(sup, xi, ySup, xi, Px(yB - (H - r - 0.15) * s), 1, 0, kNegroLosa);
  LineaObstaculo(sup, xf, ySup, xf, Px(yB - (H - r - 0.15) * s), 1, 0, kNegroLosa);
  LineaObstaculo(sup, xi, yInf, xf, yInf, 1, 0, kNegroLosa);
  LineaObstaculo(sup, xi, yInf, xi, Px(yB - (r + 0.15) * s), 1, 0, kNegroLosa);
  LineaObstaculo(sup, xf, yInf, xf, Px(yB - (r + 0.15) * s), 1, 0, kNegroLosa);
  // Bar schedule: the top bar and the bottom bar, hooks of half the thickness.
  const int ancho = 2;
  const int yFila1 = Px(y1 - (H - r) * s), yFila2 = Px(y2 - (H - r) * s);
  LineaObstaculo(sup, xi, yFila1, xf, yFila1, ancho, 0, kNegroLosa);
  for (int x : {xi, xf}) LineaObstaculo(sup, x, yFila1, x, Px(y1 - (H - r - H / 2) * s), ancho, 0, kNegroLosa);
  LineaObstaculo(sup, xi, yFila2, xf, yFila2, ancho, 0, kNegroLosa);
  for (int x : {xi, xf}) LineaObstaculo(sup, x, yFila2, x, Px(y2 - (H - r + H / 2) * s), ancho, 0, kNegroLosa);
  // Axis lines at every support; the steel boxes stand over them.
  for (int j = 1; j <= n + 1; ++j)
    LineaAPI(sup, m.XEje(j), Px(yB + 30 * E), m.XEje(j), Px(yB + 240 * E), 1, 3, kNegroLosa);
  LineaObstaculo(sup, m.X(0), Px(y1 + 22 * E), m.X(L), Px(y1 + 22 * E), 1, 2, kMarinoLosa);
  auto acero = [](double v) { return F2Losa(v) + QStringLiteral(" cm2/m"); };
  std::vector<CajaFranja> cajas;
  for (int i = 1; i <= n; ++i) {
    const double v = RoundVyr(MiembroLosa(i).AsT, 2);
    const int xm = m.X(m.a[static_cast<size_t>(i)] + LuzLosa(i) / 2);
    cajas.push_back({acero(v < asMin ? asMin : v), xm, Px(y1 - (H - r) * s - 20 * E), 8, kRellenoApoyoLosa});
  }
  // At an interior support the steel of the span that starts there; at the last, the right end's.
  for (int j = 1; j <= n + 1; ++j) {
    if (!ApoyoLosa(j)) continue;
    const double v = j <= n ? MiembroLosa(j).AsI : MiembroLosa(n).AsJ;
    cajas.push_back({acero(v < asMin ? asMin : v), m.XEje(j), Px(y3), 8, kRellenoApoyoLosa});
  }
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroLosa(i);
    if (!ApoyoLosa(i) || !ApoyoLosa(i + 1) || !(t.AsCT > asMin)) continue;
    const int xm = m.X(m.a[static_cast<size_t>(i)] + LuzLosa(i) / 2);
    cajas.push_back({acero(t.AsCT), xm, Px(y3), 8, kCompresionLosa});
  }
  ColocarCajasFranja(sup, m, cajas);
  TitulosLosa(sup, m, rot, Px(y3 + 60 * E), Px(yB + 280 * E),
              QStringLiteral("REFUERZO METÁLICO EN LA LOSA  (As Mínimo = ") + F2Losa(asMin) + QStringLiteral(" cm2/m)"));
  rot.Colocar(sup);
}

void DibujarVistaFranjaLosa(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales) {
  switch (vista) {
    case 0: DibujarGeometriaFranjaLosa(superficie); break;
    case 1: DibujarDiagramasFranjaLosa(superficie); break;
    case 2: DibujarRefuerzoFranjaLosa(superficie, generales); break;
    default: break;
  }
}

}  // namespace cimbra
