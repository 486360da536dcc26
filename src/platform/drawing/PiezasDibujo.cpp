/*
 * Draws the pieces of a drawing (filled and hatched polygons, circles, dimension lines, lines
 * broken around labels) on a surface and works out the texts of a dimension chain. Much of what is
 * drawn is also registered as an obstacle, so that labels placed later keep off it; the plain
 * fills, hatches and unfilled circles are not. LineaInterrumpida works the other way round: it
 * reads the labels already placed and leaves gaps for them, so it has to run after they are
 * placed. The functions hold no state of their own but change the surface's pen, fill and draw
 * mode as they go.
 */
#include "platform/drawing/PiezasDibujo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/IndiceEtiquetas.h"

namespace cimbra {

// The caller's pen is put back, but the fill is not: the surface is left with a transparent style
// and `relleno` as its fill color.
void PoligonoLleno(Superficie& sup, const QPoint* puntos, int cantidad, uint32_t relleno, uint32_t contorno) {
  sup.FijarFillColor(relleno);
  sup.FijarFillStyle(Superficie::RellenoSolido);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, 0, contorno));
  sup.Poligono(puntos, cantidad);
  sup.SeleccionarLapiz(anterior);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
}

// With `refuerzo` the body is filled in mask mode and the function ends without drawing the
// borders; the mode must go back to copying first, or later drawing would stay masked.
void DibujarCuerpo(Superficie& sup, const CuerpoDibujo& c, double s, bool refuerzo) {
  auto px = [](double v) { return RedondearPixel(v); };
  const QPoint esquinas[4] = {{px(c.x1), px(c.y1)}, {px(c.x2), px(c.y1)}, {px(c.x2), px(c.y2)}, {px(c.x1), px(c.y2)}};
  if (refuerzo) sup.FijarDrawMode(Superficie::ModoMascara);
  PoligonoObstaculo(sup, esquinas, 4, refuerzo ? ColorConcretoRefuerzo : ColorConcretoDibujo, ColorContornoDibujo);
  if (refuerzo) {
    sup.FijarDrawMode(Superficie::ModoCopiar);
    return;
  }
  DibujarBordes(sup, c.cx, c.cy, c.w, c.h, s, c.izq, c.der, c.arr, c.aba);
}

void DibujarTrama(Superficie& sup, double x1, double y1, double x2, double y2) {
  DibujarTrama(sup, x1, y1, x2, y2, 0, sup.ForeColor());
}

void DibujarTrama(Superficie& sup, double x1, double y1, double x2, double y2, int estilo, uint32_t contorno) {
  auto px = [](double v) { return RedondearPixel(v); };
  const QPoint esquinas[4] = {{px(x1), px(y1)}, {px(x2), px(y1)}, {px(x2), px(y2)}, {px(x1), px(y2)}};
  sup.FijarFillColor(ColorContornoDibujo);
  sup.FijarFillStyle(4);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, estilo, contorno));
  sup.Poligono(esquinas, 4);
  sup.SeleccionarLapiz(anterior);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
}

void CirculoBarra(Superficie& sup, double x, double y, double radio) {
  QPainter& p = sup.Pintor();
  p.save();
  p.setTransform(sup.TransformacionBase());
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(sup.LapizEnDispositivo(LapizGDI(1, 0, sup.ForeColor())));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(x, y), radio, radio);
  p.restore();
}

