// The rigid strip's drawings on surfaces of known size: the frame's fit, the stations of the
// axes, the colours where the elements lie, and no label over another or over a bar.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/engine/Estado.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/GraficoFranjas.h"
#include "core/engine/Redondeo.h"
#include "CirculosEje.h"
#include "PlantaFranja.h"

using namespace cimbra;
namespace FE = cimbra::FuerzasEmpotramiento;

namespace {

void DibujoFueraDePantalla() {
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = -1;
  OpcionCuadricula = -1;
  EscalaDibujo = {};
}

// Two spans (4 and 5 m unless given) on three 0.4 x 0.4 columns of 60, 90 and 50 tf: a footing
// strip whose width and thickness the design finds, or given B and H. Other spans take the loads
// given, one a column, without moments.
void FranjaDeMuestra(bool viga, std::vector<double> luces = {4.0, 5.0}, double B = 0.0, double H = 0.0,
                     std::vector<double> cargas = {60, 90, 50}, double BV = 0.4, double columna = 0.4) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ModoFranjaRigida = 0;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t n = luces.size();
  ASSERT_EQ(cargas.size(), n + 1);
  f.Nombre = QStringLiteral("FR-1");
  f.Titulo = QStringLiteral("FRANJA EJE A");
  f.NT = static_cast<int>(n);
  f.FS = 1.55;
  f.OpcionViga = viga;
  f.BV = BV;
  f.HV = 0.9;
  f.LT = {0.0};
  f.LT.insert(f.LT.end(), luces.begin(), luces.end());
  f.OpcionBase = B > 0.0;
  f.B = B;
  f.H = H;
  f.Eje = {QString()};
  for (size_t j = 1; j <= n + 1; ++j) f.Eje.push_back(QString::number(j));
  f.Columnas.assign(n + 2, ColumnaFranja{});
  for (size_t j = 1; j <= n + 1; ++j) {
    ColumnaFranja& c = f.Columnas[j];
    c.Eje = f.Eje[j];
    c.Opcion = true;
    c.P = cargas[j - 1];
    c.M = n == 2 && j == 2 ? 3.0 : 0.0;
    c.AX = c.AY = columna;
  }
  const ResultadoDiseno r =
      viga ? CalcularFranjaRigida1(DatosGeneralesDiseno) : CalcularFranjaRigida(DatosGeneralesDiseno);
  ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
}

QColor PixelEn(Superficie& s, int x, int y) { return QColor(s.Imagen().pixel(x, y)); }

// A slab or beam strip on springs as its analysis leaves it: spans, loads and section given.
void FranjaElasticaDeMuestra(bool viga, std::vector<double> luces, std::vector<double> cargas, double BV = 0.4,
                             double columna = 0.4) {
  FranjaDeMuestra(viga, luces, 0.0, 0.0, cargas, BV, columna);
  DatosFranjaT& f = DatosFranja;
  f.B = 1.4;
  f.H = 0.5;
  f.D = 0.45;
  f.Balasto = 2400;
  f.Intervalo = 0.5;
  const ResultadoDiseno r =
      viga ? CalcularFranjaElastica1(DatosGeneralesDiseno) : CalcularFranjaElastica(DatosGeneralesDiseno);
  ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
}


class GraficoFranja : public ::testing::Test {
 protected:
  void SetUp() override { DibujoFueraDePantalla(); }
  void TearDown() override {
    ModoExportacion = 0;
    FactorZoom = 1.0;
    ModoFranjaRigida = 0;
  }
};

}  // namespace

// The elastic strip's reinforcement in the window at 1280 x 800 and on the report's page: each band
// width keeps its air from its ticks and arrowheads (a narrow band's hangs under the ticks) and the title keeps clear
// of the band labels over it.
TEST_F(GraficoFranja, AnchosDeBandaYTituloDeLaFranjaElasticaDespejados) {
  FranjaElasticaDeMuestra(false, {4.0, 5.0, 4.0}, {40, 75, 75, 40});
  const DatosFranjaT& f = DatosFranja;
  QStringList anchos;
  for (size_t j = 1; j <= 4; ++j) anchos << Formato(f.Columnas[j].B, "0.00");
  const QString titulo = f.Titulo + " ( " + f.Nombre + " )";
  for (const bool pagina : {false, true}) {
    SCOPED_TRACE(pagina ? "página" : "1280 x 800");
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
    ModoExportacion = pagina ? -1 : 0;
    // The report's picture box on a letter page, and the window's drawing at 1280 x 800.
    Superficie s(pagina ? 720 : 700, pagina ? 810 : 680);
    DibujarVistaFranjaElastica(s, 2, DatosGeneralesDiseno);
    const QImage img = s.Imagen();
    const auto rojo = [&](int x, int y) {
      const QColor c = img.pixelColor(x, y);
      return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    int vistos = 0;
    const EtiquetaColocada* cabeza = nullptr;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (e.texto == titulo) cabeza = &e;
      if (e.angulo != 0 || !anchos.contains(e.texto)) continue;
      ++vistos;
      const int aire = std::max(2, e.caja.height() / 4) + 1;
      // Every row of it, those beside the arrowheads under the dimension line too, clear of the
      // ticks and the arrowheads by its air.
      for (int y = e.caja.top(); y <= e.caja.bottom(); ++y)
        for (int d = 1; d <= aire; ++d)
          EXPECT_FALSE(rojo(e.caja.left() - d, y) || rojo(e.caja.right() + d, y))
              << "\"" << e.texto.toStdString() << "\" against a tick or an arrowhead at row " << y;
    }
    EXPECT_GE(vistos, 4);
    ASSERT_NE(cabeza, nullptr);
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (&e == cabeza || e.caja.top() > cabeza->caja.top()) continue;
      const bool encima = e.caja.left() <= cabeza->caja.right() && e.caja.right() >= cabeza->caja.left();
      if (encima) {
        EXPECT_GE(cabeza->caja.top() - e.caja.bottom(), 3) << "the title against \"" << e.texto.toStdString() << "\"";
      }
    }
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  }
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
}

// A strip cut from a rigid mat (two 5 m spans, 2.00 x 0.50, factored pressures 1.2 and 0.9 at its
// ends) has no column loads of its own: every view writes the reactions its calculation gives
// the columns, the values its report prints, and keeps them clear of the rest.
TEST_F(GraficoFranja, FranjaDeLosaRigidaConLasCargasDeSusColumnas) {
  FranjaDeMuestra(false, {5.0, 5.0}, 2.0, 0.5);
  ModoFranjaRigida = 1;
  for (ColumnaFranja& c : DatosFranja.Columnas) c.P = c.M = 0.0;
  DatosFranja.Qu1 = 1.2;
  DatosFranja.Qu2 = 0.9;
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 1).Correcto);
  QStringList cargas;
  for (size_t j = 1; j <= 3; ++j) {
    ASSERT_GT(DatosFranja.Columnas[j].PU, 0.0);
    cargas << "PU = " + Formato(DatosFranja.Columnas[j].PU, "0.000") + " tf";
  }
  struct Vista {
    const char* nombre;
    std::function<void(Superficie&)> dibujar;
  } vistas[] = {
      {"geometry", [](Superficie& s) { DibujarGeometriaLosa(s); }},
      {"diagrams", [](Superficie& s) { DibujarDiagramasLosa(s); }},
      {"reinforcement", [](Superficie& s) { DibujarRefuerzoLosa(s, DatosGeneralesDiseno); }},
  };
  for (const Vista& v : vistas)
    for (const QSize tamano : {QSize(933, 700), QSize(1600, 900)}) {
      SCOPED_TRACE(std::string(v.nombre) + " " + std::to_string(tamano.width()));
      Superficie s(tamano.width(), tamano.height());
      v.dibujar(s);
      QStringList t;
      for (const EtiquetaColocada& e : s.Etiquetas()) t << e.texto;
      for (const QString& c : cargas) EXPECT_EQ(t.count(c), 1) << c.toStdString() << "\n" << t.join(" | ").toStdString();
      EXPECT_EQ(RevisarEtiquetas(s), QStringList());
    }
}

// 1000 x 600, L = 9, AX = 0.4 at both ends: Lt = 9.4; width term 1000 x 0.8 / 11 = 72.73. The
// strip's centre is column 500, axis 1 at px(500 - 4.5 s) = px(172.7) = 173, axis 3 at 827.
TEST_F(GraficoFranja, MarcoYEstacionesDeLosEjes) {
  Superficie s(1000, 600);
  MarcoFranja m;
  AjusteFranja a{0.8, 2, 0.7, 5.0, 0, 0, 0, 0};
  ASSERT_TRUE(PrepararMarcoFranja(s, {0.0, 4.0, 5.0}, 0.4, 0.4, a, m));
  EXPECT_NEAR(m.s, 800.0 / 11.0, 1e-9);
  EXPECT_EQ(m.x0, 500);
  EXPECT_EQ(m.y0, 182);  // px(600 / 3.3)
  EXPECT_DOUBLE_EQ(m.Lt, 9.4);
  EXPECT_EQ(m.XEje(1), 173);
  EXPECT_EQ(m.XEje(2), 464);  // px(500 - 0.5 s) = px(463.6)
  EXPECT_EQ(m.XEje(3), 827);
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 11.0 / 800.0, 1e-12);
  EXPECT_DOUBLE_EQ(EscalaDibujo.FactorTexto, 1.0);

  // Zoom 1.2: every length and symbol grows by 1.2 about the same centre.
  FactorZoom = 1.2;
  ASSERT_TRUE(PrepararMarcoFranja(s, {0.0, 4.0, 5.0}, 0.4, 0.4, a, m));
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 1.2, 1e-12);
  EXPECT_EQ(m.XEje(1), 107);  // px(500 - 4.5 x 87.27) = px(107.3)
}

TEST_F(GraficoFranja, SinTramosSoloLaCuadricula) {
  Superficie s(400, 300);
  MarcoFranja m;
  EXPECT_FALSE(PrepararMarcoFranja(s, {0.0}, 0.4, 0.4, AjusteFranja{}, m));
  EXPECT_FALSE(PrepararMarcoFranja(s, {0.0, 0.0}, 0.4, 0.4, AjusteFranja{}, m));
  InicializarDatosFranja();
  for (int vista = 0; vista < 3; ++vista) {
    DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno);
    EXPECT_TRUE(s.Etiquetas().empty());
  }
}

// Where the geometry of the slab strip lies, at 1000 x 600, L = 10, B = 2, H = 0.5: width term
// 1000 x 0.8 / 12 = 66.67 against the height term 600 x 0.7 / 5 = 84; Lt = 10.4, so axis 1 lies
// at px(500 - 5 s) = 167, axis 3 at 833; the underside on row px(600 / 3.3) = 182.
TEST_F(GraficoFranja, GeometriaDeLaLosaEnSusPixeles) {
  FranjaDeMuestra(false, {4.0, 6.0}, 2.0, 0.5);
  Superficie s(1000, 600);
  DibujarGeometriaLosa(s);
  const double sc = 800.0 / 12.0;
  ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, sc, 1e-6);
  const int y0 = 182;
  auto es = [&](int x, int y, int r, int g, int b) {
    const QColor c = PixelEn(s, x, y);
    return c.red() == r && c.green() == g && c.blue() == b;
  };
  EXPECT_TRUE(es(300, y0 - 10, 176, 193, 198)) << "concrete just above the underside";
  EXPECT_TRUE(es(300, 202, 255, 0, 0)) << "span dimension line 20 px under the strip";
  EXPECT_TRUE(es(167, 195, 255, 0, 0)) << "tick of axis 1";
  EXPECT_TRUE(es(833, 195, 255, 0, 0)) << "tick of axis 3";
  EXPECT_TRUE(es(300, y0 + 80 + 60, 176, 193, 198)) << "plan, 80 px under the strip, 2 m = 133 px wide";
  EXPECT_TRUE(es(433, y0 - 50, 176, 193, 198)) << "column stub on axis 2, 0.5 m over the slab top";
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  QStringList textos;
  for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
  for (const char* t : {"4.00", "6.00", "P = 90.000 tf", "M = 3.000 tf-m", "10.40", "2.00", "0.50", "FRANJA EJE A ( FR-1 )",
                        "GEOMETRÍA DE LA LOSA DE FUNDACIÓN"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  // Each column's other size asked for on its right face.
  std::vector<int> caras;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.angulo == 90 && e.texto == "0.40") caras.push_back(e.pedido.x());
  std::sort(caras.begin(), caras.end());
  ASSERT_EQ(caras.size(), 3u);
  for (size_t j = 0; j < 3; ++j) {
    const double a = DatosFranja.Columnas[1].AX / 2 + (j == 0 ? 0.0 : j == 1 ? 4.0 : 10.0);
    EXPECT_EQ(caras[j], static_cast<int>(std::nearbyint(500 - (5.2 - a - DatosFranja.Columnas[j + 1].AX / 2) * sc)))
        << "column " << j + 1;
  }
}

// Every view of both kinds of strip, on the window's usual surfaces and zoomed: labels clear of
// each other and of the bars, inside the surface when fitted, the thicknesses beside their lines.
TEST_F(GraficoFranja, EtiquetasDespejadasEnTodasLasVistas) {
  for (bool viga : {false, true}) {
    FranjaDeMuestra(viga);
    for (const QSize tam : {QSize(700, 800), QSize(640, 480), QSize(1200, 700)}) {
      for (double zoom : {1.0, 1.5}) {
        for (int vista = 0; vista < 3; ++vista) {
          FactorZoom = zoom;
          Superficie s(tam.width(), tam.height());
          DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno);
          const std::string caso = (viga ? "beam" : "slab") + std::string(" view ") + std::to_string(vista) + " at " +
                                   std::to_string(tam.width()) + "x" + std::to_string(tam.height()) + " zoom " +
                                   std::to_string(zoom);
          EXPECT_FALSE(s.Etiquetas().empty()) << caso;
          EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << caso << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
          // The thicknesses stand beside their dimension lines where drawn, clear of the arrowheads.
          for (const EtiquetaColocada& e : s.Etiquetas()) {
            if (e.angulo == 0 &&
                (e.texto == Formato(DatosFranja.H, "0.00") || (viga && e.texto == Formato(DatosFranja.HV, "0.00")))) {
              EXPECT_EQ(e.colocado, e.pedido) << caso << ": " << e.texto.toStdString();
            }
          }
          if (zoom == 1.0) {
            for (const EtiquetaColocada& e : s.Etiquetas())
              EXPECT_TRUE(QRect(0, 0, tam.width(), tam.height()).contains(e.caja)) << caso << ": " << e.texto.toStdString();
          }
        }
      }
    }
  }
}

