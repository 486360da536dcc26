// Grid art: cell geometry, the twelve styles, the outline and the random styles.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// A 3 × 3 grid of 2 × 2 cells on 7 × 7 with cells 3: s = 2.
TEST(ArteCuadriculaCALC, Estilos) {
  struct Caso {
    const char* que;
    int32_t estilo;
    Bgra entrada, k1, k2, k3;
  } casos[] = {
      {"1: one channel / 1.5", 1, {255, 3, 90, 7}, {170, 3, 90, 7}, {255, 2, 90, 7}, {255, 3, 60, 7}},
      {"3: one channel cleared", 3, {10, 20, 30, 7}, {0, 20, 30, 7}, {10, 0, 30, 7}, {10, 20, 0, 7}},
      {"4", 4, {10, 20, 30, 7}, {10, 20, 30, 7}, {30, 20, 10, 7}, {20, 30, 10, 7}},
      {"5", 5, {10, 20, 30, 7}, {20, 30, 10, 7}, {10, 20, 30, 7}, {30, 20, 10, 7}},
      {"6", 6, {10, 20, 30, 7}, {20, 10, 30, 7}, {10, 30, 20, 7}, {30, 20, 10, 7}},
      {"7: halves of sums", 7, {10, 20, 31, 7}, {10, 26, 31, 7}, {20, 20, 31, 7}, {10, 20, 20, 7}},
      {"8: 127 − v clamped", 8, {200, 27, 100, 7}, {0, 27, 100, 7}, {200, 100, 100, 7}, {200, 27, 27, 7}},
      {"9: 255 − v", 9, {200, 27, 100, 7}, {55, 27, 100, 7}, {200, 228, 100, 7}, {200, 27, 155, 7}},
      {"10: 1.3 v clamped", 10, {200, 10, 10, 7}, {255, 0, 10, 7}, {200, 13, 0, 7}, {0, 10, 13, 7}},
      {"13: alpha only", 13, {10, 20, 30, 7}, {1, 1, 1, 7}, {1, 1, 1, 7}, {1, 1, 1, 7}},
      {"0: alpha only", 0, {10, 20, 30, 7}, {1, 1, 1, 7}, {1, 1, 1, 7}, {1, 1, 1, 7}},
  };
  for (const auto& c : casos) {
    const auto A = prueba::Uniforme(7, 7, c.entrada);
    auto B = prueba::Uniforme(7, 7, {1, 1, 1, 1});
    ASSERT_EQ(ArteCuadriculaCALC(A, B, 7, 7, c.estilo, 3, 0), Llamada::Hecha);
    // Cell (i, j) interiors: (1, 1) is cell 0 (k 1), (3, 1) cell (0, 1) (k 2), (5, 1) k 3.
    EXPECT_EQ(Leer(B, 1, 1), c.k1) << c.que;
    EXPECT_EQ(Leer(B, 3, 1), c.k2) << c.que;
    EXPECT_EQ(Leer(B, 5, 1), c.k3) << c.que;
    EXPECT_EQ(Leer(B, 3, 3), c.k3) << c.que << ": the next row starts one step further";
  }
}

