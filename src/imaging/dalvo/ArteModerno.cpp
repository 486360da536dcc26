/*
 * Combines a source picture with a texture or a colour: blend modes, opacity, hue changes, a
 * relief and fades toward the borders. The exports share one path: set the arithmetic mode, bind
 * the arrays, refuse before the first write if a binding, an argument or an allocation fails, then
 * work pixel by pixel through the helpers of the unnamed namespace. Channels are held in blue,
 * green, red order as wide whole numbers and are narrowed to bytes at the store. No state outlives
 * a call, but some calls also write into their source: the pre-composite does, and so does mode 2
 * of the border blend.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::GuardarEntero;
using imagen::Pixeles;

namespace {

// Working channel values keep their full value; the stores clamp or keep the low 8 bits.
using ArteValor = int64_t;

uint8_t ArteClamp(ArteValor v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<uint8_t>(v); }

// A working value rounded half to even; a NaN is the 16-bit integer-indefinite.
ArteValor ArteRedondear(Extendido v) {
  const Extendido r = GuardarEntero<int16_t>(v);
  // Infinities pass through GuardarEntero, and casting a value outside the 64-bit range is
  // undefined, so both ends saturate just inside ±2^63 before the cast.
  if (r >= 9.2e18L) return INT64_MAX;
  if (r <= -9.2e18L) return INT64_MIN;
  return static_cast<ArteValor>(r);
}

// The colour procedures take 16-bit channels; only amounts beyond ±12 750 % leave that range.
int16_t ArteCanal16(ArteValor v) { return static_cast<int16_t>(std::clamp<ArteValor>(v, -32768, 32767)); }

// Alpha pre-composite: A over C, A's alpha becomes 255.
void ArtePrecomponer(const Pixeles& A, const Pixeles& C) {
  for (int32_t y = 0; y < A.Alto(); ++y)
    for (int32_t x = 0; x < A.Ancho(); ++x) {
      uint8_t* a = A.Pixel(x, y);
      const uint8_t* c = C.Pixel(x, y);
      // Alpha 51 gives g = 0.2, so a = 100 over c = 200 becomes 20 + 160 = 180.
      const double g = a[3] / 255.0;
      const Extendido gg = g, resto = 1 - gg;
      // A weighted mean of two bytes stays within 0..255.
      for (int k = 0; k < 3; ++k) a[k] = static_cast<uint8_t>(imagen::RedondearPar(gg * a[k] + resto * c[k]));
      // This overwrites the caller's source picture. With alpha now 255, a second pass would leave
      // the colours as they are.
      a[3] = 255;
    }
}

// Combines two channel values by a numbered rule and clamps once, at the end, so intermediate
// results may leave 0..255. For a = 200 and b = 100, mode 1 gives 300 → 255, mode 2 gives 223.6 →
// 224, mode 6 gives 78.4 → 78 and mode 8 gives −100 → 0. An unknown mode gives 0.
uint8_t BlendChannel(ArteValor a, ArteValor b, int16_t mode) {
  ArteValor r;
  switch (mode) {
    case 1: r = a + b; break;
    case 2: r = ArteRedondear(std::sqrt(static_cast<Extendido>(a) * a + static_cast<Extendido>(b) * b)); break;
    case 3: r = a > b ? a - b : b - a; break;
    case 4: r = std::max(a, b); break;
    case 5: r = std::min(a, b); break;
    case 6: r = ArteRedondear(static_cast<Extendido>(a) * b / 255); break;
    case 7: r = a - b; break;
    case 8: r = b - a; break;
    case 9: r = a & b; break;
    case 10: r = a | b; break;
    case 11: r = a ^ b; break;
    default: r = 0; break;
  }
  return ArteClamp(r);
}

// Blend modes 13 and 14 through HSL of a′ and t′; channels (blue, green, red).
void ArteMezclaHSL(int32_t modo, const ArteValor a[3], const ArteValor t[3], ArteValor out[3]) {
  double H1, S1, L1, H2, S2, L2;
  // The arrays run blue, green, red while RGBToHSL takes red first, hence the reversed indices.
  imagen::RGBToHSL(ArteCanal16(a[2]), ArteCanal16(a[1]), ArteCanal16(a[0]), H1, S1, L1);
  imagen::RGBToHSL(ArteCanal16(t[2]), ArteCanal16(t[1]), ArteCanal16(t[0]), H2, S2, L2);
  int16_t r, g, b;
  if (modo == 13) {
    // Mode 13 takes the hue of t, the mean of both saturations and the lightness of a.
    imagen::HSLToRGB(H2, static_cast<double>((static_cast<Extendido>(S1) + S2) / 2), L1, r, g, b);
    out[0] = b, out[1] = g, out[2] = r;
    return;
  }
  imagen::HSLToRGB(H2, S2, L1, r, g, b);
  ArteValor o[3] = {b, g, r};
  if (a[0] > o[0]) o[0] = t[0];
  if (a[1] < o[1]) o[1] = t[1];
  if (a[2] > o[2]) o[2] = t[2];
  // The result is the midpoint between a and the adjusted colour, halves to even: 100 and 101 give
  // 100.
  for (int c = 0; c < 3; ++c) out[c] = ArteRedondear(0.5L * a[c] + 0.5L * o[c]);
}

// The blend-mode table for a′ and t′ (already scaled); `alterna` is the call's
// alternation flag. Mode 1 and 15 differ between the two exports and are done by them.
void ArteMezclar(int32_t modo, const ArteValor a[3], const ArteValor t[3], bool& alterna, ArteValor out[3],
                 bool textura = false) {
  switch (modo) {
    case 13:
    case 14: ArteMezclaHSL(modo, a, t, out); return;
    case 16:
      // The flag flips at each pixel handled here, and the callers flip it once more after each
      // row. With width 4 the rows read a t a t, then t a t a: a checkerboard. With width 3 each
      // row starts with a again, which gives vertical stripes.
      for (int c = 0; c < 3; ++c) out[c] = alterna ? t[c] : a[c];
      alterna = !alterna;
      return;
    default: break;
  }
  if (modo == 2) {
    // The clamped sum is mixed with one of the inputs, and `textura` chooses which. For a = 100
    // and t = 50 the sum is 150: the texture variant gives 105 + 15 = 120, the other 30 + 105 =
    // 135.
    for (int c = 0; c < 3; ++c) {
      const ArteValor o = BlendChannel(a[c], t[c], 1);
      out[c] = textura ? ArteRedondear(static_cast<Extendido>(0.7f) * o + static_cast<Extendido>(0.3f) * t[c])
                       : ArteRedondear(static_cast<Extendido>(0.3f) * a[c] + static_cast<Extendido>(0.7f) * o);
    }
    return;
  }
  // Modes 3 to 12 and every other value: BlendChannel with mode − 1 as its low 16 bits.
  const int16_t canal = static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(modo) - 1));
  // Mode 3 thus reaches rule 2 (root of the squares) and mode 12 reaches rule 11 (exclusive or).
  // Mode 0 becomes −1, which matches no rule and gives 0, that is black.
  for (int c = 0; c < 3; ++c) out[c] = BlendChannel(a[c], t[c], canal);
}

// Binds an array only when the call will read it, so a view that is not needed cannot cause a
// refusal. `falla` is raised here but not cleared, so an earlier failure survives. Callers must
// dereference the result only under the same condition they passed as `hace`.
std::optional<Pixeles> ArteEnlazarSi(bool hace, const Imagen& v, int32_t w, int32_t h, bool& falla) {
  if (!hace) return std::nullopt;
  auto p = Pixeles::Enlazar(v, w, h);
  if (!p) falla = true;
  return p;
}

// Zones of the fades: a clear area and fade zones with their weight f.
struct ArteZona {
  int32_t modo = 0;  // 1 circle, 3..6 edges, 7 band of rows, 8 band of columns
  // R is the radius of the clear disc in mode 1 and the full width of the clear band in modes 7
  // and 8; the edge modes do not read it. m is the distance over which the fade runs.
  double R = 0, m = 0;
  int32_t cx = 0, cy = 0;
};

double ArteClamp01(double u) { return u < 0 ? 0 : u > 1 ? 1 : u; }

// True with the weight f when (x, y) lies in a fade zone.
bool ArteDesvanecido(const ArteZona& z, int32_t x, int32_t y, int32_t W, int32_t H, double& f) {
  const Extendido m = z.m, medio = static_cast<Extendido>(z.R) / 2;
  auto borde = [&](Extendido numerador) {
    // A fade of width 0 would divide by zero; u = 1 gives weight 0 instead, so the source colour
    // stays. With m = 50 in mode 4, row 0 has weight 1, row 10 has 0.8 and rows from 50 on have 0.
    // Edge modes report every pixel as faded, even at weight 0.
    const double u = z.m == 0 ? 1.0 : static_cast<double>(numerador / m);
    f = 1 - ArteClamp01(u);
    return true;
  };
  switch (z.modo) {
    case 1: {
      const Extendido dx = x - z.cx, dy = y - z.cy;
      const double d = static_cast<double>(std::sqrt(dx * dx + dy * dy));
      // The weight grows outward from 0 at the rim: R = 60, m = 100 and d = 85 give 0.25. There is
      // no zero test here, so m must be positive, which both zone builders ensure for the circle.
      if (d < z.R) return false;
      f = ArteClamp01(static_cast<double>((static_cast<Extendido>(d) - z.R) / m));
      return true;
    }
    case 3: return borde(H - y);
    case 4: return borde(y);
    case 5: return borde(x);
    case 6: return borde(W - x);
    case 7:
    case 8: {
      // One body serves rows and columns; u is the distance to the nearer side divided by m. With
      // H = 100, c = 50, R = 40 and m = 30, rows 30 to 70 are clear, row 85 has u = 15/30 and
      // weight 0.5, and row 0 has weight 1.
      const int32_t v = z.modo == 7 ? y : x, c = z.modo == 7 ? z.cy : z.cx, lado = z.modo == 7 ? H : W;
      Extendido u;
      if (v > c + medio)
        u = (lado - v) / m;
      else if (v < c - medio)
        u = v / m;
      else
        return false;
      f = 1 - ArteClamp01(static_cast<double>(u));
      return true;
    }
    default: return false;
  }
}

// B's colour channel c = round((T − a) × f + a); with f in 0..1 it lies between a and T.
uint8_t ArteFundido(uint8_t a, uint8_t t, double f) {
  return static_cast<uint8_t>(imagen::RedondearPar((static_cast<Extendido>(t) - a) * f + a));
}

// Halves go to the even neighbour, so a side of 5 has its centre at 2 and a side of 7 at 4.
int32_t ArteCentro(int32_t lado) { return AEntero<int32_t>(static_cast<Extendido>(lado) / 2); }

}  // namespace

Llamada ModernArtBlend(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                       int32_t height, int32_t blendMode, int32_t textureSwitch, int16_t amount,
                       int16_t precomposite) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  bool falla = !A || !B;
  const auto C = ArteEnlazarSi(precomposite == -1 || textureSwitch != 0, textureC, width, height, falla);
  if (falla) return Llamada::Rechazada;
  // This must follow the refusal above, because it already writes into A; the loop below then
  // reads the composited colours.
  if (precomposite == -1) ArtePrecomponer(*A, *C);
  const double k = amount / 100.0;
  // The source is weakened as the texture is strengthened: amount 25 turns a source 200 into 150
  // and a texture 100 into 125.
  const Extendido menos = 1 - static_cast<Extendido>(k), mas = 1 + static_cast<Extendido>(k);
  bool alterna = false;
  for (int32_t y = 0; y < A->Alto(); ++y) {
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      const uint8_t* pa = A->Pixel(x, y);
      // Without a texture the source stands in for it, so C, which may be unbound here, is not
      // dereferenced.
      const uint8_t* pt = textureSwitch != 0 ? C->Pixel(x, y) : pa;
      ArteValor a[3], t[3], out[3];
      // These values are not clamped before blending: amount 50 turns a texture value of 200 into
      // 300, and the blend sees 300.
      for (int c = 0; c < 3; ++c) a[c] = ArteRedondear(menos * pa[c]), t[c] = ArteRedondear(mas * pt[c]);
      if (blendMode == 1) {
        for (int c = 0; c < 3; ++c)
          out[c] = textureSwitch == 0 ? a[c] : ArteRedondear((static_cast<Extendido>(t[c]) + a[c]) / 2);
      } else if (blendMode == 15) {
        // Equal values give 256, stored as 255; 200 against 100 gives 56; a difference of 128 or
        // more ends at 0.
        for (int c = 0; c < 3; ++c) out[c] = 2 * (128 - (a[c] > t[c] ? a[c] - t[c] : t[c] - a[c]));
      } else {
        ArteMezclar(blendMode, a, t, alterna, out);
      }
      uint8_t* pb = B->Pixel(x, y);
      // The pixel is complete in `out` before B is written, so B may be the same array as A.
      for (int c = 0; c < 3; ++c) pb[c] = ArteClamp(out[c]);
      pb[3] = 255;
    }
    // This extra flip offsets the next row of mode 16 when the width is even.
    alterna = !alterna;
  }
  return Llamada::Hecha;
}

// Fills B from A in one of three ways: mode 0 mixes toward a colour, mode 1 does that or recolours
// with its hue, and mode 2 does it or blends in a texture. Any other mode copies A. Alpha is
// carried over from A.
Llamada AddTransparencyCALC(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                            int32_t height, int16_t mode, int16_t opacity, double strength, uint8_t colourise,
                            uint8_t texture, int32_t textureBlendMode, int16_t red, int16_t green, int16_t blue,
                            int32_t /*unused*/) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  const bool conTextura = mode == 2 && texture != 0;
  bool falla = !A || !B;
  const auto C = ArteEnlazarSi(conTextura, textureC, width, height, falla);
  if (falla) return Llamada::Rechazada;
  // The colour indexes the blend table wherever the table blends toward it.
  const bool tablaAlColor = mode == 0 || (mode == 1 && colourise == 0) || (mode == 2 && texture == 0);
  const int16_t color[3] = {blue, green, red};
  // These channels become table columns, so a value outside 0..255 would read beyond the row or
  // the table. The recolouring and texture paths do not index with them and accept any value.
  if (tablaAlColor)
    for (int16_t v : color)
      if (v < 0 || v > 255) return Llamada::Rechazada;
  std::vector<uint8_t> tabla;
  try {
    tabla.resize(256 * 256);
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  const int64_t p = opacity;
  const int64_t q = static_cast<uint8_t>(100 - p);  // held in a byte: (100 − p) modulo 256
  // Rows are the source value, columns the target, and the quotient is truncated. Opacity 25 gives
  // p = 25 and q = 75, so source 200 and target 100 store (2500 + 15000) / 100 = 175.
  for (int64_t i = 0; i < 256; ++i)
    for (int64_t j = 0; j < 256; ++j) tabla[i * 256 + j] = imagen::ByteBajo((p * j + q * i) / 100);
  // Both indices must lie in 0..255; they come from picture bytes or from the colour checked
  // above.
  auto mezcla = [&](ArteValor i, ArteValor j) { return tabla[i * 256 + j]; };

  const Extendido menos = 1 - static_cast<Extendido>(strength), mas = 1 + static_cast<Extendido>(strength);
  bool alterna = false;
  for (int32_t y = 0; y < A->Alto(); ++y) {
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      const uint8_t* pa = A->Pixel(x, y);
      ArteValor a[3] = {pa[0], pa[1], pa[2]};
      const uint8_t alfa = pa[3];
      if (tablaAlColor) {
        for (int c = 0; c < 3; ++c) a[c] = mezcla(a[c], color[c]);
      } else if (mode == 1) {
        double h, s, l;
        imagen::RGBToHSL(static_cast<int16_t>(a[2]), static_cast<int16_t>(a[1]), static_cast<int16_t>(a[0]), h, s, l);
        // The outputs are loaded with the pixel first, because a grey reference colour leaves them
        // untouched and the pixel must then keep its own values.
        int16_t r = static_cast<int16_t>(a[2]), g = static_cast<int16_t>(a[1]), b = static_cast<int16_t>(a[0]);
        imagen::HSLToRGBReferenceHue(1, s, l, red, green, blue, r, g, b);
        a[2] = r, a[1] = g, a[0] = b;
      } else if (conTextura) {
        const uint8_t* pt = C->Pixel(x, y);
        ArteValor t[3] = {pt[0], pt[1], pt[2]}, out[3];
        if (textureBlendMode == 1) {
          for (int c = 0; c < 3; ++c) out[c] = mezcla(a[c], t[c]);
        } else if (textureBlendMode == 15) {
          for (int c = 0; c < 3; ++c) {
            const ArteValor o = 128 - (a[c] > t[c] ? a[c] - t[c] : t[c] - a[c]);
            // Strength 0.5 with a = 200 and t = 100 gives 2 × 1.5 × 28 = 84.
            out[c] = ArteRedondear(2 * mas * o);
          }
        } else {
          ArteValor as[3], ts[3];
          // Here, unlike in ModernArtBlend, the scaled values are clamped before blending: with
          // strength 0.5 a texture value of 200 becomes 300 and enters as 255.
          for (int c = 0; c < 3; ++c) as[c] = ArteClamp(ArteRedondear(menos * a[c])), ts[c] = ArteClamp(ArteRedondear(mas * t[c]));
          ArteMezclar(textureBlendMode, as, ts, alterna, out, true);
        }
        for (int c = 0; c < 3; ++c) a[c] = out[c];
      }
      uint8_t* pb = B->Pixel(x, y);
      for (int c = 0; c < 3; ++c) pb[c] = ArteClamp(a[c]);
      pb[3] = alfa;
    }
    alterna = !alterna;
  }
  return Llamada::Hecha;
}

