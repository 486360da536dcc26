#pragma once
// Pixel conversions of the PNG decoder, from reconstructed PNG rows to the row
// layouts of device-independent bitmaps: 1, 4 or 8 bits with a colour table,
// 24-bit blue-green-red or 32-bit blue-green-red-alpha, rows padded to 4 bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cimbra {

// Bitmap row stride: rows padded to a multiple of 4 bytes.
std::size_t DibStride(int bitsPerPixel, uint32_t width);

// Keeps the high byte of every 2-byte sample.
void Reduce16To8(std::vector<uint8_t>& datos);
// Swaps the first and third byte of every 3-byte group (RGB to BGR).
void SwapRGB(std::vector<uint8_t>& datos);
// Swaps the first and third byte of every 4-byte group (RGBA to BGRA); a final
// group of fewer than 3 bytes is left alone.
void SwapRGBA(std::vector<uint8_t>& datos);
// Every (grey, alpha) pair becomes grey, grey, grey, alpha.
void GreyAlphaToBGRA(std::vector<uint8_t>& datos);
// Packed rows of ceil(width x bits / 8) bytes to rows of the bitmap stride;
// nothing is done when the two lengths are equal or the target is 32 bits.
void AlignRows(std::vector<uint8_t>& datos, uint32_t width, uint32_t height, int bitsPerPixel);
// Packed 2-bit pixels, most significant bits first, to one byte each in rows of
// the 8-bit bitmap stride.
void Expand2BitRows(std::vector<uint8_t>& datos, uint32_t width, uint32_t height);
// Reverses the order of rows of the given length.
void FlipRows(std::vector<uint8_t>& datos, std::size_t longitudFila);

// Indexed rows of the p-bit bitmap stride (p = 1, 4 or 8) to blue, green, red,
// alpha rows of 4 x width bytes, top-down. colores: red, green, blue per index;
// an index beyond them is black. alfa: one byte per index; an index beyond it is
// opaque.
std::vector<uint8_t> PaletteToBGRA(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                   int p, const std::vector<uint8_t>& colores,
                                   const std::vector<uint8_t>& alfa);
// Rows of the 24-bit bitmap stride (blue, green, red) to blue, green, red, alpha
// rows of 4 x width bytes: alpha 0 where the pixel equals the tRNS colour (the
// low bytes of its 16-bit samples), 255 elsewhere. A tRNS chunk shorter than
// 6 bytes names no colour.
std::vector<uint8_t> KeyColourToBGRA(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                     const std::vector<uint8_t>& trns);
// For 16-bit greyscale (canales 1) and truecolour (canales 3) samples, before they
// are reduced: 0 for each pixel whose full 16-bit samples equal the tRNS sample
// or colour, 255 for the others.
std::vector<uint8_t> TransparentKey16(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                      int canales, const std::vector<uint8_t>& trns);

}  // namespace cimbra
