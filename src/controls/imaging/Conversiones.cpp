/*
 * Rearranges pixel bytes between packed PNG rows and padded bitmap rows, without keeping any
 * state. The simpler conversions rewrite the caller's vector; the ones producing BGRA from indexed
 * or keyed pixels, and the 16-bit key test, return a new one. Order matters: TransparentKey16
 * needs samples that Reduce16To8 has not yet cut, SwapRGB expects rows without padding, and
 * PaletteToBGRA and KeyColourToBGRA read rows already at the bitmap stride. Input that ends early
 * is tolerated throughout.
 */
#include "controls/imaging/Conversiones.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace cimbra {

std::size_t DibStride(int bitsPerPixel, uint32_t width) {
  // Adding 31 rounds the bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, hence 4
  // words or 16 bytes.
  return ((static_cast<std::size_t>(bitsPerPixel) * width + 31) / 32) * 4;
}

void Reduce16To8(std::vector<uint8_t>& datos) {
  const std::size_t n = datos.size() / 2;
  // Reading at 2i never falls behind writing at i, so no second buffer is needed. The bytes 12 34
  // AB CD become 12 AB; an odd last byte is dropped.
  for (std::size_t i = 0; i < n; ++i) datos[i] = datos[2 * i];
  datos.resize(n);
}

void SwapRGB(std::vector<uint8_t>& datos) {
  // Groups are counted from the start of the buffer, so row padding would shift the channels of
  // later rows. An incomplete last group stays as it is.
  for (std::size_t i = 0; i + 2 < datos.size(); i += 3) std::swap(datos[i], datos[i + 2]);
}

void SwapRGBA(std::vector<uint8_t>& datos) {
  for (std::size_t i = 0; i + 2 < datos.size(); i += 4) std::swap(datos[i], datos[i + 2]);
}

void GreyAlphaToBGRA(std::vector<uint8_t>& datos) {
  const std::size_t n = datos.size() / 2;
  std::vector<uint8_t> salida(n * 4);
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t g = datos[2 * i];
    salida[4 * i] = g;
    salida[4 * i + 1] = g;
    salida[4 * i + 2] = g;
    salida[4 * i + 3] = datos[2 * i + 1];
  }
  datos.swap(salida);
}