// Returns the very chords it registers, so a caller can recognise them later among the obstacles
// by comparing lines.
std::vector<QLineF> CirculoLleno(Superficie& sup, double x, double y, double radio, uint32_t relleno, int estilo) {
  QPainter& p = sup.Pintor();
  p.save();
  p.setTransform(sup.TransformacionBase());
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(sup.LapizEnDispositivo(LapizGDI(1, estilo, sup.ForeColor())));
  p.setBrush(ColorQt(relleno));
  p.drawEllipse(QPointF(x, y), radio, radio);
  p.restore();
  // The circle as a polygon of sixteen chords, enough to keep labels off it.
  constexpr int kLados = 16;
  std::vector<QLineF> contorno;
  contorno.reserve(kLados);
  // A chord cuts inside the circle by about 2% of the radius at its middle, one pixel at a radius
  // of 50.
  for (int i = 0; i < kLados; ++i) {
    const double a1 = 2 * M_PI * i / kLados, a2 = 2 * M_PI * (i + 1) / kLados;
    contorno.emplace_back(x + radio * std::cos(a1), y + radio * std::sin(a1), x + radio * std::cos(a2), y + radio * std::sin(a2));
    sup.RegistrarObstaculo(contorno.back(), 1);
  }
  return contorno;
}

void LineaCota(Superficie& sup, int x1, int y1, int x2, int y2) {
  LineaAPI(sup, x1, y1, x2, y2, 1, 0, ColorCotaDibujo);
  sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), 1);
}

// Both tips lie inward from their ends. The vertical case compares `a` and `b` to find which way
// that is: with a = 100, b = 20 and puntaA = 3 the tip at `a` goes to 97. The horizontal case does
// not compare, so it expects `a` to be the left end.
void Cota(Superficie& sup, bool vertical, int fijo, int a, int b, int ext1, int ext2, double puntaA, double puntaB) {
  const auto px = [](double v) { return RedondearPixel(v); };
  if (vertical) {
    LineaCota(sup, fijo, a, fijo, b);
    LineaCota(sup, ext1, a, ext2, a);
    LineaCota(sup, ext1, b, ext2, b);
    const bool aArriba = a > b;  // the end at `a` lies below the end at `b`
    DibujarPuntas(sup, fijo, aArriba ? px(a - puntaA) : px(a + puntaA), false, false, !aArriba, aArriba, ColorCotaDibujo);
    DibujarPuntas(sup, fijo, aArriba ? px(b + puntaB) : px(b - puntaB), false, false, aArriba, !aArriba, ColorCotaDibujo);
  } else {
    LineaCota(sup, a, fijo, b, fijo);
    LineaCota(sup, a, ext1, a, ext2);
    LineaCota(sup, b, ext1, b, ext2);
    DibujarPuntas(sup, px(a + puntaA), fijo, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, px(b - puntaB), fijo, false, true, false, false, ColorCotaDibujo);
  }
}

void CadenaCotas(Superficie& sup, int y, std::initializer_list<int> xs, int ext1, int ext2) {
  if (xs.size() < 2) return;
  LineaCota(sup, *xs.begin(), y, *(xs.end() - 1), y);
  for (int x : xs) LineaCota(sup, x, ext1, x, ext2);
  // Inner marks get a tip on each side and the two end marks only one: 10, 50, 90 gives tips at
  // 11, 49, 51 and 89. This takes the marks in ascending order.
  for (const int* x = xs.begin(); x != xs.end(); ++x) {
    if (x + 1 != xs.end()) DibujarPuntas(sup, *x + 1, y, true, false, false, false, ColorCotaDibujo);
    if (x != xs.begin()) DibujarPuntas(sup, *x - 1, y, false, true, false, false, ColorCotaDibujo);
  }
}

