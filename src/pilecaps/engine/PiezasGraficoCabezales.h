#pragma once
// The toolkit every pile-cap drawing shares (the canvas and its fitted scale, views, labels,
// dimension chains, bodies, loads and title) and the polygon caps' layout that both the
// geometry and the reinforcement views draw on.
#include <QPointF>
#include <QString>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <utility>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "pilecaps/engine/GraficoCabezales.h"

namespace cimbra::grafico_cabezales {

constexpr uint32_t kCotaCab = ColorCotaDibujo;
constexpr uint32_t kPiloteAlzado = RGB(204, 215, 217);
constexpr uint32_t kPilotePlanta = RGB(140, 145, 144);
constexpr uint32_t kAceroCab = RGB(0, 0, 0);
constexpr uint32_t kEstriboCab = RGB(0, 0, 255);
constexpr uint32_t kTextoBotonCab = 0x80000012u;  // the system's button-text colour

inline int I(double v) { return RedondearPixel(v); }
inline QString F2(double v) { return Formato(v, QStringLiteral("0.00")); }

// The drawing's scale and the factor by which labels, offsets and symbols follow the zoom.
// s: pixels per metre; z: EscalaDibujo's text and symbol factor (t2 = t3). The labels are placed
// once the whole drawing stands (Cerrar, or when the drawing ends), so that each keeps off every
// line, tick and arrowhead, also those drawn after it was asked for; each is kept in the font and
// colour it was measured and asked in.
struct Lienzo : VistaDibujo {
  explicit Lienzo(Superficie& superficie) : sup(superficie) {}
  Lienzo(const Lienzo&) = delete;
  ~Lienzo() {
    if (etiquetas && !etiquetas->Vacia()) etiquetas->Colocar();
  }
  Superficie& sup;
  double& t = z;
  int xc = 0, yc = 0;
  std::optional<EtiquetasPendientes> etiquetas;  // from the moment the scale is known (Ajustar)
};

// A view: its centre in whole pixels; model points in metres from it, y downwards.
struct Vista : VistaDibujo {
  Vista(int cx, int cy, double escala) : x(cx), y(cy) { s = escala; }
  int x = 0, y = 0;
  int X(double u) const { return I(x + u * s); }
  int Y(double v) const { return I(y + v * s); }
  // With an offset in pixels (k x t) added before the single conversion.
  int Xk(double u, double k) const { return I(x + u * s + k); }
  int Yk(double v, double k) const { return I(y + v * s + k); }
};

// The scale from the two candidates (the smaller; equal ones give the width's), the zoom and
// EscalaDibujo, and the centre. False, with EscalaDibujo untouched, when the surface gives no scale.
inline bool Ajustar(Lienzo& L, double candidatoAncho, double candidatoAlto) {
  const double escogido = candidatoAncho > candidatoAlto ? candidatoAlto : candidatoAncho;
  if (!EscalarDibujo(escogido, L.s, L.t)) return false;
  if (!L.etiquetas) L.etiquetas.emplace(L.sup, L.t);
  L.xc = I(static_cast<float>(L.sup.ScaleWidth()) / 2.0f + DesplazamientoX);
  L.yc = I(static_cast<float>(L.sup.ScaleHeight()) / 2.0f + DesplazamientoY);
  return true;
}

using Medida = MedidaTexto;

// The 1-pile cap's views stand L1/2 + 0.4 m either side of the middle, its elevation's depth "H >= "
// left of the line L1/2 + 0.15 m out from the cap: on a tall narrow drawing the width candidate
// `ancho` would push that value off the left edge, so it is held to the scale that keeps it on.
inline double AnchoConAlturaDentro(Lienzo& L, double ancho) {
  const DatosCabezalT& c = DatosCabezal;
  const Medida m = MedirTexto(L.sup, QStringLiteral("H >= ") + F2(c.H), 8, L.t);
  const double margen = (L.sup.ScaleWidth() / 2.0 - m.w - 8) / (c.L1 + 0.55);
  return margen > 0 ? std::min(ancho, margen) : ancho;
}

inline void Etiqueta(Lienzo& L, const QString& texto, int x, int y, double angulo = 0) {
  L.etiquetas->TextoComoEsta(texto, QPoint(x, y), angulo);
}

// A dimension's value, that takes a leader back to its dimension line `pieza` (pixels) where the
// placement moves it further than its air.
inline void ValorDeCota(Lienzo& L, const QString& texto, int x, int y, const QLineF& pieza, double angulo = 0) {
  Etiqueta(L, texto, x, y, angulo);
  L.etiquetas->DeCota(pieza);
}

// Two level labels in the same font, `debajo` at row `yDebajo` under `texto`: placed as one block,
// so that where their places are taken both move and the second stays under the first. A block
// asked for above the surface's top edge starts on it, where it can be read.
inline void EtiquetaYDebajo(Lienzo& L, const QString& texto, const QString& debajo, int x, int y, int yDebajo) {
  const int bajada = std::max(0, -y);
  L.etiquetas->LineasComoEstan({texto, debajo}, QPoint(x, y + bajada), yDebajo - y);
}

// One row of values at the drawing's scale, metres: a value's height and 4 pixels of air. Rows of
// dimensions keep at least this apart (and this clear of the faces and pile heads they stand under),
// so that a small drawing, a printed page's, never pushes a value off its own line onto the next.
inline int TamanoPunta() {
  const int n = RedondearEntero(EscalaDibujo.FactorSimbolo * 4);
  return n == 0 ? 4 : n;
}
inline double FilaDeRotulo(Lienzo& L) {
  return (MedirTexto(L.sup, QStringLiteral("0.00"), 8, L.t).h + TamanoPunta() + 4) / L.s;
}

// The rows under a one-pile cap drop, on a small drawing, from their places 0.15 (pile diameter),
// 0.3 (cut pile head's end) and 0.45 m (overall length) under the elevation's underside, and 0.25
// (chain) and 0.5 m (overall length) out from the plan's face. The diameter is written across its
// line inside the head: the line keeps half a value and its air below the underside, the head
// reaches as far below the line. The plan's rows keep a value's height apart.
struct FilasUnPilote {
  double diametro, bajadaAlzado, bajadaCadena, bajadaTotal;
};
inline FilasUnPilote FilasDeUnPilote(Lienzo& L) {
  const Medida m = MedirTexto(L.sup, F2(DatosCabezal.Diam), 8, L.t);
  const double medio = (m.h / 2.0 + AireDeCota(m.h)) / L.s;
  const double diametro = std::max(0.15, medio);
  const double renglon = FilaDeRotulo(L), cadena = std::max(0.25, renglon);
  return {diametro, std::max(0.0, diametro + medio - 0.3), cadena - 0.25, std::max(0.5, cadena + renglon) - 0.5};
}

// Whether a value `ancho` long, its letters `alto` high, fits along a segment `largo` pixels long
// between the arrowheads at its ends: each head's length, its tip's pixel inside the end and the
// value's air (a quarter of its height, at least 2 pixels) on either side.
inline bool CabeEntrePuntas(double largo, int ancho, int alto) {
  const int aire = AireDeCota(alto);
  const int punta = TamanoPunta() + std::max(1, RedondearEntero(EscalaDibujo.FactorSimbolo));
  return ancho <= largo - 2 * (punta + aire);
}

// Whether such a value fits between the witness lines at the segment's ends, its air clear of
// each: lifted over the arrowheads it still reads as the segment's.
inline bool CabeEntreTestigos(double largo, int ancho, int alto) {
  return ancho <= largo - 2 * AireDeCota(alto);
}

// Where a value `ancho` pixels wide, `alto` high, stands along the segment x1..x2 of a chain:
// centred on it when it fits between the segment's arrowheads, else outside the chain's end when
// the segment is the first or the last, 3 pixels beyond its witness line, on the chain's own row.
inline int XValorCadena(int x1, int x2, int ancho, int alto, bool primero, bool ultimo) {
  if (CabeEntrePuntas(x2 - x1, ancho, alto) || !(primero || ultimo)) return I((x1 + x2) / 2.0 - ancho / 2.0);
  return primero ? x1 - ancho - 3 : x2 + 3;
}

// The box of a chain's first value (row y, its first segment x1..x2) where it leaves its segment
// and stands left of the first witness line; empty where it stands on its segment.
inline QRect PrimerValorFuera(Lienzo& L, const QString& texto, int x1, int x2, int y) {
  const Medida m = MedirTexto(L.sup, texto, 8, L.t);
  if (CabeEntrePuntas(x2 - x1, m.w, m.h)) return {};
  return QRect(XValorCadena(x1, x2, m.w, m.h, true, false), y - m.h, m.w, m.h);
}

// The pixels a turned value `m` keeps from the vertical chain line it stands left of, at least:
// its air past the chain's arrowheads.
inline int ApartadoDeLaCadena(const Medida& m) { return TamanoPuntas() + AireDeCota(m.h); }

// Where a turned value `m` of a plan's left face chain (line at x) asks to stand, left edge x0 and
// lower end y0: no nearer the line than its arrowheads and air allow (on a small drawing the room to
// the witness lines' end shrinks onto them), and, where it would meet the box `bajo` under it, that
// box's air above it.
inline QPoint LugarCaraGirada(int x, int x0, int y0, const Medida& m, const QRect& bajo = {}) {
  x0 = std::min(x0, x - ApartadoDeLaCadena(m) - m.h);
  const int aire = AireDeCota(m.h);
  if (!bajo.isEmpty() && QRect(x0, y0 - m.w, m.h, m.w).intersects(bajo.adjusted(-aire, -aire, aire, aire)))
    y0 = bajo.top() - aire;
  return {x0, y0};
}

// The lower end (pixel row) of a tick at x that runs down towards a chain's overall value `total`,
// centred at xTotal and standing on row yTotal: the tick's own end `fin`, or, where it would come
// within the value's air, 4 pixels above the value's top (the placement lifts a value 2 pixels
// off its own line and keeps a line's pixel and a half clear of it), so that the value keeps its
// place at the centre instead of stepping aside for the tick.
inline int FinSobreTotal(Lienzo& L, int x, int fin, double xTotal, int yTotal, const QString& total) {
  const Medida m = MedirTexto(L.sup, total, 8, L.t);
  if (std::abs(x - xTotal) > m.w / 2.0 + 2) return fin;
  return std::min(fin, yTotal - m.h - 4);
}

// ---- arrowheads, one-pixel red lines ----

// An arrowhead with its tip at (x, y) pointing (dx, dy), and its outline kept off by the labels: a
// value between two heads may stand as near them as to any line (a pen as wide as the head along
// its axis reached a head's length past its base, and put values that fit between the heads
// outside their chain).
inline void Punta(Lienzo& L, int x, int y, int dx, int dy) {
  DibujarPuntas(L.sup, x, y, dx < 0, dx > 0, dy < 0, dy > 0, kCotaCab);
  const int n = TamanoPunta();
  const QPointF punta(x, y), base(x - dx * n, y - dy * n), lado(-dy * n, dx * n);
  L.sup.RegistrarObstaculo(QLineF(punta, base + lado), 1);
  L.sup.RegistrarObstaculo(QLineF(punta, base - lado), 1);
  L.sup.RegistrarObstaculo(QLineF(base + lado, base - lado), 1);
}
inline void PuntaIzquierda(Lienzo& L, int x, int y) { Punta(L, I(x + L.t), y, -1, 0); }
inline void PuntaDerecha(Lienzo& L, int x, int y) { Punta(L, I(x - L.t), y, 1, 0); }
inline void PuntaArriba(Lienzo& L, int x, int y) { Punta(L, x, y + 1, 0, -1); }
inline void PuntaAbajo(Lienzo& L, int x, int y) { Punta(L, x, I(y - L.t), 0, 1); }

// A length a chain prints, as the sheet and the report print it too: two decimals, a third where it
// is a half centimetre (B 0.325 and E 0.875 on piles of 0.35, G 0.885), so that a chain of such
// pieces adds up to its overall length as printed.
inline QString FC(double v) { return Formato(LargoCadena(v), QLatin1String(PatronCadena)); }

// A chain's values: each quantity as the result sheet prints it.
inline QStringList Valores(std::initializer_list<double> cantidades) {
  QStringList textos;
  for (double v : cantidades) textos << FC(v);
  return textos;
}
// B, the two pieces between the edges as they print (GEnCadena, FEnCadena), B.
inline QStringList ValoresEntreBordes(double borde, double pieza) {
  return {FC(borde), FC(pieza), FC(pieza), FC(borde)};
}
// `n` equal pieces of length v.
inline QStringList Repetido(int n, double v) { return QStringList(static_cast<qsizetype>(std::max(0, n)), FC(v)); }
// The halves of `espacios` spacings E side by side (the axes of a row standing between the piles
// of the next): each spacing's two halves add up to E as it prints. A spacing of an odd number of
// half centimetres has no two equal halves that print: its larger half stands outermost, so that
// the chain reads the same from either end (0.875 gives 0.44 | 0.435 | 0.435 | 0.44).
inline QStringList MediosEspacios(int espacios, double E) {
  const long long medios = std::llround(LargoCadena(E) * 200), menor = medios / 2, mayor = medios - menor;
  QStringList textos;
  for (int k = 0; k < espacios; ++k) {
    const bool izquierda = 2 * k + 1 <= espacios;
    for (long long pieza : {izquierda ? mayor : menor, izquierda ? menor : mayor})
      textos << Formato(pieza / 200.0, QLatin1String(PatronCadena));
  }
  return textos;
}
// The segments between the marks, where a chain gives no quantity of its own.
inline QStringList TextosPiezas(const std::vector<double>& marcas) {
  QStringList textos;
  for (size_t i = 0; i + 1 < marcas.size(); ++i) textos << FC(marcas[i + 1] - marcas[i]);
  return textos;
}

// Where a chain's values stand.
enum class Rotulo {
  Sobre,          // horizontal chain: standing on the line
  Debajo,         // horizontal chain: hanging 3 pixels below it
  Derecha90,      // vertical chain: turned, reading upwards, its corner on the line
  Izquierda90,    // vertical chain: turned, left of the line with a 2-pixel gap
  Ninguno,
};

// A horizontal chain of dimensions on the row v through the marks `us` (metres, left to right), a
// witness line at each mark from w1 to w2, arrowheads pointing out of every segment and each
// segment's length (or `textos`) as its value. With `total`, the chain's overall value centred on
// the view's centre on the row `yTotal` below: its inner witness lines stop above that value.
inline void CadenaH(Lienzo& L, const Vista& V, double v, const std::vector<double>& us, double w1, double w2, Rotulo r,
             const QStringList& textos = {}, const QString& total = {}, int yTotal = 0) {
  if (us.size() < 2) return;
  const int y = V.Y(v);
  LineaCota(L.sup, V.X(us.front()), y, V.X(us.back()), y);
  for (size_t i = 0; i < us.size(); ++i) {
    const int x = V.X(us[i]);
    const bool interior = i > 0 && i + 1 < us.size();
    LineaCota(L.sup, x, V.Y(w1), x, interior && !total.isEmpty() ? FinSobreTotal(L, x, V.Y(w2), V.x, yTotal, total) : V.Y(w2));
    if (i > 0) PuntaDerecha(L, x, y);
    if (i + 1 < us.size()) PuntaIzquierda(L, x, y);
  }
  if (r == Rotulo::Ninguno) return;
  const QStringList piezas = TextosPiezas(us);
  for (size_t i = 0; i + 1 < us.size(); ++i) {
    const QString texto = i < static_cast<size_t>(textos.size()) ? textos[static_cast<int>(i)] : piezas[i];
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    const double medio = V.x + (us[i] + us[i + 1]) / 2 * V.s;
    int x = I(medio - m.w / 2.0);
    // A value wider than its segment's room between the arrowheads stands outside the chain's end.
    if (i == 0 || i + 2 == us.size()) x = XValorCadena(V.X(us[i]), V.X(us[i + 1]), m.w, m.h, i == 0, i + 2 == us.size());
    ValorDeCota(L, texto, x, r == Rotulo::Debajo ? y + 3 : y - m.h, QLineF(V.X(us[i]), y, V.X(us[i + 1]), y));
  }
}

// The values `textos` of the chain through `marcas` (metres) on row y, each standing on the line.
inline void ValoresCadena(Lienzo& L, const Vista& V, const std::vector<double>& marcas, const QStringList& textos, int y) {
  for (size_t i = 0; i + 1 < marcas.size() && i < static_cast<size_t>(textos.size()); ++i) {
    const QString& texto = textos[static_cast<qsizetype>(i)];
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, XValorCadena(V.X(marcas[i]), V.X(marcas[i + 1]), m.w, m.h, i == 0, i + 2 == marcas.size()), y - m.h,
                QLineF(V.X(marcas[i]), y, V.X(marcas[i + 1]), y));
  }
}

