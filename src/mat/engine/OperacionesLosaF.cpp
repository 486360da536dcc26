/*
 * Edits a slab model made of joints, members, beam types, columns and resistant lines, held in
 * parallel arrays whose slot 0 is not used. A request is checked in full first, or built on a
 * copy, so a rejected one leaves the model as it was and returns its text through `error`. Points
 * are compared as integers of 3 decimals, and members as unordered joint pairs. Operations that
 * add joints or move coordinates finish by centring the model, which works on the global model and
 * so swaps another one in for the call. Counts must be raised through the sizing calls before the
 * new slots are written.
 */
#include "mat/engine/OperacionesLosaF.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_set>

#include "core/engine/Redondeo.h"
#include "mat/engine/GeometriaLosaF.h"

namespace cimbra {

namespace {

int64_t MilimetrosLosaF(double v) { return static_cast<int64_t>(std::llround(RedondearPar(v, 3) * 1000.0)); }
std::pair<int64_t, int64_t> PuntoMm(double x, double y) { return {MilimetrosLosaF(x), MilimetrosLosaF(y)}; }

// Returns false in every case, so a caller can report and leave in one statement; functions that
// return a count write `Fallar(...), 0`. A null `error` just drops the text.
bool Fallar(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

// Selections are indexed by number from 1. A number past the end of the vector counts as not
// selected, so a selection shorter than the model is accepted.
bool Seleccionada(const std::vector<bool>& s, int32_t k) { return k >= 1 && static_cast<size_t>(k) < s.size() && s[static_cast<size_t>(k)]; }

// The isfinite test turns away NaN and infinities, which would otherwise reach the integer
// conversion in MilimetrosLosaF.
bool CoordenadaValida(double v) { return std::isfinite(v) && std::abs(v) <= CoordenadaMaximaLosaF; }

// Key of a member whatever the order of its ends: (7, 3) and (3, 7) both put 3 in the high half
// and 7 in the low half. Orientar may swap the ends of a stored member, so a key that depended on
// order would miss duplicates.
uint64_t ParMiembro(int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Keys of the stored members. Callers go on inserting the pairs they are about to add, so one set
// catches clashes with the model and within the request.
std::unordered_set<uint64_t> ParesExistentes(const ModeloLosaFT& m) {
  std::unordered_set<uint64_t> pares;
  pares.reserve(static_cast<size_t>(m.NMiembros) * 2);
  for (int32_t k = 1; k <= m.NMiembros; ++k) pares.insert(ParMiembro(m.I9[static_cast<size_t>(k)], m.J9[static_cast<size_t>(k)]));
  return pares;
}

// The global model's deletion and centring steps on any model: it is swapped in for the call.
template <typename F>
void EnModeloGlobal(ModeloLosaFT& m, F paso) {
  // The global model needs no swap, and here the selection is left as the step leaves it.
  if (&m == &ModeloLosaF) {
    paso();
    return;
  }
  // During the step the global holds the contents of `m` and `m` holds the global's, so the step
  // must reach the model through ModeloLosaF and not through `m`.
  std::swap(m, ModeloLosaF);
  // The selection belongs to the global model, and a step may resize or clear it to suit the model
  // swapped in. Both vectors are put back afterwards.
  const auto seleccion = EstadoGraficoLosaF;
  paso();
  EstadoGraficoLosaF.JuntasSeleccionadas = seleccion.JuntasSeleccionadas;
  EstadoGraficoLosaF.MiembrosSeleccionados = seleccion.MiembrosSeleccionados;
  std::swap(m, ModeloLosaF);
}

void Centrar(ModeloLosaFT& m) { EnModeloGlobal(m, [] { CentrarCoordenadas(); }); }

// Orients member k from its left joint (along X) or its lower joint (along Y).
void Orientar(ModeloLosaFT& m, int32_t k) {
  // Needs MDir and the joint coordinates to be final: it compares X when MDir is 0 and Y
  // otherwise. Ends at the same coordinate are left in the order given.
  const auto c = static_cast<size_t>(k);
  const auto i = static_cast<size_t>(m.I9[c]), j = static_cast<size_t>(m.J9[c]);
  const bool invertido = m.MDir[c] == 0 ? m.XF[i] > m.XF[j] : m.YF[i] > m.YF[j];
  if (invertido) std::swap(m.I9[c], m.J9[c]);
}

// Beam type of the lowest-numbered member stored with the same direction that touches either
// joint, or type 1 when there is none.
int32_t TipoVecino(const ModeloLosaFT& m, int32_t i, int32_t j, uint8_t dir) {
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto c = static_cast<size_t>(k);
    if (m.MDir[c] != dir) continue;
    if (m.I9[c] == i || m.J9[c] == i || m.I9[c] == j || m.J9[c] == j) return m.VT[c];
  }
  return 1;
}

// Appends without any check, so limits, joint numbers and repeated pairs are the caller's concern.
// `vt` and the flags come by value, which lets a caller pass elements of the arrays that the
// sizing call is about to grow.
int32_t AgregarMiembro(ModeloLosaFT& m, int32_t i, int32_t j, uint8_t dir, int32_t vt, bool opcionE, bool principal) {
  const int32_t k = m.NMiembros + 1;
  m.DimensionarMiembros(k);
  const auto c = static_cast<size_t>(k);
  m.I9[c] = i;
  m.J9[c] = j;
  m.MDir[c] = dir;
  m.VT[c] = vt;
  m.OpcionE[c] = opcionE;
  m.Principal[c] = principal;
  // Has to follow the writes of I9, J9 and MDir, since it reads all three.
  Orientar(m, k);
  return k;
}

}  // namespace

// The longer projection in plan decides, and a tie goes to X: differences of 3 and 4 give 1 (Y), 4
// and 4 give 0 (X). Z plays no part, so a vertical member comes out as 0.
uint8_t DireccionMiembro(const ModeloLosaFT& m, int32_t i, int32_t j) {
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
  return std::abs(m.XF[b] - m.XF[a]) >= std::abs(m.YF[b] - m.YF[a]) ? 0 : 1;
}

namespace {
// The direction a member is stored with: the chosen one, else its geometry's.
uint8_t DireccionElegida(const ModeloLosaFT& m, const MiembroNuevoLosaF& q) {
  return q.Dir == 0 || q.Dir == 1 ? static_cast<uint8_t>(q.Dir) : DireccionMiembro(m, q.I, q.J);
}
// A chosen direction along which the member has no length: its cell search and its orientation
// would be meaningless.
bool DireccionSinLongitud(const ModeloLosaFT& m, const MiembroNuevoLosaF& q, int32_t numero, QString* error) {
  // With no chosen direction the geometry decides, so there is nothing to test here.
  if (q.Dir != 0 && q.Dir != 1) return false;
  const auto a = static_cast<size_t>(q.I), b = static_cast<size_t>(q.J);
  const bool enX = q.Dir == 0;
  // Compared at 3 decimals: a member chosen along X from X = 2.0001 to X = 2.0004 has no length
  // there, however far apart its ends are in Y.
  if (MilimetrosLosaF(enX ? m.XF[a] : m.YF[a]) != MilimetrosLosaF(enX ? m.XF[b] : m.YF[b])) return false;
  Fallar(error, QStringLiteral("Miembro %1: No Tiene Longitud en la Dirección %2...").arg(numero).arg(enX ? QLatin1Char('X') : QLatin1Char('Y')));
  return true;
}
}  // namespace

bool AnexarJuntasLosaF(ModeloLosaFT& m, const std::vector<JuntaNuevaLosaF>& juntas, QString* error) {
  if (juntas.empty()) return Fallar(error, QStringLiteral("No hay Juntas que Anexar..."));
  // The sum is made in 64 bits so that a very long list cannot overflow before it is compared with
  // the limit.
  if (m.NJuntas + static_cast<int64_t>(juntas.size()) > MaximoJuntasLosa)
    return Fallar(error, QStringLiteral("La Losa no Puede Tener más de %1 Juntas...").arg(MaximoJuntasLosa));
  // Starts with the joints already stored and takes in each new one as it is checked, so two new
  // joints on the same point clash as well. Z is not part of the key: one joint above another
  // counts as a repeat.
  std::set<std::pair<int64_t, int64_t>> ocupados;
  for (int32_t k = 1; k <= m.NJuntas; ++k) ocupados.insert(PuntoMm(m.XF[static_cast<size_t>(k)], m.YF[static_cast<size_t>(k)]));
  for (size_t n = 0; n < juntas.size(); ++n) {
    const JuntaNuevaLosaF& j = juntas[n];
    // The number the joint will get if the whole list is accepted, so that the message names the
    // final number.
    const int32_t numero = m.NJuntas + static_cast<int32_t>(n) + 1;
    if (!CoordenadaValida(j.X) || !CoordenadaValida(j.Y) || !CoordenadaValida(j.Z))
      return Fallar(error, QStringLiteral("Junta %1: Coordenada fuera de Rango (±100000 m)...").arg(numero));
    if (j.LineaX < 0 || j.LineaX > m.NEjesX || j.LineaY < 0 || j.LineaY > m.NEjesY)
      return Fallar(error, QStringLiteral("Junta %1: Esta Línea Resistente no Existe...").arg(numero));
    if (!ocupados.insert(PuntoMm(j.X, j.Y)).second)
      return Fallar(error, QStringLiteral("Junta %1: Ya Existe una Junta en el Punto (%2, %3)...")
                               .arg(numero)
                               .arg(Formato(j.X, QStringLiteral("0.000")), Formato(j.Y, QStringLiteral("0.000"))));
  }
  // Taken before the sizing call, which changes NJuntas.
  const int32_t primera = m.NJuntas + 1;
  m.DimensionarJuntas(m.NJuntas + static_cast<int32_t>(juntas.size()));
  for (size_t n = 0; n < juntas.size(); ++n) {
    const auto k = static_cast<size_t>(primera) + n;
    m.XF[k] = juntas[n].X;
    m.YF[k] = juntas[n].Y;
    m.ZF[k] = juntas[n].Z;
    m.LineaX[k] = juntas[n].LineaX;
    m.LineaY[k] = juntas[n].LineaY;
    m.Area[k] = 0;
  }
  Centrar(m);
  return true;
}

bool CrearMiembrosLosaF(ModeloLosaFT& m, const std::vector<MiembroNuevoLosaF>& miembros, QString* error) {
  if (miembros.empty()) return Fallar(error, QStringLiteral("No hay Miembros que Crear..."));
  if (m.NMiembros + static_cast<int64_t>(miembros.size()) > MaximoMiembrosLosa)
    return Fallar(error, QStringLiteral("La Losa no Puede Tener más de %1 Miembros...").arg(MaximoMiembrosLosa));
  auto pares = ParesExistentes(m);
  for (size_t n = 0; n < miembros.size(); ++n) {
    const MiembroNuevoLosaF& q = miembros[n];
    const int32_t numero = m.NMiembros + static_cast<int32_t>(n) + 1;
    if (q.I < 1 || q.I > m.NJuntas || q.J < 1 || q.J > m.NJuntas)
      return Fallar(error, QStringLiteral("Miembro %1: La Junta no Existe...").arg(numero));
    const auto a = static_cast<size_t>(q.I), b = static_cast<size_t>(q.J);
    // Joints at the same plan point still make a member if their Z differs at 3 decimals; such a
    // member then passes only with its direction left to the geometry, as it has no length along X
    // or Y.
    if (q.I == q.J || (PuntoMm(m.XF[a], m.YF[a]) == PuntoMm(m.XF[b], m.YF[b]) &&
                       MilimetrosLosaF(m.ZF[a]) == MilimetrosLosaF(m.ZF[b])))
      return Fallar(error, QStringLiteral("Miembro %1: Longitud = 0...").arg(numero));
    if (DireccionSinLongitud(m, q, numero, error)) return false;
    if (q.VT < 0 || q.VT > m.NTiposViga)
      return Fallar(error, QStringLiteral("Tipo de Viga: %1\nEste Tipo de Viga no Existe...").arg(q.VT));
    // The set also holds the pairs accepted earlier in this list, so 3-7 followed by 7-3 is
    // rejected at the second.
    if (!pares.insert(ParMiembro(q.I, q.J)).second)
      return Fallar(error, QStringLiteral("Miembro %1: Ya Existe un Miembro entre las Juntas %2 y %3...")
                               .arg(numero)
                               .arg(q.I)
                               .arg(q.J));
  }
  for (const MiembroNuevoLosaF& q : miembros) {
    const uint8_t dir = DireccionElegida(m, q);
    // Type 0 asks for the neighbour's type. Members of this list already added count as
    // neighbours, so the order of the list can decide the type given.
    const int32_t vt = q.VT > 0 ? q.VT : TipoVecino(m, q.I, q.J, dir);
    AgregarMiembro(m, q.I, q.J, dir, vt, q.OpcionE, q.Principal);
  }
  return true;
}

namespace {
// A joint with its sort key, the coordinate as an integer of 3 decimals, so that joints on one
// line get equal keys despite small differences in the stored values.
struct FilaJunta {
  int32_t junta;
  int64_t clave;
};
// The selected joints sorted by one coordinate held to 3 decimals (X with `porX`, else Y), ties
// in joint order.
std::vector<FilaJunta> JuntasPorCoordenada(const ModeloLosaFT& m, const std::vector<bool>& seleccion, bool porX) {
  std::vector<FilaJunta> filas;
  for (int32_t p = 1; p <= m.NJuntas; ++p)
    if (Seleccionada(seleccion, p))
      filas.push_back({p, MilimetrosLosaF(porX ? m.XF[static_cast<size_t>(p)] : m.YF[static_cast<size_t>(p)])});
  // The stable sort is what keeps joints with equal keys in joint order;
  // ConectarJuntasSeleccionadas takes its pairs from that order.
  std::stable_sort(filas.begin(), filas.end(), [](const FilaJunta& a, const FilaJunta& b) { return a.clave < b.clave; });
  return filas;
}
}  // namespace

// Members along X join joints of equal Y, hence the sort by the other coordinate. Within a line
// the joints are joined in number order, not by position: 2, 5 and 9 at the same Y give 2-5 and
// 5-9.
int ConectarJuntasSeleccionadas(ModeloLosaFT& m, const std::vector<bool>& seleccion, bool enX) {
  const std::vector<FilaJunta> filas = JuntasPorCoordenada(m, seleccion, !enX);
  auto pares = ParesExistentes(m);
  int agregados = 0;
  // Written as `a + 1 < size` because size() - 1 would wrap around on an empty list.
  for (size_t a = 0; a + 1 < filas.size(); ++a) {
    if (filas[a + 1].clave != filas[a].clave) continue;
    const int32_t p = filas[a].junta, q = filas[a + 1].junta;
    if (!pares.insert(ParMiembro(p, q)).second) continue;
    // A joining member is always of beam type 1, whatever its neighbours are.
    AgregarMiembro(m, p, q, enX ? 0 : 1, 1, false, false);
    ++agregados;
  }
  return agregados;
}

namespace {
// The joints just put on split members, joined across the split: sorted along the new members'
// direction, each joined to the first following joint that shares both its cross coordinates
// (3 decimals), so each line of new joints is chained in its order along that line.
void ConectarJuntasCreadas(ModeloLosaFT& m, const std::vector<bool>& seleccion, bool enX) {
  // Sorted along the members' own direction, unlike ConectarJuntasSeleccionadas, so neighbours
  // here are neighbours by position.
  const std::vector<FilaJunta> filas = JuntasPorCoordenada(m, seleccion, enX);
  auto cruce = [&](int32_t j) {
    const auto u = static_cast<size_t>(j);
    return std::make_pair(MilimetrosLosaF(enX ? m.YF[u] : m.XF[u]), MilimetrosLosaF(m.ZF[u]));
  };
  auto pares = ParesExistentes(m);
  for (size_t a = 0; a < filas.size(); ++a) {
    const int32_t p = filas[a].junta;
    const auto c = cruce(p);
    for (size_t b = a + 1; b < filas.size(); ++b) {
      const int32_t q = filas[b].junta;
      if (cruce(q) != c) continue;
      if (pares.insert(ParMiembro(p, q)).second) AgregarMiembro(m, p, q, enX ? 0 : 1, 1, false, false);
      // Stops at the first match even when that pair already had a member, so a new member never
      // skips over the next joint of the line.
      break;
    }
  }
}
}  // namespace

// Splits each selected member of the given direction into n + 1 pieces. The old member keeps its
// number and becomes the first piece, and the others are appended. On success `juntasSel` holds
// just the new joints and `miembrosSel` is cleared; both are resized to the new counts.
int AnexarJuntasEnMiembros(ModeloLosaFT& m, std::vector<bool>& juntasSel, std::vector<bool>& miembrosSel, bool enX,
                           int n, bool conectar, QString* error) {
  if (n < 1) return Fallar(error, QStringLiteral("Debe Indicar el Número de Juntas...")), 0;
  std::vector<int32_t> elegidos;
  const uint8_t dir = enX ? 0 : 1;
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (Seleccionada(miembrosSel, k) && m.MDir[static_cast<size_t>(k)] == dir) elegidos.push_back(k);
  // Each member split gains n joints and n members, so one figure serves both limits. 64 bits keep
  // the product from overflowing.
  const int64_t nuevas = static_cast<int64_t>(elegidos.size()) * n;
  if (m.NJuntas + nuevas > MaximoJuntasLosa || m.NMiembros + nuevas > MaximoMiembrosLosa)
    return Fallar(error, QStringLiteral("La Losa no Puede Tener más de %1 Juntas...").arg(MaximoJuntasLosa)), 0;
  // Joints above this number are the new ones, which the pass over resistant lines further down
  // relies on.
  const int32_t nj0 = m.NJuntas;
  m.DimensionarJuntas(static_cast<int32_t>(nj0 + nuevas));
  juntasSel.assign(static_cast<size_t>(m.NJuntas) + 1, false);
  int32_t siguienteJunta = nj0 + 1;
  for (int32_t k : elegidos) {
    const auto c = static_cast<size_t>(k);
    const auto i = static_cast<size_t>(m.I9[c]);
    // The far end has to be kept here: J9 of this member is overwritten at the first new joint,
    // and the last piece still needs it.
    const int32_t fin = m.J9[c];
    const auto j = static_cast<size_t>(fin);
    const double dx = m.XF[j] - m.XF[i], dy = m.YF[j] - m.YF[i], dz = m.ZF[j] - m.ZF[i];
    double s = 0;
    int32_t anterior = 0;
    for (int t = 1; t <= n; ++t) {
      // Fraction of the length from end I: with n = 3 it runs 0.25, 0.5, 0.75, so on a member from
      // X = 0 to X = 8 the joints fall at 2, 4 and 6.
      s += 1.0 / (n + 1);
      const int32_t nueva = siguienteJunta++;
      const auto q = static_cast<size_t>(nueva);
      m.XF[q] = m.XF[i] + dx * s;
      m.YF[q] = m.YF[i] + dy * s;
      m.ZF[q] = m.ZF[i] + dz * s;
      m.Area[q] = 0;
      // A new joint lies on the same line along the member as its first end and inherits that
      // number. Its line across is assigned once all the joints exist.
      if (dir == 0) m.LineaX[q] = m.LineaX[i];
      else m.LineaY[q] = m.LineaY[i];
      juntasSel[q] = true;
      // The first new joint shortens the old member, and later ones add a piece from the previous
      // joint. Added pieces keep beam type and Principal, but have OpcionE off.
      if (t == 1) m.J9[c] = nueva;
      else AgregarMiembro(m, anterior, nueva, dir, m.VT[c], false, m.Principal[c]);
      anterior = nueva;
    }
    AgregarMiembro(m, anterior, fin, dir, m.VT[c], false, m.Principal[c]);
  }
  // One new resistant line across for each distinct coordinate of the new joints.
  std::map<int64_t, int32_t> lineas;
  for (int32_t o = nj0 + 1; o <= m.NJuntas; ++o) {
    const auto q = static_cast<size_t>(o);
    const double coord = dir == 0 ? m.XF[q] : m.YF[q];
    // emplace keeps the first entry for a coordinate, so joints that share it get the same line.
    // Splitting five parallel members at X = 2 and X = 4 makes two lines, not ten.
    auto [it, nueva] = lineas.emplace(MilimetrosLosaF(coord), 0);
    if (nueva) {
      if (dir == 0) {
        // The count goes up first because lines are numbered from 1, so the arrays need one slot
        // more than the count.
        it->second = ++m.NEjesY;
        m.LineasRY.resize(static_cast<size_t>(m.NEjesY) + 1);
        m.EjesY.resize(static_cast<size_t>(m.NEjesY) + 1);
        m.LineasRY[static_cast<size_t>(m.NEjesY)] = {coord, 0, 0};
      } else {
        it->second = ++m.NEjesX;
        m.LineasRX.resize(static_cast<size_t>(m.NEjesX) + 1);
        m.EjesX.resize(static_cast<size_t>(m.NEjesX) + 1);
        m.LineasRX[static_cast<size_t>(m.NEjesX)] = {0, coord, 0};
      }
    }
    (dir == 0 ? m.LineaY[q] : m.LineaX[q]) = it->second;
  }
  // The joining members run across the split ones, hence the negated direction. Must come after
  // the splitting, when the new joints have their coordinates.
  if (conectar) ConectarJuntasCreadas(m, juntasSel, !enX);
  miembrosSel.assign(static_cast<size_t>(m.NMiembros) + 1, false);
  Centrar(m);
  return static_cast<int>(nuevas);
}

bool MoverJuntasLosaF(ModeloLosaFT& m, const std::vector<bool>& seleccion, double dx, double dy, double dz,
                      QString* error) {
  // A first pass only checks, so a joint out of range is found before any other has moved.
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    if (!Seleccionada(seleccion, k)) continue;
    const auto c = static_cast<size_t>(k);
    const double x = m.XF[c] + dx, y = m.YF[c] + dy, z = m.ZF[c] + dz;
    if (!CoordenadaValida(x) || !CoordenadaValida(y) || !CoordenadaValida(z))
      return Fallar(error, QStringLiteral("Junta %1: Coordenada fuera de Rango (±100000 m)...").arg(k));
  }
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    if (!Seleccionada(seleccion, k)) continue;
    const auto c = static_cast<size_t>(k);
    m.XF[c] += dx;
    m.YF[c] += dy;
    m.ZF[c] += dz;
  }
  Centrar(m);
  return true;
}

