/*
 * Carries numbers between text and double. Reading goes through LeerNumero, which checks the text
 * character by character and hands strtod a cleaned copy; LeerEntero and FormatearTexto build on
 * it and answer its refusal in their own way. Writing goes through TextoPlano, which takes the
 * digits and the exponent from printf and places the decimal point itself. Nothing here keeps
 * state between calls.
 */
#include "controls/double/TextoNumerico.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/engine/Redondeo.h"

namespace cimbra {

// Group symbols are dropped and the decimal symbol becomes ".", so "-1,234.5" reaches strtod as
// "-1234.5". Where the group symbols stand among the integer digits is not checked.
std::optional<double> LeerNumero(const QString& texto, QChar decimal, QChar grupo) {
  const QString t = texto.trimmed();
  int i = 0;
  const int n = static_cast<int>(t.size());
  std::string c;
  if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
    if (t[i] == QLatin1Char('-')) c += '-';
    ++i;
  }
  int digitos = 0;
  // Grouping symbols count only once a digit has been read: ",5" is no number.
  while (i < n && (t[i].isDigit() || (t[i] == grupo && digitos > 0))) {
    if (t[i].isDigit()) {
      c += static_cast<char>(t[i].unicode());
      ++digitos;
    }
    ++i;
  }
  if (i < n && t[i] == decimal) {
    c += '.';
    ++i;
    while (i < n && t[i].isDigit()) {
      c += static_cast<char>(t[i].unicode());
      ++digitos;
      ++i;
    }
  }
  if (digitos == 0) return std::nullopt;
  // "D" and "d" count as exponent letters too and are rewritten as "e": "1.5D3" gives 1500. An
  // exponent letter with no digit after it refuses the text.
  if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e') || t[i] == QLatin1Char('D') ||
                t[i] == QLatin1Char('d'))) {
    std::string e = "e";
    int j = i + 1;
    if (j < n && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+'))) e += static_cast<char>(t[j++].unicode());
    int de = 0;
    while (j < n && t[j].isDigit()) {
      e += static_cast<char>(t[j++].unicode());
      ++de;
    }
    if (de == 0) return std::nullopt;
    c += e;
    i = j;
  }
  if (i != n) return std::nullopt;
  const double v = std::strtod(c.c_str(), nullptr);
  // A text such as "1E400" makes strtod return infinity, which is refused here.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> LeerEntero(const QString& texto) {
  const auto v = LeerNumero(texto);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);
  // The range is tested on the double, before the cast, because casting an out-of-range double to
  // int32_t is undefined.
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(r);
}

QString TextoPlano(double valor, QChar decimal) {
  if (!std::isfinite(valor)) return QString::number(valor);
  if (valor == 0.0) return QStringLiteral("0");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));  // 15 significant digits
  const std::string s(buf);
  const auto e = s.find('e');
  std::string digitos;
  for (std::size_t k = 0; k < e; ++k)
    if (s[k] != '.') digitos += s[k];
  // The exponent is read after printf has rounded, so a carry is already in it: 999999999999999.9
  // prints as 1.00000000000000e+15 and takes the exponent form.
  const int exponente = std::atoi(s.c_str() + e + 1);
  while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();

  std::string r;
  if (exponente >= -4 && exponente <= 14) {
    if (exponente < 0) {
      r = "0.";
      // 0.00015 has the digits "15" and exponent -4, so three zeros go between "0." and "15".
      r.append(static_cast<std::size_t>(-exponente - 1), '0');
      r += digitos;
    } else {
      const auto enteros = static_cast<std::size_t>(exponente) + 1;
      // 1200 has the digits "12" and exponent 3: four integer places, so two zeros are added back.
      if (digitos.size() <= enteros) {
        r = digitos + std::string(enteros - digitos.size(), '0');
      } else {
        r = digitos.substr(0, enteros) + "." + digitos.substr(enteros);
      }
    }
  } else {
    r = digitos.substr(0, 1);
    if (digitos.size() > 1) r += "." + digitos.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponente < 0 ? '-' : '+', std::abs(exponente));
    r += exp;
  }
  QString q = QString::fromLatin1(r.c_str());
  if (decimal != SeparadorDecimalC) q.replace(SeparadorDecimalC, decimal);
  if (valor < 0) q.prepend(QLatin1Char('-'));
  return q;
}

QString TextoMensaje(double valor) {
  const QString t = TextoPlano(valor);
  return valor < 0 ? t : QLatin1Char(' ') + t;
}

QString FormatearTexto(const QString& texto, const QString& patron) {
  const auto v = LeerNumero(texto);
  if (!v) return texto;
  return Formato(*v, patron);
}

double RedondearLugares(double valor, int lugares) { return RoundVyr(valor, lugares < 0 ? 0 : lugares); }

QString PatronEdicion(int lugares) {
  return lugares < 1 ? QStringLiteral("0") : QStringLiteral("0.") + QString(lugares, QLatin1Char('0'));
}

QString PatronPresentacion(int lugares, bool agrupar) {
  const QString base = agrupar ? QStringLiteral("#,##0") : QStringLiteral("0");
  return lugares < 1 ? base : base + QLatin1Char('.') + QString(lugares, QLatin1Char('0'));
}

}  // namespace cimbra
