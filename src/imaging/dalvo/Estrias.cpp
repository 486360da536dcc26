/*
 * Imitates fluted glass by sampling the source at a position that runs twice as fast as the target
 * position inside each flute, then jumps back at the next one. The three exported variants choose
 * the axis, and the shared routine prepares the frame, turns density into a flute width and asks
 * the frame for one sample per target pixel. Target pixels whose source position falls outside the
 * picture get no sample.
 */
#include <cmath>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

enum class EjeEstrias { Horizontal, Vertical, Ambos };

Llamada EstriasComun(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, double density, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha, EjeEstrias eje) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  // Density 5 gives P = 12. A density of −1 gives 0, rejected below; lower ones make P negative,
  // and the flute width is then raised to 1.
  const int32_t P = imagen::AEntero<int32_t>(2 + 2 * static_cast<Extendido>(density));
  // No flute count, no finite flute width.
  if (!m || P == 0) return Llamada::Rechazada;
  const int32_t W = m->Ancho(), H = m->Alto();
  if (eje == EjeEstrias::Ambos) {
    // These are integer divisions, so the flute width is whole here, while the single-axis width
    // below keeps its fraction: 99 / 12 is 8 here and 8.25 there.
    double fx = (W - 1) / P, fy = (H - 1) / P;
    if (fx < 1) fx = 1;
    if (fy < 1) fy = 1;
    for (int32_t x = 0; x < W; ++x)
      for (int32_t y = 0; y < H; ++y) {
        const double sy = static_cast<double>(y + static_cast<Extendido>(std::fmod(y, fy)) - fy / 2);
        // With fx = 20, x = 20 samples 10, x = 25 samples 20 and x = 39 samples 48: each flute
        // shows about twice its own width, centred on itself, and overlaps its neighbours'
        // content.
        const double sx = static_cast<double>(x + static_cast<Extendido>(std::fmod(x, fx)) - fx / 2);
        if (PosicionDentro(sy, H - 1) && PosicionDentro(sx, W - 1))
          m->Muestra(PixelMasCercano(sx), PixelMasCercano(sy), x, y, x, y);
      }
    return Llamada::Hecha;
  }
  // Both single-axis flutes take their width from the height.
  double f = static_cast<double>((static_cast<Extendido>(height) - 1) / P);
  // At width 1 the remainder of a whole coordinate is 0, so the flutes vanish instead of dividing
  // by a tiny or negative period.
  if (f < 1) f = 1;
  if (eje == EjeEstrias::Horizontal) {
    for (int32_t x = 0; x < W; ++x)
      for (int32_t y = 0; y < H; ++y) {
        // There is no half-flute shift here, unlike the vertical case: with f = 20, row 25 samples
        // row 30. Row 0 gives sy = 0 and fails the test below, so it gets no sample.
        const double sy = static_cast<double>(y + static_cast<Extendido>(std::fmod(y, f)));
        if (sy > 0 && sy <= H - 1) m->Muestra(x, PixelMasCercano(sy), x, y, x, y);
      }
  } else {
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        // The shift by f / 2 makes sx negative in the first half flute's early columns; with f =
        // 20, columns 0 to 5 are skipped and column 6 samples 2.
        const double sx = static_cast<double>(x + static_cast<Extendido>(std::fmod(x, f)) - f / 2);
        if (sx > 0 && sx <= W - 1) m->Muestra(PixelMasCercano(sx), y, x, y, x, y);
      }
  }
  return Llamada::Hecha;
}

}  // namespace

Llamada FluteHorzCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double density, int32_t /*reserved*/, int32_t fillColor,
                      uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  return EstriasComun(source, target, background, width, height, density, fillColor, keepTransparency, composeMode,
                      useAlpha, EjeEstrias::Horizontal);
}

Llamada FluteVertCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double density, int32_t /*reserved*/, int32_t fillColor,
                      uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  return EstriasComun(source, target, background, width, height, density, fillColor, keepTransparency, composeMode,
                      useAlpha, EjeEstrias::Vertical);
}

Llamada FluteHVCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                    int32_t height, double density, int32_t /*reserved*/, int32_t fillColor, uint8_t keepTransparency,
                    uint8_t composeMode, int16_t useAlpha) {
  return EstriasComun(source, target, background, width, height, density, fillColor, keepTransparency, composeMode,
                      useAlpha, EjeEstrias::Ambos);
}

}  // namespace cimbra::dalvo
