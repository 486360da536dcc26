/*
 * Finds moments and shears along a strip in three ways: as a continuous beam on pinned axes, by
 * plain equilibrium from the left free end, and as a beam on springs. The first and last assemble
 * member matrices into one banded system, solve it for displacements and turn these back into end
 * forces; the second needs no stiffness. The strip's analyses read the shared DatosFranja and
 * write it only once nothing can fail any more, so an error leaves the previous results in place.
 * Its arrays count spans and axes from 1, with slot 0 unused, while ResolverVigaContinua counts
 * from 0.
 */
#include "strips/engine/AnalisisFranja.h"

#include "core/engine/Limites.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

namespace {

using linalg::Almacenamiento;
using linalg::EstadoSolucion;
namespace FE = FuerzasEmpotramiento;

// Stands in for the very stiff support of a restrained unknown.
constexpr double kPenalizacion = 1e20;
// Displacements below this are taken as zero.
constexpr double kDesplazamientoNulo = 1e-10;
// Three unknowns per joint, members between neighbouring joints.
constexpr int kSemiAncho = 5;

// Rounding to n decimals with halves to the even digit (the original's Round).
// Local until the shared rounding helpers land in core/engine.
// Modulus of the strip's concrete in tf/m², f'c in kgf/cm².
double ModuloElasticidad(int32_t fc) { return KgfCm2ATfM2(15100.0 * std::sqrt(static_cast<double>(fc))); }

// The index is the span or axis, counted from 1, that TextoError puts in its message; 0 means that
// the error belongs to no particular one.
ResultadoAnalisis Falla(ErrorFranja error, int indice = 0) { return {error, indice}; }

bool Finito(double x) { return std::isfinite(x); }

Eigen::Matrix<double, 6, 6> MatrizMiembro(double E, double I, double A, double L) {
  const double ea = E * A / L;
  const double k1 = 12.0 * E * I / (L * L * L);
  const double k2 = 6.0 * E * I / (L * L);
  const double k3 = 4.0 * E * I / L;
  const double k4 = 2.0 * E * I / L;
  Eigen::Matrix<double, 6, 6> km;
  // Unknowns: u_I, v_I, θ_I, u_J, v_J, θ_J; θ = −dv/dx.
  km << ea, 0, 0, -ea, 0, 0,
        0, k1, -k2, 0, -k1, -k2,
        0, -k2, k3, 0, k2, k4,
        -ea, 0, 0, ea, 0, 0,
        0, -k1, k2, 0, k1, k2,
        0, -k2, k4, 0, k2, k3;
  return km;
}

// Clears solver residue before end forces are computed. A support carrying 50 gives way by 50 /
// 1e20 = 5e-19, which becomes an exact zero here.
void AnularPequenos(Eigen::VectorXd& d) {
  for (Eigen::Index r = 0; r < d.size(); ++r) {
    if (std::abs(d(r)) < kDesplazamientoNulo) d(r) = 0.0;
  }
}

// Section of the members: the beam when the strip has one, else the base.
struct Seccion {
  double b = 0.0;
  double h = 0.0;
};

// The choice affects the bending section only: the springs of AnalisisFranjaResortes use f.B even
// when the strip has a beam.
Seccion SeccionFranja(const DatosFranjaT& f) {
  return f.OpcionViga ? Seccion{f.BV, f.HV} : Seccion{f.B, f.H};
}

ResultadoAnalisis ComprobarSeccion(const Seccion& s, int32_t fc) {
  if (!Finito(s.b) || !Finito(s.h)) return Falla(ErrorFranja::DatoNoFinito);
  // Written as negated comparisons, so zero and negative sizes fail alike. An fc of zero would
  // make the modulus zero, and a negative one would put a negative number under its square root.
  if (!(s.b > 0.0) || !(s.h > 0.0) || fc <= 0) return Falla(ErrorFranja::RigidezNula);
  return {};
}

}  // namespace

