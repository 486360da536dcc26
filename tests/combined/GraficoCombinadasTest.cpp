// The views of the combined footing drawn off-screen: the layout's pixel positions,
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
  DibujarGeometriaRectangular(sup, DatosGeneralesDiseno);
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
    DibujarGeometriaRectangular(sup, DatosGeneralesDiseno);  // sets the base scale at zoom 1
    FactorZoom = caso.zoom;
    DesplazamientoX = caso.dx;
    DesplazamientoY = caso.dy;
    DibujarGeometriaRectangular(sup, DatosGeneralesDiseno);
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
        << caso.ancho << "x" << caso.alto << " zoom " << caso.zoom << ": "
        << RevisarEtiquetas(sup).join('\n').toStdString();
    DesplazamientoX = DesplazamientoY = 0;
  }
}

TEST_F(GraficoCombinadas, SinCargasSoloLaHojaLimpia) {
  DatosCombinada.PU2 = 0;
  Superficie sup(300, 200);
  DibujarGeometriaRectangular(sup, DatosGeneralesDiseno);
  EXPECT_TRUE(sup.Etiquetas().empty());
  const QImage img = sup.Imagen();
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(ValorRGB(img.pixelColor(x, y)), RGB(255, 255, 255));
}

TEST_F(GraficoCombinadas, FactorZoomNuloSeTomaComoUno) {
  FactorZoom = 0;
  Superficie sup(700, 800);
  DibujarGeometriaRectangular(sup, DatosGeneralesDiseno);
  EXPECT_EQ(FactorZoom, 1.0);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
}

TEST_F(GraficoCombinadas, DiagramasEnLasPosicionesDelDibujo) {
  // The designed footing on 800 x 600 at zoom 1: s the smaller of 0.75 x 800 / (BX + 1) and
  // 0.65 x 600 / (H + BY + 2.6), x0 = 400, yB = 300 - 600 / 4.5 rounded, the shear axis H/2 + 2.1 m
  // and the moment axis H/2 + 4.0 m under yB; the largest ordinate 0.6 m.
  const DatosCombinadaT& c = DatosCombinada;
  Superficie sup(800, 600);
  DibujarDiagramasRectangular(sup, DatosGeneralesDiseno);
  const double s = std::min(0.75 * 800 / (c.BX + 1), 0.65 * 600 / (c.H + c.BY + 2.6));
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
  const int yB = RedondearPixel(300 - 600 / 4.5);
  const int yV = RedondearPixel(yB + (c.H / 2 + 2.1) * s), yM = RedondearPixel(yB + (c.H / 2 + 4.0) * s);
  const int xL = RedondearPixel(400 - c.BX / 2 * s), xR = RedondearPixel(400 + c.BX / 2 * s);
  const int yMedio = RedondearPixel(yB - c.H / 2 * s);
  const QImage img = sup.Imagen();
  EXPECT_EQ(ValorRGB(img.pixelColor(400, yV)), RGB(0, 0, 255));
  EXPECT_EQ(ValorRGB(img.pixelColor(400, yM)), RGB(255, 0, 0));
  EXPECT_EQ(ValorRGB(img.pixelColor(xL - 2, yMedio)), RGB(255, 255, 255));
  EXPECT_EQ(ValorRGB(img.pixelColor(xL + 8, yMedio)), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(xR - 8, yMedio)), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(xR + 2, yMedio)), RGB(255, 255, 255));
  // The span shear runs below the axis beside column 1 (V2 > 0), the span moment above it.
  ASSERT_GT(c.V2, 0.0);
  const double x1 = 400 - (c.BX / 2 - c.L1 - c.AX1 / 2) * s;
  EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(x1) + 4, yV + 3)), RGB(165, 191, 235));
  const int xMax = RedondearPixel(RedondearPixel(x1) + c.XMMax * s);
  EXPECT_EQ(ValorRGB(img.pixelColor(xMax + 6, yM - 3)), RGB(247, 194, 187));
  ASSERT_NE(Buscar(sup, "SOLICITACIONES DE CORTES Y MOMENTOS (MAYORADOS)"), nullptr);
  ASSERT_NE(Buscar(sup, "Progr. (m)"), nullptr);
  const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
  const EtiquetaColocada* m1 = Buscar(sup, "-" + Formato(c.MM1, "0.000"));
  ASSERT_NE(m1, nullptr);
  EXPECT_EQ(m1->pedido, QPoint(RedondearPixel(x1 + 0.05 * s), RedondearPixel(yM + c.MM1 * 0.6 / Mmax * s)))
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
    DibujarDiagramasRectangular(sup, DatosGeneralesDiseno);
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
  DibujarDiagramasRectangular(sup, DatosGeneralesDiseno);
  EXPECT_NE(Buscar(sup, "VU (tf)"), nullptr);
  EXPECT_NE(Buscar(sup, "Mu (tf·m)"), nullptr) << "each axis names its unit, as every combined diagram does";
}

