// Convolution with the caller's kernel, divisor lowered at the border.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// The defaults describe a plain 3 × 3 convolution with no offset. The cases use designated
// initialisers, which must follow declaration order, so moving a field breaks them.
struct MatrizArgs {
  // Weights that fall outside the picture are subtracted from this. If it is 0 with no addend, the
  // pixel contributes black.
  double divisor = 1;
  // Picks the offset colour: 1 is white, 2 mid grey, 3 the packed value in color, and 4 or 255 the
  // source pixel itself. It has no effect unless sumar is 1.
  uint8_t modo = 0;
  int32_t color = 0;
  // The sizes tested fit a radius of (tamano - 1) / 2 rounded to even: 2 gives 0.5 and radius 0, 3
  // gives 1, 4 gives 1.5 and radius 2, 7 gives 3.
  int16_t tamano = 3;
  // The offset is added for the value 1 alone; 0 and 255 both leave it out.
  uint8_t sumar = 0;
  // Any non-zero ajuste tested, -1 or 2, adds sumando to the divisor. That can rescue a divisor of
  // 0: 0 + 2 halves the pixel.
  int16_t ajuste = 0, sumando = 0;
};

// Runs one convolution that must succeed and returns the result. The destination starts as 1, 2,
// 3, 4, so a pixel the effect skips shows up in the comparison. The check is EXPECT because ASSERT
// cannot be used in a function that returns a value.
prueba::ImagenPrueba Convolucionar(const prueba::ImagenPrueba& origen, int32_t w, int32_t h,
                                   const imagen::Arreglo<double>& k, const MatrizArgs& a) {
  auto destino = prueba::Uniforme(w, h, {1, 2, 3, 4});
  EXPECT_EQ(ConvolutionMatrixCALC(origen, destino, k, w, h, a.divisor, a.modo, a.color, a.tamano, a.sumar, a.ajuste,
                                  a.sumando),
            Llamada::Hecha);
  return destino;
}

// Builds a kernel indexed -r..r in both directions with one weight throughout; its radius must
// suit the tamano passed along.
imagen::Arreglo<double> Unos(int32_t r, double peso = 1) {
  auto k = prueba::Nucleo<double>(r);
  for (auto& v : k.Datos()) v = peso;
  return k;
}

// At the corner five of the nine weights lie outside, so the divisor drops from 9 to 4 and (0 + 10
// + 30 + 40) / 4 = 20. Without that reduction borders would darken. Alpha comes straight from the
// source pixel and is not averaged.
TEST(ConvolutionMatrixCALC, MediaConDivisorReducidoEnElBorde) {
  auto origen = imagen::ImagenPixeles(3, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 3; ++x) {
      // Each pixel gets its own value, 0 to 80, so a wrong neighbour changes the mean; alpha x + y
      // shows which pixel it was copied from.
      const auto v = static_cast<uint8_t>(10 * (x + 3 * y));
      Poner(origen, x, y, {v, v, v, static_cast<uint8_t>(x + y)});
    }
  const auto d = Convolucionar(origen, 3, 3, Unos(1), {.divisor = 9});
  EXPECT_EQ(Leer(d, 1, 1), (Bgra{40, 40, 40, 2})) << "interior: mean of nine";
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{20, 20, 20, 0})) << "corner: mean of its four (D = 9 − 5)";
  EXPECT_EQ(Leer(d, 2, 2), (Bgra{60, 60, 60, 4})) << "far corner: (40 + 50 + 70 + 80) / 4";
  EXPECT_EQ(Leer(d, 1, 0), (Bgra{25, 25, 25, 1})) << "edge: 150 / 6";
}