// The strip on elastic soil on springs every 0.5 m, two spans and the sample's three (4, 5 and 4 m
// on 40, 75, 75 and 40 tf): its four views clean at the window's usual sizes and at its drawing's
// sizes on 1280 x 800 and 1920 x 1080 screens, every label a few pixels inside the surface (not
// against its edge), and the spring reactions shown adding up to the column loads.
TEST_F(GraficoFranja, FranjaElasticaEnTodasSusVistas) {
  struct Muestra {
    std::vector<double> luces, cargas;
  };
  const Muestra muestras[] = {{{4.0, 5.0}, {60, 90, 50}}, {{4.0, 5.0, 4.0}, {40, 75, 75, 40}}};
  for (bool viga : {false, true}) {
    for (const Muestra& mu : muestras) {
      FranjaElasticaDeMuestra(viga, mu.luces, mu.cargas);
      double total = 0;
      for (double p : mu.cargas) total += p;
      for (const QSize tam : {QSize(700, 800), QSize(1000, 560), QSize(704, 680), QSize(1340, 960)}) {
        for (int vista = 0; vista < 4; ++vista) {
          Superficie s(tam.width(), tam.height());
          DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
          const std::string caso = (viga ? "beam" : "slab") + std::string(", ") + std::to_string(mu.luces.size()) +
                                   " spans, view " + std::to_string(vista) + " at " + std::to_string(tam.width()) + "x" +
                                   std::to_string(tam.height());
          EXPECT_FALSE(s.Etiquetas().empty()) << caso;
          EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << caso << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
          const QRect adentro = QRect(0, 0, tam.width(), tam.height()).adjusted(2, 2, -2, -2);
          for (const EtiquetaColocada& e : s.Etiquetas())
            EXPECT_TRUE(adentro.contains(e.caja)) << caso << ": " << e.texto.toStdString() << " at " << e.caja.x() << ", "
                                                  << e.caja.y() << " size " << e.caja.width() << " x " << e.caja.height();
          if (vista == 1) {
            // Each span's end shears are those of its first and last members: at an inner column the
            // shear jumps from one to the other.
            QStringList textos;
            for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
            const int juntas = DatosFranja.NumeroJuntas;
            auto junta = [&](double X) {
              for (int k = 1; k <= juntas; ++k)
                if (std::fabs(DatosFranja.Juntas[static_cast<size_t>(k)].X - X) < 1e-6) return k;
              return 0;
            };
            double eje = 0;
            for (double luz : mu.luces) {
              const int ki = junta(eje), kj = junta(eje + luz);
              ASSERT_GT(ki, 0);
              ASSERT_GT(kj, ki);
              // With their sign, as the results table and the report print them, under the caption
              // that says which way is positive.
              for (int k : {ki, kj - 1}) {
                const QString t = Formato(DatosFranja.FS * DatosFranja.Juntas[static_cast<size_t>(k)].V, "0.000");
                EXPECT_TRUE(textos.contains(t)) << caso << ": the shear " << t.toStdString() << " of the span from "
                                                << eje << " m";
              }
              eje += luz;
            }
            EXPECT_TRUE(textos.contains("(+ arriba)")) << caso;
            // No value stands on a bar of either diagram: its box holds none of their fill.
            const QImage& imagen = s.Imagen();
            for (const EtiquetaColocada& e : s.Etiquetas()) {
              int sobreBarra = 0;
              const QRect caja = e.caja.intersected(imagen.rect());
              for (int y = caja.top(); y <= caja.bottom(); ++y)
                for (int x = caja.left(); x <= caja.right(); ++x) {
                  const QColor c = imagen.pixelColor(x, y);
                  sobreBarra += c == QColor(165, 191, 235) || c == QColor(247, 194, 187);
                }
              EXPECT_EQ(sobreBarra, 0) << caso << ": " << e.texto.toStdString() << " at " << e.caja.x() << ", " << e.caja.y();
            }
          }
          if (vista == 3) {
            // Each joint's displacement in metres with the six decimals of the results window.
            QStringList textos;
            for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
            for (int k = 1; k <= DatosFranja.NumeroJuntas; ++k)
              EXPECT_TRUE(textos.contains(Formato(DatosFranja.Juntas[static_cast<size_t>(k)].DY, "0.000000")))
                  << caso << ": joint " << k;
            double suma = 0;
            for (const EtiquetaColocada& e : s.Etiquetas())
              if (e.angulo == 90 && e.texto.section(QLatin1Char('.'), 1).size() == 3)  // reactions: three decimals
                suma += e.texto.toDouble();
            EXPECT_NEAR(suma, total, 0.01) << caso << ": the reactions balance the column loads";
          }
        }
      }
    }
  }
}

// The drawings print what the sheet and the report print. The sample's FR-1: each span's largest
// moment as the statics of the strip gives it (87.823 and 101.161 tf·m by hand), not a slice's
// end; the moments at axis 2 on either side of its column's moment (24.421 and 19.771), the top
// face in tension, with their sign. Each band's transverse steel per metre of the band: FR-1's minimum, and the
// band's own steel where a wide strip under heavy loads needs more; half the minimum at each face
// between the bands.
TEST_F(GraficoFranja, RotulosConLosValoresDelAnalisis) {
  const auto textos = [](const Superficie& s) {
    QStringList t;
    for (const EtiquetaColocada& e : s.Etiquetas()) t << e.texto;
    return t;
  };
  FranjaDeMuestra(false);
  {
    Superficie s(700, 800);
    DibujarDiagramasLosa(s);
    const QStringList t = textos(s);
    for (size_t i : {1u, 2u})
      EXPECT_TRUE(t.contains(Formato(DatosFranja.Miembros[i].MMax, "0.000"))) << "span " << i;
    EXPECT_TRUE(t.contains("87.823") && t.contains("101.161")) << t.join(" | ").toStdString();
    for (const char* apoyo : {"24.421", "19.771", "-0.840", "-0.479"})
      EXPECT_TRUE(t.contains(apoyo)) << apoyo << ": " << t.join(" | ").toStdString();
    EXPECT_TRUE(t.contains("(+ abajo)"));
  }
  {
    // Moments at the end columns too: each end axis shows its overhang's moment and the span's,
    // the column's moment between them.
    FranjaDeMuestra(false);
    DatosFranja.Columnas[1].M = 8.0;
    DatosFranja.Columnas[3].M = -6.0;
    ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno).Correcto);
    const DatosFranjaT& f = DatosFranja;
    Superficie s(700, 800);
    DibujarDiagramasLosa(s);
    const QStringList t = textos(s);
    const MiembroFranja &primero = f.Miembros[1], &ultimo = f.Miembros[2];
    for (const double v : {primero.MuI + 1.55 * 8.0, primero.MuI, ultimo.MuJ, ultimo.MuJ - 1.55 * -6.0})
      EXPECT_TRUE(t.contains(Formato(v, "0.000"))) << Formato(v, "0.000").toStdString() << ": " << t.join(" | ").toStdString();
  }
  struct Caso {
    const char* que;
    double B, H;
    std::vector<double> cargas;
    bool minimo;  // the minimum governs every band
  };
  const Caso casos[] = {{"FR-1", 0.0, 0.0, {60, 90, 50}, true},
                        {"4.00 x 0.60 under 150, 250 and 150 tf", 4.0, 0.6, {150, 250, 150}, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDeMuestra(false, {4.0, 5.0}, c.B, c.H, c.cargas);
    Superficie s(1000, 1400);
    DibujarRefuerzoLosa(s, DatosGeneralesDiseno);
    const QStringList t = textos(s);
    bool minimo = true;
    for (size_t j = 1; j <= 3; ++j) {
      const ColumnaFranja& col = DatosFranja.Columnas[j];
      const double porMetro = col.Asy / col.B;
      minimo = minimo && porMetro <= col.AsMin;
      const QString esperado = Formato(std::max(porMetro, col.AsMin), "0.00") + " cm2/m";
      EXPECT_TRUE(t.contains(esperado)) << "axis " << j << ": " << esperado.toStdString();
    }
    EXPECT_EQ(minimo, c.minimo);
    EXPECT_TRUE(t.contains(" " + Formato(0.001 * DatosFranja.D * 10000.0, "0.00") + " cm2/m"));
  }
}

// The reinforcement of the strip with beam at 1000 x 1400, where nothing closes up: L = 9 and
// Lt = 9.4, s = 1000 x 0.83 / 12 (the width term wins); the beam's underside on row
// px(1400 / 3.3) = 424, the support bars on row 424 + 140, the section's beam top on row
// 424 + 150 + 90 at 2.5 s. Every position below is worked from the cover, the spans and the
// design's stirrups, not read back from the drawing.
TEST_F(GraficoFranja, RefuerzoDeLaFranjaConVigaEnSusPixeles) {
  FranjaDeMuestra(true);
  const DatosFranjaT& f = DatosFranja;
  Superficie sup(1000, 1400);
  DibujarRefuerzoViga(sup, DatosGeneralesDiseno);
  const double s = 830.0 / 12.0, S = 2.5 * s, d8 = DatosGeneralesDiseno.D8, Lt = 9.4;
  ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, s, 1e-6);
  const int y0 = 424;
  auto X = [&](double a) { return RedondearPixel(500 + (a - Lt / 2) * s); };
  auto Y = [&](double h) { return RedondearPixel(y0 - h * s); };
  auto SX = [&](double u) { return RedondearPixel(500 + u * S); };
  auto SY = [&](double v) { return RedondearPixel(y0 + 240 + v * S); };
  auto color = [&](int x, int y) {
    const QColor c = PixelEn(sup, x, y);
    return std::tuple{c.red(), c.green(), c.blue()};
  };
  const std::tuple negro{0, 0, 0}, blanco{255, 255, 255}, concreto{204, 215, 217}, contorno{26, 33, 34};
  struct Caso {
    const char* que;
    int x, y;
    std::tuple<int, int, int> esperado;
  };
  const int apoyos = y0 + 140;
  std::vector<Caso> casos = {
      {"support bar of axis 1, from the cover to a quarter of span 1", X(0.6), apoyos, negro},
      {"its hook at the cover, turned up", X(d8), apoyos - 7, negro},
      {"support bar of axis 2, a quarter of span 1 before it", X(3.3), apoyos, negro},
      {"and a quarter of span 2 after it", X(5.35), apoyos, negro},
      {"no bar between the supports (above the dotted line)", X(2.5), apoyos - 1, blanco},
      {"no bar between the supports (below the dotted line)", X(2.5), apoyos + 1, blanco},
      {"support bar of axis 3, a quarter of span 2 before it", X(8.6), apoyos, negro},
      {"its hook at the right end less the cover", X(Lt - d8), apoyos - 7, negro},
      {"span bar 1 on row 60", X(2.3), y0 + 60, negro},
      {"span bar 1 ends 0.10 m past the far face of column 2", X(4.8), y0 + 60, blanco},
      {"span bar 2 on row 65", X(6.6), y0 + 65, negro},
      {"section: inside the beam", 500, SY(0.1), concreto},
      {"section: beside the beam above the base, outside the inverted T", SX(f.BV / 2 + 0.1), SY(0.1), blanco},
      {"section: inside the base near its edge", SX(f.B / 2 - 0.02), SY(f.HV - f.H / 2), concreto},
      {"section: the stirrup's side at the cover", SX(-(f.BV / 2 - d8)), SY(f.HV / 2), contorno},
      {"section: the base's transverse bar at the cover", SX(0.3 * f.B), SY(f.HV - d8), negro},
      {"section: the bar's hook at its right end", SX(f.B / 2 - d8), SY(f.HV - d8 - 0.1), negro},
  };
  // Stirrups of span 1 from face to face at the spacing that divides the clear span evenly.
  const double libre = 4.0 - 0.4, separacion = f.Miembros[1].SeparacionEstribos / 100.0;
  ASSERT_GT(separacion, 0.0);
  const int n = RedondearEntero(libre / separacion);
  const double d = libre / n;
  for (int k : {0, 5, n}) casos.push_back({"a stirrup of span 1", X(0.4 + k * d), Y(f.HV / 2), negro});
  casos.push_back({"between two stirrups", X(0.4 + 2.5 * d), Y(f.HV / 2), concreto});
  for (const Caso& c : casos) EXPECT_EQ(color(c.x, c.y), c.esperado) << c.que << " at " << c.x << ", " << c.y;

  // Labels where they belong: the support steel of axis 1 just right of its axis under the bar,
  // the stirrup legend over the middle of span 1 standing on the beam; none moved more than the
  // pixel or two that keeps it off the line it stands on; the texts the engineer reads.
  QStringList textos;
  for (const EtiquetaColocada& e : sup.Etiquetas()) {
    textos << e.texto;
    EXPECT_LE((e.colocado - e.pedido).manhattanLength(), 2) << e.texto.toStdString() << " was moved";
  }
  const QString estribos = QStringLiteral("E 3/8@%1 %2R").arg(RedondearEntero(f.Miembros[1].SeparacionEstribos)).arg(f.Miembros[1].RamasEstribos);
  for (const QString& t : {QStringLiteral("VIGA: (0.40 x 0.90)"), QStringLiteral("FRANJA EJE A ( FR-1 )"),
                           QStringLiteral("REFUERZO METÁLICO EN LA VIGA Y BASE DE LA FRANJA RÍGIDA"),
                           QStringLiteral("REFUERZO en X"), Formato(f.Asy, QStringLiteral("0.00")) + " cm2/metro", estribos})
    EXPECT_TRUE(textos.contains(t)) << t.toStdString();
  const double minimo = 14.0 / DatosGeneralesDiseno.FY * f.BV * (f.HV - d8) * 10000.0;
  const QString apoyo1 = Formato(std::max(f.Miembros[1].AsI, minimo), QStringLiteral("0.00")) + " cm2";
  bool hallado = false, leyenda = false;
  for (const EtiquetaColocada& e : sup.Etiquetas()) {
    if (e.texto == apoyo1 && e.pedido == QPoint(X(0.2) + 1, apoyos + 1)) hallado = true;
    // Span 2 may carry the same stirrups: the legend looked for is the one over span 1.
    if (e.texto == estribos && std::abs(e.pedido.x() + e.caja.width() / 2.0 - X(2.2)) <= 1) {
      leyenda = true;
      EXPECT_EQ(e.pedido.y() + e.caja.height(), Y(f.HV) - 1) << "the legend stands one pixel over the beam";
    }
  }
  EXPECT_TRUE(hallado) << apoyo1.toStdString() << " right of axis 1 under its bar";
  EXPECT_TRUE(leyenda) << estribos.toStdString() << " centred on the middle of span 1";
}

// The slab strip's transverse section at 1000 x 900 (nothing closes up): L = 10, Lt = 10.4,
// s = 800 / 12, the underside on row 273, the section from row 273 + 240 down 1.5 H. At mid-span
// three bars 0.30 m apart at each face; only the first span carries the leaders to a bar of each
// face and the label of each face's half of the minimum steel.
TEST_F(GraficoFranja, BarrasAMitadDeTramoEnLaSeccionDeLaLosa) {
  FranjaDeMuestra(false, {4.0, 6.0}, 2.0, 0.5);
  const DatosFranjaT& f = DatosFranja;
  Superficie sup(1000, 900);
  DibujarRefuerzoLosa(sup, DatosGeneralesDiseno);
  const double s = 800.0 / 12.0, d8 = DatosGeneralesDiseno.D8, Lt = 10.4;
  ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, s, 1e-6);
  auto X = [&](double a) { return RedondearPixel(500 + (a - Lt / 2) * s); };
  const double nivel = 273 + 240, fondo = nivel + 1.5 * f.H * s;
  const int arriba = RedondearPixel(nivel + d8 * s + 3), abajo = RedondearPixel(fondo - d8 * s - 3);
  const int ym = RedondearPixel(nivel + 0.75 * f.H * s);
  auto oscuro = [&](int x, int y) { return QColor(sup.Imagen().pixel(x, y)).lightness() < 128; };
  struct Caso {
    const char* que;
    int x, y;
    bool trazo;
  };
  std::vector<Caso> casos;
  for (double medio : {2.2, 7.2})
    for (int fila : {arriba, abajo})
      for (double d : {0.0, 0.3, -0.3}) {
        casos.push_back({"the right edge of a mid-span bar", X(medio + d) + 2, fila, true});
        casos.push_back({"the hollow of a mid-span bar", X(medio + d), fila, false});
      }
  casos.push_back({"the leader down to the bottom bar of span 1", (X(2.2) + X(2.5)) / 2, (ym + abajo) / 2, true});
  casos.push_back({"the leader up to the top bar of span 1", (X(2.2) + X(2.5)) / 2, (ym + arriba) / 2, true});
  casos.push_back({"no leader in span 2", (X(7.2) + X(7.5)) / 2, (ym + abajo) / 2, false});
  for (const Caso& c : casos) EXPECT_EQ(oscuro(c.x, c.y), c.trazo) << c.que << " at " << c.x << ", " << c.y;

  const QString rotulo = " " + Formato(f.D * 0.002 * 10000 / 2, QStringLiteral("0.00")) + " cm2/m";
  int veces = 0;
  for (const EtiquetaColocada& e : sup.Etiquetas()) {
    if (e.texto != rotulo) continue;
    ++veces;
    EXPECT_TRUE(e.caja.right() <= X(2.2) || e.caja.left() >= X(2.5)) << "clear of the leaders";
    EXPECT_NEAR(e.caja.center().y(), ym, 1) << "level with the middle of the section";
  }
  EXPECT_EQ(veces, 1) << rotulo.toStdString();
  EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
}

