/*
 * Returns the shared strip record to a blank strip of zero spans, which the designs refuse until a
 * reader fills it.
 */
#include "strips/engine/DatosFranja.h"

namespace cimbra {

void InicializarDatosFranja() {
  DatosFranjaT& f = DatosFranja;
  f.Nombre.clear();
  f.NT = 0;
  f.OpcionViga = false;
  f.BV = 0.4;
  f.HV = 0.5;
  f.B = 0.0;
  f.D = 0.0;
  f.H = 0.0;
  f.Balasto = 0.0;
  f.Intervalo = 0.0;
  f.Asy = 0.0;
  f.FS = 1.55;
  f.Qu1 = 0.0;
  f.Qu2 = 0.0;
  // Two entries keep index 1 valid while NT is 0; index 0 is unused.
  f.Eje.assign(2, QString());
  f.LT.assign(2, 0.0);
  f.TramosElasticos.clear();
  f.Columnas.clear();
  f.Miembros.clear();
  f.Juntas.clear();
  f.CargasViga.clear();
}

}  // namespace cimbra
