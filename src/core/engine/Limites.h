#pragma once
// The ranges of the program's number boxes. A value read from a file passes the same range as the
// box that would have taken it.
#include <cmath>
#include <cstdint>

namespace cimbra {

// A real-number box's range when its window sets none.
inline constexpr double MaximoCajaReal = 900000000000.0;
inline constexpr double MinimoCajaReal = -900000000000.0;

// Whether a value lies in the range of a real-number box with no range of its own.
inline bool EnRangoCaja(double v) { return std::isfinite(v) && v >= MinimoCajaReal && v <= MaximoCajaReal; }

// f'c and fy (kgf/cm²): the range of the general-data boxes, and of every reader of them.
inline constexpr int64_t MinimoResistencia = 0;
inline constexpr int64_t MaximoResistencia = 10000;

// A whole number kept in a 16-bit column.
inline constexpr int64_t MaximoEntero16 = 32767;

}  // namespace cimbra
