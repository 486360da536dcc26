#include "mat/engine/AnalisisLosaF.h"

#include <Eigen/CholmodSupport>
#include <Eigen/SparseCore>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/RevisionDatos.h"
#include "core/engine/Unidades.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/linalg/SistemaEcuaciones.h"

namespace cimbra {

PropiedadesMiembroLosaF PropiedadesSeccionLosaF(double b, double h, int32_t fc, double longitud) {
  PropiedadesMiembroLosaF p;
  p.E = KgfCm2ATfM2(15100.0 * std::sqrt(static_cast<double>(fc)));
  p.G = p.E / 2.4;
  p.A = b * h;
  p.Iz = h * h * h * b / 12.0;
  p.Iy = b * b * b * h / 12.0;
  p.Asy = p.Asz = 5.0 / 6.0 * b * h;
  const double a = b > h ? b : h, c = b > h ? h : b;
  p.Jt = a * c * c * c * (1.0 / 3.0 - 0.21 * (c / a) * (1.0 - c * c * c * c / (12.0 * a * a * a * a)));
  p.L = longitud;
  return p;
}

Eigen::Matrix3d MatrizRotacionLosaF(double cx, double cy, double cz) {
  Eigen::Matrix3d r = Eigen::Matrix3d::Zero();
  if (std::fabs(cz) == 1.0) {
    r(0, 1) = cz;
    r(1, 0) = -cz;
    r(2, 2) = 1.0;
    return r;
  }
  const double d = std::sqrt(cx * cx + cy * cy);
  r(0, 0) = cx;
  r(0, 1) = cz;
  r(0, 2) = cy;
  r(1, 0) = -cx * cz / d;
  r(1, 1) = d;
  r(1, 2) = -cz * cy / d;
  r(2, 0) = -cy / d;
  r(2, 1) = 0.0;
  r(2, 2) = cx / d;
  return r;
}

namespace {

struct FactoresCorteLosaF {
  double fy = 0, fz = 0;
};

FactoresCorteLosaF FactoresCorte(const PropiedadesMiembroLosaF& p, bool shear) {
  if (!shear) return {};
  const double l2 = p.L * p.L;
  return {12.0 * p.E * p.Iz / (p.G * p.Asy * l2), 12.0 * p.E * p.Iy / (p.G * p.Asz * l2)};
}

}  // namespace

Matriz12LosaF RigidezLocalLosaF(const PropiedadesMiembroLosaF& p, bool shear) {
  Matriz12LosaF k = Matriz12LosaF::Zero();
  const auto [fy, fz] = FactoresCorte(p, shear);
  const double L = p.L, L2 = L * L, L3 = L2 * L;
  auto par = [&](int i, int j, double v) {
    k(i - 1, j - 1) = v;
    k(j - 1, i - 1) = v;
  };
  const double ea = p.E * p.A / L, gj = p.G * p.Jt / L;
  par(1, 1, ea); par(7, 7, ea); par(1, 7, -ea);
  par(4, 4, gj); par(10, 10, gj); par(4, 10, -gj);
  const double cy = 1.0 + fy, cz = 1.0 + fz;
  const double a = 12 * p.E * p.Iz / (L3 * cy), b = 6 * p.E * p.Iz / (L2 * cy);
  par(2, 2, a); par(8, 8, a); par(2, 8, -a);
  par(2, 6, b); par(2, 12, b); par(6, 8, -b); par(8, 12, -b);
  par(6, 6, (4 + fy) * p.E * p.Iz / (cy * L)); par(12, 12, (4 + fy) * p.E * p.Iz / (cy * L));
  par(6, 12, (2 - fy) * p.E * p.Iz / (cy * L));
  const double c = 12 * p.E * p.Iy / (L3 * cz), d = 6 * p.E * p.Iy / (L2 * cz);
  par(3, 3, c); par(9, 9, c); par(3, 9, -c);
  par(3, 5, -d); par(3, 11, -d); par(5, 9, d); par(9, 11, d);
  par(5, 5, (4 + fz) * p.E * p.Iy / (cz * L)); par(11, 11, (4 + fz) * p.E * p.Iy / (cz * L));
  par(5, 11, (2 - fz) * p.E * p.Iy / (cz * L));
  return k;
}

namespace {

struct GeometriaMiembroLosaF {
  PropiedadesMiembroLosaF p;
  Eigen::Matrix3d r;
};

GeometriaMiembroLosaF GeometriaMiembro(const ModeloLosaFT& m, int32_t k, int32_t fc) {
  const auto u = static_cast<size_t>(k);
  const auto i = static_cast<size_t>(m.I9[u]), j = static_cast<size_t>(m.J9[u]);
  const double dx = m.XF[j] - m.XF[i], dy = m.YF[j] - m.YF[i], dz = m.ZF[j] - m.ZF[i];
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const auto& t = m.TiposViga[static_cast<size_t>(m.VT[u])];
  return {PropiedadesSeccionLosaF(t.B, t.H, fc, L), MatrizRotacionLosaF(dx / L, dy / L, dz / L)};
}

// Kg = Tᵀ·k·T by 3×3 blocks (T holds R on its diagonal blocks), then made exactly symmetric.
Matriz12LosaF GlobalDeLocal(const Matriz12LosaF& k, const Eigen::Matrix3d& r) {
  Matriz12LosaF g;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) g.block<3, 3>(3 * a, 3 * b).noalias() = r.transpose() * k.block<3, 3>(3 * a, 3 * b) * r;
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j)
      if (g(i, j) != g(j, i)) g(i, j) = g(j, i) = (g(i, j) + g(j, i)) / 2;
  return g;
}

// The entries (P, Q), P and Q in `usados`, of the same Tᵀ·k·T, made symmetric the same way: the
// assembly of a flat mat needs six places of twelve, and R of a level member has five nonzeros,
// so the zeros of R are skipped. Entries outside `usados` are left as they are.
void GlobalDeLocalEn(const Matriz12LosaF& k, const Eigen::Matrix3d& r, const int* usados, int n, Matriz12LosaF& g) {
  struct ColumnaR {
    int n = 0, s[3] = {0, 0, 0};
    double v[3] = {0, 0, 0};
  } c[3];
  for (int p = 0; p < 3; ++p)
    for (int t = 0; t < 3; ++t)
      if (r(t, p) != 0) {
        c[p].s[c[p].n] = t;
        c[p].v[c[p].n++] = r(t, p);
      }
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      const int P = usados[a], Q = usados[b];
      const ColumnaR &cp = c[P % 3], &cq = c[Q % 3];
      const int fila = P - P % 3, columna = Q - Q % 3;
      double suma = 0;
      for (int i = 0; i < cp.n; ++i) {
        double t = 0;
        for (int j = 0; j < cq.n; ++j) t += k(fila + cp.s[i], columna + cq.s[j]) * cq.v[j];
        suma += cp.v[i] * t;
      }
      g(P, Q) = suma;
    }
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      const int P = usados[a], Q = usados[b];
      if (g(P, Q) != g(Q, P)) g(P, Q) = g(Q, P) = (g(P, Q) + g(Q, P)) / 2;
    }
}

}  // namespace

