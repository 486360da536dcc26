#pragma once
// Sparse storage of the lower triangle, factored by Eigen's simplicial LDLᵀ
// with a fill-reducing ordering: the storage for systems whose coupling is not
// confined to a narrow band (grids of joints).
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include "platform/linalg/SistemaEcuaciones.h"

namespace cimbra::linalg {

class SistemaDisperso final : public SistemaEcuaciones {
 public:
  explicit SistemaDisperso(int n);

 protected:
  void SumarInferior(int fila, int columna, double v) override;
  double CoeficienteInferior(int fila, int columna) const override;
  void AislarIncognita(int r) override;
  void AnularCoeficientes() override;
  void Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const override;
  EstadoSolucion FactorizarAlmacenado() override;
  void SustituirAlmacenado(Eigen::VectorXd& b) const override;

 private:
  using Matriz = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
  // Folds the pending terms into the compressed matrix and applies the fixed unknowns.
  void Compactar() const;

  mutable std::vector<Eigen::Triplet<double, int>> pendientes_;
  mutable std::vector<int> aislar_;
  mutable Matriz k_;
  Eigen::SimplicialLDLT<Matriz, Eigen::Lower, Eigen::AMDOrdering<int>> factor_;
};

}  // namespace cimbra::linalg
