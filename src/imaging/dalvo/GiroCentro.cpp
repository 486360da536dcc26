/*
 * Turns pixels about a centre, either a whole disc by one angle or each pixel by its own random
 * angle. Both effects work backwards: for a target pixel the shared map finds the source position,
 * so the target has no holes from rounding. The disc effect walks the pixels itself to apply its
 * limits, while the random one hands a position callback to the common target walk.
 */
#include <cmath>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

// Inverse rotation about (cx, cy) by cosine c and sine s.
struct GiroCentroMapa {
  double cx, cy;
  // For c = 0, s = 1 and centre (10, 10), target (13, 10) reads source (10, 7).
  void Origen(double c, double s, int32_t x, int32_t y, double& sx, double& sy) const {
    const Extendido dx = x - static_cast<Extendido>(cx), dy = y - static_cast<Extendido>(cy);
    sx = static_cast<double>(c * dx + cx + s * dy);
    sy = static_cast<double>(c * dy + cy - s * dx);
  }
};

}  // namespace

Llamada RotateCircleCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                         int32_t height, double angle, double centerX, double centerY, int32_t fillColor,
                         uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const double grado = static_cast<double>(static_cast<Extendido>(imagen::kPiLibreria) / 180);
  // The angle is in degrees: 90 becomes about 1.5708. The sine below takes −t, so a positive angle
  // turns the opposite way to a positive one in the random effect.
  const double t = static_cast<double>(static_cast<Extendido>(grado) * angle);
  const double c = static_cast<double>(std::cos(static_cast<Extendido>(t)));
  const double s = static_cast<double>(std::sin(-static_cast<Extendido>(t)));
  // The disc's radius: half the width, or half the height in whole pixels when smaller.
  double rad = static_cast<double>((static_cast<Extendido>(width) - 1) / 2);
  // Integer division drops the half: height 100 gives 49, while width 100 gives 49.5. The radius
  // depends on the picture's size alone, not on where the centre lies.
  const int32_t mitadAlto = (height - 1) / 2;
  if (mitadAlto < rad) rad = mitadAlto;
  const double rad2 = static_cast<double>(static_cast<Extendido>(rad) * rad);
  const GiroCentroMapa mapa{centerX, centerY};
  const double hw = static_cast<double>((static_cast<Extendido>(width) - 1) / 2);
  // A centre away from the middle moves the visited columns with it; out-of-range
  // bounds become the integer-indefinite, which leaves at most the width's span.
  const int64_t desde = imagen::AEntero<int32_t>(static_cast<Extendido>(centerX) - hw);
  // With width 201 and centre 100 the visited columns are 0 to 199; the last column gets no
  // sample. The 64-bit counter can step past a bound at the 32-bit maximum.
  const int64_t hasta = imagen::AEntero<int32_t>(static_cast<Extendido>(hw) + centerX - 1);
  for (int32_t y = 0; y < m->Alto(); ++y)
    for (int64_t xl = desde; xl <= hasta; ++xl) {
      if (xl < 0 || xl > m->Ancho() - 1) continue;
      const int32_t x = static_cast<int32_t>(xl);
      double sx, sy;
      mapa.Origen(c, s, x, y, sx, sy);
      const int32_t ix = PixelMasCercano(sx), iy = PixelMasCercano(sy);
      if (ix < 0 || ix > m->Ancho() - 1 || iy < 0 || iy > m->Alto() - 1) continue;
      const Extendido ex = ix - static_cast<Extendido>(centerX), ey = iy - static_cast<Extendido>(centerY);
      // The distance is measured at the rounded source pixel, not at the target, so the disc's rim
      // follows the rounding. The negated comparison also skips a NaN distance.
      if (!(static_cast<double>(ex * ex + ey * ey) <= rad2)) continue;
      m->Muestra(ix, iy, x, y, x, y);
    }
  return Llamada::Hecha;
}

Llamada StirCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                 int32_t height, double amount, double centerX, double centerY, int32_t fillColor,
                 uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const Extendido grado = static_cast<double>(static_cast<Extendido>(imagen::kPiLibreria) / 180);
  // The amount is made a whole number before use, so fractions of it do not reach the angle.
  const int16_t a = imagen::AEntero<int16_t>(amount);
  const GiroCentroMapa mapa{centerX, centerY};
  // The generator is held by reference, so every draw advances its state, and the outcome depends
  // on the order in which pixels are visited.
  auto& generador = GeneradorDalvo();
  RecorrerDestino(*m, [&](int32_t x, int32_t y, double& sx, double& sy) {
    const double u = generador.Siguiente();
    // With a = 10 and u = 0.5 the pixel turns by 20 degrees. The turn is about the common centre,
    // so the displacement grows with the distance from it.
    const double phi = static_cast<double>(a * (4 * static_cast<Extendido>(u)) * grado);
    const double c = static_cast<double>(std::cos(static_cast<Extendido>(phi)));
    const double s = static_cast<double>(std::sin(static_cast<Extendido>(phi)));
    mapa.Origen(c, s, x, y, sx, sy);
  });
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
