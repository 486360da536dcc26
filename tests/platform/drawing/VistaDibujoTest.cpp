#include <gtest/gtest.h>

#include <QLineF>
#include <QRect>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "EstadoDibujo.h"

using namespace cimbra;

namespace {

TEST_F(Dibujo, LaEscalaSigueAlZoomDesdeLaUltimaBaseAjustada) {
  struct Caso {
    const char* que;
    double zoom, base;  // FactorZoom and EscalaDibujo.EscalaBase before the drawing
    double ajustada;    // the drawing's fitted scale, pixels per metre
    double s, factor, zoomDespues;
  };
  const Caso casos[] = {
      {"a zoom never set (0) is the fitted drawing", 0.0, 0.0, 50, 50, 1, 1},
      {"zoom 1 takes its own base, whatever base stood", 1.0, 1.0 / 200, 50, 50, 1, 1},
      {"zoom 2 after fitting the same drawing: letters twice as large", 2.0, 1.0 / 40, 40, 80, 2, 2},
      {"zoom 1.5 keeps the base of the last fitted drawing", 1.5, 1.0 / 100, 40, 60, 0.6, 1.5},
      {"zoom 0.2, the floor", 0.2, 1.0 / 40, 40, 8, 0.2, 0.2},
      {"zoomed before any drawing was fitted: letters follow the zoom, not shrink to nothing", 1.5, 0.0, 40,
       60, 1.5, 1.5},
  };
  for (const Caso& c : casos) {
    FactorZoom = c.zoom;
    EscalaDibujo = {c.base, 7.0, 7.0};
    double s = -1, factor = -1;
    ASSERT_TRUE(EscalarDibujo(c.ajustada, s, factor)) << c.que;
    EXPECT_NEAR(s, c.s, 1e-9) << c.que;
    EXPECT_NEAR(factor, c.factor, 1e-9) << c.que;
    EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, factor) << c.que;
    EXPECT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, factor) << c.que;
    EXPECT_DOUBLE_EQ(FactorZoom, c.zoomDespues) << c.que;
  }
}

TEST_F(Dibujo, SinEscalaPosibleNadaCambia) {
  // An empty surface (0) or dimensions the design never produced (negative, infinite, NaN) give no
  // scale: the drawing stops and the factors of the drawing before stay.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double ajustada : {0.0, -30.0, inf, nan}) {
    FactorZoom = 1.0;
    EscalaDibujo = {0.025, 1.0, 1.0};
    double s = 12, factor = 3;
    EXPECT_FALSE(EscalarDibujo(ajustada, s, factor)) << ajustada;
    EXPECT_EQ(s, 12) << ajustada;
    EXPECT_EQ(factor, 3) << ajustada;
    EXPECT_EQ(EscalaDibujo.EscalaBase, 0.025) << ajustada;
    EXPECT_EQ(EscalaDibujo.FactorTexto, 1.0) << ajustada;
    VistaDibujo v{5, 2, 10, 20};
    EXPECT_FALSE(EscalarVista(ajustada, v)) << ajustada;
    EXPECT_EQ(v.s, 5) << ajustada;
    EXPECT_EQ(v.z, 2) << ajustada;
  }
  FactorZoom = 0.0;
  EXPECT_DOUBLE_EQ(ZoomDibujo(), 1.0);
  EXPECT_DOUBLE_EQ(FactorZoom, 1.0) << "the fallback is stored, so the zoom steps start from 1";
}

