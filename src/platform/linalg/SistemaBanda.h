#pragma once
// Band storage of the lower triangle, factored by a band Cholesky without
// pivoting: (semiAncho + 1)·n doubles and n·semiAncho² operations, the storage
// of the beam and strip analyses, whose members join neighbouring joints.
#include "platform/linalg/SistemaEcuaciones.h"

namespace cimbra::linalg {

class SistemaBanda final : public SistemaEcuaciones {
 public:
  // semiAncho: the largest |i − j| of a coefficient; adding one farther out throws.
  SistemaBanda(int n, int semiAncho);

  int SemiAncho() const { return w_; }

 protected:
  void SumarInferior(int fila, int columna, double v) override;
  double CoeficienteInferior(int fila, int columna) const override;
  void AislarIncognita(int r) override;
  void AnularCoeficientes() override;
  void Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const override;
  EstadoSolucion FactorizarAlmacenado() override;
  void SustituirAlmacenado(Eigen::VectorXd& b) const override;

 private:
  int w_;
  // Column j of the band: entry k is K(j + k, j).
  Eigen::MatrixXd banda_;
  Eigen::MatrixXd factor_;  // L of K = L·Lᵀ in the same layout
};

}  // namespace cimbra::linalg
