#include "imaging/dalvo/Difusion.h"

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

void DifusionColor(uint8_t* q, int32_t colour) {
  int16_t rojo, verde, azul;
  imagen::SplitRGB(colour, rojo, verde, azul);
  q[0] = static_cast<uint8_t>(azul), q[1] = static_cast<uint8_t>(verde), q[2] = static_cast<uint8_t>(rojo);
}

}  // namespace

Llamada DitheringP1(const Imagen& source, const Imagen& destination, const Imagen& fill, const Imagen& alternate,
                    int32_t width, int32_t height, double divisor, uint8_t method, uint8_t outputMode,
                    int32_t brightColour, int32_t darkColour, int16_t useAlternate) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  std::optional<Pixeles> relleno, alterna;
  if (outputMode == 1) {
    relleno = Pixeles::Enlazar(fill, width, height);
    if (!relleno) return Llamada::Rechazada;
  }
  const bool usaAlterna = (outputMode == 2 || outputMode == 3) && useAlternate == -1;
  if (usaAlterna) {
    alterna = Pixeles::Enlazar(alternate, width, height);
    if (!alterna) return Llamada::Rechazada;
  }
  const int32_t W = origen->Ancho(), H = origen->Alto();
  if (W == 0 || H == 0) return Llamada::Hecha;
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
  const auto& celdas = DifusionMatriz(method);

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const int32_t v = (*m)(x, y);
      const bool claro = v > umbral;
      const uint8_t* p = origen->Pixel(x, y);
      uint8_t* q = destino->Pixel(x, y);
      const uint8_t azul = p[0], verde = p[1], rojo = p[2], alfa = p[3];
      switch (outputMode) {
        case 0: DifusionColor(q, claro ? brightColour : darkColour); break;
        case 1:
          if (claro)
            std::copy_n(relleno->Pixel(x, y), 3, q);
          else
            DifusionColor(q, darkColour);
          break;
        case 2:
          if (claro && usaAlterna)
            std::copy_n(alterna->Pixel(x, y), 3, q);
          else
            DifusionColor(q, claro ? brightColour : darkColour);
          break;
        case 3:
          if (!claro && usaAlterna)
            std::copy_n(alterna->Pixel(x, y), 3, q);
          else
            DifusionColor(q, claro ? brightColour : darkColour);
          break;
        case 4:
          if (claro) {
            q[0] = azul, q[1] = verde, q[2] = rojo;
          } else {
            DifusionColor(q, imagen::AddToChannels(rojo + 256 * verde + 65536 * azul, -80));
          }
          break;
        case 5:
          if (claro) {
            DifusionColor(q, brightColour);
          } else {
            const int16_t canal[3] = {azul, verde, rojo};
            const int16_t media = imagen::AEntero<int16_t>(static_cast<Extendido>(verde + rojo + azul) / 3);
            for (int c = 0; c < 3; ++c) {
              int16_t nuevo = imagen::AEntero<int16_t>(1.5L * (canal[c] - media) + media);
              imagen::ClampByteInt(nuevo);
              q[c] = static_cast<uint8_t>(nuevo);
            }
          }
          break;
        default: break;
      }
      const double error = claro ? static_cast<double>((static_cast<Extendido>(v) - 255) * reciproco)
                                 : static_cast<double>(v * static_cast<Extendido>(reciproco));
      for (const DifusionCelda& c : celdas) {
        int32_t& celda = (*m)(x + c.dx, y + c.dy);
        celda = imagen::AEntero<int32_t>(celda + static_cast<Extendido>(error) * c.peso);
      }
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
