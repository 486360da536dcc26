// Procedural textures in one colour: clouds and marble over an octave field,
// and wood rings around the centre.
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include "imaging/dalvo/Campos.h"
#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

namespace {

struct TexturaFracciones {
  double b = 0, g = 0, r = 0;  // blue / 255, green / 255, red / 255
};

// SplitRGB hands back red first while the struct is filled blue first; a channel of 51 becomes
// 0.2.
TexturaFracciones TexturaDeColor(int32_t colour) {
  int16_t rojo, verde, azul;
  imagen::SplitRGB(colour, rojo, verde, azul);
  return {azul / 255.0, verde / 255.0, rojo / 255.0};
}

// The octave field both cloud textures start from; false when it does not fit
// in memory. A scale of 0 has no grid step and is refused by the callers.
bool TexturaCampo(CampoOctavas& campo, int32_t W, int32_t H, int16_t escala, int32_t& fmin, int32_t& fmax) {
  // The callers run this before their first pixel write, so turning either exception into false
  // lets them refuse the call with the image unchanged.
  try {
    OctaveNoiseField(campo, W, H, fmin, fmax, escala);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

uint8_t TexturaCanal(Extendido v) { return imagen::ByteAcotado(imagen::GuardarEntero<int32_t>(v)); }

// The mean of sin(π·i/n), sin(2π·i/n) and sin(4π·i/n), summed in single precision; A[i] for i = 1..n.
std::vector<double> WoodRingProfile(int32_t n) {
  std::vector<double> A(static_cast<std::size_t>(n) + 1, 0.0);
  const float tau = static_cast<float>(2 * imagen::kPiLibreria);
  for (int32_t i = n; i >= 1; --i) {
    float s = 0;
    // The divisor is 2n, n and n/2 for j = 0, 1, 2. With n = 4 and i = 1 the angles are π/4, π/2
    // and π, the sines sum to about 1.707 and A[1] is about 0.569.
    for (int j = 0; j < 3; ++j)
      s = static_cast<float>(s + std::sin(static_cast<Extendido>(i) * tau / ((2.0L * n) / (1 << j))));
    A[i] = s / 3.0;
  }
  return A;
}

// Colours one pixel from its offset to the centre: a radius r plus an angular wobble w, scaled by
// p, gives a ring coordinate; its position within a band of 16 mixes the base brown with the
// colour.
void WoodRingPixel(const Pixeles& im, double p, int32_t W, int32_t H, int16_t modo, const TexturaFracciones& f,
                   int32_t x, int32_t y) {
  // Whole division puts the centre on a pixel: for W = 4 it is column 1 and dx runs from -1 to 2.
  const int64_t dx = x - (W - 1) / 2, dy = y - (H - 1) / 2;
  const float theta = static_cast<float>(imagen::ArcTan2(static_cast<double>(dy), static_cast<double>(dx)));
  const Extendido s2 = std::sin(2 * static_cast<Extendido>(theta));
  double r = 0;
  float w = 0;
  switch (modo) {
    case 0: case 1: case 2:
      r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      w = static_cast<float>(modo == 0   ? r * s2 / p
                             : modo == 1 ? r * s2 / (static_cast<Extendido>(p) * p)
                                         : r * std::sin(7 * static_cast<Extendido>(theta)) / p);
      break;
    case 3: r = static_cast<double>(std::llabs(dx + dy)); w = static_cast<float>(r * s2 / p); break;
    case 4: r = static_cast<double>(std::llabs(dx - dy)); w = static_cast<float>(r * s2 / p - dx); break;
    case 5: r = static_cast<double>(std::llabs(dx + dy)); w = static_cast<float>(r * s2 / p - dx); break;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: {
      // Modes 6 to 13 divide the squared distance by 1/3, 1, 3 and so on up to 729, so the rings
      // get wider as the mode rises and narrower toward the edge.
      const float e = static_cast<float>(std::pow(3.0L, modo - 7));
      r = static_cast<double>(static_cast<Extendido>(dx * dx + dy * dy) / e);
      w = static_cast<float>(r * s2 / p);
      break;
    }
    // Other modes leave r and w at 0, so g is 0 and the pixel gets the plain base brown.
    default: break;
  }
  const double anillo = std::fabs(static_cast<double>(static_cast<Extendido>(w) + r));
  // A p close to 0 can make w huge. With g left at this value, a channel whose fraction exceeds
  // its base is capped at 1, and one below its base goes far negative.
  double g = 1000000;  // beyond the range of the sawtooth, NaN included
  if (anillo <= 1000000000) {
    // The rounding comes before the whole division, so the sawtooth drops half a unit early: 40
    // gives q = 2 and g = 0.5, while 15.6 gives q = 1 and g = -0.025.
    const int64_t q = static_cast<int64_t>(imagen::RedondearPar(anillo)) / 16;
    g = static_cast<double>((anillo - 16 * static_cast<Extendido>(q)) / 16);
  }
  // Between the base brown (0.1, 0.02, 0.01) and the colour; capped at 1, no floor.
  auto mezcla = [g](double fraccion, float base) {
    const float c = static_cast<float>(static_cast<Extendido>(g) * fraccion + (1 - static_cast<Extendido>(g)) * base);
    return c > 1 ? 1.0f : c;
  };
  uint8_t* q = im.Pixel(x, y);
  q[2] = TexturaCanal(255 * static_cast<Extendido>(mezcla(f.r, 0.1f)));
  q[1] = TexturaCanal(255 * static_cast<Extendido>(mezcla(f.g, 0.02f)));
  q[0] = TexturaCanal(255 * static_cast<Extendido>(mezcla(f.b, 0.01f)));
  q[3] = 255;
}

}  // namespace

Llamada PerlinNoise(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t scale) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im || scale == 0) return Llamada::Rechazada;
  const int32_t W = im->Ancho(), H = im->Alto();
  if (W == 0) return Llamada::Hecha;
  const TexturaFracciones f = TexturaDeColor(colour);
  CampoOctavas campo;
  int32_t fmin = 0, fmax = 0;
  if (!TexturaCampo(campo, W, H, scale, fmin, fmax)) return Llamada::Rechazada;
  // A flat field would divide by zero, hence the fixed 1. With fmin = -50 and fmax = 78, k is 2
  // and a field value of 14 gives 128; fmax itself gives 256, which the byte clamp lowers to 255.
  // The cast keeps the subtraction out of int32, where it could overflow.
  const double k = fmax == fmin ? 1 : 256 / (static_cast<double>(fmax) - fmin);
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const int32_t t = imagen::ByteAcotado(static_cast<int64_t>(
          imagen::AEntero<int32_t>(static_cast<Extendido>(k) * (static_cast<Extendido>(campo(x, y)) - fmin))));
      uint8_t* q = im->Pixel(x, y);
      q[0] = TexturaCanal(static_cast<Extendido>(f.b) * t);
      q[1] = TexturaCanal(static_cast<Extendido>(f.g) * t);
      q[2] = TexturaCanal(static_cast<Extendido>(f.r) * t);
      q[3] = 255;
    }
  return Llamada::Hecha;
}

