#pragma once
// The stroke rasteriser of the scattered-mark textures: a digital line between
// two pixels, clipped to the picture, each point also painting the pixel below.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// Paints (all four channels, alpha 255) every line point from (x0, y0) to
// (x1, y1) that lies inside 0..width−1 × 0..height−1 and the pixel below it.
// y-major lines paint the pixel below an outside point too; x-major lines skip
// an outside point entirely. The minor axis steps on e > 0.
void DrawStroke(const imagen::Pixeles& imagen, int32_t width, int32_t height, int32_t x0, int32_t y0, int32_t x1,
                int32_t y1, uint8_t red, uint8_t green, uint8_t blue);

// A pebble of size m (plus 1 when one draw falls below 0.5, at most 12) from
// (x, y): the spans of its odd shape rows, rising one row each. Below 1 nothing.
void DrawPebble(const imagen::Pixeles& imagen, int32_t width, int32_t height, int32_t x, int32_t y, uint8_t red,
                uint8_t green, uint8_t blue, int16_t m);

}  // namespace cimbra::dalvo