// A turned value of a vertical chain's piece from row y1 to y2 (pixels, top to bottom) that is longer
// than the piece (with 2 px of air at each end) does not stand on it.
inline bool SaleDeSuTramo(const Medida& m, int y1, int y2) { return m.w + 4 > y2 - y1; }

// The row a turned value (reading upwards) ends on, beyond the chain's upper end (`primero`) or lower.
inline int FinMasAllaDeLaCadena(const Medida& m, int y1, int y2, bool primero) { return primero ? y1 - 3 : y2 + 3 + m.w; }

// The row a turned value (reading upwards) ends on, for the piece y1..y2 whose middle is `medio`:
// centred there, or, longer than the piece and the chain's first or last, beyond the chain's end.
inline int FinValorGirado(const Medida& m, double medio, int y1, int y2, bool primero, bool ultimo) {
  if (SaleDeSuTramo(m, y1, y2) && (primero || ultimo)) return FinMasAllaDeLaCadena(m, y1, y2, primero);
  return I(medio + m.w / 2.0);
}

// The same along a column u through the marks `vs` (metres, top to bottom).
inline void CadenaV(Lienzo& L, const Vista& V, double u, const std::vector<double>& vs, double w1, double w2, Rotulo r,
             const QStringList& textos = {}, bool extremosAlLado = false) {
  if (vs.size() < 2) return;
  const int x = V.X(u);
  LineaCota(L.sup, x, V.Y(vs.front()), x, V.Y(vs.back()));
  for (size_t i = 0; i < vs.size(); ++i) {
    const int y = V.Y(vs[i]);
    LineaCota(L.sup, V.X(w1), y, V.X(w2), y);
    if (i + 1 < vs.size()) PuntaArriba(L, x, y);
    if (i > 0) PuntaAbajo(L, x, y);
  }
  if (r == Rotulo::Ninguno) return;
  const QStringList piezas = TextosPiezas(vs);
  for (size_t i = 0; i + 1 < vs.size(); ++i) {
    const QString texto = i < static_cast<size_t>(textos.size()) ? textos[static_cast<int>(i)] : piezas[i];
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    const double medio = V.y + (vs[i] + vs[i + 1]) / 2 * V.s;
    int xt = r == Rotulo::Derecha90 ? x : x - m.h - 2;
    const int y1 = V.Y(vs[i]), y2 = V.Y(vs[i + 1]);
    const bool primero = i == 0, ultimo = i + 2 == vs.size();
    // A value longer than its segment stands beyond the chain's end, or with `extremosAlLado`
    // beside its own segment past the witness lines' ends: there a horizontal chain's end value
    // stands beyond the chain's end.
    const bool alLado = extremosAlLado && SaleDeSuTramo(m, y1, y2) && (primero || ultimo);
    const int yt = alLado ? I(medio + m.w / 2.0) : FinValorGirado(m, medio, y1, y2, primero, ultimo);
    if (alLado) xt = r == Rotulo::Derecha90 ? std::max(V.X(w1), V.X(w2)) + 2 : std::min(V.X(w1), V.X(w2)) - m.h - 2;
    ValorDeCota(L, texto, xt, yt, QLineF(x, V.Y(vs[i]), x, V.Y(vs[i + 1])), 90);
    // An end value that fits its segment but not between its arrowheads, pushed off its line there,
    // stands beyond the chain's end, as a horizontal chain's, where nothing else stands near it.
    if (!extremosAlLado && (primero || ultimo) && !SaleDeSuTramo(m, y1, y2) && !CabeEntrePuntas(y2 - y1, m.w, m.h))
      L.etiquetas->AllaSiLibre(QPoint(xt, FinMasAllaDeLaCadena(m, y1, y2, primero)));
  }
}

