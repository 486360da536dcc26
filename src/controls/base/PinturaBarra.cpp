/*
 * Paints the arrows, track and thumb of a scroll bar into images, in a look made of pictures
 * (aspecto 0), a shaded custom look (1) and a flat look (2), with small differences for each owner
 * of the bar. The button, track and thumb entry points fill a Lienzo with the piece's background,
 * pick a painter by owner and aspecto, and return an image of the size asked for. The picture look
 * stretches parts of resource PNGs through CopiarImagen; the other two draw lines in shades of the
 * face colour. The horizontal control's picture look is painted on a canvas with its sides swapped
 * and transposed at the end. Painters cover what is already there, so the order of copies and
 * lines decides what is seen.
 */
#include "controls/base/PinturaBarra.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

// Rounds with the current floating-point mode, by default halves to the even neighbour: 0.5 gives
// 0, 1.5 gives 2 and 2.5 gives 2. Gradient steps therefore do not come out evenly spaced.
int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }
// Slopes such as 30 / W are single-precision values.
int Paso(float pendiente, int k) { return Cercano(static_cast<double>(pendiente * static_cast<float>(k))); }

// qRgb sets the alpha to 255, so pixels written through here are opaque.
QRgb Qrgb(uint32_t c) { return qRgb(RojoDe(c), VerdeDe(c), AzulDe(c)); }

// Axis lines as the platform draws them: from the first point up to the last, left out.
class Lienzo {
 public:
  // A negative size becomes 0; the canvas is then empty and Pixel finds no point inside it.
  Lienzo(int W, int H, uint32_t fondo) : img_(std::max(W, 0), std::max(H, 0), QImage::Format_RGB32) {
    img_.fill(Qrgb(fondo));
  }
  // Clips to the canvas. The painters rely on it: several gradients run one row or column past the
  // edge, and glyphs on a tiny button may stick out.
  void Pixel(int x, int y, uint32_t c) {
    if (img_.rect().contains(x, y)) img_.setPixel(x, y, Qrgb(c));
  }
  // Handles horizontal and vertical lines in either direction; a slanted one draws nothing. The
  // second point is left out: from x 0 to 3 paints 0, 1, 2, and from 3 to 0 paints 3, 2, 1. Equal
  // points paint nothing.
  void Linea(int x1, int y1, int x2, int y2, uint32_t c) {
    if (y1 == y2) {
      // The bounds are widened to hold both directions, and the test inside drops the end point
      // when the two points coincide.
      for (int x = std::min(x1, x2 + 1); x <= std::max(x1, x2 - 1); ++x)
        if (x != x2) Pixel(x, y1, c);
    } else if (x1 == x2) {
      for (int y = std::min(y1, y2 + 1); y <= std::max(y1, y2 - 1); ++y)
        if (y != y2) Pixel(x1, y, c);
    }
  }
  // The canvas's own image, not a copy, so that CopiarImagen can paint straight into it; the
  // reference lasts as long as the Lienzo.
  QImage& Imagen() { return img_; }
  int W() const { return img_.width(); }
  int H() const { return img_.height(); }

 private:
  QImage img_;
};

// True for the two scroll-bar controls, vertical and horizontal, which share a white background
// and their own disabled arrows; false for the text box and the list.
bool EsControl(DuenoBarra d) { return d == DuenoBarra::Control || d == DuenoBarra::Horizontal; }

// The pictures' names as each owner spells them (the lookup ignores case); [scheme][state] with
// the schemes blue, silver, olive and the states normal, lit, pushed.
struct NombresBarra {
  // The up button; on the horizontal control, the left one.
  const char* arriba[3][3];
  // The down button; on the horizontal control, the right one.
  const char* abajo[3][3];
  const char* barra[3][3];
  // The grip drawn in the middle of a thumb that is long enough.
  const char* centro[3][3];
  // Indexed by scheme alone, as is fondoPulsado, which covers the part of the track being pressed.
  const char* fondo[3];
  const char* fondoPulsado[3];
  const char* inhabilitado[2];  // up, down
  // Indexed by VarianteFlecha, not by scheme.
  const char* flechaArriba[3];  // blue and silver, olive, disabled
  const char* flechaAbajo[3];
};

// The text box and the vertical control.
constexpr NombresBarra kNombresTexto = {
    {{"Up_Normal_Blue", "UP_Light_Blue", "Up_Push_Blue"},
     {"Up_Normal_Silver", "Up_Light_Silver", "UP_Push_Silver"},
     {"Up_Normal_Olive", "Up_Light_Olive", "Up_Push_Olive"}},
    {{"Down_Normal_Blue", "Down_Light_Blue", "Down_Push_Blue"},
     {"Down_Normal_Silver", "Down_Light_Silver", "Down_Push_Silver"},
     {"Down_Normal_Olive", "Down_Light_Olive", "Down_Push_Olive"}},
    {{"Barra_Normal_Blue", "Barra_Light_Blue", "Barra_Push_Blue"},
     {"Barra_Normal_Silver", "Barra_Light_Silver", "Barra_Push_Silver"},
     {"Barra_Normal_Olive", "Barra_Light_Olive", "Barra_Push_Olive"}},
    {{"Centro_Normal_Blue", "Centro_Light_Blue", "Centro_Push_Blue"},
     {"Centro_Normal_Silver", "Centro_Light_Silver", "Centro_Push_Silver"},
     {"Centro_Normal_Olive", "Centro_Light_Olive", "Centro_Push_Olive"}},
    {"Fondo_Normal_Blue", "Fondo_Normal_Silver", "Fondo_Normal_Olive"},
    {"Fondo_Push_Blue", "Fondo_Push_Silver", "Fondo_Push_Olive"},
    {"Up_Disabled_Blue", "Down_Disabled_Blue"},
    {"ArrowUP", "ArrowUpOlive", "ArrowUpDisabled"},
    {"ArrowDown", "ArrowDownOlive", "ArrowDownDisabled"},
};