TEST_F(GraficoCombinadas, RefuerzoEnLasPosicionesDelDibujo) {
  // The designed footing on 800 x 600 at zoom 1, with the diagrams' scale: the band view's upper
  // face H/2 + 3.9 - H and its lower face H/2 + 4.4 m under yB.
  const DatosCombinadaT& c = DatosCombinada;
  Superficie sup(800, 600);
  DibujarRefuerzoRectangular(sup, DatosGeneralesDiseno);
  const double s = std::min(0.75 * 800 / (c.BX + 1), 0.65 * 600 / (c.H + c.BY + 2.6));
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
  const int yB = RedondearPixel(300 - 600 / 4.5);
  const int yU = RedondearPixel(yB + (c.H / 2 + 3.9 - c.H) * s), yD = RedondearPixel(yB + (c.H / 2 + 4.4) * s);
  // A quarter of the span from column 1's axis: clear of the columns, the bands' edges and the bars.
  const int x = RedondearPixel(400 + (c.L1 + c.AX1 / 2 + c.S / 4 - c.BX / 2) * s);
  const QImage img = sup.Imagen();
  EXPECT_EQ(ValorRGB(img.pixelColor(x, yU)), RGB(0, 0, 0));
  EXPECT_EQ(ValorRGB(img.pixelColor(x, yD)), RGB(0, 0, 0));
  EXPECT_EQ(ValorRGB(img.pixelColor(x, (yU + yD) / 2)), ColorConcretoRefuerzo);
  // Steel per metre never below the minimum 0.002 x D x 10000.
  const double Am = 0.002 * c.D * 10000;
  auto porMetro = [&](double area, double ancho) {
    return Formato(std::max(area / ancho, Am), "0.00") + " cm2/metro";
  };
  const QString minimo = Formato(Am, "0.00") + " cm2/metro";
  ASSERT_NE(Buscar(sup, porMetro(c.AsT, c.BY)), nullptr);
  int minimos = 0;
  for (const auto& e : sup.Etiquetas()) minimos += e.texto == minimo;
  EXPECT_EQ(minimos, 1 + (porMetro(c.AS1, c.BY) == minimo) + (porMetro(c.AS2, c.BY) == minimo))
      << "the minimum line, and the bars under the columns that the minimum governs";
  ASSERT_NE(Buscar(sup, " " + porMetro(c.As3, c.B1)), nullptr);
  ASSERT_NE(Buscar(sup, " " + Formato(Am / 2, "0.00") + " cm2/metro"), nullptr);
  const EtiquetaColocada* titulo = Buscar(sup, "REFUERZO EN LA BASE DE LA FUNDACIÓN");
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->pedido.y(), RedondearPixel(yB + (c.H / 2 + 5.6) * s + 20));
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
    DibujarRefuerzoRectangular(sup, DatosGeneralesDiseno);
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
    DibujarRefuerzoRectangular(sup, DatosGeneralesDiseno);
    EXPECT_FALSE(sup.Etiquetas().empty());
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
        << caso.ancho << "x" << caso.alto << " L1 " << caso.L1 << ": " << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

// A copy of the shipped sample project, its design data read, and its rectangular combined
// footings (those `donde` keeps) in name order.
void AbrirMuestra(Conexion& cn, Registros& lista, const QString& donde) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-combinadas"));
  ASSERT_FALSE(proyecto.isEmpty());
  AbrirConexion(cn, proyecto);
  ASSERT_TRUE(LeerDatosGeneralesCombinada(cn));
  AbrirRecordset(cn, lista, QStringLiteral("SELECT * FROM ZapatasR ") + donde + QStringLiteral("ORDER BY Nombre"));
}

