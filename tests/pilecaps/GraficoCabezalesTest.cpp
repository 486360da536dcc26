// Pile-cap drawings: the 1-pile cap's geometry at its pixel positions on a known surface, the
// zoom and guard rules of both views, the cap outlines, bar counts that reach zero, and both
// views of a cap of every type with every label clear of the others and of the lines.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "CabezalesPrueba.h"
#include "PuntosColor.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "core/engine/Redondeo.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "pilecaps/engine/GraficoCabezales.h"
#include "pilecaps/engine/PiezasGraficoCabezales.h"
#include "pilecaps/engine/ResultadosCabezal.h"
#include "platform/drawing/ColorQt.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "diseno/engine/EstadoZoom.h"
#include <QRegularExpression>

using namespace cimbra;

namespace {

QColor Pixel(Superficie& s, int x, int y) { return QColor(s.Imagen().pixel(x, y)); }
bool Rojo(Superficie& s, int x, int y) { return Pixel(s, x, y) == QColor(255, 0, 0); }

// The elevation's left face on row y: the first pixel drawn from the left edge, past the grid's.
int CaraIzquierdaDelAlzado(Superficie& s, int y) {
  const QImage imagen = s.Imagen();
  for (int x = 0; x < imagen.width() / 2; ++x) {
    const QColor c(imagen.pixel(x, y));
    if (c != QColor(255, 255, 255) && c != QColor(226, 232, 239)) return x;
  }
  return -1;
}

// The elevation's depth value `alto` and the plan's turned middle value `medio` on the centre row
// (y 200) of an 800 x 400 drawing, each as placed; a failure where either is missing.
struct ValoresEntreVistas {
  const EtiquetaColocada* alzado = nullptr;
  const EtiquetaColocada* planta = nullptr;
};
ValoresEntreVistas ValoresEnElCentro(Superficie& s, const QString& alto, const QString& medio) {
  ValoresEntreVistas v;
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    if (!e.caja.contains(e.caja.center().x(), 200)) continue;
    if (e.texto == alto && e.angulo == 0) v.alzado = &e;
    if (e.texto == medio && e.angulo == 90 && e.caja.x() > s.Imagen().width() / 2 - 40 &&
        (!v.planta || e.caja.x() < v.planta->caja.x()))
      v.planta = &e;
  }
  if (!v.alzado) ADD_FAILURE() << "no depth value " << alto.toStdString() << " on the centre row";
  if (!v.planta) ADD_FAILURE() << "no middle value " << medio.toStdString() << " on the centre row";
  return v;
}

// The middle value stands where it asked to, and the two values keep the larger one's air and no
// more than 2 pixels beyond it: the views stand as far apart as their values need.
void ComprobarValoresEntreVistas(Superficie& s, const QString& alto, const QString& medio) {
  const ValoresEntreVistas v = ValoresEnElCentro(s, alto, medio);
  if (!v.alzado || !v.planta) return;
  EXPECT_EQ(v.planta->colocado, v.planta->pedido) << "the middle value " << medio.toStdString() << " moved off its place";
  const int holgura = v.planta->caja.x() - (v.alzado->caja.x() + v.alzado->caja.width()) -
                      std::max(AireDeCaja(v.alzado->caja), AireDeCaja(v.planta->caja));
  EXPECT_GE(holgura, 0) << "the depth value and the middle value within each other's air";
  EXPECT_LE(holgura, 2) << "the views further apart than their values need";
}

// Degrees of a circle's outline (one sample a degree, on the radius) with no dark pixel in the
// sample's 3 x 3 neighbourhood: 0 for a solid outline, many for a dotted one.
int GradosSinContorno(Superficie& s, double cx, double cy, double r) {
  int huecos = 0;
  for (int g = 0; g < 360; ++g) {
    const double a = g * M_PI / 180;
    const int x = static_cast<int>(std::lround(cx + r * std::cos(a)));
    const int y = static_cast<int>(std::lround(cy + r * std::sin(a)));
    bool oscuro = false;
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) {
        const QColor c = Pixel(s, x + i, y + j);
        oscuro = oscuro || (c.red() < 100 && c.green() < 100 && c.blue() < 100);
      }
    if (!oscuro) ++huecos;
  }
  return huecos;
}

// The place each text asked for; where a text repeats, its first label's.
std::map<QString, QPoint> Pedidos(Superficie& s) {
  std::map<QString, QPoint> pedidos;
  for (const EtiquetaColocada& e : s.Etiquetas()) pedidos.emplace(e.texto, e.pedido);
  return pedidos;
}

// Whether a label of `texto` asked for `pedido` (for any place when none is given).
bool Rotulo(Superficie& s, const QString& texto, std::optional<QPoint> pedido = std::nullopt) {
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == texto && (!pedido || e.pedido == *pedido)) return true;
  return false;
}

// The reinforcement view of DatosCabezal on another surface keeps its labels apart too.
void RefuerzoSinEncimarEn(int ancho, int alto) {
  Superficie s(ancho, alto);
  DibujarRefuerzoCabezal(s);
  EXPECT_EQ(RevisarEtiquetas(s), QStringList()) << ancho << " x " << alto;
}

// Each test starts at zoom 1 without pan, on screen.
class DibujoCabezal : public ::testing::Test {
 protected:
  void SetUp() override {
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
    ModoExportacion = 0;
    OpcionCuadricula = -1;
  }
};

// The 1-pile cap of the worked drawing, as the design sizes it: a pile of 0.5 m gives
// L1 = L2 = 0.8, D 0.85 and H 1.0 under a column 0.4 x 0.4.
DatosCabezalT UnPilote() {
  DatosCabezalT c;
  c.Nombre = QStringLiteral("CP-1");
  c.Titulo = QStringLiteral("CABEZAL DE PRUEBA");
  c.P = 45;
  c.NP = 0;
  c.Diam = 0.5;
  c.AX = c.AY = 0.4;
  EXPECT_EQ(CalcularCabezal(c, 4200), QString());
  EXPECT_DOUBLE_EQ(c.L1, 0.8);
  EXPECT_DOUBLE_EQ(c.L2, 0.8);
  EXPECT_DOUBLE_EQ(c.H, 1.0);
  return c;
}

// A cap as typed in its data dialog (type, load, pile); each test designs it.
DatosCabezalT CabezalAMano(const char* nombre, const char* titulo, int NP, double P, double Diam) {
  DatosCabezalT c;
  c.Nombre = QString::fromUtf8(nombre);
  c.Titulo = QString::fromUtf8(titulo);
  c.NP = static_cast<int16_t>(NP);
  c.P = P;
  c.Diam = Diam;
  return c;
}

DatosCabezalT Disenado(int NP) {
  DatosCabezalT c = prueba::CabezalDelTipo(NP);
  EXPECT_EQ(CalcularCabezal(c, 4200), QString());
  return c;
}

}  // namespace

TEST_F(DibujoCabezal, GeometriaDeUnPiloteEnSusPixeles) {
  DatosCabezal = UnPilote();
  Superficie s(800, 400);
  DibujarGeometriaCabezal(s);
  EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, 1.0 / 120) << "the height candidate 120 governs";
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, 1.0);
  // Elevation (XE 304): the cap x 256 to 352, y 140 to 260; the pile head below to 296.
  // Plan (XP 496): cap x 448 to 544, y 152 to 248; pile of radius 30; column hatched.
  prueba::ComprobarPuntos(s, {
      {"cap in concrete", 300, 200, 176, 193, 198},
      {"column stub up to y 92", 304, 120, 176, 193, 198},
      {"the length's witness line from y 272 to 326", 256, 280, 255, 0, 0},
      {"depth's line on x 238", 238, 200, 255, 0, 0},
      {"the diameter's short line from x 274 to 286 on y 278", 280, 278, 255, 0, 0},
      {"and from 334 to 322", 328, 278, 255, 0, 0},
      {"plan: pile disc outside the column", 496, 228, 140, 145, 144},
      {"plan: cap corner beyond the pile", 452, 170, 176, 193, 198},
      {"plan: overall on y 308", 470, 308, 255, 0, 0},
      {"plan: width on x 562", 562, 200, 255, 0, 0},
      {"plan: left chain on x 430", 430, 200, 255, 0, 0},
      // The column x 472 to 520, y 176 to 224, hatched: its outline stays in the outline colour.
      {"plan: column's left side", 472, 210, 26, 33, 34},
      {"plan: column's right side", 520, 186, 26, 33, 34},
      {"plan: column's top side", 490, 176, 26, 33, 34},
      {"plan: column's bottom side", 506, 224, 26, 33, 34},
  });
  EXPECT_NE(Pixel(s, 304, 290), QColor(255, 255, 255)) << "pile head down to y 296";
  EXPECT_NE(Pixel(s, 304, 80), QColor(255, 255, 255)) << "load arrow above its tip at y 89";
  for (int x : {262, 300, 346}) EXPECT_TRUE(Rojo(s, x, 314)) << "length's line on y 314, x " << x;
  for (int x : {452, 496, 540}) EXPECT_TRUE(Rojo(s, x, 278) || Rojo(s, x + 1, 278)) << "chain on y 278, x " << x;
  // The labels asked for their places and got them, the title under the elevation's left face.
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    if (e.texto == "CABEZAL DE PRUEBA ( CP-1 )") {
      EXPECT_EQ(e.pedido, QPoint(256, 332));
    }
    if (e.texto == "P = 45.000 tf") {
      EXPECT_EQ(e.pedido.x(), 319);
    }
    if (e.texto.startsWith("H >= ")) {
      EXPECT_EQ(e.texto, "H >= 1.00");
    }
  }
  EXPECT_TRUE(Rotulo(s, "CABEZAL DE PRUEBA ( CP-1 )"));
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

// The designed caps of two, four, six and eight piles in rows on 800 x 400: the fit, the pixels of
// the cap, its piles and its lines, the chains in red and a value the labels show.
TEST_F(DibujoCabezal, GeometriaDeDosCuatroSeisYOchoPilotesEnSusPixeles) {
  struct Cadena {
    int y;
    std::vector<int> x;
    const char* que;
  };
  struct Caso {
    const char* que;
    int NP;
    double L1, H;   // the sizes the design gives (0: not checked)
    double (*escala)(const DatosCabezalT&);  // pixels per metre
    bool soloAncho;  // only the width fits: a taller surface keeps the scale
    std::vector<prueba::PuntoColor> puntos;
    std::vector<Cadena> cadenas;
    const char* valor;  // a value the labels show (none: not checked)
    int veces;          // how often (0: at least once)
    int cara;           // the elevation's left face on the centre row, at the views' base separation
    bool entreVistas;   // the depth value and the plan's middle value need more room between the views
  };
  const Caso casos[] = {
      // Piles of 0.5 m at 1.25 m: L1 2.05, L2 0.80, H 0.90: the width candidate 130.43 governs (the
      // height one, from L2, is 142.86); XE 214, XP 586, Yc 200.
      {"two piles", 1, 2.05, 0.9, [](const DatosCabezalT&) { return 800 * 0.75 / 4.6; }, false,
       {
           {"cap x 80 to 348, y 141 to 259", 90, 200, 176, 193, 198},
           {"left of the cap", 79, 200, 255, 255, 255},
           {"depth right of the cap on x 367", 367, 200, 255, 0, 0},
           {"left pile about (504, 200)", 504, 215, 140, 145, 144},
           {"right pile about (668, 200)", 668, 215, 140, 145, 144},
           {"width on x 739", 739, 200, 255, 0, 0},
       },
       {{319, {100, 214, 330}, "chain B, E, B"}, {285, {470, 586, 700}, "plan chain"}}, nullptr, 0, 80, false},
      // Piles of 0.5 m at 1.25 m: L1 = L2 = 2.05, H 1.25: the height candidate 0.8 x 400 / (L2 + 1.5)
      // = 90.14 governs; XE 272, XP 528, Yc 200 at the base separation, both views further out where
      // the depth "1.25" and the left chain's middle "1.75" keep their air on the centre row.
      {"four piles", 3, 0, 1.25, [](const DatosCabezalT&) { return 400 * 0.8 / 3.55; }, false,
       {
           {"cap x 180 to 364, y 146 to 254", 185, 200, 176, 193, 198},
           {"left of the cap", 178, 200, 255, 255, 255},
           {"depth right of the cap on x 378", 378, 200, 255, 0, 0},
           {"the arrow down to 1 pixel above the column (y 101)", 272, 90, 240, 158, 159},
           {"pile", 472, 144, 140, 145, 144},
           {"pile", 584, 144, 140, 145, 144},
           {"pile, under its diameter's line", 472, 262, 140, 145, 144},
           {"pile", 584, 256, 140, 145, 144},
           {"plan chain on y 315", 528, 315, 255, 0, 0},
           {"width on x 634", 634, 200, 255, 0, 0},
       },
       {{304, {200, 272, 350}, "chain B, E, B"}}, "1.75", 0, 180, true},  // the left chain's middle value, L2 - 0.3
      // Two rows of three piles: L1 3.30, L2 2.05, H 1.85: only the width candidate, 0.72 x 800 /
      // (2 L1) = 87.27; XE 212, XP 588, Yc 200.
      {"six piles in two rows", 6, 3.3, 0, [](const DatosCabezalT&) { return 0.72 * 800 / 6.6; }, true,
       {
           {"cap x 68 to 356, y 119 to 281", 75, 200, 176, 193, 198},
           {"left of the cap", 66, 200, 255, 255, 255},
           {"pile", 479, 145, 140, 145, 144},
           {"pile", 697, 145, 140, 145, 144},
           {"pile, under its diameter's line", 479, 261, 140, 145, 144},
           {"pile", 697, 255, 140, 145, 144},
           {"plan chain on y 311", 520, 311, 255, 0, 0},
           {"width on x 745", 745, 200, 255, 0, 0},
       },
       {{329, {90, 150, 270, 340}, "chain B, E, E, B"}}, "1.25", 4, 68, false},  // two spacings in each chain along x
      // Rows of three at +-F and two between: L1 3.30, L2 2.965, H 2.15: the height candidate
      // 0.8 x 400 / (L2 + 2.5) = 58.55 governs; XE 274, XP 526, Yc 200 at the base separation, both
      // views further out where the depth "2.15" and the middle "2.67" keep their air.
      {"eight piles", 8, 0, 2.15, [](const DatosCabezalT& c) { return 0.8 * 400 / (c.L2 + 2.5); }, false,
       {
           {"cap x 177 to 371, y 137 to 263", 182, 200, 176, 193, 198},
           {"left of the cap", 175, 200, 255, 255, 255},
           {"chain on y 302", 200, 302, 255, 0, 0},
           {"corner pile (-E, -F)", 453, 137, 140, 145, 144},
           {"middle-row pile (E/2, 0)", 563, 200, 140, 145, 144},
           {"the middle row's axes above the plan on y 99", 500, 99, 255, 0, 0},
           {"the rows on the right on x 631", 631, 170, 255, 0, 0},
       },
       {}, "1.085", 2, 177, true},  // F (1.0825) twice, as what B 0.40 leave of L2 2.97
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    DatosCabezal = Disenado(k.NP);
    if (k.L1 > 0) {
      ASSERT_NEAR(DatosCabezal.L1, k.L1, 1e-9);
    }
    if (k.H > 0) {
      ASSERT_NEAR(DatosCabezal.H, k.H, 1e-9);
    }
    Superficie s(800, 400);
    DibujarGeometriaCabezal(s);
    EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, k.escala(DatosCabezal), 1e-9);
    // Each view stands `fuera` pixels further out than at the base separation: just what the values
    // between them need, with their air.
    const int fuera = k.cara - CaraIzquierdaDelAlzado(s, 200);
    if (k.entreVistas) {
      ComprobarValoresEntreVistas(s, Formato(DatosCabezal.H, "0.00"), grafico_cabezales::FC(DatosCabezal.L2 - 0.3));
    } else {
      EXPECT_EQ(fuera, 0);
    }
    const auto x = [fuera](int x0) { return x0 < 400 ? x0 - fuera : x0 + fuera; };
    for (prueba::PuntoColor p : k.puntos) {
      p.x = x(p.x);
      prueba::ComprobarPuntos(s, {p});
    }
    for (const Cadena& c : k.cadenas)
      for (int x0 : c.x) EXPECT_TRUE(Rojo(s, x(x0), c.y)) << c.que << " on y " << c.y << ", x " << x(x0);
    if (k.valor && k.veces == 0) {
      EXPECT_TRUE(prueba::TextosEtiquetas(s).contains(k.valor)) << k.valor;
    } else if (k.valor) {
      EXPECT_EQ(prueba::TextosEtiquetas(s).count(k.valor), k.veces) << k.valor;
    }
    if (k.soloAncho) {
      Superficie alta(800, 1200);
      DibujarGeometriaCabezal(alta);
      EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, k.escala(DatosCabezal), 1e-9) << "taller than wide changes nothing";
    }
  }
}

TEST_F(DibujoCabezal, GeometriaDeDosPilotesCargasYZoom) {
  DatosCabezal = Disenado(1);
  Superficie s(800, 400);
  DibujarGeometriaCabezal(s);
  bool cargas = false;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto.startsWith("MY = ")) {
      cargas = true;
      EXPECT_EQ(e.pedido.x(), 214) << "the load labels start on the column's axis";
    }
  EXPECT_TRUE(cargas);
  // The width candidate carries the zoom: at zoom 2 the height candidate governs, 2 x 142.86.
  FactorZoom = 2;
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 2 * (400 * 0.75 / 2.1) / (800 * 0.75 / 4.6), 1e-9);
}

TEST_F(DibujoCabezal, GeometriaDeNuevePilotesEnSusPixeles) {
  // Three rows of three: L1 = L2 = 3.30, H 2.30 on 800 x 400: the height candidate
  // 0.8 x 400 / (L2 + 2.5) = 55.17 governs (the width one is 0.8 x 800 / 6.6); XE 274, XP 526.
  DatosCabezal = Disenado(9);
  Superficie s(800, 400);
  DibujarGeometriaCabezal(s);
  const double escala = 0.8 * 400 / 5.8;
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, escala, 1e-9);
  const int xp = static_cast<int>(std::nearbyint(400 + (1.65 + 0.5) * escala));
  EXPECT_EQ(xp, 519);
  // At the base separation: the elevation's left face on 190; both views stand further out, as far
  // as the depth "2.30" and the left chain's middle "3.00" on the centre row need for their air.
  const int cara = static_cast<int>(std::nearbyint(std::nearbyint(400 - (1.65 + 0.5) * escala) - 1.65 * escala));
  EXPECT_EQ(cara, 190);
  const int fuera = cara - CaraIzquierdaDelAlzado(s, 200);
  ComprobarValoresEntreVistas(s, Formato(DatosCabezal.H, "0.00"), grafico_cabezales::FC(DatosCabezal.L2 - 0.3));
  EXPECT_EQ(Pixel(s, xp + fuera + 69, 200 + 69), QColor(140, 145, 144)) << "corner pile (E, E)";
  EXPECT_TRUE(Rojo(s, static_cast<int>(std::nearbyint(xp + fuera + 1.8 * escala)), 150)) << "the rows on the right";
  EXPECT_EQ(prueba::TextosEtiquetas(s).count("1.25"), 6) << "E twice in each of the three chains";
}

TEST_F(DibujoCabezal, RefuerzoDeUnPiloteEnSusPixeles) {
  // The worked 1-pile cap (L1 = L2 0.8, H 1.0) on 800 x 400: the width rule 0.7 x 800 / 2.4 =
  // 233.3 against the height rule 0.7 x 400 / 2.7 = 103.7, which governs; the elevation and the plan
  // on the row 200 - 400 / 6.5 = 138, XL 317, XP 483; the detail's origin 1.65 m below that row.
  DatosCabezal = UnPilote();
  Superficie s(800, 400);
  DibujarRefuerzoCabezal(s);
  const double esc = 0.7 * 400 / 2.7;
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, esc, 1e-9);
  prueba::ComprobarPuntos(s, {
      {"elevation: the cage's bottom 0.15 m over the underside, y 174", 300, 174, 26, 33, 34},
      {"elevation: the depth's line on x 260", 260, 150, 255, 0, 0},
      {"plan: the grid's first line along y on x 458 (five spaces over 0.8 m)", 458, 120, 26, 33, 34},
  });
  EXPECT_TRUE(Rotulo(s, "Estribos: E 1/2\"@15 2R"));
  EXPECT_TRUE(Rotulo(s, "Cercos 1/2\"@20"));
  EXPECT_TRUE(Rotulo(s, "CABEZAL DE PRUEBA ( CP-1 )", QPoint(442, 242)));
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  RefuerzoSinEncimarEn(1400, 800);
}