// Only the messages with a %1 show the index. Success gives an empty string.
QString TextoError(const ResultadoAnalisis& r) {
  const QString n = QString::number(r.Indice);
  switch (r.Error) {
    case ErrorFranja::Ninguno:
      return {};
    case ErrorFranja::SinTramos:
      return QStringLiteral("La franja no tiene tramos.");
    case ErrorFranja::DatosIncompletos:
      return QStringLiteral("Los datos de la franja están incompletos: faltan tramos, ejes o cargas.");
    case ErrorFranja::TramoNulo:
      return QStringLiteral("El tramo %1 tiene longitud nula.").arg(n);
    case ErrorFranja::DatoNoFinito:
      return QStringLiteral("La franja tiene datos que no son números válidos.");
    case ErrorFranja::DatoFueraDeRango:
      return QStringLiteral("El ancho, el módulo de balasto o el factor de mayoración de la franja está fuera de rango.");
    case ErrorFranja::ResultadoNoFinito:
      return QStringLiteral("Los datos de la franja dan resultados que no son números válidos en el eje %1.").arg(n);
    case ErrorFranja::CargaFueraDelTramo:
      return QStringLiteral("La carga del tramo %1 se sale del tramo.").arg(n);
    case ErrorFranja::Mecanismo:
      return QStringLiteral("La franja no es estable: necesita al menos dos apoyos o resortes.");
    case ErrorFranja::RigidezNula:
      return QStringLiteral("La sección o el concreto de la franja tienen rigidez nula.");
    case ErrorFranja::IntervaloInvalido:
      return QStringLiteral("El intervalo de los resortes no puede ser negativo.");
    case ErrorFranja::TramoSinMiembros:
      return QStringLiteral("El tramo %1 es más corto que la mitad del intervalo de los resortes.").arg(n);
    case ErrorFranja::DemasiadosMiembros:
      return QStringLiteral("El intervalo de los resortes da demasiados miembros.");
    case ErrorFranja::SistemaSingular:
      return QStringLiteral("El sistema de ecuaciones de la franja no tiene solución única.");
  }
  return {};
}

