/*
 * Rebuilds raw pixel bytes from decompressed PNG scanlines by undoing the row filters and, for
 * interlaced data, spreading the seven passes over the full picture. UnfilterImage and Deinterlace
 * walk the data row by row and hand each row to UnfilterPassRow, which picks a loop by filter type
 * and filter distance. A row is rebuilt from its own earlier bytes and from the finished row
 * above, so rows must be processed top to bottom. Nothing is kept between calls.
 */
#include "controls/imaging/Filas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cimbra {

namespace {

struct Pasada {
  uint32_t filaInicio, pasoFila, columnaInicio, pasoColumna;
};
// In stream order; together the passes visit each pixel of an 8 x 8 block once. Column 4 of row 0
// belongs to the second pass, column 1 of row 0 to the sixth.
constexpr Pasada kPasadas[7] = {{0, 8, 0, 8}, {0, 8, 4, 8}, {4, 8, 0, 4}, {0, 4, 2, 4},
                                {2, 4, 0, 2}, {0, 2, 1, 2}, {1, 2, 0, 1}};

// Rows or columns of a pass that fall inside the picture, rounded up. With total 10, start 4 and
// step 8 this is 13 / 8 = 1; the comparison keeps the unsigned subtraction from wrapping when the
// picture ends before the start.
uint32_t Cubiertas(uint32_t total, uint32_t inicio, uint32_t paso) {
  return total > inicio ? (total - inicio + paso - 1) / paso : 0;
}

template <int D>
void Sub(uint8_t* f, std::size_t n) {
  // Ascending order matters: f[i - D] must already be rebuilt. The first D bytes have no left
  // neighbour and stay as they are.
  for (std::size_t i = D; i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + f[i - D]);
}
void SubGeneral(uint8_t* f, std::size_t n, int d) {
  for (std::size_t i = static_cast<std::size_t>(d); i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + f[i - d]);
}

void Up(uint8_t* f, const uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + p[i]);
}

template <int D>
void Average(uint8_t* f, const uint8_t* p, std::size_t n) {
  const std::size_t inicio = std::min<std::size_t>(D, n);
  for (std::size_t i = 0; i < inicio; ++i) f[i] = static_cast<uint8_t>(f[i] + (p[i] >> 1));
  // The sum is taken as int, so 200 + 100 gives 150 after the shift instead of wrapping at 256.
  for (std::size_t i = D; i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + ((f[i - D] + p[i]) >> 1));
}
void AverageGeneral(uint8_t* f, const uint8_t* p, std::size_t n, int d) {
  const std::size_t inicio = std::min<std::size_t>(static_cast<std::size_t>(d), n);
  for (std::size_t i = 0; i < inicio; ++i) f[i] = static_cast<uint8_t>(f[i] + (p[i] >> 1));
  for (std::size_t i = inicio; i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + ((f[i - d] + p[i]) >> 1));
}

