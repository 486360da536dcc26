#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>

#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "support/Soporte.h"
#include "Guion.h"

#include <tuple>

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A 2 × 2 grid of 2 m cells, two cases, two combinations, analysed in a fresh project.
void LosaAnalizada(const QString& nombre) {
  DatosDisenoLosa(true);
  CaminoProyecto = ProyectoLosa(nombre);
  GridLosa(2, 2, 2, 2, 0.5, nombre.toUpper());
  ColumnaLosa(5, 100, 3, -2);
  ColumnaLosa(4, 40, 0, 0, 2);
  auto& m = ModeloLosaF;
  m.NCasos = 2;
  m.Casos[2].FD = 0;
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}, {0.9, -1.0, 0, 0}};
  m.NCombinaciones = 2;
  m.OpcionE[1] = true;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, m, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
}

// The filter the spreadsheet button's save dialog offers (the dialog cancelled).
QString FiltroDelLibro(ReporteLosaF& w) {
  QString filtro;
  FijarSelectorGuardar([&filtro](QWidget*, const QString&, const QString&, const QString& f) {
    filtro = f;
    return QString();
  });
  Guion g;
  g.Paso(QStringLiteral("OpcionImpreExcel2"), [](QWidget* d) { static_cast<OpcionImpreExcel2*>(d)->Exportar(); });
  w.BotonExcel->PerformClick();
  FijarSelectorGuardar({});
  return filtro;
}

}  // namespace

TEST(ReporteLosaF, TresHojasDelAnalisisConSusColumnasYValores) {
  LosaAnalizada(QStringLiteral("repa"));
  ReporteLosaF w(ReporteLosaF::Tipo::Analisis);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  const auto& m = ModeloLosaF;
  Grid& s = *w.hoja(1);
  EXPECT_EQ(s.columnas(), 6 * 2 + 5);
  EXPECT_EQ(s.filas(), m.NMiembros);
  EXPECT_EQ(s.textoEncabezado(1, 6), QStringLiteral("Carga Permanente  (CP)"));
  EXPECT_EQ(s.textoEncabezado(2, 8), QStringLiteral("Mi Flexión"));
  EXPECT_EQ(s.texto(3, 1), QStringLiteral("2.000")) << "the length comes from the model";
  EXPECT_EQ(*s.numero(1, 1), m.I9[1]);
  Grid& d = *w.hoja(2);
  EXPECT_EQ(d.columnas(), 6);
  EXPECT_EQ(d.filas(), m.NJuntas);
  // A settling joint: DY positive, eight decimals, black.
  const QString dy = d.texto(1, 5);
  EXPECT_EQ(dy.section(QLatin1Char('.'), 1).size(), 8) << dy.toStdString();
  Grid& q = *w.hoja(3);
  EXPECT_EQ(q.textoEncabezado(2, 3), QStringLiteral("Qact"));
  // Qact = |VY / A| / FD / 10; the second case's FD of 0 counts as 1 and is stored so.
  const double vy = *q.numero(4, 5), area = *q.numero(5, 5);
  EXPECT_NEAR(*q.numero(6, 5), std::fabs(vy / area) / 10.0, 1e-12);
  EXPECT_EQ(m.Casos[2].FD, 1);

  // The sheets' own light grey lines between the cells; the two joint columns framed each.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(w.hoja(n)->colorLineas(), QColor(223, 223, 223)) << n;
  const QColor marco(132, 163, 193);
  for (int c : {1, 2}) {
    const FormatoCelda f = s.formato(c, 1);
    for (LadoCelda l : {LadoCelda::Izquierdo, LadoCelda::Derecho})
      EXPECT_EQ(f.bordes[static_cast<size_t>(l)], (LineaBorde{EstiloBorde::Solido, marco})) << c;
    EXPECT_EQ(f.bordes[static_cast<size_t>(LadoCelda::Superior)].estilo, EstiloBorde::Predeterminado)
        << "no line across the rows";
  }
  // The other grids of the program keep the style's lines.
  Grid otra;
  EXPECT_NE(otra.colorLineas(), QColor(223, 223, 223));
}

