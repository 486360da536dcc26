#pragma once
// Conversions between the units the procedures compute in (tf, m) and those the engineer gives
// and reads (kgf, cm). Each keeps the original's operation (x * 10, never x / 0.1) so that the
// results stay the same to the last bit.

namespace cimbra {

// Pressures and stresses: 1 kgf/cm² = 10 tf/m².
constexpr double KgfCm2ATfM2(double v) { return v * 10.0; }
constexpr double TfM2AKgfCm2(double v) { return v / 10.0; }

// Moments: 1 tf·m = 100000 kgf·cm.
constexpr double TfMAKgfCm(double v) { return v * 100000.0; }

// Forces (and moments kept in the same length unit): 1 tf = 1000 kgf.
constexpr double TfAKgf(double v) { return v * 1000.0; }
constexpr double KgfATf(double v) { return v / 1000.0; }

// Subgrade moduli: 1 kgf/cm³ = 1000 tf/m³.
constexpr double KgfCm3ATfM3(double v) { return v * 1000.0; }

// Strengths for the formulas written in MPa: 1 MPa = 10.197 kgf/cm².
constexpr double KgfCm2AMPa(double v) { return v / 10.197; }

}  // namespace cimbra
