/*
 * Supplies the pieces the filters share: a random generator, the angle of a vector, the step from
 * a largest index to a size, and conversions between RGB and two other colour models. The
 * conversions work on one pixel at a time and keep nothing; only the generator carries state from
 * call to call. Hue is scaled so that a full circle is 255, which HueDistance relies on. LabToRGB
 * undoes RGBToLab step by step, so a constant changed in one needs its counterpart changed in the
 * other.
 */
#include "imaging/vyrimage/VyrImage.h"

#include <cmath>
#include <limits>

namespace cimbra::vyr {

imagen::GeneradorAleatorio& GeneradorVyr() {
  static imagen::GeneradorAleatorio generador;
  return generador;
}

double VectorAngle(double x, double y) {
  constexpr double pi = imagen::kPiLibreria;
  // Treating a tiny x as vertical avoids the division by 0 below.
  if (std::fabs(x) < 0.0000001) {
    if (std::fabs(y) < 0.0000001) return 0;
    return y > 0 ? pi / 2 : 3 * pi / 2;
  }
  double a = std::atan(y / x);
  // atan cannot tell opposite directions apart, so the left half-plane is moved by half a turn:
  // (-1, -1) goes from π/4 to -3π/4 and ends at 5π/4.
  if (x < 0) a = y < 0 ? a - pi : a + pi;
  if (a < 0) a += 2 * pi;
  return a;
}

namespace detalle {
bool Extension(int32_t maximo, int32_t& extension) {
  if (maximo < 0) {
    extension = 0;
    return true;
  }
  // Adding 1 would overflow; extension is left unset in this case.
  if (maximo == std::numeric_limits<int32_t>::max()) return false;
  extension = maximo + 1;
  return true;
}
}  // namespace detalle

void RGBToHSP(uint8_t red, uint8_t green, uint8_t blue, double& hue, double& saturation, double& brightness) {
  const double R = red, G = green, B = blue;
  brightness = std::sqrt(double(0.241f) * R * R + double(0.691f) * G * G + double(0.068f) * B * B);
  double h = 0, s = 0;
  constexpr double sexto = 0.166666666666667, tercio = 0.333333333333333, dosTercios = 0.666666666666667;
  // Greys keep hue and saturation 0. Excluding them also keeps the divisors below from being 0.
  if (!(R == G && R == B)) {
    if (R >= G && R >= B) {
      if (B >= G) {
        // Pure red comes through here with h = 1, so its hue is 255 and not 0; on the circle both
        // are the same.
        h = 1 - sexto * (B - G) / (R - G);
        s = 1 - G / R;
      } else {
        h = sexto * (G - B) / (R - B);
        s = 1 - B / R;
      }
    } else if (G >= R && G >= B) {
      if (R >= B) {
        h = tercio - sexto * (R - B) / (G - B);
        s = 1 - B / G;
      } else {
        h = tercio + sexto * (B - R) / (G - R);
        s = 1 - R / G;
      }
    } else if (G >= R) {
      h = dosTercios - sexto * (G - R) / (B - R);
      s = 1 - R / B;
    } else {
      h = dosTercios + sexto * (R - G) / (B - G);
      s = 1 - G / B;
    }
  }
  hue = h * 255;
  saturation = s * 255;
}

double HueDistance(double h1, double h2) {
  double d = h2 - h1;
  // The shorter way round is taken: 250 and 5 differ by -245, which becomes 10.
  if (d < -127.5)
    d += 255;
  else if (d > 127.5)
    d -= 255;
  return std::fabs(d);
}

// Each of these two limits one side only; a value past the other end still goes to ByteBajo.
uint8_t ClampTop255(double v) { return v > 255 ? 255 : imagen::ByteBajo(static_cast<Extendido>(v)); }
uint8_t ClampBottom0(double v) { return v < 0 ? 0 : imagen::ByteBajo(static_cast<Extendido>(v)); }

namespace {
double LabLineal(double c) {
  if (c <= double(0.04045f)) return c * (1.0 / double(12.92f));
  return std::pow((c + double(0.055f)) * (1.0 / double(1.055f)), double(2.4f));
}
double LabF(double t) { return t <= 0.008856 ? t * double(7.787f) + 16.0 / 116 : std::pow(t, 1.0 / 3); }
double LabInversa(double f) {
  const double cubo = f * f * f;
  return cubo > 0.008856 ? cubo : (f - 16.0 / 116) * (1.0 / double(7.787f));
}
double LabCompandir(double c) {
  // Colours outside the RGB range can arrive negative; the linear part takes them, so pow never
  // gets a negative base.
  if (c <= 0.0031308) return c * double(12.92f);
  return std::pow(c, (1.0 / double(2.4f))) * double(1.055f) - double(0.055f);
}
double LabAcotar(double v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
}  // namespace

void RGBToLab(double red, double green, double blue, double& L, double& a, double& b) {
  const double r = LabLineal(red * (1.0 / 255)), g = LabLineal(green * (1.0 / 255)), z = LabLineal(blue * (1.0 / 255));
  double X = double(0.4124f) * r + double(0.3576f) * g + double(0.1805f) * z;
  const double Y = double(0.2126f) * r + double(0.7152f) * g + double(0.0722f) * z;
  double Z = double(0.0193f) * r + double(0.1192f) * g + double(0.9505f) * z;
  X = X / double(0.95047f);
  Z = Z / double(1.08883f);
  const double fx = LabF(X), fy = LabF(Y), fz = LabF(Z);
  L = (116 * fy - 16) * double(2.55f);
  // Neutral 0 lands on 127.5, and -120..120 fills 0..255. Values beyond that are not clamped.
  a = (500 * (fx - fy) + 120) * (255.0 / 240);
  b = (200 * (fy - fz) + 120) * (255.0 / 240);
}

void LabToRGB(double L, double a, double b, double& red, double& green, double& blue) {
  const double Ls = L * (1.0 / double(2.55f)), as = a * (240.0 / 255) - 120, bs = b * (240.0 / 255) - 120;
  const double fy = (Ls + 16) * (1.0 / 116), fx = as * (1.0 / 500) + fy, fz = fy - bs * (1.0 / 200);
  const double X = LabInversa(fx) * double(0.95047f), Y = LabInversa(fy), Z = LabInversa(fz) * double(1.08883f);
  const double r = double(3.2406f) * X - double(1.5372f) * Y - double(0.4986f) * Z;
  const double g = double(-0.9689f) * X + double(1.8758f) * Y + double(0.0415f) * Z;
  const double z = double(0.0557f) * X - double(0.204f) * Y + double(1.057f) * Z;
  red = LabAcotar(LabCompandir(r) * 255);
  green = LabAcotar(LabCompandir(g) * 255);
  blue = LabAcotar(LabCompandir(z) * 255);
}

}  // namespace cimbra::vyr
