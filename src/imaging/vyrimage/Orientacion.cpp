// Orientation filters: Scharr gradients and two banks of oriented Gabor kernels
// measure the direction of the structure around each pixel.
#include <cmath>

#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {

using imagen::Cubo;
using imagen::Cubo4;
using imagen::Matriz;
using imagen::Pixeles;

namespace {

// Measures local direction on the sum of the colour bytes and keeps it as a code in hundredths of
// a radian, a flow vector and a strength. ApplySobelFilter and ApplyGaborFilter fill this same set
// of maps, one from gradients and the other from the strongest of 16 kernels, and both leave a
// margin unwritten. ApplyGaborFilterK does not use the set: it filters the colours separately and
// turns the strongest responses into a grey sketch.
struct OrientacionMapas {
  Pixeles fuente;
  Matriz<int16_t> codigo;
  Matriz<double> flujoX, flujoY, fuerza;
};

// Binds the five views to one size and yields nullopt if one of them fails, so callers can refuse
// before writing.
std::optional<OrientacionMapas> OrientacionEnlazar(const Imagen& Source, const VistaArreglo<int16_t>& codigo,
                                                   const VistaArreglo<double>& flujoX,
                                                   const VistaArreglo<double>& flujoY,
                                                   const VistaArreglo<double>& fuerza, int32_t ancho, int32_t alto) {
  const auto src = Pixeles::Enlazar(Source, ancho, alto);
  const auto c = Matriz<int16_t>::Enlazar(codigo, 0, ancho - 1, 0, alto - 1);
  const auto fx = Matriz<double>::Enlazar(flujoX, 0, ancho - 1, 0, alto - 1);
  const auto fy = Matriz<double>::Enlazar(flujoY, 0, ancho - 1, 0, alto - 1);
  const auto f = Matriz<double>::Enlazar(fuerza, 0, ancho - 1, 0, alto - 1);
  if (!src || !c || !fx || !fy || !f) return std::nullopt;
  return OrientacionMapas{*src, *c, *fx, *fy, *f};
}

int32_t OrientacionSuma(const Pixeles& p, int32_t x, int32_t y) {
  const uint8_t* q = p.Pixel(x, y);
  // An unweighted sum from 0 to 765; alpha is not included.
  return q[0] + q[1] + q[2];
}

}  // namespace

Llamada ApplySobelFilter(const Imagen& Source, const VistaArreglo<int16_t>& EdgeOrientation,
                         const VistaArreglo<double>& FlowX, const VistaArreglo<double>& FlowY,
                         const VistaArreglo<double>& EdgeStrength, int16_t FoldDirection, int32_t MaxX,
                         int32_t MaxY) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  const auto m = OrientacionEnlazar(Source, EdgeOrientation, FlowX, FlowY, EdgeStrength, w, h);
  if (!m) return Llamada::Rechazada;
  constexpr double pi = imagen::kPiLibreria;
  const auto S = [&](int32_t i, int32_t j) { return OrientacionSuma(m->fuente, i, j); };
  // The operator reaches one pixel, but the loop keeps a margin of two, where the maps retain
  // their earlier contents.
  for (int32_t x = 2; x <= MaxX - 2; ++x)
    for (int32_t y = 2; y <= MaxY - 2; ++y) {
      // The weights 3, 10, 3 add up to 16 per side, so the result stays within 16 * 765 = 12240
      // either way.
      const int32_t gx = 3 * S(x + 1, y - 1) + 10 * S(x + 1, y) + 3 * S(x + 1, y + 1) - 3 * S(x - 1, y - 1) -
                         10 * S(x - 1, y) - 3 * S(x - 1, y + 1);
      const int32_t gy = 3 * S(x - 1, y + 1) + 10 * S(x, y + 1) + 3 * S(x + 1, y + 1) - 3 * S(x - 1, y - 1) -
                         10 * S(x, y - 1) - 3 * S(x + 1, y - 1);
      double a = VectorAngle(gx, gy);
      // The code is taken before any folding, so it keeps the full angle even when the flow is
      // folded: an angle of pi / 2 is stored as 157.
      m->codigo(x, y) = static_cast<int16_t>(imagen::AEntero<int32_t>(100 * a));
      const double modulo = std::sqrt(double(gx) * gx + double(gy) * gy);
      // Folding takes pi off larger angles, so that opposite gradients along one line share a flow
      // direction: 4.0 becomes about 0.86. Without folding, the raw gradient is stored.
      if (FoldDirection == -1) {
        while (a > pi) a -= pi;
        m->flujoX(x, y) = modulo * std::cos(a);
        m->flujoY(x, y) = modulo * std::sin(a);
      } else {
        m->flujoX(x, y) = gx;
        m->flujoY(x, y) = gy;
      }
      // The added 1 keeps the strength above zero on flat areas.
      m->fuerza(x, y) = double(0.0575f) * modulo + 1;
    }
  return Llamada::Hecha;
}

