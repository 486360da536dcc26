// Tables, result sheets and report rows of the trapezoidal, two-rectangle and strap-beam combined
// footings, read back through the project template, the report database and each kind's template.
#include <gtest/gtest.h>

#include "Apoyo.h"
#include "ProyectoAbierto.h"
#include "ZapatasCombinadasPrueba.h"
#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaCantilever.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/ReporteCombinadasFormas.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "combined/engine/TablasCombinadasFormas.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"

using namespace cimbra;
using prueba::GeneralesCombinadas;
using prueba::DosColumnas;
using prueba::DosRectangulosEjemplo;
using prueba::CantileverEjemplo;

namespace {

// Like the two functions below, it takes no arguments and returns the designed record, which lets
// FormaReporte hold any of them as disenar. The loads total 170 tf, and at 20 tf/m2 they need the
// 8.50 m2 that the sheet test expects.
DatosCombinadaT TrapecioDisenado() {
  DatosCombinadaT c = DosColumnas(4.0, 0.30, 0.30, 100, 150, 70, 105);
  c.Titulo = QStringLiteral("EJES 1-2");
  EXPECT_EQ(CalcularCombinadaTrapezoidal(c, GeneralesCombinadas(), "T-1").estado, EstadoDiseno::Disenada);
  return c;
}

DatosCombinadaT DosRectangulosDisenada() {
  DatosCombinadaT c = DosRectangulosEjemplo();
  EXPECT_EQ(CalcularCombinada2Rectangulos(c, GeneralesCombinadas(), "DR-1").estado, EstadoDiseno::Disenada);
  return c;
}

DatosCombinadaT CantileverDisenada() {
  DatosCombinadaT c = CantileverEjemplo(true);
  EXPECT_EQ(CalcularCombinadaCantilever(c, GeneralesCombinadas(), "V-1").estado, EstadoDiseno::Disenada);
  return c;
}

// Counts rows from 1 as the sheet does, while other checks below index filas directly from 0:
// filas.at(36) is row 37.
QString FilaForma(const HojaResultados& h, int fila) { return h.filas.at(static_cast<size_t>(fila - 1)).texto; }

// Compares as UTF-8 strings, so accented literals match byte for byte and a mismatch prints
// readable text. A wrong row does not stop the loop, but callers assert the row count first, since
// a missing row cannot be read.
void RevisarFilas(const HojaResultados& h, std::initializer_list<std::pair<int, const char*>> filas) {
  for (const auto& [fila, texto] : filas) EXPECT_EQ(FilaForma(h, fila).toStdString(), texto) << "row " << fila;
}

// ---------------------------------------------------------------------------------------------
// Tables

class TablasFormas : public prueba::ProyectoAbierto {
 protected:
  // Opens the project's shared recordset sorted by name, which puts the row ending in -1 first and
  // the one ending in -2 next. Tests call it again after saving, so that they read what the table
  // holds. A failed ASSERT here leaves only this helper, not the test that called it.
  void AbrirTabla(const char* tabla) {
    AbrirRecordset(ConexionProyecto, RecordsetLista,
                   QStringLiteral("SELECT * FROM %1 ORDER BY Nombre").arg(QLatin1String(tabla)));
    ASSERT_TRUE(RecordsetLista.abierto());
  }
};

TEST_F(TablasFormas, CadaFormaCreaSusDatosGeneralesUnaSolaVez) {
  for (const QString& tabla : {TablaGeneralesTrapezoidal, TablaGenerales2Rectangulos, TablaGeneralesCantilever}) {
    DatosGeneralesDiseno = DatosGeneralesDisenoT{};
    // A value the table does not hold: finding 250 afterwards proves that the call loaded FC, and
    // the reset above keeps one table's values from passing for the next one's.
    DatosGeneralesDiseno.FC = 1;
    ASSERT_TRUE(LeerDatosGeneralesForma(ConexionProyecto, tabla)) << tabla.toStdString();
    // The second call must find the row that now exists instead of adding another, which the count
    // of 1 confirms.
    ASSERT_TRUE(LeerDatosGeneralesForma(ConexionProyecto, tabla));
    Registros rs;
    AbrirRecordset(ConexionProyecto, rs, tabla);
    EXPECT_EQ(rs.cantidad(), 1) << tabla.toStdString();
    EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
    EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FS, 1.55);
  }
}

