#include "platform/drawing/Dibujo.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Texto.h"
#include "platform/drawing/EtiquetasHaciaDentro.h"
#include "platform/drawing/IndiceEtiquetas.h"
#include "platform/drawing/PiezasDibujo.h"

namespace cimbra {

namespace {

void Trazar(Superficie& superficie, const QPen& lapiz, int x1, int y1, int x2, int y2) {
  superficie.TrazarLinea(lapiz, x1, y1, x2, y2);
}

}  // namespace

bool CajaLibre(const Superficie& superficie, const QRect& caja) { return superficie.Indice().Libre(caja, caja); }

void LineaAPI(Superficie& superficie, int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color) {
  Trazar(superficie, LapizGDI(ancho, estilo, color), x1, y1, x2, y2);
}

void LineaSimple(Superficie& superficie, int x1, int y1, int x2, int y2, uint32_t color) {
  LineaAPI(superficie, x1, y1, x2, y2, 1, 0, color);
}

uint32_t ColorRGB(uint32_t color) { return RgbDeColor(color); }

void TextoRotado(Superficie& superficie, const QString& texto, int x, int y, double Angulo) {
  if (superficie.Vacia() || texto.isEmpty()) return;
  if (!TextoVisible(texto).trimmed().isEmpty()) superficie.AnotarTexto();
  const int escapamiento = RedondearEntero(Angulo * 10.0);  // tenths of a degree
  QPainter& p = superficie.Pintor();
  p.save();
  p.setTransform(superficie.TransformacionBase());
  p.setFont(superficie.Font());
  p.setPen(ColorQt(superficie.ForeColor()));
  p.translate(x, y);
  p.rotate(-escapamiento / 10.0);  // counter-clockwise on a y-down device
  p.drawText(QPointF(0.0, QFontMetricsF(superficie.Font()).ascent()), TextoVisible(texto));
  p.restore();
}

QRect CajaTexto(const Superficie& superficie, const QString& texto, int x, int y, double Angulo) {
  const int ancho = superficie.TextWidth(texto);
  const int alto = QFontMetrics(superficie.Font()).height();
  const double giro = RedondearEntero(Angulo * 10.0) / 10.0;
  QTransform t;
  t.translate(x, y);
  t.rotate(-giro);
  return t.mapRect(QRect(0, 0, ancho, alto));
}

std::vector<QRectF> LetrasTexto(const Superficie& superficie, const QString& texto, QPointF esquina) {
  const QFontMetricsF fm(superficie.Font());
  const QString visible = TextoVisible(texto);
  std::vector<QRectF> letras;
  for (qsizetype i = 0; i < visible.size(); ++i) {
    const QRectF tinta = fm.tightBoundingRect(visible.mid(i, 1));
    if (!tinta.isEmpty())
      letras.push_back(tinta.translated(esquina.x() + fm.horizontalAdvance(visible.left(i)), esquina.y() + fm.ascent()));
  }
  return letras;
}

double DistanciaATramo(QPointF p, QPointF desde, QPointF hasta) {
  const QPointF d = hasta - desde;
  const double largo2 = QPointF::dotProduct(d, d);
  const double t = largo2 > 0 ? std::clamp(QPointF::dotProduct(p - desde, d) / largo2, 0.0, 1.0) : 0.0;
  return QLineF(p, desde + d * t).length();
}

double DistanciaEntreTramos(const QLineF& a, const QLineF& b) {
  if (SeCruzan(a, b)) return 0;
  return std::min({DistanciaATramo(a.p1(), b.p1(), b.p2()), DistanciaATramo(a.p2(), b.p1(), b.p2()),
                   DistanciaATramo(b.p1(), a.p1(), a.p2()), DistanciaATramo(b.p2(), a.p1(), a.p2())});
}

double DistanciaACaja(QPointF p, const QRectF& caja) {
  return std::hypot(std::max({caja.left() - p.x(), 0.0, p.x() - caja.right()}),
                    std::max({caja.top() - p.y(), 0.0, p.y() - caja.bottom()}));
}

bool LineaCercaDeLetras(const std::vector<QRectF>& letras, QPointF desde, QPointF hasta, double distancia) {
  const auto alTramo = [&](QPointF p) { return DistanciaATramo(p, desde, hasta); };
  // A letter farther than `distancia` from the line's box, across or down, is farther from the line:
  // most letters are, and they cost four comparisons instead of the exact distance. The margin
  // leaves the exact test the cases its rounding could decide either way.
  const double margen = distancia + 1e-6;
  const double x0 = std::min(desde.x(), hasta.x()) - margen, x1 = std::max(desde.x(), hasta.x()) + margen;
  const double y0 = std::min(desde.y(), hasta.y()) - margen, y1 = std::max(desde.y(), hasta.y()) + margen;
  for (const QRectF& l : letras) {
    if (l.left() > x1 || l.right() < x0 || l.top() > y1 || l.bottom() < y0) continue;
    // Nearest where the segment meets the box, else at one of its ends or one of the box's corners.
    if (l.contains(desde) || TramoEntra(QLineF(desde, hasta), l.left(), l.right(), l.top(), l.bottom())) return true;
    const double cerca = std::min({DistanciaACaja(desde, l), DistanciaACaja(hasta, l), alTramo(l.topLeft()), alTramo(l.topRight()),
                                   alTramo(l.bottomLeft()), alTramo(l.bottomRight())});
    if (cerca < distancia) return true;
  }
  return false;
}

namespace {

// QRect's tests worked out once for a box tried at many places: a null rectangle holds nothing, is
// held by none and meets none, and each is taken between its ends. That is QRect's answer for every
// box of positive or zero size; an inverted box (right before left) is not read as QRect reads it,
// and none reaches here: label boxes come from measured text, and their air only grows them.
struct Extremos {
  int l, r, t, b;
  bool nulo;
};

Extremos ExtremosDe(const QRect& q) {
  Extremos e{q.left(), q.left(), q.top(), q.top(), q.isNull()};
  (q.right() - q.left() + 1 < 0 ? e.l : e.r) = q.right();
  (q.bottom() - q.top() + 1 < 0 ? e.t : e.b) = q.bottom();
  return e;
}

// QRect::intersects of `a` moved by `d` and `b`, for boxes that are not inverted.
bool Cortan(const Extremos& a, QPoint d, const Extremos& b) {
  return !a.nulo && !b.nulo && a.l + d.x() <= b.r && b.l <= a.r + d.x() && a.t + d.y() <= b.b && b.t <= a.b + d.y();
}

// A placed label's box and its box with air.
struct CajasDeEtiqueta {
  Extremos caja, conAire;
};

// True when no placed label overlaps the box `caja` moved by `d` or comes nearer it than the air
// of either (`conAire`, moved alike): the obstacles left out. `cerca` holds every label that may.
bool LibreDeEtiquetas(const Extremos& caja, const Extremos& conAire, QPoint d, const std::vector<CajasDeEtiqueta>& cerca) {
  return std::none_of(cerca.begin(), cerca.end(), [&](const CajasDeEtiqueta& e) {
    return Cortan(caja, d, e.conAire) || Cortan(conAire, d, e.caja);
  });
}

// The shift that takes the box `pedida` of a text turned Angulo degrees to the nearest place free
// of labels and obstacles (of labels only, `soloEtiquetas`), in ColocarEtiqueta's order; none when
// no place within reach is free.
std::optional<QPoint> DesplazamientoLibre(const Superficie& superficie, const QRect& pedida, const QRect& conAire,
                                          double Angulo, const QRect& zona = QRect(),
                                          const std::vector<QLineF>& cruzables = {}, bool zonaEntera = false,
                                          int tope = 0, bool soloEtiquetas = false) {
  const QRect lienzo(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight());
  const bool dentro = lienzo.contains(pedida);
  // Its own axis and the perpendicular one, in drawing pixels (y downwards).
  const double rad = RedondearEntero(Angulo * 10.0) / 10.0 * M_PI / 180.0;
  const QPointF eje(std::cos(rad), -std::sin(rad));
  const QPointF normal(std::sin(rad), std::cos(rad));
  const int largo = std::max(pedida.width(), pedida.height());
  const int altoLetra = QFontMetrics(superficie.Font()).height();
  // As far as the label is long, but no further than the surface is wide: a label longer than
  // that would look for its place off the drawing.
  int alcance = std::max(std::min(largo, std::max(lienzo.width(), lienzo.height())), 4 * altoLetra);
  // The zone keeps a search across its whole extent small.
  if (zonaEntera && !zona.isNull())
    alcance = std::max(alcance, std::min(std::max(zona.width(), zona.height()), std::max(lienzo.width(), lienzo.height())));
  if (tope > 0) alcance = std::min(alcance, tope);
  // Steps of one pixel at the drawing's own size; a zoomed drawing steps with its letters, so
  // that the search costs the same at every zoom.
  const int paso = std::max(1, altoLetra / 12);
  // The places it may take lie in the zone: the search maps no further.
  QRect limite = dentro ? lienzo : QRect();
  if (zona.isValid()) limite = limite.isNull() ? zona : (zona & limite);
  IndiceEtiquetas::Busqueda busqueda(superficie.Indice(), pedida, conAire,
                                     int(std::ceil(alcance * (std::fabs(eje.x()) + std::fabs(eje.y())))) + 1,
                                     limite, cruzables);
  std::optional<QPoint> libre;
  // Clear of the labels only, the place crossed by the fewest lines, the nearest of those: a value
  // with a line through its middle reads as another number.
  // Each with its box grown by more than the crossing test grows a label's: a place off that box
  // is not crossed by it, and most places are off most lines.
  struct Linea {
    const ObstaculoEtiqueta* o;
    double x0, x1, y0, y1;
  };
  std::vector<Linea> lineas;
  // The labels that may come near one of its places, listed once for the whole search.
  std::vector<CajasDeEtiqueta> etiquetasCerca;
  if (soloEtiquetas) {
    const QRect alrededor = pedida.adjusted(-alcance - 1, -alcance - 1, alcance + 1, alcance + 1);
    const int lejos = int(std::ceil(alcance * (std::fabs(eje.x()) + std::fabs(eje.y())))) + 2;
    for (uint32_t i : superficie.Indice().EtiquetasCerca((pedida | conAire).adjusted(-lejos, -lejos, lejos, lejos)))
      etiquetasCerca.push_back({ExtremosDe(superficie.Etiquetas()[i].caja), ExtremosDe(CajaConAire(superficie.Etiquetas()[i]))});
    for (uint32_t i : superficie.Indice().ObstaculosCerca(alrededor)) {
      const ObstaculoEtiqueta& o = superficie.Obstaculos()[i];
      // A line it may cross never counts against a place.
      if (!CruzaCaja(o, alrededor) || std::find(cruzables.begin(), cruzables.end(), o.linea) != cruzables.end()) continue;
      const double m = std::max(o.ancho, 1.0) / 2.0 + 2.0;
      const QPointF a = o.linea.p1(), b = o.linea.p2();
      lineas.push_back({&o, std::min(a.x(), b.x()) - m, std::max(a.x(), b.x()) + m, std::min(a.y(), b.y()) - m,
                        std::max(a.y(), b.y()) + m});
    }
  }
  size_t menosCruces = SIZE_MAX;
  // QRect::contains and QRect::intersects worked out once for the box's every place.
  const Extremos enLienzo = ExtremosDe(lienzo), enZona = ExtremosDe(zona), suya = ExtremosDe(pedida);
  const Extremos suAire = ExtremosDe(conAire);
  const auto dentroDe = [&](const Extremos& e, QPoint d) {
    return !e.nulo && !suya.nulo && suya.l + d.x() >= e.l && suya.r + d.x() <= e.r && suya.t + d.y() >= e.t &&
           suya.b + d.y() <= e.b;
  };
  auto probar = [&](const QPointF& desplazamiento) {
    const QPoint d(RedondearPixel(desplazamiento.x()), RedondearPixel(desplazamiento.y()));
    if ((dentro && !dentroDe(enLienzo, d)) || (!zona.isNull() && !dentroDe(enZona, d))) return false;
    const QRect caja = pedida.translated(d);
    if (!soloEtiquetas) {
      if (!busqueda.Libre(d)) return false;
      libre = d;
      return true;
    }
    if (!LibreDeEtiquetas(suya, suAire, d, etiquetasCerca)) return false;
    // Counted only as far as the fewest so far: a place crossed by as many is not taken.
    size_t cruces = 0;
    for (const Linea& l : lineas)
      if (caja.left() <= l.x1 && caja.right() + 1 >= l.x0 && caja.top() <= l.y1 && caja.bottom() + 1 >= l.y0 &&
          CruzaCaja(*l.o, caja) && ++cruces >= menosCruces)
        break;
    if (cruces < menosCruces) menosCruces = cruces, libre = d;
    return cruces == 0;
  };
  // A label square to the axes tries at distance d the places d pixels off (the larger of the two
  // components): the distances the search's map rules out are skipped.
  const bool recto = RedondearEntero(Angulo * 10.0) % 900 == 0;
  // Such a label's places in the zone and on the surface lie at distances from `cerca` to `lejos`:
  // the rings nearer or further hold none.
  int cerca = 0, lejos = INT_MAX;
  if (recto && limite.isValid() && (zona.isNull() || zona.isValid())) {
    if (limite.width() < pedida.width() || limite.height() < pedida.height()) return libre;
    const int x0 = limite.left() - pedida.left(), x1 = limite.right() - pedida.right();
    const int y0 = limite.top() - pedida.top(), y1 = limite.bottom() - pedida.bottom();
    const auto hasta0 = [](int a, int b) { return a > 0 ? a : b < 0 ? -b : 0; };
    cerca = std::max(hasta0(x0, x1), hasta0(y0, y1));
    lejos = std::max({std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)});
  }
  // Such a label's shifts at distance d and k are (±d, ±k) and (±k, ±d): past the largest shift the
  // surface and the zone leave either way along x (`kx`) and along y (`ky`), a ring's further tries
  // all lie outside them and are not walked (a narrow zone would have most of every ring tried).
  int kx = INT_MAX, ky = INT_MAX;
  if (recto && !suya.nulo) {
    int x0 = INT_MIN, x1 = INT_MAX, y0 = INT_MIN, y1 = INT_MAX;
    for (const auto& [activo, e] : {std::pair{dentro, enLienzo}, std::pair{!zona.isNull(), enZona}}) {
      if (!activo) continue;
      if (e.nulo) x1 = y1 = -1, x0 = y0 = 0;
      x0 = std::max(x0, e.l - suya.l), x1 = std::min(x1, e.r - suya.r);
      y0 = std::max(y0, e.t - suya.t), y1 = std::min(y1, e.b - suya.b);
    }
    const auto mayor = [](int a, int b) { return a > b ? -1 : std::max(b, a == INT_MIN ? INT_MAX : -a); };
    kx = mayor(x0, x1), ky = mayor(y0, y1);
  }
  // Nearest first; at each distance along the label's axis, then across it, then diagonally.
  for (int d = paso; d <= alcance && (soloEtiquetas ? menosCruces > 0 : !libre) && !busqueda.Agotada(); d += paso) {
    if (recto && (d > busqueda.Hasta() || d > lejos)) break;
    if (recto && (d < busqueda.Desde() || d < cerca)) continue;
    if (probar(eje * d) || probar(eje * -d) || probar(normal * d) || probar(normal * -d)) break;
    const int hastaK = std::min(d, std::max(d > kx ? 0 : ky, d > ky ? 0 : kx));
    for (int k = paso; k <= hastaK && (soloEtiquetas ? menosCruces > 0 : !libre) && !busqueda.Agotada(); k += paso)
      if (probar(eje * d + normal * k) || probar(eje * -d + normal * k) || probar(eje * d - normal * k) ||
          probar(eje * -d - normal * k) || probar(normal * d + eje * k) || probar(normal * d - eje * k) ||
          probar(normal * -d + eje * k) || probar(normal * -d - eje * k))
        break;
  }
  return libre;
}

bool etiquetasHaciaDentro = false;
bool leyendasDeclaradas = false;

// How far, in letter heights, a value looks for its place while labels are brought inside and
// captions are declared: the drawings at their own scale place every value within one of its anchor.
constexpr int kAlcanceValor = 2;

// The shift that brings `caja` inside the surface, 2 pixels off the edges where it fits; flush with
// the left or top edge where it is wider or taller than the surface.
QPoint HaciaDentro(const Superficie& superficie, const QRect& caja) {
  const auto eje = [](int desde, int largo, int lado) {
    constexpr int kAire = 2;
    if (largo >= lado) return -desde;
    const int aire = std::min(kAire, (lado - largo) / 2);
    if (desde < 0) return aire - desde;
    if (desde + largo > lado) return lado - aire - (desde + largo);
    return 0;
  };
  return {eje(caja.left(), caja.width(), superficie.ScaleWidth()), eje(caja.top(), caja.height(), superficie.ScaleHeight())};
}

// The shift that takes a piece asked for at `pedida` (its air `conAire`) to where it is placed:
// none where it is free; otherwise the nearest free place, inside `zona` first when one is given;
// none either, with `despejada` false, where no place within reach is free. While labels are
// brought inside (EtiquetasHaciaDentro), a piece past an edge first looks for its place inside,
// and a value keeps near its anchor; a caption (a `leyenda`: a title, a caption line, a block of
// lines; or, unless the drawing declares its captions, a line across a third of the surface) is
// brought in and moved as far as it needs. `sobreLineas` is set where a value stands over lines,
// `masAllaDelAlcance` where it was carried beyond its reach. With `soloZona` a piece never looks
// outside `zona`: with no free place in it, it stays where asked. With `sobreLineasEnZona`, where
// the zone has no free place, a piece takes the place in it clear of every label that the fewest
// lines cross before it looks outside. Where `conAireMovida` is given, a piece that must move
// further than its own air keeps that air from the labels (the lines keep off its box alone).
QPoint Despejar(const Superficie& superficie, const QRect& pedidaFuera, const QRect& conAireEnSuSitio, bool& despejada,
                double Angulo = 0, const QRect& zona = QRect(), const std::vector<QLineF>& cruzables = {},
                bool zonaEntera = false, bool leyenda = false, bool* sobreLineas = nullptr,
                bool* masAllaDelAlcance = nullptr, bool soloZona = false, bool sobreLineasEnZona = false,
                const QRect& conAireMovida = QRect()) {
  const QRect conAireFuera = conAireMovida.isNull() ? conAireEnSuSitio : conAireMovida;
  const bool fueraDeZona = !soloZona || zona.isNull();
  QPoint adentro = etiquetasHaciaDentro ? HaciaDentro(superficie, pedidaFuera) : QPoint();
  // Brought inside, a piece looks for its free place on the surface only; one wider or taller than
  // the surface keeps to the edge it was laid against.
  const QRect lienzo(0, 0, std::max(superficie.ScaleWidth(), pedidaFuera.width()),
                     std::max(superficie.ScaleHeight(), pedidaFuera.height()));
  const int letra = QFontMetrics(superficie.Font()).height();
  // A value is read as the force or the length it stands by: on a surface too small for the drawing
  // it is not carried across what lies between. Further out than a letter's height (with declared
  // captions, than its reach: cut by the edge it would read as another number) it takes a free place
  // inside within that reach, or stays where asked.
  const bool porSuAncho = !leyendasDeclaradas && (3 * pedidaFuera.width() >= superficie.ScaleWidth() ||
                                                  3 * pedidaFuera.height() >= superficie.ScaleHeight());
  const bool valor = etiquetasHaciaDentro && !leyenda && !porSuAncho;
  const int alcance = leyendasDeclaradas ? kAlcanceValor * letra : letra;
  if (valor && std::max(std::abs(adentro.x()), std::abs(adentro.y())) > letra) {
    std::optional<QPoint> d;
    if (!zona.isNull())
      d = DesplazamientoLibre(superficie, pedidaFuera, conAireFuera, Angulo, zona & lienzo, cruzables, zonaEntera, alcance);
    if (!d && fueraDeZona)
      d = DesplazamientoLibre(superficie, pedidaFuera, conAireFuera, Angulo, lienzo, cruzables, false, alcance);
    if (d) return *d;
    if (leyendasDeclaradas && sobreLineas && fueraDeZona) {
      d = DesplazamientoLibre(superficie, pedidaFuera, conAireFuera, Angulo, lienzo, cruzables, false, alcance, true);
      if (d) {
        *sobreLineas = true;
        despejada = false;
        return *d;
      }
    }
    adentro = QPoint();
  }
  const QRect pedida = pedidaFuera.translated(adentro), conAire = conAireFuera.translated(adentro);
  if (superficie.Indice().Libre(pedida, conAireEnSuSitio.translated(adentro), cruzables)) return adentro;
  if (!conAireMovida.isNull()) {
    const QRect suAire = conAireEnSuSitio.translated(adentro);
    const int cerca = std::max(suAire.width() - pedida.width(), suAire.height() - pedida.height()) / 2;
    if (const std::optional<QPoint> junto =
            DesplazamientoLibre(superficie, pedida, suAire, Angulo, zona, cruzables, false, std::max(1, cerca)))
      return adentro + *junto;
  }
  std::optional<QPoint> d;
  const QRect limite = etiquetasHaciaDentro && !adentro.isNull() ? lienzo : QRect();
  if (valor && leyendasDeclaradas) {
    // Where the crowd leaves a value no free place within kAlcanceValor letters, it takes the
    // nearest place there over a line but clear of every label, and may cross those lines: crossed
    // by a line it is still read as its arrow's, beside another force's arrow or over another value
    // it would be read as that one's. Only where even that is missing does it look further.
    const int tope = kAlcanceValor * letra;
    if (!zona.isNull()) d = DesplazamientoLibre(superficie, pedida, conAire, Angulo, zona, cruzables, zonaEntera, tope);
    if (!d && fueraDeZona) d = DesplazamientoLibre(superficie, pedida, conAire, Angulo, limite, cruzables, false, tope);
    if (!d && sobreLineas && fueraDeZona) {
      d = DesplazamientoLibre(superficie, pedida, conAire, Angulo, limite, cruzables, false, tope, true);
      if (d) {
        *sobreLineas = true;
        despejada = false;
        return adentro + *d;
      }
    }
  }
  const bool alcanzado = d.has_value();
  if (!d && !zona.isNull()) d = DesplazamientoLibre(superficie, pedida, conAire, Angulo, zona, cruzables, zonaEntera);
  if (!d && !zona.isNull() && sobreLineasEnZona && sobreLineas) {
    d = DesplazamientoLibre(superficie, pedida, conAire, Angulo, zona, cruzables, zonaEntera, 0, true);
    if (d) {
      *sobreLineas = true;
      despejada = false;
      return adentro + *d;
    }
  }
  if (!d && fueraDeZona) d = DesplazamientoLibre(superficie, pedida, conAire, Angulo, limite, cruzables);
  despejada = d.has_value();
  if (masAllaDelAlcance) *masAllaDelAlcance = valor && leyendasDeclaradas && despejada && !alcanzado;
  return adentro + d.value_or(QPoint());
}

}  // namespace

