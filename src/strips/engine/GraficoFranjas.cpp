#include "strips/engine/GraficoFranjas.h"

#include <QLineF>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/EstadoZoom.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/ReporteFranjas.h"

namespace cimbra {

namespace {

namespace FE = FuerzasEmpotramiento;

constexpr uint32_t kMarcaEje = RGB(255, 244, 214);
constexpr uint32_t kNegro = RGB(0, 0, 0);
constexpr uint32_t kReaccion = RGB(203, 188, 231), kReaccionContorno = RGB(35, 21, 60);
constexpr uint32_t kAzul = RGB(0, 0, 255), kRojo = RGB(255, 0, 0);
constexpr uint32_t kCorte = RGB(165, 191, 235), kMomento = RGB(247, 194, 187);
constexpr uint32_t kBanda = RGB(190, 217, 231);
constexpr uint32_t kTextoBoton = 0x80000012u;  // the system's button-text colour

// How far a fitted view keeps its loads and titles from the surface's edges, pixels.
constexpr double kMargen = 6;

int px(double v) { return RedondearPixel(v); }
QString F2(double v) { return Formato(v, QStringLiteral("0.00")); }
QString F3(double v) { return Formato(v, QStringLiteral("0.000")); }

using Medida = MedidaTexto;

// A bar or line that labels keep clear of.
void Barra(Superficie& sup, int x1, int y1, int x2, int y2, int ancho, int estilo = 0, uint32_t color = kNegro) {
  LineaObstaculo(sup, x1, y1, x2, y2, ancho, estilo, color);
}

// A bar in section, which labels keep clear of.
void PuntoBarra(Superficie& sup, int x, int y, double radio) {
  CirculoBarra(sup, x, y, radio);
  sup.RegistrarObstaculo(QLineF(x, y, x, y), 2 * radio);
}

void Rectangulo(Superficie& sup, int x1, int y1, int x2, int y2, uint32_t relleno, bool mascara) {
  const QPoint p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  PoligonoObstaculo(sup, p, 4, relleno, ColorContornoDibujo, mascara);
}

// A horizontal dimension from xa to xb on row y with ticks from y1 to y2, its tips pa and pb inside.
void CotaHorizontal(Superficie& sup, int xa, int xb, int y, int y1, int y2, double pa = 1, double pb = 1) {
  Cota(sup, false, y, xa, xb, y1, y2, pa, pb);
}

// How far inside its ends a dimension's arrowheads stand: a symbol unit on elastic soil.
double PuntaCota(const MarcoFranja& m) { return m.elastica ? m.E : 1.0; }

// A width of a cross-section: its dimension from xa to xb on row y, ticks from y1 to y2, and its
// value under the line (or with its top on row yRotulo), centred between the ticks or, when they
// are too close, beside the right one.
void CotaAnchoSeccion(Superficie& sup, const MarcoFranja& m, int xa, int xb, int y, int y1, int y2, const QString& t,
                      int yRotulo = INT_MIN) {
  CotaHorizontal(sup, xa, xb, y, y1, y2, PuntaCota(m), PuntaCota(m));
  const Medida md = MedirTexto(sup, t, 8, m.F);
  const int x = xb - xa >= md.w + 6 ? px(m.x0 - md.w / 2.0) : px(xb + 3 * m.E);
  RotularFranja(sup, m, t, x, yRotulo == INT_MIN ? px(y + m.E) : yRotulo, 0);
}

// The strip's data as the drawings take them.
std::vector<ColumnaDibujo> ColumnasFranja(bool factorizadas) {
  const DatosFranjaT& f = DatosFranja;
  std::vector<ColumnaDibujo> c(static_cast<size_t>(f.NT) + 2);
  for (size_t j = 1; j < c.size() && j < f.Columnas.size(); ++j) {
    const ColumnaFranja& col = f.Columnas[j];
    c[j].presente = col.Opcion;
    c[j].AX = col.AX;
    c[j].AY = col.AY;
    if (ModoFranjaRigida == 0) {
      if (factorizadas) {
        c[j].carga1 = QStringLiteral("PU = ") + F3(RoundVyr(f.FS * col.P, 3)) + QStringLiteral(" tf");
        c[j].carga2 = QStringLiteral("MU = ") + F3(RoundVyr(f.FS * col.M, 3)) + QStringLiteral(" tf-m");
      } else {
        c[j].carga1 = QStringLiteral("P = ") + F3(col.P) + QStringLiteral(" tf");
        c[j].carga2 = QStringLiteral("M = ") + F3(col.M) + QStringLiteral(" tf-m");
      }
    } else if (col.Opcion && col.PU > 0.0) {
      // A strip cut from a mat has no loads of its own: its columns carry the reactions the
      // calculation gave them, in every view, as its report prints them.
      c[j].carga1 = QStringLiteral("PU = ") + F3(col.PU) + QStringLiteral(" tf");
    }
  }
  return c;
}

std::vector<double> LucesFranja() {
  const DatosFranjaT& f = DatosFranja;
  std::vector<double> l(static_cast<size_t>(std::max<int>(f.NT, 0)) + 1, 0.0);
  for (size_t i = 1; i < l.size() && i < f.LT.size(); ++i) l[i] = f.LT[i];
  return l;
}

std::vector<QString> EjesFranja() {
  const DatosFranjaT& f = DatosFranja;
  std::vector<QString> e(static_cast<size_t>(f.NT) + 2);
  for (size_t j = 1; j < e.size() && j < f.Eje.size(); ++j) e[j] = f.Eje[j];
  return e;
}

// The strip holds every array its views read.
bool FranjaCompleta() {
  const DatosFranjaT& f = DatosFranja;
  const size_t n = static_cast<size_t>(std::max<int>(f.NT, 0));
  return n >= 1 && f.LT.size() > n && f.Columnas.size() > n + 1 && f.Miembros.size() > n;
}

bool Marco(Superficie& sup, AjusteFranja a, MarcoFranja& m) {
  const DatosFranjaT& f = DatosFranja;
  if (!FranjaCompleta()) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
    return false;
  }
  const std::vector<double> luces = LucesFranja();
  const double ax1 = f.Columnas[1].AX, axn = f.Columnas[static_cast<size_t>(f.NT) + 1].AX;
  const auto columnas = ColumnasFranja(true);
  // The shrinks that fit the view to a narrow or low surface stop where the columns' circles would
  // run into each other: a name read in another's circle names the wrong column.
  a.escalaMinima = EscalaCirculosEje(sup, EjesFranja(), columnas, luces, a.elastica);
  if (!PrepararMarcoFranja(sup, luces, ax1, axn, a, m)) return false;
  // Load labels too wide for the spans go over the circles: the frame is fitted again with their
  // room, which may bring the columns closer still.
  int niveles = NivelesCargasFranja(sup, m, columnas);
  if (niveles == 0) return true;
  a.pixelesArriba = PixelesCargasFranja(sup, m, niveles);
  if (!PrepararMarcoFranja(sup, luces, ax1, axn, a, m)) return false;
  const int otra = NivelesCargasFranja(sup, m, columnas);
  if (otra > niveles) {
    niveles = otra;
    a.pixelesArriba = PixelesCargasFranja(sup, m, niveles);
    if (!PrepararMarcoFranja(sup, luces, ax1, axn, a, m)) return false;
  }
  m.nivelesCargas = std::max(niveles, 1);
  return true;
}

void EjeInterrumpido(Superficie& sup, int x, int y1, int y2, uint32_t color = kNegro);

void Terminar(Superficie& sup, const MarcoFranja& m) {
  ColocarRotulosFranja(sup, m);
  // The diagrams' axis lines, dash-dot in the outline colour.
  for (const auto& [x, y1, y2] : m.ejesPendientes) LineaInterrumpida(sup, x, y1, x, y2, 3, ColorContornoDibujo);
  m.ejesPendientes.clear();
  sup.FijarFontSize(8);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
}

// The support steel of one axis: its text and where it is asked for.
struct RotuloApoyo {
  QString texto;
  int x, y;
};

// The support steel, a label per supported axis at its column x on its row: when two neighbours
// would touch, every second one goes a line lower, so each keeps to its own axis.
void RotularApoyos(Superficie& sup, const MarcoFranja& m, const std::vector<RotuloApoyo>& rotulos) {
  bool escalonar = false;
  for (size_t k = 0; k + 1 < rotulos.size(); ++k)
    if (rotulos[k].x + MedirTexto(sup, rotulos[k].texto, 8, m.F).w + 4 > rotulos[k + 1].x) escalonar = true;
  for (size_t k = 0; k < rotulos.size(); ++k) {
    const RotuloApoyo& r = rotulos[k];
    const Medida md = MedirTexto(sup, r.texto, 8, m.F);
    RotularFranja(sup, m, r.texto, r.x, escalonar && k % 2 == 1 ? r.y + md.h + 1 : r.y, 0);
  }
}

// The dash-dot axis line on column x from row y1 down to y2, broken where a label stands on it
// (the support steel centred on its axis).
void EjeInterrumpido(Superficie& sup, int x, int y1, int y2, uint32_t color) {
  LineaInterrumpida(sup, x, y1, x, y2, 3, color);
}

// The column tops and loads, the span chain and the right-end thickness every rigid view opens with.
void AlzadoRigido(Superficie& sup, const MarcoFranja& m, bool viga, bool refuerzo, bool factorizadas, double filaCota = 0) {
  const DatosFranjaT& f = DatosFranja;
  const double alto = viga ? f.HV : f.H;
  const auto columnas = ColumnasFranja(factorizadas);
  if (viga && !refuerzo) {
    // The beam, the base slab over its foot, and the column stubs from the base's top through the
    // beam to 0.5 m above it (on elastic soil standing on the beam).
    DibujarCuerpo(sup, {m.XReal(0), m.y0 - alto * m.s, m.XReal(m.Lt), double(m.y0), double(m.x0), m.y0 - alto / 2 * m.s,
                        m.Lt, alto, true, true, true, false},
                  m.s, false);
    Rectangulo(sup, m.X(0), m.y0, m.X(m.Lt), m.Y(f.H), ColorConcretoDibujo, false);
    DibujarBordes(sup, m.x0, m.y0 - f.H / 2 * m.s, m.Lt, f.H, m.s, true, true, true, true);
    DibujarColumnasFranja(sup, m, m.elastica ? alto : f.H, alto + 0.5, columnas, false);
  } else {
    DibujarAlzadoFranja(sup, m, alto, alto, columnas, refuerzo);
  }
  // A row above the underside (negative) runs through the column stubs, its values over it; on
  // elastic soil that chain is dark, with dark-red heads on a beam.
  const bool oscura = m.elastica && filaCota < 0;
  DibujarCotaTramos(sup, m, LucesFranja(), filaCota != 0 ? filaCota : factorizadas && !refuerzo ? 45 : 20, filaCota < 0,
                    oscura ? ColorContornoDibujo : ColorCotaDibujo,
                    oscura ? (viga ? RGB(60, 0, 0) : ColorContornoDibujo) : ColorCotaDibujo);
  // On elastic soil the circles are smaller and stand 45 units over the column tops, and the slab's
  // moment label ends 13 units over them.
  if (m.elastica) DibujarMarcasEje(sup, m, EjesFranja(), columnas, alto + 0.5, 45, RadioCirculoEje(true), viga ? 15 : 13);
  // A slab strip's arrows keep 3-pixel shafts when zoomed; a beam's follow the zoom.
  else DibujarMarcasEje(sup, m, EjesFranja(), columnas, alto + 0.5, viga ? 45 : 47, RadioCirculoEje(false), 15, !viga);
}

// The strip on elastic soil writes its title line bold and its view's name at 9 points.
double PuntosVistaTitulo(bool elastica) { return elastica ? 9 : 8; }

// The caption of the longitudinal (X) or transverse (Y) steel in a reinforcement view.
QString RotuloDireccion(bool elastica, char eje) {
  return elastica ? QStringLiteral("Refuerzo Dirección %1").arg(QLatin1Char(eje))
                  : QStringLiteral("REFUERZO en %1").arg(QLatin1Char(eje));
}

// A direction caption ending at pixel column `derecha` beside the strip's left end, centred on row
// y: in a view drawn whole it starts inside the surface, and it is placed once the bars' labels
// stand, so that it takes a free place among them rather than push one onto a bar.
void RotularDireccion(Superficie& sup, const MarcoFranja& m, const QString& texto, int derecha, int y) {
  constexpr int kAire = 2;  // pixels kept from the surface's left edge
  const Medida md = MedirTexto(sup, texto, 8, m.F);
  const int x = ZoomEnExtension() ? std::max(derecha - md.w, kAire) : derecha - md.w;
  RotularFranja(sup, m, texto, x, px(y - md.h / 2.0), 0);
  m.rotulos.back().alFinal = true;
}

// Rows of a reinforcement view under the underside, symbol units: the span bars (even spans 5
// lower), the X caption's dotted line, the support bars, the top of the section under them and the
// first row of the axis lines; the section's depth (slab) or scale (beam) against the drawing's,
// the row of its band widths, and the hooks of the elevation's bars, m.
struct FilasRefuerzo {
  bool elastica;
  double tramos, separador, apoyos, seccion, ejes, aumento, cotaBanda, gancho;
};
FilasRefuerzo FilasRefuerzoLosa(bool elastica) {
  return elastica ? FilasRefuerzo{true, 80, 120, 160, 220, 35, 2.0, 25, 0.15}
                  : FilasRefuerzo{false, 60, 100, 140, 240, 30, 1.5, 20, 0.2};
}
FilasRefuerzo FilasRefuerzoViga(bool elastica) {
  return elastica ? FilasRefuerzo{true, 80, 120, 160, 260, 35, 2.3, 25, 0.2}
                  : FilasRefuerzo{false, 60, 100, 140, 240, 30, 2.5, 20, 0.2};
}

// The line between the two bar schedules: dash-dot over the drawn length, dotted from cover to
// cover on elastic soil. Its caption, pushed in over it on a narrow surface, keeps off it.
void LineaSeparador(Superficie& sup, const MarcoFranja& m, const FilasRefuerzo& filas, double d8) {
  const int y = m.Fila(filas.separador);
  if (filas.elastica) LineaObstaculo(sup, m.X(d8), y, m.X(m.Lt - d8), y, 1, 2, kNegro);
  else LineaObstaculo(sup, m.X(0), y, m.X(m.Lt), y, 1, 3, kNegro);
}

// The heights of a strip with beam: the slab's 20 units right of the strip, the beam's 20 left.
void AlturasViga(Superficie& sup, const MarcoFranja& m) {
  const DatosFranjaT& f = DatosFranja;
  const double s = m.s;
  const int xH = px(m.x0 + m.Lt / 2 * s + 20 * m.E);
  // On the rigid strip the base's lower tip a pixel over the underside at every zoom, the others a
  // unit inside (on elastic soil the dimension takes its own offsets).
  DibujarCotaAltura(sup, m, xH, px(m.x0 + m.Lt / 2 * s + 10 * m.E), px(m.x0 + m.Lt / 2 * s + 30 * m.E), m.Y(f.H), m.y0,
                    F2(f.H), false, m.E, 1);
  const int xV = px(m.x0 - m.Lt / 2 * s - 20 * m.E);
  DibujarCotaAltura(sup, m, xV, px(m.x0 - m.Lt / 2 * s - 10 * m.E), px(m.x0 - m.Lt / 2 * s - 30 * m.E), m.Y(f.HV), m.y0,
                    F2(f.HV), true, m.E, m.E);
}

// Where a span bar of the first schedule runs, m: from the cover at the strip's ends, else lapped
// past its axes (on elastic soil 0.3 m beyond the axes, else 0.10 m beyond the column faces).
std::pair<double, double> BarraTramo(const MarcoFranja& m, int i, double d8, bool elastica) {
  const DatosFranjaT& f = DatosFranja;
  const int nt = m.Ejes() - 1;
  const double ai = m.a[static_cast<size_t>(i)], aj = m.a[static_cast<size_t>(i + 1)];
  const double axi = f.Columnas[static_cast<size_t>(i)].AX, axj = f.Columnas[static_cast<size_t>(i + 1)].AX;
  const double inicio = i == 1 ? d8 : elastica ? ai - 0.3 : ai - axi / 2 - 0.10;
  const double fin = i == nt ? m.Lt - d8 : elastica ? aj + 0.3 : aj + axj / 2 + 0.10;
  return {inicio, fin};
}

// A support bar of the second schedule on elastic soil: the axis whose steel it carries, where it
// runs and where its label is centred, m.
struct BarraApoyo {
  int eje;
  double desde, hasta, rotulo;
};

// The support bars on elastic soil, at most one per axis by the first rule that holds: an end
// axis with a column carries a quarter of its span, one without lends its steel to the next
// axis's bar (the first only past two spans, the last when the axis before its neighbour carries
// a column); an inner axis carries a quarter of each span when both its neighbours carry a column,
// or the whole strip when neither does and the strip has two spans.
std::vector<BarraApoyo> BarrasApoyoElastica(const MarcoFranja& m, double d8) {
  const DatosFranjaT& f = DatosFranja;
  const int n = m.Ejes(), nt = n - 1;
  const auto col = [&](int j) { return j >= 1 && j <= n && f.Columnas[static_cast<size_t>(j)].Opcion; };
  const auto a = [&](int j) { return m.a[static_cast<size_t>(j)]; };
  const auto L = [&](int i) { return f.LT[static_cast<size_t>(i)]; };
  std::vector<BarraApoyo> b;
  for (int j = 1; j <= n; ++j) {
    if (j == 1) {
      if (col(1)) b.push_back({j, d8, a(1) + L(1) / 4, a(1) + L(1) / 8});
      else if (nt > 2) b.push_back({j, d8, a(2) + L(2) / 4, a(2) + L(2) / 8});
    } else if (j <= nt) {
      if (col(j - 1) && col(j + 1)) b.push_back({j, a(j) - L(j - 1) / 4, a(j) + L(j) / 4, a(j)});
      else if (!col(j - 1) && !col(j + 1) && nt == 2) b.push_back({j, d8, m.Lt - d8, a(j)});
    } else if (col(n)) {
      b.push_back({j, a(n) - L(nt) / 4, m.Lt - d8, a(n) - L(nt) / 8});
    } else if (nt > 1 && col(nt - 1)) {
      b.push_back({j, a(nt) - L(nt - 1) / 4, m.Lt - d8, a(nt) + L(nt) / 8});
    }
  }
  return b;
}

// The second schedule on elastic soil on row y: the dotted line and the support bars `ancho` wide
// from cover to cover with a hook up at each end, and each bar's steel (`acero` of the axis's own
// value) centred on its station under it.
void ApoyosElastica(Superficie& sup, const MarcoFranja& m, double d8, int y, int ancho,
                    const std::function<QString(double)>& acero) {
  const DatosFranjaT& f = DatosFranja;
  const int nt = m.Ejes() - 1;
  LineaAPI(sup, m.X(d8), y, m.X(m.Lt - d8), y, 1, 2, kNegro);
  std::vector<RotuloApoyo> rotulos;
  const int yRotulos = px(y + 2 * m.E);
  for (const BarraApoyo& b : BarrasApoyoElastica(m, d8)) {
    Barra(sup, m.X(b.desde), y, m.X(b.hasta), y, ancho);
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(std::min(b.eje, nt))];
    const QString r = acero(b.eje <= nt ? t.AsI : t.AsJ);
    const Medida md = MedirTexto(sup, r, 8, m.F);
    rotulos.push_back({r, px(m.X(b.rotulo) - md.w / 2.0), yRotulos});
  }
  for (const double x : {d8, m.Lt - d8}) Barra(sup, m.X(x), y, m.X(x), px(y - 0.2 * m.s), ancho);
  RotularApoyos(sup, m, rotulos);
}

