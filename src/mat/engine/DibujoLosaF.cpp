#include "mat/engine/DibujoLosaF.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "mat/engine/VistaLosaF.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/IndiceEtiquetas.h"
#include "platform/drawing/PiezasDibujo.h"

namespace cimbra {

namespace {

struct TuboLosaF {
  double ancho[3];
  uint32_t color[3];
};
// Outer, middle and inner strokes: a rod.
constexpr TuboLosaF kTuboGris{{6, 4, 2}, {RGB(132, 163, 193), RGB(224, 224, 224), RGB(255, 255, 255)}};
constexpr TuboLosaF kTuboPrincipalAncho{{7, 5, 2}, {RGB(35, 4, 57), RGB(183, 102, 242), RGB(216, 172, 249)}};
constexpr TuboLosaF kTuboPrincipal{{6, 4, 2}, {RGB(35, 4, 57), RGB(183, 102, 242), RGB(216, 172, 249)}};
constexpr TuboLosaF kTuboAmbar{{6, 4, 2}, {RGB(55, 37, 0), RGB(182, 123, 1), RGB(254, 175, 9)}};
constexpr TuboLosaF kTuboRojo{{8, 6, 2}, {RGB(74, 0, 0), RGB(254, 0, 0), RGB(253, 179, 179)}};

// The axes triad stands in the picture's lower-left corner, its origin 40 pixels from the left
// edge and 50 from the bottom in any view; its axes are 40 pixels long.
constexpr double kLargoTriada = 40;
// How far back along its line (pixels at zoom 1) an axis bubble may step to stand clear.
constexpr double kAtrasMaximoBurbuja = 300;

int Px(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }

TrabajoBurbujasLosaF& TrabajoBurbujas() {
  thread_local TrabajoBurbujasLosaF trabajo;
  return trabajo;
}

// The members' segments filed by the cells of the picture they reach, so that an axis bubble's
// place is tested against the members near it: a bubble steps back up to a few hundred times past
// tens of thousands of members. Cells past the members' extent take what lies beyond it.
class MiembrosEnCeldas {
 public:
  explicit MiembrosEnCeldas(std::vector<ObstaculoEtiqueta> miembros) : miembros_(std::move(miembros)) {
    if (miembros_.empty()) return;
    // Each member's reach in whole pixels: CruzaCaja grows the box by half the pen and a pixel,
    // and a pixel more keeps off rounding.
    struct Alcance {
      int64_t x0, y0, x1, y1;
    };
    std::vector<Alcance> alcances;
    alcances.reserve(miembros_.size());
    Alcance todo{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const ObstaculoEtiqueta& o : miembros_) {
      const double m = std::ceil(std::max(o.ancho, 1.0) / 2.0) + 2;
      const QLineF& l = o.linea;
      const Alcance r{static_cast<int64_t>(std::floor(std::min(l.x1(), l.x2()) - m)),
                      static_cast<int64_t>(std::floor(std::min(l.y1(), l.y2()) - m)),
                      static_cast<int64_t>(std::ceil(std::max(l.x1(), l.x2()) + m)),
                      static_cast<int64_t>(std::ceil(std::max(l.y1(), l.y2()) + m))};
      alcances.push_back(r);
      todo = {std::min(todo.x0, r.x0), std::min(todo.y0, r.y0), std::max(todo.x1, r.x1), std::max(todo.y1, r.y1)};
    }
    x0_ = todo.x0;
    y0_ = todo.y0;
    lado_ = std::max<int64_t>({32, (todo.x1 - todo.x0) / 256 + 1, (todo.y1 - todo.y0) / 256 + 1});
    columnas_ = static_cast<int>((todo.x1 - todo.x0) / lado_ + 1);
    filas_ = static_cast<int>((todo.y1 - todo.y0) / lado_ + 1);
    // Two passes: the count of each cell, then its members in their order.
    inicio_.assign(static_cast<size_t>(columnas_) * filas_ + 1, 0);
    std::vector<int> lleno;
    for (int pasada = 0; pasada < 2; ++pasada) {
      for (size_t k = 0; k < alcances.size(); ++k) {
        const Alcance& r = alcances[k];
        const int c0 = Columna(r.x0), c1 = Columna(r.x1), f0 = Fila(r.y0), f1 = Fila(r.y1);
        for (int f = f0; f <= f1; ++f)
          for (int c = c0; c <= c1; ++c) {
            const size_t celda = static_cast<size_t>(f) * columnas_ + c;
            if (pasada == 0) ++inicio_[celda + 1];
            else indices_[static_cast<size_t>(lleno[celda]++)] = static_cast<uint32_t>(k);
          }
      }
      if (pasada == 0) {
        for (size_t c = 1; c < inicio_.size(); ++c) inicio_[c] += inicio_[c - 1];
        indices_.resize(static_cast<size_t>(inicio_.back()));
        lleno.assign(inicio_.begin(), inicio_.end() - 1);
      }
    }
    visto_.assign(miembros_.size(), 0);
  }

  // Whether a member crosses the box (CruzaCaja); `pruebas` counts the members tested.
  bool Cruza(const QRect& caja, int64_t& pruebas) {
    if (miembros_.empty()) return false;
    if (++consulta_ == 0) {
      std::fill(visto_.begin(), visto_.end(), 0);
      consulta_ = 1;
    }
    // The box's pixels reach to right + 1 and bottom + 1.
    const int c0 = Columna(caja.left()), c1 = Columna(int64_t{caja.right()} + 1);
    const int f0 = Fila(caja.top()), f1 = Fila(int64_t{caja.bottom()} + 1);
    for (int f = f0; f <= f1; ++f)
      for (int c = c0; c <= c1; ++c) {
        const size_t celda = static_cast<size_t>(f) * columnas_ + c;
        for (int i = inicio_[celda]; i < inicio_[celda + 1]; ++i) {
          const uint32_t k = indices_[static_cast<size_t>(i)];
          if (visto_[k] == consulta_) continue;
          visto_[k] = consulta_;
          ++pruebas;
          if (CruzaCaja(miembros_[k], caja)) return true;
        }
      }
    return false;
  }

 private:
  static int Celda(int64_t v, int64_t origen, int64_t lado, int n) {
    const int64_t d = v - origen;
    const int64_t q = d >= 0 ? d / lado : -((-d + lado - 1) / lado);
    return static_cast<int>(std::clamp<int64_t>(q, 0, n - 1));
  }
  int Columna(int64_t x) const { return Celda(x, x0_, lado_, columnas_); }
  int Fila(int64_t y) const { return Celda(y, y0_, lado_, filas_); }

