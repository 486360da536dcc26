/*
 * Reads the building's service reactions, flags the governing row of each axis for the user, and
 * loads a chosen reaction into the cap once its values pass the range check.
 */
#include "pilecaps/engine/ReaccionesCabezal.h"

#include <cmath>

#include "core/engine/Limites.h"

namespace cimbra {

TablaReacciones LeerReaccionesCabezal(Conexion& conexion, QString* error) {
  // A footing side of no use here: qadm 0 makes the reader skip it.
  TablaReacciones filas = LeerReaccionesServicio(conexion, 0.0, 1.0, 0.0, 0.0, error);
  size_t inicio = 0;
  while (inicio < filas.size()) {
    size_t fin = inicio + 1;
    while (fin < filas.size() && !filas.NuevoEje(fin)) ++fin;
    double mayor = 0;
    // fin means no row found, so a group without a P above zero stays unmarked.
    size_t marcada = fin;
    for (size_t i = inicio; i < fin; ++i) {
      filas.FijarMarcada(i, false);
      if (filas.P(i) > mayor) {
        mayor = filas.P(i);
        marcada = i;
      }
    }
    if (marcada < fin) filas.FijarMarcada(marcada, true);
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
