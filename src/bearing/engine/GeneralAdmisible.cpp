/*
 * Computes bearing capacities: footings after Terzaghi, Meyerhof and Hansen, piles after
 * Caquot-Kerisel, and footings on sand from blow counts. The four Calcular functions share one
 * pattern: check the input, where the first message found wins, work out the factors, add up the
 * terms, and refuse a result that is not finite. A caller must look at error.mensaje before using
 * the numbers, since a refused result can be partly filled. For sand, TablaCorreccionArena
 * corrects the field counts, while ResultadosArena tries widths with Tabla1 until one carries the
 * load. Lengths are in m, loads in tf and stresses in tf/m2 unless converted.
 */
#include "bearing/engine/GeneralAdmisible.h"

#include <cmath>

#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

constexpr double kPi = PiAdmisible;
constexpr double kE = EAdmisible;
constexpr double k45 = 141.37166943 / 180.0;       // 45 degrees in radians, the program's literal
// Three quarters of pi, for the exponent of Terzaghi's Nq.
constexpr double k3PiSobre4 = 2.3561944905;

double Rad(double grados) { return grados * kPi / 180.0; }
double Grados(double rad) { return rad * 180.0 / kPi; }

// An empty text means accepted, here and in the other Revisar helpers; that lets the callers chain
// them with e.isEmpty(). The finite test comes first because NaN would pass both comparisons.
QString RevisarAngulo(double angulo) {
  if (!std::isfinite(angulo) || angulo < 0.0 || angulo > AnguloFriccionMaximo)
    return QStringLiteral("¡El Angulo de Fricción debe estar entre 0 y 50 grados!");
  return {};
}

// Terzaghi and Meyerhof take any friction angle short of 90 degrees (Kpγ runs on past 50): at
// 90 the tangent is infinite, and past it the factors would come out finite but meaningless.
QString RevisarAnguloBajo90(double angulo) {
  if (!std::isfinite(angulo) || angulo < 0.0 || angulo >= 90.0)
    return QStringLiteral("¡El Angulo de Fricción debe ser mayor o igual a 0 y menor que 90 grados!");
  return {};
}

// Zero is refused too: the values checked here serve as divisors or as dimensions.
QString RevisarPositivo(double valor, const QString& mensaje) {
  if (!std::isfinite(valor) || valor <= 0.0) return mensaje;
  return {};
}

QString RevisarNoNegativo(double valor, const QString& mensaje) {
  if (!std::isfinite(valor) || valor < 0.0) return mensaje;
  return {};
}

// Overburden at the base and the water-table factor of the unit-weight term.
void Sobrecarga(double df, double gamma, bool freatico, double z, double& sigma, double& kw) {
  // Below the water table the soil counts with its weight less 1 tf/m3, that of water. With df =
  // 2, gamma = 1.8 and z = 1, sigma is 1 x 0.8 + 1 x 1.8 = 2.6 instead of 3.6. The factor kw drops
  // to 0.5 whenever freatico is set, whatever z is.
  sigma = df * gamma;
  kw = 1.0;
  if (freatico) {
    kw = 0.5;
    if (df > z) sigma = (df - z) * (gamma - 1.0) + z * gamma;
  }
}

// One infinity or NaN among the values is enough for false.
template <typename... T>
bool TodosFinitos(T... v) {
  return (std::isfinite(v) && ...);
}

// For input that passes its own checks, yet overflows or turns into NaN on the way.
const QString kSinResultado =
    QStringLiteral("¡Los datos dan un resultado que no se puede calcular! Revise los datos.");

}  // namespace

// ---------------------------------------------------------------- Terzaghi

double CoeficienteKpg(double anguloF) {
  // One value for every 5 degrees, from 0 to 50: tabla[i] belongs to 5i degrees.
  static constexpr double tabla[] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};
  // The band is chosen on the angle rounded to one decimal, halves to even.
  const double fr = RedondearPar(anguloF, 1);
  if (!(fr >= 0.0)) return 0.0;  // negative or no number: no band
  int alto;  // index of the band's upper table angle
  // The first and last bands are open. An angle above 50 continues the line from 45 to 50, so 55
  // gives 800 + 5 x 502 / 5 = 1302.
  if (fr <= 5.0) {
    alto = 1;
  } else if (fr >= 45.0) {
    alto = 10;
  } else {
    // [5.1, 9.9] -> 10, [10, 14.9] -> 15, ...
    alto = static_cast<int>(std::floor(fr / 5.0 + 1e-9)) + 1;
    if (alto > 10) alto = 10;
  }
  const double hi = 5.0 * alto;
  const double kHi = tabla[alto];
  const double kLo = tabla[alto - 1];
  // Interpolates downwards from the upper angle, with the angle as given and not the rounded one.
  // For 32 degrees: 82 - 3 x (82 - 52) / 5 = 64.
  return kHi - (hi - anguloF) * (kHi - kLo) / 5.0;
}