  std::vector<ObstaculoEtiqueta> miembros_;
  int64_t x0_ = 0, y0_ = 0, lado_ = 32;
  int columnas_ = 0, filas_ = 0;
  std::vector<int> inicio_;
  std::vector<uint32_t> indices_;
  std::vector<uint32_t> visto_;
  uint32_t consulta_ = 0;
};

// The painter in drawing pixels, for strokes drawn in batches.
QPainter& PintorDibujo(Superficie& s) {
  QPainter& p = s.Pintor();
  p.setTransform(s.TransformacionBase());
  p.setRenderHint(QPainter::Antialiasing, false);
  return p;
}

QPen LapizSolido(double ancho, uint32_t color) {
  QPen lapiz(ColorQt(color));
  lapiz.setWidthF(std::max(1.0, ancho));
  // Flat ends: the joints' discs cover the tubes' ends, and flat ends draw several times faster.
  lapiz.setCapStyle(Qt::FlatCap);
  return lapiz;
}

// Segments of one kind of tube, drawn pass by pass (every outer stroke, then every middle one,
// then every inner one): thousands of members cost three pen changes, and the tubes join cleanly.
class LoteTubos {
 public:
  LoteTubos(const TuboLosaF& tubo, double S) : tubo_(tubo), S_(S) {}
  void Agregar(QPoint a, QPoint b) { lineas_.emplace_back(a, b); }
  void Dibujar(Superficie& s) {
    if (lineas_.empty()) return;
    QPainter& p = PintorDibujo(s);
    for (int k = 0; k < 3; ++k) {
      p.setPen(LapizSolido(Px(tubo_.ancho[k] * S_), tubo_.color[k]));
      p.drawLines(lineas_.data(), static_cast<int>(lineas_.size()));
    }
    lineas_.clear();
  }

 private:
  TuboLosaF tubo_;
  double S_;
  std::vector<QLine> lineas_;
};

// A disc with an optional shine, drawn once into a sprite and stamped at every joint.
class SelloDisco {
 public:
  SelloDisco(const Superficie& s, int radio, uint32_t relleno, uint32_t contorno, int radioBrillo, int desplazamiento,
             uint32_t rellenoBrillo, uint32_t contornoBrillo)
      : radio_(radio), res_(s.Resolucion()) {
    const int lado = (2 * radio + 3) * res_;
    sello_ = QImage(lado, lado, QImage::Format_ARGB32_Premultiplied);
    sello_.fill(Qt::transparent);
    QPainter p(&sello_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(res_, res_);
    const double c = radio + 1;
    QPen pen(ColorQt(contorno));
    pen.setWidthF(1.0);
    p.setPen(pen);
    p.setBrush(ColorQt(relleno));
    p.drawEllipse(QPointF(c, c), radio, radio);
    if (radioBrillo > 0) {
      QPen penB(ColorQt(contornoBrillo));
      penB.setWidthF(1.0);
      p.setPen(penB);
      p.setBrush(ColorQt(rellenoBrillo));
      p.drawEllipse(QPointF(c - desplazamiento, c - desplazamiento), radioBrillo, radioBrillo);
    }
  }
  void Estampar(QPainter& p, QPoint centro) const {
    p.drawImage(QPoint((centro.x() - radio_ - 1) * res_, (centro.y() - radio_ - 1) * res_), sello_);
  }
  int Radio() const { return radio_; }

 private:
  int radio_;
  int res_;
  QImage sello_;
};

// The painter in device pixels, for sprites.
QPainter& PintorDispositivo(Superficie& s) {
  QPainter& p = s.Pintor();
  p.resetTransform();
  return p;
}

bool Visible(const Superficie& s, QPoint p, int margen) {
  return p.x() >= -margen && p.y() >= -margen && p.x() <= s.ScaleWidth() + margen && p.y() <= s.ScaleHeight() + margen;
}

bool SegmentoVisible(const Superficie& s, QPoint a, QPoint b, int margen) {
  if (a.x() < -margen && b.x() < -margen) return false;
  if (a.y() < -margen && b.y() < -margen) return false;
  const int W = s.ScaleWidth() + margen, H = s.ScaleHeight() + margen;
  if (a.x() > W && b.x() > W) return false;
  if (a.y() > H && b.y() > H) return false;
  return true;
}

void FijarLetra(Superficie& s, const QString& nombre, double puntos, bool negrita = false) {
  QFont f(nombre);
  f.setBold(negrita);
  s.FijarFont(f);
  s.FijarFontSize(std::max(1.0, puntos));
}

void Texto(Superficie& s, const QString& t, double x, double y) { ColocarEtiqueta(s, t, Px(x), Px(y), 0); }

// A member's box where it stands, and its move from where it was asked.
struct PuestaRotulo {
  QRect caja;
  QPoint corrimiento;
  // Its move sideways where it keeps to its place within its air: a box stacked on it follows that
  // much; one moved further stands elsewhere, and a box stacked on it keeps to its member.
  int Lado() const {
    return std::max(std::abs(corrimiento.x()), std::abs(corrimiento.y())) <= AireDeCaja(caja) ? corrimiento.x() : 0;
  }
};

class PinturaLosaF {
 public:
  PinturaLosaF(Superficie& s, ModeloLosaFT& m, EstadoGraficoLosaFT& e) : s_(s), m_(m), e_(e), S_(e.FactorTamano) {}

  QPoint P(int32_t j) const { return PixelJunta(e_, j); }
  bool EtiquetasMiembro() const {
    return e_.NumerarMiembrosX || e_.NumerarMiembrosY || e_.LongitudMiembrosX || e_.LongitudMiembrosY ||
           e_.DimensionMiembrosX || e_.DimensionMiembrosY;
  }

  void Resortes() {
    const double u = S_ / e_.EscalaPantalla;
    const double simbolo[8][2] = {{0, 0}, {0, 10}, {-10, 15}, {10, 20}, {0, 25}, {0, 35}, {10, 35}, {-10, 35}};
    const double a1 = m_.AnguloVista1 * 3.141592654 / 180.0, a2 = m_.AnguloVista2 * 3.141592654 / 180.0;
    double px[8], py[8];
    for (int k = 0; k < 8; ++k) ProyectarPunto(e_, simbolo[k][0] * u, -simbolo[k][1] * u, 0, a1, a2, px[k], py[k]);
    std::vector<QLine> lineas;
    lineas.reserve(static_cast<size_t>(m_.NJuntas) * 7);
    for (int32_t j = 1; j <= m_.NJuntas; ++j) {
      const auto i = static_cast<size_t>(j);
      QPoint q[8];
      for (int k = 0; k < 8; ++k) q[k] = PixelDe(e_, px[k] + e_.XP[i], py[k] + e_.YP[i]);
      if (!Visible(s_, q[0], Px(40 * S_))) continue;
      for (int k = 0; k < 7; ++k) lineas.emplace_back(q[k], q[k + 1]);
    }
    QPainter& p = PintorDibujo(s_);
    QPen lapiz(Qt::black);
    lapiz.setWidthF(std::max(1, Px(S_)));
    p.setPen(lapiz);
    p.drawLines(lineas.data(), static_cast<int>(lineas.size()));
  }

