// The bar window driven offscreen: its grid, its captions and its closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/frame/VyrFrame.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ArchivoDiametros.h"
#include "core/engine/Diametros.h"
#include "core/ui/BDDiametros.h"
#include "platform/grid/Grid.h"

namespace cimbra {
namespace {

// The bars are listed out of order (2, 1, 3) while the grid test expects 3/8", 1/2", 5/8", so rows
// shown in file order would fail. The last value of each row is the one the closing test reads
// back as GanchoV.
const std::vector<prueba::FilaPulgadas> Barras = {
    {2, "1/2\"", "#4", 1.270, 0.16, 0.07},
    {1, "3/8\"", "#3", 0.953, 0.12, 0.065},
    {3, "5/8\"", "#5", 1.588, 0.20, 0.075},
};

class BDDiametrosTest : public ::testing::Test {
 protected:
  // Runs before each test because the bar table is global and an open window changes it. A fatal
  // failure here makes gtest skip the test body.
  void SetUp() override {
    prueba::EscribirArchivoDiametros(Barras);
    ASSERT_TRUE(CargarDiametros());
  }
};

TEST_F(BDDiametrosTest, ShowsTheBarsWithTheirHeaderAndColours) {
  BDDiametros ventana;
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("TABLA DE DIÁMETROS DE CABILLAS"));
  EXPECT_EQ(ventana.QzFrame1->Caption(), QStringLiteral("Diámetros de las Barras del Refuerzo"));
  EXPECT_EQ(ventana.QzButton1->Caption(), QStringLiteral("Retorno"));

  const InstantaneaGrid s = ventana.Spread1->instantanea();
  ASSERT_EQ(s.filas, 3);
  ASSERT_EQ(s.columnas, 6);
  // Area and weight are not in Barras, so they must be derived. For #4, π/4 × 1.270² = 1.267 cm2,
  // and 1.267 × 0.785 = 0.9946, shown as 0.995; the unrounded area 1.26677 would give 0.994.
  const char* filas[3][6] = {{"3/8\"", "#3", "0.953", "0.713", "0.560", "0.12"},
                             {"1/2\"", "#4", "1.270", "1.267", "0.995", "0.16"},
                             {"5/8\"", "#5", "1.588", "1.981", "1.555", "0.20"}};
  // celda takes the column first and counts from 1, while the array is row first and counts from
  // 0.
  for (int f = 1; f <= 3; ++f)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(s.celda(c, f).texto, QString::fromUtf8(filas[f - 1][c - 1])) << c << "," << f;

  // Tuples bring equality and ordering for free. The fields are row, column, rows spanned, columns
  // spanned and text, so {1, 1, 2, 1} fills both header rows and row 2 has entries only from
  // column 3 on.
  std::vector<std::tuple<int, int, int, int, QString>> encabezado;
  for (const auto& e : s.encabezado) encabezado.emplace_back(e.fila, e.columna, e.filas, e.columnas, e.texto);
  const std::vector<std::tuple<int, int, int, int, QString>> esperado = {
      {1, 1, 2, 1, QStringLiteral("Diámetro")}, {1, 2, 2, 1, QStringLiteral("Designación")},
      {1, 3, 1, 1, QStringLiteral("D (Nominal)")}, {1, 4, 1, 1, QStringLiteral("Area")},
      {1, 5, 1, 1, QStringLiteral("Peso")}, {1, 6, 1, 1, QStringLiteral("Gancho")},
      {2, 3, 1, 1, QStringLiteral("cm")}, {2, 4, 1, 1, QStringLiteral("cm2")},
      {2, 5, 1, 1, QStringLiteral("kgf/m")}, {2, 6, 1, 1, QStringLiteral("m")}};
  EXPECT_EQ(encabezado, esperado);
  EXPECT_EQ(s.altosEncabezado, (std::vector<int>{20, 20})) << "15 points each";
  // At 96 dots per inch a point is 4/3 pixel: 15 points give 20 pixels, and 20 points give 26.67,
  // rounded to 27.
  EXPECT_EQ(s.altosFila[2], 27) << "20 points";

