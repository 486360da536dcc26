/*
 * Computes picture effects, colour adjustments, rotation and mirroring, with each result in a new
 * 32-bit image. ResultadoEfecto chooses an effect by its number and returns the changed picture.
 * SalidaDe then tells which part of that result covers which rectangle of the target, and Colocar
 * draws it there. Throughout, channels are numbered 0 blue, 1 green, 2 red, whereas colours given
 * as numbers have red in the low byte. The random effects draw from the generator they are given,
 * so the order of their draws is part of the result.
 */
#include "controls/picture/EfectosImagen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "imaging/comun/Aritmetica.h"

namespace cimbra {

namespace {

// These colours have red lowest, the reverse of QRgb: 0x0000FF is pure red here. Reading one as a
// QRgb would swap red and blue.
constexpr int RojoCanal(uint32_t c) { return static_cast<int>(c & 255); }
constexpr int VerdeCanal(uint32_t c) { return static_cast<int>((c >> 8) & 255); }
constexpr int AzulCanal(uint32_t c) { return static_cast<int>((c >> 16) & 255); }

// Whole number nearest, halves to the even neighbour.
int Cerca(double v) { return static_cast<int>(imagen::RedondearPar(static_cast<imagen::Extendido>(v))); }
int Byte(int64_t v) { return imagen::ByteAcotado(v); }

// Channel c (0 blue, 1 green, 2 red) of pixel (x, y) of a 32-bit image.
inline int Canal(const QImage& i, int c, int x, int y) {
  // No bounds are checked and the image must have 32-bit pixels, so callers test with Dentro or
  // limit their loops first.
  const QRgb p = reinterpret_cast<const QRgb*>(i.constScanLine(y))[x];
  return c == 0 ? qBlue(p) : c == 1 ? qGreen(p) : qRed(p);
}
inline void Poner(QImage& i, int x, int y, int b, int g, int r) {
  reinterpret_cast<QRgb*>(i.scanLine(y))[x] = qRgb(r, g, b);
}

// Negative sizes become 0, which gives a null image. The black fill is what shows wherever an
// effect writes nothing.
QImage Lienzo(int W, int H) {
  QImage r(std::max(W, 0), std::max(H, 0), QImage::Format_RGB32);
  r.fill(Qt::black);
  return r;
}

bool Dentro(const QImage& i, int x, int y) { return x >= 0 && y >= 0 && x < i.width() && y < i.height(); }

// The neighbourhood effects: each channel from P and one other source pixel, carried at the edges.
template <class Regla>
QImage PorVecino(const QImage& s, int ox, int oy, Regla regla) {
  QImage d = Lienzo(s.width(), s.height());
  // Declared outside the loops on purpose: a pixel whose neighbour lies outside repeats the values
  // of the pixel before it, even across rows. With the offset (-1, -1) the whole first row stays
  // black, and each later row begins with the last colour of the row above.
  int v[3] = {0, 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      if (Dentro(s, x + ox, y + oy))
        for (int c = 0; c < 3; ++c) v[c] = regla(c, Canal(s, c, x, y), Canal(s, c, x + ox, y + oy));
      Poner(d, x, y, v[0], v[1], v[2]);
    }
  return d;
}

QImage Onda(const QImage& s, int k) {
  QImage d = Lienzo(s.width(), s.height());
  int v[3] = {0, 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      // Each column is shifted up or down by the sine of x, in radians, times k. With k = 10,
      // column 1 shifts by 8.41, so row 5 takes its colour from row 13. Where the source row falls
      // outside, the last colour found is repeated.
      const int f = Cerca(std::sin(double(x)) * k + y);
      if (f >= 0 && f <= s.height() - 1)
        for (int c = 0; c < 3; ++c) v[c] = Canal(s, c, x, f);
      Poner(d, x, y, v[0], v[1], v[2]);
    }
  return d;
}

QImage Difuso(const QImage& s, imagen::GeneradorAleatorio& azar) {
  QImage d = Lienzo(s.width(), s.height());
  // The margin of two pixels keeps the displaced reads inside the picture, since the offsets run
  // from -2 to 2 for random numbers between 0 and 1. The margin stays black, and so does a whole
  // picture with a side under 5.
  for (int y = 2; y <= s.height() - 3; ++y)
    for (int x = 2; x <= s.width() - 3; ++x) {
      // Single precision, the column offset first.
      const int dx = Cerca(4.0f * static_cast<float>(azar.Siguiente()) - 2.0f);
      const int dy = Cerca(4.0f * static_cast<float>(azar.Siguiente()) - 2.0f);
      Poner(d, x, y, Canal(s, 0, x + dx, y + dy), Canal(s, 1, x + dx, y + dy), Canal(s, 2, x + dx, y + dy));
    }
  return d;
}

QImage Lluvia(const QImage& s, imagen::GeneradorAleatorio& azar) {
  const int W = s.width(), H = s.height();
  QImage d = s.copy();
  QPainter p(&d);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  QRgb color = qRgb(0, 0, 0);
  // The number of rings follows the size: 100 x 50 gives 11 x 21 = 231. Each ring uses three
  // random numbers, in the order column, row, radius. Colours are read from the source, so rings
  // already drawn do not affect later ones.
  for (int i = 0; i <= Cerca(H / 5.0); ++i)
    for (int j = 0; j <= Cerca(W / 5.0); ++j) {
      const int cx = Cerca(static_cast<float>(azar.Siguiente()) * double(W) + 2);
      const int cy = Cerca(static_cast<float>(azar.Siguiente()) * double(H) + 2);
      // The radius is 2 or 3 for random numbers below 1.
      const int r = static_cast<int>(std::floor(2.0 * static_cast<float>(azar.Siguiente()))) + 2;
      // Rings centred beyond the picture take the previous ring's colour (black for the first).
      if (Dentro(s, cx, cy)) color = s.pixel(cx, cy);
      p.setPen(QPen(QColor(color), 1));
      p.drawEllipse(QPoint(cx, cy), r, r);
    }
  return d;
}

QImage Lineas(const QImage& s, bool vertical, uint32_t color, int separacion) {
  QImage d = s.copy();
  QPainter p(&d);
  p.setPen(QColor(RojoCanal(color), VerdeCanal(color), AzulCanal(color)));
  const int L = (vertical ? s.width() : s.height()) - 1;
  // A separation of 0 would never end: it draws the one line at 0.
  const int paso = separacion == 0 ? std::max(L + 1, 1) : separacion;
  // A width of 12 with separation 5 gives columns 0, 5 and 10. A negative separation draws nothing
  // unless the side is a single pixel, which gets its line at 0. The 64-bit counter cannot
  // overflow with a very large step.
  for (int64_t dd = 0; paso > 0 ? dd <= L : dd >= L; dd += paso) {
    const int k = static_cast<int>(dd);
    if (vertical) p.fillRect(k, 0, 1, s.height(), p.pen().color());
    else p.fillRect(0, k, s.width(), 1, p.pen().color());
  }
  return d;
}

bool Cabe16(int64_t v) { return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max(); }

// `variante` is the distance from RGBToRBGEffect, so the cases must keep the order of the effect
// numbers. Several formulas use channels already replaced (lower case) beside the originals (upper
// case), so their lines cannot be reordered. `k` matters only to 9 and 10.
QImage MezclaCanales(const QImage& s, int variante, const AjustesEfecto& a) {
  QImage d = s.copy();
  const int k = variante == 9 ? a.marron : a.aqua;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const int B = Canal(s, 0, x, y), G = Canal(s, 1, x, y), R = Canal(s, 2, x, y);
      int r = R, g = G, b = B;
      switch (variante) {
        case 0: g = B; b = G; break;
        case 1: r = G; g = B; b = R; break;  // as 17, kept
        case 2: r = B; g = R; b = G; break;
        case 3: r = G; g = R; b = B; break;
        case 4: r = G; g = B; b = R; break;
        case 5:
          // Only red counts: green and blue both come from the new red. R = 200 gives 136, then 72
          // and 72.
          r = Byte(std::abs(R - 64));
          g = Byte(std::abs(r - 64));
          b = Byte(std::abs(r - 64));
          break;
        case 6:
          // Each line feeds the next. A grey of 100 gives r = 4.8, rounded to 5, then g = 59 *
          // 1.4, rounded to 83, and b = 60 * 1.6 = 96.
          r = Byte(Cerca(std::abs((R + 96 - G - B) * 1.2)));
          g = Byte(Cerca(std::abs((G + 64 - B - r) * 1.4)));
          b = Byte(Cerca(std::abs((B - g + 48 - r) * 1.6)));
          break;
        case 7: {
          const int m = (R + G + B) / 3;
          r = Byte(R + m);
          b = Byte(B - m);
          break;
        }
        case 8:
          r = Byte(Cerca(std::abs((R - G - B) * 1.5)));
          g = Byte(Cerca(std::abs((G - B - r) * 1.5)));
          b = Byte(Cerca(std::abs((B - g - r) * 1.5)));
          break;
        case 9: {
          // The products are chained too: B = G = 200 gives r = 156, then g = 121 and b = 73,
          // before the lift.
          r = Byte((B * G) / 256);
          g = Byte((B * r) / 256);
          b = Byte((g * r) / 256);
          // The lift: a sum below 0 or outside 16 bits keeps the channel.
          for (int* c : {&r, &g, &b}) {
            // With k = -100 the sum is the channel minus 40: 50 falls to 10, but 30 would give -10
            // and stays 30.
            const int64_t suma = int64_t(*c) + 60 + k;
            if (!Cabe16(suma)) continue;
            if (suma > 255) *c = 255;
            else if (suma >= 0) *c = static_cast<int>(suma);
          }
          break;
        }
        case 10: {
          // A factor of 0 fails every division: the channels keep their values.
          if (k == 0) break;
          // The square is limited to 255 before the division, for red only: G - B = 20 gives 400,
          // limited to 255, and k = 5 makes it 51. A negative quotient, from a negative k, leaves
          // red as it was. Green then uses this red, and blue uses the new green.
          const int q = static_cast<int>(std::min<int64_t>(255, int64_t(G - B) * (G - B))) / k;
          if (q >= 0 && q <= 255) r = q;
          g = Byte((int64_t(r - B) * (r - B)) / k);
          b = Byte((int64_t(r - g) * (r - g)) / k);
          break;
        }
        default: break;
      }
      Poner(d, x, y, b, g, r);
    }
  return d;
}

QImage AltoContraste(const QImage& s, int k) {
  QImage d = Lienzo(s.width(), s.height());
  // Kept from pixel to pixel: a channel whose step is skipped below repeats its previous value,
  // and the last row and column have no neighbour to use.
  int v[3] = {0, 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      for (int c = 2; c >= 0; --c) {
        if (!Dentro(s, x + 1, y + 1)) continue;
        // 16-bit arithmetic: a step that leaves the range keeps the running value.
        const int64_t producto = int64_t(k) * Canal(s, c, x + 1, y + 1);
        if (!Cabe16(producto)) continue;
        const int64_t resta = Canal(s, c, x, y) - producto;
        if (!Cabe16(resta) || !Cabe16(resta + 128)) continue;
        // With k = 1, a value of 100 beside a neighbour of 60 gives 100 - 60 + 128 = 168.
        v[c] = static_cast<int>(std::abs(resta + 128));
      }
      // Limited after each pixel, so the value carried to the next one is the one that was drawn.
      for (int& c : v) c = std::clamp(c, 0, 255);
      Poner(d, x, y, v[0], v[1], v[2]);
    }
  return d;
}

QImage Brocha(const QImage& s, int k, imagen::GeneradorAleatorio& azar) {
  QImage d = Lienzo(s.width(), s.height());
  // `azar` is the caller's own generator, so seeding it here also affects the numbers the caller
  // draws afterwards.
  azar.SembrarConReloj();
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      int v[3];
      // Red draws first, then green and blue. Reversing the loop would hand the random numbers to
      // other channels.
      for (int c = 2; c >= 0; --c) {
        const float p = static_cast<float>(azar.Siguiente()) * static_cast<float>(k);
        v[c] = Byte(Cerca(double(p) + Canal(s, c, x, y)));
      }
      Poner(d, x, y, v[0], v[1], v[2]);
    }
  return d;
}

