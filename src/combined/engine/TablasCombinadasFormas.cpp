/*
 * Reads and writes the table rows of the trapezoidal, two-rectangle and strap footings through the
 * shared DatosCombinadaT. Each reader resets the record, checks its numbers through a single
 * LectorFila and derives the total depth from the stored one. The first two shapes share a helper
 * for their common columns; the strap footing lists its own. A column added to a reader usually
 * needs its pair in the matching writer.
 */
#include "combined/engine/TablasCombinadasFormas.h"

#include "core/engine/Limites.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

namespace {

// Name, title, spacing, overhangs, loads and moments, length and column sides: what the
// trapezoidal and two-rectangle rows share.
void LeerDatosComunesForma(Registros& lista, LectorFila& f, DatosCombinadaT& c) {
  // The caller's LectorFila is used rather than a new one, so a bad value found here and one found
  // later in the row end in the same message. Read order decides which bad value is named first.
  c.Nombre = lista.texto(QStringLiteral("Nombre"));
  c.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.Real("S", c.S, 0.0); f.Real("L1", c.L1, 0.0); f.Real("L2", c.L2, 0.0);
  f.Real("P1", c.P1, 0.0); f.Real("M1", c.M1, MinimoCajaReal); f.Real("PU1", c.PU1, 0.0); f.Real("Mu1", c.Mu1, MinimoCajaReal);
  f.Real("P2", c.P2, 0.0); f.Real("M2", c.M2, MinimoCajaReal); f.Real("PU2", c.PU2, 0.0); f.Real("Mu2", c.Mu2, MinimoCajaReal);
  f.Real("BX", c.BX, 0.0);
  f.Real("AX1", c.AX1, 0.0); f.Real("AY1", c.AY1, 0.0); f.Real("AX2", c.AX2, 0.0); f.Real("AY2", c.AY2, 0.0);
}

}  // namespace

// The caller picks the shape through the table name; the loading is the same for all of them.
bool LeerDatosGeneralesForma(Conexion& conexion, const QString& tablaGenerales, QString* error) {
  return LeerDatosGenerales(conexion, tablaGenerales, error);
}

QString LeaCombinadaTrapezoidal(Registros& lista, DatosCombinadaT& c, double D8) {
  // The reset comes first, so fields this shape does not read hold no values from a footing read
  // earlier.
  InicializarDatosCombinada(c);
  LectorFila f(lista);
  LeerDatosComunesForma(lista, f, c);
  f.Real("BY1", c.BY1, 0.0); f.Real("BY2", c.BY2, 0.0);
  f.Real("D", c.D, 0.0);
  // Depends on D having just been read; D = 0.60 with D8 = 0.10 gives H = 0.70.
  c.H = c.D + D8;
  return f.Mensaje();
}

bool SalvarZapataTrapezoidal(Registros& lista, const DatosCombinadaT& c, double D8) {
  return FijarColumnas(lista, {{"S", c.S},     {"L1", c.L1},   {"L2", c.L2},   {"P1", c.P1},   {"M1", c.M1},
                               {"PU1", c.PU1}, {"Mu1", c.Mu1}, {"P2", c.P2},   {"M2", c.M2},   {"PU2", c.PU2},
                               {"Mu2", c.Mu2}, {"BX", c.BX},   {"BY1", c.BY1}, {"BY2", c.BY2}, {"AX1", c.AX1},
                               {"AY1", c.AY1}, {"AX2", c.AX2}, {"AY2", c.AY2}, {"D", c.D},     {"H", D8 + c.D}});
}

QString LeaCombinada2Rectangulos(Registros& lista, DatosCombinadaT& c, double D8) {
  InicializarDatosCombinada(c);
  LectorFila f(lista);
  LeerDatosComunesForma(lista, f, c);
  f.Real("BY1", c.BY1, 0.0); f.Real("BY2", c.BY2, 0.0);
  f.Real("D", c.D, 0.0);
  // These three columns are particular to this shape, and the writer below saves them too.
  f.Real("BM", c.BM, 0.0); f.Real("BX1", c.BX1, 0.0); f.Real("BX2", c.BX2, 0.0);
  c.H = c.D + D8;
  return f.Mensaje();
}