TEST(ReporteLosaF, DisenoConFiltroDeMiembrosYLibro) {
  LosaAnalizada(QStringLiteral("repd"));
  ReporteLosaF w(ReporteLosaF::Tipo::Diseno);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  EXPECT_EQ(FiltroDelLibro(w), QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx;"));
  const auto& m = ModeloLosaF;
  Grid& f = *w.hoja(1);
  Grid& v = *w.hoja(2);
  Grid& a = *w.hoja(3);
  EXPECT_EQ(f.columnas(), 15);
  EXPECT_EQ(f.filasEncabezado(), 4);
  EXPECT_EQ(f.filas(), m.NMiembros);
  EXPECT_EQ(f.texto(5, 1), QStringLiteral("Viga"));
  EXPECT_EQ(f.texto(5, 2), QStringLiteral("Losa"));
  EXPECT_EQ(f.texto(15, 1), m.MDir[1] == 0 ? QStringLiteral("Dirección X") : QStringLiteral("Dirección Y"));
  EXPECT_TRUE(v.texto(8, 1).startsWith(QStringLiteral("E 3/8@"))) << v.texto(8, 1).toStdString();
  EXPECT_TRUE(v.texto(9, 1).isEmpty()) << "a beam shows no VC";
  EXPECT_FALSE(v.texto(9, 2).isEmpty()) << "a slab shows VC";
  EXPECT_EQ(a.filas(), m.NJuntas);
  EXPECT_FALSE(a.texto(4, 5).isEmpty()) << "the column's joint has its punching check";
  EXPECT_TRUE(a.texto(4, 1).isEmpty()) << "a joint without a column has none";
  EXPECT_GT(*a.numero(3, 5), 0) << "compression gives a positive soil stress";

  // The member sheets' lines down the data rows: joints and section framed; sheet 1 also closes
  // the option, each end's block and the minimum steel, sheet 2 the option, the stirrups and
  // the message; no other column lines.
  const LineaBorde linea{EstiloBorde::Solido, QColor(132, 163, 193)}, ninguna{};
  const struct {
    Grid* hoja;
    int columna;
    bool izquierda, derecha;
  } lineas[] = {{&f, 1, true, true},   {&f, 2, true, true},   {&f, 3, false, false}, {&f, 4, true, true},
                {&f, 5, false, true},  {&f, 6, false, false}, {&f, 9, false, true},  {&f, 12, false, false},
                {&f, 13, false, true}, {&f, 14, false, true}, {&f, 15, false, false},
                {&v, 4, true, true},   {&v, 5, false, true},  {&v, 8, false, false}, {&v, 9, false, true},
                {&v, 10, false, true}, {&v, 11, false, false}};
  for (const auto& c : lineas) {
    const FormatoCelda x = c.hoja->formato(c.columna, 2);
    EXPECT_EQ(x.bordes[static_cast<size_t>(LadoCelda::Izquierdo)], c.izquierda ? linea : ninguna)
        << (c.hoja == &f ? 1 : 2) << " column " << c.columna;
    EXPECT_EQ(x.bordes[static_cast<size_t>(LadoCelda::Derecho)], c.derecha ? linea : ninguna)
        << (c.hoja == &f ? 1 : 2) << " column " << c.columna;
  }

  // Filter: beams only, then along Y; Retorno first clears the filter.
  w.Filtrar(0);
  EXPECT_TRUE(w.filtrado());
  EXPECT_EQ(w.textoFilas(), QStringLiteral("1"));
  EXPECT_FALSE(f.isRowHidden(0));
  EXPECT_TRUE(f.isRowHidden(1));
  w.Retorno();
  EXPECT_FALSE(w.filtrado());
  EXPECT_EQ(w.textoFilas(), QString::number(m.NMiembros));
  int enY = 0;
  for (int k = 1; k <= m.NMiembros; ++k) enY += m.MDir[static_cast<size_t>(k)] == 1;
  w.Filtrar(3);
  EXPECT_EQ(w.textoFilas(), QString::number(enY));
  w.Retorno();
  // By dimensions: the rows whose section reads as member 1's, renumbered 1, 2, ... in order.
  const QString seccion = f.texto(4, 1);
  int conSeccion = 0;
  for (int k = 1; k <= m.NMiembros; ++k) conSeccion += f.texto(4, k) == seccion;
  w.Filtrar(4, seccion);
  EXPECT_EQ(w.textoFilas(), QString::number(conSeccion));
  EXPECT_FALSE(f.isRowHidden(0));
  EXPECT_EQ(f.texto(0, 1), QStringLiteral("1"));
  for (int k = 1; k <= m.NMiembros; ++k) EXPECT_EQ(f.isRowHidden(k - 1), f.texto(4, k) != seccion) << k;
  w.Retorno();

  // The three sheets as the report's workbook, read back; the filter hides rows, not from it.
  w.Filtrar(0);
  w.MostrarHoja(2);
  const QString archivo = QDir(CarpetaNueva(QStringLiteral("libro-losa"))).filePath(QStringLiteral("corte.xlsx"));
  FormatoColoresExcel = 0;
  SinRecuadroExcel = 0;
  InmovilizarPaneles = -1;
  Guion g;
  g.Responder({0});
  ASSERT_TRUE(w.ExportarExcel(archivo));
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("¿Desea Abrir el Archivo Creado de Excel?"));
  w.Retorno();
  LectorXlsx libro(archivo);
  ASSERT_TRUE(libro.valido());
  EXPECT_EQ(libro.Hojas(), (QStringList{QStringLiteral("DISEÑO POR FLEXIÓN"), QStringLiteral("DISEÑO POR CORTE"),
                                         QStringLiteral("ESFUERZOS EN LOS RESORTES")}));
  EXPECT_EQ(libro.Celda(1, QStringLiteral("B7")).valor, QStringLiteral("DISEÑO DE LOS MIEMBROS POR FLEXIÓN"));
  for (int hoja = 1; hoja <= 3; ++hoja) {
    for (const int fila : {1, 4, 5}) EXPECT_EQ(libro.AlturasFila(hoja).value(fila, 20), 15) << hoja << " row " << fila;
    // No page set-up: the sheet prints as the spreadsheet's defaults say.
    EXPECT_EQ(libro.Pagina(hoja).orientacion, QString()) << hoja;
    EXPECT_EQ(libro.Pagina(hoja).ajusteAncho, -1) << hoja;
    EXPECT_EQ(libro.FilasTitulos(hoja), QString()) << hoja;
  }
  EXPECT_EQ(libro.Celda(3, QStringLiteral("B7")).valor, QStringLiteral("REACCIONES Y ESFUERZOS EN LOS RESORTES"));
  // Version cells O2:Q2, L2:M2 and G2:H2 beside the user's cell.
  for (auto [hoja, version, usuario] : {std::tuple{1, "O2:Q2", "B2:G2"}, {2, "L2:M2", "B2:G2"}, {3, "G2:H2", "B2:F2"}}) {
    EXPECT_TRUE(libro.Combinaciones(hoja).contains(QLatin1String(version))) << hoja;
    EXPECT_TRUE(libro.Combinaciones(hoja).contains(QLatin1String(usuario))) << hoja;
  }
  // Every member, first data row 13 (flexure) and 12 (shear); numbers as numbers.
  EXPECT_EQ(libro.Celda(1, QStringLiteral("B%1").arg(12 + m.NMiembros)).valor, QString::number(m.NMiembros));
  EXPECT_TRUE(libro.Celda(1, QStringLiteral("B%1").arg(13 + m.NMiembros)).valor.isEmpty());
  EXPECT_EQ(libro.Celda(1, QStringLiteral("E13")).tipo, QStringLiteral("n"));
  EXPECT_EQ(libro.Celda(1, QStringLiteral("E13")).estilo.formatoNumero, QStringLiteral("0.000"));
  EXPECT_EQ(libro.Celda(1, QStringLiteral("F13")).valor, f.texto(4, 1).trimmed()) << "the section stays a text";
  EXPECT_EQ(libro.Celda(2, QStringLiteral("J12")).valor, v.texto(8, 1).trimmed()) << "the stirrup text";
  EXPECT_EQ(libro.PanelInmovilizado(1), QStringLiteral("H13"));
  EXPECT_EQ(libro.PanelInmovilizado(2), QStringLiteral("A12"));
  // A punching message is marked pale red without colours; a joint without one is not.
  const QString rosa = QStringLiteral("FFFACDCD");
  for (int j = 1; j <= m.NJuntas; ++j) {
    const auto celda = libro.Celda(3, QStringLiteral("H%1").arg(11 + j));
    EXPECT_EQ(celda.estilo.relleno == rosa, !a.texto(6, j).trimmed().isEmpty()) << "joint " << j;
    EXPECT_EQ(celda.valor, a.texto(6, j).trimmed()) << "joint " << j;
  }
  EXPECT_TRUE(libro.Celda(1, QStringLiteral("C13")).estilo.relleno.isEmpty()) << "no colours asked";
  InmovilizarPaneles = 0;
}

