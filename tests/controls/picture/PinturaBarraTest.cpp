// The scroll-bar painter checked pixel by pixel where the looks put their lines, shades, pictures
// and glyphs: expected colours come from the recipes' own figures (colour shifts, row amounts,
// copy rectangles of the pictures), not from a run of the painter.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <vector>

#include "controls/base/BarraVyr.h"
#include "controls/base/PinturaBarra.h"
#include "controls/base/PinturaVyr.h"
#include "controls/hscroll/VyrHScroll.h"

namespace cimbra {
namespace {

uint32_t PixelPieza(const QImage& i, int x, int y) {
  const QRgb c = i.pixel(x, y);
  return RGBVyr(qRed(c), qGreen(c), qBlue(c));
}
uint32_t PixelImagen(const QImage& i, int x, int y) { return PixelPieza(i, x, y); }

std::string TextoRgb(uint32_t c) {
  return "(" + std::to_string(RojoDe(c)) + ", " + std::to_string(VerdeDe(c)) + ", " + std::to_string(AzulDe(c)) + ")";
}
#define EXPECT_RGB(img, x, y, esperado) \
  EXPECT_EQ(TextoRgb(PixelPieza(img, x, y)), TextoRgb(esperado)) << "pixel (" << (x) << ", " << (y) << ")"

const uint32_t kFondoPiezaBarra = RGBVyr(255, 224, 192);

EstiloBarra EstiloPrueba(DuenoBarra d, int aspecto, uint32_t cara, uint32_t flecha = RGBVyr(10, 20, 44)) {
  EstiloBarra e;
  e.dueno = d;
  e.aspecto = aspecto;
  e.cara = cara;
  e.flecha = flecha;
  e.sombra = RGBVyr(128, 128, 128);
  e.luz = RGBVyr(255, 255, 255);
  e.anchoBarra = 21;
  return e;
}

// The horizontal control's pieces as the bar shows them: painted upright, turned.
QImage Girada(const QImage& upright) { return Traspuesta(upright); }

// ----- Custom look -----

TEST(PinturaBarra, BotonesPropiosFilasMarcoYSombra) {
  // WinCustomColor (100, 110, 120): frame (40, 50, 83), shadow (70, 80, 102), normal start
  // (120, 130, 140); the amounts of rows 1 to 17 of a 17-pixel button.
  const uint32_t c = RGBVyr(100, 110, 120);
  const int normal[17] = {3, 0, -3, -6, -9, -12, -15, -18, -21, -24, -26, -29, -32, -35, -38, -41, -44};
  const int luz[17] = {2, 0, -2, -3, -4, -6, -8, -9, -10, -12, -14, -15, -16, -18, -20, -21, -22};
  for (DuenoBarra d : {DuenoBarra::Texto, DuenoBarra::Lista, DuenoBarra::Control}) {
    SCOPED_TRACE(static_cast<int>(d));
    const EstiloBarra e = EstiloPrueba(d, 1, c);
    const QImage n = PintarBotonBarra(e, true, PiezaNormal, 15, 17);
    const QImage l = PintarBotonBarra(e, true, PiezaLuz, 15, 17);
    for (int i = 1; i <= 14; ++i) {
      EXPECT_RGB(n, 1, i, ShadeColor(RGBVyr(120, 130, 140), normal[i - 1], true));
      EXPECT_RGB(l, 1, i, ShadeColor(RGBVyr(130, 140, 150), luz[i - 1], true));
    }
    EXPECT_RGB(n, 0, 5, RGBVyr(40, 50, 83));
    EXPECT_RGB(n, 13, 5, RGBVyr(70, 80, 102));
    EXPECT_RGB(n, 5, 15, RGBVyr(70, 80, 102));
    EXPECT_RGB(n, 3, 16, RGBVyr(40, 50, 83));
  }
  // The corner each recipe leaves in the clear colour.
  EXPECT_RGB(PintarBotonBarra(EstiloPrueba(DuenoBarra::Texto, 1, c), true, 0, 15, 17), 0, 0, kFondoPiezaBarra);
  EXPECT_RGB(PintarBotonBarra(EstiloPrueba(DuenoBarra::Lista, 1, c), true, 0, 15, 17), 14, 0, kFondoPiezaBarra);
  // The down button keeps the row colour (amount -41) in its two bottom corners.
  for (DuenoBarra d : {DuenoBarra::Texto, DuenoBarra::Lista}) {
    const QImage b = PintarBotonBarra(EstiloPrueba(d, 1, c), false, 0, 15, 17);
    EXPECT_RGB(b, 0, 16, RGBVyr(79, 89, 111));
    EXPECT_RGB(b, 14, 16, RGBVyr(79, 89, 111));
  }
}

TEST(PinturaBarra, ChevronesDeLosBotones) {
  // W = 15, H = 17: cx = 7, cy = 8.
  struct Caso {
    bool arriba;
    std::vector<QPoint> glifo;
  };
  const Caso casos[] = {
      {true, {{7, 5}, {7, 7}, {6, 6}, {8, 8}, {5, 7}, {9, 9}, {4, 8}, {10, 10}, {3, 9}, {11, 9}}},
      {false, {{7, 9}, {7, 11}, {6, 8}, {8, 10}, {5, 7}, {9, 9}, {4, 6}, {10, 8}, {3, 7}, {11, 7}}},
  };
  const uint32_t flecha = RGBVyr(10, 20, 44);
  for (const Caso& k : casos)
    for (int aspecto : {1, 2})
      for (DuenoBarra d : {DuenoBarra::Texto, DuenoBarra::Lista}) {
        const QImage b = PintarBotonBarra(EstiloPrueba(d, aspecto, RGBVyr(100, 110, 120), flecha), k.arriba, 0, 15, 17);
        for (const QPoint& q : k.glifo) EXPECT_RGB(b, q.x(), q.y(), flecha);
        // Just outside the chevron: above its point, below its tips.
        EXPECT_NE(PixelPieza(b, 7, k.arriba ? 4 : 12), flecha);
        EXPECT_NE(PixelPieza(b, 3, k.arriba ? 10 : 6), flecha);
      }
  // An even width puts the chevron a pixel right of the middle.
  EXPECT_RGB(PintarBotonBarra(EstiloPrueba(DuenoBarra::Lista, 1, RGBVyr(100, 110, 120), flecha), true, 0, 16, 17), 8, 5, flecha);
}

TEST(PinturaBarra, BotonInhabilitadoDelTextoSinSombraYConFlechaGris) {
  const EstiloBarra e = EstiloPrueba(DuenoBarra::Texto, 1, RGBVyr(100, 110, 120));
  const QImage b = PintarBotonBarra(e, true, PiezaInhabilitada, 15, 17);
  const uint32_t gris = RGBVyr(158, 158, 148);  // the shadow (128) shifted by +30
  EXPECT_RGB(b, 7, 5, gris);
  EXPECT_NE(PixelPieza(b, 13, 5), ShadeColor(ShadeColor(RGBVyr(100, 110, 120), 90, true), -30, true));
  // The flat disabled button keeps its inner frame and shows the pale columns inside it.
  const QImage f = PintarBotonBarra(EstiloPrueba(DuenoBarra::Texto, 2, RGBVyr(175, 196, 237)), true, PiezaInhabilitada, 15, 17);
  EXPECT_RGB(f, 2, 5, ShadeColor(RGBVyr(175, 196, 237), -30, true));
  EXPECT_RGB(f, 14, 5, RGBVyr(255, 255, 255));
  EXPECT_RGB(f, 7, 5, gris);
}

TEST(PinturaBarra, PulgarPropioConAgarreDesdeElAnchoDeLaBarra) {
  const uint32_t c = RGBVyr(100, 110, 120);
  const EstiloBarra e = EstiloPrueba(DuenoBarra::Lista, 1, c);
  const uint32_t claro = ShadeColor(c, 30, true), oscuro = ShadeColor(c, -60, true);
  // Height 40: eight grip rows of seven pixels around row 20, from column (21 - 6) \ 2 = 7.
  const QImage p = PintarPulgarBarra(e, PiezaNormal, 21, 40);
  for (int k = -4; k <= 3; ++k) {
    EXPECT_RGB(p, 7, 20 + k, k % 2 == 0 ? claro : oscuro);
    EXPECT_RGB(p, 13, 20 + k, k % 2 == 0 ? claro : oscuro);
  }
  EXPECT_NE(PixelPieza(p, 14, 20), claro);
  EXPECT_NE(PixelPieza(p, 7, 24), claro);
  // Shorter than the bar's width: no grip.
  const QImage corto = PintarPulgarBarra(e, PiezaNormal, 21, 16);
  EXPECT_NE(PixelPieza(corto, 7, 4), claro);
  // The face's column 2 is the start colour itself, column 0 the frame.
  EXPECT_RGB(p, 2, 5, RGBVyr(120, 130, 140));
  EXPECT_RGB(p, 0, 5, oscuro);
  // The control's thumb starts ten lighter, not twenty.
  EXPECT_RGB(PintarPulgarBarra(EstiloPrueba(DuenoBarra::Control, 1, c), PiezaNormal, 21, 40), 2, 5, RGBVyr(110, 120, 130));
}

TEST(PinturaBarra, PistasPropiasYPlanas) {
  // The list's track: the amounts of columns 19 down to 0 of a 20-pixel track, both sides in
  // the edge colour.
  const int amounts[20] = {0, -2, -3, -4, -6, -8, -9, -10, -12, -14, -15, -16, -18, -20, -21, -22, -24, -26, -27, -28};
  const uint32_t c = RGBVyr(175, 196, 237);
  for (int aspecto : {1, 2}) {
    const QImage t = PintarPistaBarra(EstiloPrueba(DuenoBarra::Lista, aspecto, c), {}, 20, 50);
    for (int x = 1; x <= 18; ++x) EXPECT_RGB(t, x, 25, ShadeColor(RGBVyr(255, 255, 255), amounts[19 - x], true));
    EXPECT_RGB(t, 0, 25, ShadeColor(c, -60, true));
    EXPECT_RGB(t, 19, 25, ShadeColor(c, -60, true));
  }
  // The text box's flat track with a white colour, 18 wide: white at the right, the left edge
  // (195, 195, 176).
  const QImage plano = PintarPistaBarra(EstiloPrueba(DuenoBarra::Texto, 2, RGBVyr(255, 255, 255)), {}, 18, 40);
  EXPECT_RGB(plano, 17, 10, RGBVyr(255, 255, 255));
  EXPECT_RGB(plano, 0, 10, RGBVyr(195, 195, 176));
  // The custom track's left edge: the shadow + 30 on the first line, the colour - 60 once scrolled.
  const EstiloBarra e = EstiloPrueba(DuenoBarra::Texto, 1, c);
  PistaBarra arriba;
  arriba.primeraLinea = true;
  PistaBarra bajada;
  bajada.primeraLinea = false;
  EXPECT_RGB(PintarPistaBarra(e, arriba, 18, 40), 0, 10, RGBVyr(158, 158, 148));
  EXPECT_RGB(PintarPistaBarra(e, bajada, 18, 40), 0, 10, ShadeColor(c, -60, true));
}

TEST(PinturaBarra, PistaPulsadaOscureceSoloSuLado) {
  const uint32_t c = RGBVyr(175, 196, 237);
  for (DuenoBarra d : {DuenoBarra::Texto, DuenoBarra::Lista, DuenoBarra::Control})
    for (int aspecto : {1, 2}) {
      SCOPED_TRACE(static_cast<int>(d) * 10 + aspecto);
      const EstiloBarra e = EstiloPrueba(d, aspecto, c);
      const int claro = d == DuenoBarra::Control && aspecto == 1 ? 150 : 250;
      const uint32_t normal = ShadeColor(ShadeColor(c, claro, false), -14, true);  // x = 10 of 21: k = 10, -(30/21)*10 = -14.3
      const uint32_t pulsado = ShadeColor(ShadeColor(c, 250, false), -29, true);    // -(60/21)*10 = -28.6
      PistaBarra p;
      p.pulsada = 2;
      p.arriba = 30;
      p.abajo = 50;
      const QImage abajo = PintarPistaBarra(e, p, 21, 100);
      EXPECT_RGB(abajo, 10, 49, normal);
      EXPECT_RGB(abajo, 10, 50, pulsado);
      EXPECT_RGB(abajo, 10, 99, pulsado);
      EXPECT_RGB(abajo, 10, 29, normal);
      p.pulsada = 1;
      const QImage encima = PintarPistaBarra(e, p, 21, 100);
      EXPECT_RGB(encima, 10, 0, pulsado);
      EXPECT_RGB(encima, 10, 29, pulsado);
      EXPECT_RGB(encima, 10, 30, normal);
      // With the thumb at the top of the track nothing above it is pressed.
      p.arriba = 0;
      EXPECT_RGB(PintarPistaBarra(e, p, 21, 100), 10, 0, normal);
    }
}

TEST(PinturaBarra, PulgarPlanoConAgarreDesdeDosMenos) {
  const uint32_t c = RGBVyr(175, 196, 237), grip = RGBVyr(16, 35, 69);
  for (DuenoBarra d : {DuenoBarra::Texto, DuenoBarra::Lista}) {
    const EstiloBarra e = EstiloPrueba(d, 2, c, grip);
    // 19 high (the bar's width less 2) has the four six-pixel lines; 18 has none.
    const QImage con = PintarPulgarBarra(e, PiezaNormal, 21, 19);
    for (int k : {-3, -1, 1, 3}) {
      EXPECT_RGB(con, 8, 9 + k, grip);
      EXPECT_RGB(con, 13, 9 + k, grip);
      EXPECT_NE(PixelPieza(con, 14, 9 + k), grip);
    }
    EXPECT_NE(PixelPieza(con, 10, 9), grip);
    EXPECT_NE(PixelPieza(PintarPulgarBarra(e, PiezaNormal, 21, 18), 8, 6), grip);
  }
}

// ----- The horizontal control (its pieces turned) -----

// The horizontal control's Windows look from its bitmaps (lying on their side): 21 x 21 arrows with
// the left glyph at (6, 6) and the right one at (8, 6); a thumb 40 wide with its grip at (16, 7);
// the kept corners of arrows and thumb copied as they stand.
TEST(PinturaBarra, ControlHorizontalWindows) {
  VyrHScroll b;
  b.resize(242, 21);
  b.SetMax(40);
  b.SetLargeChange(10);  // a thumb 200 · 10 / 50 = 40 wide, at 21
  b.DrawControl(true);
  const QImage s = b.Superficie().convertToFormat(QImage::Format_RGB32);
  auto lado = [](const char* n) { return Traspuesta(ImagenBarra(QString::fromLatin1(n))).convertToFormat(QImage::Format_RGB32); };
  auto copia = [&s](const QImage& fuente, QRect de, QPoint en, bool clave, const char* que) {
    int vistos = 0;
    for (int y = 0; y < de.height(); ++y)
      for (int x = 0; x < de.width(); ++x) {
        const QRgb c = fuente.pixel(de.x() + x, de.y() + y);
        if (clave && c == qRgb(255, 0, 255)) continue;
        ++vistos;
        EXPECT_EQ(s.pixel(en.x() + x, en.y() + y), c) << que << " at " << x << ", " << y;
      }
    EXPECT_GT(vistos, 0) << que;
  };
  const QImage izquierda = lado("arrowup"), derecha = lado("arrowdown"), centro = lado("centro_normal_blue");
  ASSERT_EQ(izquierda.size(), QSize(6, 9));
  ASSERT_EQ(centro.size(), QSize(8, 7));
  copia(izquierda, izquierda.rect(), {6, 6}, true, "left glyph");
  copia(derecha, derecha.rect(), {221 + 8, 6}, true, "right glyph");
  copia(centro, centro.rect(), {21 + 16, 7}, false, "grip");
  const QImage flecha = lado("up_normal_blue"), pulgar = lado("barra_normal_blue");
  copia(flecha, {0, 0, 4, 4}, {0, 0}, false, "left arrow's top-left corner");
  copia(flecha, {0, 13, 4, 4}, {0, 17}, false, "left arrow's bottom-left corner");
  copia(pulgar, {0, 0, 2, 4}, {21, 0}, false, "thumb's top-left corner");
  copia(pulgar, {30, 14, 3, 3}, {21 + 37, 18}, false, "thumb's bottom-right corner");
}

TEST(PinturaBarra, ControlHorizontalPlano) {
  // Default flat colours (175, 196, 237) and (16, 35, 69): Light body (205, 226, 255), Push body
  // (165, 186, 227), edge (115, 136, 163), inner (145, 166, 200); a 21 x 17 left arrow.
  const EstiloBarra e = EstiloPrueba(DuenoBarra::Horizontal, 2, RGBVyr(175, 196, 237), RGBVyr(16, 35, 69));
  const QImage luz = Girada(PintarBotonBarra(e, true, PiezaLuz, 17, 21));
  ASSERT_EQ(luz.size(), QSize(21, 17));
  EXPECT_RGB(luz, 3, 3, RGBVyr(205, 226, 255));
  EXPECT_RGB(Girada(PintarBotonBarra(e, true, PiezaPulsada, 17, 21)), 3, 3, RGBVyr(165, 186, 227));
  EXPECT_RGB(luz, 0, 5, RGBVyr(115, 136, 163));
  EXPECT_RGB(luz, 5, 0, RGBVyr(115, 136, 163));
  EXPECT_RGB(luz, 5, 16, RGBVyr(115, 136, 163));
  EXPECT_RGB(luz, 2, 5, RGBVyr(145, 166, 200));
  EXPECT_RGB(luz, 1, 15, RGBVyr(253, 253, 253));  // row k = 1 of the shading
  // The left chevron's point at (7, 8), its tips at (11, 4) and (11, 12); the right one's point
  // at (13, 8), its tips at (9, 4) and (9, 12).
  for (QPoint q : {QPoint(7, 8), QPoint(11, 4), QPoint(11, 12)}) EXPECT_RGB(luz, q.x(), q.y(), RGBVyr(16, 35, 69));
  EXPECT_NE(PixelPieza(luz, 6, 8), RGBVyr(16, 35, 69));
  const QImage der = Girada(PintarBotonBarra(e, false, PiezaNormal, 17, 21));
  for (QPoint q : {QPoint(13, 8), QPoint(9, 4), QPoint(9, 12)}) EXPECT_RGB(der, q.x(), q.y(), RGBVyr(16, 35, 69));
  // A 17-pixel-high thumb's grip covers rows 5 to 11; from ArrowSize - 2 = 19 wide.
  const QImage pulgar = Girada(PintarPulgarBarra(e, PiezaNormal, 17, 19));
  for (int y = 5; y <= 11; ++y) EXPECT_RGB(pulgar, 6, y, RGBVyr(16, 35, 69));
  EXPECT_NE(PixelPieza(pulgar, 6, 4), RGBVyr(16, 35, 69));
  EXPECT_NE(PixelPieza(pulgar, 6, 12), RGBVyr(16, 35, 69));
  EXPECT_NE(PixelPieza(Girada(PintarPulgarBarra(e, PiezaNormal, 17, 18)), 6, 8), RGBVyr(16, 35, 69));
}

TEST(PinturaBarra, ControlHorizontalPropio) {
  // Default custom colours (160, 184, 233) and (10, 20, 44), 21 x 21 boxes.
  const EstiloBarra e = EstiloPrueba(DuenoBarra::Horizontal, 1, RGBVyr(160, 184, 233));
  const QImage izq = Girada(PintarBotonBarra(e, true, PiezaNormal, 21, 21));
  EXPECT_RGB(izq, 2, 5, RGBVyr(180, 204, 253));   // the Normal base
  EXPECT_RGB(izq, 0, 0, RGBVyr(185, 209, 255));   // column 0 (shade +5) in the open corner
  EXPECT_RGB(izq, 0, 20, RGBVyr(185, 209, 255));
  EXPECT_RGB(izq, 20, 5, RGBVyr(100, 124, 161));  // border
  EXPECT_RGB(izq, 19, 5, RGBVyr(130, 154, 197));  // bevel
  EXPECT_RGB(Girada(PintarBotonBarra(e, true, PiezaLuz, 21, 21)), 2, 5, RGBVyr(190, 214, 255));
  EXPECT_RGB(Girada(PintarBotonBarra(e, true, PiezaPulsada, 21, 21)), 2, 5, RGBVyr(150, 174, 223));
  // The right arrow's face stops a column short: its two outer corners stay white.
  const QImage der = Girada(PintarBotonBarra(e, false, PiezaNormal, 21, 21));
  EXPECT_RGB(der, 20, 0, RGBVyr(255, 255, 255));
  EXPECT_RGB(der, 20, 20, RGBVyr(255, 255, 255));
  // Chevrons: the left one's point covers (7, 10) to (9, 10), tips (11, 6) and (11, 14).
  for (QPoint q : {QPoint(7, 10), QPoint(9, 10), QPoint(11, 6), QPoint(11, 14)}) EXPECT_RGB(izq, q.x(), q.y(), RGBVyr(10, 20, 44));
  for (QPoint q : {QPoint(11, 10), QPoint(13, 10), QPoint(9, 6), QPoint(9, 14)}) EXPECT_RGB(der, q.x(), q.y(), RGBVyr(10, 20, 44));
  // Thumb 21 x 21: base (170, 194, 243); grip at columns 6 to 13, rows 7 to 13, light first.
  const QImage pulgar = Girada(PintarPulgarBarra(e, PiezaNormal, 21, 21));
  EXPECT_RGB(pulgar, 5, 2, RGBVyr(170, 194, 243));
  for (int y = 7; y <= 13; ++y) {
    EXPECT_RGB(pulgar, 6, y, RGBVyr(190, 214, 255));
    EXPECT_RGB(pulgar, 13, y, RGBVyr(100, 124, 161));
  }
  EXPECT_NE(PixelPieza(pulgar, 6, 14), RGBVyr(190, 214, 255));
  // A proportional thumb 20 wide has no grip.
  EXPECT_NE(PixelPieza(Girada(PintarPulgarBarra(e, PiezaNormal, 21, 20)), 6, 10), RGBVyr(190, 214, 255));
  // Track: the base (colour + 150) is white at the bottom row; the pressed part from + 250.
  const QImage pista = Girada(PintarPistaBarra(e, {}, 21, 60));
  EXPECT_RGB(pista, 30, 19, RGBVyr(254, 254, 254));  // j = 1, shade -1
  EXPECT_RGB(pista, 30, 0, RGBVyr(100, 124, 161));
  EXPECT_RGB(pista, 30, 20, RGBVyr(100, 124, 161));
}

TEST(PinturaBarra, ControlInhabilitadoConColoresDelSistema) {
  // Classic system colours: disabled edge (148, 148, 141), face (245, 245, 242), bevel
  // (168, 168, 154); a 21-wide disabled left arrow has (246, 246, 243) in column 1.
  EstiloBarra e = EstiloPrueba(DuenoBarra::Horizontal, 1, RGBVyr(160, 184, 233));
  const QImage izq = Girada(PintarBotonBarra(e, true, PiezaInhabilitada, 21, 21));
  EXPECT_RGB(izq, 1, 5, RGBVyr(246, 246, 243));
  EXPECT_RGB(izq, 0, 0, RGBVyr(255, 255, 255));
  EXPECT_RGB(izq, 0, 20, RGBVyr(255, 255, 255));
  EXPECT_RGB(izq, 20, 5, RGBVyr(148, 148, 141));
  EXPECT_RGB(izq, 19, 5, RGBVyr(168, 168, 154));
  EXPECT_RGB(izq, 7, 10, RGBVyr(148, 148, 141));
  // Gradient look: no chevron; flat look: no inner lines.
  e.chevronInhabilitado = false;
  EXPECT_RGB(Girada(PintarBotonBarra(e, true, PiezaInhabilitada, 21, 21)), 7, 10,
             ShadeColor(RGBVyr(245, 245, 242), -static_cast<int>(std::nearbyint(20.0 / 21 * 5)), true));
  e.biselInhabilitado = false;
  EXPECT_NE(PixelPieza(Girada(PintarBotonBarra(e, true, PiezaInhabilitada, 21, 21)), 19, 5), RGBVyr(168, 168, 154));
}

// ----- Windows look: the pictures -----

TEST(PinturaBarra, BotonDeImagenesEnNueveCopias) {
  EstiloBarra e = EstiloPrueba(DuenoBarra::Lista, 0, 0);
  const QImage cara = ImagenBarra(QStringLiteral("Up_Push_Blue"));
  const QImage flecha = ImagenBarra(QStringLiteral("ArrowUP"));
  ASSERT_EQ(cara.size(), QSize(17, 17));
  ASSERT_EQ(flecha.size(), QSize(9, 6));
  // W = H = 17: corners to (0, 0), (15, 0), (0, 13), (14, 13); the glyph to (4, 5).
  const QImage b = PintarBotonBarra(e, true, PiezaPulsada, 17, 17);
  EXPECT_RGB(b, 0, 0, PixelImagen(cara, 0, 0));
  EXPECT_RGB(b, 16, 0, PixelImagen(cara, 16, 0));
  EXPECT_RGB(b, 0, 16, PixelImagen(cara, 0, 16));
  EXPECT_RGB(b, 16, 16, PixelImagen(cara, 16, 16));
  EXPECT_RGB(b, 8, 5, RGBVyr(77, 97, 133));    // the chevron's point, row 0 column 4
  EXPECT_RGB(b, 4, 9, RGBVyr(77, 97, 133));    // row 4 column 0
  EXPECT_RGB(b, 4, 10, PixelImagen(cara, 4, 10));  // magenta left out
  // Wider and taller: the corners keep their size; W = 16, H = 20 put the glyph at (3, 7).
  const QImage g = PintarBotonBarra(e, true, PiezaNormal, 16, 20);
  const QImage normal = ImagenBarra(QStringLiteral("Up_Normal_Blue"));
  EXPECT_RGB(g, 14, 0, PixelImagen(normal, 15, 0));  // copy 7: columns 15 and 16 to 14 and 15
  EXPECT_RGB(g, 15, 0, PixelImagen(normal, 16, 0));
  EXPECT_RGB(g, 3, 19, PixelImagen(normal, 3, 16));
  EXPECT_RGB(g, 7, 7, RGBVyr(77, 97, 133));
  EXPECT_NE(PixelPieza(g, 7, 6), RGBVyr(77, 97, 133));
  // Olive takes the white chevrons, silver the dark ones; disabled the grey ones in the blue face.
  e.tema = 2;
  EXPECT_RGB(PintarBotonBarra(e, true, PiezaNormal, 17, 17), 8, 5, RGBVyr(255, 255, 255));
  e.tema = 1;
  EXPECT_RGB(PintarBotonBarra(e, true, PiezaNormal, 17, 17), 8, 5, RGBVyr(77, 97, 133));
  e.dueno = DuenoBarra::Texto;
  const QImage inh = PintarBotonBarra(e, true, PiezaInhabilitada, 17, 17);
  EXPECT_RGB(inh, 8, 5, RGBVyr(201, 201, 194));
  EXPECT_RGB(inh, 1, 1, PixelImagen(ImagenBarra(QStringLiteral("Up_Disabled_Blue")), 1, 1));
  // The vertical control's lower chevron sits a pixel below the middle.
  e.dueno = DuenoBarra::Control;
  e.tema = 0;
  const QImage abajo = PintarBotonBarra(e, false, PiezaNormal, 17, 17);
  EXPECT_RGB(abajo, 8, 11, RGBVyr(77, 97, 133));  // "ArrowDown" row 5 column 4, at y = 5 + 1
}

TEST(PinturaBarra, PulgarDeImagenesEnBandasExtremosYAgarre) {
  const EstiloBarra e = EstiloPrueba(DuenoBarra::Lista, 0, 0);
  const QImage b = ImagenBarra(QStringLiteral("Barra_Normal_Blue"));
  const QImage c = ImagenBarra(QStringLiteral("Centro_Normal_Blue"));
  ASSERT_EQ(b.size(), QSize(17, 33));
  ASSERT_EQ(c.size(), QSize(7, 8));
  // W = 17, H = 40: bands of rows 4 to 8 from row 1, every five rows; the bottom ends from row
  // 30; the grip at (5, 16).
  const QImage p = PintarPulgarBarra(e, PiezaNormal, 17, 40);
  for (int y : {6, 11, 16, 21, 26, 31}) EXPECT_RGB(p, 1, y, PixelImagen(b, 1, 4));
  EXPECT_RGB(p, 1, 8, PixelImagen(b, 1, 6));
  EXPECT_RGB(p, 2, 37, PixelImagen(b, 3, 30));
  EXPECT_RGB(p, 16, 39, PixelImagen(b, 16, 32));
  EXPECT_RGB(p, 0, 0, PixelImagen(b, 0, 0));
  EXPECT_RGB(p, 5, 16, PixelImagen(c, 0, 0));
  EXPECT_RGB(p, 11, 23, PixelImagen(c, 6, 7));
  // H = 20 (below ArrowSize 21) has no grip; H = 21 puts it at (5, 6); W = 18, H = 35 at (5, 13).
  EXPECT_NE(PixelPieza(PintarPulgarBarra(e, PiezaNormal, 17, 20), 6, 7), PixelImagen(c, 1, 1));
  EXPECT_RGB(PintarPulgarBarra(e, PiezaNormal, 17, 21), 6, 7, PixelImagen(c, 1, 1));
  EXPECT_RGB(PintarPulgarBarra(e, PiezaNormal, 18, 35), 6, 14, PixelImagen(c, 1, 1));
}

TEST(PinturaBarra, PistaDeImagenesYSuParteApretada) {
  EstiloBarra e = EstiloPrueba(DuenoBarra::Texto, 0, 0);
  e.tema = 1;
  const QImage plata = ImagenBarra(QStringLiteral("Fondo_Normal_Silver"));
  const QImage azul = ImagenBarra(QStringLiteral("Fondo_Normal_Blue"));
  ASSERT_EQ(plata.size(), QSize(17, 30));
  // W = 17, H = 120: the edge columns copied, the inside stretched from columns 1 to 15.
  const QImage t = PintarPistaBarra(e, {}, 17, 120);
  EXPECT_RGB(t, 0, 50, PixelImagen(plata, 0, 12));
  EXPECT_RGB(t, 16, 50, PixelImagen(plata, 16, 12));
  EXPECT_RGB(t, 15, 50, PixelImagen(plata, 15, 12));
  // With nothing to scroll the track is the blue picture in every scheme.
  PistaBarra nada;
  nada.deshabilitada = true;
  EXPECT_RGB(PintarPistaBarra(e, nada, 17, 120), 0, 50, PixelImagen(azul, 0, 0));
  // Held below the thumb (its bottom at 60): the pressed picture from row 60 down.
  const QImage apretada = ImagenBarra(QStringLiteral("Fondo_Push_Silver"));
  PistaBarra p;
  p.pulsada = 2;
  p.arriba = 40;
  p.abajo = 60;
  const QImage q = PintarPistaBarra(e, p, 17, 120);
  EXPECT_RGB(q, 0, 60, PixelImagen(apretada, 0, 0));
  EXPECT_RGB(q, 16, 119, PixelImagen(apretada, 16, 0));
  EXPECT_RGB(q, 0, 59, PixelImagen(plata, 0, 0));
  p.pulsada = 1;
  const QImage r = PintarPistaBarra(e, p, 17, 120);
  EXPECT_RGB(r, 0, 39, PixelImagen(apretada, 0, 0));
  EXPECT_RGB(r, 0, 40, PixelImagen(plata, 0, 0));
}

TEST(PinturaBarra, ImagenesDibujadasComoSeDescriben) {
  // The pictures the looks rely on: the chevron's rows, the grip's lines, the track's columns.
  const char* filas[6] = {"....X....", "...XXX...", "..XXXXX..", ".XXX.XXX.", "XXX...XXX", ".X.....X."};
  const QImage up = ImagenBarra(QStringLiteral("ArrowUP")), down = ImagenBarra(QStringLiteral("arrowdown"));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) {
      const uint32_t esperado = filas[y][x] == 'X' ? RGBVyr(77, 97, 133) : RGBVyr(255, 0, 255);
      EXPECT_RGB(up, x, y, esperado);
      EXPECT_RGB(down, x, 5 - y, esperado);
    }
  const QImage grip = ImagenBarra(QStringLiteral("Centro_Normal_Blue"));
  EXPECT_RGB(grip, 0, 0, RGBVyr(0xee, 0xf4, 0xfe));
  EXPECT_RGB(grip, 3, 1, RGBVyr(140, 176, 248));
  EXPECT_RGB(grip, 3, 7, RGBVyr(140, 176, 248));
  const QImage fondo = ImagenBarra(QStringLiteral("Fondo_Normal_Blue"));
  EXPECT_RGB(fondo, 0, 29, RGBVyr(0xee, 0xed, 0xe5));
  EXPECT_RGB(fondo, 1, 0, RGBVyr(0xf3, 0xf1, 0xec));
  const QImage cara = ImagenBarra(QStringLiteral("Up_Normal_Blue"));
  EXPECT_RGB(cara, 8, 1, RGBVyr(187, 205, 245));
  EXPECT_RGB(cara, 8, 16, RGBVyr(124, 159, 211));
  EXPECT_RGB(cara, 0, 8, RGBVyr(238, 237, 229));
  // The list's lit pictures are the same ones under their own name.
  EXPECT_EQ(ImagenBarra(QStringLiteral("UP_Vivo_Blue")), ImagenBarra(QStringLiteral("UP_Light_Blue")));
  EXPECT_TRUE(ImagenBarra(QStringLiteral("Up_Normal_Green")).isNull());
}

// ----- The bars themselves -----

TEST(PinturaBarra, LasBarrasPintanConSuReceta) {
  // The text box's bar with the custom look: its track's left edge follows the first line.
  int primera = 0;
  BarraVyr b;
  b.primeraVisible = [&primera] { return primera; };
  b.lineas = [] { return 40; };
  b.lineasVisibles = [] { return 8; };
  b.desplazar = [&primera](int n) { primera += n; };
  b.FijarAspecto(1, 0, RGBVyr(175, 196, 237), RGBVyr(10, 20, 44));
  b.Colocar(30, 150, 21);
  b.resize(22, 150);
  b.Actualizar();
  const int y = b.Rectangulo(BarraVyr::Pista).bottom() - 2;
  EXPECT_RGB(b.grab().toImage(), 1, y, ShadeColor(ColorSistema(ColorSombraBoton), 30, true));
  primera = 12;
  b.SeguirContenido();
  EXPECT_RGB(b.grab().toImage(), 1, y, ShadeColor(RGBVyr(175, 196, 237), -60, true));
  // The list's recipe closes the track on the right too.
  b.FijarDueno(DuenoBarra::Lista);
  EXPECT_RGB(b.grab().toImage(), 21, y, ShadeColor(RGBVyr(175, 196, 237), -60, true));

  // The horizontal control in the flat look: the left arrow's inner frame, the track's top line.
  VyrHScroll h;
  h.setGeometry(0, 0, 150, 17);
  h.FijarPropiedad(QStringLiteral("Appearance"), 2);
  h.SetMax(100);
  h.show();
  h.Redisponer();
  const QImage foto = h.grab().toImage();
  EXPECT_RGB(foto, 2, 5, RGBVyr(145, 166, 200));
  EXPECT_RGB(foto, h.RectPista().left() + 3, 0, RGBVyr(115, 136, 163));
}


TEST(PinturaBarra, CambioDeColorYFilasExtremasDeLasSombras) {
  // The colour shift: every channel moved, blue in proportion on request, clamped by the sign.
  struct Caso {
    uint32_t color;
    int cantidad;
    bool proporcional;
    uint32_t esperado;
  };
  const Caso casos[] = {
      {RGBVyr(100, 150, 200), 20, false, RGBVyr(120, 170, 220)}, {RGBVyr(100, 150, 200), 20, true, RGBVyr(120, 170, 220)},
      {RGBVyr(100, 150, 200), -60, true, RGBVyr(40, 90, 138)},   {RGBVyr(250, 10, 5), 20, false, RGBVyr(255, 30, 25)},
      {RGBVyr(250, 10, 5), -20, false, RGBVyr(230, 0, 0)},       {RGBVyr(255, 255, 255), 30, false, RGBVyr(255, 255, 255)},
      {RGBVyr(0, 0, 0), -10, false, RGBVyr(0, 0, 0)},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoRgb(ShadeColor(c.color, c.cantidad, c.proporcional)), TextoRgb(c.esperado));

  // A face line's shade: step t of K over L, the slope single precision, rounded half to even.
  auto sombra = [](uint32_t base, int K, int L, int t) {
    const float k = static_cast<float>(K) / static_cast<float>(L);
    return ShadeColor(base, static_cast<int>(std::nearbyint(-static_cast<double>(k) * t)), true);
  };
  // The horizontal control's custom look with the default colours: column 18 of a 21 x 21 left
  // arrow (the last face column that its frame leaves visible) in each state.
  const uint32_t C = RGBVyr(160, 184, 233);
  const EstiloBarra propio = EstiloPrueba(DuenoBarra::Horizontal, 1, C);
  const struct {
    int estado, cantidad, K;
    uint32_t esperado;
  } flechas[] = {{PiezaNormal, 20, 50, RGBVyr(142, 166, 203)},
                 {PiezaLuz, 30, 20, RGBVyr(175, 199, 236)},
                 {PiezaPulsada, -10, 50, RGBVyr(112, 136, 179)}};
  for (const auto& f : flechas) {
    EXPECT_EQ(sombra(ShadeColor(C, f.cantidad, false), f.K, 21, 16), f.esperado);
    EXPECT_RGB(Girada(PintarBotonBarra(propio, true, f.estado, 21, 21)), 18, 10, f.esperado);
  }
  // Thumb rows 1 and 18 (row 0 and row 20 lie under the border), 40 long.
  const QImage pulgar = Girada(PintarPulgarBarra(propio, PiezaNormal, 21, 40));
  EXPECT_RGB(pulgar, 5, 1, RGBVyr(171, 195, 244));
  EXPECT_RGB(pulgar, 5, 18, RGBVyr(147, 171, 214));
  // The track's row 1 (j = 19): plain from white by 30 / H, pressed by 60 / H.
  PistaBarra pulsada;
  pulsada.pulsada = 2;
  pulsada.arriba = 10;
  pulsada.abajo = 20;
  const QImage pista = Girada(PintarPistaBarra(propio, pulsada, 21, 60));
  EXPECT_RGB(pista, 40, 1, sombra(RGBVyr(255, 255, 255), 60, 21, 19));
  EXPECT_RGB(pista, 5, 1, sombra(RGBVyr(255, 255, 255), 30, 21, 19));
  // Disabled with the classic system colours: the face from (245, 245, 242) by 20 / W.
  EXPECT_RGB(Girada(PintarBotonBarra(propio, true, PiezaInhabilitada, 21, 21)), 18, 10, RGBVyr(230, 230, 224));

  // The flat look, a 17-high track: row k = 1 (253, 253, 253), row 1 (k = 15) -26 plain and -53
  // in the pressed part left of the thumb.
  const EstiloBarra plano = EstiloPrueba(DuenoBarra::Horizontal, 2, RGBVyr(175, 196, 237), RGBVyr(16, 35, 69));
  pulsada.pulsada = 1;
  pulsada.arriba = 20;
  pulsada.abajo = 30;
  const QImage llana = Girada(PintarPistaBarra(plano, pulsada, 17, 60));
  EXPECT_RGB(llana, 40, 15, RGBVyr(253, 253, 253));
  EXPECT_RGB(llana, 40, 1, RGBVyr(229, 229, 221));
  EXPECT_RGB(llana, 10, 1, RGBVyr(202, 202, 185));
  EXPECT_RGB(llana, 10, 0, RGBVyr(115, 136, 163));
}

// ----- The combo list's pieces, look by look and state by state -----

TEST(PinturaBarra, FlechasDeLaListaPorAspectoYEstado) {
  // WinCustomColor / WinFlatColor (100, 110, 120): frame (40, 50, 83), shadow and inner frame
  // (70, 80, 102); the flat gradient starts white. W = 15, H = 17.
  const uint32_t c = RGBVyr(100, 110, 120), flecha = RGBVyr(10, 20, 44);
  const uint32_t marco = RGBVyr(40, 50, 83), sombra = RGBVyr(70, 80, 102);
  const uint32_t blanco = RGBVyr(255, 255, 255);
  // The flat column gradient of a 15-pixel box: column x darkens by 2 per column from the right.
  auto columna = [&](int x) { return ShadeColor(blanco, -2 * (14 - x), true); };
  struct Caso {
    int aspecto, estado;
    bool arriba;
    int x, y;
    uint32_t esperado;
    const char* que;
  };
  const Caso casos[] = {
      // Custom: row 2 is the state's start colour itself.
      {1, 0, true, 1, 2, RGBVyr(120, 130, 140), "normal start (+20)"},
      {1, 1, true, 1, 2, RGBVyr(130, 140, 150), "hot start (+30)"},
      {1, 2, true, 1, 2, RGBVyr(90, 100, 110), "pressed start (-10)"},
      {1, 2, true, 1, 5, ShadeColor(RGBVyr(90, 100, 110), -9, true), "pressed row 5: nearest(-50/17 x 3)"},
      {1, 1, false, 1, 5, ShadeColor(RGBVyr(130, 140, 150), -4, true), "hot row 5: nearest(-1.5 x 3)"},
      {1, 3, true, 1, 2, kFondoPiezaBarra, "another state: no face"},
      {1, 3, true, 0, 5, marco, "another state: the frame"},
      {1, 3, true, 13, 5, sombra, "another state: the shadow"},
      {1, 3, true, 7, 5, flecha, "another state: the glyph in its own colour"},
      {1, 3, false, 7, 11, flecha, "another state: the down glyph"},
      {1, 0, true, 14, 0, kFondoPiezaBarra, "up: top right pixel left clear"},
      // Flat: the face inside the inner frame, by state.
      {2, 0, true, 5, 5, c, "flat normal face"},
      {2, 1, true, 5, 5, RGBVyr(130, 140, 150), "flat hot face (+30)"},
      {2, 2, true, 5, 5, RGBVyr(90, 100, 110), "flat pressed face (-10)"},
      {2, 3, true, 5, 5, columna(5), "another state: the column gradient, no face"},
      {2, 3, true, 7, 5, flecha, "another state: the glyph in its own colour"},
      {2, 0, true, 14, 5, marco, "right outer edge"},
      {2, 0, true, 0, 5, marco, "left outer edge"},
      {2, 0, true, 2, 5, sombra, "inner frame, left"},
      {2, 0, true, 12, 5, sombra, "inner frame, right"},
      {2, 0, true, 5, 14, sombra, "inner frame, bottom"},
      {2, 0, true, 1, 5, columna(1), "ring column 1"},
      {2, 0, true, 13, 5, columna(13), "ring column W - 2"},
      {2, 0, true, 5, 1, columna(5), "ring row 1"},
      {2, 0, true, 5, 0, marco, "up: top edge"},
      {2, 0, true, 5, 16, columna(5), "up: no bottom edge"},
      {2, 0, false, 5, 0, columna(5), "down: no top edge"},
      {2, 0, false, 5, 16, marco, "down: bottom edge"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const QImage b = PintarBotonBarra(EstiloPrueba(DuenoBarra::Lista, k.aspecto, c, flecha), k.arriba, k.estado, 15, 17);
    EXPECT_RGB(b, k.x, k.y, k.esperado);
  }
  // The flat gradient of a 20-pixel box: columns 19 down to 0.
  const int amounts[20] = {0, -2, -3, -4, -6, -8, -9, -10, -12, -14, -15, -16, -18, -20, -21, -22, -24, -26, -27, -28};
  const QImage ancho = PintarBotonBarra(EstiloPrueba(DuenoBarra::Lista, 2, c, flecha), true, 3, 20, 17);
  for (int x = 1; x <= 18; ++x) EXPECT_RGB(ancho, x, 16, ShadeColor(blanco, amounts[19 - x], true));
  // The Windows look with a theme setting other than the pictures' leaves every piece cleared.
  for (const int getTheme : {2, 5}) {
    SCOPED_TRACE(getTheme);
    EstiloBarra e = EstiloPrueba(DuenoBarra::Lista, 0, c, flecha);
    e.getTheme = getTheme;
    EXPECT_RGB(PintarBotonBarra(e, true, 0, 15, 17), 7, 8, kFondoPiezaBarra);
    EXPECT_RGB(PintarPistaBarra(e, {}, 15, 40), 7, 20, kFondoPiezaBarra);
    EXPECT_RGB(PintarPulgarBarra(e, 0, 15, 40), 7, 20, RGBVyr(192, 192, 255));
  }
}

TEST(PinturaBarra, PistaYPulgarDeLaListaPorAspectoYEstado) {
  // Windows look: each scheme and state takes its own thumb and grip ("Vivo" when lit); the olive
  // scheme shows the blue track.
  const char* esquemas[3] = {"Blue", "Silver", "Olive"};
  const char* estados[3] = {"Normal", "Vivo", "Push"};
  for (int tema = 0; tema < 3; ++tema) {
    EstiloBarra e = EstiloPrueba(DuenoBarra::Lista, 0, 0);
    e.tema = tema;
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE(std::string(esquemas[tema]) + " " + estados[s]);
      const QImage b = ImagenBarra(QStringLiteral("Barra_%1_%2").arg(QLatin1String(estados[s]), QLatin1String(esquemas[tema])));
      const QImage g = ImagenBarra(QStringLiteral("Centro_%1_%2").arg(QLatin1String(estados[s]), QLatin1String(esquemas[tema])));
      ASSERT_EQ(b.size(), QSize(17, 33));
      ASSERT_EQ(g.size(), QSize(7, 8));
      const QImage p = PintarPulgarBarra(e, s, 17, 40);
      EXPECT_RGB(p, 16, 6, PixelImagen(b, 16, 4));  // right edge, body band from row 1
      EXPECT_RGB(p, 16, 39, PixelImagen(b, 16, 32));
      EXPECT_RGB(p, 5, 16, PixelImagen(g, 0, 0));  // grip at (5, 16)
      EXPECT_RGB(p, 11, 23, PixelImagen(g, 6, 7));
    }
    const QImage fondo = ImagenBarra(tema == 1 ? QStringLiteral("Fondo_Normal_Silver") : QStringLiteral("Fondo_Normal_Blue"));
    const QImage t = PintarPistaBarra(e, {}, 17, 120);
    for (int x : {0, 15, 16}) EXPECT_RGB(t, x, 60, PixelImagen(fondo, x, 0)) << esquemas[tema];
  }
  // Custom and flat thumbs, W = 21, H = 40, colour (100, 110, 120), grip colour (10, 20, 44).
  const uint32_t c = RGBVyr(100, 110, 120), agarre = RGBVyr(10, 20, 44);
  const uint32_t marco = RGBVyr(40, 50, 83), sombra = RGBVyr(70, 80, 102), blanco = RGBVyr(255, 255, 255);
  struct Caso {
    int aspecto, estado, x, y;
    uint32_t esperado;
    const char* que;
  };
  const Caso casos[] = {
      {1, 0, 2, 5, RGBVyr(120, 130, 140), "custom normal: column 2 is the start (+20)"},
      {1, 1, 2, 5, RGBVyr(130, 140, 150), "custom hot start (+30)"},
      {1, 2, 2, 5, RGBVyr(90, 100, 110), "custom pressed start (-10)"},
      {1, 1, 10, 5, ShadeColor(RGBVyr(130, 140, 150), -8, true), "custom hot column 10: nearest(-20/21 x 8)"},
      {1, 2, 10, 5, ShadeColor(RGBVyr(90, 100, 110), -11, true), "custom pressed column 10: nearest(-30/21 x 8)"},
      {1, 7, 2, 5, RGBVyr(192, 192, 255), "custom, another state: no face"},
      {1, 7, 0, 5, marco, "custom, another state: the frame"},
      {1, 7, 19, 5, sombra, "custom, another state: the shadow"},
      {1, 0, 5, 39, marco, "custom bottom edge"},
      {1, 0, 5, 38, sombra, "custom shadow row"},
      {2, 0, 5, 5, c, "flat normal face"},
      {2, 1, 5, 5, RGBVyr(130, 140, 150), "flat hot face (+30)"},
      {2, 2, 5, 5, RGBVyr(90, 100, 110), "flat pressed face (-10)"},
      {2, 7, 5, 5, ShadeColor(blanco, -21, true), "flat, another state: the gradient (k = 15)"},
      {2, 7, 8, 17, agarre, "flat, another state: the grip"},
      {2, 0, 0, 5, marco, "flat left edge"},
      {2, 0, 20, 5, marco, "flat right edge"},
      {2, 0, 2, 5, sombra, "flat inner frame, left"},
      {2, 0, 18, 5, sombra, "flat inner frame, right"},
      {2, 0, 10, 0, sombra, "flat inner frame, top"},
      {2, 0, 10, 39, sombra, "flat inner frame, bottom"},
      {2, 0, 1, 5, ShadeColor(blanco, -27, true), "flat ring column 1 (k = 19)"},
      {2, 0, 19, 5, ShadeColor(blanco, -1, true), "flat ring column 19 (k = 1)"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    EXPECT_RGB(PintarPulgarBarra(EstiloPrueba(DuenoBarra::Lista, k.aspecto, c, agarre), k.estado, 21, 40), k.x, k.y,
               k.esperado);
  }
}

TEST(PinturaBarra, CarasDeLasFlechasDeLaLista) {
  // Sample pixels of column 8, rows 1, 8 and 16, of the nine up faces; the down faces share them.
  struct Muestra {
    const char* arriba;
    const char* abajo;
    uint32_t filas[3];
  };
  const Muestra muestras[] = {
      {"Up_Normal_Blue", "Down_Normal_Blue", {RGBVyr(187, 205, 245), RGBVyr(201, 216, 252), RGBVyr(124, 159, 211)}},
      {"UP_Vivo_Blue", "Down_Vivo_Blue", {RGBVyr(152, 177, 228), RGBVyr(210, 234, 254), RGBVyr(100, 143, 209)}},
      {"Up_Push_Blue", "Down_Push_Blue", {RGBVyr(133, 146, 217), RGBVyr(154, 174, 241), RGBVyr(124, 159, 211)}},
      {"Up_Normal_Silver", "Down_Normal_Silver", {RGBVyr(255, 255, 255), RGBVyr(209, 210, 224), RGBVyr(157, 158, 171)}},
      {"Up_Vivo_Silver", "Down_Vivo_Silver", {RGBVyr(255, 255, 255), RGBVyr(226, 227, 240), RGBVyr(91, 102, 101)}},
      {"UP_Push_Silver", "Down_Push_Silver", {RGBVyr(245, 247, 252), RGBVyr(255, 255, 255), RGBVyr(91, 102, 101)}},
      {"Up_Normal_Olive", "Down_Normal_Olive", {RGBVyr(142, 153, 125), RGBVyr(160, 176, 134), RGBVyr(131, 171, 90)}},
      {"Up_Vivo_Olive", "Down_Vivo_Olive", {RGBVyr(157, 171, 119), RGBVyr(198, 211, 155), RGBVyr(132, 173, 92)}},
      {"Up_Push_Olive", "Down_Push_Olive", {RGBVyr(118, 131, 97), RGBVyr(152, 171, 119), RGBVyr(131, 171, 90)}},
  };
  for (const Muestra& m : muestras)
    for (const char* nombre : {m.arriba, m.abajo}) {
      SCOPED_TRACE(nombre);
      const QImage cara = ImagenBarra(QLatin1String(nombre));
      ASSERT_EQ(cara.size(), QSize(17, 17));
      EXPECT_RGB(cara, 8, 1, m.filas[0]);
      EXPECT_RGB(cara, 8, 8, m.filas[1]);
      EXPECT_RGB(cara, 8, 16, m.filas[2]);
      EXPECT_RGB(cara, 0, 8, RGBVyr(238, 237, 229));  // the track's edge colour in column 0
    }
  // The thumb's body row and the silver track's row, as the pictures hold them.
  const uint32_t cuerpo[17] = {0xefefe7, 0xffffff, 0xbdcbf7, 0xcedbff, 0xcedbff, 0xcedbff, 0xc6d7ff, 0xc6d7ff, 0xc6d3ff,
                               0xc6d3ff, 0xc6d3ff, 0xbdd3ff, 0xb5cfff, 0xbdcfff, 0xbdcbf7, 0xffffff, 0x9cb6d6};
  const uint32_t plata[17] = {0xe5e6ee, 0xeceef3, 0xeceff4, 0xeeeff4, 0xeff0f5, 0xf0f1f6, 0xf3f3f7, 0xf4f5f9, 0xf7f7f9,
                              0xf8f8fb, 0xf9f9fb, 0xf9f9fb, 0xfafafd, 0xfbfbfe, 0xfbfbfe, 0xfbfbfe, 0xe5e6ee};
  auto hex = [](uint32_t v) { return RGBVyr((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff); };
  const QImage barra = ImagenBarra(QStringLiteral("Barra_Normal_Blue"));
  const QImage fondo = ImagenBarra(QStringLiteral("Fondo_Normal_Silver"));
  for (int x = 0; x < 17; ++x) {
    for (int y : {3, 16, 29}) EXPECT_RGB(barra, x, y, hex(cuerpo[x]));
    for (int y : {0, 29}) EXPECT_RGB(fondo, x, y, hex(plata[x]));
  }
  // The blue grip's rows: light ones end in a paler pixel, dark ones start with one.
  const QImage grip = ImagenBarra(QStringLiteral("Centro_Normal_Blue"));
  ASSERT_EQ(grip.size(), QSize(7, 8));
  const uint32_t par[7] = {0xeef4fe, 0xeef4fe, 0xeef4fe, 0xeef4fe, 0xeef4fe, 0xeef4fe, 0xbad1fc};
  const uint32_t impar[7] = {0xc8d6fb, 0x8cb0f8, 0x8cb0f8, 0x8cb0f8, 0x8cb0f8, 0x8cb0f8, 0x8cb0f8};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_RGB(grip, x, y, hex(y % 2 == 0 ? par[x] : impar[x]));
  // The three blue grips are one picture.
  EXPECT_EQ(ImagenBarra(QStringLiteral("Centro_Vivo_Blue")), ImagenBarra(QStringLiteral("Centro_Normal_Blue")));
  EXPECT_EQ(ImagenBarra(QStringLiteral("Centro_Push_Blue")), ImagenBarra(QStringLiteral("Centro_Normal_Blue")));
}

}  // namespace
}  // namespace cimbra