Matriz12LosaF RigidezGlobalLosaF(const ModeloLosaFT& m, int32_t k, int32_t fc, bool shear) {
  const auto g = GeometriaMiembro(m, k, fc);
  return GlobalDeLocal(RigidezLocalLosaF(g.p, shear), g.r);
}

std::array<double, 12> FuerzasExtremoLosaF(const PropiedadesMiembroLosaF& p, const Eigen::Matrix3d& r, bool shear,
                                           const double* dI, const double* dJ) {
  const auto [fy, fz] = FactoresCorte(p, shear);
  const double cy = 1 + fy, cz = 1 + fz, L = p.L, L2 = L * L, L3 = L2 * L;
  const Eigen::Vector3d tI(dI[0], dI[1], dI[2]), tJ(dJ[0], dJ[1], dJ[2]);
  const Eigen::Vector3d gI(dI[3], dI[4], dI[5]), gJ(dJ[3], dJ[4], dJ[5]);
  const Eigen::Vector3d delta = r * (tJ - tI), rI = r * gI, rJ = r * gJ;
  const double du = delta(0), dv = delta(1), dw = delta(2);
  const double E = p.E, G = p.G;
  std::array<double, 12> f{};
  f[0] = -E * p.A / L * du;
  f[1] = -12 * E * p.Iz / (L3 * cy) * dv + 6 * E * p.Iz / (L2 * cy) * (rI(2) + rJ(2));
  f[2] = -12 * E * p.Iy / (L3 * cz) * dw - 6 * E * p.Iy / (L2 * cz) * (rI(1) + rJ(1));
  f[3] = -G * p.Jt / L * (rJ(0) - rI(0));
  f[4] = 6 * E * p.Iy / (L2 * cz) * dw + (4 + fz) * E * p.Iy / (cz * L) * rI(1) + (2 - fz) * E * p.Iy / (cz * L) * rJ(1);
  f[5] = -6 * E * p.Iz / (L2 * cy) * dv + (4 + fy) * E * p.Iz / (cy * L) * rI(2) + (2 - fy) * E * p.Iz / (cy * L) * rJ(2);
  f[6] = -f[0];
  f[7] = -f[1];
  f[8] = -f[2];
  f[9] = -f[3];
  f[10] = 6 * E * p.Iy / (L2 * cz) * dw + (2 - fz) * E * p.Iy / (cz * L) * rI(1) + (4 + fz) * E * p.Iy / (cz * L) * rJ(1);
  f[11] = -6 * E * p.Iz / (L2 * cy) * dv + (2 - fy) * E * p.Iz / (cy * L) * rI(2) + (4 + fy) * E * p.Iz / (cy * L) * rJ(2);
  return f;
}

bool AnalisisLosaFAceptaGenerales(double balasto, int32_t fc) { return std::isfinite(balasto) && balasto > 0 && fc > 0; }