// Copy number c of a joint lies at c times the separation from its source. Returns the joints
// really added, which may be fewer than sources times copies; on success they are added to the
// selection, where the sources remain.
int DuplicarJuntasLosaF(ModeloLosaFT& m, std::vector<bool>& seleccion, double dx, double dy, int n, QString* error) {
  if (n < 1 || (dx == 0 && dy == 0)) return Fallar(error, QStringLiteral("Debe Indicar las Copias y su Separación...")), 0;
  std::vector<int32_t> fuentes;
  for (int32_t k = 1; k <= m.NJuntas; ++k)
    if (Seleccionada(seleccion, k)) fuentes.push_back(k);
  if (fuentes.empty()) return 0;
  std::set<std::pair<int64_t, int64_t>> ocupados;
  for (int32_t k = 1; k <= m.NJuntas; ++k) ocupados.insert(PuntoMm(m.XF[static_cast<size_t>(k)], m.YF[static_cast<size_t>(k)]));
  std::vector<std::pair<double, double>> nuevas;
  for (int copia = 1; copia <= n; ++copia)
    for (int32_t k : fuentes) {
      const double x = RedondearPar(m.XF[static_cast<size_t>(k)] + copia * dx, 3);
      const double y = RedondearPar(m.YF[static_cast<size_t>(k)] + copia * dy, 3);
      if (!CoordenadaValida(x) || !CoordenadaValida(y))
        return Fallar(error, QStringLiteral("Las Copias Salen del Rango de Coordenadas (±100000 m)...")), 0;
      // A copy that falls on a stored joint or on an earlier copy is skipped without an error.
      // With joints at X = 0 and 5 selected, dx = 5 and n = 1, the copy of the first is skipped
      // and only X = 10 is added.
      if (ocupados.insert(PuntoMm(x, y)).second) nuevas.emplace_back(x, y);
    }
  if (m.NJuntas + static_cast<int64_t>(nuevas.size()) > MaximoJuntasLosa)
    return Fallar(error, QStringLiteral("La Losa no Puede Tener más de %1 Juntas...").arg(MaximoJuntasLosa)), 0;
  const int32_t primera = m.NJuntas + 1;
  m.DimensionarJuntas(m.NJuntas + static_cast<int32_t>(nuevas.size()));
  seleccion.resize(static_cast<size_t>(m.NJuntas) + 1, false);
  for (size_t t = 0; t < nuevas.size(); ++t) {
    const auto q = static_cast<size_t>(primera) + t;
    m.XF[q] = nuevas[t].first;
    m.YF[q] = nuevas[t].second;
    // Copies are placed at Z = 0 whatever the height of their source.
    m.ZF[q] = 0;
    m.Area[q] = 0;
    m.LineaX[q] = m.LineaY[q] = 0;
    // The copy takes the lowest-numbered line whose stored coordinate equals its own exactly, and
    // stays at 0 if none does.
    for (int32_t l = 1; l <= m.NEjesX && static_cast<size_t>(l) < m.LineasRX.size(); ++l)
      if (m.LineasRX[static_cast<size_t>(l)].Y == m.YF[q]) {
        m.LineaX[q] = l;
        break;
      }
    for (int32_t l = 1; l <= m.NEjesY && static_cast<size_t>(l) < m.LineasRY.size(); ++l)
      if (m.LineasRY[static_cast<size_t>(l)].x == m.XF[q]) {
        m.LineaY[q] = l;
        break;
      }
    seleccion[q] = true;
  }
  Centrar(m);
  return static_cast<int>(nuevas.size());
}

