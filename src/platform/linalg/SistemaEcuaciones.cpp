/*
 * Holds the storage-independent half of a symmetric solver: it checks indices, tracks the fixed
 * unknowns and whether the factor still matches K, and leaves coefficients and factoring to the
 * storage classes through virtual hooks. Terms are assembled, unknowns fixed, and then Factorizar
 * must succeed before Sustituir or Mejorar does any work. CrearSistema picks the storage.
 */
#include "platform/linalg/SistemaEcuaciones.h"

#include <cmath>
#include <stdexcept>

#include "platform/linalg/SistemaBanda.h"
#include "platform/linalg/SistemaDenso.h"
#include "platform/linalg/SistemaDisperso.h"

namespace cimbra::linalg {

// A negative dimension gives an empty vector here, so the body gets to throw its own error instead
// of the vector failing on a huge size.
SistemaEcuaciones::SistemaEcuaciones(int dimension)
    : n_(dimension), fijada_(static_cast<size_t>(dimension > 0 ? dimension : 0), 0) {
  if (dimension < 0) throw std::invalid_argument("SistemaEcuaciones: dimensión negativa");
}

void SistemaEcuaciones::Sumar(int i, int j, double v) {
  if (i < 0 || j < 0 || i >= n_ || j >= n_) throw std::out_of_range("SistemaEcuaciones::Sumar");
  // Leaving before the flag is cleared keeps the factor valid: a dropped term does not change K.
  if (Fijada(i) || Fijada(j)) return;
  factorizada_ = false;
  if (i >= j) {
    SumarInferior(i, j, v);
  } else {
    SumarInferior(j, i, v);
  }
}

void SistemaEcuaciones::SumarMatriz(const Eigen::Ref<const Eigen::MatrixXd>& k,
                                    std::span<const int> grados) {
  const auto m = static_cast<Eigen::Index>(grados.size());
  if (k.rows() != m || k.cols() != m) throw std::invalid_argument("SistemaEcuaciones::SumarMatriz");
  for (Eigen::Index a = 0; a < m; ++a) {
    const int fila = grados[static_cast<size_t>(a)];
    if (fila < 0) continue;
    // Lower triangle of the member matrix only: Sumar mirrors it.
    for (Eigen::Index b = 0; b <= a; ++b) {
      const int columna = grados[static_cast<size_t>(b)];
      // Zeros are skipped, which also keeps them out of sparse storage.
      if (columna < 0 || k(a, b) == 0.0) continue;
      if (fila == columna && a != b) {
        // Two local rows on one equation: the mirrored term lands on the diagonal twice.
        Sumar(fila, columna, 2.0 * k(a, b));
      } else {
        Sumar(fila, columna, k(a, b));
      }
    }
  }
}

void SistemaEcuaciones::Fijar(int r) {
  if (r < 0 || r >= n_) throw std::out_of_range("SistemaEcuaciones::Fijar");
  // Fixing an unknown twice is a no-op, so an existing factor survives.
  if (Fijada(r)) return;
  factorizada_ = false;
  AislarIncognita(r);
  fijada_[static_cast<size_t>(r)] = 1;
}

double SistemaEcuaciones::Coeficiente(int i, int j) const {
  if (i < 0 || j < 0 || i >= n_ || j >= n_) throw std::out_of_range("SistemaEcuaciones::Coeficiente");
  return i >= j ? CoeficienteInferior(i, j) : CoeficienteInferior(j, i);
}

void SistemaEcuaciones::Multiplicar(const Eigen::VectorXd& x, Eigen::VectorXd& y) const {
  if (x.size() != n_) throw std::invalid_argument("SistemaEcuaciones::Multiplicar");
  std::vector<long double> suma(static_cast<size_t>(n_), 0.0L);
  Acumular(x, suma);
  y.resize(n_);
  for (int i = 0; i < n_; ++i) y(i) = static_cast<double>(suma[static_cast<size_t>(i)]);
}

EstadoSolucion SistemaEcuaciones::Factorizar() {
  factorizada_ = false;
  for (int i = 0; i < n_; ++i) {
    // PivoteNulo treats a NaN pivot as zero, which would read as Singular; checking the diagonal
    // first reports it as NoFinita.
    if (!std::isfinite(CoeficienteInferior(i, i))) return EstadoSolucion::NoFinita;
  }
  const EstadoSolucion estado = FactorizarAlmacenado();
  factorizada_ = estado == EstadoSolucion::Correcta;
  return estado;
}

EstadoSolucion SistemaEcuaciones::Sustituir(Eigen::VectorXd& b) const {
  if (!factorizada_) return EstadoSolucion::SinFactor;
  if (b.size() != n_) throw std::invalid_argument("SistemaEcuaciones::Sustituir");
  if (!b.allFinite()) return EstadoSolucion::NoFinita;
  for (int r = 0; r < n_; ++r) {
    // The unit diagonal gives back its own load, so a zero load makes the unknown exactly zero.
    if (Fijada(r)) b(r) = 0.0;
  }
  SustituirAlmacenado(b);
  return b.allFinite() ? EstadoSolucion::Correcta : EstadoSolucion::NoFinita;
}

EstadoSolucion SistemaEcuaciones::Resolver(Eigen::VectorXd& b) {
  const EstadoSolucion estado = Factorizar();
  if (estado != EstadoSolucion::Correcta) return estado;
  return Sustituir(b);
}

EstadoSolucion SistemaEcuaciones::Mejorar(const Eigen::VectorXd& b, Eigen::VectorXd& x) const {
  if (!factorizada_) return EstadoSolucion::SinFactor;
  if (b.size() != n_ || x.size() != n_) throw std::invalid_argument("SistemaEcuaciones::Mejorar");
  std::vector<long double> kx(static_cast<size_t>(n_), 0.0L);
  Acumular(x, kx);
  Eigen::VectorXd residuo(n_);
  for (int i = 0; i < n_; ++i) {
    // The ignored load of a fixed unknown counts as 0, so a NaN there does not make the residual
    // non-finite.
    const long double bi = Fijada(i) ? 0.0L : static_cast<long double>(b(i));
    residuo(i) = static_cast<double>(bi - kx[static_cast<size_t>(i)]);
  }
  const EstadoSolucion estado = Sustituir(residuo);
  if (estado != EstadoSolucion::Correcta) return estado;
  // Reached just on success: after a failure x keeps its old values.
  x += residuo;
  return EstadoSolucion::Correcta;
}

void SistemaEcuaciones::Anular() {
  factorizada_ = false;
  std::fill(fijada_.begin(), fijada_.end(), 0);
  AnularCoeficientes();
}

bool SistemaEcuaciones::PivoteNulo(double pivote, double diagonal) const {
  // Written as a negation so that NaN also counts as zero. With the default tolerance and a
  // diagonal of 1e6 the limit is 1e-6, so a pivot of 1e-7 vanishes.
  if (!(pivote > 0.0)) return true;
  return pivote <= ToleranciaPivote * std::abs(diagonal);
}

std::unique_ptr<SistemaEcuaciones> CrearSistema(Almacenamiento almacenamiento, int n, int semiAncho) {
  switch (almacenamiento) {
    case Almacenamiento::Densa:
      return std::make_unique<SistemaDenso>(n);
    case Almacenamiento::Banda:
      return std::make_unique<SistemaBanda>(n, semiAncho);
    case Almacenamiento::Dispersa:
      return std::make_unique<SistemaDisperso>(n);
  }
  return nullptr;
}

void EnsamblaM(SistemaEcuaciones& sistema, const Eigen::Matrix<double, 6, 6>& km,
               int desplazamientoI, int desplazamientoJ) {
  // Offsets 0 and 6 give equations 0, 1, 2, 6, 7, 8. An offset of -3 gives -3, -2, -1, so
  // SumarMatriz leaves out that whole joint.
  const int grados[6] = {desplazamientoI,     desplazamientoI + 1, desplazamientoI + 2,
                         desplazamientoJ,     desplazamientoJ + 1, desplazamientoJ + 2};
  sistema.SumarMatriz(km, grados);
}

EstadoSolucion CalculoDPZ(SistemaEcuaciones& sistema, Eigen::VectorXd& d) {
  return sistema.Resolver(d);
}

}  // namespace cimbra::linalg
