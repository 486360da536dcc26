/*
 * Paints captions, lines, frames, gradient colours and keyed pictures for controls, reproducing
 * GDI pixel rules on top of QPainter and QImage. Colours travel as 0x00BBGGRR integers and become
 * QColor only where something is painted. Straight edges are filled as rectangles, so neither the
 * painter's pen nor antialiasing affects them. Captions pass through DrawTextVyr, which translates
 * the DT_ flags to Qt ones and works out alignment, overflow and clipping; the relief passes are
 * repeated calls to it. Strip pictures are cut into frames, given a transparent key colour and
 * then drawn. The file keeps no state of its own, so results depend on the arguments, the painter
 * and the system colours.
 */
#include "controls/base/PinturaVyr.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cimbra {

namespace {

// Checks only the side that the sign of `amount` can push past. The clamp has to come before
// RGBVyr, which keeps the low 8 bits: 260 would otherwise wrap to 4.
int Acotar(int c, int32_t amount) {
  if (amount > 0 && c > 255) return 255;
  if (amount < 0 && c < 0) return 0;
  return c;
}

QString TextoPlataforma(const QString& texto) {
  QString t = texto;
  // The pairs must go first; replacing lone carriage returns before them would turn each CR LF
  // into two line breaks.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// When flags conflict, right wins over centre and bottom over vertical centre. Vertical alignment
// counts only with DT_SINGLELINE, and word wrap only without it.
int BanderasQt(uint32_t banderas) {
  int f = Qt::TextShowMnemonic;
  if (banderas & DT_RIGHT)
    f |= Qt::AlignRight;
  else if (banderas & DT_CENTER)
    f |= Qt::AlignHCenter;
  else
    f |= Qt::AlignLeft;
  if (banderas & DT_SINGLELINE) {
    f |= Qt::TextSingleLine;
    if (banderas & DT_BOTTOM)
      f |= Qt::AlignBottom;
    else if (banderas & DT_VCENTER)
      f |= Qt::AlignVCenter;
    else
      f |= Qt::AlignTop;
  } else {
    f |= Qt::AlignTop;
    if (banderas & DT_WORDBREAK) f |= Qt::TextWordWrap;
  }
  return f;
}

}  // namespace

// A negative index gives black instead of being merged into the 0x80000000 system-colour form.
uint32_t ColorSistema(int indice) { return indice < 0 ? 0u : RgbDeColor(ColorSistemaOle(indice)); }

uint32_t RgbDeQt(const QColor& c) { return RGBVyr(c.red(), c.green(), c.blue()); }

// With `Proportional`, blue moves by b * Amount / 192 in integer division, so blue 96 shaded by 30
// gains 15 while red and green gain the full 30.
uint32_t ShadeColor(uint32_t Color, int32_t Amount, bool Proportional) {
  const int r = RojoDe(Color), g = VerdeDe(Color), b = AzulDe(Color);
  const int b2 = Proportional ? b + (b * Amount) / 192 : b + Amount;
  return RGBVyr(Acotar(r + Amount, Amount), Acotar(g + Amount, Amount), Acotar(b2, Amount));
}

uint32_t LightenColor(uint32_t Color, int32_t Amount) {
  // Scales the channel into the room left above `Amount`: 100 lightened by 51 is 204 * 100 / 255 +
  // 51 = 131. An amount of 0 leaves the channel as it is and 255 gives white.
  auto canal = [Amount](int c) { return std::min(255, ((255 - Amount) * c) / 255 + Amount); };
  return RGBVyr(canal(RojoDe(Color)), canal(VerdeDe(Color)), canal(AzulDe(Color)));
}

void GetSystemColors(SysColorsT& SysColors) {
  SysColors.fill(0);
  SysColors[1] = ColorSistema(ColorCaraBoton);
  SysColors[3] = ColorSistema(ColorSombraBoton);
  SysColors[5] = ColorSistema(ColorSombraOscura3D);
  SysColors[6] = ColorSistema(ColorLuzBoton);
  SysColors[7] = ColorSistema(ColorTextoBoton);
  // Derived from entry 1, so it must come after that entry is set. Entries 2 and 4 stay 0.
  SysColors[0] = ShadeColor(SysColors[1], 30, true);
}

void DrawLine(QPainter& p, int x1, int y1, int x2, int y2, uint32_t rgb) {
  const QColor c = ColorQt(rgb);
  if (y1 == y2) {
    if (x1 == x2) return;
    // QRect built from two points includes both, so the end point is dropped by hand in either
    // direction: from 5 to 2 this fills pixels 3 to 5. The vertical case below does the same.
    const int a = x1 < x2 ? x1 : x2 + 1;
    const int b = x1 < x2 ? x2 - 1 : x1;
    p.fillRect(QRect(QPoint(a, y1), QPoint(b, y1)), c);
    return;
  }
  if (x1 == x2) {
    const int a = y1 < y2 ? y1 : y2 + 1;
    const int b = y1 < y2 ? y2 - 1 : y1;
    p.fillRect(QRect(QPoint(x1, a), QPoint(x1, b)), c);
    return;
  }
  // Bresenham, leaving out the last point.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // `dy` is kept negative, so `err` balances both axes and one pass may step in x and y together.
  // From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0) and (2, 1).
  int err = dx + dy, x = x1, y = y1;
  while (!(x == x2 && y == y2)) {
    p.fillRect(QRect(x, y, 1, 1), c);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The order decides the corners: the right side is drawn after the top and takes the top-right
// pixel, while the left side stops one row above the bottom line and leaves it the bottom-left
// pixel.
void Draw3DRing(QPainter& p, int w, int h, int k, uint32_t a, uint32_t z) {
  DrawLine(p, k - 1, k - 1, w - k + 1, k - 1, a);
  DrawLine(p, k - 1, h - k, w - k + 1, h - k, z);
  DrawLine(p, k - 1, k - 1, k - 1, h - k, a);
  DrawLine(p, w - k, k - 1, w - k, h - k, z);
}

void DrawTextVyr(QPainter& p, const QString& texto, QRect& rect, uint32_t banderas) {
  const QString t = TextoPlataforma(texto);
  const int f = BanderasQt(banderas);
  if (banderas & DT_CALCRECT) {
    const QFontMetrics fm(p.font());
    // The height of 1 << 20 keeps the rectangle from limiting the measure, and the width is at
    // least 1 so that wrapping has something to work with.
    const QRect medida = fm.boundingRect(QRect(rect.left(), rect.top(), std::max(1, rect.width()), 1 << 20), f, t);
    // QRect's bottom is inclusive, hence the -1. The right edge changes only for a single line;
    // wrapped text keeps the width it was given.
    rect.setBottom(rect.top() + medida.height() - 1);
    if (banderas & DT_SINGLELINE) rect.setRight(rect.left() + medida.width() - 1);
    return;
  }
  // A single line wider than its rectangle overflows on both sides when centred and
  // on the left when right-aligned, as the platform draws it; the clip keeps it inside.
  QRect dibujo = rect;
  if (banderas & DT_SINGLELINE) {
    const int ancho = QFontMetrics(p.font()).horizontalAdvance(QString(t).remove(QLatin1Char('&')));
    const int sobra = ancho - rect.width();
    if (sobra > 0) {
      if (banderas & DT_RIGHT)
        dibujo.setLeft(rect.left() - sobra - 1);
      else if (banderas & DT_CENTER)
        dibujo.adjust(-(sobra / 2) - 1, 0, sobra - sobra / 2 + 1, 0);
    }
  }
  p.save();
  // Intersecting keeps a clip already set by the caller. The clip uses `rect`, not the widened
  // `dibujo`, so overflowing text is cut at the real edges.
  p.setClipRect(rect, Qt::IntersectClip);
  p.drawText(dibujo, f, t);
  p.restore();
}

int AltoTextoEnvuelto(const QFont& fuente, const QString& texto, int ancho) {
  const QFontMetrics fm(fuente);
  const int f = BanderasQt(DT_WORDBREAK);
  return fm.boundingRect(QRect(0, 0, std::max(1, ancho), 1 << 20), f, TextoPlataforma(texto)).height();
}

QSize MedidaTexto(const QFont& fuente, const QString& texto) {
  // An empty caption is 0 wide but still one line high.
  if (texto.isEmpty()) return QSize(0, QFontMetrics(fuente).height());
  return QFontMetrics(fuente).size(Qt::TextShowMnemonic, TextoPlataforma(texto));
}

// The combo box's own rule (a line plus 2, plus 5) sets the height every value box shares.
int AltoCajaLinea(const QFont& fuente) { return QFontMetrics(fuente).height() + 7; }

int AltoBotonTexto(const QFont& fuente) { return QFontMetrics(fuente).height() + 12; }

QSize MedidaCajaLinea(const QFont& fuente, int caracteres) {
  return QSize(QFontMetrics(fuente).averageCharWidth() * caracteres + 10, AltoCajaLinea(fuente));
}

void ColorearEditor(QWidget* editor, ColorOle backColor, ColorOle foreColor) {
  QPalette pal = PaletaSistema(editor->palette());
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(grupo, QPalette::Base, ColorQt(backColor));
    pal.setColor(grupo, QPalette::Window, ColorQt(backColor));
    // Disabled text keeps the colour that PaletaSistema gave it, while the background changes in
    // all three groups, under both roles.
    if (grupo != QPalette::Disabled) pal.setColor(grupo, QPalette::Text, ColorQt(foreColor));
  }
  editor->setPalette(pal);
}

}  // namespace cimbra

namespace cimbra {

// An empty or inverted box paints nothing. The fill goes down before the outline, so the border
// covers the fill's edge pixels.
void RectanguloGdi(QPainter& p, int l, int t, int r, int b, int ancho, uint32_t borde, int elipse,
                   const uint32_t* relleno) {
  if (r <= l || b <= t) return;
  const int w = std::max(1, ancho);
  p.save();
  if (elipse <= 0) {
    if (relleno) p.fillRect(QRect(l, t, r - l, b - t), ColorQt(*relleno));
    const QColor c = ColorQt(borde);
    for (int k = 0; k < w; ++k) {
      const int L = l + k, T = t + k, R = r - 1 - k, B = b - 1 - k;
      // Stops once the rings meet. A box 3 pixels wide with a pen of 5 draws rings 0 and 1, which
      // already cover it, and ends at ring 2, where R < L.
      if (R < L || B < T) break;
      p.fillRect(QRect(QPoint(L, T), QPoint(R, T)), c);
      p.fillRect(QRect(QPoint(L, B), QPoint(R, B)), c);
      p.fillRect(QRect(QPoint(L, T), QPoint(L, B)), c);
      p.fillRect(QRect(QPoint(R, T), QPoint(R, B)), c);
    }
  } else {
    p.setRenderHint(QPainter::Antialiasing, false);
    const double radio = elipse / 2.0;
    const double m = w / 2.0;
    // The stroke is centred on its path, so the path is inset by half the pen to keep the border
    // inside the box. The radius shrinks by the same half: with `elipse` 10 and a pen of 2, the
    // path radius 4 gives an outer radius of 5.
    const QRectF caja(l + m, t + m, (r - l) - w, (b - t) - w);
    p.setPen(QPen(ColorQt(borde), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(relleno ? QBrush(ColorQt(*relleno)) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(caja, std::max(0.0, radio - m), std::max(0.0, radio - m));
  }
  p.restore();
}

void PoligonoGdi(QPainter& p, const QPolygon& puntos, int ancho, uint32_t borde, uint32_t relleno) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ColorQt(borde), std::max(1, ancho)));
  p.setBrush(ColorQt(relleno));
  p.drawPolygon(puntos);
  p.restore();
}

// The corners may come in any order; equal corners paint one pixel.
void CajaLlena(QPainter& p, int x1, int y1, int x2, int y2, uint32_t rgb) {
  p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
             ColorQt(rgb));
}

void RectanguloFoco(QPainter& p, const QRect& rect, uint32_t rgb) {
  if (rect.isEmpty()) return;
  const QColor c = ColorQt(rgb);
  auto punto = [&](int x, int y) {
    // The parity comes from the painter's coordinates, not from the rectangle's corner: a frame
    // starting at (3, 2) leaves that corner blank and paints (4, 2).
    if (((x + y) & 1) == 0) p.fillRect(QRect(x, y, 1, 1), c);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    punto(x, rect.top());
    if (rect.bottom() != rect.top()) punto(x, rect.bottom());
  }
  // The corner rows are already done, so the sides start one row in and end one row early. The
  // inequality tests keep a frame one pixel thick from being painted twice.
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    punto(rect.left(), y);
    if (rect.right() != rect.left()) punto(rect.right(), y);
  }
}

