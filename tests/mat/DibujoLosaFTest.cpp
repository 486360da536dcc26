#include <gtest/gtest.h>

#include <set>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/IndiceEtiquetas.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// The mat window's picture as the window opens (the axes triad stands clear of the mat there).
const QSize kVentana(578, 681);

// A 2 x 1 grid of 5 x 4 m cells, a column on joint 3, drawn in plan on the window's picture at
// zoom 1.
struct DibujoFijo : ::testing::Test {
  EstadoGraficoLosaFT e;
  Superficie s{kVentana.width(), kVentana.height()};
  void SetUp() override {
    GridLosa(2, 1, 5, 4, 0.5, QStringLiteral("LF-T"));
    ColumnaLosa(3, 25, 1, 2);
    CentrarCoordenadas();
    InicializarValoresLosaF(ModeloLosaF, e);
    OpcionCuadricula = 0;
    ModoExportacion = 0;
  }
  void Dibujar() { DibujarLosa(s, ModeloLosaF, e, QStringLiteral("Losa de prueba")); }
  QColor En(QPoint p) { return s.Imagen().pixelColor(p); }
  QPoint Medio(int32_t a, int32_t b) { return (PixelJunta(e, a) + PixelJunta(e, b)) / 2; }
  // The member between two joints, whichever end it stores first.
  static int32_t Miembro(int32_t a, int32_t b) {
    const auto& m = ModeloLosaF;
    for (int32_t k = 1; k <= m.NMiembros; ++k) {
      const auto c = static_cast<size_t>(k);
      if ((m.I9[c] == a && m.J9[c] == b) || (m.I9[c] == b && m.J9[c] == a)) return k;
    }
    return 0;
  }
  QPoint MedioDe(int32_t k) { return Medio(ModeloLosaF.I9[static_cast<size_t>(k)], ModeloLosaF.J9[static_cast<size_t>(k)]); }
  // The colours across a horizontal member at its midpoint, 12 pixels either side.
  QList<QColor> Corte(int32_t k) {
    QList<QColor> c;
    for (int dy = -12; dy <= 12; ++dy) c << En(MedioDe(k) + QPoint(0, dy));
    return c;
  }
  QStringList Textos() {
    QStringList t;
    for (const auto& et : s.Etiquetas()) t << et.texto;
    return t;
  }
  const EtiquetaColocada* Etiqueta(const QString& texto) {
    for (const auto& et : s.Etiquetas())
      if (et.texto == texto) return &et;
    return nullptr;
  }
  // The label of that text nearest `c`, when within 30 pixels (axis names and member numbers
  // may share a text).
  const EtiquetaColocada* EtiquetaCerca(const QString& texto, QPoint c) {
    const EtiquetaColocada* mejor = nullptr;
    int d = 30;
    for (const auto& et : s.Etiquetas())
      if (et.texto == texto && (et.caja.center() - c).manhattanLength() <= d) {
        d = (et.caja.center() - c).manhattanLength();
        mejor = &et;
      }
    return mejor;
  }
};

const QColor kBlanco(255, 255, 255);

}  // namespace

// The layers lie in their fixed order: springs under members, members under joints, joints
// under columns, selected members over members and selected joints over everything below them.
TEST_F(DibujoFijo, OrdenDeCapasYPosiciones) {
  Dibujar();
  // 10 x 4 m in 578 x 681: min(0.7·578/10, 0.7·681/4) = 40.46 px/m; joint 1 at (−5, −2) m.
  EXPECT_DOUBLE_EQ(e.EscalaBase, 0.7 * 578 / 10);
  EXPECT_EQ(PixelJunta(e, 1), QPoint(qRound(289 - 5 * 40.46), qRound(340.5 + 2 * 40.46)));
  EXPECT_EQ(En(PixelJunta(e, 1) + QPoint(3, 2)), QColor(64, 143, 191)) << "joint disc";
  EXPECT_EQ(En(PixelJunta(e, 1)), QColor(199, 226, 250)) << "the disc's shine";
  EXPECT_EQ(En(Medio(1, 2)), QColor(254, 175, 9)) << "inner stroke of an amber tube";
  QList<QColor> corte;
  for (int dy = -4; dy <= 4; ++dy) corte << En(Medio(1, 2) + QPoint(0, dy));
  EXPECT_TRUE(corte.contains(QColor(182, 123, 1)) && corte.contains(QColor(55, 37, 0))) << "middle and outer strokes";
  EXPECT_EQ(En(PixelJunta(e, 3)), QColor(176, 193, 198)) << "the column stub covers its joint";

  e.VerResortes = -1;
  Dibujar();
  EXPECT_EQ(En(Medio(1, 2)), QColor(254, 175, 9)) << "springs lie under the members";
  // In plan a spring is a horizontal dash through its joint.
  EXPECT_EQ(En(PixelJunta(e, 1) + QPoint(-8, 0)), QColor(0, 0, 0)) << "joint 1's spring";

  e.ModoSeleccion = ModoSeleccionLosaF::Vigas;
  e.MiembrosSeleccionados[1] = true;
  Dibujar();
  EXPECT_EQ(En(Medio(ModeloLosaF.I9[1], ModeloLosaF.J9[1])), QColor(253, 179, 179)) << "red tube over amber";
  EXPECT_EQ(En(PixelJunta(e, ModeloLosaF.I9[1]) + QPoint(3, 2)), QColor(64, 143, 191)) << "joints over the red tube";

  e.ModoSeleccion = ModoSeleccionLosaF::Juntas;
  e.JuntasSeleccionadas[5] = true;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 5) + QPoint(2, 2)), QColor(3, 180, 122)) << "selected joint's disc";

  e.NumerarJuntas = -1;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 2) + QPoint(-6, 0)), QColor(255, 236, 185)) << "numbered bubble instead of the disc";
}