// The designed caps of two, four and six piles in rows, each with its fit, the pixels of its bars
// and lines, its labels where they asked to stand, and its labels apart on a second surface too.
TEST_F(DibujoCabezal, RefuerzoDeDosCuatroYSeisPilotesEnSusPixeles) {
  struct Rotulado {
    const char* texto;
    std::optional<QPoint> pedido;  // none: anywhere
    const char* que = "";
  };
  struct Caso {
    const char* que;
    int NP;
    std::function<void(DatosCabezalT&)> datos;  // the cap's own data after its design
    double L1, L2, H;                           // the sizes the design gives (0: not checked)
    QSize tamano;
    double escala;  // pixels per metre
    std::vector<prueba::PuntoColor> puntos;
    std::vector<Rotulado> rotulos;
    QSize otra;  // a second surface
  };
  const Caso casos[] = {
      // Piles of 0.40 m at 2.5 diameters: E 1.00, B 0.35, L1 1.70, L2 0.70, H 0.75 on 800 x 600: the
      // width candidate 153.85 governs; the picture's row 0.5 m above the middle, Yc 223; XL 208, XP 592.
      {"two piles", 1,
       [](DatosCabezalT& c) {
         c.Diam = 0.4;
         c.OpcionSeparacion = 0;
         ASSERT_EQ(CalcularCabezal(c, 4200), QString());
         c.ASX = 12.5;
       },
       1.70, 0.70, 0.75, QSize(800, 600), 600 / 3.9,
       {
           {"section: bottom tie 0.15 m over the underside, x 93 to 323", 200, 258, 0, 0, 0},
           {"section: chain B, E, B on y 350", 150, 350, 255, 0, 0},
           {"detail: first stirrup on x 139, y 388 to 481", 139, 400, 0, 0, 255},
           {"detail: top bar on y 388", 200, 388, 0, 0, 0},
           {"detail: bottom bar on y 481", 200, 481, 0, 0, 0},
           {"plan: lowest bottom bar 0.10 m inside the face", 540, 261, 0, 0, 0},
           {"plan: highest bottom bar", 540, 185, 0, 0, 0},
           {"plan: width line on x 746", 746, 195, 255, 0, 0},
       },
       {
           {"AsX = 12.50 cm2", QPoint(461, 123), "above the plan, flush left"},
           {"CABEZAL TIPO 1 ( C-1 )", QPoint(461, 369)},
           {"5/8\"@25", {}},
           {"Estribos 1/2\"@25 2R", {}},
           {"Cercos 1/2\"@25", {}},
       },
       QSize(1280, 700)},
      // Piles of 0.5 m at 1.25 m: L1 = L2 2.05, H 1.25 on 800 x 600: the detail's candidate
      // (300 - 40) / (H/2 + 0.7 + H - 0.15 - 0.5) = 135.06 governs, just under the height's 135.21;
      // Yc 232, XL 207, XP 592; bands of five spaces over each row and column of piles.
      {"four piles", 3, [](DatosCabezalT& c) { c.ASX = c.Asy = 12.5; }, 2.05, 2.05, 1.25, QSize(800, 600),
       260 / 1.925,
       {
           {"plan: lowest bar of the lower band on y 350", 560, 350, 0, 0, 0},
           {"plan: outer bar of the left band on x 474", 474, 232, 0, 0, 0},
           {"plan: the cap between the bands", 555, 300, 204, 215, 217},
           {"plan: left chain on x 433", 433, 200, 255, 0, 0},
       },
       {
           {"AsX = 12.50 cm2/franja", QPoint(454, 40), "the x steel over the plan, flush left"},
           {"AsY = 12.50 cm2/Franja", {}, "the y steel under it, its unit capitalised"},
       },
       QSize(1280, 700)},
      // L1 3.30, L2 2.05, H 1.85 on 800 x 1000: only the width candidate 0.72 x 800 / 6.6 = 87.27;
      // the picture's row 0.9 m above the middle, Yc 421; XL 212, XP 588; the detail 1 m under the cap.
      {"six piles in two rows", 6, [](DatosCabezalT& c) { c.ASX = c.Asy = 12.5; }, 3.3, 0, 1.85, QSize(800, 1000),
       0.72 * 800 / 6.6,
       {
           {"section: pile chain on y 550", 150, 550, 255, 0, 0},
           {"section: the middle pile's tick, y 540 to 558", 212, 545, 255, 0, 0},
           {"detail: top bar on y 589", 150, 589, 0, 0, 0},
           {"plan: first bar along x, 0.10 m inside the lower face", 600, 502, 0, 0, 0},
           {"plan: 15 spaces along y ((3.3 - 0.2) / 0.2 lies just under 15.5), the ninth bar on x 597", 597, 470,
            0, 0, 0},
       },
       {
           {"CABEZAL TIPO 6 ( C-6 )", QPoint(444, 572),
            "the title 0.8 m under the section's underside level, at the plan's left face"},
           {"AsX = 12.50 cm2", QPoint(444, 279)},
           {"AsY = 12.50 cm2", {}},
       },
       QSize(1400, 700)},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    DatosCabezalT c = Disenado(k.NP);
    k.datos(c);
    if (::testing::Test::HasFatalFailure()) return;
    for (const auto& [medida, valor, nombre] :
         {std::tuple{c.L1, k.L1, "L1"}, std::tuple{c.L2, k.L2, "L2"}, std::tuple{c.H, k.H, "H"}})
      if (valor > 0) {
        ASSERT_NEAR(medida, valor, 1e-9) << nombre;
      }
    DatosCabezal = c;
    Superficie s(k.tamano.width(), k.tamano.height());
    DibujarRefuerzoCabezal(s);
    EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, k.escala, 1e-9);
    for (const prueba::PuntoColor& p : k.puntos) prueba::ComprobarPuntos(s, {p});
    for (const Rotulado& r : k.rotulos) EXPECT_TRUE(Rotulo(s, r.texto, r.pedido)) << r.texto << ": " << r.que;
    if (k.NP == 1) {  // the tie's steel is named under the detail as well
      int debajo = 0;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto == "AsX = 12.50 cm2" && e.pedido.y() == 483) ++debajo;
      EXPECT_EQ(debajo, 1) << "the steel also 2 pixels under the detail's bottom bar";
    }
    EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    RefuerzoSinEncimarEn(k.otra.width(), k.otra.height());
  }
}

TEST_F(DibujoCabezal, RefuerzoDeOchoYNuevePilotesEnSusPixeles) {
  // The designed caps on piles of 0.6 m (1.5 m apart) under 300 tf, on 800 x 600. Their depth sets
  // the scale: the bar detail, its top bar 1.0 m under the section's underside, keeps on the surface
  // with its callouts, (300 - 40) / (H/2 + 1.0 + H - 0.15 - rise), against the plan's height
  // candidate 0.75 x 600 / (L2 + 2.5). The picture's middle stands `subida` above the surface's
  // (0.9 m for 8 piles, 1.1 m for 9), the plan 0.5 m beyond half the cap right of the centre.
  struct Caso {
    int NP;
    const char *nombre, *titulo;
    double subida, filaAcero;  // the AsX caption's top above the plan, metres
  };
  for (const Caso& k : {Caso{8, "C-8", "OCHO", 0.9, 1.0}, Caso{9, "C-9", "NUEVE", 1.1, 0.6}}) {
    SCOPED_TRACE(k.nombre);
    DatosCabezalT c = CabezalAMano(k.nombre, k.titulo, k.NP, 300, 0.6);
    c.AX = c.AY = 0.5;
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    DatosCabezal = c;
    Superficie s(800, 600);
    DibujarRefuerzoCabezal(s);
    const double esc = std::min(450 / (c.L2 + 2.5), 260 / (c.H / 2 + 1.0 + c.H - 0.15 - k.subida));
    EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, esc, 1e-9);
    const int yc = RedondearPixel(300 - k.subida * esc), xp = RedondearPixel(400 + (c.L1 / 2 + 0.5) * esc);
    auto X = [&](double u) { return RedondearPixel(xp + u * esc); };
    auto Y = [&](double v) { return RedondearPixel(yc + v * esc); };
    const double l = c.L1 / 2, a = c.L2 / 2;
    // The mesh: bars 0.10 m in from the edges at about 0.20 m each way.
    const double dx = (c.L1 - 0.2) / (BarrasEnAncho(c.L1, 0.1, 0.2) - 1);
    const double dy = (c.L2 - 0.2) / (BarrasEnAncho(c.L2, 0.1, 0.2) - 1);
    prueba::ComprobarPuntos(s, {
        {"plan: the cap's corner, inside the bars' 0.10 m", X(-l) + 2, Y(-a) + 2, 204, 215, 217},
        {"plan: the upper left pile, between its bars", X(-l + 0.1 + 1.5 * dx), Y(-a + 0.1 + 1.5 * dy), 140, 145, 144},
        {"plan: the second bar along y", X(-l + 0.1 + dx), Y(-a / 4), 0, 0, 0},
    });
    if (k.NP == 8) {
      EXPECT_TRUE(Rojo(s, X(-0.75 * c.E), Y(-(a + 0.25)))) << "the middle row's half spacings above the plan";
      EXPECT_TRUE(Rotulo(s, "0.75")) << "the half spacings of the middle row";
    }
    {
      // Under the section's underside or under the plan's overall length, whichever is lower.
      const QString titulo = QString::fromUtf8(k.titulo) + " ( " + QString::fromUtf8(k.nombre) + " )";
      const auto es = [&](const QString& t) {
        return std::find_if(s.Etiquetas().rbegin(), s.Etiquetas().rend(),
                            [&](const EtiquetaColocada& e) { return e.texto == t; });
      };
      const auto t = es(titulo), largo = es(Formato(c.L1, "0.00"));
      ASSERT_TRUE(t != s.Etiquetas().rend() && largo != s.Etiquetas().rend());
      EXPECT_EQ(t->pedido.x(), X(-l));
      EXPECT_GE(t->pedido.y(), Y(c.H / 2 + 1.1));
      EXPECT_GT(t->caja.top(), largo->caja.bottom()) << "the plan's L1 above the title";
    }
    EXPECT_TRUE(Rotulo(s, "AsX = " + Formato(c.ASX, "0.00") + " cm2", QPoint(X(-l), Y(-(a + k.filaAcero)))));
    EXPECT_TRUE(Rotulo(s, "AsY = " + Formato(c.Asy, "0.00") + " cm2"));
    EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  }
}

TEST_F(DibujoCabezal, RefuerzoDeCincoPilotesEnSusPixeles) {
  // The designed cap: the section through a row of corner piles, 0.6 m of the scale above the
  // middle, the views 0.4 m beyond half the cap either side of the centre, or further where the
  // section's lower 0.15, past its witness lines, would stand nearer the plan's face chain than its
  // own line: the section's centre from its depth line, 0.15 m left of the cap, on the drawing.
  DatosCabezal = Disenado(4);
  const DatosCabezalT& c = DatosCabezal;
  ModoExportacion = -1;
  Superficie s(1000, 600);
  DibujarRefuerzoCabezal(s);
  const double escala = 1 / EscalaDibujo.EscalaBase;
  const double y0 = std::nearbyint(300 - 0.6 * escala);
  int linea = 0;
  while (linea < 500 && !Rojo(s, linea, static_cast<int>(y0))) ++linea;
  double xe = std::nearbyint(linea + (c.L1 / 2 + 0.15) * escala);
  for (const double e : {xe - 1, xe + 1})
    if (std::nearbyint(e - (c.L1 / 2 + 0.15) * escala) == linea && std::abs(e - (linea + (c.L1 / 2 + 0.15) * escala)) < std::abs(xe - (linea + (c.L1 / 2 + 0.15) * escala))) xe = e;
  const double base = std::nearbyint(500 - (c.L1 / 2 + 0.4) * escala);
  EXPECT_LE(xe, base) << "the views nearer than 0.4 m beyond half the cap";
  // Further out, by no more than the section's lower 0.15 between the views takes with its air.
  const EtiquetaColocada* cara = nullptr;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == "0.15" && e.angulo == 0 && e.caja.x() < 500 && (!cara || e.caja.y() > cara->caja.y())) cara = &e;
  ASSERT_NE(cara, nullptr) << "no 0.15 beside the section";
  EXPECT_GE(xe, base - cara->caja.width() - AireDeCaja(cara->caja)) << "the views further apart than the 0.15 needs";
  const auto X = [&](double u) { return static_cast<int>(std::nearbyint(xe + u * escala)); };
  const auto Y = [&](double v) { return static_cast<int>(std::nearbyint(y0 + v * escala)); };
  const double h = c.H / 2;
  // The centre pile stands behind the cut: its head from the underside down, as pale as the
  // corner piles' heads, outlined at its faces.
  const QColor cabeza = Pixel(s, X(c.g), Y(h + 0.2));
  EXPECT_NE(cabeza, QColor(255, 255, 255));
  EXPECT_EQ(Pixel(s, X(0), Y(h + 0.2)), cabeza) << "centre pile head below the underside";
  EXPECT_EQ(Pixel(s, X(0), Y(h + 0.2)), Pixel(s, X(-c.g), Y(h + 0.2)));
  EXPECT_EQ(Pixel(s, X(c.Diam / 2 + 0.1), Y(h + 0.2)), QColor(255, 255, 255)) << "nothing between the heads";
  for (int x : {X(-c.Diam / 2), X(c.Diam / 2)})
    EXPECT_TRUE(Pixel(s, x, Y(h + 0.2)).lightness() < 60 || Pixel(s, x - 1, Y(h + 0.2)).lightness() < 60)
        << "the head's side at x " << x;
  // Every value of the section's chain is the length it spans: B, the corner piles' 2g, B.
  const QStringList textos = prueba::TextosEtiquetas(s);
  // 2g (1.7678) as the edges 0.40 leave it of L1 (2.57).
  EXPECT_TRUE(textos.contains("1.77"));
  // The plan gives the corner piles' distance from the centre twice: 0.8839 shares with its twin
  // what the edges, 0.40 as the report prints B, leave of L1 (2.57).
  EXPECT_EQ(Formato(c.B, "0.00"), "0.40");
  EXPECT_EQ(textos.count("0.885"), 2) << textos.join(" | ").toStdString();
  EXPECT_FALSE(textos.contains("0.405")) << "the edge reads as the report prints it";
  EXPECT_TRUE(Rotulo(s, "AsX = " + Formato(c.ASX, "0.00") + " cm2/franja"));
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

TEST_F(DibujoCabezal, CincoPilotesSinSeparacionSeDibujaSinNaN) {
  // Zero spacing: the corner piles stand on the centre pile; the cap is 2B square and draws.
  DatosCabezal = Disenado(4);
  DatosCabezal.E = DatosCabezal.g = 0;
  DatosCabezal.L1 = DatosCabezal.L2 = 2 * DatosCabezal.B;
  Superficie s(900, 600);
  DibujarGeometriaCabezal(s);
  DibujarRefuerzoCabezal(s);
  EXPECT_TRUE(std::isfinite(1 / EscalaDibujo.EscalaBase));
  EXPECT_FALSE(s.Etiquetas().empty());
  for (const EtiquetaColocada& e : s.Etiquetas()) EXPECT_FALSE(e.texto.contains("nan")) << e.texto.toStdString();
}

TEST_F(DibujoCabezal, ElPiloteCentralSeVeATravesDeLaColumna) {
  // The 5-, 7- and 9-pile caps stand their centre pile under the column: the geometry plan shows it
  // through the column (the pile's grey masked by the concrete's), not covered by it.
  ModoExportacion = -1;
  for (int NP : {4, 7, 9}) {
    SCOPED_TRACE(NP);
    DatosCabezal = Disenado(NP);
    Superficie s(1400, 800);
    DibujarGeometriaCabezal(s);
    int aTraves = 0;
    for (int y = 0; y < s.Imagen().height(); ++y)
      for (int x = s.Imagen().width() / 2; x < s.Imagen().width(); ++x)
        aTraves += Pixel(s, x, y) == QColor(128, 129, 128);
    const double escala = 1 / EscalaDibujo.EscalaBase;
    const double columna = std::min(DatosCabezal.Diam, std::min(DatosCabezal.AX, DatosCabezal.AY)) * escala;
    EXPECT_GT(aTraves, columna * columna / 4) << "the centre pile inside the column";
  }
}

TEST_F(DibujoCabezal, LosPilotesQueLaColumnaCubreEnParteSeVenATravesDeElla) {
  // A column wider than the gap between the 10-pile cap's two middle piles covers the inner part of
  // each: those parts show through it, although neither pile's centre lies under the column.
  DatosCabezalT c = CabezalAMano("C-10", "CABEZAL ANCHO", 10, 150, 0.5);
  c.AX = 1.1;
  c.AY = 0.5;
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  ASSERT_LT(c.AX / 2, c.E / 2) << "the piles' centres stay outside the column";
  ASSERT_GT(c.AX / 2, c.E / 2 - c.Diam / 2) << "the column reaches into both piles";
  DatosCabezal = c;
  ModoExportacion = -1;
  Superficie s(1400, 800);
  DibujarGeometriaCabezal(s);
  int aTraves = 0;
  for (int y = 0; y < s.Imagen().height(); ++y)
    for (int x = s.Imagen().width() / 2; x < s.Imagen().width(); ++x) aTraves += Pixel(s, x, y) == QColor(128, 129, 128);
  const double escala = 1 / EscalaDibujo.EscalaBase;
  const double solape = (c.AX / 2 - (c.E / 2 - c.Diam / 2)) * escala;
  EXPECT_GT(aTraves, solape * solape / 2) << "the covered parts of both middle piles";
}

TEST_F(DibujoCabezal, ElZoomEntraUnaVezEnElRefuerzoDeDiezPilotes) {
  DatosCabezal = Disenado(10);
  Superficie s(1000, 800);
  DibujarRefuerzoCabezal(s);
  const double base = 1 / EscalaDibujo.EscalaBase;
  FactorZoom = 1.5;
  DibujarRefuerzoCabezal(s);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo / EscalaDibujo.EscalaBase, 1.5 * base, 1e-9);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.5);
}

// Each view's entry hands the prepared surface to its type's own drawing: the picture each
// entry draws is the one its type's procedure draws on a surface prepared the same way.
TEST_F(DibujoCabezal, CadaTipoTieneSuProcedimientoDeDibujo) {
  using Dibujo = void (*)(Superficie&);
  const std::pair<Dibujo, Dibujo> porTipo[11] = {
      {DibujarGeometriaCabezal1Pilotes, DibujarRefuerzoCabezal1Pilotes},
      {DibujarGeometriaCabezal2Pilotes, DibujarRefuerzoCabezal2Pilotes},
      {DibujarGeometriaCabezal3Pilotes, DibujarRefuerzoCabezal3Pilotes},
      {DibujarGeometriaCabezal4Pilotes, DibujarRefuerzoCabezal4Pilotes},
      {DibujarGeometriaCabezal5Pilotes, DibujarRefuerzoCabezal5Pilotes},
      {DibujarGeometriaCabezal6Hexagonal, DibujarRefuerzoCabezal6Hexagonal},
      {DibujarGeometriaCabezal6Rectangular, DibujarRefuerzoCabezal6Rectangular},
      {DibujarGeometriaCabezal7Hexagonal, DibujarRefuerzoCabezal7Hexagonal},
      {DibujarGeometriaCabezal8Pilotes, DibujarRefuerzoCabezal8Pilotes},
      {DibujarGeometriaCabezal9Pilotes, DibujarRefuerzoCabezal9Pilotes},
      {DibujarGeometriaCabezal10Pilotes, DibujarRefuerzoCabezal10Pilotes},
  };
  for (int NP = 0; NP <= 10; ++NP) {
    SCOPED_TRACE(NP);
    DatosCabezal = NP == 0 ? UnPilote() : Disenado(NP);
    for (int vista = 0; vista < 2; ++vista) {
      Superficie entrada(900, 600), propio(900, 600);
      if (vista == 0) DibujarGeometriaCabezal(entrada);
      else DibujarRefuerzoCabezal(entrada);
      ASSERT_TRUE(grafico_cabezales::PrepararSuperficie(propio));
      (vista == 0 ? porTipo[NP].first : porTipo[NP].second)(propio);
      EXPECT_EQ(entrada.Imagen(), propio.Imagen()) << "vista " << vista;
    }
  }
}

TEST_F(DibujoCabezal, ZoomGuardiaYExportacion) {
  DatosCabezal = UnPilote();
  Superficie s(800, 400);
  DibujarGeometriaCabezal(s);
  // Zoom 2 about the same centre: twice the scale, labels and symbols twice as large.
  FactorZoom = 2.0;
  DibujarGeometriaCabezal(s);
  EXPECT_DOUBLE_EQ(EscalaDibujo.EscalaBase, 1.0 / 120) << "kept from the drawing at zoom 1";
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 2.0);
  EXPECT_EQ(Pixel(s, 400, 200), QColor(226, 232, 239)) << "the views move apart about the centre";
  // A zoom of 0 draws at 1 and stays 1.
  FactorZoom = 0;
  DibujarRefuerzoCabezal(s);
  EXPECT_EQ(FactorZoom, 1.0);
  // P = 0: the grid alone; in export mode not even that.
  DatosCabezal.P = 0;
  DibujarGeometriaCabezal(s);
  EXPECT_TRUE(s.Etiquetas().empty());
  EXPECT_EQ(Pixel(s, 80, 100), QColor(226, 232, 239));
  ModoExportacion = -1;
  DatosCabezal = UnPilote();
  DatosCabezal.NP = 11;
  DibujarRefuerzoCabezal(s);
  EXPECT_EQ(Pixel(s, 80, 100), QColor(255, 255, 255)) << "a type outside 0 to 10 draws nothing";
  // A surface without size and a record the design never filled draw nothing and fail in nothing.
  DatosCabezal = UnPilote();
  Superficie vacia(0, 0);
  DibujarGeometriaCabezal(vacia);
  DatosCabezal.L1 = 0;
  DibujarRefuerzoCabezal(s);
  EXPECT_TRUE(s.Etiquetas().empty());
}

TEST_F(DibujoCabezal, ContornosDeLosCabezales) {
  struct Caso {
    int NP;
    const char* que;
    size_t lados;
  };
  const Caso casos[] = {{1, "dos pilotes: rectángulo", 4}, {2, "tres pilotes: triángulo con esquinas cortadas", 6},
                        {5, "seis en hexágono", 6},      {7, "siete en hexágono", 6},
                        {9, "nueve: rectángulo", 4},     {10, "diez: hexágono alargado", 6}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const DatosCabezalT c = Disenado(k.NP);
    const std::vector<QPointF> contorno = ContornoCabezal(c);
    ASSERT_EQ(contorno.size(), k.lados);
    // Every pile's face lies at least 0.15 m inside the edges, the outer piles' exactly: centres B
    // or more from every side.
    double menor = 1e9;
    for (const PilotePlanta& p : PosicionesPilotes(c)) {
      double cercana = 1e9;
      for (size_t i = 0; i < contorno.size(); ++i) {
        const QPointF a = contorno[i], b = contorno[(i + 1) % contorno.size()];
        const QPointF d = b - a;
        const double largo = std::hypot(d.x(), d.y());
        cercana = std::min(cercana, std::abs((p.x - a.x()) * d.y() - (p.y - a.y()) * d.x()) / largo);
      }
      EXPECT_GE(cercana, c.B - 1e-9);
      menor = std::min(menor, cercana);
    }
    EXPECT_NEAR(menor, c.B, 1e-9);
    if (k.NP == 2 || k.NP == 5 || k.NP == 7 || k.NP == 10) {
      // The long sides are L1; the triangle's three cut sides are C1.
      std::vector<double> lados;
      for (size_t i = 0; i < contorno.size(); ++i)
        lados.push_back(std::hypot(contorno[(i + 1) % 6].x() - contorno[i].x(), contorno[(i + 1) % 6].y() - contorno[i].y()));
      std::sort(lados.begin(), lados.end());
      EXPECT_NEAR(lados.back(), c.L1, 1e-9);
      if (k.NP == 2) {
        EXPECT_NEAR(lados.front(), c.C1, 1e-9);
      }
      double y1 = 1e9, y2 = -1e9;
      for (const QPointF& q : contorno) {
        y1 = std::min(y1, q.y());
        y2 = std::max(y2, q.y());
      }
      EXPECT_NEAR(y2 - y1, c.L2, 1e-9) << "the depth across";
    }
  }
}

TEST_F(DibujoCabezal, BarrasQueNoCabenNoDividenPorCero) {
  EXPECT_EQ(BarrasEnAncho(2.05, 0.1, 0.2), 10);
  EXPECT_EQ(BarrasEnAncho(0.2, 0.1, 0.2), 1) << "no room beyond the cover: one bar in the middle";
  EXPECT_EQ(BarrasEnAncho(0.15, 0.1, 0.2), 0);
  EXPECT_EQ(BarrasEnAncho(1.0, 0.1, 0), 0);
  // A cap too narrow for its bars: the reinforcement view draws the rest.
  DatosCabezal = Disenado(3);
  DatosCabezal.L2 = 0.15;
  Superficie s(900, 600);
  DibujarRefuerzoCabezal(s);
  EXPECT_FALSE(s.Etiquetas().empty());
}