  void Miembros(const QString& titulo) {
    FijarLetra(s_, QStringLiteral("Arial"), 13, true);
    s_.FijarForeColor(RGB(0, 0, 0));
    Texto(s_, titulo + QStringLiteral("  (") + m_.Nombre + QLatin1Char(')'), 40, 45);
    FijarLetra(s_, QStringLiteral("Tahoma"), 13);
    const ModoVistaLosaF vista = e_.ModoMarcadoLosaF;
    const int margen = Px(8 * S_);
    LoteTubos gris(kTuboGris, S_), principalAncho(kTuboPrincipalAncho, S_), principal(kTuboPrincipal, S_),
        ambar(kTuboAmbar, S_);
    if (VistaDeLinea(vista) && e_.MostrarLineaUnica == 0) {
      const uint8_t otra = vista == ModoVistaLosaF::LineaX ? 1 : 0;
      for (int32_t k = 1; k <= m_.NMiembros; ++k)
        if (m_.MDir[static_cast<size_t>(k)] == otra) Agregar(gris, k, margen);
    }
    for (int32_t k = 1; k <= m_.NMiembros; ++k) {
      const auto c = static_cast<size_t>(k);
      const bool principalM = m_.Principal[c];
      switch (vista) {
        case ModoVistaLosaF::Completa:
        case ModoVistaLosaF::Dimensiones:
          Agregar(principalM ? principalAncho : ambar, k, margen);
          break;
        case ModoVistaLosaF::LineaX:
        case ModoVistaLosaF::LineaY:
          if (m_.MDir[c] != (vista == ModoVistaLosaF::LineaX ? 0 : 1)) break;
          if (MiembroEnVista(m_, e_, k)) Agregar(principalM ? principal : ambar, k, margen);
          else if (e_.MostrarLineaUnica == 0) Agregar(gris, k, margen);
          break;
        case ModoVistaLosaF::Principal:
          Agregar(principalM ? principal : gris, k, margen);
          break;
        default:
          break;
      }
    }
    gris.Dibujar(s_);
    ambar.Dibujar(s_);
    principal.Dibujar(s_);
    principalAncho.Dibujar(s_);
    if (m_.NMiembros >= 1) {
      if (VistaDeLinea(vista)) {
        FijarLetra(s_, QStringLiteral("Tahoma"), 9);
        Texto(s_,
              (vista == ModoVistaLosaF::LineaX ? QStringLiteral("LÍNEA RESISTENTE DIRECCION X = ")
                                               : QStringLiteral("LÍNEA RESISTENTE DIRECCIÓN Y = ")) +
                  QString::number(e_.LineaMostrada),
              5, 65);
      } else if (vista == ModoVistaLosaF::Principal) {
        FijarLetra(s_, QStringLiteral("Tahoma"), 8 * S_);
        Texto(s_, QStringLiteral("MIEMBROS PRINCIPALES"), 5, 50);
      }
    }
  }

  void Agregar(LoteTubos& lote, int32_t k, int margen) {
    const auto c = static_cast<size_t>(k);
    const QPoint a = P(m_.I9[c]), b = P(m_.J9[c]);
    if (!SegmentoVisible(s_, a, b, margen)) return;
    lote.Agregar(a, b);
  }

  void MiembrosSeleccionados() {
    LoteTubos rojo(kTuboRojo, S_);
    const int margen = Px(8 * S_);
    for (int32_t k = 1; k <= m_.NMiembros; ++k)
      if (static_cast<size_t>(k) < e_.MiembrosSeleccionados.size() && e_.MiembrosSeleccionados[static_cast<size_t>(k)])
        Agregar(rojo, k, margen);
    rojo.Dibujar(s_);
  }

  // The start point of resistant line i, moved `atras`·S pixels back along the line, in pixels.
  QPoint InicioLinea(bool enX, int i, double atras = 30) {
    const PuntoLosaF& q = enX ? m_.LineasRXC[static_cast<size_t>(i)] : m_.LineasRYC[static_cast<size_t>(i)];
    const double d = atras * S_ / e_.EscalaPantalla;
    const double x = q.x - (enX ? d : 0), y = q.Y - (enX ? 0 : d);
    double u, v;
    ProyectarPunto(e_, x, q.Z, y, m_.AnguloVista1 * 3.141592654 / 180.0, m_.AnguloVista2 * 3.141592654 / 180.0, u, v);
    return PixelDe(e_, u, v);
  }

  // A column's stub on screen: from its joint to the point raised 60·S pixels' worth above it.
  struct Tramo {
    QPoint base, tope;
    bool enVista;
  };
  std::vector<Tramo> Tramos() const {
    std::vector<Tramo> tramos;
    if (e_.VerColumnas != 0) return tramos;
    const ModoVistaLosaF vista = e_.ModoMarcadoLosaF;
    const double a1 = m_.AnguloVista1 * 3.141592654 / 180.0, a2 = m_.AnguloVista2 * 3.141592654 / 180.0;
    auto proyectar = [&](double x, double y, double z) {
      double u, v;
      ProyectarPunto(e_, x, z, y, a1, a2, u, v);
      return PixelDe(e_, u, v);
    };
    for (int32_t k = 1; k <= m_.NColumnas; ++k) {
      const int32_t j = m_.Columnas[static_cast<size_t>(k)].NJunta;
      if (j < 1 || j > m_.NJuntas) continue;
      const auto i = static_cast<size_t>(j);
      bool enVista = !VistaDeLinea(vista);
      if (vista == ModoVistaLosaF::LineaX) enVista = m_.LineaX[i] == e_.LineaMostrada;
      if (vista == ModoVistaLosaF::LineaY) enVista = m_.LineaY[i] == e_.LineaMostrada;
      if (!enVista && e_.MostrarLineaUnica != 0) continue;
      tramos.push_back({proyectar(m_.XC[i], m_.YC[i], m_.ZC[i]),
                        proyectar(m_.XC[i], m_.YC[i], m_.ZC[i] + 60 * S_ / e_.EscalaPantalla), enVista});
    }
    return tramos;
  }

