#include <gtest/gtest.h>

#include <functional>

#include <QFontMetrics>
#include <QPainter>
#include <QLineF>
#include <QRect>
#include <QStringList>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasHaciaDentro.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "EstadoDibujo.h"

using namespace cimbra;

namespace {

constexpr uint32_t kBlanco = RGB(255, 255, 255);

uint32_t Pixel(Superficie& s, int x, int y) { return ValorRGB(QColor(s.Imagen().pixel(x, y))); }

// Bounding box of every pixel that is not white.
QRect Tinta(Superficie& s) {
  const QImage& im = s.Imagen();
  QRect caja;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (ValorRGB(QColor(im.pixel(x, y))) != kBlanco) caja |= QRect(x, y, 1, 1);
  return caja;
}

TEST_F(Dibujo, ColoresConRojoEnElByteBajo) {
  EXPECT_EQ(RGB(226, 232, 239), 0xEFE8E2u);
  EXPECT_EQ(ColorQt(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ValorRGB(QColor(1, 2, 3)), RGB(1, 2, 3));
}

TEST_F(Dibujo, ColorRGBTraduceColoresDelSistema) {
  struct Caso {
    const char* muestra;
    uint32_t color, esperado;
  };
  const Caso casos[] = {
      {"un RGB queda igual", RGB(10, 20, 30), RGB(10, 20, 30)},
      {"cara de boton", 0x8000000F, RGB(240, 240, 240)},
      {"fondo de ventana", 0x80000005, RGB(255, 255, 255)},
      {"texto de boton", 0x80000012, RGB(0, 0, 0)},
      {"sistema desconocido", 0x80000040, 0},
      {"indice de paleta sin paleta", 0x01000005, 0},
  };
  for (const auto& c : casos) EXPECT_EQ(ColorRGB(c.color), c.esperado) << c.muestra;
}

TEST_F(Dibujo, LineaDejaFueraSuUltimoPixel) {
  Superficie s(40, 20);
  LineaSimple(s, 10, 5, 20, 5, RGB(255, 0, 0));
  EXPECT_EQ(Pixel(s, 10, 5), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(s, 19, 5), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(s, 20, 5), kBlanco) << "the device leaves out the last pixel";
  EXPECT_EQ(Pixel(s, 9, 5), kBlanco);

  LineaSimple(s, 20, 8, 10, 8, RGB(255, 0, 0));
  EXPECT_EQ(Pixel(s, 20, 8), RGB(255, 0, 0)) << "drawn from its start whatever the direction";
  EXPECT_EQ(Pixel(s, 11, 8), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(s, 10, 8), kBlanco);

  LineaSimple(s, 30, 10, 30, 10, RGB(0, 0, 255));
  EXPECT_EQ(Pixel(s, 30, 10), kBlanco) << "a line to its own start draws nothing";
}

TEST_F(Dibujo, CoordenadasLejanasSeRecortanSinDesbordar) {
  // A zoom of 1000 or a huge pan puts points a billion pixels away: the visible part keeps its slope.
  const int lejos = LimitePixel;
  Superficie s(100, 100);
  LineaSimple(s, -lejos, 50, lejos, 50, RGB(255, 0, 0));
  for (int x : {0, 50, 99}) EXPECT_EQ(Pixel(s, x, 50), RGB(255, 0, 0)) << x;
  LineaSimple(s, 10, 10, lejos, lejos, RGB(0, 0, 255));
  for (int k : {10, 60, 99}) EXPECT_EQ(Pixel(s, k, k), RGB(0, 0, 255)) << k;
  EXPECT_EQ(Pixel(s, 9, 9), kBlanco);
  LineaSimple(s, lejos, -lejos, lejos, lejos, RGB(0, 255, 0));  // wholly outside: nothing
  EXPECT_EQ(Tinta(s), QRect(0, 10, 100, 90) | QRect(0, 50, 100, 1));

  // A polygon far larger than the picture fills it.
  Superficie t(40, 30);
  t.FijarFillColor(RGB(0, 128, 0));
  t.FijarFillStyle(Superficie::RellenoSolido);
  const QPoint triangulo[] = {{-lejos, -lejos}, {lejos, -lejos}, {0, lejos}};
  t.Poligono(triangulo, 3);
  for (QPoint q : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)}) EXPECT_EQ(Pixel(t, q.x(), q.y()), RGB(0, 128, 0));
}

TEST_F(Dibujo, EstilosDeLapiz) {
  // One pixel wide: the device's dash patterns from the line's start.
  struct Caso {
    const char* muestra;
    int estilo;
    const char* patron;  // pixels 0..29 of the line, '#' drawn
  };
  const Caso casos[] = {
      {"continuo", 0, "##############################"},
      {"rayas", 1, "##################......######"},
      {"puntos", 2, "###...###...###...###...###..."},
      {"raya punto", 3, "#########......###......######"},
      {"raya punto punto", 4, "#########...###...###...######"},
  };
  for (const auto& c : casos) {
    Superficie s(40, 5);
    LineaAPI(s, 0, 2, 40, 2, 1, c.estilo, 0);
    std::string visto;
    for (int x = 0; x < 30; ++x) visto += Pixel(s, x, 2) == 0 ? '#' : '.';
    EXPECT_EQ(visto, c.patron) << c.muestra;

    Superficie inversa(40, 5);
    LineaAPI(inversa, 39, 2, -1, 2, 1, c.estilo, 0);
    std::string desdeLaDerecha;
    for (int x = 39; x > 9; --x) desdeLaDerecha += Pixel(inversa, x, 2) == 0 ? '#' : '.';
    EXPECT_EQ(desdeLaDerecha, c.patron) << c.muestra << ": the pattern starts at the line's start";
  }

  Superficie s(40, 10);
  LineaAPI(s, 5, 5, 30, 5, 3, 1, 0);
  for (int x = 5; x <= 30; ++x) EXPECT_EQ(Pixel(s, x, 5), 0u) << "a wide pen is solid: x " << x;
  EXPECT_EQ(Pixel(s, 15, 4), 0u);
  EXPECT_EQ(Pixel(s, 15, 6), 0u);
  EXPECT_EQ(Pixel(s, 15, 3), kBlanco);
}

TEST_F(Dibujo, CuadriculaEnSusPosiciones) {
  const uint32_t gris = RGB(226, 232, 239);
  Superficie s(400, 300);

  OpcionCuadricula = 0;
  DibujarCuadricula(s, 40);
  EXPECT_TRUE(Tinta(s).isNull()) << "grid off draws nothing";

  OpcionCuadricula = -1;
  DibujarCuadricula(s, 40);
  for (int x = 0; x < 400; ++x)
    EXPECT_EQ(Pixel(s, x, 21) == gris, x % 40 == 0) << "vertical line at x " << x;
  for (int y = 0; y < 300; ++y)
    EXPECT_EQ(Pixel(s, 21, y) == gris, y % 40 == 0) << "horizontal line at y " << y;
  EXPECT_EQ(Pixel(s, 360, 299), gris) << "vertical lines reach the bottom";
  EXPECT_EQ(Pixel(s, 399, 280), gris) << "horizontal lines reach the right edge";
}

TEST_F(Dibujo, CuadriculaConEspaciadoNoPositivoNoDibuja) {
  Superficie s(50, 50);
  OpcionCuadricula = -1;
  DibujarCuadricula(s, 0);
  DibujarCuadricula(s, -40);
  EXPECT_TRUE(Tinta(s).isNull());
}

TEST_F(Dibujo, BordesBiselados) {
  const uint32_t claroExt = RGB(196, 210, 213), claroInt = RGB(187, 191, 208);
  const uint32_t oscuroExt = RGB(116, 147, 152), oscuroInt = RGB(133, 160, 165);
  // Centre (100, 100), 40 x 20 units at 2 px per unit: L 60, R 140, T 80, B 120.
  Superficie s(200, 200);
  DibujarBordes(s, 100, 100, 40, 20, 2, true, true, true, true);
  struct Caso {
    const char* muestra;
    int x, y;
    uint32_t color;
  };
  const Caso casos[] = {
      {"izquierda exterior", 61, 100, claroExt},
      {"izquierda interior", 62, 100, claroInt},
      {"derecha exterior", 139, 100, oscuroExt},
      {"derecha interior", 138, 100, oscuroInt},
      {"arriba exterior", 100, 81, claroExt},
      {"arriba interior", 100, 82, claroInt},
      {"abajo exterior", 100, 119, oscuroExt},
      {"abajo interior", 100, 118, oscuroInt},
      {"esquina superior derecha: la linea de arriba no llega", 139, 81, oscuroExt},
      {"esquina inferior izquierda: la de abajo se dibuja al final", 61, 119, oscuroExt},
      {"el contorno mismo no se toca", 60, 100, kBlanco},
      {"el interior no se toca", 100, 100, kBlanco},
  };
  for (const auto& c : casos) EXPECT_EQ(Pixel(s, c.x, c.y), c.color) << c.muestra;

  Superficie sinBordes(200, 200);
  DibujarBordes(sinBordes, 100, 100, 40, 20, 2, false, false, false, false);
  EXPECT_TRUE(Tinta(sinBordes).isNull());

  Superficie soloDerecha(200, 200);
  DibujarBordes(soloDerecha, 100, 100, 40, 20, 2, false, true, false, false);
  EXPECT_EQ(Tinta(soloDerecha), QRect(138, 81, 2, 38));
}