// Displacement method for spans of one common section: each span brings its length and fixed-end
// forces, and apoyos holds one flag per axis, so 3 spans need 4 flags. The caller's extremos is
// replaced only on success.
ResultadoAnalisis ResolverVigaContinua(const std::vector<TramoVigaContinua>& tramos,
                                       const std::vector<bool>& apoyos, double E, double I, double A,
                                       std::vector<ExtremosTramo>& extremos,
                                       Almacenamiento almacenamiento) {
  const int nt = static_cast<int>(tramos.size());
  if (nt < 1) return Falla(ErrorFranja::SinTramos);
  if (apoyos.size() != tramos.size() + 1) return Falla(ErrorFranja::DatosIncompletos);
  for (int s = 0; s < nt; ++s) {
    const TramoVigaContinua& t = tramos[static_cast<size_t>(s)];
    const FE::FuerzasExtremo& p = t.Empotramiento;
    if (!Finito(t.L) || !Finito(p.MI) || !Finito(p.MJ) || !Finito(p.VI) || !Finito(p.VJ) || !Finito(p.NI) ||
        !Finito(p.NJ)) {
      return Falla(ErrorFranja::DatoNoFinito, s + 1);
    }
    if (!(t.L > 0.0)) return Falla(ErrorFranja::TramoNulo, s + 1);
  }
  if (!Finito(E) || !Finito(I) || !Finito(A)) return Falla(ErrorFranja::DatoNoFinito);
  if (!(E * I > 0.0) || !(E * A > 0.0)) return Falla(ErrorFranja::RigidezNula);
  int numeroApoyos = 0;
  for (bool a : apoyos) numeroApoyos += a ? 1 : 0;
  // Pinned supports on a continuous beam: two of them hold it.
  if (numeroApoyos < 2) return Falla(ErrorFranja::Mecanismo);

  // Joint k owns the unknowns 3k (axial), 3k + 1 (transverse) and 3k + 2 (rotation); 3 spans make
  // 4 joints and 12 unknowns.
  const int n = 3 * (nt + 1);
  auto sistema = linalg::CrearSistema(almacenamiento, n, kSemiAncho);
  Eigen::VectorXd d = Eigen::VectorXd::Zero(n);
  for (int s = 0; s < nt; ++s) {
    const TramoVigaContinua& t = tramos[static_cast<size_t>(s)];
    const FE::FuerzasExtremo& p = t.Empotramiento;
    const int oI = 3 * s;
    const int oJ = 3 * (s + 1);
    d(oI) += p.NI;
    d(oI + 1) += p.VI;
    d(oI + 2) -= p.MI;
    d(oJ) += p.NJ;
    d(oJ + 1) += p.VJ;
    d(oJ + 2) += p.MJ;
    linalg::EnsamblaM(*sistema, MatrizMiembro(E, I, A, t.L), oI, oJ);
  }
  for (int k = 0; k <= nt; ++k) {
    if (!apoyos[static_cast<size_t>(k)]) continue;
    // Only the two translations are held. The rotation stays free, which makes the support a pin
    // and lets moment pass from span to span.
    sistema->Sumar(3 * k, 3 * k, kPenalizacion);
    sistema->Sumar(3 * k + 1, 3 * k + 1, kPenalizacion);
  }
  // The solver leaves the displacements in d, in place of the loads. The matrix is not needed
  // after this and is released before the results are built.
  if (linalg::CalculoDPZ(*sistema, d) != EstadoSolucion::Correcta) return Falla(ErrorFranja::SistemaSingular);
  sistema.reset();
  AnularPequenos(d);

  const double EI = E * I;
  std::vector<ExtremosTramo> resultado(static_cast<size_t>(nt));
  for (int s = 0; s < nt; ++s) {
    const TramoVigaContinua& t = tramos[static_cast<size_t>(s)];
    const FE::FuerzasExtremo& p = t.Empotramiento;
    const double L = t.L;
    const double vI = d(3 * s + 1);
    const double gI = d(3 * s + 2);
    const double vJ = d(3 * s + 4);
    const double gJ = d(3 * s + 5);
    const double L2 = L * L;
    const double L3 = L2 * L;
    ExtremosTramo& e = resultado[static_cast<size_t>(s)];
    // Fixed-end forces plus the member's stiffness rows times its displacements, in the sign of
    // internal moments. For two equal spans with L = 4, w = 3 and fixed-end values M = 4, V = 6,
    // the outer rotation is −4/EI: MI = −4 + 4 = 0, MJ = −2 − 4 = −6, VI = 6 − 1.5 = 4.5 and VJ =
    // 6 + 1.5 = 7.5.
    e.MI = -p.MI + EI * (6.0 / L2 * vI - 4.0 / L * gI - 6.0 / L2 * vJ - 2.0 / L * gJ);
    e.VI = p.VI - EI * (12.0 / L3 * vI - 6.0 / L2 * gI - 12.0 / L3 * vJ - 6.0 / L2 * gJ);
    e.MJ = EI * (-6.0 / L2 * vI + 2.0 / L * gI + 6.0 / L2 * vJ + 4.0 / L * gJ) - p.MJ;
    e.VJ = p.VJ - EI * (-12.0 / L3 * vI + 6.0 / L2 * gI + 12.0 / L3 * vJ + 6.0 / L2 * gJ);
    // A nearly singular matrix can pass the solver and still give infinite or undefined forces, so
    // this reports the same error.
    if (!Finito(e.MI) || !Finito(e.VI) || !Finito(e.MJ) || !Finito(e.VJ)) {
      return Falla(ErrorFranja::SistemaSingular);
    }
  }
  extremos = std::move(resultado);
  return {};
}

// Derives modulus, inertia and area of a b by h rectangle and files the end forces of span k − 1
// under member k. The whole Miembros vector is rebuilt, so MMax and LMax start again from their
// defaults. Rounding to 8 decimals turns a residue such as 3e-10 into 0.
ResultadoAnalisis ResolverFranjaRectangular(const std::vector<TramoVigaContinua>& tramos,
                                            const std::vector<bool>& apoyos, double b, double h, int32_t FC,
                                            linalg::Almacenamiento almacenamiento) {
  std::vector<ExtremosTramo> extremos;
  if (ResultadoAnalisis r = ResolverVigaContinua(tramos, apoyos, ModuloElasticidad(FC), b * h * h * h / 12.0, b * h,
                                                 extremos, almacenamiento);
      !r.Correcto()) {
    return r;
  }
  std::vector<MiembroFranja>& miembros = DatosFranja.Miembros;
  miembros.assign(tramos.size() + 1, MiembroFranja{});
  for (size_t k = 1; k <= tramos.size(); ++k) {
    const ExtremosTramo& e = extremos[k - 1];
    miembros[k].MuI = RedondearPar(e.MI, 8);
    miembros[k].MuJ = RedondearPar(e.MJ, 8);
    miembros[k].VuI = RedondearPar(e.VI, 8);
    miembros[k].VuJ = RedondearPar(e.VJ, 8);
  }
  return {};
}