// ---- bodies ----

// A polygon of model points, filled and outlined; in the reinforcement view pale, in mask mode.
inline void Poligono(Lienzo& L, const Vista& V, const std::vector<QPointF>& puntos, uint32_t relleno, bool mascara) {
  std::vector<QPoint> p;
  p.reserve(puntos.size());
  for (const QPointF& q : puntos) p.emplace_back(V.X(q.x()), V.Y(q.y()));
  PoligonoObstaculo(L.sup, p.data(), static_cast<int>(p.size()), relleno, ColorContornoDibujo, mascara);
}

// The corners of a rectangle in the order upper left, lower left, lower right, upper right.
inline std::vector<QPointF> Rectangulo(double u1, double v1, double u2, double v2) {
  return {{u1, v1}, {u1, v2}, {u2, v2}, {u2, v1}};
}

// A cap or column rectangle: filled, then its bevel on the chosen edges (geometry view only).
inline void Bloque(Lienzo& L, const Vista& V, double u1, double v1, double u2, double v2, bool refuerzo, bool izq, bool der,
            bool arr, bool aba, double cx, double cy) {
  Poligono(L, V, Rectangulo(u1, v1, u2, v2), refuerzo ? ColorConcretoRefuerzo : ColorConcretoDibujo, refuerzo);
  if (!refuerzo) DibujarBordes(L.sup, cx, cy, u2 - u1, v2 - v1, V.s, izq, der, arr, aba);
}

