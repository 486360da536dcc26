#include "platform/drawing/EtiquetasPendientes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cmath>
#include <utility>

#include <QPainter>

#include "platform/drawing/Dibujo.h"
#include "platform/drawing/IndiceEtiquetas.h"
#include "platform/drawing/PiezasDibujo.h"

namespace cimbra {

void LiderEtiqueta(Superficie& sup, int xa, int ya, QPoint puesto, double alto) {
  LineaAPI(sup, xa, ya, puesto.x(), RedondearPixel(puesto.y() + alto / 2.0), 1, 0, RGB(0, 0, 0));
}

void EtiquetasPendientes::Lider(double x, double y) {
  pendientes_.back().lideres.push_back(QPoint(RedondearPixel(x), RedondearPixel(y)));
}

void EtiquetasPendientes::Cruzables(std::vector<QLineF> lineas, const QRect& zona) {
  pendientes_.back().cruzables = std::move(lineas);
  pendientes_.back().zona = zona;
}

void EtiquetasPendientes::TextoEn(const QString& t, double puntos, QPoint punto, double angulo) {
  pendientes_.push_back({t, puntos, punto.x(), punto.y(), angulo, false});
}

void EtiquetasPendientes::TextoComoEsta(const QString& t, QPoint punto, double angulo) {
  Pendiente p{t, sup_.FontSize() / z_, punto.x(), punto.y(), angulo, sup_.Font().underline()};
  p.fuente = sup_.Font();
  p.color = sup_.ForeColor();
  pendientes_.push_back(std::move(p));
}

void EtiquetasPendientes::LineasComoEstan(const QStringList& lineas, QPoint punto, int interlinea) {
  if (lineas.isEmpty()) return;
  TextoComoEsta(lineas.front(), punto);
  pendientes_.back().debajo = lineas.mid(1);
  pendientes_.back().interlinea = interlinea;
}

void EtiquetasPendientes::Bloque(std::vector<LineaBloque> lineas) {
  if (lineas.empty()) return;
  Pendiente p{lineas.front().texto, 0, lineas.front().punto.x(), lineas.front().punto.y(), 0, false};
  p.bloque = std::move(lineas);
  pendientes_.push_back(std::move(p));
}

void EtiquetasPendientes::FijarFuente(const Pendiente& p) {
  if (p.fuente) {
    sup_.FijarFont(*p.fuente);
    return;
  }
  sup_.FijarFontUnderline(p.subrayado);
  sup_.FijarFontSize(p.puntos * z_);
}

int EtiquetasPendientes::Fondo() {
  const QFont fuente = sup_.Font();
  int fondo = INT_MIN;
  for (const Pendiente& p : pendientes_) {
    for (const LineaBloque& l : p.bloque) {
      sup_.FijarFont(l.fuente);
      fondo = std::max(fondo, l.punto.y() + sup_.TextHeight(l.texto));
    }
    if (!p.bloque.empty()) continue;
    FijarFuente(p);
    const int alto = sup_.TextHeight(p.texto);
    const int abajo = p.angulo != 0 ? p.y : p.y + static_cast<int>(p.debajo.size()) * p.interlinea + alto;
    fondo = std::max(fondo, abajo);
  }
  sup_.FijarFont(fuente);
  return fondo;
}

void EtiquetasPendientes::ZonaEntera(const QRect& zona) {
  pendientes_.back().zona = zona;
  pendientes_.back().zonaEntera = true;
}

void EtiquetasPendientes::Color(uint32_t color) { pendientes_.back().color = color; }

void EtiquetasPendientes::Leyenda() { pendientes_.back().leyenda = true; }

void EtiquetasPendientes::DeLaFlecha(std::vector<QLineF> propias) {
  if (flechas_.empty()) return;
  pendientes_.back().flecha = flechas_.size() - 1;
  pendientes_.back().propias = std::move(propias);
}

namespace {

// The value `etiqueta` does not stand wholly on the surface while some of its arrow, `flecha`, is
// on it: cut by the edge, it reads as another number or as none.
bool FueraJuntoASuFlecha(const Superficie& sup, size_t etiqueta, const QRect& flecha) {
  const QRect lienzo(0, 0, sup.ScaleWidth(), sup.ScaleHeight());
  return !lienzo.contains(sup.Etiquetas()[etiqueta].caja) && lienzo.intersects(flecha);
}

// The picture as drawn so far, read without ending its painter (which keeps the pen and brush the
// drawing set).
const QImage& Pintado(Superficie& sup) { return *static_cast<const QImage*>(sup.Pintor().device()); }

// The device pixels of the surface a label's box (with a pixel round it for the glyphs' edges) covers.
QRect PixelesDe(Superficie& sup, const QRect& caja) {
  const int r = sup.Resolucion();
  return QRect(caja.topLeft() * r, caja.size() * r).adjusted(-r, -r, r, r) & Pintado(sup).rect();
}

}  // namespace

bool EtiquetasPendientes::Cortada(const QRect& caja) const {
  const int ancho = sup_.ScaleWidth();
  return !caja.isEmpty() && ((caja.left() < 0 && caja.right() >= 0) || (caja.left() < ancho && caja.right() >= ancho));
}

QRect EtiquetasPendientes::PasadaElBorde(const QRect& caja) const {
  constexpr int kAire = 2;
  return caja.left() < 0 ? caja.translated(-(caja.right() + 1) - kAire, 0) : caja.translated(sup_.ScaleWidth() + kAire - caja.left(), 0);
}

QPoint EtiquetasPendientes::Escribir(const Pendiente& p, QPoint pedido, const QRect& caja) {
  TextoRotado(sup_, p.texto, caja.left(), caja.top(), p.angulo);
  sup_.AgregarEtiqueta({p.texto, pedido, caja.topLeft(), p.angulo, caja, true});
  return caja.topLeft();
}

namespace {

// The value in `caja` stands within its air `aire` of the dimension line `pieza`.
bool JuntoASuLinea(const QRect& caja, const QLineF& pieza, int aire) {
  const int muestras = std::max(1, static_cast<int>(std::ceil(pieza.length())));
  const QRectF cerca = QRectF(caja).adjusted(-aire - 1, -aire - 1, aire + 1, aire + 1);
  for (int k = 0; k <= muestras; ++k)
    if (cerca.contains(pieza.pointAt(static_cast<double>(k) / muestras))) return true;
  return false;
}

// The value in `caja` (its letters `alto` high) still reads as the dimension line `pieza`'s without a
// leader: within its air of where it was asked (`movida` its move) or of that line, or beside its
// piece within a letter of it, where a leader would be too short to read as one, a tick on the line.
// Past the piece's end, along the line, it stands by the neighbouring piece and reads as its.
bool SeLeeSinLider(const QRect& caja, QPoint movida, const QLineF& pieza, double alto) {
  const int aire = AireDeCota(alto);
  if (std::max(std::abs(movida.x()), std::abs(movida.y())) <= aire || JuntoASuLinea(caja, pieza, aire)) return true;
  const int muestras = std::max(1, static_cast<int>(std::ceil(pieza.length())));
  const QPointF d = pieza.p2() - pieza.p1();
  const double largo2 = QPointF::dotProduct(d, d);
  if (largo2 <= 0) return false;
  // The box's extent along the line, against the piece's.
  double desde = 1e300, hasta = -1e300;
  for (const QPointF& esquina : {QPointF(caja.left(), caja.top()), QPointF(caja.right() + 1, caja.top()),
                                 QPointF(caja.left(), caja.bottom() + 1), QPointF(caja.right() + 1, caja.bottom() + 1)}) {
    const double t = QPointF::dotProduct(esquina - pieza.p1(), d) / largo2;
    desde = std::min(desde, t);
    hasta = std::max(hasta, t);
  }
  if (hasta <= 0 || desde >= 1) return false;
  const double lejos = aire + 1 + alto;
  const QRectF junto = QRectF(caja).adjusted(-lejos, -lejos, lejos, lejos);
  for (int k = 0; k <= muestras; ++k)
    if (junto.contains(pieza.pointAt(static_cast<double>(k) / muestras))) return true;
  return false;
}

// A leader stops this many pixels short of the label it leads to, along its last stretch: visibly
// off it, never touching.
constexpr double kAntesDeLaCaja = 3;


// The stretch `tramo` enters the inside of the label box `caja` (its pixels' outline).
bool EntraEnCaja(const QLineF& tramo, const QRect& caja) {
  return TramoEntra(tramo, caja.left() + 0.5, caja.right() + 0.5, caja.top() + 0.5, caja.bottom() + 0.5);
}

// The stretch `tramo` of a leader enters the label `otra` or its air, or crosses its leader: it would
// read as leading to that label, or the two leaders as one.
bool TramoCruzaEtiqueta(const QLineF& tramo, const EtiquetaColocada& otra, int aire) {
  const QRect& c = otra.caja;
  if (TramoEntra(tramo, c.left() - aire - 0.5, c.right() + aire + 0.5, c.top() - aire - 0.5, c.bottom() + aire + 0.5))
    return true;
  for (qsizetype j = 0; j + 1 < otra.lider.size(); ++j)
    if (SeCruzan(tramo, QLineF(otra.lider[j], otra.lider[j + 1]))) return true;
  return false;
}

// `l` lies on the line of `pieza` (a piece of the same chain).
bool EnSuLinea(const QLineF& l, const QLineF& pieza) {
  const QPointF d = pieza.p2() - pieza.p1();
  const double largo = std::hypot(d.x(), d.y());
  if (largo <= 0) return false;
  const auto lejos = [&](QPointF q) { return std::abs((q - pieza.p1()).x() * d.y() - (q - pieza.p1()).y() * d.x()) / largo; };
  return lejos(l.p1()) < 0.75 && lejos(l.p2()) < 0.75;
}

// `l` carried on by `mas` pixels at either end: its arrowheads and the witness lines they meet.
QLineF Alargada(const QLineF& l, double mas) {
  const double largo = l.length();
  if (largo <= 0) return l;
  const QPointF u = (l.p2() - l.p1()) / largo;
  return QLineF(l.p1() - u * mas, l.p2() + u * mas);
}

// A dimension line's arrowhead as a leader sees it: its tip, the way back into its body along the line
// and the way across it; its body reaches `punta` back and as far either side.
struct PuntaDeCota {
  QPointF tip, atras, lado;
};

// Each end's arrowhead of the piece `pieza`, its tip a pixel inside that end.
std::array<PuntaDeCota, 2> PuntasDe(const QLineF& pieza) {
  const double largo = pieza.length();
  const QPointF v = largo > 0 ? (pieza.p2() - pieza.p1()) / largo : QPointF(), w(-v.y(), v.x());
  return {PuntaDeCota{pieza.p1() + v, v, w}, PuntaDeCota{pieza.p2() - v, -v, w}};
}

// The stretch `tramo` runs inside the arrowhead `t` (`punta` long) by more than a quarter pixel: across
// it, it reads as a stroke of that arrow. Its points inside are those the three sides keep, clipped.
bool TramoEntraEnPunta(const QLineF& tramo, const PuntaDeCota& t, double punta) {
  const QPointF p = tramo.p1() - t.tip, d = tramo.p2() - tramo.p1();
  const double a0 = QPointF::dotProduct(p, t.atras), da = QPointF::dotProduct(d, t.atras);
  const double c0 = QPointF::dotProduct(p, t.lado), dc = QPointF::dotProduct(d, t.lado);
  double desde = 0, hasta = 1;
  // Each side keeps the points where f0 + df * s > 0.
  for (const auto& [f0, df] :
       {std::pair(punta - 0.25 - a0, -da), std::pair(a0 - c0 - 0.25, da - dc), std::pair(a0 + c0 - 0.25, da + dc)}) {
    if (std::abs(df) < 1e-12) {
      if (f0 <= 0) return false;
      continue;
    }
    const double s = -f0 / df;
    if (df > 0) desde = std::max(desde, s);
    else hasta = std::min(hasta, s);
    if (desde >= hasta) return false;
  }
  return true;
}

// The piece `pieza`'s arrowheads, their tips a pixel inside its ends, leave an arrowhead's length of
// it clear between them: a shorter stretch gives a leader leaving at 30 to 60 degrees no way past them.
bool DejaTramoLibre(const QLineF& pieza) { return pieza.length() >= 3 * TamanoPuntas() + 2; }

// A leader bent once goes out from `desde` along `u`, its bend every `cada` pixels from `primero` to
// `ultimo` out, on the pixel `pixel` puts it on, as long as `sigue` finds the stretch to it clear;
// `acabar` finishes it from each such bend, to its box.
template <class Pixel, class Sigue, class Acabar>
void CodosDeLider(QPointF desde, QPointF u, int primero, int cada, int ultimo, Pixel pixel, Sigue sigue, Acabar acabar) {
  for (int l = primero; l <= ultimo; l += cada) {
    const QPointF codo = pixel(desde + u * l);
    if (!sigue(codo, l)) return;
    acabar(codo, l);
  }
}

// The leader from the inside of the dimension line `pieza` to the value in `caja` (its letters `alto`
// high) that keeps the value's air from the first `otras` labels of the surface, its points in order;
// none where no such one is. The shortest straight one; with `quebrado`, where none is straight, the
// shortest that bends once. It leaves a letter's height (a quarter of a short piece) clear of the
// piece's ends: from an end it would run on as the witness line there, naming the neighbouring piece
// as much as its own. It leaves at least 30 degrees off both the line and its perpendicular: along the
// line it reads as the line carried on, across it as a witness line or a tick of the chain. It is at
// least a letter long (shorter, it reads as a tick) and stops the least air short of the value along
// its last stretch, visibly off it, never entering it, nearer it than any other value by that air.
// Across an arrowhead it reads as a stroke of that arrow: it keeps out of every other piece's, and of
// its own where they leave a stretch of the piece clear (DejaTramoLibre); where they leave less it
// leaves from the piece's middle, where they meet. `rigor` eases the arrowheads' rule for a value
// moved off its line that has no leader under it: a value standing off its line with none reads as
// no one's. `kComoAntes` is the rule before arrowheads and other values' ends counted: the place a
// value takes by it stays where a leader by the whole rule reaches it. With `cualquiera`, the first
// bent one found, for the search that only asks whether one is.
enum class Rigor { kEntero, kSinLasSuyas, kSinPuntas, kComoAntes };
std::optional<QPolygonF> LiderLibre(const Superficie& sup, const QRect& caja, const QLineF& pieza, double alto, size_t otras,
                                    const std::vector<QLineF>& cadenas, const std::vector<QRect>& despues,
                                    bool quebrado = false, const QRect& zona = QRect(), Rigor rigor = Rigor::kEntero,
                                    bool cualquiera = false) {
  const int aire = AireDeCota(alto);
  const QPointF d = pieza.p2() - pieza.p1();
  const double largo = std::sqrt(QPointF::dotProduct(d, d));
  if (largo <= 0) return std::nullopt;
  const QPointF a = d / largo;
  const double margen = std::min(0.25, alto / largo);
  constexpr double kCorto = kAntesDeLaCaja, kSinMin = 0.5, kSinMax = 0.8660254037844386;  // sin 30, sin 60
  const QRectF suya(caja);
  const QRectF alAire = suya.adjusted(-aire - 1.5, -aire - 1.5, aire + 1.5, aire + 1.5), junto = suya.adjusted(-1, -1, 1, 1);
  // Through another value, or through its air, it reads as leading to it; across another leader the
  // two read as one value's or as each other's; across another chain's line, as a part of that chain.
  // What a stretch may not cross, gathered once: the other values grown by the air, their leaders and
  // the other chains' lines carried on by it, each with its extent, which most stretches lie clear of.
  struct Zona {
    double x0, x1, y0, y1;
  };
  std::vector<Zona> cajas;
  std::vector<std::pair<QLineF, Zona>> lineas;
  const auto extension = [](const QLineF& l) {
    return Zona{std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2()), std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2())};
  };
  for (size_t i = 0; i < otras; ++i) {
    const EtiquetaColocada& otra = sup.Etiquetas()[i];
    const QRect& c = otra.caja;
    cajas.push_back({c.left() - aire - 0.5, c.right() + aire + 0.5, c.top() - aire - 0.5, c.bottom() + aire + 0.5});
    for (qsizetype j = 0; j + 1 < otra.lider.size(); ++j) {
      const QLineF l(otra.lider[j], otra.lider[j + 1]);
      lineas.emplace_back(l, extension(l));
    }
  }
  for (const QLineF& l : cadenas)
    if (!EnSuLinea(l, pieza)) {
      const QLineF larga = Alargada(l, aire);
      lineas.emplace_back(larga, extension(larga));
    }
  // Every piece's arrowheads, and its own where they leave a stretch of it clear between them.
  const double punta = TamanoPuntas();
  const bool tramoLibre = DejaTramoLibre(pieza) && rigor == Rigor::kEntero;
  const bool suyas = rigor == Rigor::kEntero;
  std::vector<std::pair<PuntaDeCota, Zona>> puntas;
  const auto agregarPuntas = [&](const QLineF& l) {
    for (const PuntaDeCota& t : PuntasDe(l)) {
      const QPointF fondo = t.tip + t.atras * punta, b = fondo + t.lado * punta, c = fondo - t.lado * punta;
      puntas.push_back({t, Zona{std::min({t.tip.x(), b.x(), c.x()}), std::max({t.tip.x(), b.x(), c.x()}),
                                std::min({t.tip.y(), b.y(), c.y()}), std::max({t.tip.y(), b.y(), c.y()})}});
    }
  };
  if (tramoLibre) agregarPuntas(pieza);
  for (const QLineF& l : cadenas)
    if (l.length() > 0 && l != pieza && rigor != Rigor::kSinPuntas && rigor != Rigor::kComoAntes) agregarPuntas(l);
  // Only those within a bent leader's reach of the piece and the value can meet one of its stretches.
  {
    const double alcance = 5 * std::ceil(alto) + 1;
    const Zona zp = extension(pieza);
    const Zona r{std::min(zp.x0, alAire.left()) - alcance, std::max(zp.x1, alAire.right()) + alcance,
                 std::min(zp.y0, alAire.top()) - alcance, std::max(zp.y1, alAire.bottom()) + alcance};
    std::erase_if(puntas, [&](const auto& t) {
      return t.second.x1 < r.x0 || t.second.x0 > r.x1 || t.second.y1 < r.y0 || t.second.y0 > r.y1;
    });
  }
  const auto cruzaOtra = [&](QPointF p, QPointF q) {
    const QLineF tramo(p, q);
    const Zona z = extension(tramo);
    for (const auto& [t, e] : puntas)
      if (z.x1 >= e.x0 && z.x0 <= e.x1 && z.y1 >= e.y0 && z.y0 <= e.y1 && TramoEntraEnPunta(tramo, t, punta)) return true;
    for (const Zona& c : cajas)
      if (z.x1 >= c.x0 && z.x0 <= c.x1 && z.y1 >= c.y0 && z.y0 <= c.y1 && TramoEntra(tramo, c.x0, c.x1, c.y0, c.y1)) return true;
    for (const auto& [l, e] : lineas)
      if (z.x1 >= e.x0 && z.x0 <= e.x1 && z.y1 >= e.y0 && z.y0 <= e.y1 && SeCruzan(tramo, l)) return true;
    return false;
  };
  // A value standing in its zone (outside the piece it measures) keeps its leader there: out of it,
  // the leader runs across that piece's outline.
  const bool enZona = !zona.isNull() && zona.contains(caja);
  const QRectF dentro = QRectF(zona).adjusted(-0.5, -0.5, 0.5, 0.5);
  const auto entra = [&](QPointF p, QPointF q) { return EntraEnCaja(QLineF(p, q), caja) || (enZona && !dentro.contains(q)); };
  const auto oblicuo = [&](QPointF p, QPointF q) {
    const double seno = SenoEntre(q - p, a);
    return seno >= kSinMin - 1e-9 && seno <= kSinMax + 1e-9;
  };
  // The points of the value's outline a stretch may aim at, two pixels apart and its corners.
  std::vector<QPointF> blancos;
  const int derecha = caja.right() + 1, abajo = caja.bottom() + 1;
  for (int x = caja.left(); x <= derecha; x = x + 2 > derecha && x < derecha ? derecha : x + 2) {
    blancos.emplace_back(x, caja.top());
    blancos.emplace_back(x, abajo);
  }
  for (int y = caja.top() + 2; y < abajo; y += 2) {
    blancos.emplace_back(caja.left(), y);
    blancos.emplace_back(derecha, y);
  }
  const auto distancia = [](QPointF p, QPointF q) { return std::sqrt((p.x() - q.x()) * (p.x() - q.x()) + (p.y() - q.y()) * (p.y() - q.y())); };
  // The other values an end within the air of this one could stand as near: those within three airs.
  std::vector<QRectF> vecinas;
  const QRectF cerca = alAire.adjusted(-3 * aire - 3, -3 * aire - 3, 3 * aire + 3, 3 * aire + 3);
  for (size_t i = 0; i < otras && rigor != Rigor::kComoAntes; ++i)
    if (cerca.intersects(QRectF(sup.Etiquetas()[i].caja))) vecinas.emplace_back(sup.Etiquetas()[i].caja);
  // Whether a leader may end on the pixel `hasta`, whatever way it comes: kept once per pixel, as
  // the many ways searched end on few.
  const int x0 = static_cast<int>(std::floor(alAire.left())), y0 = static_cast<int>(std::floor(alAire.top()));
  const int ancho = static_cast<int>(std::ceil(alAire.right())) - x0 + 1, altoZona = static_cast<int>(std::ceil(alAire.bottom())) - y0 + 1;
  std::vector<int8_t> finSano(static_cast<size_t>(ancho) * altoZona, -1);
  const auto sano = [&](QPointF hasta) {
    if (junto.contains(hasta) || !alAire.contains(hasta)) return false;
    int8_t& ya = finSano[static_cast<size_t>(static_cast<int>(hasta.y()) - y0) * ancho + (static_cast<int>(hasta.x()) - x0)];
    if (ya < 0) {
      ya = 1;
      // Ending within the air of a value still to be placed, where it is asked, it reads as leading there.
      for (const QRect& otra : despues)
        if (QRectF(otra).adjusted(-aire - 1, -aire - 1, aire + 1, aire + 1).contains(hasta)) ya = 0;
      // Ending no nearer its own value than another by an air, it reads as leading to either.
      const double suyo = DistanciaACaja(hasta, suya) + aire;
      for (const QRectF& otra : vecinas)
        if (ya && DistanciaACaja(hasta, otra) < suyo) ya = 0;
    }
    return ya == 1;
  };
  // Where a stretch from `desde` aimed at `blanco` stops, short of the value along itself; none
  // where it has no room to.
  const auto punto = [&](QPointF desde, QPointF blanco) -> std::optional<QPointF> {
    const double lejos = distancia(desde, blanco);
    if (lejos <= kCorto) return std::nullopt;
    return QPointF((blanco + (desde - blanco) * (kCorto / lejos)).toPoint());
  };
  // That end, where it is sound.
  const auto fin = [&](QPointF desde, QPointF blanco) -> std::optional<QPointF> {
    const std::optional<QPointF> hasta = punto(desde, blanco);
    if (!hasta || !sano(*hasta) || entra(desde, *hasta)) return std::nullopt;
    return hasta;
  };
  // Where it may leave the piece: a pixel apart on a short one, at most a dozen places on a long one,
  // clear of its arrowheads; where they leave no stretch clear, from its middle, where they meet.
  std::vector<QPoint> salidas;
  if (!suyas || tramoLibre) {
    const double desde = suyas ? std::max(margen, (punta + 1) / largo) : margen;
    const double tramo = suyas ? std::min(1 - margen, 1 - (punta + 1) / largo) - desde : 1 - 2 * margen;
    const int pasos = std::clamp(static_cast<int>(std::ceil(largo * tramo)), 0, 11);
    for (int k = 0; k <= pasos; ++k) {
      const double t = pasos == 0 ? 0.5 : desde + tramo * k / pasos;
      salidas.push_back((pieza.p1() + t * d).toPoint());
    }
  } else {
    for (const double t : {std::floor(largo / 2), std::ceil(largo / 2)}) {
      const QPoint medio = (pieza.p1() + t * a).toPoint();
      if (std::find(salidas.begin(), salidas.end(), medio) == salidas.end()) salidas.push_back(medio);
    }
  }
  struct Candidato {
    double largo;
    QPolygonF puntos;
  };
  std::vector<Candidato> candidatos;
  for (const QPoint& desde : salidas)
    for (const QPointF& blanco : blancos) {
      // Its end lies on the way to the point it aims at, so that way gives its angle.
      if (distancia(desde, blanco) - kCorto < alto - 1 || !oblicuo(desde, blanco)) continue;
      const std::optional<QPointF> hasta = fin(desde, blanco);
      if (!hasta || !oblicuo(desde, *hasta)) continue;
      const double l = QLineF(desde, *hasta).length();
      if (l < alto) continue;
      if (cualquiera && !cruzaOtra(desde, *hasta)) return QPolygonF({QPointF(desde), *hasta});
      candidatos.push_back({l, QPolygonF({QPointF(desde), *hasta})});
    }
  std::stable_sort(candidatos.begin(), candidatos.end(), [](const Candidato& x, const Candidato& y) { return x.largo < y.largo; });
  for (const Candidato& c : candidatos)
    if (!cruzaOtra(c.puntos.first(), c.puntos.last())) return c.puntos;
  if (!quebrado) return std::nullopt;
  // Bent once: out from the line at 30, 45 or 60 degrees to either side, as far as it runs clear, then
  // to the value, turning at least 30 degrees.
  std::optional<Candidato> mejor;
  const QPointF n(-a.y(), a.x());
  const int alcance = 5 * static_cast<int>(std::ceil(alto));
  for (const QPoint& desde : salidas)
    for (const double grados : {30.0, 45.0, 60.0})
      for (const int lado : {-1, 1})
        for (const int sentido : {-1, 1}) {
          const double r = grados * M_PI / 180.0;
          const QPointF u = a * (sentido * std::cos(r)) + n * (lado * std::sin(r));
          // Out no further than the shortest found so far.
          const auto sigue = [&](QPointF codo, int paso) {
            return !(mejor && (cualquiera || paso >= mejor->largo)) && !cruzaOtra(desde, codo) && !entra(desde, codo);
          };
          const auto pixel = [](QPointF p) { return QPointF(p.toPoint()); };
          CodosDeLider(desde, u, 2, 1, alcance, pixel, sigue, [&](QPointF codo, int paso) {
            // Bent near its start, the bend's whole pixel can turn the first stretch off its 30 to 60
            // degrees.
            if (!oblicuo(desde, codo)) return;
            for (const QPointF& blanco : blancos) {
              // No shorter than the way to the value, less the air it stops short by.
              if (mejor && paso + distancia(blanco, codo) - kCorto >= mejor->largo) continue;
              // The cheap tests on its end first, the crossings' last.
              const std::optional<QPointF> hasta = punto(codo, blanco);
              if (!hasta || !sano(*hasta)) continue;
              const QPointF w = *hasta - codo;
              const double lw = distancia(*hasta, codo);
              if (lw < 1) continue;
              // The turn at the bend: by the sine of the angle between the two stretches.
              const double giro = SenoEntre(u, w);
              if (giro < kSinMin - 1e-9 && QPointF::dotProduct(u, w) > 0) continue;
              const double total = paso + lw;
              if (total < alto || (mejor && total >= mejor->largo)) continue;
              if (entra(codo, *hasta) || cruzaOtra(codo, *hasta)) continue;
              mejor = Candidato{total, QPolygonF({QPointF(desde), codo, *hasta})};
              if (cualquiera) return;
            }
          });
          if (cualquiera && mejor) return mejor->puntos;
        }
  if (mejor) return mejor->puntos;
  return std::nullopt;
}

}  // namespace

