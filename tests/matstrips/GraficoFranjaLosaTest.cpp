// The mat strip's views on the sample strips: every label placed clear of the others and of the
// lines, the texts an engineer reads, and nothing but the grid before a calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/GraficoFranjaLosa.h"
#include "FranjaLosaPrueba.h"
#include "PuntosColor.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

// Stores a strip 0.5 m thick with its axes numbered from 1 in the global DatosFranjaLosa, without
// calculating it. `apoyos` needs one entry more than `luces`, since a strip of n spans has n + 1
// axes; `cargas` needs one per span.
void Franja(const std::vector<double>& luces, const std::vector<double>& cargas, const std::vector<bool>& apoyos) {
  prueba::PrepararFranjaLosa(luces, cargas, apoyos, 0.5, prueba::EjeNumerado);
  DatosFranjaLosa.Nombre = QStringLiteral("FL-1");
  DatosFranjaLosa.Titulo = QStringLiteral("Franja de losa en el eje B");
}

// The drawings read global state, so TearDown puts FactorZoom back to 1: the zoom test leaves it
// at 1.2, and the pixel distances expected by the other tests hold at zoom 1.
class GraficoFranjaLosa : public ::testing::Test {
 protected:
  void SetUp() override { prueba::DibujoFueraDePantalla(); }
  void TearDown() override { FactorZoom = 1.0; }
};

// The three strips push the labels together in different ways: several supports, a 1.2 m overhang
// with no column at its end, and a single span of 12 m.
TEST_F(GraficoFranjaLosa, VistasSinEtiquetasEncimadas) {
  struct Caso {
    const char* nombre;
    std::vector<double> luces, cargas;
    std::vector<bool> apoyos;
  };
  const Caso casos[] = {
      {"three spans", {5.0, 6.0, 4.5}, {12.0, 12.0, 10.0}, {true, true, true, true}},
      {"overhang", {5.5, 1.2}, {9.0, 9.0}, {true, true, false}},
      {"one long span", {12.0}, {3.0}, {true, true}},
  };
  for (const Caso& c : casos) {
    Franja(c.luces, c.cargas, c.apoyos);
    // The views draw from the calculation's results and show no label without them, so a strip
    // that fails to calculate stops the test here.
    ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
    SCOPED_TRACE(c.nombre);
    // The drawing export (14000 x 9500 twips), the report picture, the workbook picture and a wide screen.
    prueba::RevisarVistasEnTamanos(
        [](Superficie& s, int v) { DibujarVistaFranjaLosa(s, v, DatosGeneralesDiseno); }, 3,
                                   {QSize(933, 633), QSize(730, 810), QSize(600, 700), QSize(1600, 900)},
                                   QString::fromUtf8(c.nombre));
  }
}

