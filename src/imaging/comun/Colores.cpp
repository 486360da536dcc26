/*
 * Stateless colour arithmetic: unpacking and shifting packed colours, converting between RGB, HSL
 * and HSV, measuring distances and angles, and averaging grey over a picture. Results leave
 * through reference parameters or return values, and nothing is kept between calls. Both
 * HSL-to-RGB routines work out a low and a high fraction, place them on the channels and finish
 * through CanalDeFraccion. Many intermediates are widened to Extendido and narrowed to double at
 * chosen points, so moving a cast can change a rounded result.
 */
#include "imaging/comun/Colores.h"

#include <algorithm>
#include <cmath>

#include "imaging/comun/Aritmetica.h"

namespace cimbra::imagen {

// Masking before dividing keeps each part non-negative even when the top bit of the colour is set.
// With 1971210 = 10 + 256·20 + 65536·30 the outputs are 10, 20 and 30.
void SplitRGB(int32_t colour, int16_t& low, int16_t& middle, int16_t& high) {
  low = static_cast<int16_t>(colour & 255);
  middle = static_cast<int16_t>((colour & 65280) / 256);
  high = static_cast<int16_t>((colour & 16711680) / 65536);
}

void ClampByteInt(int16_t& value) {
  if (value > 255) value = 255;
  if (value < 0) value = 0;
}

void ClampByteLong(int32_t& value) {
  if (value > 255) value = 255;
  if (value < 0) value = 0;
}

void LevelTonePixel(const Pixeles& imagen, int16_t& red, int16_t& green, int16_t& blue, const int16_t& level,
                    int32_t x, int32_t y) {
  const int16_t nivel = level;
  if (nivel >= 1 && nivel <= 254) {
    const double f = nivel / 255.0;
    // k is 255 − level up to rounding: level 200 takes about 55 from each channel, so 100 becomes
    // about 45, while 30 drops below 0 and is clamped.
    const double k = static_cast<double>((1 - static_cast<Extendido>(f)) * 255);
    int32_t canal[3];
    for (int c = 0; c < 3; ++c) {
      canal[c] = AEntero<int32_t>(static_cast<Extendido>(imagen(c, x, y)) - k);
      ClampByteLong(canal[c]);
    }
    blue = static_cast<int16_t>(canal[0]);
    green = static_cast<int16_t>(canal[1]);
    red = static_cast<int16_t>(canal[2]);
  } else if (nivel == 0) {
    red = green = blue = 255;
  }
}

double MaxOf3(double a, double b, double c) { return std::max(std::max(a, b), c); }
double MinOf3(double a, double b, double c) { return std::min(std::min(a, b), c); }
int32_t MaxOf3Int(int16_t a, int16_t b, int16_t c) { return std::max({a, b, c}); }
int32_t MinOf3Int(int16_t a, int16_t b, int16_t c) { return std::min({a, b, c}); }
int16_t MaxByteOf3(uint8_t a, uint8_t b, uint8_t c) { return std::max({a, b, c}); }
int16_t MinByteOf3(uint8_t a, uint8_t b, uint8_t c) { return std::min({a, b, c}); }
// If either argument is NaN the comparison is false and a is returned.
double MinDouble(const double& a, const double& b) { return b < a ? b : a; }
int16_t MinInt16(int16_t a, int16_t b) { return a > b ? b : a; }
double ClampDouble255(double v) { return v >= 255 ? 255 : v <= 0 ? 0 : v; }
// The extremes come back as int32_t, so their sum cannot overflow 16 bits; (10, 25, 200) gives
// (200 + 10) / 2 = 105.
int32_t LightnessRGB(int16_t a, int16_t b, int16_t c) { return (MaxOf3Int(a, b, c) + MinOf3Int(a, b, c)) / 2; }

void RGBToHSL(int16_t red, int16_t green, int16_t blue, double& hue, double& saturation, double& lightness) {
  const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
  const double mx = MaxOf3(r, g, b), mn = MinOf3(r, g, b);
  lightness = static_cast<double>((static_cast<Extendido>(mx) + mn) / 2);
  // Greys leave here because d would be 0 and the hue division undefined.
  if (mx == mn) {
    saturation = 0;
    hue = 0;
    return;
  }
  const double d = mx - mn;
  // With channels in 0..255 and mx > mn neither divisor can be 0; the zero tests only matter for
  // channels outside that range.
  if (lightness <= 0.5) {
    const Extendido suma = static_cast<Extendido>(mx) + mn;
    saturation = suma == 0 ? 0 : static_cast<double>(d / suma);
  } else {
    const Extendido divisor = 2 - static_cast<Extendido>(mx) - mn;
    saturation = divisor == 0 ? 0 : static_cast<double>(d / divisor);
  }
  // Red is tested first and so wins ties: yellow (255, 255, 0) gives 1 and magenta (255, 0, 255)
  // gives −1, which is why the hue starts at −1 and not at 0.
  if (mx == r)
    hue = static_cast<double>((static_cast<Extendido>(g) - b) / d);
  else if (mx == g)
    hue = static_cast<double>((static_cast<Extendido>(b) - r) / d + 2);
  else
    hue = static_cast<double>((static_cast<Extendido>(r) - g) / d + 4);
}

namespace {
int16_t CanalDeFraccion(Extendido v) {
  int16_t c = AEntero<int16_t>(255 * v);
  return c > 255 ? int16_t{255} : c;
}
}  // namespace

void HSLToRGB(double hue, double saturation, double lightness, int16_t& red, int16_t& green, int16_t& blue) {
  // Brings hues in (5, 6] to (−1, 0], the form RGBToHSL produces and the h < 0 branch expects.
  if (hue > 5) hue -= 6;
  Extendido vr, vg, vb;
  if (saturation == 0) {
    vr = vg = vb = lightness;
  } else {
    const Extendido l = lightness, s = saturation, h = hue;
    // Inverts the saturation formulas of RGBToHSL. Lightness 0.75 with saturation 1 gives q = 0.75
    // − 0.25 = 0.5 and p = 1.5 − 0.5 = 1.
    const double q = static_cast<double>(lightness <= 0.5 ? l * (1 - s) : l - (1 - l) * s);  // low value
    const double p = static_cast<double>(2 * l - q);                                         // high value
    const Extendido d = static_cast<Extendido>(p) - q;
    // In each sector one channel sits at p, one at q, and the third moves linearly between them.
    // Hue 0.5 with q = 0 and p = 1 gives red 1, green 0.5, blue 0.
    if (h < 0) {
      vr = p, vg = q, vb = q - d * h;
    } else if (h < 1) {
      vr = p, vg = q + d * h, vb = q;
    } else if (h < 2) {
      vr = q - d * (h - 2), vg = p, vb = q;
    } else if (h < 3) {
      vr = q, vg = p, vb = q + d * (h - 2);
    } else if (h < 4) {
      vr = q, vg = q - d * (h - 4), vb = p;
    } else {
      vr = q + d * (h - 4), vg = q, vb = p;
    }
  }
  red = CanalDeFraccion(vr);
  green = CanalDeFraccion(vg);
  blue = CanalDeFraccion(vb);
}

void HSLToRGBReferenceHue(double /*hue*/, double saturation, double lightness, int16_t referenceRed,
                          int16_t referenceGreen, int16_t referenceBlue, int16_t& red, int16_t& green,
                          int16_t& blue) {
  if (saturation == 0) {
    red = green = blue = CanalDeFraccion(lightness);
    return;
  }
  const Extendido l = lightness, s = saturation;
  const double q = static_cast<double>(lightness <= 0.5 ? l * (1 - s) : l - (1 - l) * s);
  const double p = static_cast<double>(2 * l - q);
  // With p at most 1, e is no larger than p − q, so q + e stays between the low and the high
  // value. For saturation and lightness 0.5, q = 0.25, p = 0.75 and e = 0.375, which puts the
  // middle at 0.625.
  const double e = static_cast<double>((static_cast<Extendido>(p) - q) * p);
  const int16_t c1 = referenceRed, c2 = referenceGreen, c3 = referenceBlue;
  if (c1 == c2 && c2 == c3) {
    red = std::min<int16_t>(red, 255), green = std::min<int16_t>(green, 255), blue = std::min<int16_t>(blue, 255);
    return;
  }
  const double mx = MaxOf3(c1, c2, c3), mn = MinOf3(c1, c2, c3);
  // Middle value: q + e, q − e, or q on a tie at 0.
  auto medio = [&](bool mas, bool menos) -> Extendido {
    if (mas) return static_cast<Extendido>(q) + e;
    if (menos) return static_cast<Extendido>(q) - e;
    return q;
  };
  Extendido vr, vg, vb;
  // Only the order of the reference channels matters, not their distances. A tie for the highest
  // goes to red, then green; reference (200, 100, 50) puts p on red, q on blue and q + e on green.
  if (mx == c1) {
    if (mn == c2) {
      vr = p, vg = q, vb = medio(c2 < c3, c2 > c3 || (c2 == c3 && c2 > 0));
    } else {
      vr = p, vb = q, vg = medio(c2 > c3 || (c2 == c3 && c2 > 0), c2 < c3);
    }
  } else if (mx == c2) {
    if (mn == c3) {
      vg = p, vb = q, vr = medio(c3 < c2, c3 > c2 || (c3 == c2 && c3 > 0));
    } else {
      vg = p, vr = q, vb = medio(c3 > c2 || (c3 == c2 && c3 > 0), c3 < c2);
    }
  } else {
    if (mn == c1) {
      vb = p, vr = q, vg = medio(c1 < c3, c1 > c3 || (c1 == c3 && c1 > 0));
    } else {
      vb = p, vg = q, vr = medio(c1 > c3 || (c1 == c3 && c1 > 0), c1 < c3);
    }
  }
  red = CanalDeFraccion(vr);
  green = CanalDeFraccion(vg);
  blue = CanalDeFraccion(vb);
}

float ColourDistance(int16_t a1, int16_t a2, int16_t a3, int16_t b1, int16_t b2, int16_t b3, int16_t mode) {
  const int32_t d1 = a1 - b1, d2 = a2 - b2, d3 = a3 - b3;
  // Only this mode is a true distance. In the other, opposite differences cancel: (10, 0, 0)
  // against (0, 10, 0) gives 0.
  if (mode == 0) return static_cast<float>(std::sqrt(static_cast<Extendido>(d1 * d1 + d2 * d2 + d3 * d3)));
  return static_cast<float>(d1 + d2 + d3);
}

int32_t AddToChannels(int32_t colour, int32_t amount) {
  // Held in 64 bits so that adding an amount near the int32_t limits cannot overflow before the
  // clamp. Channels 10, 20, 30 plus 240 become 250, 255, 255.
  int64_t canal[3] = {colour & 255, (colour / 256) % 256, (colour / 65536) % 256};
  if (amount != 0) {
    for (int64_t& c : canal) {
      c += amount;
      if (amount > 0 && c > 255) c = 255;
      if (amount < 0 && c < 0) c = 0;
    }
  }
  return static_cast<int32_t>(canal[1] * 256 + canal[0] + canal[2] * 65536);
}

uint8_t LerpByte(uint8_t a, uint8_t b, const double& t) {
  const Extendido tt = t;
  // t is the weight of b: 0 yields a, 1 yields b, and a = 100, b = 200, t = 0.25 yields 50 + 75 =
  // 125.
  return ByteBajo(b * tt + a * (1 - tt));
}

void RGBToHSV(double red, double green, double blue, double& hue, double& saturation, double& value) {
  double k = 0;
  // The two swaps bring the largest channel into red, and k records the hue offset they cause.
  // Pure blue (0, 0, 1) swaps twice, ending with k = −1/3 + 1 = 2/3, its hue in turns.
  if (blue > green) {
    std::swap(green, blue);
    k = -1;
  }
  if (green > red) {
    std::swap(red, green);
    k = static_cast<double>(-2.0L / 6 - k);
  }
  // After the second swap green holds the old red, which may be below blue, so the minimum must
  // still be looked up.
  const double c = static_cast<double>(static_cast<Extendido>(red) - MinDouble(green, blue));
  // The small constant keeps greys from dividing by 0. The absolute value undoes the negative k of
  // a single swap: (0, 1, 0.5) gives |−1/3 − 0.5/6| = 5/12.
  hue = static_cast<double>(std::fabs(k + (static_cast<Extendido>(green) - blue) / (6 * static_cast<Extendido>(c) + 1e-7)));
  saturation = static_cast<double>(c / (static_cast<Extendido>(red) + 1e-8));
  value = red;
}

void HSVToRGB(const double& hue, const double& saturation, const double& value, double& red, double& green,
              double& blue) {
  const double s = saturation, v = value;
  if (s == 0) {
    red = green = blue = v;
    return;
  }
  double t = 6 * hue;
  // A full turn is the same hue as 0, so hue 1 lands in sector 0.
  if (t >= 6) t = 0;
  const double fi = std::floor(t);
  const int64_t i = std::isfinite(fi) ? AEntero<int64_t>(fi) : EnteroIndefinido<int64_t>();
  const double f = t - fi;
  const double P = static_cast<double>((1 - static_cast<Extendido>(s)) * v);
  const double Q = static_cast<double>((1 - static_cast<Extendido>(f) * s) * v);
  const double T = static_cast<double>((1 - (1 - static_cast<Extendido>(f)) * s) * v);
  // P is the lowest channel, Q falls and T rises across a sector. The default branch serves sector
  // 5 and also takes negative sectors.
  switch (i) {
    case 0: red = v, green = T, blue = P; break;
    case 1: red = Q, green = v, blue = P; break;
    case 2: red = P, green = v, blue = T; break;
    case 3: red = P, green = Q, blue = v; break;
    case 4: red = T, green = P, blue = v; break;
    default: red = v, green = P, blue = Q; break;
  }
}

double ArcTan2(double y, double x) {
  const Extendido pi = kPiLibreria;
  // On the vertical axis the quotient is undefined; the sign of y selects π/2, −π/2, or 0 at the
  // origin.
  if (x == 0) return static_cast<double>(pi / 2 * ((y > 0) - (y < 0)));
  const Extendido a = std::atan(static_cast<Extendido>(y) / x);
  // atan only covers the right half-plane, so the left one is shifted by π: y = 1, x = −1 gives
  // −π/4 + π = 3π/4.
  if (x < 0) return static_cast<double>(y >= 0 ? a + pi : a - pi);
  return static_cast<double>(a);
}

double PolarAngle(double a, double b) {
  const Extendido pi = kPiLibreria;
  if (a == 0) return b < 0 ? kPiLibreria : 0;
  // The angle starts at 0 on the positive b axis and grows through negative a: (−1, 0) gives π/2,
  // (0, −1) gives π and (1, 0) gives 3π/2.
  Extendido angulo = pi / 2 + std::atan(static_cast<Extendido>(b) / a);
  if (a > 0) angulo += pi;
  return static_cast<double>(angulo);
}

void GrayMapAndMean(const Pixeles& imagen, const Matriz<int32_t>& mapa, int32_t ancho, int32_t alto,
                    int32_t& media) {
  int64_t suma = 0;
  for (int32_t y = 0; y < alto; ++y)
    for (int32_t x = 0; x < ancho; ++x) {
      // The loops follow the arguments, not the bound size, so ancho and alto must not exceed the
      // rectangle the picture was bound with.
      const uint8_t* p = imagen.Pixel(x, y);
      const int32_t gris = (p[0] + p[1] + p[2]) / 3;
      mapa(x, y) = gris;
      suma += gris;
    }
  const int64_t pixeles = (ancho > 0 && alto > 0) ? static_cast<int64_t>(ancho) * alto : 0;
  media = pixeles == 0 ? 0 : static_cast<int32_t>(suma / pixeles);
}

}  // namespace cimbra::imagen
