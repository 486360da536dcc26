#pragma once
// Colour tint: each channel moved toward 255 by a fraction of its distance, then
// multiplied, each step rounded half to even; alpha copied.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// A tint amount applies when above 0, a multiplier when below 100.
Llamada ColourTintCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, double redTint,
                      double greenTint, double blueTint, double redMultiplier, double greenMultiplier,
                      double blueMultiplier);

}  // namespace cimbra::dalvo
