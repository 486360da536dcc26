#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/DisenoLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "platform/db/BaseDatos.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

void DatosDiseno() {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.FY = 4200;
  DatosGeneralesDiseno.D8 = 0.05;
  DatosGeneralesDiseno.Shear = 0;
  DatosGeneralesDiseno.Punzonado = 1;
}

bool Cargar(const QString& proyecto, ResultadosLosaF& r, QString* mensaje) {
  return CargarResultadosLosaF(proyecto, ModeloLosaF, DatosGeneralesDiseno.Balasto, DatosGeneralesDiseno.FC, false, r,
                               mensaje);
}

// Zero results of the right size for ModeloLosaF, `casos` load cases.
ResultadosLosaF ResultadosCero(int casos) {
  ResultadosLosaF r;
  r.Casos = casos;
  for (size_t n = 0; n < 4; ++n) {
    r.Miembros[n].assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, {});
    r.DY[n].assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, 0.0);
    r.VY[n].assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, 0.0);
  }
  return r;
}

// One member of 2 m between two joints on line 1 in X, of beam type B x H, and one combination.
void MiembroSolo(double b, double h, bool viga) {
  auto& m = ModeloLosaF;
  m = ModeloLosaFT{};
  m.Nombre = QStringLiteral("UNO");
  m.NEjesX = 1;
  m.EjesX = {QString(), QStringLiteral("A")};
  m.NEjesY = 2;
  m.EjesY = {QString(), QStringLiteral("1"), QStringLiteral("2")};
  m.DimensionarJuntas(2);
  m.NJuntas = 2;
  m.XF[2] = 2;
  m.LineaX = {0, 1, 1};
  m.LineaY = {0, 1, 2};
  m.Area = {0, 1, 1};
  m.DimensionarMiembros(1);
  m.NMiembros = 1;
  m.I9[1] = 1;
  m.J9[1] = 2;
  m.MDir[1] = 0;
  m.VT[1] = 1;
  m.OpcionE[1] = viga;
  m.TiposViga = {{}, {1, b, h}};
  m.NTiposViga = 1;
  m.Casos = CasosNormales();
  m.NCasos = 1;
  m.Combinaciones = {{}, {1, 0, 0, 0}};
  m.NCombinaciones = 1;
}

// The shear that makes the first stirrup trial come out at spacing s (cm) on B x d, fy 4200.
double CorteParaSeparacion(double s, double area, double b, double d) {
  const double vc = 0.53 * std::sqrt(250.0) * 10.0;
  const double exceso = area * 4200.0 / (b * 100.0 * s);
  return (vc + 10.0 * exceso) * 0.85 * b * d;
}

}  // namespace

