#pragma once
// The ranges of the program's number boxes. A value read from a file passes the same range as the
// box that would have taken it.
#include <cstdint>

namespace cimbra {

// A real-number box's range when its window sets none.
inline constexpr double MaximoCajaReal = 900000000000.0;
inline constexpr double MinimoCajaReal = -900000000000.0;

// A whole number kept in a 16-bit column.
inline constexpr int64_t MaximoEntero16 = 32767;

}  // namespace cimbra
