/*
 * Paints one spin button, up or down, with its top left corner at the painter's origin. The
 * painter is first given a white ground, then the appearance picks the way: 0 builds face and
 * arrow from pictures in a separate image and copies it over, 1 draws bevel and arrow straight on
 * the painter with lines. States are 0 normal, 1 hot and 2 pressed. Nothing is kept between calls;
 * the whole look arrives in AspectoGiro.
 */
#include "controls/double/PinturaGiro.h"

#include <QImage>
#include <QString>

#include "controls/base/PinturaBarra.h"
#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

// The line calls here count on the end point being left out: x to x + 1 is a single dot, and a
// line up to W ends in column W - 1.
void Pixel(QPainter& p, int x, int y, uint32_t c) { DrawLine(p, x, y, x + 1, y, c); }

// The face pictures by scheme and state, as each box spells them (names match without regard
// to case): the up faces, the real-number box's down faces, the integer box's, the date box's.
const char* const kArriba[3][3] = {{"Up_Normal_Blue", "Up_Hot_Blue", "Up_Press_Blue"},
                                   {"Up_Normal_Silver", "Up_Hot_Silver", "Up_Press_Silver"},
                                   {"Up_Normal_Olive", "Up_Hot_Olive", "Up_Press_Olive"}};
// The row is the scheme and the column the state, as in the table above: [1][2] is
// down_Press_Silver.
const char* const kAbajo[3][3] = {{"down_Normal_Blue", "down_Hot_Blue", "down_Press_Blue"},
                                  {"down_Normal_Silver", "down_Hot_Silver", "down_Press_Silver"},
                                  {"down_Normal_Olive", "down_Hot_Olive", "down_Press_Olive"}};
const char* const kAbajoFecha[3][3] = {{"fecha_down_Normal_Blue", "fecha_down_Hot_Blue", "fecha_down_Press_Blue"},
                                       {"fecha_down_Normal_Silver", "fecha_down_Hot_Silver", "fecha_down_Press_Silver"},
                                       {"fecha_down_Normal_Olive", "fecha_down_Hot_Olive", "fecha_down_Press_Olive"}};
const char* const kAbajoEntero[3][3] = {{"Down_Normal_Blue", "Down_Hot_Blue", "Down_Press_Blue"},
                                        {"Down_Normal_Silver", "Down_Hot_Silver", "Down_Press_Silver"},
                                        {"Down_Normal_Olive", "Down_Hot_Olive", "Down_Press_Olive"}};

// The colour-scheme look from the spin pictures: the face in nine copies (the edges kept, the
// inside stretched), then the scheme's arrow one row below the middle. The up button's bottom
// edge starts a column in and stops a column short; the down button's spans the width.
void BotonEsquema(QImage& d, bool arriba, int estado, const AspectoGiro& a) {
  const int W = d.width(), H = d.height();
  // The integer box's table wins when both entero and fecha are set; an up button uses the same
  // table in every box. The indexes are not checked here: the caller must pass a scheme and a
  // state from 0 to 2.
  const auto& tabla = arriba ? kArriba : a.entero ? kAbajoEntero : a.fecha ? kAbajoFecha : kAbajo;
  const QImage cara = ImagenGiro(QLatin1String(tabla[a.tema][estado]));
  // Without a face picture the white ground stays and the arrow is still drawn.
  if (!cara.isNull()) {
    const int bw = cara.width(), bh = cara.height();
    const QRect bordeInferior = arriba ? QRect(1, bh - 3, bw - 3, 3) : QRect(1, bh - 3, bw - 4, 3);
    // Each pair is a target in the button, then its source in the picture. The targets overlap, so
    // the wide middle comes first and edges and corners follow. With W = 20 and H = 12 the middle
    // takes columns 0 to 18 from row 1 down, and the right edge then takes columns 18 and 19.
    CopiarTrozos(d, cara,
                 {{{0, 1, W - 1, H - 1}, {2, 4, bw - 4, bh - 6}},
                  {{0, 0, W - 1, 2}, {1, 0, bw - 3, 2}},
                  {arriba ? QRect(1, H - 2, W - 2, 3) : QRect(0, H - 2, W - 1, 3), bordeInferior},
                  {{0, 1, 2, H - 1}, {0, 3, 2, bh - 6}},
                  {{W - 2, 1, 2, H - 1}, {bw - 2, 3, 2, bh - 6}},
                  {{0, 0, 2, 2}, {0, 0, 2, 2}},
                  {{W - 2, 0, 2, 2}, {bw - 2, 0, 2, 2}},
                  {{0, H - 1, 2, 2}, {0, bh - 2, 2, 2}},
                  {{W - 2, H - 1, 2, 2}, {bw - 2, bh - 2, 2, 2}}});
  }
  // Disabled is tested first, so an olive button loses its own arrow when disabled. Schemes 0 and
  // 1 share the plain arrow.
  const char* nombre = !a.habilitado ? (arriba ? "ArrowUPDisabled" : "ArrowDownDisabled")
                       : a.tema == 2  ? (arriba ? "ArrowUPOlive" : "ArrowDownOlive")
                                      : (arriba ? "ArrowUP" : "ArrowDown");
  const QImage flecha = ImagenGiro(QLatin1String(nombre));
  if (flecha.isNull()) return;
  const int fw = flecha.width(), fh = flecha.height();
  // With W = 17, H = 11 and an arrow of 7 by 4, the arrow lands at x = 5 and y = 3 + 1 = 4.
  CopiarImagen(d, {(W - fw) / 2, (H - fh) / 2 + 1, fw, fh}, flecha, flecha.rect(), true);
}

