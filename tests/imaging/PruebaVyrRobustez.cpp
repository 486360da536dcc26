// A short seeded fuzz run over every VyrImage export: random ranks, bounds,
// extents, sizes and arguments. Each array has its exact size, so a read or
// write outside it shows under AddressSanitizer; a refused call must leave
// every array as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "AzarRobustez.h"
#include "imaging/vyrimage/VyrImage.h"

namespace cimbra::vyr {
namespace {

// Feeds the VyrImage exports repeatable random arguments and counts the calls done and refused.
// AzarVyr draws the scalars and builds the arrays, sometimes bending their bounds away from those
// requested. Each pass of the test draws the common arrays, copies some of them, picks one export
// by the pass number modulo 22 and, after a refusal, compares the arrays with their copies. The
// stroke table is filled once before the loop and must be accepted there, because later passes
// read it. A draw added or removed changes what the passes after it receive.
class AzarVyr : public prueba::AzarRobustez {
 public:
  using AzarRobustez::AzarRobustez;
  int16_t Interruptor() {
    static const int16_t valores[] = {0, 1, -1, 2, 255, 3, 4, 5, -32768, 32767};
    return DeTabla(valores);
  }
  double Real() { return RealExtremo(3, true); }
  int32_t Entero() { return EnteroExtremo(6, false, -300, 300); }

  // An array of the usual rank over the given (lower, upper) pairs, sometimes
  // of another rank, with other lower bounds or shorter.
  template <class T>
  imagen::Arreglo<T> Arreglo(std::vector<std::pair<int32_t, int32_t>> limites) {
    // A smaller size cuts off the last dimensions; a larger one pads with 0..3. The result has 1
    // to 4 dimensions, which is all the switch below handles.
    if (Moneda(8)) limites.resize(Entre(1, 4), {0, 3});
    for (auto& [inferior, superior] : limites) {
      if (Moneda(8)) {
        // Both bounds move together, so the extent stays right and only an export that trusts the
        // lower bound is caught out: 0..8 may become -2..6.
        const int32_t corrimiento = Entre(-2, 2);
        inferior += corrimiento, superior += corrimiento;
      }
      // A draw of -1 puts the upper bound just below the lower one, an empty dimension; the
      // largest draw leaves it as it was. The requested bounds must therefore not be emptier than
      // that.
      if (Moneda(8)) superior = inferior + Entre(-1, superior - inferior);
    }
    imagen::Arreglo<T> arr;
    switch (limites.size()) {
      case 1: arr = imagen::Arreglo<T>{limites[0]}; break;
      case 2: arr = imagen::Arreglo<T>{limites[0], limites[1]}; break;
      case 3: arr = imagen::Arreglo<T>{limites[0], limites[1], limites[2]}; break;
      default: arr = imagen::Arreglo<T>{limites[0], limites[1], limites[2], limites[3]};
    }
    for (auto& v : arr.Datos()) v = Valor<T>();
    return arr;
  }

