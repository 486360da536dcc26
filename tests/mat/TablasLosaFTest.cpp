/*
 * Checks how a mat is stored in the project's SQLite tables and read back: saving, reading,
 * creating, copying, renaming, deleting, and the refusal of damaged rows. SalvarLosa writes the
 * global ModeloLosaF and LeaDatosLosa fills it, while LeerLosa reads into a model of the caller's,
 * which lets a test compare without touching the global one. Many tests save a good mat, spoil the
 * tables with plain SQL and then expect both a false return and an exact message. The globals
 * outlive a test, so each one sets the model and general data it relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <limits>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "core/engine/Caminos.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// Counts a mat's rows in one table. The table name has to be put into the text, since SQL cannot
// bind it, while the mat's name is bound and may hold quotes. A failed query gives -1, which no
// expected count can match, not even 0.
int Filas(Conexion& c, const QString& tabla, const QString& nombre) {
  QSqlQuery q(c.db());
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Nombre = ?").arg(tabla));
  q.addBindValue(nombre);
  return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// A saved 2 × 2 mat with columns, cases, combinations and odd line points.
void LosaCompleta(const QString& nombre) {
  // Fills only the global ModeloLosaF; the caller still has to save it. The grid has 9 joints and
  // 12 members, numbered from 1. The odd values that follow differ from what a plain grid would
  // hold, so a field lost on the way to the tables shows up in the comparison.
  GridLosa(2, 2, 3, 2.5, 0.45, nombre);
  auto& m = ModeloLosaF;
  m.ZF[3] = 0.125;
  m.LineasRX[2].Z = -0.5;
  m.Principal[2] = true;
  m.OpcionE[3] = true;
  ColumnaLosa(5, 100, 5, -3);
  ColumnaLosa(5, 20, 0, 1, 2);
  m.Columnas[2].BX = 0.3;
  m.NCasos = 4;
  m.Combinaciones = CombinacionesNorma();
  m.NCombinaciones = 5;
}

}  // namespace

class TablasLosaF : public ::testing::Test {
 protected:
  // Each test gets a project named after itself, so tests do not see each other's rows. The global
  // CaminoProyecto is set to the same file as the connection, so that both speak of one project.
  void SetUp() override {
    archivo = ProyectoLosa(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    AbrirConexion(c, archivo);
    ASSERT_TRUE(c.abierta());
    CaminoProyecto = archivo;
  }
  QString archivo;
  Conexion c;
};

// The apostrophe in the name would end an SQL text literal early, so this also proves that names
// are not pasted raw into the statements.
TEST_F(TablasLosaF, GuardarYLeerDevuelveElMismoModelo) {
  LosaCompleta(QStringLiteral("O'HARA"));
  ASSERT_TRUE(EscribirFilaLosa(c, ModeloLosaF.Nombre, QStringLiteral("TITULO")));
  ASSERT_TRUE(SalvarLosa(c));
  const ModeloLosaFT guardado = ModeloLosaF;
  // Emptying the global model first means that what is compared below can only have come from the
  // tables.
  ModeloLosaF = ModeloLosaFT{};
  QString error;
  ASSERT_TRUE(LeaDatosLosa(c, QStringLiteral("O'HARA"), &error)) << error.toStdString();
  const auto& m = ModeloLosaF;
  EXPECT_EQ(m.NJuntas, guardado.NJuntas);
  EXPECT_EQ(m.XF, guardado.XF);
  EXPECT_EQ(m.YF, guardado.YF);
  EXPECT_EQ(m.ZF, guardado.ZF);
  EXPECT_EQ(m.Area, guardado.Area);
  EXPECT_EQ(m.I9, guardado.I9);
  EXPECT_EQ(m.J9, guardado.J9);
  EXPECT_EQ(m.VT, guardado.VT);
  EXPECT_EQ(m.MDir, guardado.MDir);
  EXPECT_EQ(m.Principal, guardado.Principal);
  EXPECT_EQ(m.OpcionE, guardado.OpcionE);
  EXPECT_EQ(m.EjesX, guardado.EjesX);
  EXPECT_EQ(m.TramosY, guardado.TramosY);
  // Fatal on purpose: the next line indexes the list, which must not happen if it came back short.
  // The column count below is checked first for the same reason.
  ASSERT_EQ(m.LineasRX.size(), guardado.LineasRX.size());
  EXPECT_EQ(m.LineasRX[2].Z, -0.5);
  EXPECT_EQ(m.NTiposViga, guardado.NTiposViga);
  EXPECT_EQ(m.TiposViga[1].B, guardado.TiposViga[1].B);
  ASSERT_EQ(m.NColumnas, 2);
  EXPECT_EQ(m.Columnas[1].CP_MY, -3);
  EXPECT_EQ(m.Columnas[2].CV_P, 20);
  EXPECT_EQ(m.Columnas[2].BX, 0.3);
  EXPECT_EQ(m.NCasos, 4);
  EXPECT_EQ(m.Casos[3].Largo, QStringLiteral("Sismo en Dirección X"));
  EXPECT_EQ(m.NCombinaciones, 5);
  EXPECT_EQ(m.Combinaciones[3].Caso3, -1.0);
  EXPECT_EQ(TextosCasosLosaF(m).first(), QStringLiteral("CP - Carga Permanente"));
  // Two spans of 3 make a width of 6, so the centred coordinates run from -3 to 3 and the first
  // joint is at -3.
  EXPECT_EQ(m.XC[1], -3) << "the read centres the coordinates";
}

TEST_F(TablasLosaF, MiembrosSinJuntasSeDescartanYLosHuecosSeCierran) {
  LosaCompleta(QStringLiteral("M1"));
  const int32_t n = ModeloLosaF.NMiembros;
  const int32_t j4 = ModeloLosaF.J9[4];
  // A first joint of 0 marks member 3 as having none. The save skips it and numbers the rest
  // without a gap: 12 members become 11, and the old member 4 is read back as member 3.
  ModeloLosaF.I9[3] = 0;
  ASSERT_TRUE(SalvarLosa(c));
  EXPECT_EQ(Filas(c, QStringLiteral("LosaFMiembros"), QStringLiteral("M1")), n - 1);
  ASSERT_TRUE(LeaDatosLosa(c, QStringLiteral("M1")));
  EXPECT_EQ(ModeloLosaF.NMiembros, n - 1);
  EXPECT_EQ(ModeloLosaF.J9[3], j4);
}

TEST_F(TablasLosaF, UnGuardadoFallidoDejaLaLosaAnterior) {
  LosaCompleta(QStringLiteral("T1"));
  ASSERT_TRUE(SalvarLosa(c));
  // The save's column row (1 at joint 3) meets another mat's row under a unique index, after the
  // joints were already rewritten.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO LosaFColumnas (Nombre, Numero, NJunta) VALUES ('OTRA', 1, 3)")));
  // The index can be created because the stored rows do not clash yet: T1 has its columns 1 and 2
  // at joint 5, and OTRA has column 1 at joint 3. Only the second save brings another pair (1, 3).
  ASSERT_TRUE(c.ejecutar(QStringLiteral("CREATE UNIQUE INDEX falla ON LosaFColumnas (Numero, NJunta)")))
      << c.ultimoError().toStdString();
  const int32_t juntas = ModeloLosaF.NJuntas;
  // The new grid would have 5 × 5 = 25 joints against the 9 stored. Finding 9 after the failure
  // shows that the joints already rewritten were rolled back with the rest.
  GridLosa(4, 4, 1, 1, 0.5, QStringLiteral("T1"));
  ColumnaLosa(3, 10);
  QString error;
  EXPECT_FALSE(SalvarLosa(c, &error));
  // said in Spanish, naming the file, as every other save says a refused write
  EXPECT_TRUE(error.startsWith("¡No se pudo escribir en el archivo " + QFileInfo(archivo).fileName() + "!")) << error.toStdString();
  EXPECT_EQ(Filas(c, QStringLiteral("LosaFJuntas"), QStringLiteral("T1")), juntas);
  EXPECT_EQ(Filas(c, QStringLiteral("LosaFColumnas"), QStringLiteral("T1")), 2);
  ModeloLosaFT leido;
  ASSERT_TRUE(LeerLosa(c, QStringLiteral("T1"), leido));
  EXPECT_EQ(leido.NJuntas, juntas);
}

// A stored member without both joints was dropped without a word: a mat of such rows only had
// no members, and its analysis and reports did nothing.
TEST_F(TablasLosaF, UnMiembroGuardadoSinSusJuntasSeRechazaNombrandolo) {
  // The expected texts are prefixes. Where the other joint depends on how the grid numbers its
  // members, the text stops before that number.
  const struct {
    const char* que;
    const char* sql;
    const char* dice;
  } casos[] = {
      {"every first joint -1", "UPDATE LosaFMiembros SET I9 = -1", "El Miembro 1 une Juntas que no existen (-1 - 2)..."},
      {"a first joint 0", "UPDATE LosaFMiembros SET I9 = 0 WHERE Numero = 3", "El Miembro 3 une Juntas que no existen (0 - "},
      {"a second joint -7", "UPDATE LosaFMiembros SET J9 = -7 WHERE Numero = 2", "El Miembro 2 une Juntas que no existen ("},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // Saving the mat anew in each round replaces the rows spoiled by the round before, so only one
    // fault is present at a time.
    LosaCompleta(QStringLiteral("J1"));
    ASSERT_TRUE(SalvarLosa(c));
    ASSERT_TRUE(c.ejecutar(QString::fromLatin1(k.sql)));
    // A marker in the global model: if the refused read had assigned anything to it, the name
    // would no longer be this one.
    ModeloLosaF.Nombre = QStringLiteral("SIN CAMBIO");
    QString error;
    EXPECT_FALSE(LeaDatosLosa(c, QStringLiteral("J1"), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String(k.dice))) << error.toStdString();
    EXPECT_EQ(ModeloLosaF.Nombre, QStringLiteral("SIN CAMBIO"));
  }
}

TEST_F(TablasLosaF, ValorFueraDeRangoNombraTablaYColumnaSinTocarElModelo) {
  LosaCompleta(QStringLiteral("V1"));
  ASSERT_TRUE(SalvarLosa(c));
  // SQLite keeps a text that is not a number even in a numeric column, so such a value can really
  // be in a project and the reader has to check the type itself.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE LosaFJuntas SET Area = 'mucho' WHERE Numero = 2")));
  ModeloLosaF.Nombre = QStringLiteral("SIN CAMBIO");
  QString error;
  EXPECT_FALSE(LeaDatosLosa(c, QStringLiteral("V1"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("LosaFJuntas")) && error.contains(QStringLiteral("Area"))) << error.toStdString();
  EXPECT_EQ(ModeloLosaF.Nombre, QStringLiteral("SIN CAMBIO"));
}

TEST_F(TablasLosaF, DatosGeneralesPorDefectoYGuardados) {
  // A value that is not the default, so the 2000 below must come from the read. With no row stored
  // yet, that read supplies the defaults and writes them.
  DatosGeneralesDiseno.Balasto = 1;
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 2000);
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  // A second read must find the row made by the first and not add another, which the count then
  // confirms.
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  QSqlQuery q(c.db());
  q.exec(QStringLiteral("SELECT COUNT(*) FROM LosaFG"));
  q.next();
  EXPECT_EQ(q.value(0).toInt(), 1);
  DatosGeneralesLosaF d = DatosGeneralesLosaFActuales();
  d.Balasto = 2500;
  d.Shear = true;
  ASSERT_TRUE(GuardarDatosGeneralesLosaF(c, d));
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 2500.0);
  d.FC = -5;
  EXPECT_FALSE(GuardarDatosGeneralesLosaF(c, d)) << "f'c outside its box";
  // The value in memory is spoiled before reading again. Getting 2500 back shows that it was
  // stored, and that the refused save with f'c = -5 did not disturb it.
  DatosGeneralesDiseno.Balasto = 0;
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 2500.0);
  // The option is compared with 0 and not with 1, because a stored yes may be either -1 or 1.
  EXPECT_NE(DatosGeneralesDiseno.Shear, 0.0);
}

TEST_F(TablasLosaF, CrearVaciaCopiarRenombrarEliminar) {
  // A beam row left behind by a mat that no longer exists. If creating NUEVA only added its own
  // rows, the new mat would start with two beam types.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO LosaFVigas (Nombre, Tipo, B, H) VALUES ('NUEVA', 7, 9, 9)")));
  // The blanks around name and title are trimmed, as the reads below ask for both without them.
  ASSERT_TRUE(CrearLosaVacia(c, QStringLiteral(" NUEVA "), QStringLiteral(" LOSA VACIA ")));
  ASSERT_TRUE(LeaDatosLosa(c, QStringLiteral("NUEVA")));
  EXPECT_EQ(ModeloLosaF.NTiposViga, 1) << "leftover rows are replaced";
  EXPECT_EQ(ModeloLosaF.TiposViga[1].H, 0.4);
  EXPECT_EQ(ModeloLosaF.NCasos, 4);
  EXPECT_EQ(ModeloLosaF.NJuntas, 0);
  EXPECT_EQ(TituloLosa(c, QStringLiteral("NUEVA")), QStringLiteral("LOSA VACIA"));

  LosaCompleta(QStringLiteral("BASE"));
  ASSERT_TRUE(EscribirFilaLosa(c, QStringLiteral("BASE"), QStringLiteral("B")));
  ASSERT_TRUE(SalvarLosa(c));
  // The arguments are the new name, its title and, last, the mat to copy from.
  ASSERT_TRUE(CopiarLosa(c, QStringLiteral("COPIA"), QStringLiteral("C"), QStringLiteral("BASE")));
  ModeloLosaFT a, b;
  ASSERT_TRUE(LeerLosa(c, QStringLiteral("BASE"), a));
  ASSERT_TRUE(LeerLosa(c, QStringLiteral("COPIA"), b));
  EXPECT_EQ(a.XF, b.XF);
  EXPECT_EQ(a.I9, b.I9);
  EXPECT_EQ(a.NColumnas, b.NColumnas);
  EXPECT_EQ(a.NCombinaciones, b.NCombinaciones);
  EXPECT_TRUE(ExisteLosa(c, QStringLiteral("copia")));

  // Results travel with a rename; a delete takes them away.
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
  // AnalisisGrid works on the global model, so the copy read into b, which carries the name COPIA,
  // has to be put there first. The two cases are set in memory only; the tables keep four.
  ModeloLosaF = b;
  ModeloLosaF.NCasos = 2;
  QString mensaje;
  ASSERT_TRUE(AnalisisGrid(archivo, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
  const QString antes = ArchivoSalidaLosaF(archivo, QStringLiteral("COPIA"));
  ASSERT_TRUE(QFileInfo::exists(antes));
  // Differs from BASE only in case, and names compare without regard to case. The refusal must
  // leave COPIA in place for the valid rename that follows.
  EXPECT_FALSE(RenombrarLosa(c, QStringLiteral("COPIA"), QStringLiteral("base"))) << "a name in use";
  ASSERT_TRUE(RenombrarLosa(c, QStringLiteral("COPIA"), QStringLiteral(" OTRA ")));
  EXPECT_FALSE(QFileInfo::exists(antes));
  EXPECT_EQ(Filas(c, QStringLiteral("LosaFJuntas"), QStringLiteral("OTRA")), a.NJuntas);
  EXPECT_EQ(Filas(c, QStringLiteral("LosaFJuntas"), QStringLiteral("COPIA")), 0);
  // The rename changes the tables and the file, while the model in memory is matched by its own
  // name and so is given the new one here.
  ModeloLosaF.Nombre = QStringLiteral("OTRA");
  EXPECT_TRUE(ResultadosVigentesLosaF(archivo, ModeloLosaF, 2000, 250, false)) << "the results followed the rename";
  ASSERT_TRUE(EliminarLosa(c, QStringLiteral("OTRA")));
  EXPECT_FALSE(QFileInfo::exists(ArchivoSalidaLosaF(archivo, QStringLiteral("OTRA"))));
  for (const char* t : {"LosaFDatos", "LosaFJuntas", "LosaFColumnas", "LosaFCombinaciones"})
    EXPECT_EQ(Filas(c, QLatin1String(t), QStringLiteral("OTRA")), 0) << t;
  // BASE comes first although NUEVA was created earlier: the list is not in order of creation.
  EXPECT_EQ(ListaLosas(c), (QStringList{QStringLiteral("BASE"), QStringLiteral("NUEVA")}));
}

TEST_F(TablasLosaF, GridGeneradoSeGuardaConUnSoloCasoYElBalasto) {
  LosaCompleta(QStringLiteral("G1"));
  ASSERT_TRUE(EscribirFilaLosa(c, QStringLiteral("G1"), QStringLiteral("ANTES")));
  ASSERT_TRUE(SalvarLosa(c));
  DatosGridLosaF d;
  // Place 0 of each list is a filler, since the engine counts from 1. One span with 3 joints
  // between its axes gives 5 lines, the other with 1 gives 3, so the grid has 5 × 3 = 15 joints.
  d.EjesX = {{}, "A", "B"};
  d.TramosY = {0, 4};
  d.JuntasY = {0, 3};
  d.EjesY = {{}, "1", "2"};
  d.TramosX = {0, 4};
  d.JuntasX = {0, 1};
  ASSERT_TRUE(GenerarGrid(d));
  DatosGeneralesDiseno.Balasto = 2000;
  // G1 is already stored, and the empty title passed here leaves its old one, ANTES, in place. The
  // columns and combinations saved before must go, as they referred to the joints of the old grid.
  ASSERT_TRUE(SalvarDatosGrid(c, true, QString(), 3100));
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 3100) << "the next analysis uses the new Ks";
  ModeloLosaFT leido;
  ASSERT_TRUE(LeerLosa(c, QStringLiteral("G1"), leido));
  EXPECT_EQ(leido.NJuntas, 15);
  EXPECT_EQ(leido.NColumnas, 0);
  EXPECT_EQ(leido.NCombinaciones, 0);
  EXPECT_EQ(leido.NCasos, 1);
  EXPECT_EQ(TituloLosa(c, QStringLiteral("G1")), QStringLiteral("ANTES"));
  // The check above looked at the value in memory; reading it again proves that the new Ks was
  // written to the project too.
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 3100);
}

// A grid of one axis each way has no member: its one beam-type row is type 1, of no size.
TEST_F(TablasLosaF, GridDeUnEjeGuardaElTipoDeVigaUno) {
  DatosGridLosaF d;
  d.EjesX = {{}, "A"};
  d.EjesY = {{}, "1"};
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = QStringLiteral("U");
  ASSERT_TRUE(GenerarGrid(d));
  // Here the mat is new, so false is passed together with a title of its own.
  ASSERT_TRUE(SalvarDatosGrid(c, false, QStringLiteral("UNA"), 2000));
  QSqlQuery q(c.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, B, H FROM LosaFVigas WHERE Nombre = 'U'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_EQ(q.value(1).toDouble(), 0);
  EXPECT_EQ(q.value(2).toDouble(), 0);
  EXPECT_FALSE(q.next());
}

// The sample project's mat reads, keeps the areas and beam types the engine derives, and analyses.
TEST(EjemploDemostrativoLosaF, SeLeeYSeAnaliza) {
  const QString archivo = CarpetaNueva(QStringLiteral("ejemplo-losa")) + QStringLiteral("/Ejemplo.kib");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), archivo));
  // QFile::copy carries the permissions over, so a read-only sample would give a read-only copy.
  // The reads and the analysis need a project that can be written.
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  Conexion c;
  AbrirConexion(c, archivo);
  ASSERT_EQ(ListaLosas(c), QStringList{QStringLiteral("LF-1")});
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  ASSERT_TRUE(LeaDatosLosa(c, QStringLiteral("LF-1")));
  const ModeloLosaFT leido = ModeloLosaF;
  // Springs and beam sizes are derived again from the geometry and must equal the stored ones
  // exactly, not just closely.
  RecalcularResortes();
  RecalcularDimensiones(0.6, false);
  EXPECT_EQ(ModeloLosaF.Area, leido.Area);
  EXPECT_EQ(ModeloLosaF.VT, leido.VT);
  EXPECT_EQ(ModeloLosaF.TiposViga[2].B, leido.TiposViga[2].B);
  QString mensaje;
  EXPECT_TRUE(AnalisisGrid(archivo, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
  EXPECT_TRUE(ResultadosVigentesLosaF(archivo, ModeloLosaF, DatosGeneralesDiseno.Balasto, DatosGeneralesDiseno.FC,
                                      DatosGeneralesDiseno.Shear != 0));
}

// The analyse command works on the mat in memory: edits not yet saved reach the results, and
// results computed from it are not current for the stored mat.
TEST_F(TablasLosaF, ElAnalisisEsDelModeloEnMemoria) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("G"));
  ColumnaLosa(5, 100);
  ASSERT_TRUE(EscribirFilaLosa(c, QStringLiteral("G"), QStringLiteral("T")));
  ASSERT_TRUE(SalvarLosa(c));
  // Keeps the model as it was saved. After the load is raised from 100 to 300 in memory, the
  // results must match the edited model and not this one.
  const ModeloLosaFT guardado = ModeloLosaF;
  ModeloLosaF.Columnas[1].CP_P = 300;  // edited, not saved
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(archivo, ModeloLosaF, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
  EXPECT_TRUE(ResultadosVigentesLosaF(archivo, ModeloLosaF, 2000, 250, false));
  EXPECT_FALSE(ResultadosVigentesLosaF(archivo, guardado, 2000, 250, false));
}

// The mat's general data are outside input: NaN, infinities, a text, f'c or fy beyond their box
// (70000), an option other than -1, 0 or 1 are refused by file, table and column, and the
// analysis stops on the same refusal instead of reporting success with other values.
TEST_F(TablasLosaF, DatosGeneralesHostilesDetienenElAnalisis) {
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("G"));
  ColumnaLosa(5, 100);
  ASSERT_TRUE(EscribirFilaLosa(c, QStringLiteral("G"), QStringLiteral("T")));
  ASSERT_TRUE(SalvarLosa(c));
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  struct Caso {
    const char* columna;
    QVariant valor;
  } casos[] = {
      {"Qadm", QStringLiteral("nan")}, {"Qadm", std::numeric_limits<double>::infinity()}, {"Qadm", -2.0},
      {"FC", 70000},                   {"FC", QStringLiteral("inf")},                     {"FY", 1e308},
      {"D8", QStringLiteral("mucho")}, {"Balasto", QStringLiteral("-inf")},
      {"Balasto", -1e308},             {"Shear", 7},                                      {"Punzonado", 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.columna);
    // Every column goes back to a good value first, so the one spoiled next is the only possible
    // cause of the refusal and of the name in its message.
    ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE LosaFG SET Qadm = 2, FC = 250, FY = 4200, D8 = 0.05, Balasto = 2000, "
                                          "Shear = 0, Punzonado = 0")));
    // The value is bound, not written into the SQL, so infinities reach the table as numbers and
    // the texts as texts.
    ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE LosaFG SET %1 = ?").arg(QLatin1String(k.columna)), {k.valor}));
    const QString esperado = MensajeValorFueraDeRango(archivo, QStringLiteral("LosaFG"), QLatin1String(k.columna));
    QString error;
    EXPECT_FALSE(LeerDatosGeneralesLosaF(c, &error));
    EXPECT_EQ(error, esperado);
    QString mensaje;
    // This analysis reads the general data from the project by itself, so it has to meet the same
    // bad value and pass on the same message.
    EXPECT_FALSE(AnalisisGridGuardado(c, QStringLiteral("G"), {}, &mensaje));
    EXPECT_EQ(mensaje, esperado);
  }
  EXPECT_FALSE(QFile::exists(ArchivoSalidaLosaF(archivo, QStringLiteral("G"))));
}

// A project without one of the mat's tables says which, in Spanish (not SQLite's "no such table").
// Another program's lock on the project: each save says so in Spanish, not in SQLite's words.
TEST_F(TablasLosaF, UnBloqueoDeOtroProgramaAlGuardarSeDiceEnCastellano) {
  LosaCompleta(QStringLiteral("B1"));
  ASSERT_TRUE(SalvarLosa(c));
  Conexion otro;
  AbrirConexion(otro, archivo);
  // A second connection plays the other program. An exclusive transaction in SQLite keeps every
  // other connection from writing until it ends.
  ASSERT_TRUE(otro.ejecutar(QStringLiteral("BEGIN EXCLUSIVE")));
  const std::pair<const char*, std::function<bool(QString*)>> guardados[] = {
      {"the mat", [&](QString* e) { return GuardarLosa(c, ModeloLosaF, e); }},
      {"its title", [&](QString* e) { return GuardarTituloLosa(c, QStringLiteral("B1"), QStringLiteral("OTRO"), e); }},
  };
  for (const auto& [que, guardar] : guardados) {
    QString error;
    EXPECT_FALSE(guardar(&error)) << que;
    EXPECT_EQ(error.toStdString(), MensajeArchivoBloqueado().toStdString()) << que;
  }
  // Releases the lock before the connections close, so the project is free again when the test
  // ends.
  otro.ejecutar(QStringLiteral("ROLLBACK"));
}

TEST_F(TablasLosaF, TablaQueFaltaSeNombraEnCastellano) {
  LosaCompleta(QStringLiteral("F1"));
  ASSERT_TRUE(SalvarLosa(c));
  ASSERT_TRUE(c.ejecutar(QStringLiteral("DROP TABLE LosaFJuntas")));
  ModeloLosaFT m;
  QString error;
  EXPECT_FALSE(LeerLosa(c, QStringLiteral("F1"), m, &error));
  EXPECT_EQ(error, "¡El archivo " + QFileInfo(archivo).fileName() + " no tiene la tabla LosaFJuntas!");
  ASSERT_TRUE(c.ejecutar(QStringLiteral("DROP TABLE LosaFG")));
  EXPECT_FALSE(LeerDatosGeneralesLosaF(c, &error));
  EXPECT_EQ(error, "¡El archivo " + QFileInfo(archivo).fileName() + " no tiene la tabla LosaFG!");
}

// A title with a NUL or other control characters is shown whole: each such character a blank.
TEST_F(TablasLosaF, TituloConCaracteresDeControlSeMuestraEntero) {
  GridLosa(1, 1, 2, 2, 0.5, QStringLiteral("N1"));
  ASSERT_TRUE(EscribirFilaLosa(c, QStringLiteral("N1"), QStringLiteral("T")));
  // The title is bound as a value because a NUL inside the SQL text could cut the statement short.
  // Each of the two control characters must become one blank.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE LosaFDatos SET Titulo = ? WHERE Nombre = 'N1'"),
                         {QString(QStringLiteral("LOSA")) + QChar(0) + QStringLiteral("NORTE") + QChar(7) + QStringLiteral("B")}));
  EXPECT_EQ(TituloLosa(c, QStringLiteral("N1")), QStringLiteral("LOSA NORTE B"));
}

// A row repeated in any of the model tables was read twice (a repeated column row doubled every
// reaction, and the analysis still ended "con Éxito"): the mat is refused by file, table and key,
// and its analysis stops on the same refusal.
TEST_F(TablasLosaF, FilaRepetidaEnCualquierTablaDelModeloSeRechaza) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
  LosaCompleta(QStringLiteral("R1"));
  ASSERT_TRUE(EscribirFilaLosa(c, QStringLiteral("R1"), QStringLiteral("T")));
  ASSERT_TRUE(SalvarLosa(c));
  // Brings the general data into the project, so the analysis below is stopped by the repeated row
  // and not by missing data.
  ASSERT_TRUE(LeerDatosGeneralesLosaF(c));
  for (const char* t : {"LosaFEjesX", "LosaFEjesY", "LosaFTramosX", "LosaFTramosY", "LosaFJuntas", "LosaFMiembros",
                        "LosaFLineasRX", "LosaFLineasRY", "LosaFVigas", "LosaFColumnas", "LosaFCasosCarga",
                        "LosaFCombinaciones"}) {
    const QString tabla = QLatin1String(t);
    SCOPED_TRACE(t);
    // Without a row to copy, the INSERT would succeed and repeat nothing, and the test would blame
    // the reader.
    ASSERT_GT(Filas(c, tabla, QStringLiteral("R1")), 0);
    // R1 is the only mat in the project, so the lowest rowid is one of its rows. The copy gets the
    // highest rowid, which is how the statements below find it again.
    ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE rowid = (SELECT MIN(rowid) FROM %1)").arg(tabla)));
    const QString esperado = MensajeClaveRepetida(
        archivo, tabla, tabla == QLatin1String("LosaFVigas") ? QStringLiteral("Tipo") : QStringLiteral("Numero"));
    ModeloLosaFT m;
    QString error;
    EXPECT_FALSE(LeerLosa(c, QStringLiteral("R1"), m, &error));
    EXPECT_EQ(error, esperado);
    QString mensaje;
    EXPECT_FALSE(AnalisisGridGuardado(c, QStringLiteral("R1"), {}, &mensaje));
    EXPECT_EQ(mensaje, esperado);
    // The copy without its key was taken in silence, sorted first.
    const QString clave = tabla == QLatin1String("LosaFVigas") ? QStringLiteral("Tipo") : QStringLiteral("Numero");
    // The same copy now has no key, so it no longer repeats one. The refusal must change from a
    // repeated key to a value out of range.
    ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE rowid = (SELECT MAX(rowid) FROM %1)").arg(tabla, clave)));
    EXPECT_FALSE(LeerLosa(c, QStringLiteral("R1"), m, &error));
    EXPECT_EQ(error, MensajeValorFueraDeRango(archivo, tabla, clave));
    // The copy is removed before the next table, so each round starts from a sound mat. The read
    // after the loop confirms that nothing was left behind.
    ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT MAX(rowid) FROM %1)").arg(tabla)));
  }
  ModeloLosaFT m;
  EXPECT_TRUE(LeerLosa(c, QStringLiteral("R1"), m));
}