VerificacionLosaF VerificarAnalisisLosaF(const ModeloLosaFT& m, double balasto, int32_t fc, bool shear) {
  VerificacionLosaF v;
  const QString grid = QStringLiteral("Análisis del Grid...");
  auto falla = [&](const QString& texto, const QString& titulo) {
    v.Mensaje = texto;
    v.Titulo = titulo;
    return v;
  };
  if (m.NJuntas <= 0 || m.NMiembros <= 0) {
    v.SinDatos = true;
    return v;
  }
  if (m.NJuntas > MaximoJuntasLosa || m.NMiembros > MaximoMiembrosLosa)
    return falla(QStringLiteral("La Losa tiene %1 Juntas y %2 Miembros; el Máximo es %3 Juntas...")
                     .arg(m.NJuntas).arg(m.NMiembros).arg(MaximoJuntasLosa),
                 grid);
  const auto nj = static_cast<size_t>(m.NJuntas);
  if (m.XF.size() <= nj || m.YF.size() <= nj || m.ZF.size() <= nj || m.Area.size() <= nj ||
      m.I9.size() <= static_cast<size_t>(m.NMiembros) || m.J9.size() <= static_cast<size_t>(m.NMiembros) ||
      m.VT.size() <= static_cast<size_t>(m.NMiembros) || m.Columnas.size() <= static_cast<size_t>(std::max(0, m.NColumnas)))
    return falla(QStringLiteral("El Modelo de la Losa está Incompleto..."), grid);
  if (!std::isfinite(balasto) || !(balasto > 0))
    return falla(QStringLiteral("El Módulo de Balasto Ks debe ser > 0...       "), grid);
  if (!(fc > 0)) return falla(QStringLiteral("La Resistencia del Concreto F'c debe ser > 0...       "), grid);
  for (size_t k = 1; k <= nj; ++k) {
    if (!std::isfinite(m.XF[k]) || !std::isfinite(m.YF[k]) || !std::isfinite(m.ZF[k]) || !std::isfinite(m.Area[k]))
      return falla(QStringLiteral("La Junta %1 tiene Datos que no son Números...").arg(k), grid);
    if (m.Area[k] < 0) return falla(QStringLiteral("La Junta %1 tiene un Área Tributaria Negativa...").arg(k), grid);
  }
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto u = static_cast<size_t>(k);
    const int32_t i = m.I9[u], j = m.J9[u];
    if (i < 1 || j < 1 || i > m.NJuntas || j > m.NJuntas)
      return falla(QStringLiteral("El Miembro %1 une Juntas que no existen (%2 - %3)...").arg(k).arg(i).arg(j), grid);
    if (m.VT[u] < 1 || m.VT[u] > m.NTiposViga || static_cast<size_t>(m.VT[u]) >= m.TiposViga.size())
      return falla(QStringLiteral("El Miembro %1 tiene un Tipo de Viga que no existe (%2)...").arg(k).arg(m.VT[u]), grid);
  }
  // The command's own checks, in its order and words.
  for (size_t k = 1; k <= nj; ++k)
    if (m.Area[k] == 0) return falla(QStringLiteral("Hay Juntas con Rigidez del Resorte = 0!       "), grid);
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.TiposViga[static_cast<size_t>(m.VT[static_cast<size_t>(k)])].B == 0)
      return falla(QStringLiteral("Hay Miembros con Dimensiones = 0!       "), grid);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto& t = m.TiposViga[static_cast<size_t>(m.VT[static_cast<size_t>(k)])];
    if (!std::isfinite(t.B) || !std::isfinite(t.H) || t.B < 0 || !(t.H > 0))
      return falla(QStringLiteral("El Miembro %1 tiene Dimensiones no Válidas (%2 x %3)...").arg(k).arg(t.B).arg(t.H), grid);
    const auto i = static_cast<size_t>(m.I9[static_cast<size_t>(k)]), j = static_cast<size_t>(m.J9[static_cast<size_t>(k)]);
    const double L = std::sqrt((m.XF[j] - m.XF[i]) * (m.XF[j] - m.XF[i]) + (m.YF[j] - m.YF[i]) * (m.YF[j] - m.YF[i]) +
                               (m.ZF[j] - m.ZF[i]) * (m.ZF[j] - m.ZF[i]));
    if (!(L > 1e-6)) return falla(QStringLiteral("El Miembro %1 tiene Longitud = 0...").arg(k), grid);
  }
  const int nc = m.NumeroCasos();
  if (nc == 0 || m.Casos.size() <= static_cast<size_t>(std::min(nc, 4)))
    return falla(QStringLiteral("Debe Introducir los Casos de Carga...       "), grid);
  for (int32_t c = 1; c <= m.NColumnas; ++c) {
    const auto& col = m.Columnas[static_cast<size_t>(c)];
    for (int caso = 1; caso <= 4; ++caso) {
      const auto q = col.Carga(caso);
      if (!std::isfinite(q.P) || !std::isfinite(q.MX) || !std::isfinite(q.MY))
        return falla(QStringLiteral("La Columna %1 tiene Cargas que no son Números...").arg(c),
                     QStringLiteral("Cargas en Columnas..."));
    }
    if (col.NJunta < 1 || col.NJunta > m.NJuntas)
      return falla(QStringLiteral("La Columna %1 está en la Junta %2, que no existe en la Losa...").arg(c).arg(col.NJunta),
                   QStringLiteral("Cargas en Columnas..."));
    // A side of 0 stands for the default column; below it the punching section has no meaning.
    if (col.BX < 0 || col.BY < 0)
      return falla(RevisarLados(QStringLiteral("de la Columna %1").arg(c), {{"BX", col.BX}, {"BY", col.BY}}),
                   QStringLiteral("Cargas en Columnas..."));
  }
  // Case 1 always; case 2 from two cases on, 3 from three, 4 only with exactly four.
  for (int caso = 1; caso <= 4; ++caso) {
    const bool probar = caso == 1 || (caso == 2 && nc >= 2) || (caso == 3 && nc >= 3) || (caso == 4 && nc == 4);
    if (!probar) continue;
    bool cargado = false;
    for (int32_t c = 1; c <= m.NColumnas && !cargado; ++c) cargado = m.Columnas[static_cast<size_t>(c)].Carga(caso).P != 0;
    if (!cargado) {
      const QString largo = m.Casos[static_cast<size_t>(caso)].Largo;
      return falla(caso == 1 ? QStringLiteral("CASO: ") + largo + QStringLiteral("\nEste Caso no tiene Cargas en Columnas...")
                             : QStringLiteral("Caso: ") + largo +
                                   QStringLiteral("\nEste Caso no tiene Cargas en Columnas...      "),
                   QStringLiteral("Cargas en Columnas..."));
    }
  }
  (void)shear;
  return v;
}

namespace {

// Connected groups of joints (by members) and whether their springs can hold them: a flat group
// needs springs at three points not on one line. Empty text when every group is held.
QString VerificarApoyosLosaF(const ModeloLosaFT& m, double balasto) {
  const auto nj = static_cast<size_t>(m.NJuntas);
  std::vector<int32_t> padre(nj + 1);
  std::iota(padre.begin(), padre.end(), 0);
  std::vector<int32_t> grado(nj + 1, 0);
  auto raiz = [&](int32_t x) {
    while (padre[static_cast<size_t>(x)] != x) {
      padre[static_cast<size_t>(x)] = padre[static_cast<size_t>(padre[static_cast<size_t>(x)])];
      x = padre[static_cast<size_t>(x)];
    }
    return x;
  };
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int32_t i = m.I9[static_cast<size_t>(k)], j = m.J9[static_cast<size_t>(k)];
    ++grado[static_cast<size_t>(i)];
    ++grado[static_cast<size_t>(j)];
    const int32_t a = raiz(i), b = raiz(j);
    if (a != b) padre[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
  }
  for (size_t k = 1; k <= nj; ++k)
    if (grado[k] == 0) return QStringLiteral("La Junta %1 no está Unida a Ningún Miembro...").arg(k);
  // Per group: the first spring point, a second one apart from it, and whether a third lies off their line.
  struct Apoyos {
    int32_t a = 0, b = 0;
    bool plano = false;
  };
  std::vector<Apoyos> grupos(nj + 1);
  for (size_t k = 1; k <= nj; ++k) {
    if (!(balasto * m.Area[k] > 0)) continue;
    auto& g = grupos[static_cast<size_t>(raiz(static_cast<int32_t>(k)))];
    if (g.plano) continue;
    const auto kk = static_cast<int32_t>(k);
    if (g.a == 0) {
      g.a = kk;
      continue;
    }
    const auto a = static_cast<size_t>(g.a);
    const double ax = m.XF[k] - m.XF[a], ay = m.YF[k] - m.YF[a];
    if (g.b == 0) {
      if (std::hypot(ax, ay) > 1e-9) g.b = kk;
      continue;
    }
    const auto b = static_cast<size_t>(g.b);
    const double bx = m.XF[b] - m.XF[a], by = m.YF[b] - m.YF[a];
    if (std::fabs(ax * by - ay * bx) > 1e-9 * std::hypot(ax, ay) * std::hypot(bx, by)) g.plano = true;
  }
  for (size_t k = 1; k <= nj; ++k)
    if (raiz(static_cast<int32_t>(k)) == static_cast<int32_t>(k) && !grupos[k].plano)
      return QStringLiteral("El Grupo de Juntas de la Junta %1 no tiene Resortes que lo Sostengan...").arg(k);
  return {};
}

// Debian's CHOLMOD runs parts of the supernodal factorisation with a fixed team of four OpenMP
// threads whatever OMP_NUM_THREADS says; they spin beside the single-threaded BLAS and, on a busy
// machine, every barrier waits for a descheduled thread (seconds instead of a tenth). No active
// parallel level runs each of those regions on the calling thread. A CHOLMOD built without
// OpenMP brings no runtime, and there is nothing to switch off.
void FactorizacionEnUnHilo() {
  using Fijar = void (*)(int);
  static const auto fijar = reinterpret_cast<Fijar>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
  if (fijar) fijar(0);
}

class CholmodLosaF : public Eigen::CholmodSupernodalLLT<Eigen::SparseMatrix<double, Eigen::ColMajor, int>, Eigen::Lower> {
 public:
  // The symbolic analysis of K, whose equations are already in their fill-reducing order: taken
  // as it stands, its lower triangle goes to the supernodal factorisation with no transposed copy.
  void AnalizarOrdenada(const Eigen::SparseMatrix<double, Eigen::ColMajor, int>& K) {
    if (m_cholmodFactor) cholmod_free_factor(&m_cholmodFactor, &cholmod());
    cholmod().nmethods = 1;
    cholmod().method[0].ordering = CHOLMOD_NATURAL;
    cholmod().postorder = 0;
    cholmod_sparse A = Eigen::viewAsCholmod(K.selfadjointView<Eigen::Lower>());
    m_cholmodFactor = cholmod_analyze(&A, &cholmod());
    m_isInitialized = true;
    m_info = m_cholmodFactor ? Eigen::Success : Eigen::NumericalIssue;
    m_analysisIsOk = m_cholmodFactor != nullptr;
    m_factorizationIsOk = false;
  }
  ~CholmodLosaF() {
    cholmod_free_dense(&x_, &cholmod());
    cholmod_free_dense(&y_, &cholmod());
    cholmod_free_dense(&e_, &cholmod());
  }
  // x = K⁻¹·b with the factor; the solution and CHOLMOD's workspaces are kept for the next solve.
  bool Resolver(const Eigen::MatrixXd& b, Eigen::MatrixXd& x) {
    cholmod_dense B = Eigen::viewAsCholmod(const_cast<Eigen::MatrixXd&>(b));
    if (!cholmod_solve2(CHOLMOD_A, m_cholmodFactor, &B, nullptr, &x_, nullptr, &y_, &e_, &cholmod())) return false;
    x = Eigen::Map<const Eigen::MatrixXd, 0, Eigen::OuterStride<>>(static_cast<const double*>(x_->x), b.rows(), b.cols(),
                                                                    Eigen::OuterStride<>(static_cast<Eigen::Index>(x_->d)));
    return true;
  }
  // The original column where the factorisation met a zero or negative pivot, -1 if none.
  int ColumnaNula() const {
    if (!m_cholmodFactor || m_cholmodFactor->minor >= m_cholmodFactor->n) return -1;
    const auto* perm = static_cast<const int*>(m_cholmodFactor->Perm);
    return perm ? perm[m_cholmodFactor->minor] : static_cast<int>(m_cholmodFactor->minor);
  }

