#include "platform/drawing/IndiceEtiquetas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/engine/Redondeo.h"

namespace cimbra {

namespace {

constexpr int kLadoCelda = 32;  // pixels

// Half the pen and one pixel of air, so that a label never sits on the edge of a bar.
double MediaObstaculo(const ObstaculoEtiqueta& o) { return std::max(o.ancho, 1.0) / 2.0 + 1.0; }

bool Finito(const ObstaculoEtiqueta& o) {
  return std::isfinite(o.linea.x1()) && std::isfinite(o.linea.y1()) && std::isfinite(o.linea.x2()) &&
         std::isfinite(o.linea.y2()) && std::isfinite(o.ancho);
}

int Acotado(double v, int minimo, int maximo) {
  if (!(v >= minimo)) return minimo;
  if (v > maximo) return maximo;
  return static_cast<int>(v);
}

}  // namespace

QRect CajaConAire(const QRect& caja, double angulo) {
  const double rad = RedondearEntero(angulo * 10.0) / 10.0 * M_PI / 180.0;
  const bool horizontal = std::fabs(std::cos(rad)) >= std::fabs(std::sin(rad));
  const int alto = horizontal ? caja.height() : caja.width();
  const int aire = std::max(2, RedondearPixel(alto / 4.0));
  return horizontal ? caja.adjusted(-aire, 0, aire, 0) : caja.adjusted(0, -aire, 0, aire);
}

QRect CajaConAire(const EtiquetaColocada& e) { return CajaConAire(e.caja, e.angulo); }

bool TramoEntra(const QLineF& linea, double x0, double x1, double y0, double y1) {
  const QPointF a = linea.p1(), b = linea.p2();
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - x0, x1 - a.x(), a.y() - y0, y1 - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] <= 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return t1 - t0 > 1e-9;
}

bool CruzaCaja(const ObstaculoEtiqueta& o, const QRect& caja) {
  const double media = MediaObstaculo(o);
  // The box as the pixels it covers, grown by that.
  const double x0 = caja.left() - media, x1 = caja.right() + 1 + media;
  const double y0 = caja.top() - media, y1 = caja.bottom() + 1 + media;
  // A segment wholly to one side of it, further than rounding could blur, stays out: most do, and
  // cost a few comparisons (a coordinate that is no number passes them all, to the exact test).
  const QPointF a = o.linea.p1(), b = o.linea.p2();
  const double holgura = 1e-6 + 1e-12 * (std::fabs(a.x()) + std::fabs(b.x()) + std::fabs(a.y()) + std::fabs(b.y()) +
                                         std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1));
  const auto antes = [&](double u, double v, double limite) { return u < limite - holgura && v < limite - holgura; };
  const auto despues = [&](double u, double v, double limite) { return u > limite + holgura && v > limite + holgura; };
  if (antes(a.x(), b.x(), x0) || despues(a.x(), b.x(), x1) || antes(a.y(), b.y(), y0) || despues(a.y(), b.y(), y1))
    return false;
  return TramoEntra(o.linea, x0, x1, y0, y1);
}

IndiceEtiquetas::IndiceEtiquetas(const Superficie& superficie)
    : superficie_(superficie), ancho_(superficie.ScaleWidth()), alto_(superficie.ScaleHeight()) {
  // A zoomed drawing reaches past the surface: the grid and the map cover half a surface more on
  // every side.
  const int margen = std::max(128, std::max(ancho_, alto_) / 2);
  region_ = QRect(-margen, -margen, std::max(ancho_, 0) + 2 * margen, std::max(alto_, 0) + 2 * margen);
  columnas_ = (region_.width() + kLadoCelda - 1) / kLadoCelda;
  filas_ = (region_.height() + kLadoCelda - 1) / kLadoCelda;
  celdasEtiquetas_.resize(static_cast<size_t>(columnas_) * filas_);
  celdasObstaculos_.resize(celdasEtiquetas_.size());
}

bool IndiceEtiquetas::Vigente(const Superficie& superficie) const {
  return superficie.ScaleWidth() == ancho_ && superficie.ScaleHeight() == alto_ &&
         superficie.Etiquetas().size() >= etiquetas_ && superficie.Obstaculos().size() >= obstaculos_;
}

void IndiceEtiquetas::Celdas(const QRectF& r, int& c0, int& f0, int& c1, int& f1) const {
  c0 = Acotado(std::floor((r.left() - region_.left()) / kLadoCelda), 0, columnas_ - 1);
  c1 = Acotado(std::floor((r.right() - region_.left()) / kLadoCelda), 0, columnas_ - 1);
  f0 = Acotado(std::floor((r.top() - region_.top()) / kLadoCelda), 0, filas_ - 1);
  f1 = Acotado(std::floor((r.bottom() - region_.top()) / kLadoCelda), 0, filas_ - 1);
}

