// Two-tone threshold (colours, overlays, transparency) and solarisation.
#include <cstdlib>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

// Splits pixels at the threshold, a grey equal to it counting as bright, and lets the mode pick
// what each side shows. Both overlays must bind even in modes that never read them. Source and
// destination are handed to RecorrerPuntos, whose outcome is returned.
Llamada BitonalCALC(const Imagen& source, const Imagen& destination, const Imagen& firstOverlay,
                    const Imagen& secondOverlay, int32_t width, int32_t height, int16_t threshold, int16_t blend,
                    int32_t greyMethod, int32_t lightColour, int32_t darkColour, uint8_t mode, uint8_t keepBright,
                    int16_t firstSelector, uint8_t invert, int16_t secondSelector, uint8_t clearAlpha) {
  imagen::ModoAritmetico();
  // Every array is bound whatever the mode.
  const auto primera = Pixeles::Enlazar(firstOverlay, width, height);
  const auto segunda = Pixeles::Enlazar(secondOverlay, width, height);
  if (!primera || !segunda) return Llamada::Rechazada;
  // White and black stand for the two tones in every mode except 0, the only one that takes the
  // caller's colours.
  int16_t claro[3] = {255, 255, 255}, oscuro[3] = {0, 0, 0};  // red, green, blue
  if (mode == 0) {
    imagen::SplitRGB(lightColour, claro[0], claro[1], claro[2]);
    imagen::SplitRGB(darkColour, oscuro[0], oscuro[1], oscuro[2]);
  }
  const double t = blend / 100.0;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t& A, int32_t x, int32_t y) {
    // Method 1 uses the mean with its fraction dropped, so 10, 20 and 31 give 20; other methods
    // use green alone.
    const int32_t g = greyMethod == 1 ? (R + G + B) / 3 : G;
    const bool brillante = g >= threshold;
    auto poner = [&](const int16_t* c) { R = c[0], G = c[1], B = c[2]; };
    // Takes the overlay's colour at the same position and ignores its alpha.
    auto capa = [&](const Pixeles& im) {
      const uint8_t* p = im.Pixel(x, y);
      R = p[2], G = p[1], B = p[0];
    };
    switch (mode) {
      case 0:
        if (!brillante)
          poner(oscuro);
        else if (keepBright == 0)
          poner(claro);
        break;
      case 4:
        if (!brillante) {
          poner(oscuro);
        } else if (keepBright == 0) {
          // Alpha is cleared only for bright pixels that were replaced; with keepBright set they
          // retain both colour and alpha.
          poner(claro);
          if (clearAlpha == 1) A = 0;
        }
        break;
      case 1:
        // Selector −1 whitens bright pixels and shows the overlay in dark ones; selector 0
        // blackens dark pixels and shows it in bright ones. With other values the overlay shows
        // everywhere.
        if (brillante ? firstSelector == -1 : firstSelector == 0)
          poner(brillante ? claro : oscuro);
        else
          capa(*primera);
        break;
      case 2:
        if (brillante) {
          if (secondSelector == -1)
            capa(*segunda);
          else
            poner(claro);
        } else {
          // Dark pixels fade from black to the second overlay: with blend 50, an overlay channel
          // of 200 gives 100. A blend outside 0..100 can overshoot, hence the limit on the result.
          const uint8_t* p = segunda->Pixel(x, y);
          const int16_t c[3] = {p[2], p[1], p[0]};
          int16_t* canal[3] = {&R, &G, &B};
          for (int k = 0; k < 3; ++k)
            *canal[k] = CanalAcotado(imagen::GuardarEntero<int16_t>((1 - static_cast<Extendido>(t)) * oscuro[k] +
                                                                    static_cast<Extendido>(t) * c[k]));
        }
        break;
      default: break;
    }
    // Must come before the inversion, so that 255 − R stays within a byte. Inversion also reaches
    // pixels that the mode left unchanged, but not alpha.
    imagen::ClampByteInt(R), imagen::ClampByteInt(G), imagen::ClampByteInt(B);
    if (invert == 1) {
      R = static_cast<int16_t>(255 - R), G = static_cast<int16_t>(255 - G), B = static_cast<int16_t>(255 - B);
    }
  });
}

