/*
 * Recolours a picture in a grid of square cells. The cell side comes from the shorter picture
 * side, each cell gets a selector from 1 to 3 by its diagonal, and the style table uses that
 * selector to decide which channels of a pixel change. Cells are walked row by row and their
 * pixels likewise, which also fixes the order in which the random styles draw from the shared
 * generator. The relief export is the same walk with a fixed style and no border.
 */
#include <algorithm>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

namespace {

// 2^24 cells: a 4096 × 4096 grid.
constexpr int64_t kMaximoCeldasCuadricula = int64_t(1) << 24;

int16_t CuadriculaRedondo(Extendido v) { return imagen::AEntero<int16_t>(v); }
// Halves go to the even neighbour: 5 gives 2 and 7 gives 4.
int16_t CuadriculaMitad(int32_t v) { return CuadriculaRedondo(static_cast<Extendido>(v) / 2); }
int16_t CuadriculaAcotar(int32_t v) { return static_cast<int16_t>(std::clamp(v, 0, 255)); }

// The style table: blue, green, red in place for selector k (1..3) and draw q.
void CuadriculaEstilo(int32_t estilo, int32_t k, double q, int16_t& B, int16_t& G, int16_t& R) {
  // The float literals keep their single-precision values when widened; double literals could
  // round a product near a half the other way.
  const Extendido unoMedio = 1.5f, unoTres = 1.3f, seis = 0.6f, cuatro = 0.4f;
  auto d = [&](int16_t v) { return CuadriculaRedondo(v / unoMedio); };
  // The draw scaled to a byte level, which mezcla weighs at 0.4: q = 0.5 gives 128, and a channel
  // of 100 becomes 60 + 51.2, stored as 111.
  const int16_t n = CuadriculaRedondo(static_cast<Extendido>(q) * 255);
  auto mezcla = [&](int16_t v) { return CuadriculaRedondo(seis * v + cuatro * n); };
  auto aleatorio = [&](int16_t v) { return CuadriculaRedondo(v / unoMedio * static_cast<Extendido>(q)); };
  auto clara = [&](int16_t v) { return CuadriculaAcotar(CuadriculaRedondo(unoTres * v)); };
  // Cases that exchange channels read these copies, since B, G and R are overwritten one after
  // another.
  const int16_t b = B, g = G, r = R;
  switch (estilo) {
    // The conditional picks the channel to assign: blue for k = 1, green for 2, red for 3. A level
    // of 90 becomes 60.
    case 1: (k == 1 ? B : k == 2 ? G : R) = d(k == 1 ? b : k == 2 ? g : r); break;
    case 2:
      if (k == 1) B = aleatorio(r);
      if (k == 2) G = aleatorio(g);
      if (k == 3) R = aleatorio(b);
      break;
    case 3: (k == 1 ? B : k == 2 ? G : R) = 0; break;
    case 4:
      // Selector 1 has no line here, so every third diagonal of cells keeps its colours.
      if (k == 2) B = r, R = b;
      if (k == 3) B = g, G = r, R = b;
      break;
    case 5:
      if (k == 1) B = g, G = r, R = b;
      if (k == 3) B = r, R = b;
      break;
    case 6:
      if (k == 1) B = g, G = b;
      if (k == 2) G = r, R = g;
      if (k == 3) B = r, R = b;
      break;
    case 7:
      if (k == 1) G = CuadriculaMitad(r + g);
      if (k == 2) B = CuadriculaMitad(r + b);
      if (k == 3) R = CuadriculaMitad(b + r);
      break;
    // Levels above 127 would go negative and are held at 0: 100 gives 27, 200 gives 0.
    case 8: (k == 1 ? B : k == 2 ? G : R) = CuadriculaAcotar(127 - (k == 1 ? b : k == 2 ? g : r)); break;
    case 9: (k == 1 ? B : k == 2 ? G : R) = static_cast<int16_t>(255 - (k == 1 ? b : k == 2 ? g : r)); break;
    case 10:
      if (k == 1) B = clara(b), G = 0;
      // One channel is raised by 1.3 and held at 255 (200 gives 255), one is cleared and the third
      // stays.
      if (k == 2) G = clara(g), R = 0;
      if (k == 3) B = 0, R = clara(r);
      break;
    case 11:
      if (k == 1) B = mezcla(b), G = 0, R = mezcla(r);
      if (k == 2) B = mezcla(b), G = mezcla(g), R = 0;
      if (k == 3) B = 0, G = mezcla(g), R = mezcla(r);
      break;
    case 12:
      if (k == 1) B = mezcla(b), G = CuadriculaMitad(g), R = mezcla(r);
      if (k == 2) B = mezcla(b), G = mezcla(g), R = CuadriculaMitad(r);
      if (k == 3) B = CuadriculaMitad(b), G = mezcla(g), R = mezcla(r);
      break;
    default: break;
  }
}

}  // namespace