void IndiceEtiquetas::Actualizar() {
  const auto& etiquetas = superficie_.Etiquetas();
  const auto& obstaculos = superficie_.Obstaculos();
  superficie_.ContarIndexados(etiquetas.size() - etiquetas_ + obstaculos.size() - obstaculos_);
  int c0, f0, c1, f1;
  for (; etiquetas_ < etiquetas.size(); ++etiquetas_) {
    const QRect aire = CajaConAire(etiquetas[etiquetas_]);
    aires_.push_back(aire);
    vistoEtiqueta_.push_back(0);
    if (!aire.isValid()) continue;  // an empty box meets nothing
    Celdas(QRectF(aire.left(), aire.top(), aire.right() - aire.left(), aire.bottom() - aire.top()), c0, f0, c1, f1);
    for (int f = f0; f <= f1; ++f)
      for (int c = c0; c <= c1; ++c) celdasEtiquetas_[static_cast<size_t>(f) * columnas_ + c].push_back(uint32_t(etiquetas_));
  }
  for (; obstaculos_ < obstaculos.size(); ++obstaculos_) {
    const ObstaculoEtiqueta& o = obstaculos[obstaculos_];
    vistoObstaculo_.push_back(0);
    if (!Finito(o)) {
      // No place is sure to be clear of it: every test weighs it, and no search maps.
      raros_.push_back(uint32_t(obstaculos_));
      continue;
    }
    anchoMayor_ = std::max(anchoMayor_, o.ancho);
    const double m = MediaObstaculo(o) + 1;
    Celdas(QRectF(o.linea.p1(), o.linea.p2()).normalized().adjusted(-m, -m, m, m), c0, f0, c1, f1);
    for (int f = f0; f <= f1; ++f)
      for (int c = c0; c <= c1; ++c) celdasObstaculos_[static_cast<size_t>(f) * columnas_ + c].push_back(uint32_t(obstaculos_));
  }
}

bool IndiceEtiquetas::Libre(const QRect& caja, const QRect& conAire, const std::vector<QLineF>& cruzables) {
  Actualizar();
  if (++consulta_ == 0) {
    std::fill(vistoEtiqueta_.begin(), vistoEtiqueta_.end(), 0);
    std::fill(vistoObstaculo_.begin(), vistoObstaculo_.end(), 0);
    consulta_ = 1;
  }
  // Once a search has read the map, a box it shows taken is refused at once: in a crowd the cells
  // list many labels, and one that blocks may come late among them. The labels' air and boxes are
  // the map's pixels exactly, as are the pixels an obstacle is sure to block.
  if (!ciertos_.bits.empty() && caja.isValid() && conAire.isValid()) {
    ActualizarMapa();
    if (AlgunPixel(cruzables.empty() ? ciertos_ : mapaAires_, caja) || AlgunPixel(mapaCajas_, conAire)) return false;
  }
  const auto& obstaculos = superficie_.Obstaculos();
  const auto& etiquetas = superficie_.Etiquetas();
  const auto bloquea = [&](uint32_t i) {
    return CruzaCaja(obstaculos[i], caja) &&
           std::find(cruzables.begin(), cruzables.end(), obstaculos[i].linea) == cruzables.end();
  };
  for (uint32_t i : raros_)
    if (bloquea(i)) return false;
  // Every label whose box meets the box's air has its own air, which holds its box, listed in the
  // cells the air reaches.
  const QRect alcance = caja | conAire;
  int c0, f0, c1, f1;
  Celdas(QRectF(alcance.left(), alcance.top(), alcance.right() - alcance.left(), alcance.bottom() - alcance.top()), c0,
         f0, c1, f1);
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c)
      for (uint32_t i : celdasEtiquetas_[static_cast<size_t>(f) * columnas_ + c]) {
        if (vistoEtiqueta_[i] == consulta_) continue;
        vistoEtiqueta_[i] = consulta_;
        if (aires_[i].intersects(caja) || etiquetas[i].caja.intersects(conAire)) return false;
      }
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c)
      for (uint32_t i : celdasObstaculos_[static_cast<size_t>(f) * columnas_ + c]) {
        if (vistoObstaculo_[i] == consulta_) continue;
        vistoObstaculo_[i] = consulta_;
        if (bloquea(i)) return false;
      }
  return true;
}

std::vector<uint32_t> IndiceEtiquetas::EnCeldas(const std::vector<std::vector<uint32_t>>& celdas, const QRectF& r,
                                                std::vector<uint32_t> cerca) const {
  int c0, f0, c1, f1;
  Celdas(r, c0, f0, c1, f1);
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c) {
      const auto& celda = celdas[static_cast<size_t>(f) * columnas_ + c];
      cerca.insert(cerca.end(), celda.begin(), celda.end());
    }
  std::sort(cerca.begin(), cerca.end());
  cerca.erase(std::unique(cerca.begin(), cerca.end()), cerca.end());
  return cerca;
}

std::vector<uint32_t> IndiceEtiquetas::EtiquetasCerca(const QRect& caja) {
  Actualizar();
  return EnCeldas(celdasEtiquetas_, QRectF(caja.left(), caja.top(), caja.right() - caja.left(), caja.bottom() - caja.top()));
}

std::vector<uint32_t> IndiceEtiquetas::ObstaculosCerca(const QRect& caja) {
  Actualizar();
  // A segment that crosses the box passes within its half width of a point of the box's pixels,
  // and is listed in that point's cell: its cells reach a pixel beyond its half width.
  return EnCeldas(celdasObstaculos_,
                  QRectF(caja.left(), caja.top(), caja.right() + 1 - caja.left(), caja.bottom() + 1 - caja.top()), raros_);
}