TEST_F(DibujoCabezal, CadaTipoEnSusDosVistasSinEtiquetasEncimadas) {
  for (int NP = 0; NP <= 10; ++NP) {
    // The last two: the window's drawing at 1280 x 800 (taller than wide) and at 1920 x 1080.
    for (QSize tamano : {QSize(900, 600), QSize(1400, 800), QSize(700, 680), QSize(1340, 960)}) {
      SCOPED_TRACE(QStringLiteral("tipo %1, %2 x %3").arg(NP).arg(tamano.width()).arg(tamano.height()).toStdString());
      DatosCabezal = Disenado(NP);
      Superficie s(tamano.width(), tamano.height());
      DibujarGeometriaCabezal(s);
      EXPECT_EQ(RevisarEtiquetas(s).join(" | ").toStdString(), "");
      bool titulo = false;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        titulo = titulo || e.texto.endsWith("( " + DatosCabezal.Nombre + " )");
        EXPECT_TRUE(QRect(0, 0, tamano.width(), tamano.height()).contains(e.caja)) << e.texto.toStdString();
      }
      EXPECT_TRUE(titulo);
      DibujarRefuerzoCabezal(s);
      EXPECT_EQ(RevisarEtiquetas(s).join(" | ").toStdString(), "");
      for (const EtiquetaColocada& e : s.Etiquetas())
        EXPECT_TRUE(QRect(0, 0, tamano.width(), tamano.height()).contains(e.caja)) << e.texto.toStdString();
    }
  }
}

TEST_F(DibujoCabezal, GeometriaDeTresPilotesEnSusPixeles) {
  // Piles of 0.5 m on a triangle of side 1.25: B 0.40, C 0.231, F1 0.722, F2 0.361, L1 1.712,
  // L2 1.883, H 1.05. On 800 x 400 the height candidate 300 / 3.383 = 88.69 governs (the width
  // one, from both views corner to corner, is 138.0); XE 267, XP 533, Yc 200: the views stand
  // 0.42 m beyond half the cap, not 0.35, where the depth's value and the plan's turned width keep
  // their air (at 0.35 they would stand 6 pixels into each other).
  DatosCabezal = Disenado(2);
  ASSERT_NEAR(DatosCabezal.E, 1.25, 1e-9);
  ASSERT_NEAR(DatosCabezal.L2, 1.882532, 1e-6);
  Superficie s(800, 400);
  DibujarGeometriaCabezal(s);
  const double alto = 400 * 0.75 / (DatosCabezal.L2 + 1.5);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, alto, 1e-9);
  // Elevation: the cap corner to corner x 171 to 363 behind its front face 191 to 343, y 153 to 247.
  EXPECT_EQ(Pixel(s, 182, 200), QColor(176, 193, 198)) << "the cap beyond the front face";
  EXPECT_EQ(Pixel(s, 168, 200), QColor(255, 255, 255));
  EXPECT_NE(Pixel(s, 267, 265), QColor(255, 255, 255)) << "the single pile behind, below the cap";
  for (int x : {219, 267, 314}) EXPECT_TRUE(Rojo(s, x, 286)) << "E between the row's piles on y 286, x " << x;
  EXPECT_FALSE(Rojo(s, 202, 286)) << "no line beyond the pile axes";
  for (int x : {199, 267, 334}) EXPECT_TRUE(Rojo(s, x, 307)) << "L1 on y 307, x " << x;
  EXPECT_TRUE(Rojo(s, 377, 200)) << "depth on x 377, right of the cap";
  // Plan: the hexagon with its corners cut, the piles at (478, 232), (588, 232) and (533, 136).
  for (const auto& [x, y] : {std::pair{478, 245}, {588, 245}, {533, 125}})
    EXPECT_EQ(Pixel(s, x, y), QColor(140, 145, 144)) << "pile at " << x << ", " << y;
  EXPECT_EQ(Pixel(s, 446, 232), QColor(176, 193, 198)) << "the cap out to the side corner at x 437";
  EXPECT_EQ(Pixel(s, 458, 110), QColor(255, 255, 255)) << "outside the long side";
  for (int x : {466, 533, 601}) EXPECT_TRUE(Rojo(s, x, 288)) << "C, E, C on y 288, x " << x;
  EXPECT_TRUE(Rojo(s, 533, 309)) << "L1 on y 309";
  EXPECT_TRUE(Rojo(s, 423, 180)) << "L2 on x 423";
  EXPECT_TRUE(Rojo(s, 643, 180)) << "B, F1, F2, B on x 643";
  std::map<QString, QPoint> pedidos = Pedidos(s);
  EXPECT_EQ(pedidos["CABEZAL TIPO 2 ( C-2 )"], QPoint(191, 321)) << "title under the front face";
  EXPECT_EQ(pedidos["MY = 5.000 tf-m"].x(), 267) << "loads from the column's axis";
  EXPECT_EQ(pedidos["0.72"].x(), 643) << "F1 turned right, its corner on the chain's line";
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  // The zoom enters the width candidate twice: at 0.5 the width governs with a quarter of it.
  FactorZoom = 0.5;
  DibujarGeometriaCabezal(s);
  const double ancho = 800 * 0.75 / (2 * (DatosCabezal.L1 + DatosCabezal.C1));
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 0.25 * ancho / alto, 1e-9);
}

TEST_F(DibujoCabezal, GeometriaDeCincoPilotesEnSusPixeles) {
  // Piles of 0.5 m, the corners g 0.884 from the centre: B 0.40, L1 = L2 2.568, H 1.65. On
  // 1000 x 600 the height candidate 450 / 4.068 = 110.6 governs (the width one, 700 / 2 L1, is
  // 136.3); XE 314, XP 686, Yc 300.
  DatosCabezal = Disenado(4);
  ASSERT_NEAR(DatosCabezal.g, 1.25 * std::sqrt(2.0) / 2, 1e-9);
  ASSERT_NEAR(DatosCabezal.H, 1.65, 1e-9);
  Superficie s(1000, 600);
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 600 * 0.75 / (DatosCabezal.L2 + 1.5), 1e-9);
  // Elevation: the cap x 172 to 456, y 209 to 391; the corner rows up into it, the centre pile
  // behind them from its underside.
  EXPECT_EQ(Pixel(s, 314, 385), QColor(176, 193, 198)) << "no centre pile inside the cap";
  EXPECT_NE(Pixel(s, 216, 385), QColor(176, 193, 198)) << "the corner row 0.1 m up into the cap";
  EXPECT_EQ(Pixel(s, 314, 410), QColor(204, 215, 217)) << "the centre pile below the cap";
  for (int x : {180, 260, 370, 450}) EXPECT_TRUE(Rojo(s, x, 445)) << "B, g, g, B on y 445, x " << x;
  for (int x : {180, 314, 450}) EXPECT_TRUE(Rojo(s, x, 473)) << "L1 on y 473, x " << x;
  EXPECT_TRUE(Rojo(s, 473, 300)) << "depth on x 473";
  // Plan: the square cap x 544 to 828, the corner piles 98 pixels from its centre, the centre one
  // under the column.
  // (The lower left one under its diameter's line.)
  for (const auto& [x, y] : {std::pair{588, 202}, {784, 202}, {588, 404}, {784, 398}, {711, 300}})
    EXPECT_EQ(Pixel(s, x, y), QColor(140, 145, 144)) << "pile at " << x << ", " << y;
  for (int x : {560, 640, 730, 815}) EXPECT_TRUE(Rojo(s, x, 470)) << "B, g, g, B on y 470, x " << x;
  EXPECT_TRUE(Rojo(s, 686, 497)) << "L1 on y 497";
  EXPECT_TRUE(Rojo(s, 845, 250)) << "L2 on x 845";
  EXPECT_TRUE(Rojo(s, 527, 250)) << "0.15, L2 - 0.3, 0.15 on x 527";
  const QStringList textos = prueba::TextosEtiquetas(s);
  std::map<QString, QPoint> pedidos = Pedidos(s);
  EXPECT_EQ(textos.count("0.885"), 4) << "g twice under each view, with the edges 0.40 adding up to 2.57";
  EXPECT_FALSE(textos.contains("0.405")) << "the edge reads as the report prints it";
  EXPECT_EQ(textos.count("0.50"), 1) << "the piles' diameter once, in the plan";
  EXPECT_TRUE(textos.contains("2.27")) << "the pile group out to out";
  EXPECT_EQ(pedidos["CABEZAL TIPO 4 ( C-4 )"], QPoint(172, 484));
  EXPECT_EQ(pedidos["MY = 5.000 tf-m"].x(), 314);
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

TEST_F(DibujoCabezal, LasCargasSeLeenEnColumnaSobreElEjeDeLaColumna) {
  // The load and its two moments stand one above the other with their left ends on the column's
  // axis, the lowest just above the tail of the load's arrow: none of them is pushed off the axis.
  for (int NP = 1; NP <= 10; ++NP)
    for (QSize tamano : {QSize(700, 680), QSize(1340, 960)}) {
      SCOPED_TRACE(QStringLiteral("tipo %1, %2 x %3").arg(NP).arg(tamano.width()).arg(tamano.height()).toStdString());
      DatosCabezal = Disenado(NP);
      const DatosCabezalT& c = DatosCabezal;
      Superficie s(tamano.width(), tamano.height());
      DibujarGeometriaCabezal(s);
      std::vector<const EtiquetaColocada*> cargas;
      for (const QString& t : {"P = " + Formato(c.P, "0.000") + " tf", "MX = " + Formato(c.MX, "0.000") + " tf-m",
                               "MY = " + Formato(c.MY, "0.000") + " tf-m"})
        for (const EtiquetaColocada& e : s.Etiquetas())
          if (e.texto == t) cargas.push_back(&e);
      ASSERT_EQ(cargas.size(), 3u);
      for (const EtiquetaColocada* e : cargas) {
        EXPECT_EQ(e->colocado, e->pedido) << e->texto.toStdString();
        EXPECT_EQ(e->caja.left(), cargas[0]->pedido.x()) << e->texto.toStdString();
      }
      EXPECT_LT(cargas[0]->caja.top(), cargas[1]->caja.top());
      EXPECT_LT(cargas[1]->caja.top(), cargas[2]->caja.top());
    }
}

TEST_F(DibujoCabezal, GeometriaDeSeisPilotesHexagonalEnSusPixeles) {
  // Piles of 0.5 m on a hexagon of side 1.25: B 0.40, C 0.231, F 1.083, L1 1.712, corner to corner
  // 3.424, H 1.65. On 1000 x 600 only the width fits: 730 / 6.848 = 106.6; XE 264, XP 736, Yc 300.
  DatosCabezal = Disenado(5);
  ASSERT_NEAR(DatosCabezal.L1, 1.711880, 1e-6);
  Superficie s(1000, 600);
  DibujarGeometriaCabezal(s);
  const double ancho = 1000 * 0.73 / (2 * 2 * DatosCabezal.L1);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, ancho, 1e-6);
  // Elevation: the cap x 82 to 446, its front face 173 to 355, y 212 to 388; the end piles behind
  // at x 131 and 397 from the underside down.
  EXPECT_EQ(Pixel(s, 120, 300), QColor(176, 193, 198)) << "the cap beyond the front face";
  EXPECT_EQ(Pixel(s, 131, 410), QColor(204, 215, 217)) << "end pile below the cap";
  EXPECT_EQ(Pixel(s, 131, 385), QColor(176, 193, 198)) << "the end pile stops at the cap's underside";
  EXPECT_NE(Pixel(s, 197, 385), QColor(176, 193, 198)) << "the front row's pile 0.1 m up into the cap";
  EXPECT_TRUE(Rojo(s, 264, 447)) << "E on y 447";
  EXPECT_TRUE(Rojo(s, 180, 468)) << "L1 on y 468";
  EXPECT_TRUE(Rojo(s, 462, 300)) << "depth on x 462";
  // Plan: the hexagon x 554 to 918, y 142 to 458; six piles.
  // (The lower left one under its diameter's line.)
  for (const auto& [x, y] : {std::pair{669, 185}, {803, 185}, {669, 421}, {803, 415}, {603, 300}, {869, 300}})
    EXPECT_EQ(Pixel(s, x, y), QColor(140, 145, 144)) << "pile at " << x << ", " << y;
  EXPECT_EQ(Pixel(s, 562, 300), QColor(176, 193, 198)) << "out to the side corner";
  EXPECT_EQ(Pixel(s, 570, 150), QColor(255, 255, 255)) << "outside the slanted side";
  for (int x : {650, 736, 820}) EXPECT_TRUE(Rojo(s, x, 490)) << "C, E, C on y 490, x " << x;
  EXPECT_TRUE(Rojo(s, 736, 522)) << "L1 on y 522";
  EXPECT_TRUE(Rojo(s, 537, 250) || Rojo(s, 538, 250)) << "L2 on x 537";
  EXPECT_TRUE(Rojo(s, 934, 250)) << "B, F, F, B on x 934";
  const QStringList textos = prueba::TextosEtiquetas(s);
  std::map<QString, QPoint> pedidos = Pedidos(s);
  // B as the report prints it; F twice, sharing what the edges leave of L2 (2.97).
  EXPECT_EQ(textos.count("1.085"), 2) << textos.join(" | ").toStdString();
  EXPECT_EQ(textos.count("0.405"), 0) << "B reads 0.40, as in the report";
  EXPECT_EQ(pedidos["CABEZAL TIPO 5 ( C-5 )"], QPoint(82, 495)) << "title from the cap's left corner";
  EXPECT_EQ(pedidos["MY = 5.000 tf-m"].x(), 264);
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  // The height plays no part and the zoom enters twice.
  FactorZoom = 2;
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 4.0, 1e-9);
}

TEST_F(DibujoCabezal, GeometriaDeSietePilotesEnSusPixeles) {
  // The hexagonal 6-pile cap's layout with the centre pile: corner to corner 3.424 on 1000 x 600,
  // 720 / 6.848 = 105.1 pixels per metre; XE 267, XP 733, Yc 300.
  DatosCabezal = Disenado(7);
  ASSERT_NEAR(DatosCabezal.L1, 1.711880, 1e-6);
  Superficie s(1000, 600);
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 1000 * 0.72 / (2 * 2 * DatosCabezal.L1), 1e-6);
  EXPECT_EQ(Pixel(s, 267, 405), QColor(204, 215, 217)) << "the centre pile behind, below the cap";
  EXPECT_EQ(Pixel(s, 267, 384), QColor(176, 193, 198)) << "and not up into it";
  for (const auto& [x, y] : {std::pair{667, 186}, {799, 414}, {602, 300}, {864, 300}, {757, 300}})
    EXPECT_EQ(Pixel(s, x, y), QColor(140, 145, 144)) << "pile at " << x << ", " << y;
  for (int x : {650, 733, 815}) EXPECT_TRUE(Rojo(s, x, 487)) << "C, E, C on y 487, x " << x;
  EXPECT_TRUE(Rojo(s, 733, 519)) << "L1 on y 519";
  std::map<QString, QPoint> pedidos = Pedidos(s);
  EXPECT_EQ(pedidos["CABEZAL TIPO 7 ( C-7 )"], QPoint(87, 492));
  EXPECT_EQ(pedidos["1.25"], QPoint(255, 432)) << "E over the elevation (drawn first), centred on XE";
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  FactorZoom = 0.5;
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 0.25, 1e-9) << "the zoom enters twice";
}

TEST_F(DibujoCabezal, GeometriaDeDiezPilotesEnSusPixeles) {
  // Rows of 3, 4 and 3 piles at 1.25: L1 2.962, the pointed ends 0.856 each, corner to corner 4.674,
  // H 2.15. On 1000 x 600 only the width fits, the zoom once: 700 / 9.348 = 74.89; XE 280, XP 720.
  DatosCabezal = Disenado(10);
  ASSERT_NEAR(DatosCabezal.L1, 2.961880, 1e-6);
  Superficie s(1000, 600);
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 700 / (2 * (DatosCabezal.L1 + 2 * (DatosCabezal.B + DatosCabezal.F) /
                                                                             std::sqrt(3.0))),
              1e-6);
  // Elevation: the outer rows' piles at x 186, 280, 374 up into the cap (y 220 to 380), the middle
  // row's at 140, 233, 327, 420 behind them from its underside.
  EXPECT_NE(Pixel(s, 280, 377), QColor(176, 193, 198)) << "front pile 0.1 m into the cap";
  EXPECT_EQ(Pixel(s, 233, 377), QColor(176, 193, 198)) << "the middle row stops at the underside";
  for (int x : {140, 233, 327, 420}) EXPECT_EQ(Pixel(s, x, 395), QColor(204, 215, 217)) << "middle-row pile at " << x;
  for (int x : {233, 327}) EXPECT_TRUE(Rojo(s, x, 429)) << "E, E on y 429, x " << x;
  EXPECT_TRUE(Rojo(s, 200, 455)) << "L1 on y 455";
  EXPECT_TRUE(Rojo(s, 470, 300)) << "depth on x 470";
  // Plan: ten piles; E, E below, the half spacings above.
  for (const auto& [x, y] : {std::pair{626, 219}, {720, 219}, {814, 381}, {580, 300}, {673, 300}, {860, 300}})
    EXPECT_EQ(Pixel(s, x, y), QColor(140, 145, 144)) << "pile at " << x << ", " << y;
  for (int x : {650, 700, 740, 790}) EXPECT_TRUE(Rojo(s, x, 170)) << "four E / 2 on y 170, x " << x;
  EXPECT_TRUE(Rojo(s, 673, 433)) << "E, E on y 433";
  EXPECT_TRUE(Rojo(s, 720, 463)) << "L1 on y 463";
  const QStringList textos = prueba::TextosEtiquetas(s);
  std::map<QString, QPoint> pedidos = Pedidos(s);
  EXPECT_EQ(textos.count("0.625"), 4) << "E / 2 four times, with the third decimal that adds them up to the two E";
  EXPECT_EQ(textos.count("1.25"), 4) << "E twice under each view";
  EXPECT_EQ(textos.count("0.50"), 1) << "one diameter, on the pile at -E";
  EXPECT_EQ(pedidos["MY = 5.000 tf-m"], QPoint(280, 129)) << "loads 70, 55 and 40 pixels over the column";
  EXPECT_EQ(pedidos["CABEZAL TIPO 10 ( C-10 )"], QPoint(105, 470));
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  FactorZoom = 2;
  DibujarGeometriaCabezal(s);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 2.0, 1e-9) << "the zoom enters once";
}

