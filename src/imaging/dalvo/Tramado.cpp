// Two-tone screens: halftone from the caller's 3 × 3 cell patterns and ordered
// dithering with the 4 × 4 and 8 × 8 threshold matrices.
#include <array>
#include <limits>
#include <new>

#include "imaging/dalvo/DalvoImage.h"
#include "imaging/dalvo/DosTonos.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

namespace {

// A pattern byte of 49 (the character "1") marks a pixel of its level.
constexpr uint8_t kTramadoMarca = 49;

// Paints the whole picture in the background tone first, then goes over it in 3 × 3 cells and
// repaints marked pixels in the other tone. The thresholds array is both input and output: its
// entries are replaced by their scaled values, so a caller that passes the same array again scales
// it twice.
Llamada TramadoCeldas(int32_t niveles, const Imagen& source, const Imagen& target, const Imagen& fill,
                      const Imagen& alternate, const VistaArreglo<int32_t>& thresholds,
                      const VistaArreglo<const uint8_t>& patterns, int32_t width, int32_t height, double scale,
                      int32_t brightColour, int32_t darkColour, uint8_t paintMode, int16_t useImage) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(source, width, height);
  const auto B = Pixeles::Enlazar(target, width, height);
  const auto T = imagen::Lista<int32_t>::Enlazar(thresholds, 0, niveles - 1);
  // Patterns are indexed by column, row and level, in that order.
  const auto P = imagen::Cubo<const uint8_t>::Enlazar(patterns, {0, 0, 0}, {2, 2, niveles - 1});
  const auto pintura =
      PinturaDosTonos::Preparar(fill, alternate, width, height, brightColour, darkColour, paintMode, useImage);
  if (!A || !B || !T || !P || !pintura) return Llamada::Rechazada;
  // B is written by the background pass before the pattern pass reads A.
  if (source.datos == target.datos) return Llamada::Rechazada;
  const int32_t W = A->Ancho(), H = A->Alto();
  // Keeps W + 6 and H + 6, the last indices of the map, within 32 bits; the cell loops, which step
  // past the edge by up to 3, stay in range as well.
  if (W > std::numeric_limits<int32_t>::max() - 7 || H > std::numeric_limits<int32_t>::max() - 7)
    return Llamada::Rechazada;

  // The grey map with a margin, so that every 3 × 3 cell starting inside lies inside it.
  imagen::Arreglo<int32_t> mapa;
  // Running out of memory becomes a refusal, not an exception that reaches the caller.
  if (W > 0) {
    try {
      mapa = imagen::Arreglo<int32_t>{{-1, W + 6}, {-1, H + 6}};
    } catch (const std::bad_alloc&) {
      return Llamada::Rechazada;
    } catch (const std::length_error&) {
      return Llamada::Rechazada;
    }
  }

  const double s = scale / 10;
  // Placed after the last refusal, so a refused call leaves the caller's thresholds as they were,
  // while an empty picture still gets them scaled. A scale of 10 turns 100 into 50, and a second
  // call turns that into 25.
  for (int32_t k = 0; k < niveles; ++k)
    (*T)[k] = imagen::AEntero<int32_t>(static_cast<Extendido>(s) * (*T)[k] * 0.5L);
  if (W == 0) return Llamada::Hecha;

  const auto m = imagen::Matriz<int32_t>::Enlazar(mapa.Vista(), -1, W + 6, -1, H + 6);
  int32_t media = 0;
  imagen::GrayMapAndMean(*A, *m, W, H, media);

  // This pass must finish before the cells are drawn, since it would wipe out their marks.
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      (*B)(3, x, y) = (*A)(3, x, y);
      pintura->Pintar(*A, *B, x, y, false);
    }
  for (int32_t cy = 0; cy <= H - 1; cy += 3)
    for (int32_t cx = 0; cx <= W - 1; cx += 3) {
      int32_t medio = 0;
      BlockMean(VistaArreglo<const int32_t>(mapa.Vista()), cy, cx, 3, 3, medio);
      // Lifts a black cell to 2, so that thresholds of 1 and 2 also let their patterns through.
      if (medio == 0) medio = 2;
      // Marks add up: each level whose threshold does not exceed the mean paints its pattern. With
      // thresholds 50, 100 and 150 and a mean of 120, the first two levels paint. Levels are
      // tested one by one, so the thresholds need not be sorted.
      for (int32_t k = 0; k < niveles; ++k) {
        if ((*T)[k] > medio) continue;
        // Cells at the right and bottom edges are cut to the picture. With W = 10 the last cell
        // starts at column 9 and paints that column alone.
        for (int32_t yy = cy; yy <= cy + 2 && yy <= H - 1; ++yy)
          for (int32_t xx = cx; xx <= cx + 2 && xx <= W - 1; ++xx)
            if ((*P)(xx - cx, yy - cy, k) == kTramadoMarca) pintura->Pintar(*A, *B, xx, yy, true);
      }
    }
  return Llamada::Hecha;
}

