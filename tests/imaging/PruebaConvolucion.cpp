// Convolution with a caller's matrix and the sharpen filter.
#include <gtest/gtest.h>

#include <fenv.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Convolucion.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;
using Matriz = imagen::Arreglo<double>;

// The defaults are a neutral call: radius 1, divisor 1, each result written at its own pixel and
// the add step switched off, so a case names only what it changes. modoSesgo, colorSesgo and
// desplazamiento belong to the add step, which the cases turn on with interruptor 1.
struct ConvolucionArgs {
  double divisor = 1;
  int32_t colorSesgo = 0;
  int16_t direccion = 0;
  int32_t tipo = 0;
  int16_t modoSesgo = 1;
  int16_t radio = 1;
  uint8_t interruptor = 0;
  int16_t desplazamiento = 0;
};

Llamada Convolucionar(const prueba::ImagenPrueba& origen, prueba::ImagenPrueba& destino, const Matriz& m,
                      int32_t ancho, int32_t alto, const ConvolucionArgs& a) {
  return ConvolutionM(origen, destino, m, ancho, alto, a.divisor, a.colorSesgo, a.direccion, a.tipo, a.modoSesgo,
                      a.radio, a.interruptor, 0, a.desplazamiento);
}

std::vector<uint8_t> Canal(const prueba::ImagenPrueba& im, int c, int32_t ancho, int32_t alto) {
  std::vector<uint8_t> v;
  for (int32_t y = 0; y < alto; ++y)
    for (int32_t x = 0; x < ancho; ++x) v.push_back(im(c, x, y));
  return v;
}

const Matriz kIdentidad = prueba::Nucleo<double>(1, {{{0, 0}, 1.0}});

TEST(ConvolutionM, IdentidadCopiaLaImagenConAlfa) {
  auto origen = prueba::Patron(4, 3);
  auto destino = imagen::ImagenPixeles(4, 3);
  ASSERT_EQ(Convolucionar(origen, destino, kIdentidad, 4, 3, {}), Llamada::Hecha);
  EXPECT_EQ(destino.Datos(), origen.Datos());
}

// The running sum is rounded to an integer after each tap, halves to even. With two weights of
// 0.5, a value of 3 gives 1.5 → 2, then 3.5 → 4, and a value of 1 gives 0 twice. Taps outside the
// image are left out and their weights taken from the divisor, so a corner under the nine ones
// divides 400 by 9 − 5 = 4 and stays 100.
TEST(ConvolutionM, ValoresDeLosCasosTrabajados) {
  const Matriz mitades = prueba::Nucleo<double>(1, {{{-1, 0}, 0.5}, {{1, 0}, 0.5}});
  const Matriz unos = prueba::Nucleo<double>(1, {{{-1, -1}, 1.0}, {{0, -1}, 1.0}, {{1, -1}, 1.0}, {{-1, 0}, 1.0},
                                                 {{0, 0}, 1.0},   {{1, 0}, 1.0},  {{-1, 1}, 1.0}, {{0, 1}, 1.0},
                                                 {{1, 1}, 1.0}});
  Matriz decimos = unos;
  // As a double, 0.1 is a little above a tenth. In extended precision 0.1 · 5 stays just above
  // 0.5, so each tap rounds up and adds 1: nine taps give 9, while a corner has 4 taps and divisor
  // 1 − 0.5, hence 8. In double the product would be exactly 0.5 and round to 0.
  for (auto& w : decimos.Datos()) w = 0.1;
  // Inside, the weights cancel and the divisor 0 yields 0, leaving only the grey bias 128. An edge
  // loses one weight of −1, so the sum is 50 and the divisor 0 + 1 = 1; a corner has 100 / 2. Both
  // give 50 + 128 = 178.
  const Matriz sumaCero =
      prueba::Nucleo<double>(1, {{{0, 0}, 4.0}, {{-1, 0}, -1.0}, {{1, 0}, -1.0}, {{0, -1}, -1.0}, {{0, 1}, -1.0}});

  struct Caso {
    const char* que;
    // Some cases bind this reference to a temporary kernel. Brace initialisation of the aggregate
    // extends that temporary's life to that of casos; giving Caso a constructor would end that and
    // leave the reference dangling.
    const Matriz& matriz;
    uint8_t valor;
    ConvolucionArgs args;
    uint8_t interior, borde, esquina;
  } casos[] = {
      {"rounding at every tap: 3 gives 4", mitades, 3, {}, 4, 4, 4},
      {"rounding at every tap: 1 gives 0", mitades, 1, {}, 0, 0, 0},
      {"border correction keeps a uniform area", unos, 100, {.divisor = 9}, 100, 100, 100},
      {"extended precision: nine weights of 0.1 on 5", decimos, 5, {}, 9, 9, 8},
      {"zero sum, divisor 0, grey bias", sumaCero, 50, {.divisor = 0, .modoSesgo = 3, .interruptor = 1}, 128, 178,
       178},
      {"single weight 200 on 100 clamps", prueba::Nucleo<double>(1, {{{0, 0}, 200.0}}), 100, {}, 255, 255, 255},
      {"single weight 200 on 255 clamps", prueba::Nucleo<double>(1, {{{0, 0}, 200.0}}), 255, {}, 255, 255, 255},
      {"negative radius: no tap", unos, 90, {.radio = -1}, 0, 0, 0},
  };
  for (const auto& c : casos) {
    auto origen = prueba::Gris(5, 5, c.valor, c.valor);
    auto destino = imagen::ImagenPixeles(5, 5);
    ASSERT_EQ(Convolucionar(origen, destino, c.matriz, 5, 5, c.args), Llamada::Hecha) << c.que;
    for (int ch = 0; ch < 4; ++ch) {
      EXPECT_EQ(destino(ch, 2, 2), c.interior) << c.que << " channel " << ch;
      EXPECT_EQ(destino(ch, 2, 0), c.borde) << c.que;
      EXPECT_EQ(destino(ch, 4, 2), c.borde) << c.que;
      EXPECT_EQ(destino(ch, 0, 0), c.esquina) << c.que;
      EXPECT_EQ(destino(ch, 4, 4), c.esquina) << c.que;
    }
  }
}