  // The column stubs are drawn over everything: no label may lie under one.
  void RegistrarTramos() {
    for (const Tramo& t : Tramos()) s_.RegistrarObstaculo(QLineF(t.base, t.tope), Px(6 * S_));
  }

  void NombresEjes() {
    FijarLetra(s_, QStringLiteral("Tahoma"), 8 * S_);
    const int r = Px(s_.TextWidth(QStringLiteral("9999")) / 2.0);
    const auto burbuja = [r](QPoint c) { return QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1); };
    // The members keep only the bubbles off them: a member's own labels stand on it.
    std::vector<ObstaculoEtiqueta> miembros;
    miembros.reserve(static_cast<size_t>(std::max(m_.NMiembros, 0)));
    for (int32_t k = 1; k <= m_.NMiembros; ++k) {
      const auto c = static_cast<size_t>(k);
      miembros.push_back({QLineF(P(m_.I9[c]), P(m_.J9[c])), static_cast<double>(Px(7 * S_))});
    }
    MiembrosEnCeldas cerca(std::move(miembros));
    TrabajoBurbujasLosaF& trabajo = TrabajoBurbujas();
    const auto libre = [&](QPoint c) {
      const QRect caja = burbuja(c);
      ++trabajo.lugares;
      return CajaLibre(s_, caja) && !cerca.Cruza(caja, trabajo.pruebasMiembros);
    };
    for (int pasada = 0; pasada < 2; ++pasada) {
      const bool enX = pasada == 0;
      const int n = enX ? m_.NEjesX : m_.NEjesY;
      auto& ejes = enX ? m_.EjesX : m_.EjesY;
      if (static_cast<int>(ejes.size()) < n + 1) ejes.resize(static_cast<size_t>(n) + 1);
      const auto& lineas = enX ? m_.LineasRXC : m_.LineasRYC;
      for (int i = 1; i <= n && i < static_cast<int>(lineas.size()); ++i) {
        const QString nombre = ejes[static_cast<size_t>(i)].trimmed();
        if (nombre.isEmpty()) continue;
        // At 30·S back on its line unless another bubble, a stub or a member would cross it: then
        // further back along its own line by the least distance that clears it, else at its place.
        const QPoint lugar = InicioLinea(enX, i);
        QPoint c = lugar;
        bool despejada = libre(c);
        for (double atras = 31; !despejada && atras <= kAtrasMaximoBurbuja; atras += 1) {
          c = InicioLinea(enX, i, atras);
          despejada = libre(c);
        }
        if (!despejada) c = lugar;
        ++trabajo.burbujas;
        s_.FijarFillColor(RGB(255, 236, 185));
        s_.FijarFillStyle(Superficie::RellenoSolido);
        QPainter& p = PintorDibujo(s_);
        p.setPen(LapizSolido(1, s_.ForeColor()));
        p.setBrush(ColorQt(RGB(255, 236, 185)));
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        // The name belongs inside its bubble: it is part of the symbol, not a free label.
        TextoRotado(s_, nombre, c.x() - s_.TextWidth(nombre) / 2, c.y() - s_.TextHeight(nombre) / 2, 0);
        s_.AgregarEtiqueta({nombre, lugar, c, 0, burbuja(c), despejada});
      }
    }
    s_.FijarFillStyle(Superficie::RellenoTransparente);
  }

  void NumeracionLineas() {
    if (e_.MostrarLineaUnica != 0) return;
    FijarLetra(s_, QStringLiteral("Tahoma"), 9 * S_);
    for (int pasada = 0; pasada < 2; ++pasada) {
      const bool enX = pasada == 0;
      const int n = enX ? m_.NEjesX : m_.NEjesY;
      const auto& lineas = enX ? m_.LineasRXC : m_.LineasRYC;
      for (int i = 1; i <= n && i < static_cast<int>(lineas.size()); ++i) {
        QPoint c = InicioLinea(enX, i);
        if (enX) c.rx() -= Px(10 * S_);
        const QString t = (enX ? QStringLiteral("LRX ( ") : QStringLiteral("LRY ( ")) + QString::number(i) + QStringLiteral(" )");
        Texto(s_, t, c.x() - s_.TextWidth(t) / 2.0, c.y() - s_.TextHeight(t) / 2.0);
      }
    }
  }

  // The member filter of the label layers: a resistant line labels its own members; the
  // principal view, and a line view's other direction, the members between two marked joints.
  bool EtiquetaVisible(int32_t k) const {
    const auto c = static_cast<size_t>(k);
    const auto i = static_cast<size_t>(m_.I9[c]), j = static_cast<size_t>(m_.J9[c]);
    const auto marcada = [this](size_t n) { return n < e_.JuntasPrincipales.size() && e_.JuntasPrincipales[n]; };
    const int16_t linea = e_.LineaMostrada;
    const bool enX = m_.MDir[c] == 0;
    switch (e_.ModoMarcadoLosaF) {
      case ModoVistaLosaF::Completa: return true;
      case ModoVistaLosaF::LineaX: return enX && m_.LineaX[i] == linea && m_.LineaX[j] == linea;
      case ModoVistaLosaF::LineaY:
        return enX ? marcada(i) && marcada(j) : m_.LineaY[i] == linea && m_.LineaY[j] == linea;
      case ModoVistaLosaF::Principal: return marcada(i) && marcada(j);
      default: return false;
    }
  }

  // A member label in its box (left, top, right, bottom) with its text's top-left at (x, y), naming
  // the member from joint to joint; in a crowd it keeps to its member. Returns the box where it stands
  // and its move.
  PuestaRotulo Rotulo(const QString& t, double x, double y, double l, double a, double r, double b, uint32_t relleno,
                      uint32_t contorno, const QLineF& miembro, const PuestaRotulo& sobre = {}, const PuestaRotulo& bajo = {}) {
    // Given boxes already placed (a section's: its member's length, then its number), it stands on
    // the first, else under the second, where it can, moved sideways with it: a stack off its
    // column reads as the neighbour's.
    const QRect caja(QPoint(Px(l), Px(a)), QPoint(Px(r) - 1, Px(b) - 1));
    std::vector<QPoint> apiladas;
    if (!sobre.caja.isNull()) apiladas.emplace_back(sobre.Lado(), sobre.caja.top() - caja.bottom() - 1);
    if (!bajo.caja.isNull()) apiladas.emplace_back(bajo.Lado(), bajo.caja.bottom() + 1 - caja.top());
    const MiembroRotulado m{miembro, double(std::max(5, Px(5 * S_))), &ejes_};
    const QPoint d = ColocarRotulo(s_, t, Px(x), Px(y), caja, relleno, contorno, m, apiladas);
    return {caja.translated(d), d};
  }

