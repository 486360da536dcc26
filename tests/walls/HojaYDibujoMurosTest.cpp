// The cantilever wall's result sheet (its lines, blocks and checks), its five drawings (positions on
// a known surface, labels clear of one another and of the lines) and its report rows.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <string>
#include <utility>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/BaseReporte.h"
#include "reports/engine/FuenteDatos.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "support/Soporte.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/AjusteDibujoMuro.h"
#include "walls/engine/GraficoMuros.h"
#include "walls/engine/GraficoMurosG.h"
#include "walls/engine/HojaMuros.h"
#include "walls/engine/ReporteMuros.h"
#include "MurosPrueba.h"

using namespace cimbra;
using prueba::GeneralesMuros;
using prueba::MuroEjemplo;

namespace {

DatosMuroCantileverT MuroHoja() {
  DatosMuroCantileverT m = MuroEjemplo();
  m.Titulo = "MURO DE PRUEBA";
  return m;
}

QStringList Lineas(const HojaResultados& h) {
  QStringList l;
  for (const FilaResultado& f : h.filas) l << f.texto;
  return l;
}

// The drawing state of a view on screen at zoom 1, no pan, with the background grid.
void EstadoDibujo(int16_t exportacion = 0) {
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  ModoExportacion = exportacion;
  OpcionCuadricula = -1;
}

const EtiquetaColocada* Etiqueta(const Superficie& s, const QString& texto) {
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.texto == texto) return &e;
  return nullptr;
}

// The wall the drawing tests draw on 800 x 600 (scale 60 px/m, origin (400, 300)): type 1, H 6,
// toe 1.5, stem 0.6 to 0.3, heel 2, base 0.6, no soil over the toe, surcharge `q`. It becomes
// DatosMuroCantilever.
DatosMuroCantileverT& MuroDibujo(double q = 0) {
  DatosMuroCantilever = {};
  DatosMuroCantileverT& m = DatosMuroCantilever;
  m.Nombre = "M6";
  m.Titulo = "MURO";
  m.H = 6;
  m.A = 1.5;
  m.B = 0.6;
  m.C = 2;
  m.D = 0.3;
  m.E = 0.6;
  m.Df = 0;
  m.SobreCargaT = q;
  return m;
}

// The hand-set static results the thrust views draw, as ResultadosMuro.
ResultadosMuroT& ResultadosEmpujeDibujo() {
  ResultadosMuro = {};
  ResultadosMuroT& r = ResultadosMuro;
  r.GMax = 20;
  r.GMin = 5;
  r.EaX = 5;
  r.Ews = 1;
  r.PesoMuro = 10;
  r.Bloque1 = 12;
  r.XG = 1.8;
  r.YG = 1.5;
  // Driving forces and moments in both cases, so the factors are numbers.
  r.FzaD = r.FzaDS = 6;
  r.MVolc = r.MVolcS = 10;
  // The linear distribution of these two edge pressures over the 4.1 m base.
  r.Presiones = PresionesBajoBase(51.25, 51.25 * 1.64, 4.1);
  return r;
}

struct PixelMuro {
  int x, y;
  QColor color;
  const char* que;
};

void RevisarPixeles(const QImage& img, std::initializer_list<PixelMuro> pixeles) {
  for (const PixelMuro& p : pixeles) EXPECT_EQ(img.pixelColor(p.x, p.y), p.color) << p.que;
}

// A label's text and the point it asked for.
struct PosicionMuro {
  const char* texto;
  int x, y;
};

void RevisarPosiciones(const Superficie& s, std::initializer_list<PosicionMuro> posiciones) {
  for (const PosicionMuro& t : posiciones) {
    const EtiquetaColocada* e = Etiqueta(s, QString::fromUtf8(t.texto));
    EXPECT_NE(e, nullptr) << t.texto;
    if (!e) continue;
    EXPECT_NEAR(e->pedido.x(), t.x, 1) << t.texto;
    EXPECT_NEAR(e->pedido.y(), t.y, 1) << t.texto;
  }
}

}  // namespace

TEST(HojaMuro, LineasDeCadaCaso) {
  GeneralesMuros();
  struct Caso {
    const char* que;
    double q;
    bool sismo;
    int lineas;
    const char* cabecera;
  };
  // 26 head lines (28 with Ao and FD); the static block is 31 lines with a surcharge (its two load
  // lines and their arms) and 27 without; the seismic block has no surcharge lines and four force lines.
  const Caso casos[] = {
      {"surcharge, static only", 1, false, 26 + 31, " EMPUJE TERRENO + SOBRECARGA"},
      {"no surcharge, static only", 0, false, 26 + 27, " EMPUJE DEL TERRENO"},
      {"surcharge and earthquake", 1, true, 28 + 31 + 31, " EMPUJE TERRENO + SOBRECARGA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DatosMuroCantileverT m = MuroHoja();
    m.SobreCargaT = c.q;
    m.OpcionSismo = c.sismo;
    ResultadosMuroT r;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    const HojaResultados h = HojaResultadosMuroCantilever(m, r, DatosGeneralesDiseno);
    const QStringList l = Lineas(h);
    EXPECT_EQ(l.size(), c.lineas);
    EXPECT_EQ(l.value(0), QStringLiteral("MURO: M1"));
    EXPECT_EQ(l.value(1), QStringLiteral("MURO DE PRUEBA"));
    EXPECT_EQ(l.value(2), QStringLiteral(" DATOS GENERALES"));
    EXPECT_EQ(l.value(4), QStringLiteral(" Peso Específico = 1.80 tf/m3"));
    EXPECT_EQ(l.value(5), QStringLiteral(" Ang.Fricción Interna = 30º"));
    EXPECT_TRUE(l.contains(QString::fromLatin1(c.cabecera)));
    EXPECT_EQ(l.contains(QStringLiteral(" Coeficiente Sísmico Ao = 0.30")), c.sismo);
    EXPECT_EQ(l.count(QStringLiteral(" Sobrecarga en el Talud = 1.900 tf")), c.q > 0 ? 1 : 0);
    // The last line is the soil-pressure check of the last block.
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("Q ACTUANTE (1) ( ")));
    EXPECT_EQ(h.filas.back().estilo, EstiloFila::Verificacion);
    if (c.sismo) {
      const int s = static_cast<int>(l.indexOf(QStringLiteral(" EMPUJE TERRENO + SISMO")));
      ASSERT_GT(s, 0);
      const QStringList sismico = l.mid(s);
      EXPECT_FALSE(sismico.contains(QStringLiteral(" Sobrecarga en el Talud = 1.900 tf")));
      EXPECT_TRUE(sismico.filter(QStringLiteral(" Empuje Talud (Sismo) = ")).size() == 1);
      EXPECT_TRUE(sismico.filter(QStringLiteral(" Empuje P.Muro (Sismo) = ")).size() == 1);
      EXPECT_TRUE(sismico.filter(QStringLiteral(") > 1.40 OK")).size() + sismico.filter(QStringLiteral(") < 1.40 No Cumple")).size() == 2);
    }
  }
}

TEST(HojaMuro, LineasDeComprobacionConElRedondeoDeLaHoja) {
  struct Caso {
    const char* que;
    double fs, limite;
    const char* linea;
    bool cumple;
  };
  const Caso casos[] = {
      {"1.497 rounds to 1.50 and passes", 1.497, 1.5, "FS DESPLAZAMIENTO ( 1.50 ) > 1.50 OK", true},
      {"1.494 rounds to 1.49 and fails", 1.494, 1.5, "FS DESPLAZAMIENTO ( 1.49 ) < 1.50 No Cumple", false},
      {"1.13 fails", 1.13, 1.5, "FS DESPLAZAMIENTO ( 1.13 ) < 1.50 No Cumple", false},
      {"seismic limit 1.4 reached", 1.396, 1.4, "FS DESPLAZAMIENTO ( 1.40 ) > 1.40 OK", true},
      {"a factor that is no number fails", std::numeric_limits<double>::quiet_NaN(), 1.5, nullptr, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const FilaResultado f = LineaFactorSeguridad(QStringLiteral("FS DESPLAZAMIENTO"), c.fs, c.limite);
    if (c.linea) {
      EXPECT_EQ(f.texto, QString::fromLatin1(c.linea));
    }
    EXPECT_EQ(f.fondo, c.cumple ? FondoVerificacionCumple : FondoVerificacionFalla);
    EXPECT_EQ(f.estilo, EstiloFila::Verificacion);
  }
  EXPECT_EQ(LineaPresionSuelo(25.0, 2.5).texto, QStringLiteral("Q ACTUANTE (1) ( 2.50 ) <= 2.50 OK"));
  EXPECT_EQ(LineaPresionSuelo(25.06, 2.5).texto, QStringLiteral("Q ACTUANTE (1) ( 2.51 ) > 2.50 No Cumple"));
}

TEST(HojaMuro, OpcionesQueQuitanLineas) {
  GeneralesMuros();
  DatosMuroCantileverT sinTalon = MuroHoja();
  sinTalon.Tipo = 3;
  sinTalon.C = 0;
  sinTalon.A = 2.2;
  sinTalon.Df = sinTalon.E;  // no soil over the toe either
  DatosMuroCantileverT pasivo = MuroHoja();
  pasivo.OpcionPasivo = true;
  ResultadosMuroT r1, r2;
  ASSERT_TRUE(CalcularMuroCantilever(sinTalon, DatosGeneralesDiseno, r1).Correcto());
  ASSERT_TRUE(CalcularMuroCantilever(pasivo, DatosGeneralesDiseno, r2).Correcto());
  const QStringList a = Lineas(HojaResultadosMuroCantilever(sinTalon, r1, DatosGeneralesDiseno));
  EXPECT_TRUE(a.filter(QStringLiteral("Terreno sobre el Talón")).isEmpty());
  EXPECT_TRUE(a.filter(QStringLiteral("Terreno sobre la Puntera")).isEmpty());
  EXPECT_TRUE(a.filter(QStringLiteral("Por Inclinación Terreno")).isEmpty());
  const QStringList b = Lineas(HojaResultadosMuroCantilever(pasivo, r2, DatosGeneralesDiseno));
  // Passive pressure without cohesion: the soil term and its arm, no cohesion term.
  EXPECT_EQ(b.filter(QStringLiteral(" Empuje Pasivo Terreno = ")).size(), 2);
  EXPECT_EQ(b.filter(QStringLiteral(" Empuje Pasivo por Cohesión = ")).size(), 1);
  EXPECT_TRUE(b.contains(QStringLiteral(" Tomar el Empuje Pasivo")));
}

namespace {

// A wall that loses contact at the toe: short toe and heel, no surcharge.
DatosMuroCantileverT MuroContactoEnPuntera() {
  DatosMuroCantileverT m = MuroHoja();
  m.C = 0.9;
  m.A = 0.3;
  m.SobreCargaT = 0;
  return m;
}

// A long toe without soil and a backfill whose cohesion clamps the thrust to zero: the resultant
// falls beyond 2L/3 from the toe, and the heel carries the whole pressure.
DatosMuroCantileverT MuroContactoEnTalon() {
  DatosMuroCantileverT m = MuroHoja();
  m.H = 6;
  m.A = 3;
  m.B = 0.3;
  m.C = 1;
  m.D = 0.3;
  m.SobreCargaT = 0;
  m.OpcionDfPuntera = false;
  m.CohesionT = 5;
  return m;
}

}  // namespace

TEST(HojaMuro, PresionesEnCadaPuntoYFactoresSinEmpuje) {
  GeneralesMuros();
  struct Caso {
    const char* que;
    DatosMuroCantileverT m;
    int punto;  // where the larger pressure acts
    bool empuje;
  };
  for (const Caso& c : {Caso{"contact lost at the heel side of the base: point 1 loaded", MuroContactoEnPuntera(), 1, true},
                        Caso{"resultant beyond 2L/3, cohesion clamps the thrust", MuroContactoEnTalon(), 2, false}}) {
    SCOPED_TRACE(c.que);
    ResultadosMuroT r;
    ASSERT_TRUE(CalcularMuroCantilever(c.m, DatosGeneralesDiseno, r).Correcto());
    const PresionesBase& p = r.Presiones;
    ASSERT_LT(p.Contacto, r.L) << "the wall loses contact";
    EXPECT_EQ(p.MayorEnTalon(), c.punto == 2);
    const QStringList l = Lineas(HojaResultadosMuroCantilever(c.m, r, DatosGeneralesDiseno));
    const QString mayor = Formato(p.Mayor(), QStringLiteral("0.00"));
    const QString q1 = c.punto == 1 ? mayor : QStringLiteral("0.00"), q2 = c.punto == 2 ? mayor : QStringLiteral("0.00");
    EXPECT_TRUE(l.contains(QStringLiteral("Qact(1) = ") + q1 + QStringLiteral(" tf/m2")));
    EXPECT_TRUE(l.contains(QStringLiteral(" Qact(2) = ") + q2 + QStringLiteral(" tf/m2")));
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("Q ACTUANTE (%1) ( %2 )").arg(c.punto).arg(Formato(p.Mayor() / 10, QStringLiteral("0.00")))))
        << l.last().toStdString();
    // Without a thrust there is no factor: neither "0.00" nor a failed check.
    EXPECT_EQ(l.contains(QStringLiteral(" F.Seguridad Deslizamiento = Sin empuje")), !c.empuje);
    EXPECT_EQ(l.contains(QStringLiteral(" F.Seguridad Volcamiento = Sin empuje")), !c.empuje);
    const HojaResultados h = HojaResultadosMuroCantilever(c.m, r, DatosGeneralesDiseno);
    for (const FilaResultado& f : h.filas)
      if (f.texto == QStringLiteral("FS DESPLAZAMIENTO: Sin empuje") || f.texto == QStringLiteral("FS VOLCAMIENTO: Sin empuje")) {
        EXPECT_FALSE(c.empuje);
        EXPECT_EQ(f.fondo, FondoVerificacionCumple);
      }
    if (!c.empuje) {
      EXPECT_EQ(r.FzaD, 0.0);
      EXPECT_TRUE(l.filter(QStringLiteral("FS DESPLAZAMIENTO ( ")).isEmpty());
      EXPECT_TRUE(l.filter(QStringLiteral("FS VOLCAMIENTO ( ")).isEmpty());
    }
  }
}

