/*
 * Designs a footing made of two rectangles placed end to end, one of given width and one solved
 * from statics. The work runs straight down: plan, soil loads and span forces, depth, stirrups,
 * steel, then a last check of the numbers. Each stage reads what earlier ones stored in the
 * working record, so the order matters: the depth must be final before stirrups and steel use it.
 * The caller's record is overwritten only after that last check, so a refusal on the way leaves no
 * half-made design in it.
 */
#include "combined/engine/Combinada2Rectangulos.h"

#include <algorithm>
#include <cmath>

#include "combined/engine/PasosCombinada.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

// Multiplies the resisting area in the punching, one-way and beam shear stresses, so each computed
// stress rises by about 18 % and the concrete limit stays unreduced.
constexpr double kCorteDosRectangulos = 0.85;
// Two and four legs of a 3/8" stirrup, cm².
constexpr double kDosRamas = 1.42;
constexpr double kCuatroRamas = 2.84;

}  // namespace

ResultadoDisenoCombinada CalcularCombinada2Rectangulos(DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                                      const QString& nombre) {
  if (const auto inicio = InicioDisenoCombinada(c, g, RevisarDatosCombinada(c, g))) return *inicio;
  if (std::fabs(c.P1) > std::fabs(c.P2))
    return DisenoRechazado(QStringLiteral("En las Bases Combinadas de Dos Rectangulos       \nP1 no puede ser > a P2...    "));
  if (!(c.BM > 0.0)) return DisenoRechazado(QStringLiteral("¡El ancho Bm de la viga equivalente debe ser mayor que cero!"));
  const QString planoImposible = QStringLiteral(
      "¡Con estas cargas y el ancho Bm no hay dos rectángulos que centren la zapata bajo la resultante! "
      "Revise Bm, las cargas, los momentos y los bordes L1 y L2.");

  DatosCombinadaT t = c;
  t.Nombre = nombre;
  const double qa = KgfCm2ATfM2(g.Qadm);
  const double e1 = t.AX1 / 2.0 + t.L1;
  const double e2 = t.AX2 / 2.0 + t.L2;
  t.BX = t.AX1 / 2.0 + t.S + t.L1 + t.AX2 / 2.0 + t.L2;
  const double BX = t.BX;
  const double BM = t.BM;

  // Plan: first moment of the two rectangles about an end equal to A times the resultant's arm.
  const double A = g.FactorB * (t.P1 + t.P2) / qa;
  const double PU = t.PU1 + t.PU2;
  const double xr = ((BX - e2) * t.PU2 + e1 * t.PU1 + t.Mu1 + t.Mu2) / PU;
  t.BY1 = BM;
  // From BX1 + BX2 = BX, total area A and the moment balance about end 2, BY2 cancels and BX2
  // comes out directly. With BX = 6, BM = 1, A = 12 and xr = 3.5: BX2 = (60 - 36) / 6 = 4, BX1 =
  // 2, BY2 = 10 / 4 = 2.5, whose centroid lies 2.5 m from end 2, as required.
  t.BX2 = (2.0 * A * (BX - xr) - BX * BX * BM) / (A - BX * BM);
  t.BX1 = BX - t.BX2;
  t.BY2 = (A - BM * t.BX1) / t.BX2;
  const double a1 = t.BX1 - e1;  // the step, from column 1's centre
  const double a2 = t.BX2 - e2;  // and from column 2's centre
  // The negated comparisons also reject NaN. The step may fall on column 1's axis but not on
  // column 2's, because a2 is a divisor in the transverse steel.
  if (!TodosFinitos({t.BX1, t.BX2, t.BY2}) || !(t.BX1 > 0.0) || !(t.BX2 > 0.0) || !(t.BY2 > 0.0) || !(a1 >= 0.0) ||
      !(a2 > 0.0))
    return DisenoRechazado(planoImposible);
  t.AreaReal = t.BY2 * t.BX2 + t.BY1 * t.BX1;

  // Soil loads per metre and the beam forces.
  const double Ku = PU / (t.P1 + t.P2);
  t.FactorM = Ku;
  t.Qact = g.FactorB * (t.P1 + t.P2) / t.AreaReal;
  const double qu = PU / t.AreaReal;
  t.Qu1 = qu * t.BY1;
  t.Qu2 = qu * t.BY2;
  t.QU3 = t.QU4 = 0.0;
  t.V1 = t.Qu1 * e1;
  t.MM1 = t.Qu1 * e1 * e1 / 2.0;
  t.V4 = t.Qu2 * e2;
  t.MM2 = t.Qu2 * e2 * e2 / 2.0;
  const double S = t.S;
  // Moments about column 2, with the overhang moments added at the ends; a1 + a2 equals S, so V2 +
  // V3 equals the whole span load.
  t.V2 = (t.Qu1 * a1 * (a1 / 2.0 + a2) + t.Qu2 * a2 * a2 / 2.0 + (t.MM1 - t.MM2)) / S;
  t.V3 = (t.Qu2 * a2 * (a2 / 2.0 + a1) + t.Qu1 * a1 * a1 / 2.0 - (t.MM1 - t.MM2)) / S;
  double x0 = t.V2 / t.Qu1;
  // Past the step the load per metre changes, so zero shear is solved again with Qu2. With V2 =
  // 20, Qu1 = 10, Qu2 = 25 and a1 = 1.5, the first guess of 2.0 becomes 42.5 / 25 = 1.7.
  if (x0 > a1) x0 = (t.V2 - a1 * t.Qu1 + a1 * t.Qu2) / t.Qu2;
  t.XMMax = x0;
  if (x0 <= a1)
    t.MMax = x0 * t.V2 - t.Qu1 * x0 * x0 / 2.0 - t.MM1;
  else
    t.MMax = x0 * t.V2 - (x0 - a1 + a1 / 2.0) * a1 * t.Qu1 - t.Qu2 * (x0 - a1) * (x0 - a1) / 2.0 - t.MM1;
  t.MomentoUnion = a1 * t.V2 - t.Qu1 * a1 * a1 / 2.0 - t.MM1;

  // Depth: the step's working-stress moment (by its magnitude, whatever its sign), punching at
  // each column and one-way shear across the larger base.
  double dv;
  try {
    // Dividing by Ku brings the factored moment back to service level.
    dv = PeralteServicio(std::fabs(t.MomentoUnion) / Ku, BM, g.FC, g.FY);
  } catch (const ErrorCalculo&) {
    return DisenoRechazado(MensajeNoDisenable);
  }
  t.DV = RedondearConDesfase(dv, g.D8);
  const double inicio = AlturaInicialBusqueda - g.D8;
  const double vcp = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
  const double vcv = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  auto punzonado = [&](double L, double ax, double ay, double pu) {
    return BuscarPeralteCombinada(inicio, [&](double d) {
      double X, b0;
      if (L > 0.0 && d < L) {
        X = ax + d;
        b0 = 2.0 * (X + ay + d);
      } else {  // column at the end, or the section cut at the footing's end: three sides
        X = L > 0.0 ? ax + L : ax + d / 2.0;
        b0 = 2.0 * X + (ay + d);
      }
      const double Vu = pu - qu * X * (ay + d);
      return Vu / (kCorteDosRectangulos * b0 * d) < vcp;
    });
  };
  const auto dp1 = punzonado(t.L1, t.AX1, t.AY1, t.PU1);
  const auto dp2 = punzonado(t.L2, t.AX2, t.AY2, t.PU2);
  const double cb = (t.BY2 - t.BY1) / 2.0;
  // A side projection no longer than the starting depth, or a negative one, leaves no shear
  // section to check, so the search is skipped.
  const auto dc2 = cb <= inicio ? std::optional<double>(inicio) : BuscarPeralteCombinada(inicio, [&](double d) {
    return (t.Qu2 / t.BY2) * (cb - d) / (kCorteDosRectangulos * d) < vcv;
  });
  if (!dp1 || !dp2 || !dc2) return DisenoRechazado(MensajeSinPeralte);
  t.DC1 = std::max(*dp1, *dp2);
  t.DC2 = *dc2;
  t.D = t.DV;
  // The bending depth is the base and the shear depths can only raise it.
  if (MayorQue(t.DC1, t.D)) t.D = RedondearConDesfase(t.DC1, g.D8);
  if (MayorQue(t.DC2, t.D)) t.D = RedondearConDesfase(t.DC2, g.D8);
  t.H = RoundVyr(g.D8 + t.D, 2);

  // Stirrups of the equivalent beam.
  const double vub = (t.V2 - t.Qu1 * (t.AX1 / 2.0 + t.D)) / (kCorteDosRectangulos * BM * t.D);
  const double exceso = TfM2AKgfCm2(vub - vcv);
  double s = 100.0 * t.D / 2.0;
  t.RamasEstribos = 2;
  if (exceso > 0.0) {
    // Spacing in cm that carries the excess stress. With FY = 4200, BM = 0.4 and an excess of 20,
    // two legs give 7.5 cm, under 8, so four legs are used at 14.9 cm, still capped at half the
    // depth.
    s = g.FY * kDosRamas / (100.0 * BM * exceso);
    if (s < 8.0) {
      t.RamasEstribos = 4;
      s = g.FY * kCuatroRamas / (100.0 * BM * exceso);
    }
    s = std::min(s, 100.0 * t.D / 2.0);
  }
  t.SeparacionEstribos = SeparacionEstribosAdoptada(s);

  // Steel; flexural areas by the moment's magnitude.
  try {
    t.ASTB1 = AreaAceroFlexion(std::fabs(t.MMax), t.BY2, t.D, g.FC, g.FY) / t.BY2;
    t.ASXB1 = AreaAceroFlexion(t.MM2, t.BY2, t.D, g.FC, g.FY) / t.BY2;
    t.AsMin = 0.002 * t.D * 10000.0;
    t.ASVTG = AreaAceroFlexion(std::fabs(t.MomentoUnion), BM, t.D, g.FC, g.FY);
    t.ASMinVG = (14.0 / g.FY) * (100.0 * BM) * (100.0 * t.D);
    const double c2 = (t.BY2 - t.AY2) / 2.0;
    // Side cantilever beyond column 2, taken over the a2 length from its axis to the step, then
    // divided by a2 to give steel per metre.
    t.ASYB1 = AreaAceroFlexion(qu * a2 * c2 * c2 / 2.0, a2, t.D, g.FC, g.FY) / a2;
  } catch (const ErrorCalculo&) {
    return DisenoRechazado(MensajeSinAcero);
  }

  if (!TodosFinitos({t.BX, t.BX1, t.BX2, t.BY1, t.BY2, t.AreaReal, t.Qact, t.Qu1, t.Qu2, t.V1, t.V2, t.V3, t.V4,
                     t.MM1, t.MM2, t.MMax, t.XMMax, t.MomentoUnion, t.DV, t.DC1, t.DC2, t.D, t.H,
                     t.SeparacionEstribos, t.ASTB1, t.ASXB1, t.AsMin, t.ASVTG, t.ASMinVG, t.ASYB1}))
    return DisenoRechazado(MensajeNoDisenable);
  if (!TodosPositivos({t.D, t.H, t.AsMin, t.ASMinVG}) ||
      !NingunoNegativo({t.ASTB1, t.ASXB1, t.ASVTG, t.ASYB1}))
    return DisenoRechazado(MensajeDisenoNoPositivo());
  c = t;
  return {EstadoDiseno::Disenada, {}};
}

}  // namespace cimbra