// Centre of the box around the selected joints, not their average: X values 0, 1 and 8 give 4, not
// 3. With nothing selected it returns false and sets both coordinates to 0.
bool CentroSeleccion(const ModeloLosaFT& m, const std::vector<bool>& seleccion, double& xc, double& yc) {
  bool alguna = false;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    if (!Seleccionada(seleccion, k)) continue;
    const auto c = static_cast<size_t>(k);
    if (!alguna) {
      x0 = x1 = m.XF[c];
      y0 = y1 = m.YF[c];
      alguna = true;
    }
    x0 = std::min(x0, m.XF[c]);
    x1 = std::max(x1, m.XF[c]);
    y0 = std::min(y0, m.YF[c]);
    y1 = std::max(y1, m.YF[c]);
  }
  xc = (x0 + x1) / 2;
  yc = (y0 + y1) / 2;
  return alguna;
}

bool RotarJuntasLosaF(ModeloLosaFT& m, const std::vector<bool>& seleccion, double grados, double xc, double yc,
                      QString* error) {
  if (!std::isfinite(grados) || !CoordenadaValida(xc) || !CoordenadaValida(yc))
    return Fallar(error, QStringLiteral("Valor fuera de Rango..."));
  double cx, cy;
  if (!CentroSeleccion(m, seleccion, cx, cy)) return Fallar(error, QStringLiteral("Debe Seleccionar Juntas en el Grid..."));
  // Joint 1 is sure to exist here, since CentroSeleccion has just found a selected joint.
  double x0 = m.XF[1], x1 = m.XF[1], y0 = m.YF[1], y1 = m.YF[1];
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    x0 = std::min(x0, m.XF[static_cast<size_t>(k)]);
    x1 = std::max(x1, m.XF[static_cast<size_t>(k)]);
    y0 = std::min(y0, m.YF[static_cast<size_t>(k)]);
    y1 = std::max(y1, m.YF[static_cast<size_t>(k)]);
  }
  // The added 1 keeps the limit above zero when the model is a single point. A slab of 10 by 6
  // gives 11, so the turning centre may lie up to 1100 from the centre of the selection.
  const double tamano = std::max(x1 - x0, y1 - y0) + 1;
  if (std::hypot(xc - cx, yc - cy) > 100 * tamano)
    return Fallar(error, QStringLiteral("El Centro de Giro está muy Lejos de las Juntas..."));
  const double t = grados * 3.141592654 / 180.0;
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    if (!Seleccionada(seleccion, k)) continue;
    const auto c = static_cast<size_t>(k);
    // Both offsets are read before either coordinate is written, as the new Y needs the old X. A
    // turn of 90 degrees about the origin takes (3, 0) to (0, 3), to within rounding.
    const double x = m.XF[c] - xc, y = m.YF[c] - yc;
    m.XF[c] = x * std::cos(t) - y * std::sin(t) + xc;
    m.YF[c] = x * std::sin(t) + y * std::cos(t) + yc;
  }
  // Turned joints can land on joints that were not selected, so coinciding ones are merged before
  // centring.
  FusionarJuntasLosaF(m);
  Centrar(m);
  return true;
}

