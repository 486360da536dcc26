// The combo box's drop button, pixel by pixel: the chevron of the Windows look and its place,
// the faces of the schemes, and the custom and flat buttons drawn from their colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/base/PinturaBarra.h"
#include "controls/base/PinturaVyr.h"
#include "controls/combo/PinturaCombo.h"

namespace cimbra {
namespace {

// QImage leaves the pixels of a new image uninitialised, so the checks for kFondoDrop also demand
// that DibujeDrop clears the whole W x H area before it draws. Format_RGB32 has no alpha, which
// lets pixelColor compare exactly with a QColor made from three channels.
QImage BotonDrop(int W, int H, int estado, const AspectoDrop& a) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  DibujeDrop(p, W, H, estado, a);
  return img;
}

QColor ColorDeRgb(uint32_t c) { return QColor(RojoDe(c), VerdeDe(c), AzulDe(c)); }

// The 9 x 6 chevron: which of its pixels carry the glyph colour.
bool EnChevron(int x, int y) {
  // The range tests must come before the lookup: && stops at the first false, so a point outside
  // the box gives false without indexing filas.
  static const char* filas[6] = {".X.....X.", "XXX...XXX", ".XXX.XXX.", "..XXXXX..", "...XXX...", "....X...."};
  return x >= 0 && x < 9 && y >= 0 && y < 6 && filas[y][x] == 'X';
}

// The expected origin centres a 9 x 6 box with integer division and then drops it one row: for 21
// x 18, (21 - 9) / 2 = 6 and (18 - 6) / 2 + 1 = 7. With W 18, 9 / 2 truncates to 4, which is the
// half pixel to the left.
TEST(PinturaCombo, ChevronDelAspectoWindows) {
  struct Caso {
    const char* nombre;
    int tema, W, H;
    bool habilitado;
    QColor glifo;
    QPoint origen;
  };
  const Caso casos[] = {
      {"blue: the normal glyph one row below the middle", 0, 21, 18, true, QColor(77, 97, 133), {6, 7}},
      {"silver takes the normal glyph too", 1, 21, 18, true, QColor(77, 97, 133), {6, 7}},
      {"olive: the white glyph", 2, 21, 18, true, QColor(255, 255, 255), {6, 7}},
      {"disabled: the grey glyph", 0, 21, 18, false, QColor(201, 201, 194), {6, 7}},
      {"an even width puts it half a pixel left", 0, 18, 18, true, QColor(77, 97, 133), {4, 7}},
  };
  for (const Caso& c : casos) {
    AspectoDrop a;
    a.xpTheme = c.tema;
    a.habilitado = c.habilitado;
    // State 1 serves the disabled case too, since habilitado = false overrides the state.
    const QImage img = BotonDrop(c.W, c.H, 1, a);
    // All 54 pixels of the box are checked, the gaps as well as the strokes, so a chevron that is
    // shifted or too thick fails just as a missing one does.
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) {
        const QColor color = img.pixelColor(c.origen + QPoint(x, y));
        if (EnChevron(x, y)) EXPECT_EQ(color, c.glifo) << c.nombre << " at " << x << "," << y;
        else EXPECT_NE(color, c.glifo) << c.nombre << " at " << x << "," << y;
      }
  }
  AspectoDrop fuera;
  fuera.xpTheme = 5;
  const QImage vacio = BotonDrop(21, 18, 0, fuera);
  // Row 3 lies above the chevron, which starts at row 7, so this pixel speaks for the face alone.
  EXPECT_EQ(vacio.pixelColor(10, 3), ColorDeRgb(kFondoDrop)) << "no face for a scheme outside 0 to 2";
}

