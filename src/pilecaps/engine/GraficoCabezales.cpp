#include "pilecaps/engine/GraficoCabezales.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <utility>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "pilecaps/engine/PiezasGraficoCabezales.h"

namespace cimbra {

namespace grafico_cabezales {

namespace {

constexpr int kLejos = 1 << 20;

// The chain of the pile faces left of a plan in rows, on the line 0.15 m out from the cap's face:
// 0.15 | `medio` | 0.15 across the cap's depth 2a. The middle value reads upwards left of the line;
// each 0.15 left of the witness lines' outer ends, 0.1 m further out, centred on its own band, since
// it is longer than the band. The gaps are 2 pixels, or 2 that follow the zoom where the type says.
// The 0.15s are asked first: where the views stand close the middle value, which has the chain's
// length to move along, moves clear of them, instead of taking a 0.15's band and leaving it none.
// `bajo`: the box of a value standing under the plan's lower left corner, which the lower 0.15 keeps
// its air above.
void CadenaCarasIzquierda(Lienzo& L, const Vista& P, double l, double a, const QString& medio, bool medioConZoom,
                          bool bordesConZoom, const QRect& bajo = {}) {
  CadenaV(L, P, -(l + 0.15), {-a, -(a - 0.15), a - 0.15, a}, -(l + 0.05), -(l + 0.25), Rotulo::Ninguno);
  const Medida m = MedirTexto(L.sup, F2(0.15), 8, L.t);
  const CarasGiradas caras = LugarCarasGiradas(P, l, a, m, MedirTexto(L.sup, medio, 8, L.t), medioConZoom ? 2 * L.t : 2,
                                               bordesConZoom ? 2 * L.t : 2, bajo);
  const int x = P.X(-(l + 0.15));
  // A 0.15 moved onto the cap's fill beside a pile reads as that pile's, its leader across the cap's
  // outline: there it stays left of its line, outside the cap it measures, its leader with it.
  const QRect cabezal = QRect(QPoint(P.X(-l), P.Y(a)), QPoint(P.X(l), P.Y(-a))).normalized();
  const QRect fuera(QPoint(-kLejos, -kLejos), QPoint(x, kLejos));
  for (const auto& [v, lugar] : {std::pair(-(a - 0.075), caras.arriba), std::pair(a - 0.075, caras.abajo)}) {
    ValorDeCota(L, F2(0.15), lugar.x(), lugar.y(), QLineF(x, P.Y(v - 0.075), x, P.Y(v + 0.075)), 90);
    L.etiquetas->FueraDe(cabezal, fuera);
  }
  ValorDeCota(L, medio, caras.medio.x(), caras.medio.y(), QLineF(x, P.Y(-(a - 0.15)), x, P.Y(a - 0.15)), 90);
}

// ---- the 1-pile cap's geometry, on its own layout ----

// Fit by three lengths L1 across 0.8 of the width or by the depth and 1.5 m across 0.75 of the
// height; the views 0.4 m beyond half the cap either side of the centre, the elevation's "H >= " on
// the surface (AnchoConAlturaDentro). Where the scale is small the elevation's end 0.15, which then
// has no room on the underside, stands right of the cap's corner: the views stand apart enough for
// it and its air before the plan's left face chain and its turned values.
void Geometria1Pilote(Lienzo& L) {
  const DatosCabezalT& c = DatosCabezal;
  const double SW = L.sup.ScaleWidth(), SH = L.sup.ScaleHeight();
  if (!Ajustar(L, AnchoConAlturaDentro(L, SW * 0.8 / (3 * c.L1)), SH * 0.75 / (c.H + 1.5))) return;
  const double s = L.s, t = L.t;
  const double l = c.L1 / 2, h = c.H / 2;
  const FilasUnPilote filas = FilasDeUnPilote(L);
  const Medida cara = MedirTexto(L.sup, F2(0.15), 8, t);
  const double separacion =
      SeparacionEntre(0.4, s, L.xc, l, {ValorEntreVistas(cara, false, 0, 3 * t, h + 0.1 - cara.h / (2 * s), 3 * t)},
                      CarasIzquierdaEntreVistas(L, s, c.L2 / 2, F2(c.Diam), 2, 2 * t));
  const Vista E{I(L.xc - (c.L1 / 2 + separacion) * s), L.yc, s};
  const Vista P{I(L.xc + (c.L1 / 2 + separacion) * s), L.yc, s};

  // Elevation: cap, column stub, pile head.
  CuerpoAlzado(L, E, -l, -h, l, h);
  Poligono(L, E, {{-c.AX / 2, -h}, {c.AX / 2, -h}, {c.AX / 2, -(h + 0.4)}, {-c.AX / 2, -(h + 0.4)}},
           ColorConcretoDibujo, false);
  DibujarBordes(L.sup, E.x, E.y - (h + 0.2) * s, c.AX, 0.4, s, true, true, true, false);
  CabezaPilote(L, E, 0, h - 0.1, h + 0.3 + filas.bajadaAlzado);

  // Elevation dimensions.
  {
    const int y = E.Y(h + 0.45 + filas.bajadaAlzado);
    LineaCota(L.sup, E.X(-l), y, E.X(l), y);
    LineaCota(L.sup, E.X(-l), E.Y(h + 0.1), E.X(-l), E.Y(h + 0.55 + filas.bajadaAlzado));
    PuntaIzquierda(L, E.X(-l), y);
    LineaCota(L.sup, E.X(l), E.Y(h + 0.1), E.X(l), E.Y(h + 0.55 + filas.bajadaAlzado));
    PuntaDerecha(L, E.X(l), y);
    const QString texto = FC(LXEnCadena(c));
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(E.x - m.w / 2.0), y + 3, QLineF(E.X(-l), y, E.X(l), y));
  }
  {
    const int x = E.X(-(l + 0.15));
    LineaCota(L.sup, x, E.Y(-h), x, E.Y(h));
    LineaCota(L.sup, E.X(-(l + 0.05)), E.Y(-h), E.X(-(l + 0.25)), E.Y(-h));
    PuntaArriba(L, x, E.Y(-h));
    LineaCota(L.sup, E.X(-(l + 0.05)), E.Y(h), E.X(-(l + 0.25)), E.Y(h));
    PuntaAbajo(L, x, E.Y(h));
    const QString texto = QStringLiteral("H >= ") + F2(c.H);
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, x - m.w - 3, I(L.yc - m.h / 2.0), QLineF(x, E.Y(-h), x, E.Y(h)));
  }
  {
    const QString texto = F2(0.15);
    const int y = E.Y(h + 0.1);
    Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(E.x - (l - 0.075) * s - m.w / 2.0), y - m.h, QLineF(E.X(-l), E.Y(h), E.X(-(l - 0.15)), E.Y(h)));
    m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(I(E.x + (l - 0.075) * s) - m.w / 2.0 + t), y - m.h, QLineF(E.X(l - 0.15), E.Y(h), E.X(l), E.Y(h)));
  }
  {
    const int y = E.Y(h + filas.diametro);
    LineaCota(L.sup, E.X(-(l - 0.15)), y, E.X(-(l - 0.25)), y);
    PuntaIzquierda(L, E.X(-(l - 0.15)), y);
    LineaCota(L.sup, E.X(-(l - c.Diam - 0.15)), y, E.X(-(l - c.Diam - 0.05)), y);
    PuntaDerecha(L, E.X(-(l - c.Diam - 0.15)), y);
    const QString texto = F2(c.Diam);
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(E.x - m.w / 2.0), I(y - m.h / 2.0), QLineF(E.X(-(l - 0.15)), y, E.X(-(l - c.Diam - 0.15)), y));
  }
  Cargas(L, E.x, L.yc - (h + 0.4) * s, false);

  // Plan.
  Bloque(L, P, -l, -c.L2 / 2, l, c.L2 / 2, false, true, true, true, false, P.x, P.y);
  Pilote(L, P, 0, 0, c.Diam);
  const double b = c.L2 / 2;
  CadenaH(L, P, b + 0.25 + filas.bajadaCadena, {-l, -(l - 0.15), l - 0.15, l}, b + 0.1, b + 0.35 + filas.bajadaCadena,
          Rotulo::Sobre, {F2(0.15), F2(c.Diam), F2(0.15)});
  // The outer witness lines reach the overall row below.
  LineaCota(L.sup, P.X(-l), P.Y(b + 0.35 + filas.bajadaCadena), P.X(-l), P.Y(b + 0.6 + filas.bajadaTotal));
  LineaCota(L.sup, P.X(l), P.Y(b + 0.35 + filas.bajadaCadena), P.X(l), P.Y(b + 0.6 + filas.bajadaTotal));
  {
    const int y = P.Y(b + 0.5 + filas.bajadaTotal);
    LineaCota(L.sup, P.X(-l), y, P.X(l), y);
    PuntaIzquierda(L, P.X(-l), y);
    PuntaDerecha(L, P.X(l), y);
    const QString texto = FC(LXEnCadena(c));
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(P.x - m.w / 2.0), y - m.h, QLineF(P.X(-l), y, P.X(l), y));
  }
  CadenaV(L, P, l + 0.15, {-b, b}, l + 0.05, l + 0.25, Rotulo::Derecha90, {FC(c.L2)});
  CadenaCarasIzquierda(L, P, l, b, F2(c.Diam), false, true);
  ColumnaPlanta(L, P, c.AX, c.AY, false);
  Titulo(L, I(E.x - l * s), I(L.yc + (h + 0.6 + filas.bajadaAlzado) * s));
  Cerrar(L);
}

