/*
 * Recolours pixels in three independent ways: through a four-ramp colour gradient, by offsetting
 * and swapping channels, and as a contrast-stretched grey with optional tint and grain. Each
 * routine binds source and destination to the given size and refuses the call if a binding fails.
 * The inner loops copy the four bytes, stored blue, green, red, alpha, into locals before writing,
 * so a pixel may be overwritten in its own buffer. Results are limited to 0..255 on the way out
 * and alpha is copied unchanged. The colour flags count as set at exactly 1.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Lista;
using imagen::Pixeles;

namespace {

// Takes 64 bits so that 32-bit results of any size can be passed; the return value always fits a
// byte.
int32_t TonosLimitar(int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int32_t>(v); }

// The brightness range counts rows and columns in 16-bit integers.
constexpr int32_t kTonosLadoMaximo = 32767;

}  // namespace

// Works in two passes: the first measures the lightness range of the picture, the second looks up
// each pixel's mean in a table built from that range. The stop arrays need five entries each,
// because four ramps share their inner ends. A channel whose flag is not 1 keeps its source byte,
// untouched by either kind of inversion.
Llamada OstrelCALC(const Imagen& source, const Imagen& destination, const VistaArreglo<int16_t>& redStops,
                   const VistaArreglo<int16_t>& greenStops, const VistaArreglo<int16_t>& blueStops, int32_t width,
                   int32_t height, int32_t /*reserved8*/, int32_t /*reserved9*/, int32_t /*reserved10*/,
                   int32_t /*reserved11*/, int32_t /*reserved12*/, uint8_t redFlag, uint8_t greenFlag,
                   uint8_t blueFlag, uint8_t invert, int32_t /*reserved17*/) {
  imagen::ModoAritmetico();
  if (width > kTonosLadoMaximo || height > kTonosLadoMaximo) return Llamada::Rechazada;
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const auto rojo = Lista<const int16_t>::Enlazar(VistaArreglo<const int16_t>(redStops), 0, 4);
  const auto verde = Lista<const int16_t>::Enlazar(VistaArreglo<const int16_t>(greenStops), 0, 4);
  const auto azul = Lista<const int16_t>::Enlazar(VistaArreglo<const int16_t>(blueStops), 0, 4);
  if (!origen || !destino || !rojo || !verde || !azul) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  if (W == 0) return Llamada::Hecha;

  int32_t minL = 256, maxL = -1;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* s = origen->Pixel(x, y);
      const int32_t L = AEntero<int32_t>((static_cast<Extendido>(s[0]) + s[1] + s[2]) / 3);
      minL = std::min(minL, L);
      maxL = std::max(maxL, L);
    }
  int32_t rango = maxL - minL;
  // A flat picture has a range of 0; raising it to 4 keeps paso at 1 or more, and paso divides the
  // increments below.
  if (rango < 4) rango = 4;
  const int32_t paso = AEntero<int32_t>(static_cast<Extendido>(rango) / 4);

  // Colour table: four ramps of paso + 1 entries from minL on, cut after entry 255.
  std::array<std::array<int32_t, 256>, 3> tabla{};  // red, green, blue
  const Lista<const int16_t>* paradas[3] = {&*rojo, &*verde, &*azul};
  int32_t idx = minL;
  // Darkest 20 and lightest 120 give paso 25 and ramps over 20..45, 46..71, 72..97 and 98..123.
  // Neighbouring ramps repeat their common stop: 45 and 46 both hold the second one. Entries
  // outside the ramps stay 0.
  for (int k = 0; k < 4 && idx <= 255; ++k) {
    double corriente[3], incremento[3];
    for (int c = 0; c < 3; ++c) {
      const double c0 = (*paradas[c])[k], c1 = (*paradas[c])[k + 1];
      incremento[c] = static_cast<double>((static_cast<Extendido>(c1) - c0) / paso);
      corriente[c] = c0;
    }
    for (int32_t n = 0; n <= paso && idx <= 255; ++n) {
      for (int c = 0; c < 3; ++c) {
        tabla[c][idx] = AEntero<int32_t>(corriente[c]);
        const double v = static_cast<double>(static_cast<Extendido>(corriente[c]) + incremento[c]);
        // Limits the running value only; the first entry of a ramp is the stop as the caller gave
        // it, which is why the lookup clamps again.
        corriente[c] = v < 0 ? 0 : v > 255 ? 255 : v;
      }
      ++idx;
    }
  }

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* s = origen->Pixel(x, y);
      const uint8_t s0 = s[0], s1 = s[1], s2 = s[2], A = s[3];
      int32_t R = s2, G = s1, B = s0;
      // Inversion 1 changes which table entry is read, while inversion 2 further down turns the
      // colour that was found.
      if (invert == 1) R = 255 - R, G = 255 - G, B = 255 - B;
      const int32_t i = (R + G + B) / 3;
      // Entries are kept to their low 16 bits, then clamped.
      int32_t m[3];
      for (int c = 0; c < 3; ++c) m[c] = TonosLimitar(static_cast<int16_t>(tabla[c][i]));
      if (invert == 2)
        for (int32_t& v : m) v = 255 - v;
      uint8_t* d = destino->Pixel(x, y);
      d[0] = blueFlag == 1 ? static_cast<uint8_t>(m[2]) : s0;
      d[1] = greenFlag == 1 ? static_cast<uint8_t>(m[1]) : s1;
      d[2] = redFlag == 1 ? static_cast<uint8_t>(m[0]) : s2;
      d[3] = A;
    }
  return Llamada::Hecha;
}