 private:
  cholmod_dense *x_ = nullptr, *y_ = nullptr, *e_ = nullptr;
};

// The equations of the mat: `porJunta` unknowns per joint (3 for a flat mat: places 2, 4, 6;
// else all 6) and the restrained ones of a mat that is not flat. The joints' blocks of equations
// follow the joints, or the elimination order when one is given.
struct NumeracionLosaF {
  int porJunta = 3;
  int lugar[6] = {-1, 0, -1, 1, -1, 2};  // global place (0-based) -> offset in the joint, -1 none
  std::vector<int> restringidas;          // equations held at zero
  std::vector<int> bloque;                // joint (0-based) -> its block of equations; empty: the joint's own
  std::vector<int> juntaDeBloque;         // the inverse
  int Bloque(int juntaBase0) const { return bloque.empty() ? juntaBase0 : bloque[static_cast<size_t>(juntaBase0)]; }
  int Ecuacion(int32_t junta, int lugarGlobal) const {
    const int o = lugar[lugarGlobal];
    return o < 0 ? -1 : porJunta * Bloque(junta - 1) + o;
  }
  int32_t Junta(int ecuacion) const {
    const int b = ecuacion / porJunta;
    return (juntaDeBloque.empty() ? b : juntaDeBloque[static_cast<size_t>(b)]) + 1;
  }
};

// `orden`: the joints (0-based) in the order their equations take, or empty for the joints' own.
NumeracionLosaF Numerar(const ModeloLosaFT& m, std::vector<int> orden = {}) {
  NumeracionLosaF n;
  if (!orden.empty()) {
    n.bloque.resize(orden.size());
    for (size_t k = 0; k < orden.size(); ++k) n.bloque[static_cast<size_t>(orden[k])] = static_cast<int>(k);
    n.juntaDeBloque = std::move(orden);
  }
  bool plano = true;
  for (int32_t k = 2; k <= m.NJuntas && plano; ++k) plano = m.ZF[static_cast<size_t>(k)] == m.ZF[1];
  if (plano) return n;
  n.porJunta = 6;
  for (int i = 0; i < 6; ++i) n.lugar[i] = i;
  // The in-plane rigid motions: X and Y at joint 1, and the farthest joint across its offset.
  int32_t lejos = 1;
  double d = -1;
  for (int32_t k = 2; k <= m.NJuntas; ++k) {
    const double dk = std::hypot(m.XF[static_cast<size_t>(k)] - m.XF[1], m.YF[static_cast<size_t>(k)] - m.YF[1]);
    if (dk > d) d = dk, lejos = k;
  }
  n.restringidas = {n.Ecuacion(1, 0), n.Ecuacion(1, 2)};
  const bool enX = std::fabs(m.XF[static_cast<size_t>(lejos)] - m.XF[1]) >= std::fabs(m.YF[static_cast<size_t>(lejos)] - m.YF[1]);
  if (lejos != 1) n.restringidas.push_back(n.Ecuacion(lejos, enX ? 2 : 0));
  return n;
}

// The lower triangle of K in compressed columns, its pattern fixed by the members: column of
// equation (block j, offset a) holds rows (j, b ≥ a) then the whole block of each neighbour
// block above j, in ascending order. A joint's block is its place in the numbering.
struct PatronLosaF {
  std::vector<int> vecinoInicio, vecinos;  // neighbours > j of each block (0-based)
  int Posicion(int j, int vecino) const {
    const auto b = vecinos.begin() + vecinoInicio[static_cast<size_t>(j)];
    const auto e = vecinos.begin() + vecinoInicio[static_cast<size_t>(j) + 1];
    return static_cast<int>(std::lower_bound(b, e, vecino) - b);
  }
};

PatronLosaF Patron(const ModeloLosaFT& m, const NumeracionLosaF& n) {
  const auto nj = static_cast<size_t>(m.NJuntas);
  PatronLosaF p;
  std::vector<int> cuenta(nj + 1, 0);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int a = n.Bloque(m.I9[static_cast<size_t>(k)] - 1), b = n.Bloque(m.J9[static_cast<size_t>(k)] - 1);
    ++cuenta[static_cast<size_t>(std::min(a, b)) + 1];
  }
  p.vecinoInicio.assign(nj + 1, 0);
  for (size_t j = 1; j <= nj; ++j) p.vecinoInicio[j] = p.vecinoInicio[j - 1] + cuenta[j];
  std::vector<int> todos(static_cast<size_t>(p.vecinoInicio[nj]));
  std::vector<int> pos(p.vecinoInicio.begin(), p.vecinoInicio.end());
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int a = n.Bloque(m.I9[static_cast<size_t>(k)] - 1), b = n.Bloque(m.J9[static_cast<size_t>(k)] - 1);
    todos[static_cast<size_t>(pos[static_cast<size_t>(std::min(a, b))]++)] = std::max(a, b);
  }
  // Sorted and without repeats (two members on one pair share their block).
  p.vecinos.reserve(todos.size());
  std::vector<int> inicio(nj + 1, 0);
  for (size_t j = 0; j < nj; ++j) {
    auto b = todos.begin() + p.vecinoInicio[j], e = todos.begin() + p.vecinoInicio[j + 1];
    std::sort(b, e);
    inicio[j] = static_cast<int>(p.vecinos.size());
    for (auto it = b; it != e; ++it)
      if (it == b || *it != *(it - 1)) p.vecinos.push_back(*it);
  }
  inicio[nj] = static_cast<int>(p.vecinos.size());
  p.vecinoInicio = std::move(inicio);
  return p;
}