TEST_F(DibujoFijo, EtiquetasSinChoquesYCargasDeColumna) {
  e.NumerarMiembrosX = e.NumerarMiembrosY = 1;
  e.LongitudMiembrosX = e.LongitudMiembrosY = 1;
  e.DimensionMiembrosX = 1;
  e.VerCargasColumnas = 1;
  e.CasoCargasColumnas = 1;
  for (const QSize tamano : {kVentana, QSize(900, 600), QSize(1400, 900)}) {
    s.Redimensionar(tamano.width(), tamano.height());
    e.RecalcularEscala = 1;
    Dibujar();
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QLatin1Char('\n')).toStdString();
    QStringList textos;
    for (const auto& et : s.Etiquetas()) textos << et.texto;
    EXPECT_TRUE(textos.contains(QStringLiteral("Losa de prueba  (LF-T)")));
    EXPECT_TRUE(textos.contains(QStringLiteral("P= 25.000 tf")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Mx= 1.000 tf-m")));
    EXPECT_TRUE(textos.contains(QStringLiteral("5.000")));
    EXPECT_TRUE(textos.filter(QStringLiteral(" x 0.50")).size() > 0) << textos.join(QLatin1Char('|')).toStdString();
  }
}

TEST_F(DibujoFijo, VistaDeUnaLineaYExportacion) {
  // One resistant line in X alone: only its members in colour, the caption names it.
  e.ModoMarcadoLosaF = ModoVistaLosaF::LineaX;
  e.LineaMostrada = 1;
  e.MostrarLineaUnica = -1;
  Dibujar();
  QStringList textos;
  for (const auto& et : s.Etiquetas()) textos << et.texto;
  EXPECT_TRUE(textos.contains(QStringLiteral("LÍNEA RESISTENTE DIRECCION X = 1")));
  EXPECT_EQ(En(Medio(4, 5)), QColor(255, 255, 255)) << "the other line is not drawn";
  // The export draws at 0.9 of the fitted scale, with no background grid.
  e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
  e.MostrarLineaUnica = 0;
  e.ModoPloteo = 1;
  ModoExportacion = -1;
  OpcionCuadricula = -1;
  Dibujar();
  EXPECT_DOUBLE_EQ(e.EscalaPantalla, 0.7 * 578 / 10 * 0.9);
  EXPECT_EQ(En(QPoint(80, 80)), QColor(255, 255, 255));
  ModoExportacion = 0;
}

// The beam-type table's section on 300 x 200 with B 0.30 and H 0.60: k = min(550, 200) = 200 px/m,
// a 60 x 120 rectangle from (120, 40), the B dimension at y 175 and the H dimension at x 195; a
// type of no width draws only the background grid. The frame: 5 bevelled blue lines.
TEST(SeccionTipoViga, PosicionesDelDibujo) {
  OpcionCuadricula = 0;
  Superficie s{300, 200};
  DibujarSeccionTipoViga(s, {1, 0.30, 0.60});
  const auto en = [&](int x, int y) { return s.Imagen().pixelColor(x, y); };
  const QColor concreto(176, 193, 198), contorno(46, 61, 63), rojo(255, 0, 0), blanco(255, 255, 255);
  const struct {
    const char* que;
    int x, y;
    QColor color;
  } puntos[] = {{"inside the section", 150, 100, concreto}, {"left edge", 120, 100, contorno},
                {"top edge", 150, 40, contorno},            {"right edge", 180, 100, contorno},
                {"bottom edge", 150, 160, contorno},        {"left of the section", 115, 100, blanco},
                {"B dimension line", 150, 175, rojo},       {"B extension line at the left", 120, 170, rojo},
                {"H dimension line", 195, 100, rojo},       {"H extension line at the top", 190, 40, rojo},
                {"below the B extension lines", 150, 190, blanco}};
  for (const auto& p : puntos) EXPECT_EQ(en(p.x, p.y), p.color) << p.que;
  QStringList textos;
  for (const auto& et : s.Etiquetas()) textos << et.texto;
  EXPECT_EQ(textos, (QStringList{QStringLiteral("B = 0.300"), QStringLiteral("H = 0.60")}));
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QLatin1Char('\n')).toStdString();

  // A square section on a narrow picture moves left so that its depth's text stays whole.
  Superficie estrecha{200, 300};
  DibujarSeccionTipoViga(estrecha, {3, 0.6, 0.6});
  ASSERT_EQ(estrecha.Etiquetas().size(), 2u);
  EXPECT_LE(estrecha.Etiquetas()[1].caja.right(), 199) << "H text inside the picture";

  DibujarSeccionTipoViga(s, {2, 0, 0.5});
  EXPECT_EQ(en(150, 100), blanco);
  EXPECT_TRUE(s.Etiquetas().empty());

  Superficie marco{100, 80};
  DibujarMarcoSeccion(marco);
  const auto m = [&](int x, int y) { return marco.Imagen().pixelColor(x, y); };
  EXPECT_EQ(m(0, 40), QColor(51, 106, 197));
  EXPECT_EQ(m(1, 40), QColor(197, 215, 254)) << "light line second from the outside on the left";
  EXPECT_EQ(m(96, 40), QColor(197, 215, 254)) << "and second from the inside on the right";
  EXPECT_EQ(m(50, 79), QColor(51, 106, 197));
  EXPECT_EQ(m(50, 40), QColor(255, 255, 255));
}

// The window's section preview on 240 x 170: k = min(0.5 W / B, 0.6 H / H) and the section moved
// left by a tenth of the width, corners and dimensions on whole pixels from the rounded corner.
// A wide beam is bound by the width, a deep one by the height.
TEST(SeccionTipoViga, VistaPreviaDelMiembro) {
  OpcionCuadricula = 0;
  const QColor concreto(176, 193, 198), contorno(46, 61, 63), rojo(255, 0, 0), blanco(255, 255, 255);
  const struct {
    const char* que;
    double B, H;
    int izq, arr, der, aba;  // the section's edges in pixels
    const char *textoB, *textoH;
  } casos[] = {
      // k = min(120, 340) = 120: 120 x 36 px from ((240 - 120) / 2 - 24, (170 - 36) / 2).
      {"wide beam 1.00 x 0.30", 1.00, 0.30, 36, 67, 156, 103, "B = 1.000", "H = 0.30"},
      // k = min(300, 170) = 170: 68 x 102 px from (86 - 24, 34).
      {"deep beam 0.40 x 0.60", 0.40, 0.60, 62, 34, 130, 136, "B = 0.400", "H = 0.60"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Superficie s{240, 170};
    PlotearSeccion(s, {1, c.B, c.H});
    const auto en = [&](int x, int y) { return s.Imagen().pixelColor(x, y); };
    const int cx = (c.izq + c.der) / 2, cy = (c.arr + c.aba) / 2;
    const struct {
      const char* que;
      int x, y;
      QColor color;
    } puntos[] = {{"inside", cx, cy, concreto},
                  {"left edge", c.izq, cy, contorno},
                  {"right edge", c.der, cy, contorno},
                  {"top edge", cx, c.arr, contorno},
                  {"bottom edge", cx, c.aba, contorno},
                  {"B dimension line 15 below", cx, c.aba + 15, rojo},
                  {"B extension line at the left, 5 to 25 below", c.izq, c.aba + 6, rojo},
                  {"B extension line at the right", c.der, c.aba + 24, rojo},
                  {"nothing past the B extension line", c.izq, c.aba + 27, blanco},
                  {"H dimension line 15 right", c.der + 15, cy, rojo},
                  {"H extension line at the top", c.der + 6, c.arr, rojo},
                  {"H extension line at the bottom", c.der + 24, c.aba, rojo},
                  {"nothing past the H extension line", c.der + 27, c.arr, blanco}};
    for (const auto& p : puntos) EXPECT_EQ(en(p.x, p.y), p.color) << p.que << " at " << p.x << ", " << p.y;
    ASSERT_EQ(s.Etiquetas().size(), 2u);
    const QRect textoB = s.Etiquetas()[0].caja, textoH = s.Etiquetas()[1].caja;
    EXPECT_EQ(s.Etiquetas()[0].texto, QString::fromUtf8(c.textoB));
    EXPECT_EQ(s.Etiquetas()[1].texto, QString::fromUtf8(c.textoH));
    EXPECT_EQ(textoB.top(), c.aba + 17) << "B text 2 px under its dimension line";
    EXPECT_LE(std::abs(textoB.center().x() - cx), 1) << "B text centred under the section";
    EXPECT_EQ(textoH.left(), c.der + 18) << "H text 3 px right of its dimension line";
    EXPECT_LE(std::abs(textoH.center().y() - cy), 1) << "H text centred beside the section";
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QLatin1Char('\n')).toStdString();
  }
  // A type with no depth leaves the picture cleared.
  Superficie s{240, 150};
  PlotearSeccion(s, {1, 0.3, 0});
  EXPECT_EQ(s.Imagen().pixelColor(120, 75), blanco);
  EXPECT_TRUE(s.Etiquetas().empty());
}

