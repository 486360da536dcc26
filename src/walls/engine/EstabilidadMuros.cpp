/*
 * Turns a wall's loads into safety factors, in the order the data flows: the thrust is computed
 * first, the static and seismic checks both take it as input, and the last step copies everything
 * into the results record. The functions keep no state of their own. Angles reach the
 * trigonometric calls unconverted, so callers must pass radians.
 */
#include "walls/engine/EstabilidadMuros.h"

#include <algorithm>
#include <cmath>

namespace cimbra {

double RadianesMuro(double grados) { return grados * 3.141592654 / 180.0; }

EmpujeMuro EmpujeActivoMuro(double phi, double beta, double peso, double cohesion, double sobrecarga, double Hp) {
  EmpujeMuro e;
  e.Hp = Hp;
  e.Ka = CoeficienteRankine(phi, beta);
  e.Kac = CoeficienteCohesion(e.Ka, cohesion, peso, Hp);
  const double Ea = 0.5 * peso * Hp * Hp * e.Kac;
  e.EaX = Ea * std::cos(beta);
  e.EaY = Ea * std::sin(beta);
  // The unit weight cancels, leaving sobrecarga·Hp·Kac: 1.0 over 3 m with Kac 0.3 gives 0.9. It
  // must still be nonzero.
  e.Ews = peso * (sobrecarga / peso) * Hp * e.Kac;
  return e;
}

double RoceBase(double delta, double N, double cohesionBase, double L) {
  return std::tan(delta) * N + cohesionBase / 2.0 * L;
}

EstabilidadMuro EstabilidadEstatica(const EmpujeMuro& e, double N, double MEstb, double MVolc, double delta,
                                    double cohesionBase, double L, double EP) {
  EstabilidadMuro est;
  est.MEstb = MEstb;
  est.MVolc = MVolc;
  // Zero here means that nothing overturns the wall, not that it fails; FSDzl follows the same
  // convention.
  est.FSVol = MVolc > 0.0 ? MEstb / MVolc : 0.0;
  est.FzaRoce = RoceBase(delta, N, cohesionBase, L);
  est.FzaE = est.FzaRoce + EP;
  // Only horizontal forces drive sliding; any effect of EaY must already be in N and MEstb.
  est.FzaD = e.Ews + e.EaX;
  est.FSDzl = est.FzaD > 0.0 ? est.FzaE / est.FzaD : 0.0;
  est.Presiones = PresionesBajoBase(N, MEstb - MVolc, L);
  return est;
}

SismoMuro EstabilidadSismica(const EmpujeMuro& e, const DatosSismoMuro& d) {
  SismoMuro s;
  s.kh = d.Ao * 0.5;
  s.kv = 0.7 * s.kh;
  // Written negated so that a NaN is refused too. Ao = 0.4 gives kh = 0.2, kv = 0.14 and passes.
  if (!(1.0 - s.kv > 0.0)) {
    s.Mensaje = QStringLiteral("El coeficiente sísmico Ao es demasiado grande (kv ≥ 1).");
    return s;
  }
  const double theta = std::atan(s.kh / (1.0 - s.kv));
  s.FSMuro = s.kh * d.PesoMuro;
  const CoeficienteSismico mo = CoeficienteMononobeOkabe(d.phi, d.beta, d.delta, theta);
  // On refusal the later fields stay zero, so callers must check Mensaje before reading the
  // factors.
  if (!mo.Mensaje.isEmpty()) {
    s.Mensaje = mo.Mensaje;
    return s;
  }
  const double Hp = e.Hp;
  // Clamped so that the seismic case never reduces the static thrust.
  s.DKae = std::max(0.0, mo.Kae - e.Ka);
  s.DeltaEa = 0.5 * d.peso * Hp * Hp * s.DKae * (1.0 - s.kv);
  s.Lys = 2.0 / 3.0 * Hp;
  // Lever arms are Hp/3 for the static thrust, the centroid for inertia and 2Hp/3 for the
  // increment; Ews takes no part.
  s.MVolcS = Hp * e.EaX / 3.0 + d.alturaCG * s.FSMuro + s.Lys * s.DeltaEa;
  s.MEstbS = d.MEstbS;
  s.FSVolS = s.MVolcS > 0.0 ? s.MEstbS / s.MVolcS : 0.0;
  s.Ns = d.Ns;
  s.FzaRoceS = RoceBase(d.delta, d.Ns, d.cohesionBase, d.L);
  s.FzaES = s.FzaRoceS + d.EP;
  s.FzaDS = s.DeltaEa + e.EaX + s.FSMuro;
  s.FSDzlS = s.FzaDS > 0.0 ? s.FzaES / s.FzaDS : 0.0;
  return s;
}

void GuardarEstabilidadMuro(ResultadosMuroT& r, const PropiedadesSeccion& sec, double PesoMuro, double L,
                            const EmpujeMuro& e, const EstabilidadMuro& est, const SismoMuro& s,
                            const PresionesBase& ps) {
  // Must come first, or it would erase the values written below.
  LimpiarResultadosMuro(r);
  r.Area = sec.Area;
  r.XG = sec.XG;
  r.YG = sec.YG;
  r.PesoMuro = PesoMuro;
  r.L = L;
  r.Ka = e.Ka;
  r.EaX = e.EaX;
  r.EaY = e.EaY;
  r.LaY = e.Hp / 3.0;
  r.Ews = e.Ews;
  r.MVolc = est.MVolc;
  r.MEstb = est.MEstb;
  r.FSVol = est.FSVol;
  r.FzaRoce = est.FzaRoce;
  r.FzaE = est.FzaE;
  r.FzaD = est.FzaD;
  r.FSDzl = est.FSDzl;
  r.GMax = est.Presiones.GMax;
  r.GMin = est.Presiones.GMin;
  r.FSMuro = s.FSMuro;
  r.DeltaEa = s.DeltaEa;
  r.Lys = s.Lys;
  r.MVolcS = s.MVolcS;
  r.MEstbS = s.MEstbS;
  r.FSVolS = s.FSVolS;
  r.FzaRoceS = s.FzaRoceS;
  r.FzaES = s.FzaES;
  r.FzaDS = s.FzaDS;
  r.FSDzlS = s.FSDzlS;
  r.GMaxS = ps.GMax;
  r.GMinS = ps.GMin;
  r.Presiones = est.Presiones;
  r.PresionesS = ps;
}

}  // namespace cimbra