using MatrizDispersaLosaF = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// The fill-reducing order of the joints: AMD on the joints' graph (a third of the equations and a
// ninth of the entries of K, so the ordering costs less) and the postorder of its elimination
// tree; each joint's unknowns stay together in their own order. K is then assembled in this order
// and factorised as it stands. Nested dissection (METIS) gave a little less fill on these grids but
// its ordering cost more than it saved in the factorisation, at 10,000 and 40,000 joints.
std::vector<int> OrdenJuntas(const ModeloLosaFT& m) {
  const auto nj = static_cast<size_t>(m.NJuntas);
  const PatronLosaF p = Patron(m, NumeracionLosaF{});
  // The lower triangle of the joints' graph: column j holds j and its neighbours above it.
  std::vector<int> columnas(nj + 1), filas;
  filas.reserve(nj + p.vecinos.size());
  for (size_t j = 0; j < nj; ++j) {
    columnas[j] = static_cast<int>(filas.size());
    filas.push_back(static_cast<int>(j));
    for (int v = p.vecinoInicio[j]; v < p.vecinoInicio[j + 1]; ++v) filas.push_back(p.vecinos[static_cast<size_t>(v)]);
  }
  columnas[nj] = static_cast<int>(filas.size());
  cholmod_sparse g{};
  g.nrow = g.ncol = nj;
  g.nzmax = filas.size();
  g.p = columnas.data();
  g.i = filas.data();
  g.stype = -1;
  g.itype = CHOLMOD_INT;
  g.xtype = CHOLMOD_PATTERN;
  g.dtype = CHOLMOD_DOUBLE;
  g.sorted = 1;
  g.packed = 1;
  cholmod_common comun;
  cholmod_start(&comun);
  comun.nmethods = 1;
  comun.method[0].ordering = CHOLMOD_AMD;
  comun.postorder = 1;
  comun.supernodal = CHOLMOD_SIMPLICIAL;
  std::vector<int> juntas(nj);
  cholmod_factor* f = cholmod_analyze(&g, &comun);
  if (f && f->Perm) std::copy_n(static_cast<const int*>(f->Perm), nj, juntas.begin());
  else std::iota(juntas.begin(), juntas.end(), 0);
  if (f) cholmod_free_factor(&f, &comun);
  cholmod_finish(&comun);
  return juntas;
}

void EnsamblarDispersa(const ModeloLosaFT& m, const NumeracionLosaF& n, const std::vector<GeometriaMiembroLosaF>& geo,
                       bool shear, double balasto, const PatronLosaF& p, MatrizDispersaLosaF& K) {
  const int d = n.porJunta;
  const auto nj = static_cast<size_t>(m.NJuntas);
  const int neq = d * static_cast<int>(nj);
  K.resize(neq, neq);
  int* col = K.outerIndexPtr();
  col[0] = 0;
  for (size_t j = 0; j < nj; ++j) {
    const int nv = p.vecinoInicio[j + 1] - p.vecinoInicio[j];
    for (int a = 0; a < d; ++a) {
      const size_t e = static_cast<size_t>(d) * j + static_cast<size_t>(a);
      col[e + 1] = col[e] + (d - a) + d * nv;
    }
  }
  const int nnz = col[neq];
  K.resizeNonZeros(nnz);
  int* fila = K.innerIndexPtr();
  double* val = K.valuePtr();
  std::fill(val, val + nnz, 0.0);
  for (size_t j = 0; j < nj; ++j)
    for (int a = 0; a < d; ++a) {
      int s = col[static_cast<size_t>(d) * j + static_cast<size_t>(a)];
      for (int b = a; b < d; ++b) fila[s++] = d * static_cast<int>(j) + b;
      for (int v = p.vecinoInicio[j]; v < p.vecinoInicio[j + 1]; ++v)
        for (int b = 0; b < d; ++b) fila[s++] = d * p.vecinos[static_cast<size_t>(v)] + b;
    }
  // The member places that take part: 2, 4, 6 of each end for a flat mat, all twelve otherwise.
  int lugares[6];
  int nl = 0;
  for (int g = 0; g < 6; ++g)
    if (n.lugar[g] >= 0) lugares[nl++] = g;
  int usados[12];
  for (int a = 0; a < nl; ++a) {
    usados[a] = lugares[a];
    usados[nl + a] = 6 + lugares[a];
  }
  Matriz12LosaF kg = Matriz12LosaF::Zero();
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto u = static_cast<size_t>(k);
    GlobalDeLocalEn(RigidezLocalLosaF(geo[u].p, shear), geo[u].r, usados, 2 * nl, kg);
    const int i = n.Bloque(m.I9[u] - 1), j = n.Bloque(m.J9[u] - 1);
    auto diagonal = [&](int junta, int base) {
      for (int a = 0; a < nl; ++a) {
        const int s0 = col[d * junta + a];
        for (int b = a; b < nl; ++b) val[s0 + (b - a)] += kg(base + lugares[b], base + lugares[a]);
      }
    };
    diagonal(i, 0);
    diagonal(j, 6);
    if (i == j) continue;
    const int bajo = std::min(i, j), alto = std::max(i, j);
    const int baseBajo = i < j ? 0 : 6, baseAlto = i < j ? 6 : 0;
    const int pos = p.Posicion(bajo, alto);
    for (int a = 0; a < nl; ++a) {
      const int s0 = col[d * bajo + a] + (d - a) + d * pos;
      for (int b = 0; b < nl; ++b) val[s0 + b] += kg(baseAlto + lugares[b], baseBajo + lugares[a]);
    }
  }
  const int vertical = n.lugar[1];
  for (size_t j = 0; j < nj; ++j)
    val[col[static_cast<size_t>(d) * static_cast<size_t>(n.Bloque(static_cast<int>(j))) + static_cast<size_t>(vertical)]] +=
        balasto * m.Area[j + 1];
  if (!n.restringidas.empty()) {
    std::vector<char> fija(static_cast<size_t>(neq), 0);
    for (int r : n.restringidas) fija[static_cast<size_t>(r)] = 1;
    for (int c = 0; c < neq; ++c)
      for (int s = col[c]; s < col[c + 1]; ++s)
        if (fija[static_cast<size_t>(c)] || fija[static_cast<size_t>(fila[s])]) val[s] = (fila[s] == c) ? 1.0 : 0.0;
  }
}

