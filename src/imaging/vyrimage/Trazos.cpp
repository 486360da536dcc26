// The stroke table and the gradient stroke painter: stamps of short strokes
// laid along strong gradients in the pixel's colour and, on flat ground, paler
// fill strokes in the reduced picture's colours.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {

using imagen::Cubo;
using imagen::Matriz;
using imagen::Pixeles;

namespace {

// The first two are inclusive upper bounds, so there are 361 angles and 22 sizes. The third must
// not be smaller than the largest stamp, because SetupStrokeMain writes a stamp's full point list
// into arrays bound to this depth.
constexpr int32_t kTrazosAngulos = 360, kTrazosTamanos = 21, kTrazosPuntos = 155;

// One point of a stamp: its offset from the stroke's centre and its share of the ink, 1 at the
// strongest point.
struct TrazosPunto {
  int32_t dx, dy;
  double peso;
};
using TrazosTabla = std::array<std::array<std::vector<TrazosPunto>, kTrazosTamanos + 1>, kTrazosAngulos + 1>;

// The table depends on constants only: computed once, copied on every call.
const TrazosTabla& TrazosEstampas() {
  static const TrazosTabla tabla = [] {
    imagen::ModoAritmetico();
    TrazosTabla t;
    const double pi = static_cast<double>(static_cast<Extendido>(imagen::kPiLibreria));
    for (int32_t r = 0; r <= kTrazosTamanos; ++r) {
      // Size 0 has the single point (0, 0). The tiny spread only avoids a division by 0, and
      // normalising gives that point weight 1.
      const double su = r == 0 ? 0.000001 : r, sv = su / (pi / 2);
      for (int32_t i = 0; i <= kTrazosAngulos; ++i) {
        const double theta = pi * 2 * i / 360;
        double M = 0;
        auto& puntos = t[i][r];
        for (int32_t p = -r; p <= r; ++p)
          for (int32_t q = -r; q <= r; ++q) {
            // u runs along theta and v across it. The cosine keeps a narrow band in u while the
            // Gaussian lets v reach further as r grows, so a stroke lies at right angles to theta,
            // which is along the edge when theta is a gradient direction.
            const double u = p * std::cos(theta) + q * std::sin(theta);
            const double v = -p * std::sin(theta) + q * std::cos(theta);
            // The cosine falls below 0 at about |u| = 1.25 and would rise again near 3.75; this
            // cut removes that second lobe. At angle 0 and size 21 only p = -1, 0 and 1 survive,
            // each with 43 values of q, giving 129 points.
            if (!(u > -2 && u < 2)) continue;
            double w = std::cos(2 * pi / 5 * u + 0.0001) * std::exp(-0.5 * (u * u / (su * su) + v * v / (sv * sv)));
            if (w < 0) w = 0;
            if (M < w) M = w;
            if (w == 0) continue;
            puntos.push_back({p, q, w});
          }
        // M is above 0 here, because the centre point has a positive weight at every angle and
        // size.
        for (auto& punto : puntos) punto.peso /= M;
      }
    }
    return t;
  }();
  return tabla;
}

}  // namespace

Llamada SetupStrokeMain(const VistaArreglo<int32_t>& StrokeCount, const VistaArreglo<int32_t>& StrokeDX,
                        const VistaArreglo<int32_t>& StrokeDY, const VistaArreglo<double>& StrokeWeight) {
  imagen::ModoAritmetico();
  const auto cuenta = Matriz<int32_t>::Enlazar(StrokeCount, 0, kTrazosAngulos, 0, kTrazosTamanos);
  const std::array<int32_t, 3> desde{0, 0, 1}, hasta{kTrazosAngulos, kTrazosTamanos, kTrazosPuntos};
  const auto dx = Cubo<int32_t>::Enlazar(StrokeDX, desde, hasta);
  const auto dy = Cubo<int32_t>::Enlazar(StrokeDY, desde, hasta);
  const auto peso = Cubo<double>::Enlazar(StrokeWeight, desde, hasta);
  if (!cuenta || !dx || !dy || !peso) return Llamada::Rechazada;
  const TrazosTabla& tabla = TrazosEstampas();
  for (int32_t r = 0; r <= kTrazosTamanos; ++r)
    for (int32_t i = 0; i <= kTrazosAngulos; ++i) {
      const auto& puntos = tabla[i][r];
      (*cuenta)(i, r) = static_cast<int32_t>(puntos.size());
      // k counts from 1 but the vector from 0. Entries past the count keep what the caller's
      // arrays held, so a reader must stop at StrokeCount.
      for (int32_t k = 1; k <= static_cast<int32_t>(puntos.size()); ++k) {
        (*dx)(i, r, k) = puntos[k - 1].dx;
        (*dy)(i, r, k) = puntos[k - 1].dy;
        (*peso)(i, r, k) = puntos[k - 1].peso;
      }
    }
  return Llamada::Hecha;
}