namespace {

// The 64 pixels of a map row from pixel p on, one bit each, set where the map's bit is set; pixels
// outside the row's `bits` read `fuera`.
[[gnu::always_inline]] inline uint64_t LeerBits(const uint64_t* fila, int palabras, int bits, int p, bool fuera) {
  const auto desde = [&](int x) {
    const int q = x >> 6, r = x & 63;
    const uint64_t a = fila[q], b = q + 1 < palabras ? fila[q + 1] : 0;
    return r == 0 ? a : (a >> r) | (b << (64 - r));
  };
  if (p >= 0 && p + 64 <= bits) return desde(p);
  const uint64_t todo = ~uint64_t(0);
  if (bits <= 0 || p >= bits || p <= -64) return fuera ? todo : 0;
  // A word that runs past either end of the row: the bits on the row read as above, the rest `fuera`.
  uint64_t v, enFila;
  if (p >= 0) {
    v = desde(p);
    enFila = todo >> (64 - (bits - p));
  } else {
    v = fila[0] << -p;
    enFila = todo << -p;
    if (bits - p < 64) enFila &= todo >> (64 - (bits - p));
  }
  return (v & enFila) | (fuera ? ~enFila : 0);
}

// g &= g shifted towards bit 0 by k bits (bit x takes bit x + k, bits past the end read 0). Called
// for every row of every search's window a few times over: the words that read two, one or no
// source words are taken apart, so that the loop has no test inside it.
[[gnu::always_inline]] inline void YDesplazado(uint64_t* g, int palabras, int k) {
  const int q = k >> 6, r = k & 63;
  const int conFuente = std::max(palabras - q, 0);
  if (r == 0) {
    for (int j = 0; j < conFuente; ++j) g[j] &= g[j + q];
  } else if (conFuente > 0) {
    for (int j = 0; j + 1 < conFuente; ++j) g[j] &= (g[j + q] >> r) | (g[j + q + 1] << (64 - r));
    g[conFuente - 1] &= g[conFuente - 1 + q] >> r;
  }
  for (int j = conFuente; j < palabras; ++j) g[j] = 0;
}

}  // namespace

// Sets the bits x0 to x1 of map row `fila` (drawing pixels, clipped to the map's region).
void IndiceEtiquetas::MarcarFila(Plano& mapa, int fila, int x0, int x1) {
  const QRect& region = mapa.region;
  x0 = std::max(x0, region.left()) - region.left();
  x1 = std::min(x1, region.right()) - region.left();
  if (x0 > x1 || fila < region.top() || fila > region.bottom()) return;
  uint64_t* p = mapa.bits.data() + static_cast<size_t>(fila - region.top()) * mapa.palabras;
  const int w0 = x0 >> 6, w1 = x1 >> 6;
  const uint64_t desde = ~uint64_t(0) << (x0 & 63), hasta = ~uint64_t(0) >> (63 - (x1 & 63));
  if (w0 == w1) {
    p[w0] |= desde & hasta;
    return;
  }
  p[w0] |= desde;
  for (int w = w0 + 1; w < w1; ++w) p[w] = ~uint64_t(0);
  p[w1] |= hasta;
}

void IndiceEtiquetas::MarcarRectangulo(Plano& mapa, const QRect& r, const QRect& dentro, bool borrar) {
  const QRect c = r & dentro & mapa.region;
  if (c.isEmpty()) return;
  if (!borrar) {
    for (int y = c.top(); y <= c.bottom(); ++y) MarcarFila(mapa, y, c.left(), c.right());
    return;
  }
  const int x0 = c.left() - mapa.region.left(), x1 = c.right() - mapa.region.left();
  const int w0 = x0 >> 6, w1 = x1 >> 6;
  const uint64_t desde = ~uint64_t(0) << (x0 & 63), hasta = ~uint64_t(0) >> (63 - (x1 & 63));
  for (int y = c.top(); y <= c.bottom(); ++y) {
    uint64_t* p = mapa.bits.data() + static_cast<size_t>(y - mapa.region.top()) * mapa.palabras;
    if (w0 == w1) {
      p[w0] &= ~(desde & hasta);
      continue;
    }
    p[w0] &= ~desde;
    for (int w = w0 + 1; w < w1; ++w) p[w] = 0;
    p[w1] &= ~hasta;
  }
}