// ---- the rectangular caps in rows (2, 4, 6 rectangular, 8 and 9 piles), on their own layout ----


constexpr FormaFilas kDosPilotes{0.75, 0.5, true, 0.75, 1.3, 0.4, 0.45, 0.35, 0.55, 0.7, 0.8, 0.8, 3, true};
constexpr FormaFilas kCuatroPilotes{0.75, 0.0, false, 0.8, 1.5, 0.4, 0.45, 0.35, 0.55, 0.7, 0.8, 0.8, 1, false};
constexpr FormaFilas kSeisRectangular{0.72, 0.0, true, 0, 0, 0.5, 0.55, 0.45, 0.65, 0.8, 0.9, 1.0, 3, false};
constexpr FormaFilas kOchoPilotes{0.75, 0.0, false, 0.8, 2.5, 0.5, 0.55, 0.45, 0.65, 0.8, 0.9, 1.0, 3, false};
constexpr FormaFilas kNuevePilotes{0.8, 0.0, false, 0.8, 2.5, 0.5, 0.55, 0.45, 0.65, 0.8, 0.9, 1.0, 3, false};
constexpr FormaFilas kCincoPilotes{0.7, 0.0, false, 0.75, 1.5, 0.4, 0.45, 0.35, 0.55, 0.7, 0.8, 0.8, 3, true};

// The fit of a drawing whose two views are `largo` wide each: the width candidate from both views
// (with the zoom a second time where the row says so), the height one from the plan's depth L2.
// With `separacion`, the views stand that far apart and the fit keeps them on the surface (or out to
// the separation `hasta(s)` allows).
bool AjustarFilas(Lienzo& L, const FormaFilas& f, double largo, const std::function<double(double)>& separacion = {},
                  const std::function<double(double)>& hasta = {}) {
  const double SW = L.sup.ScaleWidth(), SH = L.sup.ScaleHeight();
  ZoomDibujo();
  const double ancho = SW * f.kAncho / (2 * largo + f.extraAncho) * (f.zoomEnAncho ? FactorZoom : 1.0);
  const double alto = f.kAlto > 0 ? SH * f.kAlto / (DatosCabezal.L2 + f.extraAlto) : ancho;
  if (separacion) return AjustarConSeparacion(L, ancho, alto, largo, f.separacion, separacion, hasta);
  return Ajustar(L, ancho, alto);
}

// The arrow onto the column's top (exact row `ytop`), its tip `sobre` x t pixels above it, and the
// three load labels 15 pixels x t apart, the highest `masAlta` x t above the column, left ends on
// the arrow's axis: the lowest clears the arrow's tail, so the three stay in line.
void CargasSobreColumna(Lienzo& L, int xe, double ytop, double sobre, double masAlta = 75) {
  const DatosCabezalT& c = DatosCabezal;
  const double t = L.t;
  DibujarFlechas(L.sup, xe, I(I(ytop) - sobre * t), false, false, false, true, ColorFlechaCarga, I(10 * t), I(3 * t),
                 I(35 * t));
  const std::pair<QString, double> cargas[] = {
      {QStringLiteral("P = ") + Formato(c.P, QStringLiteral("0.000")) + QStringLiteral(" tf"), masAlta},
      {QStringLiteral("MX = ") + Formato(c.MX, QStringLiteral("0.000")) + QStringLiteral(" tf-m"), masAlta - 15},
      {QStringLiteral("MY = ") + Formato(c.MY, QStringLiteral("0.000")) + QStringLiteral(" tf-m"), masAlta - 30}};
  for (const auto& [texto, nivel] : cargas) {
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    Etiqueta(L, texto, xe, I(ytop - nivel * t) - m.h);
  }
}

