#include "strips/engine/FuerzasEmpotramiento.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/engine/FormulasConcreto.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra::FuerzasEmpotramiento {

namespace {

// The stretch a..b turned into distances along the member.
struct Tramo {
  double l;  // length of the stretch
  double u;  // from end I to its start
  double e;  // from its end to end J
};

Tramo TramoSobreMiembro(double a, double b, double cosTheta, double L) {
  const double x1 = a / cosTheta;
  const double x2 = b / cosTheta;
  return {x2 - x1, x1, L - x2};
}

}  // namespace

// Assigns instead of adding, so anything already gathered in f is lost. Both moments are stored
// with the same sign, as magnitudes.
void EmpotramientoUniforme(double w, double senTheta, double cosTheta, double L, FuerzasExtremo& f) {
  const double q = w * cosTheta;
  const double p = w * senTheta;
  f.MI = q * L * L / 12.0;
  f.MJ = f.MI;
  f.VI = q * L / 2.0;
  f.VJ = f.VI;
  f.NI = p * L / 2.0;
  f.NJ = f.NI;
}

void EmpotramientoParcial(double w, double a, double b, double senTheta, double cosTheta, double L,
                          FuerzasExtremo& f) {
  const double q = w * cosTheta;
  const double p = w * senTheta;
  const Tramo t = TramoSobreMiembro(a, b, cosTheta, L);
  const double l = t.l;
  const double W = q * l;
  const double cI = t.u + l / 2.0;
  const double cJ = L - t.u - l / 2.0;
  const double mI = W / (12.0 * L * L) * (l * l * (L - 3.0 * cJ) + 12.0 * cJ * cJ * cI);
  const double mJ = W / (12.0 * L * L) * (l * l * (L - 3.0 * cI) + 12.0 * cI * cI * cJ);
  f.MI += mI;
  f.MJ += mJ;
  // Simple-beam reaction corrected by the difference of the end moments: the end with the larger
  // moment takes more shear, and VI + VJ still grows by exactly W.
  f.VI += W * cJ / L - (mJ - mI) / L;
  f.VJ += W * cI / L + (mJ - mI) / L;
  f.NI += p * l * cJ / L;
  f.NJ += p * l * cI / L;
}

void EmpotramientoTriangularCreciente(double w, double a, double b, double senTheta, double cosTheta,
                                      double L, FuerzasExtremo& f) {
  const double q = w * cosTheta;
  const double p = w * senTheta;
  const Tramo t = TramoSobreMiembro(a, b, cosTheta, L);
  const double l = t.l;
  const double u = t.u;
  // When b is the member's far end, dividing by cosTheta can leave this a few bits below zero.
  const double e = std::max(t.e, 0.0);
  const double C = q * l;
  const double W = C / 2.0;
  const double mI =
      C / (60.0 * L * L) * (10.0 * e * e * (2.0 * l + 3.0 * u) + l * l * (10.0 * e + 5.0 * u + 2.0 * l) +
                            20.0 * l * e * u);
  const double mJ =
      C / (60.0 * L * L) * (10.0 * u * u * (l + 3.0 * e) + l * l * (15.0 * e + 10.0 * u + 3.0 * l) +
                            40.0 * l * e * u);
  f.MI += mI;
  f.MJ += mJ;
  f.VI += W * (e + l / 3.0) / L - (mJ - mI) / L;
  f.VJ += W * (u + 2.0 * l / 3.0) / L + (mJ - mI) / L;
  f.NI += (p * l / 2.0) * (e + l / 3.0) / L;
  f.NJ += (p * l / 2.0) * (u + 2.0 * l / 3.0) / L;
}

// Mirror image of the rising triangle, with the peak at a: u and e trade places, and so do the two
// moment formulas. A change in one must be matched in the other.
void EmpotramientoTriangularDecreciente(double w, double a, double b, double senTheta, double cosTheta,
                                        double L, FuerzasExtremo& f) {
  const double q = w * cosTheta;
  const double p = w * senTheta;
  const Tramo t = TramoSobreMiembro(a, b, cosTheta, L);
  const double l = t.l;
  const double u = t.u;
  const double e = std::max(t.e, 0.0);
  const double C = q * l;
  const double W = C / 2.0;
  const double mI =
      C / (60.0 * L * L) * (10.0 * e * e * (l + 3.0 * u) + l * l * (10.0 * e + 15.0 * u + 3.0 * l) +
                            40.0 * l * e * u);
  const double mJ =
      C / (60.0 * L * L) * (10.0 * u * u * (2.0 * l + 3.0 * e) + l * l * (5.0 * e + 10.0 * u + 2.0 * l) +
                            20.0 * l * e * u);
  f.MI += mI;
  f.MJ += mJ;
  f.VI += W * (e + 2.0 * l / 3.0) / L - (mJ - mI) / L;
  f.VJ += W * (u + l / 3.0) / L + (mJ - mI) / L;
  f.NI += (p * l / 2.0) * (e + 2.0 * l / 3.0) / L;
  f.NJ += (p * l / 2.0) * (u + l / 3.0) / L;
}

