/*
 * Turns a picture into two tones by error diffusion. DitheringP1 binds the pictures, prepares the
 * paint, builds a grey map and takes its mean as the threshold, then walks the map row by row,
 * left to right. A pixel is judged by the map's current value, painted, and its error is spread
 * over cells further on. The matrices name cells to the right or in lower rows, so that scan order
 * must hold.
 */
#include "imaging/dalvo/Difusion.h"

#include "imaging/dalvo/DosTonos.h"

#include <algorithm>
#include <limits>
#include <new>

namespace cimbra::dalvo {

using imagen::Matriz;
using imagen::Pixeles;

namespace {

struct DifusionCelda {
  int8_t dx, dy, peso;
};

// Cells of each method's matrix, right within the row and down two rows at most.
const std::vector<DifusionCelda>& DifusionMatriz(uint8_t metodo) {
  // The weights multiply an error already divided by the divisor. Matrix 0 has weights 3 + 3 + 2 =
  // 8, so divisor 8 hands on the whole error and a larger one loses part of it.
  static const std::vector<DifusionCelda> matrices[7] = {
      {{1, 0, 3}, {-1, 1, 3}, {1, 1, 2}},
      {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}},
      {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}, {-2, 2, 1}, {-1, 2, 2},
       {0, 2, 4}, {1, 2, 2}, {2, 2, 1}},
      {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}},
      {{1, 0, 5}, {2, 0, 3}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 5}, {1, 1, 4}, {2, 1, 2}, {-1, 2, 2}, {0, 2, 3},
       {1, 2, 2}},
      {{1, 0, 7}, {2, 0, 5}, {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7}, {1, 1, 5}, {2, 1, 3}, {-2, 2, 1}, {-1, 2, 3},
       {0, 2, 5}, {1, 2, 3}, {2, 2, 1}},
      {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}},
  };
  static const std::vector<DifusionCelda> ninguna;
  return metodo <= 6 ? matrices[metodo] : ninguna;
}

}  // namespace

Llamada DitheringP1(const Imagen& source, const Imagen& destination, const Imagen& fill, const Imagen& alternate,
                    int32_t width, int32_t height, double divisor, uint8_t method, uint8_t outputMode,
                    int32_t brightColour, int32_t darkColour, int16_t useAlternate) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const auto pintura =
      PinturaDosTonos::Preparar(fill, alternate, width, height, brightColour, darkColour, outputMode, useAlternate);
  if (!pintura) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  if (W == 0 || H == 0) return Llamada::Hecha;
  // Keeps W + 2 and H + 2, the map's upper bounds, inside int32_t.
  if (W > std::numeric_limits<int32_t>::max() - 3 || H > std::numeric_limits<int32_t>::max() - 3)
    return Llamada::Rechazada;

  // The grey map with the margins every matrix writes into: x −2..W+2, y −1..H+2.
  imagen::Arreglo<int32_t> mapa;
  try {
    mapa = imagen::Arreglo<int32_t>{{-2, W + 2}, {-1, H + 2}};
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  } catch (const std::length_error&) {
    return Llamada::Rechazada;
  }
  const auto m = Matriz<int32_t>::Enlazar(mapa.Vista(), -2, W + 2, -1, H + 2);
  int32_t umbral = 0;
  imagen::GrayMapAndMean(*origen, *m, W, H, umbral);
  const double reciproco = 1 / divisor;
  // For a method above 6 the list is empty and the result is a plain threshold at the mean.
  const auto& celdas = DifusionMatriz(method);

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const int32_t v = (*m)(x, y);
      const bool claro = v > umbral;
      const uint8_t alfa = (*origen)(3, x, y);
      pintura->Pintar(*origen, *destino, x, y, claro);
      // The error is measured against full white for a bright pixel and against 0 for a dark one.
      // With divisor 8 a bright 200 gives −55 / 8 = −6.875; weight 3 then adds −20.625, and a cell
      // of 100 becomes 79.
      const double error = claro ? static_cast<double>((static_cast<Extendido>(v) - 255) * reciproco)
                                 : static_cast<double>(v * static_cast<Extendido>(reciproco));
      for (const DifusionCelda& c : celdas) {
        int32_t& celda = (*m)(x + c.dx, y + c.dy);
        celda = imagen::AEntero<int32_t>(celda + static_cast<Extendido>(error) * c.peso);
      }
      (*destino)(3, x, y) = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