// The arrow drawn with lines around the centre (W \ 2, H \ 2).
void FlechaLineas(QPainter& p, int W, int H, bool arriba, uint32_t c) {
  const int cx = W / 2, cy = H / 2;
  if (arriba) {
    // With W = 15 and H = 10 the centre is (7, 5): the tip is at row 3 in column 7, and the feet
    // reach columns 4 and 10 at row 6. The middle column stops at row 5, which leaves a notch
    // underneath.
    DrawLine(p, cx, cy - 2, cx, cy + 1, c);
    DrawLine(p, cx - 1, cy - 1, cx - 1, cy + 2, c);
    DrawLine(p, cx + 1, cy - 1, cx + 1, cy + 2, c);
    DrawLine(p, cx - 2, cy, cx - 2, cy + 2, c);
    DrawLine(p, cx + 2, cy, cx + 2, cy + 2, c);
    Pixel(p, cx - 3, cy + 1, c);
    Pixel(p, cx + 3, cy + 1, c);
  } else {
    // The mirror image, drawn from the tip upwards: it fills the same four rows, cy - 2 to cy + 1,
    // with the tip now at the bottom.
    DrawLine(p, cx, cy + 1, cx, cy - 2, c);
    DrawLine(p, cx - 1, cy, cx - 1, cy - 3, c);
    DrawLine(p, cx + 1, cy, cx + 1, cy - 3, c);
    DrawLine(p, cx - 2, cy - 1, cx - 2, cy - 3, c);
    DrawLine(p, cx + 2, cy - 1, cx + 2, cy - 3, c);
    Pixel(p, cx - 3, cy - 2, c);
    Pixel(p, cx + 3, cy - 2, c);
  }
}

