// Gradient noise, random and octave fields, and the noise effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/Campos.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

// The effects draw from one shared generator, so a test that expects exact values sets this state
// just before the call. Several tests also compare with a freshly built GeneradorAleatorio and so
// rely on it starting in this same state.
constexpr uint32_t kInicial = 0xFFFFFFFFu;  // first draws 0.96862…, 0.20171…, 0.51951…

// A permutation of 0..255 repeated in 256..511.
imagen::Arreglo<int32_t> TablaPermutacion() {
  // The bounds are inclusive, so {0, 511} holds 512 elements.
  imagen::Arreglo<int32_t> t{{0, 511}};
  // 167 is odd and so shares no factor with 256, which is why i * 167 + 13 meets each value of
  // 0..255 once: t(0) = 13, t(1) = 180, t(2) = 347 − 256 = 91.
  for (int32_t i = 0; i < 256; ++i) t(i) = t(i + 256) = (i * 167 + 13) % 256;
  return t;
}

// The inputs are binary fractions or small integers, so exact comparison works.
TEST(Noise3D, ProcedimientosAuxiliares) {
  EXPECT_EQ(NoiseFade(0), 0);
  EXPECT_EQ(NoiseFade(0.5), 0.5);
  EXPECT_EQ(NoiseFade(1), 1);
  // The quintic 6t⁵ − 15t⁴ + 10t³ at 0.25 gives 0.005859375 − 0.05859375 + 0.15625 = 0.103515625.
  // A cubic fade would agree at 0, 0.5 and 1, so this is the point that tells them apart.
  EXPECT_EQ(NoiseFade(0.25), 0.103515625);
  EXPECT_EQ(NoiseLerp(0, 3, 7), 3);
  EXPECT_EQ(NoiseLerp(1, 3, 7), 7);
  EXPECT_EQ(NoiseGrad(13, 1, 10, 100), 9) << "y − x";
  EXPECT_EQ(NoiseGrad(14, 1, 10, 100), -90) << "y − z";
  // 28 is 11100 in binary and its low four bits are 12, which selects x + y = 1 + 10, the same sum
  // that hash 0 gives below.
  EXPECT_EQ(NoiseGrad(28, 1, 10, 100), 11) << "only the low four bits";
  EXPECT_EQ(NoiseGrad(0, 1, 10, 100), 11);
  EXPECT_EQ(NoiseGrad(11, 1, 10, 100), -110);
}

// Goes from validation to lookup: Noise3D takes the dereferenced result of TablaPermutacionValida,
// not the raw array.
TEST(Noise3D, RetículaYPeriodo) {
  const auto tabla = TablaPermutacion();
  const auto P = TablaPermutacionValida(VistaArreglo<const int32_t>(tabla.Vista()));
  ASSERT_TRUE(P);
  // On a lattice point the offsets to the chosen corner are 0, so its gradient product is 0
  // whatever the table holds.
  EXPECT_EQ(Noise3D(*P, 3, 7, 250), 0) << "whole coordinates";
  // The lattice repeats every 256 cells. Halves and quarters are exact in binary, so both sides
  // see identical fractions and can be compared for equality.
  EXPECT_EQ(Noise3D(*P, 256.5, 3.25, 0.5), Noise3D(*P, 0.5, 3.25, 0.5));
  EXPECT_EQ(Noise3D(*P, -0.25, 3.25, 0.5), Noise3D(*P, 255.75, 3.25, 0.5)) << "x = −0.25 is cell 255";
  // Keeps the two equalities above from being met by a function that returns 0 everywhere.
  EXPECT_NE(Noise3D(*P, 0.5, 3.25, 0.5), 0);
  const double n = Noise3D(*P, 12.3, 4.56, 0.789);
  EXPECT_GE(n, -1);
  EXPECT_LE(n, 1);
  EXPECT_TRUE(std::isnan(Noise3D(*P, std::nan(""), 1, 1))) << "NaN stays NaN, reading only cell 0";

  auto fuera = TablaPermutacion();
  // 256 is the first value above the range, and index 300 lies in the repeated half, so the check
  // has to cover more than the first 256 elements.
  fuera(300) = 256;
  EXPECT_FALSE(TablaPermutacionValida(VistaArreglo<const int32_t>(fuera.Vista())));
  // One element short of the 512 that the lookup table needs.
  imagen::Arreglo<int32_t> corta{{0, 510}};
  EXPECT_FALSE(TablaPermutacionValida(VistaArreglo<const int32_t>(corta.Vista())));
}