// The combo's list: "Vivo" for the lit state; the olive scheme takes the blue track, pressed too.
constexpr NombresBarra kNombresLista = {
    {{"Up_Normal_Blue", "UP_Vivo_Blue", "Up_Push_Blue"},
     {"Up_Normal_Silver", "Up_Vivo_Silver", "UP_Push_Silver"},
     {"Up_Normal_Olive", "Up_Vivo_Olive", "Up_Push_Olive"}},
    {{"Down_Normal_Blue", "Down_Vivo_Blue", "Down_Push_Blue"},
     {"Down_Normal_Silver", "Down_Vivo_Silver", "Down_Push_Silver"},
     {"Down_Normal_Olive", "Down_Vivo_Olive", "Down_Push_Olive"}},
    {{"Barra_Normal_Blue", "Barra_Vivo_Blue", "Barra_Push_Blue"},
     {"Barra_Normal_Silver", "Barra_Vivo_Silver", "Barra_Push_Silver"},
     {"Barra_Normal_Olive", "Barra_Vivo_Olive", "Barra_Push_Olive"}},
    {{"Centro_Normal_Blue", "Centro_Vivo_Blue", "Centro_Push_Blue"},
     {"Centro_Normal_Silver", "Centro_Vivo_Silver", "Centro_Push_Silver"},
     {"Centro_Normal_Olive", "Centro_Vivo_Olive", "Centro_Push_Olive"}},
    {"Fondo_Normal_Blue", "Fondo_Normal_Silver", "Fondo_Normal_Blue"},
    {"Fondo_Push_Blue", "Fondo_Push_Silver", "Fondo_Push_Blue"},
    {"Up_Disabled_Blue", "Down_Disabled_Blue"},
    {"ArrowUP", "ArrowUpOlive", "ArrowUpDisabled"},
    {"ArrowDown", "ArrowDownOlive", "ArrowDownDisabled"},
};

// The horizontal control, in capitals.
constexpr NombresBarra kNombresHorizontal = {
    {{"UP_NORMAL_BLUE", "UP_LIGHT_BLUE", "UP_PUSH_BLUE"},
     {"UP_NORMAL_SILVER", "UP_LIGHT_SILVER", "UP_PUSH_SILVER"},
     {"UP_NORMAL_OLIVE", "UP_LIGHT_OLIVE", "UP_PUSH_OLIVE"}},
    {{"DOWN_NORMAL_BLUE", "DOWN_LIGHT_BLUE", "DOWN_PUSH_BLUE"},
     {"DOWN_NORMAL_SILVER", "DOWN_LIGHT_SILVER", "DOWN_PUSH_SILVER"},
     {"DOWN_NORMAL_OLIVE", "DOWN_LIGHT_OLIVE", "DOWN_PUSH_OLIVE"}},
    {{"BARRA_NORMAL_BLUE", "BARRA_LIGHT_BLUE", "BARRA_PUSH_BLUE"},
     {"BARRA_NORMAL_SILVER", "BARRA_LIGHT_SILVER", "BARRA_PUSH_SILVER"},
     {"BARRA_NORMAL_OLIVE", "BARRA_LIGHT_OLIVE", "BARRA_PUSH_OLIVE"}},
    {{"CENTRO_NORMAL_BLUE", "CENTRO_LIGHT_BLUE", "CENTRO_PUSH_BLUE"},
     {"CENTRO_NORMAL_SILVER", "CENTRO_LIGHT_SILVER", "CENTRO_PUSH_SILVER"},
     {"CENTRO_NORMAL_OLIVE", "CENTRO_LIGHT_OLIVE", "CENTRO_PUSH_OLIVE"}},
    {"FONDO_NORMAL_BLUE", "FONDO_NORMAL_SILVER", "FONDO_NORMAL_OLIVE"},
    {"FONDO_PUSH_BLUE", "FONDO_PUSH_SILVER", "FONDO_PUSH_OLIVE"},
    {"UP_DISABLED_BLUE", "DOWN_DISABLED_BLUE"},
    {"ARROWUP", "ARROWUPOLIVE", "ARROWUPDISABLED"},
    {"ARROWDOWN", "ARROWDOWNOLIVE", "ARROWDOWNDISABLED"},
};

// The text box and the vertical control both fall through to kNombresTexto.
const NombresBarra& Nombres(DuenoBarra d) {
  return d == DuenoBarra::Lista ? kNombresLista : d == DuenoBarra::Horizontal ? kNombresHorizontal : kNombresTexto;
}

// Guards the [scheme][state] tables: the disabled state and unknown schemes have no entry and must
// not be used as an index.
bool EnTabla(int tema, int estado) { return tema >= 0 && tema <= 2 && estado >= 0 && estado <= 2; }

// A picture of a scheme and state from a [scheme][state] table; none outside the table.
QImage Imagen(const char* const (&tabla)[3][3], int tema, int estado) {
  // A null image tells the painter to stop, which leaves what was painted so far.
  return EnTabla(tema, estado) ? ImagenBarra(QLatin1String(tabla[tema][estado])) : QImage();
}

// The horizontal bar's pictures lie on their side.
QImage ImagenH(const char* nombre) {
  // Keeps the transposed copies, so the pixel-by-pixel turn is done once per picture. A name that
  // did not load is kept as a null image and is not tried again.
  static QHash<QString, QImage> cache;
  const QString clave = QString::fromLatin1(nombre).toLower();
  auto it = cache.find(clave);
  if (it == cache.end()) {
    const QImage v = ImagenBarra(clave);
    it = cache.insert(clave, v.isNull() ? v : Traspuesta(v));
  }
  return it.value();
}

QImage ImagenH(const char* const (&tabla)[3][3], int tema, int estado) {
  return EnTabla(tema, estado) ? ImagenH(tabla[tema][estado]) : QImage();
}

// The arrow picture: disabled, olive (white) or the blue and silver one.
int VarianteFlecha(bool inhabilitado, int tema) { return inhabilitado ? 2 : tema >= 2 ? 1 : 0; }

// The chevron of the custom and flat buttons: nine pixels wide, three thick, its point at
// cy - 3 (up) or cy + 3 (down).
void Chevron(Lienzo& l, bool arriba, uint32_t c) {
  // With cx = cy = 8 the up glyph has its centre column on rows 5 to 7, the next columns on 6 to
  // 8, then 7 to 9 and 8 to 10, and a single pixel at each tip on row 9. The down glyph is its
  // mirror image about row cy.
  const int cx = l.W() / 2, cy = l.H() / 2;
  if (arriba) {
    l.Linea(cx, cy - 3, cx, cy, c);
    for (int x : {cx - 1, cx + 1}) l.Linea(x, cy - 2, x, cy + 1, c);
    for (int x : {cx - 2, cx + 2}) l.Linea(x, cy - 1, x, cy + 2, c);
    for (int x : {cx - 3, cx + 3}) l.Linea(x, cy, x, cy + 3, c);
    l.Pixel(cx - 4, cy + 1, c);
    l.Pixel(cx + 4, cy + 1, c);
  } else {
    l.Linea(cx, cy + 1, cx, cy + 4, c);
    for (int x : {cx - 1, cx + 1}) l.Linea(x, cy, x, cy + 3, c);
    for (int x : {cx - 2, cx + 2}) l.Linea(x, cy - 1, x, cy + 2, c);
    for (int x : {cx - 3, cx + 3}) l.Linea(x, cy - 2, x, cy + 1, c);
    l.Pixel(cx - 4, cy - 1, c);
    l.Pixel(cx + 4, cy - 1, c);
  }
}

