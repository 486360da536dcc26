/*
 * Settles the composition of a call once and then blends sampled pixels over a background picture
 * or a fill colour. Preparar decides whether composition and toning are on and binds the
 * background only if the mode reads it. For each pixel Componer returns at once when composition
 * is off, otherwise tones the sample if asked and hands it to Mezclar. Working values stay in
 * blue, green, red, alpha order throughout.
 */
#include "imaging/dalvo/Composicion.h"

namespace cimbra::dalvo {

std::optional<Composicion> Composicion::Preparar(const Imagen& background, int32_t width, int32_t height,
                                                 int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                                                 int16_t useAlpha, PasoTono tono) {
  Composicion c;
  c.activa_ = useAlpha == -1 && keepTransparency == 0;
  c.modo_ = composeMode;
  c.tono_ = c.activa_ && (tono == PasoTono::AlComponer || composeMode > 0);
  int16_t rojo, verde, azul;
  imagen::SplitRGB(fillColor, rojo, verde, azul);
  c.relleno_[0] = azul, c.relleno_[1] = verde, c.relleno_[2] = rojo;
  // Mezclar dereferences fondo_ unchecked in modes 0 and 2, so a failed binding has to end here;
  // in those modes call Mezclar only when Activa() is true.
  if (c.activa_ && (composeMode == 0 || composeMode == 2)) {
    c.fondo_ = imagen::Pixeles::Enlazar(background, width, height);
    if (!c.fondo_) return std::nullopt;
  }
  return c;
}

std::optional<MarcoDistorsion> MarcoDistorsion::Preparar(const Imagen& source, const Imagen& target,
                                                         const Imagen& background, int32_t width, int32_t height,
                                                         int32_t fillColor, uint8_t keepTransparency,
                                                         uint8_t composeMode, int16_t useAlpha, PasoTono tono) {
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return std::nullopt;
  const auto composicion =
      Composicion::Preparar(background, width, height, fillColor, keepTransparency, composeMode, useAlpha, tono);
  if (!composicion) return std::nullopt;
  return MarcoDistorsion{*origen, *destino, *composicion};
}

void Composicion::Mezclar(int32_t bx, int32_t by, int16_t v[4]) const {
  const int16_t* b = nullptr;
  int16_t leido[3];
  if (modo_ == 0 || modo_ == 2) {
    const uint8_t* q = fondo_->Pixel(bx, by);
    leido[0] = q[0], leido[1] = q[1], leido[2] = q[2];
    b = leido;
  } else if (modo_ == 1) {
    b = relleno_;
  } else {
    return;
  }
  const double a = v[3] / 255.0;
  // A sample of 200 over 100 with alpha 128 gives 100 + 100 · 128 / 255 = 150.2, stored as 150;
  // alpha 0 leaves the background and 255 the sample.
  for (int c = 0; c < 3; ++c)
    v[c] = imagen::AEntero<int16_t>(b[c] + (static_cast<Extendido>(v[c]) - b[c]) * static_cast<Extendido>(a));
  v[3] = 255;
}

void Composicion::Componer(const imagen::Pixeles& origen, int32_t sx, int32_t sy, int32_t bx, int32_t by,
                           int16_t v[4]) const {
  if (!activa_) return;
  // Toning needs the sample's own alpha, so it runs before Mezclar, which replaces that alpha with
  // 255.
  if (tono_) {
    const int16_t nivel = v[3];
    imagen::LevelTonePixel(origen, v[2], v[1], v[0], nivel, sx, sy);
  }
  Mezclar(bx, by, v);
}

}  // namespace cimbra::dalvo
