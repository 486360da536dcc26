/*
 * Squeezes a picture by a uniform scale, an elliptical fit, a trapezoid or a radial pull about the
 * centre. The exported calls for the first three pick an axis and hand over to one shared routine
 * per shape. That routine opens a distortion frame, computes a target position for each source
 * pixel and writes forward through AplastarLlevar. Several source pixels can therefore land on one
 * target pixel, where the last in loop order is written last, and targets on which none lands are
 * not written by these loops. The radial form goes backward instead and computes a source position
 * for each pixel it writes.
 */
#include <cmath>
#include <cstdlib>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

// The forward map: source pixel (x, y), composed over the background at (x, y),
// written at the rounded target position.
void AplastarLlevar(const MarcoDistorsion& m, int32_t x, int32_t y, double tx, double ty) {
  // The three coordinate pairs are source, background and target, in that order. Swapping the
  // first and last would turn the forward map into a backward one.
  m.Muestra(x, y, x, y, PixelMasCercano(tx), PixelMasCercano(ty));
}

// Moves each position t along the axis to k·L + f·t, which leaves the middle in place and brings
// both ends in by k·L. The sign of the amount is dropped.
Llamada AplastarEscala(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha, EjeDistorsion eje) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  // Widening to 64 bits first lets the most negative 32-bit amount have an absolute value.
  const Extendido cantidad = std::llabs(static_cast<int64_t>(amount));
  // Amount 25 on a last index of 100 gives k = 0.25 and f = 0.5, so 0 goes to 25, 50 stays and 100
  // goes to 75. At 50 f is 0 and everything falls on the middle. Above 50 f is negative and the
  // picture comes out mirrored.
  const double k = static_cast<double>(cantidad / 100), f = static_cast<double>(1 - cantidad * 2 / 100);
  const int32_t Wm = m->Ancho() - 1, Hm = m->Alto() - 1;
  if (eje == EjeDistorsion::Filas) {
    for (int32_t y = 0; y <= Hm; ++y)
      for (int32_t x = 0; x <= Wm; ++x) {
        const double tx = static_cast<double>(static_cast<Extendido>(k) * Wm + static_cast<Extendido>(f) * x);
        // Positions outside the picture are dropped, not moved to the edge. Amount 150 on a last
        // index of 100 sends x = 0 to 150, so that pixel is not drawn.
        if (PosicionDentro(tx, Wm)) AplastarLlevar(*m, x, y, tx, y);
      }
  } else {
    for (int32_t x = 0; x <= Wm; ++x)
      for (int32_t y = 0; y <= Hm; ++y) {
        const double ty = static_cast<double>(static_cast<Extendido>(k) * Hm + static_cast<Extendido>(f) * y);
        if (PosicionDentro(ty, Hm)) AplastarLlevar(*m, x, y, x, ty);
      }
  }
  return Llamada::Hecha;
}

