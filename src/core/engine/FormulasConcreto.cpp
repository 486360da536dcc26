#include "core/engine/FormulasConcreto.h"

#include <algorithm>
#include <cmath>

#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

const char* Descripcion(int numero) {
  switch (numero) {
    case ErrorCalculo::ArgumentoNoValido: return "Llamada a procedimiento o argumento no válidos";
    case ErrorCalculo::Desbordamiento: return "Desbordamiento";
    case ErrorCalculo::DivisionPorCero: return "División por cero";
    default: return "Error de cálculo";
  }
}

// a / b with the original's run-time errors: x/0 division by zero, 0/0 and results out of
// range an overflow.
double Dividir(double a, double b) {
  if (b == 0.0) throw ErrorCalculo(a == 0.0 ? ErrorCalculo::Desbordamiento : ErrorCalculo::DivisionPorCero);
  const double r = a / b;
  if (!std::isfinite(r)) throw ErrorCalculo(ErrorCalculo::Desbordamiento);
  return r;
}

double Raiz(double x) {
  if (x < 0.0) throw ErrorCalculo(ErrorCalculo::ArgumentoNoValido);
  return std::sqrt(x);
}

double Finito(double x) {
  if (!std::isfinite(x)) throw ErrorCalculo(ErrorCalculo::Desbordamiento);
  return x;
}

// 0.1 m step at or below Longitud (1e-8 lifts 0.999999999 onto 1.0).
double PasoDecimetro(double Longitud) { return std::trunc((Longitud + 1e-8) * 10.0) / 10.0; }

// How far past a 5 cm step a length may lie and still count as on it: the bits a sum such as
// 1.0 + 0.05 leaves over, never more than a micron (2e9 m would otherwise lose 2 m).
double ToleranciaPaso(double Longitud) { return std::min(1e-9 * std::max(1.0, std::fabs(Longitud)), 1e-6); }

// 1 - 2q/0.85 of a singly reinforced section, Mn in kgf·cm, b and d in cm and f'c in kgf/cm².
double CompresionDisponible(double Mn, double b, double d, double fc) {
  return 1.0 - 2.0 * Dividir(Mn, Finito(fc * b * d * d)) / 0.85;
}

// Singly reinforced area with Mn in kgf·cm, b and d in cm and f'c, fy in kgf/cm².
double AreaSimple(double Mn, double b, double d, double fc, double fy) {
  const double P = CompresionDisponible(Mn, b, d, fc);
  // P <= 0: the section is too small for the moment; the lever arm is taken as d.
  const double w = P > 0.0 ? 0.85 * (1.0 - std::sqrt(P)) : 0.0;
  return Dividir(Mn, fy * (1.0 - 0.59 * w) * d);
}

}  // namespace

ErrorCalculo::ErrorCalculo(int numero) : std::runtime_error(Descripcion(numero)), numero_(numero) {}

QString MensajeErrorCalculo(const std::exception& error) {
  const QString causa = dynamic_cast<const ErrorCalculo*>(&error)
                            ? QString::fromUtf8(error.what())
                            : QStringLiteral("los datos no permiten completar el cálculo");
  return QStringLiteral("¡Error de cálculo: %1! Revise los datos del elemento y los Datos Generales.").arg(causa);
}

// Beyond 1e14 m a double holds no centimetres left to round (and 1e308 x 10 would overflow).
constexpr double kSinCentimetros = 1e14;

double SeparacionEstribosAdoptada(double separacion) { return std::floor(RedondearPar(separacion, 9)); }

double RedondearCincoCm(double Longitud) {
  if (!std::isfinite(Longitud) || std::fabs(Longitud) >= kSinCentimetros) return Longitud;
  const double base = PasoDecimetro(Longitud);
  // The remainder is compared unrounded: 1.203 is raised to 1.25, never cut to 1.20. The tolerance keeps
  // a length already on a step (1.05 = 1.0 + 0.05000000000000004) from moving up a whole step.
  return base + 0.05 * std::ceil((Longitud - base - ToleranciaPaso(Longitud)) / 0.05);
}

double RedondearConDesfase(double Longitud, double Desfase) {
  if (!std::isfinite(Longitud) || std::fabs(Longitud) >= kSinCentimetros) return Longitud;
  if (!std::isfinite(Desfase) || std::fabs(Desfase) >= kSinCentimetros) return Longitud;
  const double base = PasoDecimetro(Longitud);
  const double exceso = Longitud - base;
  // The candidates base + k, base + k + 0.05, ... put depth + Desfase on the 5 cm steps from
  // base + 0.10 up; the first not below Longitud is taken. With a cover above 0.10 m k is
  // negative and the first steps lie below Longitud. The tolerance keeps a depth already on a step
  // (0.225 + 0.075) from moving up by a whole step for its last bit.
  const double k = 0.1 - Desfase;
  const double tolerancia = ToleranciaPaso(Longitud);
  double pasos = std::max(0.0, std::floor((exceso - k) / 0.05) - 1.0);
  while (exceso > k + 0.05 * pasos + tolerancia) pasos += 1.0;
  return base + k + 0.05 * pasos;
}

double AreaAceroFlexion(double Momento, double Ancho, double Peralte, double FC, double FY) {
  const double Mn = TfMAKgfCm(Momento) / 0.9;
  return AreaSimple(Mn, Ancho * 100.0, Peralte * 100.0, FC, FY);
}

