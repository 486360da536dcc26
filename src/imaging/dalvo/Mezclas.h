#pragma once
// Alpha copy, fixed transparency over a lookup table and channel-wise blending
// of two images by mode.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// destination alpha = source alpha; nothing else written.
Llamada CalculeAlpha(const Imagen& source, const Imagen& destination, int32_t width, const int32_t& height);

// Each colour channel becomes (P·destination + (100 − P)·source) / 100 truncated
// (the complement held as a byte); the destination takes the source's alpha.
Llamada TransparentBlend(const Imagen& source, const Imagen& destination, int32_t width, const int32_t& height,
                         int16_t transparency);

// Channels of the first image scaled by their factors (use byte 1 = on), blended
// with the scaled second image when blend ≠ 0 by the modes 0 sum, 1 average,
// 2 min, 3 max, 4 subtract, 5 and, 6 or, 7 |xor| (others keep the first) and
// clamped. Without blending the scaled value is stored as its low 8 bits.
Llamada ImageBlendingCALC(const Imagen& first, const Imagen& result, const Imagen& second, int32_t width,
                          int32_t height, double redFactor1, double greenFactor1, double blueFactor1,
                          double redFactor2, double greenFactor2, double blueFactor2, uint8_t redMode,
                          uint8_t greenMode, uint8_t blueMode, uint8_t useRed1, uint8_t useGreen1, uint8_t useBlue1,
                          uint8_t useRed2, uint8_t useGreen2, uint8_t useBlue2, int32_t blend);

}  // namespace cimbra::dalvo