// The pale columns: the right one `pale`, darkening by `escala` over the width towards the left.
void ColumnasPalidas(Lienzo& l, uint32_t pale, float escala, int desde = 0, int hasta = -1) {
  // A negative `hasta` means the full height, and `desde` is then ignored; otherwise rows `desde`
  // to `hasta` - 1 are painted. The callers make sure W is above 0 before the division.
  const int W = l.W(), H = l.H();
  // With W = 15 and escala 30 the slope is 2 per column: column 14 is `pale` itself and column 0
  // is 28 darker.
  const float g = escala / static_cast<float>(W);
  for (int x = W - 1; x >= 0; --x) l.Linea(x, hasta < 0 ? 0 : desde, x, hasta < 0 ? H : hasta, ShadeColor(pale, -Paso(g, W - 1 - x), true));
}

// ----- Windows look: the pictures -----

// A button face: corners and edges kept at their size, the inside stretched.
void NueveCopias(QImage& d, int W, int H, const QImage& cara) {
  // The inside is laid over the whole face first, then the edges, then the corners, so the
  // unstretched parts end on top.
  const int pw = cara.width(), ph = cara.height();
  CopiarImagen(d, {0, 0, W, H}, cara, {5, 4, pw - 8, ph - 6});
  CopiarImagen(d, {2, 0, W - 2, 4}, cara, {2, 0, pw - 5, 4});
  CopiarImagen(d, {2, H - 4, W - 3, 4}, cara, {2, ph - 4, pw - 5, 4});
  CopiarImagen(d, {0, 2, 4, H - 4}, cara, {0, 2, 4, ph - 4});
  CopiarImagen(d, {W - 4, 2, 4, H - 4}, cara, {pw - 4, 2, 4, ph - 4});
  CopiarImagen(d, {0, 0, 4, 4}, cara, {0, 0, 4, 4});
  // Destination and source both run two columns past their right side, so just the last two
  // columns are copied, at their own size. The bottom right corner does the same with three.
  CopiarImagen(d, {W - 2, 0, 4, 4}, cara, {pw - 2, 0, 4, 4});
  CopiarImagen(d, {0, H - 4, 4, 4}, cara, {0, ph - 4, 4, 4});
  CopiarImagen(d, {W - 3, H - 4, 4, 4}, cara, {pw - 3, ph - 4, 4, 4});
}

// Paints the face and then the arrow glyph over it. Without a face picture the button stays plain
// background, with no glyph either.
void BotonWindows(Lienzo& l, const EstiloBarra& e, bool arriba, int estado) {
  const int W = l.W(), H = l.H();
  const bool inhabilitado = estado >= PiezaInhabilitada;
  const NombresBarra& n = Nombres(e.dueno);
  // The disabled face does not follow the scheme: the tables hold a single pair, the blue one. For
  // the other states the scheme and state pick the picture.
  const QImage cara = inhabilitado ? ImagenBarra(QLatin1String(n.inhabilitado[arriba ? 0 : 1]))
                                   : Imagen(arriba ? n.arriba : n.abajo, e.tema, estado);
  if (cara.isNull()) return;
  const int pw = cara.width(), ph = cara.height();
  QImage& d = l.Imagen();
  if (inhabilitado && e.dueno == DuenoBarra::Control) {
    // The inside starts at (3, 2) but keeps the full W by H, so it overruns the canvas and is
    // clipped. Its scale is that of the full size; cutting the rectangle to fit would change which
    // source pixels show.
    CopiarImagen(d, {3, 2, W, H}, cara, {5, 4, pw - 8, ph - 6});
    CopiarImagen(d, {0, 0, 4, H}, cara, {0, 0, 4, ph});
    CopiarImagen(d, {3, 0, W, 3}, cara, {3, 0, pw - 6, 3});
    CopiarImagen(d, {3, H - 3, W, 3}, cara, {3, ph - 3, pw - 6, 3});
    CopiarImagen(d, {W - 4, 0, 4, H}, cara, {pw - 4, 0, 4, ph});
  } else {
    NueveCopias(d, W, H, cara);
  }
  const int v = VarianteFlecha(inhabilitado, e.tema);
  const QImage flecha = ImagenBarra(QLatin1String(arriba ? n.flechaArriba[v] : n.flechaAbajo[v]));
  if (flecha.isNull()) return;
  // The scroll-bar control's lower chevron sits a pixel below the middle.
  const int bajar = !arriba && !inhabilitado && e.dueno == DuenoBarra::Control ? 1 : 0;
  // Centred by whole division, so an odd pixel left over goes to the right or below: a glyph 8
  // wide on a button 17 wide starts at 4. The last argument skips magenta pixels, letting the face
  // show around the arrow.
  CopiarImagen(d, {(W - flecha.width()) / 2, (H - flecha.height()) / 2 + bajar, flecha.width(), flecha.height()}, flecha,
               flecha.rect(), true);
}

// The track picture in three copies: the inside stretched, each edge column kept.
void ColumnasPista(QImage& d, const QImage& f, int y, int alto, int W) {
  // The inside also covers column 0, so the left edge has to be copied after it; the right column
  // is left free for the last copy.
  const int pw = f.width(), ph = f.height();
  CopiarImagen(d, {0, y, W - 1, alto}, f, {1, 0, pw - 2, ph});
  CopiarImagen(d, {0, y, 1, alto}, f, {0, 0, 1, ph});
  CopiarImagen(d, {W - 1, y, 1, alto}, f, {pw - 1, 0, 1, ph});
}