// Rotates channels and replaces the hue in place, in one of the two pictures. The switches choose
// the picture and only that one is bound, so the other view is not checked. Without a match for
// the first, the second is changed.
Llamada ModernArtHue(const Imagen& firstA, const Imagen& secondB, int32_t width, int32_t height, uint8_t hueSwitch,
                     int16_t hueAngle, const int16_t& rotationMode, int16_t rotationSwitch, const int16_t& firstTarget,
                     const int16_t& secondTarget) {
  imagen::ModoAritmetico();
  const bool esA = (firstTarget == -1 && rotationSwitch == 0) || (secondTarget == -1 && rotationSwitch == -1);
  const auto T = Pixeles::Enlazar(esA ? firstA : secondB, width, height);
  if (!T) return Llamada::Rechazada;
  const int16_t rotacion = (rotationMode > 0 && rotationSwitch == -1) ? rotationMode : 0;
  // HSL hue is counted in sixths of a turn, so an angle of 90 becomes 1.5.
  const double tono = hueAngle / 60.0;
  const double limite = 0.9f;
  for (int32_t y = 0; y < T->Alto(); ++y)
    for (int32_t x = 0; x < T->Ancho(); ++x) {
      uint8_t* p = T->Pixel(x, y);
      int16_t c0 = p[0], c1 = p[1], c2 = p[2];
      const int16_t v0 = c0, v1 = c1, v2 = c2;
      // Cases read from the copies v0 to v2, since assigning in place would lose a channel. Bytes
      // 10, 20, 30 become 20, 30, 10 in case 1 and 30, 10, 20 in case 2; a mode above 5 leaves
      // them in order.
      switch (rotacion) {
        case 1:
        case 4: c0 = v1, c1 = v2, c2 = v0; break;
        case 2: c0 = v2, c1 = v0, c2 = v1; break;
        case 3: c0 = v1, c1 = v0, c2 = v2; break;
        case 5: c0 = v2, c1 = v1, c2 = v0; break;
        default: break;
      }
      if (hueSwitch == 1) {
        double h, s, l;
        imagen::RGBToHSL(c2, c1, c0, h, s, l);
        // Lightness is capped at 0.9, so 0.95 is lowered while 0.5 is kept; saturation comes from
        // the pixel.
        imagen::HSLToRGB(tono, s, l > limite ? limite : l, c2, c1, c0);
      }
      p[0] = imagen::ByteBajo(static_cast<int64_t>(c0));
      p[1] = imagen::ByteBajo(static_cast<int64_t>(c1));
      p[2] = imagen::ByteBajo(static_cast<int64_t>(c2));
    }
  return Llamada::Hecha;
}

