/*
 * Distorts a picture in polar coordinates around a given centre. Each effect takes a target
 * pixel's angle and distance from the centre, changes one or both, and turns the result back into
 * a source position to sample. SwirlCALC and StarsCALC supply only that change and leave the walk
 * to PolaresRecorrer. LensEffectCAL and FluttingCAL loop over the pixels themselves, the first
 * because it reads, composes and writes the pixel directly, the second because it covers a smaller
 * area in single precision.
 */
#include <cmath>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

constexpr Extendido kPiPolares = imagen::kPiLibreria;

// Every target pixel with its offsets from (cx, cy) and its distance from there;
// origen(dx, dy, r, sx, sy) sets the source position sampled for it.
template <class F>
void PolaresRecorrer(const MarcoDistorsion& m, double cx, double cy, F&& origen) {
  // Nothing is preset here for sx and sy, so the callback has to assign both for each pixel.
  RecorrerDestino(m, [&](int32_t x, int32_t y, double& sx, double& sy) {
    const double dx = static_cast<double>(x - static_cast<Extendido>(cx));
    const double dy = static_cast<double>(y - static_cast<Extendido>(cy));
    const double r = static_cast<double>(std::sqrt(static_cast<Extendido>(dy) * dy + static_cast<Extendido>(dx) * dx));
    origen(dx, dy, r, sx, sy);
  });
}

}  // namespace

Llamada LensEffectCAL(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double radius, int32_t centerX, int32_t centerY, int32_t fillColor,
                      const uint8_t& keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const Extendido mx = (static_cast<Extendido>(width) - 1) / 2, my = (static_cast<Extendido>(height) - 1) / 2;
  const double R = static_cast<double>(std::sqrt(mx * mx + my * my));
  // The radius is a fraction of R, half the picture's diagonal: R = 100 and radius = 0.5 reach 50
  // pixels. A negative radius leaves no pixel within reach.
  const Extendido alcance = static_cast<Extendido>(radius) * R;
  for (int32_t y = 0; y < m->Alto(); ++y)
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      int16_t v[4];
      // v starts as the source's own pixel, so a pixel beyond the reach, or one whose sample is
      // turned down below, is written with its source values.
      LeerPixel(m->origen, x, y, v);
      // Direction and distance are taken from one pixel right of and below the centre.
      const double dx = static_cast<double>(static_cast<Extendido>(x) - centerX - 1);
      const double dy = static_cast<double>(static_cast<Extendido>(y) - centerY - 1);
      const double theta = imagen::ArcTan2(dy, dx);
      const double r = static_cast<double>(std::sqrt(static_cast<Extendido>(dy) * dy + static_cast<Extendido>(dx) * dx));
      if (r <= alcance) {
        // Samples lie nearer the centre than the pixel, which magnifies the middle: with a reach
        // of 50, r = 25 gives 101 * 25 / 201, about 12.6. At r = 50 the result is 50 again, so
        // there is no jump at the rim.
        const double rp = static_cast<double>((4 * static_cast<Extendido>(r) + 1) * r /
                                              (4 * static_cast<Extendido>(R) * radius + 1));
        const double sx = static_cast<double>(std::cos(static_cast<Extendido>(theta)) * rp + centerX);
        const double sy = static_cast<double>(std::sin(static_cast<Extendido>(theta)) * rp + centerY);
        // The last condition leaves a thin ring inside the rim undistorted: with a reach of 50,
        // only samples nearer than 48 are used.
        if (PosicionDentro(sx, m->Ancho() - 1) && PosicionDentro(sy, m->Alto() - 1) && rp < alcance - 2) {
          const int32_t ix = PixelMasCercano(sx), iy = PixelMasCercano(sy);
          LeerPixel(m->origen, ix, iy, v);
          m->composicion.Componer(m->origen, ix, iy, x, y, v);
        }
      }
      EscribirPixel(m->destino, x, y, v);
    }
  return Llamada::Hecha;
}