// States 0 to 3 are normal, hot, pressed and disabled. Each picture is sampled down its middle
// column, 8 of 17: row 0 is the margin, row 1 the first face row, row 9 the centre and row 17 the
// last face row.
TEST(PinturaCombo, CarasDeLosEsquemas) {
  struct Caso {
    const char* nombre;
    int tema, estado;
    QColor margen, primera, centro, ultima;
  };
  const Caso casos[] = {
      {"blue normal", 0, 0, {255, 255, 255}, {186, 204, 244}, {193, 211, 251}, {184, 201, 242}},
      {"blue hot", 0, 1, {255, 255, 255}, {152, 177, 228}, {210, 234, 254}, {150, 172, 223}},
      {"blue pressed", 0, 2, {255, 255, 255}, {133, 146, 217}, {147, 172, 242}, {184, 201, 242}},
      {"silver normal", 1, 0, {180, 180, 189}, {255, 255, 255}, {217, 218, 228}, {217, 218, 228}},
      {"silver hot", 1, 1, {91, 102, 101}, {255, 255, 255}, {239, 239, 249}, {217, 218, 228}},
      {"silver pressed", 1, 2, {67, 72, 72}, {245, 247, 252}, {255, 255, 255}, {160, 181, 205}},
      {"olive normal", 2, 0, {255, 255, 255}, {142, 153, 125}, {160, 176, 134}, {142, 153, 125}},
      {"olive hot", 2, 1, {255, 255, 255}, {157, 171, 119}, {199, 212, 164}, {157, 171, 119}},
      {"olive pressed", 2, 2, {255, 255, 255}, {118, 131, 97}, {152, 171, 119}, {118, 131, 97}},
      {"disabled", 0, 3, {255, 255, 255}, {232, 232, 223}, {237, 237, 230}, {230, 230, 220}},
  };
  for (const Caso& c : casos) {
    const QImage cara = CaraDrop(c.tema, c.estado);
    // ASSERT ends the test here if a picture is missing or has another size, because the samples
    // below would then read outside it.
    ASSERT_EQ(cara.size(), QSize(17, 19));
    EXPECT_EQ(cara.pixelColor(8, 0), c.margen) << c.nombre;
    EXPECT_EQ(cara.pixelColor(8, 1), c.primera) << c.nombre;
    EXPECT_EQ(cara.pixelColor(8, 9), c.centro) << c.nombre;
    EXPECT_EQ(cara.pixelColor(8, 17), c.ultima) << c.nombre;
  }
  // On the button the top band keeps the face's margin row and the interior its centre.
  AspectoDrop a;
  const QImage b = BotonDrop(21, 18, 0, a);
  EXPECT_EQ(b.pixelColor(10, 0), QColor(255, 255, 255));
}

// Where the look draws no face the button stays cleared; a disabled button of an unknown scheme
// gets its grey glyph alone.
TEST(PinturaCombo, BotonQuedaLimpio) {
  struct Caso {
    const char* nombre;
    int appearance, winGetTheme, xpTheme;
    bool habilitado;
    QColor cara, glifo;
  };
  const QColor limpio = ColorDeRgb(kFondoDrop);
  // The grey glyph of a disabled button needs no valid scheme, but it does need the theme setting:
  // with winGetTheme 5 even the disabled button stays empty.
  const Caso casos[] = {
      {"theme setting 2", 0, 2, 0, true, limpio, limpio},
      {"theme setting 5, disabled", 0, 5, 0, false, limpio, limpio},
      {"unknown scheme, enabled", 0, 1, 5, true, limpio, limpio},
      {"unknown scheme, disabled: the grey glyph alone", 0, 1, 5, false, limpio, QColor(201, 201, 194)},
      {"unknown look", 7, 1, 0, true, limpio, limpio},
      {"pictures, disabled", 0, 1, 0, false, QColor(236, 236, 229), QColor(201, 201, 194)},
  };
  for (const Caso& c : casos) {
    AspectoDrop a;
    a.appearance = c.appearance;
    a.winGetTheme = c.winGetTheme;
    a.xpTheme = c.xpTheme;
    a.habilitado = c.habilitado;
    const QImage b = BotonDrop(21, 18, 0, a);
    // (4, 9) lies left of the chevron's box, which starts at x = 6, so it shows the face. (7, 7)
    // is column 1 of the chevron's first row, a stroke pixel.
    EXPECT_EQ(b.pixelColor(4, 9), c.cara) << c.nombre;
    EXPECT_EQ(b.pixelColor(7, 7), c.glifo) << c.nombre << ": the chevron's first row";
  }
  EXPECT_TRUE(CaraDrop(5, 3).isNull()) << "no disabled face outside the three schemes";
}