// Joints 1-2-3 run along line X 1, joints 4-5-6 along line X 2; members 1-2 and 4-5 lie along X,
// 1-4 along Y. What each view draws of them.
TEST_F(DibujoFijo, TubosYDiscosDeCadaVista) {
  auto& m = ModeloLosaF;
  const int32_t x12 = Miembro(1, 2), x45 = Miembro(4, 5), y14 = Miembro(1, 4);
  ASSERT_TRUE(x12 && x45 && y14);
  m.Principal[static_cast<size_t>(x12)] = true;
  const auto ancho = [&](int32_t k) { return int(Corte(k).size() - Corte(k).count(kBlanco)); };
  Dibujar();
  EXPECT_EQ(ancho(x12), 7) << "a principal member is 7 S wide in the whole mat";
  EXPECT_EQ(En(MedioDe(x12)), QColor(216, 172, 249));

  e.ModoMarcadoLosaF = ModoVistaLosaF::Principal;
  e.JuntasPrincipales.assign(7, false);
  e.JuntasPrincipales[1] = e.JuntasPrincipales[2] = true;
  e.JuntasSeleccionadas[5] = true;
  e.MiembrosSeleccionados[static_cast<size_t>(x45)] = true;
  Dibujar();
  EXPECT_EQ(ancho(x12), 6) << "and 6 S in the principal members' view";
  EXPECT_TRUE(Corte(x45).contains(QColor(224, 224, 224))) << "any other member grey";
  EXPECT_EQ(En(PixelJunta(e, 1)), QColor(64, 143, 191)) << "a joint in view, without shine";
  EXPECT_EQ(En(PixelJunta(e, 5)), QColor(194, 194, 194)) << "a context joint grey";
  EXPECT_EQ(std::count(e.JuntasSeleccionadas.begin(), e.JuntasSeleccionadas.end(), true), 0);
  EXPECT_EQ(std::count(e.MiembrosSeleccionados.begin(), e.MiembrosSeleccionados.end(), true), 0);
  EXPECT_TRUE(Textos().contains(QStringLiteral("MIEMBROS PRINCIPALES")));

  // Line X 1 with the rest of the mat in grey, then alone.
  e.ModoMarcadoLosaF = ModoVistaLosaF::LineaX;
  e.LineaMostrada = 1;
  m.Principal[static_cast<size_t>(x12)] = false;
  Dibujar();
  EXPECT_EQ(En(MedioDe(x12)), QColor(254, 175, 9)) << "a member of the line amber";
  EXPECT_TRUE(Corte(x45).contains(QColor(132, 163, 193))) << "a member off the line grey";
  QList<QColor> corteY;
  for (int dx = -12; dx <= 12; ++dx) corteY << En(MedioDe(y14) + QPoint(dx, 0));
  EXPECT_TRUE(corteY.contains(QColor(224, 224, 224))) << "a member of the other direction grey";
  EXPECT_EQ(En(PixelJunta(e, 4)), QColor(194, 194, 194));
  EXPECT_TRUE(Textos().contains(QStringLiteral("LÍNEA RESISTENTE DIRECCION X = 1")));
  e.MostrarLineaUnica = -1;
  e.LineaMostrada = 2;
  Dibujar();
  EXPECT_EQ(Corte(x12).count(kBlanco), Corte(x12).size()) << "line 1 is not drawn while line 2 shows alone";
  EXPECT_EQ(En(MedioDe(y14)), kBlanco);
  EXPECT_EQ(En(PixelJunta(e, 4)), QColor(64, 143, 191));
  EXPECT_EQ(En(PixelJunta(e, 1)), kBlanco);
  EXPECT_TRUE(Textos().contains(QStringLiteral("LÍNEA RESISTENTE DIRECCION X = 2")));
  e.ModoMarcadoLosaF = ModoVistaLosaF::LineaY;
  e.LineaMostrada = 1;
  Dibujar();
  EXPECT_TRUE(Textos().contains(QStringLiteral("LÍNEA RESISTENTE DIRECCIÓN Y = 1")));

  // Joint numbers: on every joint in the view of one beam type, only on the line's in a line view.
  e.MostrarLineaUnica = 0;
  e.NumerarJuntas = -1;
  const QColor burbuja(255, 236, 185);
  for (const auto& [vista, junta, numerada] :
       {std::tuple{ModoVistaLosaF::Dimensiones, 4, true}, {ModoVistaLosaF::Dimensiones, 1, true},
        {ModoVistaLosaF::LineaX, 1, true}, {ModoVistaLosaF::LineaX, 4, false}}) {
    e.ModoMarcadoLosaF = vista;
    e.LineaMostrada = 1;
    Dibujar();
    EXPECT_EQ(En(PixelJunta(e, junta) + QPoint(-8, 0)) == burbuja, numerada) << int(vista) << " joint " << junta;
  }

  // A mat without members keeps its title and has no caption.
  e.NumerarJuntas = 0;
  e.ModoMarcadoLosaF = ModoVistaLosaF::LineaX;
  m.NMiembros = 0;
  Dibujar();
  EXPECT_TRUE(Textos().contains(QStringLiteral("Losa de prueba  (LF-T)")));
  EXPECT_TRUE(Textos().filter(QStringLiteral("LÍNEA RESISTENTE")).isEmpty());
}

// Zoomed out to half, the joint discs keep a radius of 5 pixels and the selected joint's mark
// its 10-pixel cross and 6-pixel disc; the joint under the pointer is red, under its column.
TEST_F(DibujoFijo, MarcasDeJuntaAlAlejarYJuntaResaltada) {
  Dibujar();
  FactorZoom = 0.5;
  Dibujar();
  ASSERT_DOUBLE_EQ(e.FactorTamano, 0.5);
  EXPECT_EQ(En(PixelJunta(e, 1) + QPoint(-4, 0)), QColor(64, 143, 191));
  EXPECT_EQ(En(PixelJunta(e, 1) + QPoint(0, 4)), QColor(64, 143, 191));
  e.ModoSeleccion = ModoSeleccionLosaF::Juntas;
  e.JuntasSeleccionadas[1] = true;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 1) + QPoint(-8, 8)), QColor(2, 83, 56)) << "the cross";
  EXPECT_EQ(En(PixelJunta(e, 1) + QPoint(-5, 0)), QColor(3, 180, 122)) << "the disc";

  // The axes triad keeps its size and place at any zoom: in plan X runs 40 pixels right of
  // (40, H − 50), Y 40 pixels up, each with its marker at the end, clear of joint 1's number.
  e.NumerarJuntas = -1;
  for (const double zoom : {0.5, 1.0, 2.0}) {
    FactorZoom = zoom;
    Dibujar();
    const int H = s.ScaleHeight();
    EXPECT_EQ(En({60, H - 50}), QColor(0, 0, 0)) << zoom;
    EXPECT_EQ(En({40, H - 70}), QColor(0, 0, 0)) << zoom;
    EXPECT_EQ(En({80, H - 50}), QColor(254, 0, 0)) << zoom;
    EXPECT_EQ(En({40, H - 90}), QColor(0, 160, 0)) << zoom;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << zoom << RevisarEtiquetas(s).join(QLatin1Char('\n')).toStdString();
  }
  e.NumerarJuntas = 0;
  // Turned, the axes still start at (40, H − 50): X runs off to the right and down.
  ModeloLosaF.AnguloVista1 = -25;
  ModeloLosaF.AnguloVista2 = 45;
  FactorZoom = 1;
  Dibujar();
  EXPECT_EQ(En({40, s.ScaleHeight() - 50}), QColor(0, 0, 0));
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QLatin1Char('\n')).toStdString();
  ModeloLosaF.AnguloVista1 = -90;
  ModeloLosaF.AnguloVista2 = 0;
  FactorZoom = 1;
  e.ModoSeleccion = ModoSeleccionLosaF::Ninguno;
  e.JuntaResaltada = 2;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 2) + QPoint(3, 2)), QColor(254, 0, 0));
  e.JuntaResaltada = 3;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 3)), QColor(176, 193, 198)) << "the column stays on top of the red joint";
  EXPECT_EQ(En(PixelJunta(e, 3) + QPoint(-4, 0)), QColor(254, 0, 0));
}