  // Member numbers, then lengths, then sections, each along X and then along Y, boxed on the
  // members' midpoints; a length or a section stands one text height above the number when the
  // numbers of its direction show.
  void EtiquetasMiembros() {
    if (!EtiquetasMiembro()) return;
    constexpr uint32_t kBordeAzul = RGB(31, 66, 139);
    ejes_.clear();
    for (int32_t k = 1; k <= m_.NMiembros; ++k) {
      const auto c = static_cast<size_t>(k);
      ejes_.emplace_back(P(m_.I9[c]), P(m_.J9[c]));
    }
    for (int capa = 0; capa < 3; ++capa) {
      // The joints' discs are drawn over the labels: a length or a section under one loses its
      // letters. The numbers go before they keep labels off: on a dense mesh a number's box fills
      // its member from joint to joint, and the discs cover no more than its ends.
      if (capa == 1 && !(e_.NumerarJuntas != 0 || e_.VerNumJuntasTemporal == 1)) {
        const int R = std::max(5, Px(5 * S_));
        for (int32_t j = 1; j <= m_.NJuntas; ++j) {
          const QPoint c = P(j);
          // A pixel's segment as wide as the disc: a square's own segment would have no length.
          if (Visible(s_, c, R + 2)) s_.RegistrarObstaculo(QLineF(c.x() - 0.5, c.y(), c.x() + 0.5, c.y()), 2.0 * R);
        }
      }
      for (int dir = 0; dir < 2; ++dir) {
        const bool numeros = dir == 0 ? e_.NumerarMiembrosX : e_.NumerarMiembrosY;
        const bool pedida = capa == 0   ? numeros
                            : capa == 1 ? (dir == 0 ? e_.LongitudMiembrosX : e_.LongitudMiembrosY)
                                        : (dir == 0 ? e_.DimensionMiembrosX : e_.DimensionMiembrosY);
        if (!pedida) continue;
        FijarLetra(s_, QStringLiteral("Tahoma"), capa == 2 ? 7 : 8);
        // The box's size: a fixed text, or (lengths along X) the label itself.
        std::vector<PuestaRotulo>& longitudes = longitudes_[dir];
        std::vector<PuestaRotulo>& numerosPuestos = numeros_[dir];
        if (capa == 0) numerosPuestos.assign(static_cast<size_t>(m_.NMiembros) + 1, PuestaRotulo());
        if (capa == 1) longitudes.assign(static_cast<size_t>(m_.NMiembros) + 1, PuestaRotulo());
        const QString medida = capa == 0   ? QStringLiteral("99991")
                               : capa == 1 ? QStringLiteral("999999")
                               : dir == 0  ? QStringLiteral("0.40 x 0.50")
                                           : QStringLiteral("0.401x0.501");
        for (int32_t k = 1; k <= m_.NMiembros; ++k) {
          const auto c = static_cast<size_t>(k);
          if (m_.MDir[c] != dir || !EtiquetaVisible(k)) continue;
          const QPoint a = P(m_.I9[c]), b = P(m_.J9[c]);
          const double mx = (a.x() + b.x()) / 2.0, my = (a.y() + b.y()) / 2.0;
          if (!Visible(s_, QPoint(Px(mx), Px(my)), 0)) continue;
          QString t;
          if (capa == 0) {
            t = QString::number(k);
          } else if (capa == 1) {
            const auto i = static_cast<size_t>(m_.I9[c]), j = static_cast<size_t>(m_.J9[c]);
            t = Formato(std::sqrt(std::pow(m_.XC[j] - m_.XC[i], 2) + std::pow(m_.YC[j] - m_.YC[i], 2) +
                                  std::pow(m_.ZC[j] - m_.ZC[i], 2)),
                        QStringLiteral("0.000"));
          } else {
            const int32_t vt = m_.VT[c];
            if (vt < 1 || vt > m_.NTiposViga || static_cast<size_t>(vt) >= m_.TiposViga.size()) continue;
            const TipoVigaLosaF& tv = m_.TiposViga[static_cast<size_t>(vt)];
            t = Formato(tv.B, QStringLiteral("0.00")) + QStringLiteral(" x ") + Formato(tv.H, QStringLiteral("0.00"));
          }
          const QString& base = capa == 1 && dir == 0 ? t : medida;
          const double w = s_.TextWidth(base), h = s_.TextHeight(base);
          const double hw = Px(w / 2), hh = Px(h / 2);
          const double tw = s_.TextWidth(t), th = s_.TextHeight(t);
          const double x = mx - tw / 2;
          // Above the number: one text height up.
          const double sube = capa > 0 && numeros ? h : 0;
          // A section and a length are both asked for above the number: the section stands on the
          // length's box, where the length stands; where that is taken (a joint's disc on a short
          // member), under the number.
          const PuestaRotulo sobre = capa == 2 && c < longitudes.size() ? longitudes[c] : PuestaRotulo();
          const PuestaRotulo bajo = capa == 2 && numeros && c < numerosPuestos.size() ? numerosPuestos[c] : PuestaRotulo();
          if (capa == 0) {
            numerosPuestos[c] = Rotulo(t, x, my - th / 2, mx - hw, my - hh - 2, mx + hw, my + hh + 2, RGB(255, 213, 213), kBordeAzul, QLineF(a, b));
          } else if (capa == 1 && dir == 0) {
            const double izq = numeros ? hw + 5 : hw + 4;
            longitudes[c] = Rotulo(t, x, my - th / 2 - (numeros ? th + 1 : 0), mx - izq, my - sube - hh - 4, mx + hw + 5,
                   my - sube + hh + 4, RGB(226, 233, 214), kBordeAzul, QLineF(a, b));
          } else if (capa == 1) {
            longitudes[c] = Rotulo(t, x, my - th / 2 - (numeros ? th : 0), mx - hw, my - sube - hh - 4, mx + hw, my - sube + hh + 4,
                   RGB(226, 233, 214), kBordeAzul, QLineF(a, b));
          } else if (dir == 0) {
            Rotulo(t, x, my - hh - (numeros ? h + 1 : 0), mx - hw - 8, my - sube - hh - 4, mx + hw + 7,
                   my - sube + hh + 3, RGB(214, 223, 224), RGB(53, 74, 96), QLineF(a, b), sobre, bajo);
          } else {
            Rotulo(t, x, my - th / 2 - (numeros ? th + 1 : 0), mx - hw - 4, my - sube - hh - 4, mx + hw + 4,
                   my - sube + hh + 4, RGB(214, 223, 224), RGB(53, 74, 96), QLineF(a, b), sobre, bajo);
          }
        }
      }
    }
  }

