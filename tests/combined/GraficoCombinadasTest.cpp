// The views of the combined footing drawn off-screen: the Part's pixel positions of the layout,
// the guard, and no label over another label, a body edge or a dimension line.
#include <gtest/gtest.h>

#include <map>

#include <QFile>
#include <QImage>

#include "Apoyo.h"
#include "core/engine/Caminos.h"
#include "combined/engine/TablasCombinada.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/db/BaseDatos.h"
#include "support/Soporte.h"

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/GraficoCombinadas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;

namespace {

class GraficoCombinadas : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosGeneralesDiseno = DatosGeneralesDisenoT{};
    DatosGeneralesDiseno.FactorB = 1.1;
    DatosCombinadaT c = prueba::DosColumnas(4.0, 0.30, 0.30, 50, 75, 100, 150);
    c.M1 = 2.5;
    c.Titulo = QStringLiteral("ZAPATA COMBINADA EJES A-B");
    ASSERT_EQ(CalcularCombinada(c, DatosGeneralesDiseno, QStringLiteral("C-1")).estado, EstadoDiseno::Disenada);
    DatosCombinada = c;
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
    ModoExportacion = -1;
  }
  void TearDown() override { ModoExportacion = 0; }

  static const EtiquetaColocada* Buscar(const Superficie& sup, const QString& texto) {
    for (const auto& e : sup.Etiquetas())
      if (e.texto == texto) return &e;
    return nullptr;
  }
};

TEST_F(GraficoCombinadas, GeometriaEnLasPosicionesDelDibujo) {
  Superficie sup(700, 800);
  DibujarGeometriaRectangular(sup);
  const DatosCombinadaT& c = DatosCombinada;
  // k: the width candidate 0.8 x 700 / 7 = 80 against the height 0.7 x 800 / (0.40 + 3.00 + 2.6).
  const double s = std::min(0.8 * 700 / (c.BX + 2), 0.7 * 800 / (c.H + c.BY + 2.6));
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, 1.0);
  const int x0 = 350;
  const int yB = RedondearPixel(400 - c.BY / 2 * s);
  const int yP = RedondearPixel(yB + (c.H / 2 + 0.9) * s);
  const int xL = RedondearPixel(x0 - c.BX / 2 * s);
  const int x1 = RedondearPixel(x0 - (c.BX / 2 - c.L1 - c.AX1 / 2) * s);

  const EtiquetaColocada* titulo = Buscar(sup, "GEOMETRÍA");
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->pedido, QPoint(xL, RedondearPixel(yP + (c.BY + 0.9) * s + 20)));
  const EtiquetaColocada* nombre = Buscar(sup, c.Titulo);
  ASSERT_NE(nombre, nullptr);
  EXPECT_EQ(nombre->pedido, QPoint(xL, RedondearPixel(yP + (c.BY + 0.9) * s)));
  const EtiquetaColocada* p1 = Buscar(sup, "P1 = 50.000 tf");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->pedido.x(), RedondearPixel(x1 + 15));
  ASSERT_NE(Buscar(sup, "M1 = 2.500 tf-m"), nullptr);
  ASSERT_NE(Buscar(sup, "P2 = 100.000 tf"), nullptr);
  const EtiquetaColocada* by = Buscar(sup, "3.00");
  ASSERT_NE(by, nullptr);
  EXPECT_EQ(by->angulo, 90);

  QImage img = sup.Imagen();
  // The footing in elevation is concrete, the column section hatched; outside, the blank sheet.
  EXPECT_EQ(ValorRGB(img.pixelColor(x0, RedondearPixel(yB - c.H / 2 * s))), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(3, 3)), RGB(255, 255, 255));
  EXPECT_EQ(ValorRGB(img.pixelColor(xL + 5, RedondearPixel(yB + (c.H / 2 + 0.3) * s))), ColorCotaDibujo);

  EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
}

TEST_F(GraficoCombinadas, GeometriaSinEtiquetasEncimadasEnVentanaYConZoom) {
  struct Caso {
    int ancho, alto;
    double zoom;
    float dx, dy;
  };
  const Caso casos[] = {{700, 800, 1.0, 0, 0}, {900, 560, 1.0, 0, 0}, {1300, 700, 1.0, 0, 0},
                        {900, 560, 1.6, -40, 25}, {900, 560, 0.6, 0, 0}};
  for (const auto& caso : casos) {
    FactorZoom = 1.0;
    Superficie sup(caso.ancho, caso.alto);
    DibujarGeometriaRectangular(sup);  // sets the base scale at zoom 1
    FactorZoom = caso.zoom;
    DesplazamientoX = caso.dx;
    DesplazamientoY = caso.dy;
    DibujarGeometriaRectangular(sup);
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
        << caso.ancho << "x" << caso.alto << " zoom " << caso.zoom << ": "
        << RevisarEtiquetas(sup).join('\n').toStdString();
    DesplazamientoX = DesplazamientoY = 0;
  }
}