// Finds the factors once, then fills 13 rows in which only the width changes. Sk1 holds the
// cohesion and overburden terms, which do not depend on the width.
ResultadoTerzaghi CalcularTerzaghi(const ParametrosTerzaghiT& p) {
  ResultadoTerzaghi r;
  QString e = RevisarAnguloBajo90(p.AnguloF);
  if (e.isEmpty()) e = RevisarPositivo(p.FS, QStringLiteral("¡Debe entrar el Factor de Seguridad!"));
  if (e.isEmpty()) e = RevisarNoNegativo(p.Df, QStringLiteral("¡La Profundidad Df no puede ser negativa!"));
  if (e.isEmpty() && !TodosFinitos(p.Cohesion, p.PesoUnt, p.Z)) e = kSinResultado;
  if (!e.isEmpty()) {
    r.error.mensaje = e;
    return r;
  }
  const bool local = p.Falla == 1;
  const double phi = Rad(p.AnguloF);
  // Local shear works with two thirds of the tangent, not of the angle: 30 degrees become about
  // 21.05. The table of CoeficienteKpg wants degrees, hence the conversion back.
  const double phiReducido = std::atan(2.0 / 3.0 * std::tan(phi));
  const double a = local ? phiReducido : phi;
  const double anguloTabla = local ? Grados(phiReducido) : p.AnguloF;

  // At 0 degrees NC would divide by tan 0, so the limit values are set directly.
  if (p.AnguloF <= 0.0) {
    r.Nq = 1.0;
    r.NC = 5.7;
    r.Ng = 0.0;
  } else {
    // For 30 degrees under general shear x is about 3.351, Nq 22.46 and NC 37.16. With 52 from the
    // table, Ng is 0.2887 x (52 / 0.75 - 1) = 19.73.
    const double x = std::pow(kE, (k3PiSobre4 - a / 2.0) * std::tan(a));
    const double c = std::cos(k45 + a / 2.0);
    r.Nq = x * x / (2.0 * c * c);
    r.NC = (r.Nq - 1.0) / std::tan(a);
    const double ca = std::cos(a);
    r.Ng = (std::tan(a) / 2.0) * (CoeficienteKpg(anguloTabla) / (ca * ca) - 1.0);
  }

  // Shape factors of the cohesion and unit-weight terms; any option other than 1 or 2 takes the
  // pair 1.3 and 0.8.
  switch (p.Opcion) {
    case 1: r.Sc = 1.3; r.Sg = 0.6; break;
    case 2: r.Sc = 1.0; r.Sg = 1.0; break;
    default: r.Sc = 1.3; r.Sg = 0.8; break;
  }
  Sobrecarga(p.Df, p.PesoUnt, p.NivelFratico != 0, p.Z, r.Esfuerzo, r.Factorkw);
  // The cohesion falls to two thirds under local shear, in step with the tangent of the angle.
  r.CohesionCorregida = local ? 2.0 / 3.0 * p.Cohesion : p.Cohesion;
  r.Sk1 = r.Sc * r.CohesionCorregida * r.NC + r.Esfuerzo * r.Nq;

  for (int n = 1; n <= 13; ++n) {
    FilaTerzaghi& f = r.filas[static_cast<size_t>(n - 1)];
    // Widths run from 1.00 to 4.00 m in steps of 0.25.
    f.B = 1.0 + 0.25 * (n - 1);
    f.Qult = r.Sk1 + 0.5 * p.PesoUnt * f.B * r.Sg * r.Ng * r.Factorkw;
    f.Qult1 = TfM2AKgfCm2(f.Qult);
    f.Qadm = TfM2AKgfCm2(f.Qult) / p.FS;
    // Stops at the first row that overflows; the rows after it keep their defaults.
    if (!TodosFinitos(f.Qult, f.Qult1, f.Qadm)) {
      r.error.mensaje = kSinResultado;
      return r;
    }
  }
  // The rows can be finite while a factor shown beside them is not, so the factors get their own
  // test.
  if (!TodosFinitos(r.Sc, r.Sg, r.Nq, r.NC, r.Ng, r.Esfuerzo, r.Factorkw, r.Sk1, r.CohesionCorregida))
    r.error.mensaje = kSinResultado;
  return r;
}

// ---------------------------------------------------------------- Meyerhof