 private:
  template <class T>
  T Valor() {
    // Terna has to be tested first, as it is neither floating nor castable from one integer. The
    // integers run from -20 to 700, so some fall outside a table's indices, while in a uint8_t
    // they wrap: 700 becomes 188 and -20 becomes 236.
    if constexpr (std::is_same_v<T, Terna>) return {Real() * 100, Real() * 100, Real() * 100};
    else if constexpr (std::is_floating_point_v<T>) return Moneda(3) ? T(Entre(0, 255)) : T(Real());
    else return static_cast<T>(Entre(-20, 700));
  }
};

TEST(VyrRobustez, LlamadasAlAzarNoSalenDeLosArreglos) {
  AzarVyr a(20261217);
  // DrawALLStrokes draws from this shared generator, so its state is fixed as well as the seed;
  // otherwise tests run earlier could change the results here.
  GeneradorVyr().FijarEstado(0xFFFFFFFFu);
  // The proper stroke table, shared; broken tables come from the random arrays.
  static imagen::Arreglo<int32_t> cuenta{{0, 360}, {0, 21}}, tdx{{0, 360}, {0, 21}, {1, 155}},
      tdy{{0, 360}, {0, 21}, {1, 155}};
  static imagen::Arreglo<double> tpeso{{0, 360}, {0, 21}, {1, 155}};
  ASSERT_EQ(SetupStrokeMain(cuenta, tdx, tdy, tpeso), Llamada::Hecha);
  int hechas = 0, rechazadas = 0;
  // 2200 passes over 22 cases give each export 100 calls.
  for (int vuelta = 0; vuelta < 2200; ++vuelta) {
    const int32_t mx = a.Entre(-2, 8), my = a.Entre(-2, 8);
    // The bounds passed may be negative, but the arrays keep at least index 0: with mx = -2 the
    // export sees -2 while the arrays run over 0..0.
    const int32_t X = std::max(mx, 0), Y = std::max(my, 0);
    auto pix = [&] { return a.Arreglo<uint8_t>({{0, 3}, {0, X}, {0, Y}}); };
    // The argument serves only to choose T: mapa(0.0) builds doubles and mapa(Terna{}) builds
    // triples.
    auto mapa = [&]<class T>(T) { return a.Arreglo<T>({{0, X}, {0, Y}}); };
    auto s = pix(), d = pix(), t = pix();
    auto m1 = mapa(0.0), m2 = mapa(0.0), m3 = mapa(0.0), m4 = mapa(0.0);
    auto c1 = mapa(int16_t(0)), c2 = mapa(int16_t(0));
    auto ternas = mapa(Terna{}), ternas2 = mapa(Terna{});
    auto lienzo = a.Arreglo<double>({{0, 2}, {0, X}, {0, Y}});
    // Copies from before the call, for the comparison after a refusal. They cover s, d, t, m1,
    // lienzo and ternas; an array made inside a case is not compared.
    const auto s0 = s.Datos(), d0 = d.Datos(), t0 = t.Datos();
    const auto m10 = m1.Datos(), l0 = lienzo.Datos();
    const auto ter0 = ternas.Datos();
    Llamada llamada = Llamada::Hecha;
    const double real = a.Real();
    switch (vuelta % 22) {
      case 0: {
        const bool buena = a.Moneda(3);
        // n and p are copies, so the shared counts and weights are never rewritten, but tdx and
        // tdy are the shared arrays themselves. An accepted call stores the same offsets in them
        // again.
        auto n = buena ? cuenta : a.Arreglo<int32_t>({{0, 360}, {0, 21}});
        auto p = buena ? tpeso : a.Arreglo<double>({{0, 360}, {0, 21}, {1, 155}});
        llamada = SetupStrokeMain(n, tdx, tdy, p);
        break;
      }
      case 1: {
        // Radius -1 still gets a kernel over 0..0, since a negative radius is a legal argument
        // that takes no samples.
        const int32_t r = a.Entre(-1, 2);
        auto kx = a.Arreglo<double>({{-std::max(r, 0), std::max(r, 0)}, {-std::max(r, 0), std::max(r, 0)}});
        auto ky = a.Arreglo<double>({{-std::max(r, 0), std::max(r, 0)}, {-std::max(r, 0), std::max(r, 0)}});
        // The quarter picture ends at X / 4, so for X = 8 it has the columns 0..2.
        auto reducida = a.Arreglo<uint8_t>({{0, 3}, {0, X / 4}, {0, Y / 4}});
        auto dx = a.Moneda(4) ? a.Arreglo<int32_t>({{0, 360}, {0, 21}, {1, 155}}) : tdx;
        int16_t tamano = 0;
        const double umbral = a.Moneda(3) ? a.Real() : 0.3, relleno = a.Moneda(3) ? a.Real() : 0.5;
        const int16_t busqueda = a.Interruptor();
        // Both sides of the choice between s and d are lvalues of one type, so it passes s itself
        // and not a copy: source and destination are then the same array. Other cases below do the
        // same.
        llamada = NewApply3(kx, ky, s, m1, m2, reducida, cuenta, dx, tdy, tpeso, lienzo, a.Moneda(4) ? s : d,
                            static_cast<int16_t>(a.Entre(-1, 3)), tamano, umbral, relleno, busqueda, 0, r, mx, my);
        break;
      }
      case 2: {
        // Codes drawn for int16_t arrays lie in -20..700, inside these -30..700 tables when their
        // bounds are left alone, so strokes do get painted and not just skipped.
        auto cosenos = a.Arreglo<double>({{-30, 700}, {0, 0}}), senos = a.Arreglo<double>({{-30, 700}, {0, 0}});
        auto pincel = a.Arreglo<double>({{0, 0}, {0, 0}});
        const int16_t modo = static_cast<int16_t>(a.Entre(-1, 4));
        llamada = DrawALLStrokes(lienzo, d, c1, s, pincel, t, c2, m1, m2, m3, m4, mapa(0.0), cosenos, senos, a.Real(),
                                 a.Interruptor(), modo, a.Entero(), a.Real(), a.Entero(), a.Entero(), a.Entero(),
                                 a.Entre(-2, 3), mx, my);
        break;
      }
      case 3: llamada = ContourImage(s, ternas, ternas2, a.Moneda(4) ? s : d, real, a.Real(), real, mx, my); break;
      case 4: llamada = ContourApply(s, a.Moneda(4) ? s : d, mx, my); break;
      case 5: llamada = ContourApplyC(s, d, mx, my); break;
      case 6: llamada = ContourBySobel(ternas, d, real, a.Real(), mx, my, 0); break;
      case 7: llamada = ContourBySobel2(ternas, d, real, a.Real(), mx, my, 0); break;
      case 8: llamada = ApplySobelFilter(s, c1, m1, m2, m3, a.Interruptor(), mx, my); break;
      case 9: {
        auto respuesta = a.Arreglo<double>({{0, X}, {0, Y}, {0, 15}});
        auto nucleos = a.Arreglo<double>({{-2, 2}, {-2, 2}, {0, 15}});
        llamada = ApplyGaborFilter(s, respuesta, nucleos, m1, m2, c1, m3, mx, my);
        break;
      }
      case 10: {
        auto respuesta = a.Arreglo<double>({{0, 2}, {0, X}, {0, Y}, {0, 15}});
        auto nucleos = a.Arreglo<double>({{-3, 3}, {-3, 3}, {0, 15}});
        llamada = ApplyGaborFilterK(d, respuesta, nucleos, s, mx, my, 0);
        break;
      }
      case 11: {
        auto distancia = a.Arreglo<double>({{0, 1800}});
        llamada = zInitSpatialDomainC(distancia, a.Arreglo<double>({{-30, 30}, {-30, 30}}), real);
        break;
      }
      case 12: {
        auto rango = a.Arreglo<double>({{-25500, 25500}});
        llamada = zInitIntensityDomainC(rango, real, a.Interruptor());
        break;
      }
      case 13: {
        const int32_t r = a.Entre(-1, 2);
        auto rango = a.Arreglo<double>({{-25500, 25500}});
        auto espacio = a.Arreglo<double>({{-std::max(r, 0), std::max(r, 0)}, {-std::max(r, 0), std::max(r, 0)}});
        auto suave = a.Arreglo<double>({{0, 2}, {0, X}, {0, Y}});
        llamada = DrawCartoonizerP(a.Moneda(4) ? s : d, ternas, suave, lienzo, s, rango, espacio, r, a.Entre(-1, 2),
                                   a.Interruptor(), mx, my, 0);
        break;
      }
      case 14: llamada = QuantizeLuminanceC(d, ternas, mx, my, a.Entero(), real); break;
      case 15: {
        const int32_t r = a.Entre(-1, 2);
        auto rango = a.Arreglo<double>({{0, 255}, {0, 255}});
        auto espacio = a.Arreglo<double>({{-std::max(r, 0), std::max(r, 0)}, {-std::max(r, 0), std::max(r, 0)}});
        llamada = BetterImage(s, a.Moneda(4) ? s : d, rango, espacio, r, static_cast<int16_t>(a.Entre(-1, 2)), mx, my,
                              a.Interruptor());
        break;
      }
      case 16: llamada = NewQuarnBriscoBCS(s, a.Entero(), a.Entero(), a.Entero(), mx, my); break;
      case 17: llamada = NewQuarnBriscoExposure(s, real, mx, my); break;
      case 18: llamada = NewQuarnBriscoHistogramEQU(s, real, mx, my); break;
      case 19: {
        auto h1 = a.Arreglo<int32_t>({{0, 255}}), h2 = a.Arreglo<int32_t>({{0, 255}}), h3 = a.Arreglo<int32_t>({{0, 255}});
        llamada = BriscoHistogramEQUC(s, a.Moneda(4) ? s : d, h1, h2, h3, mx, my, real);
        break;
      }
      // Now and then one bound is replaced by an unrelated integer, so that it disagrees with the
      // arrays while the other bound still fits them.
      case 20: llamada = NewReducePicBy2(s, d, a.Moneda(6) ? a.Entero() : mx, my); break;
      default: llamada = NewReducePicBy4(s, d, mx, a.Moneda(6) ? a.Entero() : my); break;
    }
    if (llamada == Llamada::Rechazada) {
      ++rechazadas;
      EXPECT_EQ(s.Datos(), s0) << "call " << vuelta;
      EXPECT_EQ(d.Datos(), d0) << "call " << vuelta;
      EXPECT_EQ(t.Datos(), t0) << "call " << vuelta;
      // The floating arrays go through MismosBits because == would report an untouched NaN as a
      // change.
      EXPECT_TRUE(prueba::MismosBits(m1.Datos(), m10)) << "call " << vuelta;
      EXPECT_TRUE(prueba::MismosBits(lienzo.Datos(), l0)) << "call " << vuelta;
      EXPECT_TRUE(prueba::MismosBits(ternas.Datos(), ter0)) << "call " << vuelta;
    } else {
      ++hechas;
    }
  }
  // Guards the run itself: if nearly every call were refused, or nearly none, the loop would pass
  // while exercising only one side.
  EXPECT_GT(hechas, 300);
  EXPECT_GT(rechazadas, 300);
}

}  // namespace
}  // namespace cimbra::vyr