// Channels below their threshold take an inverted value; the mode chooses which channel is
// inverted and what the others become. Unknown modes keep the colours, though invert still
// applies.
Llamada SolariseCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int16_t blueThreshold, int16_t greenThreshold, int16_t redThreshold, int32_t mode,
                     uint8_t invert) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    const int32_t B0 = B, G0 = G, R0 = R;
    // Tested on the original channels, so a new blue or green never changes which branch a later
    // channel takes.
    const bool bajoB = B0 < blueThreshold, bajoG = G0 < greenThreshold, bajoR = R0 < redThreshold;
    // Folds a sum around 255: 2 · 100 gives 55 and 2 · 200 gives 145. Sums of two byte channels
    // reach 510 at most, so the result stays within 0..255.
    auto doblar = [](int32_t v) { return std::abs(v - 255); };
    // Blue, then green, then red: later channels may use the new values before them.
    int32_t B1 = B0, G1 = G0, R1 = R0;
    switch (mode) {
      case 1:
        B1 = bajoB ? 255 - B0 : B0;
        G1 = bajoG ? 255 - G0 : G0;
        R1 = bajoR ? 255 - R0 : R0;
        break;
      case 2:
        B1 = bajoB ? 255 - B0 : doblar(2 * B0);
        G1 = bajoG ? 255 - G0 : doblar(2 * G0);
        R1 = bajoR ? 255 - R0 : doblar(2 * R0);
        break;
      case 3:
        B1 = bajoB ? 255 - B0 : doblar(B0 + G0);
        G1 = bajoG ? 255 - G0 : doblar(G0 + B1);
        R1 = bajoR ? 255 - R0 : doblar(2 * R0);
        break;
      case 4:
        B1 = bajoB ? 255 - B0 : doblar(2 * B0);
        G1 = bajoG ? 255 - G0 : doblar(G0 + R0);
        R1 = bajoR ? 255 - R0 : doblar(R0 + G1);
        break;
      // Example of the chain with all thresholds at 128, blue 50, green 60 and red 200: blue
      // becomes 255 − 200 = 55, green 255 − 55 = 200, and red, not below its threshold, |200 + 200
      // − 255| = 145.
      case 5:
        B1 = bajoB ? 255 - R0 : doblar(2 * B0);
        G1 = bajoG ? 255 - B1 : doblar(G0 + R0);
        R1 = bajoR ? 255 - B1 : doblar(R0 + G1);
        break;
      case 6:
        B1 = bajoB ? 255 - R0 : doblar(B0 + R0);
        G1 = bajoG ? 255 - B1 : doblar(G0 + B1);
        R1 = bajoR ? 255 - B1 : doblar(R0 + G1);
        break;
      case 7:
        B1 = bajoB ? 255 - R0 : doblar(B0 + R0);
        G1 = bajoG ? 255 - B1 : doblar(G0 + B1);
        R1 = bajoR ? 255 - G1 : doblar(R0 + G1);
        break;
      case 8:
        B1 = bajoB ? 255 - G0 : doblar(2 * R0);
        G1 = bajoG ? 255 - R0 : doblar(2 * B1);
        R1 = bajoR ? 255 - B1 : doblar(B1 + G1);
        break;
      default: break;
    }
    if (invert == 1) B1 = 255 - B1, G1 = 255 - G1, R1 = 255 - R1;
    B = CanalAcotado(static_cast<int64_t>(B1)), G = CanalAcotado(static_cast<int64_t>(G1)),
    R = CanalAcotado(static_cast<int64_t>(R1));
  });
}

}  // namespace cimbra::dalvo