QString TextoCaso(const ModeloLosaFT& m, int i) {
  const auto& c = m.Casos[static_cast<size_t>(i)];
  return (QStringLiteral("Realizando el Análisis Por ") + c.Largo + QStringLiteral(" (") + c.Corto + QStringLiteral(")")).toUpper();
}

// What one analysis leaves for the next. The joints' elimination order, the matrix pattern and
// the symbolic factorisation hold while the joints and the members' ends stay the same (a mat
// analysed again after its loads or sections changed); the stiffness matrix, the factor, the
// loads, the solutions and the result vectors keep their memory, which the next analysis
// overwrites instead of taking fresh pages from the system and zeroing them.
struct TallerLosaF {
  // What the order and the pattern were made for.
  int32_t juntas = -1;
  std::vector<int32_t> extremosI, extremosJ;
  std::vector<int> orden;
  PatronLosaF patron;
  int porJuntaAnalizada = 0;  // unknowns per joint of the symbolic factorisation, 0 none
  MatrizDispersaLosaF K;
  std::unique_ptr<CholmodLosaF> cholmod;
  Eigen::MatrixXd b, x;
  std::vector<GeometriaMiembroLosaF> geo;
  std::vector<double> d6, r6;
  std::vector<ResultadosCasoLosaF> casos;  // vectors given back by the last analysis

  bool MismasUniones(const ModeloLosaFT& m) const {
    const auto nm = static_cast<size_t>(m.NMiembros) + 1;
    return juntas == m.NJuntas && extremosI.size() == nm && std::equal(extremosI.begin(), extremosI.end(), m.I9.begin()) &&
           std::equal(extremosJ.begin(), extremosJ.end(), m.J9.begin());
  }
  void Preparar(const ModeloLosaFT& m) {
    if (MismasUniones(m)) return;
    const auto nm = static_cast<size_t>(m.NMiembros) + 1;
    juntas = m.NJuntas;
    extremosI.assign(m.I9.begin(), m.I9.begin() + static_cast<std::ptrdiff_t>(nm));
    extremosJ.assign(m.J9.begin(), m.J9.begin() + static_cast<std::ptrdiff_t>(nm));
    orden = OrdenJuntas(m);
    patron = {};
    OlvidarFactor();
  }
  CholmodLosaF& Cholmod() {
    if (!cholmod) cholmod = std::make_unique<CholmodLosaF>();
    return *cholmod;
  }
  void OlvidarFactor() {
    cholmod.reset();
    porJuntaAnalizada = 0;
  }
  ResultadosCasoLosaF Reciclado() {
    if (casos.empty()) return {};
    ResultadosCasoLosaF r = std::move(casos.back());
    casos.pop_back();
    return r;
  }
};

// One workshop for the program: an analysis that finds it in use (another thread's) works in
// one of its own.
std::mutex& CerrojoTaller() {
  static std::mutex cerrojo;
  return cerrojo;
}
TallerLosaF& TallerComun() {
  static TallerLosaF* taller = new TallerLosaF;  // never destroyed: CHOLMOD may be gone at exit
  return *taller;
}

// Gives the result vectors of a finished analysis back to the workshop.
void DevolverResultados(std::vector<ResultadosCasoLosaF>&& casos) {
  std::unique_lock<std::mutex> cerrojo(CerrojoTaller(), std::try_to_lock);
  if (!cerrojo.owns_lock()) return;
  TallerLosaF& t = TallerComun();
  t.casos = std::move(casos);
}

}  // namespace