  void Juntas() {
    const int R = std::max(5, Px(5 * S_));
    const ModoVistaLosaF vista = e_.ModoMarcadoLosaF;
    if (vista == ModoVistaLosaF::Principal) {
      e_.JuntasSeleccionadas.assign(static_cast<size_t>(m_.NJuntas) + 1, false);
      e_.MiembrosSeleccionados.assign(static_cast<size_t>(m_.NMiembros) + 1, false);
    }
    const SelloDisco azulBrillo(s_, R, ColorJuntaLosaF, RGB(26, 33, 34), Px(R / 3.0), Px(S_), RGB(199, 226, 250),
                                ColorJuntaLosaF);
    const SelloDisco azul(s_, R, ColorJuntaLosaF, RGB(26, 33, 34), 0, 0, 0, 0);
    const SelloDisco gris(s_, R, RGB(194, 194, 194), RGB(126, 126, 126), 0, 0, 0, 0);
    QPainter& p = PintorDispositivo(s_);
    for (int32_t j = 1; j <= m_.NJuntas; ++j) {
      const QPoint c = P(j);
      if (!Visible(s_, c, R + 2)) continue;
      const bool enVista = JuntaEnVista(m_, e_, j);
      if (vista == ModoVistaLosaF::Completa || vista == ModoVistaLosaF::Dimensiones) azulBrillo.Estampar(p, c);
      else if (enVista) azul.Estampar(p, c);
      else if (e_.JuntasVisibles != 0 && !(vista != ModoVistaLosaF::Principal && e_.MostrarLineaUnica != 0))
        gris.Estampar(p, c);
    }
  }

  void NumerosJuntas() {
    FijarLetra(s_, QStringLiteral("Tahoma"), 8 * S_);
    const int h = s_.TextHeight(QStringLiteral("9"));
    const int r = Px(2.5 * S_ + h);
    const SelloDisco burbuja(s_, r, RGB(255, 236, 185), RGB(31, 66, 139), 0, 0, 0, 0);
    // Digits drawn once and stamped: ten thousand numbers cost ten texts.
    const int res = s_.Resolucion();
    const QFontMetrics fm(s_.Font());
    QImage digitos[10];
    int ancho[10];
    for (int d = 0; d < 10; ++d) {
      const QString t = QString::number(d);
      ancho[d] = fm.horizontalAdvance(t);
      digitos[d] = QImage((ancho[d] + 2) * res, (h + 2) * res, QImage::Format_ARGB32_Premultiplied);
      digitos[d].fill(Qt::transparent);
      QPainter p(&digitos[d]);
      p.scale(res, res);
      p.setFont(s_.Font());
      p.setPen(Qt::black);
      p.drawText(QPointF(0, fm.ascent()), t);
    }
    QPainter& p = PintorDispositivo(s_);
    for (int32_t j = 1; j <= m_.NJuntas; ++j) {
      if (!JuntaEnVista(m_, e_, j)) continue;
      const QPoint c = P(j);
      if (!Visible(s_, c, r + 2)) continue;
      burbuja.Estampar(p, c);
      const QString t = QString::number(j);
      int w = 0;
      for (QChar ch : t) w += ancho[ch.digitValue()];
      double x = c.x() - w / 2.0;
      const double y = c.y() - h / 2.0;
      for (QChar ch : t) {
        const int d = ch.digitValue();
        p.drawImage(QPointF(x * res, y * res), digitos[d]);
        x += ancho[d];
      }
    }
  }

  void Columnas() {
    const double a1 = m_.AnguloVista1 * 3.141592654 / 180.0, a2 = m_.AnguloVista2 * 3.141592654 / 180.0;
    auto proyectar = [&](double x, double y, double z) {
      double u, v;
      ProyectarPunto(e_, x, z, y, a1, a2, u, v);
      return PixelDe(e_, u, v);
    };
    auto valida = [&](int32_t j) { return j >= 1 && j <= m_.NJuntas; };
    if (e_.VerColumnas == 0) {
      QPainter& p = PintorDibujo(s_);
      for (const Tramo& t : Tramos()) {
        // Square ends: with the perspective released the stub in plan projects to a point and
        // shows as a small square column.
        QPen exterior = LapizSolido(Px(6 * S_), t.enVista ? RGB(26, 33, 34) : RGB(132, 163, 193));
        QPen interior = LapizSolido(Px(4 * S_), t.enVista ? RGB(176, 193, 198) : RGB(243, 243, 243));
        exterior.setCapStyle(Qt::SquareCap);
        interior.setCapStyle(Qt::SquareCap);
        p.setPen(exterior);
        p.drawLine(t.base, t.tope);
        p.setPen(interior);
        p.drawLine(t.base, t.tope);
      }
    }
    if (e_.GraficarColumnas != 1) return;
    if (VistaEnPlanta(m_)) {
      for (int32_t k = 1; k <= m_.NMiembros; ++k) {
        const auto c = static_cast<size_t>(k);
        if (!m_.OpcionE[c]) continue;
        const int32_t vt = m_.VT[c];
        if (vt < 1 || vt > m_.NTiposViga) continue;
        const double b = m_.TiposViga[static_cast<size_t>(vt)].B / 2 * e_.EscalaPantalla;
        const QPoint p1 = P(m_.I9[c]), p2 = P(m_.J9[c]);
        QPoint q[4];
        if (m_.MDir[c] != 0) {
          q[0] = {Px(p1.x() + b), p1.y()}; q[1] = {Px(p2.x() + b), p2.y()};
          q[2] = {Px(p2.x() - b), p2.y()}; q[3] = {Px(p1.x() - b), p1.y()};
        } else {
          q[0] = {p1.x(), Px(p1.y() + b)}; q[1] = {p2.x(), Px(p2.y() + b)};
          q[2] = {p2.x(), Px(p2.y() - b)}; q[3] = {p1.x(), Px(p1.y() - b)};
        }
        PoligonoLleno(s_, q, 4, RGB(176, 193, 198), RGB(26, 33, 34));
      }
    }
    if (e_.VerColumnas != 0) return;
    for (int32_t k = 1; k <= m_.NColumnas; ++k) {
      const ColumnaLosaF& col = m_.Columnas[static_cast<size_t>(k)];
      if (!valida(col.NJunta)) continue;
      const auto i = static_cast<size_t>(col.NJunta);
      const double x = m_.XC[i], y = m_.YC[i], z = m_.ZC[i];
      QPoint q[4] = {proyectar(x - col.BX / 2, y + col.BY / 2, z), proyectar(x - col.BX / 2, y - col.BY / 2, z),
                     proyectar(x + col.BX / 2, y - col.BY / 2, z), proyectar(x + col.BX / 2, y + col.BY / 2, z)};
      PoligonoLleno(s_, q, 4, RGB(97, 125, 133), RGB(26, 33, 34));
    }
  }

