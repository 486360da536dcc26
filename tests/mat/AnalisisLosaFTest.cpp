/*
 * Checks the mat analysis from the bottom up: section properties, rotation matrix, member
 * stiffness and end forces against hand-worked values, then whole solutions against a dense
 * solver, statics and a strip on springs. The tests share the global ModeloLosaF: a test builds it
 * with MiembroSolo, GridLosa or by hand, adds columns, changes fields and then solves, so the
 * build must come before the changes. Joints, members, columns and beam types are numbered from 1,
 * while the six places of a joint and the solved cases are read from index 0. Place 2 is vertical,
 * place 1 is model X and place 3 is model Y.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <functional>
#include <random>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// The factor 10 turns kgf/cm² into tf/m², the unit the stiffness checks work in.
constexpr double kE250 = 2387519.63;  // 15100·√250·10, tf/m²

// A one-member mat from (0,0,0) to `fin` with a 0.30 × 0.60 beam type.
void MiembroSolo(double xf, double yf, double zf) {
  // Starting from an empty model drops whatever joints, columns and sections the previous test
  // left in the global.
  ModeloLosaF = ModeloLosaFT{};
  auto& m = ModeloLosaF;
  m.DimensionarJuntas(2);
  m.XF[2] = xf;
  m.YF[2] = yf;
  m.ZF[2] = zf;
  m.DimensionarMiembros(1);
  m.I9[1] = 1;
  m.J9[1] = 2;
  m.VT[1] = 1;
  m.NTiposViga = 1;
  // The empty first entry fills index 0, so VT = 1 picks the 0.30 × 0.60 section.
  m.TiposViga = {{}, {1, 0.30, 0.60}};
}


// Solves the global model as it stands at the call, with f'c fixed at 250. A test that compares
// with another analysis has to use the same f'c and ks.
SolucionLosaF Resolver(MetodoLosaF metodo = MetodoLosaF::Dispersa, double ks = 2000, bool shear = false) {
  return ResolverLosaF(ModeloLosaF, ks, 250, shear, metodo);
}

}  // namespace

// The expected values follow from b = 0.30 and h = 0.60: G = E/2.4, A = b·h = 0.18, Iz = b·h³/12 =
// 0.0054, Iy = h·b³/12 = 0.00135 and a shear area of 5/6·A = 0.15. The larger inertia is Iz, the
// one that resists vertical bending.
TEST(PropiedadesSeccionLosaF, ValoresDelEjemplo) {
  const auto p = PropiedadesSeccionLosaF(0.30, 0.60, 250, 4.0);
  EXPECT_NEAR(p.E, kE250, 0.01);
  EXPECT_NEAR(p.G, 994799.85, 0.01);
  EXPECT_NEAR(p.A, 0.18, 1e-15);
  EXPECT_NEAR(p.Iz, 0.0054, 1e-15);
  EXPECT_NEAR(p.Iy, 0.00135, 1e-15);
  EXPECT_NEAR(p.Asy, 0.15, 1e-15);
  // Torsion constant h·b³·(1/3 − 0.21·(b/h)·(1 − (b/h)⁴/12)), with b the shorter side: 0.0162 ·
  // 0.228880 = 0.0037078594.
  EXPECT_NEAR(p.Jt, 0.0037078594, 1e-10);
  const auto cuadrada = PropiedadesSeccionLosaF(0.5, 0.5, 250, 1.0);
  // With equal sides b/h is 1 and the correction 1 − 1/12 becomes 11/12, which pins the formula at
  // the limit where neither side is the shorter one.
  EXPECT_NEAR(cuadrada.Jt, (1.0 / 3.0 - 0.21 * 11.0 / 12.0) * std::pow(0.5, 4), 1e-15);
}

// Each row of the matrix is one local axis written in axes 1, 2, 3, where axis 2 is the vertical.
// The input cosines come in model order X, Y, Z, so a cosine on model Y shows up in column 3 and
// one on model Z in column 2.
TEST(MatrizRotacionLosaF, FilasSegunLaDireccionDelMiembro) {
  struct Caso {
    const char* que;
    double cx, cy, cz;
    double r[9];
  };
  // The vertical member needs its own case because its projection on plan has no length, so no
  // plan direction can be taken from it.
  const Caso casos[] = {
      {"along +X: identity", 1, 0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"along +Y: local x is axis 3, local z minus axis 1", 0, 1, 0, {0, 0, 1, 0, 1, 0, -1, 0, 0}},
      {"vertical up: the special matrix", 0, 0, 1, {0, 1, 0, -1, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : casos) {
    const auto r = MatrizRotacionLosaF(c.cx, c.cy, c.cz);
    // The expected matrix is stored row by row, hence the index 3·i + j.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(r(i, j), c.r[3 * i + j], 1e-15) << c.que << " " << i << j;
  }
}

// The worked example's member: 4 m along +X, 0.30 × 0.60, f'c 250, shear off, so Kg = k.
TEST(RigidezGlobalLosaF, MiembroDelEjemploEntradaPorEntrada) {
  MiembroSolo(4, 0, 0);
  const auto kg = RigidezGlobalLosaF(ModeloLosaF, 1, 250, false);
  // The expected terms are computed here from the formulas, independently of
  // PropiedadesSeccionLosaF. With L = 4 the bare 16 and 64 below are L² and L³.
  const double E = 15100.0 * std::sqrt(250.0) * 10.0, G = E / 2.4, L = 4;
  const double A = 0.18, Iz = 0.0054, Iy = 0.00135, J = 0.30 * 0.30 * 0.30 * 0.60 * (1.0 / 3 - 0.21 * 0.5 * (1 - 1.0 / 192));
  Matriz12LosaF esperada = Matriz12LosaF::Zero();
  // Takes places counted from 1 and writes the term and its mirror, so an off-diagonal term is
  // listed once. Places not listed stay 0, and the comparison below checks that they are zero in
  // kg too.
  auto par = [&](int i, int j, double v) { esperada(i - 1, j - 1) = esperada(j - 1, i - 1) = v; };
  par(1, 1, E * A / L); par(7, 7, E * A / L); par(1, 7, -E * A / L);
  par(4, 4, G * J / L); par(10, 10, G * J / L); par(4, 10, -G * J / L);
  par(2, 2, 12 * E * Iz / 64); par(8, 8, 12 * E * Iz / 64); par(2, 8, -12 * E * Iz / 64);
  par(2, 6, 6 * E * Iz / 16); par(2, 12, 6 * E * Iz / 16); par(6, 8, -6 * E * Iz / 16); par(8, 12, -6 * E * Iz / 16);
  par(6, 6, 4 * E * Iz / L); par(12, 12, 4 * E * Iz / L); par(6, 12, 2 * E * Iz / L);
  par(3, 3, 12 * E * Iy / 64); par(9, 9, 12 * E * Iy / 64); par(3, 9, -12 * E * Iy / 64);
  par(3, 5, -6 * E * Iy / 16); par(3, 11, -6 * E * Iy / 16); par(5, 9, 6 * E * Iy / 16); par(9, 11, 6 * E * Iy / 16);
  par(5, 5, 4 * E * Iy / L); par(11, 11, 4 * E * Iy / L); par(5, 11, 2 * E * Iy / L);
  // The tolerance is relative for large terms and has a floor of 1e-9, so entries expected to be 0
  // are still compared.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      EXPECT_NEAR(kg(i, j), esperada(i, j), 1e-9 * std::max(1.0, std::fabs(esperada(i, j)))) << i + 1 << "," << j + 1;
  // Ties the formula for E used above to the constant kE250; EA/L is about 107438 tf/m.
  EXPECT_NEAR(E * A / L, kE250 * 0.18 / 4, 1e-2);
}

// A member along +Y shows whether the rotation reaches the global matrix: the same bending and
// torsion terms must move to other places, and the order in which the ends are given must not
// matter.
TEST(RigidezGlobalLosaF, MiembroEnYYExtremosIntercambiados) {
  MiembroSolo(0, 4, 0);
  const auto kg = RigidezGlobalLosaF(ModeloLosaF, 1, 250, false);
  const double E = 15100.0 * std::sqrt(250.0) * 10.0, Iz = 0.0054;
  // Bending in the vertical plane falls on places 2 and 4: turning about +X lowers the far end.
  EXPECT_NEAR(kg(1, 1), 12 * E * Iz / 64, 1e-6);
  // kg is indexed from 0, so (1, 3) is the coupling of place 2 with place 4. It is negative here,
  // while the matching term of a member along +X is positive.
  EXPECT_NEAR(kg(1, 3), -6 * E * Iz / 16, 1e-6);
  EXPECT_NEAR(kg(3, 3), 4 * E * Iz / 4, 1e-6);
  // Place 6 is now a turn about the member's own axis, so it no longer couples with the vertical
  // movement.
  EXPECT_NEAR(kg(1, 5), 0, 1e-9);
  // Torsion on place 6.
  EXPECT_GT(kg(5, 5), 0);
  // A twist at one end is answered by an equal and opposite torque at the other.
  EXPECT_NEAR(kg(5, 11), -kg(5, 5), 1e-9);
  // Exchanging the ends adds the same terms at the same joints.
  ModeloLosaF.I9[1] = 2; ModeloLosaF.J9[1] = 1;
  const auto kb = RigidezGlobalLosaF(ModeloLosaF, 1, 250, false);
  Matriz12LosaF permutada;
  // Adding 6 modulo 12 swaps the two blocks of six places, for example 0 to 6 and 8 to 2. The
  // mapping reaches each of the 12 places once, so permutada is completely filled although it
  // starts uninitialised.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) permutada((i + 6) % 12, (j + 6) % 12) = kb(i, j);
  EXPECT_LT((permutada - kg).cwiseAbs().maxCoeff(), 1e-6);
}

// Shear deformation on: a 2.5 m member along +Y, 0.30 x 0.60, f'c 250. With E/G = 2.4 and
// As = 0.15, phi_y = 12·2.4·0.0054/(0.15·2.5²) = 0.165888 and phi_z = 0.041472; the entries below
// were worked out from the local terms with those factors and placed by the +Y rotation (local y
// on place 2, local z on minus place 1, bending about local z on minus place 4).
TEST(RigidezGlobalLosaF, MiembroEnYConCortante) {
  MiembroSolo(0, 2.5, 0);
  const auto kg = RigidezGlobalLosaF(ModeloLosaF, 1, 250, true);
  // As an example of the entries, 12EIz/(L³(1+φy)) = 154711.27/(15.625 · 1.165888) = 8492.69.
  Matriz12LosaF esperada = Matriz12LosaF::Zero();
  const struct {
    int i, j;
    double v;
  } entradas[] = {
      // bending in the vertical plane: 12EIz/(L³(1+φy)), 6EIz/(L²(1+φy)), (4+φy)EIz/((1+φy)L), (2−φy)EIz/((1+φy)L)
      {2, 2, 8492.686625}, {8, 8, 8492.686625}, {2, 8, -8492.686625},
      {2, 4, -10615.858281}, {2, 10, -10615.858281}, {4, 8, 10615.858281}, {8, 10, 10615.858281},
      {4, 4, 18426.865260}, {10, 10, 18426.865260}, {4, 10, 8112.780443},
      // bending in the horizontal plane, with φz
      {1, 1, 2376.809320}, {7, 7, 2376.809320}, {1, 7, -2376.809320},
      {1, 5, 2971.011650}, {1, 11, 2971.011650}, {5, 7, -2971.011650}, {7, 11, -2971.011650},
      {5, 5, 5003.025164}, {11, 11, 5003.025164}, {5, 11, 2424.503960},
      // axial EA/L and torsion GJt/L, untouched by shear
      {3, 3, 171901.413607}, {9, 9, 171901.413607}, {3, 9, -171901.413607},
      {6, 6, 1475.431176}, {12, 12, 1475.431176}, {6, 12, -1475.431176},
  };
  // The table gives one half of the symmetric matrix; the mirror is filled in here, and pairs not
  // listed are expected to be 0.
  for (const auto& e : entradas) esperada(e.i - 1, e.j - 1) = esperada(e.j - 1, e.i - 1) = e.v;
  // The tolerance is a little above the rounding of the six decimals in the table.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(kg(i, j), esperada(i, j), 2e-6) << i + 1 << "," << j + 1;
}

// A displacement of one end at a time gives end forces that can be checked by hand, and moving
// both ends together must give none.
TEST(FuerzasExtremoLosaF, CasosDelEjemplo) {
  PropiedadesMiembroLosaF p;
  p.E = 2400000;
  p.G = p.E / 2.4;
  p.A = 0.18;
  p.Iz = 0.0054;  // E·Iz = 12960 tf·m²
  p.Iy = 0.00135;
  p.Asy = p.Asz = 0.15;
  p.Jt = 0.0037;
  p.L = 4;
  // A member along +X has the identity as rotation, so the local and the global places coincide
  // and the results can be read directly.
  const Eigen::Matrix3d r = MatrizRotacionLosaF(1, 0, 0);
  struct Caso {
    const char* que;
    double dI[6], dJ[6];
    double f2, f6, f12;
  };
  const Caso casos[] = {
      {"rotation about model Y at I", {0, 0, 0, 0, 0, 0.001}, {0, 0, 0, 0, 0, 0}, 4.86, 12.96, 6.48},
      {"end J 1 mm lower", {0, 0, 0, 0, 0, 0}, {0, -0.001, 0, 0, 0, 0}, 2.43, 4.86, 4.86},
      {"rigid motion: no force", {0, 0.002, 0, 0, 0, 0}, {0, 0.002, 0, 0, 0, 0}, 0, 0, 0},
  };
  for (const auto& c : casos) {
    const auto f = FuerzasExtremoLosaF(p, r, false, c.dI, c.dJ);
    EXPECT_NEAR(f[1], c.f2, 1e-9) << c.que;
    EXPECT_NEAR(f[7], -c.f2, 1e-9) << c.que;
    EXPECT_NEAR(f[5], c.f6, 1e-9) << c.que;
    EXPECT_NEAR(f[11], c.f12, 1e-9) << c.que;
    // Axial force, both shears and torsion must be exact opposites at the two ends, so they are
    // compared without tolerance. The bending moments are left out because they differ from end to
    // end.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f[static_cast<size_t>(k + 6)], -f[static_cast<size_t>(k)]) << c.que;
  }
}

// The sparse path (out-of-plane unknowns, CHOLMOD) against the dense oracle of platform/linalg,
// on random grids, flat and not flat, with and without shear deformation.
TEST(ResolverLosaF, DispersaYDensaCoincidenEnLosasAleatorias) {
  // The fixed seed repeats the same grids from run to run, so a failure can be reproduced by its
  // grid number. Adding or removing a draw changes the grids after it.
  std::mt19937 azar(24);
  std::uniform_real_distribution<double> u(0, 1);
  for (int prueba = 0; prueba < 12; ++prueba) {
    // The two formulas give 2 to 5 bays in X and 2 to 4 in Y, so the twelve rounds cover twelve
    // different grid sizes.
    const int cx = 2 + prueba % 4, cy = 2 + (prueba / 4) % 3;
    GridLosa(cx, cy, 1.5 + u(azar), 2 + u(azar), 0.3 + 0.4 * u(azar));
    auto& m = ModeloLosaF;
    // Rounds 2, 5, 8 and 11 are not flat. Round 5 is also turned in plan, so both departures occur
    // together once.
    const bool plana = prueba % 3 != 2;
    if (!plana)
      for (int32_t k = 1; k <= m.NJuntas; ++k) m.ZF[static_cast<size_t>(k)] = 0.3 * u(azar);
    // Scaling the areas by 0.5 to 1.5 makes the springs uneven but keeps them positive; a zero
    // area is refused by the verification.
    for (int32_t k = 1; k <= m.NJuntas; ++k) m.Area[static_cast<size_t>(k)] *= 0.5 + u(azar);
    // Some grids turned in plan, so that no member lies along an axis.
    if (prueba % 4 == 1) {
      const double giro = 0.2 + u(azar);
      for (int32_t k = 1; k <= m.NJuntas; ++k) {
        const auto j = static_cast<size_t>(k);
        const double x = m.XF[j], y = m.YF[j];
        m.XF[j] = x * std::cos(giro) - y * std::sin(giro);
        m.YF[j] = x * std::sin(giro) + y * std::cos(giro);
      }
    }
    // Five columns for each of four cases, at joints 1 to NJuntas. The remainder keeps the joint
    // in range should the product round up to NJuntas. Loads start at 10, so no case lacks a
    // vertical load, and two columns may meet at one joint.
    for (int c = 0; c < 5; ++c)
      for (int caso = 1; caso <= 4; ++caso)
        ColumnaLosa(1 + static_cast<int>(u(azar) * m.NJuntas) % m.NJuntas, 10 + 90 * u(azar), 20 * (u(azar) - 0.5),
                    20 * (u(azar) - 0.5), caso);
    m.NCasos = 4;
    const bool shear = prueba % 2 == 1;
    const double ks = 1500 + 1000 * u(azar);
    const auto a = ResolverLosaF(m, ks, 280, shear, MetodoLosaF::Dispersa);
    const auto b = ResolverLosaF(m, ks, 280, shear, MetodoLosaF::Densa);
    ASSERT_TRUE(a.Correcta) << a.Mensaje.toStdString();
    ASSERT_TRUE(b.Correcta) << b.Mensaje.toStdString();
    // A flat mat leaves three unknowns per joint, the vertical movement and the turns about the
    // two horizontal axes (places 2, 4 and 6). Joints off one level couple the rest, so all six
    // are solved: a flat 2 × 2 grid has 27 equations.
    EXPECT_EQ(a.Ecuaciones, (plana ? 3 : 6) * m.NJuntas) << prueba;
    ASSERT_EQ(a.Casos.size(), 4u);
    for (size_t c = 0; c < 4; ++c) {
      // The largest dense displacement and end force of the case set the tolerances. Judging an
      // entry against its own size would fail where the true value is zero and both solvers return
      // rounding noise.
      double escala = 0, escalaF = 0;
      for (int32_t j = 1; j <= m.NJuntas; ++j)
        for (double v : b.Casos[c].Desplazamientos[static_cast<size_t>(j)]) escala = std::max(escala, std::fabs(v));
      for (int32_t k = 1; k <= m.NMiembros; ++k)
        for (double v : b.Casos[c].FuerzasI[static_cast<size_t>(k)]) escalaF = std::max(escalaF, std::fabs(v));
      for (int32_t j = 1; j <= m.NJuntas; ++j)
        for (size_t g = 0; g < 6; ++g)
          EXPECT_NEAR(a.Casos[c].Desplazamientos[static_cast<size_t>(j)][g], b.Casos[c].Desplazamientos[static_cast<size_t>(j)][g],
                      1e-9 * escala)
              << "grid " << prueba << " case " << c << " joint " << j << " place " << g;
      for (int32_t k = 1; k <= m.NMiembros; ++k)
        for (size_t g = 0; g < 6; ++g)
          EXPECT_NEAR(a.Casos[c].FuerzasJ[static_cast<size_t>(k)][g], b.Casos[c].FuerzasJ[static_cast<size_t>(k)][g], 1e-9 * escalaF)
              << "grid " << prueba << " case " << c << " member " << k;
    }
  }
}

// An analysis takes over what the one before it left (the elimination order, the pattern, the
// factor's memory) only where it still holds: a mat analysed again after each change below gives
// what the dense oracle gives for the changed mat.
TEST(ResolverLosaF, UnaLosaAnalizadaOtraVezTrasCadaCambio) {
  GridLosa(3, 2, 2, 1.5, 0.5);
  ColumnaLosa(6, 80, 3, -2);
  ColumnaLosa(7, 40, -1, 5);
  auto& m = ModeloLosaF;
  // A member between joints 1 and 2, which the changes below may move.
  int32_t movido = 0;
  // The order of a member's ends is not assumed, so the pair is looked for by its smaller and
  // larger joint; the search stops at the first match.
  for (int32_t k = 1; k <= m.NMiembros && !movido; ++k)
    if (std::min(m.I9[size_t(k)], m.J9[size_t(k)]) == 1 && std::max(m.I9[size_t(k)], m.J9[size_t(k)]) == 2) movido = k;
  ASSERT_GT(movido, 0);
  struct Cambio {
    const char* que;
    std::function<void()> hacer;
    bool shear = false;
  };
  // The changes accumulate, each acting on the model the previous one left, so their order is part
  // of the test. Loads and sections leave the pattern of the matrix alone; the moved end changes
  // the pattern with the number of members unchanged, which a check of sizes alone would miss.
  const Cambio cambios[] = {
      {"as generated", [] {}},
      {"other loads", [&] { m.Columnas[1].FijarCarga(1, {150, -4, 1}); }},
      {"other sections", [&] { m.TiposViga[1].H = 0.9; }},
      {"a member's end moved to another joint (as many members)", [&] { m.J9[size_t(movido)] = 6; }},
      {"the joints raised off one level", [&] {
         // Heights of 0, 0.05 and 0.10 take the sparse path from three unknowns per joint to six.
         for (int32_t k = 1; k <= m.NJuntas; ++k) m.ZF[size_t(k)] = 0.05 * (k % 3);
       }},
      {"flat again, with shear", [&] {
         // Levelling the joints brings the system back to three unknowns per joint, now with shear
         // deformation in the member terms.
         for (int32_t k = 1; k <= m.NJuntas; ++k) m.ZF[size_t(k)] = 0;
       }, true},
      {"a grid of other joints", [&] {
         // The new grid has 12 joints like the first one, 3 × 4 instead of 4 × 3, so the joint
         // count does not reveal that the connections changed.
         GridLosa(2, 3, 1.5, 2, 0.4);
         ColumnaLosa(5, 60, 2, 2);
       }},
  };
  for (const auto& c : cambios) {
    c.hacer();
    const auto a = Resolver(MetodoLosaF::Dispersa, 2000, c.shear);
    const auto b = Resolver(MetodoLosaF::Densa, 2000, c.shear);
    ASSERT_TRUE(a.Correcta && b.Correcta) << c.que << ": " << a.Mensaje.toStdString();
    ASSERT_EQ(a.Casos.size(), b.Casos.size()) << c.que;
    double escala = 0;
    for (int32_t j = 1; j <= m.NJuntas; ++j)
      for (double v : b.Casos[0].Desplazamientos[size_t(j)]) escala = std::max(escala, std::fabs(v));
    // Two all-zero solutions would agree with each other, so the oracle must have moved before the
    // comparison means anything.
    ASSERT_GT(escala, 0) << c.que;
    for (int32_t j = 1; j <= m.NJuntas; ++j)
      for (size_t g = 0; g < 6; ++g) {
        EXPECT_NEAR(a.Casos[0].Desplazamientos[size_t(j)][g], b.Casos[0].Desplazamientos[size_t(j)][g], 1e-9 * escala)
            << c.que << ", joint " << j << " place " << g;
      }
  }
}

namespace {

// Loads and reactions of one case as vectors over the joints' six places.
struct Balance {
  double fuerza = 0, momentoX = 0, momentoY = 0;
};

// Adds up the column loads of one case, with moments taken about the model origin. P is positive
// downward, so it enters as −P; with P = 100 at Y = 2 the part about axis 1 is −2·(−100) = +200.
Balance Cargas(const ModeloLosaFT& m, int caso) {
  Balance b;
  for (int32_t c = 1; c <= m.NColumnas; ++c) {
    const auto& col = m.Columnas[static_cast<size_t>(c)];
    const auto q = col.Carga(caso);
    const auto j = static_cast<size_t>(col.NJunta);
    // Place 2 carries -P; about axis 1 a vertical force F at model Y gives -Y·F, about axis 3 +X·F.
    b.fuerza += -q.P;
    b.momentoX += q.MX - m.YF[j] * (-q.P);
    b.momentoY += q.MY + m.XF[j] * (-q.P);
  }
  return b;
}

// Uses the same origin and signs as Cargas, so the two sums can be compared directly. A reaction
// here has the sign of the displacement: a joint that settles gives a negative force, equal to its
// share of −P.
Balance Reacciones(const ModeloLosaFT& m, const ResultadosCasoLosaF& r) {
  Balance b;
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    const auto& v = r.Reacciones[static_cast<size_t>(k)];
    const auto j = static_cast<size_t>(k);
    b.fuerza += v[1];
    b.momentoX += v[3] - m.YF[j] * v[1];
    b.momentoY += v[5] + m.XF[j] * v[1];
  }
  return b;
}

}  // namespace

TEST(ResolverLosaF, ComprobacionesFisicas) {
  struct Caso {
    const char* que;
    int cx, cy;
    double h;
    double p, mx, my;
    bool central;
  };
  const Caso casos[] = {
      {"central load on a stiff mat", 4, 4, 4.0, 100, 0, 0, true},
      {"central load and MX", 4, 4, 0.6, 100, 40, 0, true},
      {"central load and MY", 4, 4, 0.6, 100, 0, 40, true},
      {"flexible mat, load on its edge", 6, 3, 0.3, 80, 10, -15, false},
  };
  for (const auto& c : casos) {
    GridLosa(c.cx, c.cy, 1.0, 1.0, c.h);
    // JuntaGrid takes the row, counted along Y, and then the column, counted along X. A grid of 4
    // × 4 bays has five joints each way, so its centre is row 3, column 3.
    const int centro = JuntaGrid(c.cy / 2 + 1, c.cx / 2 + 1);
    ColumnaLosa(c.central ? centro : 2, c.p, c.mx, c.my);
    const auto s = Resolver();
    ASSERT_TRUE(s.Correcta) << c.que << s.Mensaje.toStdString();
    EXPECT_LT(s.ResiduoRelativo, 1e-10) << c.que;
    const auto& m = ModeloLosaF;
    const auto& r = s.Casos[0];
    // Statics: spring forces balance the loads in force and in both moments.
    const Balance carga = Cargas(m, 1), reac = Reacciones(m, r);
    // The tolerances grow with the column load, the scale of the numbers being added.
    EXPECT_NEAR(reac.fuerza, carga.fuerza, 1e-9 * c.p) << c.que;
    EXPECT_NEAR(reac.momentoX, carga.momentoX, 1e-8 * c.p) << c.que;
    EXPECT_NEAR(reac.momentoY, carga.momentoY, 1e-8 * c.p) << c.que;
    // The reaction at place 2 is the spring's force Ks·Area·DY; the other places balance.
    for (int32_t k = 1; k <= m.NJuntas; ++k) {
      const auto j = static_cast<size_t>(k);
      EXPECT_NEAR(r.Reacciones[j][1], 2000 * m.Area[j] * r.Desplazamientos[j][1], 1e-9 * c.p) << c.que << k;
      for (size_t g : {0u, 2u, 3u, 4u, 5u}) EXPECT_NEAR(r.Reacciones[j][g], 0, 1e-8 * c.p) << c.que << k << g;
    }
    const double area = c.cx * c.cy * 1.0;
    // Only the 4 m deep mat is stiff enough to settle almost evenly under a central load:
    // 100/(2000 · 16) = 0.003125 m at each joint, within one part in a thousand.
    if (c.mx == 0 && c.my == 0 && c.h > 3) {
      for (int32_t k = 1; k <= m.NJuntas; ++k)
        EXPECT_NEAR(-r.Desplazamientos[static_cast<size_t>(k)][1], c.p / (2000 * area), 1e-3 * c.p / (2000 * area))
            << "uniform settlement P / (Ks·A) at " << k;
    }
    // Settlements at the middle of the four edges, with the sign turned so that down is positive.
    // Comparing opposite edges shows which way the mat tilts.
    const double bajaNorte = -r.Desplazamientos[static_cast<size_t>(JuntaGrid(c.cy + 1, c.cx / 2 + 1))][1];
    const double bajaSur = -r.Desplazamientos[static_cast<size_t>(JuntaGrid(1, c.cx / 2 + 1))][1];
    const double bajaEste = -r.Desplazamientos[static_cast<size_t>(JuntaGrid(c.cy / 2 + 1, c.cx + 1))][1];
    const double bajaOeste = -r.Desplazamientos[static_cast<size_t>(JuntaGrid(c.cy / 2 + 1, 1))][1];
    if (c.central && c.mx > 0) {
      // A positive MX turns the vertical toward +Y: the +Y edge goes down.
      EXPECT_GT(bajaNorte, bajaSur + 1e-6) << c.que;
      EXPECT_GT(r.Desplazamientos[static_cast<size_t>(centro)][3], 0) << c.que;
    }
    if (c.central && c.my > 0) {
      // A positive MY turns +X toward the vertical: the +X edge rises.
      EXPECT_LT(bajaEste, bajaOeste - 1e-6) << c.que;
      EXPECT_GT(r.Desplazamientos[static_cast<size_t>(centro)][4], 0) << c.que;
    }
  }
}

// Two rows of joints 1 m apart carrying half the strip each, loaded symmetrically, are the strip
// on springs of the elastic-strip analysis.
TEST(ResolverLosaF, FranjaEstrechaComoVigaSobreResortes) {
  // The strip analysis runs first because the mat below takes its joint positions and spring areas
  // from the strip's results.
  InicializarDatosFranja();
  auto& f = DatosFranja;
  f.NT = 2;
  f.B = 1.0;
  f.H = 0.5;
  f.Balasto = 2000;
  f.Intervalo = 0.5;
  f.FS = 1.55;
  f.LT = {0, 4, 4};
  f.Columnas.assign(4, ColumnaFranja{});
  const double cargas[] = {0, 50, 80, 30};
  for (int j = 1; j <= 3; ++j) {
    f.Columnas[static_cast<size_t>(j)].P = cargas[j];
    f.Columnas[static_cast<size_t>(j)].Opcion = true;
  }
  DatosGeneralesDiseno.FC = 250;
  ASSERT_TRUE(AnalisisFranjaResortes(DatosGeneralesDiseno.FC).Correcto());
  const int nj = f.NumeroJuntas;
  // Two spans of 4 m cut every 0.5 m make 16 pieces and 17 joints.
  ASSERT_EQ(nj, 17);

  ModeloLosaF = ModeloLosaFT{};
  auto& m = ModeloLosaF;
  m.Nombre = QStringLiteral("FR");
  m.DimensionarJuntas(2 * nj);
  for (int k = 1; k <= nj; ++k)
    for (int fila = 0; fila < 2; ++fila) {
      // The first row holds joints 1 to 17 and the second 18 to 34, so joint k and joint k + nj
      // face each other across the strip.
      const auto j = static_cast<size_t>(k + fila * nj);
      m.XF[j] = f.Juntas[static_cast<size_t>(k)].X;
      m.YF[j] = fila;
      // Each row takes half the spring area, as it takes half the width in the section below and
      // half the load, so both rows deflect like the whole strip.
      m.Area[j] = f.Juntas[static_cast<size_t>(k)].Area / 2;
    }
  m.NTiposViga = 1;
  m.TiposViga = {{}, {1, 0.5, 0.5}};
  std::vector<std::pair<int, int>> miembros;
  for (int fila = 0; fila < 2; ++fila)
    for (int k = 1; k < nj; ++k) miembros.emplace_back(k + fila * nj, k + 1 + fila * nj);
  // Cross members join the facing joints. Both rows move alike under the symmetric loads, so these
  // members stay unbent and do not disturb the comparison.
  for (int k = 1; k <= nj; ++k) miembros.emplace_back(k, k + nj);
  m.DimensionarMiembros(static_cast<int32_t>(miembros.size()));
  for (size_t i = 0; i < miembros.size(); ++i) {
    m.I9[i + 1] = miembros[i].first;
    m.J9[i + 1] = miembros[i].second;
    m.VT[i + 1] = 1;
    // The cross members were added last, so the final nj entries get direction 1 and the two
    // lengthwise rows get 0.
    m.MDir[i + 1] = i < miembros.size() - static_cast<size_t>(nj) ? 0 : 1;
  }
  m.Casos = CasosNormales();
  m.Casos.resize(2);
  m.NCasos = 1;
  // A span is 8 intervals long, so the column lines fall on joints 1, 9 and 17 and on 18, 26 and
  // 34 of the second row.
  for (int eje = 1, k = 1; eje <= 3; ++eje, k += 8) {
    ColumnaLosa(k, cargas[eje] / 2);
    ColumnaLosa(k + nj, cargas[eje] / 2);
  }
  const auto s = Resolver();
  ASSERT_TRUE(s.Correcta) << s.Mensaje.toStdString();
  for (int k = 1; k <= nj; ++k) {
    const double franja = f.Juntas[static_cast<size_t>(k)].DY;
    // The strip counts DY positive downward and the mat counts place 2 positive upward, hence the
    // minus sign. The small absolute term keeps the tolerance usable where the deflection is close
    // to zero.
    EXPECT_NEAR(-s.Casos[0].Desplazamientos[static_cast<size_t>(k)][1], franja, 1e-9 * std::fabs(franja) + 1e-12) << k;
    EXPECT_NEAR(-s.Casos[0].Desplazamientos[static_cast<size_t>(k + nj)][1], franja, 1e-9 * std::fabs(franja) + 1e-12) << k;
  }
}

TEST(ResolverLosaF, DosColumnasEnUnaJuntaSumanSusCargas) {
  GridLosa(2, 2, 2, 2, 0.5);
  ColumnaLosa(5, 100);
  ColumnaLosa(5, 40);
  const auto dos = Resolver();
  // Building the grid again clears the two columns; without it the single column of 140 would be
  // added to them.
  GridLosa(2, 2, 2, 2, 0.5);
  ColumnaLosa(5, 140);
  const auto una = Resolver();
  ASSERT_TRUE(dos.Correcta && una.Correcta);
  for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
    EXPECT_NEAR(dos.Casos[0].Desplazamientos[static_cast<size_t>(j)][1], una.Casos[0].Desplazamientos[static_cast<size_t>(j)][1], 1e-15);
  // The springs must carry the whole load, and their forces are negative because the joints go
  // down.
  double suma = 0;
  for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j) suma += dos.Casos[0].Reacciones[static_cast<size_t>(j)][1];
  EXPECT_NEAR(suma, -140, 1e-9) << "100 + 40 act, not the last record alone";
}

TEST(VerificarAnalisisLosaF, RechazosEnOrden) {
  struct Caso {
    const char* que;
    std::function<void()> cambio;
    double ks;
    int32_t fc;
    const char* mensaje;
  };
  // The messages are compared character by character, trailing spaces included. A width of zero
  // gives a general message while a height of zero names the member, and a column with a moment
  // but no vertical load still counts as unloaded.
  const Caso casos[] = {
      {"Ks zero", [] {}, 0, 250, "El Módulo de Balasto Ks debe ser > 0...       "},
      {"Ks negative", [] {}, -5, 250, "El Módulo de Balasto Ks debe ser > 0...       "},
      {"f'c zero", [] {}, 2000, 0, "La Resistencia del Concreto F'c debe ser > 0...       "},
      {"a joint without area", [] { ModeloLosaF.Area[3] = 0; }, 2000, 250, "Hay Juntas con Rigidez del Resorte = 0!       "},
      {"a member without width", [] { ModeloLosaF.TiposViga[1].B = 0; }, 2000, 250, "Hay Miembros con Dimensiones = 0!       "},
      {"a height of zero", [] { ModeloLosaF.TiposViga[1].H = 0; }, 2000, 250,
       "El Miembro 1 tiene Dimensiones no Válidas (0.5 x 0)..."},
      {"no load cases", [] { ModeloLosaF.NCasos = 0; }, 2000, 250, "Debe Introducir los Casos de Carga...       "},
      {"a member to a missing joint", [] { ModeloLosaF.J9[2] = 99; }, 2000, 250, "El Miembro 2 une Juntas que no existen (2 - 99)..."},
      {"a column on a missing joint", [] { ModeloLosaF.Columnas[1].NJunta = 10; }, 2000, 250,
       "La Columna 1 está en la Junta 10, que no existe en la Losa..."},
      {"a column on joint 0", [] { ModeloLosaF.Columnas[1].NJunta = 0; }, 2000, 250,
       "La Columna 1 está en la Junta 0, que no existe en la Losa..."},
      {"a column side of -1 in X", [] { ModeloLosaF.Columnas[1].BX = -1; }, 2000, 250,
       "¡Revise las dimensiones de la Columna 1 BX y BY!"},
      {"a column side of -1 in Y", [] { ModeloLosaF.Columnas[1].BY = -1; }, 2000, 250,
       "¡Revise las dimensiones de la Columna 1 BX y BY!"},
      {"case 1 without vertical load", [] { ModeloLosaF.Columnas[1].CP_P = 0; ModeloLosaF.Columnas[1].CP_MX = 5; }, 2000, 250,
       "CASO: Carga Permanente\nEste Caso no tiene Cargas en Columnas..."},
      {"case 2 without vertical load", [] { ModeloLosaF.NCasos = 2; }, 2000, 250,
       "Caso: Carga Variable\nEste Caso no tiene Cargas en Columnas...      "},
      {"five cases: case 4 is not tested", [] {
         // Cases 2 and 3 receive a small vertical load and case 4 stays empty, so the empty
         // message expected here shows that case 4 is let through.
         ModeloLosaF.NCasos = 5;
         ModeloLosaF.Casos.push_back({QStringLiteral("X"), QStringLiteral("Quinto"), 1});
         for (int caso = 2; caso <= 3; ++caso) ModeloLosaF.Columnas[1].FijarCarga(caso, {1, 0, 0});
       }, 2000, 250, ""},
      {"a coordinate that is no number", [] { ModeloLosaF.XF[2] = std::nan(""); }, 2000, 250,
       "La Junta 2 tiene Datos que no son Números..."},
  };
  for (const auto& c : casos) {
    // The grid is rebuilt for each row because the changes act on the global model and would
    // otherwise pile up.
    GridLosa(2, 2, 2, 2, 0.5);
    ColumnaLosa(5, 100);
    ModeloLosaF.NCasos = 1;
    // The change runs after NCasos is set, so a row can replace the single case with 0, 2 or 5.
    c.cambio();
    const auto v = VerificarAnalisisLosaF(ModeloLosaF, c.ks, c.fc, false);
    EXPECT_EQ(v.Mensaje.toStdString(), c.mensaje) << c.que;
  }
  // A model with no content is reported through the SinDatos flag.
  ModeloLosaF = ModeloLosaFT{};
  EXPECT_TRUE(VerificarAnalisisLosaF(ModeloLosaF, 2000, 250, false).SinDatos);
}

// Both rows make the system singular although each joint has a spring, and the message must name
// the joint where support is lacking.
TEST(ResolverLosaF, PivoteNuloNombraLaJunta) {
  struct Caso {
    const char* que;
    std::function<void()> cambio;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"a joint no member reaches", [] {
         // Joint 10, the first after the grid's nine, has a spring against settling but nothing to
         // resist its turns, since a spring gives no rotational stiffness.
         auto& m = ModeloLosaF;
         m.DimensionarJuntas(m.NJuntas + 1);
         m.XF[static_cast<size_t>(m.NJuntas)] = 10;
         m.Area[static_cast<size_t>(m.NJuntas)] = 1;
       }, "La Junta 10 no está Unida a Ningún Miembro..."},
      {"a group whose springs lie on one line", [] {
         // Joints 10 and 11 are joined only to each other. Their two springs stop settling and
         // tilting along the member, but the pair can still turn freely about the line through
         // both.
         auto& m = ModeloLosaF;
         m.DimensionarJuntas(m.NJuntas + 2);
         m.XF[10] = 10; m.XF[11] = 12;
         m.Area[10] = m.Area[11] = 1;
         m.DimensionarMiembros(m.NMiembros + 1);
         m.I9[static_cast<size_t>(m.NMiembros)] = 10;
         m.J9[static_cast<size_t>(m.NMiembros)] = 11;
         m.VT[static_cast<size_t>(m.NMiembros)] = 1;
       }, "El Grupo de Juntas de la Junta 10 no tiene Resortes que lo Sostengan..."},
  };
  for (const auto& c : casos) {
    GridLosa(2, 2, 2, 2, 0.5);
    ColumnaLosa(5, 100);
    ModeloLosaF.NCasos = 1;
    c.cambio();
    const auto s = Resolver();
    EXPECT_FALSE(s.Correcta) << c.que;
    EXPECT_EQ(s.Mensaje.toStdString(), c.mensaje) << c.que;
  }
}

// Five cases are defined, with loads in the first four. The test follows the progress calls and
// checks that the results stop at the fourth case.
TEST(ResolverLosaF, ProgresoPorCaso) {
  GridLosa(2, 2, 2, 2, 0.5);
  for (int caso = 1; caso <= 4; ++caso) ColumnaLosa(5, 10 * caso, 0, 0, caso);
  ModeloLosaF.Casos.push_back({QStringLiteral("X5"), QStringLiteral("Quinto"), 1});
  ModeloLosaF.NCasos = 5;
  std::vector<std::pair<double, QString>> pasos;
  const auto s = ResolverLosaF(ModeloLosaF, 2000, 250, false, MetodoLosaF::Dispersa,
                               [&](double v, const QString& t) { pasos.emplace_back(v, t); });
  ASSERT_TRUE(s.Correcta);
  EXPECT_EQ(s.Casos.size(), 4u) << "a fifth case is shown but not solved";
  // There is one step more than the four solved cases; the first reports 20 and the last 100.
  ASSERT_EQ(pasos.size(), 5u);
  EXPECT_DOUBLE_EQ(pasos[0].first, 20);
  EXPECT_DOUBLE_EQ(pasos[4].first, 100);
  EXPECT_EQ(pasos[0].second.toStdString(), "REALIZANDO EL ANÁLISIS POR CARGA PERMANENTE (CP)");
  // Proportional loads give proportional displacements.
  for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
    EXPECT_NEAR(s.Casos[2].Desplazamientos[static_cast<size_t>(j)][1], 3 * s.Casos[0].Desplazamientos[static_cast<size_t>(j)][1], 1e-15);
}

// Debian's CHOLMOD would start a team of OpenMP threads for the large supernodes of this grid,
// which spin beside the factorisation and stall it on a busy machine: the solution starts none.
TEST(ResolverLosaF, FactorizaSinHilosAuxiliares) {
  // On Linux this directory holds one entry per thread of the process, so its size is the current
  // thread count.
  auto hilos = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
  // With 51 × 51 joints and three unknowns each, the system has 7803 equations, far larger than in
  // the other tests here.
  GridLosa(50, 50, 1, 1, 0.5);
  ColumnaLosa(1300, 100);
  ModeloLosaF.NCasos = 1;
  // Counting just before the solution leaves out threads that the test program already had; an
  // equal count afterwards means that none were added and left running.
  const auto antes = hilos();
  const auto s = Resolver();
  ASSERT_TRUE(s.Correcta) << s.Mensaje.toStdString();
  EXPECT_EQ(s.Ecuaciones, 3 * 51 * 51);
  EXPECT_EQ(hilos(), antes);
}