// Presses the relief of a texture into a picture in two passes. The first compares each texture
// pixel with its lower right neighbour and stores a map in which 128 is neutral; the second
// multiplies the source by that map over 128.
Llamada ModernArtSculture(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                          int32_t height, int16_t amount, int16_t reliefOnly, uint8_t colourRelief,
                          int16_t precomposite) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  const auto C = Pixeles::Enlazar(textureC, width, height);
  if (!A || !B || !C) return Llamada::Rechazada;
  const int32_t W = A->Ancho(), H = A->Alto();
  std::vector<std::array<uint8_t, 3>> mapa;
  try {
    // The map is allocated before the pre-composite so that a failed allocation still leaves A
    // unwritten.
    mapa.resize(static_cast<std::size_t>(W) * H);
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  if (precomposite == -1) ArtePrecomponer(*A, *C);
  const double k = amount / 100.0;
  // Single weights: blue 0.1, green 0.6, red 0.3.
  const Extendido peso[3] = {0.1f, 0.6f, 0.3f};
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      // At the right and bottom borders that coordinate stays put, so the last corner compares
      // with itself and gives 128.
      const int32_t x1 = x == W - 1 ? x : x + 1, y1 = y == H - 1 ? y : y + 1;
      const uint8_t* c = C->Pixel(x, y);
      const uint8_t* c1 = C->Pixel(x1, y1);
      ArteValor e[3];
      for (int i = 0; i < 3; ++i) {
        // Texture 100 beside 60 gives 168, a flat area 128, and 0 beside 200 gives −72, which is
        // mirrored to 72.
        const ArteValor dif = static_cast<ArteValor>(c[i]) - c1[i] + 128;
        e[i] = ArteClamp(dif < 0 ? -dif : dif);
      }
      std::array<uint8_t, 3>& d = mapa[static_cast<std::size_t>(y) * W + x];
      if (reliefOnly == -1 && colourRelief == 0) {
        const uint8_t g = static_cast<uint8_t>(imagen::RedondearPar(peso[0] * e[0] + peso[1] * e[1] + peso[2] * e[2]));
        d = {g, g, g};
      } else if (reliefOnly == -1) {
        d = {static_cast<uint8_t>(e[0]), static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2])};
      } else {
        const Extendido kk = k, resto = 1 - kk;
        // Amounts beyond 0..100 leave 0..255: the map keeps the low 8 bits.
        for (int i = 0; i < 3; ++i) d[i] = imagen::ByteBajo(AEntero<int64_t>(kk * c[i] + resto * e[i]));
      }
    }
  // Row y is modulated by map row y + 1, the last row by row 0; the last row is written first.
  auto fila = [&](int32_t y) {
    // H is not 0 here, since both calls below require at least one row. With H = 3, row 2 takes
    // map row 0.
    const int32_t ym = (y + 1) % H;
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* a = A->Pixel(x, y);
      const std::array<uint8_t, 3>& d = mapa[static_cast<std::size_t>(ym) * W + x];
      uint8_t* b = B->Pixel(x, y);
      uint8_t v[3];
      // Source 100 under map value 168 becomes 131, and under 128 it stays 100.
      for (int i = 0; i < 3; ++i) v[i] = ArteClamp(ArteRedondear(static_cast<Extendido>(a[i]) * d[i] / 128));
      b[0] = v[0], b[1] = v[1], b[2] = v[2], b[3] = 255;
    }
  };
  if (H > 0) fila(H - 1);
  for (int32_t y = 0; y + 1 < H; ++y) fila(y);
  return Llamada::Hecha;
}