// The analysis workbook with every option: the heading block, the three sheets from row 9, the
// case groups that a two-case mat has, numbers as numbers (the displacements the sheet holds as
// texts included), frozen panes, colours and borders as asked, and no page set-up.
TEST(ReporteLosaF, LibroDelAnalisis) {
  LosaAnalizada(QStringLiteral("repx"));
  UsuarioPrograma = QStringLiteral("Oficina Técnica");
  DatosGeneralesProyecto.Proyecto = QStringLiteral("Edificio Norte");
  DatosGeneralesProyecto.Calculista = QStringLiteral("J. Pérez");
  ReporteLosaF w(ReporteLosaF::Tipo::Analisis);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  EXPECT_EQ(FiltroDelLibro(w), QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx;"));
  const auto& m = ModeloLosaF;
  struct Opciones {
    uint8_t colores, sinRecuadro;
    int16_t inmovilizar;
  };
  for (const Opciones o : {Opciones{1, 0, -1}, Opciones{0, 1, 0}}) {
    FormatoColoresExcel = o.colores;
    SinRecuadroExcel = o.sinRecuadro;
    InmovilizarPaneles = o.inmovilizar;
    const QString archivo = QDir(CarpetaNueva(QStringLiteral("libro-analisis"))).filePath(QStringLiteral("analisis.xlsx"));
    Guion g;
    g.Responder({0});
    ASSERT_TRUE(w.ExportarExcel(archivo));
    LectorXlsx x(archivo);
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), (QStringList{QStringLiteral("REPORTE SOLICITACIONES"), QStringLiteral("REPORTES DESPLAZAMIENTOS"),
                                      QStringLiteral("REPORTES REACCIONES")}));
    EXPECT_EQ(x.FuenteNormal().nombre, QStringLiteral("Arial"));
    EXPECT_EQ(x.FuenteNormal().tamano, 9);
    for (int h = 1; h <= 3; ++h) {
      EXPECT_EQ(x.Celda(h, QStringLiteral("B2")).valor, QStringLiteral("Oficina Técnica"));
      EXPECT_EQ(x.Celda(h, QStringLiteral("B4")).valor, QStringLiteral("PROYECTO: Edificio Norte"));
      EXPECT_EQ(x.Celda(h, QStringLiteral("B5")).valor, QStringLiteral("CALCULISTA: J. Pérez"));
      EXPECT_TRUE(x.LineasOcultas(h));
      EXPECT_EQ(x.AlturasFila(h).value(2), 30);
      // The heading rows keep their heights under the sheet's rows of 20.
      for (const int fila : {1, 4, 5}) EXPECT_EQ(x.AlturasFila(h).value(fila, 20), 15) << h << " row " << fila;
      EXPECT_EQ(x.Pagina(h).orientacion, QString()) << "no page set-up";
      EXPECT_EQ(x.Pagina(h).ajusteAncho, -1);
      EXPECT_EQ(x.FilasTitulos(h), QString());
      EXPECT_EQ(x.PanelInmovilizado(h), o.inmovilizar ? (h == 1 ? QStringLiteral("G12") : QStringLiteral("A12")) : QString());
    }
    EXPECT_EQ(x.Celda(1, QStringLiteral("B7")).valor, QStringLiteral("SOLICITACIONES EN LOS EXTREMOS DE LOS MIEMBROS"));
    EXPECT_EQ(x.Celda(2, QStringLiteral("B7")).valor, QStringLiteral("DESPLAZAMIENTOS DE LAS JUNTAS"));
    EXPECT_EQ(x.Celda(3, QStringLiteral("B7")).valor, QStringLiteral("REACCIONES EN LAS JUNTAS"));
    // Two cases: the members' sheet ends at R, the joints' sheets at H, the program's cell after the user's.
    EXPECT_EQ(x.Celda(1, QStringLiteral("Q2")).valor, QStringLiteral("Cimbra ") + VersionPrograma);
    EXPECT_EQ(x.Celda(2, QStringLiteral("H2")).valor, QStringLiteral("Cimbra ") + VersionPrograma);
    EXPECT_TRUE(x.Combinaciones(2).contains(QStringLiteral("B2:G2")));
    EXPECT_TRUE(x.Combinaciones(2).contains(QStringLiteral("H2:I2")));
    EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("Q2:R2")));
    const QStringList u1 = x.Combinaciones(1);
    for (const char* r : {"B9:C9", "B10:B11", "D9:F9", "G9:L9", "M9:R9"}) EXPECT_TRUE(u1.contains(QLatin1String(r))) << r;
    EXPECT_FALSE(u1.contains(QStringLiteral("S9:X9")));
    EXPECT_EQ(x.Celda(1, QStringLiteral("G9")).valor, QStringLiteral("Carga Permanente  (CP)"));
    // Members without their numbers: I and J in B and C, the shear at I in G.
    Grid& s = *w.hoja(1);
    EXPECT_EQ(x.Celda(1, QStringLiteral("B12")).valor, QString::number(m.I9[1]));
    EXPECT_EQ(x.Celda(1, QStringLiteral("G12")).tipo, QStringLiteral("n"));
    EXPECT_NEAR(x.Celda(1, QStringLiteral("G12")).valor.toDouble(), s.texto(6, 1).remove(QLatin1Char(',')).toDouble(), 1e-12);
    EXPECT_EQ(x.Celda(1, QStringLiteral("G12")).estilo.formatoNumero, QStringLiteral("#,##0.000;[Red]#,##0.000"));
    const int ultimaMiembro = 11 + m.NMiembros;
    EXPECT_FALSE(x.Celda(1, QStringLiteral("B%1").arg(ultimaMiembro)).valor.isEmpty());
    EXPECT_TRUE(x.Celda(1, QStringLiteral("B%1").arg(ultimaMiembro + 1)).valor.isEmpty());
    // Joints in B; a displacement text arrives as a number with six decimals.
    Grid& d = *w.hoja(2);
    EXPECT_EQ(x.Celda(2, QStringLiteral("B9")).valor, QStringLiteral("Junta"));
    EXPECT_EQ(x.Celda(2, QStringLiteral("B%1").arg(11 + m.NJuntas)).valor, QString::number(m.NJuntas));
    EXPECT_EQ(x.Celda(2, QStringLiteral("C12")).tipo, QStringLiteral("n"));
    EXPECT_NEAR(x.Celda(2, QStringLiteral("C12")).valor.toDouble(), d.texto(1, 1).toDouble(), 1e-15);
    EXPECT_EQ(x.Celda(2, QStringLiteral("C12")).estilo.formatoNumero, QStringLiteral("#,##0.000000;[Red]#,##0.000000"));
    EXPECT_EQ(x.Celda(3, QStringLiteral("F12")).estilo.formatoNumero, QStringLiteral("#,##0.000;[Red]#,##0.000"));
    EXPECT_EQ(x.Celda(3, QStringLiteral("D12")).estilo.formatoNumero, QStringLiteral("#,##0.00"));
    // Colours and borders as asked; the grey row lines always.
    EXPECT_EQ(x.Celda(1, QStringLiteral("B12")).estilo.relleno.isEmpty(), o.colores == 0);
    EXPECT_EQ(x.Celda(1, QStringLiteral("B9")).estilo.izquierdo.estilo == QStringLiteral("thin"), o.sinRecuadro == 0);
    EXPECT_EQ(x.Celda(2, QStringLiteral("N13")).estilo.superior.estilo, QStringLiteral("thin"));
  }
  FormatoColoresExcel = SinRecuadroExcel = 0;
  InmovilizarPaneles = 0;
}

