// Colour rows packed as the pixel rows of a 24-bit bitmap.
#include <limits>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

Llamada SaveBMPCALC(const Imagen& source, const VistaArreglo<uint8_t>& buffer, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  if (!origen) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  if (W > (std::numeric_limits<int32_t>::max() - 2) / 3) return Llamada::Rechazada;
  // Byte (3x + c, y) by the buffer's own indices; row padding beyond 3·W is left alone.
  const auto filas = imagen::Matriz<uint8_t>::Enlazar(buffer, 0, 3 * W - 1, 0, H - 1);
  if (!filas) return Llamada::Rechazada;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      for (int c = 0; c < 3; ++c) (*filas)(3 * x + c, y) = p[c];
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
