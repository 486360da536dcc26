#pragma once
// The composition step of the distortion effects: a sampled pixel, optionally
// toned by its alpha, blended over the background picture or the fill colour by
// that alpha. The distortions differ only in when the tone step runs and which
// background position they pass.
#include <cstdint>
#include <optional>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

enum class PasoTono : uint8_t {
  AlComponer,    // whenever composition takes place
  ModoPositivo,  // only when the compose mode is above 0
};

class Composicion {
 public:
  // Binds the background only when it will be read (composition on, mode 0 or
  // 2); nullopt when it is read and does not cover W × H.
  static std::optional<Composicion> Preparar(const Imagen& background, int32_t width, int32_t height,
                                             int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                                             int16_t useAlpha, PasoTono tono);

  // v holds blue, green, red, alpha as read from `origen` at (sx, sy); on return
  // the four values to write. (bx, by) is the background position.
  void Componer(const imagen::Pixeles& origen, int32_t sx, int32_t sy, int32_t bx, int32_t by,
                int16_t v[4]) const;

  // The blend alone (no tone step) of a pixel already in place, by its alpha.
  void Mezclar(int32_t bx, int32_t by, int16_t v[4]) const;

  bool Activa() const { return activa_; }

 private:
  bool activa_ = false, tono_ = false;
  uint8_t modo_ = 0;
  int16_t relleno_[3]{};  // blue, green, red of the fill colour
  std::optional<imagen::Pixeles> fondo_;
};

// Reads the four channels of pixel (x, y) as working values.
inline void LeerPixel(const imagen::Pixeles& p, int32_t x, int32_t y, int16_t v[4]) {
  const uint8_t* q = p.Pixel(x, y);
  v[0] = q[0], v[1] = q[1], v[2] = q[2], v[3] = q[3];
}
// Stores the low 8 bits of four working values at (x, y).
inline void EscribirPixel(const imagen::Pixeles& p, int32_t x, int32_t y, const int16_t v[4]) {
  uint8_t* q = p.Pixel(x, y);
  for (int c = 0; c < 4; ++c) q[c] = imagen::ByteBajo(static_cast<int64_t>(v[c]));
}

// Nearest whole pixel position, halves to even, when 0 ≤ s ≤ limite (tested on
// the unrounded value; a NaN fails).
inline bool PosicionDentro(double s, int32_t limite) { return s >= 0 && s <= limite; }
inline int32_t PixelMasCercano(double s) { return imagen::AEntero<int32_t>(s); }

// A position held to 0..ultima: anything not at or below the last index (a NaN
// too) becomes it.
inline double PosicionLimitada(double v, int32_t ultima) {
  if (!(v <= ultima)) return ultima;
  return v < 0 ? 0 : v;
}

// The three pictures of a distortion call, bound, and its composition.
struct MarcoDistorsion {
  imagen::Pixeles origen, destino;
  Composicion composicion;

  // Binds source and target over W × H (one array may be both) and the
  // background when it is read; nullopt refuses the call.
  static std::optional<MarcoDistorsion> Preparar(const Imagen& source, const Imagen& target,
                                                 const Imagen& background, int32_t width, int32_t height,
                                                 int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                                                 int16_t useAlpha, PasoTono tono);
  int32_t Ancho() const { return origen.Ancho(); }
  int32_t Alto() const { return origen.Alto(); }

  // Source pixel (sx, sy) composed over background position (bx, by), written at (tx, ty).
  void Muestra(int32_t sx, int32_t sy, int32_t bx, int32_t by, int32_t tx, int32_t ty) const {
    int16_t v[4];
    LeerPixel(origen, sx, sy, v);
    composicion.Componer(origen, sx, sy, bx, by, v);
    EscribirPixel(destino, tx, ty, v);
  }

  // The source pixel nearest to (sx, sy) sampled as Muestra does, when that
  // position lies within the picture.
  void MuestraDentro(double sx, double sy, int32_t bx, int32_t by, int32_t tx, int32_t ty) const {
    if (PosicionDentro(sx, Ancho() - 1) && PosicionDentro(sy, Alto() - 1))
      Muestra(PixelMasCercano(sx), PixelMasCercano(sy), bx, by, tx, ty);
  }
};

// The opening of the exports that hand their work to a shared routine: the
// arithmetic mode, then Preparar.
inline std::optional<MarcoDistorsion> AbrirDistorsion(const Imagen& source, const Imagen& target,
                                                      const Imagen& background, int32_t width, int32_t height,
                                                      int32_t fillColor, uint8_t keepTransparency,
                                                      uint8_t composeMode, int16_t useAlpha, PasoTono tono) {
  imagen::ModoAritmetico();
  return MarcoDistorsion::Preparar(source, target, background, width, height, fillColor, keepTransparency,
                                   composeMode, useAlpha, tono);
}

// Which lines a one-axis distortion moves: rows (pixels along x) or columns.
enum class EjeDistorsion { Filas, Columnas };

// Every target pixel, rows outer: origen(x, y, sx, sy) sets the source position
// whose nearest pixel is composed over (x, y) and written there when it lies in
// the picture.
template <class F>
void RecorrerDestino(const MarcoDistorsion& m, F&& origen) {
  for (int32_t y = 0; y < m.Alto(); ++y)
    for (int32_t x = 0; x < m.Ancho(); ++x) {
      double sx, sy;
      origen(x, y, sx, sy);
      m.MuestraDentro(sx, sy, x, y, x, y);
    }
}

}  // namespace cimbra::dalvo
