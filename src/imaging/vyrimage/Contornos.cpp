// Contour maps: HSP conversion with a Sobel and hue-change edge map, its
// subtraction from a picture, and three-channel Sobel maps of a triple map.
#include <cmath>

#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {

using imagen::Matriz;
using imagen::Pixeles;

namespace {

// Finds outlines and darkens a picture along them. ContourImage derives a triple map from the
// picture and an edge strength from that map; the ContourBySobel pair computes an edge strength
// from a triple map it is given. The strength goes into channel 0 of the edge map, which the
// ContourApply pair later subtracts from the colour bytes, so an edge map has to be filled first.
// Border pixels are skipped throughout the edge and subtraction loops and keep their earlier
// contents, and ContornosMedidas sets the common dimensions.
struct ContornosRect {
  int32_t ancho = 0, alto = 0;
};
// Yields nullopt when a bound is refused, which callers turn into Rechazada. A zero side empties
// both, so that the loops do not run.
std::optional<ContornosRect> ContornosMedidas(int32_t maxX, int32_t maxY) {
  ContornosRect r;
  if (!detalle::Extension(maxX, r.ancho) || !detalle::Extension(maxY, r.alto)) return std::nullopt;
  if (r.ancho == 0 || r.alto == 0) r.ancho = r.alto = 0;
  return r;
}

}  // namespace

Llamada ContourImage(const Imagen& Source, const VistaArreglo<Terna>& HSPMap, const VistaArreglo<Terna>& GradientMap,
                     const Imagen& EdgeMap, double EdgeGain, double GradientGain, const double& HueWeight,
                     int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  const auto r = ContornosMedidas(MaxX, MaxY);
  if (!r) return Llamada::Rechazada;
  const auto src = Pixeles::Enlazar(Source, r->ancho, r->alto);
  const auto edge = Pixeles::Enlazar(EdgeMap, r->ancho, r->alto);
  const auto hsp = Matriz<Terna>::Enlazar(HSPMap, 0, r->ancho - 1, 0, r->alto - 1);
  const auto grad = Matriz<Terna>::Enlazar(GradientMap, 0, r->ancho - 1, 0, r->alto - 1);
  if (!src || !edge || !hsp || !grad) return Llamada::Rechazada;
  // The whole map, border included, is converted before any gradient is taken, because the next
  // loop reads neighbours on both sides.
  for (int32_t x = 0; x < r->ancho; ++x)
    for (int32_t y = 0; y < r->alto; ++y) {
      Terna& t = (*hsp)(x, y);
      const uint8_t* p = src->Pixel(x, y);
      RGBToHSP(p[2], p[1], p[0], t.primero, t.segundo, t.tercero);
    }
  const double pesoTono = HueWeight;
  const auto P = [&](int32_t i, int32_t j) { return (*hsp)(i, j).tercero; };
  const auto H = [&](int32_t i, int32_t j) { return (*hsp)(i, j).primero; };
  // The 3 by 3 operator needs a neighbour on each side, hence the one-pixel margin.
  for (int32_t x = 1; x < r->ancho - 1; ++x)
    for (int32_t y = 1; y < r->alto - 1; ++y) {
      const double gx = P(x + 1, y - 1) + 2 * P(x + 1, y) + P(x + 1, y + 1) - P(x - 1, y - 1) - 2 * P(x - 1, y) -
                        P(x - 1, y + 1);
      const double gy = P(x - 1, y + 1) + 2 * P(x, y + 1) + P(x + 1, y + 1) - P(x - 1, y - 1) - 2 * P(x, y - 1) -
                        P(x + 1, y - 1);
      double vertical = std::fabs(GradientGain * gy), horizontal = std::fabs(GradientGain * gx);
      // Hue change counts just where the centre's third component is below 200. The factor 4
      // equals the sum of the weights 1 + 2 + 1 on one side of the operator.
      if (P(x, y) < 200) {
        horizontal += HueDistance(H(x - 1, y), H(x + 1, y)) * pesoTono * 4;
        vertical += HueDistance(H(x, y - 1), H(x, y + 1)) * pesoTono * 4;
      }
      // This is a squared magnitude without a root: 3 and 4 with an EdgeGain of 2 give 50. The
      // gradient map keeps it unclamped, while the edge byte is capped at 255.
      const double e = EdgeGain * (vertical * vertical + horizontal * horizontal);
      (*grad)(x, y) = {vertical, horizontal, e};
      (*edge)(0, x, y) = ClampTop255(e);
    }
  return Llamada::Hecha;
}

namespace {

// Subtracts the edge value from the three colour bytes of inner pixels and leaves alpha alone.
// With tambienCero false, pixels whose edge is 0 are not written at all.
Llamada ContornosRestar(const Imagen& Picture, const Imagen& EdgeMap, int32_t MaxX, int32_t MaxY, bool tambienCero) {
  imagen::ModoAritmetico();
  const auto r = ContornosMedidas(MaxX, MaxY);
  if (!r) return Llamada::Rechazada;
  const auto pic = Pixeles::Enlazar(Picture, r->ancho, r->alto);
  const auto edge = Pixeles::Enlazar(EdgeMap, r->ancho, r->alto);
  if (!pic || !edge) return Llamada::Rechazada;
  for (int32_t x = 1; x < r->ancho - 1; ++x)
    for (int32_t y = 1; y < r->alto - 1; ++y) {
      const int e = (*edge)(0, x, y);
      if (e == 0 && !tambienCero) continue;
      uint8_t* p = pic->Pixel(x, y);
      // The floor matters where the edge exceeds the colour: 30 minus 50 is stored as 0.
      for (int c = 0; c < 3; ++c) p[c] = ClampBottom0(double(p[c]) - e);
    }
  return Llamada::Hecha;
}

}  // namespace

