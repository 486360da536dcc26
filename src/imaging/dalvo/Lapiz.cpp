// Pencil drawings: strokes where a pixel differs from its neighbours, paper
// (white or a lightened copy) elsewhere.
#include <cmath>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

using imagen::Pixeles;

namespace {

// The weights sum to 1, so mixing two bytes cannot leave the byte range. They lighten the paper
// here and also blend the lighter strokes with the picture in PencilPlusCALC.
constexpr float kLapizPapel = 0.7f, kLapizOriginal = 0.3f;

// round(0.7·255 + 0.3·c) with single weights: a black channel gives 178.
uint8_t LapizAclarado(int32_t c) {
  return imagen::ByteAcotado(static_cast<Extendido>(kLapizPapel) * 255 + static_cast<Extendido>(kLapizOriginal) * c);
}

struct LapizEnlace {
  std::optional<Pixeles> origen, destino;
};

// The destination must not be the source: neighbours are read after earlier pixels are written.
LapizEnlace LapizEnlazar(const Imagen& source, const Imagen& destination, int32_t width, int32_t height) {
  LapizEnlace e;
  // Leaving both optionals empty is the failure signal; callers turn either empty one into
  // Rechazada.
  if (source.datos == destination.datos) return e;
  e.origen = Pixeles::Enlazar(source, width, height);
  e.destino = Pixeles::Enlazar(destination, width, height);
  return e;
}

}  // namespace

// A pixel becomes a stroke when its eight neighbours are together brighter than it by more than a
// threshold; lines therefore fall on the darker side of an edge.
Llamada PencilDrawingCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                          int16_t sensitivity, int32_t pencilColour, uint8_t whitePaper, uint8_t colourMode) {
  imagen::ModoAritmetico();
  const LapizEnlace e = LapizEnlazar(source, destination, width, height);
  if (!e.origen || !e.destino) return Llamada::Rechazada;
  const Pixeles& origen = *e.origen;
  int16_t lr, lg, lb;
  imagen::SplitRGB(pencilColour, lr, lg, lb);
  double PH, PS, PL;
  imagen::RGBToHSL(lr, lg, lb, PH, PS, PL);
  // Higher sensitivity lowers the threshold: 100 gives T = 155. Above 255, T is negative and even
  // flat areas and the border, whose sum is 0, count as strokes.
  const int32_t T = 255 - sensitivity;
  const int32_t W = origen.Ancho(), H = origen.Alto();
  constexpr float kRealce = 1.2f;

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* p = origen.Pixel(x, y);
      // Stays 0 on the outermost pixels, which lack a full set of neighbours.
      int32_t suma = 0;
      if (x >= 1 && x <= W - 2 && y >= 1 && y <= H - 2)
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const uint8_t* n = origen.Pixel(x + dx, y + dy);
            suma += (n[2] - p[2]) + (n[1] - p[1]) + (n[0] - p[0]);
          }
      uint8_t* q = e.destino->Pixel(x, y);
      const uint8_t alfa = p[3];
      if (suma > T) {
        // The stroke darkens as the difference grows: with T = 155, a sum of 200 gives 210, and
        // sums from 402 up give 0 through the cut at 8, which also absorbs negative values.
        int32_t v = 255 + T - suma;
        if (v <= 8) v = 0;
        v = imagen::ByteAcotado(static_cast<int64_t>(v));
        if (colourMode == 0) {
          // On lightened paper without pencil colour, the stroke is simply the original pixel,
          // standing out against its paler surroundings.
          for (int c = 0; c < 3; ++c) q[c] = whitePaper == 1 ? static_cast<uint8_t>(v) : p[c];
        } else {
          // The pencil stroke: the pencil's hue and saturation at the stroke's lightness, contrast raised.
          int16_t R, G, B;
          imagen::HSLToRGB(PH, PS, v / 255.0, R, G, B);
          // The mean serves as the grey point for the contrast: a channel of 100 with m = 80
          // becomes 100 + 1.2 · 20 = 124.
          const int32_t m = Entero16((static_cast<Extendido>(R) + G + B) / 3);
          // Reordered to blue, green, red to match the pixel's byte order.
          const int16_t trazo[3] = {B, G, R};
          for (int c = 0; c < 3; ++c) {
            const uint8_t t = CanalAcotado(
                static_cast<int64_t>(Entero16(trazo[c] + static_cast<Extendido>(kRealce) * (trazo[c] - m))));
            q[c] = whitePaper == 1 ? t : static_cast<uint8_t>(Entero16((static_cast<Extendido>(p[c]) + t) / 2));
          }
        }
      } else {
        for (int c = 0; c < 3; ++c) q[c] = whitePaper == 1 ? 255 : LapizAclarado(p[c]);
      }
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