TEST_F(Dibujo, BordesRedondeanMitadesAlPar) {
  // L = 49.5: L + 1 = 50.5 goes to 50 and L + 2 = 51.5 to 52.
  Superficie s(100, 200);
  DibujarBordes(s, 50.5, 100, 2, 40, 1, true, false, false, false);
  EXPECT_EQ(Pixel(s, 50, 100), RGB(196, 210, 213));
  EXPECT_EQ(Pixel(s, 51, 100), kBlanco);
  EXPECT_EQ(Pixel(s, 52, 100), RGB(187, 191, 208));
}

TEST_F(Dibujo, PuntasSegunFactorSimbolo) {
  const uint32_t rojo = RGB(200, 0, 0);
  struct Caso {
    const char* muestra;
    double factor;
    int s;
  };
  const Caso casos[] = {{"factor 0 da 4", 0.0, 4}, {"factor 0.3 da 1", 0.3, 1}, {"factor 0.625 da 2 (mitad al par)", 0.625, 2},
                        {"factor 2 da 8", 2.0, 8}};
  for (const auto& c : casos) {
    EscalaDibujo.FactorSimbolo = c.factor;
    Superficie s(100, 100);
    const QPen antes = s.LapizSeleccionado();
    DibujarPuntas(s, 50, 50, true, false, false, false, rojo);
    EXPECT_EQ(Tinta(s), QRect(50, 50 - c.s, c.s + 1, 2 * c.s + 1)) << c.muestra << ": head pointing left";
    EXPECT_EQ(Pixel(s, 50 + c.s, 50), rojo) << c.muestra;
    EXPECT_EQ(s.FillColor(), rojo);
    EXPECT_EQ(s.FillStyle(), Superficie::RellenoTransparente);
    EXPECT_EQ(s.LapizSeleccionado(), antes) << "the previous pen is selected back";
  }

  EscalaDibujo.FactorSimbolo = 0.0;
  struct Direccion {
    const char* muestra;
    bool izq, der, arr, abj;
    QRect caja;
  };
  const Direccion direcciones[] = {
      {"derecha", false, true, false, false, QRect(46, 46, 5, 9)},
      {"arriba", false, false, true, false, QRect(46, 50, 9, 5)},
      {"abajo", false, false, false, true, QRect(46, 46, 9, 5)},
      {"las cuatro", true, true, true, true, QRect(46, 46, 9, 9)},
  };
  for (const auto& d : direcciones) {
    Superficie s(100, 100);
    DibujarPuntas(s, 50, 50, d.izq, d.der, d.arr, d.abj, rojo);
    EXPECT_EQ(Tinta(s), d.caja) << d.muestra;
  }
}

TEST_F(Dibujo, CadenaDeCotasConPuntasHaciaAfueraDeCadaTramo) {
  // Points 10, 60 and 120 at y 50, extension lines from 40 to 60; heads of 4 pixels, one pixel
  // inside each end: 3 pixels behind a tip the head spans y 47 to 53.
  EscalaDibujo.FactorSimbolo = 0.0;
  Superficie s(140, 100);
  CadenaCotas(s, 50, {10, 60, 120}, 40, 60);
  struct Muestra {
    const char* que;
    int x, y;
    bool tinta;
  };
  const Muestra muestras[] = {
      {"main line", 35, 50, true},
      {"extension at the first point", 10, 44, true},
      {"extension at the inner point", 60, 56, true},
      {"extension at the last point", 120, 44, true},
      {"head of the first span at its left end", 14, 52, true},
      {"head of the first span at the inner point", 56, 52, true},
      {"head of the second span at the inner point", 64, 52, true},
      {"head of the second span at its right end", 116, 52, true},
      {"no head outside the chain, left", 7, 52, false},
      {"no head outside the chain, right", 123, 52, false},
      {"nothing off the line mid-span", 35, 52, false},
      {"nothing off the line in the second span", 90, 52, false},
  };
  for (const Muestra& m : muestras)
    EXPECT_EQ(Pixel(s, m.x, m.y), m.tinta ? ColorCotaDibujo : kBlanco) << m.que;

  Superficie sola(100, 100);
  CadenaCotas(sola, 50, {40}, 40, 60);
  EXPECT_TRUE(Tinta(sola).isNull()) << "one point measures nothing";
}

TEST_F(Dibujo, FlechasDeSietePuntos) {
  const uint32_t relleno = RGB(0, 160, 0), contorno = RGB(26, 33, 34);
  Superficie s(200, 200);
  DibujarFlechas(s, 100, 100, true, true, true, true, relleno, 6, 2, 20);
  struct Caso {
    const char* muestra;
    int x, y;
    uint32_t color;
  };
  const Caso casos[] = {
      {"punta comun", 100, 100, contorno},
      {"astil hacia +x", 115, 100, relleno},
      {"astil hacia -x", 85, 100, relleno},
      {"astil hacia +y", 100, 115, relleno},
      {"astil hacia -y", 100, 85, relleno},
      {"borde del astil", 115, 102, contorno},
      {"fuera del astil", 115, 103, kBlanco},
      {"extremo del astil", 120, 100, contorno},
      {"mas alla del extremo", 121, 100, kBlanco},
      {"esquina de la cabeza", 106, 106, contorno},
      {"dentro de la cabeza", 104, 100, relleno},
  };
  for (const auto& c : casos) EXPECT_EQ(Pixel(s, c.x, c.y), c.color) << c.muestra;
  EXPECT_EQ(Tinta(s), QRect(80, 80, 41, 41));
  EXPECT_EQ(s.FillStyle(), Superficie::RellenoTransparente);

  Superficie una(200, 200);
  DibujarFlechas(una, 100, 100, false, false, true, false, relleno, 6, 2, 20);
  EXPECT_EQ(Tinta(una), QRect(94, 100, 13, 21)) << "pointing up, shaft downwards";
}

TEST_F(Dibujo, TextoRotadoA90GradosSubeDesdeSuPunto) {
  Superficie s(200, 300);
  s.FijarFontName(QStringLiteral("Arial"));
  s.FijarFontSize(14);
  const QFont fuente = s.Font();
  const QString texto = QStringLiteral("CIMBRA 2024");
  const int ancho = s.TextWidth(texto);
  const int alto = s.TextHeight(texto);

  TextoRotado(s, texto, 50, 250, 90);
  const QRect caja = Tinta(s);
  ASSERT_FALSE(caja.isNull());
  // The unturned text would span (50..50+ancho, 250..250+alto); turned 90° counter-clockwise
  // about (50, 250) it reads upwards: x from 50 to 50 + alto, y from 250 - ancho to 250.
  EXPECT_GE(caja.left(), 50);
  EXPECT_LE(caja.right(), 50 + alto);
  EXPECT_LE(caja.bottom(), 250);
  EXPECT_GE(caja.top(), 250 - ancho - 1);
  EXPECT_GT(caja.height(), 3 * caja.width()) << "a vertical run of text";
  EXPECT_GT(caja.bottom(), 240) << "starts at the reference point";
  EXPECT_EQ(s.Font(), fuente) << "the surface keeps its font";
}

TEST_F(Dibujo, TextoSinGiroTieneSuEsquinaEnElPunto) {
  Superficie s(200, 100);
  s.FijarFontSize(12);
  TextoRotado(s, QStringLiteral("HOLA"), 20, 30, 0);
  const QRect caja = Tinta(s);
  EXPECT_GE(caja.left(), 20);
  EXPECT_LE(caja.left(), 23);
  EXPECT_GE(caja.top(), 30);
  EXPECT_LE(caja.bottom(), 30 + s.TextHeight(QStringLiteral("HOLA")));
}

TEST_F(Dibujo, AnguloEnDecimasDeGrado) {
  Superficie a(200, 200), b(200, 200);
  a.FijarFontSize(12);
  b.FijarFontSize(12);
  TextoRotado(a, QStringLiteral("ESCALA 1:50"), 40, 160, 45.04);
  TextoRotado(b, QStringLiteral("ESCALA 1:50"), 40, 160, 45.0);
  EXPECT_EQ(a.Imagen(), b.Imagen()) << "45.04 gives an escapement of 450";
}

TEST_F(Dibujo, TamanoDeLetraEnPixelesEnteros) {
  Superficie s(10, 10);
  s.FijarFontSize(8);
  EXPECT_EQ(s.Font().pixelSize(), 11);
  EXPECT_DOUBLE_EQ(s.FontSize(), 8.25);
  s.FijarFontSize(0.1);
  EXPECT_EQ(s.Font().pixelSize(), 1) << "never below one pixel";
}

TEST_F(Dibujo, SuperficieLimpiaYRedimensiona) {
  Superficie s(50, 40);
  s.FijarBackColor(RGB(10, 20, 30));
  s.Cls();
  EXPECT_EQ(Pixel(s, 49, 39), RGB(10, 20, 30));
  LineaSimple(s, 0, 0, 10, 0, RGB(255, 255, 0));
  s.Redimensionar(80, 60);
  EXPECT_EQ(s.ScaleWidth(), 80);
  EXPECT_EQ(s.ScaleHeight(), 60);
  EXPECT_EQ(Pixel(s, 5, 0), RGB(255, 255, 0)) << "keeps what was drawn";
  EXPECT_EQ(Pixel(s, 79, 59), RGB(10, 20, 30));

  Superficie vacia;
  EXPECT_TRUE(vacia.Vacia());
  LineaSimple(vacia, 0, 0, 10, 10, 0);
  TextoRotado(vacia, QStringLiteral("x"), 0, 0, 0);
  DibujarFlechas(vacia, 5, 5, true, true, true, true, 0, 2, 1, 4);
}

