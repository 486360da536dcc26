// The working report database as the footing report fills it, and the workbook of the export
// read back from its file.
#include <gtest/gtest.h>

#include <QImage>
#include <tuple>

#include "Apoyo.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/LibroResultados.h"
#include "footings/engine/ReporteZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LectorXlsx.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/FuenteDatos.h"
#include "support/Soporte.h"

using namespace cimbra;

// The values to be written are passed in g while the shared DatosGeneralesDiseno is reset to its
// defaults, so the row can only match if the writer takes its argument and not the shared data.
TEST(ReporteZapatas, DatosDeDisenoSonLosQueRecibe) {
  ASSERT_TRUE(RehacerBaseReporte());
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  DatosGeneralesDisenoT g;
  g.Qadm = 3.5;
  g.FC = 280;
  g.FY = 2800;
  g.D8 = 0.1;
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  ASSERT_TRUE(EscribirGeneralesReporte(c, QString(), &g));
  // The row is read back through a recordset opened after the write, so the checks see what the
  // table holds.
  Registros r;
  AbrirRecordset(c, r, "Generales");
  ASSERT_EQ(r.cantidad(), 1);
  EXPECT_DOUBLE_EQ(r.numero("Qadm"), 3.5);
  EXPECT_EQ(r.entero("FC"), 280);
  EXPECT_EQ(r.entero("FY"), 2800);
  EXPECT_DOUBLE_EQ(r.numero("D8"), 0.1);
}

// Follows the report tables through repeated writing: the general row is written twice, first with
// design data and then with a title alone, and the footing row once for its texts and once for
// each bar option.
TEST(ReporteZapatas, EncabezadoYFilasDeLaTabla) {
  ASSERT_TRUE(RehacerBaseReporte());
  UsuarioPrograma = "USUARIO";
  DatosGeneralesProyecto.Proyecto = "OBRA";
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  ASSERT_TRUE(EscribirGeneralesReporte(c, QString(), &DatosGeneralesDiseno));
  // The null pointer stands for no design data. As the call before wrote such data, a null Qadm
  // below also shows that the old row was not reused.
  ASSERT_TRUE(EscribirGeneralesReporte(c, "ZAPATAS DIRECTAS DEL PROYECTO", nullptr));
  Registros g;
  AbrirRecordset(c, g, "Generales");
  ASSERT_EQ(g.cantidad(), 1) << "the table is emptied before its row";
  EXPECT_EQ(g.texto("Titulo"), "ZAPATAS DIRECTAS DEL PROYECTO");
  EXPECT_EQ(g.texto("Version"), "2024");
  EXPECT_TRUE(g.esNulo("Qadm")) << "the drawing report writes no design data";

  DatosZapataT z;
  z.Nombre = "Z1";
  z.P = 45; z.BX = 1.5; z.ASXC = 8.4; z.Traccion = -1;
  ArmadurasZapata a;
  // Index 1 belongs to bar #3: the first text goes to column RRY3 and the second to RY3. Nothing
  // is set along X, so RX3 comes out empty.
  a.TextosBarrasY[1] = {"12 #3 x 1.70 m", "#3 @ .12 x 1.70 m"};
  Registros r;
  AbrirRecordset(c, r, "ZapatasD");
  ASSERT_TRUE(AgregarFilaReporteZapata(r, 1, z, a));
  // Opened again after the append, so that the count and the values come from the stored table.
  AbrirRecordset(c, r, "ZapatasD");
  ASSERT_EQ(r.cantidad(), 1);
  EXPECT_EQ(r.entero("Numero"), 1);
  EXPECT_EQ(r.texto("Titulo"), "ZAPATA TIPO: Z1");
  EXPECT_DOUBLE_EQ(r.numero("ASXC"), 8.4);
  EXPECT_EQ(r.entero("Traccion"), -1);
  EXPECT_EQ(r.texto("RX3"), "") << "a size rejected along X writes an empty text";
  EXPECT_EQ(r.texto("RY3"), "#3 @ .12 x 1.70 m");
  EXPECT_EQ(r.texto("RRY3"), "12 #3 x 1.70 m");
  // The bar column names every size as the project's bar option does.
  prueba::InstalarBarras();
  // The same footing is written under both options; only the names in the bar columns may change,
  // from inches with option 0 to numbers with option 1.
  for (auto [opcion, barra3, barra8] : {std::tuple{0, "ø3/8\"", "ø1\""}, std::tuple{1, "#3", "#8"}}) {
    OpcionDiametroBarras = static_cast<uint8_t>(opcion);
    // The previous row is removed first, so the recordset opened below stands on the row written
    // with this option.
    ASSERT_TRUE(c.ejecutar("DELETE FROM ZapatasD"));
    AbrirRecordset(c, r, "ZapatasD");
    ASSERT_TRUE(AgregarFilaReporteZapata(r, 1, z, a));
    AbrirRecordset(c, r, "ZapatasD");
    EXPECT_EQ(r.texto("Barra3"), QString::fromUtf8(barra3)) << opcion;
    EXPECT_EQ(r.texto("Barra8"), QString::fromUtf8(barra8)) << opcion;
  }

  // Clearing works on both structures: in z the computed steel goes to zero while the load given
  // as data stays, and in the reinforcement the bar texts are emptied.
  LimpiarResultadosZapata(z, a);
  EXPECT_EQ(z.ASXC, 0);
  EXPECT_EQ(z.P, 45) << "the data stay";
  EXPECT_TRUE(a.TextosBarrasY[1].TextoPorMetro.isEmpty());
}

