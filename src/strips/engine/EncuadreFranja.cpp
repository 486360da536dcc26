/*
 * Sizes a strip by fixed shares of the drawing surface, then sets its values over the drawing.
 * EncuadrarFranja has to succeed first, because the boxes take their margins and text factor from
 * the frame it fills. Boxes are drawn at once and register their outlines, whereas labels wait in
 * RotulosFranja until Colocar, when the lines around them are already known.
 */
#include "strips/engine/EncuadreFranja.h"

#include <QLineF>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

namespace {

constexpr uint32_t kContornoCaja = RGB(31, 66, 139);
constexpr uint32_t kTextoBotonEncuadre = 0x80000012u;  // the system's button-text colour

}  // namespace

bool EncuadrarFranja(Superficie& sup, const std::vector<double>& luces, double ax1, double axn,
                     const EncuadreFranja& e, MarcoFranja& m) {
  double L = 0;
  if (!IniciarMarcoFranja(sup, luces, ax1, axn, L)) return false;
  // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
  if (!(e.altura > 0.0) || !std::isfinite(e.altura) || !std::isfinite(e.alto) || !(e.divisor > 0.0))
    return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBotonEncuadre));
  const double W = sup.ScaleWidth(), Hp = sup.ScaleHeight();
  double s = 0;
  // The tighter direction governs: W = 1000, kx = 0.8, L = 9 allow 80, while Hp = 600, ky = 0.8,
  // altura = 4 allow 120, so 80 is passed on.
  if (!EscalarDibujo(std::min(W * e.kx / (L + 1.0), Hp * e.ky / e.altura), s)) return false;
  LlenarMarcoFranja(m, s, 1.0, W, Hp,
                    RedondearPixel(RedondearPixel(Hp / 2.0 + e.alto * s + DesplazamientoY) - Hp / e.divisor), luces,
                    ax1, L, axn);
  return true;
}

void ColocarCajasFranja(Superficie& sup, const MarcoFranja& m, const std::vector<CajaFranja>& cajas) {
  const int mx = RedondearPixel(10 * m.E), my = RedondearPixel(4 * m.E);
  const QRect lienzo(0, 0, sup.ScaleWidth(), sup.ScaleHeight());
  for (const CajaFranja& c : cajas) {
    const MedidaTexto md = MedirTexto(sup, c.texto, c.puntos, m.F);
    const int tw = md.w, th = md.h;
    const int x = RedondearPixel(c.xc - tw / 2.0), y = RedondearPixel(c.yc - th / 2.0);
    const QRect pedida(x - mx, y - my, tw + 2 * mx, th + 2 * my);
    // One pixel of air around the outline, so that two boxes never share an edge.
    auto libre = [&](const QRect& r) { return CajaLibre(sup, r.adjusted(-1, -1, 1, 1)); };
    QRect caja = pedida;
    if (!libre(caja)) {
      // For a height of 20 the tries are 22 down, 22 up, 44 down and so on to 88. If none is free
      // and inside the surface, the box stays where it was asked for.
      const int paso = pedida.height() + 2;
      for (int k = 1; k <= 4; ++k) {
        const QRect abajo = pedida.translated(0, k * paso), arriba = pedida.translated(0, -k * paso);
        if (lienzo.contains(abajo) && libre(abajo)) {
          caja = abajo;
          break;
        }
        if (lienzo.contains(arriba) && libre(arriba)) {
          caja = arriba;
          break;
        }
      }
    }
    // QRect's right() and bottom() fall one pixel short of left + width and top + height, so the
    // corners are built from the size.
    const QPoint p[4] = {caja.topLeft(), {caja.left() + caja.width(), caja.top()},
                         {caja.left() + caja.width(), caja.top() + caja.height()}, {caja.left(), caja.top() + caja.height()}};
    sup.FijarFillColor(c.relleno);
    sup.FijarFillStyle(Superficie::RellenoSolido);
    const QPen previo = sup.SeleccionarLapiz(LapizGDI(1, 0, kContornoCaja));
    sup.Poligono(p, 4);
    sup.SeleccionarLapiz(previo);
    sup.FijarFillStyle(Superficie::RellenoTransparente);
    // The text takes the same shift as its box. The outline is registered only afterwards, so it
    // holds off later labels and not this one.
    ColocarEtiqueta(sup, c.texto, x + caja.left() - pedida.left(), y + caja.top() - pedida.top(), 0);
    RegistrarContorno(sup, p, 4);
  }
}

// Draws nothing; size and weight are copied now because the font may change before Colocar.
void RotulosFranja::Pedir(const Superficie& sup, const QString& texto, int x, int y, double angulo) {
  pedidos_.push_back({texto, x, y, angulo, sup.FontSize(), sup.Font().bold()});
}

void RotulosFranja::Colocar(Superficie& sup) {
  sup.FijarFontUnderline(false);
  for (const Pedido& p : pedidos_) {
    sup.FijarFontBold(p.negrita);
    sup.FijarFontSize(p.puntos);
    ColocarEtiqueta(sup, p.texto, p.x, p.y, p.angulo);
  }
  pedidos_.clear();
  sup.FijarFontSize(8);
  sup.FijarFontBold(false);
}

}  // namespace cimbra