TEST(DibujoMuro, GeometriaEnLasPosicionesDelDibujo) {
  // Type 1, H 6, A 1.5, B 0.6, C 2, D 0.3, E 0.6 on 800 x 600: scale 60 px/m (the height rules),
  // origin (400, 300); the base's underside at y 480 and its ends at x 277 and 523.
  GeneralesMuros();
  EstadoDibujo();
  DatosMuroCantileverT& m = MuroDibujo();
  Superficie s(800, 600);
  DibujarGeometriaMuroC(s, DatosGeneralesDiseno);
  EXPECT_NEAR(EscalaDibujo.EscalaBase, 1.0 / 60, 1e-12);
  const QColor rojo(255, 0, 0);
  RevisarPixeles(s.Imagen(), {{350, 500, rojo, "partial row 20 px under the base"},
                              {400, 525, rojo, "overall row 45 px under the base"},
                              {257, 300, rojo, "height 20 px left of the front end"},
                              {543, 460, rojo, "base thickness 20 px right of the back end"},
                              {390, 300, QColor(176, 193, 198), "the stem's concrete at mid-height"}});
  struct Texto {
    const char* texto;
    int y;  // the label's top as asked
  };
  s.FijarFontSize(8);
  const int h = s.TextHeight(QStringLiteral("0"));
  for (const Texto& t : {Texto{"1.50", 502}, Texto{"2.00", 502}, Texto{"4.10", 527}, Texto{"6.00", 300 - h / 2}}) {
    const EtiquetaColocada* e = Etiqueta(s, QString::fromLatin1(t.texto));
    ASSERT_NE(e, nullptr) << t.texto;
    EXPECT_NEAR(e->pedido.y(), t.y, 1) << t.texto;
  }
  EXPECT_NE(Etiqueta(s, QStringLiteral("GEOMETRÍA DEL MURO")), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();

  // The reinforcement view of the same wall: the stem's table left and right of the section, its
  // headings 35 and 20 px above the stem's top (y 120), centred on x 193 and 583.
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DibujarRefuerzoMuroC(s, DatosGeneralesDiseno);
  for (const auto& [texto, x, y] : {std::tuple{"Progresiva", 193, 85}, std::tuple{"(m)", 193, 100},
                                    std::tuple{"As", 583, 85}, std::tuple{"(cm2/metro)", 583, 100},
                                    std::tuple{"5.40", 193, 120}}) {
    const EtiquetaColocada* e = Etiqueta(s, QString::fromLatin1(texto));
    ASSERT_NE(e, nullptr) << texto;
    EXPECT_NEAR(e->pedido.x() + e->caja.width() / 2.0, x, 1) << texto;
    EXPECT_NEAR(e->pedido.y() + e->caja.height() / 2.0, y, 1) << texto;
  }
  // Minimum steel of the horizontal bars: 0.3 · 0.002 · (0.3 + 0.75 · 0.3) m · 10⁴ = 3.15, shown at least 3.81.
  EXPECT_NE(Etiqueta(s, QStringLiteral("3.81 cm2/m")), nullptr);
  EXPECT_NE(Etiqueta(s, QStringLiteral("REFUERZO METÁLICO EN EL FUSTE Y BASE")), nullptr);
  EXPECT_NE(Etiqueta(s, QStringLiteral("MURO (M6)")), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  // Bars, bar details, leaders and ground lines are black; only the concrete's outline keeps its
  // dark grey, so every such pixel has the concrete's fill beside it.
  const QImage img = s.Imagen();
  const QColor concreto(204, 215, 217), gris(26, 33, 34);
  int grisesSueltos = 0, negros = 0;
  for (int y = 2; y < img.height() - 2; ++y)
    for (int x = 2; x < img.width() - 2; ++x) {
      const QColor c = img.pixelColor(x, y);
      negros += c == QColor(0, 0, 0);
      if (c != gris) continue;
      bool junto = false;
      for (int dy = -2; dy <= 2 && !junto; ++dy)
        for (int dx = -2; dx <= 2 && !junto; ++dx) junto = img.pixelColor(x + dx, y + dy) == concreto;
      grisesSueltos += !junto;
    }
  EXPECT_EQ(grisesSueltos, 0) << "dark grey lines away from the concrete";
  EXPECT_GT(negros, 500) << "the bars and their details";
}

TEST(DibujoMuro, AlturaDelRefuerzoConRellenoInclinado) {
  // The reinforcement view fits its height to its own backfill line: over the heel C, or over
  // 1.2 m behind a wall without toe, whatever the heel's length. H 6, B 0.6, C 2, slope 30 degrees
  // on 800 x 600: type 1 rises 2 tan 30 over the heel; type 2 1.2 tan 30, so 0.6 · 600 / (7 + 0.69).
  GeneralesMuros();
  struct Caso {
    int tipo;
    double escala;
  };
  const double t30 = std::tan(30 * 3.141592654 / 180);
  for (const Caso& c : {Caso{1, 0.7 * 600 / (7 + 2 * t30)}, Caso{2, 0.6 * 600 / (7 + 1.2 * t30)}}) {
    EstadoDibujo();
    DatosMuroCantileverT& m = MuroDibujo();
    m.Tipo = c.tipo;
    m.AnguloIT = 30;
    ResultadosMuro = {};
    Superficie s(800, 600);
    DibujarRefuerzoMuroC(s, DatosGeneralesDiseno);
    EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, c.escala, 1e-9) << "type " << c.tipo;
  }
}

TEST(DibujoMuro, EmpujeEnLasPosicionesDelDibujo) {
  // The geometry test's wall with a surcharge and hand-set results on 800 x 600: scale 60 px/m,
  // origin (400, 300); the heel end at x 523, the underside of the base at y 480.
  GeneralesMuros();
  EstadoDibujo();
  DatosMuroCantileverT& m = MuroDibujo(1);
  ResultadosMuroT& r = ResultadosEmpujeDibujo();
  r.FSobreCarga = 2;
  r.FzaRoce = 6;
  r.FSDzl = 1.2;
  r.FSVol = 2;
  Superficie s(800, 600);
  DibujarEmpujeMuroC(s, DatosGeneralesDiseno);
  QImage img = s.Imagen();
  s.FijarFontSize(8);
  // The surcharge band steps right of the active thrust's value, 10 units clear of it: from x 600
  // to 600 + 3 + its width.
  const int corrido = 3 + int(std::lround(s.TextWidth(QStringLiteral("5.000 tf"))));
  RevisarPixeles(img, {{540, 470, QColor(201, 185, 232), "earth thrust: x 528-595 at the base, apex y 120"},
                       {610 + corrido, 200, QColor(251, 214, 183), "surcharge thrust: x 600-631, moved right"},
                       {600 + corrido - 2, 200, QColor(255, 255, 255), "nothing between the triangle and the band"},
                       {290, 520, QColor(244, 187, 187), "base pressure: from y 495 to 535 (toe) and 505 (heel)"},
                       {278, 481, QColor(254, 0, 0), "point 1 at the toe tip"},
                       {520, 482, QColor(230, 0, 230), "point 2 at the heel end"}});
  s.FijarFontSize(8);
  const auto w = [&](const char* t) { return int(std::lround(s.TextWidth(QString::fromUtf8(t)))); };
  const int h = std::lround(s.TextHeight(QStringLiteral("0")));
  RevisarPosiciones(s, {{"5.000 tf", 593, 360 - h / 2},        // EaX, anchor (552, 360), past its tail
                        {"1.000 tf", 659 + corrido, 300 - h / 2},  // Ews, anchor (618, 300) with its band
                        {"10.000 tf", 385 - h / 2 - 2, 349},   // wall weight, upward, anchor (385, 390)
                        {"12.000 tf", 463 - h / 2 - 2, 241},   // soil over the heel, anchor (463, 282)
                        {"2.000 tf", 454 - h / 2 - 2, 59},     // surcharge load, anchor (454, 100)
                        {"6.000 tf", 387 - w("6.000 tf"), 478 - h},
                        {"20.00 tf/m2", 274 - h, 498 + w("20.00 tf/m2")},
                        {"5.00 tf/m2", 526, 498 + w("5.00 tf/m2")},
                        {"1", 285, 472 - h},
                        {"2", 515 - w("2"), 472 - h},
                        {"EMPUJE DE TIERRA + SOBRECARGA", 124, 124},
                        {"F.SEGURIDAD DESLIZAMIENTO = 1.20", 124, 142},
                        {"F.S. DESLIZAMIENTO (1.20) > 1.50", 124, 162},
                        {"F.SEGURIDAD VOLCAMIENTO = 2.00", 124, 182},
                        {"Q.ACTUANTE(1) = 2.00 kgf/cm2", 124, 202}});
  EXPECT_EQ(Etiqueta(s, QStringLiteral("F.S. VOLCAMIENTO (2.00) > 1.50")), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();

  // Without a heel: the thrust stands beyond the 1.2 m strip (origin x 370 for the 2.1 m base).
  m.Tipo = 3;
  m.SobreCargaT = 0;
  DibujarEmpujeMuroC(s, DatosGeneralesDiseno);
  img = s.Imagen();
  EXPECT_EQ(img.pixelColor(370 + 63 + 72 + 10, 470), QColor(201, 185, 232)) << "triangle from x 510 at the base";
  EXPECT_NE(Etiqueta(s, QStringLiteral("EMPUJE DE TIERRA")), nullptr);
  EXPECT_NEAR(Etiqueta(s, QStringLiteral("MURO (M6)"))->pedido.x(), 370 - 72, 1) << "title at the toe tip less 0.15 m";
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
}

TEST(DibujoMuro, SismoEnLasPosicionesDelDibujo) {
  // The same wall on 800 x 600 (scale 60, origin (400, 300)) with the seismic case: the static
  // pressures give the pressure scale (40 px for 20 tf/m²: 2 px per tf/m²), the seismic ones the
  // diagram; their partial contact puts point 2 at Lc = 3.42 m from the toe (x 482).
  GeneralesMuros();
  EstadoDibujo();
  DatosMuroCantileverT& m = MuroDibujo(1);
  ResultadosMuroT& r = ResultadosEmpujeDibujo();
  // No tension: 30 tf/m² at the toe over 3X = 3.42 m.
  r.PresionesS = PresionesBajoBase(51.3, 51.3 * 1.14, 4.1);
  r.DeltaEa = 3;
  r.FSMuro = 4;
  r.FzaRoceS = 7;
  r.FSDzlS = 1.35;
  r.FSVolS = 1.45;
  Superficie s(800, 600);
  DibujarEmpujeSismoMuroC(s, DatosGeneralesDiseno);
  EXPECT_TRUE(s.Etiquetas().empty()) << "no seismic case, nothing drawn";
  m.OpcionSismo = true;
  DibujarEmpujeSismoMuroC(s, DatosGeneralesDiseno);
  const QImage img = s.Imagen();
  s.FijarFontSize(8);
  // The increment steps right of the active thrust's value, 10 units clear of it, as the static
  // view's surcharge band does.
  const int corrido = 3 + int(std::lround(s.TextWidth(QStringLiteral("5.000 tf"))));
  RevisarPixeles(img, {{540, 470, QColor(201, 185, 232), "static thrust: x 528-595 at the base"},
                       {610 + corrido, 200, QColor(165, 191, 235), "increment: point at (600, 480), top x 600-643, moved right"},
                       {600 + corrido - 2, 200, QColor(255, 255, 255), "nothing between the triangle and the increment"},
                       {300, 530, QColor(244, 187, 187), "base pressure: toe row 555, ends at x 482"},
                       {483, 481, QColor(230, 0, 230), "point 2 at the end of the compressed length"}});
  s.FijarFontSize(8);
  const auto w = [&](const char* t) { return int(std::lround(s.TextWidth(QString::fromUtf8(t)))); };
  const int h = std::lround(s.TextHeight(QStringLiteral("0")));
  RevisarPosiciones(s, {{"5.000 tf", 593, 360 - h / 2},       // EaX, anchor (552, 360), past its tail
                        {"3.000 tf", 657 + corrido, 240 - h / 2},  // DeltaEa at two thirds, anchor (616, 240) with the increment
                        // The wall's inertia points to the front with its tip on the centroid
                        // (385, 390), its value 41 px right of it.
                        {"4.000 tf", 426, 390 - h / 2},
                        {"7.000 tf", 387 - w("7.000 tf"), 478 - h},
                        {"30.00 tf/m2", 274 - h, 498 + w("30.00 tf/m2")},
                        {"2", 474 - w("2"), 472 - h},
                        {"EMPUJE DE TIERRA + SISMO", 124, 124},
                        {"F.SEGURIDAD DESLIZAMIENTO = 1.35", 124, 142},
                        {"F.S. DESLIZAMIENTO (1.35) > 1.40", 124, 162},
                        {"F.SEGURIDAD VOLCAMIENTO = 1.45", 124, 182},
                        {"Q.ACTUANTE(1) = 3.00 kgf/cm2", 124, 202},
                        {"Q.ACTUANTE 1 (3.00) > 2.00", 124, 222}});
  // 1.45 passes the seismic limit; no surcharge in this view; no heel-side pressure in partial contact.
  for (const char* ausente : {"F.S. VOLCAMIENTO (1.45) > 1.40", "1.000 tf", "1.000 tf/m2", "-6.00 tf/m2"})
    EXPECT_EQ(Etiqueta(s, QString::fromUtf8(ausente)), nullptr) << ausente;
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
}

TEST(DibujoMuro, DiagramasEnLasPosicionesDelDibujo) {
  // The geometry test's wall on 800 x 600 (scale 60, origin (400, 300)): stem back face x 403,
  // front face x 367, top of the stem y 120, top of the base y 444, underside y 480; (6 - 0.6) ·
  // 2.5 = 13.5 gives the even 14 sections.
  GeneralesMuros();
  EstadoDibujo();
  DatosMuroCantileverT& m = MuroDibujo();
  ResultadosMuroT& r = ResultadosMuro;
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
  ASSERT_EQ(r.SeccionesPantalla.size(), 15u);
  Superficie s(800, 600);
  DibujarDiagramasMuroC(s, DatosGeneralesDiseno);
  // The moment at the stem's foot reaches 1 m (60 px) beyond x 406, the shear 0.8 m (48 px) before x 364.
  RevisarPixeles(s.Imagen(), {{460, 440, QColor(247, 194, 187), "moment envelope near the foot"},
                              {320, 440, QColor(165, 191, 235), "shear envelope near the foot"},
                              {406, 300, QColor(255, 0, 0), "moment axis 3 px behind the back face"},
                              {364, 300, QColor(0, 0, 255), "shear axis 3 px before the front face"}});
  s.FijarFontSize(8);
  const int h = std::lround(s.TextHeight(QStringLiteral("0")));
  const SeccionPantalla& medio = r.SeccionesPantalla[7];  // 2.70 m under the top, y 282
  const SeccionPantalla& pie = r.SeccionesPantalla[14];   // on the top of the base, y 444
  const auto ancho = [&](const QString& t) { return int(std::lround(s.TextWidth(t))); };
  struct Texto {
    QString texto;
    int xc, y;  // centre column and top edge asked for
  };
  const QString rotulo = QStringLiteral("Diseño Superior en el Talón"), rotulo2 = QStringLiteral("Diseño Inferior en la Puntera");
  const QString asTalon = Formato(std::max(r.AsSup, r.AsMin), QStringLiteral("0.00"));
  // Columns 40 px apart unless the widest text of the table ("(cm2/m)", or the largest moment)
  // would touch the next one: then its width and 6 px.
  const int paso = std::max(40, std::max(ancho(QStringLiteral("(cm2/m)")), ancho(Formato(pie.M, QStringLiteral("0.000")))) + 6);
  for (const Texto& t : {Texto{QStringLiteral("Prog"), 478, 80}, Texto{QStringLiteral("(m)"), 478, 95},
                         Texto{QStringLiteral("0.00"), 478, 120 - h / 2}, Texto{QStringLiteral("MU"), 478 + paso, 80},
                         Texto{QStringLiteral("(cm2/m)"), 478 + 2 * paso, 95}, Texto{QStringLiteral("2.70"), 478, 282 - h / 2},
                         Texto{Formato(medio.M, QStringLiteral("0.000")), 478 + paso, 282 - h / 2},
                         Texto{QStringLiteral("5.40"), 478, 444 - h},  // the last row stands on its level
                         Texto{Formato(pie.M, QStringLiteral("0.000")), 478 + paso, 444 - h},
                         Texto{QStringLiteral("VC"), 298, 80}, Texto{QStringLiteral("VU"), 246, 80},
                         Texto{Formato(pie.VC, QStringLiteral("0.000")), 298, 444 - h},
                         Texto{Formato(pie.v, QStringLiteral("0.000")), 246, 444 - h},
                         // Heel: leader tail at (453, 500), table columns from 430 towards the heel, from y 510.
                         Texto{rotulo, 456 + ancho(rotulo) / 2, 500 - h / 2},
                         Texto{QStringLiteral("MU"), 430, 510}, Texto{QStringLiteral("(tf-m)"), 430, 525},
                         Texto{asTalon, 430 + paso, 545 - h / 2}, Texto{QStringLiteral("VC"), 430 + 3 * paso, 510},
                         // Toe: leader tail at (324, 500), columns from 346 towards the toe.
                         Texto{rotulo2, 322 - ancho(rotulo2) / 2, 500 - h / 2},
                         Texto{QStringLiteral("VC"), 346, 510}, Texto{QStringLiteral("MU"), 346 - 3 * paso, 510},
                         Texto{Formato(r.MInf, QStringLiteral("0.000")), 346 - 3 * paso, 545 - h / 2}}) {
    bool hallada = false;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == t.texto && std::abs(e.pedido.x() + e.caja.width() / 2.0 - t.xc) <= 1.5 &&
          std::abs(e.pedido.y() - t.y) <= 1)
        hallada = true;
    EXPECT_TRUE(hallada) << t.texto.toStdString() << " at " << t.xc << ", " << t.y;
  }
  // The title from the toe end (x 277), its bottom 0.9 m over the stem (y 66), the view's name under it.
  const EtiquetaColocada* titulo = Etiqueta(s, QStringLiteral("MURO (M6)"));
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->pedido.x(), 277);
  EXPECT_EQ(titulo->pedido.y() + titulo->caja.height(), 66);
  const EtiquetaColocada* vista = Etiqueta(s, QStringLiteral("DIAGRAMAS DE CORTE (VU) Y MOMENTOS (MU) (ENVOLVENTE)"));
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(vista->pedido, QPoint(277, 71));
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();

  // A shear key under the base: the callouts and their tables hang under the key's bottom, so no
  // caption, heading or value stands on its concrete.
  DatosMuroCantileverT conLlaveEnPuntera = prueba::MuroEjemplo();  // no heel, the key under the toe
  conLlaveEnPuntera.Nombre = "MC-3K";
  conLlaveEnPuntera.Tipo = 3;
  conLlaveEnPuntera.C = 0;
  conLlaveEnPuntera.A = 2.4;
  conLlaveEnPuntera.OpcionPasivo = true;
  conLlaveEnPuntera.AnguloFT = 32;
  conLlaveEnPuntera.OpcionDentellon = true;
  conLlaveEnPuntera.LD = 1.2;
  conLlaveEnPuntera.BD = 0.3;
  conLlaveEnPuntera.Hd = 0.5;
  conLlaveEnPuntera.AnguloIT = 10;
  for (const DatosMuroCantileverT& llave : {conLlaveEnPuntera, prueba::MuroMC1()}) {
    SCOPED_TRACE(llave.Nombre.toStdString());
    DatosMuroCantileverT muro = llave;
    ASSERT_TRUE(CalcularMuroCantilever(muro, DatosGeneralesDiseno, ResultadosMuro).Correcto());
    DatosMuroCantilever = muro;
    Superficie d(1000, 640);
    DibujarDiagramasMuroC(d, DatosGeneralesDiseno);
    const QImage img = d.Imagen();
    for (const EtiquetaColocada& e : d.Etiquetas()) {
      int concreto = 0;
      const QRect caja = e.caja & img.rect();
      for (int y = caja.top(); y <= caja.bottom(); ++y)
        for (int x = caja.left(); x <= caja.right(); ++x) concreto += img.pixelColor(x, y) == QColor(176, 193, 198);
      EXPECT_EQ(concreto, 0) << e.texto.toStdString() << " on the concrete";
    }
    EXPECT_TRUE(RevisarEtiquetas(d).isEmpty()) << RevisarEtiquetas(d).join('\n').toStdString();
  }
}

