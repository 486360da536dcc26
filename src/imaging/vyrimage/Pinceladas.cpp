// The layered stroke painter: an optional base layer of broad strokes on every
// second pixel, whose directions one of four base modes prepares, and an edge
// layer of strokes on every inner pixel, each an oriented brush kernel inked
// from the anchor pixel, on a white canvas.
#include <algorithm>
#include <cmath>

#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {

using imagen::Cubo;
using imagen::Matriz;
using imagen::Pixeles;

namespace {

// Direction tables read at (code, lower bound of the second dimension).
struct PinceladasTablas {
  Matriz<const double> coseno, seno;
  // The defaults describe an empty range, which makes Leer refuse any code.
  int32_t menor = 0, mayor = -1, columna = 0;

  // A code outside the common range returns false and leaves co and si unassigned, so the caller
  // must test the result before using them.
  bool Leer(int32_t codigo, double& co, double& si) const {
    if (codigo < menor || codigo > mayor) return false;
    co = coseno(codigo, columna), si = seno(codigo, columna);
    return true;
  }
};

std::optional<PinceladasTablas> PinceladasEnlazarTablas(const VistaArreglo<double>& cos,
                                                         const VistaArreglo<double>& sin) {
  // The rank is checked first because the second dimension of both tables is read below.
  if (cos.rango != 2 || sin.rango != 2) return std::nullopt;
  // The usable codes are the overlap of both tables: 0 to 628 and 0 to 700 give 0 to 628.
  const int32_t menor = std::max(imagen::ArrayLowerBound(&cos, 1), imagen::ArrayLowerBound(&sin, 1));
  const int32_t mayor = std::min(imagen::ArrayUpperBound(&cos, 1), imagen::ArrayUpperBound(&sin, 1));
  const int32_t columna = imagen::ArrayLowerBound(&cos, 2);
  // Both tables are read at the cosine table's column; an empty second dimension has none.
  const bool hayColumna = cos.dims[1].extension > 0 && sin.dims[1].extension > 0 &&
                          imagen::ArrayLowerBound(&sin, 2) <= columna && imagen::ArrayUpperBound(&sin, 2) >= columna;
  // Without a common column the range ends before it starts, so Leer refuses every code and no
  // stroke is painted.
  const int32_t hasta = hayColumna ? mayor : menor - 1;
  const auto c = Matriz<const double>::Enlazar(cos, menor, hasta, columna, columna);
  const auto s = Matriz<const double>::Enlazar(sin, menor, hasta, columna, columna);
  if (!c || !s) return std::nullopt;
  return PinceladasTablas{*c, *s, menor, hasta, columna};
}

// Holds references to the canvas, the ink and the tables, which must outlive it; Trazo is const
// but still writes to the canvas cells.
struct PinceladasLienzo {
  const Cubo<double>& lienzo;
  const Pixeles& tinta;
  const PinceladasTablas& tablas;
  int32_t maxX, maxY;

