/*
 * Exercises the storage of rigid mats against a real SQLite project file: creating, saving,
 * reading and deleting a mat, and reading and saving the general design data. The fixture gives a
 * test its own copy of the program's template project and an open connection, which the engine
 * functions take as their first argument. A mat must be created before it is read or saved, and
 * its child rows are tied to it by Nombre. Some tests write rows with plain SQL, bypassing the
 * save, to put the readers before data that the save would not produce. The general data go
 * through the global DatosGeneralesDiseno instead of a record passed by the caller.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "rigidmat/engine/TablasLosaR.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

QString ProyectoLosaR(const QString& nombre) {
  const QString archivo = CarpetaNueva(QStringLiteral("losar-") + nombre) + QLatin1Char('/') + nombre + QStringLiteral(".kib");
  QFile::copy(RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")), archivo);
  // QFile::copy carries the source's permissions over, so a read-only template would give a
  // project that refuses writes; the owner's write permission is added to those already there.
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  return archivo;
}

// Counts a mat's rows in one table. A failed query gives -1, so a missing table or column can't
// pass for 0 rows. SQL can't bind a table name, hence the arg(); the mat's name is bound.
int Filas(Conexion& c, const QString& tabla, const QString& nombre) {
  QSqlQuery q(c.db());
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Nombre = ?").arg(tabla));
  q.addBindValue(nombre);
  return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

class TablasProyectoLosaR : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name becomes both folder and file name, which keeps one test's rows out
    // of another's project.
    AbrirConexion(c, ProyectoLosaR(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a closed
    // connection.
    ASSERT_TRUE(c.abierta());
  }
  Conexion c;
};

}  // namespace

TEST_F(TablasProyectoLosaR, GuardarYLeerDevuelveLaMismaLosa) {
  const QString nombre = QStringLiteral("O'HARA");  // the quote travels as a bound value
  ASSERT_TRUE(CrearLosaR(c, nombre, QStringLiteral("Losa")));
  DatosLosaRT l;
  ASSERT_TRUE(LeaDatosLosaR(c, nombre, l));
  // A newly created mat reads back with these defaults; H starts at 0 and has to be entered by the
  // user.
  EXPECT_EQ(l.H, 0);
  EXPECT_TRUE(l.PPL);
  EXPECT_FALSE(l.OpcionViga);
  EXPECT_DOUBLE_EQ(l.FS, 1.55);
  l.Titulo = QStringLiteral("LOSA RIGIDA");
  l.H = 0.6;
  l.OpcionViga = true;
  l.PPL = false;
  l.FS = 1.4;
  l.VerticesP = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
  // The holes differ in size, 4 and 6 vertices, so MaxVerticesN must give 6 and the last vertex of
  // the second hole, x = 4.5, shows that no hole was cut to the other's length.
  l.VerticesN = {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{5, 5}, {6, 5}, {7, 6}, {6, 7}, {5, 7}, {4.5, 6}}};
  ColumnaLosaR col;
  col.x = 3;
  col.Y = 4;
  col.P = 100;
  col.MX = -2;
  col.MY = 3;
  col.AX = 0.4;
  col.AY = 0.5;
  // Two identical columns: only their row number tells them apart, and both must come back.
  l.Columnas = {col, col};
  l.Adicionales = {{9, 7.5}};
  ASSERT_TRUE(SalvarLosaR(c, nombre, l));
  DatosLosaRT r;
  ASSERT_TRUE(LeaDatosLosaR(c, nombre, r));
  EXPECT_EQ(r.Nombre, nombre);
  EXPECT_EQ(r.Titulo, l.Titulo);
  // Compared exactly, not within a tolerance: the stored double must return unchanged.
  EXPECT_EQ(r.H, 0.6);
  EXPECT_TRUE(r.OpcionViga);
  EXPECT_FALSE(r.PPL);
  EXPECT_EQ(r.FS, 1.4);
  ASSERT_EQ(r.NumeroVertices(), 4);
  EXPECT_EQ(r.VerticesP[2].x, 10);
  ASSERT_EQ(r.NumeroAreasNegativas(), 2);
  EXPECT_EQ(r.MaxVerticesN(), 6);
  EXPECT_EQ(r.VerticesN[1][5].x, 4.5);
  ASSERT_EQ(r.NumeroColumnas(), 2);
  EXPECT_EQ(r.Columnas[1].MX, -2);
  EXPECT_EQ(r.Columnas[1].AY, 0.5);
  ASSERT_EQ(r.NumeroAdicionales(), 1);
  EXPECT_EQ(r.Adicionales[0].Y, 7.5);

  // Removing the last column and the holes leaves none of their rows.
  r.Columnas.clear();
  r.VerticesN.clear();
  // Saving over an existing mat has to replace its child rows. Rows left from the earlier save, 2
  // columns and 4 + 6 hole vertices, would show in the counts below.
  ASSERT_TRUE(SalvarLosaR(c, nombre, r));
  EXPECT_EQ(Filas(c, QStringLiteral("LosaColumnas"), nombre), 0);
  EXPECT_EQ(Filas(c, QStringLiteral("LosaVAN"), nombre), 0);
  EXPECT_EQ(Filas(c, QStringLiteral("LosaVerticesN"), nombre), 0);
  ASSERT_TRUE(LeaDatosLosaR(c, nombre, r));
  EXPECT_EQ(r.NumeroColumnas(), 0);
  EXPECT_EQ(r.MaxVerticesN(), 0);

  ASSERT_TRUE(EliminarLosaR(c, nombre));
  // Expecting exactly 0 also catches a table that can't be queried, since Filas then gives -1.
  for (const QString& t : TablasLosaR()) EXPECT_EQ(Filas(c, t, nombre), 0) << t.toStdString();
  EXPECT_TRUE(ListaLosasR(c).isEmpty());
}

// Another program's lock on the project: the save says so in Spanish, not in SQLite's words.
TEST_F(TablasProyectoLosaR, UnBloqueoDeOtroProgramaAlGuardarSeDiceEnCastellano) {
  const QString nombre = QStringLiteral("LB");
  ASSERT_TRUE(CrearLosaR(c, nombre, QStringLiteral("Losa")));
  DatosLosaRT l;
  // The record is read before the other connection takes its lock, so the save is the only mat
  // operation that meets it.
  ASSERT_TRUE(LeaDatosLosaR(c, nombre, l));
  l.H = 0.5;
  Conexion otro;
  AbrirConexion(otro, c.archivo());
  // BEGIN EXCLUSIVE takes the lock at once, whereas a plain BEGIN would wait for the first
  // statement that needs one.
  ASSERT_TRUE(otro.ejecutar(QStringLiteral("BEGIN EXCLUSIVE")));
  QString error;
  EXPECT_FALSE(SalvarLosaR(c, nombre, l, &error));
  EXPECT_EQ(error.toStdString(), MensajeArchivoBloqueado().toStdString());
  otro.ejecutar(QStringLiteral("ROLLBACK"));
}

TEST_F(TablasProyectoLosaR, HuecosYNumerosConSaltos) {
  ASSERT_TRUE(CrearLosaR(c, QStringLiteral("L1"), QString()));
  // Vertices numbered 1, 2, 5 read as 1, 2, 3; a hole that claims more vertices than it has
  // keeps the ones that exist.
  for (auto [n, x] : {std::pair{5, 7.0}, {1, 0.0}, {2, 3.0}})
    ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO LosaVerticesP (Nombre, Numero, x, Y) VALUES ('L1', ?, ?, 0)"), {n, x}));
  ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO LosaVAN (Nombre, Numero, Vertices) VALUES ('L1', 1, 5)")));
  for (int j = 1; j <= 3; ++j)
    ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO LosaVerticesN (Nombre, Area, Numero, x, Y) VALUES ('L1', 1, ?, ?, 1)"), {j, j}));
  DatosLosaRT l;
  ASSERT_TRUE(LeaDatosLosaR(c, QStringLiteral("L1"), l));
  ASSERT_EQ(l.NumeroVertices(), 3);
  // The rows went in as 5, 1, 2, so x = 7 in the last place proves that vertices are ordered by
  // Numero and not by insertion.
  EXPECT_EQ(l.VerticesP[2].x, 7);
  ASSERT_EQ(l.NumeroAreasNegativas(), 1);
  // The hole's row announces 5 vertices but 3 exist: the rows found decide the size.
  EXPECT_EQ(l.VerticesN[0].size(), 3u);
  EXPECT_EQ(l.Titulo, QString());
  // A value the record cannot hold is refused with the file, table and column; the record stays.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE LosaColumnas SET P = 'x' WHERE Nombre = 'L1'")));
  // SQLite accepts text in a numeric column, so the insert succeeds and the refusal has to come
  // from the read.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO LosaColumnas (Nombre, Numero, x, Y, P) VALUES ('L1', 1, 0, 0, 'mucho')")));
  QString error;
  EXPECT_FALSE(LeaDatosLosaR(c, QStringLiteral("L1"), l, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("LosaColumnas"))) << error.toStdString();
  // The failed read was given the record filled earlier; its 3 vertices must still be there, not a
  // half-read mat.
  EXPECT_EQ(l.NumeroVertices(), 3);
}

TEST_F(TablasProyectoLosaR, DatosGeneralesPorDefectoUnaSolaVez) {
  DatosGeneralesDiseno = {};
  // A value unlike the default of 250, so a read that left the global untouched would be noticed.
  DatosGeneralesDiseno.FC = 1;
  ASSERT_TRUE(LeerDatosGeneralesLosaR(c));
  // The second read must find the row already there and not add another, which the count of 1
  // confirms.
  ASSERT_TRUE(LeerDatosGeneralesLosaR(c));
  QSqlQuery q(c.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM LosaG")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  EXPECT_EQ(DatosGeneralesDiseno.Qadm, 2);
  EXPECT_EQ(DatosGeneralesDiseno.D8, 0.05);
  ASSERT_TRUE(GuardarDatosGeneralesLosaR(c, 2.5, 280, 0.075));
  // Read again so that the value checked is the one stored.
  ASSERT_TRUE(LeerDatosGeneralesLosaR(c));
  EXPECT_EQ(DatosGeneralesDiseno.FC, 280);
  EXPECT_FALSE(GuardarDatosGeneralesLosaR(c, -1, 280, 0.075));
}

// The mat's rows are outside input: a value no dialog writes, an option flag other than -1, 0 or
// 1, a row number that repeats (two column rows once doubled the mat's load without a word) or a
// missing table are refused by file, table and column, in Spanish.
TEST_F(TablasProyectoLosaR, FilasHostilesSeRechazanNombrandoTablaYColumna) {
  const QString nombre = QStringLiteral("LR");
  DatosLosaRT l;
  l.H = 0.6;
  l.VerticesP = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
  // Four vertices numbered 1 to 4: renumbering 3 as 2 leaves 1, 2, 2, 4, a repeat within the same
  // hole.
  l.VerticesN = {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}};
  ColumnaLosaR col;
  col.x = 3;
  col.Y = 4;
  col.P = 360;
  col.AX = col.AY = 0.4;
  ColumnaLosaR otra = col;
  otra.x = 7;
  // Two columns are needed for setting every Numero to 1 to produce a repeat, and x = 7 singles
  // out the second one.
  l.Columnas = {col, otra};
  ASSERT_TRUE(CrearLosaR(c, nombre, QStringLiteral("Losa")));
  ASSERT_TRUE(SalvarLosaR(c, nombre, l));
  const QString archivo = c.archivo();
  // Closed before copying, so the copy is taken from a file with no connection of this test still
  // open on it.
  c.cerrar();
  const QString limpio = archivo + QStringLiteral(".limpio");
  ASSERT_TRUE(QFile::copy(archivo, limpio));
  struct Caso {
    const char* que;
    // The statement that damages the project. It must itself succeed: SQLite stores 'nan' as text
    // and reads 1e999 as infinity, so the bad value reaches the reader.
    const char* sql;
    const char* tabla;
    // Text the message must contain. A form such as "columna FS," includes the comma to match the
    // whole column name, not letters inside another word.
    const char* columna;
    // Chooses the reader under test: true for the general data in LosaG, false for the mat's own
    // tables.
    bool generales;
  } casos[] = {
      {"a repeated column row", "UPDATE LosaColumnas SET Numero = 1", "LosaColumnas", "Numero", false},
      {"a repeated hole vertex", "UPDATE LosaVerticesN SET Numero = 2 WHERE Numero = 3", "LosaVerticesN", "Area, Numero",
       false},
      {"a repeated outline vertex", "UPDATE LosaVerticesP SET Numero = 4 WHERE Numero = 1", "LosaVerticesP", "Numero",
       false},
      {"an option flag of 5", "UPDATE LosaDatos SET OpcionViga = 5", "LosaDatos", "OpcionViga", false},
      {"NaN as text", "UPDATE LosaColumnas SET P = 'nan'", "LosaColumnas", "P", false},
      {"beyond any mat", "UPDATE LosaVerticesP SET x = 1e308", "LosaVerticesP", "x", false},
      {"a text height", "UPDATE LosaDatos SET H = 'alta'", "LosaDatos", "H", false},
      {"an infinite Qadm", "UPDATE LosaG SET Qadm = 1e999", "LosaG", "Qadm", true},
      {"a negative cover", "UPDATE LosaG SET D8 = -0.05", "LosaG", "D8", true},
      {"f'c of 1e308", "UPDATE LosaG SET FC = 1e308", "LosaG", "FC", true},
      {"f'c of 50,000 (once taken up to 100,000; the flexible mat takes up to 10,000)", "UPDATE LosaG SET FC = 50000",
       "LosaG", "FC", true},
      {"a null height (once read as 0)", "UPDATE LosaDatos SET H = NULL", "LosaDatos", "H", false},
      {"a null column load", "UPDATE LosaColumnas SET P = NULL", "LosaColumnas", "P", false},
      // Once taken as 1.55 and as "Sí".
      {"a null FS", "UPDATE LosaDatos SET FS = NULL", "LosaDatos", "columna FS,", false},
      {"a null PPL", "UPDATE LosaDatos SET PPL = NULL", "LosaDatos", "columna PPL,", false},
      // Once refused by the design alone, as a hole of too few vertices.
      {"a null hole area", "UPDATE LosaVerticesN SET Area = NULL WHERE Numero = 2", "LosaVerticesN", "columna Area,", false},
      // Once refused as a hole of too few vertices.
      {"a text hole area", "UPDATE LosaVerticesN SET Area = 'abc'", "LosaVerticesN", "columna Area, un valor que no es un número entero", false},
      {"the text nan as hole area", "UPDATE LosaVerticesN SET Area = 'nan'", "LosaVerticesN", "columna Area,", false},
      {"an infinite hole area", "UPDATE LosaVerticesN SET Area = 1e999", "LosaVerticesN", "columna Area,", false},
      {"a hole area of -1e308", "UPDATE LosaVerticesN SET Area = -1e308", "LosaVerticesN", "columna Area,", false},
      {"a blob hole area", "UPDATE LosaVerticesN SET Area = x'01'", "LosaVerticesN", "columna Area,", false},
      {"a hole area of 1.5", "UPDATE LosaVerticesN SET Area = 1.5", "LosaVerticesN", "columna Area,", false},
      {"a hole area of -5", "UPDATE LosaVerticesN SET Area = -5", "LosaVerticesN", "columna Area,", false},
      {"a hole area of 70,000", "UPDATE LosaVerticesN SET Area = 70000", "LosaVerticesN", "columna Area,", false},
      {"a null hole vertex x", "UPDATE LosaVerticesN SET x = NULL WHERE Numero = 2", "LosaVerticesN", "columna x,", false},
      {"a null hole vertex Y", "UPDATE LosaVerticesN SET Y = NULL WHERE Numero = 3", "LosaVerticesN", "columna Y,", false},
      // Once taken, sorted first.
      {"a column without its number", "UPDATE LosaColumnas SET Numero = NULL WHERE x = 7", "LosaColumnas",
       "columna Numero,", false},
      {"a second row of general data", "INSERT INTO LosaG (Qadm, FC, D8) VALUES (3, 280, 0.05)", "LosaG", "filas repetidas",
       true},
      {"a missing table", "DROP TABLE LosaColumnas", "LosaColumnas", "", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // QFile::copy doesn't overwrite, so the previous case's file goes first; each case then
    // carries its own damage alone.
    QFile::remove(archivo);
    ASSERT_TRUE(QFile::copy(limpio, archivo));
    AbrirConexion(c, archivo);
    if (k.generales) {
      // This read comes before the damage because it leaves LosaG with its row; an UPDATE on an
      // empty table would succeed and change nothing.
      ASSERT_TRUE(LeerDatosGeneralesLosaR(c));
    }
    ASSERT_TRUE(c.ejecutar(QString::fromLatin1(k.sql)));
    QString error;
    DatosLosaRT leida;
    const bool bien = k.generales ? LeerDatosGeneralesLosaR(c, &error) : LeaDatosLosaR(c, nombre, leida, &error);
    EXPECT_FALSE(bien);
    EXPECT_TRUE(error.startsWith(QStringLiteral("¡El archivo ") + QFileInfo(archivo).fileName()) &&
                error.contains(QLatin1String(k.tabla)) && error.contains(QString::fromUtf8(k.columna)))
        << error.toStdString();
    // Releases the file so that the next round can remove it and put the undamaged copy in its
    // place.
    c.cerrar();
  }
}