TEST_F(Dibujo, ElTextoSeMideALaLetraEscalada) {
  const QString texto = QStringLiteral("BX = 1.50 m");
  Superficie referencia(10, 10);
  referencia.FijarFontName(QStringLiteral("Tahoma"));
  referencia.FijarFontSize(8);
  const int anchoSinZoom = referencia.TextWidth(texto);
  struct Caso {
    double puntos, factor;
  };
  for (const Caso& c : {Caso{8, 0.4}, Caso{8, 1}, Caso{8, 1.3}, Caso{10, 2}, Caso{12, 3.5}}) {
    Superficie s(300, 100);
    s.FijarFontName(QStringLiteral("Tahoma"));
    s.FijarFontSize(30);  // what the drawing used last does not matter
    const MedidaTexto md = MedirTexto(s, texto, c.puntos, c.factor);
    referencia.FijarFontSize(c.puntos * c.factor);
    EXPECT_EQ(md.w, referencia.TextWidth(texto)) << c.puntos << " x " << c.factor;
    EXPECT_EQ(md.h, referencia.TextHeight(texto)) << c.puntos << " x " << c.factor;
    // The font stays set: the label drawn next has the box that was measured.
    const QRect caja = CajaTexto(s, texto, 0, 0, 0);
    EXPECT_EQ(caja.width(), md.w) << c.puntos << " x " << c.factor;
    EXPECT_EQ(caja.height(), md.h) << c.puntos << " x " << c.factor;
  }
  Superficie s(10, 10);
  s.FijarFontName(QStringLiteral("Tahoma"));
  EXPECT_GT(MedirTexto(s, texto, 8, 2).w, anchoSinZoom * 3 / 2) << "a zoomed drawing's labels grow with it";
  // The view measures at its own factor.
  const VistaDibujo v{40, 2, 0, 0};
  EXPECT_EQ(v.Medir(s, texto).w, MedirTexto(s, texto, 8, 2).w);
}

TEST_F(Dibujo, LaVistaLlevaMetrosAPixeles) {
  // Origin at (100, 200), 32 px/m, model v upwards; positions round half to even as every pixel.
  const VistaDibujo v{32, 1, 100, 200};
  struct Caso {
    double u, v;
    QPoint p;
  };
  for (const Caso& c : {Caso{0, 0, {100, 200}}, Caso{1.5, 0.5, {148, 184}}, Caso{-2, -1, {36, 232}},
                        Caso{1.0 / 64, 1.0 / 64, {100, 200}}, Caso{3.0 / 64, -3.0 / 64, {102, 202}}})
    EXPECT_EQ(v.P(c.u, c.v), c.p) << c.u << ", " << c.v;
  FactorZoom = 2.0;
  EscalaDibujo = {1.0 / 40, 1, 1};
  VistaDibujo z;
  ASSERT_TRUE(EscalarVista(40, z));
  EXPECT_DOUBLE_EQ(z.s, 80);
  EXPECT_DOUBLE_EQ(z.z, 2);
}

TEST_F(Dibujo, LineasYPoligonosApartanLasEtiquetas) {
  struct Caso {
    const char* que;
    std::function<void(Superficie&)> dibujar;
    std::vector<QLineF> obstaculos;
    std::vector<double> anchos;
  };
  const QPoint cuadro[4] = {{60, 30}, {140, 30}, {140, 90}, {60, 90}};
  const Caso casos[] = {
      {"a bar 3 px wide", [](Superficie& s) { LineaObstaculo(s, 20, 60, 280, 60, 3, 0, RGB(0, 0, 0)); },
       {QLineF(20, 60, 280, 60)}, {3}},
      {"a pen of width 0 is one pixel, and so is its obstacle",
       [](Superficie& s) { LineaObstaculo(s, 20, 60, 280, 60, 0, 2, RGB(0, 0, 0)); }, {QLineF(20, 60, 280, 60)}, {1}},
      {"a filled body: every edge, the closing one too",
       [&](Superficie& s) { PoligonoObstaculo(s, cuadro, 4, RGB(176, 193, 198), RGB(26, 33, 34)); },
       {QLineF(60, 30, 140, 30), QLineF(140, 30, 140, 90), QLineF(140, 90, 60, 90), QLineF(60, 90, 60, 30)},
       {1, 1, 1, 1}},
      {"edges alone", [&](Superficie& s) { RegistrarContorno(s, cuadro, 3); },
       {QLineF(60, 30, 140, 30), QLineF(140, 30, 140, 90), QLineF(140, 90, 60, 30)}, {1, 1, 1}},
  };
  for (const Caso& c : casos) {
    Superficie s(300, 120);
    s.FijarFontSize(8);
    c.dibujar(s);
    ASSERT_EQ(s.Obstaculos().size(), c.obstaculos.size()) << c.que;
    for (size_t i = 0; i < c.obstaculos.size(); ++i) {
      EXPECT_EQ(s.Obstaculos()[i].linea, c.obstaculos[i]) << c.que << " edge " << i;
      EXPECT_EQ(s.Obstaculos()[i].ancho, c.anchos[i]) << c.que << " edge " << i;
    }
    // A label asked across the first of them is moved off it.
    const QPointF medio = c.obstaculos[0].center();
    const QPoint puesto = ColocarEtiqueta(s, QStringLiteral("0.40 m"), int(medio.x()) - 10, int(medio.y()) - 5, 0);
    EXPECT_NE(puesto, QPoint(int(medio.x()) - 10, int(medio.y()) - 5)) << c.que;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que;
  }
}

