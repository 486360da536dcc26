#include "platform/drawing/Dibujo.h"

#include <QFontMetricsF>
#include <QPainter>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"

namespace cimbra {

namespace {

void Trazar(Superficie& superficie, const QPen& lapiz, int x1, int y1, int x2, int y2) {
  superficie.TrazarLinea(lapiz, x1, y1, x2, y2);
}

// The standard Windows colours (0x800000nn codes), as RRGGBB.
constexpr uint32_t kColoresSistema[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

}  // namespace

void LineaAPI(Superficie& superficie, int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color) {
  Trazar(superficie, LapizGDI(ancho, estilo, color), x1, y1, x2, y2);
}

void LineaSimple(Superficie& superficie, int x1, int y1, int x2, int y2, uint32_t color) {
  LineaAPI(superficie, x1, y1, x2, y2, 1, 0, color);
}

uint32_t ColorRGB(uint32_t color) {
  switch (color >> 24) {
    case 0x00:
    case 0x02:  // palette-relative RGB: the RGB value itself
      return color & 0xFFFFFF;
    case 0x80: {
      const uint32_t indice = color & 0xFFFFFF;
      if (indice >= std::size(kColoresSistema)) return 0;
      const uint32_t rrggbb = kColoresSistema[indice];
      return RGB((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
    }
    default:
      return 0;
  }
}

void TextoRotado(Superficie& superficie, const QString& texto, int x, int y, double Angulo) {
  if (superficie.Vacia() || texto.isEmpty()) return;
  const int escapamiento = RedondearEntero(Angulo * 10.0);  // tenths of a degree
  QPainter& p = superficie.Pintor();
  p.save();
  p.resetTransform();
  p.setFont(superficie.Font());
  p.setPen(ColorQt(superficie.ForeColor()));
  p.translate(x, y);
  p.rotate(-escapamiento / 10.0);  // counter-clockwise on a y-down device
  p.drawText(QPointF(0.0, QFontMetricsF(superficie.Font()).ascent()), texto);
  p.restore();
}

void DibujarCuadricula(Superficie& superficie, int Espaciado) {
  if (OpcionCuadricula == 0 || Espaciado <= 0 || superficie.Vacia()) return;
  const QPen lapiz = LapizGDI(1, 0, RGB(226, 232, 239));
  const int ancho = superficie.ScaleWidth();
  const int alto = superficie.ScaleHeight();
  for (int x = 0; x <= ancho + 30; x += Espaciado) Trazar(superficie, lapiz, x, 0, x, alto);
  for (int y = 0; y <= alto + 30; y += Espaciado) Trazar(superficie, lapiz, 0, y, ancho, y);
}

void DibujarBordes(Superficie& superficie, double X, double Y, double W, double H, double Escala,
                   bool izquierda, bool derecha, bool arriba, bool abajo) {
  const double L = X - W / 2 * Escala;
  const double R = X + W / 2 * Escala;
  const double T = Y - H / 2 * Escala;
  const double B = Y + H / 2 * Escala;
  const auto P = RedondearPixel;
  // Pale on the left and top, dark on the right and bottom: a raised edge.
  const uint32_t claroExterior = RGB(196, 210, 213), claroInterior = RGB(187, 191, 208);
  const uint32_t oscuroExterior = RGB(116, 147, 152), oscuroInterior = RGB(133, 160, 165);
  if (izquierda) {
    LineaAPI(superficie, P(L + 1), P(T + 1), P(L + 1), P(B - 1), 1, 0, claroExterior);
    LineaAPI(superficie, P(L + 2), P(T + 2), P(L + 2), P(B - 2), 1, 0, claroInterior);
  }
  if (derecha) {
    LineaAPI(superficie, P(R - 1), P(T + 1), P(R - 1), P(B - 1), 1, 0, oscuroExterior);
    LineaAPI(superficie, P(R - 2), P(T + 2), P(R - 2), P(B - 2), 1, 0, oscuroInterior);
  }
  if (arriba) {
    LineaAPI(superficie, P(L + 1), P(T + 1), P(R - 1), P(T + 1), 1, 0, claroExterior);
    LineaAPI(superficie, P(L + 2), P(T + 2), P(R - 2), P(T + 2), 1, 0, claroInterior);
  }
  if (abajo) {
    LineaAPI(superficie, P(L + 1), P(B - 1), P(R - 1), P(B - 1), 1, 0, oscuroExterior);
    LineaAPI(superficie, P(L + 2), P(B - 2), P(R - 2), P(B - 2), 1, 0, oscuroInterior);
  }
}

void DibujarPuntas(Superficie& superficie, int x, int y, bool izquierda, bool derecha, bool arriba,
                   bool abajo, uint32_t color) {
  int s = RedondearEntero(EscalaDibujo.FactorSimbolo * 4);
  if (s == 0) s = 4;
  superficie.FijarFillColor(color);
  superficie.FijarFillStyle(Superficie::RellenoSolido);
  const QPen anterior = superficie.SeleccionarLapiz(LapizGDI(1, 0, color));
  if (izquierda) {
    const QPoint p[] = {{x, y}, {x + s, y + s}, {x + s, y - s}};
    superficie.Poligono(p, 3);
  }
  if (derecha) {
    const QPoint p[] = {{x, y}, {x - s, y + s}, {x - s, y - s}};
    superficie.Poligono(p, 3);
  }
  if (arriba) {
    const QPoint p[] = {{x, y}, {x - s, y + s}, {x + s, y + s}};
    superficie.Poligono(p, 3);
  }
  if (abajo) {
    const QPoint p[] = {{x, y}, {x - s, y - s}, {x + s, y - s}};
    superficie.Poligono(p, 3);
  }
  superficie.SeleccionarLapiz(anterior);
  superficie.FijarFillStyle(Superficie::RellenoTransparente);
}

void DibujarFlechas(Superficie& superficie, int x, int y, bool izquierda, bool derecha, bool arriba,
                    bool abajo, uint32_t color, int e, int a, int b) {
  const auto flecha = [&](const QPoint (&p)[7]) {
    superficie.FijarFillColor(color);
    superficie.FijarFillStyle(Superficie::RellenoSolido);
    const QPen anterior = superficie.SeleccionarLapiz(LapizGDI(1, 0, RGB(26, 33, 34)));
    superficie.Poligono(p, 7);
    superficie.SeleccionarLapiz(anterior);
    superficie.FijarFillStyle(Superficie::RellenoTransparente);
  };
  if (izquierda)  // shaft towards +x
    flecha({{x, y}, {x + e, y + e}, {x + e, y + a}, {x + b, y + a}, {x + b, y - a}, {x + e, y - a}, {x + e, y - e}});
  if (derecha)  // shaft towards -x
    flecha({{x, y}, {x - e, y + e}, {x - e, y + a}, {x - b, y + a}, {x - b, y - a}, {x - e, y - a}, {x - e, y - e}});
  if (arriba)  // shaft towards +y
    flecha({{x, y}, {x - e, y + e}, {x - a, y + e}, {x - a, y + b}, {x + a, y + b}, {x + a, y + e}, {x + e, y + e}});
  if (abajo)  // shaft towards -y
    flecha({{x, y}, {x - e, y - e}, {x - a, y - e}, {x - a, y - b}, {x + a, y - b}, {x + a, y - e}, {x + e, y - e}});
}

}  // namespace cimbra