void EtiquetasPendientes::LiderDeCota(const Pendiente& p) {
  const EtiquetaColocada& e = sup_.Etiquetas().back();
  sup_.FijarCotaUltimaEtiqueta(*p.cota, QPolygonF());
  const double alto = sup_.TextHeight(p.texto);
  if (SeLeeSinLider(e.caja, e.colocado - e.pedido, *p.cota, alto)) return;
  // Where no leader clears the others, none is drawn (the placement looked for a place that has one).
  // Off its line with none it reads as no one's: where every leader crosses an arrowhead, the one
  // that crosses its own piece's only, else the one that crosses the fewest rules.
  std::optional<QPolygonF> lider;
  for (const Rigor rigor : {Rigor::kEntero, Rigor::kSinLasSuyas, Rigor::kSinPuntas})
    if (!lider) lider = LiderLibre(sup_, e.caja, *p.cota, alto, sup_.Etiquetas().size() - 1, cadenas_, despues_, true, p.zona, rigor);
  if (!lider) return;
  for (qsizetype i = 0; i + 1 < lider->size(); ++i) {
    const QPoint desde = (*lider)[i].toPoint(), hasta = (*lider)[i + 1].toPoint();
    LineaAPI(sup_, desde.x(), desde.y(), hasta.x(), hasta.y(), 1, 0, RGB(0, 0, 0));
    // The labels placed after it keep off it as off any line.
    sup_.RegistrarObstaculo(QLineF(desde, hasta), 1);
  }

  sup_.FijarCotaUltimaEtiqueta(*p.cota, *lider);
}

