#include "mat/engine/DiagramasLosaF.h"

#include <algorithm>
#include <cmath>

#include "core/engine/Redondeo.h"
#include "platform/drawing/ColorQt.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"

namespace cimbra {

namespace {

constexpr uint32_t kColorCorte = RGB(0, 90, 180);
constexpr uint32_t kColorMomento = RGB(200, 40, 40);
constexpr uint32_t kColorLineaBase = RGB(26, 33, 34);
constexpr uint32_t kColorDeformada = RGB(0, 130, 60);
constexpr uint32_t kColorRellenoCorte = RGB(205, 222, 240);
constexpr uint32_t kColorRellenoMomento = RGB(245, 212, 212);

int PixelDiagramaLosaF(double v) { return RedondearPixel(v); }

QString Numero(double v, int decimales = 2) { return QString::number(v, 'f', decimales); }

void Etiqueta(Superficie& sup, const QString& texto, int x, int y) {
  const QRect caja = CajaTexto(sup, texto, 0, 0, 0);
  ColocarEtiqueta(sup, texto, x - caja.width() / 2, y, 0);
}

// A band of the drawing: a base line at y0 with the values of each member plotted from it.
void Banda(Superficie& sup, const MarcoLineaLosaF& marco, const ModeloLosaFT& modelo, const LineaLosaF& linea,
           int y0, int alto, bool momento, uint32_t color, uint32_t relleno, const QString& nombre) {
  double maximo = 0;
  for (const auto& x : linea.Miembros)
    maximo = momento ? std::max({maximo, std::fabs(x.MomentoI), std::fabs(x.MomentoJ)})
                     : std::max({maximo, std::fabs(x.CorteI), std::fabs(x.CorteJ)});
  const double k = maximo > 0 ? alto / maximo : 0.0;
  sup.FijarForeColor(kColorLineaBase);
  ColocarEtiqueta(sup, nombre, marco.izquierda, y0 - alto - 18, 0);
  for (const auto& x : linea.Miembros) {
    const int xi = marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaI));
    const int xj = marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaJ));
    // Beam sign convention: shear Vi at i and −Vj at j upwards; moments −Mi at i and Mj at j,
    // drawn on the tension side (positive downwards).
    const double vi = momento ? -x.MomentoI : x.CorteI;
    const double vj = momento ? x.MomentoJ : -x.CorteJ;
    const int yi = momento ? PixelDiagramaLosaF(y0 + vi * k) : PixelDiagramaLosaF(y0 - vi * k);
    const int yj = momento ? PixelDiagramaLosaF(y0 + vj * k) : PixelDiagramaLosaF(y0 - vj * k);
    const QPoint p[4] = {{xi, y0}, {xi, yi}, {xj, yj}, {xj, y0}};
    sup.FijarFillColor(relleno);
    sup.FijarFillStyle(Superficie::RellenoSolido);
    const QPen antes = sup.SeleccionarLapiz(QPen(ColorQt(color)));
    sup.Poligono(p, 4);
    sup.SeleccionarLapiz(antes);
    sup.FijarFillStyle(Superficie::RellenoTransparente);
    sup.RegistrarObstaculo(QLineF(xi, yi, xj, yj), 1);
    sup.RegistrarObstaculo(QLineF(xi, y0, xi, yi), 1);
    sup.FijarForeColor(color);
    Etiqueta(sup, Numero(vi), xi + (xj - xi) / 4, yi + (yi >= y0 ? 3 : -16));
    Etiqueta(sup, Numero(vj), xj - (xj - xi) / 4, yj + (yj >= y0 ? 3 : -16));
  }
  LineaSimple(sup, marco.izquierda, y0, marco.derecha + 1, y0, kColorLineaBase);
  sup.RegistrarObstaculo(QLineF(marco.izquierda, y0, marco.derecha, y0), 1);
}

}  // namespace

int MarcoLineaLosaF::PixelX(double s) const {
  if (!(fin > inicio)) return izquierda;
  return PixelDiagramaLosaF(izquierda + (s - inicio) / (fin - inicio) * (derecha - izquierda));
}

