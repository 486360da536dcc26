/*
 * Stores one calculation, inputs and results together, as rows of the working report database. The
 * LLeneDatos functions turn parameter and result structs into lists of column names and values,
 * and Llenar does the shared work around them: rebuild, open, begin, empty, write, commit.
 * Single-table reports go through LlenarFila, while Terzaghi and Caquot-Kerisel pass a lambda that
 * writes a main row and then numbered detail rows. Success travels back as a bool through these
 * stages, so one failed insert prevents the commit and the rows are undone. The fillers do not
 * look at the result's own error; that check belongs to the caller.
 */
#include "bearing/engine/ReportesAdmisible.h"

#include <QPair>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/FuenteDatos.h"

namespace cimbra {

namespace {

using Columnas = QList<QPair<QString, QVariant>>;

// Column names come from this file only; the values travel as bound parameters.
bool Insertar(Conexion& c, const QString& tabla, const Columnas& columnas) {
  // Names, markers and values grow in the same loop, so the n-th "?" is bound to the n-th column.
  // Two columns give "INSERT INTO Generales (Usuario,Version) VALUES (?,?)". The list must not be
  // empty, because "()" is not a valid column list.
  QStringList nombres, marcas;
  QVariantList valores;
  for (const auto& [nombre, valor] : columnas) {
    nombres << nombre;
    marcas << QStringLiteral("?");
    valores << valor;
  }
  // The three texts go into one arg() call, which replaces the markers in a single pass; chained
  // calls would also expand a "%2" found inside an inserted name.
  return c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabla, nombres.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                    valores);
}

// Rebuilds the working database, opens it, empties the report's tables and writes the heading
// row; then `escribir` adds the report's rows. All rows in one transaction.
template <typename F>
bool Llenar(const QStringList& tablas, F escribir, QString* error) {
  // Kept apart from `error` because the caller may pass null; each write to `error` below is
  // guarded for the same reason.
  QString motivo;
  // The rebuild comes before the connection is opened, so it does not have to replace a database
  // this function already holds open. If it fails, no table is touched.
  if (!RehacerBaseReporte(&motivo)) {
    if (error) *error = motivo;
    return false;
  }
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  // The transaction must begin before the first DELETE, otherwise deshacer() could not bring back
  // the emptied rows.
  if (!c.abierta() || !c.iniciarTransaccion()) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), c.ultimoError());
    return false;
  }
  // From here `bien` carries the outcome forward: once it is false, the && operators skip the
  // later statements, so ultimoError() still describes the step that failed.
  bool bien = c.ejecutar(QStringLiteral("DELETE FROM Generales"));
  for (const QString& t : tablas) bien = bien && c.ejecutar(QStringLiteral("DELETE FROM ") + t);
  bien = bien && Insertar(c, QStringLiteral("Generales"),
                          {{QStringLiteral("Usuario"), UsuarioPrograma}, {QStringLiteral("Version"), VersionPrograma}});
  // The commit is the last link of the chain and is reached only when the heading and the rows
  // from `escribir` went in. `escribir` must therefore return false if one of its inserts failed.
  bien = bien && escribir(c) && c.confirmar();
  if (!bien) {
    // The message is composed before deshacer(), so that it takes the error of the failed step and
    // not whatever state the rollback leaves on the connection.
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), c.ultimoError());
    c.deshacer();
    return false;
  }
  return true;
}

// A report whose one table holds one row.
bool LlenarFila(const QString& tabla, const Columnas& columnas, QString* error) {
  // The same name goes to the list of tables to empty and to the insert, so the report holds
  // exactly one row afterwards. Capturing by reference is fine because Llenar runs the lambda
  // before it returns.
  return Llenar({tabla}, [&](Conexion& c) { return Insertar(c, tabla, columnas); }, error);
}

// Writes true as -1, the value Access uses in its Yes/No columns. A nonzero input of another
// value, such as 1, also becomes -1.
QVariant Logico(int16_t v) { return QVariant(static_cast<int>(v != 0 ? -1 : 0)); }

}  // namespace

double ComoSeMuestra(double valor, const QString& patron) {
  return Formato(valor, patron).remove(QLatin1Char(',')).toDouble();
}

