#pragma once
// A symmetric system K·d = F assembled coefficient by coefficient, apart from
// how K is stored and factored. Analyses assemble into this interface; the
// dense storage is the test oracle, band and sparse storage run in production.
#include <Eigen/Core>

#include <memory>
#include <span>
#include <vector>

namespace cimbra::linalg {

enum class EstadoSolucion {
  Correcta,
  Singular,    // a pivot vanished: the structure is a mechanism or K is not positive definite
  NoFinita,    // a coefficient, load or result is NaN or infinite
  SinFactor,   // substitution asked before a successful factorisation
};

enum class Almacenamiento { Densa, Banda, Dispersa };

class SistemaEcuaciones {
 public:
  explicit SistemaEcuaciones(int dimension);
  virtual ~SistemaEcuaciones() = default;
  SistemaEcuaciones(const SistemaEcuaciones&) = delete;
  SistemaEcuaciones& operator=(const SistemaEcuaciones&) = delete;

  int Dimension() const { return n_; }

  // Adds v to K(i, j) and, K being symmetric, to K(j, i) (once when i == j).
  // Equations are numbered from 0. Terms touching a fixed unknown are dropped.
  void Sumar(int i, int j, double v);

  // Adds a symmetric member matrix (its lower triangle is read): local row a
  // belongs to equation grados[a]; a negative entry leaves that row out.
  void SumarMatriz(const Eigen::Ref<const Eigen::MatrixXd>& k, std::span<const int> grados);

  // Holds unknown r at exactly zero: its row and column leave K (a unit
  // diagonal stands in), its load is ignored, and later terms on it are dropped.
  void Fijar(int r);
  bool Fijada(int r) const { return fijada_[static_cast<size_t>(r)] != 0; }

  // K(i, j) as assembled (with the unit diagonal of fixed unknowns).
  double Coeficiente(int i, int j) const;

  // y = K·x.
  void Multiplicar(const Eigen::VectorXd& x, Eigen::VectorXd& y) const;

  // Factors K, keeping the assembled coefficients for Multiplicar and Mejorar.
  EstadoSolucion Factorizar();
  // Replaces b by K⁻¹·b with the last factorisation.
  EstadoSolucion Sustituir(Eigen::VectorXd& b) const;
  // Factorizar, then Sustituir.
  EstadoSolucion Resolver(Eigen::VectorXd& b);
  // One round of iterative improvement of x as a solution of K·x = b:
  // x += K⁻¹·(b − K·x), the residual taken in long double.
  EstadoSolucion Mejorar(const Eigen::VectorXd& b, Eigen::VectorXd& x) const;

  // Every coefficient back to zero, no unknown fixed, no factor.
  void Anular();

  // A pivot below this fraction of its own diagonal coefficient counts as zero.
  double ToleranciaPivote = 1e-12;

 protected:
  // fila >= columna: the storage keeps the lower triangle.
  virtual void SumarInferior(int fila, int columna, double v) = 0;
  virtual double CoeficienteInferior(int fila, int columna) const = 0;
  // Zeroes row and column r and puts 1 on the diagonal.
  virtual void AislarIncognita(int r) = 0;
  virtual void AnularCoeficientes() = 0;
  // y += K·x, summed in long double.
  virtual void Acumular(const Eigen::VectorXd& x, std::vector<long double>& y) const = 0;
  virtual EstadoSolucion FactorizarAlmacenado() = 0;
  virtual void SustituirAlmacenado(Eigen::VectorXd& b) const = 0;

  bool PivoteNulo(double pivote, double diagonal) const;

 private:
  int n_;
  std::vector<char> fijada_;
  bool factorizada_ = false;
};

// A new empty system of n equations. semiAncho is the largest |i − j| of a
// coefficient that will be added; only band storage needs it.
std::unique_ptr<SistemaEcuaciones> CrearSistema(Almacenamiento almacenamiento, int n, int semiAncho);

// Adds the 6 × 6 matrix of a two-joint member with three unknowns per joint:
// local rows 0..2 go to equations desplazamientoI + 0..2, rows 3..5 to
// desplazamientoJ + 0..2.
void EnsamblaM(SistemaEcuaciones& sistema, const Eigen::Matrix<double, 6, 6>& km,
               int desplazamientoI, int desplazamientoJ);

// Solves the assembled system: d holds the loads on entry and the unknowns on return.
EstadoSolucion CalculoDPZ(SistemaEcuaciones& sistema, Eigen::VectorXd& d);

}  // namespace cimbra::linalg