double PosicionEnLinea(const ModeloLosaFT& modelo, const LineaLosaF& linea, int32_t junta) {
  if (junta < 1 || junta > modelo.NJuntas) return 0;
  return linea.Direccion == 0 ? modelo.XF[static_cast<size_t>(junta)] : modelo.YF[static_cast<size_t>(junta)];
}

MarcoLineaLosaF MarcoLinea(const Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea) {
  MarcoLineaLosaF m;
  bool primero = true;
  for (const auto& x : linea.Miembros)
    for (int32_t j : {x.JuntaI, x.JuntaJ}) {
      const double s = PosicionEnLinea(modelo, linea, j);
      m.inicio = primero ? s : std::min(m.inicio, s);
      m.fin = primero ? s : std::max(m.fin, s);
      primero = false;
    }
  m.izquierda = 70;
  m.derecha = std::max(m.izquierda + 1, sup.ScaleWidth() - 70);
  return m;
}

QString EtiquetaLineaLosaF(const ModeloLosaFT& modelo, int linea) {
  if (linea >= 1 && linea <= modelo.NEjesX) return QStringLiteral("LRX ( %1 ) Dirección X").arg(linea);
  return QStringLiteral("LRY ( %1 ) Dirección Y").arg(linea - modelo.NEjesX);
}