TEST(FillRandomField, SigueAlGenerador) {
  GeneradorDalvo().FijarEstado(kInicial);
  CampoAleatorio c;
  FillRandomField(c, 2, 2);
  // The fourth entry is the field's own value and matches itself; the real check of c(1, 1) is
  // against the separate generator below.
  EXPECT_EQ(c.valores, (std::vector<double>{248, 52, 133, c(1, 1)}));
  imagen::GeneradorAleatorio g;
  for (int i = 0; i < 3; ++i) g.Siguiente();
  EXPECT_EQ(c(1, 1), std::nearbyint(256 * g.Siguiente()));
  EXPECT_EQ(GeneradorDalvo().Estado(), g.Estado()) << "columns × rows draws";
}

// The nine draws a 3 × 3 random field takes from a state.
std::vector<double> Campo3x3(uint32_t estado) {
  imagen::GeneradorAleatorio g;
  g.FijarEstado(estado);
  std::vector<double> v;
  // A draw close to 1 rounds to 256, and the mask turns that into 0, so the values stay in 0..255.
  for (int i = 0; i < 9; ++i) v.push_back(static_cast<int32_t>(std::nearbyint(256 * g.Siguiente())) & 255);
  return v;
}

// Recomputes the expected blocks from the same nine draws instead of fixing literals, so the
// weights of each pass are visible in the expressions.
TEST(OctaveNoiseField, PasosYBloques) {
  const auto R = Campo3x3(kInicial);
  // The draws are laid out row by row, three to a row.
  auto r = [&R](int x, int y) { return R[y * 3 + x]; };
  GeneradorDalvo().FijarEstado(kInicial);
  CampoOctavas f;
  int32_t menor = 0, mayor = 0;
  OctaveNoiseField(f, 3, 3, menor, mayor, 2);
  // Step 2: only the grid point (2, 2) weighs, 2 × 2 × R / 2.
  const int32_t v = static_cast<int32_t>(2 * r(2, 2));
  EXPECT_EQ(f.valores, (std::vector<int32_t>{0, 0, 0, 0, v, v, 0, v, v})) << "odd sides leave row and column 0 at 0";
  // The smallest value is v, not 0: the untouched row and column 0 do not count towards the range.
  EXPECT_EQ(menor, v);
  EXPECT_EQ(mayor, v);

  // Step 3 runs passes 3 and 2.
  GeneradorDalvo().FijarEstado(kInicial);
  // f still holds the previous result. The expected paso3 + v shows that the call starts from a
  // cleared field, since leftovers would add another v.
  OctaveNoiseField(f, 3, 3, menor, mayor, 3);
  // Each grid point weighs x × y / 3, so (2, 2) counts four times as much as (1, 1). Both passes
  // read the same random field, which is why r serves for paso3 and v alike.
  const int32_t paso3 = static_cast<int32_t>(std::nearbyint((r(1, 1) + 2 * r(2, 1) + 2 * r(1, 2) + 4 * r(2, 2)) / 3));
  EXPECT_EQ(f(2, 2), paso3 + v);
  EXPECT_EQ(menor, paso3) << "smallest after the first pass";
  EXPECT_EQ(mayor, paso3 + v);

  // A side of 2 would read past the random field: the lookups stay inside it.
  GeneradorDalvo().FijarEstado(kInicial);
  OctaveNoiseField(f, 2, 2, menor, mayor, 1);
  EXPECT_EQ(f.valores.size(), 4u);
}

// The defaults switch all three channels on; a case overrides just the fields it is about. The
// channel flags count as on at the value 1, and the cases below try 0, 2 and 255 as off.
struct RuidoArgs {
  int16_t cantidad = 10;
  uint8_t r = 1, g = 1, b = 1, modo = 1;
};

