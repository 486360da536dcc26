// Pencil drawings.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// Checks two pencil effects on 3 × 3 pictures, where the centre is the only pixel with a full set
// of neighbours. Two helpers build the sources, a lone centre pixel and a vertical edge; a third
// runs either effect on a fresh target and returns one pixel for the tables to compare. One effect
// sums the differences to the neighbours, the other takes a gradient. The last test covers refused
// calls and pictures without an interior. The pencil colour holds red in its low byte.
constexpr int32_t kRojoLapiz = 0x0000FF;

// A 3 × 3 white picture whose centre is the given grey (alpha 8 + x + y).
prueba::ImagenPrueba Centro(uint8_t centro) {
  auto im = imagen::ImagenPixeles(3, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 3; ++x) Poner(im, x, y, {255, 255, 255, static_cast<uint8_t>(8 + x + y)});
  // The centre gets back alpha 10, the 8 + 1 + 1 the loop gave it, so the alpha in the tables
  // still tells which source pixel it came from.
  Poner(im, 1, 1, {centro, centro, centro, 10});
  return im;
}

// A 3 × 3 white picture whose left column is black.
prueba::ImagenPrueba Borde() {
  auto im = prueba::Gris(3, 3, 255, 10);
  for (int32_t y = 0; y < 3; ++y) Poner(im, 0, y, {0, 0, 0, 10});
  return im;
}

// The target starts as (1, 2, 3, 4), so a pixel left unwritten cannot pass for paper. The answer
// is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
Bgra Dibujar(bool plus, const prueba::ImagenPrueba& o, int32_t x, int32_t y, int16_t s, uint8_t blanco, uint8_t color,
             int32_t w = 3, int32_t h = 3) {
  auto d = prueba::Uniforme(w, h, {1, 2, 3, 4});
  const Llamada l = plus ? PencilPlusCALC(o, d, w, h, s, kRojoLapiz, blanco, color)
                         : PencilDrawingCALC(o, d, w, h, s, kRojoLapiz, blanco, color);
  EXPECT_EQ(l, Llamada::Hecha);
  return Leer(d, x, y);
}

// The sum runs over 8 neighbours and 3 channels: a centre of 250 in white gives 8 × 3 × 5 = 120. A
// pixel is a stroke when its sum exceeds 255 − sensitivity, so 135 (limit 120) leaves paper and
// 136 (limit 119) draws. On white paper the grey is 255 + limit − sum, as 255 + 0 − 120 = 135.
// Sensitivity 300 makes the limit −45, which even a flat border exceeds, giving 210.
TEST(PencilDrawingCALC, TrazosYPapel) {
  struct Caso {
    const char* que;
    prueba::ImagenPrueba o;
    int32_t x, y;
    int16_t sensibilidad;
    uint8_t blanco, color;
    Bgra salida;
  } casos[] = {
      {"flat picture: white paper", prueba::Gris(3, 3, 100, 10), 1, 1, 255, 1, 0, {255, 255, 255, 10}},
      {"flat picture: lightened paper 178.5 + 30", prueba::Gris(3, 3, 100, 10), 1, 1, 255, 0, 0, {208, 208, 208, 10}},
      {"lightened paper: black gives 178", prueba::Gris(3, 3, 0, 10), 0, 0, 0, 2, 0, {178, 178, 178, 10}},
      {"lightened paper: white stays 255", prueba::Gris(3, 3, 255, 10), 2, 2, 0, 255, 1, {255, 255, 255, 10}},
      {"sensitivity 255: a sum of 6120 gives black", Centro(0), 1, 1, 255, 1, 0, {0, 0, 0, 10}},
      {"sensitivity 255: sum 120 gives 135", Centro(250), 1, 1, 255, 1, 0, {135, 135, 135, 10}},
      {"stroke on lightened paper keeps the source", Centro(250), 1, 1, 255, 0, 0, {250, 250, 250, 10}},
      {"sensitivity 135: sum 120 is paper", Centro(250), 1, 1, 135, 1, 0, {255, 255, 255, 10}},
      {"sensitivity 136: sum 120 is a stroke, v = 255 + 119 − 120", Centro(250), 1, 1, 136, 1, 0, {254, 254, 254, 10}},
      {"sensitivity 200: v = 8 becomes 0", Centro(240), 1, 1, 200, 1, 0, {0, 0, 0, 10}},
      {"border pixels are paper", Centro(0), 0, 1, 255, 1, 0, {255, 255, 255, 9}},
      {"sensitivity 300 makes even a flat border a stroke", prueba::Gris(3, 3, 7, 10), 0, 0, 300, 1, 0, {210, 210, 210, 10}},
      {"colour stroke on white: red pencil with raised contrast", Centro(250), 1, 1, 255, 1, 1, {0, 0, 255, 10}},
      {"colour stroke on lightened paper: average with the source", Centro(250), 1, 1, 255, 0, 1, {125, 125, 252, 10}},
      {"colour mode 255 draws in colour too", Centro(250), 1, 1, 255, 1, 255, {0, 0, 255, 10}},
  };
  // Lightened paper is 178.5 + 0.3 × source. A colour stroke on it averages the pencil with the
  // source: (0 + 250) / 2 = 125 for blue and green, (255 + 250) / 2 = 252 for red.
  for (const auto& c : casos) EXPECT_EQ(Dibujar(false, c.o, c.x, c.y, c.sensibilidad, c.blanco, c.color), c.salida) << c.que;
}