// Steel of a slab label, per metre of width.
QString AceroLosa(double porMetro) { return F2(porMetro) + QStringLiteral(" cm2/m"); }

}  // namespace

// ---- frame and stations ----

int MarcoFranja::X(double d) const { return px(XReal(d)); }
int MarcoFranja::Y(double h) const { return px(y0 - h * s); }
int MarcoFranja::Fila(double k) const { return px(y0 + k * V); }

bool IniciarMarcoFranja(Superficie& sup, const std::vector<double>& luces, double ax1, double axn, double& largo) {
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
  if (luces.size() < 2 || sup.Vacia()) return false;
  largo = 0;
  for (size_t i = 1; i < luces.size(); ++i) {
    if (!(luces[i] > 0.0) || !std::isfinite(luces[i])) return false;
    largo += luces[i];
  }
  return ax1 >= 0.0 && axn >= 0.0 && std::isfinite(ax1 + axn);
}

bool PrepararMarcoFranja(Superficie& sup, const std::vector<double>& luces, double ax1, double axn,
                         const AjusteFranja& a, MarcoFranja& m) {
  double L = 0;
  if (!IniciarMarcoFranja(sup, luces, ax1, axn, L)) return false;
  if (!(a.altura > 0.0) || !std::isfinite(a.altura)) return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBoton));
  const double W = sup.ScaleWidth(), Hp = sup.ScaleHeight();
  double s = std::min(W * a.kx / (L + a.c), Hp * a.ky / a.altura);
  const double ajustada = s;
  double y0 = Hp * a.filaBase;
  double v = 1;
  // Every view makes the strip smaller beside a wide left caption and where what stands above and
  // below it would leave the surface (to half its width fit at most), so that the zoom and the pan
  // enlarge and move that same smaller strip and texts and symbols grow by the zoom as it does.
  // Only the fitted view also closes up the fixed offsets and moves the strip up or down.
  if (!a.rotuloIzquierda.isEmpty()) {
    sup.FijarFontSize(8);
    const double izquierda = W / 2 - kMargen - sup.TextWidth(a.rotuloIzquierda) - a.pixelesIzquierda;
    const double metrosIzq = (ax1 / 2 + L + axn / 2) / 2 + a.metrosIzquierda;
    if (izquierda > 0 && s * metrosIzq > izquierda) s = std::max(izquierda / metrosIzq, 0.5 * s);
  }
  const double metros = a.metrosArriba + a.metrosAbajo, unidades = a.unidadesArriba + a.unidadesAbajo;
  const double libre = Hp - 2 * kMargen - a.pixelesArriba - a.pixelesAbajo;
  if (metros * s + unidades > libre && metros > 0) s = std::max((libre - unidades) / metros, 0.5 * s);
  const double menor = std::min(ajustada, a.escalaMinima);
  s = std::max(s, menor);
  if (ZoomEnExtension()) {
    if (metros * s + unidades > libre && unidades > 0) v = std::max((libre - metros * s) / unidades, 0.4);
    const double tope = y0 - a.metrosArriba * s - a.unidadesArriba * v - a.pixelesArriba;
    if (tope < kMargen) y0 += kMargen - tope;
    const double fondo = y0 + a.metrosAbajo * s + a.unidadesAbajo * v + a.pixelesAbajo;
    if (fondo > Hp - kMargen)
      y0 = std::max(y0 - (fondo - (Hp - kMargen)), kMargen + a.metrosArriba * s + a.unidadesArriba * v + a.pixelesArriba);
  }
  if (!EscalarDibujoReducido(s, 1.0, s, menor)) return false;
  LlenarMarcoFranja(m, s, v, W, Hp, px(y0 + DesplazamientoY), luces, ax1, L, axn);
  m.elastica = a.elastica;
  return true;
}

void LlenarMarcoFranja(MarcoFranja& m, double s, double v, double W, double Hp, int fila,
                       const std::vector<double>& luces, double ax1, double L, double axn) {
  m.s = s;
  m.E = EscalaDibujo.FactorSimbolo;
  m.F = EscalaDibujo.FactorTexto;
  m.V = m.E * v;
  m.x0 = px(W / 2.0 + DesplazamientoX);
  m.y0 = fila;
  m.Lt = ax1 / 2.0 + L + axn / 2.0;
  m.ancho = static_cast<int>(W);
  m.alto = static_cast<int>(Hp);
  m.rotulos.clear();
  m.a.assign(luces.size() + 1, 0.0);
  m.a[1] = ax1 / 2.0;
  for (size_t i = 1; i < luces.size(); ++i) m.a[i + 1] = m.a[i] + luces[i];
}

// ---- pieces ----

void RotularFranja(Superficie& sup, const MarcoFranja& m, const QString& texto, int x, int y, double angulo) {
  RotularFranja(sup, m, texto, x, y, angulo, QRect());
}

void RotularFranja(Superficie& sup, const MarcoFranja& m, const QString& texto, int x, int y, double angulo,
                   const QRect& zona, const std::vector<QLineF>& cruzables) {
  m.rotulos.push_back(
      {texto, x, y, angulo, sup.FontSize(), sup.Font().underline(), sup.Font().bold(), zona, cruzables});
}

void ColocarRotulosFranja(Superficie& sup, const MarcoFranja& m) {
  std::vector<const RotuloFranja*> orden;
  for (const bool alFinal : {false, true})
    for (const RotuloFranja& r : m.rotulos)
      if (r.alFinal == alFinal) orden.push_back(&r);
  for (const RotuloFranja* r : orden) {
    sup.FijarFontSize(r->puntos);
    sup.FijarFontUnderline(r->subrayado);
    sup.FijarFontBold(r->negrita);
    // Zoomed or panned, each label is asked for where the view laid out whole put it, its move
    // enlarged with the drawing.
    const QPoint pedido = PedidoEnVistaEntera(sup, r->texto, QPoint(r->x, r->y), m.E);
    const size_t antes = sup.Etiquetas().size();
    if (r->soloEnZona) ColocarEtiquetaEnZona(sup, r->texto, pedido.x(), pedido.y(), r->angulo, r->zona, r->cruzables);
    else ColocarEtiqueta(sup, r->texto, pedido.x(), pedido.y(), r->angulo, r->zona, r->cruzables, r->zonaEntera);
    if (sup.Etiquetas().size() > antes) sup.FijarPedidoUltimaEtiqueta({r->x, r->y});
  }
  m.rotulos.clear();
  sup.FijarFontUnderline(false);
  sup.FijarFontBold(false);
}

void DibujarAlzadoFranja(Superficie& sup, const MarcoFranja& m, double alto, double baseColumna,
                         const std::vector<ColumnaDibujo>& columnas, bool refuerzo) {
  const double s = m.s;
  DibujarCuerpo(sup, {m.XReal(0), m.y0 - alto * s, m.XReal(m.Lt), double(m.y0), double(m.x0), m.y0 - alto / 2 * s, m.Lt,
                      alto, true, true, true, true},
                s, refuerzo);
  DibujarColumnasFranja(sup, m, baseColumna, baseColumna + 0.5, columnas, refuerzo);
}

void DibujarColumnasFranja(Superficie& sup, const MarcoFranja& m, double base, double tope,
                           const std::vector<ColumnaDibujo>& columnas, bool refuerzo) {
  const double s = m.s;
  for (int i = 1; i <= m.Ejes() && static_cast<size_t>(i) < columnas.size(); ++i) {
    const ColumnaDibujo& c = columnas[static_cast<size_t>(i)];
    if (!c.presente) continue;
    const double ai = m.a[static_cast<size_t>(i)];
    DibujarCuerpo(sup, {m.XReal(ai - c.AX / 2), m.y0 - tope * s, m.XReal(ai + c.AX / 2), m.y0 - base * s, m.XReal(ai),
                        m.y0 - (base + tope) / 2 * s, c.AX, tope - base, true, true, true, false},
                  s, refuerzo);
  }
}

void DibujarCotaTramos(Superficie& sup, const MarcoFranja& m, const std::vector<double>& luces, double k, bool rotulosArriba,
                       uint32_t colorLinea, uint32_t colorPuntas) {
  const int n = m.Ejes();
  const int yd = m.Fila(k);
  LineaObstaculo(sup, m.XEje(1), yd, m.XEje(n), yd, 1, 0, colorLinea);
  for (int i = 1; i <= n; ++i) {
    const int xi = m.XEje(i);
    LineaObstaculo(sup, xi, m.Fila(k - 10), xi, m.Fila(k + 10), 1, 0, i < n ? colorLinea : colorPuntas);
    // The heads' tips a pixel inside the ticks, a unit on elastic soil.
    const int dentro = m.elastica ? std::max(1, px(m.E)) : 1;
    if (i < n) DibujarPuntas(sup, xi + dentro, yd, true, false, false, false, colorPuntas);
    if (i > 1) DibujarPuntas(sup, xi - dentro, yd, false, true, false, false, colorPuntas);
  }
  for (int i = 1; i < n && static_cast<size_t>(i) < luces.size(); ++i) {
    const QString t = F2(luces[static_cast<size_t>(i)]);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    const int xm = m.X(m.a[static_cast<size_t>(i)] + luces[static_cast<size_t>(i)] / 2);
    RotularFranja(sup, m, t, px(xm - md.w / 2.0), rotulosArriba ? px(yd - m.V) - md.h : px(yd + m.V), 0);
  }
}

namespace {

// True when the circle of axis i reaches past the half-way to a neighbouring column's axis: the
// neighbour's circle, as large, runs over it.
bool CirculoEncimado(const MarcoFranja& m, const std::vector<ColumnaDibujo>& columnas, int i, double radio) {
  const auto presente = [&](int j) {
    return static_cast<size_t>(j) < columnas.size() && columnas[static_cast<size_t>(j)].presente;
  };
  for (const int paso : {-1, 1})
    for (int j = i + paso; j >= 1 && j <= m.Ejes(); j += paso)
      if (presente(j)) {
        if (2 * radio > std::abs(m.XEje(j) - m.XEje(i))) return true;
        break;
      }
  return false;
}

}  // namespace

