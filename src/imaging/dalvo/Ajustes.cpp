/*
 * Applies colour corrections to a four-channel picture and, separately, derives a midtone colour
 * from a picture's channel medians. ColorAdjustments binds both arrays, prepares 256-entry tables,
 * then makes one pass in a fixed order: levels, midtone, saturation, brightness, contrast. Levels
 * and midtone need a full histogram pass first and run only when automatic correction or a
 * positive clip asks for them. The colour from OptimalMidtone can be passed as midtoneColour,
 * where its complement is taken again and yields the medians.
 */
#include "imaging/dalvo/Ajustes.h"

#include <array>

namespace cimbra::dalvo {

using imagen::AEntero;
using imagen::ByteAcotado;
using imagen::Pixeles;

namespace {

using TablaAjustes = std::array<uint8_t, 256>;

int32_t AjustesClamp(int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int32_t>(v); }

// Smallest v whose count at or below v reaches the threshold; 255 when none does.
int32_t AjustesPuntoNegro(const std::array<int32_t, 256>& histograma, int32_t umbral) {
  // A threshold of 0 or less is met at v = 0 even if that bin is empty, so a zero clip leaves the
  // black point at 0 and, in the mirrored search, the white point at 255.
  int64_t acumulado = 0;
  for (int v = 0; v < 256; ++v) {
    acumulado += histograma[v];
    if (acumulado >= umbral) return v;
  }
  return 255;
}

// Largest v whose count at or above v reaches the threshold; 0 when none does.
int32_t AjustesPuntoBlanco(const std::array<int32_t, 256>& histograma, int32_t umbral) {
  int64_t acumulado = 0;
  for (int v = 255; v >= 0; --v) {
    acumulado += histograma[v];
    if (acumulado >= umbral) return v;
  }
  return 0;
}

TablaAjustes AjustesNiveles(int32_t negro, int32_t blanco) {
  TablaAjustes t{};
  const int32_t rango = blanco - negro;
  for (int i = 0; i < 256; ++i) {
    // Equal points would divide by 0, so the table stays the identity. Otherwise black 20 and
    // white 220 send 60 to 40 / 200 · 255 = 51.
    if (rango == 0) {
      t[i] = static_cast<uint8_t>(i);
    } else {
      const Extendido cociente = static_cast<Extendido>(i - negro) / rango;
      t[i] = ByteAcotado(imagen::GuardarEntero<int32_t>(cociente * 255));
    }
  }
  return t;
}

}  // namespace

Llamada ColorAdjustments(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                         int32_t saturation, int16_t brightness, int16_t contrast, int32_t blackClip,
                         int32_t whiteClip, int32_t /*reserved*/, int32_t midtoneColour, uint8_t autoCorrect) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  // Both bindings are checked before any write, so a refusal leaves the destination untouched. An
  // empty rectangle binds as 0 × 0 and the call still ends as Hecha.
  if (!origen || !destino) return Llamada::Rechazada;
  const int32_t W = origen->Ancho(), H = origen->Alto();

  // Saturation 0 gives factor 1 and changes nothing beyond rounding, −100 gives 0 and leaves grey,
  // and 100 doubles each channel's distance from P.
  const double S = static_cast<double>((100 + static_cast<Extendido>(saturation)) / 100);

  TablaAjustes brillo{}, contraste{};
  for (int i = 0; i < 256; ++i) {
    brillo[i] = static_cast<uint8_t>(AjustesClamp(static_cast<int64_t>(i) + brightness));
    // Signed 32-bit product and division truncating toward zero; the pivot is 74.
    contraste[i] = static_cast<uint8_t>(AjustesClamp(i + ((i - 74) * static_cast<int32_t>(contrast)) / 100));
  }

  // A positive clip switches this stage on even when autoCorrect is 0; midtoneColour has no effect
  // without it.
  const bool automatica = autoCorrect != 0 || blackClip > 0 || whiteClip > 0;
  std::array<TablaAjustes, 3> nivel{}, medio{};  // red, green, blue
  if (automatica) {
    std::array<std::array<int32_t, 256>, 3> histograma{};
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        const uint8_t* p = origen->Pixel(x, y);
        // The histograms run red, green, blue while pixel bytes run blue, green, red, hence the
        // crossed indices.
        ++histograma[0][p[2]], ++histograma[1][p[1]], ++histograma[2][p[0]];
      }
    const Extendido pixeles = static_cast<Extendido>(W) * H;
    // Clips are thousandths of the pixel count: clip 5 on 100 × 100 pixels gives a threshold of
    // 50.
    const int32_t umbralNegro = AEntero<int32_t>(static_cast<double>(blackClip / 1000.0L) * pixeles);
    const int32_t umbralBlanco = AEntero<int32_t>(static_cast<double>(whiteClip / 1000.0L) * pixeles);
    for (int c = 0; c < 3; ++c)
      nivel[c] = AjustesNiveles(AjustesPuntoNegro(histograma[c], umbralNegro),
                                AjustesPuntoBlanco(histograma[c], umbralBlanco));

