/*
 * Moves a foundation beam between the project database and the shared record DatosFranja. The
 * reader clears the record, then fills it from the beam's row in the list and from three child
 * tables that hold its spans, axes and columns; the writer replaces those child rows and updates
 * the list row in one transaction. Both work on the row where the list stands, so it must be
 * placed on the beam first. Spans run 1..NT, axes and columns 1..NT + 1, and element 0 of each
 * array is unused.
 */
#include "beams/engine/TablasVigas.h"

#include <algorithm>
#include <vector>

#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "shell/engine/ProyectoArchivo.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/TablasFranja.h"

namespace cimbra {

bool LeerDatosGeneralesVigas(Conexion& conexion, QString* error) {
  return LeerDatosGeneralesFcFyD8(conexion, QStringLiteral("CorridasG2"), error);
}

namespace {

// A table that holds fewer rows than the beam has axes would drop a support or an axis's name: the
// beam is refused by the first number of 1 … `ejes` that has no row.
QString FilaDeEjeFaltante(Registros& filas, size_t ejes) {
  // Enough rows, or a table that is not open, pass here without a scan.
  if (!filas.abierto() || static_cast<size_t>(filas.cantidad()) >= ejes) return {};
  // Each row marks at most one number, so with fewer rows than axes the search always finds a gap.
  // With 3 axes and rows 1 and 3, hay[2] stays false and 2 is reported. The search starts at 1
  // because element 0 is never marked.
  std::vector<bool> hay(ejes + 1, false);
  for (filas.moverPrimero(); !filas.eof(); filas.moverSiguiente())
    if (const auto n = filas.enteroEn(QStringLiteral("Numero"), 1, static_cast<int64_t>(ejes))) hay[static_cast<size_t>(*n)] = true;
  filas.moverPrimero();
  const auto falta = static_cast<int64_t>(std::find(hay.begin() + 1, hay.end(), false) - hay.begin());
  return MensajeFilaFaltante(filas.archivo(), filas.tabla(), QStringLiteral("Numero"), falta);
}

}  // namespace

// Returns an empty text when all went well, otherwise a message. The record is cleared before
// anything is checked, so a refused beam stays partly filled and the previous one is gone.
QString LeaDatosViga(Conexion& conexion, Registros& lista) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  LectorFila lector(lista);
  f.Nombre = lista.texto(QStringLiteral("Nombre"));
  f.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.OpcionViga = lector.Opcion("OpcionViga");
  lector.Real("BV", f.BV, 0.0);
  lector.Real("HV", f.HV, 0.0);
  lector.Real("FS", f.FS, 0.0);
  // A message about a value does not stop the reading, and the first one found is kept. A repeated
  // key or a missing axis row returns at once with its own message instead.
  QString mensaje = lector.Mensaje();
  // Rows that repeat their number, or have none, would give two spans one place: the beam is not read.
  for (const char* t : {"CorridasLT2", "CorridasEjes2", "CorridasColumna2"}) {
    const QString clave = RevisarClave(conexion, QLatin1String(t), QStringLiteral("Numero"), f.Nombre);
    if (!clave.isEmpty()) return clave;
  }

  Registros tramos;
  AbrirRecordset(conexion, tramos, QStringLiteral("SELECT * FROM CorridasLT2 WHERE Nombre = ? ORDER BY Numero"),
                 {f.Nombre});
  // Axes count up to NT + 1 in a 16-bit counter.
  const int nt = tramos.abierto() ? std::min(tramos.cantidad(), 32766) : 0;
  f.NT = static_cast<int16_t>(nt);
  f.LT.assign(static_cast<size_t>(nt) + 1, 0.0);
  f.CargasViga.assign(static_cast<size_t>(nt) + 1, CargaViga{});
  LectorFila lt(tramos);
  // Spans take their place from the order of Numero, not from its value: rows numbered 1, 2 and 4
  // would load as spans 1, 2 and 3.
  for (int i = 1; i <= nt; ++i, tramos.moverSiguiente()) {
    const auto k = static_cast<size_t>(i);
    CargaViga& c = f.CargasViga[k];
    lt.Real("LT", f.LT[k], 0.0);
    lt.Real("W1", c.W1, MinimoCajaReal);
    lt.Real("W2", c.W2, MinimoCajaReal);
    lt.Real("W3", c.W3, MinimoCajaReal);
    lt.Real("La", c.La, 0.0);
  }
  if (mensaje.isEmpty()) mensaje = lt.Mensaje();
  // A beam without spans ends here with no axes or columns read; this is not an error in itself.
  if (nt == 0) return mensaje;

