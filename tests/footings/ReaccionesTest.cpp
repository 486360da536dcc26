// The building reaction file: units and signs, the square footing of each row, the marks of the
// most unfavourable case of each support, the load cases and the capture.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>
#include <QFileInfo>

#include "Apoyo.h"
#include "footings/engine/Reacciones.h"
#include "platform/db/BaseDatos.h"
#include "support/Soporte.h"

using namespace cimbra;

// The sample file holds two axes, A-1 and B-2, with three load cases each, so rows 0 to 2 belong
// to the first and rows 3 to 5 to the second. The expected sides, marks, bands and axis changes
// below all follow that order.
TEST(Reacciones, FilasConUnidadesSignosYMarcas) {
  prueba::InstalarBarras();
  Conexion c;
  GeneralesReacciones g;
  ASSERT_TRUE(AbrirReacciones(c, prueba::ArchivoReacciones("muestra"), g));
  EXPECT_EQ(g.NumeroEjes, 2);
  // 2.0 is the allowable pressure the sides are sized for; the uplift test passes 0.0 in its
  // place.
  const TablaReacciones f = LeerReaccionesServicio(c, 2.0, 1.0, 50, 50);
  // An assertion rather than an expectation, because the lines below index the table without
  // checking its bounds.
  ASSERT_EQ(f.size(), 6u);
  // P / 1000; the footing's MX is -MY / 1000 and its MY is -MX / 1000.
  EXPECT_DOUBLE_EQ(f[1].P, 41.2);
  // The moments swap axes and change sign: a stored MY of -640 is read as MX = 0.64, and a stored
  // MX of 2150 as MY = -2.15.
  EXPECT_DOUBLE_EQ(f[1].MX, 0.64);
  EXPECT_DOUBLE_EQ(f[1].MY, -2.15);
  EXPECT_EQ(f[1].NombreCaso, " CP + CV + SX");
  // Sides 1.45, 1.55, 1.55 on A-1 and 1.65, 1.75, 1.75 on B-2: the first largest is marked.
  const double lados[] = {1.45, 1.55, 1.55, 1.65, 1.75, 1.75};
  // On each axis the side grows from the first case to the second and the third only equals it, so
  // the second row alone is marked (rows 1 and 4).
  const bool marcas[] = {false, true, false, false, true, false};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(f[i].Lado, lados[i], 1e-12) << i;
    // The area is the square of the side rounded to two decimals: 1.55 gives 2.4025, stored as
    // 2.40, and 1.75 gives 3.0625, stored as 3.06.
    EXPECT_NEAR(f[i].Area, std::round(lados[i] * lados[i] * 100) / 100, 1e-12) << i;
    EXPECT_EQ(f[i].Marcada, marcas[i]) << i;
  }
  EXPECT_FALSE(f[0].BandaImpar);
  EXPECT_TRUE(f[3].BandaImpar);
  EXPECT_TRUE(f[3].NuevoEje);
  // The first row of the table is not flagged as a new axis; the flag tells a change from the row
  // above, as in row 3.
  EXPECT_FALSE(f[0].NuevoEje);
  // Each load case is listed once although both axes carry it: six reaction rows give three cases.
  const std::vector<CasoCarga> casos = LeerCasosCarga(c);
  ASSERT_EQ(casos.size(), 3u);
  EXPECT_EQ(casos[2].Numero, 3);
  EXPECT_EQ(casos[2].Nombre, " CP + CV + SY");
}

// Axis A gets one row in uplift and one without load, axis B two equal loads. This covers both
// limits of the marking: no side to choose from, and two equal largest sides.
TEST(Reacciones, LevantamientoYEjesSinCompresion) {
  const QString archivo = prueba::ArchivoReacciones("levantamiento");
  // The values go in as support number, case number, axis, case name, P, MX and MY, with P before
  // its division by 1000, so 20000 is read as 20.
  prueba::EjecutarSql(archivo, {"DELETE FROM ReaccionesServicio",
                                "INSERT INTO ReaccionesServicio VALUES (1, 1, 'A', 'C1', -5000, 100, 100),"
                                "(1, 2, 'A', 'C2', 0, 0, 0), (2, 1, 'B', 'C1', 20000, 0, 0),"
                                "(2, 2, 'B', 'C2', 20000, 0, 0)"});
  Conexion c;
  GeneralesReacciones g;
  ASSERT_TRUE(AbrirReacciones(c, archivo, g));
  const TablaReacciones f = LeerReaccionesServicio(c, 2.0, 1.0, 50, 50);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].Lado, 0.0) << "uplift gives no footing";
  EXPECT_EQ(f[0].Area, 0.0);
  EXPECT_FALSE(f[0].Marcada || f[1].Marcada) << "an axis whose rows all have B = 0 marks none";
  EXPECT_TRUE(f[2].Marcada) << "ties mark the first row";
  EXPECT_FALSE(f[3].Marcada);
  // A zero allowable pressure sizes nothing rather than dividing by it.
  for (const FilaReaccion& r : LeerReaccionesServicio(c, 0.0, 1.0, 50, 50)) EXPECT_EQ(r.Lado, 0.0);
}

