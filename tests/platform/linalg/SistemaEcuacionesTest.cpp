/*
 * Runs the same assembly and solve checks against dense, banded and sparse storage, so that the
 * three stay interchangeable behind one interface. Test matrices come from seeded spring chains,
 * go into a system created by CrearSistema through their lower triangle, and are compared with a
 * direct Eigen solution or with hand-computed coefficients. The right-hand side is overwritten by
 * the solution, so tests reload it before solving again. The later tests also pin down the order
 * of calls: substitution and refinement need a current factor, and changing a coefficient discards
 * it.
 */
#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <random>

#include "platform/linalg/SistemaBanda.h"
#include "platform/linalg/SistemaDenso.h"
#include "platform/linalg/SistemaEcuaciones.h"

using namespace cimbra::linalg;

namespace {

const char* Nombre(Almacenamiento a) {
  switch (a) {
    case Almacenamiento::Densa: return "densa";
    case Almacenamiento::Banda: return "banda";
    case Almacenamiento::Dispersa: return "dispersa";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new enumerator is left out of the switch.
  return "?";
}

// Each test loops over this list, so a new storage kind is covered only once it is added here.
constexpr Almacenamiento kTodos[] = {Almacenamiento::Densa, Almacenamiento::Banda, Almacenamiento::Dispersa};

// A chain of n springs of stiffness k between neighbours, with ground springs
// on some unknowns and a longer reach of semiAncho: symmetric, positive definite
// when at least one ground spring exists.
Eigen::MatrixXd MatrizBanda(int n, int semiAncho, unsigned semilla, bool conTierra = true) {
  // A fixed seed gives the same matrix on each run, so a failure can be reproduced.
  std::mt19937 gen(semilla);
  std::uniform_real_distribution<double> rigidez(0.5, 3.0);
  Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
  for (int i = 0; i < n; ++i) {
    for (int d = 1; d <= semiAncho && i + d < n; ++d) {
      const double c = rigidez(gen) / d;
      // Each spring adds c to both diagonals and subtracts it from both cross terms, so its rows
      // still sum to zero. Only the ground springs below break that balance and make the matrix
      // positive definite.
      k(i, i) += c;
      k(i + d, i + d) += c;
      k(i, i + d) -= c;
      k(i + d, i) -= c;
    }
    if (conTierra && i % 7 == 0) k(i, i) += rigidez(gen);
  }
  return k;
}

// Passes only the lower triangle, since the system treats a coefficient and its mirror as one;
// adding both halves would double the off-diagonal terms. Zeros are skipped because banded storage
// throws on coefficients outside its band.
void Ensamblar(SistemaEcuaciones& s, const Eigen::MatrixXd& k) {
  for (int i = 0; i < k.rows(); ++i) {
    for (int j = 0; j <= i; ++j) {
      if (k(i, j) != 0.0) s.Sumar(i, j, k(i, j));
    }
  }
}

}  // namespace

TEST(SistemaEcuaciones, CadaAlmacenamientoResuelveComoElDenso) {
  struct Caso {
    const char* que;
    int n;
    int semiAncho;
  };
  const Caso casos[] = {
      {"una sola ecuación", 1, 0},
      {"tridiagonal", 40, 1},
      {"banda de una viga plana (tres incógnitas por junta)", 60, 5},
      {"banda más ancha que el sistema", 8, 20},
  };
  for (const Caso& c : casos) {
    // The reach is clamped for the generator only: with n = 8 and semiAncho = 20 the matrix uses
    // 7, while CrearSistema still receives 20 and has to cope with it.
    const Eigen::MatrixXd k = MatrizBanda(c.n, std::min(c.semiAncho, c.n - 1), 7u + c.n);
    Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(c.n, -1.0, 2.0);
    const Eigen::VectorXd esperado = k.ldlt().solve(b);
    for (Almacenamiento a : kTodos) {
      SCOPED_TRACE(std::string(c.que) + " / " + Nombre(a));
      auto s = CrearSistema(a, c.n, c.semiAncho);
      Ensamblar(*s, k);
      Eigen::VectorXd x = b;
      ASSERT_EQ(CalculoDPZ(*s, x), EstadoSolucion::Correcta);
      EXPECT_LT((x - esperado).norm(), 1e-10 * esperado.norm());
      Eigen::VectorXd kx;
      // Multiplying after the solve checks that the product still uses the assembled matrix and
      // not its factor.
      s->Multiplicar(esperado, kx);
      EXPECT_LT((kx - b).norm(), 1e-10 * b.norm());
    }
  }
}

TEST(SistemaEcuaciones, EnsamblaMSumaLosTerminosEnLosDesplazamientosDeSusExtremos) {
  Eigen::Matrix<double, 6, 6> km;
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) km(a, b) = 10.0 * (a + 1) + (b + 1) + (a == b ? 100.0 : 0.0);
  // Symmetrises the element matrix; eval() forces a temporary, because km would otherwise be
  // overwritten while its transpose is still being read.
  km = (km + km.transpose()).eval();
  for (Almacenamiento a : kTodos) {
    SCOPED_TRACE(Nombre(a));
    // Three joints of three unknowns. Each member spans six consecutive unknowns, so the farthest
    // coupling is 5 off the diagonal.
    auto s = CrearSistema(a, 9, 5);
    EnsamblaM(*s, km, 0, 3);
    EnsamblaM(*s, km, 3, 6);
    EXPECT_DOUBLE_EQ(s->Coeficiente(0, 0), km(0, 0));
    EXPECT_DOUBLE_EQ(s->Coeficiente(1, 4), km(1, 4));
    EXPECT_DOUBLE_EQ(s->Coeficiente(4, 1), km(4, 1));
    // The middle joint receives end J of the first member and end I of the second.
    EXPECT_DOUBLE_EQ(s->Coeficiente(4, 4), km(4, 4) + km(1, 1));
    EXPECT_DOUBLE_EQ(s->Coeficiente(3, 5), km(3, 5) + km(0, 2));
    // Unknowns 2 and 8 belong to joints that share no member. Their distance, 6, exceeds the
    // half-width of 5, so reading outside the band must give zero and not throw.
    EXPECT_DOUBLE_EQ(s->Coeficiente(2, 8), 0.0);
    EXPECT_DOUBLE_EQ(s->Coeficiente(8, 6), km(5, 3));
  }
}

