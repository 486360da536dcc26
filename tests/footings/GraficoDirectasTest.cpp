// The footing drawings on surfaces of known size: reference points, scale, guard, grid and zoom.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QPainter>
#include <algorithm>

#include "Apoyo.h"
#include "PuntosColor.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/BaseReporte.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "support/Soporte.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/GraficoDirectas.h"
#include "platform/drawing/Superficie.h"

using namespace cimbra;

namespace {

class GraficoZapata : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::InstalarBarras();
    DatosGeneralesDiseno = DatosGeneralesDisenoT{};
    DatosZapataT z;
    z.Nombre = "Z-1";
    z.Titulo = "TITULO";
    z.P = 50; z.PU = 77.5;
    z.BX = 2.0; z.BY = 2.0; z.H = 0.5; z.AX = 0.4; z.AY = 0.4;
    z.Df = 1.5; z.VRB = 0.3; z.VRH = 0.6;
    DatosZapata = z;
    prueba::DibujoFueraDePantalla();
  }
  void TearDown() override { ModoExportacion = 0; }
};

// 800 x 600: s1 = 0.5 x 800 / 2 = 200, s2 = 0.75 x 600 / (2 + 0.6 + 0.5 + 2.5) = 80.357: the height
// rule governs. The title and loads need 80 pixels above 2.8 s over the middle, 6 from the top: the
// middle moves from 300 down to 311. xc = 400, yb = px(311 - 0.8 s) = px(246.71) = 247,
// yp = px(247 - 2 s) = 86.
TEST_F(GraficoZapata, GeometriaEnSusPixeles) {
  Superficie s(800, 600);
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  const double escala = 450.0 / 5.6;
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / escala, 1e-12);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, 1.0);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
  prueba::ComprobarPuntos(s, {
      {"footing outline, top edge of the elevation (y = px(247 - 0.5 s) = 207)", 400, 207, 26, 33, 34},
      {"concrete inside the elevation", 360, 227, 176, 193, 198},
      {"BX dimension line at px(yb + 0.5 s) = 287", 400, 287, 255, 0, 0},
      {"BX left extension line at xl = px(400 - s) = 320", 320, 273, 255, 0, 0},
      {"H dimension line at xh = px(400 + 1.3 s) = 504", 504, 227, 255, 0, 0},
      {"Df dimension line at xd = px(400 - 1.4 s) = px(287.5) = 288, halves to even", 288, 161, 255, 0, 0},
      {"BY dimension line beside the plan", 504, 391, 255, 0, 0},
      {"plan of the footing from px(yb + 0.8 s) = 311", 340, 391, 176, 193, 198},
      {"plan outline, top edge", 340, 311, 26, 33, 34},
      {"load arrow shaft above its tip px(yp - 0.1 s) = 78", 400, 51, 240, 158, 159},
      {"no background grid off-screen", 80, 590, 255, 255, 255},
  });
  // The pedestal hatch in plan shows the outline colour somewhere inside the pedestal.
  int trama = 0;
  for (int x = 386; x < 414; ++x) trama += prueba::EsColor(prueba::PixelEn(s, x, 391), 26, 33, 34) ? 1 : 0;
  EXPECT_GT(trama, 0);
}

// The pedestal's AX under the plan is a 10-point label in the geometry view and an 8-point one, as
// large as the AY beside it, with the steel.
TEST_F(GraficoZapata, ElAnchoDelPedestalBajoLaPlantaEnSuTamano) {
  const QString texto = "0.40 m";  // AX and AY alike: the same text at either size
  for (const bool refuerzo : {false, true}) {
    SCOPED_TRACE(refuerzo ? "reinforcement view" : "geometry view");
    Superficie s(800, 600);
    if (refuerzo) DibujarRefuerzoZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
    else DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
    const EtiquetaColocada* ax = nullptr;
    const EtiquetaColocada* ay = nullptr;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == texto) (e.angulo == 0 ? ax : ay) = &e;
    ASSERT_NE(ax, nullptr);
    ASSERT_NE(ay, nullptr);
    // The turned AY's width is its text height.
    if (refuerzo) {
      EXPECT_EQ(ax->caja.height(), ay->caja.width());
    } else {
      EXPECT_GT(ax->caja.height(), ay->caja.width());
      EXPECT_GT(ax->caja.width(), ay->caja.height());
    }
  }
}

