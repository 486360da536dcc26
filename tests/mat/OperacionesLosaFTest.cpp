#include <gtest/gtest.h>

#include <cmath>

#include "mat/ApoyoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/OperacionesLosaF.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

std::vector<bool> Seleccion(std::initializer_list<int> juntas, int n) {
  std::vector<bool> s(static_cast<size_t>(n) + 1, false);
  for (int j : juntas) s[static_cast<size_t>(j)] = true;
  return s;
}

int32_t MiembroEntre(const ModeloLosaFT& m, int32_t a, int32_t b) {
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto c = static_cast<size_t>(k);
    if ((m.I9[c] == a && m.J9[c] == b) || (m.I9[c] == b && m.J9[c] == a)) return k;
  }
  return 0;
}

}  // namespace

// Joints 3, 7 and 12 on one line (Y = 0) among joints elsewhere: joined 3 → 7 → 12.
TEST(ConectarJuntas, CadenaDeTresDaDosMiembros) {
  ModeloLosaF = ModeloLosaFT{};
  std::vector<JuntaNuevaLosaF> juntas;
  for (int k = 1; k <= 12; ++k) juntas.push_back({double(k), 5.0 + k, 0, 0, 0});
  juntas[2] = {0, 0, 0, 0, 0};
  juntas[6] = {4, 0, 0, 0, 0};
  juntas[11] = {8, 0, 0, 0, 0};
  ASSERT_TRUE(AnexarJuntasLosaF(ModeloLosaF, juntas));
  ModeloLosaF.TiposViga = {{}, {1, 1, 0.4}};
  ModeloLosaF.NTiposViga = 1;
  EXPECT_EQ(ConectarJuntasSeleccionadas(ModeloLosaF, Seleccion({12, 3, 7}, 12), true), 2);
  EXPECT_EQ(ModeloLosaF.NMiembros, 2);
  EXPECT_GT(MiembroEntre(ModeloLosaF, 3, 7), 0);
  EXPECT_GT(MiembroEntre(ModeloLosaF, 7, 12), 0);
  EXPECT_EQ(ModeloLosaF.MDir[1], 0);
  EXPECT_EQ(ModeloLosaF.VT[1], 1);
  // Again: the members exist, nothing is added.
  EXPECT_EQ(ConectarJuntasSeleccionadas(ModeloLosaF, Seleccion({3, 7, 12}, 12), true), 0);
}

// The selection's joints of one line (its coordinate held to 3 decimals) chained in joint order;
// every joining member of beam type 1, whatever type its neighbours carry.
TEST(ConectarJuntas, CasosDeLaSeleccion) {
  struct Punto {
    double x, y, z;
  };
  const struct {
    const char* que;
    std::vector<Punto> juntas;
    bool enX;
    std::vector<std::pair<int, int>> pares;
  } casos[] = {
      {"chained by number, not by position", {{0, 0, 0}, {4, 0, 0}, {2, 0, 0}}, true, {{1, 2}, {2, 3}}},
      {"a joint alone on its line gets nothing", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, true, {{1, 2}}},
      {"Y equal to 3 decimals is one line", {{0, 2.0001, 0}, {4, 2.0004, 0}}, true, {{1, 2}}},
      {"a different Z does not matter", {{0, 1, 0}, {4, 1, 0.5}}, true, {{1, 2}}},
      {"along Y by X", {{1, 0, 0}, {1, 5, 0}, {3, 2, 0}}, false, {{1, 2}}},
  };
  for (const auto& c : casos) {
    ModeloLosaF = ModeloLosaFT{};
    std::vector<JuntaNuevaLosaF> juntas;
    for (const Punto& p : c.juntas) juntas.push_back({p.x, p.y, p.z, 0, 0});
    // A member of type 2 already at joint 1, along the same direction, off the selection.
    const Punto& p1 = c.juntas[0];
    juntas.push_back({c.enX ? p1.x - 10 : p1.x, c.enX ? p1.y : p1.y - 10, 0, 0, 0});
    ASSERT_TRUE(AnexarJuntasLosaF(ModeloLosaF, juntas)) << c.que;
    ModeloLosaF.TiposViga = {{}, {1, 1, 0.4}, {2, 0.5, 0.6}};
    ModeloLosaF.NTiposViga = 2;
    const int n = static_cast<int>(c.juntas.size());
    ASSERT_TRUE(CrearMiembrosLosaF(ModeloLosaF, {{1, n + 1, 2, false, false, c.enX ? 0 : 1}})) << c.que;
    std::vector<bool> s(static_cast<size_t>(n) + 2, true);
    s[0] = s[static_cast<size_t>(n) + 1] = false;
    EXPECT_EQ(ConectarJuntasSeleccionadas(ModeloLosaF, s, c.enX), static_cast<int>(c.pares.size())) << c.que;
    for (const auto& [a, b] : c.pares) {
      const int32_t k = MiembroEntre(ModeloLosaF, a, b);
      ASSERT_GT(k, 0) << c.que << ": " << a << "-" << b;
      EXPECT_EQ(ModeloLosaF.VT[static_cast<size_t>(k)], 1) << c.que;
      EXPECT_EQ(ModeloLosaF.MDir[static_cast<size_t>(k)], c.enX ? 0 : 1) << c.que;
    }
  }
}

