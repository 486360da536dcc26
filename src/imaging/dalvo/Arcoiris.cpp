// Colourise (one hue, mix toward a pure hue, rainbow gradient, hue rotation)
// and the rainbow gradient tint.
#include <cmath>
#include <new>
#include <vector>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::ByteBajo;
using imagen::GuardarEntero;

namespace {

// Hue of the rainbow gradient at each pixel: the x coordinate after a rotation
// by the angle about the picture's centre, as a fraction of the width, plus the
// offset, reduced by 1 once when above 1.
class ArcoirisGradiente {
 public:
  // Has to run before Matiz, which reads the tables filled here. An empty picture succeeds with
  // empty tables, since it has no pixel to ask for. False means that the tables could not be
  // allocated.
  bool Preparar(int32_t W, int32_t H, int16_t angulo, double desplazamiento) {
    if (W <= 0 || H <= 0) return true;
    const double cx = 0.5 * (W - 1), cy = 0.5 * (H - 1);
    const double theta = imagen::kPiLibreria / 180 * angulo;
    const double c = std::cos(theta), s = std::sin(theta);
    try {
      columna_.resize(static_cast<std::size_t>(W));
      fila_.resize(static_cast<std::size_t>(H));
    } catch (const std::bad_alloc&) {
      return false;
    }
    // The rotated x is split into a column term and a row term, so Matiz needs one subtraction per
    // pixel and no trigonometry. At angle 0 the column term is x itself and the row term is 0.
    for (int32_t x = 0; x < W; ++x) columna_[x] = static_cast<double>(static_cast<Extendido>(c) * (x - cx) + cx);
    for (int32_t y = 0; y < H; ++y) fila_[y] = static_cast<double>(static_cast<Extendido>(s) * (y - cy));
    // Dividing by W − 1 puts the first column at 0 and the last at 1 when the angle is 0.
    ancho_ = W - 1;
    desplazamiento_ = desplazamiento;
    return true;
  }

  double Matiz(int32_t x, int32_t y) const {
    // One column has no width to divide by: its position is taken as 0.
    const Extendido posicion =
        ancho_ == 0 ? 0 : (static_cast<Extendido>(columna_[x]) - fila_[y]) / ancho_;
    double h = static_cast<double>(posicion + desplazamiento_);
    // Position 0.25 with offset 0.9 gives 1.15 and becomes 0.15. One turn at most is taken off,
    // and negative hues pass on as they are.
    if (h > 1) h = h - 1;
    return h;
  }

 private:
  std::vector<double> columna_, fila_;
  int32_t ancho_ = 0;
  double desplazamiento_ = 0;
};

// The low byte of 255·|v| rounded half to even.
uint8_t ArcoirisByte(double v) { return ByteBajo(GuardarEntero<int32_t>(255 * std::fabs(static_cast<Extendido>(v)))); }

int16_t ArcoirisCanal(double v) { return Entero16(255 * std::fabs(static_cast<Extendido>(v))); }

}  // namespace

// The mode picks one recipe per pixel, and an unlisted mode leaves the channels as they came. The
// alpha parameter of the callback is unnamed because none of the modes uses it.
Llamada ColorizeCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, uint8_t mode,
                     int16_t hue, int16_t saturation, int16_t luminance, uint8_t saturationSource, int16_t mixAmount,
                     int16_t gradientOffset, int16_t gradientAngle, int16_t gradientMix) {
  imagen::ModoAritmetico();
  if (!imagen::Pixeles::Enlazar(source, width, height) || !imagen::Pixeles::Enlazar(destination, width, height))
    return Llamada::Rechazada;
  // Hue counts 240 steps to a turn, so dividing by 40 gives sectors of which six make the circle:
  // 80 becomes 2. Saturation and luminance become fractions of 240.
  const double h0 = hue / 40.0, s0 = saturation / 240.0, l0 = luminance / 240.0;
  ArcoirisGradiente gradiente;
  // Mode 2 is the one that calls Matiz, so the other modes skip the tables and cannot fail on
  // their allocation.
  if (mode == 2 && !gradiente.Preparar(width, height, gradientAngle, gradientOffset / 240.0)) return Llamada::Rechazada;
  int16_t puroR = 0, puroG = 0, puroB = 0;
  // The fully saturated colour at half lightness is the same for the whole picture and is worked
  // out once. Mode 1 mixes toward it.
  imagen::HSLToRGB(h0, 1, 0.5, puroR, puroG, puroB);
  const double t = mixAmount / 100.0, tGradiente = gradientMix / 100.0;
  constexpr float kRealce = 1.5f;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t x, int32_t y) {
    switch (mode) {
      case 0: ColorearPixel(h0, s0, l0, saturationSource != 0, R, G, B); break;
      case 1:
        R = imagen::LerpByte(static_cast<uint8_t>(R), static_cast<uint8_t>(puroR), t);
        G = imagen::LerpByte(static_cast<uint8_t>(G), static_cast<uint8_t>(puroG), t);
        B = imagen::LerpByte(static_cast<uint8_t>(B), static_cast<uint8_t>(puroB), t);
        break;
      case 2: {
        double h, sat, v, r, g, b;
        imagen::RGBToHSV(R / 255.0, G / 255.0, B / 255.0, h, sat, v);
        h = gradiente.Matiz(x, y);
        // The first form lifts saturation toward 1: s0 = 0.25 and sat = 0.4 give 0.25 + 0.75·0.4 =
        // 0.55. The second multiplies by 1.5 and can pass 1, as 0.8 becomes 1.2.
        sat = saturationSource == 0 ? static_cast<double>(s0 + (1 - static_cast<Extendido>(s0)) * sat)
                                    : static_cast<double>(static_cast<Extendido>(kRealce) * sat);
        imagen::HSVToRGB(h, sat, v, r, g, b);
        R = imagen::LerpByte(static_cast<uint8_t>(R), ArcoirisByte(r), tGradiente);
        G = imagen::LerpByte(static_cast<uint8_t>(G), ArcoirisByte(g), tGradiente);
        B = imagen::LerpByte(static_cast<uint8_t>(B), ArcoirisByte(b), tGradiente);
        break;
      }
      case 3: {
        // The mean of the channels takes the place of L in the conversion back. Pure red has a
        // mean of 1/3, though its HSL lightness is 1/2.
        const double m = (R + G + B) / 765.0;
        double h, s, L;
        imagen::RGBToHSL(R, G, B, h, s, L);
        h = h0 + h;
        // Hue sectors here run from −1 to 5. A sum of 7 becomes 1, and a single turn is added or
        // removed.
        if (h > 5) h = h - 6;
        if (h < -1) h = h + 6;
        imagen::HSLToRGB(h, s, m, R, G, B);
        break;
      }
      default: break;
    }
  });
}

