/*
 * Turns a picture into its edges in two ways. DrawArtEdgeP reduces each pixel to one edge value in
 * 0..255, from a pair of gradient kernels over grey or from summed colour distances, then paints
 * that value as grey or as the lightness of a tint. DrawArtEdgeC keeps blue, green and red apart
 * and writes their summed differences, optionally rearranged. Both bind source and destination
 * first and refuse the call if either binding fails; pixel bytes run blue, green, red, alpha.
 */
#include "imaging/dalvo/Bordes.h"

#include <cmath>
#include <cstdlib>

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

// Kernels indexed [dy + 1][dx + 1].
using BordesNucleo = int16_t[3][3];

// Plain mean of the three colour bytes, rounded rather than truncated: a sum of 62 gives 20.67 and
// so 21.
int32_t BordesGrisDeToma(const Pixeles& p, int32_t x, int32_t y) {
  const uint8_t* q = p.Pixel(x, y);
  return AEntero<int32_t>(static_cast<Extendido>(q[0] + q[1] + q[2]) / 3);
}

}  // namespace

Llamada DrawArtEdgeP(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int32_t edgeOperator, int16_t arrangement, int16_t strength, int16_t tintSwitch,
                     int16_t invertSwitch, int32_t tintColour, int16_t redSwitch, int16_t greenSwitch,
                     int16_t blueSwitch, int32_t /*reserved*/) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // The colours of an arrangement outside 0..5 are not settled: such a call is refused.
  if (tintSwitch != 0 && (arrangement < 0 || arrangement > 5)) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  const int32_t op = edgeOperator;

  // Strength is in tenths, and every weight is rounded to a whole number by itself. Strength 15
  // gives k = 1.5, so K is 2 while dosK is 3, not twice K; deriving one weight from another would
  // change the result.
  const double k = strength / 10.0;
  auto peso = [](Extendido v) { return AEntero<int16_t>(v); };
  BordesNucleo primero{}, segundo{};
  const int16_t K = peso(k), menosK = peso(-static_cast<Extendido>(k)), dosK = peso(2 * static_cast<Extendido>(k));
  const int16_t menosDosK = peso(-2 * static_cast<Extendido>(k));
  const Extendido raiz = imagen::RaizLibreria(2 * static_cast<Extendido>(k));
  const int16_t R2 = peso(raiz), menosR2 = peso(-raiz);
  // Copies row by row, top row (dy = -1) first. The loop takes nine values without checking, so
  // each list must hold exactly nine.
  auto fijar = [](BordesNucleo& n, std::initializer_list<int16_t> filas) {
    auto it = filas.begin();
    for (int dy = 0; dy < 3; ++dy)
      for (int dx = 0; dx < 3; ++dx) n[dy][dx] = *it++;
  };
  // An operator without a kernel case keeps r = 0 and two zero kernels, so outside the distance
  // operators its edge value is 0 everywhere.
  int32_t r = 0;
  // Operators n and n + 5 share their kernels and differ in the tint, which is complemented
  // further down.
  switch (op) {
    case 1:
    case 6:
      fijar(primero, {menosK, menosR2, menosK, 0, 0, 0, K, R2, K});
      fijar(segundo, {menosK, 0, K, menosR2, 0, R2, menosK, 0, K});
      r = 1;
      break;
    case 2:
    case 7:
      fijar(primero, {menosK, menosK, menosK, 0, 0, 0, K, K, K});
      fijar(segundo, {K, 0, menosK, 0, 0, 0, K, 0, menosK});
      r = 1;
      break;
    case 3:
    case 8:
      // Only the four direct neighbours count here: left minus right, and below minus above.
      fijar(primero, {0, 0, 0, K, 0, menosK, 0, 0, 0});
      fijar(segundo, {0, menosK, 0, 0, 0, 0, 0, K, 0});
      r = 1;
      break;
    case 4:
    case 9:
      fijar(primero, {menosK, menosDosK, menosK, 0, 0, 0, K, dosK, K});
      fijar(segundo, {menosK, 0, K, menosDosK, 0, dosK, menosK, 0, K});
      r = 1;
      break;
    default: break;
  }

  int32_t tinte = tintColour;
  if (op >= 6) {
    int16_t tr, tg, tb;
    imagen::SplitRGB(tintColour, tr, tg, tb);
    // Repacks the complement with red in the lowest byte: pure red, 255, becomes 0 + 256 * 255 +
    // 65536 * 255 = 16776960.
    tinte = (255 - tr) + 256 * (255 - tg) + 65536 * (255 - tb);
  }
  int16_t tr, tg, tb;
  imagen::SplitRGB(tinte, tr, tg, tb);
  double h, s, l;
  // Only hue and saturation are used later; the edge value takes the place of the tint's own
  // lightness.
  imagen::RGBToHSL(tr, tg, tb, h, s, l);

  const bool distancia = op == 5 || op == 10;
  // The distance operators invert only for exactly -1, the others for any nonzero value, so a
  // switch of 1 inverts operator 1 but not operator 5.
  const bool invierte = distancia ? invertSwitch == -1 : invertSwitch != 0;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      int32_t e = 0;
      if (!distancia) {
        // The 3×3 window must lie inside the picture. Frame pixels therefore keep e = 0 and come
        // out black, or white when inverted, in the channels that are switched on.
        if (x != 0 && y != 0 && x != W - 1 && y != H - 1) {
          int64_t u = 0, v = 0;
          for (int32_t dx = -r; dx <= r; ++dx)
            for (int32_t dy = -r; dy <= r; ++dy) {
              const int32_t g = BordesGrisDeToma(*origen, x + dx, y + dy);
              u += static_cast<int64_t>(primero[dy + 1][dx + 1]) * g;
              v += static_cast<int64_t>(segundo[dy + 1][dx + 1]) * g;
            }
          // The two kernel sums combine as a vector length: 30 and 40 give 50, while 300 and 400
          // give 500, which is capped at 255 before narrowing.
          const Extendido largo = std::sqrt(static_cast<Extendido>(u) * u + static_cast<Extendido>(v) * v);
          const int64_t redondeado = AEntero<int64_t>(largo);
          e = redondeado > 255 ? 255 : static_cast<int32_t>(redondeado);
        }
      } else {
        const uint8_t* c = origen->Pixel(x, y);
        int16_t t = 0;
        for (int32_t nx = x - 1; nx <= x + 1; ++nx)
          for (int32_t ny = y - 1; ny <= y + 1; ++ny) {
            // Neighbours outside the picture are skipped, so a frame pixel gets a sum instead of a
            // fixed 0; a corner adds up at most three distances.
            if ((nx == x && ny == y) || nx < 0 || ny < 0 || nx > W - 1 || ny > H - 1) continue;
            const uint8_t* n = origen->Pixel(nx, ny);
            const float dist = imagen::ColourDistance(c[2], c[1], c[0], n[2], n[1], n[0], 0);
            // The running total is rounded after each neighbour, not once at the end. Eight
            // distances of 3.4 make 24, where a single final rounding would make 27.
            t = AEntero<int16_t>(t + static_cast<Extendido>(dist));
          }
        e = t > 255 ? 255 : t;
      }

      int16_t R, G, B;
      if (tintSwitch == 0) {
        R = G = B = static_cast<int16_t>(e);
      } else {
        int16_t rr, rg, rb;
        // Edge 0 gives black and 255 gives white, with the tint's full colour near the middle.
        imagen::HSLToRGB(h, s, e / 255.0, rr, rg, rb);
        // Hands the tinted channels to red, green and blue in one of six orders. The check at the
        // top leaves only 5 for the default branch.
        switch (arrangement) {
          case 0: R = rr, G = rg, B = rb; break;
          case 1: R = rg, G = rr, B = rb; break;
          case 2: R = rb, G = rr, B = rg; break;
          case 3: R = rr, G = rb, B = rg; break;
          case 4: R = rg, G = rb, B = rr; break;
          default: R = rb, G = rg, B = rr; break;
        }
      }
      if (invierte) R = static_cast<int16_t>(255 - R), G = static_cast<int16_t>(255 - G), B = static_cast<int16_t>(255 - B);
      imagen::ClampByteInt(R), imagen::ClampByteInt(G), imagen::ClampByteInt(B);

      const uint8_t* fuente = origen->Pixel(x, y);
      uint8_t* q = destino->Pixel(x, y);
      const uint8_t alfa = fuente[3];
      // A channel takes the edge result only when its switch is exactly 1; any other value copies
      // the source byte, and alpha always comes from the source.
      const uint8_t rojo = redSwitch == 1 ? static_cast<uint8_t>(R) : fuente[2];
      const uint8_t verde = greenSwitch == 1 ? static_cast<uint8_t>(G) : fuente[1];
      const uint8_t azul = blueSwitch == 1 ? static_cast<uint8_t>(B) : fuente[0];
      q[2] = rojo, q[1] = verde, q[0] = azul, q[3] = alfa;
    }
  return Llamada::Hecha;
}

