/*
 * Analyses a cantilever retaining wall per metre of length and designs its reinforcement. The data
 * are checked first; then the cross-section, the thrusts and the soil blocks give the moments
 * about the toe, from which follow the stability and the base pressures. Those pressures in turn
 * load the toe and the heel, while the stem and the key are designed from the earth pressure. The
 * work is done on a copy of the caller's results that is handed back at the very end, so a refused
 * wall leaves them as they were.
 */
#include <algorithm>
#include <cmath>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/EstabilidadMuros.h"
#include "walls/engine/ValidacionMuros.h"

namespace cimbra {

namespace {

// More sections than this would be a stem thousands of metres high.
constexpr int MaximoSeccionesPantalla = 10000;

// Shear and moment of the toe or the heel at the stem's face, before load factors. Positive is the
// sense the part is designed for: the toe bent upwards, the heel downwards.
struct EsfuerzoParte {
  double V = 0.0, M = 0.0;
};

// Shear strength of the concrete of a 1 m strip of depth d (m).
double CortanteConcretoMuro(double d, int32_t fc) {
  // The stress is in kgf/cm² and is converted before multiplying by the depth. For f'c = 210 it is
  // 5.76 kgf/cm², or 57.6 tf/m², and a depth of 0.32 m carries about 18.4 tf.
  return KgfCm2ATfM2(0.75 * 0.53 * std::sqrt(static_cast<double>(fc))) * d;
}

}  // namespace

ResultadoCalculoMuro CalcularMuroCantilever(const DatosMuroCantileverT& m, const DatosGeneralesDisenoT& g,
                                            ResultadosMuroT& salida) {
  ResultadoCalculoMuro res;
  const auto falla = [&](const QString& texto) {
    res.Mensaje = texto;
    return res;
  };
  if (QString f = ValidarDatosMuro({{"H", m.H}, {"A", m.A}, {"B", m.B}, {"C", m.C}, {"D", m.D}, {"E", m.E},
                                    {"LD", m.LD}, {"BD", m.BD}, {"Hd", m.Hd}, {"Df", m.Df}, {"PesoET", m.PesoET},
                                    {"CohesionT", m.CohesionT}, {"SobreCargaT", m.SobreCargaT},
                                    {"PesoEB", m.PesoEB}, {"CohesionB", m.CohesionB}, {"FD", m.FD}},
                                   m.AnguloFT, m.AnguloFB, m.AnguloIT, m.Ao);
      !f.isEmpty())
    return falla(f);
  if (m.Tipo < 1 || m.Tipo > 3) return falla(QStringLiteral("El tipo de muro debe ser 1, 2 ó 3."));
  // A wall without toe (2) or heel (3) has none, whatever the record holds for its width.
  const double A = m.Tipo == 2 ? 0.0 : m.A;
  const double B = m.B;
  const double C = m.Tipo == 3 ? 0.0 : m.C;
  const double D = m.D, E = m.E, H = m.H;
  const double L = A + B + C;
  // A wall with no height or base is flagged as empty, so the caller can tell it from one with
  // wrong data. It has to be caught before the checks below, which would refuse it with another
  // message.
  if (H == 0.0 || L == 0.0) {
    res.Vacio = true;
    res.Mensaje = H == 0.0 ? QStringLiteral("El muro no tiene altura") : QStringLiteral("El muro no tiene base");
    return res;
  }
  const double D8 = g.D8;
  const double PesoC = g.PesoC;
  if (const QString r = RevisarRecubrimiento(D8); !r.isEmpty()) return falla(r);
  // Conditions written as "not greater than" also refuse a NaN, for which a plain "less or equal"
  // would be false and let it through.
  if (!(H - E > 0.0)) return falla(QStringLiteral("La altura total H debe ser mayor que el espesor de la base E."));
  // Thickness less cover is the effective depth of every section designed below; at zero or less
  // there is no section to reinforce.
  if (!(D > D8) || !(B > D8) || !(E > D8))
    return falla(QStringLiteral("Los espesores de la pantalla (B, D) y de la base (E) deben ser mayores que el recubrimiento."));
  // Without toe and heel the stem's critical section is the underside, below the base its design stands on.
  if (!(A + C > 0.0)) return falla(QStringLiteral("El muro debe tener puntera o talón (A o C mayor que cero)."));
  // A crown wider than the stem's base bends the stem by its weight the way the thrust does, which
  // the stem's design leaves out.
  if (D > B)
    return falla(QStringLiteral("El espesor D de la corona no puede ser mayor que el espesor B de la base de la pantalla."));
  if (m.OpcionDentellon && !(m.BD > D8))
    return falla(QStringLiteral("El espesor del dentellón BD debe ser mayor que el recubrimiento."));
  if (!(m.PesoET > 0.0)) return falla(QStringLiteral("El peso específico del relleno debe ser mayor que cero."));
  // The seismic forces are divided by FD when the base pressures are worked out.
  if (m.OpcionSismo && !(m.FD > 0.0)) return falla(QStringLiteral("El factor FD debe ser mayor que cero."));
  if (!(g.FC > 0) || !(g.FY > 0) || !(PesoC > 0.0) || !std::isfinite(PesoC) || !std::isfinite(D8) || D8 < 0.0)
    return falla(QStringLiteral("Los datos generales de diseño (f'c, fy, recubrimiento, peso del concreto) no son válidos."));
  // 2.5 sections per metre is one every 0.4 m: a stem of 4.6 m gives 11.5 before it becomes an
  // integer. The conversion is checked so that a huge height is refused instead of overflowing or
  // exhausting memory.
  const auto nSecciones = EnteroComprobado<int>((H - E) * 2.5, 0, MaximoSeccionesPantalla);
  if (!nSecciones) return falla(QStringLiteral("La pantalla es demasiado alta para el cálculo."));

  ResultadosMuroT r = salida;
  // Section, counter-clockwise, x from the toe's front edge, y up from the underside of the base.
  std::vector<VerticeMuro> v;
  // The stem's back face is vertical at x = A + B, so a crown thinner than the base slopes the
  // front face. The other two types omit the corners that would coincide without a toe or a heel.
  if (m.Tipo == 1)
    v = {{0, 0}, {L, 0}, {L, E}, {A + B, E}, {A + B, H}, {A + B - D, H}, {A, E}, {0, E}};
  else if (m.Tipo == 2)
    v = {{0, 0}, {B + C, 0}, {B + C, E}, {B, E}, {B, H}, {B - D, H}};
  else
    v = {{0, 0}, {A + B, 0}, {A + B, H}, {A + B - D, H}, {A, E}, {0, E}};
  const PropiedadesSeccion sec = PropiedadesPoligono(v);
  const double PesoMuro = PesoC * sec.Area;

  const double phiT = RadianesMuro(m.AnguloFT), phiB = RadianesMuro(m.AnguloFB), beta = RadianesMuro(m.AnguloIT);
  // Friction between base and soil is taken as two thirds of the soil's own angle: 30º gives 20º.
  const double delta = 2.0 / 3.0 * phiB;
  const double gT = m.PesoET, gB = m.PesoEB, cB = m.CohesionB, q = m.SobreCargaT;
  // The thrust acts on the vertical plane through the end of the heel, where a sloping backfill
  // stands higher than the stem by this much.
  const double hb = C * std::tan(beta);
  const double Hp = H + hb;
  const EmpujeMuro empuje = EmpujeActivoMuro(phiT, beta, gT, m.CohesionT, q, Hp);
  const double Ka = empuje.Ka, Kac = empuje.Kac, EaX = empuje.EaX, EaY = empuje.EaY, Ews = empuje.Ews;
  // For a friction angle of 30º this is 1 / tan²(30º) = 3.
  const double KP = 1.0 / std::pow(std::tan(RadianesMuro(45.0) - phiB / 2.0), 2);

  const double Df = m.Df, Hd = m.Hd;
  double EP1 = 0, EP2 = 0, EP_1 = 0, LEP1 = 0, EP_2 = 0, LEP2 = 0;
  // Passive force against sliding. With gB = 1.8, KP = 3, Df = 1 and Hd = 0.5, the triangle down
  // to the key's foot gives 6.075 tf; the key alone takes the trapezoid below Df, 3.375; without a
  // key the triangle down to Df gives 2.7.
  if (m.OpcionDentellon && m.OpcionPasivo) {
    EP1 = 0.5 * gB * (Hd + Df) * (Hd + Df) * KP;
    EP2 = 2.0 * cB * (Hd + Df) * std::sqrt(KP);
  } else if (m.OpcionDentellon) {
    EP1 = 0.5 * (Df * gB * KP + (Hd + Df) * gB * KP) * Hd;
    EP2 = 2.0 * cB * Hd * std::sqrt(KP);
  } else if (m.OpcionPasivo) {
    EP1 = 0.5 * gB * Df * Df * KP;
    EP2 = 2.0 * cB * Df * std::sqrt(KP);
  }
  // For the stabilising moment only the pressure down to Df counts, with arms measured up from the
  // underside of the base; the key's share lies below that level.
  if (m.OpcionPasivo) {
    EP_1 = 0.5 * gB * Df * Df * KP;
    LEP1 = Df / 3.0;
    EP_2 = 2.0 * cB * Df * std::sqrt(KP);
    LEP2 = Df / 2.0;
  }
  const double EP = EP1 + EP2;
  const double MVolc = EaX > 0.0 ? H * Ews / 2.0 + Hp * EaX / 3.0 : 0.0;

  double Bloque1 = 0, Lax1 = 0, Bloque2 = 0, Lax2 = 0, Bloque3 = 0, Lax3 = 0;
  if (m.Tipo != 3) {
    // Up to the top of the stem only: the wedge above it is Bloque2, so the soil is counted once.
    Bloque1 = (H - E) * gT * C;
    Lax1 = A + B + C / 2.0;
    Bloque2 = 0.5 * C * hb * gT;
    Lax2 = A + B + 2.0 * C / 3.0;
  }
  if (m.Tipo != 2 && m.OpcionDfPuntera && Df - E > 0.0) {
    Bloque3 = (Df - E) * gB * A;
    Lax3 = A / 2.0;
  }
  // The surcharge rests on the heel and the crown, a width C + D measured from the rear end. With
  // L = 3.2, C = 2 and D = 0.3 its centre is at 3.2 - 1.15 = 2.05 m from the toe.
  const double FSobreCarga = (C + D) * q;
  const double Lws = L - (C + D) / 2.0;

  const double MEstb = Bloque1 * Lax1 + sec.XG * PesoMuro + Bloque2 * Lax2 + FSobreCarga * Lws + Bloque3 * Lax3 +
                       EaY * L + EP_2 * LEP2 + EP_1 * LEP1;
  const double N = Bloque1 + PesoMuro + Bloque2 + Bloque3 + FSobreCarga + EaY;
  const EstabilidadMuro est = EstabilidadEstatica(empuje, N, MEstb, MVolc, delta, cB, L, EP);
  const PresionesBase& pe = est.Presiones;
  if (!pe.Mensaje.isEmpty()) return falla(pe.Mensaje);

  SismoMuro sismo;
  PresionesBase ps;
  if (m.OpcionSismo) {
    // The surcharge leaves the vertical load here and its moment leaves MEstbS below; dropping
    // just one would shift the resultant and falsify the pressures.
    const double Ns = Bloque1 + PesoMuro + Bloque2 + Bloque3 + EaY;
    sismo = EstabilidadSismica(empuje, {.Ao = m.Ao, .PesoMuro = PesoMuro, .alturaCG = sec.YG, .phi = phiT, .beta = beta,
                                        .delta = delta, .peso = gT, .MEstbS = MEstb - FSobreCarga * Lws, .Ns = Ns,
                                        .cohesionBase = cB, .L = L, .EP = EP});
    if (!sismo.Mensaje.isEmpty()) return falla(sismo.Mensaje);
    // FD reduces the two seismic forces but not the static thrust: with FD = 1.2, a force of 1.2
    // tf counts as 1.0.
    const double Mx = sec.YG * sismo.FSMuro / m.FD + Hp * EaX / 3.0 + sismo.Lys * sismo.DeltaEa / m.FD;
    ps = PresionesBajoBase(Ns, sismo.MEstbS - Mx, L);
    if (!ps.Mensaje.isEmpty()) return falla(ps.Mensaje);
  }
  const double kh = sismo.kh, kv = sismo.kv, DKae = sismo.DKae, FSMuro = sismo.FSMuro, DeltaEa = sismo.DeltaEa;

  GuardarEstabilidadMuro(r, sec, PesoMuro, L, empuje, est, sismo, ps);
  r.KP = KP;
  r.Lws = Lws;
  r.Bloque1 = Bloque1;
  r.Lax1 = Lax1;
  r.Bloque2 = Bloque2;
  r.Lax2 = Lax2;
  r.Bloque3 = Bloque3;
  r.Lax3 = Lax3;
  r.FSobreCarga = FSobreCarga;
  r.EP = EP;
  r.EP1 = EP1;
  r.EP2 = EP2;
  r.EP_1 = EP_1;
  r.EP_2 = EP_2;
  r.LEP1 = LEP1;
  r.LEP2 = LEP2;

  try {
    // Stem sections, about one every 0.4 m.
    const int n = std::max(1, *nSecciones);
    const double ds = (H - E) / n;
    // Thrust of the backfill above the level of the crown; it is the same for every section and
    // acts hb / 3 above the crown.
    const double W0 = 0.5 * gT * hb * hb * Ka;
    // One more than the intervals, since both the crown and the foot of the stem get a section.
    r.SeccionesPantalla.assign(static_cast<size_t>(n) + 1, SeccionPantalla{});
    double s = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double t = D + (B - D) * s / (H - E);
      const double p = gT * Kac * s;
      // The pressure at depth s is a uniform part from the height hb plus a triangle, and ME is
      // the moment of the same parts about the section.
      const double VE = gT * hb * Kac * s + W0 + 0.5 * p * s;
      const double ME = 0.5 * gT * hb * Kac * s * s + W0 * (s + hb / 3.0) + p * s * s / 6.0;
      const double Vs = VE + q * Kac * s;
      const double Ms = ME + 0.5 * q * Kac * s * s;
      double VuS = 0.0, MuS = 0.0;
      if (m.OpcionSismo) {
        const PropiedadesParte parte = PropiedadesCuadrilatero(t, s, D);
        // Inertia of the stem above this section, applied at that part's centroid. The seismic
        // case starts from VE and ME, which hold no surcharge.
        const double Fi = parte.Area * kh * PesoC;
        const double dE = 0.5 * gT * (hb + s) * (hb + s) * DKae * (1.0 - kv);
        VuS = 1.6 * VE + Fi + dE;
        MuS = 1.6 * ME + Fi * parte.Y + dE * 2.0 * s / 3.0;
      }
      SeccionPantalla& sp = r.SeccionesPantalla[static_cast<size_t>(i)];
      sp.x = s;
      // Stored already factored, and shear and moment may come from different load cases.
      sp.v = std::max(1.6 * Vs, VuS);
      sp.M = std::max(1.6 * Ms, MuS);
      sp.AsF = AreaAceroFlexionD(sp.M, 1.0, t - D8, g.FC, g.FY);
      // The 10000 turns m² into cm²: with fy = 4200 and a depth of 0.35 m the minimum is 11.67
      // cm².
      sp.AsMin = 14.0 / g.FY * (t - D8) * 10000.0;
      sp.VC = CortanteConcretoMuro(t - D8, g.FC);
      s += ds;
    }

    // Toe and heel: the soil pressure up, own weight, soil and surcharge down; shear and moment at
    // the stem's faces. The seismic forces are factored by f, the static ones by 1.6; each part is
    // designed for the larger of its two cases.
    r.VSup = r.MSup = r.AsSup = r.VInf = r.MInf = r.AsInf = r.VC = r.AsMin = 0.0;
    const double denominadorF = FSMuro + EaX + DeltaEa;
    // Average factor weighted by force, 1.6 for the static thrust and 1 for the seismic ones: EaX
    // = 6 with DeltaEa = FSMuro = 2 gives 13.6 / 10 = 1.36. Without horizontal force it falls back
    // to 1.6 and avoids a division by zero.
    const double f = denominadorF > 0.0 ? (1.6 * EaX + DeltaEa + FSMuro) / denominadorF : 1.6;
    // 1.6 times the static case, or f times the seismic one when larger; never below zero.
    const auto disenar = [&](const auto& esfuerzos, double& V, double& M, double& As) {
      const EsfuerzoParte e = esfuerzos(pe, false);
      double Vd = 1.6 * e.V, Md = 1.6 * e.M;
      if (m.OpcionSismo) {
        const EsfuerzoParte es = esfuerzos(ps, true);
        Vd = std::max(Vd, f * es.V);
        Md = std::max(Md, f * es.M);
      }
      V = std::max(Vd, 0.0);
      M = std::max(Md, 0.0);
      As = AreaAceroFlexionD(M, 1.0, E - D8, g.FC, g.FY);
    };
    if (m.Tipo != 2) {
      const double Wt = E * A * PesoC;
      disenar(
          [&](const PresionesBase& p, bool) {
            const CargaPresion c = IntegrarPresion(p, L, 0.0, A, A);
            // Moments are taken about the stem's front face. The pressure acts ahead of it and its
            // moment comes out negative, hence the change of sign.
            return EsfuerzoParte{c.Fuerza - Wt, -c.Momento - Wt * A / 2.0};
          },
          r.VInf, r.MInf, r.AsInf);
    }
    if (m.Tipo != 3) {
      const double Wh = E * C * PesoC;
      // The surcharge is not taken with the earthquake.
      disenar(
          [&](const PresionesBase& p, bool sismico) {
            const double Q = sismico ? 0.0 : C * q;
            const CargaPresion c = IntegrarPresion(p, L, A + B, L, A + B);
            // Opposite sense to the toe: the loads above push down and the soil pressure relieves
            // them. Arms run from the stem's back face, so the wedge, deeper towards the rear,
            // acts at two thirds of C.
            return EsfuerzoParte{Bloque1 + Wh + Bloque2 + Q - c.Fuerza,
                                 Bloque1 * C / 2.0 + Wh * C / 2.0 + Bloque2 * 2.0 * C / 3.0 + Q * C / 2.0 - c.Momento};
          },
          r.VSup, r.MSup, r.AsSup);
    }
    r.AsMin = 0.002 * (E - D8) * 10000.0;
    r.VC = CortanteConcretoMuro(E - D8, g.FC);

    if (m.OpcionDentellon) {
      // Passive pressure of the foundation soil on the key, without cohesion.
      const double F1 = Df * gB * KP * Hd;
      const double F2 = 0.5 * gB * KP * Hd * Hd;
      // The key is a cantilever hanging from the base: the uniform part F1 acts at half its depth
      // and the triangle F2, growing downwards, at two thirds.
      const double Mk = F1 * Hd / 2.0 + F2 * 2.0 * Hd / 3.0;
      r.DentellonAs = AreaAceroFlexionD(1.6 * Mk, 1.0, m.BD - D8, g.FC, g.FY);
    }
  } catch (const ErrorCalculo&) {
    return falla(QStringLiteral("El diseño de la sección no tiene solución con estos datos (momento excesivo para el espesor)."));
  }
  // Last gate before the caller's record is replaced: extreme but accepted data can still overflow
  // to infinity or give NaN.
  if (!ResultadosMuroFinitos(r))
    return falla(QStringLiteral("Los datos del muro dan resultados fuera de rango; revise las dimensiones y los suelos."));
  salida = std::move(r);
  return res;
}

}  // namespace cimbra