ResultadoMeyerhof CalcularMeyerhof(const ParametrosMeyerhofT& p) {
  ResultadoMeyerhof r;
  QString e = RevisarPositivo(p.B, QStringLiteral("¡Debe entrar el Ancho de la Zapata B!"));
  if (e.isEmpty()) e = RevisarPositivo(p.L, QStringLiteral("¡Debe entrar el Largo de la Zapata L!"));
  if (e.isEmpty()) e = RevisarPositivo(p.FS, QStringLiteral("¡Debe entrar el Factor de Seguridad!"));
  if (e.isEmpty()) e = RevisarAnguloBajo90(p.AnguloF);
  const bool local = p.Falla == 1;
  const double phi = Rad(p.AnguloF);
  const double a = local ? std::atan(2.0 / 3.0 * std::tan(phi)) : phi;
  // Nγ takes tan(1.4 a) of the working angle a: infinite at 1.4 a = 90 degrees and negative
  // beyond, a negative capacity. Under local shear a = atan(2/3 tan Φ) reaches that only
  // at Φ = 72.20 degrees.
  if (e.isEmpty() && 1.4 * a >= kPi / 2.0)
    e = local ? QStringLiteral("¡En falla local el Angulo de Fricción debe ser menor que 72.20 grados: más allá "
                               "el factor Nγ = (Nq - 1) tan(1.4 a), con a = atan(2/3 tan Φ), resulta negativo!")
              : QStringLiteral("¡El Angulo de Fricción debe ser menor que 64.29 grados: más allá el factor N"
                               "γ = (Nq - 1) tan(1.4 Φ) resulta negativo!");
  if (e.isEmpty()) e = RevisarNoNegativo(p.Df, QStringLiteral("¡La Profundidad Df no puede ser negativa!"));
  if (e.isEmpty() && (!std::isfinite(p.AnguloI) || p.AnguloI < 0.0 || p.AnguloI >= 90.0))
    e = QStringLiteral("¡El Angulo de Inclinación de la Carga debe estar entre 0 y 90 grados!");
  // Past the friction angle the inclination factor of the unit-weight term would rise again:
  // such a load slides, it gets no bearing capacity. With no friction the unit-weight term
  // drops out (ig = 0) and the cohesion carries the inclined load.
  if (e.isEmpty() && p.AnguloF > 0.0 && p.AnguloI > p.AnguloF)
    e = QStringLiteral("¡La Inclinación de la Carga es mayor que el Angulo de Fricción: "
                       "la zapata desliza y no tiene capacidad de carga!");
  if (!e.isEmpty()) {
    r.error.mensaje = e;
    return r;
  }
  const double t = std::tan(k45 + a / 2.0);
  // The square of tan(45 + a/2). For a = 30 degrees it is 3, which gives Nq = 18.40, NC = 30.14
  // and Ng = 15.67.
  const double nPhi = t * t;
  r.Nq = std::pow(kE, kPi * std::tan(a)) * nPhi;
  // The typed angle decides the case: at 0 the quotient would be 0/0, and 5.14 is its place-holder
  // limit for a frictionless soil.
  r.NC = p.AnguloF > 0.0 ? (r.Nq - 1.0) / std::tan(a) : 5.14;
  r.Ng = (r.Nq - 1.0) * std::tan(1.4 * a);

  // Below 10 degrees of typed friction the shape and depth factors of the overburden and
  // unit-weight terms stay at 1; those of the cohesion term apply at any angle.
  const bool diez = p.AnguloF >= 10.0;
  r.Sc = 1.0 + 0.2 * nPhi * p.B / p.L;
  r.Sq = r.Sg = diez ? 1.0 + 0.1 * nPhi * p.B / p.L : 1.0;
  r.DC = 1.0 + 0.2 * std::sqrt(nPhi) * p.Df / p.B;
  r.Dq = r.Dg = diez ? 1.0 + 0.1 * std::sqrt(nPhi) * p.Df / p.B : 1.0;

  const double i = p.AnguloI;
  // A load inclined 18 degrees leaves (1 - 0.2) squared = 0.64 of the cohesion and overburden
  // terms.
  r.Ic = r.Iq = (1.0 - i / 90.0) * (1.0 - i / 90.0);
  // Reaches 0 when the inclination equals the friction angle. The checks above keep it from
  // passing that point, where the square would grow again.
  r.ig = p.AnguloF > 0.0 ? (1.0 - i / p.AnguloF) * (1.0 - i / p.AnguloF) : 0.0;

  Sobrecarga(p.Df, p.PesoUnt, p.NivelFreatico != 0, p.Z, r.Esfuerzo, r.Kw);
  r.CohesionCorregida = local ? 2.0 / 3.0 * p.Cohesion : p.Cohesion;
  const double c = r.CohesionCorregida;
  r.inclinacion = p.AnguloI != 0.0;
  // Shape and inclination factors exclude each other: a vertical load takes Sc, Sq and Sg, an
  // inclined one Ic, Iq and ig in their place. The depth factors stay in both.
  if (!r.inclinacion)
    r.Qult = c * r.NC * r.Sc * r.DC + r.Esfuerzo * r.Nq * r.Sq * r.Dq +
             0.5 * p.PesoUnt * p.B * r.Ng * r.Sg * r.Dg * r.Kw;
  else
    r.Qult = c * r.NC * r.Ic * r.DC + r.Esfuerzo * r.Nq * r.Iq * r.Dq +
             0.5 * p.PesoUnt * p.B * r.Ng * r.ig * r.Dg * r.Kw;
  // The window shows Qult / FS and Qult / 10 / FS beside every factor.
  if (!TodosFinitos(r.Nq, r.NC, r.Ng, r.Sc, r.Sq, r.Sg, r.DC, r.Dq, r.Dg, r.Ic, r.Iq, r.ig, r.Esfuerzo, r.Kw, r.Qult,
                    r.CohesionCorregida, r.Qult / p.FS, TfM2AKgfCm2(r.Qult) / p.FS))
    r.error.mensaje = kSinResultado;
  return r;
}

