/*
 * Checks the footing reports and the page composer that lays them out. The fixture tests fill a
 * working database, assemble a report from it, then export it to PDF, HTML, RTF or Excel and read
 * the written file back as text, cells or bytes. The later tests build a small report by hand, so
 * they need no database, and measure the positioned pieces that ComponerPaginas returns. Both
 * kinds lead to the same model: blocks hold groups, and the composer turns these into pages of
 * pieces, each with a rectangle and a text or an image. Tests of failing exports also check which
 * files are left in the output folder.
 */
#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "BaseReporteFixture.h"
#include "Herramientas.h"
#include "LectorXlsx.h"
#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/SalidasReporte.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

using prueba::ArchivosDe;
using prueba::NumeroError;

// Every test starts from a freshly filled database and an output folder of its own.
// BadInputFailsWithItsNumberAndLeavesNoFile also calls SetUp itself, once per case, so SetUp must
// stay repeatable within one test.
class ReporteZapatas : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(CaminoTrabajo());
    QString error;
    // A fatal failure here leaves SetUp before salida_ is set; googletest then skips the test
    // body, so no test goes on with an empty folder path.
    ASSERT_TRUE(prueba::LlenarBaseZapatas(ArchivoBaseReporte(), opciones_, &error)) << error.toStdString();
    salida_ = prueba::CarpetaNueva(QStringLiteral("salida"));
  }
  prueba::OpcionesFixture opciones_;
  QString salida_;
};

TEST_F(ReporteZapatas, PdfHasTheFootingsTheirValuesAndPageNumbersAsText) {
  // The result report alone: Generales has no Titulo, so the template's title heads the pages.
  ASSERT_TRUE(prueba::LlenarBaseZapatas(ArchivoBaseReporte(), {3, false}));
  // Opened only after the database has been filled again, so that the report is built from the new
  // general data.
  const ReporteArmado r = AbrirReporteIndice(0);
  const QString pdf = salida_ + QStringLiteral("/Zapatas.pdf");
  ExportarReporte(r, SalidaReporte::Pdf, pdf);
  const QString texto = prueba::TextoPdf(pdf);
  ASSERT_FALSE(texto.isEmpty());
  for (const char* esperado : {"ZAPATA TIPO: Z1", "ZAPATA TIPO: Z3", "Edificio Los Álamos", "Ing. Marta Ibáñez",
                               "REPORTE DE ZAPATAS DIRECTAS", "Página 1 de", "ø5/8\" @ .15", "Datos generales de diseño"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
  // P of Z2 with its unit, MXX of Z1 (12.345 + 1): three decimals and tf-m, as sheet and drawing print them
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("70\\.000\\s+tf")))) << texto.toStdString();
  // The value and its unit may be apart by any run of white space in the extracted text, hence \s+
  // and not one blank.
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("13\\.345\\s+tf-m"))));
  // The bar column names the bars as the project does (inches here), never "#3".
  EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("#[3-8]\\b"))));
  // Read from the assembled report, not from the PDF: the first cell of the last group's table in
  // the first block.
  EXPECT_EQ(r.bloques.first().grupos.last().tabla.filas.first().first(), QStringLiteral("ø3/8\""));
  // The report is composed a second time just to count its pages. arg() replaces both %1, so with
  // 3 pages the text sought is "Página 3 de 3", the footer of the last page.
  const int paginas = int(ComponerPaginas(r).paginas.size());
  EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de %1").arg(paginas)));
}