// The drop face in nine copies, checked where a 20-pixel-high combo with 21-pixel arrows puts
// them (W 21, H 18), against the face's own sample pixels and the picture's mapped pixels.
TEST(PinturaCombo, NueveCopiasDeLaCara) {
  // The untouched defaults must mean an enabled button in scheme 0, because the expected pixels
  // come from CaraDrop(0, 1).
  AspectoDrop a;
  const QImage b = BotonDrop(21, 18, 1, a);
  const QImage cara = CaraDrop(0, 1);
  ASSERT_EQ(cara.size(), QSize(17, 19));
  struct Caso {
    const char* nombre;
    QPoint destino, origen;
  };
  // Stretched parts map 17 target columns onto 13 picture columns from x = 2: target x 10 gives 2
  // + 8 * 13 / 17 = 8. The interior maps 15 rows onto 13, so target (5, 9) reads picture (4, 10).
  // The bands must be painted after the interior: at (4, 3) the interior alone would show picture
  // row 4, while the top band puts row 3 there.
  const Caso casos[] = {
      {"top band keeps the margin row", {10, 0}, {2 + 8 * 13 / 17, 0}},
      {"top band's first face row", {10, 1}, {8, 1}},
      {"top band covers the interior's rows 2 and 3", {4, 3}, {2 + 2 * 13 / 17, 3}},
      {"interior from (2, 4), stretched both ways", {5, 9}, {2 + 3 * 13 / 17, 4 + 7 * 13 / 15}},
      {"bottom band from the picture's last two rows", {10, 16}, {8, 17}},
      {"left band", {1, 9}, {1, 2 + 7 * 15 / 15}},
      {"right band from the picture's last columns", {20, 9}, {16, 9}},
      {"top-left corner", {1, 1}, {1, 1}},
      {"bottom-left corner at (0, H - 2)", {1, 17}, {1, 18}},
      {"top-right corner", {19, 1}, {15, 1}},
      {"bottom-right corner", {19, 16}, {15, 17}},
  };
  for (const Caso& c : casos) EXPECT_EQ(b.pixelColor(c.destino), cara.pixelColor(c.origen)) << c.nombre;
  // These fixed colours tie the copies to hot blue itself, whereas the loop only compares the
  // button with whatever CaraDrop returned.
  EXPECT_EQ(b.pixelColor(10, 1), QColor(152, 177, 228)) << "hot blue's first row";
  EXPECT_EQ(b.pixelColor(10, 16), QColor(150, 172, 223)) << "hot blue's last row";

  // Disabled at run time: the disabled face whatever the state.
  a.habilitado = false;
  EXPECT_EQ(BotonDrop(21, 18, 2, a).pixelColor(10, 1), QColor(232, 232, 223));
  EXPECT_EQ(BotonDrop(21, 18, 7, a).pixelColor(10, 16), QColor(230, 230, 220));
  // Pictures are found whatever the case of their names.
  EXPECT_EQ(ImagenBarra(QStringLiteral("DROP_PRESS_SILVER")).pixelColor(8, 0), QColor(67, 72, 72));
  // Pixel (1, 0) is the first stroke pixel of the chevron's top row.
  EXPECT_EQ(ImagenBarra(QStringLiteral("ArrowOLIVE")).pixelColor(1, 0), QColor(255, 255, 255));
}

