// The program's grid driven as a user drives it: keys through QTest, clipboard, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "platform/drawing/ColorQt.h"
#include "platform/grid/EncabezadoGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {
namespace {

// Only the decimals and the lower limit are set. The upper limit stays at the FormatoNumero
// default, and the tests that type or paste oversized numbers expect that to be 9999999999.99.
FormatoNumero Numero(int decimales, bool negativos) {
  FormatoNumero f;
  f.decimales = decimales;
  f.minimo = negativos ? -9999999999.99 : 0.0;
  return f;
}

// Each test gets a new fixture and so a new grid of 5 columns by 6 rows, shown and focused. The
// grid's own calls count cells from 1, column first, with row 0 for headers; calls inherited from
// Qt count from 0, row first. Many tests mix the two, so check which one a pair of numbers belongs
// to.
class GridTest : public ::testing::Test {
 protected:
  // The mouse tests take click points from cell rectangles and others grab pixels, so the window
  // has to be up before the body starts. A fatal failure here makes googletest skip the test body.
  void SetUp() override {
    grid.resize(600, 400);
    grid.fijarColumnas(5);
    grid.fijarFilas(6);
    grid.show();
    grid.activateWindow();
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }

  // Null when no cell is being edited, which is how the tests check that an edit was refused or
  // has ended. A closed editor is still found until its deferred deletion has run.
  QLineEdit* editor() { return grid.findChild<QLineEdit*>(); }

  // Types `texto` into the active cell as a user would, then Enter.
  void Teclear(const QString& texto) {
    // The target is looked up again for each key. The first accepted key goes to the grid and
    // opens the editor, and the following ones go to that editor. If the grid refuses a key, no
    // editor exists and the next key goes to the grid again.
    for (QChar c : texto) {
      QWidget* destino = editor() ? static_cast<QWidget*>(editor()) : static_cast<QWidget*>(&grid);
      QTest::keyClick(destino, c.toLatin1());
    }
    QWidget* destino = editor() ? static_cast<QWidget*>(editor()) : static_cast<QWidget*>(&grid);
    QTest::keyClick(destino, Qt::Key_Return);
    QApplication::processEvents();                                         // the queued commit
    // processEvents called outside a running event loop leaves deferred deletions pending. Without
    // this line editor() could return the closed editor and the next text would be typed into it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the closed editor goes
  }

  Grid grid;
};

// 2.675 is stored in binary as slightly less than 2.675, so rounding the stored value directly
// would show 2.67. The grid must show 2.68, as a person reading the decimal number expects.
TEST_F(GridTest, NumberCellsShowTheirDecimalsRoundedHalfAwayFromZero) {
  const struct {
    const char* caso;
    double valor;
    FormatoNumero formato;
    const char* texto;
  } casos[] = {
      {"binary value just below the tie still rounds up", 2.675, Numero(2, true), "2.68"},
      {"three decimals", 1.2667, Numero(3, false), "1.267"},
      {"no decimals", 15.5, Numero(0, false), "16"},
      {"negative keeps its sign and decimals", -3.1, Numero(3, true), "-3.100"},
      {"thousands shown", 1234.5, [] { auto f = Numero(2, true); f.milesVisibles = true; return f; }(), "1,234.50"},
  };
  for (const auto& c : casos) {
    grid.fijarFormatoNumero(Bloque::Celda(1, 1), c.formato);
    grid.fijarNumero(1, 1, c.valor);
    EXPECT_EQ(grid.texto(1, 1), QString::fromUtf8(c.texto)) << c.caso;
    // Rounding is for display only: 1.2667 shows as 1.267 but is still read back as 1.2667.
    EXPECT_DOUBLE_EQ(*grid.numero(1, 1), c.valor) << c.caso << ": the value is kept whole";
  }
  EXPECT_EQ(grid.formato(1, 1).horizontal, AlineacionH::Derecha) << "number cells align right by default";
}

// Refused keys are dropped one by one and the rest still counts. In "-5" the minus opens nothing
// and the 5 starts the edit; in "1.2.3" the second point is dropped and the 3 becomes the second
// decimal. The maximum works differently: all the digits are typed and the finished value is then
// brought down to the limit.
TEST_F(GridTest, TypingIntoNumberCells) {
  const struct {
    const char* caso;
    bool negativos;
    const char* teclas;
    const char* texto;
  } casos[] = {
      {"a plain number", false, "12.5", "12.50"},
      {"a minus is refused when negatives are not allowed", false, "-5", "5.00"},
      {"a minus is taken when they are", true, "-5", "-5.00"},
      {"letters are refused", false, "7a8", "78.00"},
      {"no more decimals than the cell shows", false, "1.2345", "1.23"},
      {"a second separator is refused", false, "1.2.3", "1.23"},
      {"above the maximum the value is taken to it", false, "123456789012", "9999999999.99"},
  };
  for (const auto& c : casos) {
    grid.fijarFormatoNumero(Bloque::Columnas(2, 2), Numero(2, c.negativos));
    // The cell goes back to 1.0 before each case, so an entry that never arrived shows as 1.00 and
    // not as the result of the case before.
    grid.fijarNumero(2, 3, 1.0);
    grid.fijarCeldaActiva(2, 3);
    Teclear(QString::fromLatin1(c.teclas));
    EXPECT_EQ(grid.texto(2, 3), QString::fromLatin1(c.texto)) << c.caso;
    EXPECT_EQ(editor(), nullptr) << c.caso << ": Enter closes the editor";
  }
}

TEST_F(GridTest, ALetterOnANumberCellOpensNoEditorAndKeepsTheValue) {
  grid.fijarFormatoNumero(Bloque::Columnas(1, 1), Numero(2, false));
  // Qt's setItem takes the row first and counts from 0, so this is the grid's cell (2, 1), next to
  // the active one. A search started by the letter would move the active column to 2.
  grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("A1")));   // a cell a keyboard search would jump to
  grid.fijarNumero(1, 1, 4.0);
  grid.fijarCeldaActiva(1, 1);
  QTest::keyClick(&grid, 'a');
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("4.00"));
  EXPECT_EQ(grid.columnaActiva(), 1) << "letters do not move the active cell";
}

TEST_F(GridTest, ProgramTextOnNumberCells) {
  grid.fijarFormatoNumero(Bloque::Columnas(1, 1), Numero(3, false));
  grid.fijarNumero(1, 1, 2.0);
  // The result tells the caller whether the text was taken. On false the cell keeps both its value
  // and its text.
  EXPECT_FALSE(grid.fijarTexto(1, 1, QStringLiteral("abc")));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("2.000")) << "refused text leaves the cell as it was";
  // The format's minimum is 0, yet the negative number goes in: the limits bind what the user
  // types or pastes, not what the program writes.
  EXPECT_TRUE(grid.fijarTexto(1, 1, QStringLiteral("-4.5")));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("-4.500")) << "the program's numbers are kept as given";
  // An empty text is accepted and leaves the cell with no number at all, which is different from
  // holding 0.
  EXPECT_TRUE(grid.fijarTexto(1, 1, QString()));
  EXPECT_FALSE(grid.numero(1, 1).has_value());
}

