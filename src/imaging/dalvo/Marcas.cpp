// Scattered-mark textures on white: grains, upward stalks and pebbles.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "imaging/dalvo/Campos.h"
#include "imaging/dalvo/Trazo.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

// Walks the longer axis one pixel per step and uses the sign of an integer error term to decide
// when the shorter axis moves. Both end points belong to the walk, and each visited pixel also
// paints the one below it, so a flat stroke is two rows thick. From (0,0) to (4,2) the error runs
// 0, 4, 0, 4, 0 and the visited rows are 0, 0, 1, 1, 2.
void DrawStroke(const Pixeles& im, int32_t width, int32_t height, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                uint8_t red, uint8_t green, uint8_t blue) {
  // The picture's bound extent keeps every write inside the array.
  const int64_t W = std::min<int64_t>(width, im.Ancho()), H = std::min<int64_t>(height, im.Alto());
  auto dentro = [W, H](int64_t px, int64_t py) { return px >= 0 && px <= W - 1 && py >= 0 && py <= H - 1; };
  auto pintar = [&](int64_t px, int64_t py) {
    uint8_t* q = im.Pixel(static_cast<int32_t>(px), static_cast<int32_t>(py));
    q[0] = blue, q[1] = green, q[2] = red, q[3] = 255;
  };
  // The differences are taken in 64 bits because two int32 ends can lie further apart than int32
  // can hold.
  const int64_t dx = std::llabs(static_cast<int64_t>(x1) - x0), dy = std::llabs(static_cast<int64_t>(y1) - y0);
  // A tie goes to the other branch: with dx = dy the error starts at dx and its correction is 0,
  // so y moves at every step and the line is a plain diagonal.
  if (dy > dx) {
    const int64_t sy = y1 < y0 ? -1 : 1, sx = x0 > x1 ? -1 : 1;
    int64_t e = 2 * dx - dy, x = x0, y = y0;
    for (int64_t paso = 0; paso <= dy; ++paso, y += sy) {
      if (dentro(x, y)) pintar(x, y);
      if (dentro(x, y + 1)) pintar(x, y + 1);
      if (e > 0) {
        e += 2 * (dx - dy);
        x += sx;
      } else {
        e += 2 * dx;
      }
    }
  } else {
    const int64_t sx = x1 > x0 ? 1 : -1, sy = y0 > y1 ? -1 : 1;
    int64_t e = 2 * dy - dx, x = x0, y = y0;
    for (int64_t paso = 0; paso <= dx; ++paso, x += sx) {
      if (!dentro(x, y)) continue;
      pintar(x, y);
      if (dentro(x, y + 1)) pintar(x, y + 1);
      if (e > 0) {
        e += 2 * (dy - dx);
        y += sy;
      } else {
        e += 2 * dy;
      }
    }
  }
}