// Axis bubbles, resistant-line labels, column stubs, sections and slab bands.
TEST_F(DibujoFijo, EjesLineasYColumnas) {
  auto& m = ModeloLosaF;
  const QColor burbuja(255, 236, 185);
  Dibujar();
  // Line X 1 starts at joint 1: its bubble 30 pixels left of it; line Y 1 starts there too, its
  // bubble 30 pixels below.
  const QPoint j1 = PixelJunta(e, 1);
  EXPECT_EQ(En(j1 + QPoint(-22, 0)), burbuja);
  EXPECT_EQ(En(j1 + QPoint(8, 30)), burbuja);
  const std::vector<QString> nombresX = m.EjesX, nombresY = m.EjesY;
  for (auto& n : m.EjesX) n.clear();
  for (auto& n : m.EjesY) n = QStringLiteral("  ");
  Dibujar();
  EXPECT_NE(En(j1 + QPoint(-22, 0)), burbuja) << "no name, no bubble";
  EXPECT_NE(En(j1 + QPoint(8, 30)), burbuja);
  // The line labels in place of the bubbles: in X 10 pixels further left, in Y without a shift.
  e.NumeracionLineas = -1;
  Dibujar();
  const EtiquetaColocada* lx = Etiqueta(QStringLiteral("LRX ( 1 )"));
  const EtiquetaColocada* ly = Etiqueta(QStringLiteral("LRY ( 1 )"));
  ASSERT_TRUE(lx && ly);
  EXPECT_NEAR(lx->pedido.x() + lx->caja.width() / 2.0, j1.x() - 40, 1);
  EXPECT_NEAR(ly->pedido.x() + ly->caja.width() / 2.0, j1.x(), 1);
  EXPECT_NEAR(ly->pedido.y() + ly->caja.height() / 2.0, j1.y() + 30, 1);
  m.EjesX = nombresX;
  m.EjesY = nombresY;

  // Line X 2 alone: no line labels, and the column of joint 3 (on line 1) is not drawn.
  e.ModoMarcadoLosaF = ModoVistaLosaF::LineaX;
  e.LineaMostrada = 2;
  e.MostrarLineaUnica = -1;
  Dibujar();
  EXPECT_TRUE(Textos().filter(QStringLiteral("LR")).isEmpty());
  EXPECT_EQ(En(PixelJunta(e, 3)), kBlanco);
  e.MostrarLineaUnica = 0;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 3)), QColor(243, 243, 243)) << "a context column in grey";
  e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
  e.NumeracionLineas = 0;

  // The column pictures: the section in plan, the slab bands as wide as the beam type.
  const QColor seccion(97, 125, 133), banda(176, 193, 198);
  const int32_t x45 = Miembro(4, 5);  // on the top row, clear of the axes triad at every zoom
  m.OpcionE[static_cast<size_t>(x45)] = true;
  m.TiposViga[static_cast<size_t>(m.VT[static_cast<size_t>(x45)])].B = 1.0;  // 28 pixels at zoom 1
  e.GraficarColumnas = 1;
  for (const double zoom : {1.0, 2.0}) {
    FactorZoom = zoom;
    e.RecalcularEscala = 1;
    Dibujar();
    const int b = int(std::nearbyint(0.5 * e.EscalaPantalla));
    EXPECT_EQ(En(MedioDe(x45) + QPoint(0, b - 2)), banda) << zoom;
    EXPECT_EQ(En(MedioDe(x45) + QPoint(0, b + 2)), kBlanco) << zoom;
  }
  FactorZoom = 1;
  e.RecalcularEscala = 1;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 3) + QPoint(4, 0)), seccion) << "the 0.4 m section over its stub";
  FactorZoom = 1;
  // Tilted: the section projected, no bands.
  m.AnguloVista1 = -25;
  e.RecalcularEscala = 1;
  Dibujar();
  QList<QColor> colores;
  const QImage& imagen = s.Imagen();
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) colores << imagen.pixelColor(x, y);
  EXPECT_TRUE(colores.contains(seccion));
  const QPoint bajo = MedioDe(x45) + QPoint(0, 10);
  EXPECT_NE(En(bajo), banda);
  // The columns view: neither stubs nor sections.
  m.AnguloVista1 = -90;
  e.VerColumnas = -1;
  e.RecalcularEscala = 1;
  Dibujar();
  EXPECT_EQ(En(PixelJunta(e, 3) + QPoint(0, 4)), QColor(64, 143, 191)) << "the joint's disc shows";
  EXPECT_NE(En(PixelJunta(e, 3) + QPoint(5, 0)), seccion);
}

// Member numbers, lengths and sections stand in their boxes on the members' midpoints, the
// length above the number; the views that label no member.
TEST_F(DibujoFijo, RotulosDeMiembrosEnSusCajas) {
  auto& m = ModeloLosaF;
  const int32_t x12 = Miembro(1, 2), y14 = Miembro(1, 4);
  for (auto& t : m.TiposViga) t.B = 0.4, t.H = 0.5;
  e.NumerarMiembrosX = e.NumerarMiembrosY = 1;
  e.LongitudMiembrosX = 1;
  Dibujar();
  const QPoint c = MedioDe(x12);
  const EtiquetaColocada* numero = EtiquetaCerca(QString::number(x12), c);
  ASSERT_TRUE(numero);
  EXPECT_NEAR(numero->caja.center().x(), c.x(), 1);
  EXPECT_NEAR(numero->caja.center().y(), c.y(), 1);
  EXPECT_EQ(En(numero->caja.topLeft()), QColor(31, 66, 139)) << "the box's border";
  EXPECT_EQ(En(numero->caja.topLeft() + QPoint(1, 1)), QColor(255, 213, 213)) << "its fill";
  const EtiquetaColocada* largo = EtiquetaCerca(QStringLiteral("5.000"), c);
  ASSERT_TRUE(largo);
  EXPECT_NEAR(largo->caja.center().x(), c.x(), 1);
  EXPECT_LT(largo->caja.bottom(), numero->caja.top()) << "the length above the number";
  EXPECT_EQ(En(largo->caja.topLeft() + QPoint(1, 1)), QColor(226, 233, 214));
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QLatin1Char('\n')).toStdString();

  e.NumerarMiembrosX = e.NumerarMiembrosY = 0;
  e.LongitudMiembrosX = 0;
  e.DimensionMiembrosX = e.DimensionMiembrosY = 1;
  Dibujar();
  const EtiquetaColocada* seccion = Etiqueta(QStringLiteral("0.40 x 0.50"));
  ASSERT_TRUE(seccion);
  EXPECT_EQ(En(seccion->caja.topLeft()), QColor(53, 74, 96));
  EXPECT_EQ(En(seccion->caja.topLeft() + QPoint(1, 1)), QColor(214, 223, 224));

  // Which views label which members.
  e.NumerarMiembrosX = e.NumerarMiembrosY = 1;
  e.DimensionMiembrosX = e.DimensionMiembrosY = 0;
  struct Caso {
    ModoVistaLosaF vista;
    int16_t linea;
    bool x12, y14;
  };
  for (const Caso& caso : {Caso{ModoVistaLosaF::LineaX, 1, true, false}, Caso{ModoVistaLosaF::LineaX, 2, false, false},
                           Caso{ModoVistaLosaF::LineaY, 1, false, true}, Caso{ModoVistaLosaF::Dimensiones, 1, false, false},
                           Caso{ModoVistaLosaF::Principal, 1, true, false}}) {
    e.ModoMarcadoLosaF = caso.vista;
    e.LineaMostrada = caso.linea;
    // The principal view marks joints 1 and 2 only; the window clears the marks in a line view.
    e.JuntasPrincipales.assign(7, false);
    if (caso.vista == ModoVistaLosaF::Principal) e.JuntasPrincipales[1] = e.JuntasPrincipales[2] = true;
    Dibujar();
    EXPECT_EQ(EtiquetaCerca(QString::number(x12), MedioDe(x12)) != nullptr, caso.x12) << int(caso.vista) << "/" << caso.linea;
    EXPECT_EQ(EtiquetaCerca(QString::number(y14), MedioDe(y14)) != nullptr, caso.y14) << int(caso.vista) << "/" << caso.linea;
  }
}