TEST_F(GraficoCombinadas, SinCargasSoloLaHojaLimpia) {
  DatosCombinada.PU2 = 0;
  Superficie sup(300, 200);
  DibujarGeometriaRectangular(sup);
  EXPECT_TRUE(sup.Etiquetas().empty());
  const QImage img = sup.Imagen();
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(ValorRGB(img.pixelColor(x, y)), RGB(255, 255, 255));
}

TEST_F(GraficoCombinadas, FactorZoomNuloSeTomaComoUno) {
  FactorZoom = 0;
  Superficie sup(700, 800);
  DibujarGeometriaRectangular(sup);
  EXPECT_EQ(FactorZoom, 1.0);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
}

TEST_F(GraficoCombinadas, DiagramasEnLasPosicionesDelDibujo) {
  // 800 x 600 at zoom 1 with BX 5, H 0.6, BY 2: s = 75 px/m, x0 = 400, yB = 167, ends at 212 and
  // 588, shear axis 347, moment axis 490.
  DatosCombinada.H = 0.6;
  DatosCombinada.BY = 2.0;
  Superficie sup(800, 600);
  DibujarDiagramasRectangular(sup);
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / 75, 1e-12);
  const QImage img = sup.Imagen();
  EXPECT_EQ(ValorRGB(img.pixelColor(400, 347)), RGB(0, 0, 255));
  EXPECT_EQ(ValorRGB(img.pixelColor(400, 490)), RGB(255, 0, 0));
  EXPECT_EQ(ValorRGB(img.pixelColor(211, 150)), RGB(255, 255, 255));
  EXPECT_EQ(ValorRGB(img.pixelColor(222, 150)), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(578, 150)), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(590, 150)), RGB(255, 255, 255));
  // The span shear runs below the axis beside column 1 (V2 > 0), the span moment above it.
  const int x1 = RedondearPixel(400 - (2.5 - 0.3 - 0.2) * 75);
  EXPECT_EQ(ValorRGB(img.pixelColor(x1 + 4, 350)), RGB(165, 191, 235));
  const int xMax = RedondearPixel(x1 + DatosCombinada.XMMax * 75);
  EXPECT_EQ(ValorRGB(img.pixelColor(xMax + 6, 487)), RGB(247, 194, 187));
  ASSERT_NE(Buscar(sup, "SOLICITACIONES DE CORTES Y MOMENTOS (MAYORADOS)"), nullptr);
  ASSERT_NE(Buscar(sup, "Progr. (m)"), nullptr);
  EXPECT_EQ(Buscar(sup, "-1.425")->pedido, QPoint(RedondearPixel(x1 + 0.05 * 75), RedondearPixel(490 + 1.425 * 0.6 / 84.99 * 75)))
      << "the column moment beside its column";
}