TEST(SistemaEcuaciones, SumarMatrizOmiteFilasNegativasYDuplicaElCruceEnUnaMismaEcuacion) {
  Eigen::Matrix3d k;
  k << 4, 1, 2,
       1, 5, 3,
       2, 3, 6;
  const int grados[] = {0, -1, 0};
  for (Almacenamiento a : kTodos) {
    SCOPED_TRACE(Nombre(a));
    auto s = CrearSistema(a, 2, 1);
    s->SumarMatriz(k, grados);
    // Local rows 0 and 2 both map to equation 0, so the cross term 2 arrives twice, as (0,2) and
    // (2,0): 4 + 6 + 4 = 14. Local row 1 has index -1 and contributes nothing.
    EXPECT_DOUBLE_EQ(s->Coeficiente(0, 0), 4.0 + 6.0 + 2.0 * 2.0);
    EXPECT_DOUBLE_EQ(s->Coeficiente(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(s->Coeficiente(0, 1), 0.0);
  }
}

TEST(SistemaEcuaciones, UnaIncognitaFijadaValeCeroYElRestoResuelveElSistemaReducido) {
  const int n = 30;
  const Eigen::MatrixXd k = MatrizBanda(n, 3, 11u);
  const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(n, 1.0, 4.0);
  // Covers the first, an interior and the last unknown, so that both edges of the storage are
  // exercised.
  const std::vector<int> fijas = {0, 13, 29};
  // Reference: rows and columns of the fixed unknowns removed.
  std::vector<int> libres;
  for (int i = 0; i < n; ++i)
    if (std::find(fijas.begin(), fijas.end(), i) == fijas.end()) libres.push_back(i);
  Eigen::MatrixXd kr(libres.size(), libres.size());
  Eigen::VectorXd br(libres.size());
  for (size_t i = 0; i < libres.size(); ++i) {
    br(static_cast<Eigen::Index>(i)) = b(libres[i]);
    for (size_t j = 0; j < libres.size(); ++j) kr(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = k(libres[i], libres[j]);
  }
  const Eigen::VectorXd xr = kr.ldlt().solve(br);

  for (Almacenamiento a : kTodos) {
    for (bool fijarAntes : {true, false}) {
      SCOPED_TRACE(std::string(Nombre(a)) + (fijarAntes ? " / fijadas antes de ensamblar" : " / después"));
      auto s = CrearSistema(a, n, 3);
      if (fijarAntes)
        for (int r : fijas) s->Fijar(r);
      Ensamblar(*s, k);
      if (!fijarAntes)
        for (int r : fijas) s->Fijar(r);
      // Holds in both orders: a fixed row reads as an identity row, even when stiffness is added
      // to it after Fijar.
      EXPECT_DOUBLE_EQ(s->Coeficiente(13, 13), 1.0);
      EXPECT_DOUBLE_EQ(s->Coeficiente(13, 12), 0.0);
      Eigen::VectorXd x = b;  // loads on fixed unknowns are ignored
      ASSERT_EQ(s->Resolver(x), EstadoSolucion::Correcta);
      for (int r : fijas) EXPECT_EQ(x(r), 0.0);
      for (size_t i = 0; i < libres.size(); ++i) EXPECT_NEAR(x(libres[i]), xr(static_cast<Eigen::Index>(i)), 1e-10);
    }
  }
}

TEST(SistemaEcuaciones, UnMecanismoSeInformaComoSingular) {
  // A free chain of springs can move as a whole: K has a zero eigenvalue.
  const int n = 50;
  const Eigen::MatrixXd k = MatrizBanda(n, 2, 3u, false);
  for (Almacenamiento a : kTodos) {
    SCOPED_TRACE(Nombre(a));
    auto s = CrearSistema(a, n, 2);
    Ensamblar(*s, k);
    Eigen::VectorXd x = Eigen::VectorXd::Ones(n);
    EXPECT_EQ(s->Resolver(x), EstadoSolucion::Singular);
    // Holding one unknown is enough.
    s->Fijar(17);
    x = Eigen::VectorXd::Ones(n);
    EXPECT_EQ(s->Resolver(x), EstadoSolucion::Correcta);
    EXPECT_TRUE(x.allFinite());
  }
}

TEST(SistemaEcuaciones, ErroresDeUso) {
  for (Almacenamiento a : kTodos) {
    SCOPED_TRACE(Nombre(a));
    auto s = CrearSistema(a, 4, 1);
    Eigen::VectorXd x = Eigen::VectorXd::Ones(4);
    EXPECT_EQ(s->Sustituir(x), EstadoSolucion::SinFactor) << "substitution before any factorisation";
    EXPECT_THROW(s->Sumar(4, 0, 1.0), std::out_of_range);
    // Sumar accepts the NaN; it is reported only on solving. The other diagonals are set to 1 so
    // that nothing else can make the solve fail.
    s->Sumar(0, 0, std::numeric_limits<double>::quiet_NaN());
    for (int i = 1; i < 4; ++i) s->Sumar(i, i, 1.0);
    EXPECT_EQ(s->Resolver(x), EstadoSolucion::NoFinita);
    // Clears the NaN as well; otherwise the sums below would stay NaN. With 2 on the diagonal and
    // unit loads, each unknown becomes 0.5.
    s->Anular();
    for (int i = 0; i < 4; ++i) s->Sumar(i, i, 2.0);
    x = Eigen::VectorXd::Ones(4);
    ASSERT_EQ(s->Resolver(x), EstadoSolucion::Correcta);
    EXPECT_DOUBLE_EQ(x(3), 0.5);
    s->Sumar(1, 1, 1.0);  // a change drops the factor
    EXPECT_EQ(s->Sustituir(x), EstadoSolucion::SinFactor);
  }
  SistemaBanda banda(6, 2);
  // Both indices are valid for size 6, but 5 - 2 = 3 exceeds the half-width of 2.
  EXPECT_THROW(banda.Sumar(5, 2, 1.0), std::out_of_range) << "coefficient outside the band";
}

TEST(SistemaEcuaciones, MejorarCorrigeUnaSolucionAproximada) {
  const int n = 40;
  const Eigen::MatrixXd k = MatrizBanda(n, 4, 5u);
  const Eigen::VectorXd exacta = Eigen::VectorXd::LinSpaced(n, -3.0, 5.0);
  // Building the load from a chosen solution gives a reference that depends on no solver.
  const Eigen::VectorXd b = k * exacta;
  for (Almacenamiento a : kTodos) {
    SCOPED_TRACE(Nombre(a));
    auto s = CrearSistema(a, n, 4);
    Ensamblar(*s, k);
    Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
    EXPECT_EQ(s->Mejorar(b, x), EstadoSolucion::SinFactor);
    ASSERT_EQ(s->Factorizar(), EstadoSolucion::Correcta);
    // The starting error has norm 1e-3 * sqrt(40), about 6e-3, while the limit below is about
    // 1.6e-8, so a single call must remove nearly all of it.
    x = exacta + Eigen::VectorXd::Constant(n, 1e-3);
    ASSERT_EQ(s->Mejorar(b, x), EstadoSolucion::Correcta);
    EXPECT_LT((x - exacta).norm(), 1e-9 * exacta.norm());
  }
}