Llamada RainbowCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t hueOffset,
                    int16_t angle, int16_t saturationBoost, int16_t mixAmount, uint8_t snap, uint8_t greyDifference,
                    uint8_t style, uint8_t useRed, uint8_t useGreen, uint8_t useBlue) {
  imagen::ModoAritmetico();
  if (!imagen::Pixeles::Enlazar(source, width, height) || !imagen::Pixeles::Enlazar(destination, width, height))
    return Llamada::Rechazada;
  // The column and row terms are counted in 16 bits.
  if (width > 32767 || height > 32767) return Llamada::Rechazada;
  ArcoirisGradiente gradiente;
  if (!gradiente.Preparar(width, height, angle, hueOffset / 360.0)) return Llamada::Rechazada;
  const double s0 = saturationBoost / 100.0, a = mixAmount / 100.0;
  constexpr float kContraste = 1.4f;
  return RecorrerPuntos(source, destination, width, height, [&](int16_t& R, int16_t& G, int16_t& B, uint8_t&, int32_t x, int32_t y) {
    // Kept for the channel switches at the end, which must give back the input after the other
    // steps have overwritten R, G and B.
    const int16_t R0 = R, G0 = G, B0 = B;
    double h, sat, v, r, g, b;
    imagen::RGBToHSV(R / 255.0, G / 255.0, B / 255.0, h, sat, v);
    h = gradiente.Matiz(x, y);
    // A boost of 0 or less leaves the pixel's own saturation unchanged.
    if (s0 > 0) sat = static_cast<double>(s0 + (1 - static_cast<Extendido>(s0)) * sat);
    imagen::HSVToRGB(h, sat, v, r, g, b);
    if (style == 0) {
      // Rounding each channel to 0 or 1 leaves just the pure corner colours: (0.7, 0.6, 0.2)
      // becomes (1, 1, 0). The other style ignores snap.
      if (snap == 1) r = std::nearbyint(r), g = std::nearbyint(g), b = std::nearbyint(b);
      R = imagen::LerpByte(static_cast<uint8_t>(R), ArcoirisByte(r), a);
      G = imagen::LerpByte(static_cast<uint8_t>(G), ArcoirisByte(g), a);
      B = imagen::LerpByte(static_cast<uint8_t>(B), ArcoirisByte(b), a);
    } else {
      int16_t rr = ArcoirisCanal(r), gg = ArcoirisCanal(g), bb = ArcoirisCanal(b);
      imagen::ClampByteInt(rr), imagen::ClampByteInt(gg), imagen::ClampByteInt(bb);
      // Taken before R, G and B are overwritten, so the three differences compare with the
      // brightness of the input pixel. With Y = 100 and c = 200 the result is 1.4·|100 − 55| = 63.
      const int32_t Y = Luma16(R, G, B);
      auto diferencia = [&](int16_t c) {
        return Entero16(static_cast<Extendido>(kContraste) * std::abs(Y - (255 - c)));
      };
      R = diferencia(rr), G = diferencia(gg), B = diferencia(bb);
    }
    if (greyDifference == 1) {
      const int32_t Y2 = Luma16(R, G, B);
      // M is the mean of the rainbow colour itself, before mixing but after any snap, while Y2 is
      // the brightness of the result so far. With Y2 = 100 and M = 85 the grey is |100 − 42| = 58.
      const int32_t M = Entero16((255 * static_cast<Extendido>(r) + 255 * static_cast<Extendido>(g) +
                                  255 * static_cast<Extendido>(b)) / 3);
      R = G = B = CanalAcotado(static_cast<int64_t>(std::abs(Y2 - (127 - M))));
    }
    // Comes after the grey step, so a channel that is switched off shows its input value even when
    // the others have turned grey.
    if (useRed == 0) R = R0;
    if (useGreen == 0) G = G0;
    if (useBlue == 0) B = B0;
    // The difference style can reach 1.4·255 = 357, so the channels have to be brought back to
    // byte range before they are handed on.
    imagen::ClampByteInt(R), imagen::ClampByteInt(G), imagen::ClampByteInt(B);
  });
}

}  // namespace cimbra::dalvo
