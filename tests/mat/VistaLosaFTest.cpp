#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/VistaLosaF.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A 4 x 2 grid of 5 x 4 m cells fitted to an 800 x 600 surface in plan at zoom 1, no pan.
struct VistaFija : ::testing::Test {
  EstadoGraficoLosaFT e;
  void SetUp() override {
    GridLosa(4, 2, 5, 4);
    CentrarCoordenadas();
    InicializarValoresLosaF(ModeloLosaF, e);
    e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
    e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
    Preparar();
  }
  void Preparar() { PrepararTransformacion(ModeloLosaF, e, 800, 600); }
  // The model point (projected metres) under pixel (px, py).
  QPointF Modelo(double px, double py) const {
    return {(px - e.CentroX) / e.EscalaPantalla, (e.CentroY - py) / e.EscalaPantalla};
  }
};

}  // namespace

TEST_F(VistaFija, AjusteEnPlantaYOtrasVistas) {
  // 20 x 8 m: min(0.7·800/20, 0.7·600/8) = 28.
  EXPECT_DOUBLE_EQ(e.EscalaBase, 28.0);
  EXPECT_EQ(e.CentroX, 400);
  EXPECT_EQ(e.CentroY, 300);
  // The left-bottom joint sits 10 m left and 4 m down of the centre.
  EXPECT_EQ(PixelJunta(e, 1), QPoint(400 - 280, 300 + 112));
  // Any other pair of angles, even −90 and 0.0001, uses the 3-D rule.
  ModeloLosaF.AnguloVista2 = 0.0001;
  EXPECT_DOUBLE_EQ(EscalaAjuste(ModeloLosaF, 20, 8, 800, 600), std::min(0.6 * 800 / 21, 0.65 * 600 / 9));
  // A zero extent counts as 0.01; a tie keeps the width's.
  ModeloLosaF.AnguloVista2 = 0;
  EXPECT_DOUBLE_EQ(EscalaAjuste(ModeloLosaF, 0, 10, 100, 100), 7.0);
}

TEST_F(VistaFija, ProyeccionYDistanciaDePerspectiva) {
  // The plan of a flat mat is its centred plan, and D starts at the larger extent + 5.
  for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j) {
    EXPECT_NEAR(e.XP[static_cast<size_t>(j)], ModeloLosaF.XC[static_cast<size_t>(j)], 1e-9);
    EXPECT_NEAR(e.YP[static_cast<size_t>(j)], ModeloLosaF.YC[static_cast<size_t>(j)], 1e-9);
  }
  EXPECT_DOUBLE_EQ(e.DistanciaMinima, 20);
  EXPECT_DOUBLE_EQ(e.DistanciaPerspectiva, 25);
  // A deeper joint is drawn nearer the centre with the perspective than without it.
  ModeloLosaF.AnguloVista1 = -25;
  ModeloLosaF.AnguloVista2 = 45;
  e.VistaPlanta = 0;  // as the next projection of the joints sets it
  double u1, v1, u2, v2;
  const double a1 = -25 * 3.141592654 / 180, a2 = 45 * 3.141592654 / 180;
  ProyectarPunto(e, 10, 0, 4, a1, a2, u1, v1);
  e.SinPerspectiva = -1;
  ProyectarPunto(e, 10, 0, 4, a1, a2, u2, v2);
  EXPECT_LT(std::hypot(u1, v1), std::hypot(u2, v2));
  // The perspective holds in every view while its tool is pressed: a raised point (a column's
  // top) leans away from its foot, in plan and on a resistant line shown alone; with the tool
  // released it stands over its foot.
  const double planta = -90 * 3.141592654 / 180, frente = -25 * 3.141592654 / 180;
  const struct {
    const char* que;
    double a1;
    bool lineaSola;
    int16_t sinPerspectiva;
    bool sobreElPie;
  } casos[] = {{"plan, perspective", planta, false, 0, false},
               {"plan, parallel", planta, false, -1, true},
               {"line alone, perspective", frente, true, 0, false},
               {"line alone, parallel", frente, true, -1, true}};
  for (const auto& c : casos) {
    e.ModoMarcadoLosaF = c.lineaSola ? ModoVistaLosaF::LineaX : ModoVistaLosaF::Completa;
    e.MostrarLineaUnica = c.lineaSola ? -1 : 0;
    e.VistaPlanta = c.a1 == planta ? 1 : 0;
    e.SinPerspectiva = c.sinPerspectiva;
    // The foot at (16, 0, 4) and the top 1.5 m above it.
    const double pie[3] = {16, 0, 4}, cima[3] = {16, 1.5, 4};
    ProyectarPunto(e, pie[0], pie[1], pie[2], c.a1, 0, u1, v1);
    ProyectarPunto(e, cima[0], cima[1], cima[2], c.a1, 0, u2, v2);
    if (c.sobreElPie) EXPECT_NEAR(u1, u2, 1e-9) << c.que;
    else EXPECT_GT(std::fabs(u2 - u1), 0.1) << c.que;
  }
  e.SinPerspectiva = 0;
}