// The rigid slab strip's reinforcement view: under the transverse section the heading stands 50 units
// below the section, the title 20 lower plus a twentieth of the drawn depth, the note 40 under the
// heading. Where the band widths and their steel hang lower (bands narrower than their values on a
// small surface), the three go down together just clear of them.
TEST_F(GraficoFranja, TitulosBajoLaSeccionDeLaLosaEnSusFilas) {
  struct Caso {
    const char* que;
    std::vector<double> luces, cargas;
    int ancho, alto;
    bool libre;  // nothing under the section reaches the heading's row
  };
  const Caso casos[] = {{"un tramo corto: bandas anchas", {3.0}, {60, 90}, 1000, 900, true},
                        {"bandas de los extremos angostas", {4.0, 6.0}, {60, 90, 50}, 1000, 900, false},
                        {"todas angostas", {4.0, 6.0}, {60, 90, 50}, 420, 900, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    FranjaDeMuestra(false, c.luces, 2.0, 0.5, c.cargas);
    const DatosFranjaT& f = DatosFranja;
    Superficie sup(c.ancho, c.alto);
    DibujarRefuerzoLosa(sup, DatosGeneralesDiseno);
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
    const double s = 1.0 / EscalaDibujo.EscalaBase;
    // The section's outline row: the last row of its fill, one column right of the strip's middle.
    const QRgb relleno = QColor(204, 215, 217).rgb();
    int contorno = -1;
    for (int y = 0; y < c.alto; ++y)
      if (sup.Imagen().pixel(c.ancho / 2 + 1, y) == relleno) contorno = y + 1;
    ASSERT_GT(contorno, 0);
    const QString encabezado = f.Titulo + " ( " + f.Nombre + " )";
    const QString nota = QStringLiteral("Nota: El Refuerzo se muestra en cm2/(metro lineal)").toUpper();
    const EtiquetaColocada *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
    int bajoSeccion = contorno;  // the lowest of the band widths and steel under the section
    for (const EtiquetaColocada& e : sup.Etiquetas()) {
      if (e.texto == encabezado) e1 = &e;
      else if (e.texto == QStringLiteral("REFUERZO METÁLICO EN LA LOSA RÍGIDA")) e2 = &e;
      else if (e.texto == nota) e3 = &e;
      else if (e.caja.top() > contorno && e.caja.top() < contorno + 60) bajoSeccion = std::max(bajoSeccion, e.caja.bottom() + 1);
    }
    ASSERT_TRUE(e1 && e2 && e3);
    const int fila1 = e1->colocado.y();
    const int aire = std::max(2, e1->caja.height() / 4);
    if (c.libre) {
      EXPECT_LT(bajoSeccion + aire, contorno + 50) << "the case is meant to leave the heading's row free";
      EXPECT_NEAR(fila1, contorno + 50, 1) << "the heading 50 units under the section";
      EXPECT_NEAR(e2->colocado.y() - fila1, 20 + 0.05 * f.H * s, 1) << "the title";
      EXPECT_NEAR(e3->colocado.y() - fila1, 40, 1) << "the note";
    } else {
      EXPECT_GT(bajoSeccion + aire, contorno + 50) << "the case is meant to need the room";
      EXPECT_GE(e1->caja.top(), bajoSeccion) << "clear of the band labels";
      EXPECT_LE(e1->caja.top(), bajoSeccion + aire + 1) << "and no further down";
    }
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

// The same label where the section is too thin for it between its rows of bars and no span has
// room beside them: the sample's three spans (4, 5 and 4 m) on the drawings of a 1280 x 800 and a
// 1920 x 1080 window. It stands where the view put it (not pushed off the bars by the placing),
// over the section with a leader down from its middle, and crosses nothing.
TEST_F(GraficoFranja, RotuloDeLasBarrasAMitadDeTramoEnUnaSeccionDelgada) {
  FranjaDeMuestra(false, {4.0, 5.0, 4.0}, 1.4, 0.5, {62, 116.25, 116.25, 62});
  const QString rotulo = " " + Formato(DatosFranja.D * 0.002 * 10000 / 2, QStringLiteral("0.00")) + " cm2/m";
  for (const QSize tam : {QSize(704, 680), QSize(1340, 960)}) {
    const std::string caso = std::to_string(tam.width()) + "x" + std::to_string(tam.height());
    Superficie sup(tam.width(), tam.height());
    DibujarRefuerzoLosa(sup, DatosGeneralesDiseno);
    int veces = 0;
    for (const EtiquetaColocada& e : sup.Etiquetas()) {
      if (e.texto != rotulo) continue;
      ++veces;
      EXPECT_EQ(e.colocado, e.pedido) << caso;
      if (tam.width() == 704) {
        const int x = e.caja.center().x(), y = e.caja.bottom() + 4;
        bool trazo = false;
        for (int dx = -1; dx <= 1; ++dx) trazo = trazo || QColor(sup.Imagen().pixel(x + dx, y)).lightness() < 128;
        EXPECT_TRUE(trazo) << caso << ": the leader under the label at " << x << ", " << y;
      }
    }
    EXPECT_EQ(veces, 1) << caso;
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << caso << "\n" << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

// The beam's support bars and stirrups by a cantilever at either end (no column on the end axis),
// at the 1000 x 1400 surface of the test above: the bar over the first column reaches out to the
// cover at the cantilever's end with its hook there, nothing is drawn past it, and the end stirrup
// stands the cover and 5 cm in: from the bare axis on the left, from its column's face on the right.
TEST_F(GraficoFranja, ApoyosYEstribosDeLaVigaConVoladizo) {
  const double s = 830.0 / 12.0, Lt = 9.4;
  const int y0 = 424, apoyos = y0 + 140;
  auto X = [&](double a) { return RedondearPixel(500 + (a - Lt / 2) * s); };
  auto Y = [&](double h) { return RedondearPixel(y0 - h * s); };
  struct Caso {
    const char* que;
    size_t sinColumna;
    double barra, gancho, vacio, estribo;  // m from the left end
  };
  const double d8 = DatosGeneralesDiseno.D8;
  for (const Caso& c : {Caso{"cantilever at the left", 1, 1.0, 0.2 + d8, 0.1, 0.2 + d8 + 0.05},
                        Caso{"cantilever at the right", 3, 8.4, 9.2 - d8, 9.3, 9.2 - 0.2 - d8 - 0.05}}) {
    FranjaDeMuestra(true);
    DatosFranja.Columnas[c.sinColumna].Opcion = false;
    DatosFranja.Columnas[c.sinColumna].P = 0;
    const ResultadoDiseno r = CalcularFranjaRigida1(DatosGeneralesDiseno);
    ASSERT_TRUE(r.Correcto) << c.que << ": " << r.Mensaje.toStdString();
    Superficie sup(1000, 1400);
    DibujarRefuerzoViga(sup, DatosGeneralesDiseno);
    ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, s, 1e-6) << c.que;
    auto negro = [&](int x, int y) { return QColor(sup.Imagen().pixel(x, y)) == QColor(0, 0, 0); };
    EXPECT_TRUE(negro(X(c.barra), apoyos)) << c.que << ": the support bar reaches over the cantilever";
    EXPECT_TRUE(negro(X(c.gancho), apoyos - 7)) << c.que << ": its hook at the cover";
    EXPECT_FALSE(negro(X(c.vacio), apoyos - 1) || negro(X(c.vacio), apoyos + 1)) << c.que << ": nothing past the cover";
    // Within a pixel: the stirrups' steps are summed, and this one falls on a half pixel.
    const int ye = Y(DatosFranja.HV / 2), xe = X(c.estribo);
    EXPECT_TRUE(negro(xe, ye) || negro(xe + 1, ye) || negro(xe - 1, ye)) << c.que << ": the end stirrup the cover and 5 cm in";
    EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << c.que << "\n" << RevisarEtiquetas(sup).join('\n').toStdString();
  }
}

// The support steel stands centred on its axis and the dash-dot axis line breaks under it: on the
// window's drawings of 1280 x 800 and 1920 x 1080 screens with the sample's two spans, and at its
// minimum drawing with six columns 4 m apart. The axis pieces are registered for the label check,
// so it fails on any label an axis still crosses; the pixels show the line goes on past the label.
TEST_F(GraficoFranja, EjesInterrumpidosBajoElAceroDeApoyo) {
  struct Caso {
    QSize tam;
    std::vector<double> luces, cargas;
  };
  const Caso casos[] = {{QSize(704, 680), {4.0, 5.0}, {60, 90, 50}},
                        {QSize(1340, 960), {4.0, 5.0}, {60, 90, 50}},
                        {QSize(1183, 551), {4.0, 4.0, 4.0, 4.0, 4.0}, {50, 50, 50, 50, 50, 50}}};
  for (bool viga : {false, true}) {
    for (const Caso& c : casos) {
      FranjaDeMuestra(viga, c.luces, 0.0, 0.0, c.cargas);
      Superficie s(c.tam.width(), c.tam.height());
      if (viga) DibujarRefuerzoViga(s, DatosGeneralesDiseno);
      else DibujarRefuerzoLosa(s, DatosGeneralesDiseno);
      const std::string caso = (viga ? "beam" : "slab") + std::string(" at ") + std::to_string(c.tam.width()) + "x" +
                               std::to_string(c.tam.height());
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << caso << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
      // The axes' columns: under the names in their circles, each a registered vertical piece.
      std::vector<int> ejes;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        bool numero = false;
        const int j = e.texto.toInt(&numero);
        if (!numero || j < 1 || j > static_cast<int>(c.luces.size()) + 1) continue;
        for (const ObstaculoEtiqueta& o : s.Obstaculos())
          if (o.linea.x1() == o.linea.x2() && o.linea.y1() > e.caja.bottom() &&
              std::abs(o.linea.x1() - e.caja.center().x()) <= 1.5) {
            ejes.push_back(static_cast<int>(o.linea.x1()));
            break;
          }
      }
      ASSERT_EQ(ejes.size(), c.luces.size() + 1) << caso << ": every axis line drawn and registered";
      // The support labels of the inner axes: the first row of steel under "REFUERZO en X" centred
      // on an axis, or the line under it where neighbours take turns (the slab's band steel, under
      // the section, also stands on its axis).
      const QString unidad = viga ? QStringLiteral(" cm2") : QStringLiteral(" cm2/m");
      int filaX = -1;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto == QStringLiteral("REFUERZO en X")) filaX = e.pedido.y();
      ASSERT_GE(filaX, 0) << caso;
      std::vector<std::pair<EtiquetaColocada, int>> enEje;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        if (!e.texto.endsWith(unidad) || e.pedido.y() <= filaX) continue;
        const int centro = e.pedido.x() + e.caja.width() / 2;
        const auto eje = std::find_if(ejes.begin(), ejes.end(), [&](int x) { return std::abs(x - centro) <= 1; });
        if (eje != ejes.end()) enEje.push_back({e, *eje});
      }
      ASSERT_FALSE(enEje.empty()) << caso;
      int filaApoyos = INT_MAX;
      for (const auto& [e, x] : enEje) filaApoyos = std::min(filaApoyos, e.pedido.y());
      int apoyos = 0;
      for (const auto& [e, x] : enEje) {
        if (e.pedido.y() > filaApoyos + e.caja.height() + 1) continue;
        const int* eje = &x;
        // Where it was asked for, not pushed off its axis.
        ++apoyos;
        EXPECT_LE((e.colocado - e.pedido).manhattanLength(), 2) << caso << ": " << e.texto.toStdString() << " was moved";
        // The line stands above the label; on the slab it goes on below it, past a gap of air.
        auto trazo = [&](int y1, int y2) {
          for (int y = std::max(y1, 0); y <= y2 && y < c.tam.height(); ++y)
            if (QColor(s.Imagen().pixel(*eje, y)).lightness() < 128) return true;
          return false;
        };
        EXPECT_TRUE(trazo(e.caja.top() - 60, e.caja.top() - 4)) << caso << ": the axis over " << e.texto.toStdString();
        if (!viga) {
          EXPECT_TRUE(trazo(e.caja.bottom() + 4, e.caja.bottom() + 40)) << caso << ": the axis under " << e.texto.toStdString();
          EXPECT_FALSE(trazo(e.caja.bottom() + 1, e.caja.bottom() + 3)) << caso << ": air under " << e.texto.toStdString();
        }
      }
      EXPECT_EQ(apoyos, static_cast<int>(c.luces.size()) - 1) << caso << ": one support label on each inner axis";
    }
  }
}

namespace {

// The underside of the strip on column x: the first outline row under the concrete.
int FondoFranja(Superficie& s, int x) {
  bool concreto = false;
  for (int y = 0; y < s.Imagen().height(); ++y) {
    const QColor c = PixelEn(s, x, y);
    if (c == QColor(176, 193, 198)) concreto = true;
    else if (concreto && c == QColor(26, 33, 34)) return y;
  }
  return -1;
}

}  // namespace

// The elastic strip's own elements at their places on a tall surface (nothing closes up, one symbol
// unit a pixel): the springs from the underside down to their foot 24 px under it, the factored
// reactions under them (a dark-blue line from 30 to 46 px, the head up or, in uplift, down at its
// foot), the shear positive above its row, and in the reactions view the dotted line 225 px under
// the strip, the band of displacements and the loads on it; the beam's section at 2.3 times.
TEST_F(GraficoFranja, ElementosDeLaFranjaElasticaEnSusPosiciones) {
  // A long strip under a heavy middle column: its ends lift.
  FranjaElasticaDeMuestra(false, {6.0, 6.0}, {2, 150, 2});
  const DatosFranjaT& f = DatosFranja;
  const int W = 1000, H = 1400;
  const auto xJunta = [&](int k) {
    const double s = 1 / EscalaDibujo.EscalaBase, Lt = f.Columnas[1].AX / 2 + 12.0 + f.Columnas[3].AX / 2;
    return static_cast<int>(std::nearbyint(W / 2.0 - (Lt / 2 - (f.Columnas[1].AX / 2 + f.Juntas[static_cast<size_t>(k)].X)) * s));
  };
  const QColor negro(0, 0, 0), azul(0, 0, 160), banda(255, 236, 185), flecha(165, 191, 235);
  int levantadas = 0;
  for (int vista : {0, 1, 3}) {
    SCOPED_TRACE(vista);
    Superficie s(W, H);
    DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
    const int y0 = FondoFranja(s, W / 4 + 3);
    ASSERT_GT(y0, 0);
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    QStringList textos;
    for (const EtiquetaColocada& e : s.Etiquetas()) textos << e.texto;
    for (int k = 1; k <= f.NumeroJuntas; ++k) {
      const int x = xJunta(k);
      EXPECT_EQ(PixelEn(s, x, y0 + 21), negro) << "spring " << k << " stem";
      EXPECT_EQ(PixelEn(s, x + 3, y0 + 24), negro) << "spring " << k << " foot";
      if (vista == 0) continue;
      const double ry = f.Juntas[static_cast<size_t>(k)].Ry;
      EXPECT_EQ(PixelEn(s, x, y0 + 38), azul) << "reaction " << k;
      // The head's base, 3 px from its tip: at the top for a push, at the foot for uplift.
      const bool arriba = PixelEn(s, x + 2, y0 + 33) == azul, abajo = PixelEn(s, x + 2, y0 + 43) == azul;
      EXPECT_EQ(arriba, ry >= 0) << "reaction " << k;
      EXPECT_EQ(abajo, ry < 0) << "reaction " << k;
      levantadas += ry < 0;
      const double factor = vista == 1 ? f.FS : 1.0;
      EXPECT_TRUE(textos.contains(Formato(factor * ry, "0.000"))) << "reaction " << k;
    }
    if (vista == 1) {
      // The shear of each member above its row (150 px under the strip) when positive.
      double vMax = 0;
      for (int k = 1; k <= f.NumeroJuntas; ++k) vMax = std::max(vMax, std::fabs(f.FS * f.Juntas[static_cast<size_t>(k)].V));
      for (int k = 1; k < f.NumeroJuntas; ++k) {
        const double v = f.FS * f.Juntas[static_cast<size_t>(k)].V, alto = std::fabs(v) * 50 / vMax;
        if (alto < 8) continue;
        const int x = xJunta(k) + (xJunta(k + 1) - xJunta(k)) / 4 + 1, y = static_cast<int>(y0 + 150 + (v > 0 ? -alto / 2 : alto / 2));
        EXPECT_EQ(PixelEn(s, x, y), QColor(165, 191, 235)) << "member " << k << " shear " << v;
      }
      EXPECT_TRUE(textos.contains("DIAGRAMA DE CORTES Y MOMENTOS (MAYORADOS)"));
    }
    if (vista == 3) {
      double dMin = 1e9, dMax = -1e9;
      for (int k = 1; k <= f.NumeroJuntas; ++k) {
        dMin = std::min(dMin, f.Juntas[static_cast<size_t>(k)].DY);
        dMax = std::max(dMax, f.Juntas[static_cast<size_t>(k)].DY);
      }
      const double sc = 1 / EscalaDibujo.EscalaBase;
      const int tope = y0 + 225;
      int punteado = 0;
      for (int x = xJunta(1); x < xJunta(f.NumeroJuntas); ++x) punteado += PixelEn(s, x, tope) == QColor(26, 33, 34);
      EXPECT_GT(punteado, (xJunta(f.NumeroJuntas) - xJunta(1)) / 5) << "the dotted reference line";
      for (int k = 1; k <= f.NumeroJuntas; ++k) {
        const JuntaFranja& j = f.Juntas[static_cast<size_t>(k)];
        const int x = xJunta(k) + (k < f.NumeroJuntas ? 3 : -3);
        const double bajada = (j.DY - dMin) / (dMax - dMin) * 0.3 * sc;
        const int y = static_cast<int>(std::nearbyint(tope + bajada + 7));
        EXPECT_TRUE(PixelEn(s, x, y) == banda || PixelEn(s, x - 1, y) == banda) << "band at joint " << k << " row " << y;
        if (j.P != 0) {
          EXPECT_EQ(PixelEn(s, xJunta(k), static_cast<int>(std::nearbyint(tope + bajada)) - 20), flecha)
              << "load on the band at joint " << k;
        }
      }
    }
  }
  EXPECT_GT(levantadas, 0) << "the sample lifts somewhere";

  // The beam's cross-section under the plan: 2.3 times the drawing's scale, its beam BV wide.
  FranjaElasticaDeMuestra(true, {4.0, 5.0}, {60, 90, 50});
  Superficie s(W, H);
  DibujarVistaFranjaElastica(s, 0, DatosGeneralesDiseno);
  const double sc = 1 / EscalaDibujo.EscalaBase;
  // From the bottom up: the base's rows in section (B x 2.3 s wide), then the beam's over them.
  int ancho = 0;
  bool base = false;
  for (int y = H - 1; y > H / 2; --y) {
    int corrida = 0;
    for (int x = 0; x < W; ++x) corrida += PixelEn(s, x, y) == QColor(176, 193, 198);
    if (corrida >= 0.8 * DatosFranja.B * 2.3 * sc) base = true;
    else if (base && corrida > 0) ancho = std::max(ancho, corrida);
    else if (base && ancho > 0) break;
  }
  EXPECT_NEAR(ancho, DatosFranja.BV * 2.3 * sc, 8) << "the beam in section";
}

// The views on elastic soil fit their own way, slab and beam alike: 0.75 of the width to the spans'
// 12 m + 2, here on 1000 x 1400 where the width decides (0.7 x 1400 / (H + B + 2.5) is larger);
// the underside on row 1400 / 3.2 on screen, 0.9 of it off-screen.
TEST_F(GraficoFranja, EncuadreDeLaFranjaElastica) {
  const int W = 1000, H = 1400;
  for (bool viga : {false, true}) {
    FranjaElasticaDeMuestra(viga, {6.0, 6.0}, {2, 150, 2});
    ASSERT_LT(0.75 * W / 14, 0.7 * H / (DatosFranja.H + DatosFranja.B + 2.5));
    for (int16_t modo : {int16_t(0), int16_t(-1)}) {
      SCOPED_TRACE(testing::Message() << (viga ? "beam" : "slab") << (modo ? ", off-screen" : ", on screen"));
      ModoExportacion = modo;
      Superficie s(W, H);
      DibujarVistaFranjaElastica(s, 0, DatosGeneralesDiseno);
      EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 0.75 * W / 14, 1e-9);
      // The elevation's underside: its last outline row, where the white (or the grid) begins.
      int fondo = -1;
      for (int y = FondoFranja(s, W / 4 + 3); y > 0 && y < H; ++y) {
        const QColor c = PixelEn(s, W / 4 + 3, y);
        if (c == QColor(26, 33, 34)) fondo = y;
        else if (std::min({c.red(), c.green(), c.blue()}) > 220) break;
      }
      EXPECT_EQ(fondo, static_cast<int>(std::nearbyint(H * (modo ? 0.9 : 1.0) / 3.2)));
    }
  }
}

