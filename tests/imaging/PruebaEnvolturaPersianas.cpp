// Wrapper ellipse, blinds, tunnel, mirrors and colour rainbow.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// Writes each pixel's own column into blue and row into green, so a pixel found in a result tells
// where it was taken from. The byte casts would wrap from 256 on; the pictures built here are at
// most 21 wide.
prueba::ImagenPrueba EnvolturaCoordenadas(int32_t w, int32_t h, uint8_t alfa = 255) {
  auto im = imagen::ImagenPixeles(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) prueba::Poner(im, x, y, {uint8_t(x), uint8_t(y), 100, alfa});
  return im;
}

imagen::Arreglo<double> EnvolturaTabla(int32_t filas, double valor, int32_t inferior = 0) {
  imagen::Arreglo<double> t{{inferior, inferior + filas - 1}};
  for (auto& v : t.Datos()) v = valor;
  return t;
}

TEST(WrapperEllipseCALC, Envoltura) {
  // W1 = 8: the left half (columns 0..4) spread over the whole row.
  const auto A = EnvolturaCoordenadas(9, 3);
  // One entry per row: the left edge of the band and its width, here 0 and 8 on a picture nine
  // columns wide.
  const auto borde = EnvolturaTabla(3, 0), ancho = EnvolturaTabla(3, 8);
  auto B = prueba::Patron(9, 3);
  ASSERT_EQ(WrapperEllipseCALC(A, B, A, borde, ancho, 9, 3, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  // t0 = round(8 (1 − cos(i π / 4)) / 2): 0, 1, 4, 7, 8.
  EXPECT_EQ(Leer(B, 0, 1), Leer(A, 0, 1));
  EXPECT_EQ(Leer(B, 1, 1), Leer(A, 1, 1));
  // Source columns are laid down in increasing order and each covers several target columns, so a
  // later one overwrites the tail of the one before. Column 4 is first covered by source column 1
  // and then by 2; reversing the loop would change which one stays.
  EXPECT_EQ(Leer(B, 3, 1), Leer(A, 1, 1)) << "column 1 fills 1..4, column 2 from 4 on";
  EXPECT_EQ(Leer(B, 4, 1), Leer(A, 2, 1)) << "a quarter of the width to the middle";
  EXPECT_EQ(Leer(B, 7, 1), Leer(A, 3, 1)) << "column 4 lands on 8, one column";
  EXPECT_EQ(Leer(B, 8, 1), Leer(A, 4, 1));
  // Span 0: every column on round(left edge); the last one decides four columns.
  const auto cero = EnvolturaTabla(3, 0), dos = EnvolturaTabla(3, 2.5);
  auto C = prueba::Patron(9, 3);
  // The pattern the target started with, needed because pixels outside the band must keep it.
  const auto antesC = C;
  ASSERT_EQ(WrapperEllipseCALC(A, C, A, dos, cero, 9, 3, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  for (int32_t x = 2; x <= 5; ++x) EXPECT_EQ(Leer(C, x, 0), Leer(A, 4, 0)) << "round(2.5) = 2";
  EXPECT_EQ(Leer(C, 6, 0), Leer(antesC, 6, 0)) << "the target is never cleared";
  EXPECT_EQ(Leer(C, 1, 0), Leer(antesC, 1, 0));
  // Offset 6: 4 + 6 ≥ 8, the band runs 6..8 and continues at 0..2.
  auto D = prueba::Patron(9, 3);
  ASSERT_EQ(WrapperEllipseCALC(A, D, A, borde, ancho, 9, 3, 6, 0, 0, 0, 0, 0), Llamada::Hecha);
  // Source column 6 is the first of the band and lands on the left edge.
  EXPECT_EQ(Leer(D, 0, 0), Leer(A, 6, 0));
  // Columns wrap with a period of 8, so column 2 is 2 + 8 − 6 = 4 past the offset, the end of the
  // half band, and lands on the right edge.
  EXPECT_EQ(Leer(D, 8, 0), Leer(A, 2, 0)) << "column 2 is 4 past the offset: t0 8";
  // Flip: table row j goes to image row 2 − j, the background still at row j.
  const auto T = EnvolturaCoordenadas(9, 3, 0);
  auto F = prueba::Patron(9, 3);
  ASSERT_EQ(WrapperEllipseCALC(T, F, A, borde, ancho, 9, 3, 0, 0, 1, 0, 0, -1), Llamada::Hecha);
  // Green holds the row it came from: 0 proves that the background was read at the table row while
  // the target row was flipped to 2. A background flipped as well would show green 2.
  EXPECT_EQ(Leer(F, 0, 2), (Bgra{0, 0, 100, 255})) << "alpha 0 over the background of row 0";
  // Tables from other lower bounds are read from their own start.
  const auto borde5 = EnvolturaTabla(3, 0, 5), ancho5 = EnvolturaTabla(3, 8, -2);
  auto G = prueba::Patron(9, 3);
  ASSERT_EQ(WrapperEllipseCALC(A, G, A, borde5, ancho5, 9, 3, 0, 0, 0, 0, 0, 0), Llamada::Hecha);
  // Both targets began as the same pattern, so the untouched pixels can be compared along with the
  // drawn ones.
  EXPECT_EQ(G.Datos(), B.Datos());
  // Refusals and calls that write nothing.
  const auto corta = EnvolturaTabla(2, 0);
  auto H = prueba::Patron(9, 3);
  const auto antes = H;
  // Three rows need three entries in each table; the edge table is short here and the width table
  // in the next call.
  EXPECT_EQ(WrapperEllipseCALC(A, H, A, corta, ancho, 9, 3, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(WrapperEllipseCALC(A, H, A, borde, corta, 9, 3, 0, 0, 0, 0, 0, 0), Llamada::Rechazada);
  EXPECT_EQ(WrapperEllipseCALC(A, H, A, borde, ancho, 1, 3, 0, 0, 0, 0, 0, 0), Llamada::Hecha) << "one column";
  // NaN cannot be turned into a column, so such rows have to be skipped while the call still
  // counts as done.
  const auto nan = EnvolturaTabla(3, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(WrapperEllipseCALC(A, H, A, nan, nan, 9, 3, -5, 0, 0, 0, 0, 0), Llamada::Hecha);
  // An edge of −1e12 does not fit 32 bits, and converting such a double to an integer is undefined
  // in C++, so the range has to be settled before the conversion. The largest 16-bit offset is
  // tried in the same call.
  EXPECT_EQ(WrapperEllipseCALC(A, H, A, EnvolturaTabla(3, -1e12), ancho, 9, 3, 32767, 0, 0, 0, 0, 0),
            Llamada::Hecha);
  // One check for the whole group: refused, one column, NaN and far outside all leave the target
  // as it was.
  EXPECT_EQ(H.Datos(), antes.Datos());
}

// The two functions divide differently. Rows follow (y mod (p + 1)) / p, which for p = 2 gives 0,
// 0.5, 1 and reaches full brightness; columns follow (x mod p) / p, which gives 0, 0.5 and never
// does. Unifying the two loops would break one of them.
TEST(Blinds, Rampas) {
  // Alpha 0 in the source against 255 in the expected pixels shows that the result is made opaque.
  // The odd value 101 yields 50.5 at half brightness.
  const auto A = prueba::Uniforme(4, 6, {255, 101, 10, 0});
  struct Caso {
    const char* que;
    Llamada (*f)(const Imagen&, const Imagen&, int32_t, int32_t, double);
    double periodo;
    bool horizontal;
    // One factor per row or per column. Column cases list four, and the last two stay zero and are
    // not read.
    double factores[6];
  } casos[] = {
      {"H period 1: even rows black", BlindsHCALC, 1, true, {0, 1, 0, 1, 0, 1}},
      {"H period 2: slats of three rows", BlindsHCALC, 2, true, {0, 0.5, 1, 0, 0.5, 1}},
      {"H period 2.5 rounds to 2", BlindsHCALC, 2.5, true, {0, 0.5, 1, 0, 0.5, 1}},
      {"V period 1: all black", BlindsVCALC, 1, false, {0, 0, 0, 0}},
      {"V period 2: odd columns at half", BlindsVCALC, 2, false, {0, 0.5, 0, 0.5}},
      {"V period 3.5 rounds to 4", BlindsVCALC, 3.5, false, {0, 0.25, 0.5, 0.75}},
      {"H period 0: black", BlindsHCALC, 0, true, {0, 0, 0, 0, 0, 0}},
      {"V period −3: black", BlindsVCALC, -3, false, {0, 0, 0, 0}},
      {"H NaN period: black", BlindsHCALC, std::numeric_limits<double>::quiet_NaN(), true, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    auto B = prueba::Patron(4, 6);
    ASSERT_EQ(c.f(A, B, 4, 6, c.periodo), Llamada::Hecha) << c.que;
    for (int32_t y = 0; y < 6; ++y)
      for (int32_t x = 0; x < 4; ++x) {
        const double f = c.factores[c.horizontal ? y : x];
        // nearbyint rounds halves to even in the default mode, matching the tested code;
        // std::round would expect 51 for 50.5.
        const Bgra esperado{uint8_t(std::nearbyint(f * 255)), uint8_t(std::nearbyint(f * 101)),
                            uint8_t(std::nearbyint(f * 10)), 255};
        EXPECT_EQ(Leer(B, x, y), esperado) << c.que << " at " << x << ", " << y;
      }
  }
  auto B = prueba::Patron(4, 6);
  ASSERT_EQ(BlindsVCALC(A, B, 4, 6, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 1, 0), (Bgra{128, 50, 5, 255})) << "127.5 → 128, 50.5 → 50, 5 → 5";
  EXPECT_EQ(BlindsHCALC(A, imagen::ImagenPixeles(4, 5), 4, 6, 2), Llamada::Rechazada);
  EXPECT_EQ(BlindsVCALC(imagen::ImagenPixeles(3, 6), B, 4, 6, 2), Llamada::Rechazada);
}

TEST(TunnelEffectCALC, Copias) {
  const auto A = EnvolturaCoordenadas(21, 21);
  // The count is rounded first, so 1.5 becomes 2, and a count of 1 or 2 both leave the single pass
  // at scale 1.
  for (double pasos : {1.0, 2.0, 1.5}) {
    auto B = prueba::Patron(21, 21);
    ASSERT_EQ(TunnelEffectCALC(A, B, 21, 21, pasos, 0), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), A.Datos()) << pasos << ": one pass, a plain copy";
  }
  // 0.4 rounds to 0. Like the negative count and NaN it gives no pass, yet the call still reports
  // that it was carried out.
  for (double pasos : {0.4, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
    auto B = prueba::Patron(21, 21);
    const auto antes = B;
    ASSERT_EQ(TunnelEffectCALC(A, B, 21, 21, pasos, 0), Llamada::Hecha);
    EXPECT_EQ(B.Datos(), antes.Datos()) << pasos << ": nothing";
  }
  // 21 steps: scales 1 .. 1.95; the last copy (s 1.95) starts at round(0.487 · 10) = 5.
  auto B = prueba::Patron(21, 21);
  // The scale grows by 0.05 per pass and stops short of 2. A copy at scale s starts at 10 (s − 1)
  // / s from the edge, 10 being the centre: 0.95 / 1.95 · 10 = 4.87, rounded to 5. Passes must run
  // from large to small, or the full-size copy would cover the rest.
  ASSERT_EQ(TunnelEffectCALC(A, B, 21, 21, 21, 0), Llamada::Hecha);
  EXPECT_EQ(Leer(B, 5, 5), Leer(A, 0, 0));
  EXPECT_EQ(Leer(B, 6, 5), Leer(A, 2, 0)) << "u 1.95 → 2";
  EXPECT_EQ(Leer(B, 0, 0), Leer(A, 0, 0)) << "the first pass's copy outside the smaller ones";
  auto C = prueba::Patron(21, 21);
  // The count is limited to 2^20 = 1048576: one more is refused and the limit itself still runs.
  EXPECT_EQ(TunnelEffectCALC(A, C, 21, 21, (1 << 20) + 1, 0), Llamada::Rechazada);
  EXPECT_EQ(TunnelEffectCALC(A, C, 21, 21, 1 << 20, 0), Llamada::Hecha);
  EXPECT_EQ(TunnelEffectCALC(A, imagen::ImagenPixeles(20, 21), 21, 21, 2, 0), Llamada::Rechazada);
}

TEST(MirrosCALC, Espejos) {
  const auto A = EnvolturaCoordenadas(4, 3);
  auto B = prueba::Patron(4, 3);
  // Mode 1 puts the left half on the right. The loop ends at round((width − 1) / 2), here
  // round(1.5) = 2, so columns 3, 2 and 1 are written, one beyond the middle.
  ASSERT_EQ(MirrosCALC(A, B, 4, 3, 1), Llamada::Hecha);
  for (int32_t y = 0; y < 3; ++y) {
    EXPECT_EQ(Leer(B, 3, y), Leer(A, 0, y));
    EXPECT_EQ(Leer(B, 2, y), Leer(A, 1, y));
    EXPECT_EQ(Leer(B, 1, y), Leer(A, 2, y)) << "separate arrays: column 1 shows column 2";
  }
  auto mismo = EnvolturaCoordenadas(4, 3);
  // In place that extra column does no harm: column 2 already holds column 1, so copying it back
  // changes nothing.
  ASSERT_EQ(MirrosCALC(mismo, mismo, 4, 3, 1), Llamada::Hecha);
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(Leer(mismo, x, 1), Leer(mismo, 3 - x, 1)) << "in place: an exact mirror";
  // Width 6: round(2.5) = 2, exactly columns 5, 4, 3.
  const auto S = EnvolturaCoordenadas(6, 2);
  auto C = prueba::Patron(6, 2);
  const auto antesC = C;
  ASSERT_EQ(MirrosCALC(S, C, 6, 2, 1), Llamada::Hecha);
  // Width 6 stops exactly at the middle, so column 2 keeps the target's old content.
  EXPECT_EQ(Leer(C, 2, 0), Leer(antesC, 2, 0));
  EXPECT_EQ(Leer(C, 3, 0), Leer(S, 2, 0));
  auto D = prueba::Patron(6, 2);
  ASSERT_EQ(MirrosCALC(S, D, 6, 2, 2), Llamada::Hecha);
  EXPECT_EQ(Leer(D, 0, 1), Leer(S, 5, 1));
  // Mode 2 goes one column further than mode 1 at this width: column 3 lies past the middle and
  // still receives source column 2.
  EXPECT_EQ(Leer(D, 3, 1), Leer(S, 2, 1));
  const auto V = EnvolturaCoordenadas(2, 5);
  auto E = prueba::Patron(2, 5), F = prueba::Patron(2, 5);
  ASSERT_EQ(MirrosCALC(V, E, 2, 5, 3), Llamada::Hecha);
  ASSERT_EQ(MirrosCALC(V, F, 2, 5, 4), Llamada::Hecha);
  EXPECT_EQ(Leer(E, 1, 0), Leer(V, 1, 4)) << "bottom onto top";
  EXPECT_EQ(Leer(E, 1, 2), Leer(V, 1, 2)) << "odd height: the middle row onto itself";
  EXPECT_EQ(Leer(F, 0, 4), Leer(V, 0, 0)) << "top onto bottom";
  // Unlike the RGB selector, which copies on an unknown mode, this one leaves the target alone.
  for (int16_t modo : {int16_t(0), int16_t(5), int16_t(-1), int16_t(255)}) {
    auto G = prueba::Patron(4, 3);
    const auto antes = G;
    ASSERT_EQ(MirrosCALC(A, G, 4, 3, modo), Llamada::Hecha);
    EXPECT_EQ(G.Datos(), antes.Datos()) << modo;
  }
  EXPECT_EQ(MirrosCALC(A, imagen::ImagenPixeles(4, 2), 4, 3, 1), Llamada::Rechazada);
}

// The hue of RGBToHSL for a colour, in degrees 0..360.
double ArcoirisGrados(Bgra c) {
  double h, s, l;
  imagen::RGBToHSL(c.r, c.g, c.b, h, s, l);
  const double g = h * 60;
  // Hue comes in sextants and can be negative between magenta and red: −1 becomes −60 and then
  // 300.
  return g < 0 ? g + 360 : g;
}

// With 361 columns each one moves the hue by one degree, so the column number is also the palette
// index.
TEST(ColorRainbowCALC, Tonos) {
  // A saturated orange, a grey and a half-transparent pixel in every column.
  auto A = imagen::ImagenPixeles(361, 3);
  for (int32_t x = 0; x < 361; ++x) {
    prueba::Poner(A, x, 0, {0, 128, 255, 200});
    prueba::Poner(A, x, 1, {90, 90, 90, 7});
    prueba::Poner(A, x, 2, {40, 80, 160, 0});
  }
  auto B = imagen::ImagenPixeles(361, 3);
  ASSERT_EQ(ColorRainbowCALC(A, B, 361, 3, 0, 0), Llamada::Hecha);
  for (int32_t x : {0, 30, 90, 200, 300, 360}) {
    // The palette runs backwards from red: index 30 gives 330 degrees. Both ends are red, written
    // as 0 because the helper reports pure red as 0, not 360.
    const double esperado = x == 0 || x == 360 ? 0 : 360 - x;
    // Eight-bit channels cannot hold an exact hue, hence the tolerance of 1.5 degrees.
    EXPECT_NEAR(ArcoirisGrados(Leer(B, x, 0)), esperado, 1.5) << "column " << x << ": the mirror hue";
    EXPECT_EQ(Leer(B, x, 1), (Bgra{90, 90, 90, 7})) << "grey stays grey";
    EXPECT_EQ(Leer(B, x, 0).a, 200) << "alpha copied";
  }
  ASSERT_EQ(ColorRainbowCALC(A, B, 361, 3, 120, 0), Llamada::Hecha);
  EXPECT_NEAR(ArcoirisGrados(Leer(B, 0, 0)), 240, 1.5) << "start 120: blue first";
  // Direction 1: rows share a hue, first row index 0, last row index 360.
  auto C = imagen::ImagenPixeles(361, 3);
  ASSERT_EQ(ColorRainbowCALC(A, C, 361, 3, 90, 1), Llamada::Hecha);
  // The source row is uniform, so two distant columns agree in all channels if the hue depends on
  // the row alone.
  EXPECT_EQ(Leer(C, 0, 0), Leer(C, 300, 0));
  EXPECT_NEAR(ArcoirisGrados(Leer(C, 5, 0)), 270, 1.5);
  // The palette has 361 entries, so 90 + 360 = 450 wraps to 450 − 361 = 89, not to 90; wrapping by
  // 360 would be off by one.
  EXPECT_NEAR(ArcoirisGrados(Leer(C, 5, 2)), 360 - 89, 1.5) << "index 360: start + 360 wrapped past 360";
  // Direction 2: every pixel red-hued.
  ASSERT_EQ(ColorRainbowCALC(A, C, 361, 3, 90, 2), Llamada::Hecha);
  // The start of 90 is still passed but plays no part in this direction: it would have given 270.
  EXPECT_NEAR(ArcoirisGrados(Leer(C, 100, 0)), 0, 0.5);
  // This row has alpha 0; its colour is changed all the same.
  EXPECT_NEAR(ArcoirisGrados(Leer(C, 100, 2)), 0, 0.5);
  // One column with direction 0: the first palette hue everywhere.
  auto D = imagen::ImagenPixeles(1, 3);
  // A position scaled by width − 1 would divide by zero here. The source is larger than the
  // rectangle, which is allowed.
  ASSERT_EQ(ColorRainbowCALC(A, D, 1, 3, 0, 0), Llamada::Hecha);
  EXPECT_NEAR(ArcoirisGrados(Leer(D, 0, 0)), 0, 0.5);
  // The ends of the 16-bit range and a negative start must still find an entry inside the palette;
  // only completion is checked.
  for (int16_t inicio : {int16_t(-32768), int16_t(32767), int16_t(-1)})
    EXPECT_EQ(ColorRainbowCALC(A, C, 361, 3, inicio, 0), Llamada::Hecha);
  EXPECT_EQ(ColorRainbowCALC(A, imagen::ImagenPixeles(360, 3), 361, 3, 0, 0), Llamada::Rechazada);
}

}  // namespace
}  // namespace cimbra::dalvo