// The levels act through their distance from 180, so 150 and 210 give the same offset of 30. Modes
// outside 1 to 6 leave the colours alone, but grey and saturate still apply.
Llamada DalvoEffectsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t mode,
                         int16_t level1, int16_t level2, int16_t level3, uint8_t redFlag, uint8_t greenFlag,
                         uint8_t blueFlag, uint8_t grey, uint8_t saturate, int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t k1 = std::abs(180 - level1), k2 = std::abs(180 - level2), k3 = std::abs(180 - level3);
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* s = origen->Pixel(x, y);
      const uint8_t s0 = s[0], s1 = s[1], s2 = s[2], a = s[3];
      int32_t r = s2, g = s1, b = s0;
      // The assignments run left to right and later ones read channels already replaced. In mode 2
      // with k1 = 80, k2 = 30, red 200 and green 50, green becomes 120 and red then becomes |120 −
      // 30| = 90, not 20. Reordering them changes the picture.
      switch (mode) {
        case 1: r = std::abs(r - k1), g = std::abs(g - k2), b = std::abs(b - k3); break;
        case 2: g = std::abs(r - k1), r = std::abs(g - k2), b = std::abs(b - k3); break;
        case 3: g = std::abs(r - k1), b = std::abs(g - k2), r = std::abs(b - k3); break;
        case 4: r = std::abs(r - k1), b = std::abs(g - k2), g = std::abs(b - k3); break;
        case 5: b = std::abs(r - k1), r = std::abs(g - k2), g = std::abs(b - k3); break;
        case 6: b = std::abs(r - k1), g = std::abs(g - k2), r = std::abs(b - k3); break;
        default: break;
      }
      // Averages the channels before any limiting, so an offset result above 255 counts in full.
      if (grey == 1) r = g = b = AEntero<int32_t>((static_cast<Extendido>(g) + r + b) / 3);
      if (saturate == 1) {
        // The offsets reach 32948 with extreme levels: the colour procedures take 16-bit channels.
        auto canal = [](int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
        double h, sat, l;
        imagen::RGBToHSL(canal(r), canal(g), canal(b), h, sat, l);
        // Raises saturation by a quarter and caps it at 1: 0.6 becomes 0.75, 0.9 becomes 1.
        const double mas = static_cast<double>(1.25L * sat);
        int16_t rr, gg, bb;
        imagen::HSLToRGB(h, mas < 1 ? mas : 1, l, rr, gg, bb);
        r = rr, g = gg, b = bb;
      }
      uint8_t* d = destino->Pixel(x, y);
      d[0] = blueFlag == 1 ? static_cast<uint8_t>(TonosLimitar(b)) : s0;
      d[1] = greenFlag == 1 ? static_cast<uint8_t>(TonosLimitar(g)) : s1;
      d[2] = redFlag == 1 ? static_cast<uint8_t>(TonosLimitar(r)) : s2;
      d[3] = a;
    }
  return Llamada::Hecha;
}