// The general table is accepted under either of two names, while a file that does not exist and
// one in another database format are both refused by returning false.
TEST(Reacciones, TablaGeneralConElOtroNombreYArchivosIlegibles) {
  const QString archivo = prueba::ArchivoReacciones("generales");
  prueba::EjecutarSql(archivo, {"ALTER TABLE DGenerales RENAME TO Generales"});
  Conexion c;
  GeneralesReacciones g;
  EXPECT_TRUE(AbrirReacciones(c, archivo, g));
  // Checked before the next calls, which are handed the same g.
  EXPECT_EQ(g.NumeroEjes, 2);
  // The folder is created but the file is not, so the refusal comes from the missing file and not
  // from a bad path.
  EXPECT_FALSE(AbrirReacciones(c, prueba::CarpetaNueva("nada") + "/falta.rcf", g));
  const QString jet = prueba::CarpetaNueva("jet") + "/antiguo.rcf";
  QFile f(jet);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end. The 20 bytes are 4 of prefix, 15 of "Standard Jet DB" and the closing zero.
  f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
  // Closing writes out the buffered bytes, so that the opening below finds the whole header on
  // disk.
  f.close();
  EXPECT_FALSE(AbrirReacciones(c, jet, g));
}

// A reaction file without its reactions table says so by file and table, in Spanish, instead of
// showing an empty grid.
TEST(Reacciones, ArchivoSinLaTablaDeReaccionesLoDice) {
  const QString archivo = prueba::ArchivoReacciones("sin-tabla");
  prueba::EjecutarSql(archivo, {"DROP TABLE ReaccionesServicio"});
  Conexion c;
  GeneralesReacciones g;
  // Opening succeeds because the general table is still there; the missing reactions table comes
  // to light only when the reactions are read.
  ASSERT_TRUE(AbrirReacciones(c, archivo, g));
  QString error;
  EXPECT_TRUE(LeerReaccionesServicio(c, 2, 1, 50, 50, &error).empty());
  // The message carries the file's name without its folder.
  EXPECT_EQ(error, "¡El archivo " + QFileInfo(archivo).fileName() + " no tiene la tabla ReaccionesServicio!");
}

