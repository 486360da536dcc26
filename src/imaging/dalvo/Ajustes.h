#pragma once
// Colour adjustments (levels, midtones, saturation, brightness, contrast) and
// the optimal midtone measure.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// source → destination (may be one array): optional automatic correction
// (clipped black and white points, per-channel midtone curve chosen by the
// midtone colour), saturation around the perceived brightness, brightness
// offset, contrast about 74. Alpha passes through.
Llamada ColorAdjustments(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                         int32_t saturation, int16_t brightness, int16_t contrast, int32_t blackClip,
                         int32_t whiteClip, int32_t reserved, int32_t midtoneColour, uint8_t autoCorrect);

// The medians of red, green and blue, each subtracted from 255, packed as a colour.
Llamada OptimalMidtone(const Imagen& source, int32_t width, const int32_t& height, int32_t& midtoneColour);

}  // namespace cimbra::dalvo
