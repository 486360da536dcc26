/*
 * Generates the mat's grid of joints and members, edits it by deleting, joining and renumbering,
 * and derives joint areas and strip widths from its geometry. The routines work in place on the
 * global ModeloLosaF, whose arrays are 1-based, and the deleting and joining ones take their input
 * from the selection flags in EstadoGraficoLosaF. Areas and widths both come from the closed
 * four-sided cells that CeldasLosaF finds, so members must carry final joint numbers before either
 * is computed. Edits that renumber or drop joints end by rebuilding the centred coordinates, which
 * are stored per joint number.
 */
#include "mat/engine/GeometriaLosaF.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "core/engine/Redondeo.h"

namespace cimbra {

namespace {

// Two coordinates count as equal when they are equal rounded to three decimals.
int64_t Milesimas(double v) { return static_cast<int64_t>(std::llround(RedondearPar(v, 3) * 1000.0)); }

using PosicionLosaF = std::pair<int64_t, int64_t>;
struct HashPosicionLosaF {
  size_t operator()(const PosicionLosaF& p) const {
    // The product is taken before the XOR, so (a, b) and (b, a) normally hash apart and points
    // with x = y don't all cancel to 0.
    return std::hash<int64_t>()(p.first) * 0x9E3779B97F4A7C15ull ^ std::hash<int64_t>()(p.second);
  }
};
// Positions are compared as whole thousandths: 1.2504 and 1.2501 both give 1250 and count as the
// same place.
PosicionLosaF ClavePosicion(double x, double y) { return {Milesimas(x), Milesimas(y)}; }

// Joins two joint numbers into one key regardless of order: (7, 3) and (3, 7) both put 3 in the
// high half and 7 in the low one. The casts through uint32_t stop a negative number from spreading
// its sign bits over the other half.
uint64_t ClavePar(int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// True length including the difference in Z. It doesn't check the joint numbers; it is called for
// the sides of cells, whose corners CeldasLosaF has already checked.
double LongitudMiembro(const ModeloLosaFT& m, int32_t k) {
  const auto i = static_cast<size_t>(m.I9[static_cast<size_t>(k)]), j = static_cast<size_t>(m.J9[static_cast<size_t>(k)]);
  return std::sqrt((m.XF[j] - m.XF[i]) * (m.XF[j] - m.XF[i]) + (m.YF[j] - m.YF[i]) * (m.YF[j] - m.YF[i]) +
                   (m.ZF[j] - m.ZF[i]) * (m.ZF[j] - m.ZF[i]));
}

// Corners are joint numbers and sides are member numbers. The corners go round the cell in order,
// as AreaPoligono needs; the sides don't follow that order.
struct CeldaLosaF {
  int32_t esquina[4];  // bottom-left, bottom-right, top-right, top-left
  int32_t lado[4];     // bottom, right, left, top
  double area;
};

// Every complete cell, each found once from its bottom member. Members along X run from their
// left joint to their right one and members along Y from the lower to the upper one.
std::vector<CeldaLosaF> CeldasLosaF(const ModeloLosaFT& m) {
  std::vector<CeldaLosaF> celdas;
  const auto nj = static_cast<size_t>(m.NJuntas);
  // Members along Y starting at each joint, in ascending number.
  std::vector<int32_t> inicio(nj + 2, 0);
  // Counts go one slot ahead so that the running sum turns them into start positions: the members
  // along Y starting at joint i end up in verticales from inicio[i] up to, not including, inicio[i
  // + 1]. With two at joint 1 and one at joint 2, inicio becomes 0, 0, 2, 3.
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.MDir[static_cast<size_t>(k)] == 1) {
      const int32_t i = m.I9[static_cast<size_t>(k)];
      if (i >= 1 && static_cast<size_t>(i) <= nj) ++inicio[static_cast<size_t>(i) + 1];
    }
  for (size_t i = 1; i <= nj + 1 && i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
  std::vector<int32_t> verticales(static_cast<size_t>(inicio[nj + 1]));
  {
    // The write positions advance in a copy because inicio is still needed as the index. Filling
    // in member order keeps each joint's group ascending.
    std::vector<int32_t> pos(inicio.begin(), inicio.end());
    for (int32_t k = 1; k <= m.NMiembros; ++k)
      if (m.MDir[static_cast<size_t>(k)] == 1) {
        const int32_t i = m.I9[static_cast<size_t>(k)];
        if (i >= 1 && static_cast<size_t>(i) <= nj) verticales[static_cast<size_t>(pos[static_cast<size_t>(i)]++)] = k;
      }
  }
  std::unordered_map<uint64_t, int32_t> pares;
  pares.reserve(static_cast<size_t>(m.NMiembros) * 2);
  // emplace keeps the first entry, so of several members between the same two joints the lowest
  // number is the one found as a cell's top side.
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    pares.emplace(ClavePar(m.I9[static_cast<size_t>(k)], m.J9[static_cast<size_t>(k)]), k);

  auto enRango = [&](int32_t j) { return j >= 1 && static_cast<size_t>(j) <= nj; };
  std::vector<double> x(5), y(5);
  for (int32_t i = 1; i <= m.NMiembros; ++i) {
    const auto ui = static_cast<size_t>(i);
    if (m.MDir[ui] != 0) continue;
    const int32_t c1 = m.I9[ui], c2 = m.J9[ui];
    if (!enRango(c1) || !enRango(c2)) continue;
    // An empty group means that nothing rises from the bottom member's right end, so no cell
    // closes there. Otherwise the lowest-numbered member is the right side.
    const auto r0 = static_cast<size_t>(inicio[static_cast<size_t>(c2)]), r1 = static_cast<size_t>(inicio[static_cast<size_t>(c2) + 1]);
    if (r0 == r1) continue;
    const int32_t derecho = verticales[r0];
    const int32_t c3 = m.J9[static_cast<size_t>(derecho)];
    int32_t izquierdo = 0;
    // The left side is the first member along Y from the left corner that really changes Y; one
    // whose far joint is at the same height is passed over.
    for (size_t r = static_cast<size_t>(inicio[static_cast<size_t>(c1)]); r < static_cast<size_t>(inicio[static_cast<size_t>(c1) + 1]); ++r) {
      const int32_t k = verticales[r];
      const int32_t arriba = m.J9[static_cast<size_t>(k)];
      if (enRango(arriba) && m.YF[static_cast<size_t>(arriba)] != m.YF[static_cast<size_t>(c1)]) {
        izquierdo = k;
        break;
      }
    }
    if (izquierdo == 0) continue;
    const int32_t c4 = m.J9[static_cast<size_t>(izquierdo)];
    if (!enRango(c3) || !enRango(c4)) continue;
    // The cell counts only if a member joins its two upper corners. An open bay therefore gives no
    // area to its joints and no width to its members.
    const auto arriba = pares.find(ClavePar(c3, c4));
    if (arriba == pares.end()) continue;
    CeldaLosaF celda{{c1, c2, c3, c4}, {i, derecho, izquierdo, arriba->second}, 0.0};
    for (int e = 0; e < 4; ++e) {
      x[static_cast<size_t>(e) + 1] = m.XF[static_cast<size_t>(celda.esquina[e])];
      y[static_cast<size_t>(e) + 1] = m.YF[static_cast<size_t>(celda.esquina[e])];
    }
    // The polygon area carries the sign of the turning direction, so the sign is dropped here.
    celda.area = std::fabs(AreaPoligono(4, x, y));
    celdas.push_back(celda);
  }
  return celdas;
}

// Area of the joints flagged in `recalcular` from their complete cells; others keep theirs.
void RecalcularAreasDe(const std::vector<bool>& recalcular) {
  // `recalcular` needs an entry for every joint number, 0 to NJuntas. The flagged areas are
  // cleared first because the cells are then added up on them.
  auto& m = ModeloLosaF;
  for (int32_t k = 1; k <= m.NJuntas; ++k)
    if (recalcular[static_cast<size_t>(k)]) m.Area[static_cast<size_t>(k)] = 0.0;
  // Each corner takes a quarter of its cell: a 2 by 3 cell gives 1.5 to each, and a joint
  // surrounded by four such cells ends with 6.
  for (const auto& c : CeldasLosaF(m))
    for (int32_t e : c.esquina)
      if (recalcular[static_cast<size_t>(e)]) m.Area[static_cast<size_t>(e)] += c.area / 4.0;
}

}  // namespace

// Finds the centre and size of the bounding box of the joints and stores coordinates relative to
// that centre. It must run again whenever joints move or are renumbered.
void CentrarCoordenadas() {
  auto& m = ModeloLosaF;
  if (m.NJuntas == 0) return;
  const auto& e = EstadoGraficoLosaF;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool primero = true;
  for (int32_t i = 1; i <= m.NJuntas; ++i) {
    const auto k = static_cast<size_t>(i);
    // When a single line is shown, only its joints set the box, though the coordinates of every
    // joint are still shifted below. If no joint matches, the centre stays at (0, 0) and the
    // widths at 0.
    if (e.MostrarLineaUnica != 0) {
      const bool deLinea = (e.ModoMarcadoLosaF == ModoVistaLosaF::LineaX && m.LineaX[k] == e.LineaMostrada) ||
                           (e.ModoMarcadoLosaF == ModoVistaLosaF::LineaY && m.LineaY[k] == e.LineaMostrada);
      if (!deLinea) continue;
    }
    if (primero) {
      xmin = xmax = m.XF[k];
      ymin = ymax = m.YF[k];
      primero = false;
    } else {
      xmin = std::min(xmin, m.XF[k]);
      xmax = std::max(xmax, m.XF[k]);
      ymin = std::min(ymin, m.YF[k]);
      ymax = std::max(ymax, m.YF[k]);
    }
  }
  m.XCentro = xmin + (xmax - xmin) / 2;
  m.YCentro = ymin + (ymax - ymin) / 2;
  m.AnchoX = xmax - xmin;
  m.AnchoY = ymax - ymin;
  const auto n = static_cast<size_t>(m.NJuntas) + 1;
  m.XC.assign(n, 0.0);
  m.YC.assign(n, 0.0);
  m.ZC.assign(n, 0.0);
  // Z is copied unshifted; only the plan is centred.
  for (size_t k = 1; k < n; ++k) {
    m.XC[k] = m.XF[k] - m.XCentro;
    m.YC[k] = m.YF[k] - m.YCentro;
    m.ZC[k] = m.ZF[k];
  }
  auto centrar = [&](const std::vector<PuntoLosaF>& origen, std::vector<PuntoLosaF>& destino) {
    destino.assign(origen.size(), PuntoLosaF{});
    for (size_t l = 1; l < origen.size(); ++l) destino[l] = {origen[l].x - m.XCentro, origen[l].Y - m.YCentro, origen[l].Z};
  };
  centrar(m.LineasRX, m.LineasRXC);
  centrar(m.LineasRY, m.LineasRYC);
}

// Signed area by trapezoids between consecutive vertices, positive when they run
// counter-clockwise. Vertices are read from index 1 to n, so the vectors need n + 1 entries; fewer
// than three vertices or short vectors give 0.
double AreaPoligono(int n, const std::vector<double>& x, const std::vector<double>& y) {
  if (n < 3 || x.size() <= static_cast<size_t>(n) || y.size() <= static_cast<size_t>(n)) return 0.0;
  double suma = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    suma += (x[static_cast<size_t>(i)] - x[static_cast<size_t>(j)]) * (y[static_cast<size_t>(j)] + y[static_cast<size_t>(i)]);
  }
  return 0.5 * suma;
}

// Closes the gaps left by the selected members, sliding later ones down in place; the target index
// never passes the source, so nothing is overwritten before it is read. Joint areas aren't
// touched, and the selection flags still follow the old numbering afterwards.
void EliminarMiembros() {
  auto& m = ModeloLosaF;
  const auto& sel = EstadoGraficoLosaF.MiembrosSeleccionados;
  int32_t destino = 0;
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto u = static_cast<size_t>(k);
    // A member beyond the end of the flags counts as not selected.
    if (u < sel.size() && sel[u]) continue;
    const auto d = static_cast<size_t>(++destino);
    m.I9[d] = m.I9[u];
    m.J9[d] = m.J9[u];
    m.MDir[d] = m.MDir[u];
    m.VT[d] = m.VT[u];
    m.Principal[d] = m.Principal[u];
    m.OpcionE[d] = m.OpcionE[u];
  }
  m.DimensionarMiembros(destino);
}

