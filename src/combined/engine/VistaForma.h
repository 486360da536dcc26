#pragma once
// What the trapezoidal, two-rectangle and strap-beam views share: their colours, the column
// stub's height, the view `VistaForma` that places their labels last, and the fitted scale.
#include <QFont>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "combined/engine/PiezasGraficoCombinadas.h"
#include "platform/drawing/EtiquetasPendientes.h"

namespace cimbra {

constexpr uint32_t kNegroForma = RGB(0, 0, 0);
constexpr uint32_t kColorCorteForma = RGB(0, 0, 255);
constexpr uint32_t kColorMomentoForma = RGB(255, 0, 0);
// Height of a column stub above the footing in every elevation, m of drawing.
constexpr double kAltoPedestal = 0.8;

// One view of a combined footing: u metres along it from its left end, v metres above the
// underside of the elevation (below it when negative). Labels are measured when asked for and
// placed at the end, once every body, bar and line they must avoid has been drawn.
class VistaForma : public VistaDibujo {
 public:
  VistaForma(Superficie& sup, double s, double z, double xIzquierda, double yBase)
      : VistaDibujo{s, z, xIzquierda, yBase}, sup(sup), etiquetas_(sup, z) {}

  Superficie& sup;

  template <typename F>
  void Texto(const QString& t, double puntos, F posicion, double angulo = 0, bool subrayado = false) {
    etiquetas_.Texto(t, puntos, posicion, angulo, subrayado);
  }
  // A leader from the pixel (x, y) to the label measured last, drawn once the label is placed.
  void Lider(double x, double y) { etiquetas_.Lider(x, y); }
  // The label measured last may cross the registered `lineas` and keeps inside `zona` where it can.
  void Cruzables(std::vector<QLineF> lineas, const QRect& zona) { etiquetas_.Cruzables(std::move(lineas), zona); }
  // The label measured last looks for its place across the whole of `zona` (a bar's side of it)
  // before anywhere else.
  void ZonaEntera(const QRect& zona) { etiquetas_.ZonaEntera(zona); }
  // The label measured last, where its zone has no free place, stands there over lines before it
  // looks outside.
  void SobreLineasEnZona() { etiquetas_.SobreLineasEnZona(); }
  // The label measured last, moved further than its own air, keeps a line clear all round it from
  // the labels placed before it.
  void RenglonLibre() { etiquetas_.RenglonLibre(); }
  // How many labels are measured so far (the next one is the Guardadas()-th, from 0).
  size_t Guardadas() const { return etiquetas_.Guardadas(); }
  // The label measured last keeps a line clear of the `anterior`-th where that one stands off the
  // pixel columns desde..hasta, in `zona` first (EtiquetasPendientes::ApartadaDe).
  void ApartadaDe(size_t anterior, int desde, int hasta, const QRect& zona) {
    etiquetas_.ApartadaDe(anterior, desde, hasta, zona);
  }
  // Zoomed or panned, its labels are placed as the view laid out whole placed them
  // (EtiquetasPendientes::ComoEnVistaEntera).
  void ComoEnVistaEntera() { etiquetas_.ComoEnVistaEntera(); }
  // The label measured last is written where asked, with no search for a place.
  void Fija() { etiquetas_.Fija(); }
  // The label measured last stands wholly on the surface or wholly off it, never cut by its left or
  // right edge (EtiquetasPendientes::EnteraOFuera).
  void EnteraOFuera() { etiquetas_.EnteraOFuera(); }
  // Centred on the pixel column xc, its top at the pixel row y (its bottom there when `encima`);
  // returns the label's height in pixels.
  double Centrado(const QString& t, double xc, double y, bool encima = false) {
    double alto = 0;
    Texto(t, 8, [&](MedidaCombinada m) {
      alto = m.h;
      return QPointF(xc - m.w / 2.0, encima ? y - m.h : y);
    });
    return alto;
  }

  void Linea(int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color) {
    LineaObstaculo(sup, x1, y1, x2, y2, ancho, estilo, color);
  }
  void Barra(double u1, double v1, double u2, double v2, int ancho = 0) {
    Linea(X(u1), Y(v1), X(u2), Y(v2), ancho > 0 ? ancho : std::max(1, pxc(z)), 0, kNegroForma);
  }
  // A bar with 0.15 m hooks at both ends, turned towards `gancho` (+1 up, -1 down).
  void BarraConGanchos(double u1, double u2, double v, int gancho, int ancho = 0) {
    Barra(u1, v, u2, v, ancho);
    Barra(u1, v, u1, v + 0.15 * gancho, ancho);
    Barra(u2, v, u2, v + 0.15 * gancho, ancho);
  }