namespace {

// The member labels of a drawing (numbers, lengths "0.000", sections "0.00 x 0.00"; an axis bubble,
// square, named by a number is none) and what is wrong with them: a box whose letters another label's
// box or leader covers, or a joint's disc (drawn over the labels); a box moved further than its air
// (a quarter of its height, at least 2 pixels) from where it was asked that neither stands on its
// member between its joints nor is led to it by a leader that shows (one leaving the member at 30
// degrees at least: along it, the member's stroke hides it), a section stacked on its own member's
// length or under its number, or square off its member's midpoint nearer it than any other, being
// such a box by its member; a box moved off its member's span with
// no leader that shows; a length moved further than twice its height; two boxes that overlap,
// margins alone included (with no air between them a row of boxes reads as one strip); a box
// whose letters a box drawn later paints over; a section moved off with no leader that stands
// no nearer its own member than another: it reads as that one's; and a section carried with no
// leader past another member's line.
struct FaltasDeRotulos {
  int rotulos = 0, cubiertas = 0, bajoDisco = 0, lejosSinLider = 0, fueraDeSuTramo = 0, lideresOcultos = 0,
      lideresSobreLetras = 0, longitudesLejos = 0, tapadasComoDespejadas = 0, cajasSolapadas = 0, pintadasEncima = 0,
      seccionesDeOtro = 0, masAllaDeOtro = 0;
  QStringList ejemplos;
};

FaltasDeRotulos RevisarRotulos(Superficie& s, const ModeloLosaFT& m, const EstadoGraficoLosaFT& e) {
  static const QRegularExpression numero(QStringLiteral("^\\d+$")), longitud(QStringLiteral("^\\d+\\.\\d{3}$")),
      seccion(QStringLiteral("^\\d\\.\\d\\d x \\d\\.\\d\\d$"));
  const auto& et = s.Etiquetas();
  const QFont fuente = s.Font();
  const double R = std::max(5, qRound(5 * e.FactorTamano));
  std::vector<QPointF> juntas;
  for (int32_t j = 1; j <= m.NJuntas; ++j) juntas.emplace_back(PixelJunta(e, j));
  const auto ejeDe = [&](int32_t k) {
    return QLineF(PixelJunta(e, m.I9[static_cast<size_t>(k)]), PixelJunta(e, m.J9[static_cast<size_t>(k)]));
  };
  const auto enLetras = [](const QPointF& p, double r, const QRectF& l) {
    return std::hypot(std::max({0.0, l.left() - p.x(), p.x() - l.right()}), std::max({0.0, l.top() - p.y(), p.y() - l.bottom()})) < r;
  };
  FaltasDeRotulos f;
  const auto ejemplo = [&](const QString& t) {
    if (f.ejemplos.size() < 8) f.ejemplos << t;
  };
  const auto esRotulo = [&](const EtiquetaColocada& r) {
    return (numero.match(r.texto).hasMatch() && r.caja.width() > r.caja.height()) || longitud.match(r.texto).hasMatch() ||
           seccion.match(r.texto).hasMatch();
  };
  // A label's member: by its number, else the one whose midpoint its asked place stands just above.
  const auto suMiembro = [&](const EtiquetaColocada& r) {
    if (numero.match(r.texto).hasMatch()) return r.texto.toInt();
    s.FijarFontSize(seccion.match(r.texto).hasMatch() ? 7 : 8);
    const QPointF p = QRectF(CajaTexto(s, r.texto, r.pedido.x(), r.pedido.y(), 0)).center();
    const auto lejania = [&](int32_t n) { const QPointF q = ejeDe(n).center(); return std::abs(q.x() - p.x()) + std::abs(q.y() - p.y()); };
    int32_t miembro = 0;
    for (int32_t k = 1; k <= m.NMiembros; ++k)
      if (ejeDe(k).center().y() + 1 >= p.y() && (miembro == 0 || lejania(k) < lejania(miembro))) miembro = k;
    return miembro;
  };
  for (size_t i = 0; i < et.size(); ++i) {
    const EtiquetaColocada& r = et[i];
    const bool esNumero = numero.match(r.texto).hasMatch() && r.caja.width() > r.caja.height();
    const bool esLongitud = longitud.match(r.texto).hasMatch(), esSeccion = seccion.match(r.texto).hasMatch();
    if (!esNumero && !esLongitud && !esSeccion) continue;
    ++f.rotulos;
    s.FijarFont(QFont(QStringLiteral("Tahoma")));
    s.FijarFontSize(esSeccion ? 7 : 8);
    const std::vector<QRectF> letras = LetrasTexto(s, r.texto, r.colocado);
    const int32_t miembro = suMiembro(r);
    const QLineF eje = ejeDe(miembro);
    for (size_t j = i + 1; j < et.size(); ++j)
      if (et[j].caja.intersects(r.caja) && esRotulo(et[j])) {
        ++f.cajasSolapadas;
        ejemplo(QStringLiteral("\"%1\" overlaps \"%2\"").arg(r.texto, et[j].texto));
      }
    bool cubierta = false, bajoDisco = false;
    for (const QRectF& l : letras) {
      for (const QPointF& j : juntas) bajoDisco = bajoDisco || enLetras(j, R, l);
      for (size_t j = 0; j < et.size(); ++j) {
        if (j == i) continue;
        if (QRectF(et[j].caja.left(), et[j].caja.top(), et[j].caja.width(), et[j].caja.height()).intersects(l)) {
          cubierta = true;
          ejemplo(QStringLiteral("\"%1\" under \"%2\"").arg(r.texto, et[j].texto));
        }
        for (qsizetype k = 0; k + 1 < et[j].lider.size(); ++k)
          if (TramoEntra(QLineF(et[j].lider[k], et[j].lider[k + 1]), l.left(), l.right(), l.top(), l.bottom())) {
            ++f.lideresSobreLetras;
            cubierta = true;
            ejemplo(QStringLiteral("\"%1\" under the leader of \"%2\"").arg(r.texto, et[j].texto));
          }
      }
    }
    if (bajoDisco) ejemplo(QStringLiteral("\"%1\" at (%2, %3) under a joint's disc").arg(r.texto).arg(r.caja.left()).arg(r.caja.top()));
    // A length or section left under a disc, which it keeps off, is not clear (numbers go under).
    if (bajoDisco && !esNumero && r.despejada) ++f.tapadasComoDespejadas;
    // Where it stands against its member: between the joints' discs, and on its line.
    const QPointF u = (eje.p2() - eje.p1()) / eje.length(), c = QRectF(r.caja).center();
    const double t = QPointF::dotProduct(c - eje.p1(), u);
    const bool enSuTramo = t >= R && t <= eje.length() - R;
    const QRectF caja(r.caja.left(), r.caja.top(), r.caja.width(), r.caja.height());
    bool sobreSuMiembro = enSuTramo && TramoEntra(eje, caja.left(), caja.right(), caja.top(), caja.bottom());
    // A section on its member's length (its member's, or asked where the section was): touching its
    // top, centred as it is, the length at its place.
    for (size_t j = 0; j < et.size() && esSeccion && !sobreSuMiembro; ++j) {
      const EtiquetaColocada& l = et[j];
      if (!longitud.match(l.texto).hasMatch() || l.caja.top() != r.caja.bottom() + 1) continue;
      s.FijarFontSize(8);
      const QPointF suya = QRectF(CajaTexto(s, l.texto, l.pedido.x(), l.pedido.y(), 0)).center();
      s.FijarFontSize(7);
      const QPointF pedida = QRectF(CajaTexto(s, r.texto, r.pedido.x(), r.pedido.y(), 0)).center();
      if ((std::abs(suya.x() - pedida.x()) > 1 || std::abs(suya.y() - pedida.y()) > 3) && suMiembro(l) != miembro) continue;
      const QPoint dl = l.colocado - l.pedido;
      sobreSuMiembro = std::max(std::abs(dl.x()), std::abs(dl.y())) <= std::max(2, qRound(l.caja.height() / 4.0)) &&
                       std::abs(QRectF(l.caja).center().x() - QRectF(r.caja).center().x()) <= 1;
    }
    // A section under its own member's number (numbers stand on their members): touching its
    // bottom, centred on it but for the number's move within its air (and half a pixel each).
    for (size_t j = 0; j < et.size() && esSeccion && !sobreSuMiembro; ++j) {
      const EtiquetaColocada& n = et[j];
      sobreSuMiembro = n.texto == QString::number(miembro) && n.caja.width() > n.caja.height() && r.caja.top() == n.caja.bottom() + 1 &&
                       std::abs(QRectF(n.caja).center().x() - QRectF(r.caja).center().x()) <= std::max(2, qRound(n.caja.height() / 4.0)) + 1;
    }
    bool liderVisible = false;
    if (r.lider.size() >= 2) {
      const QPointF v = r.lider.back() - r.lider.front(), w = eje.p2() - eje.p1();
      liderVisible = std::abs(v.x() * w.y() - v.y() * w.x()) / (std::hypot(v.x(), v.y()) * eje.length()) >= 0.5 - 1e-9;
      if (!liderVisible) {
        ++f.lideresOcultos;
        ejemplo(QStringLiteral("\"%1\" led along its member").arg(r.texto));
      }
    }
    // A section square off its own member's midpoint (its centre on the line across the member
    // there, to a pixel) and nearer its own member than any other reads as its own: by its member.
    const auto masCercaDeOtro = [&](const QPointF& centro) {
      const double suya = DistanciaATramo(centro, eje);
      for (int32_t k = 1; k <= m.NMiembros; ++k)
        if (k != miembro && DistanciaATramo(centro, ejeDe(k)) <= suya) return k;
      return 0;
    };
    const bool enfrente = esSeccion && std::abs(t - eje.length() / 2) <= 1 && masCercaDeOtro(QRectF(caja).center()) == 0;
    const QPoint d = r.colocado - r.pedido;
    const bool lejos = std::max(std::abs(d.x()), std::abs(d.y())) > std::max(2, qRound(r.caja.height() / 4.0));
    const bool sinLider = lejos && !sobreSuMiembro && !liderVisible && !enfrente;
    if (sinLider) ejemplo(QStringLiteral("\"%1\" at (%4, %5) moved (%2, %3) with no leader").arg(r.texto).arg(d.x()).arg(d.y()).arg(r.caja.left()).arg(r.caja.top()));
    if (lejos && !enSuTramo && !liderVisible) ejemplo(QStringLiteral("\"%1\" moved off its member's span").arg(r.texto));
    // Letters a box drawn later paints over: the label no longer reads, whatever its place.
    bool pintada = false;
    for (size_t j = i + 1; j < et.size() && !pintada; ++j)
      pintada = std::any_of(letras.begin(), letras.end(), [&](const QRectF& l) { return QRectF(et[j].caja).intersects(l); });
    f.pintadasEncima += pintada;
    f.cubiertas += cubierta;
    f.bajoDisco += bajoDisco;
    f.lejosSinLider += sinLider;
    f.fueraDeSuTramo += lejos && !enSuTramo && !liderVisible;
    f.longitudesLejos += esLongitud && std::max(std::abs(d.x()), std::abs(d.y())) > 2 * r.caja.height();
    // Carried with no leader past another member: between it and its own member a line reads as
    // the one it names.
    if (esSeccion && lejos && !sobreSuMiembro && !liderVisible)
      for (int32_t k = 1; k <= m.NMiembros; ++k) {
        const QLineF hasta(eje.center(), QRectF(caja).center());
        const QLineF otro = ejeDe(k);
        if (k == miembro || DistanciaATramo(otro.p1(), eje) < 1 || DistanciaATramo(otro.p2(), eje) < 1) continue;
        if (hasta.intersects(otro) == QLineF::BoundedIntersection) {
          ++f.masAllaDeOtro;
          ejemplo(QStringLiteral("\"%1\" of member %2 at (%3, %4) carried past member %5").arg(r.texto).arg(miembro).arg(r.caja.left()).arg(r.caja.top()).arg(k));
          break;
        }
      }
    if (esSeccion && sinLider)
      if (const int32_t k = masCercaDeOtro(QRectF(caja).center())) {
        ++f.seccionesDeOtro;
        ejemplo(QStringLiteral("\"%1\" of member %2 at (%3, %4) reads as member %5's").arg(r.texto).arg(miembro).arg(r.caja.left()).arg(r.caja.top()).arg(k));
      }
  }
  s.FijarFont(fuente);
  return f;
}

}  // namespace

