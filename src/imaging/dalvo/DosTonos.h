#pragma once
// What the two-tone effects (error diffusion, halftone, ordered dithering) paint
// into a bright or a dark pixel, and the block mean of a grey map.
#include <optional>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

struct PinturaDosTonos {
  int16_t claro[3]{}, oscuro[3]{};  // blue, green, red of the bright and dark colours
  uint8_t modo = 0;                 // 0..5; any other paints nothing
  // The fill image (mode 1) and the alternate image (modes 2 and 3 with the
  // use-image flag −1); empty when the mode does not read them.
  std::optional<imagen::Pixeles> relleno, alterna;

  // Binds what the mode reads; nullopt when a picture it reads does not cover W × H.
  static std::optional<PinturaDosTonos> Preparar(const Imagen& fill, const Imagen& alternate, int32_t width,
                                                 int32_t height, int32_t brightColour, int32_t darkColour,
                                                 uint8_t modo, int16_t useImage);

  // Channels 0..2 of destino(x, y) for a bright or a dark pixel; origen's pixel
  // is read before anything is written, so both may be one array.
  void Pintar(const imagen::Pixeles& origen, const imagen::Pixeles& destino, int32_t x, int32_t y,
              bool brillante) const;
};

// Mean of the map's cells y0..y0+alto−1, x0..x0+ancho−1 (row first), truncated;
// cells outside the map count as 0 and the divisor stays ancho × alto.
void BlockMean(const VistaArreglo<const int32_t>& mapa, int32_t y0, int32_t x0, int16_t ancho, int16_t alto,
               int32_t& resultado);

}  // namespace cimbra::dalvo