// Merges joints that share a plan point at 3 decimals into the lowest-numbered of them and returns
// how many were removed. References are moved first, then repeated members are deleted, and the
// emptied joints last.
int FusionarJuntasLosaF(ModeloLosaFT& m) {
  std::map<std::pair<int64_t, int64_t>, int32_t> primera;
  // 0 means that the joint stays. Otherwise it holds the joint taking its place, which itself
  // stays, so one lookup is enough and there are no chains to follow.
  std::vector<int32_t> destino(static_cast<size_t>(m.NJuntas) + 1, 0);
  int fusionadas = 0;
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    auto [it, nueva] = primera.emplace(PuntoMm(m.XF[static_cast<size_t>(k)], m.YF[static_cast<size_t>(k)]), k);
    if (!nueva) {
      destino[static_cast<size_t>(k)] = it->second;
      ++fusionadas;
    }
  }
  if (fusionadas == 0) return 0;
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    auto& i = m.I9[static_cast<size_t>(k)];
    auto& j = m.J9[static_cast<size_t>(k)];
    if (destino[static_cast<size_t>(i)]) i = destino[static_cast<size_t>(i)];
    if (destino[static_cast<size_t>(j)]) j = destino[static_cast<size_t>(j)];
  }
  for (int32_t k = 1; k <= m.NColumnas; ++k) {
    auto& col = m.Columnas[static_cast<size_t>(k)];
    if (col.NJunta >= 1 && col.NJunta <= m.NJuntas && destino[static_cast<size_t>(col.NJunta)])
      col.NJunta = destino[static_cast<size_t>(col.NJunta)];
  }
  // The surviving joint receives the areas of those merged into it, so the total area is kept.
  for (int32_t k = 1; k <= m.NJuntas; ++k)
    if (destino[static_cast<size_t>(k)]) m.Area[static_cast<size_t>(destino[static_cast<size_t>(k)])] += m.Area[static_cast<size_t>(k)];
  EnModeloGlobal(m, [&] {
    auto& g = ModeloLosaF;
    auto& e = EstadoGraficoLosaF;
    // Duplicate and zero-length members first, then the emptied joints.
    e.MiembrosSeleccionados.assign(static_cast<size_t>(g.NMiembros) + 1, false);
    std::unordered_set<uint64_t> pares;
    bool alguno = false;
    for (int32_t k = 1; k <= g.NMiembros; ++k) {
      const auto c = static_cast<size_t>(k);
      // Redirecting ends makes these: if joint 9 merges into 8, members 3-8 and 3-9 become the
      // same pair and the later one goes, while 8-9 becomes 8-8 and goes too.
      if (g.I9[c] == g.J9[c] || !pares.insert(ParMiembro(g.I9[c], g.J9[c])).second) {
        e.MiembrosSeleccionados[c] = true;
        alguno = true;
      }
    }
    if (alguno) EliminarMiembros();
    e.JuntasSeleccionadas.assign(static_cast<size_t>(g.NJuntas) + 1, false);
    for (int32_t k = 1; k <= g.NJuntas; ++k)
      if (destino[static_cast<size_t>(k)]) e.JuntasSeleccionadas[static_cast<size_t>(k)] = true;
    EliminarJuntas();
    LimpiarSeleccionLosaF();
  });
  return fusionadas;
}