// The piles' diameter on one pile of the plan: a line across it through its centre, the arrowheads
// on its faces pointing out, the value on the line's row just beyond a face, inside the cap, where
// it keeps its air from the column, the cap's outline and the other piles: right of the lowest
// row's first pile (off the column), else the next side or pile that leaves it room. Under the
// elevation the value stood in the row of the spacings and read as one of them; no chain runs
// through a plan's piles. Where no pile leaves room beside it (the two-pile cap's column fills the
// gap between its piles, and 0.15 m is left to the cap's ends), the diameter is dimensioned above
// the plan across the first pile, from witness lines off its faces.
void DiametroEnPlanta(Lienzo& L, const Vista& P, const std::vector<QPointF>& pilotes, const std::vector<QPointF>& contorno) {
  const DatosCabezalT& c = DatosCabezal;
  std::vector<const QPointF*> orden;
  for (const QPointF& p : pilotes)
    if (std::abs(p.x()) >= 1e-9 || std::abs(p.y()) >= 1e-9) orden.push_back(&p);
  if (orden.empty()) return;
  std::stable_sort(orden.begin(), orden.end(), [](const QPointF* a, const QPointF* b) {
    return a->y() > b->y() + 1e-6 || (std::abs(a->y() - b->y()) <= 1e-6 && a->x() < b->x());
  });
  const double r = c.Diam / 2;
  const QString texto = F2(c.Diam);
  const Medida m = MedirTexto(L.sup, texto, 8, L.t);
  const int aire = AireDeCota(m.h);
  QPolygonF cap;
  for (const QPointF& q : contorno) cap << QPointF(P.x + q.x() * P.s, P.y + q.y() * P.s);
  const QRectF columna(QPointF(P.x - c.AX / 2 * P.s, P.y - c.AY / 2 * P.s), QPointF(P.x + c.AX / 2 * P.s, P.y + c.AY / 2 * P.s));
  const auto libre = [&](const QRect& caja) {
    const QRectF a = QRectF(caja).adjusted(-aire, -aire, aire, aire);
    for (const QPointF& esquina : {a.topLeft(), a.topRight(), a.bottomLeft(), a.bottomRight()})
      if (!cap.containsPoint(esquina, Qt::OddEvenFill)) return false;
    if (a.intersects(columna)) return false;
    for (const QPointF& q : pilotes) {
      const QRectF disco(P.x + (q.x() - r) * P.s, P.y + (q.y() - r) * P.s, c.Diam * P.s, c.Diam * P.s);
      if (a.intersects(disco)) return false;
    }
    return true;
  };
  for (const QPointF* pilote : orden) {
    const double u = pilote->x();
    const int y = P.Y(pilote->y());
    const int separado = I(3 * L.t + 2);
    for (const int x : {P.X(u + r) + separado, P.X(u - r) - separado - m.w}) {
      const QRect caja(x, I(y - m.h / 2.0), m.w, m.h);
      if (!libre(caja)) continue;
      LineaCota(L.sup, P.X(u - r), y, P.X(u + r), y);
      PuntaIzquierda(L, P.X(u - r), y);
      PuntaDerecha(L, P.X(u + r), y);
      ValorDeCota(L, texto, caja.x(), caja.y(), QLineF(P.X(u - r), y, P.X(u + r), y));
      return;
    }
  }
  const QPointF* arriba = orden.front();
  for (const QPointF* p : orden)
    if (p->y() < arriba->y() - 1e-6 || (std::abs(p->y() - arriba->y()) <= 1e-6 && p->x() < arriba->x())) arriba = p;
  // A value longer than the pile stands right of the dimension, over the cap, clear of the left
  // chain's values at the cap's corner.
  const double borde = ExtensionDe(contorno).y1;
  const double u = arriba->x();
  CadenaH(L, P, borde - 0.25, {u - r, u + r}, borde - 0.1, borde - 0.4, Rotulo::Ninguno);
  const int y = P.Y(borde - 0.25);
  ValorDeCota(L, texto, XValorCadena(P.X(u - r), P.X(u + r), m.w, m.h, false, true), y - m.h, QLineF(P.X(u - r), y, P.X(u + r), y));
}

std::vector<QPointF> PuntosPilotes(const DatosCabezalT& c) {
  std::vector<QPointF> p;
  for (const PilotePlanta& q : PosicionesPilotes(c)) p.emplace_back(q.x, q.y);
  return p;
}

