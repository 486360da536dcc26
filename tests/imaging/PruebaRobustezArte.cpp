// A short seeded fuzz run over the RGB, tone, oil, modern-art, erosion, cell,
// pixelation and rotation effects: random ranks, bounds, extents, sizes and
// arguments (every switch value, extreme integers, NaN and infinite angles and
// strengths). Arrays are allocated to their exact size, so a read or write
// outside them shows under AddressSanitizer; a refused call leaves every array as it was.
#include <gtest/gtest.h>

#include "AzarRobustez.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

// One draw method per parameter type, all fed by the same seeded sequence. Adding, removing or
// reordering a draw therefore changes the arguments of the rounds that follow, and a failing round
// number then stands for a different case.
class ArteAzar : public prueba::AzarRobustez {
 public:
  using AzarRobustez::AzarRobustez;
  // Mixes a plain range with a table holding both int16_t limits. Those limits matter because
  // negating -32768 or adding to 32767 gives a result that no longer fits in 16 bits.
  int16_t Corto() {
    static const int16_t valores[] = {0, 1, -1, 2, 255, 3, 5, 7, 10, 50, 100, 180, 360, -100, -32768, 32767};
    return Moneda(3) ? static_cast<int16_t>(Entre(-300, 300)) : DeTabla(valores);
  }
  int32_t Largo() { return EnteroExtremo(8, true, -20, 120); }
  uint8_t Byte() {
    static const uint8_t valores[] = {0, 1, 2, 255, 1, 0};
    return Moneda(4) ? static_cast<uint8_t>(Entre(0, 255)) : DeTabla(valores);
  }
  double Real() { return RealExtremo(400, false); }
};