QImage Desvanecer(const QImage& s, uint32_t objetivo, float f) {
  QImage d = Lienzo(s.width(), s.height());
  const float t[3] = {float(AzulCanal(objetivo)), float(VerdeCanal(objetivo)), float(RojoCanal(objetivo))};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      int v[3];
      for (int c = 0; c < 3; ++c) {
        const int e = Canal(s, c, x, y);
        // A target channel of 0 leaves the source channel alone instead of fading it to 0, so
        // fading to black changes nothing.
        if (t[c] == 0) {
          v[c] = e;
          continue;
        }
        // f = 0 keeps the source and f = 1 gives the target. With the 10 of ColorShadeEffect it
        // works almost as a threshold: for a target of 100, a source of 50 gives 550 and so 255,
        // 105 gives 55, and 120 gives -80 and so 0.
        const double m = (1.0 - double(f)) * e + double(f) * double(t[c]);
        v[c] = m > 255 ? 255 : m < 0 ? 0 : Cerca(m);
      }
      Poner(d, x, y, v[0], v[1], v[2]);
    }
  return d;
}

}  // namespace

bool EfectoDisponible(int efecto) { return efecto >= 0 && efecto < kNumeroEfectos; }

// Must list the effects that receive `azar` in ResultadoEfecto; a new random effect belongs in
// both places.
bool EfectoAlAzar(int efecto) { return efecto == DiffuseEffect || efecto == RainEffect || efecto == BrushEffect; }

