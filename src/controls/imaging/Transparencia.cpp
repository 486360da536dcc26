/*
 * Alpha-blends a bottom-up BGRA picture onto a background held as 24-bit bottom-up rows. The
 * result buffer first receives the background, either the solid colour from FillBackground or the
 * box's pixels, and the blend loop then mixes the source into it in place. The box is enlarged
 * before its pixels are read, so a call can change its size.
 */
#include "controls/imaging/Transparencia.h"

#include <QImage>
#include <algorithm>
#include <cstring>

#include "controls/imaging/CBitmap.h"
#include "controls/imaging/Conversiones.h"
#include "controls/imaging/SuperficieImagen.h"

namespace cimbra {

void FillBackground(std::vector<uint8_t>& buffer, uint32_t color, std::size_t paso, uint32_t width) {
  // Red is the low byte: 0x00D8E9EC gives 236, 233 and 216, stored below as 216, 233, 236.
  const auto r = static_cast<uint8_t>(color & 0xFF);
  const auto g = static_cast<uint8_t>((color >> 8) & 0xFF);
  const auto b = static_cast<uint8_t>((color >> 16) & 0xFF);
  if (r == g && g == b) {
    std::fill(buffer.begin(), buffer.end(), r);
    return;
  }
  // A zero stride would divide by zero in the row count.
  if (paso == 0) return;
  const std::size_t filas = buffer.size() / paso;
  for (std::size_t f = 0; f < filas; ++f) {
    uint8_t* p = buffer.data() + f * paso;
    for (uint32_t c = 0; c < width && 3 * static_cast<std::size_t>(c) + 2 < paso; ++c) {
      p[3 * c] = b;
      p[3 * c + 1] = g;
      p[3 * c + 2] = r;
    }
  }
}

std::vector<uint8_t> BlendWithBackground(SuperficieImagen* fondo, const std::vector<uint8_t>& fuente,
                                         uint32_t width, uint32_t height, int x, int y,
                                         uint32_t colorSolido) {
  const std::size_t paso = DibStride(24, width);
  // The zeros matter: pixels that no background reaches stay black.
  std::vector<uint8_t> resultado(paso * height);
  if (!fondo) {
    FillBackground(resultado, colorSolido, paso, width);
  } else {
    QSize tamano = fondo->Tamano();
    const QSize necesario = PixelsToTwips(QSize(static_cast<int>(width), static_cast<int>(height)));
    bool cambiar = false;
    if (tamano.width() < necesario.width()) {
      tamano.setWidth(necesario.width() + 100);
      cambiar = true;
    }
    if (tamano.height() < necesario.height()) {
      tamano.setHeight(necesario.height() + 100);
      cambiar = true;
    }
    // Resizing has to precede Copiar, which reads the area the picture will cover.
    if (cambiar) fondo->FijarTamano(tamano);
    const QImage copia = fondo->Copiar(QRect(x, y, static_cast<int>(width), static_cast<int>(height)));
    if (!copia.isNull()) {
      const QImage bgr = copia.convertToFormat(QImage::Format_BGR888);
      const std::size_t bytes = std::min<std::size_t>(3 * static_cast<std::size_t>(width),
                                                      static_cast<std::size_t>(bgr.bytesPerLine()));
      const uint32_t filas = std::min<uint32_t>(height, static_cast<uint32_t>(bgr.height()));
      // The copy is top-down and the buffer bottom-up: with height 3, copy row 0 lands in row 2.
      // The limits above keep memcpy inside both images if the copy is smaller than requested.
      for (uint32_t r = 0; r < filas; ++r)
        std::memcpy(resultado.data() + (height - 1 - r) * paso, bgr.constScanLine(static_cast<int>(r)), bytes);
    }
  }

  for (uint32_t r = 0; r < height; ++r) {
    for (uint32_t c = 0; c < width; ++c) {
      const std::size_t si = (static_cast<std::size_t>(r) * width + c) * 4;
      // Where the source is too short, the background stays unblended.
      if (si + 3 >= fuente.size()) break;
      const uint8_t* s = fuente.data() + si;
      uint8_t* g = resultado.data() + r * paso + 3 * static_cast<std::size_t>(c);
      const unsigned a = s[3];
      if (a == 255) {
        g[0] = s[0];
        g[1] = s[1];
        g[2] = s[2];
      } else if (a != 0) {
        // Adding 255 before dividing by 256 leaves a colour unchanged over an equal background,
        // even 255. Source 200 with alpha 128 over 100 gives (25600 + 12700 + 255) / 256 = 150.
        for (int k = 0; k < 3; ++k) g[k] = static_cast<uint8_t>((s[k] * a + g[k] * (255 - a) + 255) / 256);
      }
    }
  }
  return resultado;
}

}  // namespace cimbra