namespace {

}  // namespace

// The columns' sizes in the elastic strip's plan, in the window and on pages, at their columns
// (the width's line 0.3 m right of the plan); on the beam strip across the beam band's outline,
// which in the window is shallower than the other size is long, and which a beam wider than its
// columns puts under their sizes along the strip. The beam's section: its whole height's extension
// lines left of the slab.
TEST_F(GraficoFranja, AnchosDeColumnasYAlturaDeLaSeccionElastica) {
  struct Caso {
    bool viga;
    int W, H;
    int16_t modo;
    double BV = 0.4, columna = 0.4;
  };
  for (const Caso& c : {Caso{false, 713, 684, 0}, Caso{false, 1400, 1400, -1}, Caso{true, 713, 684, 0},
                        Caso{true, 1000, 1200, -1}, Caso{true, 1400, 1400, -1}, Caso{true, 713, 684, 0, 0.6, 0.3},
                        Caso{true, 1000, 1200, -1, 0.6, 0.3}}) {
    SCOPED_TRACE(testing::Message() << (c.viga ? "beam " : "slab ") << c.W << " x " << c.H << ", beam " << c.BV
                                    << " on columns " << c.columna);
    FranjaElasticaDeMuestra(c.viga, {4.0, 5.0, 4.0}, {40, 75, 75, 40}, c.BV, c.columna);
    const DatosFranjaT& f = DatosFranja;
    ModoExportacion = c.modo;
    Superficie s(c.W, c.H);
    DibujarVistaFranjaElastica(s, 0, DatosGeneralesDiseno);
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    const double sc = 1 / EscalaDibujo.EscalaBase;
    prueba::AnchosJuntoASusColumnas(s, sc, 0.3 * sc);
    if (!c.viga) continue;
    // The section's whole height: both extension lines 10 to 30 units left of the slab's edge, none
    // from the beam's face at its top.
    const auto viga = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(),
                                   [](const EtiquetaColocada& e) { return e.texto.startsWith(" VIGA: ( "); });
    ASSERT_NE(viga, s.Etiquetas().end());
    const int S = viga->pedido.y() + viga->caja.height() / 2, x0 = c.W / 2;
    const double s2 = 2.3 * sc, E = EscalaDibujo.FactorSimbolo;
    const int borde = static_cast<int>(std::nearbyint(x0 - f.B / 2 * s2 - 10 * E));
    const int cara = static_cast<int>(std::nearbyint(x0 - f.BV / 2 * s2));
    int rojos = 0, fuera = 0;
    for (int y = S - 1; y <= S + 1; ++y) {
      for (int x = borde - 20; x < borde; ++x) rojos += PixelEn(s, x, y) == QColor(255, 0, 0);
      for (int x = borde + 2; x < cara - 2; ++x) fuera += PixelEn(s, x, y) == QColor(255, 0, 0);
    }
    EXPECT_GT(rojos, 15) << "the top extension line left of the slab";
    EXPECT_EQ(fuera, 0) << "nothing red between it and the beam's face";
  }
}

// Joint numbers, switched on: every joint of the analysis gets its pink disc on the underside and
// its number over it in the geometry, diagram and reaction views of both kinds of strip; the
// reinforcement views are the same picture either way; switched off, no disc and no number.
TEST_F(GraficoFranja, NumerosDeJuntasDeLaFranjaElastica) {
  struct Caso {
    const char* nombre;
    bool viga;
    int vista;
    int16_t bandera;
  };
  const Caso casos[] = {
      {"slab geometry", false, 0, -1}, {"slab diagrams", false, 1, -1}, {"slab reactions", false, 3, -1},
      {"beam geometry", true, 0, -1},  {"beam diagrams", true, 1, -1},  {"beam reactions", true, 3, -1},
      {"switched off", false, 0, 0},   {"switched off, beam reactions", true, 3, 0},
  };
  const QColor disco(247, 194, 187);
  const int W = 1000, H = 1400;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FranjaElasticaDeMuestra(c.viga, {6.0, 6.0}, {2, 150, 2});
    const DatosFranjaT& f = DatosFranja;
    ASSERT_GE(f.NumeroJuntas, 3);
    FlagJuntas = c.bandera;
    Superficie s(W, H);
    DibujarVistaFranjaElastica(s, c.vista, DatosGeneralesDiseno);
    FlagJuntas = 0;
    const bool numeros = c.bandera != 0;
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
    const double sc = 1 / EscalaDibujo.EscalaBase, Lt = f.Columnas[1].AX / 2 + 12.0 + f.Columnas[3].AX / 2;
    const auto xJunta = [&](int k) {
      return static_cast<int>(
          std::nearbyint(W / 2.0 - (Lt / 2 - (f.Columnas[1].AX / 2 + f.Juntas[static_cast<size_t>(k)].X)) * sc));
    };
    // The underside: the last row of the elevation's body above the white under it, between two
    // springs (a beam's body has the slab's top inside).
    const int xm = (xJunta(1) + xJunta(2)) / 2;
    int y0 = FondoFranja(s, xm);
    ASSERT_GT(y0, 0);
    while (y0 + 1 < H && PixelEn(s, xm, y0 + 1) != QColor(255, 255, 255)) ++y0;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    for (int k = 1; k <= f.NumeroJuntas; ++k) {
      const int x = xJunta(k);
      // The disc's radius is 3 px: its fill lies either side of the underside.
      EXPECT_EQ(PixelEn(s, x + 1, y0 + 1) == disco && PixelEn(s, x - 1, y0 - 1) == disco, numeros) << "joint " << k;
      // The number, asked for centred on the joint with its bottom 3 px over the underside.
      const QString t = QString::number(k);
      const auto e = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(), [&](const EtiquetaColocada& et) {
        return et.texto == t && std::abs(et.pedido.x() + et.caja.width() / 2 - x) <= 1 &&
               et.pedido.y() + et.caja.height() == y0 - 3;
      });
      ASSERT_EQ(e != s.Etiquetas().end(), numeros) << "number " << k;
      if (numeros) {
        EXPECT_TRUE(e->despejada) << "number " << k;
      }
    }
  }
  for (const bool viga : {false, true}) {
    SCOPED_TRACE(viga ? "beam reinforcement" : "slab reinforcement");
    FranjaElasticaDeMuestra(viga, {6.0, 6.0}, {2, 150, 2});
    Superficie sin(W, H), con(W, H);
    DibujarVistaFranjaElastica(sin, 2, DatosGeneralesDiseno);
    FlagJuntas = -1;
    DibujarVistaFranjaElastica(con, 2, DatosGeneralesDiseno);
    FlagJuntas = 0;
    EXPECT_TRUE(sin.Imagen() == con.Imagen());
  }
}

TEST_F(GraficoFranja, FranjaElasticaSinBalastoNoSeDibujaConNaN) {
  FranjaDeMuestra(false, {4.0, 5.0}, 0.0, 0.0, {60, 90, 50});
  DatosFranja.B = 1.4;
  DatosFranja.H = 0.5;
  DatosFranja.Balasto = 0;
  DatosFranja.Intervalo = 0.5;
  const ResultadoDiseno r = CalcularFranjaElastica(DatosGeneralesDiseno);
  for (int vista = 0; vista < 4; ++vista) {
    Superficie s(900, 700);
    DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
    for (const EtiquetaColocada& e : s.Etiquetas())
      EXPECT_FALSE(e.texto.contains("nan", Qt::CaseInsensitive) || e.texto.contains("inf")) << r.Correcto << " " << e.texto.toStdString();
    // The slab's geometry stops at the grid: no elevation, plan, springs or labels.
    if (vista == 0) {
      EXPECT_TRUE(s.Etiquetas().empty());
      EXPECT_TRUE(s.Obstaculos().empty());
    }
  }
  // The strip with beam keeps its geometry without the modulus.
  DatosFranja.OpcionViga = true;
  Superficie s(900, 700);
  DibujarVistaFranjaElastica(s, 0, DatosGeneralesDiseno);
  EXPECT_FALSE(s.Etiquetas().empty());
}

namespace {

// The row asked for the first label that reads `texto`; -1 when there is none.
int FilaBajoElRotulo(const Superficie& s, const QString& texto) {
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == texto) return e.pedido.y();
  return -1;
}

}  // namespace

// The strip with beam at 1000 x 1400 (nothing closes up): L = 9, Lt = 9.4, s = 830 / 12. In the
// geometry and diagram views the column stubs rise from the base's top through the beam, the
// diagrams give the base's thickness right of the strip and the beam's height left of it, and the
// geometry's section measures the whole height from the beam's face.
TEST_F(GraficoFranja, ColumnasYAlturasDeLaFranjaConViga) {
  FranjaDeMuestra(true);
  const DatosFranjaT& f = DatosFranja;
  const double s = 830.0 / 12.0, Lt = 9.4;
  auto X = [&](double a) { return RedondearPixel(500 + (a - Lt / 2) * s); };
  const std::tuple contorno{26, 33, 34}, rojo{255, 0, 0};
  for (int vista : {0, 1}) {
    SCOPED_TRACE(vista == 0 ? "geometry" : "diagrams");
    Superficie sup(1000, 1400);
    DibujarVistaFranjaRigida(sup, vista, DatosGeneralesDiseno);
    ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, s, 1e-6);
    // The underside from the span lengths' row: 20 units under it in the geometry, 45 in the diagrams.
    const int y0 = FilaBajoElRotulo(sup, QStringLiteral("4.00")) - (vista == 0 ? 21 : 46);
    ASSERT_GT(y0, 0);
    auto color = [&](int x, int y) {
      const QColor c = PixelEn(sup, x, y);
      return std::tuple{c.red(), c.green(), c.blue()};
    };
    // Axis 2 at 4.2 m, its column 0.4 wide: its left face crosses the beam over the base.
    const int dentroViga = RedondearPixel(y0 - (f.H + f.HV) / 2 * s);
    EXPECT_EQ(color(X(4.0), dentroViga), contorno) << "the stub's face inside the beam";
    EXPECT_EQ(color(X(4.4), dentroViga), contorno) << "its other face";
    // The heights: H right of the strip, HV left of it, each level with its own middle.
    bool h = false, hv = false;
    for (const EtiquetaColocada& e : sup.Etiquetas()) {
      if (e.angulo != 0) continue;
      const int medio = e.caja.center().y();
      if (e.texto == Formato(f.H, "0.00") && e.caja.left() > X(Lt) && std::abs(medio - (y0 - f.H / 2 * s)) <= 2) h = true;
      if (e.texto == Formato(f.HV, "0.00") && e.caja.right() < X(0) && std::abs(medio - (y0 - f.HV / 2 * s)) <= 2) hv = true;
    }
    EXPECT_TRUE(h) << "the base's thickness right of the strip";
    EXPECT_TRUE(hv) << "the beam's height left of the strip";
    if (vista == 0) {
      // The section 100 units under the plan at 1.8 s: the top extension line of its height runs
      // from 10 units left of the beam's face out past the dimension line.
      const int Q = y0 + 80, fondoPlan = RedondearPixel(Q + f.B * s), S = fondoPlan + 100;
      const double s2 = 1.8 * s;
      const int xBeam = RedondearPixel(500 - f.BV / 2 * s2 - 10), xBase = RedondearPixel(500 - f.B / 2 * s2 - 10);
      EXPECT_EQ(color((xBeam + xBase) / 2, S), rojo) << "the extension line over the base's top";
      EXPECT_EQ(color(xBeam - 1, S), rojo) << "starting at the beam's face";
      // The drawn length a pixel under its line, 20 units under the plan.
      bool largo = false;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        largo = largo || (e.texto == Formato(Lt, "0.00") && e.pedido.y() == fondoPlan + 20 + 1);
      EXPECT_TRUE(largo) << "the drawn length under its line";
    }
  }
}