TEST_F(ReporteZapatas, BlocksThatFitAreNeverCutAcrossPages) {
  // Nine copies of the first footing join the three of the database, which makes twelve blocks,
  // enough to force several page breaks. The rows are added in memory and the database stays as it
  // was.
  FuenteDatosMemoria f = LeerBaseReporte(ArchivoBaseReporte(), {QStringLiteral("Generales"), QStringLiteral("ZapatasD")});
  const FilaReporte modelo = f.Filas(QStringLiteral("ZapatasD")).first();
  for (int k = 4; k <= 12; ++k) {
    // A fresh copy for each k: only the number and the title change, so all the added blocks have
    // the same contents as the first footing.
    FilaReporte fila = modelo;
    fila[QStringLiteral("Numero")] = k;
    fila[QStringLiteral("Titulo")] = QStringLiteral("ZAPATA TIPO: Z%1").arg(k);
    f.Agregar(QStringLiteral("ZapatasD"), fila);
  }
  const DocumentoPaginado d =
      ComponerPaginas(ArmarReporte(CargarPlantilla(ArchivoPlantilla(QStringLiteral("ZapatasDirectas"))), f));
  // With fewer pages there would be too few breaks for the checks below to mean much.
  ASSERT_GT(d.paginas.size(), 2);
  // Each block title appears on exactly one page, and no page carries a "(continuación)" line.
  for (int k = 1; k <= 12; ++k) {
    // The whole text is compared, so "ZAPATA TIPO: Z1" does not also count Z10, Z11 and Z12. A
    // count of 0 means a lost block, and 2 a title repeated after a break.
    int veces = 0;
    for (const PaginaReporte& p : d.paginas)
      for (const PiezaPagina& pieza : p.piezas) {
        if (pieza.texto == QStringLiteral("ZAPATA TIPO: Z%1").arg(k)) ++veces;
        EXPECT_FALSE(pieza.texto.endsWith(QStringLiteral("(continuación)")));
      }
    EXPECT_EQ(veces, 1) << k;
  }
}

// The first footing starts under the general data on page 1, whether it fits there whole or
// goes on to page 2.
TEST_F(ReporteZapatas, FirstBlockStartsOnThePageOfTheGeneralData) {
  // Both templates are filled from the same rows, so they differ only in their layout.
  const FuenteDatosMemoria f =
      LeerBaseReporte(ArchivoBaseReporte(), {QStringLiteral("Generales"), QStringLiteral("ZapatasD")});
  for (const char* plantilla : {"ZapatasDirectas", "ZapatasLindero"}) {
    SCOPED_TRACE(plantilla);
    const DocumentoPaginado d =
        ComponerPaginas(ArmarReporte(CargarPlantilla(ArchivoPlantilla(QString::fromLatin1(plantilla))), f));
    // The blocks must run past page 1, or the place of the first one would not be put to the test.
    ASSERT_GT(d.paginas.size(), 1);
    bool primera = false;
    for (const PiezaPagina& pieza : d.paginas.first().piezas)
      primera = primera || pieza.texto.startsWith(QStringLiteral("ZAPATA"));
    EXPECT_TRUE(primera) << "page 1 holds only the general data";
    // Guards first() below, which must not be called on an empty list. The flag of a block tells
    // whether it opens a new page, and the first block must not.
    ASSERT_FALSE(d.bloqueAbrePagina.isEmpty());
    EXPECT_FALSE(d.bloqueAbrePagina.first());
  }
}