// The cap in elevation, bevelled all round: no value stands in it, where it would read as the
// cap's own (a pile's diameter pushed up off its arrowheads on a small drawing).
inline void CuerpoAlzado(Lienzo& L, const Vista& V, double u1, double v1, double u2, double v2) {
  Bloque(L, V, u1, v1, u2, v2, false, true, true, true, true, V.x, V.y);
  RegistrarRectanguloObstaculo(L.sup, QRectF(QPointF(V.x + u1 * V.s, V.y + v1 * V.s), QPointF(V.x + u2 * V.s, V.y + v2 * V.s)));
}

// A pile in plan, outlined solid or (`estilo` 2) dotted. A label inside its dark disc is as
// unreadable as one on its outline: the square inscribed in it keeps labels off, so that no label
// box fits between that and the outline.
inline void Pilote(Lienzo& L, const Vista& V, double u, double v, double diametro, int estilo = 0) {
  const double x = V.x + u * V.s, y = V.y + v * V.s, r = diametro / 2 * V.s;
  CirculoLleno(L.sup, x, y, r, kPilotePlanta, estilo);
  const double a = r / std::sqrt(2.0);
  RegistrarRectanguloObstaculo(L.sup, QRectF(x - a, y - a, 2 * a, 2 * a));
}

// A pile's head in elevation, from v1 down to v2 at the axis u. Labels keep off its edges' bands
// (a tenth of a metre, or its half when narrower): a value between the cap's edge and the pile
// would otherwise stand on the pile, while its middle stays free for the diameter's value.
inline void CabezaPilote(Lienzo& L, const Vista& V, double u, double v1, double v2) {
  const double r = DatosCabezal.Diam / 2, banda = std::min(0.1, r);
  Poligono(L, V, Rectangulo(u - r, v1, u + r, v2), kPiloteAlzado, true);
  for (double borde : {u - r, u + r - banda})
    RegistrarRectanguloObstaculo(L.sup, QRectF(QPointF(V.x + borde * V.s, V.y + v1 * V.s),
                                               QPointF(V.x + (borde + banda) * V.s, V.y + v2 * V.s)));
}

