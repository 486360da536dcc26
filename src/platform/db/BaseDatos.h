#pragma once
// Database access of the whole program: every database file (project, working report,
// bar table, reaction, sand, results, scratch) is an SQLite file reached through these helpers.
// Values always travel as bound parameters; no SQL text is ever built from a value.
//
// Porting notes (the ADO calls of the original and their names here):
//   Connection.Open            AbrirConexion(conexion, archivo)
//   Recordset.Open             AbrirRecordset(conexion, registros, fuente, valores)
//   RecordCount / BOF / EOF     cantidad() / bof() / eof()
//   MoveFirst/Next/Previous/Last  moverPrimero() / moverSiguiente() / moverAnterior() / moverUltimo()
//   AbsolutePosition (get/set)  posicion() / fijarPosicion(n)
//   rs!Campo (read)             valor("Campo"), numero("Campo"), entero("Campo"), texto("Campo")
//   rs!Campo = v                fijar("Campo", v)
//   AddNew / Update / CancelUpdate / Delete   agregarNuevo() / actualizar() / cancelarActualizacion() / eliminar()
//   Requery / Close / State     reconsultar() / cerrar() / abierto()
//   Find (forward, then back)   BuscarRegistro(registros, "Nombre", nombre)
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <optional>

struct sqlite3;

namespace cimbra {

class Registros;

// A connection on one database file. Opening never throws and shows nothing: on a missing,
// locked or foreign file the object stays unopened and the caller meets the failure at its next use.
// A missing file is never created by opening it.
class Conexion {
 public:
  Conexion();
  ~Conexion();
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  bool abierta() const;
  QString archivo() const;
  QSqlDatabase db() const;   // invalid when not open
  void cerrar();

  // Runs a statement with bound values ("?" placeholders); false on error (text in ultimoError()).
  bool ejecutar(const QString& sql, const QVariantList& valores = {});
  QString ultimoError() const;

  // Saves that write several rows or tables run in one transaction.
  bool iniciarTransaccion();
  bool confirmar();
  void deshacer();

  // Whether a read since olvidarBloqueo() met another program's lock on the file. From then on
  // reads on it fail at once instead of waiting each for the lock.
  bool bloqueada() const;
  void olvidarBloqueo();

 private:
  friend struct AccesoConexion;
  friend void AbrirConexion(Conexion&, const QString&);
  friend void AbrirRecordset(Conexion&, Registros&, const QString&, const QVariantList&);
  struct Impl;
  std::unique_ptr<Impl> d;
};

// What stands at `camino` when something is there but no regular file: "es una carpeta", "es un
// dispositivo", "es una tubería (FIFO)", "es un enlace a X, que no existe", ...; empty for a
// regular file (or a link to one) and for nothing at all.
QString MotivoNoEsArchivo(const QString& camino);

// Replaces whatever the variable held by a new connection on `archivo`. On failure the
// connection keeps why (ultimoError()), and a recordset or a statement on it says that cause.
void AbrirConexion(Conexion& conexion, const QString& archivo);

// A database file is outside input: what it carries besides tables and rows never runs. On an
// SQLite handle just opened this turns triggers and views off (the program uses neither), keeps
// functions out of the schema and forbids writes that corrupt a file; every opening of a file of
// the program goes through it. False when SQLite refused one of the settings.
bool ProtegerSqlite(sqlite3* db);

// The recordset: a static snapshot of a query or a table, read into memory when opened,
// updatable through its own rows. Rows are addressed by SQLite's rowid, so writing back needs a
// source on one table ("Grafico", "SELECT * FROM ZapatasD ORDER BY Nombre",
// "SELECT * FROM T WHERE Nombre = ?"); a source with joins, grouping or DISTINCT opens read-only.
//
// Position: 1..cantidad() on a row; bof() before the first row, eof() after the last (both on an
// empty recordset). Opening stands on the first row when there is one. Moving past either end
// stops at bof()/eof(); moving from bof()/eof() the other way steps back onto the rows.
//
// Editing follows ADO's immediate mode: fijar() on the current row starts an edit, actualizar()
// writes it; agregarNuevo() starts a new row whose unset columns take the table's defaults;
// moving to another row while an edit is pending writes it first (as ADO does); cerrar(),
// reconsultar() and cancelarActualizacion() discard it. After actualizar() the row is read back
// from the file, so defaults and the columns' type affinity show; a new row stays current at the
// end of the snapshot (it is not re-sorted until reconsultar()).
//
// Deleting (ADO's client cursor): eliminar() deletes the current row from the file and the
// snapshot at once; the deleted row stays "current" with no fields (reads give null, posicion()
// 0) until the next move: moverSiguiente() lands on the row that followed it (eof() when it was
// the last), moverAnterior() on the row before it (bof() when it was the first).
//
// Failure never throws or shows anything: an unopened recordset has cantidad() 0, bof() and
// eof() true, and reads null; a failed write returns false and leaves ultimoError().
class Registros {
 public:
  Registros();
  ~Registros();
  Registros(Registros&&) noexcept;
  Registros& operator=(Registros&&) noexcept;
  Registros(const Registros&) = delete;
  Registros& operator=(const Registros&) = delete;

