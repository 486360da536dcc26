// Rotation about the centre with flattening, channel rotation and mirror flip.
#include <gtest/gtest.h>

#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Blue is the column, green the row.
prueba::ImagenPrueba RotacionCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  // Each pixel carries its own coordinates, so an expected value names the source position
  // directly: {2, 1, 100, 255} was read from column 2, row 1. The casts lose nothing at the sizes
  // used here.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

TEST(RotateCALC, Mapeo) {
  const auto A = RotacionCoordenadas(3, 3);
  // Filled with 250, which differs from every pixel of A, so a target that the rotation skips can
  // be told from one it writes.
  auto B = prueba::Gris(3, 3, 250, 250);
  ASSERT_EQ(RotateCALC(A, B, A, 3, 3, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(B.Datos(), A.Datos()) << "0° copies";
  ASSERT_EQ(RotateCALC(A, B, A, 3, 3, 90, 0, 0, 0, 0), Llamada::Hecha);
  // The centre is (1, 1) and each target looks up its source. The target one step right of the
  // centre reads one step below it, and the one above reads from the right, so the bottom edge
  // moves to the right and the right edge to the top.
  EXPECT_EQ(Leer(B, 2, 1), Leer(A, 1, 2)) << "a quarter turn counter-clockwise";
  EXPECT_EQ(Leer(B, 1, 0), Leer(A, 2, 1));
  ASSERT_EQ(RotateCALC(A, B, A, 3, 3, 180, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(Leer(B, x, y), Leer(A, 2 - x, 2 - y));
  const auto A42 = RotacionCoordenadas(4, 2);
  auto B42 = prueba::Gris(4, 2, 250, 250);
  // The centre of a 4 by 2 image is (1.5, 0.5), and target (x, y) reads (2 - y, x - 1). Target (0,
  // 0) would need row -1, which doesn't exist, while (1, 0) reads (2, 0).
  ASSERT_EQ(RotateCALC(A42, B42, A42, 4, 2, 90, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B42, 0, 0), (Bgra{250, 250, 250, 250})) << "maps to (2, −1): not written";
  EXPECT_EQ(Leer(B42, 1, 0), Leer(A42, 2, 0));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // For NaN and 1e300 only completion is required. No pixel is checked until the next call.
  ASSERT_EQ(RotateCALC(A42, B42, A42, 4, 2, nan, 0, 0, 0, 0), Llamada::Hecha);
  ASSERT_EQ(RotateCALC(A42, B42, A42, 4, 2, 1e300, 0, 0, 0, 0), Llamada::Hecha);
  // 3600090 is 360 × 10000 + 90, so a large angle must still reduce to a quarter turn.
  ASSERT_EQ(RotateCALC(A42, B42, A42, 4, 2, 3600090, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B42, 1, 0), Leer(A42, 2, 0)) << "ten turns and a quarter";
  auto mismo = RotacionCoordenadas(3, 3);
  // Source and target must be different arrays, since a turned pixel would overwrite one still to
  // be read. The third array may be the source, as the calls above show.
  EXPECT_EQ(RotateCALC(mismo, mismo, mismo, 3, 3, 90, 0, 0, 0, 0), Llamada::Rechazada) << "A and B one array";
  EXPECT_EQ(RotateCALC(A, imagen::ImagenPixeles(3, 2), A, 3, 3, 0, 0, 0, 0, 0), Llamada::Rechazada);
}

// The defaults are the settings under which RotateCALC flattens: white as the colour, keep 0, mode
// 0 and flag -1. A case therefore spells out only what it changes.
struct Aplanado {
  Bgra pixel, fondoC;
  int32_t color = 0xFFFFFF;
  uint8_t guardar = 0, modo = 0;
  int16_t bandera = -1;
};
Bgra Rotar(Llamada (*f)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t, double, int32_t, uint8_t,
                        uint8_t, int16_t),
           const Aplanado& a) {
  // With one pixel and angle 0 the target reads itself, so a difference between input and output
  // comes from the flattening alone. B starts as 7s to expose a missing write.
  auto A = prueba::Uniforme(1, 1, a.pixel), C = prueba::Uniforme(1, 1, a.fondoC);
  auto B = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  EXPECT_EQ(f(A, B, C, 1, 1, 0, a.color, a.guardar, a.modo, a.bandera), Llamada::Hecha);
  return Leer(B, 0, 0);
}

TEST(RotateCALC, Aplanado) {
  const Bgra medio{200, 200, 200, 128}, fondo{10, 20, 30, 0};
  // In the first case the colour is toned down to 73 before blending, as the mode 5 case shows on
  // its own. Over white this gives 73 × 128/255 + 255 × 127/255 = 36.6 + 127 = 163.6, stored as
  // 164. The colour 0x0A141E yields {10, 20, 30}, so blue is the high byte and red the low one.
  struct Caso {
    const char* que;
    Aplanado a;
    Bgra salida;
  } casos[] = {
      {"alpha 128 over white: 73, then 163.6", {medio, fondo}, {164, 164, 164, 255}},
      {"flag 1 is not −1: copied", {medio, fondo, 0xFFFFFF, 0, 0, 1}, medio},
      {"keep alpha 2: copied", {medio, fondo, 0xFFFFFF, 2, 0, -1}, medio},
      {"alpha 255 unchanged", {{1, 2, 3, 255}, fondo}, {1, 2, 3, 255}},
      {"alpha 0 takes the colour exactly", {{1, 2, 3, 0}, fondo, 0x0A141E}, {10, 20, 30, 255}},
      {"mode 1: C at the target", {{1, 2, 3, 0}, fondo, 0xFFFFFF, 0, 1}, {10, 20, 30, 255}},
      {"mode 5: toned, not flattened", {medio, fondo, 0xFFFFFF, 0, 5}, {73, 73, 73, 128}},
  };
  for (const auto& c : casos) EXPECT_EQ(Rotar(RotateCALC, c.a), c.salida) << c.que;
  // The same mode number means different things: in mode 0 RotateCALC blends over the given
  // colour, but RotateCALCImage over C.
  EXPECT_EQ(Rotar(RotateCALCImage, {{1, 2, 3, 0}, fondo, 0xFFFFFF, 0, 0}), (Bgra{10, 20, 30, 255}))
      << "RotateCALCImage mode 0: C";
  EXPECT_EQ(Rotar(RotateCALCD, {medio, fondo, 0xFFFFFF, 0, 0, 1}), (Bgra{164, 164, 164, 255}))
      << "RotateCALCD flattens with flag 1";
  EXPECT_EQ(Rotar(RotateCALCD, {medio, fondo, 0xFFFFFF, 9, 0, 0}), medio) << "flag 0: copied";

  // RotateCALCImage mode 0 takes the background at the source position: it turns with the picture.
  const auto A = RotacionCoordenadas(3, 2, 0);
  // A is fully transparent and C opaque, so the result is pure background and its blue and green
  // tell which position of C was read. At 180°, target (0, 0) has its source at (2, 1).
  const auto C = RotacionCoordenadas(3, 2);
  auto B = imagen::ImagenPixeles(3, 2);
  ASSERT_EQ(RotateCALCImage(A, B, C, 3, 2, 180, 0, 0, 0, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{2, 1, 100, 255}));
  ASSERT_EQ(RotateCALCImage(A, B, C, 3, 2, 180, 0, 0, 1, -1), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 0, 0), (Bgra{0, 0, 100, 255})) << "mode 1: at the target";
  // The size of C is checked only when it is going to be read: the same 1 by 1 array is refused
  // with flag -1 and accepted with flag 0.
  EXPECT_EQ(RotateCALCImage(A, B, imagen::ImagenPixeles(1, 1), 3, 2, 180, 0, 0, 1, -1), Llamada::Rechazada);
  EXPECT_EQ(RotateCALCImage(A, B, imagen::ImagenPixeles(1, 1), 3, 2, 180, 0, 0, 1, 0), Llamada::Hecha)
      << "C not read without flattening";
}

TEST(RotateCALCD, SegundaPasadaSobreC) {
  // 6 × 2 turned a quarter: some targets have no source, all 12 are flattened onto C.
  const auto A = RotacionCoordenadas(6, 2, 0);
  const auto C = prueba::Uniforme(6, 2, {10, 20, 30, 40});
  auto B = prueba::Uniforme(6, 2, {1, 1, 1, 0});
  // Target (x, y) reads (3 - y, x - 2), so only columns 2 and 3 have a source, which makes 4 of
  // the 12 pixels. The other 8 keep the alpha 0 of B and still end as C's colour, so flattening
  // can't be limited to the pixels copied. The result has alpha 255, not the 40 of C.
  ASSERT_EQ(RotateCALCD(A, B, C, 6, 2, 90, 0, 0, 2, -1), Llamada::Hecha);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(Leer(B, x, y), (Bgra{10, 20, 30, 255})) << x << ", " << y;
  auto D = prueba::Uniforme(6, 2, {1, 1, 1, 0});
  ASSERT_EQ(RotateCALCD(A, D, C, 6, 2, 90, 0, 0, 2, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 0, 0), (Bgra{1, 1, 1, 0})) << "flag 0: no second pass";
  EXPECT_EQ(RotateCALCD(A, D, imagen::ImagenPixeles(1, 1), 6, 2, 90, 0, 0, 2, 1), Llamada::Rechazada);
}

TEST(RotateColorCALC, Canales) {
  auto A = prueba::Uniforme(5, 5, {11, 22, 200, 9});
  // A single brighter pixel beside the centre, used after the table to reach the clamp.
  prueba::Poner(A, 3, 2, {11, 22, 220, 9});
  struct Caso {
    const char* que;
    double angulo;
    uint8_t r, g, b;
    Bgra centro, esquina;
  } casos[] = {
      {"red turned 30° and raised by a fifth", 30, 1, 0, 0, {11, 22, 240, 255}, {11, 22, 0, 255}},
      {"180°: turned, not raised", 180, 1, 0, 0, {11, 22, 200, 255}, {11, 22, 200, 255}},
      {"all flags 1: no preparation, no boost", 30, 1, 1, 1, {11, 22, 200, 255}, {7, 7, 7, 7}},
      {"all flags 0: A's colours, alpha 255", 30, 0, 0, 0, {11, 22, 200, 255}, {11, 22, 200, 255}},
      {"red flag 2 with the others 0: red cleared", 30, 2, 0, 0, {11, 22, 0, 255}, {11, 22, 0, 255}},
      {"red flag 2 with the others 1: red not written", 30, 2, 1, 1, {11, 22, 7, 255}, {7, 7, 7, 7}},
  };
  for (const auto& c : casos) {
    auto B = prueba::Uniforme(5, 5, {7, 7, 7, 7});
    ASSERT_EQ(RotateColorCALC(A, B, 5, 5, c.angulo, c.r, c.g, c.b), Llamada::Hecha);
    // The centre (2, 2) maps to itself at any angle, so it shows the raise alone: 200 × 1.2 = 240.
    // The corner falls outside the picture at 30° and gets no red, but at 180° it reads the
    // opposite corner and keeps 200.
    EXPECT_EQ(Leer(B, 2, 2), c.centro) << c.que;
    EXPECT_EQ(Leer(B, 0, 0), c.esquina) << c.que;
  }
  auto B = imagen::ImagenPixeles(5, 5);
  // The angle is too small to move a pixel but isn't zero, so the raise still applies: 220 × 1.2 =
  // 264, which must stop at 255 and not wrap round to 8.
  ASSERT_EQ(RotateColorCALC(A, B, 5, 5, 0.0001, 1, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 3, 2), (Bgra{11, 22, 255, 255})) << "220 raised is 264, clamped";
  EXPECT_EQ(RotateColorCALC(A, A, 5, 5, 30, 1, 0, 0), Llamada::Rechazada);
}

TEST(FlipImageCAL, Espejos) {
  const auto A = RotacionCoordenadas(3, 2);
  auto B = imagen::ImagenPixeles(3, 2);
  ASSERT_EQ(FlipImageCAL(A, B, 3, 2, 0), Llamada::Hecha);
  // Mode 0 mirrors left and right within a row, and mode 1 below swaps the rows.
  for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(Leer(B, x, 1), Leer(A, 2 - x, 1));
  ASSERT_EQ(FlipImageCAL(A, B, 3, 2, 1), Llamada::Hecha);
  for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(Leer(B, x, 0), Leer(A, x, 1));
  auto C = prueba::Patron(3, 2);
  const auto antes = C;
  // Other modes are accepted but write nothing, so C must still hold its pattern. They count as
  // completed calls, not refusals.
  for (uint8_t modo : {2, 255}) ASSERT_EQ(FlipImageCAL(A, C, 3, 2, modo), Llamada::Hecha);
  EXPECT_EQ(C.Datos(), antes.Datos());
  auto mismo = RotacionCoordenadas(3, 2);
  // A mirror can't run in place here, and a target of the wrong width is refused as well.
  EXPECT_EQ(FlipImageCAL(mismo, mismo, 3, 2, 0), Llamada::Rechazada);
  EXPECT_EQ(FlipImageCAL(A, imagen::ImagenPixeles(2, 2), 3, 2, 0), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