namespace {

// The sheet takes these lines from row 7 down, so line i lands in B(7 + i): "DATOS GENERALES" in
// B9, the load in B11, the diameter in B16. The empty last line closes the grid and would fall in
// B17.
QStringList FilasHoja() {
  return {"TIPO: Z1", "TITULO", "DATOS GENERALES", " Cargas de Servicio:", " P = 45.000 tf",
          "RESULTADO DEL ANÁLISIS", " Excentricid en la Base:", "Resultante Fuera del Tercio Central",
          "DIÁMETROS REFUERZO DIRECCIÓN X", "Diámetro: ø#5  (Gancho = 0.15)", ""};
}

DisenoLibroResultados Diseno(const QString& imagen) {
  DisenoLibroResultados d;
  d.nombreHoja = "TIPO ( Z1 )";
  d.usuario = "USUARIO";
  d.titulo = "ANÁLISIS Y DISEÑO DE ZAPATAS";
  d.tituloHoja = "ANÁLISIS Y DISEÑO DE LA ZAPATA";
  // Each section heading is paired with the palette index of its fill; the first, 47, is the one
  // the colour check on B9 looks at.
  d.secciones = {{"DATOS GENERALES", 47}, {"RESULTADO DEL ANÁLISIS", 44}, {"DIÁMETROS REFUERZO DIRECCIÓN X", 42}};
  // These need not be whole lines: "Cargas de Servicio" underlines a grid line that also has a
  // leading space and a colon.
  d.subrayados = {"Cargas de Servicio", "Diámetro:"};
  // The picture is placed twice, by row and column: row 7 with columns 4 and 10 gives the anchors
  // D7 and J7.
  d.imagenes = {{7, 4, imagen, {}, 1}, {7, 10, imagen, {}, 1}};
  return d;
}

}  // namespace

