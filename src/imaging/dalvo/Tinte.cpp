/*
 * Tints an image pixel by pixel from source to destination. Each channel goes through an optional
 * tint step and then an optional multiplier step, both rounded to a 16-bit value, and is clamped
 * to a byte last.
 */
#include "imaging/dalvo/Tinte.h"

namespace cimbra::dalvo {

using imagen::GuardarEntero;
using imagen::Pixeles;

Llamada ColourTintCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, double redTint,
                      double greenTint, double blueTint, double redMultiplier, double greenMultiplier,
                      double blueMultiplier) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // Red, green, blue and their pixel channels.
  const double tinte[3] = {redTint, greenTint, blueTint};
  const double factor[3] = {redMultiplier, greenMultiplier, blueMultiplier};
  const int canal[3] = {2, 1, 0};
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      Extendido v[3];
      for (int i = 0; i < 3; ++i) v[i] = p[canal[i]];
      const uint8_t alfa = p[3];
      // With a tint of 0.5, 100 becomes 177.5 and is stored as 178; a multiplier of 0.5 then makes
      // it 89.
      for (int i = 0; i < 3; ++i)
        if (tinte[i] > 0) v[i] = GuardarEntero<int16_t>(v[i] + tinte[i] * (255 - v[i]));
      for (int i = 0; i < 3; ++i)
        if (factor[i] < 100) v[i] = GuardarEntero<int16_t>(factor[i] * v[i]);
      // Alpha was read beforehand, so source and destination may be the same image.
      uint8_t* q = destino->Pixel(x, y);
      for (int i = 0; i < 3; ++i) q[canal[i]] = imagen::ByteAcotado(v[i]);
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
