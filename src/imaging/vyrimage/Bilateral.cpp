// Edge-preserving smoothing: the weight tables, the cartoon smoothing in RGB or
// scaled Lab lightness with its luminance quantisation, and the bilateral
// smoothing of a picture's bytes.
#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {

using imagen::Cubo;
using imagen::Lista;
using imagen::Matriz;
using imagen::Pixeles;

// Smooths colours while keeping edges, by weighting neighbours both by distance and by difference
// in value. The two zInit functions fill tables with the index layout that DrawCartoonizerP reads,
// so they have to run before it. DrawCartoonizerP leaves a Lab plane beside the finished bytes,
// and QuantizeLuminanceC takes such a plane, regroups its lightness and writes bytes again.
// BetterImage works on bytes in place and takes a range table indexed by two byte values instead
// of by a difference. State lives in the caller's arrays, and a view that cannot be bound ends a
// call before anything is written.
Llamada zInitSpatialDomainC(const VistaArreglo<double>& DistanceTable, const VistaArreglo<double>& SpatialWeights,
                            double Sigma) {
  imagen::ModoAritmetico();
  // The table is indexed by squared distance; its last index is the far corner of the window, 30 *
  // 30 + 30 * 30 = 1800.
  const auto distancia = Lista<double>::Enlazar(DistanceTable, 0, 1800);
  const auto pesos = Matriz<double>::Enlazar(SpatialWeights, -30, 30, -30, 30);
  if (!distancia || !pesos) return Llamada::Rechazada;
  // A zero Sigma would divide by zero below, so the call succeeds and leaves both tables as they
  // were.
  if (Sigma == 0) return Llamada::Hecha;
  const double s = 2 * Sigma;
  // Sigma enters unsquared, so it plays the part of a variance: with Sigma 50 the divisor is 100
  // and a squared distance of 100 gives exp(-1), about 0.37.
  for (int32_t d = 0; d <= 1800; ++d) (*distancia)[d] = std::exp(-d / s);
  // The offset (3, 4) reads entry 25, and so do its mirror images, which makes the window
  // symmetric.
  for (int32_t dx = -30; dx <= 30; ++dx)
    for (int32_t dy = -30; dy <= 30; ++dy) (*pesos)(dx, dy) = (*distancia)[dx * dx + dy * dy];
  return Llamada::Hecha;
}

// Fills the weight for each signed value difference in hundredths of a level, from -25500 to
// 25500, with a falloff shape chosen by Kind. A Kind outside 0 to 4 leaves the table untouched and
// still reports Hecha.
Llamada zInitIntensityDomainC(const VistaArreglo<double>& RangeWeights, double Sigma, int16_t Kind) {
  imagen::ModoAritmetico();
  const auto pesos = Lista<double>::Enlazar(RangeWeights, -25500, 25500);
  if (!pesos) return Llamada::Rechazada;
  if (Kind < 0 || Kind > 4) return Llamada::Hecha;
  // A tiny spread replaces zero to keep the divisions below defined; the centre entry still gets
  // weight 1.
  if (Sigma == 0) Sigma = double(0.00001f);
  const double cuarto = std::atan(1.0);
  // The divisor depends on the shape. For Kind 4 it is half pi times Sigma, so the cosine's
  // argument becomes a / (2 * Sigma) and its first zero lies at a = pi * Sigma: with Sigma 0.1,
  // near entry 8011.
  const double s = Kind == 0 ? 2 * Sigma * Sigma
                   : Kind == 1 ? 2 * Sigma
                   : Kind == 2 ? Sigma
                   : Kind == 3 ? 3 * Sigma
                               : 2 * cuarto * Sigma;
  // Once set, this stays set. Without it the later positive lobes of the cosine would give weight
  // to very different values.
  bool fueraDelLobulo = false;
  // From the centre outward, so that the cosine's first negative entry closes its lobe on both sides.
  for (int32_t v = 0; v <= 25500; ++v) {
    const double a = std::fabs(v / 25500.0);
    double peso = 0;
    switch (Kind) {
      case 0: peso = std::exp(-(a * a) / s); break;
      case 1: peso = std::exp(-((a * a * a) / (s * s * s))); break;
      case 2: peso = std::exp(-a / s); break;
      case 3: peso = std::max(0.0, 1 - a / s); break;
      default:
        peso = std::cos(a * cuarto / s);
        if (peso < 0) fueraDelLobulo = true;
        if (fueraDelLobulo) peso = 0;
    }
    (*pesos)[v] = peso;
    (*pesos)[-v] = peso;
  }
  return Llamada::Hecha;
}

