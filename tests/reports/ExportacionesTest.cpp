// The exports as other programs read them: the report workbook's widths, merges and page set-up,
// the RTF report's columns and page breaks, the grid's XML, workbook and HTML, the drawing's
// JPEG and the modes of the files written.
#include <gtest/gtest.h>
#include <sys/stat.h>


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <optional>

#include "BaseReporteFixture.h"
#include "core/engine/Caminos.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/LibroResultados.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/grid/InstantaneaGrid.h"
#include "platform/workbook/LectorXlsx.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/ExportacionGrid.h"
#include "reports/engine/LibroExportacion.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/PlantillaReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/SalidasReporte.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

class Exportaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(CaminoTrabajo());
    QString error;
    ASSERT_TRUE(prueba::LlenarBaseZapatas(ArchivoBaseReporte(), {}, &error)) << error.toStdString();
    salida_ = prueba::CarpetaNueva(QStringLiteral("exportaciones"));
  }
  QString salida_;
};

// "B4:F4" -> first and last column, 1-based.
std::pair<int, int> ColumnasDe(const QString& rango) {
  auto columna = [](const QString& ref) {
    int c = 0;
    for (const QChar ch : ref) {
      if (!ch.isLetter()) break;
      c = c * 26 + (ch.unicode() - 'A' + 1);
    }
    return c;
  };
  const QStringList partes = rango.split(QLatin1Char(':'));
  return {columna(partes.first()), columna(partes.last())};
}

int FilaDe(const QString& rango) {
  const QString ref = rango.section(QLatin1Char(':'), 0, 0);
  return ref.mid(ref.indexOf(QRegularExpression(QStringLiteral("\\d")))).toInt();
}

// Screen pixels of a column of the width written (7 per character of the Normal font).
int PixelesColumna(const QMap<int, double>& anchos, int c) { return int(std::lround(anchos.value(c, 8.43) * 7)); }

TEST_F(Exportaciones, ReportWorkbookCutsNoTextAndPrintsAsAReport) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const QString xlsx = salida_ + QStringLiteral("/Zapatas.xlsx");
  const ReporteArmado r = AbrirReporteIndice(0);
  ExportarReporte(r, SalidaReporte::Excel, xlsx);
  prueba::LectorXlsx x(xlsx);
  ASSERT_TRUE(x.valido());
  const QMap<int, double> anchos = x.AnchosColumna(1);
  const QMap<int, double> altos = x.AlturasFila(1);

  // Every text lies in a range at least as wide as the text; a wrapped one (table headings) at
  // least as wide as its widest word, in a row tall enough for its lines.
  int textos = 0, barras = 0;
  for (const auto& [texto, rango] : x.TextosConRango(1)) {
    const auto [c1, c2] = ColumnasDe(rango);
    int pixeles = 0;
    for (int c = c1; c <= c2; ++c) pixeles += PixelesColumna(anchos, c);
    const prueba::CeldaLeida celda = x.Celda(1, rango.section(QLatin1Char(':'), 0, 0));
    const bool negrita = celda.estilo.fuente.negrita;
    const double tamano = celda.estilo.fuente.tamano > 0 ? celda.estilo.fuente.tamano : 9;
    QString mostrado = texto;
    if (celda.tipo == QLatin1String("n"))  // the number as its format shows it
      mostrado = QString::number(texto.toDouble(), 'f', celda.estilo.formatoNumero.section(QLatin1Char('.'), 1).size());
    const double ancho = AnchoTextoArial(mostrado, tamano, negrita) * 96 / 72;
    if (celda.estilo.ajustar) {
      double palabra = 0;
      for (const QString& p : mostrado.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        palabra = std::max(palabra, AnchoTextoArial(p, tamano, negrita) * 96 / 72);
      EXPECT_LE(palabra, pixeles) << mostrado.toStdString() << " in " << rango.toStdString();
      const int lineas = int(std::ceil(ancho / (pixeles - 6)));
      EXPECT_GE(altos.value(FilaDe(rango)), 11.0 * lineas) << mostrado.toStdString();
    } else {
      EXPECT_LE(ancho, pixeles) << mostrado.toStdString() << " in " << rango.toStdString();
    }
    ++textos;
    if (texto.startsWith(QStringLiteral("ø"))) ++barras;
  }
  EXPECT_GT(textos, 100);
  EXPECT_GE(barras, 24) << "the bar tables of the three footings";

  // Portrait, one page wide, the heading rows on every page.
  const prueba::PaginaLeida p = x.Pagina(1);
  EXPECT_EQ(p.orientacion, QStringLiteral("portrait"));
  EXPECT_TRUE(p.ajustarAPagina);
  EXPECT_EQ(p.ajusteAncho, 1);
  EXPECT_EQ(p.ajusteAlto, 0);
  EXPECT_EQ(p.papel, r.papel == QLatin1String("A4") ? 9 : 1);
  EXPECT_EQ(x.FilasTitulos(1), QStringLiteral("$1:$3"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("A3")).valor, r.encabezado.titulo);

  // Each footing starts a page of its own, as in the PDF, where it does not fit after the last.
  QStringList inicios;
  for (const int fila : p.saltos) inicios << x.Celda(1, QStringLiteral("A%1").arg(fila + 1)).valor;
  EXPECT_EQ(inicios, (QStringList{QStringLiteral("ZAPATA TIPO: Z2"), QStringLiteral("ZAPATA TIPO: Z3")}));
}

