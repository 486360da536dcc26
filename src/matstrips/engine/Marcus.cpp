/*
 * Splits a panel's load between X and Y with a coefficient taken from the fourth power of the span
 * ratio, and returns early with a message and zero shares when the input is refused.
 */
#include "matstrips/engine/Marcus.h"

#include <cmath>

namespace cimbra {

RepartoMarcus CalcularMarcus(const PanoMarcus& pano) {
  RepartoMarcus r;
  if (!std::isfinite(pano.Carga) || !std::isfinite(pano.LX) || !std::isfinite(pano.LY)) {
    r.Mensaje = QStringLiteral("La carga y las longitudes del paño deben ser números.");
    return r;
  }
  // The switch below has no default, so another case would leave kx at 0 and put the whole load on
  // Y.
  if (pano.Caso < 1 || pano.Caso > 9) {
    r.Mensaje = QStringLiteral("El caso de Marcus debe estar entre 1 y 9.");
    return r;
  }
  // A panel without one of its spans has no load to split.
  if (!(pano.LX > 0.0) || !(pano.LY > 0.0)) {
    r.Mensaje = QStringLiteral("Las longitudes Lx y Ly del paño deben ser mayores que cero.");
    return r;
  }
  // For LX 4 and LY 5, p is 2.441 and case 1 gives kx = 2.441 / 3.441 = 0.709: the shorter span
  // carries more.
  const double p = std::pow(pano.LY / pano.LX, 4.0);
  const double q = std::pow(pano.LX / pano.LY, 4.0);
  double kx = 0.0;
  switch (pano.Caso) {
    case 1:
    case 2:
    case 3: kx = p / (p + 1.0); break;
    case 4: kx = 2.0 * p / (2.0 * p + 5.0); break;
    case 5: kx = 5.0 / (2.0 * q + 5.0); break;
    case 6: kx = 5.0 / (q + 5.0); break;
    case 7: kx = p / (p + 5.0); break;
    case 8: kx = 2.0 * p / (2.0 * p + 1.0); break;
    case 9: kx = 1.0 / (2.0 * q + 1.0); break;
  }
  r.CX = kx;
  r.CY = 1.0 - kx;
  r.WX = pano.Carga * r.CX;
  r.WY = pano.Carga * r.CY;
  return r;
}

}  // namespace cimbra