QImage ResultadoEfecto(const QImage& imagen, int efecto, const AjustesEfecto& a, imagen::GeneradorAleatorio& azar) {
  imagen::ModoAritmetico();
  const QImage s = imagen.convertToFormat(QImage::Format_RGB32);
  const int W = s.width(), H = s.height();
  if (W <= 0 || H <= 0) return Lienzo(W, H);
  // For effects with one grey value per pixel. The rule receives red, green, blue, in that order,
  // against the channel numbering.
  auto porPixel = [&](auto regla) {
    QImage d = s.copy();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const int v = regla(Canal(s, 2, x, y), Canal(s, 1, x, y), Canal(s, 0, x, y));
        Poner(d, x, y, v, v, v);
      }
    return d;
  };
  switch (efecto) {
    case NormalEffect: return s.copy();
    case GreyScaleEffect: return porPixel([](int R, int G, int B) { return Cerca(0.59 * G + 0.3 * R + 0.11 * B); });
    case BlackWhiteEffect:
      // The weights add up to 1, so the brightness runs from 0 to 255. A brightness equal to the
      // limit turns white.
      return porPixel([&](int R, int G, int B) { return Cerca(0.222 * R + 0.707 * G + 0.071 * B) < a.blancoNegro ? 0 : 255; });
    case GreyBWhiteEffect: {
      // Keeps the division below from meeting 0 or a negative factor.
      const int f = std::max(1, a.grisBlancoNegro);
      return porPixel([f](int R, int G, int B) {
        int p = Cerca(std::abs(double(R) * (R + 2 * G - B)) / 256.0);
        int q = Cerca(std::abs(double(p) * (p + 2 * B - G)) / 256.0);
        int r = Cerca(std::abs(double(q) * (p + 2 * B - q)) / 256.0);
        // Limited only now, because each value above is worked out from the unlimited ones. A grey
        // of 128 gives 128 three times, and with f = 3 it stays 128.
        p = std::min(p, 255), q = std::min(q, 255), r = std::min(r, 255);
        const int o = Cerca(double(p + q + r) / f);
        return o > 255 ? 255 : o;
      });
    }
    case NegativeEffect: {
      QImage d = s.copy();
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) Poner(d, x, y, 255 - Canal(s, 0, x, y), 255 - Canal(s, 1, x, y), 255 - Canal(s, 2, x, y));
      return d;
    }
    case SharpenEffect:
    case SnowEffect: {
      const int k = efecto == SharpenEffect ? 1 : a.nieve;
      // Adds the difference from the upper left neighbour k times: P = 100 and Q = 80 give 120
      // with k = 1.
      return PorVecino(s, -1, -1, [k](int, int P, int Q) { return Byte(int64_t(P) + int64_t(k) * (P - Q)); });
    }
    case EmbossEffect: {
      // In channel order: blue, green, red. On a flat area of 100 a factor of 1 gives 128, and a
      // factor of 3 gives |100 - 300 + 128| = 72.
      const int m[3] = {a.relieveAzul ? 3 : 1, a.relieveVerde ? 3 : 1, a.relieveRojo ? 3 : 1};
      return PorVecino(s, 1, 1, [&m](int c, int P, int Q) { return std::min(255, std::abs(P - m[c] * Q + 128)); });
    }
    case WaveEffect: return Onda(s, a.onda);
    case DiffuseEffect: return Difuso(s, azar);
    case RainEffect: return Lluvia(s, azar);
    case HorzLineEffect:
    case VertLineEffect: return Lineas(s, efecto == VertLineEffect, a.colorLinea, a.separacionLinea);
    case HighContrastEffect: return AltoContraste(s, a.altoContraste);
    case BrushEffect: return Brocha(s, a.brocha, azar);
    case ColorShadeEffect: return Desvanecer(s, a.colorSombra, 10.0f);
    case FadeToColorEffect: return Desvanecer(s, a.colorDesvanecer, static_cast<float>(a.factorDesvanecer / 100.0));
    // A number outside the list yields a black picture of the same size, not the original.
    default:
      if (efecto >= RGBToRBGEffect && efecto <= AquaEffect) return MezclaCanales(s, efecto - RGBToRBGEffect, a);
      return Lienzo(W, H);
  }
}