// The rigid strip's columns' sizes in its plan, in the window (229 x 680 at every screen, where the
// plan is shallower than the other size is long; also zoomed), at 713 x 684 and on a page, at their
// columns (the width's line 20 units right of the plan); with a beam across the beam band's
// outline, also where the beam is wider than its columns.
TEST_F(GraficoFranja, AnchosDeColumnasEnLaPlantaRigida) {
  struct Caso {
    bool viga;
    QSize tam;
    double BV = 0.4, columna = 0.4, zoom = 1.0;
  };
  for (const Caso& c : {Caso{false, {229, 680}}, Caso{false, {713, 684}}, Caso{false, {1000, 1400}},
                        Caso{true, {229, 680}}, Caso{true, {713, 684}}, Caso{true, {1000, 1400}},
                        Caso{true, {229, 680}, 0.6, 0.3}, Caso{true, {713, 684}, 0.6, 0.3},
                        Caso{true, {229, 680}, 0.4, 0.4, 1.5}, Caso{true, {229, 680}, 0.4, 0.4, 2.0},
                        Caso{true, {229, 680}, 0.6, 0.3, 1.5}, Caso{true, {229, 680}, 0.6, 0.3, 2.0},
                        Caso{false, {229, 680}, 0.4, 0.4, 1.5}, Caso{false, {229, 680}, 0.4, 0.4, 2.0}}) {
    SCOPED_TRACE(testing::Message() << (c.viga ? "beam " : "slab ") << c.tam.width() << " x " << c.tam.height()
                                    << ", beam " << c.BV << " on columns " << c.columna << ", zoom " << c.zoom);
    FranjaDeMuestra(c.viga, {4.0, 5.0, 4.0}, 0.0, 0.0, {40, 75, 75, 40}, c.BV, c.columna);
    ModoExportacion = c.tam.width() < 1000 ? 0 : -1;
    Superficie s(c.tam.width(), c.tam.height());
    // A zoomed drawing enlarges the one at zoom 1, which sets the scale.
    FactorZoom = 1.0;
    DibujarVistaFranjaRigida(s, 0, DatosGeneralesDiseno);
    if (c.zoom != 1.0) {
      FactorZoom = c.zoom;
      DibujarVistaFranjaRigida(s, 0, DatosGeneralesDiseno);
    }
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, c.zoom);
    prueba::AnchosJuntoASusColumnas(s, c.zoom / EscalaDibujo.EscalaBase, 20 * c.zoom);
  }
}

// The diagrams write each span's end shears as the analysis stores them, the positive ones, upwards
// beside their axes: the start's left of axis i under the shear's line, the end's right of axis i+1
// over it; the title's first line 270 units under the shear's line, its second 20 under that.
TEST_F(GraficoFranja, CortantesExtremosYTituloDeLosDiagramas) {
  for (bool viga : {false, true}) {
    SCOPED_TRACE(viga ? "beam" : "slab");
    FranjaDeMuestra(viga);
    const DatosFranjaT& f = DatosFranja;
    Superficie sup(1000, 1400);
    DibujarVistaFranjaRigida(sup, 1, DatosGeneralesDiseno);
    const double s = viga ? 830.0 / 12.0 : 800.0 / 11.0, Lt = 9.4;
    ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, s, 1e-6);
    auto X = [&](double a) { return RedondearPixel(500 + (a - Lt / 2) * s); };
    const int y0 = FilaBajoElRotulo(sup, QStringLiteral("4.00")) - 46, base = y0 + 160;
    int escritos = 0;
    for (int i = 1; i <= f.NT; ++i) {
      const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
      const double ejeI = 0.2 + (i == 1 ? 0.0 : 4.0), ejeJ = ejeI + f.LT[static_cast<size_t>(i)];
      for (const auto& [valor, inicio] : {std::pair{t.VuI, true}, std::pair{t.VuJ, false}}) {
        if (!(valor > 0)) continue;
        // The end's label is the diagram's value there, the opposite of the support's push stored.
        const QString texto = Formato(inicio ? valor : -valor, "0.000");
        bool hallado = false;
        for (const EtiquetaColocada& e : sup.Etiquetas()) {
          if (e.texto != texto || e.angulo != 90) continue;
          hallado = hallado || (inicio ? e.caja.right() <= X(ejeI) && e.caja.top() > base
                                       : e.caja.left() >= X(ejeJ) && e.caja.bottom() < base);
        }
        EXPECT_TRUE(hallado) << "span " << i << (inicio ? " start " : " end ") << valor;
        ++escritos;
      }
    }
    EXPECT_GE(escritos, 3) << "the sample's spans carry positive end shears";
    // The soil reaction's right value centred 2 units under the underside past half its ordinate.
    {
      double wMax = 0;
      for (int i = 1; i <= f.NT; ++i)
        wMax = std::max({wMax, std::fabs(FE::CargaW1[static_cast<size_t>(i)]), std::fabs(FE::CargaW2[static_cast<size_t>(i)])});
      const double wJ = FE::CargaW2[static_cast<size_t>(f.NT)];
      bool derecha = false;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto.startsWith("WU = " + Formato(wJ, "0.00")) && e.pedido.x() > X(9.2))
          derecha = e.pedido.y() == RedondearPixel(y0 + 2 + wJ / 2 * 35 / wMax - e.caja.height() / 2.0);
      EXPECT_TRUE(derecha) << "the right end's soil reaction";
    }
    // The dash-dot axis lines in the outline colour, from 55 units under the strip down to 115
    // under the shear's line past the moment's reach of 60.
    for (const double a : {0.2, 4.2, 9.2}) {
      const int x = X(a);
      int arriba = INT_MAX, abajo = INT_MIN, oscuros = 0;
      for (const ObstaculoEtiqueta& o : sup.Obstaculos()) {
        if (o.linea.x1() != x || o.linea.x2() != x || std::min(o.linea.y1(), o.linea.y2()) < y0 + 55) continue;
        arriba = std::min(arriba, static_cast<int>(std::min(o.linea.y1(), o.linea.y2())));
        abajo = std::max(abajo, static_cast<int>(std::max(o.linea.y1(), o.linea.y2())));
      }
      ASSERT_NE(arriba, INT_MAX) << "axis at " << a;
      for (int y = arriba; y <= abajo; ++y) oscuros += PixelEn(sup, x, y) == QColor(26, 33, 34);
      EXPECT_GT(oscuros, (abajo - arriba) / 3) << "axis at " << a;
      EXPECT_EQ(abajo, base + 115 + 60 - 1) << "axis at " << a << ": its last pixel";
    }
    int titulo = -1, vista = -1;
    for (const EtiquetaColocada& e : sup.Etiquetas()) {
      if (e.texto == QStringLiteral("FRANJA EJE A ( FR-1 )")) titulo = e.pedido.y();
      if (e.texto == QStringLiteral("DIAGRAMA DE CORTES Y MOMENTOS (MAYORADOS)")) vista = e.pedido.y();
    }
    EXPECT_EQ(titulo, base + 270);
    EXPECT_EQ(vista, base + 290);
    // The shear runs over the overhangs too, from nothing at the footing's free ends: at each end
    // axis it jumps by the column's load from the overhang's soil (FR-1: −8.388 tf left of axis 1
    // under the 0.20 m overhang, +84.612 right of it; PU = 93.000), as the statics has it.
    double vMax = 0;
    for (int i = 1; i <= f.NT; ++i)
      vMax = std::max({vMax, std::fabs(f.Miembros[static_cast<size_t>(i)].VuI), std::fabs(f.Miembros[static_cast<size_t>(i)].VuJ)});
    const double w1 = FE::CargaW1[1], w2 = FE::CargaW2[static_cast<size_t>(f.NT)];
    const double k = (w2 - w1) / f.SumaLT;
    // The overhangs' soil at the end axes: the column's load less the shear inside the span.
    const double antes = 0.2 * (w1 - k * 0.1), despues = 0.2 * (w2 + k * 0.1);
    EXPECT_NEAR(f.Miembros[1].VuI + antes, 1.55 * f.Columnas[1].P, 1e-9);
    EXPECT_NEAR(f.Miembros[static_cast<size_t>(f.NT)].VuJ + despues, 1.55 * f.Columnas[3].P, 1e-9);
    for (const bool final : {false, true}) {
      SCOPED_TRACE(final ? "last overhang" : "first overhang");
      // 0.15 m in from the free end: negative shear stands over the line, positive hangs below it.
      const double wEje = final ? w2 : w1, wBorde = final ? w2 + k * 0.2 : w1 - k * 0.2;
      const double v = SolicitacionVoladizo(wBorde, wEje, 0.2, 0.15, final).V;
      EXPECT_EQ(v > 0.0, final);
      const int alto = static_cast<int>(std::fabs(v) * 60.0 / vMax) - 1, x = X(final ? Lt - 0.15 : 0.15);
      ASSERT_GE(alto, 1);
      int pintados = 0;
      for (int r = 1; r <= alto; ++r) pintados += PixelEn(sup, x, final ? base + r : base - r) != QColor(Qt::white);
      EXPECT_EQ(pintados, alto) << alto << " rows from the line at column " << x;
    }
  }
}

// The slab strip's bottom-layer bars by a cantilever (no column on an end axis): the bar over the
// next column reaches out over the cantilever to the end axis less the cover, one pixel wide, and
// turns up there, at 1000 x 1400 where s = 800 / 11 and Lt = 9.4 at the extents. The bottom layer's
// steel stands a unit under the bars' row, the last axis's a pixel under it at every zoom.
TEST_F(GraficoFranja, BarrasInferioresDeLaLosaConVoladizo) {
  const double s = 800.0 / 11.0, Lt = 9.4, d8 = 0.05;
  struct Caso {
    const char* que;
    size_t sinColumna;
    double barra, gancho;  // m from the left end
  };
  for (const Caso& c : {Caso{"cantilever at the left", 1, 1.5, 0.2 + d8}, Caso{"cantilever at the right", 3, 8.0, 9.2 - d8}}) {
    for (const double zoom : {1.0, 2.0}) {
      SCOPED_TRACE(testing::Message() << c.que << ", zoom " << zoom);
      FranjaDeMuestra(false);
      ASSERT_DOUBLE_EQ(DatosGeneralesDiseno.D8, d8);
      DatosFranja.Columnas[c.sinColumna].Opcion = false;
      DatosFranja.Columnas[c.sinColumna].P = 0;
      const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno);
      ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
      Superficie sup(1000, 1400);
      FactorZoom = 1.0;
      DibujarRefuerzoLosa(sup, DatosGeneralesDiseno);
      ASSERT_NEAR(1.0 / EscalaDibujo.EscalaBase, s, 1e-6);
      if (zoom != 1.0) {
        FactorZoom = zoom;
        DibujarRefuerzoLosa(sup, DatosGeneralesDiseno);
      }
      const double E = EscalaDibujo.FactorSimbolo;
      ASSERT_DOUBLE_EQ(E, zoom);
      auto X = [&](double a) { return RedondearPixel(500 + (a - Lt / 2) * s * zoom); };
      int fila = -1;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto == QStringLiteral("REFUERZO en X"))
          fila = RedondearPixel(e.pedido.y() + e.caja.height() / 2.0) + RedondearPixel(40 * E);
      ASSERT_GT(fila, 0);
      ASSERT_LT(fila, sup.ScaleHeight() - 1);
      auto negro = [&](int x, int y) {
        return x >= 0 && x < sup.ScaleWidth() && QColor(sup.Imagen().pixel(x, y)) == QColor(0, 0, 0);
      };
      // Four pixels in a row: a bar, not the dotted base line under it.
      const int x = X(c.barra);
      EXPECT_TRUE(negro(x, fila) && negro(x + 1, fila) && negro(x + 2, fila) && negro(x + 3, fila)) << "the bar over the cantilever";
      EXPECT_FALSE(negro(x, fila + 1) || negro(x, fila - 1)) << "one pixel wide";
      if (zoom == 1.0) {
        EXPECT_TRUE(negro(X(c.gancho), fila - 7)) << "its hook turned up at the cover";
      }
      // The bottom layer's steel asked for under its row: the last axis's, when it has a column, a
      // pixel under it, the others a unit.
      std::vector<const EtiquetaColocada*> rotulos;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto.endsWith(QStringLiteral(" cm2/m")) && e.pedido.y() > fila && e.pedido.y() <= fila + 4 * E)
          rotulos.push_back(&e);
      ASSERT_GE(rotulos.size(), 2u);
      std::sort(rotulos.begin(), rotulos.end(), [](auto a, auto b) { return a->pedido.x() < b->pedido.x(); });
      for (const EtiquetaColocada* e : rotulos) {
        const bool ultimo = e == rotulos.back() && c.sinColumna != 3;
        EXPECT_EQ(e->pedido.y(), ultimo ? fila + 1 : RedondearPixel(fila + E))
            << e->texto.toStdString() << (ultimo ? " on the last axis" : "");
      }
      EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << RevisarEtiquetas(sup).join('\n').toStdString();
    }
  }
}

// The load arrows zoomed 1.5 times: a slab strip's shaft stays 3 pixels either side of its axis,
// a beam's grows to round(4.5) = 4. Looked for on axis 2 from its circle: across the shaft, from
// 9 to 34 units under the circle's centre less its name's height, its two outline pixels.
TEST_F(GraficoFranja, AstilDeLasFlechasDeCargaAlAcercar) {
  struct Caso {
    bool viga;
    int ancho;  // pixels from one outline to the other
  };
  for (const Caso& c : {Caso{false, 6}, Caso{true, 8}}) {
    SCOPED_TRACE(c.viga ? "beam" : "slab");
    FranjaDeMuestra(c.viga);
    for (int vista = 0; vista < 3; ++vista) {
      Superficie sup(1000, 1400);
      // The letters and symbols follow the zoom from the view's last drawing at its extents.
      FactorZoom = 1.0;
      DibujarVistaFranjaRigida(sup, vista, DatosGeneralesDiseno);
      FactorZoom = 1.5;
      DibujarVistaFranjaRigida(sup, vista, DatosGeneralesDiseno);
      const double E = EscalaDibujo.FactorSimbolo;
      ASSERT_NEAR(E, 1.5, 1e-9);
      QRect nombre;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto == QStringLiteral("2")) nombre = e.caja;
      ASSERT_FALSE(nombre.isEmpty()) << vista;
      const int medio = RedondearPixel(nombre.center().y() + nombre.height() + 21.5 * E);
      std::vector<int> bordes;
      for (int x = nombre.left() - 12; x <= nombre.right() + 12; ++x)
        if (PixelEn(sup, x, medio) == QColor(26, 33, 34)) bordes.push_back(x);
      ASSERT_EQ(bordes.size(), 2u) << "view " << vista;
      EXPECT_EQ(bordes[1] - bordes[0], c.ancho) << "view " << vista;
    }
  }
}