TEST_F(GraficoCombinadas, DiagramasSinEtiquetasEncimadas) {
  struct Caso {
    int ancho, alto;
    double L1;
  };
  const Caso casos[] = {{700, 800, 0.30}, {900, 560, 0.30}, {1300, 700, 0.30}, {900, 560, 0.0}};
  for (const auto& caso : casos) {
    DatosCombinada.L1 = caso.L1;
    Superficie sup(caso.ancho, caso.alto);
    DibujarDiagramasRectangular(sup);
    EXPECT_FALSE(sup.Etiquetas().empty());
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
        << caso.ancho << "x" << caso.alto << ": " << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

TEST_F(GraficoCombinadas, DiagramasSinMomentosNiCortes) {
  // Ordinates all zero leave their diagram out instead of dividing by zero.
  DatosCombinada.V1 = DatosCombinada.V2 = DatosCombinada.V3 = DatosCombinada.V4 = 0;
  DatosCombinada.MM1 = DatosCombinada.MM2 = DatosCombinada.MMax = 0;
  Superficie sup(700, 800);
  DibujarDiagramasRectangular(sup);
  EXPECT_NE(Buscar(sup, "VU"), nullptr);
}

TEST_F(GraficoCombinadas, RefuerzoEnLasPosicionesDelDibujo) {
  // 800 x 600 at zoom 1 with BX 5, BY 2, H 0.6: s = 75, yB = 167, the band view from 437 to 520.
  DatosCombinadaT& c = DatosCombinada;
  c.H = 0.6;
  c.BY = 2.0;
  c.D = 0.5;
  c.AsT = 30;
  c.AS1 = 16;
  c.As3 = 12;
  c.B1 = 1.15;
  Superficie sup(800, 600);
  DibujarRefuerzoRectangular(sup);
  const QImage img = sup.Imagen();
  EXPECT_EQ(ValorRGB(img.pixelColor(330, 437)), RGB(0, 0, 0));
  EXPECT_EQ(ValorRGB(img.pixelColor(330, 520)), RGB(0, 0, 0));
  EXPECT_EQ(ValorRGB(img.pixelColor(330, 478)), ColorConcretoRefuerzo);
  // Steel per metre never below the minimum 0.002 x D x 10000 = 10 cm2/m.
  ASSERT_NE(Buscar(sup, "15.00 cm2/metro"), nullptr);
  int minimos = 0;
  for (const auto& e : sup.Etiquetas()) minimos += e.texto == "10.00 cm2/metro";
  EXPECT_EQ(minimos, 3) << "the minimum line and the bars under both columns (8.00 and 3.74 raised to it)";
  ASSERT_NE(Buscar(sup, " 10.43 cm2/metro"), nullptr);
  ASSERT_NE(Buscar(sup, " 5.00 cm2/metro"), nullptr);
  const EtiquetaColocada* titulo = Buscar(sup, "REFUERZO EN LA BASE DE LA FUNDACIÓN");
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->pedido.y(), RedondearPixel(167 + (0.3 + 5.6) * 75 + 20));
}

TEST_F(GraficoCombinadas, LaCadenaDeLasBandasSumaElLargoDeLaZapata) {
  // The designed footing, and one with no overhang at column 1: the band chain under the band
  // view (the lowest row of lengths) has no segment of 0 and adds up to the printed length.
  for (double L1 : {0.30, 0.0}) {
    DatosCombinadaT c = prueba::DosColumnas(4.0, L1, 0.30, 50, 75, 100, 150);
    c.Titulo = QStringLiteral("ZAPATA COMBINADA");
    ASSERT_EQ(CalcularCombinada(c, DatosGeneralesDiseno, QStringLiteral("C-1")).estado, EstadoDiseno::Disenada);
    DatosCombinada = c;
    Superficie sup(1000, 800);
    DibujarRefuerzoRectangular(sup);
    std::map<int, QStringList> filas;
    for (const auto& e : sup.Etiquetas()) {
      bool numero = false;
      e.texto.toDouble(&numero);
      if (numero && e.texto.contains('.')) filas[e.pedido.y()] << e.texto;
    }
    QStringList cadena;
    for (auto it = filas.rbegin(); it != filas.rend() && cadena.isEmpty(); ++it)
      if (it->second.size() >= 3) cadena = it->second;
    ASSERT_FALSE(cadena.isEmpty()) << L1;
    double suma = 0;
    for (const QString& t : cadena) {
      EXPECT_NE(t, "0.00") << L1;
      suma += t.toDouble();
    }
    EXPECT_NEAR(suma, Formato(c.BX, "0.00").toDouble(), 1e-9) << L1 << ": " << cadena.join(" + ").toStdString();
  }
}

TEST_F(GraficoCombinadas, RefuerzoSinEtiquetasEncimadas) {
  struct Caso {
    int ancho, alto;
    double L1, L2;
  };
  const Caso casos[] = {{700, 800, 0.30, 0.30}, {900, 700, 0.30, 0.30}, {1300, 900, 0.30, 0.30}, {900, 700, 0.0, 0.6}};
  for (const auto& caso : casos) {
    DatosCombinada.L1 = caso.L1;
    DatosCombinada.L2 = caso.L2;
    Superficie sup(caso.ancho, caso.alto);
    DibujarRefuerzoRectangular(sup);
    EXPECT_FALSE(sup.Etiquetas().empty());
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
        << caso.ancho << "x" << caso.alto << " L1 " << caso.L1 << ": " << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

// The three views of every rectangular combined footing of the shipped sample project, at the
// surface's size in the window on both screens, at the report picture's size and at print
// resolution: no two labels overlap and no line crosses a label.
TEST(GraficoCombinadaMuestra, EtiquetasSinChoquesEnElProyectoDeEjemplo) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-combinadas"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion cn;
  AbrirConexion(cn, proyecto);
  ASSERT_TRUE(LeerDatosGeneralesCombinada(cn));
  Registros lista;
  AbrirRecordset(cn, lista, QStringLiteral("SELECT * FROM ZapatasR ORDER BY Nombre"));
  ASSERT_GE(lista.cantidad(), 1);
  struct Tamano {
    const char* que;
    int ancho, alto, resolucion;
  };
  const Tamano tamanos[] = {{"ventana en 1280x800", 560, 520, 1},
                            {"ventana en 1920x1080", 1080, 760, 1},
                            {"imagen del reporte", 700, 800, 1},
                            {"reporte a resolución de impresión", 700, 800, ResolucionGraficosReporte}};
  void (*vistas[])(Superficie&) = {DibujarGeometriaRectangular, DibujarDiagramasRectangular, DibujarRefuerzoRectangular};
  ModoExportacion = -1;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    DatosCombinadaT c;
    ASSERT_TRUE(LeaCombinada(lista, c, DatosGeneralesDiseno.D8).isEmpty());
    ASSERT_EQ(CalcularCombinada(c, DatosGeneralesDiseno, c.Nombre).estado, EstadoDiseno::Disenada) << c.Nombre.toStdString();
    DatosCombinada = c;
    for (const Tamano& t : tamanos)
      for (int v = 0; v < 3; ++v) {
        Superficie sup(t.ancho, t.alto);
        sup.FijarResolucion(t.resolucion);
        vistas[v](sup);
        EXPECT_FALSE(sup.Etiquetas().empty());
        EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
            << c.Nombre.toStdString() << ", " << t.que << ", vista " << v << ": "
            << RevisarEtiquetas(sup).join('\n').toStdString();
      }
  }
  ModoExportacion = 0;
}

}  // namespace
