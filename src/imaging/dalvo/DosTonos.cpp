/*
 * Decides what a two-tone effect stores in a bright or a dark pixel, and averages blocks of a grey
 * map. Preparar runs before the pixel loop: it splits both colours into channels and binds the
 * images the mode reads, so that Pintar can use them without binding again. Pintar picks by mode
 * and by the bright flag and leaves alpha to its caller. BlockMean shares no state with the paint.
 */
#include "imaging/dalvo/DosTonos.h"

#include <algorithm>

namespace cimbra::dalvo {

using imagen::Pixeles;

std::optional<PinturaDosTonos> PinturaDosTonos::Preparar(const Imagen& fill, const Imagen& alternate,
                                                         int32_t width, int32_t height, int32_t brightColour,
                                                         int32_t darkColour, uint8_t modo, int16_t useImage) {
  PinturaDosTonos p;
  p.modo = modo;
  imagen::SplitRGB(brightColour, p.claro[2], p.claro[1], p.claro[0]);
  imagen::SplitRGB(darkColour, p.oscuro[2], p.oscuro[1], p.oscuro[0]);
  if (modo == 1) {
    p.relleno = Pixeles::Enlazar(fill, width, height);
    if (!p.relleno) return std::nullopt;
  }
  // Only −1 sets the flag.
  if ((modo == 2 || modo == 3) && useImage == -1) {
    // While alterna stays empty, modes 2 and 3 paint just as mode 0 does.
    p.alterna = Pixeles::Enlazar(alternate, width, height);
    if (!p.alterna) return std::nullopt;
  }
  return p;
}

void PinturaDosTonos::Pintar(const Pixeles& origen, const Pixeles& destino, int32_t x, int32_t y,
                             bool brillante) const {
  uint8_t* q = destino.Pixel(x, y);
  auto color = [q](const int16_t* c) {
    q[0] = static_cast<uint8_t>(c[0]), q[1] = static_cast<uint8_t>(c[1]), q[2] = static_cast<uint8_t>(c[2]);
  };
  switch (modo) {
    case 0: color(brillante ? claro : oscuro); break;
    case 1:
      if (brillante)
        std::copy_n(relleno->Pixel(x, y), 3, q);
      else
        color(oscuro);
      break;
    case 2:
      if (brillante && alterna)
        std::copy_n(alterna->Pixel(x, y), 3, q);
      else
        color(brillante ? claro : oscuro);
      break;
    case 3:
      if (!brillante && alterna)
        std::copy_n(alterna->Pixel(x, y), 3, q);
      else
        color(brillante ? claro : oscuro);
      break;
    case 4: {
      const uint8_t* p = origen.Pixel(x, y);
      const int16_t azul = p[0], verde = p[1], rojo = p[2];
      if (brillante) {
        q[0] = static_cast<uint8_t>(azul), q[1] = static_cast<uint8_t>(verde), q[2] = static_cast<uint8_t>(rojo);
      } else {
        int16_t c[3];
        // The packed colour has red in the low byte: red 200, green 100, blue 90 give 200 + 25600
        // + 5898240 = 5924040. SplitRGB hands red to c[2], the blue, green, red order that color
        // expects.
        imagen::SplitRGB(imagen::AddToChannels(rojo + 256 * verde + 65536 * azul, -80), c[2], c[1], c[0]);
        color(c);
      }
      break;
    }
    case 5:
      if (brillante) {
        color(claro);
      } else {
        const uint8_t* p = origen.Pixel(x, y);
        const int16_t canal[3] = {p[0], p[1], p[2]};
        const int16_t media =
            imagen::AEntero<int16_t>(static_cast<Extendido>(canal[1] + canal[2] + canal[0]) / 3);
        int16_t nuevo[3];
        for (int c = 0; c < 3; ++c) {
          // Stretches the channel's distance from the mean by half. Channels 40, 100, 160 have
          // mean 100 and become 10, 100, 190; 0, 0, 255 have mean 85 and give −42 and 340, hence
          // the clamp.
          nuevo[c] = imagen::AEntero<int16_t>(1.5L * (canal[c] - media) + media);
          imagen::ClampByteInt(nuevo[c]);
        }
        color(nuevo);
      }
      break;
    default: break;
  }
}

void BlockMean(const VistaArreglo<const int32_t>& mapa, int32_t y0, int32_t x0, int16_t ancho, int16_t alto,
               int32_t& resultado) {
  int64_t suma = 0, cuenta = 0;
  const bool valido = mapa.rango == 2 && imagen::enlace::Elementos(mapa) >= 0;
  // Bounds are inclusive and held in 64 bits, so a block near the int32_t limits cannot wrap. The
  // first dimension is x and is contiguous in memory.
  const int64_t minX = mapa.dims[0].inferior, minY = mapa.dims[1].inferior;
  const int64_t maxX = minX + mapa.dims[0].extension - 1, maxY = minY + mapa.dims[1].extension - 1;
  for (int64_t y = y0; y < static_cast<int64_t>(y0) + alto; ++y)
    for (int64_t x = x0; x < static_cast<int64_t>(x0) + ancho; ++x) {
      // Cells outside the map count as 0 (the original tested the upper bounds only).
      if (valido && x >= minX && x <= maxX && y >= minY && y <= maxY)
        suma += mapa.datos[(x - minX) + (y - minY) * mapa.dims[0].extension];
      ++cuenta;
    }
  // A zero or negative side leaves the loops unrun and yields 0. A 2 × 2 block with cells 10, 20,
  // 31 and one outside the map gives 61 / 4 = 15.
  resultado = cuenta == 0 ? 0 : static_cast<int32_t>(suma / cuenta);
}

}  // namespace cimbra::dalvo
