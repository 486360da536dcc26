// Noise, grain and tint in twelve modes.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

#include "imaging/dalvo/Campos.h"
#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::GuardarEntero;

namespace {

// Working channel values keep their full size until the final clamp.
int32_t RuidoRedondeo(Extendido v) {
  // The result is held within half the 32-bit range so that later sums, such as the + 1 of mode 1
  // or r += d in mode 3, cannot overflow.
  const Extendido r = GuardarEntero<int32_t>(v);
  return r > std::numeric_limits<int32_t>::max() / 2   ? std::numeric_limits<int32_t>::max() / 2
         : r < std::numeric_limits<int32_t>::min() / 2 ? std::numeric_limits<int32_t>::min() / 2
                                                        : static_cast<int32_t>(r);
}

// Red sits in the lowest byte. Each channel is clamped first, so none can carry into the next:
// (255, 1, 0) packs to 511.
int32_t RuidoPacked(int32_t r, int32_t g, int32_t b) {
  return imagen::ByteAcotado(static_cast<int64_t>(r)) + 256 * imagen::ByteAcotado(static_cast<int64_t>(g)) +
         65536 * imagen::ByteAcotado(static_cast<int64_t>(b));
}

void RuidoSplit(int32_t color, int32_t& r, int32_t& g, int32_t& b) {
  int16_t rr, gg, bb;
  imagen::SplitRGB(color, rr, gg, bb);
  r = rr, g = gg, b = bb;
}

}  // namespace

