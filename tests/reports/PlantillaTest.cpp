/*
 * Exercises the report engine from template text to printed strings: a template is read from JSON,
 * ArmarReporte joins it with rows held in a FuenteDatosMemoria, and the assembled blocks, groups
 * and values are compared as text. Inline templates pin down single rules, while templates loaded
 * from disk are checked for their names, tables, wording and number output. Refusals are compared
 * by the number that ErrorReporte carries. The drawing choice and the program's heading depend on
 * global variables, so the tests that use them set the globals before the call and reset them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <limits>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/PlantillaReporte.h"
#include "reports/engine/Reportes.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

// Turns a refusal into a number that EXPECT_EQ can compare, with 0 standing for a call that
// returned normally. An exception of another type is not caught here and goes on to the test
// framework, so it can't pass for the expected refusal.
int NumeroDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErrorReporte& e) {
    return e.Numero();
  }
  return 0;
}

// Tablas() is compared as an ordered list: the heading table comes first, then the table that
// feeds the blocks. The name inside each file must also equal the name used to find it.
TEST(PlantillaReporte, ShippedTemplatesLoadAndNameTheirTables) {
  struct Caso {
    const char* nombre;
    QStringList tablas;
  } casos[] = {
      {"ZapatasDirectas", {"Generales", "ZapatasD"}},
      {"GraficoDirectas", {"Generales", "Grafico"}},
      {"GraficoLF", {"Generales", "Grafico"}},
      {"GraficoLFT", {"Generales", "Grafico"}},
  };
  for (const Caso& c : casos) {
    const PlantillaReporte p = CargarPlantilla(ArchivoPlantilla(QString::fromLatin1(c.nombre)));
    EXPECT_EQ(p.nombre, QString::fromLatin1(c.nombre));
    EXPECT_EQ(p.Tablas(), c.tablas) << c.nombre;
  }
}

// Each text breaks one rule and keeps the rest of the template plausible. All of them share one
// error number, so the description in que is what tells a failed case from the others.
TEST(PlantillaReporte, BrokenTemplatesAreRefusedWithTheirErrorNumber) {
  struct Caso {
    const char* que;
    QByteArray json;
  } casos[] = {
      {"not JSON", "{ \"plantilla\": "},
      {"no main table", R"({"plantilla":"X","bloque":{"grupos":[{"campos":[]}]}})"},
      {"group of two kinds", R"({"plantilla":"X","tabla":"T","bloque":{"grupos":[{"campos":[],"texto":"a"}]}})"},
      {"table without columns", R"({"plantilla":"X","tabla":"T","bloque":{"grupos":[{"tabla":{"serie":["1"]}}]}})"},
      {"unknown paper", R"({"plantilla":"X","papel":"Oficio","tabla":"T","bloque":{"grupos":[{"texto":"a"}]}})"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NumeroDe([&] { LeerPlantilla(c.json, QStringLiteral("prueba")); }), NumeroError::ArgumentoNoValido)
        << c.que;
  // A file that can't be found has a number of its own, different from the one for a file whose
  // content is refused.
  EXPECT_EQ(NumeroDe([] { CargarPlantilla(prueba::RaizDatos() + QStringLiteral("/NoExiste.json")); }),
            NumeroError::ArchivoNoEncontrado);
}

// Indices 0 and 21 are the two ends of the map and 22 and -1 the first values outside it. The
// lookup answers those with an empty name, whereas opening a report by such an index throws.
TEST(PlantillaReporte, IndexMapAndDrawingTemplateChoice) {
  EXPECT_EQ(PlantillaDeIndice(0), QStringLiteral("ZapatasDirectas"));
  EXPECT_EQ(PlantillaDeIndice(11), QStringLiteral("LosaFDiseñoM"));
  EXPECT_EQ(PlantillaDeIndice(21), QStringLiteral("Kerisel"));
  EXPECT_TRUE(PlantillaDeIndice(22).isEmpty());
  EXPECT_TRUE(PlantillaDeIndice(-1).isEmpty());
  EXPECT_EQ(NumeroDe([] { AbrirReporteIndice(22); }), NumeroError::IndiceNoValido);

  // The flags are tried in order of precedence: zapatas decides alone when set, then horizontal,
  // and tabloide matters only when horizontal is 1. So {0, 0, 1} gives Grafico, but {0, 1, 1}
  // gives GraficoLFT.
  struct Caso {
    uint8_t zapatas, horizontal, tabloide;
    const char* plantilla;
  } casos[] = {
      {1, 1, 1, "GraficoDirectas"},  // the footing flag wins over a recorded mat sheet
      {0, 0, 1, "Grafico"},          // portrait sheet whatever the tabloid check
      {0, 1, 1, "GraficoLFT"},
      {0, 1, 0, "GraficoLF"},
  };
  for (const Caso& c : casos) {
    // PlantillaGrafico takes no arguments and reads these globals, so all three must be written
    // before each call or a case would inherit flags from the previous one.
    GraficosZapatas = c.zapatas;
    HojaGraficoLosaF[0] = c.horizontal;
    HojaGraficoLosaF[1] = c.tabloide;
    EXPECT_EQ(PlantillaGrafico(), QString::fromLatin1(c.plantilla));
  }
  // The globals outlive the test, and a flag left at 1 would change the template chosen by later
  // tests in the same process.
  GraficosZapatas = 0;
  HojaGraficoLosaF[0] = HojaGraficoLosaF[1] = 0;
}

// The first two cases tell rounding methods apart. The double nearest 2.675 lies slightly below
// it, so rounding the binary value would print 2.67 instead of 2.68. 0.125 is an exact tie, which
// rounding to even would turn into 0.12 instead of 0.13.
TEST(FormatearValor, FormatsOfTheTemplates) {
  struct Caso {
    QVariant valor;
    // The format picks the path: a digit pattern formats a number, "sino" prints a yes or no word,
    // "lista:" uses the value as a position counted from 0, and "texto" passes text through. With
    // "lista:General|Local", 1 gives Local and 3 has no word, so it prints as 3.
    const char* formato;
    // Held as UTF-8 bytes and decoded with fromUtf8, since the expected texts contain accents and
    // the dash that replaces a non-finite value. The formats are plain ASCII, so fromLatin1 is
    // enough for them.
    const char* texto;
  } casos[] = {
      {2.675, "0.00", "2.68"},          // half away from zero on the shortest decimal form
      {0.125, "0.00", "0.13"},
      {1234.5, "#,##0.0", "1,234.5"},
      {250, "0", "250"},
      {-1, "sino", "Sí"},
      {0, "sino", "No"},
      {QVariant(), "0.00", ""},         // a NULL column stays empty, never "0.00"
      {QStringLiteral("ø1/2\" @ .10"), "texto", "ø1/2\" @ .10"},
      {QStringLiteral("12.5"), "0.00", "12.50"},  // numbers stored as text are still formatted
      {0, "lista:General|Local", "General"},  // a code prints as its word
      {1, "lista:General|Local", "Local"},
      {2, "lista:Cuadrada|Circular|Continua", "Continua"},
      {3, "lista:General|Local", "3"},        // a code outside the list stays a number
      // values read from a hostile file: never "inf", "nan" or a 309-digit number
      {std::numeric_limits<double>::infinity(), "0.00", "\xE2\x80\x94"},
      {std::numeric_limits<double>::quiet_NaN(), "texto", "\xE2\x80\x94"},
      {-std::numeric_limits<double>::infinity(), "lista:General|Local", "\xE2\x80\x94"},
      {QStringLiteral("inf"), "0.00", "\xE2\x80\x94"},
      {1e308, "#,##0.00", "1.00E+308"},
      {QStringLiteral("-1e308"), "0", "-1.00E+308"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormatearValor(c.valor, QString::fromLatin1(c.formato)), QString::fromUtf8(c.texto)) << c.formato;
}

// One block is built per row of Padres, in order of Numero. Within a block the series table makes
// one row per bar size out of the parent's own columns, while the sub-table takes the Hijas rows
// whose Padre equals the parent's Nombre.
TEST(ArmarReporte, SeriesTableSkipsRejectedBarSizesAndSubTablesFollowTheirParent) {
  // In the series group {n} is replaced in both the text and the column name: for "4" the label
  // becomes #4 and the value comes from RX4. The row is dropped when that value is empty, because
  // omitir_vacias is set.
  const PlantillaReporte p = LeerPlantilla(R"({
    "plantilla": "Prueba", "tabla": "Padres", "orden": "Numero", "encabezado": "Generales", "titulo": "RESPALDO",
    "bloque": { "titulo": "{Titulo}", "nombre": "{Nombre}", "grupos": [
      { "titulo": "Barras", "tabla": { "serie": ["3","4","5"], "omitir_vacias": true,
        "columnas": [ {"titulo": "Barra", "valor": "#{n}"}, {"titulo": "X", "campo": "RX{n}"} ] } },
      { "titulo": "Columnas", "tabla": { "subtabla": "Hijas", "enlace": {"Padre": "Nombre"}, "orden": "Eje",
        "omitir_columnas_vacias": true,
        "columnas": [ {"titulo": "Eje", "campo": "Eje"}, {"titulo": "P", "campo": "P", "formato": "0.00", "unidad": "tf"},
                      {"titulo": "Nota", "campo": "Nota"} ] } },
      { "titulo": "Notas", "texto": "{Nota}" } ] } })",
                                           QStringLiteral("prueba"));
  FuenteDatosMemoria f;
  f.CrearTabla(QStringLiteral("Generales"));
  // The parent numbered 2 is added before number 1, and the children of A are also added in
  // reverse, so the expected order can come only from the "orden" keys. RX3 is blank here and RX5
  // is absent; both count as empty, which leaves only #4 for B.
  f.Agregar(QStringLiteral("Padres"), {{"Numero", 2}, {"Nombre", "B"}, {"Titulo", "SEGUNDO"}, {"RX3", ""}, {"RX4", "b4"}});
  f.Agregar(QStringLiteral("Padres"), {{"Numero", 1}, {"Nombre", "A"}, {"Titulo", "PRIMERO"}, {"RX3", "a3"}, {"RX5", "a5"},
                                       {"Nota", "ver plano"}});
  f.Agregar(QStringLiteral("Hijas"), {{"Padre", "A"}, {"Eje", 2}, {"P", 10.0}, {"Nota", "fisura"}});
  f.Agregar(QStringLiteral("Hijas"), {{"Padre", "A"}, {"Eje", 1}, {"P", 5.255}});
  f.Agregar(QStringLiteral("Hijas"), {{"Padre", "B"}, {"Eje", 1}, {"P", 7.0}});
  const ReporteArmado r = ArmarReporte(p, f);
  EXPECT_EQ(r.encabezado.titulo, QStringLiteral("RESPALDO"));  // an empty heading table keeps the template's title
  // ASSERT rather than EXPECT, because the lines below index into the list and must not run when
  // it is shorter.
  ASSERT_EQ(r.bloques.size(), 2);
  const BloqueArmado& a = r.bloques[0];
  EXPECT_EQ(a.titulo, QStringLiteral("PRIMERO"));
  ASSERT_EQ(a.grupos.size(), 3);
  EXPECT_EQ(a.grupos[0].tabla.filas, (QList<QStringList>{{"#3", "a3"}, {"#5", "a5"}}));
  // The heading joins caption and unit, "P" and "tf" giving "P (tf)". Nota stays for A because one
  // of its two rows has a value; the other row keeps an empty cell so that the columns still line
  // up.
  EXPECT_EQ(a.grupos[1].tabla.encabezados, (QStringList{"Eje", "P (tf)", "Nota"}));
  EXPECT_EQ(a.grupos[1].tabla.filas, (QList<QStringList>{{"1", "5.26", ""}, {"2", "10.00", "fisura"}}));
  EXPECT_EQ(a.grupos[2].texto, QStringLiteral("ver plano"));
  const BloqueArmado& b = r.bloques[1];
  ASSERT_EQ(b.grupos.size(), 2);  // an empty note is left out
  EXPECT_EQ(b.grupos[0].tabla.filas, (QList<QStringList>{{"#4", "b4"}}));
  // A column blank in every row of the block is left out, with its heading and values.
  EXPECT_EQ(b.grupos[1].tabla.encabezados, (QStringList{"Eje", "P (tf)"}));
  EXPECT_EQ(b.grupos[1].tabla.filas, (QList<QStringList>{{"1", "7.00"}}));
  // The values kept beside the printed text must lose the blank column too, so that each row of
  // datos has as many entries as there are headings.
  EXPECT_EQ(b.grupos[1].tabla.datos.value(0).size(), 2);

  // A main table that exists without rows and a main table that doesn't exist are different
  // refusals. Generales is created in both sources so that only Padres differs between them.
  FuenteDatosMemoria vacia;
  vacia.CrearTabla(QStringLiteral("Generales"));
  vacia.CrearTabla(QStringLiteral("Padres"));
  EXPECT_EQ(NumeroDe([&] { ArmarReporte(p, vacia); }), NumeroError::SinRegistros);
  FuenteDatosMemoria sinTabla;
  sinTabla.CrearTabla(QStringLiteral("Generales"));
  EXPECT_EQ(NumeroDe([&] { ArmarReporte(p, sinTabla); }), NumeroError::TablaNoEncontrada);
}

// A refused element keeps its title bar and prints one line with its reason; only a refusal that
// names the template's own table and the row's name counts, and a source without the table of
// refusals (an earlier working database) prints every block whole.
TEST(ArmarReporte, ARefusedElementPrintsOneLineWithItsReason) {
  // The template has two groups, so the number of groups in the finished block tells the outcomes
  // apart: a refused element has one, and Z-1 printed whole has two.
  const PlantillaReporte p = LeerPlantilla(R"({
    "plantilla": "Prueba", "tabla": "Zapatas", "orden": "Numero",
    "bloque": { "titulo": "{Titulo}", "nombre": "Zapata {Nombre}", "grupos": [
      { "titulo": "Datos", "campos": [ {"etiqueta": "Carga", "simbolo": "P", "campo": "P", "formato": "0.00", "unidad": "tf"} ] },
      { "titulo": "Notas", "texto": "{Nota}" } ] } })",
                                           QStringLiteral("prueba"));
  const QString motivo = QStringLiteral("¡Error de cálculo: Desbordamiento!");
  // The refusal's table name is compared without regard to capitals, but the element's name must
  // match exactly, blanks and capitals included. Z-10 makes sure that a name which merely begins
  // with Z-1 is not taken for it. When conTabla is false the tabla and nombre of the case are not
  // used.
  struct Caso {
    const char* que;
    bool conTabla;
    QString tabla, nombre;
    bool z1Rechazada;
  } casos[] = {
      {"refused by name in its own table", true, "Zapatas", "Z-1", true},
      {"the table named in other capitals", true, "ZAPATAS", "Z-1", true},
      {"a refusal of another report's table", true, "Cabezales", "Z-1", false},
      {"a refusal of another name", true, "Zapatas", "Z-10", false},
      {"a refusal of the name with a trailing blank", true, "Zapatas", "Z-1 ", false},
      {"a refusal of the name after a no-break space", true, "Zapatas", "\u00A0Z-1", false},
      {"a refusal of the name with a tab and a line feed", true, "Zapatas", "Z-1\t\n", false},
      {"a refusal of the name in other capitals", true, "Zapatas", "z-1", false},
      {"no table of refusals", false, {}, {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FuenteDatosMemoria f;
    // The note is filled in so that an accepted Z-1 gives both groups. Its load of 1e308 prints as
    // 1.00E+308, which shows that the row's own values were used and not the reason for a refusal.
    f.Agregar(QStringLiteral("Zapatas"), {{"Numero", 1}, {"Nombre", "Z-1"}, {"Titulo", "UNO"}, {"P", 1e308}, {"Nota", "n"}});
    f.Agregar(QStringLiteral("Zapatas"), {{"Numero", 2}, {"Nombre", "Z-2"}, {"Titulo", "DOS"}, {"P", 10.0}});
    if (c.conTabla) {
      f.CrearTabla(TablaRechazados);
      f.Agregar(TablaRechazados, {{"Tabla", c.tabla}, {"Nombre", c.nombre}, {"Mensaje", motivo}});
    }
    const ReporteArmado r = ArmarReporte(p, f);
    ASSERT_EQ(r.bloques.size(), 2);
    const BloqueArmado& z1 = r.bloques[0];
    EXPECT_EQ(z1.titulo, QStringLiteral("UNO"));
    EXPECT_EQ(z1.nombre, QStringLiteral("Zapata Z-1"));
    // Title and name were already checked for both outcomes. A refusal replaces only the groups,
    // with a single text group made of a fixed prefix and the stored Mensaje.
    if (c.z1Rechazada) {
      ASSERT_EQ(z1.grupos.size(), 1);
      EXPECT_EQ(z1.grupos[0].tipo, GrupoPlantilla::Tipo::Texto);
      EXPECT_EQ(z1.grupos[0].texto, QStringLiteral("Diseño rechazado: ") + motivo);
    } else {
      ASSERT_EQ(z1.grupos.size(), 2);
      EXPECT_EQ(z1.grupos[0].valores.value(0).valor, QStringLiteral("1.00E+308"));
    }
    // Checked in each case, because a refusal recorded for Z-1 must not reach the next element.
    EXPECT_EQ(r.bloques[1].grupos.value(0).valores.value(0).valor, QStringLiteral("10.00")) << "Z-2 is designed";
  }
}

// "-Column" prints the column with the opposite sign: a zero without a sign, an empty value empty.
TEST(ArmarReporte, AFieldOfTheOppositeSign) {
  // The minus sign belongs to the template's field name; the rows below store the column simply as
  // M.
  const PlantillaReporte p = LeerPlantilla(R"({
    "plantilla": "Prueba", "tabla": "Zapatas", "orden": "Numero",
    "bloque": { "titulo": "{Nombre}", "grupos": [ { "titulo": "Momentos", "campos": [
      {"etiqueta": "M", "simbolo": "M", "campo": "-M", "formato": "0.00", "unidad": "tf·m"} ] } ] } })",
                                           QStringLiteral("prueba"));
  // Negating 0.0 gives a negative zero in floating point, which plain formatting could print as
  // -0.00, hence the case that expects 0.00. The empty value must not become a zero on its way
  // through the negation.
  const std::pair<QVariant, const char*> casos[] = {
      {2.354, "-2.35"}, {-15.031, "15.03"}, {0.0, "0.00"}, {QVariant(), ""}};
  FuenteDatosMemoria f;
  int numero = 0;
  // Numero rises with each case and the template sorts by it, so block k corresponds to casos[k]
  // in the loop below.
  for (const auto& [valor, texto] : casos) f.Agregar(QStringLiteral("Zapatas"), {{"Numero", ++numero}, {"Nombre", "Z"}, {"M", valor}});
  const ReporteArmado r = ArmarReporte(p, f);
  ASSERT_EQ(r.bloques.size(), std::size(casos));
  for (size_t k = 0; k < std::size(casos); ++k)
    EXPECT_EQ(r.bloques[int(k)].grupos.value(0).valores.value(0).valor.toStdString(), casos[k].second) << k;
}

TEST(ArmarReporte, TheHeadingBlockIsCompletedFromTheProgramWhenTheTemplateAsksForIt) {
  // The two templates differ only in the "encabezado" key, so any difference between the two
  // headings comes from that key and not from the data.
  const QByteArray con = R"({"plantilla":"X","encabezado":"Generales","tabla":"T","bloque":{"grupos":[{"texto":"{A}"}]}})";
  const QByteArray sin = R"({"plantilla":"X","tabla":"T","bloque":{"grupos":[{"texto":"{A}"}]}})";
  FuenteDatosMemoria f;
  // A calculator writes only the user and the version; the footing reports write the project too.
  f.Agregar(QStringLiteral("Generales"), {{"Usuario", "ING. ROSA"}, {"Version", "2024"}, {"Calculista", ""}});
  f.Agregar(QStringLiteral("T"), {{"A", "a"}});
  EncabezadoReporte programa;
  programa.usuario = QStringLiteral("OTRO");
  programa.proyecto = QStringLiteral("Edificio Los Álamos");
  programa.calculista = QStringLiteral("Ing. Marta Ibáñez");
  programa.fecha = QStringLiteral("14/03/2024");
  const ReporteArmado r = ArmarReporte(LeerPlantilla(con, QStringLiteral("prueba")), f, programa);
  EXPECT_EQ(r.encabezado.usuario, QStringLiteral("ING. ROSA")) << "the row's value stays";
  EXPECT_EQ(r.encabezado.proyecto, QStringLiteral("Edificio Los Álamos"));
  EXPECT_EQ(r.encabezado.calculista, QStringLiteral("Ing. Marta Ibáñez")) << "an empty value is completed";
  EXPECT_EQ(r.encabezado.fecha, QStringLiteral("14/03/2024"));
  const ReporteArmado s = ArmarReporte(LeerPlantilla(sin, QStringLiteral("prueba")), f, programa);
  EXPECT_TRUE(s.encabezado.proyecto.isEmpty()) << "a template without a heading gets none";
  // Without project data the program names the open project's file and gives today's date.
  DatosGeneralesProyecto = DatosGeneralesProyectoT{};
  // With the project data reset to defaults, the heading falls back on this title and drops the
  // extension: "Obra Norte.kib" becomes "Obra Norte".
  TituloProyecto = QStringLiteral("Obra Norte.kib");
  const EncabezadoReporte e = EncabezadoPrograma();
  EXPECT_EQ(e.proyecto, QStringLiteral("Obra Norte"));
  EXPECT_EQ(e.fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_EQ(e.version, VersionPrograma);
  // The title is a global too, so it is cleared to keep this project name out of later tests.
  TituloProyecto.clear();
}

TEST(PlantillaReporte, CalculatorReportsPrintWordsNotCodes) {
  struct Caso {
    const char* plantilla;
    // The table is given apart from the template because the two names can differ, as with
    // Terzaghi and Terzagui. The row has to go into the table the template reads.
    const char* tabla;
    FilaReporte fila;
    QStringList palabras;
  } casos[] = {
      {"Terzaghi", "Terzagui", {{"Opcion", 1}, {"Falla", 0}}, {"Circular", "General"}},
      {"Terzaghi", "Terzagui", {{"Opcion", 2}, {"Falla", 1}}, {"Continua", "Local"}},
      {"Meyerhof", "Meyerhof", {{"Falla", 1}}, {"Local"}},
      {"Hansen", "Hansen", {{"Falla", 0}}, {"General"}},
  };
  for (const Caso& c : casos) {
    const PlantillaReporte p = CargarPlantilla(ArchivoPlantilla(QString::fromLatin1(c.plantilla)));
    FuenteDatosMemoria f;
    f.CrearTabla(QStringLiteral("Generales"));
    f.Agregar(QString::fromLatin1(c.tabla), c.fila);
    // The other tables the template names must exist even without rows. Calling CrearTabla for the
    // table that was just filled must leave its row in place, since the block read below is built
    // from it.
    for (const QString& t : p.Tablas()) f.CrearTabla(t);
    QStringList valores;
    const ReporteArmado r = ArmarReporte(p, f);
    for (const GrupoArmado& g : r.bloques.first().grupos)
      for (const ValorArmado& v : g.valores) {
        valores << v.valor;
      }
    // The words are looked for among all the values of the block, because the template prints
    // other fields as well and their order doesn't matter here.
    for (const QString& palabra : c.palabras) EXPECT_TRUE(valores.contains(palabra)) << c.plantilla << " " << palabra.toStdString();
  }
  // No shipped template explains a code in its caption any more ("Falla (0 general, 1 local)").
  for (const QString& archivo : QDir(CarpetaPlantillas()).entryList({QStringLiteral("*.json")})) {
    QFile f(CarpetaPlantillas() + QLatin1Char('/') + archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(QRegularExpression(QStringLiteral("\\(0 [a-z]"))))
        << archivo.toStdString();
  }
}

// A unit reads one way in every report: the subgrade modulus prints as the strips print it.
TEST(PlantillaReporte, SubgradeModulusPrintsAlikeInEveryReport) {
  // The names are decoded as UTF-8 because two of them contain ñ, which fromLatin1 would turn into
  // two wrong characters and so into a file name that doesn't exist.
  for (const char* plantilla : {"Elastica", "LosaFResultados", "LosaFJuntas", "LosaFDiseñoM", "LosaFDiseñoV"}) {
    const PlantillaReporte p = CargarPlantilla(ArchivoPlantilla(QString::fromUtf8(plantilla)));
    FuenteDatosMemoria f;
    // The same row goes into each table the template names, so the test doesn't need to know which
    // of them supplies Balasto.
    for (const QString& t : p.Tablas()) f.Agregar(t, {{"Balasto", 2400.0}});
    QStringList ks;
    const ReporteArmado r = ArmarReporte(p, f);
    // Groups placed outside the blocks are kept in generales, so both places are gathered before
    // looking for the symbol Ks.
    QList<GrupoArmado> grupos = r.generales;
    for (const BloqueArmado& b : r.bloques) grupos += b.grupos;
    for (const GrupoArmado& g : grupos)
      for (const ValorArmado& v : g.valores)
        if (v.simbolo == QLatin1String("Ks")) ks << v.valor + QLatin1Char(' ') + v.unidad;
    // Comparing whole lists also demands that the modulus appear exactly once: a report that lacks
    // it or prints it twice fails as well.
    EXPECT_EQ(ks, QStringList{QString::fromUtf8("2400 tf/m³")}) << plantilla;
  }
}

// A refused element's row as read from a hostile file: every shipped template prints its block
// without "inf", "nan" or a run of 16 or more digits, in the fields, tables and paragraphs alike.
TEST(ArmarReporte, HostileValuesNeverPrintAsInfNanOrHundredsOfDigits) {
  // The values are dealt out in rotation to the fields that the template reads. The divisor 6 used
  // further down must equal the length of this array.
  const QVariant hostiles[] = {1e308, -1e308, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(), 1e20};
  // The word boundaries keep ordinary words that merely contain "inf" from matching. Written out
  // in full, 1e20 has 21 digits and 1e308 has 309, so both would be caught by the run of 16.
  const QRegularExpression prohibido(QStringLiteral("\\binf\\b|\\bnan\\b|\\d{16}"), QRegularExpression::CaseInsensitiveOption);
  int plantillas = 0;  // templates that printed both a huge and a non-finite value
  for (const QString& archivo : QDir(CarpetaPlantillas()).entryList({QStringLiteral("*.json")})) {
    const PlantillaReporte p = CargarPlantilla(CarpetaPlantillas() + QLatin1Char('/') + archivo);
    FilaReporte fila;
    int k = 0;
    // Skips columns without a field and names that still hold a placeholder, since neither is a
    // real column of the row.
    auto hostil = [&](const QString& campo) {
      if (!campo.isEmpty() && !campo.contains(QLatin1Char('{'))) fila.insert(campo, hostiles[k++ % 6]);
    };
    for (const GrupoPlantilla& g : p.grupos) {
      for (const CampoPlantilla& c : g.campos) hostil(c.campo);
      // Series columns are expanded as the engine does it, one field per entry. A table without a
      // series gets a list with one empty string, so its columns are still visited once.
      for (const ColumnaPlantilla& c : g.tabla.columnas)
        for (const QString& n : g.tabla.serie.isEmpty() ? QStringList{QString()} : g.tabla.serie)
          hostil(QString(c.campo).replace(QStringLiteral("{n}"), n));
      for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\{(\\w+)\\}")).globalMatch(g.texto))
        hostil(m.captured(1));
    }
    FuenteDatosMemoria f;
    for (const QString& t : p.Tablas()) f.CrearTabla(t);
    // Only the main table receives a row; the others stay empty, so exactly one block is expected.
    f.Agregar(p.tabla, fila);
    const ReporteArmado r = ArmarReporte(p, f);
    ASSERT_EQ(r.bloques.size(), 1) << archivo.toStdString();
    QStringList impreso;
    for (const GrupoArmado& g : r.bloques.first().grupos) {
      for (const ValorArmado& v : g.valores) impreso << v.valor;
      for (const QStringList& filaTabla : g.tabla.filas) impreso << filaTabla;
      impreso << g.texto;
    }
    for (const QString& t : impreso) EXPECT_FALSE(t.contains(prohibido)) << archivo.toStdString() << ": " << t.toStdString();
    // Picture reports and those whose values sit in sub-tables print none of the row's numbers.
    if (impreso.contains(QStringLiteral("1.00E+308")) && impreso.contains(QString(TextoNoFinito))) ++plantillas;
  }
  // Keeps the test from passing on nothing: without it, a folder with no templates or reports that
  // print none of the values would satisfy the checks above. At least 11 templates must have shown
  // both kinds of value.
  EXPECT_GT(plantillas, 10);
}

}  // namespace
}  // namespace cimbra