  const auto ejes = static_cast<size_t>(nt) + 1;
  Registros rsEjes;
  AbrirRecordset(conexion, rsEjes, QStringLiteral("SELECT * FROM CorridasEjes2 WHERE Nombre = ? ORDER BY Numero"),
                 {f.Nombre});
  if (QString falta = FilaDeEjeFaltante(rsEjes, ejes); !falta.isEmpty()) return falta;
  // NT = 3 gives ejes = 4 and 5 elements, so Eje[4] exists. Rows beyond the last axis are left
  // unread.
  f.Eje.assign(ejes + 1, QString());
  for (size_t j = 1; j <= ejes && !rsEjes.eof(); ++j, rsEjes.moverSiguiente()) f.Eje[j] = rsEjes.texto(QStringLiteral("Eje"));

  Registros columnas;
  AbrirRecordset(conexion, columnas, QStringLiteral("SELECT * FROM CorridasColumna2 WHERE Nombre = ? ORDER BY Numero"),
                 {f.Nombre});
  if (QString falta = FilaDeEjeFaltante(columnas, ejes); !falta.isEmpty()) return falta;
  f.Columnas.assign(ejes + 1, ColumnaFranja{});
  LectorFila lc(columnas);
  for (size_t j = 1; j <= ejes && !columnas.eof(); ++j, columnas.moverSiguiente()) {
    ColumnaFranja& c = f.Columnas[j];
    c.Eje = columnas.texto(QStringLiteral("Eje"));
    c.Opcion = lc.Opcion("Opcion");
    lc.Real("AX", c.AX, 0.0);
    lc.Real("AY", c.AY, 0.0);
  }
  if (mensaje.isEmpty()) mensaje = lc.Mensaje();
  return mensaje;
}

}  // namespace cimbra

namespace cimbra {

// The rows are replaced under the name in the list's current row, not under f.Nombre, so that row
// must belong to the beam in DatosFranja.
bool SalvarViga(Conexion& conexion, Registros& lista) {
  const DatosFranjaT& f = DatosFranja;
  // With no spans the loop below still writes one axis and one column, which is why Eje and
  // Columnas need two elements even then.
  const int nt = std::max<int>(f.NT, 0);
  if (lista.posicion() == 0 || f.LT.size() < static_cast<size_t>(nt) + 1 ||
      f.CargasViga.size() < static_cast<size_t>(nt) + 1 || f.Eje.size() < static_cast<size_t>(nt) + 2 ||
      f.Columnas.size() < static_cast<size_t>(nt) + 2)
    return false;
  const QString nombre = lista.texto(QStringLiteral("Nombre"));
  if (!conexion.iniciarTransaccion()) return false;
  bool ok = true;
  // Old rows go first, so a beam that lost spans keeps no leftovers. After a failure the remaining
  // statements are skipped.
  for (const char* tabla : {"CorridasEjes2", "CorridasLT2", "CorridasColumna2"})
    ok = ok && conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(QLatin1String(tabla)), {nombre});
  ok = ok && FijarColumnas(lista, {{"NT", nt}, {"BV", f.BV}, {"HV", f.HV}, {"FS", f.FS}, {"Titulo", f.Titulo}});
  // One pass more than there are spans: NT = 2 writes 3 axes, 2 spans and 3 columns.
  for (int i = 1; i <= nt + 1 && ok; ++i) {
    const auto k = static_cast<size_t>(i);
    ok = conexion.ejecutar(QStringLiteral("INSERT INTO CorridasEjes2 (Nombre, Numero, Eje) VALUES (?, ?, ?)"),
                           {nombre, i, f.Eje[k]});
    if (ok && i <= nt) {
      const CargaViga& c = f.CargasViga[k];
      ok = conexion.ejecutar(
          QStringLiteral("INSERT INTO CorridasLT2 (Nombre, Numero, LT, W1, W2, W3, La) VALUES (?, ?, ?, ?, ?, ?, ?)"),
          {nombre, i, f.LT[k], c.W1, c.W2, c.W3, c.La});
    }
    // The column row takes its axis name from f.Eje, not from c.Eje, so both tables carry the same
    // name.
    const ColumnaFranja& c = f.Columnas[k];
    ok = ok && conexion.ejecutar(
                   QStringLiteral("INSERT INTO CorridasColumna2 (Nombre, Eje, Numero, Opcion, AX, AY) VALUES (?, ?, ?, ?, ?, ?)"),
                   {nombre, f.Eje[k], i, c.Opcion ? -1 : 0, c.AX, c.AY});
  }
  // The pending edit of the list row is dropped before the rollback, and the list is queried again
  // afterwards so that it shows what the database holds.
  if (!ok) {
    lista.cancelarActualizacion();
    conexion.deshacer();
    lista.reconsultar();
    return false;
  }
  return conexion.confirmar();
}

}  // namespace cimbra