  bool abierto() const;
  void cerrar();
  bool reconsultar();   // runs the source again; stands on the first row

  int cantidad() const;         // RecordCount
  bool bof() const;
  bool eof() const;
  void moverPrimero();
  void moverUltimo();
  void moverSiguiente();
  void moverAnterior();
  int posicion() const;         // 1-based AbsolutePosition; 0 when not on a row
  bool fijarPosicion(int n);    // 1..cantidad(); false (position unchanged) outside

  QStringList columnas() const;
  bool tieneColumna(const QString& columna) const;   // column names compare case-insensitively
  QVariant valor(const QString& columna) const;      // null QVariant for NULL, unknown column or no row
  bool esNulo(const QString& columna) const;
  double numero(const QString& columna) const;       // null reads 0
  int64_t entero(const QString& columna) const;      // null reads 0; a real is rounded half to even
                                                     // (0 for NaN, infinities or beyond 64 bits)
  QString texto(const QString& columna) const;       // null reads ""

  // Values read from a file are outside input: these give the value only when it passes the
  // range of the box that would have taken it; nothing for a null (a column that needs a value
  // holds none), a text that is no number, NaN, infinities or a value outside [minimo, maximo].
  std::optional<double> numeroEn(const QString& columna, double minimo, double maximo) const;
  std::optional<int64_t> enteroEn(const QString& columna, int64_t minimo, int64_t maximo) const;

  // false: no row, unknown column, read-only source. A bool is stored as Jet's -1 / 0.
  bool fijar(const QString& columna, const QVariant& valor);
  bool agregarNuevo();
  bool actualizar();          // writes the pending edit or new row; true when nothing was pending
  void cancelarActualizacion();
  bool eliminar();
  bool editando() const;      // an edit or a new row is pending

  QString ultimoError() const;

  // The file of the connection it was opened on, and the table its source names (its source
  // text when that is no single table): what a refusal of a read value names.
  QString archivo() const;
  QString tabla() const;

