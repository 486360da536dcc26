/*
 * Distorts pictures by working backwards: for each target pixel it computes the source position to
 * show there, and passes the nearest source pixel to the frame's Muestra.
 * MarcoDistorsion::Preparar comes first, since it takes the images, fill colour and composition
 * options, and a failed preparation refuses the call. The three routines differ in the position
 * formula and in the treatment of positions outside the picture: two skip them, the noise-driven
 * one pulls them to the edge.
 */
#include <cmath>

#include "imaging/dalvo/Campos.h"
#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

namespace {
constexpr Extendido kPiVidrios = imagen::kPiLibreria;
// The displacement of a glass cell's sample, in pixels.
constexpr Extendido kVidriosDesplazamiento = 16;

// Grows without bound near odd multiples of 90°, which is what tears the picture at cell borders.
Extendido VidriosTangente(Extendido t) { return std::sin(t) / std::cos(t); }
}  // namespace

// The push repeats every n pixels because q is π / n. With n = 40 it is 0 at the centre, 16 pixels
// at u = 10, where the tangent is 1, and enormous near u = 20. Samples thrown outside the picture
// there are skipped.
Llamada SquareGlassCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                        int32_t height, double cellSize, uint8_t rotated, int32_t fillColor, uint8_t keepTransparency,
                        uint8_t composeMode, int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  if (!m) return Llamada::Rechazada;
  const int32_t n = imagen::AEntero<int32_t>(cellSize);
  const double q = static_cast<double>(kPiVidrios / n);
  const double c = static_cast<double>(std::cos(kPiVidrios / 4));
  const int32_t cx = (m->Ancho() - 1) / 2, cy = (m->Alto() - 1) / 2;
  for (int32_t x = 0; x < m->Ancho(); ++x)
    for (int32_t y = 0; y < m->Alto(); ++y) {
      const int32_t u = x - cx, v = y - cy;
      double sx, sy;
      if (rotated == 0) {
        sx = static_cast<double>(cx + (u + kVidriosDesplazamiento * VidriosTangente(static_cast<Extendido>(q) * u)));
        sy = static_cast<double>(cy + (v + kVidriosDesplazamiento * VidriosTangente(static_cast<Extendido>(q) * v)));
      } else {
        // Cells on the diagonal grid: the same push in coordinates turned by 45°.
        const double a = static_cast<double>(static_cast<Extendido>(v + u) * c);
        const double b = static_cast<double>(static_cast<Extendido>(v - u) * c);
        const double ap =
            static_cast<double>(a + kVidriosDesplazamiento * VidriosTangente(static_cast<Extendido>(q) * a));
        const double bp =
            static_cast<double>(b + kVidriosDesplazamiento * VidriosTangente(static_cast<Extendido>(q) * b));
        // Turns back by 45°. Since c² is one half, an undisplaced point returns to itself: u = 3
        // and v = 5 give a = 8c and b = 2c, then 6c² = 3 and 10c² = 5.
        sx = static_cast<double>(cx + (static_cast<Extendido>(ap) - bp) * c);
        sy = static_cast<double>(cy + (static_cast<Extendido>(bp) + ap) * c);
      }
      if (PosicionDentro(sx, m->Ancho() - 1) && PosicionDentro(sy, m->Alto() - 1))
        m->Muestra(PixelMasCercano(sx), PixelMasCercano(sy), x, y, x, y);
    }
  return Llamada::Hecha;
}