// Paints the whole track and then, when a part is pressed, the pressed picture over that part:
// `pulsada` 1 is the stretch above the thumb, any other value but 0 the stretch below it.
void PistaWindows(Lienzo& l, const EstiloBarra& e, const PistaBarra& p) {
  const int W = l.W(), H = l.H();
  const NombresBarra& n = Nombres(e.dueno);
  // A disabled track takes the blue picture whatever the scheme; an unknown scheme on an enabled
  // one leaves the background.
  const int tema = p.deshabilitada ? 0 : e.tema;
  const QImage f = tema >= 0 && tema <= 2 ? ImagenBarra(QLatin1String(n.fondo[tema])) : QImage();
  if (f.isNull()) return;
  ColumnasPista(l.Imagen(), f, 0, H, W);
  if (p.pulsada == 0) return;
  const QImage q = e.tema >= 0 && e.tema <= 2 ? ImagenBarra(QLatin1String(n.fondoPulsado[e.tema])) : QImage();
  if (q.isNull()) return;
  const int pw = q.width(), ph = q.height();
  // The upper part is stretched to its own height, p.arriba. The lower one keeps the height H and
  // is clipped at the bottom: with H = 100 and p.abajo = 60, rows 60 to 99 show the first 40
  // hundredths of the picture.
  const int y = p.pulsada == 1 ? 0 : p.abajo, alto = p.pulsada == 1 ? p.arriba : H;
  // With the thumb at the top there is no upper part to paint.
  if (alto <= 0) return;
  QImage& d = l.Imagen();
  CopiarImagen(d, {1, y, W - 2, alto}, q, {1, 0, pw - 2, ph});
  CopiarImagen(d, {0, y, 1, alto}, q, {0, 0, 1, ph});
  CopiarImagen(d, {W - 1, y, W - 1, alto}, q, {pw - 1, 0, 1, ph});
}

// Builds the thumb from a repeated body, caps at both ends and, when there is room, the grip.
void PulgarWindows(Lienzo& l, const EstiloBarra& e, int estado) {
  const int W = l.W(), H = l.H();
  const NombresBarra& nombres = Nombres(e.dueno);
  const QImage b = Imagen(nombres.barra, e.tema, estado);
  if (b.isNull()) return;
  const int pw = b.width(), ph = b.height();
  QImage& d = l.Imagen();
  // Rows 4 to 8 repeated every five rows from row 1, past the end (clipped).
  const int n = H / 5 + 1;
  // With H = 20 there are five bands, from rows 1, 6, 11, 16 and 21; the last falls outside and is
  // clipped. Repeating five rows unstretched keeps the body's pattern the same at any length.
  for (int k = 0; k < n; ++k) {
    const int y = 5 * k + 1;
    CopiarImagen(d, {2, y, W, 5}, b, {4, 4, pw - 7, 5});
    CopiarImagen(d, {0, y, 3, 5}, b, {0, 4, 3, 5});
    CopiarImagen(d, {W - 3, y, 3, 5}, b, {pw - 3, 4, 3, 5});
  }
  // The caps come after the bands, which have already painted rows that belong to them. The
  // narrower corner copies that follow finish the outermost columns.
  CopiarImagen(d, {0, 0, W, 2}, b, {3, 0, pw - 6, 2});
  CopiarImagen(d, {0, 0, 3, 2}, b, {0, 0, 3, 2});
  CopiarImagen(d, {W - 3, 0, 3, 2}, b, {pw - 3, 0, 3, 2});
  CopiarImagen(d, {2, H - 3, W - 3, 3}, b, {3, ph - 3, pw - 6, 3});
  CopiarImagen(d, {0, H - 3, 3, 2}, b, {0, ph - 3, 3, 2});
  CopiarImagen(d, {W - 3, H - 3, 3, 3}, b, {pw - 3, ph - 3, 3, 3});
  CopiarImagen(d, {0, 0, 2, 4}, b, {0, 0, 2, 4});
  CopiarImagen(d, {0, H - 3, 2, 4}, b, {0, ph - 3, 2, 4});
  CopiarImagen(d, {W - 3, 0, 3, 4}, b, {pw - 3, 0, 3, 4});
  CopiarImagen(d, {W - 3, H - 3, 3, 4}, b, {pw - 3, ph - 3, 3, 4});
  // A thumb shorter than the bar is wide gets no grip.
  if (H < e.anchoBarra) return;
  const QImage g = Imagen(nombres.centro, e.tema, estado);
  if (!g.isNull()) CopiarImagen(d, {(W - g.width()) / 2, (H - g.height()) / 2, g.width(), g.height()}, g, g.rect());
}

// The horizontal control's pictures, painted on the bar's own (horizontal) surface.


// The thumb's frame: corners kept, edges and body stretched. `cuerpo` is the body's source.
void MarcoPulgarH(QImage& d, int W, int H, const QImage& b, const QRect& cuerpo) {
  // `W` runs along the bar here. The body and edges stretch; the four corner copies come last and
  // run one row into the side edges, or past the bottom, where they are clipped. On a piece five
  // pixels long or less the stretched body and long edges have no width and are skipped. The
  // disabled arrows use this frame too, with a body source one column wider to the left.
  const int pw = b.width(), ph = b.height();
  CopiarImagen(d, {2, 3, W - 5, H - 6}, b, cuerpo);
  CopiarImagen(d, {2, 0, W - 5, 3}, b, {3, 0, pw - 6, 3});
  CopiarImagen(d, {2, H - 3, W - 5, 3}, b, {3, ph - 3, pw - 6, 3});
  CopiarImagen(d, {0, 3, 2, H - 6}, b, {0, 4, 2, ph - 7});
  CopiarImagen(d, {W - 3, 3, 3, H - 6}, b, {pw - 3, 4, 3, ph - 7});
  CopiarImagen(d, {0, 0, 2, 4}, b, {0, 0, 2, 4});
  CopiarImagen(d, {0, H - 3, 2, 4}, b, {0, ph - 3, 2, 4});
  CopiarImagen(d, {W - 3, 0, 3, 4}, b, {pw - 3, 0, 3, 4});
  CopiarImagen(d, {W - 3, H - 3, 3, 4}, b, {pw - 3, ph - 3, 3, 4});
}

// The horizontal counterpart of BotonWindows, on a canvas whose width runs along the bar. Disabled
// faces are framed like a thumb, the others with the nine copies.
void BotonWindowsH(Lienzo& l, const EstiloBarra& e, bool izquierda, int estado) {
  const int W = l.W(), H = l.H();
  QImage& d = l.Imagen();
  const bool inhabilitado = estado >= PiezaInhabilitada;
  if (inhabilitado) {
    const QImage cara = ImagenH(kNombresHorizontal.inhabilitado[izquierda ? 0 : 1]);
    if (cara.isNull()) return;
    MarcoPulgarH(d, W, H, cara, {2, 3, cara.width() - 5, cara.height() - 6});
  } else {
    const QImage cara = ImagenH(izquierda ? kNombresHorizontal.arriba : kNombresHorizontal.abajo, e.tema, estado);
    if (cara.isNull()) return;
    NueveCopias(d, W, H, cara);
  }
  const int v = VarianteFlecha(inhabilitado, e.tema);
  const QImage flecha = ImagenH(izquierda ? kNombresHorizontal.flechaArriba[v] : kNombresHorizontal.flechaAbajo[v]);
  if (flecha.isNull()) return;
  // Each glyph sits a pixel toward its own end.
  const int x = (W - flecha.width()) / 2 + (izquierda ? -1 : 1);
  // Magenta is skipped here as well, so the glyph lies on the face without a box around it.
  CopiarImagen(d, {x, (H - flecha.height()) / 2, flecha.width(), flecha.height()}, flecha, flecha.rect(), true);
}