// A member added by hand from right to left is stored from its left joint with the direction of
// its geometry, so the cells and the springs come out as for the generated grid.
TEST(CrearMiembros, DireccionYSentidoDeLaGeometria) {
  GridLosa(2, 1, 5, 4);
  RecalcularResortes();
  const std::vector<double> areas = ModeloLosaF.Area;
  const int32_t k = MiembroEntre(ModeloLosaF, 2, 3);
  ASSERT_GT(k, 0);
  EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  EstadoGraficoLosaF.MiembrosSeleccionados[static_cast<size_t>(k)] = true;
  EliminarMiembros();
  ASSERT_TRUE(CrearMiembrosLosaF(ModeloLosaF, {{3, 2, 0, false, false}}));
  const auto n = static_cast<size_t>(ModeloLosaF.NMiembros);
  EXPECT_EQ(ModeloLosaF.I9[n], 2);
  EXPECT_EQ(ModeloLosaF.J9[n], 3);
  EXPECT_EQ(ModeloLosaF.MDir[n], 0);
  EXPECT_EQ(ModeloLosaF.VT[n], ModeloLosaF.VT[1]);
  RecalcularResortes();
  for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
    EXPECT_NEAR(ModeloLosaF.Area[static_cast<size_t>(j)], areas[static_cast<size_t>(j)], 1e-12) << "joint " << j;
  // Along Y, given top to bottom, to a joint above the mat.
  ASSERT_TRUE(AnexarJuntasLosaF(ModeloLosaF, {{5, 8, 0}}));
  ASSERT_TRUE(CrearMiembrosLosaF(ModeloLosaF, {{7, 5, 0, false, false}}));
  EXPECT_EQ(ModeloLosaF.MDir[n + 1], 1);
  EXPECT_EQ(ModeloLosaF.I9[n + 1], 5);
}

