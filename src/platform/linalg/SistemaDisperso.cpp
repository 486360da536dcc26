/*
 * Keeps the lower triangle of a symmetric system in compressed columns. Additions and fixed
 * unknowns are queued and folded into the matrix just when something reads it, so assembly stays
 * cheap. Reading a coefficient, multiplying and factoring therefore start with Compactar.
 */
#include "platform/linalg/SistemaDisperso.h"

#include <cmath>

namespace cimbra::linalg {

SistemaDisperso::SistemaDisperso(int n) : SistemaEcuaciones(n), k_(n, n) {}

void SistemaDisperso::SumarInferior(int fila, int columna, double v) {
  pendientes_.emplace_back(fila, columna, v);
}

// Pending terms go in before the fixed rows and columns are pruned, so terms queued before a Fijar
// vanish with them. It changes mutable members even when called from const readers; with both
// queues empty it returns at once.
void SistemaDisperso::Compactar() const {
  if (pendientes_.empty() && aislar_.empty()) return;
  if (!pendientes_.empty()) {
    Matriz nuevos(k_.rows(), k_.cols());
    nuevos.setFromTriplets(pendientes_.begin(), pendientes_.end());
    k_ += nuevos;
    pendientes_.clear();
    pendientes_.shrink_to_fit();
  }
  if (!aislar_.empty()) {
    std::vector<char> marca(static_cast<size_t>(k_.rows()), 0);
    for (int r : aislar_) marca[static_cast<size_t>(r)] = 1;
    k_.prune([&marca](int i, int j, double) {
      return marca[static_cast<size_t>(i)] == 0 && marca[static_cast<size_t>(j)] == 0;
    });
    std::vector<Eigen::Triplet<double, int>> unos;
    unos.reserve(aislar_.size());
    for (int r : aislar_) unos.emplace_back(r, r, 1.0);
    Matriz diagonal(k_.rows(), k_.cols());
    // A repeated unknown keeps 1.0 rather than summing to 2.0.
    diagonal.setFromTriplets(unos.begin(), unos.end(), [](double, double b) { return b; });
    k_ += diagonal;
    aislar_.clear();
  }
  k_.makeCompressed();
}

double SistemaDisperso::CoeficienteInferior(int fila, int columna) const {
  Compactar();
  return k_.coeff(fila, columna);
}

void SistemaDisperso::AislarIncognita(int r) {
  // Terms added before are dropped at compaction; the base drops later ones.
  aislar_.push_back(r);
}

void SistemaDisperso::AnularCoeficientes() {
  pendientes_.clear();
  aislar_.clear();
  k_.setZero();
  k_.data().squeeze();
}

void SistemaDisperso::Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const {
  Compactar();
  for (int j = 0; j < k_.outerSize(); ++j) {
    for (Matriz::InnerIterator it(k_, j); it; ++it) {
      const int i = it.row();
      const long double v = it.value();
      y[static_cast<size_t>(i)] += v * x(j);
      // A stored off-diagonal entry stands for two: K(2,0) = 5 adds 5·x(0) to y(2) and 5·x(2) to
      // y(0).
      if (i != j) y[static_cast<size_t>(j)] += v * x(i);
    }
  }
}

EstadoSolucion SistemaDisperso::FactorizarAlmacenado() {
  Compactar();
  factor_.compute(k_);
  if (factor_.info() != Eigen::Success) return EstadoSolucion::Singular;
  // vectorD follows the fill-reducing order, so the diagonal is permuted alike before the pivots
  // are compared with it.
  const Eigen::VectorXd diagonal = factor_.permutationP() * Eigen::VectorXd(k_.diagonal());
  const Eigen::VectorXd& pivotes = factor_.vectorD();
  for (Eigen::Index i = 0; i < pivotes.size(); ++i) {
    if (!std::isfinite(pivotes(i))) return EstadoSolucion::NoFinita;
    if (PivoteNulo(pivotes(i), diagonal(i))) return EstadoSolucion::Singular;
  }
  return EstadoSolucion::Correcta;
}

void SistemaDisperso::SustituirAlmacenado(Eigen::VectorXd& b) const {
  const Eigen::VectorXd solucion = factor_.solve(b);
  b = solucion;
}

}  // namespace cimbra::linalg