void GeometriaEnFilas(Lienzo& L, const FormaFilas& f) {
  const DatosCabezalT& c = DatosCabezal;
  const double l = c.L1 / 2, h = c.H / 2, b = c.B, eje = l - b, a = c.L2 / 2;
  // The pile axes the elevation shows: the outer ones, and the middle one of a row of three.
  std::vector<double> ejes = {-eje, eje};
  if (c.NP == 4 || c.NP == 6 || c.NP == 8 || c.NP == 9) ejes = {-eje, 0.0, eje};
  // The 5-pile cap's centre pile stands behind the corner rows, g from them along x.
  const bool centroDetras = c.NP == 4;
  const double tramoInterior = centroDetras ? c.g : c.E;
  // The chain's marks and its values: B, the spacings, B.
  std::vector<double> marcas = {-l};
  marcas.insert(marcas.end(), ejes.begin(), ejes.end());
  marcas.push_back(l);
  const QStringList textosCadena =
      centroDetras ? ValoresEntreBordes(b, GEnCadena(c))
                   : QStringList{FC(b)} + QStringList(static_cast<qsizetype>(ejes.size() - 1), FC(tramoInterior)) +
                         QStringList{FC(b)};
  // The 2- and 5-pile plans' face values keep a gap that follows the zoom.
  const bool conZoom = c.NP == 1 || c.NP == 4;
  // On a small drawing (a printed page's) the values standing on the chain would reach up into the
  // pile heads, and the overall length onto the chain: the rows keep a value's height apart.
  const auto filaCadenaEn = [&] { return std::max(f.filaCadena, 0.3 + FilaDeRotulo(L)); };
  const auto filaPlantaEn = [&] { return std::max(0.25, FilaDeRotulo(L)); };
  // The 0.15 under the cap's right end, centred on its piece, reaches into the depth line's air on
  // all but a large drawing: it stands past the depth's witness line instead, its air beyond the
  // line's end, as the left one stands left of the cap's corner.
  const double corrimiento = f.corrimientoUnPixel ? 1.0 : L.t;
  const auto finalFuera = [&](double s, const Medida& cara) { return corrimiento + cara.w / 2.0 + AireDeCota(cara.h) > 0.225 * s; };
  // Between the views stand the elevation's depth with its value, its chain's last value where it
  // leaves its segment and the 0.15 under the cap's end, and the plan's face chain with its turned
  // values and its chain's first value where it leaves its segment.
  const auto separacionEn = [&](double s) {
    const double t = L.t;
    const double hueco = conZoom ? 2 * t : 2;
    std::vector<EntreVistas> alzado = LineaEntreVistas(0.15, 0.25, {-h, h});
    alzado.push_back(ValorEntreVistas(MedirTexto(L.sup, F2(c.H), 8, t), false, 0.15, 3 * t, 0, 3 * t));
    const Medida cara = MedirTexto(L.sup, F2(0.15), 8, t);
    if (c.NP == 1 || c.NP == 3 || c.NP == 4) {
      const double fila = h + 0.1 - cara.h / (2 * s);
      // Past the depth line it keeps a letter's height, not just its air, from the plan's flat values on
      // its row, beside which it would read as one figure with them; from lines and turned values, its air.
      EntreVistas derecha = finalFuera(s, cara) ? ValorEntreVistas(cara, false, 0.25, AireDeCota(cara.h), fila, 0)
                                                : ValorEntreVistas(cara, false, -0.075, corrimiento - cara.w / 2.0, fila, 0);
      derecha.figura = cara.h;
      alzado.push_back(derecha);
    }
    const Medida ultimo = MedirTexto(L.sup, textosCadena.back(), 8, t);
    if (!CabeEntrePuntas(b * s, ultimo.w, ultimo.h))
      alzado.push_back(ValorEntreVistas(ultimo, false, 0, 3, h + filaCadenaEn() - ultimo.h / (2 * s), 0));
    // The chain's first value, where it leaves its segment, stands under the plan's corner (the plan's
    // face on column 0, its centre on row 0): the lower 0.15 keeps above it where they would meet.
    const QRect primero = PrimerValorFuera(L, textosCadena.front(), 0, I(b * s), I((a + filaPlantaEn()) * s));
    std::vector<EntreVistas> planta =
        CarasIzquierdaEntreVistas(L, s, a, c.NP == 1 ? F2(c.Diam) : FC(c.L2 - 0.3), hueco, hueco, primero);
    if (!primero.isEmpty())
      planta.push_back(ValorEntreVistas(MedirTexto(L.sup, textosCadena.front(), 8, t), false, 0, 3,
                                        a + filaPlantaEn() - primero.height() / (2 * s), 0));
    return SeparacionEntre(f.separacion, s, L.xc, l, alzado, planta);
  };
  if (!AjustarFilas(L, f, c.L1, separacionEn)) return;
  const double s = L.s, t = L.t;
  const double separacion = separacionEn(s);
  const Vista E{I(L.xc - (c.L1 / 2 + separacion) * s), L.yc, s};
  const Vista P{I(L.xc + (c.L1 / 2 + separacion) * s), L.yc, s};
  const double renglon = FilaDeRotulo(L);
  const double filaCadena = filaCadenaEn();
  const double filaTotal = std::max(f.filaTotal + (filaCadena - f.filaCadena), filaCadena + renglon);
  const double bajada = filaTotal - f.filaTotal;
  const double filaPlanta = filaPlantaEn(), totalPlanta = std::max(0.5, filaPlanta + renglon);

  // Elevation: cap, column stub 0.5 m high, the two piles.
  CuerpoAlzado(L, E, -l, -h, l, h);
  Poligono(L, E, Rectangulo(-c.AX / 2, -(h + 0.5), c.AX / 2, -h), ColorConcretoDibujo, false);
  DibujarBordes(L.sup, E.x, E.y - (h + 0.25) * s, c.AX, 0.5, s, true, true, true, false);
  for (double x : ejes) {
    const double cabeza = centroDetras && x == 0.0 ? h : h - 0.1;
    CabezaPilote(L, E, x, cabeza, h + 0.3);
  }
  // The 8-pile cap's middle row, behind the section: from the cap's underside down.
  if (c.NP == 8)
    for (double x : {-c.E / 2, c.E / 2})
      CabezaPilote(L, E, x, h, h + 0.3);

  // Chain B, E, (E,) B: end lines down to the overall row, short ticks at the pile axes.
  {
    const int y = E.Y(h + filaCadena);
    LineaCota(L.sup, E.X(-l), y, E.X(l), y);
    LineaCota(L.sup, E.X(-l), E.Y(h + 0.1), E.X(-l), E.Y(h + f.finExtremos + bajada));
    PuntaIzquierda(L, E.X(-l), y);
    const int y2 = E.Y(h + filaTotal);
    for (double u : ejes) {
      LineaCota(L.sup, E.X(u), E.Y(h + f.marcaDesde + filaCadena - f.filaCadena), E.X(u),
                FinSobreTotal(L, E.X(u), E.Y(h + f.marcaHasta + filaCadena - f.filaCadena), E.x, y2, FC(LXEnCadena(c))));
      PuntaDerecha(L, E.X(u), y);
      PuntaIzquierda(L, E.X(u), y);
    }
    LineaCota(L.sup, E.X(l), E.Y(h + 0.1), E.X(l), E.Y(h + f.finExtremos + bajada));
    PuntaDerecha(L, E.X(l), y);
    ValoresCadena(L, E, marcas, textosCadena, y);
    LineaCota(L.sup, E.X(-l), y2, E.X(l), y2);
    PuntaIzquierda(L, E.X(-l), y2);
    PuntaDerecha(L, E.X(l), y2);
    const Medida m = MedirTexto(L.sup, FC(LXEnCadena(c)), 8, L.t);
    ValorDeCota(L, FC(LXEnCadena(c)), I(E.X(0) - m.w / 2.0), y2 - m.h, QLineF(E.X(-l), y2, E.X(l), y2));
  }
  {
    const int x = E.X(l + 0.15);
    LineaCota(L.sup, x, E.Y(-h), x, E.Y(h));
    LineaCota(L.sup, E.X(l + 0.05), E.Y(-h), E.X(l + 0.25), E.Y(-h));
    PuntaArriba(L, x, E.Y(-h));
    LineaCota(L.sup, E.X(l + 0.05), E.Y(h), E.X(l + 0.25), E.Y(h));
    PuntaAbajo(L, x, E.Y(h));
    const Medida m = MedirTexto(L.sup, F2(c.H), 8, L.t);
    ValorDeCota(L, F2(c.H), I(x + 3 * t), I(E.Y(0) - m.h / 2.0), QLineF(x, E.Y(-h), x, E.Y(h)));
  }
  if (c.NP == 1 || c.NP == 3 || c.NP == 4) {
    // The 0.15 m from the cap's ends to the outer piles' faces, written under the ends on the caps
    // of two, four and five piles; the six-, eight- and nine-pile elevations leave it out.
    const int y = E.Y(h + 0.1);
    Medida m = MedirTexto(L.sup, F2(0.15), 8, L.t);
    ValorDeCota(L, F2(0.15), I(E.X(-(l - 0.075)) - m.w / 2.0), y - m.h, QLineF(E.X(-l), E.Y(h), E.X(-(l - 0.15)), E.Y(h)));
    const int xDerecha = finalFuera(s, m) ? E.X(l + 0.25) + AireDeCota(m.h) : I(E.X(l - 0.075) - m.w / 2.0 + corrimiento);
    ValorDeCota(L, F2(0.15), xDerecha, y - m.h, QLineF(E.X(l - 0.15), E.Y(h), E.X(l), E.Y(h)));
  }

  CargasSobreColumna(L, E.x, L.yc - (h + 0.5) * s, f.flechaSobre);

  // Plan.
  Bloque(L, P, -l, -a, l, a, false, true, true, true, false, P.x, P.y);
  for (const PilotePlanta& p : PosicionesPilotes(c)) Pilote(L, P, p.x, p.y, c.Diam);
  DiametroEnPlanta(L, P, PuntosPilotes(c), Rectangulo(-l, -a, l, a));
  {
    const int y = P.Y(a + filaPlanta);
    LineaCota(L.sup, P.X(-l), y, P.X(l), y);
    LineaCota(L.sup, P.X(-l), P.Y(a + 0.1), P.X(-l), P.Y(a + totalPlanta + 0.1));
    PuntaIzquierda(L, P.X(-l), y);
    const int y2 = P.Y(a + totalPlanta);
    for (double u : ejes) {
      LineaCota(L.sup, P.X(u), P.Y(a + filaPlanta - 0.1), P.X(u),
                FinSobreTotal(L, P.X(u), P.Y(a + filaPlanta + 0.1), P.x, y2, FC(LXEnCadena(c))));
      PuntaDerecha(L, P.X(u), y);
      PuntaIzquierda(L, P.X(u), y);
    }
    LineaCota(L.sup, P.X(l), P.Y(a + 0.1), P.X(l), P.Y(a + totalPlanta + 0.1));
    PuntaDerecha(L, P.X(l), y);
    ValoresCadena(L, P, marcas, textosCadena, y);
    LineaCota(L.sup, P.X(-l), y2, P.X(l), y2);
    PuntaIzquierda(L, P.X(-l), y2);
    PuntaDerecha(L, P.X(l), y2);
    const Medida m = MedirTexto(L.sup, FC(LXEnCadena(c)), 8, L.t);
    ValorDeCota(L, FC(LXEnCadena(c)), I(P.X(0) - m.w / 2.0), y2 - m.h, QLineF(P.X(-l), y2, P.X(l), y2));
  }
  if (c.NP == 8 || c.NP == 9) {
    // The rows on the right (B, F, F, B or B, E, E, B); the 8-pile cap's middle-row axes above.
    if (c.NP == 8)
      CadenaH(L, P, -(a + 0.25), {-c.E, -c.E / 2, 0.0, c.E / 2, c.E}, -(a + 0.1), -(a + 0.4), Rotulo::Sobre,
              MediosEspacios(2, c.E));
    const double fila = c.NP == 8 ? c.F : c.E;
    // An end value longer than its segment stands beside it, past the witness lines' ends: beyond
    // the chain's lower end stands the lower chain's last value.
    CadenaV(L, P, l + 0.15, {-a, -fila, 0.0, fila, a}, l + 0.05, l + 0.25, Rotulo::Derecha90,
            c.NP == 8 ? ValoresEntreBordes(c.B, FEnCadena(c)) : Valores({c.B, fila, fila, c.B}), true);
  } else {
    CadenaV(L, P, l + 0.15, {-a, a}, l + 0.05, l + 0.25, Rotulo::Derecha90, {FC(c.L2)});
  }
  // The faces of the piles 0.15 m inside the cap's long sides; between them the pile (2 piles) or the
  // outer faces of the pile rows (the others). The 2- and 5-pile caps' gaps follow the zoom.
  // The chain's first value, where it leaves its segment, stands left of the plan's lower corner.
  CadenaCarasIzquierda(L, P, l, a, c.NP == 1 ? F2(c.Diam) : FC(c.L2 - 0.3), conZoom, conZoom,
                       PrimerValorFuera(L, textosCadena.front(), P.X(marcas[0]), P.X(marcas[1]), P.Y(a + filaPlanta)));
  ColumnaPlanta(L, P, c.AX, c.AY, false, ColumnaEnMascara(c.NP));
  Titulo(L, I(E.x - l * s), I(L.yc + (h + f.filaTitulo + bajada) * s));
  Cerrar(L);
}

}  // namespace