TEST_F(Dibujo, ElPoligonoEnMascaraDejaVerLaCuadricula) {
  const QPoint p[4] = {{10, 10}, {50, 10}, {50, 40}, {10, 40}};
  const uint32_t palido = RGB(204, 215, 217), linea = RGB(0, 0, 255);
  for (bool mascara : {false, true}) {
    Superficie s(60, 50);
    LineaAPI(s, 0, 25, 60, 25, 1, 0, linea);  // a grid line under the body
    PoligonoObstaculo(s, p, 4, palido, RGB(26, 33, 34), mascara);
    EXPECT_EQ(s.DrawMode(), Superficie::ModoCopiar) << mascara;
    EXPECT_EQ(s.FillStyle(), Superficie::RellenoTransparente) << mascara;
    const uint32_t dentro = ValorRGB(QColor(s.Imagen().pixel(30, 25)));
    // Mask pen: the grid line shows through as line AND fill; a solid fill covers it.
    EXPECT_EQ(dentro, mascara ? (linea & palido) : palido) << mascara;
    EXPECT_EQ(ValorRGB(QColor(s.Imagen().pixel(30, 20))), palido) << mascara;
  }
}

TEST_F(Dibujo, LasEtiquetasPendientesEsperanALasBarrasYLlevanSusLideres) {
  const QString texto = QStringLiteral("9.00 cm2/metro");
  const uint32_t azul = RGB(0, 0, 255);
  // A twin surface gives where the label must end up: the bar drawn first, the label placed on it.
  Superficie gemela(300, 120);
  LineaObstaculo(gemela, 100, 60, 280, 60, 3, 0, azul);
  MedirTexto(gemela, texto, 8, 1.5);
  const QPoint esperado = ColocarEtiqueta(gemela, texto, 150, 51, 0);
  const int alto = gemela.TextHeight(texto);
  ASSERT_NE(esperado, QPoint(150, 51)) << "the asked spot must lie on the bar";

  Superficie s(300, 120);
  EtiquetasPendientes etiquetas(s, 1.5);
  MedidaTexto medida;
  etiquetas.Texto(texto, 8, [&](MedidaTexto m) {
    medida = m;
    return QPointF(149.6, 50.6);  // rounded to the pixel (150, 51)
  });
  etiquetas.Lider(20.4, 114.6);
  EXPECT_EQ(medida.w, MedirTexto(gemela, texto, 8, 1.5).w) << "measured at points x factor";
  // The bar comes after the label was asked for; the label still keeps off it.
  LineaObstaculo(s, 100, 60, 280, 60, 3, 0, azul);
  s.FijarFontUnderline(true);
  s.FijarFontSize(20);
  etiquetas.Colocar();
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty());
  EXPECT_FALSE(s.Font().underline());
  gemela.FijarFontSize(8);
  EXPECT_EQ(s.FontSize(), gemela.FontSize()) << "8 points, whatever the labels' size";
  // The leader runs from (20, 115) to the middle of the placed label's left end.
  const QPointF medio = (QPointF(20, 115) + QPointF(esperado.x(), RedondearPixel(esperado.y() + alto / 2.0))) / 2.0;
  bool negro = false;  // the one-pixel line crosses the midpoint's column within a pixel of it
  for (int y = int(medio.y()) - 1; y <= int(medio.y()) + 2; ++y)
    negro = negro || ValorRGB(QColor(s.Imagen().pixel(int(medio.x()), y))) == RGB(0, 0, 0);
  EXPECT_TRUE(negro) << medio.x() << ", " << medio.y();
  // Placed once: a second call draws nothing more.
  const QImage antes = s.Imagen().copy();
  etiquetas.Colocar();
  EXPECT_EQ(s.Imagen(), antes);

  // A label kept at a pixel its drawing worked out, in a colour of its own: drawn there in it, the
  // surface's colour left as found for the next label.
  const uint32_t verde = RGB(0, 128, 0), rojo = RGB(255, 0, 0);
  s.FijarForeColor(verde);
  etiquetas.TextoEn(QStringLiteral("MMMM"), 8, QPoint(20, 10));
  etiquetas.Color(rojo);
  etiquetas.TextoEn(QStringLiteral("WWWW"), 8, QPoint(20, 34));
  etiquetas.Colocar();
  EXPECT_EQ(s.ForeColor(), verde);
  ASSERT_GE(s.Etiquetas().size(), 2u);
  const auto tinta = [&](const EtiquetaColocada& e, uint32_t color) {
    int n = 0;
    for (int y = e.caja.top(); y <= e.caja.bottom(); ++y)
      for (int x = e.caja.left(); x <= e.caja.right(); ++x) n += ValorRGB(QColor(s.Imagen().pixel(x, y))) == color;
    return n;
  };
  const EtiquetaColocada& roja = s.Etiquetas()[s.Etiquetas().size() - 2];
  const EtiquetaColocada& verdeE = s.Etiquetas().back();
  EXPECT_EQ(roja.texto, QStringLiteral("MMMM"));
  EXPECT_EQ(roja.colocado, QPoint(20, 10));
  EXPECT_EQ(verdeE.colocado, QPoint(20, 34));
  EXPECT_GT(tinta(roja, rojo), 5) << "drawn in its own colour";
  EXPECT_EQ(tinta(roja, verde), 0);
  EXPECT_GT(tinta(verdeE, verde), 5) << "the next label in the surface's colour";
  EXPECT_EQ(tinta(verdeE, rojo), 0);
}

