// Artistic edge filters.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Bordes.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;
using prueba::Poner;

// Defaults are operator 4 at strength 10, untinted, with all three channel switches at 1, the one
// value that writes a computed channel.
struct BordesArgs {
  int32_t operador = 4;
  int16_t disposicion = 0, fuerza = 10, tinte = 0, invertir = 0;
  int32_t color = 0;
  int16_t rojo = 1, verde = 1, azul = 1;
};

// The target starts at 77 in colour and alpha, so a pixel the call fails to write stands out from
// the expected 0, 255 or source values.
prueba::ImagenPrueba BordesP(const prueba::ImagenPrueba& origen, int32_t ancho, int32_t alto, const BordesArgs& a) {
  auto destino = prueba::Gris(ancho, alto, 77, 77);
  EXPECT_EQ(DrawArtEdgeP(origen, destino, ancho, alto, a.operador, a.disposicion, a.fuerza, a.tinte, a.invertir,
                         a.color, a.rojo, a.verde, a.azul, 0),
            Llamada::Hecha);
  return destino;
}

// 7 × 5, value 0 in columns 0..2 and `alto` from column 3 on; alpha 200.
prueba::ImagenPrueba Escalon(uint8_t alto) {
  // The step lies between columns 2 and 3, so a 3 × 3 kernel sees it from both of these columns
  // with equal strength.
  auto im = prueba::Gris(7, 5, 0, 200);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 3; x < 7; ++x) Poner(im, x, y, {alto, alto, alto, 200});
  return im;
}

// Grey channel values in rows, for comparing whole pictures.
std::vector<std::vector<int>> Rojos(const prueba::ImagenPrueba& im, int32_t ancho, int32_t alto) {
  // Channel 2 is red. Nested vectors let gtest compare whole pictures and print them when they
  // differ.
  std::vector<std::vector<int>> filas(alto);
  for (int32_t y = 0; y < alto; ++y)
    for (int32_t x = 0; x < ancho; ++x) filas[y].push_back(im(2, x, y));
  return filas;
}

TEST(DrawArtEdgeP, EscalonConSobel) {
  // The kernel column 1, 2, 1 gives 4 × 255 = 1020 beside the step, clamped to 255. The outermost
  // rows and columns have no full neighbourhood and get 0, while alpha comes from the source.
  const auto destino = BordesP(Escalon(255), 7, 5, {});
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 7; ++x) {
      const uint8_t esperado = (y >= 1 && y <= 3 && (x == 2 || x == 3)) ? 255 : 0;
      EXPECT_EQ(Leer(destino, x, y), (Bgra{esperado, esperado, esperado, 200})) << x << "," << y;
    }
}

// On the line itself the columns to either side are both 0, so the response cancels. Beside it
// operators 1 and 4 exceed 255 and clamp, while 2 and 3 stay below and show their real gain of 2
// and 1.
TEST(DrawArtEdgeP, LineaVerticalPorOperador) {
  auto linea = prueba::Gris(7, 5, 0, 0);
  for (int32_t y = 0; y < 5; ++y) Poner(linea, 3, y, {100, 100, 100, 0});
  struct Caso {
    int32_t operador;
    uint8_t junto, sobre;
  } casos[] = {{2, 200, 0}, {1, 255, 0}, {4, 255, 0}, {3, 100, 0}};
  for (const auto& c : casos) {
    const auto d = BordesP(linea, 7, 5, {.operador = c.operador});
    for (int32_t y = 1; y <= 3; ++y) {
      EXPECT_EQ(d(2, 2, y), c.junto) << "operator " << c.operador;
      EXPECT_EQ(d(2, 4, y), c.junto) << "operator " << c.operador;
      EXPECT_EQ(d(2, 3, y), c.sobre) << "operator " << c.operador;
    }
    EXPECT_EQ(d(2, 2, 0), 0) << "border pixels get 0";
  }
}