TEST_F(DibujoCabezal, UnCabezalGrandeEnPocoEspacioGuardaSusCotasSeparadas) {
  // Ten piles of 0.6 m at three diameters, 3.00 deep: at about 43 pixels per metre the drawing's rows
  // 0.1 to 0.4 m apart are shorter than a label; the rows under both views stay a label apart.
  DatosCabezalT c = CabezalAMano("CP-10", "CABEZAL DE DIEZ PILOTES", 10, 470, 0.6);
  c.MX = 35;
  c.MY = 20;
  c.AX = 0.7;
  c.AY = 0.6;
  c.OpcionSeparacion = 1;
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  DatosCabezal = c;
  Superficie s(800, 550);
  DibujarGeometriaCabezal(s);
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

TEST_F(DibujoCabezal, RefuerzoDeSeisPilotesHexagonalEnSusPixeles) {
  // Across the corners Wd 3.424; on 1000 x 800 the width fits, 700 / 6.848 = 102.2 pixels per metre
  // (the detail's bound, 360 / 2.725, is larger); Y0 339, XE 274, XP 726.
  DatosCabezal = Disenado(5);
  Superficie s(1000, 800);
  DibujarRefuerzoCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 1000 * 0.7 / (2 * 2 * DatosCabezal.L1), 1e-6);
  // The section spans Wd: the bottom bar on y 408 from x 108 to 440.
  for (int x : {115, 274, 432}) EXPECT_EQ(Pixel(s, x, 408), QColor(0, 0, 0)) << "bottom bar at x " << x;
  EXPECT_TRUE(Rojo(s, 274, 480)) << "E between the front row's heads on y 480";
  // The mesh: its middle bar along x through the centre, bars along y in the middle strip, none
  // beyond the piles' outer faces at x 573 and 879.
  EXPECT_EQ(Pixel(s, 780, 339), QColor(0, 0, 0)) << "middle bar along x";
  EXPECT_EQ(Pixel(s, 726 + 64, 300), QColor(0, 0, 0)) << "the middle strip's last bar along y at E / 2";
  EXPECT_NE(Pixel(s, 565, 339), QColor(0, 0, 0)) << "no bar beyond the end pile's face";
  std::map<QString, QPoint> pedidos = Pedidos(s);
  EXPECT_EQ(pedidos["CABEZAL TIPO 5 ( C-5 )"], QPoint(638, 583)) << "title under the plan";
  EXPECT_EQ(pedidos[QStringLiteral("AsX = %1 cm2").arg(DatosCabezal.ASX, 0, 'f', 2)].y(), 681)
      << "the detail's steel callout 2 pixels under its bottom bar (y 679, H - 0.15 + H / 2 + 1 under Y0)";
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

TEST_F(DibujoCabezal, RefuerzoDeSietePilotesEnSusPixeles) {
  // Piles of 0.6 m at 1.5 on 800 x 600: Wd 4.039, s = 576 / 8.078 = 71.30; Y0 257, XE 220, XP 580.
  DatosCabezalT c = CabezalAMano("C-7", "CABEZAL TIPO 7", 7, 300, 0.6);
  c.AX = c.AY = 0.5;
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  // The design's cap: B 0.45, rows F = 1.299 apart, L1 2.0196, L2 3.4981, H 1.95.
  EXPECT_NEAR(c.L2, 3.49807621, 1e-8);
  EXPECT_DOUBLE_EQ(c.H, 1.95);
  DatosCabezal = c;
  Superficie s(800, 600);
  DibujarRefuerzoCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 71.3007, 1e-4);
  prueba::ComprobarPuntos(s, {
      {"the section from x 76", 84, 257, 204, 215, 217},
      {"left of the section", 72, 257, 255, 255, 255},
      {"the centre pile's head behind, under the cap", 220, 340, 204, 215, 217},
      {"E on y 369, a row of values under the pile heads", 220, 369, 255, 0, 0},
      {"D and 0.15 on x 375", 375, 300, 255, 0, 0},
      {"H on x 65", 65, 300, 255, 0, 0},
      {"the mesh's middle bar through the centre pile", 580 + 30, 257, 0, 0, 0},
  });
  EXPECT_NE(Pixel(s, 220, 309), QColor(204, 215, 217)) << "the lowest column tie on y 309";
  // D centred on the section's mid-height, y 257, right of the depth line at x 375.
  const QString d = Formato(c.D, "0.00");
  EXPECT_EQ(Pedidos(s)[d], QPoint(378, static_cast<int>(std::nearbyint(257 - MedirTexto(s, d, 8, 1).h / 2.0))));
  // The centre pile, under the column, has a dotted outline; the six around it a solid one.
  const double escala = 1 / EscalaDibujo.EscalaBase, radio = 0.3 * escala;
  EXPECT_GT(GradosSinContorno(s, 580, 257, radio), 20) << "the centre pile's dotted outline";
  for (const QPointF& p : {QPointF(-0.75, c.F), QPointF(0.75, -c.F), QPointF(-1.5, 0), QPointF(1.5, 0)})
    EXPECT_EQ(GradosSinContorno(s, 580 + p.x() * escala, 257 + p.y() * escala, radio), 0)
        << "solid outline of the pile at " << p.x() << ", " << p.y() << " m";
  EXPECT_EQ(Pedidos(s)["CABEZAL TIPO 7 ( C-7 )"].x(), 508) << "title from the flat side's left end";
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

TEST_F(DibujoCabezal, RefuerzoDeDiezPilotesEnSusPixeles) {
  // Corner to corner 4.674 on 1000 x 800: 700 / 9.348 = 74.88 pixels per metre (the detail's bound,
  // 360 / 3.375, is larger); the axis 1.2 m over the middle, Y0 310; XE 280, XP 720.
  DatosCabezal = Disenado(10);
  Superficie s(1000, 800);
  DibujarRefuerzoCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 700 / (2 * (DatosCabezal.L1 + 2 * (DatosCabezal.B + DatosCabezal.F) /
                                                                             std::sqrt(3.0))),
              1e-6);
  // The section spans the corners: the bottom bar on y 379 from x 111; E, E between the front
  // row's three heads 0.65 m under the underside; the depth's line 0.2 m right of the corner.
  for (int x : {118, 280, 442}) EXPECT_EQ(Pixel(s, x, 379), QColor(0, 0, 0)) << "bottom bar at x " << x;
  EXPECT_NE(Pixel(s, 102, 379), QColor(0, 0, 0));
  const double escala = 1 / EscalaDibujo.EscalaBase, h = DatosCabezal.H / 2;
  const int cadena = static_cast<int>(std::nearbyint(310 + (h + 0.65) * escala));
  for (int x : {242, 322}) EXPECT_TRUE(Rojo(s, x, cadena)) << "E on y " << cadena << ", x " << x;
  const int linea = static_cast<int>(std::nearbyint(
      280 + ((DatosCabezal.L1 + 2 * (DatosCabezal.B + DatosCabezal.F) / std::sqrt(3.0)) / 2 + 0.2) * escala));
  EXPECT_TRUE(Rojo(s, linea, 310) || Rojo(s, linea + 1, 310) || Rojo(s, linea - 1, 310)) << "depth line on x " << linea;
  // The mesh over the 3-4-3 group: its middle bar out to the end piles' faces at x 561 and 879,
  // the bars along y between the corner piles out to x = E.
  EXPECT_EQ(Pixel(s, 568, 310), QColor(0, 0, 0)) << "middle bar along x";
  EXPECT_NE(Pixel(s, 553, 310), QColor(0, 0, 0)) << "no bar beyond the end pile's face";
  EXPECT_EQ(Pixel(s, 814, 280), QColor(0, 0, 0)) << "the last bar along y at E";
  // The dense mesh is drawn in one-pixel lines, unlike the section's two-pixel bars.
  EXPECT_EQ(Pixel(s, 568, 309), Pixel(s, 568, 300)) << "the middle bar along x one pixel high";
  EXPECT_EQ(Pixel(s, 568, 311), Pixel(s, 568, 300)) << "the middle bar along x one pixel high";
  EXPECT_EQ(Pixel(s, 813, 280), Pixel(s, 810, 280)) << "the last bar along y one pixel wide";
  EXPECT_EQ(Pixel(s, 815, 280), Pixel(s, 810, 280)) << "the last bar along y one pixel wide";
  const QStringList textos = prueba::TextosEtiquetas(s);
  EXPECT_EQ(textos.count("1.25"), 4) << "E twice under the section and under the plan";
  EXPECT_EQ(textos.count("0.625"), 4) << "E / 2 four times over the plan, adding up to the two E";
  // Under the drawing, from the cap's depth: the title H/2 + 1.3 m under the axis, AsX 0.5 m and
  // 2 pixels lower, AsY 0.7 m lower, all from the plan's left end.
  const auto fila = [&](double v) { return static_cast<int>(std::nearbyint(310 + v * escala)); };
  EXPECT_EQ(Pedidos(s)["CABEZAL TIPO 10 ( C-10 )"], QPoint(609, fila(h + 1.3))) << "title under the plan";
  EXPECT_EQ(Pedidos(s)[QStringLiteral("AsX = ") + Formato(DatosCabezal.ASX, "0.00") + QStringLiteral(" cm2")],
            QPoint(609, fila(h + 1.8) + 2));
  EXPECT_EQ(Pedidos(s)[QStringLiteral("AsY = ") + Formato(DatosCabezal.Asy, "0.00") + QStringLiteral(" cm2")],
            QPoint(609, fila(h + 2)));
  EXPECT_EQ(textos.count(QStringLiteral("AsX = ") + Formato(DatosCabezal.ASX, "0.00") + QStringLiteral(" cm2")), 1)
      << "the steel along x in the plan's captions only, none under the bar detail";
  // D stands centred 0.075 m under the section's mid-height, right of the depth line.
  const QString d = Formato(DatosCabezal.D, "0.00");
  const int yD = static_cast<int>(std::nearbyint(310 + 0.075 * escala));
  EXPECT_EQ(Pedidos(s)[d].y(), static_cast<int>(std::nearbyint(yD - MedirTexto(s, d, 8, 1).h / 2.0)));
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());

  // Zoomed out, H keeps its 3-pixel gap to the thickness line on its left.
  FactorZoom = 0.8;
  DibujarRefuerzoCabezal(s);
  const QString textoH = Formato(DatosCabezal.H, "0.00");
  const QPoint pedidoH = Pedidos(s)[textoH];
  const MedidaTexto mH = MedirTexto(s, textoH, 8, EscalaDibujo.FactorTexto);
  int lineaH = pedidoH.x() + mH.w;
  while (lineaH < pedidoH.x() + mH.w + 20 && !Rojo(s, lineaH, pedidoH.y() + mH.h / 2)) ++lineaH;
  EXPECT_EQ(lineaH - (pedidoH.x() + mH.w), 3) << "H 3 pixels left of its line at zoom 0.8";
}

namespace {

// Dark runs (bars) along a row or a column of pixels between two ends, both included.
int Corridas(Superficie& s, int desde, int hasta, int fijo, bool vertical) {
  int corridas = 0;
  bool dentro = false;
  for (int k = desde; k <= hasta; ++k) {
    const bool negro = (vertical ? Pixel(s, fijo, k) : Pixel(s, k, fijo)) == QColor(0, 0, 0);
    if (negro && !dentro) ++corridas;
    dentro = negro;
  }
  return corridas;
}

}  // namespace

TEST_F(DibujoCabezal, RefuerzoDeTresPilotesEnSusPixeles) {
  // Corner to corner X = L1 + C1 = 2.174, L2 1.883, H 1.05 on 1000 x 800: the width candidate
  // 750 / 4.348 = 172.51 governs (the depth's is 600 / 3.383 = 177.4, the detail's 360 / 1.725);
  // yc 331 (0.4 m over the middle), XL 252, XR 748.
  DatosCabezal = Disenado(2);
  const DatosCabezalT& c = DatosCabezal;
  Superficie s(1000, 800);
  DibujarRefuerzoCabezal(s);
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 750 / (2 * (c.L1 + c.C1)), 1e-6);
  const QColor concreto(204, 215, 217), negro(0, 0, 0);
  struct Punto {
    int x, y;
    QColor color;
    bool igual;
    const char* que;
  };
  const Punto puntos[] = {
      {66, 331, concreto, true, "section corner to corner from x 64"},
      {62, 331, concreto, false, "nothing left of the section"},
      {252, 440, concreto, true, "the apex pile behind, below the cap"},
      {198, 440, concreto, false, "between a base pile and the apex pile"},
      {252, 396, negro, true, "the tie 0.15 m over the underside"},
      {98, 396, negro, false, "the tie ends at the base pile's outer face, x 101"},
      {101, 262, negro, true, "the tie's left leg up to y 258"},
      {403, 262, negro, true, "its right leg"},
      {350, 249, negro, false, "no top bar across the section"},
      {252, 698, negro, true, "the detail's U 0.7 m under the cap, bottom on y 698"},
      {101, 560, negro, true, "its legs up to y 542, the detail's whole height"},
      {101, 535, negro, false, "and no higher"},
      {748, 393, negro, true, "the base strip's middle bar through the base piles' centres"},
      {748, 400, negro, false, "its bars Diam / 6 apart"},
      {694, 300, negro, true, "the left strip's middle bar half way to the apex pile"},
  };
  for (const Punto& p : puntos)
    EXPECT_EQ(Pixel(s, p.x, p.y) == p.color, p.igual) << p.que << " (" << p.x << ", " << p.y << ")";
  EXPECT_TRUE(Rojo(s, 465, 331)) << "H right of the section on x 465";
  for (int x : {150, 252, 355}) EXPECT_TRUE(Rojo(s, x, 499)) << "E between the base piles on y 499, x " << x;
  EXPECT_FALSE(Rojo(s, 140, 499)) << "E only between the pile axes";
  EXPECT_EQ(Corridas(s, 376, 455, 748, true), 5) << "the base strip's five bars under the column (of seven)";
  EXPECT_EQ(Corridas(s, 600, 740, 386, false), 9)
      << "the left strip's nine bars between two base bars, inside the piles' black outlines";
  EXPECT_EQ(Corridas(s, 756, 895, 386, false), 9) << "the right strip's nine";
  std::map<QString, EtiquetaColocada> etiquetas;
  std::vector<QPoint> acero;  // the detail's and the plan's steel
  const QString area = QString::number(c.ASX, 'f', 2);
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    etiquetas.emplace(e.texto, e);
    if (e.texto == "As = " + area + " cm2/Franja" || e.texto == "As = " + area + " cm2/franja") acero.push_back(e.pedido);
  }
  ASSERT_EQ(acero.size(), 2u);
  EXPECT_TRUE(etiquetas.count("As = " + area + " cm2/Franja")) << "under the U, capitalised";
  EXPECT_TRUE(etiquetas.count("As = " + area + " cm2/franja")) << "over the plan";
  ASSERT_TRUE(etiquetas.count("Cercos: 1/2\"@25"));
  std::sort(acero.begin(), acero.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  EXPECT_EQ(acero[1].y(), 699) << "one pixel under the U";
  EXPECT_EQ(acero[0], QPoint(600, 86)) << "0.3 m over the apex cut";
  const EtiquetaColocada cercos = etiquetas["Cercos: 1/2\"@25"];
  EXPECT_EQ(cercos.pedido.y() + cercos.caja.height(), 580) << "over the upper quarter hoop on y 581";
  EXPECT_NEAR(cercos.pedido.x() + cercos.caja.width() / 2.0, 252, 1);
  EXPECT_EQ(etiquetas["CABEZAL TIPO 2 ( C-2 )"].pedido, QPoint(600, 549)) << "title under the plan";
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

TEST_F(DibujoCabezal, TresPilotesAjusteYCabezalHondo) {
  // Corner to corner 2.8 m, depth 2.5 m on 800 x 600: the width's candidate 107.14 governs at zoom
  // 1; the zoom enters it twice, so from 1.2 on the depth's 112.5 takes over, times the zoom.
  struct Caso {
    double zoom, escala;
  };
  DatosCabezalT c = Disenado(2);
  c.L1 = 2.8 - c.C1;
  c.L2 = 2.5;
  for (const Caso& k : {Caso{1.0, 107.142857}, Caso{1.2, 135.0}, Caso{1.5, 168.75}}) {
    DatosCabezal = c;
    FactorZoom = k.zoom;
    Superficie s(800, 600);
    DibujarRefuerzoCabezal(s);
    EXPECT_NEAR(EscalaDibujo.FactorSimbolo / EscalaDibujo.EscalaBase, k.escala, 1e-6) << "zoom " << k.zoom;
    if (k.zoom == 1.0) {
      EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    }
  }
  // Piles of 1.2 m at three diameters: H 2.75. On 800 x 600 the depth would let the detail's U run
  // off the bottom edge; the drawing scales down to keep the detail and its steel on the surface.
  FactorZoom = 1.0;
  c = Disenado(2);
  c.Diam = 1.2;
  c.OpcionSeparacion = 1;
  c.P = 900;
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  DatosCabezal = c;
  Superficie s(800, 600);
  DibujarRefuerzoCabezal(s);
  EXPECT_LT(1 / EscalaDibujo.EscalaBase, 600 * 0.75 / (c.L2 + 1.5));
  for (const EtiquetaColocada& e : s.Etiquetas())
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(e.caja)) << e.texto.toStdString();
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
  // At this scale both views stand further apart than 0.35 m, so that the elevation's H keeps clear
  // of the plan's L2 line.
  DibujarGeometriaCabezal(s);
  EXPECT_EQ(RevisarEtiquetas(s), QStringList());
}

// The reinforcement plan's column is hatched and outlined in the outline colour: solid on the caps
// of two and four piles, dotted on the one-pile cap, whose pile shows through the gaps. Its top
// edge is read between its corners.
TEST_F(DibujoCabezal, LaColumnaDelRefuerzoEnPlantaSeDelineaEnElColorDelContorno) {
  struct Caso {
    const char* que;
    int NP;
    bool punteada;
  };
  const Caso casos[] = {{"one pile", 0, true}, {"two piles", 1, false}, {"four piles", 3, false}};
  for (const Caso& caso : casos) {
    DatosCabezal = caso.NP == 0 ? UnPilote() : Disenado(caso.NP);
    Superficie s(1000, 700);
    DibujarRefuerzoCabezal(s);
    // The plan stands right of the centre: its column is the hatched rectangle around the plan's
    // centre, found from the label of L1 standing centred under the plan.
    const double esc = 1 / EscalaDibujo.EscalaBase;
    int xp = -1;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == Formato(DatosCabezal.L1, "0.00") && e.angulo == 0 && e.pedido.x() > 500)
        xp = e.pedido.x() + MedirTexto(s, e.texto, 8, 1).w / 2;
    ASSERT_GT(xp, 0) << caso.que;
    // The plan's centre row, from the turned label of L2 centred on it.
    int yc = -1;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == Formato(DatosCabezal.L2, "0.00") && e.angulo == 90) yc = e.pedido.y() - MedirTexto(s, e.texto, 8, 1).w / 2;
    ASSERT_GT(yc, 0) << caso.que;
    const int x1 = RedondearPixel(xp - DatosCabezal.AX / 2 * esc), x2 = RedondearPixel(xp + DatosCabezal.AX / 2 * esc);
    // The centres found from the labels may be a pixel off: the edge is the row of the three
    // around it with the fewest pixels of another colour.
    const int y = RedondearPixel(yc - DatosCabezal.AY / 2 * esc);
    int fuera = x2 - x1;
    for (int fila = y - 1; fila <= y + 1; ++fila) {
      int n = 0;
      for (int x = x1 + 2; x <= x2 - 2; ++x)
        if (Pixel(s, x, fila) != QColor(26, 33, 34)) ++n;
      fuera = std::min(fuera, n);
    }
    if (caso.punteada) {
      EXPECT_GT(fuera, (x2 - x1) / 4) << caso.que << ": a dotted edge shows what lies under it";
      EXPECT_LT(fuera, 3 * (x2 - x1) / 4) << caso.que << ": its dots in the outline colour";
    }
    else EXPECT_EQ(fuera, 0) << caso.que << ": a solid edge in the outline colour";
  }
}

namespace {

// The place asked for by the first label of `texto`, or with `izquierda` by the leftmost one.
std::optional<QPoint> PedidoDe(Superficie& s, const QString& texto, bool izquierda) {
  std::optional<QPoint> p;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == texto && (!p || (izquierda && e.pedido.x() < p->x()))) p = e.pedido;
  return p;
}

// The designed cap of type NP drawn at zoom 2 (after a drawing at zoom 1), panned so that the
// label of `texto` (PedidoDe) stands in the middle of the surface; the place that label asked for.
std::unique_ptr<Superficie> AmpliadoHacia(int NP, const QString& texto, QPoint& pedido, bool izquierda = false) {
  DatosCabezal = Disenado(NP);
  auto s = std::make_unique<Superficie>(1400, 900);
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  DibujarRefuerzoCabezal(*s);
  FactorZoom = 2.0;
  s = std::make_unique<Superficie>(1400, 900);
  DibujarRefuerzoCabezal(*s);
  const std::optional<QPoint> fuera = PedidoDe(*s, texto, izquierda);
  if (!fuera) return nullptr;
  DesplazamientoX = static_cast<float>(700 - fuera->x());
  DesplazamientoY = static_cast<float>(450 - fuera->y());
  s = std::make_unique<Superficie>(1400, 900);
  DibujarRefuerzoCabezal(*s);
  pedido = *PedidoDe(*s, texto, izquierda);
  return s;
}

// The first row from `desde` stepping by `paso` whose pixel at x is of `color` (-1: none in 12).
int PrimeraFila(Superficie& s, int x, int desde, int paso, const QColor& color) {
  for (int y = desde, n = 0; n < 12; y += paso, ++n)
    if (Pixel(s, x, y) == color) return y;
  return -1;
}

}  // namespace

// At zoom 2 the gaps between the section's and the bar detail's labels and their lines: 2 pixels
// (or 3 for H) that follow the zoom on some cap types, fixed pixels on others.
TEST_F(DibujoCabezal, LosHuecosDeLasEtiquetasDelCorteSegunElZoomDeCadaTipo) {
  struct Caso {
    int NP;
    const char* unidad;
    int bajoAcero;   // rows between the detail's bottom bar's lowest row and the steel's top
    int sobreBarra;  // rows between the top-bar label's bottom and the detail's top bar's first row
    int antesDeH;    // pixels between the H label's right end and the height line
  };
  const Caso casos[] = {
      // Two piles: the zoom enters twice, r 2.8: the steel 2 pixels, the callout 2r, H r off.
      {1, " cm2", 1, 3, 3},
      // r 2 (four and five piles) or 4 (six in rows, zoom twice); the bars 2r wide about their row.
      {3, " cm2/franja", 3, 2, 6},
      {4, " cm2/franja", 3, 2, 3},
      {6, " cm2", 5, 0, 3},
      {8, " cm2", 3, 0, 3},
      {9, " cm2", 1, 0, 3},
  };
  for (const Caso& caso : casos) {
    QPoint p;
    // The steel under the detail (the detail's label is asked for before the plan's).
    auto s = AmpliadoHacia(caso.NP, QStringLiteral("AsX = ") + Formato(Disenado(caso.NP).ASX, "0.00") +
                                         QString::fromUtf8(caso.unidad), p);
    ASSERT_TRUE(s) << caso.NP;
    const int bajo = PrimeraFila(*s, p.x() + 4, p.y() - 1, -1, QColor(0, 0, 0));
    ASSERT_GT(bajo, 0) << caso.NP;
    EXPECT_EQ(p.y() - bajo, caso.bajoAcero) << caso.NP << ": steel";
    // The top bars' callout over the detail's top bar.
    const QString superior = QStringLiteral("5/8\"@25");
    s = AmpliadoHacia(caso.NP, superior, p);
    ASSERT_TRUE(s) << caso.NP;
    const MedidaTexto m = MedirTexto(*s, superior, 8, EscalaDibujo.FactorTexto);
    const int barra = PrimeraFila(*s, p.x() + m.w / 2, p.y() + m.h, 1, QColor(0, 0, 0));
    ASSERT_GT(barra, 0) << caso.NP;
    EXPECT_EQ(barra - (p.y() + m.h), caso.sobreBarra) << caso.NP << ": top bars";
    // H left of the section's left height line, the leftmost label of the picture.
    const QString alto = Formato(DatosCabezal.H, "0.00");
    s = AmpliadoHacia(caso.NP, alto, p, true);
    ASSERT_TRUE(s) << caso.NP;
    const MedidaTexto mh = MedirTexto(*s, alto, 8, EscalaDibujo.FactorTexto);
    int linea = -1;
    for (int x = p.x() + mh.w; x < p.x() + mh.w + 12 && linea < 0; ++x)
      if (Rojo(*s, x, p.y() + mh.h / 2)) linea = x;
    ASSERT_GT(linea, 0) << caso.NP;
    EXPECT_EQ(linea - (p.x() + mh.w), caso.antesDeH) << caso.NP << ": H";
  }
}

// At zoom 2 the reinforcement plan's left chain: the middle value 2 pixels off the line, each 0.15
// beyond the witness lines' ends by 2 pixels that follow the zoom on the five-pile cap and stay 2
// on the four-pile cap.
TEST_F(DibujoCabezal, LosDosDeLaCadenaIzquierdaDelRefuerzoSegunElZoom) {
  const std::pair<int, int> casos[] = {{3, 2}, {4, 4}};  // (NP, the 0.15's gap at zoom 2)
  for (const auto& [NP, hueco] : casos) {
    QPoint p;
    const QString medio = Formato(Disenado(NP).L2 - 0.3, "0.00");
    auto s = AmpliadoHacia(NP, medio, p);
    ASSERT_TRUE(s) << NP;
    const double escala = EscalaDibujo.FactorTexto / EscalaDibujo.EscalaBase;  // pixels per metre
    // The chain's line: the first red pixel right of the middle value, on its middle row.
    auto rojoADerecha = [&](const QRect& caja) {
      const int y = caja.y() + caja.height() / 2;
      for (int x = caja.x() + caja.width(); x < caja.x() + caja.width() + 60; ++x)
        if (Rojo(*s, x, y)) return x;
      return -1;
    };
    int linea = -1;
    std::vector<QRect> bordes;
    for (const EtiquetaColocada& e : s->Etiquetas()) {
      if (e.angulo != 90) continue;
      if (e.texto == medio) linea = rojoADerecha(e.caja);
      if (e.texto == "0.15") bordes.push_back(e.caja);
    }
    ASSERT_GT(linea, 0) << NP;
    ASSERT_EQ(bordes.size(), 2u) << NP;
    for (const QRect& caja : bordes) {
      // the line stands 0.1 m right of the witness lines' ends
      EXPECT_NEAR(linea - (caja.x() + caja.width()), 0.1 * escala + hueco, 1.0) << NP;
    }
  }
}

