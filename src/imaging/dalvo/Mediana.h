#pragma once
// Median blur over a square window of side 2r + 1, each channel on its own,
// from sliding 256-bin histograms.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// Alpha is filtered only for alphaFlag −1. The columns left of r are filtered
// afterwards with a window narrowing to the border and copied back into the
// source (so the source's columns 0..r−1 change); column 0 repeats column 1.
// Limits (else refused): with H ≥ 1, W ≥ 2 and 0 ≤ r ≤ min(W, H), and
// W − 1 + r, H − 1 + r ≤ 32767.
Llamada MedianBlur(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t radius,
                   int16_t alphaFlag);

}  // namespace cimbra::dalvo