// `fuente` is measured in the result and `destino` from the origin passed to Colocar. Where their
// sizes differ, Colocar scales the picture, so a changed pixel here can turn an exact copy into a
// smoothed one.
SalidaEfecto SalidaDe(int efecto, int W, int H) {
  const QRect todo(0, 0, W, H);
  // Leaves out the last column and the last two rows, so a picture one pixel wide or up to two
  // high gives an empty source and Colocar draws nothing.
  const QRect recorte(0, 0, W - 1, H - 2);
  switch (efecto) {
    case NegativeEffect: return {recorte, QRect(0, 0, W + 1, H)};
    case EmbossEffect:
    case WaveEffect:
    case RainEffect:
    case ColorShadeEffect:
    case FadeToColorEffect: return {recorte, QRect(0, 0, W + 1, H + 1)};
    case DiffuseEffect: return {recorte, QRect(-2, -2, W + 3, H + 3)};
    // Starts at (1, 1) with the full size, so the result moves one pixel up and left and its first
    // row and column, which had no neighbour, are not shown. The part that runs past the edge is
    // cut in Colocar.
    case SnowEffect: return {QRect(1, 1, W, H), todo};
    case HighContrastEffect:
    case BrushEffect: return {QRect(0, 0, W - 1, H), todo};
    default:
      if (efecto >= RGBToRBGEffect && efecto <= AquaEffect) return {QRect(0, 0, W - 1, H), QRect(0, 0, W - 1, H)};
      return {todo, todo};
  }
}

