/*
 * Builds QImages from rows in device-independent bitmap layout and draws them into a picture box.
 * The palette methods fill three colour tables, and each indexed CreateDib copies its table into
 * the image, so a palette must be loaded before the bitmap that uses it. The finished image waits
 * in pendiente_, where a further CreateDib replaces it, until DrawDib paints it and empties the
 * slot.
 */
#include "controls/imaging/CBitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "controls/imaging/Conversiones.h"
#include "controls/imaging/SuperficieImagen.h"

namespace cimbra {

namespace {

// Every entry of the table is written: those without a full red, green, blue triple in paleta turn
// black, and bytes beyond N entries are ignored. Seven bytes fill two entries and blacken the
// rest, so nothing of an earlier palette survives.
template <std::size_t N>
void CargarPaleta(std::array<QRgb, N>& tabla, const std::vector<uint8_t>& paleta) {
  for (std::size_t i = 0; i < N; ++i) {
    tabla[i] = 3 * i + 2 < paleta.size() ? qRgb(paleta[3 * i], paleta[3 * i + 1], paleta[3 * i + 2])
                                          : qRgb(0, 0, 0);
  }
}

// Rows of `paso` bytes into the image's scan lines, the last row first when bottom-up.
void CopiarFilas(QImage& imagen, const std::vector<uint8_t>& filas, std::size_t paso, bool topDown) {
  const std::size_t alto = static_cast<std::size_t>(imagen.height());
  // The smaller of the two row lengths bounds the copy, so it cannot run past a scan line.
  const std::size_t bytes = std::min<std::size_t>(paso, static_cast<std::size_t>(imagen.bytesPerLine()));
  for (std::size_t r = 0; r < alto; ++r) {
    uchar* destino = imagen.scanLine(static_cast<int>(topDown ? r : alto - 1 - r));
    const std::size_t inicio = r * paso;
    // A new QImage has uninitialised pixels, so whatever the input lacks must be zeroed. With a
    // stride of 8, three rows and 20 bytes, the third row gets 4 bytes of data and 4 zeros.
    if (inicio >= filas.size()) {
      std::memset(destino, 0, bytes);
      continue;
    }
    const std::size_t n = std::min(bytes, filas.size() - inicio);
    std::memcpy(destino, filas.data() + inicio, n);
    if (n < bytes) std::memset(destino + n, 0, bytes - n);
  }
}

}  // namespace

QSize PixelsToTwips(const QSize& pixeles) {
  return {pixeles.width() * kTwipsPorPixel, pixeles.height() * kTwipsPorPixel};
}

QSize TwipsToPixels(const QSize& twips) {
  // Dividing as double lets the result round to the nearest pixel instead of truncating: 22 twips
  // give 1, 23 give 2.
  return {static_cast<int>(std::nearbyint(twips.width() / static_cast<double>(kTwipsPorPixel))),
          static_cast<int>(std::nearbyint(twips.height() / static_cast<double>(kTwipsPorPixel)))};
}

CBitmap::CBitmap() {
  tabla2_.fill(qRgb(0, 0, 0));
  tabla16_.fill(qRgb(0, 0, 0));
  tabla256_.fill(qRgb(0, 0, 0));
}

std::vector<uint8_t> CBitmap::GreyRamp(int depth, bool flag) {
  const int n = depth >= 8 ? 256 : 1 << std::max(depth, 0);
  // A depth of 0 or less gives one level; leaving here avoids dividing by zero in the step below.
  if (n < 2) return {};
  // The step is exact for depths 1, 2, 4 and 8 (255, 85, 17 and 1), so their last level is full
  // white. Depth 3 rounds 36.43 to 36 and ends at 252.
  const int paso = static_cast<int>(std::nearbyint(255.0 / (n - 1)));
  std::vector<uint8_t> niveles(3 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto g = static_cast<uint8_t>(std::min(255, i * paso));
    niveles[3 * i] = niveles[3 * i + 1] = niveles[3 * i + 2] = g;
  }
  // Depth 1 without the flag, and depth 16, change no table; their levels are just returned.
  const bool tabla256 = depth == 2 || depth == 8 || ((depth == 1 || depth == 4) && flag);
  for (int i = 0; i < n; ++i) {
    const QRgb c = qRgb(niveles[3 * i], niveles[3 * i], niveles[3 * i]);
    if (tabla256) tabla256_[i] = c;
    else if (depth == 4) tabla16_[i] = c;
  }
  return niveles;
}

void CBitmap::SetMonoPalette() {
  tabla2_[0] = qRgb(0, 0, 0);
  tabla2_[1] = qRgb(255, 255, 255);
}

void CBitmap::LoadMonoPalette(const std::vector<uint8_t>& paleta) {
  // Six bytes are exactly two colours; any other length falls back to black and white.
  if (paleta.size() == 6) CargarPaleta(tabla2_, paleta);
  else SetMonoPalette();
}

void CBitmap::LoadPalette16(const std::vector<uint8_t>& paleta) { CargarPaleta(tabla16_, paleta); }

void CBitmap::LoadPalette256(const std::vector<uint8_t>& paleta) { CargarPaleta(tabla256_, paleta); }

void CBitmap::CreateDib1(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown) {
  // Clearing first means that a zero size or a failed allocation leaves no bitmap pending, rather
  // than the previous one.
  pendiente_ = QImage();
  if (width == 0 || height == 0) return;
  QImage imagen(static_cast<int>(width), static_cast<int>(height), QImage::Format_Mono);
  if (imagen.isNull()) return;
  // Format_Mono keeps the leftmost pixel in the highest bit, as the bitmap rows do, so bytes are
  // copied unchanged.
  CopiarFilas(imagen, filas, DibStride(1, width), topDown);
  imagen.setColorTable(QList<QRgb>(tabla2_.begin(), tabla2_.end()));
  pendiente_ = imagen;
}

void CBitmap::CreateDib4(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown) {
  pendiente_ = QImage();
  if (width == 0 || height == 0) return;
  // Qt has no 4-bit layout: the nibbles become bytes of an 8-bit image.
  QImage imagen(static_cast<int>(width), static_cast<int>(height), QImage::Format_Indexed8);
  if (imagen.isNull()) return;
  const std::size_t paso = DibStride(4, width);
  for (uint32_t r = 0; r < height; ++r) {
    uchar* destino = imagen.scanLine(static_cast<int>(topDown ? r : height - 1 - r));
    for (uint32_t x = 0; x < width; ++x) {
      // Two pixels share a byte, the left one in the high nibble: 0x5A gives indices 5 and 10.
      // Bytes past the end of filas read as index 0.
      const std::size_t i = r * paso + x / 2;
      const uint8_t b = i < filas.size() ? filas[i] : 0;
      destino[x] = (x % 2 == 0) ? b >> 4 : b & 15;
    }
  }
  imagen.setColorTable(QList<QRgb>(tabla16_.begin(), tabla16_.end()));
  pendiente_ = imagen;
}

void CBitmap::CreateDib8(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown) {
  pendiente_ = QImage();
  if (width == 0 || height == 0) return;
  QImage imagen(static_cast<int>(width), static_cast<int>(height), QImage::Format_Indexed8);
  if (imagen.isNull()) return;
  CopiarFilas(imagen, filas, DibStride(8, width), topDown);
  imagen.setColorTable(QList<QRgb>(tabla256_.begin(), tabla256_.end()));
  pendiente_ = imagen;
}

void CBitmap::CreateDibTrueColour(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height,
                                  bool topDown, int bits) {
  pendiente_ = QImage();
  if (width == 0 || height == 0) return;
  // A 32-bit bitmap is drawn by a plain copy: its alpha has no effect.
  QImage imagen(static_cast<int>(width), static_cast<int>(height),
                bits == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
  if (imagen.isNull()) return;
  CopiarFilas(imagen, filas, DibStride(bits, width), topDown);
  if (bits == 32) {
    // Format_RGB32 expects 0xFF in the top byte. Zero-filled rows get it too, so missing data
    // shows as opaque black.
    for (int y = 0; y < imagen.height(); ++y) {
      auto* p = reinterpret_cast<QRgb*>(imagen.scanLine(y));
      for (int x = 0; x < imagen.width(); ++x) p[x] |= 0xFF000000u;
    }
  }
  pendiente_ = imagen;
}

void CBitmap::CreateDibTrueColour(std::vector<uint8_t>&& filas, uint32_t width, uint32_t height, bool topDown,
                                  int bits) {
  const std::size_t paso = DibStride(bits, width);
  // The buffer is taken over only when it can serve as pixels unchanged: top-down, 24 or 32 bits,
  // dimensions that fit an int and enough bytes for all rows. Otherwise the copying overload does
  // the work and the caller's vector keeps its contents.
  if (!topDown || width == 0 || height == 0 || width > INT_MAX || height > INT_MAX || filas.size() < paso * height ||
      (bits != 24 && bits != 32)) {
    CreateDibTrueColour(static_cast<const std::vector<uint8_t>&>(filas), width, height, topDown, bits);
    return;
  }
  // Rows already in the bitmap's layout: the image takes the buffer instead of a copy of it.
  auto* dueno = new std::vector<uint8_t>(std::move(filas));
  pendiente_ = QImage(
      dueno->data(), static_cast<int>(width), static_cast<int>(height), static_cast<qsizetype>(paso),
      bits == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888,
      [](void* p) { delete static_cast<std::vector<uint8_t>*>(p); }, dueno);
  // A null image has not taken ownership, so the vector is deleted here.
  if (pendiente_.isNull()) {
    delete dueno;
    return;
  }
  if (bits == 32)
    for (std::size_t i = 3; i < dueno->size(); i += 4) (*dueno)[i] = 0xFF;
}

void CBitmap::DrawDib(uint32_t width, uint32_t height, SuperficieImagen* caja, int x, int y, bool setToBG) {
  if (caja) {
    caja->Limpiar();
    const QSize pixeles(static_cast<int>(width), static_cast<int>(height));
    if (!setToBG) {
      caja->FijarTamano(PixelsToTwips(pixeles));
      // A border keeps the inner area at the picture's size.
      const QSize borde = caja->Tamano() - caja->TamanoInterior();
      if (!borde.isNull()) caja->FijarTamano(caja->Tamano() + borde);
    }
    if (!pendiente_.isNull()) caja->Pintar(pendiente_, QRect(QPoint(x, y), pixeles));
  }
  // The bitmap is dropped even when caja is null or nothing was painted.
  pendiente_ = QImage();
}

}  // namespace cimbra