void TextoEnPasadas(QPainter& p, const QString& texto, const QRect& rect, uint32_t banderas,
                    const std::vector<PasadaTexto>& pasadas, uint32_t frente) {
  for (const PasadaTexto& s : pasadas) {
    // Each pass needs its own copy because DrawTextVyr takes a modifiable rectangle. The clip
    // moves with it, so a shifted pass can reach beyond `rect`. The painter's pen is left in
    // `frente` afterwards.
    QRect r = rect.translated(s.dx, s.dy);
    p.setPen(ColorQt(s.color));
    DrawTextVyr(p, texto, r, banderas);
  }
  QRect r = rect;
  p.setPen(ColorQt(frente));
  DrawTextVyr(p, texto, r, banderas);
}

std::vector<PasadaTexto> PasadasRelieve(int estilo, int d, uint32_t luz, uint32_t sombra, uint32_t segunda,
                                        int desplazamientoSombra, bool& valido) {
  // Style 0 and an invalid style both return an empty list, so the caller has to read `valido` to
  // tell plain text from no text.
  valido = estilo >= 0 && estilo <= 5;
  switch (estilo) {
    case 1: return {{d, d, luz}};
    case 2: return {{-d, -d, luz}};
    case 3: return {{d, d, luz}, {-d, -d, segunda}};
    case 4: return {{d, d, segunda}, {-d, -d, luz}};
    case 5: return {{desplazamientoSombra, desplazamientoSombra, sombra}};
    default: return {};
  }
}

