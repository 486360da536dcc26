#pragma once
// Error-diffusion dithering on grey levels against the picture's mean grey.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// method 0..6 picks the diffusion matrix (1 and 6 alike; others diffuse
// nothing); outputMode 0..5 what bright and dark pixels receive (others leave
// the colour channels). The fill picture is bound only in mode 1, the alternate
// picture only in modes 2 and 3 with useAlternate −1. Alpha copied from the source.
Llamada DitheringP1(const Imagen& source, const Imagen& destination, const Imagen& fill, const Imagen& alternate,
                    int32_t width, int32_t height, double divisor, uint8_t method, uint8_t outputMode,
                    int32_t brightColour, int32_t darkColour, int16_t useAlternate);

}  // namespace cimbra::dalvo