// Runs the effect on a single pixel from a known state, so the first draw belongs to that pixel
// and cases do not influence one another.
Bgra Ruido(Bgra c, const RuidoArgs& a, uint32_t estado = kInicial) {
  const auto tabla = TablaPermutacion();
  const auto o = prueba::Uniforme(1, 1, c);
  // The destination starts at blue 1, green 2, red 3, alpha 4. A channel whose flag is off keeps
  // that value, which is how the flag cases can tell "not written" from "copied from the source".
  auto d = prueba::Uniforme(1, 1, {1, 2, 3, 4});
  GeneradorDalvo().FijarEstado(estado);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns a pixel.
  EXPECT_EQ(NoiseCALC(o, d, tabla, 1, 1, a.cantidad, a.r, a.g, a.b, a.modo), Llamada::Hecha);
  return Leer(d, 0, 0);
}

// Colours are listed blue, green, red, alpha. Mode 4 draws for red first: 10 × (2 × 0.96862 − 1) =
// 9.37. Mode 6 draws for blue first: 10 × 0.96862 = 9.69 gives 110, then 102 for green and 105 for
// red. In mode 5 one channel reaching 255 pulls all three back: red 250 + 10 is limited to 255,
// and its mean with 250 is 252.5, to even 252.
TEST(NoiseCALC, ModosFijadosAlGenerador) {
  struct Caso {
    const char* que;
    Bgra entrada;
    RuidoArgs args;
    Bgra salida;
  } casos[] = {
      {"mode 1: e = 11 added, capped", {0, 250, 100, 9}, {.modo = 1}, {11, 255, 111, 9}},
      {"mode 2, amount 50: e is 1, copy", {7, 8, 9, 9}, {.cantidad = 50, .modo = 2}, {7, 8, 9, 9}},
      {"mode 2, amount -50: copy", {7, 8, 9, 9}, {.cantidad = -50, .modo = 2}, {7, 8, 9, 9}},
      {"mode 2, amount 1000: the packed colour divided by 11", {0, 0, 110, 9}, {.cantidad = 1000, .modo = 2}, {0, 0, 10, 9}},
      {"mode 3: one d = 9 for the pixel", {100, 100, 100, 9}, {.modo = 3}, {109, 109, 109, 9}},
      {"mode 4: red +9.37, green −5.97, blue +0.39", {100, 100, 100, 9}, {.modo = 4}, {100, 94, 109, 9}},
      {"mode 5: reaching 255 pulls halfway back", {0, 100, 250, 9}, {.modo = 5}, {5, 105, 252, 9}},
      {"mode 5: below 255 stays shifted", {0, 100, 200, 9}, {.modo = 5}, {10, 110, 210, 9}},
      {"mode 6, amount 0: copy", {7, 8, 9, 9}, {.cantidad = 0, .modo = 6}, {7, 8, 9, 9}},
      {"mode 6, amount -5: copy", {7, 8, 9, 9}, {.cantidad = -5, .modo = 6}, {7, 8, 9, 9}},
      {"mode 6: blue first", {100, 100, 100, 9}, {.modo = 6}, {110, 102, 105, 9}},
      {"mode 8: scaled then averaged with red", {100, 100, 100, 9}, {.cantidad = 0, .modo = 8}, {196, 80, 255, 9}},
      {"mode 9: black stays black", {0, 0, 0, 9}, {.cantidad = 120, .modo = 9}, {0, 0, 0, 9}},
      {"mode 9: red 40 scaled to 102 (u 0.52), then turned to hue 120 at its saturation 1 and lightness 0.2",
       {0, 0, 40, 9}, {.cantidad = 120, .modo = 9}, {0, 102, 0, 9}},
      {"mode 11 on one pixel: the grey-blue", {0, 0, 0, 9}, {.modo = 11}, {201, 190, 193, 9}},
      {"mode 12 on one pixel: hue 0 at lightness 0.8", {0, 0, 0, 9}, {.cantidad = 0, .modo = 12}, {153, 153, 255, 9}},
      {"mode 0 copies", {7, 8, 9, 9}, {.modo = 0}, {7, 8, 9, 9}},
      {"mode 13 copies", {7, 8, 9, 9}, {.modo = 13}, {7, 8, 9, 9}},
      {"red flag 255 leaves red", {100, 100, 100, 9}, {.r = 255, .modo = 3}, {109, 109, 3, 9}},
      {"green flag 0 leaves green", {100, 100, 100, 9}, {.g = 0, .modo = 3}, {109, 2, 109, 9}},
      {"blue flag 2 leaves blue", {100, 100, 100, 9}, {.b = 2, .modo = 3}, {1, 109, 109, 9}},
  };
  for (const auto& c : casos) EXPECT_EQ(Ruido(c.entrada, c.args), c.salida) << c.que;
}