TEST_F(TablasFormas, TrapecioSeLeeYSeGuarda) {
  // T-1 carries a NULL title and an absurd H of 9, to show that the reader turns the first into an
  // empty text and ignores the second. T-2 leaves its loads and plan out, so they are NULL.
  ASSERT_TRUE(prueba::EjecutarSql(
      archivo, {"INSERT INTO ZapatasT (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, BY1, BY2, "
                "AX1, AY1, AX2, AY2, D, H) VALUES ('T-1', NULL, 4, 0.3, 0.3, 100, 2, 150, 3, 70, -1, 105, -1.5, 5, "
                "2.4, 1.0, 0.4, 0.5, 0.4, 0.4, 0.45, 9)",
                "INSERT INTO ZapatasT (Nombre, Titulo, AX1, AY1, AX2, AY2) VALUES ('T-2', 'NUEVA', 0.4, 0.4, 0.4, 0.4)"}));
  AbrirTabla("ZapatasT");
  DatosCombinadaT c;
  ASSERT_TRUE(LeaCombinadaTrapezoidal(RecordsetLista, c, 0.05).isEmpty());
  EXPECT_EQ(c.Nombre, "T-1");
  EXPECT_EQ(c.Titulo, "");
  EXPECT_DOUBLE_EQ(c.BY1, 2.4);
  EXPECT_DOUBLE_EQ(c.Mu2, -1.5);
  EXPECT_DOUBLE_EQ(c.AY1, 0.5);
  EXPECT_DOUBLE_EQ(c.H, 0.50) << "D + cover, whatever the row's H says";
  c.BY1 = 2.55;
  c.D = 0.60;
  // Saves with a different cover from the one used for reading: D 0.60 + 0.07 must be stored as H
  // 0.67.
  ASSERT_TRUE(SalvarZapataTrapezoidal(RecordsetLista, c, 0.07));
  AbrirTabla("ZapatasT");
  DatosCombinadaT leida;
  ASSERT_TRUE(LeaCombinadaTrapezoidal(RecordsetLista, leida, 0.07).isEmpty());
  EXPECT_DOUBLE_EQ(leida.BY1, 2.55);
  // Looks at the column itself, because the reader works out H from D and cover and would hide a
  // wrong stored value.
  EXPECT_DOUBLE_EQ(RecordsetLista.numero(QStringLiteral("H")), 0.67);
  RecordsetLista.moverSiguiente();
  // leida still holds T-1's values, such as P1 = 100, so reading 0 below proves that a NULL column
  // overwrites the field instead of leaving the old number.
  ASSERT_TRUE(LeaCombinadaTrapezoidal(RecordsetLista, leida, 0.05).isEmpty());
  EXPECT_EQ(leida.Titulo, "NUEVA");
  EXPECT_DOUBLE_EQ(leida.P1, 0.0);
}