  void JuntasSeleccionadas() {
    int e = Px(10 * S_), r = Px(6 * S_);
    if (6 * S_ < 6) {
      e = 10;
      r = 6;
    }
    const SelloDisco disco(s_, r, ColorJuntaSeleccionadaLosaF, RGB(2, 83, 56), std::max(1, Px(r / 5.0)), Px(S_),
                           RGB(186, 254, 232), RGB(186, 254, 232));
    std::vector<QLine> cruces;
    std::vector<QPoint> centros;
    for (int32_t j = 1; j <= m_.NJuntas; ++j) {
      if (static_cast<size_t>(j) >= e_.JuntasSeleccionadas.size() || !e_.JuntasSeleccionadas[static_cast<size_t>(j)])
        continue;
      const QPoint c = P(j);
      if (!Visible(s_, c, e + 2)) continue;
      cruces.emplace_back(c, c + QPoint(-e, e));
      cruces.emplace_back(c, c + QPoint(e, e));
      cruces.emplace_back(c, c + QPoint(-e, -e));
      cruces.emplace_back(c, c + QPoint(e, -e));
      centros.push_back(c);
    }
    QPainter& p = PintorDibujo(s_);
    p.setPen(LapizSolido(2, RGB(2, 83, 56)));
    p.drawLines(cruces.data(), static_cast<int>(cruces.size()));
    QPainter& d = PintorDispositivo(s_);
    for (const QPoint& c : centros) disco.Estampar(d, c);
  }

  void CargasColumnas() {
    const int caso = std::clamp<int>(e_.CasoCargasColumnas, 1, 4);
    FijarLetra(s_, QStringLiteral("Tahoma"), 8 * S_);
    s_.FijarForeColor(RGB(0, 0, 0));
    for (int32_t k = 1; k <= m_.NColumnas; ++k) {
      const ColumnaLosaF& col = m_.Columnas[static_cast<size_t>(k)];
      if (col.NJunta < 1 || col.NJunta > m_.NJuntas) continue;
      const QPoint c = P(col.NJunta);
      if (!Visible(s_, c, 0)) continue;
      const CargaColumnaLosaF q = col.Carga(caso);
      const QString textos[3] = {QStringLiteral("P= ") + Formato(q.P, QStringLiteral("0.000")) + QStringLiteral(" tf"),
                                 QStringLiteral("Mx= ") + Formato(q.MX, QStringLiteral("0.000")) + QStringLiteral(" tf-m"),
                                 QStringLiteral("My= ") + Formato(q.MY, QStringLiteral("0.000")) + QStringLiteral(" tf-m")};
      // One block, P on top: each line th + 2·S below the one before, P at r − 3·th − 18·S.
      const int th = s_.TextHeight(textos[0]);
      ColocarLineas(s_, {textos[0], textos[1], textos[2]}, c.x() + 5, Px(c.y() - 3 * th - 18 * S_), Px(th + 2 * S_));
    }
  }

  void EjesCoordenados() {
    const double a1 = m_.AnguloVista1 * 3.141592654 / 180.0, a2 = m_.AnguloVista2 * 3.141592654 / 180.0;
    // Each axis's end in pixels from the origin (rows downwards).
    const double l = kLargoTriada / e_.EscalaPantalla;
    const double puntas[4][3] = {{0, 0, 0}, {l, 0, 0}, {0, l, 0}, {0, 0, l}};
    QPointF d[4];
    for (int k = 0; k < 4; ++k) {
      double u, v;
      ProyectarPunto(e_, puntas[k][0], puntas[k][2], puntas[k][1], a1, a2, u, v);
      d[k] = QPointF(u * e_.EscalaPantalla, -v * e_.EscalaPantalla);
    }
    // The triad stands at (40, H − 50) plus its projection, whatever the zoom and the pan.
    const QPointF origen(40, s_.ScaleHeight() - 50);
    const auto lugar = [&](int k) { return QPoint(Px(origen.x() + d[k].x()), Px(origen.y() + d[k].y())); };
    const QPoint o = lugar(0);
    const QPoint fines[3] = {lugar(1), lugar(2), lugar(3)};
    const uint32_t colores[3] = {RGB(254, 0, 0), RGB(0, 160, 0), RGB(0, 0, 254)};
    const QString nombres[3] = {QStringLiteral(" X "), QStringLiteral(" Y "), QStringLiteral(" Z ")};
    FijarLetra(s_, QStringLiteral("Tahoma"), 9);
    s_.FijarForeColor(RGB(0, 0, 0));
    for (int k = 0; k < 3; ++k) {
      LineaAPI(s_, o.x(), o.y(), fines[k].x(), fines[k].y(), 1, 0, RGB(0, 0, 0));
      s_.RegistrarObstaculo(QLineF(o, fines[k]), 1);
      QPainter& p = PintorDibujo(s_);
      p.setPen(LapizSolido(1, RGB(26, 33, 34)));
      p.setBrush(ColorQt(colores[k]));
      p.drawRect(fines[k].x() - 4, fines[k].y() - 4, 9, 9);
      p.setBrush(Qt::NoBrush);
    }
    // The letters after every axis, so that no later axis crosses an earlier letter.
    for (int k = 0; k < 3; ++k)
      Texto(s_, nombres[k], fines[k].x() + (k == 2 ? 6 : 8), fines[k].y() - s_.TextHeight(nombres[k]) / 2.0);
  }