bool CambiarJuntasLosaF(ModeloLosaFT& m, const std::vector<int32_t>& numeros, const std::vector<JuntaNuevaLosaF>& juntas,
                        QString* error) {
  // Changes are made on a copy, and `m` is replaced only when all checks have passed. The two
  // lists run in parallel, and the excess of the longer one is ignored.
  ModeloLosaFT copia = m;
  for (size_t n = 0; n < numeros.size() && n < juntas.size(); ++n) {
    const int32_t k = numeros[n];
    if (k < 1 || k > copia.NJuntas) return Fallar(error, QStringLiteral("La Junta %1 no Existe...").arg(k));
    const JuntaNuevaLosaF& j = juntas[n];
    if (!CoordenadaValida(j.X) || !CoordenadaValida(j.Y) || !CoordenadaValida(j.Z))
      return Fallar(error, QStringLiteral("Junta %1: Coordenada fuera de Rango (±100000 m)...").arg(k));
    if (j.LineaX < 0 || j.LineaX > copia.NEjesX || j.LineaY < 0 || j.LineaY > copia.NEjesY)
      return Fallar(error, QStringLiteral("Junta %1: Esta Línea Resistente no Existe...").arg(k));
    const auto c = static_cast<size_t>(k);
    copia.XF[c] = j.X;
    copia.YF[c] = j.Y;
    copia.ZF[c] = j.Z;
    copia.LineaX[c] = j.LineaX;
    copia.LineaY[c] = j.LineaY;
  }
  // Checked once all the joints are in their new places, so two joints can exchange positions in
  // one request without a clash halfway.
  std::map<std::pair<int64_t, int64_t>, int32_t> ocupados;
  for (int32_t k = 1; k <= copia.NJuntas; ++k) {
    auto [it, nueva] = ocupados.emplace(PuntoMm(copia.XF[static_cast<size_t>(k)], copia.YF[static_cast<size_t>(k)]), k);
    if (!nueva) return Fallar(error, QStringLiteral("Las Juntas %1 y %2 Quedarían en un mismo Punto...").arg(it->second).arg(k));
  }
  for (int32_t k = 1; k <= copia.NMiembros; ++k) {
    const auto c = static_cast<size_t>(k);
    // Moving a joint can turn a member, so directions are taken again from the geometry for all
    // members, including those stored with a chosen direction.
    copia.MDir[c] = DireccionMiembro(copia, copia.I9[c], copia.J9[c]);
    Orientar(copia, k);
  }
  m = std::move(copia);
  Centrar(m);
  return true;
}