// The views draw with the general data and the design's hook and bars they are handed: the
// window's zero Qadm or a stale hook in the footing state decides nothing.
TEST_F(GraficoZapata, DibujaConLosDatosYElAceroQueRecibe) {
  const DatosGeneralesDisenoT g = DatosGeneralesDiseno;
  DatosZapataT z = DatosZapata;
  const ResultadoDisenoZapata r = DisenarZapata(z, g, Armaduras);
  ASSERT_EQ(r.estado, EstadoDiseno::Disenada) << r.mensaje.toStdString();
  ASSERT_GT(r.Gancho, 0.0);
  DatosZapata = z;
  DatosGeneralesDiseno.Qadm = 0.0;
  Gancho = 0.0;
  BarraElegidaX = BarraElegidaY = 0;
  Superficie s(800, 600), guarda(800, 600);
  DibujarGeometriaZapata(s, g, {});
  DibujarGeometriaZapata(guarda, DatosGeneralesDiseno, {});
  EXPECT_NE(s.Imagen(), guarda.Imagen()) << "drawn past the guard the window's zero Qadm would stop";
  const EleccionAceroZapata diseno{r.Gancho, r.BarraElegidaX, r.BarraElegidaY};
  Superficie conGancho(800, 600), sinGancho(800, 600), otraVez(800, 600);
  DibujarRefuerzoZapata(conGancho, g, diseno);
  DibujarRefuerzoZapata(sinGancho, g, {});
  EXPECT_NE(conGancho.Imagen(), sinGancho.Imagen()) << "the hook and bars handed in are drawn";
  Gancho = 2 * r.Gancho;
  DibujarRefuerzoZapata(otraVez, g, diseno);
  EXPECT_EQ(conGancho.Imagen(), otraVez.Imagen()) << "the footing state's hook is not read";
}

TEST_F(GraficoZapata, PanYZoomMuevenYAgrandan) {
  Superficie s(800, 600);
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  const double base = EscalaDibujo.EscalaBase;
  DesplazamientoX = 10;
  FactorZoom = 2.0;
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, base) << "only drawings at zoom 1.0 set the base scale";
  EXPECT_NEAR(EscalaDibujo.FactorTexto, 2.0, 1e-12);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 2.0, 1e-12);
  // s = 160.71, xc = 410: the BX dimension line runs at px(yb + 0.5 s) with yb = px(311 - 0.8 s) = 182.
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 410, 262), 255, 0, 0));
  FactorZoom = 0.0;
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_EQ(FactorZoom, 1.0) << "a zero zoom becomes 1.0";
}

TEST_F(GraficoZapata, SuperficieAltaYAngostaUsaElAncho) {
  Superficie s(200, 1000);
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / 50.0, 1e-12);  // s1 = 0.5 x 200 / 2
}

// Low surfaces (the window at its minimum size, a short report frame): the picture gets smaller
// and moves down, and every label, the title and the loads first, lies inside the surface.
TEST_F(GraficoZapata, EnSuperficiesBajasLasEtiquetasQuedanDentro) {
  const QSize tamanos[] = {{800, 600}, {560, 330}, {480, 260}, {700, 800}, {1080, 760}};
  for (const QSize t : tamanos) {
    for (auto [vista, dibujar] : {std::pair{"geometría", &DibujarGeometriaZapata}, std::pair{"refuerzo", &DibujarRefuerzoZapata}}) {
      Superficie s(t.width(), t.height());
      dibujar(s, DatosGeneralesDiseno, EleccionAceroMostrada());
      const std::string donde = std::to_string(t.width()) + "x" + std::to_string(t.height()) + ", " + vista;
      int vistas = 0;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        EXPECT_TRUE(QRect(0, 0, t.width(), t.height()).contains(e.caja)) << donde << ": " << e.texto.toStdString();
        if (e.texto == QStringLiteral("TIPO: Z-1") || e.texto.startsWith(QStringLiteral("P = ")) ||
            e.texto.startsWith(QStringLiteral("PU = ")))
          ++vistas;
      }
      EXPECT_EQ(vistas, 2) << donde << ": the title and the axial load";
    }
  }
}