void DibujarMarcasEje(Superficie& sup, const MarcoFranja& m, const std::vector<QString>& ejes,
                      const std::vector<ColumnaDibujo>& columnas, double tope, double elevacion, double radio,
                      double segundaCarga, bool astilFijo) {
  const int yt = m.Y(tope);
  int presentes = 0;
  for (int i = 1; i <= m.Ejes() && static_cast<size_t>(i) < columnas.size(); ++i) {
    const ColumnaDibujo& c = columnas[static_cast<size_t>(i)];
    if (!c.presente) continue;
    const int xc = m.XEje(i);
    const QString nombre = static_cast<size_t>(i) < ejes.size() ? ejes[static_cast<size_t>(i)] : QString();
    const Medida md = MedirTexto(sup, nombre, 10, m.F);
    const int yc = px(m.y0 - tope * m.s - md.h - elevacion * m.V);
    // The name's height is already the zoomed letters': only the units follow the zoom, so that the
    // circle grows with the drawing and not past the loads beside it.
    const double radioCirculo = md.h / 2.0 + radio * m.E;
    std::vector<QLineF> propios = CirculoLleno(sup, xc, yc, radioCirculo, kMarcaEje);
    // The name sits centred on its circle, over its outline where the name is wider, and no other
    // label inside it: a name read in another's circle names the wrong column. Where its circle is
    // taken it moves within the circle's width, or straight up or down where a neighbour's circle
    // runs over it (columns closer than their circles at the strip's own fit), and no further than
    // two letters past the circle: a name beyond a neighbour's axis reads as that one's, so that
    // without a free place there it stays on its circle.
    const double lado = radioCirculo * std::sqrt(2.0);
    propios.push_back(RegistrarRectanguloObstaculo(sup, QRectF(xc - lado / 2, yc - lado / 2, lado, lado)));
    const int r = static_cast<int>(std::ceil(radioCirculo));
    const int xn = px(xc - md.w / 2.0), yn = px(yc - md.h / 2.0);
    const bool encimados = CirculoEncimado(m, columnas, i, radioCirculo);
    const QRect columna = encimados ? QRect(xn, 0, md.w, 1) : QRect(xc - r, 0, 2 * r + 1, 1) | QRect(xn, 0, md.w, 1);
    RotularFranja(sup, m, nombre, xn, yn, 0,
                  QRect(QPoint(columna.left(), yc - r - 2 * md.h), QPoint(columna.right(), yc + r + 2 * md.h)), propios);
    m.rotulos.back().soloEnZona = true;
    DibujarFlechas(sup, xc, px(yt - 3 * m.V), false, false, false, true, ColorFlechaCarga, px(10 * m.E),
                   astilFijo ? 3 : px(3 * m.E), px(35 * m.V));
    sup.RegistrarObstaculo(QLineF(xc, yt - 3 * m.V, xc, yt - 38 * m.V), 6 * m.E);
    if (m.nivelesCargas > 0) {
      // The block centred over the circle; with more rows, neighbours climb one row each.
      const int nivel = presentes % m.nivelesCargas;
      ++presentes;
      const Medida m1 = MedirTexto(sup, c.carga1, 8, m.F), m2 = MedirTexto(sup, c.carga2, 8, m.F);
      const int paso = std::max(m1.h, m2.h);
      const int base = px(yc - radioCirculo - 3 * m.E - nivel * (2 * paso + 2 * m.E));
      if (!c.carga2.isEmpty()) RotularFranja(sup, m, c.carga2, px(xc - m2.w / 2.0), base - m2.h, 0);
      if (!c.carga1.isEmpty()) RotularFranja(sup, m, c.carga1, px(xc - m1.w / 2.0), base - paso - m1.h, 0);
      continue;
    }
    int xl = px(m.XReal(m.a[static_cast<size_t>(i)]) + 15 * m.E);
    const int anchoCargas = std::max(c.carga1.isEmpty() ? 0 : MedirTexto(sup, c.carga1, 8, m.F).w,
                                     c.carga2.isEmpty() ? 0 : MedirTexto(sup, c.carga2, 8, m.F).w);
    // The last column's loads turn left of its arrow rather than leave the surface, where they do
    // in the view laid out whole (zoom 1, no pan): the zoom keeps them on that side.
    bool ultima = true;
    for (int j = i + 1; j <= m.Ejes() && static_cast<size_t>(j) < columnas.size(); ++j)
      ultima = ultima && !columnas[static_cast<size_t>(j)].presente;
    if (ultima) {
      const double xEntera = px(m.ancho / 2.0) + (m.XReal(m.a[static_cast<size_t>(i)]) - m.x0) / ZoomDibujo();
      const int anchoEntero = std::max(c.carga1.isEmpty() ? 0 : MedirTexto(sup, c.carga1, 8, 1).w,
                                       c.carga2.isEmpty() ? 0 : MedirTexto(sup, c.carga2, 8, 1).w);
      if (px(xEntera + 15) + anchoEntero > m.ancho - kMargen)
        xl = px(m.XReal(m.a[static_cast<size_t>(i)]) - 15 * m.E) - anchoCargas;
    }
    if (!c.carga1.isEmpty()) {
      const Medida m1 = MedirTexto(sup, c.carga1, 8, m.F);
      RotularFranja(sup, m, c.carga1, xl, px(m.y0 - tope * m.s - 30 * m.V) - m1.h, 0);
    }
    if (!c.carga2.isEmpty()) {
      const Medida m2 = MedirTexto(sup, c.carga2, 8, m.F);
      RotularFranja(sup, m, c.carga2, xl, px(m.y0 - tope * m.s - segundaCarga * m.V) - m2.h, 0);
    }
  }
}

double EscalaCirculosEje(Superficie& sup, const std::vector<QString>& ejes, const std::vector<ColumnaDibujo>& columnas,
                         const std::vector<double>& luces, bool elastica) {
  constexpr double kAire = 2;  // pixels between two circles' outlines
  const double puntos = sup.FontSize();
  sup.FijarFontName(QStringLiteral("Tahoma"));
  double escala = 0, desde = 0, anterior = -1, a = 0;
  for (size_t i = 1; i < columnas.size() && i <= luces.size(); ++i) {
    if (columnas[i].presente) {
      // Measured as at zoom 1, where the frame is fitted: the zoom enlarges circles and strip alike.
      const double radio = MedirTexto(sup, i < ejes.size() ? ejes[i] : QString(), 10, 1).h / 2.0 + RadioCirculoEje(elastica);
      if (anterior >= 0 && a > desde) escala = std::max(escala, (anterior + radio + kAire) / (a - desde));
      anterior = radio;
      desde = a;
    }
    if (i < luces.size()) a += luces[i];
  }
  sup.FijarFontSize(puntos);
  return escala;
}

int NivelesCargasFranja(Superficie& sup, const MarcoFranja& m, const std::vector<ColumnaDibujo>& columnas) {
  struct Bloque {
    int x, ancho;
  };
  // Decided as at zoom 1 with no pan, where the frame is fitted and texts and symbols are at their
  // own size: the zoom only enlarges that strip, its load rows and their room included.
  const double zoom = ZoomDibujo(), E = 1, F = 1;
  const int centro = px(m.ancho / 2.0);
  const double puntos = sup.FontSize();
  std::vector<Bloque> bloques;
  for (int i = 1; i <= m.Ejes() && static_cast<size_t>(i) < columnas.size(); ++i) {
    const ColumnaDibujo& c = columnas[static_cast<size_t>(i)];
    if (!c.presente) continue;
    const int ancho = std::max(c.carga1.isEmpty() ? 0 : MedirTexto(sup, c.carga1, 8, F).w,
                               c.carga2.isEmpty() ? 0 : MedirTexto(sup, c.carga2, 8, F).w);
    bloques.push_back({px(centro + (m.XReal(m.a[static_cast<size_t>(i)]) - m.x0) / zoom), ancho});
  }
  // The drawing goes on in the font it had.
  sup.FijarFontSize(puntos);
  if (bloques.empty() || std::all_of(bloques.begin(), bloques.end(), [](const Bloque& b) { return b.ancho == 0; }))
    return 0;
  // Beside the arrows: each block between its arrow and the next one's head; the last inside the
  // surface, or left of its arrow when the block before leaves room there.
  bool alLado = true;
  for (size_t k = 0; k < bloques.size() && alLado; ++k) {
    const double izq = bloques[k].x + 15 * E;
    const double limite = k + 1 < bloques.size() ? bloques[k + 1].x - 10 * E - 2 : m.ancho - kMargen;
    alLado = izq + bloques[k].ancho <= limite;
    if (!alLado && k + 1 == bloques.size()) {
      const double anterior = k > 0 ? bloques[k - 1].x + 15 * E + bloques[k - 1].ancho + 4 : kMargen;
      alLado = bloques[k].x - 15 * E - bloques[k].ancho >= anterior;
    }
  }
  if (alLado) return 0;
  // Over the circles: neighbours in one row, or every other one in two.
  auto separados = [&](size_t salto) {
    for (size_t k = 0; k + salto < bloques.size(); ++k)
      if (bloques[k + salto].x - bloques[k].x < (bloques[k].ancho + bloques[k + salto].ancho) / 2.0 + 8 * E) return false;
    return true;
  };
  return separados(1) ? 1 : separados(2) ? 2 : 3;
}

double PixelesCargasFranja(Superficie& sup, const MarcoFranja&, int niveles) {
  // Measured as at zoom 1, where the frame is fitted at the texts' own size: the zoom only
  // enlarges that fitted strip.
  const double puntos = sup.FontSize();
  const int linea = MedirTexto(sup, QStringLiteral("PU = 0.000 tf"), 8, 1).h;
  sup.FijarFontSize(puntos);
  // Two lines a row and the gap between rows.
  return niveles * (2 * linea + 2) + 3;
}

void DibujarCotaAltura(Superficie& sup, const MarcoFranja& m, int x, int xe1, int xe2, int y1, int y2,
                       const QString& texto, bool izquierda, double puntaArriba, double puntaAbajo) {
  if (m.elastica) puntaArriba = puntaAbajo = m.E;
  Cota(sup, true, x, y2, y1, xe1, xe2, y2 < y1 ? puntaArriba : puntaAbajo, y2 < y1 ? puntaAbajo : puntaArriba);
  // The arrowheads' bases, as wide as the heads: on a short dimension they reach the value's rows.
  const int entero = RedondearEntero(EscalaDibujo.FactorSimbolo * 4);
  const double punta = entero == 0 ? 4 : entero;
  const int arriba = std::min(y1, y2), abajo = std::max(y1, y2);
  sup.RegistrarObstaculo(QLineF(x - punta, arriba + punta, x + punta, arriba + punta), 1);
  sup.RegistrarObstaculo(QLineF(x - punta, abajo - punta, x + punta, abajo - punta), 1);
  const Medida md = MedirTexto(sup, texto, 8, m.F);
  const int y = px((y1 + y2) / 2.0 - md.h / 2.0);
  // A dimension lower than its value has the extension lines on the value's rows: it goes past them.
  const bool baja = abajo - arriba < md.h + 4;
  const int lado = baja ? (izquierda ? std::min(xe1, xe2) : std::max(xe1, xe2)) + (izquierda ? -3 : 3)
                        : (izquierda ? px(x - punta - 2) : px(x + punta + 2));
  RotularFranja(sup, m, texto, izquierda ? lado - md.w : lado, y, 0);
}

void DibujarTituloFranja(Superficie& sup, const MarcoFranja& m, int x, int y1, int y2, const QString& titulo,
                         const QString& nombre, const QString& vista, bool negrita, double puntosVista) {
  const QString primera = titulo + QStringLiteral(" ( ") + nombre + QStringLiteral(" )");
  sup.FijarFontBold(negrita);
  const Medida md = MedirTexto(sup, primera, 10, m.F);
  sup.FijarFontUnderline(true);
  RotularFranja(sup, m, primera, x, y1, 0);
  sup.FijarFontUnderline(false);
  sup.FijarFontBold(false);
  MedirTexto(sup, vista, puntosVista, m.F);
  // A view closed up to fit a low surface keeps its two lines apart.
  RotularFranja(sup, m, vista, x, std::max(y2, y1 + md.h + 1), 0);
}

void DibujarDiagramasFranja(Superficie& sup, const MarcoFranja& m, const std::vector<double>& luces,
                            const SolicitacionTramo& solicitacion, int baseCortante, int baseMomento, double escalaV,
                            double escalaM, int filaEstaciones, const MedidasDiagramas& medidas, bool cortanteArriba,
                            const MaximoDeTramo& maximo, const CortantesDeTramo& extremos) {
  // Pixels grow downwards: a shear drawn above its row is subtracted.
  const double signoV = cortanteArriba ? -1.0 : 1.0;
  const int n = m.Ejes();
  const int xa1 = m.XEje(1), xf = m.XEje(n);
  Barra(sup, xa1, baseCortante, xf, baseCortante, 1, 0, kAzul);
  Barra(sup, xa1, baseMomento, xf, baseMomento, 1, 0, kRojo);
  // A slice between columns c1 and c2 with the values va and vb at its ends.
  const auto panel = [&](int c1, int c2, const ValoresDiagrama& va, const ValoresDiagrama& vb) {
    const QPoint corte[4] = {{c1, baseCortante}, {c2, baseCortante}, {c2, px(baseCortante + signoV * vb.V * escalaV)},
                             {c1, px(baseCortante + signoV * va.V * escalaV)}};
    PoligonoLleno(sup, corte, 4, kCorte, kAzul);
    const QPoint momento[4] = {{c1, baseMomento}, {c2, baseMomento}, {c2, px(baseMomento - vb.M * escalaM)},
                               {c1, px(baseMomento - va.M * escalaM)}};
    PoligonoLleno(sup, momento, 4, kMomento, kRojo);
    // Values stand clear of the bars, not only of their tops.
    RegistrarPanelObstaculo(sup, c1, c2, baseCortante, corte[3].y(), corte[2].y());
    RegistrarPanelObstaculo(sup, c1, c2, baseMomento, momento[3].y(), momento[2].y());
  };
  // The overhangs past the end axes, from the footing's free ends: their soil makes the shear
  // jump at an end axis its column's load.
  if (medidas.voladizo) {
    for (const bool final : {false, true}) {
      const double largo = final ? medidas.voladizoFinal : medidas.voladizoInicial;
      if (!(largo > 0.0)) continue;
      const double eje = m.a[static_cast<size_t>(final ? n : 1)];
      const auto columna = [&](double t) { return m.X(final ? eje + largo - t : eje - largo + t); };
      Barra(sup, columna(0.0), baseCortante, m.X(eje), baseCortante, 1, 0, kAzul);
      Barra(sup, columna(0.0), baseMomento, m.X(eje), baseMomento, 1, 0, kRojo);
      const int pasos = std::max(1, static_cast<int>(RedondearEntero(4.0 * largo)));
      ValoresDiagrama va = medidas.voladizo(final, 0.0);
      for (int k = 1; k <= pasos; ++k) {
        const double ta = largo * (k - 1) / pasos, tb = k == pasos ? largo : largo * k / pasos;
        const ValoresDiagrama vb = medidas.voladizo(final, tb);
        if (medidas.paneles) panel(columna(ta), columna(tb), va, vb);
        va = vb;
      }
    }
  }
  std::vector<QString> estaciones;
  std::vector<int> columnasEstacion;
  std::vector<size_t> ejesEstacion{0};  // the stations that are axes
  estaciones.push_back(QStringLiteral("0.00"));
  columnasEstacion.push_back(xa1);
  for (int i = 1; i < n; ++i) {
    const double Lt = luces[static_cast<size_t>(i)];
    const double ai = m.a[static_cast<size_t>(i)];
    const int pasos = std::max(1, static_cast<int>(RedondearEntero(4.0 * Lt)));
    const double paso = Lt / pasos;
    double xa = 0;
    ValoresDiagrama va = solicitacion(i, 0.0);
    for (int k = 1; k <= pasos; ++k) {
      const double xb = k == pasos ? Lt : xa + paso;
      const ValoresDiagrama vb = solicitacion(i, xb);
      const int c1 = m.X(ai + xa), c2 = m.X(ai + xb);
      if (medidas.paneles) panel(c1, c2, va, vb);
      estaciones.push_back(F2(xb <= Lt / 2 + 1e-9 ? xb : Lt - xb));
      columnasEstacion.push_back(c2);
      if (k == pasos) ejesEstacion.push_back(estaciones.size() - 1);
      xa = xb;
      va = vb;
    }
  }
  // Axis lines through both diagrams, drawn when the view ends, broken where a value (a reaction,
  // a shear) stands on them.
  for (int j = 1; j <= n; ++j) m.ejesPendientes.push_back({m.XEje(j), medidas.ejesDesde, medidas.ejesHasta});
  // A moment is written when its stored value shows in the decimals the view keeps.
  const auto guardado = [&](double impreso) {
    return RedondearPar(medidas.factor != 0.0 ? impreso / medidas.factor : impreso, medidas.decimales);
  };
  // Values: the shear at each span's ends, the moments at the axes and the largest span moment.
  for (int i = 1; i < n; ++i) {
    const double Lt = luces[static_cast<size_t>(i)];
    const double ai = m.a[static_cast<size_t>(i)];
    if (extremos) {
      const CortantesTramo c = extremos(i);
      const double vI = RedondearPar(c.VI, 8), vJ = RedondearPar(c.VJ, 8);
      if (cortanteArriba) {
        // Every end shear with its sign, written upwards beside its axis: the start's left of axis i,
        // the end's right of axis i+1, over the line when positive and under it otherwise.
        for (const auto& [v, inicio] : {std::pair{vI, true}, std::pair{vJ, false}}) {
          const QString t = F3(v);
          const Medida md = MedirTexto(sup, t, 8, m.F);
          const int x = inicio ? m.XEje(i) - md.h : m.X(ai + Lt);
          const int y = v > 0.0 ? px(baseCortante - 2 * m.V) : px(baseCortante + md.w + 2 * m.V);
          RotularFranja(sup, m, t, x, y, 90);
        }
      } else {
        // Written upwards where the columns push the span: the start's left of axis i under the
        // zero line, the end's right of axis i+1 over it, as the curve stands there.
        if (vI > 0.0) {
          const QString t = F3(vI);
          const Medida md = MedirTexto(sup, t, 8, m.F);
          RotularFranja(sup, m, t, px(m.XEje(i) - md.h - 4 * m.E), px(baseCortante + md.w + m.E), 90);
        }
        if (vJ < 0.0) {
          const QString t = F3(vJ);
          MedirTexto(sup, t, 8, m.F);
          RotularFranja(sup, m, t, px(m.X(ai + Lt) + 3 * m.E), px(baseCortante - 1 - m.E), 90);
        }
      }
    }
    // The largest moment inside the span: the analysis's, else sought on the slices' ends.
    double xMax = 0, mMax = 0;
    if (maximo) {
      const MaximoTramo mx = maximo(i);
      xMax = std::clamp(mx.x, 0.0, Lt);
      mMax = mx.M;
    } else {
      const int pasos = std::max(8, static_cast<int>(RedondearEntero(20.0 * Lt)));
      for (int k = 1; k < pasos; ++k) {
        const double x = Lt * k / pasos;
        const double mv = solicitacion(i, x).M;
        if (mv > mMax) {
          mMax = mv;
          xMax = x;
        }
      }
    }
    if (guardado(mMax) > 0.0) {
      const QString t = F3(mMax);
      MedirTexto(sup, t, 8, m.F);
      const int xm = m.X(ai + xMax);
      const int yp = px(baseMomento - mMax * escalaM);
      LineaAPI(sup, xm, baseCortante, xm, px(yp - medidas.lineaSobrePico * m.V), 1, 2, ColorContornoDibujo);
      // A value pushed aside by the diagram keeps off its own dotted line too.
      sup.RegistrarObstaculo(QLineF(xm, baseCortante, xm, px(yp - medidas.lineaSobrePico * m.V)), 1);
      // Reading upwards from just over the peak, its glyphs right of the dotted line's column.
      RotularFranja(sup, m, t, xm, px(yp - medidas.rotuloSobrePico * m.V), 90);
    }
  }
  for (int j = 1; j <= n; ++j) {
    const double mv = j < n ? solicitacion(j, 0.0).M : solicitacion(n - 1, luces[static_cast<size_t>(n - 1)]).M;
    // Every support moment that shows, with its sign; on the rigid strip as rounded there, and
    // left of an inner axis too where the column's moment makes the moment before it another.
    // An end axis's other side is its overhang's, where the diagram draws one.
    const auto texto = [&](double v) { return F3(cortanteArriba ? v : RedondearPar(v, medidas.decimales)); };
    double antes = mv, despues = mv;
    if (!cortanteArriba) {
      if (j == 1 && medidas.voladizo && medidas.voladizoInicial > 0) antes = medidas.voladizo(false, medidas.voladizoInicial).M;
      if (j > 1 && j < n) antes = solicitacion(j - 1, luces[static_cast<size_t>(j - 1)]).M;
      if (j == n && medidas.voladizo && medidas.voladizoFinal > 0) despues = medidas.voladizo(true, medidas.voladizoFinal).M;
    }
    if (guardado(antes) != 0.0 && texto(antes) != texto(despues)) {
      const QString t = texto(antes);
      const Medida md = MedirTexto(sup, t, 8, m.F);
      RotularFranja(sup, m, t, px(m.XEje(j) - 3 * m.E - md.w), px(baseMomento - antes * escalaM + medidas.bajoApoyo * m.V), 0);
    }
    if (guardado(despues) == 0.0) continue;
    const QString t = texto(despues);
    MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(m.XEje(j) + 3 * m.E), px(baseMomento - despues * escalaM + medidas.bajoApoyo * m.V), 0);
  }
  // Names of the diagrams and the stations.
  const int xn = medidas.xNombres;
  for (const auto& [texto, fila] : {std::pair{QStringLiteral("VU (tf)"), baseCortante},
                                    std::pair{QStringLiteral("Mu (tf·m)"), baseMomento}}) {
    const Medida md = MedirTexto(sup, texto, 8, m.F);
    RotularFranja(sup, m, texto, xn - md.w, px(fila - md.h / 2.0), 0);
  }
  {
    // Each analysis keeps its own sign: the rigid strip's positive shear hangs below its row, the
    // elastic strip's stands above it (said short: the elastic strip's diagrams have less room left).
    const QString signo = cortanteArriba ? QStringLiteral("(+ arriba)") : RotuloSignoCortantesFranja();
    const Medida md = MedirTexto(sup, signo, 8, m.F);
    RotularFranja(sup, m, signo, xn - md.w, px(baseCortante + md.h / 2.0 + 2), 0);
  }
  // Every axis is labelled; a slice end only where its label stands clear of its neighbours
  // (short spans on a small drawing have slices narrower than a line of text).
  const int separacion = MedirTexto(sup, QStringLiteral("0.00"), 8, m.F).h + 3;
  int anterior = INT_MIN / 2;
  for (size_t k = 0; k < estaciones.size(); ++k) {
    const int c = columnasEstacion[k];
    const bool eje = std::find(ejesEstacion.begin(), ejesEstacion.end(), k) != ejesEstacion.end();
    if (!eje) {
      const auto siguiente = std::upper_bound(ejesEstacion.begin(), ejesEstacion.end(), k);
      const int cEje = siguiente != ejesEstacion.end() ? columnasEstacion[*siguiente] : INT_MAX / 2;
      if (c - anterior < separacion || cEje - c < separacion) continue;
    }
    const Medida md = MedirTexto(sup, estaciones[k], 8, m.F);
    RotularFranja(sup, m, estaciones[k], px(c - md.h / 2.0), filaEstaciones, 90);
    anterior = c;
  }
  const QString progresiva = QStringLiteral("Progresiva (m)");
  const Medida md = MedirTexto(sup, progresiva, 8, m.F);
  RotularFranja(sup, m, progresiva, px(m.XReal(-0.1) - medidas.progresiva * m.E) - md.w, filaEstaciones - md.h, 0);
}