// Splits the trapezium into a rectangle of the smaller intensity and a triangle of the difference:
// 2 to 5 becomes a uniform 2 plus a triangle rising to 3.
void EmpotramientoLineal(double w1, double w2, double a, double b, double senTheta, double cosTheta,
                         double L, FuerzasExtremo& f) {
  if (w2 > w1) {
    EmpotramientoTriangularCreciente(w2 - w1, a, b, senTheta, cosTheta, L, f);
  } else if (w2 < w1) {
    EmpotramientoTriangularDecreciente(w1 - w2, a, b, senTheta, cosTheta, L, f);
  }
  EmpotramientoParcial(std::min(w1, w2), a, b, senTheta, cosTheta, L, f);
}

// d is the horizontal length of each end ramp and must not exceed half of largo, or the plateau
// gets a negative length. With d = 0 the ramps add nothing and the load is uniform.
void EmpotramientoTrapecial(double w, double d, double senTheta, double cosTheta, double L,
                            FuerzasExtremo& f) {
  const double largo = L * cosTheta;  // horizontal length of the member
  EmpotramientoTriangularCreciente(w, 0.0, d, senTheta, cosTheta, L, f);
  EmpotramientoParcial(w, d, largo - d, senTheta, cosTheta, L, f);
  EmpotramientoTriangularDecreciente(w, largo - d, largo, senTheta, cosTheta, L, f);
}

void EmpotramientoTriangularSimetrico(double w, double senTheta, double cosTheta, double L,
                                      FuerzasExtremo& f) {
  // The peak sits at mid-length of an inclined member too: stretch ends are horizontal.
  const double largo = L * cosTheta;
  EmpotramientoTriangularCreciente(w, 0.0, largo / 2.0, senTheta, cosTheta, L, f);
  EmpotramientoTriangularDecreciente(w, largo / 2.0, largo, senTheta, cosTheta, L, f);
}

// The load routines do not call this check; it is left to their callers. An empty stretch, a = b,
// passes.
bool TramoCargadoValido(double a, double b, double L) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(L) || !(L > 0.0)) return false;
  // A stretch end computed as the span length may differ from it in the last bits.
  const double holgura = 1e-9 * L;
  return a >= -holgura && b >= a && b <= L + holgura;
}

namespace {

// Resultant of the load on 0..x and its moment about the section x.
struct CargaHasta {
  double R = 0.0;
  double Mo = 0.0;
};

// A ramp falling from wInicio at its start to 0 at its end (length c), cut at
// distance u from its start: a rectangle of the intensity at the cut plus a triangle.
CargaHasta RampaDescendente(double wInicio, double c, double u) {
  const double wCorte = wInicio * (c - u) / c;
  CargaHasta r;
  r.R = wCorte * u + (wInicio - wCorte) * u / 2.0;
  // The triangle's peak is at the ramp's start, so its arm to the cut is 2u/3. With wInicio = 6, c
  // = 3 and u = 1, the cut stands at 4, R = 5 and Mo = 2 + 2/3.
  r.Mo = wCorte * u * u / 2.0 + (wInicio - wCorte) * u * u / 3.0;
  return r;
}

// The whole of a ramp rising from 0 to w over 0..c, or its part up to x.
CargaHasta RampaAscendente(double w, double c, double x) {
  CargaHasta r;
  if (x <= c) {
    r.R = w * x * x / (2.0 * c);
    r.Mo = w * x * x * x / (6.0 * c);
  } else {
    r.R = w * c / 2.0;
    // Past the ramp its whole resultant acts at 2c/3 from the start. Both branches give w·c²/6 at
    // x = c, so the moment has no jump there.
    r.Mo = r.R * (x - 2.0 * c / 3.0);
  }
  return r;
}

}  // namespace

