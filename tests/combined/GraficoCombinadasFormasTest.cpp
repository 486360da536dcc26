// The views of the trapezoidal, two-rectangle and strap-beam footings drawn off-screen and on
// screen: the frame's pixel positions, the guard, and no label over another label, a body edge,
// a bar or a dimension line, at several sizes and zooms.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "Apoyo.h"
#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaCantilever.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/GraficoCombinadasFormas.h"
#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/EstadoZoom.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "ZapatasCombinadasPrueba.h"

using namespace cimbra;

namespace {

// The sample's title and short ones, which leave room beside them for a value to slip in.
const QString TitulosTrapecio[] = {QStringLiteral("ZAPATA TRAPEZOIDAL EJES A-1 Y B-1"), QStringLiteral("EJES A-B"),
                                   QStringLiteral("ZT-1")};

// The drawings' trapezoid with its column loads times `cargas`, designed (deeper the heavier).
DatosCombinadaT TrapecioConCargas(double cargas, double L2 = 0.30, double L1 = 0.30) {
  DatosCombinadaT c = prueba::DosColumnas(4.0, L1, L2, 100 * cargas, 150 * cargas, 70 * cargas, 105 * cargas);
  c.M1 = 1.0;
  c.Titulo = TitulosTrapecio[0];
  EXPECT_EQ(CalcularCombinadaTrapezoidal(c, DatosGeneralesDiseno, "ZT-1").estado, EstadoDiseno::Disenada);
  return c;
}

DatosCombinadaT TrapecioDibujo() { return TrapecioConCargas(1); }

// The sheets the trapezoid's views are drawn on for the workbook (6750 x 7500 twips, off-screen),
// on the sheet and at print resolution, on screen and in the report.
struct HojaTrapecio {
  const char* nombre;
  int16_t exportacion;
  int ancho, alto, resolucion;
};
const HojaTrapecio kHojasTrapecio[] = {{"workbook", -1, PixelesDeTwips(6750), PixelesDeTwips(7500), 1},
                                       {"workbook, print resolution", -1, PixelesDeTwips(6750), PixelesDeTwips(7500),
                                        ResolucionGraficosReporte},
                                       {"screen", 0, 683, 647, 1},
                                       {"report", -1, 700, 800, 1}};

DatosCombinadaT DosRectangulosDibujo() {
  DatosCombinadaT c = prueba::DosRectangulosEjemplo();
  c.Titulo = QStringLiteral("ZAPATA DE DOS RECTANGULOS");
  c.Nombre = QStringLiteral("ZDR-1");
  EXPECT_EQ(CalcularCombinada2Rectangulos(c, DatosGeneralesDiseno, "ZDR-1").estado, EstadoDiseno::Disenada);
  return c;
}

DatosCombinadaT CantileverDibujo(bool solidaria) {
  DatosCombinadaT c = prueba::CantileverEjemplo(solidaria);
  c.Titulo = QStringLiteral("ZAPATA CONECTADA");
  EXPECT_EQ(CalcularCombinadaCantilever(c, DatosGeneralesDiseno, "ZV-1").estado, EstadoDiseno::Disenada);
  return c;
}

struct VistaPrueba {
  const char* nombre;
  DatosCombinadaT (*zapata)();
  void (*dibujar)(Superficie&, const DatosGeneralesDisenoT&);
  const char* vista;           // the view's name, always drawn
  std::vector<const char*> textos;
};

// A sheet a view is drawn on: on screen or off-screen (the drawing report), and its size.
struct HojaDibujoFormas {
  const char* nombre;
  int16_t exportacion;
  int ancho, alto;
};

// The two-rectangle diagrams and reinforcement on the report's sheet and on a wide screen.
const HojaDibujoFormas kHojasDosRectangulos[] = {{"off-screen", -1, 1050, 1200}, {"on screen, wide sheet", 0, 1400, 600}};

// The scale and the reference points of the two-rectangle diagrams and reinforcement on sheet `k`:
// the width takes 0.5 of it on screen and 0.7 off-screen, the height 0.68 and 0.65.
struct MarcoDosRectangulos {
  double s;
  int x0, yb;
};

MarcoDosRectangulos MarcoDiagramasDosRectangulos(const DatosCombinadaT& c, const HojaDibujoFormas& k) {
  const double W = k.ancho, H = k.alto;
  const double s = std::min(W * (k.exportacion ? 0.7 : 0.5) / (c.BX + 1),
                            H * (k.exportacion ? 0.65 : 0.68) / (c.H + std::max(c.BY1, c.BY2) + 3.3));
  return {s, RedondearPixel(W / 2), RedondearPixel(RedondearPixel(H / 2 + c.H / 4 * s) - H / 4.5)};
}

// A strap-beam footing with its beam cast with the footings or not, on a sheet of that size.
struct CasoCantileverDibujo {
  const char* nombre;
  bool solidaria;
  int ancho, alto;
};

const CasoCantileverDibujo kCasosCantilever[] = {{"cast with the footings, tall sheet", true, 1050, 1200},
                                                 {"cast with the footings, wide sheet", true, 1400, 600},
                                                 {"not cast with the footings", false, 1050, 1200}};

// The scale a strap-beam view must take on the sheet of `k`: `ancho` of its width over the
// footings' length plus 1 m, `alto` of its height over the beam's height plus 0.3 m, the wider
// footing and 3 m.
double EscalaCantileverEsperada(const DatosCombinadaT& c, const CasoCantileverDibujo& k, double ancho, double alto) {
  return std::min(ancho * k.ancho / (c.AX1 / 2 + c.S + c.BX2 / 2 + 1),
                  alto * k.alto / (c.HV + 0.3 + std::max(c.BY1, c.BY2) + 3));
}

DatosCombinadaT CantileverSolidaria() { return CantileverDibujo(true); }
DatosCombinadaT CantileverSuelta() { return CantileverDibujo(false); }

const std::vector<VistaPrueba>& Vistas() {
  static const std::vector<VistaPrueba> vistas = {
      {"trapezoid geometry", TrapecioDibujo, DibujarGeometriaTrapezoidal, "GEOMETRÍA", {"P1 = 100.000 tf", "M1 = 1.000 tf-m", "5.00"}},
      {"trapezoid diagrams", TrapecioDibujo, DibujarDiagramasTrapezoidal, "CORTES Y MOMENTOS (Mayorados)",
       {"VU (tf)", "Mu (tf·m)", "PU2 = 105.000 tf", "Progr. (m)"}},
      {"trapezoid reinforcement", TrapecioDibujo, DibujarRefuerzoTrapezoidal, "REFUERZO METÁLICO",
       {"PU1 = 150.000 tf", "MU2 = 0.000 tf-m", "4.00", "REFUERZO METÁLICO"}},
      {"two-rectangle geometry", DosRectangulosDibujo, DibujarGeometriaDosRectangulos, "GEOMETRÍA", {"5.05", "P2 = 80.000 tf"}},
      {"two-rectangle diagrams", DosRectangulosDibujo, DibujarDiagramasDosRectangulos, "CORTES Y MOMENTOS (Mayorados)",
       {"WU = 18.60 tf/m", "WU = 56.07 tf/m", "VU (tf)", "Mu (tf·m)", "Progr. (m)"}},
      {"two-rectangle reinforcement", DosRectangulosDibujo, DibujarRefuerzoDosRectangulos,
       "REFUERZO METÁLICO", {"E 3/8\"@24 2R", "Vista en Planta de la Viga (0.60 x 0.65)"}},
      {"strap-beam geometry", CantileverSolidaria, DibujarGeometriaCantilever, "GEOMETRÍA", {"Viga Cantilever", "Mín = 0.15"}},
      {"strap-beam geometry, beam not cast with the footings", CantileverSuelta, DibujarGeometriaCantilever, "GEOMETRÍA",
       {"Viga Cantilever", "5.00"}},
      {"strap-beam diagrams", CantileverSolidaria, DibujarDiagramasCantilever, "CORTES Y MOMENTOS (Mayorados)",
       {"Vu (tf)", "Mu (tf·m)", "PU1 = 77.100 tf"}},
      {"strap-beam diagrams, beam not cast with the footings", CantileverSuelta, DibujarDiagramasCantilever,
       "CORTES Y MOMENTOS (Mayorados)", {"Mu (tf·m)", "Vu (tf)"}},
      {"strap-beam reinforcement", CantileverSolidaria, DibujarRefuerzoCantilever, "REFUERZO METÁLICO",
       {"E 3/8\"@30 2R", "PU1 = 77.100 tf"}},
      {"strap-beam reinforcement, beam not cast with the footings", CantileverSuelta, DibujarRefuerzoCantilever,
       "REFUERZO METÁLICO", {"Viga Cantilever"}},
  };
  return vistas;
}

class GraficoFormas : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosGeneralesDiseno = DatosGeneralesDisenoT{};
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
    ModoExportacion = -1;
  }
  void TearDown() override {
    ModoExportacion = 0;
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
  }
  static const EtiquetaColocada* Buscar(const Superficie& sup, const QString& texto) {
    for (const auto& e : sup.Etiquetas())
      if (e.texto == texto) return &e;
    return nullptr;
  }
  // Where the label `texto` was asked for; (-1, -1) when the view has none.
  static QPoint Pedido(const Superficie& sup, const QString& texto) {
    const EtiquetaColocada* e = Buscar(sup, texto);
    return e ? e->pedido : QPoint(-1, -1);
  }
  // The size of `texto` at `puntos` points.
  static QSize Mide(Superficie& sup, const QString& texto, double puntos = 8) {
    sup.FijarFontSize(puntos);
    return QSize(sup.TextWidth(texto), sup.TextHeight(texto));
  }
};

TEST_F(GraficoFormas, CadaVistaRotulaSinEncimarEnVariosTamanosYZooms) {
  struct Tamano {
    int ancho, alto;
    double zoom;
    float dx, dy;
    int16_t exportacion;
  };
  const Tamano tamanos[] = {{1050, 1200, 1.0, 0, 0, -1}, {900, 560, 1.0, 0, 0, 0}, {1300, 700, 1.0, 0, 0, 0},
                            {900, 560, 1.6, -40, 25, 0}, {900, 560, 0.6, 0, 0, 0}};
  for (const VistaPrueba& vista : Vistas()) {
    DatosCombinada = vista.zapata();
    for (const Tamano& t : tamanos) {
      SCOPED_TRACE(std::string(vista.nombre) + " " + std::to_string(t.ancho) + "x" + std::to_string(t.alto) +
                   " zoom " + std::to_string(t.zoom));
      ModoExportacion = t.exportacion;
      FactorZoom = 1.0;
      Superficie sup(t.ancho, t.alto);
      vista.dibujar(sup, DatosGeneralesDiseno);  // the base scale at zoom 1
      FactorZoom = t.zoom;
      DesplazamientoX = t.dx;
      DesplazamientoY = t.dy;
      vista.dibujar(sup, DatosGeneralesDiseno);
      EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
      EXPECT_NE(Buscar(sup, QString::fromUtf8(vista.vista)), nullptr);
      bool titulo = false;  // the title line may carry the footing's key after the title
      for (const auto& e : sup.Etiquetas()) titulo = titulo || e.texto.startsWith(DatosCombinada.Titulo);
      EXPECT_TRUE(titulo);
      for (const char* texto : vista.textos) EXPECT_NE(Buscar(sup, QString::fromUtf8(texto)), nullptr) << texto;
      DesplazamientoX = DesplazamientoY = 0;
    }
  }
}

// The strap-beam views draw the values of one analysis: the column loads of the elevation are the
// jumps of the strap's shear diagram (each column's factored load with half the strap's factored
// weight), and the diagram and the reinforcement print the analysis's shears, moment and steel.
TEST_F(GraficoFormas, CorreaDibujaLasCargasQueSuDiagramaEquilibra) {
  for (bool solidaria : {true, false}) {
    SCOPED_TRACE(solidaria ? "cast with the footings" : "not cast with the footings");
    DatosCombinada = CantileverDibujo(solidaria);
    const DatosCombinadaT& c = DatosCombinada;
    const auto dos = [](double v) { return Formato(v, QStringLiteral("0.00")); };
    const auto tres = [](double v) { return Formato(v, QStringLiteral("0.000")); };
    Superficie diagramas(1050, 1200);
    DibujarDiagramasCantilever(diagramas, DatosGeneralesDiseno);
    EXPECT_NE(Buscar(diagramas, "PU1 = " + tres(c.V1 + c.V2) + " tf"), nullptr) << "the shear jump at column 1";
    if (solidaria) {
      EXPECT_NE(Buscar(diagramas, "PU2 = " + tres(c.V3 + c.V4) + " tf"), nullptr) << "and at column 2";
    }
    QStringList valores{dos(c.V1), dos(c.V2), dos(c.MMax)};
    if (solidaria) valores << dos(c.V3) << dos(c.V4);
    for (const QString& v : valores) EXPECT_NE(Buscar(diagramas, v), nullptr) << v.toStdString();
    Superficie refuerzo(1050, 1200);
    DibujarRefuerzoCantilever(refuerzo, DatosGeneralesDiseno);
    EXPECT_NE(Buscar(refuerzo, dos(c.ASMax) + " cm2 (superior)"), nullptr);
    EXPECT_NE(Buscar(refuerzo, "PU1 = " + tres(c.V1 + c.V2) + " tf"), nullptr);
  }
}

TEST_F(GraficoFormas, SinCargasSoloLaHojaLimpia) {
  for (const VistaPrueba& vista : Vistas()) {
    DatosCombinada = vista.zapata();
    DatosCombinada.PU1 = 0;
    Superficie sup(300, 200);
    vista.dibujar(sup, DatosGeneralesDiseno);
    EXPECT_TRUE(sup.Etiquetas().empty()) << vista.nombre;
    const QImage img = sup.Imagen();
    for (int y = 0; y < img.height(); y += 9)
      for (int x = 0; x < img.width(); x += 9) ASSERT_EQ(ValorRGB(img.pixelColor(x, y)), RGB(255, 255, 255)) << vista.nombre;
  }
}