// A list field whose word is a count (the pile cap's piles: "1", "10", "6 hex.") is a number in
// the workbook, its words after the number kept by the cell's format; other words stay texts.
TEST(ExportacionXlsx, ListCountsAreNumbers) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  QString pilotes;
  for (const GrupoPlantilla& g : CargarPlantilla(ArchivoPlantilla(QStringLiteral("Cabezales"))).grupos)
    for (const CampoPlantilla& c : g.campos)
      if (c.campo == QLatin1String("NP")) pilotes = c.formato;
  ASSERT_TRUE(pilotes.startsWith(QStringLiteral("lista:"))) << pilotes.toStdString();
  struct Caso {
    const char* etiqueta;
    QVariant dato;
    QString formato;
    const char* tipo;
    const char* valor;
    const char* formatoNumero;
  };
  const Caso casos[] = {
      {"Un pilote", 0, pilotes, "n", "1", "0"},
      {"Diez pilotes", 10, pilotes, "n", "10", "0"},
      {"Seis en hexágono", 5, pilotes, "n", "6", "0\" hex.\""},
      {"Separación", 0, QStringLiteral("lista:2.5 D|3.0 D"), "s", "2.5 D", ""},
      {"Tipo de falla", 1, QStringLiteral("lista:General|Local"), "s", "Local", ""},
  };
  GrupoArmado g;
  g.columnas = 1;
  for (const Caso& c : casos)
    g.valores.append({QString::fromUtf8(c.etiqueta), QString(), FormatearValor(c.dato, c.formato), QString(), false,
                      c.dato, c.formato});
  ReporteArmado r;
  r.encabezado.titulo = QStringLiteral("CABEZALES");
  r.bloques = {BloqueArmado{QStringLiteral("CABEZAL TIPO: C-1"), QStringLiteral("C-1"), {g}}};
  const QString xlsx = prueba::CarpetaNueva(QStringLiteral("lista-xlsx")) + QStringLiteral("/C.xlsx");
  ExportarReporte(r, SalidaReporte::Excel, xlsx);
  prueba::LectorXlsx x(xlsx);
  ASSERT_TRUE(x.valido());
  const auto textos = x.TextosConRango(1);
  for (const Caso& c : casos) {
    // The value is the next cell on its label's row.
    QString celda;
    for (qsizetype i = 0; i + 1 < textos.size(); ++i)
      if (textos[i].first == QString::fromUtf8(c.etiqueta) && FilaDe(textos[i + 1].second) == FilaDe(textos[i].second))
        celda = textos[i + 1].second.section(QLatin1Char(':'), 0, 0);
    ASSERT_FALSE(celda.isEmpty()) << c.etiqueta;
    const prueba::CeldaLeida leida = x.Celda(1, celda);
    EXPECT_EQ(leida.tipo, QString::fromLatin1(c.tipo)) << c.etiqueta;
    EXPECT_EQ(leida.valor, QString::fromUtf8(c.valor)) << c.etiqueta;
    if (leida.tipo == QLatin1String("n")) {
      EXPECT_EQ(leida.estilo.formatoNumero, QString::fromUtf8(c.formatoNumero)) << c.etiqueta;
    }
  }
}

// Identifiers that are whole numbers (the rigid strip's axes, the flexible mat's load cases) are
// numbers in the workbook; names, codes with leading zeros and texts the template marks as texts
// stay texts.
TEST(ExportacionXlsx, IdentifierNumbersAreNumbers) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const auto formatoDe = [](const char* plantilla, const char* titulo) {
    std::optional<QString> formato;
    for (const GrupoPlantilla& g : CargarPlantilla(ArchivoPlantilla(QString::fromUtf8(plantilla))).grupos)
      for (const ColumnaPlantilla& c : g.tabla.columnas)
        if (c.titulo == QString::fromUtf8(titulo)) formato = c.formato;
    return formato;
  };
  struct Caso {
    const char* que;
    std::optional<QString> formato;
    const char* texto;
    const char* tipo;
  };
  const Caso casos[] = {
      {"rigid strip, span's first axis", formatoDe("Corridas", "Eje I"), "3", "n"},
      {"rigid strip, span's last axis", formatoDe("Corridas", "Eje J"), "12", "n"},
      {"rigid strip, column's axis", formatoDe("Corridas", "Eje"), "1", "n"},
      {"flexible mat, load case", formatoDe("LosaFResultados", "Caso"), "4", "n"},
      {"an axis named by a letter", QString(), "A", "s"},
      {"a code with a leading zero", QString(), "007", "s"},
      {"a case name the template keeps as text", formatoDe("LosaFResultados", "Nombre del caso"), "2", "s"},
  };
  GrupoArmado g;
  g.tipo = GrupoPlantilla::Tipo::Tabla;
  QStringList fila;
  QVariantList datos;
  for (const Caso& c : casos) {
    ASSERT_TRUE(c.formato.has_value()) << c.que << ": no such column in its template";
    g.tabla.encabezados << QString::fromUtf8(c.que);
    g.tabla.numericas << false;
    g.tabla.formatos << *c.formato;
    fila << QString::fromUtf8(c.texto);
    datos << QString::fromUtf8(c.texto);
  }
  g.tabla.filas << fila;
  g.tabla.datos << datos;
  ReporteArmado r;
  r.encabezado.titulo = QStringLiteral("EJES");
  r.bloques = {BloqueArmado{QStringLiteral("FRANJA: F-1"), QStringLiteral("F-1"), {g}}};
  const QString xlsx = prueba::CarpetaNueva(QStringLiteral("ejes-xlsx")) + QStringLiteral("/E.xlsx");
  ExportarReporte(r, SalidaReporte::Excel, xlsx);
  prueba::LectorXlsx x(xlsx);
  ASSERT_TRUE(x.valido());
  const auto textos = x.TextosConRango(1);
  for (const Caso& c : casos) {
    // The value is the cell under its heading.
    QString celda;
    for (const auto& [texto, rango] : textos)
      if (texto == QString::fromUtf8(c.que)) {
        const QString arriba = rango.section(QLatin1Char(':'), 0, 0);
        celda = arriba.left(arriba.indexOf(QRegularExpression(QStringLiteral("\\d")))) + QString::number(FilaDe(rango) + 1);
      }
    ASSERT_FALSE(celda.isEmpty()) << c.que;
    const prueba::CeldaLeida leida = x.Celda(1, celda);
    EXPECT_EQ(leida.tipo, QString::fromLatin1(c.tipo)) << c.que << " in " << celda.toStdString();
    EXPECT_EQ(leida.valor, QString::fromUtf8(c.texto)) << c.que;
  }
}