TEST_F(GridTest, ChangingACellsTypeConvertsWhatItHolds) {
  grid.fijarTexto(1, 1, QStringLiteral("3.14159"));
  grid.fijarTexto(1, 2, QStringLiteral("texto"));
  // The two rows show both outcomes of the conversion: 3.14159 can be read as a number and shows
  // two decimals, while "texto" can't and is lost.
  grid.fijarFormatoNumero(Bloque::Columnas(1, 1), Numero(2, false));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("3.14"));
  EXPECT_EQ(grid.texto(1, 2), QString()) << "a text that is no number empties the cell";
  grid.fijarFormatoTexto(Bloque::Columnas(1, 1));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("3.14")) << "a number keeps the text it showed";
}

TEST_F(GridTest, CopyAndPasteRoundTripABlock) {
  grid.fijarFormatoNumero(Bloque::Columnas(2, 3), Numero(2, true));
  grid.fijarTexto(1, 1, QStringLiteral("uno"));
  grid.fijarNumero(2, 1, 1.5);
  grid.fijarNumero(3, 1, -2.25);
  grid.fijarTexto(1, 2, QStringLiteral("dos"));
  grid.fijarNumero(2, 2, 1234.5);
  // A block is first column, first row, last column, last row. The copied text has a tab between
  // cells and a line break after each row, the last one included. Cell (3, 2) is empty, so its row
  // ends in a tab followed directly by the line break.
  grid.copiarBloque({1, 1, 3, 2});
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("uno\t1.50\t-2.25\ndos\t1234.50\t\n"));

  ASSERT_TRUE(grid.pegar(1, 4));
  // Pasting at row 4 puts source rows 1 and 2 in rows 4 and 5, hence the shift of 3. The columns
  // stay the same, so numbers meet number columns again.
  for (int c = 1; c <= 3; ++c)
    for (int f = 1; f <= 2; ++f) EXPECT_EQ(grid.texto(c, f + 3), grid.texto(c, f)) << c << "," << f;
  EXPECT_DOUBLE_EQ(*grid.numero(2, 5), 1234.5);

  // The same through the keyboard: select a block, Ctrl+C, move, Ctrl+V.
  QApplication::clipboard()->clear();
  // Qt's range is top, left, bottom, right counted from 0: rows 1 to 2 of columns 2 to 3 in the
  // grid's own numbering. The clipboard was emptied first so the earlier copy can't satisfy the
  // check.
  grid.setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
  QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.50\t-2.25\n1234.50\t\n"));
  grid.clearSelection();
  // Ctrl+V pastes from the active cell on, so the two copied columns land in 4 and 5. The empty
  // fourth field of the block leaves (5, 2) empty.
  grid.fijarCeldaActiva(4, 1);
  QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid.texto(4, 1), QStringLiteral("1.50")) << "column 4 is a text cell: the text is taken as shown";
  EXPECT_EQ(grid.texto(5, 2), QString());
  EXPECT_EQ(grid.texto(4, 2), QStringLiteral("1234.50"));
}

TEST_F(GridTest, PastingNearTheEdgeKeepsOnlyWhatFits) {
  // 5 columns x 6 rows; a 3 x 3 block pasted at (4, 5) keeps 2 columns x 2 rows.
  ASSERT_TRUE(grid.pegarTexto(4, 5, QStringLiteral("a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n")));
  // The grid does not grow to take the block. Column c, f, i and the third line g, h, i fall
  // outside and are dropped. The lines came in with carriage returns, and none may be left in the
  // cells when they are read back.
  EXPECT_EQ(grid.filas(), 6);
  EXPECT_EQ(grid.columnas(), 5);
  EXPECT_EQ(grid.textoBloque({4, 5, 5, 6}), QStringLiteral("a\tb\nd\te\n"));
  EXPECT_EQ(grid.textoBloque({1, 1, 3, 4}), QStringLiteral("\t\t\n\t\t\n\t\t\n\t\t\n")) << "nothing lands elsewhere";
}

TEST_F(GridTest, PastingIntoNumberCellsRefusesTextAndClampsToTheLimits) {
  grid.fijarFormatoNumero(Bloque::Columnas(1, 4), Numero(2, false));
  grid.fijarNumero(2, 1, 9.0);
  // One line tries the four outcomes side by side: a valid number, a text, a number below the
  // minimum and one above the maximum. A text that is no number is refused, but a number out of
  // range is moved to the nearest limit; a typed minus, in contrast, is refused as a key.
  ASSERT_TRUE(grid.pegarTexto(1, 1, QStringLiteral("3.5\tabc\t-5\t99999999999\n")));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("3.50"));
  EXPECT_EQ(grid.texto(2, 1), QStringLiteral("9.00")) << "text is refused; the cell keeps its value";
  EXPECT_EQ(grid.texto(3, 1), QStringLiteral("0.00")) << "below the minimum: the minimum";
  EXPECT_EQ(grid.texto(4, 1), QStringLiteral("9999999999.99")) << "above the maximum: the maximum";
  ASSERT_TRUE(grid.pegarTexto(1, 2, QStringLiteral("1,234.5\n")));
  EXPECT_DOUBLE_EQ(*grid.numero(1, 2), 1234.5) << "a copied number with thousands reads back";
}

TEST_F(GridTest, ReadOnlyAndSingleSelectionModesRefuseEdits) {
  grid.fijarFormatoNumero(Bloque::Columnas(1, 1), Numero(2, false));
  grid.fijarNumero(1, 1, 1.0);
  grid.fijarTexto(2, 1, QStringLiteral("fijo"));
  QApplication::clipboard()->setText(QStringLiteral("9\tpegado\n"));
  // Each way into a cell is tried in both modes: a digit, F2, a double click, Ctrl+V and a direct
  // call to pegar. The clipboard holds text that would change both cells if any of them got
  // through.
  for (ModoOperacion modo : {ModoOperacion::SoloLectura, ModoOperacion::SeleccionSencilla}) {
    grid.fijarModo(modo);
    grid.fijarCeldaActiva(1, 1);
    QTest::keyClick(&grid, '5');
    QTest::keyClick(&grid, Qt::Key_F2);
    // The qualified call reaches Qt's own item, at row 0 and column 0, which is the grid's cell
    // (1, 1).
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.QTableWidget::item(0, 1)).center());
    EXPECT_EQ(editor(), nullptr);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(grid.pegar(1, 1));
    EXPECT_EQ(grid.texto(1, 1), QStringLiteral("1.00"));
    EXPECT_EQ(grid.texto(2, 1), QStringLiteral("fijo"));
  }
  // The active cell still moves in read-only mode, and single selection marks the whole row.
  grid.fijarModo(ModoOperacion::SoloLectura);
  grid.fijarCeldaActiva(1, 1);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.filaActiva(), 2);
  grid.fijarModo(ModoOperacion::SeleccionSencilla);
  grid.fijarCeldaActiva(1, 3);
  // Only cell (1, 3) was made active, but the selected block runs from column 1 to column 5 of
  // that row.
  EXPECT_EQ(grid.bloqueSeleccionado(), (Bloque{1, 3, 5, 3}));

  grid.fijarModo(ModoOperacion::Normal);
  grid.fijarCeldaActiva(1, 1);
  Teclear(QStringLiteral("5"));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("5.00")) << "normal mode edits again";
}

