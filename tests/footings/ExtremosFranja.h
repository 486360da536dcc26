#pragma once
// Checks of a strip analysis (foundation beams, mat strips) on DatosFranja.Miembros: each span's
// factored end moments and shears against a table, and the support moments of three continuous
// spans by the three-moment equation.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "strips/engine/DatosFranja.h"

namespace cimbra::prueba {

struct ExtremosTramo {
  double MuI, MuJ, VuI, VuJ;
};

// Spans 1 to n of DatosFranja.Miembros against `esperados` (span i at i - 1).
inline void RevisarExtremos(const std::vector<ExtremosTramo>& esperados) {
  for (size_t i = 1; i <= esperados.size(); ++i) {
    const MiembroFranja& m = DatosFranja.Miembros[i];
    const ExtremosTramo& e = esperados[i - 1];
    EXPECT_NEAR(m.MuI, e.MuI, 1e-7) << "span " << i;
    EXPECT_NEAR(m.MuJ, e.MuJ, 1e-7) << "span " << i;
    EXPECT_NEAR(m.VuI, e.VuI, 1e-7) << "span " << i;
    EXPECT_NEAR(m.VuJ, e.VuJ, 1e-7) << "span " << i;
  }
}

// The moments over the two inner supports of spans L1, L2, L3 under uniform loads w1, w2, w3, with
// zero moments at the end supports (Clapeyron):
// 2·M1·(L1+L2) + M2·L2 = −(w1·L1³ + w2·L2³)/4 ; M1·L2 + 2·M2·(L2+L3) = −(w2·L2³ + w3·L3³)/4
inline std::pair<double, double> MomentosTresTramos(double L1, double L2, double L3, double w1, double w2, double w3) {
  const double a = 2 * (L1 + L2), b = L2, c = L2, d = 2 * (L2 + L3);
  const double r1 = -(w1 * L1 * L1 * L1 + w2 * L2 * L2 * L2) / 4;
  const double r2 = -(w2 * L2 * L2 * L2 + w3 * L3 * L3 * L3) / 4;
  return {(r1 * d - b * r2) / (a * d - b * c), (a * r2 - c * r1) / (a * d - b * c)};
}

}  // namespace cimbra::prueba