Llamada DrawArtEdgeC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int16_t arrangement, int32_t /*reserved*/, int16_t redSwitch, int16_t greenSwitch,
                     int16_t blueSwitch) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();
  // With all three switches at 0 the result goes unpermuted to all three channels and the
  // arrangement is ignored.
  const bool todosCero = redSwitch == 0 && greenSwitch == 0 && blueSwitch == 0;
  // Starting at 1 and stopping at side - 2 keeps the window inside the picture; a side below 3
  // leaves nothing to do.
  for (int32_t y = 1; y <= H - 2; ++y)
    for (int32_t x = 1; x <= W - 2; ++x) {
      int32_t suma[3] = {0, 0, 0};  // blue, green, red
      const uint8_t* centro = origen->Pixel(x, y);
      for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
          const uint8_t* n = origen->Pixel(x + dx, y + dy);
          for (int c = 0; c < 3; ++c) {
            suma[c] += std::abs(centro[c] - n[c]);
            // The terms are never negative, so capping at each step gives the same result as
            // capping once at the end.
            imagen::ClampByteLong(suma[c]);
          }
        }
      uint8_t* q = destino->Pixel(x, y);
      // Alpha is written before the arrangement is looked at, so an arrangement outside 0..5 still
      // copies alpha while leaving the colours alone.
      q[3] = centro[3];
      const auto azul = static_cast<uint8_t>(suma[0]), verde = static_cast<uint8_t>(suma[1]),
                 rojo = static_cast<uint8_t>(suma[2]);
      if (todosCero) {
        q[0] = azul, q[1] = verde, q[2] = rojo;
        continue;
      }
      uint8_t aRojo, aVerde, aAzul;
      switch (arrangement) {
        case 0: aRojo = rojo, aVerde = verde, aAzul = azul; break;
        case 1: aRojo = verde, aVerde = rojo, aAzul = azul; break;
        case 2: aRojo = rojo, aVerde = azul, aAzul = azul; break;
        case 3: aRojo = rojo, aVerde = azul, aAzul = verde; break;
        case 4: aRojo = azul, aVerde = rojo, aAzul = verde; break;
        case 5: aRojo = azul, aVerde = verde, aAzul = rojo; break;
        default: continue;
      }
      // Unlike in DrawArtEdgeP, a channel whose switch is not 1 keeps what the destination already
      // held, not the source byte.
      if (redSwitch == 1) q[2] = aRojo;
      if (greenSwitch == 1) q[1] = aVerde;
      if (blueSwitch == 1) q[0] = aAzul;
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