TEST(ConvolutionM, ModoDelProcesadorLoPoneLaLlamada) {
  // Rounding upward would make every tap of 0.5 round up.
  fesetround(FE_UPWARD);
  auto origen = prueba::Gris(3, 3, 1, 1);
  auto destino = imagen::ImagenPixeles(3, 3);
  const Matriz mitades = prueba::Nucleo<double>(1, {{{-1, 0}, 0.5}, {{1, 0}, 0.5}});
  // The result is stored and asserted only after the mode is put back: a failing ASSERT_EQ returns
  // at once and would leave upward rounding on for the tests that follow.
  const Llamada llamada = Convolucionar(origen, destino, mitades, 3, 3, {});
  const int modo = fegetround();
  fesetround(FE_TONEAREST);
  ASSERT_EQ(llamada, Llamada::Hecha);
  EXPECT_EQ(modo, FE_TONEAREST) << "left in the library's mode";
  EXPECT_EQ(destino(0, 1, 1), 0) << "0.5 → 0, then 0.5 → 0";
}

// The add step adds a bias and the offset, then limits to 0..255: with the source as bias, 200 +
// 200 stops at 255. The colour 0x7F0080FF splits into red 255, green 128 and blue 0; its top byte
// 0x7F does not show up, since alpha takes the blue value. The switch values 0, 2 and 255 leave
// out the offset as well as the bias.
TEST(ConvolutionM, SesgosYDesplazamiento) {
  // An all-zero kernel contributes 0 to each pixel, so the output shows the bias and offset alone,
  // as in 255 − 55 = 200 for white.
  const Matriz ceros = prueba::Nucleo<double>(1);
  struct Caso {
    const char* que;
    const Matriz& matriz;
    Bgra entrada;
    ConvolucionArgs args;
    Bgra salida;
  } casos[] = {
      {"bias mode 0 adds the source back", kIdentidad, {100, 200, 150, 255}, {.modoSesgo = 0, .interruptor = 1},
       {200, 255, 255, 255}},
      {"bias mode -1 as mode 0", kIdentidad, {100, 20, 50, 5}, {.modoSesgo = -1, .interruptor = 1}, {200, 40, 100, 10}},
      {"bias colour: low byte red, alpha takes blue", ceros, {9, 9, 9, 9},
       {.colorSesgo = static_cast<int32_t>(0x7F0080FF), .modoSesgo = 4, .interruptor = 1}, {0, 128, 255, 0}},
      {"bias mode 2 white", ceros, {9, 9, 9, 9}, {.modoSesgo = 2, .interruptor = 1, .desplazamiento = -55},
       {200, 200, 200, 200}},
      {"bias mode 255 as black", ceros, {9, 9, 9, 9}, {.modoSesgo = 255, .interruptor = 1, .desplazamiento = 7},
       {7, 7, 7, 7}},
      {"offset -20 darkens every channel and stops at 0", kIdentidad, {10, 100, 30, 255},
       {.modoSesgo = 1, .interruptor = 1, .desplazamiento = -20}, {0, 80, 10, 235}},
      {"bias switch 0 skips the add step", kIdentidad, {10, 100, 30, 255},
       {.modoSesgo = 2, .interruptor = 0, .desplazamiento = -20}, {10, 100, 30, 255}},
      {"bias switch 255 skips the add step", kIdentidad, {10, 100, 30, 255},
       {.modoSesgo = 2, .interruptor = 255, .desplazamiento = -20}, {10, 100, 30, 255}},
      {"bias switch 2 skips the add step", kIdentidad, {10, 100, 30, 255},
       {.modoSesgo = 2, .interruptor = 2, .desplazamiento = -20}, {10, 100, 30, 255}},
  };
  for (const auto& c : casos) {
    auto origen = prueba::Uniforme(3, 3, c.entrada);
    auto destino = imagen::ImagenPixeles(3, 3);
    ASSERT_EQ(Convolucionar(origen, destino, c.matriz, 3, 3, c.args), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 1, 1), c.salida) << c.que;
    EXPECT_EQ(Leer(destino, 0, 2), c.salida) << c.que;
  }
}

