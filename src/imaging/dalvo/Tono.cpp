// Point operations on tone and colour: greyscale, inversion, gamma, channel
// isolation, saturation-brightness-contrast per channel, colour balance, hue and
// saturation, colour temperature and photo filter.
#include <array>
#include <cmath>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::ClampByteInt;
using imagen::HSLToRGB;
using imagen::RGBToHSL;

namespace {

using TonoTabla = std::array<int16_t, 256>;

// Tabulates level plus offset once, clamped to 0..255. The sum is taken in 64 bits so a large
// offset cannot overflow before the clamp.
TonoTabla TonoDesplazada(int32_t desplazamiento) {
  TonoTabla t{};
  for (int32_t i = 0; i < 256; ++i) t[i] = CanalAcotado(static_cast<int64_t>(i) + desplazamiento);
  return t;
}

// Indexes a table with a working value that the formulas keep in 0..255.
int16_t TonoDe(const TonoTabla& t, int16_t v) { return t[CanalAcotado(static_cast<int64_t>(v))]; }

}  // namespace

// Reduces each pixel to one grey value, optionally brightens it with noise, then optionally
// colours it. The tint is unpacked and converted to HSL once, before the traversal, because it is
// the same for every pixel.
Llamada GrayscaleCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t mode,
                     double tintStrength, int32_t tintColour, uint8_t tintSwitch, uint8_t saturationSwitch,
                     uint8_t tintMethod, int16_t noise) {
  imagen::ModoAritmetico();
  int16_t tinteR, tinteG, tinteB;
  imagen::SplitRGB(tintColour, tinteR, tinteG, tinteB);
  double tinteH, tinteS, tinteL;
  RGBToHSL(tinteR, tinteG, tinteB, tinteH, tinteS, tinteL);
  const Extendido k = tintStrength;
  auto pesos = [](float r, float g, float b, int16_t R, int16_t G, int16_t B) {
    return Entero16(static_cast<Extendido>(r) * R + static_cast<Extendido>(g) * G + static_cast<Extendido>(b) * B);
  };
  // A mode outside 1..8 keeps the previous pixel's grey (0 at the first pixel).
  int16_t gris = 0;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    switch (mode) {
      case 1: gris = Luma16(R, G, B); break;
      case 2: gris = pesos(0.333f, 0.334f, 0.333f, R, G, B); break;
      case 3:
        // Halfway between the smallest and the largest channel: 10, 60 and 200 give 105.
        gris = Entero16((static_cast<Extendido>(imagen::MinByteOf3(static_cast<uint8_t>(R), static_cast<uint8_t>(G),
                                                                     static_cast<uint8_t>(B))) +
                         imagen::MaxByteOf3(static_cast<uint8_t>(R), static_cast<uint8_t>(G), static_cast<uint8_t>(B))) /
                        2);
        break;
      case 4: gris = pesos(0.8f, 0.1f, 0.1f, R, G, B); break;
      case 5: gris = pesos(0.1f, 0.8f, 0.1f, R, G, B); break;
      case 6: gris = pesos(0.1f, 0.1f, 0.8f, R, G, B); break;
      case 7: gris = pesos(0.1f, 0.45f, 0.45f, R, G, B); break;
      case 8: gris = pesos(0.45f, 0.45f, 0.1f, R, G, B); break;
      default: break;
    }
    // With noise at 0 or below nothing is drawn, so the generator does not advance.
    if (noise > 0) {
      // Noise only brightens: one draw per pixel, in loop order.
      const double u = GeneradorDalvo().Siguiente();
      // The result goes back into gris, so with an unlisted mode the noise can build up from pixel
      // to pixel, as far as 255.
      gris = CanalAcotado(imagen::GuardarEntero<int16_t>(static_cast<Extendido>(u) * noise + gris));
    }
    R = G = B = gris;
    if (tintSwitch == 1) {
      if (tintMethod == 0) {
        double h, s, L;
        // Just L is used from this conversion; hue comes from the tint, and saturation from the
        // tint or the fixed 0.5.
        RGBToHSL(gris, gris, gris, h, s, L);
        HSLToRGB(tinteH, saturationSwitch == 0 ? tinteS : 0.5, L, R, G, B);
      } else {
        // Linear mix: with k = 0.25, a grey of 100 and a tint channel of 200 give 125.
        B = Entero16((1 - k) * B + k * tinteB);
        G = Entero16((1 - k) * G + k * tinteG);
        R = Entero16((1 - k) * R + k * tinteR);
      }
    }
    // k is not limited to 0..1, so the mix can leave the byte range.
    ClampByteInt(R), ClampByteInt(G), ClampByteInt(B);
  });
}