// A locked column shows what the program writes: typing, the editor and pasting leave it alone.
TEST_F(GridTest, LockedCellsTakeNoTypingNorPasting) {
  grid.fijarFormatoNumero(Bloque::Columnas(1, 1), Numero(2, false));
  grid.fijarBloqueada(Bloque::Columnas(2, 2), true);
  grid.fijarTexto(2, 1, QStringLiteral("0.40 x 0.50"));
  grid.fijarNumero(1, 1, 1.0);
  // entrada is the user's way in and obeys the lock, while fijarTexto is the program's way in and
  // passes it. The test uses both on the same cell.
  EXPECT_FALSE(grid.entrada(2, 1, QStringLiteral("otro")));
  grid.fijarCeldaActiva(2, 1);
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_EQ(editor(), nullptr);
  // The paste as a whole succeeds even though one of its cells is locked. A true result therefore
  // does not mean that every cell took its text.
  ASSERT_TRUE(grid.pegarTexto(1, 1, QStringLiteral("7\tpegado\n")));
  EXPECT_EQ(grid.texto(1, 1), QStringLiteral("7.00")) << "the free cell beside it takes its part";
  EXPECT_EQ(grid.texto(2, 1), QStringLiteral("0.40 x 0.50"));
  grid.fijarTexto(2, 1, QStringLiteral("0.35 x 0.80"));
  EXPECT_EQ(grid.texto(2, 1), QStringLiteral("0.35 x 0.80")) << "the program still writes it";
  // The lock was set for the whole column and is lifted here for one cell, so a cell's own setting
  // must win over the column's.
  grid.fijarBloqueada(Bloque::Celda(2, 1), false);
  EXPECT_TRUE(grid.entrada(2, 1, QStringLiteral("libre")));
}

// A check-box cell: a click or Space ticks and clears it ("1" / "0") and says so; only "1" and
// "0" are typed or pasted; read-only modes and locked cells leave it.
TEST_F(GridTest, CheckBoxCellsToggleOnClickAndSpace) {
  grid.fijarCasilla(Bloque::Columnas(3, 3), true);
  grid.fijarTexto(3, 2, QStringLiteral("0"));
  QList<std::pair<int, int>> pulsadas;
  // The signal carries the column and then the row, both counted from 1. The list collects each
  // report, so its length at the end also shows which actions stayed silent.
  QObject::connect(&grid, &Grid::casillaPulsada, &grid, [&](int c, int f) { pulsadas.append({c, f}); });
  const QPoint centro = grid.visualItemRect(grid.QTableWidget::item(1, 2)).center();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centro);
  EXPECT_EQ(grid.texto(3, 2), QStringLiteral("1"));
  EXPECT_EQ(grid.numero(3, 2).value_or(-1), 1.0);
  ASSERT_EQ(pulsadas.size(), 1);
  EXPECT_EQ(pulsadas[0], std::make_pair(3, 2));
  EXPECT_EQ(editor(), nullptr) << "no editor opens on a check box";
  // Space acts on the active cell, and the click above has made that (3, 2).
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_EQ(grid.texto(3, 2), QStringLiteral("0"));
  EXPECT_FALSE(grid.entrada(3, 2, QStringLiteral("x")));
  // Leaves the box ticked, so that a click wrongly accepted in read-only mode or on the locked
  // cell would show as "0".
  EXPECT_TRUE(grid.entrada(3, 2, QStringLiteral("1")));
  grid.fijarModo(ModoOperacion::SoloLectura);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centro);
  EXPECT_EQ(grid.texto(3, 2), QStringLiteral("1"));
  grid.fijarModo(ModoOperacion::Normal);
  grid.fijarBloqueada(Bloque::Celda(3, 2), true);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centro);
  EXPECT_EQ(grid.texto(3, 2), QStringLiteral("1"));
  // Only the first click and Space count. The entries through entrada and the clicks refused by
  // the mode or the lock report nothing.
  EXPECT_EQ(pulsadas.size(), 2);
}

// A block's ticked colour: the user's tick (a click or Space) puts the box on it, clearing puts it
// on white; the program's own texts and boxes without a colour keep theirs.
TEST_F(GridTest, TickedBoxesStandOnTheirBlocksColour) {
  const QColor verde(220, 228, 205), rosa(250, 216, 216), amarillo(255, 244, 214), blanco(Qt::white);
  grid.fijarCasilla(Bloque::Columnas(2, 3), true);
  // Three set-ups side by side: column 2 has a ticked colour, column 3 has just a plain
  // background, and cell (3, 4) has a ticked colour of its own over that background.
  grid.fijarColorMarcada(Bloque::Columnas(2, 2), verde);
  grid.fijarColorFondo(Bloque::Columnas(3, 3), amarillo);
  grid.fijarColorMarcada(Bloque::Celda(3, 4), rosa);
  for (int f = 1; f <= grid.filas(); ++f)
    for (int c : {2, 3}) grid.fijarTexto(c, f, QStringLiteral("0"));
  // The model counts from 0 with the row first, so both numbers are lowered by one and swapped.
  auto clic = [this](int c, int f) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(f - 1, c - 1)).center());
  };
  auto espacio = [this](int c, int f) {
    grid.fijarCeldaActiva(c, f);
    QTest::keyClick(&grid, Qt::Key_Space);
  };
  // The steps run in order on one grid and build on each other: the first four toggle the same box
  // (2, 1), so its text alternates 1, 0, 1, 0. Moving or removing one of them changes what the
  // later ones must expect. In the last step white is the cell's untouched background, not a
  // colour set by clearing.
  const struct {
    const char* paso;
    std::function<void()> hacer;
    int columna, fila;
    const char* texto;
    QColor fondo;
  } pasos[] = {
      {"a click ticks on the column's colour", [&] { clic(2, 1); }, 2, 1, "1", verde},
      {"Space clears to white", [&] { espacio(2, 1); }, 2, 1, "0", blanco},
      {"Space ticks again", [&] { espacio(2, 1); }, 2, 1, "1", verde},
      {"a click clears", [&] { clic(2, 1); }, 2, 1, "0", blanco},
      {"a cell's own colour", [&] { espacio(3, 4); }, 3, 4, "1", rosa},
      {"a box without a colour keeps its background", [&] { clic(3, 2); }, 3, 2, "1", amarillo},
      {"the program's text leaves the colour", [&] { grid.fijarTexto(2, 6, QStringLiteral("1")); }, 2, 6, "1", blanco},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.paso);
    p.hacer();
    EXPECT_EQ(grid.texto(p.columna, p.fila), QLatin1String(p.texto));
    EXPECT_EQ(grid.formato(p.columna, p.fila).fondo, p.fondo);
  }
  // Created after the clicks above, so it counts only what the program's own write causes.
  QSignalSpy pulsadas(&grid, &Grid::casillaPulsada);
  grid.fijarTexto(2, 2, QStringLiteral("1"));
  EXPECT_EQ(pulsadas.count(), 0) << "the program's tick is no user's click";
}