// The track picture kept at its top and bottom two rows, stretched along the bar.
void FilasPistaH(QImage& d, const QImage& f, int x, int ancho, int H) {
  // The middle is stretched over rows 1 to H - 1 and then the two-row strips cover its ends, so
  // the strips have to come last.
  const int pw = f.width(), ph = f.height();
  CopiarImagen(d, {x, 1, ancho, H - 1}, f, {0, 1, pw, ph - 2});
  CopiarImagen(d, {x, 0, ancho, 2}, f, {0, 0, pw, 2});
  CopiarImagen(d, {x, H - 2, ancho, 2}, f, {0, ph - 2, pw, 2});
}

// The pressed part follows the rule of PistaWindows, but p.arriba and p.abajo are measured along
// x, as distances from the left end. The scheme is used as given: `deshabilitada` is not looked at
// here.
void PistaWindowsH(Lienzo& l, const EstiloBarra& e, const PistaBarra& p) {
  const int W = l.W(), H = l.H();
  if (e.tema < 0 || e.tema > 2) return;
  const QImage f = ImagenH(kNombresHorizontal.fondo[e.tema]);
  if (f.isNull()) return;
  FilasPistaH(l.Imagen(), f, 0, W, H);
  if (p.pulsada == 0) return;
  const QImage q = ImagenH(kNombresHorizontal.fondoPulsado[e.tema]);
  if (q.isNull()) return;
  // The left part may have width 0, which CopiarImagen ignores. The right part keeps the full
  // width W and is clipped at the end of the bar.
  if (p.pulsada == 1) FilasPistaH(l.Imagen(), q, 0, p.arriba, H);
  else FilasPistaH(l.Imagen(), q, p.abajo, W, H);
}

void PulgarWindowsH(Lienzo& l, const EstiloBarra& e, int estado) {
  const int W = l.W(), H = l.H();
  const QImage b = ImagenH(kNombresHorizontal.barra, e.tema, estado);
  if (b.isNull()) return;
  MarcoPulgarH(l.Imagen(), W, H, b, {3, 3, b.width() - 6, b.height() - 6});
  // W is the thumb's length on this canvas, so this is the same limit as the vertical thumb's H.
  if (W < e.anchoBarra) return;
  const QImage g = ImagenH(kNombresHorizontal.centro, e.tema, estado);
  if (!g.isNull()) CopiarImagen(l.Imagen(), {(W - g.width()) / 2, (H - g.height()) / 2, g.width(), g.height()}, g, g.rect());
}

// ----- Custom look -----

// The custom button's frame as each owner draws it. The text box leaves the up button's top-left
// pixel open, the list its top-right one, the vertical control both; the horizontal control
// leaves the bar's outer corners open.
void MarcoBoton(Lienzo& l, DuenoBarra dueno, bool arriba, uint32_t marco) {
  // The rows run along the bar for the horizontal control too, as this look is not painted on a
  // swapped canvas. Since Linea leaves out its end point, a line to W - 1 stops at column W - 2;
  // that is how corners stay open.
  const int W = l.W(), H = l.H();
  if (dueno == DuenoBarra::Horizontal && arriba) {
    l.Linea(0, 1, 0, H - 1, marco);
    l.Linea(W - 1, 1, W - 1, H, marco);
    l.Linea(1, 0, W - 1, 0, marco);
    l.Linea(0, H - 1, W, H - 1, marco);
    return;
  }
  if (dueno == DuenoBarra::Horizontal) {
    l.Linea(0, 0, 0, H - 1, marco);
    l.Linea(W - 1, 0, W - 1, H - 1, marco);
    l.Linea(0, 0, W - 1, 0, marco);
    l.Linea(1, H - 1, W - 1, H - 1, marco);
    return;
  }
  if (arriba) {
    // The text box covers columns 1 to W - 1, the list 0 to W - 2 and the vertical control 1 to W
    // - 2. The side lines start at row 1, so they do not close the corner again.
    l.Linea(dueno == DuenoBarra::Lista ? 0 : 1, 0, dueno == DuenoBarra::Texto ? W : W - 1, 0, marco);
    l.Linea(0, H - 1, W, H - 1, marco);
  } else {
    l.Linea(0, 0, W, 0, marco);
    // The down button leaves both lower corners open, whichever of these owners it has.
    l.Linea(1, H - 1, W - 1, H - 1, marco);
  }
  l.Linea(0, 1, 0, H - 1, marco);
  l.Linea(W - 1, 1, W - 1, H - 1, marco);
}

// The scroll-bar controls' disabled arrows, from the system's shadow and highlight.
void BotonInhabilitadoControl(Lienzo& l, const EstiloBarra& e, bool arriba) {
  const int W = l.W(), H = l.H();
  const uint32_t marco = ShadeColor(e.sombra, 20, true), cara = ShadeColor(e.luz, -10, true);
  // The face darkens by about 20 over the height, counted from row 2. With H = 20 the slope is 1:
  // row 1 is one step lighter than `cara`, row 2 is `cara` itself and row 12 is ten steps darker.
  // Row 0 is left to the frame, so its open corners keep the background.
  const float k = 20.0f / static_cast<float>(H);
  for (int i = 1; i <= H; ++i) l.Linea(0, i, W, i, ShadeColor(cara, -Paso(k, i - 2), true));
  MarcoBoton(l, e.dueno, arriba, marco);
  if (e.biselInhabilitado) {
    const uint32_t bisel = ShadeColor(e.sombra, 40, true);
    l.Linea(1, H - 2, W - 1, H - 2, bisel);
    l.Linea(W - 2, 1, W - 2, H - 1, bisel);
  }
  if (e.chevronInhabilitado) Chevron(l, arriba, marco);
}

