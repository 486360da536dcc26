#include "platform/drawing/EtiquetasPendientes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include <QPainter>

#include "platform/drawing/Dibujo.h"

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

void EtiquetasPendientes::LiderDeCota(const Pendiente& p) {
  const EtiquetaColocada& e = sup_.Etiquetas().back();
  sup_.FijarCotaUltimaEtiqueta(*p.cota, QLineF());
  const QPoint movida = e.colocado - e.pedido;
  const int aire = std::max(2, RedondearEntero(sup_.TextHeight(p.texto) / 4.0));
  if (std::max(std::abs(movida.x()), std::abs(movida.y())) <= aire) return;
  // From a point of the line towards the box's edge nearest it: the shortest such leader that keeps its
  // air from every other label; where none does, none.
  const QLineF& pieza = *p.cota;
  const QRect conAire = e.caja.adjusted(-aire - 1, -aire - 1, aire + 1, aire + 1);
  const auto aLaCaja = [&](QPoint desde) {
    // Aimed at the box's nearest point and stopped the least air short of it, along the leader itself:
    // stopped short in both directions at a corner, or by the whole air past an outline between, it
    // ends visibly off the value.
    const QRectF caja(e.caja);
    const QPointF punto(std::clamp<double>(desde.x(), caja.left(), caja.right()), std::clamp<double>(desde.y(), caja.top(), caja.bottom()));
    const QPointF v = QPointF(desde) - punto;
    const double lejos = std::hypot(v.x(), v.y()), corto = 3;
    return lejos <= corto ? desde : (punto + v * (corto / lejos)).toPoint();
  };
  const auto cruzaOtra = [&](QPoint desde, QPoint hasta) {
    const QLineF l(desde, hasta);
    const int pasos = std::max(1, static_cast<int>(std::ceil(l.length())));
    const size_t otras = sup_.Etiquetas().size() - 1;
    for (size_t i = 0; i < otras; ++i) {
      const QRect otra = sup_.Etiquetas()[i].caja.adjusted(-aire, -aire, aire, aire);
      if (!otra.intersects(QRect(desde, hasta).normalized().adjusted(-1, -1, 1, 1))) continue;
      for (int k = 0; k <= pasos; ++k)
        if (otra.contains(l.pointAt(static_cast<double>(k) / pasos).toPoint())) return true;
    }
    return false;
  };
  const QPointF centro = QRectF(e.caja).center(), d = pieza.p2() - pieza.p1();
  const double largo2 = QPointF::dotProduct(d, d), largo = std::sqrt(largo2);
  // A value still within its air of its own line reads as that line's without one.
  const QRectF cerca(conAire);
  const int muestras = std::max(1, static_cast<int>(std::ceil(largo)));
  for (int k = 0; k <= muestras; ++k)
    if (cerca.contains(pieza.pointAt(static_cast<double>(k) / muestras))) return;
  // It leaves from the piece's inside, a letter's height (a quarter of a short piece) clear of its ends:
  // from an end it would run on as the witness line there, naming the neighbouring piece as much as its own.
  const double alto = sup_.TextHeight(p.texto);
  const double margen = largo > 0 ? std::min(0.25, alto / largo) : 0.5;
  const double t = largo2 > 0 ? std::clamp(QPointF::dotProduct(centro - pieza.p1(), d) / largo2, margen, 1 - margen) : 0.5;
  QPoint desde = (pieza.p1() + t * d).toPoint(), hasta = aLaCaja(desde);
  if (cruzaOtra(desde, hasta)) {
    const int pasos = std::max(1, static_cast<int>(std::ceil(largo)));
    double mejor = 1e300;
    for (int k = 0; k <= pasos; ++k) {
      const double tk = static_cast<double>(k) / pasos;
      if (tk < margen - 1e-9 || tk > 1 - margen + 1e-9) continue;
      const QPoint a = (pieza.p1() + tk * d).toPoint(), b = aLaCaja(a);
      const double esta = QLineF(a, b).length();
      if (esta < mejor && !cruzaOtra(a, b)) {
        mejor = esta;
        desde = a;
        hasta = b;
      }
    }
  }
  // Where no leader clears them, none is drawn: one through another value reads as leading to it.
  if (cruzaOtra(desde, hasta)) return;
  // One shorter than a letter is read as a tick on the line, not as a leader.
  if (QLineF(desde, hasta).length() < alto) return;
  LineaAPI(sup_, desde.x(), desde.y(), hasta.x(), hasta.y(), 1, 0, RGB(0, 0, 0));
  // The labels placed after it keep off it as off any line.
  sup_.RegistrarObstaculo(QLineF(desde, hasta), 1);
  sup_.FijarCotaUltimaEtiqueta(*p.cota, QLineF(desde, hasta));
}

void EtiquetasPendientes::Colocar() {
  const uint32_t texto = sup_.ForeColor();
  const QFont fuente = sup_.Font();
  std::vector<size_t> enLaSuperficie;  // where each label kept was placed in the surface's list
  for (const Pendiente& p : pendientes_) {
    enLaSuperficie.push_back(SIZE_MAX);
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
      } else {
        puesto = comoEnVista_ ? ColocarEnVista(sup_, p.texto, pedido, z_, colocar) : colocar(pedido);
      }
    }
    sup_.FijarForeColor(texto);
    if (sup_.Etiquetas().size() == antes + 1) enLaSuperficie.back() = antes;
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
  }
  sup_.FijarFont(fuente);
  sup_.FijarFontUnderline(false);
  sup_.FijarFontSize(8);
  pendientes_.clear();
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

}  // namespace cimbra
