/*
 * Pins ModuloBalasto to a table of pressures and to its limits, and checks the Excel probe, which
 * leaves its version in the shared VersionExcel and adds its process count to a variable the
 * caller supplies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/General2022.h"

using namespace cimbra;

namespace {

TEST(ModuloBalasto, TablaDePresiones) {
  struct Caso {
    double presion;
    double esperado;  // tf/m³
  };
  const Caso casos[] = {{0.5, 1280}, {1, 2200}, {1.5, 3100}, {2, 4010}, {2.5, 4990}, {3, 6000}, {4, 7990},
                        // above 4 the polynomial peaks and falls steeply
                        {5, 70}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(ModuloBalasto(c.presion), c.esperado) << c.presion;
  EXPECT_GT(ModuloBalasto(4.3), 8000);
  EXPECT_LT(ModuloBalasto(5.05), 0) << "negative from about 5.002 upwards";
  // Pressures that are huge, infinite or NaN must come back as exactly 0, not as an overflowed
  // polynomial.
  for (double p : {1e308, -1e308, HUGE_VAL, std::nan("")}) EXPECT_EQ(ModuloBalasto(p), 0.0) << p;
}

TEST(ProbadorExcel, InformaUnaVersionXlsxYNingunProceso) {
  // Cleared first, so the value checked below can only come from DetectarExcel.
  VersionExcel[0] = 0;
  DetectarExcel();
  EXPECT_GT(VersionExcel[0], 11);

  int16_t cuenta = 0;
  ContarProcesos(QStringLiteral("Excel.exe"), cuenta);
  EXPECT_EQ(cuenta, 0);
  cuenta = 3;
  ContarProcesos(QStringLiteral("Excel.exe"), cuenta);
  EXPECT_EQ(cuenta, 3) << "adds to the caller's count";
  TerminarProceso(QStringLiteral("Excel.exe"));
}

}  // namespace
