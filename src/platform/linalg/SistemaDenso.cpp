/*
 * Keeps the whole square matrix but reads off-diagonal products from its lower triangle, and
 * solves through an Eigen Cholesky factor held apart from k_. Changes to k_ reach the solutions
 * only after factoring again.
 */
#include "platform/linalg/SistemaDenso.h"

namespace cimbra::linalg {

SistemaDenso::SistemaDenso(int n) : SistemaEcuaciones(n), k_(Eigen::MatrixXd::Zero(n, n)) {}

void SistemaDenso::SumarInferior(int fila, int columna, double v) { k_(fila, columna) += v; }

double SistemaDenso::CoeficienteInferior(int fila, int columna) const { return k_(fila, columna); }

void SistemaDenso::AislarIncognita(int r) {
  k_.row(r).setZero();
  k_.col(r).setZero();
  k_(r, r) = 1.0;
}

void SistemaDenso::AnularCoeficientes() { k_.setZero(); }

// Adds K·x to what y already holds, in long double to lose less to rounding.
void SistemaDenso::Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const {
  const auto n = k_.rows();
  for (Eigen::Index j = 0; j < n; ++j) {
    y[static_cast<size_t>(j)] += static_cast<long double>(k_(j, j)) * x(j);
    for (Eigen::Index i = j + 1; i < n; ++i) {
      const long double kij = k_(i, j);
      if (kij == 0.0L) continue;
      y[static_cast<size_t>(i)] += kij * x(j);
      y[static_cast<size_t>(j)] += kij * x(i);
    }
  }
}

EstadoSolucion SistemaDenso::FactorizarAlmacenado() {
  factor_.compute(k_);
  // Eigen stops at a pivot that is not positive.
  if (factor_.info() != Eigen::Success) return EstadoSolucion::Singular;
  const auto& l = factor_.matrixLLT();
  for (Eigen::Index i = 0; i < k_.rows(); ++i) {
    if (!std::isfinite(l(i, i))) return EstadoSolucion::NoFinita;
    // Squaring the factor's diagonal gives back the pivot before its root: 3 stands for a pivot of
    // 9, compared with the original k_(i, i).
    if (PivoteNulo(l(i, i) * l(i, i), k_(i, i))) return EstadoSolucion::Singular;
  }
  return EstadoSolucion::Correcta;
}

void SistemaDenso::SustituirAlmacenado(Eigen::VectorXd& b) const { factor_.solveInPlace(b); }

}  // namespace cimbra::linalg
