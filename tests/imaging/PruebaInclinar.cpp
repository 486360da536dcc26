// Slant distortions: parallelograms and the four shears with their index continuity rule.
#include <gtest/gtest.h>

#include <vector>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

prueba::ImagenPrueba InclinarCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

using Inclinado = Llamada (*)(const Imagen&, const Imagen&, const Imagen&, int32_t, int32_t, int32_t, int32_t,
                              uint8_t, uint8_t, int16_t);

TEST(SquashSlant, Paralelogramos) {
  const auto A = InclinarCoordenadas(6, 4, 0);
  for (Inclinado f : {SquashSlantHZCALC, SquashSlantVTCALC}) {
    auto B = prueba::Patron(6, 4);
    ASSERT_EQ(f(A, B, A, 6, 4, 20, 0, 0, 1, -1), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), A.Datos()) << "20: an exact copy, composition ignored";
  }
  // Amount 1 (q 1, s1 0): row y to column round(1.5 y) (4.5 → 4); x = Wm remains.
  const auto C = InclinarCoordenadas(6, 4);
  auto B = prueba::Patron(6, 4);
  ASSERT_EQ(SquashSlantHZCALC(C, B, C, 6, 4, 1, 0, 0, 0, 0), Llamada::Hecha);
  const int32_t columna[4] = {0, 2, 3, 4};
  for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(Leer(B, columna[y], y), Leer(C, 5, y)) << y;
  auto D = prueba::Patron(6, 4);
  ASSERT_EQ(SquashSlantHZCALC(C, D, C, 6, 4, 40, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(Leer(D, columna[3 - y], y), Leer(C, 5, y)) << "40 mirrors the slant";
  // Amount 0: every position not a number, held at the last column.
  auto E = prueba::Patron(6, 4);
  const auto antesE = E;
  ASSERT_EQ(SquashSlantHZCALC(C, E, C, 6, 4, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t y = 0; y < 4; ++y) {
    EXPECT_EQ(Leer(E, 5, y), Leer(C, 5, y));
    EXPECT_EQ(Leer(E, 0, y), Leer(antesE, 0, y));
  }
  auto F = prueba::Patron(6, 4);
  ASSERT_EQ(SquashSlantVTCALC(C, F, C, 6, 4, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(Leer(F, x, 3), Leer(C, x, 3)) << "VT: held at the last row";
  // Amount 10: q 10, row 3 narrowed to 0.9 and shifted by 1.5 · 3 / 10.
  auto G = prueba::Patron(6, 4);
  ASSERT_EQ(SquashSlantHZCALC(C, G, C, 6, 4, 10, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(G, 0, 0), Leer(C, 0, 0));
  EXPECT_EQ(Leer(G, 5, 3), Leer(C, 5, 3)) << "0.9 · 5 + 0.45 = 4.95";
  EXPECT_EQ(SquashSlantHZCALC(C, imagen::ImagenPixeles(5, 4), C, 6, 4, 10, 0, 0, 0, 0), Llamada::Rechazada);
  for (int32_t cantidad : {INT32_MIN, INT32_MAX, 41, -7})
    EXPECT_EQ(SquashSlantVTCALC(C, G, C, 6, 4, cantidad, 0, 0, 0, 0), Llamada::Hecha);
}

TEST(SquashSlant, CizallasCero) {
  const auto A = InclinarCoordenadas(5, 4);
  struct Caso {
    const char* que;
    Inclinado f;
    // Where source (x, y) lands for amount 0, or false when it is lost.
    bool (*destino)(int32_t x, int32_t y, int32_t& tx, int32_t& ty);
  } casos[] = {
      {"AB: row Hm in place, other rows lose x = Wm", SquashSlantABCALC,
       [](int32_t x, int32_t y, int32_t& tx, int32_t& ty) { tx = x, ty = y; return y == 3 || x < 4; }},
      {"BW: row 0 in place, other rows one column left", SquashSlantBWCALC,
       [](int32_t x, int32_t y, int32_t& tx, int32_t& ty) { tx = y == 0 ? x : x - 1, ty = y; return tx >= 0; }},
      {"LF: column 0 in place, other columns one row up", SquashSlantLFCALC,
       [](int32_t x, int32_t y, int32_t& tx, int32_t& ty) { tx = x, ty = x == 0 ? y : y - 1; return ty >= 0; }},
      {"RT: column Wm in place, other columns lose y = Hm", SquashSlantRTCALC,
       [](int32_t x, int32_t y, int32_t& tx, int32_t& ty) { tx = x, ty = y; return x == 4 || y < 3; }},
  };
  for (const auto& c : casos) {
    auto B = prueba::Patron(5, 4);
    prueba::ImagenPrueba esperado = B;
    ASSERT_EQ(c.f(A, B, A, 5, 4, 0, 0, 0, 0, 0), Llamada::Hecha);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 5; ++x) {
        int32_t tx, ty;
        if (c.destino(x, y, tx, ty)) prueba::Poner(esperado, tx, ty, Leer(A, x, y));
      }
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(Leer(B, x, y), Leer(esperado, x, y)) << c.que << " at " << x << ", " << y;
  }
  // Lines of two pixels: a jump of exactly 1 is allowed, the rule never fires.
  const auto D = InclinarCoordenadas(2, 2);
  for (Inclinado f : {SquashSlantABCALC, SquashSlantBWCALC, SquashSlantLFCALC, SquashSlantRTCALC}) {
    auto B = prueba::Patron(2, 2);
    ASSERT_EQ(f(D, B, D, 2, 2, 0, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), D.Datos());
  }
}

// Where each target pixel comes from, worked through the forward map and the continuity rule by
// hand: the source row (VT: x stays) or the source column (BW: y stays), -1 where the target keeps
// what it held.
TEST(SquashSlant, InclinacionVerticalYCizallaNegativa) {
  struct Caso {
    const char* que;
    Inclinado f;
    int32_t w, h, cantidad;
    bool vertical;  // the table gives the source row; otherwise the source column
    std::vector<std::vector<int>> origen;  // [y][x]
  };
  const std::vector<Caso> casos = {
      {"VT 4: columns pushed down towards column Wm", SquashSlantVTCALC, 4, 6, 4, true,
       {{0, 0, -1, -1}, {1, 1, 0, 0}, {3, 2, 2, 1}, {4, 4, 3, 3}, {5, 5, 5, 4}, {-1, -1, -1, 5}}},
      {"VT 37: the same strength towards column 0", SquashSlantVTCALC, 4, 6, 37, true,
       {{-1, -1, 0, 0}, {0, 0, 1, 1}, {1, 2, 2, 3}, {3, 3, 4, 4}, {4, 5, 5, 5}, {5, -1, -1, -1}}},
      {"BW -10: row 0 moves a whole width left, scanned from the right", SquashSlantBWCALC, 5, 5, -10, false,
       {{4, -1, -1, -1, -1}, {3, -1, -1, -1, -1}, {2, 3, -1, -1, -1}, {1, 2, 3, -1, -1}, {0, 1, 2, 3, -1}}},
      {"BW -5: half the width, with the continuity rule's jumps", SquashSlantBWCALC, 5, 5, -5, false,
       {{2, 3, 4, -1, -1}, {1, 4, 3, -1, -1}, {1, 2, 3, -1, -1}, {0, -1, 2, 4, -1}, {0, 1, 2, 3, -1}}},
  };
  for (const Caso& c : casos) {
    const auto A = InclinarCoordenadas(c.w, c.h);
    auto B = prueba::Patron(c.w, c.h);
    const auto antes = B;
    ASSERT_EQ(c.f(A, B, A, c.w, c.h, c.cantidad, 0, 0, 0, 0), Llamada::Hecha) << c.que;
    for (int32_t y = 0; y < c.h; ++y)
      for (int32_t x = 0; x < c.w; ++x) {
        const int o = c.origen[size_t(y)][size_t(x)];
        const Bgra esperado = o < 0 ? Leer(antes, x, y) : c.vertical ? Leer(A, x, o) : Leer(A, o, y);
        EXPECT_EQ(Leer(B, x, y), esperado) << c.que << " at " << x << ", " << y;
      }
  }
}

TEST(SquashSlant, CizallaCompleta) {
  // AB with amount 10: row Hm moves by Wm, only its pixel from x = 0 lands, at column Wm.
  const auto A = InclinarCoordenadas(5, 5);
  auto B = prueba::Patron(5, 5);
  const auto antes = B;
  ASSERT_EQ(SquashSlantABCALC(A, B, A, 5, 5, 10, 0, 0, 0, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 4, 4), Leer(A, 0, 4));
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(Leer(B, x, 4), Leer(antes, x, 4)) << x;
  EXPECT_EQ(Leer(B, 3, 0), Leer(A, 3, 0)) << "row 0 keeps its place";
  EXPECT_EQ(Leer(B, 3, 2), Leer(A, 1, 2)) << "row 2 moves by 2";
  for (Inclinado f : {SquashSlantABCALC, SquashSlantBWCALC, SquashSlantLFCALC, SquashSlantRTCALC}) {
    for (int32_t cantidad : {-10, 7, INT32_MAX, INT32_MIN}) EXPECT_EQ(f(A, B, A, 5, 5, cantidad, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(f(A, B, A, 5, 1, 10, 0, 0, 0, 0), Llamada::Hecha) << "a single line";
    EXPECT_EQ(f(A, B, A, 1, 5, 10, 0, 0, 0, 0), Llamada::Hecha);
    EXPECT_EQ(f(A, imagen::ImagenPixeles(5, 4), A, 5, 5, 10, 0, 0, 0, 0), Llamada::Rechazada);
    EXPECT_EQ(f(A, B, imagen::ImagenPixeles(5, 4), 5, 5, 10, 0, 0, 2, -1), Llamada::Rechazada);
  }
}

}  // namespace
}  // namespace cimbra::dalvo