TEST_F(Exportaciones, DrawingWorkbookPicturesArePrintSharpWholeAndNeverCutByAPage) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const QString xlsx = salida_ + QStringLiteral("/Graficos.xlsx");
  const ReporteArmado r = AbrirReporte(QStringLiteral("GraficoDirectas"));
  ExportarReporte(r, SalidaReporte::Excel, xlsx);
  prueba::LectorXlsx x(xlsx);
  ASSERT_TRUE(x.valido());
  const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
  ASSERT_EQ(imagenes.size(), 6);
  const prueba::PaginaLeida p = x.Pagina(1);
  const int columnas = x.AnchosColumna(1).size();
  for (int i = 0; i < imagenes.size(); ++i) {
    const prueba::ImagenLeida& im = imagenes[i];
    for (const int salto : p.saltos)  // a break before row `salto` (0-based salto - 1)
      EXPECT_FALSE(salto - 1 > im.fila1 && salto - 1 <= im.fila2) << "picture " << i << " cut before row " << salto;
    EXPECT_LT(im.columna2, columnas) << "inside the page's width";
    if (i > 0) { EXPECT_GT(im.fila1, imagenes[i - 1].fila2) << "pictures one under another, none over another"; }
  }
  EXPECT_EQ(p.saltos.size(), 5) << "one drawing per page, as in the PDF";
  // The stored pictures are the print-resolution copies, cut to the drawing: well above 200 dpi.
  int png = 0;
  for (const QString& m : x.Miembros()) {
    if (!m.startsWith(QStringLiteral("xl/media/"))) continue;
    const QImage im = QImage::fromData(x.Parte(m));
    ASSERT_FALSE(im.isNull());
    const double pulgadas = imagenes[png].anchoEmu / 914400.0;
    EXPECT_GT(im.width() / pulgadas, 200.0) << m.toStdString();
    ++png;
  }
  EXPECT_EQ(png, 6);
}

// A drawing report of one picture, written as a workbook from the upright report: the sheet
// turns on its side only where that prints the picture's smallest text larger and upright it
// would print under 8 points; printed, that text is measured from the drawing and the picture's
// size on the sheet.
TEST_F(Exportaciones, ADrawingWorkbookTurnsOnItsSideWhereThatKeepsItsPicturesTextReadable) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  struct Caso {
    const char* que;
    int ancho, alto;    // the drawing, pixels, drawn edge to edge
    double puntosMin;   // what its smallest text prints at, at least
    const char* orientacion;
  };
  const Caso casos[] = {
      {"a wide, low drawing (a strip's diagrams)", 760, 300, 8.0, "landscape"},
      {"a drawing that reads upright", 560, 640, 8.0, "portrait"},
      // on its side the page is too low for it: smaller still
      {"a tall drawing whose text is small either way", 700, 760, 6.75, "portrait"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Superficie pantalla(c.ancho, c.alto), impresion(c.ancho, c.alto);
    impresion.FijarResolucion(4);
    for (Superficie* s : {&pantalla, &impresion}) {
      s->FijarFontSize(7);  // 9 pixels, the drawings' smallest text
      LineaSimple(*s, 0, 0, c.ancho - 1, c.alto - 1, 0);
      TextoRotado(*s, QStringLiteral("Progresiva (m)"), 20, c.alto / 2, 0);
    }
    const double puntos = pantalla.PuntosTextoMenor();
    {
      Conexion conexion;
      AbrirConexion(conexion, ArchivoBaseReporte());
      ASSERT_TRUE(conexion.ejecutar(QStringLiteral("DELETE FROM Grafico")));
      Registros graficos;
      AbrirRecordset(conexion, graficos, QStringLiteral("Grafico"));
      ASSERT_TRUE(AgregarGraficoReporte(graficos, 1, pantalla.Imagen(), QStringLiteral("FL-1"), QStringLiteral("Diagramas"),
                                        impresion.Imagen()));
    }
    const QString xlsx = prueba::CarpetaNueva(QStringLiteral("graficos-lado")) + QStringLiteral("/G.xlsx");
    ExportarReporte(AbrirReporte(QStringLiteral("Grafico")), SalidaReporte::Excel, xlsx);
    prueba::LectorXlsx x(xlsx);
    ASSERT_TRUE(x.valido());
    const prueba::PaginaLeida p = x.Pagina(1);
    EXPECT_EQ(p.orientacion.toStdString(), c.orientacion);
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), 1);
    // Fitted one page wide, a sheet no wider than the page prints at its own size.
    const double anchoHoja = x.AnchosColumna(1).size() * PixelesAnchoColumna(3);
    EXPECT_LE(anchoHoja, (p.orientacion == QLatin1String("landscape") ? 10.0 : 7.5) * 96);
    const QImage guardada = QImage::fromData(x.Parte(QStringLiteral("xl/media/image1.png")));
    ASSERT_FALSE(guardada.isNull());
    const double mostrada = imagenes[0].anchoEmu / 9525.0 / (guardada.width() / 4.0);
    EXPECT_GE(puntos * mostrada, c.puntosMin - 1e-9) << "printed at " << mostrada << " of its size";
    for (const int salto : p.saltos) EXPECT_FALSE(salto - 1 > imagenes[0].fila1 && salto - 1 <= imagenes[0].fila2);
  }
}