TEST_F(GraficoFormas, GeometriaTrapezoidalEnLasPosicionesDelMarco) {
  // Off-screen 1050 x 1200: sx = 0.8 x 1050 / 6 = 140 against sy = 0.8 x 1200 / (Bm + H + 2.8).
  DatosCombinada = TrapecioDibujo();
  const DatosCombinadaT& c = DatosCombinada;
  Superficie sup(1050, 1200);
  DibujarGeometriaTrapezoidal(sup, DatosGeneralesDiseno);
  const double Bm = std::max(c.BY1, c.BY2);
  const double s = std::min(0.8 * 1050 / (c.BX + 1), 0.8 * 1200 / (Bm + c.H + 0.8 + 2));
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
  const int X0 = 525;
  const int Y0 = RedondearPixel(600 + c.H / 2 * s);
  const int Ye = RedondearPixel(Y0 - 1200 / 4.5);
  const int Yp = RedondearPixel((c.H / 2 + 0.9) * s + Ye);
  const int xL = RedondearPixel(X0 - c.BX / 2 * s);
  const EtiquetaColocada* titulo = Buscar(sup, c.Titulo);
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->pedido, QPoint(xL, RedondearPixel((Bm + 0.85) * s + Yp)));
  const QImage img = sup.Imagen();
  // Concrete in the elevation above Ye and in the plan on its axis; white under the narrow end's corner.
  EXPECT_EQ(ValorRGB(img.pixelColor(X0, RedondearPixel(Ye - c.H / 2 * s))), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(X0, RedondearPixel(Yp + Bm / 2 * s))), ColorConcretoDibujo);
  EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(X0 + c.BX / 2 * s) - 3, Yp + 3)), RGB(255, 255, 255))
      << "end 2 is the narrower end";
  // Both ends of the plan are bevelled: pale inside end 1, dark inside end 2.
  const int yEje = RedondearPixel(Yp + Bm / 2 * s);
  EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(X0 - c.BX / 2 * s + 1), yEje)), RGB(196, 210, 213));
  EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(X0 + c.BX / 2 * s - 1), yEje)), RGB(116, 147, 152));
}

// The elevation's chain: its values under the line, the spacing's on the footing's centre even
// with the columns off centre; the thickness written level beside its dimension.
TEST_F(GraficoFormas, GeometriaTrapezoidalCadenaYEspesor) {
  DatosCombinadaT t = prueba::DosColumnas(4.0, 0.30, 0.90, 100, 150, 70, 105);
  t.Titulo = QStringLiteral("ZAPATA TRAPEZOIDAL");
  ASSERT_EQ(CalcularCombinadaTrapezoidal(t, DatosGeneralesDiseno, "ZT-2").estado, EstadoDiseno::Disenada);
  DatosCombinada = t;
  const DatosCombinadaT& c = DatosCombinada;
  Superficie sup(1050, 1200);
  DibujarGeometriaTrapezoidal(sup, DatosGeneralesDiseno);
  const double s = 1.0 / EscalaDibujo.EscalaBase;
  const int X0 = 525;
  const int Ye = RedondearPixel(RedondearPixel(600 + c.H / 2 * s) - 1200 / 4.5);
  const int yd = RedondearPixel(Ye + (c.H / 2 + 0.3) * s);
  const EtiquetaColocada* separacion = Buscar(sup, Formato(c.S, QStringLiteral("0.00")));
  ASSERT_NE(separacion, nullptr);
  const double anchoS = MedirTexto(sup, separacion->texto, 8, 1.0).w;
  EXPECT_EQ(separacion->pedido, QPoint(RedondearPixel(X0 - anchoS / 2.0), yd));
  const EtiquetaColocada* vuelo2 = Buscar(sup, Formato(c.L2 + c.AX2 / 2, QStringLiteral("0.00")));
  ASSERT_NE(vuelo2, nullptr);
  EXPECT_EQ(vuelo2->pedido.y(), yd) << "under the chain's line";
  const EtiquetaColocada* espesor = Buscar(sup, Formato(c.H, QStringLiteral("0.00")));
  ASSERT_NE(espesor, nullptr);
  EXPECT_EQ(espesor->angulo, 0) << "written level";
  EXPECT_EQ(espesor->pedido.x(),
            RedondearPixel(RedondearPixel(X0 + (c.BX / 2 + 0.3) * s) + MedirTexto(sup, espesor->texto, 8, 1.0).w / 2.0));
  // The plan's length under it: ticks from 0.2 to 0.8 m under the plan, the value's top on its line.
  const double Bm = std::max(c.BY1, c.BY2);
  const int Yp = RedondearPixel((c.H / 2 + 0.9) * s + Ye), yb = RedondearPixel(Yp + (Bm + 0.5) * s);
  const EtiquetaColocada* largo = Buscar(sup, Formato(c.BX, QStringLiteral("0.00")));
  ASSERT_NE(largo, nullptr);
  EXPECT_EQ(largo->pedido, QPoint(RedondearPixel(X0 - largo->caja.width() / 2.0), yb));
  const QImage img = sup.Imagen();
  const int xL = RedondearPixel(X0 - c.BX / 2 * s);
  const int t1 = RedondearPixel(Yp + (Bm + 0.2) * s), t2 = RedondearPixel(Yp + (Bm + 0.8) * s);
  EXPECT_EQ(ValorRGB(img.pixelColor(xL, t1)), RGB(255, 0, 0)) << "the tick's top";
  EXPECT_NE(ValorRGB(img.pixelColor(xL, t1 - 2)), RGB(255, 0, 0)) << "starts 0.2 m under the plan";
  EXPECT_EQ(ValorRGB(img.pixelColor(xL, t2 - 1)), RGB(255, 0, 0)) << "the tick's foot";
  EXPECT_NE(ValorRGB(img.pixelColor(xL, t2 + 1)), RGB(255, 0, 0)) << "ends 0.8 m under the plan";
  // The end widths reading up, centred on the plan's axis: end 1's ending 0.45 m out from the plan,
  // end 2's starting half its height past 0.3 m out, over its own line at 0.4 m, so placed clear.
  const EtiquetaColocada *ancho1 = nullptr, *ancho2 = nullptr;
  for (const EtiquetaColocada& e : sup.Etiquetas()) {
    if (e.angulo != 90) continue;
    if (e.texto == Formato(c.BY1, QStringLiteral("0.00")) && (!ancho1 || e.pedido.x() < ancho1->pedido.x())) ancho1 = &e;
    if (e.texto == Formato(c.BY2, QStringLiteral("0.00")) && (!ancho2 || e.pedido.x() > ancho2->pedido.x())) ancho2 = &e;
  }
  ASSERT_TRUE(ancho1 && ancho2);
  const int yEje = RedondearPixel(Yp + Bm / 2 * s);
  EXPECT_EQ(ancho1->pedido.x(), RedondearPixel(X0 - (c.BX / 2 + 0.45) * s) - ancho1->caja.width());
  EXPECT_NEAR(ancho1->pedido.y(), RedondearPixel(yEje + ancho1->caja.height() / 2.0), 1);
  EXPECT_EQ(ancho1->colocado, ancho1->pedido) << "end 1's place is clear";
  EXPECT_EQ(ancho2->pedido.x(), RedondearPixel(RedondearPixel(X0 + (c.BX / 2 + 0.3) * s) + ancho2->caja.width() / 2.0));
  EXPECT_NEAR(ancho2->pedido.y(), RedondearPixel(yEje + ancho2->caja.height() / 2.0), 1);
  const int linea2 = RedondearPixel(X0 + (c.BX / 2 + 0.4) * s);
  EXPECT_TRUE(ancho2->caja.right() < linea2 || ancho2->caja.left() > linea2) << "end 2's value off its line";
  EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
}

TEST_F(GraficoFormas, GeometriaDosRectangulosEnLasPosicionesDelMarco) {
  // On screen the width takes 0.6 of the surface, off-screen 0.7; the height 0.7 in both.
  const HojaDibujoFormas hojas[] = {{"off-screen, tall sheet", -1, 1050, 1200},
                                    {"on screen, wide sheet", 0, 1400, 600},
                                    {"on screen, tall sheet", 0, 900, 1100}};
  DatosCombinada = DosRectangulosDibujo();
  const DatosCombinadaT& c = DatosCombinada;
  for (const HojaDibujoFormas& k : hojas) {
    SCOPED_TRACE(k.nombre);
    ModoExportacion = k.exportacion;
    Superficie sup(k.ancho, k.alto);
    DibujarGeometriaDosRectangulos(sup, DatosGeneralesDiseno);
    const double W = k.ancho, H = k.alto, BYmax = std::max(c.BY1, c.BY2);
    const double s = std::min(W * (k.exportacion ? 0.7 : 0.6) / (c.BX + 1), H * 0.7 / (c.H + BYmax + 3.2));
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int X0 = RedondearPixel(W / 2);
    const int yE = RedondearPixel(RedondearPixel(H / 2 + c.H * s) - H / 4.5);
    const int yP = RedondearPixel(yE + ((c.BY1 + c.BY2) / 2 + 1.2) * s);
    const double xL = X0 - c.BX / 2 * s;
    sup.FijarFontSize(8);
    const QString titulo = c.Titulo + QStringLiteral(" ( ZDR-1 )");
    EXPECT_EQ(Pedido(sup, titulo), QPoint(RedondearPixel(xL), RedondearPixel(yP + (BYmax / 2 + 0.7) * s)));
    const QString p1 = QStringLiteral("P1 = ") + Formato(c.P1, QStringLiteral("0.000")) + QStringLiteral(" tf");
    const double x1c = X0 - (c.BX / 2 - c.L1 - c.AX1 / 2) * s;
    EXPECT_EQ(Pedido(sup, p1), QPoint(RedondearPixel(15 + RedondearPixel(x1c)),
                                 RedondearPixel(yE - (c.H + 0.8) * s - 65) + sup.TextHeight(p1)));
    const QString bx = Formato(c.BX, QStringLiteral("0.00"));
    EXPECT_EQ(Pedido(sup, bx), QPoint(RedondearPixel(X0 - sup.TextWidth(bx) / 2.0), RedondearPixel(yE + 0.9 * s)));
    const QString bm = Formato(c.BM, QStringLiteral("0.00"));
    EXPECT_EQ(Pedido(sup, bm), QPoint(RedondearPixel(X0 - (c.BX / 2 + 0.48) * s) - sup.TextWidth(bm),
                                 RedondearPixel(yP - sup.TextHeight(bm) / 2.0)));
    const QImage img = sup.Imagen();
    // Rectangle 2 steps out beyond rectangle 1: concrete beside the joint on its side only.
    const double xJ = X0 - (c.BX / 2 - c.BX1) * s;
    const int yFuera = RedondearPixel(yP - (c.BY1 / 2 + (c.BY2 - c.BY1) / 4) * s);
    EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(xJ) + 6, yFuera)), ColorConcretoDibujo);
    EXPECT_NE(ValorRGB(img.pixelColor(RedondearPixel(xJ) - 6, yFuera)), ColorConcretoDibujo);
  }
}

TEST_F(GraficoFormas, LaCadenaDelAnchoDeDosRectangulosSumaSuTotal) {
  // The designed footing and a narrow part whose offsets come to half a centimetre each: the
  // left chain's three values add up to the overall width printed beside them.
  for (double angosto : {0.0, 0.01}) {
    DatosCombinada = DosRectangulosDibujo();
    DatosCombinada.BM += angosto;
    const DatosCombinadaT& c = DatosCombinada;
    Superficie sup(1400, 900);
    DibujarGeometriaDosRectangulos(sup, DatosGeneralesDiseno);
    QStringList textos;
    for (const EtiquetaColocada& e : sup.Etiquetas()) textos << e.texto;
    const double total = Formato(std::max(c.BY1, c.BY2), "0.00").toDouble(), medio = Formato(c.BM, "0.00").toDouble();
    ASSERT_TRUE(textos.contains(Formato(c.BM, "0.00")));
    int desfases = 0;
    for (const QString& t : textos) {
      bool numero = false;
      const double v = t.toDouble(&numero);
      if (numero && std::fabs(2 * v + medio - total) < 1e-9) ++desfases;
    }
    EXPECT_EQ(desfases, 2) << "BM " << c.BM << " in " << total << ": " << textos.join(" | ").toStdString();
  }
}

TEST_F(GraficoFormas, DiagramasDosRectangulosEnLasPosicionesDelMarco) {
  DatosCombinada = DosRectangulosDibujo();
  const DatosCombinadaT& c = DatosCombinada;
  for (const HojaDibujoFormas& k : kHojasDosRectangulos) {
    SCOPED_TRACE(k.nombre);
    ModoExportacion = k.exportacion;
    Superficie sup(k.ancho, k.alto);
    DibujarDiagramasDosRectangulos(sup, DatosGeneralesDiseno);
    const auto [s, x0, yb] = MarcoDiagramasDosRectangulos(c, k);
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int y0v = RedondearPixel(yb + 2.6 * s), y0m = RedondearPixel(yb + 4.6 * s);
    const double xl = x0 - c.BX / 2 * s, xc1 = x0 - (c.BX / 2 - c.L1 - c.AX1 / 2) * s;
    sup.FijarFontSize(8);
    const QString vu = QStringLiteral("VU (tf)");
    EXPECT_EQ(Pedido(sup, vu), QPoint(RedondearPixel(x0 - (c.BX / 2 + 0.3) * s - sup.TextWidth(vu)),
                                 RedondearPixel(y0v - sup.TextHeight(vu) / 2.0)));
    EXPECT_EQ(Pedido(sup, Formato(c.V1, QStringLiteral("0.000"))), QPoint(RedondearPixel(xc1), RedondearPixel(yb + 2.55 * s)));
    EXPECT_EQ(Pedido(sup, c.Titulo + QStringLiteral(" ( ZDR-1 )")),
              QPoint(RedondearPixel(xl), RedondearPixel(yb + 5.4 * s + 30)));
    const QImage img = sup.Imagen();
    EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(xc1) + 3, y0v + 3)), RGB(165, 191, 235)) << "the span starts at -V2";
    const int xMax = RedondearPixel(xc1 + c.XMMax * s);
    EXPECT_EQ(ValorRGB(img.pixelColor(xMax + 3, y0m - 3)), RGB(247, 194, 187)) << "the span's moment above";
    EXPECT_NEAR(y0m - c.MMax / std::max({c.MM1, c.MM2, c.MMax}) * s, y0m - s, 1.0) << "the largest moment 1 m out";
  }
}

