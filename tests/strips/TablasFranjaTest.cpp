/*
 * Builds small SQLite project files, loads strips from them through the readers under test, and
 * compares the loaded fields or the returned message with what the rows imply. Every test takes
 * the same path: a helper writes the template's tables and the given rows, the file is reopened
 * through Conexion, a recordset is opened on the strip's main table, and a reader is called with
 * both. A reader answers with a QString that is empty when the strip was accepted and names file,
 * table and column when a value was refused. The first two tests look at the result in the global
 * DatosFranja, which successive reads share, so the order of the reads matters there.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "beams/engine/TablasVigas.h"
#include "matstrips/engine/TablasFranjaLosa.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/TablasFranja.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

// A project file holding only the strip tables (or those of `esquema`, a template file of the
// program's data), filled by the given statements.
QString ProyectoFranjas(const QString& nombre, const QStringList& sentencias,
                        const QString& esquemaTablas = QStringLiteral("Cimbra-franjas.sql")) {
  const QString archivo = prueba::CarpetaNueva(nombre) + QStringLiteral("/Proyecto.kib");
  {
    // The test's name doubles as the Qt connection name and the folder name, so each call needs
    // its own; the loops add a number to get one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivo);
    // The helper returns a value, so GoogleTest's ASSERT macros, which need a void function,
    // cannot be used here; a failed step is recorded and the helper runs on.
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    // The tables as the project template defines them.
    QFile esquema(prueba::RutaFuente(QStringLiteral("data/imagen/") + esquemaTablas));
    EXPECT_TRUE(esquema.open(QIODevice::ReadOnly));
    QStringList tablas;
    // The SQLite driver runs one statement per exec, so the template is cut at its semicolons.
    for (const QString& s : QString::fromUtf8(esquema.readAll()).split(QLatin1Char(';'))) {
      QStringList lineas;
      // Only lines that begin with -- are dropped. The rest are joined again with their line
      // breaks, so a comment at the end of a line still stops there and does not swallow the next
      // column.
      for (const QString& l : s.split(QLatin1Char('\n')))
        if (!l.trimmed().startsWith(QStringLiteral("--"))) lineas << l;
      // What follows the last semicolon, or a piece made only of comments, is blank and must not
      // reach exec.
      if (!lineas.join(QLatin1Char('\n')).trimmed().isEmpty()) tablas << lineas.join(QLatin1Char('\n'));
    }
    // The tables come first because the inserts and updates in sentencias depend on them; the
    // caller's own order is kept, so an update can change rows inserted before it.
    for (const QString& s : tablas + sentencias) EXPECT_TRUE(q.exec(s)) << s.toStdString();
  }
  // Runs after the inner block has destroyed db and q: Qt requires that no connection or query
  // object still uses a connection when it is removed.
  QSqlDatabase::removeDatabase(nombre);
  return archivo;
}

// Rows of strip F'1 (the quote is doubled in SQL): spans 4.0 and 5.0, axes A, B, C and three
// columns. The values of F'1 B, 9.0 and 999, differ from all of these, so a row taken from the
// wrong strip shows up in the checks. %1 stands for the table prefix.
const QStringList kHijas = {
    // Stored out of order; the other strip's rows share a prefix and a quote.
    "INSERT INTO %1LT (Nombre, Numero, LT) VALUES ('F''1', 2, 5.0), ('F''1', 1, 4.0), ('F''1 B', 1, 9.0)",
    "INSERT INTO %1Ejes (Nombre, Numero, Eje) VALUES ('F''1', 3, 'C'), ('F''1', 1, 'A'), ('F''1', 2, 'B')",
    "INSERT INTO %1Columna (Nombre, Numero, Eje, Opcion, P, M, AX, AY) VALUES ('F''1', 2, 'B', 0, 80, -2, 0.5, 0.6), ('F''1', 1, 'A', 1, 40, 3, 0.4, 0.3), "
    "('F''1', 3, 'C', 1, 60, 0, 0.3, 0.3), ('F''1 B', 1, 'X', 1, 999, 0, 1, 1)",
};

QStringList Hijas(const QString& prefijo) {
  QStringList r;
  for (const QString& s : kHijas) r << s.arg(prefijo);
  return r;
}

}  // namespace

TEST(TablasFranja, FranjaRigidaSeLeeEnOrdenYSoloConSusFilas) {
  for (uint8_t modo : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(modo));
    const QString s = modo == 1 ? QStringLiteral("1") : QString();
    // left(0) is always empty, so both modes start from the plain Corridas tables; the loop below
    // adds the suffix for mode 1.
    QStringList sentencias = Hijas(QStringLiteral("Corridas") + s.left(0));
    if (modo == 1) {
      // The pattern has a single group, so \11 means group 1 followed by the digit 1: CorridasLT
      // becomes CorridasLT1.
      for (QString& t : sentencias) t.replace(QRegularExpression(QStringLiteral("INSERT INTO (Corridas\\w+)")), QStringLiteral("INSERT INTO \\11"));
    }
    // NT is stored as 7 although only two span rows exist, so the check on NT can tell which of
    // the two the reader uses.
    sentencias << (modo == 1 ? QStringLiteral("INSERT INTO CorridasDatos1 (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, OpcionBase, FS, Qu1, Qu2, NT) "
                                                 "VALUES ('F''1', NULL, 1, 0.3, 0.7, 2.0, 0.45, 0.5, 0, 1.6, 1.2, 0.8, 7)")
                                : QStringLiteral("INSERT INTO CorridasDatos (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, OpcionBase, FS, NT) "
                                                 "VALUES ('F''1', NULL, 1, 0.3, 0.7, 2.0, 0.45, 0.5, 0, 1.6, 7)"));
    const QString archivo = ProyectoFranjas(QStringLiteral("rigida%1").arg(modo), sentencias);
    Conexion c;
    AbrirConexion(c, archivo);
    ASSERT_TRUE(c.abierta());
    Registros lista;
    AbrirRecordset(c, lista, QStringLiteral("CorridasDatos") + s);
    ASSERT_EQ(lista.cantidad(), 1);
    EXPECT_TRUE(LeaDatosCorrida(c, lista, modo).isEmpty());
    // A reference to the global, not a copy: it shows whatever the latest read left there.
    const DatosFranjaT& f = DatosFranja;
    EXPECT_EQ(f.Nombre, QStringLiteral("F'1"));
    EXPECT_TRUE(f.Titulo.isEmpty());
    EXPECT_TRUE(f.OpcionViga);
    EXPECT_DOUBLE_EQ(f.HV, 0.7);
    EXPECT_DOUBLE_EQ(f.FS, 1.6);
    EXPECT_EQ(f.NT, 2) << "the span rows count, not the NT column";
    // Spans, axes and columns are indexed from 1 by Numero, so the rows inserted as 2, 1 must come
    // out as 4.0, 5.0.
    EXPECT_DOUBLE_EQ(f.LT[1], 4.0);
    EXPECT_DOUBLE_EQ(f.LT[2], 5.0);
    EXPECT_EQ(f.Eje[1], QStringLiteral("A"));
    EXPECT_EQ(f.Eje[3], QStringLiteral("C"));
    // Three columns plus the unused place 0.
    ASSERT_EQ(f.Columnas.size(), 4u);
    EXPECT_TRUE(f.Columnas[1].Opcion);
    EXPECT_FALSE(f.Columnas[2].Opcion);
    EXPECT_DOUBLE_EQ(f.Columnas[2].AY, 0.6);
    // Both rows store OpcionBase as 0, so in mode 1 the expected true follows from the mode and
    // not from the column.
    EXPECT_EQ(f.OpcionBase, modo == 1);
    // The column rows hold P = 40 and M = 3 in both modes, but mode 1 must give zeros and take Qu1
    // and Qu2 instead. As mode 0 runs first, this also shows that its loads do not survive in the
    // global.
    EXPECT_DOUBLE_EQ(f.Columnas[1].P, modo == 0 ? 40.0 : 0.0);
    EXPECT_DOUBLE_EQ(f.Columnas[1].M, modo == 0 ? 3.0 : 0.0);
    EXPECT_DOUBLE_EQ(f.Qu1, modo == 1 ? 1.2 : 0.0);
    EXPECT_DOUBLE_EQ(f.Qu2, modo == 1 ? 0.8 : 0.0);
  }
}

TEST(TablasFranja, FranjaElasticaSinTramosYConColumnasPorNumero) {
  QStringList sentencias = Hijas(QStringLiteral("Elastica"));
  sentencias << "INSERT INTO ElasticaDatos (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, Balasto, Intervalo, FS, NT) "
                "VALUES ('F''1', 'T', 0, 0.4, 0.5, 1.5, 0.55, 0.6, 2500, 0.5, 1.5, 4)"
             << "INSERT INTO ElasticaDatos (Nombre, Titulo) VALUES ('Nueva', 'N')";
  const QString archivo = ProyectoFranjas(QStringLiteral("elastica"), sentencias);
  Conexion c;
  AbrirConexion(c, archivo);
  ASSERT_TRUE(c.abierta());
  Registros lista;
  // Insertion order puts F'1 first and Nueva second, which the moves below rely on. AbrirRecordset
  // takes a query here and a bare table name in the other tests.
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM ElasticaDatos ORDER BY rowid"));
  ASSERT_EQ(lista.cantidad(), 2);
  EXPECT_TRUE(LeaDatosFranjaElastica(c, lista).isEmpty());
  const DatosFranjaT& f = DatosFranja;
  // Two span rows again win over the stored NT, which is 4.
  EXPECT_EQ(f.NT, 2);
  EXPECT_DOUBLE_EQ(f.Balasto, 2500.0);
  EXPECT_DOUBLE_EQ(f.Intervalo, 0.5);
  ASSERT_EQ(f.Columnas.size(), 4u);
  EXPECT_DOUBLE_EQ(f.Columnas[1].P, 40.0);
  // Column B has Opcion 0 and still keeps its axis and its load of 80.
  EXPECT_FALSE(f.Columnas[2].Opcion);
  EXPECT_EQ(f.Columnas[2].Eje, QStringLiteral("B"));
  EXPECT_DOUBLE_EQ(f.Columnas[2].P, 80.0);
  EXPECT_DOUBLE_EQ(f.Columnas[3].P, 60.0);

  // Nueva has no spans, axes or columns and gives only its name and title. The fields must not
  // keep the values of F'1: FS is 1.55 here, against 1.5 before.
  lista.moverSiguiente();
  LeaDatosFranjaElastica(c, lista);
  EXPECT_EQ(f.Nombre, QStringLiteral("Nueva"));
  EXPECT_EQ(f.NT, 0);
  EXPECT_TRUE(f.Columnas.empty());
  EXPECT_DOUBLE_EQ(f.FS, 1.55);
  EXPECT_DOUBLE_EQ(f.BV, 0.4);

  // A column row repeating its axis number once left that axis without column or load, silently.
  ASSERT_TRUE(c.ejecutar("INSERT INTO ElasticaColumna (Nombre, Numero, Eje, Opcion, P, M, AX, AY) "
                         "VALUES ('F''1', 2, 'B2', 1, 1, 1, 1, 1)"));
  // Back to F'1, whose columns now include two with Numero 2. The recordset was opened before that
  // insert, yet the repeat must be found, because the column rows are read when the reader is
  // called.
  lista.moverPrimero();
  EXPECT_EQ(LeaDatosFranjaElastica(c, lista), "¡El archivo " + QFileInfo(archivo).fileName() +
                                                  " tiene en la tabla ElasticaColumna filas repetidas con el mismo "
                                                  "valor de Numero!");
  EXPECT_EQ(f.NT, 0) << "the strip is not read";
}

// A null where the design needs a value was skipped: one column without its load gave a strip of
// half the area, a list row of nulls a strip without its beam. It is refused by file, table and
// column; only a strip never saved (no span yet) keeps the nulls of its new row.
TEST(TablasFranja, NuloDondeVaUnValorSeRechazaPorNombre) {
  struct Caso {
    const char* que;
    bool elastica;
    // One or more SQL statements separated by "; ", run after the strip's rows are in place.
    QString cambio;
    QString tabla, columna;  // empty: read whole
  };
  // Has no WHERE clause, so the elastic cases can append further columns to the SET list; the main
  // table holds a single row in these tests.
  const QString lista = "UPDATE %1Datos SET OpcionViga = NULL, BV = NULL, HV = NULL, B = NULL, D = NULL, H = NULL, FS = NULL";
  // When every number is null the message still names one column, OpcionViga. The last case
  // differs from the one before it only in having no span rows, and that alone makes the same
  // nulls acceptable, though its axis and column rows remain.
  const Caso casos[] = {
      {"a column load", false, "UPDATE CorridasColumna SET P = NULL WHERE Numero = 2", "CorridasColumna", "P"},
      {"a column's option", false, "UPDATE CorridasColumna SET Opcion = NULL WHERE Numero = 1", "CorridasColumna", "Opcion"},
      {"a span", true, "UPDATE ElasticaLT SET LT = NULL WHERE Nombre = 'F''1' AND Numero = 2", "ElasticaLT", "LT"},
      {"a column's side", true, "UPDATE ElasticaColumna SET AX = NULL WHERE Numero = 3", "ElasticaColumna", "AX"},
      {"the strip's depth", true, "UPDATE ElasticaDatos SET H = NULL", "ElasticaDatos", "H"},
      {"every number of a rigid strip's row", false, lista.arg("Corridas"), "CorridasDatos", "OpcionViga"},
      {"every number of an elastic strip's row", true, lista.arg("Elastica") + ", Balasto = NULL, Intervalo = NULL",
       "ElasticaDatos", "OpcionViga"},
      {"a new strip without spans", true, lista.arg("Elastica") + "; DELETE FROM ElasticaLT", {}, {}},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString prefijo = c.elastica ? QStringLiteral("Elastica") : QStringLiteral("Corridas");
    QStringList sentencias = Hijas(prefijo);
    sentencias << (c.elastica ? QStringLiteral("INSERT INTO ElasticaDatos (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, Balasto, "
                                               "Intervalo, FS, NT) VALUES ('F''1', 'T', 0, 0.4, 0.5, 1.5, 0.55, 0.6, 2500, 0.5, 1.5, 2)")
                              : QStringLiteral("INSERT INTO CorridasDatos (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, OpcionBase, FS, "
                                               "NT) VALUES ('F''1', NULL, 1, 0.3, 0.7, 2.0, 0.45, 0.5, 0, 1.6, 2)"));
    // Split so that each statement gets its own exec; the last case yields an UPDATE and then a
    // DELETE.
    sentencias << c.cambio.split(QStringLiteral("; "));
    const QString archivo = ProyectoFranjas(QStringLiteral("nulos%1").arg(n++), sentencias);
    Conexion con;
    AbrirConexion(con, archivo);
    ASSERT_TRUE(con.abierta());
    Registros filas;
    AbrirRecordset(con, filas, prefijo + QStringLiteral("Datos"));
    ASSERT_EQ(filas.cantidad(), 1);
    const QString mensaje = c.elastica ? LeaDatosFranjaElastica(con, filas) : LeaDatosCorrida(con, filas, 0);
    // A case without a table expects the empty answer, meaning the strip was accepted.
    EXPECT_EQ(mensaje, c.tabla.isEmpty() ? QString() : MensajeValorFueraDeRango(archivo, c.tabla, c.columna));
  }
}

// A row without its number was taken and sorted first: a span, an axis or a column moved to
// another place (spans 5 / 4 instead of 4 / 5, loads on other axes). It is refused by file,
// table and column, as a value is.
TEST(TablasFranja, NumeroNuloDeTramoEjeOColumnaSeRechazaPorNombre) {
  struct Caso {
    const char* prefijo;
    const char* sufijo;  // "1": the strips cut from a rigid mat
    const char* tabla;
  };
  const Caso casos[] = {
      {"Corridas", "", "LT"},       {"Corridas", "", "Ejes"}, {"Corridas", "", "Columna"}, {"Corridas", "1", "Columna"},
      {"Elastica", "", "LT"},       {"Elastica", "", "Ejes"}, {"Elastica", "", "Columna"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    const QString prefijo = QString::fromLatin1(c.prefijo), sufijo = QString::fromLatin1(c.sufijo);
    const QString tabla = prefijo + QLatin1String(c.tabla) + sufijo;
    SCOPED_TRACE(tabla.toStdString());
    const bool elastica = prefijo == QLatin1String("Elastica");
    QStringList sentencias;
    for (QString h : Hijas(prefijo)) {
      // The first " (" follows the table name, so the suffix lands at its end: "CorridasLT ("
      // becomes "CorridasLT1 (". An empty suffix changes nothing.
      const qsizetype fin = h.indexOf(QLatin1String(" ("));
      sentencias << h.insert(fin, sufijo);
    }
    // With suffix 1 the rigid row goes to CorridasDatos1 and its lists end in "NT, Qu1, Qu2" and
    // "2, 1.2, 0.9"; without it they end in NT and 2.
    sentencias << (elastica ? QStringLiteral("INSERT INTO ElasticaDatos (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, Balasto, "
                                             "Intervalo, FS, NT) VALUES ('F''1', 'T', 0, 0.4, 0.5, 1.5, 0.55, 0.6, 2500, 0.5, 1.5, 2)")
                            : QStringLiteral("INSERT INTO CorridasDatos%1 (Nombre, Titulo, OpcionViga, BV, HV, B, D, H, OpcionBase, "
                                             "FS, NT%2) VALUES ('F''1', 'T', 0, 0.3, 0.7, 2.0, 0.45, 0.5, 0, 1.6, 2%3)")
                                  .arg(sufijo, sufijo.isEmpty() ? QString() : QStringLiteral(", Qu1, Qu2"),
                                       sufijo.isEmpty() ? QString() : QStringLiteral(", 1.2, 0.9")));
    // SQLite sorts nulls first, so row 2 would move ahead of row 1 if it were accepted.
    sentencias << QStringLiteral("UPDATE %1 SET Numero = NULL WHERE Nombre = 'F''1' AND Numero = 2").arg(tabla);
    const QString archivo = ProyectoFranjas(QStringLiteral("clave-nula%1").arg(n++), sentencias);
    Conexion con;
    AbrirConexion(con, archivo);
    ASSERT_TRUE(con.abierta());
    Registros filas;
    AbrirRecordset(con, filas, (elastica ? QStringLiteral("ElasticaDatos") : QStringLiteral("CorridasDatos")) + sufijo);
    ASSERT_EQ(filas.cantidad(), 1);
    // The suffix also selects the mode: 1 for the suffixed tables, 0 for the plain ones.
    const QString mensaje = elastica ? LeaDatosFranjaElastica(con, filas) : LeaDatosCorrida(con, filas, sufijo.isEmpty() ? 0 : 1);
    EXPECT_EQ(mensaje, MensajeValorFueraDeRango(archivo, tabla, QStringLiteral("Numero")));
  }
  // The continuous beam's and the mat strip's tables, each in its own template.
  const QStringList viga = {
      "INSERT INTO CorridasDatos2 (Nombre, Titulo, NT, BV, HV, OpcionViga, FS) VALUES ('F''1', 'T', 2, 0.4, 1, 0, 1.55)",
      "INSERT INTO CorridasLT2 (Nombre, Numero, LT, W1) VALUES ('F''1', 2, 5.0, 3), ('F''1', 1, 4.0, 3), ('F''1 B', 1, 9.0, 3)",
      "INSERT INTO CorridasEjes2 (Nombre, Numero, Eje) VALUES ('F''1', 3, 'C'), ('F''1', 1, 'A'), ('F''1', 2, 'B')",
      "INSERT INTO CorridasColumna2 (Nombre, Numero, Eje, Opcion, AX, AY) VALUES ('F''1', 2, 'B', 0, 0.5, 0.6), "
      "('F''1', 1, 'A', 1, 0.4, 0.3), ('F''1', 3, 'C', 1, 0.3, 0.3)"};
  const QStringList franjaLosa = {
      "INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES ('F''1', 'T', 2, 0.4, 1.55)",
      "INSERT INTO FLosaTramos (Nombre, Numero, LT, W) VALUES ('F''1', 2, 5.0, 3), ('F''1', 1, 4.0, 3), ('F''1 B', 1, 9.0, 3)",
      "INSERT INTO FLosaApoyos (Nombre, Numero, Eje, Apoyo) VALUES ('F''1', 3, 'C', -1), ('F''1', 1, 'A', -1), ('F''1', 2, 'B', 0)"};
  struct Otra {
    const char* tabla;
    const char* esquema;
    const QStringList* sentencias;
    const char* datos;
    // These readers take no mode, so one pointer type serves both and the loop below needs no
    // branches.
    QString (*leer)(Conexion&, Registros&);
  };
  const Otra otras[] = {
      {"CorridasLT2", "Cimbra-vigas.sql", &viga, "CorridasDatos2", &LeaDatosViga},
      {"CorridasEjes2", "Cimbra-vigas.sql", &viga, "CorridasDatos2", &LeaDatosViga},
      {"CorridasColumna2", "Cimbra-vigas.sql", &viga, "CorridasDatos2", &LeaDatosViga},
      {"FLosaTramos", "Cimbra-franjalosa.sql", &franjaLosa, "FLosaDatos", &LeaDatosLosa},
      {"FLosaApoyos", "Cimbra-franjalosa.sql", &franjaLosa, "FLosaDatos", &LeaDatosLosa},
  };
  for (const Otra& o : otras) {
    const QString tabla = QString::fromLatin1(o.tabla);
    SCOPED_TRACE(tabla.toStdString());
    // n carries on from the first loop, so the names stay distinct; the UPDATE is appended last
    // because it needs the inserted rows.
    const QString archivo = ProyectoFranjas(
        QStringLiteral("clave-nula%1").arg(n++),
        *o.sentencias + QStringList{QStringLiteral("UPDATE %1 SET Numero = NULL WHERE Nombre = 'F''1' AND Numero = 2").arg(tabla)},
        QString::fromLatin1(o.esquema));
    Conexion con;
    AbrirConexion(con, archivo);
    ASSERT_TRUE(con.abierta());
    Registros filas;
    AbrirRecordset(con, filas, QString::fromLatin1(o.datos));
    ASSERT_EQ(filas.cantidad(), 1);
    EXPECT_EQ(o.leer(con, filas), MensajeValorFueraDeRango(archivo, tabla, QStringLiteral("Numero")));
  }
}
