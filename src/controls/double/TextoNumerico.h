#pragma once
// The number texts of the numeric boxes: reading a text as a number, the plain text of a
// number, the text of a number in a message, and formatting a text with a pattern. The
// program works in the C locale: "." for decimals and "," for thousands.
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace cimbra {

inline constexpr QChar SeparadorDecimalC = QLatin1Char('.');
inline constexpr QChar SeparadorGrupoC = QLatin1Char(',');

// A text read as a number: surrounding blanks, a leading sign, grouping symbols between the
// integer digits, the decimal symbol and an exponent are accepted. Empty when the text is no
// number ("", "-", ".") or lies beyond the double range.
std::optional<double> LeerNumero(const QString& texto, QChar decimal = SeparadorDecimalC,
                                 QChar grupo = SeparadorGrupoC);

// A text read as a whole 32-bit number: read as above, then halves to the even neighbour.
// Empty when it is no number or lies outside -2147483648..2147483647.
std::optional<int32_t> LeerEntero(const QString& texto);

// Plain text of a number: 15 significant digits, no grouping, no trailing zeros; exponent
// form ("1E+15", "1.5E-05") outside 1E-4..1E+15.
QString TextoPlano(double valor, QChar decimal = SeparadorDecimalC);

// Text of a number inside a message: a leading blank for zero and positive numbers, "-"
// for negative ones, always "." for decimals.
QString TextoMensaje(double valor);

// The text's number written with a format pattern ("0.00", "#,##0"), halves away from zero;
// a text that is no number comes back unchanged.
QString FormatearTexto(const QString& texto, const QString& patron);

// The number rounded to `lugares` decimals as the platform's number formatting does it:
// halves away from zero on the shortest decimal form. Fewer than 0 places count as 0.
double RedondearLugares(double valor, int lugares);

// The two patterns of a numeric box: edit ("0.00") while it has the focus, display
// ("#,##0.00" with grouping) otherwise. Fewer than 1 place gives no decimals.
QString PatronEdicion(int lugares);
QString PatronPresentacion(int lugares, bool agrupar);

}  // namespace cimbra
