/*
 * Loads and saves the sand data of a file through Conexion and Registros: one row of general data,
 * then one row of blow counts for each depth. LeerDatosPeck and LeerGolpesPeck check each value
 * against its range and hand over nothing half read: a refused value leaves datos as it was and
 * filas empty. The borehole count passed to LeerGolpesPeck and GuardarArchivoPeck decides how many
 * count columns are touched. GuardarArchivoPeck checks the counts first and then writes both
 * tables in one transaction. The error pointer may be null throughout.
 */
#include "bearing/engine/ArchivoArena.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdint>

#include "bearing/engine/GeneralAdmisible.h"
#include "core/engine/Limites.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// Boreholes count from 1 in the column names but from 0 in FilaGolpes: "Perforacion3" goes with
// golpes[2].
QString ColumnaPerforacion(int k) { return QStringLiteral("Perforacion%1").arg(k); }

// The one place where error is written, so that callers need not test the pointer.
void Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
}

// Fills the current row only: the caller first stands on a row or adds one, and afterwards calls
// actualizar. The chain stops at the first column that fails.
bool EscribirDatos(Registros& rs, const DatosPeck& d) {
  return rs.fijar(QStringLiteral("Perforaciones"), int(d.Perforaciones)) &&
         rs.fijar(QStringLiteral("Intervalos"), int(d.Intervalos)) &&
         rs.fijar(QStringLiteral("Longitud"), d.Longitud) && rs.fijar(QStringLiteral("Cota"), d.Cota) &&
         rs.fijar(QStringLiteral("PesoEspecifico"), d.PesoEspecifico) &&
         rs.fijar(QStringLiteral("OpcionFreatico"), d.OpcionFreatico) &&
         rs.fijar(QStringLiteral("Profundidad"), d.Profundidad);
}

}  // namespace

// Reading can also write: an empty PeckDatos gets its default row here. On that path datos already
// holds the defaults even if the write then fails; on the other failures it is left alone.
bool LeerDatosPeck(Conexion& conexion, DatosPeck& datos, QString* error) {
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("PeckDatos"));
  if (!rs.abierto()) {
    Fallo(error, MensajeErrorLectura(conexion.archivo(), rs.ultimoError()));
    return false;
  }
  if (rs.cantidad() == 0) {
    // Only a new file, without blow counts, gets the default row: counts whose data row is gone
    // belong to intervals nobody can tell.
    Registros golpes;
    // One row is enough to know that there are counts, whatever their number.
    AbrirRecordset(conexion, golpes, QStringLiteral("SELECT 1 FROM PeckGolpes LIMIT 1"));
    if (golpes.abierto() && golpes.cantidad() > 0) {
      Fallo(error, MensajeTablaVacia(conexion.archivo(), QStringLiteral("PeckDatos")));
      return false;
    }
    datos = DatosPeck{};
    // The levels of the default row are written as the integer 0.
    const bool bien = rs.agregarNuevo() && rs.fijar(QStringLiteral("Perforaciones"), 1) &&
                      rs.fijar(QStringLiteral("Intervalos"), 0) && rs.fijar(QStringLiteral("Longitud"), 0.75) &&
                      rs.fijar(QStringLiteral("Cota"), 0) && rs.fijar(QStringLiteral("PesoEspecifico"), 1.8) &&
                      rs.fijar(QStringLiteral("OpcionFreatico"), false) && rs.fijar(QStringLiteral("Profundidad"), 0) &&
                      rs.actualizar();
    if (!bien) Fallo(error, MensajeErrorEscritura(conexion.archivo(), rs.ultimoError()));
    return bien;
  }
  // The file holds one data row; of more, the first is the one read and the one saved.
  rs.moverPrimero();
  // Each value passes the range of the box that shows it.
  DatosPeck leidos;
  // Name of the first column refused. The later columns are still read, but do not replace it, so
  // the message names the earliest one.
  QString columna;
  // The range is checked on 64 bits before narrowing, so minimo and maximo must themselves fit
  // int16_t.
  auto entero = [&](const char* c, int64_t minimo, int64_t maximo, int16_t& destino) {
    const auto v = rs.enteroEn(QLatin1String(c), minimo, maximo);
    if (v) destino = static_cast<int16_t>(*v);
    else if (columna.isEmpty()) columna = QLatin1String(c);
  };
  // A positive value its box would show as 0.00 (5e-324) is no value the box could have written.
  auto real = [&](const char* c, double& destino) {
    const auto v = rs.numeroEn(QLatin1String(c), 0.0, MaximoCajaReal);
    // At two decimals 0.004 shows as 0.00 and is refused, while 0.005 is taken; an exact 0 is a
    // valid entry.
    if (v && (*v == 0.0 || *v >= 0.005)) destino = *v;
    else if (columna.isEmpty()) columna = QLatin1String(c);
  };
  entero("Perforaciones", 1, MaximoPerforaciones, leidos.Perforaciones);
  entero("Intervalos", 0, MaximoIntervalosArena, leidos.Intervalos);
  real("Longitud", leidos.Longitud);
  real("Cota", leidos.Cota);
  real("PesoEspecifico", leidos.PesoEspecifico);
  // A check box: Jet's -1 (or 1) ticked, 0 not.
  const auto freatico = rs.enteroEn(QStringLiteral("OpcionFreatico"), -1, 1);
  if (!freatico && columna.isEmpty()) columna = QStringLiteral("OpcionFreatico");
  leidos.OpcionFreatico = freatico.value_or(0) != 0;
  real("Profundidad", leidos.Profundidad);
  if (!columna.isEmpty()) {
    Fallo(error, MensajeRechazoColumna(rs, columna));
    return false;
  }
  // Reached only when no column was refused, so the caller gets the whole row or none of it.
  datos = leidos;
  return true;
}