// Turns the strip's axes and line loads into the input of ResolverFranjaRectangular, then looks
// for the largest moment in each span. Axes whose Opcion is set become supports.
ResultadoAnalisis AnalisisVigaContinua(const CargasTramos& cargas, int32_t FC, Almacenamiento almacenamiento) {
  DatosFranjaT& f = DatosFranja;
  const int nt = f.NT;
  if (nt < 1) return Falla(ErrorFranja::SinTramos);
  const auto necesarios = static_cast<size_t>(nt) + 1;
  // Spans use slots 1 to NT and axes 1 to NT + 1, so 3 spans need at least 4 entries per span
  // array and 5 in Columnas.
  if (f.LT.size() < necesarios || f.Columnas.size() < necesarios + 1 || cargas.W1.size() < necesarios ||
      cargas.W2.size() < necesarios || cargas.Inicio.size() < necesarios || cargas.Fin.size() < necesarios) {
    return Falla(ErrorFranja::DatosIncompletos);
  }

  std::vector<TramoVigaContinua> tramos(static_cast<size_t>(nt));
  for (int i = 1; i <= nt; ++i) {
    const auto k = static_cast<size_t>(i);
    const double L = f.LT[k];
    const double w1 = cargas.W1[k];
    const double w2 = cargas.W2[k];
    const double a = cargas.Inicio[k];
    const double b = cargas.Fin[k];
    if (!Finito(L) || !Finito(w1) || !Finito(w2) || !Finito(a) || !Finito(b)) {
      return Falla(ErrorFranja::DatoNoFinito, i);
    }
    if (!(L > 0.0)) return Falla(ErrorFranja::TramoNulo, i);
    // The loaded stretch from a to b is checked before the fixed-end forces are computed from it.
    if (!FE::TramoCargadoValido(a, b, L)) return Falla(ErrorFranja::CargaFueraDelTramo, i);
    TramoVigaContinua& t = tramos[k - 1];
    t.L = L;
    FE::EmpotramientoLineal(w1, w2, a, b, 0.0, 1.0, L, t.Empotramiento);
  }

  const Seccion s = SeccionFranja(f);
  if (const ResultadoAnalisis r = ComprobarSeccion(s, FC); !r.Correcto()) return r;
  std::vector<bool> apoyos(necesarios);
  // Shifts from axes counted from 1 to the solver's flags counted from 0.
  for (size_t j = 1; j <= necesarios; ++j) apoyos[j - 1] = f.Columnas[j].Opcion;

  if (const ResultadoAnalisis r = ResolverFranjaRectangular(tramos, apoyos, s.b, s.h, FC, almacenamiento);
      !r.Correcto()) {
    return r;
  }

  for (int i = 1; i <= nt; ++i) {
    const auto k = static_cast<size_t>(i);
    MiembroFranja& m = f.Miembros[k];

    // Largest span moment where the shear vanishes. M(x) = MuI + V·x − (load on
    // 0..x), with MuI as stored: loaded face in tension positive, as M(x) is, so
    // a sagging MuI (an axis without a column) adds to the span moment. With a
    // load that is not negative M'' = −w ≤ 0, so a zero-shear point outside the
    // span puts the largest moment at the nearer end.
    const double V = RedondearPar(m.VuI, 8);
    const double w1 = cargas.W1[k];
    const double w2 = cargas.W2[k];
    const double L = f.LT[k];
    const double r1 = RedondearPar(w1, 8);
    const double r2 = RedondearPar(w2, 8);
    const double mI = m.MuI;
    double x = 0.0;
    double mMax = 0.0;
    // Comparing the rounded loads sends nearly equal ones here; the other branches divide by their
    // difference.
    if (r1 == r2) {
      const double q = w1;
      if (q > 0.0) {
        // With V = 4.5, q = 3, L = 4 and no moment at I, the shear vanishes at x = 1.5 and the
        // moment there is 6.75 − 3.375 = 3.375.
        x = std::clamp(V / q, 0.0, L);
        mMax = V * x - q * x * x / 2.0 + mI;
      }
    } else if (r1 > r2) {
      const double delta = w1 - w2;
      // The shear V − w1·x + delta·x²/(2L) can have two zeros, and the smaller root is where it
      // first falls through zero. For w1 = 4, w2 = 0, L = 4 and V = 3.5 the discriminant is 16 − 7
      // = 9 and x = (4 − 3) / 1 = 1.
      const double discriminante = w1 * w1 - 2.0 * delta * V / L;
      // No zero: the shear stays positive and the moment grows up to J.
      x = discriminante > 0.0 ? std::clamp((w1 - std::sqrt(discriminante)) / (delta / L), 0.0, L) : L;
      mMax = V * x - w1 * x * x / 2.0 + delta * x * x * x / (6.0 * L) + mI;
    } else {
      const double delta = w2 - w1;
      // Here the load grows, so the shear is V − w1·x − delta·x²/(2L) and the positive root
      // counts. For w1 = 0, w2 = 4, L = 4 and V = 2 the discriminant is 4 and x = 2.
      const double discriminante = w1 * w1 + 2.0 * delta * V / L;
      // No zero: the shear stays negative and the largest moment is the one at I (x = 0).
      if (discriminante > 0.0) x = std::clamp((std::sqrt(discriminante) - w1) / (delta / L), 0.0, L);
      mMax = RedondearPar(V * x - w1 * x * x / 2.0 - delta * x * x * x / (6.0 * L) + mI, 8);
    }
    m.MMax = mMax;
    m.LMax = x;
  }
  return {};
}

