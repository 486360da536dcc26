/*
 * Keeps the rows of a query in memory as a recordset with a cursor, writes changes back to SQLite
 * by rowid, and words the Spanish messages about unreadable or refused data. AbrirRecordset stores
 * the source and loads all its rows; moves, reads and searches then work on that snapshot. Setting
 * a column or adding a row fills an edit buffer, which becomes an UPDATE or INSERT on request or
 * before a move. A source not recognised as a single plain table stays read-only. The free
 * functions look for null, fractional or repeated keys and turn SQLite's error texts into causes.
 */
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <limits>
#include <vector>

#include <QFileInfo>

#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/ConexionInterna.h"

namespace cimbra {

namespace {

// Name of the rowid column added to updatable sources; never shown to callers.
const QString ColumnaRowid = QStringLiteral("cimbra_rowid_");

// Doubles inner quotes, as SQL asks of a quoted identifier: a"b becomes "a""b".
QString Citar(const QString& identificador) {
  QString s = identificador;
  s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

// A source that can be written back: a bare table name, or a SELECT of "*" or plain columns
// from one table followed only by WHERE / ORDER BY / LIMIT. Returns the table, or empty.
QString TablaDeFuente(const QString& fuente, QString* consulta) {
  // Takes Tabla or [Tabla]. The Unicode option lets \w match accented letters and ñ.
  static const QRegularExpression nombreSolo(QStringLiteral(R"(^\s*\[?(\w+)\]?\s*$)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
  // Captures the column list, the table and the tail. An alias, an expression or a qualified
  // column does not match, so such a SELECT stays read-only.
  static const QRegularExpression seleccion(
      QStringLiteral(R"(^\s*SELECT\s+(\*|\w+(?:\s*,\s*\w+)*)\s+FROM\s+\[?(\w+)\]?\s*((?:(?:WHERE|ORDER\s+BY|LIMIT)\b.*)?)$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
          QRegularExpression::UseUnicodePropertiesOption);
  // The tail of `seleccion` accepts any text after WHERE, so grouping or a union could hide there
  // and yield rows that stand for no single rowid. The search covers the whole text, quoted values
  // included: a filter on the word 'UNION' also makes the source read-only.
  static const QRegularExpression prohibido(QStringLiteral(R"(\b(?:JOIN|GROUP\s+BY|UNION|DISTINCT)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
  auto m = nombreSolo.match(fuente);
  // The lone word SELECT looks like a table name to the pattern and is left out here.
  if (m.hasMatch() && m.captured(1).compare(QStringLiteral("SELECT"), Qt::CaseInsensitive) != 0) {
    const QString tabla = m.captured(1);
    *consulta = QStringLiteral("SELECT %2.rowid AS %1, * FROM %2").arg(ColumnaRowid, Citar(tabla));
    return tabla;
  }
  m = seleccion.match(fuente);
  if (m.hasMatch() && !prohibido.match(fuente).hasMatch()) {
    // The four-argument arg() replaces all the markers in one pass, so a "%1" inside the WHERE
    // text is left as it is. Chained calls would replace it.
    const QString tabla = m.captured(2);
    *consulta = QStringLiteral("SELECT %1.rowid AS %2, %3 FROM %1 %4")
                    .arg(Citar(tabla), ColumnaRowid, m.captured(1), m.captured(3));
    return tabla;
  }
  *consulta = fuente;
  // The empty table name is what marks a recordset read-only; its source runs unchanged and
  // without the rowid column.
  return QString();
}

// Bool counts as a number here, so that Coinciden compares it by value with the stored -1 or 0.
bool EsNumerico(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}

// Jet's True is -1; the program's booleans are stored that way.
QVariant ValorParaGuardar(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return QVariant(v.toBool() ? -1 : 0);
  return v;
}

// QVariant would turn true into 1; here it gives -1, the value ValorParaGuardar stores, so a
// search for true finds the saved cell.
double ComoNumero(const QVariant& v, bool* ok) {
  if (v.typeId() == QMetaType::Bool) {
    *ok = true;
    return v.toBool() ? -1.0 : 0.0;
  }
  return v.toDouble(ok);
}

// A null matches nothing, not even another null. Two texts compare without regard to case, so "1"
// and "1.0" differ. With a number on either side both are converted: the text "12" matches 12,
// while "abc" fails to convert and matches nothing.
bool Coinciden(const QVariant& celda, const QVariant& buscado) {
  if (celda.isNull() || buscado.isNull() || !celda.isValid() || !buscado.isValid()) return false;
  const bool celdaTexto = celda.typeId() == QMetaType::QString;
  const bool buscadoTexto = buscado.typeId() == QMetaType::QString;
  if (celdaTexto && buscadoTexto)
    return QString::compare(celda.toString(), buscado.toString(), Qt::CaseInsensitive) == 0;
  if (EsNumerico(celda) || EsNumerico(buscado)) {
    bool ok1 = false, ok2 = false;
    const double a = ComoNumero(celda, &ok1);
    const double b = ComoNumero(buscado, &ok2);
    return ok1 && ok2 && a == b;
  }
  return celda == buscado;
}

}  // namespace

// The snapshot (`filas`, `columnas`), the cursor (`pos`, `sobreEliminado`) and the pending edit
// (`modo`, `buffer`, `cambiado`). While `modo` is not Ninguno, `buffer` and `cambiado` have one
// entry per column, in the order of `columnas`.
struct Registros::Impl {
  struct Fila {
    // Stays 0 in a read-only recordset, whose query selects no rowid.
    qint64 rowid = 0;
    QVector<QVariant> valores;
  };
  enum class Modo { Ninguno, Edicion, Nuevo };

  std::weak_ptr<Enlace> enlace;
  QString archivo;
  QString fuente;
  QVariantList parametros;
  QString tabla;  // empty: read-only
  bool abierto = false;
  QStringList columnas;
  std::vector<Fila> filas;
  int pos = -1;                 // -1 before the first row, filas.size() after the last
  bool sobreEliminado = false;  // the current row was just deleted
  Modo modo = Modo::Ninguno;
  QVector<QVariant> buffer;
  // Marks what fijar touched. Just these columns go into the SQL, so an INSERT leaves the others
  // to the table's defaults.
  QVector<bool> cambiado;
  QString error;

  int n() const { return static_cast<int>(filas.size()); }
  // After a deletion `pos` already points at the following row, so the index alone would pass for
  // a current row; the flag prevents that.
  bool enFila() const { return !sobreEliminado && pos >= 0 && pos < n(); }
  // Ignores case, as SQLite does with column names. Gives -1 for an unknown column, which callers
  // must check before indexing.
  int indice(const QString& columna) const {
    for (int i = 0; i < columnas.size(); ++i)
      if (columnas[i].compare(columna, Qt::CaseInsensitive) == 0) return i;
    return -1;
  }

  // Leaves `enlace`, `archivo`, `fuente`, `parametros` and `error` alone: cargar calls this first
  // and then still needs the source and its parameters.
  void limpiar() {
    abierto = false;
    tabla.clear();
    columnas.clear();
    filas.clear();
    pos = -1;
    sobreEliminado = false;
    modo = Modo::Ninguno;
    buffer.clear();
    cambiado.clear();
  }

  // Replaces the snapshot with a fresh run of the source. The old rows go before the query runs,
  // so a failure leaves the recordset closed and empty, with `error` set.
  bool cargar(const QString& nombreConexion) {
    limpiar();
    QString consulta;
    const QString tablaFuente = TablaDeFuente(fuente, &consulta);
    QSqlDatabase db = QSqlDatabase::database(nombreConexion, false);
    QSqlQuery q(db);
    // Rows are copied into `filas` anyway; forward-only spares Qt from caching them a second time.
    q.setForwardOnly(true);
    bool hecho = q.prepare(consulta);
    if (hecho) {
      for (const QVariant& v : parametros) q.addBindValue(v);
      hecho = q.exec();
    }
    if (!hecho) {
      error = interno::TextoError(q.lastError());
      return false;
    }
    const QSqlRecord registro = q.record();
    // In an updatable source column 0 is the added rowid, so the visible columns start at 1 and
    // ColumnaRowid never enters `columnas`.
    const int primera = tablaFuente.isEmpty() ? 0 : 1;
    for (int i = primera; i < registro.count(); ++i) columnas << registro.fieldName(i);
    while (q.next()) {
      Fila f;
      if (primera) f.rowid = q.value(0).toLongLong();
      f.valores.reserve(columnas.size());
      // A NULL cell becomes an invalid QVariant, so isNull() holds whatever type the driver
      // reports for the column.
      for (int i = primera; i < registro.count(); ++i) f.valores.push_back(q.isNull(i) ? QVariant() : q.value(i));
      filas.push_back(std::move(f));
    }
    tabla = tablaFuente;
    abierto = true;
    // With rows the cursor starts on the first. Without rows it stays at -1, and bof and eof both
    // hold because `filas` is empty.
    pos = filas.empty() ? -1 : 0;
    error.clear();
    return true;
  }

  // Reads a row back from its table after a write, in the snapshot's columns.
  bool releer(QSqlDatabase& db, qint64 rowid, QVector<QVariant>* valores) {
    // The row is read back because the stored values can differ from those sent: defaults fill the
    // untouched columns, and column affinity can turn the text "12" into the number 12.
    QStringList lista;
    for (const QString& c : columnas) lista << Citar(c);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(lista.join(QLatin1Char(',')), Citar(tabla)))) {
      error = interno::TextoError(q.lastError());
      return false;
    }
    q.addBindValue(rowid);
    if (!q.exec() || !q.next()) {
      error = interno::TextoError(q.lastError());
      return false;
    }
    // Cleared once a row has arrived, so a failed read leaves the caller's vector untouched.
    valores->clear();
    for (int i = 0; i < columnas.size(); ++i) valores->push_back(q.isNull(i) ? QVariant() : q.value(i));
    return true;
  }

  // Writes the pending edit; with nothing pending it succeeds at once. On failure `modo` and
  // `buffer` stay as they were, so the caller can correct the value and try again or cancel.
  bool escribir() {
    if (modo == Modo::Ninguno) return true;
    const auto e = enlace.lock();
    if (!e) {
      error = QStringLiteral("La conexión no está abierta.");
      return false;
    }
    if (interno::EscrituraImpedida(error)) return false;
    QSqlDatabase db = QSqlDatabase::database(e->nombre, false);
    QStringList nombres;
    QVariantList valores;
    for (int i = 0; i < columnas.size(); ++i) {
      // Names and values grow together, which keeps the bound values in the order of the
      // placeholders.
      if (!cambiado[i]) continue;
      nombres << Citar(columnas[i]);
      valores << buffer[i];
    }
    QSqlQuery q(db);
    QString sql;
    if (modo == Modo::Edicion) {
      if (nombres.isEmpty()) {
        modo = Modo::Ninguno;
        return true;
      }
      // With columns a and b the join gives SET "a" = ?, "b" = ? and then WHERE rowid = ?. The
      // rowid is appended after the values because its placeholder comes last.
      sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(Citar(tabla), nombres.join(QStringLiteral(" = ?, ")));
      valores << filas[pos].rowid;
    } else if (nombres.isEmpty()) {
      // SQL has no INSERT with an empty column list; this form adds a row made of defaults.
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Citar(tabla));
    } else {
      QStringList marcas;
      for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Citar(tabla), nombres.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    }
    bool hecho = q.prepare(sql);
    if (hecho) {
      for (const QVariant& v : valores) q.addBindValue(v);
      hecho = q.exec();
    }
    if (!hecho) {
      error = interno::TextoError(q.lastError());
      return false;
    }
    if (modo == Modo::Edicion) {
      releer(db, filas[pos].rowid, &filas[pos].valores);
    } else {
      Fila f;
      f.rowid = q.lastInsertId().toLongLong();
      // If the new row cannot be read back, the snapshot keeps the buffer: the values that were
      // set, and nulls elsewhere.
      if (!releer(db, f.rowid, &f.valores)) f.valores = buffer;
      // The new row goes to the end and becomes current, whatever the ORDER BY or WHERE of the
      // source says; reconsultar puts it in its proper place.
      filas.push_back(std::move(f));
      pos = n() - 1;
      sobreEliminado = false;
    }
    modo = Modo::Ninguno;
    error.clear();
    return true;
  }

  // Before a move: a pending edit is written (ADO's immediate mode); a failed one is dropped so
  // that loops over the rows always end, its error kept in `error`.
  void antesDeMover() {
    if (modo != Modo::Ninguno && !escribir()) modo = Modo::Ninguno;
    sobreEliminado = false;
  }
};

Registros::Registros() : d(std::make_unique<Impl>()) {}
// Defined here because Impl is complete only from this point on. A pending edit is dropped, not
// written.
Registros::~Registros() = default;
// The emptied object gets a new Impl, since the methods use `d` without a check; it then behaves
// like a closed recordset.
Registros::Registros(Registros&& otro) noexcept : d(std::move(otro.d)) { otro.d = std::make_unique<Impl>(); }
Registros& Registros::operator=(Registros&& otro) noexcept {
  if (this != &otro) {
    d = std::move(otro.d);
    otro.d = std::make_unique<Impl>();
  }
  return *this;
}

bool Registros::abierto() const { return d->abierto; }

// Drops a pending edit without writing it. The source is kept, but reconsultar refuses it from now
// on because `abierto` is false.
void Registros::cerrar() {
  d->limpiar();
  d->enlace.reset();
}

// Runs the same source with the same parameters. The cursor goes back to the first row and a
// pending edit is lost, so call actualizar first to keep it.
bool Registros::reconsultar() {
  if (!d->abierto) return false;
  const auto e = d->enlace.lock();
  if (!e) {
    // Here a closed connection also takes the old rows away; without this call they would stay
    // readable.
    d->limpiar();
    d->error = QStringLiteral("La conexión no está abierta.");
    return false;
  }
  return d->cargar(e->nombre);
}

int Registros::cantidad() const { return d->n(); }

// On an empty recordset bof and eof are both true. Both are false while a row is being added, and
// on a row just deleted until the next move.
bool Registros::bof() const {
  if (d->sobreEliminado) return false;
  return d->modo != Impl::Modo::Nuevo && (d->pos < 0 || d->filas.empty());
}

bool Registros::eof() const {
  if (d->sobreEliminado) return false;
  return d->modo != Impl::Modo::Nuevo && (d->pos >= d->n() || d->filas.empty());
}

void Registros::moverPrimero() {
  if (!d->abierto) return;
  d->antesDeMover();
  d->pos = d->filas.empty() ? -1 : 0;
}

void Registros::moverUltimo() {
  if (!d->abierto) return;
  d->antesDeMover();
  // With no rows the cursor goes to 0, which equals n() and so counts as past the end.
  d->pos = d->filas.empty() ? d->n() : d->n() - 1;
}

void Registros::moverSiguiente() {
  if (!d->abierto) return;
  // Read before antesDeMover clears it. If index 2 of five rows was deleted, the old row 3 now
  // sits at index 2, and stepping on would skip it.
  const bool eliminado = d->sobreEliminado;
  d->antesDeMover();
  // On a deleted row the following row already sits at its index.
  if (!eliminado && d->pos < d->n()) ++d->pos;
}

void Registros::moverAnterior() {
  if (!d->abierto) return;
  d->antesDeMover();
  // Stops at -1, before the first row. From past the end, n steps to n - 1, the last row. After a
  // deletion the step lands on the row before the deleted one.
  if (d->pos >= 0) --d->pos;
  if (d->pos >= d->n()) d->pos = d->n() - 1;
}

// Counts from 1. The 0 means no current row, also while a new one is being added; FijarColumnas
// relies on it to refuse a write.
int Registros::posicion() const {
  if (d->modo == Impl::Modo::Nuevo || !d->enFila()) return 0;
  return d->pos + 1;
}

bool Registros::fijarPosicion(int n) {
  // Checked before antesDeMover, so a refused position does not write the pending edit as a side
  // effect.
  if (!d->abierto || n < 1 || n > d->n()) return false;
  d->antesDeMover();
  d->pos = n - 1;
  return true;
}

QStringList Registros::columnas() const { return d->columnas; }

bool Registros::tieneColumna(const QString& columna) const { return d->indice(columna) >= 0; }

// While an edit is pending the buffer answers, so callers see their own unsaved changes. An
// unknown column and a missing row both give an invalid QVariant, the same as a null cell;
// tieneColumna tells the first case apart.
QVariant Registros::valor(const QString& columna) const {
  const int i = d->indice(columna);
  if (i < 0) return QVariant();
  if (d->modo != Impl::Modo::Ninguno) return d->buffer[i];
  if (!d->enFila()) return QVariant();
  return d->filas[d->pos].valores[i];
}

bool Registros::esNulo(const QString& columna) const { return valor(columna).isNull(); }

// Null, an unknown column and a text that is no number all read 0; numeroEn is the variant that
// tells them from a real zero.
double Registros::numero(const QString& columna) const {
  const QVariant v = valor(columna);
  if (v.isNull()) return 0.0;
  bool ok = false;
  const double x = ComoNumero(v, &ok);
  return ok ? x : 0.0;
}

int64_t Registros::entero(const QString& columna) const {
  const QVariant v = valor(columna);
  if (v.isNull()) return 0;
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || v.typeId() == QMetaType::QString) {
    // CLng's rule: halves go to the even neighbour; a value no integer can hold reads 0.
    return EnteroComprobado<int64_t>(numero(columna)).value_or(0);
  }
  // toLongLong would give 1 for true; -1 agrees with numero and with what is stored.
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
  return v.toLongLong();
}

// Both limits are included. No value comes back for a null, an unknown column, a text that is no
// number or a number outside the range.
std::optional<double> Registros::numeroEn(const QString& columna, double minimo, double maximo) const {
  const QVariant v = valor(columna);
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const double x = ComoNumero(v, &ok);
  if (!ok) return std::nullopt;
  // The isfinite test is not redundant: NaN compares false with both limits and would pass the
  // range check.
  if (!std::isfinite(x) || x < minimo || x > maximo) return std::nullopt;
  return x;
}

std::optional<int64_t> Registros::enteroEn(const QString& columna, int64_t minimo, int64_t maximo) const {
  const QVariant v = valor(columna);
  if (v.isNull()) return std::nullopt;
  // Integer types are compared as integers, since a double cannot hold every integer above 2^53.
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Long: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: {
      const qlonglong n = v.toLongLong();
      if (n < minimo || n > maximo) return std::nullopt;
      return n;
    }
    case QMetaType::ULongLong: case QMetaType::ULong: {
      const qulonglong n = v.toULongLong();
      // Must precede the casts: a larger unsigned value would turn negative and could fall inside
      // the range.
      if (n > static_cast<qulonglong>(std::numeric_limits<int64_t>::max())) return std::nullopt;
      if (static_cast<int64_t>(n) < minimo || static_cast<int64_t>(n) > maximo) return std::nullopt;
      return static_cast<int64_t>(n);
    }
    // Doubles, texts and bools arrive here. True becomes -1 through ComoNumero, which is why the
    // option readers ask for the range -1 to 1.
    default: {
      bool ok = false;
      const double x = ComoNumero(v, &ok);
      if (!ok) return std::nullopt;
      return EnteroComprobado(x, minimo, maximo);
    }
  }
}

namespace {

// A table the program reads and writes through its rowid that a file gives in another form: a
// view (the connection runs none) or a table WITHOUT ROWID. Empty for any other failure.
QString FormaAjena(const QString& errorSqlite) {
  // The two alternatives capture the view's name in different groups, so the code below takes
  // whichever is filled. "cannot modify Obras because it is a view" fills the second.
  static const QRegularExpression vista(
      QStringLiteral(R"re(access to view "([^"]+)" prohibited|cannot modify (\S+) because it is a view)re"));
  const QRegularExpressionMatch v = vista.match(errorSqlite);
  if (v.hasMatch())
    return QStringLiteral("una vista %1 donde va la tabla %1").arg(v.captured(1).isEmpty() ? v.captured(2) : v.captured(1));
  // SQLite may report the column with its table, as in "no such column: Obras.rowid", or bare; the
  // bare form names no table and the message says "pedida" instead.
  static const QRegularExpression sinRowid(QStringLiteral(R"re(no such column: (?:"?(\w+)"?\.)?rowid\b)re"),
                                           QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch r = sinRowid.match(errorSqlite);
  if (r.hasMatch())
    return QStringLiteral("la tabla %1 sin rowid (WITHOUT ROWID)")
        .arg(r.captured(1).isEmpty() ? QStringLiteral("pedida") : r.captured(1));
  return {};
}

}  // namespace

QString MensajeValorFueraDeRango(const QString& archivo, const QString& tabla, const QString& columna) {
  return QStringLiteral("¡El archivo %1 tiene en la tabla %2, columna %3, un valor que no es válido o está "
                        "fuera de rango!")
      .arg(QFileInfo(archivo).fileName(), tabla, columna);
}

QString MensajeColumnaFaltante(const QString& archivo, const QString& tabla, const QString& columna) {
  return QStringLiteral("¡El archivo %1 no tiene en la tabla %2 la columna %3!").arg(QFileInfo(archivo).fileName(), tabla, columna);
}

// numeroEn and enteroEn give the same empty result for a missing column and a bad value; this
// tells them apart. A closed recordset has no column list to consult, so it gets the message about
// the value.
QString MensajeRechazoColumna(const Registros& registros, const QString& columna) {
  if (registros.abierto() && !registros.tieneColumna(columna))
    return MensajeColumnaFaltante(registros.archivo(), registros.tabla(), columna);
  return MensajeValorFueraDeRango(registros.archivo(), registros.tabla(), columna);
}

QString MensajeFilaFaltante(const QString& archivo, const QString& tabla, const QString& columna, int64_t valor) {
  return QStringLiteral("¡El archivo %1 no tiene en la tabla %2 la fila de %3 %4!")
      .arg(QFileInfo(archivo).fileName(), tabla, columna)
      .arg(valor);
}

QString MensajeClaveRepetida(const QString& archivo, const QString& tabla, const QString& columna) {
  return QStringLiteral("¡El archivo %1 tiene en la tabla %2 filas repetidas con el mismo valor de %3!")
      .arg(QFileInfo(archivo).fileName(), tabla, columna);
}

// Rows count as repeated when all of `columnas` agree: with two columns, (1, 2) twice is a repeat,
// (1, 2) and (1, 3) are not. Only `nombre` is bound; `tabla` and `columnas` enter the SQL as they
// are and must already be valid there.
bool ClaveRepetida(Conexion& conexion, const QString& tabla, const QString& columnas, const QString& nombre) {
  if (!conexion.abierta()) return false;
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  if (!q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE Nombre = ? GROUP BY %2 HAVING COUNT(*) > 1 LIMIT 1")
                     .arg(tabla, columnas)))
    return false;
  q.addBindValue(nombre);
  if (q.exec()) return q.next();
  // Hands the failure to the connection, so that after a lock the next reads fail at once and do
  // not each wait again.
  AccesoConexion::NotarFallo(conexion, interno::TextoError(q.lastError()));
  return false;
}

namespace {

// The first of `columnas` that holds, in a row of `tabla` (of element `*nombre` when given), NULL
// (`condicion` "IS NULL") or what is no whole number: a text, a blob, a fraction, infinity.
QString ColumnaClave(Conexion& conexion, const QString& tabla, const QString& columnas, const QString* nombre,
                     const QString& condicion) {
  if (!conexion.abierta()) return {};
  // One query per column, so that the answer can name the column at fault, the first in the order
  // of the list.
  for (const QString& c : columnas.split(QLatin1Char(','))) {
    const QString columna = c.trimmed();
    QSqlQuery q(conexion.db());
    q.setForwardOnly(true);
    const QString donde = nombre ? QStringLiteral("Nombre = ? AND ") : QString();
    // condicion.arg() puts the column in every %1 of the condition. A query that cannot be
    // prepared, for instance for a column the table lacks, is passed over and the next column is
    // tried.
    if (!q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2%3 LIMIT 1").arg(tabla, donde, condicion.arg(columna)))) continue;
    if (nombre) q.addBindValue(*nombre);
    if (q.exec() && q.next()) return columna;
  }
  return {};
}

const QString EsNula = QStringLiteral("%1 IS NULL");
// 3 and 3.0 pass. 2.5 is caught because its cast gives 2, and a value stored as text is caught by
// typeof even if it reads '7'.
const QString NoEsEntera =
    QStringLiteral("%1 IS NOT NULL AND (typeof(%1) NOT IN ('integer', 'real') OR %1 <> CAST(%1 AS INTEGER))");

// A row without its number has no place among the others: it would sort first, or vanish; a text
// would gather every row it stands in under one number.
QString RevisarColumnasClave(Conexion& conexion, const QString& tabla, const QString& nombreTabla,
                             const QString& columnas, const QString* nombre) {
  // Nulls are looked for in all the columns first, so a null in the last column is reported before
  // a fraction in the first.
  const QString nula = ColumnaClave(conexion, tabla, columnas, nombre, EsNula);
  if (!nula.isEmpty()) return MensajeValorFueraDeRango(conexion.archivo(), nombreTabla, nula);
  const QString noEntera = ColumnaClave(conexion, tabla, columnas, nombre, NoEsEntera);
  if (!noEntera.isEmpty()) return MensajeValorNoEntero(conexion.archivo(), nombreTabla, noEntera);
  return {};
}

}  // namespace

QString MensajeValorNoEntero(const QString& archivo, const QString& tabla, const QString& columna) {
  return QStringLiteral("¡El archivo %1 tiene en la tabla %2, columna %3, un valor que no es un número entero!")
      .arg(QFileInfo(archivo).fileName(), tabla, columna);
}

QString RevisarClave(Conexion& conexion, const QString& tabla, const QString& columnas, const QString& nombre) {
  // Despite its name, `columna` holds a finished message; an empty one means that the values are
  // fit to be compared for repeats.
  const QString columna = RevisarColumnasClave(conexion, tabla, tabla, columnas, &nombre);
  if (!columna.isEmpty()) return columna;
  if (ClaveRepetida(conexion, tabla, columnas, nombre)) return MensajeClaveRepetida(conexion.archivo(), tabla, columnas);
  return {};
}

QString RevisarClaveTabla(Conexion& conexion, const QString& tabla, const QString& columnas) {
  // The quoted name goes into the SQL and the plain one into the message, hence two arguments for
  // one table.
  const QString columna = RevisarColumnasClave(conexion, Citar(tabla), tabla, columnas, nullptr);
  if (!columna.isEmpty()) return columna;
  if (ClaveRepetidaTabla(conexion, tabla, columnas)) return MensajeClaveRepetida(conexion.archivo(), tabla, columnas);
  return {};
}

// Two names are the same when these keys are equal: " ÁREA " and "área" give one key.
QString ClaveNombre(const QString& nombre) { return nombre.trimmed().toCaseFolded(); }

bool NombreExisteEnTabla(Conexion& conexion, const QString& tabla, const QString& nombre, const QString* excepto) {
  if (!conexion.abierta() || tabla.isEmpty()) return false;
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  // Compared here, as NombresRepetidos compares them: SQLite knows neither the blanks nor the
  // capitals that ClaveNombre folds.
  if (!q.exec(QStringLiteral("SELECT Nombre FROM %1 WHERE Nombre IS NOT NULL").arg(Citar(tabla)))) return false;
  const QString clave = ClaveNombre(nombre);
  while (q.next()) {
    const QString guardado = q.value(0).toString();
    // Compared exactly, before folding: the row being renamed does not clash with itself, but
    // another row whose name differs from it just in capitals still counts.
    if (excepto && guardado == *excepto) continue;
    if (ClaveNombre(guardado) == clave) return true;
  }
  return false;
}

QStringList NombresRepetidos(Conexion& conexion, const QString& tabla) {
  QStringList nombres;
  if (!conexion.abierta()) return nombres;
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  // SQLite's own trim and NOCASE know neither no-break spaces nor accented capitals: the names
  // are compared here.
  if (!q.exec(QStringLiteral("SELECT Nombre FROM %1 WHERE Nombre IS NOT NULL ORDER BY rowid").arg(Citar(tabla))))
    return nombres;
  // Maps each key to its first spelling and a count. QHash keeps no order, so `orden` remembers
  // the keys as they first appear by rowid.
  QHash<QString, std::pair<QString, int>> vistos;
  QStringList orden;
  while (q.next()) {
    const QString nombre = q.value(0).toString();
    auto& v = vistos[ClaveNombre(nombre)];
    // A new entry starts with count 0, so this holds at the first sighting alone. "Viga", "viga "
    // and "Losa" give counts 2 and 1, and the result is just "Viga".
    if (v.second++ == 0) {
      v.first = nombre;
      orden << ClaveNombre(nombre);
    }
  }
  for (const QString& clave : orden)
    if (vistos.value(clave).second > 1) nombres << vistos.value(clave).first;
  return nombres;
}

// The same test as ClaveRepetida over the whole table, without the filter by name. A failed query
// also answers false.
bool ClaveRepetidaTabla(Conexion& conexion, const QString& tabla, const QString& columnas) {
  if (!conexion.abierta()) return false;
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  return q.exec(QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 HAVING COUNT(*) > 1 LIMIT 1").arg(Citar(tabla), columnas)) &&
         q.next();
}

QString MensajeFilasDeMas(const QString& archivo, const QString& tabla) {
  return QStringLiteral("¡El archivo %1 tiene en la tabla %2 filas repetidas donde va una sola fila!")
      .arg(QFileInfo(archivo).fileName(), tabla);
}

QString MensajeTablaVacia(const QString& archivo, const QString& tabla) {
  return QStringLiteral("¡El archivo %1 no tiene filas en la tabla %2!").arg(QFileInfo(archivo).fileName(), tabla);
}

QString MensajeErrorLectura(const QString& archivo, const QString& errorSqlite) {
  const QString nombre = QFileInfo(archivo).fileName();
  // Must come before `falta`: "no such column: Obras.rowid" matches that pattern too and would be
  // reported as a missing column.
  const QString forma = FormaAjena(errorSqlite);
  if (!forma.isEmpty()) return QStringLiteral("¡El archivo %1 tiene %2!").arg(nombre, forma);
  static const QRegularExpression falta(QStringLiteral("no such (table|column): ([^\\s]+)"));
  const QRegularExpressionMatch m = falta.match(errorSqlite);
  if (m.hasMatch())
    return QStringLiteral("¡El archivo %1 no tiene la %2 %3!")
        .arg(nombre, m.captured(1) == QLatin1String("table") ? QStringLiteral("tabla") : QStringLiteral("columna"),
             m.captured(2));
  if (ErrorBloqueo(errorSqlite)) return MensajeArchivoBloqueado();
  return QStringLiteral("¡No se pudo leer el archivo %1! (%2)").arg(nombre, CausaErrorSqlite(errorSqlite));
}

bool ErrorBloqueo(const QString& errorSqlite) {
  // The codes SQLite gives for a busy and a locked database, in parentheses at the end of the
  // text. The opening parenthesis keeps "(15)" from matching.
  static const QRegularExpression codigo(QStringLiteral("\\((5|6)\\)\\s*$"));
  return errorSqlite.contains(QLatin1String("is locked"), Qt::CaseInsensitive) || codigo.match(errorSqlite).hasMatch();
}

QString MensajeArchivoBloqueado() { return QStringLiteral("¡El archivo está bloqueado por otro programa!"); }

QString CausaErrorSqlite(const QString& errorSqlite) {
  const QString t = errorSqlite.trimmed();
  // Tried first for the same reason as in MensajeErrorLectura.
  const QString forma = FormaAjena(t);
  if (!forma.isEmpty()) return QStringLiteral("el archivo tiene ") + forma;
  static const QRegularExpression falta(QStringLiteral("no such (table|column): ([^\\s]+)"));
  const QRegularExpressionMatch m = falta.match(t);
  if (m.hasMatch())
    return QStringLiteral("no existe la %1 %2")
        .arg(m.captured(1) == QLatin1String("table") ? QStringLiteral("tabla") : QStringLiteral("columna"), m.captured(2));
  static const QRegularExpression codigo(QStringLiteral("\\((\\d+)\\)\\s*$"));
  const QRegularExpressionMatch c = codigo.match(t);
  // SQLite's primary result code: the low byte of an extended one.
  const int n = c.hasMatch() ? (c.captured(1).toInt() & 0xFF) : -1;
  const auto dice = [&](const char* texto) { return t.contains(QLatin1String(texto), Qt::CaseInsensitive); };
  if (ErrorBloqueo(t)) return QStringLiteral("el archivo está bloqueado por otro programa");
  if (n == 11 || dice("malformed")) return QStringLiteral("el archivo está dañado");
  if (n == 26 || dice("not a database")) return QStringLiteral("el archivo no es una base de datos");
  if (n == 13 || dice("disk is full")) return QStringLiteral("el disco está lleno");
  if (n == 8 || dice("readonly") || dice("read-only")) return QStringLiteral("el archivo es de solo lectura");
  if (n == 14 || dice("unable to open")) return QStringLiteral("no se pudo abrir el archivo");
  if (n == 10 || dice("disk I/O")) return QStringLiteral("error de lectura o escritura en el disco");
  if (n == 19 || dice("constraint")) return QStringLiteral("los datos no cumplen una restricción de la tabla");
  // Code 1 is SQLite's general error, so the word is required as well; the code alone would call
  // many other failures a bad query.
  if (n == 1 && dice("syntax")) return QStringLiteral("la consulta no es válida");
  // The program's own texts (opening a missing file, a closed connection) are Spanish already.
  static const QRegularExpression propio(QStringLiteral("^(¡|No |La |Las |Los |El )"));
  // A text that ends in a code came from SQLite, so only one without a code is passed on
  // unchanged.
  if (!c.hasMatch() && propio.match(t).hasMatch()) return t;
  return n >= 0 ? QStringLiteral("error %1 de la base de datos").arg(n) : QStringLiteral("error de la base de datos");
}

QString Registros::texto(const QString& columna) const {
  const QVariant v = valor(columna);
  return v.isNull() ? QString() : v.toString();
}

bool Registros::fijar(const QString& columna, const QVariant& nuevo) {
  if (!d->abierto || d->tabla.isEmpty()) {
    d->error = QStringLiteral("Los registros no admiten cambios.");
    return false;
  }
  const int i = d->indice(columna);
  if (i < 0) {
    d->error = QStringLiteral("No existe la columna '%1'.").arg(columna);
    return false;
  }
  // The first call on a row opens the edit by copying the whole row; later calls add to it, and
  // nothing reaches the database before actualizar or a move. After agregarNuevo the mode is
  // already Nuevo, so no current row is needed.
  if (d->modo == Impl::Modo::Ninguno) {
    if (!d->enFila()) {
      d->error = QStringLiteral("No hay un registro actual.");
      return false;
    }
    d->modo = Impl::Modo::Edicion;
    d->buffer = d->filas[d->pos].valores;
    d->cambiado = QVector<bool>(d->columnas.size(), false);
  }
  // Converted now rather than when written, so that reading the column before saving gives the
  // same -1 or 0 as afterwards.
  d->buffer[i] = ValorParaGuardar(nuevo);
  d->cambiado[i] = true;
  return true;
}

bool Registros::agregarNuevo() {
  if (!d->abierto || d->tabla.isEmpty()) {
    d->error = QStringLiteral("Los registros no admiten cambios.");
    return false;
  }
  // Unlike a move, a failed write here stops the call and keeps the earlier edit pending.
  if (d->modo != Impl::Modo::Ninguno && !d->escribir()) return false;
  d->sobreEliminado = false;
  d->modo = Impl::Modo::Nuevo;
  // All nulls, with no column marked as changed. `pos` keeps its place, so cancelling returns to
  // the row it points at.
  d->buffer = QVector<QVariant>(d->columnas.size());
  d->cambiado = QVector<bool>(d->columnas.size(), false);
  return true;
}

bool Registros::actualizar() { return d->escribir(); }

// The buffer may keep its old content: it is not read in this mode, and the next edit replaces it.
void Registros::cancelarActualizacion() { d->modo = Impl::Modo::Ninguno; }

bool Registros::editando() const { return d->modo != Impl::Modo::Ninguno; }

bool Registros::eliminar() {
  if (!d->abierto || d->tabla.isEmpty()) {
    d->error = QStringLiteral("Los registros no admiten cambios.");
    return false;
  }
  // A pending edit is dropped before the deletion, never written, even if the deletion then fails.
  d->modo = Impl::Modo::Ninguno;
  if (!d->enFila()) {
    d->error = QStringLiteral("No hay un registro actual.");
    return false;
  }
  const auto e = d->enlace.lock();
  if (!e) {
    d->error = QStringLiteral("La conexión no está abierta.");
    return false;
  }
  if (interno::EscrituraImpedida(d->error)) return false;
  QSqlQuery q(QSqlDatabase::database(e->nombre, false));
  if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Citar(d->tabla)))) {
    d->error = interno::TextoError(q.lastError());
    return false;
  }
  q.addBindValue(d->filas[d->pos].rowid);
  if (!q.exec()) {
    d->error = interno::TextoError(q.lastError());
    return false;
  }
  // The snapshot changes after the database has accepted the deletion. `pos` stays, and with the
  // flag set there is no current row until the next move.
  d->filas.erase(d->filas.begin() + d->pos);
  d->sobreEliminado = true;
  d->error.clear();
  return true;
}

QString Registros::ultimoError() const { return d->error; }

QString Registros::archivo() const { return d->archivo; }

QString Registros::tabla() const {
  // After a failed load `tabla` is empty, so the name is worked out from the source again for the
  // messages; a source that is no plain table is returned whole.
  if (!d->tabla.isEmpty()) return d->tabla;
  QString consulta;
  const QString t = TablaDeFuente(d->fuente, &consulta);
  return t.isEmpty() ? d->fuente : t;
}

void AbrirRecordset(Conexion& conexion, Registros& registros, const QString& fuente, const QVariantList& valores) {
  registros.cerrar();
  registros.d->fuente = fuente;
  registros.d->parametros = valores;
  // Set before the checks below, so that messages can name the file even when nothing could be
  // opened.
  registros.d->archivo = conexion.archivo();
  if (!conexion.d->enlace) {
    registros.d->error = AccesoConexion::ErrorSinConexion(conexion);
    return;
  }
  if (fuente.trimmed().isEmpty()) {
    registros.d->error = QStringLiteral("No se indicó la tabla o la consulta.");
    return;
  }
  // On a failed load the link is taken away again. The caller learns of the failure from abierto()
  // and ultimoError(), as nothing is returned.
  registros.d->enlace = conexion.d->enlace;
  if (!registros.d->cargar(conexion.d->enlace->nombre)) {
    registros.d->enlace.reset();
    AccesoConexion::NotarFallo(conexion, registros.d->error);
  }
}

void BuscarRegistro(Registros& registros, const QString& columna, const QVariant& valor) {
  // Cleared before any check, so that a closed recordset or an unknown column reads as not found.
  RegistroEncontrado = 0;
  Registros::Impl& r = *registros.d;
  const int c = r.indice(columna);
  if (!r.abierto || c < 0) return;
  r.antesDeMover();
  // Searches from the current row, itself included, to the end.
  const int desde = std::max(r.pos, 0);
  for (int i = desde; i < r.n(); ++i) {
    if (Coinciden(r.filas[i].valores[c], valor)) {
      r.pos = i;
      RegistroEncontrado = 1;
      return;
    }
  }
  // Going back from the last row finds the nearest match before the start, because the rows after
  // it have already failed. With five rows, the cursor at 3 and matches at 0 and 2, it stops at 2.
  for (int i = r.n() - 1; i >= 0; --i) {
    if (Coinciden(r.filas[i].valores[c], valor)) {
      r.pos = i;
      RegistroEncontrado = 1;
      return;
    }
  }
  // With no match the cursor is left before the first row, so bof holds and reads give nulls; a
  // caller that needs its old row must save the position first.
  r.pos = -1;
}

}  // namespace cimbra