// Where the grid crosses a pile of the plan: the two-pile and the rectangular six-pile caps draw
// their piles in mask-pen mode, so the grid shows through them darker; the other caps in rows
// draw them solid, hiding the grid.
TEST_F(DibujoCabezal, LosPilotesDelRefuerzoEnPlantaDejanVerLaCuadriculaSoloDondeSeEnmascaran) {
  const std::pair<int, bool> casos[] = {{1, true}, {3, false}, {4, false}, {6, true}, {8, false}, {9, false}};
  for (const auto& [NP, mascara] : casos) {
    DatosCabezal = Disenado(NP);
    Superficie s(1000, 700);
    DibujarRefuerzoCabezal(s);
    // The grid (226, 232, 239) through the concrete (204, 215, 217) and a pile (140, 145, 144).
    int vistos = 0;
    for (int y = 0; y < s.Imagen().height(); ++y)
      for (int x = 0; x < s.Imagen().width(); ++x)
        if (Pixel(s, x, y) == QColor(128, 128, 128)) ++vistos;
    // A grid line across a masked pile leaves a hundred and more such pixels; the smoothed edges
    // of texts leave a few of that grey anywhere.
    if (mascara) EXPECT_GT(vistos, 100) << NP;
    else EXPECT_LT(vistos, 20) << NP;
  }
}
// The plan's left chain of the caps in rows: each 0.15 reads upwards left of the witness lines'
// outer ends (0.1 m beyond the chain's line), ending 2 pixels short of them and centred on its own
// band, where it was asked to stand; the middle value ends 2 pixels left of the line.
TEST_F(DibujoCabezal, LosDosDelaCadenaIzquierdaDeLaPlantaJuntoASusBandas) {
  struct Caso {
    const char* que;
    DatosCabezalT cabezal;
    const char* medio;
    int linea, fuera;              // the chain's line and the witness lines' outer ends, x
    int centroArriba, centroAbajo;  // the two bands' middles, y
    int cara;                       // the elevation's left face on row 150 (0: a layout of its own)
  } casos[] = {
      // XP 496, s 120, L1 = L2 = 0.8: the line at 496 - 0.55 s, the ends at 496 - 0.65 s.
      {"one pile", UnPilote(), "0.50", 430, 418, 161, 239, 0},
      // XP 528, s 90.14, L1 = L2 = 2.05: the line at 528 - 1.175 s, the ends at 528 - 1.275 s, at the
      // base separation; the plan stands further right, as far as the elevation's left face moved left.
      {"four piles", Disenado(3), "1.75", 422, 413, 114, 286, 180},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    DatosCabezal = k.cabezal;
    Superficie s(800, 400);
    DibujarGeometriaCabezal(s);
    const int fuera = k.cara > 0 ? k.cara - CaraIzquierdaDelAlzado(s, 150) : 0;
    EXPECT_GE(fuera, 0);
    std::vector<EtiquetaColocada> bordes;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (e.angulo != 90) continue;
      if (e.texto == "0.15") bordes.push_back(e);
      if (e.texto == k.medio) {
        EXPECT_EQ(e.caja.x() + e.caja.width(), k.linea + fuera - 2) << "the middle value";
      }
    }
    ASSERT_EQ(bordes.size(), 2u);
    std::sort(bordes.begin(), bordes.end(),
              [](const EtiquetaColocada& a, const EtiquetaColocada& b) { return a.caja.y() < b.caja.y(); });
    const int centros[2] = {k.centroArriba, k.centroAbajo};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(bordes[i].colocado, bordes[i].pedido) << i;
      EXPECT_EQ(bordes[i].caja.x() + bordes[i].caja.width(), k.fuera + fuera - 2) << i;
      EXPECT_NEAR(bordes[i].caja.y() + bordes[i].caja.height() / 2.0, centros[i], 1.0) << i;
    }
  }
}

// The elevation writes the 0.15 m between the cap's ends and the outer piles' faces under the ends
// of the caps of two, four and five piles only; the other caps in rows leave it out.
TEST_F(DibujoCabezal, LosDosDeLosExtremosDelAlzadoSoloEnLosCabezalesDeDosCuatroYCincoPilotes) {
  const std::pair<int, int> casos[] = {{1, 2}, {3, 2}, {4, 2}, {6, 0}, {8, 0}, {9, 0}};
  for (const auto& [NP, veces] : casos) {
    DatosCabezal = Disenado(NP);
    Superficie s(1000, 600);
    DibujarGeometriaCabezal(s);
    int horizontales = 0;
    for (const EtiquetaColocada& e : s.Etiquetas()) horizontales += e.texto == "0.15" && e.angulo == 0;
    EXPECT_EQ(horizontales, veces) << "NP " << NP;
  }
}


namespace {

// The sample project's caps as typed, each designed: the printed report shows these.
struct CapMuestra {
  const char* nombre;
  int NP;
  double P, MX, MY, Diam, AX, AY;
  int separacion;
};
constexpr CapMuestra kCapsMuestra[] = {
    {"CP-4", 3, 180, 12, 9, 0.50, 0.45, 0.45, 1},   {"CP-5", 4, 230, 15, 10, 0.50, 0.50, 0.50, 0},
    {"CP-6H", 5, 260, 18, 12, 0.50, 0.50, 0.50, 0}, {"CP-6R", 6, 270, 20, 10, 0.50, 0.50, 0.60, 0},
    {"CP-7", 7, 320, 22, 14, 0.50, 0.55, 0.55, 0},  {"CP-8", 8, 360, 25, 15, 0.60, 0.60, 0.60, 0},
    {"CP-9", 9, 420, 30, 30, 0.60, 0.70, 0.70, 0},  {"CP-10", 10, 470, 35, 20, 0.60, 0.70, 0.60, 1},
};

DatosCabezalT CapDeMuestra(const CapMuestra& m) {
  DatosCabezalT c = CabezalAMano(m.nombre, "CABEZAL DE MUESTRA", m.NP, m.P, m.Diam);
  c.MX = m.MX;
  c.MY = m.MY;
  c.AX = m.AX;
  c.AY = m.AY;
  c.OpcionSeparacion = static_cast<uint8_t>(m.separacion);
  EXPECT_EQ(CalcularCabezal(c, 4200), QString());
  return c;
}

// A dimension value ("1.50") that the placement had to move off its row (or its column, turned)
// reads as the value of the next row: every chain value stands on the line its chain gave it. The
// pile's diameter and the 0.15 to its face stand between their own arrows at the pile head and may
// step into the cap or past its end on a small drawing, where they still read as what they are.
QStringList ValoresFueraDeSuFila(const Superficie& s, double diametro) {
  QStringList fuera;
  static const QRegularExpression valor(QStringLiteral("^\\d+\\.\\d{2,3}$"));
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    if (!valor.match(e.texto).hasMatch() || e.texto == Formato(diametro, "0.00") || e.texto == "0.15") continue;
    const QPoint d = e.colocado - e.pedido;
    const int across = e.angulo == 0 ? std::abs(d.y()) : std::abs(d.x());
    const int alto = e.angulo == 0 ? e.caja.height() : e.caja.width();
    if (across * 2 > alto) fuera << QStringLiteral("%1 movido (%2, %3)").arg(e.texto).arg(d.x()).arg(d.y());
  }
  return fuera;
}

}  // namespace

// The piles' diameter stands where no chain reads it as one of its pieces, in the window at both
// screen sizes and on the report's page, for every sample cap: beside a pile of the plan, on its
// own arrows across that pile, with no other value level with it nearby (under the elevation it
// stood in the row of the spacings: "0.40 0.50 1.25 0.50 1.25 0.50 0.40" under a 3.30 cap).
TEST_F(DibujoCabezal, ElDiametroDelPiloteNoSeLeeComoCota) {
  for (const CapMuestra& m : kCapsMuestra) {
    for (const QSize tamano : {QSize(700, 680), QSize(1000, 940), QSize(660, 480)}) {
      const bool pagina = tamano.height() == 480;
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(m.nombre).arg(tamano.width()).arg(tamano.height()).toStdString());
      DatosCabezal = CapDeMuestra(m);
      FactorZoom = 1.0;
      DesplazamientoX = DesplazamientoY = 0;
      ModoExportacion = pagina ? -1 : 0;
      Superficie s(tamano.width(), tamano.height());
      if (pagina) AjustarDibujo(s, [&] { DibujarGeometriaCabezal(s); }, 2.0, 24);
      else DibujarGeometriaCabezal(s);
      int diametros = 0;
      for (const EtiquetaColocada& d : s.Etiquetas()) {
        if (d.texto != Formato(m.Diam, "0.00")) continue;
        ++diametros;
        EXPECT_EQ(d.angulo, 0);
        // Its arrows: the red line across the pile ends just left of the value, on its middle row.
        const int y = d.caja.center().y();
        int rojos = 0;
        for (int x = d.caja.left() - 12; x < d.caja.left(); ++x) rojos += Rojo(s, x, y);
        EXPECT_GT(rojos, 0) << "the diameter's line ends beside its value";
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          bool numero = false;
          e.texto.toDouble(&numero);
          if (&e == &d || !numero || e.angulo != 0) continue;
          const bool nivel = e.caja.top() <= d.caja.bottom() && e.caja.bottom() >= d.caja.top();
          const bool cerca = e.caja.left() < d.caja.right() + 4 * d.caja.width() && e.caja.right() > d.caja.left() - 4 * d.caja.width();
          EXPECT_FALSE(nivel && cerca) << "\"" << e.texto.toStdString() << "\" level with the diameter at "
                                       << d.caja.x() << ", " << d.caja.y();
        }
      }
      EXPECT_EQ(diametros, 1);
      EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    }
  }
}

// Every spacing the result sheet prints is drawn as the sheet prints it, in both views: E, B, C,
// f1, f2, f, G, LX, LY, with a third decimal where a half centimetre needs it, the same in section
// and plan, equal spans alike, and no other value with three decimals than those the sheet prints
// and the half spacings over the rows (on 0.35 m piles the chains printed E 0.875 and B 0.325 where
// the sheet printed 0.88 and 0.32, the 10-pile section E 0.88 beside its plan's 0.875, the half
// spacings 0.44 | 0.435 | 0.435 | 0.44).
TEST_F(DibujoCabezal, LaHojaYLosDibujosImprimenLasMismasCotas) {
  std::vector<DatosCabezalT> caps;
  for (const CapMuestra& m : kCapsMuestra) caps.push_back(CapDeMuestra(m));
  for (int NP = 1; NP <= 10; ++NP) {
    DatosCabezalT c = Disenado(NP);
    c.Diam = 0.35;
    EXPECT_EQ(CalcularCabezal(c, 4200), QString());
    caps.push_back(c);
  }
  static const QRegularExpression pieza(QStringLiteral("^ (E|B|C|f|f1|f2|G|LX|LY) = (\\S+) m$"));
  static const QRegularExpression tresDecimales(QStringLiteral("^\\d+\\.\\d{3}$"));
  for (const DatosCabezalT& c : caps)
    for (int vista = 0; vista < 2; ++vista) {
      SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, vista %3").arg(c.NP).arg(c.Diam).arg(vista).toStdString());
      DatosCabezal = c;
      Superficie s(1000, 940);
      if (vista == 0) DibujarGeometriaCabezal(s);
      else DibujarRefuerzoCabezal(s);
      const QStringList dibujados = prueba::TextosEtiquetas(s);
      QStringList dePiezas;
      for (const FilaResultado& f : HojaResultadosCabezal(c, c.Nombre).filas) {
        const QRegularExpressionMatch r = pieza.match(f.texto);
        if (!r.hasMatch()) continue;
        const QString cual = r.captured(1);
        dePiezas << r.captured(2);
        // The plans of 1, 8 and 9 piles dimension their width by the faces' chain, not by LY.
        if (cual == "LX" || cual == "LY") continue;
        // The 5-pile chains run B, G, G, B (E lies on the diagonal); the 10-pile plan's E, E stop
        // at the end piles.
        if ((cual == "E" && c.NP == 4) || (cual == "C" && c.NP == 10)) continue;
        EXPECT_TRUE(dibujados.contains(r.captured(2))) << f.texto.toStdString() << " | drawn: " << dibujados.join(' ').toStdString();
      }
      // The 8-pile sheet gives no f; its plan's rows share what the edges leave of LY as f does.
      if (c.NP == 8) dePiezas << Formato(FEnCadena(c), PatronCadena);
      // The far C of the chamfered plans' C, E .. E, C chain, which the sheet does not list.
      dePiezas << Formato(CFinalEnCadena(c), PatronCadena);
      // The half spacings over the rows of the 8-, 9- and 10-pile plans, which no sheet lists.
      dePiezas << grafico_cabezales::MediosEspacios(2, c.E);
      // Between the faces 0.15 in from the edges, across LY.
      dePiezas << Formato(LargoCadena(c.L2 - 0.3), PatronCadena);
      for (const QString& t : dibujados)
        EXPECT_FALSE(tresDecimales.match(t).hasMatch() && !dePiezas.contains(t)) << t.toStdString() << " | drawn: " << dibujados.join(' ').toStdString();
    }
}

// The hexagonal caps' reinforcement titles are longer than the plan's side: in the window and on
// the report's page the title keeps clear of the section's bar detail (it started against the
// stirrups' box): no dark pixel of an outline or bar just left of it.
TEST_F(DibujoCabezal, TituloDelRefuerzoHexagonalApartadoDelDetalle) {
  const std::map<QString, QString> titulos = {{"CP-6H", "CABEZAL HEXAGONAL DE SEIS PILOTES EJE C-1"},
                                               {"CP-7", "CABEZAL HEXAGONAL DE SIETE PILOTES EJE C-4"}};
  for (const CapMuestra& m : kCapsMuestra) {
    if (!titulos.count(m.nombre)) continue;
    for (const QSize tamano : {QSize(700, 680), QSize(1000, 940), QSize(660, 480)}) {
      const bool pagina = tamano.height() == 480;
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(m.nombre).arg(tamano.width()).arg(tamano.height()).toStdString());
      DatosCabezal = CapDeMuestra(m);
      DatosCabezal.Titulo = titulos.at(m.nombre);
      FactorZoom = 1.0;
      DesplazamientoX = DesplazamientoY = 0;
      ModoExportacion = pagina ? -1 : 0;
      Superficie s(tamano.width(), tamano.height());
      // The page prints the picture at the report's resolution, its letters measured there.
      if (pagina) s.FijarResolucion(ResolucionGraficosReporte);
      if (pagina) AjustarDibujo(s, [&] { DibujarRefuerzoCabezal(s); }, 2.0, 24);
      else DibujarRefuerzoCabezal(s);
      const EtiquetaColocada* titulo = nullptr;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto.endsWith("( " + DatosCabezal.Nombre + " )")) titulo = &e;
      ASSERT_NE(titulo, nullptr);
      const QImage& imagen = s.Imagen();
      const int r = s.Resolucion();
      int oscuros = 0;
      for (int y = titulo->caja.top() * r; y <= titulo->caja.bottom() * r; ++y)
        for (int x = (titulo->caja.left() - 3) * r; x < titulo->caja.left() * r; ++x)
          oscuros += imagen.rect().contains(x, y) && imagen.pixelColor(x, y).lightness() < 60;
      EXPECT_EQ(oscuros, 0) << "at " << titulo->caja.x() << ", " << titulo->caja.y();
      EXPECT_TRUE(QRect(0, 0, tamano.width(), tamano.height()).contains(titulo->caja));
      EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    }
  }
}

// Where the 8- and 9-pile reinforcement's section meets its plan, the section's last edge value,
// the plan's first one and the 0.15 of the plan's left chain keep apart on the report's page and
// in the window: each pair at least half a value's height apart across or along.
TEST_F(DibujoCabezal, CotasEntreSeccionYPlantaDelRefuerzoSeparadas) {
  for (const CapMuestra& m : kCapsMuestra) {
    if (m.NP != 8 && m.NP != 9) continue;
    for (const QSize tamano : {QSize(700, 680), QSize(660, 480)}) {
      const bool pagina = tamano.height() == 480;
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(m.nombre).arg(tamano.width()).arg(tamano.height()).toStdString());
      DatosCabezal = CapDeMuestra(m);
      FactorZoom = 1.0;
      DesplazamientoX = DesplazamientoY = 0;
      ModoExportacion = pagina ? -1 : 0;
      Superficie s(tamano.width(), tamano.height());
      if (pagina) s.FijarResolucion(ResolucionGraficosReporte);
      if (pagina) AjustarDibujo(s, [&] { DibujarRefuerzoCabezal(s); }, 2.0, 24);
      else DibujarRefuerzoCabezal(s);
      // The edge values left to right: the section's two, then the plan's; the plan's left chain's
      // 0.15 turned. The section's last one keeps half a value's height from every one of the plan's.
      std::vector<const EtiquetaColocada*> bordes, plan;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        if (e.angulo == 0 && e.texto == Formato(DatosCabezal.B, "0.00")) bordes.push_back(&e);
        if (e.angulo != 0 && e.texto == "0.15") plan.push_back(&e);
      }
      std::sort(bordes.begin(), bordes.end(), [](auto a, auto b) { return a->caja.x() < b->caja.x(); });
      ASSERT_EQ(bordes.size(), 4u);
      plan.insert(plan.end(), {bordes[2], bordes[3]});
      const QRect a = bordes[1]->caja;
      for (const EtiquetaColocada* e : plan) {
        const QRect b = e->caja;
        const int dx = std::max(a.left() - b.right(), b.left() - a.right());
        const int dy = std::max(a.top() - b.bottom(), b.top() - a.bottom());
        EXPECT_GE(2 * std::max(dx, dy), a.height()) << "the section's \"" << bordes[1]->texto.toStdString() << "\" at "
                                                << a.x() << ", " << a.y() << " and the plan's \"" << e->texto.toStdString()
                                                << "\" at " << b.x() << ", " << b.y();
      }
      EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    }
  }
}

// The plan's steel captions read AsX, then AsY under it: where their rows over the plan are taken
// (the plan's upper chain, its top face) both move together; the ten-pile cap's stand under it. On the report's page (660 x 480, fitted) and in the
// window's drawing on a 1024 x 768 screen (453 x 654) and on a 1280 x 800 one (700 x 680), for the
// caps of four to ten piles on piles of 0.5 and 0.6 m (the 8-pile cap on 0.5 m piles printed
// "AsY" 15 pixels above "AsX").
TEST_F(DibujoCabezal, ElAceroEnYQuedaBajoElAceroEnX) {
  for (int NP = 3; NP <= 10; ++NP)
    for (const double diametro : {0.5, 0.6})
      for (const QSize tamano : {QSize(660, 480), QSize(453, 654), QSize(700, 680)}) {
        const bool pagina = tamano == QSize(660, 480);
        SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, %3 x %4")
                         .arg(NP).arg(diametro).arg(tamano.width()).arg(tamano.height()).toStdString());
        DatosCabezalT c = Disenado(NP);
        c.Diam = diametro;
        ASSERT_EQ(CalcularCabezal(c, 4200), QString());
        DatosCabezal = c;
        FactorZoom = 1.0;
        DesplazamientoX = DesplazamientoY = 0;
        ModoExportacion = pagina ? -1 : 0;
        Superficie s(tamano.width(), tamano.height());
        if (pagina) AjustarDibujo(s, [&] { DibujarRefuerzoCabezal(s); }, 2.0, 24);
        else DibujarRefuerzoCabezal(s);
        const EtiquetaColocada *x = nullptr, *y = nullptr;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.texto.startsWith("AsX = ") && e.angulo == 0) x = &e;  // the plan's, the last asked for
          if (e.texto.startsWith("AsY = ")) y = &e;
        }
        ASSERT_TRUE(x && y);
        EXPECT_GT(y->caja.top(), x->caja.top()) << "AsX at y " << x->caja.top() << ", AsY at y " << y->caja.top();
        EXPECT_EQ(RevisarEtiquetas(s), QStringList());
      }
}

// The caps print as the window shows them: on the report's page, where the drawing is fitted to
// 660 x 480 pixels and drawn small, and in the window at 1280 x 800, no value stands in a pile or
// on another, and every chain value stays on its own row.
TEST_F(DibujoCabezal, LosCabezalesImpresosGuardanSusCotasEnSusFilas) {
  for (const CapMuestra& m : kCapsMuestra) {
    for (const bool pagina : {true, false}) {
      for (int vista = 0; vista < 2; ++vista) {
        SCOPED_TRACE(QStringLiteral("%1 %2 vista %3").arg(m.nombre, pagina ? "página" : "1280").arg(vista).toStdString());
        DatosCabezal = CapDeMuestra(m);
        FactorZoom = 1.0;
        DesplazamientoX = DesplazamientoY = 0;
        ModoExportacion = pagina ? -1 : 0;
        Superficie s(pagina ? 660 : 700, pagina ? 480 : 680);
        const auto dibujar = [&] {
          if (vista == 0) DibujarGeometriaCabezal(s);
          else DibujarRefuerzoCabezal(s);
        };
        if (pagina) AjustarDibujo(s, dibujar, 2.0, 24);
        else dibujar();
        EXPECT_EQ(RevisarEtiquetas(s).join(" | ").toStdString(), "");
        EXPECT_EQ(ValoresFueraDeSuFila(s, m.Diam).join(" | ").toStdString(), "");
      }
    }
  }
}

namespace {

// One view of DatosCabezal (0 geometry, 1 reinforcement) at zoom 1 without pan: in the window, or
// on the report's page, fitted and printed at the report's resolution.
void DibujarVista(Superficie& s, int vista, bool pagina) {
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = pagina ? -1 : 0;
  if (pagina) s.FijarResolucion(ResolucionGraficosReporte);
  const auto dibujar = [&] {
    if (vista == 0) DibujarGeometriaCabezal(s);
    else DibujarRefuerzoCabezal(s);
  };
  if (pagina) AjustarDibujo(s, dibujar, 2.0, 24);
  else dibujar();
}

// Thousandths of a metre of a printed length ("0.885" gives 885).
long long Milesimas(const QString& texto) { return std::llround(texto.toDouble() * 1000); }

// The sums of the drawn chains that run from one edge to the other: labels asked on one row (or,
// turned, on one column), read in order, from a value `bordes` holds to the next such value with
// at least one piece between them. Horizontal chains as `false`, turned ones as `true`. With
// `hasta`, a chain whose inner piece prints as an edge does (B, f1, f2 = B, B) runs on to the
// further edge where the nearer one leaves it short of `hasta` (horizontal, turned) thousandths.
std::vector<std::pair<bool, QStringList>> CadenasDeBorde(const Superficie& s, const QStringList& bordes,
                                                         std::pair<long long, long long> hasta = {-1, -1}) {
  static const QRegularExpression valor(QStringLiteral("^\\d+\\.\\d{2,3}$"));
  std::map<std::pair<bool, int>, std::vector<const EtiquetaColocada*>> filas;
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    if (!valor.match(e.texto).hasMatch()) continue;
    const bool girado = e.angulo != 0;
    filas[{girado, girado ? e.pedido.x() : e.pedido.y()}].push_back(&e);
  }
  std::vector<std::pair<bool, QStringList>> cadenas;
  for (auto& [fila, etiquetas] : filas) {
    const bool girado = fila.first;
    std::sort(etiquetas.begin(), etiquetas.end(), [girado](auto a, auto b) {
      return girado ? a->pedido.y() > b->pedido.y() : a->pedido.x() < b->pedido.x();
    });
    for (size_t i = 0; i < etiquetas.size(); ++i) {
      if (!bordes.contains(etiquetas[i]->texto)) continue;
      QStringList piezas{etiquetas[i]->texto};
      const long long total = girado ? hasta.second : hasta.first;
      std::optional<std::pair<QStringList, size_t>> primera;
      long long suma = 0;
      size_t fin = i;
      for (size_t j = i + 1; j < etiquetas.size(); ++j) {
        piezas << etiquetas[j]->texto;
        if (!bordes.contains(etiquetas[j]->texto) || piezas.size() < 3) continue;
        if (!primera) primera = {piezas, j};
        suma = 0;
        for (const QString& p : piezas) suma += std::llround(p.toDouble() * 1000);
        fin = j;
        if (total < 0 || suma >= total) break;
      }
      if (!primera) continue;
      if (suma != total) std::tie(piezas, fin) = *primera;
      cadenas.emplace_back(girado, piezas);
      // The next chain of the row starts past this one's end.
      i = fin;
    }
  }
  return cadenas;
}

}  // namespace