// Labels kept in the font and colour they were measured and asked in, whatever the surface holds
// when they are placed; a block of two lines whose place a bar takes moves as one; the row under
// the labels kept counts each at its own size and a block down to its last line.
TEST_F(Dibujo, LasEtiquetasPendientesComoEstabanAlPedirlas) {
  const uint32_t rojo = RGB(255, 0, 0), verde = RGB(0, 128, 0), azul = RGB(0, 0, 255);
  Superficie s(400, 200);
  EtiquetasPendientes etiquetas(s, 1);
  s.FijarFontBold(true);
  s.FijarForeColor(rojo);
  const MedidaTexto grande = MedirTexto(s, QStringLiteral("TITULO"), 14, 1);
  etiquetas.TextoComoEsta(QStringLiteral("TITULO"), QPoint(20, 10));
  s.FijarFontBold(false);
  s.FijarForeColor(RGB(0, 0, 0));  // black, kept as such: not taken for the surface's colour
  const MedidaTexto chica = MedirTexto(s, QStringLiteral("AsX"), 8, 1);
  etiquetas.LineasComoEstan({QStringLiteral("AsX"), QStringLiteral("AsY")}, QPoint(100, 100), chica.h + 2);
  etiquetas.TextoComoEsta(QStringLiteral("0.50"), QPoint(300, 120), 90);  // hangs up from y 120
  const QFont antes = s.Font();
  EXPECT_EQ(etiquetas.Fondo(), 100 + chica.h + 2 + chica.h) << "the block's second line is the lowest";
  EXPECT_EQ(s.Font(), antes) << "Fondo leaves the font as found";

  // A bar through the block's first line, drawn after the block was asked for.
  LineaObstaculo(s, 60, 100 + chica.h / 2, 200, 100 + chica.h / 2, 3, 0, azul);
  s.FijarFontSize(20);
  s.FijarFontItalic(true);
  s.FijarForeColor(verde);
  etiquetas.Colocar();
  EXPECT_EQ(s.ForeColor(), verde) << "the surface's colour as found";
  EXPECT_TRUE(s.Font().italic()) << "the surface's font as found but for its size";
  EXPECT_FALSE(s.Font().underline());
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QChar(10)).toStdString();
  ASSERT_EQ(s.Etiquetas().size(), 4u);
  const EtiquetaColocada& titulo = s.Etiquetas()[0];
  const EtiquetaColocada& asx = s.Etiquetas()[1];
  const EtiquetaColocada& asy = s.Etiquetas()[2];
  EXPECT_EQ(titulo.colocado, QPoint(20, 10));
  EXPECT_EQ(titulo.caja.size(), QSize(grande.w, grande.h)) << "at the 14 bold points it was measured in";
  EXPECT_NE(asx.colocado, QPoint(100, 100)) << "moved off the bar";
  EXPECT_EQ(asy.colocado - asx.colocado, QPoint(0, chica.h + 2)) << "the second line moved with the first";
  EXPECT_EQ(asx.caja.size(), QSize(chica.w, chica.h));
  int tintaRoja = 0, tintaNegra = 0, tintaVerde = 0;
  for (int y = 0; y < s.Imagen().height(); ++y)
    for (int x = 0; x < s.Imagen().width(); ++x) {
      const uint32_t c = ValorRGB(QColor(s.Imagen().pixel(x, y)));
      const QPoint p(x, y);
      if (titulo.caja.contains(p)) tintaRoja += c == rojo;
      const QColor q(s.Imagen().pixel(x, y));
      if (asy.caja.contains(p)) tintaNegra += q.red() < 90 && q.green() < 90 && q.blue() < 90;
      tintaVerde += c == verde;
    }
  EXPECT_GT(tintaRoja, 5) << "the title in the colour it was asked in";
  EXPECT_GT(tintaNegra, 5) << "the block in black (its letters' dark core), as asked";
  EXPECT_EQ(tintaVerde, 0) << "nothing in the colour the surface held at placing";
}

}  // namespace