// ---------------------------------------------------------------- Hansen

ResultadoHansen CalcularHansen(const ParametrosHansenT& p) {
  ResultadoHansen r;
  QString e = RevisarPositivo(p.B, QStringLiteral("¡Debe entrar el Ancho de la Base B!"));
  if (e.isEmpty()) e = RevisarPositivo(p.L, QStringLiteral("¡Debe entrar el Largo de la Base L!"));
  if (e.isEmpty())
    e = RevisarPositivo(p.FS, p.FS < 0.0 ? QStringLiteral("¡El Factor de Seguridad debe ser mayor que 0!")
                                         : QStringLiteral("¡Debe entrar el Factor de Seguridad!"));
  if (e.isEmpty()) e = RevisarAngulo(p.AnguloF);
  if (e.isEmpty()) e = RevisarNoNegativo(p.Df, QStringLiteral("¡La Profundidad Df no puede ser negativa!"));
  if (e.isEmpty() && (!TodosFinitos(p.AnguloI, p.AnguloB, p.AnguloT) || p.AnguloI < 0.0 ||
                      p.AnguloI >= 90.0 || p.AnguloB < 0.0 || p.AnguloB >= 90.0 ||
                      p.AnguloT < 0.0 || p.AnguloT >= 90.0))
    e = QStringLiteral("¡Los ángulos de inclinación deben estar entre 0 y 90 grados!");
  if (!e.isEmpty()) {
    r.error.mensaje = e;
    return r;
  }
  const bool local = p.Falla == 1;
  const double phiGrados = p.AnguloF;
  const double phi = Rad(phiGrados);
  // The reduced angle enters only Nq, NC and Ng; the other factors are taken from the typed angle.
  const double phiN = local ? std::atan(2.0 / 3.0 * std::tan(phi)) : phi;
  const double bl = p.B / p.L;
  const double eta = Rad(p.AnguloB);
  const double alfa = Rad(p.AnguloI);
  const bool friccion = phiGrados > 0.0;
  r.noDrenada = !friccion;

  if (friccion) {
    // For 30 degrees under general shear: Nq = 18.40, NC = 30.14 and Ng = 1.5 x 17.40 x 0.5774 =
    // 15.07.
    const double t = std::tan(kPi / 4.0 + phiN / 2.0);
    r.Nq = std::pow(kE, kPi * std::tan(phiN)) * t * t;
    r.NC = (r.Nq - 1.0) / std::tan(phiN);
    r.Ng = 1.5 * (r.Nq - 1.0) * std::tan(phiN);
  } else {
    r.Nq = 1.0;
    r.NC = 5.14;
    r.Ng = 0.0;
  }

  // The shape factors apply to a vertical load. Without friction Sc is the increment 0.2 B/L, with
  // no 1 in front, as the additive formula expects.
  if (p.AnguloI == 0.0) {
    r.Sc = friccion ? 1.0 + (r.Nq / r.NC) * bl : 0.2 * bl;
    r.Sq = 1.0 + bl * std::tan(phi);
    r.Sg = 1.0 - 0.4 * bl;
  } else {
    r.Sc = r.Sq = r.Sg = 1.0;
    if (!friccion) r.Sc = 0.2 * bl;
  }

  const double dfb = p.Df / p.B;
  // Above a ratio of 1 the arctangent in radians limits the gain from depth: Df/B = 2 gives k =
  // 1.107.
  r.k = dfb <= 1.0 ? dfb : std::atan(dfb);
  r.DC = friccion ? 1.0 + 0.4 * r.k : 0.4 * r.k;
  r.Dq = 1.0 + 2.0 * std::tan(phi) * std::pow(1.0 - std::sin(phi), 2.0) * r.k;
  r.Dg = 1.0;

  // Vertical and horizontal parts of the load v, whose inclination is measured from the vertical.
  const double vv = p.v * std::cos(alfa);
  const double h = p.v * std::sin(alfa);
  const double area = p.B * p.L;

  // A reduction factor driven to zero or below means the load or the slope takes away the
  // whole capacity; setting it to 1 would report the full capacity instead, so it is refused.
  const QString sinCapacidad = QStringLiteral(
      "¡Con esta inclinación la zapata no tiene capacidad de carga (un factor de reducción "
      "resulta cero o negativo)! Revise los datos.");

  // Neutral values for a vertical load or one of v = 0, where there is no horizontal part to
  // reduce anything.
  r.Ic = r.Iq = r.ig = 1.0;
  if (p.AnguloI > 0.0 && vv > 0.0) {
    if (friccion) {
      // The vertical load plus the base's cohesion turned into an equivalent load by the cotangent
      // of the angle. It divides below, so it must be positive.
      const double d = vv + area * p.Cohesion * (1.0 / std::tan(phi));
      if (!(d > 0.0)) {
        r.error.mensaje = sinCapacidad;
        return r;
      }
      // With v = 100, 10 degrees of inclination and no cohesion, h/d is 0.1763, so base1 is 0.912
      // and Iq its fifth power, 0.630. With AnguloB = 0, base3 is 0.877 and ig 0.518.
      const double base1 = 1.0 - 0.5 * h / d;
      const double base3 = p.AnguloB > 0.0 ? 1.0 - (0.7 - p.AnguloB / 450.0) * h / d : 1.0 - 0.7 * h / d;
      if (base1 <= 0.0 || base3 <= 0.0) {
        r.error.mensaje = sinCapacidad;
        return r;
      }
      r.Iq = std::pow(base1, 5.0);
      // Ic can fall below zero although Iq is positive, when Nq is small: at 10 degrees Nq is
      // 2.47, and Iq = 0.3 gives 0.3 - 0.7 / 1.47 = -0.18. Hence the separate test below.
      r.Ic = r.Iq - (1.0 - r.Iq) / (r.Nq - 1.0);
      r.ig = std::pow(base3, 5.0);
      if (r.Ic <= 0.0) {
        r.error.mensaje = sinCapacidad;
        return r;
      }
    } else {
      // The adhesion of the base divides in the next step, so without cohesion there is no factor
      // to compute.
      if (!(area * p.Cohesion > 0.0)) {
        r.error.mensaje = QStringLiteral(
            "¡Con Angulo de Fricción cero y carga inclinada debe entrar la Cohesión C!");
        return r;
      }
      const double u = 1.0 - h / (area * p.Cohesion);
      // Beyond the base's adhesion A·C nothing holds the footing sideways: it slides.
      if (u < 0.0) {
        r.error.mensaje = QStringLiteral(
            "¡La Carga Horizontal es mayor que la adherencia de la base (A·C): la zapata desliza "
            "y no tiene capacidad de carga!");
        return r;
      }
      // Here Ic is an amount to subtract: 0 without horizontal load, 0.146 when the load uses half
      // the adhesion, 0.5 when it uses all of it.
      r.Ic = 0.5 - 0.5 * std::sqrt(u);
      r.Iq = r.ig = 1.0;
    }
  }

  const double beta = p.AnguloT;
  if (friccion) {
    r.Gc = 1.0 - beta / 147.0;
    // The fifth power keeps the sign of its base, so a slope whose tangent passes 2, about 63.4
    // degrees, comes out negative and is refused below.
    r.Gq = r.Gg = std::pow(1.0 - 0.5 * std::tan(Rad(beta)), 5.0);
    r.Bc = 1.0 - p.AnguloB / 147.0;
    r.Bq = std::exp(-2.0 * eta * std::tan(phi));
    r.Bg = std::exp(-2.7 * eta * std::tan(phi));
    // With both angles under 90 degrees Gc and Bc stay above 0.38; Gq is the one that can fail.
    if (r.Gc <= 0.0 || r.Gq <= 0.0 || r.Bc <= 0.0) {
      r.error.mensaje = sinCapacidad;
      return r;
    }
  } else {
    // Without friction these two are increments to subtract, 0 for level ground and a level base.
    r.Gc = beta / 147.0;
    r.Gq = r.Gg = 1.0;
    r.Bc = p.AnguloB / 147.0;
    r.Bq = r.Bg = 1.0;
  }

  Sobrecarga(p.Df, p.PesoUnt, p.NivelFreatico != 0, p.Z, r.Esfuerzo, r.Kw);
  // The formulas take the cohesion as typed; the local-shear reduction is shown only on the
  // cohesion row, as the 3/4 C its caption names.
  const double cf = p.Cohesion;
  r.CohesionMostrada = local ? 0.75 * p.Cohesion : p.Cohesion;
  // The form without friction and with h = 0 leaves out Ic: it still holds the neutral 1 there,
  // and subtracting it would cancel the leading 1.
  if (friccion)
    r.Qult = cf * r.NC * r.Sc * r.Ic * r.DC * r.Gc * r.Bc +
             r.Esfuerzo * r.Nq * r.Sq * r.Iq * r.Dq * r.Gq * r.Bq +
             0.5 * p.PesoUnt * p.B * r.Ng * r.Sg * r.ig * r.Dg * r.Gg * r.Bg * r.Kw;
  else if (h == 0.0)
    r.Qult = 5.14 * cf * (1.0 + r.Sc + r.DC - r.Bc - r.Gc) + r.Esfuerzo;
  else
    r.Qult = 5.14 * cf * (1.0 + r.DC - r.Ic - r.Bc - r.Gc) + r.Esfuerzo;
  if (!TodosFinitos(r.Nq, r.NC, r.Ng, r.Sc, r.Sq, r.Sg, r.Ic, r.Iq, r.ig, r.DC, r.Dq, r.Dg, r.Gc, r.Gq, r.Gg, r.Bc,
                    r.Bq, r.Bg, r.Esfuerzo, r.Kw, r.Qult, r.CohesionMostrada, r.k, r.Qult / p.FS,
                    TfM2AKgfCm2(r.Qult) / p.FS))
    r.error.mensaje = kSinResultado;
  return r;
}