TEST_F(GraficoFormas, RefuerzoDosRectangulosEnLasPosicionesDelMarco) {
  DatosCombinada = DosRectangulosDibujo();
  const DatosCombinadaT& c = DatosCombinada;
  // The workbook's picture takes the window's variant at 450 x 500, where the schedule's rows
  // stand closer than two lines of letters (its own labels' rule): there every bar keeps its label
  // too, and the picture is also drawn again at print resolution.
  const std::pair<HojaDibujoFormas, bool> hojas[] = {{kHojasDosRectangulos[0], false},
                                                     {kHojasDosRectangulos[1], false},
                                                     {{"workbook picture", 0, 450, 500}, true}};
  for (const auto& [k, libro] : hojas) {
    SCOPED_TRACE(k.nombre);
    ModoExportacion = k.exportacion;
    Superficie sup(k.ancho, k.alto);
    DibujarRefuerzoDosRectangulos(sup, DatosGeneralesDiseno);
    const auto [s, x0, yb] = MarcoDiagramasDosRectangulos(c, k);
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int yp = RedondearPixel(yb + (2 * c.H + 3.8) * s);
    auto X = [&](double u) { return RedondearPixel(x0 + u * s); };
    const EtiquetaColocada* titulo = Buscar(sup, c.Titulo + QStringLiteral(" ( ZDR-1 )"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->pedido, QPoint(X(-c.BX / 2), RedondearPixel(yp + (c.BY1 + 0.2) * s)));
    const QImage img = sup.Imagen();
    // The bar schedule: the beam's top bar 2 m under the footing, thick, over the whole beam.
    const int yBarra = RedondearPixel(yb + 2.0 * s);
    EXPECT_EQ(ValorRGB(img.pixelColor(X(-c.BX / 2 + 0.3), yBarra)), RGB(0, 0, 0));
    EXPECT_TRUE(ValorRGB(img.pixelColor(X(-c.BX / 2 + 0.3), yBarra + 1)) == RGB(0, 0, 0) ||
                ValorRGB(img.pixelColor(X(-c.BX / 2 + 0.3), yBarra - 1)) == RGB(0, 0, 0))
        << "two pixels thick";
    // The base section: its outline at the depth H + 3.2 below the footing, across rectangle 2 only.
    const int ySec = RedondearPixel(yb + (c.H + 3.2 + c.H / 2) * s);
    EXPECT_NE(ValorRGB(img.pixelColor(X(c.BX / 2 - c.BX2 / 4), ySec)), RGB(255, 255, 255));
    EXPECT_EQ(ValorRGB(img.pixelColor(X(-c.BX / 2 + c.BX1 / 2), ySec)), RGB(255, 255, 255));
    // The dash-dot guide lines at the footing's left end and column 1's axis run from 1.2 to 4.0 m
    // under the footing, past the top of the base section's column stub (H + 2.6).
    auto trazos = [&](int x, double desde, double hasta) {
      int n = 0;
      for (int y = RedondearPixel(yb + desde * s); y <= RedondearPixel(yb + hasta * s); ++y)
        n += ValorRGB(img.pixelColor(x, y)) == RGB(0, 0, 0);
      return n;
    };
    ASSERT_LT(c.H + 2.6, 3.8);
    for (double u : {-c.BX / 2, -c.BX / 2 + c.L1 + c.AX1 / 2}) {
      EXPECT_GT(trazos(X(u), c.H + 2.6 + 0.05, 4.0), 0) << "guide line at " << u << " reaches 4.0 m";
      EXPECT_EQ(trazos(X(u), 4.0 + 0.05, 4.0 + 0.3), 0) << "guide line at " << u << " ends at 4.0 m";
    }
    // The stirrups' label stands past the footing's end and its dash-dot guide line, not on it.
    const EtiquetaColocada* estribos = Buscar(sup, QStringLiteral("E 3/8\"@%1 2R").arg(c.SeparacionEstribos));
    ASSERT_NE(estribos, nullptr);
    EXPECT_GE(estribos->caja.left() - X(c.BX / 2), 3) << "the guide line on x " << X(c.BX / 2);
    // The bar schedule's steel stands beside its own bar, across the guide lines: of the
    // schedule's bar rows its own bar's is the one nearest to it, within a line of letters. The
    // workbook carries its picture drawn again at print resolution, which must hold it too.
    const double hb = c.H - 2 * DatosGeneralesDiseno.D8 + 2.0;
    const QString porMetro = QStringLiteral(" cm2/metro"), total = QStringLiteral(" cm2 (total)");
    const std::vector<double> filas = {1.5, 2.0, hb, hb + 0.5};
    const std::pair<QString, double> deLasBarras[] = {{Formato(std::max(c.ASTB1, c.AsMin), "0.00") + porMetro, 1.5},
                                                      {Formato(std::max(c.ASVTG, c.ASMinVG), "0.00") + total, 2.0},
                                                      {Formato(c.ASMinVG, "0.00") + total, hb},
                                                      {Formato(std::max(c.ASXB1, c.AsMin), "0.00") + porMetro, hb + 0.5}};
    auto fila = [&](double v) { return RedondearPixel(yb + v * s); };
    auto juntoASuBarra = [&](const Superficie& dibujo, const char* cual) {
      SCOPED_TRACE(cual);
      int vistas = 0;
      for (const auto& [texto, suBarra] : deLasBarras) {
        for (const EtiquetaColocada& e : dibujo.Etiquetas()) {
          if (e.texto != texto || e.pedido.y() < fila(suBarra) - e.caja.height() - 1 || e.pedido.y() > fila(suBarra) + 1)
            continue;
          ++vistas;
          const double centro = e.caja.center().y();
          double cercana = filas[0];
          for (double v : filas)
            if (std::fabs(fila(v) - centro) < std::fabs(fila(cercana) - centro)) cercana = v;
          EXPECT_EQ(cercana, suBarra) << texto.toStdString() << " at " << e.caja.x() << "," << e.caja.y();
          EXPECT_LE(std::fabs(fila(suBarra) - centro), e.caja.height()) << texto.toStdString();
          EXPECT_TRUE(QRect(0, 0, k.ancho, k.alto).contains(e.caja)) << texto.toStdString();
        }
      }
      EXPECT_EQ(vistas, 4);
    };
    juntoASuBarra(sup, "as shown");
    // The base section's top steel stands beside its right face and its leader comes with it: ink
    // at the label's left end, and on the way from there to the nearest of the top bars' circles
    // (five at 10 px about the middle of rectangle 2, 3 px under the bar).
    {
      const double ys = c.H + 3.2, cc = DatosGeneralesDiseno.D8;
      const EtiquetaColocada* superior = nullptr;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto == Formato(c.AsMin, "0.00") + porMetro && e.caja.center().y() > fila(ys) &&
            e.caja.center().y() < fila(ys + c.H))
          superior = &e;
      ASSERT_NE(superior, nullptr) << "the section's top steel beside it";
      const QPointF fin(superior->caja.left() - 1, superior->caja.top() + superior->caja.height() / 2.0);
      QPointF barra(0, yb + (ys + cc) * s + 3);
      for (double d : {-20, -10, 0, 10, 20}) {
        const double x = x0 + (c.BX / 2 - c.BX2 / 2) * s + d;
        if (barra.x() == 0 || std::fabs(x - fin.x()) < std::fabs(barra.x() - fin.x())) barra.setX(x);
      }
      auto tinta = [&](QPointF p) {
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (ValorRGB(img.pixelColor(RedondearPixel(p.x()) + dx, RedondearPixel(p.y()) + dy)) == RGB(0, 0, 0))
              return true;
        return false;
      };
      EXPECT_TRUE(tinta(fin)) << "leader at the label's left end " << fin.x() << "," << fin.y();
      EXPECT_TRUE(tinta((fin + barra) / 2)) << "leader from the top bar at " << barra.x() << "," << barra.y();
    }
    // The dash-dot guide lines (the ends, the column axes and the rectangles' joint) break for a
    // label standing on them: none runs through the letters of the steel of the bar schedule, such
    // as the beam's "(total)", which the joint's line crossed.
    sup.FijarFontSize(8);
    const double xl = -c.BX / 2;
    for (double u : {xl, xl + c.L1 + c.AX1 / 2, xl + c.BX1, c.BX / 2 - c.L2 - c.AX2 / 2, c.BX / 2}) {
      const int x = X(u);
      for (const EtiquetaColocada& e : sup.Etiquetas()) {
        if (e.caja.left() > x || e.caja.right() < x || e.caja.bottom() < fila(1.2) || e.caja.top() > fila(4.0)) continue;
        const std::vector<QRectF> letras = LetrasTexto(sup, e.texto, e.caja.topLeft());
        int cruces = 0;
        for (int y = std::max(e.caja.top(), fila(1.2)); y <= std::min(e.caja.bottom(), fila(4.0) - 1); ++y) {
          const bool enLetra = std::any_of(letras.begin(), letras.end(), [&](const QRectF& l) {
            return l.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5));
          });
          cruces += !enLetra && ValorRGB(img.pixelColor(x, y)) == RGB(0, 0, 0);
        }
        EXPECT_EQ(cruces, 0) << "guide line at " << u << " m through " << e.texto.toStdString();
      }
    }
    if (libro) {
      Superficie impresion(k.ancho, k.alto);
      impresion.FijarResolucion(ResolucionGraficosReporte);
      DibujarRefuerzoDosRectangulos(impresion, DatosGeneralesDiseno);
      juntoASuBarra(impresion, "at print resolution");
    }
  }
}

TEST_F(GraficoFormas, GeometriaCantileverEnLasPosicionesDelMarco) {
  for (const CasoCantileverDibujo& k : kCasosCantilever) {
    SCOPED_TRACE(k.nombre);
    DatosCombinada = CantileverDibujo(k.solidaria);
    const DatosCombinadaT& c = DatosCombinada;
    Superficie sup(k.ancho, k.alto);
    DibujarGeometriaCantilever(sup, DatosGeneralesDiseno);
    const double W = k.ancho, H = k.alto, Bm = std::max(c.BY1, c.BY2);
    const double s = EscalaCantileverEsperada(c, k, 0.8, 0.78);
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int x0 = RedondearPixel(W / 2);
    const int yE = RedondearPixel(RedondearPixel(H / 2 + c.BY1 / 4.5 * s) - H / 4.8);
    const int yC = RedondearPixel(yE + (Bm / 2 + 1) * s);
    const double xL1 = x0 - (c.S / 2 + c.AX1 / 2) * s, xR1 = xL1 + c.BX1 * s, xc2 = x0 + c.S / 2 * s;
    // The last level label of that text: the plan's come after the elevation's.
    auto pedido = [&](const QString& t) {
      QPoint p(-1, -1);
      for (const auto& e : sup.Etiquetas())
        if (e.texto == t && e.angulo == 0) p = e.pedido;
      return p;
    };
    EXPECT_EQ(pedido(c.Titulo), QPoint(RedondearPixel(xL1), RedondearPixel(yC + (c.BY1 / 2 + 0.8) * s)));
    const QString p1 = QStringLiteral("P1 = %1 tf").arg(c.P1 + c.PesoViga / 2, 0, 'f', 3);
    EXPECT_EQ(pedido(p1), QPoint(RedondearPixel(x0 - c.S / 2 * s + 15),
                                 RedondearPixel(yE - (c.H1 + c.HV + 0.8) * s - 15 + Mide(sup, p1).height())));
    // P1 and P2 as drawn carry half the strap's weight: the drawing says how much.
    const QString nota = QStringLiteral("P1 y P2 incluyen la mitad del peso de la viga: %1 tf").arg(c.PesoViga / 2, 0, 'f', 3);
    EXPECT_NE(Buscar(sup, nota), nullptr) << nota.toStdString();
    const QString bx2 = Formato(c.BX2, QStringLiteral("0.00"));
    const int yBX2 = RedondearPixel(yC + (c.BY2 / 2 + 0.5) * s);
    EXPECT_EQ(pedido(bx2).y(), yBX2 - Mide(sup, bx2).height()) << "BX2 stands on its plan dimension line";
    const QString s5 = Formato(c.S, QStringLiteral("0.00"));
    EXPECT_EQ(pedido(s5), QPoint(RedondearPixel(x0 - Mide(sup, s5).width() / 2.0),
                                 RedondearPixel(yE - (c.H1 + c.HV + 0.1) * s) - Mide(sup, s5).height()));
    const double bajo = k.solidaria ? 0.15 : 0.0;
    const QString viga = QStringLiteral("Viga Cantilever");
    EXPECT_EQ(pedido(viga).y(), RedondearPixel(yE - (c.HV + bajo) * s) - Mide(sup, viga).height());
    EXPECT_EQ(Buscar(sup, QStringLiteral("Mín = 0.15")) != nullptr, k.solidaria);

    const QImage img = sup.Imagen();
    constexpr uint32_t kViga = RGB(173, 190, 194), kBlanco = RGB(255, 255, 255);
    // Halfway between the footings: the beam just under its top, and under it either the 0.15 m
    // clearance (cast with the footings) or the space under the rising underside.
    const int xm = RedondearPixel((xR1 + (xc2 - c.BX2 / 2 * s)) / 2);
    EXPECT_EQ(ValorRGB(img.pixelColor(xm, RedondearPixel(yE - (bajo + c.HV - 0.05) * s))), kViga);
    const double subida = k.solidaria ? 0.15 : (xm - xR1) / (xc2 - xR1) * (c.HV - 0.4);
    EXPECT_EQ(ValorRGB(img.pixelColor(xm, RedondearPixel(yE - subida / 2 * s))), kBlanco);
    if (!k.solidaria) {
      EXPECT_EQ(ValorRGB(img.pixelColor(xm, RedondearPixel(yE - (subida + 0.05) * s))), kViga) << "rising underside";
    }
    // The plan: the strap between the footings on the centre line, white beside it.
    const int xp = RedondearPixel(xR1) + 5;
    EXPECT_EQ(ValorRGB(img.pixelColor(xp, yC)), ColorConcretoDibujo);
    EXPECT_EQ(ValorRGB(img.pixelColor(xp, RedondearPixel(yC + (c.BV / 2 + 0.1) * s))), kBlanco);
  }
}

