// The grids' shared procedures: separators, number columns, header rows, block copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "core/engine/Estado.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {
namespace {

// Both globals start as "?" so that a value left by an earlier test can't pass for one just read.
// In 1,234.56 the second character is the comma and the sixth the point, which is where the two
// expected values come from.
TEST(LeerSeparadores, TakesTheSixthAndSecondCharacterOf1234_56) {
  SeparadorDecimal = QStringLiteral("?");
  SeparadorMiles = QStringLiteral("?");
  LeerSeparadores();
  EXPECT_EQ(SeparadorDecimal, QStringLiteral("."));
  EXPECT_EQ(SeparadorMiles, QStringLiteral(","));

  // The locale is passed in, so this half does not depend on the settings of the machine running
  // the test. In 1.234,56 the same two positions give the opposite pair.
  const auto [decimal, miles] = SeparadoresDe(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(decimal, QStringLiteral(",")) << "a locale writing 1.234,56";
  EXPECT_EQ(miles, QStringLiteral("."));
}

TEST(FormatoCeldaNumerica, MakesEveryRowOfTheColumnsNumberCells) {
  Grid grid;
  grid.fijarColumnas(4);
  grid.fijarFilas(3);
  // Columns 2 to 3 with three decimals. The first 2 after them centres the text horizontally;
  // column 4 below passes 1 there and comes out right aligned.
  FormatoCeldaNumerica(grid, 2, 3, 3, 2, 2, false, false, false);
  // Rows 4 and 5 are added after the format was set, and row 5 is the one read: the format must
  // belong to the column, not to the rows present at the call.
  grid.fijarFilas(5);
  const FormatoCelda f = grid.formato(3, 5);
  EXPECT_EQ(f.tipo, TipoCelda::Numero);
  EXPECT_EQ(f.numero.decimales, 3);
  EXPECT_DOUBLE_EQ(f.numero.minimo, 0.0) << "negatives not allowed";
  EXPECT_DOUBLE_EQ(f.numero.maximo, 9999999999.99);
  EXPECT_EQ(f.numero.separadorDecimal, QLatin1Char('.'));
  EXPECT_EQ(f.horizontal, AlineacionH::Centro);
  EXPECT_EQ(f.vertical, AlineacionV::Centro);
  EXPECT_EQ(grid.formato(1, 1).tipo, TipoCelda::Texto);
  EXPECT_EQ(grid.formato(4, 1).tipo, TipoCelda::Texto);

  FormatoCeldaNumerica(grid, 4, 4, 2, 1, 2, true, true, true);
  const FormatoCelda g = grid.formato(4, 2);
  EXPECT_DOUBLE_EQ(g.numero.minimo, -9999999999.99);
  EXPECT_EQ(g.horizontal, AlineacionH::Derecha);
  grid.fijarNumero(4, 2, -1234.5);
  EXPECT_EQ(grid.texto(4, 2), QStringLiteral("-1,234.50"));
}

TEST(FormatoColumnaSpread, MakesOneRowCentredText) {
  Grid grid;
  grid.fijarColumnas(3);
  grid.fijarFilas(4);
  FormatoCeldaNumerica(grid, 1, 3, 2, 1, 2, false, true, false);
  // The columns are number cells first, so the row's text format has to win over a column format
  // already in place, and only in row 2.
  FormatoColumnaSpread(grid, 2);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(grid.formato(c, 2).tipo, TipoCelda::Texto) << c;
    EXPECT_EQ(grid.formato(c, 2).horizontal, AlineacionH::Centro) << c;
    EXPECT_EQ(grid.formato(c, 1).tipo, TipoCelda::Numero) << "other rows keep their cells";
  }
  // A number cell refuses text such as this, so a true result confirms that the cell really became
  // text.
  EXPECT_TRUE(grid.fijarTexto(2, 2, QStringLiteral("Caso")));
}

TEST(CopiarBloque, PegarBloqueReproducesTheBlockElsewhere) {
  Grid origen;
  origen.fijarColumnas(3);
  origen.fijarFilas(3);
  FormatoCeldaNumerica(origen, 2, 3, 2, 1, 2, false, true, false);
  origen.fijarTexto(1, 2, QStringLiteral("P"));
  origen.fijarNumero(2, 2, 12.5);
  origen.fijarNumero(3, 2, -0.75);
  CopiarBloque(origen, 1, 2, 3, 2);

  Grid destino;
  destino.fijarColumnas(4);
  destino.fijarFilas(2);
  FormatoCeldaNumerica(destino, 3, 4, 2, 1, 2, false, true, false);
  // Source columns 1 to 3 land one to the right, in 2 to 4. The destination's number columns are
  // therefore 3 and 4, matching the source's 2 and 3.
  PegarBloque(destino, 2, 2);
  EXPECT_EQ(destino.texto(2, 2), QStringLiteral("P"));
  EXPECT_DOUBLE_EQ(*destino.numero(3, 2), 12.5);
  EXPECT_DOUBLE_EQ(*destino.numero(4, 2), -0.75);
}

}  // namespace
}  // namespace cimbra