bool EtiquetasTraidasDentro() { return etiquetasHaciaDentro; }

EtiquetasHaciaDentro::EtiquetasHaciaDentro(Leyendas leyendas)
    : antes_(etiquetasHaciaDentro), declaradasAntes_(leyendasDeclaradas) {
  etiquetasHaciaDentro = true;
  leyendasDeclaradas = leyendas == kDeclaradas;
}
EtiquetasHaciaDentro::~EtiquetasHaciaDentro() {
  etiquetasHaciaDentro = antes_;
  leyendasDeclaradas = declaradasAntes_;
}

QPoint ColocarEtiqueta(Superficie& superficie, const QString& texto, int x, int y, double Angulo) {
  return ColocarEtiqueta(superficie, texto, x, y, Angulo, QRect());
}

QPoint ColocarEtiqueta(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona) {
  return ColocarEtiqueta(superficie, texto, x, y, Angulo, zona, {});
}

namespace {

// Pixels between two boxes, 0 where they meet.
double Separacion(const QRect& a, const QRect& b) {
  const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
  const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
  return std::hypot(dx, dy);
}

// True when the box is wholly on the surface and nearer the part of its own arrow there,
// `flechas[propia]`, than any other arrow: by another's arrow it would read as that force's.
bool JuntoASuFlecha(const Superficie& superficie, const QRect& caja, const std::vector<QRect>& flechas, size_t propia) {
  const QRect lienzo(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight());
  const QRect suya = flechas[propia] & lienzo;
  if (!lienzo.contains(caja) || suya.isEmpty()) return false;
  const double cerca = Separacion(caja, suya);
  for (size_t i = 0; i < flechas.size(); ++i)
    if (i != propia && Separacion(caja, flechas[i]) <= cerca) return false;
  return true;
}

// Pixels a value moved beside its arrow keeps off the arrow and, where it can, the surface's edges.
constexpr int kBorde = 2;

// The nearest place for the box `pedida` hugging the part of its arrow `flechas[propia]` on the
// surface: over or under a level arrow, left or right of an upright one, flush inside the edges
// (`orilla` pixels off them) where the arrow runs past them, a few pixels further out where those
// are taken. It must be free of every label and line but `propias`, and nearer its own arrow than
// any other. The shift from `pedida`, and in `cruzadas` the lines of `propias` it stands on; none
// where no such place is.
std::optional<QPoint> JuntoALaFlecha(Superficie& superficie, const QRect& pedida, double Angulo,
                                     const std::vector<QRect>& flechas, size_t propia,
                                     const std::vector<QLineF>& propias, int orilla, std::vector<QLineF>& cruzadas) {
  const int W = superficie.ScaleWidth(), H = superficie.ScaleHeight();
  const QRect flecha = flechas[propia];
  const QRect suya = flecha & QRect(0, 0, W, H);
  if (suya.isEmpty()) return std::nullopt;
  const bool horizontal = flecha.width() >= flecha.height();
  const int w = pedida.width(), h = pedida.height();
  // Along the arrow: centred on its part on the surface, at either end of it, flush with the edges.
  const auto alo = [orilla](int desde, int largo, int lado) {
    return std::clamp(desde, orilla, std::max(orilla, lado - orilla - largo));
  };
  std::vector<int> largos;
  const int letra = QFontMetrics(superficie.Font()).height();
  if (horizontal) {
    for (int x : {suya.center().x() - w / 2, suya.left(), suya.right() + 1 - w, orilla, W - orilla - w})
      largos.push_back(alo(x, w, W));
  } else {
    for (int y : {suya.center().y() - h / 2, suya.top(), suya.bottom() + 1 - h, orilla, H - orilla - h})
      largos.push_back(alo(y, h, H));
  }
  std::vector<QRect> cajas;
  // Across the arrow, up to three letters off it (a base or a band may lie between).
  for (int k = 0; k <= 3 * letra; k += std::max(1, letra / 6))
    for (int a : largos) {
      if (horizontal) {
        cajas.emplace_back(a, flecha.top() - kBorde - k - h, w, h);
        cajas.emplace_back(a, flecha.bottom() + 1 + kBorde + k, w, h);
      } else {
        cajas.emplace_back(flecha.left() - kBorde - k - w, a, w, h);
        cajas.emplace_back(flecha.right() + 1 + kBorde + k, a, w, h);
      }
    }
  // Along it, past either end, on its line or a little to either side of it.
  for (int k = 0; k <= letra; k += std::max(1, letra / 6))
    for (int lado : {0, -1, 1}) {
      if (horizontal) {
        const int y = alo(flecha.center().y() - h / 2 + lado * (h / 2 + kBorde), h, H);
        cajas.emplace_back(flecha.right() + 1 + kBorde + k, y, w, h);
        cajas.emplace_back(flecha.left() - kBorde - k - w, y, w, h);
      } else {
        const int x = alo(flecha.center().x() - w / 2 + lado * (w / 2 + kBorde), w, W);
        cajas.emplace_back(x, flecha.top() - kBorde - k - h, w, h);
        cajas.emplace_back(x, flecha.bottom() + 1 + kBorde + k, w, h);
      }
    }
  // Nearest the arrow first, then nearest where it was asked.
  const QPoint centro = pedida.center();
  std::stable_sort(cajas.begin(), cajas.end(), [&](const QRect& a, const QRect& b) {
    const double sa = Separacion(a, suya), sb = Separacion(b, suya);
    if (sa != sb) return sa < sb;
    return (a.center() - centro).manhattanLength() < (b.center() - centro).manhattanLength();
  });
  for (const QRect& caja : cajas) {
    // Across the arrow it stands by the arrow's part on the surface, not past it.
    const bool alLado = horizontal ? caja.left() <= suya.right() && caja.right() >= suya.left()
                                   : caja.top() <= suya.bottom() && caja.bottom() >= suya.top();
    const bool enSuLinea = horizontal ? caja.top() <= flecha.bottom() && caja.bottom() >= flecha.top()
                                      : caja.left() <= flecha.right() && caja.right() >= flecha.left();
    if (!(alLado || enSuLinea) || Separacion(caja, suya) > 3 * letra) continue;
    if (!JuntoASuFlecha(superficie, caja, flechas, propia)) continue;
    if (!superficie.Indice().Libre(caja, CajaConAire(caja, Angulo), propias)) continue;
    cruzadas.clear();
    for (const QLineF& l : propias)
      if (CruzaCaja({l, 1}, caja)) cruzadas.push_back(l);
    return caja.topLeft() - pedida.topLeft();
  }
  return std::nullopt;
}

// The label as Colocar would place it, written nowhere; `sobreLineas` set where it stands over lines.
EtiquetaColocada Ubicar(const Superficie& superficie, const QString& texto, int x, int y, double Angulo,
                        const QRect& zona, const std::vector<QLineF>& cruzables, bool zonaEntera, bool leyenda,
                        bool soloZona, bool sobreLineasEnZona, bool renglonLibre, bool& sobreLineas) {
  const QRect pedida = CajaTexto(superficie, texto, x, y, Angulo);
  EtiquetaColocada e{texto, {x, y}, {x, y}, Angulo, pedida, true, cruzables};
  sobreLineas = false;
  const QRect conAire = CajaConAire(e);
  const int renglon = renglonLibre ? pedida.height() : 0;
  const QPoint d = Despejar(superficie, pedida, conAire, e.despejada, Angulo, zona, cruzables, zonaEntera, leyenda,
                            &sobreLineas, &e.masAllaDeSuAlcance, soloZona, sobreLineasEnZona,
                            renglonLibre ? conAire.adjusted(-renglon, -renglon, renglon, renglon) : QRect());
  e.colocado += d;
  e.caja = pedida.translated(d);
  return e;
}

QPoint Colocar(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona,
               const std::vector<QLineF>& cruzables, bool zonaEntera, bool leyenda, bool soloZona = false,
               bool sobreLineasEnZona = false, bool renglonLibre = false) {
  if (superficie.Vacia() || texto.isEmpty()) return {x, y};
  bool sobreLineas = false;
  EtiquetaColocada e = Ubicar(superficie, texto, x, y, Angulo, zona, cruzables, zonaEntera, leyenda, soloZona,
                              sobreLineasEnZona, renglonLibre, sobreLineas);
  if (sobreLineas)
    for (uint32_t i : superficie.Indice().ObstaculosCerca(e.caja))
      if (CruzaCaja(superficie.Obstaculos()[i], e.caja)) e.cruzables.push_back(superficie.Obstaculos()[i].linea);
  TextoRotado(superficie, texto, e.colocado.x(), e.colocado.y(), Angulo);
  superficie.AgregarEtiqueta(e);
  return e.colocado;
}

}  // namespace

