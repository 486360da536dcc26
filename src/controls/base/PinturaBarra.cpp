#include "controls/base/PinturaBarra.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }
// Slopes such as 30 / W are single-precision values.
int Paso(float pendiente, int k) { return Cercano(static_cast<double>(pendiente * static_cast<float>(k))); }

QRgb Qrgb(uint32_t c) { return qRgb(RojoDe(c), VerdeDe(c), AzulDe(c)); }

// Axis lines as the platform draws them: from the first point up to the last, left out.
class Lienzo {
 public:
  Lienzo(int W, int H, uint32_t fondo) : img_(std::max(W, 0), std::max(H, 0), QImage::Format_RGB32) {
    img_.fill(Qrgb(fondo));
  }
  void Pixel(int x, int y, uint32_t c) {
    if (img_.rect().contains(x, y)) img_.setPixel(x, y, Qrgb(c));
  }
  void Linea(int x1, int y1, int x2, int y2, uint32_t c) {
    if (y1 == y2) {
      for (int x = std::min(x1, x2 + 1); x <= std::max(x1, x2 - 1); ++x)
        if (x != x2) Pixel(x, y1, c);
    } else if (x1 == x2) {
      for (int y = std::min(y1, y2 + 1); y <= std::max(y1, y2 - 1); ++y)
        if (y != y2) Pixel(x1, y, c);
    }
  }
  QImage& Imagen() { return img_; }
  int W() const { return img_.width(); }
  int H() const { return img_.height(); }

 private:
  QImage img_;
};

const char* PalabraTema(int tema) {
  switch (tema) {
    case 0: return "Blue";
    case 1: return "Silver";
    case 2: return "Olive";
    default: return nullptr;
  }
}

const char* PalabraEstado(int estado) {
  switch (estado) {
    case PiezaNormal: return "Normal";
    case PiezaLuz: return "Light";
    case PiezaPulsada: return "Push";
    default: return nullptr;
  }
}

QImage Imagen(const char* pieza, const char* estado, int tema) {
  const char* t = PalabraTema(tema);
  if (!t || !estado) return QImage();
  return ImagenBarra(QStringLiteral("%1_%2_%3").arg(QLatin1String(pieza), QLatin1String(estado), QLatin1String(t)));
}

// The chevron of the custom and flat buttons: nine pixels wide, three thick, its point at
// cy - 3 (up) or cy + 3 (down).
void Chevron(Lienzo& l, bool arriba, uint32_t c) {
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
  const int W = l.W(), H = l.H();
  const float g = escala / static_cast<float>(W);
  for (int x = W - 1; x >= 0; --x) l.Linea(x, hasta < 0 ? 0 : desde, x, hasta < 0 ? H : hasta, ShadeColor(pale, -Paso(g, W - 1 - x), true));
}

// ----- Windows look: the pictures -----