  // One stroke anchored at (x, y): the brush kernel, evaluated cell by cell over
  // the part of its reach that can be painted (0 < xx < MaxX, 0 < yy < MaxY).
  void Trazo(int32_t x, int32_t y, int32_t codigo, double sigma, double gamma, double cantidad) const {
    double co, si;
    // σ = 0 divides zero by zero in the kernel: such a stroke paints nothing, nor does a NaN σ.
    if (!tablas.Leer(codigo, co, si) || !(sigma != 0) || std::isnan(sigma)) return;
    const double pi = static_cast<double>(static_cast<Extendido>(imagen::kPiLibreria));
    // The second spread works out as sigma squared over gamma. With sigma 1 and gamma 0.15 the
    // spreads are 1 and about 6.7, a long thin stroke, and the wavelength is 15.
    const double sx = sigma, sy = sigma / (gamma / sigma), onda = 100 * gamma, n = 2;
    // The reach is two spreads projected on each axis, rounded up and at least 1. For those
    // spreads with co = 1 and si = 0, it is 2 cells in x and 14 in y.
    const double hx = std::ceil(std::max(1.0, std::max(std::fabs(n * sx * co), std::fabs(n * sy * si))));
    const double hy = std::ceil(std::max(1.0, std::max(std::fabs(n * sx * si), std::fabs(n * sy * co))));
    if (std::isnan(hx) || std::isnan(hy)) return;
    // Clipping happens in double, so a huge or infinite reach shrinks to the picture before the
    // conversion to int32_t. At x = 0 the lower bound is 1, so a stroke anchored on that border
    // starts one cell inside.
    const double i0 = std::max(-hx, 1.0 - x), i1 = std::min(hx, double(maxX) - 1 - x);
    const double j0 = std::max(-hy, 1.0 - y), j1 = std::min(hy, double(maxY) - 1 - y);
    if (i0 > i1 || j0 > j1) return;
    // The whole stroke takes its colour from the anchor pixel. Ink is subtracted from the canvas,
    // so a higher byte darkens that channel more.
    const uint8_t* ink = tinta.Pixel(x, y);
    for (int32_t i = static_cast<int32_t>(i0); i <= static_cast<int32_t>(i1); ++i)
      for (int32_t j = static_cast<int32_t>(j0); j <= static_cast<int32_t>(j1); ++j) {
        // The offset is rotated into the stroke's own axes, so that the wave and the narrow or
        // long spread follow its direction.
        const double xr = co * i + si * j, yr = -i * si + co * j;
        const double k = std::cos(2 * pi / onda * xr + 0) * std::exp(-0.5 * (xr * xr / (sx * sx) + yr * yr / (sy * sy)));
        // Cells in a negative half-wave would lighten the canvas, so they are skipped; the negated
        // test also skips NaN.
        if (!(k > 0)) continue;
        const int32_t xx = x + i, yy = y + j;
        // With an amount of 0.5, a kernel value of 1 and an ink byte of 200, a white cell drops
        // from 255 to 155.
        for (int c = 2; c >= 0; --c) lienzo(c, xx, yy) = lienzo(c, xx, yy) - cantidad * k * ink[c];
        // The floor is applied after each stroke, so overlapping strokes stop at black instead of
        // building up negative values.
        for (int c = 2; c >= 0; --c)
          if (lienzo(c, xx, yy) < 0) lienzo(c, xx, yy) = 0;
      }
  }
};

// The spread every base code carries: Jitter·rnd − Jitter \ 2, one draw per code.
double PinceladasDispersion(int32_t jitter) { return jitter * GeneradorVyr().Siguiente() - (jitter / 2); }

int16_t PinceladasCodigo(Extendido v) { return static_cast<int16_t>(imagen::AEntero<int32_t>(v)); }

}  // namespace

