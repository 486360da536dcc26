/*
 * Checks how CalcularMarcus shares a panel's load between its two directions according to the
 * spans and the edge case, 1 to 9. A panel is given as load, case, LX and LY; the shares CX and CY
 * add up to 1 and multiply the load to give WX and WY. Square panels show each case's own
 * coefficient, elongated ones add the effect of the spans, and invalid panels must come back as
 * not correct with all four values at zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "matstrips/engine/Marcus.h"

using namespace cimbra;

namespace {

TEST(Marcus, PanoCuadradoSegunElCaso) {
  // LX = LY: p = q = 1.
  const double esperados[] = {0.5, 0.5, 0.5, 2.0 / 7.0, 5.0 / 7.0, 5.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0, 1.0 / 3.0};
  for (int caso = 1; caso <= 9; ++caso) {
    SCOPED_TRACE(caso);
    const RepartoMarcus r = CalcularMarcus({2.0, caso, 5.0, 5.0});
    ASSERT_TRUE(r.Correcto());
    EXPECT_NEAR(r.CX, esperados[caso - 1], 1e-12);
    EXPECT_NEAR(r.CY, 1.0 - esperados[caso - 1], 1e-12);
    EXPECT_NEAR(r.WX + r.WY, 2.0, 1e-12);
  }
}

TEST(Marcus, PanosAlargados) {
  struct Caso {
    std::string nombre;
    PanoMarcus pano;
    double kx;
  };
  // For 4 x 6, LY⁴ = 1296 and LX⁴ = 256, so kx = 1296 / 1552 = 81/97 = 0.835.
  const std::vector<Caso> casos = {
      // The classical split of a simply supported panel: kx = LY⁴/(LX⁴ + LY⁴).
      {"4 x 6 simply supported", {2.0, 1, 4.0, 6.0}, 81.0 / 97.0},
      {"LY = 2 LX simply supported: the short span carries 16/17", {1.0, 1, 3.0, 6.0}, 16.0 / 17.0},
      {"LX = 2 LY simply supported", {1.0, 1, 6.0, 3.0}, 1.0 / 17.0},
      {"LY = 2 LX with all edges fixed", {1.0, 3, 3.0, 6.0}, 16.0 / 17.0},
      {"LY = 2 LX, one short edge fixed (case 5)", {1.0, 5, 3.0, 6.0}, 5.0 / (2.0 / 16.0 + 5.0)},
      {"LY = 2 LX, top and bottom fixed (case 7)", {1.0, 7, 3.0, 6.0}, 16.0 / 21.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const RepartoMarcus r = CalcularMarcus(c.pano);
    ASSERT_TRUE(r.Correcto());
    EXPECT_NEAR(r.CX, c.kx, 1e-12);
    EXPECT_NEAR(r.CY, 1.0 - c.kx, 1e-12);
    EXPECT_NEAR(r.WX, c.pano.Carga * c.kx, 1e-12);
    EXPECT_NEAR(r.WY, c.pano.Carga * (1.0 - c.kx), 1e-12);
  }
  // The calculator shows 0.835, 0.165, 1.67 and 0.33 for W = 2 on 4 x 6.
  const RepartoMarcus r = CalcularMarcus({2.0, 1, 4.0, 6.0});
  EXPECT_NEAR(r.CX, 0.835, 5e-4);
  EXPECT_NEAR(r.WX, 1.67, 5e-3);
  EXPECT_NEAR(r.WY, 0.33, 5e-3);
}

TEST(Marcus, PanosRechazados) {
  // Comparisons with NaN are false, so a check for spans <= 0 alone would let it through.
  const double nan = std::nan("");
  const std::vector<std::pair<std::string, PanoMarcus>> casos = {
      {"LX zero", {2.0, 1, 0.0, 5.0}},
      {"LY zero, case whose formula divides by LY", {2.0, 5, 4.0, 0.0}},
      {"LX zero, case whose formula divides by LY", {2.0, 5, 0.0, 4.0}},
      {"negative span", {2.0, 1, -3.0, 5.0}},
      {"case 0", {2.0, 0, 4.0, 5.0}},
      {"case 10", {2.0, 10, 4.0, 5.0}},
      {"span that is no number", {2.0, 1, nan, 5.0}},
  };
  for (const auto& [nombre, pano] : casos) {
    SCOPED_TRACE(nombre);
    const RepartoMarcus r = CalcularMarcus(pano);
    EXPECT_FALSE(r.Correcto());
    EXPECT_EQ(r.CX, 0.0);
    EXPECT_EQ(r.CY, 0.0);
    EXPECT_EQ(r.WX, 0.0);
    EXPECT_EQ(r.WY, 0.0);
  }
}

}  // namespace
