// Error-diffusion dithering.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Difusion.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// Dithers tiny pictures whose result can be worked out by hand and checks which pixels turn bright
// or dark. Tramar sends the settings of DifusionArgs through DitheringP1 into a preset
// destination, and the local Patron turns that picture into a string of B, D and ? that reads like
// a map. Tests of the output modes, of in-place work and of rejection read the pixels or compare
// whole buffers instead, since the map can't show alpha or other colours.
constexpr int32_t kClaro = 0x00C8C8C8;  // 200 grey
constexpr int32_t kOscuro = 0x00102030;  // red 0x30, green 0x20, blue 0x10

struct DifusionArgs {
  // One share is the pixel's error divided by this value, and a neighbour receives a whole number
  // of shares.
  double divisor = 8;
  uint8_t metodo = 0, modo = 0;
  int32_t claro = kClaro, oscuro = kOscuro;
  int16_t alterna = 0;
};

prueba::ImagenPrueba Tramar(const prueba::ImagenPrueba& origen, int32_t w, int32_t h, const DifusionArgs& a,
                            const prueba::ImagenPrueba* relleno = nullptr,
                            const prueba::ImagenPrueba* alterna = nullptr) {
  // The preset shows through wherever the call leaves a channel alone, as modes 6 and 255 do with
  // the colour.
  auto destino = prueba::Uniforme(w, h, {1, 2, 3, 4});
  // A 1×1 picture takes the place of a fill or alternate that the mode doesn't read; a mode that
  // does read it would reject larger sizes.
  const auto vacia = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(DitheringP1(origen, destino, relleno ? *relleno : vacia, alterna ? *alterna : vacia, w, h, a.divisor,
                        a.metodo, a.modo, a.claro, a.oscuro, a.alterna),
            Llamada::Hecha);
  return destino;
}

// 'B' for the bright colour, 'D' for the dark one, '?' otherwise, row by row.
std::string Patron(const prueba::ImagenPrueba& im, int32_t w, int32_t h) {
  // Three channels must match for B or D, so a ? also exposes a pixel with mixed channels. This
  // overload returns text, while prueba::Patron builds a picture.
  std::string s;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const Bgra p = Leer(im, x, y);
      s += (p.b == 200 && p.g == 200 && p.r == 200) ? 'B' : (p.b == 0x10 && p.g == 0x20 && p.r == 0x30) ? 'D' : '?';
    }
  return s;
}

prueba::ImagenPrueba Grises(const std::vector<uint8_t>& g, int32_t w) {
  // The height comes from an integer division, so the list should be a multiple of w long;
  // leftover values would be dropped.
  const int32_t h = static_cast<int32_t>(g.size()) / w;
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t i = 0; i < w * h; ++i) Poner(im, i % w, i / w, {g[i], g[i], g[i], uint8_t(i + 50)});
  return im;
}

TEST(DitheringP1, CasoTrabajadoDeTresPixeles) {
  // Threshold 100: pixel 0 dark (error 12.5, right cell 137.5 → 138), pixel 1
  // bright (error −14.625, right cell 56.125 → 56), pixel 2 dark.
  const auto origen = Grises({100, 100, 100}, 3);
  // Error is measured against 0 for dark and 255 for bright, not against the two output colours.
  // Pixel 0 leaves 100 / 8 = 12.5 per share and its right neighbour takes three, giving 137.5.
  // Pixel 1 leaves (138 − 255) / 8 = −14.625, and three of those bring the last cell to 56.125.
  const auto d = Tramar(origen, 3, 1, {});
  EXPECT_EQ(Patron(d, 3, 1), "DBD");
  for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(d(3, x, 0), origen(3, x, 0)) << "alpha from the source";
}