// Removes the selected joints with the members that touch them, renumbers what remains and returns
// how many columns lost their joint in this call.
int EliminarJuntas() {
  auto& m = ModeloLosaF;
  const auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  auto seleccionada = [&](int32_t k) { return k >= 1 && static_cast<size_t>(k) < sel.size() && sel[static_cast<size_t>(k)]; };
  const auto nj = static_cast<size_t>(m.NJuntas);
  // Old number to new number, with 0 for a removed joint. If joint 2 of 4 goes, joints 1, 3 and 4
  // map to 1, 2 and 3.
  std::vector<int32_t> nuevo(nj + 1, 0);
  int32_t quedan = 0;
  for (size_t k = 1; k <= nj; ++k)
    if (!seleccionada(static_cast<int32_t>(k))) nuevo[k] = ++quedan;
  if (quedan == m.NJuntas) return 0;

  // Joints that shared a member with a removed joint lose cells: their areas are recomputed.
  std::vector<bool> vecina(nj + 1, false);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int32_t i = m.I9[static_cast<size_t>(k)], j = m.J9[static_cast<size_t>(k)];
    if (i < 1 || j < 1 || static_cast<size_t>(i) > nj || static_cast<size_t>(j) > nj) continue;
    if (seleccionada(i)) vecina[static_cast<size_t>(j)] = true;
    if (seleccionada(j)) vecina[static_cast<size_t>(i)] = true;
  }

  // New numbers never exceed old ones, so an ascending pass can move data and neighbour flags
  // within the same arrays.
  for (size_t k = 1; k <= nj; ++k) {
    if (nuevo[k] == 0) continue;
    const auto d = static_cast<size_t>(nuevo[k]);
    m.XF[d] = m.XF[k];
    m.YF[d] = m.YF[k];
    m.ZF[d] = m.ZF[k];
    m.LineaX[d] = m.LineaX[k];
    m.LineaY[d] = m.LineaY[k];
    m.Area[d] = m.Area[k];
    vecina[d] = vecina[k];
  }
  int32_t miembros = 0;
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto u = static_cast<size_t>(k);
    const int32_t i = m.I9[u], j = m.J9[u];
    const bool valido = i >= 1 && j >= 1 && static_cast<size_t>(i) <= nj && static_cast<size_t>(j) <= nj;
    // A member survives only if both of its joints do; one with a joint number outside the model
    // is dropped too.
    if (!valido || nuevo[static_cast<size_t>(i)] == 0 || nuevo[static_cast<size_t>(j)] == 0) continue;
    const auto d = static_cast<size_t>(++miembros);
    m.I9[d] = nuevo[static_cast<size_t>(i)];
    m.J9[d] = nuevo[static_cast<size_t>(j)];
    m.MDir[d] = m.MDir[u];
    m.VT[d] = m.VT[u];
    m.Principal[d] = m.Principal[u];
    m.OpcionE[d] = m.OpcionE[u];
  }
  // A column whose joint goes keeps its loads on joint 0, to be assigned again.
  int sinJunta = 0;
  for (int32_t c = 1; c <= m.NColumnas; ++c) {
    int32_t& j = m.Columnas[static_cast<size_t>(c)].NJunta;
    // Columns already without a valid joint are left alone and not counted.
    if (j < 1 || static_cast<size_t>(j) > nj) continue;
    j = nuevo[static_cast<size_t>(j)];
    if (j == 0) ++sinJunta;
  }
  // The arrays are cut only after the data has moved down. Members must already carry the new
  // numbers here, because the area pass looks for cells through them.
  m.DimensionarJuntas(quedan);
  m.DimensionarMiembros(miembros);
  vecina.resize(static_cast<size_t>(quedan) + 1);
  RecalcularAreasDe(vecina);
  CentrarCoordenadas();
  return sinJunta;
}

