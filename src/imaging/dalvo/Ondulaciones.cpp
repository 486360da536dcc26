/*
 * Distorts a picture by moving pixels along rows or columns. The entry points share one opening,
 * AbrirDistorsion, whose result gives them the picture size and the Muestra call that handles one
 * pixel; if it fails they return Rechazada before any pixel work. The two ripples differ only in
 * axis and run through OndasRizo, which squeezes lines about their middle by a sine. WavyCALC
 * shifts columns by a sine without scaling them, and RoundRectCALC narrows the top and bottom rows
 * along a circular arc.
 */
#include <cmath>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

constexpr Extendido kPiOndas = imagen::kPiLibreria;
// The scale factor that stands in for 0, a single.
constexpr double kEscalaMinimaOndas = 0.001f;

// One ripple: each line across the wave (a column for the horizontal ripple, a
// row for the vertical one) is scaled and shifted along itself by the sine of
// its index.
Llamada OndasRizo(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                  int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                  int16_t useAlpha, EjeDistorsion eje) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const bool columnas = eje == EjeDistorsion::Columnas;
  const Extendido wm = static_cast<Extendido>(width) - 1, hm = static_cast<Extendido>(height) - 1;
  const Extendido largo = columnas ? hm : wm, ancho = columnas ? wm : hm;
  // The amount sets depth and frequency together: a larger one gives shallower and more numerous
  // waves. With largo = 100 and amount = 10 the amplitude is 10 and ten half waves cross the
  // picture.
  const double amp = static_cast<double>(largo / amount);
  const double f = static_cast<double>(amount * kPiOndas / ancho);
  const int32_t lineas = columnas ? m->Ancho() : m->Alto(), ultimo = (columnas ? m->Alto() : m->Ancho()) - 1;
  for (int32_t i = 0; i < lineas; ++i) {
    const double off = static_cast<double>((1 + std::sin(static_cast<Extendido>(i) * f)) * amp);
    // Keeps the line centred: j = 0 goes to off and j = largo to largo - off. With largo = 100 and
    // off = 10, k is 0.8 and the line spans 10 to 90. Once off passes half the line, k turns
    // negative and the line is reversed.
    double k = static_cast<double>(1 - 2 * static_cast<Extendido>(off) / largo);
    // Happens when off is exactly half of largo; the line then shrinks to almost a point at its
    // middle.
    if (k == 0) k = kEscalaMinimaOndas;
    for (int32_t j = 0; j <= ultimo; ++j) {
      const double t = static_cast<double>(static_cast<Extendido>(j) * k + off);
      // Rows keep strictly right of column 0; columns may reach row 0.
      if (columnas ? !PosicionDentro(t, ultimo) : !(t > 0 && t <= ultimo)) continue;
      // The computed position goes into the last pair of arguments here, while WavyCALC puts its
      // own into the first pair.
      if (columnas)
        m->Muestra(i, j, i, j, i, PixelMasCercano(t));
      else
        m->Muestra(j, i, j, i, PixelMasCercano(t), i);
    }
  }
  return Llamada::Hecha;
}

}  // namespace

Llamada RippleHorzCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha) {
  return OndasRizo(source, target, background, width, height, amount, fillColor, keepTransparency, composeMode,
                   useAlpha, EjeDistorsion::Columnas);
}

Llamada RippleVertCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha) {
  return OndasRizo(source, target, background, width, height, amount, fillColor, keepTransparency, composeMode,
                   useAlpha, EjeDistorsion::Filas);
}

Llamada WavyCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const int32_t a = imagen::AEntero<int32_t>(amount);
  // Half the amount is the number of full waves, so an odd one ends on a half wave: 3 gives 1.5.
  // For 0 the division below yields infinity and f becomes 0, so columns of a wider picture shift
  // by the same amp.
  const double h = static_cast<double>(static_cast<Extendido>(a) / 2);
  double amp = static_cast<double>((static_cast<Extendido>(height) - 1) / 50);
  // The shift runs from 0 to twice amp: a height of 1001 gives amp 20 and shifts up to 40 rows,
  // while a height of 401 would give 8 and is raised to 10.
  if (amp < 10) amp = 10;
  const double f = static_cast<double>((2 * kPiOndas) / ((static_cast<Extendido>(width) - 1) / h));
  const int32_t ultima = m->Alto() - 1;
  for (int32_t x = 0; x < m->Ancho(); ++x) {
    const double off = static_cast<double>((1 + std::sin(static_cast<Extendido>(x) * f)) * amp);
    for (int32_t y = 0; y < m->Alto(); ++y) {
      // A shift that is not a number (a one-column picture) takes the last row.
      const double sy = PosicionLimitada(static_cast<double>(static_cast<Extendido>(off) + y), ultima);
      const int32_t iy = PixelMasCercano(sy);
      m->Muestra(x, iy, x, y, x, y);
    }
  }
  return Llamada::Hecha;
}

Llamada RoundRectCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double cornerRadius, int32_t fillColor, uint8_t keepTransparency,
                      uint8_t composeMode, int16_t useAlpha) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const Extendido wm = static_cast<Extendido>(width) - 1;
  const int32_t hm = height - 1;
  double rad = static_cast<double>(wm * cornerRadius);
  // Integer half of the last row index, so the top and bottom arcs do not run into each other. A
  // negative radius matches neither zone below and leaves e at 0.
  if (hm / 2 < rad) rad = hm / 2;
  for (int32_t y = 0; y < m->Alto(); ++y) {
    // The top zone counts from y + 1, the bottom one from the last row − y.
    double e = 0;
    if (y <= rad - 1) {
      const Extendido d = rad - (static_cast<Extendido>(y) + 1);
      // With rad = 10, row 0 has d = 9 and an inset of 10 - √19, about 5.64; row 9 has d = 0 and
      // no inset. In both zones d stays between 0 and rad, which keeps the root's argument from
      // going negative.
      e = static_cast<double>(rad - imagen::RaizLibreria(static_cast<Extendido>(rad) * rad - d * d));
    } else if (y >= hm - rad) {
      const Extendido d = rad - static_cast<Extendido>(hm - y);
      e = static_cast<double>(rad - imagen::RaizLibreria(static_cast<Extendido>(rad) * rad - d * d));
    }
    double k = static_cast<double>((wm - 2 * static_cast<Extendido>(e)) / wm);
    // A width of 21 with rad = 10 has e = 10 in the last row and so k = 0; the division by k below
    // needs another value.
    if (k == 0) k = kEscalaMinimaOndas;
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      const int32_t tx = imagen::AEntero<int32_t>((static_cast<Extendido>(x) + 1) * k + e);
      // Worked back from the whole column tx, so the sample fits the column really used. With wm =
      // 100 and e = 10, k is 0.8: x = 4 gives tx = 14 and sx = 4 / 0.8 - 1 = 4.
      const double sx = static_cast<double>((static_cast<Extendido>(tx) - e) / k - 1);
      if (tx < 0 || tx > m->Ancho() - 1 || !PosicionDentro(sx, m->Ancho() - 1)) continue;
      const int32_t ix = PixelMasCercano(sx);
      m->Muestra(ix, y, x, y, tx, y);
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