// A grid edited only while the focus is in it: Normal with the focus (its cell editor, a list's
// drop-down and a pop-up menu count as in), the chosen mode once it has gone elsewhere.
TEST(GridSinFoco, EditedOnlyWhileTheFocusIsInIt) {
  // sinFoco is the mode asked for and fuera the mode expected once the focus has left. They differ
  // for the empty sheet, which has no row to show and falls back to read-only. filaElegida is
  // checked only when true; false makes no claim about the selection.
  const struct {
    const char* caso;
    ModoOperacion sinFoco;
    int filas;
    ModoOperacion fuera;
    bool filaElegida;
    bool sinCeldaHastaClic = false;
  } casos[] = {
      {"only reads out of focus", ModoOperacion::SoloLectura, 4, ModoOperacion::SoloLectura, false},
      {"shows the active row out of focus", ModoOperacion::SeleccionSencilla, 4, ModoOperacion::SeleccionSencilla, true},
      {"an empty sheet only reads", ModoOperacion::SeleccionSencilla, 0, ModoOperacion::SoloLectura, false},
      {"a sheet never clicked shows no row", ModoOperacion::SeleccionSencilla, 4, ModoOperacion::SeleccionSencilla, false,
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QWidget ventana;
    // Both widgets are children of the window and are deleted with it at the end of each case.
    auto* g = new Grid(&ventana);
    auto* otro = new QLineEdit(&ventana);
    g->setGeometry(0, 0, 500, 300);
    otro->setGeometry(0, 310, 200, 24);
    g->fijarColumnas(3);
    g->fijarLista(Bloque::Columnas(3, 3), {QStringLiteral("X"), QStringLiteral("Y")});
    g->fijarFilas(c.filas);
    g->fijarModoSinFoco(c.sinFoco);
    g->fijarSinCeldaHastaClic(c.sinCeldaHastaClic);
    otro->setFocus();  // the window opens on the other box
    ventana.show();
    ventana.activateWindow();
    // A widget has the focus only while its window is active, so the focus checks below mean
    // nothing before this wait succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ASSERT_TRUE(otro->hasFocus());
    EXPECT_EQ(g->modo(), ModoOperacion::Normal) << "the focus never was in: the mode stays";
    g->setFocus();
    EXPECT_EQ(g->modo(), ModoOperacion::Normal);
    // A sheet never clicked first gets one trip of the focus in and out with no cell chosen,
    // before the common steps below make a cell active and edit it.
    if (c.sinCeldaHastaClic) {
      otro->setFocus();
      EXPECT_EQ(g->modo(), c.fuera);
      EXPECT_FALSE(g->muestraCeldaActual());
      EXPECT_TRUE(g->selectedRanges().isEmpty()) << "a focus pass shows no row on a sheet never clicked";
      g->setFocus();
    }
    // An empty sheet has no cell to edit, so the editor and list steps are skipped; the menu and
    // focus steps after them apply to it too.
    if (c.filas > 0) {
      g->fijarCeldaActiva(2, 3);
      QTest::keyClick(g, Qt::Key_F2);
      auto* editor = g->findChild<QLineEdit*>();
      ASSERT_NE(editor, nullptr);
      // The focus is now on a child widget and no longer on the grid itself, so asking the grid
      // alone whether it has the focus would give the wrong mode.
      EXPECT_TRUE(editor->hasFocus());
      EXPECT_EQ(g->modo(), ModoOperacion::Normal) << "the cell's editor is in the grid";
      QTest::keyClick(editor, '7');
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(g->texto(2, 3), QStringLiteral("7"));
      g->fijarCeldaActiva(3, 2);
      QTest::keyClick(g, Qt::Key_F2);
      auto* lista = g->findChild<QComboBox*>();
      ASSERT_NE(lista, nullptr);
      // The drop-down opens in a window of its own. Taking that for a loss of focus would switch
      // the mode in the middle of a choice.
      lista->showPopup();
      QApplication::processEvents();
      EXPECT_EQ(g->modo(), ModoOperacion::Normal) << "the list's drop-down is in the grid";
      lista->hidePopup();
      // Escape ends the edit, and the deferred deletion below removes the list before the next
      // cell is edited.
      QTest::keyClick(lista, Qt::Key_Escape);
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      g->setFocus();
      g->fijarCeldaActiva(1, 1);
      QTest::keyClick(g, Qt::Key_F2);
      ASSERT_NE(g->findChild<QLineEdit*>(), nullptr);
      // The editor held the focus, not the grid, so the grid gets no focus-out event of its own at
      // this moment. The mode must change all the same.
      otro->setFocus();
      EXPECT_EQ(g->modo(), c.fuera) << "the focus gone from the cell's editor straight to another box";
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      g->setFocus();
      EXPECT_EQ(g->modo(), ModoOperacion::Normal);
      // Puts the active cell at column 2, row 3 for the checks after the focus leaves. Qt reports
      // that row as 2, counting from 0.
      g->fijarCeldaActiva(2, 3);
    }
    QMenu menu;
    menu.addAction(QStringLiteral("Copiar"));
    // popup returns at once, where exec would wait for a choice, so the mode can be read while the
    // menu is open.
    menu.popup(g->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    EXPECT_EQ(g->modo(), ModoOperacion::Normal) << "a pop-up menu over the grid is in it";
    menu.close();
    QApplication::processEvents();

    otro->setFocus();
    EXPECT_EQ(g->modo(), c.fuera);
    // The key is sent straight to the grid although the other box has the focus, so only the mode
    // can keep the editor from opening.
    QTest::keyClick(g, Qt::Key_F2);
    EXPECT_EQ(g->findChild<QLineEdit*>(), nullptr) << "no editing without the focus";
    const auto rangos = g->selectedRanges();
    if (c.filaElegida) {
      ASSERT_EQ(rangos.size(), 1);
      EXPECT_EQ(rangos[0].topRow(), 2);
      EXPECT_EQ(rangos[0].bottomRow(), 2);
      EXPECT_EQ(rangos[0].columnCount(), 3) << "the active row shown selected";
    }
    if (c.filas > 0) {
      EXPECT_EQ(std::make_pair(g->columnaActiva(), g->filaActiva()), std::make_pair(2, 3)) << "the active cell stays";
    }

    g->setFocus();
    EXPECT_EQ(g->modo(), ModoOperacion::Normal);
    if (c.filaElegida) {
      EXPECT_TRUE(g->selectedRanges().isEmpty()) << "the row shown out of focus goes";
    }
    // An empty option turns the whole behaviour off. The focus then leaves once more to show that
    // the mode no longer follows it.
    g->fijarModoSinFoco(std::nullopt);
    otro->setFocus();
    EXPECT_EQ(g->modo(), ModoOperacion::Normal) << "switched off, the focus changes nothing";
  }
}

// A list cell: F2 opens its drop-down on the cell's item; a choice goes into the cell at once and
// is reported; typing and pasting take only an item; locked cells and read-only modes open nothing.
TEST_F(GridTest, ListCellsTakeOnlyTheirItems) {
  const QStringList items = {QStringLiteral("Dirección X"), QStringLiteral("Dirección Y")};
  grid.fijarLista(Bloque::Columnas(4, 4), items);
  grid.fijarTexto(4, 3, items[0]);
  // Created after the first text was written, so the count covers only the change made through the
  // list.
  QSignalSpy cambios(&grid, &Grid::celdaCambiada);
  grid.fijarCeldaActiva(4, 3);
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* lista = grid.findChild<QComboBox*>();
  ASSERT_NE(lista, nullptr) << "a list cell edits through a drop-down";
  EXPECT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->currentText(), items[0]);
  // One Down on the closed list moves from the first item to the second. That alone must commit
  // the choice, with no Enter, and be reported once as column 4, row 3.
  QTest::keyClick(lista, Qt::Key_Down);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(grid.texto(4, 3), items[1]);
  ASSERT_EQ(cambios.count(), 1);
  EXPECT_EQ(cambios[0][0].toInt(), 4);
  EXPECT_EQ(cambios[0][1].toInt(), 3);
  EXPECT_EQ(grid.findChild<QComboBox*>(), nullptr) << "the choice ended the edit";

  // A match needs the item's exact letters, capitals included, but spaces around it are ignored.
  // An empty text is refused because it is no item.
  const struct {
    const char* texto;
    bool tomado;
  } entradas[] = {{"Dirección Z", false}, {"dirección x", false}, {"", false}, {" Dirección X ", true}};
  for (const auto& e : entradas) {
    SCOPED_TRACE(e.texto);
    // Each entry starts from the second item and the only accepted one yields the first, so a
    // refused entry can't be mistaken for an accepted one.
    grid.fijarTexto(4, 3, items[1]);
    EXPECT_EQ(grid.entrada(4, 3, QString::fromUtf8(e.texto)), e.tomado);
    EXPECT_EQ(grid.texto(4, 3), e.tomado ? items[0] : items[1]);
  }
  // The last entry above left the first item in the cell, and that is what must survive the
  // refused paste. Column 3 is a plain cell and takes its part of the same line.
  ASSERT_TRUE(grid.pegarTexto(3, 3, QStringLiteral("libre\tDirección Z\n")));
  EXPECT_EQ(grid.texto(4, 3), items[0]) << "a pasted text that is no item is refused";
  EXPECT_EQ(grid.texto(3, 3), QStringLiteral("libre"));

  grid.fijarBloqueada(Bloque::Celda(4, 3), true);
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_EQ(grid.findChild<QComboBox*>(), nullptr);
  // Unlocked before the mode changes, so that only read-only mode can be what stops the next F2.
  grid.fijarBloqueada(Bloque::Celda(4, 3), false);
  grid.fijarModo(ModoOperacion::SoloLectura);
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_EQ(grid.findChild<QComboBox*>(), nullptr);
  grid.fijarModo(ModoOperacion::Normal);
  grid.fijarLista(Bloque::Columnas(4, 4), {});
  EXPECT_TRUE(grid.entrada(4, 3, QStringLiteral("cualquiera"))) << "an empty list makes a plain cell";
}

TEST_F(GridTest, LeaveCellReportsOldAndNewCell) {
  QSignalSpy espia(&grid, &Grid::celdaAbandonada);
  using Evento = std::tuple<int, int, int, int>;
  // Reads the newest signal as old column, old row, new column, new row, and removes it from the
  // spy. A count of 1 later therefore means one new event since the last reading. It needs at
  // least one recorded signal.
  auto ultimo = [&] {
    const auto a = espia.takeLast();
    return Evento{a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
  };

  grid.fijarCeldaActiva(1, 1);
  EXPECT_EQ(espia.count(), 0) << "(1, 1) is the active cell from the start";
  QTest::keyClick(&grid, Qt::Key_Down);
  ASSERT_EQ(espia.count(), 1);
  EXPECT_EQ(ultimo(), (Evento{1, 1, 1, 2}));
  QTest::keyClick(&grid, Qt::Key_Right);
  EXPECT_EQ(ultimo(), (Evento{1, 2, 2, 2}));
  grid.fijarCeldaActiva(3, 5);
  EXPECT_EQ(ultimo(), (Evento{2, 2, 3, 5}));
  // Row 3 and column 0 of the model are the grid's cell (1, 4).
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(3, 0)).center());
  EXPECT_EQ(ultimo(), (Evento{3, 5, 1, 4}));
  // Removing all the rows also counts as leaving the active cell. The new position is then
  // reported as -1, -1, which anything connected to this signal must expect.
  grid.fijarFilas(0);
  ASSERT_EQ(espia.count(), 1);
  EXPECT_EQ(ultimo(), (Evento{1, 4, -1, -1})) << "no new row once the rows are gone";
}

