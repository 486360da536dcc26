#include <gtest/gtest.h>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "platform/drawing/Dibujo.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A 2 x 1 grid of 5 x 4 m cells, a column on joint 3, drawn in plan on 400 x 300 at zoom 1.
struct DibujoFijo : ::testing::Test {
  EstadoGraficoLosaFT e;
  Superficie s{400, 300};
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
};

}  // namespace

// The layers lie in their fixed order: springs under members, members under joints, joints
// under columns, selected members over members and selected joints over everything below them.
TEST_F(DibujoFijo, OrdenDeCapasYPosiciones) {
  Dibujar();
  // 10 x 4 m in 400 x 300: min(28, 52.5) = 28 px/m; joint 1 at (−5, −2) m.
  EXPECT_DOUBLE_EQ(e.EscalaBase, 28);
  EXPECT_EQ(PixelJunta(e, 1), QPoint(200 - 140, 150 + 56));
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
  for (const QSize tamano : {QSize(400, 300), QSize(900, 600), QSize(1400, 900)}) {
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
  EXPECT_DOUBLE_EQ(e.EscalaPantalla, 28 * 0.9);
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
