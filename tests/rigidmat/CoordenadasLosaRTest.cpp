// The coordinate boxes of the rigid mat's outline vertices, hole vertices and additional points, at
// every size the plan is drawn at: each box at its place centred above its circle, or led to from
// its circle by a leader that crosses nothing and runs along no edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "Apoyo.h"
#include "PasosVentana.h"
#include "VentanaProyecto.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/VistaDibujo.h"
#include "rigidmat/engine/AnalisisLosaR.h"
#include "rigidmat/engine/DatosLosaR.h"
#include "rigidmat/engine/GraficoLosaR.h"
#include "rigidmat/ui/LosaR.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

struct Circulo {
  QPointF centro;
  double radio;
};

bool Dentro(QPointF p, const QRect& c) {
  return p.x() > c.left() + 0.5 && p.x() < c.right() + 0.5 && p.y() > c.top() + 0.5 && p.y() < c.bottom() + 0.5;
}

// A number in a numbered circle: one or two digits, asked centred on its point.
bool EsNumero(const EtiquetaColocada& e) { return !e.texto.isEmpty() && e.texto.size() <= 2 && e.texto.front().isDigit(); }
Circulo CirculoDe(const EtiquetaColocada& n) {
  return {QPointF(n.pedido) + QPointF(n.caja.width() / 2.0, n.caja.height() / 2.0), static_cast<double>(n.caja.height())};
}

// The outlines through the numbered circles of `s`, in their order; a "1" starts another outline.
void BordesDeLosCirculos(const Superficie& s, std::vector<QLineF>& bordes) {
  std::vector<QPointF> vertices;
  const auto cerrar = [&] {
    for (size_t i = 0; vertices.size() > 2 && i < vertices.size(); ++i) bordes.emplace_back(vertices[i], vertices[(i + 1) % vertices.size()]);
    vertices.clear();
  };
  for (const auto& e : s.Etiquetas())
    if (EsNumero(e)) {
      if (e.texto == QStringLiteral("1")) cerrar();
      vertices.push_back(CirculoDe(e).centro);
    }
  cerrar();
}

// The angle in degrees between the directions u and v, 0 to 180.
double Grados(QPointF u, QPointF v) {
  const double l = std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
  return l > 0 ? std::acos(std::clamp(QPointF::dotProduct(u, v) / l, -1.0, 1.0)) * 180 / M_PI : 0;
}