// ---- the rigid strip's views ----

namespace {

// The cross-section under the plan of a strip with beam: 1.8 times the drawing's scale, 2.3 times
// on elastic soil.
double AumentoSeccion(bool elastica) { return elastica ? 2.3 : 1.8; }

bool ModeloElastico();
void Resortes(Superficie& sup, const MarcoFranja& m);

AjusteFranja AjusteGeometria(bool viga, bool elastica = false) {
  const DatosFranjaT& f = DatosFranja;
  AjusteFranja a;
  if (viga) {
    a = {0.83, 3, 0.7, f.B + f.HV + 2.5, f.HV + 0.5, 90, f.B + AumentoSeccion(elastica) * f.HV, 240};
  } else if (elastica) {
    // The plan one metre and 40 units under the underside, the title 80 units under the plan.
    a = {0.8, 2, 0.7, f.H + f.B + 2.5, f.H + 0.5, 90, f.B + 1, 140};
  } else {
    a = {0.8, 2, 0.7, f.H + f.B + 2.5, f.H + 0.5, 90, f.B, 170};
  }
  return a;
}

// The views of the strip on elastic soil fit their own way: 0.75 of the width to the spans' sum
// plus 2 m, 0.7 of the height to H + B + 2.5 m (the beam's height does not enter), the underside at
// a 3.2th of the height, 0.9 of that off-screen.
AjusteFranja AjusteElastica(AjusteFranja a) {
  const DatosFranjaT& f = DatosFranja;
  a.kx = 0.75;
  a.c = 2;
  a.ky = 0.7;
  a.altura = f.H + f.B + 2.5;
  a.filaBase = (ModoExportacion != 0 ? 0.9 : 1.0) / 3.2;
  a.elastica = true;
  return a;
}

void Geometria(Superficie& sup, bool viga, bool elastica = false) {
  const DatosFranjaT& f = DatosFranja;
  // A slab on soil without a subgrade modulus has no springs to draw, nor a geometry worth showing.
  if (elastica && !viga && f.Balasto == 0) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
    return;
  }
  MarcoFranja m;
  const AjusteFranja a = AjusteGeometria(viga, elastica);
  if (!Marco(sup, elastica ? AjusteElastica(a) : a, m)) return;
  const double s = m.s;
  // On elastic soil the springs hang from the underside and the span chain runs under them.
  AlzadoRigido(sup, m, viga, false, false, elastica ? 45 : 0);
  if (elastica) Resortes(sup, m);
  sup.FijarFontBold(false);
  // Heights at the right end (and the beam's at the left).
  if (viga) {
    AlturasViga(sup, m);
  } else {
    DibujarCotaAltura(sup, m, m.X(m.Lt + 0.3), m.X(m.Lt + 0.1), m.X(m.Lt + 0.5), m.Y(f.H), m.y0, F2(f.H));
  }
  // Plan: on elastic soil the slab's stands one metre of the drawing and 40 units under the underside.
  const bool losaElastica = elastica && !viga;
  const int Q = losaElastica ? px(m.y0 + s + 40 * m.V) : m.Fila(80);
  // The columns' sizes stand on the plan at their columns: they may cross the outlines of the base
  // (a plan shallower than a value, a column at the base's end) and of the beam band.
  std::vector<QLineF> planta;
  const size_t antesBase = sup.Obstaculos().size();
  DibujarCuerpo(sup, {m.XReal(0), double(Q), m.XReal(m.Lt), Q + f.B * s, double(m.x0), Q + f.B / 2 * s, m.Lt, f.B, true,
                      true, true, true},
                s, false);
  if (viga) {
    DibujarCuerpo(sup, {m.XReal(0), Q + (f.B / 2 - f.BV / 2) * s, m.XReal(m.Lt), Q + (f.B / 2 + f.BV / 2) * s,
                        double(m.x0), Q + f.B / 2 * s, m.Lt, f.BV, true, true, true, true},
                  s, false);
  }
  for (size_t k = antesBase; k < sup.Obstaculos().size(); ++k) planta.push_back(sup.Obstaculos()[k].linea);
  for (int i = 1; i <= m.Ejes(); ++i) {
    const ColumnaFranja& c = f.Columnas[static_cast<size_t>(i)];
    if (!c.Opcion) continue;
    const double ai = m.a[static_cast<size_t>(i)];
    const double xa = m.XReal(ai - c.AX / 2), xb = m.XReal(ai + c.AX / 2);
    const double ya = Q + (f.B / 2 - c.AY / 2) * s, yb = Q + (c.AY / 2 + f.B / 2) * s;
    DibujarCuerpo(sup, {xa, ya, xb, yb, m.XReal(ai), Q + f.B / 2 * s, c.AX, c.AY, true, true, true, false}, s, false);
    DibujarTrama(sup, xa, ya, xb, yb);
    const QString tx = F2(c.AX), ty = F2(c.AY);
    Medida md = MedirTexto(sup, tx, 8, m.F);
    // Under the column, a unit under it (a pixel on the elastic slab); its other size just right of it.
    RotularFranja(sup, m, tx, px(m.XEje(i) - md.w / 2.0), losaElastica ? px(yb) + 1 : px(px(yb) + m.E), 0, QRect(),
                  planta);
    md = MedirTexto(sup, ty, 8, m.F);
    // A value pushed off its place stays on the plan's rows, on either side of its column, short of
    // the width's line; on a plan shallower than the value it may move up its column's axis as far
    // as keeps it across the plan's centre line. A zoomed drawing's placement steps with its letters
    // (a pixel per 12 of their height): the reach up the axis ends on a whole step.
    const int lado = md.h + 4;
    const int centro = px(Q + f.B / 2 * s);
    const int lineaAncho = elastica ? px(m.x0 + m.Lt / 2 * s + 0.3 * s) : px(m.x0 + m.Lt / 2 * s + 20 * m.E);
    const int paso = std::max(1, md.h / 12);
    const QRect plan(QPoint(std::max(m.X(0), px(xa) - lado), std::min(Q, centro - md.w - (paso - 1))),
                     QPoint(std::min(px(xb) + lado, lineaAncho - 1), std::max(px(Q + f.B * s), centro + md.w / 2)));
    RotularFranja(sup, m, ty, px(xb), px(centro + md.w / 2.0), 90, plan, planta);
  }
  // Overall length and width of the plan: on elastic soil the slab's 0.3 m of the drawing under and
  // right of the plan (extension lines from 0.1 to 0.5 m), the beam strip's width 0.3 m right of it.
  const int fondoPlan = px(Q + f.B * s);
  const int yl = losaElastica ? px(Q + (f.B + 0.3) * s) : px(fondoPlan + 20 * m.V);
  // The rigid slab's right tip a unit inside its end, the other tips of the rigid strip a pixel.
  const double puntaDerecha = elastica || !viga ? m.E : 1.0;
  if (losaElastica) CotaHorizontal(sup, m.X(0), m.X(m.Lt), yl, px(Q + (f.B + 0.1) * s), px(Q + (f.B + 0.5) * s), m.E, m.E);
  else CotaHorizontal(sup, m.X(0), m.X(m.Lt), yl, px(fondoPlan + 10 * m.V), px(fondoPlan + 30 * m.V), PuntaCota(m), puntaDerecha);
  {
    const QString t = F2(m.Lt);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    // A pixel under its line on the elastic slab and the rigid strip with beam, a unit elsewhere.
    RotularFranja(sup, m, t, px(m.x0 - md.w / 2.0), losaElastica || (viga && !elastica) ? yl + 1 : px(yl + m.E), 0);
  }
  const double borde = m.x0 + m.Lt / 2 * s;
  const int xw = elastica ? px(borde + 0.3 * s) : px(borde + 20 * m.E);
  if (losaElastica) Cota(sup, true, xw, fondoPlan, Q, px(borde + 0.1 * s), px(borde + 0.5 * s), m.E, m.E);
  else if (elastica) Cota(sup, true, xw, fondoPlan, Q, px(xw - 10 * m.E), px(xw + 10 * m.E), m.E, m.E);
  else Cota(sup, true, xw, fondoPlan, Q, px(borde + 10 * m.E), px(borde + 30 * m.E));
  {
    const QString t = F2(f.B);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, elastica ? px(xw + m.E) : xw + 1, px(px(Q + f.B / 2 * s) + md.w / 2.0), 90);
  }
  if (viga) {
    // Cross-section of beam and base, drawn larger.
    const double s2 = AumentoSeccion(elastica) * s;
    const int S = px(fondoPlan + 100 * m.V);
    DibujarCuerpo(sup, {m.x0 - f.B / 2 * s2, S + (f.HV - f.H) * s2, m.x0 + f.B / 2 * s2, S + f.HV * s2, double(m.x0),
                        S + (f.HV - f.H / 2) * s2, f.B, f.H, true, true, true, true},
                  s2, false);
    DibujarCuerpo(sup, {m.x0 - f.BV / 2 * s2, double(S), m.x0 + f.BV / 2 * s2, S + f.HV * s2, double(m.x0),
                        S + f.HV / 2 * s2, f.BV, f.HV, true, true, true, true},
                  s2, false);
    const int pie = px(S + f.HV * s2);
    for (const auto& [ancho, k] : {std::pair{f.BV, 20.0}, std::pair{f.B, 40.0}}) {
      const int y = px(pie + k * m.V);
      // On elastic soil each width's ticks run 10 units either side of its line, its value over it.
      CotaAnchoSeccion(sup, m, px(m.x0 - ancho / 2 * s2), px(m.x0 + ancho / 2 * s2), y,
                       px(pie + (elastica ? k - 10 : 10) * m.V), px(pie + (k + 10) * m.V), F2(ancho),
                       elastica ? px(pie + (k - 14) * m.V) : INT_MIN);
    }
    const double bordeSeccion = m.x0 + f.B / 2 * s2;
    DibujarCotaAltura(sup, m, px(bordeSeccion + 20 * m.E), px(bordeSeccion + 10 * m.E), px(bordeSeccion + 30 * m.E),
                      px(S + (f.HV - f.H) * s2), pie, F2(f.H));
    const double izq = m.x0 - f.B / 2 * s2;
    // The whole height: on the rigid strip its top extension line starts at the beam's face.
    if (!elastica) LineaCota(sup, px(m.x0 - f.BV / 2 * s2 - 10 * m.E), S, px(izq - 10 * m.E), S);
    DibujarCotaAltura(sup, m, px(izq - 20 * m.E), px(izq - 10 * m.E), px(izq - 30 * m.E), S, pie, F2(f.HV), true, m.E,
                      m.E);
    // On elastic soil the size stands spaced inside its brackets, centred on the beam's top.
    const QString t = elastica ? QStringLiteral(" VIGA: ( ") + F2(f.BV) + QStringLiteral(" x ") + F2(f.HV) + QStringLiteral(" )")
                               : QStringLiteral(" VIGA: (") + F2(f.BV) + QStringLiteral(" x ") + F2(f.HV) + QStringLiteral(")");
    const Medida mv = MedirTexto(sup, t, 8, m.F);
    const int xt = elastica ? px(px(m.x0 + f.BV / 2 * s2 + 5 * m.E) + 4 * m.E) : px(px(m.x0 + f.BV / 2 * s2) + 3 * m.E);
    RotularFranja(sup, m, t, xt, elastica ? px(S - mv.h / 2.0) : S, 0);
    // On elastic soil the title's top 45 units under the plan, the view's name 5 units and a line lower.
    sup.FijarFontBold(elastica);
    const int th10 = MedirTexto(sup, f.Titulo, 10, m.F).h;
    sup.FijarFontBold(false);
    const int y1 = elastica ? px(fondoPlan + 45 * m.V) : px(fondoPlan + 60 * m.V) - th10;
    const int y2 = elastica ? px(fondoPlan + 50 * m.V) + th10 : px(fondoPlan + 80 * m.V) - MedirTexto(sup, "G", 8, m.F).h;
    DibujarTituloFranja(sup, m, m.X(0), y1, y2,
                        f.Titulo, f.Nombre,
                        elastica ? QStringLiteral("GEOMETRÍA DE LA VIGA Y LOSA") : QStringLiteral("GEOMETRÍA DE LA FRANJA RÍGIDA"),
                        elastica, PuntosVistaTitulo(elastica));
  } else {
    const double titulo = losaElastica ? 60 : 50;
    DibujarTituloFranja(sup, m, m.X(0), px(fondoPlan + titulo * m.V), px(fondoPlan + (titulo + 20) * m.V), f.Titulo, f.Nombre,
                        elastica ? QStringLiteral("GEOMETRÍA DE LA LOSA") : QStringLiteral("GEOMETRÍA DE LA LOSA DE FUNDACIÓN"),
                        elastica, PuntosVistaTitulo(elastica));
  }
  Terminar(sup, m);
}