TEST_F(GraficoFormas, DiagramasCantileverEnLasPosicionesDelMarco) {
  for (const CasoCantileverDibujo& k : kCasosCantilever) {
    SCOPED_TRACE(k.nombre);
    DatosCombinada = CantileverDibujo(k.solidaria);
    const DatosCombinadaT& c = DatosCombinada;
    Superficie sup(k.ancho, k.alto);
    DibujarDiagramasCantilever(sup, DatosGeneralesDiseno);
    const double W = k.ancho, H = k.alto;
    const double s = EscalaCantileverEsperada(c, k, 0.85, 0.8);
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int x0 = RedondearPixel(W / 2);
    const int yE = RedondearPixel(RedondearPixel(H / 2 + std::max(c.H1, c.H2) * s) - H / 4.8);
    // At zoom 1 the deeper soil block is 0.6 m deep and the largest moment 1 m from its base line.
    const int yV = RedondearPixel(yE + 2.6 * s), yM = RedondearPixel(yE + 4.6 * s);
    const double Mmax = std::max({c.MM1, c.MM2, std::fabs(c.MMax)});
    const double kM = 1.0 / Mmax;
    const int xc1 = RedondearPixel(x0 - c.S / 2 * s);
    const int yB = RedondearPixel(yM + s);
    const double xL1 = x0 - (c.S / 2 + c.AX1 / 2) * s;
    const QString vu = QStringLiteral("Vu (tf)");
    EXPECT_EQ(Pedido(sup, vu), QPoint(RedondearPixel(x0 - (c.S / 2 + 0.5) * s) - Mide(sup, vu).width(),
                                 RedondearPixel(yV - Mide(sup, vu).height() / 2.0)));
    const QString ma1 = QStringLiteral("-") + Formato(c.MM1, QStringLiteral("0.00"));
    EXPECT_EQ(Pedido(sup, ma1), QPoint(xc1 + 2, RedondearPixel(yM + c.MM1 * kM * s)));
    const QString muv = Formato(c.MMax, QStringLiteral("0.00"));
    EXPECT_EQ(Pedido(sup, muv), QPoint(RedondearPixel(RedondearPixel(x0 - (c.S / 2 - c.XMMax) * s) - Mide(sup, muv).height() / 2.0),
                                  RedondearPixel(yM - c.MMax * kM * s) - 2));
    EXPECT_EQ(Pedido(sup, c.Titulo), QPoint(RedondearPixel(xL1), yB + 10));
    const QString pu1 = QStringLiteral("PU1 = %1 tf").arg(c.PU1 + 1.4 * c.PesoViga / 2, 0, 'f', 3);
    EXPECT_NE(Buscar(sup, pu1), nullptr) << pu1.toStdString();
    const QString nota =
        QStringLiteral("PU1 y PU2 incluyen 1.4 × la mitad del peso de la viga: %1 tf").arg(1.4 * c.PesoViga / 2, 0, 'f', 3);
    EXPECT_NE(Buscar(sup, nota), nullptr) << nota.toStdString();
    // The factored soil load under each footing, per metre of the strap's length, named as the
    // sheet names it.
    for (const auto& [nombre, w] : {std::pair{"W1 = ", c.W1}, std::pair{"W2 = ", c.W2}}) {
      const QString t = QString::fromLatin1(nombre) + Formato(w, QStringLiteral("0.00")) + QStringLiteral(" tf/m");
      EXPECT_NE(Buscar(sup, t), nullptr) << t.toStdString();
    }
    EXPECT_EQ(Buscar(sup, Formato(c.V4, QStringLiteral("0.00"))) != nullptr, k.solidaria) << "shears at column 2";

    const QImage img = sup.Imagen();
    EXPECT_EQ(ValorRGB(img.pixelColor(xc1 + 3, yV + 3)), RGB(165, 191, 235)) << "the span's shear starts below";
    EXPECT_EQ(ValorRGB(img.pixelColor(xc1 - 2, yV - 2)), RGB(165, 191, 235)) << "the overhang's above";
    EXPECT_EQ(ValorRGB(img.pixelColor(RedondearPixel(x0 - (c.S / 2 - c.XMMax) * s) + 3, yM - 3)), RGB(247, 194, 187));
    // Beyond column 2 only a beam cast with the footings carries footing 2's outer half.
    const int xFuera = RedondearPixel(x0 + (c.S / 2 + c.BX2 / 4) * s);
    EXPECT_EQ(ValorRGB(img.pixelColor(xFuera, yM + 1)) != RGB(255, 255, 255), k.solidaria);
  }
}

TEST_F(GraficoFormas, RefuerzoCantileverEnLasPosicionesDelMarco) {
  for (const CasoCantileverDibujo& k : kCasosCantilever) {
    SCOPED_TRACE(k.nombre);
    DatosCombinada = CantileverDibujo(k.solidaria);
    const DatosCombinadaT& c = DatosCombinada;
    const double D8 = DatosGeneralesDiseno.D8;
    Superficie sup(k.ancho, k.alto);
    DibujarRefuerzoCantilever(sup, DatosGeneralesDiseno);
    const double W = k.ancho, H = k.alto, Bm = std::max(c.BY1, c.BY2);
    const double s = EscalaCantileverEsperada(c, k, 0.7, 0.7);
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int x0 = RedondearPixel(W / 2);
    const int yE = RedondearPixel(RedondearPixel(H / 2) - H / 4.8);
    const int yC = RedondearPixel(yE + (Bm / 2 + 1) * s);
    const double xL1 = x0 - (c.S / 2 + c.AX1 / 2) * s;
    const double xI1 = x0 - (c.S / 2 - c.AX1 / 2) * s, xI2 = x0 + (c.S / 2 - c.AX2 / 2) * s;
    const double ySec = yC + (Bm / 2 + 0.9) * s;
    const EtiquetaColocada* titulo = Buscar(sup, c.Titulo);
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->pedido, QPoint(RedondearPixel(xL1), RedondearPixel(yC + (Bm / 2 + 1.4 + c.HV) * s)));
    sup.FijarFontSize(8);
    const QString viga = QStringLiteral("Viga Cantilever");
    const EtiquetaColocada* nombre = Buscar(sup, viga);
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->pedido.y(), RedondearPixel(yE - (c.HV + (k.solidaria ? 0.15 : 0.0)) * s) - sup.TextHeight(viga) - 2);
    const QString superior = Formato(c.ASMax, QStringLiteral("0.00")) + QStringLiteral(" cm2 (superior)");
    const EtiquetaColocada* arriba = Buscar(sup, superior);
    ASSERT_NE(arriba, nullptr);
    EXPECT_EQ(arriba->pedido.y(),
              RedondearPixel(RedondearPixel(ySec) - sup.TextHeight(superior) - (k.solidaria ? 0.2 : 2.0)));

    // The section's stirrups: the clear span over the spacing, rounded, plus one, crossing the
    // row just under the top bars between the columns' inner faces.
    const QImage img = sup.Imagen();
    const int y = RedondearPixel(ySec + (D8 + 0.1) * s);
    int estribos = 0;
    bool dentro = false;
    for (int x = RedondearPixel(xI1) + 1; x < RedondearPixel(xI2); ++x) {
      const bool negro = ValorRGB(img.pixelColor(x, y)) == RGB(0, 0, 0);
      if (negro && !dentro) ++estribos;
      dentro = negro;
    }
    const double Lc = c.S - (c.AX1 + c.AX2) / 2;
    EXPECT_EQ(estribos, int(std::lround(Lc / (c.SeparacionEstribos / 100.0))) + 1);
    if (!k.solidaria) {
      // The last stirrup stops a cover above the rising underside, not below it.
      const double uUltimo = Lc - 0.05;
      const double fondo = c.HV - (c.HV - 0.4) * (c.AX1 + uUltimo - c.BX1) / ((c.AX1 + c.AX2) / 2 + c.S - c.BX1);
      const int xUltimo = RedondearPixel(xI1 + uUltimo * s);
      EXPECT_NE(ValorRGB(img.pixelColor(xUltimo, RedondearPixel(ySec + (fondo - D8) * s) - 2)), RGB(255, 255, 255));
      EXPECT_EQ(ValorRGB(img.pixelColor(xUltimo, RedondearPixel(ySec + fondo * s) + 2)), RGB(255, 255, 255));
    }
  }
}

TEST_F(GraficoFormas, DiagramasTrapezoidalesEnLasPosicionesDelMarco) {
  DatosCombinada = TrapecioDibujo();
  const DatosCombinadaT& c = DatosCombinada;
  {
    // Off-screen 1050 x 1200: the width rule 0.8 x 1050 / (BX + 1) decides.
    Superficie sup(1050, 1200);
    DibujarDiagramasTrapezoidal(sup, DatosGeneralesDiseno);
    const double s = 0.8 * 1050 / (c.BX + 1);
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int X0 = 525, Ye = RedondearPixel(600 - 1200 / 4.5);
    auto X = [&](double d) { return RedondearPixel(X0 - c.BX / 2 * s + d * s); };
    const int yV = RedondearPixel(Ye + (c.H / 2 + 2.1) * s), yM = RedondearPixel(Ye + (c.H / 2 + 4.0) * s);
    const double a = c.L1 + c.AX1 / 2;
    const EtiquetaColocada* v1 = Buscar(sup, Formato(c.V1, QStringLiteral("0.00")));
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->pedido, QPoint(X(a), RedondearPixel(Ye + (c.H / 2 + 2.05) * s)));
    const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
    const double Yb = Ye + (c.H / 2 + 4.3 + 0.8) * s;  // the largest moment 0.8 m out at zoom 1
    const EtiquetaColocada* titulo = Buscar(sup, c.Titulo);
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->pedido, QPoint(X(0), RedondearPixel(Yb + 40)));
    const QImage img = sup.Imagen();
    EXPECT_EQ(ValorRGB(img.pixelColor(X(a) + 3, yV + 3)), RGB(165, 191, 235)) << "the span starts at -V2";
    EXPECT_EQ(ValorRGB(img.pixelColor(X(a + c.XMMax) + 3, yM - 3)), RGB(247, 194, 187));
    EXPECT_NEAR(c.MMax / Mmax * 0.8 * s, 0.8 * s, 1.0);
    // The span's largest moment stands over its peak, not inside the moment's fill.
    const EtiquetaColocada* pico = Buscar(sup, Formato(c.MMax, QStringLiteral("0.00")));
    ASSERT_NE(pico, nullptr);
    EXPECT_LT(pico->caja.bottom(), yM - c.MMax / Mmax * 0.8 * s) << "over the peak";
    for (int y = pico->caja.top(); y <= pico->caja.bottom(); ++y)
      for (int x = pico->caja.left(); x <= pico->caja.right(); ++x)
        ASSERT_NE(ValorRGB(img.pixelColor(x, y)), RGB(247, 194, 187)) << "moment fill under the value at " << x << ", " << y;
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
  }
  {
    // On a screen of ordinary proportions the title lines stay on the surface.
    ModoExportacion = 0;
    Superficie sup(700, 660);
    DibujarDiagramasTrapezoidal(sup, DatosGeneralesDiseno);
    const EtiquetaColocada* vista = Buscar(sup, QStringLiteral("CORTES Y MOMENTOS (Mayorados)"));
    ASSERT_NE(vista, nullptr);
    EXPECT_LE(vista->caja.bottom(), 660);
    for (const auto& e : sup.Etiquetas()) EXPECT_GE(e.caja.top(), 0) << e.texto.toStdString();
  }
}

