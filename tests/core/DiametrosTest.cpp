// The bar table loaded from the bar file.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ArchivoDiametros.h"
#include "core/engine/Diametros.h"

namespace cimbra {
namespace {

using prueba::EscribirArchivoDiametros;

// Inserted out of Numero order, and Numero order is not diameter order.
const std::vector<prueba::FilaPulgadas> Barras = {
    {3, "1/2\"", "#4", 1.270, 0.16, 0.07},
    {1, "1\"", "#8", 2.540, 0.31, 0.11},
    {2, "3/8\"", "#3", 0.953, 0.12, 0.065},
};

// The rows go in as Numero 3, 1, 2 and must come back as 1, 2, 3, so neither insertion order nor
// diameter order passes. Area and weight are not in the file; they must follow from each bar's own
// diameter.
TEST(CargarDiametros, ReadsTheBarsInNumeroOrderWithAreaAndWeightOfEachOwnDiameter) {
  EscribirArchivoDiametros(Barras);
  ASSERT_TRUE(CargarDiametros());
  ASSERT_EQ(NumeroDiametros, 3);
  ASSERT_EQ(TablaDiametros.cantidad(), 3);
  const struct {
    const char* nombre;
    const char* designacion;
    double diametro, area, peso, ganchoL, ganchoV;
  } esperadas[] = {
      {"1\"", "#8", 2.540, 5.067, 3.978, 0.31, 0.11},
      {"3/8\"", "#3", 0.953, 0.713, 0.560, 0.12, 0.065},
      {"1/2\"", "#4", 1.270, 1.267, 0.995, 0.16, 0.07},
  };
  // TablaDiametros counts from 1 and esperadas from 0, hence the i - 1.
  for (int i = 1; i <= 3; ++i) {
    const auto& e = esperadas[i - 1];
    const DiametroT& b = TablaDiametros[i];
    EXPECT_EQ(b.NombrePLG, QString::fromUtf8(e.nombre)) << i;
    EXPECT_EQ(b.Designacion, QString::fromUtf8(e.designacion)) << i;
    EXPECT_DOUBLE_EQ(b.DiametroN, e.diametro) << i;
    EXPECT_DOUBLE_EQ(b.Area, e.area) << i;
    EXPECT_DOUBLE_EQ(b.Peso, e.peso) << i;
    EXPECT_DOUBLE_EQ(b.GanchoL, e.ganchoL) << i;
    EXPECT_DOUBLE_EQ(b.GanchoV, e.ganchoV) << i;
  }
  // With three bars loaded, valid indexes are 1 to 3, and the neighbours on both sides must throw.
  EXPECT_THROW(TablaDiametros[0], std::out_of_range);
  EXPECT_THROW(TablaDiametros[4], std::out_of_range);
}

// CargarDiametros2 fills the same global table from the same file, but GanchoV stays 0.0 even
// though the rows hold 0.07, 0.11 and 0.065.
TEST(CargarDiametros, TheSecondLoadLeavesGanchoVAtZero) {
  EscribirArchivoDiametros(Barras);
  ASSERT_TRUE(CargarDiametros2());
  ASSERT_EQ(NumeroDiametros, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(TablaDiametros[i].GanchoV, 0.0) << i;
    EXPECT_GT(TablaDiametros[i].GanchoL, 0.0) << i;
  }
  EXPECT_DOUBLE_EQ(TablaDiametros[3].Area, 1.267);
  // Loading again with CargarDiametros brings back 0.07, which shows that the zeros came from the
  // other loader and not from the file.
  ASSERT_TRUE(CargarDiametros());
  EXPECT_DOUBLE_EQ(TablaDiametros[3].GanchoV, 0.07);
}

// A failed load must keep the previous bars, so good ones are loaded first. Two failures follow:
// no file at all, then a file whose Pulgadas table has no rows.
TEST(CargarDiametros, AnUnreadableOrEmptyBarFileLeavesTheListAsItWas) {
  EscribirArchivoDiametros(Barras);
  ASSERT_TRUE(CargarDiametros());

  prueba::BorrarArchivoDiametros();
  EXPECT_FALSE(CargarDiametros());
  EXPECT_FALSE(CargarDiametros2());
  EXPECT_EQ(NumeroDiametros, 3);
  EXPECT_EQ(TablaDiametros.cantidad(), 3);

  EscribirArchivoDiametros({});
  EXPECT_FALSE(CargarDiametros());
  EXPECT_EQ(NumeroDiametros, 3);
  // 0.11 belongs to the 1" bar, Numero 1, so the contents survived as well as the count.
  EXPECT_DOUBLE_EQ(TablaDiametros[1].GanchoV, 0.11);
}

TEST(CargarDiametros, HostileValuesAreRefusedNamingTheColumnAndLeaveTheListAsItWas) {
  // SQLite stores a bound NaN as NULL, so the loader meets that case as a missing value.
  struct Caso { const char* que; prueba::FilaPulgadas fila; const char* columna; } casos[] = {
      {"a diameter of 1e308 gave infinite areas", {1, "X", "#X", 1e308, 0.1, 0.1}, "DiametroN"},
      {"NaN diameter", {1, "X", "#X", std::nan(""), 0.1, 0.1}, "DiametroN"},
      {"zero diameter", {1, "X", "#X", 0.0, 0.1, 0.1}, "DiametroN"},
      {"negative diameter", {1, "X", "#X", -1.0, 0.1, 0.1}, "DiametroN"},
      {"infinite 90 degree hook", {1, "X", "#X", 1.0, INFINITY, 0.1}, "GanchoL"},
      {"negative 180 degree hook", {1, "X", "#X", 1.0, 0.1, -0.1}, "GanchoV"},
      {"a blank inch name left the design's bar names blank", {1, " ", "#X", 1.0, 0.1, 0.1}, "NombrePLG"},
      {"no designation", {1, "X", "", 1.0, 0.1, 0.1}, "Designacion"},
  };
  for (const Caso& c : casos) {
    EscribirArchivoDiametros(Barras);
    ASSERT_TRUE(CargarDiametros());
    std::vector<prueba::FilaPulgadas> filas = Barras;
    // One bad row after three good ones must refuse the whole file; skipping just that row would
    // return true.
    filas.push_back(c.fila);
    EscribirArchivoDiametros(filas);
    QString error;
    EXPECT_FALSE(CargarDiametros(&error)) << c.que;
    EXPECT_TRUE(error.contains(QStringLiteral("DiametroVyr.cbl")) && error.contains(QStringLiteral("Pulgadas")) &&
                error.contains(QLatin1String(c.columna)))
        << c.que << ": " << error.toStdString();
    EXPECT_EQ(NumeroDiametros, 3) << c.que;
  }
}

TEST(CargarDiametros, MoreRowsThanASixteenBitCountAreRefused) {
  // 33,011 rows wrapped the count to -32,525.
  std::vector<prueba::FilaPulgadas> filas(33011, {1, "3/8\"", "#3", 0.953, 0.12, 0.065});
  // Three good bars go in first, so a count still at 3 proves the refused file changed nothing.
  EscribirArchivoDiametros(Barras);
  ASSERT_TRUE(CargarDiametros());
  EscribirArchivoDiametros(filas);
  EXPECT_FALSE(CargarDiametros());
  EXPECT_EQ(NumeroDiametros, 3);
}

TEST(AreaBarra, RoundsTheAreaAndWeightToThreeDecimals) {
  const struct {
    double diametro, area, peso;
  } casos[] = {{1.27, 1.267, 0.995}, {1.588, 1.981, 1.555}, {1.905, 2.85, 2.237}, {5.733, 25.814, 20.264}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(AreaBarra(c.diametro), c.area) << c.diametro;
    // The weight is taken from the area already rounded: 1.27 gives 1.2668, rounded to 1.267, and
    // PesoBarra receives 1.267.
    EXPECT_DOUBLE_EQ(PesoBarra(AreaBarra(c.diametro)), c.peso) << c.diametro;
  }
}

}  // namespace
}  // namespace cimbra