// Turns the octave field into light and dark bands: the normalised value becomes the phase of a
// sine, and that sine shifts all three channels by the same amount. The scale sets both the field
// and the number of bands.
Llamada Marble(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t scale) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im || scale == 0) return Llamada::Rechazada;
  const int32_t W = im->Ancho(), H = im->Alto();
  if (W == 0) return Llamada::Hecha;
  const TexturaFracciones f = TexturaDeColor(colour);
  CampoOctavas campo;
  int32_t fmin = 0, fmax = 0;
  if (!TexturaCampo(campo, W, H, scale, fmin, fmax)) return Llamada::Rechazada;
  constexpr double kAmplitud = 0.75;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      // A field whose visited values are all equal gives 0 / 0: NaN, stored as black.
      const double n = static_cast<double>((static_cast<Extendido>(campo(x, y)) - fmin) /
                                           (static_cast<Extendido>(fmax) - fmin));
      // n runs from 0 to 1, so a scale of 2 sweeps the phase from 1 to 2π + 1, one full cycle.
      const double a = static_cast<double>(static_cast<Extendido>(scale) * n * imagen::kPiLibreria + 1);
      const double v = static_cast<double>(kAmplitud * std::sin(static_cast<Extendido>(a)));
      uint8_t* q = im->Pixel(x, y);
      q[0] = TexturaCanal(255 * (static_cast<Extendido>(v) + f.b));
      q[1] = TexturaCanal(255 * (static_cast<Extendido>(v) + f.g));
      q[2] = TexturaCanal(255 * (static_cast<Extendido>(v) + f.r));
      q[3] = 255;
    }
  return Llamada::Hecha;
}

// Draws rings whose wobble is divided by p, taken from a profile of W entries and constant along a
// row or a column. No mode is refused here; WoodRingPixel handles the ones it does not list.
Llamada WoodRings(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t mode) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  const int32_t W = im->Ancho(), H = im->Alto();
  if (W == 0) return Llamada::Hecha;
  const TexturaFracciones f = TexturaDeColor(colour);
  std::vector<double> A;
  try {
    A = WoodRingProfile(W);
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  // The profile follows the longer side's index: rows when wider, columns otherwise.
  if (W > H) {
    for (int32_t y = 0; y < H; ++y) {
      const double p = 16 * A[static_cast<std::size_t>(y) + 1];
      for (int32_t x = 0; x < W; ++x) WoodRingPixel(*im, p, W, H, mode, f, x, y);
    }
  } else {
    for (int32_t x = 0; x < W; ++x) {
      // x + 1 reaches W, the last entry, where the sines are close to 0 and p with them.
      const double p = 16 * A[static_cast<std::size_t>(x) + 1];
      for (int32_t y = 0; y < H; ++y) WoodRingPixel(*im, p, W, H, mode, f, x, y);
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
