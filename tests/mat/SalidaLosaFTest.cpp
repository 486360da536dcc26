/*
 * Checks the results file of the mat analysis: how its path follows from project and mat name,
 * what signs its tables hold, and when it counts as current. The tests fill the global
 * ModeloLosaF, run AnalisisGrid on a project path and read the SQLite file back through Valor.
 * Model and general data are shared between tests, so each analysis test sets both before it runs.
 * A refused run has to return false with its message and leave the files as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/SalidaLosaF.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// Reads one value of a results table.
double Valor(const QString& archivo, const QString& sql) {
  // NaN stays when the file does not open or the query gives no row. It equals nothing and is
  // greater than nothing, so the calling check fails instead of passing on a stray 0.
  double v = std::nan("");
  {
    // The inner block ends the life of db and q before removeDatabase, which needs every handle to
    // the connection gone. Without it Qt warns that the connection is still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("salida"));
    db.setDatabaseName(archivo);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) v = q.value(0).toDouble();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("salida"));
  return v;
}

// These are the values that the ResultadosVigentesLosaF calls below repeat as 2000, 250, false.
// Change both together, or current results will look stale.
void Generales() {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
}

}  // namespace

TEST(ArchivoSalidaLosaF, NombreSeguroDentroDeTrabajoYPropioDelProyecto) {
  const QString trabajo = QDir(CaminoTrabajo()).absolutePath();
  struct Caso {
    const char* que;
    const char* nombre;
  };
  for (const Caso c : {Caso{"plain", "LOSA-1"}, Caso{"parent folders", "..\\..\\X"}, Caso{"slashes", "../../etc/X"},
                       Caso{"blanks only", "   "}, Caso{"accents", "LOSA ÑANDÚ"},
                       Caso{"100,000 accented letters (once a name no file could take)", nullptr}}) {
    // A null name stands for the long case: 100,000 times U+00D1, which takes two bytes in UTF-8,
    // so 200,000 bytes before any shortening.
    const QString nombre = c.nombre ? QString::fromUtf8(c.nombre) : QString(100000, QChar(0xD1));
    const QString a = ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), nombre);
    // The limit is counted in UTF-8 bytes, not in characters, because accented letters take more
    // than one byte each.
    EXPECT_LE(QFileInfo(a).fileName().toUtf8().size(), 255) << c.que;
    EXPECT_EQ(QFileInfo(a).absolutePath().toStdString(), trabajo.toStdString()) << c.que;
    EXPECT_TRUE(a.endsWith(QStringLiteral(".sal"))) << c.que;
    // Outside Windows a backslash is an ordinary character to QFileInfo, so the folder check above
    // would not notice one left in the name.
    EXPECT_FALSE(QFileInfo(a).fileName().contains(QLatin1Char('\\'))) << c.que;
  }
  EXPECT_NE(ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QStringLiteral("L1")),
            ArchivoSalidaLosaF(QStringLiteral("/p/dos.kib"), QStringLiteral("L1")))
      << "two projects never share results";
  // Replacing the slash by an underscore alone would give both mats the same file.
  EXPECT_NE(ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QStringLiteral("A/B")),
            ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QStringLiteral("A_B")));
  EXPECT_EQ(ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QStringLiteral("l1")),
            ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QStringLiteral("L1")))
      << "names compare without regard to case";
  EXPECT_NE(ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QString(1000, QLatin1Char('L')) + QStringLiteral("1")),
            ArchivoSalidaLosaF(QStringLiteral("/p/uno.kib"), QString(1000, QLatin1Char('L')) + QStringLiteral("2")))
      << "long names that differ past the kept part";
}

TEST(AnalisisGrid, ArchivoConSignosYPosicionesDeLasTablas) {
  Generales();
  const QString proyecto = ProyectoLosa(QStringLiteral("salida"));
  // Two spans each way give 3 × 3 = 9 joints and 3 × 2 + 3 × 2 = 12 members, the row counts
  // expected below. Joint 5 is the centre.
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("S1"));
  ColumnaLosa(5, 100, 4, -6);
  ColumnaLosa(5, 30, 0, 0, 2);
  auto& m = ModeloLosaF;
  m.Casos[1].Corto = QStringLiteral("CV");  // the first case goes to CP whatever its code
  m.NCasos = 2;
  QString mensaje, titulo;
  ASSERT_TRUE(AnalisisGrid(proyecto, DatosGeneralesDiseno, {}, &mensaje, &titulo)) << mensaje.toStdString();
  EXPECT_EQ(mensaje, MensajeAnalisisExitoso);
  const QString a = ArchivoSalidaLosaF(proyecto, QStringLiteral("S1"));
  ASSERT_TRUE(QFileInfo::exists(a));
  EXPECT_TRUE(ResultadosVigentesLosaF(proyecto, m, 2000, 250, false));
  // The same model is solved again in memory, so the stored figures are compared with the solver's
  // own numbers and not with constants.
  const auto s = ResolverLosaF(m, 2000, 250, false, MetodoLosaF::Dispersa);
  const auto& r = s.Casos[0];
  EXPECT_EQ(Valor(a, QStringLiteral("SELECT COUNT(*) FROM CP_Dpz")), 9);
  EXPECT_EQ(Valor(a, QStringLiteral("SELECT COUNT(*) FROM CP_Miembros")), 12);
  EXPECT_EQ(Valor(a, QStringLiteral("SELECT COUNT(*) FROM CV_Reacciones")), 9);
  EXPECT_EQ(Valor(a, QStringLiteral("SELECT COUNT(*) FROM SX_Dpz")), 0) << "families of missing cases stay empty";
  // A settling joint has a positive DY; a compressed spring a positive VY.
  const double dy = Valor(a, QStringLiteral("SELECT DY FROM CP_Dpz WHERE Numero = 5"));
  EXPECT_GT(dy, 0);
  // The solver's vertical displacement is negative downwards. The file holds it with the sign
  // turned, rounded to 8 decimals.
  EXPECT_DOUBLE_EQ(dy, RedondearPar(-r.Desplazamientos[5][1], 8));
  EXPECT_GT(Valor(a, QStringLiteral("SELECT VY FROM CP_Reacciones WHERE Numero = 5")), 0);
  // Equilibrium: the springs together carry the 100 of the first column. The 30 of the second
  // belongs to case 2 and must not show up here.
  EXPECT_NEAR(Valor(a, QStringLiteral("SELECT SUM(VY) FROM CP_Reacciones")), 100, 1e-6);
  // GYY is place 6, GZZ place 5; Myi is local place 6, Mzi place 5.
  EXPECT_DOUBLE_EQ(Valor(a, QStringLiteral("SELECT GYY FROM CP_Dpz WHERE Numero = 5")), RedondearPar(r.Desplazamientos[5][4], 8));
  EXPECT_DOUBLE_EQ(Valor(a, QStringLiteral("SELECT Vyi FROM CP_Miembros WHERE Numero = 1")), -RedondearPar(r.FuerzasI[1][1], 8));
  EXPECT_DOUBLE_EQ(Valor(a, QStringLiteral("SELECT Myj FROM CP_Miembros WHERE Numero = 1")), RedondearPar(r.FuerzasJ[1][4], 8));
  EXPECT_EQ(Valor(a, QStringLiteral("SELECT j FROM CP_Miembros WHERE Numero = 12")), m.J9[12]);
}

TEST(AnalisisGrid, ResultadosViejosNoSeMuestranComoVigentes) {
  Generales();
  const QString proyecto = ProyectoLosa(QStringLiteral("viejos"));
  const QString otro = ProyectoLosa(QStringLiteral("otro"));
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("V"));
  ColumnaLosa(5, 100);
  QString mensaje;
  ASSERT_TRUE(AnalisisGrid(proyecto, DatosGeneralesDiseno, {}, &mensaje));
  EXPECT_FALSE(ResultadosVigentesLosaF(otro, ModeloLosaF, 2000, 250, false)) << "another project's mat of that name";
  EXPECT_FALSE(ResultadosVigentesLosaF(proyecto, ModeloLosaF, 2100, 250, false)) << "another Ks";
  ModeloLosaF.Columnas[1].CP_P = 90;
  EXPECT_FALSE(ResultadosVigentesLosaF(proyecto, ModeloLosaF, 2000, 250, false)) << "edited loads";
  // A run refused by its checks leaves no results that look current.
  ModeloLosaF.Area[2] = 0;
  EXPECT_FALSE(AnalisisGrid(proyecto, DatosGeneralesDiseno, {}, &mensaje));
  EXPECT_EQ(mensaje.toStdString(), "Hay Juntas con Rigidez del Resorte = 0!       ");
  // The spring is put right again so that the next refusal comes from the column, whose joint 44
  // does not exist in a mat of 9 joints.
  ModeloLosaF.Area[2] = 1;
  ModeloLosaF.Columnas[1].NJunta = 44;
  EXPECT_FALSE(AnalisisGrid(proyecto, DatosGeneralesDiseno, {}, &mensaje));
  EXPECT_FALSE(ResultadosVigentesLosaF(proyecto, ModeloLosaF, 2000, 250, false));
  EXPECT_TRUE(QFileInfo::exists(ArchivoSalidaLosaF(proyecto, QStringLiteral("V")))) << "a refused run touches no file";
}

TEST(AnalisisGrid, CienMilJuntasSeRechazanSinEscribirNada) {
  Generales();
  const QString proyecto = ProyectoLosa(QStringLiteral("grande"));
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = QStringLiteral("GRANDE");
  // Only the arrays are sized, with no geometry or loads: the count alone has to bring the
  // refusal, before anything is solved.
  ModeloLosaF.DimensionarJuntas(100000);
  ModeloLosaF.DimensionarMiembros(1);
  QString mensaje;
  EXPECT_FALSE(AnalisisGrid(proyecto, DatosGeneralesDiseno, {}, &mensaje));
  EXPECT_EQ(mensaje.toStdString(), "La Losa tiene 100000 Juntas y 1 Miembros; el Máximo es 50000 Juntas...");
  EXPECT_FALSE(QFileInfo::exists(ArchivoSalidaLosaF(proyecto, QStringLiteral("GRANDE"))));
}