SolucionLosaF ResolverLosaF(const ModeloLosaFT& m, double balasto, int32_t fc, bool shear, MetodoLosaF metodo,
                            const ProgresoLosaF& progreso, TiemposLosaF* tiempos) {
  using Reloj = std::chrono::steady_clock;
  auto marca = Reloj::now();
  auto medir = [&](double TiemposLosaF::*fase) {
    const auto ahora = Reloj::now();
    if (tiempos) tiempos->*fase += std::chrono::duration<double>(ahora - marca).count();
    marca = ahora;
  };
  SolucionLosaF s;
  const VerificacionLosaF v = VerificarAnalisisLosaF(m, balasto, fc, shear);
  if (!v.Correcta()) {
    s.Mensaje = v.Mensaje;
    return s;
  }
  if (const QString apoyos = VerificarApoyosLosaF(m, balasto); !apoyos.isEmpty()) {
    s.Mensaje = apoyos;
    return s;
  }
  const int nc = m.NumeroCasos();
  const int nSolucion = std::min(nc, 4);
  TallerLosaF propio;
  std::unique_lock<std::mutex> cerrojo(CerrojoTaller(), std::try_to_lock);
  TallerLosaF& t = cerrojo.owns_lock() ? TallerComun() : propio;
  // The sparse solution numbers the equations in their elimination order.
  if (metodo == MetodoLosaF::Dispersa) t.Preparar(m);
  const NumeracionLosaF n = Numerar(m, metodo == MetodoLosaF::Dispersa ? t.orden : std::vector<int>{});
  const auto nj = static_cast<size_t>(m.NJuntas), nm = static_cast<size_t>(m.NMiembros);
  const int neq = n.porJunta * static_cast<int>(nj);
  s.Ecuaciones = neq;
  std::vector<GeometriaMiembroLosaF>& geo = t.geo;
  geo.resize(nm + 1);
  for (size_t k = 1; k <= nm; ++k) geo[k] = GeometriaMiembro(m, static_cast<int32_t>(k), fc);
  for (size_t k = 1; k <= nm; ++k) {
    const auto& p = geo[k].p;
    if (!std::isfinite(p.E) || !std::isfinite(p.Jt) || !std::isfinite(p.Iz) || !std::isfinite(p.Iy) || !geo[k].r.allFinite()) {
      s.Mensaje = QStringLiteral("El Miembro %1 da una Rigidez que no es un Número...").arg(k);
      return s;
    }
  }
  if (progreso && nc >= 1) progreso(100.0 / nc, TextoCaso(m, 1));

  // Loads: two records on one joint add up (a positive P acts downward).
  Eigen::MatrixXd& b = t.b;
  b.setZero(neq, std::max(nSolucion, 1));
  for (int caso = 1; caso <= nSolucion; ++caso)
    for (int32_t c = 1; c <= m.NColumnas; ++c) {
      const auto& col = m.Columnas[static_cast<size_t>(c)];
      const auto q = col.Carga(caso);
      b(n.Ecuacion(col.NJunta, 1), caso - 1) += -q.P;
      b(n.Ecuacion(col.NJunta, 3), caso - 1) += q.MX;
      b(n.Ecuacion(col.NJunta, 5), caso - 1) += q.MY;
    }
  for (int r : n.restringidas) b.row(r).setZero();
  Eigen::MatrixXd& x = t.x;
  x.resize(neq, b.cols());

  auto pivoteNulo = [&](int e) {
    return QStringLiteral("La Junta %1 no tiene Rigidez Suficiente (Pivote Nulo): Revise sus Miembros y Resortes...")
        .arg(n.Junta(e));
  };
  std::function<Eigen::VectorXd(const Eigen::VectorXd&)> multiplicar;
  MatrizDispersaLosaF& K = t.K;
  CholmodLosaF* factor = nullptr;
  std::unique_ptr<linalg::SistemaEcuaciones> denso;
  if (metodo == MetodoLosaF::Dispersa) {
    if (t.patron.vecinoInicio.empty()) t.patron = Patron(m, n);
    EnsamblarDispersa(m, n, geo, shear, balasto, t.patron, K);
    medir(&TiemposLosaF::Ensamblaje);
    FactorizacionEnUnHilo();
    CholmodLosaF& cholmod = t.Cholmod();
    factor = &cholmod;
    // The pattern of K follows the members' ends and the unknowns per joint.
    if (t.porJuntaAnalizada != n.porJunta) {
      cholmod.AnalizarOrdenada(K);
      t.porJuntaAnalizada = cholmod.info() == Eigen::Success ? n.porJunta : 0;
    }
    if (cholmod.info() == Eigen::Success) cholmod.factorize(K);
    medir(&TiemposLosaF::Factorizacion);
    if (cholmod.info() != Eigen::Success) {
      const int e = cholmod.ColumnaNula();
      s.Mensaje = e >= 0 ? pivoteNulo(e) : QStringLiteral("No se pudo Factorizar la Matriz de Rigidez del Grid...");
      t.OlvidarFactor();
      return s;
    }
    if (!cholmod.Resolver(b, x)) {
      s.Mensaje = QStringLiteral("No se pudo Factorizar la Matriz de Rigidez del Grid...");
      t.OlvidarFactor();
      return s;
    }
    medir(&TiemposLosaF::Solucion);
    multiplicar = [&](const Eigen::VectorXd& y) -> Eigen::VectorXd { return K.selfadjointView<Eigen::Lower>() * y; };
  } else {
    denso = linalg::CrearSistema(linalg::Almacenamiento::Densa, neq, 0);
    std::vector<int> grados(12, -1);
    for (size_t k = 1; k <= nm; ++k) {
      const int32_t i = m.I9[k], j = m.J9[k];
      for (int g = 0; g < 6; ++g) {
        grados[static_cast<size_t>(g)] = n.Ecuacion(i, g);
        grados[static_cast<size_t>(g) + 6] = n.Ecuacion(j, g);
      }
      denso->SumarMatriz(GlobalDeLocal(RigidezLocalLosaF(geo[k].p, shear), geo[k].r), grados);
    }
    for (size_t j = 1; j <= nj; ++j) denso->Sumar(n.Ecuacion(static_cast<int32_t>(j), 1), n.Ecuacion(static_cast<int32_t>(j), 1), balasto * m.Area[j]);
    for (int r : n.restringidas) denso->Fijar(r);
    medir(&TiemposLosaF::Ensamblaje);
    if (denso->Factorizar() != linalg::EstadoSolucion::Correcta) {
      s.Mensaje = QStringLiteral("No se pudo Factorizar la Matriz de Rigidez del Grid...");
      return s;
    }
    for (int c = 0; c < b.cols(); ++c) {
      Eigen::VectorXd y = b.col(c);
      denso->Sustituir(y);
      x.col(c) = y;
    }
    medir(&TiemposLosaF::Factorizacion);
    multiplicar = [&](const Eigen::VectorXd& y) {
      Eigen::VectorXd r(neq);
      denso->Multiplicar(y, r);
      return r;
    };
  }
  if (!x.allFinite()) {
    s.Mensaje = QStringLiteral("La Solución del Grid no es un Número: Revise los Datos de la Losa...");
    return s;
  }

  // Residual of every case; one round of improvement when it is not small.
  for (int c = 0; c < nSolucion; ++c) {
    const double nb = b.col(c).norm();
    Eigen::VectorXd r = b.col(c) - multiplicar(x.col(c));
    if (nb > 0 && r.norm() > 1e-10 * nb) {
      Eigen::VectorXd dx = metodo == MetodoLosaF::Dispersa ? Eigen::VectorXd(factor->solve(r)) : r;
      if (metodo == MetodoLosaF::Densa) denso->Sustituir(dx);
      x.col(c) += dx;
      r = b.col(c) - multiplicar(x.col(c));
    }
    const double rel = nb > 0 ? r.norm() / nb : r.norm();
    s.ResiduoRelativo = std::max(s.ResiduoRelativo, rel);
    if (!(rel <= 1e-8)) {
      s.Mensaje = QStringLiteral("La Solución del Caso %1 no es Confiable (Residuo Relativo %2): Revise los Datos de la Losa...")
                      .arg(c + 1)
                      .arg(rel, 0, 'g', 3);
      return s;
    }
  }

  medir(&TiemposLosaF::Solucion);
  // Per case: displacements in the six places, member end forces, reactions. Every value is
  // written once, into the memory an earlier analysis left (the place of joint or member 0 holds
  // zeros).
  std::vector<double>& d6 = t.d6;
  std::vector<double>& r6 = t.r6;
  d6.resize(6 * (nj + 1));
  r6.resize(6 * (nj + 1));
  const auto empezar = [](std::vector<Vector6LosaF>& lista, size_t largo) {
    lista.clear();
    lista.reserve(largo);
    lista.push_back(Vector6LosaF{});
  };
  for (int caso = 1; caso <= nc; ++caso) {
    if (progreso && caso > 1) progreso(100.0 * caso / nc, TextoCaso(m, caso));
    if (caso > 4) continue;
    ResultadosCasoLosaF res = t.Reciclado();
    std::fill(r6.begin(), r6.end(), 0.0);
    for (size_t j = 1; j <= nj; ++j)
      for (int g = 0; g < 6; ++g) {
        const int e = n.Ecuacion(static_cast<int32_t>(j), g);
        d6[6 * j + static_cast<size_t>(g)] = e >= 0 ? x(e, caso - 1) : 0.0;
      }
    for (int32_t c = 1; c <= m.NColumnas; ++c) {
      const auto& col = m.Columnas[static_cast<size_t>(c)];
      const auto q = col.Carga(caso);
      const auto j = static_cast<size_t>(col.NJunta);
      r6[6 * j + 1] += -q.P;
      r6[6 * j + 3] += q.MX;
      r6[6 * j + 5] += q.MY;
    }
    empezar(res.Desplazamientos, nj + 1);
    for (size_t j = 1; j <= nj; ++j) {
      const double* dj = &d6[6 * j];
      res.Desplazamientos.push_back({dj[0], dj[1], dj[2], dj[3], dj[5], dj[4]});
    }
    empezar(res.FuerzasI, nm + 1);
    empezar(res.FuerzasJ, nm + 1);
    for (size_t k = 1; k <= nm; ++k) {
      const auto i = static_cast<size_t>(m.I9[k]), j = static_cast<size_t>(m.J9[k]);
      const auto f = FuerzasExtremoLosaF(geo[k].p, geo[k].r, shear, &d6[6 * i], &d6[6 * j]);
      res.FuerzasI.push_back({f[0], f[1], f[2], f[3], f[5], f[4]});
      res.FuerzasJ.push_back({f[6], f[7], f[8], f[9], f[11], f[10]});
      // The members' hold on the joints, in global axes, leaves the spring force.
      const Eigen::Matrix3d& R = geo[k].r;
      for (int bloque = 0; bloque < 4; ++bloque) {
        const Eigen::Vector3d local(f[static_cast<size_t>(3 * bloque)], f[static_cast<size_t>(3 * bloque + 1)],
                                    f[static_cast<size_t>(3 * bloque + 2)]);
        const Eigen::Vector3d global = R.transpose() * local;
        const size_t base = 6 * (bloque < 2 ? i : j) + static_cast<size_t>(3 * (bloque % 2));
        r6[base] -= global(0);
        r6[base + 1] -= global(1);
        r6[base + 2] -= global(2);
      }
    }
    empezar(res.Reacciones, nj + 1);
    for (size_t j = 1; j <= nj; ++j) {
      const double* rj = &r6[6 * j];
      res.Reacciones.push_back({rj[0], rj[1], rj[2], rj[3], rj[4], rj[5]});
    }
    s.Casos.push_back(std::move(res));
  }
  medir(&TiemposLosaF::Fuerzas);
  s.Correcta = true;
  return s;
}