void PlantaPoligonal(const DatosCabezalT& c, std::vector<QPointF>& contorno, std::vector<QPointF>& pilotes) {
  const double l = c.L1 / 2, e = c.E / 2;
  if (c.NP == 2) {
    const double abajo = c.B + c.F2, arriba = -(c.F1 + c.B);
    contorno = {{-l, abajo}, {l, abajo}, {l + c.C, c.F2}, {c.C, arriba}, {-c.C, arriba}, {-(l + c.C), c.F2}};
    pilotes = {{-e, c.F2}, {e, c.F2}, {0, -c.F1}};
    return;
  }
  const double y = c.B + c.F;
  if (c.NP == 10) {
    // The pointed ends run (B + F) / tan 60 along x.
    const double t = y / std::tan(M_PI / 3);
    contorno = {{-l, y}, {l, y}, {l + t, 0}, {l, -y}, {-l, -y}, {-(l + t), 0}};
    pilotes = {{-c.E, c.F}, {-c.E, -c.F}, {-3 * e, 0}, {-e, 0}, {0, -c.F}, {0, c.F}, {c.E, c.F}, {c.E, -c.F},
               {3 * e, 0}, {e, 0}};
    return;
  }
  // The slanted sides run (2C + E) cos 60 along x; the flat ones are L1.
  const double w = (2 * c.C + c.E) * std::cos(M_PI / 3);
  contorno = {{-l, y}, {l, y}, {l + w, 0}, {l, -y}, {-l, -y}, {-(l + w), 0}};
  pilotes = {{-e, c.F}, {e, c.F}, {-e, -c.F}, {e, -c.F}, {-c.E, 0}, {c.E, 0}};
  if (c.NP == 7) pilotes.emplace_back(0, 0);
}

double CotasPlantaPoligonal(Lienzo& L, const Vista& P, const FormaPoligonal& forma, const std::vector<QPointF>& contorno,
                            const std::vector<QPointF>& pilotes) {
  const DatosCabezalT& c = DatosCabezal;
  const Extension ext = ExtensionDe(contorno);
  const double l = c.L1 / 2, a = (ext.x2 - ext.x1) / 2, abajo = ext.y2, arriba = ext.y1;
  double filaFrente = -1e300;
  for (const QPointF& p : pilotes) filaFrente = std::max(filaFrente, p.y());
  std::vector<double> frente;
  for (const QPointF& p : pilotes)
    if (std::abs(p.y() - filaFrente) < 1e-6) frente.push_back(p.x());
  frente = Distintos(frente);
  const double renglon = FilaDeRotulo(L);
  const double filaPlanta = std::max(forma.filaPlanta, renglon);
  const double marcaPlanta = forma.marcaPlanta + (filaPlanta - forma.filaPlanta);
  const double totalPlanta = std::max(forma.totalPlanta + (filaPlanta - forma.filaPlanta), filaPlanta + renglon);
  const double finPlanta = forma.finPlanta + (totalPlanta - forma.totalPlanta);
  std::vector<double> bajo = frente;
  QStringList textosBajo = Repetido(static_cast<int>(frente.size()) - 1, c.E);
  if (forma.chainHastaLados) {
    bajo.insert(bajo.begin(), -l);
    bajo.push_back(l);
    textosBajo = QStringList{FC(CEnCadena(c))} + textosBajo + QStringList{FC(CFinalEnCadena(c))};
  }
  CadenaH(L, P, abajo + filaPlanta, bajo, abajo + 0.05, abajo + marcaPlanta, Rotulo::Sobre, textosBajo, FC(LXEnCadena(c)),
          P.Y(abajo + totalPlanta));
  for (double u : {-l, l}) LineaCota(L.sup, P.X(u), P.Y(abajo + 0.05), P.X(u), P.Y(abajo + finPlanta));
  CadenaH(L, P, abajo + totalPlanta, {-l, l}, abajo + totalPlanta, abajo + totalPlanta, Rotulo::Sobre, {FC(LXEnCadena(c))});
  CadenaV(L, P, -(a + 0.15), {arriba, abajo}, -(a - 0.1), -(a + 0.25), Rotulo::Izquierda90, {FC(c.L2)});
  // The right chain through the pile rows and the centre: its ends from inside the side corners'
  // line, the rows from outside it.
  // B, F1, F2, B on the 3-pile cap (its single pile above); B, F, F, B on the others.
  std::vector<double> filas = {arriba, 0.0, abajo};
  for (const QPointF& p : pilotes) filas.push_back(p.y());
  CadenaV(L, P, a + 0.15, Distintos(filas), a + 0.05, a + 0.25, Rotulo::Derecha90,
          c.NP == 2 ? Valores({c.B, F1EnCadena(c), F2EnCadena(c), c.B}) : ValoresEntreBordes(c.B, FEnCadena(c)));
  for (double v : {arriba, abajo}) LineaCota(L.sup, P.X(a - 0.1), P.Y(v), P.X(a + 0.05), P.Y(v));
  if (forma.mediosArriba) {
    // Half spacings over the upper row: the middle row's piles stand between its piles.
    std::vector<double> medios;
    for (size_t i = 0; i < frente.size(); ++i) {
      medios.push_back(frente[i]);
      if (i + 1 < frente.size()) medios.push_back((frente[i] + frente[i + 1]) / 2);
    }
    const double v = -(c.L2 / 2 + 0.25);
    CadenaH(L, P, v, medios, -(c.L2 / 2 + 0.1), -(c.L2 / 2 + 0.4), Rotulo::Sobre,
            MediosEspacios(static_cast<int>(frente.size()) - 1, c.E));
  }
  return abajo + finPlanta;
}