// A drawing drawn whole makes room for a label past its edge by a smaller fitted scale, the
// label keeping its size, unless that scale would put two labels on each other; a zoomed or panned
// view enlarges or moves the view so laid out whole, whatever was drawn before it. The toy drawing
// fits 10 m across its 200 px, centred; each label is a 40 x 10 box at its model point.
TEST_F(Dibujo, UnDibujoEnteroDejaSitioASusEtiquetas) {
  struct Caso {
    const char* que;
    double zoom;
    float pan;
    bool juntas;           // two labels 2.4 m apart, which a smaller scale would put on each other
    bool otraVez;          // drawn again at a smaller scale
    bool dentro;           // the label at the right end lies inside the surface
    bool reducida;         // drawn at less than its fitted scale times the zoom
  };
  const Caso casos[] = {
      {"a label past the right edge is brought inside", 1.0, 0, false, true, true, true},
      {"zoomed, the smaller view enlarged", 2.0, 0, false, true, false, true},
      {"panned, the smaller view moved", 1.0, 30, false, true, false, true},
      {"a smaller scale that would put two labels on each other is refused", 1.0, 0, true, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // What a drawing before it left of the scale counts for nothing.
    EscalaDibujo.EscalaBase = 1 / 7.0;
    EscalaDibujo.ReduccionZoom = 0.3;
    FactorZoom = c.zoom;
    DesplazamientoX = c.pan;
    Superficie sup(200, 100);
    int dibujos = 0;
    double s = 0;
    const auto dibujar = [&] {
      ++dibujos;
      ASSERT_TRUE(EscalarDibujo(200 / 10.0, s));
      const double x0 = 100 + DesplazamientoX;
      const auto etiqueta = [&](const QString& t, double u, int dx) {
        const QPoint p(RedondearPixel(x0 + u * s) + dx, 50);
        sup.AgregarEtiqueta({t, p, p, 0, QRect(p, QSize(40, 10))});
      };
      etiqueta(QStringLiteral("P = 10 tf"), 5, 2);  // beside the right end
      if (c.juntas) {
        etiqueta(QStringLiteral("A"), -1.2, -20);
        etiqueta(QStringLiteral("B"), 1.2, -20);
      }
    };
    DibujarConEtiquetasDentro(sup, dibujar);
    EXPECT_EQ(dibujos > 1, c.otraVez);
    const QRect caja = sup.Etiquetas().front().caja;
    EXPECT_EQ(QRect(0, 0, 200, 100).contains(caja), c.dentro) << caja.x() << " " << caja.right();
    EXPECT_EQ(caja.size(), QSize(40, 10)) << "labels keep their size";
    if (c.reducida) EXPECT_LT(s, 20.0 * c.zoom);
    else EXPECT_DOUBLE_EQ(s, 20.0 * c.zoom) << "left at its fitted scale";
    EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, c.zoom);
  }
  FactorZoom = 1.0;
  DesplazamientoX = 0;
}