// The trapezoid's diagrams for shallow and deep footings (the heavier the loads, the deeper the
// footing and the wider its ends, which the view's height share counts though it does not draw
// them), on each sheet of the trapezoid's views, with the sample's title and short ones. The
// view's name stands 20 pixels (at zoom 1) under the title, flush with it, with no label between,
// wherever the distances' values push the title. The span's largest moment stands just over its
// peak, by the zero-shear line and between the shear and moment axes, where it reads as the peak's
// value: crossed by no guide line, fill or diagram line, on no other label, nearer its peak than
// either end. Short spans as well: where the value reads upwards at the height share, the drawing
// keeps the share; where column 2's shear value takes the place beside the peak, it goes elsewhere.
TEST_F(GraficoFormas, DiagramasTrapezoidalesConElTituloEnteroYElMaximoDelTramoSobreSuPico) {
  const QString vista = QStringLiteral("CORTES Y MOMENTOS (Mayorados)");
  // Draws the designed footing on sheet t with the title given and checks the title block and the
  // span's largest moment; alaEscala: that value reads upwards at the height share, which the
  // drawing then keeps; centrado: it is written level centred over its peak, across the zero-shear
  // line, whose guide alone may then cross it.
  auto revisar = [&](const DatosCombinadaT& disenada, const HojaTrapecio& t, const QString& titulo, bool alaEscala,
                     bool centrado = false) {
    DatosCombinada = disenada;
    DatosCombinada.Titulo = titulo;
    const DatosCombinadaT& c = DatosCombinada;
    SCOPED_TRACE(std::string(t.nombre) + ", S " + std::to_string(c.S) + ", L1 " + std::to_string(c.L1) + ", PU " +
                 std::to_string(c.PU1) + "/" + std::to_string(c.PU2) + ", H " + std::to_string(c.H) + ", title " +
                 titulo.toStdString());
    ModoExportacion = t.exportacion;
    Superficie sup(t.ancho, t.alto);
    sup.FijarResolucion(t.resolucion);
    DibujarConEtiquetasDentro(sup, [&] { DibujarDiagramasTrapezoidal(sup, DatosGeneralesDiseno); });

    const EtiquetaColocada* cabeza = Buscar(sup, c.Titulo);
    const EtiquetaColocada* nombre = Buscar(sup, vista);
    ASSERT_TRUE(cabeza && nombre);
    EXPECT_EQ(nombre->colocado.x(), cabeza->colocado.x());
    EXPECT_NEAR(nombre->colocado.y() - cabeza->colocado.y(), 20 * EscalaDibujo.FactorTexto, 1.0)
        << "title asked at " << cabeza->pedido.y() << ", put at " << cabeza->colocado.y() << "; view's name asked at "
        << nombre->pedido.y() << ", put at " << nombre->colocado.y();
    const QRect entre(cabeza->caja.topLeft(),
                      QPoint(std::max(cabeza->caja.right(), nombre->caja.right()), nombre->caja.bottom()));
    for (const EtiquetaColocada& e : sup.Etiquetas())
      if (&e != cabeza && &e != nombre) {
        EXPECT_FALSE(e.caja.intersects(entre)) << e.texto.toStdString() << " between the title and the view's name";
      }

    // The frame at zoom 1 without pan: the footing's underside SH / 4.5 over the surface's middle.
    const double s = 1.0 / EscalaDibujo.EscalaBase, SH = sup.ScaleHeight();
    const double X0 = RedondearPixel(sup.ScaleWidth() / 2.0), Ye = RedondearPixel(RedondearPixel(SH / 2) - SH / 4.5);
    const auto X = [&](double d) { return RedondearPixel(X0 - c.BX / 2 * s + d * s); };
    const auto Y = [&](double h) { return RedondearPixel(Ye + h * s); };
    const double a = c.L1 + c.AX1 / 2, cc = c.L2 + c.AX2 / 2;
    const double Mmax = std::max({std::fabs(c.MM1), std::fabs(c.MM2), std::fabs(c.MMax)});
    const int yV = Y(c.H / 2 + 2.1), yM = Y(c.H / 2 + 4.0), xm = X(a + c.XMMax);
    const int pico = RedondearPixel(yM - c.MMax / Mmax * 0.8 * s);  // the largest moment 0.8 m out
    const int arribaGuias = Y(c.H / 2 + 0.9), abajoGuias = Y(c.H / 2 + 4.3 + 0.8);
    const EtiquetaColocada* maximo = Buscar(sup, Formato(c.MMax, QStringLiteral("0.00")));
    ASSERT_NE(maximo, nullptr);
    const QRect& r = maximo->caja;
    const std::string caja = "box x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " +
                             std::to_string(r.top()) + ".." + std::to_string(r.bottom()) + "; shear axis " +
                             std::to_string(yV) + ", peak " + std::to_string(pico) + ", zero-shear line " +
                             std::to_string(xm);
    const int letra = std::min(r.width(), r.height());
    EXPECT_GT(r.top(), yV) << "under the shear axis, " << caja;
    EXPECT_LT(r.bottom(), pico) << "over its peak, " << caja;
    EXPECT_LE(pico - r.bottom(), letra) << "just over its peak, " << caja;
    if (centrado) {
      EXPECT_LE(std::abs((r.left() + r.right()) / 2.0 - xm), r.width() / 2.0 - 3) << "across the zero-shear line, " << caja;
    } else {
      EXPECT_LE(std::min(std::abs(r.left() - xm), std::abs(r.right() - xm)), 3) << "by the zero-shear line, " << caja;
    }
    EXPECT_TRUE(r.left() > X(a) && r.right() < X(c.BX - cc)) << "between the columns, " << caja;
    for (int x : {X(0), X(a), X(c.BX - cc), xm, X(c.BX)}) {
      if (centrado && x == xm) continue;
      EXPECT_FALSE(x >= r.left() && x <= r.right() && r.bottom() >= arribaGuias && r.top() <= abajoGuias)
          << "the guide line at " << x << " crosses it, " << caja;
    }
    // No pixel of either fill or of either diagram's outline under it (the picture holds
    // resolution x resolution pixels for each of the drawing's).
    const QImage img = sup.Imagen();
    const int k = t.resolucion;
    int bajo = 0;
    for (int y = r.top() * k; y < (r.bottom() + 1) * k; ++y)
      for (int x = r.left() * k; x < (r.right() + 1) * k; ++x) {
        const uint32_t color = ValorRGB(img.pixelColor(x, y));
        bajo += color == RGB(165, 191, 235) || color == RGB(0, 0, 255) || color == RGB(247, 194, 187) ||
                color == RGB(255, 0, 0);
      }
    EXPECT_EQ(bajo, 0) << "pixels of a fill or a diagram's line under it, " << caja;
    for (const EtiquetaColocada& e : sup.Etiquetas())
      if (&e != maximo) {
        EXPECT_FALSE(e.caja.intersects(r)) << "on " << e.texto.toStdString() << ", " << caja;
      }
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
    // Nearer its peak than either end of the footing, where it would read as that end's moment.
    const double centro = (r.left() + r.right()) / 2.0;
    EXPECT_LT(std::abs(centro - xm), std::min(std::abs(centro - X(0)), std::abs(centro - X(c.BX)))) << caja;
    if (alaEscala) {
      const bool pantalla = t.exportacion == 0;
      const double SW = sup.ScaleWidth(), Bm = std::max(c.BY1, c.BY2);
      const double share = std::min(SW * (pantalla ? 0.65 : 0.8) / (c.BX + 1.0),
                                    pantalla ? SH * 0.73 / (Bm + c.H + 0.8 + 1.8) : SH * 0.8 / (Bm + c.H + 0.6));
      EXPECT_LE(s, share + 1e-9) << "the scale raised over the share, " << caja;
      EXPECT_EQ(maximo->angulo, 90) << caja;
    }
  };
  for (double cargas : {1.0, 4.0, 6.0, 8.0, 12.0}) {
    const DatosCombinadaT disenada = TrapecioConCargas(cargas);
    for (const HojaTrapecio& t : kHojasTrapecio)
      for (const QString& titulo : TitulosTrapecio) revisar(disenada, t, titulo, false);
  }
  // Short spans, service loads P1/P2 (factored 1.5 times) on sheet `hoja` of the table above.
  struct Corto {
    double S, L1, P1, P2;
    int hoja;
    bool alaEscala, centrado;
  };
  // The last four, heavy loads on the workbook: no room beside the line, so the value stands centred
  // over its peak.
  const Corto cortos[] = {{2.0, 1.0, 300, 210, 2, true, false},   // H 0.85 on screen
                          {2.0, 1.0, 300, 150, 2, true, false},   // H 0.75 on screen
                          {2.0, 0.3, 300, 300, 0, false, false},  // H 1.10: column 2's shear value by the peak
                          {2.0, 0.3, 300, 420, 0, false, true},   // H 1.40
                          {2.0, 1.0, 300, 420, 0, false, true},   // H 1.40
                          {2.0, 0.3, 300, 600, 0, false, true},   // H 1.80
                          {2.0, 0.3, 300, 750, 0, false, true}};  // H 2.10
  for (const Corto& k : cortos) {
    DatosCombinadaT c = prueba::DosColumnas(k.S, k.L1, 0.30, k.P1, 1.5 * k.P1, k.P2, 1.5 * k.P2);
    ASSERT_EQ(CalcularCombinadaTrapezoidal(c, DatosGeneralesDiseno, "ZT-1").estado, EstadoDiseno::Disenada);
    revisar(c, kHojasTrapecio[k.hoja], QStringLiteral("ZT-1"), k.alaEscala, k.centrado);
  }
}

TEST_F(GraficoFormas, RefuerzoTrapezoidalEnLasPosicionesDelMarco) {
  struct Caso {
    const char* nombre;
    int16_t exportacion;
    int ancho, alto;
    double L1, L2;
  };
  const Caso casos[] = {{"off-screen, overhangs at both ends", -1, 1050, 1200, 0.30, 0.30},
                        {"off-screen, column 1 flush with end 1", -1, 1050, 1200, 0.0, 0.30},
                        {"off-screen, column 2 flush with end 2", -1, 1050, 1200, 0.30, 0.0},
                        {"on screen, wide sheet", 0, 1400, 900, 0.30, 0.30}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DatosCombinada = TrapecioDibujo();
    DatosCombinada.L1 = k.L1;
    DatosCombinada.L2 = k.L2;
    ASSERT_EQ(CalcularCombinadaTrapezoidal(DatosCombinada, DatosGeneralesDiseno, "ZT-1").estado, EstadoDiseno::Disenada);
    const DatosCombinadaT& c = DatosCombinada;
    ModoExportacion = k.exportacion;
    Superficie sup(k.ancho, k.alto);
    DibujarRefuerzoTrapezoidal(sup, DatosGeneralesDiseno);
    const double W = k.ancho, Hs = k.alto, Bm = std::max(c.BY1, c.BY2), D8 = DatosGeneralesDiseno.D8;
    const bool pantalla = k.exportacion == 0;
    // The height share, kept small enough for the load labels above and the title lines below.
    const double yBase = std::round(Hs / 2) - Hs / 4.5;
    const double s = std::min({W * (pantalla ? 0.65 : 0.8) / (c.BX + 1),
                               pantalla ? Hs * 0.73 / (Bm + c.H + 0.8 + 1.8) : Hs * 0.8 / (Bm + c.H + 0.6),
                               (yBase - 75) / (c.H + 0.8), (Hs - 48 - yBase) / (c.H / 2 + 5.6)});
    EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / s, 1e-12);
    const int X0 = RedondearPixel(W / 2), Ye = RedondearPixel(RedondearPixel(Hs / 2) - Hs / 4.5);
    auto Xd = [&](double d) { return X0 - c.BX / 2 * s + d * s; };
    auto Yd = [&](double h) { return Ye + h * s; };
    auto X = [&](double d) { return RedondearPixel(Xd(d)); };
    auto Y = [&](double h) { return RedondearPixel(Yd(h)); };
    const EtiquetaColocada* titulo = Buscar(sup, c.Titulo);
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->pedido, QPoint(X(0), Y(c.H / 2 + 5.6)));
    const EtiquetaColocada* vista = Buscar(sup, QStringLiteral("REFUERZO METÁLICO"));
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->pedido, QPoint(X(0), RedondearPixel(Yd(c.H / 2 + 5.6) + 20)));
    const double Asmin = c.D * 0.002 * 10000;
    // The span's top steel over its schedule bar, never below the minimum, centred on the footing.
    const QString superior = Formato(std::max(c.La3 > 0 ? c.AsT / c.La3 : 0.0, Asmin), QStringLiteral("0.00")) +
                             QStringLiteral(" cm2/metro");
    const EtiquetaColocada* arriba = Buscar(sup, superior);
    ASSERT_NE(arriba, nullptr);
    EXPECT_EQ(arriba->pedido.y() + arriba->caja.height(), RedondearPixel(Yd(c.H / 2 + 1.2) - 3)) << "bottom 3 px over the bar";
    EXPECT_NEAR(arriba->pedido.x() + arriba->caja.width() / 2.0, X0, 1.0);
    const QImage img = sup.Imagen();
    EXPECT_EQ(ValorRGB(img.pixelColor(X(c.BX / 2), Y(c.H / 2 + 1.2))), RGB(0, 0, 0)) << "the top-steel bar";
    // End-on bars just above the bottom mat of the band section: the first and last of each band
    // are hollow circles of radius 2 px (dark at their top, open at their centre).
    const int yc = RedondearPixel(Yd(c.H / 2 + 4.4 - 2 * D8) - 3);
    const double a = c.L1 + c.AX1 / 2, cc = c.L2 + c.AX2 / 2;
    const double e1 = std::min(c.AX1 / 2 + 0.75 * c.D, a), e2 = std::min(c.AX2 / 2 + 0.75 * c.D, cc);
    const double extremos[4] = {
        k.L1 > 0 ? Xd(c.L1 - e1 / 2) - 2 : Xd(D8) + 3, k.L1 > 0 ? Xd(c.L1 - e1 / 2 + c.B1) - 8 : Xd(D8 + c.B1) - 2,
        k.L2 > 0 ? Xd(c.BX - c.L2 + e2 / 2) + 3 : Xd(c.BX - D8) - 3,
        k.L2 > 0 ? Xd(c.BX - c.L2 + e2 / 2 - c.B2) + 10 : Xd(c.BX - D8 - c.B2) + 2};
    for (double x : extremos) {
      EXPECT_LT(img.pixelColor(RedondearPixel(x), yc - 2).lightness(), 100) << x;
      EXPECT_GT(img.pixelColor(RedondearPixel(x), yc).lightness(), 150) << x;
    }
    // The middle zone's three bars in each layer, on the pixel column xm of the section.
    const int xm = RedondearPixel(X0 + (c.L1 - c.L2) / 2 * s);
    EXPECT_LT(img.pixelColor(xm, yc - 2).lightness(), 100);
    EXPECT_LT(img.pixelColor(xm, RedondearPixel(Yd(c.H / 2 + 3.9 - c.H + 2 * D8) + 3) - 2).lightness(), 100);
    const EtiquetaColocada* medio = Buscar(sup, QLatin1Char(' ') + Formato(Asmin / 2, QStringLiteral("0.00")) +
                                                    QStringLiteral(" cm2/metro"));
    ASSERT_NE(medio, nullptr);
    EXPECT_EQ(medio->pedido.x(), xm) << "flush with the middle of the zone between the bands";
    // The band chain under the section: its values, standing on its line, add up to the footing's
    // length, and each band reads as the report prints it.
    const double filaCadena = Yd(c.H / 2 + 5.4) - 2;
    QStringList cadena;
    double suma = 0;
    for (const EtiquetaColocada& e : sup.Etiquetas()) {
      bool numero = false;
      const double v = e.texto.toDouble(&numero);
      if (numero && std::fabs(e.pedido.y() + e.caja.height() - filaCadena) <= 1) {
        cadena << e.texto;
        suma += v;
      }
    }
    EXPECT_NEAR(suma, Formato(c.BX, "0.00").toDouble(), 1e-9) << cadena.join(" + ").toStdString();
    EXPECT_TRUE(cadena.contains(Formato(c.B1, "0.00")) && cadena.contains(Formato(c.B2, "0.00")))
        << "B1 " << c.B1 << ", B2 " << c.B2 << ": " << cadena.join(" + ").toStdString();
    // Its end arrowheads stand inside the chain, each pointing out at its end's tick: red just over
    // and under the line inside the tick, nothing outside it.
    const int yF = Y(c.H / 2 + 5.1);
    for (const auto& [extremo, hacia] : {std::pair{X(0), 1}, std::pair{X(c.BX), -1}})
      for (int dy : {-1, 1}) {
        EXPECT_EQ(ValorRGB(img.pixelColor(extremo + 4 * hacia, yF + dy)), ColorCotaDibujo) << "inside the end at " << extremo;
        EXPECT_NE(ValorRGB(img.pixelColor(extremo - 4 * hacia, yF + dy)), ColorCotaDibujo) << "outside the end at " << extremo;
      }
  }
}