void LineaInterrumpida(Superficie& sup, int x1, int y1, int x2, int y2, int estilo, uint32_t color) {
  constexpr double kAire = 2;
  const double dx = x2 - x1, dy = y2 - y1, largo = std::hypot(dx, dy);
  if (!(largo >= 1)) return;
  // Stretches of the line (as fractions of its length) that a label's box covers.
  std::vector<std::pair<double, double>> huecos;
  // Grown so that a level or upright line still has an area to search, and so that labels just
  // beside it are met.
  const QRect tramo = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().toAlignedRect().adjusted(-3, -3, 3, 3);
  // The stretches are sorted below: the labels' order does not matter.
  sup.Indice().ParaEtiquetasCerca(tramo, [&](uint32_t i) {
    const EtiquetaColocada& e = sup.Etiquetas()[i];
    // Each row {p, q} asks t * p <= q of a point at fraction t, for a box grown one pixel each way
    // (QRect's right() is already the last pixel inside, hence + 2). For a line from (0,0) to
    // (100,0) and a box from x = 40 to 59 across it, t runs from 0.39 to 0.61, and the air widens
    // the gap to 0.37 to 0.63.
    const double limites[4][2] = {{-dx, x1 - (e.caja.left() - 1.0)},
                                  {dx, (e.caja.right() + 2.0) - x1},
                                  {-dy, y1 - (e.caja.top() - 1.0)},
                                  {dy, (e.caja.bottom() + 2.0) - y1}};
    double t0 = 0, t1 = 1;
    bool fuera = false;
    for (const auto& [p, q] : limites) {
      // The line runs parallel to this side, so it is either wholly within it or wholly outside;
      // dividing by p would be meaningless.
      if (p == 0) {
        fuera = fuera || q < 0;
        continue;
      }
      if (p < 0) t0 = std::max(t0, q / p);
      else t1 = std::min(t1, q / p);
    }
    if (!fuera && t0 <= t1) huecos.push_back({t0 - kAire / largo, t1 + kAire / largo});
  });
  std::sort(huecos.begin(), huecos.end());
  const auto punto = [&](double t) { return QPoint(RedondearPixel(x1 + t * dx), RedondearPixel(y1 + t * dy)); };
  const auto trazo = [&](double ta, double tb) {
    const QPoint a = punto(ta), b = punto(tb);
    if (std::hypot(b.x() - a.x(), b.y() - a.y()) < 2) return;
    LineaAPI(sup, a.x(), a.y(), b.x(), b.y(), 1, estilo, color);
    // The registered segment stops one pixel short of `b`, measured along the line.
    sup.RegistrarObstaculo(QLineF(a, QPointF(b) - QPointF(dx, dy) / largo), 1);
  };
  double t = 0;
  // `t` is where the covered part ends so far. Gaps sorted by their start may overlap: 0.1 to 0.4
  // and 0.3 to 0.5 leave only 0 to 0.1 and 0.5 to 1 drawn.
  for (const auto& [desde, hasta] : huecos) {
    if (desde > t) trazo(t, std::min(desde, 1.0));
    t = std::max(t, hasta);
    if (t >= 1) return;
  }
  trazo(t, 1);
}

void LineaObstaculo(Superficie& sup, int x1, int y1, int x2, int y2, int ancho, int estilo, uint32_t color) {
  const int grueso = std::max(ancho, 1);
  LineaAPI(sup, x1, y1, x2, y2, grueso, estilo, color);
  sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), grueso);
}

// Registers the sloping edge as a line and the area between it and `base` as a staircase of
// rectangles. An upright edge has no area, so only its line is registered.
void RegistrarPanelObstaculo(Superficie& sup, int x1, int x2, int base, int y1, int y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), 1);
  const int ancho = x2 - x1;
  if (ancho <= 0) return;
  // About one step for every 3 pixels of rise, but none narrower than a pixel: an edge going from
  // 10 to 22 gets (12 + 2) / 3 = 4 steps. The clamp needs `ancho` to be at least 1, which the
  // return above ensures.
  const int pasos = std::clamp((std::abs(y2 - y1) + 2) / 3, 1, ancho);
  const auto borde = [&](double x) { return y1 + (y2 - y1) * (x - x1) / ancho; };
  for (int k = 0; k < pasos; ++k) {
    const double xa = x1 + double(ancho) * k / pasos, xb = x1 + double(ancho) * (k + 1) / pasos;
    // The step reaches the edge's end nearer the base.
    const double ya = borde(xa), yb = borde(xb);
    const double tope = std::fabs(ya - base) < std::fabs(yb - base) ? ya : yb;
    RegistrarRectanguloObstaculo(sup, QRectF(QPointF(xa, std::min<double>(base, tope)), QPointF(xb, std::max<double>(base, tope))));
  }
}

