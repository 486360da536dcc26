#pragma once
// The second frame of the strip drawings, for the mat strip and the foundation beam: the strip is
// placed by fixed proportions of the surface, with no fit to what stands above and below it, and
// its values can stand in filled boxes.
//
//   s  = min(ScaleWidth x kx / (L + 1), ScaleHeight x ky / altura) x FactorZoom, L the sum of the spans
//   x0 = round(ScaleWidth / 2 + DesplazamientoX)
//   y0 = round(round(ScaleHeight / 2 + alto x s + DesplazamientoY) - ScaleHeight / divisor)
//
// y0 is the underside of the strip; the drawn length Lt runs from the outer face of the first
// column (ax1 / 2 before axis 1) to that of the last, centred on x0. EscalaDibujo is written as in
// the other strip views, and every symbol unit of the frame (m.V, m.E) is the zoom ratio E.
#include <QString>

#include <cstdint>
#include <vector>

#include "strips/engine/GraficoFranjas.h"

namespace cimbra {

struct EncuadreFranja {
  double kx = 0.8;      // share of the width over L + 1 m
  double ky = 0.8;      // share of the height over `altura` m
  double altura = 1;    // m
  double alto = 0;      // m, the strip's height added to the centre row
  double divisor = 4;   // the underside stands ScaleHeight / divisor above that row
};

// Clears, grids on screen, and sets the frame of the strip whose spans are `luces` (1..n). False
// when there is nothing to draw (no span, a span or size that is no positive number, an empty surface).
bool EncuadrarFranja(Superficie& sup, const std::vector<double>& luces, double ax1, double axn,
                     const EncuadreFranja& encuadre, MarcoFranja& m);

// A value in a box: the text centred at (xc, yc) at `puntos` x FactorTexto, in a rectangle 10·E
// wider and 4·E taller on each side, filled with `relleno` and outlined in RGB(31, 66, 139).
struct CajaFranja {
  QString texto;
  int xc = 0, yc = 0;
  double puntos = 8;
  uint32_t relleno = 0;
};

// Draws the boxes in order, each with its text through ColocarEtiqueta. A box whose place is
// taken by an earlier box, label or line moves down or up by whole box heights (the nearest free
// row, down first), so that no box covers another's value; its outline then keeps later labels off.
void ColocarCajasFranja(Superficie& sup, const MarcoFranja& m, const std::vector<CajaFranja>& cajas);

// The labels of a framed view, asked for as the view draws and placed when it ends, so that each
// keeps clear of every line and body of the view; each keeps the size and weight it was asked with.
class RotulosFranja {
 public:
  void Pedir(const Superficie& sup, const QString& texto, int x, int y, double angulo);
  // Through ColocarEtiqueta in the order asked; leaves the font at 8 points, plain.
  void Colocar(Superficie& sup);

 private:
  struct Pedido {
    QString texto;
    int x, y;
    double angulo, puntos;
    bool negrita;
  };
  std::vector<Pedido> pedidos_;
};

}  // namespace cimbra