// A pile's head in the reinforcement section, from v1 down to v2 at the axis u: pale, in mask mode,
// and no label stands in it, where a value reads as the pile's size.
inline void CabezaSeccion(Lienzo& L, const Vista& V, double u, double v1, double v2) {
  const double r = DatosCabezal.Diam / 2;
  Poligono(L, V, Rectangulo(u - r, v1, u + r, v2), ColorConcretoRefuerzo, true);
  RegistrarRectanguloObstaculo(L.sup, QRectF(QPointF(V.x + (u - r) * V.s, V.y + v1 * V.s),
                                             QPointF(V.x + (u + r) * V.s, V.y + v2 * V.s)));
}

// The cut column in plan: filled and bevelled (geometry) or pale, then hatched. Over a centre pile
// (the 5-, 7-, 9- and 10-pile caps) the geometry's column is filled in mask mode, so that every pile
// it covers, wholly or in part, shows through it as the AND of the two fills.
inline void ColumnaPlanta(Lienzo& L, const Vista& V, double ax, double ay, bool refuerzo, bool mascara = false) {
  if (refuerzo || !mascara) {
    Bloque(L, V, -ax / 2, -ay / 2, ax / 2, ay / 2, refuerzo, true, true, true, true, V.x, V.y);
  } else {
    Poligono(L, V, Rectangulo(-ax / 2, -ay / 2, ax / 2, ay / 2), ColorConcretoDibujo, true);
    DibujarBordes(L.sup, V.x, V.y, ax, ay, V.s, true, true, true, true);
  }
  DibujarTrama(L.sup, V.X(-ax / 2), V.Y(-ay / 2), V.X(ax / 2), V.Y(ay / 2), 0,
               refuerzo ? L.sup.ForeColor() : ColorContornoDibujo);
}