void IndiceEtiquetas::Reemplazada(size_t i, const QRect& cajaVieja) {
  if (i >= etiquetas_) return;  // not listed yet: it is taken as it stands when it is
  const auto& etiquetas = superficie_.Etiquetas();
  const QRect viejo = aires_[i], nuevo = CajaConAire(etiquetas[i]);
  const auto celdas = [&](const QRect& aire, auto&& enCelda) {
    if (!aire.isValid()) return;
    int c0, f0, c1, f1;
    Celdas(QRectF(aire.left(), aire.top(), aire.right() - aire.left(), aire.bottom() - aire.top()), c0, f0, c1, f1);
    for (int f = f0; f <= f1; ++f)
      for (int c = c0; c <= c1; ++c) enCelda(celdasEtiquetas_[static_cast<size_t>(f) * columnas_ + c]);
  };
  const uint32_t id = uint32_t(i);
  celdas(viejo, [&](std::vector<uint32_t>& celda) {
    const auto it = std::lower_bound(celda.begin(), celda.end(), id);
    if (it != celda.end() && *it == id) celda.erase(it);
  });
  aires_[i] = nuevo;
  celdas(nuevo, [&](std::vector<uint32_t>& celda) {
    const auto it = std::lower_bound(celda.begin(), celda.end(), id);
    if (it == celda.end() || *it != id) celda.insert(it, id);
  });
  // On a map: the pixels its old air and box held are cleared and taken again from what covers
  // them (the labels' air and boxes clipped there, the obstacles whole, as marking them again
  // changes nothing elsewhere), then its new ones are marked.
  const QRect airesViejos = viejo.isValid() ? viejo : QRect();
  const auto rehacer = [&](Plano& ciertos, Plano& posibles, Plano* aires, size_t hastaEtiqueta, size_t hastaObstaculo,
                           auto&& marcaObstaculo) {
    if (i >= hastaEtiqueta) return;
    for (Plano* p : {&ciertos, &posibles, aires})
      if (p) MarcarRectangulo(*p, airesViejos, region_, true);
    const std::vector<uint32_t> etiquetasCerca = EtiquetasCerca(airesViejos);
    const std::vector<uint32_t> obstaculosCerca = ObstaculosCerca(airesViejos.adjusted(-2, -2, 2, 2));
    superficie_.ContarIndexados(etiquetasCerca.size() + obstaculosCerca.size() + 1);
    for (uint32_t j : etiquetasCerca)
      if (j < hastaEtiqueta && j != id)
        for (Plano* p : {&ciertos, &posibles, aires})
          if (p) MarcarRectangulo(*p, aires_[j], airesViejos);
    const auto& obstaculos = superficie_.Obstaculos();
    for (uint32_t j : obstaculosCerca)
      if (j < hastaObstaculo && Finito(obstaculos[j]) && marcaObstaculo(obstaculos[j]))
        MarcarObstaculo(obstaculos[j], ciertos, posibles);
    if (nuevo.isValid())
      for (Plano* p : {&ciertos, &posibles, aires})
        if (p) MarcarRectangulo(*p, nuevo, region_);
  };
  if (!ciertos_.bits.empty()) {
    rehacer(ciertos_, posibles_, &mapaAires_, etiquetasMapa_, obstaculosMapa_, [](const ObstaculoEtiqueta&) { return true; });
    if (i < etiquetasMapa_) {
      MarcarRectangulo(mapaCajas_, cajaVieja, region_, true);
      for (uint32_t j : EtiquetasCerca(cajaVieja))
        if (j < etiquetasMapa_ && j != id) MarcarRectangulo(mapaCajas_, etiquetas[j].caja, cajaVieja);
      MarcarRectangulo(mapaCajas_, etiquetas[i].caja, region_);
    }
  }
  for (MapaSin& m : mapasSin_)
    if (!m.ciertos.bits.empty())
      rehacer(m.ciertos, m.posibles, nullptr, m.etiquetas, m.obstaculos, [&](const ObstaculoEtiqueta& o) {
        return std::find(m.cruzables.begin(), m.cruzables.end(), o.linea) == m.cruzables.end();
      });
}

bool IndiceEtiquetas::AlgunPixel(const Plano& mapa, const QRect& caja) {
  const QRect r = caja & mapa.region;
  if (r.isEmpty()) return false;
  const int x0 = r.left() - mapa.region.left(), x1 = r.right() - mapa.region.left();
  const int w0 = x0 >> 6, w1 = x1 >> 6;
  const uint64_t desde = ~uint64_t(0) << (x0 & 63), hasta = ~uint64_t(0) >> (63 - (x1 & 63));
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uint64_t* p = mapa.bits.data() + static_cast<size_t>(y - mapa.region.top()) * mapa.palabras;
    if (w0 == w1) {
      if (p[w0] & desde & hasta) return true;
      continue;
    }
    if ((p[w0] & desde) || (p[w1] & hasta)) return true;
    for (int w = w0 + 1; w < w1; ++w)
      if (p[w]) return true;
  }
  return false;
}

// An obstacle crosses every box that holds a pixel within its half width less half a pixel of its
// centre line (ciertos), and no box whose pixels all lie further than its half width (posibles
// marks the rest too), distances taken as the larger of the two along x and y.
void IndiceEtiquetas::MarcarObstaculo(const ObstaculoEtiqueta& o, Plano& ciertos, Plano& posibles) {
  const QRect& region = ciertos.region;  // both maps cover it
  const double m = MediaObstaculo(o);
  const QPointF a = o.linea.p1(), b = o.linea.p2();
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double distancias[2] = {m - 0.5, m + 0.01};
  Plano* mapas[2] = {&ciertos, &posibles};
  const double bajo = std::min(a.y(), b.y()), alto = std::max(a.y(), b.y());
  const int desde = Acotado(std::floor(bajo - m - 2), region.top(), region.bottom() + 1);
  const int hasta = Acotado(std::ceil(alto + m + 1), region.top() - 1, region.bottom());
  for (int y = desde; y <= hasta; ++y) {
    for (int k = 0; k < 2; ++k) {
      const double c = distancias[k];
      // The part of the line whose y lies within c of the row's pixels [y, y + 1].
      double t0 = 0, t1 = 1;
      if (dy == 0) {
        if (a.y() < y - c || a.y() > y + 1 + c) continue;
      } else {
        const double ta = (y - c - a.y()) / dy, tb = (y + 1 + c - a.y()) / dy;
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
        if (t0 > t1) continue;
      }
      const double xa = a.x() + dx * t0, xb = a.x() + dx * t1;
      // The pixels whose square [x, x + 1] lies within c of that part's x range.
      MarcarFila(*mapas[k], y, Acotado(std::ceil(std::min(xa, xb) - 1 - c), region.left() - 1, region.right() + 1),
                 Acotado(std::floor(std::max(xa, xb) + c), region.left() - 1, region.right() + 1));
    }
  }
}