void Colocar(QImage& destino, const QPoint& origen, const QImage& resultado, const SalidaEfecto& salida) {
  if (salida.fuente.width() <= 0 || salida.fuente.height() <= 0 || salida.destino.isEmpty()) return;
  QPainter p(&destino);
  const QRect dst = salida.destino.translated(origen);
  if (salida.fuente.size() == salida.destino.size()) {
    // Equal sizes copy exactly; what lies beyond the result is not drawn.
    const QRect r = salida.fuente & resultado.rect();
    if (r.isEmpty()) return;
    // When the cut removes something at the left or top, the target moves by the same amount, so
    // pixels keep their places.
    p.drawImage(dst.topLeft() + (r.topLeft() - salida.fuente.topLeft()), resultado, r);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(dst), resultado, QRectF(salida.fuente));
}

// Uses the default settings except for the black and white limit, and a generator of its own for
// each call.
QImage AplicarEfecto(const QImage& imagen, int efecto, int factorBlancoNegro) {
  AjustesEfecto a;
  a.blancoNegro = factorBlancoNegro;
  imagen::GeneradorAleatorio azar;
  QImage r = ResultadoEfecto(imagen, efecto, a, azar);
  // What the picture says of itself (a drawing's smallest text) holds for its effect too.
  for (const QString& clave : imagen.textKeys()) r.setText(clave, imagen.text(clave));
  return r;
}