// The cap types whose geometry plan shows the piles under the column through it.
inline bool ColumnaEnMascara(int NP) { return NP == 4 || NP == 7 || NP == 9 || NP == 10; }

// The cut column of a reinforcement plan: only hatched and outlined in the outline colour, so that
// what lies under it (the pile under a one-pile cap's column, seen through its dotted outline)
// stays in sight; `relleno` paints it pale first, as the three-pile plan does.
inline void ColumnaRefuerzo(Lienzo& L, const Vista& V, double ax, double ay, int estilo = 0, bool relleno = false) {
  if (relleno) Poligono(L, V, Rectangulo(-ax / 2, -ay / 2, ax / 2, ay / 2), ColorConcretoRefuerzo, true);
  const QPoint esquinas[4] = {{V.X(-ax / 2), V.Y(-ay / 2)}, {V.X(-ax / 2), V.Y(ay / 2)}, {V.X(ax / 2), V.Y(ay / 2)},
                              {V.X(ax / 2), V.Y(-ay / 2)}};
  DibujarTrama(L.sup, esquinas[0].x(), esquinas[0].y(), esquinas[2].x(), esquinas[2].y(), estilo, ColorContornoDibujo);
  RegistrarContorno(L.sup, esquinas, 4);
}

// A bar line of pen width `ancho` pixels; it is an obstacle for the labels.
inline void Barra(Lienzo& L, int x1, int y1, int x2, int y2, int ancho, uint32_t color, int estilo = 0) {
  LineaObstaculo(L.sup, x1, y1, x2, y2, ancho, estilo, color);
}

// The load arrow onto the column's top (row `ytop`) and the load labels, P highest.
inline void Cargas(Lienzo& L, int xe, double ytopExacto, bool momentos) {
  const DatosCabezalT& c = DatosCabezal;
  const int ytop = I(ytopExacto);
  DibujarFlechas(L.sup, xe, I(ytop - 3 * L.t), false, false, false, true, ColorFlechaCarga, I(10 * L.t), I(3 * L.t),
                 I(35 * L.t));
  L.sup.RegistrarObstaculo(QLineF(xe, I(ytop - 3 * L.t), xe, I(ytop - 38 * L.t)), 6 * L.t);
  QStringList textos = {QStringLiteral("P = ") + Formato(c.P, QStringLiteral("0.000")) + QStringLiteral(" tf")};
  if (momentos) {
    textos << QStringLiteral("MX = ") + Formato(c.MX, QStringLiteral("0.000")) + QStringLiteral(" tf-m");
    textos << QStringLiteral("MY = ") + Formato(c.MY, QStringLiteral("0.000")) + QStringLiteral(" tf-m");
  }
  int nivel = I(ytopExacto - 30 * L.t);
  for (const QString& texto : textos) {
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    Etiqueta(L, texto, I(xe + 15 * L.t), nivel - m.h);
    nivel = I(nivel + 15 * L.t);
  }
}

// The cap's title, underlined, from (x, y). It stays on the surface: a long title moves left rather
// than run past its edge, or, where the drawing gives `debajo`, starts there when moving left would
// take it further left than `limite` (into the other view).
inline void Titulo(Lienzo& L, int x, int y, std::optional<QPoint> debajo = std::nullopt, int limite = 0) {
  const DatosCabezalT& c = DatosCabezal;
  const QString texto = c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )");
  L.sup.FijarFontUnderline(true);
  const int ancho = MedirTexto(L.sup, texto, 10, L.t).w;
  if (x + ancho + 4 > L.sup.ScaleWidth()) {
    x = std::max(4, L.sup.ScaleWidth() - ancho - 4);
    if (debajo && x < limite) {
      x = debajo->x();
      y = debajo->y();
    }
  }
  Etiqueta(L, texto, x, y);
  L.etiquetas->BajoLasDemas();
  L.sup.FijarFontUnderline(false);
}

// The title asked for at row `y` under a value whose box ends at row `fondo`: where the scale
// leaves the two closer than the title's air (a quarter of its letters' height, at least 2 px),
// the title goes down to that air, so that the element's name reads apart from the value.
inline void TituloBajo(Lienzo& L, int x, int y, int fondo) {
  const DatosCabezalT& c = DatosCabezal;
  const int alto = MedirTexto(L.sup, c.Titulo + QStringLiteral(" ( ") + c.Nombre + QStringLiteral(" )"), 10, L.t).h;
  Titulo(L, x, std::max(y, fondo + std::max(2, static_cast<int>(std::lround(alto / 4.0))) + 1));
}

// The row under every label asked for so far, `aire` pixels lower: where a line may start that
// must stand clear of them all.
inline int BajoEtiquetas(Lienzo& L, int aire) { return L.etiquetas->Fondo() + aire; }