void Boton3D(QPainter& p, int W, int H, int estado, const AspectoGiro& a) {
  // With its own colour the button takes every shade from edit3D; otherwise the system colours
  // serve.
  const bool propio = a.colorPropio;
  const uint32_t E = a.edit3D;
  const uint32_t cara = ColorSistema(ColorCaraBoton), sombra = ColorSistema(ColorSombraBoton),
                 luz = ColorSistema(ColorLuzBoton), texto = ColorSistema(ColorTextoBoton);
  auto sh = [](uint32_t c, int n) { return ShadeColor(c, n, false); };
  auto relleno = [&](uint32_t c) {
    for (int y = 0; y <= H; ++y) DrawLine(p, 0, y, W, y, c);
  };
  auto contorno = [&](uint32_t c) {
    DrawLine(p, 0, 0, W - 1, 0, c);
    DrawLine(p, 0, 0, 0, H - 1, c);
    DrawLine(p, 0, H - 1, W, H - 1, c);
    DrawLine(p, W - 1, 0, W - 1, H, c);
  };
  // A ring one pixel inside the outline, not a fill: the middle keeps what was there before.
  auto interior = [&](uint32_t c) {
    DrawLine(p, 1, 1, W - 2, 1, c);
    DrawLine(p, 1, 1, 1, H - 2, c);
    DrawLine(p, 1, H - 2, W - 1, H - 2, c);
    DrawLine(p, W - 2, 1, W - 2, H - 1, c);
  };
  // Any other state draws no face, though the caller still adds the arrow.
  if (estado < 0 || estado > 2) return;
  // Only pressed changes the face; hot looks like normal in every style here.
  const bool pulsado = estado == 2;
  switch (a.estilo3D) {
    case 0:
    case 1:
    case 2:
    case 6: {
      // Pressing swaps the two edge colours. With an own colour the top and left go from shade 90
      // to -70, and the bottom and right the other way, so the button seems to sink.
      relleno(propio ? E : cara);
      const uint32_t claro = propio ? sh(E, 90) : luz, oscuro = propio ? sh(E, -70) : sombra;
      const uint32_t c1 = pulsado ? oscuro : claro, c2 = pulsado ? claro : oscuro;
      DrawLine(p, 1, 1, W - 2, 1, c1);
      DrawLine(p, 1, 1, 1, H - 2, c1);
      DrawLine(p, 0, H - 1, W, H - 1, c2);
      DrawLine(p, W - 1, 0, W - 1, H, c2);
      break;
    }
    case 3:
      // No fill in this style: the white laid down by the caller shows inside the outline.
      contorno(propio ? sh(E, -120) : texto);
      if (pulsado) interior(propio ? sh(E, -20) : cara);
      break;
    case 4: {
      relleno(propio ? E : cara);
      if (pulsado)
        for (int y = 1; y <= H - 2; ++y) DrawLine(p, 1, y, W - 1, y, propio ? sh(E, -20) : sh(cara, -20));
      // The light edge is the same pressed or not; only the inside darkens, by 20.
      const uint32_t c = propio ? sh(E, 90) : luz;
      DrawLine(p, 1, 1, W - 1, 1, c);
      DrawLine(p, 1, 1, 1, H - 1, c);
      DrawLine(p, 1, H - 2, W, H - 2, c);
      DrawLine(p, W - 1, 1, W - 1, H - 1, c);
      break;
    }
    case 5:
      contorno(pulsado ? (propio ? sh(E, -90) : sh(sombra, -20)) : (propio ? sh(E, -70) : sombra));
      interior(pulsado ? (propio ? sh(E, -20) : sh(cara, -20)) : (propio ? E : cara));
      break;
    default: break;
  }
}

}  // namespace

void PintarBotonGiro(QPainter& p, int W, int H, bool arriba, int estado, const AspectoGiro& a) {
  // This white is what remains for an appearance other than 0 or 1, and wherever a branch below
  // returns early.
  p.fillRect(0, 0, W, H, Qt::white);
  if (a.appearance == 0) {
    // Without the platform's visual styles a disabled button keeps its scheme's normal face,
    // with the scheme's grey arrow.
    AspectoGiro e = a;
    // A scheme outside 0 to 2 would overrun the picture tables: an enabled button stops here, a
    // disabled one falls back to scheme 0.
    if (e.tema < 0 || e.tema > 2) {
      if (e.habilitado) return;
      e.tema = 0;
    }
    // A disabled button drops its state, so a pressed one (2) in scheme 1 shows Up_Normal_Silver
    // if it points up. An enabled one is painted only when getTheme is 1.
    if (!e.habilitado) estado = 0;
    else if (e.getTheme != 1 || estado < 0 || estado > 2) return;
    if (W <= 0 || H <= 0) return;
    QImage boton(W, H, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it needs its own white ground before the pieces go
    // in.
    boton.fill(Qt::white);
    BotonEsquema(boton, arriba, estado, e);
    p.drawImage(0, 0, boton);
  } else if (a.appearance == 1) {
    Boton3D(p, W, H, estado, a);
    // Disabling greys just the arrow in this look; the face still follows estado.
    FlechaLineas(p, W, H, arriba, a.habilitado ? a.flecha : ColorSistema(ColorTextoGris));
  }
}

}  // namespace cimbra
