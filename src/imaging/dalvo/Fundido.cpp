/*
 * Smears bright pixels vertically, upwards in row index for a negative count and downwards for a
 * positive one. The source, first merged with the background when composition is active, stays
 * fixed as the reference, while the target is reworked in place by passes whose partner row lies
 * one row farther away each time.
 */
#include <algorithm>
#include <cstdlib>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

Llamada MeltCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double passes, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t W = m->Ancho(), H = m->Alto();
  if (m->composicion.Activa())
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        int16_t v[4];
        LeerPixel(m->origen, x, y, v);
        m->composicion.Componer(m->origen, x, y, x, y, v);
        // The composed pixel goes back into the source as well, because the passes compare against
        // the source; the caller's source picture is therefore changed.
        EscribirPixel(m->origen, x, y, v);
        EscribirPixel(m->destino, x, y, v);
      }
  const int64_t n = imagen::AEntero<int32_t>(passes);
  // Passes from the height on have no partner row: they change nothing.
  const int64_t pasadas = std::min<int64_t>(std::llabs(n), H);
  // A partner replaces the target pixel when it is heavier than the source pixel there.
  auto pasar = [&](int32_t x, int32_t y, int32_t yPareja) {
    const uint8_t* s = m->origen.Pixel(x, y);
    const uint8_t* t = m->destino.Pixel(x, yPareja);
    // All four bytes count, alpha included, so the sum stays within ±1020. The test uses the
    // source, not the current target: a source sum of 100 accepts a partner of 300 in one pass and
    // may still be replaced by one of 150 in the next.
    const int16_t diferencia = static_cast<int16_t>((s[0] - t[0]) + (s[1] - t[1]) + (s[2] - t[2]) + (s[3] - t[3]));
    if (diferencia < 0) {
      uint8_t* d = m->destino.Pixel(x, y);
      const uint8_t copia[4] = {t[0], t[1], t[2], t[3]};
      d[0] = copia[0], d[1] = copia[1], d[2] = copia[2], d[3] = copia[3];
    }
  };
  for (int32_t k = 1; k <= pasadas; ++k) {
    if (n > 0) {
      // Rows run towards their partners, so row y + k has not yet been rewritten in this pass. The
      // other order would carry one pixel through several rows at once; the negative branch
      // mirrors this.
      for (int32_t y = 0; y <= H - 1 - k; ++y)
        for (int32_t x = 0; x < W; ++x) pasar(x, y, y + k);
    } else {
      for (int32_t y = H - 1; y >= k; --y)
        for (int32_t x = 0; x < W; ++x) pasar(x, y, y - k);
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