TEST_F(GridTest, HeaderRowsWithSpans) {
  grid.fijarColumnas(6);
  grid.fijarFilasEncabezado(2);
  // -1 stands for every header row. At 96 dots per inch 15 points are 20 pixels, so the two rows
  // make the 40 checked below.
  grid.fijarAltoEncabezado(-1, 15);
  // The header calls take the row before the column, the reverse of the cell calls: first row,
  // first column, then how many rows and columns to join. Columns 1 and 2 each join both rows,
  // while "Medidas" covers columns 3 and 4 of the first row only.
  grid.unirEncabezado(1, 1, 2, 1);
  grid.unirEncabezado(1, 2, 2, 1);
  grid.unirEncabezado(1, 3, 1, 2);
  grid.fijarTextoEncabezado(1, 1, QStringLiteral("Diámetro"));
  grid.fijarTextoEncabezado(1, 3, QStringLiteral("Medidas"));
  grid.fijarTextoEncabezado(2, 3, QStringLiteral("cm"));
  grid.fijarTextoEncabezado(2, 4, QStringLiteral("cm2"));
  QApplication::processEvents();

  EXPECT_EQ(grid.horizontalHeader()->height(), 40) << "two header rows of 15 points";
  // The same header cell can be reached through the ordinary cell call, which takes the column
  // first.
  EXPECT_EQ(grid.texto(1, 0), QStringLiteral("Diámetro")) << "row 0 addresses the first header row";

  const InstantaneaGrid s = grid.instantanea();
  ASSERT_EQ(s.filasEncabezado, 2);
  EXPECT_EQ(s.altosEncabezado, (std::vector<int>{20, 20}));
  std::vector<std::tuple<int, int, int, int, QString>> celdas;
  for (const auto& c : s.encabezado) celdas.emplace_back(c.fila, c.columna, c.filas, c.columnas, c.texto);
  // Positions covered by a joined cell are left out of the list. Of the 12 positions, (1, 4), (2,
  // 1) and (2, 2) are covered, which leaves these nine, ordered by row and then by column.
  const std::vector<std::tuple<int, int, int, int, QString>> esperadas = {
      {1, 1, 2, 1, QStringLiteral("Diámetro")}, {1, 2, 2, 1, QString()}, {1, 3, 1, 2, QStringLiteral("Medidas")},
      {1, 5, 1, 1, QString()}, {1, 6, 1, 1, QString()},
      {2, 3, 1, 1, QStringLiteral("cm")}, {2, 4, 1, 1, QStringLiteral("cm2")}, {2, 5, 1, 1, QString()},
      {2, 6, 1, 1, QString()}};
  EXPECT_EQ(celdas, esperadas);

  // The spanned cell is painted once over both header rows: its text sits on the line between them.
  const QImage imagen = grid.horizontalHeader()->grab().toImage();
  const int x0 = grid.horizontalHeader()->sectionViewportPosition(0);
  const int ancho = grid.horizontalHeader()->sectionSize(0);
  // Counts the dark pixels on one line of the first column's header, leaving out two pixels at
  // each side so that the borders don't count as text. Text painted in the first row alone would
  // lie around y 10 and miss the line at y 20.
  auto tinta = [&](int y) {
    int n = 0;
    for (int x = x0 + 2; x < x0 + ancho - 2; ++x) n += qGray(imagen.pixel(x, y)) < 100;
    return n;
  };
  EXPECT_GT(tinta(20), 0) << "text across the middle of the two rows";
  EXPECT_EQ(tinta(5), 0);

  grid.fijarColumnas(3);
  EXPECT_EQ(grid.instantanea().encabezado.back().columna, 3) << "removed columns take their header cells along";
}