// "TIPO: Z-1" and the title under it stand as one left-aligned block to the upper left of the
// pedestal, also with a long title that the load arrow keeps off (on a low surface the nearest free
// place lies right of the plan, the upper left is still free), on the window's surface, the report
// picture and low surfaces; where no upper-left place holds the long title clear of the arrow (the
// workbook's narrow picture) the block leaves it whole, clear of every label and line. And the BX
// value is never painted over by the plan drawn after it.
TEST_F(GraficoZapata, TituloEnUnBloqueYNingunValorTapado) {
  DatosZapataT muestra = DatosZapata;  // the loads of the sample's Z-1: a thin 1.50 m square with moments
  muestra.P = 45; muestra.PU = 69.75; muestra.MX = 1.2; muestra.MY = 0.8;
  muestra.BX = muestra.BY = 1.5; muestra.H = 0.3;
  const DatosZapataT zapatas[] = {DatosZapata, muestra};
  const QSize tamanos[] = {{708, 640}, {700, 800}, {708, 450}, {708, 400}, {708, 300}, {450, 500}};
  const QSize cuaderno(450, 500);  // the workbook's picture: no room up there for the long title
  for (const DatosZapataT& zapata : zapatas) {
    for (const QSize t : tamanos) {
      for (const bool refuerzo : {false, true}) {
        DatosZapata = zapata;
        DatosZapata.Titulo = "ZAPATA CENTRAL DEL EJE B-2 ENTRE LOS EJES 3 Y 4";
        const std::string donde = "BX " + std::to_string(zapata.BX) + ", " + std::to_string(t.width()) + "x" +
                                  std::to_string(t.height()) + (refuerzo ? ", refuerzo" : ", geometría");
        Superficie s(t.width(), t.height());
        if (refuerzo) DibujarRefuerzoZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
        else DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
        const QString segunda = refuerzo ? QStringLiteral("REFUERZO EN LA ZAPATA") : DatosZapata.Titulo;
        const EtiquetaColocada* tipo = nullptr;
        const EtiquetaColocada* titulo = nullptr;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.texto == QStringLiteral("TIPO: Z-1")) tipo = &e;
          if (e.texto == segunda) titulo = &e;
        }
        ASSERT_TRUE(tipo && titulo) << donde;
        EXPECT_EQ(titulo->colocado.x(), tipo->colocado.x()) << donde << ": one left edge";
        EXPECT_GT(titulo->caja.top(), tipo->caja.bottom()) << donde << ": the title under the type";
        EXPECT_LT(titulo->caja.top() - tipo->caja.bottom(), 30) << donde << ": and next to it";
        // The pedestal's axis, where the load arrow stands, in the middle (no pan); its top the first
        // outline row down the middle of the left tie-beam stub, which stands as high, at the
        // drawing's scale.
        const int eje = RedondearPixel(t.width() / 2.0);
        const int columnaViga = RedondearPixel(eje - (DatosZapata.AX / 2 + 0.25) / EscalaDibujo.EscalaBase);
        int cima = 0;
        while (cima < t.height() && !prueba::EsColor(prueba::PixelEn(s, columnaViga, cima), 26, 33, 34)) ++cima;
        ASSERT_LT(cima, t.height()) << donde;
        const QRect bloque = tipo->caja | titulo->caja;
        if (t == cuaderno && !refuerzo) {
          EXPECT_FALSE(bloque.right() < eje && bloque.bottom() < cima) << donde << ": no place up there";
          EXPECT_TRUE(tipo->despejada && titulo->despejada) << donde;
          for (const QString& falta : RevisarEtiquetas(s))
            EXPECT_FALSE(falta.contains(tipo->texto) || falta.contains(titulo->texto))
                << donde << ": " << falta.toStdString();
        } else {
          EXPECT_LT(bloque.right(), eje) << donde << ": left of the pedestal, block at " << bloque.left() << ", "
                                         << bloque.top();
          EXPECT_LT(bloque.bottom(), cima) << donde << ": above the pedestal, block at " << bloque.left() << ", "
                                           << bloque.top();
        }
        if (refuerzo) continue;
        // The BX value stands on the paper between the elevation and the plan, never on the plan's
        // concrete, which the plan painted after it would cover.
        const QString bx = QStringLiteral("BX = ") + Formato(zapata.BX, QStringLiteral("0.00")) + QStringLiteral(" m");
        const auto valor = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(),
                                        [&](const EtiquetaColocada& e) { return e.texto == bx; });
        ASSERT_NE(valor, s.Etiquetas().end()) << donde;
        int concreto = 0;
        for (int x = valor->caja.left(); x <= valor->caja.right(); ++x)
          for (int y = valor->caja.top(); y <= valor->caja.bottom(); ++y)
            concreto += prueba::EsColor(prueba::PixelEn(s, x, y), 176, 193, 198) ? 1 : 0;
        EXPECT_EQ(concreto, 0) << donde << ": BX at " << valor->colocado.x() << ", " << valor->colocado.y();
      }
    }
  }
}