// Shear and moment of an overhang at distance t from its free end, with the load running from
// wBorde at the tip to wEje at the axis. R is the load gathered so far; final only flips the
// shear's sign. For loads 2 and 4 with largo = t = 2, k = 1, R = 4 + 2 = 6 and the moment is −(4 +
// 1.333) = −5.333. A length of zero gives k = 0 instead of a division by zero.
FE::SolicitacionSeccion SolicitacionVoladizo(double wBorde, double wEje, double largo, double t, bool final) {
  const double k = largo > 0.0 ? (wEje - wBorde) / largo : 0.0;
  const double R = wBorde * t + k * t * t / 2.0;
  return {-(wBorde * t * t / 2.0 + k * t * t * t / 6.0), final ? R : -R};
}

// Walks from left to right carrying the internal V and M, adding each axis's PU and MU on the way.
// PU and MU count axes from 1; the entries of the last axis are checked but not applied, because
// the last span ends just before it.
ResultadoAnalisis AnalisisEstaticoFranja(const CargasTramos& cargas, const std::vector<double>& PU,
                                         const std::vector<double>& MU, double wBorde1, double x0) {
  DatosFranjaT& f = DatosFranja;
  const int nt = f.NT;
  if (nt < 1) return Falla(ErrorFranja::SinTramos);
  const auto ejes = static_cast<size_t>(nt) + 1;
  if (f.LT.size() < ejes || cargas.W1.size() < ejes || cargas.W2.size() < ejes || PU.size() < ejes + 1 ||
      MU.size() < ejes + 1) {
    return Falla(ErrorFranja::DatosIncompletos);
  }
  for (double v : {wBorde1, x0})
    if (!Finito(v)) return Falla(ErrorFranja::DatoNoFinito);
  for (size_t j = 1; j <= ejes; ++j)
    if (!Finito(PU[j]) || !Finito(MU[j])) return Falla(ErrorFranja::DatoNoFinito, static_cast<int>(j));
  for (size_t i = 1; i < ejes; ++i) {
    if (!Finito(f.LT[i]) || !Finito(cargas.W1[i]) || !Finito(cargas.W2[i])) {
      return Falla(ErrorFranja::DatoNoFinito, static_cast<int>(i));
    }
    if (!(f.LT[i] > 0.0)) return Falla(ErrorFranja::TramoNulo, static_cast<int>(i));
  }

  std::vector<MiembroFranja> miembros(ejes);
  // From the free end of the first overhang, where shear and moment are nothing.
  const FE::SolicitacionSeccion voladizo = SolicitacionVoladizo(wBorde1, cargas.W1[1], x0, x0, false);
  // These two run through the whole loop, so the spans must be visited in order.
  double V = voladizo.V, M = voladizo.M;
  for (size_t i = 1; i < ejes; ++i) {
    // The column pushes the strip down against the soil: up goes the shear, and its clockwise
    // moment lowers the moment that follows it.
    V += PU[i];
    M -= MU[i];
    MiembroFranja& m = miembros[i];
    const double L = f.LT[i], wI = cargas.W1[i], wJ = cargas.W2[i];
    m.MuI = M;
    m.VuI = V;
    const FE::SolicitacionSeccion fin = FE::SolicitacionesSeccionLineal(M, V, wI, wJ, L, L);
    m.MuJ = fin.M;
    // Stored as the force on the member's end, which is the internal shear with its sign changed,
    // as the other analyses store VuJ. V itself keeps the internal sign for the next span.
    m.VuJ = -fin.V;
    // The largest moment: at an end or where the shear vanishes inside the span.
    m.MMax = m.MuI;
    m.LMax = 0.0;
    if (fin.M > m.MMax) {
      m.MMax = fin.M;
      m.LMax = L;
    }
    // V(x) = V − wI·x − (wJ − wI)·x²/(2L) = 0.
    const double a = -(wJ - wI) / (2.0 * L), b = -wI, c = V;
    std::vector<double> ceros;
    // When the loads at both ends are almost equal the square term is only noise, and the zero is
    // that of the line V − wI·x. The limit is relative to the loads, so it does not depend on
    // their units.
    if (std::fabs(a) * L <= 1e-12 * (std::fabs(wI) + std::fabs(wJ) + 1e-300)) {
      if (b != 0.0) ceros.push_back(-c / b);
    } else {
      const double disc = b * b - 4.0 * a * c;
      if (disc >= 0.0) {
        const double r = std::sqrt(disc);
        // The root without cancellation, then its companion.
        const double q = -0.5 * (b + (b >= 0.0 ? r : -r));
        // With wI = 4, wJ = 0, L = 4 and V = 3.5, r = 3 and q = 3.5: the roots are c/q = 1 and q/a
        // = 7, of which only the first lies in the span. A q of zero means a double root at x = 0,
        // an end already compared.
        if (q != 0.0) ceros.push_back(c / q);
        ceros.push_back(q / a);
      }
    }
    for (double x : ceros) {
      if (!(x > 0.0 && x < L)) continue;
      const double mx = FE::SolicitacionesSeccionLineal(M, V, wI, wJ, L, x).M;
      if (mx > m.MMax) {
        m.MMax = mx;
        m.LMax = x;
      }
    }
    V = fin.V;
    M = fin.M;
  }
  for (size_t i = 1; i < ejes; ++i) {
    const MiembroFranja& m = miembros[i];
    for (double v : {m.MuI, m.MuJ, m.VuI, m.VuJ, m.MMax, m.LMax})
      if (!Finito(v)) return Falla(ErrorFranja::ResultadoNoFinito, static_cast<int>(i));
  }
  // Replaces the old members only after every value has proved finite.
  f.Miembros = std::move(miembros);
  return {};
}