std::optional<QRect> EtiquetasPendientes::PlazaDeCota(const Pendiente& p, const QRect& tomaria) const {
  const double alto = sup_.TextHeight(p.texto);
  const QRect pedida = CajaTexto(sup_, p.texto, p.x, p.y, p.angulo);
  const auto sirve = [&](const QRect& caja) {
    return SeLeeSinLider(caja, caja.topLeft() - pedida.topLeft(), *p.cota, alto) ||
           LiderLibre(sup_, caja, *p.cota, alto, sup_.Etiquetas().size(), cadenas_, despues_, false, p.zona).has_value();
  };
  if (tomaria.isEmpty() || sirve(tomaria)) return std::nullopt;
  const auto quebrado = [&](const QRect& caja, Rigor rigor) {
    return LiderLibre(sup_, caja, *p.cota, alto, sup_.Etiquetas().size(), cadenas_, despues_, true, p.zona, rigor, true).has_value();
  };
  // The nearest free place around the one asked, within four of its letters, where it reads as its
  // line's: beside it, or with a leader clear of the other values.
  const QRect lienzo(0, 0, sup_.ScaleWidth(), sup_.ScaleHeight());
  const int alcance = 4 * static_cast<int>(std::ceil(alto));
  // A pixel apart within a letter, two further out.
  std::vector<QPoint> pasos;
  for (int dy = -alcance; dy <= alcance; ++dy)
    for (int dx = -alcance; dx <= alcance; ++dx)
      if (std::max(std::abs(dx), std::abs(dy)) <= alto || (dx % 2 == 0 && dy % 2 == 0)) pasos.emplace_back(dx, dy);
  std::stable_sort(pasos.begin(), pasos.end(), [](QPoint x, QPoint y) {
    return x.x() * x.x() + x.y() * x.y() < y.x() * y.x() + y.y() * y.y();
  });
  const QPointF eje = (p.cota->p2() - p.cota->p1()) / std::max(1e-9, p.cota->length());
  const int aire = AireDeCota(alto);
  const auto libre = [&](const QRect& caja) {
    if (lienzo.contains(pedida) && !lienzo.contains(caja)) return false;
    // A value kept in its zone (outside the piece it measures) looks for its leader's place there too.
    if (!p.zona.isNull() && p.zona.contains(pedida) && !p.zona.contains(caja)) return false;
    return sup_.Indice().Libre(caja, CajaConAire(caja, p.angulo), p.cruzables);
  };
  // The nearest free place whose value `sirveAqui` reads as its line's, the ones looked past (over a
  // value still to come where `sinTapar`) kept in order in `libresAqui`; none where none is.
  const auto cercana = [&](const auto& sirveAqui, bool sinTapar, std::vector<QRect>& libresAqui) -> std::optional<QRect> {
    for (const QPoint& d : pasos) {
      const QRect caja = pedida.translated(d);
      if (!libre(caja)) continue;
      // Over a value still to come, where it is asked, it would take that one's place.
      if (sinTapar && std::any_of(despues_.begin(), despues_.end(), [&](const QRect& otra) { return otra.intersects(caja); })) continue;
      if (sirveAqui(caja)) return caja;
      libresAqui.push_back(caja);
    }
    return std::nullopt;
  };
  // A bent leader's search is long: of the free places `libresAqui`, the nearest few along its line,
  // within its air of the row it was asked on, where it still stands by that line, that one reaches.
  const auto alLargo = [&](const std::vector<QRect>& libresAqui, Rigor rigor, int maximo) -> std::optional<QRect> {
    int intentos = 0;
    for (const QRect& caja : libresAqui) {
      const QPointF d = caja.topLeft() - pedida.topLeft();
      if (std::abs(d.x() * eje.y() - d.y() * eje.x()) > aire) continue;
      if (quebrado(caja, rigor)) return caja;
      if (++intentos == maximo) break;
    }
    return std::nullopt;
  };
  // The place the rule before arrowheads counted gives, kept where a leader by the whole rule reaches
  // it and it stands clear of the air of every value still to come: a value placed clean there stays,
  // only one led badly or crowding the next looks again.
  {
    const auto sirveAntes = [&](const QRect& caja) {
      return SeLeeSinLider(caja, caja.topLeft() - pedida.topLeft(), *p.cota, alto) ||
             LiderLibre(sup_, caja, *p.cota, alto, sup_.Etiquetas().size(), cadenas_, despues_, false, p.zona, Rigor::kComoAntes)
                 .has_value();
    };
    std::vector<QRect> libresAntes;
    std::optional<QRect> antes = sirveAntes(tomaria) ? std::optional<QRect>(tomaria) : cercana(sirveAntes, false, libresAntes);
    if (!antes && (p.zona.isNull() || quebrado(tomaria, Rigor::kComoAntes))) antes = tomaria;
    constexpr int kQuebradosAntes = 6;
    if (!antes) antes = alLargo(libresAntes, Rigor::kComoAntes, kQuebradosAntes);
    if (!antes) antes = tomaria;
    const bool tapaAntes = std::any_of(despues_.begin(), despues_.end(), [&](const QRect& otra) {
      return otra.adjusted(-aire, -aire, aire, aire).intersects(*antes);
    });
    if (!tapaAntes && (SeLeeSinLider(*antes, antes->topLeft() - pedida.topLeft(), *p.cota, alto) || quebrado(*antes, Rigor::kEntero))) {
      if (*antes == tomaria) return std::nullopt;
      return antes;
    }
  }
  std::vector<QRect> libres;
  if (const std::optional<QRect> caja = cercana(sirve, true, libres)) return caja;
  // None with a straight leader: where the place it would take has none bent once either, the nearest
  // that has one, rather than standing off its line with none.
  // The place it would take over a value still to come would hide that one: it looks further.
  const bool tapa = std::any_of(despues_.begin(), despues_.end(), [&](const QRect& otra) { return otra.intersects(tomaria); });
  // A piece its arrowheads cover is led to from its middle only, where few straight leaders clear.
  if (!tapa && p.zona.isNull() && DejaTramoLibre(*p.cota)) return std::nullopt;
  // Where none has a leader clear of every arrowhead, as LiderDeCota eases the rule, the nearest with
  // one that crosses fewest.
  constexpr int kQuebrados = 24;
  for (const Rigor rigor : {Rigor::kEntero, Rigor::kSinLasSuyas, Rigor::kSinPuntas}) {
    if (!tapa && quebrado(tomaria, rigor)) return std::nullopt;
    if (const std::optional<QRect> caja = alLargo(libres, rigor, kQuebrados)) return caja;
  }
  return std::nullopt;
}

