/*
 * Blends a fixed tint or an overlay image into a source, or recolours it by hue, and separately
 * sets a whole image opaque. The blend works through three lookup tables, one per channel, each
 * filled from its percentage before the pixels are visited. The mode is resolved up front, and the
 * lambda handed to RecorrerPuntos picks the branch for each pixel.
 */
#include <array>
#include <memory>
#include <new>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

namespace {

// Mixing table M(i, j) = (p·j + (100 − p)·i) / 100, low 8 bits of the truncated quotient.
using TablaMezclaTinte = std::array<uint8_t, 256 * 256>;

// i is the image channel and j the tint: p = 25, i = 200, j = 100 gives (2500 + 15000) / 100 =
// 175. A percentage outside 0..100 can leave the byte range and wraps: p = 200, i = 0, j = 200
// gives 400, kept as 144.
void TinteLlenarTabla(TablaMezclaTinte& t, int16_t p) {
  const int16_t resto = static_cast<int16_t>(100 - p);
  for (int32_t i = 0; i < 256; ++i)
    for (int32_t j = 0; j < 256; ++j)
      t[static_cast<std::size_t>(i) * 256 + j] = imagen::ByteBajo(static_cast<int64_t>((p * j + resto * i) / 100));
}

uint8_t TinteMezclar(const TablaMezclaTinte& t, int32_t i, int32_t j) { return t[static_cast<std::size_t>(i) * 256 + j]; }

}  // namespace

Llamada AddTransparencyCALCP(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                             int32_t height, int16_t tintMode, int16_t percentBlue, int16_t percentGreen,
                             int16_t percentRed, int16_t tintRed, int16_t tintGreen, int16_t tintBlue,
                             uint8_t colorize, int16_t tintHue) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // A tintMode other than 0, 1 or 2 selects no branch, leaving the pixel to the clamps alone.
  const bool conTinte = tintMode == 0 || (tintMode == 1 && colorize == 0);
  const bool colorear = tintMode == 1 && colorize != 0;
  std::optional<imagen::Pixeles> segunda;
  if (tintMode == 2) {
    segunda = imagen::Pixeles::Enlazar(overlay, width, height);
    if (!segunda) return Llamada::Rechazada;
  }
  // The tint indexes the tables, which hold 0..255 only.
  auto fuera = [](int16_t v) { return v < 0 || v > 255; };
  if (conTinte && (fuera(tintRed) || fuera(tintGreen) || fuera(tintBlue))) return Llamada::Rechazada;
  // The three tables take 196608 bytes, so they live on the heap instead of the stack.
  std::unique_ptr<std::array<TablaMezclaTinte, 3>> tablas;
  try {
    tablas = std::make_unique<std::array<TablaMezclaTinte, 3>>();
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  auto& [MB, MG, MR] = *tablas;
  TinteLlenarTabla(MB, percentBlue);
  TinteLlenarTabla(MG, percentGreen);
  TinteLlenarTabla(MR, percentRed);
  // Hue in sixths of the circle: 72 becomes 1.
  const double tono = tintHue / 72.0;
  return RecorrerPuntos(source, target, width, height,
                        [&](int16_t& r, int16_t& g, int16_t& b, uint8_t&, int32_t x, int32_t y) {
                          if (conTinte) {
                            b = TinteMezclar(MB, b, tintBlue), g = TinteMezclar(MG, g, tintGreen),
                            r = TinteMezclar(MR, r, tintRed);
                          } else if (colorear) {
                            ColorearPixel(tono, 0, 1, true, r, g, b);
                          } else if (tintMode == 2) {
                            // Overlay bytes are blue, green, red; its alpha is not read.
                            const uint8_t* o = segunda->Pixel(x, y);
                            b = TinteMezclar(MB, b, o[0]), g = TinteMezclar(MG, g, o[1]), r = TinteMezclar(MR, r, o[2]);
                          }
                          imagen::ClampByteInt(r);
                          imagen::ClampByteInt(g);
                          imagen::ClampByteInt(b);
                        });
}

// Writes byte 3 of each pixel and leaves the colour bytes as they are.
Llamada SetOpenTransparency(const Imagen& target, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!destino) return Llamada::Rechazada;
  for (int32_t y = 0; y < destino->Alto(); ++y)
    for (int32_t x = 0; x < destino->Ancho(); ++x) (*destino)(3, x, y) = 255;
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