// The horizontal control's arrows: faces from the first row along the bar (the left arrow) or
// short of the last (the right arrow), the lit face steeper on a short arrow, the bar's outer
// corners left open.
void BotonCustomH(Lienzo& l, const EstiloBarra& e, bool arriba, int s) {
  // Reached for the three enabled states, as BotonCustom sends disabled ones elsewhere. A state
  // outside them would get the frame and chevron without a face.
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  if (s >= PiezaNormal && s <= PiezaPulsada) {
    const uint32_t b = ShadeColor(base, s == PiezaNormal ? 20 : s == PiezaLuz ? 30 : -10, false);
    // The slope depends on H: the lit face loses 2 per row at H = 10 and 1 at H = 20, where
    // BotonCustom uses a fixed 1.5.
    const float k = (s == PiezaLuz ? 20.0f : 50.0f) / static_cast<float>(H);
    // The left arrow's face includes row 0, so its open corners show the face colour; the right
    // arrow's stops before row H - 1, so its open corners show the background.
    for (int i = 0; i <= (arriba ? H - 1 : H - 2); ++i) l.Linea(0, i, W, i, ShadeColor(b, -Paso(k, i - 2), true));
  }
  MarcoBoton(l, e.dueno, arriba, ShadeColor(base, -60, true));
  const uint32_t bisel = ShadeColor(base, -30, true);
  l.Linea(W - 2, 1, W - 2, H - 1, bisel);
  l.Linea(1, H - 2, W - 1, H - 2, bisel);
  Chevron(l, arriba, e.flecha);
}

// The order of the tests matters: disabled arrows of both controls leave first, then the rest of
// the horizontal control. What remains is the text box, the list and the enabled vertical control.
void BotonCustom(Lienzo& l, const EstiloBarra& e, bool arriba, int s) {
  if (EsControl(e.dueno) && s >= PiezaInhabilitada) return BotonInhabilitadoControl(l, e, arriba);
  if (e.dueno == DuenoBarra::Horizontal) return BotonCustomH(l, e, arriba, s);
  const int W = l.W(), H = l.H();
  // The list's arrows exist only while it is open and have no disabled look: a state outside
  // the three paints no face.
  const bool inhabilitado = s >= PiezaInhabilitada && e.dueno != DuenoBarra::Lista;
  // A disabled text-box button lightens its base by 90, and the frame below is derived from that
  // lighter base too.
  const uint32_t base = inhabilitado ? ShadeColor(e.cara, 90, true) : e.cara;
  const uint32_t glifo = inhabilitado ? ShadeColor(e.sombra, 30, true) : e.flecha;
  const uint32_t normal = ShadeColor(base, inhabilitado ? 30 : 20, false);
  const float g = 50.0f / static_cast<float>(H);
  // Row 0 is not painted, so open top corners keep the background; the pass with i = H falls
  // outside and is clipped.
  for (int i = 1; i <= H; ++i) {
    uint32_t c;
    // Shading counts from row 2. With H = 25 the slope is 2, so row 2 has the starting colour and
    // row 12 is 20 darker. The lit face loses 1.5 per row whatever the height, rounded: 2 on row
    // 3, 3 on row 4.
    if (s == PiezaNormal || (s == PiezaInhabilitada && inhabilitado)) c = ShadeColor(normal, -Paso(g, i - 2), true);
    else if (s == PiezaLuz) c = ShadeColor(ShadeColor(base, 30, false), Cercano(-1.5 * (i - 2)), true);
    else if (s == PiezaPulsada) c = ShadeColor(ShadeColor(base, -10, false), -Paso(g, i - 2), true);
    else break;
    l.Linea(0, i, W, i, c);
  }
  MarcoBoton(l, e.dueno, arriba, ShadeColor(base, -60, true));
  // The inner shadow, one pixel in from the bottom and right edges, is left off a disabled button.
  if (!inhabilitado) {
    const uint32_t sombra = ShadeColor(base, -30, true);
    l.Linea(1, H - 2, W - 1, H - 2, sombra);
    l.Linea(W - 2, 1, W - 2, H - 1, sombra);
  }
  Chevron(l, arriba, glifo);
}

// Shades across the width, unlike the buttons, so the thumb looks the same at any length.
void PulgarCustom(Lienzo& l, const EstiloBarra& e, int s) {
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  const int inicio = s == PiezaNormal ? (EsControl(e.dueno) ? 10 : 20) : s == PiezaLuz ? 30 : -10;
  // With W = 15 the normal thumb loses 2 per column counted from column 2: column 0 is 4 lighter
  // than the starting colour and column 12 is 20 darker.
  const float g = (s == PiezaLuz ? 20.0f : 30.0f) / static_cast<float>(W);
  if (s >= PiezaNormal && s <= PiezaPulsada)
    for (int i = 0; i <= W; ++i) l.Linea(i, 0, i, H, ShadeColor(ShadeColor(base, inicio, false), -Paso(g, i - 2), true));
  const uint32_t marco = ShadeColor(base, -60, true), sombra = ShadeColor(base, -30, true);
  l.Linea(0, 0, W, 0, marco);
  l.Linea(0, H - 1, W, H - 1, marco);
  l.Linea(0, 1, 0, H - 1, marco);
  l.Linea(W - 1, 1, W - 1, H - 1, marco);
  // Stops at column W - 3, since the right-hand shadow below paints the corner they share.
  l.Linea(1, H - 2, W - 2, H - 2, sombra);
  l.Linea(W - 2, 1, W - 2, H - 1, sombra);
  if (H < e.anchoBarra) return;
  // Eight lines seven pixels long, rows cy - 4 to cy + 3, light on even k and dark on odd k. With
  // W = 15 they cover columns 4 to 10.
  const int gx = (W - 6) / 2, cy = H / 2;
  for (int k = -4; k <= 3; ++k)
    l.Linea(gx, cy + k, gx + 7, cy + k, (k % 2 == 0) ? ShadeColor(base, 30, true) : marco);
}

// ----- Flat look -----