// The eye distance is set on the first projection even with the perspective off; a point at
// exactly the eye's depth comes back unscaled; the extents go to 3 decimals, and are 0 when the
// line shown alone has no joint.
TEST_F(VistaFija, DistanciaInicialProfundidadDelOjoYExtensiones) {
  e.DistanciaPerspectiva = 0;
  e.AnchoProyectado = 12;
  e.AltoProyectado = 30;
  e.SinPerspectiva = -1;
  e.VistaPlanta = 0;
  double u, v;
  ProyectarPunto(e, 1, 1, 2, -25 * 3.141592654 / 180, 0, u, v);
  EXPECT_DOUBLE_EQ(e.DistanciaMinima, 30);
  EXPECT_DOUBLE_EQ(e.DistanciaPerspectiva, 35);
  // Looking level along +y, a point 35 m towards the eye has depth −D.
  e.SinPerspectiva = 0;
  ProyectarPunto(e, 1, 1, -35, 0, 0, u, v);
  EXPECT_DOUBLE_EQ(u, 1);
  EXPECT_DOUBLE_EQ(v, 1);

  std::fill(e.XP.begin(), e.XP.end(), 0.0);
  std::fill(e.YP.begin(), e.YP.end(), 0.0);
  e.XP[1] = 3.14159;
  LimitesProyectados(ModeloLosaF, e);
  EXPECT_DOUBLE_EQ(e.AnchoProyectado, 3.142);
  EXPECT_DOUBLE_EQ(e.AltoProyectado, 0);
  e.ModoMarcadoLosaF = ModoVistaLosaF::LineaY;
  e.MostrarLineaUnica = -1;
  e.LineaMostrada = 99;
  LimitesProyectados(ModeloLosaF, e);
  EXPECT_DOUBLE_EQ(e.AnchoProyectado, 0);
  EXPECT_DOUBLE_EQ(e.AltoProyectado, 0);
}

TEST(Perspectiva, PasosEntreDminYDminMas200) {
  EstadoGraficoLosaFT e;
  // Never projected: both 0; + does nothing, − gives 10.
  EXPECT_FALSE(AumentarPerspectiva(e));
  EXPECT_TRUE(DisminuirPerspectiva(e));
  EXPECT_DOUBLE_EQ(e.DistanciaPerspectiva, 10);
  struct Caso {
    const char* que;
    double d;
    bool aumentar;
    double despues;
    bool cambia;
  };
  const Caso casos[] = {
      {"Dmin + 5, stronger: held at Dmin", 35, true, 30, true},
      {"at Dmin, stronger: nothing", 30, true, 30, false},
      {"Dmin + 195, weaker: held at Dmin + 200", 225, false, 230, true},
      {"at Dmin + 200, weaker: nothing", 230, false, 230, false},
      {"Dmin + 50, weaker: +10", 80, false, 90, true},
  };
  for (const auto& c : casos) {
    e.DistanciaMinima = 30;
    e.DistanciaPerspectiva = c.d;
    EXPECT_EQ(c.aumentar ? AumentarPerspectiva(e) : DisminuirPerspectiva(e), c.cambia) << c.que;
    EXPECT_DOUBLE_EQ(e.DistanciaPerspectiva, c.despues) << c.que;
  }
  RestablecerPerspectiva(e);
  EXPECT_DOUBLE_EQ(e.DistanciaPerspectiva, 0);
}