// The outer weights are strength / 10 with ties to even: 2.5 gives 2, 4.5 gives 4 and 25.5 gives
// 26. For operator 4 the middle one is strength / 5, so strength 25 sums to 2 + 5 + 2 = 9 and an
// edge of 90.
TEST(DrawArtEdgeP, FuerzaYRedondeoDeLosPesos) {
  // A step of 10: the edge value is 10 × the sum of one kernel column's weights.
  struct Caso {
    const char* que;
    int32_t operador;
    int16_t fuerza;
    uint8_t borde;
  } casos[] = {
      {"operator 4, strength 25: weights 2, 5, 2", 4, 25, 90},
      {"operator 1, strength 45: weights 4, 3, 4", 1, 45, 110},
      {"operator 1, strength 10: weights 1, 1, 1", 1, 10, 30},
      {"operator 4, strength 2: all weights 0", 4, 2, 0},
      {"strength 0", 4, 0, 0},
      {"strength 1", 4, 1, 0},
      {"strength -1", 4, -1, 0},
      {"strength 255: weights 26, 51, 26", 4, 255, 255},
  };
  for (const auto& c : casos) EXPECT_EQ(BordesP(Escalon(10), 7, 5, {.operador = c.operador, .fuerza = c.fuerza})(0, 3, 2), c.borde) << c.que;

  // Operator 1 takes the root of strength / 5 as its middle weight: 45 gives √9 = 3, and 10 gives
  // √2, rounded to 1. At −10 the weights are −1, −2, −1, and the sign is lost in the edge's
  // magnitude. A step of 40 gives 160, below the clamp, so a difference could show.
  EXPECT_EQ(Rojos(BordesP(Escalon(40), 7, 5, {.operador = 1, .fuerza = -10}), 7, 5),
            Rojos(BordesP(Escalon(40), 7, 5, {.operador = 4, .fuerza = 10}), 7, 5))
      << "the library's root of -2 is -2: the Sobel pair with the opposite sign";
}

// Up to 127 the tint scales as 2e, so e 64 gives red 128. From 128 on the tint is full and the
// other channels rise as 2e − 255: 1 at 128, 129 at 192, 255 at 255. Inversion acts on the
// finished colour: 255 − 128 = 127 and 255 − 0 = 255.
TEST(DrawArtEdgeP, DibujoTenido) {
  // Sobel at strength 10 on a step of d gives e = 4d at column 2.
  struct Caso {
    const char* que;
    uint8_t escalon;
    BordesArgs args;
    Bgra salida;
  } casos[] = {
      {"e 0 is black", 0, {.tinte = 1, .color = 255}, {0, 0, 0, 200}},
      {"e 32", 8, {.tinte = 1, .color = 255}, {0, 0, 64, 200}},
      {"e 64", 16, {.tinte = 1, .color = 255}, {0, 0, 128, 200}},
      {"e 128", 32, {.tinte = 1, .color = 255}, {1, 1, 255, 200}},
      {"e 192", 48, {.tinte = 1, .color = 255}, {129, 129, 255, 200}},
      {"e 255 is white", 64, {.tinte = 1, .color = 255}, {255, 255, 255, 200}},
      {"tint switch -1 tints too", 16, {.tinte = -1, .color = 255}, {0, 0, 128, 200}},
      {"operator 9 takes the complement, cyan", 16, {.operador = 9, .tinte = 1, .color = 255}, {128, 128, 0, 200}},
      {"operator 9 inverted", 16, {.operador = 9, .tinte = 1, .invertir = 1, .color = 255}, {127, 127, 255, 200}},
      {"arrangement 4: red result to blue", 16, {.disposicion = 4, .tinte = 1, .color = 255}, {128, 0, 0, 200}},
      {"arrangement 1: green result to red", 16, {.disposicion = 1, .tinte = 1, .color = 255}, {0, 128, 0, 200}},
      {"arrangement 5", 16, {.disposicion = 5, .tinte = 1, .color = 255}, {128, 0, 0, 200}},
      {"tint colour bits 24..31 ignored", 16, {.tinte = 1, .color = static_cast<int32_t>(0xFF0000FF)},
       {0, 0, 128, 200}},
  };
  for (const auto& c : casos) EXPECT_EQ(Leer(BordesP(Escalon(c.escalon), 7, 5, c.args), 2, 2), c.salida) << c.que;
}