// Tables, noise field and tint are prepared once, then a single pass alters each pixel by mode.
// Random numbers are drawn in pixel order, so changing the loop order or the order of draws within
// a mode changes the picture. Each pixel is read before its place is written and no other is
// consulted, so source and destination may be one array. Modes outside 1..12 leave the colours as
// they are.
Llamada NoiseCALC(const Imagen& source, const Imagen& destination, const VistaArreglo<const int32_t>& permutation,
                  int32_t width, int32_t height, int16_t amount, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag,
                  uint8_t mode) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // The table is bound in every mode; only the gradient-noise modes read it.
  std::optional<imagen::Lista<const int32_t>> P;
  if (mode == 11 || mode == 12)
    P = TablaPermutacionValida(permutation);
  else
    P = imagen::Lista<const int32_t>::Enlazar(permutation, 0, -1);
  if (!P) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  auto& generador = GeneradorDalvo();

  std::array<int32_t, 256> t1{}, t2{};
  if (mode == 7)
    for (int32_t i = 0; i < 256; ++i) {
      // t1 darkens evenly and t2 stretches contrast around 74. With amount 50, level 174 becomes
      // 74 in t1 and 255 in t2, while level 24 becomes 0 in both.
      t1[i] = imagen::ByteAcotado(static_cast<int64_t>(i) - 2 * amount);
      t2[i] = imagen::ByteAcotado(static_cast<int64_t>(i) + (2 * amount * (i - 74)) / 100);
    }
  CampoOctavas campo;
  int32_t fmin = 0, fmax = 0;
  double escala = 1;
  if (mode == 10 && W > 0) {
    // A step of 0 divides by zero; the column counter is 16-bit.
    if (amount == 0 || W > 32768) return Llamada::Rechazada;
    try {
      OctaveNoiseField(campo, W, H, fmin, fmax, amount);
    } catch (const std::bad_alloc&) {
      return Llamada::Rechazada;
    }
    // Stretches the field's range to 0..256, and the byte clamp in mode 10 brings the top value to
    // 255. A flat field uses 1 to avoid dividing by zero.
    escala = fmax == fmin ? 1 : 256.0 / (static_cast<double>(fmax) - fmin);
  }
  double k = 0, z = 0;
  if (mode == 11 || mode == 12) {
    // Ties the noise to the picture size: at 101 × 101 k is 20, so x / k and y / k each run from 0
    // to 5.
    k = ((static_cast<double>(W) - 1) + (static_cast<double>(H) - 1)) / 10;
    // Seeding must come before the draw of z. One z serves the whole picture, which is therefore a
    // single plane of the noise, chosen anew by the clock.
    generador.SembrarConReloj();
    z = generador.Siguiente();
  }
  int16_t matizR = 0, matizG = 0, matizB = 0;
  // In modes 8 and 12 amount selects the hue of the tint and does not set the strength of the
  // noise.
  if (mode == 8) imagen::HSLToRGB(amount / 60.0, 1, 0.5, matizR, matizG, matizB);
  if (mode == 12) imagen::HSLToRGB(amount / 60.0, 1, static_cast<double>(0.8f), matizR, matizG, matizB);
  const Extendido a = amount;
  // Kept across pixels and rows: the two tables take turns by altered pixel, not by position.
  bool alterna = false;

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      const int32_t b0 = p[0], g0 = p[1], r0 = p[2];
      const uint8_t alfa = p[3];
      int32_t r = r0, g = g0, b = b0;
      auto u = [&generador] { return static_cast<Extendido>(generador.Siguiente()); };
      switch (mode) {
        case 1: {
          const int32_t e = RuidoRedondeo(a * u()) + 1;
          RuidoSplit(imagen::AddToChannels(RuidoPacked(r, g, b), e), r, g, b);
          break;
        }
        case 2: {
          // The whole 24-bit number is divided: the bytes spill into each other.
          const int32_t e = RuidoRedondeo(a * u() / 100) + 1;
          // Packed (0, 1, 0) is 256; divided by 2 it is 128, which lies in red's byte, so green
          // has turned into red.
          RuidoSplit(AEntero<int32_t>(static_cast<Extendido>(RuidoPacked(r, g, b)) / e), r, g, b);
          break;
        }
        case 3: {
          // One draw shifts all three channels alike, so the grain is grey; mode 4 draws for each
          // channel and gives coloured grain. With amount 20 a draw of 0.75 adds 10.
          const int32_t d = RuidoRedondeo(2 * a * u() - a);
          r += d, g += d, b += d;
          break;
        }
        case 4:
          r = RuidoRedondeo(r + 2 * a * u() - a);
          g = RuidoRedondeo(g + 2 * a * u() - a);
          b = RuidoRedondeo(b + 2 * a * u() - a);
          break;
        case 5: {
          const int32_t d = RuidoRedondeo(a * u());
          r = imagen::ByteAcotado(static_cast<int64_t>(r) + d);
          g = imagen::ByteAcotado(static_cast<int64_t>(g) + d);
          b = imagen::ByteAcotado(static_cast<int64_t>(b) + d);
          // One saturated channel pulls all three halfway back to the original. With d = 50, red
          // 231 is cut to 255 and ends at 243, while green 100 goes to 150 and ends at 125.
          if (r == 255 || g == 255 || b == 255) {
            r = RuidoRedondeo((static_cast<Extendido>(r) + r0) / 2);
            g = RuidoRedondeo((static_cast<Extendido>(g) + g0) / 2);
            b = RuidoRedondeo((static_cast<Extendido>(b) + b0) / 2);
          }
          break;
        }
        case 6:
          // With an amount of 0 or less no random number is drawn either.
          if (amount > 0) {
            b = RuidoRedondeo(b + a * u());
            g = RuidoRedondeo(g + a * u());
            r = RuidoRedondeo(r + a * u());
          }
          break;
        case 7:
          if (u() >= 0.5) {
            const auto& t = alterna ? t2 : t1;
            alterna = !alterna;
            // The channels are still the bytes read from the source, so they are valid table
            // indices.
            r = t[r], g = t[g], b = t[b];
          }
          break;
        case 8:
        case 9: {
          // The noise grows with the channel itself, so black stays black; a draw of 0.5 takes 100
          // to 250.
          b = RuidoRedondeo(b + 3 * static_cast<Extendido>(b) * u());
          g = RuidoRedondeo(g + 3 * static_cast<Extendido>(g) * u());
          r = RuidoRedondeo(r + 3 * static_cast<Extendido>(r) * u());
          if (mode == 8) {
            // Averaging works on the unclamped value: 400 with a tint of 100 gives 250, where
            // clamping first would give about 178.
            r = RuidoRedondeo((static_cast<Extendido>(r) + matizR) / 2);
            g = RuidoRedondeo((static_cast<Extendido>(g) + matizG) / 2);
            b = RuidoRedondeo((static_cast<Extendido>(b) + matizB) / 2);
          } else {
            double h, s, l;
            imagen::RGBToHSL(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b), h, s, l);
            int16_t rr, gg, bb;
            // Only the hue is replaced; saturation and lightness come from the noisy pixel.
            imagen::HSLToRGB(amount / 60.0, s, l, rr, gg, bb);
            r = rr, g = gg, b = bb;
          }
          break;
        }
        case 10: {
          const int32_t v = imagen::ByteAcotado(GuardarEntero<int16_t>((static_cast<Extendido>(campo(x, y)) - fmin) * escala));
          // Grey reaches 128 at most, so the average below mainly darkens: where the field is
          // lowest, a channel of 200 drops to 100.
          const int32_t gris = RuidoRedondeo(v * static_cast<Extendido>(128.0 / 255.0));
          b = RuidoRedondeo((static_cast<Extendido>(b) + gris) / 2);
          g = RuidoRedondeo((static_cast<Extendido>(g) + gris) / 2);
          r = RuidoRedondeo((static_cast<Extendido>(r) + gris) / 2);
          break;
        }
        case 11:
        case 12: {
          double t = 1;  // a 1 × 1 picture has k = 0: the target colour itself
          if (k != 0) {
            const double ruido = Noise3D(*P, x / k, y / k, z);
            const int32_t n = imagen::ByteAcotado(GuardarEntero<int16_t>((static_cast<Extendido>(ruido) + 1) * 127));
            // The tint is strongest at middle noise and fades at both extremes: n = 128 gives t =
            // 0.7, n = 0 gives 0 and n = 254 about 0.02.
            t = static_cast<double>(static_cast<Extendido>(0.7f) * std::sin(imagen::kPiLibreria * n / 256));
            t = std::clamp(t, 0.0, 1.0);
          }
          const int32_t objetivo[3] = {mode == 11 ? 193 : matizR, mode == 11 ? 190 : matizG, mode == 11 ? 201 : matizB};
          r = imagen::LerpByte(static_cast<uint8_t>(r), static_cast<uint8_t>(objetivo[0]), t);
          g = imagen::LerpByte(static_cast<uint8_t>(g), static_cast<uint8_t>(objetivo[1]), t);
          b = imagen::LerpByte(static_cast<uint8_t>(b), static_cast<uint8_t>(objetivo[2]), t);
          break;
        }
        default: break;
      }
      uint8_t* q = destino->Pixel(x, y);
      // A flag other than 1 leaves that destination channel as it was, while the alpha is copied
      // regardless of the flags.
      if (blueFlag == 1) q[0] = imagen::ByteAcotado(static_cast<int64_t>(b));
      if (greenFlag == 1) q[1] = imagen::ByteAcotado(static_cast<int64_t>(g));
      if (redFlag == 1) q[2] = imagen::ByteAcotado(static_cast<int64_t>(r));
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