// A single pixel equals its own mean, so it comes out dark whatever its grey; later one-pixel
// cases rely on this.
TEST(DitheringP1, UmbralEsLaMediaYElIgualEsOscuro) {
  EXPECT_EQ(Patron(Tramar(prueba::Gris(1, 1, 77), 1, 1, {}), 1, 1), "D");
  EXPECT_EQ(Patron(Tramar(Grises({10, 30}, 2), 2, 1, {.metodo = 7}), 2, 1), "DB") << "mean 20";
  EXPECT_EQ(Patron(Tramar(Grises({10, 31}, 2), 2, 1, {.metodo = 255}), 2, 1), "DB") << "mean 20 truncated";
}

TEST(DitheringP1, MetodosYBordes) {
  // One pixel wide: method 0 keeps no share inside; Atkinson's (0, +1) and (0, +2) cells do.
  const auto columna = Grises({100, 100, 40}, 1);
  EXPECT_EQ(Patron(Tramar(columna, 1, 3, {.divisor = 6, .metodo = 0}), 1, 3), "BBD");
  // The mean is 80. Pixel 0 is bright with error 100 − 255 = −155, so one share is about −25.8 and
  // takes the next 100 down to 74, which is dark.
  EXPECT_EQ(Patron(Tramar(columna, 1, 3, {.divisor = 6, .metodo = 1}), 1, 3), "BDD");
  EXPECT_EQ(Patron(Tramar(columna, 1, 3, {.divisor = 6, .metodo = 7}), 1, 3), "BBD") << "no diffusion";

  // Method 6 is method 1.
  auto dibujo = prueba::Patron(7, 6);
  for (uint8_t m : {uint8_t{2}, uint8_t{3}, uint8_t{4}, uint8_t{5}}) {
    const auto a = Tramar(dibujo, 7, 6, {.divisor = 42, .metodo = m});
    EXPECT_EQ(Patron(a, 7, 6).find('?'), std::string::npos) << "method " << int(m);
  }
  // Each matrix of its own: one picture of four greys, every method at divisor 32, worked cell by cell.
  const auto cuatro = Grises({140, 140, 60, 180, 100, 60, 100, 60, 140, 180, 100, 180, 60, 100, 60,
                              100, 180, 140, 100, 180, 100, 60, 100, 180, 100, 100, 60, 60, 100, 100},
                             6);
  // The mean is 110, so the row for method 7 is the plain threshold of the greys. In the other
  // rows the first cell of row 3, grey 100, has been lifted to bright by diffused error, and from
  // there on the matrices part ways.
  const std::pair<uint8_t, const char*> matrices[] = {{2, "BBDBDDDDBBDBDDDDBBBBDDDBDDBDBD"},
                                                      {3, "BBDBDDDDBBDBDDDDBBBBDDBBDDBDDD"},
                                                      {4, "BBDBDDDDBBDBDDDDBBBBDDDBDBDDBD"},
                                                      {5, "BBDBDDDDBBDBDDDDBBBBDDDBDDDBDD"},
                                                      {7, "BBDBDDDDBBDBDDDDBBDBDDDBDDDDDD"}};
  for (const auto& [m, patron] : matrices)
    EXPECT_EQ(Patron(Tramar(cuatro, 6, 5, {.divisor = 32, .metodo = m}), 6, 5), patron) << "method " << int(m);
  EXPECT_EQ(Tramar(dibujo, 7, 6, {.divisor = 6, .metodo = 6}).Datos(),
            Tramar(dibujo, 7, 6, {.divisor = 6, .metodo = 1}).Datos());
  // Rules out that methods 1 and 6 agree merely because neither diffuses.
  EXPECT_NE(Patron(Tramar(dibujo, 7, 6, {.divisor = 6, .metodo = 1}), 7, 6),
            Patron(Tramar(dibujo, 7, 6, {.divisor = 6, .metodo = 7}), 7, 6));
}