// ---------------------------------------------------------------- Caquot-Kerisel

ResultadoKerisel CalcularKerisel(const ParametrosKeriselT& p) {
  ResultadoKerisel r;
  QString e = RevisarPositivo(p.L, QStringLiteral("¡Debe entrar la Longitud del Pilote L!"));
  if (e.isEmpty()) e = RevisarPositivo(p.DB, QStringLiteral("¡Debe entrar el Diámetro en la Base DB!"));
  if (e.isEmpty()) e = RevisarPositivo(p.dl, QStringLiteral("¡Debe entrar el Diámetro a lo Largo DL!"));
  if (e.isEmpty()) e = RevisarPositivo(p.FS, QStringLiteral("¡Debe entrar el Factor de Seguridad!"));
  // The tip's angle has no lower limit (the tip cohesion term drops out at 0 and below); from
  // -90 down the tangent turns and the factors mean nothing.
  if (e.isEmpty() && (!std::isfinite(p.AnguloF) || p.AnguloF <= -90.0 || p.AnguloF > AnguloFriccionMaximo))
    e = QStringLiteral("¡El Angulo de Fricción en la Punta debe estar entre -90 y 50 grados!");
  // Must come before the loops, which index Estratos up to NEstratos.
  if (e.isEmpty() && (p.NEstratos < 0 || static_cast<size_t>(p.NEstratos) > p.Estratos.size()))
    e = QStringLiteral("¡El Número de Estratos no corresponde a la tabla de estratos!");
  for (int i = 0; e.isEmpty() && i < p.NEstratos; ++i) {
    const EstratoKerisel& s = p.Estratos[static_cast<size_t>(i)];
    e = RevisarAngulo(s.AnguloF);
    if (e.isEmpty() && (!TodosFinitos(s.Espesor, s.PesoUnt, s.Cohesion) || s.Espesor < 0.0))
      e = QStringLiteral("¡Revise los datos del estrato %1!").arg(i + 1);
  }
  if (!e.isEmpty()) {
    r.error.mensaje = e;
    return r;
  }
  const double phiB = Rad(p.AnguloF);
  // P1 and P4 act on the area of the base diameter DB; P2, P3 and P5 use the area of the shaft
  // diameter dl.
  const double ab = kPi * p.DB * p.DB / 4.0;
  const double as = kPi * p.dl * p.dl / 4.0;

  double h = 0, sPhi = 0, sGamma = 0, sC = 0;
  for (int i = 0; i < p.NEstratos; ++i) {
    const EstratoKerisel& s = p.Estratos[static_cast<size_t>(i)];
    // h is the depth of the stratum's bottom, and must grow before the water table is compared
    // with it. With strata of 2 and 3 m and Z = 4, the first keeps its weight and the second,
    // ending at 5, is submerged whole.
    h += s.Espesor;
    sPhi += s.AnguloF * s.Espesor;
    // A stratum whose bottom reaches the water table counts wholly submerged.
    const double g = (p.NivelFreatico != 0 && p.Z <= h) ? s.PesoUnt - 1.0 : s.PesoUnt;
    sGamma += g * s.Espesor;
    sC += s.Cohesion * s.Espesor;
  }
  double phiS = 0, gammaS = 0, cS = 0;
  // Averages weighted by thickness: 2 m at 20 degrees and 3 m at 30 give 26. With no strata the
  // averages stay 0, and so do P2, P3 and P5.
  if (h > 0.0) {
    phiS = Rad(sPhi / h);
    gammaS = sGamma / h;
    cS = sC / h;
  }

  const double t = std::tan(phiB / 2.0 + kPi / 4.0);
  const double kp = t * t;
  r.Ng = 0.192 * kp * (std::pow(kE, 4.55 * std::tan(phiB)) - 1.0);
  r.P1 = p.PesoUnt * (p.DB / 2.0) * r.Ng * ab;
  r.Nq = std::pow(kE, kPi * std::tan(phiB)) * kp;
  const double ts = std::tan(phiS);
  r.P2 = gammaS * p.L * r.Nq * (1.0 + 0.32 * ts * ts) * as;
  // ts is raised to 2/3, which gives NaN for a negative base; the range of 0 to 50 checked for
  // every stratum prevents that.
  r.P3 = (gammaS * p.L * p.L / p.dl) * ts *
         std::pow(kE, (19.0 / 30.0) * ts * (std::pow(ts, 2.0 / 3.0) + 4.0)) * as;
  // The cotangent is infinite at 0 degrees, so the term is left out there.
  r.P4 = phiB > 0.0 ? p.CohesionB * (1.0 / std::tan(phiB)) * (r.Nq - 1.0) * ab : 0.0;
  r.P5 = cS * (2.0 * p.L / p.dl) * (1.0 + std::sin(phiS)) * std::pow(kE, (kPi / 2.0 + phiS) * ts) * as;
  r.Pult = r.P1 + r.P2 + r.P3 + r.P4 + r.P5;
  r.PNeg = p.FNegativa * p.EspesorR * kPi * p.dl;
  // The safety factor divides only the ultimate load; the negative friction is subtracted in full.
  // The result is rounded to one decimal.
  r.Padm = RedondearPar(r.Pult / p.FS - r.PNeg, 1);
  if (!TodosFinitos(r.P1, r.P2, r.P3, r.P4, r.P5, r.Pult, r.PNeg, r.Padm, r.Ng, r.Nq)) r.error.mensaje = kSinResultado;
  return r;
}