// Four inversions chosen by mode: channel complement, lightness, hue, and products of channel
// pairs. Other modes pass the pixel on unchanged.
Llamada InvertImageCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, uint8_t mode) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    double h, s, L;
    switch (mode) {
      case 1: R = static_cast<int16_t>(255 - R), G = static_cast<int16_t>(255 - G), B = static_cast<int16_t>(255 - B); break;
      case 2: RGBToHSL(R, G, B, h, s, L); HSLToRGB(h, s, 1 - L, R, G, B); break;
      // The hue mirrored about green: red (0) and blue (4) change places.
      case 3: RGBToHSL(R, G, B, h, s, L); HSLToRGB(4 - h, s, L, R, G, B); break;
      case 4: {
        // Copies are taken because R is overwritten before G and B are computed. Raising 0 to 1
        // keeps one empty channel from zeroing two products outright: 0, 200, 255 gives 398
        // clamped to 255, then 1 and 1.
        const int32_t r = R == 0 ? 1 : R, g = G == 0 ? 1 : G, b = B == 0 ? 1 : B;
        R = CanalAcotado(static_cast<int64_t>(g * b / 128));
        G = CanalAcotado(static_cast<int64_t>(r * b / 128));
        B = CanalAcotado(static_cast<int64_t>(r * g / 128));
        break;
      }
      default: break;
    }
  });
}

// Builds one table per channel, so the power is computed per level instead of per pixel. The gamma
// is in hundredths: 200 means an exponent of 0.5, which lifts level 64 to 127.75, stored as 128.
Llamada GammaCorretionCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                          int16_t redGamma, int16_t greenGamma, int16_t blueGamma) {
  imagen::ModoAritmetico();
  std::array<TonoTabla, 3> tabla{};  // red, green, blue
  const int16_t gammas[3] = {redGamma, greenGamma, blueGamma};
  for (int i = 0; i < 3; ++i) {
    const double g = gammas[i] / 100.0;
    for (int32_t v = 0; v < 256; ++v) {
      Extendido t;
      // Tested first because the last branch divides by g.
      if (g == 0)
        t = 0;  // infinite exponent: the power is taken as 0 throughout, level 255 included
      else if (v == 0 && g < 0)
        t = 255;  // 0 to a negative power: the top of the curve
      else
        t = 255 * imagen::Potencia(v / 255.0, 1 / static_cast<Extendido>(g));
      tabla[i][v] = CanalAcotado(imagen::GuardarEntero<int16_t>(static_cast<double>(t)));
    }
  }
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    R = TonoDe(tabla[0], R), G = TonoDe(tabla[1], G), B = TonoDe(tabla[2], B);
  });
}

