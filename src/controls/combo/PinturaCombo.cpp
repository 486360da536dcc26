#include "controls/combo/PinturaCombo.h"

#include <cmath>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

void PixelDrop(QPainter& p, int x, int y, uint32_t c) { DrawLine(p, x, y, x + 1, y, c); }

uint32_t Entre(uint32_t a, uint32_t b, int i, int n) {
  if (n <= 0) return a;
  auto canal = [&](int ca, int cb) { return ca + (cb - ca) * i / n; };
  return RGBVyr(canal(RojoDe(a), RojoDe(b)), canal(VerdeDe(a), VerdeDe(b)), canal(AzulDe(a), AzulDe(b)));
}

// The chevron of the glyph bitmaps, 9 x 6, pointing down.
void Chevron(QPainter& p, int x, int y, uint32_t c) {
  static const char* filas[6] = {".X.....X.", "XXX...XXX", ".XXX.XXX.", "..XXXXX..", "...XXX...", "....X...."};
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (filas[f][i] == 'X') PixelDrop(p, x + i, y + f, c);
}

int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }

// The glyph of the drawn looks: seven columns and two pixels around (W \ 2, H \ 2).
void GlifoDibujado(QPainter& p, int W, int H, uint32_t c) {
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
  const uint32_t base = a.habilitado ? a.color : ShadeColor(ShadeColor(a.sombraBoton, 30, false), 30, false);
  const uint32_t glifo = a.habilitado ? a.flecha : ShadeColor(a.sombraBoton, 30, false);
  const int desplazamiento[3] = {a.habilitado ? 20 : 60, a.habilitado ? 30 : 70, a.habilitado ? -10 : 30};
  const uint32_t marco = ShadeColor(base, -60, true);
  const uint32_t sombra = a.habilitado ? ShadeColor(base, -30, true) : base;
  if (estado >= 0 && estado <= 2 && H > 0) {
    const uint32_t inicio = ShadeColor(base, desplazamiento[estado], false);
    const float g = 50.0f / static_cast<float>(H);
    for (int i = 1; i <= H; ++i) {
      const int cantidad = estado == 1 ? Cercano(-1.5 * (i - 2)) : Cercano(-g * static_cast<float>(i - 2));
      DrawLine(p, 0, i, W, i, ShadeColor(inicio, cantidad, true));
    }
  }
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
    const float g = 30.0f / static_cast<float>(W);
    for (int x = W - 1; x >= 0; --x)
      DrawLine(p, x, 0, x, H, ShadeColor(inicio, Cercano(-g * static_cast<float>(W - 1 - x)), true));
  }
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
  if (xpTheme < 0 || xpTheme > 2) return QImage();
  // Sample colours of each face down its middle column: margin, first row, centre, last row.
  struct Muestra {
    uint32_t margen, primera, centro, ultima;
  };
  static const Muestra muestras[3][3] = {
      {{RGBVyr(255, 255, 255), RGBVyr(186, 204, 244), RGBVyr(193, 211, 251), RGBVyr(184, 201, 242)},
       {RGBVyr(255, 255, 255), RGBVyr(152, 177, 228), RGBVyr(210, 234, 254), RGBVyr(150, 172, 223)},
       {RGBVyr(255, 255, 255), RGBVyr(133, 146, 217), RGBVyr(147, 172, 242), RGBVyr(184, 201, 242)}},
      {{RGBVyr(180, 180, 189), RGBVyr(255, 255, 255), RGBVyr(217, 218, 228), RGBVyr(217, 218, 228)},
       {RGBVyr(91, 102, 101), RGBVyr(255, 255, 255), RGBVyr(239, 239, 249), RGBVyr(217, 218, 228)},
       {RGBVyr(67, 72, 72), RGBVyr(245, 247, 252), RGBVyr(255, 255, 255), RGBVyr(160, 181, 205)}},
      {{RGBVyr(255, 255, 255), RGBVyr(142, 153, 125), RGBVyr(160, 176, 134), RGBVyr(142, 153, 125)},
       {RGBVyr(255, 255, 255), RGBVyr(157, 171, 119), RGBVyr(199, 212, 164), RGBVyr(157, 171, 119)},
       {RGBVyr(255, 255, 255), RGBVyr(118, 131, 97), RGBVyr(152, 171, 119), RGBVyr(118, 131, 97)}},
  };
  static const Muestra inhabilitada = {RGBVyr(255, 255, 255), RGBVyr(232, 232, 223), RGBVyr(237, 237, 230),
                                       RGBVyr(230, 230, 220)};
  const Muestra& m = estado == 3 ? inhabilitada : muestras[xpTheme][estado >= 0 && estado <= 2 ? estado : 0];
  QImage cara(17, 19, QImage::Format_RGB32);
  cara.fill(ColorQt(m.margen));
  QPainter p(&cara);
  for (int y = 1; y <= 17; ++y) {
    const uint32_t c = y <= 9 ? Entre(m.primera, m.centro, y - 1, 8) : Entre(m.centro, m.ultima, y - 9, 8);
    DrawLine(p, 1, y, 16, y, c);
  }
  // Curved corners: the corner pixels of the face take the margin halfway.
  for (const QPoint& q : {QPoint(1, 1), QPoint(15, 1), QPoint(1, 17), QPoint(15, 17)})
    PixelDrop(p, q.x(), q.y(), Entre(RgbDeQt(cara.pixelColor(q)), m.margen, 1, 2));
  return cara;
}

void DibujeDrop(QPainter& p, int W, int H, int estado, const AspectoDrop& a) {
  p.fillRect(0, 0, W, H, ColorQt(kFondoDrop));
  if (W <= 0 || H <= 0) return;
  switch (a.appearance) {
    case 0: {
      const QImage cara = CaraDrop(a.xpTheme, a.habilitado ? estado : 3);
      if (!cara.isNull() && (estado >= 0 && estado <= 2)) {
        const int bw = cara.width(), bh = cara.height();
        struct Trozo {
          QRect destino, origen;
        };
        const Trozo trozos[9] = {
            {{2, 2, W - 4, H - 3}, {2, 4, bw - 4, bh - 6}}, {{2, 0, W - 4, 4}, {2, 0, bw - 4, 4}},
            {{2, H - 2, W - 4, 2}, {2, bh - 2, bw - 4, 2}}, {{0, 2, 2, H - 3}, {0, 2, 2, bh - 4}},
            {{W - 2, 2, 2, H - 3}, {bw - 2, 2, 2, bh - 4}}, {{0, 0, 2, 2}, {0, 0, 2, 2}},
            {{0, H - 2, 2, 2}, {0, bh - 2, 2, 2}},         {{W - 2, 0, 2, 2}, {bw - 2, 0, 2, 2}},
            {{W - 2, H - 2, 2, 2}, {bw - 2, bh - 2, 2, 2}},
        };
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const Trozo& t : trozos)
          if (t.destino.isValid()) p.drawImage(t.destino, cara, t.origen);
        p.restore();
      }
      const uint32_t glifo = !a.habilitado ? RGBVyr(201, 201, 194)
                             : a.xpTheme == 2 ? RGBVyr(255, 255, 255)
                                              : RGBVyr(77, 97, 133);
      if (!a.habilitado || (a.xpTheme >= 0 && a.xpTheme <= 2)) Chevron(p, (W - 9) / 2, (H - 6) / 2 + 1, glifo);
      break;
    }
    case 1: DropPropio(p, W, H, estado, a); break;
    case 2: DropPlano(p, W, H, estado, a); break;
    default: break;
  }
}

}  // namespace cimbra
