/*
 * Slants pictures by moving source pixels forward along rows or columns to a computed target
 * index. One routine squeezes lines into a parallelogram that stays inside the picture; the other
 * shears them by a shift that shrinks from line to line and drops what leaves the picture. The
 * exported functions only select the routine, axis and traversal. Traversal order matters in the
 * shear, because a carried target index corrects later pixels.
 */
#include <cstdlib>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {

// Each line is shrunk by s1 and shifted by s2 times its distance from the unshifted edge. Amounts
// 1 to 40 keep q between 1 and 20, and a smaller q slants more.
Llamada InclinarParalelogramo(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                              int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                              uint8_t composeMode, int16_t useAlpha, EjeDistorsion eje) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t Wm = m->Ancho() - 1, Hm = m->Alto() - 1;
  const bool filas = eje == EjeDistorsion::Filas;
  // 21 pairs with 20 and 40 with 1: the same strength slanting the other way.
  const Extendido q = amount > 20 ? 41 - static_cast<Extendido>(amount) : static_cast<Extendido>(amount);
  // On a 101 × 101 picture, amount 5 gives s1 = 0.8 and s2 = 0.2: row 0 fills 0 to 80 and row 100
  // fills 20 to 100. Amount 36 also gives q = 5, with those two rows exchanged.
  const double s1 = static_cast<double>(1 - 1 / q);
  const double s2 = static_cast<double>((filas ? static_cast<Extendido>(width) / height
                                               : static_cast<Extendido>(height) / width) /
                                        q);
  // Pixels move along the line axis (x for the horizontal slant); the other axis drives the shift.
  const int32_t Lm = filas ? Wm : Hm, Sm = filas ? Hm : Wm;
  for (int32_t i = 0; i <= Lm; ++i)
    for (int32_t j = 0; j <= Sm; ++j) {
      const int32_t x = filas ? i : j, y = filas ? j : i;
      // Amount 20 is the neutral setting, copied without composition. The formula would still
      // shrink lines by a twentieth, as it does for 21.
      if (amount == 20) {
        int16_t v[4];
        LeerPixel(m->origen, x, y, v);
        EscribirPixel(m->destino, x, y, v);
        continue;
      }
      const int32_t desde = amount > 20 ? Sm - j : j;
      const double t = PosicionLimitada(
          static_cast<double>(static_cast<Extendido>(s1) * i + static_cast<Extendido>(s2) * desde), Lm);
      // Because s1 is below 1, several source pixels can share a target index; i grows in the
      // outer loop, so the sample for the larger i comes last.
      const int32_t ti = PixelMasCercano(t);
      if (filas)
        m->Muestra(x, y, x, y, ti, y);
      else
        m->Muestra(x, y, x, y, x, ti);
    }
  return Llamada::Hecha;
}

// One shear: lines in the given order, pixels along each line ascending or
// descending, the running start lowered by `step` after each line.
struct InclinarCizalla {
  bool filas;             // rows move sideways (else columns up or down)
  bool lineasAscendentes;  // line order
  bool pixelesAscendentes;
  // Must be the opposite of pixelesAscendentes, as in every caller here: both pairings then give
  // the target total + i on the first line.
  bool inicioConLado;  // start = L + total (else total)
};

// The first line visited is shifted by the full total and the last by about 0; a negative amount
// shifts towards lower indices.
Llamada InclinarCizallar(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                         int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                         uint8_t composeMode, int16_t useAlpha, const InclinarCizalla& c) {
  const auto m = AbrirDistorsion(source, target, background, width, height, fillColor, keepTransparency,
                                 composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t Wm = m->Ancho() - 1, Hm = m->Alto() - 1;
  const int32_t L = c.filas ? Wm : Hm, S = c.filas ? Hm : Wm;
  // Amount 10 shifts the first line by the whole side L. With L = 100, S = 50 and amount 5, total
  // is 50 and paso 1, so line n is shifted by 50 − n.
  const double f = amount / 10.0;
  double total = 0, paso = 0;
  if (f != 0) {
    total = static_cast<double>(static_cast<Extendido>(L) * f);
    paso = static_cast<double>(static_cast<Extendido>(total) / S);
  }
  double inicio = c.inicioConLado ? static_cast<double>(L + static_cast<Extendido>(total)) : total;
  // The last target index, carried across lines for the whole call.
  int64_t p = imagen::AEntero<int32_t>(inicio);
  for (int32_t n = 0; n <= S; ++n) {
    const int32_t linea = c.lineasAscendentes ? n : S - n;
    for (int32_t k = 0; k <= L; ++k) {
      const int32_t i = c.pixelesAscendentes ? k : L - k;
      int64_t t = c.pixelesAscendentes ? imagen::AEntero<int32_t>(static_cast<Extendido>(inicio) + i)
                                       : imagen::AEntero<int32_t>(static_cast<Extendido>(inicio) - (L - i));
      if (std::llabs(t - p) > 1) t = t < 0 ? t + 1 : t - 1;
      // Stored before the range test, so targets outside the picture still count as the last
      // index.
      p = t;
      if (t < 0 || t > L) continue;
      const int32_t x = c.filas ? i : linea, y = c.filas ? linea : i;
      const int32_t ti = static_cast<int32_t>(t);
      if (c.filas)
        m->Muestra(x, y, x, y, ti, y);
      else
        m->Muestra(x, y, x, y, x, ti);
    }
    // Lowered once per line, after its pixels, so all pixels of a line share one start.
    inicio = static_cast<double>(static_cast<Extendido>(inicio) - paso);
  }
  return Llamada::Hecha;
}

}  // namespace

Llamada SquashSlantHZCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  return InclinarParalelogramo(source, target, background, width, height, amount, fillColor, keepTransparency,
                               composeMode, useAlpha, EjeDistorsion::Filas);
}

Llamada SquashSlantVTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  return InclinarParalelogramo(source, target, background, width, height, amount, fillColor, keepTransparency,
                               composeMode, useAlpha, EjeDistorsion::Columnas);
}

Llamada SquashSlantABCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  // Rows from the bottom up, pixels from right to left: the bottom row takes the full shift and
  // the top row about none.
  return InclinarCizallar(source, target, background, width, height, amount, fillColor, keepTransparency,
                          composeMode, useAlpha, {true, false, false, true});
}

Llamada SquashSlantBWCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  // The sign selects the pixel order and the matching start. The plain target, total + i, is the
  // same either way; only the one-index correction, which depends on the order, differs. Zero
  // counts as positive.
  const bool positivo = amount >= 0;
  return InclinarCizallar(source, target, background, width, height, amount, fillColor, keepTransparency,
                          composeMode, useAlpha, {true, true, positivo, !positivo});
}

Llamada SquashSlantLFCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  // Columns from the left, so the left one takes the full shift; a positive amount moves it to
  // higher y.
  return InclinarCizallar(source, target, background, width, height, amount, fillColor, keepTransparency,
                          composeMode, useAlpha, {false, true, true, false});
}

Llamada SquashSlantRTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha) {
  // Mirror of the previous case: the right column is visited first and takes the full shift, with
  // pixels walked from high y to low.
  return InclinarCizallar(source, target, background, width, height, amount, fillColor, keepTransparency,
                          composeMode, useAlpha, {false, false, false, true});
}

}  // namespace cimbra::dalvo
