// Gradient map over the brightness range, channel offsets and film noir.
#include <gtest/gtest.h>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {
namespace {

using prueba::Bgra;
using prueba::Leer;

using Paradas = imagen::Arreglo<int16_t>;
// Builds a stop list with the inclusive bounds 0 to 4, the indices OstrelCALC requires. The fixed
// array size makes a list with more than five values a compile error, and missing values become 0.
Paradas Lista5(std::array<int16_t, 5> v) {
  Paradas p{{0, 4}};
  for (int i = 0; i < 5; ++i) p(i) = v[i];
  return p;
}

// Holds the arguments that the cases vary, with defaults that map all three channels without
// inversion. Each test overrides single fields by name, so the declaration order of the fields
// must match the order in which the initialisers name them.
struct Ostrel {
  Paradas rojo = Lista5({10, 20, 30, 40, 50}), verde = Lista5({1, 2, 3, 4, 5}), azul = Lista5({100, 110, 120, 130, 140});
  uint8_t fr = 1, fg = 1, fb = 1, invertir = 0;
  // Passes zeros for the remaining arguments and returns the status unchecked, so the same object
  // serves for accepted and for refused calls.
  Llamada operator()(const imagen::Arreglo<uint8_t>& s, const imagen::Arreglo<uint8_t>& d, int32_t w, int32_t h) {
    return OstrelCALC(s, d, rojo, verde, azul, w, h, 0, 0, 0, 0, 0, fr, fg, fb, invertir, 0);
  }
};

// A uniform image has no brightness range, so every pixel takes stop 0: blue 100, green 1, red 10.
// Inversion 2 turns these into 155, 254 and 245, each taken from 255. A channel whose flag is not
// exactly 1 keeps the source's 90.
TEST(OstrelCALC, Casos) {
  struct Caso {
    const char* que;
    Ostrel o;
    Bgra salida;
  } casos[] = {
      {"uniform grey maps to stop 0", {}, {100, 1, 10, 66}},
      {"invert 2 maps the inverted stop", {.invertir = 2}, {155, 254, 245, 66}},
      {"invert 1 falls past the filled table: black", {.invertir = 1}, {0, 0, 0, 66}},
      {"invert 255 does nothing", {.invertir = 255}, {100, 1, 10, 66}},
      {"flags 0, 2, 255 keep the source's channels", {.fr = 0, .fg = 2, .fb = 255}, {90, 90, 90, 66}},
      {"a stop above 255 enters unlimited and is clamped", {.rojo = Lista5({300, 0, 0, 0, 0})}, {100, 1, 255, 66}},
      {"a negative stop is clamped to 0", {.rojo = Lista5({-5, 0, 0, 0, 0})}, {100, 1, 0, 66}},
  };
  // The reference is not const because the call operator of Ostrel is not const.
  for (auto& c : casos) {
    auto s = prueba::Gris(3, 2, 90, 66);
    auto d = imagen::ImagenPixeles(3, 2);
    ASSERT_EQ(c.o(s, d, 3, 2), Llamada::Hecha) << c.que;
    // Reading the last pixel, (2, 1), catches a run that stops before the end of the image.
    EXPECT_EQ(Leer(d, 2, 1), c.salida) << c.que;
  }
}

TEST(OstrelCALC, RangoCompletoYRechazos) {
  // Brightness 0..255: step 64, the last segment cut after 61 entries, so white
  // takes stop 3 plus 60 increments of 255 / 64: four short of stop 4.
  auto s = prueba::Gris(2, 1, 0);
  prueba::Poner(s, 1, 0, {255, 255, 255, 9});
  auto d = imagen::ImagenPixeles(2, 1);
  Ostrel o{.rojo = Lista5({0, 0, 0, 0, 255}), .verde = Lista5({255, 0, 0, 0, 0})};
  ASSERT_EQ(o(s, d, 2, 1), Llamada::Hecha);
  // Brightness 0 is the first entry of the table, so black takes stop 0 itself in each channel.
  EXPECT_EQ(Leer(d, 0, 0), (Bgra{100, 255, 0, 255}));
  // Red climbs from 0 to 255 in the last segment: 60 · 255 / 64 = 239.06, so 239. Blue goes from
  // 130 to 140 there: 130 + 60 · 10 / 64 = 139.375, so 139.
  EXPECT_EQ(Leer(d, 1, 0), (Bgra{139, 0, 239, 9}));
  // Source and target are the same image, so this overwrites s; it must come after the separate
  // run that filled d, which is the reference.
  ASSERT_EQ(o(s, s, 2, 1), Llamada::Hecha) << "in place";
  EXPECT_EQ(s.Datos(), d.Datos());

  Ostrel corta{.verde = Paradas{{0, 3}}};
  auto t = prueba::Patron(2, 2);
  const auto antes = t.Datos();
  EXPECT_EQ(corta(t, t, 2, 2), Llamada::Rechazada) << "a stop list without index 4";
  // This list also has five entries, but its bounds are 1 to 5: what counts is that indices 0 to 4
  // exist, not how many entries there are.
  Ostrel desde1{.azul = Paradas{{1, 5}}};
  EXPECT_EQ(desde1(t, t, 2, 2), Llamada::Rechazada) << "a stop list without index 0";
  Ostrel bien;
  EXPECT_EQ(bien(t, imagen::ImagenPixeles(1, 2), 2, 2), Llamada::Rechazada);
  // The height is 0, yet the call is refused, so the limit on the sides comes before the shortcut
  // for empty images. A width of 0 within the limit, below, is accepted and writes nothing.
  EXPECT_EQ(bien(t, t, 40000, 0), Llamada::Rechazada) << "sides beyond 16-bit counters";
  EXPECT_EQ(t.Datos(), antes);
  EXPECT_EQ(bien(t, t, 0, 2), Llamada::Hecha);
  EXPECT_EQ(t.Datos(), antes);
}

// Applies DalvoEffectsCALC to one pixel. Levels and flags are given in the order red, green, blue,
// unlike the pixels, which begin with blue. The target starts as 7 in every channel, so a pixel
// left unwritten does not pass for a copy of the source.
Bgra DalvoEfecto(Bgra p, int16_t modo, std::array<int16_t, 3> niveles, std::array<uint8_t, 3> flags = {1, 1, 1},
                 uint8_t gris = 0, uint8_t saturar = 0) {
  auto s = prueba::Uniforme(1, 1, p);
  auto d = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  EXPECT_EQ(DalvoEffectsCALC(s, d, 1, 1, modo, niveles[0], niveles[1], niveles[2], flags[0], flags[1], flags[2], gris,
                             saturar, 0),
            Llamada::Hecha);
  return Leer(d, 0, 0);
}

TEST(DalvoEffectsCALC, Casos) {
  const Bgra p{200, 100, 10, 44};  // red 10, green 100, blue 200
  EXPECT_EQ(DalvoEfecto(p, 1, {180, 180, 180}), p) << "offsets 0 leave mode 1 unchanged";
  EXPECT_EQ(DalvoEfecto(p, 5, {180, 180, 180}), (Bgra{10, 10, 100, 44})) << "mode 5 gives (g, r, r)";
  // A level acts through its distance from 180, so 0 and 360 both give the offset 180 and 255 −
  // 180 = 75.
  EXPECT_EQ(DalvoEfecto({255, 255, 255, 1}, 1, {0, 360, 0}), (Bgra{75, 75, 75, 1})) << "offset 180 on white";
  // The levels give k1 = 10 and k2 = 30. From red 100 the inner step is 90, which green receives,
  // and the outer step is 60, which red receives.
  EXPECT_EQ(DalvoEfecto({20, 50, 100, 1}, 2, {170, 150, 180}), (Bgra{20, 90, 60, 1})) << "mode 2: r = ||r − k1| − k2|";
  // Each result feeds the next: green is |100 − 10| = 90, blue is |90 − 30| = 60, and red is |60 −
  // 0| = 60.
  EXPECT_EQ(DalvoEfecto({20, 50, 100, 1}, 3, {170, 150, 180}), (Bgra{60, 90, 60, 1})) << "mode 3 chains g, b, r";
  // Levels of 0 would shift every channel by 180 in mode 1, so an unchanged pixel shows that these
  // modes apply no offset.
  for (int16_t modo : {0, -1, 7, 255}) EXPECT_EQ(DalvoEfecto(p, modo, {0, 0, 0}), p) << "mode " << modo;
  EXPECT_EQ(DalvoEfecto(p, 1, {0, 0, 0}, {0, 2, 255}), p) << "flags other than 1 keep the source";
  // Only red is flagged, and |10 − 180| = 170; green and blue keep their source values.
  EXPECT_EQ(DalvoEfecto(p, 1, {0, 0, 0}, {1, 0, 0}), (Bgra{200, 100, 170, 44}));
  EXPECT_EQ(DalvoEfecto({10, 20, 30, 5}, 0, {0, 0, 0}, {1, 1, 1}, 1, 1), (Bgra{20, 20, 20, 5})) << "grey stays grey";
  EXPECT_EQ(DalvoEfecto({11, 20, 30, 5}, 0, {0, 0, 0}, {1, 1, 1}, 1, 0), (Bgra{20, 20, 20, 5})) << "mean 20.33";
  // Maximum plus minimum stays 250. Saturation 0.75 widens the spread to 187.5, so the extremes
  // are 218.75 and 31.25, rounded to 219 and 31.
  EXPECT_EQ(DalvoEfecto({50, 50, 200, 5}, 0, {0, 0, 0}, {1, 1, 1}, 0, 1), (Bgra{31, 31, 219, 5})) << "saturation 0.6 to 0.75";
  EXPECT_EQ(DalvoEfecto({50, 50, 200, 5}, 0, {0, 0, 0}, {1, 1, 1}, 2, 255), (Bgra{50, 50, 200, 5}))
      << "grey and saturate only on exactly 1";
  EXPECT_EQ(DalvoEfecto({0, 0, 0, 5}, 1, {-32768, 32767, 0}, {1, 1, 1}), (Bgra{180, 255, 255, 5}))
      << "extreme levels: offsets 32948 and 32587 clamp";
  // The returned pixel is ignored; only the status checked inside the helper matters here.
  DalvoEfecto({0, 0, 0, 5}, 1, {-32768, 32767, 0}, {1, 1, 1}, 0, 1);  // and reach the colour procedures whole
  auto s = prueba::Patron(2, 2);
  EXPECT_EQ(DalvoEffectsCALC(s, imagen::ImagenPixeles(2, 1), 2, 2, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0), Llamada::Rechazada);
}

// The defaults give a plain luminance image with all three channels painted. The tint keeps red in
// its low byte and blue in its third, and blanco is a cut measured down from 255, not the white
// point itself.
struct Noir {
  int32_t tinte = 0;
  int16_t negro = 0, blanco = 0, contraste = 0, pivote = 50, grano = 0;
  uint8_t tintar = 0, fb = 1, fg = 1, fr = 1, modoTinte = 0;
};
Bgra NoirPixel(Bgra p, const Noir& n) {
  auto s = prueba::Uniforme(1, 1, p);
  auto d = prueba::Uniforme(1, 1, {7, 7, 7, 7});
  EXPECT_EQ(FilmNoirCALC(s, d, 1, 1, n.tinte, n.negro, n.blanco, n.contraste, n.pivote, n.grano, n.tintar, n.fb, n.fg,
                         n.fr, n.modoTinte),
            Llamada::Hecha);
  return Leer(d, 0, 0);
}

// Tint mode 0 averages luminance and tint: (100 + 51) / 2 = 75.5 goes to 76 and (100 + 49) / 2 =
// 74.5 to 74, both to even. Mode 1 halves the distance, so |100 − 51| / 2 = 24.5 gives 24.
// Contrast 100 doubles the distance from the pivot: 200 − 127.4999976 = 72.5000024 rounds to 73,
// where an exact 127.5 would give 72. A white cut of 55 puts the white point at 200, hence the
// divisor 200 − 50 = 150.
TEST(FilmNoirCALC, Casos) {
  const Bgra gris100{100, 100, 100, 33};
  struct Caso {
    const char* que;
    Bgra entrada;
    Noir n;
    Bgra salida;
  } casos[] = {
      {"plain luminance 71.45", {200, 50, 100, 33}, {}, {71, 71, 71, 33}},
      {"tint (255, 0, 51): 75.5 and 177.5 to even", gris100, {.tinte = 255 + 51 * 65536, .tintar = 1}, {76, 50, 178, 33}},
      {"tint (255, 0, 49): 74.5 to even", gris100, {.tinte = 255 + 49 * 65536, .tintar = 1}, {74, 50, 178, 33}},
      {"tint mode 1: half the difference", gris100, {.tinte = 255 + 51 * 65536, .tintar = 1, .modoTinte = 1},
       {24, 50, 78, 33}},
      {"tint 2 does not tint", gris100, {.tinte = 255, .tintar = 2}, {100, 100, 100, 33}},
      {"blue flag only", gris100, {.fg = 0, .fr = 0}, {100, 0, 0, 33}},
      {"flags 2, 2, 2 give black", gris100, {.fb = 2, .fg = 2, .fr = 2}, {0, 0, 0, 33}},
      {"flags 0, 0, 0 copy", {1, 2, 3, 4}, {.fb = 0, .fg = 0, .fr = 0}, {1, 2, 3, 4}},
      {"contrast −100: the pivot 127.4999976 rounds to 127", {10, 200, 30, 1}, {.contraste = -100}, {127, 127, 127, 1}},
      {"contrast 100 around pivot 50%", gris100, {.contraste = 100}, {73, 73, 73, 33}},
      {"black point 50, white cut 55: (100 − 50) × 255 / 150", gris100, {.negro = 50, .blanco = 55}, {85, 85, 85, 33}},
      {"white cut = 255 − black point: infinite scale gives 0", {255, 255, 255, 1}, {.negro = 100, .blanco = 155},
       {0, 0, 0, 1}},
      {"grain −1 draws nothing", gris100, {.grano = -1}, {100, 100, 100, 33}},
  };
  for (const auto& c : casos) EXPECT_EQ(NoirPixel(c.entrada, c.n), c.salida) << c.que;
}

TEST(FilmNoirCALC, GranoDesdeUnEstadoFijo) {
  // The generator is shared by the effects, so it must be held by reference, and its state set
  // here, for the draws to be predictable whatever tests ran before.
  auto& g = GeneradorDalvo();
  g.FijarEstado(0xFFFFFFFFu);  // draws 0.9686…, 0.2017…, 0.5195…
  auto s = prueba::Gris(3, 1, 100);
  auto d = imagen::ImagenPixeles(3, 1);
  ASSERT_EQ(FilmNoirCALC(s, d, 3, 1, 0, 0, 0, 0, 50, 10, 0, 1, 1, 1, 0), Llamada::Hecha);
  // Grain 10 adds ten times the draw: 100 + 9.69 gives 110, then 102.02 gives 102 and 105.20 gives
  // 105.
  EXPECT_EQ(d(0, 0, 0), 110);
  EXPECT_EQ(d(0, 1, 0), 102);
  EXPECT_EQ(d(0, 2, 0), 105);
  imagen::GeneradorAleatorio tres;
  // A newly built generator moved on three steps must reach the same state as g after three
  // pixels. This relies on it starting from the state that was set above, so a change to the
  // default state breaks the test.
  for (int i = 0; i < 3; ++i) tres.Siguiente();
  EXPECT_EQ(g.Estado(), tres.Estado()) << "one draw per pixel";
  ASSERT_EQ(FilmNoirCALC(s, d, 3, 1, 0, 0, 0, 0, 50, 0, 0, 1, 1, 1, 0), Llamada::Hecha);
  EXPECT_EQ(g.Estado(), tres.Estado()) << "no grain, no draw";
  ASSERT_EQ(FilmNoirCALC(s, d, 0, 1, 0, 0, 0, 0, 50, 10, 0, 1, 1, 1, 0), Llamada::Hecha);
  EXPECT_EQ(g.Estado(), tres.Estado()) << "no pixels, no draw";
  // The target is one column short. The refusal has to come before the first draw, or later images
  // would get different grain.
  EXPECT_EQ(FilmNoirCALC(s, imagen::ImagenPixeles(2, 1), 3, 1, 0, 0, 0, 0, 50, 10, 0, 1, 1, 1, 0), Llamada::Rechazada);
  EXPECT_EQ(g.Estado(), tres.Estado()) << "a refused call draws nothing";
}

}  // namespace
}  // namespace cimbra::dalvo