TEST_F(GridTest, FrozenLeadingColumnsStayWhileTheOthersScrollUnderThem) {
  // With 14 columns the sheet is wider than the 600 pixel window, so there is something to scroll.
  grid.fijarColumnas(14);
  grid.fijarFilasEncabezado(2);
  grid.unirEncabezado(1, 1, 1, 2);
  grid.fijarTextoEncabezado(1, 1, QStringLiteral("Miembro"));
  grid.fijarTextoEncabezado(2, 1, QStringLiteral("( I )"));
  grid.fijarTextoEncabezado(2, 2, QStringLiteral("( J )"));
  grid.unirEncabezado(1, 3, 1, 6);
  grid.fijarTextoEncabezado(1, 3, QStringLiteral("Carga Permanente  (CP)"));
  // -1 sets every column, and the two leading ones are narrowed afterwards. In the opposite order
  // the general width would take the place of theirs.
  grid.fijarAnchoColumna(-1, 12);
  grid.fijarAnchoColumna(1, 9);
  grid.fijarAnchoColumna(2, 9);
  // Each cell gets a text of its own, so a picture taken after scrolling can only match if the
  // same cells are in the same place.
  for (int f = 1; f <= grid.filas(); ++f)
    for (int c = 1; c <= grid.columnas(); ++c) grid.fijarTexto(c, f, QStringLiteral("%1·%2").arg(c).arg(f));
  grid.fijarModo(ModoOperacion::SoloLectura);
  grid.fijarColumnasCongeladas(2);
  QApplication::processEvents();

  QHeaderView* cabecera = grid.horizontalHeader();
  const int banda = grid.columnWidth(0) + grid.columnWidth(1);
  // As the window shows them, whole (a grab of a part paints only that part).
  auto vista = [&](QWidget* w, int x, int ancho, int alto) {
    return grid.grab().toImage().copy(QRect(w->mapTo(&grid, QPoint(x, 0)), QSize(ancho, alto)));
  };
  // Three pictures are taken before scrolling: the frozen cells, their header, and a patch just
  // right of the band. After scrolling the first two must be identical and the third must differ.
  const QImage celdasAntes = vista(grid.viewport(), 0, banda, grid.viewport()->height());
  const QImage titulosAntes = vista(cabecera, 0, banda, cabecera->height());
  const QImage restoAntes = vista(grid.viewport(), banda, 60, 40);
  auto index = [&](int c) { return grid.model()->index(0, c - 1); };

  QScrollBar* barra = grid.horizontalScrollBar();
  ASSERT_GT(barra->maximum(), 3);
  // The bar counts columns, not pixels. With 2 frozen and 3 scrolled away, columns 3 to 5 are
  // hidden and column 6 starts at the band's right edge.
  barra->setValue(3);
  QApplication::processEvents();
  EXPECT_EQ(grid.visualRect(index(1)).x(), 0) << "the first frozen column in place";
  EXPECT_EQ(grid.visualRect(index(2)).x(), grid.columnWidth(0));
  EXPECT_EQ(grid.visualRect(index(6)).x(), banda) << "three columns after the band scrolled under it";
  // Qt's column 1 is the grid's column 2, the last frozen one. Three pixels past the band the
  // answer jumps to Qt's 5, the grid's column 6. Painting and hit testing must agree, or a click
  // would pick a cell hidden under the band.
  EXPECT_EQ(grid.indexAt(QPoint(banda - 3, 5)).column(), 1) << "the pointer finds the frozen column";
  EXPECT_EQ(grid.indexAt(QPoint(banda + 3, 5)).column(), 5);
  EXPECT_EQ(vista(grid.viewport(), 0, banda, grid.viewport()->height()), celdasAntes) << "the frozen cells look as before";
  EXPECT_EQ(vista(cabecera, 0, banda, cabecera->height()), titulosAntes) << "and their header, \"Miembro\" over both";
  EXPECT_NE(vista(grid.viewport(), banda, 60, 40), restoAntes) << "the rest scrolled";

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(grid.columnaActiva(), 1) << "a click on the band picks the frozen cell, nothing scrolls";
  EXPECT_EQ(barra->value(), 3);
  // Column 3 is hidden behind the band at this point. Making it active has to scroll it clear of
  // the frozen columns, not merely into the viewport, where the band would still cover it.
  grid.fijarCeldaActiva(3, 1);
  EXPECT_EQ(barra->value(), 0) << "the column after the band comes back out";

  barra->setValue(barra->maximum());
  QApplication::processEvents();
  const QRect ultima = grid.visualRect(index(grid.columnas()));
  EXPECT_LE(ultima.right(), grid.viewport()->width()) << "the last column shows whole";
  EXPECT_GE(grid.visualRect(index(grid.columnas() - 1)).x(), banda) << "the columns shown lie after the band";

  // Unfreezing also takes the bar back to 0. From there a value of 2 puts column 3 at the left
  // edge, since columns 1 and 2 now scroll like the rest.
  grid.fijarColumnasCongeladas(0);
  QApplication::processEvents();
  EXPECT_EQ(barra->value(), 0);
  barra->setValue(2);
  EXPECT_EQ(grid.visualRect(index(3)).x(), 0) << "without frozen columns everything scrolls";
}