TEST_F(VistaFija, RuedaTresPasosYPisoConElPuntoFijo) {
  const QPoint raton(523, 211);
  const QPointF antes = Modelo(raton.x(), raton.y());
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(PasoZoomRueda(e, raton.x(), raton.y(), true));
    Preparar();
  }
  EXPECT_DOUBLE_EQ(FactorZoom, 1.75);
  const QPointF despues = Modelo(raton.x(), raton.y());
  EXPECT_NEAR(despues.x(), antes.x(), 1.0 / e.EscalaPantalla);
  EXPECT_NEAR(despues.y(), antes.y(), 1.0 / e.EscalaPantalla);
  FactorZoom = 0.75;
  Preparar();
  EXPECT_TRUE(PasoZoomRueda(e, 400, 300, false));
  EXPECT_DOUBLE_EQ(FactorZoom, 0.5);
  Preparar();
  const float panX = DesplazamientoX;
  EXPECT_FALSE(PasoZoomRueda(e, 100, 100, false)) << "at the floor: no step, no redraw";
  EXPECT_DOUBLE_EQ(FactorZoom, 0.5);
  EXPECT_EQ(DesplazamientoX, panX);
}

TEST_F(VistaFija, EstacionarioYRealtime) {
  const QPoint junta = PixelJunta(e, 7);
  ASSERT_TRUE(PasoZoomEstacionario(e, junta.x(), junta.y(), true));
  Preparar();
  EXPECT_DOUBLE_EQ(FactorZoom, 1.25);
  EXPECT_LE((PixelJunta(e, 7) - junta).manhattanLength(), 1) << "the joint stays under the pointer";
  FactorZoom = 0.4;
  EXPECT_FALSE(PasoZoomEstacionario(e, 0, 0, false));
  EXPECT_DOUBLE_EQ(FactorZoom, 0.25);

  // Realtime: 50 pixels down at EscalaPantalla 25 lowers the factor by 2 (floor 0.25).
  e.EscalaPantalla = 25;
  e.EscalaBase = 25;
  FactorZoom = 3;
  PasoZoomRealtime(e, 400, 300, 100, 150);
  EXPECT_DOUBLE_EQ(FactorZoom, 1);
  FactorZoom = 1.5;
  PasoZoomRealtime(e, 400, 300, 100, 150);
  EXPECT_DOUBLE_EQ(FactorZoom, 0.25);
}

TEST_F(VistaFija, ZoomVentana) {
  // 400 x 100 on 800 x 600: min(2, 6) doubles the factor; the band's corner goes to (0, 0).
  const QPointF esquina = Modelo(150, 120);
  ASSERT_TRUE(AplicarZoomVentana(e, QRect(150, 120, 400, 100), 800, 600));
  EXPECT_DOUBLE_EQ(FactorZoom, 2);
  Preparar();
  EXPECT_NEAR(e.EscalaPantalla * esquina.x() + e.CentroX, 0, 1);
  EXPECT_NEAR(e.CentroY - e.EscalaPantalla * esquina.y(), 0, 1);
  EXPECT_FALSE(AplicarZoomVentana(e, QRect(10, 10, 12, 8), 800, 600)) << "a 12 x 8 band is ignored";
  EXPECT_DOUBLE_EQ(FactorZoom, 2);
}

TEST_F(VistaFija, ClicDeJuntaYBandas) {
  const QPoint j = PixelJunta(e, 7);
  struct Caso {
    const char* que;
    QRect banda;
    bool agregar;
    int seleccionadas;
  };
  const Caso casos[] = {
      {"click 7 px right", QRect(j.x() + 7, j.y(), 0, 0), false, 1},
      {"click 8 px right", QRect(j.x() + 8, j.y(), 0, 0), false, 0},
      {"click 8 px up", QRect(j.x(), j.y() - 8, 0, 0), false, 0},
      {"band around the joint", QRect(j.x() - 20, j.y() - 20, 40, 40), false, 1},
      {"joint on the band's edge, far sides", QRect(j.x(), j.y() - 20, 40, 40), false, 0},
      {"band over the whole mat", QRect(0, 0, 800, 600), false, 15},
  };
  for (const auto& c : casos) {
    SeleccionarJuntas(ModeloLosaF, e, c.banda, c.agregar);
    int n = 0;
    for (bool s : e.JuntasSeleccionadas) n += s;
    EXPECT_EQ(n, c.seleccionadas) << c.que;
  }
  // A band drawn either way round is the same band, and Shift adds to the selection.
  EXPECT_EQ(BandaLosaF(j.x() + 20, j.y() + 20, j.x() - 20, j.y() - 20), QRect(j.x() - 20, j.y() - 20, 40, 40));
  SeleccionarJuntas(ModeloLosaF, e, QRect(PixelJunta(e, 1), QSize(0, 0)), false);
  SeleccionarJuntas(ModeloLosaF, e, QRect(PixelJunta(e, 2), QSize(0, 0)), true);
  EXPECT_TRUE(e.JuntasSeleccionadas[1]);
  EXPECT_TRUE(e.JuntasSeleccionadas[2]);
  // In the principal-axes view nothing can be picked.
  e.ModoMarcadoLosaF = ModoVistaLosaF::Principal;
  EXPECT_EQ(SeleccionarJuntas(ModeloLosaF, e, QRect(0, 0, 800, 600), false), 0);
}