// ---------------------------------------------------------------- Sand

QString ValidarGolpes(int golpes) {
  if (golpes <= 0) return QStringLiteral("¡El Número de Golpes debe ser mayor que cero!");
  if (golpes > 32767) return QStringLiteral("¡El Número de Golpes es demasiado grande!");
  return {};
}

// Works in two passes: first depth, stress and CN of each row, then the counts of each borehole
// down those rows. An empty table is also the answer for 0 intervals, so only error tells a
// refusal apart.
std::vector<FilaCorreccion> TablaCorreccionArena(const ParametrosArenaT& p, ErrorAdmisible* error) {
  std::vector<FilaCorreccion> filas;
  auto rechazar = [&](const QString& mensaje) {
    if (error) error->mensaje = mensaje;
    return std::vector<FilaCorreccion>{};
  };
  // Cleared first, so that a message from an earlier call does not pass for one of this call.
  if (error) error->mensaje.clear();
  auto enCaja = [](double x) { return std::isfinite(x) && x >= 0.0 && x <= MaximoCajaReal; };
  if (p.Perforaciones < 1 || p.Perforaciones > MaximoPerforaciones)
    return rechazar(QStringLiteral("¡El Número de Perforaciones debe estar entre 1 y %1!").arg(MaximoPerforaciones));
  if (p.NIntervalos < 0) return rechazar(QStringLiteral("¡El Número de Intervalos no puede ser negativo!"));
  if (p.NIntervalos > MaximoIntervalosArena)
    return rechazar(QStringLiteral("¡El Número de Intervalos no puede ser mayor que %1!").arg(MaximoIntervalosArena));
  if (!enCaja(p.LIntervalos) || !enCaja(p.PesoUnt) || !enCaja(p.CotaInicial) || !enCaja(p.Z))
    return rechazar(kSinResultado);
  const int n = p.NIntervalos;
  const int m = p.Perforaciones;
  filas.resize(static_cast<size_t>(n));
  // The interval starts at 0 and the level at CotaInicial: with 1 and steps of 0.75 the first row
  // has 0.75 and 1.75.
  double intervalo = 0.0, cota = p.CotaInicial;
  for (int i = 1; i <= n; ++i) {
    FilaCorreccion& f = filas[static_cast<size_t>(i - 1)];
    intervalo += p.LIntervalos;  // accumulated row by row
    cota += p.LIntervalos;
    f.Intervalo = intervalo;
    f.Cota = cota;
    f.Esfuerzo = p.PesoUnt * cota;
    if (p.NivelFreatico != 0 && cota > p.Z) f.Esfuerzo = (cota - p.Z) * (p.PesoUnt - 1.0) + p.Z * p.PesoUnt;
    // CN is log(20/s) / log 20 with s in kgf/cm2: 1 at s = 1, 0.769 at s = 2. At zero stress the
    // logarithm has no value, and CN is set to 0.
    f.CN = f.Esfuerzo > 0.0
               ? std::log(20.0 / TfM2AKgfCm2(f.Esfuerzo)) / std::log(10.0) / (std::log(20.0) / std::log(10.0))
               : 0.0;
    f.golpes.resize(static_cast<size_t>(m));
  }
  for (int k = 1; k <= m; ++k) {
    double suma = 0.0;
    for (int i = 1; i <= n; ++i) {
      FilaCorreccion& f = filas[static_cast<size_t>(i - 1)];
      double campo = 0.0;
      // Golpes is indexed from 1 for both borehole and interval, unlike the rows built here. A
      // count that is absent reads 0.
      if (static_cast<size_t>(k) < p.Golpes.size() && static_cast<size_t>(i) < p.Golpes[static_cast<size_t>(k)].size())
        campo = p.Golpes[static_cast<size_t>(k)][static_cast<size_t>(i)];
      const double corregido = RedondearPar(campo * f.CN, 0);
      suma += corregido;
      // Field count, corrected count and the mean of the corrected counts down to this depth:
      // corrected counts of 10 and 13 leave 11.5 in the second row.
      f.golpes[static_cast<size_t>(k - 1)] = {campo, corregido, i == 1 ? corregido : suma / i};
    }
  }
  // A denormal unit weight puts the stress at 0+ and CN at infinity; a huge one the other way.
  for (const FilaCorreccion& f : filas) {
    bool finitos = TodosFinitos(f.Intervalo, f.Cota, f.Esfuerzo, f.CN);
    for (const auto& g : f.golpes) finitos = finitos && TodosFinitos(g[0], g[1], g[2]);
    if (!finitos) return rechazar(kSinResultado);
  }
  return filas;
}