// The elastic strip's views by their own measures, on a tall surface where nothing closes up (one
// symbol unit a pixel, the underside on row 0.9 x 1400 / 3.2 off-screen): the title line bold at
// 10 points and the view's name at 9; the reinforcement views' captions of the X and Y steel; the
// diagrams' shear row 150 px under the underside (170 with a beam) with the moment row 130 px
// under it, the largest value 50 px (60) from its row; the slab's transverse section 220 px under
// the underside and twice as deep as the slab; the beam's section at 2.3 times the drawing's scale.
TEST_F(GraficoFranja, VistasElasticasEnSusMedidas) {
  const int W = 1000, H = 1400, y0 = static_cast<int>(std::nearbyint(H * 0.9 / 3.2));
  const QColor azul(0, 0, 255), rojo(255, 0, 0), corte(165, 191, 235), panel(204, 215, 217);
  const auto etiqueta = [](const Superficie& s, const QString& t) {
    return std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(), [&](const EtiquetaColocada& e) { return e.texto == t; });
  };
  for (const bool viga : {false, true}) {
    FranjaElasticaDeMuestra(viga, {6.0, 6.0}, {2, 150, 2});
    const DatosFranjaT& f = DatosFranja;
    for (int vista = 0; vista < 4; ++vista) {
      SCOPED_TRACE(testing::Message() << (viga ? "beam" : "slab") << " view " << vista);
      Superficie s(W, H);
      DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
      ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
      const double sc = 1 / EscalaDibujo.EscalaBase;
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
      Superficie medida(10, 10);
      medida.FijarFontName(QStringLiteral("Tahoma"));
      const QString primera = f.Titulo + " ( " + f.Nombre + " )";
      const auto titulo = etiqueta(s, primera);
      ASSERT_NE(titulo, s.Etiquetas().end());
      medida.FijarFontSize(10);
      medida.FijarFontBold(true);
      EXPECT_EQ(titulo->caja.width(), medida.TextWidth(primera)) << "the title line is bold";
      medida.FijarFontBold(false);
      const QString nombres[] = {viga ? "GEOMETRÍA DE LA VIGA Y LOSA" : "GEOMETRÍA DE LA LOSA",
                                 "DIAGRAMA DE CORTES Y MOMENTOS (MAYORADOS)", "REFUERZO METÁLICO EN LA BASE",
                                 "REACCIONES EN TONELADAS Y DESPLAZAMIENTOS EN LOS RESORTES EN METROS"};
      const auto nombre = etiqueta(s, nombres[vista]);
      ASSERT_NE(nombre, s.Etiquetas().end());
      medida.FijarFontSize(9);
      EXPECT_EQ(nombre->caja.width(), medida.TextWidth(nombres[vista])) << "the view's name at 9 points";
      if (vista == 3) {
        // The displacements' row 100 px under the underside, the title 200 and 220 px under it: the
        // band, 0.3 m of the drawing deep at most from 140 px under that row, stays clear above it.
        const int yD = y0 + 100;
        ASSERT_LT(yD + 140 + 0.3 * sc, yD + 200);
        EXPECT_EQ(titulo->pedido.y(), yD + 200);
        EXPECT_EQ(nombre->pedido.y(), yD + 220);
      }
      EXPECT_EQ(etiqueta(s, "Refuerzo Dirección X") != s.Etiquetas().end(), vista == 2);
      EXPECT_EQ(etiqueta(s, "Refuerzo Dirección Y") != s.Etiquetas().end(), vista == 2 && !viga);
      // The beam's size: spaced inside its brackets in the geometry, close in the reinforcement.
      EXPECT_EQ(etiqueta(s, " VIGA: ( 0.40 x 0.90 )") != s.Etiquetas().end(), viga && vista == 0);
      EXPECT_EQ(etiqueta(s, " VIGA: (0.40 x 0.90)") != s.Etiquetas().end(), viga && vista == 2);
      const int xa1 = static_cast<int>(std::nearbyint(W / 2.0 - 6.0 * sc));
      const int xc = xa1 + static_cast<int>(1.5 * sc);  // a quarter of the first span
      const auto fila = [](double v) { return static_cast<int>(std::nearbyint(v)); };
      // The axis circles 45 px over the column tops, 8 px wider than half the name; the moment's
      // label of the column asked for with its bottom 13 px over the top (15 with a beam).
      const double alto = viga ? f.HV : f.H, tope = y0 - (alto + 0.5) * sc;
      const auto eje = etiqueta(s, "2");
      ASSERT_NE(eje, s.Etiquetas().end());
      const int h = eje->caja.height(), centro = fila(tope - h - 45);
      EXPECT_EQ(eje->pedido.y(), fila(centro - h / 2.0)) << "the axis name in its circle";
      const int xe = static_cast<int>(std::nearbyint(W / 2.0));
      EXPECT_EQ(PixelEn(s, xe, centro - (h + 1) / 2 - 6), QColor(255, 244, 214)) << "inside the circle";
      EXPECT_NE(PixelEn(s, xe, centro - (h + 1) / 2 - 10), QColor(255, 244, 214)) << "outside its 8 px";
      if (vista != 1 && vista != 2) {
        const auto momento = etiqueta(s, "M = 3.000 tf-m");
        ASSERT_NE(momento, s.Etiquetas().end());
        EXPECT_EQ(momento->pedido.y() + momento->caja.height(), fila(tope - (viga ? 15 : 13)));
      }
      // A beam's views give its height left of the strip and the slab's right of it.
      if (viga && vista != 2) {
        // The column stubs stand on the beam: the middle column's face does not cross it.
        EXPECT_EQ(PixelEn(s, fila(xe - f.Columnas[2].AX / 2 * sc), fila(y0 - (f.H + f.HV) / 2 * sc)), QColor(176, 193, 198))
            << "the beam under the middle column";
      }
      if (viga) {
        const auto altoViga = etiqueta(s, "0.90"), losa = etiqueta(s, "0.50");
        ASSERT_NE(altoViga, s.Etiquetas().end());
        ASSERT_NE(losa, s.Etiquetas().end());
        EXPECT_LT(altoViga->pedido.x() + altoViga->caja.width(), xa1 - 20) << "the beam's height";
        EXPECT_GT(losa->pedido.x(), W - xa1 + 20) << "the slab's thickness";
      }
      // The span chain through the column stubs of the diagrams and reactions: dark, its heads
      // dark red with a beam.
      if (vista == 1 || vista == 3) {
        const int yd = fila(y0 - (alto + 0.25) * sc);
        EXPECT_EQ(PixelEn(s, xc, yd), QColor(26, 33, 34)) << "the chain's line";
        EXPECT_EQ(PixelEn(s, xa1 + 3, yd), viga ? QColor(60, 0, 0) : QColor(26, 33, 34)) << "the chain's head";
      }
      // The beam's section 100 px under the plan (80 under the underside): its size 9 px right of the
      // beam's top, the beam's width and the base's written over their lines 20 and 40 px under it.
      if (vista == 0 && viga) {
        const int fondoPlan = fila(y0 + 80 + f.B * sc), arribaSec = fondoPlan + 100;
        const double s2 = 2.3 * sc;
        const int pie = fila(arribaSec + f.HV * s2);
        const auto tam = etiqueta(s, " VIGA: ( 0.40 x 0.90 )");
        ASSERT_NE(tam, s.Etiquetas().end());
        EXPECT_EQ(tam->pedido.x(), fila(W / 2.0 + f.BV / 2 * s2 + 5) + 4);
        for (const auto& [ancho, k] : {std::pair{f.BV, 20}, std::pair{f.B, 40}}) {
          bool sobre = false;
          for (const EtiquetaColocada& e : s.Etiquetas())
            sobre = sobre || (e.texto == Formato(ancho, "0.00") && e.pedido.y() == pie + k - 14);
          EXPECT_TRUE(sobre) << "the width " << ancho << " over its line";
        }
      }
      // The slab's plan one metre and 40 px under the underside, its title 60 px under the plan.
      if (vista == 0 && !viga) {
        const int plan = fila(y0 + sc + 40), fondo = fila(plan + f.B * sc);
        EXPECT_EQ(titulo->pedido.y(), fila(fondo + 60)) << "the title under the plan";
        EXPECT_EQ(PixelEn(s, xc, plan + 4), QColor(176, 193, 198)) << "the plan's top";
        // The middle column's sizes: AX a pixel under its section, AY just right of it.
        const double seccionX = f.Columnas[2].AX / 2 * sc, seccionY = fila(plan + (f.B + f.Columnas[2].AY) / 2 * sc);
        bool ax = false, ay = false;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.texto != Formato(f.Columnas[2].AX, "0.00")) continue;
          ax = ax || (e.angulo == 0 && e.pedido.y() == seccionY + 1 && std::abs(e.pedido.x() + e.caja.width() / 2 - xe) <= 1);
          ay = ay || (e.angulo == 90 && e.pedido.x() == fila(xe + seccionX));
        }
        EXPECT_TRUE(ax && ay) << "the column's sizes in plan";
        EXPECT_NE(PixelEn(s, xc, plan - 3), QColor(176, 193, 198));
      }
      if (vista == 1) {
        const int filaV = y0 + (viga ? 170 : 150), filaM = filaV + 130;
        EXPECT_EQ(PixelEn(s, xa1 + 2, filaV), azul) << "the shear's row";
        EXPECT_EQ(PixelEn(s, xa1 + 2, filaM), rojo) << "the moment's row";
        // The member of the largest shear reaches 50 (60) px from its row, above it when positive.
        int kMax = 1;
        for (int k = 1; k < f.NumeroJuntas; ++k)
          if (std::fabs(f.Juntas[static_cast<size_t>(k)].V) > std::fabs(f.Juntas[static_cast<size_t>(kMax)].V)) kMax = k;
        double vMax = 0;
        for (int k = 1; k <= f.NumeroJuntas; ++k) vMax = std::max(vMax, std::fabs(f.Juntas[static_cast<size_t>(k)].V));
        const double largo = std::fabs(f.Juntas[static_cast<size_t>(kMax)].V) / vMax * (viga ? 60 : 50);
        const int signo = f.Juntas[static_cast<size_t>(kMax)].V > 0 ? -1 : 1;
        const int x = static_cast<int>(std::nearbyint(
            W / 2.0 - (6.0 - (3 * f.Juntas[static_cast<size_t>(kMax)].X + f.Juntas[static_cast<size_t>(kMax) + 1].X) / 4) * sc));
        EXPECT_EQ(PixelEn(s, x, static_cast<int>(filaV + signo * (largo - 3))), corte) << "inside the largest shear";
        EXPECT_NE(PixelEn(s, x, static_cast<int>(filaV + signo * (largo + 3))), corte) << "past the largest shear";
        // Each span's largest moment as the analysis found it, and every support moment that shows
        // in two decimals, hogging or sagging, factored and signed as drawn.
        for (int i = 1; i <= f.NT; ++i) {
          const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
          if (t.MMax >= 0.005) {
            EXPECT_NE(etiqueta(s, Formato(f.FS * t.MMax, "0.000")), s.Etiquetas().end()) << "span " << i;
          }
        }
        for (int j = 1; j <= f.NT + 1; ++j) {
          const double mj = j <= f.NT ? f.Miembros[static_cast<size_t>(j)].MuI : f.Miembros[static_cast<size_t>(f.NT)].MuJ;
          if (RedondearPar(mj, 2) != 0.0) {
            EXPECT_NE(etiqueta(s, Formato(-f.FS * mj, "0.000")), s.Etiquetas().end()) << "support " << j;
          }
        }
      }
      if (vista == 2 && !viga) {
        const int arriba = y0 + 220, abajo = static_cast<int>(std::nearbyint(arriba + 2 * f.H * sc));
        EXPECT_EQ(PixelEn(s, xc, arriba + 2), panel) << "the section's top";
        EXPECT_EQ(PixelEn(s, xc, abajo - 2), panel) << "the section's foot, 2 H under its top";
        EXPECT_NE(PixelEn(s, xc, arriba - 3), panel);
        EXPECT_NE(PixelEn(s, xc, abajo + 3), panel);
        // The compression steel of each span between two columns, 2 pixels over the support bars.
        for (int i = 1; i <= f.NT; ++i) {
          const double porMetro = std::max(f.Miembros[static_cast<size_t>(i)].AsCT / f.B, 0.002 * f.D * 10000);
          const int medio = static_cast<int>(std::nearbyint(W / 2.0 - (6.0 - 6.0 * (i - 1) - 3.0) * sc));
          bool sobreApoyos = false;
          for (const EtiquetaColocada& e : s.Etiquetas())
            sobreApoyos = sobreApoyos || (e.texto == Formato(porMetro, "0.00") + " cm2/m" &&
                                          e.pedido.y() + e.caja.height() == y0 + 158 &&
                                          std::abs(e.pedido.x() + e.caja.width() / 2 - medio) <= 1);
          EXPECT_TRUE(sobreApoyos) << "span " << i << ": the compression steel";
        }
        // Under each column the band's steel ends a pixel over the row 20 px under the section, or,
        // on a band narrower than the label, under the band's width; the last band's width centred
        // on the band.
        const double fondoSec = arriba + 2 * f.H * sc, d8 = DatosGeneralesDiseno.D8;
        for (size_t j = 1; j <= 3; ++j) {
          const ColumnaFranja& col = f.Columnas[j];
          const QString acero = Formato(std::max(col.Asy / col.B, col.AsMin), "0.00") + " cm2/m";
          bool entre = false;
          for (const EtiquetaColocada& e : s.Etiquetas())
            entre = entre || (e.texto == acero && (col.B * sc + 3 >= e.caja.width() + 4
                                                       ? e.pedido.y() == fila(fondoSec + 20 - e.caja.height() - 1)
                                                       : e.pedido.y() > fila(fondoSec + 25)));
          EXPECT_TRUE(entre) << "axis " << j << " " << acero.toStdString();
        }
        const double medioUltima = 12.4 - d8 - f.Columnas[3].B / 2;
        bool anchoUltima = false;
        for (const EtiquetaColocada& e : s.Etiquetas())
          anchoUltima = anchoUltima || (e.texto == Formato(f.Columnas[3].B, "0.00") &&
                                        e.pedido.x() == fila(fila(W / 2.0 - (6.2 - medioUltima) * sc) - e.caja.width() / 2.0));
        EXPECT_TRUE(anchoUltima) << "the last band's width";
        // Half the minimum steel at mid-span, with its leading blank.
        EXPECT_NE(etiqueta(s, " " + Formato(0.002 * f.D * 10000 / 2, "0.00") + " cm2/m"), s.Etiquetas().end());
      }
      if (vista == 2) {
        // The steel's captions end 0.1 m left of the strip.
        for (const char* t : {"Refuerzo Dirección X", "Refuerzo Dirección Y"}) {
          const auto r = etiqueta(s, QString::fromUtf8(t));
          if (r == s.Etiquetas().end()) continue;
          EXPECT_NEAR(r->pedido.x() + r->caja.width(), fila(W / 2.0 - (6.2 + 0.1) * sc), 1) << t;
        }
        // The axis lines dash-dot in the outline colour.
        int oscuros = 0;
        for (int y = y0 + 40; y < y0 + 200; ++y) oscuros += PixelEn(s, xa1, y) == QColor(26, 33, 34);
        EXPECT_GT(oscuros, 40) << "the first axis's line";
      }
      if (vista == 2 && viga) {
        // The section's widest rows, under the bar schedules: the base, B x 2.3 s.
        int ancho = 0;
        for (int y = y0 + 260; y < H; ++y) {
          int corrida = 0, mayor = 0;
          for (int x = 0; x < W; ++x) {
            corrida = PixelEn(s, x, y) == panel ? corrida + 1 : 0;
            mayor = std::max(mayor, corrida);
          }
          ancho = std::max(ancho, mayor);
        }
        EXPECT_NEAR(ancho, f.B * 2.3 * sc, 3) << "the beam's section at 2.3 times";
      }
    }
  }
}

// The support bars of the elastic strip's reinforcement views (slab and beam alike), one rule per
// axis: with every column, a quarter of the span at each end axis and of both spans at an inner
// one; two spans with a column on the middle axis only, one bar from cover to cover; three spans
// with no column on the first axis, its bar runs from the cover a quarter into the second span.
// A bar is a run of black pixels on its row 160 px under the strip (the dotted line has gaps).
TEST_F(GraficoFranja, BarrasDeApoyoDeLaFranjaElastica) {
  struct Caso {
    const char* nombre;
    std::vector<double> luces;
    std::vector<bool> columnas;
    std::vector<std::pair<double, bool>> estaciones;  // metres from axis 1, a bar there
  };
  const Caso casos[] = {
      {"every column", {6.0, 6.0}, {true, true, true}, {{1.0, true}, {2.0, false}, {4.7, true}, {6.0, true}, {9.0, false}}},
      {"middle column only", {6.0, 6.0}, {false, true, false}, {{1.0, true}, {3.0, true}, {11.0, true}}},
      {"no first column", {4.0, 4.0, 4.0}, {false, true, true, true}, {{1.0, true}, {3.5, true}, {4.9, true}, {5.5, false}}},
  };
  const int W = 1000, H = 1400, y0 = static_cast<int>(std::nearbyint(H * 0.9 / 3.2));
  for (const bool viga : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << (viga ? "beam, " : "slab, ") << c.nombre);
      std::vector<double> cargas(c.luces.size() + 1, 60.0);
      FranjaElasticaDeMuestra(viga, c.luces, cargas);
      for (size_t j = 0; j < c.columnas.size(); ++j) DatosFranja.Columnas[j + 1].Opcion = c.columnas[j];
      Superficie s(W, H);
      DibujarVistaFranjaElastica(s, 2, DatosGeneralesDiseno);
      ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
      const double sc = 1 / EscalaDibujo.EscalaBase, L = std::accumulate(c.luces.begin(), c.luces.end(), 0.0);
      const int y = y0 + 160;
      for (const auto& [estacion, barra] : c.estaciones) {
        const int x = static_cast<int>(std::nearbyint(W / 2.0 - (L / 2 - estacion) * sc));
        const bool negro = PixelEn(s, x, y) == QColor(0, 0, 0) && PixelEn(s, x + 1, y) == QColor(0, 0, 0) &&
                           PixelEn(s, x + 2, y) == QColor(0, 0, 0);
        EXPECT_EQ(negro, barra) << estacion << " m from axis 1";
      }
    }
  }
}