// Decides pixel by pixel, with the matrix tiled over the picture from its top left corner. No
// neighbour is read, so this path needs neither a grey map nor the refusal of a shared buffer.
template <int N>
Llamada TramadoOrdenado(const std::array<std::array<int16_t, N>, N>& M, const Imagen& source, const Imagen& target,
                        const Imagen& fill, const Imagen& alternate, int32_t width, int32_t height, int16_t level,
                        int32_t brightColour, int32_t darkColour, uint8_t paintMode, int16_t useImage) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(source, width, height);
  const auto B = Pixeles::Enlazar(target, width, height);
  const auto pintura =
      PinturaDosTonos::Preparar(fill, alternate, width, height, brightColour, darkColour, paintMode, useImage);
  if (!A || !B || !pintura) return Llamada::Rechazada;
  // Twice the level in 16 bits: levels from 16384 on wrap.
  const auto p2 = static_cast<int16_t>(2 * level);
  for (int32_t y = 0; y < A->Alto(); ++y)
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      const uint8_t* p = A->Pixel(x, y);
      const uint8_t alfa = p[3];
      const int32_t L = imagen::LightnessRGB(p[2], p[1], p[0]);
      // A pixel is bright when matrix entry plus lightness exceeds twice the level. At level 128
      // the limit is 256, so lightness 100 needs an entry above 156. Level 16384 wraps to −32768,
      // which every such sum exceeds.
      pintura->Pintar(*A, *B, x, y, M[x % N][y % N] + L > p2);
      (*B)(3, x, y) = alfa;
    }
  return Llamada::Hecha;
}

// M(x mod 4, y mod 4): the Bayer index v as 16·(v + 1) − 1.
constexpr std::array<std::array<int16_t, 4>, 4> kTramadoBayer4{{
    {15, 143, 47, 175},
    {207, 79, 239, 111},
    {63, 191, 31, 159},
    {255, 127, 223, 95},
}};

// M(x mod 8, y mod 8): the Bayer index v as 4·(v + 1) − 1.
constexpr std::array<std::array<int16_t, 8>, 8> kTramadoBayer8{{
    {3, 195, 51, 243, 15, 207, 63, 255},
    {131, 67, 179, 115, 143, 79, 191, 127},
    {35, 227, 19, 211, 47, 239, 31, 223},
    {163, 99, 147, 83, 175, 111, 159, 95},
    {11, 203, 59, 251, 7, 199, 55, 247},
    {139, 75, 187, 123, 135, 71, 183, 119},
    {43, 235, 27, 219, 39, 231, 23, 215},
    {171, 107, 155, 91, 167, 103, 151, 87},
}};

}  // namespace

// Nine levels, so thresholds must hold 9 entries and patterns 3 × 3 × 9 bytes.
Llamada HTHalfToneP1(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                     const VistaArreglo<int32_t>& thresholds, const VistaArreglo<const uint8_t>& patterns,
                     int32_t width, int32_t height, double scale, int32_t brightColour, int32_t darkColour,
                     uint8_t paintMode, int16_t useImage) {
  return TramadoCeldas(9, source, target, fill, alternate, thresholds, patterns, width, height, scale, brightColour,
                       darkColour, paintMode, useImage);
}

// The same screen with three levels: 3 thresholds and 3 × 3 × 3 pattern bytes.
Llamada HTLineP1(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                 const VistaArreglo<int32_t>& thresholds, const VistaArreglo<const uint8_t>& patterns, int32_t width,
                 int32_t height, double scale, int32_t brightColour, int32_t darkColour, uint8_t paintMode,
                 int16_t useImage) {
  return TramadoCeldas(3, source, target, fill, alternate, thresholds, patterns, width, height, scale, brightColour,
                       darkColour, paintMode, useImage);
}

// The 4 × 4 matrix has 16 different entries, 16 apart. Lightness 100 at level 128 makes 7 of 16
// pixels bright.
Llamada OrderedPC1(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                   int32_t width, int32_t height, int16_t level, int32_t brightColour, int32_t darkColour,
                   uint8_t paintMode, int16_t useImage) {
  return TramadoOrdenado<4>(kTramadoBayer4, source, target, fill, alternate, width, height, level, brightColour,
                            darkColour, paintMode, useImage);
}

// The 8 × 8 matrix has 64 entries, 4 apart, for finer steps between tones: lightness 100 at level
// 128 makes 25 of 64 pixels bright.
Llamada OrderedPC2(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                   int32_t width, int32_t height, int16_t level, int32_t brightColour, int32_t darkColour,
                   uint8_t paintMode, int16_t useImage) {
  return TramadoOrdenado<8>(kTramadoBayer8, source, target, fill, alternate, width, height, level, brightColour,
                            darkColour, paintMode, useImage);
}

}  // namespace cimbra::dalvo