// Checks only that the texts are present, not where they stand; the pixel tests below do that.
TEST_F(GraficoFranjaLosa, TextosDeLasVistas) {
  Franja({5.0, 6.0}, {12.0, 10.0}, {true, true, true});
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  Superficie s(1000, 600);
  DibujarGeometriaFranjaLosa(s);
  QStringList t = prueba::TextosEtiquetas(s);
  for (const char* x : {"5.000", "6.000", "12.000 tf/m", "10.000 tf/m", "0.50", "1", "2", "3",
                        "GEOMETRÍA DE LA LOSA Y CARGAS POR ML DE SERVICIO"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.join('|').toStdString();
  // The next view goes on the same surface, so the texts must be read again afterwards: `t` still
  // holds those of the geometry view.
  DibujarRefuerzoFranjaLosa(s, DatosGeneralesDiseno);
  t = prueba::TextosEtiquetas(s);
  // 9.00 cm2/m is 0.18 % of a section 100 cm wide and 50 cm thick, so this text changes with the
  // thickness set in Franja.
  EXPECT_TRUE(t.contains(QStringLiteral("REFUERZO METÁLICO EN LA LOSA  (As Mínimo = 9.00 cm2/m)")))
      << t.join('|').toStdString();
  // filter finds the unit anywhere in a text, so the title just checked counts among the five.
  EXPECT_TRUE(t.filter(QStringLiteral(" cm2/m")).size() >= 5);
}

// The strip's frame as an engineer checks it on paper: s, x0 and yB from the surface, then X(a).
struct MarcoEsperado {
  // Pixels per metre, the same in both directions.
  double s;
  // Column of the strip's mid-length and row of the slab's underside.
  int x0, yB;
  double L;
  // Column of the point `a` metres from the strip's left end. With L = 15.5, s = 45.45 and x0 =
  // 500, X(0) = 500 - 352.27, rounded to 148, and X(15.5) = 852.
  int X(double a) const { return static_cast<int>(std::nearbyint(x0 - (L / 2 - a) * s)); }
  // Row of a point `h` metres above the slab's underside; the height is subtracted because rows
  // grow downwards.
  int Fila(double h) const { return static_cast<int>(std::nearbyint(yB - h * s)); }
};
// Works the frame out again independently of the drawing code, from the strip now in
// DatosFranjaLosa, so Franja must run first. `kx` is the share of the width the view uses: 0.8 for
// the geometry, 0.75 for the diagrams and the reinforcement.
MarcoEsperado Esperado(int ancho, int alto, double kx) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  double L = 0;
  for (int i = 1; i <= f.NT; ++i) L += f.Tramos[static_cast<size_t>(i)].LT;
  // The tighter of the two fits rules. On 933 x 633 with kx = 0.8, B = 1 and H = 0.5, a strip of
  // 15.5 m gets min(746.4 / 16.5, 506.4 / 5.5) = min(45.2, 92.1), the width; one of 2 m gets
  // min(248.8, 92.1), the height.
  const double s = std::min(ancho * kx / (L + 1), alto * 0.8 / (2 * f.B + f.H + 3));
  // Rounded on its own before yB is taken from it; rounding once at the end could move the
  // expected row by a pixel. For 1000 x 600 and s = 45.45, 322.7 becomes 323 and yB = 323 - 133.3,
  // rounded to 190.
  const int y0 = static_cast<int>(std::nearbyint(alto / 2.0 + f.H * s));
  // nearbyint takes halves to the even number in the default rounding mode, so a width of 933
  // gives x0 = 466 and not 467.
  return {s, static_cast<int>(std::nearbyint(ancho / 2.0)), static_cast<int>(std::nearbyint(y0 - alto / 4.5)), L};
}

// Finds the first label whose text is exactly `texto`, or null. The pointer goes into the
// surface's own list, so it has to be used before the surface is drawn again.
const EtiquetaColocada* Etiqueta(const Superficie& s, const QString& texto) {
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == texto) return &e;
  return nullptr;
}

TEST_F(GraficoFranjaLosa, EjesDicenSuUnidadYSigno) {
  // The end shears print signed: the caption under "VU (tf)" says which way is positive, whole
  // inside the drawing, also on the workbook's picture of a strip as long as the sample's; the
  // moment axis names its unit as every moment diagram does.
  Franja({5.0, 6.0, 4.5}, {12.0, 12.0, 10.0}, {true, true, true, true});
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  for (const QSize tam : {QSize(1000, 700), QSize(730, 810), QSize(600, 700)}) {
    SCOPED_TRACE(tam.width());
    Superficie s(tam.width(), tam.height());
    DibujarDiagramasFranjaLosa(s);
    const EtiquetaColocada* vu = Etiqueta(s, QStringLiteral("VU (tf)"));
    const EtiquetaColocada* signo = Etiqueta(s, QStringLiteral("(+ abajo)"));
    ASSERT_NE(vu, nullptr);
    ASSERT_NE(signo, nullptr) << prueba::TextosEtiquetas(s).join('|').toStdString();
    // Rows grow downwards: a top greater than the other's bottom means the two boxes share no row.
    EXPECT_GT(signo->caja.top(), vu->caja.bottom()) << "under the diagram's name";
    // Right-aligned with it, or pushed left of the first span's end shear by the placement.
    EXPECT_LE(signo->caja.right(), vu->caja.right() + 1) << "under it, not past it";
    EXPECT_GE(signo->caja.left(), 0) << "whole inside the drawing";
    EXPECT_NE(Etiqueta(s, QStringLiteral("Mu (tf·m)")), nullptr) << "the moment axis spelled as on every diagram";
  }
}