void BotonPlano(Lienzo& l, const EstiloBarra& e, bool arriba, int s) {
  // Both controls share the custom look's disabled arrows; past this line a disabled state belongs
  // to the text box or the list.
  if (EsControl(e.dueno) && s >= PiezaInhabilitada) return BotonInhabilitadoControl(l, e, arriba);
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  // Laid over the whole button first: what the face and lines below leave uncovered stays pale, as
  // a thin gap between the outer edge and the inner frame.
  ColumnasPalidas(l, ShadeColor(base, 250, false), 30.0f);
  if (s >= PiezaNormal && s <= PiezaPulsada) {
    const uint32_t cara = s == PiezaNormal ? base : ShadeColor(base, s == PiezaLuz ? 30 : -10, false);
    for (int i = 2; i <= H - 3; ++i) l.Linea(2, i, W - 2, i, cara);
  }
  const uint32_t borde = ShadeColor(base, -60, true);
  // The list's and the control's buttons are closed on the right too.
  const bool derecha = e.dueno != DuenoBarra::Texto;
  // The side that meets the track gets no outer line: the bottom of the up button and the top of
  // the down button.
  if (arriba) {
    l.Linea(0, 0, W, 0, borde);
    l.Linea(0, 0, 0, H, borde);
    if (derecha) l.Linea(W - 1, 0, W - 1, H, borde);
  } else {
    // The horizontal control's right arrow leaves its top outer line a pixel short.
    l.Linea(0, 0, 0, e.dueno == DuenoBarra::Horizontal ? H - 1 : H, borde);
    if (derecha) l.Linea(W - 1, 0, W - 1, H, borde);
    l.Linea(0, H - 1, W, H - 1, borde);
  }
  const uint32_t interior = ShadeColor(base, -30, true);
  // The inner frame lies on the face's own border, columns 2 to W - 3 and rows 2 to H - 3, so it
  // must come after the face.
  l.Linea(2, 2, W - 2, 2, interior);
  l.Linea(2, 2, 2, H - 2, interior);
  l.Linea(W - 3, 2, W - 3, H - 2, interior);
  l.Linea(2, H - 3, W - 2, H - 3, interior);
  // Of the owners left here, only the text box greys its arrow.
  const bool gris = s >= PiezaInhabilitada && e.dueno != DuenoBarra::Lista;
  Chevron(l, arriba, gris ? ShadeColor(e.sombra, 30, true) : e.flecha);
}

void PulgarPlano(Lienzo& l, const EstiloBarra& e, int s) {
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  // The same pale base as the flat track, so the columns beside the thumb's face run on from the
  // track.
  ColumnasPalidas(l, ShadeColor(base, 250, false), 30.0f);
  if (s >= PiezaNormal && s <= PiezaPulsada) {
    const uint32_t cara = s == PiezaNormal ? base : ShadeColor(base, s == PiezaLuz ? 30 : -10, false);
    for (int i = 2; i <= W - 3; ++i) l.Linea(i, 0, i, H, cara);
  }
  const uint32_t borde = ShadeColor(base, -60, true), interior = ShadeColor(base, -30, true);
  // Outer lines on the sides only, full height, to join the track's edges; the text box has no
  // right one.
  l.Linea(0, 0, 0, H, borde);
  if (e.dueno != DuenoBarra::Texto) l.Linea(W - 1, 0, W - 1, H, borde);
  const bool horizontal = e.dueno == DuenoBarra::Horizontal;
  // Both branches close the same rectangle, columns 2 to W - 3 over the full height; they differ
  // in which line paints the corners.
  if (horizontal) {
    l.Linea(2, 0, 2, H, interior);
    l.Linea(W - 3, 0, W - 3, H, interior);
    l.Linea(2, 0, W - 3, 0, interior);
    l.Linea(2, H - 1, W - 3, H - 1, interior);
  } else {
    l.Linea(2, 0, W - 2, 0, interior);
    l.Linea(2, H - 1, W - 2, H - 1, interior);
    l.Linea(2, 0, 2, H - 1, interior);
    l.Linea(W - 3, 0, W - 3, H - 1, interior);
  }
  // The limit is two pixels lower than the custom thumb's.
  if (H < e.anchoBarra - 2) return;
  // The horizontal control's grip lines are seven pixels long, the others six.
  const int largo = horizontal ? 7 : 6;
  const int gx = (W - (horizontal ? 6 : 4)) / 2, cy = H / 2;
  // Four lines with a gap between them, on rows cy - 3, cy - 1, cy + 1 and cy + 3. With W = 17
  // they cover columns 6 to 11, or 5 to 11 on the horizontal control.
  for (int k : {-3, -1, 1, 3}) l.Linea(gx, cy + k, gx + largo, cy + k, e.flecha);
}

// Custom and flat tracks: pale columns, the pressed part twice as steep, the edges.
void PistaLineas(Lienzo& l, const EstiloBarra& e, const PistaBarra& p) {
  const int W = l.W(), H = l.H();
  const uint32_t P = e.cara;
  // The control's custom track starts from the colour lightened by 150, the others from 250.
  const int claro = EsControl(e.dueno) && e.aspecto == 1 ? 150 : 250;
  ColumnasPalidas(l, ShadeColor(P, claro, false), 30.0f);
  const uint32_t borde = ShadeColor(P, -60, true);
  // The left line takes a shade of the system shadow in one case: the text box's custom track with
  // primeraLinea set and nothing pressed.
  uint32_t izquierda = borde;
  if (e.dueno == DuenoBarra::Texto && e.aspecto == 1 && p.primeraLinea && p.pulsada == 0)
    izquierda = ShadeColor(e.sombra, 30, true);
  // The pressed part starts from the colour lightened by 250 even where the track started from
  // 150. The test for p.arriba above 0 matters, because ColumnasPalidas takes a negative end as
  // the full height.
  if (p.pulsada == 1 && p.arriba > 0) ColumnasPalidas(l, ShadeColor(P, 250, false), 60.0f, 0, p.arriba);
  if (p.pulsada == 2 && p.abajo < H) ColumnasPalidas(l, ShadeColor(P, 250, false), 60.0f, p.abajo, H);
  // The edges come after both sets of columns, which paint columns 0 and W - 1 too.
  l.Linea(0, 0, 0, H, izquierda);
  if (e.dueno != DuenoBarra::Texto) l.Linea(W - 1, 0, W - 1, H, borde);
}

}  // namespace

// The colour a piece has before painting. It stays visible where nothing is painted over it: a
// missing picture, an unknown aspecto or an open corner.
uint32_t FondoPiezaBarra(DuenoBarra dueno, bool pulgar) {
  if (EsControl(dueno)) return RGBVyr(255, 255, 255);
  return pulgar ? RGBVyr(192, 192, 255) : RGBVyr(255, 224, 192);
}

namespace {

// A picture of one resource folder by its lower-case name, loaded once and kept.
QImage ImagenDe(const char* carpeta, const QString& clave) {
  // Keyed by the full path, so equal names in two folders stay apart. A picture that fails to load
  // is stored as null and not looked up again.
  static QHash<QString, QImage> cache;
  const QString ruta = QStringLiteral(":/%1/%2.png").arg(QLatin1String(carpeta), clave);
  auto it = cache.find(ruta);
  if (it == cache.end()) {
    QImage img(ruta);
    it = cache.insert(ruta, img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32));
  }
  return it.value();
}

}  // namespace

QImage ImagenBarra(const QString& nombre) {
  // Lower case first, then the list's word for the lit state is swapped: "Up_Vivo_Silver" becomes
  // "up_light_silver", the same file the text box uses.
  QString clave = nombre.toLower();
  clave.replace(QLatin1String("_vivo_"), QLatin1String("_light_"));
  return ImagenDe("barras", clave);
}