// For shallow and deep footings (the deepest where only the view's scale leaves the top steel's
// value room under the length chain), at the workbook's size (6750 x 7500 twips, off-screen) on the
// sheet and at print resolution, on screen and in the report, each steel value of the
// reinforcement view's schedules stays on its own bar's side and nearer its own bar than the bar
// across: a value slid over the bottom steel would read as a second one of the top steel, and the
// top steel's value pushed up onto the length chain as one of its lengths; slid off the footing,
// none stands within a line over another, as its second line. Zoomed in and panned on screen, each
// still stands by its own bar, and no label on another. With the sample's title
// and short ones, the view's name stays under its title with no value let in between, and the
// transverse values stay above the title, each band's clear of its leader and on its column's side;
// column 1's stands over its bars, where they leave it a clear place, not left of the footing.
TEST_F(GraficoFormas, CadaAceroDelRefuerzoTrapezoidalDelLadoDeSuBarra) {
  struct Caso {
    double cargas;
    const HojaTrapecio& t;
    const QString& titulo;
    double L2 = 0.30, L1 = 0.30;
    double zoom = 1;
    float dx = 0, dy = 0;
  };
  const std::vector<double> todas = {1.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 8.25, 9.0, 10.0, 12.0};
  std::vector<Caso> casos;
  for (double cargas : todas)
    for (const HojaTrapecio& t : kHojasTrapecio)
      for (const QString& titulo : TitulosTrapecio) casos.push_back({cargas, t, titulo});
  // Between those, twice to eight times the sample's loads in half steps in the workbook, and eight
  // to twelve times in quarter steps on screen; with the sample's title.
  for (int k = 4; k <= 16; ++k)
    if (std::find(todas.begin(), todas.end(), k / 2.0) == todas.end()) casos.push_back({k / 2.0, kHojasTrapecio[0], TitulosTrapecio[0]});
  for (int k = 32; k <= 48; ++k)
    if (std::find(todas.begin(), todas.end(), k / 4.0) == todas.end()) casos.push_back({k / 4.0, kHojasTrapecio[2], TitulosTrapecio[0]});
  // And at thirteen times in the workbook, drawn so small that the row between the top bar and the
  // minimum's line barely holds the minimum's value; a little above, column 1's value is wider than
  // the room between the columns' axes; higher still, column 2's value finds a line clear of the
  // middle one only on the rows under its own.
  for (double cargas : {13.0, 13.25, 13.5, 14.0}) casos.push_back({cargas, kHojasTrapecio[0], TitulosTrapecio[0]});
  // Column 2 flush with end 2, where its band's last bar stands inside the face under the mat's hook.
  for (double cargas : {3.0, 8.0, 11.5, 12.0}) casos.push_back({cargas, kHojasTrapecio[0], TitulosTrapecio[0], 0.0});
  // In the report at eight times, the band section's top mat lies on the minimum's line.
  casos.push_back({8.0, kHojasTrapecio[3], TitulosTrapecio[0], 0.0});
  // Column 1 flush with end 1, where the middle value's leaders, on their way right of the face,
  // come across column 1's value.
  for (double cargas : {5.0, 6.5, 8.0, 11.25}) casos.push_back({cargas, kHojasTrapecio[0], TitulosTrapecio[0], 0.30, 0.0});
  for (double cargas : {5.0, 6.5}) casos.push_back({cargas, kHojasTrapecio[2], TitulosTrapecio[0], 0.30, 0.0});
  // Zoomed in on screen, where a value's place in the whole view lies off the part shown, or its
  // side's rows there hold no free place for it; and zoomed and panned.
  for (const auto& [cargas, zoom] : {std::pair{3.0, 2.0}, {6.0, 2.5}, {10.0, 1.8}, {12.0, 2.2}})
    casos.push_back({cargas, kHojasTrapecio[2], TitulosTrapecio[0], 0.30, 0.30, zoom});
  casos.push_back({3.75, kHojasTrapecio[2], TitulosTrapecio[0], 0.0, 0.30, 2.5});
  casos.push_back({10.25, kHojasTrapecio[2], TitulosTrapecio[0], 0.30, 0.0, 2.5, -300, 150});
  // Panned at zoom 1, where the top steel's value, cut by the edge, stands past it.
  casos.push_back({4.25, kHojasTrapecio[2], TitulosTrapecio[0], 0.30, 0.30, 1.0, -300, 0});
  casos.push_back({4.5, kHojasTrapecio[2], TitulosTrapecio[0], 0.0, 0.30, 1.0, -300, 0});
  double disenadaCon = 0, disenadaL2 = 0, disenadaL1 = 0;
  DatosCombinadaT disenada;
  for (const Caso& caso : casos) {
    const double cargas = caso.cargas;
    const HojaTrapecio& t = caso.t;
    const QString& titulo = caso.titulo;
    if (cargas != disenadaCon || caso.L2 != disenadaL2 || caso.L1 != disenadaL1)
      disenada = TrapecioConCargas(cargas, caso.L2, caso.L1), disenadaCon = cargas, disenadaL2 = caso.L2, disenadaL1 = caso.L1;
    {
      DatosCombinada = disenada;
      DatosCombinada.Titulo = titulo;
      const DatosCombinadaT& c = DatosCombinada;
      SCOPED_TRACE(std::string(t.nombre) + ", loads x" + QString::number(cargas).toStdString() + ", L1 " +
                   QString::number(caso.L1).toStdString() + ", L2 " + QString::number(caso.L2).toStdString() + ", H " + std::to_string(c.H) +
                   ", title " + titulo.toStdString() + ", zoom " + QString::number(caso.zoom).toStdString() + ", pan " +
                   QString::number(caso.dx).toStdString() + ", " + QString::number(caso.dy).toStdString());
      const double D8 = DatosGeneralesDiseno.D8, Asmin = c.D * 0.002 * 10000;
      const auto porMetro = [&](double area, double ancho) {
        return Formato(std::max(ancho > 0 ? area / ancho : 0.0, Asmin), QStringLiteral("0.00")) + QStringLiteral(" cm2/metro");
      };
      ModoExportacion = t.exportacion;
      Superficie sup(t.ancho, t.alto);
      sup.FijarResolucion(t.resolucion);
      FactorZoom = caso.zoom;
      DesplazamientoX = caso.dx;
      DesplazamientoY = caso.dy;
      DibujarConEtiquetasDentro(sup, [&] { DibujarRefuerzoTrapezoidal(sup, DatosGeneralesDiseno); });
      ReiniciarZoom();
      const bool ampliada = caso.zoom != 1 || caso.dx != 0 || caso.dy != 0;
      const double s = caso.zoom / EscalaDibujo.EscalaBase;
      const double x0 = RedondearPixel(sup.ScaleWidth() / 2.0 + caso.dx) - c.BX / 2 * s;
      const auto X = [&](double d) { return x0 + d * s; };
      // The slab's underside and top as its thickness dimension drew them: the elevation may stand
      // lower than the middle of the surface to keep the loads over it.
      double ye = 0, yTapa = 0;
      for (const ObstaculoEtiqueta& o : sup.Obstaculos())
        if (o.linea.x1() == o.linea.x2() && std::abs(o.linea.x1() - X(c.BX + 0.4)) <= 2 &&
            std::abs(o.linea.y1() - o.linea.y2() - c.H * s) <= 2)
          ye = o.linea.y1(), yTapa = o.linea.y2();
      ASSERT_GT(ye, yTapa) << "the thickness dimension";
      const auto Y = [&](double h) { return ye + h * s; };
      struct Barra {
        double y, x1, x2;
      };
      const double a = c.L1 + c.AX1 / 2, cc = c.L2 + c.AX2 / 2;
      const Barra superior{Y(c.H / 2 + 1.2), X(D8), X(c.BX - D8)}, minimo{Y(c.H / 2 + 1.9), X(D8), X(c.BX - D8)};
      const Barra cadena{Y(c.H / 2 + 0.3), X(0), X(c.BX)};
      const Barra columna1{minimo.y, X(D8), X(D8 + a + c.S / 4)}, columna2{minimo.y, X(c.BX - D8 - cc - c.S / 4), X(c.BX - D8)};
      const auto distancia = [](const QRect& r, const Barra& b) {
        const double dx = std::max({0.0, b.x1 - (r.right() + 1), r.left() - b.x2});
        const double dy = std::max({0.0, b.y - (r.bottom() + 1), r.top() - b.y});
        return std::hypot(dx, dy);
      };
      // The schedule's values in the order the view asks for them: top steel, minimum, column 1, column 2.
      struct Valor {
        const char* que;
        QString texto;
        Barra propia;
        bool encima;  // over its bar (else under it)
        std::vector<Barra> otras;
      };
      const Valor valores[] = {{"top steel", porMetro(c.AsT, c.La3), superior, true, {minimo}},
                               {"minimum", Formato(Asmin, QStringLiteral("0.00")) + QStringLiteral(" cm2/metro"), minimo, true, {superior}},
                               {"column 1's bottom steel", porMetro(c.AS1, c.La1), columna1, false, {superior, columna2}},
                               {"column 2's bottom steel", porMetro(c.AS2, c.La2), columna2, false, {superior, columna1}}};
      std::vector<const EtiquetaColocada*> puestas;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto.endsWith(QStringLiteral(" cm2/metro")) && !e.texto.startsWith(QLatin1Char(' '))) puestas.push_back(&e);
      ASSERT_GE(puestas.size(), 4u);
      // Zoomed or panned, a label wholly off the picture is not seen (a pan draws the view again):
      // only those on it are judged.
      const QRect lienzo(0, 0, sup.ScaleWidth(), sup.ScaleHeight());
      for (size_t k = 0; k < 4; ++k) {
        const Valor& v = valores[k];
        const EtiquetaColocada& e = *puestas[k];
        SCOPED_TRACE(v.que);
        EXPECT_EQ(e.texto, v.texto);
        if (!lienzo.intersects(e.caja)) continue;
        if (v.encima) {
          // Judged on the bar's pixel row as drawn: slid off the bar's end, a value may come down to
          // the row, its letters still clear of it.
          EXPECT_LE(e.caja.bottom() + 1, RedondearPixel(v.propia.y)) << "over its bar";
        } else {
          EXPECT_GE(e.caja.top(), v.propia.y) << "under its bar";
        }
        if (v.propia.y == minimo.y && v.encima) {
          EXPECT_GE(e.caja.top(), superior.y) << "under the top steel";
        }
        if (v.propia.y == superior.y) {
          // Slid along its row where the chain's values leave no room under them, it may pass the
          // footing's ends: its row, not its distance, tells it from the chain's.
          EXPECT_GT(e.caja.top(), cadena.y) << "under the length chain";
          EXPECT_LT(v.propia.y - (e.caja.bottom() + 1), e.caja.top() - cadena.y) << "nearer its bar's row than the chain's";
          // Moved further than its air, it keeps a line clear of each length of the chain: right
          // under one, or beside one on its rows, nearer, it reads as that length's second line or
          // as part of it.
          const int h = e.caja.height();
          const QPoint movida = e.colocado - e.pedido;
          for (const EtiquetaColocada& l : sup.Etiquetas()) {
            bool numero = false;
            l.texto.toDouble(&numero);
            if (!numero || !lienzo.intersects(l.caja) ||
                std::max(std::abs(movida.x()), std::abs(movida.y())) <= std::max(2, RedondearPixel(h / 4.0)) ||
                std::abs(l.pedido.y() - (cadena.y + 2 * EscalaDibujo.FactorTexto)) > 1.5)
              continue;
            EXPECT_FALSE(e.caja.adjusted(-h, -h, h, h).intersects(l.caja))
                << "placed at (" << e.colocado.x() << ", " << e.colocado.y() << "), box x " << e.caja.left() << ".."
                << e.caja.right() << ", y " << e.caja.top() << ".." << e.caja.bottom() << ": within a line of the chain's "
                << l.texto.toStdString() << " (box x " << l.caja.left() << ".." << l.caja.right() << ", y " << l.caja.top()
                << ".." << l.caja.bottom() << ")";
          }
        }
        // Against the other bar of the same row (a long value may reach under both), its middle.
        const QRect medio(e.caja.center(), QSize(1, 1));
        for (const Barra& otra : v.otras) {
          const QRect& r = otra.y == v.propia.y ? medio : e.caja;
          EXPECT_LT(distancia(r, v.propia), distancia(r, otra)) << "placed at (" << e.colocado.x() << ", " << e.colocado.y() << ")";
        }
      }
      // Slid off the footing, past the bars' ends, where no bar runs between them, no steel value (a
      // schedule's, or a transverse one) stands within a line over another: stacked that near they
      // read as one value's two lines.
      std::vector<const EtiquetaColocada*> deAcero;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto.endsWith(QStringLiteral(" cm2/metro"))) deAcero.push_back(&e);
      for (const EtiquetaColocada* arriba : deAcero)
        for (const EtiquetaColocada* abajo : deAcero) {
          const QRect& u = arriba->caja;
          const QRect& d = abajo->caja;
          if (!lienzo.intersects(u) || !lienzo.intersects(d)) continue;
          const bool fuera = u.right() + 1 <= X(0) || u.left() >= X(c.BX) || d.right() + 1 <= X(0) || d.left() >= X(c.BX);
          EXPECT_FALSE(fuera && u.right() >= d.left() && u.left() <= d.right() && u.bottom() < d.top() &&
                       d.top() - u.bottom() <= u.height())
              << "\"" << arriba->texto.toStdString() << "\" (box " << u.left() << ".." << u.right() << ", " << u.top() << ".."
              << u.bottom() << ") within a line over \"" << abajo->texto.toStdString() << "\" (box " << d.left() << ".."
              << d.right() << ", " << d.top() << ".." << d.bottom() << ")";
        }
      if (ampliada) {
        // The rest holds at the view's own scale; zoomed or panned, it is that view enlarged or moved,
        // each steel value wholly on the picture or wholly off it: cut by its left or right edge
        // through its figures, it reads as another number.
        // Each on the picture stands where the whole view put it, enlarged about the view's fixed
        // point and moved by the pan, within a line of there.
        Superficie entera(t.ancho, t.alto);
        entera.FijarResolucion(t.resolucion);
        DibujarConEtiquetasDentro(entera, [&] { DibujarRefuerzoTrapezoidal(entera, DatosGeneralesDiseno); });
        const int W = sup.ScaleWidth(), Hs = sup.ScaleHeight();
        const auto fijo = [&](float dx, float dy) {
          return QPointF(RedondearPixel(W / 2.0 + dx), RedondearPixel(RedondearPixel(Hs / 2.0 + dy) - Hs / 4.5));
        };
        std::map<QString, int> vistos;
        for (const EtiquetaColocada* e : deAcero) {
          const int n = vistos[e->texto]++;
          const EtiquetaColocada* suya = nullptr;
          int k = 0;
          for (const EtiquetaColocada& w : entera.Etiquetas())
            if (w.texto == e->texto && k++ == n) suya = &w;
          ASSERT_NE(suya, nullptr) << e->texto.toStdString();
          if (!lienzo.intersects(e->caja)) continue;
          const QPointF donde = fijo(caso.dx, caso.dy) + (QPointF(suya->colocado) - fijo(0, 0)) * caso.zoom;
          const int h = e->caja.height();
          EXPECT_LE(std::max(std::abs(e->colocado.x() - donde.x()), std::abs(e->colocado.y() - donde.y())), h)
              << "\"" << e->texto.toStdString() << "\" at (" << e->colocado.x() << ", " << e->colocado.y()
              << "), the whole view's place enlarged (" << donde.x() << ", " << donde.y() << ")";
        }
        for (const EtiquetaColocada* e : deAcero) {
          const QRect& r = e->caja;
          EXPECT_FALSE((r.left() < 0 && r.right() >= 0) || (r.left() < lienzo.width() && r.right() >= lienzo.width()))
              << "\"" << e->texto.toStdString() << "\" cut by the edge: box " << r.left() << ".." << r.right();
        }
        const auto& cajas = sup.Etiquetas();
        for (size_t i = 0; i < cajas.size(); ++i)
          for (size_t j = i + 1; j < cajas.size(); ++j)
            EXPECT_FALSE(lienzo.intersects(cajas[i].caja) && cajas[i].caja.intersects(cajas[j].caja))
                << "\"" << cajas[i].texto.toStdString() << "\" on \"" << cajas[j].texto.toStdString() << "\"";
        continue;
      }
      // Each column's load and moment read from its own arrow: the label keeps to its own side of
      // the other column's axis, its end towards its arrow nearer its own axis than the other's, and
      // it stands over the slab.
      const double eje1 = X(a), eje2 = X(c.BX - cc);
      for (const EtiquetaColocada& e : sup.Etiquetas()) {
        const bool dePrimera = e.texto.startsWith(QStringLiteral("PU1 = ")) || e.texto.startsWith(QStringLiteral("MU1 = "));
        if (!dePrimera && !e.texto.startsWith(QStringLiteral("PU2 = ")) && !e.texto.startsWith(QStringLiteral("MU2 = ")))
          continue;
        SCOPED_TRACE(e.texto.toStdString());
        const double izquierda = e.caja.left(), derecha = e.caja.right() + 1;
        const double propio = dePrimera ? eje1 : eje2, otro = dePrimera ? eje2 : eje1;
        const auto hasta = [&](double eje) { return std::min(std::abs(izquierda - eje), std::abs(derecha - eje)); };
        const std::string caja = "box x " + std::to_string(izquierda) + ".." + std::to_string(derecha) + ", axes " +
                                 std::to_string(eje1) + " and " + std::to_string(eje2);
        EXPECT_TRUE(dePrimera ? derecha <= eje2 : izquierda >= eje1) << "on its own side of the other column, " << caja;
        EXPECT_LT(hasta(propio), hasta(otro)) << caja;
        EXPECT_LE(e.caja.bottom() + 1, yTapa) << "over the slab";
      }
      // The view's name stands 20 pixels (at zoom 1) under the title, flush with it, and no label
      // comes between them.
      const EtiquetaColocada* cabeza = Buscar(sup, c.Titulo);
      const EtiquetaColocada* nombre = Buscar(sup, QStringLiteral("REFUERZO METÁLICO"));
      ASSERT_TRUE(cabeza && nombre);
      EXPECT_EQ(nombre->colocado.x(), cabeza->colocado.x());
      EXPECT_NEAR(nombre->colocado.y() - cabeza->colocado.y(), 20 * EscalaDibujo.FactorTexto, 1.0)
          << "title asked at " << cabeza->pedido.y() << ", put at " << cabeza->colocado.y() << "; view's name asked at "
          << nombre->pedido.y() << ", put at " << nombre->colocado.y();
      const QRect entre(QPoint(cabeza->caja.left(), cabeza->caja.top()),
                        QPoint(std::min(cabeza->caja.right(), nombre->caja.right()), nombre->caja.bottom()));
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (&e != cabeza && &e != nombre) {
          EXPECT_FALSE(e.caja.intersects(entre)) << e.texto.toStdString() << " between the title and the view's name";
        }
      // The transverse values (column 1's band, column 2's, the zone between them) stand above the
      // title block's top and the band chain's line, where none reads as a line of the title block
      // or as one of the chain's values; each value keeps clear of its leaders, which would read as
      // a minus sign or a "<" run into its figures, and they of the chain's values, which they would
      // strike out; each band's value starts on its own side of the other column's axis, where it
      // reads as its band's; and a moved value never stands right under a schedule's value, as its
      // second line.
      const double z = EscalaDibujo.FactorTexto, e1 = std::min(c.AX1 / 2 + 0.75 * c.D, a);
      const double e2 = std::min(c.AX2 / 2 + 0.75 * c.D, cc), yAbajo = Y(c.H / 2 + 4.4 - 2 * D8) - 3 * z;
      const double yArriba = Y(c.H / 2 + 3.9 - c.H + 2 * D8) + 3 * z, yCadenaFranjas = Y(c.H / 2 + 5.1);
      const double xm = RedondearPixel(sup.ScaleWidth() / 2.0) + (c.L1 - c.L2) / 2 * s;
      // The band chain's values, as asked: a length each, their bottoms on one row under the chain line.
      std::vector<const EtiquetaColocada*> deLaCadena;
      for (const EtiquetaColocada& e : sup.Etiquetas()) {
        bool numero = false;
        e.texto.toDouble(&numero);
        if (numero && std::abs(e.pedido.y() + e.caja.height() - (Y(c.H / 2 + 5.4) - 2 * z)) <= 1.5)
          deLaCadena.push_back(&e);
      }
      ASSERT_GE(deLaCadena.size(), 3u) << "the band chain's values";
      const auto transversal = [&](double valor) {
        return QLatin1Char(' ') + Formato(valor, QStringLiteral("0.00")) + QStringLiteral(" cm2/metro");
      };
      struct Transversal {
        QString texto;
        std::vector<QPointF> lideres;  // where a band's leader starts: the centre of a bar seen end-on
      };
      // Column 2's bar at end 2's side; flush with end 2, it stands inside the face, under the mat's
      // hook, and a leader from it would run down the face: none there.
      const double xExtrema = c.L2 == 0 ? std::numeric_limits<double>::infinity() : X(c.BX - c.L2 + e2 / 2) + 3 * z;
      const Transversal transversales[] = {
          {transversal(std::max(c.As3 / c.B1, Asmin)), {{c.L1 == 0 ? X(D8 + c.B1 / 3) : X(c.L1 - e1 / 2 + c.B1 / 6) - 4 * z, yAbajo}}},
          {transversal(std::max(c.As4 / c.B2, Asmin)),
           {{c.L2 == 0 ? X(c.BX - D8 - c.B2 / 3) : X(c.BX - c.L2 + e2 / 2 - 5 * c.B2 / 6) + 6 * z, yAbajo}}},
          {transversal(Asmin / 2), {{xm - 12 * z, yAbajo}, {xm - 12 * z, yArriba}}}};
      // Column 1's value, column 2's, then the middle one's, whatever order they were placed in.
      std::vector<const EtiquetaColocada*> bandas, delMedio;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto.startsWith(QLatin1Char(' ')) && e.texto.endsWith(QStringLiteral(" cm2/metro")))
          (e.texto == transversales[2].texto ? delMedio : bandas).push_back(&e);
      ASSERT_EQ(bandas.size(), 2u);
      ASSERT_EQ(delMedio.size(), 1u);
      // The bars seen end-on, as each circle keeps labels off it: a level line across it, 2r + 1 wide.
      struct Circulo {
        QPointF centro;
        double radio;
      };
      std::vector<Circulo> circulos;
      for (const ObstaculoEtiqueta& o : sup.Obstaculos())
        if (o.linea.dy() == 0 && o.linea.dx() > 0 && o.ancho == o.linea.dx() + 1)
          circulos.push_back({o.linea.center(), o.linea.dx() / 2});
      ASSERT_GE(circulos.size(), 6u);
      const QImage imagen = sup.Imagen();
      const int r = sup.Resolucion();
      bandas.push_back(delMedio.front());
      for (size_t k = 0; k < 3; ++k) {
        const EtiquetaColocada& e = *bandas[k];
        const std::string donde = e.texto.toStdString() + " asked at " + std::to_string(e.pedido.x()) + ", " +
                                  std::to_string(e.pedido.y()) + ", placed at " + std::to_string(e.colocado.x()) + ", " +
                                  std::to_string(e.colocado.y()) + ", box x " + std::to_string(e.caja.left()) + ".." +
                                  std::to_string(e.caja.right()) + ", y " + std::to_string(e.caja.top()) + ".." +
                                  std::to_string(e.caja.bottom());
        EXPECT_EQ(e.texto, transversales[k].texto);
        if (k == 0) {
          EXPECT_LT(e.caja.right() + 1, X(c.BX - cc)) << donde << ": reaches past column 2's axis";
        } else if (k == 1) {
          EXPECT_GT(e.caja.left(), X(a)) << donde << ": starts short of column 1's axis";
        }
        EXPECT_LT(e.caja.bottom(), cabeza->caja.top())
            << donde << ": at or under the title block's top " << cabeza->caja.top() << " (title box x "
            << cabeza->caja.left() << ".." << cabeza->caja.right() << ")";
        EXPECT_LT(e.caja.bottom(), yCadenaFranjas) << donde << ": at or under the band chain's line " << yCadenaFranjas;
        if (e.colocado != e.pedido)
          for (size_t j = 2; j < 4; ++j) {
            const QRect& de = puestas[j]->caja;
            const bool bajoEl = e.caja.left() <= de.right() && e.caja.right() >= de.left() && e.caja.top() > de.bottom();
            EXPECT_FALSE(bajoEl && e.caja.top() - de.bottom() <= e.caja.height())
                << donde << ": a line under " << puestas[j]->texto.toStdString() << " (box y " << de.top() << ".."
                << de.bottom() << ")";
          }
        // A leader as it is drawn: from its bar to the label's left end at mid-height. Short of that
        // end it may pass through the value's leading blank, never through its figures. A band's
        // value left of its bar takes its leader at its right end, a blank past its last letter; it
        // stands there only left of the footing and of its bars, under their row and over the band
        // chain's line, where it reads as the band's beside its first bars.
        const double blanco = MedirTexto(sup, QStringLiteral(" "), 8, z).w;
        const bool alFinal = k < 2 && e.caja.right() + 1 + blanco <= transversales[k].lideres[0].x();
        const QPointF fin(alFinal ? RedondearPixel(e.caja.right() + 1 + blanco) : e.colocado.x(),
                          RedondearPixel(e.colocado.y() + e.caja.height() / 2.0));
        if (alFinal) {
          EXPECT_LT(e.caja.right() + 1, X(0)) << donde << ": left of its bar, inside the footing";
          EXPECT_GT(e.caja.top(), yAbajo + 2 * z) << donde << ": left of the footing, not under its bars' row";
        }
        // A line from `desde` to `hasta` through the box `caja`, short of its last pixel and a half.
        const auto atraviesa = [](const QRectF& caja, QPointF desde, QPointF hasta) {
          const double largo = std::hypot(hasta.x() - desde.x(), hasta.y() - desde.y());
          for (double d = 0; d + 1.5 < largo; d += 0.25)
            if (caja.contains(desde + (hasta - desde) * (d / largo))) return true;
          return false;
        };
        // A line from `desde` to `hasta` strikes another label: through its box, or, where that is a
        // transverse value, within a pixel and a half of one of its letters (through the blank over
        // them it strikes none).
        std::map<const EtiquetaColocada*, std::vector<QRectF>> letrasDe;
        const auto tachaA = [&](QPointF desde, QPointF hasta, const EtiquetaColocada& otra) {
          if (std::find(bandas.begin(), bandas.end(), &otra) != bandas.end()) {
            const auto [letras, nuevas] = letrasDe.try_emplace(&otra);
            if (nuevas) {
              MedirTexto(sup, otra.texto, 8, z);
              letras->second = LetrasTexto(sup, otra.texto, otra.caja.topLeft());
            }
            return LineaCercaDeLetras(letras->second, desde, hasta, 1.5);
          }
          return atraviesa(otra.caja, desde, hasta);
        };
        const QRectF figuras = QRectF(e.caja).adjusted(blanco, 0, 0, 0);
        for (QPointF lider : transversales[k].lideres) {
          // Where the value stands past the last bar of its group (column 2's band at end 2's side
          // where the column overhangs it, the middle three at their right), its leader may come from
          // that bar instead: from its own it would run across all the others. Which one it comes
          // from is read off the picture: ink along the whole line, clear of both ends.
          const auto entintado = [&](QPointF barra) {
            const QPointF d0(RedondearPixel(barra.x()), RedondearPixel(barra.y()));
            const double largo = std::hypot(fin.x() - d0.x(), fin.y() - d0.y());
            for (double d = 2 * z + 2; d < largo - 1; d += 0.5) {
              const QPointF p = d0 + (fin - d0) * (d / largo);
              bool tinta = false;
              for (int dx = -1; dx <= 1 && !tinta; ++dx)
                for (int dy = -1; dy <= 1 && !tinta; ++dy)
                  tinta = imagen.pixelColor((RedondearPixel(p.x()) + dx) * r + r / 2, (RedondearPixel(p.y()) + dy) * r + r / 2)
                              .lightness() < 100;
              if (!tinta) return false;
            }
            return true;
          };
          const double ultima = k == 1 ? xExtrema : k == 2 ? xm + 12 * z : std::numeric_limits<double>::infinity();
          if (!alFinal && e.caja.left() > RedondearPixel(ultima) && !entintado(lider) && entintado({ultima, lider.y()}))
            lider.setX(ultima);
          EXPECT_TRUE(entintado(lider)) << donde << ": no leader drawn from " << lider.x() << ", " << lider.y();
          const QPointF desde(RedondearPixel(lider.x()), RedondearPixel(lider.y()));
          const double largo = std::hypot(fin.x() - desde.x(), fin.y() - desde.y());
          // Every leader leaves its bar visibly: its line a pixel outside the outline of every other
          // bar (those drawn onto its own are one with it); a band's also drops at least a pixel in
          // four, not level along the mat and the section's underside. Either way, grazing the next
          // bars, it reads as no leader.
          if (k < 2) {
            EXPECT_GE(std::abs(fin.y() - desde.y()) * 4, fin.x() - desde.x())
                << donde << ": its leader from " << desde.x() << ", " << desde.y() << " runs nearly level";
          }
          for (const Circulo& o : circulos)
            if (std::hypot(o.centro.x() - desde.x(), o.centro.y() - desde.y()) > 2 * o.radio + 1) {
              EXPECT_GE(DistanciaATramo(o.centro, desde, fin), o.radio + 1.5)
                  << donde << ": its leader from " << desde.x() << ", " << desde.y() << " grazes the bar at "
                  << o.centro.x() << ", " << o.centro.y();
            }
          EXPECT_FALSE(atraviesa(figuras, desde, fin)) << donde << ": its leader from " << desde.x() << ", " << desde.y() << " runs through it";
          // No leader strikes out another label on its way: the band values beside each other on
          // one row, where the bands overlap; a schedule's value slid down into the section; a band's
          // value lifted off its row over the middle one's leaders.
          for (const EtiquetaColocada& otra : sup.Etiquetas()) {
            const bool tachada = &otra != &e && tachaA(desde, fin, otra);
            EXPECT_FALSE(tachada) << donde << ": its leader from " << desde.x() << ", " << desde.y() << " runs through "
                                  << otra.texto.toStdString();
          }
          for (const EtiquetaColocada* l : deLaCadena) {
            bool tacha = false;
            for (double d = 0; d <= largo && !tacha; d += 0.25)
              tacha = QRectF(l->caja).contains(desde + (fin - desde) * (d / largo));
            EXPECT_FALSE(tacha) << donde << ": its leader from " << desde.x() << ", " << desde.y() << " strikes the chain's "
                                << l->texto.toStdString();
          }
        }
        // Column 1's value stands left of the footing only for want of a clear place in its band
        // section: nowhere over its bars (no higher over their row than two lines of its letters,
        // where it would read as the section's), between the footing's left face and column 2's axis
        // and above the band chain's line, does a box of its size stand, with a label's air (a quarter
        // of its letters' height, at least 2 pixels), on no ink of the picture but the band chain's
        // guides (the middle value's leaders are ink), clear of every other label by a pixel, of the
        // other transverse values by a line and of the schedules' values over it by a line, with its
        // leader from its bar to its left end at mid-height running through none of its figures,
        // leaving its bar visibly, dropping at least a pixel in four and striking no label.
        if (k == 0 && alFinal) {
          const int W = sup.ScaleWidth(), A = sup.ScaleHeight();
          std::vector<bool> guia(W, false);
          for (const ObstaculoEtiqueta& o : sup.Obstaculos())
            if (o.linea.x1() == o.linea.x2() && std::abs(std::min(o.linea.y1(), o.linea.y2()) - Y(c.H / 2 + 2.6)) <= 2 &&
                std::abs(std::max(o.linea.y1(), o.linea.y2()) - Y(c.H / 2 + 4.8)) <= 2 && RedondearPixel(o.linea.x1()) >= 0 &&
                RedondearPixel(o.linea.x1()) < W)
              guia[RedondearPixel(o.linea.x1())] = true;
          // Ink (its lightness under 100 of 255) counted from the top-left corner, for any box at once.
          std::vector<int> tinta((W + 1) * (A + 1), 0);
          for (int y = 0; y < A; ++y)
            for (int x = 0; x < W; ++x) {
              const QRgb p = imagen.pixel(x * r + r / 2, y * r + r / 2);
              const int claridad = (std::max({qRed(p), qGreen(p), qBlue(p)}) + std::min({qRed(p), qGreen(p), qBlue(p)})) / 2;
              tinta[(y + 1) * (W + 1) + x + 1] = (!guia[x] && claridad < 100) + tinta[y * (W + 1) + x + 1] +
                                                 tinta[(y + 1) * (W + 1) + x] - tinta[y * (W + 1) + x];
            }
          const auto sinTinta = [&](const QRect& caja) {
            const QRect b = caja & QRect(0, 0, W, A);
            return tinta[(b.bottom() + 1) * (W + 1) + b.right() + 1] - tinta[b.top() * (W + 1) + b.right() + 1] -
                       tinta[(b.bottom() + 1) * (W + 1) + b.left()] + tinta[b.top() * (W + 1) + b.left()] == 0;
          };
          const QPointF desde(RedondearPixel(transversales[0].lideres[0].x()), RedondearPixel(transversales[0].lideres[0].y()));
          const int aire = std::max(2, RedondearPixel(e.caja.height() / 4.0));
          const auto libre = [&](const QRect& b) {
            if (!sinTinta(b.adjusted(-aire, -aire, aire, aire))) return false;
            for (const EtiquetaColocada& otra : sup.Etiquetas()) {
              if (&otra == &e) continue;
              const bool otraTransversal = std::find(bandas.begin(), bandas.end(), &otra) != bandas.end();
              const bool deUnaPlanilla = &otra == puestas[2] || &otra == puestas[3];
              if (b.intersects(otra.caja.adjusted(-1, -1, 1, 1))) return false;
              if (otraTransversal && b.adjusted(-2, -b.height(), 2, b.height()).intersects(otra.caja)) return false;
              if (deUnaPlanilla && b.left() <= otra.caja.right() && b.right() >= otra.caja.left() && b.top() > otra.caja.bottom() &&
                  b.top() - otra.caja.bottom() <= b.height())
                return false;
            }
            const QPointF hasta(b.left(), RedondearPixel(b.top() + b.height() / 2.0));
            if (std::abs(hasta.y() - desde.y()) * 4 < hasta.x() - desde.x()) return false;
            for (const Circulo& o : circulos)
              if (std::hypot(o.centro.x() - desde.x(), o.centro.y() - desde.y()) > 2 * o.radio + 1 &&
                  DistanciaATramo(o.centro, desde, hasta) < o.radio + 1.5)
                return false;
            if (atraviesa(QRectF(b).adjusted(blanco, 0, 0, 0), desde, hasta)) return false;
            for (const EtiquetaColocada& otra : sup.Etiquetas())
              if (&otra != &e && tachaA(desde, hasta, otra)) return false;
            return true;
          };
          std::optional<QRect> claro;
          const int izquierda = RedondearPixel(X(0)) + 1 + aire, derecha = RedondearPixel(X(c.BX - cc)) - 1;
          const int arriba = std::max(RedondearPixel(Y(c.H / 2 + 3.9 - c.H)), RedondearPixel(yAbajo) - 3 * e.caja.height());
          for (int y = arriba; !claro && y + e.caja.height() < yCadenaFranjas; ++y)
            for (int x = izquierda; !claro && x + e.caja.width() <= derecha; ++x)
              if (const QRect b(QPoint(x, y), e.caja.size()); libre(b)) claro = b;
          EXPECT_FALSE(claro) << donde << ": left of the footing, though its band section is clear at " << claro->left()
                              << ", " << claro->top();
        }
        // A band's value whose own place (left at its column's axis, bottom on its row) and leader
        // there keep clear of the chain's values and of the transverse values placed before it (the
        // middle one, then column 1's) is asked there and stays there; and no two transverse values
        // come within a line of each other, where they would read as one block of two lines.
        const double eje = k == 0 ? (c.L1 == 0 ? c.AX1 : a) : (c.L2 == 0 ? c.BX - c.AX2 : c.BX - cc);
        const QRect sitio(QPoint(X(eje), RedondearPixel(Y(c.H / 2 + 4.9) - e.caja.height())),
                          e.caja.size());
        const QPointF barra(RedondearPixel(transversales[k].lideres[0].x()), RedondearPixel(transversales[k].lideres[0].y()));
        // The placement may leave the value a pixel off that place (below): free only where its
        // leader keeps clear there too.
        const QPointF extremo(sitio.left(), sitio.top() + sitio.height() / 2.0);
        // Nor is it where the picture is drawn so small that the value there would stand on the
        // section's underside, and column 1's where its value, wider than the room between the
        // columns' axes, would reach past column 2's.
        bool libre = k < 2 && sitio.top() > RedondearPixel(Y(c.H / 2 + 4.4)) && (k == 1 || sitio.right() + 1 < X(c.BX - cc));
        // Nor where the leader there would graze another bar.
        const QPointF finEnSuSitio(sitio.left(), RedondearPixel(sitio.top() + sitio.height() / 2.0));
        for (const Circulo& o : circulos)
          if (std::hypot(o.centro.x() - barra.x(), o.centro.y() - barra.y()) > 2 * o.radio + 1)
            libre = libre && DistanciaATramo(o.centro, barra, finEnSuSitio) >= o.radio + 1.5;
        std::vector<const EtiquetaColocada*> antes = deLaCadena;
        antes.push_back(bandas[2]);
        if (k == 1) antes.push_back(bandas[0]);
        for (const EtiquetaColocada* l : antes) {
          libre = libre && !sitio.intersects(l->caja);
          if (l == bandas[0]) {
            for (double dy : {-1.0, 0.0, 1.0})  // its leader over column 1's value's letters
              libre = libre && !tachaA(barra, extremo + QPointF(0, dy), *l);
          } else {
            for (double d = 0; d <= 1 && libre; d += 0.002)
              libre = !QRectF(l->caja.adjusted(-1, -1, 1, 1)).contains(barra + (extremo - barra) * d);
          }
        }
        if (libre) {
          EXPECT_TRUE(std::abs(e.pedido.x() - sitio.left()) <= 2 && std::abs(e.pedido.y() - sitio.top()) <= 1)
              << donde << ": asked off its free place at " << sitio.left() << ", " << sitio.top();
          EXPECT_TRUE(std::abs(e.colocado.x() - sitio.left()) <= 2 && std::abs(e.colocado.y() - sitio.top()) <= 1)
              << donde << ": moved off its free place at " << sitio.left() << ", " << sitio.top();
        }
        for (size_t j = k + 1; j < 3; ++j)
          EXPECT_FALSE(e.caja.adjusted(-2, -e.caja.height(), 2, e.caja.height()).intersects(bandas[j]->caja))
              << donde << ": within a line of " << bandas[j]->texto.toStdString();
      }
      EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
    }
  }
}

