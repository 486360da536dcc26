/*
 * Moves Marcus panels between the project's table, a vector and the report database. Both writers
 * empty their table and insert the panels again in one transaction, numbered by position, so the
 * order of the vector is the order a later read returns. The project table holds only the input;
 * the split is calculated anew when the report is filled.
 */
#include "matstrips/engine/TablasMarcus.h"

#include "core/engine/Redondeo.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/FuenteDatos.h"

namespace cimbra {

namespace {

// The grid's limits: a number cell takes 0 .. 9999999999.99, the case 1..9.
constexpr double kMaximoCelda = 9999999999.99;

}  // namespace

// An empty table gives an empty vector, while nullopt is kept for a table that could not be
// opened; callers have to tell the two apart.
std::optional<std::vector<PanoMarcus>> LeerPanosMarcus(Conexion& conexion, QString* error) {
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM Marcus ORDER BY Numero"), {});
  if (!r.abierto()) {
    if (error) *error = MensajeErrorLectura(conexion.archivo(), r.ultimoError());
    return std::nullopt;
  }
  std::vector<PanoMarcus> panos;
  panos.reserve(static_cast<size_t>(r.cantidad()));
  for (r.moverPrimero(); !r.eof(); r.moverSiguiente()) {
    PanoMarcus p;
    // One bad cell does not lose the panel: a stored load of -3 becomes 0 and a case of 12 becomes
    // 1. A length that becomes 0 makes CalcularMarcus refuse the panel later.
    p.Carga = r.numeroEn(QStringLiteral("Carga"), 0.0, kMaximoCelda).value_or(0.0);
    p.Caso = static_cast<int>(r.enteroEn(QStringLiteral("Caso"), 1, 9).value_or(1));
    p.LX = r.numeroEn(QStringLiteral("LX"), 0.0, kMaximoCelda).value_or(0.0);
    p.LY = r.numeroEn(QStringLiteral("LY"), 0.0, kMaximoCelda).value_or(0.0);
    panos.push_back(p);
  }
  return panos;
}

bool SalvarPanosMarcus(Conexion& conexion, const std::vector<PanoMarcus>& panos, QString* error) {
  if (!conexion.iniciarTransaccion()) {
    if (error) *error = MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError());
    return false;
  }
  bool bien = conexion.ejecutar(QStringLiteral("DELETE FROM Marcus"));
  int numero = 0;
  for (const PanoMarcus& p : panos) {
    // After a failed statement nothing more is inserted, and the rollback below brings the deleted
    // rows back.
    if (!bien) break;
    bien = conexion.ejecutar(QStringLiteral("INSERT INTO Marcus (Numero, Carga, Caso, LX, LY) VALUES (?, ?, ?, ?, ?)"),
                             {++numero, p.Carga, p.Caso, p.LX, p.LY});
  }
  if (!bien || !conexion.confirmar()) {
    // The message is built before the rollback so that it tells of the statement that failed.
    if (error) *error = MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError());
    conexion.deshacer();
    return false;
  }
  return true;
}

bool LlenarReporteMarcus(const std::vector<PanoMarcus>& panos, QString* error) {
  if (!RehacerBaseReporte(error)) return false;
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  // Each step runs only if the one before it succeeded. The heading row is written before the
  // transaction begins, so the rollback further down does not cover it.
  if (!c.abierta() || !EscribirGeneralesReporte(c, QString(), nullptr) || !c.iniciarTransaccion()) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), c.ultimoError());
    return false;
  }
  bool bien = c.ejecutar(QStringLiteral("DELETE FROM Marcus"));
  int numero = 0;
  for (const PanoMarcus& p : panos) {
    if (!bien) break;
    // The split uses the unrounded input and only the output is rounded: LX 4, LY 5 and case 1
    // report 0.709 and 0.291. A refused panel still gets its row, with zero shares, so the
    // numbering follows the vector.
    const RepartoMarcus r = CalcularMarcus(p);
    // The report shows what the grid shows, rounded as the grid rounds (halves away from zero on
    // the shortest decimal: 2.675 is 2.68).
    bien = c.ejecutar(QStringLiteral("INSERT INTO Marcus (Numero, Carga, Caso, LX, LY, CX, CY, WX, WY) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {++numero, RoundVyr(p.Carga, 2), p.Caso, RoundVyr(p.LX, 2), RoundVyr(p.LY, 2),
                       RoundVyr(r.CX, 3), RoundVyr(r.CY, 3), RoundVyr(r.WX, 2), RoundVyr(r.WY, 2)});
  }
  if (!bien || !c.confirmar()) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), c.ultimoError());
    c.deshacer();
    return false;
  }
  return true;
}

}  // namespace cimbra