TEST_F(VistaFija, MiembrosPorReglaYEnCualquierSentido) {
  // Member 1 runs along X from joint 1 to joint 2; a band between its joints across its line.
  const QPoint a = PixelJunta(e, 1), b = PixelJunta(e, 2);
  const QRect entre(a.x() + 30, a.y() - 15, 40, 30);
  const QRect clic(a.x() + 50, a.y() - 6, 0, 0);
  int32_t miembroX = 0, miembroY = 0;
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k) {
    if (ModeloLosaF.I9[static_cast<size_t>(k)] == 1 && ModeloLosaF.J9[static_cast<size_t>(k)] == 2) miembroX = k;
    if (ModeloLosaF.I9[static_cast<size_t>(k)] == 1 && ModeloLosaF.MDir[static_cast<size_t>(k)] == 1) miembroY = k;
  }
  ASSERT_GT(miembroX, 0);
  ASSERT_GT(miembroY, 0);
  ASSERT_GT(b.x(), a.x() + 100);
  for (bool invertido : {false, true}) {
    if (invertido) std::swap(ModeloLosaF.I9[static_cast<size_t>(miembroX)], ModeloLosaF.J9[static_cast<size_t>(miembroX)]);
    for (const QRect& banda : {entre, clic}) {
      e.ModoSeleccion = ModoSeleccionLosaF::Vigas;
      SeleccionarMiembros(ModeloLosaF, e, banda, false);
      EXPECT_TRUE(e.MiembrosSeleccionados[static_cast<size_t>(miembroX)]) << "stored right to left: " << invertido;
      e.ModoSeleccion = ModoSeleccionLosaF::VigasY;
      SeleccionarMiembros(ModeloLosaF, e, banda, false);
      EXPECT_FALSE(e.MiembrosSeleccionados[static_cast<size_t>(miembroX)]) << "mode 4 takes members along Y only";
    }
  }
  // A member along Y crossed bottom to top.
  const QPoint c = PixelJunta(e, ModeloLosaF.J9[static_cast<size_t>(miembroY)]);
  e.ModoSeleccion = ModoSeleccionLosaF::VigasX;
  SeleccionarMiembros(ModeloLosaF, e, QRect(a.x() - 10, c.y() + 30, 20, 20), false);
  EXPECT_FALSE(e.MiembrosSeleccionados[static_cast<size_t>(miembroY)]);
  e.ModoSeleccion = ModoSeleccionLosaF::Vigas;
  SeleccionarMiembros(ModeloLosaF, e, QRect(a.x() - 10, c.y() + 30, 20, 20), false);
  EXPECT_TRUE(e.MiembrosSeleccionados[static_cast<size_t>(miembroY)]);
}

TEST_F(VistaFija, LecturaDeJunta) {
  struct Caso {
    double escala;
    int tolerancia;
  };
  for (const Caso c : {Caso{20, 5}, Caso{40, 8}, Caso{100, 10}}) {
    e.EscalaPantalla = c.escala;
    EXPECT_EQ(ToleranciaLectura(e), c.tolerancia) << c.escala;
  }
  Preparar();
  const QPoint j = PixelJunta(e, 8);
  const int t = ToleranciaLectura(e);
  EXPECT_EQ(JuntaEnPunto(ModeloLosaF, e, j.x() + t, j.y() - t), 8);
  EXPECT_EQ(JuntaEnPunto(ModeloLosaF, e, j.x() + t + 1, j.y()), 0);
  // The joint a view hides is still read.
  e.ModoMarcadoLosaF = ModoVistaLosaF::Principal;
  EXPECT_EQ(JuntaEnPunto(ModeloLosaF, e, j.x(), j.y()), 8);
}
