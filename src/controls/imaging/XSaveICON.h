#pragma once
// Picture bytes of the control libraries: an icon written as the bytes of a
// one-image .ico file, and a picture read back from the bytes of a file.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace cimbra {

// Bitmap row length: bits x width rounded up to whole 32-bit words, in bytes.
int32_t DibRowBytes(int32_t bits, int32_t width);

// Binary search over positions 1 to count of an ascending list (lista[0] is
// position 1). Found: found = 0 and its position; not found: found = -1 and the
// position the value would take.
int32_t FindColour(const std::vector<uint32_t>& lista, uint32_t valor, int32_t count, int32_t& found);

// The icon's colour bitmap is the image; its mask marks the pixels of alpha 0.
// A colour value carries alpha only when the image has an alpha channel: any
// pixel with alpha bits makes a 32-bit file, more than 256 colours a 24-bit one,
// up to 16 colours a 4-bit one, up to 256 an 8-bit one. A one-bit image
// (QImage::Format_Mono or MonoLSB) is a monochrome icon: white pixels set the XOR
// bits, pixels of alpha 0 the AND bits. False for a null image; `bytes` is then
// left as it was.
bool IconToBytes(const QImage& icono, QByteArray& bytes);

// The picture a file's bytes hold (bitmap, icon, GIF, JPEG, PNG); a null image
// when they hold none.
QImage PictureFromBytes(const QByteArray& bytes);

}  // namespace cimbra