bool AnalisisGrid(const QString& proyecto, const DatosGeneralesDisenoT& g, const ProgresoLosaF& progreso,
                  QString* mensaje, QString* titulo, MetodoLosaF metodo) {
  return AnalizarLosaF(proyecto, ModeloLosaF, g, progreso, mensaje, titulo, metodo);
}

bool AnalisisGridGuardado(Conexion& conexion, const QString& nombre, const ProgresoLosaF& progreso, QString* mensaje,
                          QString* titulo) {
  ModeloLosaFT m;
  DatosGeneralesDisenoT g;
  QString error;
  // The general data as stored: a refused value stops the analysis by name.
  if (!LeerDatosGeneralesLosaF(conexion, g, &error) || !LeerLosa(conexion, nombre, m, &error)) {
    if (mensaje) *mensaje = error;
    if (titulo) *titulo = QStringLiteral("Análisis del Grid...");
    return false;
  }
  return AnalizarLosaF(conexion.archivo(), m, g, progreso, mensaje, titulo);
}

bool AnalizarLosaF(const QString& proyecto, const ModeloLosaFT& m, const DatosGeneralesDisenoT& g,
                   const ProgresoLosaF& progreso, QString* mensaje, QString* titulo, MetodoLosaF metodo) {
  const bool shear = g.Shear != 0;
  auto fallar = [&](const QString& texto, const QString& encabezado) {
    if (mensaje) *mensaje = texto;
    if (titulo) *titulo = encabezado;
    return false;
  };
  const int32_t fc = g.FC;
  const VerificacionLosaF v = VerificarAnalisisLosaF(m, g.Balasto, fc, shear);
  if (v.SinDatos) return fallar(QString(), QString());
  if (!v.Correcta()) return fallar(v.Mensaje, v.Titulo);
  const QString archivo = ArchivoSalidaLosaF(proyecto, m.Nombre);
  // Results of an earlier model must not survive a failed run as if they were current.
  BorrarSalidaLosaF(proyecto, m.Nombre);
  SolucionLosaF s = ResolverLosaF(m, g.Balasto, fc, shear, metodo, progreso);
  if (!s.Correcta) return fallar(s.Mensaje, QStringLiteral("Análisis del Grid..."));
  QString error;
  const bool escrito = EscribirSalidaLosaF(archivo, proyecto, m, HuellaLosaF(m, g.Balasto, fc, shear), s.Casos, &error);
  DevolverResultados(std::move(s.Casos));
  if (!escrito) return fallar(error, QStringLiteral("Error: Archivo de Resultados..."));
  if (mensaje) *mensaje = MensajeAnalisisExitoso;
  if (titulo) *titulo = QStringLiteral("Análisis del Grid...");
  return true;
}

}  // namespace cimbra
