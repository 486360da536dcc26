/*
 * Wraps a picture round a column whose outline is given per row by two tables, left edge and
 * width. Half of the source columns, starting at the offset, are spread across each row's span by
 * a cosine, which crowds them near the edges as on a turned cylinder. Each source pixel is read,
 * composed with the background and then written to the target.
 */
#include <cmath>

#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

Llamada WrapperEllipseCALC(const Imagen& source, const Imagen& target, const Imagen& background,
                           const VistaArreglo<const double>& leftEdge, const VistaArreglo<const double>& spanWidth,
                           int32_t width, int32_t height, int16_t offset, int32_t fillColor, uint8_t flipRows,
                           uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t H1 = m->Alto() - 1, W1 = m->Ancho() - 1;
  // Table row j is the j-th entry from each table's own lower bound.
  const int32_t inferiorBorde = imagen::ArrayLowerBound(&leftEdge, 1);
  const int32_t inferiorAncho = imagen::ArrayLowerBound(&spanWidth, 1);
  const auto borde = imagen::Lista<const double>::Enlazar(leftEdge, inferiorBorde,
                                                           static_cast<int32_t>(int64_t{inferiorBorde} + H1));
  const auto tramo = imagen::Lista<const double>::Enlazar(spanWidth, inferiorAncho,
                                                           static_cast<int32_t>(int64_t{inferiorAncho} + H1));
  // The upper index narrowed above can wrap, so the sum is tested again in 64 bits. A picture
  // without rows needs no table.
  if (H1 >= 0 && (!borde || !tramo || int64_t{inferiorBorde} + H1 > INT32_MAX ||
                  int64_t{inferiorAncho} + H1 > INT32_MAX))
    return Llamada::Rechazada;
  // One column has no wrap scale: nothing is written.
  if (W1 <= 0) return Llamada::Hecha;
  const double freq = static_cast<double>(static_cast<Extendido>(imagen::kPiLibreria) * 2 / W1);
  const int32_t c = offset;
  const Extendido mitad = static_cast<Extendido>(W1) / 2;
  for (int32_t j = 0; j <= H1; ++j) {
    const double izquierda = (*borde)[inferiorBorde + j], ancho = (*tramo)[inferiorAncho + j];
    // The row serves for both reading and writing, so flipping turns the tables against the
    // picture, not the picture itself.
    const int32_t r = flipRows == 0 ? j : H1 - j;
    auto columna = [&](int32_t i) {
      if (i < 0 || i > W1) return;
      // With W1 = 100, c = 0, izquierda = 25 and ancho = 50, column 0 lands at 25, column 25 at 50
      // and column 50 at 75.
      const int32_t t0 = imagen::AEntero<int32_t>(W1 * (1 - std::cos(static_cast<Extendido>(i - c) * freq)) / 2);
      const int32_t t1 = imagen::AEntero<int32_t>(static_cast<Extendido>(ancho) * t0 / W1);
      const int32_t t = imagen::AEntero<int32_t>(static_cast<Extendido>(izquierda) + t1);
      int16_t v[4];
      LeerPixel(m->origen, i, r, v);
      // The background is taken at the unflipped table row.
      m->composicion.Componer(m->origen, i, r, i, j, v);
      // Neighbouring columns can land about π pixels apart when ancho equals W1; four written
      // pixels close that gap, and the next column overwrites the surplus.
      for (int64_t k = t; k <= int64_t{t} + 3 && k <= W1; ++k)
        if (k >= 0) EscribirPixel(m->destino, static_cast<int32_t>(k), r, v);
    };
    if (mitad + c < W1) {
      const int32_t hasta = imagen::AEntero<int32_t>(mitad + c);
      for (int32_t i = c; i <= hasta; ++i) columna(i);
    } else {
      // The half turn runs past the right side and resumes at column 0: W1 = 100 and c = 70 use 70
      // to 100, then 0 to 20. The cosine has period W1, so columns W1 and 0 meet at the same
      // place.
      for (int32_t i = c; i <= W1; ++i) columna(i);
      const int32_t hasta = imagen::AEntero<int32_t>(c - mitad);
      for (int32_t i = 0; i <= hasta; ++i) columna(i);
    }
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
