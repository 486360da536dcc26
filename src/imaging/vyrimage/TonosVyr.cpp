// Tone controls (brightness, contrast, saturation, exposure), histogram
// equalisation and picture reduction: table-driven passes over one picture.
#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {

using imagen::Pixeles;

namespace {

int64_t TonosVyrAcotar(int64_t v) { return std::clamp<int64_t>(v, 0, 255); }

// The integer part of v, truncated toward zero, as a 32-bit value; NaN and
// values outside 32 bits are the integer-indefinite.
int32_t TonosVyrTruncar(double v) {
  // The test comes before the cast because converting an out-of-range double to int32_t is
  // undefined. The lower limit is one below the smallest integer, since -2147483648.5 still
  // truncates to -2147483648.
  if (std::isnan(v) || v <= -2147483649.0 || v >= 2147483648.0) return imagen::EnteroIndefinido<int32_t>();
  return static_cast<int32_t>(std::trunc(v));
}

// The picture rectangle of MaxX and MaxY bound, or nullopt when the array does not cover it.
std::optional<Pixeles> TonosVyrEnlazar(const Imagen& imagen, int32_t maxX, int32_t maxY) {
  int32_t w = 0, h = 0;
  if (!detalle::Extension(maxX, w) || !detalle::Extension(maxY, h)) return std::nullopt;
  return Pixeles::Enlazar(imagen, w, h);
}

}  // namespace

Llamada NewQuarnBriscoBCS(const Imagen& Pixels, int32_t Brightness, int32_t Contrast, int32_t Saturation,
                          int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  const auto px = TonosVyrEnlazar(Pixels, MaxX, MaxY);
  if (!px) return Llamada::Rechazada;
  // At 100 the angle would be a quarter turn, where the cosine is practically 0 and its reciprocal
  // explodes; 99 keeps the slope near 63.7.
  if (Contrast == 100) Contrast = 99;
  const double theta = Contrast * imagen::kPiLibreria / 200;
  const double k = Contrast > 0 ? 1 / std::cos(theta) : std::cos(theta);
  std::array<int64_t, 256> C{}, T{}, S{};
  std::array<int64_t, 768> D{};
  for (int i = 0; i < 256; ++i) {
    // The contrast line turns about 170, which maps to itself whatever the slope. Contrast 0 gives
    // slope 1 and changes nothing, 50 gives 1.414 and sends 100 to 71, and -100 gives a slope near
    // 0 that flattens the table to 170.
    const int32_t v = imagen::AEntero<int32_t>((i - 170) * k + 170);
    C[i] = TonosVyrAcotar(v);
  }
  for (int64_t i = 0; i < 256; ++i) {
    // Brightness is folded in ahead of contrast, so one lookup in T does both. 256 is neutral;
    // with 128, value 200 becomes (25600 + 128) / 256 = 100 and then C[100]. The index is clamped
    // because large or negative settings leave 0..255.
    T[i] = C[TonosVyrAcotar((i * Brightness + 256 - Brightness) / 256)];
    S[i] = ((i + 1) * Saturation) / 256;
  }
  // D is indexed by the sum of the three channels, at most 765, and S[c] + D[sum] moves a channel
  // towards or away from their mean. Saturation 256 returns the channel itself and 0 gives grey.
  // With 128, channels 200, 100 and 60 have mean 120 and D = 60, and become 160, 110 and 90.
  for (int j = 0; j < 768; ++j) D[j] = j / 3 - S[j / 3];
  for (int32_t x = 0; x < px->Ancho(); ++x)
    for (int32_t y = 0; y < px->Alto(); ++y) {
      uint8_t* p = px->Pixel(x, y);
      const int s = p[0] + p[1] + p[2];
      // The clamp keeps the results usable as indices into T, so saturation acts before brightness
      // and contrast.
      const int64_t r = TonosVyrAcotar(S[p[2]] + D[s]), g = TonosVyrAcotar(S[p[1]] + D[s]),
                    b = TonosVyrAcotar(S[p[0]] + D[s]);
      p[2] = static_cast<uint8_t>(T[r]), p[1] = static_cast<uint8_t>(T[g]), p[0] = static_cast<uint8_t>(T[b]);
    }
  return Llamada::Hecha;
}

