/*
 * Applies weighted neighbourhood kernels to every pixel, using the caller's matrix or one of five
 * built-in sharpening tables. Each export binds its arrays, settles radius, divisor and offset
 * once, then has ConvolucionPixel fill a small set of accumulators per pixel, which the export
 * stores as clamped bytes. One export convolves alpha like a colour and can write to a displaced
 * position; the other two copy alpha from the source. Neighbours are read from the source while
 * results are being written, so with a radius above 0 source and destination need to be separate
 * arrays.
 */
#include "imaging/dalvo/Convolucion.h"
#include "imaging/dalvo/DalvoImage.h"

#include <array>
#include <vector>

namespace cimbra::dalvo {

using imagen::ByteAcotado;
using imagen::GuardarEntero;
using imagen::Matriz;
using imagen::Pixeles;

namespace {

// One pixel of a rounded-tap convolution: taps column by column (xi outer, yj
// inner); every inside tap updates each channel's accumulator as
// round(w·value + accumulator) with the product and the sum in extended
// precision; every outside tap lowers the divisor, a double, by its weight.
// Entero is the width whose integer-indefinite a NaN stores.
template <class Entero, class Nucleo, std::size_t N>
void ConvolucionPixel(const Pixeles& origen, const Nucleo& peso, int32_t r, double divisor, int32_t x, int32_t y,
                      const std::array<int, N>& canales, std::array<Extendido, N>& acumulado) {
  // The caller reuses one set of accumulators for the whole picture, so each pixel has to start
  // from zero.
  acumulado.fill(0);
  double d = divisor;
  const int32_t W = origen.Ancho(), H = origen.Alto();
  // When the whole window lies in the picture, the bounds test is skipped for every tap.
  const bool dentro = x - r >= 0 && y - r >= 0 && x + r < W && y + r < H;
  // The tap order is part of the result because every partial sum is rounded, halves to even:
  // contributions of 0.5 then 1 end at 1, while 1 then 0.5 end at 2. Swapping the loops would
  // change pixels.
  for (int32_t xi = x - r; xi <= x + r; ++xi)
    for (int32_t yj = y - r; yj <= y + r; ++yj) {
      const double w = peso(xi - x, yj - y);
      if (w == 0) continue;
      if (!dentro && (xi < 0 || yj < 0 || xi > W - 1 || yj > H - 1)) {
        // With a 3 × 3 kernel of ones and divisor 9, a corner pixel loses five taps and divides by
        // 4, so a flat area keeps its level up to the edge.
        d = d - w;
        continue;
      }
      const uint8_t* p = origen.Pixel(xi, yj);
      for (std::size_t c = 0; c < N; ++c)
        acumulado[c] = GuardarEntero<Entero>(static_cast<Extendido>(w) * p[canales[c]] + acumulado[c]);
    }
  // The sums are already whole numbers here, so a divisor of 1 needs no further step.
  if (d == 1) return;
  // The lowered divisor can reach 0 near an edge even when the caller's is not 0; the pixel then
  // gets zeros instead of a division by zero.
  if (d == 0) {
    acumulado.fill(0);
    return;
  }
  for (auto& a : acumulado) a = GuardarEntero<Entero>(a / d);
}

constexpr std::array<int, 4> kConvolucionCanales{0, 1, 2, 3};  // blue, green, red, alpha
constexpr std::array<int, 3> kEnfoqueCanales{2, 1, 0};         // red, green, blue
constexpr std::array<int, 3> kConvolucionColores{0, 1, 2};     // blue, green, red

}  // namespace

Llamada ConvolutionM(const Imagen& source, const Imagen& destination, const VistaArreglo<const double>& matrix,
                     int32_t width, int32_t height, double divisor, int32_t biasColour, int16_t direction,
                     int32_t kind, int16_t biasMode, int16_t radius, uint8_t biasSwitch, int32_t /*reserved*/,
                     int16_t offset) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const int32_t r = radius;
  const auto matriz = Matriz<const double>::Enlazar(matrix, -r, r, -r, r);
  if (!origen || !destino || !matriz) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  // Tap coordinates are 16-bit: beyond this the original addressed nothing sensible.
  if (W > 0 && H > 0 && (W - 1 + r > 32767 || H - 1 + r > 32767)) return Llamada::Rechazada;

