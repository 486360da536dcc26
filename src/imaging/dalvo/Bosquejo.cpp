// Sketches: pixels split at a lightness threshold into dark and light, each
// group painted its own way.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::GuardarEntero;
using imagen::Pixeles;

namespace {

struct BosquejoHsl {
  double h = 0, s = 0, l = 0;
};

// Delivers a colour in both forms: the channels through the references for flat painting, and the
// returned HSL for tinted painting.
BosquejoHsl BosquejoDeColor(int32_t colour, int16_t& rojo, int16_t& verde, int16_t& azul) {
  imagen::SplitRGB(colour, rojo, verde, azul);
  BosquejoHsl c;
  imagen::RGBToHSL(rojo, verde, azul, c.h, c.s, c.l);
  return c;
}

// A working channel value rounded half to even; it never wraps before its clamp.
int16_t BosquejoRedondeo(Extendido v) {
  const Extendido r = GuardarEntero<int16_t>(v);
  return static_cast<int16_t>(r > 32767 ? 32767 : r < -32768 ? -32768 : r);
}

// The channels arrive by value in byte order, blue first, so the clamps act on local copies and
// the caller's variables stay as they were.
void BosquejoEscribir(uint8_t* q, int16_t azul, int16_t verde, int16_t rojo, uint8_t alfa) {
  imagen::ClampByteInt(azul), imagen::ClampByteInt(verde), imagen::ClampByteInt(rojo);
  q[0] = static_cast<uint8_t>(azul), q[1] = static_cast<uint8_t>(verde), q[2] = static_cast<uint8_t>(rojo);
  q[3] = alfa;
}

}  // namespace

// Paints in one of three ways. Mode 1 without tint replaces each group with its flat colour; mode
// 1 with tint keeps the group colour's hue and saturation and takes part of the lightness from the
// pixel's green; any other mode mixes the pixel with the blend picture.
Llamada BosquejoImagen(const Imagen& source, const Imagen& destination, const Imagen& blend, int32_t width,
                       int32_t height, int16_t mode, int16_t threshold, int32_t lightColour, int32_t darkColour,
                       uint8_t tint) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  std::optional<Pixeles> mezcla;
  // The blend picture is bound only when it will be read, so mode 1 does not depend on it.
  if (mode != 1) {
    mezcla = Pixeles::Enlazar(blend, width, height);
    if (!mezcla) return Llamada::Rechazada;
  }
  // The threshold is a percentage of lightness: 50 gives 0.5.
  const double T = threshold / 100.0;
  int16_t claroR, claroG, claroB, oscuroR, oscuroG, oscuroB;
  const BosquejoHsl claro = BosquejoDeColor(lightColour, claroR, claroG, claroB);
  const BosquejoHsl oscuro = BosquejoDeColor(darkColour, oscuroR, oscuroG, oscuroB);
  constexpr float kPesoMezcla = 0.6f, kPesoPropio = 0.4f;

  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      int16_t B = p[0], G = p[1], R = p[2];
      const uint8_t A = p[3];
      double h, s, L;
      imagen::RGBToHSL(R, G, B, h, s, L);
      // The comparison is strict, so a pixel exactly at the threshold counts as light; with
      // threshold 0 no pixel is dark.
      const bool oscura = T > L;
      if (mode == 1 && tint == 0) {
        if (oscura)
          R = oscuroR, G = oscuroG, B = oscuroB;
        else
          R = claroR, G = claroG, B = claroB;
      } else if (mode == 1) {
        int16_t g = G;
        // Green stands for the pixel's brightness and is pushed away from the middle: in the dark
        // group 100 becomes 20, and in the light group 128 becomes 640, clamped to 255. A dark
        // pixel with green above 127 or a light one with green up to 127 keeps its value.
        if (oscura && g < 127.5) g = BosquejoRedondeo(g / 5.0L);
        if (!oscura && g > 127.5) g = static_cast<int16_t>(5 * g);
        imagen::ClampByteInt(g);
        const BosquejoHsl& color = oscura ? oscuro : claro;
        // Averages the group colour's lightness with the adjusted green: 0.5 with green 255 gives
        // 0.75.
        const double nueva = static_cast<double>((color.l + g / 255.0L) / 2);
        imagen::HSLToRGB(color.h, color.s, nueva, R, G, B);
      } else {
        const uint8_t* t = mezcla->Pixel(x, y);
        // Listed in byte order so that the same index c picks the channel here and in the blend
        // pixel.
        int16_t* canal[3] = {&B, &G, &R};
        for (int c = 0; c < 3; ++c) {
          int16_t v = BosquejoRedondeo(static_cast<Extendido>(kPesoMezcla) * t[c] +
                                       static_cast<Extendido>(kPesoPropio) * *canal[c]);
          // Dark pixels are darkened after the mix has been rounded: blend 100 and own 50 give 80,
          // then 80 / 1.5 gives 53.
          if (oscura) v = BosquejoRedondeo(v / 1.5L);
          *canal[c] = v;
        }
      }
      BosquejoEscribir(destino->Pixel(x, y), B, G, R, A);
    }
  return Llamada::Hecha;
}

// Always needs the blend picture, whatever the mode. Light pixels become the average of themselves
// and the blend; dark ones the average of themselves and a darker version of their own colour,
// with the blend playing no part.
Llamada BosquejoImagenH(const Imagen& source, const Imagen& destination, const Imagen& blend, int32_t width,
                        int32_t height, int16_t /*mode*/, int16_t threshold, int32_t /*lightColour*/,
                        int32_t /*darkColour*/, uint8_t /*tint*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const auto mezcla = Pixeles::Enlazar(blend, width, height);
  if (!origen || !destino || !mezcla) return Llamada::Rechazada;
  const double T = threshold / 100.0;
  constexpr float kLuzOscura = 0.3f;

  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      const uint8_t* t = mezcla->Pixel(x, y);
      int16_t B = p[0], G = p[1], R = p[2];
      const uint8_t A = p[3];
      int16_t t0 = t[0], t1 = t[1], t2 = t[2];
      double h, s, L;
      imagen::RGBToHSL(R, G, B, h, s, L);
      if (T > L) {
        // Overwrites the blend values just read with the pixel's own hue and saturation at 0.3 of
        // its lightness, so 0.4 becomes 0.12. The outputs are passed as t2, t1, t0 because the
        // function returns red first while t0 holds blue.
        imagen::HSLToRGB(h, s, static_cast<double>(static_cast<Extendido>(kLuzOscura) * L), t2, t1, t0);
        R = BosquejoRedondeo((static_cast<Extendido>(t2) + R) / 2);
        G = BosquejoRedondeo((static_cast<Extendido>(t1) + G) / 2);
        B = BosquejoRedondeo((static_cast<Extendido>(t0) + B) / 2);
      } else {
        // An equal mix, with halves rounded to the even number: 20 and 29 give 24.5 and so 24.
        B = BosquejoRedondeo(0.5L * t0 + 0.5L * B);
        G = BosquejoRedondeo(0.5L * t1 + 0.5L * G);
        R = BosquejoRedondeo(0.5L * t2 + 0.5L * R);
      }
      BosquejoEscribir(destino->Pixel(x, y), B, G, R, A);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
