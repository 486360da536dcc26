/*
 * Builds small slab grids by hand-checkable dimensions and verifies how they are generated, how
 * spring areas and beam widths come out, and what survives deleting, joining or renumbering joints
 * and members. The calls work in place on the global ModeloLosaF, and the editing ones take their
 * targets from the selection flags in EstadoGraficoLosaF, so a test builds its grid first, then
 * selects, then edits. Joints, members, columns, lines and beam types count from 1; slot 0 of
 * their arrays is filler. Joints are numbered along X first, row by row with growing Y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mat/ApoyoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"

using namespace cimbra;
using namespace cimbra::prueba;

// The vertices sit in slots 1 to n and the first is not repeated at the end, so the function has
// to close the polygon itself. Anticlockwise order gives a positive area and clockwise a negative
// one; fewer than three vertices give 0.
TEST(AreaPoligono, ShoelaceConSigno) {
  struct Caso {
    const char* que;
    int n;
    std::vector<double> x, y;
    double area;
  };
  const Caso casos[] = {
      {"unit square anticlockwise", 4, {0, 0, 1, 1, 0}, {0, 0, 0, 1, 1}, 1},
      {"unit square clockwise", 4, {0, 0, 0, 1, 1}, {0, 0, 1, 1, 0}, -1},
      {"two vertices", 2, {0, 0, 1}, {0, 0, 1}, 0},
      {"no vertex", 0, {0}, {0}, 0},
      {"5 x 4 cell", 4, {0, 0, 5, 5, 0}, {0, 0, 0, 4, 4}, 20},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(AreaPoligono(c.n, c.x, c.y), c.area) << c.que;
}

// The worked example of the generator: three axes A, B, C (spans 5 m with one joint and 4 m with
// none) and two axes 1, 2 (a span of 6 m with two joints).
TEST(GenerarGrid, EjemploTrabajado) {
  // EjesX holds the axes that run along X, so the distances between them are TramosY, measured
  // along Y. Three axes leave two spans, and slot 0 is unused in each list.
  DatosGridLosaF d;
  d.EjesX = {{}, "A", "B", "C"};
  d.TramosY = {0, 5, 4};
  d.JuntasY = {0, 1, 0};
  d.EjesY = {{}, "1", "2"};
  d.TramosX = {0, 6};
  d.JuntasX = {0, 2};
  d.AlturaLosa = 0.4;
  ModeloLosaF = ModeloLosaFT{};
  ASSERT_TRUE(GenerarGrid(d));
  const auto& m = ModeloLosaF;
  // The joints inside spans add lines: Y = 0, 2.5, 5, 9 and X = 0, 2, 4, 6. That makes 4 x 4 = 16
  // joints and 4 x 3 members in each direction, 24 in all.
  EXPECT_EQ(m.NJuntas, 16);
  EXPECT_EQ(m.NMiembros, 24);
  EXPECT_EQ(m.NEjesX, 4);
  // A line that comes from a joint inside a span has an empty name, so the axis names keep their
  // place among the lines.
  EXPECT_EQ(m.EjesX, (std::vector<QString>{{}, "A", "", "B", "C"}));
  EXPECT_EQ(m.EjesY, (std::vector<QString>{{}, "1", "", "", "2"}));
  struct Junta {
    int k;
    double x, y;
    int lx, ly;
  };
  for (const Junta j : {Junta{1, 0, 0, 1, 1}, Junta{4, 6, 0, 1, 4}, Junta{5, 0, 2.5, 2, 1}, Junta{7, 4, 2.5, 2, 3},
                        Junta{16, 6, 9, 4, 4}}) {
    EXPECT_DOUBLE_EQ(m.XF[static_cast<size_t>(j.k)], j.x) << j.k;
    EXPECT_DOUBLE_EQ(m.YF[static_cast<size_t>(j.k)], j.y) << j.k;
    EXPECT_EQ(m.LineaX[static_cast<size_t>(j.k)], j.lx) << j.k;
    EXPECT_EQ(m.LineaY[static_cast<size_t>(j.k)], j.ly) << j.k;
  }
  struct Miembro {
    int k, i, j, dir;
  };
  // Members along X (dir 0) come first, row by row, as 1 to 12. Those along Y (dir 1) follow, one
  // column after another: 13 to 15 climb the first column, and 16 starts the second at joint 2.
  for (const Miembro e : {Miembro{1, 1, 2, 0}, Miembro{4, 5, 6, 0}, Miembro{12, 15, 16, 0}, Miembro{13, 1, 5, 1},
                          Miembro{15, 9, 13, 1}, Miembro{16, 2, 6, 1}, Miembro{24, 12, 16, 1}}) {
    EXPECT_EQ(m.I9[static_cast<size_t>(e.k)], e.i) << e.k;
    EXPECT_EQ(m.J9[static_cast<size_t>(e.k)], e.j) << e.k;
    EXPECT_EQ(m.MDir[static_cast<size_t>(e.k)], e.dir) << e.k;
  }
  EXPECT_EQ(m.TramosX, (std::vector<double>{0, 2, 2, 2}));
  EXPECT_EQ(m.TramosY, (std::vector<double>{0, 2.5, 2.5, 4}));
  EXPECT_DOUBLE_EQ(m.LineasRX[4].Y, 9);
  EXPECT_DOUBLE_EQ(m.LineasRY[3].x, 4);
}

TEST(GenerarGrid, EntradasRechazadas) {
  // cambio spoils the valid grid built in the loop, and mensaje is the exact text expected back.
  struct Caso {
    const char* que;
    std::function<void(DatosGridLosaF&)> cambio;
    const char* mensaje;
  };
  // In the last case 315 joints inside the span plus its two ends give 317 lines each way, and 317
  // x 317 = 100489, over the limit of 50000.
  const Caso casos[] = {
      {"no axes in X", [](DatosGridLosaF& d) { d.EjesX = {{}}; d.TramosY = {0}; d.JuntasY = {0}; },
       "Debe Introducir los Ejes en Dirección X..."},
      {"a span of zero", [](DatosGridLosaF& d) { d.TramosX[1] = 0; }, "El Tramo 1 en Dirección X no puede ser 0..."},
      {"a span of zero in Y", [](DatosGridLosaF& d) { d.TramosY[1] = 0; }, "El Tramo 1 en Dirección Y no puede ser 0..."},
      {"negative joints", [](DatosGridLosaF& d) { d.JuntasX[1] = -1; }, "Las Juntas del Tramo 1 en Dirección X deben ser >= 0..."},
      {"zero thickness", [](DatosGridLosaF& d) { d.AlturaLosa = 0; }, "La Altura de la Losa debe ser > 0..."},
      {"negative Ks", [](DatosGridLosaF& d) { d.Balasto = -1; }, "El Módulo de Balasto Ks debe ser > 0..."},
      {"100,000 joints", [](DatosGridLosaF& d) { d.JuntasX[1] = 315; d.JuntasY[1] = 315; },
       "La Losa tendría 100489 Juntas; el Máximo es 50000..."},
  };
  for (const auto& c : casos) {
    DatosGridLosaF d;
    d.EjesX = {{}, "A", "B"};
    d.TramosY = {0, 4};
    d.JuntasY = {0, 1};
    d.EjesY = {{}, "1", "2"};
    d.TramosX = {0, 4};
    d.JuntasX = {0, 1};
    c.cambio(d);
    ModeloLosaF = ModeloLosaFT{};
    // A marker value: if it is still 7 after the call, the rejected input has not overwritten the
    // existing model.
    ModeloLosaF.NJuntas = 7;
    QString error;
    EXPECT_FALSE(GenerarGrid(d, &error)) << c.que;
    EXPECT_EQ(error.toStdString(), c.mensaje) << c.que;
    EXPECT_EQ(ModeloLosaF.NJuntas, 7) << c.que << ": nothing is generated";
  }
}

// A negative span is taken: its joints run the other way, with the same areas and widths as
// the positive span gives.
TEST(GenerarGrid, TramoNegativoCorreEnSentidoContrario) {
  DatosGridLosaF d;
  d.EjesX = {{}, "A", "B"};
  d.TramosY = {0, 4};
  d.JuntasY = {0, 0};
  d.EjesY = {{}, "1", "2"};
  d.TramosX = {0, -5};
  d.JuntasX = {0, 1};
  d.AlturaLosa = 0.5;
  ModeloLosaF = ModeloLosaFT{};
  QString error;
  ASSERT_TRUE(GenerarGrid(d, &error)) << error.toStdString();
  const auto& m = ModeloLosaF;
  ASSERT_EQ(m.NJuntas, 6);
  // The span of -5 with one joint inside steps by -2.5. Each of the two cells measures 2.5 x 4 =
  // 10 and gives a quarter, 2.5, to each corner, so the middle joints collect 5.
  EXPECT_EQ(m.XF, (std::vector<double>{0, 0, -2.5, -5, 0, -2.5, -5}));
  EXPECT_EQ(m.Area, (std::vector<double>{0, 2.5, 5, 2.5, 2.5, 5, 2.5}));
  EXPECT_GT(m.TiposViga[1].B, 0);
}

// Two cells of 5 m × 4 m: the worked example of the areas and widths.
TEST(RecalcularResortes, DosCeldasYTiposDeViga) {
  GridLosa(2, 1, 5, 4, 0.456);
  const auto& m = ModeloLosaF;
  // Each cell of 20 m² gives 5 to each of its four joints; joints 2 and 5 belong to both cells and
  // get 10.
  EXPECT_EQ(m.Area, (std::vector<double>{0, 5, 10, 5, 5, 10, 5}));
  EXPECT_EQ(m.NTiposViga, 2);
  // Expected widths carry three decimals and the depth two, so 0.456 becomes 0.46.
  EXPECT_DOUBLE_EQ(m.TiposViga[1].B, 1.111);
  EXPECT_DOUBLE_EQ(m.TiposViga[2].B, 2.222);
  EXPECT_DOUBLE_EQ(m.TiposViga[1].H, 0.46);
  // Member 6 joins joints 2 and 5 and is the only one with a cell on both sides, hence double
  // width and the second type. The other six lie on the border.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(m.VT[static_cast<size_t>(k)], k == 6 ? 2 : 1) << k;
}

TEST(RecalcularResortes, NoDependeDelOrdenDeLosMiembros) {
  GridLosa(3, 3, 2, 2);
  const auto areas = ModeloLosaF.Area;
  auto& m = ModeloLosaF;
  // Members along Y first, in reverse order.
  std::vector<size_t> orden(static_cast<size_t>(m.NMiembros));
  // Slot k + 1 will take old member orden[k]; with 24 members, new member 1 is old 24 and new 24
  // is old 1.
  for (size_t k = 0; k < orden.size(); ++k) orden[k] = orden.size() - k;
  // The lists are overwritten in place, so the old values must be read from a copy.
  const auto copia = m;
  for (size_t k = 0; k < orden.size(); ++k) {
    m.I9[k + 1] = copia.I9[orden[k]];
    m.J9[k + 1] = copia.J9[orden[k]];
    m.MDir[k + 1] = copia.MDir[orden[k]];
  }
  RecalcularResortes();
  EXPECT_EQ(m.Area, areas);
  // Interior joint a², edge a²/2, corner a²/4.
  EXPECT_DOUBLE_EQ(m.Area[static_cast<size_t>(JuntaGrid(2, 2))], 4);
  EXPECT_DOUBLE_EQ(m.Area[static_cast<size_t>(JuntaGrid(1, 2))], 2);
  EXPECT_DOUBLE_EQ(m.Area[1], 1);
}

TEST(CentrarCoordenadas, CajaDeLasJuntasMostradas) {
  GridLosa(2, 1, 5, 4);
  CentrarCoordenadas();
  EXPECT_DOUBLE_EQ(ModeloLosaF.XCentro, 5);
  EXPECT_DOUBLE_EQ(ModeloLosaF.AnchoY, 4);
  // XC is measured from the centre: joint 1 at X = 0 less the centre at 5 gives -5.
  EXPECT_DOUBLE_EQ(ModeloLosaF.XC[1], -5);
  EstadoGraficoLosaF.MostrarLineaUnica = -1;
  EstadoGraficoLosaF.ModoMarcadoLosaF = ModoVistaLosaF::LineaX;
  EstadoGraficoLosaF.LineaMostrada = 2;
  CentrarCoordenadas();
  EXPECT_DOUBLE_EQ(ModeloLosaF.YCentro, 4) << "only the joints of line 2 in X";
  EXPECT_DOUBLE_EQ(ModeloLosaF.AnchoY, 0);
  EstadoGraficoLosaF.ModoMarcadoLosaF = ModoVistaLosaF::Principal;
  CentrarCoordenadas();
  EXPECT_DOUBLE_EQ(ModeloLosaF.XCentro, 0) << "no joint is chosen: centre at the origin";
  // This state is global, so the single-line view is switched off again for whatever runs next.
  EstadoGraficoLosaF.MostrarLineaUnica = 0;
}

TEST(EliminarMiembros, CierraLaLista) {
  GridLosa(3, 1, 1, 1);
  auto& m = ModeloLosaF;
  m.Principal[4] = true;
  // Both values are taken before the call because the deletion shifts the lists. Member 3 goes, so
  // the flag of member 4 must turn up in slot 3 and the start of member 5 in slot 4.
  const int32_t i5 = m.I9[5], n = m.NMiembros;
  LimpiarSeleccionLosaF();
  EstadoGraficoLosaF.MiembrosSeleccionados[3] = true;
  EliminarMiembros();
  EXPECT_EQ(m.NMiembros, n - 1);
  EXPECT_TRUE(m.Principal[3]);
  EXPECT_EQ(m.I9[4], i5);
}

// Deleting joints keeps what still makes sense, renumbered: columns on kept joints, beam types and
// flags of kept members, areas away from the hole; the column of a deleted joint keeps its loads
// on joint 0, to be assigned again.
TEST(EliminarJuntas, ConservaLoQueSigueTeniendoSentido) {
  GridLosa(3, 3, 2, 2);
  auto& m = ModeloLosaF;
  // These are joints 16, 2 and 13. Deleting 2 lowers every higher number by one, which is why the
  // checks below use esquina - 1 and lejana - 1.
  const int esquina = JuntaGrid(4, 4), borrada = JuntaGrid(1, 2), lejana = JuntaGrid(4, 1);
  ColumnaLosa(esquina, 50);
  ColumnaLosa(borrada, 30);
  ColumnaLosa(lejana, 20);
  const double areaEsquina = m.Area[static_cast<size_t>(esquina)];
  m.Area[static_cast<size_t>(lejana)] = 7.5;  // a spring the user set by hand
  const int nTipos = m.NTiposViga;
  const int32_t miembrosAntes = m.NMiembros;
  // Holds a member number, not a beam type; it only proves that the member 15-16 was found and
  // marked.
  int tipoLejano = 0;
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.I9[static_cast<size_t>(k)] == JuntaGrid(4, 3) && m.J9[static_cast<size_t>(k)] == esquina) {
      m.VT[static_cast<size_t>(k)] = 2;
      m.Principal[static_cast<size_t>(k)] = true;
      tipoLejano = k;
    }
  ASSERT_GT(tipoLejano, 0);
  LimpiarSeleccionLosaF();
  EstadoGraficoLosaF.JuntasSeleccionadas[static_cast<size_t>(borrada)] = true;
  EXPECT_EQ(EliminarJuntas(), 1);
  EXPECT_EQ(m.NJuntas, 15);
  // Joint 2 is on the bottom edge and takes three members with it: 1-2, 2-3 and 2-6.
  EXPECT_EQ(m.NMiembros, miembrosAntes - 3);
  EXPECT_EQ(m.NTiposViga, nTipos);
  ASSERT_EQ(m.NColumnas, 3);
  EXPECT_EQ(m.Columnas[1].NJunta, esquina - 1);
  EXPECT_EQ(m.Columnas[1].CP_P, 50);
  EXPECT_EQ(m.Columnas[2].NJunta, 0);
  EXPECT_EQ(m.Columnas[2].CP_P, 30);
  EXPECT_EQ(m.Columnas[3].NJunta, lejana - 1);
  EXPECT_DOUBLE_EQ(m.Area[static_cast<size_t>(esquina - 1)], areaEsquina);
  EXPECT_DOUBLE_EQ(m.Area[static_cast<size_t>(lejana - 1)], 7.5);
  // The corner beside the hole lost its cell: recomputed to 0.
  EXPECT_DOUBLE_EQ(m.Area[1], 0);
  bool hallado = false;
  // Looked up by its renumbered ends, because the member numbers shift as well.
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.I9[static_cast<size_t>(k)] == JuntaGrid(4, 3) - 1 && m.J9[static_cast<size_t>(k)] == esquina - 1) {
      EXPECT_EQ(m.VT[static_cast<size_t>(k)], 2);
      EXPECT_TRUE(m.Principal[static_cast<size_t>(k)]);
      hallado = true;
    }
  EXPECT_TRUE(hallado);
  // No member may still point to a deleted joint or past the end of the shortened list.
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    EXPECT_GE(m.I9[static_cast<size_t>(k)], 1);
    EXPECT_LE(m.J9[static_cast<size_t>(k)], m.NJuntas);
  }
}

TEST(Desegmentar, UneMiembrosEnLineaYConservaResortesYColumnas) {
  GridLosa(2, 1, 2, 2);
  auto& m = ModeloLosaF;
  const int medio = JuntaGrid(1, 2);
  ColumnaLosa(medio, 40);
  ColumnaLosa(JuntaGrid(2, 3), 10);
  // Summed before the member is deleted, so neither that deletion nor the joining may lose any
  // spring area.
  double total = 0;
  for (int32_t k = 1; k <= m.NJuntas; ++k) total += m.Area[static_cast<size_t>(k)];
  LimpiarSeleccionLosaF();
  EstadoGraficoLosaF.MiembrosSeleccionados[6] = true;  // the member along Y at the middle joint
  EliminarMiembros();
  // The member flags from the previous step must be cleared before the joint is chosen.
  LimpiarSeleccionLosaF();
  EstadoGraficoLosaF.JuntasSeleccionadas[static_cast<size_t>(medio)] = true;
  EXPECT_EQ(Desegmentar(), 1);
  EXPECT_EQ(m.NJuntas, 5);
  double despues = 0;
  for (int32_t k = 1; k <= m.NJuntas; ++k) despues += m.Area[static_cast<size_t>(k)];
  EXPECT_DOUBLE_EQ(despues, total) << "the removed joint's spring goes to the ends";
  EXPECT_EQ(m.I9[1], 1);
  EXPECT_EQ(m.J9[1], 2) << "the joined member reaches the former joint 3, now 2";
  ASSERT_EQ(m.NColumnas, 2);
  // The column on the removed joint moves to an end of the joined member, joint 1, whereas
  // EliminarJuntas would leave it on joint 0. The other column stays on its joint, renumbered from
  // 6 to 5.
  EXPECT_EQ(m.Columnas[1].NJunta, 1);
  EXPECT_EQ(m.Columnas[2].NJunta, 5);
}

TEST(ReordenarJuntasMiembros, FilasPorYLuegoX) {
  GridLosa(2, 2, 3, 2);
  auto& m = ModeloLosaF;
  const auto original = m;
  // Scramble: reverse the joints, renaming every reference.
  const int32_t n = m.NJuntas;
  // Maps 1 to 9 and 9 to 1; applying it twice gives the first number back, so it serves in both
  // directions.
  auto inv = [&](int32_t k) { return n + 1 - k; };
  for (int32_t k = 1; k <= n; ++k) {
    const auto d = static_cast<size_t>(inv(k));
    m.XF[d] = original.XF[static_cast<size_t>(k)];
    m.YF[d] = original.YF[static_cast<size_t>(k)];
    // Adding k makes each area carry its old joint number, since symmetric joints of the grid have
    // equal areas and a mix-up would go unseen.
    m.Area[d] = original.Area[static_cast<size_t>(k)] + k;  // tell the joints apart
  }
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    m.I9[static_cast<size_t>(k)] = inv(original.I9[static_cast<size_t>(k)]);
    m.J9[static_cast<size_t>(k)] = inv(original.J9[static_cast<size_t>(k)]);
  }
  // The lines and their names are reversed together, leaving slot 0 in place, so each name stays
  // with its line.
  std::reverse(m.LineasRY.begin() + 1, m.LineasRY.end());
  std::reverse(m.EjesY.begin() + 1, m.EjesY.end());
  ColumnaLosa(inv(5), 30);
  ReordenarJuntasMiembros();
  for (int32_t k = 1; k <= n; ++k) {
    EXPECT_DOUBLE_EQ(m.XF[static_cast<size_t>(k)], original.XF[static_cast<size_t>(k)]) << k;
    EXPECT_DOUBLE_EQ(m.YF[static_cast<size_t>(k)], original.YF[static_cast<size_t>(k)]) << k;
    EXPECT_DOUBLE_EQ(m.Area[static_cast<size_t>(k)], original.Area[static_cast<size_t>(k)] + k) << "the area follows its joint";
    EXPECT_EQ(m.LineaY[static_cast<size_t>(k)], original.LineaY[static_cast<size_t>(k)]) << k;
  }
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    // Reversed numbering made member 1 run from 9 to 8; it must come back as 1 to 2.
    EXPECT_EQ(m.I9[static_cast<size_t>(k)], original.I9[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(m.J9[static_cast<size_t>(k)], original.J9[static_cast<size_t>(k)]) << k;
  }
  EXPECT_EQ(m.EjesY, original.EjesY);
  EXPECT_EQ(m.Columnas[1].NJunta, 5);
}

// Desegmenting joins every in-line pair at a joint, in both directions; a member left without a
// partner there goes with the joint. Once anything was joined every selected joint goes, one
// without a pair with its members; when nothing joins, nothing changes.
TEST(Desegmentar, ParesEnAmbasDireccionesYMiembrosSinPareja) {
  struct Caso {
    const char* que;
    std::vector<int> seleccion;  // in a 2 x 2 grid: 5 the centre, 2 the middle of the bottom edge, 1 a corner
    int32_t juntas, miembros;
  };
  // Of 12 members, the centre turns four into two, leaving 10. The edge joint turns two into one
  // and loses the one across, also 10. Adding the corner then removes the joined member and the
  // one going up from it, leaving 8.
  const Caso casos[] = {
      {"centre: both pairs joined", {5}, 8, 10},
      {"edge: the pair along the edge joined, the member across removed", {2}, 8, 10},
      {"corner: nothing in line, nothing removed", {1}, 9, 12},
      {"edge and corner: the corner goes too, with its members", {1, 2}, 7, 8},
  };
  for (const auto& c : casos) {
    GridLosa(2, 2, 5, 4);
    ASSERT_EQ(ModeloLosaF.NMiembros, 12);
    // Nine joints plus the unused slot 0.
    EstadoGraficoLosaF.JuntasSeleccionadas.assign(10, false);
    for (int j : c.seleccion) EstadoGraficoLosaF.JuntasSeleccionadas[static_cast<size_t>(j)] = true;
    Desegmentar();
    EXPECT_EQ(ModeloLosaF.NJuntas, c.juntas) << c.que;
    EXPECT_EQ(ModeloLosaF.NMiembros, c.miembros) << c.que;
    for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k) {
      EXPECT_GE(ModeloLosaF.I9[static_cast<size_t>(k)], 1) << c.que;
      EXPECT_LE(ModeloLosaF.J9[static_cast<size_t>(k)], ModeloLosaF.NJuntas) << c.que;
    }
  }
}