 private:
  Superficie& s_;
  ModeloLosaFT& m_;
  EstadoGraficoLosaFT& e_;
  double S_;
  // Where each member's length and number stand, along X and along Y, while its section is placed.
  std::vector<PuestaRotulo> longitudes_[2], numeros_[2];
  // Every member's line, which a label carried across its own member stops short of.
  std::vector<QLineF> ejes_;
};

}  // namespace

const TrabajoBurbujasLosaF& UltimoTrabajoBurbujas() { return TrabajoBurbujas(); }

void DibujarLosa(Superficie& s, ModeloLosaFT& m, EstadoGraficoLosaFT& e, const QString& titulo) {
  TrabajoBurbujas() = {};
  s.Cls();
  if (s.Vacia()) return;
  if (ModoExportacion == 0) DibujarCuadricula(s, 80);
  if (m.NJuntas <= 0) return;
  FijarLetra(s, QStringLiteral("Tahoma"), 8);
  s.FijarForeColor(RGB(0, 0, 0));
  PrepararTransformacion(m, e, s.ScaleWidth(), s.ScaleHeight());
  PinturaLosaF pintura(s, m, e);
  const ModoVistaLosaF vista = e.ModoMarcadoLosaF;
  const bool lineasR = VistaDeLinea(vista) || e.NumeracionLineas != 0 || e.VerNumLineasTemporal == 1 ||
                       e.VerNumLineasFijar != 0;
  if (e.VerResortes != 0) pintura.Resortes();
  pintura.Miembros(titulo);
  if (vista == ModoVistaLosaF::Dimensiones || SeleccionaMiembros(e.ModoSeleccion)) pintura.MiembrosSeleccionados();
  pintura.RegistrarTramos();
  if (!VistaDeLinea(vista) && !lineasR) pintura.NombresEjes();
  if (lineasR) pintura.NumeracionLineas();
  pintura.EtiquetasMiembros();
  const bool numeros = e.NumerarJuntas != 0 || e.VerNumJuntasTemporal == 1;
  if (!numeros) pintura.Juntas();
  else pintura.NumerosJuntas();
  pintura.Columnas();
  if (e.ModoSeleccion == ModoSeleccionLosaF::Juntas) pintura.JuntasSeleccionadas();
  if (e.VerCargasColumnas == 1) pintura.CargasColumnas();
  pintura.EjesCoordenados();
  // The joint under the pointer, red, under its column as the hover repaints it.
  if (e.JuntaResaltada >= 1 && e.JuntaResaltada <= m.NJuntas) {
    ResaltarJunta(s, m, e);
    pintura.Columnas();
  }
  if (e.ModoGuardarGraficos) {
    LimitesProyectados(m, e);
    e.EscalaBase = EscalaAjuste(m, e.AnchoProyectado, e.AltoProyectado, s.ScaleWidth(), s.ScaleHeight());
    e.RecalcularEscala = e.RecalcularVista = 0;
  }
}

void ResaltarJunta(Superficie& s, const ModeloLosaFT& m, const EstadoGraficoLosaFT& e) {
  const int32_t j = e.JuntaResaltada;
  if (j < 1 || j > m.NJuntas || static_cast<size_t>(j) >= e.XP.size()) return;
  const int R = std::max(5, Px(5 * e.FactorTamano));
  const SelloDisco rojo(s, R, RGB(254, 0, 0), RGB(74, 0, 0), std::max(1, Px(R / 5.0)), Px(e.FactorTamano),
                        RGB(254, 208, 208), RGB(254, 208, 208));
  rojo.Estampar(PintorDispositivo(s), PixelJunta(e, j));
}

void DibujarSeccionTipoViga(Superficie& s, const TipoVigaLosaF& tipo, double fraccionAncho, double corrimiento) {
  s.Cls();
  if (s.Vacia()) return;
  s.FijarFontName(QStringLiteral("Tahoma"));
  DibujarCuadricula(s, 80);
  const double B = tipo.B, H = tipo.H;
  if (!(B > 0) || !(H > 0)) return;
  const double W = s.ScaleWidth(), Hp = s.ScaleHeight();
  const double k = std::min(fraccionAncho * W / B, 0.6 * Hp / H);
  s.FijarFontSize(8);
  const QString textoB = QStringLiteral("B = ") + Formato(B, QStringLiteral("0.000"));
  const QString textoH = QStringLiteral("H = ") + Formato(H, QStringLiteral("0.00"));
  // Where it is put, unless the depth's text would leave the picture: then the section moves left.
  const double x0 =
      Px(std::max(std::min((W - k * B) / 2 - corrimiento * W, W - 2 - s.TextWidth(textoH) - 18 - k * B), 2.0));
  const double y0 = Px((Hp - k * H) / 2);
  DibujarBordes(s, x0 + k * B / 2, y0 + k * H / 2, B, H, k, true, true, true, true);
  const int izq = Px(x0), der = Px(x0 + k * B), arr = Px(y0), aba = Px(y0 + k * H);
  const QPoint q[4] = {{izq, arr}, {der, arr}, {der, aba}, {izq, aba}};
  PoligonoLleno(s, q, 4, ColorConcretoDibujo, RGB(46, 61, 63));
  Cota(s, false, aba + 15, izq, der, aba + 5, aba + 25);
  Cota(s, true, der + 15, arr, aba, der + 5, der + 25);
  ColocarEtiqueta(s, textoB, Px(x0 + k * B / 2 - s.TextWidth(textoB) / 2.0), aba + 15 + 2, 0);
  ColocarEtiqueta(s, textoH, der + 15 + 3, Px(y0 + k * H / 2 - s.TextHeight(textoH) / 2.0), 0);
}

void DibujarMarcoSeccion(Superficie& s) {
  s.Cls();
  if (s.Vacia()) return;
  const int W = s.ScaleWidth(), Hh = s.ScaleHeight();
  // Light line second from the outside on the left and top, second from the inside elsewhere.
  const uint32_t arribaIzq[5] = {RGB(51, 106, 197), RGB(197, 215, 254), RGB(160, 192, 253), RGB(160, 192, 253), RGB(51, 106, 197)};
  const uint32_t abajoDer[5] = {RGB(51, 106, 197), RGB(160, 192, 253), RGB(160, 192, 253), RGB(197, 215, 254), RGB(51, 106, 197)};
  for (int k = 0; k < 5; ++k) {
    s.TrazarLinea(LapizSolido(1, arribaIzq[k]), k, k, k, Hh - k);
    s.TrazarLinea(LapizSolido(1, arribaIzq[k]), k, k, W - k, k);
    s.TrazarLinea(LapizSolido(1, abajoDer[k]), W - 1 - k, 1 + k, W - 1 - k, Hh - 1 - k);
    s.TrazarLinea(LapizSolido(1, abajoDer[k]), 1 + k, Hh - 1 - k, W - k, Hh - 1 - k);
  }
}

}  // namespace cimbra