TEST(PinturaCombo, BotonPropio) {
  AspectoDrop a;
  a.appearance = 1;
  a.color = RGBVyr(240, 158, 159);
  a.flecha = RGBVyr(10, 20, 44);
  a.sombraBoton = RGBVyr(160, 160, 160);
  const int W = 21, H = 19;
  const QImage n = BotonDrop(W, H, 0, a);
  // In a proportional shade red and green move by the full amount and blue by a share that depends
  // on its value: 240 and 158 lose 60, while 159 loses 49 and becomes 110.
  EXPECT_EQ(n.pixelColor(0, 0), QColor(180, 98, 110)) << "frame: base -60 proportional";
  EXPECT_EQ(n.pixelColor(W - 1, 0), ColorDeRgb(kFondoDrop)) << "the top right pixel keeps the background";
  EXPECT_EQ(n.pixelColor(W - 2, 5), QColor(210, 128, 135)) << "shade: base -30 proportional";
  // The face starts move all three channels alike: +20 normal, +30 hot, -10 pressed. Red is capped
  // at 255 before the gradient is applied, so row 3 gives 255 - 3 = 252 and not 260 - 3.
  EXPECT_EQ(n.pixelColor(5, 2), QColor(255, 178, 179)) << "row 2 is the normal face start";
  EXPECT_EQ(n.pixelColor(5, 3), QColor(252, 175, 177)) << "row 3: amount -3";
  EXPECT_EQ(n.pixelColor(5, 4), QColor(250, 173, 175)) << "row 4: amount -5";
  EXPECT_EQ(n.pixelColor(5, 1), QColor(255, 181, 181)) << "row 1 a little brighter";
  EXPECT_EQ(BotonDrop(W, H, 1, a).pixelColor(5, 2), QColor(255, 188, 189)) << "hot face start";
  EXPECT_EQ(BotonDrop(W, H, 2, a).pixelColor(5, 2), QColor(230, 148, 149)) << "pressed face start";
  // The glyph: cx 10, cy 9.
  const QColor flecha(10, 20, 44);
  // The centre is W / 2 = 10 and H / 2 = 9 in integers. The points agree with EnChevron's map laid
  // at (6, 7), and the second list holds gaps and neighbours just outside the strokes.
  for (const QPoint& q : {QPoint(10, 10), QPoint(10, 12), QPoint(9, 9), QPoint(11, 11), QPoint(8, 8), QPoint(12, 10),
                          QPoint(7, 7), QPoint(13, 9), QPoint(6, 8), QPoint(14, 8)})
    EXPECT_EQ(n.pixelColor(q), flecha) << q.x() << "," << q.y();
  for (const QPoint& q : {QPoint(10, 9), QPoint(10, 13), QPoint(6, 7), QPoint(7, 10), QPoint(15, 8)})
    EXPECT_NE(n.pixelColor(q), flecha) << q.x() << "," << q.y();
  // An unknown state drops only the face; the frame does not depend on the state and is still
  // drawn.
  const QImage otro = BotonDrop(W, H, 7, a);
  EXPECT_EQ(otro.pixelColor(5, 5), ColorDeRgb(kFondoDrop)) << "an unknown state draws no face";
  EXPECT_EQ(otro.pixelColor(0, 0), QColor(180, 98, 110));
}

TEST(PinturaCombo, BotonPlano) {
  AspectoDrop a;
  a.appearance = 2;
  a.color = RGBVyr(32, 64, 96);
  a.flecha = RGBVyr(0, 0, 192);
  a.sombraBoton = RGBVyr(160, 160, 160);
  const int W = 21, H = 19;
  const QImage n = BotonDrop(W, H, 0, a);
  // The bottom row shows the column gradient from base +150: column 20 amount 0, column 1 amount -27.
  EXPECT_EQ(n.pixelColor(W - 2, H - 1), QColor(182 - 1, 214 - 1, 246 - 1)) << "column 19: amount -1";
  // The amount changes faster than one per column: 19 columns from the right end cost 27. Red goes
  // from 182 to 155, while blue, being high, loses more, from 246 to 212.
  EXPECT_EQ(n.pixelColor(1, H - 1), QColor(155, 187, 212)) << "column 1: amount -27";
  // The two frame checks take their colours from ShadeColor, so they test which amounts the button
  // uses; the literal colours around them test the shading itself.
  EXPECT_EQ(n.pixelColor(0, 0), ColorDeRgb(ShadeColor(RGBVyr(32, 64, 96), -60, true))) << "outer frame";
  EXPECT_EQ(n.pixelColor(2, 5), ColorDeRgb(ShadeColor(RGBVyr(32, 64, 96), -30, true))) << "inner frame";
  EXPECT_EQ(n.pixelColor(4, 4), QColor(32, 64, 96)) << "the normal face is the base";
  EXPECT_EQ(BotonDrop(W, H, 1, a).pixelColor(4, 4), QColor(62, 94, 126)) << "hot face: base +30";

  // Disabling replaces a.color with white and a.flecha with a shade of sombraBoton. The face is
  // 255 - 20 = 235 in red and green, and the glyph 160 + 30 = 190 in each channel.
  a.habilitado = false;
  const QImage d = BotonDrop(W, H, 0, a);
  EXPECT_EQ(d.pixelColor(0, 0), QColor(195, 195, 176)) << "disabled: the base is white";
  EXPECT_EQ(d.pixelColor(2, 5), QColor(225, 225, 216));
  EXPECT_EQ(d.pixelColor(4, 4), QColor(235, 235, 228));
  EXPECT_EQ(d.pixelColor(10, 10), QColor(190, 190, 190)) << "the glyph in the button shadow +30";
}

}  // namespace
}  // namespace cimbra
