/*
 * Rebuilds a picture from flat cells, each coloured from one source pixel: squares, offset bricks,
 * hexagons or diamonds. PixelizeCALC and PixelBricksCALC walk rectangular grids and paint through
 * FillBlock. The other two hand a lambda to PixeladoTeselar, which binds the pictures and builds
 * the PixeladoCelda; the lambda passes it to PixeladoColumnas, which calls the painter for
 * successive cell centres. A painter samples first and then fills triangles with the colour kept
 * in the cell. Neighbouring blocks can overlap, so painting order decides which colour remains.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/dalvo/DalvoImage.h"
#include "imaging/dalvo/Poligonos.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

// FillBlock: the rectangle from (x1, y1) through the far corner plus the reach e
// (0 for a single row, else one step further in both directions), inside pixels only.
void FillBlock(const Pixeles& d, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const int32_t& colour, uint8_t alpha,
               int16_t alphaMode) {
  int16_t rojo, verde, azul;
  imagen::SplitRGB(colour, rojo, verde, azul);
  const int64_t sy = y2 >= y1 ? 1 : -1, sx = x2 >= x1 ? 1 : -1;
  // A 4-pixel square at the origin has its far corner at 3 and a reach of 1, so it fills columns
  // and rows 0 to 4. The blocks starting at 4 are painted later and take that strip back.
  const int64_t e = y2 == y1 ? 0 : sy;
  // Every pixel takes the same colour, so only the covered set matters, not the order.
  auto tramo = [](int64_t desde, int64_t hasta, int64_t paso, int64_t lado, int64_t& a, int64_t& b) {
    // False means nothing to paint: either the reach turned the span against its direction or,
    // below, clipping to 0..lado - 1 left it empty.
    if ((hasta - desde) * paso < 0) return false;
    a = std::max<int64_t>(std::min(desde, hasta), 0);
    b = std::min<int64_t>(std::max(desde, hasta), lado - 1);
    return a <= b;
  };
  int64_t ya, yb, xa, xb;
  if (!tramo(y1, y2 + e, sy, d.Alto(), ya, yb) || !tramo(x1, x2 + e, sx, d.Ancho(), xa, xb)) return;
  for (int64_t y = ya; y <= yb; ++y)
    for (int64_t x = xa; x <= xb; ++x) {
      uint8_t* p = d.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
      p[0] = static_cast<uint8_t>(azul), p[1] = static_cast<uint8_t>(verde), p[2] = static_cast<uint8_t>(rojo);
      // With a mode other than -1 the destination keeps the alpha it already had.
      if (alphaMode == -1) p[3] = alpha;
    }
}

// The sample pixel packed as red + 256 green + 65536 blue, and its alpha.
int32_t PixeladoEmpacar(const Pixeles& s, int32_t x, int32_t y, uint8_t& alfa) {
  const uint8_t* p = s.Pixel(x, y);
  alfa = p[3];
  return p[2] + 256 * p[1] + 65536 * p[0];
}

// lado must be at least 1, since std::clamp needs a low bound no greater than the high one.
int32_t PixeladoLimitar(int64_t v, int32_t lado) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, static_cast<int64_t>(lado) - 1));
}

int32_t PixeladoRedondear(Extendido v) { return AEntero<int32_t>(v); }

// One cell's triangle with the sample's colour.
struct PixeladoCelda {
  // The cell only refers to the pictures, which belong to the caller and must outlive it.
  const Pixeles& s;
  const Pixeles& d;
  int32_t W, H;
  int16_t alphaMode;
  uint8_t c2 = 0, c1 = 0, c0 = 0, alfa = 0;

  // The position must already lie inside the picture. The colour stays until the next call, so
  // this has to run before the cell's first Triangulo.
  void Muestra(double px, double py) {
    const uint8_t* p = s.Pixel(PixeladoRedondear(px), PixeladoRedondear(py));
    c0 = p[0], c1 = p[1], c2 = p[2], alfa = p[3];
  }
  void Triangulo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) const {
    FillTriangle(s, d, W, H, x1, y1, x2, y2, x3, y3, c2, c1, c0, alfa, alphaMode);
  }
  // Cells whose painted area (rounded corners, one pixel right and down) misses the image.
  bool Fuera(double cx, double cy, double ancho, double alto) const {
    // The margin of 2 keeps doubtful cells: with ancho = 10, a centre at -12 gives 0 and is still
    // painted, while -13 gives -1 and is skipped.
    return cx + ancho + 2 < 0 || cx - ancho - 2 > W || cy + alto + 2 < 0 || cy - alto - 2 > H;
  }
};

void PaintHexagon(PixeladoCelda& k, int32_t r, double a, double b, double cx, double cy) {
  if (k.Fuera(cx, cy, r, b)) return;
  const Extendido X = cx, Y = cy;
  const double vx[6] = {static_cast<double>(X + a), static_cast<double>(X + r), static_cast<double>(X + a),
                        static_cast<double>(X - a), static_cast<double>(X - r), static_cast<double>(X - a)};
  const double vy[6] = {static_cast<double>(Y - b), cy, static_cast<double>(Y + b), static_cast<double>(Y + b), cy,
                        static_cast<double>(Y - b)};
  float px = static_cast<float>(cx), py = static_cast<float>(cy);
  // A centre outside the picture takes the nearest edge pixel, so cells cut by the border still
  // get a colour. The clamp is done in single precision.
  if (px < 0) px = 0;
  if (px > k.W - 1) px = static_cast<float>(k.W - 1);
  if (py < 0) py = 0;
  if (py > k.H - 1) py = static_cast<float>(k.H - 1);
  k.Muestra(px, py);
  const int32_t Cx = PixeladoRedondear(cx), Cy = PixeladoRedondear(cy);
  int32_t ix[6], iy[6];
  for (int i = 0; i < 6; ++i) ix[i] = PixeladoRedondear(vx[i]), iy[i] = PixeladoRedondear(vy[i]);
  // Corners run clockwise on screen from the upper right one, and each pair forms a triangle with
  // the centre; 0 and 5 close the ring.
  static constexpr int kPares[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 5}};
  for (const auto& p : kPares) k.Triangulo(Cx, Cy, ix[p[0]], iy[p[0]], ix[p[1]], iy[p[1]]);
}

void PaintDiamond(PixeladoCelda& k, double d, double e, double cx, double cy) {
  if (k.Fuera(cx, cy, d, d)) return;
  // e shrinks the diamond without moving its centre: d = 10 and e = 0.707 give a half-diagonal of
  // about 9.29. The Fuera test above uses the full d, which is never too small while e is not
  // negative.
  const Extendido X = cx, Y = cy, de = static_cast<Extendido>(d) - e;
  const int32_t x0 = PixeladoRedondear(X - de), y0 = PixeladoRedondear(Y);
  const int32_t x1 = PixeladoRedondear(X), y1 = PixeladoRedondear(Y + de);
  const int32_t x2 = PixeladoRedondear(X + de), y2 = PixeladoRedondear(Y);
  const int32_t x3 = PixeladoRedondear(X), y3 = PixeladoRedondear(Y - de);
  k.Muestra(std::clamp<double>(cx, 0, k.W - 1), std::clamp<double>(cy, 0, k.H - 1));
  // The diamond is cut along its vertical diagonal, left half first; both halves share the bottom
  // and top corners.
  k.Triangulo(x0, y0, x1, y1, x3, y3);
  k.Triangulo(x1, y1, x2, y2, x3, y3);
}

// The opening of the staggered tilings: binds the pictures and runs
// teselar(celda) over them; an empty picture paints nothing.
template <class F>
Llamada PixeladoTeselar(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t size,
                        int16_t alphaMode, F&& teselar) {
  imagen::ModoAritmetico();
  const auto s = Pixeles::Enlazar(source, width, height);
  const auto d = Pixeles::Enlazar(destination, width, height);
  // Sizes below 1 must stop here, because PixelHexagonsCALC divides by the size inside its lambda.
  if (!s || !d || size < 1) return Llamada::Rechazada;
  if (s->Ancho() == 0) return Llamada::Hecha;
  // Refers to the local s and d, so teselar must not keep the cell after it returns.
  PixeladoCelda k{*s, *d, s->Ancho(), s->Alto(), alphaMode};
  teselar(k);
  return Llamada::Hecha;
}

// The columns of a staggered tiling, the even ones and then the odd ones: each
// starts at inicio[paridad][0] for columns 0 and 1 (painted there) or at
// inicio[paridad][1] (not painted), and steps down by `paso` at most N times;
// pintar(paridad, x, y) paints one cell. Centres only move down a column and
// right across columns: once past the image, the rest of the column (or of the
// columns) paints nothing.
template <class Abscisa, class Pintar>
void PixeladoColumnas(const PixeladoCelda& k, int32_t N, double margenX, double margenY, Extendido paso,
                      const double (&inicio)[2][2], Abscisa&& abscisa, Pintar&& pintar) {
  auto columna = [&](int paridad, double x, double y, bool pintarPrimero) {
    if (pintarPrimero) pintar(paridad, x, y);
    // The test looks at y before the step, so it stops only when the last centre is already too
    // far below. N limits the steps even if the bottom has not been reached.
    for (int32_t i = 0; i < N && y - margenY - 2 <= k.H; ++i) {
      y = static_cast<double>(static_cast<Extendido>(y) + paso);
      pintar(paridad, x, y);
    }
  };
  for (int paridad = 0; paridad < 2; ++paridad) {
    columna(paridad, abscisa(paridad), inicio[paridad][0], true);
    // Starts at column 2 or 3, as columns 0 and 1 were handled just above. Their unpainted start
    // means the first cell appears one paso lower.
    for (int64_t m = paridad + 2; m <= N && abscisa(m) - margenX - 2 <= k.W; m += 2)
      columna(paridad, abscisa(m), inicio[paridad][1], false);
  }
}

}  // namespace

Llamada PixelizeCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t blockSize,
                     int16_t alphaMode) {
  imagen::ModoAritmetico();
  const auto s = Pixeles::Enlazar(source, width, height);
  const auto d = Pixeles::Enlazar(destination, width, height);
  if (!s || !d || blockSize < 1) return Llamada::Rechazada;
  const int64_t W = s->Ancho(), H = s->Alto(), b = blockSize;
  const Extendido medio = static_cast<Extendido>(b) / 2;
  for (int64_t y0 = 0; y0 <= H - 1; y0 += b)
    for (int64_t x0 = 0; x0 <= W - 1; x0 += b) {
      const int64_t x2 = std::min(x0 + b - 1, W - 1), y2 = std::min(y0 + b - 1, H - 1);
      // A cut-off last block may have its centre outside: with W = 10 and b = 4 the block at 8 has
      // its centre at 10, which becomes column 9.
      const int32_t cx = std::min<int64_t>(PixeladoRedondear(x0 + medio), W - 1);
      const int32_t cy = std::min<int64_t>(PixeladoRedondear(y0 + medio), H - 1);
      uint8_t alfa;
      const int32_t color = PixeladoEmpacar(*s, cx, cy, alfa);
      FillBlock(*d, x0, y0, x2, y2, color, alfa, alphaMode);
    }
  return Llamada::Hecha;
}

Llamada PixelBricksCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                        int32_t brickHeight, const int16_t& alphaMode) {
  imagen::ModoAritmetico();
  const auto s = Pixeles::Enlazar(source, width, height);
  const auto d = Pixeles::Enlazar(destination, width, height);
  if (!s || !d || brickHeight < 1) return Llamada::Rechazada;
  const int32_t W = s->Ancho(), H = s->Alto();
  // The offset rows start above and left of the picture: an empty picture must stop here.
  if (W == 0) return Llamada::Hecha;
  // Copied once, so the painting keeps one value even if the reference points at memory that it
  // changes.
  const int16_t modoAlfa = alphaMode;
  const int64_t n = brickHeight;
  // Bricks are 2n wide and n high, while both grids step by 2n in each direction. That leaves gaps
  // of n rows, which the second grid fills.
  const double bw = 2.0 * n, bh = static_cast<double>(static_cast<Extendido>(bw) / 2);
  const int64_t paso = 2 * n;
  auto ladrillo = [&](int64_t x0, int64_t y0) {
    // Bricks starting at -n can have their centre above the picture, and those at the far side
    // beyond it; both then sample the nearest edge pixel.
    const int32_t cx = PixeladoLimitar(PixeladoRedondear(x0 + static_cast<Extendido>(bw) / 2), W);
    const int32_t cy = PixeladoLimitar(PixeladoRedondear(y0 + static_cast<Extendido>(bh) / 2), H);
    uint8_t alfa;
    const int32_t color = PixeladoEmpacar(*s, cx, cy, alfa);
    FillBlock(*d, x0, y0, PixeladoRedondear(x0 + static_cast<Extendido>(bw)),
              PixeladoRedondear(y0 + static_cast<Extendido>(bh)), color, alfa, modoAlfa);
  };
  for (int64_t y0 = 0; y0 <= H - 1; y0 += paso)
    for (int64_t x0 = 0; x0 <= W - 1; x0 += paso) ladrillo(x0, y0);
  // This pass must come second, as its bricks also cover the start of the next straight row. With
  // n = 4 the brick row at 4 paints rows 4 to 9, over rows 8 and 9 of the straight bricks.
  for (int64_t y0 = -n; y0 <= H - 1; y0 += paso)
    for (int64_t x0 = -n; x0 <= W - 1; x0 += paso) ladrillo(x0, y0);
  return Llamada::Hecha;
}

Llamada PixelHexagonsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t size,
                          int16_t alphaMode) {
  return PixeladoTeselar(source, destination, width, height, size, alphaMode, [&](PixeladoCelda& k) {
    const int32_t r = size;
    const double a = static_cast<double>(0.5L * r);
    const double raiz3 = std::sqrt(3.0);
    const double mediaRaiz = raiz3 / 2;
    const double b = static_cast<double>(static_cast<Extendido>(mediaRaiz) * r);
    const double v = static_cast<double>(static_cast<Extendido>(raiz3) * r);
    // A limit on both columns and steps, taken from the longer side: 100 by 60 pixels with r = 10
    // give 10. PixeladoColumnas stops earlier once past the picture.
    const int32_t N = (height > width ? k.H : k.W) / r;
    const double mediaV = static_cast<double>(-static_cast<Extendido>(v) / 2);
    // Even columns from 2 on start at -v unpainted, so their first cell is at 0, level with column
    // 0. Odd columns are offset by half a cell height.
    const double inicio[2][2] = {{0, -v}, {mediaV, mediaV}};
    // Columns stand 1.5 r apart: 0, 15, 30 for r = 10. As m is 64-bit, the product 3 * m * r is
    // too.
    PixeladoColumnas(
        k, N, r, b, v, inicio, [&](int64_t m) { return static_cast<double>(static_cast<Extendido>(3 * m * r) / 2); },
        [&](int, double x, double y) { PaintHexagon(k, r, a, b, x, y); });
  });
}

Llamada PixelDiamondsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t size,
                          int16_t alphaMode) {
  return PixeladoTeselar(source, destination, width, height, size, alphaMode, [&](PixeladoCelda& k) {
    const int32_t r = size;
    const double dd = r;
    const double q = 0.7071067811865475;  // 1 / √2
    const int64_t lado = (k.H - 1 > k.W - 1 ? k.H : k.W) - 1;
    // r / 2 is an integer division: for r = 5 it adds 2 to the steps across the longer side.
    const int32_t N = PixeladoRedondear(static_cast<Extendido>(lado) / dd + r / 2);
    const Extendido D = dd;
    // Even columns from 2 on start one step of 2D above 1, so their first painted centre is at 1,
    // as in column 0.
    const double inicio[2][2] = {{1, static_cast<double>(1 - 2 * D)},
                                 {static_cast<double>(D + 1 - 1), static_cast<double>(1 - 3 * D - 1)}};
    // Columns lie D apart and centres 2D apart within one. Only the odd columns pass q, so their
    // diamonds are slightly smaller than the even ones.
    PixeladoColumnas(
        k, N, dd, dd, 2 * D, inicio, [&](int64_t m) { return static_cast<double>(m * D + 1); },
        [&](int impar, double x, double y) { PaintDiamond(k, dd, impar ? q : 0, x, y); });
  });
}

}  // namespace cimbra::dalvo
