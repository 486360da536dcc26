/*
 * Exercises the storage of the sand file's data and blow counts, and the tables the
 * bearing-capacity reports read. The sand tests work on their own copy of a template database: a
 * first LeerDatosPeck creates the default row, GuardarArchivoPeck writes data and counts together,
 * and damage is then done by SQL so that the readers can be watched refusing it or accepting it.
 * The report tests calculate, pass parameters and results to a LLeneDatos function and read the
 * tables back from the one working report database. That database is shared and rebuilt by a later
 * fill, so rows must be read before the next fill.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "bearing/engine/ArchivoArena.h"
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/engine/ReportesAdmisible.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/FuenteDatos.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

// Copies the template into a folder named after the caller, so a test can damage its file without
// touching the program's own. QFile::copy carries the source's permissions over, and a template
// installed read-only would give a copy that no save could write; hence the added owner
// permission. The copy is checked with EXPECT_TRUE because ASSERT_TRUE cannot be used in a
// function that returns a value.
QString ArchivoArenaNuevo(const QString& nombre) {
  const QString destino = prueba::CarpetaNueva(nombre) + QStringLiteral("/Arena.pck");
  EXPECT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Capacidad.vyr")), destino));
  QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
  return destino;
}

// Opens the report database anew at each call, so the rows are those of the latest fill and not a
// cached set.
QList<FilaReporte> Filas(const QString& tabla) {
  return LeerBaseReporte(ArchivoBaseReporte(), {tabla}).Filas(tabla);
}

}  // namespace

// ------------------------------------------------------------------ sand file

TEST(ArchivoPeck, UnArchivoNuevoRecibeLaFilaPorDefecto) {
  const QString archivo = ArchivoArenaNuevo(QStringLiteral("nuevo"));
  Conexion c;
  AbrirConexion(c, archivo);
  DatosPeck d;
  // A value other than the default, so that the 1 expected below can only come from the read
  // having overwritten the struct.
  d.Perforaciones = 7;
  ASSERT_TRUE(LeerDatosPeck(c, d));
  EXPECT_EQ(d.Perforaciones, 1);
  EXPECT_EQ(d.Intervalos, 0);
  EXPECT_DOUBLE_EQ(d.Longitud, 0.75);
  EXPECT_DOUBLE_EQ(d.PesoEspecifico, 1.8);
  EXPECT_FALSE(d.OpcionFreatico);
  Registros rs;
  AbrirRecordset(c, rs, QStringLiteral("PeckDatos"));
  EXPECT_EQ(rs.cantidad(), 1);  // saved, not only shown
  std::vector<FilaGolpes> filas;
  // The second argument is the number of boreholes to read. No counts at all is a valid state: the
  // call succeeds with an empty vector.
  ASSERT_TRUE(LeerGolpesPeck(c, 1, filas));
  EXPECT_TRUE(filas.empty());
}

TEST(ArchivoPeck, GuardarYLeerDevuelveLoMismo) {
  const QString archivo = ArchivoArenaNuevo(QStringLiteral("vuelta"));
  Conexion c;
  AbrirConexion(c, archivo);
  DatosPeck d;
  ASSERT_TRUE(LeerDatosPeck(c, d));
  d.Perforaciones = 3;
  d.Intervalos = 2;
  d.Longitud = 0.5;
  d.Cota = 1.0;
  d.PesoEspecifico = 1.75;
  d.OpcionFreatico = true;
  d.Profundidad = 1.2;
  // The second figure of each row is its Cota, checked below as 1.5 for the first row; the inner
  // list holds one count per borehole, three here to match Perforaciones.
  const std::vector<FilaGolpes> filas = {{0.5, 1.5, {10, 12, 14}}, {1.0, 2.0, {20, 22, 24}}};
  ASSERT_TRUE(GuardarArchivoPeck(c, d, filas, 3));
  // The first connection is closed and the file opened through another one, so what is read back
  // comes from the file and not from anything the first connection held.
  c.cerrar();

  Conexion otra;
  AbrirConexion(otra, archivo);
  DatosPeck leido;
  ASSERT_TRUE(LeerDatosPeck(otra, leido));
  EXPECT_EQ(leido.Perforaciones, 3);
  EXPECT_EQ(leido.Intervalos, 2);
  EXPECT_DOUBLE_EQ(leido.Longitud, 0.5);
  EXPECT_DOUBLE_EQ(leido.Cota, 1.0);
  EXPECT_DOUBLE_EQ(leido.PesoEspecifico, 1.75);
  EXPECT_TRUE(leido.OpcionFreatico);
  EXPECT_DOUBLE_EQ(leido.Profundidad, 1.2);
  std::vector<FilaGolpes> vuelta;
  ASSERT_TRUE(LeerGolpesPeck(otra, 3, vuelta));
  ASSERT_EQ(vuelta.size(), 2u);
  EXPECT_EQ(vuelta[1].golpes, (std::vector<int>{20, 22, 24}));
  EXPECT_DOUBLE_EQ(vuelta[0].Cota, 1.5);

  // Fewer boreholes: the next save writes only their columns.
  d.Perforaciones = 2;
  // A save replaces the earlier rows as a whole. Two rows of three counts become one row of two:
  // if old rows stayed the count below would not be 1, and if the old third column survived
  // Perforacion3 would not be null.
  ASSERT_TRUE(GuardarArchivoPeck(otra, d, {{0.5, 1.5, {7, 8}}}, 2));
  Registros rs;
  AbrirRecordset(otra, rs, QStringLiteral("PeckGolpes"));
  ASSERT_EQ(rs.cantidad(), 1);
  EXPECT_EQ(rs.entero(QStringLiteral("Perforacion2")), 8);
  EXPECT_TRUE(rs.esNulo(QStringLiteral("Perforacion3")));
}

TEST(ArchivoPeck, UnGolpeFueraDeRangoNoEscribeNada) {
  const QString archivo = ArchivoArenaNuevo(QStringLiteral("rango"));
  Conexion c;
  AbrirConexion(c, archivo);
  DatosPeck d;
  ASSERT_TRUE(LeerDatosPeck(c, d));
  // The known good state that the refused save must leave intact: 0 intervals, as in the default
  // row, and one count of 9.
  ASSERT_TRUE(GuardarArchivoPeck(c, d, {{0.75, 0.75, {9}}}, 1));
  // Changed only so that a partial save would show. If the data row were written before the counts
  // are checked, the read below would give 5 instead of 0.
  d.Intervalos = 5;
  QString error;
  // 40000 is past 32767, the largest signed 16-bit number. The whole list has to be checked before
  // the first write, since the earlier data row and the earlier count must both survive.
  EXPECT_FALSE(GuardarArchivoPeck(c, d, {{0.75, 0.75, {40000}}}, 1, &error));
  EXPECT_EQ(error, QStringLiteral("¡El Número de Golpes es demasiado grande!"));
  DatosPeck leido;
  ASSERT_TRUE(LeerDatosPeck(c, leido));
  EXPECT_EQ(leido.Intervalos, 0);
  std::vector<FilaGolpes> filas;
  ASSERT_TRUE(LeerGolpesPeck(c, 1, filas));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].golpes[0], 9);
}

TEST(ArchivoPeck, ValoresDelArchivoFueraDeRangoSeRechazanNombrandoTablaYColumna) {
  // Each case puts one bad value in one column of a file that is otherwise good. Several would
  // pass a careless check: 70000 cut to 16 bits is 4464, 4294967546 is 2^32 + 250 and cut to 32
  // bits is a plausible 250, and 5e-324 is greater than zero though it shows as 0.00. At the
  // default length of 0.75, 32767 intervals come to about 24,575 m.
  struct Caso { const char* que; const char* tabla; const char* columna; QVariant valor; } casos[] = {
      {"negative intervals (sized a vector of -4)", "PeckDatos", "Intervalos", -5},
      {"intervals that wrap a 16-bit count", "PeckDatos", "Intervalos", 70000},
      {"32,767 intervals, a boring of 24 km", "PeckDatos", "Intervalos", 32767},
      {"a unit weight its box shows as 0.00", "PeckDatos", "PesoEspecifico", 5e-324},
      {"a check box of 7", "PeckDatos", "OpcionFreatico", 7},
      {"no boreholes", "PeckDatos", "Perforaciones", 0},
      {"more boreholes than the list offers", "PeckDatos", "Perforaciones", 11},
      {"the text nan", "PeckDatos", "PesoEspecifico", QStringLiteral("nan")},
      {"1e999 read as infinity", "PeckDatos", "Longitud", QStringLiteral("1e999")},
      {"beyond the box", "PeckDatos", "Cota", -1e308},
      {"a water table above ground", "PeckDatos", "Profundidad", -1.0},
      {"a negative count", "PeckGolpes", "Perforacion1", -3},
      {"a count beyond 16 bits", "PeckGolpes", "Perforacion1", 4294967546.0},
      {"a depth of 1e308 squared", "PeckGolpes", "Cota", QStringLiteral("inf")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString archivo = ArchivoArenaNuevo(QStringLiteral("hostil"));
    Conexion con;
    AbrirConexion(con, archivo);
    DatosPeck d;
    ASSERT_TRUE(LeerDatosPeck(con, d));
    ASSERT_TRUE(GuardarArchivoPeck(con, d, {{0.75, 0.75, {9}}}, 1));
    // Table and column go in as text because SQL cannot bind identifiers; the value is bound, so
    // an integer, a real and a text each reach the database as their own type. With no WHERE the
    // update touches the whole table, which here holds a single row.
    ASSERT_TRUE(con.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ?").arg(QLatin1String(c.tabla), QLatin1String(c.columna)),
                             {c.valor}));
    QString error;
    DatosPeck leido;
    std::vector<FilaGolpes> filas;
    // Only the reader of the damaged table is called, so the refusal and its message must come
    // from that reader and not from the other one.
    const bool bien = QLatin1String(c.tabla) == QLatin1String("PeckDatos") ? LeerDatosPeck(con, leido, &error)
                                                                           : LeerGolpesPeck(con, 1, filas, &error);
    EXPECT_FALSE(bien);
    EXPECT_TRUE(error.contains(QStringLiteral("Arena.pck")) && error.contains(QLatin1String(c.tabla)) &&
                error.contains(QLatin1String(c.columna)))
        << error.toStdString();
    EXPECT_TRUE(filas.empty());
  }
}

// No data row beside blow counts (a file emptied by another program, once given the default row
// of 0 intervals, then refused, and so rewritten) is refused without a byte written.
TEST(ArchivoPeck, DatosQueFaltanJuntoAGolpesSeRechazanSinEscribir) {
  struct Caso {
    const char* que;
    const char* sql;
    const char* nombra;
  } casos[] = {
      {"no data row beside the counts", "DELETE FROM PeckDatos", "no tiene filas en la tabla PeckDatos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString archivo = ArchivoArenaNuevo(QStringLiteral("datos"));
    Conexion con;
    AbrirConexion(con, archivo);
    DatosPeck d;
    ASSERT_TRUE(LeerDatosPeck(con, d));
    // Agrees with the single row of counts saved next, so the deleted data row is the only thing
    // wrong with the file.
    d.Intervalos = 1;
    ASSERT_TRUE(GuardarArchivoPeck(con, d, {{0.75, 0.75, {9}}}, 1));
    ASSERT_TRUE(con.ejecutar(QLatin1String(c.sql)));
    // Closed before the bytes are taken, so the picture of the file is complete and no open
    // connection can change it during the comparison.
    con.cerrar();
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    AbrirConexion(con, archivo);
    QString error;
    // On a new file this same call adds a default row. Here counts exist, so it must fail instead:
    // a default row of 0 intervals would contradict them.
    EXPECT_FALSE(LeerDatosPeck(con, d, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Arena.pck")) && error.contains(QLatin1String(c.nombra))) << error.toStdString();
    // Closing first lets anything the failed read might have written reach the file, where the
    // byte comparison would find it.
    con.cerrar();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes) << "the file is left as it was";
  }
}

// The file's rows need not match its boxes: of two data rows the first is read, and blow-count
// rows beyond or short of `Intervalos` are read as they stand (the window's grid settles them).
TEST(ArchivoPeck, FilasQueNoSonLasDeLosDatosSeLeen) {
  const QString archivo = ArchivoArenaNuevo(QStringLiteral("sobrantes"));
  Conexion con;
  AbrirConexion(con, archivo);
  DatosPeck d;
  ASSERT_TRUE(LeerDatosPeck(con, d));
  d.Intervalos = 2;
  ASSERT_TRUE(GuardarArchivoPeck(con, d, {{0.75, 0.75, {9}}, {1.5, 1.5, {14}}}, 1));
  // The second data row differs from the first in the three fields checked below, so reading the
  // wrong one would give 3, 7 and 0.5 instead of 1, 2 and 0.75.
  ASSERT_TRUE(con.ejecutar(QStringLiteral(
      "INSERT INTO PeckDatos (Perforaciones, Intervalos, Longitud, Cota, PesoEspecifico, OpcionFreatico, Profundidad) "
      "VALUES (3, 7, 0.5, 1, 2.0, 1, 1)")));
  // Numero 3 continues the saved rows 1 and 2 without a gap. The row exceeds Intervalos, which is
  // 2, but its place is sound, so it is read.
  ASSERT_TRUE(con.ejecutar(
      QStringLiteral("INSERT INTO PeckGolpes (Numero, Intervalo, Cota, Perforacion1) VALUES (3, 2.25, 2.25, 30)")));
  DatosPeck leido;
  QString error;
  ASSERT_TRUE(LeerDatosPeck(con, leido, &error)) << error.toStdString();
  EXPECT_EQ(leido.Perforaciones, 1);
  EXPECT_EQ(leido.Intervalos, 2);
  EXPECT_DOUBLE_EQ(leido.Longitud, 0.75);
  std::vector<FilaGolpes> filas;
  ASSERT_TRUE(LeerGolpesPeck(con, 1, filas, &error)) << error.toStdString();
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[2].golpes, std::vector<int>{30});
}

// Each row of PeckGolpes is one depth, placed by its Numero: a row without its number sorted
// first and moved every count one interval down, a repeated or missing row shifted the rest, a
// text number sorted last. Each is refused, naming the file, the table and the column.
TEST(ArchivoPeck, FilasDeGolpesFueraDeSuLugarSeRechazan) {
  // The statements run against three good rows numbered 1 to 3. The missing row is the middle one
  // because a gap is what gives it away, and its message must name the absent number itself,
  // "Numero 2".
  struct Caso {
    const char* que;
    const char* sql;
    const char* tabla;
    const char* nombra;
  } casos[] = {
      {"a NULL number", "UPDATE PeckGolpes SET Numero = NULL WHERE Numero = 3", "PeckGolpes", "Numero"},
      {"a text number", "UPDATE PeckGolpes SET Numero = 'texto' WHERE Numero = 1", "PeckGolpes", "Numero"},
      {"the text nan", "UPDATE PeckGolpes SET Numero = 'nan' WHERE Numero = 2", "PeckGolpes", "Numero"},
      {"a number of 1e308", "UPDATE PeckGolpes SET Numero = 1e308 WHERE Numero = 1", "PeckGolpes", "Numero"},
      {"an infinite number", "UPDATE PeckGolpes SET Numero = -1e999 WHERE Numero = 2", "PeckGolpes", "Numero"},
      {"a repeated row", "INSERT INTO PeckGolpes SELECT * FROM PeckGolpes WHERE Numero = 1", "PeckGolpes", "Numero"},
      {"a missing middle row", "DELETE FROM PeckGolpes WHERE Numero = 2", "PeckGolpes", "Numero 2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString archivo = ArchivoArenaNuevo(QStringLiteral("filas"));
    Conexion con;
    AbrirConexion(con, archivo);
    DatosPeck d;
    ASSERT_TRUE(LeerDatosPeck(con, d));
    d.Intervalos = 3;
    ASSERT_TRUE(GuardarArchivoPeck(con, d, {{0.75, 0.75, {9}}, {1.5, 1.5, {14}}, {2.25, 2.25, {21}}}, 1));
    std::vector<FilaGolpes> filas;
    // This good read also leaves three rows in the vector, so the last check proves that a refused
    // read empties what the caller passed in, not merely that it adds nothing.
    ASSERT_TRUE(LeerGolpesPeck(con, 1, filas));
    ASSERT_TRUE(con.ejecutar(QLatin1String(c.sql)));
    QString error;
    EXPECT_FALSE(LeerGolpesPeck(con, 1, filas, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Arena.pck")) && error.contains(QLatin1String(c.tabla)) &&
                error.contains(QLatin1String(c.nombra)))
        << error.toStdString();
    EXPECT_TRUE(filas.empty());
  }
}

// ------------------------------------------------------------------ report tables

TEST(ReportesAdmisible, TerzaghiGuardaLaRejillaComoSeMuestra) {
  // A program-wide variable that the fill copies into the Generales table; it keeps this value
  // after the test ends.
  UsuarioPrograma = QStringLiteral("Usuario de Prueba");
  const ParametrosTerzaghiT p;
  const ResultadoTerzaghi r = CalcularTerzaghi(p);
  ASSERT_TRUE(LLeneDatosTerzaghi(p, r));
  const auto generales = Filas(QStringLiteral("Generales"));
  ASSERT_EQ(generales.size(), 1);
  EXPECT_EQ(generales[0].value(QStringLiteral("Usuario")).toString(), QStringLiteral("Usuario de Prueba"));
  EXPECT_EQ(generales[0].value(QStringLiteral("Version")).toString(), VersionPrograma);
  EXPECT_TRUE(generales[0].value(QStringLiteral("Proyecto")).isNull());
  const auto t = Filas(QStringLiteral("Terzagui"));
  ASSERT_EQ(t.size(), 1);
  // The factors table keeps the calculated value, while the grid table below keeps two decimals.
  // EXPECT_DOUBLE_EQ allows only a few last-place units, so an unrounded ultimate capacity would
  // fail against 74.83.
  EXPECT_NEAR(t[0].value(QStringLiteral("NC")).toDouble(), r.NC, 1e-12);  // full precision
  const auto filas = Filas(QStringLiteral("Terzagui1"));
  ASSERT_EQ(filas.size(), 13);
  EXPECT_DOUBLE_EQ(filas[0].value(QStringLiteral("Qult")).toDouble(), 74.83);
  EXPECT_DOUBLE_EQ(filas[0].value(QStringLiteral("Qult2")).toDouble(), 2.49);
  EXPECT_DOUBLE_EQ(filas[12].value(QStringLiteral("SumB")).toDouble(), 4.0);
}

TEST(ReportesAdmisible, CadaFiltroRehaceLaBaseYSoloDejaSusTablas) {
  ParametrosKeriselT k;
  k.L = 10;
  k.DB = k.dl = 0.6;
  k.NEstratos = 2;
  // The first figures of the two strata, 4 and 6, add up to the length L of 10.
  k.Estratos = {{4, 30, 1.8, 0}, {6, 32, 1.9, 0.5}};
  ASSERT_TRUE(LLeneDatosKerisel(k, CalcularKerisel(k)));
  ASSERT_EQ(Filas(QStringLiteral("KeriselEstratos")).size(), 2);
  const auto pilote = Filas(QStringLiteral("Kerisel"));
  ASSERT_EQ(pilote.size(), 1);
  // Kept in a local before the Meyerhof fill, which clears the Kerisel table. The stored figure
  // must equal the calculated one rounded to the single decimal of its display format.
  const double pult = pilote[0].value(QStringLiteral("Pult")).toDouble();
  EXPECT_DOUBLE_EQ(pult, ComoSeMuestra(CalcularKerisel(k).Pult, QStringLiteral("#,##0.0")));
  EXPECT_EQ(pilote[0].value(QStringLiteral("NivelFreatico")).toInt(), 0);

  const ParametrosMeyerhofT m;
  ASSERT_TRUE(LLeneDatosMeyerhof(m, CalcularMeyerhof(m)));
  EXPECT_TRUE(Filas(QStringLiteral("Kerisel")).isEmpty());  // a fresh copy of the template
  const auto fila = Filas(QStringLiteral("Meyerhof"));
  ASSERT_EQ(fila.size(), 1);
  // A tolerance of 0.005 asks for agreement to two decimals and accepts either a rounded or a
  // full-precision value.
  EXPECT_NEAR(fila[0].value(QStringLiteral("Q1")).toDouble(), 114.40, 0.005);
  EXPECT_NEAR(fila[0].value(QStringLiteral("Q4")).toDouble(), 3.81, 0.005);
}

TEST(ReportesAdmisible, HansenGuardaLaCapacidadAdmisibleQueMuestraLaVentana) {
  // The second case shows that the stored capacity follows the factor given and is not a fixed
  // third. For a Qult of 30, a factor of 3 gives a Qadm of 10 and a Qadm2 of 1, and a factor of
  // 1.5 gives 20 and 2; Qult2 is 3 in both.
  struct Caso {
    const char* nombre;
    double fs, qadm;  // qadm as a share of Qult
  } casos[] = {{"the default factor of safety", 3.0, 1.0 / 3.0}, {"another factor of safety", 1.5, 1.0 / 1.5}};
  for (const Caso& c : casos) {
    ParametrosHansenT p;
    p.FS = c.fs;
    const ResultadoHansen r = CalcularHansen(p);
    // With a Qult of zero every comparison below would be 0 against 0 and pass without proving
    // anything.
    ASSERT_GT(r.Qult, 0.0) << c.nombre;
    ASSERT_TRUE(LLeneDatosHansen(p, r)) << c.nombre;
    const auto f = Filas(QStringLiteral("Hansen"));
    ASSERT_EQ(f.size(), 1) << c.nombre;
    EXPECT_NEAR(f[0].value(QStringLiteral("Qult2")).toDouble(), r.Qult / 10.0, 1e-9) << c.nombre;
    EXPECT_NEAR(f[0].value(QStringLiteral("Qadm")).toDouble(), r.Qult * c.qadm, 1e-9) << c.nombre;
    EXPECT_NEAR(f[0].value(QStringLiteral("Qadm2")).toDouble(), r.Qult * c.qadm / 10.0, 1e-9) << c.nombre;
  }
}

TEST(ReportesAdmisible, ArenaGuardaLosResultadosConDosDecimales) {
  ParametrosArenaT p;
  p.NIntervalos = 4;
  const ResultadoArena r = ResultadosArena(50, 1.5, 10);
  // The argument order differs between the two calls: ResultadosArena takes 50 before 1.5,
  // LLeneDatosArena takes 1.5 before 50. All are plain numbers, so swapping them would still
  // compile.
  ASSERT_TRUE(LLeneDatosArena(p, 1.5, 50, 10, r));
  const auto f = Filas(QStringLiteral("ArenaD"));
  ASSERT_EQ(f.size(), 1);
  // The expected figures hang together: 1.5 / 2.10 = 0.714, stored as 0.71; 2.10 squared is 4.41;
  // 50 / 4.41 = 11.338, stored as 11.34; and 11.76 / 10 = 1.176, stored as 1.18. The exact
  // comparisons therefore test the rounding as well as the results.
  EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("B")).toDouble(), 2.10);
  EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("DFB")).toDouble(), 0.71);
  EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("Q1")).toDouble(), 11.76);
  EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("Q2")).toDouble(), 1.18);
  EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("Area")).toDouble(), 4.41);
  EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("Q3")).toDouble(), 11.34);
  EXPECT_EQ(f[0].value(QStringLiteral("NPromedio")).toInt(), 10);
}
