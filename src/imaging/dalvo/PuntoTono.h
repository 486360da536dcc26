#pragma once
// The pixel loop of the point operations: rows outer, columns inner; blue,
// green, red and alpha read into working values, the low bytes of the results
// and the alpha written back at the same place. Each pixel is read whole before
// it is written, so source and destination may be one array.
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

// f(red, green, blue, alpha, x, y) changes the working values in place.
template <class F>
Llamada RecorrerPuntos(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, F&& f) {
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      int16_t azul = p[0], verde = p[1], rojo = p[2];
      uint8_t alfa = p[3];
      f(rojo, verde, azul, alfa, x, y);
      uint8_t* q = destino->Pixel(x, y);
      q[0] = imagen::ByteBajo(static_cast<int64_t>(azul));
      q[1] = imagen::ByteBajo(static_cast<int64_t>(verde));
      q[2] = imagen::ByteBajo(static_cast<int64_t>(rojo));
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

// A working value clamped to 0..255 from its full value.
inline int16_t CanalAcotado(int64_t v) { return static_cast<int16_t>(imagen::ByteAcotado(v)); }
inline int16_t CanalAcotado(Extendido v) { return static_cast<int16_t>(imagen::ByteAcotado(v)); }

// An integer sum stored into a 16-bit working value keeps its low 16 bits.
inline int16_t Suma16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu)); }

// A floating result stored into a 16-bit working value: halves to even; a NaN
// or a value beyond 16 bits gives the integer-indefinite −32768.
inline int16_t Entero16(Extendido v) { return imagen::AEntero<int16_t>(v); }

// Luma with the single-precision weights 0.2989, 0.587, 0.114, halves to even.
inline int16_t Luma16(int32_t rojo, int32_t verde, int32_t azul) {
  return Entero16(static_cast<Extendido>(0.2989f) * rojo + static_cast<Extendido>(0.587f) * verde +
                  static_cast<Extendido>(0.114f) * azul);
}

// One hue h0 and saturation (s0, or the pixel's own when propia) with the
// lightness l0 times the pixel's mean channel value (not its HSL lightness).
inline void ColorearPixel(double h0, double s0, double l0, bool propia, int16_t& rojo, int16_t& verde,
                          int16_t& azul) {
  const double m = (rojo + verde + azul) / 765.0;
  double h, s, L;
  imagen::RGBToHSL(rojo, verde, azul, h, s, L);
  imagen::HSLToRGB(h0, propia ? s : s0, static_cast<double>(static_cast<Extendido>(l0) * m), rojo, verde, azul);
}

}  // namespace cimbra::dalvo