TEST(LibroResultados, PicturesNeverCoverEachOtherAndTheSheetPrintsOnePageWide) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("TIPO ( Z-1 )");
  d.titulo = QStringLiteral("ANÁLISIS Y DISEÑO DE ZAPATAS");
  QImage vista(2800, 3200, QImage::Format_RGB32);  // a 700 x 800 view drawn at 4x
  vista.fill(Qt::white);
  // Anchored as the design windows anchor their views, D7, J7, P7 ...: six default columns apart,
  // less than one view's width. Printed one page wide on a Letter page on its side (10 inches
  // between the margins), the sheet may be at most 10 × 96 × 10 / 8 pixels wide for its 10-point
  // text to print at 8 points or more: from the second view on, pictures go down the sheet.
  struct Caso {
    int vistas;
    const char* que;
  };
  const Caso casos[] = {{2, "the isolated footing's two views"}, {6, "a wall's six views"}};
  for (const Caso& c : casos) {
    d.imagenes.clear();
    for (int k = 0; k < c.vistas; ++k) d.imagenes.push_back({7, 4 + 6 * k, QString(), vista, 0.25});
    LibroExcel libro;
    ConstruirLibroResultados(libro, d, QStringLiteral("Análisis"), {QStringLiteral("TIPO: Z-1"), QString()});
    const QString archivo = prueba::CarpetaNueva(QStringLiteral("libro")) + QStringLiteral("/L.xlsx");
    GuardarLibroExportacion(libro, archivo);
    prueba::LectorXlsx x(archivo);
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), c.vistas) << c.que;
    EXPECT_EQ(imagenes[0].columna1, 3) << "the first stays at D";
    // Its end cell counts the sheet's 20-point rows as the spreadsheet draws them, 26 pixels
    // each, also the rows that hold the sheet's text (not 20 pixels, as 15-point rows): 800
    // pixels down from row 7 end 20 pixels into row 37.
    EXPECT_EQ(imagenes[0].fila1, 6);
    EXPECT_EQ(imagenes[0].fila2, 6 + 800 / 26);
    EXPECT_NEAR(imagenes[0].desplazamientoFila2Emu, 800 % 26 * 9525, 9525);
    const QMap<int, double> anchos = x.AnchosColumna(1);
    auto izquierda = [&](int columna0) {
      double px = 0;
      for (int k = 1; k <= columna0; ++k) px += PixelesAnchoColumna(anchos.value(k, 8.43));
      return px;
    };
    double derecha = 0;
    for (int k = 0; k < c.vistas; ++k) {
      const prueba::ImagenLeida& i = imagenes[k];
      EXPECT_NEAR(i.anchoEmu, 700 * 9525, 7000) << "shown at screen size (the PNG says 96.01 dpi)";
      EXPECT_NEAR(i.altoEmu, 800 * 9525, 8000);
      derecha = std::max(derecha, izquierda(i.columna1) + i.anchoEmu / 9525.0);
      if (k > 0) {
        EXPECT_EQ(i.columna1, imagenes[0].columna1) << c.que << ": view " << k << " under the first";
        EXPECT_GT(i.fila1, imagenes[k - 1].fila2) << c.que << ": view " << k << " below the one before";
      }
    }
    EXPECT_GE(10 * 96 / derecha * 10, 8.0) << c.que << ": printed text in points";
    const prueba::PaginaLeida p = x.Pagina(1);
    EXPECT_EQ(p.orientacion, QStringLiteral("landscape"));
    EXPECT_TRUE(p.ajustarAPagina);
    EXPECT_EQ(p.ajusteAncho, 1);
    EXPECT_EQ(p.ajusteAlto, 0);
    EXPECT_EQ(x.FilasTitulos(1), QString()) << c.que << ": no rows repeat on the printed pages";
  }
}

// A white view with its corners marked, so that trimming its blank margins keeps it whole.
QImage VistaConEsquinas(int ancho, int alto) {
  QImage vista(ancho, alto, QImage::Format_RGB32);
  vista.fill(Qt::white);
  vista.setPixel(0, 0, qRgb(0, 0, 0));
  vista.setPixel(ancho - 1, alto - 1, qRgb(0, 0, 0));
  return vista;
}

// Views kept at their cells (the strip, beam and wall workbooks) keep their drawing scale: where
// a view of the columns to the left reaches into a view's column, the views of that column move
// right to the first column clear of it; a view clear already, or under another in its own
// column, stays at its cell.
TEST(LibroResultados, ViewsAtTheirCellsKeepTheirScaleAndMoveClearOfTheOnesBefore) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const QImage vista = VistaConEsquinas(2000, 1200);  // a 500 x 300 view drawn at 4x
  struct Caso {
    std::vector<QPoint> celdas;  // (row, column) of each view
    QStringList anclas;
    const char* que;
  };
  // Columns A to C take 477 pixels and the others 64 each: a 500-pixel view at D ends at 977,
  // past I, J and K, so the one anchored at I goes to L (989), 6 pixels or more clear of it.
  const Caso casos[] = {
      {{{7, 4}, {7, 9}}, {"D7", "L7"}, "the second view would cover the first: it moves right"},
      {{{7, 4}, {7, 13}}, {"D7", "M7"}, "the second clear of the first: both at their cells"},
      {{{7, 4}, {30, 4}}, {"D7", "D30"}, "under the first, in other rows: at its cell"},
      {{{7, 4}, {7, 9}, {7, 14}}, {"D7", "L7", "T7"}, "each moves only as far as the one before it takes"},
  };
  for (const Caso& c : casos) {
    DisenoLibroResultados d;
    d.nombreHoja = QStringLiteral("TIPO ( F-1 )");
    d.imagenesEnSuCelda = true;
    for (const QPoint& celda : c.celdas) d.imagenes.push_back({celda.x(), celda.y(), QString(), vista, 0.25});
    LibroExcel libro;
    ConstruirLibroResultados(libro, d, QStringLiteral("Análisis"), {QStringLiteral("FRANJA: F-1"), QString()});
    const QString archivo = prueba::CarpetaNueva(QStringLiteral("en-su-celda")) + QStringLiteral("/L.xlsx");
    GuardarLibroExportacion(libro, archivo);
    prueba::LectorXlsx x(archivo);
    EXPECT_EQ(x.AnclasImagenes(1), c.anclas) << c.que;
    for (const prueba::ImagenLeida& i : x.Imagenes(1)) {
      EXPECT_NEAR(i.anchoEmu, 500 * 9525, 7000) << c.que << ": at its drawing scale";
      EXPECT_NEAR(i.altoEmu, 300 * 9525, 7000) << c.que;
    }
  }
}

// An export to a folder it may not write in says so in Spanish, naming the file and the folder
// (the folder alone once left the user to guess which export failed).
TEST_F(Exportaciones, AFolderThatTakesNoFileIsNamedInSpanish) {
  const ReporteArmado r = AbrirReporteIndice(0);
  const std::pair<SalidaReporte, QString> casos[] = {
      {SalidaReporte::Html, QStringLiteral("/sys/R.html")},  // not even the administrator writes here
      {SalidaReporte::Pdf, QStringLiteral("/sys/R.pdf")},
      {SalidaReporte::Rtf, QStringLiteral("/sys/R.rtf")},
  };
  for (const auto& [salida, archivo] : casos) {
    SCOPED_TRACE(archivo.toStdString());
    QString mensaje;
    try {
      ExportarReporte(r, salida, archivo);
    } catch (const ErrorReporte& e) {
      mensaje = e.Descripcion();
    }
    EXPECT_EQ(mensaje, "No se pudo escribir el archivo " + archivo + ". Permiso denegado: no se puede escribir en la carpeta /sys");
  }
}

