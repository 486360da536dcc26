/*
 * Rotates and mirrors four-channel pictures by walking the target and fetching one source pixel
 * for each place. MapeoRotacion supplies the source position for the rotations, and target pixels
 * that map outside the source are skipped by the rotation loop. RotateCALC and RotateCALCImage
 * only choose a background and share RotacionComun; RotateCALCD can flatten the whole target in a
 * second pass, and RotateColorCALC treats each channel by its own flag. Each entry point sets the
 * arithmetic mode, binds its views and refuses a source that overlaps the target before it writes
 * anything.
 */
#include <cmath>
#include <cstdint>
#include <optional>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::Pixeles;

namespace {

// Target pixels are written while other source pixels are still to be read: the
// two arrays must not share memory.
bool RotacionSolapan(const Imagen& a, const Imagen& b) {
  // Compares half-open address ranges, with the element count used as a byte count. Arrays that
  // merely touch do not overlap: 40 bytes at 100 and an array starting at 140 pass. An empty array
  // overlaps nothing.
  const int64_t na = imagen::enlace::Elementos(a), nb = imagen::enlace::Elementos(b);
  if (na <= 0 || nb <= 0) return false;
  const auto pa = reinterpret_cast<std::uintptr_t>(a.datos), pb = reinterpret_cast<std::uintptr_t>(b.datos);
  return pa < pb + static_cast<std::uintptr_t>(nb) && pb < pa + static_cast<std::uintptr_t>(na);
}

// The rotation mapping: cosine and sine rounded to 8 decimals (so that multiples
// of 90° are exact), inverse mapping about the centre, nearest source pixel.
class MapeoRotacion {
 public:
  MapeoRotacion(double grados, int32_t W, int32_t H) : W_(W), H_(H) {
    const Extendido rad = static_cast<Extendido>(grados) * (static_cast<Extendido>(imagen::kPiLibreria) / 180);
    c_ = Ocho(std::cos(rad));
    s_ = Ocho(std::sin(rad));
    // Whole coordinates are pixel centres, so the centre of 5 columns is 2 and that of 4 columns
    // is 1.5.
    cx_ = (static_cast<Extendido>(W) - 1) / 2;
    cy_ = (static_cast<Extendido>(H) - 1) / 2;
  }
  // False when the source position lies outside the picture (or is not a number).
  bool Origen(int32_t x, int32_t y, int32_t& ix, int32_t& iy) const {
    // For a 3 × 3 picture at 90° the cosine is 0, the sine 1 and the centre (1, 1): target (2, 1)
    // has dx = 1, dy = 0 and reads source (1, 2).
    const Extendido dx = x - cx_, dy = y - cy_;
    const Extendido sx = cx_ + static_cast<Extendido>(c_) * dx - static_cast<Extendido>(s_) * dy;
    const Extendido sy = cy_ + static_cast<Extendido>(s_) * dx + static_cast<Extendido>(c_) * dy;
    // Rounding comes before the range test, so a position slightly outside, such as −0.4, still
    // takes the border pixel. Both outputs are set even when the result is false and must not be
    // used as indices then.
    ix = AEntero<int32_t>(static_cast<double>(sx));
    iy = AEntero<int32_t>(static_cast<double>(sy));
    return ix >= 0 && ix <= W_ - 1 && iy >= 0 && iy <= H_ - 1;
  }
  double Seno() const { return s_; }