TEST_F(GraficoFormas, LaCargaDelSueloEnLosDiagramasLlevaSuUnidad) {
  // The factored soil load per metre at both ends, as the design computed it, in tf/m.
  struct Caso {
    const char* nombre;
    DatosCombinadaT (*zapata)();
    void (*dibujar)(Superficie&, const DatosGeneralesDisenoT&);
    double DatosCombinadaT::*extremo2;
  };
  const Caso casos[] = {{"trapezoid", TrapecioDibujo, DibujarDiagramasTrapezoidal, &DatosCombinadaT::QU4},
                        {"two rectangles", DosRectangulosDibujo, DibujarDiagramasDosRectangulos, &DatosCombinadaT::Qu2}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DatosCombinada = k.zapata();
    const DatosCombinadaT& c = DatosCombinada;
    Superficie sup(1050, 1200);
    k.dibujar(sup, DatosGeneralesDiseno);
    for (double w : {c.Qu1, c.*k.extremo2}) {
      ASSERT_GT(w, 0.0);
      const QString t = QStringLiteral("WU = ") + Formato(w, QStringLiteral("0.00")) + QStringLiteral(" tf/m");
      EXPECT_NE(Buscar(sup, t), nullptr) << t.toStdString();
    }
  }
}

TEST_F(GraficoFormas, LaCargaDelSueloEnElExtremo2ApartadaDeLaCotaDelEspesor) {
  // End 2 carries the smaller soil load: its value, centred on that end's thin band, comes right
  // under the lower extension line of the thickness (which starts 0.2 m beyond the end). It keeps
  // from that line the air of a label: a quarter of its letters' height.
  DatosCombinada = TrapecioDibujo();
  const DatosCombinadaT& c = DatosCombinada;
  ASSERT_LT(c.QU4, c.Qu1 / 2) << "a thin band at end 2";
  const QString wu = QStringLiteral("WU = ") + Formato(c.QU4, QStringLiteral("0.00")) + QStringLiteral(" tf/m");
  for (const QSize& hoja : {QSize(700, 660), QSize(1000, 640), QSize(1344, 960)}) {
    SCOPED_TRACE(hoja.width());
    ModoExportacion = 0;
    Superficie sup(hoja.width(), hoja.height());
    DibujarDiagramasTrapezoidal(sup, DatosGeneralesDiseno);
    const int Ye = RedondearPixel(RedondearPixel(hoja.height() / 2.0) - hoja.height() / 4.5);
    const EtiquetaColocada* e = Buscar(sup, wu);
    ASSERT_NE(e, nullptr);
    const QImage img = sup.Imagen();
    int linea = 0;
    for (int x = e->caja.left(); x <= e->caja.right(); ++x) linea += ValorRGB(img.pixelColor(x, Ye)) == ColorCotaDibujo;
    ASSERT_GT(linea, 0) << "the extension line runs over the label";
    const int aire = std::max(2, RedondearPixel(e->caja.height() / 4.0));
    EXPECT_GT(e->caja.top(), Ye + aire) << "top " << e->caja.top() << ", line " << Ye;
    EXPECT_EQ(e->colocado.x(), e->pedido.x()) << "still starting 0.1 m beyond the end";
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

TEST_F(GraficoFormas, DiagramaDeLaVigaCantileverCierraEnCero) {
  // The strap's own loads balance its reactions: the shear returns to the axis at the far end.
  DatosCombinada = CantileverDibujo(true);
  const DatosCombinadaT& c = DatosCombinada;
  const double cargas = c.W1 * c.BX1 + c.W2 * c.BX2;
  EXPECT_NEAR(cargas, c.V1 + c.V2 + c.V3 + c.V4, 1e-9);
  DatosCombinada = CantileverDibujo(false);
  EXPECT_NEAR(DatosCombinada.W1 * DatosCombinada.BX1, DatosCombinada.V1 + DatosCombinada.V2 + DatosCombinada.V3, 1e-9);
}

}  // namespace