// Each of the three pixels takes one draw, and that draw picks the table, so three equal greys
// come out different. The first index of d is the channel, here blue.
TEST(NoiseCALC, Modo7AlternaEntreTablas) {
  const auto tabla = TablaPermutacion();
  const auto o = prueba::Gris(3, 1, 100);
  auto d = imagen::ImagenPixeles(3, 1);
  GeneradorDalvo().FijarEstado(kInicial);
  ASSERT_EQ(NoiseCALC(o, d, tabla, 3, 1, 10, 1, 1, 1, 7), Llamada::Hecha);
  EXPECT_EQ(d(0, 0, 0), 80) << "u 0.97: darkening table, 100 − 20";
  EXPECT_EQ(d(0, 1, 0), 100) << "u 0.20: unchanged";
  EXPECT_EQ(d(0, 2, 0), 105) << "u 0.52: contrast table, 100 + 520 div 100";
}

// In this mode the amount argument is the step of the octave field, so 2 and 3 give the same pass
// sequences as in the OctaveNoiseField test.
TEST(NoiseCALC, Modo10CampoDeOctavas) {
  const auto tabla = TablaPermutacion();
  const auto o = prueba::Gris(3, 3, 101, 6);
  auto d = imagen::ImagenPixeles(3, 3);
  GeneradorDalvo().FijarEstado(kInicial);
  ASSERT_EQ(NoiseCALC(o, d, tabla, 3, 3, 2, 1, 1, 1, 10), Llamada::Hecha);
  // 101 / 2 = 50.5 goes to the even 50; alpha 6 comes from the source.
  EXPECT_EQ(Leer(d, 0, 1), (Bgra{50, 50, 50, 6})) << "odd width: column 0 has v = 0, c / 2 to even";
  // fmax = fmin: scale 1 and v = 0 wherever the field was visited.
  EXPECT_EQ(Leer(d, 2, 2), (Bgra{50, 50, 50, 6}));
  imagen::GeneradorAleatorio g;
  for (int i = 0; i < 9; ++i) g.Siguiente();
  EXPECT_EQ(GeneradorDalvo().Estado(), g.Estado()) << "width × height draws before the loop, none per pixel";
  // Step 3 runs passes 3 and 2: the lower-right block ends at fmax, above fmin (the first pass's
  // value), so v = 256 there, limited to 255, and grey 128: (101 + 128) / 2 = 114.5, to even 114.
  // Column and row 0 stay 0, below fmin: v limited to 0, and c / 2.
  GeneradorDalvo().FijarEstado(kInicial);
  ASSERT_EQ(NoiseCALC(o, d, tabla, 3, 3, 3, 1, 1, 1, 10), Llamada::Hecha);
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) EXPECT_EQ(Leer(d, x, y), (Bgra{114, 114, 114, 6})) << x << "," << y;
  EXPECT_EQ(Leer(d, 0, 2), (Bgra{50, 50, 50, 6}));
  EXPECT_EQ(Leer(d, 2, 0), (Bgra{50, 50, 50, 6}));
  // A patterned destination makes a write visible after the rejected call.
  auto intacta = prueba::Patron(3, 3);
  const auto antes = intacta;
  EXPECT_EQ(NoiseCALC(o, intacta, tabla, 3, 3, 0, 1, 1, 1, 10), Llamada::Rechazada) << "step 0";
  EXPECT_EQ(intacta.Datos(), antes.Datos());
}