TEST(DibujoMuro, TituloDeLasVistasDeEmpujeApartadoDelBorde) {
  // The sample project's wall (type 1, H 4.5, toe 0.9, heel 2, q 1, key, earthquake) on the window's
  // surface at both screen sizes: the surcharge's load label stands right above the title's end; the
  // title must not be pushed by it against the surface's left edge.
  GeneralesMuros();
  DatosMuroCantileverT m = prueba::MuroMC1();
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  const QString titulo = QStringLiteral("MURO DE CONTENCION EN CANTILEVER EJE A (MC-1)");
  for (const auto& [ancho, alto] : {std::pair{704, 680}, std::pair{1344, 960}})
    for (void (*vista)(Superficie&, const DatosGeneralesDisenoT&) : {DibujarEmpujeMuroC, DibujarEmpujeSismoMuroC}) {
      SCOPED_TRACE(QStringLiteral("%1 x %2, %3").arg(ancho).arg(alto).arg(vista == DibujarEmpujeMuroC ? "static" : "seismic").toStdString());
      EstadoDibujo();
      Superficie s(ancho, alto);
      vista(s, DatosGeneralesDiseno);
      const EtiquetaColocada* e = Etiqueta(s, titulo);
      ASSERT_NE(e, nullptr);
      // The surcharge band under it lifts it; sideways it keeps the column of the checks below it:
      // the wall's column, held 8 pixels inside the fitted picture where that falls further left.
      EXPECT_EQ(e->colocado.x(), std::max(8, e->pedido.x())) << "the view's values step aside from the title";
      EXPECT_GE(e->colocado.x(), 6);
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  EstadoDibujo();
}

// MC-1's pressure views zoomed in the window at 1280 x 800 after the fitted drawing: the title
// block keeps the column the enlarged wall gives it and stays off every line (before, held at the
// surface's corner at zoom 1.2 and 1.5, the title lay across the stem and the soil).
TEST(DibujoMuro, TituloDeLasVistasDeEmpujeAmpliadasLibreDeLineas) {
  GeneralesMuros();
  DatosMuroCantileverT m = prueba::MuroMC1();
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  for (void (*vista)(Superficie&, const DatosGeneralesDisenoT&) : {DibujarEmpujeMuroC, DibujarEmpujeSismoMuroC})
    for (const double zoom : {1.2, 1.5, 2.0}) {
      SCOPED_TRACE(QStringLiteral("%1 at zoom %2").arg(vista == DibujarEmpujeMuroC ? "static" : "seismic").arg(zoom).toStdString());
      EstadoDibujo();
      Superficie ajustada(900, 620);
      vista(ajustada, DatosGeneralesDiseno);
      FactorZoom = zoom;
      Superficie s(900, 620);
      vista(s, DatosGeneralesDiseno);
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  EstadoDibujo();
}

// A narrow drawing shrinks MC-1's pressure views to keep their labels on it, to half the frame's
// fitted scale and no further; the labels that still reach out are brought inside, apart (before,
// at 540 x 700 the views were drawn at 0.46 of it).
TEST(DibujoMuro, VistasDeEmpujeNoMenoresQueLaMitadDeSuEscala) {
  GeneralesMuros();
  DatosMuroCantileverT m = prueba::MuroMC1();
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  for (const QSize lienzo : {QSize(540, 700), QSize(580, 700), QSize(704, 680)})
    for (void (*vista)(Superficie&, const DatosGeneralesDisenoT&) : {DibujarEmpujeMuroC, DibujarEmpujeSismoMuroC}) {
      SCOPED_TRACE(QStringLiteral("%1 x %2, %3").arg(lienzo.width()).arg(lienzo.height())
                       .arg(vista == DibujarEmpujeMuroC ? "static" : "seismic").toStdString());
      EstadoDibujo();
      // On screen a type 1 wall with a key fits 0.7 of the width to W + 1 and 0.7 of the height to
      // H + Hd + 1 (a level backfill).
      const double ajustada = std::min(lienzo.width() * 0.7 / (m.A + m.B + m.C + 1), lienzo.height() * 0.7 / (m.H + m.Hd + 1));
      Superficie s(lienzo.width(), lienzo.height());
      vista(s, DatosGeneralesDiseno);
      EXPECT_GE(1 / EscalaDibujo.EscalaBase, 0.5 * ajustada - 1e-9) << "fitted at " << ajustada << " px/m";
      for (const EtiquetaColocada& e : s.Etiquetas())
        EXPECT_TRUE(QRect(QPoint(0, 0), lienzo).contains(e.caja)) << "\"" << e.texto.toStdString() << "\" leaves the drawing";
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  EstadoDibujo();
}

// While it lives, the pressure views leave a value their fit puts wholly off the drawing there.
struct SoloLaColocacionDelAjuste {
  SoloLaColocacionDelAjuste() { ValoresFueraJuntoASusFlechas = false; }
  ~SoloLaColocacionDelAjuste() { ValoresFueraJuntoASusFlechas = true; }
};

// MC-1's pressure views on the 800-pixel window's drawing (204 x 657), drawn at the full fitted
// scale with values past the right edge: every value asked for past an edge stays by its own arrow,
// no further from where it was asked than the placement takes one on the window's drawing at
// 1280 x 800 (before, the labels brought inside were carried up to 203 pixels, across other forces'
// arrows).
TEST(DibujoMuro, ValoresEnUnDibujoEstrechoJuntoASusFlechas) {
  GeneralesMuros();
  // The fit's own placement: a value it leaves wholly off the drawing is moved beside its arrow
  // afterwards, farther than this reach (VentanaMuros.ValorDeFuerzaFueraDelDibujoEstrechoJuntoASuFlecha).
  const SoloLaColocacionDelAjuste colocacion;
  DatosMuroCantileverT m = prueba::MuroMC1();
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  const auto valor = [](const EtiquetaColocada& e) { return e.texto.endsWith(QStringLiteral(" tf")) || e.texto.endsWith(QStringLiteral(" tf/m2")); };
  const auto apartado = [](const EtiquetaColocada& e) {
    const QPoint d = e.colocado - e.pedido;
    return std::max(std::abs(d.x()), std::abs(d.y()));
  };
  for (void (*vista)(Superficie&, const DatosGeneralesDisenoT&) : {DibujarEmpujeMuroC, DibujarEmpujeSismoMuroC}) {
    SCOPED_TRACE(vista == DibujarEmpujeMuroC ? "static" : "seismic");
    EstadoDibujo();
    Superficie pantalla(704, 680);
    vista(pantalla, DatosGeneralesDiseno);
    int alcance = 0, valores = 0;
    for (const EtiquetaColocada& e : pantalla.Etiquetas())
      if (valor(e)) alcance = std::max(alcance, apartado(e)), ++valores;
    ASSERT_GE(valores, 5);
    Superficie s(204, 657);
    vista(s, DatosGeneralesDiseno);
    // The values asked for past an edge, the ones the placement would bring inside.
    int fuera = 0;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (!valor(e) || QRect(0, 0, 204, 657).contains(e.caja.translated(e.pedido - e.colocado))) continue;
      ++fuera;
      EXPECT_LE(apartado(e), alcance) << "\"" << e.texto.toStdString() << "\" moved by " << (e.colocado - e.pedido).x()
                                      << ", " << (e.colocado - e.pedido).y();
    }
    EXPECT_GE(fuera, 1) << "a value past the edge";
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  }
  EstadoDibujo();
}

// MC-1 analysed, as the window holds it before it draws: false where the analysis refuses it.
bool MuroMC1Calculado() {
  GeneralesMuros();
  DatosMuroCantilever = prueba::MuroMC1();
  return CalcularMuroCantilever(DatosMuroCantilever, DatosGeneralesDiseno, ResultadosMuro).Correcto();
}

// MC-1's pressure views in the 800-pixel window (a drawing 204 px wide, drawn at its fitted scale
// with the labels brought inside): every force's value, the ones asked for inside among the crowd
// too, stands within two of its letters of the place its arrow gives it, the reach within which
// the window at 1280 x 800 places them all; beyond it the value would read as a neighbour's.
TEST(DibujoMuro, CadaValorJuntoASuFlechaEnUnDibujoEstrecho) {
  ASSERT_TRUE(MuroMC1Calculado());
  // The fit's own placement: a value it leaves wholly off the drawing is moved beside its arrow
  // afterwards, farther than this reach (VentanaMuros.ValorDeFuerzaFueraDelDibujoEstrechoJuntoASuFlecha).
  const SoloLaColocacionDelAjuste colocacion;
  const ResultadosMuroT& r = ResultadosMuro;
  const auto tf = [](double v) { return Formato(v, "0.000") + QStringLiteral(" tf"); };
  const auto presion = [](double v) { return Formato(v, "0.00") + QStringLiteral(" tf/m2"); };
  const QStringList estaticos{tf(r.EaX),     tf(r.EaY),     tf(r.Ews),       tf(r.FSobreCarga), tf(r.PesoMuro),
                              tf(r.Bloque1), tf(r.Bloque2), tf(r.Bloque3),   tf(r.FzaRoce),     tf(r.EP),
                              presion(r.GMax), presion(r.GMin)};
  const QStringList sismicos{tf(r.EaX),     tf(r.EaY),     tf(r.DeltaEa), tf(r.FSMuro),     tf(r.PesoMuro),
                             tf(r.Bloque1), tf(r.Bloque2), tf(r.Bloque3), tf(r.FzaRoceS),   tf(r.EP), presion(r.GMaxS),
                             presion(r.GMinS)};
  const auto apartado = [](const EtiquetaColocada& e) {
    const QPoint d = e.colocado - e.pedido;
    return std::max(std::abs(d.x()), std::abs(d.y()));
  };
  for (const bool sismico : {false, true}) {
    SCOPED_TRACE(sismico ? "seismic" : "static");
    const QStringList& valores = sismico ? sismicos : estaticos;
    const auto vista = sismico ? DibujarEmpujeSismoMuroC : DibujarEmpujeMuroC;
    int letra = 0;
    for (const QSize lienzo : {QSize(704, 680), QSize(204, 657)}) {
      SCOPED_TRACE(std::to_string(lienzo.width()) + " x " + std::to_string(lienzo.height()));
      EstadoDibujo();
      Superficie s(lienzo.width(), lienzo.height());
      vista(s, DatosGeneralesDiseno);
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (valores.contains(e.texto) && e.angulo == 0) letra = std::max(letra, e.caja.height());
      ASSERT_GT(letra, 0);
      int vistos = 0;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        if (!valores.contains(e.texto)) continue;
        ++vistos;
        // The window at 1280 x 800 sets the reach: each value within a letter of its place.
        const int alcance = lienzo.width() == 704 ? letra : 2 * letra;
        EXPECT_LE(apartado(e), alcance) << "\"" << e.texto.toStdString() << "\" moved by " << (e.colocado - e.pedido).x()
                                        << ", " << (e.colocado - e.pedido).y();
      }
      EXPECT_GE(vistos, 10);
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  }
  EstadoDibujo();
}

// MC-1's pressure views with their labels brought inside: the caption block is placed before the
// values, as at the view's own scale, and keeps as near its row as then; only where it would crowd
// a value beyond two of its letters (the 800-pixel window's 204 px) do the values go first.
TEST(DibujoMuro, BloqueAntesDeLosValoresSalvoQueAlejeUnValor) {
  ASSERT_TRUE(MuroMC1Calculado());
  // The fit's own placement: a value it leaves wholly off the drawing is moved beside its arrow
  // afterwards, farther than this reach (VentanaMuros.ValorDeFuerzaFueraDelDibujoEstrechoJuntoASuFlecha).
  const SoloLaColocacionDelAjuste colocacion;
  const DatosMuroCantileverT& m = DatosMuroCantilever;
  const ResultadosMuroT& r = ResultadosMuro;
  const auto tf = [](double v) { return Formato(v, "0.000") + QStringLiteral(" tf"); };
  const QString titulo = m.Titulo + QStringLiteral(" (") + m.Nombre + QStringLiteral(")");
  struct Caso {
    const char* como;
    QSize lienzo;
    bool sismico;
    std::optional<int> subidaDelBloque;  // placed before the values, as the picture drawn block first
  };
  const Caso casos[] = {
      {"540 x 700, static: no value needs the block after it", {540, 700}, false, 59},
      {"540 x 700, seismic", {540, 700}, true, 83},
      {"204 x 657, static: the block placed first would crowd the surcharge's value", {204, 657}, false, {}},
      {"204 x 657, seismic", {204, 657}, true, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    const QStringList valores =
        c.sismico ? QStringList{tf(r.EaX), tf(r.EaY), tf(r.DeltaEa), tf(r.FSMuro), tf(r.PesoMuro), tf(r.Bloque1),
                                tf(r.Bloque2), tf(r.Bloque3), tf(r.FzaRoceS), tf(r.EP)}
                  : QStringList{tf(r.EaX), tf(r.EaY), tf(r.Ews), tf(r.FSobreCarga), tf(r.PesoMuro), tf(r.Bloque1),
                                tf(r.Bloque2), tf(r.Bloque3), tf(r.FzaRoce), tf(r.EP)};
    EstadoDibujo();
    Superficie s(c.lienzo.width(), c.lienzo.height());
    (c.sismico ? DibujarEmpujeSismoMuroC : DibujarEmpujeMuroC)(s, DatosGeneralesDiseno);
    const EtiquetaColocada* t = Etiqueta(s, titulo);
    ASSERT_NE(t, nullptr);
    const QPoint bloque = t->colocado - t->pedido;
    if (c.subidaDelBloque) {
      EXPECT_EQ(-bloque.y(), *c.subidaDelBloque) << "block moved by " << bloque.x() << ", " << bloque.y();
    }
    int letra = 0;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (valores.contains(e.texto) && e.angulo == 0) letra = std::max(letra, e.caja.height());
    ASSERT_GT(letra, 0);
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (!valores.contains(e.texto)) continue;
      const QPoint d = e.colocado - e.pedido;
      EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), 2 * letra)
          << "\"" << e.texto.toStdString() << "\" moved by " << d.x() << ", " << d.y();
    }
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  }
  EstadoDibujo();
}