void Diagramas(Superficie& sup, bool viga) {
  const DatosFranjaT& f = DatosFranja;
  const double alto = viga ? f.HV : f.H;
  AjusteFranja a = AjusteGeometria(viga);
  if (!viga) a.ky = ModoExportacion != 0 ? 0.75 : 0.65;
  a.metrosAbajo = 0;
  a.unidadesAbajo = 490;
  MarcoFranja m;
  if (!Marco(sup, a, m)) return;
  const int n = m.Ejes();
  double vMax = 0, mMax = 0, wMax = 0;
  for (int i = 1; i < n; ++i) {
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
    vMax = std::max({vMax, std::fabs(t.VuI), std::fabs(t.VuJ)});
    mMax = std::max({mMax, std::fabs(t.MuI), std::fabs(t.MuJ), std::fabs(t.MMax)});
    if (static_cast<size_t>(i) < FE::CargaW1.size() && static_cast<size_t>(i) < FE::CargaW2.size())
      wMax = std::max({wMax, std::fabs(FE::CargaW1[static_cast<size_t>(i)]), std::fabs(FE::CargaW2[static_cast<size_t>(i)])});
  }
  auto carga = [](int i, bool fin) {
    const auto& w = fin ? FE::CargaW2 : FE::CargaW1;
    return static_cast<size_t>(i) < w.size() ? w[static_cast<size_t>(i)] : 0.0;
  };
  AlzadoRigido(sup, m, viga, false, true);
  // The heights first: the reaction's end value beside a thin base gives way to its thickness.
  sup.FijarFontBold(false);
  if (viga) AlturasViga(sup, m);
  else DibujarCotaAltura(sup, m, m.X(m.Lt + 0.3), m.X(m.Lt + 0.1), m.X(m.Lt + 0.5), m.Y(alto), m.y0, F2(alto));
  // Factored soil reaction under the strip.
  const int xa1 = m.XEje(1), xf = m.XEje(n);
  const double escalaW = wMax > 0 ? 35.0 / wMax * m.V : 0.0;
  // The reaction's top row: 3 units under a slab strip, 2 under a strip with beam.
  const int yr = m.Fila(viga ? 2 : 3);
  {
    const QPoint p[4] = {{xa1, yr}, {xa1, px(yr + escalaW * carga(1, false))}, {xf, px(yr + escalaW * carga(n - 1, true))},
                         {xf, yr}};
    PoligonoObstaculo(sup, p, 4, kReaccion, kReaccionContorno, true);
    DibujarPuntas(sup, xa1, yr + 1, false, false, true, false, kReaccionContorno);
    DibujarPuntas(sup, xf, yr + 1, false, false, true, false, kReaccionContorno);
    const QString t1 = QStringLiteral("WU = ") + F2(carga(1, false)) + QStringLiteral(" tf/m"),
                  t2 = QStringLiteral("WU = ") + F2(carga(n - 1, true)) + QStringLiteral(" tf/m");
    // Beside the end axes: 0.2 m off them on a slab strip; on a strip with beam 10 pixels left of
    // the first and 10 units right of the last.
    Medida md = MedirTexto(sup, t1, 8, m.F);
    const int xI = viga ? m.XEje(1) - 10 : m.X(m.a[1] - 0.2);
    RotularFranja(sup, m, t1, xI - md.w, px(yr + carga(1, false) / 2 * escalaW - md.h / 2.0), 0);
    md = MedirTexto(sup, t2, 8, m.F);
    const double an = m.a[static_cast<size_t>(n)];
    const int xD = viga ? px(m.XReal(an) + 10 * m.E) : px(m.XReal(an + 0.2));
    // Centred 2 units under the underside past half its ordinate (3 on the left of a slab strip).
    RotularFranja(sup, m, t2, xD, px(m.Fila(2) + carga(n - 1, true) / 2 * escalaW - md.h / 2.0), 0);
  }
  sup.FijarFontBold(false);
  const int baseCortante = m.Fila(160), baseMomento = px(baseCortante + 140 * m.V);
  const double escalaV = vMax > 0 ? 60.0 / vMax * m.V : 0.0, escalaM = mMax > 0 ? 60.0 / mMax * m.V : 0.0;
  const auto solicitacion = [&](int i, double x) {
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
    const double L = f.LT[static_cast<size_t>(i)];
    // The moment at I with its own sign: over a column the statics of a footing strip may put
    // the top face in tension too.
    const FE::SolicitacionSeccion sec = FE::SolicitacionesSeccionLineal(t.MuI, t.VuI, carga(i, false), carga(i, true), L, x);
    return ValoresDiagrama{sec.V, sec.M};
  };
  const auto maximo = [&](int i) {
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
    return MaximoTramo{t.LMax, t.MMax};
  };
  const auto extremos = [&](int i) {
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
    return CortantesTramo{t.VuI, CortanteFinalTramo(t)};
  };
  MedidasDiagramas medidas;
  // A footing strip's statics runs over its whole length: its overhangs' soil is drawn too.
  if (ModoFranjaRigida == 0 && f.SumaLT > 0.0) {
    const double w1 = carga(1, false), wn = carga(n - 1, true), k = (wn - w1) / f.SumaLT;
    const double v1 = f.Columnas[1].AX / 2, vn = f.Columnas[static_cast<size_t>(n)].AX / 2;
    medidas.voladizoInicial = v1;
    medidas.voladizoFinal = vn;
    medidas.voladizo = [=](bool final, double t) {
      const double largo = final ? vn : v1;
      const double wEje = final ? wn : w1, wBorde = final ? wn + k * largo : w1 - k * largo;
      const FE::SolicitacionSeccion sec = SolicitacionVoladizo(wBorde, wEje, largo, t, final);
      return ValoresDiagrama{sec.V, sec.M};
    };
  }
  // The axis lines from 55 units under the strip to 115 under the shear's row past the moment's reach.
  medidas.ejesDesde = m.Fila(55);
  medidas.ejesHasta = px(baseCortante + 115 * m.V + (mMax > 0 ? 60 * m.V : 0.0));
  medidas.xNombres = px(m.XReal(-m.a[1] - 0.2));
  DibujarDiagramasFranja(sup, m, LucesFranja(), solicitacion, baseCortante, baseMomento, escalaV, escalaM,
                         px(baseCortante + 250 * m.V), medidas, false, maximo, extremos);
  // Under the stations: 60 units past the room of the largest moment, 150 under the shear's line.
  const int y1 = px(baseCortante + 150 * m.V + 60 * m.V + 60 * m.V);
  DibujarTituloFranja(sup, m, m.X(0), y1, px(y1 + 20 * m.V), f.Titulo, f.Nombre,
                      QStringLiteral("DIAGRAMA DE CORTES Y MOMENTOS (MAYORADOS)"));
  Terminar(sup, m);
}

// The column bars with their feet and seven ties inside each stub, and the top and bottom bars of
// the elevation with their hooks `gancho` m long, for a body `alto` high.
void BarrasAlzado(Superficie& sup, const MarcoFranja& m, double alto, double d8, int anchoBarras, double gancho) {
  const DatosFranjaT& f = DatosFranja;
  const int n = m.Ejes();
  const double Lt = m.Lt;
  for (int i = 1; i <= n; ++i) {
    const ColumnaFranja& c = f.Columnas[static_cast<size_t>(i)];
    if (!c.Opcion) continue;
    const double ai = m.a[static_cast<size_t>(i)];
    double b1 = ai - c.AX / 2 + 0.05, p1 = ai - c.AX / 2 - 0.20, b2 = ai + c.AX / 2 - 0.05, p2 = ai + c.AX / 2 + 0.20;
    if (i == 1) {
      b1 = d8;
      p1 = d8 + 0.20;
    } else if (i == n) {
      b2 = Lt - d8;
      p2 = Lt - d8 - 0.20;
    }
    for (const auto& [b, p] : {std::pair{b1, p1}, std::pair{b2, p2}}) {
      Barra(sup, m.X(b), m.Y(d8 + 0.05), m.X(b), m.Y(alto + 0.6), 1);
      Barra(sup, m.X(b), m.Y(d8 + 0.05), m.X(p), m.Y(d8 + 0.05), 1);
    }
    const double paso = (alto + 0.4 - d8) / 6;
    for (int k = 0; k <= 6; ++k)
      LineaAPI(sup, m.X(b1), m.Y(d8 + 0.10 + k * paso), m.X(b2), m.Y(d8 + 0.10 + k * paso), 1, 0, ColorContornoDibujo);
  }
  const int e = anchoBarras;
  Barra(sup, m.X(d8), m.Y(alto - d8), m.X(Lt - d8), m.Y(alto - d8), e);
  Barra(sup, m.X(d8), m.Y(alto - d8), m.X(d8), m.Y(alto - d8 - gancho), e);
  Barra(sup, m.X(Lt - d8), m.Y(alto - d8), m.X(Lt - d8), m.Y(alto - d8 - gancho), e);
  Barra(sup, m.X(d8), m.Y(d8), m.X(Lt - d8), m.Y(d8), e);
  Barra(sup, m.X(d8), m.Y(d8), m.X(d8), m.Y(d8 + gancho), e);
  Barra(sup, m.X(Lt - d8), m.Y(d8), m.X(Lt - d8), m.Y(d8 + gancho), e);
}

