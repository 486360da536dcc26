/*
 * Shades a picture with stripes of a linear brightness ramp, running across columns, down rows, or
 * as the average of both. A column pass and a row pass share one ramp counter, and each hands its
 * pixel and ramp weight to the same shading helper. The mode picks the passes and whether
 * alternate stripes reverse their ramp; a mode outside 0..4 runs neither and leaves the target
 * untouched.
 */
#include <new>
#include <vector>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

namespace {

int16_t BajoRelieveRedondo(Extendido v) { return imagen::AEntero<int16_t>(v); }

// The ramp weight, the brightness scale and the contrast step of one pixel.
void BajoRelieveSombrear(double w, double brillo, double contraste, int16_t v[3]) {
  for (int c = 0; c < 3; ++c)
    v[c] = BajoRelieveRedondo(static_cast<Extendido>(w) * v[c] * (1 + static_cast<Extendido>(brillo)));
  // Contrast spreads the channels around their own mean, so a grey pixel keeps its value: 100,
  // 150, 200 at 1.5 become 75, 150, 225.
  if (contraste != 1) {
    const int16_t m = BajoRelieveRedondo((static_cast<Extendido>(v[1]) + v[2] + v[0]) / 3);
    for (int c = 0; c < 3; ++c) v[c] = BajoRelieveRedondo(contraste * (static_cast<Extendido>(v[c]) - m) + m);
  }
  // Clamping waits until here, so the mean above is taken from brightened values that may still
  // exceed 255.
  for (int c = 0; c < 3; ++c) imagen::ClampByteInt(v[c]);
}

}  // namespace

Llamada DrawVBasrCALCP(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                       int16_t stripeWidth, uint8_t reliefMode, int16_t brightnessPercent, int16_t contrastPercent,
                       uint8_t invertRamp) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  // A stripe of no width never restarts its ramp.
  if (!origen || !destino || stripeWidth < 1) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  // A contrast of 0 percent gives exactly 1, which skips the contrast step; a brightness of -100
  // turns every pixel black.
  const double b = brightnessPercent / 100.0, c = (100.0 + contrastPercent) / 100;
  const float kTope = 0.3f;
  // Both averaged: the vertical pass is kept until the horizontal one meets it.
  std::vector<uint8_t> vertical;
  if (reliefMode == 2) {
    try {
      vertical.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 3, 0);
    } catch (const std::bad_alloc&) {
      return Llamada::Rechazada;
    }
  }
  int32_t k = 0;
  uint8_t bandera = 0;
  const bool directo = invertRamp == 0;
  auto ramaDirecta = [&] { return (bandera == 0 && invertRamp == 0) || (bandera == 1 && invertRamp == 1); };
  if (reliefMode == 0 || reliefMode == 2 || reliefMode == 3) {
    for (int32_t x = 0; x < W; ++x) {
      for (int32_t y = 0; y < H; ++y) {
        const uint8_t* p = origen->Pixel(x, y);
        int16_t v[3] = {p[0], p[1], p[2]};
        double f = static_cast<double>(k) / stripeWidth;
        // In the unflipped stripes of mode 3 the weight is held at 0.3 or more; with the inverted
        // ramp the weight is 1 - f, so f is capped instead.
        if (reliefMode == 3 && bandera == 0) {
          if (invertRamp == 0) {
            if (f < kTope) f = kTope;
          } else if (1 - f < kTope) {
            f = 1 - static_cast<double>(kTope);
          }
        }
        // With a stripe of 4 and invertRamp 0, mode 0 weighs columns 0, 0.25, 0.5, 0.75; mode 3
        // gives 0.3, 0.3, 0.5, 0.75, then 1, 0.75, 0.5, 0.25; mode 2 falls from 1 in every stripe.
        const double w = reliefMode == 2 ? (directo ? 1 - f : f) : (ramaDirecta() ? f : 1 - f);
        BajoRelieveSombrear(w, b, c, v);
        if (reliefMode == 2) {
          uint8_t* t = &vertical[(static_cast<std::size_t>(y) * W + x) * 3];
          t[0] = static_cast<uint8_t>(v[0]), t[1] = static_cast<uint8_t>(v[1]), t[2] = static_cast<uint8_t>(v[2]);
        } else {
          uint8_t* d = destino->Pixel(x, y);
          d[0] = static_cast<uint8_t>(v[0]), d[1] = static_cast<uint8_t>(v[1]), d[2] = static_cast<uint8_t>(v[2]);
          d[3] = 255;
        }
      }
      if (++k == stripeWidth) {
        k = 0;
        if (reliefMode == 3) bandera ^= 1;
      }
    }
  }
  if (reliefMode == 1 || reliefMode == 2 || reliefMode == 4) {
    // The counter runs on from the vertical pass.
    bandera = 0;
    // In mode 2, 10 columns with a stripe of 4 leave k at 2, so the first row starts at f = 0.5.
    for (int32_t y = 0; y < H; ++y) {
      for (int32_t x = 0; x < W; ++x) {
        const uint8_t* p = origen->Pixel(x, y);
        int16_t v[3] = {p[0], p[1], p[2]};
        const uint8_t alfa = p[3];
        double f = static_cast<double>(k) / stripeWidth;
        if (reliefMode == 4 && bandera == 0) {
          if (invertRamp == 1) {
            if (f < kTope) f = kTope;
          } else if (1 - f < kTope) {
            f = 1 - static_cast<double>(kTope);
          }
        }
        // The ramp sense is the reverse of the column pass: with invertRamp 0, modes 1 and 4 start
        // at full weight.
        const double w = reliefMode == 2 ? (directo ? f : 1 - f) : (ramaDirecta() ? 1 - f : f);
        BajoRelieveSombrear(w, b, c, v);
        uint8_t* d = destino->Pixel(x, y);
        if (reliefMode == 2) {
          const uint8_t* t = &vertical[(static_cast<std::size_t>(y) * W + x) * 3];
          for (int k2 = 0; k2 < 3; ++k2) {
            // Both passes shade the original pixel, and only their results are averaged here.
            int16_t media = BajoRelieveRedondo((static_cast<Extendido>(t[k2]) + v[k2]) / 2);
            imagen::ClampByteInt(media);
            d[k2] = static_cast<uint8_t>(media);
          }
          d[3] = 255;
        } else {
          d[0] = static_cast<uint8_t>(v[0]), d[1] = static_cast<uint8_t>(v[1]), d[2] = static_cast<uint8_t>(v[2]);
          // Modes 1 and 4 keep the source alpha, while the other modes write 255.
          d[3] = alfa;
        }
      }
      if (++k == stripeWidth) {
        k = 0;
        if (reliefMode == 4) bandera ^= 1;
      }
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