void BotonWindows(Lienzo& l, const EstiloBarra& e, bool arriba, int estado) {
  const int W = l.W(), H = l.H();
  const bool inhabilitado = estado >= PiezaInhabilitada;
  const QImage cara = inhabilitado ? ImagenBarra(arriba ? QStringLiteral("Up_Disabled_Blue") : QStringLiteral("Down_Disabled_Blue"))
                                   : Imagen(arriba ? "Up" : "Down", PalabraEstado(estado), e.tema);
  if (cara.isNull()) return;
  const int pw = cara.width(), ph = cara.height();
  QImage& d = l.Imagen();
  if (inhabilitado && e.dueno == DuenoBarra::Control) {
    CopiarImagen(d, {3, 2, W, H}, cara, {5, 4, pw - 8, ph - 6});
    CopiarImagen(d, {0, 0, 4, H}, cara, {0, 0, 4, ph});
    CopiarImagen(d, {3, 0, W, 3}, cara, {3, 0, pw - 6, 3});
    CopiarImagen(d, {3, H - 3, W, 3}, cara, {3, ph - 3, pw - 6, 3});
    CopiarImagen(d, {W - 4, 0, 4, H}, cara, {pw - 4, 0, 4, ph});
  } else {
    CopiarImagen(d, {0, 0, W, H}, cara, {5, 4, pw - 8, ph - 6});
    CopiarImagen(d, {2, 0, W - 2, 4}, cara, {2, 0, pw - 5, 4});
    CopiarImagen(d, {2, H - 4, W - 3, 4}, cara, {2, ph - 4, pw - 5, 4});
    CopiarImagen(d, {0, 2, 4, H - 4}, cara, {0, 2, 4, ph - 4});
    CopiarImagen(d, {W - 4, 2, 4, H - 4}, cara, {pw - 4, 2, 4, ph - 4});
    CopiarImagen(d, {0, 0, 4, 4}, cara, {0, 0, 4, 4});
    CopiarImagen(d, {W - 2, 0, 4, 4}, cara, {pw - 2, 0, 4, 4});
    CopiarImagen(d, {0, H - 4, 4, 4}, cara, {0, ph - 4, 4, 4});
    CopiarImagen(d, {W - 3, H - 4, 4, 4}, cara, {pw - 3, ph - 4, 4, 4});
  }
  const QString variante = inhabilitado ? QStringLiteral("Disabled") : e.tema >= 2 ? QStringLiteral("Olive") : QString();
  const QImage flecha = ImagenBarra((arriba ? QStringLiteral("ArrowUP") : QStringLiteral("ArrowDown")) + variante);
  if (flecha.isNull()) return;
  // The scroll-bar control's lower chevron sits a pixel below the middle.
  const int bajar = !arriba && !inhabilitado && e.dueno == DuenoBarra::Control ? 1 : 0;
  CopiarImagen(d, {(W - flecha.width()) / 2, (H - flecha.height()) / 2 + bajar, flecha.width(), flecha.height()}, flecha,
               flecha.rect(), true);
}

// The track picture in three copies: the inside stretched, each edge column kept.
void ColumnasPista(QImage& d, const QImage& f, int y, int alto, int W) {
  const int pw = f.width(), ph = f.height();
  CopiarImagen(d, {0, y, W - 1, alto}, f, {1, 0, pw - 2, ph});
  CopiarImagen(d, {0, y, 1, alto}, f, {0, 0, 1, ph});
  CopiarImagen(d, {W - 1, y, 1, alto}, f, {pw - 1, 0, 1, ph});
}

void PistaWindows(Lienzo& l, const EstiloBarra& e, const PistaBarra& p) {
  const int W = l.W(), H = l.H();
  const bool azul = p.deshabilitada || (e.dueno == DuenoBarra::Lista && e.tema == 2);
  const QImage f = Imagen("Fondo", "Normal", azul ? 0 : e.tema);
  if (f.isNull()) return;
  ColumnasPista(l.Imagen(), f, 0, H, W);
  if (p.pulsada == 0) return;
  const QImage q = Imagen("Fondo", "Push", e.tema);
  if (q.isNull()) return;
  const int pw = q.width(), ph = q.height();
  const int y = p.pulsada == 1 ? 0 : p.abajo, alto = p.pulsada == 1 ? p.arriba : H;
  if (alto <= 0) return;
  QImage& d = l.Imagen();
  CopiarImagen(d, {1, y, W - 2, alto}, q, {1, 0, pw - 2, ph});
  CopiarImagen(d, {0, y, 1, alto}, q, {0, 0, 1, ph});
  CopiarImagen(d, {W - 1, y, W - 1, alto}, q, {pw - 1, 0, 1, ph});
}