// Interpolates twice, first between the two blow counts around N and then between the curves for
// the ratio Df/B. Each curve is a straight rise of slope s up to width a, and level from there on.
PresionArena Tabla1(double B, int N, double Df) {
  struct Punto { double n, q, a1, a2, a3; };
  // Blow count, pressure of the level part, and the widths at which the rise ends for Df/B = 1,
  // 0.5 and 0.25.
  static constexpr Punto carta[] = {
      {5, 0.54, 0.36, 0.51, 0.67},  {10, 1.13, 0.50, 0.75, 0.98}, {15, 1.63, 0.60, 0.90, 1.15},
      {20, 2.17, 0.68, 1.00, 1.30}, {30, 3.25, 0.70, 1.20, 1.30}, {40, 4.38, 0.66, 0.92, 1.21},
      {50, 5.50, 0.44, 0.58, 0.72}};
  PresionArena r;
  if (N <= 0 || N > MaximoGolpes) {
    r.error.mensaje = QStringLiteral("¡El Número de Golpes debe estar entre 1 y 50: el ábaco "
                                     "de Peck-Hanson-Thornburn no da valores fuera de ese rango!");
    return r;
  }
  if (!(B > 0.0) || !std::isfinite(Df) || Df < 0.0) {
    r.error.mensaje = QStringLiteral("¡Revise el Ancho B y la Profundidad Df!");
    return r;
  }
  const double w = Df / B;
  int alto;
  // alto is the upper point of the band. Counts under 5 have no band of their own and extend the
  // line from 5 to 10 downwards.
  if (N <= 10) alto = 1;
  else if (N <= 15) alto = 2;
  else if (N <= 20) alto = 3;
  else if (N <= 30) alto = 4;
  else if (N <= 40) alto = 5;
  else alto = 6;
  const Punto& c = carta[alto - 1];
  const Punto& d = carta[alto];
  // Distance from the upper point as a share of the band: N = 12 gives (15 - 12) / 5 = 0.6, and
  // A[0] = 0.60 - 0.10 x 0.6 = 0.54.
  const double t = (d.n - N) / (d.n - c.n);
  const double ac[3] = {c.a1, c.a2, c.a3};
  const double ad[3] = {d.a1, d.a2, d.a3};
  double A[3], S[3];
  for (int j = 0; j < 3; ++j) {
    A[j] = ad[j] - (ad[j] - ac[j]) * t;
    S[j] = d.q / ad[j] - (d.q / ad[j] - c.q / ac[j]) * t;
  }
  double a, s;
  // Joins the curves for 1 and 0.5 from a ratio of 0.5 up, and those for 0.5 and 0.25 below it.
  // Ratios above 1 or under 0.25 extend the same lines. At w = 0.75 the result is the mean of the
  // two curves.
  if (w >= 0.5) {
    a = A[0] - (A[0] - A[1]) * (1.0 - w) / 0.5;
    s = S[0] - (S[0] - S[1]) * (1.0 - w) / 0.5;
  } else {
    a = A[1] - (A[1] - A[2]) * (0.5 - w) / 0.25;
    s = S[1] - (S[1] - S[2]) * (0.5 - w) / 0.25;
  }
  // Extrapolated beyond the chart the lines can cross zero: that is no allowable pressure,
  // and its absolute value would be a made-up one.
  if (!(a > 0.0) || !(s > 0.0)) {
    r.fueraDelAbaco = true;
    r.error.mensaje = QStringLiteral("¡La relación Df/B queda fuera del ábaco de "
                                     "Peck-Hanson-Thornburn! Revise la Profundidad Df.");
    return r;
  }
  // Up to width a the pressure grows with B; beyond it the pressure stays at s times a. The 10
  // turns kgf/cm2 into tf/m2.
  r.Qa = 10.0 * s * std::min(B, a);
  return r;
}