// The ellipse fit along one axis; `largo` is the axis the lines run along (their
// pixels), `ancho` the axis the lines are stacked on.
Llamada AplastarElipse(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha, EjeDistorsion eje) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t Wm = m->Ancho() - 1, Hm = m->Alto() - 1;
  // Rows: lines are rows (pixels along x), stacked along y. Columns: exchanged.
  const bool filas = eje == EjeDistorsion::Filas;
  const int32_t Lm = filas ? Wm : Hm;  // along a line
  const int32_t Sm = filas ? Hm : Wm;  // across the lines
  const double s = amount / 10.0;
  double a, b;
  // Amount 10 is the turning point. Below it the half-axis a across the lines grows with the
  // amount, and from it on the half-axis b along them shrinks. With Lm = 100 and Sm = 101, amount
  // 5 gives a = 25 and b = 49, while amount 15 gives a = 50.5 and b = 23.75. A negative amount
  // makes a negative, which reverses the stacking order of the lines.
  if (s < 1) {
    a = static_cast<double>((static_cast<Extendido>(Sm) - 1) * s / 2);
    b = static_cast<double>(static_cast<Extendido>(Lm) / 2 - 1);
  } else {
    a = static_cast<double>(static_cast<Extendido>(Sm) / 2);
    b = static_cast<double>((static_cast<Extendido>(Lm) - 1) * (2 - static_cast<Extendido>(s)) / 2 - 1);
  }
  const double cl = Lm / 2.0, cs = Sm / 2.0, e = (static_cast<double>(Sm) - 1) / 2;
  // Rows use every column but the last; columns use every row.
  const int32_t ultimoPixel = filas ? m->Ancho() - 2 : Hm;
  for (int32_t j = 0; j <= Sm; ++j) {
    double q = 0;
    // Amount 0 makes a zero. Keeping q at 0 avoids dividing by it and gives every line a half
    // length of 0.
    if (a != 0) {
      const Extendido t = (j - static_cast<Extendido>(cs)) / a;
      q = static_cast<double>(1 - t * t);
    }
    // Lines farther than a from the middle lie outside the ellipse and are left out. With Sm = 101
    // and a = 25 the lines from 26 to 75 are drawn. The test also keeps a negative value out of
    // the square root.
    if (q < 0) continue;
    // Half the ellipse's chord at this line: b at the middle, falling to 0 where the line reaches
    // the half-axis.
    const double r = static_cast<double>(static_cast<Extendido>(b) * std::sqrt(static_cast<Extendido>(q)));
    const double inicio = cl - r;
    // Fits Lm − 1 steps into the chord, so pixel 0 starts at cl − r and pixel Lm − 1 ends at cl +
    // r, before the half-pixel shift added below.
    const double g = static_cast<double>(2 * static_cast<Extendido>(r) / (static_cast<Extendido>(Lm) - 1));
    // The line's own position is limited rather than dropped. With a = Sm/2, line Sm − 1 works out
    // at Sm + 0.5, past the last index, and would otherwise be lost.
    const double tj = PosicionLimitada(
        static_cast<double>(cs + 0.5L + static_cast<Extendido>(a) * (j - static_cast<Extendido>(e)) / e), Sm);
    for (int32_t i = 0; i <= ultimoPixel; ++i) {
      const double ti = static_cast<double>(inicio + 0.5L + static_cast<Extendido>(g) * i);
      if (!PosicionDentro(ti, Lm)) continue;
      if (filas)
        AplastarLlevar(*m, i, j, ti, tj);
      else
        AplastarLlevar(*m, j, i, tj, ti);
    }
  }
  return Llamada::Hecha;
}

// Insets both ends of line j by o and spreads its pixels evenly between o and Lm − o. For a
// positive amount the inset grows with j, so the last line is the shortest. For a negative one it
// is the first.
Llamada AplastarTrapecio(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                         int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                         uint8_t composeMode, int16_t useAlpha, EjeDistorsion eje) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t Wm = m->Ancho() - 1, Hm = m->Alto() - 1;
  const bool filas = eje == EjeDistorsion::Filas;
  const int32_t Lm = filas ? Wm : Hm, Sm = filas ? Hm : Wm;
  double k = static_cast<double>(std::llabs(static_cast<int64_t>(amount)));
  // A factor of 1 would make 1 − 1/k zero and give no inset at all. With 1.333 the narrowest line
  // loses about a quarter of its length.
  if (k == 1) k = 1.333f;
  // Inset per line, chosen so that the narrowest line keeps 1/k of the length. With k = 2, Lm =
  // 100 and Sm = 50 it is 0.5, so the far line has o = 25 and runs from 25 to 75. Amount 0 is
  // handled apart because of the division and gives no inset.
  const double mm =
      k == 0 ? 0 : static_cast<double>(std::fabs((1 - 1 / static_cast<Extendido>(k)) * Lm / (2 * static_cast<Extendido>(Sm))));
  for (int32_t j = 0; j <= Sm; ++j) {
    const double o = static_cast<double>(static_cast<Extendido>(mm) * (amount > 0 ? j : Sm - j));
    const double g = static_cast<double>((Lm - 2 * static_cast<Extendido>(o)) / Lm);
    for (int32_t i = 0; i <= Lm; ++i) {
      // Both forms describe the same line, one measured from its start and the other from its end,
      // so they differ only in rounding.
      const double t = amount > 0
                           ? static_cast<double>(o + static_cast<Extendido>(g) * i)
                           : static_cast<double>(Lm - static_cast<Extendido>(o) - static_cast<Extendido>(g) * (Lm - i));
      if (!PosicionDentro(t, Lm)) continue;
      if (filas)
        AplastarLlevar(*m, i, j, t, j);
      else
        AplastarLlevar(*m, j, i, j, t);
    }
  }
  return Llamada::Hecha;
}

}  // namespace