bool CambiarMiembrosLosaF(ModeloLosaFT& m, const std::vector<int32_t>& numeros,
                          const std::vector<MiembroNuevoLosaF>& miembros, QString* error) {
  // The same scheme as CambiarJuntasLosaF: edit a copy and hand it over at the end.
  ModeloLosaFT copia = m;
  for (size_t n = 0; n < numeros.size() && n < miembros.size(); ++n) {
    const int32_t k = numeros[n];
    if (k < 1 || k > copia.NMiembros) return Fallar(error, QStringLiteral("El Miembro %1 no Existe...").arg(k));
    const MiembroNuevoLosaF& q = miembros[n];
    if (q.I < 1 || q.I > copia.NJuntas || q.J < 1 || q.J > copia.NJuntas)
      return Fallar(error, QStringLiteral("Miembro %1: La Junta no Existe...").arg(k));
    const auto a = static_cast<size_t>(q.I), b = static_cast<size_t>(q.J);
    if (q.I == q.J || PuntoMm(copia.XF[a], copia.YF[a]) == PuntoMm(copia.XF[b], copia.YF[b]))
      return Fallar(error, QStringLiteral("Miembro %1: Longitud = 0...").arg(k));
    if (DireccionSinLongitud(copia, q, k, error)) return false;
    if (q.VT < 0 || q.VT > copia.NTiposViga)
      return Fallar(error, QStringLiteral("Tipo de Viga: %1\nEste Tipo de Viga no Existe...").arg(q.VT));
    const auto c = static_cast<size_t>(k);
    copia.I9[c] = q.I;
    copia.J9[c] = q.J;
    // Type 0 keeps the member's present type, whereas in CrearMiembrosLosaF it asks for a
    // neighbour's.
    if (q.VT > 0) copia.VT[c] = q.VT;
    copia.OpcionE[c] = q.OpcionE;
    copia.Principal[c] = q.Principal;
    copia.MDir[c] = DireccionElegida(copia, q);
    // Comes after MDir is set, since the ends are ordered along the stored direction.
    Orientar(copia, k);
  }
  // Repeated pairs are looked for after all the changes, so two members can exchange their joints
  // in one request.
  std::unordered_set<uint64_t> pares;
  for (int32_t k = 1; k <= copia.NMiembros; ++k)
    if (!pares.insert(ParMiembro(copia.I9[static_cast<size_t>(k)], copia.J9[static_cast<size_t>(k)])).second)
      return Fallar(error, QStringLiteral("Miembro %1: Ya Existe un Miembro entre las Juntas %2 y %3...")
                               .arg(k)
                               .arg(copia.I9[static_cast<size_t>(k)])
                               .arg(copia.J9[static_cast<size_t>(k)]));
  m = std::move(copia);
  return true;
}

