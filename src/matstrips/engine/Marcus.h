#pragma once
// Marcus split of a slab panel's uniform load between its two spanning
// directions, for the nine edge-support cases of the calculator's legend.
#include <QString>

namespace cimbra {

struct PanoMarcus {
  double Carga = 0.0;  // W, tf/m²
  int Caso = 1;        // edge-support case 1..9
  double LX = 0.0;     // m
  double LY = 0.0;     // m
};

struct RepartoMarcus {
  double CX = 0.0;  // kx
  double CY = 0.0;  // ky = 1 − kx
  double WX = 0.0;  // tf/m, kx·W
  double WY = 0.0;  // tf/m, ky·W
  QString Mensaje;  // why the panel was refused; empty when it was split
  bool Correcto() const { return Mensaje.isEmpty(); }
};

// A panel with LX or LY not above 0, a case outside 1..9 or a value that is no
// number is refused with a message and gets no load in either direction.
RepartoMarcus CalcularMarcus(const PanoMarcus& pano);

}  // namespace cimbra
