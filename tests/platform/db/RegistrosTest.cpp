/*
 * Tests the database layer from opening a file to the messages shown when something fails. Small
 * SQLite files are built with CrearBase, opened through a Conexion and read into a Registros,
 * which behaves as a snapshot: it keeps its rows and their order until reconsultar, while its
 * edits go to the file on actualizar or on the next move. Searches report through the global
 * RegistroEncontrado and leave the recordset on the row found. Later tests take the raw error text
 * of a connection or recordset and check the Spanish message made from it. Some state is global,
 * such as the full-disk switch, and must be put back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Apoyo.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

using prueba::CrearBase;

// A small list table like the footing windows' (Nombre key, numbers defaulting to 0).
QString BaseZapatas(const QString& carpeta, const QString& archivo = QStringLiteral("obra.kib")) {
  // Rows go in as Z2, Z1, Z3, so a sorted result cannot be mistaken for insertion order. P and
  // Traccion default to 0 while Numero and Nota have no default and stay null when left out. Z3
  // has a null Titulo, and Vacia gives a table without rows.
  const QString ruta = carpeta + QLatin1Char('/') + archivo;
  CrearBase(ruta, {QStringLiteral("CREATE TABLE ZapatasD (Nombre VARCHAR(10) COLLATE NOCASE, Titulo VARCHAR(70), "
                                  "P DOUBLE DEFAULT 0, Traccion SMALLINT DEFAULT 0, Numero SMALLINT, Nota TEXT)"),
                   QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo, P, Numero) VALUES "
                                  "('Z2', 'SEGUNDA', 20.5, 2), ('Z1', 'PRIMERA', 10, 1), ('Z3', NULL, 30, 3)"),
                   QStringLiteral("CREATE TABLE Vacia (Nombre TEXT)")});
  return ruta;
}

// With this order positions 1, 2 and 3 are Z1, Z2 and Z3, which the position checks below rely on.
const QString ListaOrdenada = QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre");

// Walks the recordset itself and leaves it at eof, so a caller that needs a current row must move
// again. As a move writes a pending edit, it is not a pure read either.
QStringList Nombres(Registros& r) {
  QStringList lista;
  for (r.moverPrimero(); !r.eof(); r.moverSiguiente()) lista << r.texto(QStringLiteral("Nombre"));
  return lista;
}

TEST(Conexion, FallidaSinMensajeNiArchivoNuevo) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("conexion"));
  const QString ajeno = carpeta + QStringLiteral("/ajeno.kib");
  {
    QFile f(ajeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  // Whatever the reason for not opening, the connection and a recordset opened on it must stay
  // inert: reads give empty values, moves do nothing and writes are refused, none of it ending in
  // a crash.
  struct Caso {
    const char* que;
    QString archivo;
  } casos[] = {
      {"a missing file is not created", carpeta + QStringLiteral("/no existe.kib")},
      {"a file that is not a database", ajeno},
      {"a folder", carpeta},
      {"an empty path", QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Conexion conexion;
    AbrirConexion(conexion, c.archivo);
    EXPECT_FALSE(conexion.abierta());
    // An invalid handle, not just a closed one, means that no driver connection is left behind by
    // the failed open.
    EXPECT_FALSE(conexion.db().isValid());
    EXPECT_FALSE(conexion.ejecutar(QStringLiteral("SELECT 1")));
    Registros r;
    AbrirRecordset(conexion, r, QStringLiteral("ZapatasD"));
    EXPECT_FALSE(r.abierto());
    EXPECT_EQ(r.cantidad(), 0);
    EXPECT_TRUE(r.bof() && r.eof());
    EXPECT_FALSE(r.valor(QStringLiteral("Nombre")).isValid());
    EXPECT_EQ(r.numero(QStringLiteral("P")), 0.0);
    r.moverSiguiente();
    r.moverUltimo();
    EXPECT_FALSE(r.fijar(QStringLiteral("Nombre"), QStringLiteral("X")));
    EXPECT_FALSE(r.agregarNuevo());
    BuscarRegistro(r, QStringLiteral("Nombre"), QStringLiteral("Z1"));
    EXPECT_EQ(RegistroEncontrado, 0);
  }
  // SQLite creates a missing file when it opens one in its default mode, so the absence of the
  // file has to be checked on disk as well.
  EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("/no existe.kib")));
}

TEST(Conexion, SegundaAperturaReemplazaLaPrimera) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("reemplazo"));
  const QString a = BaseZapatas(carpeta, QStringLiteral("a.kib"));
  const QString b = carpeta + QStringLiteral("/b.kib");
  CrearBase(b, {QStringLiteral("CREATE TABLE Otra (X INTEGER)")});
  Conexion conexion;
  AbrirConexion(conexion, a);
  ASSERT_TRUE(conexion.abierta());
  // Opened on the first file and kept across the second open, to see what becomes of a recordset
  // whose connection is taken away.
  Registros viejo;
  AbrirRecordset(conexion, viejo, ListaOrdenada);
  AbrirConexion(conexion, b);
  EXPECT_TRUE(conexion.abierta());
  EXPECT_EQ(conexion.archivo(), b);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("ZapatasD"));
  EXPECT_FALSE(r.abierto()) << "the new connection is on the second file";
  AbrirRecordset(conexion, r, QStringLiteral("Otra"));
  EXPECT_TRUE(r.abierto());
  // A recordset of the released connection still reads its rows but can no longer write.
  EXPECT_EQ(viejo.cantidad(), 3);
  EXPECT_EQ(viejo.texto(QStringLiteral("Nombre")), QStringLiteral("Z1"));
  // Setting a value only touches the row held in memory, so it still succeeds; the loss of the
  // connection shows when actualizar has to reach the file.
  EXPECT_TRUE(viejo.fijar(QStringLiteral("P"), 1.0));
  EXPECT_FALSE(viejo.actualizar());
}

TEST(Registros, TablaInexistenteOConsultaInvalidaNoAbren) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("inexistente"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  ASSERT_TRUE(conexion.abierta());
  // The sources are a missing table given by name, the same inside a query, a missing column of a
  // real table, and an empty string. All four must leave the recordset closed and readable as
  // empty.
  for (const QString& fuente : {QStringLiteral("NoHay"), QStringLiteral("SELECT * FROM NoHay ORDER BY Nombre"),
                                QStringLiteral("SELECT Falta FROM ZapatasD"), QString()}) {
    SCOPED_TRACE(qPrintable(fuente));
    Registros r;
    AbrirRecordset(conexion, r, fuente);
    EXPECT_FALSE(r.abierto());
    EXPECT_EQ(r.cantidad(), 0);
    EXPECT_TRUE(r.bof() && r.eof());
    EXPECT_TRUE(r.valor(QStringLiteral("Nombre")).isNull());
  }
}

TEST(Registros, PosicionYMovimientos) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("posicion"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  Registros r;
  AbrirRecordset(conexion, r, ListaOrdenada);
  ASSERT_TRUE(r.abierto());
  EXPECT_EQ(r.cantidad(), 3);
  // Opening stands on the first row.
  EXPECT_EQ(r.posicion(), 1);
  EXPECT_FALSE(r.bof());
  EXPECT_EQ(r.texto(QStringLiteral("Nombre")), QStringLiteral("Z1"));
  // The walk in Nombres ends past the last row, which is the state the next checks start from:
  // eof, with position 0 because no row is current.
  EXPECT_EQ(Nombres(r), (QStringList{QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3")}));
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.posicion(), 0);
  r.moverSiguiente();
  EXPECT_TRUE(r.eof()) << "moving past the end stays at the end";
  r.moverAnterior();
  EXPECT_EQ(r.posicion(), 3) << "from the end, back onto the last row";
  r.moverPrimero();
  r.moverAnterior();
  // Before the first row bof is true and eof is not, although the position is 0 at both ends; code
  // that needs to know which end it is at must ask bof or eof.
  EXPECT_TRUE(r.bof());
  EXPECT_FALSE(r.eof());
  EXPECT_TRUE(r.valor(QStringLiteral("Nombre")).isNull());
  r.moverSiguiente();
  EXPECT_EQ(r.posicion(), 1) << "from before the start, onto the first row";
  EXPECT_TRUE(r.fijarPosicion(2));
  EXPECT_EQ(r.texto(QStringLiteral("Nombre")), QStringLiteral("Z2"));
  // Positions count from 1, so with three rows 0 and 4 are the nearest values outside the range.
  EXPECT_FALSE(r.fijarPosicion(0));
  EXPECT_FALSE(r.fijarPosicion(4));
  EXPECT_EQ(r.posicion(), 2) << "a refused position leaves the row where it was";
  r.moverUltimo();
  EXPECT_EQ(r.texto(QStringLiteral("nombre")), QStringLiteral("Z3")) << "column names ignore case";
}

TEST(Registros, TablaVaciaSinFilaActual) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("vacia"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("Vacia"));
  ASSERT_TRUE(r.abierto());
  EXPECT_EQ(r.cantidad(), 0);
  // Without rows bof and eof hold at the same time, and a move in either direction changes
  // neither. A loop that runs until eof therefore never enters its body.
  EXPECT_TRUE(r.bof());
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.posicion(), 0);
  r.moverSiguiente();
  r.moverAnterior();
  EXPECT_TRUE(r.bof() && r.eof());
  EXPECT_FALSE(r.fijar(QStringLiteral("Nombre"), QStringLiteral("X"))) << "no row to edit";
  EXPECT_FALSE(r.eliminar());
}

TEST(Registros, LecturaDeNulos) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("nulos"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  Registros r;
  AbrirRecordset(conexion, r, ListaOrdenada);
  r.moverUltimo();  // Z3: null Titulo, null Nota
  EXPECT_TRUE(r.valor(QStringLiteral("Titulo")).isNull());
  EXPECT_TRUE(r.esNulo(QStringLiteral("Nota")));
  EXPECT_EQ(r.texto(QStringLiteral("Titulo")), QString());
  // A null reads as 0 through numero and entero, just like a stored zero, so code that must tell
  // them apart has to ask esNulo or look at valor.
  EXPECT_EQ(r.numero(QStringLiteral("Nota")), 0.0);
  EXPECT_EQ(r.entero(QStringLiteral("Nota")), 0);
  EXPECT_TRUE(r.valor(QStringLiteral("NoExiste")).isNull());
  EXPECT_EQ(r.numero(QStringLiteral("P")), 30.0);
  r.moverPrimero();
  r.moverSiguiente();
  EXPECT_EQ(r.numero(QStringLiteral("P")), 20.5);
  // Rounding halves upwards would give 21 here.
  EXPECT_EQ(r.entero(QStringLiteral("P")), 20) << "20.5 rounds half to even";
}

TEST(BuscarRegistro, AdelanteYLuegoAtras) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("buscar"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  Registros r;
  AbrirRecordset(conexion, r, ListaOrdenada);
  // The search tries the current row, then the rows after it, then those before it. From row 3, Z1
  // is not there and nothing follows, so it is found going back at row 1. Without a match the
  // recordset ends before the first row, at position 0; with an unknown column it stays where it
  // was.
  struct Caso {
    const char* que;
    int desde;  // 0: before the first row (bof), 4: after the last (eof)
    QString columna;
    QVariant valor;
    int encontrado;
    int posicion;
  } casos[] = {
      {"current row matching stays", 2, QStringLiteral("Nombre"), QStringLiteral("Z2"), 1, 2},
      {"match after the current row, forward", 1, QStringLiteral("Nombre"), QStringLiteral("Z3"), 1, 3},
      {"only match before the current row, backward", 3, QStringLiteral("Nombre"), QStringLiteral("Z1"), 1, 1},
      {"from the end, backward", 4, QStringLiteral("Nombre"), QStringLiteral("Z2"), 1, 2},
      {"from before the start", 0, QStringLiteral("Nombre"), QStringLiteral("Z3"), 1, 3},
      {"text ignores case", 1, QStringLiteral("Nombre"), QStringLiteral("z3"), 1, 3},
      {"whole text only", 1, QStringLiteral("Nombre"), QStringLiteral("Z"), 0, 0},
      {"no match", 2, QStringLiteral("Nombre"), QStringLiteral("Z9"), 0, 0},
      {"integer column by number", 1, QStringLiteral("Numero"), 3, 1, 3},
      {"integer column by real", 3, QStringLiteral("Numero"), 2.0, 1, 2},
      {"real column", 1, QStringLiteral("P"), 20.5, 1, 2},
      {"number is not near-number", 1, QStringLiteral("P"), 20.4999, 0, 0},
      {"null matches nothing", 1, QStringLiteral("Titulo"), QVariant(), 0, 0},
      {"unknown column", 1, QStringLiteral("Falta"), QStringLiteral("Z1"), 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // fijarPosicion refuses 0 and 4, so both ends are reached by stepping once past the first or
    // the last row.
    if (c.desde == 0) {
      r.moverPrimero();
      r.moverAnterior();
    } else if (c.desde == 4) {
      r.moverUltimo();
      r.moverSiguiente();
    } else {
      r.fijarPosicion(c.desde);
    }
    // The value 7 is neither of the two results, so a search that forgot to set the global would
    // not pass by keeping the answer of the previous case.
    RegistroEncontrado = 7;
    BuscarRegistro(r, c.columna, c.valor);
    EXPECT_EQ(RegistroEncontrado, c.encontrado);
    EXPECT_EQ(r.posicion(), c.posicion);
    // Position 0 is also what eof reports, so bof is checked to prove that a failed search ends at
    // the start.
    if (!c.encontrado && c.posicion == 0) {
      EXPECT_TRUE(r.bof());
    }
  }
}

TEST(BuscarRegistro, AdelantePrefiereLaFilaSiguiente) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("buscar-dos"));
  const QString ruta = carpeta + QStringLiteral("/dos.kib");
  // The groups alternate, A in rows 1, 3, 5 and B in rows 2, 4, so there are matches on both sides
  // of the starting row and the result shows the direction taken.
  CrearBase(ruta, {QStringLiteral("CREATE TABLE T (Numero INTEGER, Grupo TEXT)"),
                   QStringLiteral("INSERT INTO T VALUES (1,'A'),(2,'B'),(3,'A'),(4,'B'),(5,'A')")});
  Conexion conexion;
  AbrirConexion(conexion, ruta);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM T ORDER BY Numero"));
  // Row 4 is B; the nearest A ahead is row 5 and the nearest behind is row 3, so landing on 5
  // shows that forward comes first.
  r.fijarPosicion(4);
  BuscarRegistro(r, QStringLiteral("Grupo"), QStringLiteral("a"));
  EXPECT_EQ(r.entero(QStringLiteral("Numero")), 5) << "forward from row 4 first";
  r.fijarPosicion(4);
  BuscarRegistro(r, QStringLiteral("Grupo"), QStringLiteral("b"));
  EXPECT_EQ(r.entero(QStringLiteral("Numero")), 4) << "the current row is tested first";
  // Row 5 is A with nothing after it, so the search turns back and must stop at row 4, not go on
  // to row 2.
  r.fijarPosicion(5);
  BuscarRegistro(r, QStringLiteral("Grupo"), QStringLiteral("B"));
  EXPECT_EQ(r.entero(QStringLiteral("Numero")), 4) << "backward from the end: the last match before";
}

TEST(BuscarRegistro, NombresConSignosSeEncuentranTalCual) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("signos"));
  const QString ruta = carpeta + QStringLiteral("/signos.kib");
  CrearBase(ruta, {QStringLiteral("CREATE TABLE ZapatasD (Nombre VARCHAR(10) COLLATE NOCASE, Titulo TEXT)")});
  // Quotes, doubled quotes, wildcards and a trailing blank would break a statement or match too
  // much if a name were pasted into SQL or used as a pattern. SQLite does not enforce the 10 in
  // VARCHAR(10), so the long name is stored whole.
  const QStringList nombres = {QStringLiteral("O'NEIL"), QStringLiteral("O''NEIL"), QStringLiteral("Z\"1"),
                               QStringLiteral("A;DROP TABLE ZapatasD;--"), QStringLiteral("ÑANDÚ-Ø"),
                               QStringLiteral("%_*?"), QStringLiteral("Z 1 ")};
  Conexion conexion;
  AbrirConexion(conexion, ruta);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("ZapatasD"));
  for (const QString& n : nombres) {
    ASSERT_TRUE(r.agregarNuevo());
    r.fijar(QStringLiteral("Nombre"), n);
    // The title repeats the name with a prefix, so the later check proves that the right row was
    // found and not just some row.
    r.fijar(QStringLiteral("Titulo"), QStringLiteral("T-") + n);
    ASSERT_TRUE(r.actualizar()) << qPrintable(r.ultimoError());
  }
  ASSERT_TRUE(r.reconsultar());
  EXPECT_EQ(r.cantidad(), nombres.size()) << "the table is still there";
  for (const QString& n : nombres) {
    SCOPED_TRACE(qPrintable(n));
    // Starting at the end makes the search go backwards for the names that are not in the last
    // row.
    r.moverUltimo();
    BuscarRegistro(r, QStringLiteral("Nombre"), n);
    ASSERT_EQ(RegistroEncontrado, 1);
    EXPECT_EQ(r.texto(QStringLiteral("Titulo")), QStringLiteral("T-") + n);
    // The same name as a bound value of a query.
    Registros uno;
    AbrirRecordset(conexion, uno, QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = ?"), {n});
    // Exactly one row also proves that O'NEIL and O''NEIL stay two names: no quote is doubled or
    // removed on the way in.
    ASSERT_EQ(uno.cantidad(), 1);
    EXPECT_EQ(uno.texto(QStringLiteral("Nombre")), n);
  }
  // SQLite's NOCASE folds ASCII letters only, so a comparison left to the column would not match Ñ
  // with ñ; the search has to do the folding itself.
  BuscarRegistro(r, QStringLiteral("Nombre"), QStringLiteral("ñandú-ø"));
  EXPECT_EQ(RegistroEncontrado, 1) << "case ignored beyond ASCII too";
  // The stored name ends in a blank and the one searched for does not, so trimming either side
  // would wrongly find it.
  BuscarRegistro(r, QStringLiteral("Nombre"), QStringLiteral("Z 1"));
  EXPECT_EQ(RegistroEncontrado, 0) << "blanks are part of the name";
}

TEST(Registros, AgregarActualizarEliminarSeVenAlReconsultar) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("editar"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  Registros r;
  AbrirRecordset(conexion, r, ListaOrdenada);

  // A new row: unset numeric columns take the table's default 0; true is stored as -1.
  ASSERT_TRUE(r.agregarNuevo());
  // The new row exists only in the recordset until actualizar; nothing has gone to the file yet.
  EXPECT_TRUE(r.editando());
  r.fijar(QStringLiteral("Nombre"), QStringLiteral("Z0"));
  r.fijar(QStringLiteral("Traccion"), true);
  ASSERT_TRUE(r.actualizar()) << qPrintable(r.ultimoError());
  // The count grows at once, yet Z0 stands fourth although it sorts first, because the snapshot is
  // not sorted again on a write.
  EXPECT_EQ(r.cantidad(), 4);
  EXPECT_EQ(r.posicion(), 4) << "the new row stays current at the end until requery";
  EXPECT_EQ(r.texto(QStringLiteral("Nombre")), QStringLiteral("Z0"));
  EXPECT_FALSE(r.esNulo(QStringLiteral("P")));
  EXPECT_EQ(r.numero(QStringLiteral("P")), 0.0);
  EXPECT_EQ(r.entero(QStringLiteral("Traccion")), -1);

  // Editing a row and writing it.
  // The snapshot keeps its order until requery: Z1, Z2, Z3, Z0.
  r.fijarPosicion(1);
  r.fijar(QStringLiteral("P"), 11.25);
  EXPECT_EQ(r.numero(QStringLiteral("P")), 11.25) << "the edit shows before it is written";
  ASSERT_TRUE(r.actualizar());

  // A cancelled edit leaves the row as it was.
  r.fijarPosicion(2);
  // There is no separate call to begin an edit: the first fijar on a row starts it.
  r.fijar(QStringLiteral("Titulo"), QStringLiteral("NO"));
  r.cancelarActualizacion();
  EXPECT_EQ(r.texto(QStringLiteral("Titulo")), QStringLiteral("SEGUNDA"));

  // A pending edit is written when the recordset moves.
  r.fijar(QStringLiteral("Titulo"), QStringLiteral("MOVIDA"));
  // The move saves the title without a call to actualizar, and the search for Z2 after the requery
  // confirms that it reached the file. A caller that wants to drop an edit must cancel before
  // moving.
  r.moverSiguiente();
  EXPECT_FALSE(r.editando());

  r.fijarPosicion(3);
  ASSERT_EQ(r.texto(QStringLiteral("Nombre")), QStringLiteral("Z3"));
  ASSERT_TRUE(r.eliminar());

  // The query runs again here: Z0 takes its sorted place at the front and the deleted Z3 is gone.
  ASSERT_TRUE(r.reconsultar());
  EXPECT_EQ(Nombres(r), (QStringList{QStringLiteral("Z0"), QStringLiteral("Z1"), QStringLiteral("Z2")}));
  r.moverPrimero();
  BuscarRegistro(r, QStringLiteral("Nombre"), QStringLiteral("Z1"));
  EXPECT_EQ(r.numero(QStringLiteral("P")), 11.25);
  BuscarRegistro(r, QStringLiteral("Nombre"), QStringLiteral("Z2"));
  EXPECT_EQ(r.texto(QStringLiteral("Titulo")), QStringLiteral("MOVIDA"));

  // Another connection on the file sees the same rows: the writes went to the file.
  Conexion otra;
  // The first connection is still open, so this also shows that its writes are committed and do
  // not hold the file locked against another reader.
  AbrirConexion(otra, conexion.archivo());
  Registros r2;
  AbrirRecordset(otra, r2, ListaOrdenada);
  EXPECT_EQ(Nombres(r2), Nombres(r));
}

TEST(Registros, EliminarSeMueveComoADO) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("eliminar"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  struct Caso {
    const char* que;
    int fila;
    bool siguiente;     // then moverSiguiente (else moverAnterior)
    QString llegada;    // name landed on; empty: bof/eof
  } casos[] = {
      {"middle row, next lands on the following row", 2, true, QStringLiteral("Z3")},
      {"middle row, previous lands on the row before", 2, false, QStringLiteral("Z1")},
      {"last row, next reaches the end", 3, true, QString()},
      {"first row, previous reaches the start", 1, false, QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Conexion nueva;
    // Each case deletes a row, so it needs the three-row table built again; sharing one file would
    // shift the positions of the cases that follow.
    AbrirConexion(nueva, BaseZapatas(prueba::CarpetaNueva(QStringLiteral("eliminar-caso"))));
    Registros r;
    AbrirRecordset(nueva, r, ListaOrdenada);
    r.fijarPosicion(c.fila);
    ASSERT_TRUE(r.eliminar());
    // The count drops at once to 2 while the place of the deleted row is kept. Reads there give
    // null, and a move starts from that place, so after deleting row 2 the next row is Z3, with
    // none skipped.
    EXPECT_EQ(r.cantidad(), 2);
    EXPECT_FALSE(r.bof() || r.eof()) << "the deleted row stays current until the next move";
    EXPECT_TRUE(r.valor(QStringLiteral("Nombre")).isNull());
    EXPECT_FALSE(r.eliminar()) << "a deleted row cannot be deleted again";
    if (c.siguiente) r.moverSiguiente(); else r.moverAnterior();
    if (c.llegada.isEmpty()) {
      EXPECT_TRUE(c.siguiente ? r.eof() : r.bof());
    } else {
      EXPECT_EQ(r.texto(QStringLiteral("Nombre")), c.llegada);
    }
  }
  // Deleting every row in the usual loop empties the table.
  Registros r;
  AbrirRecordset(conexion, r, ListaOrdenada);
  // The loop depends on eliminar not moving by itself. If it went on to the next row, deleting Z1
  // would land on Z2, moverSiguiente would pass to Z3 and Z2 would survive.
  while (!r.eof()) {
    ASSERT_TRUE(r.eliminar());
    r.moverSiguiente();
  }
  // Requerying counts the rows in the file, since the snapshot alone could look empty while the
  // table was not.
  ASSERT_TRUE(r.reconsultar());
  EXPECT_EQ(r.cantidad(), 0);
}

TEST(Registros, FuentesDeSoloLectura) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("lectura"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  // In these results a row does not stand for one row of one table: duplicates are merged, rows
  // are counted, or two sources are joined. There is no single row to write back to, so they can
  // be read but edits, additions and deletions are refused.
  for (const QString& fuente :
       {QStringLiteral("SELECT DISTINCT Titulo FROM ZapatasD"), QStringLiteral("SELECT count(*) AS N FROM ZapatasD"),
        QStringLiteral("SELECT a.Nombre FROM ZapatasD a JOIN ZapatasD b ON a.Nombre = b.Nombre")}) {
    SCOPED_TRACE(qPrintable(fuente));
    Registros r;
    AbrirRecordset(conexion, r, fuente);
    ASSERT_TRUE(r.abierto());
    EXPECT_GT(r.cantidad(), 0);
    EXPECT_FALSE(r.fijar(r.columnas().value(0), QStringLiteral("X")));
    EXPECT_FALSE(r.agregarNuevo());
    EXPECT_FALSE(r.eliminar());
  }
  Registros parcial;
  // The bound 15 leaves Z2 (20.5) and Z3 (30), and the descending order puts Z3 first, so the 31.0
  // written below goes to Z3.
  AbrirRecordset(conexion, parcial, QStringLiteral("SELECT Nombre, P FROM ZapatasD WHERE P > ? ORDER BY P DESC"), {15});
  EXPECT_EQ(parcial.columnas(), (QStringList{QStringLiteral("Nombre"), QStringLiteral("P")}));
  EXPECT_EQ(parcial.cantidad(), 2);
  EXPECT_EQ(parcial.texto(QStringLiteral("Nombre")), QStringLiteral("Z3"));
  EXPECT_TRUE(parcial.fijar(QStringLiteral("P"), 31.0)) << "plain columns of one table stay writable";
  EXPECT_TRUE(parcial.actualizar());
}

TEST(Registros, CamposBinarios) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("binario"));
  const QString ruta = carpeta + QStringLiteral("/t.mdb");
  CrearBase(ruta, {QStringLiteral("CREATE TABLE Grafico (Numero SMALLINT, Grafico BLOB)")});
  // 1004 bytes in all. The run of zero bytes would cut the value short if it were handled as a C
  // string, and the 0xff byte is not valid UTF-8, so a trip through text would change it.
  QByteArray bmp("BM");
  bmp.append(QByteArray(1000, '\0'));
  bmp.append("\x01\xff", 2);
  Conexion conexion;
  AbrirConexion(conexion, ruta);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("Grafico"));
  r.agregarNuevo();
  r.fijar(QStringLiteral("Numero"), 1);
  r.fijar(QStringLiteral("Grafico"), bmp);
  ASSERT_TRUE(r.actualizar());
  // The comparison must be made on what the file returns, not on the array still held from the
  // edit.
  ASSERT_TRUE(r.reconsultar());
  EXPECT_EQ(r.valor(QStringLiteral("Grafico")).toByteArray(), bmp);
}

TEST(Registros, RutasConEspaciosYAcentos) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("Mis Proyectos ñandú"));
  const QString ruta = BaseZapatas(carpeta, QStringLiteral("Obra del Señor Peña.kib"));
  // From here the test uses the program's global connection and list recordset in place of local
  // ones, so what it opens stays open for whatever runs later in the process.
  AbrirBaseProyecto(ruta);
  ASSERT_TRUE(ConexionProyecto.abierta());
  AbrirRecordset(ConexionProyecto, RecordsetLista, ListaOrdenada);
  EXPECT_EQ(RecordsetLista.cantidad(), 3);
  // The stored name is Z1; the lower-case z1 finds it because the column is declared NOCASE. The
  // change goes around the recordset, which shows the old name until it is requeried.
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("UPDATE ZapatasD SET Nombre = ? WHERE Nombre = ?"),
                                        {QStringLiteral("ZÑ"), QStringLiteral("z1")}));
  RecordsetLista.reconsultar();
  EXPECT_EQ(RecordsetLista.texto(QStringLiteral("Nombre")), QStringLiteral("Z2")) << "ZÑ sorts after Z3";
  RecordsetLista.moverUltimo();
  // The default order compares UTF-8 bytes beyond ASCII case, and those of Ñ are above the digits,
  // so ZÑ comes last.
  EXPECT_EQ(RecordsetLista.texto(QStringLiteral("Nombre")), QStringLiteral("ZÑ"));
  // ConexionProyecto is left open on purpose: the program's end must release it cleanly.
}

TEST(Conexion, TransaccionTodoONada) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("transaccion"));
  Conexion conexion;
  AbrirConexion(conexion, BaseZapatas(carpeta));
  ASSERT_TRUE(conexion.iniciarTransaccion());
  ASSERT_TRUE(conexion.ejecutar(QStringLiteral("DELETE FROM ZapatasD")));
  // The failed statement does not end the transaction: the delete before it stays pending until
  // the caller decides, and deshacer is what brings the three rows back.
  EXPECT_FALSE(conexion.ejecutar(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
  EXPECT_FALSE(conexion.ultimoError().isEmpty());
  conexion.deshacer();
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("ZapatasD"));
  EXPECT_EQ(r.cantidad(), 3);
}

TEST(Registros, ValoresHostilesSeLeenSinComportamientoIndefinido) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("hostiles"));
  const QString ruta = carpeta + QStringLiteral("/hostil.kib");
  CrearBase(ruta, {QStringLiteral("CREATE TABLE T (N INTEGER, X DOUBLE, Texto TEXT)")});
  Conexion c;
  AbrirConexion(c, ruta);
  // entero gives 0 when the value is no number or does not fit, so a caller cannot tell that from
  // a real 0; enteroEn and numeroEn return no value instead. 70000 is a fine integer but above
  // 32767, so enteroEn rejects it, while 5e-324 rounds to 0 and is accepted. 4294967546 is 2^32 +
  // 250, which is why a 32-bit cut would give 250.
  struct Caso {
    const char* que;
    QVariant x;
    int64_t entero;                   // what entero() gives
    std::optional<int64_t> en16;      // enteroEn(0 .. 32767)
    std::optional<double> enCaja;     // numeroEn(-1e12 .. 1e12)
  } casos[] = {
      {"an ordinary real", 20.5, 20, 20, 20.5},
      {"1e308", 1e308, 0, std::nullopt, std::nullopt},
      {"-1e308", -1e308, 0, std::nullopt, std::nullopt},
      {"the text nan", QStringLiteral("nan"), 0, std::nullopt, std::nullopt},
      {"the text 1e999", QStringLiteral("1e999"), 0, std::nullopt, std::nullopt},
      {"the text -inf", QStringLiteral("-inf"), 0, std::nullopt, std::nullopt},
      {"4294967546 would wrap to 250 in 32 bits", 4294967546.0, 4294967546LL, std::nullopt, 4294967546.0},
      {"an integer beyond 16 bits", qlonglong(70000), 70000, std::nullopt, 70000.0},
      {"a negative integer", qlonglong(-5), -5, std::nullopt, -5.0},
      {"a text that is no number", QStringLiteral("abc"), 0, std::nullopt, std::nullopt},
      {"NULL reads 0 but is no value where one is needed", QVariant(), 0, std::nullopt, std::nullopt},
      {"5e-324", 5e-324, 0, 0, 5e-324},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM T")));
    // The value goes into the TEXT column, whose affinity stores a bound number as text. Apart
    // from the null, the readers therefore have to parse what they get, including texts such as
    // 1e999 that overflow a double.
    ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO T (Texto) VALUES (?)"), {caso.x}));
    Registros r;
    AbrirRecordset(c, r, QStringLiteral("T"));
    ASSERT_EQ(r.cantidad(), 1);
    EXPECT_EQ(r.entero(QStringLiteral("Texto")), caso.entero);
    EXPECT_EQ(r.enteroEn(QStringLiteral("Texto"), 0, 32767), caso.en16);
    EXPECT_EQ(r.numeroEn(QStringLiteral("Texto"), -1e12, 1e12), caso.enCaja);
  }
  EXPECT_EQ(MensajeValorFueraDeRango(ruta, QStringLiteral("T"), QStringLiteral("X")),
            QStringLiteral("¡El archivo hostil.kib tiene en la tabla T, columna X, un valor que no es válido o está "
                           "fuera de rango!"));
}

// A write SQLite refuses because the disk (here: the file's page limit) is full is said in
// Spanish naming the disk; the test hook fails every write the same way, and a failed edit is
// not left pending for the next move to write.
TEST(Registros, DiscoLlenoSeDiceConSuNombre) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("lleno"));
  Conexion c;
  AbrirConexion(c, BaseZapatas(carpeta));
  // SQLite does not lower this limit below the present size of the file, so 1 means that it may
  // not grow at all. The 100,000-byte blob that follows needs new pages and fails as on a full
  // disk.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("PRAGMA max_page_count = 1")));
  EXPECT_FALSE(c.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Nota) VALUES ('Z9', zeroblob(100000))")));
  EXPECT_TRUE(ErrorDiscoLleno(c.ultimoError())) << c.ultimoError().toStdString();
  const QString mensaje = MensajeErrorEscritura(c.archivo(), c.ultimoError());
  EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No se pudo escribir en el archivo obra.kib. ¡El disco ")))
      << mensaje.toStdString();
  EXPECT_TRUE(mensaje.endsWith(QStringLiteral(" está lleno! Libere espacio en él y vuelva a intentarlo.")));

  Registros r;
  AbrirRecordset(c, r, ListaOrdenada);
  // The switch is global and affects all connections, so it has to be turned off again before the
  // test ends or later writes would fail too.
  SimularDiscoLleno(true);
  EXPECT_FALSE(FijarColumnas(r, {{"P", 99.0}}));
  // FijarColumnas must drop the edit when its write fails; otherwise the move further down, made
  // with the disk working again, would write 99.
  EXPECT_FALSE(r.editando());
  EXPECT_TRUE(ErrorDiscoLleno(r.ultimoError()));
  EXPECT_FALSE(c.ejecutar(QStringLiteral("DELETE FROM ZapatasD")));
  EXPECT_TRUE(c.ejecutar(QStringLiteral("SELECT 1"))) << "reads go on";
  SimularDiscoLleno(false);
  // The move comes after the switch is off on purpose, as it would save an edit still pending. The
  // requery then reads Z1 from the file, where P must still be 10.
  r.moverSiguiente();
  r.reconsultar();
  EXPECT_EQ(r.numero(QStringLiteral("P")), 10.0) << "nothing was written";
  // The file exists here, so SQLite's read-only text is taken at its word; the next test covers
  // the same refusal when the file is gone.
  EXPECT_EQ(MensajeErrorEscritura(c.archivo(), QStringLiteral("attempt to write a readonly database (8)")),
            QStringLiteral("¡El archivo obra.kib es de solo lectura y no se puede modificar!"));
}

// A database deleted while open: SQLite calls the next write read-only, the message says the
// file is gone.
TEST(Registros, ArchivoBorradoMientrasAbiertoSeDiceBorrado) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("borrado"));
  Conexion c;
  AbrirConexion(c, BaseZapatas(carpeta));
  ASSERT_TRUE(c.abierta());
  // The connection keeps its handle on the removed file, so it still looks open and the trouble
  // shows only at the next write. Removing an open file like this relies on POSIX behaviour.
  ASSERT_TRUE(QFile::remove(c.archivo()));
  EXPECT_FALSE(c.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre) VALUES ('Z9')")));
  const QString mensaje = MensajeErrorEscritura(c.archivo(), c.ultimoError());
  EXPECT_EQ(mensaje, QStringLiteral("¡El archivo obra.kib ya no existe en %1: fue borrado o movido mientras estaba abierto!")
                         .arg(QDir::toNativeSeparators(carpeta)))
      << c.ultimoError().toStdString();
}

// The shared checks of a table's rows: a key that repeats within one element, and SQLite's
// refusals of a missing table or column said in Spanish by file and name.
TEST(Registros, ClaveRepetidaYTablaQueFalta) {
  const QString ruta = prueba::CarpetaNueva(QStringLiteral("claves")) + QStringLiteral("/obra.kib");
  // In A the Numero 1 appears twice, but the pairs (1,1), (1,2) and (2,1) differ, so the answer
  // depends on which columns form the key. In B the pair (1,1) itself repeats.
  CrearBase(ruta, {QStringLiteral("CREATE TABLE T (Nombre TEXT, Area INTEGER, Numero INTEGER)"),
                   QStringLiteral("INSERT INTO T VALUES ('A', 1, 1), ('A', 1, 2), ('A', 2, 1), ('B', 1, 1), ('B', 1, 1)")});
  Conexion c;
  AbrirConexion(c, ruta);
  EXPECT_TRUE(ClaveRepetida(c, QStringLiteral("T"), QStringLiteral("Numero"), QStringLiteral("A")));
  EXPECT_FALSE(ClaveRepetida(c, QStringLiteral("T"), QStringLiteral("Area, Numero"), QStringLiteral("A")));
  EXPECT_TRUE(ClaveRepetida(c, QStringLiteral("T"), QStringLiteral("Area, Numero"), QStringLiteral("B")));
  // An element without rows and a table that does not exist both answer false, so false alone does
  // not prove that the table was there.
  EXPECT_FALSE(ClaveRepetida(c, QStringLiteral("T"), QStringLiteral("Numero"), QStringLiteral("C")));
  EXPECT_FALSE(ClaveRepetida(c, QStringLiteral("Falta"), QStringLiteral("Numero"), QStringLiteral("A")));
  EXPECT_EQ(MensajeClaveRepetida(ruta, QStringLiteral("T"), QStringLiteral("Numero")),
            QStringLiteral("¡El archivo obra.kib tiene en la tabla T filas repetidas con el mismo valor de Numero!"));
  // A key column without its value is named before any repeat, as a value column is.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO T VALUES ('C', 1, NULL), ('C', NULL, 2), ('D', NULL, NULL), ('D', NULL, NULL)")));
  const QString nulo = QStringLiteral("¡El archivo obra.kib tiene en la tabla T, columna %1, un valor que no es válido o está "
                                      "fuera de rango!");
  EXPECT_EQ(RevisarClave(c, QStringLiteral("T"), QStringLiteral("Numero"), QStringLiteral("C")), nulo.arg("Numero"));
  // Both key columns have a null somewhere in C; the one named is Area, which comes first in the
  // key list.
  EXPECT_EQ(RevisarClave(c, QStringLiteral("T"), QStringLiteral("Area, Numero"), QStringLiteral("C")), nulo.arg("Area"));
  EXPECT_EQ(RevisarClave(c, QStringLiteral("T"), QStringLiteral("Numero"), QStringLiteral("D")), nulo.arg("Numero"))
      << "rows all without a number are no repeat";
  EXPECT_EQ(RevisarClave(c, QStringLiteral("T"), QStringLiteral("Numero"), QStringLiteral("A")),
            MensajeClaveRepetida(ruta, QStringLiteral("T"), QStringLiteral("Numero")));
  // An empty text means that nothing was found wrong, so a caller tests for emptiness and shows
  // the text otherwise.
  EXPECT_TRUE(RevisarClave(c, QStringLiteral("T"), QStringLiteral("Area, Numero"), QStringLiteral("A")).isEmpty());
  // This check takes no element name and covers the whole table. It reports the missing Area
  // although B has a repeated pair, because missing values are looked for first.
  EXPECT_EQ(RevisarClaveTabla(c, QStringLiteral("T"), QStringLiteral("Area, Numero")), nulo.arg("Area"));

  Registros r;
  // The failed open leaves its reason in the recordset, and the message has to be made from it
  // before the recordset is opened again, as it is two lines below.
  AbrirRecordset(c, r, QStringLiteral("SELECT * FROM Falta"));
  EXPECT_EQ(MensajeErrorLectura(ruta, r.ultimoError()), QStringLiteral("¡El archivo obra.kib no tiene la tabla Falta!"));
  AbrirRecordset(c, r, QStringLiteral("SELECT Peso FROM T"));
  EXPECT_EQ(MensajeErrorLectura(ruta, r.ultimoError()), QStringLiteral("¡El archivo obra.kib no tiene la columna Peso!"));
  // This text carries no result code in parentheses, so it must be recognised by its wording
  // alone.
  EXPECT_EQ(MensajeErrorLectura(ruta, QStringLiteral("disk I/O error")),
            QStringLiteral("¡No se pudo leer el archivo obra.kib! (error de lectura o escritura en el disco)"));
}

// SQLite's own texts never reach a message: each failure is said in Spanish.
TEST(Registros, LasFallasDeSqliteSeDicenEnEspanol) {
  const QString ruta = QStringLiteral("/datos/obra.kib");
  // The number in parentheses is SQLite's result code. causa is the short reason, and lectura is
  // the sentence around it, except that a locked file and a missing table get sentences of their
  // own. A failure without a translation, such as code 7, is reduced to its number, and a text
  // already in Spanish passes through unchanged.
  const struct {
    const char* sqlite;
    const char* causa;
    const char* lectura;
  } casos[] = {
      {"database is locked (5)", "el archivo está bloqueado por otro programa", "¡El archivo está bloqueado por otro programa!"},
      {"database table is locked (6)", "el archivo está bloqueado por otro programa",
       "¡El archivo está bloqueado por otro programa!"},
      {"database disk image is malformed (11)", "el archivo está dañado",
       "¡No se pudo leer el archivo obra.kib! (el archivo está dañado)"},
      {"no such table: ZapatasT (1)", "no existe la tabla ZapatasT", "¡El archivo obra.kib no tiene la tabla ZapatasT!"},
      {"file is not a database (26)", "el archivo no es una base de datos",
       "¡No se pudo leer el archivo obra.kib! (el archivo no es una base de datos)"},
      {"UNIQUE constraint failed: T.Nombre (2067)", "los datos no cumplen una restricción de la tabla",
       "¡No se pudo leer el archivo obra.kib! (los datos no cumplen una restricción de la tabla)"},
      {"out of memory (7)", "error 7 de la base de datos", "¡No se pudo leer el archivo obra.kib! (error 7 de la base de datos)"},
      {"La conexión no está abierta.", "La conexión no está abierta.",
       "¡No se pudo leer el archivo obra.kib! (La conexión no está abierta.)"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CausaErrorSqlite(QString::fromUtf8(c.sqlite)).toStdString(), c.causa);
    EXPECT_EQ(MensajeErrorLectura(ruta, QString::fromUtf8(c.sqlite)).toStdString(), c.lectura);
  }
}

}  // namespace
}  // namespace cimbra