TEST_F(Dibujo, ModoMascara) {
  Superficie s(10, 10);
  s.FijarBackColor(RGB(200, 100, 50));
  s.Cls();
  s.FijarDrawMode(Superficie::ModoMascara);
  LineaSimple(s, 0, 5, 10, 5, RGB(255, 0, 255));
  EXPECT_EQ(Pixel(s, 3, 5), RGB(200, 0, 50)) << "destination AND pen";
}

TEST_F(Dibujo, LaRevisionDeEtiquetasDetectaChoques) {
  Superficie s(200, 100);
  s.FijarFontSize(8);
  // Two labels drawn one over the other without the placement: the check names the pair.
  const QRect a = CajaTexto(s, QStringLiteral("ASX = 8.42 cm2"), 50, 40, 0);
  const QRect b = CajaTexto(s, QStringLiteral("0.40 m"), 70, 45, 0);
  s.AgregarEtiqueta({QStringLiteral("ASX = 8.42 cm2"), a.topLeft(), a.topLeft(), 0, a, true});
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty());
  s.AgregarEtiqueta({QStringLiteral("0.40 m"), b.topLeft(), b.topLeft(), 0, b, true});
  EXPECT_EQ(RevisarEtiquetas(s), QStringList{"\"0.40 m\" se superpone a \"ASX = 8.42 cm2\""});
  // A bar through a label is caught; one that leaves a pixel of air is not.
  s.RegistrarObstaculo(QLineF(a.left() + 5, 0, a.left() + 5, 99), 2);
  EXPECT_EQ(RevisarEtiquetas(s).size(), 2);
  // Two labels on one line whose boxes touch read as one ("cm2/metro0.16"): caught until the
  // second stands the first's air away (a quarter of the letters' height, at least 2 px).
  const int aire = std::max(2, RedondearPixel(a.height() / 4.0));
  for (int hueco : {0, 1, aire - 1, aire}) {
    Superficie u(300, 100);
    u.FijarFontSize(8);
    const QRect p = CajaTexto(u, QStringLiteral(" 12.00 cm2/metro"), 20, 40, 0);
    const QRect q = CajaTexto(u, QStringLiteral("0.16"), p.right() + 1 + hueco, 40, 0);
    u.AgregarEtiqueta({QStringLiteral(" 12.00 cm2/metro"), p.topLeft(), p.topLeft(), 0, p, true});
    u.AgregarEtiqueta({QStringLiteral("0.16"), q.topLeft(), q.topLeft(), 0, q, true});
    EXPECT_EQ(RevisarEtiquetas(u).size(), hueco < aire ? 1 : 0) << "gap " << hueco;
  }
  {
    // Stacked lines touch without reading as one: the air runs along the line only.
    Superficie v(300, 100);
    v.FijarFontSize(8);
    const QRect p = CajaTexto(v, QStringLiteral(" 12.00 cm2/metro"), 20, 40, 0);
    const QRect r = CajaTexto(v, QStringLiteral("0.16"), 20, p.bottom() + 1, 0);
    v.AgregarEtiqueta({QStringLiteral(" 12.00 cm2/metro"), p.topLeft(), p.topLeft(), 0, p, true});
    v.AgregarEtiqueta({QStringLiteral("0.16"), r.topLeft(), r.topLeft(), 0, r, true});
    EXPECT_TRUE(RevisarEtiquetas(v).isEmpty());
  }
  {
    // A level label and an upright one keep the air of both, whichever came first: the upright
    // one's foot stands its air above the level one, the level one's end its air beside the
    // upright one ("VU (tf)" over "22.345" in a beam's shear diagram).
    Superficie m(300, 200);
    m.FijarFontSize(8);
    const QRect nivel = CajaTexto(m, QStringLiteral("22.345"), 100, 100, 0);
    const QRect recta = CajaTexto(m, QStringLiteral("VU (tf)"), 0, 0, 90);
    const int aireNivel = std::max(2, RedondearPixel(nivel.height() / 4.0));
    const int aireRecta = std::max(2, RedondearPixel(recta.width() / 4.0));
    const EtiquetaColocada enNivel{QStringLiteral("22.345"), nivel.topLeft(), nivel.topLeft(), 0, nivel, true};
    for (int hueco : {0, 1, std::max(aireNivel, aireRecta)}) {
      // The upright one's foot `hueco` pixels above the level one; then its side `hueco` pixels
      // past the level one's end.
      const QRect encima = recta.translated(nivel.left() + 2 - recta.left(), nivel.top() - 1 - hueco - recta.bottom());
      const QRect lado =
          recta.translated(nivel.right() + 1 + hueco - recta.left(), nivel.center().y() - recta.center().y());
      const struct {
        const char* que;
        QRect caja;
        int aire;
      } casos[] = {{"upright over level", encima, aireRecta}, {"upright beside level", lado, aireNivel}};
      for (const auto& c : casos)
        for (bool nivelPrimero : {true, false}) {
          Superficie u(300, 200);
          u.FijarFontSize(8);
          const EtiquetaColocada erguida{QStringLiteral("VU (tf)"), c.caja.topLeft(), c.caja.topLeft(), 90, c.caja, true};
          u.AgregarEtiqueta(nivelPrimero ? enNivel : erguida);
          u.AgregarEtiqueta(nivelPrimero ? erguida : enNivel);
          EXPECT_EQ(RevisarEtiquetas(u).size(), hueco < c.aire ? 1 : 0)
              << c.que << ", gap " << hueco << (nivelPrimero ? ", level first" : ", upright first");
        }
    }
  }
  Superficie t(200, 100);
  t.FijarFontSize(8);
  t.AgregarEtiqueta({QStringLiteral("ASY"), a.topLeft(), a.topLeft(), 90, a, true});
  t.RegistrarObstaculo(QLineF(0, a.top() - 2, 199, a.top() - 2), 2);
  EXPECT_TRUE(RevisarEtiquetas(t).isEmpty());
  t.Cls();
  EXPECT_TRUE(t.Etiquetas().empty() && t.Obstaculos().empty()) << "a new drawing starts clean";
}

TEST_F(Dibujo, UnaEtiquetaQueChocaSeApartaAlLugarLibreMasCercano) {
  struct Caso {
    const char* que;
    QLineF barra;          // registered before the second label
    QPoint segunda;        // where the second label asks to go
    double angulo;
    QPoint esperado;
    double anguloPrimera = 0;
    QPoint primera{40, 40};
    bool cruzable = false;  // the second label may cross the bar (the outline of what it names)
  };
  // The first label "MMMM" is placed at (40, 40), or upright at (40, 150); the second, "ABCD",
  // asks to overlap it.
  Superficie medida(10, 10);
  medida.FijarFontSize(8);
  const QRect primera = CajaTexto(medida, QStringLiteral("MMMM"), 40, 40, 0);
  const int w = primera.width(), h = primera.height();
  const int w2 = CajaTexto(medida, QStringLiteral("ABCD"), 0, 0, 0).width();
  const int x = 40 + w - 3;  // 3 px over the first label's end
  // Labels on one line keep a quarter of their letters' height apart, never less than 2 px.
  const int aire = std::max(2, RedondearPixel(h / 4.0));
  const QRect recta = CajaTexto(medida, QStringLiteral("MMMM"), 40, 150, 90);
  const Caso casos[] = {
      {"clear: stays where asked", QLineF(), QPoint(40 + w + 5, 40), 0, QPoint(40 + w + 5, 40)},
      {"3 px over the first: moves along its own axis to the first's air", QLineF(), QPoint(x, 40), 0,
       QPoint(40 + w + aire, 40)},
      {"touching the first's end: moves its air along its own axis", QLineF(), QPoint(40 + w, 40), 0,
       QPoint(40 + w + aire, 40)},
      {"its air away: stays where asked", QLineF(), QPoint(40 + w + aire, 40), 0, QPoint(40 + w + aire, 40)},
      {"a bar a pixel past its end blocks the axis: moves across, below the first",
       QLineF(x + w2 + 2, 0, x + w2 + 2, 199), QPoint(x, 40), 0, QPoint(x, 40 + h)},
      {"turned 90, its foot 3 px into the first: moves up its axis until its foot stands its own air above",
       QLineF(), QPoint(60, 40 + 3), 90, QPoint(60, 40 - aire)},
      {"level, 3 px into an upright first: moves along its own axis until its air clears the first", QLineF(),
       QPoint(recta.right() + 1 - 3, recta.top() + 10), 0, QPoint(recta.right() + 1 + aire, recta.top() + 10), 90,
       QPoint(40, 150)},
      {"clear but for a bar through it that it may cross: stays where asked",
       QLineF(40 + w + 5 + w2 / 2, 0, 40 + w + 5 + w2 / 2, 199), QPoint(40 + w + 5, 40), 0, QPoint(40 + w + 5, 40), 0,
       QPoint(40, 40), true},
      {"3 px over the first, a bar it may cross through it: moves along its own axis to the first's air",
       QLineF(x + 3 + aire + w2 / 2, 0, x + 3 + aire + w2 / 2, 199), QPoint(x, 40), 0, QPoint(40 + w + aire, 40), 0,
       QPoint(40, 40), true},
  };
  for (const Caso& c : casos) {
    Superficie s(300, 200);
    s.FijarFontSize(8);
    ColocarEtiqueta(s, QStringLiteral("MMMM"), c.primera.x(), c.primera.y(), c.anguloPrimera);
    if (!c.barra.isNull()) s.RegistrarObstaculo(c.barra, 2);
    const QPoint puesto = c.cruzable ? ColocarEtiqueta(s, QStringLiteral("ABCD"), c.segunda.x(), c.segunda.y(), c.angulo,
                                                       QRect(), {c.barra})
                                     : ColocarEtiqueta(s, QStringLiteral("ABCD"), c.segunda.x(), c.segunda.y(), c.angulo);
    EXPECT_EQ(puesto, c.esperado) << c.que;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que;
    ASSERT_EQ(s.Etiquetas().size(), 2u);
    EXPECT_EQ(s.Etiquetas()[1].pedido, c.segunda) << c.que;
    EXPECT_EQ(s.Etiquetas()[1].colocado, puesto) << c.que;
  }
}