// The two strips take one branch each of the scale's minimum, so both the fit by width and the fit
// by height are checked against the same distances.
TEST_F(GraficoFranjaLosa, GeometriaEnSusPixeles) {
  struct Caso {
    const char* que;
    std::vector<double> luces;
    QSize tam;
  };
  const Caso casos[] = {
      {"long strip on the drawing export, fitted by width", {5.0, 6.0, 4.5}, {933, 633}},
      {"short strip on the drawing export, fitted by height", {2.0}, {933, 633}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Franja(c.luces, std::vector<double>(c.luces.size(), 12.0), std::vector<bool>(c.luces.size() + 1, true));
    ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
    Superficie s(c.tam.width(), c.tam.height());
    DibujarGeometriaFranjaLosa(s);
    const MarcoEsperado m = Esperado(c.tam.width(), c.tam.height(), 0.8);
    // The drawing keeps its scale as metres per pixel, the inverse of `s`.
    EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, 1.0 / m.s);
    const double H = DatosFranjaLosa.H, a2 = c.luces[0];
    // The column triangles stand between these two rows, from the slab's top at yT to their bases
    // 0.2 m higher at yK: rows 175 and 166 for the long strip.
    const int yK = m.Fila(H + 0.2), yT = m.Fila(H);
    prueba::ComprobarPuntos(s, {
        {"slab fill at mid-length", m.X(m.L / 2), (m.yB + yT) / 2, 176, 193, 198},
        {"slab underside on yB", m.X(m.L / 2) + 3, m.yB, 26, 33, 34},
        {"column triangle under its tip", m.X(a2), yT - 2, 255, 244, 214},
        {"load band under the first span", m.X(0.3), m.yB + 25, 248, 199, 199},
        {"axis circle of the first support, left of its name", m.X(0) - 10, yK - 50, 255, 244, 214},
        {"span chain 20 px above the triangles' bases", m.X(a2 / 4), yK - 20, 255, 0, 0},
        {"thickness line 0.3 m right of the slab", m.X(m.L + 0.3), (m.yB + yT) / 2, 255, 0, 0},
    });
    // The span length centred over its span just above the chain, the load inside its band.
    s.FijarFontSize(8);
    const EtiquetaColocada* luz = Etiqueta(s, Formato(c.luces[0], "0.000"));
    ASSERT_NE(luz, nullptr);
    // The position asked for and the one given are equal only when the placement did not have to
    // move the label.
    EXPECT_EQ(luz->colocado, luz->pedido);
    // From the triangles' bases up: 20 px to the chain, the text's own height and 2 px of gap,
    // because a label's position is its top left corner.
    EXPECT_EQ(luz->pedido.y(), yK - 20 - s.TextHeight(luz->texto) - 2);
    EXPECT_NEAR(luz->pedido.x() + s.TextWidth(luz->texto) / 2.0, m.X(a2 / 2), 1.0);
    // Every span carries 12 tf/m, so the long strip has this text three times and the first one
    // found is taken; only its row is checked, which does not depend on the span.
    const EtiquetaColocada* carga = Etiqueta(s, QStringLiteral("12.000 tf/m"));
    ASSERT_NE(carga, nullptr);
    EXPECT_NEAR(carga->pedido.y() + s.TextHeight(carga->texto) / 2.0, m.yB + 16, 1.0);
    const EtiquetaColocada* titulo = Etiqueta(s, QStringLiteral("GEOMETRÍA DE LA LOSA Y CARGAS POR ML DE SERVICIO"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->colocado, QPoint(m.X(0), m.yB + 80));
  }
}

// Both views use kx = 0.75, so one frame serves the diagrams and the reinforcement.
TEST_F(GraficoFranjaLosa, DiagramasYRefuerzoEnSusPixeles) {
  Franja({5.0, 6.0, 4.5}, {12.0, 12.0, 10.0}, {true, true, true, true});
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  Superficie s(1000, 600);
  DibujarDiagramasFranjaLosa(s);
  // The width rules: 750 / 16.5 = 45.45 px per metre against 480 / 5.5 = 87.27. With yB = 190 the
  // shear line falls on row 290 and the moment line on row 410.
  const MarcoEsperado m = Esperado(1000, 600, 0.75);
  // Shear base line 100 px under the slab; the moment line under it by the two largest
  // ordinates (40 px each at zoom 1) and 40 px more.
  const int yV = m.yB + 100, yM = yV + 120;
  prueba::ComprobarPuntos(s, {
      {"shear base line", m.X(2.6), yV, 0, 0, 255},
      {"moment base line", m.X(1.0), yM, 255, 0, 0},
      {"support moment hanging under its line at the second support", m.X(5.0) - 3, yM + 20, 247, 194, 187},
      {"shear at the strip's left end under its line", m.X(0.1), yV + 5, 165, 191, 235},
  });
  const EtiquetaColocada* prog = Etiqueta(s, QStringLiteral("Prog. (m)"));
  ASSERT_NE(prog, nullptr);
  EXPECT_EQ(prog->pedido.y() + s.TextHeight(prog->texto), yM + 110);

  DibujarRefuerzoFranjaLosa(s, DatosGeneralesDiseno);
  const double H = 0.5, r = 0.05;
  // The first span's steel in its box above the top bar, centred at mid-span.
  const int yc = static_cast<int>(std::nearbyint(m.yB + 120 - (H - r) * m.s - 20));
  const EtiquetaColocada* tramo = nullptr;
  // Asking for the unit at the end leaves out the title, where a parenthesis follows it. The box's
  // centre then tells the span: 2.5 m is column 261. If several labels match, the last one stays.
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto.endsWith(" cm2/m") && std::abs(e.caja.center().x() - m.X(2.5)) <= 2) tramo = &e;
  ASSERT_NE(tramo, nullptr);
  EXPECT_NEAR(tramo->caja.center().y(), yc, 1);
  prueba::ComprobarPuntos(s, {
      {"box fill left of the span steel", tramo->colocado.x() - 5, tramo->caja.center().y(), 255, 244, 214},
      {"box outline 10 px left of the text", tramo->colocado.x() - 10, tramo->caja.center().y(), 31, 66, 139},
      {"top bar 0.05 m under the slab's top", m.X(m.L / 2), m.Fila(H - r), 0, 0, 0},
      {"support box at the last support", m.X(m.L) + 30, m.yB + 210, 255, 244, 214},
      {"slab painted pale", m.X(m.L / 2), m.Fila(H / 2), 204, 215, 217},
  });
}