    int16_t rojo, verde, azul;
    imagen::SplitRGB(midtoneColour, rojo, verde, azul);
    // The complement of the midtone colour selects each channel's entry in the curve below.
    const int k[3] = {255 - rojo, 255 - verde, 255 - azul};

    const double a = 0.68377223398334, b = 1.8460498941512, s = 3.16227766;
    std::array<double, 256> curva{};
    for (int i = 0; i < 256; ++i) {
      // Two straight pieces meet at 127, where t = a and base is about 1, so complement 127 is
      // neutral. The exponent used below is 1 / curva = base²: about 0.1 at 0, which brightens,
      // and above 1 past 127, which darkens.
      const double t = i <= 127 ? static_cast<double>(a * (static_cast<Extendido>(i) / 127))
                                : static_cast<double>((static_cast<Extendido>(a) + b) / 127 * (i - 127) + a);
      const Extendido base = t + 1 / static_cast<Extendido>(s);
      curva[i] = static_cast<double>(1 / (base * base));
    }
    for (int i = 0; i < 256; ++i) {
      const double u = i / 255.0;
      for (int c = 0; c < 3; ++c) {
        const double producto = static_cast<double>(255 * imagen::Potencia(u, 1 / static_cast<Extendido>(curva[k[c]])));
        medio[c][i] = ByteAcotado(imagen::GuardarEntero<int32_t>(producto));
      }
    }
  }

  constexpr float kPesoRojo = 0.299f, kPesoVerde = 0.587f, kPesoAzul = 0.114f;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = 0; x < W; ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      int32_t B = p[0], G = p[1], R = p[2];
      const uint8_t A = p[3];
      if (automatica) {
        R = medio[0][nivel[0][R]], G = medio[1][nivel[1][G]], B = medio[2][nivel[2][B]];
      }
      // The weights sum to 1, so a grey pixel has P equal to its own level and saturation leaves
      // it alone, apart from rounding.
      const double P = static_cast<double>(std::sqrt(static_cast<Extendido>(kPesoRojo) * (R * R) +
                                                     static_cast<Extendido>(kPesoVerde) * (G * G) +
                                                     static_cast<Extendido>(kPesoAzul) * (B * B)));
      auto saturar = [&](int32_t c) {
        return static_cast<int32_t>(ByteAcotado(imagen::GuardarEntero<int32_t>(P + S * (c - static_cast<Extendido>(P)))));
      };
      R = saturar(R), G = saturar(G), B = saturar(B);
      // Brightness comes before contrast, and swapping them changes results because each table
      // clamps. The lookups rely on saturar returning 0..255.
      if (brightness != 0) R = brillo[R], G = brillo[G], B = brillo[B];
      if (contrast != 0) R = contraste[R], G = contraste[G], B = contraste[B];
      // The source pixel is already in locals and the histograms are complete, so source and
      // destination may be the same array.
      uint8_t* q = destino->Pixel(x, y);
      q[0] = static_cast<uint8_t>(B), q[1] = static_cast<uint8_t>(G), q[2] = static_cast<uint8_t>(R), q[3] = A;
    }
  return Llamada::Hecha;
}

Llamada OptimalMidtone(const Imagen& source, int32_t width, const int32_t& height, int32_t& midtoneColour) {
  imagen::ModoAritmetico();
  const int32_t alto = height;
  const auto origen = Pixeles::Enlazar(source, width, alto);
  if (!origen) return Llamada::Rechazada;
  std::array<std::array<int64_t, 256>, 3> histograma{};  // red, green, blue
  int64_t n = 0;
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* p = origen->Pixel(x, y);
      ++histograma[0][p[2]], ++histograma[1][p[1]], ++histograma[2][p[0]];
      ++n;
    }
  // The median is the first level whose running count reaches half the pixels. With fewer than two
  // pixels the half is 0, the medians stay 0 and the result is white, 16777215.
  const int64_t mitad = n / 2;
  int32_t mediana[3] = {0, 0, 0};
  if (mitad != 0)
    for (int c = 0; c < 3; ++c) {
      int64_t acumulado = 0;
      for (int v = 0; v < 256; ++v) {
        acumulado += histograma[c][v];
        if (acumulado >= mitad) {
          mediana[c] = v;
          break;
        }
      }
    }
  // Medians 100, 120, 140 give 155 + 256·135 + 65536·115 = 7571355.
  midtoneColour = (255 - mediana[0]) + 256 * (255 - mediana[1]) + 65536 * (255 - mediana[2]);
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