inline void Cerrar(Lienzo& L) {
  if (L.etiquetas) L.etiquetas->Colocar();
  L.sup.FijarFontSize(8);
  L.sup.FijarFontBold(false);
  L.sup.FijarFontUnderline(false);
}

// Distinct values, sorted, of nearly equal ones the first.
inline std::vector<double> Distintos(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::vector<double> r;
  for (double x : v)
    if (r.empty() || x - r.back() > 1e-6) r.push_back(x);
  return r;
}

struct Extension {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

inline Extension ExtensionDe(const std::vector<QPointF>& contorno) {
  Extension e{1e300, -1e300, 1e300, -1e300};
  for (const QPointF& p : contorno) {
    e.x1 = std::min(e.x1, p.x());
    e.x2 = std::max(e.x2, p.x());
    e.y1 = std::min(e.y1, p.y());
    e.y2 = std::max(e.y2, p.y());
  }
  return e;
}

// What sets the 2-, 4- and rectangular 6-pile drawings apart: the fit (the 2- and 6-pile width
// candidates carry the zoom already, so a drawing limited by its width grows with its square; the
// 6-pile cap has no height candidate), the rows of the elevation's chains, how far above the column
// the arrow stops, and where the right edge's "0.15" moves.
struct FormaFilas {
  double kAncho, extraAncho;
  bool zoomEnAncho;
  double kAlto, extraAlto;  // the height candidate measures the plan's width L2; kAlto 0: none
  double separacion;        // metres beyond half the cap from the centre to each view
  double filaCadena, marcaDesde, marcaHasta, filaTotal, finExtremos, filaTitulo;  // below the cap, metres
  double flechaSobre;       // pixels x t between the column's top and the arrow's tip
  bool corrimientoUnPixel;  // the right "0.15" one pixel right (else t pixels)
};

// ---- the caps on a pile triangle or hexagon: elevation square to the long side, plan on the polygon ----

// What sets the 3-pile, hexagonal 6- and 7-pile and 10-pile drawings apart beyond the rows' fit and
// elevation rows (`filas`, measured on both views' width corner to corner): the depth's line and
// its ticks' end right of the cap, the highest load label (pixels x t over the column), the plan's rows under the polygon (the
// chain through the lower row's piles, its inner witness lines' end, the outer ones' end, the
// overall length), whether that chain runs out to the flat side's ends (C, E, C) or stops at the
// end piles (E, E), the half spacings over the upper row, and where the title starts.
struct FormaPoligonal {
  FormaFilas filas;
  double lineaAlto, finAlto;
  double cargaMasAlta;
  double filaPlanta, marcaPlanta, finPlanta, totalPlanta;  // below the polygon, metres
  bool chainHastaLados, mediosArriba, tituloEnEsquina;
  // The 10-pile cap's mesh is dense (bars every 0.2 m over the whole group): its plan bars are one
  // pixel wide at any zoom, the hexagonal caps' as heavy as the section's bars.
  bool mallaFina = false;
};

// The 3-pile cap fits by its overall width L1 + C1 (corner to corner), the zoom entering twice;
// the hexagonal 6- and 7-pile caps by their width only, the zoom twice too; the 10-pile cap by its
// width only with the zoom once.
constexpr FormaPoligonal kTresPilotes{{0.75, 0.0, true, 0.75, 1.5, 0.35, 0.45, 0.35, 0.55, 0.65, 0.75, 0.8, 3, false},
                                      0.15, 0.25, 75, 0.2, 0.35, 0.5, 0.4, true, false, false};
constexpr FormaPoligonal kSeisHexagonal{{0.73, 0.0, true, 0, 0, 0.5, 0.55, 0.35, 0.65, 0.75, 0.85, 1.0, 3, false},
                                        0.15, 0.25, 75, 0.3, 0.45, 0.7, 0.6, true, false, true};
constexpr FormaPoligonal kSieteHexagonal{{0.72, 0.0, true, 0, 0, 0.5, 0.55, 0.35, 0.65, 0.75, 0.85, 1.0, 3, false},
                                         0.15, 0.25, 75, 0.3, 0.45, 0.7, 0.6, true, false, true};
constexpr FormaPoligonal kDiezPilotes{{0.7, 0.0, false, 0, 0, 0.6, 0.65, 0.35, 0.75, 1.0, 1.1, 1.2, 3, false},
                                      0.2, 0.3, 70, 0.3, 0.45, 0.7, 0.7, false, true, true, true};

// The plan of a cap on a triangle (3 piles: the two-pile row below the centroid), a hexagon (6
// piles, 7 with the centre one) or an elongated hexagon (10 piles in rows of 3, 4 and 3): its
// outline from the lower long side round, and its piles, metres from the centre.
void PlantaPoligonal(const DatosCabezalT& c, std::vector<QPointF>& contorno, std::vector<QPointF>& pilotes);

// The plan's dimensions of a cap on a polygon: the chain under it through the lower row's piles
// (out to the flat side's ends, or not) and the overall length, the width on the left, the rows and
// the centre on the right, the half spacings above where the type has them. On a small drawing the
// rows under the polygon stay a label apart.
// Returns where its witness lines end below the polygon (metres from the plan's centre).
double CotasPlantaPoligonal(Lienzo& L, const Vista& P, const FormaPoligonal& forma, const std::vector<QPointF>& contorno,
                            const std::vector<QPointF>& pilotes);

// What stands between the two views beyond one view's face, towards the other: `metros` at the
// drawing's scale and `pixeles` more out from the face, over the rows v1..v2 (metres from the views'
// centre row) and `medioAlto` pixels above and below them. Of two values the larger `aire` keeps them
// apart; from the other view's lines a value keeps its air, and at least as much as it stands from its
// own line (`junto`); a line keeps none. A flat value (`plano`, read along its row) keeps `figura`
// pixels from the other view's flat values on its rows where, beside them at its air, it would read
// as one figure with them.
struct EntreVistas {
  double metros, pixeles, v1, v2, medioAlto;
  double aire = 0, junto = 0;
  bool plano = false;
  double figura = 0;
  bool linea() const { return aire <= 0; }
};

// A value beside its view's face: its box `m` (turned: its height across) `metros` + `pixeles` out,
// centred on row v, `junto` pixels from its own line.
EntreVistas ValorEntreVistas(const Medida& m, bool girado, double metros, double pixeles, double v, double junto);

// A vertical dimension line `linea` m beyond a view's face through the rows `marcas` (top to bottom),
// its arrowheads with it, and its witness lines' outer ends `fin` m out at each mark.
std::vector<EntreVistas> LineaEntreVistas(double linea, double fin, const std::vector<double>& marcas);

// Where the turned values of the face chain left of plan P (half its length l, its depth 2a) ask to
// stand, as LugarCaraGirada gives their left edges and lower ends: each 0.15 centred on its band,
// `huecoBordes` pixels left of the witness lines' outer ends, the lower one over the box `bajo` where
// it would meet it; the middle value centred, `huecoMedio` pixels left of the line. Where the middle
// value and its air fit neither between the two nor across the line, in the 0.15 m between it and
// the cap's face (a small drawing), it stands its air above the lower one, `apartado` into their
// column clear of the arrowheads it then reaches, and the upper 0.15 rises as far as its air above
// the middle value needs and no further: by the pixels the middle value lacks, not past the chain's
// end, where it would no longer read as its band's.
struct CarasGiradas {
  QPoint arriba, medio, abajo;
  bool apartado = false;
};
CarasGiradas LugarCarasGiradas(const Vista& P, double l, double a, const Medida& cara, const Medida& medio,
                               double huecoMedio, double huecoBordes, const QRect& bajo = {});

// The face chain left of a plan 2a deep (CadenaCarasIzquierda): its line, its turned 0.15s and the
// middle value `medio`, each where LugarCarasGiradas puts it at scale s, the plan's face on column 0 and
// its centre on row 0 (`bajo` in those pixels).
std::vector<EntreVistas> CarasIzquierdaEntreVistas(Lienzo& L, double s, double a, const QString& medio,
                                                   double huecoMedio, double huecoBordes, const QRect& bajo = {});

// The width chain left of a polygonal plan (CotasPlantaPoligonal): its line, its witness lines and
// L2 turned left of it on the chain's middle row.
std::vector<EntreVistas> AnchoPoligonalEntreVistas(Lienzo& L, double s, const std::vector<QPointF>& contorno);

// The widest separation at scale `s` that keeps the right chain of a polygonal plan 2a wide (0.15 m
// beyond its face, its values turned beside it clear of the arrowheads, with their air) on the surface.
double SeparacionHastaElBorde(Lienzo& L, double s, double a);

// The separation (metres beyond half the cap, `mitad`, from the centre column `xc` to each view) at
// scale `s` that keeps each thing right of the elevation clear of each thing left of the plan that
// shares its rows: `base` or more.
double SeparacionEntre(double base, double s, int xc, double mitad, const std::vector<EntreVistas>& alzado,
                       const std::vector<EntreVistas>& planta);

// The fit of two views `largo` wide each whose separation `separacion(s)` grows on a small drawing:
// where that would set their outer faces further out than the width fit (at `base`, or at the
// separation `previa(s)` they took or may take at that fit) the drawing shrinks until both views fit
// there.
bool AjustarConSeparacion(Lienzo& L, double ancho, double alto, double largo, double base,
                          const std::function<double(double)>& separacion,
                          const std::function<double(double)>& previa = {});

// The shared entry of both views: cleared surface, grid on screen, nothing while P is 0.
inline bool PrepararSuperficie(Superficie& sup) {
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaCabezales);
  if (DatosCabezal.P == 0.0) return false;
  ZoomDibujo();
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBotonCab));
  return DatosCabezal.NP >= 0 && DatosCabezal.NP <= 10 && sup.ScaleWidth() > 0 && sup.ScaleHeight() > 0;
}

// A record the design never filled (no plan, no depth) draws nothing more than the entry.
inline bool MedidasDibujables(const DatosCabezalT& c) {
  for (double v : {c.L1, c.L2, c.H, c.Diam})
    if (!(v > 0.0) || !std::isfinite(v)) return false;
  return std::isfinite(c.AX) && std::isfinite(c.AY);
}

}  // namespace cimbra::grafico_cabezales