// Removes selected joints by joining the members that pass straight through them. Returns 0 and
// leaves the model as it was if no selected joint has such a pair; otherwise it returns the number
// of selected joints, all of which are removed.
int Desegmentar() {
  auto& m = ModeloLosaF;
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  const auto nj = static_cast<size_t>(m.NJuntas);
  sel.resize(nj + 1, false);
  // Members meeting at each joint. The j != i test keeps a member with both ends on one joint from
  // being listed twice.
  std::vector<std::vector<int32_t>> enJunta(nj + 1);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int32_t i = m.I9[static_cast<size_t>(k)], j = m.J9[static_cast<size_t>(k)];
    if (i >= 1 && static_cast<size_t>(i) <= nj) enJunta[static_cast<size_t>(i)].push_back(k);
    if (j >= 1 && static_cast<size_t>(j) <= nj && j != i) enJunta[static_cast<size_t>(j)].push_back(k);
  }
  std::vector<bool> borrarMiembro(static_cast<size_t>(m.NMiembros) + 1, false);
  std::vector<bool> quitar(nj + 1, false);
  int quitadas = 0;
  for (size_t k = 1; k <= nj; ++k) {
    if (!sel[k]) continue;
    const auto junta = static_cast<int32_t>(k);
    // Each member ending here is joined to the first member starting here that goes on in line
    // in the same direction; the members left without a partner go with the joint.
    std::vector<std::pair<int32_t, int32_t>> pares;
    std::vector<bool> usado(enJunta[k].size(), false);
    for (size_t p = 0; p < enJunta[k].size(); ++p) {
      const int32_t a = enJunta[k][p];
      const auto ua = static_cast<size_t>(a);
      if (borrarMiembro[ua] || m.J9[ua] != junta || usado[p]) continue;
      for (size_t q = 0; q < enJunta[k].size(); ++q) {
        const int32_t b = enJunta[k][q];
        const auto ub = static_cast<size_t>(b);
        if (q == p || usado[q] || borrarMiembro[ub] || m.I9[ub] != junta || m.MDir[ua] != m.MDir[ub]) continue;
        // In line: both end joints and this one on one straight line.
        const auto i0 = static_cast<size_t>(m.I9[ua]), j1 = static_cast<size_t>(m.J9[ub]);
        const double ux = m.XF[k] - m.XF[i0], uy = m.YF[k] - m.YF[i0], vx = m.XF[j1] - m.XF[k], vy = m.YF[j1] - m.YF[k];
        // The cross product is compared with the product of the two lengths, so the limit applies
        // to the sine of the angle between the members and doesn't depend on their size.
        if (std::fabs(ux * vy - uy * vx) > 1e-9 * (std::hypot(ux, uy) * std::hypot(vx, vy) + 1e-300)) continue;
        usado[p] = usado[q] = true;
        pares.emplace_back(a, b);
        break;
      }
    }
    // Nothing changes yet at a selected joint without a pair; it goes later, and only if some
    // other joint was joined.
    if (pares.empty()) continue;
    for (size_t p = 0; p < enJunta[k].size(); ++p)
      if (!usado[p]) borrarMiembro[static_cast<size_t>(enJunta[k][p])] = true;
    bool primerPar = true;
    // Updating the joint lists after each join lets chains collapse. With members 1 (joints 1-2),
    // 2 (2-3) and 3 (3-4) and joints 2 and 3 selected, joint 2 turns member 1 into 1-3 and joint 3
    // then finds member 1 and extends it to 1-4.
    for (const auto& [a, b] : pares) {
      const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
      // The first member keeps its number; the joined one reaches the far joint.
      const int32_t primero = std::min(a, b), segundo = std::max(a, b);
      const auto up = static_cast<size_t>(primero);
      // Both far ends are read before writing, since the kept member may be either of the pair and
      // its own ends are about to change.
      const int32_t inicio = m.I9[ua], fin = m.J9[ub];
      m.I9[up] = inicio;
      m.J9[up] = fin;
      borrarMiembro[static_cast<size_t>(segundo)] = true;
      // The other ends now meet the joined member instead.
      for (auto& lista : {&enJunta[static_cast<size_t>(inicio)], &enJunta[static_cast<size_t>(fin)]})
        for (auto& x : *lista)
          if (x == segundo) x = primero;
      // The joint's area and columns are handed on once, along the first pair; further pairs only
      // join their members.
      if (!primerPar) continue;
      primerPar = false;
      // An area of 4 gives 2 to each far joint. The halves aren't undone by removing this joint
      // later, because no remaining member ends on it and so its old neighbours aren't flagged for
      // recomputing.
      const double mitad = m.Area[k] / 2.0;
      m.Area[static_cast<size_t>(inicio)] += mitad;
      m.Area[static_cast<size_t>(fin)] += mitad;
      m.Area[k] = 0.0;
      const double di = std::hypot(m.XF[k] - m.XF[static_cast<size_t>(inicio)], m.YF[k] - m.YF[static_cast<size_t>(inicio)]);
      const double df = std::hypot(m.XF[k] - m.XF[static_cast<size_t>(fin)], m.YF[k] - m.YF[static_cast<size_t>(fin)]);
      // Columns move to the nearer far joint, or to the starting one when the distances are equal.
      for (int32_t c = 1; c <= m.NColumnas; ++c)
        if (m.Columnas[static_cast<size_t>(c)].NJunta == junta)
          m.Columnas[static_cast<size_t>(c)].NJunta = di <= df ? inicio : fin;
    }
    quitar[k] = true;
    ++quitadas;
  }
  if (quitadas == 0) return 0;
  auto& msel = EstadoGraficoLosaF.MiembrosSeleccionados;
  // EliminarMiembros takes its list from the selection, so the user's member selection is replaced
  // by the members to drop.
  msel.assign(static_cast<size_t>(m.NMiembros) + 1, false);
  for (size_t k = 1; k < borrarMiembro.size(); ++k) msel[k] = borrarMiembro[k];
  EliminarMiembros();
  // Once something was joined every selected joint goes: one without a pair with its members,
  // its neighbours' areas recomputed and its column left on joint 0.
  int seleccionadas = 0;
  // Counted before the selection is cleared, because `sel` refers to the live flags.
  for (size_t k = 1; k <= nj; ++k) seleccionadas += sel[k] ? 1 : 0;
  EliminarJuntas();
  LimpiarSeleccionLosaF();
  return seleccionadas;
}

