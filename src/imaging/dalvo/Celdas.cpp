/*
 * Breaks a picture into cells in two ways. VoronoiCALC has BuildVoronoiCells fill a RedVoronoi
 * with seeds and sampled colours, then gives each pixel the colour of the nearest seed among its
 * own cell and the eight around it. MosaicCALC walks a grid of square tiles and has
 * PaintMosaicTile fill each with one sampled colour inside a jittered outline. Both take random
 * numbers from the generator of GeneradorDalvo, so the order in which cells and tiles are visited
 * is part of the result.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

struct CeldaVoronoi {
  int64_t sx = 0, sy = 0;              // seed, possibly past the cut rectangle
  int32_t xs = 0, ys = 0, xe = 0, ye = 0;  // rectangle
  int64_t alcance = 1;                 // squared distance to the farther of two corners, at least 1
  uint8_t color[3] = {0, 0, 0};
};

// The cells are stored row by row. En holds its indexes inside the lattice, so a lookup past the
// border returns the border cell again; it needs at least one cell.
struct RedVoronoi {
  int32_t pasoX = 0, pasoY = 0, columnas = 0, filas = 0;
  std::vector<CeldaVoronoi> celdas;
  const CeldaVoronoi& En(int64_t i, int64_t j) const {
    i = std::clamp<int64_t>(i, 0, columnas - 1);
    j = std::clamp<int64_t>(j, 0, filas - 1);
    return celdas[static_cast<std::size_t>(j * columnas + i)];
  }
};

// The lattice: size, seeds (two draws per cell, x first, cells row by row), rectangles,
// reaches and colours. False when the lattice cannot be held.
bool BuildVoronoiCells(const Pixeles& s, int32_t W, int32_t H, int32_t tam, int16_t modo, RedVoronoi& red) {
  const int32_t efectivo = tam == 5 ? 8 : tam;
  // A picture smaller than one cell on either side leaves the lattice empty and still counts as
  // success. Size 5 is worked as 8.
  const int32_t nX = W / efectivo, nY = H / efectivo;
  if (nX == 0 || nY == 0) return true;
  red.pasoX = AEntero<int32_t>(static_cast<Extendido>(W) / nX);
  red.pasoY = AEntero<int32_t>(static_cast<Extendido>(H) / nY);
  // Rounded up so that the lattice covers the whole picture. Width 100 with size 30 gives 3 cells,
  // a step of 33 and then 4 columns, the last only one pixel wide.
  red.columnas = (W + red.pasoX - 1) / red.pasoX;
  red.filas = (H + red.pasoY - 1) / red.pasoY;
  try {
    red.celdas.resize(static_cast<std::size_t>(red.columnas) * red.filas);
  } catch (const std::bad_alloc&) {
    return false;
  }
  imagen::GeneradorAleatorio& azar = GeneradorDalvo();
  const Extendido mediaX = static_cast<Extendido>(red.pasoX) / 2, mediaY = static_cast<Extendido>(red.pasoY) / 2;
  for (int32_t j = 0; j < red.filas; ++j)
    for (int32_t i = 0; i < red.columnas; ++i) {
      CeldaVoronoi& c = red.celdas[static_cast<std::size_t>(j) * red.columnas + i];
      c.xs = i * red.pasoX, c.ys = j * red.pasoY;
      // Mode 2 puts the seed in the middle and takes no draws, so it leaves the generator where it
      // was.
      if (modo == 2) {
        c.sx = c.xs + red.pasoX / 2, c.sy = c.ys + red.pasoY / 2;
      } else {
        const Extendido u1 = azar.Siguiente(), u2 = azar.Siguiente();
        // Keeps the seed in the middle half of a full step: with a step of 20 it lies 5 to 15 from
        // the cell's left side. In a cut cell this can fall beyond xe.
        c.sx = AEntero<int32_t>(c.xs + mediaX * (0.5L + u1));
        c.sy = AEntero<int32_t>(c.ys + mediaY * (0.5L + u2));
      }
      c.xe = std::min(c.xs + red.pasoX - 1, W - 1);
      c.ye = std::min(c.ys + red.pasoY - 1, H - 1);
      const int64_t a = (c.sx - c.xs) * (c.sx - c.xs) + (c.sy - c.ys) * (c.sy - c.ys);
      const int64_t b = (c.sx - c.xe) * (c.sx - c.xe) + (c.sy - c.ye) * (c.sy - c.ye);
      c.alcance = std::max(a, b);
      // The reach serves as a divisor in the shading; a one-pixel cell with its seed on that pixel
      // would otherwise lead to 0 / 0.
      if (c.alcance == 0) c.alcance = 1;
      // Sampled at the middle of the cut rectangle, which is always inside the picture, while the
      // seed may not be.
      const uint8_t* p = s.Pixel((c.xs + c.xe) / 2, (c.ys + c.ye) / 2);
      c.color[0] = p[0], c.color[1] = p[1], c.color[2] = p[2];
    }
  return true;
}

// Offsets are whole numbers far below 2^26, so every distance is exact in doubles.
double DistanciaVoronoi(int16_t modo, int32_t x, int32_t y, const CeldaVoronoi& c) {
  const double dx = static_cast<double>(x - c.sx), dy = static_cast<double>(y - c.sy);
  const double ax = std::fabs(dx), ay = std::fabs(dy);
  // Modes 0, 1 and 2 use the squared straight-line distance. Modes 5 and 6 cube one axis and so
  // stretch the cells: in mode 5 an offset of 3 costs 3 sideways but 27 vertically.
  switch (modo) {
    case 3: return static_cast<double>(std::max(ax, ay));
    case 4: return static_cast<double>(ax + ay);
    case 5: return static_cast<double>(ax + ay * ay * ay);
    case 6: return static_cast<double>(ax * ax * ax + ay);
    default: return static_cast<double>(dx * dx + dy * dy);
  }
}

}  // namespace

Llamada VoronoiCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t cellSize,
                    int16_t mode, int16_t alphaMode) {
  imagen::ModoAritmetico();
  const auto s = Pixeles::Enlazar(source, width, height);
  const auto d = Pixeles::Enlazar(destination, width, height);
  // Modes outside 0..6 have no distance rule; a negative size has no grid.
  if (!s || !d || cellSize < 0 || mode < 0 || mode > 6) return Llamada::Rechazada;
  // Size 0 leaves the destination untouched, alpha included.
  if (cellSize == 0) return Llamada::Hecha;
  const int32_t W = s->Ancho(), H = s->Alto();
  RedVoronoi red;
  // All cell colours are read here, before the first pixel is written.
  if (W > 0 && !BuildVoronoiCells(*s, W, H, cellSize, mode, red)) return Llamada::Rechazada;
  const bool sombreado = mode == 1 || mode == 2;
  for (int32_t j = 0; j < red.filas; ++j)
    for (int32_t i = 0; i < red.columnas; ++i) {
      const CeldaVoronoi& propia = red.En(i, j);
      // The nine candidates, in the order that settles ties.
      const CeldaVoronoi* candidatas[9];
      for (int dj = -1, n = 0; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) candidatas[n++] = &red.En(i + di, j + dj);
      for (int32_t y = propia.ys; y <= propia.ye; ++y)
        for (int32_t x = propia.xs; x <= propia.xe; ++x) {
          const CeldaVoronoi* gana = candidatas[0];
          double mejor = DistanciaVoronoi(mode, x, y, *gana);
          for (int n = 1; n < 9; ++n) {
            const double D = DistanciaVoronoi(mode, x, y, *candidatas[n]);
            // Strictly smaller, so the earlier candidate keeps a tie, and a border cell that
            // appears twice cannot displace itself.
            if (D < mejor) gana = candidatas[n], mejor = D;
          }
          uint8_t* p = d->Pixel(x, y);
          if (!sombreado) {
            p[0] = gana->color[0], p[1] = gana->color[1], p[2] = gana->color[2];
          } else {
            const Extendido D = mejor, M = static_cast<Extendido>(gana->alcance);
            // Brightness is 1 minus the smaller of D and M over the larger. With a reach of 100, a
            // squared distance of 0 gives 1, 25 gives 0.75, 100 gives 0 and 200 gives 0.5. Only
            // modes 1 and 2 come here, so both values are squared distances.
            const double f = static_cast<double>(1 - (M > D ? D / M : M / D));
            // f lies in 0..1: the products stay within 0..255.
            for (int c = 0; c < 3; ++c)
              p[c] = static_cast<uint8_t>(imagen::RedondearPar(f * static_cast<Extendido>(gana->color[c])));
          }
        }
    }
  // Runs over the whole picture even when there are no cells; in that case alpha is all that gets
  // written.
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) (*d)(3, x, y) = alphaMode == -1 ? (*s)(3, x, y) : uint8_t{255};
  return Llamada::Hecha;
}

namespace {

void PaintMosaicTile(const Pixeles& s, const Pixeles& d, int32_t W, int32_t H, int32_t x0, int32_t y0, int32_t tam,
                     int32_t hx, int32_t hy, int16_t alphaMode) {
  // Moves the tile left when its sample point would pass the right edge: with W = 100 and hx = 5,
  // x0 = 96 becomes 94 and the sample is column 99. Rows get no such shift here because MosaicCALC
  // has already made it.
  const int64_t xs = static_cast<int64_t>(x0) + hx > W - 1 ? W - 1 - hx : x0;
  const int64_t ys = y0;
  const uint8_t* m = s.Pixel(static_cast<int32_t>(xs + hx), static_cast<int32_t>(ys + hy));
  const uint8_t muestra[4] = {m[0], m[1], m[2], m[3]};
  const int64_t xl = xs + tam - 1, yl = ys + tam - 1;
  imagen::GeneradorAleatorio& azar = GeneradorDalvo();
  auto temblor = [&](uint8_t v) {
    // Shifts a value by up to 5 either way: 100 with a draw of 0.2 becomes 103.
    int16_t t = AEntero<int16_t>(v - (10 * static_cast<Extendido>(azar.Siguiente()) - 5));
    imagen::ClampByteInt(t);
    return static_cast<uint8_t>(t);
  };
  // Rows and columns outside the picture are skipped and draw nothing.
  for (int64_t y = std::max<int64_t>(ys, 0); y <= std::min<int64_t>(yl, H - 1); ++y)
    for (int64_t x = std::max<int64_t>(xs, 0); x <= std::min<int64_t>(xl, W - 1); ++x) {
      const int32_t px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
      uint8_t* q = d.Pixel(px, py);
      // The outline follows the full tile, so a side cut off by the picture has none. It shows the
      // source's own pixels with jitter, not the sample; tiles of size 1 or 2 are all outline.
      if (x == xs || x == xl || y == ys || y == yl) {
        const uint8_t* o = s.Pixel(px, py);
        const uint8_t propio[4] = {o[0], o[1], o[2], o[3]};
        uint8_t v[4];
        for (int c = 0; c < 3; ++c) v[c] = temblor(propio[c]);
        // Alpha takes a fourth draw only when alphaMode is -1, so this setting also changes the
        // jitter of the pixels that follow.
        v[3] = alphaMode == -1 ? temblor(propio[3]) : uint8_t{255};
        q[0] = v[0], q[1] = v[1], q[2] = v[2], q[3] = v[3];
      } else {
        q[0] = muestra[0], q[1] = muestra[1], q[2] = muestra[2];
        q[3] = alphaMode == -1 ? muestra[3] : uint8_t{255};
      }
    }
}

}  // namespace

Llamada MosaicCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t tileSize,
                   int16_t alphaMode) {
  imagen::ModoAritmetico();
  const auto s = Pixeles::Enlazar(source, width, height);
  const auto d = Pixeles::Enlazar(destination, width, height);
  if (!s || !d || tileSize < 1) return Llamada::Rechazada;
  const int32_t W = s->Ancho(), H = s->Alto();
  int32_t tam = tileSize;
  const int32_t h = tam / 2;
  // Ensures that a sample h pixels into a tile fits in the picture; smaller pictures succeed
  // without being written.
  if (W - 1 <= h || H - 1 <= h) return Llamada::Hecha;
  // Only the tile shrinks, h keeps its value: with H = 21 and size 30, tam is 20 and h stays 15.
  // tam remains greater than h, which the row loop needs in order to end.
  if (tam > H - 1) tam = H - 1;
  for (int64_t y0 = 0; y0 <= H - 1; y0 += tam) {
    // Pulls the last row of tiles up until its sample row fits. With H = 100 and size 30 the rows
    // start at 0, 30, 60 and then 84 instead of 90, painting over part of the row before; the next
    // step, 114, ends the loop.
    if (y0 + h > H - 1) y0 = H - 1 - h;
    for (int64_t x0 = 0; x0 <= W - 1; x0 += tam)
      PaintMosaicTile(*s, *d, W, H, static_cast<int32_t>(x0), static_cast<int32_t>(y0), tam, h, h, alphaMode);
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