namespace {

// A running sum held as a 32-bit integer, rounded after every addition.
int32_t BilateralAcumular(int32_t suma, double peso, double valor) {
  // Because of the rounding, a contribution of 0.3 leaves the sum unchanged, and the result
  // depends on the order in which neighbours are added.
  return imagen::AEntero<int32_t>(static_cast<Extendido>(suma) + static_cast<Extendido>(peso) * valor);
}

}  // namespace

// Works in three stages: load Src into Working in hundredths, run the smoothing passes from
// Working into Smoothed and back, then convert to Lab and bytes. With Iterations at 0 or below the
// middle stage is skipped, but LabPlane and Dst are still written.
Llamada DrawCartoonizerP(const Imagen& Dst, const VistaArreglo<LabValue>& LabPlane,
                         const VistaArreglo<double>& Smoothed, const VistaArreglo<double>& Working, const Imagen& Src,
                         const VistaArreglo<double>& RangeWeights, const VistaArreglo<double>& SpatialWeights,
                         int32_t WindowRadius, int32_t Iterations, int16_t RGBMode, int32_t MaxX, int32_t MaxY,
                         int32_t) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  // One empty side empties the other too, so the bounds become 0 to -1 and the pixel loops do
  // nothing.
  if (w == 0 || h == 0) w = h = 0;
  const int32_t r = WindowRadius;
  if (r > 1000000) return Llamada::Rechazada;
  const auto dst = Pixeles::Enlazar(Dst, w, h);
  const auto src = Pixeles::Enlazar(Src, w, h);
  const auto plano = Matriz<LabValue>::Enlazar(LabPlane, 0, w - 1, 0, h - 1);
  const auto suave = Cubo<double>::Enlazar(Smoothed, {0, 0, 0}, {2, w - 1, h - 1});
  const auto trabajo = Cubo<double>::Enlazar(Working, {0, 0, 0}, {2, w - 1, h - 1});
  const auto rango = Lista<const double>::Enlazar(RangeWeights, -25500, 25500);
  const auto espacio = Matriz<const double>::Enlazar(SpatialWeights, -r, r, -r, r);
  if (!dst || !src || !plano || !suave || !trabajo || !rango || !espacio) return Llamada::Rechazada;
  // The flag counts as set at exactly -1; a value of 1 selects the Lab path.
  const bool modoRGB = RGBMode == -1;
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      const uint8_t* p = src->Pixel(x, y);
      if (modoRGB) {
        // The factor 100 fits the range table: the largest byte difference, 255, becomes 25500,
        // its last index.
        for (int c = 2; c >= 0; --c) (*trabajo)(c, x, y) = 100.0 * p[c];
      } else {
        double L, a, b;
        // The Lab passes compute channel 2 alone, yet copy back all three. Channels 1 and 0 of
        // Smoothed must therefore hold the colour components beforehand, or the first copy would
        // overwrite them with old contents.
        RGBToLab(p[2], p[1], p[0], L, a, b);
        (*trabajo)(2, x, y) = 100 * L, (*trabajo)(1, x, y) = 100 * a, (*trabajo)(0, x, y) = 100 * b;
        (*suave)(2, x, y) = 12750, (*suave)(1, x, y) = 100 * a, (*suave)(0, x, y) = 100 * b;
      }
    }
  const int cUltimo = modoRGB ? 0 : 2;
  for (int32_t pasada = 1; pasada <= Iterations; ++pasada) {
    for (int32_t x = 0; x < w; ++x)
      for (int32_t y = 0; y < h; ++y) {
        int32_t S[3] = {0, 0, 0};
        double W[3] = {0, 0, 0};
        // The window is cut at the picture's edge, and 64-bit sums keep x + r from overflowing.
        // With x = 2, r = 5 and a width of 100, it runs from 0 to 7.
        const int32_t nx0 = std::max<int64_t>(0, int64_t(x) - r), nx1 = std::min<int64_t>(w - 1, int64_t(x) + r);
        const int32_t ny0 = std::max<int64_t>(0, int64_t(y) - r), ny1 = std::min<int64_t>(h - 1, int64_t(y) + r);
        for (int32_t nx = nx0; nx <= nx1; ++nx)
          for (int32_t ny = ny0; ny <= ny1; ++ny)
            for (int c = 2; c >= cUltimo; --c) {
              const double vecino = (*trabajo)(c, nx, ny);
              // The rounded difference serves as the table index: 12000 against 11950 reads entry
              // 50.
              const int32_t d = imagen::AEntero<int32_t>(vecino - (*trabajo)(c, x, y));
              // Weights that carry a value out of the table's range give such neighbours no weight.
              if (d < -25500 || d > 25500) continue;
              const double peso = (*espacio)(nx - x, ny - y) * (*rango)[d];
              S[c] = BilateralAcumular(S[c], peso, vecino);
              W[c] += peso;
            }
        // A pixel whose weights add up to zero keeps its value, which also avoids the division.
        // Other results are stored as whole hundredths.
        for (int c = 2; c >= cUltimo; --c)
          (*suave)(c, x, y) = W[c] == 0 ? (*trabajo)(c, x, y)
                                        : static_cast<double>(imagen::GuardarEntero<int32_t>(S[c] / W[c]));
      }
    // Copying waits until the pass is complete, so that every window in a pass reads values of the
    // previous pass.
    for (int32_t x = 0; x < w; ++x)
      for (int32_t y = 0; y < h; ++y)
        for (int c = 2; c >= 0; --c) (*trabajo)(c, x, y) = (*suave)(c, x, y);
  }
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      const double v2 = (*trabajo)(2, x, y) * 0.01, v1 = (*trabajo)(1, x, y) * 0.01, v0 = (*trabajo)(0, x, y) * 0.01;
      LabValue& lab = (*plano)(x, y);
      double R = v2, G = v1, B = v0;
      if (modoRGB) {
        RGBToLab(R, G, B, lab.primero, lab.segundo, lab.tercero);
      } else {
        // The plane gets clamped components, while the conversion to RGB below uses the unclamped
        // ones.
        const auto acotar = [](double v) { return v < 0 ? 0.0 : v > 255 ? 255.0 : v; };
        lab = {acotar(v2), acotar(v1), acotar(v0)};
        LabToRGB(v2, v1, v0, R, G, B);
      }
      uint8_t* d = dst->Pixel(x, y);
      // The alpha byte comes straight from Src; the smoothing does not touch it.
      d[3] = (*src)(3, x, y);
      d[2] = imagen::ByteBajo(static_cast<Extendido>(R));
      d[1] = imagen::ByteBajo(static_cast<Extendido>(G));
      d[0] = imagen::ByteBajo(static_cast<Extendido>(B));
    }
  return Llamada::Hecha;
}