// What is wrong with the coordinate boxes placed on `s`; `plano` is the bare plan drawn at the same
// size, which shows where the columns and the axis arrows lie, and `bordes` the slab's and the
// holes' edges.
QStringList FaltasDeCoordenadas(const Superficie& s, const QImage& plano, const std::vector<QLineF>& bordes,
                                int* sinLider = nullptr) {
  QStringList faltas;
  const auto& et = s.Etiquetas();
  std::vector<Circulo> circulos;
  for (const auto& e : et)
    if (EsNumero(e)) circulos.push_back(CirculoDe(e));
  const int res = s.Resolucion();
  const QColor columna(176, 193, 198), contornoColumna(26, 33, 34);
  const auto ocupado = [&](QPointF p) {
    const QPoint q(static_cast<int>(std::floor(p.x() * res)), static_cast<int>(std::floor(p.y() * res)));
    if (!plano.valid(q)) return false;
    const QColor c = plano.pixelColor(q);
    if (c == columna || c == QColor(254, 227, 171) || c == QColor(77, 57, 0)) return true;
    // The columns' outline is the slab's colour too: it is a column's where a column's face lies by it.
    for (int dy = -2 * res; c == contornoColumna && dy <= 2 * res; ++dy)
      for (int dx = -2 * res; dx <= 2 * res; ++dx)
        if (plano.valid(q + QPoint(dx, dy)) && plano.pixelColor(q + QPoint(dx, dy)) == columna) return true;
    return false;
  };
  for (size_t i = 0; i < et.size(); ++i) {
    const EtiquetaColocada& e = et[i];
    if (!e.texto.startsWith('(')) continue;
    const QString que = '"' + e.texto + '"';
    if (i == 0 || !EsNumero(et[i - 1])) {
      faltas << que + " follows no circle's number";
      continue;
    }
    const Circulo suyo = CirculoDe(et[i - 1]);
    const int letra = et[i - 1].caja.height(), aire = std::max(2, static_cast<int>(std::lround(letra / 4.0)));
    // Asked centred above its circle.
    const QRect pedida = e.caja.translated(e.pedido - e.colocado);
    if (std::abs(pedida.center().x() + 0.5 - suyo.centro.x()) > 1.5 || pedida.bottom() >= suyo.centro.y() - suyo.radio)
      faltas << que + " not asked centred above its circle";
    const QPoint movida = e.colocado - e.pedido;
    const bool enSuSitio = std::max(std::abs(movida.x()), std::abs(movida.y())) <= aire;
    // Only where the surface found no led place may a moved box stand unled (where it reads as its own).
    if (!enSuSitio && e.lider.size() < 2 && e.despejada)
      faltas << que + QStringLiteral(" moved (%1, %2) with no leader").arg(movida.x()).arg(movida.y());
    if (!enSuSitio && e.lider.size() < 2 && !e.despejada && sinLider) ++*sinLider;
    if (e.lider.isEmpty()) {
      const double propia = DistanciaACaja(suyo.centro, e.caja) - suyo.radio;
      for (const Circulo& c : circulos)
        if (c.centro != suyo.centro && DistanciaACaja(c.centro, e.caja) - c.radio <= propia)
          faltas << que + " stands nearer another point's circle than its own, with no leader";
    }
    if (e.lider.size() >= 2) {
      if (std::abs(QLineF(e.lider.first(), suyo.centro).length() - suyo.radio) > 2.5)
        faltas << que + "'s leader does not leave its circle's edge";
      const double hueco = DistanciaACaja(e.lider.last(), e.caja);
      if (hueco < 1 || hueco > aire + 1) faltas << que + QStringLiteral("'s leader ends %1 px from its box").arg(hueco);
      const QRect lienzo(0, 0, s.ScaleWidth(), s.ScaleHeight());
      for (const QPointF& p : e.lider)
        if (lienzo.contains(e.caja) && !lienzo.contains(p.toPoint())) faltas << que + "'s leader runs off the surface";
      for (qsizetype t = 0; t + 1 < e.lider.size(); ++t) {
        const QLineF tramo(e.lider[t], e.lider[t + 1]);
        // A bend reads as one where it turns 30 to 90 degrees: less, as a kink; more, as a hairpin.
        if (t > 0) {
          const double giro = Grados(e.lider[t] - e.lider[t - 1], tramo.p2() - tramo.p1());
          if (giro < 29 || giro > 91) faltas << que + QStringLiteral("'s leader turns %1 degrees at its bend").arg(giro, 0, 'f', 0);
        }
        // Within a letter of an edge, or of its line carried on by the longest leader, and at less
        // than 30 degrees to it, a stretch reads as running along that edge.
        for (const QLineF& b : bordes) {
          const double mas = 8.0 * letra / std::max(1.0, b.length());
          const QLineF linea(b.pointAt(-mas), b.pointAt(1 + mas));
          const double grados = std::min(Grados(tramo.p2() - tramo.p1(), b.p2() - b.p1()), Grados(tramo.p2() - tramo.p1(), b.p1() - b.p2()));
          const double lejos = DistanciaEntreTramos(tramo, linea);
          if (grados < 29 && lejos < letra - 1) {
            faltas << que + QStringLiteral("'s leader runs along an edge (%1 degrees, %2 px)").arg(grados, 0, 'f', 0).arg(lejos, 0, 'f', 1);
            break;
          }
        }
        // Nearer another circle than twice its letters' air, it reads as that circle's.
        for (const Circulo& c : circulos) {
          const double lejos = DistanciaATramo(c.centro, tramo.p1(), tramo.p2()) - c.radio;
          if (c.centro != suyo.centro && lejos < 2 * aire - 0.5)
            faltas << que + QStringLiteral("'s leader passes %1 px from another circle").arg(lejos, 0, 'f', 1);
        }
        const int muestras = std::max(2, static_cast<int>(std::ceil(tramo.length() * 2)));
        bool falla = false;
        for (int k = 0; k <= muestras && !falla; ++k) {
          const QPointF p = tramo.pointAt(static_cast<double>(k) / muestras);
          if (ocupado(p)) {
            faltas << que + "'s leader crosses a column or an axis arrow";
            falla = true;
          }
          for (size_t j = 0; j < et.size() && !falla; ++j)
            if (j != i && j + 1 != i && Dentro(p, et[j].caja)) {
              faltas << que + "'s leader crosses \"" + et[j].texto + '"';
              falla = true;
            }
          if (!falla && Dentro(p, e.caja)) {
            faltas << que + "'s leader enters its own box";
            falla = true;
          }
        }
        for (size_t j = 0; j < et.size() && !falla; ++j)
          for (qsizetype u = 0; j != i && u + 1 < et[j].lider.size() && !falla; ++u) {
            QPointF x;
            if (tramo.intersects(QLineF(et[j].lider[u], et[j].lider[u + 1]), &x) == QLineF::BoundedIntersection) {
              faltas << que + "'s leader crosses the leader of \"" + et[j].texto + '"';
              falla = true;
            }
          }
      }
    }
    for (const Circulo& c : circulos)
      if (DistanciaACaja(c.centro, e.caja) < c.radio) faltas << que + " overlaps a circle";
    for (size_t j = i + 1; j < et.size(); ++j)
      if (et[j].texto.startsWith('(') && et[j].caja.intersects(e.caja)) faltas << que + " overlaps \"" + et[j].texto + '"';
  }
  return faltas;
}

