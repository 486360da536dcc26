// A short seeded fuzz run over the distortions and the artistic effects built on
// them: random ranks, bounds, extents, sizes and arguments (switch values,
// extreme integers, NaN, infinite and huge reals). Arrays are allocated to their
// exact size, so a read or write outside them shows under AddressSanitizer; a
// refused call leaves every array as it was.
#include <gtest/gtest.h>

#include "AzarRobustez.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

// Keeps its own tables and real range instead of sharing them with the other robustness tests, so
// tuning the draws for the distortions leaves the sequences of those tests alone.
class DistorsionAzar : public prueba::AzarRobustez {
 public:
  using AzarRobustez::AzarRobustez;
  // The table adds values that a draw between -300 and 300 can't reach, such as 360 and the two
  // int16_t limits, and gives small numbers like 0, 1 and -1 more weight.
  int16_t Corto() {
    static const int16_t valores[] = {0, 1, -1, 2, 255, 3, 5, 7, 10, 20, 50, 100, 360, -100, -32768, 32767};
    return Moneda(3) ? static_cast<int16_t>(Entre(-300, 300)) : DeTabla(valores);
  }
  int32_t Largo() { return EnteroExtremo(8, true, -20, 120); }
  uint8_t Byte() {
    static const uint8_t valores[] = {0, 1, 2, 255, 1, 0};
    return Moneda(4) ? static_cast<uint8_t>(Entre(0, 255)) : DeTabla(valores);
  }
  // Feeds the strengths, angles and positions of the distortions, so they must cope with values
  // that have no integer equivalent. Converting NaN or an out-of-range real to an integer is
  // undefined in C++, which makes these draws worth keeping.
  double Real() { return RealExtremo(40, false); }
};