TEST_F(Dibujo, FlechasYRectangulosApartanLasEtiquetas) {
  // A label asked on an arrow's shaft, and one asked inside a filled rectangle whose edges it does
  // not touch: both are moved off, and the check catches them when drawn there anyway.
  struct Caso {
    const char* que;
    std::function<void(Superficie&)> dibujar;
    QRect zona;  // where no label may stand
    int choques = 1;  // the obstacles that cross a label drawn there anyway
  };
  const Caso casos[] = {
      {"a load arrow pointing down onto (100, 100), 40 px long",
       [](Superficie& s) { DibujarFlechas(s, 100, 100, false, false, false, true, RGB(240, 158, 159), 10, 3, 40); },
       QRect(95, 60, 11, 41)},
      {"a column 60 x 40 px", [](Superficie& s) { RegistrarRectanguloObstaculo(s, QRectF(70, 60, 60, 40)); },
       QRect(70, 60, 60, 40)},
      {"a diagram's bar from its base at y = 110 up to a top sloping from y = 50 to y = 62",
       [](Superficie& s) { RegistrarPanelObstaculo(s, 70, 130, 110, 50, 62); }, QRect(70, 62, 61, 49), 2},
  };
  for (const Caso& c : casos) {
    Superficie s(300, 200);
    s.FijarFontSize(8);
    c.dibujar(s);
    const QRect pedida = CajaTexto(s, QStringLiteral("0.40"), 88, 74, 0);
    ASSERT_TRUE(c.zona.contains(pedida.center())) << c.que;
    ColocarEtiqueta(s, QStringLiteral("0.40"), 88, 74, 0);
    EXPECT_FALSE(s.Etiquetas()[0].caja.intersects(c.zona)) << c.que;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que;
    Superficie t(300, 200);
    t.FijarFontSize(8);
    c.dibujar(t);
    t.AgregarEtiqueta({QStringLiteral("0.40"), pedida.topLeft(), pedida.topLeft(), 0, pedida, true});
    EXPECT_EQ(RevisarEtiquetas(t).size(), c.choques) << c.que;
  }
}

TEST_F(Dibujo, UnaEtiquetaQueSoloLeeEnSuZonaNoSaleDeElla) {
  // "12" asked over "MMMM" at (100, 80), in a column as wide as "12": with room in the column
  // above, it goes straight up; with none (the column no taller than the label), it stays where
  // asked, not cleared, where the plain placement leaves the zone for the nearest free place.
  Superficie medida(300, 200);
  medida.FijarFontSize(8);
  const QRect pedida = CajaTexto(medida, QStringLiteral("12"), 100, 80, 0);
  struct Caso {
    const char* que;
    QRect zona;
    bool soloEnZona;
    bool despejada;  // placed on a free place
  };
  const Caso casos[] = {
      {"room above in the column: straight up", pedida.adjusted(0, -40, 0, 0), true, true},
      {"no room in the column: where asked", pedida, true, false},
      {"no room in the zone, placed as any label: outside the zone", pedida, false, true},
  };
  for (const Caso& c : casos) {
    Superficie s(300, 200);
    s.FijarFontSize(8);
    ColocarEtiqueta(s, QStringLiteral("MMMM"), 100, 80, 0);
    const QPoint puesto = c.soloEnZona ? ColocarEtiquetaEnZona(s, QStringLiteral("12"), 100, 80, 0, c.zona)
                                       : ColocarEtiqueta(s, QStringLiteral("12"), 100, 80, 0, c.zona);
    ASSERT_EQ(s.Etiquetas().size(), 2u) << c.que;
    const EtiquetaColocada& e = s.Etiquetas()[1];
    EXPECT_EQ(e.despejada, c.despejada) << c.que;
    EXPECT_EQ(c.zona.contains(e.caja), c.soloEnZona) << c.que << ": at " << puesto.x() << ", " << puesto.y();
    if (c.soloEnZona && c.despejada) {
      EXPECT_EQ(puesto.x(), 100) << c.que;
      EXPECT_FALSE(e.caja.intersects(s.Etiquetas()[0].caja)) << c.que;
    }
    if (!c.despejada) {
      EXPECT_EQ(puesto, QPoint(100, 80)) << c.que;
    }
  }
}

TEST_F(Dibujo, UnaZonaEnteraHallaSuLugarMasAllaDeUnaFlechaLarga) {
  // A thin band (a wall's base, 26 px) with an arrow 80 px long along its lower half and the label
  // asked over it: the band's free place lies past the arrow's tip, further than the label is long.
  // Searched whole, the band gives it; searched as far as the label is long, the label leaves the
  // band for the nearest free place outside. A label kept for last finds the same.
  const QRect banda(20, 100, 260, 26);
  for (bool pendiente : {false, true})
    for (bool entera : {true, false}) {
      const std::string que = std::string(entera ? "whole" : "as far as the label is long") +
                              (pendiente ? ", kept for last" : ", placed at once");
      Superficie s(300, 200);
      s.FijarFontSize(8);
      LineaAPI(s, banda.left(), banda.top(), banda.right(), banda.top(), 1, 0, RGB(0, 0, 0));
      s.RegistrarObstaculo(QLineF(banda.left(), banda.top(), banda.right(), banda.top()), 1);
      s.RegistrarObstaculo(QLineF(banda.left(), banda.bottom(), banda.right(), banda.bottom()), 1);
      DibujarFlechas(s, 110, banda.bottom(), false, true, false, false, RGB(247, 182, 131), 20, 6, 80);
      const QString texto = QStringLiteral("11.704 tf");
      const QRect pedida = CajaTexto(s, texto, 40, banda.bottom() - 14, 0);
      ASSERT_LT(pedida.width(), 80);
      if (pendiente) {
        EtiquetasPendientes etiquetas(s, 1);
        etiquetas.TextoEn(texto, 8, pedida.topLeft());
        if (entera) etiquetas.ZonaEntera(banda);
        else etiquetas.Cruzables({}, banda);
        etiquetas.Colocar();
      } else {
        ColocarEtiqueta(s, texto, pedida.left(), pedida.top(), 0, banda, {}, entera);
      }
      ASSERT_EQ(s.Etiquetas().size(), 1u) << que;
      const EtiquetaColocada& e = s.Etiquetas()[0];
      EXPECT_EQ(e.pedido, pedida.topLeft()) << que;
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << que;
      if (entera) {
        EXPECT_TRUE(banda.contains(e.caja)) << que << ": left the band at " << e.caja.left() << ", " << e.caja.top();
        EXPECT_GE(e.caja.left(), 110) << que << ": not past the arrow's tip";
      } else {
        EXPECT_FALSE(banda.contains(e.caja)) << que << ": the label's reach found a place in the band";
      }
    }
}

TEST_F(Dibujo, UnaEtiquetaApartadaGuardaUnRenglonLibreDeLasAnteriores) {
  // A length "4.00" and, asked centred under it with its top rows on the length's, a steel value
  // that must keep a line clear of it once it moves further than its own air: pushed down no
  // further than that air, it stays right under the length; pushed further, it stands a line of
  // its own height clear of it all round, where asked plainly it would stand right under it.
  struct Caso {
    const char* que;
    int encima;  // rows of the value's box over the length's
    bool renglonLibre;
    bool junto;   // stays within its air of where asked
    bool pegada;  // within a line of the length
  };
  const Caso casos[] = {
      {"one row over it: within its air", 1, true, true, true},
      {"six rows over it: a line clear", 6, true, false, false},
      {"six rows over it, placed plainly: right under it", 6, false, false, true},
  };
  for (const Caso& c : casos)
    for (bool pendiente : {false, true}) {
      const std::string que = std::string(c.que) + (pendiente ? ", kept for last" : ", placed at once");
      Superficie s(400, 300);
      s.FijarFontSize(8);
      ColocarEtiqueta(s, QStringLiteral("4.00"), 180, 100, 0);
      const QRect largo = s.Etiquetas()[0].caja;
      const QString texto = QStringLiteral("24.00 cm2/metro");
      const QRect medida = CajaTexto(s, texto, 0, 0, 0);
      const QPoint pedido(largo.center().x() - medida.width() / 2, largo.bottom() + 1 - c.encima);
      if (pendiente) {
        EtiquetasPendientes etiquetas(s, 1);
        etiquetas.TextoEn(texto, 8, pedido);
        if (c.renglonLibre) etiquetas.RenglonLibre();
        etiquetas.Colocar();
      } else {
        ColocarEtiqueta(s, texto, pedido.x(), pedido.y(), 0, QRect(), {}, false, false, c.renglonLibre);
      }
      ASSERT_EQ(s.Etiquetas().size(), 2u) << que;
      const EtiquetaColocada& e = s.Etiquetas()[1];
      const QPoint movida = e.colocado - pedido;
      const int aire = std::max(2, RedondearPixel(e.caja.height() / 4.0));
      EXPECT_FALSE(e.caja.intersects(largo)) << que;
      EXPECT_EQ(std::max(std::abs(movida.x()), std::abs(movida.y())) <= aire, c.junto)
          << que << ": moved by " << movida.x() << ", " << movida.y();
      const int h = e.caja.height();
      EXPECT_EQ(e.caja.adjusted(-h, -h, h, h).intersects(largo), c.pegada)
          << que << ": box x " << e.caja.left() << ".." << e.caja.right() << ", y " << e.caja.top() << ".." << e.caja.bottom();
    }
}