Llamada ArteCuadriculaCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                           int32_t gridStyle, int16_t cells, uint8_t border) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  // An empty picture leaves before the cell arithmetic.
  if (W == 0) return Llamada::Hecha;
  const double cw = static_cast<double>((static_cast<Extendido>(W) - 1) / cells);
  const double ch = static_cast<double>((static_cast<Extendido>(H) - 1) / cells);
  // The smaller quotient is the cell side for both axes. For 301 × 201 pixels and 10 cells, 30 and
  // 20 give s = 20, so nx = 15 and ny = 10.
  const double s = ch < cw ? ch : cw;
  // Counts beyond 16 bits are the integer-indefinite: no cell.
  const int16_t nx = imagen::AEntero<int16_t>((static_cast<Extendido>(W) - 1) / s);
  const int16_t ny = imagen::AEntero<int16_t>((static_cast<Extendido>(H) - 1) / s);
  // Cells under a pixel overlap and are all visited; a grid of more cells than a
  // large picture has pixels would run for minutes on a few pixels: refused.
  if (nx >= 0 && ny >= 0 && (int64_t(nx) + 1) * (int64_t(ny) + 1) > kMaximoCeldasCuadricula) return Llamada::Rechazada;
  const bool conEstilo = gridStyle >= 1 && gridStyle <= 12;
  const bool azar = gridStyle == 2 || gridStyle == 11 || gridStyle == 12;
  auto& generador = GeneradorDalvo();
  double y0 = 0;
  // The loop includes i = ny, which covers what remains at the far edge: in the 301 × 201 example
  // the last cell row starts at y = 200 and holds that row alone.
  for (int32_t i = 0; i <= ny; ++i, y0 = static_cast<double>(static_cast<Extendido>(y0) + s)) {
    const double yFin = static_cast<Extendido>(y0) + s >= H ? H - 1 : static_cast<double>(static_cast<Extendido>(y0) + s);
    // Both ends are inclusive, so neighbouring cells share a line: with s = 20, rows 0..20 and
    // then 20..40. The later cell's value stays on the shared line.
    const int32_t fila0 = imagen::AEntero<int32_t>(y0), filaFin = std::min(imagen::AEntero<int32_t>(yFin), H - 1);
    double x0 = 0;
    for (int32_t j = 0; j <= nx; ++j, x0 = static_cast<double>(static_cast<Extendido>(x0) + s)) {
      const double xFin =
          static_cast<Extendido>(x0) + s >= W ? W - 1 : static_cast<double>(static_cast<Extendido>(x0) + s);
      const int32_t col0 = imagen::AEntero<int32_t>(x0), colFin = std::min(imagen::AEntero<int32_t>(xFin), W - 1);
      // Cells on the same diagonal share a selector: row 0, column 2 and row 1, column 1 both get
      // 3.
      const int32_t k = (i + j) % 3 + 1;
      for (int32_t y = std::max(fila0, 0); y <= filaFin; ++y)
        for (int32_t x = std::max(col0, 0); x <= colFin; ++x) {
          const uint8_t* p = origen->Pixel(x, y);
          int16_t B = p[0], G = p[1], R = p[2];
          const uint8_t A = p[3];
          uint8_t* q = destino->Pixel(x, y);
          if (conEstilo) {
            // The first row and column of a cell are halved instead of styled, and such pixels
            // take no random draw.
            if (border != 0 && (x == col0 || y == fila0)) {
              B = CuadriculaMitad(B), G = CuadriculaMitad(G), R = CuadriculaMitad(R);
            } else {
              // One draw per styled pixel visit. A line shared by two cells can draw twice, so
              // changing the cell bounds or the loop order shifts every later random value.
              const double u = azar ? generador.Siguiente() : 0;
              CuadriculaEstilo(gridStyle, k, u, B, G, R);
            }
            q[0] = imagen::ByteBajo(static_cast<int64_t>(B));
            q[1] = imagen::ByteBajo(static_cast<int64_t>(G));
            q[2] = imagen::ByteBajo(static_cast<int64_t>(R));
          }
          q[3] = A;
        }
    }
  }
  return Llamada::Hecha;
}

// Each cell has one channel divided by 1.5, blue, green or red in turn along the diagonals; this
// style takes no random draws.
Llamada RelieveCuadriculaCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                              int16_t cells) {
  return ArteCuadriculaCALC(source, target, width, height, 1, cells, 0);
}

}  // namespace cimbra::dalvo
