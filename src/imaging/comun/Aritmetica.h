#pragma once
// Arithmetic rules of the image libraries. Their formulas were written for a
// floating-point unit with a 64-bit significand: sums that are rounded to whole
// numbers at every tap give other results with 53-bit doubles (nine weights of
// 0.1 on a uniform 5 sum to 9 in extended precision and to 0 in doubles), so
// those sums are formed in `Extendido`.
//
// Working values of the effects keep their full value (they never wrap or
// saturate) and are held as whole numbers in `Extendido`; only a NaN has no
// whole value and is stored as the integer-indefinite of the working value's width.
#include <cmath>
#include <cstdint>
#include <limits>

namespace cimbra::imagen {

using Extendido = long double;
static_assert(std::numeric_limits<Extendido>::digits == 64,
              "the image libraries need long double with a 64-bit significand (x87 extended)");

// The value an out-of-range or NaN conversion to a signed integer of this width
// gives: the lowest value, 0x8000… (what the x87 stores for an invalid operand).
template <class Entero>
constexpr Entero EnteroIndefinido() {
  return std::numeric_limits<Entero>::min();
}

// Nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2)
// in the default rounding mode, the value std::nearbyint gives; never std::round.
// It runs at every tap of the filters, so it is two additions instead of a library
// call that saves and restores the floating-point environment each time (the
// tests compare it with std::nearbyint across the whole range). It relies on the
// 64-bit significand that ModoAritmetico sets.
inline Extendido RedondearPar(Extendido v) {
  // Below 2^62 adding 1.5·2^63 leaves a unit in the last place of 1: the sum is
  // rounded to a whole number, halves to even, and subtracting gives it back.
  constexpr Extendido kMagico = 13835058055282163712.0L;  // 1.5 · 2^63
  if (v > -4611686018427387904.0L && v < 4611686018427387904.0L) return (v + kMagico) - kMagico;
  return std::rint(v);
}

// A floating value converted to a signed integer of the given width: rounded
// half to even; NaN, infinities and values outside the width give the
// integer-indefinite. Never an undefined cast.
template <class Entero>
Entero AEntero(Extendido v) {
  if (std::isnan(v)) return EnteroIndefinido<Entero>();
  const Extendido r = RedondearPar(v);
  if (r < static_cast<Extendido>(std::numeric_limits<Entero>::min()) ||
      r > static_cast<Extendido>(std::numeric_limits<Entero>::max()))
    return EnteroIndefinido<Entero>();
  return static_cast<Entero>(r);
}

// A store into a working value: the whole number nearest to v (halves to even),
// full size, infinities kept; a NaN stores the integer-indefinite of the width
// the effect gives that working value (16 or 32 bits).
template <class Entero>
Extendido GuardarEntero(Extendido v) {
  if (std::isnan(v)) return static_cast<Extendido>(EnteroIndefinido<Entero>());
  return RedondearPar(v);
}

// A channel result clamped to 0..255 from its full value (ClampByteInt and
// ClampByteLong on a working value that never wrapped). A NaN reaching here is
// the integer-indefinite, which is negative: 0.
inline uint8_t ByteAcotado(Extendido v) {
  if (std::isnan(v) || v <= 0) return 0;
  if (v >= 255) return 255;
  return static_cast<uint8_t>(RedondearPar(v));
}
inline uint8_t ByteAcotado(int64_t v) { return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<uint8_t>(v); }

// A byte store without a named clamp keeps the low 8 bits of the whole value
// (−1 → 255, 256 → 0, 300 → 44). A NaN or an infinity is stored as the 32-bit
// integer-indefinite, whose low byte is 0.
inline uint8_t ByteBajo(int64_t v) { return static_cast<uint8_t>(static_cast<uint64_t>(v) & 0xFFu); }
uint8_t ByteBajo(Extendido v);

// Integer division of floating operands: both rounded half to even, the
// quotient truncated toward zero. A zero divisor gives the integer-indefinite.
int32_t DivisionEntera(Extendido a, Extendido b);

// base^exponente by the library's rule: exponent 0 gives 1 (also for base 0);
// base 0 gives 0 for a positive and NaN for a negative exponent; a negative base
// has its exponent rounded to an integer n and gives |base|^n, negated for odd
// n; an integer exponent below 65536 in magnitude is evaluated by squaring
// (reciprocal when negative); any other as 2^(exponente·log2 base).
Extendido Potencia(Extendido base, Extendido exponente);

// Square root by the library's rule: a negative value (or a NaN) is returned unchanged.
inline Extendido RaizLibreria(Extendido v) { return (std::isnan(v) || v < 0) ? v : std::sqrt(v); }

// Puts the calling thread's floating-point unit into the libraries' mode: x87
// with a 64-bit significand, rounding to nearest (ties to even) in both x87 and
// SSE, every exception masked. Every export calls it first and leaves the mode
// set when it returns; it costs nothing when the mode is already the default.
void ModoAritmetico();

// Pi as the library uses it: 15 significant digits, not the double nearest to pi.
inline constexpr double kPiLibreria = 3.14159265358979;

}  // namespace cimbra::imagen
