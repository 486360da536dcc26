/*
 * Moves pile caps between the project's tables and DatosCabezalT. A row is read by LeaCabezal,
 * edited through SalvarCabezal and created by CrearCabezal; the design results are not stored with
 * it but go to the report table through AgregarFilaReporteCabezal. The writers work on the
 * recordset's current row: they set the fields first and commit with actualizar, and a refused
 * field cancels the whole edit.
 */
#include "pilecaps/engine/TablasCabezales.h"

#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "core/engine/Redondeo.h"

namespace cimbra {

bool LeerDatosGeneralesCabezales(Conexion& conexion, QString* error) {
  return LeerDatosGenerales(conexion, QStringLiteral("ZapatasGR"), error);
}

QString LeaCabezal(Registros& lista, DatosCabezalT& c) {
  LectorFila f(lista);
  c.Nombre = lista.texto(QStringLiteral("Nombre"));
  c.Titulo = lista.texto(QStringLiteral("Titulo"));
  // The data dialog takes no negative load: one from the file would design negative ties and steel.
  f.Real("P", c.P, 0.0);
  // Moments keep their sign, so their range is symmetric about zero, unlike the load and the
  // lengths, which start at zero.
  f.Real("MX", c.MX, -MaximoCajaReal);
  f.Real("MY", c.MY, -MaximoCajaReal);
  c.NP = static_cast<int16_t>(f.Entero("NP", 0, 10));
  f.Real("Diam", c.Diam, 0.0);
  f.Real("AX", c.AX, 0.0);
  f.Real("AY", c.AY, 0.0);
  // The range is exactly what uint8_t holds, so a value inside it passes the cast unchanged.
  c.OpcionSeparacion = static_cast<uint8_t>(f.Entero("OpcionSeparacion", 0, 255));
  return f.Mensaje();
}

bool AgregarFilaReporteCabezal(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                               const DatosCabezalT& c) {
  // The results the design of this cap type computes, as its sheet lists them; the others stay
  // empty and the report leaves them out. The lengths the chains print as they print them, adding
  // up to the cap (the chamfer C1 the whole of that C).
  const int np = c.NP;
  // Type 2 shows the split: varios is true and xy false, so it gets RP, Tx and ASX while TY and
  // Asy stay empty. Type 0 gets none of the five, only the stirrup texts and the common columns.
  const bool varios = np >= 1 && np <= 10, xy = np >= 3 && np <= 10;
  const bool chaflan = np == 2 || np == 5 || np == 7 || np == 10;
  // An invalid QVariant stands for a result that does not apply, which keeps it distinct from a
  // computed zero.
  const auto si = [](bool aplica, double v) { return aplica ? QVariant(v) : QVariant(); };
  return AgregarFila(reporte, {{"Numero", numero}, {"Nombre", nombre}, {"Titulo", titulo}, {"P", c.P},
                               {"MX", c.MX}, {"MY", c.MY}, {"NP", c.NP}, {"Diam", c.Diam}, {"AX", c.AX},
                               {"AY", c.AY}, {"OpcionSeparacion", c.OpcionSeparacion}, {"RP", si(varios, c.RP)},
                               {"E", si(varios, LargoCadena(c.E))}, {"B", si(varios, LargoCadena(c.B))},
                               {"C", si(chaflan, CEnCadena(c))}, {"C1", si(chaflan, CEnCadena(c) + CFinalEnCadena(c))},
                               {"F", si(np == 5 || np == 7 || np == 10, FEnCadena(c))}, {"F1", si(np == 2, F1EnCadena(c))},
                               {"F2", si(np == 2, F2EnCadena(c))}, {"g", si(np == 4, GEnCadena(c))}, {"L1", LXEnCadena(c)}, {"L2", LargoCadena(c.L2)},
                               {"D", c.D}, {"H", c.H}, {"Volumen", c.Volumen}, {"Tx", si(varios, c.Tx)},
                               {"TY", si(xy, c.TY)}, {"ASX", si(varios, c.ASX)}, {"Asy", si(xy, c.Asy)},
                               {"Estribos", np == 0 ? QVariant(EstribosUnPilote) : QVariant()},
                               {"Cercos", np == 0 ? QVariant(CercosUnPilote) : QVariant()}});
}

bool CrearCabezal(Registros& lista, const QString& nombre, const QString& titulo) {
  if (!lista.agregarNuevo()) return false;
  // The && chain stops at the first field refused, and bien then sends the new row to the cancel
  // below. The column names must match those LeaCabezal reads.
  const bool bien = lista.fijar(QStringLiteral("Nombre"), nombre) && lista.fijar(QStringLiteral("Titulo"), titulo) &&
                    lista.fijar(QStringLiteral("P"), 0.0) && lista.fijar(QStringLiteral("MX"), 0.0) &&
                    lista.fijar(QStringLiteral("MY"), 0.0) && lista.fijar(QStringLiteral("NP"), 0) &&
                    lista.fijar(QStringLiteral("Diam"), 0.5) && lista.fijar(QStringLiteral("AX"), 0.4) &&
                    lista.fijar(QStringLiteral("AY"), 0.4) && lista.fijar(QStringLiteral("OpcionSeparacion"), 0);
  // A row the file did not take is not left pending, to be written by the next move.
  if (!bien || !lista.actualizar()) {
    lista.cancelarActualizacion();
    return false;
  }
  return true;
}

bool SalvarCabezal(Registros& lista, const DatosCabezalT& c) {
  const bool bien = lista.fijar(QStringLiteral("Titulo"), c.Titulo) && lista.fijar(QStringLiteral("P"), c.P) &&
                    lista.fijar(QStringLiteral("MX"), c.MX) && lista.fijar(QStringLiteral("MY"), c.MY) &&
                    lista.fijar(QStringLiteral("NP"), static_cast<int>(c.NP)) &&
                    lista.fijar(QStringLiteral("Diam"), c.Diam) && lista.fijar(QStringLiteral("AX"), c.AX) &&
                    lista.fijar(QStringLiteral("AY"), c.AY) &&
                    lista.fijar(QStringLiteral("OpcionSeparacion"), static_cast<int>(c.OpcionSeparacion));
  // Some fields may already be set when a later one is refused; cancelling drops them too, so the
  // row is not left half edited.
  if (!bien) {
    lista.cancelarActualizacion();
    return false;
  }
  return lista.actualizar();
}

bool GuardarGeneralesCabezales(Registros& generales, int fc, int fy) {
  // An empty table gets its row here; otherwise the first row is edited. The comma expression
  // makes the move yield true, so both branches give a bool.
  bool bien = generales.cantidad() == 0 ? generales.agregarNuevo() : (generales.moverPrimero(), true);
  bien = bien && generales.fijar(QStringLiteral("FC"), fc) && generales.fijar(QStringLiteral("FY"), fy);
  if (!bien) {
    generales.cancelarActualizacion();
    return false;
  }
  return generales.actualizar();
}

// Clears the results only: loads, type, pile diameter, column and texts stay, so the cap can still
// be listed with its data.
void LimpiarResultadosCabezal(DatosCabezalT& c) {
  c.E = c.B = c.C1 = c.C = c.D = c.H = c.L1 = c.L2 = c.F = c.F1 = c.F2 = c.g = 0;
  c.Tx = c.TY = c.ASX = c.Asy = c.Volumen = c.RP = 0;
}

}  // namespace cimbra