// Renumbers joints, lines and members by position. The order of steps matters: references are
// translated while coordinates still sit under the old numbers, and members are sorted once the
// joints have moved.
void ReordenarJuntasMiembros() {
  auto& m = ModeloLosaF;
  const auto nj = static_cast<size_t>(m.NJuntas);
  // Joints by Y, then X (the order of "ORDER BY Y,X"); equal positions keep their order.
  std::vector<int32_t> orden(nj);
  std::iota(orden.begin(), orden.end(), 1);
  std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (m.YF[ua] != m.YF[ub]) return m.YF[ua] < m.YF[ub];
    return m.XF[ua] < m.XF[ub];
  });
  // A joint is found again by its position to three decimals: the first of equal ones.
  std::unordered_map<PosicionLosaF, int32_t, HashPosicionLosaF> porPosicion;
  porPosicion.reserve(nj * 2);
  for (size_t k = 0; k < nj; ++k) {
    const auto v = static_cast<size_t>(orden[k]);
    // emplace ignores later joints at an occupied position, so references to any of several
    // coinciding joints all end on the lowest new number.
    porPosicion.emplace(ClavePosicion(m.XF[v], m.YF[v]), static_cast<int32_t>(k) + 1);
  }
  auto nuevoDe = [&](int32_t viejo) -> int32_t {
    // Numbers outside the model pass through unchanged. For the rest the lookup can't fail, as
    // every joint's position was entered above.
    if (viejo < 1 || static_cast<size_t>(viejo) > nj) return viejo;
    const auto u = static_cast<size_t>(viejo);
    return porPosicion.at(ClavePosicion(m.XF[u], m.YF[u]));
  };
  std::vector<int32_t> i9(m.I9.size()), j9(m.J9.size());
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    i9[static_cast<size_t>(k)] = nuevoDe(m.I9[static_cast<size_t>(k)]);
    j9[static_cast<size_t>(k)] = nuevoDe(m.J9[static_cast<size_t>(k)]);
  }
  for (int32_t c = 1; c <= m.NColumnas; ++c) {
    auto& j = m.Columnas[static_cast<size_t>(c)].NJunta;
    if (j != 0) j = nuevoDe(j);
  }
  {
    // The new order can move a joint up or down, so the data is read from a full copy; moving in
    // place would overwrite joints not yet read.
    const ModeloLosaFT viejo = m;
    for (size_t k = 0; k < nj; ++k) {
      const auto d = k + 1, o = static_cast<size_t>(orden[k]);
      m.XF[d] = viejo.XF[o];
      m.YF[d] = viejo.YF[o];
      m.ZF[d] = viejo.ZF[o];
      m.LineaX[d] = viejo.LineaX[o];
      m.LineaY[d] = viejo.LineaY[o];
      m.Area[d] = viejo.Area[o];  // the area moves with its joint
    }
  }
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    m.I9[static_cast<size_t>(k)] = i9[static_cast<size_t>(k)];
    m.J9[static_cast<size_t>(k)] = j9[static_cast<size_t>(k)];
  }
  // Lines by position, each with its axis name (trimmed).
  auto ordenarLineas = [](std::vector<PuntoLosaF>& puntos, std::vector<QString>& ejes, int32_t n, bool porX) {
    // Holds line numbers from 1 to n; slot 0 of the point and name lists stays where it is.
    std::vector<size_t> o(static_cast<size_t>(n));
    std::iota(o.begin(), o.end(), size_t{1});
    std::stable_sort(o.begin(), o.end(), [&](size_t a, size_t b) {
      return porX ? puntos[a].x < puntos[b].x : puntos[a].Y < puntos[b].Y;
    });
    const auto p0 = puntos;
    const auto e0 = ejes;
    for (size_t k = 0; k < o.size(); ++k) {
      puntos[k + 1] = p0[o[k]];
      ejes[k + 1] = o[k] < e0.size() ? e0[o[k]].trimmed() : QString();
    }
  };
  m.LineasRY.resize(std::max<size_t>(m.LineasRY.size(), static_cast<size_t>(m.NEjesY) + 1));
  m.LineasRX.resize(std::max<size_t>(m.LineasRX.size(), static_cast<size_t>(m.NEjesX) + 1));
  m.EjesY.resize(static_cast<size_t>(m.NEjesY) + 1);
  m.EjesX.resize(static_cast<size_t>(m.NEjesX) + 1);
  ordenarLineas(m.LineasRY, m.EjesY, m.NEjesY, true);
  ordenarLineas(m.LineasRX, m.EjesX, m.NEjesX, false);
  // Line numbers of the joints: the first line at the joint's position; a joint on no line keeps its own.
  std::unordered_map<int64_t, int32_t> lineaEnX, lineaEnY;
  // Going from the last line to the first lets the lowest number overwrite the others at a shared
  // position. Lines along Y are identified by their x, and lines along X by their Y.
  for (int32_t l = m.NEjesY; l >= 1; --l) lineaEnY[Milesimas(m.LineasRY[static_cast<size_t>(l)].x)] = l;
  for (int32_t l = m.NEjesX; l >= 1; --l) lineaEnX[Milesimas(m.LineasRX[static_cast<size_t>(l)].Y)] = l;
  for (size_t k = 1; k <= nj; ++k) {
    if (auto it = lineaEnY.find(Milesimas(m.XF[k])); it != lineaEnY.end()) m.LineaY[k] = it->second;
    if (auto it = lineaEnX.find(Milesimas(m.YF[k])); it != lineaEnX.end()) m.LineaX[k] = it->second;
  }
  // Members along X by their first joint, then along Y by the position of their first joint.
  std::vector<int32_t> om(static_cast<size_t>(m.NMiembros));
  std::iota(om.begin(), om.end(), 1);
  // Members whose direction is neither 0 nor 1 form a last group that keeps its previous order.
  auto clase = [&](int32_t k) { return m.MDir[static_cast<size_t>(k)] == 0 ? 0 : m.MDir[static_cast<size_t>(k)] == 1 ? 1 : 2; };
  std::stable_sort(om.begin(), om.end(), [&](int32_t a, int32_t b) {
    const int ca = clase(a), cb = clase(b);
    if (ca != cb) return ca < cb;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (ca == 0) return m.I9[ua] < m.I9[ub];
    if (ca == 1) {
      const auto ia = static_cast<size_t>(m.I9[ua]), ib = static_cast<size_t>(m.I9[ub]);
      if (m.XF[ia] != m.XF[ib]) return m.XF[ia] < m.XF[ib];
      return m.YF[ia] < m.YF[ib];
    }
    return false;
  });
  // As with the joints, the members are copied first because the sort can move them either way. VT
  // travels with the member, so the beam type list needs no change.
  const ModeloLosaFT viejo = m;
  for (size_t k = 0; k < om.size(); ++k) {
    const auto d = k + 1, o = static_cast<size_t>(om[k]);
    m.I9[d] = viejo.I9[o];
    m.J9[d] = viejo.J9[o];
    m.MDir[d] = viejo.MDir[o];
    m.VT[d] = viejo.VT[o];
    m.Principal[d] = viejo.Principal[o];
    m.OpcionE[d] = viejo.OpcionE[o];
  }
  CentrarCoordenadas();
}