Llamada ModernArtGradient(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                          int32_t height, int16_t size, int32_t mode, int32_t textureSwitch, int16_t precomposite) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  bool falla = !A || !B;
  const auto C = ArteEnlazarSi(precomposite == -1 || textureSwitch != 0, textureC, width, height, falla);
  if (falla) return Llamada::Rechazada;
  const int32_t W = A->Ancho(), H = A->Alto();
  std::vector<uint8_t> intermedia;  // mode 2: B after the first pass, four channels per pixel
  if (mode == 2) {
    try {
      intermedia.resize(static_cast<std::size_t>(W) * H * 4);
    } catch (const std::bad_alloc&) {
      return Llamada::Rechazada;
    }
  }
  if (precomposite == -1) ArtePrecomponer(*A, *C);
  // An unknown mode counts as done and leaves B alone, yet a requested pre-composite has already
  // changed A.
  if (mode < 1 || mode > 8) return Llamada::Hecha;

  const double k = size / 20.0;
  const int32_t cx = ArteCentro(W), cy = ArteCentro(H);
  auto zona = [&](int32_t forma) {
    ArteZona z{forma, 0, 0, cx, cy};
    // The side measured is the one the fade runs along; the circle takes the height when its
    // centre row does not exceed its centre column.
    const bool filas = forma == 3 || forma == 4 || forma == 7 || (forma == 1 && cy <= cx);
    // W = 200, H = 100 and size 10 in mode 7 give k = 0.5, R = 50 and m = 50 − 25 = 25.
    z.R = static_cast<double>(static_cast<Extendido>(k) * (filas ? H : W));
    z.m = static_cast<double>((filas ? cy : cx) - static_cast<Extendido>(z.R) / 2);
    // The circle divides by m without a zero test, so a zero or negative width is raised to a tiny
    // positive one.
    if (forma == 1 && z.m < 0.001f) z.m = 0.001f;
    return z;
  };
  // One pass: the source colour from `fuente`, the target from C or from the source.
  auto pasada = [&](const ArteZona& z, auto fuente, bool copiar) {
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        const std::array<uint8_t, 3> a = fuente(x, y);
        uint8_t* b = B->Pixel(x, y);
        double f;
        if (ArteDesvanecido(z, x, y, W, H, f)) {
          const uint8_t* t = textureSwitch != 0 ? C->Pixel(x, y) : a.data();
          for (int c = 0; c < 3; ++c) b[c] = ArteFundido(a[c], t[c], f);
        } else if (precomposite == -1) {
          for (int c = 0; c < 3; ++c) b[c] = a[c];
        }
        b[3] = 255;
        if (copiar)
          for (int c = 0; c < 4; ++c) intermedia[(static_cast<std::size_t>(y) * W + x) * 4 + c] = b[c];
      }
  };
  auto deA = [&](int32_t x, int32_t y) {
    const uint8_t* p = A->Pixel(x, y);
    return std::array<uint8_t, 3>{p[0], p[1], p[2]};
  };
  if (mode == 2) {
    pasada(zona(7), deA, true);
    // The second pass starts from the saved first result, so fades add up where the bands cross:
    // with both weights 0.5, source 0 and texture 200, the pixel goes to 100 and then 150.
    pasada(zona(8), [&](int32_t x, int32_t y) {
      const uint8_t* p = &intermedia[(static_cast<std::size_t>(y) * W + x) * 4];
      return std::array<uint8_t, 3>{p[0], p[1], p[2]};
    }, false);
  } else {
    pasada(zona(mode), deA, false);
  }
  return Llamada::Hecha;
}