bool CambiarTiposVigaLosaF(ModeloLosaFT& m, const std::vector<TipoVigaLosaF>& tipos, QString* error) {
  if (tipos.empty()) return Fallar(error, QStringLiteral("Debe Haber al menos un Tipo de Viga..."));
  for (size_t n = 0; n < tipos.size(); ++n) {
    const TipoVigaLosaF& t = tipos[n];
    // Written as a negated range so that NaN, which fails each comparison, is rejected.
    if (!(t.B >= 0.01 && t.B <= 10) || !(t.H >= 0.01 && t.H <= 10))
      return Fallar(error, QStringLiteral("Tipo de Viga: %1\nDimensiones fuera de Rango (0.01 a 10 m)...").arg(n + 1));
  }
  const auto nt = static_cast<int32_t>(tipos.size());
  // The list may not be shortened below a type in use: with a member of type 4, a list of three
  // types is refused.
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.VT[static_cast<size_t>(k)] > nt)
      return Fallar(error, QStringLiteral("Tipo de Viga: %1\nEste Tipo de Viga lo usa el Miembro %2...")
                               .arg(m.VT[static_cast<size_t>(k)])
                               .arg(k));
  m.TiposViga.assign(1, TipoVigaLosaF{});
  for (size_t n = 0; n < tipos.size(); ++n) {
    TipoVigaLosaF t = tipos[n];
    // The number follows from the position in the list, whatever `Tipo` came in. Members keep
    // their number, so reordering the list changes which beam they refer to.
    t.Tipo = static_cast<int32_t>(n) + 1;
    m.TiposViga.push_back(t);
  }
  m.NTiposViga = nt;
  return true;
}

bool CambiarAreasLosaF(ModeloLosaFT& m, const std::vector<int32_t>& numeros, const std::vector<double>& areas,
                       QString* error) {
  // All entries are checked before the first area is stored. If a joint is listed twice, the last
  // value stays.
  for (size_t n = 0; n < numeros.size() && n < areas.size(); ++n) {
    if (numeros[n] < 1 || numeros[n] > m.NJuntas) return Fallar(error, QStringLiteral("La Junta %1 no Existe...").arg(numeros[n]));
    if (!(areas[n] >= 0 && areas[n] <= 1e6))
      return Fallar(error, QStringLiteral("Junta %1: Área fuera de Rango (0 a 1000000 m2)...").arg(numeros[n]));
  }
  for (size_t n = 0; n < numeros.size() && n < areas.size(); ++n) m.Area[static_cast<size_t>(numeros[n])] = areas[n];
  return true;
}

// Puts one column on each selected joint, in joint order: joints 4 and 9 give column 1 at 4 and
// column 2 at 9. An empty selection returns 0 and leaves the present columns alone.
int AsignarColumnasLosaF(ModeloLosaFT& m, const std::vector<bool>& seleccion) {
  std::vector<int32_t> juntas;
  for (int32_t j = 1; j <= m.NJuntas && static_cast<size_t>(j) < seleccion.size(); ++j)
    if (seleccion[static_cast<size_t>(j)]) juntas.push_back(j);
  if (juntas.empty()) return 0;
  const int n = static_cast<int>(juntas.size());
  // Resizing keeps the slots that already exist, and only their NJunta is rewritten.
  m.Columnas.resize(static_cast<size_t>(n) + 1);
  for (int c = 1; c <= n; ++c) m.Columnas[static_cast<size_t>(c)].NJunta = juntas[static_cast<size_t>(c - 1)];
  m.NColumnas = n;
  return n;
}

// Options 0 and 1 compare coordinates at 3 decimals, 2 and 3 take `valor` as a line number rounded
// to an integer, and any other option lets the joint through. `junta` must be a valid number, as
// it is not checked.
bool JuntaCumpleFiltro(const ModeloLosaFT& m, int32_t junta, int opcion, double valor) {
  const auto k = static_cast<size_t>(junta);
  switch (opcion) {
    case 0: return MilimetrosLosaF(m.XF[k]) == MilimetrosLosaF(valor);
    case 1: return MilimetrosLosaF(m.YF[k]) == MilimetrosLosaF(valor);
    case 2: return m.LineaX[k] == RedondearEntero(valor);
    case 3: return m.LineaY[k] == RedondearEntero(valor);
    default: return true;
  }
}

// `tipo` matters only for option 4. An option outside 0 to 4 accepts the member.
bool MiembroCumpleFiltro(const ModeloLosaFT& m, int32_t miembro, int opcion, int32_t tipo) {
  const auto k = static_cast<size_t>(miembro);
  switch (opcion) {
    case 0: return m.Principal[k];
    case 1: return m.OpcionE[k];
    case 2: return m.MDir[k] == 0;
    case 3: return m.MDir[k] == 1;
    case 4: return m.VT[k] == tipo;
    default: return true;
  }
}