TEST_F(Dibujo, UnValorBajoOtroMasAllaDeSuLineaGuardaUnRenglonLibre) {
  // A bar's line from x 100 to 250 on row 120, a value over it and, asked right under that one,
  // a value of the bar under the line, kept apart from the first past the line's ends: over the
  // line it stays where asked (the line between them tells them apart); past its end it keeps a
  // line clear of the first, in its zone under the line, where asked plainly it would stand flush
  // under it.
  struct Caso {
    const char* que;
    int x;  // where both are asked, their left end
    bool apartada;
    bool queda;  // stays where asked
  };
  const Caso casos[] = {{"over the line", 120, true, true},
                        {"past its end", 260, true, false},
                        {"past its end, placed plainly", 260, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Superficie s(400, 300);
    s.FijarFontSize(8);
    const QString texto = QStringLiteral("43.00 cm2/metro");
    const int alto = CajaTexto(s, texto, 0, 0, 0).height();
    const QRect zona(0, 121, 400, 2 * alto + 4);
    EtiquetasPendientes etiquetas(s, 1);
    const size_t primera = etiquetas.Guardadas();
    etiquetas.TextoEn(texto, 8, QPoint(c.x, 118 - alto));
    etiquetas.TextoEn(texto, 8, QPoint(c.x, 123));
    etiquetas.ZonaEntera(zona);
    if (c.apartada) etiquetas.ApartadaDe(primera, 100, 250, zona);
    etiquetas.Colocar();
    ASSERT_EQ(s.Etiquetas().size(), 2u);
    const QRect& arriba = s.Etiquetas()[0].caja;
    const EtiquetaColocada& e = s.Etiquetas()[1];
    const int h = e.caja.height();
    const std::string caja = "box x " + std::to_string(e.caja.left()) + ".." + std::to_string(e.caja.right()) + ", y " +
                             std::to_string(e.caja.top()) + ".." + std::to_string(e.caja.bottom());
    EXPECT_EQ(e.colocado == e.pedido, c.queda) << caja;
    if (!c.queda) {
      EXPECT_FALSE(e.caja.adjusted(-h, -h, h, h).intersects(arriba)) << "within a line of the first, " << caja;
      EXPECT_TRUE(zona.contains(e.caja)) << "out of its zone, " << caja;
    }
  }
}

TEST_F(Dibujo, UnValorMovidoDejaSuSitioAlValorGiradoQueLoSigue) {
  // A narrow drawing's corner: an elevation's end value "0.15" pushed off its place by the pile
  // head to beside its piece's end, under the "0.90" of the height chain; then a plan's end "0.40"
  // and the turned "0.15" of the plan's face chain, asked between the "0.90" and that "0.40". Nearest
  // its place the first would leave the turned one a pixel short of room within its air; a pixel
  // lower it still stands by its piece's end and leaves the turned one beside its line.
  Superficie s(453, 654);
  s.FijarFontSize(8);
  // The cap's body and faces, the pile head, the height chain and its witness line, the bottom
  // chain's witness line, the face chain and its witness lines, the plan's bottom chain.
  for (const QLineF& l : {QLineF(45, 330, 197, 330), QLineF(45, 345, 197, 345), QLineF(197, 294, 197, 360),
                          QLineF(45, 360, 197, 360), QLineF(150, 384, 186, 384), QLineF(186, 352, 186, 384),
                          QLineF(208, 294, 208, 360), QLineF(197, 360, 212, 360), QLineF(197, 366, 197, 410),
                          QLineF(244, 297, 244, 357), QLineF(235, 345, 251, 345), QLineF(235, 357, 251, 357),
                          QLineF(255, 366, 255, 402), QLineF(255, 378, 285, 378)})
    s.RegistrarObstaculo(l, 1);
  const QLineF extremo(186, 360, 197, 360), cara(244, 345, 244, 357);
  EtiquetasPendientes etiquetas(s, 1);
  etiquetas.TextoEn(QStringLiteral("0.90"), 8, QPoint(211, 320));
  etiquetas.DeCota(QLineF(208, 294, 208, 360));
  etiquetas.TextoEn(QStringLiteral("0.15"), 8, QPoint(180, 355));
  etiquetas.DeCota(extremo);
  etiquetas.TextoEn(QStringLiteral("0.40"), 8, QPoint(228, 365));
  etiquetas.DeCota(QLineF(255, 378, 285, 378));
  etiquetas.TextoEn(QStringLiteral("0.15"), 8, QPoint(222, 363), 90);
  etiquetas.DeCota(cara);
  etiquetas.Colocar();
  ASSERT_EQ(s.Etiquetas().size(), 4u);
  const auto aire = [](const EtiquetaColocada& e) {
    return std::max(2, static_cast<int>(std::lround((e.angulo == 0 ? e.caja.height() : e.caja.width()) / 4.0)));
  };
  for (size_t i : {0u, 2u}) EXPECT_EQ(s.Etiquetas()[i].colocado, s.Etiquetas()[i].pedido) << s.Etiquetas()[i].texto.toStdString();
  const EtiquetaColocada& fin = s.Etiquetas()[1];
  const int a = aire(fin);
  EXPECT_TRUE(fin.caja.adjusted(-a - 1, -a - 1, a + 1, a + 1).contains(extremo.p2().toPoint()))
      << "the end's 0.15 at " << fin.caja.left() << ", " << fin.caja.top() << ", off its piece";
  const EtiquetaColocada& girada = s.Etiquetas()[3];
  const QPoint d = girada.colocado - girada.pedido;
  EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), aire(girada)) << "the turned 0.15 moved " << d.x() << ", " << d.y();
  EXPECT_TRUE(girada.lider.isEmpty());
}

TEST_F(Dibujo, UnValorEnteroOFueraNoQuedaCortadoPorElBorde) {
  // On a 400-pixel-wide surface, a value asked across its right edge, with room for it just inside
  // in its zone: cut by a few pixels or by more than a line's height, or written with no search, it
  // stands wholly past the edge, on its row; asked plainly it stays cut.
  struct Caso {
    const char* que;
    int fuera;  // pixels of it past the edge
    bool fija, entera;
    enum { kPasada, kCortada } queda;
  };
  const Caso casos[] = {{"cut by a few pixels", 6, false, true, Caso::kPasada},
                        {"cut by more than a line", 60, false, true, Caso::kPasada},
                        {"written with no search", 6, true, true, Caso::kPasada},
                        {"placed plainly", 6, false, false, Caso::kCortada}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Superficie s(400, 300);
    s.FijarFontSize(8);
    const QString texto = QStringLiteral("43.00 cm2/metro");
    const QRect medida = CajaTexto(s, texto, 0, 0, 0);
    const QRect zona(-400, 100, 1200, 2 * medida.height());
    const QPoint pedido(400 + c.fuera - medida.width(), 100);
    EtiquetasPendientes etiquetas(s, 1);
    etiquetas.TextoEn(texto, 8, pedido);
    etiquetas.ZonaEntera(zona);
    if (c.fija) etiquetas.Fija();
    if (c.entera) etiquetas.EnteraOFuera();
    etiquetas.Colocar();
    ASSERT_EQ(s.Etiquetas().size(), 1u);
    const QRect& caja = s.Etiquetas()[0].caja;
    const std::string donde = "box x " + std::to_string(caja.left()) + ".." + std::to_string(caja.right()) + ", y " +
                              std::to_string(caja.top()) + ".." + std::to_string(caja.bottom());
    EXPECT_EQ(caja.top(), pedido.y()) << donde;
    switch (c.queda) {
      case Caso::kPasada: EXPECT_GE(caja.left(), 400) << donde; break;
      case Caso::kCortada: EXPECT_EQ(caja.topLeft(), pedido) << donde; break;
    }
  }
}