// The elastic strip's diagrams where they stand, slab and beam, on 1000 x 1400 off-screen (one
// symbol unit a pixel): the dash-dot axis lines, in the outline colour, from 73 units under the
// strip to 140 (125 with a beam) under the shear's row past the moment's reach of 50 (60); the
// dotted line to each span's largest moment reaching it (stopping 20 short with a beam), the value
// 2 over the point; the slab's support moments 2 under the diagram's end; "VU (tf)" and "Mu (tf·m)"
// ending 15 left of the strip, "Progresiva (m)" 8 left of 0.1 m before it.
TEST_F(GraficoFranja, DiagramasElasticosEnSusMedidas) {
  const int W = 1000, H = 1400, y0 = static_cast<int>(std::nearbyint(H * 0.9 / 3.2));
  const QColor oscuro(26, 33, 34);
  const auto fila = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  for (const bool viga : {false, true}) {
    SCOPED_TRACE(viga ? "beam" : "slab");
    FranjaElasticaDeMuestra(viga, {6.0, 6.0}, {2, 150, 2});
    const DatosFranjaT& f = DatosFranja;
    Superficie s(W, H);
    DibujarVistaFranjaElastica(s, 1, DatosGeneralesDiseno);
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    const double sc = 1 / EscalaDibujo.EscalaBase, Lt = f.Columnas[1].AX / 2 + 12.0 + f.Columnas[3].AX / 2;
    const auto X = [&](double d) { return fila(W / 2.0 - (Lt / 2 - d) * sc); };
    const auto eje = [&](int j) { return f.Columnas[1].AX / 2 + 6.0 * (j - 1); };
    const int filaV = y0 + (viga ? 170 : 150), filaM = filaV + 130;
    const double alcance = viga ? 60 : 50;
    double mMax = 0;
    for (int k = 1; k <= f.NumeroJuntas; ++k)
      mMax = std::max({mMax, std::fabs(f.Juntas[static_cast<size_t>(k)].MI), std::fabs(f.Juntas[static_cast<size_t>(k)].MJ)});
    ASSERT_GT(mMax, 0);
    const double kM = alcance / mMax;
    const auto etiqueta = [&](const QString& t, double angulo) {
      std::vector<EtiquetaColocada> r;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto == t && e.angulo == angulo) r.push_back(e);
      return r;
    };
    // The shear panel of each member a rectangle: its full height reaches the member's right end
    // (short of the axes, where the end shears are written).
    double vMax = 0;
    for (int k = 1; k <= f.NumeroJuntas; ++k) vMax = std::max(vMax, std::fabs(f.Juntas[static_cast<size_t>(k)].V));
    for (int k = 1; k < f.NumeroJuntas; ++k) {
      const double v = f.Juntas[static_cast<size_t>(k)].V, alto = std::fabs(v) * alcance / vMax;
      const int x2 = X(eje(1) + f.Juntas[static_cast<size_t>(k) + 1].X);
      const double fin = f.Juntas[static_cast<size_t>(k) + 1].X;
      if (alto < 10 || std::fabs(fin - 6.0 * std::nearbyint(fin / 6.0)) < 1e-6) continue;
      EXPECT_EQ(PixelEn(s, x2 - 2, fila(filaV - (v > 0 ? 0.8 : -0.8) * alto)), QColor(165, 191, 235))
          << "member " << k << " at its right end";
    }
    // Axis lines: the pieces registered on each axis's column under the reactions.
    const int hasta = filaV + (viga ? 125 : 140) + static_cast<int>(alcance);
    for (int j = 1; j <= 3; ++j) {
      const int x = X(eje(j));
      int arriba = INT_MAX, abajo = INT_MIN, oscuros = 0;
      std::vector<bool> enTramo(static_cast<size_t>(H), false);  // rows the line's pieces cover
      for (const ObstaculoEtiqueta& o : s.Obstaculos()) {
        if (o.linea.x1() != x || o.linea.x2() != x || std::min(o.linea.y1(), o.linea.y2()) < y0 + 47) continue;
        const int ya = static_cast<int>(std::min(o.linea.y1(), o.linea.y2()));
        const int yb = static_cast<int>(std::max(o.linea.y1(), o.linea.y2()));
        arriba = std::min(arriba, ya);
        abajo = std::max(abajo, yb);
        for (int y = ya; y <= yb; ++y) enTramo[static_cast<size_t>(y)] = true;
      }
      ASSERT_NE(arriba, INT_MAX) << "axis " << j;
      const int cubiertas = static_cast<int>(std::count(enTramo.begin(), enTramo.end(), true));
      for (int y = arriba; y <= abajo; ++y) oscuros += enTramo[static_cast<size_t>(y)] && PixelEn(s, x, y) == oscuro;
      EXPECT_GE(arriba, y0 + 73) << "axis " << j;
      EXPECT_LE(abajo, hasta) << "axis " << j;
      // Counted on its pieces: the values beside the axes break it.
      EXPECT_GT(oscuros, cubiertas / 3) << "axis " << j << ": dash-dot in the outline colour";
      // It goes on to its end or to the first value written on it under the moment's line.
      int tope = hasta;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.caja.left() - 1 <= x && e.caja.right() + 2 >= x && e.caja.bottom() > filaM)
          tope = std::min(tope, e.caja.top() - 3);
      EXPECT_GE(abajo, tope - 2) << "axis " << j;
    }
    // Each span's largest moment: the dotted line at its place, its value over the point.
    int picos = 0;
    for (int i = 1; i <= f.NT; ++i) {
      const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
      if (RedondearPar(t.MMax, 2) == 0.0) continue;
      ++picos;
      const int x = X(eje(i) + t.LMax), yP = fila(filaM - t.MMax * kM);
      const auto oscuroEntre = [&](int ya, int yb) {
        for (int y = ya; y <= yb; ++y)
          if (PixelEn(s, x, y) == oscuro) return true;
        return false;
      };
      const int fin = viga ? yP - 20 : yP;
      EXPECT_TRUE(oscuroEntre(fin - 3, fin)) << "span " << i << ": the dotted line reaches row " << fin;
      EXPECT_FALSE(oscuroEntre(fin + 3, yP + 3)) << "span " << i << ": and stops there";
      const auto v = etiqueta(Formato(f.FS * t.MMax, "0.000"), 90);
      ASSERT_EQ(v.size(), 1u) << "span " << i;
      EXPECT_EQ(v[0].pedido.x(), x) << "span " << i;
      EXPECT_NEAR(v[0].pedido.y(), yP - 2, 1) << "span " << i;
    }
    EXPECT_GT(picos, 0) << "the sample sags in a span";
    // Support moments that show in two decimals, as stored, 2 under the diagram's end on a slab.
    int apoyos = 0;
    for (int j = 1; j <= f.NT + 1; ++j) {
      const double mj = j <= f.NT ? f.Miembros[static_cast<size_t>(j)].MuI : f.Miembros[static_cast<size_t>(f.NT)].MuJ;
      const auto v = etiqueta(Formato(-f.FS * mj, "0.000"), 0);
      if (RedondearPar(mj, 2) == 0.0) {
        EXPECT_TRUE(v.empty()) << "support " << j;
        continue;
      }
      ++apoyos;
      ASSERT_FALSE(v.empty()) << "support " << j;
      EXPECT_EQ(v[0].pedido.x(), X(eje(j)) + 3) << "support " << j;
      EXPECT_NEAR(v[0].pedido.y(), filaM + mj * kM + (viga ? 0 : 2), 1) << "support " << j;
    }
    EXPECT_GT(apoyos, 0);
    // The end shears with their signs, turned, each beside its axis: a span's start left of axis i,
    // its end right of axis i+1, over the shear's line when positive and under it otherwise.
    int positivos = 0, negativos = 0;
    for (int i = 1; i <= f.NT; ++i) {
      const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
      for (const auto& [v, inicio] : {std::pair{f.FS * t.VuI, true}, std::pair{f.FS * t.VuJ, false}}) {
        SCOPED_TRACE(::testing::Message() << "span " << i << (inicio ? " start " : " end ") << v);
        const int xa = X(eje(inicio ? i : i + 1));
        const EtiquetaColocada* e = nullptr;
        for (const EtiquetaColocada& c : etiqueta(Formato(v, "0.000"), 90))
          if (std::abs(c.pedido.x() - xa) < 30 && std::abs(c.pedido.y() - filaV) < 60) e = &c;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->pedido.x(), inicio ? xa - e->caja.width() : xa);
        EXPECT_EQ(e->pedido.y(), v > 0 ? filaV - 2 : filaV + e->caja.height() + 2);
        // Where it stands clear: on its side of the axis, over or under the line.
        if (inicio) EXPECT_LE(e->caja.right(), xa);
        else EXPECT_GE(e->caja.left(), xa);
        if (v > 0) EXPECT_LE(e->caja.bottom(), filaV);
        else EXPECT_GE(e->caja.top(), filaV);
        ++(v > 0 ? positivos : negativos);
      }
    }
    EXPECT_GT(positivos, 0);
    EXPECT_GT(negativos, 0);
    // The diagrams' names and the distances' caption.
    for (const auto& [texto, y] : {std::pair{QStringLiteral("VU (tf)"), filaV}, std::pair{QStringLiteral("Mu (tf·m)"), filaM}}) {
      const auto v = etiqueta(texto, 0);
      ASSERT_EQ(v.size(), 1u) << texto.toStdString();
      EXPECT_EQ(v[0].pedido.x() + v[0].caja.width(), X(0) - 15) << texto.toStdString();
      EXPECT_NEAR(v[0].pedido.y() + v[0].caja.height() / 2.0, y, 1) << texto.toStdString();
    }
    const auto progresiva = etiqueta(QStringLiteral("Progresiva (m)"), 0);
    ASSERT_EQ(progresiva.size(), 1u);
    EXPECT_EQ(progresiva[0].pedido.x() + progresiva[0].caja.width(), fila(W / 2.0 - (Lt / 2 + 0.1) * sc - 8));
    EXPECT_EQ(progresiva[0].pedido.y() + progresiva[0].caja.height(), filaV + (viga ? 210 : 200));
  }
}

// The reinforcement of the beam strip on elastic soil, at one and at twice the extents' zoom: each
// span's stirrups labelled one unit over the beam (beside a cantilever ending 2 units before the
// next column's face), the compression steel 2 units over the support bars, the beam's size 4 units
// right of the beam in the section, and the base's steel per metre ending 1 pixel over half the
// section's height, its leader's stroke 10 pixels long at any zoom.
TEST_F(GraficoFranja, RefuerzoDeLaVigaElasticaEnSusMedidas) {
  struct Caso {
    double zoom;
    int alto;
    std::vector<double> luces, cargas;
    bool columnaInicial;
  };
  // The last: one span with no column on its first axis, its label placed as a last span's, centred.
  const Caso casos[] = {{1.0, 1400, {4.0, 5.0}, {60, 90, 50}, true},
                        {2.0, 2400, {1.0, 1.0}, {20, 30, 20}, false},
                        {1.0, 1400, {5.0}, {0, 60}, false}};
  const auto fila = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int W = 1000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
    FranjaElasticaDeMuestra(true, c.luces, c.cargas);
    DatosFranjaT& f = DatosFranja;
    f.Columnas[1].Opcion = c.columnaInicial;
    ASSERT_TRUE(CalcularFranjaElastica1(DatosGeneralesDiseno).Correcto);
    Superficie s(W, c.alto);
    FactorZoom = 1.0;
    DibujarVistaFranjaElastica(s, 2, DatosGeneralesDiseno);
    FactorZoom = c.zoom;
    DibujarVistaFranjaElastica(s, 2, DatosGeneralesDiseno);
    const double e = EscalaDibujo.FactorSimbolo, sc = e / EscalaDibujo.EscalaBase;
    ASSERT_DOUBLE_EQ(e, c.zoom);
    const int y0 = fila(c.alto * 0.9 / 3.2);
    const double Lt = f.Columnas[1].AX / 2 + std::accumulate(c.luces.begin(), c.luces.end(), 0.0) +
                      f.Columnas[f.NT + 1].AX / 2;
    const auto X = [&](double d) { return fila(W / 2.0 - (Lt / 2 - d) * sc); };
    const auto eje = [&](int j) {
      return f.Columnas[1].AX / 2 + std::accumulate(c.luces.begin(), c.luces.begin() + (j - 1), 0.0);
    };
    const auto etiquetas = [&](const QString& t) {
      std::vector<EtiquetaColocada> r;
      for (const EtiquetaColocada& et : s.Etiquetas())
        if (et.texto == t) r.push_back(et);
      return r;
    };
    const int yViga = fila(y0 - f.HV * sc), filaApoyos = fila(y0 + 160 * e);
    const double minimo = 14.0 / DatosGeneralesDiseno.FY * f.BV * (f.HV - DatosGeneralesDiseno.D8) * 10000.0;
    for (int i = 1; i <= f.NT; ++i) {
      const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
      const QString estribos = QString(t.Estribo12 ? "E 1/2@" : "E 3/8@") + Formato(t.SeparacionEstribos, "0") + " " +
                               Formato(t.RamasEstribos, "0") + "R";
      const auto r = etiquetas(estribos);
      ASSERT_FALSE(r.empty()) << "span " << i << " " << estribos.toStdString();
      const EtiquetaColocada* propia = nullptr;
      for (const EtiquetaColocada& et : r)
        if (i == 1 && !c.columnaInicial && f.NT > 1 ? et.pedido.x() + et.caja.width() == fila(X(eje(2) - f.Columnas[2].AX / 2) - 2 * e)
                                        : std::abs(et.pedido.x() + et.caja.width() / 2 - X(eje(i) + c.luces[size_t(i) - 1] / 2)) <= 1)
          propia = &et;
      ASSERT_NE(propia, nullptr) << "span " << i << ": the stirrups' label in its place";
      EXPECT_EQ(propia->pedido.y(), fila(yViga - propia->caja.height() - e)) << "span " << i;
      const bool compresion = f.Columnas[size_t(i)].Opcion && f.Columnas[size_t(i) + 1].Opcion;
      int sobreApoyos = 0;
      for (const EtiquetaColocada& et : etiquetas(Formato(std::max(t.AsCT, minimo), "0.00") + " cm2"))
        sobreApoyos += et.pedido.y() + et.caja.height() == fila(filaApoyos - 2 * e) &&
                       std::abs(et.pedido.x() + et.caja.width() / 2 - X(eje(i) + c.luces[size_t(i) - 1] / 2)) <= 1;
      EXPECT_EQ(sobreApoyos, compresion ? 1 : 0) << "span " << i << ": the compression steel";
    }
    // The beam's top bar a unit wide, between two stirrups of the last span.
    {
      const MiembroFranja& t = f.Miembros[static_cast<size_t>(f.NT)];
      const double libre = c.luces.back() - (f.Columnas[f.NT].AX + f.Columnas[f.NT + 1].AX) / 2;
      const double paso = libre / std::max(1.0, std::nearbyint(libre / (t.SeparacionEstribos / 100)));
      const int x = X(eje(f.NT) + f.Columnas[f.NT].AX / 2 + paso / 2), y = fila(y0 - (f.HV - DatosGeneralesDiseno.D8) * sc);
      int negros = 0;
      for (int k = -3; k <= 3; ++k) negros += PixelEn(s, x, y + k) == QColor(0, 0, 0);
      EXPECT_EQ(negros, static_cast<int>(e)) << "the top bar's width";
    }
    // The first span bar's hook at the cover as wide as the bar.
    {
      const int x = X(DatosGeneralesDiseno.D8), y = fila(y0 + 80 * e + 0.1 * sc);
      EXPECT_EQ(PixelEn(s, x - 1, y), QColor(0, 0, 0)) << "the hook";
      EXPECT_EQ(PixelEn(s, x + static_cast<int>(e) - 1, y) == QColor(0, 0, 0), true) << "2 units wide";
    }
    // The section, 2.3 times the drawing's scale, its top 260 units under the strip.
    const double S = 2.3 * sc, arriba = fila(y0 + 170 * e) + 90 * e;
    const auto viga = etiquetas(" VIGA: (" + Formato(f.BV, "0.00") + " x " + Formato(f.HV, "0.00") + ")");
    ASSERT_EQ(viga.size(), 1u);
    EXPECT_EQ(viga[0].pedido.x(), fila(fila(W / 2.0 + f.BV / 2 * S) + 4 * e));
    const auto asy = etiquetas(Formato(f.Asy, "0.00") + " cm2/metro");
    ASSERT_EQ(asy.size(), 1u);
    const double medio = arriba + f.HV / 2 * S;
    const int xq = fila(W / 2.0 + f.B / 4 * S);
    EXPECT_EQ(asy[0].pedido.x(), fila(xq + 12 * e));
    EXPECT_EQ(asy[0].pedido.y() + asy[0].caja.height(), fila(medio) - 1);
    const int yL = fila(medio - asy[0].caja.height() / 2.0);
    EXPECT_EQ(PixelEn(s, xq + 8, yL), QColor(0, 0, 0)) << "the leader's stroke";
    if (e > 1) {
      EXPECT_NE(PixelEn(s, xq + 15, yL), QColor(0, 0, 0)) << "10 pixels long at any zoom";
    }
    EXPECT_EQ(PixelEn(s, xq, fila((medio + arriba + (f.HV - DatosGeneralesDiseno.D8) * S) / 2)), QColor(0, 0, 0))
        << "the leader down to the bar";
    const int xBarra = fila(W / 2.0 + (f.B / 2 - DatosGeneralesDiseno.D8 - 0.05) * S);
    if (xBarra < W) {
      EXPECT_EQ(PixelEn(s, xBarra, fila(arriba + (f.HV - DatosGeneralesDiseno.D8) * S)), QColor(26, 33, 34))
          << "the base's transverse bar, dark";
    }
  }
}