double GradientAngle(const double& gx, const double& gy) {
  constexpr double pi = imagen::kPiLibreria;
  double a;
  if (gx != 0) {
    // atan covers only the right half-plane, so a negative gx takes off half a turn and the
    // correction below adds a full one. (-1, 1) goes from -π/4 to -5π/4 and ends at 3π/4.
    a = std::atan(gy / gx);
    if (gx < 0) a -= pi;
  } else {
    a = gy > 0 ? pi / 2 : -pi / 2;
  }
  // A tiny negative angle can round up to 2π itself. That becomes 360 degrees, for which the stamp
  // table has its own row.
  if (a < 0) a += 2 * pi;
  return a;
}

namespace {

// The view of both maps that the two searches share. It holds references, so the matrices must
// outlive it.
struct TrazosCampo {
  const Matriz<double>& magnitud;
  const Matriz<double>& direccion;
  int32_t maxX, maxY;

  // The direction at (px, py) when that pixel lies strictly inside and is stronger than the threshold.
  bool Muestra(double px0, double py0, double umbral, double& magnitudHallada, double& direccionHallada) const {
    // The range is tested on the rounded value before the cast, so a coordinate far outside never
    // overflows int32_t. The negated comparisons also turn NaN away.
    const Extendido px = imagen::RedondearPar(px0);
    if (!(px > 0 && px < maxX)) return false;
    const Extendido py = imagen::RedondearPar(py0);
    if (!(py > 0 && py < maxY)) return false;
    const double m = magnitud(static_cast<int32_t>(px), static_cast<int32_t>(py));
    if (!(umbral < m)) return false;
    magnitudHallada = m;
    direccionHallada = direccion(static_cast<int32_t>(px), static_cast<int32_t>(py));
    return true;
  }
};

double TrazosEspiral(const TrazosCampo& campo, int32_t x, int32_t y, double umbral) {
  constexpr double pi = imagen::kPiLibreria;
  // -1 stands for nothing found, which works because a usable direction is 0 or more. Starting at
  // radius 2 keeps the search off the pixel itself.
  double resultado = -1, r = 2, theta = 0;
  for (;;) {
    double m, d;
    if (campo.Muestra(r * std::cos(theta) + x, r * std::sin(theta) + y, umbral, m, d)) resultado = d;
    // Turning 0.618 of a circle per step while moving out by 0.1 spreads the samples instead of
    // lining them up in spokes.
    theta += double(0.618f) * 2 * pi;
    const double antes = std::floor(r / 50);
    r += double(0.1f);
    // Giving up is considered only as r passes a multiple of 50, and it ends the loop on a map
    // with no strong pixel. With maxX = 110 the limit is 330, so the search stops at about 350.
    if (r > 3.0 * campo.maxX && std::floor(r / 50) > antes) resultado = pi / 4;
    // A NaN direction found is no result: the search goes on until it gives up.
    if (resultado >= 0) return resultado;
  }
}

double TrazosAnillos(const TrazosCampo& campo, int32_t x, int32_t y, double umbral) {
  constexpr double pi = imagen::kPiLibreria;
  double resultado = -1, mejor = -1;
  for (int64_t r = 2;; ++r) {
    // The step is about 3.14 pixels of arc at every radius, so ring 2 is sampled at quarter turns.
    // The ring is finished before the result is tested, so its strongest sample wins, not its
    // first.
    const double paso = pi / r;
    for (double theta = 0; theta <= 2 * pi; theta += paso) {
      double m, d;
      if (campo.Muestra(r * std::cos(theta) + x, r * std::sin(theta) + y, umbral, m, d) && mejor < m) {
        resultado = d;
        mejor = m;
      }
    }
    if ((r + 1) % 50 == 0 && r + 1 > 3.0 * campo.maxX) resultado = pi / 4;
    if (resultado >= 0) return resultado;
  }
}

}  // namespace

double SpiralDirectionSearch(int32_t x, int32_t y, double threshold, const Matriz<double>& magnitude,
                             const Matriz<double>& direction, int32_t MaxX, int32_t MaxY) {
  return TrazosEspiral(TrazosCampo{magnitude, direction, MaxX, MaxY}, x, y, threshold);
}

double RingDirectionSearch(int32_t x, int32_t y, double threshold, const Matriz<double>& magnitude,
                           const Matriz<double>& direction, int32_t MaxX, int32_t MaxY) {
  return TrazosAnillos(TrazosCampo{magnitude, direction, MaxX, MaxY}, x, y, threshold);
}