namespace {

// The letters' height of a label asked in `caja` at `angulo`.
int AltoDeCaja(const QRect& caja, double angulo) { return angulo == 0 ? caja.height() : caja.width(); }

// The value in `caja`, written across its dimension line `pieza` (not along it), stands past the
// piece's end: there, within another value's air, it reads as that one's pair.
bool CruzadaPasadoSuFin(const QRect& caja, double angulo, const QLineF& pieza) {
  const double largo = pieza.length();
  if (largo <= 0 || (angulo == 0) == (std::abs(pieza.dx()) >= std::abs(pieza.dy()))) return false;
  const QPointF eje = (pieza.p2() - pieza.p1()) / largo;
  const double a = QPointF::dotProduct(QPointF(caja.left(), caja.top()) - pieza.p1(), eje);
  const double b = QPointF::dotProduct(QPointF(caja.right() + 1, caja.bottom() + 1) - pieza.p1(), eje);
  return std::max(a, b) <= 0 || std::min(a, b) >= largo;
}

// Another dimension line `otra`, parallel to `pieza` but off its row, runs by the value in `caja`: its
// row within `aire` of the box, its piece within `alcance` of it along the row; there the value reads
// as that line's.
bool JuntoAOtraFila(const QRect& caja, const QLineF& pieza, const QLineF& otra, int aire, double alcance) {
  const double largo = pieza.length(), suyo = otra.length();
  if (largo <= 0 || suyo <= 0) return false;
  const QPointF eje = (pieza.p2() - pieza.p1()) / largo;
  const QPointF normal(-eje.y(), eje.x());
  const QPointF d = otra.p2() - otra.p1();
  if (std::abs(eje.x() * d.y() - eje.y() * d.x()) > 0.01 * suyo) return false;
  const double fila = QPointF::dotProduct(otra.p1() - pieza.p1(), normal);
  if (std::abs(fila) < 1) return false;
  double a0 = 1e300, a1 = -1e300, n0 = 1e300, n1 = -1e300;
  for (const QPointF& esquina : {QPointF(caja.left(), caja.top()), QPointF(caja.right() + 1, caja.top()),
                                 QPointF(caja.left(), caja.bottom() + 1), QPointF(caja.right() + 1, caja.bottom() + 1)}) {
    const QPointF r = esquina - pieza.p1();
    a0 = std::min(a0, QPointF::dotProduct(r, eje));
    a1 = std::max(a1, QPointF::dotProduct(r, eje));
    n0 = std::min(n0, QPointF::dotProduct(r, normal));
    n1 = std::max(n1, QPointF::dotProduct(r, normal));
  }
  if (fila < n0 - aire || fila > n1 + aire) return false;
  const double o0 = QPointF::dotProduct(otra.p1() - pieza.p1(), eje), o1 = QPointF::dotProduct(otra.p2() - pieza.p1(), eje);
  return std::max({0.0, std::min(o0, o1) - a1, a0 - std::max(o0, o1)}) <= alcance;
}

}  // namespace

