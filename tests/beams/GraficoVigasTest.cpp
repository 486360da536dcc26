// The foundation beam's views: every label placed clear of the others and of the lines on a
// table of beams and surfaces, the texts an engineer reads, nothing before a design.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PuntosColor.h"
#include "beams/engine/CalculoVigas.h"
#include "beams/engine/GraficoVigas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

void Viga(const std::vector<double>& luces, const std::vector<CargaViga>& cargas, const std::vector<bool>& columnas) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.Nombre = QStringLiteral("VA-1");
  f.Titulo = QStringLiteral("Viga de apoyo en el eje B");
  f.NT = static_cast<int16_t>(nt);
  f.BV = 0.4;
  f.HV = 0.8;
  f.LT.assign(nt + 1, 0.0);
  f.CargasViga.assign(nt + 1, CargaViga{});
  f.Eje.assign(nt + 2, QString());
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  for (size_t i = 1; i <= nt; ++i) {
    f.LT[i] = luces[i - 1];
    f.CargasViga[i] = cargas[i - 1];
  }
  for (size_t j = 1; j <= nt + 1; ++j) {
    f.Eje[j] = QString::number(j);
    f.Columnas[j].Opcion = columnas[j - 1];
    f.Columnas[j].AX = f.Columnas[j].AY = columnas[j - 1] ? 0.4 : 0.0;
  }
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
}

class GraficoVigas : public ::testing::Test {
 protected:
  void SetUp() override { prueba::DibujoFueraDePantalla(); }
  void TearDown() override { FactorZoom = 1.0; }
};

TEST_F(GraficoVigas, VistasSinEtiquetasEncimadas) {
  struct Caso {
    const char* nombre;
    std::vector<double> luces;
    std::vector<CargaViga> cargas;
    std::vector<bool> columnas;
  };
  const Caso casos[] = {
      {"three spans", {5.0, 6.0, 4.5}, {{6, 4, 0, 0}, {6, 5, 0, 0}, {6, 3, 0, 0}}, {true, true, true, true}},
      {"cantilever first", {1.5, 6.0}, {{5, 0, 0, 0}, {0, 0, 8, 1.5}}, {false, true, true}},
      {"one span", {7.0}, {{20, 0, 0, 0}}, {true, true}},
  };
  for (const Caso& c : casos) {
    Viga(c.luces, c.cargas, c.columnas);
    ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
    SCOPED_TRACE(c.nombre);
    // The button's drawing export (14000 x 10500 twips), the report picture, the workbook picture and a wide screen.
    prueba::RevisarVistasEnTamanos(
        [](Superficie& s, int v) { DibujarVistaVigaApoyo(s, v, DatosGeneralesDiseno); }, 3,
                                   {QSize(933, 700), QSize(700, 810), QSize(580, 670), QSize(1600, 900)},
                                   QStringLiteral("viga-%1").arg(c.nombre));
  }
}