// Integer division: a 100-pixel strip of 3 frames gives 33 each, and the last column belongs to
// none.
int AnchoCuadro(int anchoTira, int cuadros) { return anchoTira / std::max(1, cuadros); }

QImage CuadroDeTira(const QImage& tira, int indice, int cuadros) {
  const int n = std::max(1, cuadros);
  const int ancho = AnchoCuadro(tira.width(), n);
  if (tira.isNull() || ancho <= 0) return QImage();
  // Wraps the index both ways, since % keeps the sign of a negative number: with 4 frames, 5 gives
  // 1 and -1 gives 3.
  const int i = ((indice % n) + n) % n;
  return tira.copy(ancho * i, 0, ancho, tira.height());
}

// `clave` is 64 bits wide so that any 32-bit colour, even one with the top bit set, stays apart
// from the negative "no key".
QImage ConClaveTransparente(const QImage& imagen, int64_t clave) {
  QImage copia = imagen.convertToFormat(QImage::Format_ARGB32);
  if (clave < 0) return copia;
  // ColorQt reorders the bytes: the key has red in its low byte, a QRgb has blue there. Only fully
  // opaque pixels are matched below, so translucent ones of the same colour survive.
  const QRgb k = ColorQt(static_cast<uint32_t>(clave)).rgb() & 0xFFFFFFu;
  for (int y = 0; y < copia.height(); ++y) {
    QRgb* fila = reinterpret_cast<QRgb*>(copia.scanLine(y));
    for (int x = 0; x < copia.width(); ++x)
      if ((fila[x] & 0xFFFFFFu) == k && qAlpha(fila[x]) == 255) fila[x] = 0;
  }
  return copia;
}

