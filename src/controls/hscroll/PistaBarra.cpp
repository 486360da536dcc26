/*
 * Paints a scroll track into a 32-bit QImage, one colour band after another along its columns.
 * PintarRelleno makes a white image and hands it to PintarRellenoSobre, which splits the track
 * into bands by option and passes them to PintarBanda. There each column's colour comes from
 * BlendColor, which runs MidPoint once per channel. Colours travel with red in the low byte and
 * become QRgb just before they are written. The picture and the disabled look are separate steps
 * applied to an image already filled.
 */
#include "controls/hscroll/PistaBarra.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace cimbra {

namespace {

int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }
int Rojo(uint32_t c) { return int(c & 255); }
int Verde(uint32_t c) { return int((c >> 8) & 255); }
int Azul(uint32_t c) { return int((c >> 16) & 255); }
uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }
uint32_t Complemento(uint32_t c) { return Rgb(255 - Rojo(c), 255 - Verde(c), 255 - Azul(c)); }

struct Banda {
  uint32_t desde, hasta;
  int primera, ultima;
  double largo;
};

// One line per column from the first to the last column inclusive; the step is carried from
// column to column. A band of no length paints its start colour.
void PintarBanda(QImage& img, const Banda& b) {
  double P = 0;
  const double paso = b.largo != 0 ? 100.0 / b.largo : 0;
  const int alto = img.height();
  const int desde = std::max(b.primera, 0), hasta = std::min<int64_t>(b.ultima, img.width() - 1);
  // Counting starts at the band's own first column even when that is negative, so P stays in step
  // with x; columns off the image are skipped but still advance P.
  for (int x = b.primera; x <= b.ultima && x < img.width(); ++x, P += paso) {
    if (x < desde || x > hasta) continue;
    const uint32_t c = BlendColor(b.desde, b.hasta, P);
    const QRgb q = qRgb(Rojo(c), Verde(c), Azul(c));
    // The cast needs an image of 4 bytes per pixel, so callers must pass a 32-bit format.
    for (int y = 0; y < alto; ++y) reinterpret_cast<QRgb*>(img.scanLine(y))[x] = q;
  }
}

}  // namespace

int MidPoint(int X1, int X2, double Porc) {
  // The subtraction is done in 64 bits because two distant ints can differ by more than an int
  // holds. From 0 to 255 at 50 percent v is 127.5, returned as 128.
  const double v = X1 + (Porc / 100.0) * double(int64_t(X2) - X1);
  // Past the 32-bit range the value stops at its limit rather than failing.
  return Cercano(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

uint32_t BlendColor(uint32_t desde, uint32_t hasta, double Porc) {
  // The limit keeps each channel within 0..255, so no channel spills into its neighbour's byte in
  // Rgb, even when a carried percentage drifts past 100.
  const double P = std::clamp(Porc, 0.0, 100.0);
  return Rgb(MidPoint(Rojo(desde), Rojo(hasta), P), MidPoint(Verde(desde), Verde(hasta), P),
             MidPoint(Azul(desde), Azul(hasta), P));
}

QImage PintarRelleno(int largo, int grueso, const RellenoPista& r) {
  QImage img(std::max(largo, 0), std::max(grueso, 0), QImage::Format_RGB32);
  if (img.isNull()) return img;
  img.fill(Qt::white);
  PintarRellenoSobre(img, r);
  return img;
}

void PintarRellenoSobre(QImage& img, const RellenoPista& r) {
  if (img.isNull()) return;
  const int largo = img.width();
  auto c = [&r](uint32_t v) { return r.inverso ? Complemento(v) : v; };
  // The end colour belongs to column largo + 1, past the last visible one. With largo 99, L is 100
  // and a two-colour fill reaches 98 percent at column 98.
  const double L = largo + 1;
  switch (r.opcion) {
    case 0: {
      const uint32_t colores[7] = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255),
                                   Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(255, 0, 0)};
      const double b = L / 6;
      double s = 0;
      for (int i = 0; i < 6; ++i) {
        // Neighbouring bands share a column, and the later one overwrites it. With largo 99, b is
        // 16.67: the first band covers 0..17, the next 17..34.
        const int primera = Cercano(s), ultima = Cercano(s + b);
        PintarBanda(img, {c(colores[i]), c(colores[i + 1]), primera, ultima, b});
        s = Cercano(s + b);
      }
      break;
    }
    case 1: {
      // With largo 99 and a fraction of 0.25, L1 is 25 and L2 is 75: the bands are 0..25 and
      // 25..100, and column 25 ends up in centroDesde. A negative centre leaves the first band
      // empty and starts the second part-way through its blend.
      const double L1 = r.centroEnValor ? r.fraccionCentro * L : L / 2;
      const double L2 = r.centroEnValor ? L - r.fraccionCentro * L : L / 2;
      const int s2 = Cercano(L1);
      // A centre far outside the range paints no further than the track.
      PintarBanda(img, {c(r.inicio), c(r.centroAntes), 0, std::min(s2, largo + 1), L1});
      PintarBanda(img, {c(r.centroDesde), c(r.fin), s2, Cercano(std::min<double>(s2 + L2, largo + 1)), L2});
      break;
    }
    case 2: PintarBanda(img, {c(r.inicio), c(r.fin), 0, largo + 1, L}); break;
    case 3: PintarBanda(img, {c(r.fondo), c(r.fondo), 0, largo + 1, L}); break;
    default: break;
  }
}

QImage PistaDeshabilitada(const QImage& pista, int desplazamiento) {
  QImage img = pista.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Clamping comes before the weighting, so a channel of 230 moved by 40 counts as 255, not
      // 270.
      const int r = std::clamp(qRed(fila[x]) + desplazamiento, 0, 255), g = std::clamp(qGreen(fila[x]) + desplazamiento, 0, 255),
                b = std::clamp(qBlue(fila[x]) + desplazamiento, 0, 255);
      const int gris = std::clamp(Cercano(0.587 * g + 0.2989 * r + 0.114 * b), 0, 255);
      fila[x] = qRgb(gris, gris, gris);
    }
  }
  return img;
}

QPoint DesplazamientoImagen(int alineacion, int PW, int PH, int TW, int TH) {
  if (alineacion < 0 || alineacion > 8) return QPoint(0, 0);
  const int h = alineacion / 3, v = alineacion % 3;  // 0 left, 1 right, 2 centre; 0 top, 1 middle, 2 bottom
  // A 100 x 50 picture on a 60 x 20 track with alignment 5 (right, bottom) gives (40, 30); a
  // picture smaller than the track gives negative offsets.
  const int sx = h == 0 ? 0 : h == 1 ? PW - TW : Cercano((PW - TW) / 2.0);
  const int sy = v == 0 ? 0 : v == 2 ? PH - TH : Cercano((PH - TH) / 2.0);
  return QPoint(sx, sy);
}

void DibujarImagenPista(QImage& pista, const QPixmap& imagen, bool ajustar, int alineacion) {
  if (imagen.isNull() || pista.isNull()) return;
  QPainter q(&pista);
  q.setRenderHint(QPainter::SmoothPixmapTransform);
  if (ajustar) {
    q.drawPixmap(pista.rect(), imagen);
    return;
  }
  const QPoint s = DesplazamientoImagen(alineacion, imagen.width(), imagen.height(), pista.width(), pista.height());
  q.drawPixmap(-s, imagen);
}

}  // namespace cimbra
