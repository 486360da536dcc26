#include "platform/drawing/VistaDibujo.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasHaciaDentro.h"
#include "platform/drawing/IndiceEtiquetas.h"

namespace cimbra {

double ZoomDibujo() {
  if (FactorZoom == 0.0) FactorZoom = 1.0;
  return FactorZoom;
}

namespace {
// The share of its fitted scale a view is drawn at while DibujarConEtiquetasDentro makes room for
// its labels (1 otherwise).
double reduccionEtiquetas = 1.0;
// Whether the drawing asked for a smallest scale (EscalarDibujoReducido's `menor`), and whether
// that scale held it above the share asked for.
bool conMenor = false, sostenida = false;
// Whether every scale the drawing took would be the same at any smaller share than the one it was
// drawn at (held by its smallest scale or by its own shrink): the drawing would not change.
bool fija = true;

// Pixels by which the labels' boxes reach past the surface's edges, all added, and the share of
// the scale that would bring each back inside: the point its drawing asked for moves with the
// model towards the surface's middle, its box keeps its size and its offset from that point.
struct SalidaEtiquetas {
  double pixeles = 0;
  double reduccion = 1;
};

SalidaEtiquetas EtiquetasFuera(const Superficie& sup) {
  constexpr double kAire = 2;  // pixels kept between a label and the edge it was brought back from
  const double W = sup.ScaleWidth(), H = sup.ScaleHeight();
  SalidaEtiquetas r;
  // `punto` the asked-for coordinate, `desde` its box's far side from it, `centro` and `borde`
  // the surface's middle and the edge passed. A box asked for on the near side of the middle
  // gets no room from a smaller scale.
  const auto lado = [&](double punto, double desde, double centro, double borde) {
    const double sentido = borde > centro ? 1 : -1;
    const double lejos = (punto - centro) * sentido, hasta = (borde - desde - centro) * sentido - kAire;
    if (lejos > 0) r.reduccion = std::min(r.reduccion, std::max(0.0, hasta) / lejos);
  };
  for (const EtiquetaColocada& e : sup.Etiquetas()) {
    const QRect& c = e.caja;
    if (c.isEmpty()) continue;
    const double px = e.pedido.x(), py = e.pedido.y();
    const double izq = c.left(), der = c.right() + 1.0, arr = c.top(), aba = c.bottom() + 1.0;
    if (izq < 0) r.pixeles += -izq, lado(px, izq - px, W / 2, 0);
    if (der > W) r.pixeles += der - W, lado(px, der - px, W / 2, W);
    if (arr < 0) r.pixeles += -arr, lado(py, arr - py, H / 2, 0);
    if (aba > H) r.pixeles += aba - H, lado(py, aba - py, H / 2, H);
  }
  return r;
}
// Pairs of labels that touch, their air counted (as the drawing layer's label check counts them),
// swept from left to right so that a strip of thousands of labels is counted quickly.
int EtiquetasEncimadas(const Superficie& sup) {
  const auto& e = sup.Etiquetas();
  std::vector<std::pair<QRect, size_t>> aire;  // each box with its air, and its label
  aire.reserve(e.size());
  for (size_t i = 0; i < e.size(); ++i) aire.emplace_back(CajaConAire(e[i]), i);
  std::sort(aire.begin(), aire.end(), [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
  int n = 0;
  for (size_t a = 0; a < aire.size(); ++a)
    for (size_t b = a + 1; b < aire.size() && aire[b].first.left() <= aire[a].first.right(); ++b) {
      const EtiquetaColocada &i = e[aire[a].second], &j = e[aire[b].second];
      if (aire[a].first.intersects(j.caja) || i.caja.intersects(aire[b].first)) ++n;
    }
  return n;
}

// The labels of the view laid out whole while DibujarConEtiquetasDentro draws it zoomed or panned,
// and the whole pixels it is panned by from that layout.
const std::vector<EtiquetaColocada>* etiquetasEnteras = nullptr;
QPoint panEntera;
// Where the drawing's own share goes while DibujarEntera lays a view out whole, and the share the
// whole layout kept while a view is drawn from it.
std::optional<double>* ajustePropioEnCurso = nullptr;
const std::optional<double>* ajustePropioEntero = nullptr;

// The view drawn whole (zoom 1, no pan), its labels brought inside; the share of its fitted scale
// it was left at. `propio` gets the share the drawing kept of its own (GuardarAjusteEnVistaEntera).
double DibujarEntera(Superficie& sup, const std::function<void()>& dibujar, std::optional<double>& propio) {
  propio.reset();
  const QScopedValueRollback<std::optional<double>*> enCurso(ajustePropioEnCurso, &propio);
  reduccionEtiquetas = 1.0;
  conMenor = false;
  fija = true;
  dibujar();
  if (sup.Vacia()) return 1.0;
  SalidaEtiquetas salida = EtiquetasFuera(sup);
  if (salida.pixeles == 0) return 1.0;
  // A label's offset from its point does not shrink with the model, and the model's fixed point
  // need not be the middle: a few passes, each from what the last one left outside.
  // A smaller drawing whose labels then fall on one another is no better. One held above the
  // shrink asked for by its smallest scale is not the drawing the shrink was judged for: its lines
  // may run through labels, so it is judged by the whole label check against the fitted one.
  // A drawing that no smaller share changes would only be drawn again as it stands, each time
  // judged as the last one and refused: the passes stop there (a pan redraws on every mouse move).
  const int encimadas = EtiquetasEncimadas(sup);
  const qsizetype choquesAjustada = conMenor && !fija ? RevisarEtiquetas(sup).size() : 0;
  double mejor = 1.0, mejorFuera = salida.pixeles, reduccion = 1.0;
  for (int paso = 0; paso < 4 && salida.pixeles > 0 && !fija; ++paso) {
    const double siguiente = std::max(kReduccionMinimaEtiquetas, reduccion * std::min(salida.reduccion, 0.98));
    if (siguiente >= reduccion) break;
    reduccion = siguiente;
    sup.Cls();
    reduccionEtiquetas = reduccion;
    sostenida = false;
    fija = true;
    dibujar();
    salida = EtiquetasFuera(sup);
    if (salida.pixeles < mejorFuera && EtiquetasEncimadas(sup) <= encimadas &&
        (!sostenida || RevisarEtiquetas(sup).size() <= choquesAjustada))
      mejor = reduccion, mejorFuera = salida.pixeles;
  }
  if (reduccion != mejor) {
    sup.Cls();
    reduccionEtiquetas = mejor;
    dibujar();
  }
  // What the scale could not bring inside is taken in to the edges, unless that leaves labels on
  // one another or on the drawing.
  if (EtiquetasFuera(sup).pixeles > 0) {
    const qsizetype choques = RevisarEtiquetas(sup).size();
    sup.Cls();
    reduccionEtiquetas = mejor;
    {
      const EtiquetasHaciaDentro adentro;
      dibujar();
    }
    if (RevisarEtiquetas(sup).size() > choques) {
      sup.Cls();
      dibujar();
    }
  }
  reduccionEtiquetas = 1.0;
  return mejor;
}
}  // namespace

void DibujarConEtiquetasDentro(Superficie& sup, const std::function<void()>& dibujar, VistaEntera* entera) {
  const double zoom = ZoomDibujo();
  const float dx = DesplazamientoX, dy = DesplazamientoY;
  const QSize tamano(sup.ScaleWidth(), sup.ScaleHeight());
  const auto guardar = [&](VistaEntera& vista, double reduccion, const std::optional<double>& propio) {
    vista.reduccion = reduccion;
    vista.ajustePropio = propio;
    vista.etiquetas = sup.Etiquetas();
    vista.escala = EscalaDibujo;
    vista.tamano = tamano;
    vista.hecha = true;
    vista.imagen = sup.Imagen();
    vista.obstaculos = sup.Obstaculos();
    vista.textoMenor = sup.TextoMenorPixeles();
    vista.zoom = FactorZoom;
    vista.dx = DesplazamientoX;
    vista.dy = DesplazamientoY;
  };
  if (zoom == 1.0 && dx == 0 && dy == 0) {
    // A drag brought back to where the view was laid out whole shows that picture again.
    if (entera && entera->hecha && entera->tamano == tamano && sup.Resolucion() == 1 && !entera->imagen.isNull() &&
        entera->imagen.size() == sup.Imagen().size()) {
      EscalaDibujo = entera->escala;
      FactorZoom = entera->zoom;
      DesplazamientoX = entera->dx;
      DesplazamientoY = entera->dy;
      sup.Cls();
      sup.FijarImagen(entera->imagen);
      sup.AnotarTextoMenor(entera->textoMenor);
      for (const EtiquetaColocada& e : entera->etiquetas) sup.AgregarEtiqueta(e);
      for (const ObstaculoEtiqueta& o : entera->obstaculos) sup.RegistrarObstaculo(o.linea, o.ancho);
      return;
    }
    std::optional<double> propio;
    const double reduccion = DibujarEntera(sup, dibujar, propio);
    if (entera) guardar(*entera, reduccion, propio);
    return;
  }
  // The zoom and the pan enlarge and move the view laid out whole on this same surface: its scale
  // and where its labels went are decided here, whatever was drawn before.
  struct Vuelta {
    double zoom;
    float dx, dy;
    ~Vuelta() {
      FactorZoom = zoom;
      DesplazamientoX = dx;
      DesplazamientoY = dy;
      etiquetasEnteras = nullptr;
      ajustePropioEntero = nullptr;
      reduccionEtiquetas = 1.0;
    }
  };
  VistaEntera nueva;
  VistaEntera& vista = entera ? *entera : nueva;
  if (!vista.hecha || vista.tamano != tamano) {
    const Vuelta vuelta{zoom, dx, dy};
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
    std::optional<double> propio;
    const double reduccion = DibujarEntera(sup, dibujar, propio);
    guardar(vista, reduccion, propio);
  } else {
    EscalaDibujo = vista.escala;
  }
  const Vuelta vuelta{zoom, dx, dy};
  etiquetasEnteras = &vista.etiquetas;
  ajustePropioEntero = &vista.ajustePropio;
  panEntera = QPoint(RedondearPixel(dx - vista.dx), RedondearPixel(dy - vista.dy));
  reduccionEtiquetas = vista.reduccion;  // a view panned at zoom 1 is the whole one moved
  sup.Cls();
  dibujar();
}

namespace {
// The label of the view laid out whole that the next label of `texto` on the surface is: the n-th
// of its text in both drawings. None outside a drawing from the whole layout.
const EtiquetaColocada* EnVistaEntera(const Superficie& sup, const QString& texto) {
  if (!etiquetasEnteras) return nullptr;
  const auto& puestas = sup.Etiquetas();
  const auto n = std::count_if(puestas.begin(), puestas.end(), [&](const EtiquetaColocada& e) { return e.texto == texto; });
  std::ptrdiff_t vez = 0;
  for (const EtiquetaColocada& e : *etiquetasEnteras)
    if (e.texto == texto && vez++ == n) return &e;
  return nullptr;
}
}  // namespace

std::optional<QPoint> MovidaEnVistaEntera(const Superficie& sup, const QString& texto) {
  const EtiquetaColocada* e = EnVistaEntera(sup, texto);
  if (!e) return std::nullopt;
  return e->colocado - e->pedido;
}

std::optional<QPoint> PuestaEnVistaEntera(const Superficie& sup, const QString& texto) {
  const EtiquetaColocada* e = EnVistaEntera(sup, texto);
  if (!e) return std::nullopt;
  return e->colocado;
}

void GuardarAjusteEnVistaEntera(double ajuste) {
  if (ajustePropioEnCurso) *ajustePropioEnCurso = ajuste;
}

std::optional<double> AjusteDeVistaEntera() {
  return ajustePropioEntero ? *ajustePropioEntero : std::nullopt;
}

QPoint PedidoEnVistaEntera(const Superficie& sup, const QString& texto, QPoint pedido, double aumento) {
  const std::optional<QPoint> movida = MovidaEnVistaEntera(sup, texto);
  if (!movida) return pedido;
  const auto aumentada = [&](int d) { return std::abs(d) <= 2 ? d : RedondearPixel(d * aumento); };
  return pedido + QPoint(aumentada(movida->x()), aumentada(movida->y()));
}

bool ColocarComoEnVistaEntera(Superficie& sup, const QString& texto, QPoint pedido) {
  if (!etiquetasEnteras || ZoomDibujo() != 1.0 || sup.Vacia() || texto.isEmpty()) return false;
  const EtiquetaColocada* entera = EnVistaEntera(sup, texto);
  if (!entera) return false;
  EtiquetaColocada e = *entera;
  e.pedido = pedido;
  e.colocado += panEntera;
  e.caja.translate(panEntera);
  for (QLineF& l : e.cruzables) l.translate(panEntera);
  TextoRotado(sup, e.texto, e.colocado.x(), e.colocado.y(), e.angulo);
  sup.AgregarEtiqueta(e);
  return true;
}

std::optional<QRect> CajaComoEnVistaEntera(const Superficie& sup, const QString& texto) {
  if (!etiquetasEnteras || ZoomDibujo() != 1.0 || sup.Vacia() || texto.isEmpty()) return std::nullopt;
  const EtiquetaColocada* entera = EnVistaEntera(sup, texto);
  if (!entera) return std::nullopt;
  return entera->caja.translated(panEntera);
}

QPoint ColocarEnVista(Superficie& sup, const QString& texto, QPoint pedido, double aumento,
                      const std::function<QPoint(QPoint)>& colocar) {
  if (ColocarComoEnVistaEntera(sup, texto, pedido)) return sup.Etiquetas().back().colocado;
  const QPoint a = PedidoEnVistaEntera(sup, texto, pedido, aumento);
  const size_t antes = sup.Etiquetas().size();
  const QPoint puesto = colocar(a);
  if (a != pedido && sup.Etiquetas().size() > antes) sup.FijarPedidoUltimaEtiqueta(pedido);
  return puesto;
}

QPoint ColocarBloqueEnVista(Superficie& sup, const std::vector<LineaBloque>& lineas, double aumento) {
  const auto primera =
      std::find_if(lineas.begin(), lineas.end(), [](const LineaBloque& l) { return !l.texto.isEmpty(); });
  if (!etiquetasEnteras || primera == lineas.end() || sup.Vacia() || !EnVistaEntera(sup, primera->texto))
    return ColocarBloque(sup, lineas);
  const size_t antes = sup.Etiquetas().size();
  QPoint d;
  if (ZoomDibujo() == 1.0) {
    const QFont fuente = sup.Font();
    const uint32_t color = sup.ForeColor();
    for (const LineaBloque& l : lineas) {
      if (l.texto.isEmpty()) continue;
      sup.FijarFont(l.fuente);
      if (l.color != 0) sup.FijarForeColor(l.color);
      // A line the whole view did not have keeps its place in the block.
      if (!ColocarComoEnVistaEntera(sup, l.texto, l.punto)) {
        const QPoint puesto = l.punto + d;
        TextoRotado(sup, l.texto, puesto.x(), puesto.y(), 0);
        sup.AgregarEtiqueta({l.texto, l.punto, puesto, 0, CajaTexto(sup, l.texto, puesto.x(), puesto.y(), 0), true});
      }
      if (&l == &*primera) d = sup.Etiquetas().back().colocado - l.punto;
      sup.FijarForeColor(color);
    }
    sup.FijarFont(fuente);
    return d;
  }
  d = PedidoEnVistaEntera(sup, primera->texto, primera->punto, aumento) - primera->punto;
  std::vector<LineaBloque> movidas = lineas;
  for (LineaBloque& l : movidas) l.punto += d;
  d += ColocarBloque(sup, movidas);
  // Each line asked for where its drawing put it.
  size_t i = antes;
  for (const LineaBloque& l : lineas) {
    if (l.texto.isEmpty() || i >= sup.Etiquetas().size()) continue;
    EtiquetaColocada e = sup.Etiquetas()[i];
    e.pedido = l.punto;
    sup.ReemplazarEtiqueta(i++, e);
  }
  return d;
}

double InicioDentro(const Superficie& sup, double x, double ancho) {
  if (ZoomDibujo() != 1.0 || DesplazamientoX != 0 || DesplazamientoY != 0) return x;
  constexpr double kAire = 2;
  return std::max(std::min(x, sup.ScaleWidth() - ancho - kAire), std::min(x, kAire));
}

bool EscalarDibujo(double ajustada, double& s) { return EscalarDibujoReducido(ajustada, 1.0, s); }

bool EscalarDibujoReducido(double ajustada, double reduccion, double& s, double menor) {
  const double zoom = ZoomDibujo();
  // The zoom enlarges the drawing shown at zoom 1, so that texts and symbols grow by the zoom as
  // the model does.
  // The shrink made here for the labels takes a drawing that shrinks itself (`reduccion`) no lower
  // than half its fitted scale, or than its own shrink where that is smaller.
  const double pedida = reduccionEtiquetas * reduccion;
  double piso = std::min(reduccion, kReduccionMinimaEtiquetas);
  double conEtiquetas = std::max(piso, pedida);
  if (menor > 0 && ajustada > 0) {
    conMenor = true;
    const double alMenos = std::min(reduccion, menor / ajustada);
    piso = std::max(piso, alMenos);
    if (alMenos > conEtiquetas) conEtiquetas = alMenos, sostenida = true;
  }
  if (!(pedida <= piso)) fija = false;
  const double reducida = zoom == 1.0 ? conEtiquetas : EscalaDibujo.ReduccionZoom;
  const double escala = zoom * ajustada * reducida;
  if (!(escala > 0.0) || !std::isfinite(escala)) return false;
  if (zoom == 1.0) EscalaDibujo.ReduccionZoom = reducida, EscalaDibujo.EscalaBase = 1.0 / escala;
  else if (!(EscalaDibujo.EscalaBase > 0.0)) EscalaDibujo.EscalaBase = 1.0 / ajustada;
  EscalaDibujo.FactorSimbolo = EscalaDibujo.EscalaBase * escala;
  EscalaDibujo.FactorTexto = EscalaDibujo.EscalaBase * escala;
  s = escala;
  return true;
}

bool EscalarDibujo(double ajustada, double& s, double& factor) {
  if (!EscalarDibujo(ajustada, s)) return false;
  factor = EscalaDibujo.FactorTexto;
  return true;
}

MedidaTexto MedirTexto(Superficie& sup, const QString& texto, double puntos, double factor) {
  sup.FijarFontSize(puntos * factor);
  return {sup.TextWidth(texto), sup.TextHeight(texto)};
}

double PuntosEnPixelesEnteros(double puntos) { return std::ceil(puntos * 96.0 / 72.0 - 1e-9) * 72.0 / 96.0; }

int VistaDibujo::X(double u) const { return RedondearPixel(Xd(u)); }
int VistaDibujo::Y(double v) const { return RedondearPixel(Yd(v)); }

bool EscalarVista(double ajustada, VistaDibujo& vista) {
  return EscalarDibujo(ajustada, vista.s, vista.z);
}

}  // namespace cimbra