TEST_F(Dibujo, UnaFlechaNoApartaLoQueEstaMasAllaDeSusExtremos) {
  // An arrow keeps labels off no further along it than it is drawn: a value just past its tail,
  // or just ahead of its tip, stays where it was asked for; one beside its head is moved.
  struct Caso {
    const char* que;
    bool izquierda, abajo;  // the arrow's direction, tip at (100, 100), head 10, shaft 3, length 35
    int x, y;               // where the label asks to stand (its top-left corner)
    bool queda;
  };
  const Caso casos[] = {
      {"6 px past the tail of an arrow pointing left", true, false, 141, 94, true},
      {"ending 6 px ahead of the tip of an arrow pointing left", true, false, -1, 94, true},
      {"its bottom 2 px above the tail of an arrow pointing down", false, true, 100, -2, true},
      {"over the head of an arrow pointing left", true, false, 104, 94, false},
  };
  for (const Caso& c : casos) {
    Superficie s(300, 200);
    s.FijarFontSize(8);
    DibujarFlechas(s, 100, 100, c.izquierda, false, false, c.abajo, RGB(240, 158, 159), 10, 3, 35);
    const QRect caja = CajaTexto(s, QStringLiteral("1.050 tf"), 0, 0, 0);
    const int x = c.x >= 0 ? c.x : 100 - 6 - caja.width();
    const int y = c.y >= 0 ? c.y : 100 - 35 - 2 - caja.height();
    const QPoint puesto = ColocarEtiqueta(s, QStringLiteral("1.050 tf"), x, y, 0);
    EXPECT_EQ(puesto == QPoint(x, y), c.queda) << c.que;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que;
  }
}

TEST_F(Dibujo, UnaPilaDeLineasSeApartaEntera) {
  Superficie medida(10, 10);
  medida.FijarFontSize(8);
  const int h = CajaTexto(medida, QStringLiteral("P = 180.000"), 0, 0, 0).height();
  const QStringList lineas{QStringLiteral("P = 180.000"), QStringLiteral("Mx = 6.000"), QStringLiteral("My = -4.000")};
  struct Caso {
    const char* que;
    std::vector<QLineF> barras;
    int interlinea, y, alto;  // the lines' pitch, the first line's top and the surface's height
    QPoint esperado;          // the first line's top-left
    bool despejada;
    bool todaLaSuperficie = false;
  };
  // Upright bars 8 px apart over the surface's top 200 px: no room for the stack within its reach.
  std::vector<QLineF> peine;
  for (int x = 0; x < 300; x += 8) peine.push_back(QLineF(x, 0, x, 200));
  // A bar 2 px under the middle line's top: 2 px of it and its air push the block h + 4 down, 2h up.
  const Caso casos[] = {
      {"clear: where asked", {}, h, 40, 200, QPoint(40, 40), true},
      {"a bar across the middle line: the whole stack moves below it", {QLineF(0, 40 + h + 2, 299, 40 + h + 2)}, h, 40,
       200, QPoint(40, 40 + h + 4), true},
      // The stack fills the surface's height and the bar its width, between the lines once the
      // middle one steps off it: the rectangle around the stack is never free, each line is.
      {"a bar across the middle line of a stack as tall as the surface: the middle line's own step, taken together",
       {QLineF(0, 3 * h + 2, 299, 3 * h + 2)}, 3 * h, 0, 7 * h, QPoint(40, 4), true},
      {"no place within reach: it stays together where asked", peine, h, 6, 400, QPoint(40, 6), false},
      {"no place within reach, the whole surface searched: just under the bars", peine, h, 6, 400, QPoint(40, 202), true,
       true},
  };
  for (const Caso& c : casos) {
    Superficie s(300, c.alto);
    s.FijarFontSize(8);
    for (const QLineF& b : c.barras) s.RegistrarObstaculo(b, 2);
    EXPECT_EQ(ColocarLineas(s, lineas, 40, c.y, c.interlinea, c.todaLaSuperficie), c.esperado) << c.que;
    EXPECT_EQ(RevisarEtiquetas(s).isEmpty(), c.despejada) << c.que;
    ASSERT_EQ(s.Etiquetas().size(), 3u) << c.que;
    for (int i = 0; i < 3; ++i) {
      const EtiquetaColocada& e = s.Etiquetas()[static_cast<size_t>(i)];
      EXPECT_EQ(e.texto, lineas[i]) << c.que;
      EXPECT_EQ(e.colocado, c.esperado + QPoint(0, i * c.interlinea)) << c.que << ": line " << i;
      EXPECT_EQ(e.pedido, QPoint(40, c.y + i * c.interlinea)) << c.que << ": line " << i << " was asked for there";
      EXPECT_EQ(e.despejada, c.despejada) << c.que << ": line " << i;
    }
  }
}

// A type and its long title asked for across an upright bar a little right of their left edge: the
// nearest free place lies just past the bar, but with a zone left of the bar the block takes the
// place there, further off; with a zone too narrow for it, the nearest place.
TEST_F(Dibujo, UnBloqueQueDebeMoverseBuscaPrimeroSuZona) {
  Superficie medida(10, 10);
  medida.FijarFontSize(8);
  const QString tipo = QStringLiteral("TIPO: Z-1"), titulo = QStringLiteral("ZAPATA CENTRAL DEL EJE B-2");
  const int ancho = CajaTexto(medida, titulo, 0, 0, 0).width(), alto = CajaTexto(medida, tipo, 0, 0, 0).height();
  const int x = 250, barra = x + 10;
  struct Caso {
    const char* que;
    QRect zona;
    bool aLaIzquierda;  // the whole block left of the bar, else right of it
  };
  const Caso casos[] = {
      {"no zone: the nearest place, past the bar", QRect(), false},
      {"a zone left of the bar: there, further off", QRect(QPoint(0, 0), QPoint(barra - 1, 199)), true},
      {"a zone too narrow for the block: the nearest place", QRect(0, 0, ancho / 2, 200), false},
  };
  for (const Caso& c : casos) {
    for (const bool todaLaSuperficie : {false, true}) {
      Superficie s(600, 200);
      s.FijarFontSize(8);
      s.RegistrarObstaculo(QLineF(barra, 0, barra, 199), 2);
      const QPoint d = ColocarBloque(s, {{tipo, {x, 40}, s.Font()}, {titulo, {x, 40 + alto + 4}, s.Font()}},
                                     todaLaSuperficie, c.zona);
      EXPECT_EQ(d.y(), 0) << c.que << ": a free place on its own rows";
      ASSERT_EQ(s.Etiquetas().size(), 2u) << c.que;
      const QRect bloque = s.Etiquetas()[0].caja | s.Etiquetas()[1].caja;
      EXPECT_EQ(bloque.right() < barra, c.aLaIzquierda) << c.que << ": block at " << bloque.left();
      EXPECT_EQ(bloque.left() > barra, !c.aLaIzquierda) << c.que << ": block at " << bloque.left();
      if (c.aLaIzquierda) {
        EXPECT_TRUE(c.zona.contains(bloque)) << c.que;
      }
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que;
    }
  }
}

// A narrow surface whose drawing brings its labels inside: what moves across the picture is told
// by what the drawing says a label is, a title or caption, never by its width. A value asked for
// past the edge stays by its place (a third of this surface is narrower than it); asked for inside
// on a line, two rows of labels over and under it and labels on its row a few pixels off, it
// takes the nearest place clear of the labels within two of its letters, over the line, not the
// clear place three rows off.
TEST_F(Dibujo, TraidasDentroSoloLasLeyendasCruzanElDibujo) {
  const QString texto = QStringLiteral("EP = 12.345 tf"), relleno = QStringLiteral("XXXXXX");
  enum Como { kValor, kLeyenda, kPendienteLeyenda, kPendienteValor };
  struct Caso {
    const char* que;
    Como como;
    int x, y;
    bool cercado;       // the line, the rows and the neighbours on its row
    bool dentro;        // ends inside the surface
    int alcanceMaximo;  // the move, at most, in letter heights (the larger component)
  };
  const Caso casos[] = {
      {"a value past the right edge stays where asked", kValor, 260, 60, false, false, 0},
      {"a value kept pending past the right edge stays where asked", kPendienteValor, 260, 60, false, false, 0},
      {"a value cut by the left edge, more than a letter out, comes inside within its reach", kValor, -20, 60, false,
       true, 2},
      {"a value kept pending, cut by the left edge, comes inside within its reach", kPendienteValor, -20, 60, false,
       true, 2},
      {"a title past the right edge is brought inside", kLeyenda, 260, 60, false, true, 20},
      {"a caption kept pending past the right edge is brought inside", kPendienteLeyenda, 260, 60, false, true, 20},
      {"a value inside, crowded: over the line beside its place, clear of the labels", kValor, 52, 100, true, true, 2},
  };
  for (const Caso& c : casos) {
    Superficie s(220, 240);
    s.FijarFontSize(8);
    const QRect caja = CajaTexto(s, texto, c.x, c.y, 0);
    ASSERT_GT(3 * caja.width(), s.ScaleWidth()) << "wider than a third of the surface";
    const int letra = caja.height();
    if (c.cercado) {
      const int ancho = CajaTexto(s, relleno, 0, 0, 0).width();
      for (int fila : {-2, -1, 1, 2})
        for (int x = 0; x + ancho <= s.ScaleWidth(); x += ancho + 4) ColocarEtiqueta(s, relleno, x, c.y + fila * letra, 0);
      ColocarEtiqueta(s, relleno, c.x - ancho - 4, c.y, 0);
      ColocarEtiqueta(s, relleno, caja.right() + 15, c.y, 0);
      ASSERT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
      s.RegistrarObstaculo(QLineF(caja.left() - 2, c.y + letra / 2, caja.right() + 10, c.y + letra / 2), 1);
    }
    {
      const EtiquetasHaciaDentro dentro(EtiquetasHaciaDentro::kDeclaradas);
      EtiquetasPendientes pendientes(s, 1.0);
      switch (c.como) {
        case kValor: ColocarEtiqueta(s, texto, c.x, c.y, 0); break;
        case kLeyenda: ColocarLeyenda(s, texto, c.x, c.y, 0); break;
        case kPendienteValor:
        case kPendienteLeyenda:
          pendientes.TextoEn(texto, 8, {c.x, c.y});
          if (c.como == kPendienteLeyenda) pendientes.Leyenda();
          pendientes.Colocar();
          break;
      }
    }
    const EtiquetaColocada& e = s.Etiquetas().back();
    ASSERT_EQ(e.texto, texto) << c.que;
    const QPoint d = e.colocado - e.pedido;
    EXPECT_EQ(QRect(0, 0, 220, 240).contains(e.caja), c.dentro) << c.que << ": moved by " << d.x() << ", " << d.y();
    EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), c.alcanceMaximo * letra) << c.que << ": moved by " << d.x()
                                                                                   << ", " << d.y();
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que << ": " << RevisarEtiquetas(s).join('\n').toStdString();
  }
}

