/*
 * Paints a combo box's drop button in one of three looks and three pointer states, with a separate
 * disabled appearance. DibujeDrop clears the area, then picks the look: the Windows one is
 * assembled from pictures in a temporary image, while the custom and flat ones draw lines straight
 * onto the caller's painter. CaraDrop chooses the face picture, and both line-drawn looks finish
 * with the same arrow glyph. Colours and settings arrive in AspectoDrop, and no state is kept here
 * between calls.
 */
#include "controls/combo/PinturaCombo.h"

#include <cmath>

#include "controls/base/PinturaBarra.h"
#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

void PixelDrop(QPainter& p, int x, int y, uint32_t c) { DrawLine(p, x, y, x + 1, y, c); }

// Under the default rounding mode, halves go to the even neighbour: -1.5 gives -2, but -4.5 gives
// -4.
int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }

// The glyph of the drawn looks: seven columns and two pixels around (W \ 2, H \ 2).
void GlifoDibujado(QPainter& p, int W, int H, uint32_t c) {
  // Each column outward starts one row higher, so the shape points down. On a 21 x 19 button the
  // centre is (10, 9) and the middle column starts at row 10.
  const int cx = W / 2, cy = H / 2;
  DrawLine(p, cx, cy + 1, cx, cy + 4, c);
  DrawLine(p, cx - 1, cy, cx - 1, cy + 3, c);
  DrawLine(p, cx + 1, cy, cx + 1, cy + 3, c);
  DrawLine(p, cx - 2, cy - 1, cx - 2, cy + 2, c);
  DrawLine(p, cx + 2, cy - 1, cx + 2, cy + 2, c);
  DrawLine(p, cx - 3, cy - 2, cx - 3, cy + 1, c);
  DrawLine(p, cx + 3, cy - 2, cx + 3, cy + 1, c);
  PixelDrop(p, cx - 4, cy - 1, c);
  PixelDrop(p, cx + 4, cy - 1, c);
}

void DropPropio(QPainter& p, int W, int H, int estado, const AspectoDrop& a) {
  // Disabled, the caller's two colours are ignored: the base is the button shadow shaded twice and
  // the arrow the same shadow shaded once.
  const uint32_t base = a.habilitado ? a.color : ShadeColor(ShadeColor(a.sombraBoton, 30, false), 30, false);
  const uint32_t glifo = a.habilitado ? a.flecha : ShadeColor(a.sombraBoton, 30, false);
  const int desplazamiento[3] = {a.habilitado ? 20 : 60, a.habilitado ? 30 : 70, a.habilitado ? -10 : 30};
  const uint32_t marco = ShadeColor(base, -60, true);
  const uint32_t sombra = a.habilitado ? ShadeColor(base, -30, true) : base;
  // The check keeps the table index in range and the division below away from zero. Any other
  // state skips the gradient but still gets frame and arrow.
  if (estado >= 0 && estado <= 2 && H > 0) {
    const uint32_t inicio = ShadeColor(base, desplazamiento[estado], false);
    const float g = 50.0f / static_cast<float>(H);
    for (int i = 1; i <= H; ++i) {
      // Row 2 has the unshifted start colour. With H = 19, row 19 is shifted by -45 in the normal
      // and pressed states; the hot state falls a fixed 1.5 a row, whatever the height, reaching
      // -26 there.
      const int cantidad = estado == 1 ? Cercano(-1.5 * (i - 2)) : Cercano(-g * static_cast<float>(i - 2));
      DrawLine(p, 0, i, W, i, ShadeColor(inicio, cantidad, true));
    }
  }
  // The edges go over the gradient, so they must be drawn after it.
  DrawLine(p, 0, 0, W - 1, 0, marco);
  DrawLine(p, 0, H - 1, W, H - 1, marco);
  DrawLine(p, 0, 1, 0, H - 1, marco);
  DrawLine(p, W - 1, 1, W - 1, H - 1, marco);
  DrawLine(p, 1, H - 2, W - 1, H - 2, sombra);
  DrawLine(p, W - 2, 1, W - 2, H - 1, sombra);
  GlifoDibujado(p, W, H, glifo);
}