// MC-1's diagrams and reinforcement views, fitted and in the 800-pixel window's 204 px: the view's
// heading stands under the wall's title, both brought inside as one (before, at 204 px the heading
// was carried above the title).
TEST(DibujoMuro, EncabezadoDeLaVistaBajoElTitulo) {
  ASSERT_TRUE(MuroMC1Calculado());
  const DatosMuroCantileverT& m = DatosMuroCantilever;
  const QString titulo = m.Titulo + QStringLiteral(" (") + m.Nombre + QStringLiteral(")");
  struct Caso {
    const char* como;
    void (*vista)(Superficie&, const DatosGeneralesDisenoT&);
    QString encabezado;
  };
  const Caso casos[] = {
      {"diagrams", DibujarDiagramasMuroC, QStringLiteral("DIAGRAMAS DE CORTE (VU) Y MOMENTOS (MU) (ENVOLVENTE)")},
      {"reinforcement", DibujarRefuerzoMuroC, QStringLiteral("REFUERZO METÁLICO EN EL FUSTE Y BASE")},
  };
  for (const Caso& c : casos)
    for (const QSize lienzo : {QSize(704, 680), QSize(204, 657)}) {
      SCOPED_TRACE(std::string(c.como) + " at " + std::to_string(lienzo.width()));
      EstadoDibujo();
      Superficie s(lienzo.width(), lienzo.height());
      c.vista(s, DatosGeneralesDiseno);
      const EtiquetaColocada *t = Etiqueta(s, titulo), *e = Etiqueta(s, c.encabezado);
      ASSERT_NE(t, nullptr);
      ASSERT_NE(e, nullptr);
      EXPECT_GT(e->caja.top(), t->caja.bottom()) << "title at " << t->caja.top() << ", heading at " << e->caja.top();
    }
  EstadoDibujo();
}