// Cuts each span into short members, puts a spring under every joint and loads only the joints at
// the axes. Forces and displacements end up in Juntas; Miembros is left with blank entries, one
// per short member and not one per span.
ResultadoAnalisis AnalisisFranjaResortes(int32_t FC, Almacenamiento almacenamiento) {
  DatosFranjaT& f = DatosFranja;
  const int nt = f.NT;
  if (nt < 1) return Falla(ErrorFranja::SinTramos);
  const auto ejes = static_cast<size_t>(nt) + 1;
  if (f.LT.size() < ejes || f.Columnas.size() < ejes + 1) return Falla(ErrorFranja::DatosIncompletos);

  if (!Finito(f.Intervalo)) return Falla(ErrorFranja::DatoNoFinito);
  if (f.Intervalo < 0.0) return Falla(ErrorFranja::IntervaloInvalido);
  // Zero stands for an interval of 1, and this effective value is written back to the strip on
  // success.
  const double intervalo = f.Intervalo == 0.0 ? 1.0 : f.Intervalo;

  // Members per span: the nearest whole number, halves to the even one.
  std::vector<TramoElastico> tramos(ejes);
  long numeroMiembros = 0;
  for (int i = 1; i <= nt; ++i) {
    const double L = f.LT[static_cast<size_t>(i)];
    if (!Finito(L)) return Falla(ErrorFranja::DatoNoFinito, i);
    if (!(L > 0.0)) return Falla(ErrorFranja::TramoNulo, i);
    // A span of 5.3 at an interval of 0.5 gives 10.6, so 11 members of 0.4818 that fill the span
    // exactly. A quotient of 0.5 rounds to 0, which the second check reports.
    const auto cociente = EnteroComprobado<int16_t>(L / intervalo, 0, std::numeric_limits<int16_t>::max());
    if (!cociente) return Falla(ErrorFranja::DemasiadosMiembros, i);
    if (*cociente < 1) return Falla(ErrorFranja::TramoSinMiembros, i);
    TramoElastico& t = tramos[static_cast<size_t>(i)];
    t.NumeroMiembros = *cociente;
    t.LongitudMiembro = L / t.NumeroMiembros;
    numeroMiembros += t.NumeroMiembros;
  }
  // The joint count, one more than the members, is stored in 16 bits.
  if (numeroMiembros + 1 > std::numeric_limits<int16_t>::max()) return Falla(ErrorFranja::DemasiadosMiembros);
  const int nm = static_cast<int>(numeroMiembros);
  const int nj = nm + 1;

  const Seccion s = SeccionFranja(f);
  if (const ResultadoAnalisis r = ComprobarSeccion(s, FC); !r.Correcto()) return r;
  // ComprobarSeccion looked at the beam's sizes if there is one, so f.B still needs its own check
  // for the springs.
  if (!Finito(f.B) || !Finito(f.Balasto) || !Finito(f.FS)) return Falla(ErrorFranja::DatoNoFinito);
  // The boxes' range: FS = 1e308 would put QU at infinity.
  for (double v : {f.B, f.Balasto, f.FS})
    if (v < 0.0 || v > MaximoCajaReal) return Falla(ErrorFranja::DatoFueraDeRango);
  // The springs are the only supports.
  if (!(f.B > 0.0) || !(f.Balasto > 0.0)) return Falla(ErrorFranja::Mecanismo);
  for (size_t j = 1; j <= ejes; ++j) {
    if (!Finito(f.Columnas[j].P) || !Finito(f.Columnas[j].M)) {
      return Falla(ErrorFranja::DatoNoFinito, static_cast<int>(j));
    }
  }

  const double E = ModuloElasticidad(FC);
  const double I = s.b * s.h * s.h * s.h / 12.0;
  const double A = s.b * s.h;
  const double EI = E * I;

  // Joints and members; member m runs from joint m to joint m+1.
  std::vector<JuntaFranja> juntas(static_cast<size_t>(nj) + 1);
  std::vector<double> largo(static_cast<size_t>(nm) + 2, 0.0);  // 0 before joint 1 and after the last
  {
    int k = 1;
    double x = 0.0;
    for (int i = 1; i <= nt; ++i) {
      const TramoElastico& t = tramos[static_cast<size_t>(i)];
      for (int a = 1; a <= t.NumeroMiembros; ++a) {
        JuntaFranja& junta = juntas[static_cast<size_t>(k)];
        junta.X = x;
        // The first joint of a span takes the loads of the axis there. Spans of 3 and 2 members
        // put axes 1 and 2 at joints 1 and 4; axis 3 falls on joint 6, which is filled after the
        // loops.
        if (a == 1) {
          junta.P = f.Columnas[static_cast<size_t>(i)].P;
          junta.M = f.Columnas[static_cast<size_t>(i)].M;
        }
        if (k < nj) largo[static_cast<size_t>(k)] = t.LongitudMiembro;
        x += t.LongitudMiembro;
        ++k;
      }
    }
    JuntaFranja& ultima = juntas[static_cast<size_t>(nj)];
    ultima.X = x;
    ultima.P = f.Columnas[ejes].P;
    ultima.M = f.Columnas[ejes].M;
  }

  const int n = 3 * nj;
  auto sistema = linalg::CrearSistema(almacenamiento, n, kSemiAncho);
  for (int m = 1; m <= nm; ++m) {
    linalg::EnsamblaM(*sistema, MatrizMiembro(E, I, A, largo[static_cast<size_t>(m)]), 3 * (m - 1), 3 * m);
  }
  Eigen::VectorXd d = Eigen::VectorXd::Zero(n);
  std::vector<double> tributaria(static_cast<size_t>(nj) + 1, 0.0);
  for (int k = 1; k <= nj; ++k) {
    const JuntaFranja& junta = juntas[static_cast<size_t>(k)];
    const int o = 3 * (k - 1);
    d(o + 1) += junta.P;
    d(o + 2) -= junta.M;
    // Each joint carries half of the members beside it, and the zero lengths beyond both ends
    // leave the end joints with one half only. With members of 0.5, f.B = 1.2 and a Balasto of
    // 2000, an inner spring gets 0.5·1.2·2000 = 1200 and an end one 600.
    const double t = (largo[static_cast<size_t>(k - 1)] + largo[static_cast<size_t>(k)]) / 2.0;
    tributaria[static_cast<size_t>(k)] = t;
    sistema->Sumar(o + 1, o + 1, t * f.B * f.Balasto);
    // Nothing holds or loads the strip along its axis: those unknowns are held at zero.
    sistema->Fijar(o);
  }
  if (linalg::CalculoDPZ(*sistema, d) != EstadoSolucion::Correcta) return Falla(ErrorFranja::SistemaSingular);
  sistema.reset();
  AnularPequenos(d);

  // End forces of member m: moments with the bottom face in tension positive,
  // shears as the upward forces of the joints on the member ends.
  std::vector<double> mI(static_cast<size_t>(nm) + 2, 0.0), mJ(mI), vI(mI), vJ(mI);
  for (int m = 1; m <= nm; ++m) {
    const double L = largo[static_cast<size_t>(m)];
    const double yI = d(3 * (m - 1) + 1);
    const double gI = d(3 * (m - 1) + 2);
    const double yJ = d(3 * m + 1);
    const double gJ = d(3 * m + 2);
    const auto k = static_cast<size_t>(m);
    // The same stiffness rows as in ResolverVigaContinua, without fixed-end terms, since loads act
    // only at joints. For the same reason the shear is constant along a member and vJ is just −vI.
    mI[k] = EI * (6.0 * (yI - yJ) / (L * L) - (4.0 * gI + 2.0 * gJ) / L);
    mJ[k] = EI * (6.0 * (yJ - yI) / (L * L) + (2.0 * gI + 4.0 * gJ) / L);
    vI[k] = EI * (12.0 * (yJ - yI) / (L * L * L) + 6.0 * (gI + gJ) / (L * L));
    vJ[k] = -vI[k];
  }

  for (int k = 1; k <= nj; ++k) {
    const auto kk = static_cast<size_t>(k);
    JuntaFranja& junta = juntas[kk];
    // The spring's reaction, as what equilibrium of the joint leaves over: P = 30 with −12 from
    // the left member and −10 from the right gives 8. The first and last joints have a member on
    // one side only.
    junta.Ry = junta.P + vJ[kk - 1] + (k < nj ? vI[kk] : 0.0);
    junta.MI = k < nj ? mI[kk] : 0.0;
    junta.MJ = mJ[kk - 1];
    // The last joint starts no member, so it takes the end shear of the one before it.
    junta.V = k < nj ? vI[kk] : vJ[static_cast<size_t>(nm)];
    junta.DY = d(3 * (k - 1) + 1);
    junta.Giro = d(3 * (k - 1) + 2);
    junta.Area = tributaria[kk] * f.B;
    junta.Rigidez = junta.Area * f.Balasto;
    if (!Finito(junta.Ry) || !Finito(junta.MI) || !Finito(junta.MJ) || !Finito(junta.V)) {
      return Falla(ErrorFranja::SistemaSingular);
    }
  }

  // Axis j maps to the first joint of span j (the last joint for axis NT+1).
  std::vector<double> qu(ejes + 1, 0.0);
  {
    size_t k = 1;
    for (size_t j = 1; j <= ejes; ++j) {
      // The spring reaction spread over its area and multiplied by f.FS: 1.5·8 / 0.6 = 20. Results
      // wait in qu, so a later failure cannot leave some axes updated and others not.
      if (f.Columnas[j].Opcion) qu[j] = f.FS * juntas[k].Ry / juntas[k].Area;
      if (!Finito(qu[j])) return Falla(ErrorFranja::ResultadoNoFinito, static_cast<int>(j));
      if (j <= static_cast<size_t>(nt)) k += static_cast<size_t>(tramos[j].NumeroMiembros);
    }
  }
  for (const JuntaFranja& junta : juntas)
    if (!Finito(junta.X) || !Finito(junta.DY) || !Finito(junta.Giro) || !Finito(junta.Area) || !Finito(junta.Rigidez))
      return Falla(ErrorFranja::ResultadoNoFinito);

  // From here on nothing returns an error, so the strip's data change together.
  f.Intervalo = intervalo;
  f.TramosElasticos = std::move(tramos);
  f.Juntas = std::move(juntas);
  f.Miembros.assign(static_cast<size_t>(nm) + 1, MiembroFranja{});
  f.NumeroJuntas = static_cast<int16_t>(nj);
  f.NumeroMiembros = static_cast<int16_t>(nm);
  for (size_t j = 1; j <= ejes; ++j) {
    // Axes without Opcion keep the QU they had.
    if (f.Columnas[j].Opcion) f.Columnas[j].QU = qu[j];
  }
  return {};
}

}  // namespace cimbra