void PulgarWindows(Lienzo& l, const EstiloBarra& e, int estado) {
  const int W = l.W(), H = l.H();
  const QImage b = Imagen("Barra", PalabraEstado(estado), e.tema);
  if (b.isNull()) return;
  const int pw = b.width(), ph = b.height();
  QImage& d = l.Imagen();
  // Rows 4 to 8 repeated every five rows from row 1, past the end (clipped).
  const int n = H / 5 + 1;
  for (int k = 0; k < n; ++k) {
    const int y = 5 * k + 1;
    CopiarImagen(d, {2, y, W, 5}, b, {4, 4, pw - 7, 5});
    CopiarImagen(d, {0, y, 3, 5}, b, {0, 4, 3, 5});
    CopiarImagen(d, {W - 3, y, 3, 5}, b, {pw - 3, 4, 3, 5});
  }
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
  if (H < e.anchoBarra) return;
  const QImage g = Imagen("Centro", PalabraEstado(estado), e.tema);
  if (!g.isNull()) CopiarImagen(d, {(W - g.width()) / 2, (H - g.height()) / 2, g.width(), g.height()}, g, g.rect());
}

// ----- Custom look -----

void BotonCustom(Lienzo& l, const EstiloBarra& e, bool arriba, int s) {
  const int W = l.W(), H = l.H();
  const bool inhabilitado = s >= PiezaInhabilitada;
  const uint32_t base = inhabilitado ? ShadeColor(e.cara, 90, true) : e.cara;
  const uint32_t glifo = inhabilitado ? ShadeColor(e.sombra, 30, true) : e.flecha;
  const uint32_t normal = ShadeColor(base, inhabilitado ? 30 : 20, false);
  const float g = 50.0f / static_cast<float>(H);
  for (int i = 1; i <= H; ++i) {
    uint32_t c;
    if (s == PiezaNormal || s == PiezaInhabilitada) c = ShadeColor(normal, -Paso(g, i - 2), true);
    else if (s == PiezaLuz) c = ShadeColor(ShadeColor(base, 30, false), Cercano(-1.5 * (i - 2)), true);
    else if (s == PiezaPulsada) c = ShadeColor(ShadeColor(base, -10, false), -Paso(g, i - 2), true);
    else break;
    l.Linea(0, i, W, i, c);
  }
  const uint32_t marco = ShadeColor(base, -60, true);
  if (arriba) {
    // The top line leaves the corner the owner's recipe leaves: the text box's left one, the
    // list's right one, the control's both.
    const int x1 = e.dueno == DuenoBarra::Lista ? 0 : 1;
    const int x2 = e.dueno == DuenoBarra::Texto ? W : W - 1;
    l.Linea(x1, 0, x2, 0, marco);
    l.Linea(0, H - 1, W, H - 1, marco);
  } else {
    l.Linea(0, 0, W, 0, marco);
    l.Linea(1, H - 1, W - 1, H - 1, marco);
  }
  l.Linea(0, 1, 0, H - 1, marco);
  l.Linea(W - 1, 1, W - 1, H - 1, marco);
  if (!inhabilitado) {
    const uint32_t sombra = ShadeColor(base, -30, true);
    l.Linea(1, H - 2, W - 1, H - 2, sombra);
    l.Linea(W - 2, 1, W - 2, H - 1, sombra);
  }
  Chevron(l, arriba, glifo);
}

void PulgarCustom(Lienzo& l, const EstiloBarra& e, int s) {
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  const int inicio = s == PiezaNormal ? (e.dueno == DuenoBarra::Control ? 10 : 20) : s == PiezaLuz ? 30 : -10;
  const float g = (s == PiezaLuz ? 20.0f : 30.0f) / static_cast<float>(W);
  if (s >= PiezaNormal && s <= PiezaPulsada)
    for (int i = 0; i <= W; ++i) l.Linea(i, 0, i, H, ShadeColor(ShadeColor(base, inicio, false), -Paso(g, i - 2), true));
  const uint32_t marco = ShadeColor(base, -60, true), sombra = ShadeColor(base, -30, true);
  l.Linea(0, 0, W, 0, marco);
  l.Linea(0, H - 1, W, H - 1, marco);
  l.Linea(0, 1, 0, H - 1, marco);
  l.Linea(W - 1, 1, W - 1, H - 1, marco);
  l.Linea(1, H - 2, W - 2, H - 2, sombra);
  l.Linea(W - 2, 1, W - 2, H - 1, sombra);
  if (H < e.anchoBarra) return;
  const int gx = (W - 6) / 2, cy = H / 2;
  for (int k = -4; k <= 3; ++k)
    l.Linea(gx, cy + k, gx + 7, cy + k, (k % 2 == 0) ? ShadeColor(base, 30, true) : marco);
}