TEST_F(ReporteZapatas, DrawingReportCarriesEveryPictureOfGrafico) {
  const ReporteArmado r = AbrirReporte(QStringLiteral("GraficoDirectas"));
  ASSERT_EQ(r.bloques.size(), 6);  // 3 footings, geometry and reinforcement
  const QString pdf = salida_ + QStringLiteral("/Graficos.pdf");
  ExportarReporte(r, SalidaReporte::Pdf, pdf);
  const QStringList imagenes = prueba::ImagenesPdf(pdf);
  // One image in the PDF for each block: 3 footings times 2 views.
  ASSERT_EQ(imagenes.size(), 6) << imagenes.join(QLatin1Char(' ')).toStdString();

  const QString texto = prueba::TextoPdf(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("ZAPATAS DIRECTAS DEL PROYECTO")));
  // Each band names the view and the element.
  for (const char* banda : {"Geometría de la Zapata Z1", "Refuerzo en la Zapata Z1", "Refuerzo en la Zapata Z3"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(banda))) << banda;
  EXPECT_FALSE(texto.contains(QStringLiteral("Gráfico")));
  // Each picture prints from its print-resolution copy, cut to its drawing, and fills its frame (to the frame's inner margin on two opposite
  // sides) keeping its aspect.
  for (const PaginaReporte& pagina : ComponerPaginas(r).paginas) {
    // Declared inside the page loop, so each page starts with null rectangles and a picture is
    // never compared with the frame of another page.
    QRectF marco, imagen;
    QImage dibujo;
    for (const PiezaPagina& pieza : pagina.piezas) {
      if (pieza.tipo == PiezaPagina::Tipo::Imagen) {
        imagen = pieza.rect;
        dibujo = pieza.imagen;
      }
      // Takes the first frame that comes after the picture in the list of pieces; frames before it
      // are passed over because imagen is still null. The check therefore relies on the composer
      // placing a picture ahead of its frame.
      if (pieza.tipo == PiezaPagina::Tipo::Marco && !imagen.isNull() && marco.isNull()) marco = pieza.rect;
    }
    if (imagen.isNull()) continue;
    // Also fails when no frame followed the picture, since a null rectangle contains nothing.
    ASSERT_TRUE(marco.contains(imagen));
    // The smallest of the four gaps is the one on the sides where the picture touches the inner
    // margin. It must be 4 mm, turned into points by dividing by 25.4 mm per inch, within one
    // point.
    const double holgura = std::min(marco.right() - imagen.right(), marco.bottom() - imagen.bottom());
    EXPECT_NEAR(std::min(holgura, std::min(imagen.left() - marco.left(), imagen.top() - marco.top())),
                4 * PuntosPorPulgada / 25.4, 1.0);
    // One side is cast to double because the image sizes are integers and their quotient would
    // lose its fraction.
    EXPECT_NEAR(imagen.width() / imagen.height(), double(dibujo.width()) / dibujo.height(), 1e-9);
    EXPECT_LT(dibujo.width(), 2100) << "the blank margins of the picture are cut away";
    // The width on paper divided by the points per inch gives inches, and pixels over inches give
    // the resolution. A drawing 1500 pixels wide printed 5 inches wide would give 300.
    EXPECT_GT(dibujo.width() / (imagen.width() / PuntosPorPulgada), 250.0) << "dots per inch on paper";
  }
  // Each of the six pictures takes a page of its own.
  EXPECT_TRUE(texto.contains(QStringLiteral("Página 6 de 6")));
}

TEST_F(ReporteZapatas, HtmlParsesAndHoldsTheValues) {
  const QString html = salida_ + QStringLiteral("/Zapatas.htm");
  ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Html, html);
  QFile f(html);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString texto = QString::fromUtf8(f.readAll());
  // Parse the body as XML (our HTML closes every element but the void <meta>, <img>, <br>).
  const int inicio = texto.indexOf(QStringLiteral("<body>")), fin = texto.indexOf(QStringLiteral("</body>"));
  // indexOf gives -1 when the tag is missing, which stops the test here before the text is cut.
  ASSERT_GT(inicio, 0);
  // The 7 is the length of "</body>", so the closing tag stays in and the fragment is one complete
  // element.
  QString cuerpo = texto.mid(inicio, fin - inicio + 7);
  // Closes the void elements for the XML reader: "<br>" becomes "<br/>", and an img keeps its
  // attributes. The meta element lies outside the body and needs no change.
  cuerpo.replace(QRegularExpression(QStringLiteral("<(img|br)([^>]*)>")), QStringLiteral("<\\1\\2/>"));
  QXmlStreamReader xml(cuerpo);
  QStringList titulos, valores;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("h2")) {
      // Child elements are allowed in a heading and their text is joined to it.
      titulos << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("td") && xml.attributes().value(QLatin1String("class")) == QLatin1String("val")) {
      // Without that option a child element inside a value cell raises a reader error, which the
      // hasError check after the loop reports.
      valores << xml.readElementText();
    }
  }
  ASSERT_FALSE(xml.hasError()) << "HTML body does not parse: " << xml.errorString().toStdString();
  // One heading for each footing, in order, so index 1 below is the second footing.
  ASSERT_EQ(titulos.size(), 3);
  EXPECT_TRUE(titulos[1].contains(QStringLiteral("ZAPATA TIPO: Z2")));
  EXPECT_TRUE(valores.contains(QStringLiteral("70.000")));
  EXPECT_TRUE(valores.contains(QStringLiteral("13.345")));
  EXPECT_TRUE(texto.contains(QStringLiteral("charset=utf-8")));
}