TEST_F(GraficoVigas, TextosDeLasVistas) {
  Viga({4.0}, {CargaViga{}}, {true, true});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  Superficie s(1000, 600);
  DibujarGeometriaVigaApoyo(s);
  QStringList t = prueba::TextosEtiquetas(s);
  for (const char* x : {"4.00", "4.40", "0.40", "0.80", "GEOMETRÍA DE LA VIGA DE FUNDACIÓN"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.join('|').toStdString();
  // No load: every steel shows the minimum 14/4200 · 0.40 · 0.75 = 10 cm², stirrups at 30 cm.
  DibujarRefuerzoVigaApoyo(s, DatosGeneralesDiseno);
  t = prueba::TextosEtiquetas(s);
  EXPECT_TRUE(t.contains(QStringLiteral("REFUERZO METÁLICO EN LA VIGA  (As Mínimo = 10.00 cm2)"))) << t.join('|').toStdString();
  EXPECT_EQ(t.count(QStringLiteral("10.00 cm2")), 3);
  EXPECT_TRUE(t.contains(QStringLiteral("E 3/8@30 2R"))) << t.join(QLatin1Char('|')).toStdString();
}

// The beam's frame worked out on paper: s, X0 and YB from the surface, X(p) and the row of a
// height h above the underside.
struct MarcoViga {
  double s, Lb;
  int x0, yB;
  int X(double p) const { return static_cast<int>(std::nearbyint(x0 - (Lb / 2 - p) * s)); }
  int Fila(double h) const { return static_cast<int>(std::nearbyint(yB - h * s)); }
};
MarcoViga EsperadoViga(int ancho, int alto, double f) {
  const DatosFranjaT& v = DatosFranja;
  double L = 0;
  for (int i = 1; i <= v.NT; ++i) L += v.LT[static_cast<size_t>(i)];
  const double s = std::min(ancho * f / (L + 1), alto * 0.7 / (3 * v.HV + 3.5));
  const int y0 = static_cast<int>(std::nearbyint(alto / 2.0 + v.HV * s));
  return {s, v.Columnas[1].AX / 2 + L + v.Columnas[static_cast<size_t>(v.NT) + 1].AX / 2,
          static_cast<int>(std::nearbyint(ancho / 2.0)), static_cast<int>(std::nearbyint(y0 - alto / 4.0))};
}

const EtiquetaColocada* EtiquetaViga(const Superficie& s, const QString& texto) {
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == texto) return &e;
  return nullptr;
}

TEST_F(GraficoVigas, EjesDicenSuUnidadYSigno) {
  // The end shears print signed: the caption under "VU (tf)" says which way is positive, whole
  // inside the drawing, also on the report's picture where the room left of the sample's long
  // beam is short of it; the moment axis names its unit as every moment diagram does.
  Viga({5.0, 6.0, 4.5}, {{6, 4, 0, 0}, {6, 5, 0, 0}, {6, 3, 0, 0}}, {true, true, true, true});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  for (const QSize tam : {QSize(1000, 700), QSize(700, 810), QSize(580, 670)}) {
    SCOPED_TRACE(tam.width());
    Superficie s(tam.width(), tam.height());
    DibujarDiagramasVigaApoyo(s);
    const EtiquetaColocada* vu = EtiquetaViga(s, QStringLiteral("VU (tf)"));
    const EtiquetaColocada* signo = EtiquetaViga(s, QStringLiteral("(+ abajo)"));
    ASSERT_NE(vu, nullptr);
    ASSERT_NE(signo, nullptr) << prueba::TextosEtiquetas(s).join('|').toStdString();
    EXPECT_GT(signo->caja.top(), vu->caja.bottom()) << "under the diagram's name";
    EXPECT_GE(signo->caja.left(), 0) << "whole inside the drawing";
    // Right-aligned with it, or pushed left of the first span's end shear by the placement.
    EXPECT_LE(signo->caja.right(), vu->caja.right() + 1) << "under it, not past it";
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    EXPECT_NE(EtiquetaViga(s, QStringLiteral("Mu (tf·m)")), nullptr) << "the moment axis spelled as on every diagram";
  }
}

TEST_F(GraficoVigas, GeometriaEnSusPixeles) {
  // Two spans of 5 m and 4 m with 0.40 m columns: the drawn beam is 9.40 m long.
  Viga({5.0, 4.0}, {{6, 0, 0, 0}, {6, 0, 0, 0}}, {true, true, true});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  for (const auto& [modo, f] : {std::pair{-1, 0.8}, std::pair{0, 0.75}}) {
    SCOPED_TRACE(modo ? "export" : "screen");
    ModoExportacion = static_cast<int16_t>(modo);
    Superficie s(1000, 600);
    DibujarGeometriaVigaApoyo(s);
    const MarcoViga m = EsperadoViga(1000, 600, f);
    EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, 1.0 / m.s);
    const double k = 4 * m.s;
    const int yS = m.yB + 110, yb = static_cast<int>(std::nearbyint(yS + 0.8 * k));
    prueba::ComprobarPuntos(s, {
        {"beam fill", m.X(2.7), m.Fila(0.4), 176, 193, 198},
        {"middle column above the beam", m.X(5.2), m.Fila(1.05), 176, 193, 198},
        {"overall length 20 px under the beam", m.X(3.0), m.yB + 20, 255, 0, 0},
        {"section at four times the scale", m.x0, yS + static_cast<int>(0.4 * k), 176, 193, 198},
        {"section's inner line 0.05 m in", m.x0, yS + static_cast<int>(std::nearbyint(0.05 * k)), 26, 33, 34},
        {"section width dimension under it", m.x0 + 3, yb + 20, 255, 0, 0},
    });
    const EtiquetaColocada* largo = EtiquetaViga(s, QStringLiteral("9.40"));
    ASSERT_NE(largo, nullptr);
    EXPECT_EQ(largo->pedido.y(), m.yB + 21);
    const EtiquetaColocada* sub = EtiquetaViga(s, QStringLiteral("GEOMETRÍA DE LA VIGA DE FUNDACIÓN"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->colocado.x(), m.X(0));
    EXPECT_EQ(sub->caja.bottom() + 1, yS - 15) << "its foot 15 px over the section";
  }
}

TEST_F(GraficoVigas, DiagramasYRefuerzoEnSusPixeles) {
  Viga({4.0, 5.0}, {{6, 0, 0, 0}, {6, 0, 4, 1.0}}, {true, true, true});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  Superficie s(1000, 600);
  DibujarDiagramasVigaApoyo(s);
  const MarcoViga m = EsperadoViga(1000, 600, 0.8);
  // The last span stacks its uniform and trapezoidal loads 20 px each, so the shear line lies
  // 40 + 110 px under the beam and the moment line 40 + 40 + 40 px under that.
  const int yV = m.yB + 40 + 110, yM = yV + 120;
  prueba::ComprobarPuntos(s, {
      {"uniform load band", m.X(1.0), m.yB + 15, 248, 199, 199},
      {"trapezoid under it in the last span", m.X(6.7), m.yB + 35, 206, 219, 244},
      {"shear base line", m.X(2.1), yV, 0, 0, 255},
      {"moment base line", m.X(1.0), yM, 255, 0, 0},
  });
  // Each span's loads carry their unit: the record's 6 tf/m uniform and 4 tf/m trapezoid.
  for (const CargaViga& c : {DatosFranja.CargasViga[1], DatosFranja.CargasViga[2]})
    for (double w : {c.W1, c.W2, c.W3})
      if (w > 0) {
        const QString t = Formato(w, QStringLiteral("0.000")) + QStringLiteral(" tf/m");
        EXPECT_NE(EtiquetaViga(s, t), nullptr) << t.toStdString();
      }
  const EtiquetaColocada* prog = EtiquetaViga(s, QStringLiteral("Prog. (m)"));
  ASSERT_NE(prog, nullptr);
  s.FijarFontSize(8);
  EXPECT_EQ(prog->pedido.y() + s.TextHeight(prog->texto), yM + 90);

  DibujarRefuerzoVigaApoyo(s, DatosGeneralesDiseno);
  const double c = 0.05;
  const int ys1 = m.yB + 90;
  // The first span's steel boxed over the top-bar diagram at mid-span.
  const EtiquetaColocada* tramo = nullptr;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto.endsWith(" cm2") && std::abs(e.caja.center().x() - m.X(2.2)) <= 2 && e.caja.center().y() < ys1)
      tramo = &e;
  ASSERT_NE(tramo, nullptr);
  EXPECT_NEAR(tramo->caja.center().y(), ys1 - 20, 1);
  prueba::ComprobarPuntos(s, {
      {"box fill", tramo->colocado.x() - 5, tramo->caja.center().y(), 255, 244, 214},
      {"top-bar diagram", m.X(4.0), ys1, 0, 0, 0},
      {"bottom-bar diagram 100 px lower", m.X(4.0), ys1 + 100, 0, 0, 0},
      {"column box at the middle axis", m.X(4.2) + 30, ys1 + 120, 255, 244, 214},
      {"top bar under the cover", m.X(6.0), m.Fila(0.8 - c), 0, 0, 0},
  });
  // Stirrups of the first span: design spacing 30 cm over a clear span of 3.60 m, so 12 spaces
  // and 13 lines from face to face.
  const int fila = m.Fila(0.4);
  int lineas = 0;
  bool enLinea = false;
  for (int x = m.X(0.4); x <= m.X(4.0); ++x) {
    const bool negro = prueba::EsColor(prueba::PixelEn(s, x, fila), 0, 0, 0);
    if (negro && !enLinea) ++lineas;
    enLinea = negro;
  }
  EXPECT_EQ(lineas, 13);
}

