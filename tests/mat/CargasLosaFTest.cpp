/*
 * Exercises the column-load table of a mat, its import and its workbooks, and the acceptance of
 * load cases and combinations. Loads are edited on a working copy of the columns, which is
 * resized, sign-flipped or filled from a reaction file, and reaches the global ModeloLosaF only
 * when AsumirCargas accepts it. The workbook tests export to a new folder and read the result back
 * through LectorXlsx, and are skipped where the unzip command is missing. Columns, cases and
 * combinations all count from 1, with a filler at position 0, so the expected sizes are one above
 * the number of entries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/CargasLosaF.h"
#include "mat/engine/LibroJuntasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LectorXlsx.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A reaction file with the general table and the broken-down reactions given (kgf, kgf·m).
QString ArchivoNorvel(const QString& nombre, const QStringList& filas) {
  const QString archivo = CarpetaNueva(QStringLiteral("rcf-") + nombre) + QLatin1Char('/') + nombre + QStringLiteral(".rcf");
  {
    // The inner block ends the lives of the query and the connection before removeDatabase runs,
    // as Qt requires; the fixed connection name is then free for the next file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rcf"));
    db.setDatabaseName(archivo);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE DGenerales (NumeroEjes INTEGER, FactorDF DOUBLE)"));
    q.exec(QStringLiteral("INSERT INTO DGenerales VALUES (2, 1.0)"));
    // The bare value lists in the tests follow this column order: in "7, -25000, 1200, -800" the
    // 1200 is MFYCP and the -800 is MFXCP.
    q.exec(QStringLiteral("CREATE TABLE ReaccionesDesglosadas (Numero INTEGER, PFCP DOUBLE, MFYCP DOUBLE, MFXCP DOUBLE, "
                          "PFCV DOUBLE, PFCVt DOUBLE, MFYCV DOUBLE, MFYCVt DOUBLE, MFXCV DOUBLE, MFXCVt DOUBLE, "
                          "PXCS DOUBLE, MXCS DOUBLE, PYCS DOUBLE, MYCS DOUBLE)"));
    // The row goes in as SQL text, so a test can pass NULL, a quoted word or 1e999. SQLite does
    // not refuse a word in a numeric column but stores it as text, which is how the malformed
    // files come about.
    for (const QString& f : filas) q.exec(QStringLiteral("INSERT INTO ReaccionesDesglosadas VALUES (%1)").arg(f));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("rcf"));
  return archivo;
}

}  // namespace

TEST(CargasLosaF, CopiaDeTrabajoDimensionesYSignos) {
  GridLosa(2, 2, 2, 2);
  ColumnaLosa(5, 100, 3, -4);
  // Each dimension is treated by itself: the zero BX is to become 0.4, while the 0.6 of BY has to
  // survive.
  ModeloLosaF.Columnas[1].BX = 0;
  ModeloLosaF.Columnas[1].BY = 0.6;
  auto copia = LLeneCargas(ModeloLosaF);
  ASSERT_EQ(copia.size(), 2u);
  EXPECT_EQ(copia[1].BX, 0.4);
  EXPECT_EQ(ModeloLosaF.Columnas[1].BX, 0.4) << "the model holds 0.4 too, whatever the dialog's answer";
  EXPECT_EQ(copia[1].BY, 0.6);
  // Three columns make size 4 with the filler. The rows added have no joint yet, but already have
  // usable dimensions.
  DimensionarCargas(copia, 3);
  ASSERT_EQ(copia.size(), 4u);
  EXPECT_EQ(copia[3].NJunta, 0);
  EXPECT_EQ(copia[3].BX, 0.4);
  // Only the component named changes sign: P goes from 100 to -100 and MY from -4 to 4, while MX
  // stays at 3.
  CambiarSignoCargas(copia, ComponenteCargaLosaF::P);
  CambiarSignoCargas(copia, ComponenteCargaLosaF::MY);
  EXPECT_EQ(copia[1].CP_P, -100);
  EXPECT_EQ(copia[1].CP_MX, 3);
  EXPECT_EQ(copia[1].CP_MY, 4);
  // Shrinking cuts from the end, so the column with the changed signs is the one left for the
  // acceptance steps below.
  DimensionarCargas(copia, 1);
  EXPECT_EQ(copia.size(), 2u);

  // The limit itself is allowed: 2 × 2 cells have 3 × 3 = 9 joints, so joint 9 returns an empty
  // message and joint 10 is refused.
  EXPECT_EQ(VerificarJuntaColumna(10, 9).toStdString(), "El Número de la Junta no puede ser > 9");
  EXPECT_EQ(VerificarJuntaColumna(9, 9), QString());
  EXPECT_EQ(VerificarNumeroColumnas(12, 9).toStdString(), "El Número de Columnas no puede ser > 9");

  // Acceptance refuses a column on a joint that does not exist, and the model keeps its list; a
  // row on joint 0 is a column still to be placed, and is taken.
  auto mala = copia;
  DimensionarCargas(mala, 2);
  mala[2].NJunta = 12;
  QString error;
  EXPECT_FALSE(AsumirCargas(ModeloLosaF, mala, &error));
  EXPECT_EQ(error.toStdString(), "La Columna 2 está en la Junta 12, que no existe en la Losa...");
  // The copy holds -100 in its first row, which is valid by itself. Finding 100 here shows that a
  // refusal takes over none of the rows, not even those before the bad one.
  EXPECT_EQ(ModeloLosaF.Columnas[1].CP_P, 100);
  auto nueva = copia;
  DimensionarCargas(nueva, 2);
  ASSERT_TRUE(AsumirCargas(ModeloLosaF, nueva, &error)) << error.toStdString();
  EXPECT_EQ(ModeloLosaF.NColumnas, 2);
  EXPECT_EQ(ModeloLosaF.Columnas[2].NJunta, 0);
  // Acceptance replaces the list instead of adding to it: the count falls from 2 back to 1, and
  // the changed sign now reaches the model.
  ASSERT_TRUE(AsumirCargas(ModeloLosaF, copia, &error));
  EXPECT_EQ(ModeloLosaF.NColumnas, 1);
  EXPECT_EQ(ModeloLosaF.Columnas[1].CP_P, -100);
}

// The reactions go onto the dialog's rows by position, in Numero order, whatever joints Numero
// names: the rows kept keep their joints and dimensions, a row added stands on joint 0 with
// 0.4 x 0.4 m, and a shorter file drops the rows beyond it.
TEST(CargasLosaF, ImportarDeNorvelPorPosicion) {
  // Stored as 3, 7, 2 and read as 2, 3, 7, the reactions land on rows 1, 2 and 3. Row 1 stands on
  // joint 7, yet takes reaction 2, which would fail if rows were matched by joint.
  const QString archivo = ArchivoNorvel(QStringLiteral("norvel"),
                                        {QStringLiteral("3, -3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"),
                                         QStringLiteral("7, -25000, 1200, -800, -8000, -2000, 100, 50, 30, 20, -700, 400, -600, 900"),
                                         QStringLiteral("2, -2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")});
  // The filler and two rows: the third reaction has to add a row of its own.
  std::vector<ColumnaLosaF> copia(3);
  copia[1].NJunta = 7;
  copia[1].BX = 0.5;
  // A leftover value in a component that the import sets to 0, to show that it is overwritten and
  // not kept.
  copia[1].SX_MX = 99;
  copia[2].NJunta = 5;
  copia[2].CP_P = 12;
  QString error;
  ASSERT_TRUE(ImportarCargasNorvel(archivo, copia, &error)) << error.toStdString();
  ASSERT_EQ(copia.size(), 4u);
  EXPECT_EQ(copia[1].NJunta, 7);
  EXPECT_EQ(copia[1].BX, 0.5);
  EXPECT_DOUBLE_EQ(copia[1].CP_P, 2.0) << "the first row in Numero order, Numero 2";
  EXPECT_DOUBLE_EQ(copia[1].SX_MX, 0) << "SX_MX is 0 after every import";
  EXPECT_EQ(copia[2].NJunta, 5);
  EXPECT_DOUBLE_EQ(copia[2].CP_P, 3.0);
  const auto& c = copia[3];
  EXPECT_EQ(c.NJunta, 0);
  EXPECT_EQ(c.BY, 0.4);
  // Forces and moments are divided by 1000 and change sign, so -25000 becomes 25.0.
  EXPECT_DOUBLE_EQ(c.CP_P, 25.0);
  // The permanent moments cross over: CP_MX comes from MFYCP, 1200 giving -1.2, and CP_MY from
  // MFXCP, -800 giving 0.8.
  EXPECT_DOUBLE_EQ(c.CP_MX, -1.2);
  EXPECT_DOUBLE_EQ(c.CP_MY, 0.8);
  // The two live-load columns are added before the conversion: -8000 and -2000 give 10.0, the
  // moments 100 and 50 give -0.15, and 30 and 20 give -0.05.
  EXPECT_DOUBLE_EQ(c.CV_P, 10.0);
  EXPECT_DOUBLE_EQ(c.CV_MX, -0.15);
  EXPECT_DOUBLE_EQ(c.CV_MY, -0.05);
  // Each seismic case has a single moment in the file: MXCS 400 goes to SX_MY as -0.4 and MYCS 900
  // to SY_MX as -0.9, so SX_MX and SY_MY have no source and are 0.
  EXPECT_DOUBLE_EQ(c.SX_P, 0.7);
  EXPECT_DOUBLE_EQ(c.SX_MX, 0);
  EXPECT_DOUBLE_EQ(c.SX_MY, -0.4);
  EXPECT_DOUBLE_EQ(c.SY_P, 0.6);
  EXPECT_DOUBLE_EQ(c.SY_MX, -0.9);
  EXPECT_DOUBLE_EQ(c.SY_MY, 0);

  // A single reaction, whose number 40 plays no part in where it goes: it takes row 1, which keeps
  // joint 7, and the other two rows disappear.
  const QString corto = ArchivoNorvel(QStringLiteral("corto"), {QStringLiteral("40, -1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")});
  ASSERT_TRUE(ImportarCargasNorvel(corto, copia, &error)) << error.toStdString();
  ASSERT_EQ(copia.size(), 2u);
  EXPECT_EQ(copia[1].NJunta, 7);
  EXPECT_DOUBLE_EQ(copia[1].CP_P, 1.0);

  struct Caso {
    const char* que;
    QStringList filas;
  };
  const Caso malos[] = {
      {"no rows", {}},
      {"a value that is no number", {QStringLiteral("1, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
      {"a value beyond the boxes", {QStringLiteral("1, -1e17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
  };
  // Runs on through both loops, giving malo1 to malo3 and then clave4 to clave8.
  int n = 0;
  for (const auto& m : malos) {
    const QString a = ArchivoNorvel(QStringLiteral("malo%1").arg(++n), m.filas);
    // Every case imports into its own copy, so the rows can be compared with copia, which no
    // refused import has touched.
    auto intacta = copia;
    EXPECT_FALSE(ImportarCargasNorvel(a, intacta, &error)) << m.que;
    EXPECT_FALSE(error.isEmpty()) << m.que;
    EXPECT_EQ(intacta.size(), copia.size()) << m.que << ": nothing changes";
    EXPECT_DOUBLE_EQ(intacta[1].CP_P, copia[1].CP_P) << m.que;
  }
  EXPECT_FALSE(ImportarCargasNorvel(QStringLiteral("/no/existe.rcf"), copia, &error));

  // Numero places each reaction on its row: a row without a number (sorted first, it loaded the
  // first column with another's reaction), a repeated one or a text one (sorted last) is refused
  // by file, table and column, and the dialog's rows stay as they were.
  const Caso claves[] = {
      {"a NULL number", {QStringLiteral("1, -1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"),
                         QStringLiteral("NULL, -2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
      {"a repeated number", {QStringLiteral("1, -1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"),
                             QStringLiteral("1, -2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
      {"a text number", {QStringLiteral("'texto', -1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"),
                         QStringLiteral("2, -2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
      {"the text nan", {QStringLiteral("'nan', -1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
      {"an infinite number", {QStringLiteral("1e999, -1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0")}},
  };
  for (const auto& m : claves) {
    const QString a = ArchivoNorvel(QStringLiteral("clave%1").arg(++n), m.filas);
    auto intacta = copia;
    // Emptied so that the names looked for below must come from this import and not from the
    // message of the case before.
    error.clear();
    EXPECT_FALSE(ImportarCargasNorvel(a, intacta, &error)) << m.que;
    EXPECT_TRUE(error.contains(QFileInfo(a).fileName()) && error.contains(QStringLiteral("ReaccionesDesglosadas")) &&
                error.contains(QStringLiteral("Numero")))
        << m.que << ": " << error.toStdString();
    EXPECT_EQ(intacta.size(), copia.size()) << m.que << ": nothing changes";
    EXPECT_DOUBLE_EQ(intacta[1].CP_P, copia[1].CP_P) << m.que;
  }
}

TEST(CargasLosaF, LibroDeCargas) {
  if (!HayUnzip()) GTEST_SKIP() << "the unzip command is not installed";
  GridLosa(2, 2, 2, 2);
  // Set before the export, because the number of cases decides which load columns of the sheet are
  // in use.
  ModeloLosaF.NCasos = 2;
  ColumnaLosa(5, -12.5, 1, 2);
  auto copia = LLeneCargas(ModeloLosaF);
  DatosGeneralesProyecto.Proyecto = QStringLiteral("EDIFICIO");
  const QString archivo = CarpetaNueva(QStringLiteral("libro-cargas")) + QStringLiteral("/cargas.xlsx");
  OpcionesLibroCargas o;
  o.Colores = true;
  o.Inmovilizar = true;
  QString error;
  ASSERT_TRUE(ExportarCargasExcel(archivo, ModeloLosaF, copia, o, &error)) << error.toStdString();
  LectorXlsx x(archivo);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{QStringLiteral("CARGAS EN VUZODUZURER")});
  EXPECT_EQ(x.Celda(1, QStringLiteral("B4")).valor, QStringLiteral("PROYECTO: EDIFICIO"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C9")).valor, QStringLiteral("Carga Permanente"));
  // Type n means that the joint is stored as a number, not as text. Row 12 is the first below the
  // headings, which take rows 9 to 11.
  EXPECT_EQ(x.Celda(1, QStringLiteral("B12")).tipo, QStringLiteral("n"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B12")).valor, QStringLiteral("5"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C12")).valor.toDouble(), -12.5);
  // The second part of the format applies to negative values and has no minus sign, so -12.5 is
  // displayed as 12.500 in red while the cell keeps its sign.
  EXPECT_EQ(x.Celda(1, QStringLiteral("C12")).estilo.formatoNumero, QStringLiteral("#,##0.000;[Red]#,##0.000"));
  EXPECT_EQ(x.AnchosColumna(1).value(9), 0) << "two cases: columns I to N hidden";
  EXPECT_GT(x.AnchosColumna(1).value(6), 11);
  // Freezing at A12 keeps the rows above it in sight and holds no column in place.
  EXPECT_EQ(x.PanelInmovilizado(1), QStringLiteral("A12"));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("C9:E9")));
}

TEST(CargasLosaF, LibroDeCoordenadasDeJuntas) {
  if (!HayUnzip()) GTEST_SKIP() << "the unzip command is not installed";
  const QString archivo = CarpetaNueva(QStringLiteral("libro-juntas")) + QStringLiteral("/juntas.xlsx");
  OpcionesLibroCargas o;
  o.Inmovilizar = true;
  QString error;
  // The table as the dialog lists it: joints 6 and 2, in that order.
  const QList<QVariantList> filas{{6, 10.0, 4.0, -0.25, 2, 3}, {2, 5.0, 0.0, 0.0, 1, 2}};
  ASSERT_TRUE(ExportarJuntasExcel(archivo, filas, o, &error)) << error.toStdString();
  LectorXlsx x(archivo);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{QStringLiteral("COORDENADAS JUNTAS")});
  EXPECT_EQ(x.Celda(1, QStringLiteral("B4")).valor, QStringLiteral("COORDENADAS DE LAS JUNTAS"));
  // The dialog's heading rows, and its column widths (E left at the sheet's default).
  const std::pair<const char*, const char*> encabezados[] = {{"B6", "Junta"}, {"C6", "Coordenadas"},
                                                             {"F6", "Linea Resistente"}, {"C7", "X"},
                                                             {"F7", "Linea X"}, {"G7", "Linea Y"}, {"E8", "m"}};
  for (const auto& [celda, texto] : encabezados)
    EXPECT_EQ(x.Celda(1, QString::fromLatin1(celda)).valor, QString::fromUtf8(texto)) << celda;
  const QMap<int, double> anchos = x.AnchosColumna(1);
  const std::pair<int, double> esperados[] = {{1, 6}, {2, 8}, {3, 12}, {4, 12}, {6, 9}, {7, 9}};
  for (const auto& [c, a] : esperados) EXPECT_NEAR(anchos.value(c), a, 1) << c;
  EXPECT_FALSE(anchos.contains(5));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B9")).tipo, QStringLiteral("n"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B9")).valor, QStringLiteral("6"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C9")).valor.toDouble(), 10.0);
  EXPECT_EQ(x.Celda(1, QStringLiteral("E9")).valor.toDouble(), -0.25);
  // Colores is left unset here, and the format has a single part, so -0.25 keeps its minus sign on
  // display.
  EXPECT_EQ(x.Celda(1, QStringLiteral("E9")).estilo.formatoNumero, QStringLiteral("#,##0.000"));
  // Joint 2 comes after joint 6: the export keeps the order it is given and does not sort by
  // joint.
  EXPECT_EQ(x.Celda(1, QStringLiteral("B10")).valor, QStringLiteral("2"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("F10")).valor.toDouble(), 1);
  // The headings take rows 6 to 8, three above those of the loads workbook, so the data and the
  // frozen pane start at row 9.
  EXPECT_EQ(x.PanelInmovilizado(1), QStringLiteral("A9"));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("C6:E6")));
}

// Each table workbook repeats its heading rows on every printed page, and a write that fails names
// the file and why, as every other export does, instead of writing nothing under a bare reason.
TEST(CargasLosaF, LibrosDeTablasRepitenEncabezadosYNombranElFallo) {
  if (!HayUnzip()) GTEST_SKIP() << "the unzip command is not installed";
  GridLosa(2, 2, 2, 2);
  ColumnaLosa(5, -12.5, 1, 2);
  const auto copia = LLeneCargas(ModeloLosaF);
  const QList<QVariantList> juntas{{6, 10.0, 4.0, -0.25, 2, 3}};
  const QList<QVariantList> resortes{{6, 1.5, 2000.0, 3000.0}};
  const OpcionesLibroCargas o;
  // The three exports take different data, so each is wrapped in a function of file name and error
  // alone, which lets one loop put them through the same checks. The row ranges differ because the
  // headings of the loads workbook start at row 9 and those of the other two at row 6.
  const struct {
    const char* que;
    std::function<bool(const QString&, QString*)> escribir;
    const char* encabezados;
  } casos[] = {
      {"loads", [&](const QString& a, QString* e) { return ExportarCargasExcel(a, ModeloLosaF, copia, o, e); }, "$9:$11"},
      {"joints", [&](const QString& a, QString* e) { return ExportarJuntasExcel(a, juntas, o, e); }, "$6:$8"},
      {"springs", [&](const QString& a, QString* e) { return ExportarResortesExcel(a, resortes, o, e); }, "$6:$8"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const QString carpeta = CarpetaNueva(QStringLiteral("libro-tabla-") + QLatin1String(c.que));
    const QString archivo = carpeta + QStringLiteral("/tabla.xlsx");
    QString error;
    ASSERT_TRUE(c.escribir(archivo, &error)) << error.toStdString();
    EXPECT_EQ(LectorXlsx(archivo).FilasTitulos(1), QLatin1String(c.encabezados));

    // A folder nobody may write in.
    const QString prohibido = QStringLiteral("/sys/tabla.xlsx");
    // On Linux /sys accepts no new files, even from root, so the refusal does not depend on the
    // user who runs the tests.
    error.clear();
    EXPECT_FALSE(c.escribir(prohibido, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo escribir el archivo ") + prohibido)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("/sys"))) << error.toStdString();

    // A full disk: named, and the workbook already there is left as it was.
    const QString lleno = carpeta + QStringLiteral("/lleno.xlsx");
    // A first export has to succeed so that there is a workbook to lose; its MD5 is taken before
    // the failing export and compared after it.
    ASSERT_TRUE(c.escribir(lleno, &error));
    const QByteArray antes = Md5Archivo(lleno);
    error.clear();
    SimularDiscoLleno(true);
    const bool escrito = c.escribir(lleno, &error);
    // The simulation is switched off before anything is checked, with the outcome kept in escrito,
    // so that the reads below and the next cases do not run under it.
    SimularDiscoLleno(false);
    EXPECT_FALSE(escrito) << "the workbook was written on a full disk";
    // The name of the disk in the middle of the message depends on the machine, so only the text
    // before and after it is compared.
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(lleno) +
                                 QStringLiteral(". ¡El disco ")))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(" está lleno! Libere espacio en él y vuelva a intentarlo.")))
        << error.toStdString();
    EXPECT_EQ(Md5Archivo(lleno), antes);
  }
}

TEST(CombinacionesLosaF, NormaYFormula) {
  const auto n = CombinacionesNorma();
  // Five combinations and the filler at position 0; codigos has an empty entry there for the same
  // reason.
  ASSERT_EQ(n.size(), 6u);
  const std::vector<QString> codigos{{}, "CP", "CV", "SX", "SY"};
  EXPECT_EQ(FormulaCombinacion(n[1], codigos).toStdString(), " U = 1.20 CP  + 1.60 CV ");
  // A negative factor after the first term turns the joining sign into a minus and is written
  // without its own, so -1 for SX reads "- 1.00 SX".
  EXPECT_EQ(FormulaCombinacion(n[3], codigos).toStdString(), " U = 1.10 CP  + 1.00 CV  - 1.00 SX ");
  // The first term has no joining sign and keeps its minus, and cases with factor 0 are left out:
  // CV and SX vanish and SY follows CP directly.
  EXPECT_EQ(FormulaCombinacion({-1.2, 0, 0, 2}, codigos).toStdString(), " U = -1.20 CP  + 2.00 SY ");
  const auto c = CasosNormales();
  EXPECT_EQ(c[3].Largo, QStringLiteral("Sismo en Dirección X"));
  EXPECT_EQ(c[4].FD, 1.4);
}

TEST(CombinacionesLosaF, AceptacionDeCasosYCombinaciones) {
  GridLosa(1, 1, 2, 2);
  auto casos = CasosNormales();
  casos.resize(3);  // two cases
  auto combinaciones = CombinacionesNorma();
  QString error;
  ASSERT_TRUE(AsumirCasosCombinaciones(ModeloLosaF, casos, combinaciones, &error));
  EXPECT_EQ(ModeloLosaF.NCasos, 2);
  // Giving up cases 3 and 4 does not drop the combinations written for them: all five stay.
  EXPECT_EQ(ModeloLosaF.NCombinaciones, 5);
  EXPECT_EQ(ModeloLosaF.Combinaciones[2].Caso3, 0) << "factors of cases without a column become 0";
  // The factor must be strictly positive, so 0 is the nearest value to be refused.
  casos[2].FD = 0;
  EXPECT_FALSE(AsumirCasosCombinaciones(ModeloLosaF, casos, {}, &error));
  EXPECT_EQ(error.toStdString(), "El Factor del Caso 2 debe ser > 0...");
  // A list of one entry holds only the filler, which means no load case at all, and is refused
  // too.
  EXPECT_FALSE(AsumirCasosCombinaciones(ModeloLosaF, std::vector<CasoCargaLosaF>(1), {}, &error));
  // Both refused calls passed an empty list of combinations, so a partial acceptance would show
  // here as 0.
  EXPECT_EQ(ModeloLosaF.NCombinaciones, 5) << "a refusal leaves the model";
  casos[2].FD = 1;
  // The same empty list is accepted once the factor is valid: a mat needs cases but can do without
  // combinations.
  ASSERT_TRUE(AsumirCasosCombinaciones(ModeloLosaF, casos, {}, &error));
  EXPECT_EQ(ModeloLosaF.NCombinaciones, 0);
}