 private:
  friend void AbrirRecordset(Conexion&, Registros&, const QString&, const QVariantList&);
  friend void BuscarRegistro(Registros&, const QString&, const QVariant&);
  struct Impl;
  std::unique_ptr<Impl> d;
};

// The refusal of a value read from a file: names the file, the table and the column.
QString MensajeValorFueraDeRango(const QString& archivo, const QString& tabla, const QString& columna);

// The refusal of a table that lacks a column the program reads (dropped from the file).
QString MensajeColumnaFaltante(const QString& archivo, const QString& tabla, const QString& columna);
// The refusal of what `registros` gives for `columna`: a column its table lacks named as missing,
// any other as a value refused.
QString MensajeRechazoColumna(const Registros& registros, const QString& columna);

// The refusal of a table that lacks the row whose key `columna` is `valor` (a member or joint of
// the model, an interval of a boring): names the file, the table, the column and the value.
QString MensajeFilaFaltante(const QString& archivo, const QString& tabla, const QString& columna, int64_t valor);

// The refusal of a table whose key repeats: names the file, the table and the key column(s).
QString MensajeClaveRepetida(const QString& archivo, const QString& tabla, const QString& columna);

// Whether the rows of `tabla` that belong to element `nombre` (column Nombre) repeat a value of
// `columnas`, their key within the element ("Numero", "Area, Numero"). The names are the
// program's own, never a value read.
bool ClaveRepetida(Conexion& conexion, const QString& tabla, const QString& columnas, const QString& nombre);

// The refusal of a key column that holds what is no whole number (a text, a fraction, a blob).
QString MensajeValorNoEntero(const QString& archivo, const QString& tabla, const QString& columna);

// The refusal of the key `columnas` of element `nombre`'s rows in `tabla`: a NULL in a key column
// named as a value refused, a value that is no whole number named as such, then a repeated key;
// empty when the key is sound.
QString RevisarClave(Conexion& conexion, const QString& tabla, const QString& columnas, const QString& nombre);
// The same over the whole table.
QString RevisarClaveTabla(Conexion& conexion, const QString& tabla, const QString& columnas);

// What makes two element names one element: blanks at either end (spaces, no-break spaces, tabs,
// line feeds) and capitals (accented ones too) do not tell names apart. A list that holds two rows
// of one key holds two elements the user cannot tell apart.
QString ClaveNombre(const QString& nombre);

// Whether the list table `tabla` holds an element of `nombre`'s key (ClaveNombre): the question
// every new-element and rename dialog asks, so that no dialog takes a name the list would then
// refuse as repeated. False when the table cannot be read. The table's name is the program's own.
// Rows named exactly `excepto` (the element being renamed) are not another element.
bool NombreExisteEnTabla(Conexion& conexion, const QString& tabla, const QString& nombre,
                         const QString* excepto = nullptr);

// The names (column Nombre) of the list table `tabla` whose key (ClaveNombre) more than one row
// holds: the first of each such key in the table's order, each key once. The table's name is the
// program's own.
QStringList NombresRepetidos(Conexion& conexion, const QString& tabla);

// Whether the rows of `tabla` repeat a value of `columnas` (the whole table, not one element's rows).
bool ClaveRepetidaTabla(Conexion& conexion, const QString& tabla, const QString& columnas);

// The refusal of a one-row table (general data) that holds more rows.
QString MensajeFilasDeMas(const QString& archivo, const QString& tabla);
// The refusal of a table that holds no row where the file must give at least one.
QString MensajeTablaVacia(const QString& archivo, const QString& tabla);

// A read that SQLite refused, in Spanish: a missing table or column named, a lock said, any other
// failure with its cause after the file's name.
QString MensajeErrorLectura(const QString& archivo, const QString& errorSqlite);

// SQLite's text of a failure ("database is locked (5)") said in Spanish, for a message to carry.
QString CausaErrorSqlite(const QString& errorSqlite);
// Whether SQLite's text of a failure is another connection's lock (SQLITE_BUSY, SQLITE_LOCKED).
bool ErrorBloqueo(const QString& errorSqlite);
// The sentence a lock met on a file gives, as opening a locked project says it.
QString MensajeArchivoBloqueado();

// A write that SQLite refused, in Spanish, naming the file: a file deleted or moved while open
// says it is gone, a full disk names the disk (the mount point holding the file), a read-only
// file says so, any other failure gives SQLite's text.
QString MensajeErrorEscritura(const QString& archivo, const QString& errorSqlite);
// Whether SQLite's text of a failure is its "database or disk is full" (SQLITE_FULL).
bool ErrorDiscoLleno(const QString& errorSqlite);
// The sentence that says the disk holding `camino` is full.
QString MensajeDiscoLleno(const QString& camino);
// Whether a failed write of `archivo` met a full disk: its system cause (`causa`, an errno; a
// file-size limit counts), or a disk left with almost no room.
bool DiscoSinEspacio(const QString& archivo, int causa);

// Test hook: every later write of any connection fails as SQLite fails on a full disk, and
// DiscoLlenoSimulado() tells the program's own file copies to fail the same way.
void SimularDiscoLleno(bool lleno);
bool DiscoLlenoSimulado();
// SQLite's text of SQLITE_FULL, as a failed statement reports it.
QString TextoErrorDiscoLleno();

// Opens `registros` on `fuente` (a table name or an SQL text with "?" for `valores`) over
// `conexion`, replacing whatever it held; stands on the first row when there are rows.
void AbrirRecordset(Conexion& conexion, Registros& registros, const QString& fuente,
                    const QVariantList& valores = {});

// 1 when the last BuscarRegistro found a row, 0 when it did not.
inline uint8_t RegistroEncontrado = 0;

// Moves to the first row, from the current row forward (the current row tested first) and then
// backward from the end, whose `columna` equals `valor`. Values compare as values, never as SQL
// text: texts compare case-insensitively and whole (as the original's finds did: "ZAP-1" finds
// "zap-1"; quotes, semicolons and accents are ordinary characters), numbers numerically
// (Numero = 12 finds 12 and 12.0), NULL matches nothing. Sets RegistroEncontrado; on no match
// the position is left before the first row (bof()).
void BuscarRegistro(Registros& registros, const QString& columna, const QVariant& valor);

// Shared connection and recordsets of the open design window.
inline Conexion ConexionProyecto;     // the open project file (or the open sand file)
inline Registros RecordsetProyecto;   // table Proyecto
inline Registros RecordsetGenerales;  // the window's one-row general-data table
inline Registros RecordsetLista;      // the window's list table, in Nombre order

// Opens ConexionProyecto on `archivo` (callers pass CaminoProyecto).
void AbrirBaseProyecto(const QString& archivo);

// Compaction: writes a compacted copy of `origen` as `destino`. The copy is made by
// "VACUUM INTO" a temporary file in destino's folder, checked with "PRAGMA integrity_check" and
// only then renamed onto `destino`; `origen` is never touched. On failure the temporary file is
// removed, `destino` (if it existed) is left as it was, and the error's description and number
// go to `descripcion` / `numero` (number: SQLite's result code, or one of the codes below).
// The caller shows MensajeErrorCompactacion(...) in the message box.
bool CompactarBaseDatos(const QString& origen, const QString& destino, QString* descripcion = nullptr,
                        int32_t* numero = nullptr);

// Error numbers of the steps that are not SQLite's own.
inline constexpr int32_t ErrorOrigenInexistente = 3024;   // the original's "file not found" number
inline constexpr int32_t ErrorCopiaDanada = 3049;         // the copy fails its integrity check
inline constexpr int32_t ErrorReemplazo = 3051;           // the copy cannot be put in place

// Body of the failure message: description, a line feed, " Error: " and the number.
QString MensajeErrorCompactacion(const QString& descripcion, int32_t numero);

// Test hook: make one step of the next compactions fail (Ninguno restores normal work).
enum class PasoCompactacion { Ninguno, Copia, Verificacion, Reemplazo };
void FallarCompactacionEn(PasoCompactacion paso);

}  // namespace cimbra
