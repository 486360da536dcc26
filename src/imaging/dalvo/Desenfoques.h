#pragma once
// Directional box blurs: the mean (rounded down) of a window of 2r + 1 pixels
// along a row or a column, cut at the border. Alpha copied.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// A radius above W − 1 (H − 1) is lowered to it; a negative radius acts as 0.
Llamada BlurHorizontal(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int16_t radius, int32_t reserved);
Llamada BlurVertical(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int16_t radius, int32_t reserved);

}  // namespace cimbra::dalvo