// Keeps one channel, shifted by amount, over black (modes 0 to 2) or over white (3 to 5), or makes
// a shifted grey (6). Any other mode keeps the colours, though the saturation step still applies
// to them.
Llamada RechannelCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t amount,
                     uint8_t saturationSwitch, uint8_t mode) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    // The shifted channel is a 16-bit working value: a sum beyond its range wraps before the clamp.
    const auto mas = [amount](int32_t v) { return Suma16(int64_t{v} + amount); };
    int16_t r = R, g = G, b = B;
    switch (mode) {
      case 0: r = mas(R), g = 0, b = 0; break;
      case 1: r = 0, g = mas(G), b = 0; break;
      case 2: r = 0, g = 0, b = mas(B); break;
      case 3: r = mas(R), g = 255, b = 255; break;
      case 4: r = 255, g = mas(G), b = 255; break;
      case 5: r = 255, g = 255, b = mas(B); break;
      case 6: r = g = b = mas(Luma16(R, G, B)); break;
      default: break;
    }
    R = CanalAcotado(int64_t{r}), G = CanalAcotado(int64_t{g}), B = CanalAcotado(int64_t{b});
    // Works on the channels clamped just above; hue and lightness are kept while saturation
    // becomes 0.5.
    if (saturationSwitch == 1) {
      double h, s, L;
      RGBToHSL(R, G, B, h, s, L);
      HSLToRGB(h, 0.5, L, R, G, B);
    }
  });
}

// Applies saturation, then brightness, then contrast to each channel with its own settings. The
// last two are tables chained per pixel, so levels merged by the clamp after brightness cannot be
// separated again by contrast.
Llamada SaturationSBCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                        int16_t redSaturation, int16_t greenSaturation, int16_t blueSaturation, int16_t redBrightness,
                        int16_t greenBrightness, int16_t blueBrightness, int16_t redContrast, int16_t greenContrast,
                        int16_t blueContrast) {
  imagen::ModoAritmetico();
  const int16_t saturacion[3] = {redSaturation, greenSaturation, blueSaturation};
  const int16_t brillo[3] = {redBrightness, greenBrightness, blueBrightness};
  const int16_t contraste[3] = {redContrast, greenContrast, blueContrast};
  std::array<TonoTabla, 3> tablaBrillo{}, tablaContraste{};  // red, green, blue
  double factor[3];
  for (int k = 0; k < 3; ++k) {
    // The contrast pivot is level 74; the product is whole and the division truncates.
    // Both sums are 16-bit working values, wrapped before the clamp.
    for (int32_t i = 0; i < 256; ++i) {
      tablaBrillo[k][i] = CanalAcotado(int64_t{Suma16(int64_t{i} + brillo[k])});
      // With a contrast of 50, level 174 becomes 174 + 50 = 224 and level 24 becomes 24 - 25,
      // clamped to 0.
      tablaContraste[k][i] = CanalAcotado(int64_t{Suma16(int64_t{i} + ((i - 74) * static_cast<int32_t>(contraste[k])) / 100)});
    }
    // A setting of -100 gives 0 and pulls the channel to P; 0 gives 1 and leaves it as it was.
    factor[k] = (100 + saturacion[k]) / 100.0;
  }
  constexpr float kPesoRojo = 0.299f, kPesoVerde = 0.587f, kPesoAzul = 0.114f;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    // Taken before the loop overwrites any channel, so all three are measured against the same
    // brightness.
    const double P = static_cast<double>(std::sqrt(static_cast<Extendido>(kPesoRojo) * (R * R) +
                                                   static_cast<Extendido>(kPesoVerde) * (G * G) +
                                                   static_cast<Extendido>(kPesoAzul) * (B * B)));
    int16_t* canal[3] = {&R, &G, &B};
    for (int k = 0; k < 3; ++k) {
      // A channel of 200 with P = 100 and a factor of 1.5 becomes 250; the clamp that follows
      // keeps the table index in range.
      int16_t v = Entero16((*canal[k] - static_cast<Extendido>(P)) * factor[k] + P);
      ClampByteInt(v);
      *canal[k] = TonoDe(tablaContraste[k], TonoDe(tablaBrillo[k], v));
    }
  });
}