std::optional<QRect> EtiquetasPendientes::PlazaQueDejaSitio(const Pendiente& p, const QRect& caja, size_t desde,
                                                            const std::vector<QRect>& pedidas) const {
  if (caja.isEmpty() || !p.cota) return std::nullopt;
  const QRect lienzo(0, 0, sup_.ScaleWidth(), sup_.ScaleHeight());
  const int aire = AireDeCota(sup_.TextHeight(p.texto));
  const QRect pedida = CajaTexto(sup_, p.texto, p.x, p.y, p.angulo);
  // One that keeps its place, within its air, keeps it.
  const QPoint movida = caja.topLeft() - pedida.topLeft();
  if (std::max(std::abs(movida.x()), std::abs(movida.y())) <= aire) return std::nullopt;
  // The later value `j` has a free box within its air of its place, kept `mas` pixels further than
  // both airs from `otra` (when given).
  const auto tieneSitio = [&](size_t j, const std::optional<QRect>& otra, int mas) {
    const Pendiente& q = pendientes_[j];
    const int suyo = AireDeCota(AltoDeCaja(pedidas[j], q.angulo));
    const int lejos = std::max(suyo, aire) + mas;
    for (int dy = -suyo; dy <= suyo; ++dy)
      for (int dx = -suyo; dx <= suyo; ++dx) {
        const QRect c = pedidas[j].translated(dx, dy);
        if (lienzo.contains(pedidas[j]) && !lienzo.contains(c)) continue;
        if (otra && otra->adjusted(-lejos, -lejos, lejos, lejos).intersects(c)) continue;
        if (sup_.Indice().Libre(c, CajaConAire(c, q.angulo), q.cruzables)) return true;
      }
    return false;
  };
  std::vector<size_t> encerradas;
  for (size_t j = desde; j < pendientes_.size() && j < pedidas.size(); ++j) {
    const Pendiente& q = pendientes_[j];
    // Written the same way, the two would stand in one row, each reading as the other's pair.
    if (!q.cota || q.angulo == p.angulo || !q.bloque.empty() || q.fija || q.leyenda || pedidas[j].isEmpty()) continue;
    const int cerca = 2 * AireDeCota(AltoDeCaja(pedidas[j], q.angulo)) + aire + 2;
    if (!caja.adjusted(-cerca, -cerca, cerca, cerca).intersects(pedidas[j])) continue;
    if (!tieneSitio(j, caja, 0) && tieneSitio(j, std::nullopt, 0)) encerradas.push_back(j);
  }
  if (encerradas.empty()) return std::nullopt;
  const double alto = sup_.TextHeight(p.texto);
  // Past its piece's end, across its line, it keeps clear of the other values' air, placed or asked;
  // each value it frees keeps a pixel more than the air from it, so that neither reads as the other's pair.
  const auto suelta = [&](const QRect& c) {
    if (!CruzadaPasadoSuFin(c, p.angulo, *p.cota)) return true;
    const QRectF suya(c);
    const auto junto = [&](const QRect& otra) {
      return !otra.isEmpty() && QRectF(otra).adjusted(-aire - 0.5, -aire - 0.5, aire + 0.5, aire + 0.5).intersects(suya);
    };
    for (const EtiquetaColocada& e : sup_.Etiquetas())
      if (junto(e.caja)) return false;
    for (size_t j = desde; j < pedidas.size(); ++j)
      if (junto(pedidas[j])) return false;
    return true;
  };
  // Beside another chain's row it would read as that chain's value.
  const auto porOtraFila = [&](const QRect& c) {
    for (const EtiquetaColocada& e : sup_.Etiquetas())
      if (!e.cota.isNull() && JuntoAOtraFila(c, *p.cota, e.cota, aire, alto)) return true;
    for (size_t j = desde; j < pendientes_.size(); ++j)
      if (pendientes_[j].cota && JuntoAOtraFila(c, *p.cota, *pendientes_[j].cota, aire, alto)) return true;
    return false;
  };
  // A pixel apart, nearest first, within two of its letters.
  const int alcance = 2 * static_cast<int>(std::ceil(alto));
  std::vector<QPoint> pasos;
  for (int dy = -alcance; dy <= alcance; ++dy)
    for (int dx = -alcance; dx <= alcance; ++dx) pasos.emplace_back(dx, dy);
  std::stable_sort(pasos.begin(), pasos.end(), [](QPoint x, QPoint y) {
    return x.x() * x.x() + x.y() * x.y() < y.x() * y.x() + y.y() * y.y();
  });
  for (const QPoint& d : pasos) {
    const QRect c = pedida.translated(d);
    if (lienzo.contains(pedida) && !lienzo.contains(c)) continue;
    if (!JuntoASuLinea(c, *p.cota, aire) || !sup_.Indice().Libre(c, CajaConAire(c, p.angulo), p.cruzables)) continue;
    if (!suelta(c) || porOtraFila(c)) continue;
    if (std::all_of(encerradas.begin(), encerradas.end(), [&](size_t j) { return tieneSitio(j, c, 1); })) return c;
  }
  return std::nullopt;
}

std::vector<std::pair<size_t, EtiquetaColocada>> EtiquetasPendientes::ConLosFinesDeSusLideres() {
  std::vector<std::pair<size_t, EtiquetaColocada>> como;
  for (size_t i = 0; i < sup_.Etiquetas().size(); ++i) {
    const EtiquetaColocada& e = sup_.Etiquetas()[i];
    if (e.lider.size() < 2) continue;
    como.emplace_back(i, e);
    EtiquetaColocada mayor = e;
    mayor.caja = mayor.caja.united(QRect(e.lider.last().toPoint(), QSize(1, 1)));
    sup_.ReemplazarEtiqueta(i, mayor);
  }
  return como;
}

void EtiquetasPendientes::Restituir(const std::vector<std::pair<size_t, EtiquetaColocada>>& como) {
  for (const auto& [i, e] : como) sup_.ReemplazarEtiqueta(i, e);
}