  void Cuerpo(double u1, double v1, double u2, double v2, bool izq, bool der, bool arr, bool aba, bool refuerzo = false) {
    DibujarCuerpo(sup, {Xd(u1), Yd(v1), Xd(u2), Yd(v2), (Xd(u1) + Xd(u2)) / 2.0, (Yd(v1) + Yd(v2)) / 2.0,
                        std::fabs(u2 - u1), std::fabs(v2 - v1), izq, der, arr, aba},
                  s, refuerzo);
  }
  // A plan body from pixel corners, outlined and registered as an obstacle.
  void Poligono(const std::vector<QPoint>& p, bool refuerzo = false, uint32_t contorno = ColorContornoDibujo) {
    PoligonoObstaculo(sup, p.data(), int(p.size()), refuerzo ? ColorConcretoRefuerzo : ColorConcretoDibujo, contorno,
                      refuerzo);
  }
  // A hatched column section in plan, centred on the pixel row yc.
  void Seccion(double u1, double u2, double yc, double ay, bool refuerzo = false) {
    const int ya = pxc(yc + ay / 2.0 * s), yb = pxc(yc - ay / 2.0 * s);
    DibujarCuerpo(sup, {Xd(u1), double(ya), Xd(u2), double(yb), (Xd(u1) + Xd(u2)) / 2.0, yc, u2 - u1, ay, true, true,
                        true, true},
                  s, refuerzo);
    DibujarTrama(sup, X(u1), ya, X(u2), yb);
  }

  // A horizontal dimension on the pixel row y from u1 to u2, its ticks 0.3 m either side of it
  // and its value centred under the line, its top on it.
  void CotaH(double u1, double u2, double y, double valor) {
    const int yl = pxc(y);
    Cota(sup, false, yl, X(u1), X(u2), pxc(y - 0.3 * s), pxc(y + 0.3 * s));
    Centrado(Dos(valor), (Xd(u1) + Xd(u2)) / 2.0, yl);
  }
  // A vertical dimension on the pixel column x from pixel row y1 to y2, ticks 0.2 m either side,
  // its value reading up, centred on it, its left edge at xRotulo(its measure).
  template <typename F>
  void CotaV(int x, int y1, int y2, double valor, F xRotulo) {
    Cota(sup, true, x, y1, y2, pxc(x - 0.2 * s), pxc(x + 0.2 * s));
    Texto(Dos(valor), 8, [&](MedidaCombinada m) { return QPointF(xRotulo(m), pxc((y1 + y2) / 2.0) + m.w / 2.0); }, 90);
  }
  // The name of a bar line, left of the footing's end on the pixel row y.
  void NombreBarra(const QString& t, int y) {
    Texto(t, 8, [&](MedidaCombinada m) { return QPointF(Xd(-0.15) - m.w, y - m.h / 2.0); });
  }

  // The element's title, underlined, and the view's name under it, flush with the pixel column x.
  // The title and the view's name under it start together at x, or early enough for the title
  // to end inside the drawing drawn whole.
  // The two are placed as one block: where either's place is taken they move together.
  void Titulos(const QString& titulo, const QString& vista, double x, double y) {
    const QFont antes = sup.Font();
    sup.FijarFontUnderline(true);
    const double inicio = InicioDentro(sup, x, MedirTexto(sup, titulo, 9, z).w);
    const QFont letraTitulo = sup.Font();
    sup.FijarFontUnderline(false);
    MedirTexto(sup, vista, 8, z);
    const QFont letraVista = sup.Font();
    sup.FijarFont(antes);
    const int xi = RedondearPixel(inicio);
    etiquetas_.Bloque({{titulo, QPoint(xi, RedondearPixel(y)), letraTitulo},
                       {vista, QPoint(xi, RedondearPixel(y + 20 * z)), letraVista}});
  }

  void Colocar() {
    sup.FijarFontBold(false);
    etiquetas_.Colocar();
  }

 private:
  EtiquetasPendientes etiquetas_;
};

// The scale that fits `ancho` x `alto` metres of drawing into the given share of the surface.
inline bool EscalaForma(Superficie& sup, double ancho, double alto, double fx, double fy, double& s, double& z) {
  const double sx = sup.ScaleWidth() * fx / ancho, sy = sup.ScaleHeight() * fy / alto;
  return EscalarDibujo(std::min(sx, sy), s, z);
}

}  // namespace cimbra