// The greys 160 and 80 lie on either side of their mean 120, and method 7 keeps them apart. Fill
// and alternate have colours of their own plus alpha 99, so the table shows both which picture was
// read and that alpha still comes from the source. The alternate is used for -1 alone, not for
// other non-zero values.
TEST(DitheringP1, ModosDeSalida) {
  // Pixel 0 bright, pixel 1 dark (no diffusion).
  auto origen = imagen::ImagenPixeles(2, 1);
  Poner(origen, 0, 0, {150, 160, 170, 11});
  Poner(origen, 1, 0, {100, 50, 90, 22});
  auto relleno = prueba::Uniforme(2, 1, {7, 8, 9, 99});
  auto alterna = prueba::Uniforme(2, 1, {17, 18, 19, 99});
  struct Caso {
    const char* que;
    uint8_t modo;
    int16_t usaAlterna;
    Bgra claro, oscuro;
  } casos[] = {
      {"mode 0", 0, 0, {200, 200, 200, 11}, {0x10, 0x20, 0x30, 22}},
      {"mode 1: fill picture for bright", 1, 0, {7, 8, 9, 11}, {0x10, 0x20, 0x30, 22}},
      {"mode 2 with -1: alternate for bright", 2, -1, {17, 18, 19, 11}, {0x10, 0x20, 0x30, 22}},
      {"mode 2 with 1: the colour", 2, 1, {200, 200, 200, 11}, {0x10, 0x20, 0x30, 22}},
      {"mode 2 with 0", 2, 0, {200, 200, 200, 11}, {0x10, 0x20, 0x30, 22}},
      {"mode 3 with -1: alternate for dark", 3, -1, {200, 200, 200, 11}, {17, 18, 19, 22}},
      {"mode 3 with 2", 3, 2, {200, 200, 200, 11}, {0x10, 0x20, 0x30, 22}},
      {"mode 4: unchanged and darkened by 80", 4, 0, {150, 160, 170, 11}, {20, 0, 10, 22}},
      {"mode 6 leaves the colour", 6, 0, {1, 2, 3, 11}, {1, 2, 3, 22}},
      {"mode 255 leaves the colour", 255, 0, {1, 2, 3, 11}, {1, 2, 3, 22}},
  };
  for (const auto& c : casos) {
    const auto d = Tramar(origen, 2, 1, {.metodo = 7, .modo = c.modo, .alterna = c.usaAlterna}, &relleno, &alterna);
    EXPECT_EQ(Leer(d, 0, 0), c.claro) << c.que;
    EXPECT_EQ(Leer(d, 1, 0), c.oscuro) << c.que;
  }
}

// Mode 5 moves a channel to 1.5 times its distance from the grey. Around 100, blue 101 becomes
// 101.5 and green 99 becomes 98.5, and halves go to the even neighbour: 102 and 98.
TEST(DitheringP1, SaturacionRealzadaYOscurecido) {
  struct Caso {
    Bgra entrada, salida;
  } casos[] = {
      {{101, 99, 100, 0}, {102, 98, 100, 0}},  // 101.5 and 98.5 to even
      {{103, 97, 100, 0}, {104, 96, 100, 0}},  // 104.5 and 95.5 to even
      {{0, 0, 255, 0}, {0, 0, 255, 0}},        // clamped
  };
  for (const auto& c : casos) {
    const auto d = Tramar(prueba::Uniforme(1, 1, c.entrada), 1, 1, {.modo = 5});
    EXPECT_EQ(Leer(d, 0, 0), c.salida);
  }
  EXPECT_EQ(Leer(Tramar(prueba::Gris(1, 1, 0, 0), 1, 1, {.modo = 4}), 0, 0), (Bgra{0, 0, 0, 0})) << "floored at 0";
}