// The section of the slab strip for its transverse steel, 240 units under the underside and 1.5 times
// as deep as the slab (lengths along the strip at the drawing's scale): column stubs standing on it,
// the longitudinal bars with their hooks, the band of transverse bars under each column with its
// width and steel, and three top and three bottom bars at mid-span with the spans' steel. Returns
// the row under the band labels, where the title may start.
int SeccionTransversalLosa(Superficie& sup, const MarcoFranja& m, double d8, bool elastica) {
  const FilasRefuerzo filas = FilasRefuerzoLosa(elastica);
  const DatosFranjaT& f = DatosFranja;
  const double s = m.s;
  const int n = m.Ejes();
  const double Lt = m.Lt;
  const double nivel = m.y0 + filas.seccion * m.V;
  const double fondoSec = nivel + filas.aumento * f.H * s;
  const int e1 = px(m.E);
  auto x = [&](double a) { return m.XReal(a); };
  Rectangulo(sup, m.X(0), px(nivel), m.X(Lt), px(fondoSec), ColorConcretoRefuerzo, true);
  for (int i = 1; i <= n; ++i) {
    const ColumnaFranja& c = f.Columnas[static_cast<size_t>(i)];
    if (!c.Opcion) continue;
    const double ai = m.a[static_cast<size_t>(i)];
    Rectangulo(sup, m.X(ai - c.AX / 2), m.Fila(filas.seccion - 20), m.X(ai + c.AX / 2), px(nivel), ColorConcretoRefuerzo, true);
  }
  const int yArriba = px(nivel + d8 * s), yAbajo = px(fondoSec - d8 * s);
  Barra(sup, m.X(d8), yArriba, m.X(Lt - d8), yArriba, e1);
  Barra(sup, m.X(d8), yArriba, m.X(d8), px(nivel + (d8 + 0.2) * s), e1);
  Barra(sup, m.X(Lt - d8), yArriba, m.X(Lt - d8), px(nivel + (d8 + 0.2) * s), e1);
  Barra(sup, m.X(d8), yAbajo, m.X(Lt - d8), yAbajo, e1);
  Barra(sup, m.X(d8), yAbajo, m.X(d8), px(fondoSec - (d8 + 0.2) * s), e1);
  Barra(sup, m.X(Lt - d8), yAbajo, m.X(Lt - d8), px(fondoSec - (d8 + 0.2) * s), e1);
  const int filaBarras = px(fondoSec - d8 * s - 3 * m.E);
  int fondoRotulos = px(fondoSec);
  // The edges of each band, pixels; none where no column stands.
  std::vector<double> inicioBanda(static_cast<size_t>(n) + 2, 1e9), finBanda(static_cast<size_t>(n) + 1, -1e9);
  for (int i = 1; i <= n; ++i) {
    const ColumnaFranja& c = f.Columnas[static_cast<size_t>(i)];
    if (!c.Opcion) continue;
    const double ai = m.a[static_cast<size_t>(i)];
    const double Bi = std::max(c.B, 0.0);
    // The end bands run inwards from the outer column face less the cover; the others are centred.
    const bool primera = i == 1, ultima = i == n;
    const double p = ai - c.AX / 2 + d8, q = ai + c.AX / 2 - d8;
    const int barras = primera || ultima ? 5 : 7;
    const double paso = primera || ultima ? Bi / 4 : Bi / 6;
    double t = 0;
    for (int k = 0; k < barras; ++k, t += paso) {
      const double xb = primera ? x(p + t) + 3 * m.E : ultima ? x(q - Bi + t) - 3 * m.E : x(ai - Bi / 2 + t);
      PuntoBarra(sup, px(xb), filaBarras, 2 * m.E);
    }
    double xI, xD, xT, bandaI, bandaD;
    if (primera) {
      xI = x(p), xD = x(p + Bi) + 3 * m.E, xT = x(p + Bi / 2) + 3 * m.E, bandaI = x(p), bandaD = x(p + Bi) + 4 * m.E;
    } else if (ultima && elastica) {
      // On elastic soil the last band's line and shading reach 3 and 4 units past its inner edge.
      xI = x(q - Bi) - 3 * m.E, xD = x(q), xT = x(q - Bi / 2), bandaI = x(q - Bi) - 4 * m.E, bandaD = x(q);
    } else if (ultima) {
      xI = x(q - Bi) + 3 * m.E, xD = x(q), xT = x(q - Bi / 2) + 3 * m.E, bandaI = x(q - Bi) + 2 * m.E, bandaD = x(q);
    } else {
      xI = x(ai - Bi / 2), xD = x(ai + Bi / 2), xT = x(ai), bandaI = x(ai - Bi / 2) - (elastica ? 2 : 3) * m.E,
      bandaD = x(ai + Bi / 2) + 2 * m.E;
    }
    inicioBanda[static_cast<size_t>(i)] = bandaI;
    finBanda[static_cast<size_t>(i)] = bandaD;
    const int yc = px(fondoSec + filas.cotaBanda * m.V);
    CotaHorizontal(sup, px(xI), px(xD), yc, px(fondoSec + (filas.cotaBanda - 10) * m.V),
                   px(fondoSec + (filas.cotaBanda + 10) * m.V), PuntaCota(m), PuntaCota(m));
    const QString tb = F2(Bi);
    Medida md = MedirTexto(sup, tb, 8, m.F);
    // On elastic soil a width that would stand against its ticks or its arrowheads (its air either
    // side and a pixel past the arrowheads' backs) hangs under the ticks' ends instead.
    const double puntas = PuntaCota(m) + TamanoPuntas();
    const bool angosta = elastica && px(xD) - px(xI) < md.w + 2 * (puntas + std::max(2, md.h / 4) + 1);
    const int yAncho = angosta ? px(fondoSec + (filas.cotaBanda + 10) * m.V) + 2 : elastica ? px(yc + m.V) : yc + 1;
    RotularFranja(sup, m, tb, px(px(xT) - md.w / 2.0), yAncho, 0);
    fondoRotulos = std::max(fondoRotulos, yAncho + md.h);
    const int bajoAncho = yAncho + md.h;
    const QString ta = AceroLosa(AceroBandaPorMetro(c));
    md = MedirTexto(sup, ta, 8, m.F);
    // A band narrower than its label takes it under the band's width instead of between the ticks.
    // On elastic soil it ends a unit over the row 20 units under the section.
    const int yEntre = elastica ? px(fondoSec + 20 * m.V - md.h - m.V)
                                : ultima ? px(px(fondoSec + 5 * m.V) + m.E) : px(fondoSec + 5 * m.V) + 1;
    const int yAcero = px(xD) - px(xI) >= md.w + 4 ? yEntre : std::max(px(yc + md.h + 2 * m.V), bajoAncho + 2);
    RotularFranja(sup, m, ta, px(px(xT) - md.w / 2.0), yAcero, 0);
    fondoRotulos = std::max(fondoRotulos, yAcero + md.h);
    sup.FijarDrawMode(Superficie::ModoMascara);
    const QPoint banda[4] = {{px(bandaI), px(nivel)}, {px(bandaD), px(nivel)}, {px(bandaD), px(fondoSec)},
                             {px(bandaI), px(fondoSec)}};
    sup.FijarFillColor(kBanda);
    sup.FijarFillStyle(Superficie::RellenoSolido);
    const QPen previo = sup.SeleccionarLapiz(LapizGDI(1, 2, ColorContornoDibujo));
    sup.Poligono(banda, 4);
    sup.SeleccionarLapiz(previo);
    sup.FijarFillStyle(Superficie::RellenoTransparente);
    sup.FijarDrawMode(Superficie::ModoCopiar);
  }
  const int ym = px(nivel + filas.aumento / 2 * f.H * s);
  {
    // Half a column and 0.1 m left of the strip; on elastic soil 0.1 m left of it.
    RotularDireccion(sup, m, RotuloDireccion(elastica, 'Y'), m.X(elastica ? -0.1 : -m.a[1] - 0.1), ym);
  }
  // Mid-span: three bars at each face 0.30 m apart; the first span between two columns carries the
  // label of each face's half of the minimum steel, with a leader to a bar of each face: the first
  // where the label stands clear of the bands, left of the leaders' common point (which the text
  // would otherwise cover) or right of the bars they reach. A section too thin for the label between
  // its two rows of bars takes it left of the bars; where no span has room beside them, the label
  // stands over the first span's section with one more leader down to the common point.
  const int filaArriba = px(nivel + d8 * s + 3 * m.E), filaAbajo = filaBarras;
  const QString t = QStringLiteral(" ") + AceroLosa(AceroEntreBandas(f.D));
  const Medida md = MedirTexto(sup, t, 8, m.F);
  const int arribaRotulo = px(ym - md.h / 2.0);
  const bool entreFilas = arribaRotulo >= filaArriba + 2 * m.E + 1 && arribaRotulo + md.h <= filaAbajo - 2 * m.E - 1;
  struct Lugar {
    int tramo = 0, x = 0;
    double libre = -1e9;
  } lugar;
  for (int i = 1; i < n; ++i) {
    if (!f.Columnas[static_cast<size_t>(i)].Opcion || !f.Columnas[static_cast<size_t>(i + 1)].Opcion) continue;
    const double medio = m.a[static_cast<size_t>(i)] + f.LT[static_cast<size_t>(i)] / 2;
    // On elastic soil the bottom bar at mid-span keeps a 2-pixel radius at any zoom.
    for (int fila : {filaArriba, filaAbajo})
      for (double d : {0.0, 0.3, -0.3})
        PuntoBarra(sup, m.X(medio + d), fila, elastica && fila == filaAbajo && d == 0.0 ? 2.0 : 2 * m.E);
    if (lugar.libre >= 0) continue;
    const int izquierda = entreFilas ? px(m.X(medio) - md.w - 2 * m.E) : px(m.X(medio - 0.3) - md.w - 2 * m.E - 2);
    const int derecha = px(m.X(medio + 0.3) + 3 * m.E);
    const double libreIzq = izquierda - (finBanda[static_cast<size_t>(i)] + 3);
    const double libreDer = inicioBanda[static_cast<size_t>(i + 1)] - 3 - (derecha + md.w);
    const Lugar aqui{i, libreIzq >= 0 || libreIzq >= libreDer ? izquierda : derecha, std::max(libreIzq, libreDer)};
    if (lugar.tramo == 0 || aqui.libre >= 0) lugar = aqui;
  }
  if (lugar.tramo > 0) {
    int tramo = lugar.tramo;
    if (lugar.libre < 0) {
      for (tramo = 1; !f.Columnas[static_cast<size_t>(tramo)].Opcion || !f.Columnas[static_cast<size_t>(tramo + 1)].Opcion;)
        ++tramo;
    }
    const double medio = m.a[static_cast<size_t>(tramo)] + f.LT[static_cast<size_t>(tramo)] / 2;
    const int xl = m.X(medio + 0.3);
    // Over the section the common point stands between the middle and the right bars, so that the
    // leader down to it passes between them.
    const int xm = lugar.libre < 0 ? m.X(medio + 0.15) : m.X(medio);
    // On elastic soil the leaders end 3 pixels inside the covers at any zoom.
    Barra(sup, xm, ym, xl, elastica ? px(fondoSec - d8 * s) - 3 : filaAbajo, 1);
    Barra(sup, xm, ym, xl, elastica ? px(nivel + d8 * s) + 3 : filaArriba, 1);
    MedirTexto(sup, t, 8, m.F);
    if (lugar.libre < 0) {
      const int base = px(nivel - 6 * m.V);
      Barra(sup, xm, base + 2, xm, ym, 1);
      RotularFranja(sup, m, t, px(xm - md.w / 2.0), base - md.h, 0);
    } else {
      RotularFranja(sup, m, t, lugar.x, arribaRotulo, 0);
    }
  }
  return fondoRotulos;
}

// The rules that draw the support bars over the axes; more than one may draw at one axis.
enum class ReglaApoyo { Primero, SegundoTrasColumna, SegundoTrasVoladizo, Interior, PenultimoAntesDeColumna,
                        PenultimoAntesDeVoladizo, Ultimo };

// The support-bar diagram on row y: its dotted base line, centred on the strip between the first and
// the last axis less the cover, and over each axis with a column a bar a quarter of the spans either
// side; at the strip's ends, and towards an end axis without a column, out to the cover with a hook
// turned up 0.20 m. `ancho` gives each rule's bar width; `rotulo` the steel of axis i, written once
// per axis on row yRotulos (the last axis's on yUltimo): left-aligned after the first axis,
// right-aligned on the last bar's end, centred on the others.
void BarrasApoyos(Superficie& sup, const MarcoFranja& m, int y, int yRotulos, int yUltimo, double d8,
                  const std::function<int(ReglaApoyo)>& ancho, const std::function<QString(int)>& rotulo) {
  const DatosFranjaT& f = DatosFranja;
  const int n = m.Ejes(), nt = n - 1;
  const double L = m.a[static_cast<size_t>(n)] - m.a[1];
  LineaAPI(sup, px(m.x0 - (L / 2 - d8) * m.s), y, px(m.x0 + (L / 2 - d8) * m.s), y, 1, 2, kNegro);
  auto columna = [&](int i) { return f.Columnas[static_cast<size_t>(i)].Opcion; };
  auto luz = [&](int i) { return f.LT[static_cast<size_t>(i)]; };
  auto eje = [&](int i) { return m.a[static_cast<size_t>(i)]; };
  const int gancho = px(y - 0.2 * m.s);
  std::vector<RotuloApoyo> rotulos;
  for (int i = 1; i <= n; ++i) {
    if (!columna(i)) continue;
    struct Apoyo {
      double desde, hasta;
      int gancho;  // 0 none, -1 at its start, 1 at its end
      ReglaApoyo regla;
    };
    std::vector<Apoyo> barras;
    if (i == 1) barras.push_back({d8, eje(1) + luz(1) / 4, -1, ReglaApoyo::Primero});
    if (i == 2 && columna(1) && nt > 2)
      barras.push_back({eje(2) - luz(1) / 4, eje(2) + luz(2) / 4, 0, ReglaApoyo::SegundoTrasColumna});
    if (i == 2 && nt >= 2 && !columna(1))
      barras.push_back({eje(1) + d8, eje(2) + luz(2) / 4, -1, ReglaApoyo::SegundoTrasVoladizo});
    if (i > 2 && i < nt) barras.push_back({eje(i) - luz(i - 1) / 4, eje(i) + luz(i) / 4, 0, ReglaApoyo::Interior});
    if (i == nt && nt > 1) {
      if (columna(nt + 1))
        barras.push_back({eje(i) - luz(i - 1) / 4, eje(i) + luz(i) / 4, 0, ReglaApoyo::PenultimoAntesDeColumna});
      else
        barras.push_back({eje(i) - luz(i - 1) / 4, eje(i) + luz(i) - d8, 1, ReglaApoyo::PenultimoAntesDeVoladizo});
    }
    if (i == n) barras.push_back({eje(i) - luz(i - 1) / 4, m.Lt - d8, 1, ReglaApoyo::Ultimo});
    for (const Apoyo& b : barras) {
      const int x1 = m.X(b.desde), x2 = m.X(b.hasta), w = ancho(b.regla);
      Barra(sup, x1, y, x2, y, w);
      if (b.gancho != 0) {
        const int xg = b.gancho < 0 ? x1 : x2;
        Barra(sup, xg, y, xg, gancho, w);
      }
    }
    const QString t = rotulo(i);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    const int xt = i == 1 ? px(m.XEje(1) + m.E) : i == n ? px(m.X(m.Lt - d8) - md.w + m.E) : px(m.XEje(i) - md.w / 2.0);
    rotulos.push_back({t, xt, i == n ? yUltimo : yRotulos});
  }
  RotularApoyos(sup, m, rotulos);
}