TEST_F(GraficoVigas, EjeSinNombreYAceroDeCompresion) {
  Viga({5.0, 4.0}, {{6, 0, 0, 0}, {6, 0, 0, 0}}, {true, true, true});
  DatosFranja.Eje[2] = QStringLiteral("  ");
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  DatosFranja.Miembros[2].AsCT = 25.0;  // more than the minimum of 10 cm²
  Superficie s(933, 700);
  DibujarRefuerzoVigaApoyo(s, DatosGeneralesDiseno);
  const MarcoViga m = EsperadoViga(933, 700, 0.8);
  int burbujas = 0;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == "1" || e.texto == "3" || e.texto.trimmed().isEmpty()) ++burbujas;
  EXPECT_EQ(burbujas, 2) << "a blank axis name gets no bubble";
  const EtiquetaColocada* compresion = EtiquetaViga(s, QStringLiteral("25.00 cm2"));
  ASSERT_NE(compresion, nullptr);
  EXPECT_NEAR(compresion->caja.center().x(), m.X(0.2 + 5.0 + 2.0), 1);
  EXPECT_NEAR(compresion->caja.center().y(), m.yB + 210, 1);
  prueba::ComprobarPuntos(s, {{"compression box fill", compresion->colocado.x() - 5, compresion->caja.center().y(), 250, 216, 216}});
}

