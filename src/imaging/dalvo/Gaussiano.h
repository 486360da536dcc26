#pragma once
// Gaussian blur with a caller's 5×5 integer kernel (indexed −2..2, first index
// horizontal), divided by 273, over several passes, then the two-pixel frame
// filled from the nearest computed column and row.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// The source is overwritten with the destination after every pass. The frame
// fill copies from column 2 and W − 3 only when W ≥ 3, from row 2 and H − 3 only
// when H ≥ 3, so a picture with one side below 3 keeps its frame.
Llamada GaussianBlurP(const Imagen& source, const Imagen& destination, const VistaArreglo<const int32_t>& kernel,
                      int32_t width, int32_t height, const int32_t& passes, int32_t reserved);

}  // namespace cimbra::dalvo