// Why members are stored from their left or lower joint: the cell search behind the springs'
// areas and the members' widths starts from a member's first joint. A member entered reversed,
// by the new-members dialog or by the member table, gives the springs and widths of the grid as
// generated (a Y member kept 5 -> 1 would leave joints 1, 5 and 9 without area and members
// around it without width).
TEST(CrearMiembros, MiembroInvertidoDaLosResortesYAnchosDeLaMalla) {
  // 3 x 2 cells of 5 x 4 m: joints 1..4 at Y 0, 5..8 at Y 4, 9..12 at Y 8.
  const auto Ancho = [](const ModeloLosaFT& m, int32_t k) {
    return m.TiposViga[static_cast<size_t>(m.VT[static_cast<size_t>(k)])].B;
  };
  GridLosa(3, 2, 5, 4);
  RecalcularResortes();
  RecalcularDimensiones(0.5, false);
  const ModeloLosaFT malla = ModeloLosaF;
  const struct {
    const char* que;
    int32_t a, b;  // the member's joints as generated, and entered b -> a
    bool tabla;    // by the member table (else deleted and created again)
  } casos[] = {{"along Y 5 -> 1 in the member table", 1, 5, true},
               {"along Y 5 -> 1 created again", 1, 5, false},
               {"along Y 9 -> 5 in the member table", 5, 9, true},
               {"along X 2 -> 1 in the member table", 1, 2, true},
               {"along X 6 -> 5 created again", 5, 6, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ModeloLosaF = malla;
    const int32_t k = MiembroEntre(ModeloLosaF, c.a, c.b);
    ASSERT_GT(k, 0);
    const int32_t vt = ModeloLosaF.VT[static_cast<size_t>(k)];
    if (c.tabla) {
      ASSERT_TRUE(CambiarMiembrosLosaF(ModeloLosaF, {k}, {{c.b, c.a, vt, false, false}}));
    } else {
      EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
      EstadoGraficoLosaF.MiembrosSeleccionados[static_cast<size_t>(k)] = true;
      EliminarMiembros();
      ASSERT_TRUE(CrearMiembrosLosaF(ModeloLosaF, {{c.b, c.a, vt, false, false}}));
    }
    const int32_t nuevo = MiembroEntre(ModeloLosaF, c.a, c.b);
    ASSERT_GT(nuevo, 0);
    EXPECT_EQ(ModeloLosaF.I9[static_cast<size_t>(nuevo)], c.a) << "stored from its left or lower joint";
    RecalcularResortes();
    RecalcularDimensiones(0.5, false);
    for (int32_t j = 1; j <= malla.NJuntas; ++j)
      EXPECT_NEAR(ModeloLosaF.Area[static_cast<size_t>(j)], malla.Area[static_cast<size_t>(j)], 1e-9) << "joint " << j;
    for (int32_t m = 1; m <= malla.NMiembros; ++m) {
      const auto g = static_cast<size_t>(m);
      const int32_t igual = MiembroEntre(ModeloLosaF, malla.I9[g], malla.J9[g]);
      ASSERT_GT(igual, 0);
      EXPECT_NEAR(Ancho(ModeloLosaF, igual), Ancho(malla, m), 1e-9)
          << "member " << malla.I9[g] << "-" << malla.J9[g];
    }
  }
}

// A direction chosen in the member tables is kept, and the member is stored from its left joint
// (along X) or its lower joint (along Y); a direction along which the member has no length is
// refused with the model unchanged, by creation and by the member table alike.
TEST(CrearMiembros, DireccionElegida) {
  const struct {
    const char* que;
    int32_t i, j;
    int dir;
    int mdir;          // expected; -1: refused
    int32_t primera;   // joint the member is stored from
  } casos[] = {{"diagonal 3 -> 4 chosen along Y: from its lower joint", 3, 4, 1, 1, 3},
               {"diagonal 4 -> 3 chosen along X: from its left joint", 4, 3, 0, 0, 4},
               {"diagonal 1 -> 6 from its geometry (|dx| 10 > |dy| 4)", 6, 1, -1, 0, 1},
               {"joints 1 and 4 at one X chosen along X", 4, 1, 0, -1, 0},
               {"joints 3 and 1 at one Y chosen along Y", 3, 1, 1, -1, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    GridLosa(2, 1, 5, 4);  // joints 1 2 3 at Y 0 and 4 5 6 at Y 4, X 0 5 10
    const ModeloLosaFT antes = ModeloLosaF;
    QString error;
    const bool hecho = CrearMiembrosLosaF(ModeloLosaF, {{c.i, c.j, 0, false, false, c.dir}}, &error);
    if (c.mdir < 0) {
      EXPECT_FALSE(hecho);
      EXPECT_EQ(error, QStringLiteral("Miembro %1: No Tiene Longitud en la Dirección %2...")
                           .arg(antes.NMiembros + 1)
                           .arg(c.dir == 0 ? QLatin1Char('X') : QLatin1Char('Y')));
      EXPECT_EQ(ModeloLosaF.NMiembros, antes.NMiembros);
      // The member table refuses it on an existing member too.
      EXPECT_FALSE(CambiarMiembrosLosaF(ModeloLosaF, {1}, {{c.i, c.j, 1, false, false, c.dir}}, &error));
      EXPECT_EQ(ModeloLosaF.I9, antes.I9);
      EXPECT_EQ(ModeloLosaF.MDir, antes.MDir);
      continue;
    }
    ASSERT_TRUE(hecho) << error.toStdString();
    const auto n = static_cast<size_t>(ModeloLosaF.NMiembros);
    EXPECT_EQ(ModeloLosaF.MDir[n], c.mdir);
    EXPECT_EQ(ModeloLosaF.I9[n], c.primera);
  }
  // The member table changes the direction of member 1-2 only when it has length that way.
  GridLosa(2, 1, 5, 4);
  ModeloLosaF.YF[2] = 1;
  const int32_t k = MiembroEntre(ModeloLosaF, 1, 2);
  ASSERT_TRUE(CambiarMiembrosLosaF(ModeloLosaF, {k}, {{2, 1, 1, false, false, 1}}));
  EXPECT_EQ(ModeloLosaF.MDir[static_cast<size_t>(k)], 1);
  EXPECT_EQ(ModeloLosaF.I9[static_cast<size_t>(k)], 1) << "stored from its lower joint";
}

TEST(Operaciones, EntradasRechazadasDejanElModelo) {
  GridLosa(2, 1, 5, 4);
  const ModeloLosaFT antes = ModeloLosaF;
  struct Caso {
    const char* que;
    std::function<bool(QString*)> operacion;
  };
  const std::vector<Caso> casos = {
      {"member of zero length", [](QString* e) { return CrearMiembrosLosaF(ModeloLosaF, {{2, 2}}, e); }},
      {"member that exists", [](QString* e) { return CrearMiembrosLosaF(ModeloLosaF, {{1, 2}}, e); }},
      {"member to a missing joint", [](QString* e) { return CrearMiembrosLosaF(ModeloLosaF, {{1, 99}}, e); }},
      {"beam type that does not exist", [](QString* e) { return CrearMiembrosLosaF(ModeloLosaF, {{1, 5, 9}}, e); }},
      {"joint on an existing joint", [](QString* e) { return AnexarJuntasLosaF(ModeloLosaF, {{5, 0, 0}}, e); }},
      {"two new joints at one point", [](QString* e) { return AnexarJuntasLosaF(ModeloLosaF, {{20, 0}, {20, 0.0004}}, e); }},
      {"joint at NaN", [](QString* e) { return AnexarJuntasLosaF(ModeloLosaF, {{std::nan(""), 0}}, e); }},
      {"joint beyond 100 km", [](QString* e) { return AnexarJuntasLosaF(ModeloLosaF, {{2e5, 0}}, e); }},
      {"line that does not exist", [](QString* e) { return AnexarJuntasLosaF(ModeloLosaF, {{30, 0, 0, 9, 0}}, e); }},
      {"rotation about a point far away",
       [](QString* e) { return RotarJuntasLosaF(ModeloLosaF, Seleccion({1}, 6), 90, 1e5, 0, e); }},
  };
  for (const auto& c : casos) {
    QString error;
    EXPECT_FALSE(c.operacion(&error)) << c.que;
    EXPECT_FALSE(error.isEmpty()) << c.que;
    EXPECT_EQ(ModeloLosaF.NJuntas, antes.NJuntas) << c.que;
    EXPECT_EQ(ModeloLosaF.NMiembros, antes.NMiembros) << c.que;
    EXPECT_EQ(ModeloLosaF.XF, antes.XF) << c.que;
    EXPECT_EQ(ModeloLosaF.I9, antes.I9) << c.que;
  }
}

TEST(Operaciones, MoverDuplicarGirarYFusionar) {
  GridLosa(2, 1, 5, 4);  // joints 1..3 at Y 0, 4..6 at Y 4
  ASSERT_TRUE(MoverJuntasLosaF(ModeloLosaF, Seleccion({6}, 6), 0.5, 0, 0.1));
  EXPECT_DOUBLE_EQ(ModeloLosaF.XF[6], 10.5);
  EXPECT_DOUBLE_EQ(ModeloLosaF.ZF[6], 0.1);
  // A joint moved onto another stays a joint of its own, its members and lines as they were.
  const ModeloLosaFT antesDeJuntar = ModeloLosaF;
  ASSERT_TRUE(MoverJuntasLosaF(ModeloLosaF, Seleccion({1}, 6), 5, 0, 0));
  EXPECT_EQ(ModeloLosaF.NJuntas, 6);
  EXPECT_DOUBLE_EQ(ModeloLosaF.XF[1], ModeloLosaF.XF[2]);
  EXPECT_EQ(ModeloLosaF.I9, antesDeJuntar.I9);
  EXPECT_EQ(ModeloLosaF.LineaX, antesDeJuntar.LineaX);
  ModeloLosaF = antesDeJuntar;

  // Two copies of joints 1 and 2 at 0, 8 m: four joints on the lines through them.
  auto sel = Seleccion({1, 2}, 6);
  EXPECT_EQ(DuplicarJuntasLosaF(ModeloLosaF, sel, 0, 8, 2), 4);
  EXPECT_EQ(ModeloLosaF.NJuntas, 10);
  EXPECT_DOUBLE_EQ(ModeloLosaF.YF[7], 8);
  EXPECT_DOUBLE_EQ(ModeloLosaF.YF[10], 16);
  EXPECT_EQ(ModeloLosaF.LineaY[7], ModeloLosaF.LineaY[1]);
  EXPECT_TRUE(sel[10]);
  // A copy onto an existing joint is dropped.
  auto sel1 = Seleccion({1}, 10);
  EXPECT_EQ(DuplicarJuntasLosaF(ModeloLosaF, sel1, 5, 0, 1), 0);

  // Turning joint 3 by 180° about joint 2 lands it on joint 1: the two merge, the column on
  // joint 3 moves to joint 1 and its load adds; the member 2-3 now doubles 1-2 and goes.
  GridLosa(2, 1, 5, 4);
  ColumnaLosa(1, 100);
  ColumnaLosa(3, 40);
  const int32_t miembros = ModeloLosaF.NMiembros;
  ASSERT_TRUE(RotarJuntasLosaF(ModeloLosaF, Seleccion({3}, 6), 180, 5, 0));
  EXPECT_EQ(ModeloLosaF.NJuntas, 5);
  EXPECT_EQ(ModeloLosaF.Columnas[2].NJunta, 1);
  EXPECT_LT(ModeloLosaF.NMiembros, miembros);
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k) {
    const auto c = static_cast<size_t>(k);
    EXPECT_NE(ModeloLosaF.I9[c], ModeloLosaF.J9[c]);
    EXPECT_GE(ModeloLosaF.I9[c], 1);
    EXPECT_LE(ModeloLosaF.J9[c], ModeloLosaF.NJuntas);
  }
}

TEST(AnexarJuntasEnMiembros, PartesIgualesYLineasNuevas) {
  GridLosa(1, 1, 6, 4);  // joints 1, 2 at Y 0 and 3, 4 at Y 4; members 1-2 and 3-4 along X
  std::vector<bool> juntas, miembros(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  miembros[static_cast<size_t>(MiembroEntre(ModeloLosaF, 1, 2))] = true;
  miembros[static_cast<size_t>(MiembroEntre(ModeloLosaF, 3, 4))] = true;
  const int32_t lineasY = ModeloLosaF.NEjesY;
  EXPECT_EQ(AnexarJuntasEnMiembros(ModeloLosaF, juntas, miembros, true, 2, true), 4);
  EXPECT_EQ(ModeloLosaF.NJuntas, 8);
  EXPECT_DOUBLE_EQ(ModeloLosaF.XF[5], 2);
  EXPECT_DOUBLE_EQ(ModeloLosaF.XF[6], 4);
  EXPECT_EQ(ModeloLosaF.NEjesY, lineasY + 2) << "one new line for X = 2 and one for X = 4";
  EXPECT_EQ(ModeloLosaF.LineaY[5], ModeloLosaF.LineaY[7]);
  // Each split member became three; the new joints are joined across (two members along Y).
  EXPECT_GT(MiembroEntre(ModeloLosaF, 5, 7), 0);
  EXPECT_GT(MiembroEntre(ModeloLosaF, 6, 8), 0);
  EXPECT_GT(MiembroEntre(ModeloLosaF, 6, 2), 0);
  QString error;
  EXPECT_EQ(AnexarJuntasEnMiembros(ModeloLosaF, juntas, miembros, true, 0, false, &error), 0);
  EXPECT_FALSE(error.isEmpty());
}

// Members along X numbered out of their Y order (Y 8, 0, 4): the new joints across are chained
// in their order along Y, never across a joint that lies between.
TEST(AnexarJuntasEnMiembros, ConexionSigueLaPosicion) {
  ModeloLosaF = ModeloLosaFT{};
  ASSERT_TRUE(AnexarJuntasLosaF(ModeloLosaF, {{0, 8, 0, 0, 0}, {4, 8, 0, 0, 0}, {0, 0, 0, 0, 0}, {4, 0, 0, 0, 0},
                                             {0, 4, 0, 0, 0}, {4, 4, 0, 0, 0}}));
  ModeloLosaF.TiposViga = {{}, {1, 1, 0.4}};
  ModeloLosaF.NTiposViga = 1;
  ASSERT_TRUE(CrearMiembrosLosaF(ModeloLosaF, {{1, 2, 1, false, false, 0}, {3, 4, 1, false, false, 0}, {5, 6, 1, false, false, 0}}));
  std::vector<bool> juntas, miembros(4, true);
  miembros[0] = false;
  ASSERT_EQ(AnexarJuntasEnMiembros(ModeloLosaF, juntas, miembros, true, 1, true), 3);
  // New joints 7 (2, 8), 8 (2, 0), 9 (2, 4).
  EXPECT_GT(MiembroEntre(ModeloLosaF, 8, 9), 0);
  EXPECT_GT(MiembroEntre(ModeloLosaF, 9, 7), 0);
  EXPECT_EQ(MiembroEntre(ModeloLosaF, 7, 8), 0) << "no member over joint 9";
  EXPECT_EQ(ModeloLosaF.VT[static_cast<size_t>(MiembroEntre(ModeloLosaF, 8, 9))], 1);
}

// Line 1 in X of a 3 x 1 grid (crossings 1..4 at X 0, 5, 10, 15): moving the second axis (3) by
// 1 m turns the stretch 1-3 and carries crossing 4 along; moving the first axis (2) of the
// stretch 2-3 by 1 m carries crossing 1 with it and turns 2-3 back to nothing at 3; a
// displacement of 0 is taken and moves nothing.
TEST(RotarLinea, SegundoYPrimerEje) {
  struct Caso {
    const char* que;
    bool segundo;
    double d;
    std::vector<double> y;  // Y of joints 1..4 afterwards
  };
  const Caso casos[] = {
      {"second axis", true, 1.0, {0, 0.5, 1, 1}},
      {"first axis", false, 1.0, {1, 1, 0, 0}},
      {"second axis by 0", true, 0.0, {0, 0, 0, 0}},
      {"first axis by 0", false, 0.0, {0, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    GridLosa(3, 1, 5, 4);
    const int32_t a = c.segundo ? 1 : 2, b = 3;
    ASSERT_TRUE(RotarLineaLosaF(ModeloLosaF, true, 1, a, b, c.segundo, c.d)) << c.que;
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(ModeloLosaF.YF[static_cast<size_t>(j)], c.y[static_cast<size_t>(j - 1)], 1e-12) << c.que << " joint " << j;
    EXPECT_DOUBLE_EQ(ModeloLosaF.YF[5], 4) << c.que << ": the other line stays";
  }
  GridLosa(3, 1, 5, 4);
  const auto antes = ModeloLosaF.YF;
  QString error;
  EXPECT_FALSE(RotarLineaLosaF(ModeloLosaF, true, 1, 3, 3, true, 1, &error));
  EXPECT_FALSE(RotarLineaLosaF(ModeloLosaF, true, 1, 3, 2, true, 1, &error));
  EXPECT_FALSE(RotarLineaLosaF(ModeloLosaF, true, 1, 1, 3, true, 100001, &error)) << "beyond 100000 m";
  EXPECT_FALSE(RotarLineaLosaF(ModeloLosaF, true, 9, 1, 3, true, 1, &error)) << "a line with no joints";
  EXPECT_EQ(ModeloLosaF.YF, antes);
}