Llamada ContourApply(const Imagen& Picture, const Imagen& EdgeMap, int32_t MaxX, int32_t MaxY) {
  return ContornosRestar(Picture, EdgeMap, MaxX, MaxY, false);
}
Llamada ContourApplyC(const Imagen& Picture, const Imagen& EdgeMap, int32_t MaxX, int32_t MaxY) {
  return ContornosRestar(Picture, EdgeMap, MaxX, MaxY, true);
}

namespace {

// The two Sobel maps share everything but the operator's reach and the weights.
Llamada ContornosSobel(const VistaArreglo<Terna>& HSPMap, const Imagen& EdgeMap, double Gain, double Mix,
                       int32_t MaxX, int32_t MaxY, bool ancho) {
  imagen::ModoAritmetico();
  const auto r = ContornosMedidas(MaxX, MaxY);
  if (!r) return Llamada::Rechazada;
  const auto edge = Pixeles::Enlazar(EdgeMap, r->ancho, r->alto);
  const auto mapa = Matriz<const Terna>::Enlazar(HSPMap, 0, r->ancho - 1, 0, r->alto - 1);
  if (!edge || !mapa) return Llamada::Rechazada;
  const double t = Mix;
  // With Mix 0.25 the first component weighs 0.75 and the other two 0.5 in the narrow operator;
  // the wide one gives 0.75 to each of them.
  const double peso1 = 1 - t, peso23 = ancho ? 1 - t : 2 * t;
  // A Mix of 0 or less drops the second and third components in both operators, whatever weight
  // they would have.
  const bool conOtros = 2 * t > 0;
  // The wide operator has weights adding up to 12 on each side against 4 in the narrow one, so its
  // gain is scaled by 4 / 12.
  const double k = ancho ? (4 * Gain * 0.000075) / 12 : Gain * 0.000075;
  // Taking k to 1 / expo lets it be applied outside the power of S. A Gain of 1 in the narrow
  // operator gives k = 0.000075 and a factor of about 0.0000455.
  const double expo = double(0.95f);
  // A negative gain has no real power: such a map is written as 0.
  const double factor = k < 0 ? 0 : std::pow(k, 1 / expo);
  // The wide operator reads two pixels away and needs the larger margin.
  const int32_t borde = ancho ? 2 : 1;
  for (int32_t x = borde; x < r->ancho - borde; ++x)
    for (int32_t y = borde; y < r->alto - borde; ++y) {
      double S = 0;
      for (int comp = 0; comp < 3; ++comp) {
        if (comp > 0 && !conOtros) continue;
        const auto A = [&](int32_t i, int32_t j) {
          const Terna& v = (*mapa)(i, j);
          return comp == 0 ? v.primero : comp == 1 ? v.segundo : v.tercero;
        };
        double Hc = A(x + 1, y - 1) + 2 * A(x + 1, y) + A(x + 1, y + 1) - A(x - 1, y - 1) - 2 * A(x - 1, y) -
                    A(x - 1, y + 1);
        double Vc = A(x - 1, y + 1) + 2 * A(x, y + 1) + A(x + 1, y + 1) - A(x - 1, y - 1) - 2 * A(x, y - 1) -
                    A(x + 1, y - 1);
        // The inner differences are doubled and those two pixels away are added with weights 1, 2,
        // 1.
        if (ancho) {
          Hc = 2 * Hc + A(x + 2, y - 1) + 2 * A(x + 2, y) + A(x + 2, y + 1) - A(x - 2, y - 1) - 2 * A(x - 2, y) -
               A(x - 2, y + 1);
          Vc = 2 * Vc + A(x - 1, y + 2) + 2 * A(x, y + 2) + A(x + 1, y + 2) - A(x - 1, y - 2) - 2 * A(x, y - 2) -
               A(x + 1, y - 2);
        }
        // The weight is applied before squaring, so a weight of 0.5 leaves a quarter of the
        // contribution.
        const double peso = comp == 0 ? peso1 : peso23;
        Hc *= peso, Vc *= peso;
        S += Hc * Hc + Vc * Vc;
      }
      const double v = static_cast<double>(std::pow(static_cast<Extendido>(S), static_cast<Extendido>(expo))) * factor;
      (*edge)(0, x, y) = ClampTop255(v);
    }
  return Llamada::Hecha;
}

}  // namespace

Llamada ContourBySobel(const VistaArreglo<Terna>& HSPMap, const Imagen& EdgeMap, double Gain, double Mix,
                       int32_t MaxX, int32_t MaxY, int32_t) {
  return ContornosSobel(HSPMap, EdgeMap, Gain, Mix, MaxX, MaxY, false);
}
Llamada ContourBySobel2(const VistaArreglo<Terna>& HSPMap, const Imagen& EdgeMap, double Gain, double Mix,
                        int32_t MaxX, int32_t MaxY, int32_t) {
  return ContornosSobel(HSPMap, EdgeMap, Gain, Mix, MaxX, MaxY, true);
}

}  // namespace cimbra::vyr
