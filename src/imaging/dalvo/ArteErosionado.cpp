/*
 * Holds two independent colour effects. The first changes each pixel on its own: it XORs the
 * channels with a level, stretches them, raises the saturation and writes back the channels that
 * are switched on. The second is a 5 × 5 sharpening filter that weighs a pixel against its
 * neighbours. Both refuse the call when either picture cannot be bound, and both pass the source's
 * alpha through.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

// The litho filter counts rows and columns in 16-bit integers.
constexpr int32_t kArteErosionadoLadoMaximo = 32768;

int64_t ArteErosionadoAbs(int64_t v) { return v < 0 ? -v : v; }

// The colour procedures take 16-bit channels; stretched values beyond them are held at their ends.
int16_t ArteErosionadoCanal16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767)); }

}  // namespace

Llamada ArtErodedCALC(const Imagen& sourceA, const Imagen& destinationB, int32_t width, int32_t height, int16_t level,
                      uint8_t redSwitch, const uint8_t& greenSwitch, const uint8_t& blueSwitch, uint8_t randomSwitch,
                      int16_t amount, int32_t /*unused*/) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  if (!A || !B) return Llamada::Rechazada;
  const int64_t N = 8 * static_cast<int64_t>(level);
  // Amount 10 gives k = 1, and the stretch below then returns each channel unchanged.
  const double k = amount / 10.0;
  const Extendido saturacion = 1.3f;
  imagen::GeneradorAleatorio& azar = GeneradorDalvo();
  for (int32_t y = 0; y < A->Alto(); ++y)
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      const uint8_t* a = A->Pixel(x, y);
      // The input bytes are copied before the write, so the picture may be processed in place and
      // switched-off channels can return their original value.
      const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], alfa = a[3];
      int64_t c[3] = {a0, a1, a2};
      // Blue first: one draw per channel when random.
      for (int64_t& v : c) {
        // Without the random switch no number is drawn, so the generator's sequence does not
        // advance.
        const int64_t nivel = randomSwitch == 0 ? N : AEntero<int64_t>(static_cast<Extendido>(azar.Siguiente()) * N);
        // Level 10 gives N = 80, and 80 XOR 200 is 152. A negative level makes the XOR negative,
        // hence the absolute value. Levels from 32 up set bits above the byte, which is why the
        // work is done in 64 bits.
        v = ArteErosionadoAbs(nivel ^ v);
      }
      const int64_t g = AEntero<int16_t>(static_cast<Extendido>(c[0] + c[1] + c[2]) / 765);
      for (int i = 2; i >= 0; --i)
        c[i] = static_cast<int64_t>(imagen::RedondearPar(static_cast<Extendido>(k) * (c[i] - g) + g));
      double h, s, l;
      imagen::RGBToHSL(ArteErosionadoCanal16(c[2]), ArteErosionadoCanal16(c[1]), ArteErosionadoCanal16(c[0]), h, s, l);
      int16_t r16, g16, b16;
      imagen::HSLToRGB(h, static_cast<double>(saturacion * s), l, r16, g16, b16);
      imagen::ClampByteInt(b16);
      imagen::ClampByteInt(g16);
      imagen::ClampByteInt(r16);
      uint8_t* b = B->Pixel(x, y);
      // The effect is stored for a switch of exactly 1. Any other value keeps the input channel.
      b[0] = blueSwitch == 1 ? static_cast<uint8_t>(b16) : a0;
      b[1] = greenSwitch == 1 ? static_cast<uint8_t>(g16) : a1;
      b[2] = redSwitch == 1 ? static_cast<uint8_t>(r16) : a2;
      b[3] = alfa;
    }
  return Llamada::Hecha;
}

Llamada LithoImageCAL(const Imagen& sourceA, const Imagen& destinationB, int32_t width, int32_t height,
                      int16_t weight) {
  imagen::ModoAritmetico();
  if (width > kArteErosionadoLadoMaximo || height > kArteErosionadoLadoMaximo) return Llamada::Rechazada;
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  if (!A || !B) return Llamada::Rechazada;
  const int64_t centro = 90 + static_cast<int64_t>(weight);
  // Filtered in place the window reads rows and columns the call has already written.
  for (int32_t y = 2; y <= A->Alto() - 3; ++y)
    for (int32_t x = 2; x <= A->Ancho() - 3; ++x) {
      // The loops stop two pixels short of each edge so that the window stays inside the picture.
      // That border is not written in the destination, and a picture under 5 pixels on a side is
      // left untouched.
      int64_t s[3];
      for (int c = 0; c < 3; ++c) {
        int64_t anillo = 0, cerca = 0;
        for (int32_t dy = -2; dy <= 2; ++dy)
          for (int32_t dx = -2; dx <= 2; ++dx) {
            // The larger of the two offsets tells the rings apart: 2 marks the 16 outer pixels, 1
            // the 8 direct neighbours, and the centre is in neither sum.
            const int32_t v = (*A)(c, x + dx, y + dy);
            if (std::max(std::abs(dx), std::abs(dy)) == 2)
              anillo += v;
            else if (dx != 0 || dy != 0)
              cerca += v;
          }
        // The weights add up to weight − 6. With weight 7 a flat area of 100 gives 97·100 − 10·800
        // − 1600 = 100 and stays as it is, while weight 6 turns it to 0.
        s[c] = centro * (*A)(c, x, y) - 10 * cerca - anillo;
      }
      const uint8_t alfa = (*A)(3, x, y);
      uint8_t* b = B->Pixel(x, y);
      for (int c = 0; c < 3; ++c) b[c] = imagen::ByteAcotado(s[c]);
      b[3] = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