TEST_F(GraficoFranjaLosa, ApoyoSinColumnaYAceroDeCompresion) {
  Franja({5.5, 1.2}, {9.0, 9.0}, {true, true, false});
  // The calculation comes first because the steel set by hand below goes into its results, where
  // the reinforcement view finds it.
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  // A span that needs compression steel between two columns shows it in a pink box at mid-span.
  DatosFranja.Miembros[1].AsCT = 12.5;
  Superficie s(933, 633);
  DibujarGeometriaFranjaLosa(s);
  const MarcoEsperado m = Esperado(933, 633, 0.8);
  const int yT = m.Fila(0.5), yK = m.Fila(0.7);
  prueba::ComprobarPuntos(s, {
      {"no triangle at the free end", m.X(6.7) - 1, yT - 2, 255, 255, 255},
      {"no circle over the free end", m.X(6.7) - 10, yK - 50, 255, 255, 255},
      {"its chain tick is drawn", m.X(6.7), yK - 25, 255, 0, 0},
  });
  // An axis without a column does not get its name written either, though its tick on the span
  // chain stays.
  EXPECT_EQ(Etiqueta(s, QStringLiteral("3")), nullptr);
  DibujarRefuerzoFranjaLosa(s, DatosGeneralesDiseno);
  // The same strip needs a second frame: over 6.7 m the geometry view is fitted by height (92.1 px
  // per metre), while the smaller kx makes the width rule here (699.75 / 7.7 = 90.9).
  const MarcoEsperado r = Esperado(933, 633, 0.75);
  const EtiquetaColocada* compresion = Etiqueta(s, QStringLiteral("12.50 cm2/m"));
  ASSERT_NE(compresion, nullptr);
  EXPECT_NEAR(compresion->caja.center().x(), r.X(2.75), 1);
  EXPECT_NEAR(compresion->caja.center().y(), r.yB + 210, 1);
  prueba::ComprobarPuntos(s, {{"compression box fill", compresion->colocado.x() - 5, compresion->caja.center().y(), 250, 216, 216}});
  // Support boxes and the compression box share the row yB + 210, so counting the steel texts on
  // that row also shows that none was drawn for the free end.
  int cajasApoyo = 0;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto.endsWith(" cm2/m") && std::abs(e.caja.center().y() - (r.yB + 210)) <= 1) ++cajasApoyo;
  EXPECT_EQ(cajasApoyo, 3) << "two supports with columns and the compression box; none at the free end";
}

TEST_F(GraficoFranjaLosa, ZoomAgrandaLetrasYSeparaciones) {
  Franja({5.0, 6.0}, {12.0, 10.0}, {true, true, true});
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  Superficie s(1000, 600);
  // The drawing itself must replace the 0 in the global, not just read it as 1.
  FactorZoom = 0;
  DibujarGeometriaFranjaLosa(s);
  EXPECT_EQ(FactorZoom, 1.0) << "a zoom of 0 draws whole and stays 1";
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, 1.0);
  // The base scale depends on the strip and the surface only; zooming to 1.2 must leave it as it
  // is and act through the text and symbol factors.
  const double base = EscalaDibujo.EscalaBase;
  FactorZoom = 1.2;
  DibujarGeometriaFranjaLosa(s);
  EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, base);
  EXPECT_NEAR(EscalaDibujo.FactorTexto, 1.2, 1e-12);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 1.2, 1e-12);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
}

TEST_F(GraficoFranjaLosa, SinCalculoSoloLaCuadricula) {
  Franja({5.0}, {1.0}, {true, true});
  // Results are global and may remain from an earlier test; Franja loads only the input, so they
  // are emptied here to stand for a strip not yet calculated.
  DatosFranja.Miembros.clear();
  Superficie s(600, 400);
  for (int vista = 0; vista < 3; ++vista) {
    DibujarVistaFranjaLosa(s, vista, DatosGeneralesDiseno);
    EXPECT_TRUE(s.Etiquetas().empty());
  }
}

}  // namespace