// One load case: the members' worksheet ends at L with G9:L9 its only case group, the joints'
// worksheets at E while their grey row lines still run to N.
TEST(ReporteLosaF, LibroDelAnalisisDeUnCaso) {
  DatosDisenoLosa(true);
  CaminoProyecto = ProyectoLosa(QStringLiteral("repu"));
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("REPU"));
  ColumnaLosa(5, 100, 3, -2);
  ModeloLosaF.NCasos = 1;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
  ReporteLosaF w(ReporteLosaF::Tipo::Analisis);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  const QString archivo = QDir(CarpetaNueva(QStringLiteral("libro-un-caso"))).filePath(QStringLiteral("analisis.xlsx"));
  Guion g;
  g.Responder({0});
  ASSERT_TRUE(w.ExportarExcel(archivo));
  LectorXlsx x(archivo);
  ASSERT_TRUE(x.valido());
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("G9:L9")));
  EXPECT_FALSE(x.Combinaciones(1).contains(QStringLiteral("M9:R9")));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("K2:L2"))) << "the program's cell over the last two columns";
  EXPECT_EQ(x.Celda(1, QStringLiteral("L12")).tipo, QStringLiteral("n"));
  EXPECT_FALSE(x.Celda(1, QStringLiteral("M12")).existe && !x.Celda(1, QStringLiteral("M12")).valor.isEmpty());
  for (int h = 2; h <= 3; ++h) {
    EXPECT_EQ(x.Celda(h, QStringLiteral("E12")).tipo, QStringLiteral("n")) << h;
    EXPECT_TRUE(x.Celda(h, QStringLiteral("F12")).valor.isEmpty()) << h;
    EXPECT_TRUE(x.Combinaciones(h).contains(QStringLiteral("B2:G2"))) << h;
    EXPECT_TRUE(x.Combinaciones(h).contains(QStringLiteral("H2:I2"))) << "right of the user's cell, not over it";
    EXPECT_EQ(x.Celda(h, QStringLiteral("N12")).estilo.superior.estilo, QStringLiteral("thin")) << h;
  }
}