// Splits the lightness histogram into groups of roughly equal pixel count, maps each group to one
// level, softens that mapping and blends it into the plane. The plane is changed in place,
// lightness alone, and the alpha bytes of Dst are left as they are.
Llamada QuantizeLuminanceC(const Imagen& Dst, const VistaArreglo<LabValue>& LabPlane, int32_t MaxX, int32_t MaxY,
                           int32_t Levels, double Blend) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  if (w == 0 || h == 0) w = h = 0;
  const auto dst = Pixeles::Enlazar(Dst, w, h);
  const auto plano = Matriz<LabValue>::Enlazar(LabPlane, 0, w - 1, 0, h - 1);
  // NaN has to be refused here, since it would pass both comparisons below and reach the plane.
  if (!dst || !plano || std::isnan(Blend)) return Llamada::Rechazada;
  // With no blend, or with fewer than two levels, the call succeeds without writing the plane or
  // Dst.
  if (Blend <= 0) return Llamada::Hecha;
  if (Blend > 1) Blend = 1;
  if (Levels < 2) return Llamada::Hecha;
  std::array<double, 256> T{};
  // A NaN lightness counts as 0, the bottom of the clamp.
  const auto acotar = [](double v) { return std::isnan(v) || v < 0 ? 0.0 : v > 255 ? 255.0 : v; };
  const auto indice = [](double L) { return static_cast<int>(imagen::RedondearPar(L)); };
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      double& L = (*plano)(x, y).primero;
      // The clamped value is stored back, so the second lookup further down also stays within 0 to
      // 255.
      L = acotar(L);
      T[indice(L)] += 1;
    }
  // P is the pixel share of one group: 100 pixels and 4 levels give 25.
  const double N = double(MaxY + 1) * double(MaxX + 1), P = N / Levels;
  double A = 0;
  int s = 0;
  int32_t q = 0;
  for (int i = 0; i < 256; ++i) {
    A += T[i];
    // A group closes at the first bin that brings the count up to P. The surplus is carried over,
    // so a crowded bin makes the next group close sooner.
    if (A >= P) {
      double suma = 0, cuenta = 0;
      for (int k = s; k <= i; ++k) suma += k * T[k], cuenta += T[k];
      // The added 1 keeps the divisor above zero for an empty group and pulls the mean down
      // slightly: 10 pixels at 100 and 10 at 102 give 2020 / 21, stored as 96.
      q = imagen::AEntero<int32_t>(suma / (1 + cuenta));
      // From here these entries hold levels instead of counts. That is sound because the scan has
      // passed them and later groups start at i + 1.
      for (int k = s; k <= i; ++k) T[k] = q;
      s = i + 1;
      A -= P;
    }
  }
  // Bins after the last closed group take that group's level.
  for (int k = s; k < 256; ++k) T[k] = q;
  // The softening needs the untouched neighbours, hence the copy. Levels 80, 80, 120 give (160 +
  // 80 + 120) / 4 = 90 in the middle; entries 0 and 255 keep their level.
  const std::array<double, 256> C = T;
  for (int i = 1; i < 255; ++i) T[i] = (2 * C[i] + C[i - 1] + C[i + 1]) * 0.25;
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      double& L = (*plano)(x, y).primero;
      L = T[indice(L)] * Blend + L * (1 - Blend);
    }
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      const LabValue& lab = (*plano)(x, y);
      double R, G, B;
      LabToRGB(lab.primero, lab.segundo, lab.tercero, R, G, B);
      uint8_t* d = dst->Pixel(x, y);
      d[2] = imagen::ByteBajo(static_cast<Extendido>(R));
      d[1] = imagen::ByteBajo(static_cast<Extendido>(G));
      d[0] = imagen::ByteBajo(static_cast<Extendido>(B));
    }
  return Llamada::Hecha;
}