inline uint8_t Paeth(int a, int b, int c) {
  // Distances of a, b and c from the estimate a + b - c, simplified. For a = 10, b = 20, c = 12
  // they are 8, 2 and 6, so b wins; ties go to a, then to b, and the decoder must keep that order.
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  return static_cast<uint8_t>((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
}

template <int D>
void PaethFila(uint8_t* f, const uint8_t* p, std::size_t n) {
  const std::size_t inicio = std::min<std::size_t>(D, n);
  // a = c = 0 at the start of the row: the predictor is the byte above.
  for (std::size_t i = 0; i < inicio; ++i) f[i] = static_cast<uint8_t>(f[i] + p[i]);
  for (std::size_t i = D; i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + Paeth(f[i - D], p[i], p[i - D]));
}
void PaethGeneral(uint8_t* f, const uint8_t* p, std::size_t n, int d) {
  const std::size_t inicio = std::min<std::size_t>(static_cast<std::size_t>(d), n);
  for (std::size_t i = 0; i < inicio; ++i) f[i] = static_cast<uint8_t>(f[i] + p[i]);
  for (std::size_t i = inicio; i < n; ++i) f[i] = static_cast<uint8_t>(f[i] + Paeth(f[i - d], p[i], p[i - d]));
}

// Packed 1-, 2- or 4-bit pixels, most significant bits first, to one byte each.
void ExpandPackedRow(const uint8_t* fila, uint32_t n, int bits, uint8_t* destino) {
  const int porByte = 8 / bits;
  const uint8_t mascara = static_cast<uint8_t>((1u << bits) - 1);
  for (uint32_t k = 0; k < n; ++k) {
    // With 2 bits, pixel 1 is shifted by 8 - 2 * 2 = 4, so it comes from bits 5 and 4. Values are
    // not scaled to 0-255.
    const int desplazamiento = 8 - bits * (static_cast<int>(k % porByte) + 1);
    destino[k] = static_cast<uint8_t>((fila[k / porByte] >> desplazamiento) & mascara);
  }
}

}  // namespace

int BitsPerPixel(int bitdepht, int colorType) {
  int canales = 0;
  switch (colorType) {
    case 0:
    case 3: canales = 1; break;
    case 2: canales = 3; break;
    case 4: canales = 2; break;
    case 6: canales = 4; break;
    default: canales = 0;
  }
  return bitdepht * canales;
}

std::size_t ScanlineLength(uint32_t width, int bitsPerPixel) {
  // Widened before multiplying, so a large width does not overflow 32 bits. Ten 1-bit pixels take
  // 2 bytes plus the filter byte.
  return (static_cast<std::size_t>(bitsPerPixel) * width + 7) / 8 + 1;
}

int BytesPerPixel(int bitsPerPixel) { return std::max(1, bitsPerPixel / 8); }

std::size_t PassRowBytes(uint32_t n, int bitsPerPixel) {
  return (static_cast<std::size_t>(n) * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
}

std::size_t InterlacedDataLength(uint32_t width, uint32_t height, int bitsPerPixel) {
  std::size_t total = 0;
  for (const Pasada& p : kPasadas) {
    const uint32_t columnas = Cubiertas(width, p.columnaInicio, p.pasoColumna);
    const uint32_t filas = Cubiertas(height, p.filaInicio, p.pasoFila);
    // A pass without pixels has no filter bytes in the stream either: a 1 x 1 picture at 8 bits
    // takes 2 bytes, both from the first pass.
    if (columnas == 0 || filas == 0) continue;
    total += static_cast<std::size_t>(filas) * (1 + PassRowBytes(columnas, bitsPerPixel));
  }
  return total;
}

int PaethPredictor(int a, int b, int c) { return Paeth(a, b, c); }

// The row above is read for types 2 to 4 and must be rebuilt already. The listed distances use
// loops with the distance fixed at compile time; the general loops compute the same for the rest.
void UnfilterPassRow(uint8_t tipo, uint8_t* f, const uint8_t* p, std::size_t n, int d) {
  switch (tipo) {
    case 1:
      switch (d) {
        case 1: Sub<1>(f, n); break;
        case 2: Sub<2>(f, n); break;
        case 3: Sub<3>(f, n); break;
        case 4: Sub<4>(f, n); break;
        case 6: Sub<6>(f, n); break;
        case 8: Sub<8>(f, n); break;
        default: SubGeneral(f, n, d);
      }
      break;
    case 2: Up(f, p, n); break;
    case 3:
      switch (d) {
        case 1: Average<1>(f, p, n); break;
        case 3: Average<3>(f, p, n); break;
        case 4: Average<4>(f, p, n); break;
        default: AverageGeneral(f, p, n, d);
      }
      break;
    case 4:
      switch (d) {
        case 1: PaethFila<1>(f, p, n); break;
        case 3: PaethFila<3>(f, p, n); break;
        case 4: PaethFila<4>(f, p, n); break;
        default: PaethGeneral(f, p, n, d);
      }
      break;
    default: break;
  }
}

void UnfilterImage(std::vector<uint8_t>& datos, uint32_t width, uint32_t height, int bitsPerPixel) {
  const std::size_t l = ScanlineLength(width, bitsPerPixel);
  const std::size_t fila = l - 1;
  const int d = BytesPerPixel(bitsPerPixel);
  // Missing bytes read as zeros. Each row moves down over its filter byte and the rows before
  // it, which are done: one buffer serves, so no second picture-sized block is touched.
  if (datos.size() < l * height) datos.resize(l * height, 0);
  const std::vector<uint8_t> ceros(fila);
  for (uint32_t r = 0; r < height; ++r) {
    uint8_t* destino = datos.data() + static_cast<std::size_t>(r) * fila;
    // Read before the move, which can overwrite the filter byte. With 4-byte rows, row 2 moves
    // from offset 11 to 8, over its filter byte at 10; source and destination overlap, hence
    // memmove.
    const uint8_t tipo = datos[static_cast<std::size_t>(r) * l];
    std::memmove(destino, datos.data() + static_cast<std::size_t>(r) * l + 1, fila);
    UnfilterPassRow(tipo, destino, r == 0 ? ceros.data() : destino - fila, fila, d);
  }
  datos.resize(fila * height);
}

std::vector<uint8_t> Deinterlace(const std::vector<uint8_t>& datos, uint32_t width, uint32_t height,
                                 int bitsPerPixel) {
  // Packed pixels must divide a byte evenly for ExpandPackedRow, and 0 is what BitsPerPixel gives
  // for an unknown colour type.
  if (bitsPerPixel <= 0 || (bitsPerPixel < 8 && 8 % bitsPerPixel != 0)) return {};
  const std::size_t b = static_cast<std::size_t>(std::max(1, bitsPerPixel / 8));
  const int d = BytesPerPixel(bitsPerPixel);
  std::vector<uint8_t> salida(static_cast<std::size_t>(width) * height * b);
  std::vector<uint8_t> fila, anterior, pixeles;
  std::size_t posicion = 0;
  for (const Pasada& p : kPasadas) {
    const uint32_t columnas = Cubiertas(width, p.columnaInicio, p.pasoColumna);
    const uint32_t filas = Cubiertas(height, p.filaInicio, p.pasoFila);
    if (columnas == 0 || filas == 0) continue;
    const std::size_t bytes = PassRowBytes(columnas, bitsPerPixel);
    fila.assign(bytes, 0);
    // Filters do not reach across passes: the first row of a pass sees zeros above it.
    anterior.assign(bytes, 0);
    if (bitsPerPixel < 8) pixeles.assign(columnas, 0);
    for (uint32_t k = 0; k < filas; ++k) {
      uint8_t tipo = 0;
      // After the swap below this buffer holds an older row, which would show through where the
      // input is short.
      std::fill(fila.begin(), fila.end(), 0);
      if (posicion < datos.size()) {
        tipo = datos[posicion];
        const std::size_t disponibles = std::min(bytes, datos.size() - posicion - 1);
        if (disponibles > 0) std::memcpy(fila.data(), datos.data() + posicion + 1, disponibles);
      }
      // Advances even past the end of the data; later rows then keep type 0 and zero bytes.
      posicion += 1 + bytes;
      UnfilterPassRow(tipo, fila.data(), anterior.data(), bytes, d);
      const uint8_t* origen = fila.data();
      if (bitsPerPixel < 8) {
        ExpandPackedRow(fila.data(), columnas, bitsPerPixel, pixeles.data());
        origen = pixeles.data();
      }
      const std::size_t y = p.filaInicio + static_cast<std::size_t>(p.pasoFila) * k;
      uint8_t* base = salida.data() + y * width * b;
      for (uint32_t x = 0; x < columnas; ++x) {
        // In the fourth pass, k = 1 and x = 1 land on row 4, column 2 + 4 = 6.
        const std::size_t columna = p.columnaInicio + static_cast<std::size_t>(p.pasoColumna) * x;
        std::memcpy(base + columna * b, origen + x * b, b);
      }
      // The rebuilt packed bytes, not the expanded pixels, are the reference for the next row.
      fila.swap(anterior);
    }
  }
  return salida;
}

}  // namespace cimbra