// A mesh of 20 x 20 joints 1 m apart with its member numbers, at 1,600 x 1,000 (where each box has
// just room on its member) and in the window's drawing at 1920 x 1080 (boxes a little longer than
// their members): every number on its member, its letters clear of every other box, none moved off
// with no leader; with every member label, no length's or section's letters under a joint's disc and
// few boxes moved off with no leader (at 1,600 x 1,000 and in the window's drawing at 1920 x 1080);
// and the sample's LF-1 at 900 x 600 and in the window's drawings with every member label: numbers,
// lengths and sections each readable, the lengths by their numbers (led to where they must move
// further than their air); in the window's drawings, where there is room, no box over another's
// margin and none moved off with no leader.
TEST(RotulosDeMiembrosEnUnaMallaDensa, CadaCajaJuntoASuMiembroSinTaparOtra) {
  // What each drawing holds to: where its boxes cannot all find room by their members (the 20 x 20
  // numbers in the window's drawings), that none is hidden worse than by the crowd itself.
  enum : unsigned {
    kCubiertas = 1, kBajoDisco = 2, kLejos = 4, kFueraDeSuTramo = 8, kLideresSobreLetras = 16, kLongitudesLejos = 32,
    kSolapadas = 64, kDeOtro = 128, kTodo = 255
  };
  const struct Caso {
    const char* nombre;
    QSize tamano;
    bool todas, malla;
    unsigned revisa;
    // Where the boxes outnumber the room by their members, at most one in this many off its span,
    // at most this many moved off with no leader, and at most this many painted over by a later box
    // (as many as the crowd hides with each box by its member: a move may hide no more), and at
    // most this many sections moved off with no leader nearer another member than their own.
    int unaFueraDeSuTramoEn = 0, lejosALoSumo = -1, pintadasALoSumo = -1, deOtroALoSumo = -1;
    // At most this many sections carried with no leader past another member's line.
    int masAllaALoSumo = -1;
    // The window's zoom (texts keep their size, the mesh grows), and drawn as an export draws.
    double zoom = 1;
    bool exporta = false;
  } casos[] = {{"malla de 20 x 20, numeros", QSize(1600, 1000), false, true, kTodo},
               // Boxes longer than their members: unreadable, yet no leader ends under a box.
               {"malla de 20 x 20, numeros, en la ventana a 1280 x 800", QSize(1066, 661), false, true, kLideresSobreLetras},
               // Boxes a pixel or two longer than their members: they overlap at their margins.
               {"malla de 20 x 20, numeros, en la ventana a 1920 x 1080", QSize(1706, 941), false, true,
                kCubiertas | kLejos | kFueraDeSuTramo | kLideresSobreLetras},
               // Three boxes to each member of 37 pixels: lengths and sections keep off the discs.
               // Boxes longer than their members stand by them (a section under its number), the few
               // moved off with no leader being top-edge lengths at free places above the mesh.
               {"malla de 20 x 20, todas las capas", QSize(1600, 1000), true, true, kBajoDisco | kLideresSobreLetras, 20, 55, 1800, 20, 14},
               {"malla de 20 x 20, todas las capas, en la ventana a 1920 x 1080", QSize(1706, 941), true, true,
                kLideresSobreLetras, 20, 52, 1824, 21, 12},
               // The export's and the report's tabloid picture, and a large drawing whose members are
               // shorter than their sections: a section stacked on a length moved within its air
               // stands centred on it; those of the edge members, carried out past the axis bubbles,
               // square off their own members (a row of them staggered), none by a neighbour, none
               // carried past another member. The export is drawn as it is exported (shrunk, with no
               // background grid); zoomed in, the texts keep their size and the members grow apart.
               {"malla de 20 x 20, todas las capas, exportada", QSize(933, 633), true, true, kLideresSobreLetras, 0, 763, 2197, 267, 184, 1, true},
               {"malla de 20 x 20, todas las capas, en la ventana a 1920 x 1080 a 1.4", QSize(1706, 941), true, true,
                kBajoDisco | kLideresSobreLetras, 20, 25, 1804, 7, 0, 1.4},
               {"malla de 20 x 20, todas las capas, en la hoja tabloide", QSize(1500, 800), true, true, kLideresSobreLetras, 0,
                517, 2103, 279, 70},
               {"malla de 20 x 20, todas las capas, a 2400 x 1500", QSize(2400, 1500), true, true,
                kBajoDisco | kLideresSobreLetras, 20, 28, 1497, 2, 0},
               {"LF-1, todas las capas", QSize(900, 600), true, false,
                kCubiertas | kBajoDisco | kLideresSobreLetras | kLongitudesLejos},
               {"LF-1, todas las capas, en la ventana a 1280 x 800", QSize(1066, 661), true, false, kTodo},
               {"LF-1, todas las capas, en la ventana a 1920 x 1080", QSize(1706, 941), true, false, kTodo}};
  OpcionCuadricula = 0;
  ModoExportacion = 0;
  for (const Caso& caso : casos) {
    if (!caso.malla) {
      LosaDelEjemplo(QStringLiteral("LF-1"));
    } else {
      GridLosa(19, 19, 1, 1, 0.5, QStringLiteral("LF-D"));
      CentrarCoordenadas();
    }
    EstadoGraficoLosaFT e;
    InicializarValoresLosaF(ModeloLosaF, e);
    e.NumerarMiembrosX = e.NumerarMiembrosY = 1;
    const uint8_t capas = caso.todas ? 1 : 0;
    e.LongitudMiembrosX = e.LongitudMiembrosY = e.DimensionMiembrosX = e.DimensionMiembrosY = capas;
    Superficie s(caso.tamano.width(), caso.tamano.height());
    // Zoomed as the window zooms: the drawing's scale first, then the zoom on it.
    if (caso.zoom != 1) {
      Superficie antes(caso.tamano.width(), caso.tamano.height());
      DibujarLosa(antes, ModeloLosaF, e, QStringLiteral("Losa"));
      FactorZoom = caso.zoom;
    }
    ModoExportacion = caso.exporta ? -1 : 0;
    e.RecalcularEscala = 1;
    e.ModoPloteo = caso.exporta ? 1 : 0;
    DibujarLosa(s, ModeloLosaF, e, QStringLiteral("Losa"));
    ModoExportacion = 0;
    e.ModoPloteo = 0;
    FactorZoom = 1;
    const FaltasDeRotulos f = RevisarRotulos(s, ModeloLosaF, e);
    const std::string nombre = caso.nombre + (": " + f.ejemplos.join(QStringLiteral("; ")).toStdString());
    EXPECT_EQ(f.rotulos, ModeloLosaF.NMiembros * (caso.todas ? 3 : 1)) << caso.nombre << ": no label is left out";
    EXPECT_EQ(f.lideresOcultos, 0) << nombre;
    EXPECT_EQ(f.tapadasComoDespejadas, 0) << caso.nombre << ": under a disc, yet marked clear";
    const auto revisa = [&](unsigned que, int cuantas, const char* falta) {
      if (caso.revisa & que) {
        EXPECT_EQ(cuantas, 0) << falta << ", " << nombre;
      }
    };
    revisa(kCubiertas, f.cubiertas, "letters covered by a box or a leader");
    revisa(kBajoDisco, f.bajoDisco, "letters under a joint's disc");
    revisa(kLejos, f.lejosSinLider, "moved off with no leader");
    revisa(kFueraDeSuTramo, f.fueraDeSuTramo, "moved off its member's span with no leader");
    revisa(kLideresSobreLetras, f.lideresSobreLetras, "a leader over letters");
    revisa(kLongitudesLejos, f.longitudesLejos, "a length moved far");
    revisa(kSolapadas, f.cajasSolapadas, "boxes overlapping");
    revisa(kDeOtro, f.seccionesDeOtro, "a section moved off with no leader nearer another member than its own");
    if (caso.unaFueraDeSuTramoEn > 0) {
      EXPECT_LE(f.fueraDeSuTramo * caso.unaFueraDeSuTramoEn, f.rotulos) << "moved off its member's span with no leader, " << nombre;
    }
    if (caso.lejosALoSumo >= 0) {
      EXPECT_LE(f.lejosSinLider, caso.lejosALoSumo) << "moved off with no leader, " << nombre;
    }
    if (caso.pintadasALoSumo >= 0) {
      EXPECT_LE(f.pintadasEncima, caso.pintadasALoSumo) << "letters painted over by a later box, " << caso.nombre;
    }
    if (caso.deOtroALoSumo >= 0) {
      EXPECT_LE(f.seccionesDeOtro, caso.deOtroALoSumo) << "sections moved off with no leader nearer another member, " << nombre;
    }
    if (caso.masAllaALoSumo >= 0) {
      EXPECT_LE(f.masAllaDeOtro, caso.masAllaALoSumo) << "sections carried with no leader past another member, " << nombre;
    }
  }
}