// Writes the factors as one row of Terzagui and the width grid as 13 rows of Terzagui1, one for
// each element of r.filas. Inputs and factors keep full precision; only the grid is rounded.
bool LLeneDatosTerzaghi(const ParametrosTerzaghiT& p, const ResultadoTerzaghi& r, QString* error) {
  return Llenar(
      {QStringLiteral("Terzagui"), QStringLiteral("Terzagui1")},
      [&](Conexion& c) {
        // Table and column names, "Terzagui" and "NivelFratico" included, are SQL identifiers that
        // have to match the database. Changing a spelling here alone would make the insert fail.
        bool bien = Insertar(c, QStringLiteral("Terzagui"),
                             {{QStringLiteral("Opcion"), int(p.Opcion)},
                              {QStringLiteral("Df"), p.Df},
                              {QStringLiteral("Cohesion"), p.Cohesion},
                              {QStringLiteral("AnguloF"), p.AnguloF},
                              {QStringLiteral("PesoUnt"), p.PesoUnt},
                              {QStringLiteral("Falla"), int(p.Falla)},
                              {QStringLiteral("NivelFratico"), Logico(p.NivelFratico)},
                              {QStringLiteral("Z"), p.Z},
                              {QStringLiteral("FS"), p.FS},
                              {QStringLiteral("Sc"), r.Sc},
                              {QStringLiteral("Sg"), r.Sg},
                              {QStringLiteral("NC"), r.NC},
                              {QStringLiteral("Nq"), r.Nq},
                              {QStringLiteral("Ng"), r.Ng},
                              {QStringLiteral("Factorkw"), r.Factorkw},
                              {QStringLiteral("Esfuerzo"), r.Esfuerzo},
                              {QStringLiteral("Sk1"), r.Sk1}});
        const QString f = QStringLiteral("0.00");
        // Testing `bien` in the condition ends the loop at the first failed row, and the false
        // value then reaches Llenar and stops the commit.
        for (size_t n = 0; bien && n < r.filas.size(); ++n) {
          const FilaTerzaghi& fila = r.filas[n];
          // Numero counts from 1, so the rows run from 1 to 13. The column names differ from the
          // struct: SumB takes the width B, and Qult2 takes the allowable Qadm in kgf/cm2.
          bien = Insertar(c, QStringLiteral("Terzagui1"),
                          {{QStringLiteral("Numero"), int(n + 1)},
                           {QStringLiteral("SumB"), ComoSeMuestra(fila.B, f)},
                           {QStringLiteral("Qult"), ComoSeMuestra(fila.Qult, f)},
                           {QStringLiteral("Qult1"), ComoSeMuestra(fila.Qult1, f)},
                           {QStringLiteral("Qult2"), ComoSeMuestra(fila.Qadm, f)}});
        }
        return bien;
      },
      error);
}

// Q1 to Q4 hold the ultimate and then the allowable capacity, each in tf/m2 and kgf/cm2. With Qult
// = 90 and FS = 3 they are 90, 9, 30 and 3. FS must not be zero, since it divides here without a
// test. Sk1 receives the corrected cohesion.
bool LLeneDatosMeyerhof(const ParametrosMeyerhofT& p, const ResultadoMeyerhof& r, QString* error) {
  return LlenarFila(QStringLiteral("Meyerhof"),
                    {{QStringLiteral("AnguloI"), p.AnguloI},
                     {QStringLiteral("Df"), p.Df},
                     {QStringLiteral("B"), p.B},
                     {QStringLiteral("L"), p.L},
                     {QStringLiteral("Cohesion"), p.Cohesion},
                     {QStringLiteral("AnguloF"), p.AnguloF},
                     {QStringLiteral("PesoUnt"), p.PesoUnt},
                     {QStringLiteral("Falla"), int(p.Falla)},
                     {QStringLiteral("NivelFreatico"), Logico(p.NivelFreatico)},
                     {QStringLiteral("Z"), p.Z},
                     {QStringLiteral("FS"), p.FS},
                     {QStringLiteral("NC"), r.NC},
                     {QStringLiteral("Nq"), r.Nq},
                     {QStringLiteral("Ng"), r.Ng},
                     {QStringLiteral("DC"), r.DC},
                     {QStringLiteral("Dq"), r.Dq},
                     {QStringLiteral("Dg"), r.Dg},
                     {QStringLiteral("Sc"), r.Sc},
                     {QStringLiteral("Sq"), r.Sq},
                     {QStringLiteral("Sg"), r.Sg},
                     {QStringLiteral("Ic"), r.Ic},
                     {QStringLiteral("Iq"), r.Iq},
                     {QStringLiteral("ig"), r.ig},
                     {QStringLiteral("Kw"), r.Kw},
                     {QStringLiteral("Esfuerzo"), r.Esfuerzo},
                     {QStringLiteral("Sk1"), r.CohesionCorregida},
                     {QStringLiteral("Q1"), r.Qult},
                     {QStringLiteral("Q2"), TfM2AKgfCm2(r.Qult)},
                     {QStringLiteral("Q3"), r.Qult / p.FS},
                     {QStringLiteral("Q4"), TfM2AKgfCm2(r.Qult / p.FS)}},
                    error);
}