void DibujarConClave(QPainter& p, const QPoint& destino, const QImage& imagen, int64_t clave) {
  if (imagen.isNull()) return;
  p.drawImage(destino, ConClaveTransparente(imagen, clave));
}

QImage PintarCuadroAnimado(QImage& superficie, const QPoint& destino, const QImage& fondo, const QImage& tira,
                           int indice, int cuadros, int64_t clave) {
  // The frame is cut first, so a missing one leaves the surface untouched, without even restoring
  // the background.
  const QImage imagen = CuadroDeTira(tira, indice, cuadros);
  if (imagen.isNull()) return imagen;
  QPainter p(&superficie);
  if (!fondo.isNull()) {
    // Source mode replaces the pixels along with their alpha. Blending would let the previous
    // frame show through wherever `fondo` is transparent.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(destino, fondo);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  DibujarConClave(p, destino, imagen, clave);
  return imagen;
}

QImage SiluetaDeshabilitada(const QImage& fondo, const QImage& imagen, uint32_t color, bool negroTransparente,
                            int64_t clave) {
  // Without a key, `k` has its top byte set, which a colour masked to 24 bits can never equal.
  const QRgb k = clave >= 0 ? (ColorQt(static_cast<uint32_t>(clave)).rgb() & 0xFFFFFFu) : 0xFFFFFFFFu;
  QImage salida = fondo.convertToFormat(QImage::Format_ARGB32);
  const QImage img = imagen.convertToFormat(QImage::Format_ARGB32);
  const int w = std::min(salida.width(), img.width()), h = std::min(salida.height(), img.height());
  const QRgb d = ColorQt(color).rgb();
  for (int y = 0; y < h; ++y) {
    const QRgb* fi = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    QRgb* fo = reinterpret_cast<QRgb*>(salida.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb c = fi[x];
      if (qAlpha(c) == 0 || (c & 0xFFFFFFu) == k) continue;
      const int suma = qRed(c) + qGreen(c) + qBlue(c);
      // Mid grey (128, 128, 128) adds up to exactly 384 and still takes the colour; anything
      // lighter keeps the background. The colour is written opaque, even for a translucent source
      // pixel.
      if ((suma != 0 || !negroTransparente) && suma <= 384) fo[x] = d;
    }
  }
  return salida;
}

void Mosaico(QPainter& p, const QRect& destino, const QImage& imagen, bool estirar) {
  // The size tests also guard the loops below, which advance by the picture's width and height and
  // would never end with a step of 0.
  if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0 || destino.isEmpty()) return;
  if (estirar) {
    p.drawImage(destino, imagen);
    return;
  }
  p.save();
  // Cuts the last tiles: a 30-pixel picture across 100 pixels starts at 0, 30, 60 and 90, and only
  // 10 pixels of the fourth show.
  p.setClipRect(destino, Qt::IntersectClip);
  for (int y = destino.top(); y <= destino.bottom(); y += imagen.height())
    for (int x = destino.left(); x <= destino.right(); x += imagen.width()) p.drawImage(x, y, imagen);
  p.restore();
}