TEST_F(ReporteZapatas, XlsxCellsReadBackWithNumbersAsNumbers) {
  const QString xlsx = salida_ + QStringLiteral("/Zapatas.xlsx");
  ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Excel, xlsx);
  const QMap<QString, QString> celdas = prueba::CeldasXlsx(xlsx);
  ASSERT_FALSE(celdas.isEmpty());
  EXPECT_EQ(celdas.value(QStringLiteral("A1")), QStringLiteral("INGENIERÍA ESTRUCTURAL DEL SUR"));
  const QStringList valores = celdas.values();
  EXPECT_TRUE(valores.contains(QStringLiteral("ZAPATA TIPO: Z2")));
  EXPECT_TRUE(valores.contains(QStringLiteral("Carga axial de servicio")));
  // P of Z1 stored as the number 57.5 on the label's row, MXX of Z1 as 13.345 (formatted "0.00" by
  // the cell, not rounded)
  const QString filaP = celdas.key(QStringLiteral("Carga axial de servicio")).remove(QLatin1Char('A'));
  // filaP is the label's address without its A: "A15" would leave "15". The loop strips the column
  // letters from every address in the same way and gathers the cells of that row, whatever column
  // the value stands in.
  QStringList fila;
  for (auto it = celdas.cbegin(); it != celdas.cend(); ++it)
    if (QString(it.key()).remove(QRegularExpression(QStringLiteral("^[A-Z]+"))) == filaP) fila << it.value();
  // A number stored as text with three decimals would read back as "57.500".
  EXPECT_TRUE(fila.contains(QStringLiteral("57.5"))) << fila.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(valores.contains(QStringLiteral("13.345")));
  EXPECT_TRUE(valores.contains(QStringLiteral("ø5/8\" @ .15 x 1.60 m")));
}

TEST_F(ReporteZapatas, RtfIsOneBalancedDocumentWithPageFields) {
  const QString rtf = salida_ + QStringLiteral("/Zapatas.rtf");
  ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Rtf, rtf);
  QFile f(rtf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  EXPECT_TRUE(b.startsWith("{\\rtf1"));
  // nivel is the depth of open groups and minimo the lowest depth seen before the end. For
  // "{a}{b}" the first closing brace takes the depth to 0 too early, so minimo becomes 0 and the
  // test fails although the braces balance.
  int nivel = 0, minimo = 1;
  for (int i = 0; i < b.size(); ++i) {
    if (b[i] == '\\') {
      ++i;
      continue;
    }
    if (b[i] == '{') ++nivel;
    if (b[i] == '}') {
      --nivel;
      // The last two bytes are left out, so the document may end in its closing brace or in that
      // brace and one more byte, such as a line feed.
      if (i + 1 < b.size() - 1) minimo = std::min(minimo, nivel);
    }
  }
  EXPECT_EQ(nivel, 0);
  EXPECT_GE(minimo, 1);  // the document group closes only at the end
  EXPECT_TRUE(b.contains("ZAPATA TIPO: Z3"));
  EXPECT_TRUE(b.contains("\\fldinst NUMPAGES"));
  // 225 is the code of á, and the question mark is what a reader without Unicode shows in its
  // place.
  EXPECT_TRUE(b.contains("P\\u225?gina"));  // "Página", non-ASCII as \uN
}