TEST_F(GraficoVigas, SinDisenoSoloLaCuadricula) {
  Viga({5.0}, {CargaViga{}}, {true, true});
  DatosFranja.Miembros.clear();
  Superficie s(600, 400);
  for (int vista = 0; vista < 3; ++vista) {
    DibujarVistaVigaApoyo(s, vista, DatosGeneralesDiseno);
    EXPECT_TRUE(s.Etiquetas().empty());
  }
}

}  // namespace

namespace {

bool Rojo(Superficie& s, int x, int y) {
  return x >= 0 && y >= 0 && x < s.Imagen().width() && y < s.Imagen().height() &&
         prueba::EsColor(prueba::PixelEn(s, x, y), 255, 0, 0);
}

// Where a view's three arrowheads stand, read from its red pixels: the axis chain's row yD and its
// first axis x (the line's left end), the depth line's column xd with its ends yA and yB (the
// ticks' rows); each tip found `j` pixels inside its arrowhead, where the flank has moved j pixels
// from the tip.
struct PuntasLeidas {
  int x = -1, yD = -1, xd = -1, yA = -1, yB = -1;
  int primera = -1, arriba = -1, abajo = -1;  // tip offsets from x, yA and yB
};

PuntasLeidas LeerPuntas(Superficie& s, int j) {
  PuntasLeidas p;
  const int w = s.Imagen().width(), h = s.Imagen().height();
  // The axis chain: the highest row with a long red run.
  for (int y = 0; y < h && p.yD < 0; ++y) {
    int corrida = 0;
    for (int x = 0; x < w; ++x) {
      corrida = Rojo(s, x, y) ? corrida + 1 : 0;
      if (corrida >= 100) {
        p.yD = y;
        p.x = x - corrida + 1;
        break;
      }
    }
  }
  // The depth line: the right-most column with a long vertical red run.
  for (int x = w - 1; x >= 0 && p.xd < 0; --x) {
    int corrida = 0;
    for (int y = 0; y < h; ++y) {
      corrida = Rojo(s, x, y) ? corrida + 1 : 0;
      if (corrida >= 60 && !Rojo(s, x, y + 1)) {
        p.xd = x;
        p.yA = y - corrida + 1;
        p.yB = y;
        break;
      }
    }
  }
  if (p.yD < 0 || p.xd < 0) return p;
  for (int x = p.x + 1; x < w; ++x)
    if (Rojo(s, x, p.yD + j)) {
      p.primera = x - j - p.x;
      break;
    }
  for (int y = p.yA + 1; y < h; ++y)
    if (Rojo(s, p.xd + j, y)) {
      p.arriba = y - j - p.yA;
      break;
    }
  for (int y = p.yB - 1; y >= 0; --y)
    if (Rojo(s, p.xd + j, y)) {
      p.abajo = p.yB - (y + j);
      break;
    }
  return p;
}

// At zoom 2 (E = 2) each view's first axis arrowhead, and the depth's top and bottom ones, stand
// at their own offsets from the axis and the depth's ends: geometry +1, +1, −E; diagrams +E, +1,
// −1; reinforcement +1, +E, −E.
TEST_F(GraficoVigas, PuntasDeCotaEnSuLugarEnCadaVista) {
  Viga({3.0}, {{6, 0, 0, 0}}, {true, true});
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  struct Caso {
    const char* vista;
    std::function<void(Superficie&)> dibujar;
    int primera, arriba, abajo;
  };
  const Caso casos[] = {
      {"geometry", [](Superficie& s) { DibujarGeometriaVigaApoyo(s); }, 1, 1, 2},
      {"diagrams", [](Superficie& s) { DibujarDiagramasVigaApoyo(s); }, 2, 1, 1},
      {"reinforcement", [](Superficie& s) { DibujarRefuerzoVigaApoyo(s, DatosGeneralesDiseno); }, 1, 2, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    FactorZoom = 1.0;
    Superficie ajustada(1000, 600);
    c.dibujar(ajustada);  // the fitted scale that the zoom multiplies
    FactorZoom = 2.0;
    Superficie s(1000, 600);
    c.dibujar(s);
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 2.0);
    const PuntasLeidas p = LeerPuntas(s, 4);
    ASSERT_GE(p.yD, 0);
    ASSERT_GE(p.xd, 0);
    EXPECT_EQ(p.primera, c.primera);
    EXPECT_EQ(p.arriba, c.arriba);
    EXPECT_EQ(p.abajo, c.abajo);
  }
}

}  // namespace