// Smooth noise gives each pixel an angle, and the sample is taken on a circle of radius n whose
// centre lies n rows below the pixel. The sample therefore moves up to n sideways and 0 to 2n
// down. The same n stretches the noise, so a larger scale gives both wider figures and longer
// shifts.
Llamada FigureGlassCALC(const Imagen& source, const Imagen& target, const Imagen& background,
                        const VistaArreglo<const int32_t>& permutation, int32_t width, int32_t height, double scale,
                        int32_t /*reserved*/, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                        int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::ModoPositivo);
  const auto P = TablaPermutacionValida(permutation);
  if (!m || !P) return Llamada::Rechazada;
  const int32_t n = imagen::AEntero<int32_t>(scale);
  auto& generador = GeneradorDalvo();
  const int32_t ultimaX = m->Ancho() - 1, ultimaY = m->Alto() - 1;
  for (int32_t y = 0; y < m->Alto(); ++y)
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      // The noise's third coordinate is a draw after reseeding with −1: always the same.
      const int32_t z = imagen::AEntero<int32_t>(generador.Siguiente(-1.0f));
      const double N = Noise3D(*P, static_cast<double>(static_cast<Extendido>(x) / n),
                               static_cast<double>(static_cast<Extendido>(y) / n), z);
      // The mask keeps the index within 0..255, even for a negative number, so the angle stays
      // below a full turn. Noise 0 gives 127, almost half a turn and hardly any shift; noise −1
      // gives 0 and the full 2n downwards.
      const int32_t w = imagen::AEntero<int32_t>((static_cast<Extendido>(N) + 1) * 127) & 255;
      const double theta = static_cast<double>(2 * kPiVidrios * w / 256);
      double sx = static_cast<double>(x + static_cast<Extendido>(n) * std::sin(static_cast<Extendido>(theta)));
      double sy = static_cast<double>(y + n * (std::cos(static_cast<Extendido>(theta)) + 1));
      // Clamping gives every target pixel a sample, so the edge rows and columns are smeared
      // outwards.
      sx = sx < 0 ? 0 : sx > ultimaX ? ultimaX : sx;
      sy = sy < 0 ? 0 : sy > ultimaY ? ultimaY : sy;
      m->Muestra(PixelMasCercano(sx), PixelMasCercano(sy), x, y, x, y);
    }
  return Llamada::Hecha;
}

// Scales about a point near the middle by reading at distance r / k. At zoom 200 a pixel 40 away
// shows what lies 20 away, so the picture grows; at zoom 50 it shows what lies 80 away.
Llamada MinMagCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                   int32_t height, double zoom, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                   int16_t useAlpha) {
  imagen::ModoAritmetico();
  const auto m = MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                           composeMode, useAlpha, PasoTono::AlComponer);
  if (!m) return Llamada::Rechazada;
  const double k = static_cast<double>(static_cast<Extendido>(zoom) / 100);
  const Extendido Wm = static_cast<Extendido>(width) - 1, Hm = static_cast<Extendido>(height) - 1;
  const Extendido ex = Wm - Wm / 2, ey = Hm - Hm / 2;
  const double R = static_cast<double>(std::sqrt(ex * ex + ey * ey));
  // One pixel before the middle on both axes.
  const double cx = static_cast<double>(Wm / 2 - 1), cy = static_cast<double>(Hm / 2 - 1);
  // Stops before the division by k · R for a zoom of zero or less and for a single-pixel picture,
  // whose R is 0. The alpha clearing below is then skipped too.
  if (!(static_cast<Extendido>(k) * R > 0)) return Llamada::Hecha;
  const bool borrarAlfa = useAlpha == -1 && keepTransparency == 1;
  for (int32_t y = 0; y < m->Alto(); ++y)
    for (int32_t x = 0; x < m->Ancho(); ++x) {
      // Done before sampling, so pixels left without a sample, such as the border around a reduced
      // picture, end with alpha 0.
      if (borrarAlfa) m->destino(3, x, y) = 0;
      const double dx = static_cast<double>(x - static_cast<Extendido>(cx));
      const double dy = static_cast<double>(y - static_cast<Extendido>(cy));
      const double theta = imagen::ArcTan2(dy, dx);
      const double r = static_cast<double>(std::sqrt(static_cast<Extendido>(dx) * dx + static_cast<Extendido>(dy) * dy));
      // R cancels out apart from rounding, leaving r / k.
      const double rp = static_cast<double>(static_cast<Extendido>(R) * r / (static_cast<Extendido>(k) * R));
      const double sx = static_cast<double>(std::cos(static_cast<Extendido>(theta)) * rp + cx);
      const double sy = static_cast<double>(std::sin(static_cast<Extendido>(theta)) * rp + cy);
      if (PosicionDentro(sx, m->Ancho() - 1) && PosicionDentro(sy, m->Alto() - 1))
        m->Muestra(PixelMasCercano(sx), PixelMasCercano(sy), x, y, x, y);
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