TEST(ConvolutionMatrixCALC, CasosDePixel) {
  const auto uniforme5 = prueba::Uniforme(3, 3, {5, 5, 5, 9});
  const auto uniforme50 = prueba::Uniforme(5, 5, {50, 50, 50, 9});
  // The weights add up to 0, so flat areas give 0 and only the offset remains. At the left edge
  // one -1 falls outside: the sum is 200 - 150 = 50 and the divisor 1 - (-1) = 2, hence 25 + 128 =
  // 153.
  auto laplace = prueba::Nucleo<double>(1, {{{0, -1}, -1}, {{-1, 0}, -1}, {{0, 0}, 4}, {{1, 0}, -1}, {{0, 1}, -1}});
  auto tresMedios = prueba::Nucleo<double>(1, {{{-1, 0}, 0.5}, {{0, 0}, 0.5}, {{1, 0}, 0.5}});
  auto centro = prueba::Nucleo<double>(0, {{{0, 0}, 1}});
  auto negativo = prueba::Nucleo<double>(0, {{{0, 0}, -1}});
  auto doble = prueba::Nucleo<double>(0, {{{0, 0}, 2}});
  const auto pixel = prueba::Uniforme(1, 1, {10, 100, 200, 33});
  // Orientation: the first index is dx, the second dy; a ramp along x and one along y.
  auto derecha = prueba::Nucleo<double>(1, {{{1, 0}, 1}});
  auto abajo = prueba::Nucleo<double>(1, {{{0, 1}, 1}});
  // The ramps hold 10, 20, 30, so the first pixel reading its next neighbour gives 20. Swapping dx
  // and dy would put the weight outside a picture one pixel thick.
  auto rampaX = imagen::ImagenPixeles(3, 1), rampaY = imagen::ImagenPixeles(1, 3);
  for (int32_t i = 0; i < 3; ++i) {
    const auto v = static_cast<uint8_t>(10 * (i + 1));
    Poner(rampaX, i, 0, {v, v, v, 9});
    Poner(rampaY, 0, i, {v, v, v, 9});
  }
  // Tap order: columns outer, rows inner, each partial sum rounded. Half of 1 then half of 2 gives
  // round(0.5) = 0, then round(1.0) = 1; the other order would give 2.
  auto cruz = imagen::ImagenPixeles(3, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 3; ++x) Poner(cruz, x, y, {0, 0, 0, 9});
  // Left and top hold 1, right and bottom hold 2. Taken in reverse, half of 2 is 1, and 1 + 0.5 =
  // 1.5 rounds to the even 2, so the result reveals the order.
  Poner(cruz, 0, 1, {1, 1, 1, 9});
  Poner(cruz, 2, 1, {2, 2, 2, 9});
  Poner(cruz, 1, 0, {1, 1, 1, 9});
  Poner(cruz, 1, 2, {2, 2, 2, 9});
  auto horizontal = prueba::Nucleo<double>(1, {{{-1, 0}, 0.5}, {{1, 0}, 0.5}});
  auto vertical = prueba::Nucleo<double>(1, {{{0, -1}, 0.5}, {{0, 1}, 0.5}});
  struct Caso {
    const char* que;
    // This reference and the kernel one bind to temporaries in some rows. Brace initialisation of
    // the aggregate keeps those alive as long as the array; building a Caso through a constructor
    // call or with parentheses would not.
    const prueba::ImagenPrueba& origen;
    int32_t w, h, x, y;
    const imagen::Arreglo<double>& k;
    MatrizArgs args;
    Bgra salida;
  } casos[] = {
      {"nine weights of 0.1 on a uniform 5 give 9 in extended precision", uniforme5, 3, 3, 1, 1, Unos(1, 0.1), {}, {9, 9, 9, 9}},
      {"three weights of 0.5 on 1: every partial sum rounds to 0", prueba::Gris(3, 1, 1, 9), 3, 1, 1, 0, tresMedios, {}, {0, 0, 0, 9}},
      {"size 1 with weight 1 copies", pixel, 1, 1, 0, 0, centro, {.tamano = 1}, {10, 100, 200, 33}},
      {"size 2 has radius 0 and copies", pixel, 1, 1, 0, 0, centro, {.tamano = 2}, {10, 100, 200, 33}},
      {"size 0 has radius 0", pixel, 1, 1, 0, 0, centro, {.tamano = 0}, {10, 100, 200, 33}},
      {"divisor 0 inside: black", pixel, 1, 1, 0, 0, centro, {.divisor = 0, .tamano = 1}, {0, 0, 0, 33}},
      {"divisor 0 plus white offset", pixel, 1, 1, 0, 0, centro, {.divisor = 0, .modo = 1, .tamano = 1, .sumar = 1}, {255, 255, 255, 33}},
      {"edge detector, grey offset: flat interior 128", uniforme50, 5, 5, 2, 2, laplace, {.modo = 2, .sumar = 1}, {128, 128, 128, 9}},
      {"edge detector, offset flag 0: black", uniforme50, 5, 5, 2, 2, laplace, {.modo = 2, .sumar = 0}, {0, 0, 0, 9}},
      {"edge detector, offset flag 255: black", uniforme50, 5, 5, 2, 2, laplace, {.modo = 2, .sumar = 255}, {0, 0, 0, 9}},
      {"edge detector at the left edge: 50 / 2 + 128", uniforme50, 5, 5, 0, 2, laplace, {.modo = 2, .sumar = 1}, {153, 153, 153, 9}},
      {"offset colour 255 is red only", pixel, 1, 1, 0, 0, centro, {.modo = 3, .color = 255, .tamano = 1, .sumar = 1}, {10, 100, 255, 33}},
      {"offset colour packed blue", pixel, 1, 1, 0, 0, centro, {.modo = 3, .color = 0x050000, .tamano = 1, .sumar = 1}, {15, 100, 200, 33}},
      {"offset mode 4 adds the pixel itself", pixel, 1, 1, 0, 0, centro, {.modo = 4, .tamano = 1, .sumar = 1}, {20, 200, 255, 33}},
      {"offset mode 255 adds the pixel itself", pixel, 1, 1, 0, 0, centro, {.modo = 255, .tamano = 1, .sumar = 1}, {20, 200, 255, 33}},
      {"negative sum clamps to 0", pixel, 1, 1, 0, 0, negativo, {.tamano = 1}, {0, 0, 0, 33}},
      {"sum above 255 clamps", pixel, 1, 1, 0, 0, doble, {.tamano = 1}, {20, 200, 255, 33}},
      {"divisor addend with the flag on", pixel, 1, 1, 0, 0, centro, {.divisor = 0, .tamano = 1, .ajuste = -1, .sumando = 2}, {5, 50, 100, 33}},
      {"divisor addend with the flag 2", pixel, 1, 1, 0, 0, centro, {.divisor = 0, .tamano = 1, .ajuste = 2, .sumando = 2}, {5, 50, 100, 33}},
      {"divisor addend ignored with the flag 0", pixel, 1, 1, 0, 0, centro, {.divisor = 1, .tamano = 1, .ajuste = 0, .sumando = 2}, {10, 100, 200, 33}},
      {"weight at (+1, 0) reads the right neighbour", rampaX, 3, 1, 0, 0, derecha, {}, {20, 20, 20, 9}},
      {"weight at (0, +1) reads the one below", rampaY, 1, 3, 0, 0, abajo, {}, {20, 20, 20, 9}},
      {"left tap before the right one", cruz, 3, 3, 1, 1, horizontal, {}, {1, 1, 1, 9}},
      {"upper tap before the lower one", cruz, 3, 3, 1, 1, vertical, {}, {1, 1, 1, 9}},
  };
  // Each case looks at a single pixel, the one at x, y, so border and interior of the same picture
  // need separate rows.
  for (const auto& c : casos) EXPECT_EQ(Leer(Convolucionar(c.origen, c.w, c.h, c.k, c.args), c.x, c.y), c.salida) << c.que;
}

