/*
 * Paints a stylised copy of one picture into another in one of two ways. OilPaintCALC binds both
 * pictures, turns away arguments the passes cannot handle and picks the pass by mode. Mode 0
 * slides a square window over the source: OleoVentana keeps its histogram up to date while rows
 * and columns enter and leave, and OleoEscribir stores the mean colour of the commonest level.
 * Mode 1 copies the picture and then rewrites its inner pixels from weighted samples around them.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

// Window histogram by brightness level: colour sums and pixel count of each level.
struct OleoHistograma {
  std::array<int64_t, 256> rojo{}, verde{}, azul{}, cuenta{};
};

// The picture and the level table are held by reference and must outlive the window. The counts
// stay right only if a pixel leaves as often as it entered; nothing here checks that balance.
class OleoVentana {
 public:
  OleoVentana(const Pixeles& origen, const std::array<uint8_t, 766>& nivel) : s_(origen), nivel_(nivel) {}

  void Pixel(int32_t x, int32_t y, int signo) {
    const uint8_t* p = s_.Pixel(x, y);
    // The sum of three bytes runs from 0 to 765, hence the 766 entries of the table.
    const uint8_t l = nivel_[p[0] + p[1] + p[2]];
    h_.azul[l] += signo * p[0];
    h_.verde[l] += signo * p[1];
    h_.rojo[l] += signo * p[2];
    h_.cuenta[l] += signo;
  }
  void Columna(int32_t x, int32_t y0, int32_t y1, int signo) {
    for (int32_t y = y0; y <= y1; ++y) Pixel(x, y, signo);
  }
  void Fila(int32_t y, int32_t x0, int32_t x1, int signo) {
    for (int32_t x = x0; x <= x1; ++x) Pixel(x, y, signo);
  }
  // Mean colour (blue, green, red) of the most frequent level in 0..qmax, the
  // lowest on equal counts; 0 when that level is empty.
  std::array<int32_t, 3> Color(int32_t qmax) const {
    int32_t m = 0;
    int64_t n = 0;
    for (int32_t l = 0; l <= qmax; ++l)
      if (h_.cuenta[l] > n) n = h_.cuenta[l], m = l;
    if (n == 0) return {0, 0, 0};
    auto media = [n](int64_t suma) {
      int32_t v = AEntero<int32_t>(static_cast<Extendido>(suma) / n);
      if (v > 255) v = 255;
      return v < 0 ? 0 : v;
    };
    return {media(h_.azul[m]), media(h_.verde[m]), media(h_.rojo[m])};
  }

 private:
  const Pixeles& s_;
  const std::array<uint8_t, 766>& nivel_;
  OleoHistograma h_;
};

void OleoEscribir(const Pixeles& origen, const Pixeles& destino, int32_t x, int32_t y, const std::array<int32_t, 3>& c,
                  uint8_t rojo, uint8_t verde, uint8_t azul) {
  uint8_t* d = destino.Pixel(x, y);
  const uint8_t alfa = origen(3, x, y);
  d[2] = rojo == 1 ? static_cast<uint8_t>(c[2]) : 0;
  d[1] = verde == 1 ? static_cast<uint8_t>(c[1]) : 0;
  d[0] = azul == 1 ? static_cast<uint8_t>(c[0]) : 0;
  d[3] = alfa;
  // Three flags of 0 mean no channel filter, so the whole colour is stored. Flags 1, 0, 0 keep red
  // alone; a flag of 2 zeroes its channel and also rules out this case.
  if (rojo == 0 && verde == 0 && azul == 0) d[0] = static_cast<uint8_t>(c[0]), d[1] = static_cast<uint8_t>(c[1]),
                                            d[2] = static_cast<uint8_t>(c[2]);
}

// Column by column, alternately down and up, so that every step moves the window
// by one row or one column and the histogram is never rebuilt.
void OleoPintura(const Pixeles& s, const Pixeles& d, int32_t radio, int32_t niveles, uint8_t rojo, uint8_t verde,
                 uint8_t azul) {
  const int32_t W1 = s.Ancho() - 1, H1 = s.Alto() - 1;
  // Cut so that the first window fits the picture: 10 by 5 pixels with radius 7 give 4. A negative
  // radius stays negative and takes the empty-window branch.
  const int32_t rad = std::min({radio, W1, H1});
  const double q = static_cast<double>(static_cast<Extendido>(niveles) / 255);
  // White has i = 765 and so gets q * 255, the same product as here: the search in Color reaches
  // up to the level of the brightest pixels.
  const int32_t qmax = AEntero<int32_t>(static_cast<Extendido>(q) * 255);
  std::array<uint8_t, 766> nivel{};
  for (int32_t i = 0; i < 766; ++i) nivel[i] = imagen::ByteBajo(static_cast<Extendido>(q) * (i / 3.0L));
  if (rad < 0) {
    // An empty window: no level has a pixel.
    for (int32_t y = 0; y <= H1; ++y)
      for (int32_t x = 0; x <= W1; ++x) OleoEscribir(s, d, x, y, {0, 0, 0}, rojo, verde, azul);
    return;
  }
  OleoVentana v(s, nivel);
  // Stops at column rad - 1 because the first turn of the main loop adds column rad itself.
  for (int32_t x = 0; x < rad; ++x) v.Columna(x, 0, rad, +1);
  bool abajo = true;
  for (int32_t x = 0; x <= W1; ++x) {
    const int32_t x0 = std::max(x - rad, 0), x1 = std::min(x + rad, W1);
    // The rows the window covers where the previous column ended: the top rad + 1 before going
    // down, the bottom rad + 1 before going up. Columns must enter and leave over exactly these
    // rows.
    const int32_t f0 = abajo ? 0 : H1 - rad, f1 = abajo ? rad : H1;
    if (x0 > 0) v.Columna(x0 - 1, f0, f1, -1);
    if (x + rad <= W1) v.Columna(x + rad, f0, f1, +1);
    // The first step of the run adds this row (y + rad at y = 0, or y - rad at y = H1), so it is
    // taken out here; otherwise it would count twice.
    v.Fila(abajo ? rad : H1 - rad, x0, x1, -1);
    if (abajo) {
      for (int32_t y = 0; y <= H1; ++y) {
        if (y - rad >= 1) v.Fila(y - rad - 1, x0, x1, -1);
        if (y + rad <= H1) v.Fila(y + rad, x0, x1, +1);
        OleoEscribir(s, d, x, y, v.Color(qmax), rojo, verde, azul);
      }
    } else {
      for (int32_t y = H1; y >= 0; --y) {
        if (y + rad < H1) v.Fila(y + rad + 1, x0, x1, -1);
        if (y - rad >= 0) v.Fila(y - rad, x0, x1, +1);
        OleoEscribir(s, d, x, y, v.Color(qmax), rojo, verde, azul);
      }
    }
    abajo = !abajo;
  }
}

// Each channel: the mean of the least varied of four weighted corner samplings.
void OleoCuadrantes(const Pixeles& s, const Pixeles& d, int32_t dist) {
  const int32_t W1 = s.Ancho() - 1, H1 = s.Alto() - 1;
  // Pixels nearer than dist to an edge keep this copy, and a picture narrower than 2 * dist + 1
  // gets nothing else.
  for (int32_t y = 0; y <= H1; ++y)
    for (int32_t x = 0; x <= W1; ++x)
      for (int c = 0; c < 4; ++c) d(c, x, y) = s(c, x, y);
  static constexpr int kSignos[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int32_t y = dist; y <= H1 - dist; ++y)
    for (int32_t x = dist; x <= W1 - dist; ++x) {
      uint8_t resultado[3];
      for (int c = 0; c < 3; ++c) {
        int32_t mejorMedia = 0, mejorDesvio = 0;
        for (int k = 0; k < 4; ++k) {
          const int32_t xe = x + kSignos[k][0] * dist, ye = y + kSignos[k][1] * dist;
          // Weights 4, 2, 2 and 1: nine values in all.
          const int32_t valores[4] = {s(c, xe, ye), s(c, x, ye), s(c, xe, y), s(c, x, y)};
          static constexpr int kPeso[4] = {4, 2, 2, 1};
          int32_t suma = 0;
          for (int i = 0; i < 4; ++i) suma += kPeso[i] * valores[i];
          // Values 10, 10, 10, 19 sum to 99: the mean is 11 and the weighted deviation 4 + 2 + 2 +
          // 8 = 16.
          const int32_t media = suma / 9;
          int32_t desvio = 0;
          for (int i = 0; i < 4; ++i) desvio += kPeso[i] * std::abs(valores[i] - media);
          // The first corner seeds the choice, and the strict comparison keeps the earlier corner
          // on equal deviations.
          if (k == 0 || desvio < mejorDesvio) mejorDesvio = desvio, mejorMedia = media;
        }
        resultado[c] = static_cast<uint8_t>(mejorMedia);
      }
      uint8_t* q = d.Pixel(x, y);
      q[0] = resultado[0], q[1] = resultado[1], q[2] = resultado[2], q[3] = s(3, x, y);
    }
}

}  // namespace

Llamada OilPaintCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t mode,
                     int16_t radius, int16_t levels, int32_t /*reserved8*/, uint8_t redFlag, uint8_t greenFlag,
                     uint8_t blueFlag, int32_t /*reserved12*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // The level table holds levels 0..255 only; a negative sampling distance reaches outside the picture.
  if (mode == 0 && levels > 255) return Llamada::Rechazada;
  if (mode == 1 && radius < 0) return Llamada::Rechazada;
  if (origen->Ancho() == 0) return Llamada::Hecha;
  // A mode other than 0 or 1 writes no pixel and still returns Hecha.
  if (mode == 0) OleoPintura(*origen, *destino, radius, levels, redFlag, greenFlag, blueFlag);
  if (mode == 1) OleoCuadrantes(*origen, *destino, radius);
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