EntreVistas ValorEntreVistas(const Medida& m, bool girado, double metros, double pixeles, double v, double junto) {
  const int alto = girado ? m.w : m.h;
  return {metros, pixeles + (girado ? m.h : m.w), v, v, alto / 2.0, static_cast<double>(AireDeCota(m.h)),
          junto, !girado};
}

std::vector<EntreVistas> LineaEntreVistas(double linea, double fin, const std::vector<double>& marcas) {
  std::vector<EntreVistas> r = {{linea, static_cast<double>(TamanoPunta()), marcas.front(), marcas.back(), 0}};
  for (const double v : marcas) r.push_back({fin, 0, v, v, 0});
  return r;
}

CarasGiradas LugarCarasGiradas(const Vista& P, double l, double a, const Medida& cara, const Medida& medio,
                               double huecoMedio, double huecoBordes, const QRect& bajo) {
  const int x = P.X(-(l + 0.15)), x0 = I(P.X(-(l + 0.25)) - cara.h - huecoBordes);
  const int aire = AireDeCota(medio.h);
  CarasGiradas r;
  r.abajo = LugarCaraGirada(x, x0, I(P.Y(a - 0.075) + cara.w / 2.0), cara, bajo);
  int arriba = I(P.Y(-(a - 0.075)) + cara.w / 2.0);
  r.medio = QPoint(I(x - medio.h - huecoMedio), I(P.y + medio.w / 2.0));
  r.apartado = medio.w + 2 * aire > r.abajo.y() - cara.w - arriba && medio.h + 2 * aire > 0.15 * P.s;
  if (r.apartado) {
    r.medio.setY(std::min(r.medio.y(), r.abajo.y() - cara.w - aire));
    arriba = std::min(arriba, r.medio.y() - medio.w - aire);
    r.medio = LugarCaraGirada(x, r.medio.x(), r.medio.y(), medio);
  }
  r.arriba = LugarCaraGirada(x, x0, arriba, cara);
  return r;
}

std::vector<EntreVistas> CarasIzquierdaEntreVistas(Lienzo& L, double s, double a, const QString& medio,
                                                   double huecoMedio, double huecoBordes, const QRect& bajo) {
  std::vector<EntreVistas> r = LineaEntreVistas(0.15, 0.25, {-a, -(a - 0.15), a - 0.15, a});
  const Medida cara = MedirTexto(L.sup, F2(0.15), 8, L.t);
  const Medida m = MedirTexto(L.sup, medio, 8, L.t);
  // Each value on the row the plan draws it on, the plan's face on column 0 and its centre on row 0.
  const CarasGiradas caras = LugarCarasGiradas(Vista{0, 0, s}, 0, a, cara, m, huecoMedio, huecoBordes, bajo);
  // Nearer the line than its arrowheads allow, the value stands their air from it instead.
  const bool apartado = 0.1 * s + huecoBordes < ApartadoDeLaCadena(cara);
  for (const QPoint& lugar : {caras.arriba, caras.abajo}) {
    const double v = (lugar.y() - cara.w / 2.0) / s;
    r.push_back(apartado ? ValorEntreVistas(cara, true, 0.15, ApartadoDeLaCadena(cara), v, ApartadoDeLaCadena(cara))
                         : ValorEntreVistas(cara, true, 0.25, huecoBordes, v, 0.1 * s + huecoBordes));
  }
  r.push_back(caras.apartado ? ValorEntreVistas(m, true, 0.15, ApartadoDeLaCadena(m), (caras.medio.y() - m.w / 2.0) / s,
                                                ApartadoDeLaCadena(m))
                             : ValorEntreVistas(m, true, 0.15, huecoMedio, 0, huecoMedio));
  return r;
}

std::vector<EntreVistas> AnchoPoligonalEntreVistas(Lienzo& L, double s, const std::vector<QPointF>& contorno) {
  const Extension ext = ExtensionDe(contorno);
  std::vector<EntreVistas> r = LineaEntreVistas(0.15, 0.25, {ext.y1, ext.y2});
  const Medida m = MedirTexto(L.sup, FC(DatosCabezal.L2), 8, L.t);
  // Where the chain puts it (beyond its upper end where longer than the chain), about the views' row.
  const Vista V{0, 0, s};
  const double medio = (ext.y1 + ext.y2) / 2;
  const int fin = FinValorGirado(m, medio * s, V.Y(ext.y1), V.Y(ext.y2), true, true);
  r.push_back(ValorEntreVistas(m, true, 0.15, 2, SaleDeSuTramo(m, V.Y(ext.y1), V.Y(ext.y2)) ? (fin - m.w / 2.0) / s : medio, 2));
  return r;
}

double SeparacionHastaElBorde(Lienzo& L, double s, double a) {
  const Medida m = MedirTexto(L.sup, F2(DatosCabezal.L2), 8, L.t);
  // A value on a short piece stands clear of its neighbours' arrowheads too.
  const double alcance = std::max(0.25 * s, 0.15 * s + 2 * ApartadoDeLaCadena(m) + m.h + AireDeCota(m.h));
  return (L.sup.ScaleWidth() - L.xc - alcance) / s - 2 * a;
}