uint32_t ColorPasoGradiente(uint32_t P, uint32_t Q, double D, int k) {
  if (D == 0) return P;
  auto paso = [D](int a, int b) { return (b - a) / D; };
  const double dr = paso(RojoDe(P), RojoDe(Q)), dg = paso(VerdeDe(P), VerdeDe(Q));
  // The blue step is rounded to float here and multiplied as a float below; using double could
  // change the rounded result at some steps.
  const float db = static_cast<float>(paso(AzulDe(P), AzulDe(Q)));
  // Halves go to the even number under the default rounding mode: from 0 to 255 in 4 steps, step 2
  // is 127.5 and gives 128. The clamp covers a `k` outside 0 to D.
  auto canal = [](double v) { return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255); };
  return RGBVyr(canal(RojoDe(P) + k * dr), canal(VerdeDe(P) + k * dg),
                canal(AzulDe(P) + static_cast<double>(static_cast<float>(k) * db)));
}

uint32_t ColorMarcoTema(int tema) {
  switch (tema) {
    case 0: return RGBVyr(127, 157, 185);
    case 1: return RGBVyr(165, 172, 178);
    case 2: return RGBVyr(164, 185, 127);
    default: return 0;
  }
}

void MarcoInterior(QPainter& p, int W, int H, int ancho, uint32_t color) {
  const QColor c = ColorQt(color);
  const int B = std::max(1, ancho);
  p.fillRect(0, 0, W, B, c);
  p.fillRect(0, H - B, W, B, c);
  p.fillRect(0, 0, B, H, c);
  p.fillRect(W - B, 0, B, H, c);
}

