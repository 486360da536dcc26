#pragma once
// Closed-form concrete formulas shared by the design procedures of every foundation kind.
// Units: moments tf·m, widths and depths m (cm inside), steel areas cm², f'c and fy kgf/cm² and
// the cover in m, all given by the design that asks.
#include <QString>
#include <initializer_list>

#include <stdexcept>
#include <string>

namespace cimbra {

// A run-time error of a calculation, raised where the original raised one to the caller's error
// trap: a zero divisor, an overflow or a negative square root. `numero` is the original's error
// number (5 invalid argument, 6 overflow, 11 division by zero), what() its description.
// The design procedures catch it and report it as their own error; results are never NaN or inf.
class ErrorCalculo : public std::runtime_error {
 public:
  static constexpr int ArgumentoNoValido = 5;
  static constexpr int Desbordamiento = 6;
  static constexpr int DivisionPorCero = 11;

  explicit ErrorCalculo(int numero);
  int numero() const { return numero_; }

 private:
  int numero_;
};

// What a window says of a calculation that stopped on `error`: the description of an
// ErrorCalculo, a general Spanish text for any other failure (whose own text is a programmer's).
QString MensajeErrorCalculo(const std::exception& error);

// Longitud (m) rounded up to a 0.05 m step, never below Longitud (1.21 -> 1.25, 1.203 -> 1.25,
// 1.20 -> 1.20). A length that is no number, or one beyond 1e14 m that holds no centimetres, is
// returned as it is.
double RedondearCincoCm(double Longitud);

// The least depth, never below Longitud, such that depth + Desfase lands on a 0.05 m step at
// least 0.10 above the 0.1 m step below Longitud (Desfase 0.05: 0.30 -> 0.35, 0.36 -> 0.40;
// Desfase 0.12: 0.30 -> 0.33). A length or cover that is no number is returned as it is.
double RedondearConDesfase(double Longitud, double Desfase);

// A stirrup spacing (cm) as laid: down to the whole centimetre, since one rounded up would give
// less shear steel than needed (22.5 -> 22, 24.98 -> 24), judged on paper: d/2 of 0.30 m is 15 cm
// although 14.9999… in binary.
double SeparacionEstribosAdoptada(double separacion);

// Flexural steel (cm²) of a singly reinforced section of effective depth Peralte (m); a negative
// moment gives a negative area.
double AreaAceroFlexion(double Momento, double Ancho, double Peralte, double FC, double FY);

// Flexural steel (cm²) of a singly reinforced section of depth Peralte, for |Momento| rounded to
// 4 decimals; never negative.
double AreaAceroFlexionD(double Momento, double Ancho, double Peralte, double FC, double FY);

// Whether a singly reinforced section Ancho x Peralte (m) carries the factored moment (tf·m):
// where 1 - 2q/0.85 <= 0 no compression block does, and the area formulas' lever arm d hides it.
bool SeccionResisteMomento(double Momento, double Ancho, double Peralte, double FC);

// Effective depth (m) required by working-stress design for the moment M (tf·m) on Ancho (m).
double PeralteServicio(double Momento, double Ancho, double FC, double FY);

struct ResultadoDobleArmado {
  double AreaTraccion = 0.0;    // As, cm²
  double AreaCompresion = 0.0;  // As', cm²
  bool ExcedeCuantia = false;   // tension ratio above the allowed limit
  // Why no double reinforcement makes this section sound (compression steel that barely works, no lever arm
  // between the two layers, more steel than the section can hold); empty when it does.
  QString Rechazo;
};

// Doubly reinforced design of a section b x d (m) with the cover Recubrimiento (m) as d'.
ResultadoDobleArmado DisenoDobleArmado(double Momento, double Ancho, double Peralte, double FC, double FY,
                                       double Recubrimiento);

// The refusal of the first unsound design among a piece's disenos, named after Pieza ("Tramo 2"); empty when
// all are sound.
QString RechazoDobleArmado(const QString& Pieza, std::initializer_list<ResultadoDobleArmado> disenos);

}  // namespace cimbra