// A 10 × 8 m slab with a 2 × 1 m hole 0.4 m under its top edge, a column at its right corner, and
// two additional points, one beside the hole.
DatosLosaRT LosaConHuecoJuntoAlBorde() {
  DatosLosaRT l;
  l.Nombre = QStringLiteral("HUECO");
  l.VerticesP = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
  l.VerticesN = {{{4, 6.6}, {6, 6.6}, {6, 7.6}, {4, 7.6}}};
  l.Adicionales = {{6.5, 7}, {2, 4}};
  l.H = 0.6;
  for (const auto& [x, y] : {std::pair{1.0, 1.0}, {9.0, 1.0}, {6.6, 7.4}, {1.0, 7.0}}) {
    ColumnaLosaR c;
    c.x = x;
    c.Y = y;
    c.P = 50;
    c.AX = c.AY = 0.4;
    l.Columnas.push_back(c);
  }
  DatosGeneralesDisenoT g;
  g.Qadm = 2;
  g.FC = 250;
  g.D8 = 0.05;
  QString error;
  EXPECT_TRUE(AnalizarLosaR(l, g, &error)) << error.toStdString();
  return l;
}

class CoordenadasLosaR : public prueba::VentanaProyecto {};

}  // namespace

// Views 6, 7 and 8 of the sample's LR-1 and LR-2 and of a slab with a hole by its edge and a column,
// on the window's drawing at four screens, on plain surfaces and on the printed picture, at zoom 1
// and zoomed in. At 1366 × 768 and 1024 × 768 LR-1's hole is walled in by the slab's edge, the top
// row of columns and the boxes already placed: "(7.00, 10.00) m" stood over vertex 3 unled.
TEST_F(CoordenadasLosaR, CajasEnSuSitioOConLiderLibre) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("losar-coordenadas")));
  FijarProyecto(archivo);
  LosaR w;
  w.show();
  QApplication::processEvents();
  struct Tamano {
    QString que;
    QSize lienzo;
    int resolucion;
  };
  std::vector<Tamano> tamanos;
  for (const QSize& pantalla : {QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)}) {
    prueba::DejarEn(w, pantalla);
    tamanos.push_back({QStringLiteral("window at %1x%2").arg(pantalla.width()).arg(pantalla.height()),
                       QSize(w.Picture1->Dibujo().ScaleWidth(), w.Picture1->Dibujo().ScaleHeight()), 1});
  }
  for (const QSize& lienzo : {QSize(600, 450), QSize(797, 659), QSize(900, 700), QSize(1400, 1000)})
    tamanos.push_back({QStringLiteral("surface %1x%2").arg(lienzo.width()).arg(lienzo.height()), lienzo, 1});
  tamanos.push_back({QStringLiteral("printed"), QSize(700, 810), ResolucionGraficosReporte});

  std::vector<std::pair<QString, DatosLosaRT>> losas;
  for (int fila : {1, 2}) {
    w.ColoqueElemento(fila);
    losas.push_back({DatosLosaR.Nombre, DatosLosaR});
  }
  losas.push_back({QStringLiteral("hole by the edge"), LosaConHuecoJuntoAlBorde()});
  const DatosGeneralesDisenoT generales = DatosGeneralesDiseno;
  const double zoom = FactorZoom;
  for (const auto& [nombre, losa] : losas)
    for (const Tamano& t : tamanos)
      for (double z : {1.0, 1.5}) {
        FactorZoom = z;
        Superficie plano(t.lienzo.width(), t.lienzo.height());
        plano.FijarResolucion(t.resolucion);
        DibujarLosaR(plano, losa, generales, VistasLosaRT{});
        const QImage columnas = plano.Imagen();
        std::vector<std::unique_ptr<Superficie>> vistas;
        std::vector<QLineF> bordes;
        for (int vista : {6, 7, 8}) {
          vistas.push_back(std::make_unique<Superficie>(t.lienzo.width(), t.lienzo.height()));
          vistas.back()->FijarResolucion(t.resolucion);
          DibujarLosaR(*vistas.back(), losa, generales, FlagsVistaLosaR(vista));
          if (vista != 8) BordesDeLosCirculos(*vistas.back(), bordes);
        }
        for (int vista : {6, 7, 8}) {
          const Superficie& s = *vistas[vista - 6];
          int sinLider = 0;
          const QStringList faltas = FaltasDeCoordenadas(s, columnas, bordes, &sinLider);
          // The whole plan always leaves a led place; a zoomed one may cut a corner's room away.
          if (z == 1.0) {
            EXPECT_EQ(sinLider, 0) << nombre.toStdString() << ", " << t.que.toStdString() << ", view " << vista
                                   << ": boxes moved with no leader";
          } else if (sinLider > 0) {
            std::printf("%s, %s, zoom %g, view %d: %d box(es) unled, no led place\n", qPrintable(nombre), qPrintable(t.que), z,
                        vista, sinLider);
          }
          EXPECT_TRUE(faltas.isEmpty()) << nombre.toStdString() << ", " << t.que.toStdString() << " (" << t.lienzo.width()
                                        << "x" << t.lienzo.height() << "), zoom " << z << ", view " << vista << ":\n  "
                                        << faltas.join("\n  ").toStdString();
        }
      }
  FactorZoom = zoom;
}
