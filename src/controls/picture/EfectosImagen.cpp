#include "controls/picture/EfectosImagen.h"

#include <algorithm>
#include <cmath>

namespace cimbra {

namespace {
// Whole number nearest, halves to the even neighbour.
int Cerca(double v) { return int(std::nearbyint(v)); }
}  // namespace

bool EfectoDisponible(int efecto) { return efecto >= 0 && efecto <= 3; }

QImage AplicarEfecto(const QImage& imagen, int efecto, int factorBlancoNegro) {
  QImage r = imagen.convertToFormat(QImage::Format_RGB32);
  const int w = r.width();
  const int h = r.height();
  switch (efecto) {
    case GreyScaleEffect:
      for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const QRgb p = fila[x];
          const int g = Cerca(0.59 * qGreen(p) + 0.3 * qRed(p) + 0.11 * qBlue(p));
          fila[x] = qRgb(g, g, g);
        }
      }
      break;
    case BlackWhiteEffect:
      for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const QRgb p = fila[x];
          const int l = Cerca(0.222 * qRed(p) + 0.707 * qGreen(p) + 0.071 * qBlue(p));
          const int v = l < factorBlancoNegro ? 0 : 255;
          fila[x] = qRgb(v, v, v);
        }
      }
      break;
    case SharpenEffect: {
      // v = 2P - Q against the pixel one row up and one column left, limited to 0..255. Pixels
      // without that neighbour repeat the last result (black before the first one).
      const QImage fuente = r.copy();
      int corriente[3] = {0, 0, 0};
      for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
        const auto* arriba = y > 0 ? reinterpret_cast<const QRgb*>(fuente.constScanLine(y - 1)) : nullptr;
        const auto* propia = reinterpret_cast<const QRgb*>(fuente.constScanLine(y));
        for (int x = 0; x < w; ++x) {
          if (arriba && x > 0) {
            const QRgb p = propia[x];
            const QRgb q = arriba[x - 1];
            corriente[0] = std::clamp(2 * qRed(p) - qRed(q), 0, 255);
            corriente[1] = std::clamp(2 * qGreen(p) - qGreen(q), 0, 255);
            corriente[2] = std::clamp(2 * qBlue(p) - qBlue(q), 0, 255);
          }
          fila[x] = qRgb(corriente[0], corriente[1], corriente[2]);
        }
      }
      break;
    }
    default:
      break;
  }
  return r;
}

}  // namespace cimbra