TEST_F(GridTest, SelectedCellsTakeTheFixedSystemColoursNotTheDesktops) {
  grid.fijarTexto(1, 1, QStringLiteral("WWWW"));
  grid.fijarCeldaActiva(1, 1);
  grid.selectRow(0);
  QApplication::processEvents();
  const QRect celda = grid.visualRect(grid.model()->index(0, 0));
  const QImage imagen = grid.viewport()->grab(celda).toImage();
  // The same value serves twice: it must be the palette's highlight colour, and it is also what
  // the painted pixels are measured against.
  const QColor resaltado = ColorQt(0x8000000Du);
  EXPECT_EQ(grid.palette().color(QPalette::Active, QPalette::Highlight), resaltado);
  EXPECT_EQ(grid.palette().color(QPalette::Active, QPalette::HighlightedText), ColorQt(0x8000000Eu));
  int fondo = 0, tinta = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      // The three channel differences are added and the sum is compared with 24, so each pixel
      // close to the highlight adds one. The small tolerance allows for slight differences in
      // painting.
      fondo += std::abs(c.red() - resaltado.red()) + std::abs(c.green() - resaltado.green()) +
                   std::abs(c.blue() - resaltado.blue()) < 24;
      tinta += qGray(c.rgb()) > 220;
    }
  // The letters cover part of the cell, so more than half of the pixels is asked for, not all of
  // them.
  EXPECT_GT(fondo, imagen.width() * imagen.height() / 2) << "the selection's blue";
  EXPECT_GT(tinta, 0) << "white text on it";
}

TEST_F(GridTest, FormatsOfEveryRowReplaceThoseOfSingleCells) {
  grid.fijarColorFondo(Bloque::Celda(1, 2), QColor(1, 2, 3));
  grid.fijarNegrita(Bloque::Celda(1, 2), true);
  // The order is what is being tested: the column's background comes after the cell's and replaces
  // it, while the cell's bold, a separate setting, stays.
  grid.fijarColorFondo(Bloque::Columnas(1, 1), QColor(255, 255, 255));
  EXPECT_EQ(grid.formato(1, 2).fondo, QColor(255, 255, 255));
  EXPECT_TRUE(grid.formato(1, 2).negrita) << "only the setting made for every row is replaced";
  grid.fijarFilas(10);
  EXPECT_EQ(grid.formato(1, 9).fondo, QColor(255, 255, 255)) << "new rows take the column's settings";

  grid.fijarColorTexto(Bloque::Celda(2, 6), QColor(255, 0, 0));
  // Row 6 is removed and added again. Its red text colour must not come back, or a refilled sheet
  // would show formats from its old contents.
  grid.fijarFilas(5);
  grid.fijarFilas(6);
  EXPECT_EQ(grid.formato(2, 6).colorTexto, QColor(0, 0, 0)) << "a removed row takes its formats along";
}

TEST_F(GridTest, BordersAlongAColumnAndAroundABlock) {
  const QColor azul(132, 163, 193);
  // A last row of -1 means down to the end, for every row. Row 4 is inside that run, so it gets
  // the side lines but no top line.
  grid.fijarBorde({2, 1, 2, -1}, lado::Contorno, azul, EstiloBorde::Solido);
  const FormatoCelda f = grid.formato(2, 4);
  EXPECT_EQ(f.bordes[0], (LineaBorde{EstiloBorde::Solido, azul}));
  EXPECT_EQ(f.bordes[1], (LineaBorde{EstiloBorde::Solido, azul}));
  EXPECT_EQ(f.bordes[2].estilo, EstiloBorde::Predeterminado);

  grid.fijarBorde({3, 2, 4, 3}, lado::Contorno, Qt::black, EstiloBorde::Solido);
  auto estilos = [&](int c, int r) {
    std::array<EstiloBorde, 4> e{};
    for (size_t k = 0; k < 4; ++k) e[k] = grid.formato(c, r).bordes[k].estilo;
    return e;
  };
  using E = EstiloBorde;
  // The four entries are left, right, top and bottom. Cell (3, 2) is the block's top left corner
  // and (4, 3) its bottom right one, so each has just its two outer sides drawn.
  EXPECT_EQ(estilos(3, 2), (std::array<E, 4>{E::Solido, E::Predeterminado, E::Solido, E::Predeterminado}));
  EXPECT_EQ(estilos(4, 3), (std::array<E, 4>{E::Predeterminado, E::Solido, E::Predeterminado, E::Solido}));

  // Setting the default style takes the outline away again. The empty array compared below stands
  // for that default on all four sides.
  grid.fijarBorde({3, 2, 4, 3}, lado::Contorno, QColor(), EstiloBorde::Predeterminado);
  EXPECT_EQ(estilos(3, 2), (std::array<E, 4>{}));
}

TEST_F(GridTest, HeightsWidthsAndRedraw) {
  grid.fijarAltoFila(2, 24);
  // Heights are asked in points but kept in whole pixels: 20 points are 26.67 pixels, rounded to
  // 27, which read back as 20.25 points. The 24 points given to row 2 before this are lost.
  grid.fijarAltoFila(-1, 20);
  EXPECT_DOUBLE_EQ(grid.altoFila(2), 20.25) << "every row: single heights are replaced (27 px)";
  grid.fijarAltoFila(3, 18);
  // The snapshot gives pixels and is indexed by row number: 18 points are 24 pixels.
  EXPECT_EQ(grid.instantanea().altosFila[3], 24);
  grid.fijarFilas(8);
  EXPECT_EQ(grid.instantanea().altosFila[8], 27) << "new rows take the height of every row";

  grid.fijarAnchoColumna(2, 10);
  EXPECT_NEAR(grid.anchoColumna(2), 10.0, 0.01);
  grid.fijarAnchoColumna(0, 3);
  EXPECT_NEAR(grid.anchoColumna(0), 3.0, 0.01) << "the row-header column";
  // Lets the pending layout finish, so that the snapshot and the header on screen are compared at
  // the same width.
  QApplication::processEvents();
  EXPECT_EQ(grid.instantanea().anchosColumna[0], grid.verticalHeader()->width());

  // Switching redraw off turns off Qt's updates for the widget, so each call with false needs a
  // later one with true or the grid stops repainting.
  grid.fijarRedibujar(false);
  EXPECT_FALSE(grid.updatesEnabled());
  grid.fijarRedibujar(true);
  EXPECT_TRUE(grid.updatesEnabled());
}

TEST_F(GridTest, TheRowHeaderColumnMakesRoomForTheCornerText) {
  // Rows without captions would leave the column a few pixels wide, narrower than "No".
  for (int f = 1; f <= grid.filas(); ++f) grid.fijarTexto(0, f, QString());
  // A width of 0 is asked for on purpose: the corner text has to set a lower bound whatever width
  // the program requests.
  grid.fijarAnchoColumna(0, 0);
  grid.fijarTexto(0, 0, QStringLiteral("No"));
  QFont grande = grid.font();
  grande.setPointSizeF(grande.pointSizeF() * 2);
  grid.setFont(grande);  // a later font keeps the room too
  QApplication::processEvents();
  const int margen = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
  // The wider of the two fonts is taken, so the check holds whether the corner is written in the
  // header's font or in the grid's.
  const int texto = std::max(grid.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("No")),
                             grid.fontMetrics().horizontalAdvance(QStringLiteral("No")));
  EXPECT_GE(grid.verticalHeader()->width(), texto + 2 * margen);
}