// The strip with beam's reinforcement: the beam's elevation with its bars and stirrups, the
// span-bar and support-bar diagrams of the beam with their steel, and the cross-section of beam
// and base 2.5 times larger with the stirrup and the base's transverse bar.
void RefuerzoViga(Superficie& sup, const DatosGeneralesDisenoT& generales, bool elastica) {
  const DatosFranjaT& f = DatosFranja;
  const FilasRefuerzo filas = FilasRefuerzoViga(elastica);
  const double d8 = generales.D8;
  const double fy = generales.FY;
  AjusteFranja a = AjusteGeometria(true);
  a.metrosAbajo = filas.aumento * f.HV;
  a.unidadesAbajo = filas.seccion + 60;
  a.rotuloIzquierda = RotuloDireccion(elastica, 'X');
  a.metrosIzquierda = f.Columnas.size() > 1 ? f.Columnas[1].AX / 2 : 0;
  a.pixelesIzquierda = 10;
  if (elastica) a = AjusteElastica(a);
  MarcoFranja m;
  if (!Marco(sup, a, m)) return;
  const double s = m.s;
  const int n = m.Ejes();
  const int nt = n - 1;
  const double Lt = m.Lt;
  auto columna = [&](int i) { return f.Columnas[static_cast<size_t>(i)].Opcion; };
  auto luz = [&](int i) { return f.LT[static_cast<size_t>(i)]; };
  auto eje = [&](int i) { return m.a[static_cast<size_t>(i)]; };
  auto ax = [&](int i) { return f.Columnas[static_cast<size_t>(i)].AX; };
  const MiembroFranja* tramo = f.Miembros.data();
  if (elastica) {
    // On elastic soil the base, H high, lies under the beam's masked elevation in its own colours.
    const int y0 = px(m.y0);
    const QPoint base[4] = {{m.X(0), y0}, {m.X(Lt), y0}, {m.X(Lt), m.Y(f.H)}, {m.X(0), m.Y(f.H)}};
    PoligonoObstaculo(sup, base, 4, RGB(159, 224, 255), RGB(176, 193, 198), false);
  }
  AlzadoRigido(sup, m, true, true, true);
  // The beam's bars a unit wide on elastic soil, a pixel on the rigid strip.
  BarrasAlzado(sup, m, f.HV, d8, elastica ? std::max(1, px(m.E)) : 1, filas.gancho);
  sup.FijarFontBold(false);
  if (elastica) {
    AlturasViga(sup, m);
  } else {
    const double xe = m.XReal(0);
    DibujarCotaAltura(sup, m, px(xe - 20 * m.E), px(xe - 10 * m.E), px(xe - 30 * m.E), m.Y(f.HV), m.y0, F2(f.HV), true);
  }
  const int filaApoyos = m.Fila(filas.apoyos);
  // The beam's minimum steel; no minimum without a steel strength.
  const double minimo = fy > 0 ? 14.0 / fy * f.BV * (f.HV - d8) * 10000.0 : 0.0;
  auto acero = [&](double v) { return F2(v > minimo ? v : minimo) + QStringLiteral(" cm2"); };
  const int w2 = std::max(1, px(2 * m.E));
  // Span bars, odd spans on row 60 and even ones on row 65.
  for (int i = 1; i <= nt; ++i) {
    const int y = m.Fila(filas.tramos + (i % 2 == 1 ? 0 : 5));
    const auto [inicio, fin] = BarraTramo(m, i, d8, elastica);
    Barra(sup, m.X(inicio), y, m.X(fin), y, w2);
    // The hooks 2 pixels wide on the rigid strip, as wide as the bar on elastic soil.
    if (i == 1) Barra(sup, m.X(d8), y, m.X(d8), px(y + 0.2 * s), elastica ? w2 : 2);
    if (i == nt) Barra(sup, m.X(Lt - d8), y, m.X(Lt - d8), px(y + 0.2 * s), elastica ? w2 : 2);
    const QString t = acero(tramo[i].AsT);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(m.X(eje(i) + luz(i) / 2) - md.w / 2.0), elastica ? px(y - 2 * m.E) - md.h : y - md.h, 0);
  }
  LineaSeparador(sup, m, filas, d8);
  {
    const int derecha = elastica ? m.X(-0.1) : px(m.x0 - (ax(1) / 2 + Lt / 2) * s - 10 * m.E);
    RotularDireccion(sup, m, RotuloDireccion(elastica, 'X'), derecha, m.Fila(filas.separador));
  }
  if (elastica) {
    ApoyosElastica(sup, m, d8, filaApoyos, w2, acero);
  } else {
    // The interior bars and the last axis's stay 2 pixels wide at any zoom.
    BarrasApoyos(sup, m, filaApoyos, px(filaApoyos + m.E), px(filaApoyos + m.E), d8,
                 [&](ReglaApoyo r) { return r == ReglaApoyo::Interior || r == ReglaApoyo::Ultimo ? 2 : w2; },
                 [&](int i) { return acero(i <= nt ? tramo[i].AsI : tramo[nt].AsJ); });
  }
  // Compression steel over the middle of the spans between two columns; the stirrup legend of
  // every span over the beam.
  for (int i = 1; i <= nt; ++i) {
    const int xm = m.X(eje(i) + luz(i) / 2);
    if (columna(i) && columna(i + 1)) {
      const QString t = acero(tramo[i].AsCT);
      const Medida md = MedirTexto(sup, t, 8, m.F);
      RotularFranja(sup, m, t, px(xm - md.w / 2.0), px(filaApoyos - md.h - (elastica ? 2 : 1) * m.E), 0);
    }
    if (!(tramo[i].SeparacionEstribos > 0)) continue;
    const QString e = TextoEstribos(tramo[i].Estribo12, tramo[i].SeparacionEstribos, tramo[i].RamasEstribos);
    const Medida md = MedirTexto(sup, e, 8, m.F);
    int xe = px(xm - md.w / 2.0);
    // Over the beam, 1 pixel (on elastic soil 1 unit) clear of it; beside a cantilever, 2 pixels (2 units)
    // clear of the column's face or 3 units past it.
    // On elastic soil a single span is placed by its last axis.
    if (i == 1 && !columna(1) && !(elastica && nt == 1)) xe = px(m.X(eje(2) - ax(2) / 2) - md.w - (elastica ? 2 * m.E : 2));
    else if (i == nt && !columna(nt + 1)) xe = px(m.X(Lt - luz(nt) + ax(nt) / 2) + 3 * m.E);
    RotularFranja(sup, m, e, xe, elastica ? px(m.Y(f.HV) - md.h - m.V) : m.Y(f.HV) - md.h - 1, 0);
    // Legends wider than their spans crowd one another over a short beam: each takes the nearest
    // free place on the picture, however far, rather than stay on the stirrups.
    m.rotulos.back().zona = QRect(0, 0, m.ancho, m.alto);
    m.rotulos.back().zonaEntera = true;
  }
  // Stirrups from face to face at the spacing that divides the clear span evenly, the end ones
  // kept the cover and 5 cm from an axis without a column.
  for (int i = 1; i <= nt; ++i) {
    const double separacion = tramo[i].SeparacionEstribos / 100.0;
    const double libre = luz(i) - (ax(i) + ax(i + 1)) / 2;
    if (!(separacion > 0) || !(libre > 0)) continue;
    // A clear span shorter than half the spacing still gets a stirrup at each face.
    const int cantidad = std::max(1, static_cast<int>(RedondearEntero(libre / separacion)));
    const double d = libre / cantidad;
    double t = 0;
    for (int k = 0; k <= cantidad; ++k, t += d) {
      double xs = eje(i) + ax(i) / 2 + t;
      if (k == 0 && !columna(i)) xs = eje(i) + t + d8 + 0.05;
      if (k == cantidad && !columna(i + 1)) xs -= d8 + 0.05;
      Barra(sup, m.X(xs), m.Y(f.HV - d8), m.X(xs), m.Y(d8), 1);
    }
  }
  // Cross-section of beam and base: S pixels per metre, u metres right of the centre line and
  // v metres under the beam's top, k symbol units aside.
  const double S = filas.aumento * s;
  const int origen = m.Fila(filas.seccion - 90);
  auto SX = [&](double u, double k) { return px(m.x0 + u * S + k * m.E); };
  auto SY = [&](double v, double k) { return px(origen + (90 + k) * m.V + v * S); };
  const double B = f.B, BV = f.BV, HV = f.HV, H = f.H;
  {
    const QPoint t[8] = {{SX(-BV / 2, 0), SY(0, 0)},      {SX(-BV / 2, 0), SY(HV - H, 0)}, {SX(-B / 2, 0), SY(HV - H, 0)},
                         {SX(-B / 2, 0), SY(HV, 0)},      {SX(B / 2, 0), SY(HV, 0)},       {SX(B / 2, 0), SY(HV - H, 0)},
                         {SX(BV / 2, 0), SY(HV - H, 0)}, {SX(BV / 2, 0), SY(0, 0)}};
    PoligonoObstaculo(sup, t, 8, ColorConcretoRefuerzo, ColorContornoDibujo, true);
  }
  {
    // The base's width keeps below the beam's width label when a low surface closes the offsets up.
    const int yBV = SY(HV, 20);
    const int yB = std::max(SY(HV, 40), yBV + MedirTexto(sup, F2(BV), 8, m.F).h + 4);
    for (const auto& [ancho, y] : {std::pair{BV, yBV}, std::pair{B, yB}})
      CotaAnchoSeccion(sup, m, SX(-ancho / 2, 0), SX(ancho / 2, 0), y, SY(HV, elastica && ancho == B ? 20 : 10),
                       px(y + 10 * m.V), F2(ancho));
  }
  DibujarCotaAltura(sup, m, SX(B / 2, 20), SX(B / 2, 10), SX(B / 2, 30), SY(HV - H, 0), SY(HV, 0), F2(H));
  // The whole height: its top extension line starts at the beam's face.
  LineaCota(sup, SX(-BV / 2, -10), SY(0, 0), SX(-B / 2, -10), SY(0, 0));
  DibujarCotaAltura(sup, m, SX(-B / 2, -20), SX(-B / 2, -10), SX(-B / 2, -30), SY(0, 0), SY(HV, 0), F2(HV), true);
  {
    const QString t = (elastica ? QStringLiteral(" VIGA: (") : QStringLiteral("VIGA: (")) + F2(BV) + QStringLiteral(" x ") + F2(HV) + QStringLiteral(")");
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(SX(BV / 2, 0) + (elastica ? 4 : 3) * m.E), px(SY(0, 0) - md.h / 2.0), 0);
  }
  // The stirrup inside the beam at the cover, the base's transverse bar hooked up at both ends.
  {
    const int xi = SX(-(BV / 2 - d8), 0), xd = SX(BV / 2 - d8, 0), ya = SY(d8, 0), yb = SY(HV - d8, 0);
    Barra(sup, xi, ya, xi, yb, 1, 0, ColorContornoDibujo);
    Barra(sup, xi, yb, xd, yb, 1, 0, ColorContornoDibujo);
    Barra(sup, xd, yb, xd, ya, 1, 0, ColorContornoDibujo);
    Barra(sup, xd, ya, xi, ya, 1, 0, ColorContornoDibujo);
    const int bi = SX(-(B / 2 - d8), 0), bd = SX(B / 2 - d8, 0), gancho = SY(HV - d8 - 0.15, 0);
    // The base's bar dark on elastic soil.
    const uint32_t colorBarra = elastica ? ColorContornoDibujo : kNegro;
    Barra(sup, bi, yb, bd, yb, 1, 0, colorBarra);
    Barra(sup, bi, yb, bi, gancho, 1, 0, colorBarra);
    Barra(sup, bd, yb, bd, gancho, 1, 0, colorBarra);
    const QString t = F2(f.Asy) + QStringLiteral(" cm2/metro");
    const Medida md = MedirTexto(sup, t, 8, m.F);
    // The leader from the label's row down to the bar: on elastic soil from half the section's
    // height, with a 10-pixel stroke under the label; else from over the base.
    const int xq = SX(B / 4, 0);
    const double nivel = origen + 90 * m.V + (elastica ? HV / 2 : HV - H - d8) * S;
    const int yL = px(nivel - md.h / 2.0);
    Barra(sup, xq, yb, xq, yL, 1);
    DibujarPuntas(sup, xq, yb - 1, false, false, false, true, kNegro);
    Barra(sup, xq, yL, elastica ? xq + 10 : SX(B / 4, 10), yL, 1);
    RotularFranja(sup, m, t, SX(B / 4, 12), px(px(nivel) - md.h - (elastica ? 1 : m.E)), 0);
  }
  const int th10 = MedirTexto(sup, f.Titulo + f.Nombre, 10, m.F).h;
  const int th8 = MedirTexto(sup, QStringLiteral("R"), 8, m.F).h;
  // Over the section: on elastic soil with its top 50 and 30 units above the section, else ending there.
  const int y1 = elastica ? m.Fila(filas.seccion - 50) : px(origen + 50 * m.V) - th10;
  const int y2 = elastica ? m.Fila(filas.seccion - 30) : px(origen + 70 * m.V) - th8;
  DibujarTituloFranja(sup, m, m.X(0), y1, y2, f.Titulo, f.Nombre,
                      elastica ? QStringLiteral("REFUERZO METÁLICO EN LA BASE")
                               : QStringLiteral("REFUERZO METÁLICO EN LA VIGA Y BASE DE LA FRANJA RÍGIDA"),
                      elastica, PuntosVistaTitulo(elastica));
  Terminar(sup, m);
  // Axis lines down to the support bars, clear of their labels and of the heading under them.
  const int finEjes = elastica ? m.Fila(filas.seccion - 60) : filaApoyos;
  for (int i = 1; i <= n; ++i)
    EjeInterrumpido(sup, m.XEje(i), m.Fila(filas.ejes), finEjes, elastica ? ColorContornoDibujo : kNegro);
}

// The slab strip's reinforcement: elevation, top and bottom bar diagrams, and a section below,
// 1.5 times deep (twice on elastic soil), with the transverse bands under the columns and the bars
// of the spans.
void Refuerzo(Superficie& sup, const DatosGeneralesDisenoT& generales, bool elastica = false) {
  const DatosFranjaT& f = DatosFranja;
  const FilasRefuerzo filas = FilasRefuerzoLosa(elastica);
  const double d8 = generales.D8;
  const double alto = f.H;
  AjusteFranja a = AjusteGeometria(false);
  a.ky = 0.65;
  a.metrosAbajo = filas.aumento * f.H;
  a.unidadesAbajo = elastica ? filas.seccion + 80 : 345;
  a.rotuloIzquierda = RotuloDireccion(elastica, 'X');  // and the Y caption, as wide
  a.metrosIzquierda = (f.Columnas.size() > 1 ? f.Columnas[1].AX / 2 : 0) + 0.1;
  a.pixelesAbajo = elastica ? 20 : 40;  // the title's lines (three with the rigid strip's note)
  if (elastica) a = AjusteElastica(a);
  MarcoFranja m;
  if (!Marco(sup, a, m)) return;
  const double s = m.s;
  const int n = m.Ejes();
  const double Lt = m.Lt;
  AlzadoRigido(sup, m, false, true, true);
  sup.FijarFontBold(false);
  DibujarCotaAltura(sup, m, m.X(Lt + 0.3), m.X(Lt + 0.1), m.X(Lt + 0.5), m.Y(alto), m.y0, F2(alto));
  const int e1 = px(m.E), e2 = px(2 * m.E);
  BarrasAlzado(sup, m, alto, d8, e1, filas.gancho);
  // Steel labels per metre of width, never below the slab's minimum.
  const double minimo = f.D * 0.002 * 10000;
  auto acero = [&](double v) { return AceroLosa(std::max(v / f.B, minimo)); };
  // Top layer: one bar per span.
  for (int i = 1; i < n; ++i) {
    const double ai = m.a[static_cast<size_t>(i)];
    const int y = m.Fila(filas.tramos + (i % 2 == 1 ? 0 : 5));
    const auto [inicio, fin] = BarraTramo(m, i, d8, elastica);
    Barra(sup, m.X(inicio), y, m.X(fin), y, e2);
    if (i == 1) Barra(sup, m.X(d8), y, m.X(d8), px(y + 0.2 * s), e2);
    if (i == n - 1) Barra(sup, m.X(Lt - d8), y, m.X(Lt - d8), px(y + 0.2 * s), e2);
    const QString t = acero(f.Miembros[static_cast<size_t>(i)].AsT);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(m.X(ai + f.LT[static_cast<size_t>(i)] / 2) - md.w / 2.0), y - md.h - (elastica ? 2 : 1), 0);
  }
  LineaSeparador(sup, m, filas, d8);
  {
    RotularDireccion(sup, m, RotuloDireccion(elastica, 'X'), m.X(elastica ? -0.1 : -m.a[1] - 0.1), m.Fila(filas.separador));
  }
  // Bottom layer: a bar over each column, a quarter of the spans either side.
  const int yb = m.Fila(filas.apoyos);
  if (elastica) {
    ApoyosElastica(sup, m, d8, yb, e2, acero);
  } else {
    // Towards an end axis without a column the bar is 1 pixel wide; the last axis's steel a pixel
    // under its row at every zoom, the others a unit.
    BarrasApoyos(sup, m, yb, px(yb + m.E), yb + 1, d8,
                 [&](ReglaApoyo r) { return r == ReglaApoyo::SegundoTrasVoladizo || r == ReglaApoyo::PenultimoAntesDeVoladizo ? 1 : e2; },
                 [&](int g) {
                   return acero(g < n ? f.Miembros[static_cast<size_t>(g)].AsI : f.Miembros[static_cast<size_t>(n - 1)].AsJ);
                 });
  }
  for (int i = 1; i < n; ++i) {
    if (!f.Columnas[static_cast<size_t>(i)].Opcion || !f.Columnas[static_cast<size_t>(i + 1)].Opcion) continue;
    const QString t = acero(f.Miembros[static_cast<size_t>(i)].AsCT);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(m.X(m.a[static_cast<size_t>(i)] + f.LT[static_cast<size_t>(i)] / 2) - md.w / 2.0),
                  elastica ? yb - md.h - 2 : px(yb - md.h - m.E), 0);
  }
  const int bajoSeccion = SeccionTransversalLosa(sup, m, d8, elastica);
  // Below the band widths and, for bands narrower than their label, the band steel under them;
  // on elastic soil never closer to them than a third of the title's height.
  const double fondoSeccion = m.y0 + filas.seccion * m.V + filas.aumento * f.H * s;
  if (elastica) {
    int y1 = px(fondoSeccion + 60 * m.V);
    sup.FijarFontBold(true);
    y1 = std::max(y1, bajoSeccion + std::max(4, MedirTexto(sup, f.Titulo, 10, m.F).h / 3));
    sup.FijarFontBold(false);
    // On elastic soil every steel label carries its unit per metre: no note under the title.
    DibujarTituloFranja(sup, m, m.X(0), y1, px(y1 + 20 * m.V), f.Titulo, f.Nombre, QStringLiteral("REFUERZO METÁLICO EN LA BASE"),
                        true, PuntosVistaTitulo(true));
  } else {
    // The heading 50 units under the section, the title 20 lower and a twentieth of the drawn depth
    // more, the note 40 under the heading; all three go down together only as far as the band
    // widths and steel under the section need, a quarter of a line clear of them.
    const int altoTitulo = MedirTexto(sup, f.Titulo, 10, m.F).h;
    const int y1Pieza = px(fondoSeccion + 50 * m.V);
    const int bajada = std::max(0, bajoSeccion + std::max(2, altoTitulo / 4) - y1Pieza);
    const int y1 = y1Pieza + bajada;
    DibujarTituloFranja(sup, m, m.X(0), y1, px(fondoSeccion + 70 * m.V + 0.05 * f.H * s) + bajada, f.Titulo, f.Nombre,
                        QStringLiteral("REFUERZO METÁLICO EN LA LOSA RÍGIDA"), false, PuntosVistaTitulo(false));
    const QString nota = QStringLiteral("Nota: El Refuerzo se muestra en cm2/(metro lineal)").toUpper();
    const int lineas = altoTitulo + MedirTexto(sup, nota, 8, m.F).h + 2;
    MedirTexto(sup, nota, 9, m.F);
    RotularFranja(sup, m, nota, m.X(0), std::max(px(fondoSeccion + 90 * m.V) + bajada, y1 + lineas), 0);
  }
  Terminar(sup, m);
  for (int i = 1; i <= n; ++i)
    EjeInterrumpido(sup, m.XEje(i), m.Fila(filas.ejes), m.Fila(filas.seccion - 20), elastica ? ColorContornoDibujo : kNegro);
}

// ---- the strip on elastic soil ----

// The joints of the spring model: abscissa from the drawn left end (m), and the member each
// span position falls in.
double AbscisaJunta(const MarcoFranja& m, int k) { return m.a[1] + DatosFranja.Juntas[static_cast<size_t>(k)].X; }

bool ModeloElastico() {
  const DatosFranjaT& f = DatosFranja;
  return f.NumeroJuntas >= 2 && f.Juntas.size() > static_cast<size_t>(f.NumeroJuntas);
}

// A soil spring hanging from the underside at joint x: a zigzag down to 18 units, a stem to 24
// and its foot 4 units either side.
void Resorte(Superficie& sup, const MarcoFranja& m, int x) {
  const double f = m.V;
  const int y0 = m.y0;
  const QPoint p[] = {{x, y0},
                      {px(x - 6 * m.E), px(y0 + 6 * f)},
                      {px(x + 6 * m.E), px(y0 + 12 * f)},
                      {x, px(y0 + 18 * f)},
                      {x, px(y0 + 24 * f)}};
  for (size_t k = 0; k + 1 < std::size(p); ++k) Barra(sup, p[k].x(), p[k].y(), p[k + 1].x(), p[k + 1].y(), 1);
  Barra(sup, px(x - 4 * m.E), px(y0 + 24 * f), px(x + 4 * m.E), px(y0 + 24 * f), 1);
}