TEST(ConvolutionM, EscriturasDesplazadas) {
  // Source column x holds 10·(x+1); the destination starts at 1 everywhere.
  auto origen = imagen::ImagenPixeles(5, 4);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 5; ++x) Poner(origen, x, y, {uint8_t(10 * (x + 1)), 0, 0, 255});
  struct Caso {
    const char* que;
    // The kind decides whether and how far a result is shifted: in these cases 7 moves it by two
    // pixels, 6 and 9 by one, and the others ignore the direction. With kind 6 to the left, column
    // 1 gets 30 from column 2, column 0 is held back although column 1's result would land there,
    // and column 4 has no pixel to its right.
    int32_t tipo;
    int16_t direccion;
    std::vector<uint8_t> fila1;  // blue of row 1 after the call
    std::vector<uint8_t> fila0;
  } casos[] = {
      {"kind 7 direction 4: two to the right", 7, 4, {1, 1, 10, 20, 30}, {1, 1, 10, 20, 30}},
      {"kind 6 direction 3: one to the left, never column 0", 6, 3, {1, 30, 40, 50, 1}, {1, 30, 40, 50, 1}},
      {"kind 9 direction 1: one up, never row 0", 9, 1, {10, 20, 30, 40, 50}, {1, 1, 1, 1, 1}},
      {"kind 9 direction 0: up-left", 9, 0, {1, 30, 40, 50, 1}, {1, 1, 1, 1, 1}},
      {"kind 9 direction 7: down-right", 9, 7, {1, 10, 20, 30, 40}, {1, 1, 1, 1, 1}},
      {"kind 9 direction 8: nothing written", 9, 8, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      {"kind 9 direction -1: nothing written", 9, -1, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      {"kind 9 direction 255: nothing written", 9, 255, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      {"kind 0 writes in place", 0, 4, {10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}},
      {"kind 1 writes in place", 1, 4, {10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}},
      {"kind -1 writes in place", -1, 2, {10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}},
      {"kind 2 writes in place", 2, 2, {10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}},
      {"kind 255 writes in place", 255, 2, {10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}},
  };
  for (const auto& c : casos) {
    // The starting value 1 is not among the source's blues 10 to 50, so a 1 in the result marks a
    // pixel that was not written.
    auto destino = prueba::Gris(5, 4, 1, 1);
    ASSERT_EQ(Convolucionar(origen, destino, kIdentidad, 5, 4, {.direccion = c.direccion, .tipo = c.tipo}),
              Llamada::Hecha);
    std::vector<uint8_t> f1, f0;
    for (int32_t x = 0; x < 5; ++x) f1.push_back(destino(0, x, 1)), f0.push_back(destino(0, x, 0));
    EXPECT_EQ(f1, c.fila1) << c.que;
    EXPECT_EQ(f0, c.fila0) << c.que;
  }
}

TEST(ConvolutionM, NucleoMayorQueLaImagen) {
  // r = 3 on a 2×1 picture: the outside taps only lower the divisor.
  auto unos = prueba::Nucleo<double>(3);
  // Of the 49 taps only two fall on the picture, so blue is (10 + 30) / 2 = 20 at both pixels.
  for (auto& w : unos.Datos()) w = 1;
  auto origen = imagen::ImagenPixeles(2, 1);
  prueba::Poner(origen, 0, 0, {10, 20, 30, 40});
  prueba::Poner(origen, 1, 0, {30, 40, 50, 60});
  auto destino = imagen::ImagenPixeles(2, 1);
  ASSERT_EQ(Convolucionar(origen, destino, unos, 2, 1, {.divisor = 49, .radio = 3}), Llamada::Hecha);
  EXPECT_EQ(Leer(destino, 0, 0), (Bgra{20, 30, 40, 50})) << "divisor 49 − 47 = 2";
  EXPECT_EQ(Leer(destino, 1, 0), (Bgra{20, 30, 40, 50}));
  // Leaving out the outside weights makes the divisor equal to the centre weight, so the pixel
  // comes back unchanged.
  auto uno = prueba::Uniforme(1, 1, {9, 8, 7, 6});
  auto d1 = imagen::ImagenPixeles(1, 1);
  ASSERT_EQ(SharpenFilter(uno, d1, 1, 1, 10, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(d1, 0, 0), (Bgra{9, 8, 7, 6})) << "5×5 kernel on one pixel: only the centre";
}

TEST(ConvolutionM, MismoArregloLeeLoYaEscrito) {
  // Weight 1 on the pixel above: row 0 loses its tap (divisor 0 → 0), and with
  // one array each later row reads the row just written.
  const Matriz arriba = prueba::Nucleo<double>(1, {{{0, -1}, 1.0}});
  auto separado = prueba::Gris(2, 3, 80);
  auto destino = imagen::ImagenPixeles(2, 3);
  ASSERT_EQ(Convolucionar(separado, destino, arriba, 2, 3, {}), Llamada::Hecha);
  EXPECT_EQ(Canal(destino, 1, 2, 3), (std::vector<uint8_t>{0, 0, 80, 80, 80, 80}));
  auto mismo = prueba::Gris(2, 3, 80);
  ASSERT_EQ(Convolucionar(mismo, mismo, arriba, 2, 3, {}), Llamada::Hecha);
  // The parentheses matter: (6, 0) is six zeros, while braces would make a vector of the two
  // values 6 and 0.
  EXPECT_EQ(Canal(mismo, 1, 2, 3), (std::vector<uint8_t>(6, 0)));
}

TEST(ConvolutionM, Rechazos) {
  auto origen = prueba::Patron(4, 4);
  auto destino = prueba::Patron(4, 4, 3);
  const auto antes = destino.Datos();
  // The size is right for radius 1, but the bounds 0..2 do not include the offset −1, and the
  // kernel is addressed from −r to r.
  Matriz ceroBase{{0, 2}, {0, 2}};
  Matriz pequena = prueba::Nucleo<double>(1);
  Matriz rango3{{-1, 1}, {-1, 1}, {0, 0}};
  auto corta = imagen::ImagenPixeles(4, 3);
  EXPECT_EQ(Convolucionar(origen, destino, ceroBase, 4, 4, {}), Llamada::Rechazada) << "0-based kernel";
  EXPECT_EQ(Convolucionar(origen, destino, pequena, 4, 4, {.radio = 2}), Llamada::Rechazada) << "kernel smaller than r";
  EXPECT_EQ(Convolucionar(origen, destino, rango3, 4, 4, {}), Llamada::Rechazada) << "rank 3 kernel";
  EXPECT_EQ(Convolucionar(corta, destino, kIdentidad, 4, 4, {}), Llamada::Rechazada);
  EXPECT_EQ(Convolucionar(origen, corta, kIdentidad, 4, 4, {}), Llamada::Rechazada);
  EXPECT_EQ(destino.Datos(), antes);

  auto ancha = imagen::ImagenPixeles(32767, 1);
  auto anchaDestino = imagen::ImagenPixeles(32767, 1);
  // The last column is 32766, so radius 2 reaches 32768, one more than an int16_t can hold, while
  // radius 1 stops at 32767 and is accepted.
  EXPECT_EQ(Convolucionar(ancha, anchaDestino, prueba::Nucleo<double>(2), 32767, 1, {.radio = 2}),
            Llamada::Rechazada)
      << "tap coordinates beyond 32767";
  EXPECT_EQ(Convolucionar(ancha, anchaDestino, kIdentidad, 32767, 1, {}), Llamada::Hecha) << "W − 1 + r = 32767";

  EXPECT_EQ(Convolucionar(origen, destino, kIdentidad, 0, 4, {}), Llamada::Hecha);
  EXPECT_EQ(Convolucionar(origen, destino, kIdentidad, 4, -2, {}), Llamada::Hecha);
  EXPECT_EQ(destino.Datos(), antes) << "W or H of 0 or less writes nothing";
}

// Sharpen filter ------------------------------------------------------------------

TEST(SharpenFilter, FuerzaCeroCopiaEnCadaTipo) {
  // Type 1, for instance, weighs the centre 1 + 4s and its four neighbours −s, with s = strength /
  // 10, so at strength 0 only the centre counts.
  auto origen = prueba::Patron(5, 4);
  for (int16_t tipo = 0; tipo <= 4; ++tipo) {
    auto destino = imagen::ImagenPixeles(5, 4);
    ASSERT_EQ(SharpenFilter(origen, destino, 5, 4, 0, tipo, 0), Llamada::Hecha);
    EXPECT_EQ(destino.Datos(), origen.Datos()) << "type " << tipo;
  }
}

TEST(SharpenFilter, AlfaSiempreDelOrigen) {
  auto origen = prueba::Patron(5, 5);
  // Unlike ConvolutionM, the filter does not convolve alpha, so even a strength such as −300 must
  // leave it alone.
  for (int16_t tipo = 0; tipo <= 4; ++tipo)
    for (int16_t fuerza : {int16_t{1}, int16_t{-1}, int16_t{2}, int16_t{255}, int16_t{-300}}) {
      auto destino = imagen::ImagenPixeles(5, 5);
      ASSERT_EQ(SharpenFilter(origen, destino, 5, 5, fuerza, tipo, 0), Llamada::Hecha);
      for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) ASSERT_EQ(destino(3, x, y), origen(3, x, y)) << tipo << " " << fuerza;
    }
}

TEST(SharpenFilter, ValoresDeLosCasosTrabajados) {
  struct Caso {
    const char* que;
    int16_t tipo, fuerza;
    uint8_t valor;
    // The two corners differ because the rounding depends on tap order. Type 1 at strength 5 has
    // centre 3 and neighbours −0.5. At (0, 0) the centre comes first: 3, 2.5 → 2, 1.5 → 2, and 2 /
    // 2 = 1. At (4, 4) the neighbours come first and round to 0 twice, so 3 / 2 = 1.5 gives 2.
    uint8_t interior, borde, esquina, esquinaFinal;
  } casos[] = {
      {"type 3 strength 10 keeps a uniform 60", 3, 10, 60, 60, 60, 60, 60},
      {"rounding at every tap: type 1, strength 5 on 1", 1, 5, 1, 2, 1, 1, 2},
      {"extended precision: type 3, strength 1 on 5", 3, 1, 5, 1, 3, 4, 4},
  };
  for (const auto& c : casos) {
    auto origen = prueba::Gris(5, 5, c.valor, 0);
    auto destino = imagen::ImagenPixeles(5, 5);
    ASSERT_EQ(SharpenFilter(origen, destino, 5, 5, c.fuerza, c.tipo, 0), Llamada::Hecha);
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_EQ(destino(ch, 2, 2), c.interior) << c.que;
      EXPECT_EQ(destino(ch, 1, 3), c.interior) << c.que;
      EXPECT_EQ(destino(ch, 2, 0), c.borde) << c.que;
      EXPECT_EQ(destino(ch, 0, 2), c.borde) << c.que;
      EXPECT_EQ(destino(ch, 0, 0), c.esquina) << c.que;
      EXPECT_EQ(destino(ch, 4, 4), c.esquinaFinal) << c.que;
    }
  }
}

// At strength −10 the type 1 weights become −3 and 1, so −300 + 200 = −100 stops at 0. The type 4
// result is 0.2 · 100 + 0.8 · 50 = 60, the centre drawn towards its neighbours.
TEST(SharpenFilter, PuntosAislados) {
  struct Caso {
    const char* que;
    int16_t tipo, fuerza;
    uint8_t centro, vecinos;
    uint8_t salida;
  } casos[] = {
      {"type 1 strength 10: 5·100 − 4·50 clamps", 1, 10, 100, 50, 255},
      {"type 1 strength -10 turns the kernel round", 1, -10, 100, 50, 0},
      {"type 2 strength 10: (11·100 − 8·50) / 3", 2, 10, 100, 50, 233},
      {"type 4 strength 1 softens", 4, 1, 100, 50, 60},
  };
  for (const auto& c : casos) {
    auto origen = prueba::Gris(3, 3, c.vecinos);
    Poner(origen, 1, 1, {c.centro, c.centro, c.centro, 0});
    auto destino = imagen::ImagenPixeles(3, 3);
    ASSERT_EQ(SharpenFilter(origen, destino, 3, 3, c.fuerza, c.tipo, 0), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 1, 1), (Bgra{c.salida, c.salida, c.salida, 0})) << c.que;
  }

  auto punto = prueba::Gris(7, 7, 0);
  // With a single bright pixel each output shows one kernel weight: the ring next to the point has
  // weight 2, giving 2 · 255 / 8 = 63.75 → 64, and the ring outside it has −1.
  Poner(punto, 3, 3, {255, 255, 255, 1});
  auto destino = imagen::ImagenPixeles(7, 7);
  ASSERT_EQ(SharpenFilter(punto, destino, 7, 7, 10, 0, 0), Llamada::Hecha);
  EXPECT_EQ(destino(2, 3, 3), 255);
  for (auto [x, y] : {std::pair{2, 2}, {3, 2}, {4, 4}, {2, 3}}) EXPECT_EQ(destino(2, x, y), 64) << "510 / 8";
  for (auto [x, y] : {std::pair{1, 1}, {3, 1}, {5, 3}, {5, 5}}) EXPECT_EQ(destino(2, x, y), 0) << "-31.875 clamps";
}