bool SalvarZapata2Rectangulos(Registros& lista, const DatosCombinadaT& c, double D8) {
  // H is computed from D here as well, so the row agrees with what the reader will derive.
  return FijarColumnas(lista, {{"S", c.S},     {"L1", c.L1},   {"L2", c.L2},   {"P1", c.P1},   {"M1", c.M1},
                               {"PU1", c.PU1}, {"Mu1", c.Mu1}, {"P2", c.P2},   {"M2", c.M2},   {"PU2", c.PU2},
                               {"Mu2", c.Mu2}, {"BX", c.BX},   {"BM", c.BM},   {"BX1", c.BX1}, {"BX2", c.BX2},
                               {"BY1", c.BY1}, {"BY2", c.BY2}, {"AX1", c.AX1}, {"AY1", c.AY1}, {"AX2", c.AX2},
                               {"AY2", c.AY2}, {"D", c.D},     {"H", D8 + c.D}});
}

QString LeaCombinadaCantilever(Registros& lista, DatosCombinadaT& c, double D8) {
  InicializarDatosCombinada(c);
  LectorFila f(lista);
  // The shared helper is not used because this shape has no L1, L2, BX or moments to read.
  c.Nombre = lista.texto(QStringLiteral("Nombre"));
  c.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.Real("S", c.S, 0.0);
  f.Real("P1", c.P1, 0.0); f.Real("PU1", c.PU1, 0.0); f.Real("P2", c.P2, 0.0); f.Real("PU2", c.PU2, 0.0);
  f.Real("BX1", c.BX1, 0.0); f.Real("BY1", c.BY1, 0.0); f.Real("BX2", c.BX2, 0.0); f.Real("BY2", c.BY2, 0.0);
  f.Real("AX1", c.AX1, 0.0); f.Real("AY1", c.AY1, 0.0); f.Real("AX2", c.AX2, 0.0); f.Real("AY2", c.AY2, 0.0);
  f.Real("D1", c.D1, 0.0);
  // Each base has its own depth, so the cover is added twice, each time right after the depth it
  // belongs to.
  c.H1 = c.D1 + D8;
  f.Real("D2", c.D2, 0.0);
  c.H2 = c.D2 + D8;
  f.Real("BV", c.BV, 0.0); f.Real("HV", c.HV, 0.0); f.Real("PPV", c.PPV, 0.0);
  // Any nonzero value becomes -1, so a stored 1 and a stored -1 give the same record.
  c.Solidaria = f.Entero("Solidaria", -1, 1) != 0 ? -1 : 0;
  return f.Mensaje();
}

bool SalvarZapataCantilever(Registros& lista, const DatosCombinadaT& c, double D8) {
  // Solidaria is normalised again on the way out, so the table receives only -1 or 0 even if the
  // record was changed after reading.
  return FijarColumnas(lista, {{"S", c.S},     {"P1", c.P1},   {"PU1", c.PU1}, {"P2", c.P2},
                               {"PU2", c.PU2}, {"BX1", c.BX1}, {"BY1", c.BY1}, {"BX2", c.BX2},
                               {"BY2", c.BY2}, {"AX1", c.AX1}, {"AY1", c.AY1}, {"AX2", c.AX2},
                               {"AY2", c.AY2}, {"D1", c.D1},   {"D2", c.D2},   {"H1", D8 + c.DD1},
                               {"H2", D8 + c.DD2}, {"BV", c.BV}, {"HV", c.HV}, {"PPV", c.PPV},
                               {"Solidaria", c.Solidaria != 0 ? -1 : 0}});
}

}  // namespace cimbra
