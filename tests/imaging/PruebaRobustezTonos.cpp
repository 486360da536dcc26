// A short seeded fuzz run over the colour, screening, noise and texture
// effects: random ranks, bounds, extents, sizes and arguments (every switch
// value, extremes, NaN). Each array is allocated to its exact size, so a read or
// write outside it shows under AddressSanitizer; a refused call must leave every
// array as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "AzarRobustez.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

// The draws for the tone effects. Its tables hold more small consecutive values than those of the
// other robustness tests, which brings small selector arguments up more often.
class FuzzAzar : public prueba::AzarRobustez {
 public:
  using AzarRobustez::AzarRobustez;
  int16_t Corto() {
    static const int16_t valores[] = {0, 1, -1, 2, 255, 3, 4, 5, 6, 7, 8, 12, 13, 100, 240, -32768, 32767};
    // The arms are the reverse of those in ArteAzar and DistorsionAzar: here a true coin picks the
    // table and a false one the range.
    return Moneda(3) ? DeTabla(valores) : static_cast<int16_t>(Entre(-300, 300));
  }
  uint8_t Byte() {
    static const uint8_t valores[] = {0, 1, 2, 3, 4, 5, 7, 11, 12, 255};
    return Moneda(2) ? DeTabla(valores) : static_cast<uint8_t>(Entre(0, 255));
  }
  int32_t Largo() { return EnteroExtremo(6, true, -300, 300); }
  double Real() { return RealExtremo(30, true); }
};

// Takes the generator by reference, so each call moves the sequence on and the four images of a
// round differ. The sides are clamped to 1 because the extents passed in may be zero or negative.
imagen::Arreglo<uint8_t> FuzzPixeles(FuzzAzar& a, int32_t w, int32_t h) {
  return prueba::ArregloAlAzar<uint8_t>(a, 3, {4, std::max(w, 1), std::max(h, 1)});
}