TEST(SharpenFilter, EsquinasConDivisorCasiCero) {
  // Type 4, strength 2: 1 minus five weights of 0.2 leaves about 5.6e-17 at the corners.
  struct Caso {
    uint8_t esquina, resto, salida;
  } casos[] = {{0, 0, 0}, {0, 100, 255}, {100, 0, 0}};
  // The tiny divisor is not treated as 0, so the sign of the sum decides the result: a positive
  // sum divided by 5.6e-17 overshoots to 255, a negative one ends at 0, and a sum of 0 stays 0.
  for (const auto& c : casos) {
    auto origen = prueba::Gris(4, 4, c.resto);
    Poner(origen, 0, 0, {c.esquina, c.esquina, c.esquina, 0});
    auto destino = imagen::ImagenPixeles(4, 4);
    ASSERT_EQ(SharpenFilter(origen, destino, 4, 4, 2, 4, 0), Llamada::Hecha);
    EXPECT_EQ(destino(1, 0, 0), c.salida) << int(c.esquina) << " among " << int(c.resto);
  }
}

TEST(SharpenFilter, Rechazos) {
  auto origen = prueba::Patron(4, 4);
  auto destino = prueba::Patron(4, 4, 9);
  const auto antes = destino.Datos();
  for (int16_t tipo : {int16_t{-1}, int16_t{5}, int16_t{255}})
    EXPECT_EQ(SharpenFilter(origen, destino, 4, 4, 10, tipo, 0), Llamada::Rechazada) << tipo;
  auto corta = imagen::ImagenPixeles(3, 4);
  EXPECT_EQ(SharpenFilter(origen, corta, 4, 4, 10, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(SharpenFilter(corta, destino, 4, 4, 10, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(SharpenFilter(origen, destino, 0, 4, 10, 1, 0), Llamada::Hecha);
  EXPECT_EQ(SharpenFilter(origen, destino, 4, -1, 10, 1, 0), Llamada::Hecha);
  // One comparison at the end covers the refused calls and the empty ones alike, as none may touch
  // destino.
  EXPECT_EQ(destino.Datos(), antes);
}

}  // namespace
}  // namespace cimbra::dalvo