namespace {

// Blue comes first because Preparar fills this struct by position; reordering the fields would
// swap colour channels without a compile error.
struct MarcasFracciones {
  double b = 0, g = 0, r = 0;
};

// Span length (tens) and left offset (units) of each row of a pebble of size 1..12.
constexpr uint8_t kMarcasGuijarro[12][12] = {
    {10},
    {20, 20},
    {11, 30, 11},
    {21, 40, 40, 21},
    {31, 50, 50, 50, 31},
    {41, 60, 60, 60, 60, 41},
    {32, 51, 70, 70, 70, 51, 32},
    {42, 61, 80, 80, 80, 80, 61, 42},
    {33, 71, 71, 90, 90, 90, 71, 71, 33},
    {43, 81, 81, 100, 100, 100, 100, 81, 81, 43},
    {34, 72, 91, 91, 110, 110, 110, 91, 91, 72, 34},
    {44, 82, 101, 101, 120, 120, 120, 120, 101, 101, 82, 44},
};

// The texture's frame: the colour fractions and a random field of the picture's size, drawn first.
class MarcasTextura {
 public:
  // Must succeed before Color is called, since Color reads the field at the mark's own
  // coordinates. An allocation failure becomes false, and the callers then refuse before they have
  // painted a pixel.
  bool Preparar(const Pixeles& im, int32_t colour) {
    int16_t rojo, verde, azul;
    imagen::SplitRGB(colour, rojo, verde, azul);
    f_ = {azul / 255.0, verde / 255.0, rojo / 255.0};
    try {
      FillRandomField(R_, im.Ancho(), im.Alto());
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
    return true;
  }

  // The mark's colour at (x, y): brightness × colour; all three below 100 make it black.
  void Color(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b) const {
    const Extendido brillo = R_(x, y);
    r = imagen::ByteAcotado(imagen::GuardarEntero<int32_t>(brillo * f_.r));
    g = imagen::ByteAcotado(imagen::GuardarEntero<int32_t>(brillo * f_.g));
    b = imagen::ByteAcotado(imagen::GuardarEntero<int32_t>(brillo * f_.b));
    if (r < 100 && g < 100 && b < 100) r = g = b = 0;
  }

 private:
  MarcasFracciones f_;
  CampoAleatorio R_;
};

// With alfa false the alpha byte keeps whatever the picture held, which Stalks relies on.
void MarcasBlanco(const Pixeles& im, int32_t x, int32_t y, bool alfa) {
  uint8_t* q = im.Pixel(x, y);
  q[0] = q[1] = q[2] = 255;
  if (alfa) q[3] = 255;
}

}  // namespace

// Builds the pebble from the bottom row upward. It takes every second entry of the table row,
// because a stroke already covers two picture rows, and climbs one row per stroke. For s = 4 the
// entries are 21 and 40: x+1 to x+3 at row y, then x to x+4 at row y−1. If s is 0 or less the loop
// never runs and the table is not indexed.
void DrawPebble(const Pixeles& im, int32_t width, int32_t height, int32_t x, int32_t y, uint8_t r, uint8_t g,
                uint8_t b, int16_t m) {
  const int32_t bump = GeneradorDalvo().Siguiente() < 0.5 ? 1 : 0;
  // The cap matches the table's last row, so size 12 stays 12 even when the bump is drawn.
  const int32_t s = std::min(m + bump, 12);
  int64_t fila = y;
  for (int32_t j = 1; j <= s; j += 2, --fila) {
    const int32_t forma = kMarcasGuijarro[s - 1][j - 1];
    const int32_t L = forma / 10, O = forma - 10 * L;
    const int64_t desde = static_cast<int64_t>(x) + O;
    DrawStroke(im, width, height, static_cast<int32_t>(desde), static_cast<int32_t>(fila),
               static_cast<int32_t>(desde + L), static_cast<int32_t>(fila), r, g, b);
  }
}

Llamada Grains(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t amount) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  MarcasTextura textura;
  if (!textura.Preparar(*im, colour)) return Llamada::Rechazada;
  // An amount of 3 gives a threshold of 0.7, and a pixel is marked when its draw lies above that.
  const double T = 1 - amount / 10.0;
  for (int32_t y = 0; y < im->Alto(); ++y)
    for (int32_t x = 0; x < im->Ancho(); ++x) {
      MarcasBlanco(*im, x, y, true);
      if (GeneradorDalvo().Siguiente() > T) {
        uint8_t r, g, b;
        textura.Color(x, y, r, g, b);
        uint8_t* q = im->Pixel(x, y);
        q[0] = b, q[1] = g, q[2] = r;
      }
    }
  return Llamada::Hecha;
}

// Whitening and drawing share one pass, so a stroke's pixels to the right in the same row or in
// the row below are whitened again when the scan reaches them. What was painted above stays, and
// re-whitened pixels keep the alpha 255 the stroke gave them. A separate whitening pass would
// change the picture.
Llamada Stalks(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t density) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  MarcasTextura textura;
  if (!textura.Preparar(*im, colour)) return Llamada::Rechazada;
  const double T = static_cast<double>((1 - density / 10.0L) + 0.05f);
  auto& generador = GeneradorDalvo();
  for (int32_t y = 0; y < im->Alto(); ++y)
    for (int32_t x = 0; x < im->Ancho(); ++x) {
      MarcasBlanco(*im, x, y, false);  // only stroke pixels get alpha 255
      if (generador.Siguiente() > T) {
        uint8_t r, g, b;
        textura.Color(x, y, r, g, b);
        // The height is drawn before the sideways shift; swapping the two draws changes the
        // picture. A draw of 0.5 puts the tip 4 rows up, and a following draw of 0.75 puts it 1
        // column to the right.
        const int32_t ey = imagen::AEntero<int32_t>(y - 8 * static_cast<Extendido>(generador.Siguiente()));
        const int32_t ex = imagen::AEntero<int32_t>((static_cast<Extendido>(generador.Siguiente()) - 0.5L) * 4 + x);
        DrawStroke(*im, im->Ancho(), im->Alto(), x, y, ex, ey, r, g, b);
      }
    }
  return Llamada::Hecha;
}

Llamada Pebbles(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t size) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  MarcasTextura textura;
  if (!textura.Preparar(*im, colour)) return Llamada::Rechazada;
  // Larger pebbles are placed more rarely: size 3 gives a threshold of about 0.9, size 12 about
  // 0.96.
  const double T = static_cast<double>((size - 3) / 150.0L + 0.9f);
  for (int32_t y = 0; y < im->Alto(); ++y)
    for (int32_t x = 0; x < im->Ancho(); ++x) {
      MarcasBlanco(*im, x, y, true);
      if (GeneradorDalvo().Siguiente() > T) {
        uint8_t r, g, b;
        textura.Color(x, y, r, g, b);
        // The same single pass trims pebbles too. With s = 1 the stroke covers columns x and x+1
        // on rows y and y+1, but the scan then whitens all of these except (x, y).
        DrawPebble(*im, im->Ancho(), im->Alto(), x, y, r, g, b, size);
      }
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