TEST_F(GraficoZapata, SinCargasODatosImposiblesSoloLimpia) {
  struct Caso {
    const char* que;
    void (*cambiar)(DatosZapataT&);
  };
  const Caso casos[] = {
      {"no service load", [](DatosZapataT& z) { z.P = 0; }},
      {"no factored load", [](DatosZapataT& z) { z.PU = 0; }},
      {"a zero plan", [](DatosZapataT& z) { z.BX = 0; }},
      {"a negative plan", [](DatosZapataT& z) { z.BY = -3; }},
  };
  for (const Caso& c : casos) {
    SetUp();
    c.cambiar(DatosZapata);
    EscalaDibujo = {0.5, 0.5, 0.5};
    for (auto dibujar : {&DibujarGeometriaZapata, &DibujarRefuerzoZapata}) {
      Superficie s(300, 300);
      s.Pintor().fillRect(0, 0, 300, 300, Qt::black);
      dibujar(s, DatosGeneralesDiseno, EleccionAceroMostrada());
      EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 150, 150), 255, 255, 255)) << c.que;
      EXPECT_EQ(EscalaDibujo.EscalaBase, 0.5) << c.que;
    }
  }
  // On screen the cleared surface shows the grid (every 80 pixels).
  SetUp();
  DatosGeneralesDiseno.Qadm = 0;
  ModoExportacion = 0;
  Superficie s(300, 300);
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 80, 150), 226, 232, 239));
  OpcionCuadricula = 0;
  DibujarGeometriaZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 80, 150), 255, 255, 255));
}

TEST_F(GraficoZapata, RefuerzoSobreConcretoPalido) {
  DatosGeneralesDiseno.D8 = 0.06;
  Gancho = 0.2;
  Superficie s(800, 600);
  DibujarRefuerzoZapata(s, DatosGeneralesDiseno, EleccionAceroMostrada());
  // Pale concrete painted in mask-pen mode over white.
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 340, 227), 204, 215, 217));
  // Bottom bars along X at ye = px(247 - 0.07 s) = 241, 2 pixels wide, from px(400 - 0.93 s) = 325.
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 360, 241), 26, 33, 34));
  // The bar along X in plan at px(yb + (0.78 BY + 0.6) s) = px(420.57) = 421, black.
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(s, 360, 421), 0, 0, 0));
  // On screen the grid shows through the pale concrete (each channel ANDed).
  ModoExportacion = 0;
  Superficie t(800, 600);
  DibujarRefuerzoZapata(t, DatosGeneralesDiseno, EleccionAceroMostrada());
  EXPECT_TRUE(prueba::EsColor(prueba::PixelEn(t, 340, 400), 226 & 204, 232 & 215, 239 & 217));
}
}

// ---- label check on the sample project ----

namespace {

// Both views of every isolated footing of the shipped sample project, at the drawing surface's size in
// the window on both screens, at the report picture's size and at the report's print resolution:
// no two labels overlap, no bar crosses a label, and every label found a clear place.
TEST(GraficoZapataMuestra, EtiquetasSinChoquesEnElProyectoDeEjemplo) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-etiquetas"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion c;
  AbrirConexion(c, proyecto);
  ASSERT_TRUE(LeerDatosGenerales(c));
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre"));
  ASSERT_GE(lista.cantidad(), 2);
  struct Tamano {
    const char* que;
    int ancho, alto, resolucion;
  };
  const Tamano tamanos[] = {
      {"ventana en 1280x800", 560, 520, 1},
      {"ventana en 1920x1080", 1080, 760, 1},
      {"imagen del reporte", 700, 800, 1},
      {"reporte a resolución de impresión", 700, 800, ResolucionGraficosReporte},
  };
  ModoExportacion = -1;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  int zapatas = 0;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    LeaZapata(lista);
    DatosZapataT z = DatosZapata;
    const ResultadoDisenoZapata r = DisenarZapata(z, DatosGeneralesDiseno, Armaduras);
    ASSERT_EQ(r.estado, EstadoDiseno::Disenada) << z.Nombre.toStdString();
    AdoptarDisenoZapata(r);
    DatosZapata = z;
    ++zapatas;
    for (const Tamano& t : tamanos) {
      for (auto [vista, dibujar] : {std::pair{"geometría", &DibujarGeometriaZapata}, std::pair{"refuerzo", &DibujarRefuerzoZapata}}) {
        Superficie s(t.ancho, t.alto);
        s.FijarResolucion(t.resolucion);
        dibujar(s, DatosGeneralesDiseno, EleccionAceroMostrada());
        const std::string donde = z.Nombre.toStdString() + ", " + vista + ", " + t.que;
        ASSERT_GE(s.Etiquetas().size(), 12u) << donde;
        EXPECT_EQ(RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString(), "") << donde;
        for (const EtiquetaColocada& e : s.Etiquetas())
          EXPECT_TRUE(e.despejada) << donde << ": " << e.texto.toStdString();
      }
    }
  }
  EXPECT_GE(zapatas, 4) << "the sample project's isolated footings";
  ModoExportacion = 0;
}

}  // namespace