// Scrolled one column sideways, each sheet's leading columns stay in place and the first column
// after them shows beside them; a sheet without frozen columns scrolls all of them.
TEST(ReporteLosaF, ColumnasQueNoSeDesplazan) {
  LosaAnalizada(QStringLiteral("repc"));
  const struct {
    ReporteLosaF::Tipo tipo;
    int hoja, fijas;
  } casos[] = {{ReporteLosaF::Tipo::Analisis, 1, 2}, {ReporteLosaF::Tipo::Analisis, 2, 0},
               {ReporteLosaF::Tipo::Diseno, 1, 5}, {ReporteLosaF::Tipo::Diseno, 2, 4}};
  for (const auto& c : casos) {
    ReporteLosaF w(c.tipo);
    ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
    w.show();
    w.showNormal();
    w.resize(520, 500);
    w.MostrarHoja(c.hoja);
    QApplication::processEvents();
    Grid& g = *w.hoja(c.hoja);
    const std::string caso =
        (c.tipo == ReporteLosaF::Tipo::Analisis ? "analysis sheet " : "design sheet ") + std::to_string(c.hoja);
    ASSERT_GE(g.horizontalScrollBar()->maximum(), 1) << caso << ": the sheet is wider than the window";
    int banda = 0;
    for (int k = 1; k <= c.fijas; ++k) banda += g.columnWidth(k - 1);
    // The titles over the band as the window shows them.
    const QRect titulos(g.horizontalHeader()->mapTo(&w, QPoint(0, 0)), QSize(banda, g.horizontalHeader()->height()));
    const QImage antes = w.grab().toImage().copy(titulos);

    g.horizontalScrollBar()->setValue(1);
    QApplication::processEvents();
    for (int k = 1, x = 0; k <= c.fijas; x += g.columnWidth(k - 1), ++k)
      EXPECT_EQ(g.visualRect(g.model()->index(0, k - 1)).x(), x) << caso << " column " << k;
    EXPECT_EQ(g.visualRect(g.model()->index(0, c.fijas + 1)).x(), banda)
        << caso << ": column " << c.fijas + 1 << " went under the band, " << c.fijas + 2 << " follows it";
    if (banda > 0) {
      EXPECT_EQ(w.grab().toImage().copy(titulos), antes)
          << caso << ": the frozen columns' titles, spans and all, untouched by the scrolled ones";
    }
  }
}

