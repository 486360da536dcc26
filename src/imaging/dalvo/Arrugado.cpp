/*
 * Distorts a picture by random row and column shifts or by a rotation. Both calls prepare a
 * distortion frame, compute a source position for each target pixel, discard positions outside the
 * picture and take the nearest source pixel. The random form reseeds the generator that
 * GeneradorDalvo returns and then draws once per column and once per row. The order of those draws
 * is part of the result, so reordering the loops would change the picture.
 */
#include <cmath>
#include <new>
#include <vector>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

// Pixel (x, y) reads from x plus the shift of its row and y plus the shift of its column.
Llamada ScrunchRCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  std::vector<double> columnas;
  try {
    columnas.resize(static_cast<std::size_t>(m->Ancho()));
  } catch (const std::bad_alloc&) {
    return Llamada::Rechazada;
  }
  const int32_t A = imagen::AEntero<int32_t>(amount);
  auto& generador = GeneradorDalvo();
  // The same amount always gives the same distortion.
  generador.Sembrar(static_cast<float>(A));
  double acumulado = A;
  for (int32_t x = 0; x < m->Ancho(); ++x) {
    // A random walk: each step adds (draw − 0.5)·A to the running total, so neighbouring columns
    // get similar shifts. With A = 10 a first draw of 0.75 moves the total from 10 to 12.5, and
    // the column stores 6.25.
    acumulado = static_cast<double>(acumulado + (static_cast<Extendido>(generador.Siguiente()) - 0.5) * A);
    columnas[static_cast<std::size_t>(x)] = acumulado / 2;
  }
  for (int32_t y = 0; y < m->Alto(); ++y) {
    // The walk goes on from where the columns left it, so the row shifts depend on the width as
    // well. They are used whole, while the column shifts were halved.
    acumulado = static_cast<double>(acumulado + (static_cast<Extendido>(generador.Siguiente()) - 0.5) * A);
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      const double sx = static_cast<double>(static_cast<Extendido>(acumulado) + x);
      const double sy = static_cast<double>(static_cast<Extendido>(columnas[static_cast<std::size_t>(x)]) + y);
      if (PosicionDentro(sx, m->Ancho() - 1) && PosicionDentro(sy, m->Alto() - 1))
        m->Muestra(PixelMasCercano(sx), PixelMasCercano(sy), x, y, x, y);
    }
  }
  return Llamada::Hecha;
}

Llamada RotateCastCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double angle, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                       int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const double t = static_cast<double>(static_cast<Extendido>(angle) * imagen::kPiLibreria / 180);
  const double c = static_cast<double>(std::cos(static_cast<Extendido>(t)));
  // The negated angle goes with the signs used below. At 90 degrees s is −1, and the pixel one to
  // the right of the centre reads from one row below it.
  const double s = static_cast<double>(std::sin(-static_cast<Extendido>(t)));
  const double cx = static_cast<double>((static_cast<Extendido>(width) - 1) / 2);
  const double cy = static_cast<double>((static_cast<Extendido>(height) - 1) / 2);
  const bool borrarAlfa = useAlpha == -1 && keepTransparency == 1;
  for (int32_t y = 0; y < m->Alto(); ++y)
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      // Clearing has to come before the range test, because pixels whose source falls outside
      // leave the loop body there and would otherwise keep their old alpha.
      if (borrarAlfa) m->destino(3, x, y) = 0;
      const Extendido dx = x - static_cast<Extendido>(cx), dy = y - static_cast<Extendido>(cy);
      const double sx = static_cast<double>(c * dx + cx + s * dy);
      const double sy = static_cast<double>(c * dy + cy - s * dx);
      // The range test uses the rounded position, so −0.4 still counts as column 0.
      const int32_t ix = PixelMasCercano(sx), iy = PixelMasCercano(sy);
      if (ix < 0 || ix > m->Ancho() - 1 || iy < 0 || iy > m->Alto() - 1) continue;
      m->Muestra(ix, iy, x, y, x, y);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