// Smooths the three colour bytes in place. Work collects a whole pass before it is copied back, so
// Pixels remains the unchanged input while the pass runs.
Llamada BetterImage(const Imagen& Pixels, const Imagen& Work, const VistaArreglo<double>& RangeTable,
                    const VistaArreglo<double>& SpatialWeights, int32_t WindowRadius, int16_t Iterations, int32_t MaxX,
                    int32_t MaxY, int16_t AlphaMode) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  if (w == 0 || h == 0) w = h = 0;
  const int32_t r = WindowRadius;
  if (r > 1000000) return Llamada::Rechazada;
  const auto px = Pixeles::Enlazar(Pixels, w, h);
  const auto trabajo = Pixeles::Enlazar(Work, w, h);
  const auto rango = Matriz<const double>::Enlazar(RangeTable, 0, 255, 0, 255);
  const auto espacio = Matriz<const double>::Enlazar(SpatialWeights, -r, r, -r, r);
  if (!px || !trabajo || !rango || !espacio) return Llamada::Rechazada;
  for (int16_t pasada = 1; pasada <= Iterations; ++pasada) {
    for (int32_t x = 0; x < w; ++x)
      for (int32_t y = 0; y < h; ++y) {
        int32_t S[3] = {0, 0, 0};
        double W[3] = {0, 0, 0};
        const uint8_t* centro = px->Pixel(x, y);
        const int32_t nx0 = std::max<int64_t>(0, int64_t(x) - r), nx1 = std::min<int64_t>(w - 1, int64_t(x) + r);
        const int32_t ny0 = std::max<int64_t>(0, int64_t(y) - r), ny1 = std::min<int64_t>(h - 1, int64_t(y) + r);
        for (int32_t nx = nx0; nx <= nx1; ++nx)
          for (int32_t ny = ny0; ny <= ny1; ++ny) {
            const uint8_t* vecino = px->Pixel(nx, ny);
            const double espacial = (*espacio)(nx - x, ny - y);
            for (int c = 2; c >= 0; --c) {
              // The first index is the neighbour's byte and the second the centre's, so the order
              // matters if the table is not symmetric.
              const double peso = espacial * (*rango)(vecino[c], centro[c]);
              S[c] = BilateralAcumular(S[c], peso, vecino[c]);
              W[c] += peso;
            }
          }
        int32_t m[3];
        // A zero weight total is replaced by 1 to avoid the division by zero.
        for (int c = 2; c >= 0; --c) m[c] = imagen::AEntero<int32_t>(S[c] / (W[c] == 0 ? 1 : W[c]));
        uint8_t* t = trabajo->Pixel(x, y);
        // In this mode a fully transparent pixel turns white and a partly transparent one is mixed
        // with its own colour. With alpha 128, a smoothed 200 and an original 100 give about 150.
        // Alpha 255 takes the smoothed value as it is.
        if (AlphaMode == -1) {
          const uint8_t A = centro[3];
          const double alfa = A / 255.0;
          if (alfa == 0) {
            m[0] = m[1] = m[2] = 255;
          } else if (alfa < 1) {
            for (int c = 2; c >= 0; --c) m[c] = imagen::AEntero<int32_t>(alfa * m[c] + (1 - alfa) * centro[c]);
          }
          t[3] = A;
        } else {
          t[3] = 255;
        }
        // The cap is needed because ByteBajo would otherwise keep just the low byte of a larger
        // value.
        for (int c = 2; c >= 0; --c) t[c] = imagen::ByteBajo(static_cast<int64_t>(std::min(m[c], 255)));
      }
    // Four bytes are copied, so the alpha chosen above, 255 outside alpha mode, reaches Pixels as
    // well.
    for (int32_t x = 0; x < w; ++x)
      for (int32_t y = 0; y < h; ++y) std::copy_n(trabajo->Pixel(x, y), 4, px->Pixel(x, y));
  }
  return Llamada::Hecha;
}

}  // namespace cimbra::vyr