QPoint ColocarEtiqueta(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona,
                       const std::vector<QLineF>& cruzables, bool zonaEntera, bool sobreLineasEnZona, bool renglonLibre) {
  return Colocar(superficie, texto, x, y, Angulo, zona, cruzables, zonaEntera, false, false, sobreLineasEnZona,
                 renglonLibre);
}

bool TraerJuntoASuFlecha(Superficie& superficie, size_t etiqueta, const std::vector<QRect>& flechas, size_t propia,
                         const std::vector<QLineF>& propias) {
  if (etiqueta >= superficie.Etiquetas().size() || propia >= flechas.size()) return false;
  EtiquetaColocada e = superficie.Etiquetas()[etiqueta];
  std::vector<QLineF> cruzadas;
  // Flush with the surface's very edge only where the few pixels off it leave no place.
  std::optional<QPoint> d = JuntoALaFlecha(superficie, e.caja, e.angulo, flechas, propia, propias, kBorde, cruzadas);
  if (!d) d = JuntoALaFlecha(superficie, e.caja, e.angulo, flechas, propia, propias, 0, cruzadas);
  if (!d) return false;
  e.colocado += *d;
  e.caja.translate(*d);
  e.despejada = true;
  e.masAllaDeSuAlcance = false;
  e.cruzables.insert(e.cruzables.end(), cruzadas.begin(), cruzadas.end());
  TextoRotado(superficie, e.texto, e.colocado.x(), e.colocado.y(), e.angulo);
  superficie.ReemplazarEtiqueta(etiqueta, e);
  return true;
}