// The spring reactions' values stand under their arrows, zoomed to twice the extents: 2 pixels
// under them in the slab's diagrams, 2 units (4 pixels) in the beam's diagrams and in both
// reactions views.
TEST_F(GraficoFranja, ReaccionesBajoSusFlechasAlAcercar) {
  const int W = 1000, H = 2400, y0 = static_cast<int>(std::nearbyint(H * 0.9 / 3.2));
  for (const bool viga : {false, true}) {
    FranjaElasticaDeMuestra(viga, {1.0, 1.0}, {20, 30, 20});
    const DatosFranjaT& f = DatosFranja;
    for (const int vista : {1, 3}) {
      SCOPED_TRACE(testing::Message() << (viga ? "beam" : "slab") << " view " << vista);
      Superficie s(W, H);
      FactorZoom = 1.0;
      DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
      FactorZoom = 2.0;
      DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
      const double e = EscalaDibujo.FactorSimbolo, sc = e / EscalaDibujo.EscalaBase;
      ASSERT_DOUBLE_EQ(e, 2.0);
      const double Lt = f.Columnas[1].AX / 2 + 2.0 + f.Columnas[3].AX / 2;
      const int aire = vista == 1 && !viga ? 2 : 4, pie = static_cast<int>(std::nearbyint(y0 + 46 * e));
      // The span chain's first head: its tip 2 pixels (a unit) right of the first axis.
      {
        const double alto = viga ? f.HV : f.H;
        const int x1 = static_cast<int>(std::nearbyint(W / 2.0 - (Lt / 2 - f.Columnas[1].AX / 2) * sc));
        const int yd = static_cast<int>(std::nearbyint(y0 - (alto + 0.25) * sc));
        const QColor punta = viga ? QColor(60, 0, 0) : QColor(26, 33, 34);
        EXPECT_NE(PixelEn(s, x1 + 3, yd - 2), punta) << "the head's tip 2 pixels in";
        EXPECT_EQ(PixelEn(s, x1 + 6, yd - 2), punta) << "the head";
      }
      for (int k = 1; k <= f.NumeroJuntas; ++k) {
        const JuntaFranja& j = f.Juntas[static_cast<size_t>(k)];
        const int x = static_cast<int>(std::nearbyint(W / 2.0 - (Lt / 2 - (f.Columnas[1].AX / 2 + j.X)) * sc));
        const QString t = Formato((vista == 1 ? f.FS : 1.0) * j.Ry, "0.000");
        bool hallado = false;
        for (const EtiquetaColocada& et : s.Etiquetas())
          if (et.texto == t && et.angulo == 90 && std::abs(et.pedido.x() + et.caja.width() / 2 - x) <= 1)
            hallado = hallado || et.pedido.y() == pie + et.caja.height() + aire;
        EXPECT_TRUE(hallado) << "joint " << k << " " << t.toStdString();
      }
    }
  }
}

// The red dimensions of a picture zoomed to twice the extents (lines whose ends stand on red
// extension lines running past them both ways), with where each end's arrowhead has its tip: 2
// pixels (a unit) inside the end, or 1.
namespace {
struct CotaRoja {
  QPointF a, b;  // ends, a the upper or left one
  int puntaA = 0, puntaB = 0;
};
std::vector<CotaRoja> CotasRojas(Superficie& s) {
  const int W = s.Imagen().width(), H = s.Imagen().height();
  const auto rojoEn = [&](QPointF p) {
    const int x = static_cast<int>(p.x()), y = static_cast<int>(p.y());
    return x >= 0 && y >= 0 && x < W && y < H && QColor(s.Imagen().pixel(x, y)) == QColor(255, 0, 0);
  };
  std::vector<CotaRoja> r;
  for (const ObstaculoEtiqueta& o : s.Obstaculos()) {
    const QLineF& l = o.linea;
    if (o.ancho != 1 || (l.dx() == 0) == (l.dy() == 0) || l.length() < 20 || !rojoEn(l.center())) continue;
    CotaRoja c;
    c.a = l.p1().x() + l.p1().y() < l.p2().x() + l.p2().y() ? l.p1() : l.p2();
    c.b = c.a == l.p1() ? l.p2() : l.p1();
    const QPointF d = (c.b - c.a) / l.length(), n(d.y(), d.x());
    if (!rojoEn(c.a + 4 * n) || !rojoEn(c.a - 4 * n) || !rojoEn(c.b + 4 * n) || !rojoEn(c.b - 4 * n)) continue;
    // A head's edge runs at 45 degrees from its tip: 2 pixels across the line, 2 pixels behind it.
    const auto punta = [&](QPointF extremo, QPointF adentro) {
      return rojoEn(extremo + 3 * adentro + 2 * n) ? 1 : rojoEn(extremo + 6 * adentro + 2 * n) ? 2 : 0;
    };
    c.puntaA = punta(c.a, d);
    c.puntaB = punta(c.b, -d);
    r.push_back(c);
  }
  return r;
}
}  // namespace

// Zoomed to twice the extents, every red dimension of the elastic strip's views has its
// arrowheads' tips a unit, 2 pixels, inside its ends.
TEST_F(GraficoFranja, PuntasDeLasCotasElasticasAUnaUnidadDeSusExtremos) {
  const int W = 1400, H = 2400;
  for (const bool viga : {false, true}) {
    FranjaElasticaDeMuestra(viga, {1.0, 1.0}, {20, 30, 20});
    for (int vista = 0; vista <= 3; ++vista) {
      SCOPED_TRACE(testing::Message() << (viga ? "beam" : "slab") << " view " << vista);
      // Panned about, so that every dimension lies whole on the surface in one of the pictures.
      std::vector<std::pair<QPointF, QPointF>> vistas;
      for (const QPoint desplazamiento : {QPoint(0, 0), QPoint(-500, 0), QPoint(500, 0), QPoint(0, -900),
                                          QPoint(-500, -900), QPoint(500, -900)}) {
        Superficie s(W, H);
        FactorZoom = 1.0;
        DesplazamientoX = DesplazamientoY = 0;
        DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
        FactorZoom = 2.0;
        DesplazamientoX = desplazamiento.x();
        DesplazamientoY = desplazamiento.y();
        DibujarVistaFranjaElastica(s, vista, DatosGeneralesDiseno);
        ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 2.0);
        for (const CotaRoja& c : CotasRojas(s)) {
          const QPointF a = c.a - QPointF(desplazamiento), b = c.b - QPointF(desplazamiento);
          EXPECT_EQ(c.puntaA, 2) << "dimension " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y();
          EXPECT_EQ(c.puntaB, 2) << "dimension " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y();
          if (std::find(vistas.begin(), vistas.end(), std::pair{a, b}) == vistas.end()) vistas.push_back({a, b});
        }
      }
      DesplazamientoX = DesplazamientoY = 0;
      // The span chain, the heights, and in the geometry the plan's length and width (and the
      // section's four) or in the reinforcement the bands' widths.
      const size_t esperadas = (vista == 0 ? 3 : 1) + (viga ? 1 : 0) + (viga && vista == 0 ? 4 : 0);
      EXPECT_GE(vistas.size(), esperadas);
    }
  }
}

// Zoomed to twice the extents, the rigid strip's dimensions whose tips stand a unit inside: the
// slab plan's length at its right end (its left end a pixel); the beam strip's heights in its
// diagrams, the base's lower tip a pixel over the underside at every zoom.
TEST_F(GraficoFranja, PuntasDeLasCotasRigidasComoCadaVista) {
  for (const bool viga : {false, true}) {
    SCOPED_TRACE(viga ? "beam" : "slab");
    FranjaDeMuestra(viga, {1.0, 1.0});
    Superficie s(1400, 2400);
    FactorZoom = 1.0;
    DibujarVistaFranjaRigida(s, viga ? 1 : 0, DatosGeneralesDiseno);
    FactorZoom = 2.0;
    DesplazamientoY = viga ? 0 : -900;  // the slab's plan up into the picture
    DibujarVistaFranjaRigida(s, viga ? 1 : 0, DatosGeneralesDiseno);
    DesplazamientoY = 0;
    ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 2.0);
    const std::vector<CotaRoja> cotas = CotasRojas(s);
    const auto cota = [&](auto mejor) {
      const CotaRoja* r = nullptr;
      for (const CotaRoja& c : cotas)
        if (!r || mejor(c, *r)) r = &c;
      return r;
    };
    if (!viga) {
      // The plan's length: the lowest horizontal dimension.
      const CotaRoja* largo = cota([](const CotaRoja& c, const CotaRoja& r) {
        return c.a.y() == c.b.y() && (r.a.y() != r.b.y() || c.a.y() > r.a.y());
      });
      ASSERT_NE(largo, nullptr);
      EXPECT_EQ(largo->puntaA, 1) << "left end";
      EXPECT_EQ(largo->puntaB, 2) << "right end";
    } else {
      const auto vertical = [](const CotaRoja& c) { return c.a.x() == c.b.x(); };
      const CotaRoja* base = cota([&](const CotaRoja& c, const CotaRoja& r) {
        return vertical(c) && (!vertical(r) || c.a.x() > r.a.x());
      });
      const CotaRoja* alto = cota([&](const CotaRoja& c, const CotaRoja& r) {
        return vertical(c) && (!vertical(r) || c.a.x() < r.a.x());
      });
      ASSERT_TRUE(base && alto && base != alto);
      EXPECT_EQ(base->puntaA, 2) << "the base's top";
      EXPECT_EQ(base->puntaB, 1) << "the base's foot";
      EXPECT_EQ(alto->puntaA, 2) << "the beam's top";
      EXPECT_EQ(alto->puntaB, 2) << "the beam's foot";
    }
  }
}

// The transverse panel of a slab strip on elastic soil under columns 1.2 m long: each band wider
// than its steel's label writes it between the section and the band's dimension, ending a pixel
// over the row 20 px under the section (2 H under its top, 220 px under the strip).
TEST_F(GraficoFranja, AceroDeBandasAnchasEnElPanelTransversal) {
  FranjaElasticaDeMuestra(false, {6.0, 6.0}, {60, 150, 60});
  DatosFranjaT& f = DatosFranja;
  for (size_t j = 1; j <= 3; ++j) f.Columnas[j].AX = 1.2;
  ASSERT_TRUE(CalcularFranjaElastica(DatosGeneralesDiseno).Correcto);
  const int W = 1000, H = 1400, y0 = static_cast<int>(std::nearbyint(H * 0.9 / 3.2));
  Superficie s(W, H);
  DibujarVistaFranjaElastica(s, 2, DatosGeneralesDiseno);
  ASSERT_DOUBLE_EQ(EscalaDibujo.FactorSimbolo, 1.0);
  const double sc = 1 / EscalaDibujo.EscalaBase, fondo = y0 + 220 + 2 * f.H * sc;
  // The bands' steel may read as the spans' where the minimum sets both: a band's label is one of
  // the labels of its text.
  int anchas = 0;
  for (size_t j = 1; j <= 3; ++j) {
    const ColumnaFranja& col = f.Columnas[j];
    const QString acero = Formato(std::max(col.Asy / col.B, col.AsMin), "0.00") + " cm2/m";
    bool ancha = false, enSuFila = false;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (e.texto != acero || col.B * sc < e.caja.width() + 8) continue;
      ancha = true;
      enSuFila = enSuFila || e.pedido.y() == static_cast<int>(std::nearbyint(fondo + 20 - e.caja.height() - 1));
    }
    anchas += ancha;
    if (ancha) {
      EXPECT_TRUE(enSuFila) << "axis " << j;
    }
  }
  EXPECT_GT(anchas, 0) << "a band wider than its label";
}
// Columns closer than their circles even at the strip's own fit: the circles run over each other,
// and a name that has no room in its own circle stands over its own axis, above or below its
// circle or else on it, never past a neighbour's axis; where names are narrow enough, clear of the
// others' circles too (before, axis 2's name of two 0.6 m spans on 130 pixels stood in axis 3's
// circle; names of 12 and more axes in the 800-pixel window stood beyond their neighbours' axes).
TEST_F(GraficoFranja, NingunNombreDeEjeEnElCirculoDeOtro) {
  struct Caso {
    const char* que;
    int spans;
    double luz;
    int ancho, alto;
    bool fueraDeOtros;  // names narrow enough to stand clear of the neighbours' circles
  };
  const Caso casos[] = {
      {"2 x 0.6 m on 130 px", 2, 0.6, 130, 600, true},
      {"12 x 4 m on 229 px, two-digit names wider than the axes are apart", 12, 4.0, 229, 657, false},
      {"12 x 0.6 m on 229 px", 12, 0.6, 229, 657, false},
      {"3 x 0.3 m on 130 px", 3, 0.3, 130, 600, false},
  };
  for (const Caso& c : casos)
    for (const bool viga : {false, true}) {
      std::vector<double> cargas;
      for (int j = 0; j <= c.spans; ++j) cargas.push_back(j % 3 == 0 ? 60 : j % 3 == 1 ? 90 : 50);
      FranjaDeMuestra(viga, std::vector<double>(static_cast<size_t>(c.spans), c.luz), 0.0, 0.0, cargas);
      for (int vista = 0; vista < 3; ++vista) {
        DibujoFueraDePantalla();
        Superficie s(c.ancho, c.alto);
        DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno);
        const std::string donde = std::string(c.que) + (viga ? ", beam view " : ", slab view ") + std::to_string(vista);
        prueba::NombresSobreSusEjes(s, donde);
        if (c.fueraDeOtros) prueba::NombresEnSusCirculos(s, donde, false);
      }
    }
}

// A name wider than its circle ("EJE-A") stands centred on it, over its outline, where it was
// asked, as a short name does; the label check takes the name's own circle as crossable.
TEST_F(GraficoFranja, NombreDeEjeAnchoCentradoSobreSuCirculo) {
  for (const bool viga : {false, true}) {
    FranjaDeMuestra(viga, {5.0, 5.0, 5.0}, 0.0, 0.0, {80, 80, 80, 80});
    const QStringList nombres = {"EJE-A", "EJE-B", "EJE-C", "EJE-D"};
    for (size_t j = 1; j <= 4; ++j) DatosFranja.Eje[j] = DatosFranja.Columnas[j].Eje = nombres[static_cast<int>(j) - 1];
    for (int vista = 0; vista < 3; ++vista) {
      DibujoFueraDePantalla();
      Superficie s(709, 657);
      DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno);
      const std::vector<double> x = prueba::ColumnasDeEjes(s);
      const std::string donde = (viga ? "beam view " : "slab view ") + std::to_string(vista);
      for (size_t j = 1; j <= 4; ++j) {
        const auto e = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(),
                                    [&](const EtiquetaColocada& l) { return l.texto == DatosFranja.Eje[j]; });
        ASSERT_NE(e, s.Etiquetas().end()) << donde << ": axis " << j;
        EXPECT_EQ(e->colocado, e->pedido) << donde << ": \"" << e->texto.toStdString() << "\" moved off its circle";
        EXPECT_NEAR(e->caja.x() + e->caja.width() / 2.0, x[j], 1.5) << donde << ": \"" << e->texto.toStdString() << "\"";
      }
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << donde << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
    }
  }
}