// Bad input: the error number, no file left behind, nothing written in the target folder.
TEST_F(ReporteZapatas, BadInputFailsWithItsNumberAndLeavesNoFile) {
  const QString destino = salida_ + QStringLiteral("/Reporte.pdf");
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    std::function<void()> ejecutar;
    int numero;
  };
  const QString base = ArchivoBaseReporte();
  // Lives outside the cases because the lock must last from preparar until ejecutar has run.
  Conexion bloqueo;
  const Caso casos[] = {
      {"missing template", [] {}, [&] { ExportarReporte(AbrirReporte(QStringLiteral("NoExiste")), SalidaReporte::Pdf, destino); },
       NumeroError::ArchivoNoEncontrado},
      {"missing working database", [&] { QFile::remove(base); },
       [&] { ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Pdf, destino); }, NumeroError::BaseNoEncontrada},
      {"not a database",
       [&] {
         // The file exists and can be read but holds no database header, which sets this case
         // apart from the missing database above.
         QFile::remove(base);
         QFile f(base);
         f.open(QIODevice::WriteOnly);
         f.write(QByteArray(4096, 'J'));
       },
       [&] { ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Pdf, destino); }, NumeroError::FormatoNoReconocido},
      {"locked working database",
       [&] {
         AbrirConexion(bloqueo, base);
         // The transaction is left open on purpose, with a pending change, so the lock holds until
         // the loop closes the connection. An ASSERT inside these lambdas leaves only the lambda;
         // the loop still goes on to run the case.
         ASSERT_TRUE(bloqueo.ejecutar(QStringLiteral("BEGIN EXCLUSIVE")));
         ASSERT_TRUE(bloqueo.ejecutar(QStringLiteral("DELETE FROM Grafico")));
       },
       [&] { ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Pdf, destino); }, NumeroError::BaseBloqueada},
      {"empty main table",
       [&] {
         Conexion c;
         AbrirConexion(c, base);
         // The table itself remains, only without rows, so the report fails for want of records
         // and not for want of a table.
         ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM ZapatasD")));
       },
       [&] { ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Html, destino); }, NumeroError::SinRegistros},
      {"missing target folder", [] {},
       [&] { ExportarReporte(AbrirReporteIndice(0), SalidaReporte::Rtf, salida_ + QStringLiteral("/no/Reporte.rtf")); },
       NumeroError::RutaNoEncontrada},
  };
  for (const Caso& c : casos) {
    // Earlier cases delete, overwrite or empty the database, so each case needs it filled again.
    SetUp();
    c.preparar();
    EXPECT_EQ(NumeroError(c.ejecutar), c.numero) << c.que;
    EXPECT_TRUE(ArchivosDe(salida_).isEmpty()) << c.que << ": " << ArchivosDe(salida_).join(' ').toStdString();
    // Must come before the next SetUp, which writes the same database file and would meet the
    // lock. It also runs in the cases that never opened the connection.
    bloqueo.cerrar();
  }
}