// ----- Flat look -----

void BotonPlano(Lienzo& l, const EstiloBarra& e, bool arriba, int s) {
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  ColumnasPalidas(l, ShadeColor(base, 250, false), 30.0f);
  if (s >= PiezaNormal && s <= PiezaPulsada) {
    const uint32_t cara = s == PiezaNormal ? base : ShadeColor(base, s == PiezaLuz ? 30 : -10, false);
    for (int i = 2; i <= H - 3; ++i) l.Linea(2, i, W - 2, i, cara);
  }
  const uint32_t borde = ShadeColor(base, -60, true);
  // The list's and the control's buttons are closed on the right too.
  const bool derecha = e.dueno != DuenoBarra::Texto;
  if (arriba) {
    l.Linea(0, 0, W, 0, borde);
    l.Linea(0, 0, 0, H, borde);
    if (derecha) l.Linea(W - 1, 0, W - 1, H, borde);
  } else {
    l.Linea(0, 0, 0, H, borde);
    if (derecha) l.Linea(W - 1, 0, W - 1, H, borde);
    l.Linea(0, H - 1, W, H - 1, borde);
  }
  const uint32_t interior = ShadeColor(base, -30, true);
  l.Linea(2, 2, W - 2, 2, interior);
  l.Linea(2, 2, 2, H - 2, interior);
  l.Linea(W - 3, 2, W - 3, H - 2, interior);
  l.Linea(2, H - 3, W - 2, H - 3, interior);
  Chevron(l, arriba, s >= PiezaInhabilitada ? ShadeColor(e.sombra, 30, true) : e.flecha);
}

void PulgarPlano(Lienzo& l, const EstiloBarra& e, int s) {
  const int W = l.W(), H = l.H();
  const uint32_t base = e.cara;
  ColumnasPalidas(l, ShadeColor(base, 250, false), 30.0f);
  if (s >= PiezaNormal && s <= PiezaPulsada) {
    const uint32_t cara = s == PiezaNormal ? base : ShadeColor(base, s == PiezaLuz ? 30 : -10, false);
    for (int i = 2; i <= W - 3; ++i) l.Linea(i, 0, i, H, cara);
  }
  const uint32_t borde = ShadeColor(base, -60, true), interior = ShadeColor(base, -30, true);
  l.Linea(0, 0, 0, H, borde);
  if (e.dueno != DuenoBarra::Texto) l.Linea(W - 1, 0, W - 1, H, borde);
  l.Linea(2, 0, W - 2, 0, interior);
  l.Linea(2, H - 1, W - 2, H - 1, interior);
  l.Linea(2, 0, 2, H - 1, interior);
  l.Linea(W - 3, 0, W - 3, H - 1, interior);
  if (H < e.anchoBarra - 2) return;
  const int gx = (W - 4) / 2, cy = H / 2;
  for (int k : {-3, -1, 1, 3}) l.Linea(gx, cy + k, gx + 6, cy + k, e.flecha);
}

// Custom and flat tracks: pale columns, the pressed part twice as steep, the edges.
void PistaLineas(Lienzo& l, const EstiloBarra& e, const PistaBarra& p) {
  const int W = l.W(), H = l.H();
  const uint32_t P = e.cara;
  // The control's custom track starts from the colour lightened by 150, the others from 250.
  const int claro = e.dueno == DuenoBarra::Control && e.aspecto == 1 ? 150 : 250;
  ColumnasPalidas(l, ShadeColor(P, claro, false), 30.0f);
  const uint32_t borde = ShadeColor(P, -60, true);
  uint32_t izquierda = borde;
  if (e.dueno == DuenoBarra::Texto && e.aspecto == 1 && p.primeraLinea && p.pulsada == 0)
    izquierda = ShadeColor(e.sombra, 30, true);
  if (p.pulsada == 1 && p.arriba > 0) ColumnasPalidas(l, ShadeColor(P, 250, false), 60.0f, 0, p.arriba);
  if (p.pulsada == 2 && p.abajo < H) ColumnasPalidas(l, ShadeColor(P, 250, false), 60.0f, p.abajo, H);
  l.Linea(0, 0, 0, H, izquierda);
  if (e.dueno != DuenoBarra::Texto) l.Linea(W - 1, 0, W - 1, H, borde);
}

}  // namespace

