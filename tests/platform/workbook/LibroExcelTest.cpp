/*
 * Builds workbooks through the LibroExcel interface, saves them and reads the result back with
 * LectorXlsx, so that most checks look at what the file holds and not at what the writer keeps in
 * memory. LlenarHojaDeZapata fills one complete sheet for the first two tests; the later ones set
 * up small books for one rule at a time, such as the order of formatting, page setup or failed
 * saves. Saving comes before the reader is created, since the reader loads the styles on
 * construction. Tests that need the unzip command skip when it is absent, while those on sheet
 * names, addresses, the palette and error messages run without it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <zlib.h>

#include "platform/workbook/LectorXlsx.h"
#include "platform/workbook/LibroExcel.h"
#include "support/Soporte.h"

using namespace cimbra;
using cimbra::prueba::LectorXlsx;

namespace {

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would end
// the helper and the test would go on.
#define REQUIERE_UNZIP()                                                          \
  if (!prueba::HayUnzip()) GTEST_SKIP() << "the unzip command is not installed"

// One flat colour, so a single pixel read back is enough to recognise the picture.
QImage Dibujo(int ancho, int alto, QColor color) {
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  imagen.fill(color);
  return imagen;
}

// A workbook laid out as the isolated-footing export lays out its sheet.
void LlenarHojaDeZapata(LibroExcel& libro, const QString& carpeta, bool colores, bool recuadro, bool paneles) {
  HojaExcel& hoja = libro.Hoja(1);
  hoja.FijarNombre(QStringLiteral("TIPO ( Z-1 )"));
  hoja.OcultarLineasDivision();
  libro.FuenteNormal() = LetraExcel{};
  // Applies to the whole sheet and has to come first: the row heights and the lock on B2 set
  // afterwards are exceptions to it, and the last order wins.
  hoja.Celdas().AlturaFila(20).Bloqueada(false).FormulaOculta(false);
  const double alturas[] = {15, 30, 5, 18, 5, 24};
  // Rows 1 to 6 take alturas[0] to alturas[5].
  for (int f = 1; f <= 6; ++f) hoja.FijarAlturaFila(f, alturas[f - 1]);

  // Row first, then column: 7, 4 is D7 and 7, 10 is J7. One picture comes from memory and the
  // other from a file, which covers both ways of inserting.
  hoja.InsertarImagen(7, 4, Dibujo(60, 40, Qt::red));
  const QString bmp = carpeta + QStringLiteral("/Imagen2.bmp");
  // A failed assertion ends this function and not the calling test, which would go on with a
  // half-filled sheet.
  ASSERT_TRUE(Dibujo(30, 20, Qt::blue).save(bmp, "BMP"));
  hoja.InsertarImagen(7, 10, bmp);

  hoja.Rango(QStringLiteral("B2:F2")).Combinar();
  hoja.Rango(QStringLiteral("B2")).TamanoFuente(14).Negrita(true).Bloqueada(true).AjustarTexto(true).Valor(
      QStringLiteral("VYRTEK INGENIEROS"));
  // The range is split before it is merged, and the text goes in afterwards through B4, the cell
  // that keeps the value of the merged range.
  hoja.Rango(QStringLiteral("B4:F4"))
      .AlineacionHorizontal(AlineacionHExcel::Izquierda)
      .AlineacionVertical(AlineacionVExcel::Centro)
      .AjustarTexto(false)
      .Separar()
      .Combinar();
  // Index 25 is read back as navy and index 1 as black.
  hoja.Rango(QStringLiteral("B4")).TamanoFuente(13).Negrita(true).ColorFuente(colores ? 25 : 1).Valor(
      QStringLiteral("ANÁLISIS Y DISEÑO DE ZAPATAS"));

  // The sheet table from A5: heading in B6, rows in B7...
  const QList<QVariantList> tabla = {
      {QVariant(), QVariant()},
      {QVariant(), QStringLiteral("ZAPATA Z-1")},
      {QVariant(), QStringLiteral("DATOS GENERALES")},
      {QVariant(), QStringLiteral(" Cargas de Servicio")},
      {QVariant(), QStringLiteral(" P =  45.000 tf")},
  };
  // Fills down and to the right from A5, so the second entry of the fifth row lands in B9. The
  // null entries leave column A and B5 empty.
  hoja.Rango(QStringLiteral("A5")).Valores(tabla);
  // Replaces the text that the table has just put in B6, so the read-back expects this heading and
  // not ZAPATA Z-1.
  hoja.Rango(QStringLiteral("B6"))
      .AlineacionHorizontal(AlineacionHExcel::Centro)
      .AlineacionVertical(AlineacionVExcel::Centro)
      .Valor(QStringLiteral("ANÁLISIS Y DISEÑO DE LA ZAPATA"));
  if (colores) hoja.Rango(QStringLiteral("B6")).ColorInterior(40);
  hoja.FijarAnchoColumna(1, 10);
  hoja.FijarAnchoColumna(2, 55);
  hoja.FijarAnchoColumna(3, 1);
  hoja.Rango(QStringLiteral("B7:B9")).AlineacionHorizontal(AlineacionHExcel::Izquierda).AlineacionVertical(AlineacionVExcel::Centro);
  // The fill of B6 uses index 40, which this palette leaves at its standard colour; index 47, used
  // below for B7, gets a new one.
  PaletaExcel(libro);
  hoja.FijarAlturaFila(7, 20);
  RangoExcel seccion = hoja.Rango(QStringLiteral("B7"));
  // B7 was aligned left together with B8 and B9, so centring it has to come after that block.
  seccion.AlineacionHorizontal(AlineacionHExcel::Centro);
  if (colores) seccion.ColorInterior(47);
  // The flags are the four outer sides, with top second and bottom fourth, followed by the inside
  // horizontal and inside vertical lines.
  if (recuadro) BordesCelda(seccion, true, true, true, true, false, false);
  hoja.Rango(QStringLiteral("B8")).Subrayado(true);
  if (recuadro) {
    RangoExcel bloque = hoja.Rango(QStringLiteral("B6:B9"));
    // Drawn after the box around B7. It asks for no inside horizontal lines, yet the lines of that
    // box must survive: the read-back still expects one between B7 and B8.
    BordesCelda(bloque, true, true, true, true, false, true);
    RangoExcel cabeza = hoja.Rango(QStringLiteral("B6"));
    BordesCelda(cabeza, true, true, true, true, false, false);
  }
  // Freezes rows 1 to 6 and no column, so the scrolling part starts at A7.
  if (paneles) hoja.InmovilizarPaneles(7, 1);
  hoja.SeleccionarCelda(7, 2);
  libro.ActivarHoja(1);
}

class Libro : public ::testing::Test {
 protected:
  // Asks for a folder before each test; the tests that list its files expect to find just their
  // own.
  void SetUp() override { carpeta_ = prueba::CarpetaNueva(QStringLiteral("libro")); }
  QString Ruta(const QString& nombre) const { return carpeta_ + QLatin1Char('/') + nombre; }
  QString carpeta_;
};

TEST_F(Libro, HojaDeZapataSeLeeDeVuelta) {
  REQUIERE_UNZIP();
  LibroExcel libro;
  LlenarHojaDeZapata(libro, carpeta_, true, true, true);
  const QString ruta = Ruta(QStringLiteral("Zapatas.xlsx"));
  QString error;
  // Stops on failure, since the reader below would have no file to open, and prints the reason the
  // save gave.
  ASSERT_TRUE(libro.Guardar(ruta, &error)) << qPrintable(error);

  LectorXlsx x(ruta);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{QStringLiteral("TIPO ( Z-1 )")});
  EXPECT_TRUE(x.LineasOcultas(1));
  EXPECT_EQ(x.PanelInmovilizado(1), QStringLiteral("A7"));
  // The normal font was set to LetraExcel{} without changes, so these are its defaults.
  EXPECT_EQ(x.FuenteNormal().nombre, QStringLiteral("Arial"));
  EXPECT_EQ(x.FuenteNormal().tamano, 10);

  // Texts, merges and the block from A5.
  const auto b2 = x.Celda(1, QStringLiteral("B2"));
  EXPECT_EQ(b2.valor, QStringLiteral("VYRTEK INGENIEROS"));
  EXPECT_TRUE(b2.estilo.fuente.negrita);
  EXPECT_EQ(b2.estilo.fuente.tamano, 14);
  EXPECT_TRUE(b2.estilo.ajustar);
  EXPECT_EQ(x.Combinaciones(1), (QStringList{QStringLiteral("B2:F2"), QStringLiteral("B4:F4")}));
  const auto b4 = x.Celda(1, QStringLiteral("B4"));
  EXPECT_EQ(b4.valor, QStringLiteral("ANÁLISIS Y DISEÑO DE ZAPATAS"));
  // The palette keeps red in the low byte while the file writes red first, so 0x800000 becomes
  // 000080 after the FF of the alpha.
  EXPECT_EQ(b4.estilo.fuente.color, QStringLiteral("FF000080")) << "colour index 25";
  EXPECT_EQ(b4.estilo.horizontal, QStringLiteral("left"));
  EXPECT_EQ(b4.estilo.vertical, QStringLiteral("center"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B6")).valor, QStringLiteral("ANÁLISIS Y DISEÑO DE LA ZAPATA"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B9")).valor, QStringLiteral(" P =  45.000 tf"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("A5")).valor, QString()) << "null entries leave cells empty";

  // Fills: index 40 of the standard palette, 47 as the program's palette redefines it.
  EXPECT_EQ(x.Celda(1, QStringLiteral("B6")).estilo.relleno, QStringLiteral("FFFFCC99"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B7")).estilo.relleno, QStringLiteral("FFC8D6F2"));
  EXPECT_TRUE(x.Celda(1, QStringLiteral("B8")).estilo.fuente.subrayado);
  EXPECT_FALSE(x.Celda(1, QStringLiteral("B9")).estilo.fuente.subrayado);

  // Outline of B6:B9 and the box of the section row.
  const auto b9 = x.Celda(1, QStringLiteral("B9"));
  EXPECT_EQ(b9.estilo.inferior.estilo, QStringLiteral("thin"));
  EXPECT_EQ(b9.estilo.izquierdo.estilo, QStringLiteral("thin"));
  EXPECT_EQ(b9.estilo.derecho.estilo, QStringLiteral("thin"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B9")).estilo.superior.estilo, QString()) << "no inside horizontal lines";
  EXPECT_EQ(x.Celda(1, QStringLiteral("B8")).estilo.superior.estilo, QStringLiteral("thin")) << "the section box's bottom";
  EXPECT_EQ(x.Celda(1, QStringLiteral("B7")).estilo.superior.estilo, QStringLiteral("thin"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B10")).estilo.superior.estilo, QStringLiteral("thin"))
      << "the cell under the outline shows the same line";

  // Sizes and the unlocked cells.
  EXPECT_EQ(x.AlturaPorDefecto(1), 20);
  const auto alturas = x.AlturasFila(1);
  // The second argument is what value returns for a row without a height of its own, so a row that
  // lost its 15 would show up as 20 and fail.
  EXPECT_EQ(alturas.value(1, 20), 15) << "a row of 15 under a sheet of 20";
  EXPECT_EQ(alturas.value(2), 30);
  EXPECT_EQ(alturas.value(3), 5);
  EXPECT_EQ(alturas.value(6), 24);
  const auto anchos = x.AnchosColumna(1);
  // The width read back may differ by up to one unit from the one asked for.
  EXPECT_NEAR(anchos.value(2), 55, 1.0);
  EXPECT_NEAR(anchos.value(1), 10, 1.0);
  EXPECT_FALSE(x.Celda(1, QStringLiteral("B9")).estilo.bloqueada);
  EXPECT_TRUE(b2.estilo.bloqueada) << "B2 locked again after all cells were unlocked";

  // Both pictures, anchored at D7 and J7, stored as PNG.
  EXPECT_EQ(x.AnclasImagenes(1), (QStringList{QStringLiteral("D7"), QStringLiteral("J7")}));
  EXPECT_TRUE(x.Miembros().contains(QStringLiteral("xl/media/image1.png")));
  // Size and colour together show that the first stored picture is the red one placed at D7.
  const QImage primera = QImage::fromData(x.Parte(QStringLiteral("xl/media/image1.png")));
  EXPECT_EQ(primera.size(), QSize(60, 40));
  EXPECT_EQ(QColor(primera.pixel(5, 5)), QColor(Qt::red));
}

TEST_F(Libro, SinColoresNiRecuadroNiPaneles) {
  REQUIERE_UNZIP();
  LibroExcel libro;
  LlenarHojaDeZapata(libro, carpeta_, false, false, false);
  const QString ruta = Ruta(QStringLiteral("Simple.xlsx"));
  ASSERT_TRUE(libro.Guardar(ruta));
  LectorXlsx x(ruta);
  EXPECT_EQ(x.PanelInmovilizado(1), QString());
  EXPECT_EQ(x.Celda(1, QStringLiteral("B4")).estilo.fuente.color, QStringLiteral("FF000000")) << "colour index 1";
  // These cells get a fill or a border when the switches are on, so here they must have neither.
  for (const char* ref : {"B6", "B7", "B8", "B9"}) {
    const auto c = x.Celda(1, QString::fromLatin1(ref));
    EXPECT_EQ(c.estilo.relleno, QString()) << ref;
    EXPECT_EQ(c.estilo.izquierdo.estilo, QString()) << ref;
    EXPECT_EQ(c.estilo.inferior.estilo, QString()) << ref;
  }
}

TEST_F(Libro, ValoresNumerosYLecturaDeVuelta) {
  REQUIERE_UNZIP();
  LibroExcel libro;
  HojaExcel& hoja = libro.Hoja(1);
  // The lists fill row 9 and then row 10 from column B: 12.5, Viga and 3 go to B9:D9; -0.125, true
  // and nothing go to B10:D10.
  hoja.Rango(QStringLiteral("B9")).Valores({{12.5, QStringLiteral("Viga"), 3}, {-0.125, true, QVariant()}});
  // The code has two sections split by a semicolon and must come back whole.
  hoja.Rango(QStringLiteral("B9:B10")).FormatoNumero(QStringLiteral("#,##0.000;[Red]#,##0.000")).AlineacionHorizontal(AlineacionHExcel::Derecha);
  EXPECT_EQ(hoja.Rango(QStringLiteral("C9")).Valor(), QVariant(QStringLiteral("Viga")));
  // Row 10, column 2 is B10. These checks run before the save and look at the values held in
  // memory.
  EXPECT_EQ(hoja.Valor(10, 2), QVariant(-0.125));
  EXPECT_FALSE(hoja.Valor(10, 4).isValid());

  const QString ruta = Ruta(QStringLiteral("Valores.xlsx"));
  ASSERT_TRUE(libro.Guardar(ruta));
  LectorXlsx x(ruta);
  const auto b9 = x.Celda(1, QStringLiteral("B9"));
  EXPECT_EQ(b9.tipo, QStringLiteral("n"));
  // Compared as a number, so the test does not depend on how the digits are written.
  EXPECT_EQ(b9.valor.toDouble(), 12.5);
  EXPECT_EQ(b9.estilo.formatoNumero, QStringLiteral("#,##0.000;[Red]#,##0.000"));
  EXPECT_EQ(b9.estilo.horizontal, QStringLiteral("right"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C9")).tipo, QStringLiteral("s"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("D9")).valor, QStringLiteral("3"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B10")).valor.toDouble(), -0.125);
  EXPECT_EQ(x.Celda(1, QStringLiteral("C10")).tipo, QStringLiteral("b"));
}

TEST_F(Libro, LaUltimaOrdenGana) {
  REQUIERE_UNZIP();
  LibroExcel libro;
  HojaExcel& hoja = libro.Hoja(1);
  hoja.Rango(QStringLiteral("B2")).Negrita(true).Valor(QStringLiteral("a"));
  hoja.Celdas().Negrita(false).TamanoFuente(9);  // all cells after: wins over B2's bold
  hoja.Rango(QStringLiteral("C3")).Valor(QStringLiteral("b"));  // created later: takes the sheet's settings
  // Here the cell's setting comes after the sheet's and wins: D4 ends at 12 while C3 stays at 9.
  hoja.Rango(QStringLiteral("D4")).TamanoFuente(12).Valor(QStringLiteral("c"));
  // Merging keeps only the first cell's value.
  hoja.Rango(QStringLiteral("E5:F5")).Valores({{QStringLiteral("queda"), QStringLiteral("se va")}});
  hoja.Rango(QStringLiteral("E5:F5")).Combinar();
  // Row 5, column 6 is F5, whose text must be gone from memory at once and not just from the file.
  EXPECT_FALSE(hoja.Valor(5, 6).isValid());
  // Grey top line, then a black bottom line on the row above: the shared edge ends black.
  RangoExcel gris = hoja.Rango(QStringLiteral("B8:D8"));
  // The second flag is the top side, so the grey line lies between rows 7 and 8.
  BordesCeldaGris(gris, false, true, false, false, false, false);
  RangoExcel negro = hoja.Rango(QStringLiteral("B7:D7"));
  // The fourth flag is the bottom of row 7, the same edge seen from above. The later call has to
  // change the top of row 8 as well.
  BordesCelda(negro, false, false, false, true, false, false);
  // A later palette change shows in cells coloured before it.
  hoja.Rango(QStringLiteral("B12")).ColorInterior(41);
  // With red in the low byte 0x0000FF is pure red, read back as FFFF0000.
  libro.FijarColorPaleta(41, 0x0000FF);

  const QString ruta = Ruta(QStringLiteral("Orden.xlsx"));
  ASSERT_TRUE(libro.Guardar(ruta));
  LectorXlsx x(ruta);
  EXPECT_FALSE(x.Celda(1, QStringLiteral("B2")).estilo.fuente.negrita);
  EXPECT_EQ(x.Celda(1, QStringLiteral("B2")).estilo.fuente.tamano, 9);
  EXPECT_EQ(x.Celda(1, QStringLiteral("C3")).estilo.fuente.tamano, 9);
  EXPECT_EQ(x.Celda(1, QStringLiteral("D4")).estilo.fuente.tamano, 12);
  EXPECT_EQ(x.Celda(1, QStringLiteral("E5")).valor, QStringLiteral("queda"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("F5")).valor, QString());
  EXPECT_EQ(x.Celda(1, QStringLiteral("C8")).estilo.superior.color, QString()) << "automatic black";
  EXPECT_EQ(x.Celda(1, QStringLiteral("C7")).estilo.inferior.estilo, QStringLiteral("thin"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B12")).estilo.relleno, QStringLiteral("FFFF0000"));
}

TEST_F(Libro, BordesInterioresYGrises) {
  REQUIERE_UNZIP();
  LibroExcel libro;
  HojaExcel& hoja = libro.Hoja(1);
  // Two rows by three columns: C2 is the middle cell of the top row, so its top is the one side on
  // the outline.
  RangoExcel caja = hoja.Rango(QStringLiteral("B2:D3"));
  BordesCelda(caja, true, true, true, true, false, false);
  RangoExcel rejilla = hoja.Rango(QStringLiteral("B6:C7"));
  // Four outer sides plus both inside directions put a line on all sides of these 2 by 2 cells.
  BordesCeldaGris(rejilla, true, true, true, true, true, true);
  RangoExcel columna = hoja.Rango(QStringLiteral("F2:F4"));
  // A single column has no inside vertical edge, and inside horizontal lines are not asked for, so
  // F3 in the middle must have no top line.
  BordesCelda(columna, true, true, true, true, false, true);

  const QString ruta = Ruta(QStringLiteral("Bordes.xlsx"));
  ASSERT_TRUE(libro.Guardar(ruta));
  LectorXlsx x(ruta);
  const auto c2 = x.Celda(1, QStringLiteral("C2"));
  EXPECT_EQ(c2.estilo.superior.estilo, QStringLiteral("thin"));
  EXPECT_EQ(c2.estilo.inferior.estilo, QString()) << "a box leaves the inner lines without borders";
  EXPECT_EQ(c2.estilo.izquierdo.estilo, QString());
  EXPECT_EQ(x.Celda(1, QStringLiteral("D3")).estilo.derecho.estilo, QStringLiteral("thin"));
  for (const char* ref : {"B6", "C6", "B7", "C7"}) {
    const auto c = x.Celda(1, QString::fromLatin1(ref));
    // The pointers lead into c, which lives until the end of the outer loop's body, so one pair of
    // checks covers the four sides.
    for (const auto* b : {&c.estilo.izquierdo, &c.estilo.superior, &c.estilo.derecho, &c.estilo.inferior}) {
      EXPECT_EQ(b->estilo, QStringLiteral("thin")) << ref;
      EXPECT_EQ(b->color, QStringLiteral("FFC0C0C0")) << ref << ": grey box on every cell";
    }
  }
  EXPECT_EQ(x.Celda(1, QStringLiteral("F3")).estilo.superior.estilo, QString())
      << "inside vertical lines on one column add nothing";
}

TEST_F(Libro, VariasHojas) {
  REQUIERE_UNZIP();
  LibroExcel libro;
  libro.Hoja(1).FijarNombre(QStringLiteral("DISEÑO POR FLEXIÓN"));
  // A new book already has sheet 1; the added sheets follow it, and the names must come back in
  // that order.
  libro.AgregarHoja().FijarNombre(QStringLiteral("DISEÑO POR CORTE"));
  libro.AgregarHoja().FijarNombre(QStringLiteral("ESFUERZOS EN LOS RESORTES"));
  // Row 9, column 2 is B9. The reader opens sheet3.xml, so this also checks that the third sheet
  // went to the third part.
  libro.Hoja(3).Celda(9, 2).Valor(7);
  libro.ActivarHoja(1);
  const QString ruta = Ruta(QStringLiteral("Tres.xlsx"));
  ASSERT_TRUE(libro.Guardar(ruta));
  LectorXlsx x(ruta);
  EXPECT_EQ(x.Hojas(), (QStringList{QStringLiteral("DISEÑO POR FLEXIÓN"), QStringLiteral("DISEÑO POR CORTE"),
                                    QStringLiteral("ESFUERZOS EN LOS RESORTES")}));
  EXPECT_EQ(x.Celda(3, QStringLiteral("B9")).valor, QStringLiteral("7"));
}

TEST_F(Libro, NombresDeHoja) {
  LibroExcel libro;
  HojaExcel& hoja = libro.Hoja(1);
  // Takes the name that the case RESUMEN later collides with, in other capitals.
  libro.AgregarHoja().FijarNombre(QStringLiteral("Resumen"));
  struct Caso {
    const char* muestra;
    QString nombre;
    bool valido;
  };
  // The limit of 31 characters is tried on both sides, with 31 and with 32.
  const Caso casos[] = {
      {"nombre de zapata de 10 caracteres: 19 en total", QStringLiteral("TIPO ( ZAPATA-001 )"), true},
      {"31 caracteres", QString(31, QLatin1Char('x')), true},
      {"32 caracteres", QString(32, QLatin1Char('x')), false},
      {"vacio", QString(), false},
      {"dos puntos", QStringLiteral("A:B"), false},
      {"corchete", QStringLiteral("Z[1]"), false},
      {"barra", QStringLiteral("Z/1"), false},
      {"asterisco", QStringLiteral("Z*"), false},
      {"interrogacion", QStringLiteral("Z?"), false},
      {"apostrofo inicial", QStringLiteral("'Z"), false},
      {"nombre de otra hoja sin importar mayusculas", QStringLiteral("RESUMEN"), false},
      {"acentos y parentesis", QStringLiteral("TIPO ( Ñandú )"), true},
  };
  // The same sheet is renamed throughout, so a refused name must leave the last accepted one:
  // after the case of 32 characters it still has its 31.
  for (const auto& c : casos) {
    if (c.valido) {
      EXPECT_NO_THROW(hoja.FijarNombre(c.nombre)) << c.muestra;
      EXPECT_EQ(hoja.Nombre(), c.nombre) << c.muestra;
    } else {
      const QString antes = hoja.Nombre();
      // A plain try block replaces EXPECT_THROW because the number carried by the exception is
      // checked too.
      try {
        hoja.FijarNombre(c.nombre);
        ADD_FAILURE() << c.muestra << ": accepted";
      } catch (const ErrorLibro& e) {
        EXPECT_EQ(e.numero(), 1004) << c.muestra;
      }
      EXPECT_EQ(hoja.Nombre(), antes) << c.muestra << ": the name stays";
    }
  }
}

TEST_F(Libro, DireccionesYLetras) {
  struct Caso {
    int columna;
    const char* letras;
  };
  // The values sit where the letters roll over: 26 is Z and 27 is AA; 702, or 26 * 26 + 26, is ZZ
  // and 703 is AAA. 16384 is the last column a sheet has.
  const Caso letras[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const auto& c : letras) EXPECT_EQ(LetraColumna(c.columna), QString::fromLatin1(c.letras));

  LibroExcel libro;
  HojaExcel& hoja = libro.Hoja(1);
  // The corners come in reverse order and partly with dollar signs; the range must still run from
  // B2 to AA10.
  const RangoExcel r = hoja.Rango(QStringLiteral("AA10:$B$2"));
  EXPECT_EQ(r.PrimeraFila(), 2);
  EXPECT_EQ(r.PrimeraColumna(), 2);
  EXPECT_EQ(r.UltimaFila(), 10);
  EXPECT_EQ(r.UltimaColumna(), 27);
  // In order: no row, no column, an open range, a sheet prefix, row 0, one column past XFD, an
  // empty text and three corners.
  for (const char* mala : {"B", "6", "B6:", "Hoja!B6", "B0", "XFE1", "", "B6:C7:D8"})
    EXPECT_THROW(hoja.Rango(QString::fromLatin1(mala)), ErrorLibro) << mala;
  EXPECT_THROW(hoja.Celda(0, 1), ErrorLibro);
  // A new book has one sheet, so index 2 is out of range.
  EXPECT_THROW(libro.Hoja(2), ErrorLibro);
  EXPECT_THROW(hoja.InsertarImagen(7, 4, carpeta_ + QStringLiteral("/no-existe.bmp")), ErrorLibro);
}

TEST_F(Libro, Paleta) {
  EXPECT_EQ(ColorPaletaEstandar(1), 0x000000u);
  EXPECT_EQ(ColorPaletaEstandar(3), 0x0000FFu) << "red, with red in the low byte";
  EXPECT_EQ(ColorPaletaEstandar(15), 0xC0C0C0u);
  EXPECT_EQ(ColorPaletaEstandar(25), 0x800000u) << "navy";
  // Read from the low byte up, 0x99CCFF is red FF, green CC and blue 99.
  EXPECT_EQ(ColorPaletaEstandar(40), 0x99CCFFu) << "RGB(255, 204, 153)";
  EXPECT_EQ(ColorPaletaEstandar(56), 0x333333u);

  LibroExcel libro;
  // Redefines part of the palette. 49 must match 41 and 53 must match 45, while 25 and 40, which
  // the footing sheet uses, keep their standard colours.
  PaletaExcel(libro);
  EXPECT_EQ(libro.ColorPaleta(41), 0xB9ECFFu) << "RGB(255, 236, 185)";
  EXPECT_EQ(libro.ColorPaleta(55), 0xD6F4FFu) << "RGB(255, 244, 214)";
  EXPECT_EQ(libro.ColorPaleta(49), libro.ColorPaleta(41));
  EXPECT_EQ(libro.ColorPaleta(53), libro.ColorPaleta(45));
  EXPECT_EQ(libro.ColorPaleta(25), ColorPaletaEstandar(25)) << "index 25 keeps the standard colour";
  EXPECT_EQ(libro.ColorPaleta(40), ColorPaletaEstandar(40));
  // 56 is the last index, so 57 must be refused.
  EXPECT_THROW(libro.FijarColorPaleta(57, 0), ErrorLibro);
}

TEST_F(Libro, UnGuardadoFallidoNoTocaElArchivoAnterior) {
  REQUIERE_UNZIP();
  const QString ruta = Ruta(QStringLiteral("Bueno.xlsx"));
  {
    LibroExcel bueno;
    bueno.Hoja(1).Celda(1, 1).Valor(QStringLiteral("versión buena"));
    ASSERT_TRUE(bueno.Guardar(ruta));
  }
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole content is kept as the reference, so a partial overwrite would be noticed as well.
  const QByteArray antes = f.readAll();
  f.close();

  // A text longer than a cell holds makes the writer fail half way.
  LibroExcel malo;
  // 40000 characters exceed the 32,767 that a cell admits.
  malo.Hoja(1).Celda(1, 1).Valor(QString(40000, QLatin1Char('x')));
  QString error;
  EXPECT_FALSE(malo.Guardar(ruta, &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), antes) << "the good file is untouched";
  f.close();
  // Hidden entries are listed too, because a temporary file may have a name that starts with a
  // dot.
  EXPECT_EQ(QDir(carpeta_).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Bueno.xlsx")})
      << "no temporary file left behind";

  EXPECT_FALSE(malo.Guardar(carpeta_ + QStringLiteral("/no/existe/Libro.xlsx"), &error));

  // A good save replaces the file without asking.
  LibroExcel nuevo;
  nuevo.Hoja(1).Celda(1, 1).Valor(QStringLiteral("versión nueva"));
  ASSERT_TRUE(nuevo.Guardar(ruta));
  // A new reader is needed here, since one made earlier could answer from the parts it had already
  // read.
  EXPECT_EQ(LectorXlsx(ruta).Celda(1, QStringLiteral("A1")).valor, QStringLiteral("versión nueva"));
  EXPECT_EQ(QDir(carpeta_).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Bueno.xlsx")});
}

// Why a save failed is said in Spanish and names the folder, not the file, where the folder is at fault.
TEST_F(Libro, LosMotivosDeUnGuardadoFallidoSeDicenEnEspanol) {
  // This book fails because of its content wherever it is saved; corto holds a valid text, so its
  // failures come from the folder.
  LibroExcel largo;
  largo.Hoja(1).Celda(1, 1).Valor(QString(40000, QLatin1Char('x')));
  LibroExcel corto;
  corto.Hoja(1).Celda(1, 1).Valor(QStringLiteral("x"));
  struct Caso {
    const LibroExcel* libro;
    QString ruta, motivo;
  };
  const Caso casos[] = {
      {&largo, Ruta(QStringLiteral("Largo.xlsx")), QStringLiteral("un texto pasa de los 32,767 caracteres que admite una celda")},
      {&corto, carpeta_ + QStringLiteral("/no/existe/Libro.xlsx"),
       QStringLiteral("No existe la carpeta \"%1/no/existe\"").arg(QDir::toNativeSeparators(carpeta_))},
      // A folder even the administrator cannot write in.
      {&corto, QStringLiteral("/sys/Libro.xlsx"), QStringLiteral("No se puede escribir en la carpeta \"/sys\"")},
  };
  for (const Caso& c : casos) {
    QString error;
    EXPECT_FALSE(c.libro->Guardar(c.ruta, &error)) << c.ruta.toStdString();
    // Converted to std::string so that gtest prints both messages as readable text when they
    // differ.
    EXPECT_EQ(error.toStdString(), c.motivo.toStdString());
  }
}

}  // namespace

namespace {

// A one-member stored zip: what a broken package looks like to the read-back.
QByteArray ZipAlmacenado(const QByteArray& nombre, const QByteArray& datos) {
  // Zip numbers are little-endian: u16 writes the low byte first, and u32 sends the low half
  // before the high half. 0x04034b50 thus starts with 50 4B, the letters PK.
  auto u16 = [](QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
  auto u32 = [&](QByteArray& b, uint32_t v) { u16(b, uint16_t(v & 0xFFFF)); u16(b, uint16_t(v >> 16)); };
  // The checksum has to be the real one, so that a refusal comes from the XML and not from a
  // damaged archive.
  const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
  QByteArray z;
  // Local header. Method 0 means stored, so the compressed and the uncompressed size are both the
  // length of datos.
  u32(z, 0x04034b50); u16(z, 20); u16(z, 0); u16(z, 0); u16(z, 0); u16(z, 0);
  u32(z, crc); u32(z, uint32_t(datos.size())); u32(z, uint32_t(datos.size()));
  u16(z, uint16_t(nombre.size())); u16(z, 0);
  z += nombre + datos;
  // The central directory starts here; this offset and the length computed below go into the
  // closing record.
  const uint32_t directorio = uint32_t(z.size());
  // Repeats the values of the local header. Its last field is the offset of that header, 0 because
  // it opens the archive.
  u32(z, 0x02014b50); u16(z, 20); u16(z, 20); u16(z, 0); u16(z, 0); u16(z, 0); u16(z, 0);
  u32(z, crc); u32(z, uint32_t(datos.size())); u32(z, uint32_t(datos.size()));
  u16(z, uint16_t(nombre.size())); u16(z, 0); u16(z, 0); u16(z, 0); u16(z, 0); u32(z, 0); u32(z, 0);
  z += nombre;
  const uint32_t largo = uint32_t(z.size()) - directorio;
  // Closing record: one entry on this disk and one in total, then the directory's length and
  // offset and an empty comment.
  u32(z, 0x06054b50); u16(z, 0); u16(z, 0); u16(z, 1); u16(z, 1); u32(z, largo); u32(z, directorio); u16(z, 0);
  return z;
}

}  // namespace

TEST_F(Libro, CaracteresQueXmlNoGuardaSeQuitanYElLibroSeComprueba) {
  REQUIERE_UNZIP();
  // A footing named with a NUL and a bell made workbook.xml unreadable, and the save said it worked.
  const QString sucio = QString::fromUtf16(u"Z\u0000-1\u0007", 5);
  LibroExcel libro;
  libro.Hoja(1).FijarNombre(QStringLiteral("TIPO ( ") + sucio + QStringLiteral(" )"));
  EXPECT_EQ(libro.Hoja(1).Nombre(), QStringLiteral("TIPO ( Z-1 )"));
  // Holds a control character and half a surrogate pair, which XML cannot store, and a tab, which
  // it can. The literal is split before C because the hex escape would otherwise take that letter
  // as one more digit.
  libro.Hoja(1).Celda(1, 1).Valor(QString::fromUtf16(u"A\u0001B\xD800" u"C\tD"));
  const QString ruta = Ruta(QStringLiteral("Nombres.xlsx"));
  QString error;
  ASSERT_TRUE(libro.Guardar(ruta, &error)) << error.toStdString();
  EXPECT_TRUE(ComprobarXlsx(ruta, &error)) << error.toStdString();
  const LectorXlsx lector(ruta);
  EXPECT_EQ(lector.Hojas(), QStringList{QStringLiteral("TIPO ( Z-1 )")});
  EXPECT_EQ(lector.Celda(1, QStringLiteral("A1")).valor, QStringLiteral("ABC\tD"));

  // The read-back refuses what is not a well-formed package.
  struct Caso { const char* que; QByteArray bytes; } casos[] = {
      {"no zip at all", QByteArray("esto no es un libro")},
      {"a part that is not well-formed", ZipAlmacenado("xl/workbook.xml", "<workbook><sheet name=\"A\x01\"/></workbook>")},
      {"an unclosed element", ZipAlmacenado("[Content_Types].xml", "<Types>")},
  };
  // The same file is truncated and rewritten for each case. The check must give a reason besides
  // refusing.
  for (const Caso& c : casos) {
    const QString malo = Ruta(QStringLiteral("Malo.xlsx"));
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    QString motivo;
    EXPECT_FALSE(ComprobarXlsx(malo, &motivo)) << c.que;
    EXPECT_FALSE(motivo.isEmpty()) << c.que;
  }
  EXPECT_TRUE(ComprobarXlsx(Ruta(QStringLiteral("Nombres.xlsx"))));
  const QString bueno = Ruta(QStringLiteral("BienFormado.xlsx"));
  QFile f(bueno);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Counterpart of the refused workbook part: the same kind of archive without the control
  // character passes, which ties that refusal to the XML.
  f.write(ZipAlmacenado("xl/workbook.xml", "<workbook><sheet name=\"A\"/></workbook>"));
  f.close();
  EXPECT_TRUE(ComprobarXlsx(bueno)) << "the reader itself reads a stored member";
}

// A picture over rows that hold text ends where the rows are drawn: 20-point rows are 26 pixels
// high to the spreadsheet whether they hold a cell or not, and a row of its own height counts as such.
TEST_F(Libro, ImagenSobreFilasConTextoTerminaDondeSeDibujanLasFilas) {
  REQUIERE_UNZIP();
  struct Caso {
    const char* que;
    bool conTexto;
    double filaTres;  // height of row 3, points; 0 leaves it at the sheet's
    int fila2;        // 0-based row the picture ends in
    int dentro;       // pixels into that row
  };
  // 100 pixels from the top of row 2: 26 + 26 + 26 + 22, or 26 + 40 + 26 + 8 with row 3 at 30 points.
  const Caso casos[] = {{"empty rows", false, 0, 4, 22},
                        {"rows with text", true, 0, 4, 22},
                        {"rows with text, one of its own height", true, 30, 4, 8}};
  for (const Caso& c : casos) {
    LibroExcel libro;
    HojaExcel& hoja = libro.Hoja(1);
    // The sheet's height goes first so that row 3 can depart from it.
    hoja.Celdas().AlturaFila(20);
    if (c.filaTres > 0) hoja.FijarAlturaFila(3, c.filaTres);
    if (c.conTexto) {
      // Twelve rows reach beyond the end of the picture, so the rows it covers hold a cell.
      for (int fila = 1; fila <= 12; ++fila) hoja.Celda(fila, 2).Valor(QStringLiteral("línea %1").arg(fila));
    }
    hoja.InsertarImagen(2, 4, Dibujo(60, 100, Qt::red));
    const QString archivo = carpeta_ + QStringLiteral("/filas.xlsx");
    ASSERT_TRUE(libro.Guardar(archivo)) << c.que;
    prueba::LectorXlsx x(archivo);
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), 1) << c.que;
    EXPECT_EQ(imagenes[0].fila1, 1) << c.que;
    // 78 + 22 and 92 + 8 pixels both end in row 5, which is 4 counted from 0.
    EXPECT_EQ(imagenes[0].fila2, c.fila2) << c.que;
    // One pixel is 9525 EMU, so the tolerance is one pixel; 22 pixels are 209550 EMU.
    EXPECT_NEAR(imagenes[0].desplazamientoFila2Emu, c.dentro * 9525, 9525) << c.que;
    if (c.conTexto) {
      // value gives 0 for a row without a height, so this also fails if the row is written without
      // one.
      EXPECT_EQ(x.AlturasFila(1).value(5), 20) << c.que << ": the text's rows keep the sheet's height";
    }
  }
}

TEST_F(Libro, PaginaYEscalaDeImagenSeLeenDeVuelta) {
  REQUIERE_UNZIP();
  struct Caso {
    const char* que;
    PaginaExcel pagina;
    const char* orientacion;
    int papel;
    QString titulos;
  };
  // Fitted to one page across with no limit down; the title rows 1 to 3 come back as $1:$3.
  PaginaExcel vertical;
  vertical.paginasAncho = 1;
  vertical.primeraFilaTitulos = 1;
  vertical.ultimaFilaTitulos = 3;
  vertical.saltos = {40, 12, 1, 12};  // unordered, repeated, and row 1, which takes no break
  PaginaExcel horizontal;
  // The opposite settings: nothing is fitted, so the scale of 130 counts, and A4 comes back as
  // paper 9 against 1 for Letter.
  horizontal.horizontal = true;
  horizontal.a4 = true;
  horizontal.escala = 130;
  horizontal.saltosColumnas = {9, 4, 1, 4};  // unordered, repeated, and column 1, which takes no break
  const Caso casos[] = {{"portrait Letter, fitted, titles, breaks", vertical, "portrait", 1, QStringLiteral("$1:$3")},
                        {"landscape A4, at a scale, column breaks", horizontal, "landscape", 9, QString()}};
  for (const Caso& c : casos) {
    LibroExcel libro;
    HojaExcel& hoja = libro.Hoja(1);
    // A value in row 50 extends the sheet past the row breaks at 12 and 40.
    hoja.Celda(50, 1).Valor(1);
    // a 400 x 200 picture drawn at 4x, shown at a quarter, 10 pixels in from its cell
    hoja.InsertarImagen(2, 2, Dibujo(400, 200, Qt::red), 0.25, 10, 0);
    hoja.ConfigurarPagina(c.pagina);
    const QString archivo = carpeta_ + QStringLiteral("/pagina.xlsx");
    ASSERT_TRUE(libro.Guardar(archivo));
    prueba::LectorXlsx x(archivo);
    const prueba::PaginaLeida p = x.Pagina(1);
    EXPECT_EQ(p.orientacion, QLatin1String(c.orientacion)) << c.que;
    EXPECT_EQ(p.papel, c.papel) << c.que;
    EXPECT_EQ(p.ajustarAPagina, c.pagina.paginasAncho > 0) << c.que;
    if (c.pagina.paginasAncho > 0) {
      EXPECT_EQ(p.ajusteAncho, 1);
      EXPECT_EQ(p.ajusteAlto, 0) << "as many pages down as needed";
    }
    // Row breaks come back sorted, without the repeat and without row 1: 40, 12, 1, 12 becomes 12,
    // 40.
    EXPECT_EQ(p.saltos, c.pagina.horizontal ? QList<int>{} : (QList<int>{12, 40})) << c.que;
    EXPECT_EQ(p.saltosColumnas, c.pagina.horizontal ? (QList<int>{4, 9}) : QList<int>{}) << c.que;
    EXPECT_EQ(p.escala, c.pagina.horizontal ? 130 : 100) << c.que;
    EXPECT_EQ(x.FilasTitulos(1), c.titulos) << c.que;
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), 1);
    // 9525 EMU a screen pixel; the PNG's 3780 dots per metre are 96.01 dpi, hence the tolerance
    EXPECT_NEAR(imagenes[0].anchoEmu, 100 * 9525, 300) << "100 screen pixels wide";
    // A quarter of 200 is 50 pixels, or 476250 EMU.
    EXPECT_NEAR(imagenes[0].altoEmu, 50 * 9525, 150);
    // Column 2 counted from 0; the shift of 10 pixels must leave the picture anchored in that
    // column.
    EXPECT_EQ(imagenes[0].columna1, 1);
  }
  LibroExcel libro;
  // A scale of zero would give a picture without size and must be refused.
  EXPECT_THROW(libro.Hoja(1).InsertarImagen(1, 1, Dibujo(4, 4, Qt::red), 0.0), ErrorLibro);
}