// A chain's pieces, as printed, add up to the overall length printed with it, in both views of
// every type, on the screen and on the report's page, for every pile the dialog takes and both
// spacings: B, G, G, B to LX on the five-pile cap (it printed 0.40 | 0.88 | 0.88 | 0.40 under
// 2.57), B, f, f, B to LY on the hexagonal caps (0.40 | 1.08 | 1.08 | 0.40 under 2.97), B, E, B on
// piles of 0.35 (0.33 | 0.88 | 0.33 under 1.53: B 0.325, E 0.875); and the sheet's own pieces add
// up as its drawing's do.
TEST_F(DibujoCabezal, LasCadenasSumanSuLargoImpreso) {
  std::vector<DatosCabezalT> caps;
  for (const CapMuestra& m : kCapsMuestra) caps.push_back(CapDeMuestra(m));
  for (int NP = 1; NP <= 10; ++NP)
    for (int cm = 30; cm <= 80; cm += 5)
      for (const uint8_t separacion : {0, 1}) {
        const double diametro = cm / 100.0;
        DatosCabezalT c = Disenado(NP);
        c.Diam = diametro;
        c.OpcionSeparacion = separacion;
        EXPECT_EQ(CalcularCabezal(c, 4200), QString());
        caps.push_back(c);
      }
  static const QRegularExpression fila(QStringLiteral("^ (B|C|LX|LY|G|f) = (\\S+) m$"));
  for (const DatosCabezalT& c : caps) {
    std::map<QString, QString> hoja;
    for (const FilaResultado& f : HojaResultadosCabezal(c, c.Nombre).filas) {
      const QRegularExpressionMatch r = fila.match(f.texto);
      if (r.hasMatch()) hoja[r.captured(1)] = r.captured(2);
    }
    SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, separación %3").arg(c.NP).arg(c.Diam).arg(c.OpcionSeparacion).toStdString());
    if (hoja.count("G")) {
      EXPECT_EQ(2 * Milesimas(hoja["B"]) + 2 * Milesimas(hoja["G"]), Milesimas(hoja["LX"]));
    }
    if (hoja.count("f")) {
      EXPECT_EQ(2 * Milesimas(hoja["B"]) + 2 * Milesimas(hoja["f"]), Milesimas(hoja["LY"]));
    }
    QStringList bordes;
    for (const char* k : {"B", "C"})
      if (hoja.count(k)) bordes << hoja[k];
    // The far C of a chamfered cap, half a centimetre off the sheet's where LX leaves them odd.
    if (hoja.count("C")) bordes << Formato(CFinalEnCadena(c), PatronCadena);
    for (const bool pagina : {false, true})
      for (int vista = 0; vista < 2; ++vista) {
        SCOPED_TRACE(QStringLiteral("%1, vista %2").arg(pagina ? "página" : "pantalla").arg(vista).toStdString());
        DatosCabezal = c;
        Superficie s(pagina ? 660 : 1000, pagina ? 480 : 940);
        DibujarVista(s, vista, pagina);
        int cerradas = 0;
        for (const auto& [girada, piezas] : CadenasDeBorde(s, bordes, {Milesimas(hoja["LX"]), Milesimas(hoja["LY"])})) {
          long long suma = 0;
          for (const QString& p : piezas) suma += Milesimas(p);
          EXPECT_EQ(suma, Milesimas(hoja[girada ? "LY" : "LX"])) << piezas.join(" | ").toStdString();
          ++cerradas;
        }
        EXPECT_GT(cerradas, 0);
      }
  }
}
// A dimension's value stands within its air (a quarter of its letters' height, at least 2 px) of
// where it is asked or of its dimension line, or takes a leader back to that line (starting on it,
// ending its air short of the value, crossing no label, leaving 30 to 60 degrees off its line, bent once
// at most): on 0.35 m piles the 8-pile
// plan's turned "0.325" was moved (-32, -37) px into the cap at 700 x 680, and the crowded 2-pile
// plan's turned "0.50" (7, -41) px, with none. Every figure written is such a value (the one-pile
// cap's, the 3-pile reinforcement's H, D and diameter, the face chains' and the ends' 0.15s were
// not: the ends' lead to the stretch of the underside they measure). At 453 x 654 on 0.50 m piles the
// lower 0.15 of the face chain of the 2- and 5-pile plans and of the reinforcement plans of six piles
// in rows and of eight stood pushed past the plan's end 0.40 with none, every straight leader crossing a value, as did the
// 10-pile plan's first half spacing. Every type, both views, on
// 0.35 m piles and on the dialog's usual ones, in the window at three sizes and on the report's page.
TEST_F(DibujoCabezal, LasCotasMovidasLlevanSuLider) {
  static const QRegularExpression valor(QStringLiteral("^(H )?(>= )?\\d+\\.\\d{2,3}$"));
  struct Caso {
    int NP;
    double Diam, AX, AY;
    int separacion;
  };
  std::vector<Caso> casos = {{1, 0.50, 0.50, 0.40, 1}};
  for (const double diametro : {0.20, 0.60, 1.00, 1.50, 3.00}) casos.push_back({0, diametro, 0, 0, 0});
  for (int NP = 0; NP <= 10; ++NP)
    for (const double diametro : {0.35, 0.50}) casos.push_back({NP, diametro, 0, 0, 0});
  // The four- and five-pile caps on 0.60 and 1.00 m piles, where at 453 x 654 the elevation's depth and
  // the plan's turned face values stand side by side between the views; the two-pile cap on 1.00 and
  // 3.00 m piles, where at 453 x 654 the face chain's middle value, a letter longer than its piece,
  // stood beside the upper 0.15 with no leader, and on the page the elevation's right underside 0.15
  // stood over the bottom chain's end.
  for (const Caso& k : {Caso{4, 0.60, 0, 0, 0}, Caso{1, 1.00, 0, 0, 0}, Caso{1, 3.00, 0, 0, 0}, Caso{3, 1.00, 0, 0, 0}, Caso{4, 1.00, 0, 0, 0}})
    casos.push_back(k);
  // The two-pile plan on 0.60 and 1.50 m piles, whose face chain runs close under the pile diameter's
  // dimension: a value moved off its row there ends clear of that dimension's arrowheads and witness lines.
  for (const double diametro : {0.60, 1.50}) casos.push_back({1, diametro, 0, 0, 0});
  int movidas = 0, total = 0;
  for (const Caso& k : casos)
    for (int vista = 0; vista < 2; ++vista)
      for (const QSize tamano : {QSize(700, 680), QSize(1000, 940), QSize(453, 654), QSize(660, 480)}) {
        const bool pagina = tamano == QSize(660, 480);
        SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, vista %3, %4 x %5")
                         .arg(k.NP).arg(k.Diam).arg(vista).arg(tamano.width()).arg(tamano.height()).toStdString());
        DatosCabezalT c = Disenado(k.NP);
        c.Diam = k.Diam;
        if (k.AX > 0) {
          c.AX = k.AX;
          c.AY = k.AY;
        }
        c.OpcionSeparacion = static_cast<uint8_t>(k.separacion);
        ASSERT_EQ(CalcularCabezal(c, 4200), QString());
        DatosCabezal = c;
        Superficie s(tamano.width(), tamano.height());
        DibujarVista(s, vista, pagina);
        const QRect lienzo(0, 0, tamano.width(), tamano.height());
        int cotas = 0;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (!lienzo.contains(e.caja)) continue;
          // Every figure the drawing writes is a dimension's value, and knows the piece it measures.
          if (e.cota.isNull()) {
            EXPECT_FALSE(valor.match(e.texto).hasMatch()) << "\"" << e.texto.toStdString() << "\" has no dimension line";
            continue;
          }
          ++cotas;
          EXPECT_TRUE(valor.match(e.texto).hasMatch()) << e.texto.toStdString();
          const int alto = e.angulo == 0 ? e.caja.height() : e.caja.width();
          const int aire = std::max(2, static_cast<int>(std::lround(alto / 4.0)));
          const QPoint d = e.colocado - e.pedido;
          const std::string movida = "\"" + e.texto.toStdString() + "\" moved " + std::to_string(d.x()) + ", " + std::to_string(d.y());
          if (e.texto == QStringLiteral("0.15") && e.angulo != 0 && std::max(std::abs(d.x()), std::abs(d.y())) > aire) {
            // A turned 0.15 asked on one side of its line and moved wholly across it stands on the
            // piece it measures: the plans' left face chains' lower 0.15 (5 piles on 0.50 and 0.60 m
            // piles) went onto the cap's fill beside a pile, its leader across the outline.
            const QPointF n = QPointF(-e.cota.dy(), e.cota.dx()) / std::max(1e-9, e.cota.length());
            const auto lados = [&](const QRect& r) {
              double menor = 1e300, mayor = -1e300;
              for (const QPointF q : {QPointF(r.left(), r.top()), QPointF(r.right() + 1, r.top()), QPointF(r.left(), r.bottom() + 1),
                                      QPointF(r.right() + 1, r.bottom() + 1)}) {
                const double lado = QPointF::dotProduct(q - e.cota.p1(), n);
                menor = std::min(menor, lado);
                mayor = std::max(mayor, lado);
              }
              return std::pair(menor, mayor);
            };
            const auto [pedidoMenor, pedidoMayor] = lados(e.caja.translated(e.pedido - e.colocado));
            const auto [puestoMenor, puestoMayor] = lados(e.caja);
            EXPECT_FALSE((pedidoMayor <= 0 && puestoMenor >= 1) || (pedidoMenor >= 0 && puestoMayor <= -1))
                << movida << ": across its own line";
            // Led past its chain's outer end by more than a letter it stands by the next view's lines and reads
            // as theirs: the two-pile plan's upper 0.15 on the page on 3.00 m piles, led 18 px above its band.
            std::vector<const EtiquetaColocada*> pares;
            for (const EtiquetaColocada& par : s.Etiquetas())
              if (&par != &e && par.texto == e.texto && par.angulo == e.angulo && par.pedido.x() == e.pedido.x()) pares.push_back(&par);
            if (pares.size() == 1 && pares[0]->pedido != e.pedido) {
              const QPointF fuera = QPointF(e.pedido - pares[0]->pedido) / QLineF(pares[0]->pedido, e.pedido).length();
              const double fin = std::max(QPointF::dotProduct(e.cota.p1(), fuera), QPointF::dotProduct(e.cota.p2(), fuera));
              double cerca = 1e300;
              for (const QPointF q : {QPointF(e.caja.left(), e.caja.top()), QPointF(e.caja.right() + 1, e.caja.bottom() + 1)})
                cerca = std::min(cerca, QPointF::dotProduct(q, fuera));
              if (!e.lider.isEmpty()) {
                EXPECT_LE(cerca - fin, alto) << movida << ": led past its chain's end";
              }
            }
          }
          if (std::max(std::abs(d.x()), std::abs(d.y())) <= aire) continue;
          const std::string que = "\"" + e.texto.toStdString() + "\" moved " + std::to_string(d.x()) + ", " + std::to_string(d.y());
          // Moved off its row by more than a letter, it does not stand within its air of another
          // dimension's arrowhead, nor of the witness line of one across its own: there it reads as that
          // dimension's value, two values round one arrow. Along its row, past its piece's end, it stands
          // by the next witness line as every end value does.
          const QPointF u0 = (e.cota.p2() - e.cota.p1()) / std::max(1e-9, e.cota.length());
          if (std::abs(d.x() * u0.y() - d.y() * u0.x()) > alto) {
            const QRectF alAire = QRectF(e.caja).adjusted(-aire, -aire, aire, aire);
            for (const EtiquetaColocada& otra : s.Etiquetas()) {
              if (&otra == &e || otra.cota.isNull() || otra.cota.length() <= 0 || otra.cota == e.cota) continue;
              const QPointF v = (otra.cota.p2() - otra.cota.p1()) / otra.cota.length();
              for (const QPointF tip : {otra.cota.p1() + v * (TamanoPuntas() / 2.0), otra.cota.p2() - v * (TamanoPuntas() / 2.0)}) {
                EXPECT_FALSE(alAire.contains(tip)) << que << ", it stands by an arrowhead of \"" << otra.texto.toStdString() << "\" at " << tip.x() << ", " << tip.y();
              }
              if (std::abs(u0.x() * v.y() - u0.y() * v.x()) <= 0.01) continue;
              for (const ObstaculoEtiqueta& o : s.Obstaculos()) {
                const QLineF& t = o.linea;
                if (t.length() < 1 || std::abs(QPointF::dotProduct(t.p2() - t.p1(), v)) > 1) continue;
                const auto cruzaFin = [&](QPointF q) { return DistanciaATramo(q, t.p1(), t.p2()) < 1; };
                if ((!cruzaFin(otra.cota.p1()) && !cruzaFin(otra.cota.p2())) || cruzaFin(e.cota.p1()) || cruzaFin(e.cota.p2())) continue;
                bool junto = false;
                for (int j = 0; j <= 100 && !junto; ++j) junto = alAire.contains(t.pointAt(j / 100.0));
                EXPECT_FALSE(junto) << que << ", it stands by a witness line of \"" << otra.texto.toStdString() << "\" at " << t.x1() << ", " << t.y1();
              }
            }
          }
          // Moved with no leader, a value still stands nearer its own line than any other parallel dimension
          // line: beside another chain's row it reads as that chain's (the one-pile plan's bottom end 0.15 on
          // 3.00 m piles at 453 x 654, dropped by the overall 3.30's left arrowhead; its middle 3.00, under
          // the overall line beside the 3.30, the two read as one figure).
          const QPointF alo = (e.cota.p2() - e.cota.p1()) / std::max(1e-9, e.cota.length());
          const auto hastaLaCaja = [&](const QLineF& l) {
            double menor = 1e300;
            for (int j = 0; j <= 100; ++j) menor = std::min(menor, DistanciaACaja(l.pointAt(j / 100.0), QRectF(e.caja)));
            return menor;
          };
          if (e.lider.isEmpty() && e.cota.length() > 0) {
            const double suya = hastaLaCaja(e.cota);
            for (const EtiquetaColocada& otra : s.Etiquetas()) {
              if (&otra == &e || otra.cota.isNull() || otra.cota.length() <= 0) continue;
              const QPointF v = otra.cota.p2() - otra.cota.p1();
              if (std::abs(alo.x() * v.y() - alo.y() * v.x()) > 0.01 * otra.cota.length()) continue;
              if (hastaLaCaja(otra.cota) < suya) ADD_FAILURE() << que << " beside the row of \"" << otra.texto.toStdString() << "\"";
            }
          }
          // Still within its air of its own dimension line it reads as that line's; but written across the
          // line past its end, within another value's air, it reads as that one's pair (the six-pile
          // reinforcement section's lower 0.15 at 453 x 654, pushed under its piece's end beside the plan's
          // turned 0.15).
          const QRectF cerca = QRectF(e.caja).adjusted(-aire - 1.5, -aire - 1.5, aire + 1.5, aire + 1.5);
          const QPointF eje = (e.cota.p2() - e.cota.p1()) / std::max(1e-9, e.cota.length());
          const double desde = std::min(QPointF::dotProduct(QPointF(e.caja.left(), e.caja.top()) - e.cota.p1(), eje),
                                        QPointF::dotProduct(QPointF(e.caja.right() + 1, e.caja.bottom() + 1) - e.cota.p1(), eje));
          const double hasta = std::max(QPointF::dotProduct(QPointF(e.caja.left(), e.caja.top()) - e.cota.p1(), eje),
                                        QPointF::dotProduct(QPointF(e.caja.right() + 1, e.caja.bottom() + 1) - e.cota.p1(), eje));
          bool enSuLinea = false;
          for (int j = 0; j <= 100 && !enSuLinea; ++j) enSuLinea = cerca.contains(e.cota.pointAt(j / 100.0));
          const bool aLoLargo = (e.angulo == 0) == (std::abs(e.cota.dx()) >= std::abs(e.cota.dy()));
          if (enSuLinea && !aLoLargo && (hasta <= 0 || desde >= e.cota.length()))
            for (const EtiquetaColocada& otra : s.Etiquetas())
              if (&otra != &e && !otra.cota.isNull() && QRectF(otra.caja).adjusted(-aire - 0.5, -aire - 0.5, aire + 0.5, aire + 0.5).intersects(QRectF(e.caja)))
                enSuLinea = false;
          if (enSuLinea) {
            EXPECT_TRUE(e.lider.isEmpty()) << que << ": beside its own line, yet with a leader";
            continue;
          }
          ++movidas;
          // Within a letter's height of its line a leader would be a tick, too short to read as one: the
          // value stands beside its line without it. Past its piece's end, along the line, it stands by
          // the neighbouring piece (the 2-pile plan's turned "0.50" at 453 x 654 over the upper 0.15).
          const QRectF aUnaLetra = cerca.adjusted(-alto, -alto, alto, alto);
          // Asked beyond one end of its piece and moved past the other, it stands over the next piece and
          // reads as that one's (the one-pile reinforcement plan's left end 0.15 on 3.00 m piles at
          // 453 x 654, asked left of the row's end and pushed 30 px back over the 3.00's arrowhead).
          const double medio = (desde + hasta) / 2, medioPedido = medio - QPointF::dotProduct(QPointF(d), eje);
          const bool sobreOtraPieza = (medioPedido < 0 && medio > e.cota.length()) || (medioPedido > e.cota.length() && medio < 0);
          bool junto = hasta > 0 && desde < e.cota.length() && !sobreOtraPieza;
          bool cerca1 = false;
          for (int j = 0; j <= 100 && !cerca1; ++j) cerca1 = aUnaLetra.contains(e.cota.pointAt(j / 100.0));
          junto = junto && cerca1;
          if (junto && e.lider.isEmpty()) continue;
          if (e.lider.isEmpty()) {
            ADD_FAILURE() << que << " with no leader";
            continue;
          }
          // The leader starts on its dimension line and ends the value's air short of its box.
          const QPointF inicio = e.lider.first(), fin = e.lider.last();
          const QPointF u = (e.cota.p2() - e.cota.p1()) / std::max(1e-9, e.cota.length());
          const QPointF r = inicio - e.cota.p1();
          const double a = QPointF::dotProduct(r, u);
          const double lejos = std::abs(r.x() * u.y() - r.y() * u.x());
          EXPECT_TRUE(a >= -1 && a <= e.cota.length() + 1 && lejos <= 1) << que << ", its leader from " << inicio.x() << ", " << inicio.y();
          // A leader of a few pixels reads as a tick on the line, and one from the piece's end as its
          // witness line carried on (the 8-pile plan's 0.325 at 700 x 680 on 0.35 m piles): it has a
          // letter's length and leaves from the piece's inside.
          double largo = 0;
          for (qsizetype i = 0; i + 1 < e.lider.size(); ++i) largo += QLineF(e.lider[i], e.lider[i + 1]).length();
          EXPECT_GE(largo, alto - 1) << que << ", its leader " << largo << " px long";
          const double margen = std::min(e.cota.length() / 4, static_cast<double>(alto)) - 1;
          EXPECT_TRUE(a >= margen && a <= e.cota.length() - margen) << que << ", its leader from " << a << " px along its piece of " << e.cota.length();
          // A leader points at its own piece, as a drafter draws it: it starts on its dimension line between
          // the witness lines and keeps out of every arrowhead, across which it reads as a stroke of that
          // arrow; of its own too where they leave an arrowhead's length of the piece clear between them.
          // Where they leave less, it starts from the piece's middle, where they meet. Its end stands nearer
          // its own value than any other by at least the air. (The five-pile plan's lower 0.15 at 453 x 654,
          // kept outside the cap, left 2 px from its piece's end across its upper arrowhead and, on 0.60 m
          // piles, ended 3 px from its value and 3 px from the elevation's "0.15".)
          const int punta = TamanoPuntas();
          const bool tramoLibre = e.cota.length() - 2 - 2 * punta >= punta;
          if (!tramoLibre) {
            EXPECT_LE(std::abs(a - e.cota.length() / 2), 0.5 + 1e-9) << que << ", its leader from " << a << " px along its piece of " << e.cota.length()
                                                                     << ", which its arrowheads cover";
          }
          for (const EtiquetaColocada& otra : s.Etiquetas()) {
            if (otra.cota.isNull() || otra.cota.length() <= 0 || (&otra == &e && !tramoLibre)) continue;
            const QPointF v = (otra.cota.p2() - otra.cota.p1()) / otra.cota.length(), w(-v.y(), v.x());
            for (const auto& [tip, atras] : {std::pair(otra.cota.p1() + v, v), std::pair(otra.cota.p2() - v, -v)}) {
              // Inside its triangle by more than a quarter pixel.
              const auto dentro = [&](QPointF q) {
                const double along = QPointF::dotProduct(q - tip, atras), across = std::abs(QPointF::dotProduct(q - tip, w));
                return along > 0.25 && along < punta - 0.25 && across < along - 0.25;
              };
              bool cruza = false;
              for (qsizetype i = 0; i + 1 < e.lider.size() && !cruza; ++i)
                for (int j = 0; j <= 100 && !cruza; ++j) cruza = dentro(QLineF(e.lider[i], e.lider[i + 1]).pointAt(j / 100.0));
              EXPECT_FALSE(cruza) << que << ", its leader from " << inicio.x() << ", " << inicio.y() << " across an arrowhead of the line of \""
                                  << otra.texto.toStdString() << "\" at " << tip.x() << ", " << tip.y();
            }
          }
          for (const EtiquetaColocada& otra : s.Etiquetas())
            if (&otra != &e && lienzo.intersects(otra.caja)) {
              EXPECT_GE(DistanciaACaja(fin, QRectF(otra.caja)), DistanciaACaja(fin, QRectF(e.caja)) + aire)
                  << que << ", its leader ends as near \"" << otra.texto.toStdString() << "\" as its own";
            }
          // Its end stands clear by the air of every other dimension's arrowheads, else the value reads as
          // that dimension's; a bent one's, of its line (carried on by the air) and, for a dimension across
          // its own, of its witness lines (the lines drawn square across its ends) too, and it does not
          // turn back across such a witness line or through an arrowhead: a straight one ending by a line
          // reads better than one bent round it (the ten-pile reinforcement's 0.15 on 1.50 m piles at
          // 700 x 680, by the long side's line).
          const bool recto = e.lider.size() == 2;
          const auto enSuRecta = [&](const QLineF& l) {
            const QPointF dd = e.cota.p2() - e.cota.p1();
            const auto desvio = [&](QPointF q) { return std::abs((q - e.cota.p1()).x() * dd.y() - (q - e.cota.p1()).y() * dd.x()) / e.cota.length(); };
            return desvio(l.p1()) < 0.75 && desvio(l.p2()) < 0.75;
          };
          for (const EtiquetaColocada& otra : s.Etiquetas()) {
            if (&otra == &e || otra.cota.isNull() || otra.cota.length() <= 0 || otra.cota == e.cota) continue;
            const double largoOtra = otra.cota.length();
            const QPointF v = (otra.cota.p2() - otra.cota.p1()) / largoOtra;
            const std::string de = "\"" + otra.texto.toStdString() + "\"";
            if (!recto && !enSuRecta(otra.cota)) {
              EXPECT_GE(DistanciaATramo(fin, otra.cota.p1() - v * aire, otra.cota.p2() + v * aire), aire) << que << ", its leader ends by the line of " << de;
            }
            for (const auto& [tip, atras] : {std::pair(otra.cota.p1() + v, v), std::pair(otra.cota.p2() - v, -v)}) {
              const QPointF w(-atras.y(), atras.x());
              double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
              for (const QPointF q : {tip, tip + atras * punta + w * punta, tip + atras * punta - w * punta}) {
                x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x()), y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
              }
              EXPECT_FALSE(fin.x() > x0 - aire && fin.x() < x1 + aire && fin.y() > y0 - aire && fin.y() < y1 + aire)
                  << que << ", its leader ends by an arrowhead of " << de << " at " << tip.x() << ", " << tip.y();
              for (qsizetype i = 1; !recto && i + 1 < e.lider.size(); ++i) {
                const QLineF tramo(e.lider[i], e.lider[i + 1]);
                bool dentro = false;
                for (int j = 0; j <= 100 && !dentro; ++j) {
                  const QPointF q = tramo.pointAt(j / 100.0);
                  dentro = q.x() > x0 + 0.5 && q.x() < x1 - 0.5 && q.y() > y0 + 0.5 && q.y() < y1 - 0.5;
                }
                EXPECT_FALSE(dentro) << que << ", its leader turns back through an arrowhead of " << de << " at " << tip.x() << ", " << tip.y();
              }
            }
            // A parallel dimension's witness lines cross its own row as its own ones do: only its bends
            // keep off them.
            const bool cruzada = std::abs(u0.x() * v.y() - u0.y() * v.x()) > 0.01;
            for (const ObstaculoEtiqueta& o : s.Obstaculos()) {
              const QLineF& t = o.linea;
              if (recto || t.length() < 1 || std::abs(QPointF::dotProduct(t.p2() - t.p1(), v)) > 1 || enSuRecta(t)) continue;
              const auto cruzaFin = [&](QPointF q) { return DistanciaATramo(q, t.p1(), t.p2()) < 1; };
              if (!cruzaFin(otra.cota.p1()) && !cruzaFin(otra.cota.p2())) continue;
              if (cruzaFin(e.cota.p1()) || cruzaFin(e.cota.p2())) continue;
              const QPointF tu = (t.p2() - t.p1()) / t.length();
              if (cruzada) {
                EXPECT_GE(DistanciaATramo(fin, t.p1() - tu * aire, t.p2() + tu * aire), aire)
                    << que << ", its leader ends by a witness line of " << de << " at " << t.x1() << ", " << t.y1();
              }
              for (qsizetype i = 1; i + 1 < e.lider.size(); ++i) {
                EXPECT_FALSE(SeCruzan(QLineF(e.lider[i], e.lider[i + 1]), t))
                    << que << ", its leader turns back across a witness line of " << de << " at " << t.x1() << ", " << t.y1();
              }
            }
          }
          // Along its line it reads as the line carried on, across it as a witness line or a tick of the
          // chain (the one-pile reinforcement plan's end 0.15s at 700 x 680 rose straight up from their
          // pieces beside the witness lines): it leaves 30 to 60 degrees off the line.
          const QLineF salida(e.lider[0], e.lider[1]);
          const double seno = std::abs((salida.dx() * u.y() - salida.dy() * u.x()) / std::max(1e-9, salida.length()));
          EXPECT_TRUE(seno >= 0.5 - 0.02 && seno <= 0.866 + 0.02) << que << ", its leader leaves at asin " << seno;
          const double m = aire + 1.5;
          EXPECT_TRUE(QRectF(e.caja).adjusted(-m, -m, m, m).contains(fin) && !QRectF(e.caja).adjusted(-1, -1, 1, 1).contains(fin)) << que;
          // Through another value it reads as leading to it.
          for (const EtiquetaColocada& otra : s.Etiquetas()) {
            if (&otra == &e || !lienzo.intersects(otra.caja)) continue;
            for (qsizetype i = 0; i + 1 < e.lider.size(); ++i)
              for (int j = 0; j <= 100; ++j)
                EXPECT_FALSE(QRectF(otra.caja).contains(QLineF(e.lider[i], e.lider[i + 1]).pointAt(j / 100.0)))
                    << que << ", its leader through \"" << otra.texto.toStdString() << "\"";
          }
          // Across another leader the two read as each other's, its end within another value's air as
          // leading to that one, across another chain's dimension line (carried on by the air, to its
          // arrowheads) as a part of that chain: the 10-pile plan's top chain at 453 x 654 crossed its
          // "0.50" and first "0.625" leaders and ended the raised "0.625"'s 2 px from the next one.
          const auto cruzan = [](const QLineF& x, const QLineF& y) {
            QPointF punto;
            return x.intersects(y, &punto) == QLineF::BoundedIntersection;
          };
          const QPointF dir = e.cota.p2() - e.cota.p1();
          const auto mismaCadena = [&](const QLineF& l) {
            const auto desvio = [&](QPointF q) {
              return std::abs((q - e.cota.p1()).x() * dir.y() - (q - e.cota.p1()).y() * dir.x()) / std::max(1e-9, e.cota.length());
            };
            return desvio(l.p1()) < 0.75 && desvio(l.p2()) < 0.75;
          };
          for (const EtiquetaColocada& otra : s.Etiquetas()) {
            if (&otra == &e) continue;
            if (lienzo.intersects(otra.caja)) {
              EXPECT_FALSE(QRectF(otra.caja).adjusted(0.5 - aire, 0.5 - aire, aire - 0.5, aire - 0.5).contains(fin))
                  << que << ", its leader ends within the air of \"" << otra.texto.toStdString() << "\"";
            }
            for (qsizetype i = 0; i + 1 < e.lider.size(); ++i) {
              const QLineF tramo(e.lider[i], e.lider[i + 1]);
              for (qsizetype j = 0; j + 1 < otra.lider.size(); ++j)
                EXPECT_FALSE(cruzan(tramo, QLineF(otra.lider[j], otra.lider[j + 1])))
                    << que << ", its leader across that of \"" << otra.texto.toStdString() << "\"";
              if (otra.cota.isNull() || mismaCadena(otra.cota)) continue;
              const QPointF v = (otra.cota.p2() - otra.cota.p1()) / std::max(1e-9, otra.cota.length());
              EXPECT_FALSE(cruzan(tramo, QLineF(otra.cota.p1() - v * aire, otra.cota.p2() + v * aire)))
                  << que << ", its leader across the line of \"" << otra.texto.toStdString() << "\"";
            }
          }
        }
        // On the one-pile cap two values side by side on one row, less than a letter's height apart, read as
        // one figure unless they are one chain's, on one dimension line: under its elevation on 3.00 m piles at
        // 453 x 654 the pile's "3.00", pushed off its line, stood beside the overall "3.30", and the end
        // 0.15, with no room right of the cap's corner, beside the diameter inside the pile head.
        static const QRegularExpression cifra(QStringLiteral("^\\d+\\.\\d{2,3}$"));
        const auto& etiquetas = s.Etiquetas();
        for (size_t i = 0; i < etiquetas.size() && k.NP == 0; ++i)
          for (size_t j = i + 1; j < etiquetas.size(); ++j) {
            const EtiquetaColocada &a = etiquetas[i], &b = etiquetas[j];
            if (a.angulo != 0 || b.angulo != 0 || !cifra.match(a.texto).hasMatch() || !cifra.match(b.texto).hasMatch()) continue;
            if (a.cota.isNull() || b.cota.isNull()) continue;
            const bool unaCadena = std::abs(a.cota.y1() - b.cota.y1()) < 1 && std::abs(a.cota.dy()) < 1 && std::abs(b.cota.dy()) < 1;
            if (unaCadena) continue;
            const int comun = std::min(a.caja.bottom(), b.caja.bottom()) - std::max(a.caja.top(), b.caja.top()) + 1;
            const int apartados = std::max(a.caja.left(), b.caja.left()) - std::min(a.caja.right(), b.caja.right()) - 1;
            EXPECT_FALSE(2 * comun >= a.caja.height() && apartados < a.caja.height())
                << "\"" << a.texto.toStdString() << "\" and \"" << b.texto.toStdString() << "\" " << apartados << " px apart on one row";
          }
        total += cotas;
        EXPECT_EQ(RevisarEtiquetas(s), QStringList());
      }
  EXPECT_GT(total, 0);
  EXPECT_GT(movidas, 0);
}