TEST_F(Dibujo, UnValorCortadoSeBorraSinBorrarLoEscritoDespuesSobreEl) {
  // A force's value cut by the surface's left edge, its arrow on the surface, and a label written
  // after it over its piece where it was asked (one that found no clear place). The value is wiped
  // from its first place, and moves beside its arrow, or stays off where every other place is
  // taken; the later label keeps its pixels either way (the wipe used to write back the picture
  // from before the value over it).
  const QString valor = QStringLiteral("4.329 tf"), despues = QStringLiteral("23.10");
  const QRect flecha(0, 50, 61, 21);  // a level arrow, its tip at 60, 60 and its tail at the edge
  for (const bool ocupado : {false, true}) {
    const std::string que = ocupado ? "every other place taken" : "a place beside its arrow";
    const auto dibujar = [&](Superficie& s, bool conValor, EtiquetasPendientes& p) {
      s.FijarFontSize(8);
      DibujarFlechas(s, 60, 60, false, true, false, false, RGB(247, 182, 131), 10, 3, 60);
      const QRect pedida = CajaTexto(s, valor, -25, 34, 0);
      const QRect tapa = CajaTexto(s, despues, 6, 38, 0);
      if (ocupado)
        for (int y = 0; y < s.ScaleHeight(); y += 12)
          for (int x = 0; x < s.ScaleWidth(); x += 32) {
            const QRect c(x, y, 30, 10);
            if (!c.intersects(pedida.adjusted(-4, -4, 4, 4)) && !c.intersects(tapa.adjusted(-4, -4, 4, 4)))
              s.AgregarEtiqueta({QStringLiteral("X"), c.topLeft(), c.topLeft(), 0, c});
          }
      p.GuardarDebajoDeLosValores();
      p.Flecha(flecha);
      if (conValor) {
        p.TextoEn(valor, 8, pedida.topLeft());
        p.DeLaFlecha();
      }
      p.Colocar();
      TextoRotado(s, despues, tapa.left(), tapa.top(), 0);
      s.AgregarEtiqueta({despues, tapa.topLeft(), tapa.topLeft(), 0, tapa, false});
      return tapa;
    };
    Superficie llano(200, 120), s(200, 120);
    EtiquetasPendientes sinValor(llano, 1), pendientes(s, 1);
    dibujar(llano, false, sinValor);
    const QRect tapa = dibujar(s, true, pendientes);
    const size_t primero = s.Etiquetas().size() - 2;
    ASSERT_EQ(s.Etiquetas()[primero].texto, valor) << que;
    const QRect antes = s.Etiquetas()[primero].caja;
    ASSERT_LT(antes.left(), 0) << que;
    ASSERT_TRUE(antes.intersects(tapa)) << que << ": the later label is not over the value's piece";
    const QImage escrito = s.Imagen().copy();
    EXPECT_EQ(pendientes.TraerValoresJuntoASusFlechas(), ocupado ? 1u : 0u) << que;
    const QRect ahora = s.Etiquetas()[primero].caja;
    EXPECT_EQ(ahora != antes, !ocupado) << que << ": at " << ahora.x() << ", " << ahora.y();
    const QImage &imagen = s.Imagen(), &sinElValor = llano.Imagen();
    const QRect nueva = ahora != antes ? ahora.adjusted(-1, -1, 1, 1) : QRect();
    int borrados = 0, restos = 0;
    QPoint primerBorrado, primerResto;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) {
        if (nueva.contains(x, y)) continue;
        // The later label's letters as written; the value's piece elsewhere gone to the drawing under it.
        if (tapa.contains(x, y) && imagen.pixel(x, y) != escrito.pixel(x, y) && borrados++ == 0) primerBorrado = {x, y};
        if (!tapa.adjusted(-1, -1, 1, 1).contains(x, y) && imagen.pixel(x, y) != sinElValor.pixel(x, y) &&
            restos++ == 0)
          primerResto = {x, y};
      }
    EXPECT_EQ(borrados, 0) << que << ": the later label lost " << borrados << " pixels, the first at "
                           << primerBorrado.x() << ", " << primerBorrado.y();
    EXPECT_EQ(restos, 0) << que << ": " << restos << " pixels differ from the drawing without the value, the first at "
                         << primerResto.x() << ", " << primerResto.y();
  }
}

TEST_F(Dibujo, ResolucionDeImpresion) {
  Superficie s(100, 50);
  s.FijarResolucion(3);
  EXPECT_EQ(s.ScaleWidth(), 100) << "the drawing keeps its pixel size";
  EXPECT_EQ(s.Imagen().size(), QSize(300, 150));
  EXPECT_EQ(s.Imagen().dotsPerMeterX(), 3780 * 3);
  LineaSimple(s, 10, 20, 90, 20, RGB(255, 0, 0));
  const QImage& im = s.Imagen();
  int rojos = 0;
  for (int y = 55; y < 65; ++y) rojos += QColor(im.pixel(150, y)) == QColor(255, 0, 0) ? 1 : 0;
  EXPECT_EQ(rojos, 3) << "a one-pixel line is as wide as one drawing pixel";
}

// A styled line drawn after the labels: a piece is missing where it would cross a label's box
// (with two pixels of air), and the rest is drawn and registered; lines clear of every label are
// drawn whole. Horizontal, vertical and sloping lines alike.
TEST_F(Dibujo, LineaInterrumpidaBajoLasEtiquetas) {
  struct Caso {
    const char* que;
    QLine linea;
    bool cruza;
  };
  const Caso casos[] = {
      {"horizontal through the label", QLine(10, 100, 290, 100), true},
      {"vertical through the label", QLine(150, 10, 150, 190), true},
      {"sloping through the label", QLine(50, 0, 250, 200), true},
      {"horizontal under the label, clear of it", QLine(10, 160, 290, 160), false},
  };
  const QColor color(26, 33, 34);
  for (const Caso& c : casos) {
    Superficie s(300, 200);
    s.FijarFontSize(8);
    const QRect caja = CajaTexto(s, QStringLiteral("11.67"), 0, 0, 0);
    ColocarEtiqueta(s, QStringLiteral("11.67"), 150 - caja.width() / 2, 100 - caja.height() / 2, 0);
    const QRect puesta = s.Etiquetas()[0].caja;
    ASSERT_TRUE(puesta.contains(150, 100)) << c.que;
    LineaInterrumpida(s, c.linea.x1(), c.linea.y1(), c.linea.x2(), c.linea.y2(), 3, RGB(26, 33, 34));
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << c.que;
    const QImage& im = s.Imagen();
    int dentro = 0, fuera = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x)
        if (im.pixelColor(x, y) == color) ++(puesta.adjusted(-2, -2, 2, 2).contains(x, y) ? dentro : fuera);
    EXPECT_EQ(dentro, 0) << c.que;
    // Both ends of the line are drawn, dash-dot: more than a third of its pixels.
    EXPECT_EQ(im.pixelColor(c.linea.p1()), color) << c.que;
    const int largo = std::max(std::abs(c.linea.dx()), std::abs(c.linea.dy()));
    EXPECT_GT(fuera, largo / 3) << c.que;
    const int piezas = static_cast<int>(s.Obstaculos().size());
    EXPECT_EQ(piezas, c.cruza ? 2 : 1) << c.que;
  }
}

