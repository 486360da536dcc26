/*
 * Paints repeated two-colour gradient bands over a picture, along rows or columns. The two effects
 * only choose the axis; the shared routine binds the picture, derives spacing, band length and
 * fade step from the count, then walks band by band and blends every pixel through the painting
 * helper. Old pixel values are not read, so the bands are opaque, and where bands overlap the
 * later one wins.
 */
#include <algorithm>
#include <cmath>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

namespace {

struct EntramadoColores {
  int16_t c1[3], c2[3];  // red, green, blue
};

// f weighs c1 and 1 − f weighs c2. Each product becomes an integer before the sum; where the last
// line lies past inicio + 1 + banda, f drops below 0 and the clamp catches the overshoot.
void EntramadoPintar(const imagen::Pixeles& im, int32_t x, int32_t y, double f, const EntramadoColores& c) {
  int16_t v[3];
  for (int k = 0; k < 3; ++k) {
    const int32_t suma = imagen::AEntero<int16_t>(static_cast<Extendido>(f) * c.c1[k]) +
                         imagen::AEntero<int16_t>((1 - static_cast<Extendido>(f)) * c.c2[k]);
    v[k] = static_cast<int16_t>(std::clamp(suma, 0, 255));
  }
  uint8_t* p = im.Pixel(x, y);
  p[0] = static_cast<uint8_t>(v[2]), p[1] = static_cast<uint8_t>(v[1]), p[2] = static_cast<uint8_t>(v[0]);
  p[3] = 255;
}

enum class EntramadoEje { Horizontal, Vertical };

Llamada EntramadoComun(const Imagen& image, int32_t width, int32_t height, uint8_t bandMode, int16_t count,
                       int32_t color1, int32_t color2, uint8_t colorOrder, EntramadoEje eje) {
  imagen::ModoAritmetico();
  const auto im = imagen::Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  if (count == 0) return Llamada::Hecha;
  EntramadoColores c{};
  const bool orden = colorOrder == 1;
  imagen::SplitRGB(orden ? color1 : color2, c.c1[0], c.c1[1], c.c1[2]);
  imagen::SplitRGB(orden ? color2 : color1, c.c2[0], c.c2[1], c.c2[2]);
  const int32_t W1 = im->Ancho() - 1, H1 = im->Alto() - 1;
  double paso, banda;
  if (eje == EntramadoEje::Horizontal) {
    paso = banda = static_cast<double>(static_cast<Extendido>(H1) / count);
  } else {
    paso = static_cast<double>(static_cast<Extendido>(W1) / count);
    // Mode 0 makes the band two thirds of the step: W1 = 300 and count = 5 give paso 60 and banda
    // 40, so columns 0 to 41 are painted and 42 to 59 keep the picture. Modes other than 0 and 1
    // leave one column of c1 followed by one of c2.
    banda = bandMode == 0   ? static_cast<double>(W1 / (static_cast<Extendido>(1.5f) * count))
            : bandMode == 1 ? static_cast<double>(static_cast<Extendido>(H1) / count)
                            : 0;
  }
  // More bands than lines, or a negative count, could otherwise give a step of zero or less, and
  // the outer loop would not advance.
  if (paso < 1) paso = 1;
  const int64_t pasoEntero = imagen::AEntero<int32_t>(paso);
  // The fade takes banda + 1 lines: banda = 20 gives d = 1/21, so f reaches about 0 at line inicio
  // + 21.
  const double d = static_cast<double>(1 / (1 + static_cast<Extendido>(banda)));
  // Lines along the band's axis up to the last one, the other axis across.
  const int32_t ultimaBanda = eje == EntramadoEje::Horizontal ? H1 : W1;
  const int32_t ultimaTransversal = eje == EntramadoEje::Horizontal ? W1 : H1;
  for (int64_t inicio = 0; inicio <= ultimaBanda; inicio += pasoEntero) {
    const int64_t fin = imagen::AEntero<int32_t>(static_cast<Extendido>(banda) + inicio + 1);
    for (int32_t t = 0; t <= ultimaTransversal; ++t) {
      double f = 1;
      for (int64_t l = inicio; l <= fin && l <= ultimaBanda; ++l) {
        if (eje == EntramadoEje::Horizontal)
          EntramadoPintar(*im, t, static_cast<int32_t>(l), f, c);
        else
          EntramadoPintar(*im, static_cast<int32_t>(l), t, f, c);
        f = static_cast<double>(f - static_cast<Extendido>(d));
      }
    }
  }
  return Llamada::Hecha;
}

}  // namespace

Llamada EfectoEntramadoHC(const Imagen& image, int32_t width, int32_t height, uint8_t bandMode, int16_t count,
                          int32_t color1, int32_t color2, uint8_t colorOrder) {
  return EntramadoComun(image, width, height, bandMode, count, color1, color2, colorOrder, EntramadoEje::Horizontal);
}

Llamada EfectoEntramadoVC(const Imagen& image, int32_t width, int32_t height, uint8_t bandMode, int16_t count,
                          int32_t color1, int32_t color2, uint8_t colorOrder) {
  return EntramadoComun(image, width, height, bandMode, count, color1, color2, colorOrder, EntramadoEje::Vertical);
}

}  // namespace cimbra::dalvo
