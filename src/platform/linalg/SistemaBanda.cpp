/*
 * Keeps the lower triangle of a symmetric matrix by diagonals, so K(5, 3) sits at row 2 of column
 * 3, and solves with it by Cholesky. Coefficients accumulate in banda_, while the factorization
 * works on a copy in factor_, leaving the matrix intact for products and pivot checks.
 * Substitution reads only factor_, so it needs a factorization that ended in Correcta and does not
 * see coefficients added since.
 */
#include "platform/linalg/SistemaBanda.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cimbra::linalg {

SistemaBanda::SistemaBanda(int n, int semiAncho)
    : SistemaEcuaciones(n), w_(std::clamp(semiAncho, 0, n > 0 ? n - 1 : 0)),
      banda_(Eigen::MatrixXd::Zero(w_ + 1, n)) {
  // The clamp above has already given the storage a valid size, so a negative width gets as far as
  // this throw.
  if (semiAncho < 0) throw std::invalid_argument("SistemaBanda: semiancho negativo");
}

void SistemaBanda::SumarInferior(int fila, int columna, double v) {
  const int k = fila - columna;
  if (k > w_) throw std::out_of_range("SistemaBanda: coeficiente fuera de la banda");
  banda_(k, columna) += v;
}

double SistemaBanda::CoeficienteInferior(int fila, int columna) const {
  const int k = fila - columna;
  return k > w_ ? 0.0 : banda_(k, columna);
}

// Row r left of the diagonal lies on a slant in the band: with r = 3 and w_ = 2 it is banda_(1, 2)
// and banda_(2, 1).
void SistemaBanda::AislarIncognita(int r) {
  banda_.col(r).setZero();
  for (int k = 1; k <= w_ && k <= r; ++k) banda_(k, r - k) = 0.0;
  banda_(0, r) = 1.0;
}

void SistemaBanda::AnularCoeficientes() { banda_.setZero(); }

void SistemaBanda::Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const {
  const int n = Dimension();
  for (int j = 0; j < n; ++j) {
    y[static_cast<size_t>(j)] += static_cast<long double>(banda_(0, j)) * x(j);
    const int kMax = std::min(w_, n - 1 - j);
    for (int k = 1; k <= kMax; ++k) {
      const long double kij = banda_(k, j);
      // Each stored coefficient stands for its mirror too, hence two sums.
      if (kij == 0.0L) continue;
      y[static_cast<size_t>(j + k)] += kij * x(j);
      y[static_cast<size_t>(j)] += kij * x(j + k);
    }
  }
}

EstadoSolucion SistemaBanda::FactorizarAlmacenado() {
  const int n = Dimension();
  factor_ = banda_;
  for (int j = 0; j < n; ++j) {
    const double pivote = factor_(0, j);
    if (!std::isfinite(pivote)) return EstadoSolucion::NoFinita;
    // The reduced pivot is judged against the untouched diagonal.
    if (PivoteNulo(pivote, banda_(0, j))) return EstadoSolucion::Singular;
    const double ljj = std::sqrt(pivote);
    factor_(0, j) = ljj;
    const int kn = std::min(w_, n - 1 - j);
    for (int k = 1; k <= kn; ++k) factor_(k, j) /= ljj;
    // Rank-one update of the trailing block inside the band.
    for (int c = 1; c <= kn; ++c) {
      const double lc = factor_(c, j);
      if (lc == 0.0) continue;
      // Entry (r - c, j + c) is K(j + r, j + c); starting at r = c keeps to the lower triangle.
      for (int r = c; r <= kn; ++r) factor_(r - c, j + c) -= factor_(r, j) * lc;
    }
  }
  return EstadoSolucion::Correcta;
}

void SistemaBanda::SustituirAlmacenado(Eigen::VectorXd& b) const {
  const int n = Dimension();
  // L·y = b
  for (int j = 0; j < n; ++j) {
    b(j) /= factor_(0, j);
    const double bj = b(j);
    const int kn = std::min(w_, n - 1 - j);
    for (int k = 1; k <= kn; ++k) b(j + k) -= factor_(k, j) * bj;
  }
  // Lᵀ·x = y
  for (int j = n - 1; j >= 0; --j) {
    double s = b(j);
    const int kn = std::min(w_, n - 1 - j);
    for (int k = 1; k <= kn; ++k) s -= factor_(k, j) * b(j + k);
    b(j) = s / factor_(0, j);
  }
}

}  // namespace cimbra::linalg
