/*
 * Supplies the shared arithmetic of the wall analyses: input checks, earth-pressure coefficients,
 * polygon properties, base pressures and the pass checks. Every function works on its arguments
 * alone and leaves the global wall records untouched. The pressures found by PresionesBajoBase
 * feed IntegrarPresion, which relies on their contact length and on which edge is loaded, and
 * ComprobacionesCaso picks the larger edge from the same record. Refusals come back as Spanish
 * text, with the numeric results left at zero.
 */
#include "walls/engine/DatosMuros.h"

#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "walls/engine/ValidacionMuros.h"

#include <algorithm>
#include <cmath>

namespace cimbra {

// Rounding comes before the comparison, so 1.496 counts as 1.50 and passes a limit of 1.5, while
// 1.494 fails. A factor that is infinite or not a number fails.
bool CumpleFactorSeguridad(double fs, double limite) {
  return std::isfinite(fs) && RoundVyr(fs, 2) >= limite;
}

// The conversion divides by ten before rounding: 20.04 tf/m² becomes 2.004, then 2.00 kgf/cm², and
// passes a Qadm of 2.0.
bool CumplePresion(double presion, double Qadm) {
  return std::isfinite(presion) && RoundVyr(TfM2AKgfCm2(presion), 2) <= Qadm;
}

ComprobacionesMuro ComprobacionesCaso(const ResultadosMuroT& r, bool sismico) {
  ComprobacionesMuro c;
  c.FSDzl = sismico ? r.FSDzlS : r.FSDzl;
  c.FSVol = sismico ? r.FSVolS : r.FSVol;
  c.Limite = sismico ? LimiteFSSismico : LimiteFSEstatico;
  c.EmpujaDeslizamiento = (sismico ? r.FzaDS : r.FzaD) > 0.0;
  c.EmpujaVolcamiento = (sismico ? r.MVolcS : r.MVolc) > 0.0;
  // Points into `r` instead of copying, so the returned checks must not outlive the results they
  // were taken from.
  c.Presiones = sismico ? &r.PresionesS : &r.Presiones;
  c.PuntoMayor = c.Presiones->MayorEnTalon() ? 2 : 1;
  c.PresionMayor = c.Presiones->Mayor();
  return c;
}

// Nombre and Titulo are emptied along with the dimensions, unlike the gravity reset, which carries
// its title across.
void InicializarMuroCantilever(DatosMuroCantileverT& muro) {
  const DatosMuroCantileverT inicial;
  muro = inicial;
}

void InicializarMuroGravedad(DatosMuroGravedadT& muro) {
  const QString titulo = muro.Titulo;
  muro = DatosMuroGravedadT{};
  muro.Titulo = titulo;
}

// Zeroes just the listed values and both pressure records; the section geometry, MVolc, MEstb,
// FzaD, FzaE and the stem design keep what they held.
void LimpiarResultadosMuro(ResultadosMuroT& r) {
  for (double* campo : {&r.Ka, &r.KP, &r.EaX, &r.EaY, &r.LaY, &r.Ews, &r.Lws, &r.PesoMuro, &r.Bloque1, &r.Lax1,
                        &r.Bloque2, &r.Lax2, &r.Bloque3, &r.Lax3, &r.FSVol, &r.FSDzl, &r.GMax, &r.GMin, &r.FSMuro,
                        &r.DeltaEa, &r.Lys, &r.MVolcS, &r.MEstbS, &r.FSVolS, &r.FzaDS, &r.FzaES, &r.FSDzlS, &r.GMaxS,
                        &r.GMinS, &r.FzaRoce, &r.FSobreCarga, &r.FzaRoceS, &r.EP, &r.PesoTierra})
    *campo = 0.0;
  r.Presiones = r.PresionesS = {};
}

PropiedadesSeccion PropiedadesPoligono(const std::vector<VerticeMuro>& v) {
  PropiedadesSeccion p;
  const size_t n = v.size();
  double S1 = 0, Sx = 0, Sy = 0, Sxx = 0, Syy = 0;
  for (size_t i = 0; i < n; ++i) {
    const VerticeMuro& a = v[i];
    // The modulo joins the last vertex to the first. An empty list never enters the loop, so there
    // is no division by zero.
    const VerticeMuro& b = v[(i + 1) % n];
    const double cruz = a.x * b.Y - b.x * a.Y;
    S1 += (a.x - b.x) * (a.Y + b.Y);
    Sx += (a.x * a.x + a.x * b.x + b.x * b.x) * (b.Y - a.Y);
    Sy += (a.x - b.x) * (a.Y * a.Y + a.Y * b.Y + b.Y * b.Y);
    Sxx += (a.Y * a.Y + a.Y * b.Y + b.Y * b.Y) * cruz;
    Syy += (a.x * a.x + a.x * b.x + b.x * b.x) * cruz;
  }
  const double a = S1 / 2.0;
  p.Area = a;
  // Every sum changes sign with the direction of travel, so the ratios and the moments taken with
  // |a| are those of the figure either way.
  if (a != 0.0 && std::isfinite(a)) {
    const double signo = a > 0.0 ? 1.0 : -1.0, area = std::fabs(a);
    p.XG = Sx / (6.0 * a);
    p.YG = Sy / (6.0 * a);
    // Sxx / 12 is the moment about the origin's axis, and the parallel-axis term moves it to the
    // centroid. A rectangle 2 wide and 1 high standing on the origin gives 2/3 - 0.25 · 2 = 1/6.
    p.Ixx = signo * Sxx / 12.0 - p.YG * p.YG * area;
    p.Iyy = signo * Syy / 12.0 - p.XG * p.XG * area;
    const double suma = (p.Ixx + p.Iyy) / area;
    p.RadioGiro = suma > 0.0 ? std::sqrt(suma) : 0.0;
  }
  return p;
}

PropiedadesParte PropiedadesCuadrilatero(double t, double y, double D) {
  // Listed counter-clockwise so that the area comes out positive, with the vertical back at x = t.
  // For t = 0.4, D = 0.2 and y = 3 the area is 0.9; a section of no height returns zeros.
  const PropiedadesSeccion s = PropiedadesPoligono({{0.0, 0.0}, {t, 0.0}, {t, y}, {t - D, y}});
  if (!(s.Area > 0.0)) return {};
  return {s.Area, s.XG, s.YG};
}

double CoeficienteRankine(double phi, double beta) {
  const double cb = std::cos(beta);
  const double cp = std::cos(phi);
  // The clamp absorbs rounding when beta equals phi, where the root is zero and the coefficient
  // becomes cos(beta). Level backfill at 30° gives r = 0.5 and 0.5 / 1.5 = 1/3.
  const double r = std::sqrt(std::max(0.0, cb * cb - cp * cp));
  return cb * (cb - r) / (cb + r);
}

double CoeficienteCohesion(double Ka, double cohesion, double gamma, double altura) {
  // Leaving early keeps a cohesionless backfill from dividing by a zero height or weight.
  if (cohesion == 0.0) return Ka;
  const double k = Ka - 2.0 * cohesion * std::sqrt(Ka) / (gamma * altura);
  return k > 0.0 ? k : 0.0;
}

CoeficienteSismico CoeficienteMononobeOkabe(double phi, double beta, double delta, double theta) {
  CoeficienteSismico c;
  // About 1.5708 rad, a right angle: the vertical back.
  const double psi = 282.74333886 / 180.0;
  const double libre = phi - beta - theta;
  // A negative angle here would put a negative sine under the root below; exactly zero is accepted
  // and makes the root zero.
  if (libre < 0.0) {
    c.Mensaje = QStringLiteral(
        "El caso sísmico no tiene equilibrio: el ángulo de fricción del relleno es menor que la suma de la "
        "inclinación del relleno y el ángulo sísmico (φ − β − θ < 0). Reduzca Ao o la inclinación del relleno.");
    return c;
  }
  const double s1 = std::sin(psi - delta - theta);
  const double s2 = std::sin(psi + beta);
  // Both sines are divisors under the root, and s1 also divides Kae.
  if (!(s1 > 0.0) || !(s2 > 0.0)) {
    c.Mensaje = QStringLiteral("El coeficiente sísmico de empuje no puede calcularse con estos ángulos.");
    return c;
  }
  const double raiz = std::sqrt(std::sin(delta + phi) * std::sin(libre) / (s1 * s2));
  const double sp = std::sin(psi);
  const double num = std::sin(psi + phi - theta);
  // With beta, delta and theta at zero and phi at 30°, the root is 0.5 and Kae = 0.75 / 2.25 =
  // 1/3, the Rankine value.
  c.Kae = num * num / (sp * sp * std::cos(theta) * s1 * (1.0 + raiz) * (1.0 + raiz));
  return c;
}

PresionesBase PresionesBajoBase(double N, double momentoNeto, double L) {
  PresionesBase p;
  // Written as negated comparisons so that a value that is not a number is refused too.
  if (!(N > 0.0) || !(L > 0.0)) {
    p.Mensaje = QStringLiteral("La carga vertical sobre la base es nula o negativa: no hay presiones de contacto.");
    return p;
  }
  const double X = momentoNeto / N;  // resultant from the toe
  if (!(X > 0.0) || !(X < L)) {
    p.Mensaje = QStringLiteral("La resultante cae fuera de la base: el muro se vuelca (e ≥ L/2).");
    return p;
  }
  const double e = L / 2.0 - X;
  // N = 12, L = 3 and a moment of 15 give X = 1.25 and e = 0.25, within 0.5: 6 at the toe and 2 at
  // the heel.
  if (std::fabs(e) <= L / 6.0) {
    p.Toe = N / L * (1.0 + 6.0 * e / L);
    p.Talon = N / L * (1.0 - 6.0 * e / L);
    p.GMax = p.Toe;
    p.GMin = p.Talon;
    p.Contacto = L;
  } else if (e > 0.0) {
    // The triangle's centroid must lie under the resultant, hence three times X. N = 12 with X =
    // 0.8 gives 2.4 of contact and 10 at the toe. Talon stays zero, which is how later code knows
    // the loaded edge.
    p.Contacto = 3.0 * X;
    p.Toe = 2.0 * N / p.Contacto;
    p.GMax = p.Toe;
  } else {
    p.Contacto = 3.0 * (L - X);
    p.Talon = 2.0 * N / p.Contacto;
    p.GMax = p.Talon;
  }
  return p;
}

CargaPresion IntegrarPresion(const PresionesBase& p, double L, double desde, double hasta, double punto) {
  // The pressure is linear between the ends of the contact length and zero outside it.
  double x0 = 0.0, x1 = L, p0 = p.Toe, p1 = p.Talon;
  // Partial contact moves the zero-pressure end to where contact stops. A refused record, all
  // zeros, collapses x0 onto x1 and yields no load below.
  if (p.Contacto < L) {
    if (p.Toe > 0.0) {
      x1 = p.Contacto;
      p1 = 0.0;
    } else {
      x0 = L - p.Contacto;
      p0 = 0.0;
    }
  }
  // The requested stretch is clipped to the contact, so one lying wholly off it returns zero force
  // and moment.
  const double s = std::max(desde, x0);
  const double t = std::min(hasta, x1);
  CargaPresion c;
  if (!(t > s) || !(x1 > x0)) return c;
  const auto presion = [&](double x) { return p0 + (p1 - p0) * (x - x0) / (x1 - x0); };
  const double ps = presion(s), pt = presion(t);
  c.Fuerza = (ps + pt) / 2.0 * (t - s);
  // Moment of the trapezoid: the rectangle ps and the triangle (pt - ps).
  const double m1 = ps * (t - s) * ((s + t) / 2.0 - punto);
  // The triangle's arm reaches two thirds of the way from s to t. With 10 at the toe, 2.4 of
  // contact and a stretch from 0 to 0.6 about 0.6, the moment is -1.8 + 0.15 = -1.65.
  const double m2 = (pt - ps) * (t - s) / 2.0 * (s + 2.0 * (t - s) / 3.0 - punto);
  c.Momento = m1 + m2;
  return c;
}

// Returns the first refusal found, or an empty text when all the data pass. Names are read as
// Latin-1.
QString ValidarDatosMuro(std::initializer_list<std::pair<const char*, double>> valores, double AnguloFT,
                         double AnguloFB, double AnguloIT, double Ao) {
  for (const auto& [nombre, valor] : valores)
    if (!std::isfinite(valor) || valor < 0.0 || valor > MaximoCajaReal)
      return QStringLiteral("El valor de %1 no es válido: debe ser un número entre 0 y %2.")
          .arg(QString::fromLatin1(nombre), QString::number(MaximoCajaReal, 'f', 0));
  const auto angulo = [](double a) { return std::isfinite(a) && a >= 0.0 && a <= 50.0; };
  if (!angulo(AnguloFT) || !angulo(AnguloFB))
    return QStringLiteral("Los ángulos de fricción deben estar entre 0 y 50 grados.");
  if (!std::isfinite(AnguloIT) || AnguloIT < 0.0)
    return QStringLiteral("La inclinación del relleno debe ser un número no negativo.");
  // CoeficienteRankine needs this order of angles; it also caps the slope at 50°, since the
  // friction angle was checked first.
  if (AnguloIT > AnguloFT)
    return QStringLiteral("La inclinación del relleno no puede ser mayor que su ángulo de fricción.");
  if (!std::isfinite(Ao) || Ao < 0.0 || Ao > 10.0)
    return QStringLiteral("El coeficiente Ao debe estar entre 0 y 10.");
  return {};
}

// One infinite or undefined number among these values or in any stem section is enough to return
// false.
bool ResultadosMuroFinitos(const ResultadosMuroT& r) {
  for (double v : {r.XG, r.YG, r.Area, r.Ka, r.KP, r.EaX, r.EaY, r.LaY, r.Ews, r.Lws, r.PesoMuro, r.Bloque1,
                   r.Lax1, r.Bloque2, r.Lax2, r.Bloque3, r.Lax3, r.FSVol, r.FSDzl, r.GMax, r.GMin, r.FSMuro,
                   r.DeltaEa, r.Lys, r.MVolc, r.MEstb, r.MVolcS, r.MEstbS, r.FSVolS, r.FzaE, r.FzaD, r.FzaDS,
                   r.FzaES, r.FSDzlS, r.GMaxS, r.GMinS, r.FSobreCarga, r.FzaRoce, r.FzaRoceS, r.EP, r.EP1, r.EP2,
                   r.EP_1, r.EP_2, r.LEP1, r.LEP2, r.L, r.VSup, r.MSup, r.AsSup, r.VInf, r.MInf, r.AsInf, r.VC,
                   r.AsMin, r.DentellonAs, r.XGT, r.YGT, r.AreaT, r.PesoTierra, r.HMuro, r.HTalud})
    if (!std::isfinite(v)) return false;
  for (const SeccionPantalla& s : r.SeccionesPantalla)
    for (double v : {s.x, s.v, s.M, s.AsF, s.AsMin, s.VC})
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace cimbra
