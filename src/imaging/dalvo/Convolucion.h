#pragma once
// Convolution with a caller's matrix and the built-in sharpen kernels. Both
// round the running sum to a whole number at every tap, in extended precision,
// and lower the divisor by the weights of taps that fall outside the picture.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// matrix(dx, dy) over −r..r weighs source(x+dx, y+dy) (no flip). Kinds 6 and 9
// write one pixel, kind 7 two pixels away in the direction 0..7; any other kind
// writes in place. The add step (biasSwitch 1) adds the bias of biasMode (1 black,
// 2 white, 3 grey, 4 biasColour, 0 or less the source pixel) and the offset.
Llamada ConvolutionM(const Imagen& source, const Imagen& destination, const VistaArreglo<const double>& matrix,
                     int32_t width, int32_t height, double divisor, int32_t biasColour, int16_t direction,
                     int32_t kind, int16_t biasMode, int16_t radius, uint8_t biasSwitch, int32_t reserved,
                     int16_t offset);

// Sharpen types 0..4 with strength in tenths; alpha copied. A type outside 0..4
// has no kernel and is refused.
Llamada SharpenFilter(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                      int16_t strength, int16_t sharpenType, int32_t reserved);

}  // namespace cimbra::dalvo
