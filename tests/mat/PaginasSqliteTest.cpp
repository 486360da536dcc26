/*
 * Checks that a results database whose table pages are written directly matches one filled by
 * SQLite's own INSERT statements. The first tests give both routes the same rows and compare what
 * SQLite reads back, then check the inputs the page writer must refuse. The last two solve a small
 * mat held in the global ModeloLosaF and write its results by both routes, including the fallback
 * for a template the page writer rejects. The helpers open and close their own connection on each
 * call, so none stays open between steps.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/PaginasSqlite.h"
#include "mat/engine/SalidaLosaF.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// What a reader gets from one stored value: its type and its 64 bits.
struct Leido {
  // For NULL, text and blob values bits stays 0, so two of those compare equal on type alone.
  // Doubles are compared by bit pattern, which tells 0.0 from -0.0 where == on doubles would not.
  int tipo = 0;
  uint64_t bits = 0;
  bool operator==(const Leido& o) const { return tipo == o.tipo && bits == o.bits; }
};

// Every row of a table, rowid first, as SQLite reads it back.
std::vector<std::vector<Leido>> LeerTabla(const QString& archivo, const char* tabla) {
  // An open or prepare that fails leaves this empty, so callers check the size or emptiness before
  // they compare rows.
  std::vector<std::vector<Leido>> filas;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return filas;
  sqlite3_stmt* s = nullptr;
  // A table name cannot be bound as a parameter, so it is joined into the text. Ordering by rowid
  // lets callers pair rows of two files by index, and having rowid as a column makes a wrong key
  // show up as a difference.
  const QByteArray sql = QByteArray("SELECT rowid, * FROM ") + tabla + " ORDER BY rowid";
  if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
    while (sqlite3_step(s) == SQLITE_ROW) {
      std::vector<Leido> fila;
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        Leido l;
        l.tipo = sqlite3_column_type(s, c);
        if (l.tipo == SQLITE_INTEGER) {
          l.bits = static_cast<uint64_t>(sqlite3_column_int64(s, c));
        } else if (l.tipo == SQLITE_FLOAT) {
          const double d = sqlite3_column_double(s, c);
          // Copies the bits unchanged, so infinities and the smallest denormal are compared
          // exactly and without any tolerance.
          std::memcpy(&l.bits, &d, sizeof d);
        }
        fila.push_back(l);
      }
      filas.push_back(std::move(fila));
    }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return filas;
}

// Returns exactly "ok" for a sound file. A file that does not open gives "no abre", a failed
// prepare gives an empty string, and several problems are run together, so callers need only
// compare with "ok".
QString Verificar(const QString& archivo) {
  sqlite3* db = nullptr;
  QString r = QStringLiteral("no abre");
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    r.clear();
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) r += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
  }
  // Runs after a failed open too: SQLite normally hands back a handle even then, and closing a
  // null one does nothing.
  sqlite3_close(db);
  return r;
}

bool Ejecutar(const QString& archivo, const char* sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// The same rows inserted by SQLite: an integer bound to Numero, doubles to the rest.
bool InsertarConSqlite(const QString& archivo, const char* tabla, int reales, const std::vector<double>& v) {
  // v is flat, with reales + 1 values per row and Numero first. With reales = 2 the SQL ends in
  // (?,?,?), and the second row starts at v[3], which goes to parameter 1, with v[4] and v[5]
  // going to 2 and 3.
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  QByteArray sql = QByteArray("INSERT INTO ") + tabla + " VALUES (?";
  for (int c = 0; c < reales; ++c) sql += ",?";
  sql += ")";
  bool ok = sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK;
  // All rows share one transaction, which avoids a commit per row. A failed step ends the loop and
  // skips COMMIT, so closing the connection rolls everything back.
  for (size_t f = 0; ok && f < v.size(); f += static_cast<size_t>(reales + 1)) {
    sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(v[f]));
    for (int c = 1; c <= reales; ++c) sqlite3_bind_double(s, c + 1, v[f + static_cast<size_t>(c)]);
    ok = sqlite3_step(s) == SQLITE_DONE;
    // A statement must be reset before it can be bound and stepped again for the next row.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// Finds the page where the table's b-tree starts, which LlenarTabla takes as its target. It
// returns 0 when the table is not found, and 0 is no valid page because SQLite numbers pages from
// 1.
uint32_t Raiz(const QString& archivo, const char* tabla) {
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  uint32_t r = 0;
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &s, nullptr) == SQLITE_OK) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so tabla must stay valid until
    // the statement is finalized below.
    sqlite3_bind_text(s, 1, tabla, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW) r = static_cast<uint32_t>(sqlite3_column_int64(s, 0));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return r;
}

}  // namespace

// Values at every boundary of SQLite's storage classes, on trees of one to four levels: the page
// writer's file passes SQLite's integrity check and reads back exactly as SQLite's own inserts.
TEST(PaginasSqlite, LeeLoMismoQueLasInsercionesDeSqlite) {
  // The list has 31 values, so the case with 31 rows meets each one once in A and once negated in
  // B. SQLite stores a NaN bound as a double as NULL, so the page writer has to produce NULL there
  // as well.
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> bordes = {0.0, -0.0, 1.0, -1.0, 2.0, 127.0, 128.0, -128.0, -129.0, 32767.0, 32768.0, -32769.0,
                                      8388607.0, 8388608.0, 2147483647.0, 2147483648.0, -2147483649.0,
                                      140737488355327.0, 140737488355328.0, 9007199254740992.0, -9.2233720368547758e18,
                                      9.2233720368547758e18, 1e300, -1e-300, 5e-324, inf, -inf, std::nan(""), 0.5,
                                      -1.23456789e-5, 12.34567891};
  struct Caso {
    const char* que;
    int pagina;
    int filas;
  };
  for (const Caso c : {Caso{"one leaf", 4096, 3}, Caso{"exactly the boundary values", 4096, 31},
                       Caso{"two levels", 4096, 2000}, Caso{"three levels", 4096, 42000},
                       Caso{"small pages, four levels", 512, 20000}, Caso{"largest pages", 65536, 12000}}) {
    const QString carpeta = CarpetaNueva(QStringLiteral("paginas"));
    const QString a = carpeta + QStringLiteral("/sqlite.sal"), b = carpeta + QStringLiteral("/paginas.sal");
    // page_size must come before the first CREATE TABLE, because it is fixed once the database has
    // content. Otra gets a row so that damage to a neighbouring table would be noticed.
    const QByteArray crear = "PRAGMA page_size=" + QByteArray::number(c.pagina) +
                             "; CREATE TABLE Otra (x DOUBLE); CREATE TABLE T (Numero SMALLINT, A DOUBLE, B DOUBLE);"
                             " INSERT INTO Otra VALUES (7.5);";
    ASSERT_TRUE(Ejecutar(a, crear.constData())) << c.que;
    // Copied while T is still empty: both files start from the same schema, and LlenarTabla
    // refuses a table that already has rows.
    ASSERT_TRUE(QFile::copy(a, b)) << c.que;
    std::vector<double> v;
    for (int f = 0; f < c.filas; ++f) {
      // Mixes signs and integer widths: rows 0, 1, 2, 3 give -35000, 2, 3, -34889. Values beyond
      // 16 bits are deliberate input for the SMALLINT column, as SQLite does not limit an integer
      // by its declared type.
      v.push_back(f % 3 == 0 ? (f * 37 % 70000) - 35000 : f + 1);
      v.push_back(bordes[static_cast<size_t>(f) % bordes.size()]);
      // After the first 31 rows B holds fractional values, which need the full eight bytes, so the
      // trees grow with wide cells as well as compact integers.
      v.push_back(f < 31 ? -bordes[static_cast<size_t>(f) % bordes.size()] : std::sin(f) * 1e3);
    }
    ASSERT_TRUE(InsertarConSqlite(a, "T", 2, v)) << c.que;
    PaginasSqlite p;
    QString error;
    ASSERT_TRUE(p.Abrir(b, &error)) << c.que << error.toStdString();
    ASSERT_TRUE(p.LlenarTabla(Raiz(b, "T"), 1, 2, v, &error)) << c.que << error.toStdString();
    ASSERT_TRUE(p.Cerrar(&error)) << c.que << error.toStdString();
    EXPECT_EQ(Verificar(b).toStdString(), "ok") << c.que;
    const auto esperado = LeerTabla(a, "T"), leido = LeerTabla(b, "T");
    ASSERT_EQ(leido.size(), static_cast<size_t>(c.filas)) << c.que;
    for (size_t f = 0; f < esperado.size(); ++f) ASSERT_TRUE(leido[f] == esperado[f]) << c.que << ", row " << f + 1;
    EXPECT_TRUE(LeerTabla(b, "Otra") == LeerTabla(a, "Otra")) << c.que << ": other tables untouched";
    // SQLite goes on writing the file as its own.
    ASSERT_TRUE(Ejecutar(b, "INSERT INTO T VALUES (1, 2, 3); DELETE FROM T WHERE rowid % 2 = 0;")) << c.que;
    // The inserted row takes the next rowid, so with 3 rows it becomes 4, and the delete then
    // removes 2 and 4. Changing and thinning the tree this way makes SQLite work on pages it did
    // not write.
    EXPECT_EQ(Verificar(b).toStdString(), "ok") << c.que;
  }
}

TEST(PaginasSqlite, RechazaLoQueNoSabeLlenar) {
  const QString carpeta = CarpetaNueva(QStringLiteral("paginas-no"));
  const QString vacio = carpeta + QStringLiteral("/vacio.sal"), auto_ = carpeta + QStringLiteral("/auto.sal"),
                wal = carpeta + QStringLiteral("/wal.sal"), llena = carpeta + QStringLiteral("/llena.sal");
  // auto_vacuum is set before the table exists, because on a database that already has tables it
  // would need a VACUUM to take effect.
  ASSERT_TRUE(Ejecutar(auto_, "PRAGMA auto_vacuum=FULL; CREATE TABLE T (Numero SMALLINT, A DOUBLE);"));
  // WAL mode is recorded in the file header, so it still holds after this connection closes.
  ASSERT_TRUE(Ejecutar(wal, "PRAGMA journal_mode=WAL; CREATE TABLE T (Numero SMALLINT, A DOUBLE);"));
  ASSERT_TRUE(Ejecutar(llena, "CREATE TABLE T (Numero SMALLINT, A DOUBLE); INSERT INTO T VALUES (1, 2);"));
  // SQLite itself would open a file of zero bytes as an empty database, but it has no header for
  // Abrir to read.
  QFile f(vacio);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  for (const QString& a : {vacio, auto_, wal, carpeta + QStringLiteral("/no existe.sal")}) {
    PaginasSqlite p;
    EXPECT_FALSE(p.Abrir(a)) << a.toStdString();
  }
  PaginasSqlite p;
  ASSERT_TRUE(p.Abrir(llena));
  QString error;
  EXPECT_FALSE(p.LlenarTabla(Raiz(llena, "T"), 1, 1, {2, 3.5}, &error)) << "a table with rows";
  // Page 1 is the root of the schema table in every SQLite file, so filling it would destroy the
  // table definitions.
  EXPECT_FALSE(p.LlenarTabla(1, 1, 1, {2, 3.5}, &error)) << "the schema page";
  EXPECT_FALSE(p.LlenarTabla(99, 1, 1, {2, 3.5}, &error)) << "past the end";
  EXPECT_FALSE(p.LlenarTabla(Raiz(llena, "T"), 1, 1, {2, 3.5, 4}, &error)) << "a partial row";
  // 600 reals of 1.5 take eight bytes each, 4800 in all, more than SQLite's usual page of 4096
  // bytes.
  EXPECT_FALSE(p.LlenarTabla(Raiz(llena, "T"), 1, 600, std::vector<double>(601, 1.5), &error)) << "a row longer than a page";
  // The refusals must leave the file as it was: it still closes, passes the integrity check and
  // holds its single row.
  EXPECT_TRUE(p.Cerrar());
  EXPECT_EQ(Verificar(llena).toStdString(), "ok");
  EXPECT_EQ(LeerTabla(llena, "T").size(), 1u);
}

// The results file of an analysed mat is the same whether its rows go through SQLite statements
// or straight into its pages: every table, row, type and bit.
TEST(AnalisisGrid, ArchivoPorPaginasIgualAlDeSentencias) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
  GridLosa(24, 20, 1.0, 1.25, 0.5, QStringLiteral("P"));
  ColumnaLosa(JuntaGrid(5, 5), 100, 4, -6);
  ColumnaLosa(JuntaGrid(5, 5), 30, 0, 0, 2);
  ColumnaLosa(JuntaGrid(12, 20), -40, 3, 3, 3);
  ColumnaLosa(JuntaGrid(18, 3), 60, 0, 0, 4);
  ColumnaLosa(JuntaGrid(18, 3), 60, 0, 0, 2);
  ColumnaLosa(JuntaGrid(18, 3), 60, 0, 0, 3);
  ModeloLosaF.NCasos = 4;
  // Solved once and shared by both files. The two writes differ only in path and last argument, so
  // a difference in the tables comes from the way of writing.
  const auto s = ResolverLosaF(ModeloLosaF, 2000, 250, false, MetodoLosaF::Dispersa);
  ASSERT_TRUE(s.Correcta) << s.Mensaje.toStdString();
  const QString carpeta = CarpetaNueva(QStringLiteral("salida-paginas"));
  const QString a = carpeta + QStringLiteral("/sentencias.sal"), b = carpeta + QStringLiteral("/paginas.sal");
  ASSERT_TRUE(EscribirSalidaLosaF(a, QStringLiteral("/p/x.kib"), ModeloLosaF, QStringLiteral("h"), s.Casos, nullptr, false));
  ASSERT_TRUE(EscribirSalidaLosaF(b, QStringLiteral("/p/x.kib"), ModeloLosaF, QStringLiteral("h"), s.Casos, nullptr, true));
  EXPECT_EQ(Verificar(b).toStdString(), "ok");
  for (const char* t : {"CP_Dpz", "CP_Miembros", "CP_Reacciones", "CV_Dpz", "CV_Miembros", "CV_Reacciones", "SX_Dpz",
                        "SX_Miembros", "SX_Reacciones", "SY_Dpz", "SY_Miembros", "SY_Reacciones", "Origen"}) {
    const auto x = LeerTabla(a, t), y = LeerTabla(b, t);
    // Without this, two empty tables would compare equal and the check would prove nothing.
    EXPECT_FALSE(x.empty()) << t;
    ASSERT_EQ(x.size(), y.size()) << t;
    for (size_t f = 0; f < x.size(); ++f) ASSERT_TRUE(x[f] == y[f]) << t << ", row " << f + 1;
  }
}

// A template in a form the page writer does not take (auto-vacuum) still gets every row, through
// statements.
TEST(AnalisisGrid, PlantillaConAutoVacuumSeLlenaPorSentencias) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
  GridLosa(6, 5, 1.0, 1.0, 0.5, QStringLiteral("A"));
  ColumnaLosa(JuntaGrid(3, 3), 100, 4, -6);
  const auto s = ResolverLosaF(ModeloLosaF, 2000, 250, false, MetodoLosaF::Dispersa);
  ASSERT_TRUE(s.Correcta) << s.Mensaje.toStdString();
  const QString carpeta = CarpetaNueva(QStringLiteral("salida-autovacuum"));
  const QString a = carpeta + QStringLiteral("/sentencias.sal"), b = carpeta + QStringLiteral("/auto.sal");
  ASSERT_TRUE(EscribirSalidaLosaF(a, QStringLiteral("/p/x.kib"), ModeloLosaF, QStringLiteral("h"), s.Casos, nullptr, false));
  // The program path is global, so it is kept here to be restored after the write from the changed
  // template.
  const QString programa = CaminoPrograma(), otro = CarpetaNueva(QStringLiteral("programa-autovacuum"));
  QDir().mkpath(otro + QStringLiteral("/Imagen"));
  const QString plantilla = otro + QStringLiteral("/Imagen/Salida.vyr");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Salida.vyr")), plantilla));
  // The copy inherits the permissions of the installed template, which may be read-only, and the
  // next step has to write to it.
  QFile::setPermissions(plantilla, QFile::permissions(plantilla) | QFileDevice::WriteOwner);
  // The template already has tables, so the new auto_vacuum setting takes effect only when VACUUM
  // rebuilds the file.
  ASSERT_TRUE(Ejecutar(plantilla, "PRAGMA auto_vacuum=FULL; VACUUM;"));
  PaginasSqlite p;
  // Proves that the page writer refuses this template; otherwise the write below could pass
  // without ever using the fallback.
  ASSERT_FALSE(p.Abrir(plantilla));
  FijarCaminoPrograma(otro);
  QString error;
  const bool escrito = EscribirSalidaLosaF(b, QStringLiteral("/p/x.kib"), ModeloLosaF, QStringLiteral("h"), s.Casos, &error);
  // Restored before the assertion, because a failing ASSERT returns at once and would leave later
  // tests with the temporary program folder.
  FijarCaminoPrograma(programa);
  ASSERT_TRUE(escrito) << error.toStdString();
  EXPECT_EQ(Verificar(b).toStdString(), "ok");
  for (const char* t : {"CP_Dpz", "CP_Miembros", "CP_Reacciones"}) {
    const auto x = LeerTabla(a, t), y = LeerTabla(b, t);
    EXPECT_FALSE(x.empty()) << t;
    EXPECT_TRUE(x == y) << t;
  }
}
