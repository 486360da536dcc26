#pragma once
// Polygon painters of DalvoImage: an integer line, optionally thickened by its
// right and lower neighbours, and a triangle filled column by column with such
// lines. Neighbouring cells overwrite each other along shared edges, so which
// pixels each call paints is part of the effects' results. Only pixels inside
// 0 ≤ x < width, 0 ≤ y < height are written; channel 3 only in alpha mode −1.
#include <cstdint>

#include "imaging/comun/Enlace.h"

namespace cimbra::dalvo {

// Bresenham line from (xa, ya) to (xb, yb), both ends included. thick > 0 also
// plots (x + 1, y) and (x, y + 1): in the steep case at every step, in the shallow
// case only where (x, y) itself is inside.
void DrawThickLine(const imagen::Pixeles& destination, int32_t width, int32_t height, int32_t xa, int32_t ya,
                   int32_t xb, int32_t yb, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, int32_t thick,
                   int32_t reserved, int16_t alphaMode);

// Vertices sorted by x; each column's span drawn as a thickened vertical line.
// Three vertices in one column paint nothing. The source is not read.
void FillTriangle(const imagen::Pixeles& source, const imagen::Pixeles& destination, int32_t width, int32_t height,
                  int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, const uint8_t& red,
                  const uint8_t& green, const uint8_t& blue, uint8_t alpha, int16_t alphaMode);

}  // namespace cimbra::dalvo