// Pictures down a sheet printed one page wide: a row break comes before each picture that would
// run past its page's foot, and none where the picture fits. Landscape Letter at 100 % holds 525.6
// points down; the title rows take 97, then each row 20 (a 300-pixel picture spans 231 points).
TEST(LibroResultados, APictureThatWouldCrossAPageFootStartsTheNextPage) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const QImage vista = VistaConEsquinas(1600, 1200);  // a 400 x 300 view drawn at 4x
  struct Caso {
    std::vector<int> filas;
    bool enSuCelda;
    QList<int> saltos;
    const char* que;
  };
  const Caso casos[] = {
      {{7, 25, 45}, true, {25, 45}, "the second view would cross page 1's foot at 517 points, the third page 2's"},
      {{7, 30}, true, {}, "the second view starts on page 2 and fits there"},
      {{7}, true, {}, "one view that fits"},
      // Placed in bands, each view hangs from row 7 under the one before: the first fits page 1,
      // the second, whose top lands in row 19, would cross its foot, the third fits page 2.
      {{7, 25, 45}, false, {19}, "views in bands, the second would cross page 1's foot"},
  };
  for (const Caso& c : casos) {
    DisenoLibroResultados d;
    d.nombreHoja = QStringLiteral("TIPO ( Z-1 )");
    d.imagenesEnSuCelda = c.enSuCelda;
    for (int fila : c.filas) d.imagenes.push_back({fila, 4, QString(), vista, 0.25});
    LibroExcel libro;
    ConstruirLibroResultados(libro, d, QStringLiteral("Análisis"), {QStringLiteral("TIPO: Z-1"), QString()});
    const QString archivo = prueba::CarpetaNueva(QStringLiteral("saltos")) + QStringLiteral("/L.xlsx");
    GuardarLibroExportacion(libro, archivo);
    prueba::LectorXlsx x(archivo);
    const prueba::PaginaLeida p = x.Pagina(1);
    EXPECT_EQ(p.ajusteAncho, 1) << c.que;
    EXPECT_EQ(p.saltos, c.saltos) << c.que;
  }
}

// RTF cell texts as the reader shows them (control words dropped, \uN decoded).
QString TextoRtf(QByteArray c) {
  QString t;
  for (int i = 0; i < c.size(); ++i) {
    if (c[i] == '\\') {
      const auto m = QRegularExpression(QStringLiteral("^\\\\(u-?\\d+\\??|[a-z]+-?\\d* ?|[\\\\{}])"))
                         .match(QString::fromLatin1(c.mid(i, 20)));
      if (!m.hasMatch()) continue;
      const QString w = m.captured(1);
      if (w.startsWith(QLatin1Char('u')) && w.size() > 1 && (w[1].isDigit() || w[1] == QLatin1Char('-')))
        t += QChar(ushort(w.mid(1).remove(QLatin1Char('?')).toInt()));
      else if (w.size() == 1)
        t += w;
      i += int(m.capturedLength()) - 1;
    } else if (c[i] != '{' && c[i] != '}' && c[i] != '\n') {
      t += QLatin1Char(c[i]);
    }
  }
  return t.trimmed();
}