// Shortens the rows about the middle column; each pixel stays in its row.
Llamada SquashHZCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha) {
  return AplastarEscala(source, target, background, width, height, amount, fillColor, keepTransparency, composeMode,
                        useAlpha, EjeDistorsion::Filas);
}

Llamada SquashVTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha) {
  return AplastarEscala(source, target, background, width, height, amount, fillColor, keepTransparency, composeMode,
                        useAlpha, EjeDistorsion::Columnas);
}

// Lines are rows here, so the amount first opens the ellipse in height and then narrows it in
// width.
Llamada SquashEllipseHZCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                            int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                            uint8_t composeMode, int16_t useAlpha) {
  return AplastarElipse(source, target, background, width, height, amount, fillColor, keepTransparency, composeMode,
                        useAlpha, EjeDistorsion::Filas);
}

Llamada SquashEllipseVTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                            int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                            uint8_t composeMode, int16_t useAlpha) {
  return AplastarElipse(source, target, background, width, height, amount, fillColor, keepTransparency, composeMode,
                        useAlpha, EjeDistorsion::Columnas);
}

// A positive amount narrows the picture toward the last row, a negative one toward the first.
Llamada SquashABCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha) {
  return AplastarTrapecio(source, target, background, width, height, amount, fillColor, keepTransparency,
                          composeMode, useAlpha, EjeDistorsion::Filas);
}

// A positive amount shortens the columns toward the last column, a negative one toward the first.
Llamada SquashLRCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha) {
  return AplastarTrapecio(source, target, background, width, height, amount, fillColor, keepTransparency,
                          composeMode, useAlpha, EjeDistorsion::Columnas);
}

Llamada SquashSqueezeCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t Wm = m->Ancho() - 1, Hm = m->Alto() - 1;
  const double P = amount, cx = Wm / 2.0, cy = Hm / 2.0;
  for (int32_t y = 0; y <= Hm; ++y)
    for (int32_t x = 0; x <= Wm; ++x) {
      const Extendido ex = cx - static_cast<Extendido>(x), ey = cy - static_cast<Extendido>(y);
      const double d = static_cast<double>(std::sqrt(ex * ex + ey * ey));
      // The source radius is √(P·d). With P = 100, a pixel at distance 25 reads from radius 50 and
      // one at distance 100 from radius 100. Inside radius P the source is read farther out, which
      // draws the picture inward, and beyond P it is read nearer the centre.
      const double r = static_cast<double>(imagen::RaizLibreria(static_cast<Extendido>(P) * d));
      const double theta = imagen::PolarAngle(static_cast<double>(ey), static_cast<double>(ex));
      const double sx = static_cast<double>(cx + r * std::cos(static_cast<Extendido>(theta)));
      const double sy = static_cast<double>(cy + r * std::sin(static_cast<Extendido>(theta)));
      // Written at the mirrored column; the background is read at (x, y).
      m->MuestraDentro(sx, sy, x, y, Wm - x, y);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