QPoint ColocarEtiquetaEnZona(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona,
                             const std::vector<QLineF>& cruzables) {
  return Colocar(superficie, texto, x, y, Angulo, zona, cruzables, false, false, true);
}

QRect CajaQueTomaria(const Superficie& superficie, const QString& texto, QPoint pedido, const QRect& zona,
                     const std::vector<QLineF>& cruzables, const std::vector<ObstaculoEtiqueta>& mas,
                     bool soloEnZona, bool zonaEntera, bool sobreLineasEnZona, bool renglonLibre, double angulo) {
  const QRect pedida = CajaTexto(superficie, texto, pedido.x(), pedido.y(), angulo);
  if (mas.empty() && superficie.Indice().Libre(pedida, CajaConAire(pedida, angulo), cruzables)) return pedida;
  if (mas.empty()) {
    // Placed on the surface itself, which the placement reads and does not change until it writes.
    if (superficie.Vacia() || texto.isEmpty()) return QRect();
    bool sobreLineas = false;
    return Ubicar(superficie, texto, pedido.x(), pedido.y(), angulo, zona, cruzables, soloEnZona ? false : zonaEntera,
                  false, soloEnZona, soloEnZona ? false : sobreLineasEnZona, soloEnZona ? false : renglonLibre,
                  sobreLineas)
        .caja;
  }
  Superficie prueba(superficie.ScaleWidth(), superficie.ScaleHeight());
  prueba.FijarResolucion(superficie.Resolucion());
  prueba.FijarFont(superficie.Font());
  for (const EtiquetaColocada& e : superficie.Etiquetas()) prueba.AgregarEtiqueta(e);
  for (const ObstaculoEtiqueta& o : superficie.Obstaculos()) prueba.RegistrarObstaculo(o.linea, o.ancho);
  for (const ObstaculoEtiqueta& o : mas) prueba.RegistrarObstaculo(o.linea, o.ancho);
  if (!soloEnZona)
    ColocarEtiqueta(prueba, texto, pedido.x(), pedido.y(), angulo, zona, cruzables, zonaEntera, sobreLineasEnZona, renglonLibre);
  else ColocarEtiquetaEnZona(prueba, texto, pedido.x(), pedido.y(), angulo, zona, cruzables);
  return prueba.Etiquetas().size() > superficie.Etiquetas().size() ? prueba.Etiquetas().back().caja : QRect();
}

QPoint ColocarLeyenda(Superficie& superficie, const QString& texto, int x, int y, double Angulo, const QRect& zona,
                      const std::vector<QLineF>& cruzables, bool zonaEntera) {
  return Colocar(superficie, texto, x, y, Angulo, zona, cruzables, zonaEntera, true);
}

QPoint ColocarLineas(Superficie& superficie, const QStringList& lineas, int x, int y, int interlinea,
                     bool todaLaSuperficie) {
  std::vector<LineaBloque> bloque;
  for (qsizetype i = 0; i < lineas.size(); ++i)
    bloque.push_back({lineas[i], {x, y + int(i) * interlinea}, superficie.Font()});
  return QPoint(x, y) + ColocarBloque(superficie, bloque, todaLaSuperficie);
}

QPoint ColocarBloque(Superficie& superficie, const std::vector<LineaBloque>& lineas, bool todaLaSuperficie,
                     const QRect& zona) {
  if (superficie.Vacia()) return {};
  const QFont fuente = superficie.Font();
  const uint32_t color = superficie.ForeColor();
  std::vector<QRect> cajas;
  QRect bloque, conAire;
  for (const LineaBloque& l : lineas) {
    superficie.FijarFont(l.fuente);
    cajas.push_back(l.texto.isEmpty() ? QRect() : CajaTexto(superficie, l.texto, l.punto.x(), l.punto.y(), 0));
    if (cajas.back().isNull()) continue;
    bloque |= cajas.back();
    conAire |= CajaConAire(cajas.back(), 0);
  }
  superficie.FijarFont(fuente);
  bool despejada = true;
  const QRect lienzo = todaLaSuperficie ? QRect(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight()) : QRect();
  // Each line is tested in its own box, not in the rectangle around them all: a long title over
  // short captions leaves room under its end for a sloped face or an arrow, which crosses no line.
  const auto libreA = [&](const QPoint& d) {
    for (const QRect& c : cajas)
      if (!c.isNull() && !superficie.Indice().Libre(c.translated(d), CajaConAire(c, 0).translated(d), {})) return false;
    return true;
  };
  const bool haciaDentro = etiquetasHaciaDentro && !HaciaDentro(superficie, bloque).isNull();
  std::optional<QPoint> d;
  if (bloque.isNull() || (!haciaDentro && libreA({}))) d = QPoint();
  // Where a line is not free, the block takes the small step that line would take alone, when every
  // line is free there and the block stays in its zone; otherwise it moves as one to the nearest
  // place free for the whole block, in its zone first: the nearest place elsewhere may lie on the
  // drawing's other side. Kept to the surface or brought inside, it keeps to it in its zone too.
  const QRect enZona = !zona.isNull() && (todaLaSuperficie || haciaDentro)
                           ? zona & QRect(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight())
                           : zona;
  const auto admitido = [&](const QPoint& paso) {
    const QRect puesto = bloque.translated(paso);
    return (lienzo.isNull() || lienzo.contains(puesto)) && (enZona.isNull() || enZona.contains(puesto));
  };
  for (size_t i = 0; i < cajas.size() && !d && !haciaDentro; ++i) {
    if (cajas[i].isNull() || superficie.Indice().Libre(cajas[i], CajaConAire(cajas[i], 0), {})) continue;
    const std::optional<QPoint> paso = DesplazamientoLibre(superficie, cajas[i], CajaConAire(cajas[i], 0), 0);
    if (paso && libreA(*paso) && admitido(*paso)) d = paso;
    break;
  }
  if (!d && !enZona.isNull()) d = DesplazamientoLibre(superficie, bloque, conAire, 0, enZona, {}, true);
  if (!d) d = Despejar(superficie, bloque, conAire, despejada, 0, lienzo, {}, true, true);
  for (size_t i = 0; i < lineas.size(); ++i) {
    const LineaBloque& l = lineas[i];
    if (cajas[i].isNull()) continue;
    superficie.FijarFont(l.fuente);
    if (l.color != 0) superficie.FijarForeColor(l.color);
    TextoRotado(superficie, l.texto, l.punto.x() + d->x(), l.punto.y() + d->y(), 0);
    superficie.AgregarEtiqueta({l.texto, l.punto, l.punto + *d, 0, cajas[i].translated(*d), despejada});
    superficie.FijarForeColor(color);
  }
  superficie.FijarFont(fuente);
  return *d;
}