void IndiceEtiquetas::ActualizarMapa() {
  Actualizar();
  if (ciertos_.bits.empty()) {
    for (Plano* p : {&ciertos_, &posibles_, &mapaAires_, &mapaCajas_}) p->Crear(region_);
  }
  const auto& etiquetas = superficie_.Etiquetas();
  superficie_.ContarIndexados(etiquetas_ - etiquetasMapa_ + obstaculos_ - obstaculosMapa_);
  for (; etiquetasMapa_ < etiquetas_; ++etiquetasMapa_) {
    const QRect r = aires_[etiquetasMapa_].intersected(region_);
    for (int y = r.top(); y <= r.bottom(); ++y) {
      MarcarFila(ciertos_, y, r.left(), r.right());
      MarcarFila(posibles_, y, r.left(), r.right());
      MarcarFila(mapaAires_, y, r.left(), r.right());
    }
    const QRect c = etiquetas[etiquetasMapa_].caja.intersected(region_);
    for (int y = c.top(); y <= c.bottom(); ++y) MarcarFila(mapaCajas_, y, c.left(), c.right());
  }
  const auto& obstaculos = superficie_.Obstaculos();
  for (; obstaculosMapa_ < obstaculos_; ++obstaculosMapa_)
    if (Finito(obstaculos[obstaculosMapa_])) MarcarObstaculo(obstaculos[obstaculosMapa_], ciertos_, posibles_);
}

const IndiceEtiquetas::MapaSin* IndiceEtiquetas::MapaDeLaRegionSin(const Busqueda& busqueda, const QRect& ventana,
                                                                  Plano& ciertos, Plano& posibles) {
  const std::vector<QLineF>& lista = busqueda.Cruzables();
  const auto igual = [&](const MapaSin& m) {
    return m.cruzables.size() == lista.size() &&
           std::memcmp(m.cruzables.data(), lista.data(), lista.size() * sizeof(QLineF)) == 0;
  };
  auto it = std::find_if(mapasSin_.begin(), mapasSin_.end(), igual);
  if (it == mapasSin_.end()) {
    if (mapasSin_.size() >= kListasSin) mapasSin_.erase(mapasSin_.begin());
    mapasSin_.emplace_back().cruzables = lista;
    it = mapasSin_.end() - 1;
  }
  std::rotate(it, it + 1, mapasSin_.end());  // the last used last
  MapaSin& m = mapasSin_.back();
  // A list is searched over each window until those windows have cost as much as the region's
  // map would: a list that many searches ask has a map of its own. Of those maps only the last
  // used are kept; one let go costs its windows again before it is made anew.
  if (m.ciertos.bits.empty()) {
    if (m.trabajo < obstaculos_ + etiquetas_) {
      m.trabajo += MapaSinCruzables(busqueda, ventana, ciertos, posibles) + 1;
      return nullptr;
    }
    size_t hechos = 0;
    for (auto r = mapasSin_.rbegin() + 1; r != mapasSin_.rend(); ++r)
      if (!r->ciertos.bits.empty() && ++hechos >= kMapasSin) {
        r->trabajo = 0;
        r->ciertos = r->posibles = Plano();
        r->etiquetas = r->obstaculos = 0;
      }
    m.ciertos.Crear(region_);
    m.posibles.Crear(region_);
  }
  for (; m.etiquetas < etiquetas_; ++m.etiquetas) {
    const QRect r = aires_[m.etiquetas].intersected(region_);
    for (int y = r.top(); y <= r.bottom(); ++y) {
      MarcarFila(m.ciertos, y, r.left(), r.right());
      MarcarFila(m.posibles, y, r.left(), r.right());
    }
  }
  const auto& obstaculos = superficie_.Obstaculos();
  for (; m.obstaculos < obstaculos_; ++m.obstaculos) {
    const ObstaculoEtiqueta& o = obstaculos[m.obstaculos];
    if (Finito(o) && !busqueda.Cruzable(o.linea)) MarcarObstaculo(o, m.ciertos, m.posibles);
  }
  return &m;
}