TEST_F(TablasFormas, DosRectangulosSeLeeYSeGuarda) {
  // The plan is consistent, with BX1 + BX2 = 2.59 + 2.46 = 5.05 = BX. H is stored as 0 and must
  // still read as 0.60 + 0.05 = 0.65.
  ASSERT_TRUE(prueba::EjecutarSql(
      archivo, {"INSERT INTO ZapatasDR (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, BM, BX1, "
                "BX2, BY1, BY2, AX1, AY1, AX2, AY2, D, H) VALUES ('DR-1', 'EJE 3', 4, 0.3, 0.3, 40, 1, 62, 1.5, 80, 2, "
                "124, 3, 5.05, 0.6, 2.59, 2.46, 0.6, 1.81, 0.4, 0.4, 0.5, 0.5, 0.6, 0)"}));
  AbrirTabla("ZapatasDR");
  DatosCombinadaT c;
  ASSERT_TRUE(LeaCombinada2Rectangulos(RecordsetLista, c, 0.05).isEmpty());
  EXPECT_DOUBLE_EQ(c.BM, 0.6);
  EXPECT_DOUBLE_EQ(c.BX2, 2.46);
  EXPECT_DOUBLE_EQ(c.BY2, 1.81);
  EXPECT_DOUBLE_EQ(c.H, 0.65);
  EXPECT_DOUBLE_EQ(c.Mu2, 3.0);
  // The design may change the plan, so the values read back are compared with the designed record
  // and not with the numbers inserted above.
  ASSERT_EQ(CalcularCombinada2Rectangulos(c, GeneralesCombinadas(), c.Nombre).estado, EstadoDiseno::Disenada);
  ASSERT_TRUE(SalvarZapata2Rectangulos(RecordsetLista, c, 0.05));
  AbrirTabla("ZapatasDR");
  DatosCombinadaT leida;
  ASSERT_TRUE(LeaCombinada2Rectangulos(RecordsetLista, leida, 0.05).isEmpty());
  EXPECT_DOUBLE_EQ(leida.BX1, c.BX1);
  EXPECT_DOUBLE_EQ(leida.BY2, c.BY2);
  EXPECT_DOUBLE_EQ(leida.D, c.D);
}