namespace {

// The nearest shift of at most `aire` pixels each way that leaves the box `caja` (`conAire`, with
// its air) clear with its air of every label's box and air and of the obstacles; else the nearest
// where it meets no label's box and no obstacle crosses it, touching them; else the nearest where
// no obstacle crosses it and it overlaps other boxes at their margins only, its letters `letras`
// clear of every box and its box clear of every label's letters (none where `letras` is null).
std::optional<QPoint> CercaDeSuLugar(const Superficie& superficie, const QRect& caja, const QRect& conAire, const QRect& letras,
                                     int aire) {
  const auto letrasDe = [](const EtiquetaColocada& e) { return e.letras.isNull() ? e.caja : e.letras; };
  // What meets the part of the box that every shift within its air keeps rules them all out: in a
  // crowd most boxes are told so by the few labels there.
  const QRect nucleo = caja.adjusted(aire, aire, -aire, -aire), nucleoLetras = letras.adjusted(aire, aire, -aire, -aire);
  bool separada = true;
  if (nucleo.isValid()) {
    bool tomado = false, tapado = letras.isNull();
    superficie.Indice().ParaEtiquetasCerca(nucleo, [&](uint32_t i) {
      const EtiquetaColocada& e = superficie.Etiquetas()[i];
      tomado = tomado || e.caja.intersects(nucleo);
      tapado = tapado || letrasDe(e).intersects(nucleo) || (nucleoLetras.isValid() && e.caja.intersects(nucleoLetras));
    });
    tapado = tapado && tomado;
    if (tapado) return std::nullopt;
    separada = !tomado;
  }
  const QRect alrededor = conAire.adjusted(-aire - 1, -aire - 1, aire + 1, aire + 1);
  std::vector<CajasDeEtiqueta> cerca;
  std::vector<Extremos> letrasCerca;
  superficie.Indice().ParaEtiquetasCerca(alrededor, [&](uint32_t i) {
    const EtiquetaColocada& e = superficie.Etiquetas()[i];
    const QRect suAire = CajaConAire(e);
    if (!suAire.intersects(alrededor)) return;
    cerca.push_back({ExtremosDe(e.caja), ExtremosDe(suAire)});
    if (!letras.isNull()) letrasCerca.push_back(ExtremosDe(letrasDe(e)));
  });
  std::vector<const ObstaculoEtiqueta*> lineas;
  for (uint32_t i : superficie.Indice().ObstaculosCerca(alrededor))
    if (CruzaCaja(superficie.Obstaculos()[i], alrededor)) lineas.push_back(&superficie.Obstaculos()[i]);
  const QRect lienzo(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight());
  const bool dentro = lienzo.contains(conAire);
  const Extremos suya = ExtremosDe(caja), suAire = ExtremosDe(conAire), susLetras = ExtremosDe(letras);
  // Nearest first by the larger component, then by both, up and down before sideways.
  thread_local std::vector<QPoint> orden;
  thread_local int ordenDe = -1;
  if (ordenDe != aire) {
    orden.clear();
    for (int dy = -aire; dy <= aire; ++dy)
      for (int dx = -aire; dx <= aire; ++dx) orden.emplace_back(dx, dy);
    std::stable_sort(orden.begin(), orden.end(), [](QPoint a, QPoint b) {
      const auto clave = [](QPoint p) {
        return std::tuple(std::max(std::abs(p.x()), std::abs(p.y())), std::abs(p.x()) + std::abs(p.y()), std::abs(p.x()));
      };
      return clave(a) < clave(b);
    });
    ordenDe = aire;
  }
  const auto sinLineas = [&](const QRect& r) {
    return std::none_of(lineas.begin(), lineas.end(), [&](const ObstaculoEtiqueta* o) { return CruzaCaja(*o, r); });
  };
  std::optional<QPoint> junto, alMargen;
  for (const QPoint& d : orden) {
    if (dentro && !lienzo.contains(conAire.translated(d))) continue;
    if (separada && std::none_of(cerca.begin(), cerca.end(), [&](const CajasDeEtiqueta& e) { return Cortan(suAire, d, e.conAire); }) &&
        sinLineas(conAire.translated(d)))
      return d;
    if (junto) continue;
    if (separada && std::none_of(cerca.begin(), cerca.end(), [&](const CajasDeEtiqueta& e) { return Cortan(suya, d, e.caja); }) &&
        sinLineas(caja.translated(d))) {
      junto = d;
      continue;
    }
    if (alMargen || letras.isNull()) continue;
    bool tapa = false;
    for (size_t i = 0; i < cerca.size() && !tapa; ++i)
      tapa = Cortan(suya, d, letrasCerca[i]) || Cortan(susLetras, d, cerca[i].caja);
    if (!tapa && sinLineas(caja.translated(d))) alMargen = d;
  }
  return junto ? junto : alMargen;
}

// True where the box, the letters `letras` in it, reads as its member's without a leader: it stands
// on the member's line, its centre between the joints' discs, and no disc of the member's joints
// reaches its letters.
bool SobreSuMiembro(const QRect& caja, const QRect& letras, const MiembroRotulado& m) {
  const QLineF& eje = m.eje;
  const double largo = eje.length();
  if (largo <= 0) return false;
  const QPointF u = (eje.p2() - eje.p1()) / largo, c = QRectF(caja).center() - eje.p1();
  const double t = QPointF::dotProduct(c, u);
  if (t < m.radio || t > largo - m.radio) return false;
  const QRectF r(caja.left(), caja.top(), caja.width(), caja.height());
  if (!TramoEntra(eje, r.left(), r.right(), r.top(), r.bottom())) return false;
  const QRectF t2(letras.left(), letras.top(), letras.width(), letras.height());
  for (const QPointF& j : {eje.p1(), eje.p2()})
    if (DistanciaACaja(j, t2) <= m.radio) return false;
  return true;
}

// The leader from the member's midpoint to the box where it stands, where one reads: from the edge
// of the boxes stacked over the midpoint (through them it would cross their letters) to the box's
// border, leaving the member at 30 degrees at least (along it the member's stroke hides it), no
// longer than three of the box's heights, and clear of every label's box, every obstacle and the
// member's joints' discs. None where it would not read.
std::optional<QPolygonF> LiderVisible(Superficie& superficie, const QRect& puesta, const MiembroRotulado& m) {
  const QPointF ancla = m.eje.center();
  const QPointF fin(std::clamp(ancla.x(), double(puesta.left()), double(puesta.right() + 1)),
                    std::clamp(ancla.y(), double(puesta.top()), double(puesta.bottom() + 1)));
  const QPointF v = fin - ancla;
  const double largo = std::hypot(v.x(), v.y());
  if (largo < 1 || largo > 3.0 * puesta.height()) return std::nullopt;
  const QPointF u = m.eje.p2() - m.eje.p1();
  if (QPointF::dotProduct(u, u) > 0 && SenoEntre(v, u) < 0.5) return std::nullopt;
  // A box of the stack may stand a little apart from the one below it, by its air and the other's:
  // that near, they are one stack.
  const int junto = 2 * std::max(2, RedondearPixel(puesta.height() / 4.0));
  double desde = 0;
  for (bool salio = true; salio && desde < 1;) {
    salio = false;
    const QPointF p = ancla + v * desde, q = p + v * (std::min(double(junto), largo * (1 - desde)) / largo);
    superficie.Indice().ParaEtiquetasCerca(QRect(p.toPoint(), QSize(1, 1)).adjusted(-junto - 1, -junto - 1, junto + 1, junto + 1), [&](uint32_t i) {
      const QRect& c = superficie.Etiquetas()[i].caja;
      const QRectF r = QRectF(c.left(), c.top(), c.width(), c.height()).adjusted(-0.5, -0.5, 0.5, 0.5);
      if (!r.contains(p) && !TramoEntra(QLineF(p, q), r.left(), r.right(), r.top(), r.bottom())) return;
      double sale = 1;
      if (v.x() > 0) sale = std::min(sale, (c.right() + 1 - ancla.x()) / v.x());
      if (v.x() < 0) sale = std::min(sale, (c.left() - ancla.x()) / v.x());
      if (v.y() > 0) sale = std::min(sale, (c.bottom() + 1 - ancla.y()) / v.y());
      if (v.y() < 0) sale = std::min(sale, (c.top() - ancla.y()) / v.y());
      if (sale > desde + 1e-9) {
        desde = sale;
        salio = true;
      }
    });
  }
  const QPointF inicio = ancla + v * desde;
  const QLineF lider(inicio, fin);
  if (desde >= 1 || lider.length() < 1) return std::nullopt;
  const QRectF l = QRectF(std::min(inicio.x(), fin.x()), std::min(inicio.y(), fin.y()), std::abs(v.x() * (1 - desde)),
                          std::abs(v.y() * (1 - desde)));
  const QRect zona = l.toAlignedRect().adjusted(-2, -2, 2, 2);
  bool tapa = false;
  superficie.Indice().ParaEtiquetasCerca(zona, [&](uint32_t i) {
    const QRect& c = superficie.Etiquetas()[i].caja;
    tapa = tapa || TramoEntra(lider, c.left() - 0.5, c.right() + 0.5, c.top() - 0.5, c.bottom() + 0.5);
  });
  if (tapa) return std::nullopt;
  for (uint32_t i : superficie.Indice().ObstaculosCerca(zona)) {
    const ObstaculoEtiqueta& o = superficie.Obstaculos()[i];
    // The member's own stroke, which the leader leaves at its midpoint.
    if (DistanciaATramo(ancla, o.linea) < 1 && DistanciaATramo(o.linea.p1(), m.eje) < 1 && DistanciaATramo(o.linea.p2(), m.eje) < 1)
      continue;
    if (DistanciaEntreTramos(lider, o.linea) <= o.ancho / 2 + 1) return std::nullopt;
  }
  for (const QPointF& j : {m.eje.p1(), m.eje.p2()})
    if (DistanciaATramo(j, lider) <= m.radio + 1) return std::nullopt;
  return QPolygonF{inicio, fin};
}

// True where no obstacle crosses the box.
bool SinLineas(Superficie& superficie, const QRect& caja) {
  for (uint32_t i : superficie.Indice().ObstaculosCerca(caja))
    if (CruzaCaja(superficie.Obstaculos()[i], caja)) return false;
  return true;
}

// True where the box meets no label's box (it may touch one) and no obstacle crosses it.
bool SinTocarNada(Superficie& superficie, const QRect& caja) {
  bool toca = false;
  superficie.Indice().ParaEtiquetasCerca(caja, [&](uint32_t i) { toca = toca || superficie.Etiquetas()[i].caja.intersects(caja); });
  return !toca && SinLineas(superficie, caja);
}

// True where no obstacle crosses the box, no label's box reaches its letters `letras` and it
// reaches no label's letters: it may overlap other boxes at their margins.
bool SinTaparLetras(Superficie& superficie, const QRect& caja, const QRect& letras) {
  bool tapa = false;
  superficie.Indice().ParaEtiquetasCerca(caja, [&](uint32_t i) {
    const EtiquetaColocada& e = superficie.Etiquetas()[i];
    tapa = tapa || e.caja.intersects(letras) || (e.letras.isNull() ? e.caja : e.letras).intersects(caja);
  });
  return !tapa && SinLineas(superficie, caja);
}

// Where a member's box finds no free place (`enSuSitio` the shift it would keep): in its member's
// stack (`apiladas`, where it was asked it would cover the box it was to stand on), else the nearest
// within a box's height of its place, where it covers no letters and no line crosses it (a disc
// would cover its letters, a leader drawn would end hidden); else the nearest there, or within three
// box heights, that no line crosses; else its stack or its place.
QPoint MenosTapada(Superficie& superficie, const QRect& caja, const QRect& letras, QPoint enSuSitio,
                   const std::vector<QPoint>& apiladas) {
  const int alcance = caja.height();
  std::optional<QPoint> sinLineas;
  const auto probar = [&](QPoint d, bool letrasLibres) {
    const QRect puesta = caja.translated(d);
    if (!SinLineas(superficie, puesta)) return false;
    if (!sinLineas) sinLineas = d;
    return !letrasLibres || SinTaparLetras(superficie, puesta, letras.translated(d));
  };
  for (const QPoint& p : apiladas)
    if (probar(p, true)) return p;
  const QRect lienzo(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight());
  const bool dentro = lienzo.contains(caja.translated(enSuSitio));
  for (int r = 0; r <= 3 * alcance && !(sinLineas && r > alcance); ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; dx += (std::abs(dy) == r ? 1 : 2 * r)) {
        const QPoint d = enSuSitio + QPoint(dx, dy);
        if (dentro && !lienzo.contains(caja.translated(d))) continue;
        if (probar(d, r <= alcance) && (r <= alcance || sinLineas)) return r <= alcance ? d : *sinLineas;
        if (r == 0) break;
      }
  if (sinLineas) return *sinLineas;
  return apiladas.empty() ? enSuSitio : apiladas.front();
}

// The nearest shift that sets the box's centre on its member between its joints' discs where it
// covers no letters and no line crosses it (SinTaparLetras), reading as its member's: in a crowd
// the margins of the boxes around it may leave such a place further along the member.
std::optional<QPoint> AlLargoDeSuMiembro(Superficie& superficie, const QRect& caja, const QRect& letras, const MiembroRotulado& m) {
  const double largo = m.eje.length();
  if (largo <= 2 * m.radio) return std::nullopt;
  const QPointF u = (m.eje.p2() - m.eje.p1()) / largo, c = QRectF(caja).center();
  const double t0 = std::clamp(QPointF::dotProduct(c - m.eje.p1(), u), m.radio, largo - m.radio);
  const QRect lienzo(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight());
  QPoint antes(INT_MIN, INT_MIN);
  for (int k = 0; k <= 2 * int(largo); ++k) {
    // Outward from the point of the member nearest the box, a pixel each way in turn.
    const double t = t0 + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
    if (t < m.radio || t > largo - m.radio) continue;
    const QPointF p = m.eje.p1() + u * t - c;
    const QPoint d(RedondearPixel(p.x()), RedondearPixel(p.y()));
    if (d == antes) continue;
    antes = d;
    const QRect puesta = caja.translated(d);
    if (lienzo.contains(caja) && !lienzo.contains(puesta)) continue;
    if (SinTaparLetras(superficie, puesta, letras.translated(d)) && SobreSuMiembro(puesta, letras.translated(d), m)) return d;
  }
  return std::nullopt;
}

// The nearest free place square off its member's midpoint, within `alcance` and a box more, the side
// it was asked on first: the box's centre on the line across the member through its midpoint, short
// of the first line beyond. Carried far, there it still reads as its own member's; a place slid
// along a row of such boxes stands by the neighbour's.
std::optional<QPoint> AlTravesDeSuMiembro(Superficie& superficie, const QRect& caja, const QRect& conAire,
                                          const MiembroRotulado& m, double alcance) {
  const double largo = m.eje.length();
  if (largo <= 0) return std::nullopt;
  const QPointF u = (m.eje.p2() - m.eje.p1()) / largo, n(-u.y(), u.x()), medio = m.eje.center();
  const QPointF c = QRectF(caja.left(), caja.top(), caja.width(), caja.height()).center();
  const QRect lienzo(0, 0, superficie.ScaleWidth(), superficie.ScaleHeight());
  const bool dentro = lienzo.contains(conAire);
  // As far as the place it would take elsewhere, and a box beyond, across its member.
  const double lejos = alcance + std::abs(n.x()) * conAire.width() + std::abs(n.y()) * conAire.height();
  // The member's own stroke, which the line leaves at its midpoint.
  const auto propia = [&m](const QLineF& l) { return DistanciaATramo(l.p1(), m.eje) < 1 && DistanciaATramo(l.p2(), m.eje) < 1; };
  double hasta[2] = {lejos, lejos};
  for (int lado = 0; lado < 2; ++lado) {
    const QLineF rayo(medio, medio + (lado == 0 ? n : -n) * lejos);
    for (uint32_t i : superficie.Indice().ObstaculosCerca(QRectF(rayo.p1(), rayo.p2()).normalized().toAlignedRect().adjusted(-1, -1, 1, 1))) {
      const ObstaculoEtiqueta& o = superficie.Obstaculos()[i];
      if (propia(o.linea)) continue;
      QPointF corte;
      if (rayo.intersects(o.linea, &corte) == QLineF::BoundedIntersection)
        hasta[lado] = std::min(hasta[lado], QLineF(medio, corte).length());
    }
  }
  // The neighbouring members, which need not keep labels off: the box's near side stops short of
  // the first, and no place crosses one (there it would read as that member's).
  const double medioAncho = (std::abs(n.x()) * caja.width() + std::abs(n.y()) * caja.height()) / 2.0;
  // Only those within reach of the line across: a box's size around it.
  std::vector<QLineF> cerca;
  if (m.vecinos) {
    const QRectF alcanceCaja = QRectF(medio - n * lejos, medio + n * lejos).normalized().adjusted(
        -conAire.width(), -conAire.height(), conAire.width(), conAire.height());
    for (const QLineF& l : *m.vecinos)
      if (QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(alcanceCaja) && !propia(l)) cerca.push_back(l);
  }
  for (int lado = 0; lado < 2; ++lado) {
    const QLineF rayo(medio, medio + (lado == 0 ? n : -n) * lejos);
    for (const QLineF& l : cerca) {
      QPointF corte;
      if (rayo.intersects(l, &corte) == QLineF::BoundedIntersection)
        hasta[lado] = std::min(hasta[lado], std::max(0.0, QLineF(medio, corte).length() - medioAncho));
    }
  }
  const auto cruzaVecino = [&](const QRect& puesta) {
    const QRectF r(puesta.left(), puesta.top(), puesta.width(), puesta.height());
    for (const QLineF& l : cerca)
      if (TramoEntra(l, r.left(), r.right(), r.top(), r.bottom())) return true;
    return false;
  };
  const int primero = QPointF::dotProduct(c - medio, n) >= 0 ? 0 : 1;
  for (int t = 0; t < int(std::max(hasta[0], hasta[1])); ++t)
    for (int k = 0; k < 2; ++k) {
      const int lado = k == 0 ? primero : 1 - primero;
      if (t >= hasta[lado]) continue;
      const QPointF p = medio + (lado == 0 ? n : -n) * double(t) - c;
      const QPoint d(RedondearPixel(p.x()), RedondearPixel(p.y()));
      const QRect puesta = conAire.translated(d);
      if (dentro && !lienzo.contains(puesta)) continue;
      if (superficie.Indice().Libre(puesta, puesta) && !cruzaVecino(caja.translated(d))) return d;
    }
  return std::nullopt;
}

QPoint Rotular(Superficie& superficie, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
               uint32_t contorno, const MiembroRotulado* miembro, const std::vector<QPoint>& apiladas) {
  if (superficie.Vacia() || texto.isEmpty()) return {};
  // The box's outline is its ink, where a text's box holds a margin around its letters: the box
  // keeps a label's air, a quarter of its height, from the lines and the other labels on every side.
  const int aire = std::max(2, RedondearPixel(caja.height() / 4.0));
  const QRect conAire = caja.adjusted(-aire, -aire, aire, aire);
  bool despejada = true;
  std::optional<QPoint> d;
  QPolygonF lider;
  // On a member shorter than the box is high no place reads as its member's: the box looks for
  // none over its neighbours' margins.
  const bool legible = miembro && miembro->eje.length() >= caja.height();
  // A box longer than its member finds no room on it: the crowd there has none to give, nor room
  // for a leader that later boxes could keep clear of.
  bool cabe = false;
  if (miembro) {
    const QPointF a = miembro->eje.p2() - miembro->eje.p1();
    cabe = std::abs(a.x()) >= std::abs(a.y()) ? caja.width() < miembro->eje.length() : caja.height() < miembro->eje.length();
  }
  // Its letters, where any place would read (in a crowd that nothing reads in, the box stands for them).
  const QRect letras = legible || cabe ? CajaTexto(superficie, texto, x, y, 0) : QRect();
  // Stacked on a box of its own member's, it stands on the first where that is clear, touching that
  // box; where no place reads, only its first stack is worth a look.
  const size_t pilas = legible ? apiladas.size() : std::min<size_t>(1, apiladas.size());
  for (size_t i = 0; i < pilas && !d; ++i)
    if (SinTocarNada(superficie, caja.translated(apiladas[i]))) d = apiladas[i];
  if (miembro && !d) {
    // A member's box in a crowd keeps to its member: clear within its air, else touching its
    // neighbours there; else the nearest place that stands on the member between its joints, or
    // that a short leader plainly joins to it. Only then, over its neighbours' margins (its stack
    // first): a row of boxes with no air between them reads as one strip. Where none does, it
    // moves as any other box.
    if (superficie.Indice().Libre(conAire, conAire)) d = QPoint();
    else d = CercaDeSuLugar(superficie, caja, conAire, QRect(), aire);
    if (!d && cabe) {
      const QRectF cerca = QRectF(miembro->eje.p1(), miembro->eje.p2()).normalized().adjusted(
          -conAire.width() / 2.0 - 3 * caja.height(), -conAire.height() / 2.0 - 3 * caja.height(),
          conAire.width() / 2.0 + 3 * caja.height(), conAire.height() / 2.0 + 3 * caja.height());
      if (const std::optional<QPoint> junto =
              DesplazamientoLibre(superficie, conAire, conAire, 0, cerca.toAlignedRect(), {}, true, 3 * caja.height())) {
        const QRect puesta = caja.translated(*junto);
        if (SobreSuMiembro(puesta, letras.translated(*junto), *miembro)) {
          d = junto;
        } else if (const std::optional<QPolygonF> l = LiderVisible(superficie, puesta, *miembro)) {
          d = junto;
          lider = *l;
        }
      }
    }
  }
  // The nearest clear place anywhere, which a short leader may join to its member.
  std::optional<QPoint> libre;
  if (miembro && cabe && !d) {
    libre = Despejar(superficie, conAire, conAire, despejada);
    if (despejada && std::max(std::abs(libre->x()), std::abs(libre->y())) > aire)
      if (const std::optional<QPolygonF> l = LiderVisible(superficie, caja.translated(*libre), *miembro)) {
        d = libre;
        lider = *l;
      }
  }
  if (miembro && !d) {
    for (size_t i = 0; i < pilas && !d && legible; ++i)
      if (SinTaparLetras(superficie, caja.translated(apiladas[i]), letras.translated(apiladas[i]))) d = apiladas[i];
    if (!d && legible) d = CercaDeSuLugar(superficie, caja, conAire, letras, aire);
    if (!d && cabe) d = AlLargoDeSuMiembro(superficie, caja, letras, *miembro);
    if (d) despejada = true;
  }
  if (!d) {
    d = libre ? *libre : Despejar(superficie, conAire, conAire, despejada);
    // With no free place, it stands where it hides the least, still not clear of what lies there;
    // in a crowd that nothing reads in, in its stack, else where it was asked.
    if (!despejada && legible) d = MenosTapada(superficie, caja, letras, *d, apiladas);
    else if (!despejada && !apiladas.empty()) d = apiladas.front();
    if (miembro && cabe && !libre && despejada && std::max(std::abs(d->x()), std::abs(d->y())) > aire)
      if (const std::optional<QPolygonF> l = LiderVisible(superficie, caja.translated(*d), *miembro)) lider = *l;
    // A box of a member's stack carried out of the crowd with no leader keeps square off its member
    // where a place there is about as near: a row of them staggers, each by its own member.
    if (miembro && !apiladas.empty() && despejada && lider.isEmpty() && std::max(std::abs(d->x()), std::abs(d->y())) > 2 * caja.height())
      if (const std::optional<QPoint> c =
              AlTravesDeSuMiembro(superficie, caja, conAire, *miembro, std::hypot(d->x(), d->y())))
        d = c;
  }
  EscribirRotulo(superficie, texto, x, y, *d, caja.translated(*d), relleno, contorno, despejada, lider, {}, letras);
  return *d;
}

}  // namespace

