/*
 * Builds a one-image icon file in memory: a 22-byte directory, a 40-byte bitmap header, an
 * optional colour table, the colour rows and a one-bit mask, both bottom-up. One-bit images take a
 * path of their own; for others the distinct colours are gathered in a sorted list that decides
 * the depth and then serves as the colour table. Buffers start zeroed and are allocated at full
 * size, because bits are only ever set and padding is never written. The directory is filled in
 * last, from the finished size.
 */
#include "controls/imaging/XSaveICON.h"

#include <QtEndian>
#include <algorithm>

namespace cimbra {

namespace {

// The buffer must already reach past the offset, since nothing here grows it. Offsets need no
// alignment.
void Poner16(QByteArray& b, int offset, uint32_t v) {
  qToLittleEndian(static_cast<quint16>(v), b.data() + offset);
}
void Poner32(QByteArray& b, int offset, uint32_t v) { qToLittleEndian(static_cast<quint32>(v), b.data() + offset); }

// Bitmap info header of 40 bytes at `offset`.
void Cabecera(QByteArray& b, int offset, int32_t ancho, int32_t alto, int bits, uint32_t tamanoImagen,
              uint32_t usados, uint32_t importantes) {
  Poner32(b, offset, 40);
  Poner32(b, offset + 4, static_cast<uint32_t>(ancho));
  // Callers pass twice the picture's height, because an icon counts colour and mask rows together:
  // 32 rows are stored as 64.
  Poner32(b, offset + 8, static_cast<uint32_t>(alto));
  Poner16(b, offset + 12, 1);
  Poner16(b, offset + 14, static_cast<uint32_t>(bits));
  Poner32(b, offset + 16, 0);
  Poner32(b, offset + 20, tamanoImagen);
  Poner32(b, offset + 24, 0);
  Poner32(b, offset + 28, 0);
  Poner32(b, offset + 32, usados);
  Poner32(b, offset + 36, importantes);
}

void Directorio(QByteArray& b, int32_t ancho, int32_t alto, uint32_t entradas, int bits) {
  Poner16(b, 0, 0);
  Poner16(b, 2, 1);
  Poner16(b, 4, 1);
  // One byte cannot hold 256, so the format writes that side as 0.
  b[6] = static_cast<char>(ancho >= 256 ? 0 : ancho);
  b[7] = static_cast<char>(alto >= 256 ? 0 : alto);
  b[8] = static_cast<char>(entradas >= 256 ? 0 : entradas);
  b[9] = 0;
  Poner16(b, 10, 1);
  Poner16(b, 12, static_cast<uint32_t>(bits));
  // Everything behind the directory counts as image data, so the buffer must have its final size
  // by now. The 22 is 6 bytes of file header plus one 16-byte entry.
  Poner32(b, 14, static_cast<uint32_t>(b.size() - 22));
  Poner32(b, 18, 22);
}

// The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1 of the row.
void PonerBit(QByteArray& b, qsizetype fila, int x) {
  b[fila + x / 8] = static_cast<char>(static_cast<uint8_t>(b[fila + x / 8]) | (0x80u >> (x % 8)));
}

bool Monocromo(const QImage& icono, QByteArray& bytes) {
  const int32_t w = icono.width(), h = icono.height();
  const int32_t m = DibRowBytes(1, w);
  // The 70 bytes are 22 + 40 + two colour entries of 4. A 32 x 32 icon has 4-byte rows and takes 4
  // * 2 * 32 + 70 = 326 bytes.
  QByteArray b(static_cast<qsizetype>(m) * 2 * h + 70, '\0');
  Cabecera(b, 22, w, 2 * h, 1, 0, 2, 2);
  Poner32(b, 62, 0x00000000u);
  Poner32(b, 66, 0x00FFFFFFu);
  // XOR rows, then AND rows, each bottom-up.
  for (int32_t y = 0; y < h; ++y) {
    const qsizetype xorFila = 70 + static_cast<qsizetype>(h - 1 - y) * m;
    const qsizetype andFila = xorFila + static_cast<qsizetype>(h) * m;
    for (int32_t x = 0; x < w; ++x) {
      const QRgb c = icono.pixel(x, y);
      // A transparent pixel sets only its AND bit; its XOR bit stays 0, so the screen is left
      // unchanged there.
      if (qAlpha(c) == 0) PonerBit(b, andFila, x);
      else if (qGray(c) >= 128) PonerBit(b, xorFila, x);
    }
  }
  Directorio(b, w, h, 2, 1);
  bytes = b;
  return true;
}

}  // namespace

// Three pixels of 24 bits are 72 bits, rounded up to 96, which is 12 bytes.
int32_t DibRowBytes(int32_t bits, int32_t width) { return ((bits * width + 31) & ~31) / 8; }

int32_t FindColour(const std::vector<uint32_t>& lista, uint32_t valor, int32_t count, int32_t& found) {
  int32_t bajo = 1, alto = count;
  while (bajo <= alto) {
    const int32_t medio = (bajo + alto) / 2;
    const uint32_t v = lista[static_cast<std::size_t>(medio - 1)];
    if (v == valor) {
      found = 0;
      return medio;
    }
    if (v < valor) bajo = medio + 1;
    else alto = medio - 1;
  }
  // `bajo` now stands at the first larger value, or one past the end: 25 in {10, 20, 30} gives 3.
  // An empty list gives 1.
  found = -1;
  return bajo;
}

bool IconToBytes(const QImage& icono, QByteArray& bytes) {
  if (icono.isNull()) return false;
  if (icono.format() == QImage::Format_Mono || icono.format() == QImage::Format_MonoLSB)
    return Monocromo(icono, bytes);

  const QImage argb = icono.convertToFormat(QImage::Format_ARGB32);
  // Asked of the source image, because the ARGB32 copy has an alpha channel in any case.
  const bool conAlfa = icono.hasAlphaChannel();
  const int32_t w = argb.width(), h = argb.height();
  // Colour values in bitmap order: bottom-up.
  std::vector<uint32_t> pixeles(static_cast<std::size_t>(w) * h);
  for (int32_t r = 0; r < h; ++r) {
    const auto* fila = reinterpret_cast<const QRgb*>(argb.constScanLine(h - 1 - r));
    // Opaque pixels carry alpha 255 after the conversion; unless it is masked off here, the scan
    // below would choose 32 bits for images without an alpha channel.
    for (int32_t x = 0; x < w; ++x)
      pixeles[static_cast<std::size_t>(r) * w + x] = conAlfa ? fila[x] : (fila[x] & 0x00FFFFFFu);
  }

  int bits = 32;
  std::vector<uint32_t> colores;
  int32_t count = 0;
  // The complement differs from the first pixel, so that pixel is not skipped as a repeat.
  uint32_t anterior = pixeles.empty() ? 0 : ~pixeles[0];
  for (const uint32_t p : pixeles) {
    if (p == anterior) continue;
    anterior = p;
    if (p & 0xFF000000u) {
      bits = 32;
      count = 0;
      break;
    }
    // Once 24 bits are chosen, colours are no longer collected, but the scan goes on because a
    // later pixel with alpha still forces 32 bits.
    if (bits != 32) continue;
    int32_t found = 0;
    const int32_t pos = FindColour(colores, p, count, found);
    if (found == 0) continue;
    // This is the 257th distinct colour. A count of 0 sends the image to the branch without a
    // colour table.
    if (count == 256) {
      bits = 24;
      count = 0;
      continue;
    }
    colores.insert(colores.begin() + (pos - 1), p);
    ++count;
  }

  const int32_t m = DibRowBytes(1, w);
  uint32_t entradas = 0;
  int32_t r = 0;
  QByteArray b;
  if (count >= 1) {
    // The table is written at its full 16 or 256 entries, the unused ones left zero. Five colours
    // at 32 x 32 take 62 + 64 + 32 * (16 + 4) = 766 bytes.
    bits = count <= 16 ? 4 : 8;
    entradas = 1u << bits;
    r = DibRowBytes(bits, w);
    const qsizetype inicio = 62 + 4 * static_cast<qsizetype>(entradas);
    b = QByteArray(inicio + static_cast<qsizetype>(h) * (r + m), '\0');
    Cabecera(b, 22, w, 2 * h, bits, static_cast<uint32_t>(r * h), entradas, static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) Poner32(b, 62 + 4 * i, colores[static_cast<std::size_t>(i)]);
    // The remembered colour and index must match from the start: colores[0] has index 0. Runs of
    // one colour then need no search.
    uint32_t ultimo = colores[0];
    int32_t indice = 0;
    for (int32_t fila = 0; fila < h; ++fila) {
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t p = pixeles[static_cast<std::size_t>(fila) * w + x];
        if (p != ultimo) {
          int32_t found = 0;
          // The search succeeds because the scan above listed each colour; subtracting 1 turns the
          // position into a table index.
          indice = FindColour(colores, p, count, found) - 1;
          ultimo = p;
        }
        const qsizetype o = inicio + static_cast<qsizetype>(fila) * r;
        if (bits == 8) {
          b[o + x] = static_cast<char>(indice);
        } else {
          // Two pixels share a byte, the even one in the high half: indices 3 and 10 give 0x3A.
          const auto previo = static_cast<uint8_t>(b[o + x / 2]);
          b[o + x / 2] = static_cast<char>(x % 2 == 0 ? (previo | (indice << 4)) : (previo | indice));
        }
      }
    }
  } else {
    r = DibRowBytes(bits, w);
    b = QByteArray(62 + static_cast<qsizetype>(h) * (r + m), '\0');
    Cabecera(b, 22, w, 2 * h, bits, static_cast<uint32_t>(r * h), 0, 0);
    for (int32_t fila = 0; fila < h; ++fila) {
      const qsizetype o = 62 + static_cast<qsizetype>(fila) * r;
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t p = pixeles[static_cast<std::size_t>(fila) * w + x];
        if (bits == 32) {
          // Little-endian order puts blue first and alpha last.
          Poner32(b, static_cast<int>(o + 4 * x), p);
        } else {
          b[o + 3 * x] = static_cast<char>(qBlue(p));
          b[o + 3 * x + 1] = static_cast<char>(qGreen(p));
          b[o + 3 * x + 2] = static_cast<char>(qRed(p));
        }
      }
    }
  }
  // The mask: a set bit is a pixel of alpha 0, where the screen shows through.
  const qsizetype mascara = b.size() - static_cast<qsizetype>(h) * m;
  // Without an alpha channel the mask stays zero and the whole icon is opaque.
  if (conAlfa) {
    for (int32_t fila = 0; fila < h; ++fila)
      for (int32_t x = 0; x < w; ++x)
        if (qAlpha(argb.pixel(x, h - 1 - fila)) == 0) PonerBit(b, mascara + static_cast<qsizetype>(fila) * m, x);
  }
  Directorio(b, w, h, entradas, bits);
  bytes = b;
  return true;
}

QImage PictureFromBytes(const QByteArray& bytes) { return QImage::fromData(bytes); }

}  // namespace cimbra