// The column loads of the case chosen, P topmost, growing with the zoom; the springs hang under
// their joints, 35 S pixels tall and 20 S wide, seen level from the front.
TEST_F(DibujoFijo, CargasDeColumnaPorCasoYResortes) {
  auto& m = ModeloLosaF;
  m.Columnas[1].FijarCarga(3, {7, 8, 9});
  m.Columnas[1].NJunta = 2;  // at the middle, in the picture at every zoom
  e.VerCargasColumnas = 1;
  e.CasoCargasColumnas = 3;
  // Alone, or among every other label near the joint: one stack, P on top, each line as far
  // below the one before, all three from one left edge.
  for (const bool todas : {false, true}) {
    const uint8_t si = todas ? 1 : 0;
    e.NumerarJuntas = todas ? -1 : 0;
    e.NumerarMiembrosX = e.NumerarMiembrosY = e.LongitudMiembrosX = e.LongitudMiembrosY = si;
    e.DimensionMiembrosX = e.DimensionMiembrosY = si;
    e.NumeracionLineas = todas ? -1 : 0;
    Dibujar();
    const EtiquetaColocada* p = Etiqueta(QStringLiteral("P= 7.000 tf"));
    const EtiquetaColocada* mx = Etiqueta(QStringLiteral("Mx= 8.000 tf-m"));
    const EtiquetaColocada* my = Etiqueta(QStringLiteral("My= 9.000 tf-m"));
    ASSERT_TRUE(p && mx && my) << todas;
    EXPECT_LT(p->caja.top(), mx->caja.top()) << todas;
    EXPECT_EQ(mx->caja.top() - p->caja.top(), my->caja.top() - mx->caja.top()) << todas;
    EXPECT_EQ(mx->caja.top() - p->caja.top(), p->caja.height() + 2) << todas << ": th + 2 S apart";
    EXPECT_EQ(p->caja.left(), mx->caja.left()) << todas;
    EXPECT_EQ(p->caja.left(), my->caja.left()) << todas;
  }
  e.NumerarJuntas = 0;
  e.NumerarMiembrosX = e.NumerarMiembrosY = e.LongitudMiembrosX = e.LongitudMiembrosY = 0;
  e.DimensionMiembrosX = e.DimensionMiembrosY = 0;
  e.NumeracionLineas = 0;
  Dibujar();
  const int alto = Etiqueta(QStringLiteral("P= 7.000 tf"))->caja.height();
  FactorZoom = 2;
  Dibujar();
  ASSERT_TRUE(Etiqueta(QStringLiteral("P= 7.000 tf")));
  EXPECT_NEAR(Etiqueta(QStringLiteral("P= 7.000 tf"))->caja.height(), 2 * alto, 3) << "8 S points";

  e.VerCargasColumnas = 0;
  e.VerResortes = -1;
  m.AnguloVista1 = 0;
  m.AnguloVista2 = 0;
  e.RecalcularEscala = 1;
  FactorZoom = 1;
  Dibujar();
  FactorZoom = 2;
  Dibujar();
  ASSERT_DOUBLE_EQ(e.FactorTamano, 2);
  const QPoint j = PixelJunta(e, 2);  // joint 2 on the centre line, joint 5 behind it
  // Below the axis bubbles on the joints' row.
  QRect negro;
  for (int y = j.y() + 15; y < j.y() + 90; ++y)
    for (int x = j.x() - 30; x <= j.x() + 30; ++x)
      if (En({x, y}) == QColor(0, 0, 0)) negro |= QRect(x, y, 1, 1);
  EXPECT_EQ(negro.bottom() - j.y(), 70);
  EXPECT_EQ(negro.width(), 40 + 3) << "40 between the outer strokes' centres, strokes round(S) = 2 pixels wide";
  m.AnguloVista1 = -90;
}