// Picks four tones, then draws up to three nested rings. With an own base of grey 200 the tones
// are shadow 150, highlight 255 (clamped from 290), dark 110 and face 190.
void Marco3D(QPainter& p, int W, int H, int estilo, bool colorPropio, uint32_t base) {
  uint32_t sombra, luz, oscuro, cara;
  if (colorPropio) {
    sombra = ShadeColor(base, -50, false);
    luz = ShadeColor(base, 90, false);
    oscuro = ShadeColor(base, -90, false);
    cara = ShadeColor(base, -10, false);
  } else {
    sombra = ColorSistema(ColorSombraBoton);
    luz = ColorSistema(ColorLuzBoton);
    oscuro = ShadeColor(sombra, -60, false);
    cara = ColorSistema(ColorCaraBoton);
  }
  // The lines of the three rings, start and end points; the end point is not painted.
  struct Linea {
    int x1, y1, x2, y2;
  };
  // In the outer ring R0 runs to H and owns both right corners, since T0 and B0 stop a pixel
  // short. In the inner rings the lines overlap at the corners, so the later line wins; drawing
  // bottom and right last gives them the shared pixels.
  const Linea T0{0, 0, W - 1, 0}, L0{0, 0, 0, H - 1}, B0{0, H - 1, W - 1, H - 1}, R0{W - 1, 0, W - 1, H};
  const Linea T1{1, 1, W - 1, 1}, L1{1, 1, 1, H - 1}, B1{1, H - 2, W - 1, H - 2}, R1{W - 2, 1, W - 2, H - 1};
  const Linea T2{2, 2, W - 2, 2}, L2{2, 2, 2, H - 2}, B2{2, H - 3, W - 2, H - 3}, R2{W - 3, 2, W - 3, H - 2};
  auto linea = [&](const Linea& l, uint32_t c) { DrawLine(p, l.x1, l.y1, l.x2, l.y2, c); };
  switch (estilo) {
    case 1:
      linea(T0, sombra), linea(L0, sombra), linea(B0, luz), linea(R0, luz);
      linea(T1, oscuro), linea(L1, oscuro), linea(B1, cara), linea(R1, cara);
      break;
    case 2:
      linea(T0, luz), linea(L0, luz), linea(T1, cara), linea(L1, cara);
      linea(B0, oscuro), linea(R0, oscuro), linea(B1, sombra), linea(R1, sombra);
      break;
    case 3:
      linea(T0, oscuro), linea(L0, oscuro), linea(B0, oscuro), linea(R0, oscuro);
      break;
    case 4:
      linea(T0, luz), linea(L0, luz), linea(T1, cara), linea(L1, cara);
      linea(B0, luz), linea(R0, luz), linea(B1, cara), linea(R1, cara);
      break;
    case 5:
      linea(T0, sombra), linea(L0, sombra), linea(T1, cara), linea(L1, cara);
      linea(B0, sombra), linea(R0, sombra), linea(B1, cara), linea(R1, cara);
      break;
    case 6:
      // The only style that uses the third ring: its shadow lies inside the face-coloured second
      // ring at the top and left.
      linea(T0, luz), linea(L0, luz), linea(T1, cara), linea(L1, cara), linea(T2, sombra), linea(L2, sombra);
      linea(B0, sombra), linea(R0, sombra), linea(B1, cara), linea(R1, cara), linea(B2, cara), linea(R2, cara);
      break;
    default:
      break;
  }
}

}  // namespace cimbra