// MC-1 on its report page and in the window at 1280 x 800: the active thrust's value stands on its
// arrow's row just past the tail, with the surcharge band right of it, not beyond the band where it
// reads as the band's; the title keeps off the surcharge's arrowheads on the wall's top.
TEST(DibujoMuro, EmpujeActivoJuntoASuFlechaYTituloLejosDeLaSobrecarga) {
  GeneralesMuros();
  DatosMuroCantileverT m = prueba::MuroMC1();
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  const QString titulo = m.Titulo + QStringLiteral(" (") + m.Nombre + QStringLiteral(")");
  const QString activo = Formato(ResultadosMuro.EaX, "0.000") + QStringLiteral(" tf");
  DatosMuroCantilever.OpcionSismo = true;
  ASSERT_TRUE(CalcularMuroCantilever(DatosMuroCantilever, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  ASSERT_EQ(Formato(ResultadosMuro.EaX, "0.000") + QStringLiteral(" tf"), activo);
  for (const auto& [pagina, sismico] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true},
                                        std::pair{false, true}}) {
    SCOPED_TRACE(std::string(pagina ? "página" : "1280 x 800") + (sismico ? ", sismo" : ""));
    EstadoDibujo(pagina ? -1 : 0);
    ModoReporteGrafico = pagina ? 1 : 0;
    Superficie s(pagina ? 720 : 900, pagina ? 810 : 620);
    (sismico ? DibujarEmpujeSismoMuroC : DibujarEmpujeMuroC)(s, DatosGeneralesDiseno);
    ModoReporteGrafico = 0;
    const QImage img = s.Imagen();
    const EtiquetaColocada* t = Etiqueta(s, titulo);
    const EtiquetaColocada* e = Etiqueta(s, activo);
    ASSERT_TRUE(t && e);
    const QRect caja = t->caja.adjusted(-1, -1, 1, 1) & img.rect();
    int oscuros = 0;
    for (int y = caja.top(); y <= caja.bottom(); ++y)
      for (int x = caja.left(); x <= caja.right(); ++x) oscuros += img.pixelColor(x, y) == QColor(26, 33, 34);
    EXPECT_EQ(oscuros, 0) << "the surcharge's outline or heads on the title";
    // On the value's middle row: the arrow's pink fill ends a few pixels left of it, and the
    // surcharge band's colour (the seismic increment's) lies only right of it.
    const int y = e->caja.center().y();
    const QColor vecino = sismico ? QColor(165, 191, 235) : QColor(251, 214, 183);
    int cola = -1, banda = -1;
    for (int x = e->caja.left(); x >= 0 && cola < 0; --x)
      if (img.pixelColor(x, y) == QColor(240, 158, 159)) cola = x;
    for (int x = 0; x < img.width() && banda < 0; ++x)
      if (img.pixelColor(x, y) == vecino) banda = x;
    EXPECT_GE(cola, 0);
    EXPECT_LT(e->caja.left() - cola, 20) << "the value just past its arrow's tail";
    EXPECT_GT(banda, e->caja.right() + 1) << "the neighbouring diagram right of the value, not touching it";
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  }
  EstadoDibujo();
}

TEST(DibujoMuro, ImagenesDelReporteComoEnPantalla) {
  // The drawing report's pictures place the wall as the screen does: its mid-height at half the
  // picture's height and the pressure view's title 2.4 m left of the toe's tip; an exported
  // picture holds the wall at 1/2.5 of the height and the title 4 m left of it.
  GeneralesMuros();
  DatosMuroCantileverT m = MuroEjemplo();
  m.Titulo = "MURO";
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  const QString titulo = QStringLiteral("MURO (M1)");
  struct Dibujo {
    double escala, escalaEmpuje;  // each view's pixels per metre
    QPoint geometria, empuje;     // where the two views asked for their title
    double puntera;               // the pressure view's toe tip, from point 1's number 8 units right of it
  };
  const auto dibujar = [&](uint8_t reporte) {
    EstadoDibujo(-1);
    ModoReporteGrafico = reporte;
    Superficie s(720, 810);
    Dibujo d;
    DibujarGeometriaMuroC(s, DatosGeneralesDiseno);
    d.escala = 1 / EscalaDibujo.EscalaBase;
    const EtiquetaColocada* e = Etiqueta(s, titulo);
    d.geometria = e ? e->pedido : QPoint(-1, -1);
    DibujarEmpujeMuroC(s, DatosGeneralesDiseno);
    d.escalaEmpuje = 1 / EscalaDibujo.EscalaBase;
    e = Etiqueta(s, titulo);
    d.empuje = e ? e->pedido : QPoint(-1, -1);
    e = Etiqueta(s, QStringLiteral("1"));
    d.puntera = e ? e->pedido.x() - 8 * EscalaDibujo.FactorSimbolo : -1;
    ModoReporteGrafico = 0;
    EstadoDibujo();
    return d;
  };
  const Dibujo reporte = dibujar(1), exportado = dibujar(0);
  ASSERT_NEAR(reporte.escala, exportado.escala, 1e-9) << "both off-screen fits";
  EXPECT_EQ(reporte.geometria.x(), exportado.geometria.x());
  EXPECT_NEAR(reporte.geometria.y() - exportado.geometria.y(), 810 / 2.0 - 810 / 2.5, 1);
  // The pressure view's title starts 0.15 m left of the toe's tip and then 2.4 m or 4 m further
  // left (a picture whose labels would leave it is moved sideways as a whole).
  EXPECT_NEAR(reporte.empuje.x(), reporte.puntera - (0.15 + 2.4) * reporte.escalaEmpuje, 2);
  EXPECT_NEAR(exportado.empuje.x(), exportado.puntera - (0.15 + 4) * exportado.escalaEmpuje, 2);
}

TEST(DibujoMuro, CadaVistaSinEtiquetasEncimadas) {
  GeneralesMuros();
  struct Caso {
    const char* que;
    int16_t tipo;
    bool sinPuntera, sinTalon, dentellon, sismo;
    double q, talud;
  };
  const Caso casos[] = {
      {"toe and heel, surcharge", 1, false, false, false, false, 1, 0},
      {"key and earthquake", 1, false, false, true, true, 0, 0},
      {"no toe, sloping backfill", 2, true, false, false, true, 0, 10},
      {"no heel", 3, false, true, false, false, 1, 0},
      {"type 1 without toe, sloping backfill", 1, true, false, false, true, 0, 10},
      {"type 1 without heel", 1, false, true, false, false, 1, 0},
  };
  void (*vistas[])(Superficie&, const DatosGeneralesDisenoT&) = {
      DibujarGeometriaMuroC, DibujarEmpujeMuroC, DibujarEmpujeSismoMuroC,
      DibujarDiagramasMuroC, DibujarRefuerzoMuroC};
  for (const Caso& c : casos) {
    DatosMuroCantileverT m = MuroHoja();
    m.Tipo = c.tipo;
    if (c.sinPuntera) m.A = 0;
    if (c.sinTalon) {
      m.C = 0;
      m.A = 2.2;
    }
    m.OpcionDentellon = c.dentellon;
    m.LD = 1.0;
    m.BD = 0.3;
    m.Hd = 0.5;
    m.OpcionSismo = c.sismo;
    m.SobreCargaT = c.q;
    m.AnguloIT = c.talud;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto()) << c.que;
    DatosMuroCantilever = m;
    for (int16_t exportacion : {int16_t{0}, int16_t{-1}})
      for (int v = 0; v < 5; ++v) {
        if (v == 2 && !c.sismo) continue;
        SCOPED_TRACE(QStringLiteral("%1, view %2, export %3").arg(QString::fromLatin1(c.que)).arg(v).arg(exportacion).toStdString());
        EstadoDibujo(exportacion);
        Superficie s(exportacion ? 700 : 900, exportacion ? 800 : 620);
        vistas[v](s, DatosGeneralesDiseno);
        EXPECT_FALSE(s.Etiquetas().empty());
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
        // A type 1 wall without toe or heel has its bars where the type 2 or 3 wall it looks like
        // has them, the analysis designing both alike.
        if (v == 4 && c.tipo == 1 && (c.sinPuntera || c.sinTalon)) {
          DatosMuroCantileverT gemelo = m;
          gemelo.Tipo = c.sinPuntera ? 2 : 3;
          ResultadosMuroT propio = ResultadosMuro;
          ASSERT_TRUE(CalcularMuroCantilever(gemelo, DatosGeneralesDiseno, ResultadosMuro).Correcto());
          DatosMuroCantilever = gemelo;
          Superficie t(s.ScaleWidth(), s.ScaleHeight());
          vistas[v](t, DatosGeneralesDiseno);
          EXPECT_TRUE(t.Imagen() == s.Imagen()) << "drawn unlike the type " << gemelo.Tipo << " wall";
          ResultadosMuro = propio;
          DatosMuroCantilever = m;
        }
        // As whole words: "Diseño Inferior en la Puntera" is a caption, not an infinity.
        static const QRegularExpression noNumero(QStringLiteral("\\b(nan|inf)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const EtiquetaColocada& e : s.Etiquetas())
          EXPECT_FALSE(e.texto.contains(noNumero)) << e.texto.toStdString();
      }
  }
  EstadoDibujo();
}

TEST(DibujoMuro, SinAlturaSoloLaCuadricula) {
  EstadoDibujo();
  DatosMuroCantilever = {};
  Superficie s(400, 300);
  DibujarGeometriaMuroC(s, DatosGeneralesDiseno);
  EXPECT_TRUE(s.Etiquetas().empty());
}

TEST(ReporteMuro, FilasDelMuroDeSusSeccionesYDeSuBase) {
  GeneralesMuros();
  // The shipped working report database, with the wall tables.
  ASSERT_TRUE(RehacerBaseReporte());
  const QString archivo = ArchivoBaseReporte();
  Conexion conexion;
  AbrirConexion(conexion, archivo);
  ASSERT_TRUE(conexion.abierta());
  struct Caso {
    double H, E;
    int secciones;
  };
  // (H − E)·2.5 rounded half to even: 7.5 → 8, 8.5 → 8, 9.5 → 10.
  const Caso casos[] = {{3.5, 0.5, 8}, {3.9, 0.5, 8}, {4.3, 0.5, 10}};
  Registros muro, pantalla, base;
  AbrirRecordset(conexion, muro, QStringLiteral("MuroCantilever"));
  AbrirRecordset(conexion, pantalla, QStringLiteral("MuroPantalla"));
  AbrirRecordset(conexion, base, QStringLiteral("MuroBase"));
  int numero = 1;
  for (const Caso& c : casos) {
    DatosMuroCantileverT m = MuroHoja();
    m.Nombre = QStringLiteral("M%1").arg(numero);
    m.H = c.H;
    m.E = c.E;
    ResultadosMuroT r;
    ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Correcto());
    EXPECT_TRUE(AgregarFilaMuroCantilever(muro, numero, m, r));
    EXPECT_TRUE(AgregarFilasPantallaMuro(pantalla, m, r));
    EXPECT_TRUE(AgregarFilaBaseMuro(base, m, r));
    Registros cuenta;
    AbrirRecordset(conexion, cuenta, QStringLiteral("SELECT * FROM MuroPantalla WHERE Nombre = ?"), {m.Nombre});
    EXPECT_EQ(cuenta.cantidad(), c.secciones) << c.H;
    ++numero;
  }
  Registros leido;
  AbrirRecordset(conexion, leido, QStringLiteral("SELECT * FROM MuroCantilever ORDER BY Numero"));
  ASSERT_EQ(leido.cantidad(), 3);
  leido.moverPrimero();
  EXPECT_EQ(leido.texto(QStringLiteral("Nombre")), QStringLiteral("M1"));
  EXPECT_EQ(leido.numero(QStringLiteral("OpcionDfPuntera")), -1);
  // No key: the report shows the least key steel.
  EXPECT_EQ(leido.numero(QStringLiteral("DentellonAs")), AceroMinimoDentellon);
  Registros pie;
  AbrirRecordset(conexion, pie, QStringLiteral("SELECT * FROM MuroPantalla WHERE Nombre = 'M1' ORDER BY Numero"));
  pie.moverPrimero();
  EXPECT_EQ(pie.entero(QStringLiteral("Numero")), 1);
  EXPECT_GE(pie.numero(QStringLiteral("AsD")), pie.numero(QStringLiteral("AsMin")));
  EXPECT_GE(pie.numero(QStringLiteral("AsD")), pie.numero(QStringLiteral("AsF")));

  // A wall whose cohesive backfill pushes nothing and that rests on its heel: the report says so
  // and gives each point its own pressure, the heel's the larger.
  const DatosMuroCantileverT cohesivo = MuroContactoEnTalon();
  ResultadosMuroT r;
  ASSERT_TRUE(CalcularMuroCantilever(cohesivo, DatosGeneralesDiseno, r).Correcto());
  EXPECT_TRUE(AgregarFilaMuroCantilever(muro, 9, cohesivo, r));
  Registros fila;
  AbrirRecordset(conexion, fila, QStringLiteral("SELECT * FROM MuroCantilever WHERE Numero = 9"));
  ASSERT_EQ(fila.cantidad(), 1);
  fila.moverPrimero();
  EXPECT_EQ(fila.texto(QStringLiteral("FSDzl")), QStringLiteral("Sin empuje"));
  EXPECT_EQ(fila.texto(QStringLiteral("FSVol")), QStringLiteral("Sin empuje"));
  EXPECT_EQ(fila.numero(QStringLiteral("GMax")), 0.0) << "point 1, the toe, is lifted";
  EXPECT_NEAR(fila.numero(QStringLiteral("GMin")), r.Presiones.Talon, 1e-9);
  EXPECT_GT(r.Presiones.Talon, 0.0);
}

