#pragma once
// Artistic edge filters: a gradient or colour-distance edge value drawn in grey
// or in a tint (DrawArtEdgeP), and per-channel neighbourhood differences
// (DrawArtEdgeC).
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// operator 1..4 and 6..9 gradient kernel pairs scaled by strength / 10; 5 and 10
// colour distance; 6 and above take the tint's complement. With the tint switch
// on the arrangement must be 0..5 (other values are refused).
Llamada DrawArtEdgeP(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int32_t edgeOperator, int16_t arrangement, int16_t strength, int16_t tintSwitch,
                     int16_t invertSwitch, int32_t tintColour, int16_t redSwitch, int16_t greenSwitch,
                     int16_t blueSwitch, int32_t reserved);

// Sums of absolute differences over the 3×3 neighbourhood, per channel, capped at
// 255; the frame of the picture is not written.
Llamada DrawArtEdgeC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int16_t arrangement, int32_t reserved, int16_t redSwitch, int16_t greenSwitch,
                     int16_t blueSwitch);

}  // namespace cimbra::dalvo