// A 2 × 2 grid of 2 m cells under a column at the centre and one off it, two load cases and two
// combinations: what the lines and the envelopes give equals the member end forces the
// analysis computes, with the stored signs (Vy negated), and the extremes are those of the cases.
TEST(DisenoLosaF, LineasYEnvolventesIgualanLasFuerzasDelAnalisis) {
  DatosDiseno();
  const QString proyecto = ProyectoLosa(QStringLiteral("lineas"));
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("D1"));
  ColumnaLosa(5, 100, 3, -2);
  ColumnaLosa(4, 40, 0, 0, 2);
  auto& m = ModeloLosaF;
  m.NCasos = 2;
  m.Casos[2].FD = 2;
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}, {0.9, -1.0, 0, 0}};
  m.NCombinaciones = 2;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(proyecto, m, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
  ResultadosLosaF r;
  ASSERT_TRUE(Cargar(proyecto, r, &mensaje)) << mensaje.toStdString();
  const auto s = ResolverLosaF(m, 2000, 250, false, MetodoLosaF::Dispersa);
  auto myi = [&](int n, int k) { return s.Casos[static_cast<size_t>(n)].FuerzasI[static_cast<size_t>(k)][4]; };
  auto myj = [&](int n, int k) { return s.Casos[static_cast<size_t>(n)].FuerzasJ[static_cast<size_t>(k)][4]; };
  auto vyi = [&](int n, int k) { return -s.Casos[static_cast<size_t>(n)].FuerzasI[static_cast<size_t>(k)][1]; };
  auto vyj = [&](int n, int k) { return -s.Casos[static_cast<size_t>(n)].FuerzasJ[static_cast<size_t>(k)][1]; };
  auto dy = [&](int n, int j) { return -s.Casos[static_cast<size_t>(n)].Desplazamientos[static_cast<size_t>(j)][1]; };
  constexpr double kTol = 2e-8;  // the file keeps 8 decimals

  const MaximasLosaF x = MaximasSolicitacionesLosaF(m, r);
  double mmax = 0, vmax = 0, dmax = -1e9, dmin = 1e9;
  for (int n = 0; n < 2; ++n) {
    for (int k = 1; k <= m.NMiembros; ++k) {
      mmax = std::max({mmax, std::fabs(myi(n, k)), std::fabs(myj(n, k))});
      vmax = std::max({vmax, std::fabs(vyi(n, k)), std::fabs(vyj(n, k))});
    }
    for (int j = 1; j <= m.NJuntas; ++j) {
      dmax = std::max(dmax, dy(n, j));
      dmin = std::min(dmin, dy(n, j));
    }
  }
  EXPECT_NEAR(x.MomentoMaximo, mmax, kTol);
  EXPECT_NEAR(x.CorteMaximo, vmax, kTol);
  EXPECT_NEAR(x.DesplazamientoMaximo, dmax, kTol);
  EXPECT_NEAR(x.DesplazamientoMinimo, dmin, kTol);

  // Line 2 in X (the middle row, through the column) and line 2 in Y.
  for (int linea : {2, m.NEjesX + 2}) {
    LineaLosaF caso1, comb2;
    ASSERT_TRUE(MiembrosLineaLosaF(m, r, x, linea, 1, caso1, &mensaje)) << mensaje.toStdString();
    ASSERT_TRUE(MiembrosLineaLosaF(m, r, x, linea, 2 + 2, comb2, &mensaje));
    ASSERT_EQ(caso1.Miembros.size(), 2u) << linea;
    EXPECT_EQ(caso1.Direccion, linea > m.NEjesX ? 1 : 0);
    EXPECT_LT(caso1.Miembros[0].Miembro, caso1.Miembros[1].Miembro);
    for (size_t p = 0; p < 2; ++p) {
      const auto& a = caso1.Miembros[p];
      const int k = a.Miembro;
      EXPECT_EQ(m.MDir[static_cast<size_t>(k)], caso1.Direccion);
      EXPECT_NEAR(a.MomentoI, myi(0, k), kTol);
      EXPECT_NEAR(a.MomentoJ, myj(0, k), kTol);
      EXPECT_NEAR(a.CorteI, vyi(0, k), kTol);
      EXPECT_NEAR(a.CorteJ, vyj(0, k), kTol);
      EXPECT_NEAR(a.DesplazamientoI, dy(0, a.JuntaI), kTol) << "a single case keeps its stored DY";
      EXPECT_DOUBLE_EQ(a.MomentoMaximo, x.MomentoMaximo);
      // 0.9 CP − 1.0 CV: forces weighted; displacements DY/FD with the factor's sign.
      const auto& c = comb2.Miembros[p];
      EXPECT_NEAR(c.MomentoI, 0.9 * myi(0, k) - myi(1, k), kTol);
      EXPECT_NEAR(c.CorteJ, 0.9 * vyj(0, k) - vyj(1, k), kTol);
      EXPECT_NEAR(c.DesplazamientoJ, dy(0, c.JuntaJ) - dy(1, c.JuntaJ) / 2.0, kTol);
    }
    // The envelope of the design equals the extremes of the two combinations' end forces.
    LineaLosaF sel;
    std::vector<DisenoMiembroLosaF> d;
    ASSERT_TRUE(DisenarLineaLosaF(m, r, DatosGeneralesDiseno, linea, sel, d, &mensaje)) << mensaje.toStdString();
    ASSERT_EQ(d.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
      const int k = d[p].Miembro;
      EXPECT_EQ(k, sel.Miembros[p].Miembro) << "design and drawing pair by position";
      const double mi[2] = {1.2 * myi(0, k) + 1.6 * myi(1, k), 0.9 * myi(0, k) - myi(1, k)};
      const double mj[2] = {1.2 * myj(0, k) + 1.6 * myj(1, k), 0.9 * myj(0, k) - myj(1, k)};
      const double vi[2] = {1.2 * vyi(0, k) + 1.6 * vyi(1, k), 0.9 * vyi(0, k) - vyi(1, k)};
      const double vj[2] = {1.2 * vyj(0, k) + 1.6 * vyj(1, k), 0.9 * vyj(0, k) - vyj(1, k)};
      EXPECT_NEAR(d[p].MuSupI, -std::min({0.0, mi[0], mi[1]}), kTol);
      EXPECT_NEAR(d[p].MuInfI, std::max({0.0, mi[0], mi[1]}), kTol);
      EXPECT_NEAR(d[p].MuSupJ, std::max({0.0, mj[0], mj[1]}), kTol);
      EXPECT_NEAR(d[p].MuInfJ, -std::min({0.0, mj[0], mj[1]}), kTol);
      EXPECT_NEAR(d[p].VMax, std::max({std::fabs(vi[0]), std::fabs(vi[1]), std::fabs(vj[0]), std::fabs(vj[1])}), kTol);
    }
  }

  // Statics of the file, and the governing reaction of each joint: the largest compression of
  // the two combinations, over its tributary area.
  DisenoLosaFT t;
  ASSERT_TRUE(DisenarLosaF(m, r, DatosGeneralesDiseno, t, &mensaje)) << mensaje.toStdString();
  double suma = 0;
  for (int j = 1; j <= m.NJuntas; ++j) {
    const double vy0 = r.VY[0][static_cast<size_t>(j)], vy1 = r.VY[1][static_cast<size_t>(j)];
    suma += 1.2 * vy0 + 1.6 * vy1;
    const auto& junta = t.Juntas[static_cast<size_t>(j - 1)];
    EXPECT_NEAR(junta.Ry, std::max(1.2 * vy0 + 1.6 * vy1, 0.9 * vy0 - vy1), 1e-12);
    EXPECT_NEAR(junta.Qult, junta.Ry / m.Area[static_cast<size_t>(j)], 1e-12);
  }
  EXPECT_NEAR(suma, 1.2 * 100 + 1.6 * 40, 1e-5);

  // The materials are those of the data the design is given: the window's general data do not reach it.
  const DatosGeneralesDisenoT g = DatosGeneralesDiseno;
  DatosGeneralesDiseno.FC = 0;
  DatosGeneralesDiseno.D8 = 10.0;
  DisenoLosaFT dado;
  const bool disenada = DisenarLosaF(m, r, g, dado, &mensaje);
  DatosGeneralesDiseno = g;
  ASSERT_TRUE(disenada) << mensaje.toStdString();
  ASSERT_EQ(dado.Miembros.size(), t.Miembros.size());
  for (size_t k = 0; k < t.Miembros.size(); ++k) {
    EXPECT_EQ(dado.Miembros[k].AsSupI, t.Miembros[k].AsSupI) << "member " << k + 1;
    EXPECT_EQ(dado.Miembros[k].VC, t.Miembros[k].VC) << "member " << k + 1;
  }
  EXPECT_NEAR(t.Miembros[0].L, 2.0, 1e-12);
}