// Turns the three amounts into one table per channel and looks the pixels up in them. The shift is
// largest in the midtones and fades toward black and white.
Llamada ColorBalanceCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                        int16_t cyanRed, int16_t magentaGreen, const int16_t& yellowBlue) {
  imagen::ModoAritmetico();
  const int32_t a = cyanRed, b = magentaGreen, c = yellowBlue;
  // Each amount raises its own channel and lowers the other two: 30, 10, 0 gives red +20, green
  // -20 and blue -40.
  const int32_t cantidad[3] = {a - b - c, b - a - c, c - a - b};  // red, green, blue
  std::array<TonoTabla, 3> tabla{};
  for (int32_t i = 0; i < 256; ++i) {
    // Midtone weight: 0.667 at 127, 0 at 0 and 254, slightly negative at 255.
    const double q = (i - 127) / 127.0;
    const double m = static_cast<double>(static_cast<Extendido>(0.667f) * (1 - static_cast<Extendido>(q) * q));
    for (int k = 0; k < 3; ++k) {
      // An amount of 30 moves level 127 by 20.01, stored as 147.
      const double v = static_cast<double>(i + static_cast<Extendido>(cantidad[k]) * m);
      tabla[k][i] = Entero16(imagen::ClampDouble255(v));
    }
  }
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    R = TonoDe(tabla[0], R), G = TonoDe(tabla[1], G), B = TonoDe(tabla[2], B);
  });
}

// Rescales the settings once for ColorearPixel: hue 240 becomes 6, a full circle, and 120 in
// saturation or luminance becomes 0.5.
Llamada HueSaturationCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t hue,
                         int16_t saturation, int16_t luminance, uint8_t saturationSource) {
  imagen::ModoAritmetico();
  const double h0 = hue / 40.0, s0 = saturation / 240.0, l0 = luminance / 240.0;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    ColorearPixel(h0, s0, l0, saturationSource != 0, R, G, B);
  });
}

// Makes two colour shifts, each followed by a return to the lightness measured just before it: red
// against blue for temperature, then green for tint. The second pass works on the first one's
// output, so their order matters.
Llamada TempetarureCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int16_t temperature, int16_t tint) {
  imagen::ModoAritmetico();
  // Whole division truncates toward zero: 25 and -25 give 12 and -12.
  const int32_t k = temperature / 2, t = tint / 2;
  const TonoTabla sube = TonoDesplazada(k), baja = TonoDesplazada(-k), tinte = TonoDesplazada(t);
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    double h, s, L;
    const double L1 = imagen::LightnessRGB(R, G, B) / 255.0;
    RGBToHSL(TonoDe(sube, R), G, TonoDe(baja, B), h, s, L);
    // L1 replaces the L just computed, which already includes the shift.
    HSLToRGB(h, s, L1, R, G, B);
    const double L2 = imagen::LightnessRGB(R, G, B) / 255.0;
    RGBToHSL(R, TonoDe(tinte, G), B, h, s, L);
    HSLToRGB(h, s, L2, R, G, B);
    ClampByteInt(R), ClampByteInt(G), ClampByteInt(B);
  });
}

// Mixes each channel toward the filter colour by density percent, optionally restoring the
// original lightness.
Llamada PhotoFilterCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int32_t density, int32_t filterColour, uint8_t preserveLuminosity) {
  imagen::ModoAritmetico();
  int16_t filtroR, filtroG, filtroB;
  imagen::SplitRGB(filterColour, filtroR, filtroG, filtroB);
  const double t = density / 100.0;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t, int32_t) {
    // Read before the mix overwrites R, G and B.
    const double L = imagen::LightnessRGB(R, G, B) / 255.0;
    R = imagen::LerpByte(static_cast<uint8_t>(R), static_cast<uint8_t>(filtroR), t);
    G = imagen::LerpByte(static_cast<uint8_t>(G), static_cast<uint8_t>(filtroG), t);
    B = imagen::LerpByte(static_cast<uint8_t>(B), static_cast<uint8_t>(filtroB), t);
    if (preserveLuminosity == 1) {
      double h, s, l;
      RGBToHSL(R, G, B, h, s, l);
      HSLToRGB(h, s, L, R, G, B);
    }
    ClampByteInt(R), ClampByteInt(G), ClampByteInt(B);
  });
}

}  // namespace cimbra::dalvo