// Recomputes the area of every joint from nothing; a joint that belongs to no complete cell ends
// with 0.
void RecalcularResortes() {
  auto& m = ModeloLosaF;
  m.Area.assign(static_cast<size_t>(m.NJuntas) + 1, 0.0);
  std::vector<bool> todas(static_cast<size_t>(m.NJuntas) + 1, true);
  RecalcularAreasDe(todas);
}

// Gives each member the width of mat it stands for and rebuilds the beam types from those widths,
// all with the height `alturaLosa`. Previous types are discarded.
void RecalcularDimensiones(double alturaLosa, bool limpiarOpcionE) {
  auto& m = ModeloLosaF;
  const double h = alturaLosa;
  std::vector<double> w(static_cast<size_t>(m.NMiembros) + 1, 0.0);
  for (const auto& c : CeldasLosaF(m)) {
    double p = 0;
    for (int32_t lado : c.lado) p += LongitudMiembro(m, lado);
    if (!(p > 0)) continue;
    // Area over perimeter shares the cell among its sides so that width times length adds back to
    // its area, apart from rounding. A 4 by 4 cell gives 16 / 16 = 1.0 per side, so a member
    // between two such cells gets 2.0 and one on the edge 1.0.
    const double incremento = RedondearPar(c.area / p, 3);
    for (int32_t lado : c.lado) w[static_cast<size_t>(lado)] += incremento;
  }
  // Slot 0 is filler and slot 1 a type of zero size that the first member overwrites; with no
  // members it stays as the only type.
  m.TiposViga.assign(2, TipoVigaLosaF{1, 0, 0});
  m.NTiposViga = 1;
  std::unordered_map<int64_t, int32_t> tipoDe;
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const double b = RedondearPar(w[static_cast<size_t>(k)], 3);
    // The height is common to all types, so the width in thousandths is enough to tell them apart.
    // Types are numbered in the order in which members first need them.
    const int64_t clave = Milesimas(b);
    int32_t tipo;
    if (k == 1) {
      m.TiposViga[1] = {1, b, h};
      tipo = 1;
      tipoDe.emplace(clave, 1);
    } else if (auto it = tipoDe.find(clave); it != tipoDe.end()) {
      tipo = it->second;
    } else {
      tipo = ++m.NTiposViga;
      m.TiposViga.push_back({tipo, b, h});
      tipoDe.emplace(clave, tipo);
    }
    m.VT[static_cast<size_t>(k)] = tipo;
    if (limpiarOpcionE) m.OpcionE[static_cast<size_t>(k)] = false;
  }
}