TEST_F(Exportaciones, RtfColumnsFitTheirTextsAndElementsBreakPagesAsInThePdf) {
  const ReporteArmado r = AbrirReporteIndice(0);
  const QString rtf = salida_ + QStringLiteral("/Zapatas.rtf");
  ExportarReporte(r, SalidaReporte::Rtf, rtf);
  QFile f(rtf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();

  // Every row: its cells' right edges, then its cells. No text outside a table heading is wider
  // than its cell (70 twips of air each side); heading words fit too.
  int filas = 0, simbolos = 0;
  for (qsizetype i = b.indexOf("\\trowd"); i >= 0; i = b.indexOf("\\trowd", i + 1)) {
    const qsizetype fin = b.indexOf("\\row\n", i);
    const QByteArray fila = b.mid(i, fin - i);
    const bool cabecera = fila.contains("\\trhdr");
    QList<int> bordes{0};
    for (const auto& m : QRegularExpression(QStringLiteral("\\\\cellx(\\d+)")).globalMatch(QString::fromLatin1(fila)))
      bordes << m.captured(1).toInt();
    const QList<QByteArray> celdas = fila.mid(fila.indexOf("\\pard")).split('\n');
    int c = 0;
    for (const QByteArray& celda : celdas) {
      if (!celda.endsWith("\\cell")) continue;
      const QString texto = TextoRtf(celda.left(celda.size() - 5).mid(celda.indexOf(' ')));
      const int ancho = bordes.value(c + 1) - bordes.value(c) - 140;
      const bool negrita = cabecera || celda.contains("\\b ");
      if (cabecera) {
        for (const QString& p : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
          EXPECT_LE(AnchoTextoArial(p, 9, true) * 20, ancho) << p.toStdString();
      } else {
        EXPECT_LE(AnchoTextoArial(texto, 9, negrita) * 20, ancho) << texto.toStdString();
      }
      if (texto == QStringLiteral("as mín") || texto == QStringLiteral("Qadm")) ++simbolos;
      ++c;
    }
    ++filas;
  }
  EXPECT_GT(filas, 50);
  EXPECT_GE(simbolos, 2);

  // An element the PDF starts on a fresh page starts one in the RTF; an element that fits on a
  // page keeps its rows together.
  const DocumentoPaginado pdf = ComponerPaginas(r);
  int nuevas = 0;
  for (bool abre : pdf.bloqueAbrePagina) nuevas += abre ? 1 : 0;
  EXPECT_EQ(b.count("\\pagebb"), nuevas);
  EXPECT_GE(nuevas, 2);
  const qsizetype z2 = b.indexOf("ZAPATA TIPO: Z2"), z3 = b.indexOf("ZAPATA TIPO: Z3");
  const QByteArray bloque = b.mid(z2, z3 - z2);
  EXPECT_EQ(bloque.count("\\trowd"), bloque.count("\\trkeepfollow") + 1) << "every row but the last keeps with the next";
}

// A table longer than a page, in the general data and in an element: the RTF breaks its pages
// where the PDF does and writes the headings again on each (LibreOffice ignores \trhdr).
TEST(ExportacionRtf, LongTablesRepeatTheirHeadingsWhereThePdfBreaks) {
  GrupoArmado tabla;
  tabla.tipo = GrupoPlantilla::Tipo::Tabla;
  tabla.titulo = QStringLiteral("Reacciones");
  tabla.tabla.encabezados = {QStringLiteral("Junta"), QStringLiteral("Ry (tf)")};
  tabla.tabla.numericas = {false, true};
  for (int k = 1; k <= 120; ++k) tabla.tabla.filas.append({QString::number(k), QString::number(k * 1.5, 'f', 2)});
  ReporteArmado r;
  r.encabezado.titulo = QStringLiteral("REPORTE DE PRUEBA");
  r.generales = {tabla};
  r.bloques = {BloqueArmado{QStringLiteral("LOSA TIPO: L-1"), QStringLiteral("L-1"), {tabla}}};
  const DocumentoPaginado pdf = ComponerPaginas(r);
  QList<int> cortes(2, 0);
  for (const DocumentoPaginado::CorteTabla& c : pdf.cortesTabla) ++cortes[c.bloque + 1];
  EXPECT_GE(cortes[0], 1) << "the general data's table runs over a page";
  EXPECT_GE(cortes[1], 1) << "the element's table runs over a page";

  const QString archivo = prueba::CarpetaNueva(QStringLiteral("rtf-largo")) + QStringLiteral("/R.rtf");
  EscribirRtf(r, archivo);
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  EXPECT_EQ(b.count("\\trhdr"), 2 + pdf.cortesTabla.size()) << "each table's headings, and again at each break";
  EXPECT_EQ(b.count("(continuaci"), cortes[1]) << "the element's title marked as continued";
  // Each break starts a page, and the headings follow it before the next data row.
  for (qsizetype i = b.indexOf("\\pagebb\\keepn\\sa60"); i >= 0; i = b.indexOf("\\pagebb\\keepn\\sa60", i + 1)) {
    const qsizetype fila = b.indexOf("\\trowd", i);
    EXPECT_LT(b.indexOf("\\trhdr", fila), b.indexOf("\\row\n", fila)) << "the first row after the break is a heading row";
  }
}

// Elements longer than a page made of fields, as a wall's report is: the RTF starts a page
// wherever the PDF does, each with the element's title marked as continued and then what the
// PDF's page begins with; an element whose title bar itself goes to a new page begins there.
TEST(ExportacionRtf, LongElementsOfFieldsBreakWhereThePdfDoes) {
  BloqueArmado muro{QStringLiteral("MURO EJE A"), QStringLiteral("M-1"), {}};
  for (int k = 1; k <= 8; ++k) {
    GrupoArmado g;
    g.titulo = QStringLiteral("Grupo %1").arg(k, 2, 10, QLatin1Char('0'));
    for (int v = 1; v <= 12; ++v)
      g.valores.append({QStringLiteral("Campo %1.%2").arg(k, 2, 10, QLatin1Char('0')).arg(v, 2, 10, QLatin1Char('0')),
                        QStringLiteral("x"), QStringLiteral("1.00"), QStringLiteral("m"), true, 1.0, QStringLiteral("0.00")});
    muro.grupos.append(g);
  }
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("rtf-campos"));
  bool barraArriba = false;
  // With general data of 1 to 60 lines before it, the element starts at every height of page 1.
  for (int lineas = 0; lineas <= 60; ++lineas) {
    SCOPED_TRACE(lineas);
    ReporteArmado r;
    r.encabezado.titulo = QStringLiteral("REPORTE DE MUROS EN CANTILEVER");
    if (lineas > 0) {
      GrupoArmado texto;
      texto.tipo = GrupoPlantilla::Tipo::Texto;
      QStringList t;
      for (int k = 1; k <= lineas; ++k) t << QStringLiteral("Línea %1").arg(k);
      texto.texto = t.join(QLatin1Char('\n'));
      r.generales = {texto};
    }
    r.bloques = {muro};
    const DocumentoPaginado pdf = ComponerPaginas(r);
    ASSERT_GE(pdf.paginas.size(), 2);
    const QString archivo = carpeta + QStringLiteral("/M%1.rtf").arg(lineas);
    EscribirRtf(r, archivo);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.count("\\pagebb"), pdf.paginas.size() - 1);
    // After each break, the first line of the element or the general data is the one the PDF's
    // page begins with (the continued title aside).
    static const QRegularExpression pdfLinea(QStringLiteral("^(Grupo \\d+|Campo [\\d.]+|MURO EJE A|L\u00ednea \\d+)$"));
    static const QRegularExpression rtfLinea(
        QStringLiteral("Grupo \\d+|Campo [\\d.]+|MURO EJE A(?! \\(continuaci)|L\\\\u237\\?nea \\d+"));
    qsizetype corte = -1;
    for (int p = 1; p < pdf.paginas.size(); ++p) {
      corte = b.indexOf("\\pagebb", corte + 1);
      QString primero;
      for (const PiezaPagina& pieza : pdf.paginas[p].piezas)
        if (pieza.tipo == PiezaPagina::Tipo::Texto && pdfLinea.match(pieza.texto).hasMatch()) {
          primero = pieza.texto;
          break;
        }
      const QRegularExpressionMatch m = rtfLinea.match(QString::fromLatin1(b), corte);
      ASSERT_TRUE(m.hasMatch()) << "page " << p + 1;
      const QString siguiente = m.captured(0).replace(QStringLiteral("\\u237?"), QStringLiteral("\u00ed"));
      EXPECT_EQ(siguiente, primero) << "page " << p + 1;
      barraArriba = barraArriba || primero == QStringLiteral("MURO EJE A");
    }
  }
  EXPECT_TRUE(barraArriba) << "some height sends the element's title bar itself to page 2";
}