void RegistrarContorno(Superficie& sup, const QPoint* p, int n) {
  for (int i = 0; i < n; ++i) sup.RegistrarObstaculo(QLineF(p[i], p[(i + 1) % n]), 1);
}

void PoligonoObstaculo(Superficie& sup, const QPoint* p, int n, uint32_t relleno, uint32_t contorno, bool mascara) {
  if (mascara) sup.FijarDrawMode(Superficie::ModoMascara);
  PoligonoLleno(sup, p, n, relleno, contorno);
  if (mascara) sup.FijarDrawMode(Superficie::ModoCopiar);
  RegistrarContorno(sup, p, n);
}

// Gives one text for each piece between consecutive marks, none for fewer than two marks. Pieces
// that are not whole half centimetres are rounded together, so that the printed figures still add
// up to the printed total.
QStringList TextosCadena(const std::vector<double>& marcas) {
  QStringList textos;
  if (marcas.size() < 2) return textos;
  const QString patron = QStringLiteral("0.00");
  // Centimetres as printed.
  const auto cm = [&](double metros) { return std::llround(Formato(metros, patron).toDouble() * 100); };
  // Whole half centimetres.
  const auto enMedios = [](double metros) {
    const double h = metros * 200;
    return std::fabs(h - std::nearbyint(h)) <= 1e-6;
  };
  const size_t n = marcas.size() - 1;
  std::vector<double> piezas;
  for (size_t i = 0; i < n; ++i) piezas.push_back(marcas[i + 1] - marcas[i]);
  if (std::all_of(piezas.begin(), piezas.end(), enMedios)) {
    for (double d : piezas) textos << Formato(LargoCadena(d), QLatin1String(PatronCadena));
    return textos;
  }
  // The pieces `primera` to `ultima` as their marks' distances from the first one, rounded, the
  // last ending on `hasta` centimetres.
  const auto acumulada = [&](size_t primera, size_t ultima, long long hasta) {
    long long anterior = 0;
    for (size_t i = primera; i <= ultima; ++i) {
      const long long fin = i == ultima ? hasta : cm(marcas[i + 1] - marcas[primera]);
      textos << Formato((fin - anterior) / 100.0, patron);
      anterior = fin;
    }
  };
  const long long total = cm(marcas[n] - marcas[0]);
  // Equal end pieces must print alike, so they are rounded first and the inner ones share what
  // remains. At least three pieces are needed, which also keeps `cuantas` above zero for the
  // remainder below.
  if (n >= 3 && std::fabs(piezas.front() - piezas.back()) < 1e-6) {
    const long long extremo = cm(piezas.front());
    const long long resto = total - 2 * extremo;
    const bool iguales =
        std::all_of(piezas.begin() + 1, piezas.end() - 1, [&](double d) { return std::fabs(d - piezas[1]) < 1e-6; });
    const long long cuantas = static_cast<long long>(n) - 2;
    textos << Formato(extremo / 100.0, patron);
    // Equal inner pieces print alike only if the rest splits into whole half centimetres: 61 over
    // 2 gives 30.5 each, while 61 over 3 does not, and pieces of 0.2 then print as 0.20, 0.20 and
    // 0.21.
    if (iguales && (2 * resto) % cuantas == 0)
      for (long long k = 0; k < cuantas; ++k)
        textos << Formato(PiezaInteriorDeCadena(total / 100.0, extremo / 100.0, static_cast<int>(cuantas)),
                          QLatin1String(PatronCadena));
    else
      acumulada(1, n - 2, resto);
    textos << Formato(extremo / 100.0, patron);
    return textos;
  }
  acumulada(0, n - 1, total);
  return textos;
}

}  // namespace cimbra