Llamada NewQuarnBriscoExposure(const Imagen& Pixels, double Exposure, int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  const auto px = TonosVyrEnlazar(Pixels, MaxX, MaxY);
  if (!px) return Llamada::Rechazada;
  std::array<uint8_t, 256> E{};
  for (int i = 0; i < 256; ++i) {
    // r is the share, in 256ths, of the distance to 255 that is added to i; a negative Exposure
    // makes it negative and darkens. With Exposure 128, value 128 gets r = 162 and becomes 128 +
    // 127 * 162 / 256 = 208. For a finite Exposure both 0 and 255 stay put.
    const int64_t r = imagen::AEntero<int32_t>(256 * (1 - std::exp((Exposure / 128) * (i / -128.0))));
    E[i] = static_cast<uint8_t>(TonosVyrAcotar(i + ((255 - i) * r) / 256));
  }
  for (int32_t x = 0; x < px->Ancho(); ++x)
    for (int32_t y = 0; y < px->Alto(); ++y) {
      uint8_t* p = px->Pixel(x, y);
      p[2] = E[p[2]], p[1] = E[p[1]], p[0] = E[p[0]];
    }
  return Llamada::Hecha;
}

namespace {

// New value of every channel value: the powered counts' running sum scaled to 255.
std::array<uint8_t, 256> TonosVyrEcualizar(const std::array<int32_t, 256>& h, double power) {
  std::array<double, 256> p{}, c{};
  double total = 0;
  for (int i = 0; i < 256; ++i) {
    p[i] = static_cast<double>(imagen::Potencia(h[i], power));
    total += p[i];
  }
  c[0] = p[0];
  for (int i = 1; i < 256; ++i) c[i] = p[i] + c[i - 1];
  // With power 1 and four pixels, one at 10 and three at 200, escala is 63.75, so 10 maps to 63
  // and 200 to 255. For an empty picture total is then 0 and the product below is NaN, which
  // TonosVyrTruncar turns into a defined integer that no pixel looks up.
  const double escala = 255 / total;
  std::array<uint8_t, 256> nuevo{};
  for (int v = 0; v < 256; ++v) nuevo[v] = imagen::ByteBajo(static_cast<int64_t>(TonosVyrTruncar(c[v] * escala)));
  return nuevo;
}

}  // namespace

Llamada NewQuarnBriscoHistogramEQU(const Imagen& Pixels, double Power, int32_t MaxX, int32_t MaxY) {
  imagen::ModoAritmetico();
  const auto px = TonosVyrEnlazar(Pixels, MaxX, MaxY);
  if (!px) return Llamada::Rechazada;
  std::array<std::array<int32_t, 256>, 3> h{};  // red, green, blue
  for (int32_t y = 0; y < px->Alto(); ++y)
    for (int32_t x = 0; x < px->Ancho(); ++x) {
      const uint8_t* p = px->Pixel(x, y);
      ++h[0][p[2]], ++h[1][p[1]], ++h[2][p[0]];
    }
  // Counting must be complete here, because the next pass overwrites the counted pixels.
  const auto rojo = TonosVyrEcualizar(h[0], Power), verde = TonosVyrEcualizar(h[1], Power),
             azul = TonosVyrEcualizar(h[2], Power);
  for (int32_t x = 0; x < px->Ancho(); ++x)
    for (int32_t y = 0; y < px->Alto(); ++y) {
      uint8_t* p = px->Pixel(x, y);
      p[2] = rojo[p[2]], p[1] = verde[p[1]], p[0] = azul[p[0]];
    }
  return Llamada::Hecha;
}

