// Colour from a second picture or from position: the gradient difference
// against a second colour and the rainbow fill.
#include <cmath>
#include <cstdlib>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

// Replaces each picked channel with a value made from the distance between the source pixel's luma
// and that channel of a second colour. That colour comes from the second picture when colourSource
// is 0, from colour when it is -1, and is black for other values. Pictures that fail to bind
// reject the call before a pixel is written. Channels whose flag is not 1 keep what the
// destination held, while alpha is copied from the source regardless.
Llamada GradientCALC(const Imagen& source, const Imagen& destination, const Imagen& second, int32_t width,
                     int32_t height, int32_t colour, int16_t colourSource, uint8_t greySecond, int16_t invert,
                     uint8_t mode, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  std::optional<Pixeles> segunda;
  if (colourSource == 0) {
    segunda = Pixeles::Enlazar(second, width, height);
    if (!segunda) return Llamada::Rechazada;
  }
  int16_t fijo[3] = {0, 0, 0};  // red, green, blue
  if (colourSource == -1) imagen::SplitRGB(colour, fijo[0], fijo[1], fijo[2]);
  constexpr float kFactor = 1.2f;

  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      const int32_t L = Luma16(p[2], p[1], p[0]);
      // Luma, alpha and the second colour are all read before the write below, so destination may
      // share its pixels with either input.
      const uint8_t alfa = p[3];
      int32_t c2[3] = {fijo[0], fijo[1], fijo[2]};
      if (segunda) {
        const uint8_t* s = segunda->Pixel(x, y);
        c2[0] = s[2], c2[1] = s[1], c2[2] = s[0];
      }
      if (greySecond == 1) c2[0] = c2[1] = c2[2] = Luma16(c2[0], c2[1], c2[2]);
      uint8_t v[3];
      for (int k = 0; k < 3; ++k) {
        const int32_t distancia = std::abs(L - c2[k]);
        // Mode 1 is brightest where the two agree: distance 0 gives 256 and distance 200 gives
        // -144. Otherwise distance 255 gives about 306. Inversion works on this unclamped number,
        // so 306 becomes -51 before ByteAcotado.
        int32_t valor = mode == 1 ? 2 * (128 - distancia) : Entero16(static_cast<Extendido>(kFactor) * distancia);
        if (invert == -1) valor = 255 - valor;
        v[k] = imagen::ByteAcotado(static_cast<int64_t>(valor));
      }
      uint8_t* q = destino->Pixel(x, y);
      if (redFlag == 1) q[2] = v[0];
      if (greenFlag == 1) q[1] = v[1];
      if (blueFlag == 1) q[0] = v[2];
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

Llamada DrawRainbowGradientCALC(const Imagen& image, int32_t width, int32_t height, int16_t hueOffset, int16_t angle,
                                uint8_t brightness, uint8_t invert) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  const int32_t W = im->Ancho(), H = im->Alto();
  // The rotation turns about the picture's centre; for W = 5, hx is 2, and at angle 0 the columns
  // map to 0, 0.25, 0.5, 0.75 and 1.
  const double hx = 0.5 * (W - 1), hy = 0.5 * (H - 1);
  const double theta = static_cast<double>(static_cast<Extendido>(angle) * imagen::kPiLibreria / 180);
  const double desplazamiento = hueOffset / 360.0;
  const double c = std::cos(theta), s = std::sin(theta);
  double valor;
  switch (brightness) {
    case 0: valor = 0.5; break;
    // The float 0.7 widens to slightly less than 0.7, which keeps 255 times it just under 178.5
    // and so affects rounding.
    case 1: valor = static_cast<double>(0.7f); break;
    case 2: valor = 1; break;
    default: valor = 0; break;  // black
  }
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      // One column has no width to divide by: its position is taken as 0.
      const Extendido posicion =
          W == 1 ? 0
                 : (static_cast<Extendido>(c) * (x - hx) + hx - static_cast<Extendido>(s) * (y - hy)) / (W - 1);
      double h = static_cast<double>(desplazamiento + posicion);
      // A hue of exactly 1 stays as it is. With hueOffset 180 and angle 0, the right edge goes
      // from 1.5 to 0.5.
      if (h > 1) h = h - 1;
      double rgb[3];
      imagen::HSVToRGB(h, 1, valor, rgb[0], rgb[1], rgb[2]);
      uint8_t canal[3];
      for (int k = 0; k < 3; ++k) {
        canal[k] = CanalAcotado(static_cast<int64_t>(Entero16(255 * std::fabs(static_cast<Extendido>(rgb[k])))));
        if (invert == 1) canal[k] = static_cast<uint8_t>(255 - canal[k]);
      }
      uint8_t* q = im->Pixel(x, y);
      // Bytes are stored blue, green, red, alpha; the old pixel is not read, and alpha becomes
      // opaque.
      q[0] = canal[2], q[1] = canal[1], q[2] = canal[0], q[3] = 255;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