// The general table's values are used nowhere: none, two rows or a value out of range still list
// the file's reactions. A service table without a reaction is refused by file and table.
TEST(Reacciones, GeneralesQueNoSeUsanNoRechazanElArchivo) {
  // `cambios` are the statements run on a fresh sample file, and `conReacciones` tells whether
  // reactions are still left to list after them.
  struct Caso {
    const char* que;
    QStringList cambios;
    bool conReacciones;
  };
  const Caso casos[] = {
      {"two general rows", {"INSERT INTO DGenerales SELECT * FROM DGenerales"}, true},
      {"no general row", {"DELETE FROM DGenerales"}, true},
      {"two rows under the other name",
       {"ALTER TABLE DGenerales RENAME TO Generales", "INSERT INTO Generales SELECT * FROM Generales"}, true},
      {"NumeroEjes out of range", {"UPDATE DGenerales SET NumeroEjes = -1"}, true},
      {"FactorDF that is no number", {"UPDATE DGenerales SET FactorDF = 'x'"}, true},
      {"no reaction", {"DELETE FROM ReaccionesServicio"}, false},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The counter gives each case a file of its own, una-fila-0 to una-fila-5, so one case's
    // changes do not reach the next.
    const QString archivo = prueba::ArchivoReacciones(QStringLiteral("una-fila-%1").arg(n++));
    ASSERT_TRUE(prueba::EjecutarSql(archivo, c.cambios));
    Conexion con;
    GeneralesReacciones g;
    QString error;
    // Even the file without reactions opens with no message; it is the reading below that refuses
    // it.
    ASSERT_TRUE(AbrirReacciones(con, archivo, g, &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const TablaReacciones t = LeerReaccionesServicio(con, 2, 1, 50, 50, &error);
    EXPECT_EQ(t.empty(), !c.conReacciones);
    EXPECT_EQ(error, c.conReacciones ? QString() : MensajeTablaVacia(archivo, QStringLiteral("ReaccionesServicio")));
  }
  Conexion con;
  GeneralesReacciones g;
  const QString sinTabla = prueba::ArchivoReacciones(QStringLiteral("sin-generales"));
  ASSERT_TRUE(prueba::EjecutarSql(sinTabla, {"DROP TABLE DGenerales"}));
  // Values in the general table may be wrong, but the table itself must exist: without it the file
  // does not open at all.
  EXPECT_FALSE(AbrirReacciones(con, sinTabla, g)) << "no general table under either name";
}

TEST(Reacciones, CapturaConservaSignosYSoloPQuedaPositiva) {
  // The lower-case fields are what is captured; P and the factored PU, MUX and MUY are what the
  // footing must then hold. The factored values are the captured ones times 1.55: 41.2 gives 63.86
  // and -1.5 gives -2.325. For uplift, -5 becomes 5 first and then 7.75, while its moments keep
  // their signs.
  struct Caso {
    const char* que;
    double p, mx, my;
    double P, PU, MUX, MUY;
  };
  const Caso casos[] = {
      {"MX = -1.5 with FS 1.55", 41.2, -1.5, 0.64, 41.2, 63.86, -2.325, 0.992},
      {"uplift is captured as its absolute value", -5.0, 0.1, -0.2, 5.0, 7.75, 0.155, -0.31},
  };
  for (const Caso& c : casos) {
    DatosZapataT z;
    CapturarReaccion(c.p, c.mx, c.my, 1.55, z);
    EXPECT_DOUBLE_EQ(z.P, c.P) << c.que;
    EXPECT_DOUBLE_EQ(z.MX, c.mx) << c.que;
    EXPECT_DOUBLE_EQ(z.MY, c.my) << c.que;
    EXPECT_NEAR(z.PU, c.PU, 1e-12) << c.que;
    EXPECT_NEAR(z.MUX, c.MUX, 1e-12) << c.que;
    EXPECT_NEAR(z.MUY, c.MUY, 1e-12) << c.que;
  }
}

// One unusable row is enough to refuse the whole table: several cases pair a good row with a bad
// one and still expect an empty result. The message must name both the table and the column.
TEST(Reacciones, ValoresQueNoSonNumerosSeRechazanNombrandoLaColumna) {
  // `columna` is a fragment looked for in the message, not the whole of it, so it may be a column
  // name alone or part of the sentence.
  struct Caso { const char* que; const char* valores; const char* columna; } casos[] = {
      {"P infinite", "(1, 1, 'A', 'C1', '1e999', 0, 0)", "P"},
      {"MX the text nan", "(1, 1, 'A', 'C1', 1000, 'nan', 0)", "MX"},
      {"MY beyond the boxes", "(1, 1, 'A', 'C1', 1000, 0, -1e308)", "MY"},
      {"P null (once captured as P = 0.000)", "(1, 1, 'A', 'C1', NULL, 0, 0)", "P"},
      {"a service row repeated (once listed twice)", "(1, 1, 'A', 'C1', 1000, 0, 0), (1, 1, 'A', 'C1', 1000, 0, 0)",
       "filas repetidas con el mismo valor de Numero, Caso"},
      // Taken without a word, or (every row without it) called repeated rows.
      {"a support without its number", "(1, 1, 'A', 'C1', 1000, 0, 0), (NULL, 2, 'A', 'C2', 1000, 0, 0)",
       "columna Numero, un valor"},
      {"a row without its case", "(1, NULL, 'A', 'C1', 1000, 0, 0)", "columna Caso, un valor"},
      {"every row without number and case", "(NULL, NULL, 'A', 'C1', 1000, 0, 0), (NULL, NULL, 'B', 'C1', 900, 0, 0)",
       "columna Numero, un valor"},
      // Sorted after every number, a second group of the same axis with its own mark.
      {"a support number that is text", "(1, 1, 'A', 'C1', 1000, 0, 0), ('texto', 2, 'A', 'C2', 1000, 0, 0)",
       "columna Numero, un valor"},
      {"every support number a text (once called repeated rows)",
       "('abc', 1, 'A', 'C1', 1000, 0, 0), ('abc', 1, 'B', 'C2', 900, 0, 0)",
       "columna Numero, un valor que no es un número entero"},
      {"a support number of 1e308", "(1, 1, 'A', 'C1', 1000, 0, 0), (1e308, 2, 'A', 'C2', 1000, 0, 0)",
       "columna Numero, un valor"},
      {"a case listed as nan", "(1, 'nan', 'A', 'C1', 1000, 0, 0)", "columna Caso, un valor"},
      {"a case of 1.5", "(1, 1.5, 'A', 'C1', 1000, 0, 0)", "columna Caso, un valor"},
  };
  for (const Caso& c : casos) {
    const QString archivo = prueba::ArchivoReacciones("hostil");
    prueba::EjecutarSql(archivo, {"DELETE FROM ReaccionesServicio",
                                  QStringLiteral("INSERT INTO ReaccionesServicio VALUES ") + QString::fromUtf8(c.valores)});
    Conexion con;
    GeneralesReacciones g;
    ASSERT_TRUE(AbrirReacciones(con, archivo, g));
    // Declared inside the loop, so a message left by an earlier case cannot satisfy this one.
    QString error;
    EXPECT_TRUE(LeerReaccionesServicio(con, 2.0, 1.0, 50, 50, &error).empty()) << c.que;
    EXPECT_TRUE(error.contains("ReaccionesServicio") && error.contains(QString::fromUtf8(c.columna))) << error.toStdString();
  }
  // The captured loads stay within the boxes, or nothing is captured.
  DatosZapataT z;
  // A marker value: the three refused captures below must leave it as it is, which shows that a
  // refusal does not write half of its results.
  z.PU = 7;
  EXPECT_FALSE(CapturarReaccion(INFINITY, 0, 0, 1.55, z));
  EXPECT_FALSE(CapturarReaccion(8e11, 0, 0, 1.55, z)) << "PU = 1.24e12 beyond the box";
  EXPECT_FALSE(CapturarReaccion(10, std::nan(""), 0, 1.55, z));
  EXPECT_EQ(z.PU, 7);
  EXPECT_TRUE(CapturarReaccion(10, 1, 2, 1.55, z));
}

// A long file is read a row at a time; each row keeps what the list shows of it.
TEST(Reacciones, ArchivoLargoFilaAFila) {
  // 1000 supports with 10 cases each make 10000 rows. Case c of support n lies at index (n - 1) *
  // 10 + c - 1.
  const QString archivo = prueba::ArchivoReacciones("largo");
  // A single transaction holds all the inserts; without it each of the 1000 statements would be
  // committed on its own, which is far slower.
  QStringList sql{"DELETE FROM ReaccionesServicio", "BEGIN"};
  for (int n = 1; n <= 1000; ++n)
    sql << QStringLiteral("INSERT INTO ReaccionesServicio VALUES %1").arg([n] {
      // One statement inserts the ten cases of a support. The seventh weighs 50000 and the others
      // 40000, so the largest side of each support is known beforehand.
      QStringList filas;
      for (int c = 1; c <= 10; ++c)
        filas << QStringLiteral("(%1, %2, 'E-%1', 'C%2', %3, 0, 0)").arg(n).arg(c).arg(1000 * (c == 7 ? 50 : 40));
      return filas.join(", ");
    }());
  sql << "COMMIT";
  prueba::EjecutarSql(archivo, sql);
  Conexion c;
  GeneralesReacciones g;
  ASSERT_TRUE(AbrirReacciones(c, archivo, g));
  const TablaReacciones f = LeerReaccionesServicio(c, 2.0, 1.0, 50, 50);
  ASSERT_EQ(f.size(), 10000u);
  // Each support marks its heaviest case, the seventh; the bands alternate by support.
  EXPECT_TRUE(f[6].Marcada);
  // Index 9996 is case 7 of support 1000: 999 * 10 + 6. Index 9999 is its tenth case, and 9990 its
  // first, where the axis changes.
  EXPECT_TRUE(f[9996].Marcada);
  EXPECT_FALSE(f[9999].Marcada);
  EXPECT_EQ(f[9990].Eje, "E-1000");
  EXPECT_TRUE(f[9990].NuevoEje);
  EXPECT_EQ(f[10].BandaImpar, !f[0].BandaImpar);
  EXPECT_EQ(f[9999].NombreCaso, " C10");
}