// With nothing in their way (joint 3's stub leans away from the mat's left and lower edges) every
// axis bubble stands 30·S pixels back from its line's start: in plan the bubbles of the lines in
// X share one column, those of the lines in Y one row, at any size.
TEST_F(DibujoFijo, BurbujasDeEjesEnSuLugar) {
  QStringList ejesX, ejesY;
  for (const auto& n : ModeloLosaF.EjesX)
    if (!n.trimmed().isEmpty()) ejesX << n.trimmed();
  for (const auto& n : ModeloLosaF.EjesY)
    if (!n.trimmed().isEmpty()) ejesY << n.trimmed();
  for (const QSize tamano : {kVentana, QSize(900, 600), QSize(1400, 900)}) {
    s.Redimensionar(tamano.width(), tamano.height());
    e.RecalcularEscala = 1;
    Dibujar();
    std::set<int> columnas, filas;
    for (const auto& et : s.Etiquetas()) {
      if (ejesX.contains(et.texto)) columnas.insert(et.caja.center().x());
      if (ejesY.contains(et.texto)) filas.insert(et.caja.center().y());
    }
    for (const auto& et : s.Etiquetas())
      if (ejesX.contains(et.texto) || ejesY.contains(et.texto)) {
        EXPECT_EQ(et.colocado, et.pedido) << et.texto.toStdString();
      }
    EXPECT_EQ(columnas.size(), 1) << tamano.width();
    EXPECT_EQ(filas.size(), 1) << tamano.width();
    if (columnas.size() != 1) continue;
    // Joint 1 starts the first line in X.
    EXPECT_NEAR(PixelJunta(e, 1).x() - *columnas.begin(), 30 * e.FactorTamano, 1) << tamano.width();
  }
}

// The sample mat LF-1 (a column at every axis crossing) on the window's picture, in its three
// views: a bubble that a column stub, a member or another bubble would cross at its place steps
// back along its own line, away from the mat, to a place clear of them; the others stay at their
// place; no two bubbles overlap.
TEST_F(DibujoFijo, BurbujasDelEjemploLibresDeTramosMiembrosYBurbujas) {
  LosaDelEjemplo(QStringLiteral("LF-1"));
  auto& m = ModeloLosaF;
  InicializarValoresLosaF(m, e);
  ASSERT_GT(m.NColumnas, 0);
  const struct {
    const char* vista;
    double a1, a2;
  } vistas[] = {{"planta", -90, 0}, {"lateral", -25, 45}, {"frontal", -25, 0}};
  for (const auto& v : vistas) {
    m.AnguloVista1 = v.a1;
    m.AnguloVista2 = v.a2;
    e.RecalcularEscala = e.RecalcularVista = 1;
    Dibujar();
    const double S = e.FactorTamano, a1 = v.a1 * 3.141592654 / 180.0, a2 = v.a2 * 3.141592654 / 180.0;
    const auto pixel = [&](double x, double y, double z) {
      double pu, pv;
      ProyectarPunto(e, x, z, y, a1, a2, pu, pv);
      return PixelDe(e, pu, pv);
    };
    // What the drawing draws: each column's stub from its joint 60·S pixels up, every member.
    std::vector<ObstaculoEtiqueta> dibujado;
    for (int32_t k = 1; k <= m.NColumnas; ++k) {
      const auto j = static_cast<size_t>(m.Columnas[static_cast<size_t>(k)].NJunta);
      dibujado.push_back({QLineF(PixelJunta(e, int32_t(j)), pixel(m.XC[j], m.YC[j], m.ZC[j] + 60 * S / e.EscalaPantalla)),
                          std::nearbyint(6 * S)});
    }
    for (int32_t k = 1; k <= m.NMiembros; ++k)
      dibujado.push_back({QLineF(PixelJunta(e, m.I9[size_t(k)]), PixelJunta(e, m.J9[size_t(k)])), std::nearbyint(7 * S)});
    struct Burbuja {
      const EtiquetaColocada* et;
      QPoint inicio;  // the line's start
    };
    std::vector<Burbuja> burbujas;
    for (int pasada = 0; pasada < 2; ++pasada) {
      const bool enX = pasada == 0;
      const auto& ejes = enX ? m.EjesX : m.EjesY;
      const auto& lineas = enX ? m.LineasRXC : m.LineasRYC;
      for (size_t i = 1; i < ejes.size() && i < lineas.size(); ++i) {
        if (ejes[i].trimmed().isEmpty()) continue;
        const QPoint inicio = pixel(lineas[i].x, lineas[i].Y, lineas[i].Z);
        const EtiquetaColocada* et = EtiquetaCerca(ejes[i].trimmed(), inicio);
        for (const auto& o : s.Etiquetas())  // the bubble may stand further than 30 pixels back
          if (!et && o.texto == ejes[i].trimmed()) et = &o;
        ASSERT_TRUE(et) << v.vista << " " << ejes[i].toStdString();
        burbujas.push_back({et, inicio});
      }
    }
    ASSERT_EQ(burbujas.size(), 7u) << v.vista;  // A, B, C and 1 to 4
    const auto cruzada = [&](const QRect& caja, const EtiquetaColocada* propia) {
      for (const auto& o : dibujado)
        if (CruzaCaja(o, caja)) return true;
      for (const Burbuja& b : burbujas)
        if (b.et != propia && b.et->caja.intersects(caja)) return true;
      return false;
    };
    int apartadas = 0;
    for (const Burbuja& b : burbujas) {
      const EtiquetaColocada& et = *b.et;
      const std::string nombre = std::string(v.vista) + " " + et.texto.toStdString();
      EXPECT_FALSE(cruzada(et.caja, &et)) << nombre << " crossed where it stands";
      if (et.colocado == et.pedido) continue;
      ++apartadas;
      EXPECT_TRUE(cruzada(et.caja.translated(et.pedido - et.colocado), &et)) << nombre << " left a clear place";
      // Further back on its own line: the same direction from the line's start, further away.
      const QPointF atras = QPointF(et.pedido - b.inicio), paso = QPointF(et.colocado - et.pedido);
      EXPECT_GT(QPointF::dotProduct(atras, paso), 0) << nombre;
      EXPECT_LE(std::abs(atras.x() * paso.y() - atras.y() * paso.x()) / std::hypot(atras.x(), atras.y()), 1.5) << nombre;
    }
    if (std::string(v.vista) == "planta") {
      EXPECT_GT(apartadas, 0) << "the stubs lean over the axes' ends in plan";
    }
  }
}

// The work of the bubbles' search on a mat of 10,000 joints (19,800 members, 200 named axes) on a
// 1,600 x 1,000 picture, in plan, in 3-D and zoomed in with a pan: the bubbles crowd each other
// and most step back many places, and each place tried is tested against the few members near
// it, never against the whole mat. A count, not a time: a search that falls back to every member
// fails here on any machine.
TEST(BurbujasDeUnaLosaGrande, CadaLugarSePruebaSoloContraLosMiembrosCercanos) {
  DatosGridLosaF d;
  for (int i = 1; i <= 100; ++i) {
    d.EjesX.push_back(QString::number(i));
    d.EjesY.push_back(QString::number(i));
    if (i == 100) break;
    d.TramosX.push_back(1.0);
    d.TramosY.push_back(1.0);
    d.JuntasX.push_back(0);
    d.JuntasY.push_back(0);
  }
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = QStringLiteral("LF-G");
  GenerarGrid(d);
  CentrarCoordenadas();
  OpcionCuadricula = -1;
  const struct {
    const char* vista;
    double a1, a2, zoom, panX;
  } vistas[] = {{"planta", -90, 0, 1, 0}, {"3D", -25, 45, 1, 0}, {"planta ampliada", -90, 0, 2.5, 300}};
  for (const auto& v : vistas) {
    EstadoGraficoLosaFT e;
    Superficie s{1600, 1000};
    InicializarValoresLosaF(ModeloLosaF, e);
    ModeloLosaF.AnguloVista1 = v.a1;
    ModeloLosaF.AnguloVista2 = v.a2;
    FactorZoom = v.zoom;
    DesplazamientoX = static_cast<float>(v.panX);
    e.RecalcularVista = e.RecalcularEscala = 1;
    DibujarLosa(s, ModeloLosaF, e, QStringLiteral("Losa grande"));
    FactorZoom = 1;
    DesplazamientoX = 0;
    const TrabajoBurbujasLosaF t = UltimoTrabajoBurbujas();
    EXPECT_EQ(t.burbujas, 200) << v.vista;
    EXPECT_GT(t.lugares, 10 * t.burbujas) << v.vista << ": the bubbles stand crowded and step back";
    EXPECT_LE(t.pruebasMiembros, 3 * t.lugares / 2) << v.vista << ": " << t.lugares << " places tried";
  }
  ModeloLosaF.AnguloVista1 = -90;
  ModeloLosaF.AnguloVista2 = 0;
}