QPoint ColocarRotulo(Superficie& superficie, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
                     uint32_t contorno) {
  return Rotular(superficie, texto, x, y, caja, relleno, contorno, nullptr, {});
}

QPoint ColocarRotulo(Superficie& superficie, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
                     uint32_t contorno, const MiembroRotulado& miembro, const std::vector<QPoint>& apiladas) {
  return Rotular(superficie, texto, x, y, caja, relleno, contorno, &miembro, apiladas);
}

void EscribirRotulo(Superficie& superficie, const QString& texto, int x, int y, QPoint d, const QRect& puesta, uint32_t relleno,
                    uint32_t contorno, bool despejada, const QPolygonF& lider, std::vector<QLineF> cruzables,
                    const QRect& letras) {
  const QPoint esquinas[4] = {puesta.topLeft(), {puesta.right(), puesta.top()}, puesta.bottomRight(),
                              {puesta.left(), puesta.bottom()}};
  PoligonoLleno(superficie, esquinas, 4, relleno, contorno);
  TextoRotado(superficie, texto, x + d.x(), y + d.y(), 0);
  for (qsizetype i = 0; i + 1 < lider.size(); ++i) {
    const QPoint desde = lider[i].toPoint(), hasta = lider[i + 1].toPoint();
    LineaAPI(superficie, desde.x(), desde.y(), hasta.x(), hasta.y(), 1, 0, contorno);
    superficie.RegistrarObstaculo(QLineF(desde, hasta), 1);
    cruzables.emplace_back(desde, hasta);
  }
  EtiquetaColocada e{texto, {x, y}, {x + d.x(), y + d.y()}, 0, puesta, despejada};
  e.lider = lider;
  e.cruzables = std::move(cruzables);
  if (!letras.isNull()) e.letras = letras.translated(d) & puesta;
  superficie.AgregarEtiqueta(e);
}

