// A short seeded fuzz run over every array-taking export: random ranks, bounds,
// extents, sizes and arguments (NaN, infinities, huge values, every switch
// value). Each array is allocated to its exact size, so a read or write outside
// it shows under AddressSanitizer; a refused call must leave every array as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "AzarRobustez.h"
#include "imaging/dalvo/Ajustes.h"
#include "imaging/dalvo/Bordes.h"
#include "imaging/dalvo/Convolucion.h"
#include "imaging/dalvo/Desenfoques.h"
#include "imaging/dalvo/Difusion.h"
#include "imaging/dalvo/Gaussiano.h"
#include "imaging/dalvo/Mediana.h"
#include "imaging/dalvo/Mezclas.h"
#include "imaging/dalvo/Tinte.h"

namespace cimbra::dalvo {
namespace {

// Adds generators for the argument types of the effects to the shared random source. They draw
// from one sequence, so adding or removing a draw changes what is generated after it.
class Azar : public prueba::AzarRobustez {
 public:
  using AzarRobustez::AzarRobustez;
  // Mixes small mode numbers with −1, 255 and both ends of int16_t, so that switches meet values
  // they know and values they do not.
  int16_t Interruptor() {
    static const int16_t valores[] = {0, 1, -1, 2, 255, 3, 4, 5, 6, 7, 8, -32768, 32767};
    return DeTabla(valores);
  }
  // About half of the draws fall in 0 to 9, because an even spread over 256 values would seldom
  // hit the small mode numbers.
  uint8_t Byte() { return static_cast<uint8_t>(Entre(0, 255) < 128 ? Entre(0, 9) : Entre(0, 255)); }
  double Real() { return RealExtremo(3, true); }
  int32_t Entero() { return EnteroExtremo(6, false, -300, 300); }
};

template <class T>
imagen::Arreglo<T> ArregloEfecto(Azar& a, int rangoUsual, int32_t ancho, int32_t alto) {
  return prueba::ArregloAlAzar<T>(a, rangoUsual, {4, ancho, alto}, {8, 6, 5, true});
}

imagen::Arreglo<uint8_t> Pixeles(Azar& a, int32_t w, int32_t h) {
  // W and H can be 0 or negative; the usual shape is then one pixel wide or high, while the effect
  // still gets the original extents.
  return ArregloEfecto<uint8_t>(a, 3, std::max(w, 1), std::max(h, 1));
}

template <class T>
imagen::Arreglo<T> Nucleo(Azar& a, int32_t r) {
  // A negative radius counts as 0, a single weight. The centred kernel runs from −n to n in both
  // indices, so r = 2 gives 5 × 5; the other branch offers shapes the effect may have to refuse.
  const int32_t n = std::max(r, 0);
  if (a.Moneda(6)) return ArregloEfecto<T>(a, 2, 2 * n + 1, 2 * n + 1);
  imagen::Arreglo<T> k{{-n, n}, {-n, n}};
  for (auto& v : k.Datos()) v = static_cast<T>(a.Moneda(4) ? 0 : a.Entre(-300, 300));
  return k;
}

TEST(RobustezEfectos, LlamadasAlAzarNoSalenDeLosArreglos) {
  // The fixed seed lets one build replay the same rounds, so the effect and round in a failure
  // message lead back to the call.
  Azar a(20241217);
  int hechas = 0, rechazadas = 0;
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    const int32_t W = a.Entre(-2, 9), H = a.Entre(-2, 9);
    auto s = Pixeles(a, W, H), d = Pixeles(a, W, H), t = Pixeles(a, W, H), u = Pixeles(a, W, H);
    // Taken before the call, since an effect may write to its arrays and a refusal is judged
    // against these contents.
    const auto s0 = s.Datos(), d0 = d.Datos(), t0 = t.Datos(), u0 = u.Datos();
    Llamada llamada = Llamada::Hecha;
    // Takes the effects in turn, 176 or 177 rounds each. The divisor must match the number of
    // cases: there is no default, and an uncovered value would count as an accepted call.
    const int efecto = vuelta % 17;
    switch (efecto) {
      case 0:
        llamada = ColorAdjustments(s, a.Moneda(4) ? s : d, W, H, a.Entero(), a.Interruptor(), a.Interruptor(),
                                   a.Entero(), a.Entero(), 0, a.Entero(), a.Byte());
        break;
      case 1: {
        int32_t medio = 0;
        llamada = OptimalMidtone(s, W, H, medio);
        break;
      }
      case 2: {
        const int16_t r = static_cast<int16_t>(a.Entre(-2, 4));
        auto k = ArregloEfecto<double>(a, 2, 2 * std::max<int32_t>(r, 0) + 1, 2 * std::max<int32_t>(r, 0) + 1);
        // Replaces the random shape with a centred one of the size r asks for, so that the
        // convolution itself runs and not just its bounds checks.
        if (!a.Moneda(5)) {
          k = imagen::Arreglo<double>{{-std::max<int32_t>(r, 0), std::max<int32_t>(r, 0)},
                                      {-std::max<int32_t>(r, 0), std::max<int32_t>(r, 0)}};
          for (auto& w : k.Datos()) w = a.Moneda(3) ? 0 : a.Real();
        }
        llamada = ConvolutionM(s, d, k, W, H, a.Real(), a.Entero(), a.Interruptor(), a.Entre(5, 10),
                               a.Interruptor(), r, a.Byte(), 0, a.Interruptor());
        break;
      }
      case 3: llamada = SharpenFilter(s, d, W, H, a.Interruptor(), static_cast<int16_t>(a.Entre(-1, 5)), 0); break;
      case 4:
        llamada = DrawArtEdgeP(s, d, W, H, a.Entre(-1, 11), static_cast<int16_t>(a.Entre(-1, 6)), a.Interruptor(),
                               a.Interruptor(), a.Interruptor(), a.Entero(), a.Interruptor(), a.Interruptor(),
                               a.Interruptor(), 0);
        break;
      case 5:
        llamada = DrawArtEdgeC(s, d, W, H, static_cast<int16_t>(a.Entre(-1, 6)), 0, a.Interruptor(), a.Interruptor(),
                               a.Interruptor());
        break;
      case 6: llamada = BlurHorizontal(s, d, W, H, a.Interruptor(), 0); break;
      case 7: llamada = BlurVertical(s, d, W, H, a.Interruptor(), 0); break;
      case 8: llamada = MedianBlur(s, d, W, H, a.Entre(-1, 10), a.Interruptor()); break;
      case 9: {
        auto k = Nucleo<int32_t>(a, 2);
        const int32_t pasadas = a.Entre(-1, 3);
        llamada = GaussianBlurP(s, a.Moneda(4) ? s : d, k, W, H, pasadas, 0);
        break;
      }
      case 10: llamada = CalculeAlpha(s, d, W, H); break;
      case 11: llamada = TransparentBlend(s, d, W, H, a.Interruptor()); break;
      case 12:
        llamada = ImageBlendingCALC(s, d, t, W, H, a.Real(), a.Real(), a.Real(), a.Real(), a.Real(), a.Real(),
                                    a.Byte(), a.Byte(), a.Byte(), a.Byte(), a.Byte(), a.Byte(), a.Byte(), a.Byte(),
                                    a.Byte(), a.Interruptor());
        break;
      case 13:
        llamada = ColourTintCAL(s, d, W, H, a.Real(), a.Real(), a.Real(), a.Real(), a.Real(), a.Real());
        break;
      case 14:
      case 15:
        // Two case numbers lead here, which doubles the rounds of the one call that takes four
        // pixel arrays.
        llamada = DitheringP1(s, a.Moneda(4) ? s : d, t, u, W, H, a.Real(), static_cast<uint8_t>(a.Entre(0, 8)),
                              static_cast<uint8_t>(a.Entre(0, 7)), a.Entero(), a.Entero(), a.Interruptor());
        break;
      case 16: {
        const int16_t r = static_cast<int16_t>(a.Entre(-1, 3));
        auto k = Nucleo<double>(a, r);
        // Source and destination are the same array here, so the convolution is also tried reading
        // from what it writes.
        llamada = ConvolutionM(s, s, k, W, H, 1, 0, a.Interruptor(), a.Entre(5, 10), 0, r, 1, 0, 0);
        break;
      }
    }
    if (llamada == Llamada::Rechazada) {
      ++rechazadas;
      EXPECT_EQ(s.Datos(), s0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(d.Datos(), d0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(t.Datos(), t0);
      EXPECT_EQ(u.Datos(), u0);
    } else {
      // The pixels of an accepted call are not compared; its reads and writes are left to the
      // memory checker.
      ++hechas;
    }
  }
  // Keeps the run meaningful: if a change to the generators made nearly every call refused, or
  // hardly any, the checks above would prove little.
  EXPECT_GT(hechas, 500);
  EXPECT_GT(rechazadas, 300);
}

}  // namespace
}  // namespace cimbra::dalvo