// Follows the Meyerhof pattern with the ground and base factors added. Cohesion is the typed
// value; CohesionMostrada, k and noDrenada are not stored.
bool LLeneDatosHansen(const ParametrosHansenT& p, const ResultadoHansen& r, QString* error) {
  return LlenarFila(QStringLiteral("Hansen"),
                    {{QStringLiteral("Df"), p.Df},
                     {QStringLiteral("B"), p.B},
                     {QStringLiteral("L"), p.L},
                     {QStringLiteral("AnguloI"), p.AnguloI},
                     {QStringLiteral("v"), p.v},
                     {QStringLiteral("AnguloB"), p.AnguloB},
                     {QStringLiteral("AnguloT"), p.AnguloT},
                     {QStringLiteral("Cohesion"), p.Cohesion},
                     {QStringLiteral("AnguloF"), p.AnguloF},
                     {QStringLiteral("PesoUnt"), p.PesoUnt},
                     {QStringLiteral("Falla"), int(p.Falla)},
                     {QStringLiteral("NivelFreatico"), Logico(p.NivelFreatico)},
                     {QStringLiteral("Z"), p.Z},
                     {QStringLiteral("FS"), p.FS},
                     {QStringLiteral("NC"), r.NC},
                     {QStringLiteral("Nq"), r.Nq},
                     {QStringLiteral("Ng"), r.Ng},
                     {QStringLiteral("Sc"), r.Sc},
                     {QStringLiteral("Sq"), r.Sq},
                     {QStringLiteral("Sg"), r.Sg},
                     {QStringLiteral("Ic"), r.Ic},
                     {QStringLiteral("Iq"), r.Iq},
                     {QStringLiteral("ig"), r.ig},
                     {QStringLiteral("DC"), r.DC},
                     {QStringLiteral("Dq"), r.Dq},
                     {QStringLiteral("Dg"), r.Dg},
                     {QStringLiteral("Gc"), r.Gc},
                     {QStringLiteral("Gq"), r.Gq},
                     {QStringLiteral("Gg"), r.Gg},
                     {QStringLiteral("Bc"), r.Bc},
                     {QStringLiteral("Bq"), r.Bq},
                     {QStringLiteral("Bg"), r.Bg},
                     {QStringLiteral("Kw"), r.Kw},
                     {QStringLiteral("Esfuerzo"), r.Esfuerzo},
                     {QStringLiteral("Qult"), r.Qult},
                     // The admissible capacity the window shows, in both units (kgf/cm2 = tf/m2 / 10).
                     {QStringLiteral("Qult2"), TfM2AKgfCm2(r.Qult)},
                     {QStringLiteral("Qadm"), r.Qult / p.FS},
                     {QStringLiteral("Qadm2"), TfM2AKgfCm2(r.Qult / p.FS)}},
                    error);
}