// These modes reseed from the clock on each call, so the state set beforehand has no effect. The
// test replaces the clock with constants to make the output repeatable.
TEST(NoiseCALC, Modos11Y12ResiembranConElReloj) {
  const auto tabla = TablaPermutacion();
  const auto o = prueba::Patron(6, 5);
  auto d1 = imagen::ImagenPixeles(6, 5), d2 = d1;
  GeneradorDalvo().FijarReloj([] { return 1234.5f; });
  GeneradorDalvo().FijarEstado(1);
  ASSERT_EQ(NoiseCALC(o, d1, tabla, 6, 5, 0, 1, 1, 1, 11), Llamada::Hecha);
  GeneradorDalvo().FijarEstado(99);
  ASSERT_EQ(NoiseCALC(o, d2, tabla, 6, 5, 0, 1, 1, 1, 11), Llamada::Hecha);
  EXPECT_EQ(d1.Datos(), d2.Datos()) << "the same clock, the same output";
  GeneradorDalvo().FijarReloj([] { return 99.25f; });
  ASSERT_EQ(NoiseCALC(o, d2, tabla, 6, 5, 0, 1, 1, 1, 11), Llamada::Hecha);
  EXPECT_NE(d1.Datos(), d2.Datos());
  // Pixel (3, 2) of a 6 x 5 picture: k = (5 + 4) / 10, z the first draw after the clock reseed;
  // mode 11 blends toward red 193, green 190, blue 201, mode 12 toward hue 240 at lightness 0.8
  // (red 153, green 153, blue 255), by t = 0.7 sin(pi n / 256).
  GeneradorDalvo().FijarReloj([] { return 1234.5f; });
  imagen::GeneradorAleatorio g;
  // Follows what the effect does at the start of a call: seed from the clock, then take one draw
  // as the depth z shared by the picture.
  g.Sembrar(1234.5f);
  const double z = g.Siguiente();
  const auto P = TablaPermutacionValida(VistaArreglo<const int32_t>(tabla.Vista()));
  ASSERT_TRUE(P);
  const double k = 0.9;
  // Maps noise from −1..1 to 0..254. Noise 0 gives n = 127, close to the peak of the sine, so t is
  // about 0.7; n = 0 gives t = 0 and leaves the source colour.
  const int n = std::clamp(static_cast<int>(std::nearbyint((Noise3D(*P, 3 / k, 2 / k, z) + 1) * 127)), 0, 255);
  const double t = std::clamp(0.699999988 * std::sin(3.14159265358979 * n / 256), 0.0, 1.0);
  // With t near 0 the blend would equal the source, and the comparisons below would hold without
  // showing the tint.
  ASSERT_GT(t, 0.05) << "a pixel the noise moves";
  const Bgra fuente = Leer(o, 3, 2);
  auto mezcla = [t](int a, int b) { return static_cast<uint8_t>(std::nearbyint(b * t + a * (1 - t))); };
  ASSERT_EQ(NoiseCALC(o, d1, tabla, 6, 5, 0, 1, 1, 1, 11), Llamada::Hecha);
  EXPECT_EQ(Leer(d1, 3, 2), (Bgra{mezcla(fuente.b, 201), mezcla(fuente.g, 190), mezcla(fuente.r, 193), fuente.a}));
  // For mode 12 the amount argument is the hue in degrees. The call reseeds from the same clock,
  // so the t computed above still applies.
  ASSERT_EQ(NoiseCALC(o, d1, tabla, 6, 5, 240, 1, 1, 1, 12), Llamada::Hecha);
  EXPECT_EQ(Leer(d1, 3, 2), (Bgra{mezcla(fuente.b, 255), mezcla(fuente.g, 153), mezcla(fuente.r, 153), fuente.a}));
  // The generator is shared between tests, so the fixed clock must not outlive this one.
  GeneradorDalvo().FijarReloj(nullptr);

  auto mala = TablaPermutacion();
  mala(0) = -1;
  auto intacta = prueba::Patron(6, 5);
  const auto antes = intacta;
  EXPECT_EQ(NoiseCALC(o, intacta, mala, 6, 5, 0, 1, 1, 1, 12), Llamada::Rechazada) << "an element outside 0..255";
  EXPECT_EQ(NoiseCALC(o, intacta, mala, 6, 5, 0, 1, 1, 1, 3), Llamada::Hecha) << "other modes do not read it";
  // The accepted mode 3 call has just written to this picture; restoring it lets the last check
  // speak for the rejections that follow.
  intacta = antes;
  // The shape of the table is checked even in mode 3, which does not look at its elements.
  imagen::Arreglo<int32_t> dos{{0, 1}, {0, 1}};
  EXPECT_EQ(NoiseCALC(o, intacta, dos, 6, 5, 0, 1, 1, 1, 3), Llamada::Rechazada) << "not a one-dimensional table";
  EXPECT_EQ(NoiseCALC(o, intacta, tabla, 7, 5, 0, 1, 1, 1, 3), Llamada::Rechazada);
  EXPECT_EQ(intacta.Datos(), antes.Datos());
}

}  // namespace
}  // namespace cimbra::dalvo