// Walks the rows in depth order and stops at the first one that does not fit. Columns beyond the
// first m boreholes are not looked at.
bool LeerGolpesPeck(Conexion& conexion, int perforaciones, std::vector<FilaGolpes>& filas, QString* error) {
  filas.clear();
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM PeckGolpes ORDER BY Numero"));
  if (!rs.abierto()) {
    Fallo(error, MensajeErrorLectura(conexion.archivo(), rs.ultimoError()));
    return false;
  }
  const QString tabla = QStringLiteral("PeckGolpes");
  // Returns false itself, so a single return statement empties filas, sets the message and leaves.
  const auto rechazar = [&](const QString& texto) {
    filas.clear();
    Fallo(error, texto);
    return false;
  };
  // The key is checked for the whole table before any row is taken; a text that is not empty is
  // the reason for refusal.
  const QString clave = RevisarClaveTabla(conexion, tabla, QStringLiteral("Numero"));
  if (!clave.isEmpty()) return rechazar(clave);
  const int m = std::clamp(perforaciones, 0, MaximoPerforaciones);
  for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) {
    // The row's place is its depth: the next number, or the row of that number is missing.
    const int64_t esperado = static_cast<int64_t>(filas.size()) + 1;
    const auto numero = rs.enteroEn(QStringLiteral("Numero"), 1, MaximoIntervalosArena);
    if (!numero) return rechazar(MensajeValorFueraDeRango(conexion.archivo(), tabla, QStringLiteral("Numero")));
    // With rows 1, 2, 4 the third pass expects 3, finds 4 and reports row 3 as missing. A repeated
    // number, 1, 2, 2, fails the same comparison.
    if (*numero != esperado) return rechazar(MensajeFilaFaltante(conexion.archivo(), tabla, QStringLiteral("Numero"), esperado));
    FilaGolpes f;
    // The depths are kept for the record only (the grid recomputes them), but stay finite.
    const auto intervalo = rs.numeroEn(QStringLiteral("Intervalo"), MinimoCajaReal, MaximoCajaReal);
    const auto cota = rs.numeroEn(QStringLiteral("Cota"), MinimoCajaReal, MaximoCajaReal);
    // Intervalo is named before Cota when both are refused, and a name set here also skips the
    // loop over the counts.
    QString columna = !intervalo ? QStringLiteral("Intervalo") : !cota ? QStringLiteral("Cota") : QString();
    f.Intervalo = intervalo.value_or(0.0);
    f.Cota = cota.value_or(0.0);
    for (int k = 1; k <= m && columna.isEmpty(); ++k) {
      const auto n = rs.enteroEn(ColumnaPerforacion(k), 0, MaximoEntero16);
      if (!n) columna = ColumnaPerforacion(k);
      f.golpes.push_back(static_cast<int>(n.value_or(0)));
    }
    if (!columna.isEmpty()) {
      filas.clear();
      Fallo(error, MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("PeckGolpes"), columna));
      return false;
    }
    // More rows than a boring has intervals: no file the program wrote.
    if (static_cast<int64_t>(filas.size()) >= MaximoIntervalosArena) {
      filas.clear();
      Fallo(error, MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("PeckGolpes"), QStringLiteral("Numero")));
      return false;
    }
    filas.push_back(std::move(f));
  }
  return true;
}