// The design of one member against values worked by hand (f'c 250, fy 4200, cover 0.05 m).
TEST(DisenoLosaF, DisenoDeFranjaReproduceLosValoresDeCalculo) {
  DatosDiseno();
  QString mensaje;
  struct Caso {
    const char* que;
    double b, h;
    bool viga;
    double myi, myj, vy;
    int combinaciones;
    double separacion;
    int ramas;
    int barra;
    const char* mensaje;
  };
  const double vc = 0.53 * std::sqrt(250.0) * 10.0;
  const Caso casos[] = {
      {"concrete carries the shear, d 0.55: d/2 = 27.5 goes down to 27", 0.3, 0.6, true, 0, 0, 1, 1, 27, 2, 0, ""},
      {"d 0.75: d/2 = 37.5 is cut to 30", 0.3, 0.8, true, 0, 0, 1, 1, 30, 2, 0, ""},
      {"no combinations: minimum stirrups", 0.3, 0.6, true, -5, 5, 50, 0, 27, 2, 0, ""},
      {"first trial 8.001 cm: 2 legs of 3/8", 0.3, 0.5, true, 0, 0, CorteParaSeparacion(8.001, 1.42, 0.3, 0.45), 1,
       8, 2, 0, ""},
      {"first trial 7.9 cm: 4 legs of 3/8 at 15.8, down to 15", 0.3, 0.5, true, 0, 0,
       CorteParaSeparacion(7.9, 1.42, 0.3, 0.45), 1, 15, 4, 0, ""},
      {"required 20 cm is cut to d/2 = 15", 0.3, 0.35, true, 0, 0, CorteParaSeparacion(20, 1.42, 0.3, 0.30), 1, 15, 2,
       0, ""},
      {"12.5 cm is stored as 12", 0.3, 0.5, true, 0, 0, CorteParaSeparacion(12.5, 1.42, 0.3, 0.45), 1, 12, 2, 0, ""},
      // The spacing adopted never exceeds the one the shear needs.
      {"required 12.7 cm is stored as 12", 0.3, 0.6, true, 0, 0, CorteParaSeparacion(12.7, 1.42, 0.3, 0.55), 1, 12, 2,
       0, ""},
      {"required 15.6 cm is stored as 15", 0.3, 0.6, true, 0, 0, CorteParaSeparacion(15.6, 1.42, 0.3, 0.55), 1, 15, 2,
       0, ""},
      {"slab with Vu = Vc: no message", 1.0, 0.5, false, 0, 0, vc * (0.85 * 1.0 * (0.5 - 0.05)), 1, 0, 0, 0, ""},
      {"slab with Vu > Vc", 1.0, 0.5, false, 0, 0, vc * 0.85 * 1.0 * 0.45 + 0.01, 1, 0, 0, 0, "Vu > Vc"},
  };
  for (const Caso& c : casos) {
    MiembroSolo(c.b, c.h, c.viga);
    ModeloLosaF.NCombinaciones = c.combinaciones;
    auto r = ResultadosCero(1);
    r.Miembros[0][1] = {c.myi, c.myj, c.vy, -c.vy};
    LineaLosaF sel;
    std::vector<DisenoMiembroLosaF> d;
    ASSERT_TRUE(DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, sel, d, &mensaje))
        << c.que << mensaje.toStdString();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].Separacion, c.separacion) << c.que;
    EXPECT_EQ(d[0].Ramas, c.ramas) << c.que;
    EXPECT_EQ(d[0].BarraEstribo, c.barra) << c.que;
    EXPECT_EQ(d[0].Mensaje.toStdString(), c.mensaje) << c.que;
    EXPECT_EQ(d[0].ExcedeVc, *c.mensaje != 0) << c.que;
    EXPECT_NEAR(d[0].VC, 83.800, 0.001) << c.que;
  }
  // The members' design of the whole mat rounds its stirrups the same way.
  {
    MiembroSolo(0.3, 0.6, true);
    ModeloLosaF.NCombinaciones = 1;
    auto r = ResultadosCero(1);
    const double vy = CorteParaSeparacion(12.7, 1.42, 0.3, 0.55);
    r.Miembros[0][1] = {0, 0, vy, -vy};
    DisenoLosaFT todo;
    ASSERT_TRUE(DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, todo, &mensaje)) << mensaje.toStdString();
    ASSERT_EQ(todo.Miembros.size(), 1u);
    EXPECT_EQ(todo.Miembros[0].Separacion, 12) << "required 12.7 cm";
    EXPECT_EQ(todo.Miembros[0].Ramas, 2);
  }

  // Flexure: Mu 10 tf·m on 0.30 × 0.50 (d 0.45) needs 6.157 cm²; the minimum is 14/fy·b·d for a
  // beam (4.50 cm²) and 0.002·b·d for a slab (2.70 cm²). Negative at i in the only combination
  // is top steel at i; positive at j is top steel at j.
  for (bool viga : {true, false}) {
    MiembroSolo(0.3, 0.5, viga);
    auto r = ResultadosCero(1);
    r.Miembros[0][1] = {-10, 10, 0, 0};
    LineaLosaF sel;
    std::vector<DisenoMiembroLosaF> d;
    ASSERT_TRUE(DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, sel, d, &mensaje));
    EXPECT_DOUBLE_EQ(d[0].MuSupI, 10);
    EXPECT_DOUBLE_EQ(d[0].MuInfI, 0);
    EXPECT_DOUBLE_EQ(d[0].MuSupJ, 10);
    EXPECT_DOUBLE_EQ(d[0].MuInfJ, 0);
    EXPECT_NEAR(d[0].AsSupI, 6.157, 0.001);
    EXPECT_NEAR(d[0].AsSupJ, 6.157, 0.001);
    EXPECT_DOUBLE_EQ(d[0].AsInfI, 0) << "no compression steel is needed";
    EXPECT_NEAR(d[0].AsMin, viga ? 4.5 : 2.7, 1e-9);
    EXPECT_EQ(d[0].Dimensiones, QStringLiteral("0.30 x 0.50"));
  }
  // The section text rounds as the program's "0.00" does, on the decimal value: 0.435 lies just
  // below its half in binary and still reads 0.44, as 0.145 reads 0.15 and 0.605 reads 0.61.
  for (auto [b, h, texto] : {std::tuple{0.435, 0.555, "0.44 x 0.56"}, std::tuple{0.145, 0.605, "0.15 x 0.61"}}) {
    MiembroSolo(b, h, false);
    auto r = ResultadosCero(1);
    LineaLosaF sel;
    std::vector<DisenoMiembroLosaF> d;
    ASSERT_TRUE(DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, sel, d, &mensaje));
    EXPECT_EQ(d[0].Dimensiones.toStdString(), texto);
  }
  // The report's own texts for the same member.
  MiembroSolo(1.0, 0.5, false);
  auto r = ResultadosCero(1);
  r.Miembros[0][1] = {0, 0, 100, -100};
  DisenoLosaFT t;
  ASSERT_TRUE(DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, t, &mensaje));
  EXPECT_EQ(t.Miembros[0].Dimensiones, QStringLiteral("1.000 x 0.50"));
  EXPECT_EQ(t.Miembros[0].Mensaje, MensajeCorteAdmisible);
  EXPECT_NEAR(t.Miembros[0].VcAdmisible, 0.85 * vc * 0.45, 1e-9);
}