// Looks for the first square footing, from 1 m up in steps of 0.1, whose side exceeds the one its
// own allowable pressure requires. A zero load or count returns the default result without an
// error.
ResultadoArena ResultadosArena(double P, double Df, int N) {
  ResultadoArena r;
  if (P == 0.0 || N == 0) return r;
  if (!(P > 0.0)) {
    r.error.mensaje = QStringLiteral("¡Debe entrar la Carga de Servicio P (tf)!");
    return r;
  }
  double B = 1.0;
  double qa = 0.0;
  bool aceptado = false;
  // The search goes on past widths outside the chart, because a larger B lowers Df/B and may bring
  // it back in. Other errors come from N or Df, which no width changes, so they end it.
  for (; B <= 4.6; B += 0.1) {
    const PresionArena pa = Tabla1(B, N, Df);
    if (pa.fueraDelAbaco) continue;  // no allowable pressure at this width
    if (pa.error.hay()) {
      r.error = pa.error;
      return r;
    }
    qa = pa.Qa;
    // With P = 20, Df = 1 and N = 12, a side of 1.2 fails because 1.21 is needed, and 1.3 is the
    // first to pass.
    if (std::sqrt(P / qa) < B) {
      aceptado = true;
      break;
    }
  }
  r.cumple = aceptado;
  // When no width passes, cumple is false and the dimensions keep their defaults, without an error
  // message.
  if (aceptado) {
    r.B = B;
    r.DFB = Df / B;
    r.Qadm = qa;
    r.Area = B * B;
    r.Qact = P / (B * B);
  }
  return r;
}

}  // namespace cimbra