  const struct {
    int columna;
    QColor fondo;
    bool borde;
  } columnas[] = {{1, QColor(255, 244, 214), true}, {2, QColor(230, 236, 217), true}, {3, Qt::white, false},
                  {4, QColor(250, 216, 216), true}, {5, QColor(225, 217, 242), true}, {6, Qt::white, false}};
  for (const auto& c : columnas) {
    const FormatoCelda& f = s.celda(c.columna, 3).formato;
    EXPECT_EQ(f.fondo, c.fondo) << c.columna;
    // A column without a border must equal a default LineaBorde, so a stray line on columns 3 or 6
    // fails too.
    const LineaBorde linea = c.borde ? LineaBorde{EstiloBorde::Solido, QColor(132, 163, 193)} : LineaBorde{};
    EXPECT_EQ(f.bordes[0], linea) << c.columna;
    EXPECT_EQ(f.bordes[1], linea) << c.columna;
  }
  EXPECT_EQ(s.celda(4, 1).formato.numero.minimo, 0.0) << "no negatives";
  EXPECT_EQ(ventana.Spread1->modo(), ModoOperacion::SoloLectura);
}

// The window changes the shared table itself while open, so both ways of closing must put the
// values back. TablaDiametros is read from index 1.
TEST_F(BDDiametrosTest, GanchoVIsZeroWhileOpenAndRestoredAfterClosing) {
  enum class Cierre { Retorno, Escape };
  for (Cierre cierre : {Cierre::Retorno, Cierre::Escape}) {
    BDDiametros ventana;
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    EXPECT_EQ(TablaDiametros[1].GanchoV, 0.0);
    if (cierre == Cierre::Retorno) {
      QTest::mouseClick(ventana.QzButton1, Qt::LeftButton);
    } else {
      // The key goes to the grid, not the window, to show that Escape still closes the window when
      // the grid has the focus.
      ventana.Spread1->setFocus();
      QTest::keyClick(ventana.Spread1, Qt::Key_Escape);
    }
    EXPECT_FALSE(ventana.isVisible()) << (cierre == Cierre::Retorno ? "Retorno" : "Esc") << " closes the window";
    // Fatal, because the reads below need three loaded bars.
    ASSERT_EQ(NumeroDiametros, 3);
    EXPECT_DOUBLE_EQ(TablaDiametros[1].GanchoV, 0.065);
    EXPECT_DOUBLE_EQ(TablaDiametros[3].GanchoV, 0.075);
  }
}

TEST_F(BDDiametrosTest, OpensWithNoCellSelectedUntilTheUserClicksOne) {
  BDDiametros ventana;
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  // A Qt item view may pick a current cell when it gains focus, so the focus is given before
  // checking that none shows.
  ventana.Spread1->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(ventana.Spread1->selectedItems().isEmpty());
  EXPECT_FALSE(ventana.Spread1->muestraCeldaActual());
  // The model counts from 0, so index(2, 1) is the row that filaActiva reports as 3. visualRect is
  // in viewport coordinates, hence the click on the viewport.
  const QRect celda = ventana.Spread1->visualRect(ventana.Spread1->model()->index(2, 1));
  QTest::mouseClick(ventana.Spread1->viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_EQ(ventana.Spread1->filaActiva(), 3);
  EXPECT_EQ(ventana.Spread1->selectedItems().size(), 1);
}

TEST_F(BDDiametrosTest, AnUnreadableBarFileShowsAnEmptyTable) {
  // SetUp has already loaded three bars, so the grid must follow the missing file while the global
  // list keeps its rows, even after closing.
  prueba::BorrarArchivoDiametros();
  BDDiametros ventana;
  EXPECT_EQ(ventana.Spread1->filas(), 0);
  ventana.close();
  EXPECT_EQ(NumeroDiametros, 3) << "the list loaded before stays";
}

}  // namespace
}  // namespace cimbra