  // Bias modes without a case below, 1 among them, keep this black bias.
  int16_t sesgo[3] = {0, 0, 0};  // red, green, blue
  switch (biasMode) {
    case 2: sesgo[0] = sesgo[1] = sesgo[2] = 255; break;
    case 3: sesgo[0] = sesgo[1] = sesgo[2] = 128; break;
    case 4: imagen::SplitRGB(biasColour, sesgo[0], sesgo[1], sesgo[2]); break;
    default: break;
  }
  // Reordered from red, green, blue to the picture's channel order; alpha shares the blue bias.
  const Extendido sesgoCanal[4] = {static_cast<Extendido>(sesgo[2]), static_cast<Extendido>(sesgo[1]),
                                   static_cast<Extendido>(sesgo[0]), static_cast<Extendido>(sesgo[2])};
  const int32_t k = kind == 7 ? 2 : 1;
  const bool desplazada = kind == 6 || kind == 7 || kind == 9;

  std::array<Extendido, 4> acumulado{};
  for (int32_t x = 0; x < W; ++x)
    for (int32_t y = 0; y < H; ++y) {
      ConvolucionPixel<int16_t>(*origen, *matriz, r, divisor, x, y, kConvolucionCanales, acumulado);
      if (biasSwitch == 1) {
        for (int c = 0; c < 4; ++c) {
          // With biasMode 0 or less the source pixel is the base, so the convolution acts as a
          // detail layer added to the picture. The bias and the offset reach alpha too.
          const Extendido base = biasMode > 0 ? sesgoCanal[c] : static_cast<Extendido>((*origen)(c, x, y));
          acumulado[c] = base + acumulado[c] + offset;
        }
      }
      uint8_t salida[4];
      for (int c = 0; c < 4; ++c) salida[c] = ByteAcotado(acumulado[c]);

      int32_t tx = x, ty = y;
      if (desplazada) {
        bool escribe;
        // Directions run row by row through the eight neighbours: 0..2 towards lower y, 3 and 4
        // along the row, 5..7 towards higher y. In direction 4 with k = 2, the result for x = 5
        // goes to column 7.
        switch (direction) {
          case 0: tx = x - k, ty = y - k, escribe = tx > 0 && ty > 0; break;
          case 1: ty = y - k, escribe = ty > 0; break;
          case 2: tx = x + k, ty = y - k, escribe = tx < W && ty > 0; break;
          case 3: tx = x - k, escribe = tx > 0; break;
          case 4: tx = x + k, escribe = tx < W; break;
          case 5: tx = x - k, ty = y + k, escribe = tx > 0 && ty < H; break;
          case 6: ty = y + k, escribe = ty < H; break;
          case 7: tx = x + k, ty = y + k, escribe = tx < W && ty < H; break;
          default: escribe = false; break;
        }
        // A skipped write leaves the destination's old content, so in direction 4 the first k
        // columns are not touched.
        if (!escribe) continue;
      }
      uint8_t* q = destino->Pixel(tx, ty);
      for (int c = 0; c < 4; ++c) q[c] = salida[c];
    }
  return Llamada::Hecha;
}