// Punching on a 2 × 2 grid of 2 m cells, slab 0.50 (d 0.45), columns 0.40 × 0.40 of 100 tf and
// a soil stress of 10 tf/m² under every joint. Worked by hand:
//   interior: section 0.85 × 0.85, b0 3.40, vu = (100 − 7.225) / (0.85·3.40·0.45) = 71.34
//   edge:     0.85 × 0.625, b0 2.10, vu = (100 − 5.3125) / (0.85·2.10·0.45) = 117.88
//   corner:   0.625 × 0.625, b0 1.25, vu = (100 − 3.90625) / (0.85·1.25·0.45) = 200.98 > vc 167.60
// A column the soil under its section outweighs has a negative stress and no failure.
TEST(DisenoLosaF, PunzonadoInteriorBordeYEsquina) {
  DatosDiseno();
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("P"));
  ColumnaLosa(JuntaGrid(2, 2), 100);
  ColumnaLosa(JuntaGrid(1, 2), 100);
  ColumnaLosa(JuntaGrid(1, 1), 60);
  ColumnaLosa(JuntaGrid(1, 1), 40);  // two records on one joint add their loads
  ColumnaLosa(JuntaGrid(3, 3), 1);
  ColumnaLosa(99, 500);  // on no joint: skipped
  auto& m = ModeloLosaF;
  m.Combinaciones = {{}, {1, 0, 0, 0}, {0.5, 0, 0, 0}};
  m.NCombinaciones = 2;
  auto r = ResultadosCero(1);
  for (int j = 1; j <= m.NJuntas; ++j) r.VY[0][static_cast<size_t>(j)] = 10 * m.Area[static_cast<size_t>(j)];
  DisenoLosaFT t;
  QString mensaje;
  ASSERT_TRUE(DisenarLosaF(m, r, DatosGeneralesDiseno, t, &mensaje)) << mensaje.toStdString();
  struct Caso {
    const char* que;
    int junta;
    double b0, vu;
    bool falla;
  };
  for (const Caso c : {Caso{"interior", JuntaGrid(2, 2), 3.40, 71.337, false},
                       Caso{"edge", JuntaGrid(1, 2), 2.10, 117.880, false},
                       Caso{"corner", JuntaGrid(1, 1), 1.25, 200.980, true},
                       Caso{"uplifted corner", JuntaGrid(3, 3), 1.25, (1 - 3.90625) / 0.478125, false}}) {
    const auto& j = t.Juntas[static_cast<size_t>(c.junta - 1)];
    EXPECT_TRUE(j.Columna) << c.que;
    EXPECT_NEAR(j.Qult, 10, 1e-9) << c.que;
    EXPECT_NEAR(j.Perimetro, c.b0, 1e-9) << c.que;
    EXPECT_NEAR(j.vu, c.vu, 0.001) << c.que;
    EXPECT_NEAR(j.vc, 167.601, 0.001) << c.que;
    EXPECT_EQ(j.Mensaje == MensajeCorteAdmisible, c.falla) << c.que;
  }
  EXPECT_FALSE(t.Juntas[static_cast<size_t>(JuntaGrid(2, 1) - 1)].Columna);
  DatosGeneralesDiseno.Punzonado = 0;
  ASSERT_TRUE(DisenarLosaF(m, r, DatosGeneralesDiseno, t, &mensaje));
  EXPECT_FALSE(t.Juntas[static_cast<size_t>(JuntaGrid(2, 2) - 1)].Columna) << "punching off checks nothing";
}