void DropPlano(QPainter& p, int W, int H, int estado, const AspectoDrop& a) {
  const uint32_t inhabilitado = RGBVyr(235, 235, 228);
  const uint32_t base = a.habilitado ? a.color : ShadeColor(inhabilitado, 60, false);
  const uint32_t glifo = a.habilitado ? a.flecha : ShadeColor(a.sombraBoton, 30, false);
  const uint32_t inicio = a.habilitado ? ShadeColor(base, 150, false) : inhabilitado;
  const uint32_t caras[3] = {a.habilitado ? base : inhabilitado,
                             a.habilitado ? ShadeColor(base, 30, false) : inhabilitado,
                             a.habilitado ? ShadeColor(base, -10, false) : inhabilitado};
  if (W > 0) {
    // The gradient runs sideways from the right edge, which has no shift. With W = 21, column 0
    // gets -29.
    const float g = 30.0f / static_cast<float>(W);
    for (int x = W - 1; x >= 0; --x)
      DrawLine(p, x, 0, x, H, ShadeColor(inicio, Cercano(-g * static_cast<float>(W - 1 - x)), true));
  }
  // The face starts two pixels in, so the gradient stays visible between the outer frame and the
  // inner one.
  if (estado >= 0 && estado <= 2)
    for (int y = 2; y <= H - 2; ++y) DrawLine(p, 2, y, W - 2, y, caras[estado]);
  const uint32_t marco = ShadeColor(base, -60, true), interior = ShadeColor(base, -30, true);
  DrawLine(p, 0, 0, W, 0, marco);
  DrawLine(p, 0, 0, 0, H, marco);
  DrawLine(p, W - 1, 0, W - 1, H, marco);
  DrawLine(p, 2, 2, W - 2, 2, interior);
  DrawLine(p, 2, 2, 2, H - 2, interior);
  DrawLine(p, W - 3, 2, W - 3, H - 2, interior);
  DrawLine(p, 2, H - 2, W - 2, H - 2, interior);
  GlifoDibujado(p, W, H, glifo);
}

}  // namespace

QImage CaraDrop(int xpTheme, int estado) {
  static const char* const caras[3][3] = {{"Drop_Normal_Blue", "Drop_Hot_Blue", "Drop_Press_Blue"},
                                          {"Drop_Normal_Silver", "Drop_Hot_Silver", "Drop_Press_Silver"},
                                          {"Drop_Normal_Olive", "Drop_Hot_Olive", "Drop_Press_Olive"}};
  // The scheme is checked even for state 3, whose picture is the same for all schemes, so a
  // disabled button with an unknown scheme gets no face.
  if (xpTheme < 0 || xpTheme > 2 || estado < 0 || estado > 3) return QImage();
  if (estado == 3) return ImagenBarra(QStringLiteral("Drop_Disabled"));
  return ImagenBarra(QLatin1String(caras[xpTheme][estado]));
}

void DibujeDrop(QPainter& p, int W, int H, int estado, const AspectoDrop& a) {
  p.fillRect(0, 0, W, H, ColorQt(kFondoDrop));
  if (W <= 0 || H <= 0) return;
  switch (a.appearance) {
    case 0: {
      if (a.winGetTheme != 1) break;
      QImage boton(W, H, QImage::Format_RGB32);
      boton.fill(ColorQt(kFondoDrop));
      // Disabled, the pointer state is ignored and state 3 is asked for instead.
      const bool conCara = (estado >= 0 && estado <= 2) || !a.habilitado;
      const QImage cara = conCara ? CaraDrop(a.xpTheme, a.habilitado ? estado : 3) : QImage();
      if (!cara.isNull()) {
        // Nine copies: the corners kept, the bands stretched along their edge, the inside both
        // ways; the top band covers the interior's first two rows.
        const int bw = cara.width(), bh = cara.height();
        // The order matters: the interior reaches row H - 2, which the bottom band then covers. A
        // 17 x 19 face on a 21 x 19 button has its 13 x 13 inside stretched to 17 x 16.
        CopiarTrozos(boton, cara,
                     {{{2, 2, W - 4, H - 3}, {2, 4, bw - 4, bh - 6}},
                      {{2, 0, W - 4, 4}, {2, 0, bw - 4, 4}},
                      {{2, H - 2, W - 4, 2}, {2, bh - 2, bw - 4, 2}},
                      {{0, 2, 2, H - 3}, {0, 2, 2, bh - 4}},
                      {{W - 2, 2, 2, H - 3}, {bw - 2, 2, 2, bh - 4}},
                      {{0, 0, 2, 2}, {0, 0, 2, 2}},
                      {{0, H - 2, 2, 2}, {0, bh - 2, 2, 2}},
                      {{W - 2, 0, 2, 2}, {bw - 2, 0, 2, 2}},
                      {{W - 2, H - 2, 2, 2}, {bw - 2, bh - 2, 2, 2}}});
      }
      // The arrow does not depend on the face: a disabled button gets one under any scheme, an
      // enabled one only under schemes 0 to 2.
      if (!a.habilitado || (a.xpTheme >= 0 && a.xpTheme <= 2)) {
        const char* nombre = !a.habilitado ? "ArrowDisabled" : a.xpTheme == 2 ? "ArrowOlive" : "ArrowNormal";
        const QImage glifo = ImagenBarra(QLatin1String(nombre));
        // One row below the middle.
        const int gw = glifo.width(), gh = glifo.height();
        if (!glifo.isNull()) CopiarImagen(boton, {(W - gw) / 2, (H - gh) / 2 + 1, gw, gh}, glifo, glifo.rect(), true);
      }
      p.drawImage(0, 0, boton);
      break;
    }
    case 1: DropPropio(p, W, H, estado, a); break;
    case 2: DropPlano(p, W, H, estado, a); break;
    default: break;
  }
}

}  // namespace cimbra