// 1 gives A and 26 gives Z.
QString NombreEjeLetra(int i) { return QString(QChar(64 + i)); }
QString NombreEjeNumero(int i) { return QString::number(i); }

// Returns the first reason for refusing the grid, or an empty string when it can be generated. The
// spans between X axes are those of TramosY, and the other way round.
QString VerificarGrid(const DatosGridLosaF& d) {
  // Slot 0 of each list isn't an axis, so the count is one less than the size; the signed type
  // lets an empty list give -1 instead of wrapping.
  const auto nx = static_cast<int64_t>(d.EjesX.size()) - 1, ny = static_cast<int64_t>(d.EjesY.size()) - 1;
  if (nx < 1) return QStringLiteral("Debe Introducir los Ejes en Dirección X...");
  if (ny < 1) return QStringLiteral("Debe Introducir los Ejes en Dirección Y...");
  if (static_cast<int64_t>(d.TramosY.size()) < nx || static_cast<int64_t>(d.JuntasY.size()) < nx ||
      static_cast<int64_t>(d.TramosX.size()) < ny || static_cast<int64_t>(d.JuntasX.size()) < ny)
    return QStringLiteral("Faltan Tramos entre los Ejes...");
  // Every intermediate joint of a span adds a whole line: three axes with 2 and 0 joints between
  // them make 5 lines.
  int64_t nlx = nx, nly = ny;
  for (int64_t i = 1; i < nx; ++i) {
    const double t = d.TramosY[static_cast<size_t>(i)];
    const int32_t j = d.JuntasY[static_cast<size_t>(i)];
    if (!std::isfinite(t) || t == 0) return QStringLiteral("El Tramo %1 en Dirección Y no puede ser 0...").arg(i);
    if (j < 0 || j > MaximoJuntasLosa) return QStringLiteral("Las Juntas del Tramo %1 en Dirección Y deben ser >= 0...").arg(i);
    nlx += j;
  }
  for (int64_t i = 1; i < ny; ++i) {
    const double t = d.TramosX[static_cast<size_t>(i)];
    const int32_t j = d.JuntasX[static_cast<size_t>(i)];
    if (!std::isfinite(t) || t == 0) return QStringLiteral("El Tramo %1 en Dirección X no puede ser 0...").arg(i);
    if (j < 0 || j > MaximoJuntasLosa) return QStringLiteral("Las Juntas del Tramo %1 en Dirección X deben ser >= 0...").arg(i);
    nly += j;
  }
  if (!std::isfinite(d.AlturaLosa) || !(d.AlturaLosa > 0)) return QStringLiteral("La Altura de la Losa debe ser > 0...");
  if (!std::isfinite(d.Balasto) || !(d.Balasto > 0)) return QStringLiteral("El Módulo de Balasto Ks debe ser > 0...");
  // The product is taken in 64 bits, so a large grid is compared with the limit before it could
  // overflow the 32-bit numbering.
  if (nlx * nly > MaximoJuntasLosa)
    return QStringLiteral("La Losa tendría %1 Juntas; el Máximo es %2...").arg(nlx * nly).arg(MaximoJuntasLosa);
  return {};
}