// Builds the workbook, saves it and checks the file through a separate reader, so that what is
// tested is the saved sheet and not the objects in memory.
TEST(LibroResultados, HojaLeidaDelArchivo) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const QString carpeta = prueba::CarpetaNueva("libro");
  const QString imagen = carpeta + "/dibujo.png";
  // A new QImage holds undefined pixels until it is filled, hence the fill before saving.
  QImage dibujo(40, 30, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  ASSERT_TRUE(dibujo.save(imagen));
  struct Caso {
    const char* que;
    bool colores, sinRecuadro, inmovilizar;
    int columnaInmovilizada;
    const char* panel;  // the frozen panes' corner
  };
  // Panes freeze above row 7 and left of the given column: 3 gives C7 and 1 gives A7. The last
  // case keeps column 3 but turns freezing off, so no corner is expected.
  const Caso casos[] = {{"colours, borders, panes frozen at C7", true, false, true, 3, "C7"},
                        {"panes frozen at A7", true, false, true, 1, "A7"},
                        {"no colours, no borders, no frozen panes", false, true, false, 3, ""}};
  for (const Caso& c : casos) {
    DisenoLibroResultados d = Diseno(imagen);
    d.colores = c.colores;
    d.sinRecuadro = c.sinRecuadro;
    d.inmovilizar = c.inmovilizar;
    d.columnaInmovilizada = c.columnaInmovilizada;
    // A new workbook for each case, saved over the same file, so no sheet or style is carried from
    // one case to the next.
    LibroExcel libro;
    ConstruirLibroResultados(libro, d, "Análisis y Diseño de Zapatas", FilasHoja());
    const QString archivo = carpeta + "/libro.xlsx";
    ASSERT_TRUE(libro.Guardar(archivo));
    prueba::LectorXlsx x(archivo);
    ASSERT_TRUE(x.valido()) << c.que;
    EXPECT_EQ(x.Hojas(), QStringList{"TIPO ( Z1 )"});
    EXPECT_EQ(x.Celda(1, "B2").valor, "USUARIO");
    EXPECT_TRUE(x.Celda(1, "B2").estilo.fuente.negrita);
    EXPECT_EQ(x.Celda(1, "B2").estilo.fuente.tamano, 13);
    EXPECT_EQ(x.Celda(1, "B4").valor, "ANÁLISIS Y DISEÑO DE ZAPATAS");
    EXPECT_EQ(x.Celda(1, "B4").estilo.fuente.tamano, 13);
    EXPECT_EQ(x.Celda(1, "B6").valor, "ANÁLISIS Y DISEÑO DE LA ZAPATA") << "the sheet's heading is replaced";
    EXPECT_EQ(x.Celda(1, "B7").valor, "TIPO: Z1");
    EXPECT_EQ(x.Celda(1, "B11").valor, "P = 45.000 tf") << "texts are trimmed";
    // The cell may exist for its style alone; what it must not have is a value.
    EXPECT_FALSE(x.Celda(1, "A7").existe && !x.Celda(1, "A7").valor.isEmpty());
    EXPECT_EQ(x.Celda(1, "B16").valor, "Diámetro: ø#5  (Gancho = 0.15)");
    EXPECT_EQ(x.Celda(1, "B17").valor, "") << "the empty closing row is not written";
    EXPECT_TRUE(x.Combinaciones(1).contains("B2:F2"));
    EXPECT_TRUE(x.Combinaciones(1).contains("B4:F4"));
    EXPECT_TRUE(x.LineasOcultas(1));
    EXPECT_EQ(x.AnclasImagenes(1), (QStringList{"D7", "J7"}));
    EXPECT_EQ(x.AlturasFila(1).value(2), 30);
    EXPECT_EQ(x.AlturasFila(1).value(9), 20) << "a section row";
    // B9 holds "DATOS GENERALES", the first section heading, and stands for the section style in
    // the checks that follow.
    const prueba::EstiloLeido seccion = x.Celda(1, "B9").estilo;
    EXPECT_EQ(seccion.horizontal, "center");
    EXPECT_TRUE(x.Celda(1, "B10").estilo.fuente.subrayado) << c.que;
    EXPECT_TRUE(x.Celda(1, "B16").estilo.fuente.subrayado);
    EXPECT_FALSE(x.Celda(1, "B13").estilo.fuente.subrayado) << "'Excentricid' is not among the underlined texts";
    if (c.colores) {
      EXPECT_EQ(seccion.relleno, "FFC8D6F2") << "palette 47 after the program's palette";
      EXPECT_EQ(x.Celda(1, "B4").estilo.fuente.color, "FF000080") << "colour index 25";
      EXPECT_EQ(seccion.izquierdo.estilo, "thin");
    } else {
      // The case without colours also has the borders turned off, so neither a fill nor a line is
      // expected.
      EXPECT_EQ(seccion.relleno, "");
      EXPECT_EQ(seccion.izquierdo.estilo, "");
      EXPECT_EQ(x.Celda(1, "B8").estilo.derecho.estilo, "");
    }
    EXPECT_EQ(x.PanelInmovilizado(1), c.panel) << c.que;
  }
}