QPoint ColocarBurbuja(Superficie& superficie, const QString& texto, int x, int y, const QPointF& centro, double radio,
                      uint32_t relleno) {
  if (superficie.Vacia() || texto.isEmpty()) return {};
  const int r = static_cast<int>(std::ceil(radio));
  const QRect disco(RedondearPixel(centro.x()) - r, RedondearPixel(centro.y()) - r, 2 * r + 1, 2 * r + 1);
  // The disc's outline keeps labels off as a line does, half its pen and a pixel beyond it: the
  // labels already placed must stand that much clear of the disc.
  const QRect aire = disco.adjusted(-2, -2, 2, 2);
  bool despejada = true;
  const QPoint d = Despejar(superficie, disco, aire, despejada);
  CirculoLleno(superficie, centro.x() + d.x(), centro.y() + d.y(), radio, relleno);
  TextoRotado(superficie, texto, x + d.x(), y + d.y(), 0);
  superficie.AgregarEtiqueta({texto, {x, y}, {x + d.x(), y + d.y()}, 0, CajaTexto(superficie, texto, x + d.x(), y + d.y(), 0),
                              despejada});
  return d;
}

QLineF RegistrarRectanguloObstaculo(Superficie& superficie, const QRectF& r) {
  const QRectF n = r.normalized();
  if (n.isEmpty()) return {};
  // A segment along the long side, shortened by half the short one and as wide as it: the label
  // test grows a box by half a pen on every side, so the segment covers exactly the rectangle.
  const double corto = std::min(n.width(), n.height());
  const QPointF c = n.center();
  const QLineF eje = n.width() >= n.height()
                         ? QLineF(n.left() + corto / 2, c.y(), n.right() - corto / 2, c.y())
                         : QLineF(c.x(), n.top() + corto / 2, c.x(), n.bottom() - corto / 2);
  superficie.RegistrarObstaculo(eje, std::max(0.0, corto - 2.0));
  return eje;
}