// A value moved off its line never stands there with no leader, nor takes the place of a value still
// to come: where every leader to it crosses an arrowhead it keeps the one that crosses fewest, and a
// place over a later value is looked past. (The seven-pile plan on 3.00 m piles wrote a "1.65" over
// the place of its "0.15" on the page and left its "10.20" unled beside "10.50" at 1000 x 940; the
// two-pile plan on 1.00 m piles at 453 x 654 wrote one face-chain 0.15 over the other.)
TEST_F(DibujoCabezal, UnaCotaMovidaLlevaSuLiderYNoTapaLasQueVienen) {
  struct Caso {
    int NP;
    double Diam;
    int vista;
    QSize tamano;
    bool todasConLider;  // every value off its line is checked for its leader, not only the overlaps
    bool deSuLado = false;  // every value stays on the side of its line it was asked on
  };
  int lejosEnTodas = 0;
  // The eleven-pile plan on 0.35 m piles: a value standing past its piece's end took the next one's
  // place and pushed that one across its line into the cap, among the piles.
  for (const Caso& k : {Caso{6, 3.00, 0, QSize(660, 480), true}, Caso{6, 3.00, 0, QSize(1000, 940), true},
                        Caso{1, 1.00, 0, QSize(453, 654), false}, Caso{10, 0.35, 0, QSize(453, 654), true, true}}) {
    const bool pagina = k.tamano == QSize(660, 480);
    SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, vista %3, %4 x %5")
                     .arg(k.NP).arg(k.Diam).arg(k.vista).arg(k.tamano.width()).arg(k.tamano.height()).toStdString());
    DatosCabezalT c = Disenado(k.NP);
    c.Diam = k.Diam;
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    DatosCabezal = c;
    Superficie s(k.tamano.width(), k.tamano.height());
    DibujarVista(s, k.vista, pagina);
    for (const QString& falta : RevisarEtiquetas(s)) EXPECT_FALSE(falta.contains(QStringLiteral("se superpone"))) << falta.toStdString();
    if (!k.todasConLider) continue;
    const QRect lienzo(0, 0, k.tamano.width(), k.tamano.height());
    int lejos = 0;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (e.cota.isNull() || e.cota.length() <= 0 || !lienzo.contains(e.caja)) continue;
      const auto lado = [&](QPointF centro) {
        const QPointF d = e.cota.p2() - e.cota.p1(), v = centro - e.cota.p1();
        return d.x() * v.y() - d.y() * v.x();
      };
      const QRectF movida(e.caja), pedida = movida.translated(e.pedido - e.colocado);
      if (k.deSuLado) {
        EXPECT_GE(lado(pedida.center()) * lado(movida.center()), 0)
            << "\"" << e.texto.toStdString() << "\" at " << e.caja.x() << ", " << e.caja.y() << " crossed its line";
      }
      const int alto = e.angulo == 0 ? e.caja.height() : e.caja.width();
      const int aire = std::max(2, static_cast<int>(std::lround(alto / 4.0)));
      // Off its line: no point of its piece within a letter and the air of its box.
      const double m = alto + aire + 1.5;
      const QRectF cerca = QRectF(e.caja).adjusted(-m, -m, m, m);
      bool junto = false;
      for (int j = 0; j <= 100 && !junto; ++j) junto = cerca.contains(e.cota.pointAt(j / 100.0));
      if (junto) continue;
      ++lejos;
      EXPECT_FALSE(e.lider.isEmpty()) << "\"" << e.texto.toStdString() << "\" at " << e.caja.x() << ", " << e.caja.y()
                                      << " stands off its line with no leader";
    }
    lejosEnTodas += lejos;
  }
  EXPECT_GT(lejosEnTodas, 0);
}

// The chamfered caps (3 piles, the hexagonal 6 and 7, 10 piles) print LX as their true length
// rounded, in the sheet and in both views on the screen and the page, for every pile from 0.30 to
// 0.60 and both spacings: where C, E, C could not close on equal C the overall printed the sum of
// the pieces, up to about 5 mm off (1.555 for a 3-pile cap of 1.558 on piles of 0.45, 1.255 for
// one of 1.2503). The pieces close to it as LasCadenasSumanSuLargoImpreso reads them.
TEST_F(DibujoCabezal, ElLargoDeLosCabezalesConChaflanesEsElVerdadero) {
  for (const int NP : {2, 5, 7, 10})
    for (int cm = 30; cm <= 60; cm += 5)
      for (const uint8_t separacion : {0, 1}) {
        DatosCabezalT c = Disenado(NP);
        c.Diam = cm / 100.0;
        c.OpcionSeparacion = separacion;
        ASSERT_EQ(CalcularCabezal(c, 4200), QString());
        SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, separación %3, LX %4").arg(NP).arg(c.Diam).arg(separacion).arg(c.L1, 0, 'f', 5).toStdString());
        QString largo;
        for (const FilaResultado& f : HojaResultadosCabezal(c, c.Nombre).filas)
          if (f.texto.startsWith(" LX = ")) largo = f.texto.mid(6).section(' ', 0, 0);
        EXPECT_NEAR(largo.toDouble(), c.L1, 0.005 + 1e-9) << largo.toStdString();
        EXPECT_EQ(largo.toStdString(), Formato(c.L1, "0.00").toStdString());
        for (const bool pagina : {false, true})
          for (int vista = 0; vista < 2; ++vista) {
            DatosCabezal = c;
            Superficie s(pagina ? 660 : 1000, pagina ? 480 : 940);
            DibujarVista(s, vista, pagina);
            EXPECT_TRUE(prueba::TextosEtiquetas(s).contains(largo)) << (pagina ? "page" : "screen") << ", view " << vista;
          }
      }
}

// The half spacings over a row, where the next row's piles stand between its piles, add up as
// printed: each two to E as the sheet prints it, the chain to its spacings (on 0.35 m piles at
// 2.5 diameters they printed 0.44 | 0.44 | 0.44 | 0.44 for E 0.875). Every type, both views, on
// the screen and on the report's page, every pile the dialog takes from 0.30 to 0.60, both
// spacings: the values on a row within a half centimetre of half the design's E are such halves.
TEST_F(DibujoCabezal, LosMediosEspaciosSumanSuEspacioImpreso) {
  static const QRegularExpression valor(QStringLiteral("^\\d+\\.\\d{2,3}$"));
  std::map<int, int> cadenasPorTipo;
  for (int NP = 1; NP <= 10; ++NP)
    for (int cm = 30; cm <= 60; cm += 5)
      for (const uint8_t separacion : {0, 1}) {
        DatosCabezalT c = Disenado(NP);
        c.Diam = cm / 100.0;
        c.OpcionSeparacion = separacion;
        ASSERT_EQ(CalcularCabezal(c, 4200), QString());
        QString espacio;
        for (const FilaResultado& f : HojaResultadosCabezal(c, c.Nombre).filas)
          if (f.texto.startsWith(" E = ")) espacio = f.texto.mid(5).section(' ', 0, 0);
        ASSERT_FALSE(espacio.isEmpty());
        for (const bool pagina : {false, true})
          for (int vista = 0; vista < 2; ++vista) {
            SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, separación %3, %4, vista %5")
                             .arg(NP).arg(c.Diam).arg(separacion).arg(pagina ? "página" : "pantalla").arg(vista).toStdString());
            DatosCabezal = c;
            Superficie s(pagina ? 660 : 1000, pagina ? 480 : 940);
            DibujarVista(s, vista, pagina);
            std::map<int, std::vector<const EtiquetaColocada*>> filas;
            for (const EtiquetaColocada& e : s.Etiquetas())
              if (e.angulo == 0 && valor.match(e.texto).hasMatch()) filas[e.pedido.y()].push_back(&e);
            for (auto& [y, fila] : filas) {
              std::sort(fila.begin(), fila.end(), [](auto a, auto b) { return a->pedido.x() < b->pedido.x(); });
              QStringList medios;
              for (size_t i = 0; i <= fila.size(); ++i) {
                if (i < fila.size() && std::abs(fila[i]->texto.toDouble() - c.E / 2) <= 0.005 + 1e-9) {
                  medios << fila[i]->texto;
                  continue;
                }
                if (medios.isEmpty()) continue;
                ++cadenasPorTipo[NP];
                EXPECT_EQ(medios.size() % 2, 0) << medios.join(" | ").toStdString();
                for (qsizetype k = 0; k + 1 < medios.size(); k += 2)
                  EXPECT_EQ(Milesimas(medios[k]) + Milesimas(medios[k + 1]), Milesimas(espacio))
                      << medios.join(" | ").toStdString() << " under E " << espacio.toStdString();
                medios.clear();
              }
            }
          }
      }
  // The 8- and 10-pile plans dimension their middle row's axes so, in both views.
  EXPECT_GT(cadenasPorTipo[8], 0);
  EXPECT_GT(cadenasPorTipo[10], 0);
}
// The two-pile cap's plan has its column between the piles and 0.15 m from the piles to the cap's
// ends: the piles' diameter stood just right of the left pile, in the column's hatched square
// (CP-2, column 0.40 x 0.50 under "0.50", about 60 px from its arrows at 1280 x 800). On every
// screen size it stands clear of the column, beside its own arrows.
TEST_F(DibujoCabezal, ElDiametroDelPiloteDeDosPilotesFueraDeLaColumna) {
  struct Caso {
    const char* que;
    double Diam, AX, AY;
    int separacion;
  };
  const Caso casos[] = {{"CP-2 of the sample", 0.50, 0.40, 0.50, 0},
                        {"piles of 0.6, column 0.3 x 0.3", 0.60, 0.30, 0.30, 0},
                        {"piles at 3 diameters, column 0.5 x 0.4", 0.50, 0.50, 0.40, 1}};
  // On the 1024 x 768 screen's drawing (453 x 654) the third cap's views stand close: the plan's
  // left chain meets the elevation's depth, and its turned "0.50" was moved onto its lower "0.15".
  for (const Caso& k : casos)
    for (const QSize tamano : {QSize(700, 680), QSize(1000, 940), QSize(453, 654)}) {
      SCOPED_TRACE(QStringLiteral("%1, %2 x %3").arg(k.que).arg(tamano.width()).arg(tamano.height()).toStdString());
      DatosCabezalT c = CabezalAMano("CP-2", "CABEZAL DE DOS PILOTES", 1, 95, k.Diam);
      c.MX = 8;
      c.AX = k.AX;
      c.AY = k.AY;
      c.OpcionSeparacion = static_cast<uint8_t>(k.separacion);
      ASSERT_EQ(CalcularCabezal(c, 4200), QString());
      DatosCabezal = c;
      Superficie s(tamano.width(), tamano.height());
      DibujarGeometriaCabezal(s);
      const double escala = 1 / EscalaDibujo.EscalaBase;
      // The plan's centre: its spacing's value, the right one of the two, is asked centred on it.
      const EtiquetaColocada* espacio = nullptr;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto == Formato(c.E, "0.00") && (!espacio || e.pedido.x() > espacio->pedido.x())) espacio = &e;
      ASSERT_NE(espacio, nullptr);
      const double xp = espacio->pedido.x() + espacio->caja.width() / 2.0, yp = tamano.height() / 2.0;
      const QRectF columna(xp - c.AX / 2 * escala, yp - c.AY / 2 * escala, c.AX * escala, c.AY * escala);
      int diametros = 0;
      for (const EtiquetaColocada& d : s.Etiquetas()) {
        if (d.texto != Formato(c.Diam, "0.00") || d.angulo != 0) continue;
        ++diametros;
        EXPECT_FALSE(QRectF(d.caja).intersects(columna)) << "at " << d.caja.x() << ", " << d.caja.y();
        // Its arrows: red within a few pixels of the value, along its row or below it.
        int rojos = 0;
        for (int y = d.caja.top(); y <= d.caja.bottom() + 6; ++y)
          for (int x = d.caja.left() - 12; x <= d.caja.right() + 12; ++x)
            rojos += QRect(0, 0, tamano.width(), tamano.height()).contains(x, y) && !d.caja.contains(x, y) && Rojo(s, x, y);
        EXPECT_GT(rojos, 0) << "no arrow beside the value at " << d.caja.x() << ", " << d.caja.y();
      }
      EXPECT_EQ(diametros, 1);
      EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    }
}
// The overall length stands where it is asked for, centred under its chain, wherever nothing would
// cross it: a chain's middle tick ending a couple of pixels above it set "3.30" 14 px to the right
// (the 5-, 6-, 8-, 9- and 10-pile caps, in the window and on the page). It may step its air off its
// own line, no more.
TEST_F(DibujoCabezal, ElLargoTotalEnSuCentroBajoLaMarcaDelMedio) {
  for (const int NP : {4, 6, 8, 9, 10})
    for (int vista = 0; vista < 2; ++vista)
      for (const QSize tamano : {QSize(700, 680), QSize(1000, 940), QSize(453, 654), QSize(660, 480)}) {
        const bool pagina = tamano == QSize(660, 480);
        SCOPED_TRACE(QStringLiteral("NP %1, vista %2, %3 x %4").arg(NP).arg(vista).arg(tamano.width()).arg(tamano.height()).toStdString());
        DatosCabezal = Disenado(NP);
        Superficie s(tamano.width(), tamano.height());
        DibujarVista(s, vista, pagina);
        int totales = 0;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.texto != Formato(DatosCabezal.L1, "0.00") || e.angulo != 0) continue;
          ++totales;
          const int aire = std::max(2, static_cast<int>(std::lround(e.caja.height() / 4.0)));
          const QPoint d = e.colocado - e.pedido;
          EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), aire) << "moved " << d.x() << ", " << d.y();
        }
        EXPECT_GT(totales, 0);
        EXPECT_EQ(RevisarEtiquetas(s), QStringList());
      }
}

