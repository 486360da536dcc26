// The result sheet and the report row of a rectangular combined footing.
#include <gtest/gtest.h>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/ReporteCombinada.h"
#include "combined/engine/ResultadosCombinada.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "core/engine/Estado.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;
using prueba::GeneralesCombinadas;
using prueba::DosColumnas;

namespace {

// Designs the two-column footing that several tests share. EXPECT_EQ is used because the ASSERT
// macros return without a value and cannot stand in a function that returns one, so a failed
// design is reported and the record is still handed back.
DatosCombinadaT ZapataDisenada() {
  DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 50, 75, 100, 150);
  c.Titulo = QStringLiteral("EJES A-B");
  EXPECT_EQ(CalcularCombinada(c, GeneralesCombinadas(1.1), QStringLiteral("C-1")).estado, EstadoDiseno::Disenada);
  return c;
}

// Takes the row number as counted on the sheet, from 1, so row 1 is index 0. A row number of 0
// would wrap to a huge index.
QString Fila(const HojaResultados& h, int fila) { return h.filas.at(static_cast<size_t>(fila - 1)).texto; }

TEST(HojaCombinada, LineasDeLaZapataDisenada) {
  const DatosCombinadaT c = ZapataDisenada();
  const HojaResultados h = HojaResultadosCombinada(c, GeneralesCombinadas(1.1), QStringLiteral("C-1"));
  EXPECT_EQ(h.encabezado, "Datos y Resultados");
  // The exact count has to hold before any row is looked up: one row added or dropped near the top
  // shifts the position of every row below it.
  ASSERT_EQ(h.filas.size(), 79u);
  // The figures can be checked by hand. The border pressures average (0.22 + 1.98) / 2 = 1.10
  // kgf/cm2, or 11 tf/m2, and over 15 m2 that gives 165 tf, which is 1.1 times the 150 tf of
  // column load. Likewise WU averages 45 tf/m over 5 m, the 225 tf of factored load, and 68.69 cm2
  // over a 3.00 m width gives 22.90 cm2/m.
  const std::pair<int, const char*> filas[] = {
      {1, "ZAPATA: C-1"},
      {2, "EJES A-B"},
      {3, "DATOS GENERALES"},
      {4, " Dimensiones de la Zapata:"},
      {5, " Separación S = 4.00 m"},
      {14, " P1 = 50.000 tf"},
      {24, " Concreto F'C = 250 kgf/cm2"},
      {25, " Refuerzo FY = 4200 kgf/cm2"},
      {27, " Factor Peso Propio F = 1.10"},
      {28, "RESULTADO DEL ANÁLISIS"},
      {32, " Area Real = 15.00 m2"},
      {35, " (Borde1)=>   Qact = 0.22 kgf/cm2"},   // 1.1 x 3.00 / 10 / 1.5
      {36, " (Columna1)=> Qact = 0.40 kgf/cm2"},
      {38, " (Borde2)=>   Qact = 1.98 kgf/cm2"},
      {40, " (Borde1)=>   WU = 9.00 tf/m"},
      {43, " (Borde2)=>   WU = 81.00 tf/m"},
      {45, " En DirecciónX D = 0.35 m"},
      {46, " En DirecciónY D = 0.34 m"},
      {48, " Por Punzonado D = 0.33 m"},
      {51, " Altura Total H = 0.40 m"},
      {52, "REFUERZO EN DIRECCIÓN X"},
      {53, " Momento positivo: tracción en la cara superior"},
      {55, " MU = -1.425 tf-m"},
      {58, " Refuerzo Mínimo ASX(-) = 7.00 cm2/m"},
      {60, " MU = +84.989 tf-m"},
      {61, " Refuerzo Total ASX(+) = 68.69 cm2"},
      {62, " Por Metro Lineal ASX(+) = 22.90 cm2/m"},
      {65, " MU = -9.825 tf-m"},
      {69, "REFUERZO EN DIRECCIÓN Y"},
      {71, " En el Ancho B1 = 0.92 m"},  // 0.925 computed as 0.92499999...
      {76, " En el Ancho B2 = 0.92 m"},
      {78, " Por Metro Lineal ASY(-) = 38.78 cm2/m"},
  };
  for (const auto& [fila, texto] : filas) EXPECT_EQ(Fila(h, fila), QString::fromUtf8(texto)) << "row " << fila;
  // Styles are checked apart from texts, since a heading with the right words could still carry
  // the wrong style. These are row numbers from 1, hence the s - 1.
  const int secciones[] = {3, 28, 52, 69};
  for (int s : secciones) EXPECT_EQ(h.filas.at(static_cast<size_t>(s - 1)).estilo, EstiloFila::Seccion) << s;
  const int subtitulos[] = {4, 8, 13, 22, 29, 33, 39, 44, 47, 49, 54, 59, 64, 70, 75};
  for (int s : subtitulos) EXPECT_EQ(h.filas.at(static_cast<size_t>(s - 1)).estilo, EstiloFila::Subtitulo) << s;
}

