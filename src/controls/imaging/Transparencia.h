#pragma once
// Transparency compositing of the PNG decoder: a blue-green-red-alpha image is
// blended over a background into a 24-bit image.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cimbra {

class SuperficieImagen;

// Fills rows of `paso` bytes with the colour 0x00BBGGRR in the 24-bit layout: a
// grey fills every byte, padding included; another colour fills the first
// 3 x width bytes of each row.
void FillBackground(std::vector<uint8_t>& buffer, uint32_t color, std::size_t paso, uint32_t width);

// fuente: width x height pixels of blue, green, red, alpha, bottom-up, no padding.
// The background is what `fondo` shows at (x, y), after the box has been made
// large enough for the picture; with no box, the solid colour 0x00BBGGRR. Returns
// bottom-up rows of the 24-bit bitmap stride. A background that cannot be read
// blends as black.
std::vector<uint8_t> BlendWithBackground(SuperficieImagen* fondo, const std::vector<uint8_t>& fuente,
                                         uint32_t width, uint32_t height, int x, int y,
                                         uint32_t colorSolido);

}  // namespace cimbra