 private:
  // The rounding also matters to RotateColorCALC, which compares the sine with exactly 0; without
  // it 180° would leave a tiny remainder and count as a slanted angle.
  static double Ocho(Extendido v) { return static_cast<double>(imagen::RedondearPar(v * 1e8L) / 1e8L); }
  int32_t W_, H_;
  double c_ = 1, s_ = 0;
  Extendido cx_ = 0, cy_ = 0;
};

// Flattening of one pixel read from `imagen` at (x, y): the level tone step by its
// alpha, then (c − b)·f + b with f = alpha / 255 over the background; alpha 255.
void RotacionAplanar(const Pixeles& imagen, int32_t x, int32_t y, uint8_t v[4], const uint8_t fondo[3], bool componer) {
  // v is both input and result, ordered blue, green, red, alpha, and fondo follows the same colour
  // order. Without componer only the level step applies and the alpha is kept.
  int16_t b = v[0], g = v[1], r = v[2];
  const int16_t nivel = v[3];
  imagen::LevelTonePixel(imagen, r, g, b, nivel, x, y);
  int16_t c[3] = {b, g, r};
  if (componer) {
    // The factor is taken before v[3] becomes 255. With alpha 51, f is 0.2, so a channel of 200
    // over a background of 100 gives 120; alpha 0 gives the background itself.
    const Extendido f = static_cast<double>(v[3] / 255.0);
    for (int k = 0; k < 3; ++k)
      c[k] = static_cast<int16_t>(AEntero<int32_t>((static_cast<Extendido>(c[k]) - fondo[k]) * f + fondo[k]));
    v[3] = 255;
  }
  for (int k = 0; k < 3; ++k) v[k] = imagen::ByteBajo(static_cast<int64_t>(c[k]));
}

// ImagenDestino reads the background at the target position, so it stays still under the turned
// picture; ImagenOrigen reads it at the source position, so it turns along with it.
enum class FondoRotacion { Ninguno, Color, ImagenDestino, ImagenOrigen };

Llamada RotacionComun(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                      int32_t height, double angle, int32_t backgroundColour, bool aplanar, FondoRotacion fondo) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(targetB, width, height);
  if (!A || !B || RotacionSolapan(sourceA, targetB)) return Llamada::Rechazada;
  // Bound only when a background picture will really be read; in the other cases an unusable
  // backgroundC does not reject the call.
  std::optional<Pixeles> C;
  if (aplanar && (fondo == FondoRotacion::ImagenDestino || fondo == FondoRotacion::ImagenOrigen)) {
    C = Pixeles::Enlazar(backgroundC, width, height);
    // Read at the source position, a background sharing B's memory would be read after it was written.
    if (!C || (fondo == FondoRotacion::ImagenOrigen && RotacionSolapan(backgroundC, targetB))) return Llamada::Rechazada;
  }
  int16_t rojo, verde, azul;
  imagen::SplitRGB(backgroundColour, rojo, verde, azul);
  // Stored in channel order, blue first, so that it can stand in for a pixel of a background
  // picture.
  const uint8_t color[3] = {static_cast<uint8_t>(azul), static_cast<uint8_t>(verde), static_cast<uint8_t>(rojo)};
  const MapeoRotacion mapa(angle, A->Ancho(), A->Alto());
  for (int32_t y = 0; y < A->Alto(); ++y)
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      int32_t ix, iy;
      // The target keeps its old content here, so the caller decides what the uncovered corners
      // show.
      if (!mapa.Origen(x, y, ix, iy)) continue;
      const uint8_t* a = A->Pixel(ix, iy);
      uint8_t v[4] = {a[0], a[1], a[2], a[3]};
      if (aplanar) {
        const uint8_t* f = nullptr;
        if (fondo == FondoRotacion::Color) f = color;
        if (fondo == FondoRotacion::ImagenDestino) f = C->Pixel(x, y);
        if (fondo == FondoRotacion::ImagenOrigen) f = C->Pixel(ix, iy);
        // The background is copied out before the target pixel is written, which lets B serve as
        // its own background in the ImagenDestino case. The zeros are never blended in, because a
        // null f turns the composition off.
        uint8_t copia[3] = {0, 0, 0};
        if (f != nullptr) copia[0] = f[0], copia[1] = f[1], copia[2] = f[2];
        RotacionAplanar(*A, ix, iy, v, copia, f != nullptr);
      }
      uint8_t* b = B->Pixel(x, y);
      b[0] = v[0], b[1] = v[1], b[2] = v[2], b[3] = v[3];
    }
  return Llamada::Hecha;
}

}  // namespace

Llamada RotateCALC(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                   int32_t height, double angle, int32_t backgroundColour, uint8_t keepAlpha, uint8_t backgroundMode,
                   int16_t compositeFlag) {
  // Unless both conditions hold, pixels are copied with their alpha and the background is ignored.
  // With both and a backgroundMode above 1, the level step still runs but nothing is composed.
  const bool aplanar = compositeFlag == -1 && keepAlpha == 0;
  const FondoRotacion fondo = backgroundMode == 0   ? FondoRotacion::Color
                              : backgroundMode == 1 ? FondoRotacion::ImagenDestino
                                                    : FondoRotacion::Ninguno;
  return RotacionComun(sourceA, targetB, backgroundC, width, height, angle, backgroundColour, aplanar, fondo);
}

Llamada RotateCALCImage(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                        int32_t height, double angle, int32_t backgroundColour, uint8_t keepAlpha,
                        uint8_t backgroundMode, int16_t compositeFlag) {
  const bool aplanar = compositeFlag == -1 && keepAlpha == 0;
  // Mode 0 is the difference from RotateCALC: it takes the picture C at the source position, and
  // backgroundColour has no effect.
  const FondoRotacion fondo = backgroundMode == 0   ? FondoRotacion::ImagenOrigen
                              : backgroundMode == 1 ? FondoRotacion::ImagenDestino
                                                    : FondoRotacion::Ninguno;
  return RotacionComun(sourceA, targetB, backgroundC, width, height, angle, backgroundColour, aplanar, fondo);
}