TEST(RobustezTonos, LlamadasAlAzarNoSalenDeLosArreglos) {
  FuzzAzar a(20261217);
  GeneradorDalvo().FijarReloj([] { return 4321.5f; });
  int hechas = 0, rechazadas = 0;
  constexpr int kEfectos = 41;
  // 41 × 120 is 4920 rounds, exactly 120 for each effect. The 41 here repeats kEfectos, so both
  // have to change together when an effect is added, or the runs are no longer even.
  for (int vuelta = 0; vuelta < 41 * 120; ++vuelta) {
    const int32_t W = a.Entre(-2, 9), H = a.Entre(-2, 9);
    auto s = FuzzPixeles(a, W, H), d = FuzzPixeles(a, W, H), t = FuzzPixeles(a, W, H), u = FuzzPixeles(a, W, H);
    // A random 7 by 7 matrix, kept only when the coin below comes up true. Otherwise it is
    // replaced by one with centred bounds.
    auto k = prueba::ArregloAlAzar<double>(a, 2, {7, 7, 1});
    if (!a.Moneda(4)) {
      const int32_t r = a.Entre(0, 3);
      // The bounds run from -r to r in both directions, so the centre is at index 0. With r = 0
      // there is a single coefficient, and with r = 3 there are 7 × 7 = 49.
      k = imagen::Arreglo<double>{{-r, r}, {-r, r}};
      // Zeros are mixed in so that sparse and even all-zero matrices occur, next to coefficients
      // taken from the extreme reals.
      for (auto& v : k.Datos()) v = a.Moneda(3) ? 0 : a.Real();
    }
    // Either 512 entries or a short list of 0 to 10, so the effects that take it also meet empty
    // and undersized lists.
    auto lista = prueba::ArregloAlAzar<int32_t>(a, 1, {a.Moneda(3) ? 512 : a.Entre(0, 10), 1, 1});
    auto patrones = prueba::ArregloAlAzar<uint8_t>(a, 3, {3, 3, a.Moneda() ? 9 : 3});
    // Overwrites some elements with 49 and leaves the others random, so that this value is common
    // instead of turning up about once in 256 bytes.
    for (auto& v : patrones.Datos()) v = a.Moneda() ? 49 : v;
    // The row length varies around three bytes per pixel. For W = 4, where 12 bytes hold a row, it
    // lies between 11 and 14, so both a row that is one byte short and rows with spare bytes are
    // tried.
    auto buffer = prueba::ArregloAlAzar<uint8_t>(a, 2, {3 * std::max(W, 1) + a.Entre(-1, 2), std::max(H, 1), 1});
    const auto s0 = s.Datos(), d0 = d.Datos(), t0 = t.Datos(), u0 = u.Datos(), b0 = buffer.Datos();
    const auto l0 = lista.Datos();
    const auto& D = a.Moneda(4) ? s : d;  // sometimes in place
    Llamada llamada = Llamada::Hecha;
    const int efecto = vuelta % kEfectos;
    switch (efecto) {
      case 0: {
        // The call needs a variable for its last argument. Its value isn't checked afterwards, as
        // this test looks only at array bounds and refusals.
        int16_t r = 0;
        llamada = TestAlphaDalvo(s, W, H, r);
        break;
      }
      case 1: llamada = ShowAlphaBlend(s, W, H, a.Byte()); break;
      case 2: llamada = ShowTempBlendRGB(s, W, H); break;
      case 3: llamada = VerifiqueHasAlphaC(D, s, W, H); break;
      // The extents are drawn afresh instead of using W and H, so they often disagree with the
      // size of s and can exceed it. Effect 5 does the same with its last two arguments.
      case 4: llamada = UndoMultCALC(s, a.Entre(-2, 9), a.Entre(-2, 9), a.Entre(-2, 11), a.Entre(-2, 11)); break;
      case 5: llamada = PreserveAlphaCALC(d, s, W, H, a.Entre(-2, 9), a.Entre(-2, 9)); break;
      case 6: llamada = ApplyTransparency(s, D, t, W, H); break;
      case 7:
        llamada = ConvolutionMatrixCALC(s, d, k, W, H, a.Real(), a.Byte(), a.Largo(),
                                        static_cast<int16_t>(a.Entre(-2, 8)), a.Byte(), a.Corto(), a.Corto());
        break;
      case 8:
        llamada = BosquejoImagen(s, D, t, W, H, a.Corto(), a.Corto(), a.Largo(), a.Largo(), a.Byte());
        break;
      case 9:
        llamada = BosquejoImagenH(s, D, t, W, H, a.Corto(), a.Corto(), a.Largo(), a.Largo(), a.Byte());
        break;
      case 10:
        llamada = HTHalfToneP1(s, D, t, u, lista, patrones, W, H, a.Real(), a.Largo(), a.Largo(), a.Byte(), a.Corto());
        break;
      case 11:
        llamada = HTLineP1(s, D, t, u, lista, patrones, W, H, a.Real(), a.Largo(), a.Largo(), a.Byte(), a.Corto());
        break;
      case 12: llamada = OrderedPC1(s, D, t, u, W, H, a.Corto(), a.Largo(), a.Largo(), a.Byte(), a.Corto()); break;
      case 13: llamada = OrderedPC2(s, D, t, u, W, H, a.Corto(), a.Largo(), a.Largo(), a.Byte(), a.Corto()); break;
      case 14:
        // The remainder keeps the sign of the left operand in C++, so this gives -11 to 11, not 0
        // to 11: a draw of -5 stays -5. Negative selectors are thus tried too. Effect 26 does the
        // same with 11.
        llamada = GrayscaleCAL(s, D, W, H, a.Largo() % 12, a.Real(), a.Largo(), a.Byte(), a.Byte(), a.Byte(), a.Corto());
        break;
      case 15: llamada = InvertImageCAL(s, D, W, H, a.Byte()); break;
      case 16: llamada = GammaCorretionCAL(s, D, W, H, a.Corto(), a.Corto(), a.Corto()); break;
      case 17: llamada = RechannelCAL(s, D, W, H, a.Corto(), a.Byte(), a.Byte()); break;
      case 18:
        llamada = SaturationSBCAL(s, D, W, H, a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Corto(),
                                  a.Corto(), a.Corto(), a.Corto());
        break;
      case 19: {
        // Drawn in its own statement, so it comes before the two draws inside the call, whose
        // relative order the language leaves open.
        const int16_t c = a.Corto();
        llamada = ColorBalanceCAL(s, D, W, H, a.Corto(), a.Corto(), c);
        break;
      }
      case 20: llamada = HueSaturationCAL(s, D, W, H, a.Corto(), a.Corto(), a.Corto(), a.Byte()); break;
      case 21: llamada = TempetarureCAL(s, D, W, H, a.Corto(), a.Corto()); break;
      case 22: llamada = PhotoFilterCAL(s, D, W, H, a.Largo(), a.Largo(), a.Byte()); break;
      case 23:
        llamada = ColorizeCALC(s, D, W, H, a.Byte(), a.Corto(), a.Corto(), a.Corto(), a.Byte(), a.Corto(), a.Corto(),
                               a.Corto(), a.Corto());
        break;
      case 24:
        llamada = RainbowCALC(s, D, W, H, a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Byte(), a.Byte(), a.Byte(),
                              a.Byte(), a.Byte(), a.Byte());
        break;
      case 25:
        llamada = BitonalCALC(s, D, t, u, W, H, a.Corto(), a.Corto(), a.Largo(), a.Largo(), a.Largo(), a.Byte(),
                              a.Byte(), a.Corto(), a.Byte(), a.Corto(), a.Byte());
        break;
      case 26: llamada = SolariseCALC(s, D, W, H, a.Corto(), a.Corto(), a.Corto(), a.Largo() % 11, a.Byte()); break;
      case 27: {
        // Works on a copy, so that rewriting the entries leaves lista equal to the snapshot l0
        // that is compared after a refusal.
        auto tabla = lista;
        // Only a full table of 512 may be rewritten with values from 0 to 255. In the remaining
        // cases the entries stay arbitrary integers or the length is wrong. The coin is not drawn
        // at all for short lists.
        if (tabla.Datos().size() == 512 && a.Moneda())
          for (auto& v : tabla.Datos()) v = a.Entre(0, 255);
        llamada = NoiseCALC(s, D, tabla, W, H, a.Corto(), a.Byte(), a.Byte(), a.Byte(),
                            static_cast<uint8_t>(a.Entre(0, 14)));
        break;
      }
      case 28:
        llamada = GradientCALC(s, D, t, W, H, a.Largo(), a.Corto(), a.Byte(), a.Corto(), a.Byte(), a.Byte(),
                               a.Byte(), a.Byte());
        break;
      // Here s is the only array, as it is in effects 35 to 40, so the comparison with s0 is the
      // one that would reveal a write before a refusal.
      case 29: llamada = DrawRainbowGradientCALC(s, W, H, a.Corto(), a.Corto(), a.Byte(), a.Byte()); break;
      case 30: llamada = PencilDrawingCALC(s, D, W, H, a.Corto(), a.Largo(), a.Byte(), a.Byte()); break;
      case 31: llamada = PencilPlusCALC(s, D, W, H, a.Corto(), a.Largo(), a.Byte(), a.Byte()); break;
      case 32: llamada = ColorFiltersCALC(s, D, W, H, a.Corto(), a.Corto()); break;
      case 33: llamada = ErodeFiltersCALC(s, D, W, H, static_cast<int16_t>(a.Entre(-1, 3))); break;
      case 34: llamada = SaveBMPCALC(s, buffer, W, H); break;
      case 35: llamada = PerlinNoise(s, W, H, a.Largo(), a.Corto()); break;
      case 36: llamada = Marble(s, W, H, a.Largo(), a.Corto()); break;
      case 37: llamada = WoodRings(s, W, H, a.Largo(), a.Corto()); break;
      case 38: llamada = Grains(s, W, H, a.Largo(), a.Corto()); break;
      case 39: llamada = Stalks(s, W, H, a.Largo(), a.Corto()); break;
      case 40: llamada = Pebbles(s, W, H, a.Largo(), a.Corto()); break;
    }
    // Besides the images, the byte buffer and the list are compared, since effects 34, 10 and 11
    // receive them as arguments.
    if (llamada == Llamada::Rechazada) {
      ++rechazadas;
      EXPECT_EQ(s.Datos(), s0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(d.Datos(), d0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(t.Datos(), t0) << "effect " << efecto;
      EXPECT_EQ(u.Datos(), u0) << "effect " << efecto;
      EXPECT_EQ(buffer.Datos(), b0) << "effect " << efecto;
      EXPECT_EQ(lista.Datos(), l0) << "effect " << efecto;
    } else {
      ++hechas;
    }
  }
  // Takes away the constant clock, which would otherwise stay set for later tests in the process.
  GeneradorDalvo().FijarReloj(nullptr);
  // Roughly a fifth of the 4920 calls must complete and a tenth must be refused, which keeps the
  // fuzzing from sliding into only one of the two outcomes.
  EXPECT_GT(hechas, 1000);
  EXPECT_GT(rechazadas, 500);
}

}  // namespace
}  // namespace cimbra::dalvo