// A grid of fewer than two rows: B6 is still boxed, and the alignment (B7 to B(R + 5)) and the
// frame (B6 to B(R + 5)) run upwards, taken as the spreadsheet takes them (B5:B7 and B5:B6 when
// the grid is empty).
TEST(LibroResultados, GrillaVaciaOCasiVaciaEnmarcaB6) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  const QString carpeta = prueba::CarpetaNueva("libro-grilla-vacia");
  struct Caso {
    const char* que;
    QStringList filas;
    const char* primera;      // the first cell of the alignment and of the frame
    const char* horizontalB6; // B6's alignment once the range over it is aligned left
  };
  // With R = 0 the alignment B7 to B5 turns into B5:B7 and covers B6, which ends up left. With R =
  // 1 it is B6:B7, with the same effect. With R = 2 it is B7 alone, so B6 keeps its centring and
  // the frame spans B6:B7.
  const Caso casos[] = {{"an empty grid (R = 0)", {}, "B5", "left"},
                        {"only the closing row (R = 1)", {""}, "B6", "left"},
                        {"one line and the closing row (R = 2)", {"TIPO: Z1", ""}, "B6", "center"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DisenoLibroResultados d = Diseno(QString());
    // The pictures are dropped because only borders and alignment matter here, and so no image
    // file is needed.
    d.imagenes.clear();
    LibroExcel libro;
    ConstruirLibroResultados(libro, d, "Análisis", c.filas);
    const QString archivo = carpeta + "/libro.xlsx";
    ASSERT_TRUE(libro.Guardar(archivo));
    prueba::LectorXlsx x(archivo);
    ASSERT_TRUE(x.valido());
    const prueba::EstiloLeido b6 = x.Celda(1, "B6").estilo;
    EXPECT_EQ(x.Celda(1, "B6").valor, "ANÁLISIS Y DISEÑO DE LA ZAPATA");
    for (const prueba::BordeLeido* borde : {&b6.izquierdo, &b6.superior, &b6.derecho, &b6.inferior})
      EXPECT_EQ(borde->estilo, "thin") << "B6 boxed";
    EXPECT_EQ(b6.horizontal, c.horizontalB6);
    EXPECT_EQ(b6.vertical, "center");
    EXPECT_EQ(x.Celda(1, "B7").estilo.horizontal, "left") << "B7 lies in the alignment range";
    const prueba::EstiloLeido primera = x.Celda(1, c.primera).estilo;
    EXPECT_EQ(primera.izquierdo.estilo, "thin") << c.primera << " opens the frame";
    EXPECT_EQ(primera.superior.estilo, "thin") << c.primera;
    // Wrapped in a QString to compare the text; two plain character pointers would compare their
    // addresses.
    EXPECT_EQ(x.Celda(1, "B5").estilo.horizontal, QString(c.primera) == "B5" ? "left" : "")
        << "B5 lies in the alignment range only when the grid is empty";
  }
}

// A slash is not allowed in a worksheet name. The error is expected while the sheet is being
// built, before anything is saved.
TEST(LibroResultados, NombreDeHojaRechazado) {
  DisenoLibroResultados d = Diseno(QString());
  d.imagenes.clear();
  d.nombreHoja = "TIPO ( A/B )";
  LibroExcel libro;
  EXPECT_THROW(ConstruirLibroResultados(libro, d, "x", FilasHoja()), ErrorLibro);
}
