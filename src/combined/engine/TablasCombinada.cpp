/*
 * Moves a rectangular combined footing between its table row and DatosCombinadaT. Reading resets
 * the record, then passes every number through one LectorFila that checks its limits; saving
 * writes the same columns back together with a recomputed H.
 */
#include "combined/engine/TablasCombinada.h"

#include "core/engine/Limites.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

bool LeerDatosGeneralesCombinada(Conexion& conexion, QString* error) {
  return LeerDatosGenerales(conexion, QStringLiteral("ZapatasGR"), error);
}

QString LeaCombinada(Registros& lista, DatosCombinadaT& c, double D8) {
  InicializarDatosCombinada(c);
  LectorFila f(lista);
  c.Nombre = lista.texto(QStringLiteral("Nombre"));
  c.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.Real("S", c.S, 0.0); f.Real("L1", c.L1, 0.0); f.Real("L2", c.L2, 0.0);
  // Moments take MinimoCajaReal as their lower limit, where loads and sizes take 0.
  f.Real("P1", c.P1, 0.0); f.Real("M1", c.M1, MinimoCajaReal); f.Real("PU1", c.PU1, 0.0); f.Real("Mu1", c.Mu1, MinimoCajaReal);
  f.Real("P2", c.P2, 0.0); f.Real("M2", c.M2, MinimoCajaReal); f.Real("PU2", c.PU2, 0.0); f.Real("Mu2", c.Mu2, MinimoCajaReal);
  f.Real("BX", c.BX, 0.0); f.Real("BY", c.BY, 0.0);
  f.Real("AX1", c.AX1, 0.0); f.Real("AY1", c.AY1, 0.0); f.Real("AX2", c.AX2, 0.0); f.Real("AY2", c.AY2, 0.0);
  f.Real("D", c.D, 0.0);
  // Must follow the reading of D: with D = 0.50 and D8 = 0.10, H is 0.60.
  c.H = c.D + D8;
  return f.Mensaje();
}

bool SalvarZapata(Registros& lista, const DatosCombinadaT& c, double D8) {
  // H is rebuilt from D and D8, so a stale c.H cannot reach the table.
  return FijarColumnas(lista, {{"S", c.S},     {"L1", c.L1},   {"L2", c.L2},   {"P1", c.P1},   {"M1", c.M1},
                               {"PU1", c.PU1}, {"Mu1", c.Mu1}, {"P2", c.P2},   {"M2", c.M2},   {"PU2", c.PU2},
                               {"Mu2", c.Mu2}, {"BX", c.BX},   {"BY", c.BY},   {"AX1", c.AX1}, {"AY1", c.AY1},
                               {"AX2", c.AX2}, {"AY2", c.AY2}, {"D", c.D},     {"H", D8 + c.D}});
}

}  // namespace cimbra