// A column pulled up in every combination punches the slab with the magnitude of its load: the
// same sections as above with P = -100 tf give the same stresses, and the corner fails. With
// one combination pushing and one pulling, the larger magnitude governs.
TEST(DisenoLosaF, PunzonadoDeColumnasLevantadas) {
  DatosDiseno();
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("U"));
  ColumnaLosa(JuntaGrid(2, 2), -100);
  ColumnaLosa(JuntaGrid(1, 2), -100);
  ColumnaLosa(JuntaGrid(1, 1), -100);
  ColumnaLosa(JuntaGrid(3, 3), 80);
  ColumnaLosa(JuntaGrid(3, 3), -200, 0, 0, 2);  // second case: -200 × 0.5 = -100 in combination 2
  auto& m = ModeloLosaF;
  m.NCasos = 2;
  m.Combinaciones = {{}, {1, 0, 0, 0}, {0, 0.5, 0, 0}};
  m.NCombinaciones = 2;
  auto r = ResultadosCero(2);
  for (int j = 1; j <= m.NJuntas; ++j) r.VY[0][static_cast<size_t>(j)] = 10 * m.Area[static_cast<size_t>(j)];
  DisenoLosaFT t;
  QString mensaje;
  ASSERT_TRUE(DisenarLosaF(m, r, DatosGeneralesDiseno, t, &mensaje)) << mensaje.toStdString();
  struct Caso {
    const char* que;
    int junta;
    double vu;
    bool falla;
  };
  for (const Caso c : {Caso{"uplifted interior", JuntaGrid(2, 2), 71.337, false},
                       Caso{"uplifted edge", JuntaGrid(1, 2), 117.880, false},
                       Caso{"uplifted corner", JuntaGrid(1, 1), 200.980, true},
                       Caso{"corner pushed 80, pulled 100", JuntaGrid(3, 3), 200.980, true}}) {
    const auto& j = t.Juntas[static_cast<size_t>(c.junta - 1)];
    EXPECT_NEAR(j.vu, c.vu, 0.001) << c.que;
    EXPECT_EQ(j.Mensaje == MensajeCorteAdmisible, c.falla) << c.que;
  }
}