void DibujarLineaLosaF(Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea,
                       const std::vector<DisenoMiembroLosaF>& diseno, VistaDiagramaLosaF vista, const QString& titulo) {
  sup.Cls();
  if (sup.Vacia() || linea.Miembros.empty()) return;
  const MarcoLineaLosaF marco = MarcoLinea(sup, modelo, linea);
  const int alto = sup.ScaleHeight();
  sup.FijarFontSize(9);
  sup.FijarFontBold(true);
  sup.FijarForeColor(kColorLineaBase);
  ColocarEtiqueta(sup, titulo, marco.izquierda, 12, 0);
  sup.FijarFontBold(false);
  sup.FijarFontSize(8);

  // Joints with their numbers under the drawing.
  const int yJuntas = alto - 40;
  for (const auto& x : linea.Miembros)
    for (int32_t j : {x.JuntaI, x.JuntaJ}) {
      const int px = marco.PixelX(PosicionEnLinea(modelo, linea, j));
      LineaSimple(sup, px, yJuntas - 6, px, yJuntas + 7, kColorLineaBase);
    }
  LineaSimple(sup, marco.izquierda, yJuntas, marco.derecha + 1, yJuntas, kColorLineaBase);
  sup.RegistrarObstaculo(QLineF(marco.izquierda, yJuntas, marco.derecha, yJuntas), 1);
  sup.FijarForeColor(kColorLineaBase);
  for (size_t p = 0; p < linea.Miembros.size(); ++p) {
    const auto& x = linea.Miembros[p];
    if (p == 0) Etiqueta(sup, QString::number(x.JuntaI), marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaI)), yJuntas + 9);
    Etiqueta(sup, QString::number(x.JuntaJ), marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaJ)), yJuntas + 9);
  }

  const int util = yJuntas - 60;  // from y = 50 to the joints
  if (vista == VistaDiagramaLosaF::CortesMomentos) {
    const int banda = util / 2;
    Banda(sup, marco, modelo, linea, 50 + banda / 2, banda / 2 - 20, false, kColorCorte, kColorRellenoCorte,
          QStringLiteral("CORTES (tf)"));
    Banda(sup, marco, modelo, linea, 50 + banda + banda / 2 - 10, banda / 2 - 20, true, kColorMomento,
          kColorRellenoMomento, QStringLiteral("MOMENTOS (tf-m)"));
    return;
  }
  if (vista == VistaDiagramaLosaF::Deformada) {
    const int y0 = 50 + util / 2;
    double maximo = 0;
    for (const auto& x : linea.Miembros)
      maximo = std::max({maximo, std::fabs(x.DesplazamientoI), std::fabs(x.DesplazamientoJ)});
    const double k = maximo > 0 ? (util / 3.0) / maximo : 0.0;
    LineaAPI(sup, marco.izquierda, y0, marco.derecha + 1, y0, 1, 1, kColorLineaBase);
    sup.RegistrarObstaculo(QLineF(marco.izquierda, y0, marco.derecha, y0), 1);
    sup.FijarForeColor(kColorLineaBase);
    ColocarEtiqueta(sup, QStringLiteral("DEFORMADA (mm)"), marco.izquierda, 32, 0);
    sup.FijarForeColor(kColorDeformada);
    for (size_t p = 0; p < linea.Miembros.size(); ++p) {
      const auto& x = linea.Miembros[p];
      const int xi = marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaI));
      const int xj = marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaJ));
      // A settlement (positive DY) goes down.
      const int yi = PixelDiagramaLosaF(y0 + x.DesplazamientoI * k), yj = PixelDiagramaLosaF(y0 + x.DesplazamientoJ * k);
      LineaAPI(sup, xi, yi, xj, yj, 2, 0, kColorDeformada);
      sup.RegistrarObstaculo(QLineF(xi, yi, xj, yj), 2);
      if (p == 0) Etiqueta(sup, Numero(x.DesplazamientoI * 1000.0), xi, yi + 6);
      Etiqueta(sup, Numero(x.DesplazamientoJ * 1000.0), xj, yj + 6);
    }
    return;
  }
  // Design: the beam as a band, the steel over and under each end, the shear below the middle.
  const int yViga = 50 + util / 2 - 14, hViga = 28;
  sup.FijarForeColor(kColorLineaBase);
  ColocarEtiqueta(sup, QStringLiteral("ENVOLVENTE DE CORTES Y MOMENTOS"), marco.izquierda, 32, 0);
  for (size_t p = 0; p < linea.Miembros.size() && p < diseno.size(); ++p) {
    const auto& x = linea.Miembros[p];
    const auto& d = diseno[p];
    int xi = marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaI));
    int xj = marco.PixelX(PosicionEnLinea(modelo, linea, x.JuntaJ));
    // Along the line the end at the smaller position is the left one.
    const bool invertido = xi > xj;
    if (invertido) std::swap(xi, xj);
    const QPoint caja[4] = {{xi, yViga}, {xj, yViga}, {xj, yViga + hViga}, {xi, yViga + hViga}};
    sup.FijarFillColor(ColorConcretoRefuerzo);
    sup.FijarFillStyle(Superficie::RellenoSolido);
    sup.Poligono(caja, 4);
    sup.FijarFillStyle(Superficie::RellenoTransparente);
    for (int y : {yViga, yViga + hViga}) sup.RegistrarObstaculo(QLineF(xi, y, xj, y), 1);
    const double supIzq = invertido ? d.AsSupJ : d.AsSupI, supDer = invertido ? d.AsSupI : d.AsSupJ;
    const double infIzq = invertido ? d.AsInfJ : d.AsInfI, infDer = invertido ? d.AsInfI : d.AsInfJ;
    sup.FijarForeColor(kColorMomento);
    const int cuarto = (xj - xi) / 4;
    Etiqueta(sup, Numero(std::max(supIzq, 0.0)), xi + cuarto, yViga - 16);
    Etiqueta(sup, Numero(std::max(supDer, 0.0)), xj - cuarto, yViga - 16);
    Etiqueta(sup, Numero(std::max(infIzq, 0.0)), xi + cuarto, yViga + hViga + 3);
    Etiqueta(sup, Numero(std::max(infDer, 0.0)), xj - cuarto, yViga + hViga + 3);
    sup.FijarForeColor(kColorCorte);
    const QString corte = d.OpcionE ? (d.BarraEstribo == 0 ? QStringLiteral("E 3/8@") : QStringLiteral("E 1/2@")) +
                                          Numero(d.Separacion, 0) + QLatin1Char(' ') + QString::number(d.Ramas) +
                                          QLatin1Char('R')
                                    : (d.ExcedeVc ? d.Mensaje : QStringLiteral("Vu ≤ Vc"));
    Etiqueta(sup, corte, (xi + xj) / 2, yViga + hViga + 22);
  }
  sup.FijarForeColor(kColorLineaBase);
  ColocarEtiqueta(sup, QStringLiteral("As (cm2) arriba y abajo de cada extremo; corte al centro de cada miembro"),
                  marco.izquierda, yViga + hViga + 60, 0);
}

}  // namespace cimbra