// Strength is a percentage applied to the pixels before the gradient is taken. At 10, white
// becomes 25.5, rounded to 26, and the edge weighs 4 × 26 = 104, leaving 255 − 104 = 151. Scaling
// the finished gradient instead would give 102 and a grey of 153. At 100 the gradient is 1020, far
// beyond black.
TEST(PencilPlusCALC, GradienteDeSobel) {
  struct Caso {
    const char* que;
    prueba::ImagenPrueba o;
    int32_t x, y;
    int16_t fuerza;
    uint8_t blanco, color;
    Bgra salida;
  } casos[] = {
      {"flat picture: white", prueba::Gris(3, 3, 90, 10), 1, 1, 100, 1, 0, {255, 255, 255, 10}},
      {"flat picture, lightened setting: lightness 1 is white", prueba::Gris(3, 3, 90, 10), 1, 1, 100, 0, 0, {255, 255, 255, 10}},
      {"strength 0: white", Borde(), 1, 1, 0, 1, 0, {255, 255, 255, 10}},
      {"strength 0, colour pencil: 0.7·255 + 0.3·c", Borde(), 1, 1, 0, 1, 1, {255, 255, 255, 10}},
      {"strength 0, colour pencil on black: 178", Borde(), 0, 1, 0, 1, 1, {178, 178, 178, 10}},
      {"strong edge: black stroke", Borde(), 1, 1, 100, 1, 0, {0, 0, 0, 10}},
      {"strength 10: 25.5 rounds to 26, Sx 104", Borde(), 1, 1, 10, 1, 0, {151, 151, 151, 10}},
      {"grey mode, lightened paper: the source's hue at s / 255", Borde(), 1, 1, 10, 0, 0, {151, 151, 151, 10}},
      {"colour pencil, dark stroke written as is", Borde(), 1, 1, 100, 1, 1, {0, 0, 0, 10}},
      {"colour pencil, light stroke blended with the source", Borde(), 1, 1, 10, 1, 1, {109, 109, 255, 10}},
      {"white paper flag ignored in colour mode", Borde(), 1, 1, 10, 0, 1, {109, 109, 255, 10}},
      {"border pixels are paper", Borde(), 0, 0, 100, 1, 0, {255, 255, 255, 10}},
  };
  for (const auto& c : casos) EXPECT_EQ(Dibujar(true, c.o, c.x, c.y, c.fuerza, c.blanco, c.color), c.salida) << c.que;
}

TEST(Lapiz, Rechazos) {
  auto mismo = prueba::Patron(4, 4);
  const auto antes = mismo;
  // Both effects read neighbours while they write, so drawing into the source would feed finished
  // pixels into later sums.
  EXPECT_EQ(PencilDrawingCALC(mismo, mismo, 4, 4, 200, 0, 1, 0), Llamada::Rechazada) << "destination is the source";
  EXPECT_EQ(PencilPlusCALC(mismo, mismo, 4, 4, 100, 0, 1, 0), Llamada::Rechazada);
  auto d = prueba::Patron(3, 4, 5);
  const auto antesD = d;
  EXPECT_EQ(PencilDrawingCALC(mismo, d, 4, 4, 200, 0, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(PencilPlusCALC(mismo, d, 4, 4, 100, 0, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(mismo.Datos(), antes.Datos());
  EXPECT_EQ(d.Datos(), antesD.Datos());
  // Pictures too small for an interior: everything is paper.
  const auto uno = prueba::Gris(1, 2, 0, 3);
  // Only the colour turns to paper; alpha 3 still comes from the source.
  EXPECT_EQ(Dibujar(false, uno, 0, 1, 255, 1, 0, 1, 2), (Bgra{255, 255, 255, 3}));
  EXPECT_EQ(Dibujar(true, uno, 0, 1, 100, 1, 0, 1, 2), (Bgra{255, 255, 255, 3}));
}

}  // namespace
}  // namespace cimbra::dalvo