uint32_t FondoPiezaBarra(DuenoBarra dueno, bool pulgar) {
  if (dueno == DuenoBarra::Control) return RGBVyr(255, 255, 255);
  return pulgar ? RGBVyr(192, 192, 255) : RGBVyr(255, 224, 192);
}

QImage ImagenBarra(const QString& nombre) {
  static QHash<QString, QImage> cache;
  QString clave = nombre.toLower();
  clave.replace(QLatin1String("_vivo_"), QLatin1String("_light_"));
  auto it = cache.find(clave);
  if (it == cache.end()) {
    QImage img(QStringLiteral(":/barras/%1.png").arg(clave));
    it = cache.insert(clave, img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32));
  }
  return it.value();
}

void CopiarImagen(QImage& destino, const QRect& d, const QImage& fuente, const QRect& s, bool clave) {
  if (d.width() <= 0 || d.height() <= 0 || s.width() <= 0 || s.height() <= 0) return;
  const QRect zona = d.intersected(destino.rect());
  const QRgb magenta = qRgb(255, 0, 255);
  for (int y = zona.top(); y <= zona.bottom(); ++y) {
    const int sy = s.top() + static_cast<int>(int64_t(y - d.top()) * s.height() / d.height());
    if (sy < 0 || sy >= fuente.height()) continue;
    for (int x = zona.left(); x <= zona.right(); ++x) {
      const int sx = s.left() + static_cast<int>(int64_t(x - d.left()) * s.width() / d.width());
      if (sx < 0 || sx >= fuente.width()) continue;
      const QRgb c = fuente.pixel(sx, sy) | 0xFF000000u;
      if (clave && c == magenta) continue;
      destino.setPixel(x, y, c);
    }
  }
}

QImage PintarBotonBarra(const EstiloBarra& e, bool arriba, int estado, int W, int H) {
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, false));
  if (W <= 0 || H <= 0) return l.Imagen();
  switch (e.aspecto) {
    case 0: BotonWindows(l, e, arriba, estado); break;
    case 1: BotonCustom(l, e, arriba, estado); break;
    case 2: BotonPlano(l, e, arriba, estado); break;
    default: break;
  }
  return l.Imagen();
}

QImage PintarPistaBarra(const EstiloBarra& e, const PistaBarra& pista, int W, int H) {
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, false));
  if (W <= 0 || H <= 0) return l.Imagen();
  if (e.aspecto == 0) PistaWindows(l, e, pista);
  else if (e.aspecto == 1 || e.aspecto == 2) PistaLineas(l, e, pista);
  return l.Imagen();
}

QImage PintarPulgarBarra(const EstiloBarra& e, int estado, int W, int H) {
  Lienzo l(W, H, FondoPiezaBarra(e.dueno, true));
  if (W <= 0 || H <= 0) return l.Imagen();
  switch (e.aspecto) {
    case 0: PulgarWindows(l, e, estado); break;
    case 1: PulgarCustom(l, e, estado); break;
    case 2: PulgarPlano(l, e, estado); break;
    default: break;
  }
  return l.Imagen();
}

QImage Traspuesta(const QImage& imagen) {
  QImage t(imagen.height(), imagen.width(), QImage::Format_RGB32);
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) t.setPixel(y, x, imagen.pixel(x, y));
  return t;
}

}  // namespace cimbra