// A chain's end value stands centred between the arrowheads of its segment where it fits there
// with its air (a quarter of its height, at least 2 pixels) beside each head; the room asked for
// twice each head, and a head kept labels off a head's length past its base, so that on the 8-pile
// cap "0.40" stood outside the chain with room to spare between the heads. Read on the window's
// drawings of every type, both views, from the chains' inner values, which stand centred.
TEST_F(DibujoCabezal, LosExtremosDeLaCadenaEntreSusPuntasSiCaben) {
  std::vector<DatosCabezalT> caps;
  for (const CapMuestra& m : kCapsMuestra) caps.push_back(CapDeMuestra(m));
  for (int NP = 1; NP <= 10; ++NP) caps.push_back(Disenado(NP));
  // The two-pile cap on 1.00 m piles: at 700 x 680 its four end 0.65s fit between their arrowheads.
  // The views' room held the elevation's right underside 0.15 a letter's height from every plan item
  // on its rows, and the drawing shrank until they stood outside the chains' ends.
  caps.push_back(prueba::CabezalDelTipo(1));
  caps.back().Diam = 1.00;
  ASSERT_EQ(CalcularCabezal(caps.back(), 4200), QString());
  static const QRegularExpression valor(QStringLiteral("^\\d+\\.\\d{2,3}$"));
  int centrados = 0;
  for (const DatosCabezalT& c : caps)
    for (int vista = 0; vista < 2; ++vista)
      for (const QSize tamano : {QSize(700, 680), QSize(1000, 940), QSize(1300, 1000)}) {
        const bool todos = &c == &caps.back() && vista == 0 && tamano == QSize(700, 680);
        const int antes = centrados;
        SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, vista %3, %4 x %5")
                         .arg(c.NP).arg(c.Diam).arg(vista).arg(tamano.width()).arg(tamano.height()).toStdString());
        DatosCabezal = c;
        Superficie s(tamano.width(), tamano.height());
        if (vista == 0) DibujarGeometriaCabezal(s);
        else DibujarRefuerzoCabezal(s);
        const double escala = 1 / EscalaDibujo.EscalaBase;
        const int punta = static_cast<int>(std::lround(4 * EscalaDibujo.FactorSimbolo));
        const QString borde = Formato(c.B, "0.00");
        std::map<int, std::vector<const EtiquetaColocada*>> filas;
        for (const EtiquetaColocada& e : s.Etiquetas())
          if (e.angulo == 0 && valor.match(e.texto).hasMatch()) filas[e.pedido.y()].push_back(&e);
        for (auto& [y, fila] : filas) {
          std::sort(fila.begin(), fila.end(), [](auto a, auto b) { return a->pedido.x() < b->pedido.x(); });
          for (size_t i = 0; i + 1 < fila.size(); ++i) {
            // An edge value and the inner value beside it, in the order they stand, the inner one
            // centred on its segment where it was asked (lifted off its line, at most).
            for (const bool izquierda : {true, false}) {
              const EtiquetaColocada* extremo = izquierda ? fila[i] : fila[i + 1];
              const EtiquetaColocada* interior = izquierda ? fila[i + 1] : fila[i];
              if (extremo->texto != borde || interior->texto == borde || interior->colocado.x() != interior->pedido.x()) continue;
              const double centroInterior = interior->caja.center().x() + 0.5;
              const double largoInterior = interior->texto.toDouble() * escala, largo = c.B * escala;
              const double centro = izquierda ? centroInterior - largoInterior / 2 - largo / 2
                                              : centroInterior + largoInterior / 2 + largo / 2;
              const int aire = std::max(2, static_cast<int>(std::lround(extremo->caja.height() / 4.0)));
              // Another chain's value on the same row (the other view's overall length) is no neighbour.
              if (std::abs(extremo->caja.center().x() + 0.5 - centroInterior) > largoInterior / 2 + largo + extremo->caja.width() + 8)
                continue;
              if (extremo->caja.width() + 2 * (punta + 1 + aire) > largo) continue;
              ++centrados;
              EXPECT_LE(std::abs(extremo->caja.center().x() + 0.5 - centro), aire)
                  << "\"" << extremo->texto.toStdString() << "\" at " << extremo->caja.x() << ", " << extremo->caja.y()
                  << ", its segment's centre at x " << centro;
            }
          }
        }
        if (todos) {
          EXPECT_EQ(centrados - antes, 4) << "end values between their arrowheads";
        }
        EXPECT_EQ(RevisarEtiquetas(s), QStringList());
      }
  EXPECT_GT(centrados, 0);
}

// A value turned right of a vertical chain is asked for with its corner on the chain's line, at X
// (it was asked 2 pixels right of it, and the rows' B values stood 5 px off): the placement only
// steps it its air off the line. Every type, both views, in the window.
TEST_F(DibujoCabezal, LosValoresGiradosALaDerechaEnLaLineaDeSuCadena) {
  static const QRegularExpression valor(QStringLiteral("^\\d+\\.\\d{2,3}$"));
  int vistos = 0;
  for (int NP = 0; NP <= 10; ++NP)
    for (int vista = 0; vista < 2; ++vista)
      for (const QSize tamano : {QSize(700, 680), QSize(1000, 940)}) {
        SCOPED_TRACE(QStringLiteral("NP %1, vista %2, %3 x %4").arg(NP).arg(vista).arg(tamano.width()).arg(tamano.height()).toStdString());
        DatosCabezal = Disenado(NP);
        Superficie s(tamano.width(), tamano.height());
        if (vista == 0) DibujarGeometriaCabezal(s);
        else DibujarRefuerzoCabezal(s);
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.angulo == 0 || !valor.match(e.texto).hasMatch()) continue;
          // The chain's line: a red column just left of the value, across its middle row.
          const int y = e.caja.center().y();
          int linea = -1;
          for (int x = e.caja.left() - 1; x >= e.caja.left() - 6 && linea < 0; --x)
            if (Rojo(s, x, y) && Rojo(s, x, y - 3) && Rojo(s, x, y + 3)) linea = x;
          if (linea < 0) continue;
          ++vistos;
          EXPECT_EQ(e.pedido.x(), linea) << "\"" << e.texto.toStdString() << "\" asked at x " << e.pedido.x();
          // Where it fits between its segment's arrowheads (the witness lines across the chain's
          // line, above and below it), it steps no more than its air off the line.
          int arriba = y, abajo = y;
          while (arriba > 0 && !Rojo(s, linea + 4, arriba)) --arriba;
          while (abajo < tamano.height() - 1 && !Rojo(s, linea + 4, abajo)) ++abajo;
          const int aire = std::max(2, static_cast<int>(std::lround(e.caja.width() / 4.0)));
          const int punta = static_cast<int>(std::lround(4 * EscalaDibujo.FactorSimbolo));
          if (e.caja.height() + 2 * (punta + 1 + aire) > abajo - arriba) continue;
          EXPECT_LE(e.caja.left() - linea, aire) << "\"" << e.texto.toStdString() << "\" at x " << e.caja.left();
        }
      }
  EXPECT_GT(vistos, 0);
}

namespace {

// The labels within the title's air (a quarter of its letters' height or of theirs, at least 2 px),
// or beside it on its row within its letters' height (there the two read as one line: "CABEZAL TIPO
// 0 ( C-0 ) 0.15"), each as its text and box.
QStringList CercaDelTitulo(const Superficie& s, const EtiquetaColocada& titulo) {
  const auto aire = [](const QRect& r) { return std::max(2, static_cast<int>(std::lround(std::min(r.width(), r.height()) / 4.0))); };
  QStringList cerca;
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    if (&e == &titulo) continue;
    const int a = std::max(aire(e.caja), aire(titulo.caja)), lado = std::max(a, titulo.caja.height());
    if (titulo.caja.adjusted(-lado, -a, lado, a).intersects(e.caja))
      cerca << QStringLiteral("\"%1\" at %2, %3 within %4 px of the title at %5, %6 (%7 px beside it)")
                   .arg(e.texto).arg(e.caja.x()).arg(e.caja.y()).arg(a).arg(titulo.caja.x()).arg(titulo.caja.y()).arg(lado);
  }
  return cerca;
}

// The cap of type NP designed on piles of `diametro`, one view of it drawn as the design window draws
// it, whose last step brings labels cut by the edge inside: in the window at zoom 1 without pan, or
// on the report's page, fitted and printed at the report's resolution.
void DibujarCabezalComoLaVentana(Superficie& s, int NP, double diametro, int vista, bool pagina) {
  DatosCabezalT c = Disenado(NP);
  c.Diam = diametro;
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  DatosCabezal = c;
  DibujarConEtiquetasDentro(s, [&] { DibujarVista(s, vista, pagina); });
}

}  // namespace

// Every label stands whole on the drawing as the window draws it and as its page prints it, and
// keeps the title's air whichever was placed first (the ten-pile reinforcement view's "AsX", asked
// after the title, stood 0 to 2 px under it on 0.50 m piles and larger). Every type, both views, at
// three window sizes and the page.
TEST_F(DibujoCabezal, CadaEtiquetaEnteraYApartadaDelTitulo) {
  for (int NP = 0; NP <= 10; ++NP)
    for (const double diametro : {0.20, 0.35, 0.50, 0.60, 1.00, 1.50, 3.00})
      for (int vista = 0; vista < 2; ++vista)
        for (const QSize tamano : {QSize(453, 654), QSize(700, 680), QSize(1000, 940), QSize(660, 480)}) {
          const bool pagina = tamano == QSize(660, 480);
          SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, vista %3, %4 x %5")
                           .arg(NP).arg(diametro).arg(vista).arg(tamano.width()).arg(tamano.height()).toStdString());
          Superficie s(tamano.width(), tamano.height());
          ASSERT_NO_FATAL_FAILURE(DibujarCabezalComoLaVentana(s, NP, diametro, vista, pagina));
          const QRect lienzo(0, 0, tamano.width(), tamano.height());
          const EtiquetaColocada* titulo = nullptr;
          for (const EtiquetaColocada& e : s.Etiquetas()) {
            EXPECT_TRUE(lienzo.contains(e.caja)) << "\"" << e.texto.toStdString() << "\" from " << e.caja.left() << ", "
                                                 << e.caja.top() << " to " << e.caja.right() << ", " << e.caja.bottom();
            if (e.texto == DatosCabezal.Titulo + " ( " + DatosCabezal.Nombre + " )") titulo = &e;
          }
          ASSERT_NE(titulo, nullptr);
          const QStringList cerca = CercaDelTitulo(s, *titulo);
          EXPECT_TRUE(cerca.isEmpty()) << cerca.join(QStringLiteral("; ")).toStdString();
          // The page's fit keeps its margin (24 px, to a pixel): grown to the edge, the labels stood
          // 2 px from it (the hexagonal six-pile cap on 0.60 m piles).
          if (pagina) {
            QRect todas;
            for (const EtiquetaColocada& e : s.Etiquetas()) todas |= e.caja;
            EXPECT_TRUE(lienzo.adjusted(23, 23, -23, -23).contains(todas))
                << "labels from " << todas.left() << ", " << todas.top() << " to " << todas.right() << ", " << todas.bottom();
          }
        }
}

// The one-pile cap's depth "H >= " stands left of its line: on a tall narrow drawing its place ran
// past the left edge, which cut it (the reinforcement view at 453 x 654 wrote it from x -13 on
// 0.50 m piles). Held on by the scale alone, the reinforcement view had no room left between the
// elevation's overall value and the stirrup detail: the detail's caption was pushed off, 4 px from
// the title on 0.45 - 0.50 m piles and over it on 0.55 - 0.60 m ones. From the smallest pile the
// fixture's column lets the design take to a large one, in both views, at the window's sizes and on
// the report's page, the value stands whole on the surface, clear of its line, and every caption
// keeps the air of both from the title.
TEST_F(DibujoCabezal, LaAlturaDeUnPiloteDentroYElTituloDespejado) {
  for (const double diametro : {0.20, 0.30, 0.35, 0.45, 0.50, 0.55, 0.60, 0.80, 1.00, 1.50, 2.00, 3.00})
    for (int vista = 0; vista < 2; ++vista)
      for (const QSize tamano : {QSize(453, 654), QSize(700, 680), QSize(1000, 940), QSize(660, 480)}) {
        const bool pagina = tamano == QSize(660, 480);
        SCOPED_TRACE(QStringLiteral("pilote de %1, vista %2, %3 x %4").arg(diametro).arg(vista).arg(tamano.width()).arg(tamano.height()).toStdString());
        DatosCabezalT c = Disenado(0);
        c.Diam = diametro;
        ASSERT_EQ(CalcularCabezal(c, 4200), QString());
        DatosCabezal = c;
        Superficie s(tamano.width(), tamano.height());
        DibujarVista(s, vista, pagina);
        const EtiquetaColocada* altura = nullptr;
        const EtiquetaColocada* titulo = nullptr;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.texto.startsWith(QStringLiteral("H >= "))) altura = &e;
          if (e.texto == c.Titulo + " ( " + c.Nombre + " )") titulo = &e;
        }
        ASSERT_NE(altura, nullptr);
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(altura->texto.toStdString(), ("H >= " + Formato(c.H, "0.00")).toStdString());
        EXPECT_TRUE(QRect(0, 0, tamano.width(), tamano.height()).contains(altura->caja))
            << "from x " << altura->caja.left() << " to " << altura->caja.right();
        ASSERT_FALSE(altura->cota.isNull());
        EXPECT_LT(altura->caja.right(), std::min(altura->cota.x1(), altura->cota.x2())) << "over its line";
        {
          const QStringList cerca = CercaDelTitulo(s, *titulo);
          EXPECT_TRUE(cerca.isEmpty()) << cerca.join(QStringLiteral("; ")).toStdString();
        }
      }
}

// The plans' turned 0.15s of the left face chain stand where they ask to on large piles, where the
// drawing is small, in both views: at 0.25 m out they came within their arrowheads' air and were
// pushed 1-3 px off, and the lower one, where the chain's first value stands left of the plan's
// corner, 2-8 px up.
TEST_F(DibujoCabezal, LasCarasGiradasDeLaPlantaEnSuSitio) {
  // Left open: there a 0.15 meets a value of another chain at the plan's corner (the 8-pile plans'
  // upper one that of the chain above the plan). The 9-pile reinforcement on 0.60 m piles at 453 x 654
  // holds its lower one, lifted over the chain's first value, clear of the section's lower 0.15.
  const std::set<std::tuple<int, int, double, int>> abiertos = {
      {0, 3, 3.00, 700}, {0, 4, 1.50, 453}, {0, 8, 1.00, 453}, {0, 8, 1.50, 453}, {0, 8, 1.50, 660}, {0, 8, 3.00, 453},
      {1, 6, 1.50, 1000}, {1, 8, 1.00, 453}, {1, 8, 1.00, 800}, {1, 8, 1.50, 453}, {1, 8, 1.50, 660}, {1, 8, 1.50, 800},
      {1, 8, 3.00, 453}, {1, 8, 3.00, 800}};
  int vistas = 0;
  for (int vista = 0; vista < 2; ++vista)
    for (const int NP : {3, 4, 6, 8, 9})
      for (const double diametro : {0.60, 1.00, 1.50, 3.00})
        for (const QSize tamano : {QSize(453, 654), QSize(700, 680), QSize(1000, 940), QSize(800, 400), QSize(660, 480)}) {
          if (abiertos.count({vista, NP, diametro, tamano.width()})) continue;
          SCOPED_TRACE(QStringLiteral("vista %1, NP %2, pilotes de %3, %4 x %5")
                           .arg(vista).arg(NP).arg(diametro).arg(tamano.width()).arg(tamano.height()).toStdString());
          Superficie s(tamano.width(), tamano.height());
          ASSERT_NO_FATAL_FAILURE(DibujarCabezalComoLaVentana(s, NP, diametro, vista, tamano == QSize(660, 480)));
          for (const EtiquetaColocada& e : s.Etiquetas())
            if (e.texto == QStringLiteral("0.15") && e.angulo != 0) {
              EXPECT_EQ(e.colocado, e.pedido) << "turned 0.15 asked at " << e.pedido.x() << ", " << e.pedido.y();
              ++vistas;
            }
        }
  EXPECT_GT(vistas, 0);
}

// The upper 0.15 of the one- and two-pile plans' face chain asks to stand centred on its band, or,
// where the middle value does not fit between the two 0.15s, no further off than its air above the
// middle value: it moves by the pixels the middle value lacks. On the page on 3.00 m piles, 1 px short, it
// was sent past the chain's end over the cap's corner, 21 px above "3.00".
TEST_F(DibujoCabezal, LaCaraDeArribaDejaSuBandaSoloLoQueLeFaltaAlValorDelMedio) {
  int movidas = 0;
  for (const int NP : {0, 1})
    for (const double diametro : {0.20, 0.35, 0.50, 0.60, 1.00, 1.50, 3.00})
      for (const QSize tamano : {QSize(453, 654), QSize(700, 680), QSize(1000, 940), QSize(800, 400), QSize(660, 480)}) {
        SCOPED_TRACE(QStringLiteral("NP %1, pilotes de %2, %3 x %4")
                         .arg(NP).arg(diametro).arg(tamano.width()).arg(tamano.height()).toStdString());
        Superficie s(tamano.width(), tamano.height());
        ASSERT_NO_FATAL_FAILURE(DibujarCabezalComoLaVentana(s, NP, diametro, 0, tamano == QSize(660, 480)));
        const EtiquetaColocada *arriba = nullptr, *medio = nullptr;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.angulo != 90 || e.cota.isNull()) continue;
          if (e.texto == QStringLiteral("0.15") && (!arriba || e.cota.center().y() < arriba->cota.center().y())) arriba = &e;
          if (e.texto == Formato(DatosCabezal.Diam, "0.00")) medio = &e;
        }
        ASSERT_NE(arriba, nullptr);
        ASSERT_NE(medio, nullptr);
        // Where the drawing asks them: the placement may still step either aside.
        const QRect cara = arriba->caja.translated(arriba->pedido - arriba->colocado);
        const QRect valor = medio->caja.translated(medio->pedido - medio->colocado);
        const double desvio = arriba->cota.center().y() - (cara.center().y() + 0.5);
        if (std::abs(desvio) <= 1) continue;
        ++movidas;
        const int aire = std::max(2, static_cast<int>(std::lround(valor.width() / 4.0)));
        EXPECT_LE(valor.top() - (cara.bottom() + 1), aire)
            << "the upper 0.15 asked " << desvio << " px above its band's middle, from y " << cara.top() << " to "
            << cara.bottom() << ", the middle value from y " << valor.top();
      }
  EXPECT_GT(movidas, 0);
}

// Between the two views of a cap on a polygon (and of the three-pile reinforcement) stand the
// elevation's depth, its value right of its line, and the plan's width, turned left of its line: both
// values stand where they ask to. With the views one value's width apart they met on small drawings
// and one was pushed along its line (the 3-pile plan's "1.88" on 0.50 m piles at 800 x 400, the
// 10-pile plan's "16.29" on 3.00 m piles 25 px up at 453 x 654, the 5-pile "3.50" on the page). The
// hexagonal and ten-pile reinforcement drawings, their views a fixed 0.5 / 0.6 m apart, pushed the
// section's D into the section (the 6-pile "3.00" on 1.00 m piles at 453 x 654 by -35, 10).
TEST_F(DibujoCabezal, LaAlturaYElAnchoEntreLasVistasPoligonalesEnSuSitio) {
  int vistas = 0;
  for (const int NP : {2, 5, 7, 10})
    for (const double diametro : {0.35, 0.50, 0.60, 1.00, 1.50, 3.00})
      for (const QSize tamano : {QSize(453, 654), QSize(700, 680), QSize(800, 400), QSize(660, 480)})
        for (const int vista : {0, 1}) {
          SCOPED_TRACE(QStringLiteral("vista %1, NP %2, pilotes de %3, %4 x %5")
                           .arg(vista).arg(NP).arg(diametro).arg(tamano.width()).arg(tamano.height()).toStdString());
          Superficie s(tamano.width(), tamano.height());
          ASSERT_NO_FATAL_FAILURE(DibujarCabezalComoLaVentana(s, NP, diametro, vista, tamano == QSize(660, 480)));
          // The hexagonal and ten-pile sections give their effective depth D right of the depth
          // line, between the views (their H stands left of the section).
          const double profundidad = vista == 1 && NP != 2 ? DatosCabezal.D : DatosCabezal.H;
          const QString alto = Formato(profundidad, "0.00"), ancho = grafico_cabezales::FC(DatosCabezal.L2);
          int hallados = 0;
          for (const EtiquetaColocada& e : s.Etiquetas())
            if ((e.angulo == 0 && e.texto == alto) || (e.angulo != 0 && e.texto == ancho)) {
              ++hallados;
              EXPECT_EQ(e.colocado, e.pedido) << "\"" << e.texto.toStdString() << "\" asked at " << e.pedido.x() << ", "
                                              << e.pedido.y() << ", moved " << e.colocado.x() - e.pedido.x() << ", "
                                              << e.colocado.y() - e.pedido.y();
            }
          EXPECT_GE(hallados, 2) << "the depth and the width between the views";
          // The hexagonal plans' right chain's end values stand within their air of where they ask to:
          // one that fits its piece but not between the arrowheads stands beyond the chain's end, as a
          // horizontal chain's does, not pushed off its line (the page's "0.45"s on 0.60 m piles by 6 px).
          int derecha = INT_MIN;
          for (const EtiquetaColocada& e : s.Etiquetas())
            if (e.angulo != 0) derecha = std::max(derecha, e.pedido.x());
          const EtiquetaColocada *arriba = nullptr, *abajo = nullptr;
          for (const EtiquetaColocada& e : s.Etiquetas())
            if (e.angulo != 0 && e.pedido.x() == derecha) {
              if (!arriba || e.pedido.y() < arriba->pedido.y()) arriba = &e;
              if (!abajo || e.pedido.y() > abajo->pedido.y()) abajo = &e;
            }
          for (const EtiquetaColocada* e : {arriba, abajo})
            if (e && vista == 0 && (NP == 5 || NP == 7)) {
              const QPoint d = e->colocado - e->pedido;
              EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), std::max(2, static_cast<int>(std::lround(e->caja.width() / 4.0))))
                  << "right chain's end \"" << e->texto.toStdString() << "\" asked at " << e->pedido.x() << ", "
                  << e->pedido.y() << ", moved " << d.x() << ", " << d.y();
            }
          // Nor does the three-pile plan's end value on 3.00 m piles, that fits its piece, stand beside a
          // level value on its row within a letter, where the two read as one figure (its lower "1.65",
          // asked past the chain's end, led beside the bottom chain's "0.955").
          for (const EtiquetaColocada& e : s.Etiquetas())
            if (NP == 2 && diametro == 3.00 && e.angulo != 0 && e.pedido.x() == derecha)
              for (const EtiquetaColocada& o : s.Etiquetas()) {
                const bool enSuFila = o.angulo == 0 && !o.cota.isNull() && o.caja.top() < e.caja.bottom() && e.caja.top() < o.caja.bottom();
                const int hueco = std::max(o.caja.left() - e.caja.right(), e.caja.left() - o.caja.right()) - 1;
                EXPECT_FALSE(enSuFila && hueco < e.caja.width())
                    << "\"" << e.texto.toStdString() << "\" beside \"" << o.texto.toStdString() << "\", " << hueco << " px apart";
              }
          ++vistas;
        }
  EXPECT_GT(vistas, 0);
  // The three-pile reinforcement plan on 0.20 m piles: the right chain's end values leave the caption
  // over the plan where it asks to stand (an upper "0.25" past the chain's end pushed it up 7 px).
  for (const QSize tamano : {QSize(453, 654), QSize(800, 400)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(tamano.width()).arg(tamano.height()).toStdString());
    Superficie s(tamano.width(), tamano.height());
    ASSERT_NO_FATAL_FAILURE(DibujarCabezalComoLaVentana(s, 2, 0.20, 1, false));
    int leyendas = 0;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto.startsWith(QStringLiteral("As = ")) && e.texto.endsWith(QStringLiteral("/franja"))) {
        ++leyendas;
        EXPECT_EQ(e.colocado, e.pedido) << "\"" << e.texto.toStdString() << "\" moved " << e.colocado.x() - e.pedido.x() << ", "
                                        << e.colocado.y() - e.pedido.y();
      }
    EXPECT_EQ(leyendas, 1);
  }
}