// Of the 49 weights 45 fall outside for each pixel, so the divisor is 49 - 45 = 4 and 4 · 80 / 4 =
// 80. The second half checks calls that must be refused.
TEST(ConvolutionMatrixCALC, NucleoMasGrandeQueLaImagenYRechazos) {
  const auto origen = prueba::Gris(2, 2, 80, 7);
  // A 7 × 7 kernel of ones over a 2 × 2 picture: every pixel is the mean of the four.
  const auto d = Convolucionar(origen, 2, 2, Unos(3), {.divisor = 49, .tamano = 7});
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(Leer(d, x, y), (Bgra{80, 80, 80, 7}));

  auto destino = prueba::Patron(2, 2);
  // A refusal has to come before the first write, so the destination is compared with this copy
  // after the three calls.
  const auto antes = destino;
  const auto k3 = Unos(1);
  EXPECT_EQ(ConvolutionMatrixCALC(origen, destino, k3, 2, 2, 1, 0, 0, 4, 0, 0, 0), Llamada::Rechazada)
      << "size 4 needs −2..2";
  // Nine elements are enough for size 3, but the indices must run -1..1; 0..2 does not cover them.
  imagen::Arreglo<double> desde0{{0, 2}, {0, 2}};
  EXPECT_EQ(ConvolutionMatrixCALC(origen, destino, desde0, 2, 2, 1, 0, 0, 3, 0, 0, 0), Llamada::Rechazada)
      << "kernel indexed from 0";
  // The kernel is fine here; the pictures are 2 wide and the call asks for 3.
  EXPECT_EQ(ConvolutionMatrixCALC(origen, destino, k3, 3, 2, 1, 0, 0, 3, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(destino.Datos(), antes.Datos());
}

}  // namespace
}  // namespace cimbra::dalvo