// Tilts a resistant line between its crossings a and b by shifting its joints sideways. One of the
// two crossings stays and the other moves by `d`; joints between them move in proportion, and
// those beyond the moving end shift by the whole of `d`.
bool RotarLineaLosaF(ModeloLosaFT& m, bool enX, int32_t linea, int32_t a, int32_t b, bool moverSegundo, double d,
                     QString* error) {
  if (a >= b) return Fallar(error, QStringLiteral("Primer Eje = %1\nSegundo Eje = %2\nEl Primer no puede ser mayor que el segundo Eje...       ").arg(a).arg(b));
  // A displacement of 0 turns nothing: accepted, nothing moves.
  if (!std::isfinite(d) || std::abs(d) > CoordenadaMaximaLosaF)
    return Fallar(error, QStringLiteral("Desplazamiento fuera de Rango..."));
  // Along a line in X the crossings are the lines in Y; along a line in Y, the lines in X.
  const int32_t n = enX ? m.NEjesY : m.NEjesX;
  if (a < 1 || b > n) return Fallar(error, QStringLiteral("Esta Línea Resistente no Existe..."));
  // Lowest-numbered joint lying on both the line and crossing `w`, or 0 if there is none.
  auto enCruce = [&](int32_t w) -> int32_t {
    for (int32_t j = 1; j <= m.NJuntas; ++j) {
      const auto k = static_cast<size_t>(j);
      if ((enX ? m.LineaX[k] : m.LineaY[k]) == linea && (enX ? m.LineaY[k] : m.LineaX[k]) == w) return j;
    }
    return 0;
  };
  auto posicion = [&](int32_t w) {
    return enX ? m.LineasRY[static_cast<size_t>(w)].x : m.LineasRX[static_cast<size_t>(w)].Y;
  };
  const int32_t ja = enCruce(a), jb = enCruce(b);
  if (ja == 0 || jb == 0) return Fallar(error, QStringLiteral("La Línea no tiene Junta en uno de los Ejes..."));
  auto& largo = enX ? m.XF : m.YF;     // along the line
  auto& movido = enX ? m.YF : m.XF;    // across it
  const double c1 = largo[static_cast<size_t>(ja)], c2 = largo[static_cast<size_t>(jb)];
  if (MilimetrosLosaF(c1) == MilimetrosLosaF(c2)) return Fallar(error, QStringLiteral("Los Ejes están en un mismo Punto..."));
  // The division is sound because the two ends were just found to differ at 3 decimals. A negative
  // span also works, as the slope and the distances from `a` change sign together.
  const double pendiente = d / (c2 - c1);
  // New positions wait here until all are known to be in range, so a failure moves nothing.
  std::vector<std::pair<int32_t, double>> cambios;
  // With the second end moving, joints before `a` stay put and are not visited; with the first end
  // moving, they must shift too, so the loop starts at 1.
  for (int32_t w = moverSegundo ? a : 1; w <= n; ++w) {
    const int32_t j = enCruce(w);
    if (j == 0) continue;
    // With crossings at 0, 4 and 10 and d = 0.5 the slope is 0.05, so the middle joint has a share
    // of 0.2. It moves 0.2 when the second end moves, and 0.5 - 0.2 = 0.3 when the first does.
    const double parte = RedondearPar(pendiente * (posicion(w) - posicion(a)), 8);
    const double actual = movido[static_cast<size_t>(j)];
    double nuevo;
    if (moverSegundo) nuevo = w > b ? actual + d : actual + parte;
    else if (w < a) nuevo = actual + d;
    else if (w > b) continue;
    else nuevo = actual + d - parte;
    if (!CoordenadaValida(nuevo)) return Fallar(error, QStringLiteral("Junta %1: Coordenada fuera de Rango (±100000 m)...").arg(j));
    cambios.emplace_back(j, nuevo);
  }
  for (const auto& [j, v] : cambios) movido[static_cast<size_t>(j)] = v;
  Centrar(m);
  return true;
}

bool CambiarLineasResistentesLosaF(ModeloLosaFT& m, const std::vector<LineaResistenteLosaF>& enX,
                                   const std::vector<LineaResistenteLosaF>& enY, QString* error) {
  // Both directions are checked before either is replaced, so a bad line in Y does not leave the X
  // lines already changed.
  for (int d = 0; d < 2; ++d) {
    const auto& lineas = d == 0 ? enX : enY;
    const QString dir = d == 0 ? QStringLiteral("X") : QStringLiteral("Y");
    if (lineas.empty())
      return Fallar(error, QStringLiteral("Debe quedar al menos una Linea Resistente en Dirección %1...").arg(dir));
    for (size_t k = 0; k < lineas.size(); ++k) {
      const auto& l = lineas[k];
      const int n = static_cast<int>(k) + 1;
      if (!CoordenadaValida(l.x) || !CoordenadaValida(l.Y))
        return Fallar(error, QStringLiteral("La Linea Resistente %1 en Dirección %2 tiene una Coordenada no Válida...").arg(n).arg(dir));
    }
  }
  for (int d = 0; d < 2; ++d) {
    const auto& lineas = d == 0 ? enX : enY;
    auto& puntos = d == 0 ? m.LineasRX : m.LineasRY;
    auto& ejes = d == 0 ? m.EjesX : m.EjesY;
    // One slot more than the lines, as they are numbered from 1. Points, names and the count have
    // to change together, since other loops here index the lines up to NEjesX and NEjesY.
    puntos.assign(lineas.size() + 1, PuntoLosaF{});
    ejes.assign(lineas.size() + 1, QString());
    for (size_t k = 0; k < lineas.size(); ++k) {
      puntos[k + 1] = PuntoLosaF{lineas[k].x, lineas[k].Y, 0};
      ejes[k + 1] = lineas[k].Eje.trimmed();
    }
    (d == 0 ? m.NEjesX : m.NEjesY) = static_cast<int32_t>(lineas.size());
  }
  Centrar(m);
  return true;
}

}  // namespace cimbra