TEST_F(TablasFormas, CantileverSeLeeYSeGuarda) {
  ASSERT_TRUE(prueba::EjecutarSql(
      archivo, {"INSERT INTO ZapatasV (Nombre, Titulo, S, AX1, AY1, AX2, AY2, P1, M1, PU1, Mu1, P2, PU2, BX1, BY1, "
                "BX2, BY2, D1, D2, H1, H2, BV, HV, PPV, Solidaria) VALUES ('V-1', 'EJE A', 5, 0.4, 0.4, 0.4, 0.4, 50, "
                "9, 75, 9, 80, 120, 1.2, 2.35, 2, 2, 0.29, 0.25, 0, 0, 0.4, 0.65, 0.6, 1)",
                "INSERT INTO ZapatasV (Nombre, Titulo, AX1, AY1, AX2, AY2) VALUES ('V-2', 'NUEVA', 0.4, 0.4, 0.4, 0.4)"}));
  AbrirTabla("ZapatasV");
  DatosCombinadaT c;
  // The row stores M1 = 9. Setting 4 beforehand shows that the reader leaves this field alone,
  // where a fresh record could not tell that apart from reading a zero.
  c.M1 = 4;
  ASSERT_TRUE(LeaCombinadaCantilever(RecordsetLista, c, 0.05).isEmpty());
  EXPECT_EQ(c.Solidaria, -1) << "any true value reads as -1";
  // Each footing has its own depth and takes the same cover: 0.29 + 0.05 = 0.34 and 0.25 + 0.05 =
  // 0.30, although the row holds zeros for H1 and H2.
  EXPECT_DOUBLE_EQ(c.H1, 0.34);
  EXPECT_DOUBLE_EQ(c.H2, 0.30);
  EXPECT_DOUBLE_EQ(c.PPV, 0.6);
  EXPECT_DOUBLE_EQ(c.M1, 4.0) << "the row's moments are not the strap's";
  ASSERT_EQ(CalcularCombinadaCantilever(c, GeneralesCombinadas(), c.Nombre).estado, EstadoDiseno::Disenada);
  ASSERT_TRUE(SalvarZapataCantilever(RecordsetLista, c, 0.05));
  AbrirTabla("ZapatasV");
  DatosCombinadaT leida;
  ASSERT_TRUE(LeaCombinadaCantilever(RecordsetLista, leida, 0.05).isEmpty());
  EXPECT_DOUBLE_EQ(leida.HV, 0.65);
  EXPECT_DOUBLE_EQ(leida.BY1, 2.35);
  // The row was inserted with 1, so the save has rewritten the flag in its -1 form.
  EXPECT_EQ(RecordsetLista.numero(QStringLiteral("Solidaria")), -1);
  RecordsetLista.moverSiguiente();
  // V-2 has neither Solidaria nor BX1. Since leida was filled from V-1, both must be reset by this
  // read.
  ASSERT_TRUE(LeaCombinadaCantilever(RecordsetLista, leida, 0.05).isEmpty());
  EXPECT_EQ(leida.Solidaria, 0);
  EXPECT_DOUBLE_EQ(leida.BX1, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Sheets

TEST(HojaFormas, TrapecioLineasYAvisoDePresion) {
  const DatosCombinadaT c = TrapecioDisenado();
  HojaResultados h = HojaResultadosTrapezoidal(c, GeneralesCombinadas(), "T-1");
  ASSERT_EQ(h.filas.size(), 76u) << "a plan sized to Qadm shows no warning";
  RevisarFilas(h, {{1, "ZAPATA: T-1"},
                   {2, "EJES 1-2"},
                   {28, "RESULTADO DEL ANÁLISIS"},
                   {30, " BX = 5.00 m"},
                   {33, " Area Real = 8.50 m2"},
                   {35, " Qadmisible = 2.00 kgf/cm2"},
                   {36, " Qactuante = 2.00 kgf/cm2"},
                   {37, " Reacción en la Base:"},
                   {49, "REFUERZO EN DIRECCIÓN X"},
                   {50, " Momento positivo: tracción en la cara superior"},
                   {66, "REFUERZO EN DIRECCIÓN Y"}});
  // The expected text is built from the record, total steel divided by the width it is spread
  // over, so it follows the design instead of repeating a number.
  EXPECT_EQ(FilaForma(h, 54), QStringLiteral(" Por Metro Lineal ASX(-) = ") + Formato(c.AS1 / c.La1, "0.00") +
                                  QStringLiteral(" cm2/m"));
  EXPECT_EQ(FilaForma(h, 64), QStringLiteral(" Por Metro Lineal ASX(-) = ") + Formato(c.AS2 / c.La2, "0.00") +
                                  QStringLiteral(" cm2/m"));

  struct Caso {
    const char* nombre;
    double qact;  // tf/m²
    bool aviso;
  };
  // Qact is in tf/m2 and the sheet divides it by 10, so 20.0 equals the allowable 2.00 kgf/cm2.
  // The second value is still greater than 20 as a double, by a few units in the last place, which
  // a plain greater-than would flag. The warning case must stay last, because the checks after the
  // loop read the sheet it leaves in h.
  for (const Caso& k : {Caso{"equal to Qadm", 20.0, false}, Caso{"above by rounding noise", 20.0 * (1 + 4e-16), false},
                        Caso{"above by 0.1 tf/m²", 20.1, true}}) {
    DatosCombinadaT d = c;
    d.Qact = k.qact;
    h = HojaResultadosTrapezoidal(d, GeneralesCombinadas(), "T-1");
    EXPECT_EQ(h.filas.size(), k.aviso ? 77u : 76u) << k.nombre;
    // Index 36 is row 37. The warning is inserted there and pushes the base reaction heading down
    // to row 38, which accounts for the 77th row.
    EXPECT_EQ(h.filas.at(36).estilo == EstiloFila::Aviso, k.aviso) << k.nombre;
  }
  EXPECT_EQ(FilaForma(h, 37), "Qactuante > Qadmisible ");
  EXPECT_EQ(FilaForma(h, 38), " Reacción en la Base:");
}

// The trapezoid and the two rectangles size their plan to the required area itself, so that the
// service pressure meets the allowable one: where the quotient lands a bit above it by rounding
// (1.5000000000000002 kgf/cm² for 1.5, as for about one footing in six), the sheet shows no warning.
TEST(HojaFormas, UnaPlantaDimensionadaAlQadmNoAvisa) {
  DatosGeneralesDisenoT g = GeneralesCombinadas();
  g.Qadm = 1.5;
  // The factored loads are 1.55 times the service loads, here and for the two rectangles below.
  DatosCombinadaT trapecio = DosColumnas(4.0, 0.30, 0.30, 100, 150, 70, 70 * 1.55);
  ASSERT_EQ(CalcularCombinadaTrapezoidal(trapecio, g, "T-2").estado, EstadoDiseno::Disenada);
  DatosCombinadaT rectangulos = DosRectangulosEjemplo();
  rectangulos.P1 = 40;
  rectangulos.PU1 = 40 * 1.55;
  rectangulos.P2 = 90;
  rectangulos.PU2 = 90 * 1.55;
  ASSERT_EQ(CalcularCombinada2Rectangulos(rectangulos, g, "DR-2").estado, EstadoDiseno::Disenada);
  for (const DatosCombinadaT* c : {&trapecio, &rectangulos}) {
    // Comparing addresses tells which footing this pass handles, and so which sheet function and
    // row count apply.
    const bool esTrapecio = c == &trapecio;
    // Guards the premise: if the quotient landed on or below 1.5, the missing warning would prove
    // nothing about the tolerance.
    ASSERT_GT(c->Qact / 10, g.Qadm) << esTrapecio << ": the quotient lands above by rounding";
    const HojaResultados h = esTrapecio ? HojaResultadosTrapezoidal(*c, g, "T-2") : HojaResultados2Rectangulos(*c, g, "DR-2");
    // 76 and 58 are the row counts of the two sheets without a warning, so an extra row would show
    // here even if its style were not that of a warning.
    EXPECT_EQ(h.filas.size(), esTrapecio ? 76u : 58u) << esTrapecio;
    EXPECT_TRUE(AvisosHoja(h).isEmpty()) << esTrapecio << " " << AvisosHoja(h).join(' ').toStdString();
  }
}

TEST(HojaFormas, DosRectangulosEjemploResuelto) {
  const DatosCombinadaT c = DosRectangulosDisenada();
  const HojaResultados h = HojaResultados2Rectangulos(c, GeneralesCombinadas(), "DR-1");
  ASSERT_EQ(h.filas.size(), 58u);
  RevisarFilas(h, {{6, " L1 = 0.30 m"},
                   {8, " Ancho Bm = 0.60 m"},
                   {29, "RESULTADOS DEL ANÁLISIS"},
                   {32, " Borde BX1 = 2.59 m"},
                   {35, " Borde BY2 = 1.81 m"},
                   {38, " Qactuante = 2.00 kgf/cm2"},
                   {41, " Qu2 = 56.07 tf/m"},
                   {43, " Por Momentos D = 0.60 m"},
                   {47, " Altura Total H = 0.65 m"},
                   {48, "REFUERZO EN LA BASE"},
                   {56, " Refuerzo Mínimo ASmín = 12.00 cm2"},
                   {58, " Estribos = E 3/8\"@24 2R"}});
  // These are indexes from 0: 2 is row 3, while 28 and 47 are the headings in rows 29 and 48
  // checked above. Those two take another style than the section heading in row 3.
  EXPECT_EQ(h.filas.at(2).estilo, EstiloFila::Seccion);
  EXPECT_EQ(h.filas.at(28).estilo, EstiloFila::Verificacion) << "plain font, its own fill";
  EXPECT_EQ(h.filas.at(47).estilo, EstiloFila::Verificacion);
  // The spacing is printed as a whole number, 9.6 becoming 10, and the second argument is the
  // figure before the R. The text has no leading space, unlike the sheet row.
  EXPECT_EQ(TextoEstribos(9.6, 4).toStdString(), "Estribos = E 3/8\"@10 4R");
}

TEST(HojaFormas, CantileverEjemploResuelto) {
  // Not const, because the end of the test changes the pressure and builds the sheet again.
  DatosCombinadaT c = CantileverDisenada();
  const HojaResultados h = HojaResultadosCantilever(c, GeneralesCombinadas(), "V-1");
  ASSERT_EQ(h.filas.size(), 66u);
  RevisarFilas(h, {{7, " Ancho Viga Cantilever B = 0.40 m"},
                   {25, "RESULTADOS DEL ANÁLISIS"},
                   {27, " R1 = 55.978 tf"},
                   {29, " Dimensiones la Zapata:"},
                   {31, " BY1 = 2.35 m"},
                   {36, " Qactuante = 1.95 kgf/cm2"},
                   {38, " W1 = 69.84 tf/m"},
                   {42, " Altura Util Asumida D = 0.30 m"},
                   {49, "REFUERZO EN LA BASE"},
                   {60, " Altura H = 0.65 m"},
                   {62, " Refuerzo Superior AST = 12.62 cm2"},
                   {64, " Paramento ASP = 1.26 cm2 por cara"},
                   {66, " Estribos = E 3/8\"@30 2R"}});
  // No warning, whatever the pressure: the sheet shows both.
  c.Qact = 3.5;
  EXPECT_EQ(HojaResultadosCantilever(c, GeneralesCombinadas(), "V-1").filas.size(), 66u);
}

// ---------------------------------------------------------------------------------------------
// Report rows and templates

struct FormaReporte {
  // Goes into the trace, so a failure inside the loop tells which shape it belongs to.
  const char* nombre;
  // Selects the template in AbrirReporteIndice and must match the shape that agregar writes.
  int indice;
  DatosCombinadaT (*disenar)();
  // The three row writers share this signature, so one loop can exercise them all.
  bool (*agregar)(Registros&, int, const QString&, const QString&, const DatosCombinadaT&);
  // Only refers to its array of texts. That array lives as long as formas, where it is written in
  // place; a copy of the struct kept longer would point at nothing.
  std::initializer_list<const char*> textos;
};

TEST(ReporteFormas, CadaPlantillaLeeSusFilas) {
  // Each list joins the template's title with labels and some figures of the design: 2.46 is BX2
  // of the two rectangles, 55.978 and 69.84 are R1 and W1 of the strap beam, rounded as on its
  // sheet.
  const FormaReporte formas[] = {
      {"trapezoid", 2, TrapecioDisenado, AgregarFilaReporteTrapezoidal,
       {"REPORTE DE ZAPATAS COMBINADAS TRAPEZOIDALES", "Ancho en el borde 1", "Ancho en el momento máximo"}},
      {"two rectangles", 3, DosRectangulosDisenada, AgregarFilaReporte2Rectangulos,
       {"REPORTE DE ZAPATAS COMBINADAS DE DOS RECTÁNGULOS", "Largo del rectángulo 2", "2.46",
        "Estribos = E 3/8\"@24 2R"}},
      {"strap beam", 4, CantileverDisenada, AgregarFilaReporteCantilever,
       {"REPORTE DE ZAPATAS COMBINADAS CON VIGA CANTILEVER", "Resultante en la zapata 1", "55.978", "69.84", "Sí",
        "Estribos = E 3/8\"@30 2R"}},
  };
  for (const FormaReporte& forma : formas) {
    SCOPED_TRACE(forma.nombre);
    // All the shapes write to the same Combinada table, so it is rebuilt on each pass. Otherwise
    // the rows of the previous shape would break the count of 2 and reach the wrong template.
    ASSERT_TRUE(RehacerBaseReporte());
    DatosGeneralesProyecto.Proyecto = QStringLiteral("OBRA DE PRUEBA");
    const DatosCombinadaT c = forma.disenar();
    {
      // Both objects end with this block, so the database is released before the report reads it.
      Conexion cn;
      AbrirConexion(cn, ArchivoBaseReporte());
      ASSERT_TRUE(EscribirGeneralesReporte(cn, QString(), &DatosGeneralesDiseno));
      Registros r;
      AbrirRecordset(cn, r, "Combinada");
      ASSERT_TRUE(forma.agregar(r, 1, "Z-1", "EJES A-B", c));
      ASSERT_TRUE(forma.agregar(r, 2, "Z-2", "", c));
      // Reopened in order of Numero to read the stored rows. The first one is Z-1, though both
      // carry the same design.
      AbrirRecordset(cn, r, "SELECT * FROM Combinada ORDER BY Numero");
      ASSERT_EQ(r.cantidad(), 2);
      EXPECT_DOUBLE_EQ(r.numero("P1"), c.P1) << "written unrounded";
      EXPECT_DOUBLE_EQ(r.numero("BY1"), c.BY1);
    }
    const ReporteArmado reporte = AbrirReporteIndice(forma.indice);
    // One block for each row written, so a row that the template skipped or repeated would show
    // here.
    ASSERT_EQ(reporte.bloques.size(), 2u);
    QStringList textos;
    for (const PaginaReporte& p : ComponerPaginas(reporte).paginas)
      for (const PiezaPagina& pieza : p.piezas) textos << pieza.texto;
    // Gathers the text of every page, so the search does not depend on which page a label falls
    // on.
    const QString todo = textos.join('\n');
    for (const char* esperado : forma.textos)
      EXPECT_TRUE(todo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << todo.toStdString();
  }
}

// The row that `agregar` writes of `c` into a fresh report database, read back.
struct FilaLeida {
  // Declared before the recordset so that it is destroyed after it, since members go in reverse
  // order.
  Conexion cn;
  Registros r;
};
// Fills a struct owned by the caller, because the recordset has to stay open with its connection
// after the return. Failures come back as false, which lets each test stop with ASSERT_TRUE.
bool EscribirYLeerFila(FilaLeida& f,
                       bool (*agregar)(Registros&, int, const QString&, const QString&, const DatosCombinadaT&),
                       const DatosCombinadaT& c) {
  if (!RehacerBaseReporte()) return false;
  AbrirConexion(f.cn, ArchivoBaseReporte());
  AbrirRecordset(f.cn, f.r, "Combinada");
  if (!agregar(f.r, 1, "Z-1", "", c)) return false;
  // Opens the table again so that the row comes from the database and not from the recordset that
  // wrote it. The rebuilt table must hold exactly this one row.
  AbrirRecordset(f.cn, f.r, "Combinada");
  return f.r.cantidad() == 1;
}

TEST(ReporteFormas, CantileverRedondeaW1YW2AlPar) {
  DatosCombinadaT c = CantileverDisenada();
  // Set after the design to fix the digits being rounded. At two decimals, 31.5735 goes down to
  // 31.57 and 2.54625 goes up to 2.55, whereas P1 is stored unrounded.
  c.W1 = 31.5735;
  c.W2 = 2.54625;
  FilaLeida f;
  ASSERT_TRUE(EscribirYLeerFila(f, AgregarFilaReporteCantilever, c));
  Registros& r = f.r;
  EXPECT_DOUBLE_EQ(r.numero("W1"), 31.57);
  EXPECT_DOUBLE_EQ(r.numero("W2"), 2.55);
  EXPECT_EQ(r.numero("Solidaria"), -1);
}

// The shared record keeps the shear depth across the other shape that the rectangular design
// writes; the trapezoid's row, whose design has no such depth, leaves that column empty.
TEST(ReporteFormas, TrapecioNoLlevaElPeralteEnYDeOtraForma) {
  DatosCombinadaT c = TrapecioDisenado();
  // Planted by hand: if the trapezoid's writer copied D3, the row would hold 0.45.
  c.D3 = 0.45;
  FilaLeida f;
  ASSERT_TRUE(EscribirYLeerFila(f, AgregarFilaReporteTrapezoidal, c));
  Registros& r = f.r;
  // Tests for NULL and not for zero, because a stored 0 would read as a real depth. D1 below shows
  // that the trapezoid's own depth is still written.
  EXPECT_TRUE(r.valor("D3").isNull()) << r.numero("D3");
  EXPECT_DOUBLE_EQ(r.numero("D1"), c.D1);
}

}  // namespace