Llamada BlendBorderCAL(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                       int32_t height, int16_t borderPercentage, int32_t mode, int32_t colour, int16_t colourSwitch,
                       int32_t textureSwitch, int32_t centreOffsetX, int32_t centreOffsetY, uint8_t alphaFade) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(destinationB, width, height);
  // A nonzero colour switch wins over the texture, and C is then not bound.
  const bool deTextura = colourSwitch == 0 && textureSwitch != 0;
  bool falla = !A || !B;
  const auto C = ArteEnlazarSi(deTextura, textureC, width, height, falla);
  if (falla) return Llamada::Rechazada;
  if (mode < 1 || mode > 8) return Llamada::Hecha;
  const int32_t W = A->Ancho(), H = A->Alto();
  int16_t rojo, verde, azul;
  imagen::SplitRGB(colour, rojo, verde, azul);
  // SplitRGB delivers red first; the bytes are reordered to blue, green, red to match the pixels.
  const uint8_t color[3] = {static_cast<uint8_t>(azul), static_cast<uint8_t>(verde), static_cast<uint8_t>(rojo)};

  const double s = static_cast<double>(1 - static_cast<Extendido>(borderPercentage) / 100);
  auto zona = [&](int32_t forma) {
    ArteZona z{forma, 0, 0, ArteCentro(W), ArteCentro(H)};
    if (forma == 1) {
      // A positive X offset moves the centre to lower columns, a positive Y offset to higher rows.
      z.cx = AEntero<int32_t>(static_cast<Extendido>(W) / 2 - centreOffsetX);
      z.cy = AEntero<int32_t>(static_cast<Extendido>(H) / 2 + centreOffsetY);
    }
    const bool filas = forma == 3 || forma == 4 || forma == 7 || (forma == 1 && z.cy <= z.cx);
    const int32_t lado = filas ? H : W;
    z.R = static_cast<double>(static_cast<Extendido>(s) * lado);
    // With H = 200 and a border of 25, R is 150: an edge fade is 50 rows wide, while each side of
    // the row band gets 100 − 75 = 25.
    if (forma >= 3 && forma <= 6)
      z.m = static_cast<double>(lado - static_cast<Extendido>(z.R));
    else
      z.m = static_cast<double>((filas ? z.cy : z.cx) - static_cast<Extendido>(z.R) / 2);
    // The circle fades over at least 100 pixels, which also keeps its divisor positive.
    if (forma == 1 && z.m < 100) z.m = 100;
    return z;
  };
  // One pass over A into B; mode 2 copies each finished pixel of B back into A.
  auto pasada = [&](const ArteZona& z, bool copiaClara, bool devolver) {
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        uint8_t* a = A->Pixel(x, y);
        uint8_t* b = B->Pixel(x, y);
        double f;
        if (ArteDesvanecido(z, x, y, W, H, f)) {
          const uint8_t* t = deTextura ? C->Pixel(x, y) : color;
          // The source pixel is copied first because B may be the same array as A, and its alpha
          // is read after the colours are written.
          const uint8_t fuente[4] = {a[0], a[1], a[2], a[3]};
          for (int c = 0; c < 3; ++c) b[c] = ArteFundido(fuente[c], t[c], f);
          // Alpha 200 at weight 0.25 becomes 150.
          b[3] = alphaFade == 1 ? static_cast<uint8_t>(imagen::RedondearPar(fuente[3] * (1 - static_cast<Extendido>(f))))
                                : fuente[3];
        } else if (copiaClara) {
          for (int c = 0; c < 4; ++c) b[c] = a[c];
        }
        // The second pass reads A, so this is what carries the first fade into it; the caller's
        // source is changed as a result.
        if (devolver)
          for (int c = 0; c < 4; ++c) a[c] = b[c];
      }
  };
  if (mode == 2) {
    // Columns fade before rows, and the first fade width is kept at 1 or more because the band
    // divides by it.
    ArteZona primera = zona(8);
    if (primera.m < 1) primera.m = 1;
    pasada(primera, true, true);
    pasada(zona(7), true, false);
  } else {
    // Single passes leave the clear area of B untouched, so a caller who wants the picture there
    // must have placed it beforehand.
    pasada(zona(mode), false, false);
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