TEST_F(GridTest, ASheetWithoutCurrentCellShowsNoneUntilTheUserClicks) {
  grid.fijarModo(ModoOperacion::SoloLectura);
  grid.fijarSinCeldaHastaClic(true);
  grid.fijarTexto(1, 1, QStringLiteral("a"));
  grid.fijarCeldaActiva(1, 1);  // as a window does while it fills the sheet
  // The mode is set again after the cell was made active, because neither that nor the focus below
  // may bring a selection back.
  grid.fijarModo(ModoOperacion::SoloLectura);
  grid.setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(grid.selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(grid.muestraCeldaActual());

  // Row 1 and column 2 of the model are the grid's cell (3, 2), a different cell from the one the
  // program made active.
  const QRect celda = grid.visualRect(grid.model()->index(1, 2));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_TRUE(grid.muestraCeldaActual());
  ASSERT_EQ(grid.selectionModel()->selectedIndexes().size(), 1);
  EXPECT_EQ(grid.filaActiva(), 2);

  grid.fijarFilas(0);  // a new sheet starts over
  grid.fijarFilas(3);
  // The click seen earlier no longer counts after the rows went to 0, so a cell made active by the
  // program stays hidden again.
  grid.fijarCeldaActiva(1, 1);
  EXPECT_TRUE(grid.selectionModel()->selectedIndexes().isEmpty());
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_FALSE(grid.selectionModel()->selectedIndexes().isEmpty()) << "moving with the keys shows the cell too";
}

TEST_F(GridTest, SnapshotCarriesWhatTheGridShows) {
  grid.fijarFormatoNumero(Bloque::Columnas(2, 2), Numero(3, false));
  grid.fijarNumero(2, 1, 1.2666);
  grid.fijarTexto(1, 1, QStringLiteral("TIPO: Z-1"));
  grid.fijarNegrita(Bloque::Celda(1, 1), true);
  grid.fijarTamanoLetra(Bloque::Celda(1, 1), 10);
  grid.fijarColorFondo(Bloque::Celda(1, 1), QColor(206, 219, 244));
  grid.fijarTexto(0, 0, QStringLiteral("No"));
  grid.fijarTexto(2, 0, QStringLiteral("Cuadro"));

  const InstantaneaGrid s = grid.instantanea();
  EXPECT_EQ(s.filas, 6);
  EXPECT_EQ(s.columnas, 5);
  EXPECT_EQ(s.textoEsquina, QStringLiteral("No"));
  // Row captions default to the row number, and the list is indexed by that number, so entry 3 is
  // row 3.
  EXPECT_EQ(s.textosFila[3], QStringLiteral("3"));
  // The snapshot carries both sides of a number cell: the rounded text that is shown and the whole
  // value behind it.
  EXPECT_EQ(s.celda(2, 1).texto, QStringLiteral("1.267"));
  EXPECT_DOUBLE_EQ(*s.celda(2, 1).numero, 1.2666);
  EXPECT_EQ(s.celda(1, 1).texto, QStringLiteral("TIPO: Z-1"));
  EXPECT_TRUE(s.celda(1, 1).fuente.bold());
  EXPECT_DOUBLE_EQ(s.celda(1, 1).formato.tamanoLetra, 10.0);
  // 10 points are 13.33 pixels at 96 dots per inch, kept as 13. The format still holds the size in
  // points.
  EXPECT_EQ(s.celda(1, 1).fuente.pixelSize(), 13);
  EXPECT_EQ(s.celda(1, 1).formato.fondo, QColor(206, 219, 244));
  EXPECT_GT(s.celda(3, 1).formato.tamanoLetra, 0.0) << "the grid's own size when the cell sets none";
  // The header list starts at index 0, so entry 1 is column 2, whose caption was written above
  // through row 0.
  EXPECT_EQ(s.encabezado[1].texto, QStringLiteral("Cuadro"));
  // Five columns plus the row-header column, which comes first at index 0.
  EXPECT_EQ(static_cast<int>(s.anchosColumna.size()), 6);
}

// A list of a million rows drawn from a source: the values read, copied and painted are the
// source's, with its touches over the column formats; nothing is stored per row, and setting the
// rows again drops the source.
TEST_F(GridTest, RowsFromASourceAreReadCopiedAndPaintedWithoutCells) {
  grid.fijarFormatoNumero(Bloque::Columnas(2, 2), Numero(2, true));
  int consultas = 0;
  Grid::FuenteFilas fuente;
  // Called with column and row counted from 1. The first column gives a text and the second a
  // number; an invalid QVariant means an empty cell. The counter is captured by reference and the
  // grid outlives this test body, so the source has to be dropped before the end, as the last
  // fijarFilas does.
  fuente.valor = [&consultas](int columna, int fila) -> QVariant {
    ++consultas;
    if (columna == 1) return QStringLiteral("E-%1").arg(fila);
    if (columna == 2) return fila * 0.5;
    return QVariant();
  };
  // The format arrives already filled with the column's settings and the source changes only what
  // it needs. Here that is the background of even rows in column 1, so column 2 keeps its number
  // format.
  fuente.formato = [](int columna, int fila, FormatoCelda& f) {
    if (columna == 1 && fila % 2 == 0) f.fondo = QColor(202, 209, 244);
  };
  grid.fijarFuenteFilas(1000000, fuente);
  EXPECT_EQ(grid.filas(), 1000000);
  EXPECT_EQ(grid.texto(1, 999999), "E-999999");
  EXPECT_EQ(grid.texto(2, 3), "1.50");
  EXPECT_DOUBLE_EQ(*grid.numero(2, 1000000), 500000.0);
  EXPECT_EQ(grid.formato(1, 4).fondo, QColor(202, 209, 244));
  EXPECT_EQ(grid.formato(2, 4).tipo, TipoCelda::Numero) << "the column's own format stays under the touches";
  // The copied text goes through the column's format as well: rows 7 and 8 give 3.5 and 4, written
  // with two decimals.
  EXPECT_EQ(grid.textoBloque({1, 7, 2, 8}), "E-7\t3.50\nE-8\t4.00\n");
  // The reads above also went through the source, so the count restarts here. repaint draws before
  // it returns, where update would only schedule the drawing and leave the count at 0.
  consultas = 0;
  grid.viewport()->repaint();
  EXPECT_GT(consultas, 0);
  // The window is 400 pixels high, so only a small part of the million rows is in view. The limit
  // leaves room for several questions per cell but fails if painting walks the whole list.
  EXPECT_LT(consultas, 2000) << "only the rows in view are asked for when painting";
  EXPECT_EQ(grid.QTableWidget::item(0, 0), nullptr) << "no cell is kept";
  grid.fijarFilas(3);
  EXPECT_EQ(grid.texto(1, 1), QString()) << "setting the rows drops the source";
}

}  // namespace
}  // namespace cimbra
