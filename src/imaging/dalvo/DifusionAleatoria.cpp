/*
 * Scatters a picture: a target pixel takes its colour from a source pixel at a random offset
 * around its own position. MarcoDistorsion binds the pictures and supplies the composition step,
 * which works on the colour read; the colour is then limited to bytes and stored.
 */
#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

Llamada DiffuseCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                    int32_t height, int16_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                    int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const int32_t q = amount / 2;
  auto& generador = GeneradorDalvo();
  for (int32_t y = 0; y < m->Alto(); ++y)
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      // Two numbers are drawn per pixel, the row's first, even when an offset is dropped later, so
      // the sequence stays in step with the scan.
      const double u1 = generador.Siguiente(), u2 = generador.Siguiente();
      // Subtracting q centres the offset: amount 10 gives q = 5, and u1 = 0.73 gives 7.3 − 5 =
      // 2.3, so 2 rows down.
      int32_t dy = imagen::AEntero<int32_t>(amount * static_cast<Extendido>(u1) - q);
      int32_t dx = imagen::AEntero<int32_t>(amount * static_cast<Extendido>(u2) - q);
      // Each axis falls back to the pixel's own column or row on its own.
      if (static_cast<int64_t>(x) + dx < 0 || static_cast<int64_t>(x) + dx > m->Ancho() - 1) dx = 0;
      if (static_cast<int64_t>(y) + dy < 0 || static_cast<int64_t>(y) + dy > m->Alto() - 1) dy = 0;
      int16_t v[4];
      LeerPixel(m->origen, x + dx, y + dy, v);
      m->composicion.Componer(m->origen, x + dx, y + dy, x, y, v);
      // The target keeps the source's alpha at its own position.
      v[3] = m->origen(3, x, y);
      for (int c = 0; c < 3; ++c) v[c] = static_cast<int16_t>(imagen::ByteAcotado(static_cast<int64_t>(v[c])));
      EscribirPixel(m->destino, x, y, v);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