// The edge value sums the colour distances to the eight neighbours. The odd pixel differs by 30
// from all of them, 8 × 30 = 240, and each neighbour sees that one difference, 30.
TEST(DrawArtEdgeP, DistanciaDeColor) {
  auto im = prueba::Uniforme(7, 5, {50, 50, 50, 3});
  Poner(im, 3, 2, {50, 50, 80, 3});
  for (int32_t operador : {5, 10}) {
    const auto d = BordesP(im, 7, 5, {.operador = operador});
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 7; ++x) {
        const bool centro = x == 3 && y == 2, vecino = std::abs(x - 3) <= 1 && std::abs(y - 2) <= 1;
        // The centre must be tested first, because it also satisfies vecino.
        const uint8_t e = centro ? 240 : vecino ? 30 : 0;
        EXPECT_EQ(Leer(d, x, y), (Bgra{e, e, e, 3})) << operador << " at " << x << "," << y;
      }
  }
}

TEST(DrawArtEdgeP, InterruptoresDeInversionYCanales) {
  const auto uniforme = prueba::Uniforme(4, 4, {10, 20, 30, 40});
  struct Caso {
    int16_t invertir;
    bool gradiente, distancia;
  } casos[] = {{0, false, false}, {1, true, false}, {-1, true, true}, {2, true, false}, {255, true, false}};
  // A uniform picture has edge 0, so 255 means the inversion ran. The gradient operators invert on
  // each nonzero value tried, the distance operator just on −1.
  for (const auto& c : casos) {
    EXPECT_EQ(BordesP(uniforme, 4, 4, {.operador = 4, .invertir = c.invertir})(0, 1, 1), c.gradiente ? 255 : 0)
        << "gradient, invert " << c.invertir;
    EXPECT_EQ(BordesP(uniforme, 4, 4, {.operador = 5, .invertir = c.invertir})(0, 1, 1), c.distancia ? 255 : 0)
        << "distance, invert " << c.invertir;
  }
  // Operators outside 1..10 are accepted and yield edge 0 even on a full step; inversion still
  // applies and turns that into 255.
  for (int32_t fuera : {0, -1, 11, 255}) {
    EXPECT_EQ(BordesP(Escalon(255), 7, 5, {.operador = fuera})(1, 2, 2), 0) << "operator " << fuera;
    EXPECT_EQ(BordesP(Escalon(255), 7, 5, {.operador = fuera, .invertir = 1})(1, 2, 2), 255) << "operator " << fuera;
  }
  // Only a switch of exactly 1 writes the computed channel; others keep the source's.
  for (int16_t s : {int16_t{0}, int16_t{-1}, int16_t{2}, int16_t{255}}) {
    // A switched-off channel takes the source's 30, not the 77 already in the target. DrawArtEdgeC
    // differs here: it leaves the target's value.
    const auto d = BordesP(uniforme, 4, 4, {.invertir = 1, .rojo = s});
    EXPECT_EQ(Leer(d, 1, 1), (Bgra{255, 255, 30, 40})) << "red switch " << s;
  }
}