EtiquetasPendientes::Pendiente EtiquetasPendientes::BajadaDeLasDemas(const Pendiente& p) {
  FijarFuente(p);
  Pendiente bajada = p;
  // As in the placement, the leaders' ends count as their values'.
  const std::vector<std::pair<size_t, EtiquetaColocada>> conSuFin = ConLosFinesDeSusLideres();
  // Where the placement would put it, each placed label it comes within the air of sends it, asked
  // anew, under that one, until none does (two dozen passes at most).
  for (int pasada = 0; pasada < 24; ++pasada) {
    const QRect caja = CajaQueTomaria(sup_, p.texto, QPoint(bajada.x, bajada.y), p.zona, p.cruzables, {}, false, p.zonaEntera,
                                      p.sobreLineasEnZona, p.renglonLibre);
    if (caja.isEmpty()) break;
    int abajo = 0;
    for (const EtiquetaColocada& e : sup_.Etiquetas()) {
      const int a = std::max(AireDeCaja(caja), AireDeCaja(e.caja));
      // Beside it on its row a label stands a letter off, or the two read as one line.
      const int lado = std::max(a, std::min(caja.width(), caja.height()));
      if (!e.caja.isEmpty() && caja.adjusted(-lado, -a, lado, a).intersects(e.caja))
        abajo = std::max(abajo, e.caja.bottom() + a + 1 - caja.top());
    }
    if (abajo <= 0) break;
    // Asked from where the placement already took it down to: a row lower where it was asked would
    // only be taken down to the same place again.
    bajada.y += std::max(0, caja.top() - CajaTexto(sup_, p.texto, bajada.x, bajada.y, p.angulo).top()) + abajo;
  }
  Restituir(conSuFin);
  return bajada;
}

QRect EtiquetasPendientes::Tomaria(const Pendiente& p) const {
  return CajaQueTomaria(sup_, p.texto, QPoint(p.x, p.y), p.zona, p.cruzables, {}, false, p.zonaEntera, p.sobreLineasEnZona,
                        p.renglonLibre, p.angulo);
}

bool EtiquetasPendientes::BuscaPlazaDeCota(const Pendiente& p) const {
  return p.cota && !comoEnVista_ && !p.leyenda && !p.enteraOFuera && p.apartada.anterior == SIZE_MAX;
}

bool EtiquetasPendientes::SobreSuPieza(const Pendiente& p) {
  FijarFuente(p);
  const std::vector<std::pair<size_t, EtiquetaColocada>> conSuFin = ConLosFinesDeSusLideres();
  const QRect tomaria = Tomaria(p);
  // As Colocar places a dimension's value: where that box has no leader, the place PlazaDeCota finds.
  const std::optional<QRect> plaza = BuscaPlazaDeCota(p) ? PlazaDeCota(p, tomaria) : std::nullopt;
  Restituir(conSuFin);
  return (plaza ? *plaza : tomaria).intersects(p.pieza);
}

void EtiquetasPendientes::Colocar() {
  const uint32_t texto = sup_.ForeColor();
  const QFont fuente = sup_.Font();
  std::vector<size_t> enLaSuperficie;  // where each label kept was placed in the surface's list
  std::vector<size_t> bajoLasDemas;    // where the titles placed so far stand in it
  cadenas_.clear();
  std::vector<QRect> pedidas;
  for (const Pendiente& p : pendientes_) {
    if (p.cota) cadenas_.push_back(*p.cota);
    if (p.bloque.empty()) FijarFuente(p);
    pedidas.push_back(p.bloque.empty() && !p.texto.isEmpty() ? CajaTexto(sup_, p.texto, p.x, p.y, p.angulo) : QRect());
  }
  const QRect superficie(0, 0, sup_.ScaleWidth(), sup_.ScaleHeight());
  for (size_t i = 0; i < pendientes_.size(); ++i) {
    Pendiente& p = pendientes_[i];
    if (!p.alla || pedidas[i].isEmpty()) continue;
    FijarFuente(p);
    const QRect alla = CajaTexto(sup_, p.texto, p.alla->x(), p.alla->y(), p.angulo);
    const int letra = sup_.TextHeight(p.texto);
    const QRect cerca = alla.adjusted(-letra, -letra, letra, letra);
    bool libre = superficie.contains(alla);
    for (size_t j = 0; libre && j < pedidas.size(); ++j) libre = j == i || !cerca.intersects(pedidas[j]);
    if (!libre) continue;
    p.x = p.alla->x();
    p.y = p.alla->y();
    pedidas[i] = alla;
  }
  size_t cual = 0;
  for (const Pendiente& pendiente : pendientes_) {
    enLaSuperficie.push_back(SIZE_MAX);
    despues_.assign(pedidas.begin() + std::min(pedidas.size(), ++cual), pedidas.end());
    std::erase_if(despues_, [](const QRect& c) { return c.isEmpty(); });
    std::optional<Pendiente> bajada, enZona;
    if (pendiente.bajoLasDemas) bajada = BajadaDeLasDemas(pendiente);
    else if (!pendiente.pieza.isNull() && SobreSuPieza(pendiente)) {
      enZona = pendiente;
      enZona->zona = pendiente.fueraDe;
    }
    const Pendiente& p = bajada ? *bajada : enZona ? *enZona : pendiente;
    if (!p.bloque.empty()) {
      if (comoEnVista_) ColocarBloqueEnVista(sup_, p.bloque, z_);
      else ColocarBloque(sup_, p.bloque);
      continue;
    }
    FijarFuente(p);
    if (p.color != 0 || p.fuente) sup_.FijarForeColor(p.color);
    const size_t antes = sup_.Etiquetas().size();
    // Where the values cut by the edge will move, the picture as it was under them is kept.
    const QImage previo = traer_ && p.flecha < flechas_.size() && !sup_.Vacia() ? Pintado(sup_).copy() : QImage();
    // The leaders' ends drawn so far count as their values' while it is placed, so that it keeps its
    // air off them: beside one it would read as the value that leader leads to.
    const std::vector<std::pair<size_t, EtiquetaColocada>> conSuFin = ConLosFinesDeSusLideres();
    // A title placed before it counts its own air too: asked after the title went down clear of
    // the labels before it, it would otherwise stand within that air.
    std::vector<std::pair<size_t, EtiquetaColocada>> titulos;
    for (const size_t i : bajoLasDemas)
      if (i < sup_.Etiquetas().size()) {
        const EtiquetaColocada& t = sup_.Etiquetas()[i];
        titulos.emplace_back(i, t);
        EtiquetaColocada mayor = t;
        const int a = AireDeCaja(t.caja);
        mayor.caja.adjust(-a, -a, a, a);
        sup_.ReemplazarEtiqueta(i, mayor);
      }
    const QPoint pedido(p.x, p.y);
    QPoint puesto;
    if (!p.debajo.isEmpty() && comoEnVista_) {
      std::vector<LineaBloque> lineas;
      const QStringList todas = QStringList{p.texto} + p.debajo;
      for (qsizetype i = 0; i < todas.size(); ++i)
        lineas.push_back({todas[i], {p.x, p.y + int(i) * p.interlinea}, sup_.Font()});
      puesto = pedido + ColocarBloqueEnVista(sup_, lineas, z_);
    } else if (p.fija) {
      const QRect caja = CajaTexto(sup_, p.texto, p.x, p.y, p.angulo);
      puesto = Escribir(p, pedido, p.enteraOFuera && Cortada(caja) ? PasadaElBorde(caja) : caja);
    } else if (!p.debajo.isEmpty()) {
      puesto = ColocarLineas(sup_, QStringList{p.texto} + p.debajo, p.x, p.y, p.interlinea);
    } else {
      // The label asked for at `a`, placed in its zone (in its ApartadaDe zone where it keeps a line
      // clear of the earlier label): where it went and its box; with `ensayo`, the box it would take,
      // written nowhere.
      const auto ubicar = [&](QPoint a, bool ensayo) -> std::pair<QPoint, QRect> {
        const auto en = [&](const QRect& z) -> std::pair<QPoint, QRect> {
          if (ensayo) {
            const QRect caja = CajaQueTomaria(sup_, p.texto, a, z, p.cruzables, {}, false, p.zonaEntera,
                                              p.sobreLineasEnZona, p.renglonLibre);
            return {caja.topLeft(), caja};
          }
          const QPoint puesta = ColocarEtiqueta(sup_, p.texto, a.x(), a.y(), p.angulo, z, p.cruzables, p.zonaEntera,
                                                p.sobreLineasEnZona, p.renglonLibre);
          return {puesta, sup_.Etiquetas().empty() ? QRect() : sup_.Etiquetas().back().caja};
        };
        const size_t otra = p.apartada.anterior < enLaSuperficie.size() ? enLaSuperficie[p.apartada.anterior] : SIZE_MAX;
        if (otra < sup_.Etiquetas().size()) {
          const EtiquetaColocada aquella = sup_.Etiquetas()[otra];
          // One wholly off the surface (zoomed or panned, past the edge for a pan to bring in) is
          // not seen beside it.
          const bool vista = aquella.caja.intersects(QRect(0, 0, sup_.ScaleWidth(), sup_.ScaleHeight()));
          if (vista && (aquella.caja.left() < p.apartada.desde || aquella.caja.right() > p.apartada.hasta)) {
            const QRect caja = CajaQueTomaria(sup_, p.texto, a, p.zona, p.cruzables, {}, false, p.zonaEntera,
                                              p.sobreLineasEnZona, p.renglonLibre);
            const int h = caja.height();
            if (!caja.isEmpty() && caja.adjusted(-h, -h, h, h).intersects(aquella.caja)) {
              // Placed while that one counts a line larger all round, then given back its box.
              EtiquetaColocada mayor = aquella;
              mayor.caja.adjust(-h, -h, h, h);
              sup_.ReemplazarEtiqueta(otra, mayor);
              const auto puesta = en(p.apartada.zona);
              sup_.ReemplazarEtiqueta(otra, aquella);
              return puesta;
            }
          }
        }
        return en(p.zona);
      };
      const auto colocar = [&](QPoint a) {
        if (p.leyenda) return ColocarLeyenda(sup_, p.texto, a.x(), a.y(), p.angulo, p.zona, p.cruzables, p.zonaEntera);
        if (p.enteraOFuera) {
          // Wholly past the edge that would cut it, on its row: brought in along the surface, even by
          // a few pixels, it may come to stand nearer what it does not name.
          const QRect caja = ubicar(a, true).second;
          if (Cortada(caja)) return Escribir(p, a, PasadaElBorde(caja));
        }
        return ubicar(a, false).first;
      };
      // Panned, where the whole view's place, moved, would be cut by the edge, it is placed from there.
      const std::optional<QRect> movida = comoEnVista_ && p.enteraOFuera ? CajaComoEnVistaEntera(sup_, p.texto) : std::nullopt;
      if (movida && Cortada(*movida)) {
        puesto = colocar(movida->topLeft());
        if (sup_.Etiquetas().size() > antes) sup_.FijarPedidoUltimaEtiqueta(pedido);
      } else if (const std::optional<QRect> plaza = [&]() -> std::optional<QRect> {
                   if (!BuscaPlazaDeCota(p)) return std::nullopt;
                   const QRect tomaria = Tomaria(p);
                   const std::optional<QRect> suya = PlazaDeCota(p, tomaria);
                   // Where it would wall in a value still to come, it leaves that one its place.
                   if (const std::optional<QRect> otra = PlazaQueDejaSitio(p, suya ? *suya : tomaria, cual, pedidas)) return otra;
                   return suya;
                 }()) {
        // Where the place it would take leaves it far from its line with every leader through
        // another value, it takes the nearest that reads as its line's.
        const QRect caja = CajaTexto(sup_, p.texto, p.x, p.y, p.angulo);
        puesto = pedido + (plaza->topLeft() - caja.topLeft());
        TextoRotado(sup_, p.texto, puesto.x(), puesto.y(), p.angulo);
        sup_.AgregarEtiqueta({p.texto, pedido, puesto, p.angulo, *plaza, true});
      } else {
        puesto = comoEnVista_ ? ColocarEnVista(sup_, p.texto, pedido, z_, colocar) : colocar(pedido);
      }
    }
    Restituir(titulos);
    Restituir(conSuFin);
    sup_.FijarForeColor(texto);
    if (sup_.Etiquetas().size() == antes + 1) enLaSuperficie.back() = antes;
    if (p.bajoLasDemas && sup_.Etiquetas().size() == antes + 1) bajoLasDemas.push_back(antes);
    if (p.flecha < flechas_.size() && sup_.Etiquetas().size() > antes) {
      valores_.emplace_back(antes, p);
      if (!previo.isNull() && FueraJuntoASuFlecha(sup_, antes, flechas_[p.flecha])) {
        Pendiente& v = valores_.back().second;
        v.pixelesDebajo = PixelesDe(sup_, sup_.Etiquetas()[antes].caja);
        if (!v.pixelesDebajo.isEmpty()) v.debajoDelValor = previo.copy(v.pixelesDebajo);
      }
    }
    for (const QPoint& l : p.lideres) LiderEtiqueta(sup_, l.x(), l.y(), puesto, sup_.TextHeight(p.texto));
    if (p.cota && sup_.Etiquetas().size() == antes + 1) LiderDeCota(p);
    // Gone down by the others, it was still asked where the drawing put it.
    if (bajada && sup_.Etiquetas().size() == antes + 1) sup_.FijarPedidoUltimaEtiqueta(QPoint(pendiente.x, pendiente.y));
  }
  sup_.FijarFont(fuente);
  sup_.FijarFontUnderline(false);
  sup_.FijarFontSize(8);
  pendientes_.clear();
  cadenas_.clear();
  despues_.clear();
}

