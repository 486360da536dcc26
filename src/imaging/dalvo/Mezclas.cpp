/*
 * Copies alpha, fades one picture into another at a fixed percentage, or blends two scaled
 * pictures with a mode chosen per channel. All three operations bind their arrays first and refuse
 * before writing anything. The fade precomputes every pair of source and destination bytes, so its
 * pixel loop does lookups alone. The mode blend scales channels into 16-bit range, passes them
 * through a switch on the mode and reduces them to bytes at the end.
 */
#include "imaging/dalvo/Mezclas.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace cimbra::dalvo {

using imagen::GuardarEntero;
using imagen::Pixeles;

Llamada CalculeAlpha(const Imagen& source, const Imagen& destination, int32_t width, const int32_t& height) {
  imagen::ModoAritmetico();
  // The height arrives by reference and is read once, so both arrays are bound with the same
  // value.
  const int32_t alto = height;
  const auto origen = Pixeles::Enlazar(source, width, alto);
  const auto destino = Pixeles::Enlazar(destination, width, alto);
  if (!origen || !destino) return Llamada::Rechazada;
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) (*destino)(3, x, y) = (*origen)(3, x, y);
  return Llamada::Hecha;
}

Llamada TransparentBlend(const Imagen& source, const Imagen& destination, int32_t width, const int32_t& height,
                         int16_t transparency) {
  imagen::ModoAritmetico();
  const int32_t alto = height;
  const auto origen = Pixeles::Enlazar(source, width, alto);
  const auto destino = Pixeles::Enlazar(destination, width, alto);
  if (!origen || !destino) return Llamada::Rechazada;
  std::vector<uint8_t> tabla;
  try {
    tabla.resize(256 * 256);
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  const int32_t P = transparency;
  const int32_t Q = static_cast<uint8_t>(100 - P);  // the complement is a byte: 100 − P modulo 256
  // Rows are source bytes and columns destination bytes. With P = 30, d = 200 and s = 100 the
  // entry is (6000 + 7000) / 100 = 130. For P from 0 to 100 the weights add up to 100 and the
  // entry fits a byte; P = 120 makes Q = 236, and the same pair gives 476, stored as 220.
  for (int32_t s = 0; s < 256; ++s)
    for (int32_t d = 0; d < 256; ++d) tabla[s * 256 + d] = imagen::ByteBajo(static_cast<int64_t>((P * d + Q * s) / 100));
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      uint8_t* q = destino->Pixel(x, y);
      for (int c = 0; c < 3; ++c) q[c] = tabla[p[c] * 256 + q[c]];
      q[3] = p[3];
    }
  return Llamada::Hecha;
}

namespace {

// Bitwise modes work on the whole working values as signed integers (a NaN
// working value is already the integer-indefinite).
int64_t MezclasEntero(Extendido v) { return imagen::AEntero<int64_t>(v); }

// Sum and difference are returned unclamped: 200 + 100 leaves as 300 and 50 − 80 as −30, and the
// caller's clamp turns them into 255 and 0.
Extendido MezclasModo(uint8_t modo, Extendido a, Extendido b) {
  switch (modo) {
    case 0: return a + b;
    case 1: return GuardarEntero<int16_t>((a + b) / 2);
    case 2: return a < b ? a : b;
    case 3: return a > b ? a : b;
    case 4: return a - b;
    case 5: return static_cast<Extendido>(MezclasEntero(a) & MezclasEntero(b));
    case 6: return static_cast<Extendido>(MezclasEntero(a) | MezclasEntero(b));
    case 7: {
      // Factors may be negative, so the operands can differ in sign and the xor comes out
      // negative: 5 and −3 give −8, returned as 8.
      const int64_t x = MezclasEntero(a) ^ MezclasEntero(b);
      // INT64_MIN has no positive counterpart in 64 bits, so it is negated as a floating value
      // instead of going through llabs.
      return x == INT64_MIN ? -static_cast<Extendido>(x) : static_cast<Extendido>(std::llabs(x));
    }
    default: return a;
  }
}

}  // namespace

Llamada ImageBlendingCALC(const Imagen& first, const Imagen& result, const Imagen& second, int32_t width,
                          int32_t height, double redFactor1, double greenFactor1, double blueFactor1,
                          double redFactor2, double greenFactor2, double blueFactor2, uint8_t redMode,
                          uint8_t greenMode, uint8_t blueMode, uint8_t useRed1, uint8_t useGreen1, uint8_t useBlue1,
                          uint8_t useRed2, uint8_t useGreen2, uint8_t useBlue2, int32_t blend) {
  imagen::ModoAritmetico();
  const auto primera = Pixeles::Enlazar(first, width, height);
  const auto salida = Pixeles::Enlazar(result, width, height);
  if (!primera || !salida) return Llamada::Rechazada;
  const bool mezcla = blend != 0;
  std::optional<Pixeles> segunda;
  // The second picture is bound only when blending, so without it an array that cannot be bound
  // does not cause a refusal.
  if (mezcla) {
    segunda = Pixeles::Enlazar(second, width, height);
    if (!segunda) return Llamada::Rechazada;
  }
  // Blue, green, red.
  const double factor1[3] = {blueFactor1, greenFactor1, redFactor1};
  const double factor2[3] = {blueFactor2, greenFactor2, redFactor2};
  const bool usa1[3] = {useBlue1 == 1, useGreen1 == 1, useRed1 == 1};
  const bool usa2[3] = {useBlue2 == 1, useGreen2 == 1, useRed2 == 1};
  const uint8_t modo[3] = {blueMode, greenMode, redMode};

  for (int32_t y = 0; y < primera->Alto(); ++y)
    for (int32_t x = 0; x < primera->Ancho(); ++x) {
      const uint8_t* p = primera->Pixel(x, y);
      // A channel whose use byte is off still enters the mode as 0 rather than being skipped:
      // minimum with an unused second channel gives 0 for a positive first one, and a sum gives
      // the first alone.
      Extendido a[3] = {0, 0, 0}, o[3];
      for (int c = 0; c < 3; ++c)
        if (usa1[c]) a[c] = GuardarEntero<int16_t>(static_cast<Extendido>(factor1[c]) * p[c]);
      const uint8_t alfa = p[3];
      // Results wait here until both inputs have been read, so the result array may be the same as
      // either picture.
      uint8_t bytes[3];
      if (mezcla) {
        const uint8_t* s = segunda->Pixel(x, y);
        Extendido b[3] = {0, 0, 0};
        for (int c = 0; c < 3; ++c)
          if (usa2[c]) b[c] = GuardarEntero<int16_t>(static_cast<Extendido>(factor2[c]) * s[c]);
        for (int c = 0; c < 3; ++c) o[c] = MezclasModo(modo[c], a[c], b[c]);
        for (int c = 0; c < 3; ++c) bytes[c] = imagen::ByteAcotado(o[c]);
      } else {
        // No clamp on this path: a byte of 200 with factor 2 is 400 and is stored as 144, whereas
        // the blending path would store 255.
        for (int c = 0; c < 3; ++c) bytes[c] = imagen::ByteBajo(a[c]);
      }
      uint8_t* q = salida->Pixel(x, y);
      q[0] = bytes[0], q[1] = bytes[1], q[2] = bytes[2], q[3] = alfa;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