// Feeds hand-made moments to the sheet without designing anything. The texts fila59, fila60 and
// fila54 are compared with rows 60, 61 and 55.
TEST(HojaCombinada, SignoDelMomentoDelTramoYDeLasColumnas) {
  struct Caso {
    double MMax, MM1;
    const char *fila59, *fila60, *fila54;
  };
  // MMax keeps its sign and gains a plus only above zero: 12.3456 prints as +12.346, while 0
  // prints unsigned and labels its steel (-). MM1 prints with its sign turned and no plus: -8.5
  // becomes 8.500 and 2.0 becomes -2.000.
  const Caso casos[] = {
      {12.3456, -8.5, " MU = +12.346 tf-m", " Refuerzo Total ASX(+) = 0.00 cm2", " MU = 8.500 tf-m"},
      {0.0, 2.0, " MU = 0.000 tf-m", " Refuerzo Total ASX(-) = 0.00 cm2", " MU = -2.000 tf-m"},
      {-3.2, 0.0, " MU = -3.200 tf-m", " Refuerzo Total ASX(-) = 0.00 cm2", " MU = 0.000 tf-m"},
  };
  for (const auto& caso : casos) {
    DatosCombinadaT c;
    // The sheet also prints steel per metre of width, so the widths need a nonzero value even
    // though no steel was designed.
    c.BY = c.B1 = c.B2 = c.FactorM = 1;
    c.MMax = caso.MMax;
    c.MM1 = caso.MM1;
    const HojaResultados h = HojaResultadosCombinada(c, GeneralesCombinadas(1.1), "X");
    EXPECT_EQ(Fila(h, 60), QString::fromUtf8(caso.fila59));
    EXPECT_EQ(Fila(h, 61), QString::fromUtf8(caso.fila60));
    EXPECT_EQ(Fila(h, 55), QString::fromUtf8(caso.fila54));
  }
}

TEST(HojaCombinada, ZapataRechazadaMuestraElMotivo) {
  DatosCombinadaT c;
  c.Titulo = "T";
  const HojaResultados h = HojaCombinadaRechazada(c, "C-9", "¡Las columnas quedan fuera de la zapata!");
  // Must stop the test on failure, because filas[2] below is read without a range check.
  ASSERT_EQ(h.filas.size(), 3u);
  EXPECT_EQ(Fila(h, 1), "ZAPATA: C-9");
  EXPECT_EQ(h.filas[2].estilo, EstiloFila::Aviso);
}

TEST(ReporteCombinada, FilaDeLaTablaCombinada) {
  ASSERT_TRUE(RehacerBaseReporte());
  const DatosCombinadaT c = ZapataDisenada();
  Conexion cn;
  AbrirConexion(cn, ArchivoBaseReporte());
  Registros r;
  AbrirRecordset(cn, r, "Combinada");
  ASSERT_TRUE(r.abierto());
  // Number, name and title come from the arguments, not from the record: c.Titulo is EJES A-B, yet
  // row 1 must hold an empty title and row 2 OTRA.
  ASSERT_TRUE(AgregarFilaReporteCombinada(r, 1, "C-1", "", c));
  ASSERT_TRUE(AgregarFilaReporteCombinada(r, 2, "C-2", "OTRA", c));
  // Reopens the same recordset with an explicit order, since a plain table read promises none and
  // the checks below expect Numero 1 first.
  AbrirRecordset(cn, r, "SELECT * FROM Combinada ORDER BY Numero");
  ASSERT_EQ(r.cantidad(), 2);
  EXPECT_EQ(r.entero("Numero"), 1);
  EXPECT_EQ(r.texto("Nombre"), "C-1");
  EXPECT_EQ(r.texto("Titulo"), "");
  EXPECT_DOUBLE_EQ(r.numero("MMax"), c.MMax) << "written unrounded";
  EXPECT_DOUBLE_EQ(r.numero("BY"), 3.0);
  EXPECT_DOUBLE_EQ(r.numero("AsMin"), c.AsMin);
  EXPECT_DOUBLE_EQ(r.numero("As4"), c.As4);
  r.moverSiguiente();
  EXPECT_EQ(r.texto("Titulo"), "OTRA");

  // Works on a copy because c is const and its results were just compared with the row.
  DatosCombinadaT limpia = c;
  LimpiarResultadosCombinada(limpia);
  EXPECT_EQ(limpia.MMax, 0.0);
  EXPECT_EQ(limpia.AsT, 0.0);
  EXPECT_EQ(limpia.P1, 50.0) << "the data stay";
  EXPECT_EQ(limpia.BY, 3.0) << "the plan stays, as the table holds it";
}

TEST(ReporteCombinada, PlantillaCombinadaRLeeLasTablas) {
  ASSERT_TRUE(RehacerBaseReporte());
  // This is global state, so it is reset to keep values left by another test out of the report.
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  DatosGeneralesProyecto.Proyecto = QStringLiteral("OBRA DE PRUEBA");
  const DatosCombinadaT c = ZapataDisenada();
  {
    // The inner scope destroys the recordset and the connection before the report opens the same
    // database.
    Conexion cn;
    AbrirConexion(cn, ArchivoBaseReporte());
    ASSERT_TRUE(EscribirGeneralesReporte(cn, QString(), &DatosGeneralesDiseno));
    Registros r;
    AbrirRecordset(cn, r, "Combinada");
    ASSERT_TRUE(AgregarFilaReporteCombinada(r, 1, "C-1", "EJES A-B", c));
    ASSERT_TRUE(AgregarFilaReporteCombinada(r, 2, "C-2", "", c));
  }
  // Index 1 selects the rectangular template, and each row written above must yield one block.
  const ReporteArmado reporte = AbrirReporteIndice(1);
  ASSERT_EQ(reporte.bloques.size(), 2);
  QStringList textos;
  for (const PaginaReporte& p : ComponerPaginas(reporte).paginas)
    for (const PiezaPagina& pieza : p.piezas) textos << pieza.texto;
  // Pieces are joined with line breaks, so an expected text is found only if it lies whole within
  // one piece. The figure 68.69 shows that the template rounds what the row stores unrounded.
  const QString todo = textos.join('\n');
  for (const char* esperado : {"REPORTE DE ZAPATAS COMBINADAS RECTANGULARES", "OBRA DE PRUEBA", "Zapata C-1", "Zapata C-2",
                               "EJES A-B", "Ancho de la zapata", "Acero del tramo", "68.69"})
    EXPECT_TRUE(todo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << todo.toStdString();
}

}  // namespace
