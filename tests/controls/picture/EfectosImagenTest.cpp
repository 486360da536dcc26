/*
 * Checks the picture effects by rendering tiny synthetic images whose pixels are known in advance
 * and comparing exact colours, sizes and rectangles. The helpers build the inputs and a random
 * generator with a fixed start state and a pinned clock, so effects that draw random numbers can
 * be compared with exact values too. The tests then follow the path of a picture: the effect
 * result, the rectangles that carry it onto a surface, the brightness and channel adjustments, and
 * the turns and flips. The last tests go through empty and very small pictures with extreme
 * settings, where sizes and survival matter more than colours. An effect call advances the
 * generator it is given, so a test that needs a known start takes a fresh one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controls/picture/EfectosImagen.h"

namespace cimbra {
namespace {

// RGB32 keeps pixels opaque, so pixel() returns alpha 255, the same as qRgb gives. The tests that
// compare whole QRgb values rely on this.
QImage Liso(QRgb c, int w, int h) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(c);
  return i;
}

// A picture whose pixels say where they are: red 10 × column, green 10 × row, blue 7.
QImage Rejilla(int w, int h) {
  // A size of 0 x 0 gives a null image and the loops below do nothing; the turning test uses that
  // as its empty picture.
  QImage i(w, h, QImage::Format_RGB32);
  // qRgb keeps the low 8 bits of each channel, so positions stay unambiguous up to index 25 (250);
  // index 26 would wrap to 4. Keep grids within 26 columns and rows if the colour has to identify
  // the source pixel.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) i.setPixel(x, y, qRgb(10 * x, 10 * y, 7));
  return i;
}

// The image is taken by value and setPixel detaches the shared data, so the caller's picture is
// not altered and calls can be nested inside a table row.
QImage ConPixel(QImage i, int x, int y, QRgb c) {
  i.setPixel(x, y, c);
  return i;
}

// The random generator as the control starts it.
imagen::GeneradorAleatorio Fijo() {
  imagen::GeneradorAleatorio g;
  g.FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
  // The brush effect reseeds from the clock, so fixing the state alone would not make it
  // repeatable. The constant clock gives two generators from this function the same seed.
  g.FijarReloj([] { return 3600.5f; });
  return g;
}

// One table row: render the picture with one effect and look at a single pixel. The position must
// lie inside the picture, and the effect number must be below kNumeroEfectos because it also
// indexes the coverage array.
struct Caso {
  const char* nombre;
  int efecto;
  // Receives default settings and changes just what the row is about, so a row that passes the
  // empty function also pins the default values.
  std::function<void(AjustesEfecto&)> ajustar;
  QImage imagen;
  int x, y;
  QRgb esperado;
};

// Runs each row from the same starting point: default settings, the row's adjustment, a fresh
// generator, then one pixel compared by channel. Expected values are literal numbers rather than a
// second computation of the effect, so a change in rounding, clamping or edge handling shows up as
// a failing row.
TEST(EfectosImagen, TablaDePixelesPorEfecto) {
  const auto nada = [](AjustesEfecto&) {};
  const QRgb rojo = qRgb(255, 0, 0), blanco = qRgb(255, 255, 255), negro = qRgb(0, 0, 0);
  // For the sharpen row at (1, 1), P is (200, 50, 100) and its upper-left neighbour Q is (100,
  // 100, 100). 2P − Q gives 300, 0 and 100, and limiting to 0..255 yields the expected (255, 0,
  // 100).
  const QImage dosPorDos = ConPixel(Liso(qRgb(100, 100, 100), 2, 2), 1, 1, qRgb(200, 50, 100));
  // The diffuse offsets of the first pixel at the generator's start: u 0.9686 → +2, u 0.2017 → −1.
  const QImage difusa = ConPixel(Liso(qRgb(50, 50, 50), 8, 8), 4, 1, qRgb(9, 99, 199));
  // The first pixel the diffuse effect visits is (2, 2); its offsets (+2, −1) lead to (4, 1), the
  // marked pixel of difusa. In the wave rows the green channel tells the source row: (1, 3)
  // expects green 50, so it was read from row 5. At (1, 6) the source row would be 8, past the
  // last row 7, and the expected colour is that of the previous pixel (0, 6). Line colours are
  // 0x00BBGGRR, so 0x000000FF is red.
  const std::vector<Caso> casos = {
      {"normal", NormalEffect, nada, Liso(qRgb(1, 2, 3), 2, 2), 1, 1, qRgb(1, 2, 3)},
      {"grey: red gives 76.5 to even", GreyScaleEffect, nada, Liso(rojo, 2, 2), 0, 0, qRgb(76, 76, 76)},
      {"grey: 10, 200, 30", GreyScaleEffect, nada, Liso(qRgb(10, 200, 30), 2, 2), 1, 0, qRgb(124, 124, 124)},
      {"sharpen: the top row is black", SharpenEffect, nada, Liso(qRgb(100, 150, 200), 4, 4), 2, 0, negro},
      {"sharpen: first pixel of the second row black", SharpenEffect, nada, Liso(qRgb(100, 150, 200), 4, 4), 0, 1, negro},
      {"sharpen: flat inside unchanged", SharpenEffect, nada, Liso(qRgb(100, 150, 200), 4, 4), 1, 1, qRgb(100, 150, 200)},
      {"sharpen: third row starts with the row above's last", SharpenEffect, nada, Liso(qRgb(100, 150, 200), 4, 4), 0, 2,
       qRgb(100, 150, 200)},
      {"sharpen: 2P − Q limited", SharpenEffect, nada, dosPorDos, 1, 1, qRgb(255, 0, 100)},
      {"black-white: l exactly the factor is white", BlackWhiteEffect, nada, Liso(qRgb(124, 124, 124), 1, 1), 0, 0, blanco},
      {"black-white: below it black", BlackWhiteEffect, nada, Liso(qRgb(123, 123, 123), 1, 1), 0, 0, negro},
      {"black-white: factor 0 whitens black", BlackWhiteEffect, [](AjustesEfecto& a) { a.blancoNegro = 0; },
       Liso(negro, 1, 1), 0, 0, blanco},
      {"black-white: factor 256 blackens white", BlackWhiteEffect, [](AjustesEfecto& a) { a.blancoNegro = 256; },
       Liso(blanco, 1, 1), 0, 0, negro},
      {"grey b-white: red 0 is black", GreyBWhiteEffect, nada, Liso(qRgb(0, 200, 90), 1, 1), 0, 0, negro},
      {"grey b-white: pure red 169", GreyBWhiteEffect, nada, Liso(rojo, 1, 1), 0, 0, qRgb(169, 169, 169)},
      {"grey b-white: white", GreyBWhiteEffect, nada, Liso(blanco, 1, 1), 0, 0, blanco},
      {"grey b-white: mid grey stays", GreyBWhiteEffect, nada, Liso(qRgb(128, 128, 128), 1, 1), 0, 0, qRgb(128, 128, 128)},
      {"negative", NegativeEffect, nada, Liso(qRgb(10, 20, 30), 3, 3), 2, 2, qRgb(245, 235, 225)},
      {"emboss: flat to grey 128", EmbossEffect, nada, Liso(qRgb(10, 90, 250), 3, 3), 0, 0, qRgb(128, 128, 128)},
      {"emboss red: 255 gives 255", EmbossEffect, [](AjustesEfecto& a) { a.relieveRojo = true; }, Liso(rojo, 3, 3), 0, 0,
       qRgb(255, 128, 128)},
      {"emboss red: 64 gives 0", EmbossEffect, [](AjustesEfecto& a) { a.relieveRojo = true; }, Liso(qRgb(64, 0, 0), 3, 3), 0,
       0, qRgb(0, 128, 128)},
      {"emboss: one pixel wide stays black", EmbossEffect, nada, Liso(qRgb(10, 90, 250), 1, 3), 0, 1, negro},
      {"diffuse: first pixel from (+2, −1)", DiffuseEffect, nada, difusa, 2, 2, qRgb(9, 99, 199)},
      {"diffuse: the frame stays black", DiffuseEffect, nada, difusa, 1, 5, negro},
      {"diffuse: right frame", DiffuseEffect, nada, difusa, 6, 4, negro},
      {"diffuse: 4 pixels wide visits nothing", DiffuseEffect, nada, Liso(blanco, 4, 9), 2, 4, negro},
      // Rings centred beyond the picture before any inside it are black; later rings take the
      // white under their centres (and may cover black ones): at this state one shows on the bottom row.
      {"rain: a ring from beyond the bottom edge is black", RainEffect, nada, Liso(blanco, 12, 12), 2, 11, negro},
      {"rain: elsewhere the rings are the picture's own colour", RainEffect, nada, Liso(blanco, 12, 12), 6, 5, blanco},
      {"snow: 1 brighter than the upper-left gives P + 10", SnowEffect, nada,
       ConPixel(Liso(qRgb(100, 100, 100), 2, 2), 1, 1, qRgb(101, 100, 100)), 1, 1, qRgb(111, 100, 100)},
      {"snow: top row black", SnowEffect, nada, Liso(blanco, 3, 3), 1, 0, negro},
      {"wave: column 1 moves 2 rows", WaveEffect, nada, Rejilla(16, 8), 1, 3, qRgb(10, 50, 7)},
      {"wave: column 4 moves −2 rows", WaveEffect, nada, Rejilla(16, 8), 4, 3, qRgb(40, 10, 7)},
      {"wave: column 6 moves −1 row", WaveEffect, nada, Rejilla(16, 8), 6, 3, qRgb(60, 20, 7)},
      {"wave: column 0 never moves", WaveEffect, nada, Rejilla(16, 8), 0, 7, qRgb(0, 70, 7)},
      {"wave: moved past the bottom carries the previous pixel", WaveEffect, nada, Rejilla(16, 8), 1, 6, qRgb(0, 60, 7)},
      {"horizontal lines every 2: row 2", HorzLineEffect, [](AjustesEfecto& a) { a.colorLinea = 0x0000FF00u; a.separacionLinea = 2; },
       Liso(blanco, 5, 5), 3, 2, qRgb(0, 255, 0)},
      {"horizontal lines every 2: row 1 is picture", HorzLineEffect,
       [](AjustesEfecto& a) { a.colorLinea = 0x0000FF00u; a.separacionLinea = 2; }, Liso(blanco, 5, 5), 3, 1, blanco},
      {"separation 0 draws the line at 0 only", HorzLineEffect, [](AjustesEfecto& a) { a.colorLinea = 0; a.separacionLinea = 0; },
       Liso(blanco, 5, 5), 0, 0, negro},
      {"separation 0: nothing below", HorzLineEffect, [](AjustesEfecto& a) { a.colorLinea = 0; a.separacionLinea = 0; },
       Liso(blanco, 5, 5), 0, 1, blanco},
      {"negative separation draws nothing", HorzLineEffect, [](AjustesEfecto& a) { a.colorLinea = 0; a.separacionLinea = -2; },
       Liso(blanco, 5, 5), 0, 0, blanco},
      {"vertical lines every 2: column 4", VertLineEffect, [](AjustesEfecto& a) { a.colorLinea = 0x000000FFu; a.separacionLinea = 2; },
       Liso(blanco, 5, 5), 4, 3, rojo},
      {"RGB to RBG", RGBToRBGEffect, nada, Liso(qRgb(10, 20, 30), 1, 1), 0, 0, qRgb(10, 30, 20)},
      {"RGB to BGR: as GBR, kept", RGBToBGREffect, nada, Liso(qRgb(10, 20, 30), 1, 1), 0, 0, qRgb(20, 30, 10)},
      {"RGB to BRG", RGBToBRGEffect, nada, Liso(qRgb(10, 20, 30), 1, 1), 0, 0, qRgb(30, 10, 20)},
      {"RGB to GRB", RGBToGRBEffect, nada, Liso(qRgb(10, 20, 30), 1, 1), 0, 0, qRgb(20, 10, 30)},
      {"RGB to GBR", RGBToGBREffect, nada, Liso(qRgb(10, 20, 30), 1, 1), 0, 0, qRgb(20, 30, 10)},
      {"shadow: red 0", ShadowEffect, nada, Liso(negro, 1, 1), 0, 0, qRgb(64, 0, 0)},
      {"shadow: red 200", ShadowEffect, nada, Liso(qRgb(200, 0, 0), 1, 1), 0, 0, qRgb(136, 72, 72)},
      {"nocturne: black", NocturneEffect, nada, Liso(negro, 1, 1), 0, 0, qRgb(115, 71, 221)},
      {"flame: white to yellow", FlameEffect, nada, Liso(blanco, 1, 1), 0, 0, qRgb(255, 255, 0)},
      {"frezze: halves to even", FrezzeEffect, nada, Liso(qRgb(1, 0, 0), 1, 1), 0, 0, qRgb(2, 3, 8)},
      {"brown: black lifted by 60", BrownEffect, nada, Liso(negro, 1, 1), 0, 0, qRgb(60, 60, 60)},
      {"brown: factor 200 to white", BrownEffect, [](AjustesEfecto& a) { a.marron = 200; }, Liso(negro, 1, 1), 0, 0, blanco},
      {"aqua: grey 100", AquaEffect, nada, Liso(qRgb(100, 100, 100), 1, 1), 0, 0, qRgb(0, 100, 100)},
      {"aqua: factor 0 keeps the pixel", AquaEffect, [](AjustesEfecto& a) { a.aqua = 0; }, Liso(qRgb(1, 2, 3), 1, 1), 0, 0,
       qRgb(1, 2, 3)},
      {"high contrast: flat 100", HighContrastEffect, nada, Liso(qRgb(100, 100, 100), 3, 3), 0, 0, qRgb(72, 72, 72)},
      {"high contrast: black", HighContrastEffect, nada, Liso(negro, 3, 3), 0, 0, qRgb(128, 128, 128)},
      {"high contrast: bottom row repeats (W−2, H−2)", HighContrastEffect, nada,
       ConPixel(Liso(qRgb(100, 100, 100), 3, 3), 1, 1, qRgb(0, 0, 0)), 2, 2, qRgb(172, 172, 172)},
      {"high contrast k 0", HighContrastEffect, [](AjustesEfecto& a) { a.altoContraste = 0; }, Liso(qRgb(10, 127, 200), 3, 3), 0,
       0, qRgb(138, 255, 255)},
      {"high contrast k 200: out of 16 bits carries", HighContrastEffect, [](AjustesEfecto& a) { a.altoContraste = 200; },
       Liso(qRgb(200, 200, 200), 3, 3), 0, 0, negro},
      {"brush k 0", BrushEffect, [](AjustesEfecto& a) { a.brocha = 0; }, Liso(qRgb(5, 6, 7), 2, 2), 1, 1, qRgb(5, 6, 7)},
      {"colour shade: red always 255", ColorShadeEffect, nada, Liso(qRgb(3, 40, 50), 2, 2), 0, 0, qRgb(255, 40, 50)},
      {"colour shade: 113 up, 142 to 2, 143 down", ColorShadeEffect, [](AjustesEfecto& a) { a.colorSombra = 0x808080u; },
       Liso(qRgb(113, 142, 143), 2, 2), 0, 0, qRgb(255, 2, 0)},
      {"fade: red 0 to 128, blue kept", FadeToColorEffect, nada, Liso(qRgb(0, 0, 77), 2, 2), 0, 0, qRgb(128, 64, 77)},
      {"fade: red 2 to 128", FadeToColorEffect, nada, Liso(qRgb(2, 2, 2), 2, 2), 0, 0, qRgb(128, 65, 2)},
      {"fade 0 % changes nothing", FadeToColorEffect, [](AjustesEfecto& a) { a.factorDesvanecer = 0; }, Liso(qRgb(9, 8, 7), 2, 2),
       1, 1, qRgb(9, 8, 7)},
  };
  // Marks the effects that had at least one row, so that an effect added to the enumeration
  // without a row here makes the test fail at the end.
  bool visto[kNumeroEfectos] = {};
  for (const Caso& c : casos) {
    // Adds the row's name to any failure below; without it the messages would show just channel
    // numbers from a shared loop.
    SCOPED_TRACE(c.nombre);
    AjustesEfecto a;
    c.ajustar(a);
    // A new generator for each row keeps the random rows independent of their place in the table:
    // draws made by one row cannot shift the expected pixels of another.
    imagen::GeneradorAleatorio azar = Fijo();
    const QImage r = ResultadoEfecto(c.imagen, c.efecto, a, azar);
    // These two are assertions, not expectations, because reading a pixel outside the result would
    // be invalid. A failure here ends the whole test, so the rows after it are not run and the
    // coverage loop is not reached.
    ASSERT_EQ(r.size(), c.imagen.size());
    ASSERT_TRUE(r.rect().contains(c.x, c.y));
    const QRgb v = r.pixel(c.x, c.y);
    // Channels are compared one at a time, which names the wrong channel in the message and leaves
    // alpha out of the comparison.
    EXPECT_EQ(qRed(v), qRed(c.esperado));
    EXPECT_EQ(qGreen(v), qGreen(c.esperado));
    EXPECT_EQ(qBlue(v), qBlue(c.esperado));
    visto[c.efecto] = true;
  }
  for (int e = 0; e < kNumeroEfectos; ++e) EXPECT_TRUE(visto[e]) << "no case for effect " << e;
}

// Pins how many random numbers an effect consumes, not just what it paints. An extra or missing
// draw would change the result of whatever uses the same generator next, even if this picture
// looked right.
TEST(EfectosImagen, EfectosAlAzarFijadosAlEstadoDelGenerador) {
  // From the start state 0xFFFFFFFF: two draws per visited pixel of the diffuse effect, three per
  // ring of the rain effect.
  struct Caso {
    int efecto, w, h;
    int sorteos;
  };
  // Diffuse skips a frame two pixels wide, so 8 x 8 visits 4 x 4 pixels and a width of 4 visits
  // none, whatever the height. For rain, going from 12 to 13 pixels a side raises the count from 9
  // rings to 16, which pins the exact size where another row and column of rings starts.
  const Caso casos[] = {{DiffuseEffect, 8, 8, 2 * 4 * 4}, {DiffuseEffect, 4, 9, 0}, {RainEffect, 12, 12, 3 * 9},
                        {RainEffect, 13, 13, 3 * 16}, {RainEffect, 100, 50, 3 * 231}};
  for (const Caso& c : casos) {
    // azar goes through the effect while patron is advanced by hand by the expected number of
    // draws. Both start equal, so equal states at the end mean the effect drew that many numbers.
    imagen::GeneradorAleatorio azar = Fijo(), patron = Fijo();
    ResultadoEfecto(Liso(qRgb(1, 2, 3), c.w, c.h), c.efecto, AjustesEfecto{}, azar);
    for (int i = 0; i < c.sorteos; ++i) patron.Siguiente();
    EXPECT_EQ(azar.Estado(), patron.Estado()) << c.efecto << " " << c.w << "x" << c.h;
  }
  // One colour: the inner part of a diffuse picture is unchanged; the same state gives the same scatter.
  imagen::GeneradorAleatorio a1 = Fijo(), a2 = Fijo();
  // Position-coded pixels make different scatters visible; on a single-colour picture the inner
  // part would look the same for any offsets.
  const QImage fuente = Rejilla(9, 9);
  EXPECT_EQ(ResultadoEfecto(fuente, DiffuseEffect, {}, a1), ResultadoEfecto(fuente, DiffuseEffect, {}, a2));
  // a1 has already been advanced by the comparison above, while a2 is set back to the start state
  // inside the call. Each argument touches its own generator, so the order in which the compiler
  // evaluates them does not matter.
  EXPECT_NE(ResultadoEfecto(fuente, DiffuseEffect, {}, a1), ResultadoEfecto(fuente, DiffuseEffect, {}, a2 = Fijo()))
      << "a later draw scatters differently";
  // The brush reseeds from the clock: with the clock pinned, two renderings agree and every
  // channel rose by 0 to k.
  AjustesEfecto b;
  // With k = 100, a channel at 100 may end anywhere from 100 to 200. Blue starts at 250 in the
  // picture below, so it also exercises the limit at 255.
  b.brocha = 100;
  imagen::GeneradorAleatorio c1 = Fijo(), c2 = Fijo();
  const QImage gris = Liso(qRgb(100, 100, 250), 6, 6);
  const QImage r1 = ResultadoEfecto(gris, BrushEffect, b, c1);
  EXPECT_EQ(r1, ResultadoEfecto(gris, BrushEffect, b, c2));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const QRgb v = r1.pixel(x, y);
      EXPECT_TRUE(qRed(v) >= 100 && qRed(v) <= 200 && qBlue(v) >= 250 && qBlue(v) <= 255);
    }
}

// Checks which part of a result is copied and where it lands, relative to the drawing origin.
// Source and destination sizes differ for several effects, so the copy may stretch, shift or drop
// edge pixels; the expected rectangles are written in terms of W and H to show those offsets.
TEST(EfectosImagen, RectangulosDeSalida) {
  struct Caso {
    int efecto;
    QRect fuente, destino;
  };
  // Width and height differ so that swapping them in a rectangle cannot go unnoticed.
  const int W = 10, H = 8;
  const Caso casos[] = {
      {NormalEffect, QRect(0, 0, W, H), QRect(0, 0, W, H)},
      {GreyScaleEffect, QRect(0, 0, W, H), QRect(0, 0, W, H)},
      {SharpenEffect, QRect(0, 0, W, H), QRect(0, 0, W, H)},
      {NegativeEffect, QRect(0, 0, W - 1, H - 2), QRect(0, 0, W + 1, H)},
      {EmbossEffect, QRect(0, 0, W - 1, H - 2), QRect(0, 0, W + 1, H + 1)},
      {WaveEffect, QRect(0, 0, W - 1, H - 2), QRect(0, 0, W + 1, H + 1)},
      {DiffuseEffect, QRect(0, 0, W - 1, H - 2), QRect(-2, -2, W + 3, H + 3)},
      {RainEffect, QRect(0, 0, W - 1, H - 2), QRect(0, 0, W + 1, H + 1)},
      {SnowEffect, QRect(1, 1, W, H), QRect(0, 0, W, H)},
      {HorzLineEffect, QRect(0, 0, W, H), QRect(0, 0, W, H)},
      {AquaEffect, QRect(0, 0, W - 1, H), QRect(0, 0, W - 1, H)},
      {HighContrastEffect, QRect(0, 0, W - 1, H), QRect(0, 0, W, H)},
      {FadeToColorEffect, QRect(0, 0, W - 1, H - 2), QRect(0, 0, W + 1, H + 1)},
  };
  for (const Caso& c : casos) {
    const SalidaEfecto s = SalidaDe(c.efecto, W, H);
    EXPECT_EQ(s.fuente, c.fuente) << c.efecto;
    EXPECT_EQ(s.destino, c.destino) << c.efecto;
  }
  // Snow hides the top row and the left column; its last column and row receive nothing.
  QImage superficie = Liso(qRgb(1, 1, 1), W, H);
  // The source starts at (1, 1) and the destination at (0, 0), so surface pixel (0, 0) receives
  // grid pixel (1, 1), which is (10, 10, 7). Surface column 9 would need source column 10, which a
  // picture 10 wide does not have, so it keeps its old (1, 1, 1).
  Colocar(superficie, QPoint(0, 0), Rejilla(W, H), SalidaDe(SnowEffect, W, H));
  EXPECT_EQ(superficie.pixel(0, 0), qRgb(10, 10, 7));
  EXPECT_EQ(superficie.pixel(W - 1, 3), qRgb(1, 1, 1));
  // A picture too small for a source rectangle draws nothing and does not fail.
  QImage otra = Liso(qRgb(1, 1, 1), 4, 4);
  // For a 1 x 2 picture the source rectangle is W − 1 = 0 by H − 2 = 0, which is empty. The
  // surface must keep its colour.
  Colocar(otra, QPoint(0, 0), Liso(qRgb(9, 9, 9), 1, 2), SalidaDe(NegativeEffect, 1, 2));
  EXPECT_EQ(otra.pixel(0, 0), qRgb(1, 1, 1));
}

// Each step is applied to a uniform picture, so one pixel stands for the result. The second
// argument of BrilloODesplazamiento selects the mode: 0 adds the third argument to every channel,
// 1 applies the shifts that follow. With brightness 40, (250, 100, 0) becomes 290, 140 and 40, and
// 290 is limited to 255.
TEST(EfectosImagen, BrilloDesplazamientoYCanales) {
  struct Caso {
    const char* nombre;
    std::function<QImage(const QImage&)> paso;
    QRgb entrada, salida;
  };
  // The red and blue rows fix a crossed meaning: the first shift and the first delete flag act on
  // blue, and the third delete flag acts on red. Correcting the order to match the names would
  // break these rows.
  const Caso casos[] = {
      {"brightness 40", [](const QImage& i) { return BrilloODesplazamiento(i, 0, 40, 0, 0, 0); }, qRgb(250, 100, 0),
       qRgb(255, 140, 40)},
      {"brightness 255 whitens", [](const QImage& i) { return BrilloODesplazamiento(i, 0, 255, 0, 0, 0); }, qRgb(1, 2, 3),
       qRgb(255, 255, 255)},
      {"brightness −255 blackens", [](const QImage& i) { return BrilloODesplazamiento(i, 0, -255, 0, 0, 0); },
       qRgb(250, 100, 3), qRgb(0, 0, 0)},
      {"ShiftRed acts on blue, by position", [](const QImage& i) { return BrilloODesplazamiento(i, 1, 0, 100, 0, 0); },
       qRgb(255, 0, 0), qRgb(255, 0, 100)},
      {"DeleteRed leaves red", [](const QImage& i) { return BorrarCanales(i, true, false, false); }, qRgb(255, 0, 0),
       qRgb(255, 0, 0)},
      {"DeleteRed removes blue", [](const QImage& i) { return BorrarCanales(i, true, false, false); }, qRgb(0, 0, 255),
       qRgb(0, 0, 0)},
      {"DeleteBlue removes red", [](const QImage& i) { return BorrarCanales(i, false, false, true); }, qRgb(255, 0, 0),
       qRgb(0, 0, 0)},
      {"all three removed", [](const QImage& i) { return BorrarCanales(i, true, true, true); }, qRgb(9, 9, 9), qRgb(0, 0, 0)},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.paso(Liso(c.entrada, 2, 2)).pixel(1, 1), c.salida) << c.nombre;
  // The source leaves out the last column, 9 of 10, but the destination is the full width, so the
  // copy is stretched by one column.
  EXPECT_EQ(SalidaAjuste(10, 8).fuente, QRect(0, 0, 9, 8));
  EXPECT_EQ(SalidaAjuste(10, 8).destino, QRect(0, 0, 10, 8));
}

// Covers the size of a turned picture, sampling with and without high quality, and flips. For 100
// x 50 at 30° the box is 100 cos 30 + 50 sin 30 = 111.6 by 100 sin 30 + 50 cos 30 = 93.3, rounded
// to 112 x 93.
TEST(EfectosImagen, GirosYVolteos) {
  // The turned extent never falls under the picture.
  EXPECT_EQ(ExtensionGirada(100, 50, 30), QSize(112, 93));
  // The turned box alone would be 100 cos 60 + 10 sin 60 = 58.7 wide, less than the picture's own
  // 100; the expected width is 141 instead.
  EXPECT_EQ(ExtensionGirada(100, 10, 60).width(), 141);
  EXPECT_EQ(ExtensionGirada(100, 50, -30), QSize(112, 93)) << "the angle's sign does not matter";
  // A left column of red: a quarter turn makes it the top row.
  QImage p = Liso(qRgb(0, 0, 255), 8, 4);
  for (int y = 0; y < 4; ++y) p.setPixel(0, y, qRgb(255, 0, 0));
  const uint32_t fondo = 0x00FF00;  // green, RGB as 0x00BBGGRR
  // The output size is passed in by the caller and not worked out by Rotar, so a quarter turn of
  // an 8 x 4 picture asks for 4 x 8.
  const QImage q = Rotar(p, 90, false, 4, 8, fondo);
  ASSERT_EQ(q.size(), QSize(4, 8));
  // cos 90° is not exactly 0 in double precision: floor sampling takes part of the top row from
  // beyond the left edge (background) and part of the second row from column 0.
  EXPECT_EQ(q.pixel(2, 0), qRgb(255, 0, 0));
  EXPECT_EQ(q.pixel(3, 0), qRgb(255, 0, 0));
  EXPECT_EQ(q.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(q.pixel(2, 5), qRgb(0, 0, 255));
  // A half turn maps column j from column 8 − j: column 0 lands beyond the right edge.
  const QImage m = Rotar(p, 180, false, 8, 4, fondo);
  // Column 0 would read source column 8, one past the last column 7, hence the background. Column
  // 7 reads column 1, which is blue.
  EXPECT_EQ(m.pixel(0, 2), qRgb(0, 255, 0));
  EXPECT_EQ(m.pixel(7, 2), qRgb(0, 0, 255));
  // A free angle: uncovered corners take the background; high quality stays inside the picture
  // at its last column and row.
  for (bool alta : {false, true}) {
    // Both sampling modes get the same output size, so the corner and the sign of the angle are
    // checked under equal conditions.
    const QSize e = ExtensionGirada(5, 3, 37);
    const QImage g = Rotar(Rejilla(5, 3), 37, alta, e.width(), e.height(), fondo);
    EXPECT_EQ(g.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(Rotar(Rejilla(5, 3), -37, alta, e.width(), e.height(), fondo), g) << "−37 turns as 37";
  }
  // An empty picture with an empty output must come back as a null image, even in high quality,
  // where neighbouring pixels would be read.
  EXPECT_TRUE(Rotar(Rejilla(0, 0), 90, true, 0, 0, fondo).isNull());
  // High quality at 60°: output (3, 2) of a 4 x 4 turn reads the source at (2.5, 1.134), between
  // columns 2 and 3 and rows 1 and 2. Red steps 0 | 255 across those columns, green 0 | 200 down
  // those rows: red nearest(0.5 x 0 + 0.5 x 255) = 128, green nearest(0.866 x 0 + 0.134 x 200) = 27;
  // plain sampling takes source (2, 1) as it is.
  QImage escalones(4, 4, QImage::Format_RGB32);
  // Blue is 40 everywhere, so blending must give 40 back. That checks that the weights add up to
  // one, independently of the red and green steps.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) escalones.setPixel(x, y, qRgb(x == 3 ? 255 : 0, y >= 2 ? 200 : 0, 40));
  EXPECT_EQ(Rotar(escalones, 60, true, 4, 4, fondo).pixel(3, 2), qRgb(128, 27, 40));
  EXPECT_EQ(Rotar(escalones, 60, false, 4, 4, fondo).pixel(3, 2), qRgb(0, 0, 40));
  // Flips: top and bottom rows swap; left and right columns swap.
  QImage f = Liso(qRgb(0, 0, 0), 3, 2);
  f.setPixel(0, 0, qRgb(255, 0, 0));
  EXPECT_EQ(VoltearVertical(f).pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(VoltearHorizontal(f).pixel(2, 0), qRgb(255, 0, 0));
}

// Goes one number past each end of the effect range, so unknown effect numbers are covered as
// well. They too must return a picture of the same size rather than fail.
TEST(EfectosImagen, ImagenVaciaNoFalla) {
  imagen::GeneradorAleatorio azar = Fijo();
  for (int e = -1; e <= kNumeroEfectos; ++e) {
    // Either a null image or one with an empty size is accepted; the second rendering runs only if
    // the first result is not null.
    EXPECT_TRUE(ResultadoEfecto(QImage(), e, {}, azar).isNull() || ResultadoEfecto(QImage(), e, {}, azar).size().isEmpty());
    // A single pixel has no neighbours, which matters for the effects that look at adjacent rows
    // or columns.
    const QImage uno = ResultadoEfecto(Liso(qRgb(9, 9, 9), 1, 1), e, {}, azar);
    EXPECT_EQ(uno.size(), QSize(1, 1)) << e;
  }
}

// Every effect on every small size, with the settings at their extremes, and turned at odd
// angles in high quality: nothing reads or writes outside the picture (the sanitizer build
// checks it), and every result keeps the picture's size.
TEST(EfectosImagen, TamanosPequenosYAjustesExtremos) {
  // The ends of the signed 16-bit range plus the values around 0 and the channel maximum, where
  // overflow, division and clamping are most likely to go wrong.
  const int extremos[] = {-32768, -1, 0, 1, 255, 32767};
  // Sizes 1 to 5 cross the point where the diffuse frame of two pixels per side stops covering
  // everything: at 4 nothing is visited, at 5 x 5 exactly one pixel is.
  for (int w = 1; w <= 5; ++w)
    for (int h = 1; h <= 5; ++h) {
      const QImage fuente = Rejilla(w, h);
      for (int e = 0; e < kNumeroEfectos; ++e)
        for (int k : extremos) {
          AjustesEfecto a;
          // Some settings are held at a lower bound of 0 or 1, so this test says nothing about
          // smaller values for them. The ones assigned k directly are exercised with negative
          // numbers too.
          a.blancoNegro = std::max(k, 0);
          a.grisBlancoNegro = std::max(k, 1);
          a.nieve = std::max(k, 1);
          a.onda = std::max(k, 1);
          a.separacionLinea = k;
          a.marron = k;
          a.aqua = k;
          a.altoContraste = std::max(k, 0);
          a.brocha = k;
          a.factorDesvanecer = k;
          // Created inside the innermost loop so that a failing combination can be repeated alone
          // with the same random numbers.
          imagen::GeneradorAleatorio azar = Fijo();
          EXPECT_EQ(ResultadoEfecto(fuente, e, a, azar).size(), fuente.size()) << e << " " << w << "x" << h << " " << k;
        }
      // Includes negative angles, more than a full turn, and values at or just beside a right
      // angle, where the cosine is close to 0 and a sampled position can fall just past an edge.
      for (double angulo : {-361.0, 0.0, 1.0, 45.0, 89.999, 90.0, 181.0, 359.5, 720.0}) {
        const QSize t = ExtensionGirada(w, h, angulo);
        EXPECT_EQ(Rotar(fuente, angulo, true, t.width(), t.height(), 0).size(), t);
      }
    }
}

}  // namespace
}  // namespace cimbra