// The three views of every rectangular combined footing of the shipped sample project, at the
// surface's size in the window on both screens, at the report picture's size and at print
// resolution: no two labels overlap and no line crosses a label.
TEST(GraficoCombinadaMuestra, EtiquetasSinChoquesEnElProyectoDeEjemplo) {
  Conexion cn;
  Registros lista;
  ASSERT_NO_FATAL_FAILURE(AbrirMuestra(cn, lista, QString()));
  ASSERT_GE(lista.cantidad(), 1);
  struct Tamano {
    const char* que;
    int ancho, alto, resolucion;
  };
  const Tamano tamanos[] = {{"ventana en 1280x800", 560, 520, 1},
                            {"ventana en 1280x800, dibujo ancho", 702, 680, 1},
                            {"ventana en 1920x1080", 1080, 760, 1},
                            {"imagen del reporte", 700, 800, 1},
                            {"reporte a resolución de impresión", 700, 800, ResolucionGraficosReporte}};
  void (*vistas[])(Superficie&, const DatosGeneralesDisenoT&) = {
      DibujarGeometriaRectangular, DibujarDiagramasRectangular, DibujarRefuerzoRectangular};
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
        vistas[v](sup, DatosGeneralesDiseno);
        EXPECT_FALSE(sup.Etiquetas().empty());
        EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty())
            << c.Nombre.toStdString() << ", " << t.que << ", vista " << v << ": "
            << RevisarEtiquetas(sup).join('\n').toStdString();
        // Two labels on one line keep a gap: boxes that merely touch print as one word (ZC-1's
        // " 12.00 cm2/metro" ran into the band chain's "0.16").
        const auto& e = sup.Etiquetas();
        for (size_t i = 0; i < e.size(); ++i)
          for (size_t j = i + 1; j < e.size(); ++j) {
            const QRect &a = e[i].caja, &b = e[j].caja;
            if (e[i].angulo != 0 || e[j].angulo != 0 || a.bottom() < b.top() || b.bottom() < a.top()) continue;
            const int hueco = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
            EXPECT_GE(hueco, 2) << c.Nombre.toStdString() << ", " << t.que << ", vista " << v << ": \""
                                << e[i].texto.toStdString() << "\" and \"" << e[j].texto.toStdString() << "\"";
          }
      }
  }
  ModoExportacion = 0;
}

// ZC-1's band steel labels stand above the band chain's line, on every surface, so that neither they
// nor their leaders from the bars above reach the chain's row (the second one used to be pushed
// under the chain at 1080x760, its leader across the line).
TEST(GraficoCombinadaMuestra, EtiquetasDeLaBandaSobreLaCadena) {
  Conexion cn;
  Registros lista;
  ASSERT_NO_FATAL_FAILURE(AbrirMuestra(cn, lista, QStringLiteral("WHERE Nombre = 'ZC-1' ")));
  ASSERT_FALSE(lista.eof());
  DatosCombinadaT c;
  ASSERT_TRUE(LeaCombinada(lista, c, DatosGeneralesDiseno.D8).isEmpty());
  ASSERT_EQ(CalcularCombinada(c, DatosGeneralesDiseno, c.Nombre).estado, EstadoDiseno::Disenada);
  ASSERT_GT(c.L2, 0.0);  // the overhang whose short end station crowds the label
  DatosCombinada = c;
  ModoExportacion = -1;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  const QSize tamanos[] = {{560, 520}, {702, 680}, {1080, 760}, {700, 800}, {1300, 900}};
  for (const QSize& t : tamanos) {
    Superficie sup(t.width(), t.height());
    DibujarRefuerzoRectangular(sup, DatosGeneralesDiseno);
    const QString que = QStringLiteral("%1x%2").arg(t.width()).arg(t.height());
    // The chain's texts: the lowest row of three or more lengths; its line: the lowest long
    // horizontal line above them.
    std::map<int, int> filas;
    for (const auto& e : sup.Etiquetas())
      if (e.angulo == 0 && e.texto.size() == 4 && e.texto[1] == '.') ++filas[e.pedido.y()];
    int filaCadena = -1;
    for (const auto& [y, n] : filas)
      if (n >= 3) filaCadena = y;
    ASSERT_GE(filaCadena, 0) << que.toStdString();
    double lineaCadena = -1;
    for (const ObstaculoEtiqueta& o : sup.Obstaculos())
      if (o.linea.dy() == 0 && std::abs(o.linea.dx()) > 50 && o.linea.y1() < filaCadena)
        lineaCadena = std::max(lineaCadena, o.linea.y1());
    ASSERT_GT(lineaCadena, 0) << que.toStdString();
    int banda = 0;
    for (const auto& e : sup.Etiquetas()) {
      if (!e.texto.startsWith(' ') || !e.texto.endsWith("cm2/metro") || e.caja.top() < filaCadena - 4 * e.caja.height())
        continue;
      ++banda;
      EXPECT_LT(e.caja.bottom(), lineaCadena) << que.toStdString() << ": \"" << e.texto.toStdString() << "\" at "
                                              << e.caja.top() << ", chain line at " << lineaCadena;
      EXPECT_TRUE(sup.Imagen().rect().contains(e.caja)) << que.toStdString() << e.texto.toStdString();
    }
    EXPECT_EQ(banda, 2) << que.toStdString();
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << que.toStdString() << RevisarEtiquetas(sup).join('\n').toStdString();
  }
  ModoExportacion = 0;
}

}  // namespace