size_t EtiquetasPendientes::ValoresFuera() const {
  return std::count_if(valores_.begin(), valores_.end(),
                       [&](const auto& v) { return FueraJuntoASuFlecha(sup_, v.first, flechas_[v.second.flecha]); });
}

size_t EtiquetasPendientes::TraerValoresJuntoASusFlechas() {
  const uint32_t texto = sup_.ForeColor();
  const QFont fuente = sup_.Font();
  size_t fuera = 0;
  // The labels this pass has written, after every picture kept under a value.
  std::vector<size_t> traidas;
  for (const auto& [etiqueta, p] : valores_) {
    if (!FueraJuntoASuFlecha(sup_, etiqueta, flechas_[p.flecha])) continue;
    FijarFuente(p);
    if (p.color != 0 || p.fuente) sup_.FijarForeColor(p.color);
    // The part of it on the surface is wiped, whether it moves or finds no place: a piece of it by
    // the edge reads as another number, or as none.
    if (!p.debajoDelValor.isNull()) {
      QImage limpio = p.debajoDelValor;
      {
        // A label written over it since keeps its pixels: one placed later without a clear place,
        // or one this pass has moved there.
        QPainter encima(&limpio);
        encima.setCompositionMode(QPainter::CompositionMode_Source);
        const std::vector<EtiquetaColocada>& etiquetas = sup_.Etiquetas();
        for (size_t i = 0; i < etiquetas.size(); ++i) {
          const bool despues = i > etiqueta || std::find(traidas.begin(), traidas.end(), i) != traidas.end();
          if (!despues) continue;
          const QRect suya = PixelesDe(sup_, etiquetas[i].caja) & p.pixelesDebajo;
          if (!suya.isEmpty()) encima.drawImage(suya.topLeft() - p.pixelesDebajo.topLeft(), Pintado(sup_), suya);
        }
      }
      QPainter& pintor = sup_.Pintor();
      pintor.save();
      pintor.resetTransform();
      pintor.setCompositionMode(QPainter::CompositionMode_Source);
      pintor.drawImage(p.pixelesDebajo.topLeft(), limpio);
      pintor.restore();
    }
    if (TraerJuntoASuFlecha(sup_, etiqueta, flechas_, p.flecha, p.propias)) traidas.push_back(etiqueta);
    else ++fuera;
    sup_.FijarForeColor(texto);
  }
  sup_.FijarFont(fuente);
  return fuera;
}

namespace {

// The sine of 30 degrees, less half a degree: a leader's ends are whole pixels, which turn a stretch
// asked at 30 degrees a little off it.
const double kSeno30 = std::sin(29.5 * M_PI / 180);

// The stretches of a point's leader: what each keeps clear of on the surface.
class TramosDePunto {
 public:
  // `letra`: the height of the box's letters; `alcance`: the longest leader.
  TramosDePunto(Superficie& sup, const std::vector<CirculoDePunto>& circulos, size_t propio, const std::vector<QLineF>& delgadas,
                int aire, double letra, double alcance)
      : sup_(sup), circulos_(circulos), suyo_(circulos[propio]), propio_(propio), delgadas_(delgadas), aire_(aire), letra_(letra) {
    for (const QLineF& l : delgadas) lineas_.push_back(Alargada(l, alcance));
  }

  // The stretch from p to q keeps out of the box it leads to and off every other label, leader and
  // obstacle, and twice a label's air off every other circle (nearer, it reads as that point's). It
  // crosses a thin outline only at 30 degrees or more; within a letter of one, or of its line carried
  // on, at less than that it reads as running along it.
  bool Libre(QPointF p, QPointF q, const QRect& caja) const {
    const QLineF tramo(p, q);
    if (!caja.isNull() && EntraEnCaja(tramo, caja)) return false;
    for (size_t i = 0; i < circulos_.size(); ++i)
      if (i != propio_ && DistanciaATramo(circulos_[i].centro, p, q) < circulos_[i].radio + 2 * aire_) return false;
    for (size_t i = 0; i < delgadas_.size(); ++i)
      if (SenoEntre(q - p, delgadas_[i].p2() - delgadas_[i].p1()) < kSeno30 && DistanciaEntreTramos(tramo, lineas_[i]) < letra_)
        return false;
    const QRect cerca = QRectF(p, q).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
    IndiceEtiquetas& indice = sup_.Indice();
    for (uint32_t i : indice.ObstaculosCerca(cerca)) {
      const ObstaculoEtiqueta& o = sup_.Obstaculos()[i];
      if (std::find(suyo_.contorno.begin(), suyo_.contorno.end(), o.linea) != suyo_.contorno.end()) continue;
      if (DistanciaEntreTramos(tramo, o.linea) >= o.ancho / 2 + 1) continue;
      if (o.ancho <= 1 && SenoEntre(q - p, o.linea.p2() - o.linea.p1()) >= kSeno30 &&
          std::find(delgadas_.begin(), delgadas_.end(), o.linea) != delgadas_.end())
        continue;
      return false;
    }
    for (uint32_t i : indice.EtiquetasCerca(cerca)) {
      const EtiquetaColocada& e = sup_.Etiquetas()[i];
      if (e.caja.contains(suyo_.centro.toPoint())) continue;  // its own number, inside its circle
      if (TramoCruzaEtiqueta(tramo, e, aire_)) return false;
    }
    return true;
  }