// A drawing whose shrink for its labels stops at its smallest scale draws the same picture at
// every smaller share asked: it is drawn once more at most, where that scale first holds it, and
// not again for every shrink that cannot change it (a pan redraws on every mouse move). The toy
// drawing fits 10 m across its 200 px; its one label, past the right edge, no scale brings inside.
TEST_F(Dibujo, UnDibujoQueSuEscalaMenorSostieneNoSeRepite) {
  struct Caso {
    const char* que;
    double menor;  // the drawing's smallest scale, pixels per metre
    int dibujos;   // the fit, the pass held by the smallest scale, the labels taken in to the edges
    double s;
  };
  const Caso casos[] = {
      {"held at its fit: drawn at the fit, then with its labels taken in", 20, 2, 20},
      {"held at 16 px/m: the first pass so held is the one left", 16, 3, 16},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FactorZoom = 1.0;
    DesplazamientoX = 0;
    Superficie sup(200, 100);
    int dibujos = 0;
    double s = 0;
    const auto dibujar = [&] {
      ++dibujos;
      ASSERT_TRUE(EscalarDibujoReducido(200 / 10.0, 1.0, s, c.menor));
      const QPoint p(RedondearPixel(100 + 5 * s) + 2, 50);
      sup.AgregarEtiqueta({QStringLiteral("P = 10 tf"), p, p, 0, QRect(p, QSize(40, 10))});
    };
    DibujarConEtiquetasDentro(sup, dibujar);
    EXPECT_EQ(dibujos, c.dibujos);
    EXPECT_DOUBLE_EQ(s, c.s);
    EXPECT_EQ(sup.Etiquetas().front().caja.left(), RedondearPixel(100 + 5 * c.s) + 2);
  }
}

// The layout a redraw kept serves the pan's next drawings of the same view: one drawing each, with
// the scale, labels and drawing scale a fresh layout gives at that pan; kept for another surface
// size, the view is laid out again. The toy drawing fits 10 m across its surface, centred, its
// label past the right edge.
TEST_F(Dibujo, LaVistaEnteraGuardadaSirveAlDesplazamiento) {
  for (const double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    FactorZoom = zoom;
    DesplazamientoX = 0;
    int dibujos = 0;
    double s = 0;
    const auto dibujo = [&](Superficie& sup) {
      return [&] {
        ++dibujos;
        ASSERT_TRUE(EscalarDibujo(sup.ScaleWidth() / 10.0, s));
        const QPoint p(RedondearPixel(sup.ScaleWidth() / 2.0 + DesplazamientoX + 5 * s) + 2, 50);
        sup.AgregarEtiqueta({QStringLiteral("P = 10 tf"), p, p, 0, QRect(p, QSize(40, 10))});
      };
    };
    Superficie sup(200, 100);
    VistaEntera entera;
    DibujarConEtiquetasDentro(sup, dibujo(sup), &entera);  // the redraw before the drag
    ASSERT_TRUE(entera.hecha);
    for (const float pan : {30.0f, 31.0f, -12.0f}) {
      DesplazamientoX = pan;
      dibujos = 0;
      DibujarConEtiquetasDentro(sup, dibujo(sup), &entera);
      EXPECT_EQ(dibujos, 1) << pan;
      const double guardada = s;
      const QRect caja = sup.Etiquetas().front().caja;
      const EscalaDibujoT escala = EscalaDibujo;
      Superficie fresca(200, 100);
      dibujos = 0;
      DibujarConEtiquetasDentro(fresca, dibujo(fresca));
      EXPECT_GT(dibujos, 2) << pan << ": laid out afresh, the label brought inside";
      EXPECT_DOUBLE_EQ(guardada, s) << pan;
      EXPECT_EQ(caja, fresca.Etiquetas().front().caja) << pan;
      EXPECT_EQ(escala.EscalaBase, EscalaDibujo.EscalaBase) << pan;
      EXPECT_EQ(escala.FactorTexto, EscalaDibujo.FactorTexto) << pan;
      EXPECT_EQ(escala.ReduccionZoom, EscalaDibujo.ReduccionZoom) << pan;
    }
    Superficie otra(260, 100);
    dibujos = 0;
    DibujarConEtiquetasDentro(otra, dibujo(otra), &entera);
    EXPECT_GT(dibujos, 2) << "another surface size is laid out afresh";
    EXPECT_EQ(entera.tamano, QSize(260, 100));
  }
  FactorZoom = 1.0;
  DesplazamientoX = 0;
}