TEST(RobustezArte, LlamadasAlAzarNoSalenDeLosArreglos) {
  ArteAzar a(1217);
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);  // the library's own draws, so that a failing round repeats
  int hechas = 0, rechazadas = 0;
  // The effect number is the round modulo 29, so 4000 rounds give effects 0 to 26 138 runs each
  // and effects 27 and 28 137 runs each.
  for (int vuelta = 0; vuelta < 4000; ++vuelta) {
    // Zero and negative extents are drawn on purpose. The arrays still get at least one element
    // per side, while the effect receives W and H unclamped: W = -2 goes with a side of 1.
    const int32_t W = a.Entre(-2, 9), H = a.Entre(-2, 9);
    const std::array<int32_t, 3> lados{4, std::max(W, 1), std::max(H, 1)};
    auto s = prueba::ArregloAlAzar<uint8_t>(a, 3, lados), d = prueba::ArregloAlAzar<uint8_t>(a, 3, lados),
         t = prueba::ArregloAlAzar<uint8_t>(a, 3, lados);
    // These three short arrays are used by effect 1 alone, but they are drawn in every round,
    // whichever effect runs.
    auto p0 = prueba::ArregloAlAzar<int16_t>(a, 1, {5, 1, 1}), p1 = prueba::ArregloAlAzar<int16_t>(a, 1, {5, 1, 1}),
         p2 = prueba::ArregloAlAzar<int16_t>(a, 1, {5, 1, 1});
    // Copies taken before the call. The refusal checks below compare against them, so they must
    // stay ahead of the switch.
    const auto s0 = s.Datos(), d0 = d.Datos(), t0 = t.Datos();
    // Sometimes one array in two places, where the effect allows it or not.
    const imagen::Arreglo<uint8_t>& dd = a.Moneda(5) ? s : d;
    // Drawn as separate declarators, which run left to right, whereas C++ leaves the order of the
    // draws inside one argument list open. Effects 7 and 14 use the int16_t values and effect 11
    // the bytes.
    const int16_t r1 = a.Corto(), r2 = a.Corto(), r3 = a.Corto();
    const uint8_t b1 = a.Byte(), b2 = a.Byte();
    Llamada llamada = Llamada::Hecha;
    const int efecto = vuelta % 29;
    switch (efecto) {
      case 0:
        llamada = RGBEffectsCALC(s, dd, W, H, a.Entre(-2, 113), a.Corto(), a.Byte(), a.Byte(), a.Byte(), a.Corto(),
                                 a.Corto());
        break;
      case 1:
        llamada = OstrelCALC(s, dd, p0, p1, p2, W, H, 0, 0, 0, 0, 0, a.Byte(), a.Byte(), a.Byte(), a.Byte(), 0);
        break;
      case 2:
        llamada = DalvoEffectsCALC(s, dd, W, H, a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Byte(), a.Byte(),
                                   a.Byte(), a.Byte(), a.Byte(), 0);
        break;
      case 3:
        llamada = FilmNoirCALC(s, dd, W, H, a.Largo(), a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Byte(),
                               a.Byte(), a.Byte(), a.Byte(), a.Byte());
        break;
      case 4:
        // The target is d rather than dd here and in effects 13 to 16, 18, 25 and 26, so these
        // calls never get the source array as their target.
        llamada = OilPaintCALC(s, d, W, H, static_cast<int16_t>(a.Entre(-1, 2)), a.Corto(), a.Corto(), 0, a.Byte(),
                               a.Byte(), a.Byte(), 0);
        break;
      case 5:
        llamada = ModernArtBlend(s, dd, t, W, H, a.Entre(-2, 18), a.Entre(-1, 1), a.Corto(), a.Corto());
        break;
      case 6:
        llamada = AddTransparencyCALC(s, dd, t, W, H, static_cast<int16_t>(a.Entre(-1, 3)), a.Corto(), a.Real(),
                                      a.Byte(), a.Byte(), a.Entre(-1, 18), a.Corto(), a.Corto(), a.Corto(), 0);
        break;
      case 7: llamada = ModernArtHue(s, dd, W, H, a.Byte(), a.Corto(), r1, a.Corto(), r2, r3); break;
      case 8: llamada = ModernArtSculture(s, dd, t, W, H, a.Corto(), a.Corto(), a.Byte(), a.Corto()); break;
      case 9:
        llamada = ModernArtGradient(s, dd, t, W, H, a.Corto(), a.Entre(-1, 9), a.Entre(-1, 1), a.Corto());
        break;
      case 10:
        llamada = BlendBorderCAL(s, dd, t, W, H, a.Corto(), a.Entre(-1, 9), a.Largo(), a.Corto(), a.Entre(-1, 1),
                                 a.Largo(), a.Largo(), a.Byte());
        break;
      case 11: llamada = ArtErodedCALC(s, dd, W, H, a.Corto(), a.Byte(), b1, b2, a.Byte(), a.Corto(), 0); break;
      case 12: llamada = LithoImageCAL(s, dd, W, H, a.Corto()); break;
      // Small sizes around zero divide an image of at most 9 by 9 into several blocks, while the
      // other arm brings in integers large enough to strain the size arithmetic.
      case 13: llamada = PixelizeCALC(s, d, W, H, a.Moneda(3) ? a.Largo() : a.Entre(-1, 5), a.Corto()); break;
      case 14: llamada = PixelBricksCALC(s, d, W, H, a.Moneda(3) ? a.Largo() : a.Entre(-1, 5), r1); break;
      case 15: llamada = PixelHexagonsCALC(s, d, W, H, a.Moneda(3) ? a.Largo() : a.Entre(-1, 6), a.Corto()); break;
      case 16: llamada = PixelDiamondsCALC(s, d, W, H, a.Moneda(3) ? a.Largo() : a.Entre(-1, 6), a.Corto()); break;
      case 17:
        llamada = VoronoiCALC(s, dd, W, H, a.Moneda(3) ? a.Largo() : a.Entre(-1, 9), static_cast<int16_t>(a.Entre(-1, 7)),
                              a.Corto());
        break;
      case 18: llamada = MosaicCALC(s, d, W, H, a.Moneda(3) ? a.Largo() : a.Entre(-1, 9), a.Corto()); break;
      case 19:
      case 20:
      case 21: {
        // The three rotations have the same signature, so one function pointer serves for all of
        // them and they receive the same kind of arguments. Giving one of them another signature
        // would break this expression.
        auto f = efecto == 19 ? RotateCALC : efecto == 20 ? RotateCALCImage : RotateCALCD;
        llamada = f(s, dd, t, W, H, a.Real(), a.Largo(), a.Byte(), static_cast<uint8_t>(a.Entre(0, 3)), a.Corto());
        break;
      }
      case 22: llamada = RotateColorCALC(s, dd, W, H, a.Real(), a.Byte(), a.Byte(), a.Byte()); break;
      case 23: llamada = FlipImageCAL(s, dd, W, H, a.Byte()); break;
      // Effects 24 to 28 call functions already covered above, with most arguments fixed. In
      // effect 0 the values 58 and 103 are only two of the 116 between -2 and 113, so they would
      // seldom come up together with these flags.
      case 24: llamada = RGBEffectsCALC(s, dd, W, H, a.Moneda() ? 58 : 103, 0, 1, 1, 1, 1, 1); break;
      case 25: llamada = OilPaintCALC(s, d, W, H, 0, a.Entre(-2, 12), a.Entre(-2, 255), 0, 0, 0, 0, 0); break;
      case 26: llamada = OilPaintCALC(s, d, W, H, 1, a.Entre(-1, 6), 0, 0, 0, 0, 0, 0); break;
      case 27: llamada = ModernArtGradient(s, dd, t, W, H, a.Corto(), 2, 1, -1); break;
      case 28: llamada = BlendBorderCAL(s, dd, t, W, H, a.Corto(), 2, 0, 0, 1, 0, 0, 1); break;
    }
    // A refusal is a normal outcome here. It is judged by its lack of side effects, while a
    // completed call is only counted, since its pixels have no expected value.
    if (llamada == Llamada::Rechazada) {
      ++rechazadas;
      // When dd refers to s, a stray write to the target shows up in this comparison, because d
      // was not passed to the effect at all.
      EXPECT_EQ(s.Datos(), s0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(d.Datos(), d0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(t.Datos(), t0) << "effect " << efecto << " round " << vuelta;
    } else {
      ++hechas;
    }
  }
  // Both floors guard the test itself. If a change to the draws or to the argument checks made
  // nearly every call refused, or nearly none, the loop would still pass while testing little. Out
  // of 4000 calls, more than a fifth must complete and more than an eighth must be refused.
  EXPECT_GT(hechas, 800);
  EXPECT_GT(rechazadas, 500);
}

}  // namespace
}  // namespace cimbra::dalvo