TEST(ReporteLosaF, SinResultadosVigentesNoMuestraNada) {
  LosaAnalizada(QStringLiteral("repv"));
  ModeloLosaF.Columnas[1].CP_P = 70;  // edited after the analysis
  for (auto tipo : {ReporteLosaF::Tipo::Analisis, ReporteLosaF::Tipo::Diseno}) {
    ReporteLosaF w(tipo);
    EXPECT_TRUE(w.mensaje().contains(QStringLiteral("debe analizarse de nuevo"))) << w.mensaje().toStdString();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(w.hoja(n)->filas(), 0);
    EXPECT_FALSE(w.BotonExcel->isEnabled());
  }
}

// A results file damaged after the analysis (another program's edit, a copy cut short) opens
// neither report: each says in Spanish what is wrong, naming the file, the table and the column,
// shows no sheet and leaves the file as it was.
TEST(ReporteLosaF, UnArchivoDeResultadosDanadoNoAbreNingunReporte) {
  LosaAnalizada(QStringLiteral("reph"));
  const QString archivo = ArchivoSalidaLosaF(CaminoProyecto, ModeloLosaF.Nombre);
  const QString limpio = archivo + QStringLiteral(".limpio");
  QFile::remove(limpio);
  ASSERT_TRUE(QFile::copy(archivo, limpio));
  struct Caso {
    const char* que;
    const char* sql;  // empty: the file cut to half its length
    QStringList nombra;
  } casos[] = {
      {"a NULL moment", "UPDATE CP_Miembros SET Myi = NULL WHERE Numero = 2", {"CP_Miembros", "Myi"}},
      {"a text displacement", "UPDATE CP_Dpz SET DY = 'texto' WHERE Numero = 1", {"CP_Dpz", "DY"}},
      {"the text nan", "UPDATE CV_Reacciones SET VY = 'nan' WHERE Numero = 3", {"CV_Reacciones", "VY"}},
      {"an infinite shear", "UPDATE CV_Miembros SET Vyj = 1e999 WHERE Numero = 1", {"CV_Miembros", "Vyj"}},
      {"a rotation of 1e308", "UPDATE CV_Dpz SET GYY = 1e308 WHERE Numero = 2", {"CV_Dpz", "GYY"}},
      {"a repeated row", "INSERT INTO CP_Reacciones SELECT * FROM CP_Reacciones WHERE Numero = 5", {"CP_Reacciones", "Numero"}},
      {"a missing row", "DELETE FROM CV_Miembros WHERE Numero = 2", {"CV_Miembros", "Numero 2"}},
      {"a missing table", "DROP TABLE CV_Dpz", {"CV_Dpz"}},
      {"a file cut short", "", {}},
  };
  auto huella = [&] {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QFile::remove(archivo);
    ASSERT_TRUE(QFile::copy(limpio, archivo));
    QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
    if (*c.sql) {
      Conexion con;
      AbrirConexion(con, archivo);
      ASSERT_TRUE(con.ejecutar(QString::fromLatin1(c.sql)));
      con.cerrar();
    } else {
      QFile f(archivo);
      ASSERT_TRUE(f.resize(f.size() / 2));
    }
    const QByteArray antes = huella();
    for (auto tipo : {ReporteLosaF::Tipo::Analisis, ReporteLosaF::Tipo::Diseno}) {
      const char* cual = tipo == ReporteLosaF::Tipo::Analisis ? "analysis report" : "design report";
      ReporteLosaF w(tipo);
      EXPECT_TRUE(w.mensaje().contains(QFileInfo(archivo).fileName())) << cual << ": " << w.mensaje().toStdString();
      for (const QString& n : c.nombra) EXPECT_TRUE(w.mensaje().contains(n)) << cual << ": " << w.mensaje().toStdString();
      for (int n = 1; n <= 3; ++n) EXPECT_EQ(w.hoja(n)->filas(), 0) << cual << ", sheet " << n;
      EXPECT_FALSE(w.BotonExcel->isEnabled() || w.BotonReportes->isEnabled()) << cual;
      Guion g;
      g.Responder({0});
      AbrirReporteLosaF(tipo, nullptr);
      ASSERT_EQ(g.mensajes.size(), 1) << cual;
      EXPECT_EQ(g.mensajes[0].texto, w.mensaje()) << cual << ": the box says it";
    }
    EXPECT_EQ(huella(), antes) << "the results file is never rewritten";
  }
  QFile::remove(limpio);
}