// Draws by gradient strength instead of a threshold, so every pixel gets a tone: white where the
// picture is flat, darker as the edge steepens.
Llamada PencilPlusCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int16_t strength, int32_t pencilColour, uint8_t whitePaper, uint8_t colourMode) {
  imagen::ModoAritmetico();
  const LapizEnlace e = LapizEnlazar(source, destination, width, height);
  if (!e.origen || !e.destino) return Llamada::Rechazada;
  const Pixeles& origen = *e.origen;
  int16_t lr, lg, lb;
  imagen::SplitRGB(pencilColour, lr, lg, lb);
  double PH, PS, PL;
  imagen::RGBToHSL(lr, lg, lb, PH, PS, PL);
  // Strength is a percentage applied to the brightness before the gradient, so it scales edge
  // darkness: 200 doubles it, 0 removes all edges.
  const double fuerza = strength / 100.0;
  const int32_t W = origen.Ancho(), H = origen.Alto();
  // Sobel weights by (dx, dy): Sx across columns, Sy across rows.
  constexpr int kSobel[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};

  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* p = origen.Pixel(x, y);
      // Border pixels keep gradient 0 and are treated as flat.
      int32_t G = 0;
      if (x >= 1 && x <= W - 2 && y >= 1 && y <= H - 2) {
        int64_t sx = 0, sy = 0;
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx) {
            const uint8_t* n = origen.Pixel(x + dx, y + dy);
            const int32_t brillo = imagen::AEntero<int32_t>((static_cast<Extendido>(n[2]) + n[1] + n[0]) / 3);
            const int64_t m = imagen::AEntero<int32_t>(static_cast<Extendido>(fuerza) * brillo);
            // Swapping the indices transposes the one table for the other axis. A vertical edge
            // from 0 to 40 at strength 100 gives sx = 160 and sy = 0, hence G = 160 and s = 95.
            sx += m * kSobel[dx + 1][dy + 1];
            sy += m * kSobel[dy + 1][dx + 1];
          }
        G = imagen::ByteAcotado(std::sqrt(static_cast<Extendido>(sx) * sx + static_cast<Extendido>(sy) * sy));
      }
      const int32_t s = 255 - G;
      uint8_t* q = e.destino->Pixel(x, y);
      const uint8_t alfa = p[3];
      if (colourMode == 0) {
        if (whitePaper == 1) {
          q[0] = q[1] = q[2] = static_cast<uint8_t>(s);
        } else {
          double h, sat, l;
          // Keeps the picture's own hue and saturation and replaces only the lightness, so flat
          // areas turn white whatever their colour.
          imagen::RGBToHSL(p[2], p[1], p[0], h, sat, l);
          int16_t R, Gv, B;
          imagen::HSLToRGB(h, sat, s / 255.0, R, Gv, B);
          q[0] = static_cast<uint8_t>(B), q[1] = static_cast<uint8_t>(Gv), q[2] = static_cast<uint8_t>(R);
        }
      } else {
        int16_t R, Gv, B;
        imagen::HSLToRGB(PH, PS, s / 255.0, R, Gv, B);
        const int16_t trazo[3] = {B, Gv, R};
        // Dark strokes stay pure pencil; lighter ones let 30% of the picture through. Flat areas
        // have s = 255, a white stroke, and so get the same lightened paper as in
        // PencilDrawingCALC. whitePaper plays no part in this branch.
        if (imagen::LightnessRGB(R, Gv, B) < 64) {
          for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(trazo[c]);
        } else {
          for (int c = 0; c < 3; ++c)
            q[c] = imagen::ByteAcotado(static_cast<Extendido>(kLapizPapel) * trazo[c] +
                                       static_cast<Extendido>(kLapizOriginal) * p[c]);
        }
      }
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
