/*
 * Recolours images through HSL, one pixel at a time. Each operation hands RecorrerPuntos a lambda
 * that converts the channels to HSL, changes some components and goes back through TonoHSLCanales.
 * Two of them replace HSL lightness with the plain channel mean. EfectoArteHueC also carries the
 * previous output pixel along, so its result can depend on the visiting order.
 */
#include <algorithm>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

namespace {

// HSL back to channels, each clamped to 0..255.
void TonoHSLCanales(double h, double s, double l, int16_t& rojo, int16_t& verde, int16_t& azul) {
  imagen::HSLToRGB(h, s, l, rojo, verde, azul);
  imagen::ClampByteInt(rojo);
  imagen::ClampByteInt(verde);
  imagen::ClampByteInt(azul);
}

// The lightness as the plain channel mean.
double TonoHSLMedia(int16_t r, int16_t g, int16_t b) { return (static_cast<double>(r) + g + b) / 765; }

// (a + b) / 2 into a 16-bit working value, halves to even.
int16_t TonoHSLMitad(int16_t a, int16_t b) { return Entero16((static_cast<Extendido>(a) + b) / 2); }

}  // namespace

// Makes a brightened grey: hue and saturation are dropped and lightness is multiplied by 1.5, so
// 0.4 becomes 0.6 and anything from 2/3 up turns white.
Llamada BlancoIntenso(const Imagen& source, const Imagen& target, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, target, width, height,
                        [](int16_t& r, int16_t& g, int16_t& b, uint8_t&, int32_t, int32_t) {
                          double h, s, l;
                          imagen::RGBToHSL(r, g, b, h, s, l);
                          const double claro = std::min(1.0, static_cast<double>(1.5f * static_cast<Extendido>(l)));
                          TonoHSLCanales(0, 0, claro, r, g, b);
                        });
}

// Doubles the saturation up to a limit of 1, 0.3 becoming 0.6; hue and lightness stay.
Llamada VerifiqueLuminosidad(const Imagen& source, const Imagen& target, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, target, width, height,
                        [](int16_t& r, int16_t& g, int16_t& b, uint8_t&, int32_t, int32_t) {
                          double h, s, l;
                          imagen::RGBToHSL(r, g, b, h, s, l);
                          TonoHSLCanales(h, std::min(1.0, 2 * s), l, r, g, b);
                        });
}

Llamada EfectoArteHueT(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double hue) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, target, width, height,
                        [hue](int16_t& r, int16_t& g, int16_t& b, uint8_t&, int32_t, int32_t) {
                          double h, s, l;
                          imagen::RGBToHSL(r, g, b, h, s, l);
                          // The mean is computed from the old channels before the call writes the
                          // new ones. It differs from HSL lightness: pure red has a mean of 1/3
                          // but an L of 0.5.
                          TonoHSLCanales(hue, s, TonoHSLMedia(r, g, b), r, g, b);
                        });
}

// Mixes the pixel's channels with each other or with the previous output, then turns the hue; a
// hueShift of 72 is one sixth of a circle.
Llamada EfectoArteHueC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int32_t mixMode,
                       int16_t hueShift) {
  imagen::ModoAritmetico();
  const double desplazamiento = hueShift / 72.0;
  // The previous output pixel, black before the first one of the call.
  int16_t pR = 0, pG = 0, pB = 0;
  return RecorrerPuntos(source, target, width, height,
                        [&](int16_t& r, int16_t& g, int16_t& b, uint8_t&, int32_t, int32_t) {
                          const int16_t R = r, G = g, B = b;
                          // Starting from the previous output means that an unlisted mixMode
                          // repeats it, and from the initial black the image stays black.
                          int16_t r2 = pR, g2 = pG, b2 = pB;
                          switch (mixMode) {
                            case 1: r2 = R, g2 = G, b2 = B; break;
                            case 2: r2 = R, g2 = B, b2 = G; break;
                            case 3: r2 = G, g2 = R, b2 = B; break;
                            case 4: r2 = G, g2 = B, b2 = R; break;
                            case 5: r2 = B, g2 = R, b2 = G; break;
                            case 6: r2 = B, g2 = G, b2 = R; break;
                            case 7:
                              // b2 uses the r2 just computed, so the order counts: pB = 100, R =
                              // 50, B = 25 gives r2 = 75, then b2 = 50.
                              r2 = TonoHSLMitad(pB, R), g2 = TonoHSLMitad(pG, G), b2 = TonoHSLMitad(r2, B);
                              break;
                            case 8: r2 = TonoHSLMitad(pB, R), g2 = TonoHSLMitad(pG, G), b2 = B; break;
                            case 9: r2 = TonoHSLMitad(pB, R), g2 = G, b2 = TonoHSLMitad(r2, B); break;
                            case 10: r2 = R, g2 = TonoHSLMitad(pG, G), b2 = TonoHSLMitad(r2, B); break;
                            case 11: r2 = R, g2 = TonoHSLMitad(r2, G), b2 = TonoHSLMitad(g2, B); break;
                            case 12: r2 = TonoHSLMitad(pB, R), g2 = TonoHSLMitad(r2, B), b2 = B; break;
                            default: break;
                          }
                          double h, s, l;
                          imagen::RGBToHSL(r2, g2, b2, h, s, l);
                          h += desplazamiento;
                          // A hue past either end of -1..5 moves back by one turn: 4.5 + 1 = 5.5
                          // becomes -0.5.
                          if (h > 5) h -= 6;
                          if (h < -1) h += 6;
                          TonoHSLCanales(h, s, TonoHSLMedia(r2, g2, b2), r2, g2, b2);
                          // The final colour, not the mix, feeds the next pixel.
                          r = pR = r2, g = pG = g2, b = pB = b2;
                        });
}

}  // namespace cimbra::dalvo