TEST(DisenoLosaF, EntradasMalasDanUnMensajeYNadaDeDatosViejos) {
  DatosDiseno();
  const QString proyecto = ProyectoLosa(QStringLiteral("malas"));
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("M1"));
  ColumnaLosa(5, 100);
  ModeloLosaF.Combinaciones = {{}, {1, 0, 0, 0}};
  ModeloLosaF.NCombinaciones = 1;
  ResultadosLosaF r;
  QString mensaje;
  EXPECT_FALSE(Cargar(proyecto, r, &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("no ha sido analizada"))) << mensaje.toStdString();
  EXPECT_EQ(r.Casos, 0);

  ASSERT_TRUE(AnalizarLosaF(proyecto, ModeloLosaF, DatosGeneralesDiseno, {}, &mensaje));
  ASSERT_TRUE(Cargar(proyecto, r, &mensaje));

  // Another mat's results under this mat's file name.
  const ModeloLosaFT guardado = ModeloLosaF;
  ModeloLosaF.Nombre = QStringLiteral("M2");
  QFile::copy(ArchivoSalidaLosaF(proyecto, QStringLiteral("M1")), ArchivoSalidaLosaF(proyecto, QStringLiteral("M2")));
  EXPECT_FALSE(Cargar(proyecto, r, &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("debe analizarse de nuevo"))) << mensaje.toStdString();
  // Results older than the model.
  ModeloLosaF = guardado;
  ModeloLosaF.Columnas[1].CP_P = 120;
  EXPECT_FALSE(Cargar(proyecto, r, &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("debe analizarse de nuevo"))) << mensaje.toStdString();
  EXPECT_EQ(r.Casos, 0) << "nothing is kept from the refused file";
  ModeloLosaF = guardado;
  ASSERT_TRUE(Cargar(proyecto, r, &mensaje));

  // Results of a model of another size never reach the design.
  {
    ModeloLosaFT otro = ModeloLosaF;
    otro.DimensionarJuntas(otro.NJuntas + 1);
    ++otro.NJuntas;
    DisenoLosaFT t;
    EXPECT_FALSE(DisenarLosaF(otro, r, DatosGeneralesDiseno, t, &mensaje));
    EXPECT_TRUE(t.Miembros.empty());
  }

  // f'c or fy zero.
  for (auto* valor : {&DatosGeneralesDiseno.FC, &DatosGeneralesDiseno.FY}) {
    DatosDiseno();
    *valor = 0;
    DisenoLosaFT t;
    LineaLosaF sel;
    std::vector<DisenoMiembroLosaF> d;
    mensaje.clear();
    EXPECT_FALSE(DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, t, &mensaje));
    EXPECT_TRUE(mensaje.contains(QStringLiteral("mayores que cero"))) << mensaje.toStdString();
    EXPECT_FALSE(DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, sel, d, &mensaje));
    EXPECT_TRUE(d.empty());
  }
  DatosDiseno();

  // A line with one joint (its members removed), a line out of range, a case out of range.
  const MaximasLosaF x = MaximasSolicitacionesLosaF(ModeloLosaF, r);
  LineaLosaF l;
  ModeloLosaFT unaJunta = ModeloLosaF;
  for (int k = 1; k <= unaJunta.NMiembros; ++k)
    if (unaJunta.MDir[static_cast<size_t>(k)] == 0 && unaJunta.LineaX[static_cast<size_t>(unaJunta.I9[static_cast<size_t>(k)])] == 1)
      unaJunta.MDir[static_cast<size_t>(k)] = 1;
  EXPECT_FALSE(MiembrosLineaLosaF(unaJunta, r, x, 1, 1, l, &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("no tiene miembros"))) << mensaje.toStdString();
  EXPECT_TRUE(l.Miembros.empty());
  EXPECT_FALSE(MiembrosLineaLosaF(ModeloLosaF, r, x, 99, 1, l, &mensaje));
  EXPECT_FALSE(MiembrosLineaLosaF(ModeloLosaF, r, x, 1, 0, l, &mensaje));
  EXPECT_FALSE(MiembrosLineaLosaF(ModeloLosaF, r, x, 1, 3, l, &mensaje)) << "1 case + 1 combination";
  EXPECT_TRUE(l.Miembros.empty());
  EXPECT_TRUE(MiembrosLineaLosaF(ModeloLosaF, r, x, 1, 2, l, &mensaje));

  // A beam section no deeper than the cover.
  ModeloLosaF.TiposViga[1].H = 0.05;
  DisenoLosaFT t;
  EXPECT_FALSE(DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, t, &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("peralte"))) << mensaje.toStdString();
}