QImage BrilloODesplazamiento(const QImage& imagen, int modo, int valor, int desp0, int desp1, int desp2) {
  const QImage s = imagen.convertToFormat(QImage::Format_RGB32);
  QImage d = Lienzo(s.width(), s.height());
  // In mode 0 the one value goes to the three channels. In any other mode the shifts apply to
  // blue, green and red, in that order.
  const int suma[3] = {modo == 0 ? valor : desp0, modo == 0 ? valor : desp1, modo == 0 ? valor : desp2};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      Poner(d, x, y, Byte(Canal(s, 0, x, y) + suma[0]), Byte(Canal(s, 1, x, y) + suma[1]), Byte(Canal(s, 2, x, y) + suma[2]));
  return d;
}

// The flags follow the channel numbering: c0 clears blue, c1 green and c2 red.
QImage BorrarCanales(const QImage& imagen, bool c0, bool c1, bool c2) {
  const QImage s = imagen.convertToFormat(QImage::Format_RGB32);
  QImage d = Lienzo(s.width(), s.height());
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      Poner(d, x, y, c0 ? 0 : Canal(s, 0, x, y), c1 ? 0 : Canal(s, 1, x, y), c2 ? 0 : Canal(s, 2, x, y));
  return d;
}

SalidaEfecto SalidaAjuste(int W, int H) { return {QRect(0, 0, W - 1, H), QRect(0, 0, W, H)}; }

// The sign is dropped, so -90 turns like 90. Full turns are removed but a multiple of 360 stays
// 360: 450 gives 90 and 720 gives 360. Infinite or undefined angles count as 0.
double AnguloGiro(double grados) {
  double a = std::abs(grados);
  if (!std::isfinite(a)) return 0;
  if (a > 360) {
    a = std::fmod(a, 360.0);
    if (a == 0) a = 360;
  }
  return a;
}

// Works from half the diagonal, `r`, and its angle, `t`, with one pair of formulas per quadrant.
// The absolute differences are added to the original half sides, so the size never falls below the
// original: 100 x 50 turned by 90 gives 150 x 100.
QSize ExtensionGirada(int W, int H, double grados) {
  const double a = AnguloGiro(grados);
  constexpr double k = 0.017453292519943;
  const double w2 = W / 2.0, h2 = H / 2.0;
  const double r = std::sqrt(h2 * h2 + w2 * w2);
  const double t = w2 > 0 ? std::atan(h2 / w2) : 0;
  const double Z = t - a * k, A = t + a * k;
  double ancho, alto;
  if (a <= 90) {
    ancho = 2 * (w2 + std::abs(r * std::cos(Z) - w2));
    alto = 2 * (h2 + std::abs(r * std::sin(A) - h2));
  } else if (a <= 180) {
    ancho = 2 * (w2 + std::abs(-r * std::cos(A) - w2));
    alto = 2 * (h2 + std::abs(-r * std::sin(Z) - h2));
  } else if (a <= 270) {
    ancho = 2 * (w2 + std::abs(-r * std::cos(Z) - w2));
    alto = 2 * (h2 + std::abs(-r * std::sin(A) - h2));
  } else {
    ancho = 2 * (w2 + std::abs(r * std::cos(A) - w2));
    alto = 2 * (h2 + std::abs(r * std::sin(Z) - h2));
  }
  return QSize(Cerca(ancho), Cerca(alto));
}

