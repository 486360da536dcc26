#pragma once
// Scanline reconstruction of the PNG decoder: reversing the row filters and the
// Adam7 interlacing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cimbra {

// Bitdepht times the channels of the colour type (0 for an unknown colour type).
int BitsPerPixel(int bitdepht, int colorType);
// Bytes of one scanline with its filter byte.
std::size_t ScanlineLength(uint32_t width, int bitsPerPixel);
// Filter distance: whole bytes per pixel, at least 1.
int BytesPerPixel(int bitsPerPixel);
// Bytes of a reduced row of n pixels.
std::size_t PassRowBytes(uint32_t n, int bitsPerPixel);
// Bytes of all scanlines of the seven Adam7 passes, filter bytes included.
std::size_t InterlacedDataLength(uint32_t width, uint32_t height, int bitsPerPixel);

// Reverses the filter of one row in place (types above 4 leave the row as it is).
void UnfilterPassRow(uint8_t tipo, uint8_t* fila, const uint8_t* anterior, std::size_t longitud,
                     int distancia);
int PaethPredictor(int a, int b, int c);

// Non-interlaced data, in place: afterwards height rows of ScanlineLength - 1 bytes, back to
// back. Data shorter than the header demands read as zeros.
void UnfilterImage(std::vector<uint8_t>& datos, uint32_t width, uint32_t height, int bitsPerPixel);
// Interlaced data: width x height pixels of max(1, bitsPerPixel / 8) bytes each;
// sub-byte pixels take one byte holding their sample value.
std::vector<uint8_t> Deinterlace(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                 int bitsPerPixel);

}  // namespace cimbra
