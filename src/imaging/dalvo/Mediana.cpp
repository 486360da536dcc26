#include "imaging/dalvo/Mediana.h"

#include <algorithm>
#include <array>

namespace cimbra::dalvo {

using imagen::Pixeles;

namespace {

using MedianaHistogramas = std::array<std::array<int32_t, 256>, 4>;  // blue, green, red, alpha

// The window's edge rule: a mirror about the first pixel, then a position past
// the far border taken ρ pixels further back.
int32_t MedianaMapa(int32_t p, int32_t L, int32_t rho) {
  if (p < 0) p = -p;
  if (p > L - 1) p = p - rho;
  return p;
}

struct MedianaVentana {
  const Pixeles& origen;
  const Pixeles& destino;
  int32_t W, H;
  int canales;  // 3, or 4 when alpha is filtered
  MedianaHistogramas hist{};
  int32_t cuenta = 0;

  void Sumar(int32_t x, int32_t y, int32_t delta) {
    const uint8_t* p = origen.Pixel(x, y);
    for (int c = 0; c < canales; ++c) hist[c][p[c]] += delta;
  }

  // The (n div 2 + 1)-th smallest sample of every filtered channel, to destination (x, y).
  void EscribirMedianas(int32_t x, int32_t y) {
    uint8_t* q = destino.Pixel(x, y);
    const int32_t mitad = cuenta / 2;
    for (int c = 0; c < canales; ++c) {
      int32_t acumulado = 0;
      for (int v = 0; v < 256; ++v) {
        acumulado += hist[c][v];
        if (acumulado > mitad) {
          q[c] = static_cast<uint8_t>(v);
          break;
        }
      }
    }
  }

  void Llenar(int32_t rho, int32_t x, int32_t y) {
    for (auto& h : hist) h.fill(0);
    cuenta = 0;
    for (int32_t j = y - rho; j <= y + rho; ++j) {
      const int32_t mj = MedianaMapa(j, H, rho);
      for (int32_t i = x - rho; i <= x + rho; ++i) Sumar(MedianaMapa(i, W, rho), mj, 1), ++cuenta;
    }
    EscribirMedianas(x, y);
  }

  // From the window centred at x − 1 to the one centred at x.
  void Deslizar(int32_t rho, int32_t x, int32_t y) {
    const int32_t entra = MedianaMapa(x + rho, W, rho), sale = MedianaMapa(x - rho - 1, W, rho);
    for (int32_t j = y - rho; j <= y + rho; ++j) {
      const int32_t mj = MedianaMapa(j, H, rho);
      Sumar(entra, mj, 1);
      Sumar(sale, mj, -1);
    }
    EscribirMedianas(x, y);
  }
};

}  // namespace

Llamada MedianBlur(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t radius,
                   int16_t alphaFlag) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  if (height <= 0) return Llamada::Hecha;
  const int32_t W = width, H = height, r = radius;
  if (W < 2 || r < 0 || r > std::min(W, H)) return Llamada::Rechazada;
  if (static_cast<int64_t>(W) - 1 + r > 32767 || static_cast<int64_t>(H) - 1 + r > 32767) return Llamada::Rechazada;

  MedianaVentana ventana{*origen, *destino, W, H, alphaFlag == -1 ? 4 : 3};
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = r; x < W; ++x) {
      if (x == r)
        ventana.Llenar(r, x, y);
      else
        ventana.Deslizar(r, x, y);
    }
  // Margin, right to left: the window narrows to the border and each result is
  // copied back into the source, so the next column's window reads it.
  for (int32_t x = r - 1; x >= 0; --x)
    for (int32_t y = 0; y < H; ++y) {
      ventana.Llenar(x, x, y);
      std::copy_n(destino->Pixel(x, y), 4, origen->Pixel(x, y));
    }
  for (int32_t y = 0; y < H; ++y) std::copy_n(destino->Pixel(1, y), 4, destino->Pixel(0, y));
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