// Gradients of Src fill the two maps, magnitudes are scaled by the largest one found, painted
// pixels add stamps of ink to Canvas, and Dst receives 255 minus that ink. Canvas is not cleared,
// so ink already in it counts. The unnamed double is ignored.
Llamada NewApply3(const VistaArreglo<double>& KernelX, const VistaArreglo<double>& KernelY, const Imagen& Src,
                  const VistaArreglo<double>& GradientMagnitude, const VistaArreglo<double>& GradientDirection,
                  const Imagen& Reduced, const VistaArreglo<int32_t>& StrokeCount,
                  const VistaArreglo<int32_t>& StrokeDX, const VistaArreglo<int32_t>& StrokeDY,
                  const VistaArreglo<double>& StrokeWeight, const VistaArreglo<double>& Canvas, const Imagen& Dst,
                  int16_t Margin, int16_t& StrokeSize, const double& EdgeThreshold, const double& FillStrength,
                  const int16_t& SearchMode, double, int32_t KernelRadius, int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h) || Margin < 0) return Llamada::Rechazada;
  // One empty side empties both, so the picture-sized arrays are all bound as empty.
  if (w == 0 || h == 0) w = h = 0;
  const int32_t N = KernelRadius;
  if (N > 1000000) return Llamada::Rechazada;
  const auto kx = Matriz<const double>::Enlazar(KernelX, -N, N, -N, N);
  const auto ky = Matriz<const double>::Enlazar(KernelY, -N, N, -N, N);
  const auto src = Pixeles::Enlazar(Src, w, h);
  const auto dst = Pixeles::Enlazar(Dst, w, h);
  const auto magnitud = Matriz<double>::Enlazar(GradientMagnitude, 0, w - 1, 0, h - 1);
  const auto direccion = Matriz<double>::Enlazar(GradientDirection, 0, w - 1, 0, h - 1);
  const auto reducida = Pixeles::Enlazar(Reduced, w == 0 ? 0 : (w - 1) / 4 + 1, h == 0 ? 0 : (h - 1) / 4 + 1);
  const auto lienzo = Cubo<double>::Enlazar(Canvas, {0, 0, 0}, {2, w - 1, h - 1});
  const auto cuenta = Matriz<const int32_t>::Enlazar(StrokeCount, 0, kTrazosAngulos, 0, kTrazosTamanos);
  if (!kx || !ky || !src || !dst || !magnitud || !direccion || !reducida || !lienzo || !cuenta)
    return Llamada::Rechazada;
  // Every stamp the table lists must lie inside the point arrays.
  int32_t mayor = 0;
  for (int32_t i = 0; i <= kTrazosAngulos; ++i)
    for (int32_t r = 0; r <= kTrazosTamanos; ++r) mayor = std::max(mayor, (*cuenta)(i, r));
  const std::array<int32_t, 3> desde{0, 0, 1}, hasta{kTrazosAngulos, kTrazosTamanos, mayor};
  const auto dx = Cubo<const int32_t>::Enlazar(StrokeDX, desde, hasta);
  const auto dy = Cubo<const int32_t>::Enlazar(StrokeDY, desde, hasta);
  const auto peso = Cubo<const double>::Enlazar(StrokeWeight, desde, hasta);
  if (!dx || !dy || !peso) return Llamada::Rechazada;

  constexpr double pi = imagen::kPiLibreria, grados = 180 / pi;
  // Gradients are computed, and strokes centred, only at least Margin pixels from the border. In
  // the band outside, the maps keep the caller's values, which the direction searches can still
  // read.
  const int32_t x0 = Margin, x1 = MaxX - Margin, y0 = Margin, y1 = MaxY - Margin;
  const double area = double(2 * int64_t(N) + 1) * double(2 * int64_t(N) + 1);
  double maximo = 0;
  for (int32_t x = x0; x <= x1; ++x)
    for (int32_t y = y0; y <= y1; ++y) {
      double s[6] = {0, 0, 0, 0, 0, 0};
      for (int32_t i = -N; i <= N; ++i)
        for (int32_t j = -N; j <= N; ++j) {
          const int64_t sx = int64_t(x) + i, sy = int64_t(y) + j;
          if (sx < 0 || sx > MaxX || sy < 0 || sy > MaxY) continue;
          const uint8_t* p = src->Pixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
          const double kX = (*kx)(i, j), kY = (*ky)(i, j);
          s[0] += p[2] * kX, s[1] += p[1] * kX, s[2] += p[0] * kX;
          s[3] += p[2] * kY, s[4] += p[1] * kY, s[5] += p[0] * kY;
        }
      // Kernel positions outside the picture were skipped, yet area counts the whole kernel, so
      // gradients near the border come out weaker.
      const double gx = (double(0.299f) * s[0] + double(0.587f) * s[1] + double(0.114f) * s[2]) * 0.333333 * (1 / area);
      const double gy = (double(0.299f) * s[3] + double(0.587f) * s[4] + double(0.114f) * s[5]) * 0.333333 * (1 / area);
      const double m = std::sqrt(gx * gx + gy * gy);
      (*magnitud)(x, y) = m;
      if (maximo < m) maximo = m;
      (*direccion)(x, y) = GradientAngle(gx, gy);
    }
  // A picture without gradients would otherwise divide 0 by 0 in the next loop.
  if (maximo == 0) maximo = 1;
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) (*magnitud)(x, y) /= maximo;

  // These are copied because the parameters are references, and writes to StrokeSize or Canvas
  // inside the loop could otherwise change them.
  const double umbral = EdgeThreshold, relleno = FillStrength;
  const int16_t busqueda = SearchMode;
  // Kept outside the loops on purpose of the value's lifetime: with a SearchMode other than 0 or
  // 1, a fill stroke reuses the last angle set.
  int32_t angulo = 0;
  for (int32_t x = x0; x <= x1; ++x)
    for (int32_t y = y0; y <= y1; ++y) {
      const double m = (*magnitud)(x, y);
      double tinta[3] = {0, 0, 0};  // red, green, blue
      double t = 0;
      if (umbral < m) {
        const uint8_t* p = src->Pixel(x, y);
        tinta[0] = 255 - p[2], tinta[1] = 255 - p[1], tinta[2] = 255 - p[0];
        angulo = imagen::AEntero<int32_t>((*direccion)(x, y) * grados);
        // The size works out as 42 times m to the power 0.3. m = 0.01 gives 10.55, rounded to 11,
        // and from about m = 0.1 the size passes 21 and is cut below.
        t = std::pow(m, 0.3) / 21;
        StrokeSize = imagen::AEntero<int16_t>(t * 2 * 21 * 21);
      } else if (relleno != 0 && x % 2 == 0 && y % 2 == 0) {
        const uint8_t* p = reducida->Pixel(x / 4, y / 4);
        tinta[0] = 255 - p[2], tinta[1] = 255 - p[1], tinta[2] = 255 - p[0];
        if (busqueda == 0)
          angulo = imagen::AEntero<int32_t>(SpiralDirectionSearch(x, y, 0.8 * umbral, *magnitud, *direccion, MaxX, MaxY) * grados);
        if (busqueda == 1)
          angulo = imagen::AEntero<int32_t>(RingDirectionSearch(x, y, 0.8 * umbral, *magnitud, *direccion, MaxX, MaxY) * grados);
        t = relleno * 0.5;
        // Fill sizes start at 7 on flat ground; m = 0.25 gives 10.5, which rounds to the even 10.
        StrokeSize = imagen::AEntero<int16_t>(7 * std::sqrt(m) + 7);
      }
      // A pixel that paints nothing leaves StrokeSize alone, so the caller gets back the size of
      // the last stroke considered.
      if (t == 0) continue;
      if (StrokeSize > 21) StrokeSize = 21;
      // A direction outside 0..2π (the caller's values in the margin band) or a size below 0 has no stamp.
      if (angulo < 0 || angulo > kTrazosAngulos || StrokeSize < 0) continue;
      const int32_t n = (*cuenta)(angulo, StrokeSize);
      for (int32_t k = 1; k <= n; ++k) {
        // The sums are 64-bit because the offsets come from the caller's table and may be of any
        // size.
        const int64_t xx = int64_t(x) + (*dx)(angulo, StrokeSize, k), yy = int64_t(y) + (*dy)(angulo, StrokeSize, k);
        if (xx < 0 || xx > MaxX || yy < 0 || yy > MaxY) continue;
        const double wk = t * (*peso)(angulo, StrokeSize, k);
        for (int c = 0; c < 3; ++c)
          (*lienzo)(2 - c, static_cast<int32_t>(xx), static_cast<int32_t>(yy)) += wk * tinta[c];
      }
    }

  // Dst is first written here, after the last colour of Src was read. Canvas is clamped in place,
  // so the caller finds it limited to 0..255, with NaN turned into no ink.
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      uint8_t* d = dst->Pixel(x, y);
      d[3] = (*src)(3, x, y);
      for (int c = 2; c >= 0; --c) {
        double& v = (*lienzo)(c, x, y);
        v = std::isnan(v) ? 0 : std::clamp(v, 0.0, 255.0);
        d[c] = imagen::ByteBajo(static_cast<Extendido>(255 - v));
      }
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::vyr
