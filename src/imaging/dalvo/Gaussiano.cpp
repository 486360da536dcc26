/*
 * Runs a 5×5 convolution from source to destination, copies the result back so that the next pass
 * starts from it, and stops early once nothing changes. The frame is filled only after the last
 * pass, in the destination alone, so the source serves as working storage and ends without that
 * fill.
 */
#include "imaging/dalvo/Gaussiano.h"

namespace cimbra::dalvo {

using imagen::Matriz;
using imagen::Pixeles;

Llamada GaussianBlurP(const Imagen& source, const Imagen& destination, const VistaArreglo<const int32_t>& kernel,
                      int32_t width, int32_t height, const int32_t& passes, int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const auto nucleo = Matriz<const int32_t>::Enlazar(kernel, -2, 2, -2, 2);
  if (!origen || !destino || !nucleo) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  const int32_t N = passes;

  for (int32_t pasada = 1; pasada <= N; ++pasada) {
    bool cambio = false;
    // The kernel reaches two pixels each way, so only the interior is computed. The destination's
    // own frame is copied back below and feeds the second and later passes.
    for (int32_t y = 2; y <= H - 3; ++y)
      for (int32_t x = 2; x <= W - 3; ++x) {
        int64_t suma[4] = {0, 0, 0, 0};
        for (int32_t dy = -2; dy <= 2; ++dy)
          for (int32_t dx = -2; dx <= 2; ++dx) {
            const int64_t peso = (*nucleo)(dx, dy);
            const uint8_t* p = origen->Pixel(x + dx, y + dy);
            for (int c = 0; c < 4; ++c) suma[c] += p[c] * peso;
          }
        uint8_t* q = destino->Pixel(x, y);
        for (int c = 0; c < 4; ++c) {
          // The 64-bit sum holds 25 products of a byte and any 32-bit weight. Division truncates:
          // 27300 gives 100, 27299 gives 99.
          const uint8_t v = imagen::ByteAcotado(suma[c] / 273);
          cambio |= q[c] != v;
          q[c] = v;
        }
      }
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        const uint8_t* q = destino->Pixel(x, y);
        uint8_t* p = origen->Pixel(x, y);
        // The comparison comes before the copy; reversed, it would not see a change.
        for (int c = 0; c < 4; ++c) cambio |= p[c] != q[c], p[c] = q[c];
      }
    // A pass that changed neither array leaves every later pass the same work.
    if (!cambio) break;
  }

  const Pixeles& d = *destino;
  if (W >= 3)
    for (int32_t y = 1; y <= H - 2; ++y) {
      // Columns go first because the row fill below reads row 2 at x = 1, which this loop has just
      // set. The four corner pixels and the alpha bytes are left as they were.
      for (int c = 0; c < 3; ++c) d(c, 0, y) = d(c, 1, y) = d(c, 2, y);
      for (int c = 0; c < 3; ++c) d(c, W - 1, y) = d(c, W - 2, y) = d(c, W - 3, y);
    }
  if (H >= 3)
    for (int32_t x = 1; x <= W - 2; ++x) {
      for (int c = 0; c < 3; ++c) d(c, x, 0) = d(c, x, 1) = d(c, x, 2);
      for (int c = 0; c < 3; ++c) d(c, x, H - 1) = d(c, x, H - 2) = d(c, x, H - 3);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
