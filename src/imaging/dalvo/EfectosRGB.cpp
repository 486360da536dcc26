/*
 * Recolours a picture pixel by pixel with a formula chosen by mode number. RGBEffectsCALC builds
 * the lookup tables once, then for each pixel loads R, G, B, may invert them, runs EfectosRGBModo,
 * limits the result to 0..255, may invert again and stores the flagged channels. Formulas may
 * therefore leave the byte range, except where a value indexes a table. Modes that need neighbours
 * or raw bytes read the source picture through the context, which the loop updates with the
 * current position.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

// Working values R, G, B of one pixel; every formula keeps its full value and
// the pipeline clamps it before the store.
struct EfectosRGBPixel {
  int32_t R, G, B;
};

// Tables indexed by a level 0..255: TC is the contrast curve of mode 13, TB and TG brighten in
// turn for mode 27, and TD holds the doubled level for modes 76 and 77.
struct EfectosRGBTablas {
  std::array<int32_t, 256> TC{}, TB{}, TG{}, TD{};
};

int32_t EfectosRGBLimitar(int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int32_t>(v); }

// SaturateByte.
int32_t EfectosRGBSat(int64_t v) { return EfectosRGBLimitar(v); }

// Nearest whole value, halves to even, of a formula whose operands are channel values.
int32_t EfectosRGBRedondear(Extendido v) { return AEntero<int32_t>(v); }

// PosterizeThreeLevels: thresholds 256 − 25·k·(k + 1); the first reached sets v to
// threshold + 25; then v is limited to 0..255.
void PosterizeThreeLevels(int32_t& v) {
  // For a channel value the thresholds reached are 206, 106 and −44. So 206 and above become 231,
  // 106 to 205 become 131, and the rest become −19, which the limit turns into 0.
  for (int32_t k = 1; k <= 8; ++k) {
    const int32_t t = 256 - 25 * k * (k + 1);
    if (v >= t) {
      v = t + 25;
      break;
    }
  }
  v = EfectosRGBLimitar(v);
}

EfectosRGBTablas EfectosRGBConstruirTablas() {
  EfectosRGBTablas t;
  // 1.6 is a single: the exponent is 0.624999990686…
  const Extendido exponente = 1 / static_cast<Extendido>(1.6f);
  for (int32_t i = 0; i < 256; ++i) {
    // Contrast around 74, which stays as it is: 100 becomes 100 + 33 = 133, while 20 becomes 20 −
    // 69 = −49, limited to 0.
    t.TC[i] = EfectosRGBLimitar(i + ((i - 74) * 128) / 100);
    const Extendido b = 1.75L * i;
    t.TB[i] = EfectosRGBRedondear(b < 255 ? b : 255);
    // Keeps 0 and 255 and lifts the levels between: 128 becomes 166.
    t.TG[i] = EfectosRGBLimitar(EfectosRGBRedondear(255 * imagen::Potencia(i / 255.0L, exponente)));
    t.TD[i] = 2 * i;
  }
  return t;
}

int32_t EfectosRGBMedia3(const EfectosRGBPixel& p) {
  // T3[R + G + B]: the sum lies in 0..765 wherever a mode reads it.
  return (p.R + p.G + p.B) / 3;
}

// Y of modes 64 to 67: single weights 0.3, 0.6, 0.1.
int32_t EfectosRGBLuma(const EfectosRGBPixel& p) {
  return EfectosRGBRedondear(static_cast<Extendido>(0.3f) * p.R + static_cast<Extendido>(0.6f) * p.G +
                             static_cast<Extendido>(0.1f) * p.B);
}

// Each channel becomes the sum of the other two minus itself, so all three are computed before any
// is stored. (200, 100, 50) gives (−50, 150, 250); modes 72 to 75 go on from these unlimited
// values.
void EfectosRGBModo7(EfectosRGBPixel& p) {
  const int32_t r = p.G + p.B - p.R, g = p.B + p.R - p.G, b = p.G + p.R - p.B;
  p.R = r, p.G = g, p.B = b;
}

// Depends on red alone. With base 64 and R = 200 the chain of distances is 136, 72, 8, so Y =
// 81664 / 1000 = 81 and the pixel becomes (174, 164, 184).
void EfectosRGBModo11(EfectosRGBPixel& p, int32_t base) {
  const int32_t a = std::abs(p.R - base), b = std::abs(a - base), c = std::abs(b - base);
  const int32_t Y = (222 * a + 707 * b + 71 * c) / 1000;
  p.R = 2 * Y + 12, p.G = 2 * Y + 2, p.B = 2 * Y + 22;
}

// All three results come from the old pixel. With factors 1.2, 1.4 and 1.6 black leaves just the
// offsets 96, 64 and 48, and becomes (115, 90, 77).
void EfectosRGBModo12(EfectosRGBPixel& p, float kr, float kg, float kb) {
  const int32_t r = EfectosRGBSat(EfectosRGBRedondear(std::fabs(static_cast<Extendido>(kr) * (p.R + 96 - p.G - p.B))));
  const int32_t g = EfectosRGBSat(EfectosRGBRedondear(std::fabs(static_cast<Extendido>(kg) * (p.G + 64 - p.B - p.R))));
  const int32_t b = EfectosRGBSat(EfectosRGBRedondear(std::fabs(static_cast<Extendido>(kb) * (p.B - p.G + 48 - p.R))));
  p.R = r, p.G = g, p.B = b;
}

// Each channel c ← round(0.32 × |2 × (255 − 3c)|), 0.32 formed as 32 / 100.
void EfectosRGBEscala032(EfectosRGBPixel& p) {
  const Extendido k = 32.0L / 100.0L;
  for (int32_t* c : {&p.R, &p.G, &p.B}) *c = EfectosRGBRedondear(k * std::abs(2 * (255 - 3 * *c)));
}

void EfectosRGBModo110(EfectosRGBPixel& p) {
  const int32_t Y = EfectosRGBRedondear(static_cast<Extendido>(0.3f) * p.R + static_cast<Extendido>(0.59f) * p.G +
                                        static_cast<Extendido>(0.11f) * p.B);
  int32_t g = p.G;
  // The two tests exclude each other, since a value divided by 5 here is at most 10. Green 40
  // becomes 8, 100 stays, and 200 becomes 1000, limited to 255.
  if (g < 255.0L / 5) g = EfectosRGBRedondear(g / 5.0L);
  if (g > 255.0L / 2) g = 5 * g;
  g = EfectosRGBLimitar(g);
  const int32_t v = ((p.R > 200 && p.B > 200) || (p.R < 120 && p.B < 120)) ? g : Y;
  p.R = p.G = p.B = v;
}

// A zero divisor yields 0, which lets mode 9 run on pixels with an empty channel.
int32_t EfectosRGBCociente(int32_t a, int32_t b) { return b == 0 ? 0 : a / b; }

// Holds references, so the bound source and the tables must outlive it. The caller sets x and y
// before each call of EfectosRGBModo.
struct EfectosRGBContexto {
  const Pixeles& origen;
  const EfectosRGBTablas& tablas;
  int32_t x, y, ancho, alto;
  int16_t giro;
  int32_t kR, kG, kB;  // 3 where the channel's flag is 1, else 1 (modes 103 to 105)
};

// R, G and B are references into p, and assignments run from left to right, so a later one sees
// values already changed unless the case computes into locals first. Mode 1 turns (200, 100, 50)
// into R = |50 − 64| = 14, G = 36, then B = |14 − 64| = 50 from the new R. Reordering or merging
// such statements changes the colours.
void EfectosRGBModo(int32_t modo, EfectosRGBPixel& p, const EfectosRGBContexto& k) {
  int32_t& R = p.R;
  int32_t& G = p.G;
  int32_t& B = p.B;
  auto abs = [](int64_t v) { return static_cast<int32_t>(v < 0 ? -v : v); };
  switch (modo) {
    case 1: R = abs(B - 64), G = abs(G - 64), B = abs(R - 64); break;
    case 2: G = abs(R - 64), B = abs(G - 64); break;
    case 3: R = abs(R - 64), G = abs(B - 64), B = abs(G - 64); break;
    case 4: {
      const int32_t m = EfectosRGBMedia3(p), d = abs(B - 128);
      R = m, G = d, B = d;
      break;
    }
    case 5: {
      const int32_t m = (R + G + B) / 3;
      R = 3 * m, G = m, B = m / 3;
      break;
    }
    case 6: {
      const int32_t r = (G + B) / 2, g = (R + B) / 2, b = (R + G) / 2;
      R = r, G = g, B = b;
      break;
    }
    case 7: EfectosRGBModo7(p); break;
    case 8: R = abs(255 - 3 * R), G = abs(255 - 3 * G), B = abs(255 - 3 * B); break;
    case 9: {
      // (200, 100, 50) gives 5000 / 200 = 25, 10000 / 100 = 100 and 20000 / 50 = 400, limited to
      // 255.
      const int32_t r = EfectosRGBLimitar(EfectosRGBCociente(B * G, R));
      const int32_t g = EfectosRGBLimitar(EfectosRGBCociente(B * R, G));
      const int32_t b = EfectosRGBLimitar(EfectosRGBCociente(G * R, B));
      R = r, G = g, B = b;
      break;
    }
    case 10: {
      // The mean grey picks the hue: v runs from 0 to 360 and h from 5 for black down to −1 for
      // white. Lightness climbs from 0.15 to 0.5 over the first third and then stays.
      const double v = static_cast<double>(360.0L * EfectosRGBMedia3(p) / 255);
      const double l = v < 120 ? static_cast<double>(static_cast<Extendido>(0.15f) +
                                                     (static_cast<Extendido>(v) / 120) * static_cast<Extendido>(0.35f))
                               : 0.5;
      const double h = static_cast<double>(((360 - static_cast<Extendido>(v)) - 60) / 60);
      int16_t r, g, b;
      imagen::HSLToRGB(h, 0.8f, l, r, g, b);
      R = r, G = g, B = b;
      break;
    }
    case 11: EfectosRGBModo11(p, 64); break;
    case 12: EfectosRGBModo12(p, 1.2f, 1.4f, 1.6f); break;
    case 13: {
      if (R > 250 && G > 250 && B > 250) R = G = B = 250;
      // Folds the mean at the middle, so dark and light greys both end dark. A grey of 200 becomes
      // 55 and TC gives 31; a grey of 128 is cut to 127 and gives 194.
      int32_t s = EfectosRGBRedondear((R + G + B) / 3.0L);
      if (s > 128) s = 255 - s;
      R = G = B = k.tablas.TC[EfectosRGBLimitar(s < 127 ? s : 127)];
      break;
    }
    case 14:
      R = EfectosRGBRedondear(std::fabs(1.5L * (R - G - B)));
      G = EfectosRGBRedondear(std::fabs(1.5L * (G - B - R)));
      B = EfectosRGBRedondear(std::fabs(1.5L * (B - R - G)));
      break;
    case 15: R = EfectosRGBSat(abs(R - 64)), G = EfectosRGBSat(abs(R - 64)), B = G; break;
    case 16: G = EfectosRGBSat(abs(G - 64)), R = EfectosRGBSat(abs(G - 64)), B = R; break;
    case 17: B = EfectosRGBSat(abs(B - 64)), G = EfectosRGBSat(abs(B - 64)), R = G; break;
    case 18: {
      const int32_t m = (R + G + B) / 3;
      R = m - G - B, G = m - R - B, B = m - R - G;
      break;
    }
    case 19:
    case 20:
    case 21:
    case 22: {
      // The four modes share one pattern, distances to the other channels and to the mean plus
      // half the channel, and differ in signs. A grey of 100 gives 50 in all channels in mode 19,
      // while mode 20 raises blue to 200 + 50 = 250.
      const int32_t m = EfectosRGBMedia3(p);
      int32_t r, g, b;
      if (modo <= 20) {
        r = abs(R - G) + abs(R - m) + abs(R - B) + R / 2;
        g = abs(G - B) + abs(G - m) + abs(G - R) + G / 2;
        b = abs(B - R) + (modo == 19 ? abs(B - m) : abs(B + m)) + abs(B - G) + B / 2;
      } else {
        r = abs(R - G) + abs(R + m) + abs(R - B) + R / 2;
        g = abs(G - B) + (modo == 21 ? abs(G + m) : abs(G - m)) - abs(G - R) + G / 2;
        b = abs(B - R) + abs(B - m) + abs(B - G) + B / 2;
      }
      R = r, G = g, B = b;
      break;
    }
    case 23: {
      const int32_t m = EfectosRGBMedia3(p);
      R = B + G - m, G = B + R - m, B = G + R - m;
      break;
    }
    case 24: {
      const int32_t m = (R + G + B) / 3;
      R = m / 3, G = m, B = 3 * m;
      break;
    }
    case 25: {
      // The hue follows the column, from −1 at the left edge to just under 5 at the right, while
      // lightness stays the pixel's own. A shift of 360 adds 1, a sixth of that sweep.
      const double h = static_cast<double>((360 * (static_cast<Extendido>(k.x) / k.ancho) - 60) / 60 +
                                           static_cast<Extendido>(k.giro) / 360);
      double hh, s, l;
      imagen::RGBToHSL(static_cast<int16_t>(R), static_cast<int16_t>(G), static_cast<int16_t>(B), hh, s, l);
      int16_t r, g, b;
      imagen::HSLToRGB(h, 0.7f, l, r, g, b);
      R = r, G = g, B = b;
      break;
    }
    case 26: {
      // Sepia weights. The three sums are taken before R, G and B change, because the lambda reads
      // them by reference. White becomes (255, 255, 239).
      auto suma = [&](float wr, float wg, float wb) {
        return EfectosRGBLimitar(EfectosRGBRedondear(static_cast<Extendido>(wr) * R + static_cast<Extendido>(wg) * G +
                                                     static_cast<Extendido>(wb) * B));
      };
      const int32_t r = suma(0.393f, 0.769f, 0.189f), g = suma(0.349f, 0.686f, 0.168f),
                    b = suma(0.272f, 0.534f, 0.131f);
      R = r, G = g, B = b;
      break;
    }
    case 27: {
      const int32_t m = EfectosRGBMedia3(p);
      const int32_t g2 = (G + m) / 2, b2 = (B + m) / 2;
      // The products of two bytes over 256 stay within 0..254, so they are valid indexes for TB,
      // whose values in turn index TG.
      R = (b2 * g2) / 256, G = (R * b2) / 256, B = (G * R) / 256;
      for (int32_t* c : {&R, &G, &B}) *c = k.tablas.TG[k.tablas.TB[*c]];
      break;
    }
    case 28: R = 0; break;
    case 29: G = 0; break;
    case 30: B = 0; break;
    case 31: R = 0, G = 0; break;
    case 32: R = 0, B = 0; break;
    case 33: G = 0, B = 0; break;
    case 34: std::swap(R, G); break;
    case 35: {
      const int32_t r = G, g = B, b = R;
      R = r, G = g, B = b;
      break;
    }
    case 36: std::swap(G, B); break;
    case 37: {
      const int32_t r = B, g = R, b = G;
      R = r, G = g, B = b;
      break;
    }
    case 38: std::swap(R, B); break;
    case 39: B = 255 - B; break;
    case 40: G = 255 - G; break;
    case 41: R = 255 - R; break;
    case 42: B = 255 - B, R = 255 - R; break;
    case 43: B = 255 - B, G = 255 - G; break;
    case 44: R = 255 - R, G = 255 - G; break;
    case 45: B = R; break;
    case 46: B = G; break;
    case 47: R = G; break;
    case 48:
      // Each product uses the channels already replaced: G = 200 and B = 100 give R = 78, then G =
      // 30, then B = 9.
      R = EfectosRGBRedondear(static_cast<Extendido>(G) * B / 256);
      G = EfectosRGBRedondear(static_cast<Extendido>(B) * R / 256);
      B = EfectosRGBRedondear(static_cast<Extendido>(R) * G / 256);
      break;
    case 49: R = 255 - R, G = 255 - G, B = 255 - B; break;
    case 50:
    case 51: {
      double h, s, l;
      imagen::RGBToHSL(static_cast<int16_t>(R), static_cast<int16_t>(G), static_cast<int16_t>(B), h, s, l);
      int16_t r, g, b;
      // Mode 50 mirrors lightness and keeps hue and saturation. Mode 51 reduces to hue 4 − h,
      // which maps the range −1..5 onto itself.
      if (modo == 50)
        imagen::HSLToRGB(h, s, static_cast<double>(1 - static_cast<Extendido>(l)), r, g, b);
      else
        imagen::HSLToRGB(static_cast<double>(6 - (1 + static_cast<Extendido>(h)) - 1), s, l, r, g, b);
      R = r, G = g, B = b;
      break;
    }
    case 52: {
      for (int32_t* c : {&R, &G, &B})
        if (*c == 0) *c = 1;
      const int32_t r = G * B / 128, g = B * R / 128, b = G * R / 128;
      R = r, G = g, B = b;
      break;
    }
    case 53: {
      const int32_t r = G + R - B, g = B + R - G, b = G + B - R;
      R = r, G = g, B = b;
      EfectosRGBEscala032(p);
      break;
    }
    case 54: {
      // r1 is at most 255; g1 and b1 may pass it before the packing limits them.
      const int32_t r1 = abs(R * G - B + G + R) / 256;
      const int32_t g1 = abs(r1 * B - G + B + r1) / 256;
      const int32_t b1 = abs(g1 * B - g1 + B + r1) / 256;
      const int32_t lr = EfectosRGBLimitar(r1), lg = EfectosRGBLimitar(g1), lb = EfectosRGBLimitar(b1);
      R = (lr + lg + lb) / 3, G = lg, B = lb;
      break;
    }
    case 55: R = abs(R - 64), G = abs(R - 64), B = abs(R - 64); break;
    case 56: {
      // The mean is taken before red changes, since blue needs the old one. (200, 100, 50) has m =
      // 116 and gives R = 316 and B = 66.
      const int32_t m = (R + G + B) / 3;
      if (R > B) R = m + R, B = abs(B - m);
      break;
    }
    case 57:
      // No limit is applied between steps: R can reach 520 and G then 2163, so the last square
      // stays below 5 million and fits int32_t.
      R = (G - B) * (G - B) / 125;
      G = (R - B) * (R - B) / 125;
      B = (R - G) * (R - G) / 125;
      break;
    case 58:
      // The formula reads one column to the left and two to the right, so the first column and the
      // last two keep their working values.
      if (k.x > 0 && k.x < k.ancho - 2) {
        const Pixeles& s = k.origen;
        const int32_t x = k.x, y = k.y;
        B = abs(B + s(0, x - 1, y) - s(0, x + 1, y) - s(0, x + 2, y) + 32);
        G = abs(G + s(1, x - 1, y) - s(1, x + 1, y) - s(1, x + 2, y) + 32);
        R = abs(R + s(2, x - 1, y) - s(2, x + 1, y) - s(2, x + 2, y) + 32);
      }
      break;
    case 59: R = R / 2 + G, G = G / 2 + B, B = B / 2 + R; break;
    case 60: G = G / 2 + R, B = B / 2 + R; break;
    case 61: R = abs(G - 64), G = abs(G - 64), B = abs(G - 64); break;
    case 62: {
      // Prevents a division by zero in the first two quotients. The results lie in 20..145, so the
      // new G used as the last divisor cannot be 0. Equal operands give 125 × 0.7071 + 20, rounded
      // to 108.
      if (G == 0 || B == 0) G = B = 1;
      auto f = [](Extendido a, Extendido b) {
        return EfectosRGBRedondear(std::fabs(125 * std::sin(std::atan(a / b)) + 20));
      };
      R = f(G, B);
      G = f(R, B);
      B = f(R, G);
      break;
    }
    case 63: {
      auto cuadrado = [](int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v * v / 125, 255)); };
      B = cuadrado(G - R);
      R = cuadrado(G - B);
      G = cuadrado(B + R);
      break;
    }
    case 64: {
      int32_t Y = EfectosRGBLuma(p);
      PosterizeThreeLevels(Y);
      // The top level 231 is lowered, so the greys that come out are 0, 131 and 192.
      if (Y > 200) Y = 192;
      R = G = B = Y;
      break;
    }
    case 65:
    case 66:
    case 67: {
      const int32_t v = 255 - EfectosRGBLuma(p);
      R = modo == 65 ? v : 0, G = modo == 66 ? v : 0, B = modo == 67 ? v : 0;
      break;
    }
    case 68:
    case 69:
    case 70: {
      EfectosRGBModo12(p, 1.2f, 1.4f, 1.6f);
      const int32_t m = EfectosRGBRedondear((R + G + B) / 3.0L);
      // The mean of the recoloured pixel shifts two channels in opposite directions. Black arrives
      // as (115, 90, 77) with m = 94, so mode 68 gives R = 209 and B = 0.
      if (modo == 68) R = EfectosRGBSat(R + m), B = EfectosRGBSat(B - m);
      if (modo == 69) R = EfectosRGBSat(R - m), G = EfectosRGBSat(G + m);
      if (modo == 70) R = EfectosRGBSat(R - m), B = EfectosRGBSat(B + m);
      break;
    }
    case 71: EfectosRGBModo12(p, 1.2f, 1.4f, 1.6f); break;
    case 72: EfectosRGBModo7(p), R = abs(B - 64), G = abs(G - 64), B = abs(R - 64); break;
    case 73: EfectosRGBModo7(p), B = abs(B - 64), G = abs(R - 64), R = abs(G - 64); break;
    case 74: EfectosRGBModo7(p), R = abs(R - 64), G = abs(B - 64), B = abs(G - 64); break;
    case 75: EfectosRGBModo7(p), EfectosRGBEscala032(p); break;
    case 76:
    case 77: {
      const int32_t centro = modo == 76 ? 127 : 255;
      // Reads the source bytes instead of the working values, so an inversion before the formula
      // has no effect here. With centre 255, levels 0 and 255 both give 255 and 128 gives 1.
      const uint8_t* s = k.origen.Pixel(k.x, k.y);
      R = abs(k.tablas.TD[s[2]] - centro), G = abs(k.tablas.TD[s[1]] - centro), B = abs(k.tablas.TD[s[0]] - centro);
      break;
    }
    // Bitwise on the 8-bit values: R ← R op1 B; G ← G op2 G; B ← B op3 R (the new R).
    case 78: R = R ^ B, G = G ^ G, B = B ^ R; break;
    case 79: R = R & B, G = G & G, B = B & R; break;
    case 80: R = R | B, G = G | G, B = B | R; break;
    case 81: R = R & B, G = G ^ G, B = B | R; break;
    case 82: R = R ^ B, G = G & G, B = B | R; break;
    case 83: R = R | B, G = G | G, B = B ^ R; break;
    case 84: {
      const int32_t r = 255 - B, g = 255 - G;
      R = r, G = g;
      break;
    }
    case 85: {
      const int32_t g = 255 - R, b = R;
      G = g, B = b;
      break;
    }
    case 86: {
      const int32_t r = 255 - R, g = 255 - B;
      R = r, G = g;
      break;
    }
    case 87: {
      const int32_t m = EfectosRGBMedia3(p), d = abs(B - 128);
      R = d, G = m, B = d;
      break;
    }
    case 88: {
      const int32_t m = EfectosRGBMedia3(p), d = abs(B - 128);
      R = d, G = d, B = m;
      break;
    }
    case 89: {
      const int32_t m = EfectosRGBMedia3(p);
      R = m, G = abs(m - 64), B = abs(m - 128);
      break;
    }
    case 90: {
      const int32_t m = EfectosRGBMedia3(p);
      R = abs(R - 128), G = m, B = abs(R - 128);
      break;
    }
    case 91: {
      const int32_t m = EfectosRGBMedia3(p);
      R = abs(R - 128), G = abs(R - 128), B = m;
      break;
    }
    case 92:
    case 93: {
      const Extendido kg = modo == 92 ? 1.25L : 0.75L, kb = modo == 92 ? 0.75L : 1.25L;
      const int32_t r = EfectosRGBRedondear(G + B - 0.75L * R), g = EfectosRGBRedondear(B + R - kg * G),
                    b = EfectosRGBRedondear(G + R - kb * B);
      R = r, G = g, B = b;
      break;
    }
    case 94: EfectosRGBModo11(p, 100); break;
    case 95: EfectosRGBModo12(p, 1.8f, 1.2f, 1.2f); break;
    case 96: R = G + 64, G = abs(G - 64), B = G + 64; break;
    case 97: R = abs(G - 64), G = G + 64, B = G + 64; break;
    case 98: R = G + 64, G = G + 64, B = abs(G - 64); break;
    case 99: R = abs(B - 64), G = R + 64, B = abs(G - 64); break;
    case 100: R = abs(B - 64), G = abs(R - 64), B = G + 64; break;
    case 101: R = abs(B - 64), G = R + 64, B = G + 64; break;
    case 102:
      // Moves the halves apart: 127 becomes 63 and 128 becomes 192.
      for (int32_t* c : {&R, &G, &B}) *c = *c < 128 ? abs(*c - 64) : *c + 64;
      break;
    case 103:
    case 104:
    case 105:
      // The diagonal neighbour below and to the right must exist, so the last row and column keep
      // their working values. With factor 3 a flat area of 100 in mode 103 gives |100 − 300 + 128|
      // = 72.
      if (k.x < k.ancho - 1 && k.y < k.alto - 1) {
        const uint8_t* s = k.origen.Pixel(k.x, k.y);
        const uint8_t* t = k.origen.Pixel(k.x + 1, k.y + 1);
        R = abs(s[2] + (modo == 104 ? 1 : -1) * k.kR * t[2] + 128);
        G = abs(s[1] - k.kG * t[1] + 128);
        B = abs(s[0] + (modo == 105 ? 1 : -1) * k.kB * t[0] + 128);
      }
      break;
    case 106: R = EfectosRGBRedondear((B + G) / 2.0L), B = G; break;
    case 107: G = EfectosRGBRedondear((B + R) / 2.0L), R = B; break;
    case 108: B = EfectosRGBRedondear((G + R) / 2.0L), G = R; break;
    case 109: R = 2 * abs(R - 128), G = 2 * abs(G - 128), B = 2 * abs(B - 128); break;
    case 110:
      R = 2 * abs(R - 128), G = 2 * abs(G - 128), B = 2 * abs(B - 128);
      EfectosRGBModo110(p);
      break;
    case 111: {
      // Uses red alone: R = 200 gives a = 136 and b = 72, so (272, 144, 144) goes into
      // EfectosRGBModo110. Red is above 200 but blue is not, so the pixel becomes the weighted
      // grey 182.
      const int32_t a = EfectosRGBSat(abs(R - 64)), b = EfectosRGBSat(abs(a - 64));
      R = 2 * a, G = 2 * b, B = 2 * b;
      EfectosRGBModo110(p);
      break;
    }
    default: break;  // outside 1..111 the working values stay as they are
  }
}

}  // namespace

Llamada RGBEffectsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t mode,
                       int16_t hueShift, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag, int16_t invert,
                       int16_t keepAlpha) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const EfectosRGBTablas tablas = EfectosRGBConstruirTablas();
  EfectosRGBContexto k{*origen, tablas, 0, 0, origen->Ancho(), origen->Alto(), hueShift,
                       redFlag == 1 ? 3 : 1, greenFlag == 1 ? 3 : 1, blueFlag == 1 ? 3 : 1};
  for (int32_t y = 0; y < k.alto; ++y)
    for (int32_t x = 0; x < k.ancho; ++x) {
      const uint8_t* s = origen->Pixel(x, y);
      // The four bytes are copied before the store, so destination may be the same pixel.
      const uint8_t s0 = s[0], s1 = s[1], s2 = s[2], A = s[3];
      EfectosRGBPixel p{s2, s1, s0};
      if (invert == 1) p = {255 - p.R, 255 - p.G, 255 - p.B};
      k.x = x, k.y = y;
      EfectosRGBModo(mode, p, k);
      // Limiting comes before the second inversion, so 255 − value stays within a byte.
      p = {EfectosRGBLimitar(p.R), EfectosRGBLimitar(p.G), EfectosRGBLimitar(p.B)};
      if (invert == 2) p = {255 - p.R, 255 - p.G, 255 - p.B};
      uint8_t* d = destino->Pixel(x, y);
      // A channel without its flag gets the source byte back, untouched by formula or inversion;
      // with no flag set the colours are a plain copy.
      d[0] = blueFlag == 1 ? static_cast<uint8_t>(p.B) : s0;
      d[1] = greenFlag == 1 ? static_cast<uint8_t>(p.G) : s1;
      d[2] = redFlag == 1 ? static_cast<uint8_t>(p.R) : s2;
      d[3] = keepAlpha == 0 ? uint8_t{255} : A;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