// Applies 16 kernels of 5 by 5 to each inner pixel and takes direction and strength from the
// strongest. GaborResponse keeps the 16 responses of each of these pixels.
Llamada ApplyGaborFilter(const Imagen& Source, const VistaArreglo<double>& GaborResponse,
                         const VistaArreglo<double>& GaborKernels, const VistaArreglo<double>& FlowX,
                         const VistaArreglo<double>& FlowY, const VistaArreglo<int16_t>& EdgeOrientation,
                         const VistaArreglo<double>& EdgeStrength, int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  const auto m = OrientacionEnlazar(Source, EdgeOrientation, FlowX, FlowY, EdgeStrength, w, h);
  const auto respuesta = Cubo<double>::Enlazar(GaborResponse, {0, 0, 0}, {w - 1, h - 1, 15});
  const auto nucleos = Cubo<const double>::Enlazar(GaborKernels, {-2, -2, 0}, {2, 2, 15});
  if (!m || !respuesta || !nucleos) return Llamada::Rechazada;
  constexpr double pi = imagen::kPiLibreria;
  for (int32_t x = 3; x <= MaxX - 4; ++x)
    for (int32_t y = 3; y <= MaxY - 4; ++y) {
      for (int32_t k = 0; k < 16; ++k) {
        double& r = (*respuesta)(x, y, k);
        r = 0;
        // The kernel index runs against the pixel index: the neighbour at x - 2 reads the kernel
        // at +2. Swapping the sign would mirror the kernels.
        for (int32_t i = x - 2; i <= x + 2; ++i)
          for (int32_t j = y - 2; j <= y + 2; ++j)
            r += OrientacionSuma(m->fuente, i, j) * (*nucleos)(x - i, y - j, k);
        // The sign is dropped so that strongly negative responses compete equally with positive
        // ones.
        r = std::fabs(r);
      }
      double mejor = -9999999;
      int32_t b = 0;
      // The strict comparison lets the lowest k win a tie. Flow is rewritten with each better
      // response and ends up holding the winner's.
      for (int32_t k = 0; k < 16; ++k)
        if ((*respuesta)(x, y, k) > mejor) {
          mejor = (*respuesta)(x, y, k);
          b = k;
          m->flujoX(x, y) = mejor * std::cos(pi * k / 16);
          m->flujoY(x, y) = mejor * std::sin(pi * k / 16);
        }
      // The 16 kernels divide half a turn: k = 8 gives 100 * 0.5 * pi, stored as 157.
      m->codigo(x, y) = static_cast<int16_t>(imagen::AEntero<int32_t>(100 * (b / 16.0) * pi));
      // Strength grows almost linearly until the exponential takes over and pulls it down to the
      // floor of 10. A response of 0 gives about 9.95 and is raised to 10; a response of 1000
      // gives about 237.7.
      const double s = double(0.23f) * mejor + 10;
      const double fuerza = (s + 1) - std::exp(s / 200);
      m->fuerza(x, y) = fuerza < 10 ? 10 : fuerza;
    }
  return Llamada::Hecha;
}

// Filters the three colours separately with 16 kernels of 7 by 7, then averages their strongest
// responses into one inverted grey value. Unlike in ApplyGaborFilter, responses keep their sign.
Llamada ApplyGaborFilterK(const Imagen& Sketch, const VistaArreglo<double>& ChannelResponse,
                          const VistaArreglo<double>& GaborKernels, const Imagen& Source, int32_t MaxX, int32_t MaxY,
                          int32_t) {
  imagen::ModoAritmetico();
  int32_t w = 0, h = 0;
  if (!detalle::Extension(MaxX, w) || !detalle::Extension(MaxY, h)) return Llamada::Rechazada;
  const auto boceto = Pixeles::Enlazar(Sketch, w, h);
  const auto src = Pixeles::Enlazar(Source, w, h);
  const auto respuesta = Cubo4<double>::Enlazar(ChannelResponse, {0, 0, 0, 0}, {2, w - 1, h - 1, 15});
  const auto nucleos = Cubo<const double>::Enlazar(GaborKernels, {-3, -3, 0}, {3, 3, 15});
  if (!boceto || !src || !respuesta || !nucleos) return Llamada::Rechazada;
  // There is no margin at the low edges. Neighbours outside the picture are left out of the sum
  // without rescaling the remaining weights.
  for (int32_t x = 0; x <= MaxX - 1; ++x)
    for (int32_t y = 0; y <= MaxY - 1; ++y) {
      float maximo[3] = {-9999999.0f, -9999999.0f, -9999999.0f};
      for (int32_t k = 0; k < 16; ++k)
        for (int c = 0; c < 3; ++c) {
          double& r = (*respuesta)(c, x, y, k);
          r = 0;
          for (int32_t i = x - 3; i <= x + 3; ++i)
            for (int32_t j = y - 3; j <= y + 3; ++j)
              if (i >= 0 && i <= MaxX && j >= 0 && j <= MaxY) r += (*src)(c, i, j) * (*nucleos)(x - i, y - j, k);
        }
      for (int c = 0; c < 3; ++c)
        for (int32_t k = 0; k < 16; ++k) {
          const double r = (*respuesta)(c, x, y, k);
          if (r > maximo[c]) maximo[c] = static_cast<float>(r);
        }
      // Clamping comes before averaging, so a colour with negative maxima counts as 0 and cannot
      // cancel the others.
      for (float& v : maximo) v = v < 0 ? 0.0f : v > 255 ? 255.0f : v;
      const float g = (maximo[1] + maximo[2] + maximo[0]) / 3;
      // No response gives white and strong responses give dark: maxima of 30, 60 and 90 average 60
      // and are stored as 195. The clamp above keeps the result within a byte.
      const uint8_t valor = imagen::ByteBajo(255 - static_cast<int64_t>(imagen::RedondearPar(g)));
      uint8_t* p = boceto->Pixel(x, y);
      p[2] = p[1] = p[0] = valor;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::vyr