QImage ImagenGiro(const QString& nombre) { return ImagenDe("giros", nombre.toLower()); }

// Copies in the order of the list, so a later piece covers an earlier one where they overlap.
void CopiarTrozos(QImage& destino, const QImage& fuente, std::initializer_list<TrozoImagen> trozos) {
  for (const TrozoImagen& t : trozos) CopiarImagen(destino, t.destino, fuente, t.fuente);
}

// Scales by picking the nearest source pixel towards the top left, without blending: 10 columns
// into 4 take columns 0, 2, 5 and 7. An empty or negative rectangle copies nothing, and with
// `clave` set pure magenta is transparent.
void CopiarImagen(QImage& destino, const QRect& d, const QImage& fuente, const QRect& s, bool clave) {
  if (d.width() <= 0 || d.height() <= 0 || s.width() <= 0 || s.height() <= 0) return;
  // Clipping limits the pixels visited, but the scale below still counts from `d`, so a rectangle
  // that overruns the canvas shows the matching part of the picture instead of a squeezed one.
  const QRect zona = d.intersected(destino.rect());
  const QRgb magenta = qRgb(255, 0, 255);
  for (int y = zona.top(); y <= zona.bottom(); ++y) {
    // The product is taken in 64 bits so that large sizes do not overflow; the offset is not
    // negative, so the division rounds down.
    const int sy = s.top() + static_cast<int>(int64_t(y - d.top()) * s.height() / d.height());
    // Source rows outside the picture are skipped and the destination keeps its pixels; a null
    // picture has no rows, so nothing is copied.
    if (sy < 0 || sy >= fuente.height()) continue;
    for (int x = zona.left(); x <= zona.right(); ++x) {
      const int sx = s.left() + static_cast<int>(int64_t(x - d.left()) * s.width() / d.width());
      if (sx < 0 || sx >= fuente.width()) continue;
      // Alpha is forced to opaque before the comparison, because `magenta` carries alpha 255 and
      // would otherwise not match.
      const QRgb c = fuente.pixel(sx, sy) | 0xFF000000u;
      if (clave && c == magenta) continue;
      destino.setPixel(x, y, c);
    }
  }
}

QImage PintarBotonBarra(const EstiloBarra& e, bool arriba, int estado, int W, int H) {
  // The horizontal picture look does not consult getTheme, and its canvas has width and height
  // swapped so that the bar runs along x.
  if (e.dueno == DuenoBarra::Horizontal && e.aspecto == 0 && W > 0 && H > 0) {
    Lienzo h(H, W, FondoPiezaBarra(e.dueno, false));
    BotonWindowsH(h, e, arriba, estado);
    return Traspuesta(h.Imagen());
  }
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, false));
  // Leaves before any painter runs, since they divide by W or H.
  if (W <= 0 || H <= 0) return l.Imagen();
  switch (e.aspecto) {
    case 0:
      // With another getTheme value the vertical picture look leaves plain background.
      if (e.getTheme == 1) BotonWindows(l, e, arriba, estado);
      break;
    case 1: BotonCustom(l, e, arriba, estado); break;
    case 2: BotonPlano(l, e, arriba, estado); break;
    default: break;
  }
  return l.Imagen();
}

// Follows PintarBotonBarra, except that one painter, PistaLineas, serves both the custom and the
// flat look.
QImage PintarPistaBarra(const EstiloBarra& e, const PistaBarra& pista, int W, int H) {
  if (e.dueno == DuenoBarra::Horizontal && e.aspecto == 0 && W > 0 && H > 0) {
    Lienzo h(H, W, FondoPiezaBarra(e.dueno, false));
    PistaWindowsH(h, e, pista);
    return Traspuesta(h.Imagen());
  }
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, false));
  if (W <= 0 || H <= 0) return l.Imagen();
  if (e.aspecto == 0 && e.getTheme == 1) PistaWindows(l, e, pista);
  else if (e.aspecto == 1 || e.aspecto == 2) PistaLineas(l, e, pista);
  return l.Imagen();
}

// Same path again, with the thumb's own background colour.
QImage PintarPulgarBarra(const EstiloBarra& e, int estado, int W, int H) {
  if (e.dueno == DuenoBarra::Horizontal && e.aspecto == 0 && W > 0 && H > 0) {
    Lienzo h(H, W, FondoPiezaBarra(e.dueno, true));
    PulgarWindowsH(h, e, estado);
    return Traspuesta(h.Imagen());
  }
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, true));
  if (W <= 0 || H <= 0) return l.Imagen();
  switch (e.aspecto) {
    case 0:
      if (e.getTheme == 1) PulgarWindows(l, e, estado);
      break;
    case 1: PulgarCustom(l, e, estado); break;
    case 2: PulgarPlano(l, e, estado); break;
    default: break;
  }
  return l.Imagen();
}

QImage PistaInhabilitadaControl(const EstiloBarra& e, int W, int H) {
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, false));
  // Darkens by 10 at most towards the left, and draws no edges; LadosPistaInhabilitada adds them.
  // With W = 20 the slope is 0.5, so the first steps from the right are 0, 0, 1, 2, 2, 2 after
  // rounding.
  if (W > 0 && H > 0) ColumnasPalidas(l, ShadeColor(e.luz, -10, true), 10.0f);
  return l.Imagen();
}

// Uses the same shade as the frame of the disabled arrows, so the edges match theirs.
void LadosPistaInhabilitada(QImage& pista, const EstiloBarra& e) { LadosPistaBarra(pista, ShadeColor(e.sombra, 20, true)); }

// Writes over the first and last columns of an existing image; one a single pixel wide gets one
// line, and an empty one is left alone.
void LadosPistaBarra(QImage& pista, uint32_t color) {
  const QRgb marco = Qrgb(color);
  for (int y = 0; y < pista.height(); ++y) {
    if (pista.width() > 0) pista.setPixel(0, y, marco);
    if (pista.width() > 1) pista.setPixel(pista.width() - 1, y, marco);
  }
}

// Mirrors about the diagonal and does not rotate: pixel (x, y) goes to (y, x), so the left end
// becomes the top. Applied twice it gives the first layout back, which is what lets pictures be
// turned on loading and the finished piece turned again.
QImage Traspuesta(const QImage& imagen) {
  QImage t(imagen.height(), imagen.width(), QImage::Format_RGB32);
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) t.setPixel(y, x, imagen.pixel(x, y));
  return t;
}

}  // namespace cimbra
