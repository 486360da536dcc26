#pragma once
// Full storage solved by Eigen's Cholesky factorisation: the oracle the band
// and sparse systems are checked against. n² doubles: small systems only.
#include <Eigen/Cholesky>

#include <cmath>

#include "platform/linalg/SistemaEcuaciones.h"

namespace cimbra::linalg {

class SistemaDenso final : public SistemaEcuaciones {
 public:
  explicit SistemaDenso(int n);

 protected:
  void SumarInferior(int fila, int columna, double v) override;
  double CoeficienteInferior(int fila, int columna) const override;
  void AislarIncognita(int r) override;
  void AnularCoeficientes() override;
  void Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const override;
  EstadoSolucion FactorizarAlmacenado() override;
  void SustituirAlmacenado(Eigen::VectorXd& b) const override;

 private:
  Eigen::MatrixXd k_;  // lower triangle holds the coefficients
  Eigen::LLT<Eigen::MatrixXd, Eigen::Lower> factor_;
};

}  // namespace cimbra::linalg