bool GuardarArchivoPeck(Conexion& conexion, const DatosPeck& datos, const std::vector<FilaGolpes>& filas,
                        int perforaciones, QString* error) {
  const int m = std::clamp(perforaciones, 0, MaximoPerforaciones);
  // Runs before the transaction opens, so a refusal has nothing to undo. A 0 passes here, although
  // ValidarGolpes refuses it: that function only supplies the wording for counts below 0 or above
  // 32767.
  for (const FilaGolpes& f : filas)
    for (int k = 0; k < m && k < static_cast<int>(f.golpes.size()); ++k)
      if (f.golpes[static_cast<size_t>(k)] < 0 || f.golpes[static_cast<size_t>(k)] > 32767) {
        Fallo(error, ValidarGolpes(f.golpes[static_cast<size_t>(k)]));
        return false;
      }
  // If the transaction cannot start, the method leaves at once, without reaching deshacer below.
  if (!conexion.abierta() || !conexion.iniciarTransaccion()) {
    Fallo(error, MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError()));
    return false;
  }
  bool bien;
  {
    // rs lives only in this block: its own error text is read before it goes, and it is gone when
    // PeckGolpes is rewritten.
    Registros rs;
    AbrirRecordset(conexion, rs, QStringLiteral("PeckDatos"));
    bien = rs.abierto();
    if (bien && rs.cantidad() == 0) bien = rs.agregarNuevo();
    else if (bien) rs.moverPrimero();
    bien = bien && EscribirDatos(rs, datos) && rs.actualizar();
    if (!bien) Fallo(error, MensajeErrorEscritura(conexion.archivo(), rs.ultimoError()));
  }
  if (bien) {
    // The table is emptied and refilled, so no old row survives when filas is shorter than before.
    bien = conexion.ejecutar(QStringLiteral("DELETE FROM PeckGolpes"));
    QStringList columnas{QStringLiteral("Numero"), QStringLiteral("Intervalo"), QStringLiteral("Cota")};
    for (int k = 1; k <= m; ++k) columnas << ColumnaPerforacion(k);
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    // The column list and the marks grow together: with m = 2 there are five columns and five
    // marks. The values are bound, not pasted into the text.
    const QString sql = QStringLiteral("INSERT INTO PeckGolpes (%1) VALUES (%2)")
                            .arg(columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    for (size_t i = 0; bien && i < filas.size(); ++i) {
      const FilaGolpes& f = filas[i];
      // Same order as columnas. Numero comes from the position in filas, which gives the unbroken
      // 1, 2, ... that LeerGolpesPeck demands.
      QVariantList valores{static_cast<int>(i + 1), f.Intervalo, f.Cota};
      // A row with fewer than m counts is filled up with 0, so that the values still match the
      // marks.
      for (int k = 0; k < m; ++k)
        valores << (k < static_cast<int>(f.golpes.size()) ? f.golpes[static_cast<size_t>(k)] : 0);
      bien = conexion.ejecutar(sql, valores);
    }
    if (!bien) Fallo(error, MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError()));
  }
  // A failed commit counts as a failed save and goes on to the rollback below, like any earlier
  // failure.
  if (bien && !conexion.confirmar()) {
    bien = false;
    Fallo(error, MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError()));
  }
  if (!bien) conexion.deshacer();
  return bien;
}

}  // namespace cimbra