TEST(RobustezDistorsiones, LlamadasAlAzarNoSalenDeLosArreglos) {
  DistorsionAzar a(2026);
  GeneradorDalvo().FijarEstado(0xFFFFFFFFu);  // the library's own draws, so that a failing round repeats
  // A constant clock keeps any effect that reads the time from changing between runs. Together
  // with the fixed state above, it makes the outcome depend on the seed alone.
  GeneradorDalvo().FijarReloj([] { return 43210.5f; });
  int hechas = 0, rechazadas = 0;
  // 5000 rounds over 62 effects give effects 0 to 39 81 runs each and effects 40 to 61 80 runs
  // each. A new effect needs both a case and a larger modulus below, or it is never reached.
  for (int vuelta = 0; vuelta < 5000; ++vuelta) {
    const int32_t W = a.Entre(-2, 9), H = a.Entre(-2, 9);
    // The first side is the four channels, followed by width and height. The clamp to 1 affects
    // the allocation only: for H = 0 the array has one row, and the effect is still told 0.
    const std::array<int32_t, 3> lados{4, std::max(W, 1), std::max(H, 1)};
    auto s = prueba::ArregloAlAzar<uint8_t>(a, 3, lados), d = prueba::ArregloAlAzar<uint8_t>(a, 3, lados),
         t = prueba::ArregloAlAzar<uint8_t>(a, 3, lados);
    // Passed to effect 13 only. The 512 entries are random integers, not indexes prepared to suit
    // the image, so the effect has to cope with whatever they hold.
    auto perm = prueba::ArregloAlAzar<int32_t>(a, 1, {512, 1, 1});
    // One real per image row, with at least one element when H is zero or negative. Only effect 22
    // receives them.
    auto izq = prueba::ArregloAlAzar<double>(a, 1, {std::max(H, 1), 1, 1}),
         anc = prueba::ArregloAlAzar<double>(a, 1, {std::max(H, 1), 1, 1});
    // The snapshots cover the three pixel arrays, which are the ones compared after a refusal.
    const auto s0 = s.Datos(), d0 = d.Datos(), t0 = t.Datos();
    // Sometimes one array in two places.
    const imagen::Arreglo<uint8_t>& dd = a.Moneda(5) ? s : d;
    // This and the next three values form the common tail of the distortions, effects 0 to 22 and
    // 34 to 46. Drawing them before the switch fixes their place in the random sequence, and
    // effects that don't take them simply ignore them.
    const int32_t color = a.Largo();
    // The narrow arm keeps the mode between 0 and 3, so that small modes are well covered, and the
    // other arm tries bytes beyond them.
    const uint8_t guardar = a.Byte(), modo = static_cast<uint8_t>(a.Moneda(3) ? a.Byte() : a.Entre(0, 3));
    // The value -1 has an arm of its own besides its entry in the table of Corto, so it comes up
    // more often than it would through Corto alone. In RotateCALC it is the flag that turns
    // flattening on.
    const int16_t alfa = a.Moneda() ? int16_t(-1) : a.Corto();
    Llamada llamada = Llamada::Hecha;
    const int efecto = vuelta % 62;
    switch (efecto) {
      case 0: llamada = LensEffectCAL(s, dd, t, W, H, a.Real(), a.Largo(), a.Largo(), color, guardar, modo, alfa); break;
      case 1: llamada = FluttingCAL(s, dd, t, W, H, a.Real(), a.Real(), a.Real(), color, guardar, modo, alfa); break;
      case 2: llamada = SwirlCALC(s, dd, t, W, H, a.Real(), a.Real(), a.Real(), color, guardar, modo, alfa); break;
      case 3: llamada = StarsCALC(s, dd, t, W, H, a.Real(), a.Real(), a.Real(), color, guardar, modo, alfa); break;
      case 4: llamada = RotateCircleCALC(s, dd, t, W, H, a.Real(), a.Real(), a.Real(), color, guardar, modo, alfa); break;
      case 5: llamada = StirCALC(s, dd, t, W, H, a.Real(), a.Real(), a.Real(), color, guardar, modo, alfa); break;
      case 6: llamada = RippleHorzCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 7: llamada = RippleVertCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 8: llamada = WavyCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 9: llamada = RoundRectCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 10: llamada = DiffuseCALC(s, dd, t, W, H, a.Corto(), color, guardar, modo, alfa); break;
      case 11:
        // The size between -3 and 12 reaches past both ends of the extents, which go up to 9, so
        // it can be negative, zero, smaller than the image or larger than it.
        llamada = CASTControlCALC(s, dd, t, W, H, a.Entre(3, 7), a.Moneda(3) ? a.Largo() : a.Entre(-3, 12), color,
                                  guardar, modo, alfa);
        break;
      case 12: llamada = SquareGlassCALC(s, dd, t, W, H, a.Real(), a.Byte(), color, guardar, modo, alfa); break;
      case 13: llamada = FigureGlassCALC(s, dd, t, perm, W, H, a.Real(), 0, color, guardar, modo, alfa); break;
      // Multiplying by ten widens the finite draws, while NaN and the infinities come through
      // unchanged.
      case 14: llamada = MinMagCALC(s, dd, t, W, H, a.Real() * 10, color, guardar, modo, alfa); break;
      case 15: llamada = TileCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 16: llamada = MeltCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 17: llamada = FluteHorzCALC(s, dd, t, W, H, a.Real(), 0, color, guardar, modo, alfa); break;
      case 18: llamada = FluteVertCALC(s, dd, t, W, H, a.Real(), 0, color, guardar, modo, alfa); break;
      case 19: llamada = FluteHVCALC(s, dd, t, W, H, a.Real(), 0, color, guardar, modo, alfa); break;
      case 20: llamada = ScrunchRCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 21: llamada = RotateCastCALC(s, dd, t, W, H, a.Real(), color, guardar, modo, alfa); break;
      case 22:
        llamada = WrapperEllipseCALC(s, dd, t, izq, anc, W, H, a.Corto(), color, a.Byte(), guardar, modo, alfa);
        break;
      case 23: llamada = BlindsHCALC(s, dd, W, H, a.Real()); break;
      case 24: llamada = BlindsVCALC(s, dd, W, H, a.Real()); break;
      // One arm is an int32_t and the other a double, so the whole expression is a double. An
      // extreme integer keeps its exact value, as a double holds every int32_t.
      case 25: llamada = TunnelEffectCALC(s, dd, W, H, a.Moneda(4) ? a.Largo() : a.Real(), 0); break;
      case 26: llamada = MirrosCALC(s, dd, W, H, a.Corto()); break;
      case 27: llamada = ColorRainbowCALC(s, dd, W, H, a.Corto(), a.Byte()); break;
      case 28: llamada = BlancoIntenso(s, dd, W, H); break;
      case 29: llamada = VerifiqueLuminosidad(s, dd, W, H); break;
      case 30: llamada = EfectoArteHueT(s, dd, W, H, a.Real()); break;
      // Effects 32, 33 and 58 are handed d alone. For them, dd plays no part and a refusal is
      // tested by the comparison of d.
      case 31: llamada = EfectoArteHueC(s, dd, W, H, a.Entre(-1, 14), a.Corto()); break;
      case 32: llamada = EfectoEntramadoHC(d, W, H, a.Byte(), a.Corto(), a.Largo(), a.Largo(), a.Byte()); break;
      case 33: llamada = EfectoEntramadoVC(d, W, H, a.Byte(), a.Corto(), a.Largo(), a.Largo(), a.Byte()); break;
      case 34: llamada = SquashHZCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 35: llamada = SquashVTCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 36: llamada = SquashEllipseHZCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 37: llamada = SquashEllipseVTCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 38: llamada = SquashABCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 39: llamada = SquashLRCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 40: llamada = SquashSqueezeCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 41: llamada = SquashSlantHZCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 42: llamada = SquashSlantVTCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 43: llamada = SquashSlantABCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 44: llamada = SquashSlantBWCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 45: llamada = SquashSlantLFCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 46: llamada = SquashSlantRTCALC(s, dd, t, W, H, a.Largo(), color, guardar, modo, alfa); break;
      case 47: llamada = ArteCuadriculaCALC(s, dd, W, H, a.Entre(-1, 14), a.Corto(), a.Byte()); break;
      case 48: llamada = RelieveCuadriculaCALC(s, dd, W, H, a.Corto()); break;
      // Effects 49 to 52 take no arguments beyond the arrays and extents, so their variety comes
      // from the random shapes, the pixel contents and the occasional shared array.
      case 49: llamada = MezclaImagenesCALC(s, dd, t, W, H); break;
      case 50: llamada = ArteColoresClarosCALC(s, dd, t, W, H); break;
      case 51: llamada = ArteMezclaSiluetaCALC(s, dd, t, W, H); break;
      case 52: llamada = EfectoResaltanteCALC(s, dd, t, W, H); break;
      case 53: llamada = PreserveSAturationM(s, dd, W, H, a.Corto(), a.Corto(), a.Corto(), a.Byte()); break;
      case 54: llamada = ArteSurrealistaCalC(s, dd, W, H, a.Corto()); break;
      case 55: llamada = EfectoRelieveHSLCALC(s, dd, W, H); break;
      case 56:
        llamada = DrawVBasrCALCP(s, dd, W, H, a.Corto(), static_cast<uint8_t>(a.Entre(0, 6)), a.Corto(), a.Corto(),
                                 a.Byte());
        break;
      case 57:
        llamada = AddTransparencyCALCP(s, dd, t, W, H, static_cast<int16_t>(a.Entre(-1, 3)), a.Corto(), a.Corto(),
                                       a.Corto(), a.Corto(), a.Corto(), a.Corto(), a.Byte(), a.Corto());
        break;
      case 58: llamada = SetOpenTransparency(d, W, H); break;
      // Uses d directly, so unlike its neighbours this effect is not tried with one array as both
      // source and target.
      case 59: llamada = EqualizeColorsCALC(s, d, W, H, a.Byte(), a.Byte(), a.Byte()); break;
      case 60: llamada = DiffuseCALCF(s, dd, W, H, a.Byte(), a.Corto(), a.Corto(), a.Byte()); break;
      case 61: llamada = BublyCAL(s, dd, W, H, a.Corto()); break;
    }
    // Refusal must come before the first write. An effect that changed a few pixels and then
    // returned Rechazada would fail here, with the effect and round in the message to locate the
    // case.
    if (llamada == Llamada::Rechazada) {
      ++rechazadas;
      EXPECT_EQ(s.Datos(), s0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(d.Datos(), d0) << "effect " << efecto << " round " << vuelta;
      EXPECT_EQ(t.Datos(), t0) << "effect " << efecto << " round " << vuelta;
    } else {
      ++hechas;
    }
  }
  // The generator is reached through a function and outlives this test, so the constant clock is
  // taken away again. Left in place, it would also serve whatever test runs next in the same
  // process.
  GeneradorDalvo().FijarReloj(nullptr);
  // More than 1000 of the 5000 calls must complete and more than 500 must be refused, so that
  // neither the working paths nor the argument checks drop out of the test unnoticed.
  EXPECT_GT(hechas, 1000);
  EXPECT_GT(rechazadas, 500);
}

}  // namespace
}  // namespace cimbra::dalvo