double SeparacionEntre(double base, double s, int xc, double mitad, const std::vector<EntreVistas>& alzado,
                       const std::vector<EntreVistas>& planta) {
  struct Par {
    const EntreVistas& a;
    const EntreVistas& p;
    double holgura;
  };
  std::vector<Par> pares;
  double estimada = base;
  for (const EntreVistas& a : alzado)
    for (const EntreVistas& p : planta) {
      const double aire = std::max(a.aire, p.aire);
      if (a.v1 * s - a.medioAlto >= p.v2 * s + p.medioAlto + aire || p.v1 * s - p.medioAlto >= a.v2 * s + a.medioAlto + aire)
        continue;
      double holgura = 0;
      if (!a.linea() && !p.linea()) holgura = std::max({aire, p.plano ? a.figura : 0.0, a.plano ? p.figura : 0.0});
      else if (!a.linea()) holgura = std::max(a.aire, a.junto + 1);
      else if (!p.linea()) holgura = std::max(p.aire, p.junto + 1);
      pares.push_back({a, p, holgura});
      estimada = std::max(estimada, (a.metros + p.metros) / 2 + (a.pixeles + p.pixeles + holgura) / (2 * s));
    }
  // The views' centres and faces fall on whole pixels: each pair is checked where the drawing puts it.
  const auto cabe = [&](double separacion) {
    const int xe = I(xc - (mitad + separacion) * s), xp = I(xc + (mitad + separacion) * s);
    for (const Par& par : pares) {
      const double derecha = I(xe + (mitad + par.a.metros) * s) + par.a.pixeles;
      const double izquierda = I(xp - (mitad + par.p.metros) * s) - par.p.pixeles;
      if (izquierda - derecha < par.holgura) return false;
    }
    return true;
  };
  if (cabe(base)) return base;
  double separacion = std::max(base, estimada - 2 / s);
  while (!cabe(separacion) && separacion < estimada + 3 / s) separacion += 0.25 / s;
  return separacion;
}

bool AjustarConSeparacion(Lienzo& L, double ancho, double alto, double largo, double base,
                          const std::function<double(double)>& separacion, const std::function<double(double)>& previa) {
  if (!Ajustar(L, ancho, alto)) return false;
  const double escogido = ancho > alto ? alto : ancho;
  const double sAncho = L.s * ancho / escogido;
  // A view's outer face stands half the cap beyond its centre: `largo` + the separation from the middle.
  const double limite = std::max((largo + base) * sAncho, previa ? (largo + previa(L.s)) * L.s : 0.0);
  // The pixels of the values between the views do not shrink with the drawing: a few steps, each
  // taking the faces back to the limit, close on the scale where they stand there.
  double candidato = escogido;
  for (int paso = 0; paso < 8; ++paso) {
    const double usado = (largo + separacion(L.s)) * L.s;
    if (usado <= limite + 0.5) break;
    candidato *= limite / usado;
    if (!Ajustar(L, candidato, candidato)) return false;
  }
  return true;
}

namespace {

void GeometriaPoligonal(Lienzo& L, const FormaPoligonal& forma) {
  const DatosCabezalT& c = DatosCabezal;
  const FormaFilas& f = forma.filas;
  std::vector<QPointF> contorno, pilotes;
  PlantaPoligonal(c, contorno, pilotes);
  const Extension ext = ExtensionDe(contorno);
  const double total = ext.x2 - ext.x1;  // corner to corner along x
  const double l = c.L1 / 2, h = c.H / 2, a = total / 2;
  // Between the views stand the elevation's depth with its value and the plan's width chain.
  const auto separacionEn = [&](double s) {
    std::vector<EntreVistas> alzado = LineaEntreVistas(forma.lineaAlto, forma.finAlto, {-h, h});
    alzado.push_back(ValorEntreVistas(MedirTexto(L.sup, F2(c.H), 8, L.t), false, forma.lineaAlto, 3 * L.t, 0, 3 * L.t));
    return SeparacionEntre(f.separacion, s, L.xc, a, alzado, AnchoPoligonalEntreVistas(L, s, contorno));
  };
  if (!AjustarFilas(L, f, total, separacionEn, [&](double s) { return SeparacionHastaElBorde(L, s, a); })) return;
  const double s = L.s;
  // A deep or wide cap draws small: the rows under the elevation stay a label apart (the spacings
  // clear of the diameters, the length clear of the spacings).
  const Medida rotulo = MedirTexto(L.sup, F2(c.H), 8, L.t);
  const double filaCadena = std::max(f.filaCadena, 0.15 + (1.5 * rotulo.h + 3) / s);
  const double bajada = std::max(0.0, filaCadena - f.filaCadena) +
                        std::max(0.0, FilaDeRotulo(L) - (f.filaTotal - f.filaCadena));
  const double filaTotal = f.filaTotal + bajada, finExtremos = f.finExtremos + bajada;
  const double marcaHasta = f.marcaHasta + (filaCadena - f.filaCadena);
  const double separacion = separacionEn(s);
  const Vista E{I(L.xc - (total / 2 + separacion) * s), L.yc, s};
  const Vista P{I(L.xc + (total / 2 + separacion) * s), L.yc, s};
  // The lower row faces the elevation: its piles reach up into the cap, the others stand behind.
  double filaFrente = -1e300;
  for (const QPointF& p : pilotes) filaFrente = std::max(filaFrente, p.y());
  std::vector<double> frente, detras;
  for (const QPointF& p : pilotes) (std::abs(p.y() - filaFrente) < 1e-6 ? frente : detras).push_back(p.x());
  frente = Distintos(frente);
  detras = Distintos(detras);
  detras.erase(std::remove_if(detras.begin(), detras.end(),
                              [&](double x) {
                                return std::any_of(frente.begin(), frente.end(),
                                                   [x](double u) { return std::abs(u - x) < 1e-6; });
                              }),
               detras.end());

  // Elevation: the cap corner to corner, its front face, the column stub, the piles.
  CuerpoAlzado(L, E, -a, -h, a, h);
  CuerpoAlzado(L, E, -l, -h, l, h);
  Poligono(L, E, Rectangulo(-c.AX / 2, -(h + 0.5), c.AX / 2, -h), ColorConcretoDibujo, false);
  DibujarBordes(L.sup, E.x, E.y - (h + 0.25) * s, c.AX, 0.5, s, true, true, true, false);
  for (double x : frente)
    CabezaPilote(L, E, x, h - 0.1, h + 0.3);
  for (double x : detras)
    CabezaPilote(L, E, x, h, h + 0.3);

  // The spacings of the front row, the front face's ends reaching down to L1 below them.
  CadenaH(L, E, h + filaCadena, frente, h + f.marcaDesde, h + marcaHasta, Rotulo::Sobre,
          Repetido(static_cast<int>(frente.size()) - 1, c.E), FC(LXEnCadena(c)), E.Y(h + filaTotal));
  for (double u : {-l, l}) LineaCota(L.sup, E.X(u), E.Y(h + f.marcaDesde), E.X(u), E.Y(h + finExtremos));
  CadenaH(L, E, h + filaTotal, {-l, l}, h + filaTotal, h + filaTotal, Rotulo::Sobre, {FC(LXEnCadena(c))});
  {
    const int x = E.X(a + forma.lineaAlto);
    CadenaV(L, E, a + forma.lineaAlto, {-h, h}, a + 0.05, a + forma.finAlto, Rotulo::Ninguno);
    const Medida m = MedirTexto(L.sup, F2(c.H), 8, L.t);
    ValorDeCota(L, F2(c.H), I(x + 3 * L.t), I(L.yc - m.h / 2.0), QLineF(x, E.Y(-h), x, E.Y(h)));
  }
  CargasSobreColumna(L, E.x, L.yc - (h + 0.5) * s, f.flechaSobre, forma.cargaMasAlta);

  // Plan: the polygon, the piles, the chains below, left, right and above.
  Poligono(L, P, contorno, ColorConcretoDibujo, false);
  for (const QPointF& p : pilotes) Pilote(L, P, p.x(), p.y(), c.Diam);
  DiametroEnPlanta(L, P, pilotes, contorno);
  CotasPlantaPoligonal(L, P, forma, contorno, pilotes);
  ColumnaPlanta(L, P, c.AX, c.AY, false, ColumnaEnMascara(c.NP));
  Titulo(L, E.X(forma.tituloEnEsquina ? -a : -l), E.Y(h + f.filaTitulo + bajada));
  Cerrar(L);
}

}  // namespace

}  // namespace grafico_cabezales

