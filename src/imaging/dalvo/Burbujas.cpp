/*
 * Moves pixels about in two ways. DiffuseCALCF trades each pixel with a randomly chosen partner,
 * and BublyCAL covers the picture with a grid of discs, each of which magnifies what lies at its
 * centre. Both use the generator returned by GeneradorDalvo: the first draws from it for each
 * pixel, while the second uses no random value but leaves it reseeded. The order of the draws
 * therefore decides the result of a diffusion.
 */
#include <algorithm>
#include <cmath>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

Llamada DiffuseCALCF(const Imagen& source, const Imagen& target, int32_t width, int32_t height, uint8_t pattern,
                     int16_t spreadX, int16_t spreadY, uint8_t wrap) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  // The spread is limited to the picture's side, and half of it is subtracted below to centre the
  // offsets: with spread 10, a draw of 0.2 gives 2 - 5 = -3.
  const int32_t rx = std::min<int32_t>(spreadX, W), ry = std::min<int32_t>(spreadY, H);
  const int32_t hx = imagen::AEntero<int32_t>(rx / 2.0L), hy = imagen::AEntero<int32_t>(ry / 2.0L);
  auto& generador = GeneradorDalvo();
  auto ajustar = [wrap](int64_t v, int32_t lado) -> int64_t {
    if (wrap == 0) return std::clamp<int64_t>(v, 0, lado - 1);
    // One correction by the side less one, as the wrap is defined.
    if (v < 0) return v + (lado - 1);
    // For a side of 100, -3 becomes 96 and 100 becomes 1, but 199 becomes 100, still outside, and
    // is dropped by the check in the loop.
    if (v > lado - 1) return v - (lado - 1);
    return v;
  };
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      // Both draws happen for every pixel, before the pattern is chosen and even if the pixel is
      // then skipped, so the sequence depends only on the picture's size.
      const double q = generador.Siguiente(), q2 = generador.Siguiente();
      int64_t sx, sy;
      if (pattern == 0) {
        sx = x + int64_t{imagen::AEntero<int32_t>(rx * static_cast<Extendido>(q) - hx)};
        sy = y + int64_t{imagen::AEntero<int32_t>(ry * static_cast<Extendido>(q2) - hy)};
      } else {
        // The column and row numbers serve as angles in radians. Column 0 never shifts sideways,
        // since sin(0) is 0, while row 0 gets its full vertical offset.
        sx = imagen::AEntero<int32_t>(rx * static_cast<Extendido>(q) * std::sin(static_cast<Extendido>(x)) + x);
        sy = imagen::AEntero<int32_t>(ry * static_cast<Extendido>(q2) * std::cos(static_cast<Extendido>(y)) + y);
      }
      sx = ajustar(sx, W), sy = ajustar(sy, H);
      // A partner still outside after its one correction is left alone.
      if (sx < 0 || sx > W - 1 || sy < 0 || sy > H - 1) continue;
      const int32_t px = static_cast<int32_t>(sx), py = static_cast<int32_t>(sy);
      const uint8_t* s = origen->Pixel(px, py);
      // The partner is copied before its place is overwritten, so the colours are still exchanged
      // if source and destination share their pixels.
      const uint8_t pareja[4] = {s[0], s[1], s[2], s[3]};
      // Only the three colours go to the partner's place; its alpha in the destination stays as it
      // was.
      for (int c = 0; c < 3; ++c) (*destino)(c, px, py) = (*origen)(c, x, y);
      uint8_t* d = destino->Pixel(x, y);
      d[0] = pareja[0], d[1] = pareja[1], d[2] = pareja[2], d[3] = pareja[3];
    }
  return Llamada::Hecha;
}

Llamada BublyCAL(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int16_t bubbleSize) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  const double s = bubbleSize / 10.0;
  const Extendido wm = static_cast<Extendido>(W) - 1, hm = static_cast<Extendido>(H) - 1;
  // The radius follows the diagonal: a 301 × 401 picture has a diagonal of 500 between its outer
  // pixels, so size 10 (s = 1) gives R = 10.
  const double R = static_cast<double>(std::sqrt(wm * wm + hm * hm) * s / 50);
  // A bubble wider than the picture would repaint its edges for nothing, at a cost that grows with its area.
  if (R > static_cast<double>(W) + H) return Llamada::Rechazada;
  // The generator is left reseeded with 1, after a draw that reseeds with −0.5.
  auto& generador = GeneradorDalvo();
  generador.Siguiente(-0.5f);
  generador.Sembrar(1.0f);
  // No radius, no bubble: the centres would never advance.
  if (!(R > 0)) return Llamada::Hecha;
  const int32_t desde = imagen::AEntero<int32_t>(-R), hasta = imagen::AEntero<int32_t>(R);
  const double divisor = static_cast<double>(static_cast<Extendido>(R) * 16 * s + 1);
  // Centres stand two radii apart and run up to one radius past the last row and column, so the
  // far edges are covered by partial discs.
  for (double cy = R; cy <= hm + R; cy = static_cast<double>(static_cast<Extendido>(cy) + 2 * static_cast<Extendido>(R)))
    for (double cx = R; cx <= wm + R; cx = static_cast<double>(static_cast<Extendido>(cx) + 2 * static_cast<Extendido>(R)))
      for (int32_t dy = desde; dy <= hasta; ++dy)
        for (int32_t dx = desde; dx <= hasta; ++dx) {
          const double d = static_cast<double>(std::sqrt(static_cast<Extendido>(dx) * dx + static_cast<Extendido>(dy) * dy));
          // Nothing is written in the gaps between touching discs; the destination keeps its
          // content there.
          if (d > R) continue;
          const double a = imagen::ArcTan2(dy, dx);
          // Maps the distance from the centre to a source distance that grows roughly with its
          // square. With R = 10 and s = 1 the divisor is 161: the rim, d = 10, maps to 10, but d =
          // 5 maps to about 2.5, which enlarges the middle.
          const double dp = static_cast<double>((static_cast<Extendido>(d) * 16 + 1) * d / divisor);
          const double px = std::clamp(static_cast<double>(std::cos(static_cast<Extendido>(a)) * dp + cx), 0.0,
                                       static_cast<double>(wm));
          const double py = std::clamp(static_cast<double>(std::sin(static_cast<Extendido>(a)) * dp + cy), 0.0,
                                       static_cast<double>(hm));
          // Parts of a disc beyond the picture fold onto its edge pixels, where the last write
          // stays.
          const int32_t tx = std::clamp(imagen::AEntero<int32_t>(dx + static_cast<Extendido>(cx)), 0, W - 1);
          const int32_t ty = std::clamp(imagen::AEntero<int32_t>(dy + static_cast<Extendido>(cy)), 0, H - 1);
          const uint8_t* p = origen->Pixel(imagen::AEntero<int32_t>(px), imagen::AEntero<int32_t>(py));
          const uint8_t copia[4] = {p[0], p[1], p[2], p[3]};
          uint8_t* q = destino->Pixel(tx, ty);
          q[0] = copia[0], q[1] = copia[1], q[2] = copia[2], q[3] = copia[3];
        }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