// Binds the views the chosen mode needs, whitens the canvas, prepares the base, paints base and
// then edge strokes, and finally converts the canvas to opaque bytes. Edge strokes come after the
// base because each stroke subtracts from what is already there. Mode 1 overwrites the flow maps
// and mode 3 overwrites Src.
Llamada DrawALLStrokes(const VistaArreglo<double>& Canvas, const Imagen& Dst,
                       const VistaArreglo<int16_t>& BaseOrientation, const Imagen& Src, const VistaArreglo<double>&,
                       const Imagen& InkSource, const VistaArreglo<int16_t>& EdgeOrientation,
                       const VistaArreglo<double>& EdgeStrength, const VistaArreglo<double>& FlowSmoothX,
                       const VistaArreglo<double>& FlowSmoothY, const VistaArreglo<double>& FlowX,
                       const VistaArreglo<double>& FlowY, const VistaArreglo<double>& CosTable,
                       const VistaArreglo<double>& SinTable, double EdgeInk, int16_t PaintBase, int16_t BaseMode,
                       int32_t Jitter, double BaseInk, int32_t RedStep, int32_t GreenStep, int32_t BlueStep,
                       int32_t ColourStep, int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  if (w == 0 || h == 0) w = h = 0;
  const bool base = PaintBase == -1;
  // Without a base the mode becomes -1, so no preparation runs and the views and steps that only a
  // base needs are not checked.
  const int16_t modo = base ? BaseMode : int16_t(-1);
  // Mode 3 uses a blurred picture as its base instead of strokes. A mode outside 0 to 3 still
  // paints base strokes, with the codes found in BaseOrientation.
  const bool trazosBase = base && BaseMode != 3;
  const auto lienzo = Cubo<double>::Enlazar(Canvas, {0, 0, 0}, {2, w - 1, h - 1});
  const auto dst = Pixeles::Enlazar(Dst, w, h);
  const auto tinta = Pixeles::Enlazar(InkSource, w, h);
  const auto codigoBorde = Matriz<const int16_t>::Enlazar(EdgeOrientation, 0, w - 1, 0, h - 1);
  const auto fuerza = Matriz<const double>::Enlazar(EdgeStrength, 0, w - 1, 0, h - 1);
  const auto tablas = PinceladasEnlazarTablas(CosTable, SinTable);
  if (!lienzo || !dst || !tinta || !codigoBorde || !fuerza || !tablas) return Llamada::Rechazada;
  std::optional<Matriz<int16_t>> codigoBase;
  if (trazosBase || modo == 0 || modo == 1 || modo == 2) {
    codigoBase = Matriz<int16_t>::Enlazar(BaseOrientation, 0, w - 1, 0, h - 1);
    if (!codigoBase) return Llamada::Rechazada;
  }
  std::optional<Pixeles> src;
  if (modo == 0 || modo == 2 || modo == 3) {
    src = Pixeles::Enlazar(Src, w, h);
    if (!src) return Llamada::Rechazada;
  }
  std::optional<Matriz<double>> fsx, fsy, fx, fy;
  if (modo == 1) {
    fsx = Matriz<double>::Enlazar(FlowSmoothX, 0, w - 1, 0, h - 1);
    fsy = Matriz<double>::Enlazar(FlowSmoothY, 0, w - 1, 0, h - 1);
    fx = Matriz<double>::Enlazar(FlowX, 0, w - 1, 0, h - 1);
    fy = Matriz<double>::Enlazar(FlowY, 0, w - 1, 0, h - 1);
    if (!fsx || !fsy || !fx || !fy) return Llamada::Rechazada;
  }
  // These steps are divisors in mode 0 alone, so zeros are accepted in the other modes.
  if (modo == 0 && (RedStep == 0 || GreenStep == 0 || BlueStep == 0 || ColourStep == 0)) return Llamada::Rechazada;

  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y)
      for (int c = 2; c >= 0; --c) (*lienzo)(c, x, y) = 255;

  constexpr double pi = imagen::kPiLibreria;
  if (modo == 0) {
    // Steps of 2 visit the same pixels as the base stroke loop below, so the codes between them
    // are not needed.
    for (int32_t x = 0; x < w; x += 2)
      for (int32_t y = 0; y < h; y += 2) {
        // Numbers are drawn in loop order, so swapping the loops or skipping a draw would change
        // the spread of later pixels.
        const double dispersion = PinceladasDispersion(Jitter);
        const uint8_t* p = src->Pixel(x, y);
        // Coarse colour classes are folded into 16 directions over half a turn. Bytes 40, 80 and
        // 120 with steps of 20 and a ColourStep of 2 give (2 + 4 + 6) / 2 = 6, hence a code near
        // 118 before the spread.
        const int64_t q = (int64_t(p[0] / BlueStep) + p[1] / GreenStep + p[2] / RedStep) / ColourStep;
        const int64_t clase = q % 16;
        (*codigoBase)(x, y) = PinceladasCodigo(dispersion + static_cast<double>(clase) / 16 * pi * 100);
      }
  } else if (modo == 1) {
    // Each round replaces the flow by its 3 by 3 mean, and a hundred rounds spread a direction far
    // beyond its own pixel. Means are gathered in the smooth maps first, so a round does not mix
    // old and new values.
    for (int repeticion = 0; repeticion < 100; ++repeticion) {
      for (int32_t x = 1; x < w - 1; ++x)
        for (int32_t y = 1; y < h - 1; ++y) {
          const auto suma = [&](const Matriz<double>& f) {
            return (f(x, y - 1) + f(x - 1, y - 1) + f(x + 1, y - 1) + f(x - 1, y) + f(x, y) + f(x + 1, y) +
                    f(x - 1, y + 1) + f(x, y + 1) + f(x + 1, y + 1)) /
                   9;
          };
          (*fsx)(x, y) = suma(*fx);
          (*fsy)(x, y) = suma(*fy);
        }
      // The copy includes the border, which the averaging does not write. From the second round
      // on, the border of the flow therefore comes from the smooth maps as they were passed in.
      for (int32_t x = 0; x < w; ++x)
        for (int32_t y = 0; y < h; ++y) (*fx)(x, y) = (*fsx)(x, y), (*fy)(x, y) = (*fsy)(x, y);
    }
    // Border codes are not written here or in mode 2, although base strokes also start at x = 0
    // and y = 0; those use what BaseOrientation already held.
    for (int32_t x = 1; x < w - 1; ++x)
      for (int32_t y = 1; y < h - 1; ++y) {
        const double dispersion = PinceladasDispersion(Jitter);
        Extendido codigo = imagen::GuardarEntero<int32_t>(100 * VectorAngle((*fsx)(x, y), (*fsy)(x, y)) + dispersion);
        // A full turn is about 628 hundredths of a radian, so 700 becomes 72. One turn at most is
        // taken off.
        if (codigo > 628) codigo -= 628;
        (*codigoBase)(x, y) = PinceladasCodigo(codigo);
      }
  } else if (modo == 2) {
    constexpr double kCodigosPorNivel = 2.46274509803922;  // 628 / 255
    for (int32_t x = 1; x < w - 1; ++x)
      for (int32_t y = 1; y < h - 1; ++y) {
        const double dispersion = PinceladasDispersion(Jitter);
        const uint8_t* p = src->Pixel(x, y);
        double tono, saturacion, brillo;
        RGBToHSP(p[2], p[1], p[0], tono, saturacion, brillo);
        // Hue counts double and brightness one eighth: a hue of 60 and a brightness of 80 give
        // about 295.5 + 24.6, so 320 before the spread.
        Extendido codigo = imagen::GuardarEntero<int32_t>(tono * 2 * kCodigosPorNivel +
                                                          brillo * double(0.125f) * kCodigosPorNivel + dispersion);
        // Reduced by 628 while above 628, in one step.
        if (codigo > 628) codigo -= 628 * std::ceil((codigo - 628) / 628);
        (*codigoBase)(x, y) = PinceladasCodigo(codigo);
      }
  } else if (modo == 3) {
    // Blurs Src in place eleven times, with the canvas holding each round's means until all of
    // them are computed. Border pixels of Src stay as they are, and the canvas border stays white.
    for (int repeticion = 0; repeticion < 11; ++repeticion) {
      for (int32_t x = 1; x < w - 1; ++x)
        for (int32_t y = 1; y < h - 1; ++y)
          for (int c = 2; c >= 0; --c) {
            int suma = 0;
            for (int i = -1; i <= 1; ++i)
              for (int j = -1; j <= 1; ++j) suma += (*src)(c, x + i, y + j);
            (*lienzo)(c, x, y) = suma / 9.0;
          }
      for (int32_t x = 1; x < w - 1; ++x)
        for (int32_t y = 1; y < h - 1; ++y)
          for (int c = 2; c >= 0; --c) (*src)(c, x, y) = imagen::ByteBajo(static_cast<Extendido>((*lienzo)(c, x, y)));
    }
    // Lightens the last round's means by 60, capped at white: 150 becomes 210 and 210 becomes 255.
    for (int32_t x = 1; x < w - 1; ++x)
      for (int32_t y = 1; y < h - 1; ++y)
        for (int c = 2; c >= 0; --c) (*lienzo)(c, x, y) = std::min(255.0, (*lienzo)(c, x, y) + 60);
  }

  const PinceladasLienzo pintor{*lienzo, *tinta, *tablas, MaxX, MaxY};
  // Base strokes have a fixed size and differ in direction and ink alone.
  if (trazosBase)
    for (int32_t x = 0; x < w; x += 2)
      for (int32_t y = 0; y < h; y += 2) pintor.Trazo(x, y, (*codigoBase)(x, y), 1.0, double(0.15f), BaseInk);
  // The margins match the pixels for which ApplyGaborFilter writes a code and a strength. Strength
  // sets the size: 237.7 gives a sigma of about 0.95 and a long spread near 9, while the floor of
  // 10 gives 0.04 and 0.016.
  for (int32_t x = 3; x <= MaxX - 4; ++x)
    for (int32_t y = 3; y <= MaxY - 4; ++y)
      pintor.Trazo(x, y, (*codigoBorde)(x, y), double(0.004f) * (*fuerza)(x, y), double(0.1f), EdgeInk);

  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      uint8_t* d = dst->Pixel(x, y);
      d[3] = 255;
      for (int c = 2; c >= 0; --c) d[c] = imagen::ByteBajo(static_cast<Extendido>((*lienzo)(c, x, y)));
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::vyr