size_t IndiceEtiquetas::MapaSinCruzables(const Busqueda& busqueda, const QRect& ventana, Plano& ciertos, Plano& posibles) {
  // The region's map over the window, read a word at a time.
  const auto copiar = [&](const Plano& de, Plano& a) {
    a.Crear(ventana);
    const int desde = ventana.left() - region_.left();
    for (int y = 0; y < ventana.height(); ++y) {
      const uint64_t* fila = de.bits.data() + size_t(ventana.top() + y - region_.top()) * de.palabras;
      uint64_t* g = a.bits.data() + size_t(y) * a.palabras;
      for (int j = 0; j < a.palabras; ++j) g[j] = LeerBits(fila, de.palabras, region_.width(), desde + 64 * j, false);
    }
  };
  copiar(ciertos_, ciertos);
  copiar(posibles_, posibles);
  // The obstacles it may cross that reach the window, and the pixels they cover there.
  if (consulta_ > UINT32_MAX - 2) {
    std::fill(vistoEtiqueta_.begin(), vistoEtiqueta_.end(), 0);
    std::fill(vistoObstaculo_.begin(), vistoObstaculo_.end(), 0);
    consulta_ = 0;
  }
  const uint32_t cruzable = ++consulta_, vuelto = ++consulta_;
  const auto& obstaculos = superficie_.Obstaculos();
  Plano sinCiertos, sinPosibles;
  std::vector<QRect> suyas;  // the pixels each of them may cover, in the window
  const double holgura = std::max(anchoMayor_, 1.0) / 2 + 4;
  size_t trabajo = size_t(ventana.height()) * ciertos.palabras / 8;
  for (const QLineF& c : busqueda.Cruzables()) {
    const QRectF cerca = QRectF(c.p1(), c.p2()).normalized().adjusted(-holgura, -holgura, holgura, holgura);
    if (!(cerca.left() <= ventana.right() + 1 && cerca.right() >= ventana.left() && cerca.top() <= ventana.bottom() + 1 &&
          cerca.bottom() >= ventana.top()))
      continue;
    const std::vector<uint32_t> junto = ObstaculosCerca(cerca.toAlignedRect() & ventana);
    trabajo += junto.size();
    for (uint32_t i : junto) {
      if (vistoObstaculo_[i] == cruzable || !Finito(obstaculos[i]) || !busqueda.Cruzable(obstaculos[i].linea)) continue;
      vistoObstaculo_[i] = cruzable;
      if (sinCiertos.bits.empty()) {
        sinCiertos.Crear(ventana);
        sinPosibles.Crear(ventana);
      }
      MarcarObstaculo(obstaculos[i], sinCiertos, sinPosibles);
      const double m = MediaObstaculo(obstaculos[i]) + 2;
      suyas.push_back(QRectF(obstaculos[i].linea.p1(), obstaculos[i].linea.p2()).normalized().adjusted(-m, -m, m, m).toAlignedRect() &
                      ventana);
    }
  }
  if (suyas.empty()) return trabajo;
  // Those pixels, taken off, hold again the labels' air and the other obstacles that cover them.
  for (size_t k = 0; k < ciertos.bits.size(); ++k) {
    ciertos.bits[k] &= ~sinCiertos.bits[k];
    posibles.bits[k] &= ~sinPosibles.bits[k];
  }
  Plano aires;
  copiar(mapaAires_, aires);
  for (size_t k = 0; k < aires.bits.size(); ++k) {
    ciertos.bits[k] |= aires.bits[k];
    posibles.bits[k] |= aires.bits[k];
  }
  for (const QRect& r : suyas) {
    const std::vector<uint32_t> junto = ObstaculosCerca(r);
    trabajo += junto.size();
    for (uint32_t i : junto) {
      if (vistoObstaculo_[i] == cruzable || vistoObstaculo_[i] == vuelto || !Finito(obstaculos[i])) continue;
      vistoObstaculo_[i] = vuelto;
      MarcarObstaculo(obstaculos[i], ciertos, posibles);
    }
  }
  return trabajo;
}


bool IndiceEtiquetas::CajasLibres(const Plano& mapa, const QRect& ventana, int ancho, int alto, int palabras,
                                  bool fueraBloquea, std::vector<uint64_t>& cajas) {
  const QRect& region = mapa.region;
  const int w = ventana.width(), h = ventana.height();
  cajas.assign(size_t(h) * palabras, 0);
  const int desde = ventana.left() - region.left();
  bool alguna = false;
  for (int y = 0; y < h; ++y) {
    const int filaMapa = ventana.top() + y - region.top();
    uint64_t* g = cajas.data() + size_t(y) * palabras;
    // The window's pixels free of the map, bit 0 its left column; none past its right edge.
    if (filaMapa < 0 || filaMapa >= region.height()) {
      std::fill_n(g, palabras, fueraBloquea ? 0 : ~uint64_t(0));
    } else {
      const uint64_t* fila = mapa.bits.data() + size_t(filaMapa) * mapa.palabras;
      for (int j = 0; j < palabras; ++j)
        g[j] = ~LeerBits(fila, mapa.palabras, region.width(), desde + 64 * j, fueraBloquea);
    }
    if (w < palabras * 64) g[w >> 6] &= (w & 63) ? ~(~uint64_t(0) << (w & 63)) : 0;
    for (int j = (w >> 6) + 1; j < palabras; ++j) g[j] = 0;
    // Runs of `ancho` free pixels, by doubling; a row blocked all along stays so.
    if (std::all_of(g, g + palabras, [](uint64_t v) { return v == 0; })) continue;
    int tiene = 1;
    for (; 2 * tiene <= ancho; tiene *= 2) YDesplazado(g, palabras, tiene);
    if (tiene < ancho) YDesplazado(g, palabras, ancho - tiene);
    alguna = alguna || std::any_of(g, g + palabras, [](uint64_t v) { return v != 0; });
  }
  // A crowded window whose every row is blocked for the box holds no place: nothing to run down.
  if (!alguna) return false;
  // And of `alto` such rows, by doubling down the window.
  auto y_filas = [&](int k) {
    for (int y = 0; y + k < h; ++y) {
      uint64_t* g = cajas.data() + size_t(y) * palabras;
      const uint64_t* o = g + size_t(k) * palabras;
      for (int j = 0; j < palabras; ++j) g[j] &= o[j];
    }
    for (int y = std::max(0, h - k); y < h; ++y) std::fill_n(cajas.data() + size_t(y) * palabras, palabras, 0);
  };
  int tiene = 1;
  for (; 2 * tiene <= alto; tiene *= 2) y_filas(tiene);
  if (tiene < alto) y_filas(alto - tiene);
  return true;
}

IndiceEtiquetas::Busqueda::Busqueda(IndiceEtiquetas& indice, const QRect& pedida, const QRect& conAire, int alcance,
                                    const QRect& limite, const std::vector<QLineF>& cruzables)
    : indice_(indice), pedida_(pedida), conAire_(conAire | pedida), limite_(limite), cruzables_(cruzables),
      alcance_(alcance) {}

namespace {

// Far enough along x to hold every value QPointF's == takes for x (relatively within 1e-12, or
// within 1e-12 of 0).
double Holgura(double x) { return 1e-9 * (1.0 + std::fabs(x)); }

}  // namespace