// The order of steps is fixed: weighted grey, stretch between black and white points, contrast
// around the pivot, grain, conversion and clamp, then tint. Until the clamp, values may leave
// 0..255, so contrast and grain can still bring them back.
Llamada FilmNoirCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int32_t tintColour, int16_t blackPoint, int16_t whiteCut, int16_t contrast, int16_t pivotPercent,
                     int16_t grain, uint8_t tint, uint8_t blueFlag, uint8_t greenFlag, uint8_t redFlag,
                     uint8_t tintMode) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // With blackPoint 15 and whiteCut 36, hi is 219 and the scale 255 / 204 = 1.25, so grey 135
  // becomes 150. A contrast of 20 around a pivot of 100 then gives 150 + 20 · 50 / 100 = 160.
  const int32_t hi = 255 - whiteCut;
  // hi = black point makes the scale infinite and every grey 0 (the indefinite, clamped).
  const double escala = static_cast<double>(255.0L / (static_cast<Extendido>(hi) - blackPoint));
  const int32_t pivote = AEntero<int32_t>(static_cast<Extendido>(2.55f) * pivotPercent);
  int16_t tr, tg, tb;
  imagen::SplitRGB(tintColour, tr, tg, tb);
  imagen::GeneradorAleatorio& azar = GeneradorDalvo();
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* s = origen->Pixel(x, y);
      const uint8_t s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
      double Y = static_cast<double>((213.0L * s2 + 715.0L * s1 + 72.0L * s0) / 1000);
      Y = static_cast<double>((static_cast<Extendido>(Y) - blackPoint) * escala);
      Y = static_cast<double>(Y + static_cast<Extendido>(contrast) * (static_cast<Extendido>(Y) - pivote) / 100);
      // One draw per pixel in row order, and none without grain, so the pattern depends on the
      // state in which the generator arrives.
      if (grain > 0) Y = static_cast<double>(static_cast<Extendido>(azar.Siguiente()) * grain + Y);
      int32_t v = AEntero<int32_t>(Y);
      imagen::ClampByteLong(v);
      int32_t ob = v, og = v, orr = v;
      if (tint == 1) {
        double h, sat, l;
        // The fully saturated tint is written back into tr, tg and tb, so the next pixel starts
        // from it and not from tintColour. Moving this out of the loop gives the same picture only
        // if repeating the conversion returns the same colour.
        imagen::RGBToHSL(tr, tg, tb, h, sat, l);
        imagen::HSLToRGB(h, 1, l, tr, tg, tb);
        auto mitad = [](int32_t a) { return AEntero<int32_t>(static_cast<Extendido>(std::abs(a)) / 2); };
        // For v = 160 and a tint channel of 200, mode 0 gives their mean, 180; the other modes
        // give half their distance, 20.
        if (tintMode == 0)
          ob = mitad(tb + v), og = mitad(tg + v), orr = mitad(tr + v);
        else
          ob = mitad(v - tb), og = mitad(v - tg), orr = mitad(v - tr);
        ob = TonosLimitar(ob), og = TonosLimitar(og), orr = TonosLimitar(orr);
      }
      uint8_t* d = destino->Pixel(x, y);
      d[0] = blueFlag == 1 ? static_cast<uint8_t>(ob) : 0;
      d[1] = greenFlag == 1 ? static_cast<uint8_t>(og) : 0;
      d[2] = redFlag == 1 ? static_cast<uint8_t>(orr) : 0;
      d[3] = s3;
      // Unselected channels are written as 0, but with all three flags at 0 the source colours
      // come back.
      if (blueFlag == 0 && greenFlag == 0 && redFlag == 0) d[0] = s0, d[1] = s1, d[2] = s2;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