Llamada BriscoHistogramEQUC(const Imagen& Pixels, const Imagen& Dst, const VistaArreglo<int32_t>& HistRed,
                            const VistaArreglo<int32_t>& HistGreen, const VistaArreglo<int32_t>& HistBlue,
                            int32_t MaxX, int32_t MaxY, double Power) {
  imagen::ModoAritmetico();
  const auto px = TonosVyrEnlazar(Pixels, MaxX, MaxY);
  const auto dst = TonosVyrEnlazar(Dst, MaxX, MaxY);
  const auto hr = imagen::Lista<int32_t>::Enlazar(HistRed, 0, 255);
  const auto hg = imagen::Lista<int32_t>::Enlazar(HistGreen, 0, 255);
  const auto hb = imagen::Lista<int32_t>::Enlazar(HistBlue, 0, 255);
  if (!px || !dst || !hr || !hg || !hb) return Llamada::Rechazada;
  std::array<std::array<int32_t, 256>, 3> h{};
  for (int32_t y = 0; y < px->Alto(); ++y)
    for (int32_t x = 0; x < px->Ancho(); ++x) {
      const uint8_t* p = px->Pixel(x, y);
      ++h[0][p[2]], ++h[1][p[1]], ++h[2][p[0]];
    }
  // The caller's count arrays may be one array passed three times: the last write wins, as it would in place.
  for (int i = 0; i < 256; ++i) (*hr)[i] = h[0][i];
  for (int i = 0; i < 256; ++i) (*hg)[i] = h[1][i];
  for (int i = 0; i < 256; ++i) (*hb)[i] = h[2][i];
  const auto rojo = TonosVyrEcualizar(h[0], Power), verde = TonosVyrEcualizar(h[1], Power),
             azul = TonosVyrEcualizar(h[2], Power);
  for (int32_t x = 0; x < px->Ancho(); ++x)
    for (int32_t y = 0; y < px->Alto(); ++y) {
      uint8_t* p = px->Pixel(x, y);
      uint8_t* d = dst->Pixel(x, y);
      // The three source bytes are read before the target is written, which matters when Dst and
      // Pixels are one array. The result is then copied back, so both pictures end up equalised.
      const uint8_t r = rojo[p[2]], g = verde[p[1]], b = azul[p[0]];
      d[2] = r, d[1] = g, d[0] = b;
      p[0] = d[0], p[1] = d[1], p[2] = d[2];
    }
  return Llamada::Hecha;
}

namespace {

// Halves a picture with the 4 × 4 kernel (1 3 3 1)ᵀ(1 3 3 1) over the source
// blocks whose top-left corners are the even columns and rows up to the limits.
Llamada TonosVyrReducir(const Imagen& Src, const Imagen& Dst, int32_t ultimoX, int32_t ultimoY) {
  imagen::ModoAritmetico();
  if (ultimoX < 1 || ultimoY < 1) return Llamada::Hecha;
  // Source read up to ultimo + 2, target written up to ultimo \ 2 + 1.
  if (ultimoX > INT32_MAX - 3 || ultimoY > INT32_MAX - 3) return Llamada::Rechazada;
  const auto src = Pixeles::Enlazar(Src, ultimoX + 3, ultimoY + 3);
  // Row and column 0 of the target are not written, since x = 1 lands on 1. With ultimoX = 5, x
  // takes 1, 3 and 5, reading source columns 0..7 and writing target columns 1..3.
  const auto dst = Pixeles::Enlazar(Dst, ultimoX / 2 + 2, ultimoY / 2 + 2);
  if (!src || !dst) return Llamada::Rechazada;
  static constexpr int kPeso[4] = {1, 3, 3, 1};
  for (int32_t x = 1; x <= ultimoX; x += 2)
    for (int32_t y = 1; y <= ultimoY; y += 2) {
      double suma[3] = {0, 0, 0};
      double pesos = 0;
      for (int dx = -1; dx <= 2; ++dx)
        for (int dy = -1; dy <= 2; ++dy) {
          const int k = kPeso[dx + 1] * kPeso[dy + 1];
          const uint8_t* p = src->Pixel(x + dx, y + dy);
          for (int c = 2; c >= 0; --c) suma[c] += k * p[c];
          pesos += k;
        }
      uint8_t* d = dst->Pixel(x / 2 + 1, y / 2 + 1);
      // The weights add up to 64, so the scaling is exact and true halves reach the rounding: a
      // sum of 160 is 2.5 and gives 2, while 224 is 3.5 and gives 4.
      for (int c = 2; c >= 0; --c) d[c] = imagen::ByteBajo(imagen::RedondearPar(suma[c] * (1 / pesos)));
    }
  return Llamada::Hecha;
}

}  // namespace

Llamada NewReducePicBy2(const Imagen& Src, const Imagen& Dst, int32_t MaxX, int32_t MaxY) {
  // Passing 0 makes the reduction do nothing, and the early test keeps MaxX - 2 from overflowing
  // for very negative sizes.
  if (MaxX < 3 || MaxY < 3) return TonosVyrReducir(Src, Dst, 0, 0);
  return TonosVyrReducir(Src, Dst, MaxX - 2, MaxY - 2);
}

Llamada NewReducePicBy4(const Imagen& Src, const Imagen& Dst, int32_t MaxX, int32_t MaxY) {
  // Src is read only up to index MaxX / 2, so MaxX and MaxY measure a picture twice as large as
  // the one passed in. With MaxX = 15, columns 0..7 of Src are read.
  return TonosVyrReducir(Src, Dst, MaxX / 2 - 2, MaxY / 2 - 2);
}

}  // namespace cimbra::vyr