namespace {

// The per-type entries of the caps in rows and on a polygon: one shared drawing, the type's row.
void DibujarEnFilas(Superficie& s, const grafico_cabezales::FormaFilas& forma) {
  grafico_cabezales::Lienzo L{s};
  grafico_cabezales::GeometriaEnFilas(L, forma);
}
void DibujarPoligonal(Superficie& s, const grafico_cabezales::FormaPoligonal& forma) {
  grafico_cabezales::Lienzo L{s};
  grafico_cabezales::GeometriaPoligonal(L, forma);
}

}  // namespace

std::vector<QPointF> ContornoCabezal(const DatosCabezalT& c) {
  const bool poligonal = c.NP == 2 || c.NP == 5 || c.NP == 7 || c.NP == 10;
  if (!poligonal || !(c.B > 0.0)) {
    const double l = c.L1 / 2, b = c.L2 / 2;
    return {{-l, -b}, {-l, b}, {l, b}, {l, -b}};
  }
  // The convex hull of the piles, counter-clockwise on the drawing (y downwards).
  std::vector<QPointF> p;
  for (const PilotePlanta& q : PosicionesPilotes(c)) p.emplace_back(q.x, q.y);
  std::sort(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
    return a.x() < b.x() - 1e-12 || (std::abs(a.x() - b.x()) <= 1e-12 && a.y() < b.y());
  });
  const auto giro = [](const QPointF& o, const QPointF& a, const QPointF& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPointF> h;
  for (int pasada = 0; pasada < 2; ++pasada) {
    const size_t inicio = h.size();
    for (const QPointF& q : p) {
      while (h.size() >= inicio + 2 && giro(h[h.size() - 2], h.back(), q) <= 1e-12) h.pop_back();
      h.push_back(q);
    }
    h.pop_back();
    std::reverse(p.begin(), p.end());
  }
  const size_t n = h.size();
  // Outward normal of edge i (from h[i] to h[i+1]); the hull turns one way throughout.
  std::vector<QPointF> normal(n);
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += giro(QPointF(0, 0), h[i], h[(i + 1) % n]);
  for (size_t i = 0; i < n; ++i) {
    const QPointF d = h[(i + 1) % n] - h[i];
    const double largo = std::hypot(d.x(), d.y());
    QPointF m(d.y() / largo, -d.x() / largo);
    if (area < 0) m = -m;
    normal[i] = m;
  }
  // Lines n·x = k as (n, k); the corner of two of them.
  const auto corte = [](QPointF n1, double k1, QPointF n2, double k2) {
    const double det = n1.x() * n2.y() - n1.y() * n2.x();
    return QPointF((k1 * n2.y() - k2 * n1.y()) / det, (n1.x() * k2 - n2.x() * k1) / det);
  };
  std::vector<QPointF> r;
  for (size_t j = 0; j < n; ++j) {
    const QPointF n1 = normal[(j + n - 1) % n], n2 = normal[j];
    const QPointF v = h[j];
    const double k1 = n1.x() * v.x() + n1.y() * v.y() + c.B, k2 = n2.x() * v.x() + n2.y() * v.y() + c.B;
    const double coseno = n1.x() * n2.x() + n1.y() * n2.y();
    if (coseno < -1e-9) {
      // A corner sharper than square: cut across its bisector, B from the pile.
      QPointF u = n1 + n2;
      u /= std::hypot(u.x(), u.y());
      const double ku = u.x() * v.x() + u.y() * v.y() + c.B;
      r.push_back(corte(n1, k1, u, ku));
      r.push_back(corte(u, ku, n2, k2));
    } else {
      r.push_back(corte(n1, k1, n2, k2));
    }
  }
  return r;
}

void DibujarGeometriaCabezal1Pilotes(Superficie& s) { grafico_cabezales::Lienzo L{s}; grafico_cabezales::Geometria1Pilote(L); }
void DibujarGeometriaCabezal2Pilotes(Superficie& s) { DibujarEnFilas(s, grafico_cabezales::kDosPilotes); }
void DibujarGeometriaCabezal3Pilotes(Superficie& s) { DibujarPoligonal(s, grafico_cabezales::kTresPilotes); }
void DibujarGeometriaCabezal4Pilotes(Superficie& s) { DibujarEnFilas(s, grafico_cabezales::kCuatroPilotes); }
void DibujarGeometriaCabezal5Pilotes(Superficie& s) { DibujarEnFilas(s, grafico_cabezales::kCincoPilotes); }
void DibujarGeometriaCabezal6Hexagonal(Superficie& s) { DibujarPoligonal(s, grafico_cabezales::kSeisHexagonal); }
void DibujarGeometriaCabezal6Rectangular(Superficie& s) { DibujarEnFilas(s, grafico_cabezales::kSeisRectangular); }
void DibujarGeometriaCabezal7Hexagonal(Superficie& s) { DibujarPoligonal(s, grafico_cabezales::kSieteHexagonal); }
void DibujarGeometriaCabezal8Pilotes(Superficie& s) { DibujarEnFilas(s, grafico_cabezales::kOchoPilotes); }
void DibujarGeometriaCabezal9Pilotes(Superficie& s) { DibujarEnFilas(s, grafico_cabezales::kNuevePilotes); }
void DibujarGeometriaCabezal10Pilotes(Superficie& s) { DibujarPoligonal(s, grafico_cabezales::kDiezPilotes); }

void DibujarGeometriaCabezal(Superficie& superficie) {
  using namespace grafico_cabezales;
  if (!PrepararSuperficie(superficie) || !MedidasDibujables(DatosCabezal)) return;
  static constexpr void (*kPorTipo[11])(Superficie&) = {
      DibujarGeometriaCabezal1Pilotes,   DibujarGeometriaCabezal2Pilotes,     DibujarGeometriaCabezal3Pilotes,
      DibujarGeometriaCabezal4Pilotes,   DibujarGeometriaCabezal5Pilotes,     DibujarGeometriaCabezal6Hexagonal,
      DibujarGeometriaCabezal6Rectangular, DibujarGeometriaCabezal7Hexagonal, DibujarGeometriaCabezal8Pilotes,
      DibujarGeometriaCabezal9Pilotes,   DibujarGeometriaCabezal10Pilotes};
  kPorTipo[DatosCabezal.NP](superficie);
}

}  // namespace cimbra