// A chain's printed values add up to its printed overall length, as an engineer checks it, and
// its edge pieces read as the report prints them: the equal inner pieces share what the ends leave,
// with a third decimal for a half centimetre; an unequal chain rounds its marks from its start.
TEST_F(Dibujo, LasPiezasDeUnaCadenaSumanSuLargoImpreso) {
  struct Caso {
    std::vector<double> marcas;
    QStringList textos;
  };
  const Caso casos[] = {
      {{0, 0.4035, 1.4835, 2.5635, 2.967}, {"0.40", "1.085", "1.085", "0.40"}},  // 2.97, not 2.96
      // The five-pile cap of 0.50 m piles: B 0.40, g 0.8839, L1 2.57 in its report.
      {{0, 0.40, 0.40 + 0.883883, 0.40 + 2 * 0.883883, 0.80 + 2 * 0.883883}, {"0.40", "0.885", "0.885", "0.40"}},
      {{0, 0.40, 0.40 + 1.767767, 0.80 + 1.767767}, {"0.40", "1.77", "0.40"}},
      {{0, 0.4035, 1.4035, 1.9035, 2.307}, {"0.40", "1.00", "0.51", "0.40"}},  // unequal inner pieces take the rest
      {{0, 0.605, 1.205, 1.81}, {"0.605", "0.60", "0.605"}},
      {{0, 0.4, 1.9, 2.3}, {"0.40", "1.50", "0.40"}},
      {{0, 0.333, 1.0}, {"0.33", "0.67"}},
      {{-1.25, 1.25}, {"2.50"}},
      {{0.5}, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextosCadena(c.marcas), c.textos) << c.textos.join(" + ").toStdString();
}

}  // namespace


// The ink of a value's letters as the drawing draws them, on the screen and at print resolution:
// every dark pixel lies on one of its letters' boxes (a leader judged clear of them strikes no
// figure), and a line through the blank over the letters, or through the leading blanks, meets
// none, where one through the figures does.
TEST_F(Dibujo, LetrasDeUnTextoDondeSeDibujanSusFiguras) {
  for (const int resolucion : {1, 4})
    for (const double puntos : {8.0, 10.0})
      for (const QString& texto : {QStringLiteral(" 41.74 cm2/metro"), QStringLiteral("ÁÉ jgpq 0.50")}) {
        SCOPED_TRACE(texto.toStdString() + " at " + std::to_string(puntos) + " pt, resolution " +
                     std::to_string(resolucion));
        Superficie s(260, 60);
        s.FijarResolucion(resolucion);
        s.FijarFontSize(puntos);
        const QRect caja = CajaTexto(s, texto, 10, 20, 0);
        TextoRotado(s, texto, 10, 20, 0);
        const std::vector<QRectF> letras = LetrasTexto(s, texto, caja.topLeft());
        ASSERT_FALSE(letras.empty());
        const QImage& im = s.Imagen();
        int oscuros = 0;
        for (int y = 0; y < im.height(); ++y)
          for (int x = 0; x < im.width(); ++x) {
            if (qGray(im.pixel(x, y)) >= 128) continue;
            ++oscuros;
            const QPointF centro((x + 0.5) / resolucion, (y + 0.5) / resolucion);
            EXPECT_TRUE(LineaCercaDeLetras(letras, centro, centro, 0.75)) << "dark pixel at " << x << ", " << y;
          }
        EXPECT_GT(oscuros, 20);
        double arriba = caja.bottom();
        for (const QRectF& l : letras) arriba = std::min(arriba, l.top());
        if (arriba - caja.top() >= 2) {
          EXPECT_FALSE(LineaCercaDeLetras(letras, QPointF(caja.left(), caja.top() + 0.5),
                                          QPointF(caja.right(), caja.top() + 0.5), 0.25)) << "over the letters";
        }
        const double medio = (caja.top() + caja.bottom()) / 2.0;
        EXPECT_TRUE(LineaCercaDeLetras(letras, QPointF(caja.left(), medio), QPointF(caja.right(), medio), 0.25));
        if (texto.startsWith(QLatin1Char(' '))) {
          EXPECT_FALSE(LineaCercaDeLetras(letras, QPointF(caja.left() + 1, caja.top()),
                                          QPointF(caja.left() + 1, caja.bottom()), 0.25)) << "through the leading blank";
        }
      }
}

// A text measured again after the font changed and changed back reads the width of the font it is
// measured in, its box too: a surface's measures follow its font through every change.
TEST_F(Dibujo, AnchoDeTextoSigueALaFuente) {
  Superficie s(200, 200);
  s.FijarFontName(QStringLiteral("Arial"));
  const QString texto = QStringLiteral("Mu = 12.50 tf·m");
  const auto cambiar = std::vector<std::pair<const char*, std::function<void()>>>{
      {"8 puntos", [&] { s.FijarFontSize(8); }},
      {"14 puntos", [&] { s.FijarFontSize(14); }},
      {"14 negrita", [&] { s.FijarFontBold(true); }},
      {"8 negrita", [&] { s.FijarFontSize(8); }},
      {"8 sin negrita", [&] { s.FijarFontBold(false); }},
      {"14 sin negrita", [&] { s.FijarFontSize(14); }},
      {"otra familia", [&] { s.FijarFontName(QStringLiteral("Courier New")); }},
  };
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (const auto& [paso, cambio] : cambiar) {
      cambio();
      const QFontMetrics fm(s.Font());
      EXPECT_EQ(s.TextWidth(texto), fm.horizontalAdvance(texto)) << paso << ", vuelta " << vuelta;
      EXPECT_EQ(s.TextWidth(texto + QStringLiteral("\nW")), fm.horizontalAdvance(texto)) << paso;
      EXPECT_EQ(CajaTexto(s, texto, 10, 20, 0), QRect(10, 20, fm.horizontalAdvance(texto), fm.height())) << paso;
    }
}

// A line leaves the painter as it found it, whatever a drawing had set on it before (another pen,
// another composition, a transform of its own), and is drawn in the surface's own pixels: short
// lines, thick ones, lines off the picture and lines to their own start.
TEST_F(Dibujo, LineaDejaElPintorComoEstaba) {
  struct Caso {
    const char* muestra;
    QPen lapiz;
    QPoint a, b, tinta;  // `tinta` a pixel the line covers; none when it draws nothing there
  };
  const QPen fino = LapizGDI(1, 0, RGB(255, 0, 0)), grueso = LapizGDI(3, 0, RGB(255, 0, 0));
  const std::vector<Caso> casos = {
      {"fina", fino, {10, 5}, {20, 5}, {15, 5}},
      {"gruesa", grueso, {10, 12}, {30, 12}, {20, 13}},
      {"mas alla del cuadro", fino, {-5000, 15}, {20, 15}, {5, 15}},
      {"a su propio inicio", fino, {3, 3}, {3, 3}, {-1, -1}},
  };
  for (const auto& c : casos) {
    Superficie s(40, 20);
    QPainter& p = s.Pintor();
    const QPen suyo(QColor(0, 0, 255), 2);
    const QTransform desplazada = QTransform::fromTranslate(7, 3);
    p.setPen(suyo);
    p.setTransform(desplazada);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    s.TrazarLinea(c.lapiz, c.a.x(), c.a.y(), c.b.x(), c.b.y());
    EXPECT_EQ(p.pen(), suyo) << c.muestra;
    EXPECT_EQ(p.transform(), desplazada) << c.muestra;
    EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_Multiply) << c.muestra;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (c.tinta.x() >= 0) EXPECT_EQ(Pixel(s, c.tinta.x(), c.tinta.y()), RGB(255, 0, 0)) << c.muestra;
    else EXPECT_EQ(Tinta(s), QRect()) << c.muestra;
  }
}

// A row of members' boxes each a little longer than its member, asked one after another: each
// stands within its air of its place, over its neighbours' margins, none reaching another's
// letters; a box whose letters its neighbours would reach there moves on.
TEST_F(Dibujo, CajasDeMiembrosAlgoMasLargasQueSusMiembros) {
  struct Caso {
    const char* muestra;
    QString texto;
    int corto;  // how much shorter than its box each member is
    bool todasEnSuLugar;
  };
  for (const Caso& caso : {Caso{"numeros cortos: se solapan sus margenes", QStringLiteral("7"), 4, true},
                           Caso{"textos que llenan la caja: se apartan", QStringLiteral("99991"), 8, false}}) {
    Superficie s(400, 120);
    s.FijarFontName(QStringLiteral("Tahoma"));
    s.FijarFontSize(8);
    const int w = s.TextWidth(QStringLiteral("99991")), h = s.TextHeight(QStringLiteral("99991"));
    // No discs at the members' joints.
    const int largo = w + 8 - caso.corto, y = 60;
    int enSuLugar = 0;
    for (int k = 0; k < 8; ++k) {
      const int a = 20 + k * largo, mx = a + largo / 2;
      const QRect caja(mx - w / 2 - 4, y - h / 2 - 2, w + 8, h + 4);
      const int tx = mx - s.TextWidth(caso.texto) / 2;
      const QPoint d = ColocarRotulo(s, caso.texto, tx, y - h / 2, caja, RGB(255, 213, 213), RGB(31, 66, 139),
                                     MiembroRotulado{QLineF(a, y, a + largo, y), 0});
      enSuLugar += std::max(std::abs(d.x()), std::abs(d.y())) <= std::max(2, RedondearPixel(caja.height() / 4.0));
    }
    const auto& et = s.Etiquetas();
    for (size_t i = 0; i < et.size(); ++i)
      for (size_t j = 0; j < et.size(); ++j) {
        if (i == j) continue;
        EXPECT_FALSE(et[j].caja.intersects(CajaTexto(s, et[i].texto, et[i].colocado.x(), et[i].colocado.y(), 0)))
            << caso.muestra << ": box " << j << " over the letters of " << i;
      }
    if (caso.todasEnSuLugar) {
      EXPECT_EQ(enSuLugar, 8) << caso.muestra;
    } else {
      EXPECT_LT(enSuLugar, 8) << caso.muestra;
    }
  }
}
