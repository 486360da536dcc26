// The result sheet's rows: order, conditional blocks, bar rows and number forms.
#include <gtest/gtest.h>

#include "Apoyo.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/ResultadosZapata.h"
#include "platform/drawing/Superficie.h"

using namespace cimbra;

namespace {

// The row builder gets the footing and the general data as arguments, but it also depends on the
// globals OpcionDiametroBarras and Gancho. SetUp therefore sets both again before each test, so
// that a test which changes one cannot alter the next. The general data g keep their defaults,
// which is where the 250 of the concrete row comes from.
struct Hoja : public ::testing::Test {
  void SetUp() override {
    prueba::InstalarBarras();
    OpcionDiametroBarras = 1;
    z = DatosZapataT{};
    z.Nombre = "Z1";
    z.Titulo = "TITULO";
    z.P = 45; z.MX = -1.2; z.MY = 0.8;
    Gancho = 0.15;
  }
  // One bar size is filled per direction, at slot 3 in X and slot 2 in Y. The first text of a pair
  // is the total and the second the bars per metre; the sheet prints them the other way round, per
  // metre first.
  static ArmadurasZapata UnaBarra() {
    ArmadurasZapata a;
    a.TextosBarrasX[3] = {"13 #5 x 2.55 m", "#5 @ .19 x 2.55 m"};
    a.TextosBarrasY[2] = {"18 #4 x 2.55 m", "#4 @ .12 x 2.55 m"};
    return a;
  }
  DatosZapataT z;
  DatosGeneralesDisenoT g;
};

}  // namespace

TEST_F(Hoja, FilasSinBloquesCondicionales) {
  const HojaResultados h = HojaResultadosZapata(z, g, ArmadurasZapata{});
  // Fatal on purpose: the checks below index up to row 47, the last of the 48, and would read past
  // the end of a shorter sheet.
  ASSERT_EQ(h.filas.size(), 48u);  // the last written row is " DIÁMETROS REFUERZO DIRECCIÓN Y"
  EXPECT_EQ(h.encabezado, "Análisis y Diseño de Zapatas");
  EXPECT_EQ(h.filas[0].texto, "TIPO: Z1");
  EXPECT_EQ(h.filas[1].texto, "TITULO");
  EXPECT_EQ(h.filas[2].texto, " DATOS GENERALES");
  EXPECT_EQ(h.filas[2].estilo, EstiloFila::Seccion);
  EXPECT_EQ(h.filas[2].fondo, RGB(206, 219, 244));
  EXPECT_EQ(h.filas[3].texto, " Cargas de Servicio:");
  EXPECT_EQ(h.filas[3].estilo, EstiloFila::Subtitulo);
  // The sign survives the number form, and -1.2 is padded to three decimals.
  EXPECT_EQ(h.filas[5].texto, " MX = -1.200 tf-m");
  EXPECT_EQ(h.filas[16].texto, " Concreto F'C = 250 kgf/cm2");
  EXPECT_EQ(h.filas[19].texto, " Factor de Peso Propio F = 1.00");
  EXPECT_EQ(h.filas[30].texto, " Altura Util (D) de la Base:");
  EXPECT_EQ(h.filas[31].texto, " Altura util Por Punzonado D = 0.00 m");
  EXPECT_EQ(h.filas[39].texto, " Refuerzo ASX Mínimo  = 0.00 cm2");
  EXPECT_EQ(h.filas[47].texto, " DIÁMETROS REFUERZO DIRECCIÓN Y");
  EXPECT_EQ(h.filas[47].fondo, RGB(251, 211, 183));
}

TEST_F(Hoja, BloquesCondicionalesYBarras) {
  // Flags are stored as -1 for true. This one opens the eccentricity block at row 30, where the
  // useful-depth heading stands in a sheet without it, so the rows below it move down.
  z.FueraTercio = -1;
  z.EX = 0.41;
  z.Traccion = -1;
  z.DT = 0.45;
  HojaResultados h = HojaResultadosZapata(z, g, UnaBarra());
  ASSERT_EQ(h.filas.size(), 60u);
  EXPECT_EQ(h.filas[30].texto, " Excentricid en la Base:");
  EXPECT_EQ(h.filas[31].texto, " EX = 0.41 m");
  EXPECT_EQ(h.filas[33].texto, "Resultante Fuera del Tercio Central");
  EXPECT_EQ(h.filas[33].estilo, EstiloFila::Aviso);
  EXPECT_EQ(h.filas[34].texto, "(Aumente las Dimensiones)");
  // The tension row appears because Traccion is set, and it shows DT, not the depth D.
  EXPECT_EQ(h.filas[38].texto, " Por Tracción (Longitud Anclaje) D = 0.45 m");
  EXPECT_EQ(h.filas[52].texto, " DIÁMETROS REFUERZO DIRECCIÓN X");
  EXPECT_EQ(h.filas[53].texto, "Diámetro: ø#5  (Gancho = 0.15)") << "designations carry the diameter mark too";
  EXPECT_EQ(h.filas[53].estilo, EstiloFila::Subtitulo);
  EXPECT_EQ(h.filas[54].texto, " Por Metro Lineal: #5 @ .19 x 2.55 m");
  EXPECT_EQ(h.filas[55].texto, " Total Refuerzo: (13 #5 x 2.55 m)");
  EXPECT_EQ(h.filas[59].texto, " Total Refuerzo: (18 #4 x 2.55 m)");
  // Inch names with the project's option 0.
  OpcionDiametroBarras = 0;
  // The names are turned into text while the rows are built, so changing the option does nothing
  // to a finished sheet and it has to be built again. Bar #5 then reads as 5/8 of an inch.
  h = HojaResultadosZapata(z, g, UnaBarra());
  EXPECT_EQ(h.filas[53].texto, "Diámetro: ø5/8\"  (Gancho = 0.15)");
}

TEST_F(Hoja, ZapataRechazadaMuestraElMotivo) {
  const HojaResultados h = HojaZapataRechazada(z, "¡El pedestal no puede ser mayor que la zapata!");
  // A refused footing gets a short sheet of three rows, with the notice last, in place of the 48
  // or more of a designed one.
  ASSERT_EQ(h.filas.size(), 3u);
  EXPECT_EQ(h.filas[2].estilo, EstiloFila::Aviso);
}