QStringList RevisarEtiquetas(const Superficie& superficie) {
  QStringList faltas;
  const auto& etiquetas = superficie.Etiquetas();
  const auto& obstaculos = superficie.Obstaculos();
  // Each label is weighed against the labels and obstacles the surface's index finds near it, in
  // the order of the lists, so that a drawing of thousands of labels and lines is checked quickly.
  // The index finds boxes by the pixels they cover: a box with none, or upside down (which QRect
  // still lets meet others), is weighed against all.
  IndiceEtiquetas& indice = superficie.Indice();
  std::vector<uint32_t> raras;
  for (size_t i = 0; i < etiquetas.size(); ++i)
    if (!etiquetas[i].caja.isValid()) raras.push_back(static_cast<uint32_t>(i));
  std::vector<uint32_t> todas(std::max(etiquetas.size(), obstaculos.size()));
  std::iota(todas.begin(), todas.end(), 0u);
  std::vector<uint32_t> cerca;
  for (size_t i = 0; i < etiquetas.size(); ++i) {
    const EtiquetaColocada& e = etiquetas[i];
    const QRect aire = CajaConAire(e);
    const bool rara = !e.caja.isValid();
    if (rara) {
      cerca.assign(todas.begin(), todas.begin() + static_cast<std::ptrdiff_t>(etiquetas.size()));
    } else {
      cerca = indice.EtiquetasCerca(aire);
      const auto medio = static_cast<std::ptrdiff_t>(cerca.size());
      cerca.insert(cerca.end(), raras.begin(), raras.end());
      std::inplace_merge(cerca.begin(), cerca.begin() + medio, cerca.end());
    }
    for (size_t k = 0; k < cerca.size(); ++k) {
      const uint32_t j = cerca[k];
      if (j <= i || (k > 0 && cerca[k - 1] == j)) continue;
      if (aire.intersects(etiquetas[j].caja) || e.caja.intersects(CajaConAire(etiquetas[j])))
        faltas << QStringLiteral("\"%1\" se superpone a \"%2\"").arg(etiquetas[j].texto, e.texto);
    }
    if (rara) cerca.assign(todas.begin(), todas.begin() + static_cast<std::ptrdiff_t>(obstaculos.size()));
    else cerca = indice.ObstaculosCerca(e.caja);
    for (const uint32_t k : cerca) {
      const ObstaculoEtiqueta& o = obstaculos[k];
      if (CruzaCaja(o, e.caja) && std::find(e.cruzables.begin(), e.cruzables.end(), o.linea) == e.cruzables.end())
        faltas << QStringLiteral("una barra o línea cruza \"%1\"").arg(e.texto);
    }
  }
  return faltas;
}

void DibujarCuadricula(Superficie& superficie, int Espaciado) {
  if (OpcionCuadricula == 0 || Espaciado <= 0 || superficie.Vacia()) return;
  const QPen lapiz = LapizGDI(1, 0, RGB(226, 232, 239));
  const int ancho = superficie.ScaleWidth();
  const int alto = superficie.ScaleHeight();
  for (int x = 0; x <= ancho + 30; x += Espaciado) Trazar(superficie, lapiz, x, 0, x, alto);
  for (int y = 0; y <= alto + 30; y += Espaciado) Trazar(superficie, lapiz, 0, y, ancho, y);
}

void DibujarBordes(Superficie& superficie, double X, double Y, double W, double H, double Escala,
                   bool izquierda, bool derecha, bool arriba, bool abajo) {
  const double L = X - W / 2 * Escala;
  const double R = X + W / 2 * Escala;
  const double T = Y - H / 2 * Escala;
  const double B = Y + H / 2 * Escala;
  const auto P = RedondearPixel;
  // Pale on the left and top, dark on the right and bottom: a raised edge.
  const uint32_t claroExterior = RGB(196, 210, 213), claroInterior = RGB(187, 191, 208);
  const uint32_t oscuroExterior = RGB(116, 147, 152), oscuroInterior = RGB(133, 160, 165);
  if (izquierda) {
    LineaAPI(superficie, P(L + 1), P(T + 1), P(L + 1), P(B - 1), 1, 0, claroExterior);
    LineaAPI(superficie, P(L + 2), P(T + 2), P(L + 2), P(B - 2), 1, 0, claroInterior);
  }
  if (derecha) {
    LineaAPI(superficie, P(R - 1), P(T + 1), P(R - 1), P(B - 1), 1, 0, oscuroExterior);
    LineaAPI(superficie, P(R - 2), P(T + 2), P(R - 2), P(B - 2), 1, 0, oscuroInterior);
  }
  if (arriba) {
    LineaAPI(superficie, P(L + 1), P(T + 1), P(R - 1), P(T + 1), 1, 0, claroExterior);
    LineaAPI(superficie, P(L + 2), P(T + 2), P(R - 2), P(T + 2), 1, 0, claroInterior);
  }
  if (abajo) {
    LineaAPI(superficie, P(L + 1), P(B - 1), P(R - 1), P(B - 1), 1, 0, oscuroExterior);
    LineaAPI(superficie, P(L + 2), P(B - 2), P(R - 2), P(B - 2), 1, 0, oscuroInterior);
  }
}

int TamanoPuntas() {
  const int s = RedondearEntero(EscalaDibujo.FactorSimbolo * 4);
  return s == 0 ? 4 : s;
}

void DibujarPuntas(Superficie& superficie, int x, int y, bool izquierda, bool derecha, bool arriba,
                   bool abajo, uint32_t color) {
  const int s = TamanoPuntas();
  superficie.FijarFillColor(color);
  superficie.FijarFillStyle(Superficie::RellenoSolido);
  const QPen anterior = superficie.SeleccionarLapiz(LapizGDI(1, 0, color));
  if (izquierda) {
    const QPoint p[] = {{x, y}, {x + s, y + s}, {x + s, y - s}};
    superficie.Poligono(p, 3);
  }
  if (derecha) {
    const QPoint p[] = {{x, y}, {x - s, y + s}, {x - s, y - s}};
    superficie.Poligono(p, 3);
  }
  if (arriba) {
    const QPoint p[] = {{x, y}, {x - s, y + s}, {x + s, y + s}};
    superficie.Poligono(p, 3);
  }
  if (abajo) {
    const QPoint p[] = {{x, y}, {x - s, y - s}, {x + s, y - s}};
    superficie.Poligono(p, 3);
  }
  superficie.SeleccionarLapiz(anterior);
  superficie.FijarFillStyle(Superficie::RellenoTransparente);
}

void DibujarFlechas(Superficie& superficie, int x, int y, bool izquierda, bool derecha, bool arriba,
                    bool abajo, uint32_t color, int e, int a, int b) {
  const auto flecha = [&](const QPoint (&p)[7]) {
    superficie.FijarFillColor(color);
    superficie.FijarFillStyle(Superficie::RellenoSolido);
    const QPen anterior = superficie.SeleccionarLapiz(LapizGDI(1, 0, RGB(26, 33, 34)));
    superficie.Poligono(p, 7);
    superficie.SeleccionarLapiz(anterior);
    superficie.FijarFillStyle(Superficie::RellenoTransparente);
  };
  // The arrow keeps labels off as wide as its head, but no further along it than it is drawn: the
  // placement grows an obstacle's box by half its width and a pixel every way, so the segment
  // starts and ends that much inside the tip and the shaft's end. A value written just past the
  // tail or ahead of the tip stays where its drawing puts it.
  const auto obstaculo = [&](int dx, int dy) {
    if (b <= 0) return;
    const double ancho = 2 * std::max(e, a), dentro = ancho / 2 + 1;
    const double d0 = std::min(dentro, b / 2.0), d1 = std::max(d0, b - dentro);
    superficie.RegistrarObstaculo(QLineF(x + dx * d0, y + dy * d0, x + dx * d1, y + dy * d1), ancho);
  };
  if (izquierda) obstaculo(1, 0);
  if (derecha) obstaculo(-1, 0);
  if (arriba) obstaculo(0, 1);
  if (abajo) obstaculo(0, -1);
  if (izquierda)  // shaft towards +x
    flecha({{x, y}, {x + e, y + e}, {x + e, y + a}, {x + b, y + a}, {x + b, y - a}, {x + e, y - a}, {x + e, y - e}});
  if (derecha)  // shaft towards -x
    flecha({{x, y}, {x - e, y + e}, {x - e, y + a}, {x - b, y + a}, {x - b, y - a}, {x - e, y - a}, {x - e, y - e}});
  if (arriba)  // shaft towards +y
    flecha({{x, y}, {x - e, y + e}, {x - a, y + e}, {x - a, y + b}, {x + a, y + b}, {x + a, y + e}, {x + e, y + e}});
  if (abajo)  // shaft towards -y
    flecha({{x, y}, {x - e, y - e}, {x - a, y - e}, {x - a, y - b}, {x + a, y - b}, {x + a, y - e}, {x + e, y - e}});
}

}  // namespace cimbra