TEST(ArteCuadriculaCALC, Geometria) {
  const auto A = prueba::Uniforme(5, 5, {255, 255, 255, 9});
  // Cells 1: s = 4, a 2 × 2 grid; the last column, row and corner are redone.
  auto B = prueba::Uniforme(5, 5, {1, 1, 1, 1});
  ASSERT_EQ(ArteCuadriculaCALC(A, B, 5, 5, 1, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 2, 2), (Bgra{170, 255, 255, 9}));
  EXPECT_EQ(Leer(B, 4, 2), (Bgra{255, 170, 255, 9})) << "last column: k 2 from the source";
  EXPECT_EQ(Leer(B, 4, 4), (Bgra{255, 255, 170, 9})) << "corner: k 3 last";
  auto mismo = A;
  ASSERT_EQ(ArteCuadriculaCALC(mismo, mismo, 5, 5, 1, 1, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(mismo, 4, 2), (Bgra{170, 170, 255, 9})) << "in place: the shared column treated twice";
  // Cells 0: one cell over the whole picture, outline row 0 and column 0.
  auto C = prueba::Uniforme(5, 5, {1, 1, 1, 1});
  ASSERT_EQ(ArteCuadriculaCALC(A, C, 5, 5, 1, 0, 1), Llamada::Hecha);
  EXPECT_EQ(Leer(C, 0, 3), (Bgra{128, 128, 128, 9})) << "outline: 255 / 2 = 127.5 → 128";
  EXPECT_EQ(Leer(C, 3, 0), (Bgra{128, 128, 128, 9}));
  EXPECT_EQ(Leer(C, 4, 4), (Bgra{170, 255, 255, 9}));
  // Negative cells, or one column: no cell, not even the alpha.
  for (auto [ancho, celdas] : {std::pair{5, int16_t(-1)}, std::pair{1, int16_t(2)}}) {
    auto D = prueba::Patron(5, 5);
    const auto antes = D;
    ASSERT_EQ(ArteCuadriculaCALC(A, D, ancho, 5, 1, celdas, 1), Llamada::Hecha);
    EXPECT_EQ(D.Datos(), antes.Datos()) << ancho << ", " << celdas;
  }
  // A grid far beyond any picture's pixels would run away: refused, the target untouched.
  auto G = prueba::Patron(5, 5);
  const auto G0 = G;
  EXPECT_EQ(ArteCuadriculaCALC(A, G, 5, 5, 1, 32767, 0), Llamada::Rechazada);
  EXPECT_EQ(G.Datos(), G0.Datos());
  // The relief is style 1 without outline.
  const auto P = prueba::Patron(9, 6);
  auto E = imagen::ImagenPixeles(9, 6), F = imagen::ImagenPixeles(9, 6);
  ASSERT_EQ(RelieveCuadriculaCALC(P, E, 9, 6, 2), Llamada::Hecha);
  ASSERT_EQ(ArteCuadriculaCALC(P, F, 9, 6, 1, 2, 0), Llamada::Hecha);
  EXPECT_EQ(E.Datos(), F.Datos());
  EXPECT_EQ(ArteCuadriculaCALC(P, imagen::ImagenPixeles(9, 5), 9, 6, 1, 2, 0), Llamada::Rechazada);
}

// Cells under a pixel overlap; the last cell over a pixel gives its selector. On 5 × 5 with 9 cells
// (s = 4/9) the cells starting at columns 0, 0, 1, 1, 2, 2, 3, 3, 4, 4 leave column x to cell 2x + 1;
// on 100 × 100 with 199 cells (s = 99/199) column 0 is left to cell 1, column 1 to cell 3, column 99 to
// cell 199. Style 1 on white: k 1 blue 170, k 2 green 170, k 3 red 170.
TEST(ArteCuadriculaCALC, CeldasMenoresQueUnPixel) {
  struct Caso {
    int32_t lado;
    int16_t celdas;
    int32_t x, y;
    Bgra esperado;
  } casos[] = {
      {5, 9, 0, 0, {255, 255, 170, 9}},      // cells (1, 1): k 3
      {5, 9, 1, 0, {255, 170, 255, 9}},      // (1, 3): k 2
      {5, 9, 2, 0, {170, 255, 255, 9}},      // (1, 5): k 1
      {5, 9, 4, 4, {170, 255, 255, 9}},      // (9, 9): k 1
      {5, 9, 3, 2, {170, 255, 255, 9}},      // (5, 7): k 1
      {100, 199, 0, 0, {255, 255, 170, 9}},  // (1, 1): k 3
      {100, 199, 1, 0, {255, 170, 255, 9}},  // (1, 3): k 2
      {100, 199, 99, 99, {255, 255, 170, 9}},  // (199, 199): k 3
  };
  for (const auto& c : casos) {
    const auto A = prueba::Uniforme(c.lado, c.lado, {255, 255, 255, 9});
    auto B = prueba::Uniforme(c.lado, c.lado, {1, 1, 1, 1});
    ASSERT_EQ(ArteCuadriculaCALC(A, B, c.lado, c.lado, 1, c.celdas, 0), Llamada::Hecha) << c.celdas;
    EXPECT_EQ(Leer(B, c.x, c.y), c.esperado) << c.lado << " px, " << c.celdas << " cells at " << c.x << ", " << c.y;
  }
}

TEST(ArteCuadriculaCALC, Aleatorios) {
  const auto A = prueba::Uniforme(4, 4, {90, 60, 200, 5});
  for (int32_t estilo : {2, 11, 12}) {
    GeneradorDalvo().FijarEstado(321);
    imagen::GeneradorAleatorio copia;
    copia.FijarEstado(321);
    auto B = imagen::ImagenPixeles(4, 4);
    ASSERT_EQ(ArteCuadriculaCALC(A, B, 4, 4, estilo, 0, 1), Llamada::Hecha);
    // One cell, outline row 0 and column 0 drawn without draws; (1, 1) is the first drawn pixel.
    const double q = copia.Siguiente();
    const long n = std::lrint(q * 255);
    Bgra esperado{};
    if (estilo == 2) esperado = {uint8_t(std::lrint(200 / 1.5 * q)), 60, 200, 5};
    if (estilo == 11) esperado = {uint8_t(std::lrint(0.6 * 90 + 0.4 * n)), 0, uint8_t(std::lrint(0.6 * 200 + 0.4 * n)), 5};
    if (estilo == 12) esperado = {uint8_t(std::lrint(0.6 * 90 + 0.4 * n)), 30, uint8_t(std::lrint(0.6 * 200 + 0.4 * n)), 5};
    EXPECT_EQ(Leer(B, 1, 1), esperado) << estilo;
    for (int i = 0; i < 8; ++i) copia.Siguiente();
    EXPECT_EQ(GeneradorDalvo().Estado(), copia.Estado()) << "one draw per inner pixel";
  }
}

}  // namespace
}  // namespace cimbra::dalvo