bool IndiceEtiquetas::Busqueda::MapearConviene() {
  // The region's map serves every label clear of all lines. One that may cross some reads a map
  // drawn without them: at once where its list has one over the region, else only after many
  // exact tests, since marking its window's lines costs more than most searches do.
  if (cruzables_.empty()) return true;
  for (const MapaSin& m : indice_.mapasSin_)
    if (!m.ciertos.bits.empty() && m.cruzables.size() == cruzables_.size() &&
        std::memcmp(m.cruzables.data(), cruzables_.data(), cruzables_.size() * sizeof(QLineF)) == 0)
      return true;
  return pruebas_ > kExactasCruzables;
}

bool IndiceEtiquetas::Busqueda::Cruzable(const QLineF& linea) const {
  const double x = linea.x1();
  auto i = std::lower_bound(ordenadas_.begin(), ordenadas_.end(), x - Holgura(x),
                            [](const QLineF& l, double v) { return l.x1() < v; });
  for (; i != ordenadas_.end() && i->x1() <= x + Holgura(x); ++i)
    if (*i == linea) return true;
  return false;
}

void IndiceEtiquetas::Busqueda::Mapear() {
  mapeada_ = true;
  indice_.ActualizarMapa();
  const int bw = pedida_.width(), bh = pedida_.height();
  if (!indice_.raros_.empty() || !pedida_.isValid()) return;
  const QRect todas = pedida_.adjusted(-alcance_, -alcance_, alcance_, alcance_);
  QRect ventana = todas.intersected(indice_.region_);
  if (limite_.isValid()) ventana = ventana.intersected(limite_);
  // Every place the search may still try lies in the window when it is whole or cut only by the
  // limit; otherwise the exact test decides beyond it.
  const bool completa = ventana == (limite_.isValid() ? todas.intersected(limite_) : todas);
  if (ventana.width() < bw || ventana.height() < bh) {
    agotada_ = completa;
    if (!completa && !limite_.isValid() && cruzables_.empty()) desde_ = DesdeSinMapa();
    return;
  }
  ventana_ = ventana;
  palabras_ = (ventana_.width() + 63) / 64;
  // The placed labels' air and the obstacles keep off the box; the box's own air keeps off the
  // labels' boxes: the places of the box with air, over the window widened by that air, line up bit
  // for bit with the places of the box.
  const int il = pedida_.left() - conAire_.left(), ia = pedida_.top() - conAire_.top();
  const int id = conAire_.right() - pedida_.right(), ib = conAire_.bottom() - pedida_.bottom();
  const QRect ampliada = ventana_.adjusted(-il, -ia, id, ib);
  const int palabrasAmpliada = (ampliada.width() + 63) / 64;
  std::vector<uint64_t> sinCajas;
  // A label that may cross some lines reads a map of its window drawn without them.
  Plano ciertos, posibles;
  const Plano* mapaCiertos = &indice_.ciertos_;
  const Plano* mapaPosibles = &indice_.posibles_;
  if (!cruzables_.empty()) {
    ordenadas_ = cruzables_;
    std::sort(ordenadas_.begin(), ordenadas_.end(), [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    if (const MapaSin* sin = indice_.MapaDeLaRegionSin(*this, ventana_, ciertos, posibles)) {
      mapaCiertos = &sin->ciertos;
      mapaPosibles = &sin->posibles;
    } else {
      mapaCiertos = &ciertos;
      mapaPosibles = &posibles;
    }
  }
  // Within the region what lies beyond it is not read: both passes find the same places.
  const bool dentroDelMapa = indice_.region_.contains(ampliada);
  const auto libres = [&](const Plano& mapa, bool fueraBloquea, std::vector<uint64_t>& cajas) {
    // With no place free of the map the boxes' own air has nothing left to refuse.
    if (!indice_.CajasLibres(mapa, ventana_, bw, bh, palabras_, true, cajas)) return;
    if (sinCajas.empty() || !dentroDelMapa)
      indice_.CajasLibres(indice_.mapaCajas_, ampliada, conAire_.width(), conAire_.height(), palabrasAmpliada,
                          fueraBloquea, sinCajas);
    for (int y = 0; y < ventana_.height(); ++y)
      for (int j = 0; j < palabras_; ++j) cajas[size_t(y) * palabras_ + j] &= sinCajas[size_t(y) * palabrasAmpliada + j];
  };
  // A label beyond the map may block or not: for certain only what the map shows.
  libres(*mapaCiertos, false, sinCiertos_);
  // The nearest and furthest places that no pixel blocks for certain: nearer or further, no place
  // is clear.
  const int x0 = pedida_.left() - ventana_.left(), y0 = pedida_.top() - ventana_.top();
  int cerca = INT_MAX, lejos = -1;
  // Along a row the nearest of them lies beside x0 and the furthest at one of its ends.
  const auto siguiente = [&](const uint64_t* g, int x) {
    int j = std::max(x, 0) >> 6;
    if (j >= palabras_) return -1;
    for (uint64_t w = g[j] & (~uint64_t(0) << (std::max(x, 0) & 63));; w = g[j]) {
      if (w) return j * 64 + __builtin_ctzll(w);
      if (++j >= palabras_) return -1;
    }
  };
  const auto anterior = [&](const uint64_t* g, int x) {
    if (x < 0) return -1;
    int j = std::min(x >> 6, palabras_ - 1);
    for (uint64_t w = (x >> 6) < palabras_ ? g[j] & (~uint64_t(0) >> (63 - (x & 63))) : g[j];; w = g[j]) {
      if (w) return j * 64 + 63 - __builtin_clzll(w);
      if (--j < 0) return -1;
    }
  };
  for (int y = 0; y + bh <= ventana_.height(); ++y) {
    const uint64_t* g = sinCiertos_.data() + size_t(y) * palabras_;
    const int primero = siguiente(g, 0);
    if (primero < 0) continue;
    const int dy = std::abs(y - y0), ultimo = anterior(g, palabras_ * 64 - 1);
    const int derecha = siguiente(g, x0), izquierda = anterior(g, x0);
    const int junto = std::min(derecha < 0 ? INT_MAX : derecha - x0, izquierda < 0 ? INT_MAX : x0 - izquierda);
    cerca = std::min(cerca, std::max(junto, dy));
    lejos = std::max(lejos, std::max({std::abs(primero - x0), std::abs(ultimo - x0), dy}));
  }
  if (completa) {
    if (lejos < 0) {
      agotada_ = true;
      return;
    }
    desde_ = cerca;
    hasta_ = lejos;
  } else {
    // Cut by the map's edge, the window still holds every place up to the nearest edge's distance:
    // nearer than that and than the nearest place the map leaves, every try is refused by the map.
    const int dentro = std::min({x0, ventana_.width() - bw - x0, y0, ventana_.height() - bh - y0});
    if (dentro >= 0) desde_ = std::min(cerca, dentro + 1);
  }
  libres(*mapaPosibles, true, sinPosibles_);
}

int IndiceEtiquetas::Busqueda::DesdeSinMapa() const {
  // A box larger than the map cannot be mapped place by place, and every place of it goes to the
  // exact test, which refuses at once a box whose part on the map holds a pixel the map shows
  // taken. At each shift down or up, the band of map rows the box covers has its first and last
  // taken pixels: a box whose part on the map holds either is refused, so the shifts across that
  // take it clear of both are the only ones that may be free, and nearer than the nearest of those
  // no place is.
  const Plano& mapa = indice_.ciertos_;
  if (mapa.bits.empty() || !pedida_.isValid()) return 0;
  const QRect& region = mapa.region;
  std::vector<int> primero(size_t(region.height()), INT_MAX), ultimo(size_t(region.height()), INT_MIN);
  for (int y = 0; y < region.height(); ++y) {
    const uint64_t* fila = mapa.bits.data() + size_t(y) * mapa.palabras;
    for (int j = 0; j < mapa.palabras; ++j)
      if (fila[j]) {
        primero[size_t(y)] = region.left() + 64 * j + __builtin_ctzll(fila[j]);
        break;
      }
    for (int j = mapa.palabras - 1; j >= 0; --j)
      if (fila[j]) {
        ultimo[size_t(y)] = region.left() + 64 * j + 63 - __builtin_clzll(fila[j]);
        break;
      }
  }
  // The nearest shift across within reach outside the shifts that put a taken pixel `p` in the box.
  const int l = pedida_.left(), r = pedida_.right();
  const auto cruzado = [&](int p, int q) {
    std::vector<std::pair<int, int>> tapados;
    if (p != INT_MAX) tapados.push_back({p - r, p - l});
    if (q != INT_MIN) tapados.push_back({q - r, q - l});
    int mejor = INT_MAX;
    // Candidates: no shift, and each end of a shut span stepped out of it.
    std::vector<int> candidatos{0};
    for (const auto& [a, b] : tapados) candidatos.insert(candidatos.end(), {a - 1, b + 1});
    for (int dx : candidatos) {
      if (std::abs(dx) > alcance_) continue;
      if (std::any_of(tapados.begin(), tapados.end(), [&](const auto& t) { return dx >= t.first && dx <= t.second; }))
        continue;
      mejor = std::min(mejor, std::abs(dx));
    }
    return mejor;
  };
  int desde = INT_MAX;
  for (int dy = -alcance_; dy <= alcance_; ++dy) {
    if (std::abs(dy) >= desde) continue;
    const int y0 = std::max(pedida_.top() + dy, region.top()), y1 = std::min(pedida_.bottom() + dy, region.bottom());
    int p = INT_MAX, q = INT_MIN;
    for (int y = y0; y <= y1; ++y) {
      p = std::min(p, primero[size_t(y - region.top())]);
      q = std::max(q, ultimo[size_t(y - region.top())]);
    }
    const int dx = cruzado(p, q);
    if (dx != INT_MAX) desde = std::min(desde, std::max(std::abs(dy), dx));
  }
  return desde == INT_MAX ? alcance_ + 1 : desde;
}

bool IndiceEtiquetas::Busqueda::Libre(QPoint desplazamiento) {
  if (++pruebas_ > kExactasPrimero && !mapeada_ && MapearConviene()) Mapear();
  if (Agotada()) return false;
  const QRect caja = pedida_.translated(desplazamiento);
  if (palabras_ > 0 && caja.left() >= ventana_.left() && caja.right() <= ventana_.right() &&
      caja.top() >= ventana_.top() && caja.bottom() <= ventana_.bottom()) {
    const int x = caja.left() - ventana_.left(), y = caja.top() - ventana_.top();
    if (!Bit(sinCiertos_, x, y)) return false;
    if (Bit(sinPosibles_, x, y)) return true;
  }
  ++exactas_;
  indice_.superficie_.ContarPruebaExacta();
  return indice_.Libre(caja, conAire_.translated(desplazamiento), cruzables_);
}

}  // namespace cimbra
