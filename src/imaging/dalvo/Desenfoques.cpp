#include "imaging/dalvo/Desenfoques.h"

#include <new>
#include <vector>

namespace cimbra::dalvo {

using imagen::Pixeles;

namespace {

// The running-sum box filter along one axis. `a` is the axis of the window
// (length La), `b` the other axis (length Lb); pixel(a, b) gives the pixel.
// The order of reads and writes is the library's: whole columns (rows) at a
// time, so a caller who passes one array for both gets what the library gave.
template <class PixelEn>
Llamada DesenfoqueCaja(const Pixeles& origen, const Pixeles& destino, int32_t La, int32_t Lb, int16_t radio,
                       PixelEn pixelEn) {
  if (La <= 0 || Lb <= 0) return Llamada::Hecha;
  int32_t r = radio < 0 ? 0 : radio;
  if (La - 1 < r) r = La - 1;
  std::vector<int64_t> suma;
  try {
    suma.assign(static_cast<std::size_t>(Lb) * 3, 0);
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  auto sumar = [&](int32_t a, int signo) {
    for (int32_t b = 0; b < Lb; ++b) {
      const uint8_t* p = pixelEn(origen, a, b);
      int64_t* s = &suma[static_cast<std::size_t>(b) * 3];
      s[0] += signo * p[0], s[1] += signo * p[1], s[2] += signo * p[2];
    }
  };
  int64_t cuenta = 0;
  for (int32_t a = 0; a < r; ++a) sumar(a, 1), ++cuenta;
  for (int32_t a = 0; a < La; ++a) {
    const int32_t lo = a - r < 0 ? 0 : a - r;
    const bool pasado = static_cast<int64_t>(a) + r > La - 1;
    const int32_t hi = pasado ? La - 1 : a + r;
    if (lo > 0) sumar(lo - 1, -1), --cuenta;
    if (!pasado) sumar(hi, 1), ++cuenta;
    for (int32_t b = 0; b < Lb; ++b) {
      const int64_t* s = &suma[static_cast<std::size_t>(b) * 3];
      uint8_t* q = pixelEn(destino, a, b);
      q[0] = imagen::ByteBajo(s[0] / cuenta), q[1] = imagen::ByteBajo(s[1] / cuenta),
      q[2] = imagen::ByteBajo(s[2] / cuenta);
      q[3] = pixelEn(origen, a, b)[3];
    }
  }
  return Llamada::Hecha;
}

}  // namespace

Llamada BlurHorizontal(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int16_t radius, int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  return DesenfoqueCaja(*origen, *destino, origen->Ancho(), origen->Alto(), radius,
                        [](const Pixeles& p, int32_t x, int32_t y) { return p.Pixel(x, y); });
}

Llamada BlurVertical(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int16_t radius, int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  return DesenfoqueCaja(*origen, *destino, origen->Alto(), origen->Ancho(), radius,
                        [](const Pixeles& p, int32_t y, int32_t x) { return p.Pixel(x, y); });
}

}  // namespace cimbra::dalvo