namespace {

// A trapezoidal gravity wall 2.5 m wide and 3 m high with the backfill on its sloping back.
DatosMuroGravedadT MuroGravedadHoja() {
  DatosMuroGravedadT g;
  g.Nombre = "G1";
  g.Titulo = "MURO DE GRAVEDAD";
  g.VerticesP = {{0, 0}, {2.5, 0}, {0.9, 3}, {0.3, 3}};
  g.NVP = 4;
  g.x = 0.9;
  g.Y = 3;
  g.Df = 0.8;
  return g;
}

}  // namespace

TEST(HojaMuroGravedad, LineasConTodoApagadoYTodoEncendido) {
  GeneralesMuros();
  DatosGeneralesDiseno.PesoMuro = 2.2;
  DatosMuroGravedadT nada = MuroGravedadHoja();
  nada.Df = 0;
  DatosMuroGravedadT todo = MuroGravedadHoja();
  todo.OpcionSismo = true;
  todo.OpcionPasivo = true;
  todo.SobreCargaT = 1;
  todo.AnguloIT = 5;
  todo.CohesionB = 0.5;
  todo.VerticesN = {{0.9, 3}, {2.5, 0}, {2.5, 3}};
  todo.NVN = 3;
  struct Caso {
    const char* que;
    DatosMuroGravedadT g;
    int lineas, filaSismo;
  };
  for (const Caso& c : {Caso{"all options off", nada, 45, -1}, Caso{"everything on", todo, 95, 63}}) {
    SCOPED_TRACE(c.que);
    ResultadosMuroT r;
    const ResultadoCalculoMuro calculo = CalcularMuroGravedad(c.g, DatosGeneralesDiseno, r);
    ASSERT_TRUE(calculo.Correcto()) << calculo.Mensaje.toStdString();
    const HojaResultados h = HojaResultadosMuroGravedad(c.g, r, DatosGeneralesDiseno);
    const QStringList l = Lineas(h);
    EXPECT_EQ(l.size(), c.lineas);
    EXPECT_EQ(l.value(0), QStringLiteral("G1")) << "the name alone";
    EXPECT_TRUE(l.contains(QStringLiteral(" P.Espec. Muro = 2.20 tf/m3")));
    EXPECT_TRUE(l.contains(QStringLiteral("RESULTADOS DE ANÁLISIS")));
    if (c.filaSismo > 0) {
      EXPECT_EQ(l.value(c.filaSismo - 1), QStringLiteral(" EMPUJE TERRENO + SISMO"));
    } else {
      EXPECT_TRUE(l.contains(QStringLiteral(" EMPUJE DEL TERRENO")));
    }
    EXPECT_TRUE(l.last().startsWith(c.filaSismo > 0 ? QStringLiteral(" Q ACTUANTE(1) ( ") : QStringLiteral(" Q ACTUANTES (1) ( ")));
    EXPECT_EQ(l.filter(QStringLiteral(" FS DESPLAZAMIENTO ( ")).size(), c.filaSismo > 0 ? 2 : 1);
    // The static sliding check stands in navy (red when it fails) text, unboxed; the seismic one
    // in its box.
    bool estatico = true;
    for (const FilaResultado& f : h.filas) {
      if (!f.texto.startsWith(QStringLiteral(" FS DESPLAZAMIENTO ( "))) continue;
      const bool cumple = f.texto.endsWith(QStringLiteral(" OK"));
      if (estatico) {
        EXPECT_EQ(f.estilo, EstiloFila::VerificacionTexto);
        EXPECT_EQ(f.fondo, cumple ? RGB(0, 0, 128) : RGB(255, 0, 0)) << f.texto.toStdString();
      } else {
        EXPECT_EQ(f.estilo, EstiloFila::Verificacion);
      }
      estatico = false;
    }
  }
}

TEST(DibujoMuroGravedad, GeometriaEnLasPosicionesDelDibujo) {
  // A 2 x 3 m rectangle on 600 x 400: s = min(0.55·600/4, 0.7·400/5) = 56, toe at (244, 284).
  GeneralesMuros();
  DatosGeneralesDiseno.PesoMuro = 2.2;
  EstadoDibujo();
  DatosMuroGravedadT g;
  g.Nombre = "G2";
  g.Titulo = "RECTANGULO";
  g.VerticesP = {{0, 0}, {2, 0}, {2, 3}, {0, 3}};
  g.NVP = 4;
  g.x = 2;
  g.Y = 3;
  g.Df = 0.5;
  ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroGravedad = g;
  Superficie s(600, 400);
  DibujarGeometriaMuroG(s, DatosGeneralesDiseno);
  // Fitted, at that scale: its labels stand on the surface, so it is not drawn smaller.
  EXPECT_NEAR(1 / EscalaDibujo.EscalaBase, 56, 1e-9);
  const int x0 = 244, y0 = 284;
  RevisarPixeles(s.Imagen(), {{300, y0 + 20, QColor(255, 0, 0), "base width 20 px under the base"},
                              {x0 - 50, 200, QColor(255, 0, 0), "height 50 px left of the toe"},
                              {300, 200, QColor(176, 193, 198), "the wall"}});
  const EtiquetaColocada* ancho = Etiqueta(s, QStringLiteral("2.00"));
  ASSERT_NE(ancho, nullptr);
  EXPECT_EQ(ancho->pedido.y(), y0 + 22);
  // Zoom and pan start from the picture on screen: zoom 1.5 draws it 1.5 times as large, a pan
  // keeps its size.
  FactorZoom = 1.5;
  DibujarGeometriaMuroG(s, DatosGeneralesDiseno);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 1.5, 1e-9);
  FactorZoom = 1.0;
  DesplazamientoX = 8;
  DibujarGeometriaMuroG(s, DatosGeneralesDiseno);
  EXPECT_NEAR(EscalaDibujo.FactorSimbolo, 1.0, 1e-9);
  DesplazamientoX = 0;
  EXPECT_NE(Etiqueta(s, QStringLiteral("3.00")), nullptr);
  EXPECT_NE(Etiqueta(s, QStringLiteral("0.50")), nullptr);
  EXPECT_NE(Etiqueta(s, QStringLiteral("RECTANGULO (G2)")), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();

  // A workbook's picture holds the wall's mid-height at 1/2.5 of the picture's height.
  EstadoDibujo(-1);
  DibujoParaExcel = 1;
  DibujarGeometriaMuroG(s, DatosGeneralesDiseno);
  DibujoParaExcel = 0;
  EstadoDibujo();
  const double sl = 1 / EscalaDibujo.EscalaBase;
  const int y0Libro = static_cast<int>(std::nearbyint(400 / 2.5 + sl * 1.5));
  ancho = Etiqueta(s, QStringLiteral("2.00"));
  ASSERT_NE(ancho, nullptr);
  EXPECT_EQ(ancho->pedido.y(), y0Libro + 22);
  EXPECT_LT(y0Libro, y0) << "higher than on screen";
}

TEST(DibujoMuroGravedad, VistasSinEtiquetasEncimadas) {
  GeneralesMuros();
  DatosGeneralesDiseno.PesoMuro = 2.2;
  DatosMuroGravedadT g = MuroGravedadHoja();
  g.OpcionSismo = true;
  g.OpcionPasivo = true;
  g.SobreCargaT = 1;
  g.VerticesN = {{0.9, 3}, {2.5, 0}, {2.5, 3}};
  g.NVN = 3;
  ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroGravedad = g;
  void (*vistas[])(Superficie&, const DatosGeneralesDisenoT&) = {
      DibujarGeometriaMuroG, DibujarEmpujeMuroG, DibujarEmpujeSismoMuroG};
  for (int16_t exportacion : {int16_t{0}, int16_t{-1}})
    for (int v = 0; v < 3; ++v) {
      SCOPED_TRACE(QStringLiteral("view %1, export %2").arg(v).arg(exportacion).toStdString());
      EstadoDibujo(exportacion);
      Superficie s(exportacion ? 700 : 900, exportacion ? 800 : 620);
      vistas[v](s, DatosGeneralesDiseno);
      EXPECT_FALSE(s.Etiquetas().empty());
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  // The checks of the seismic view use the sheet's seismic limit: a factor of 1.45 passes at 1.4.
  EstadoDibujo();
  ResultadosMuro.FSDzlS = 1.45;
  Superficie s(900, 620);
  DibujarEmpujeSismoMuroG(s, DatosGeneralesDiseno);
  for (const EtiquetaColocada& e : s.Etiquetas()) EXPECT_FALSE(e.texto.startsWith(QStringLiteral("F.S. DESLIZAMIENTO (")));
  ResultadosMuro.FSDzlS = 1.39;
  DibujarEmpujeSismoMuroG(s, DatosGeneralesDiseno);
  EXPECT_NE(Etiqueta(s, QStringLiteral("F.S. DESLIZAMIENTO (1.39) > 1.40")), nullptr);
  EstadoDibujo();
}

namespace {

// The box of the pixels of one colour; empty when there are none.
QRect CajaColor(const QImage& img, const QColor& color) {
  QRect caja;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == color) caja |= QRect(x, y, 1, 1);
  return caja;
}

const QColor kPresionBase(244, 187, 187), kPunto1(254, 0, 0), kPunto2(230, 0, 230), kBurbuja(255, 244, 214);
const QColor kConcreto(176, 193, 198);

// The base-pressure diagram's upper side, on the baseline 15 px under the base: the run of its
// outline's pixels right above the fill, from the first column to the last (the fill itself
// tapers to nothing at a triangle's apex).
std::pair<int, int> LadoSuperiorPresion(const QImage& img) {
  const QRect relleno = CajaColor(img, kPresionBase);
  if (relleno.isEmpty()) return {0, -1};
  const int y = relleno.top() - 1;
  const auto oscuro = [&](int x) {
    const QColor c = img.pixelColor(x, y);
    return c.red() + c.green() + c.blue() < 150;
  };
  int a = relleno.left(), b = a;
  while (a > 0 && oscuro(a - 1)) --a;
  while (b + 1 < img.width() && oscuro(b + 1)) ++b;
  return {a, b};
}

// The 1 x 3 m block of the gravity analysis' worked case: it keeps 0.15 m of its base in contact.
DatosMuroGravedadT MuroGravedadBloque() {
  DatosMuroGravedadT g = MuroGravedadHoja();
  g.Nombre = "G3";
  g.VerticesP = {{0, 0}, {1, 0}, {1, 3}, {0, 3}};
  g.Df = 0;
  return g;
}

}  // namespace

