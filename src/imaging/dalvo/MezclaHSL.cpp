/*
 * Combines two pictures pixel by pixel, mostly by way of hue, saturation and lightness, and writes
 * the result with the first picture's alpha. Each public function supplies its formula as a
 * lambda; a shared walker reads both pixels, calls the lambda, clamps its three results and stores
 * them. Four of the functions reach the walker through a helper that binds the three arrays, while
 * the last one calls it directly with the target as both second picture and destination. Channels
 * travel as int16, so a formula may leave 0..255 and rely on the walker's clamp.
 */
#include <cmath>
#include <optional>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

namespace {

using imagen::Pixeles;

// Rows outer, columns inner; f(R0, G0, B0, R2, G2, B2, R, G, B) computes the
// result, clamped and written with the source alpha. Every pixel is read whole
// before it is written, so any two arrays may be one.
template <class F>
Llamada MezclaHSLRecorrer(const Pixeles& origen, const Pixeles& segunda, const Pixeles& destino, F&& f) {
  for (int32_t y = 0; y < origen.Alto(); ++y)
    for (int32_t x = 0; x < origen.Ancho(); ++x) {
      const uint8_t* s = origen.Pixel(x, y);
      const uint8_t* o = segunda.Pixel(x, y);
      const int16_t B0 = s[0], G0 = s[1], R0 = s[2], B2 = o[0], G2 = o[1], R2 = o[2];
      const uint8_t A0 = s[3];
      int16_t R = 0, G = 0, B = 0;
      f(R0, G0, B0, R2, G2, B2, R, G, B);
      imagen::ClampByteInt(R);
      imagen::ClampByteInt(G);
      imagen::ClampByteInt(B);
      uint8_t* d = destino.Pixel(x, y);
      d[0] = static_cast<uint8_t>(B), d[1] = static_cast<uint8_t>(G), d[2] = static_cast<uint8_t>(R), d[3] = A0;
    }
  return Llamada::Hecha;
}

// Binds all three arrays before the first pixel, so a refusal leaves the target unwritten. The
// parameters come as source, target, overlay, but the walker takes the overlay second and the
// target last.
template <class F>
Llamada MezclaHSLDos(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width, int32_t height,
                     F&& f) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(target, width, height);
  const auto segunda = Pixeles::Enlazar(overlay, width, height);
  if (!origen || !destino || !segunda) return Llamada::Rechazada;
  return MezclaHSLRecorrer(*origen, *segunda, *destino, f);
}

int16_t MezclaHSLRedondo(Extendido v) { return imagen::AEntero<int16_t>(v); }

// Weights of single precision: a·first + b·second, halves to even.
int16_t MezclaHSLPeso(float a, int16_t primero, float b, int16_t segundo) {
  // The weights widen from float before multiplying, so their single-precision error is part of
  // the result; double literals could tip a near-tie the other way. 0.3 · 100 + 0.7 · 200 gives
  // 170, and 0.5 · 101 + 0.5 · 100 = 100.5 gives 100.
  return MezclaHSLRedondo(static_cast<Extendido>(a) * primero + static_cast<Extendido>(b) * segundo);
}

// The second picture with its saturation times `factor` (above 1 passed on).
void MezclaHSLSaturada(int16_t R2, int16_t G2, int16_t B2, float factor, int16_t& R, int16_t& G, int16_t& B) {
  double h, s, l;
  imagen::RGBToHSL(R2, G2, B2, h, s, l);
  // Hue and lightness go back unchanged. A saturation of 0.5 with factor 1.5 becomes 0.75, while
  // 0.8 becomes 1.2.
  imagen::HSLToRGB(h, static_cast<double>(static_cast<Extendido>(factor) * s), l, R, G, B);
}

}  // namespace

Llamada MezclaImagenesCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                           int32_t height) {
  return MezclaHSLDos(source, target, overlay, width, height,
                      [](int16_t R0, int16_t G0, int16_t B0, int16_t R2, int16_t G2, int16_t B2, int16_t& R,
                         int16_t& G, int16_t& B) {
                        double h1, s1, l1, h2, s2, l2;
                        imagen::RGBToHSL(R0, G0, B0, h1, s1, l1);
                        imagen::RGBToHSL(R2, G2, B2, h2, s2, l2);
                        // Hue and saturation come from the overlay and only lightness is mixed.
                        // The division by 1.5 makes the weights add up to about 0.73, so the
                        // result darkens: l1 = 0.6 and l2 = 0.5 give 0.32 + 0.10 = 0.42, and two
                        // white pixels give about 0.73.
                        const double L = static_cast<double>(static_cast<Extendido>(0.8f) * (l1 / static_cast<Extendido>(1.5f)) +
                                                             static_cast<Extendido>(0.2f) * l2);
                        imagen::HSLToRGB(h2, s2, L, R, G, B);
                      });
}

Llamada ArteColoresClarosCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                              int32_t height) {
  return MezclaHSLDos(source, target, overlay, width, height,
                      [](int16_t R0, int16_t G0, int16_t B0, int16_t R2, int16_t G2, int16_t B2, int16_t& R,
                         int16_t& G, int16_t& B) {
                        int16_t Rs, Gs, Bs;
                        MezclaHSLSaturada(R2, G2, B2, 1.5f, Rs, Gs, Bs);
                        auto canal = [](int16_t c0, int16_t cs) {
                          // The source can lift the saturated overlay but not darken it. With cs =
                          // 100, a source of 50 gives 100, and a source of 200 gives 60 + 70 =
                          // 130.
                          return c0 < cs ? cs : MezclaHSLPeso(0.3f, c0, 0.7f, cs);
                        };
                        R = canal(R0, Rs), G = canal(G0, Gs), B = canal(B0, Bs);
                      });
}

Llamada ArteMezclaSiluetaCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                              int32_t height) {
  return MezclaHSLDos(source, target, overlay, width, height,
                      [](int16_t R0, int16_t G0, int16_t B0, int16_t R2, int16_t G2, int16_t B2, int16_t& R,
                         int16_t& G, int16_t& B) {
                        int16_t Rs, Gs, Bs;
                        MezclaHSLSaturada(R2, G2, B2, 1.5f, Rs, Gs, Bs);
                        // Which picture is brighter is judged on the second's own channel.
                        auto canal = [](int16_t c0, int16_t c2, int16_t cs) {
                          // The saturated value enters only where the source is brighter: c0 =
                          // 200, c2 = 100, cs = 120 gives 160. Otherwise the plain overlay is
                          // used, so c0 = 100, c2 = 200 gives 80 + 40 = 120. On a tie the second
                          // formula simply returns c0.
                          return c0 > c2 ? MezclaHSLPeso(0.5f, cs, 0.5f, c0) : MezclaHSLPeso(0.8f, c0, 0.2f, c2);
                        };
                        R = canal(R0, R2, Rs), G = canal(G0, G2, Gs), B = canal(B0, B2, Bs);
                      });
}

Llamada EfectoResaltanteCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                             int32_t height) {
  return MezclaHSLDos(source, target, overlay, width, height,
                      [](int16_t R0, int16_t G0, int16_t B0, int16_t R2, int16_t G2, int16_t B2, int16_t& R,
                         int16_t& G, int16_t& B) {
                        double h, s, l;
                        imagen::RGBToHSL(R2, G2, B2, h, s, l);
                        // Only where the overlay is nearly black does the source's colour take
                        // part, at one fifth: R2 = 10 and R0 = 100 give 28. Elsewhere the result
                        // is the overlay with its saturation times 1.4, and the source contributes
                        // just its alpha.
                        if (l <= 0.1f) {
                          R = MezclaHSLPeso(0.8f, R2, 0.2f, R0);
                          G = MezclaHSLPeso(0.8f, G2, 0.2f, G0);
                          B = MezclaHSLPeso(0.8f, B2, 0.2f, B0);
                        } else {
                          imagen::HSLToRGB(h, static_cast<double>(static_cast<Extendido>(1.4f) * s), l, R, G, B);
                        }
                      });
}

// Works in place on the target in a fixed order: optional inversion, a mix of source and target,
// replacement of the mix's lightness by the source's, then contrast per channel. Contrast comes
// last because it pivots on the brightness of the relit colour.
Llamada PreserveSAturationM(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                            int16_t contrastRed, int16_t contrastGreen, int16_t contrastBlue, uint8_t invertTarget) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const double t = 0.7f;
  // A contrast of 0 gives factor 1 and changes nothing, 50 gives 1.5, and −100 gives 0, which
  // collapses the channel onto the pivot.
  const double kR = (100.0 + contrastRed) / 100, kG = (100.0 + contrastGreen) / 100, kB = (100.0 + contrastBlue) / 100;
  const bool invertir = invertTarget == 1;
  return MezclaHSLRecorrer(
      *origen, *destino, *destino,
      [&](int16_t R0, int16_t G0, int16_t B0, int16_t R2, int16_t G2, int16_t B2, int16_t& R, int16_t& G,
          int16_t& B) {
        // The inverted values stay within 0..255, which the byte casts in the mix below depend on.
        if (invertir) R2 = 255 - R2, G2 = 255 - G2, B2 = 255 - B2;
        const double Ls = imagen::LightnessRGB(R0, G0, B0) / 255.0;
        R = imagen::LerpByte(static_cast<uint8_t>(R0), static_cast<uint8_t>(R2), t);
        G = imagen::LerpByte(static_cast<uint8_t>(G0), static_cast<uint8_t>(G2), t);
        B = imagen::LerpByte(static_cast<uint8_t>(B0), static_cast<uint8_t>(B2), t);
        double h, s, l;
        imagen::RGBToHSL(R, G, B, h, s, l);
        imagen::HSLToRGB(h, s, Ls, R, G, B);
        // The pivot is the root of the weighted squares. The weights add up to 1, so a grey of 100
        // has pivot 100 and passes through the contrast step unchanged.
        const Extendido Y = std::sqrt(static_cast<Extendido>(0.299f) * R * R + static_cast<Extendido>(0.587f) * G * G +
                                      static_cast<Extendido>(0.114f) * B * B);
        const double y = static_cast<double>(Y);
        // The pivot is fixed before any channel is overwritten, so all three move about the same
        // value. With factor 1.5 and pivot 100, a red of 150 becomes 175; results outside the byte
        // range are left to the walker's clamp.
        R = MezclaHSLRedondo(kR * (R - static_cast<Extendido>(y)) + y);
        G = MezclaHSLRedondo(kG * (G - static_cast<Extendido>(y)) + y);
        B = MezclaHSLRedondo(kB * (B - static_cast<Extendido>(y)) + y);
      });
}

}  // namespace cimbra::dalvo