// Lists the grid's lines with the axis names and leaves intermediate lines blank: axes A and B
// with 2 joints between give A, two blanks and B. The data must have passed VerificarGrid, as the
// sizes aren't checked here.
void NombresLineasGrid(const DatosGridLosaF& d, std::vector<QString>& lx, std::vector<QString>& ly) {
  auto nombres = [](const std::vector<QString>& ejes, const std::vector<int32_t>& juntas, std::vector<QString>& lineas) {
    lineas.assign(1, QString());
    const size_t n = ejes.size() - 1;
    for (size_t i = 1; i <= n; ++i) {
      if (i > 1)
        for (int32_t k = 0; k < juntas[i - 1]; ++k) lineas.emplace_back();
      lineas.push_back(ejes[i].trimmed());
    }
  };
  nombres(d.EjesX, d.JuntasY, lx);
  nombres(d.EjesY, d.JuntasX, ly);
}

// Replaces the current model with a regular grid. A refusal leaves the model untouched and puts
// the reason in `error` if one was given.
bool GenerarGrid(const DatosGridLosaF& d, QString* error) {
  const QString refusal = VerificarGrid(d);
  if (!refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  auto& m = ModeloLosaF;
  std::vector<QString> lx, ly;
  NombresLineasGrid(d, lx, ly);
  const auto nlx = static_cast<int32_t>(lx.size()) - 1, nly = static_cast<int32_t>(ly.size()) - 1;
  // Sub-spans: each span cut into (joints + 1) equal parts.
  auto subtramos = [](const std::vector<double>& tramos, const std::vector<int32_t>& juntas, size_t ejes) {
    std::vector<double> s{0.0};
    // A span of 6 with 2 joints becomes three parts of 2. Slot 0 is filler, so part i lies between
    // lines i and i + 1.
    for (size_t i = 1; i < ejes; ++i)
      for (int32_t k = 0; k <= juntas[i]; ++k) s.push_back(tramos[i] / (juntas[i] + 1));
    return s;
  };
  const auto sx = subtramos(d.TramosX, d.JuntasX, d.EjesY.size() - 1);
  const auto sy = subtramos(d.TramosY, d.JuntasY, d.EjesX.size() - 1);
  std::vector<double> xl(static_cast<size_t>(nly) + 1, 0.0), yl(static_cast<size_t>(nlx) + 1, 0.0);
  for (int32_t l = 2; l <= nly; ++l) xl[static_cast<size_t>(l)] = xl[static_cast<size_t>(l) - 1] + sx[static_cast<size_t>(l) - 1];
  for (int32_t v = 2; v <= nlx; ++v) yl[static_cast<size_t>(v)] = yl[static_cast<size_t>(v) - 1] + sy[static_cast<size_t>(v) - 1];

  // The new mat is built apart and keeps from the old one only its name, view angles, columns,
  // load cases and combinations.
  ModeloLosaFT n;
  n.Nombre = m.Nombre;
  n.AnguloVista1 = m.AnguloVista1;
  n.AnguloVista2 = m.AnguloVista2;
  n.Columnas = m.Columnas;
  n.NColumnas = m.NColumnas;
  n.Casos = m.Casos;
  n.NCasos = m.NCasos;
  n.Combinaciones = m.Combinaciones;
  n.NCombinaciones = m.NCombinaciones;
  n.NEjesX = nlx;
  n.EjesX = lx;
  n.NEjesY = nly;
  n.EjesY = ly;
  n.TramosX = sx;
  n.NTramosX = static_cast<int32_t>(sx.size()) - 1;
  n.TramosY = sy;
  n.NTramosY = static_cast<int32_t>(sy.size()) - 1;
  n.DimensionarJuntas(nlx * nly);
  for (int32_t v = 1; v <= nlx; ++v)
    for (int32_t l = 1; l <= nly; ++l) {
      const auto k = static_cast<size_t>((v - 1) * nly + l);
      n.XF[k] = xl[static_cast<size_t>(l)];
      n.YF[k] = yl[static_cast<size_t>(v)];
      n.LineaX[k] = v;
      n.LineaY[k] = l;
    }
  n.LineasRX.assign(static_cast<size_t>(nlx) + 1, PuntoLosaF{});
  for (int32_t v = 1; v <= nlx; ++v) n.LineasRX[static_cast<size_t>(v)] = {0.0, yl[static_cast<size_t>(v)], 0.0};
  n.LineasRY.assign(static_cast<size_t>(nly) + 1, PuntoLosaF{});
  for (int32_t l = 1; l <= nly; ++l) n.LineasRY[static_cast<size_t>(l)] = {xl[static_cast<size_t>(l)], 0.0, 0.0};
  // Members along X plus members along Y: 3 rows of 4 joints give 3 * 3 + 4 * 2 = 17. The two
  // loops below must fill exactly this many.
  n.DimensionarMiembros(nlx * (nly - 1) + nly * (nlx - 1));
  size_t k = 0;
  for (int32_t v = 1; v <= nlx; ++v)
    for (int32_t s = 1; s <= nly - 1; ++s) {
      ++k;
      n.I9[k] = (v - 1) * nly + s;
      n.J9[k] = n.I9[k] + 1;
      n.MDir[k] = 0;
      n.VT[k] = 1;
    }
  for (int32_t l = 1; l <= nly; ++l)
    for (int32_t s = 1; s <= nlx - 1; ++s) {
      ++k;
      n.I9[k] = (s - 1) * nly + l;
      // The joint above lies one full row further on, so its number is nly higher. Starting from
      // the lower joint is what CeldasLosaF relies on.
      n.J9[k] = n.I9[k] + nly;
      n.MDir[k] = 1;
      n.VT[k] = 1;
    }
  // The calls below work on the global model, so the new grid has to be in place before them.
  m = std::move(n);
  RecalcularResortes();
  RecalcularDimensiones(RedondearPar(d.AlturaLosa, 2), false);  // the types take the height to centimetres
  CentrarCoordenadas();
  LimpiarSeleccionLosaF();
  return true;
}

}  // namespace cimbra