// A grid of three columns: two header rows, the lower one holding units, two spanning headings,
// a negative red number and a coloured cell.
InstantaneaGrid GridDePrueba() {
  InstantaneaGrid g;
  g.columnas = 5;
  g.filas = 3;
  g.filasEncabezado = 2;
  g.fuente = QFont(QStringLiteral("Sans Serif"), 9);
  g.anchosColumna = {40, 80, 70, 70, 70, 70};
  g.altosFila = {0, 20, 20, 20};
  g.altosEncabezado = {24, 24};
  g.encabezado = {{1, 1, 2, 1, QStringLiteral("Elemento")},  {1, 2, 1, 2, QStringLiteral("Momentos")},
                  {1, 4, 2, 1, QStringLiteral("3 Cargas")},  {1, 5, 2, 1, QStringLiteral("xml Nota")},
                  {2, 2, 1, 1, QStringLiteral("tf·m")},      {2, 3, 1, 1, QStringLiteral("tf·m")}};
  for (int f = 1; f <= g.filas; ++f)
    for (int c = 1; c <= g.columnas; ++c) {
      CeldaInstantanea k;
      if (c == 1) {
        k.texto = QStringLiteral("Z%1").arg(f);
      } else {
        k.formato.tipo = TipoCelda::Numero;
        k.formato.horizontal = AlineacionH::Derecha;
        k.formato.numero.negativosEnRojo = true;
        k.numero = (f == 2 && c == 3) ? -1.25 : f + c / 10.0;
        k.texto = QString::number(*k.numero, 'f', 2);
      }
      if (f == 3 && c == 1) k.formato.fondo = QColor(255, 236, 185);
      g.celdas.push_back(k);
    }
  return g;
}

TEST(ExportacionGrid, XmlNamesElementsFromTheHeadingsAndStartsWithTheHeaderRows) {
  const InstantaneaGrid g = GridDePrueba();
  // The spanning heading is shared, so the row below names each of its columns; the units row
  // never does where the heading alone is unique.
  EXPECT_EQ(NombresElementosXml(g), (QStringList{QStringLiteral("Elemento"), QStringLiteral("Momentos_tf_m"),
                                                 QStringLiteral("Momentos_tf_m_2"), QStringLiteral("_3_Cargas"),
                                                 QStringLiteral("_xml_Nota")}));
  const QString archivo = prueba::CarpetaNueva(QStringLiteral("xml")) + QStringLiteral("/G.xml");
  ExportarGridXml(g, archivo);
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader x(&f);
  int registros = 0;
  QList<QStringList> textos;  // of each record
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == u"collection_element") {
      ++registros;
      textos.append(QStringList());
    } else if (x.name() != u"root_element") {
      if (registros == 1) {
        EXPECT_EQ(x.name().toString(), NombresElementosXml(g).value(int(textos.last().size())));
      }
      textos.last() << x.readElementText();
    }
  }
  ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
  // The two header rows in order, a spanning heading at its first column, then the three rows.
  ASSERT_EQ(registros, 5);
  EXPECT_EQ(textos[0], (QStringList{QStringLiteral("Elemento"), QStringLiteral("Momentos"), QString(),
                                    QStringLiteral("3 Cargas"), QStringLiteral("xml Nota")}));
  EXPECT_EQ(textos[1], (QStringList{QString(), QStringLiteral("tf·m"), QStringLiteral("tf·m"), QString(), QString()}));
  EXPECT_EQ(textos[2].first(), QStringLiteral("Z1"));
  EXPECT_EQ(textos[4].first(), QStringLiteral("Z3"));
}

TEST(ExportacionGrid, WorkbookMergesHeadingsAndHtmlKeepsColoursFontAndTitle) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const InstantaneaGrid g = GridDePrueba();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("gridx"));
  ExportarGridExcel(g, carpeta + QStringLiteral("/G.xlsx"));
  prueba::LectorXlsx x(carpeta + QStringLiteral("/G.xlsx"));
  ASSERT_TRUE(x.valido());
  const QStringList merges = x.Combinaciones(1);
  for (const char* m : {"A1:A2", "B1:C1", "D1:D2", "E1:E2"}) EXPECT_TRUE(merges.contains(QLatin1String(m))) << m;
  EXPECT_EQ(x.Celda(1, QStringLiteral("B1")).valor, QStringLiteral("Momentos"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C4")).valor, QStringLiteral("-1.25"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C4")).estilo.fuente.color, QStringLiteral("FFFF0000")) << "negative in red";
  EXPECT_NE(x.Celda(1, QStringLiteral("C3")).estilo.fuente.color, QStringLiteral("FFFF0000"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("A5")).estilo.relleno, QStringLiteral("FFFFECB9"));

  ExportarGridHtml(g, carpeta + QStringLiteral("/Resultados.htm"), false);
  QFile f(carpeta + QStringLiteral("/Resultados.htm"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString h = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(h.contains(QStringLiteral("<title>Resultados</title>")));
  EXPECT_TRUE(h.contains(QStringLiteral("font-family:'Sans Serif',sans-serif")));
  EXPECT_FALSE(h.contains(QStringLiteral("font-family:Sans Serif")));
  const QRegularExpression negativo(QStringLiteral("color:#ff0000[^>]*>-1\\.25<"));
  EXPECT_TRUE(h.contains(negativo));
  EXPECT_EQ(h.count(QStringLiteral("color:#ff0000")), 1);
}

// The sampling factors of a baseline JPEG's frame header, per component ("11" is full resolution).
QStringList Muestreo(const QByteArray& j) {
  QStringList s;
  for (int i = 2; i + 4 < j.size();) {
    if (uchar(j[i]) != 0xFF) return {};
    const uchar marca = uchar(j[i + 1]);
    const int largo = (uchar(j[i + 2]) << 8) | uchar(j[i + 3]);
    if (marca == 0xC0 || marca == 0xC1 || marca == 0xC2) {
      const int n = uchar(j[i + 9]);
      for (int k = 0; k < n; ++k) s << QString::number(uchar(j[i + 11 + 3 * k]), 16);
      return s;
    }
    i += 2 + largo;
  }
  return s;
}

TEST(DibujoExportacion, JpegKeepsThinRedLinesAtFullColourResolution) {
  QImage dibujo(120, 80, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  for (int x = 10; x < 110; ++x) dibujo.setPixel(x, 40, qRgb(255, 0, 0));  // a one-pixel red line
  const QString archivo = prueba::CarpetaNueva(QStringLiteral("jpeg")) + QStringLiteral("/Dibujo.jpg");
  GuardarDibujoExportado(dibujo, archivo, false);
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray j = f.readAll();
  EXPECT_EQ(Muestreo(j), (QStringList{QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("11")}));
  // Quality 100: every quantisation step is 1.
  const qsizetype dqt = j.indexOf("\xFF\xDB");
  ASSERT_GT(dqt, 0);
  for (int k = 0; k < 64; ++k) EXPECT_EQ(uchar(j[dqt + 5 + k]), 1) << k;
  const QImage leida(archivo);
  const QColor linea = leida.pixelColor(60, 40);
  EXPECT_GT(linea.red(), 235);
  EXPECT_LT(linea.green(), 40);
  EXPECT_LT(linea.blue(), 40);
}

TEST_F(Exportaciones, FilesTakeTheModeTheUmaskGives) {
  const ReporteArmado r = AbrirReporteIndice(0);
  QImage dibujo(20, 20, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  const InstantaneaGrid g = GridDePrueba();
  struct Caso {
    const char* archivo;
    std::function<void(const QString&)> escribir;
  };
  const Caso casos[] = {
      {"R.xlsx", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Excel, a); }},
      {"R.pdf", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Pdf, a); }},
      {"R.rtf", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Rtf, a); }},
      {"G.xlsx", [&](const QString& a) { ExportarGridExcel(g, a); }},
      {"G.xml", [&](const QString& a) { ExportarGridXml(g, a); }},
      {"D.jpg", [&](const QString& a) { GuardarDibujoExportado(dibujo, a, false); }},
      {"L.xlsx", [&](const QString& a) {
         LibroExcel libro;
         PrepararLibroExportacion(libro, QStringLiteral("Hoja"), 10);
         GuardarLibroExportacion(libro, a);
       }},
      {"S.txt", [&](const QString& a) {
         GuardarArchivoSeguroRuta(a, [](const QString& t) {
           QFile f(t);
           f.open(QIODevice::WriteOnly);
           f.write("x");
         });
       }},
  };
  const mode_t antes = ::umask(0);
  for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
    ::umask(mascara);
    for (const Caso& c : casos) {
      const QString archivo = salida_ + QStringLiteral("/%1-%2").arg(int(mascara), 0, 8).arg(QLatin1String(c.archivo));
      c.escribir(archivo);
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(archivo).constData(), &st), 0) << c.archivo;
      EXPECT_EQ(st.st_mode & 0777, 0666 & ~mascara) << c.archivo << " umask " << std::oct << mascara;
    }
  }
  // A file that is replaced keeps the mode its owner gave it.
  const QString privado = salida_ + QStringLiteral("/privado.xlsx");
  ExportarReporte(r, SalidaReporte::Excel, privado);
  ::chmod(QFile::encodeName(privado).constData(), 0600);
  ExportarReporte(r, SalidaReporte::Excel, privado);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(privado).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, mode_t(0600));
  ::umask(antes);
}