Llamada RotateCALCD(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                    int32_t height, double angle, int32_t backgroundColour, uint8_t /*keepAlpha*/,
                    uint8_t backgroundMode, int16_t compositeFlag) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(targetB, width, height);
  if (!A || !B || RotacionSolapan(sourceA, targetB)) return Llamada::Rechazada;
  // Any non-zero compositeFlag counts here, not just −1. Mode 2 flattens onto the picture C after
  // the rotation; the other modes flatten onto the colour during it.
  const bool segunda = backgroundMode == 2 && compositeFlag != 0;
  std::optional<Pixeles> C;
  if (segunda) {
    C = Pixeles::Enlazar(backgroundC, width, height);
    if (!C) return Llamada::Rechazada;
  }
  int16_t rojo = 0, verde = 0, azul = 0;
  if (backgroundMode != 2) imagen::SplitRGB(backgroundColour, rojo, verde, azul);
  const uint8_t color[3] = {static_cast<uint8_t>(azul), static_cast<uint8_t>(verde), static_cast<uint8_t>(rojo)};
  const MapeoRotacion mapa(angle, A->Ancho(), A->Alto());
  for (int32_t y = 0; y < A->Alto(); ++y)
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      int32_t ix, iy;
      if (!mapa.Origen(x, y, ix, iy)) continue;
      const uint8_t* a = A->Pixel(ix, iy);
      uint8_t v[4] = {a[0], a[1], a[2], a[3]};
      // Opaque pixels skip the level step as well as the composition, whereas RotacionComun runs
      // both on every pixel it flattens.
      if (backgroundMode != 2 && compositeFlag != 0 && v[3] < 255) RotacionAplanar(*A, ix, iy, v, color, true);
      uint8_t* b = B->Pixel(x, y);
      b[0] = v[0], b[1] = v[1], b[2] = v[2], b[3] = v[3];
    }
  if (segunda) {
    // Every pixel of B, written by the rotation or not, flattened onto C by its own alpha.
    for (int32_t x = 0; x < B->Ancho(); ++x)
      for (int32_t y = 0; y < B->Alto(); ++y) {
        uint8_t* b = B->Pixel(x, y);
        const uint8_t* c = C->Pixel(x, y);
        uint8_t v[4] = {b[0], b[1], b[2], b[3]};
        const uint8_t fondo[3] = {c[0], c[1], c[2]};
        // A pixel the rotation did not reach is judged by the alpha it already had: with alpha 0
        // it becomes C's colour and turns opaque.
        if (v[3] < 255) RotacionAplanar(*B, x, y, v, fondo, true);
        b[0] = v[0], b[1] = v[1], b[2] = v[2], b[3] = v[3];
      }
  }
  return Llamada::Hecha;
}

Llamada RotateColorCALC(const Imagen& sourceA, const Imagen& targetB, int32_t width, int32_t height, double angle,
                        uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(targetB, width, height);
  if (!A || !B || RotacionSolapan(sourceA, targetB)) return Llamada::Rechazada;
  // Indexed by channel, blue first. A flag of 0 keeps the channel unrotated, 1 rotates it, and
  // other values give 0 if some flag is 0 and otherwise leave the target channel alone.
  const uint8_t flag[3] = {blueFlag, greenFlag, redFlag};
  const bool mezcla = blueFlag == 0 || greenFlag == 0 || redFlag == 0;
  const MapeoRotacion mapa(angle, A->Ancho(), A->Alto());
  // This fill must precede the rotation, which then overwrites only the channels flagged 1. When
  // no flag is 0 it is skipped, and uncovered target pixels keep their content.
  if (mezcla)
    for (int32_t y = 0; y < A->Alto(); ++y)
      for (int32_t x = 0; x < A->Ancho(); ++x) {
        for (int c = 0; c < 3; ++c) (*B)(c, x, y) = flag[c] == 0 ? (*A)(c, x, y) : uint8_t{0};
        (*B)(3, x, y) = 255;
      }
  const bool realce = mezcla && mapa.Seno() != 0;
  const Extendido factor = 1.2f;
  for (int32_t y = 0; y < A->Alto(); ++y)
    for (int32_t x = 0; x < A->Ancho(); ++x) {
      int32_t ix, iy;
      if (!mapa.Origen(x, y, ix, iy)) continue;
      for (int c = 0; c < 3; ++c) {
        if (flag[c] != 1) continue;
        int16_t v = (*A)(c, ix, iy);
        // The 16-bit value has room for the product before the clamp: 100 becomes 120, while 250
        // becomes 300 and is cut to 255.
        if (realce) v = AEntero<int16_t>(factor * v);
        imagen::ClampByteInt(v);
        (*B)(c, x, y) = static_cast<uint8_t>(v);
      }
      (*B)(3, x, y) = 255;
    }
  return Llamada::Hecha;
}

Llamada FlipImageCAL(const Imagen& sourceA, const Imagen& targetB, int32_t width, int32_t height, uint8_t flipMode) {
  imagen::ModoAritmetico();
  const auto A = Pixeles::Enlazar(sourceA, width, height);
  const auto B = Pixeles::Enlazar(targetB, width, height);
  if (!A || !B || RotacionSolapan(sourceA, targetB)) return Llamada::Rechazada;
  // Other modes succeed without touching the target, but only after the bindings and the overlap
  // test have passed.
  if (flipMode > 1) return Llamada::Hecha;
  const int32_t W = A->Ancho(), H = A->Alto();
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      // Mode 0 mirrors left to right and mode 1 top to bottom. With W = 5, column 0 reads column 4
      // and column 2 reads itself.
      const uint8_t* a = flipMode == 0 ? A->Pixel(W - 1 - x, y) : A->Pixel(x, H - 1 - y);
      uint8_t* b = B->Pixel(x, y);
      for (int c = 0; c < 4; ++c) b[c] = a[c];
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