bool LLeneDatosKerisel(const ParametrosKeriselT& p, const ResultadoKerisel& r, QString* error) {
  return Llenar(
      {QStringLiteral("Kerisel"), QStringLiteral("KeriselEstratos")},
      [&](Conexion& c) {
        // Applies to the pile loads only; the typed data and the strata below are stored
        // unrounded.
        const QString f = QStringLiteral("#,##0.0");
        bool bien = Insertar(c, QStringLiteral("Kerisel"),
                             {{QStringLiteral("L"), p.L},
                              {QStringLiteral("DB"), p.DB},
                              {QStringLiteral("dl"), p.dl},
                              {QStringLiteral("FS"), p.FS},
                              {QStringLiteral("CohesionB"), p.CohesionB},
                              {QStringLiteral("AnguloF"), p.AnguloF},
                              {QStringLiteral("PesoUnt"), p.PesoUnt},
                              {QStringLiteral("NivelFreatico"), Logico(p.NivelFreatico)},
                              {QStringLiteral("Z"), p.Z},
                              {QStringLiteral("NEstratos"), int(p.NEstratos)},
                              {QStringLiteral("EspesorR"), p.EspesorR},
                              {QStringLiteral("FNegativa"), p.FNegativa},
                              {QStringLiteral("P1"), ComoSeMuestra(r.P1, f)},
                              {QStringLiteral("P2"), ComoSeMuestra(r.P2, f)},
                              {QStringLiteral("P3"), ComoSeMuestra(r.P3, f)},
                              {QStringLiteral("P4"), ComoSeMuestra(r.P4, f)},
                              {QStringLiteral("P5"), ComoSeMuestra(r.P5, f)},
                              {QStringLiteral("Pult"), ComoSeMuestra(r.Pult, f)},
                              {QStringLiteral("PNeg"), ComoSeMuestra(r.PNeg, f)},
                              {QStringLiteral("Padm"), ComoSeMuestra(r.Padm, f)}});
        // Takes the smaller of the declared count and the entries present, so the index stays
        // inside Estratos. NEstratos = 5 with three entries writes three rows, and zero or a
        // negative count writes none.
        const int n = std::min<int>(p.NEstratos, static_cast<int>(p.Estratos.size()));
        for (int i = 0; bien && i < n; ++i) {
          const EstratoKerisel& s = p.Estratos[static_cast<size_t>(i)];
          bien = Insertar(c, QStringLiteral("KeriselEstratos"),
                          {{QStringLiteral("Numero"), i + 1},
                           {QStringLiteral("Espesor"), s.Espesor},
                           {QStringLiteral("AnguloF"), s.AnguloF},
                           {QStringLiteral("PesoUnt"), s.PesoUnt},
                           {QStringLiteral("Cohesion"), s.Cohesion}});
        }
        return bien;
      },
      error);
}

// Df, P and N are separate arguments because ParametrosArenaT does not hold them. The blow counts
// themselves are not stored. Q2 is converted before it is rounded, so Qadm = 12.346 gives Q1 =
// 12.35 and Q2 = 1.23, independent of the rounding in Q1.
bool LLeneDatosArena(const ParametrosArenaT& p, double Df, double P, int N, const ResultadoArena& r,
                     QString* error) {
  const QString f = QStringLiteral("0.00");
  return LlenarFila(QStringLiteral("ArenaD"),
                    {{QStringLiteral("Df"), Df},
                     {QStringLiteral("Perforaciones"), int(p.Perforaciones)},
                     {QStringLiteral("NIntervalos"), int(p.NIntervalos)},
                     {QStringLiteral("LIntervalos"), p.LIntervalos},
                     {QStringLiteral("CotaInicial"), p.CotaInicial},
                     {QStringLiteral("PesoUnt"), p.PesoUnt},
                     {QStringLiteral("Z"), p.Z},
                     {QStringLiteral("NivelFreatico"), Logico(p.NivelFreatico)},
                     {QStringLiteral("Carga"), P},
                     {QStringLiteral("NPromedio"), N},
                     {QStringLiteral("B"), ComoSeMuestra(r.B, f)},
                     {QStringLiteral("DFB"), ComoSeMuestra(r.DFB, f)},
                     {QStringLiteral("Q1"), ComoSeMuestra(r.Qadm, f)},
                     {QStringLiteral("Q2"), ComoSeMuestra(TfM2AKgfCm2(r.Qadm), f)},
                     {QStringLiteral("Area"), ComoSeMuestra(r.Area, f)},
                     {QStringLiteral("Q3"), ComoSeMuestra(r.Qact, f)}},
                    error);
}

}  // namespace cimbra