// A workbook that a full disk refuses is said in Spanish naming the disk, as the program's other
// writes say it, whichever writer made it; the file it was to replace is left as it was.
TEST_F(Exportaciones, WorkbookOnAFullDiskNamesTheDisk) {
  const ReporteArmado r = AbrirReporteIndice(0);
  const InstantaneaGrid g = GridDePrueba();
  struct Caso {
    const char* archivo;
    std::function<void(const QString&)> escribir;
  };
  const Caso casos[] = {
      {"R.xlsx", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Excel, a); }},
      {"G.xlsx", [&](const QString& a) { ExportarGridExcel(g, a); }},
      {"L.xlsx", [&](const QString& a) {
         LibroExcel libro;
         PrepararLibroExportacion(libro, QStringLiteral("Hoja"), 10);
         GuardarLibroExportacion(libro, a);
       }},
  };
  for (const Caso& c : casos) {
    const QString archivo = salida_ + QLatin1Char('/') + QLatin1String(c.archivo);
    c.escribir(archivo);
    const QByteArray antes = prueba::Md5Archivo(archivo);
    ASSERT_FALSE(antes.isEmpty()) << c.archivo;
    SimularDiscoLleno(true);
    QString mensaje;
    try {
      c.escribir(archivo);
    } catch (const ErrorReporte& e) {
      mensaje = e.Descripcion();
    }
    SimularDiscoLleno(false);
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(archivo) +
                                   QStringLiteral(". ¡El disco ")))
        << c.archivo << ": " << mensaje.toStdString();
    EXPECT_TRUE(mensaje.endsWith(QStringLiteral(" está lleno! Libere espacio en él y vuelva a intentarlo."))) << c.archivo;
    EXPECT_FALSE(mensaje.contains(QStringLiteral("Zip"))) << c.archivo;
    EXPECT_EQ(prueba::Md5Archivo(archivo), antes) << c.archivo;
  }
}

// A write the disk takes short is the full-disk failure, named as the workbooks name it, and
// leaves neither the file nor its temporary copy.
TEST_F(Exportaciones, ExportsCutShortByAFullDiskLeaveNoFileAndNameTheDisk) {
  const ReporteArmado r = AbrirReporteIndice(0);
  const InstantaneaGrid g = GridDePrueba();
  QImage dibujo(200, 200, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  struct Caso {
    const char* archivo;
    std::function<void(const QString&)> escribir;
  };
  const Caso casos[] = {
      {"R.html", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Html, a); }},
      {"R.rtf", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Rtf, a); }},
      {"R.pdf", [&](const QString& a) { ExportarReporte(r, SalidaReporte::Pdf, a); }},
      {"G.html", [&](const QString& a) { ExportarGridHtml(g, a, false); }},
      {"G.txt", [&](const QString& a) { ExportarGridTexto(g, a); }},
      {"G.xml", [&](const QString& a) { ExportarGridXml(g, a); }},
      {"D.bmp", [&](const QString& a) { GuardarDibujoExportado(dibujo, a, true); }},
      {"D.jpg", [&](const QString& a) { GuardarDibujoExportado(dibujo, a, false); }},
  };
  for (const Caso& c : casos) {
    const QString carpeta = prueba::CarpetaNueva(QStringLiteral("lleno-") + QLatin1String(c.archivo));
    const QString archivo = carpeta + QLatin1Char('/') + QLatin1String(c.archivo);
    QString mensaje = QStringLiteral("(exportado)");
    {
      const prueba::DiscoCasiLleno lleno(64);
      try {
        c.escribir(archivo);
      } catch (const ErrorReporte& e) {
        mensaje = e.Descripcion();
      }
    }
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(archivo) +
                                   QStringLiteral(". ¡El disco ")))
        << c.archivo << ": " << mensaje.toStdString();
    EXPECT_TRUE(mensaje.endsWith(QStringLiteral(" está lleno! Libere espacio en él y vuelva a intentarlo."))) << c.archivo;
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << c.archivo;
  }
}

}  // namespace
}  // namespace cimbra
