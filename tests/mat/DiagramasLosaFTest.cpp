#include <gtest/gtest.h>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/ui/LosaFDiagramas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

bool Blanca(const QImage& imagen) {
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if ((imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

}  // namespace

// Every line in every view: labels clear of each other and of the lines; the line spans the
// surface from 70 px to width − 70 px; the shear of the first member is drawn at its end.
TEST(LosaFDiagramas, CadaLineaYVistaSinEtiquetasEncimadas) {
  LosaTresPorDosAnalizada(QStringLiteral("diag"), false, false);
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  EXPECT_EQ(w.Spread1->filas(), ModeloLosaF.NEjesX + ModeloLosaF.NEjesY);
  EXPECT_EQ(w.Spread1->texto(1, 1), QStringLiteral("LRX ( 1 ) Dirección X"));
  EXPECT_EQ(w.Spread1->texto(1, ModeloLosaF.NEjesX + 2), QStringLiteral("LRY ( 2 ) Dirección Y"));
  for (auto vista : {VistaDiagramaLosaF::CortesMomentos, VistaDiagramaLosaF::Deformada, VistaDiagramaLosaF::Diseno}) {
    w.ElegirVista(vista);
    for (int l = 1; l <= ModeloLosaF.NEjesX + ModeloLosaF.NEjesY; ++l) {
      w.ElegirLinea(l);
      for (int caso : {1, 3}) {
        w.ElegirCaso(caso);
        Superficie s(900, 520);
        w.Dibujar(s);
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty())
            << "line " << l << " view " << static_cast<int>(vista) << ": " << RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString();
        EXPECT_FALSE(Blanca(s.Imagen()));
      }
    }
  }
  // The frame: line 2 in X runs from x = 0 to 7.5 m. The design view fills 0.75 of the width
  // unless the room across the line (depth + 12 m in 0.65 of the height) is the smaller:
  // s = 520 x 0.65 / 12.5 = 27.04 px/m about the centre (450, 130).
  LineaLosaF l;
  QString mensaje;
  ASSERT_TRUE(SeleccionarLineaLosaF(ModeloLosaF, 2, l, &mensaje));
  Superficie s(900, 520);
  const MarcoLineaLosaF marco = MarcoLinea(s, ModeloLosaF, l, VistaDiagramaLosaF::Diseno, {});
  ASSERT_TRUE(marco.valido);
  EXPECT_NEAR(marco.s, 27.04, 1e-9);
  EXPECT_EQ(marco.x0, 450);
  EXPECT_EQ(marco.y0, 130);
  EXPECT_EQ(marco.xp(l.Miembros.front().JuntaI), 349);
  EXPECT_EQ(marco.xp(l.Miembros.front().JuntaJ), 416);
  EXPECT_EQ(marco.xp(l.Miembros.back().JuntaJ), 551);
}

TEST(LosaFDiagramas, ResultadosViejosNoSeDibujan) {
  LosaTresPorDosAnalizada(QStringLiteral("diagv"), false, false);
  ModeloLosaF.Columnas[1].CP_P = 10;
  LosaFDiagramas w;
  EXPECT_TRUE(w.mensaje().contains(QStringLiteral("debe analizarse de nuevo")));
  Superficie s(600, 400);
  w.Dibujar(s);
  EXPECT_TRUE(Blanca(s.Imagen()));
}


namespace {

// Line 1 in X of a 2 × 1 grid of 3 m × 2 m cells, slab 0.5 m: joints at x = 0, 3 and 6 m, drawn
// on a 1000 × 800 surface on screen at zoom 1. The room across the line decides the scale:
// s = 800 × 0.65 / (0.5 + 12) = 41.6 px/m, centre (500, 200), joints at x = 375, 500 and 625 px.
struct LineaConocidaLosaF {
  LineaLosaF linea;
  OpcionesDiagramaLosaF opciones;
};

LineaConocidaLosaF LineaConocida(int posicion) {
  GridLosa(2, 1, 3, 2, 0.5, QStringLiteral("LC"));
  ModoExportacion = 0;
  EscalaDibujo = {};
  LineaConocidaLosaF c;
  QString mensaje;
  EXPECT_TRUE(SeleccionarLineaLosaF(ModeloLosaF, posicion, c.linea, &mensaje)) << mensaje.toStdString();
  if (c.linea.Miembros.size() == 2) {
    auto& a = c.linea.Miembros[0];
    auto& b = c.linea.Miembros[1];
    a.CorteI = 10, a.CorteJ = -10, a.MomentoI = -5, a.MomentoJ = 5;
    b.CorteI = 4, b.CorteJ = -4, b.MomentoI = -2, b.MomentoJ = 2;
    // Settlements: the results hold DY positive downwards.
    a.DesplazamientoI = 0.002, a.DesplazamientoJ = 0.004;
    b.DesplazamientoI = 0.004, b.DesplazamientoJ = 0.001;
  }
  c.opciones.Maximas.CorteMaximo = 10;
  c.opciones.Maximas.MomentoMaximo = 5;
  c.opciones.Maximas.DesplazamientoMaximo = 0.004;
  c.opciones.TituloCaso = QStringLiteral("cp - carga permanente");
  return c;
}

uint32_t Color(Superficie& s, int x, int y) { return s.Imagen().pixel(x, y) & 0xFFFFFF; }
constexpr uint32_t Rgb(int r, int g, int b) { return (static_cast<uint32_t>(r) << 16) | (g << 8) | b; }

const EtiquetaColocada* Rotulo(const Superficie& s, const QString& texto, int n = 0) {
  for (const auto& e : s.Etiquetas())
    if (e.texto == texto && n-- == 0) return &e;
  return nullptr;
}

int Cuantos(const Superficie& s, const QString& texto) {
  int n = 0;
  for (const auto& e : s.Etiquetas()) n += e.texto == texto;
  return n;
}

}  // namespace

// The frame and the shear and moment panels of a line in X at their pixels: band above the
// line's row, springs below it, the shear base 3.2 s + 60 below the line (row 393), the moment
// base 2.5 s + 85 below that (row 582). With the common scale the mat's largest shear (10 tf)
// stands 30/1.3 px from its base; with each line on its own scale, 30 px.
TEST(DibujoLineaLosaF, CortesYMomentosEnSusPixeles) {
  OpcionCuadricula = 0;
  auto c = LineaConocida(1);
  ASSERT_EQ(c.linea.Miembros.size(), 2u);
  Superficie s(1000, 800);
  DibujarLineaLosaF(s, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::CortesMomentos, c.opciones);
  EXPECT_EQ(EscalaDibujo.FactorSimbolo, 1.0);
  EXPECT_EQ(Color(s, 450, 190), Rgb(176, 193, 198)) << "band between rows 179 and 200";
  EXPECT_EQ(Color(s, 450, 176), Rgb(255, 255, 255)) << "nothing above the band";
  EXPECT_EQ(Color(s, 500, 203), 0u) << "spring under the middle joint";
  EXPECT_EQ(Color(s, 498, 230), 0u) << "spring base 30 px under the line";
  EXPECT_EQ(Color(s, 375, 245), Rgb(255, 0, 0)) << "member-length dimension row 245";
  // Shear: 10 tf at 30 / 13 px per tf reaches row 370 over the first member.
  EXPECT_EQ(Color(s, 440, 380), Rgb(165, 191, 235));
  EXPECT_EQ(Color(s, 440, 367), Rgb(255, 255, 255));
  EXPECT_EQ(Color(s, 440, 370), Rgb(44, 101, 197)) << "outline of the shear polygon";
  // Moment: 5 tf·m at 35 / 6.5 px per tf·m reaches row 555.
  EXPECT_EQ(Color(s, 440, 570), Rgb(247, 194, 187));
  EXPECT_EQ(Color(s, 440, 555), Rgb(200, 46, 23));
  EXPECT_EQ(Color(s, 440, 552), Rgb(255, 255, 255));

  c.opciones.EscalaPorLinea = true;
  Superficie propia(1000, 800);
  DibujarLineaLosaF(propia, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::CortesMomentos, c.opciones);
  EXPECT_EQ(Color(propia, 440, 367), Rgb(165, 191, 235)) << "own scale: 10 tf is 30 px, row 363";
  EXPECT_EQ(Color(propia, 440, 363), Rgb(44, 101, 197));
  EXPECT_EQ(Color(propia, 440, 550), Rgb(247, 194, 187)) << "own scale: 5 tf·m is 35 px, row 547";

  // Texts: the values at the polygon's corners, the panel captions 10 px before the line's start
  // level with their base, the title under the moment panel from the line's start.
  for (const auto* t : {"-10.000", "-4.000", "5.000", "2.000", "V (tf)", "M (tf-m)"})
    EXPECT_NE(Rotulo(s, QString::fromUtf8(t)), nullptr) << t;
  const auto* v = Rotulo(s, QStringLiteral("V (tf)"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->pedido.x() + v->caja.width(), 365);
  EXPECT_NEAR(v->pedido.y() + v->caja.height() / 2.0, 393, 1);
  const auto* t1 = Rotulo(s, QStringLiteral("LÍNEA RESISTENTE LRX ( 1 ) DIRECCION X"));
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1->pedido, QPoint(375, 681)) << "row 582 + 0.7 s + 70";
  EXPECT_NE(Rotulo(s, QStringLiteral("DIAGRAMA DE CORTES Y MOMENTOS DEL CASO DE CARGA = CP - CARGA PERMANENTE")), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString();
}

// Scale of the frame: a line in Y runs up the surface at 0.3 of its width; off-screen it keeps
// 7 m of room across instead of 12; at zoom 2 the scale doubles and so does every pixel offset.
TEST(DibujoLineaLosaF, MarcoDeLineaEnYExportadaYConZoom) {
  auto c = LineaConocida(3);  // the grid has 2 lines in X: 3 is the first in Y
  ASSERT_EQ(c.linea.Direccion, 1);
  ASSERT_EQ(c.linea.Miembros.size(), 1u);
  OpcionCuadricula = 0;
  const struct {
    const char* caso;
    int16_t exportando;
    double zoom;
    double s, r;
    int x0, y0;
    int bordeBanda;  // column of the band's outer face
  } casos[] = {
      {"on screen: 1000 x 0.7 / 12.5", 0, 1.0, 56.0, 1.0, 300, 300, 272},
      {"off-screen: 1000 x 0.7 / 7.5", -1, 1.0, 1000 * 0.7 / 7.5, 1.0, 300, 300, 253},
      {"zoom 2 on screen", 0, 2.0, 112.0, 2.0, 300, 300, 244},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    ModoExportacion = k.exportando;
    EscalaDibujo = {};
    Superficie s(1000, 600);
    (void)MarcoLinea(s, ModeloLosaF, c.linea, VistaDiagramaLosaF::Diseno, {});  // the drawing at zoom 1 sets the base
    c.opciones.Zoom = k.zoom;
    const MarcoLineaLosaF f = MarcoLinea(s, ModeloLosaF, c.linea, VistaDiagramaLosaF::CortesMomentos, c.opciones);
    EXPECT_NEAR(f.s, k.s, 1e-9);
    EXPECT_NEAR(f.r, k.r, 1e-12);
    EXPECT_EQ(f.x0, k.x0);
    EXPECT_EQ(f.y0, k.y0);
    DibujarLineaLosaF(s, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::CortesMomentos, c.opciones);
    EXPECT_EQ(Color(s, k.bordeBanda + 3, 300), Rgb(176, 193, 198));
    EXPECT_NE(Color(s, k.bordeBanda - 2, 300), Rgb(176, 193, 198));
    EXPECT_NE(Rotulo(s, QStringLiteral("LÍNEA RESISTENTE LRY ( 1 ) DIRECCION Y")), nullptr);
  }
  ModoExportacion = 0;
  c.opciones.Zoom = 1;
  // Pan moves the origin by whole pixels.
  c.opciones.DesplazamientoX = 25;
  c.opciones.DesplazamientoY = -10;
  Superficie s(1000, 600);
  const MarcoLineaLosaF f = MarcoLinea(s, ModeloLosaF, c.linea, VistaDiagramaLosaF::Deformada, c.opciones);
  EXPECT_EQ(f.x0, 325);
  EXPECT_EQ(f.y0, 290);
}

// The background grid: every 80 px on screen while the switch is on; never off-screen.
TEST(DibujoLineaLosaF, CuadriculaDeFondoSoloEnPantallaYEncendida) {
  auto c = LineaConocida(1);
  const struct {
    int16_t cuadricula, exportando;
    bool visible;
  } casos[] = {{-1, 0, true}, {0, 0, false}, {-1, -1, false}};
  for (const auto& k : casos) {
    OpcionCuadricula = k.cuadricula;
    ModoExportacion = k.exportando;
    Superficie s(1000, 800);
    DibujarLineaLosaF(s, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::CortesMomentos, c.opciones);
    EXPECT_EQ(Color(s, 80, 5) == Rgb(226, 232, 239), k.visible) << k.cuadricula << " " << k.exportando;
    EXPECT_EQ(Color(s, 5, 80) == Rgb(226, 232, 239), k.visible);
  }
  ModoExportacion = 0;
  OpcionCuadricula = -1;
}

// The deflected shape: the band follows the displacements 30 / |max + min| px per metre from its
// zero row, a settlement away from the dotted zero line on the soil side (up the surface), a
// rise towards it; each joint gets one value in eight decimals.
TEST(DibujoLineaLosaF, DeformadaEnSusPixeles) {
  OpcionCuadricula = 0;
  auto c = LineaConocida(1);
  Superficie s(1000, 800);
  DibujarLineaLosaF(s, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::Deformada, c.opciones);
  // yc = 200 + 4.6 s + 60 = 451.36; d = 7500 px/m: joint 1 at row 436, joint 2 at 421, 0.4 s thick.
  EXPECT_EQ(Color(s, 380, 444), Rgb(255, 236, 185));
  EXPECT_EQ(Color(s, 496, 432), Rgb(255, 236, 185));
  EXPECT_NE(Color(s, 380, 474), Rgb(255, 236, 185));
  for (const auto* t : {"0.00200000", "0.00400000", "0.00100000", "DPZ ( m )"})
    EXPECT_EQ(Cuantos(s, QString::fromUtf8(t)), 1) << t;
  EXPECT_NE(Rotulo(s, QStringLiteral("DEFORMADA DE CASO DE CARGA = CP - CARGA PERMANENTE")), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString();

  // Joints that rise move the band towards the zero line: joint 1 at row 466, joint 2 at 481.
  auto arriba = c.linea;
  for (auto& x : arriba.Miembros) x.DesplazamientoI = -x.DesplazamientoI, x.DesplazamientoJ = -x.DesplazamientoJ;
  Superficie sube(1000, 800);
  DibujarLineaLosaF(sube, ModeloLosaF, arriba, {}, VistaDiagramaLosaF::Deformada, c.opciones);
  EXPECT_EQ(Color(sube, 380, 474), Rgb(255, 236, 185));
  EXPECT_EQ(Color(sube, 496, 490), Rgb(255, 236, 185));
  EXPECT_NE(Color(sube, 380, 462), Rgb(255, 236, 185));

  // Extremes that cancel give no scale: the band lies at its zero position, nothing divided by 0.
  c.opciones.Maximas.DesplazamientoMaximo = 0;
  Superficie cero(1000, 800);
  DibujarLineaLosaF(cero, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::Deformada, c.opciones);
  EXPECT_EQ(Color(cero, 450, 460), Rgb(255, 236, 185));
}

// The design: the larger steel of the two members meeting at a joint, at least the member's
// minimum; shears over the admissible value in red; stirrups of a beam; column labels 15 px
// before the line; the admissible-shear label only when the first member is a slab.
TEST(DibujoLineaLosaF, RefuerzoConValoresDeJuntaYEstribos) {
  OpcionCuadricula = 0;
  auto c = LineaConocida(1);
  std::vector<DisenoMiembroLosaF> d(2);
  d[0].JuntaI = c.linea.Miembros[0].JuntaI;
  d[0].AsSupJ = 3.1, d[1].AsSupI = 2.4;  // inner joint: 3.10 for both members
  d[0].AsMin = d[1].AsMin = 1.5;         // ends without steel show the minimum
  d[0].VMaxI = 12.345, d[0].VMaxJ = 6.5, d[0].ExcedeVc = true, d[0].VcAdmisible = 9.876;
  d[1].OpcionE = true, d[1].BarraEstribo = 1, d[1].Separacion = 20, d[1].Ramas = 4;
  d[1].VMaxI = 2, d[1].VMaxJ = 1;
  Superficie s(1000, 800);
  DibujarLineaLosaF(s, ModeloLosaF, c.linea, d, VistaDiagramaLosaF::Diseno, c.opciones);
  EXPECT_EQ(Cuantos(s, QStringLiteral("3.10")), 2) << "computed and design top steel of the inner joint, once each";
  EXPECT_EQ(Cuantos(s, QStringLiteral("2.40")), 0) << "the smaller steel of the two members is not shown";
  EXPECT_EQ(Cuantos(s, QStringLiteral("1.50")), 5) << "design steel at the minimum: three joints below, two above";
  EXPECT_EQ(Cuantos(s, QStringLiteral(" E 1/2@20 4R")), 1);
  EXPECT_EQ(Cuantos(s, QStringLiteral("9.876")), 2) << "the slab's admissible shear at both ends";
  EXPECT_EQ(Cuantos(s, QStringLiteral("VC (Admis.) (tf)")), 1);
  const auto* vu = Rotulo(s, QStringLiteral("12.345"));
  ASSERT_NE(vu, nullptr);
  bool rojo = false;
  for (int y = vu->caja.top(); y <= vu->caja.bottom(); ++y)
    for (int x = vu->caja.left(); x <= vu->caja.right(); ++x) rojo = rojo || Color(s, x, y) == Rgb(255, 0, 0);
  EXPECT_TRUE(rojo) << "a shear over the admissible value is red";
  const struct {
    const char* texto;
    int eje;  // row of its column, y0 + offset
  } columnas[] = {{"AsD (cm2)", 320}, {"AsC (cm2)", 400}, {"MU (tf-m)", 490}};
  for (const auto& k : columnas) {
    const auto* e = Rotulo(s, QString::fromUtf8(k.texto));
    ASSERT_NE(e, nullptr) << k.texto;
    EXPECT_EQ(e->pedido.x() + e->caja.width(), 375 - 15) << k.texto;
    EXPECT_NEAR(e->pedido.y() + e->caja.height() / 2.0, k.eje, 1) << k.texto;
  }
  const auto* t = Rotulo(s, QStringLiteral("LÍNEA RESISTENTE LRX ( 1 ) DIRECCION X"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pedido, QPoint(375, 645));
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString();

  d[0].OpcionE = true;
  Superficie viga(1000, 800);
  DibujarLineaLosaF(viga, ModeloLosaF, c.linea, d, VistaDiagramaLosaF::Diseno, c.opciones);
  EXPECT_EQ(Cuantos(viga, QStringLiteral("VC (Admis.) (tf)")), 0) << "first member a beam: no admissible-shear column";
  EXPECT_EQ(Cuantos(viga, QStringLiteral(" E 3/8@0 0R")), 1);
}

// Nothing but the cleared surface when the line has no length or no members.
TEST(DibujoLineaLosaF, LineaSinLargoNoDibujaNada) {
  OpcionCuadricula = 0;
  auto c = LineaConocida(1);
  LineaLosaF vacia = c.linea;
  vacia.Miembros.clear();
  LineaLosaF punto = c.linea;
  punto.Miembros.resize(1);
  punto.Miembros[0].JuntaJ = punto.Miembros[0].JuntaI;
  for (const LineaLosaF* l : {&vacia, &punto}) {
    Superficie s(400, 300);
    DibujarLineaLosaF(s, ModeloLosaF, *l, {}, VistaDiagramaLosaF::CortesMomentos, c.opciones);
    EXPECT_TRUE(Blanca(s.Imagen()));
    EXPECT_TRUE(s.Etiquetas().empty());
  }
  OpcionCuadricula = -1;
}

// A surface too small for a view's fixed offsets at zoom 1 shrinks offsets and letters alike:
// the design of a line in X on 1000 × 600 keeps its title (450 px + two lines below the line)
// on the surface, where 1000 × 800 holds it at r = 1.
TEST(DibujoLineaLosaF, SuperficieChicaEncogeRotulosYSeparaciones) {
  OpcionCuadricula = 0;
  auto c = LineaConocida(1);
  const struct {
    int alto;
    bool entero;
  } casos[] = {{800, true}, {600, false}};
  for (const auto& k : casos) {
    Superficie s(1000, k.alto);
    const MarcoLineaLosaF f = MarcoLinea(s, ModeloLosaF, c.linea, VistaDiagramaLosaF::Diseno, c.opciones);
    EXPECT_EQ(f.r == 1.0, k.entero) << k.alto;
    DibujarLineaLosaF(s, ModeloLosaF, c.linea, {DisenoMiembroLosaF{}, DisenoMiembroLosaF{}}, VistaDiagramaLosaF::Diseno,
                      c.opciones);
    const auto* t = Rotulo(s, QStringLiteral("REFUERZO DE DISEÑO DE LA ENVOLVENTE DE CORTES Y MOMENTOS"));
    ASSERT_NE(t, nullptr);
    EXPECT_LE(t->caja.bottom(), k.alto - 1) << k.alto;
  }
}

// The case list: load cases by their names, combinations by their factored terms for the
// shear and moment view and by the plain sum of their cases for the deflected shape.
TEST(DibujoLineaLosaF, TextosDeLaListaDeCasos) {
  GridLosa(1, 1, 2, 2, 0.5, QStringLiteral("TC"));
  auto& m = ModeloLosaF;
  m.NCasos = 3;
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}, {0.9, 0, -1.0, 0}, {0, 1, 0, 0}, {1, 0, 0, 2}};
  m.NCombinaciones = 4;
  const struct {
    int entrada;
    const char* factorizada;
    const char* suma;
  } casos[] = {
      {1, "CP - CARGA PERMANENTE", "CP - CARGA PERMANENTE"},
      {4, "1.20 CP+1.60 CV", "CP + CV"},
      {5, "0.90 CP-1.00 SX", "CP - SX"},
      {6, "0.00 CP+1.00 CV", "CP + CV"},  // a first factor of 0 is still written
      {7, "1.00 CP", "CP"},               // with three cases the fourth factor is never written
      {8, "", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TextoCasoLosaF(m, c.entrada, true), QString::fromUtf8(c.factorizada)) << c.entrada;
    EXPECT_EQ(TextoCasoLosaF(m, c.entrada, false), QString::fromUtf8(c.suma)) << c.entrada;
  }
}

// A title longer than its line in Y, which reads upwards from the line's lower end, slides down
// to stay on the surface.
TEST(DibujoLineaLosaF, TituloLargoQuedaEnLaSuperficie) {
  OpcionCuadricula = 0;
  auto c = LineaConocida(3);
  c.opciones.TituloCaso = QString(10, QLatin1Char('X'));
  Superficie s(1000, 600);  // the line's lower end at row 356; the title is longer than that
  DibujarLineaLosaF(s, ModeloLosaF, c.linea, {}, VistaDiagramaLosaF::CortesMomentos, c.opciones);
  const QString segunda = QStringLiteral("DIAGRAMA DE CORTES Y MOMENTOS DEL CASO DE CARGA = ") + c.opciones.TituloCaso;
  const auto* t = Rotulo(s, segunda);
  ASSERT_NE(t, nullptr);
  EXPECT_GE(t->caja.top(), 0);
  EXPECT_LE(t->caja.bottom(), 599);
  EXPECT_GT(t->pedido.y(), 356) << "moved down from the line's lower end";
}
