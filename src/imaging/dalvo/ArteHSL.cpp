/*
 * Recolours a picture pixel by pixel through HSL, either with random hues per lightness band or by
 * raising saturation and deepening shadows. The random export binds both arrays before it reseeds
 * the shared generator, so a refused call leaves that state alone. Channels travel as 16-bit
 * values and are clamped before they are stored as bytes. The arithmetic mode is set first because
 * the extended-precision products depend on it.
 */
#include <array>

#include "imaging/dalvo/PuntoTono.h"

namespace cimbra::dalvo {

Llamada ArteSurrealistaCalC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                            int16_t keepAlpha) {
  imagen::ModoAritmetico();
  const auto origen = imagen::Pixeles::Enlazar(source, width, height);
  const auto destino = imagen::Pixeles::Enlazar(target, width, height);
  if (!origen || !destino) return Llamada::Rechazada;
  // Different colours on every call: the generator is reseeded from the clock.
  auto& generador = GeneradorDalvo();
  generador.SembrarConReloj();
  // This draw is discarded, so the hues start at the second draw after the reseed; removing it
  // shifts the whole palette.
  generador.Siguiente();
  std::array<double, 10> tono{};
  for (int i = 1; i <= 9; ++i) tono[static_cast<std::size_t>(i)] = 6 * generador.Siguiente();
  struct Banda {
    float desde, hasta;  // inclusive bounds; the first band is open above
    int indice;
    float claridad;
  };
  static constexpr Banda kBandas[] = {{0.75f, 0.85f, 2, 0.7745f},   {0.65f, 0.75f, 3, 0.69607f},
                                      {0.55f, 0.65f, 4, 0.58823f},  {0.45f, 0.55f, 5, 0.49607f},
                                      {0.35f, 0.45f, 6, 0.43305f},  {0.25f, 0.35f, 7, 0.24901f},
                                      {0.15f, 0.25f, 8, 0.14117f},  {0.0f, 0.15f, 9, 0.05098f}};
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      int16_t B = p[0], G = p[1], R = p[2];
      const uint8_t A = keepAlpha == -1 ? p[3] : 255;
      double h, s, l;
      imagen::RGBToHSL(R, G, B, h, s, l);
      const Banda* banda = nullptr;
      if (l > 0.85f) {
        banda = &kBandas[0];
      } else {
        // Neighbouring bands share a bound and the first match wins: l = 0.5 takes index 5 and
        // lightness 0.49607, while l equal to 0.75f takes index 2.
        for (const Banda& b : kBandas)
          if (l >= b.desde && l <= b.hasta) {
            banda = &b;
            break;
          }
      }
      if (banda != nullptr) {
        imagen::HSLToRGB(tono[static_cast<std::size_t>(banda->indice)], s, banda->claridad, R, G, B);
        imagen::ClampByteInt(R);
        imagen::ClampByteInt(G);
        imagen::ClampByteInt(B);
      }
      uint8_t* d = destino->Pixel(x, y);
      d[0] = static_cast<uint8_t>(B), d[1] = static_cast<uint8_t>(G), d[2] = static_cast<uint8_t>(R), d[3] = A;
    }
  return Llamada::Hecha;
}

Llamada EfectoRelieveHSLCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  return RecorrerPuntos(source, target, width, height,
                        [](int16_t& r, int16_t& g, int16_t& b, uint8_t&, int32_t, int32_t) {
                          double h, s, l;
                          imagen::RGBToHSL(r, g, b, h, s, l);
                          if (l > 0.3f && l < 0.8f) {
                            // A saturation of 0.4 rises to 0.72; 0.6 would give 1.08, so that
                            // pixel keeps its colour.
                            const double s2 = static_cast<double>(static_cast<Extendido>(1.8f) * s);
                            if (s2 < 0.9f) imagen::HSLToRGB(h, s2, l, r, g, b);
                          } else if (l < 0.3f) {
                            // Lightness 0.2 falls to 0.16. Exactly 0.3f, or 0.8f and above,
                            // matches neither branch and passes unchanged.
                            imagen::HSLToRGB(h, s, static_cast<double>(static_cast<Extendido>(0.8f) * l), r, g, b);
                          }
                          imagen::ClampByteInt(r);
                          imagen::ClampByteInt(g);
                          imagen::ClampByteInt(b);
                        });
}

}  // namespace cimbra::dalvo