Llamada SharpenFilter(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                      int16_t strength, int16_t sharpenType, int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino || sharpenType < 0 || sharpenType > 4) return Llamada::Rechazada;

  // Strength 15 gives a = 1.5.
  const double a = strength / 10.0;
  const int32_t r = sharpenType == 0 ? 2 : 1;
  imagen::Arreglo<double> tabla{{-r, r}, {-r, r}};
  double divisor = 1;
  // Fills the whole 3 × 3 middle, its centre included, with one weight for the cross and another
  // for the corners; every case therefore sets tabla(0, 0) after calling it.
  auto anillo = [&](double borde, double diagonal) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) tabla(dx, dy) = (dx == 0 || dy == 0) ? borde : diagonal;
  };
  // In every type the weights add up to the divisor, so a flat area keeps its level apart from tap
  // rounding. Type 1 has four taps of −a and a centre of 4a + 1, which sum to 1. A new type should
  // keep this balance or it will brighten or darken the picture.
  switch (sharpenType) {
    case 0:
      // The order matters: the 5 × 5 fill comes first, then the inner ring and the centre
      // overwrite it. That leaves sixteen outer taps of −a, eight inner taps of 2a and a centre of
      // 8, which sum to the divisor 8.
      for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) tabla(dx, dy) = -a;
      anillo(2 * a, 2 * a);
      tabla(0, 0) = 8;
      divisor = 8;
      break;
    case 1: anillo(-a, 0); tabla(0, 0) = static_cast<double>(4 * static_cast<Extendido>(a) + 1); break;
    case 2:
      anillo(-2 * a, 0);
      tabla(0, 0) = static_cast<double>(8 * static_cast<Extendido>(a) + 3);
      divisor = 3;
      break;
    case 3: anillo(-a, -a); tabla(0, 0) = static_cast<double>(8 * static_cast<Extendido>(a) + 1); break;
    case 4: anillo(a, a); tabla(0, 0) = static_cast<double>(1 - 8 * static_cast<Extendido>(a)); break;
  }
  const auto nucleo = Matriz<const double>::Enlazar(VistaArreglo<const double>(tabla), -r, r, -r, r);

  std::array<Extendido, 3> acumulado{};
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      ConvolucionPixel<int32_t>(*origen, *nucleo, r, divisor, x, y, kEnfoqueCanales, acumulado);
      uint8_t* q = destino->Pixel(x, y);
      q[3] = (*origen)(3, x, y);
      // The accumulators follow kEnfoqueCanales, red first, while the picture stores blue first.
      q[2] = ByteAcotado(acumulado[0]), q[1] = ByteAcotado(acumulado[1]), q[0] = ByteAcotado(acumulado[2]);
    }
  return Llamada::Hecha;
}

Llamada ConvolutionMatrixCALC(const Imagen& source, const Imagen& destination,
                              const VistaArreglo<const double>& kernel, int32_t width, int32_t height, double divisor,
                              uint8_t offsetMode, int32_t offsetColour, int16_t kernelSize, uint8_t addOffset,
                              int16_t divisorAdjust, int16_t divisorAddend) {
  imagen::ModoAritmetico();
  // Radius (size − 1) / 2, halves to even: sizes 2, 4 and 6 give 0, 2 and 2.
  const int32_t r = imagen::AEntero<int32_t>((static_cast<Extendido>(kernelSize) - 1) / 2);
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const auto nucleo = Matriz<const double>::Enlazar(kernel, -r, r, -r, r);
  if (!origen || !destino || !nucleo) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  // Tap coordinates are 16-bit: width + r and height + r stay below 32768.
  if (W > 0 && H > 0 && r > 0 && (W + r > 32767 || H + r > 32767)) return Llamada::Rechazada;

  int16_t desplazamiento[3] = {0, 0, 0};  // blue, green, red
  switch (offsetMode) {
    case 0: break;
    case 1: desplazamiento[0] = desplazamiento[1] = desplazamiento[2] = 255; break;
    case 2: desplazamiento[0] = desplazamiento[1] = desplazamiento[2] = 128; break;
    // SplitRGB yields red first and desplazamiento holds blue first, hence the reversed arguments.
    case 3: imagen::SplitRGB(offsetColour, desplazamiento[2], desplazamiento[1], desplazamiento[0]); break;
    default: break;
  }
  // The addend counts only when divisorAdjust is not 0: divisor 9 with addend −1 divides by 8. The
  // edge correction in ConvolucionPixel starts from this adjusted value.
  const double d = divisorAdjust != 0 ? static_cast<double>(static_cast<Extendido>(divisor) + divisorAddend)
                                      : divisor;

  std::array<Extendido, 3> acumulado{};
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      ConvolucionPixel<int32_t>(*origen, *nucleo, r, d, x, y, kConvolucionColores, acumulado);
      if (addOffset == 1)
        for (int c = 0; c < 3; ++c)
          acumulado[c] += offsetMode <= 3 ? desplazamiento[c] : (*origen)(c, x, y);
      uint8_t* q = destino->Pixel(x, y);
      for (int c = 0; c < 3; ++c) q[c] = ByteAcotado(acumulado[c]);
      q[3] = (*origen)(3, x, y);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
