#pragma once
// The program's roundings, one helper per rule:
//  - half to even on the binary value where the original converted with CLng/CInt/Round;
//  - half away from zero on the value's shortest decimal form for RoundVyr and Format patterns
//    (2.675 gives 2.68 although its binary value lies just below);
//  - device pixels to the nearest whole pixel, halves to the even neighbour.
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

namespace cimbra {

// CLng/CInt: nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Saturates at the
// 32-bit limits; NaN gives 0. For values that may lie outside, use EnteroComprobado.
int32_t RedondearEntero(double valor);

// The one checked conversion to an integer: the nearest integer (halves to even) when `valor` is
// finite and that integer lies in [minimo, maximo]; nothing for NaN, infinities or a value outside
// (a plain cast of 1e308 is undefined, and one of 4294967546 to 32 bits gives 250).
std::optional<int64_t> EnteroComprobado(double valor, int64_t minimo, int64_t maximo);

// The same within the range of T (int16_t, int32_t...) or [minimo, maximo].
template <typename T>
std::optional<T> EnteroComprobado(double valor, T minimo = std::numeric_limits<T>::min(),
                                  T maximo = std::numeric_limits<T>::max()) {
  const auto r = EnteroComprobado(valor, static_cast<int64_t>(minimo), static_cast<int64_t>(maximo));
  if (!r) return std::nullopt;
  return static_cast<T>(*r);
}

// Round(valor, decimales): halves to even on the binary value (Round(0.125, 2) = 0.12,
// Round(2.675, 2) = 2.67 because 2.675 is stored just below the tie). decimales 0..15.
double RedondearPar(double valor, int decimales);

// The outside library's RoundVyr: half away from zero on the shortest decimal form
// (1.266769 -> 1.267, 15.49 -> 15, 2.2049 -> 2.2, 2.675 -> 2.68, -2.5 -> -3).
double RoundVyr(double valor, int decimales);

// Device coordinate of a drawing: nearest whole pixel, halves to even (std::nearbyint). Held
// within +-LimitePixel (NaN gives 0), so that a coordinate plus an offset never overflows.
inline constexpr int LimitePixel = 1000000000;
int RedondearPixel(double valor);

// Format(valor, patron) for the numeric patterns the program uses: "0", "00", "0.00",
// "0.000", "0.00000000", "#,##0.00", "#,##0.0", "0.0#"... Integer part: '0' a required
// digit, '#' an optional one, ',' anywhere in it groups thousands with ","; fraction part:
// '0' a required digit, '#' an optional one. Rounds half away from zero on the shortest
// decimal form; always "." for decimals and "," for thousands. A negative value that
// rounds to zero keeps its sign ("-0.00"), as the original's Format does. A value that is not
// finite gives TextoNoFinito; one of magnitude LimiteFormatoFijo or more the scientific form
// with two decimals ("1.00E+308"), whatever the pattern.
inline constexpr double LimiteFormatoFijo = 1e15;
inline constexpr QChar TextoNoFinito = QChar(0x2014);  // "—"
QString Formato(double valor, const QString& patron);

// How a chain prints a length of whole half centimetres: 0.00, with a third decimal for a half
// (0.885). A report printing a chain's piece formats it the same way.
inline constexpr const char* PatronCadena = "0.00#";

// A length as a chain prints it, to be formatted with PatronCadena: a whole number of half
// centimetres as it is (0.925), any other length rounded to the centimetre (0.7375 gives 0.74).
// A sheet or report printing a length the chain also prints goes through it, so that one value
// never prints two ways.
double LargoCadena(double metros);

// The value each of `cuantas` equal inner pieces prints in a chain of overall length `largo` whose
// two end pieces are `extremo` (metres): the overall length less the ends, each as LargoCadena
// prints it, shared in half centimetres (2.57 less 2 x 0.40 leaves 0.885 twice; 1.525 less 2 x
// 0.325 leaves 0.875), where it shares evenly; else the
// piece's own length rounded to the centimetre.
double PiezaInteriorDeCadena(double largo, double extremo, int cuantas);

}  // namespace cimbra