TEST(DisenoLosaF, RecubrimientoSinAlturaUtilOAceroNegativoNoSeDisenan) {
  // A cover the general-data dialog refuses is refused by the design too, even under a member
  // deeper than it.
  for (double d8 : {0.30, 0.35, 1e308, std::nan(""), -0.05}) {
    SCOPED_TRACE(d8);
    DatosDiseno();
    DatosGeneralesDiseno.D8 = d8;
    MiembroSolo(0.3, 1.0, true);
    auto r = ResultadosCero(1);
    r.Miembros[0][1] = {-10, 10, 0, 0};
    DisenoLosaFT t;
    QString mensaje;
    EXPECT_FALSE(DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, t, &mensaje));
    EXPECT_EQ(mensaje.toStdString(), RevisarRecubrimiento(d8).toStdString());
    EXPECT_TRUE(t.Miembros.empty());
    LineaLosaF sel;
    std::vector<DisenoMiembroLosaF> d;
    EXPECT_FALSE(DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, sel, d, &mensaje));
    EXPECT_TRUE(d.empty());
  }
  // Every cover the dialog takes and moments up to the doubly reinforced range on 0.30 x 0.50: the
  // steel is never negative, or the design is refused. A compression bar deeper than the neutral
  // axis (large cover, heavy moment) gave a negative As' that the member reported as designed.
  int rechazos = 0;
  for (int cm = 0; cm < 30; cm += 5)
    for (double mu : {5.0, 20.0, 40.0, 60.0, 90.0}) {
      DatosDiseno();
      DatosGeneralesDiseno.D8 = cm / 100.0;
      MiembroSolo(0.3, 0.5, true);
      auto r = ResultadosCero(1);
      r.Miembros[0][1] = {-mu, mu, 0, 0};
      LineaLosaF sel;
      std::vector<DisenoMiembroLosaF> d;
      QString mensaje;
      const std::string caso = "D8 " + std::to_string(cm) + " cm, Mu " + std::to_string(mu);
      if (!DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, sel, d, &mensaje)) {
        // A cover of half the depth or more leaves no lever arm between the layers, refused as such.
        if (!mensaje.endsWith(QStringLiteral("no deja brazo entre las dos capas de acero."))) {
          EXPECT_EQ(mensaje.toStdString(), MensajeDisenoNoPositivo().toStdString()) << caso;
        }
        ++rechazos;
        continue;
      }
      const DisenoMiembroLosaF& m = d.at(0);
      for (double as : {m.AsSupI, m.AsInfI, m.AsSupJ, m.AsInfJ, m.AsCompInfI, m.AsCompSupI, m.AsCompInfJ, m.AsCompSupJ})
        EXPECT_GE(as, 0.0) << caso;
      EXPECT_GT(m.AsSupI, 0.0) << caso;
      EXPECT_GT(m.AsMin, 0.0) << caso;
    }
  EXPECT_GT(rechazos, 0) << "the table reaches a negative compression steel";
}

// The sample project's mats get their results at their first use: only in the sample project,
// only when no results file exists (stale results of an edited sample are never replaced).
TEST(DisenoLosaF, LaMuestraSeAnalizaEnSuPrimerUso) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.Shear = 0;
  const QString otro = ProyectoLosa(QStringLiteral("nomuestra"));
  QDir().mkpath(RutaDatos(QStringLiteral("Proyectos")));
  const QString muestra = RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib"));
  QFile::remove(muestra);
  ASSERT_TRUE(QFile::copy(otro, muestra));
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("LF-1"));
  ColumnaLosa(5, 50);
  auto& m = ModeloLosaF;
  QFile::remove(ArchivoSalidaLosaF(muestra, m.Nombre));

  EXPECT_FALSE(ResultadosMuestraLosaF(otro, m, DatosGeneralesDiseno)) << "another project is never analysed by itself";
  EXPECT_FALSE(QFile::exists(ArchivoSalidaLosaF(otro, m.Nombre)));
  EXPECT_TRUE(ResultadosMuestraLosaF(muestra, m, DatosGeneralesDiseno));
  EXPECT_TRUE(ResultadosVigentesLosaF(muestra, m, 2000, 250, false));
  EXPECT_FALSE(ResultadosMuestraLosaF(muestra, m, DatosGeneralesDiseno)) << "once is enough";
  m.Columnas[1].CP_P = 80;
  EXPECT_FALSE(ResultadosMuestraLosaF(muestra, m, DatosGeneralesDiseno));
  EXPECT_FALSE(ResultadosVigentesLosaF(muestra, m, 2000, 250, false)) << "an edited sample must be analysed again";
}