// Each spring, and with FlagJuntas its joint's number: a pink disc of radius 3 units on the
// underside and the number over it.
void Resortes(Superficie& sup, const MarcoFranja& m) {
  if (!ModeloElastico()) return;
  for (int k = 1; k <= DatosFranja.NumeroJuntas; ++k) {
    const int x = m.X(AbscisaJunta(m, k));
    Resorte(sup, m, x);
    if (FlagJuntas == 0) continue;
    CirculoLleno(sup, x, m.y0, 3 * m.E, kMomento);
    const QString t = QString::number(k);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(x - md.w / 2.0), px(m.y0 - 3 * m.E - md.h), 0);
  }
}

// The spring reactions under the springs: a dark-blue line from 30 to 46 units below the
// underside with its head up (pushing the strip) or, in uplift, down at its lower end, and the
// value times `factor` turned, `aire` pixels below the line. The row's unit stands left of the strip.
void ReaccionesResortes(Superficie& sup, const MarcoFranja& m, double factor, const QString& rotulo, double aire) {
  const DatosFranjaT& f = DatosFranja;
  constexpr uint32_t kAzulOscuro = RGB(0, 0, 160);
  for (int k = 1; k <= f.NumeroJuntas; ++k) {
    const double ry = f.Juntas[static_cast<size_t>(k)].Ry;
    const int x = m.X(AbscisaJunta(m, k));
    const int ya = px(m.y0 + 30 * m.V), yb = px(m.y0 + 46 * m.V);
    Barra(sup, x, ya, x, yb, 1, 0, kAzulOscuro);
    if (ry >= 0) DibujarPuntas(sup, x, ya, false, false, true, false, kAzulOscuro);
    else DibujarPuntas(sup, x, yb, false, false, false, true, kAzulOscuro);
    const QString t = F3(factor * ry);
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(x - md.h / 2.0), px(yb + md.w + aire), 90);
  }
  const Medida md = MedirTexto(sup, rotulo, 8, m.F);
  RotularFranja(sup, m, rotulo, px(m.XReal(-m.a[1] - 0.2)) - md.w, px(m.y0 + 38 * m.V - md.h / 2.0), 0);
}

// Factored shear and moment along span i at x from axis i, from the members' end values: the
// shear is constant along a member (the springs act at the joints) and the moment linear.
ValoresDiagrama SolicitacionElastica(const MarcoFranja& m, int i, double x) {
  const DatosFranjaT& f = DatosFranja;
  const double X = m.a[static_cast<size_t>(i)] + x;
  // The member holding X; at a span's start the one leaving its axis, at its end the one arriving,
  // so that the shear and moment jump at a column on its axis.
  const bool inicio = x <= 1e-9;
  const auto pasada = [&](int j) { return inicio ? AbscisaJunta(m, j) <= X + 1e-9 : AbscisaJunta(m, j) < X - 1e-9; };
  // The joints lie in order along the strip: the first member from 1 whose end joint is not
  // passed, found by halves (the diagrams ask every station of a long strip).
  int k = 1, ultimo = f.NumeroJuntas - 1;
  while (k < ultimo) {
    const int medio = k + (ultimo - k) / 2;
    if (pasada(medio + 1)) k = medio + 1;
    else ultimo = medio;
  }
  const JuntaFranja& a = f.Juntas[static_cast<size_t>(k)];
  const JuntaFranja& b = f.Juntas[static_cast<size_t>(k) + 1];
  const double xa = AbscisaJunta(m, k), xb = AbscisaJunta(m, k + 1);
  const double t = xb > xa ? std::clamp((X - xa) / (xb - xa), 0.0, 1.0) : 0.0;
  ValoresDiagrama v;
  v.V = f.FS * a.V;
  // Bottom face in tension positive: drawn below the line, as the support moments of the rigid strip.
  v.M = -f.FS * (a.MI + (b.MJ - a.MI) * t);
  return v;
}

void DiagramasElastica(Superficie& sup, bool viga) {
  const DatosFranjaT& f = DatosFranja;
  const double alto = viga ? f.HV : f.H;
  // Symbol units: the shear's row under the underside, the largest value's reach from its row (the
  // moment's row lies 130 under the shear's), the distances' row and the title's under the shear's.
  const double filaV = viga ? 170 : 150, alcance = viga ? 60 : 50;
  const double filaDistancias = viga ? 210 : 200, filaTitulo = viga ? 180 : 190;
  AjusteFranja a = AjusteElastica(AjusteGeometria(viga));
  a.metrosAbajo = 0;
  a.unidadesAbajo = filaV + filaTitulo + alcance + 5;
  a.pixelesAbajo = 30;  // the title's two lines
  MarcoFranja m;
  if (!ModeloElastico() || !Marco(sup, a, m)) return;
  // The span chain runs through the column stubs: under the springs stand their reactions.
  AlzadoRigido(sup, m, viga, false, true, -(alto + 0.25) * m.s / m.V);
  Resortes(sup, m);
  // The values 2 pixels under their arrows on a slab, 2 units with a beam.
  ReaccionesResortes(sup, m, f.FS, QStringLiteral("RU (tf)"), viga ? 2 * m.V : 2);
  sup.FijarFontBold(false);
  if (viga) AlturasViga(sup, m);
  else DibujarCotaAltura(sup, m, m.X(m.Lt + 0.3), m.X(m.Lt + 0.1), m.X(m.Lt + 0.5), m.Y(alto), m.y0, F2(alto));
  const std::vector<double> luces = LucesFranja();
  const auto solicitacion = [&](int i, double x) { return SolicitacionElastica(m, i, x); };
  double vMax = 0, mMax = 0;
  for (int k = 1; k <= f.NumeroJuntas; ++k) {
    const JuntaFranja& j = f.Juntas[static_cast<size_t>(k)];
    vMax = std::max(vMax, std::fabs(f.FS * j.V));
    mMax = std::max({mMax, std::fabs(f.FS * j.MI), std::fabs(f.FS * j.MJ)});
  }
  const int baseCortante = m.Fila(filaV), baseMomento = px(baseCortante + 130 * m.V);
  const double escalaV = vMax > 0 ? alcance / vMax * m.V : 0.0, escalaM = mMax > 0 ? alcance / mMax * m.V : 0.0;
  // Member by member: the shear constant over each member (positive above its line), the moment
  // from the member's start to its end value (positive below its line).
  for (int k = 1; k < f.NumeroJuntas; ++k) {
    const JuntaFranja& ja = f.Juntas[static_cast<size_t>(k)];
    const JuntaFranja& b = f.Juntas[static_cast<size_t>(k) + 1];
    const int x1 = m.X(AbscisaJunta(m, k)), x2 = m.X(AbscisaJunta(m, k + 1));
    const int yv = px(baseCortante - f.FS * ja.V * escalaV);
    const QPoint corte[4] = {{x1, baseCortante}, {x2, baseCortante}, {x2, yv}, {x1, yv}};
    PoligonoLleno(sup, corte, 4, kCorte, kAzul);
    const QPoint momento[4] = {{x1, baseMomento}, {x2, baseMomento}, {x2, px(baseMomento + f.FS * b.MJ * escalaM)},
                               {x1, px(baseMomento + f.FS * ja.MI * escalaM)}};
    PoligonoLleno(sup, momento, 4, kMomento, kRojo);
    // Values stand clear of the bars, not only of their tops.
    RegistrarPanelObstaculo(sup, x1, x2, baseCortante, yv, yv);
    RegistrarPanelObstaculo(sup, x1, x2, baseMomento, momento[3].y(), momento[2].y());
  }
  // The moment's reach under its row, none when every moment is 0.
  const double alcanceM = mMax > 0 ? alcance * m.V : 0.0;
  MedidasDiagramas medidas;
  // The axis lines from 73 units under the strip to 140 (125 with a beam) under the shear's row past
  // the moment's reach; the dotted line reaches a span's largest moment (stops 20 short with a beam)
  // and its value stands 2 over it; a slab's support moments 2 under their ends.
  medidas.ejesDesde = m.Fila(73);
  medidas.ejesHasta = px(baseCortante + (viga ? 125 : 140) * m.V + alcanceM);
  medidas.xNombres = px(m.X(0) - 15 * m.E);
  medidas.lineaSobrePico = viga ? 20 : 0;
  medidas.rotuloSobrePico = 2;
  medidas.bajoApoyo = viga ? 0 : 2;
  medidas.progresiva = 8;
  // The service values, which the diagrams print factored, show in two decimals.
  medidas.factor = f.FS;
  medidas.decimales = 2;
  medidas.paneles = false;
  DibujarDiagramasFranja(sup, m, luces, solicitacion, baseCortante, baseMomento, escalaV, escalaM,
                         px(baseCortante + filaDistancias * m.V), medidas, true, [&](int i) {
                           // Each span's largest moment as the analysis found it, factored, drawn above its row.
                           const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
                           return MaximoTramo{t.LMax, f.FS * t.MMax};
                         },
                         [&](int i) {
                           // The shears the results sheet prints for the span's first and last members.
                           const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
                           return CortantesTramo{f.FS * t.VuI, f.FS * t.VuJ};
                         });
  // The title under the moment diagram's reach.
  const int y1 = px(baseCortante + filaTitulo * m.V + alcanceM);
  const int h10 = MedirTexto(sup, f.Titulo + f.Nombre, 10, m.F).h;
  // The values drawn are the service results times FS: the title says they are factored.
  DibujarTituloFranja(sup, m, m.X(0), y1, px(baseCortante + (filaTitulo + 5) * m.V + alcanceM) + h10, f.Titulo, f.Nombre,
                      QStringLiteral("DIAGRAMA DE CORTES Y MOMENTOS (MAYORADOS)"), true, PuntosVistaTitulo(true));
  Terminar(sup, m);
}

// Spring reactions under the springs, and lower down the springs' displacements: their values, a
// dotted reference line and a band 15 units thick that follows the displaced joints (the least
// displaced on the line, the most 0.3 m of the drawing below it), with the joints' loads on it.
void ReaccionesElastica(Superficie& sup, bool viga) {
  const DatosFranjaT& f = DatosFranja;
  const double alto = viga ? f.HV : f.H;
  AjusteFranja a = AjusteElastica(AjusteGeometria(viga));
  a.metrosAbajo = 0.3;
  a.unidadesAbajo = 430;
  MarcoFranja m;
  if (!ModeloElastico() || !Marco(sup, a, m)) return;
  AlzadoRigido(sup, m, viga, false, false, -(alto + 0.25) * m.s / m.V);
  Resortes(sup, m);
  sup.FijarFontBold(false);
  if (viga) AlturasViga(sup, m);
  else DibujarCotaAltura(sup, m, m.X(m.Lt + 0.3), m.X(m.Lt + 0.1), m.X(m.Lt + 0.5), m.Y(alto), m.y0, F2(alto));
  ReaccionesResortes(sup, m, 1.0, QStringLiteral("R (tf)"), 2 * m.V);
  const int nj = f.NumeroJuntas;
  double dMin = f.Juntas[1].DY, dMax = f.Juntas[1].DY;
  for (int k = 1; k <= nj; ++k) {
    dMin = std::min(dMin, f.Juntas[static_cast<size_t>(k)].DY);
    dMax = std::max(dMax, f.Juntas[static_cast<size_t>(k)].DY);
  }
  const double rango = dMax - dMin;
  const double g = rango > 0 ? 0.3 * FactorZoom / rango : FactorZoom;
  const auto bajada = [&](int k) { return (f.Juntas[static_cast<size_t>(k)].DY - dMin) * g * m.s; };
  const auto xj = [&](int k) { return m.X(AbscisaJunta(m, k)); };
  const int yD = px(m.y0 + 100 * m.V), yB = px(yD + 140 * m.V);
  const double tope = yB - 15 * m.V;
  for (int k = 1; k < nj; ++k) LineaAPI(sup, xj(k), px(tope), xj(k + 1), px(tope), 1, 2, ColorContornoDibujo);
  constexpr uint32_t kBandaDesplazamientos = RGB(255, 236, 185), kFlechaBanda = RGB(165, 191, 235);
  for (int k = 1; k <= nj; ++k) {
    const JuntaFranja& j = f.Juntas[static_cast<size_t>(k)];
    // Metres with the six decimals of the results window's joints table.
    const QString d = Formato(j.DY, QStringLiteral("0.000000"));
    const Medida md = MedirTexto(sup, d, 8, m.F);
    RotularFranja(sup, m, d, px(xj(k) - md.h / 2.0), px(yD + md.w + 2 * m.V), 90);
    if (k < nj) {
      const QPoint banda[4] = {{xj(k), px(yB + bajada(k))},
                               {xj(k + 1), px(yB + bajada(k + 1))},
                               {xj(k + 1), px(tope + bajada(k + 1))},
                               {xj(k), px(tope + bajada(k))}};
      PoligonoLleno(sup, banda, 4, kBandaDesplazamientos, ColorContornoDibujo);
      sup.RegistrarObstaculo(QLineF(banda[0], banda[1]), 1);
      sup.RegistrarObstaculo(QLineF(banda[2], banda[3]), 1);
    }
  }
  // The loads on the band, each after both segments that meet at its joint.
  for (int k = 1; k <= nj; ++k)
    if (f.Juntas[static_cast<size_t>(k)].P != 0.0)
      DibujarFlechas(sup, xj(k), px(tope + bajada(k)) - px((viga ? 3 : 1) * m.V), false, false, false, true, kFlechaBanda, px(10 * m.E),
                     px(3 * m.E), px(35 * m.V));
  {
    const QString t = QStringLiteral("DY (m)");
    const Medida md = MedirTexto(sup, t, 8, m.F);
    RotularFranja(sup, m, t, px(m.XReal(-m.a[1] - 0.2)) - md.w, px(yD + 2 * m.V), 0);
  }
  // The title 200 units under the displacements' row, lower only where the band, deeper as the
  // view is zoomed, would come within 10 units of it.
  const double fondoBanda = yB + (rango > 0 ? 0.3 * FactorZoom : 0.0) * m.s;
  const int y1 = std::max(px(yD + 200 * m.V), px(fondoBanda + 10 * m.V));
  DibujarTituloFranja(sup, m, m.X(0), y1, px(y1 + 20 * m.V), f.Titulo, f.Nombre,
                      QStringLiteral("Reacciones en toneladas y Desplazamientos en los Resortes en metros").toUpper(), true,
                      PuntosVistaTitulo(true));
  Terminar(sup, m);
}

}  // namespace

void DibujarGeometriaLosa(Superficie& superficie) { Geometria(superficie, false); }
void DibujarGeometriaViga(Superficie& superficie) { Geometria(superficie, true); }
void DibujarDiagramasLosa(Superficie& superficie) { Diagramas(superficie, false); }
void DibujarDiagramasViga(Superficie& superficie) { Diagramas(superficie, true); }
void DibujarRefuerzoLosa(Superficie& superficie, const DatosGeneralesDisenoT& generales) {
  Refuerzo(superficie, generales);
}
void DibujarRefuerzoViga(Superficie& superficie, const DatosGeneralesDisenoT& generales) {
  RefuerzoViga(superficie, generales, false);
}

void DibujarVistaFranjaElastica(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales) {
  const bool viga = DatosFranja.OpcionViga;
  if (vista == 0) Geometria(superficie, viga, true);
  else if (vista == 1) DiagramasElastica(superficie, viga);
  else if (vista == 2) {
    if (viga) RefuerzoViga(superficie, generales, true);
    else Refuerzo(superficie, generales, true);
  }
  else if (vista == 3) ReaccionesElastica(superficie, viga);
}

void DibujarVistaFranjaRigida(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales) {
  const bool viga = DatosFranja.OpcionViga;
  if (vista == 0) Geometria(superficie, viga);
  else if (vista == 1) Diagramas(superficie, viga);
  else if (vista == 2) {
    if (viga) RefuerzoViga(superficie, generales, false);
    else Refuerzo(superficie, generales);
  }
}

}  // namespace cimbra