 private:
  Superficie& sup_;
  const std::vector<CirculoDePunto>& circulos_;
  const CirculoDePunto& suyo_;
  size_t propio_;
  const std::vector<QLineF>& delgadas_;
  std::vector<QLineF> lineas_;  // the thin outlines carried on by the longest leader
  int aire_;
  double letra_;
};

// A leader's points are whole pixels, as drawn.
QPointF Redondeado(QPointF p) { return QPointF(RedondearPixel(p.x()), RedondearPixel(p.y())); }

// The box of the size of `caja` that hangs off a leader ending at `fin` in the direction `u`: the
// leader, carried on, meets its outline three pixels on, visibly short of it.
QRect CajaColgada(const QRect& caja, QPointF fin, QPointF u) {
  const double a = caja.width() / 2.0, b = caja.height() / 2.0;
  const double t = std::min(std::abs(u.x()) > 1e-9 ? a / std::abs(u.x()) : 1e300, std::abs(u.y()) > 1e-9 ? b / std::abs(u.y()) : 1e300);
  const QPointF centro = fin + u * (kAntesDeLaCaja + t);
  return QRect(RedondearPixel(centro.x() - a), RedondearPixel(centro.y() - b), caja.width(), caja.height());
}

}  // namespace

QPoint ColocarRotuloDePunto(Superficie& sup, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
                            uint32_t contorno, const std::vector<CirculoDePunto>& circulos, size_t propio,
                            const std::vector<QLineF>& delgadas) {
  if (sup.Vacia() || texto.isEmpty() || propio >= circulos.size()) return {};
  const CirculoDePunto& suyo = circulos[propio];
  const double alto = sup.TextHeight(texto);
  const int aire = AireDeCota(alto);
  // The box keeps a label's air of its own height from lines and labels, as ColocarRotulo's.
  const int aireCaja = std::max(2, RedondearPixel(caja.height() / 4.0));
  const QRect lienzo(0, 0, sup.ScaleWidth(), sup.ScaleHeight());
  const bool enLienzo = lienzo.contains(caja);
  IndiceEtiquetas& indice = sup.Indice();
  // Clear of everything but its own circle by `holgura` all round.
  const auto libreCon = [&](const QRect& c, int holgura) {
    if (enLienzo && !lienzo.contains(c)) return false;
    // Its own circle may stand in its air, never under it.
    if (DistanciaACaja(suyo.centro, c) < suyo.radio + 1) return false;
    const QRect a = c.adjusted(-holgura, -holgura, holgura, holgura);
    return indice.Libre(a, a, suyo.contorno);
  };
  const auto libre = [&](const QRect& c) { return libreCon(c, aireCaja); };
  // Nearer its own circle than any other, by `margen` more: without a leader it reads as that point's.
  const auto suya = [&](const QRect& c, double margen) {
    const double propia = DistanciaACaja(suyo.centro, c) - suyo.radio;
    for (size_t i = 0; i < circulos.size(); ++i)
      if (i != propio && DistanciaACaja(circulos[i].centro, c) - circulos[i].radio <= propia + margen) return false;
    return true;
  };
  const auto lejos = [](QPoint d) { return d.x() * d.x() + d.y() * d.y(); };
  std::optional<QPoint> puesto;
  QPolygonF lider;
  bool despejada = true;
  // Within its air of its place it stands with no leader.
  std::vector<QPoint> cerca;
  for (int dy = -aire; dy <= aire; ++dy)
    for (int dx = -aire; dx <= aire; ++dx) cerca.emplace_back(dx, dy);
  std::stable_sort(cerca.begin(), cerca.end(), [&](QPoint a, QPoint b) { return lejos(a) < lejos(b); });
  for (const QPoint& d : cerca)
    if (libre(caja.translated(d))) {
      puesto = d;
      break;
    }
  if (!puesto) {
    // A leader at least half a letter long, visibly a stroke of its own off the circle, out to ten
    // letters.
    const int letra = static_cast<int>(std::ceil(alto)), corto = std::max(6, (letra + 1) / 2), largo = 10 * letra;
    const TramosDePunto tramos(sup, circulos, propio, delgadas, aire, alto, largo);
    struct Candidato {
      QPoint d;
      QPolygonF puntos;
    };
    // Nearest first; a place nearer another point's circle than its own only after those two boxes'
    // height further that are not, so that its leader is not all that tells whose it is.
    const double otra = 2.0 * caja.height();
    const auto orden = [&](const QPoint& d) { return std::sqrt(static_cast<double>(lejos(d))) + (suya(caja.translated(d), 0) ? 0 : otra); };
    const auto elegir = [&](std::vector<Candidato>& candidatos) {
      std::vector<std::pair<double, size_t>> turno;
      for (size_t i = 0; i < candidatos.size(); ++i) turno.emplace_back(orden(candidatos[i].d), i);
      std::stable_sort(turno.begin(), turno.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<Candidato> ordenados;
      for (const auto& [clave, i] : turno) ordenados.push_back(std::move(candidatos[i]));
      candidatos = std::move(ordenados);
      for (const Candidato& c : candidatos) {
        const QRect r = caja.translated(c.d);
        // A box kept on the surface keeps its whole leader there too.
        bool claro = libre(r) && (!enLienzo || std::all_of(c.puntos.begin(), c.puntos.end(), [&](QPointF p) { return lienzo.contains(p.toPoint()); }));
        for (qsizetype i = 0; claro && i + 1 < c.puntos.size(); ++i) claro = tramos.Libre(c.puntos[i], c.puntos[i + 1], r);
        if (claro) {
          puesto = c.d;
          lider = c.puntos;
          return;
        }
      }
    };
    // Straight, along a radius of its circle, the box hanging off its end.
    constexpr int kDirecciones = 48;
    std::vector<Candidato> rectos;
    for (int k = 0; k < kDirecciones; ++k) {
      const double a = 2 * M_PI * k / kDirecciones;
      const QPointF u(std::cos(a), std::sin(a));
      const QPointF desde = Redondeado(suyo.centro + u * (suyo.radio + 1));
      for (int l = corto; l <= largo; l += 2) {
        const QPointF fin = Redondeado(desde + u * l);
        rectos.push_back({CajaColgada(caja, fin, u).topLeft() - caja.topLeft(), QPolygonF({desde, fin})});
      }
    }
    elegir(rectos);
    // Bent once where no straight one is clear: out along a radius as far as it runs clear, then
    // turning 30 to 90 degrees either way, so that the bend reads as one and never doubles back.
    if (!puesto) {
      std::vector<Candidato> quebrados;
      constexpr int kSalidas = 24;
      for (int k = 0; k < kSalidas; ++k) {
        const double a = 2 * M_PI * k / kSalidas;
        const QPointF u(std::cos(a), std::sin(a));
        const QPointF desde = Redondeado(suyo.centro + u * (suyo.radio + 1));
        const auto sigue = [&](QPointF codo, int) { return tramos.Libre(desde, codo, QRect()); };
        CodosDeLider(desde, u, 4, 3, largo - corto / 2, Redondeado, sigue, [&](QPointF codo, int l1) {
          for (const double giro : {30.0, 45.0, 60.0, 90.0})
            for (const int lado : {-1, 1}) {
              const double b = a + lado * giro * M_PI / 180.0;
              const QPointF v(std::cos(b), std::sin(b));
              for (int l2 = std::max(3, corto - l1); l1 + l2 <= largo; l2 += 3) {
                const QPointF fin = Redondeado(codo + v * l2);
                if (DistanciaATramo(suyo.centro, codo, fin) < suyo.radio + 1) continue;
                quebrados.push_back({CajaColgada(caja, fin, v).topLeft() - caja.topLeft(), QPolygonF({desde, codo, fin})});
              }
            }
        });
      }
      elegir(quebrados);
    }
    // No led place: the nearest clear one that reads as its own point's, nearer its own circle than
    // any other by a letter's air; where the box's air leaves none, the least air round it.
    if (!puesto) {
      despejada = false;
      const int alcance = std::max(6 * caja.height(), largo);
      std::vector<QPoint> pasos;
      for (int dy = -alcance; dy <= alcance; dy += 2)
        for (int dx = -alcance; dx <= alcance; dx += 2) pasos.emplace_back(dx, dy);
      std::stable_sort(pasos.begin(), pasos.end(), [&](QPoint a, QPoint b) { return lejos(a) < lejos(b); });
      for (const int holgura : {aireCaja, 2})
        for (const QPoint& d : pasos)
          if (!puesto && suya(caja.translated(d), aire) && libreCon(caja.translated(d), holgura)) puesto = d;
    }
  }
  if (!puesto) return ColocarRotulo(sup, texto, x, y, caja, relleno, contorno);
  // Its own circle stands in its air.
  EscribirRotulo(sup, texto, x, y, *puesto, caja.translated(*puesto), relleno, contorno, despejada, lider, suyo.contorno);
  return *puesto;
}

}  // namespace cimbra