double AreaAceroFlexionD(double Momento, double Ancho, double Peralte, double FC, double FY) {
  const double Mn = TfMAKgfCm(RedondearPar(std::fabs(Momento), 4)) / 0.9;
  return AreaSimple(Mn, Ancho * 100.0, Peralte * 100.0, FC, FY);
}

bool SeccionResisteMomento(double Momento, double Ancho, double Peralte, double FC) {
  try {
    return CompresionDisponible(TfMAKgfCm(std::fabs(Momento)) / 0.9, Ancho * 100.0, Peralte * 100.0, FC) > 0.0;
  } catch (const ErrorCalculo&) {
    return false;
  }
}

double PeralteServicio(double Momento, double Ancho, double FC, double FY) {
  const double fs = 0.5 * FY;
  const double fc = 0.45 * FC;
  const double k = Dividir(1.0, Dividir(fs, 15.0 * fc) + 1.0);
  const double j = 1.0 - k / 3.0;
  const double K = fc * k * j / 2.0;
  // M x 1000 / Ancho: kgf·cm per cm of width for M in tf·m and Ancho in m.
  return Raiz(Dividir(Momento * 1000.0, Ancho * K)) / 100.0;
}

namespace {
// Either layer above 8 % of b·d, the most any concrete member (a column) is ever given, cannot be placed and
// concreted around.
constexpr double CuantiaMaximaDobleArmado = 0.08;
}  // namespace

ResultadoDobleArmado DisenoDobleArmado(double Momento, double Ancho, double Peralte, double FC, double FY,
                                       double Recubrimiento) {
  const double fc = FC;
  const double fy = FY;
  const double Mn = TfMAKgfCm(std::fabs(Momento) / 0.9);
  const double b = Ancho * 100.0;
  const double d = Peralte * 100.0;
  const double dp = Recubrimiento * 100.0;

  ResultadoDobleArmado r;
  // Moment carried with tension steel alone at the limiting ratio w = 0.18.
  const double M1 = Finito(0.18 * 0.8938 * fc * b * d * d);
  if (M1 == 0.0) {
    r.ExcedeCuantia = true;
    return r;
  }
  if (Mn <= M1) {
    const double q = Dividir(Mn, fc * b * d * d);
    const double P = 1.0 - 2.0 * q / 0.85;
    r.AreaTraccion = P < 0.0 ? 0.0 : Dividir(Mn, fy * (1.0 - 0.59 * 0.85 * (1.0 - std::sqrt(P))) * d);
    return r;
  }

  // Compression steel needs room above the tension steel; nothing below is worth computing without it.
  if (d - dp <= 0.0) {
    r.Rechazo = QStringLiteral("El recubrimiento del acero en compresión no deja brazo entre las dos capas de acero.");
    return r;
  }

  // The couple M1 is the section at w = 0.18: its steel works at that limit's lever arm whatever the whole
  // moment is; the rest of the moment goes to the couple As2 - As' at d - d'.
  const double dM = Mn - M1;
  const double As1 = Dividir(M1, fy * 0.8938 * d);
  const double brazo = d - dp;
  const double As2 = Dividir(dM, brazo * fy);
  const double As = As1 + As2;
  const double beta1 = fc <= 280.0 ? 0.85 : 0.85 - 0.05 * (fc - 280.0) / 70.0;
  const double c = Dividir(0.18 * d, 0.85 * beta1);
  double fsp = 6300.0 * Dividir(c - dp, c);
  if (fsp > fy) fsp = fy;
  // The compression bars take the place of concrete that would have carried 0.85 f'c, so each bar adds only
  // the difference; below the neutral axis the plain stress keeps the steel's negative sign.
  const double fsNeto = fsp > 0.0 ? fsp - 0.85 * fc : fsp;
  const double Asp = Dividir(dM, brazo * fsNeto);
  const double rho = Dividir(As, b * d);
  const double rhop = Dividir(Asp, b * d);
  const double rhob = 0.85 * beta1 * Dividir(fc, fy) * 6300.0 / (6300.0 + fy);
  // At the balanced strain the compression steel cannot work above fy either.
  const double fspBalanceado = std::min(fy, 6300.0 - Dividir(dp, d) * (6300.0 + fy));
  const double fsNetoBalanceado = fspBalanceado > 0.0 ? fspBalanceado - 0.85 * fc : fspBalanceado;
  const double limite = 0.5 * rhob + Dividir(rhop * fsNetoBalanceado, fy);

  r.AreaTraccion = As;
  r.AreaCompresion = Asp;
  r.ExcedeCuantia = rho > limite;
  // Compression steel below the neutral axis comes out negative, which every caller already refuses as such.
  if (Asp < 0.0 && fsp < 0.0) return r;
  if (fsp < 0.25 * fy || fsNeto <= 0.0) {
    r.Rechazo = QStringLiteral("El acero en compresión no alcanza la cuarta parte de su esfuerzo de fluencia; "
                               "la sección no admite doble armadura.");
  } else if (rho > CuantiaMaximaDobleArmado || rhop > CuantiaMaximaDobleArmado) {
    r.Rechazo = QStringLiteral("La doble armadura pasa de la cuantía máxima del 8 %; la sección es insuficiente.");
  }
  return r;
}

QString RechazoDobleArmado(const QString& Pieza, std::initializer_list<ResultadoDobleArmado> disenos) {
  for (const ResultadoDobleArmado& a : disenos)
    if (!a.Rechazo.isEmpty()) return QStringLiteral("%1: %2").arg(Pieza, a.Rechazo);
  return {};
}

}  // namespace cimbra