TEST(DibujoMuroPresiones, ContactoParcialDelAnalisis) {
  // The fill under the base spans the contact length the analysis found, from the loaded edge
  // (the ball of that point), and carries that edge's pressure and the length.
  GeneralesMuros();
  DatosGeneralesDiseno.PesoMuro = 2.0;
  struct Caso {
    const char* que;
    bool gravedad;
    DatosMuroCantileverT c;
    DatosMuroGravedadT g;
  };
  const Caso casos[] = {
      {"cantilever losing contact at the heel end", false, MuroContactoEnPuntera(), {}},
      {"cantilever resting on its heel only", false, MuroContactoEnTalon(), {}},
      {"gravity block: 0.15 m of 1 m in contact", true, {}, MuroGravedadBloque()},
  };
  for (const Caso& c : casos)
    for (int16_t exportacion : {int16_t{0}, int16_t{-1}}) {
      SCOPED_TRACE(QStringLiteral("%1, export %2").arg(QString::fromLatin1(c.que)).arg(exportacion).toStdString());
      EstadoDibujo(exportacion);
      if (c.gravedad) {
        ASSERT_TRUE(CalcularMuroGravedad(c.g, DatosGeneralesDiseno, ResultadosMuro).Correcto());
        DatosMuroGravedad = c.g;
      } else {
        ASSERT_TRUE(CalcularMuroCantilever(c.c, DatosGeneralesDiseno, ResultadosMuro).Correcto());
        DatosMuroCantilever = c.c;
      }
      const PresionesBase p = ResultadosMuro.Presiones;
      const double L = ResultadosMuro.L;
      ASSERT_LT(p.Contacto, L);
      EXPECT_EQ(p.GMin, 0.0);
      Superficie s(900, 620);
      if (c.gravedad) DibujarEmpujeMuroG(s, DatosGeneralesDiseno);
      else DibujarEmpujeMuroC(s, DatosGeneralesDiseno);
      const double escala = 1.0 / EscalaDibujo.EscalaBase;
      const QImage img = s.Imagen();
      const auto [izquierda, derecha] = LadoSuperiorPresion(img);
      EXPECT_NEAR(derecha - izquierda, p.Contacto * escala, 1.5) << "the fill spans the contact, not the base";
      // The loaded edge: the toe tip (point 1), or the heel end (point 2, which then stands there).
      const QRect punto = CajaColor(img, p.MayorEnTalon() ? kPunto2 : kPunto1);
      ASSERT_FALSE(punto.isEmpty());
      const double borde = p.MayorEnTalon() ? derecha : izquierda;
      EXPECT_NEAR(borde, punto.center().x(), 2.0);
      const QString valor = Formato(p.Mayor(), QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
      EXPECT_NE(Etiqueta(s, valor), nullptr) << valor.toStdString();
      EXPECT_EQ(Etiqueta(s, QStringLiteral("0.00 tf/m2")), nullptr) << "no value over the lifted part";
      EXPECT_NE(Etiqueta(s, TextoContactoMuro(p.Contacto)), nullptr);
      const QString q = QStringLiteral("Q.ACTUANTE(%1) = ").arg(p.MayorEnTalon() ? 2 : 1) +
                        Formato(p.Mayor() / 10, QStringLiteral("0.00")) + QStringLiteral(" kgf/cm2");
      EXPECT_NE(Etiqueta(s, q), nullptr) << q.toStdString();
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  // The cohesive backfill: no thrust, so no factor and no failed check in the captions.
  EstadoDibujo();
  ASSERT_TRUE(CalcularMuroCantilever(MuroContactoEnTalon(), DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = MuroContactoEnTalon();
  Superficie s(900, 620);
  DibujarEmpujeMuroC(s, DatosGeneralesDiseno);
  EXPECT_NE(Etiqueta(s, QStringLiteral("F.SEGURIDAD DESLIZAMIENTO = SIN EMPUJE")), nullptr);
  EXPECT_NE(Etiqueta(s, QStringLiteral("F.SEGURIDAD VOLCAMIENTO = SIN EMPUJE")), nullptr);
  for (const EtiquetaColocada& e : s.Etiquetas()) EXPECT_FALSE(e.texto.startsWith(QStringLiteral("F.S. "))) << e.texto.toStdString();
}

TEST(DibujoMuroPresiones, SismoDelAnalisisConContactoParcial) {
  // The seismic view of a wall whose seismic resultant leaves the kern: its own contact length.
  GeneralesMuros();
  EstadoDibujo();
  DatosMuroCantileverT m = MuroHoja();
  m.OpcionSismo = true;
  m.Ao = 0.6;
  const ResultadoCalculoMuro calculo = CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro);
  ASSERT_TRUE(calculo.Correcto()) << calculo.Mensaje.toStdString();
  DatosMuroCantilever = m;
  const PresionesBase p = ResultadosMuro.PresionesS;
  ASSERT_LT(p.Contacto, ResultadosMuro.L);
  Superficie s(900, 620);
  DibujarEmpujeSismoMuroC(s, DatosGeneralesDiseno);
  const auto [izquierda, derecha] = LadoSuperiorPresion(s.Imagen());
  EXPECT_NEAR(derecha - izquierda, p.Contacto / EscalaDibujo.EscalaBase, 1.5);
  EXPECT_NE(Etiqueta(s, TextoContactoMuro(p.Contacto)), nullptr);
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
}

TEST(DibujoMuroGravedad, MuroMovidoDibujaLaMismaFigura) {
  // The analysis measures from the outline's toe corner; the views place the wall by it, so a wall
  // typed 1 m to the right (and 0.5 m up) draws the same picture, fill, arrows and values alike.
  GeneralesMuros();
  DatosGeneralesDiseno.PesoMuro = 2.2;
  DatosMuroGravedadT g = MuroGravedadHoja();
  g.VerticesN = {{0.9, 3}, {2.5, 0}, {2.5, 3}};
  g.NVN = 3;
  g.OpcionSismo = true;
  g.OpcionPasivo = true;
  g.SobreCargaT = 1;
  DatosMuroGravedadT movido = g;
  for (auto* lista : {&movido.VerticesP, &movido.VerticesN})
    for (VerticeMuro& v : *lista) v = {v.x + 1, v.Y + 0.5};
  movido.x += 1;
  void (*vistas[])(Superficie&, const DatosGeneralesDisenoT&) = {
      DibujarGeometriaMuroG, DibujarEmpujeMuroG, DibujarEmpujeSismoMuroG};
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    EstadoDibujo();
    QImage imagenes[2];
    QStringList textos[2];
    int i = 0;
    for (const DatosMuroGravedadT* muro : {&g, &movido}) {
      ASSERT_TRUE(CalcularMuroGravedad(*muro, DatosGeneralesDiseno, ResultadosMuro).Correcto());
      DatosMuroGravedad = *muro;
      Superficie s(900, 620);
      vistas[v](s, DatosGeneralesDiseno);
      imagenes[i] = s.Imagen();
      for (const EtiquetaColocada& e : s.Etiquetas())
        textos[i] << QStringLiteral("%1 %2 %3").arg(e.texto).arg(e.colocado.x()).arg(e.colocado.y());
      ++i;
    }
    EXPECT_EQ(textos[0], textos[1]);
    EXPECT_TRUE(imagenes[0] == imagenes[1]) << "the same picture";
  }
}

TEST(DibujoMuroGravedad, ResultanteEnElBordeDelNucleo) {
  // A triangular wall without thrust (the backfill's cohesion clamps it): its weight acts at L/3
  // from the toe, the kern's edge. The pressure is the triangle over the whole base, no NaN.
  GeneralesMuros();
  DatosMuroGravedadT g = MuroGravedadBloque();
  g.VerticesP = {{0, 0}, {1.5, 0}, {0, 3}};
  g.NVP = 3;
  g.CohesionT = 10;
  g.OpcionSismo = true;
  ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroGravedad = g;
  const PresionesBase p = ResultadosMuro.Presiones;
  EXPECT_NEAR(p.Contacto, 1.5, 1e-9);
  EXPECT_NEAR(p.Toe, 2 * ResultadosMuro.PesoMuro / 1.5, 1e-9);
  EXPECT_NEAR(p.Talon, 0.0, 1e-9);
  for (int16_t exportacion : {int16_t{0}, int16_t{-1}})
    for (void (*vista)(Superficie&, const DatosGeneralesDisenoT&) : {DibujarEmpujeMuroG, DibujarEmpujeSismoMuroG}) {
      EstadoDibujo(exportacion);
      Superficie s(900, 620);
      vista(s, DatosGeneralesDiseno);
      if (vista == DibujarEmpujeMuroG) {
        const auto [izquierda, derecha] = LadoSuperiorPresion(s.Imagen());
        EXPECT_NEAR(derecha - izquierda, 1.5 / EscalaDibujo.EscalaBase, 1.5);
      }
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        EXPECT_FALSE(e.texto.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << e.texto.toStdString();
        if (vista == DibujarEmpujeMuroG) {
          EXPECT_FALSE(e.texto.startsWith(QStringLiteral("F.S. "))) << "no thrust, no failed factor";
        }
      }
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  EstadoDibujo();
}

TEST(DibujoMuroPresiones, SinEmpujeNoSeDibujaEmpuje) {
  // A backfill whose cohesion takes the whole thrust (also that of the surcharge): the static view
  // draws neither the active triangle nor an arrow of 0 tf, and says "Sin empuje" instead.
  GeneralesMuros();
  DatosGeneralesDiseno.PesoMuro = 2.2;
  DatosMuroCantileverT cantilever = MuroContactoEnTalon();
  cantilever.SobreCargaT = 1;
  cantilever.OpcionPasivo = false;
  DatosMuroGravedadT gravedad = MuroGravedadHoja();
  gravedad.CohesionT = 10;
  gravedad.SobreCargaT = 1;
  gravedad.AnguloIT = 5;
  gravedad.OpcionPasivo = false;
  struct Caso {
    const char* que;
    bool esGravedad;
  };
  for (const Caso& c : {Caso{"cantilever", false}, Caso{"gravity", true}})
    for (int16_t exportacion : {int16_t{0}, int16_t{-1}}) {
      SCOPED_TRACE(QStringLiteral("%1, export %2").arg(QString::fromLatin1(c.que)).arg(exportacion).toStdString());
      EstadoDibujo(exportacion);
      if (c.esGravedad) {
        ASSERT_TRUE(CalcularMuroGravedad(gravedad, DatosGeneralesDiseno, ResultadosMuro).Correcto());
        DatosMuroGravedad = gravedad;
      } else {
        ASSERT_TRUE(CalcularMuroCantilever(cantilever, DatosGeneralesDiseno, ResultadosMuro).Correcto());
        DatosMuroCantilever = cantilever;
      }
      ASSERT_EQ(ResultadosMuro.EaX, 0.0);
      ASSERT_EQ(ResultadosMuro.Ews, 0.0);
      Superficie s(900, 620);
      if (c.esGravedad) DibujarEmpujeMuroG(s, DatosGeneralesDiseno);
      else DibujarEmpujeMuroC(s, DatosGeneralesDiseno);
      EXPECT_NE(Etiqueta(s, TextoSinEmpuje), nullptr);
      EXPECT_EQ(Etiqueta(s, QStringLiteral("0.000 tf")), nullptr) << "no arrow of a thrust that is not there";
      const QImage img = s.Imagen();
      int triangulo = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (img.pixelColor(x, y) == QColor(201, 185, 232)) ++triangulo;
      EXPECT_EQ(triangulo, 0) << "no active-pressure triangle";
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  EstadoDibujo();
}

TEST(DibujoMuro, InerciaDelMuroConSuValorDetrasDeSuFlecha) {
  // The sample project's wall (type 1, H 4.5, toe 0.9 with soil over it, key, earthquake) at both
  // screen sizes: the inertia's arrow has its tip on the wall's centroid and points to the front,
  // and its value stands on the same row just past the arrow's tail, where nothing moves it. Drawn
  // ahead of the arrow it was pushed onto the toe soil's arrow and read as that soil's weight.
  GeneralesMuros();
  DatosMuroCantileverT m = prueba::MuroMC1();
  ASSERT_TRUE(CalcularMuroCantilever(m, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroCantilever = m;
  const ResultadosMuroT& r = ResultadosMuro;
  ASSERT_GT(r.FSMuro, 0.0);
  ASSERT_GT(r.Bloque3, 0.0) << "the toe soil's arrow is drawn";
  const QString valor = Formato(r.FSMuro, QStringLiteral("0.000")) + QStringLiteral(" tf");
  for (const QSize& lienzo : {QSize(704, 680), QSize(1344, 960)}) {
    SCOPED_TRACE(lienzo.width());
    EstadoDibujo();
    Superficie s(lienzo.width(), lienzo.height());
    DibujarEmpujeSismoMuroC(s, DatosGeneralesDiseno);
    const QImage img = s.Imagen();
    // The centroid from the toe's corner (point 1, under the toe's tip) at the drawing's scale.
    const QPoint toe = CajaColor(img, kPunto1).center();
    const double escala = 1.0 / EscalaDibujo.EscalaBase, z = EscalaDibujo.FactorSimbolo;
    const double xc = toe.x() + escala * r.XG, yc = toe.y() - escala * r.YG;
    EXPECT_EQ(img.pixelColor(RedondearPixel(xc + 20 * z), RedondearPixel(yc)), QColor(240, 158, 159)) << "the shaft behind the tip";
    const EtiquetaColocada* e = Etiqueta(s, valor);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->colocado, e->pedido);
    EXPECT_GE(e->caja.left(), xc + 35 * z - 1) << "past the tail";
    EXPECT_LE(e->caja.left(), xc + 41 * z + 2) << "the marker of point 1 and the rounding";
    EXPECT_NEAR(e->caja.top() + e->caja.height() / 2.0, yc, 1.5) << "on the arrow's row";
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
  }
  EstadoDibujo();
}

TEST(DibujoMuroGravedad, InerciaDelMuroApartadaDeSuPeso) {
  // The seismic view: the weight's arrow points down onto the centroid and the inertia's arrow
  // leaves it to the front, so the two never lie over each other.
  GeneralesMuros();
  EstadoDibujo();
  DatosMuroGravedadT g = MuroGravedadHoja();
  g.OpcionSismo = true;
  ASSERT_TRUE(CalcularMuroGravedad(g, DatosGeneralesDiseno, ResultadosMuro).Correcto());
  DatosMuroGravedad = g;
  Superficie s(900, 620);
  DibujarEmpujeSismoMuroG(s, DatosGeneralesDiseno);
  const QImage img = s.Imagen();
  const QPoint toe = CajaColor(img, kPunto1).center();
  const double escala = 1.0 / EscalaDibujo.EscalaBase, z = EscalaDibujo.FactorSimbolo;
  const int xm = static_cast<int>(std::lround(toe.x() + escala * ResultadosMuro.XG));
  const int ym = static_cast<int>(std::lround(toe.y() - escala * ResultadosMuro.YG));
  const QColor inercia(240, 158, 159);
  EXPECT_EQ(img.pixelColor(static_cast<int>(xm - 9 * z - 20 * z), ym), inercia) << "ahead of the centroid";
  for (int dx = 0; dx <= 30; dx += 5) EXPECT_NE(img.pixelColor(xm + dx, ym), inercia) << "behind it, dx " << dx;
  EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
}


// The pressure views' title, subtitle and checks stand as one block at one column in the order
// they are written, whatever moves them, and every label stays on the picture: in the drawing
// report's and the workbook's pictures of walls the program designed (a small, fitted wall: the
// lines moved one by one used to end ragged against the stem, above the title or out of order),
// and with a sloping backfill, whose wedge's arrow used to lift the title off its subtitle. The
// numbers of points 1 and 2 stay in their bubbles where a thin base moves them. In a workbook's
// narrow picture every value also stays at its arrow: the wall shrunk about the middle to bring a
// title 4 m left of the toe onto the picture left its values piled on the arrows and on one another,
// each moved tens of pixels off, and a long title still ran off the right edge.
TEST(DibujoMuro, BloqueDelTituloEnteroEnCadaImagen) {
  GeneralesMuros();
  DatosMuroCantileverT m2;  // the window test's wall M-2: type 1, H 4.5, toe 0.9, heel 2, q 1, earthquake
  m2.Nombre = "M-2";
  m2.Titulo = "MURO M-2";
  m2.H = 4.5;
  m2.A = 0.9;
  m2.B = 0.4;
  m2.C = 2.0;
  m2.D = 0.25;
  m2.E = 0.45;
  m2.OpcionDfPuntera = true;
  m2.AnguloFT = 32;
  m2.SobreCargaT = 1;
  m2.PesoEB = 1.85;
  m2.OpcionSismo = true;
  DatosMuroCantileverT ml1 = m2;  // no heel, toe 2.4
  ml1.Nombre = "ML-1";
  ml1.Titulo = "MURO ML-1";
  ml1.Tipo = 3;
  ml1.A = 2.4;
  ml1.C = 0;
  DatosMuroCantileverT ml1SinCarga = ml1;
  ml1SinCarga.SobreCargaT = 0;
  DatosMuroCantileverT talud = prueba::MuroMC1();
  talud.SobreCargaT = 0;
  talud.AnguloIT = 10;
  DatosMuroCantileverT talud20 = talud;
  talud20.AnguloIT = 20;
  DatosMuroCantileverT taludCargado = prueba::MuroMC1();  // the sample's surcharge with the slope
  taludCargado.AnguloIT = 10;
  DatosMuroCantileverT sinPuntera = prueba::MuroMC1();  // type 2, heel 2.6, backfill at 15°, passive
  sinPuntera.Tipo = 2;
  sinPuntera.A = 0;
  sinPuntera.C = 2.6;
  sinPuntera.AnguloIT = 15;
  sinPuntera.OpcionPasivo = true;
  sinPuntera.OpcionDentellon = false;
  enum Imagen { kReporte, kLibro, kExportada, kPantalla };
  struct Caso {
    const char* que;
    const DatosMuroCantileverT& muro;
    Imagen imagen;
    int ancho, alto;
  };
  const Caso casos[] = {
      {"type 1, workbook picture", m2, kLibro, 570, 680},
      {"type 2, workbook picture", sinPuntera, kLibro, 570, 680},
      {"sloping backfill, workbook picture", talud, kLibro, 570, 680},
      {"backfill at 20 degrees, workbook picture", talud20, kLibro, 570, 680},
      {"sloping backfill with surcharge, workbook picture", taludCargado, kLibro, 570, 680},
      {"type 3, report picture", ml1, kReporte, 720, 810},
      {"type 3, workbook picture", ml1, kLibro, 570, 680},
      {"type 3 without surcharge, report picture", ml1SinCarga, kReporte, 720, 810},
      {"type 3 without surcharge, workbook picture", ml1SinCarga, kLibro, 570, 680},
      {"type 1, report picture", m2, kReporte, 720, 810},
      {"type 1, exported", m2, kExportada, 1000, 733},
      {"sloping backfill on screen", talud, kPantalla, 1000, 640},
      {"sloping backfill, the window's drawing at 1280 x 800", talud, kPantalla, 704, 680},
      {"type 2, the window's drawing at 1280 x 800", sinPuntera, kPantalla, 704, 680},
      {"sloping backfill, report picture", talud, kReporte, 720, 810},
  };
  for (const Caso& c : casos) {
    DatosMuroCantileverT muro = c.muro;
    ASSERT_TRUE(CalcularMuroCantilever(muro, DatosGeneralesDiseno, ResultadosMuro).Correcto()) << c.que;
    DatosMuroCantilever = muro;
    const QString titulo = muro.Titulo + QStringLiteral(" (") + muro.Nombre + QStringLiteral(")");
    for (bool sismico : {false, true}) {
      SCOPED_TRACE(std::string(c.que) + (sismico ? ", seismic view" : ", static view"));
      EstadoDibujo(c.imagen == kPantalla ? 0 : -1);
      ModoReporteGrafico = c.imagen == kReporte ? 1 : 0;
      DibujoParaExcel = c.imagen == kLibro ? 1 : 0;  // as the window's workbook draws them
      Superficie s(c.ancho, c.alto);
      (sismico ? DibujarEmpujeSismoMuroC : DibujarEmpujeMuroC)(s, DatosGeneralesDiseno);
      ModoReporteGrafico = 0;
      DibujoParaExcel = 0;
      std::vector<const EtiquetaColocada*> bloque{Etiqueta(s, titulo)};
      ASSERT_NE(bloque[0], nullptr);
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto.startsWith("EMPUJE DE TIERRA") || e.texto.startsWith("F.S") || e.texto.startsWith("Q.ACTUANTE"))
          bloque.push_back(&e);
      ASSERT_GE(bloque.size(), 5u);
      for (size_t i = 1; i < bloque.size(); ++i) {
        const EtiquetaColocada& e = *bloque[i];
        EXPECT_EQ(e.colocado.x(), bloque[0]->colocado.x()) << e.texto.toStdString() << ": off the title's column";
        EXPECT_GT(e.colocado.y(), bloque[i - 1]->colocado.y()) << e.texto.toStdString() << ": out of order";
        EXPECT_EQ(e.colocado - e.pedido, bloque[0]->colocado - bloque[0]->pedido)
            << e.texto.toStdString() << ": moved apart from its block";
      }
      for (const EtiquetaColocada& e : s.Etiquetas())
        EXPECT_TRUE(QRect(0, 0, c.ancho, c.alto).contains(e.caja)) << e.texto.toStdString() << " leaves the picture";
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
      // The numbers of points 1 and 2 inside their bubbles: bubble colour just outside each side.
      const QImage img = s.Imagen();
      for (const QString& numero : {QStringLiteral("1"), QStringLiteral("2")}) {
        const EtiquetaColocada* e = Etiqueta(s, numero);
        ASSERT_NE(e, nullptr) << numero.toStdString();
        const QRect b = e->caja;
        const QPoint medio = b.center();
        for (const QPoint& p : {QPoint(b.left() - 1, medio.y()), QPoint(b.right() + 1, medio.y()), QPoint(medio.x(), b.top() - 1),
                                QPoint(medio.x(), b.bottom() + 1)})
          EXPECT_EQ(img.pixelColor(p), kBurbuja) << numero.toStdString() << " outside its bubble at " << p.x() << ", " << p.y();
        // Where the base is too thin for it the bubble steps up beside its ball, not across the
        // drawing (the friction value taking the base's corner pushed "1" over the stem, 38 px up).
        const QPoint d = e->colocado - e->pedido;
        EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), 30)
            << numero.toStdString() << " moved " << d.x() << ", " << d.y() << " off its ball";
      }
      // The friction value stays inside the base, concrete above and below it, on its arrow's row,
      // in every picture: it may step up off its arrow's head by 9 px, or along the row past the
      // tip where the base is too thin for it over the head (type 2: above the heel it read as the
      // heel's).
      const QString roce = Formato(sismico ? ResultadosMuro.FzaRoceS : ResultadosMuro.FzaRoce, QStringLiteral("0.000")) +
                           QStringLiteral(" tf");
      const EtiquetaColocada* valorRoce = Etiqueta(s, roce);
      ASSERT_NE(valorRoce, nullptr) << roce.toStdString();
      {
        const EtiquetaColocada& e = *valorRoce;
        const QPoint d = e.colocado - e.pedido;
        const int x = e.caja.center().x();
        EXPECT_EQ(img.pixelColor(x, e.caja.top() - 1), kConcreto) << e.texto.toStdString() << " above the base";
        EXPECT_EQ(img.pixelColor(x, e.caja.bottom() + 1), kConcreto) << e.texto.toStdString() << " under the base";
        EXPECT_LE(std::abs(d.y()), 9) << e.texto.toStdString() << " moved " << d.y() << " off its arrow's row";
        EXPECT_GE(d.x(), -9) << e.texto.toStdString() << " moved " << d.x() << " along its row, off the arrow";
        EXPECT_LE(d.x(), 13 * EscalaDibujo.FactorSimbolo + e.caja.width() + 15)
            << e.texto.toStdString() << " moved " << d.x() << " along its row, away from the arrow's tip";
      }
      if (c.imagen != kLibro) continue;
      // Each other value where its arrow or its diagram puts it. (The surcharge band's value, which
      // names a band and not an arrow, steps aside along it where a sloping backfill's wedge puts
      // its arrow's tip.)
      const QString banda = Formato(muro.SobreCargaT, QStringLiteral("0.000")) + QStringLiteral(" tf/m2");
      int valores = 0;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        if ((!e.texto.endsWith(QStringLiteral(" tf")) && !e.texto.endsWith(QStringLiteral(" tf/m2")) &&
             !e.texto.startsWith(QStringLiteral("Lc = "))) ||
            e.texto == banda)
          continue;
        ++valores;
        if (e.texto == roce) continue;
        const QPoint d = e.colocado - e.pedido;
        EXPECT_LE(std::abs(d.x()) + std::abs(d.y()), 9)
            << e.texto.toStdString() << " moved " << d.x() << ", " << d.y() << " off its arrow";
      }
      EXPECT_GE(valores, 5);
    }
  }
  EstadoDibujo();
}
