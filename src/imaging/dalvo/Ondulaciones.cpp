#include <cmath>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

constexpr Extendido kPiOndas = imagen::kPiLibreria;
// The scale factor that stands in for 0, a single.
constexpr double kEscalaMinimaOndas = 0.001f;

std::optional<MarcoDistorsion> OndasMarco(const Imagen& source, const Imagen& target, const Imagen& background,
                                          int32_t width, int32_t height, int32_t fillColor, uint8_t keepTransparency,
                                          uint8_t composeMode, int16_t useAlpha) {
  imagen::ModoAritmetico();
  return MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                   composeMode, useAlpha, PasoTono::AlComponer);
}

}  // namespace

Llamada RippleHorzCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha) {
  const auto m = OndasMarco(source, target, background, width, height, fillColor, keepTransparency, composeMode,
                            useAlpha);
  if (!m) return Llamada::Rechazada;
  const Extendido wm = static_cast<Extendido>(width) - 1, hm = static_cast<Extendido>(height) - 1;
  const double amp = static_cast<double>(hm / amount);
  const double f = static_cast<double>(amount * kPiOndas / wm);
  for (int32_t x = 0; x < m->Ancho(); ++x) {
    const double off = static_cast<double>((1 + std::sin(static_cast<Extendido>(x) * f)) * amp);
    double k = static_cast<double>(1 - 2 * static_cast<Extendido>(off) / hm);
    if (k == 0) k = kEscalaMinimaOndas;
    for (int32_t y = 0; y < m->Alto(); ++y) {
      const double ty = static_cast<double>(static_cast<Extendido>(y) * k + off);
      if (PosicionDentro(ty, m->Alto() - 1)) m->Muestra(x, y, x, y, x, PixelMasCercano(ty));
    }
  }
  return Llamada::Hecha;
}

Llamada RippleVertCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha) {
  const auto m = OndasMarco(source, target, background, width, height, fillColor, keepTransparency, composeMode,
                            useAlpha);
  if (!m) return Llamada::Rechazada;
  const Extendido wm = static_cast<Extendido>(width) - 1, hm = static_cast<Extendido>(height) - 1;
  const double amp = static_cast<double>(wm / amount);
  const double f = static_cast<double>(amount * kPiOndas / hm);
  for (int32_t y = 0; y < m->Alto(); ++y) {
    const double off = static_cast<double>((1 + std::sin(static_cast<Extendido>(y) * f)) * amp);
    double k = static_cast<double>(1 - 2 * static_cast<Extendido>(off) / wm);
    if (k == 0) k = kEscalaMinimaOndas;
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      const double tx = static_cast<double>(static_cast<Extendido>(x) * k + off);
      // Strictly right of column 0, unlike the horizontal ripple.
      if (tx > 0 && tx <= m->Ancho() - 1) m->Muestra(x, y, x, y, PixelMasCercano(tx), y);
    }
  }
  return Llamada::Hecha;
}

Llamada WavyCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = OndasMarco(source, target, background, width, height, fillColor, keepTransparency, composeMode,
                            useAlpha);
  if (!m) return Llamada::Rechazada;
  const int32_t a = imagen::AEntero<int32_t>(amount);
  const double h = static_cast<double>(static_cast<Extendido>(a) / 2);
  double amp = static_cast<double>((static_cast<Extendido>(height) - 1) / 50);
  if (amp < 10) amp = 10;
  const double f = static_cast<double>((2 * kPiOndas) / ((static_cast<Extendido>(width) - 1) / h));
  const int32_t ultima = m->Alto() - 1;
  for (int32_t x = 0; x < m->Ancho(); ++x) {
    const double off = static_cast<double>((1 + std::sin(static_cast<Extendido>(x) * f)) * amp);
    for (int32_t y = 0; y < m->Alto(); ++y) {
      double sy = static_cast<double>(static_cast<Extendido>(off) + y);
      // A shift that is not a number (a one-column picture) takes the last row.
      if (sy < 0)
        sy = 0;
      else if (!(sy <= ultima))
        sy = ultima;
      const int32_t iy = PixelMasCercano(sy);
      m->Muestra(x, iy, x, y, x, y);
    }
  }
  return Llamada::Hecha;
}

Llamada RoundRectCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double cornerRadius, int32_t fillColor, uint8_t keepTransparency,
                      uint8_t composeMode, int16_t useAlpha) {
  const auto m = OndasMarco(source, target, background, width, height, fillColor, keepTransparency, composeMode,
                            useAlpha);
  if (!m) return Llamada::Rechazada;
  const Extendido wm = static_cast<Extendido>(width) - 1;
  const int32_t hm = height - 1;
  double rad = static_cast<double>(wm * cornerRadius);
  if (hm / 2 < rad) rad = hm / 2;
  for (int32_t y = 0; y < m->Alto(); ++y) {
    // The top zone counts from y + 1, the bottom one from the last row − y.
    double e = 0;
    if (y <= rad - 1) {
      const Extendido d = rad - (static_cast<Extendido>(y) + 1);
      e = static_cast<double>(rad - imagen::RaizLibreria(static_cast<Extendido>(rad) * rad - d * d));
    } else if (y >= hm - rad) {
      const Extendido d = rad - static_cast<Extendido>(hm - y);
      e = static_cast<double>(rad - imagen::RaizLibreria(static_cast<Extendido>(rad) * rad - d * d));
    }
    double k = static_cast<double>((wm - 2 * static_cast<Extendido>(e)) / wm);
    if (k == 0) k = kEscalaMinimaOndas;
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      const int32_t tx = imagen::AEntero<int32_t>((static_cast<Extendido>(x) + 1) * k + e);
      const double sx = static_cast<double>((static_cast<Extendido>(tx) - e) / k - 1);
      if (tx < 0 || tx > m->Ancho() - 1 || !PosicionDentro(sx, m->Ancho() - 1)) continue;
      const int32_t ix = PixelMasCercano(sx);
      m->Muestra(ix, y, x, y, tx, y);
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