namespace {

// The band chain's stations at zoom z and how far each one's arrowheads stand from it: the chain
// is the lowest long red row, its stations the red ticks under it, and a head's tip lies where
// its red span narrows to the line (a head pointing left at t is red from t - k to t + k rows
// high in column t + k).
struct PuntasCadena {
  int x, izquierda, derecha;  // -1: no head on that side
};

std::vector<PuntasCadena> PuntasDeLaCadena(const QImage& img) {
  const auto rojo = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && ValorRGB(img.pixelColor(x, y)) == ColorCotaDibujo;
  };
  int yCadena = -1;
  for (int y = 0; y < img.height(); ++y) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x) n += rojo(x, y);
    if (n > img.width() / 4) yCadena = y;
  }
  std::vector<PuntasCadena> r;
  if (yCadena < 0) return r;
  const auto alto = [&](int x) {  // half the height of the red run through the line in column x
    int k = 0;
    while (rojo(x, yCadena - k - 1) && rojo(x, yCadena + k + 1)) ++k;
    return k;
  };
  for (int x = 0; x < img.width(); ++x) {
    if (!rojo(x, yCadena + 10) || !rojo(x, yCadena - 10)) continue;
    const int c = 5;
    const int izq = alto(x + c), der = alto(x - c);
    r.push_back({x, izq > 0 ? c - izq : -1, der > 0 ? c - der : -1});
  }
  return r;
}

}  // namespace

// At zoom 2 the band chain's arrowheads stand z pixels from their station, but one pixel at the
// footing's ends, at band 2's inner edge and at band 1's edge when column 1 has no overhang.
TEST_F(GraficoCombinadas, PuntasDeLaCadenaDeLasBandasConZoom) {
  struct Caso {
    double L1, L2;
    std::vector<std::pair<int, int>> puntas;  // each station's left and right head offsets, left to right
  };
  const Caso casos[] = {
      // Both overhangs longer than 0.75 D: each band has its outer and its inner station.
      {0.60, 0.60, {{1, -1}, {2, 2}, {2, 2}, {1, 1}, {2, 2}, {-1, 1}}},
      // No overhang at column 1: band 1's edge; band 2 reaches the end, so no outer station.
      {0.0, 0.30, {{1, -1}, {1, 1}, {1, 1}, {-1, 1}}},
  };
  for (const Caso& caso : casos) {
    DatosCombinadaT c = prueba::DosColumnas(4.0, caso.L1, caso.L2, 50, 75, 100, 150);
    c.Titulo = QStringLiteral("ZAPATA COMBINADA");
    ASSERT_EQ(CalcularCombinada(c, DatosGeneralesDiseno, QStringLiteral("C-1")).estado, EstadoDiseno::Disenada);
    DatosCombinada = c;
    FactorZoom = 1.0;
    {
      Superficie fija(1000, 500);
      DibujarRefuerzoRectangular(fija, DatosGeneralesDiseno);
    }
    FactorZoom = 2.0;
    DesplazamientoY = -400;  // the band view, under the elevation, into sight
    Superficie sup(1000, 500);
    DibujarRefuerzoRectangular(sup, DatosGeneralesDiseno);
    FactorZoom = 1.0;
    DesplazamientoY = 0;
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 2.0) << caso.L1;
    const std::vector<PuntasCadena> vistas = PuntasDeLaCadena(sup.Imagen());
    std::vector<std::pair<int, int>> puntas;
    QStringList texto;
    for (const PuntasCadena& p : vistas) {
      puntas.push_back({p.izquierda, p.derecha});
      texto << QStringLiteral("%1:(%2,%3)").arg(p.x).arg(p.izquierda).arg(p.derecha);
    }
    EXPECT_EQ(puntas, caso.puntas) << "L1 " << caso.L1 << ": " << texto.join(' ').toStdString();
  }
}
