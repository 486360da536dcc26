#include "pilecaps/engine/ReaccionesCabezal.h"

#include <cmath>

#include "core/engine/Limites.h"

namespace cimbra {

std::vector<FilaReaccion> LeerReaccionesCabezal(Conexion& conexion, QString* error) {
  // A footing side of no use here: qadm 0 makes the reader skip it.
  std::vector<FilaReaccion> filas = LeerReaccionesServicio(conexion, 0.0, 1.0, 0.0, 0.0, error);
  size_t inicio = 0;
  while (inicio < filas.size()) {
    size_t fin = inicio + 1;
    while (fin < filas.size() && filas[fin].Eje == filas[inicio].Eje) ++fin;
    double mayor = 0;
    size_t marcada = fin;
    for (size_t i = inicio; i < fin; ++i) {
      filas[i].Marcada = false;
      if (filas[i].P > mayor) {
        mayor = filas[i].P;
        marcada = i;
      }
    }
    if (marcada < fin) filas[marcada].Marcada = true;
    inicio = fin;
  }
  return filas;
}

bool CapturarReaccionCabezal(double p, double mx, double my, DatosCabezalT& c) {
  for (double v : {p, mx, my})
    if (!std::isfinite(v) || std::abs(v) > MaximoCajaReal) return false;
  c.P = std::abs(p);
  c.MX = mx;
  c.MY = my;
  return true;
}

}  // namespace cimbra