// A results file is outside input: a value no analysis writes, a row whose number repeats or a
// missing table is refused by file, table and column, never designed (1e999 once aborted the
// design report through an uncaught overflow of the doubly reinforced design).
TEST(DisenoLosaF, ArchivoDeResultadosHostilSeRechazaNombrandoTablaYColumna) {
  DatosDiseno();
  const QString proyecto = ProyectoLosa(QStringLiteral("hostil"));
  GridLosa(2, 2, 2, 2, 0.5, QStringLiteral("H1"));
  ColumnaLosa(5, 100);
  ModeloLosaF.Combinaciones = {{}, {1, 0, 0, 0}};
  ModeloLosaF.NCombinaciones = 1;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(proyecto, ModeloLosaF, DatosGeneralesDiseno, {}, &mensaje));
  const QString archivo = ArchivoSalidaLosaF(proyecto, QStringLiteral("H1"));
  const QString limpio = archivo + QStringLiteral(".limpio");
  ASSERT_TRUE(QFile::copy(archivo, limpio));
  struct Caso {
    const char* que;
    const char* sql;
    QVariant valor;
    const char* tabla;
    const char* columna;
  } casos[] = {
      {"the text 1e999", "UPDATE CP_Miembros SET Myi = ? WHERE Numero = 1", QStringLiteral("1e999"), "CP_Miembros",
       "Myi"},
      {"an infinite moment", "UPDATE CP_Miembros SET Mxi = ? WHERE Numero = 1", std::numeric_limits<double>::infinity(),
       "CP_Miembros", "Mxi"},
      {"a moment beyond any analysis", "UPDATE CP_Miembros SET Myj = ? WHERE Numero = 2", -1e308, "CP_Miembros", "Myj"},
      {"NaN as text", "UPDATE CP_Dpz SET DY = ? WHERE Numero = 3", QStringLiteral("nan"), "CP_Dpz", "DY"},
      {"a text", "UPDATE CP_Reacciones SET VY = ? WHERE Numero = 1", QStringLiteral("mucho"), "CP_Reacciones", "VY"},
      {"NULL", "UPDATE CP_Dpz SET GXX = ? WHERE Numero = 2", QVariant(), "CP_Dpz", "GXX"},
      {"a negative member number", "UPDATE CP_Miembros SET Numero = ? WHERE Numero = 1", -4, "CP_Miembros", "Numero"},
      {"a repeated joint", "UPDATE CP_Reacciones SET Numero = ? WHERE Numero = 2", 1, "CP_Reacciones", "Numero"},
      {"a repeated member row", "INSERT INTO CP_Miembros SELECT * FROM CP_Miembros WHERE Numero = 3", {}, "CP_Miembros",
       "Numero"},
      {"a missing joint row", "DELETE FROM CP_Dpz WHERE Numero = 4", {}, "CP_Dpz", "Numero 4"},
      {"a missing member row", "DELETE FROM CP_Miembros WHERE Numero = 1", {}, "CP_Miembros", "Numero 1"},
      {"a missing table", "DROP TABLE CP_Reacciones", {}, "CP_Reacciones", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QFile::remove(archivo);
    ASSERT_TRUE(QFile::copy(limpio, archivo));
    {
      Conexion con;
      AbrirConexion(con, archivo);
      const QString sql = QString::fromLatin1(c.sql);
      ASSERT_TRUE(sql.contains(QLatin1Char('?')) ? con.ejecutar(sql, {c.valor}) : con.ejecutar(sql));
    }
    ResultadosLosaF r;
    mensaje.clear();
    EXPECT_FALSE(Cargar(proyecto, r, &mensaje));
    EXPECT_TRUE(mensaje.contains(QFileInfo(archivo).fileName()) && mensaje.contains(QLatin1String(c.tabla)) &&
                mensaje.contains(QLatin1String(c.columna)))
        << mensaje.toStdString();
    EXPECT_EQ(r.Casos, 0);
  }
}

// A moment no section can take stops the member's design with a Spanish message naming it, never
// leaving the procedure as an exception.
TEST(DisenoLosaF, UnErrorDeCalculoRechazaElMiembroConSuNombre) {
  DatosDiseno();
  MiembroSolo(0.5, 0.6, true);
  ResultadosLosaF r = ResultadosCero(1);
  r.Miembros[0][1].Myi = 1e308;  // M/0.9 in kgf·cm overflows
  DisenoLosaFT d;
  QString mensaje;
  EXPECT_FALSE(DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, d, &mensaje));
  EXPECT_TRUE(mensaje.startsWith(QStringLiteral("Miembro 1: ¡Error de cálculo"))) << mensaje.toStdString();
  EXPECT_TRUE(d.Miembros.empty());
  LineaLosaF l;
  std::vector<DisenoMiembroLosaF> dl;
  EXPECT_FALSE(DisenarLineaLosaF(ModeloLosaF, r, DatosGeneralesDiseno, 1, l, dl, &mensaje));
  EXPECT_TRUE(dl.empty());
}