TEST(DrawArtEdgeP, Rechazos) {
  auto origen = prueba::Patron(4, 4);
  auto destino = prueba::Patron(4, 4, 5);
  const auto antes = destino.Datos();
  for (int16_t d : {int16_t{-1}, int16_t{6}, int16_t{255}})
    EXPECT_EQ(DrawArtEdgeP(origen, destino, 4, 4, 4, d, 10, 1, 0, 255, 1, 1, 1, 0), Llamada::Rechazada) << d;
  auto corta = imagen::ImagenPixeles(4, 3);
  EXPECT_EQ(DrawArtEdgeP(corta, destino, 4, 4, 4, 0, 10, 0, 0, 0, 1, 1, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(DrawArtEdgeP(origen, destino, 0, 4, 4, 0, 10, 0, 0, 0, 1, 1, 1, 0), Llamada::Hecha);
  // Covers the bad arrangements, the short source and the zero width together. It has to come
  // before the next call, which succeeds and draws into the target.
  EXPECT_EQ(destino.Datos(), antes);
  EXPECT_EQ(DrawArtEdgeP(origen, destino, 4, 4, 4, 6, 10, 0, 0, 0, 1, 1, 1, 0), Llamada::Hecha)
      << "the arrangement only matters for the tinted drawing";
}

// DrawArtEdgeC ----------------------------------------------------------------------

TEST(DrawArtEdgeC, SumasPorCanalYMarcoIntacto) {
  auto im = prueba::Uniforme(7, 5, {50, 50, 50, 9});
  Poner(im, 3, 2, {50, 50, 80, 9});
  auto destino = prueba::Uniforme(7, 5, {1, 2, 3, 4});
  // All three switches are 0, so arrangement 3 is ignored and the sums go to their own channels.
  // The outer frame keeps the target's old pixels, alpha included, where DrawArtEdgeP writes 0.
  ASSERT_EQ(DrawArtEdgeC(im, destino, 7, 5, 3, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 7; ++x) {
      const bool marco = x == 0 || y == 0 || x == 6 || y == 4;
      const bool vecino = std::abs(x - 3) <= 1 && std::abs(y - 2) <= 1;
      const uint8_t rojo = x == 3 && y == 2 ? 240 : vecino ? 30 : 0;
      const Bgra esperado = marco ? Bgra{1, 2, 3, 4} : Bgra{0, 0, rojo, 9};
      EXPECT_EQ(Leer(destino, x, y), esperado) << x << "," << y;
    }
}

TEST(DrawArtEdgeC, DisposicionesEInterruptores) {
  // Channel sums at (1, 1) of a 3×3 picture: blue 8, green 16, red 24.
  auto im = prueba::Uniforme(3, 3, {0, 0, 0, 5});
  // The eight neighbours are 0, so each sum is 8 times the centre's channel.
  Poner(im, 1, 1, {1, 2, 3, 5});
  struct Caso {
    const char* que;
    int16_t disposicion, rojo, verde, azul;
    Bgra salida;
  } casos[] = {
      {"switches 0: plain sums whatever the arrangement", 9, 0, 0, 0, {8, 16, 24, 5}},
      {"arrangement 0", 0, 1, 1, 1, {8, 16, 24, 5}},
      {"arrangement 1", 1, 1, 1, 1, {8, 24, 16, 5}},
      {"arrangement 2: green gets the blue sum", 2, 1, 1, 1, {8, 8, 24, 5}},
      {"arrangement 3", 3, 1, 1, 1, {16, 8, 24, 5}},
      {"arrangement 4", 4, 1, 1, 1, {16, 24, 8, 5}},
      {"arrangement 5, red only: red gets the blue sum", 5, 1, 0, 0, {99, 99, 8, 5}},
      {"switches -1: no colour written, alpha is", 0, -1, -1, -1, {99, 99, 99, 5}},
      {"switches 2 and 255 do not write", 0, 2, 255, 1, {8, 99, 99, 5}},
      {"arrangement outside 0..5 writes no colour", 6, 1, 1, 1, {99, 99, 99, 5}},
      {"arrangement -1 writes no colour", -1, 1, 1, 1, {99, 99, 99, 5}},
  };
  // Three zero switches select the plain sums. Once one is nonzero, a channel is written just
  // where its switch is exactly 1, so a 0 beside a 1 leaves the target's 99. An arrangement
  // outside 0..5 still succeeds and copies alpha, whereas the tinted DrawArtEdgeP rejects it.
  for (const auto& c : casos) {
    auto destino = prueba::Uniforme(3, 3, {99, 99, 99, 99});
    ASSERT_EQ(DrawArtEdgeC(im, destino, 3, 3, c.disposicion, 0, c.rojo, c.verde, c.azul), Llamada::Hecha);
    EXPECT_EQ(Leer(destino, 1, 1), c.salida) << c.que;
  }
}

TEST(DrawArtEdgeC, SumaTopeYTamanosPequenos) {
  auto im = prueba::Gris(3, 3, 0);
  Poner(im, 1, 1, {255, 255, 255, 0});
  auto destino = imagen::ImagenPixeles(3, 3);
  ASSERT_EQ(DrawArtEdgeC(im, destino, 3, 3, 0, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(destino(0, 1, 1), 255) << "8 × 255 capped";
  // With a side below 3 no pixel has all eight neighbours, so the call succeeds and writes
  // nothing.
  for (auto [w, h] : {std::pair{2, 5}, {5, 2}, {0, 0}}) {
    auto o = prueba::Patron(5, 5);
    auto d = prueba::Patron(5, 5, 1);
    const auto antes = d.Datos();
    ASSERT_EQ(DrawArtEdgeC(o, d, w, h, 0, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(d.Datos(), antes) << w << "x" << h;
  }
  // The short image is the target here, so the target's size is checked as well.
  auto corta = imagen::ImagenPixeles(3, 2);
  EXPECT_EQ(DrawArtEdgeC(im, corta, 3, 3, 0, 0, 0, 0, 0), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