namespace {
// Floating-point overflow passes silently as infinity or NaN, so it is turned into an exception
// before a caller can use the result.
SolicitacionSeccion SeccionFinita(const SolicitacionSeccion& s) {
  if (!std::isfinite(s.M) || !std::isfinite(s.V)) throw ErrorCalculo(ErrorCalculo::Desbordamiento);
  return s;
}
}  // namespace

SolicitacionSeccion SolicitacionesSeccionViga(int i, double L, double x) {
  const DatosFranjaT& f = DatosFranja;
  if (i < 1 || static_cast<size_t>(i) >= f.Miembros.size() || static_cast<size_t>(i) >= f.CargasViga.size()) {
    throw std::out_of_range("SolicitacionesSeccionViga: tramo inexistente");
  }
  const MiembroFranja& m = f.Miembros[static_cast<size_t>(i)];
  const CargaViga& c = f.CargasViga[static_cast<size_t>(i)];
  if (!std::isfinite(L) || !std::isfinite(x)) throw ErrorCalculo(ErrorCalculo::ArgumentoNoValido);

  double R = c.W1 * x;
  double Mo = c.W1 * x * x / 2.0;

  // W2 is a symmetric triangle peaking at mid-span; a section past the middle carries the whole
  // rising half plus the cut part of the falling one.
  if (c.W2 > 0.0) {
    const double mitad = L / 2.0;
    const CargaHasta sube = RampaAscendente(c.W2, mitad, x);
    R += sube.R;
    Mo += sube.Mo;
    if (x > mitad) {
      const CargaHasta baja = RampaDescendente(c.W2, mitad, x - mitad);
      R += baja.R;
      Mo += baja.Mo;
    }
  }

  if (c.W3 > 0.0) {
    // Without ramps the load is plain uniform; this branch also keeps the ramp formulas from
    // dividing by a zero La.
    if (c.La <= 0.0) {
      R += c.W3 * x;
      Mo += c.W3 * x * x / 2.0;
    } else {
      const CargaHasta sube = RampaAscendente(c.W3, c.La, x);
      R += sube.R;
      Mo += sube.Mo;
      if (x > c.La) {
        // Plateau length up to the section. With L = 10, La = 2, x = 9 and W3 = 1 it is 6, and R
        // sums 1 + 6 + 0.75 = 7.75.
        const double u = std::min(x, L - c.La) - c.La;
        if (u > 0.0) {
          R += c.W3 * u;
          Mo += c.W3 * u * (x - c.La - u / 2.0);
        }
      }
      if (x > L - c.La) {
        const CargaHasta baja = RampaDescendente(c.W3, c.La, x - (L - c.La));
        R += baja.R;
        Mo += baja.Mo;
      }
    }
  }

  return SeccionFinita({m.MuI + m.VuI * x - Mo, m.VuI - R});
}

// Same equilibrium as the beam version, but the load is the caller's uniform w and CargasViga is
// not consulted.
SolicitacionSeccion SolicitacionesSeccionLosa(int i, double x, double w) {
  const DatosFranjaT& f = DatosFranja;
  if (i < 1 || static_cast<size_t>(i) >= f.Miembros.size()) {
    throw std::out_of_range("SolicitacionesSeccionLosa: tramo inexistente");
  }
  if (!std::isfinite(x) || !std::isfinite(w)) throw ErrorCalculo(ErrorCalculo::ArgumentoNoValido);
  const MiembroFranja& m = f.Miembros[static_cast<size_t>(i)];
  return SeccionFinita({m.MuI + m.VuI * x - w * x * x / 2.0, m.VuI - w * x});
}

// Uses only its arguments and checks neither range nor overflow. A length that is not positive
// drops the slope, leaving wI uniform. With MuI = 0, VuI = 15, wI = 2, wJ = 8, L = 6 and x = 3, k
// is 1, M = 45 - 9 - 4.5 = 31.5 and V = 15 - 6 - 4.5 = 4.5.
SolicitacionSeccion SolicitacionesSeccionLineal(double MuI, double VuI, double wI, double wJ, double L, double x) {
  const double k = L > 0.0 ? (wJ - wI) / L : 0.0;
  return {MuI + VuI * x - wI * x * x / 2.0 - k * x * x * x / 6.0, VuI - wI * x - k * x * x / 2.0};
}

}  // namespace cimbra::FuerzasEmpotramiento