void AlignRows(std::vector<uint8_t>& datos, uint32_t width, uint32_t height, int bitsPerPixel) {
  const std::size_t empaquetada = (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
  const std::size_t paso = DibStride(bitsPerPixel, width);
  if (empaquetada == paso || bitsPerPixel == 32) return;
  // In place, the last row first: each row moves to a place at or after its own.
  const std::size_t n = datos.size();
  // The larger size keeps all the input until its rows have moved; the final resize trims any
  // surplus.
  datos.resize(std::max(n, paso * height));
  for (uint32_t r = height; r-- > 0;) {
    const std::size_t inicio = r * empaquetada;
    // With 5 pixels of 24 bits, row 1 moves from byte 15 to byte 16. A row the input cuts short
    // keeps what it has, and the memset clears the rest, including old bytes left in the padding.
    const std::size_t copia = inicio < n ? std::min(empaquetada, n - inicio) : 0;
    uint8_t* destino = datos.data() + r * paso;
    if (copia > 0) std::memmove(destino, datos.data() + inicio, copia);
    std::memset(destino + copia, 0, paso - copia);
  }
  datos.resize(paso * height);
}

void Expand2BitRows(std::vector<uint8_t>& datos, uint32_t width, uint32_t height) {
  const std::size_t empaquetada = (static_cast<std::size_t>(width) * 2 + 7) / 8;
  const std::size_t paso = DibStride(8, width);
  std::vector<uint8_t> salida(paso * height);
  for (uint32_t r = 0; r < height; ++r) {
    for (uint32_t x = 0; x < width; ++x) {
      const std::size_t i = r * empaquetada + x / 4;
      if (i >= datos.size()) break;
      // The shift runs 6, 4, 2, 0 across a byte, so 0x1B expands to 0, 1, 2, 3.
      salida[r * paso + x] = static_cast<uint8_t>((datos[i] >> (6 - 2 * (x % 4))) & 3);
    }
  }
  datos.swap(salida);
}

void FlipRows(std::vector<uint8_t>& datos, std::size_t longitudFila) {
  if (longitudFila == 0) return;
  const std::size_t filas = datos.size() / longitudFila;
  // b is one past the row to swap, so a middle row stays put: of three rows, 0 and 2 change places
  // and the loop ends. Bytes after the last full row do not move.
  for (std::size_t a = 0, b = filas; a + 1 < b; ++a, --b)
    std::swap_ranges(datos.begin() + a * longitudFila, datos.begin() + (a + 1) * longitudFila,
                     datos.begin() + (b - 1) * longitudFila);
}

std::vector<uint8_t> PaletteToBGRA(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                   int p, const std::vector<uint8_t>& colores,
                                   const std::vector<uint8_t>& alfa) {
  const std::size_t paso = DibStride(p, width);
  const std::size_t nColores = colores.size() / 3;
  std::vector<uint8_t> salida(static_cast<std::size_t>(width) * height * 4);
  for (uint32_t y = 0; y < height; ++y) {
    const std::size_t fila = y * paso;
    for (uint32_t x = 0; x < width; ++x) {
      std::size_t i;
      switch (p) {
        case 1: i = fila + x / 8; break;
        case 4: i = fila + x / 2; break;
        default: i = fila + x;
      }
      const uint8_t byte = i < datos.size() ? datos[i] : 0;
      unsigned indice;
      switch (p) {
        case 1: indice = (byte >> (7 - x % 8)) & 1; break;
        case 4: indice = (x % 2 == 0) ? byte >> 4 : byte & 15; break;
        default: indice = byte;
      }
      uint8_t* o = salida.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      // salida starts zeroed, so an index without a colour stays black. The colour bytes are
      // reversed here, from red first to blue first.
      if (indice < nColores) {
        o[0] = colores[3 * indice + 2];
        o[1] = colores[3 * indice + 1];
        o[2] = colores[3 * indice];
      }
      o[3] = indice < alfa.size() ? alfa[indice] : 255;
    }
  }
  return salida;
}

std::vector<uint8_t> KeyColourToBGRA(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                     const std::vector<uint8_t>& trns) {
  const std::size_t paso = DibStride(24, width);
  const bool hayClave = trns.size() >= 6;
  // Samples are stored high byte first, so the odd positions hold the low bytes: 00 10 00 20 00 30
  // gives r 0x10, g 0x20 and b 0x30.
  const uint8_t r = hayClave ? trns[1] : 0, g = hayClave ? trns[3] : 0, b = hayClave ? trns[5] : 0;
  std::vector<uint8_t> salida(static_cast<std::size_t>(width) * height * 4);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const std::size_t i = y * paso + 3 * static_cast<std::size_t>(x);
      uint8_t* o = salida.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      if (i + 2 < datos.size()) {
        o[0] = datos[i];
        o[1] = datos[i + 1];
        o[2] = datos[i + 2];
      }
      // The test reads the output pixel, so one missing from the input counts as black and turns
      // transparent under a black key.
      o[3] = (hayClave && o[0] == b && o[1] == g && o[2] == r) ? 0 : 255;
    }
  }
  return salida;
}

std::vector<uint8_t> TransparentKey16(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                      int canales, const std::vector<uint8_t>& trns) {
  const std::size_t pixeles = static_cast<std::size_t>(width) * height;
  std::vector<uint8_t> alfa(pixeles, 255);
  const std::size_t necesarios = 2 * static_cast<std::size_t>(canales);
  if (trns.size() < necesarios) return alfa;
  for (std::size_t k = 0; k < pixeles; ++k) {
    const std::size_t i = k * necesarios;
    if (i + necesarios > datos.size()) break;
    // Both sides hold samples in the same byte order, so raw bytes can be compared. Full samples
    // tell 0x1234 from 0x1235, which would both reduce to 0x12. Pixels beyond the data stay at
    // 255.
    if (std::memcmp(datos.data() + i, trns.data(), necesarios) == 0) alfa[k] = 0;
  }
  return alfa;
}

}  // namespace cimbra