TEST(DitheringP1, ColoresBitsAltosMismoArregloYVacios) {
  auto dibujo = prueba::Patron(5, 4);
  const auto base = Tramar(dibujo, 5, 4, {});
  // The top byte of both colours is ignored, so setting it must not change the result. The cast is
  // needed because the value is unsigned and braces refuse the narrowing.
  EXPECT_EQ(Tramar(dibujo, 5, 4, {.claro = static_cast<int32_t>(0xFF000000u | kClaro),
                                  .oscuro = static_cast<int32_t>(0x7F000000u | kOscuro)})
                .Datos(),
            base.Datos());
  // Modes 4 and 5 compute the output from the source pixel, so in place they must read a pixel
  // before writing over it.
  for (uint8_t modo : {uint8_t{0}, uint8_t{4}, uint8_t{5}}) {
    auto mismo = dibujo;
    const auto vacia = imagen::ImagenPixeles(1, 1);
    ASSERT_EQ(DitheringP1(mismo, mismo, vacia, vacia, 5, 4, 8, 2, modo, kClaro, kOscuro, 0), Llamada::Hecha);
    auto separado = prueba::Patron(5, 4, 77);
    ASSERT_EQ(DitheringP1(dibujo, separado, vacia, vacia, 5, 4, 8, 2, modo, kClaro, kOscuro, 0), Llamada::Hecha);
    EXPECT_EQ(mismo.Datos(), separado.Datos()) << "in place, mode " << int(modo);
  }
  auto destino = prueba::Patron(5, 4, 3);
  const auto antes = destino.Datos();
  const auto vacia = imagen::ImagenPixeles(1, 1);
  EXPECT_EQ(DitheringP1(dibujo, destino, vacia, vacia, 0, 4, 8, 0, 0, kClaro, kOscuro, 0), Llamada::Hecha);
  EXPECT_EQ(DitheringP1(dibujo, destino, vacia, vacia, 5, 0, 8, 0, 0, kClaro, kOscuro, 0), Llamada::Hecha);
  EXPECT_EQ(destino.Datos(), antes);
  EXPECT_EQ(DitheringP1(dibujo, destino, vacia, vacia, 5, 4, 0, 0, 0, kClaro, kOscuro, 0), Llamada::Hecha)
      << "divisor 0: the shares are the integer-indefinite, nothing outside the map";
}

// Fill and alternate are 2×2 for a 3×3 call, so the size check has to depend on mode and flag
// together. A picture that isn't read may be too small.
TEST(DitheringP1, Rechazos) {
  auto origen = prueba::Patron(3, 3);
  auto destino = prueba::Patron(3, 3, 5);
  const auto antes = destino.Datos();
  auto chica = imagen::ImagenPixeles(2, 2);
  struct Caso {
    const char* que;
    uint8_t modo;
    int16_t usaAlterna;
    Llamada llamada;
  } casos[] = {
      {"mode 1 reads the fill picture", 1, 0, Llamada::Rechazada},
      {"mode 2 with -1 reads the alternate", 2, -1, Llamada::Rechazada},
      {"mode 3 with -1 reads the alternate", 3, -1, Llamada::Rechazada},
      {"mode 0 reads neither", 0, -1, Llamada::Hecha},
      {"mode 2 with 1 reads neither", 2, 1, Llamada::Hecha},
  };
  for (const auto& c : casos) {
    // Accepted cases write to their destination, so each gets its own copy and destino stays as
    // the reference.
    auto d = destino;
    EXPECT_EQ(DitheringP1(origen, d, chica, chica, 3, 3, 8, 0, c.modo, kClaro, kOscuro, c.usaAlterna), c.llamada)
        << c.que;
    if (c.llamada == Llamada::Rechazada) {
      EXPECT_EQ(d.Datos(), antes) << c.que;
    }
  }
  // Source and destination are needed in every mode, so here mode 0 is refused as soon as one of
  // them is too small.
  EXPECT_EQ(DitheringP1(origen, chica, chica, chica, 3, 3, 8, 0, 0, kClaro, kOscuro, 0), Llamada::Rechazada);
  EXPECT_EQ(DitheringP1(chica, destino, chica, chica, 3, 3, 8, 0, 0, kClaro, kOscuro, 0), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
