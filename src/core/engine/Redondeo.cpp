#include "core/engine/Redondeo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace cimbra {

namespace {

constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// |valor| rounded half away from zero to `decimales` places on its shortest decimal form,
// as the digits of the integer |valor| x 10^decimales ("0" when it rounds to zero).
std::string DigitosRedondeados(double valor, int decimales) {
  char buf[64];
  // Shortest round-trip form in scientific notation: "d.ddde+X".
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific);
  const std::string texto(buf, res.ptr);
  const auto e = texto.find('e');
  std::string digitos;
  for (std::size_t i = 0; i < e; ++i)
    if (texto[i] != '.') digitos += texto[i];
  const int exponente = std::atoi(texto.c_str() + e + 1);

  // The decimal point of |valor| x 10^decimales falls after `punto` digits.
  const long punto = static_cast<long>(exponente) + 1 + decimales;
  std::string entero;
  if (punto > 0) {
    entero = digitos.substr(0, static_cast<std::size_t>(std::min<long>(punto, static_cast<long>(digitos.size()))));
    if (punto > static_cast<long>(digitos.size())) entero.append(static_cast<std::size_t>(punto) - digitos.size(), '0');
  }
  const bool subir = punto >= 0 && punto < static_cast<long>(digitos.size()) &&
                     digitos[static_cast<std::size_t>(punto)] >= '5';
  if (entero.empty()) entero = "0";
  if (subir) {
    int i = static_cast<int>(entero.size()) - 1;
    while (i >= 0 && entero[static_cast<std::size_t>(i)] == '9') entero[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) entero.insert(entero.begin(), '1');
    else ++entero[static_cast<std::size_t>(i)];
  }
  const auto primero = entero.find_first_not_of('0');
  return primero == std::string::npos ? std::string("0") : entero.substr(primero);
}

}  // namespace

int32_t RedondearEntero(double valor) {
  if (std::isnan(valor)) return 0;
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  if (valor >= kMax) return std::numeric_limits<int32_t>::max();
  if (valor <= kMin) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::nearbyint(valor));
}

std::optional<int64_t> EnteroComprobado(double valor, int64_t minimo, int64_t maximo) {
  if (!std::isfinite(valor)) return std::nullopt;
  const double r = std::nearbyint(valor);
  // 2^63 is exact in a double; every double below it converts without overflow.
  if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) return std::nullopt;
  const auto n = static_cast<int64_t>(r);
  if (n < minimo || n > maximo) return std::nullopt;
  return n;
}

double RedondearPar(double valor, int decimales) {
  if (!std::isfinite(valor) || decimales < 0 || decimales > 15) return valor;
  const double p = kPotencias[decimales];
  const double producto = valor * p;
  if (std::fabs(producto) >= 4503599627370496.0) return valor;  // 2^52: no fraction left
  // Below 2^52, adding and taking away 2^52 rounds to the nearest integer, halves to even, as
  // nearbyint does in the default rounding mode, without a library call (results files round
  // millions of values).
  double r = std::copysign((std::fabs(producto) + 4503599627370496.0) - 4503599627370496.0, producto);
  // A product that rounded onto a tie although the exact one lies beside it: the exact side decides.
  if (std::fabs(producto - r) == 0.5) {
    const double error = std::fma(valor, p, -producto);
    if (error > 0) r = std::ceil(producto);
    else if (error < 0) r = std::floor(producto);
  }
  return r / p;
}

double RoundVyr(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  std::string texto = DigitosRedondeados(valor, decimales);
  if (valor < 0) texto.insert(texto.begin(), '-');
  texto += "e" + std::to_string(-decimales);
  double resultado = 0.0;
  std::from_chars(texto.data(), texto.data() + texto.size(), resultado);
  return resultado == 0.0 ? 0.0 : resultado;
}

int RedondearPixel(double valor) {
  if (std::isnan(valor)) return 0;
  return static_cast<int>(RedondearEntero(std::clamp<double>(valor, -LimitePixel, LimitePixel)));
}

QString Formato(double valor, const QString& patron) {
  // Nothing printed reads "inf" or "nan", nor runs to hundreds of digits: a value that is not
  // finite prints as a dash, and one beyond any design quantity in scientific form ("1.00E+308").
  if (!std::isfinite(valor)) return QString(TextoNoFinito);
  if (std::fabs(valor) >= LimiteFormatoFijo) return QString::number(valor, 'E', 2);

  // Read the pattern: integer part up to the point, fraction part after it.
  const int punto = patron.indexOf(QLatin1Char('.'));
  const QString parteEntera = punto < 0 ? patron : patron.left(punto);
  const QString parteDecimal = punto < 0 ? QString() : patron.mid(punto + 1);
  const bool miles = parteEntera.contains(QLatin1Char(','));
  const int minimoEntero = static_cast<int>(parteEntera.count(QLatin1Char('0')));
  const int minimoDecimal = static_cast<int>(parteDecimal.count(QLatin1Char('0')));
  const int maximoDecimal = minimoDecimal + static_cast<int>(parteDecimal.count(QLatin1Char('#')));

  std::string digitos = DigitosRedondeados(valor, maximoDecimal);
  if (static_cast<int>(digitos.size()) <= maximoDecimal)
    digitos.insert(0, static_cast<std::size_t>(maximoDecimal) + 1 - digitos.size(), '0');
  std::string entero = digitos.substr(0, digitos.size() - static_cast<std::size_t>(maximoDecimal));
  std::string decimal = digitos.substr(entero.size());
  while (static_cast<int>(decimal.size()) > minimoDecimal && decimal.back() == '0') decimal.pop_back();

  // entero is at least "0": drop it when the pattern asks for no integer digit ("#.##" -> ".5").
  if (entero.size() > 15) return QString::number(valor, 'E', 2);  // rounded up to 1e15
  if (entero == "0" && minimoEntero == 0) entero.clear();
  if (static_cast<int>(entero.size()) < minimoEntero)
    entero.insert(0, static_cast<std::size_t>(minimoEntero) - entero.size(), '0');
  if (miles)
    for (int i = static_cast<int>(entero.size()) - 3; i > 0; i -= 3) entero.insert(static_cast<std::size_t>(i), 1, ',');

  QString resultado = QString::fromLatin1(entero);
  if (punto >= 0) {  // "0.##" keeps its point even with no decimal left: 1 -> "1."
    resultado += QLatin1Char('.');
    resultado += QString::fromLatin1(decimal);
  }
  if (valor < 0) resultado.prepend(QLatin1Char('-'));
  return resultado;
}

double LargoCadena(double metros) {
  const double medios = metros * 200;
  if (std::fabs(medios - std::nearbyint(medios)) <= 1e-6) return std::nearbyint(medios) / 200.0;
  return Formato(metros, QStringLiteral("0.00")).toDouble();
}

double PiezaInteriorDeCadena(double largo, double extremo, int cuantas) {
  // Half centimetres as a chain prints them (an edge of 0.325 stays 0.325).
  const auto medios = [](double metros) { return std::llround(LargoCadena(metros) * 200); };
  const long long resto = medios(largo) - 2 * medios(extremo);
  if (cuantas < 1) return 0.0;
  if (resto % cuantas != 0) return Formato((largo - 2 * extremo) / cuantas, QStringLiteral("0.00")).toDouble();
  return resto / cuantas / 200.0;
}

}  // namespace cimbra