TEST_F(ReporteZapatas, ReadOnlyTargetIsKeptAndNameWithoutExtensionIsUsedAsTyped) {
  const ReporteArmado r = AbrirReporteIndice(0);
  const QString protegido = salida_ + QStringLiteral("/Anterior.pdf");
  {
    // The inner block closes the file, and so writes its contents out, before the permissions
    // change.
    QFile f(protegido);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("contenido anterior");
  }
  QFile::setPermissions(protegido, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  // The four formats share one target, since the refusal depends on the file and not on the format
  // or its extension.
  for (SalidaReporte s : {SalidaReporte::Pdf, SalidaReporte::Html, SalidaReporte::Rtf, SalidaReporte::Excel})
    EXPECT_EQ(NumeroError([&] { ExportarReporte(r, s, protegido); }), NumeroError::PermisoDenegado);
  QFile::setPermissions(protegido, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QFile f(protegido);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("contenido anterior"));
  // The old file must be alone in the folder: a temporary file left by one of the four refused
  // exports would show up here.
  EXPECT_EQ(ArchivosDe(salida_), QStringList{QStringLiteral("Anterior.pdf")});

  const QString sinExtension = salida_ + QStringLiteral("/Reporte");
  ExportarReporte(r, SalidaReporte::Pdf, sinExtension);
  EXPECT_TRUE(QFileInfo(sinExtension).isFile());
  // No ".pdf" is added to the typed name. The list is compared in order, so ArchivosDe must give
  // the names sorted.
  EXPECT_EQ(ArchivosDe(salida_), (QStringList{QStringLiteral("Anterior.pdf"), QStringLiteral("Reporte")}));
  EXPECT_TRUE(prueba::TextoPdf(sinExtension).contains(QStringLiteral("ZAPATA TIPO: Z1")));
}

// A table with an empty column and short values: every heading word stays whole in its column and a unit is never split after its
// slash ("vu I (tf/" over "m²)").
TEST(PaginasReporte, TableHeadingsKeepWholeWordsAndUnits) {
  // Nine headings over one row. The sixth value is empty, so only its heading "Verificación" can
  // give that column its width.
  ReporteArmado r;
  GrupoArmado g;
  g.tipo = GrupoPlantilla::Tipo::Tabla;
  g.tabla.encabezados = {QStringLiteral("Eje I"),        QStringLiteral("Eje J"),        QStringLiteral("vu I (tf/m²)"),
                         QStringLiteral("vu J (tf/m²)"), QStringLiteral("vc (tf/m²)"),   QStringLiteral("Verificación"),
                         QStringLiteral("Estribos"),     QStringLiteral("As mín (cm²)"), QStringLiteral("As mín viga (cm²)")};
  g.tabla.filas = {{"1", "2", "82.87", "83.59", "83.80", "", "E 3/8@29 2R", "0.00", "11.33"}};
  BloqueArmado b;
  b.grupos = {g};
  r.bloques = {b};
  // Counts the headings found, so that the test cannot pass by checking none; at the end it must
  // equal the nine headings.
  int vistas = 0;
  for (const PaginaReporte& p : ComponerPaginas(r).paginas)
    for (const PiezaPagina& pieza : p.piezas) {
      if (pieza.tipo != PiezaPagina::Tipo::Texto || pieza.letra != Letra::TablaNegrita) continue;
      // U+2060 is the word joiner, an invisible character that forbids a line break where it
      // stands. It is taken out before comparing with the heading as given.
      const QString visible = QString(pieza.texto).remove(QChar(0x2060));
      if (!g.tabla.encabezados.contains(visible)) continue;
      ++vistas;
      const QFont letra = FuenteLetra(pieza.letra);
      // A word wider than its column would have to be broken or run over the edge; half a point is
      // allowed for rounding.
      for (const QString& palabra : visible.split(QLatin1Char(' ')))
        EXPECT_LE(QFontMetricsF(letra).horizontalAdvance(palabra), pieza.rect.width() + 0.5) << palabra.toStdString();
      // Lays out the piece's text with its joiners still in, because they are what holds a unit
      // together at its slash. Removing them first would test other breaks than the printed ones.
      QTextLayout renglones(pieza.texto, letra);
      QTextOption opcion;
      opcion.setWrapMode(QTextOption::WordWrap);
      renglones.setTextOption(opcion);
      renglones.beginLayout();
      for (QTextLine l = renglones.createLine(); l.isValid(); l = renglones.createLine()) {
        l.setLineWidth(pieza.rect.width());
        // A line "vu I" followed by "(tf/m²)" passes, while a line "vu I (tf/" fails.
        const QString linea = pieza.texto.mid(l.textStart(), l.textLength()).remove(QChar(0x2060)).trimmed();
        EXPECT_FALSE(linea.endsWith(QLatin1Char('/'))) << visible.toStdString();
      }
      renglones.endLayout();
    }
  EXPECT_EQ(vistas, g.tabla.encabezados.size());
}

// A text value wider than the value's place and without a symbol (the one-pile cap's stirrups)
// prints whole, right-aligned as the numbers, between its label and its unit; a value that fits
// keeps its place.
TEST(PaginasReporte, FieldTextWiderThanItsPlacePrintsWhole) {
  GrupoArmado g;
  g.tipo = GrupoPlantilla::Tipo::Campos;
  // Two fields in two columns share one row, so the wide value also has a neighbour on its right.
  g.columnas = 2;
  ValorArmado estribos, cercos;
  estribos.etiqueta = QStringLiteral("Estribos");
  estribos.valor = QStringLiteral("E 1/2\"@15 2R");
  cercos.etiqueta = QStringLiteral("Cercos");
  cercos.valor = QStringLiteral("1/2\"@20");
  g.valores = {estribos, cercos};
  BloqueArmado b;
  b.grupos = {g};
  ReporteArmado r;
  r.bloques = {b};
  QList<PiezaPagina> valores, etiquetas;
  for (const PaginaReporte& p : ComponerPaginas(r).paginas)
    for (const PiezaPagina& pieza : p.piezas) {
      if (pieza.tipo != PiezaPagina::Tipo::Texto) continue;
      if (pieza.texto == estribos.valor || pieza.texto == cercos.valor) valores << pieza;
      if (pieza.texto == estribos.etiqueta) etiquetas << pieza;
    }
  // Guards the indexes below, which take valores[0] as the stirrups and valores[1] as the ties, in
  // the order the fields were added.
  ASSERT_EQ(valores.size(), 2);
  ASSERT_EQ(etiquetas.size(), 1);
  for (const PiezaPagina& v : valores)
    EXPECT_LE(QFontMetricsF(FuenteLetra(v.letra)).horizontalAdvance(v.texto), v.rect.width() + 0.5) << v.texto.toStdString();
  // The end of the label's printed text, not of its rectangle, which may be wider.
  const double finEtiqueta =
      etiquetas[0].rect.left() + QFontMetricsF(FuenteLetra(etiquetas[0].letra)).horizontalAdvance(etiquetas[0].texto);
  EXPECT_GT(valores[0].rect.left(), finEtiqueta) << "the value stays clear of its label";
  EXPECT_LT(valores[1].rect.width(), valores[0].rect.width()) << "a value that fits keeps its place";
}

// A column of fields lines up the decimal points of its numbers, whatever their decimals (a pile
// cap's G = 0.885 among its two-decimal neighbours, loads in three decimals over sizes in two);
// whole numbers and texts keep to the right edge.
TEST(PaginasReporte, FieldNumbersLineUpTheirDecimalPoints) {
  GrupoArmado g;
  g.tipo = GrupoPlantilla::Tipo::Campos;
  g.columnas = 2;
  // Fields fill the rows from left to right, so the left column holds 230.000, 0.885, 0.40 and 12,
  // and the right one 2.5 D, 1.25, -0.5 and 7.
  const char* valores[][2] = {{"230.000", "2.5 D"}, {"0.885", "1.25"}, {"0.40", "-0.5"}, {"12", "7"}};
  for (const auto& fila : valores)
    for (const char* v : fila) {
      ValorArmado x;
      x.etiqueta = QStringLiteral("Dato");
      x.simbolo = QStringLiteral("X");
      x.valor = QString::fromUtf8(v);
      x.unidad = QStringLiteral("m");
      g.valores << x;
    }
  BloqueArmado b;
  b.grupos = {g};
  ReporteArmado r;
  r.bloques = {b};
  // Keyed by text, which works because the eight values differ. The repeated label, symbol and
  // unit overwrite one another and are not looked up.
  std::map<QString, PiezaPagina> piezas;
  for (const PaginaReporte& p : ComponerPaginas(r).paginas)
    for (const PiezaPagina& pieza : p.piezas)
      if (pieza.tipo == PiezaPagina::Tipo::Texto) piezas[pieza.texto] = pieza;
  // Where a value's decimal point stands, or its right end when it has none.
  const auto punto = [&](const char* texto) {
    // The text ends at the right edge of its rectangle, so the point stands at that edge less the
    // width of the tail from the point on. The tail of "0.40" is shorter than that of "230.000",
    // so its rectangle must end further left for the points to meet. at() throws if the value was
    // not printed.
    const PiezaPagina& p = piezas.at(QString::fromUtf8(texto));
    EXPECT_TRUE(p.alineacion & Qt::AlignRight) << texto;
    const qsizetype i = p.texto.indexOf(QLatin1Char('.'));
    return p.rect.right() - (i < 0 ? 0.0 : QFontMetricsF(FuenteLetra(p.letra)).horizontalAdvance(p.texto.mid(i)));
  };
  const auto derecha = [&](const char* texto) { return piezas.at(QString::fromUtf8(texto)).rect.right(); };
  for (const char* v : {"0.885", "0.40"}) EXPECT_NEAR(punto(v), punto("230.000"), 0.5) << v;
  EXPECT_NEAR(derecha("12"), derecha("230.000"), 0.5) << "a whole number and the longest decimals keep to the edge";
  EXPECT_NEAR(punto("-0.5"), punto("1.25"), 0.5) << "the second column aligns its own numbers";
  // "2.5 D" contains a point but is a text, so it is held to the right edge, like the whole number
  // 7. That edge is given by 1.25, which has the most decimals in its column.
  for (const char* v : {"2.5 D", "7"}) EXPECT_NEAR(derecha(v), derecha("1.25"), 0.5) << v;
}

// A group title wider than the page (a table's title with its sign conventions) goes on in a
// second line, broken between words, and the group's body starts under it: never cut at the edge.
TEST(PaginasReporte, AGroupTitleWiderThanThePageWraps) {
  const QString largo = QStringLiteral(
      "Tramos: solicitaciones mayoradas y refuerzo longitudinal (momento positivo: tracción en la cara superior; "
      "cortante positivo hacia abajo, como en el diagrama)");
  GrupoArmado g;
  g.tipo = GrupoPlantilla::Tipo::Campos;
  g.titulo = largo;
  ValorArmado v;
  v.etiqueta = QStringLiteral("Dato");
  v.valor = QStringLiteral("1.00");
  g.valores = {v};
  BloqueArmado b;
  b.grupos = {g};
  ReporteArmado r;
  r.bloques = {b};
  const DocumentoPaginado d = ComponerPaginas(r);
  ASSERT_FALSE(d.paginas.isEmpty());
  // These point into the pages of d, which outlives them.
  const PiezaPagina* titulo = nullptr;
  const PiezaPagina* dato = nullptr;
  for (const PiezaPagina& p : d.paginas[0].piezas) {
    // The title must be one piece with its full text; the break into lines is left to the
    // word-wrap flag checked below.
    if (p.texto == largo) titulo = &p;
    if (p.texto == v.etiqueta) dato = &p;
  }
  ASSERT_NE(titulo, nullptr);
  ASSERT_NE(dato, nullptr);
  const QFontMetricsF fm(FuenteLetra(titulo->letra));
  // If the title fitted on one line, the checks that follow would hold without any wrapping.
  ASSERT_GT(fm.horizontalAdvance(largo), titulo->rect.width()) << "the title is wider than the page";
  EXPECT_TRUE(titulo->alineacion & Qt::TextWordWrap);
  // The height of 1e7 sets no limit, so only the width decides the breaks and the result is the
  // height of all the wrapped lines.
  const double alto = fm.boundingRect(QRectF(0, 0, titulo->rect.width(), 1e7), Qt::TextWordWrap, largo).height();
  EXPECT_GE(titulo->rect.height(), alto) << "room for every line";
  // Measured from the top of the title by the needed height, so a body placed as if the title had
  // one line would fail.
  EXPECT_GE(dato->rect.top(), titulo->rect.top() + alto) << "the body under the title";
}

}  // namespace
}  // namespace cimbra