Llamada FluttingCAL(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                    int32_t height, double amplitude, double centerX, double centerY, int32_t fillColor,
                    uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const int32_t A = imagen::AEntero<int32_t>(amplitude);
  // Integer half of the shorter side's last index; together with A it sets the wavelength below.
  const int32_t h = std::min(m->Ancho() - 1, m->Alto() - 1) / 2;
  // Angle, radii and sample position are kept in single precision.
  for (int32_t x = 0; x < m->Ancho() - 1; ++x)
    for (int32_t y = 0; y < m->Alto() - 1; ++y) {
      const Extendido dx = x - static_cast<Extendido>(centerX), dy = y - static_cast<Extendido>(centerY);
      const float theta = static_cast<float>(imagen::ArcTan2(static_cast<double>(dy), static_cast<double>(dx)));
      const float r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
      // A is both the depth and the frequency of the rings: A = 5 and h = 100 give waves 20 pixels
      // long that move the sample by up to 5 pixels along the radius. The phase of -1 makes rp
      // negative near the centre for a positive A, so those samples come from the opposite side.
      const float rp = static_cast<float>(r + A * std::sin(2 * kPiPolares * r * A / h - 1));
      const float sx = static_cast<float>(std::cos(static_cast<Extendido>(theta)) * rp + centerX);
      const float sy = static_cast<float>(std::sin(static_cast<Extendido>(theta)) * rp + centerY);
      // The loops end one short of the last column and row, so this call is not made for them.
      m->MuestraDentro(sx, sy, x, y, x, y);
    }
  return Llamada::Hecha;
}

Llamada SwirlCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                  int32_t height, double twist, double centerX, double centerY, int32_t fillColor,
                  uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  // A twist of 0 still runs the whole pass, with a turn too small to notice.
  const double T = twist == 0 ? 1e-08 : twist;
  const Extendido wm = static_cast<Extendido>(width) - 1, hm = static_cast<Extendido>(height) - 1;
  const double D = static_cast<double>(std::sqrt(wm * wm + hm * hm));
  // Only the sine term carries the sign: a negative twist also mirrors about the centre row.
  const int signo = T < 0 ? -1 : 1;
  PolaresRecorrer(*m, centerX, centerY, [&](double dx, double dy, double r, double& sx, double& sy) {
    // The turn grows evenly with distance and reaches T radians at one full diagonal: T = 3, D =
    // 500 and r = 250 turn by 1.5. The distance itself is unchanged, so circles around the centre
    // map onto themselves.
    const double angulo = static_cast<double>(imagen::ArcTan2(dy, dx) + static_cast<Extendido>(T) * (r / D));
    sx = static_cast<double>(std::cos(static_cast<Extendido>(angulo)) * r + centerX);
    sy = static_cast<double>(static_cast<Extendido>(signo) * r * std::sin(static_cast<Extendido>(angulo)) + centerY);
  });
  return Llamada::Hecha;
}

Llamada StarsCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                  int32_t height, double factor, double centerX, double centerY, int32_t fillColor,
                  uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const Extendido ex = static_cast<Extendido>(width) - 1 - centerX, ey = static_cast<Extendido>(height) - 1 - centerY;
  // The distance from the centre to the bottom right corner, not to the farthest one; an
  // off-centre point can have pixels with r above M.
  const double M = static_cast<double>(std::sqrt(ex * ex + ey * ey));
  PolaresRecorrer(*m, centerX, centerY, [&](double dx, double dy, double r, double& sx, double& sy) {
    // The angle scale is in tenths, with 0.1 as a single.
    const double angulo = static_cast<double>(static_cast<Extendido>(factor) * imagen::ArcTan2(dy, dx) *
                                              static_cast<Extendido>(0.1f));
    // The geometric mean of M and r: M = 400 and r = 100 sample at 200. Pixels nearer than M look
    // outward, those beyond it look inward, and r = M stays in place.
    const double rp = static_cast<double>(imagen::RaizLibreria(static_cast<Extendido>(M) * r));
    sx = static_cast<double>(std::cos(static_cast<Extendido>(angulo)) * rp + centerX);
    sy = static_cast<double>(std::sin(static_cast<Extendido>(angulo)) * rp + centerY);
  });
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