QImage Rotar(const QImage& imagen, double grados, bool altaCalidad, int ancho, int alto, uint32_t fondo) {
  const QImage s = imagen.convertToFormat(QImage::Format_RGB32);
  QImage d = Lienzo(ancho, alto);
  const int W = s.width(), H = s.height();
  if (d.isNull()) return d;
  const int cx0 = W / 2, cy0 = H / 2, cx1 = ancho / 2, cy1 = alto / 2;
  const double a = AnguloGiro(grados);
  constexpr double k = 0.017453292519943;
  // The angle is negated because the loop goes backwards, from each target pixel to its source,
  // which leaves no holes. At 90 degrees the pixel just below the centre comes from the one just
  // right of it, so the picture turns clockwise.
  const double c = std::cos(-a * k), sn = std::sin(-a * k);
  const int fondoCanal[3] = {AzulCanal(fondo), VerdeCanal(fondo), RojoCanal(fondo)};
  for (int i = 0; i < alto; ++i) {
    const double dy = i - cy1;
    for (int j = 0; j < ancho; ++j) {
      const double dx = j - cx1;
      const double sx = dx * c - dy * sn + cx0, sy = dx * sn + dy * c + cy0;
      const double fx0 = std::floor(sx), fy0 = std::floor(sy);
      // Tested on the floor, before the conversion to int: -0.5 becomes -1 and takes the
      // background, while plain truncation would make it 0 and smear the edge.
      if (!(fx0 >= 0 && fx0 < W && fy0 >= 0 && fy0 < H)) {
        Poner(d, j, i, fondoCanal[0], fondoCanal[1], fondoCanal[2]);
        continue;
      }
      const int ix = static_cast<int>(fx0), iy = static_cast<int>(fy0);
      int v[3];
      if (!altaCalidad) {
        for (int ch = 0; ch < 3; ++ch) v[ch] = Canal(s, ch, ix, iy);
      } else {
        // The last column and row have no neighbour beyond: the edge pixel stands in.
        const int ix1 = std::min(ix + 1, W - 1), iy1 = std::min(iy + 1, H - 1);
        const double fx = sx - ix, fy = sy - iy;
        for (int ch = 0; ch < 3; ++ch) {
          // Blends vertically on each side, rounds, and then blends the two sides. Merging this
          // into one formula would change some results by a unit.
          const int izq = Cerca((1 - fy) * Canal(s, ch, ix, iy) + fy * Canal(s, ch, ix, iy1));
          const int der = Cerca((1 - fy) * Canal(s, ch, ix1, iy) + fy * Canal(s, ch, ix1, iy1));
          v[ch] = std::clamp(Cerca((1 - fx) * izq + fx * der), 0, 255);
        }
      }
      Poner(d, j, i, v[0], v[1], v[2]);
    }
  }
  return d;
}

// The first flag of mirrored swaps left and right, the second top and bottom.
QImage VoltearVertical(const QImage& imagen) {
  return imagen.convertToFormat(QImage::Format_RGB32).mirrored(false, true);
}

QImage VoltearHorizontal(const QImage& imagen) {
  return imagen.convertToFormat(QImage::Format_RGB32).mirrored(true, false);
}

}  // namespace cimbra
