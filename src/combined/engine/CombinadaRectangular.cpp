/*
 * Designs a rectangular footing under two columns and supplies the data check, which the
 * two-rectangle design also uses. The design widens the footing until the soil pressure is
 * acceptable, then treats it as a beam on the two columns to get shears and moments, takes the
 * largest depth that any shear check asks for, and finally computes steel with that depth. All of
 * it happens on a copy of the record that replaces the caller's once the results prove finite and
 * of acceptable sign. Pressures are factored and in tf/m², and are scaled back to service level
 * for the comparison with the allowable one.
 */
#include "combined/engine/CombinadaRectangular.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "combined/engine/PasosCombinada.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

constexpr double kFactorCorte = 0.85;
// Bound of the width search, which need not end: 10 km.
constexpr double kAnchoMaximo = 10000.0;
// BX is stored rounded to 0.01 m by the data dialog.
constexpr double kToleranciaLargo = 0.005 + 1e-9;

bool EnRangoCombinada(double v, double minimo, double maximo) {
  return std::isfinite(v) && v >= minimo && v <= maximo;
}

}  // namespace

// Reports the lower of the two end pressures, so the caller must have found at least one of them
// negative for the text to hold.
QString MensajeFueraDelNucleo(double qBorde1, double qBorde2) {
  const bool borde1 = qBorde1 < qBorde2;
  return QStringLiteral("¡La resultante de las cargas cae fuera del núcleo central de la zapata y la presión del "
                        "suelo en el Borde%1 es negativa (Qu = %2 tf/m²)! Cambie el largo Bx o la posición de las "
                        "columnas (L1, L2, S) para acercar la resultante al centro de la zapata.")
      .arg(borde1 ? QLatin1Char('1') : QLatin1Char('2'))
      .arg(Formato(borde1 ? qBorde1 : qBorde2, QStringLiteral("0.00")));
}

// The tolerance is relative, about 2e-8 at 20 tf/m². Two zeros count as equal; NaN never does.
bool PresionesIguales(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Returns the message for the first field that fails, or an empty string. Loads and lengths must
// not be negative, while the moments may take either sign.
QString RevisarDatosCombinada(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g) {
  auto fuera = [](const char* campo) {
    return QStringLiteral("¡El dato %1 no es válido o está fuera de rango!").arg(QString::fromUtf8(campo));
  };
  const std::pair<const char*, double> generales[] = {{"Qadm", g.Qadm}, {"R (recubrimiento)", g.D8},
                                                      {"F (factor de peso propio)", g.FactorB}};
  for (const auto& [campo, v] : generales)
    if (!EnRangoCombinada(v, 0.0, MaximoCajaReal)) return fuera(campo);
  if (g.FC < 0 || g.FC > 10000) return fuera("F'c");
  if (g.FY < 0 || g.FY > 10000) return fuera("Fy");
  const std::pair<const char*, double> positivos[] = {
      {"S", c.S},     {"L1", c.L1},   {"L2", c.L2},   {"AX1", c.AX1}, {"AY1", c.AY1}, {"AX2", c.AX2},
      {"AY2", c.AY2}, {"P1", c.P1},   {"PU1", c.PU1}, {"P2", c.P2},   {"PU2", c.PU2}, {"BX", c.BX}};
  for (const auto& [campo, v] : positivos)
    if (!EnRangoCombinada(v, 0.0, MaximoCajaReal)) return fuera(campo);
  const std::pair<const char*, double> momentos[] = {{"M1", c.M1}, {"Mu1", c.Mu1}, {"M2", c.M2}, {"Mu2", c.Mu2}};
  for (const auto& [campo, v] : momentos)
    if (!EnRangoCombinada(v, MinimoCajaReal, MaximoCajaReal)) return fuera(campo);
  return {};
}

ResultadoDisenoCombinada CalcularCombinada(DatosCombinadaT& c, const DatosGeneralesDisenoT& g, const QString& nombre) {
  if (const auto inicio = InicioDisenoCombinada(c, g, RevisarDatosCombinada(c, g))) return *inicio;
  const double x1 = c.L1 + c.AX1 / 2.0;
  const double x2 = c.L2 + c.AX2 / 2.0;
  if (!(c.BX > 0.0) || x1 + c.S + x2 > c.BX + kToleranciaLargo)
    return DisenoRechazado(QStringLiteral("¡Las columnas quedan fuera de la zapata! Revise S, L1, L2 y Bx."));

  DatosCombinadaT t = c;
  t.Nombre = nombre;

  // Width.
  const double qa = KgfCm2ATfM2(g.Qadm);
  const double Pt = t.P1 + t.P2;
  const double PUt = t.PU1 + t.PU2;
  const double Areq = g.FactorB * Pt / qa;
  t.FactorM = PUt / Pt;
  // Distance from end 1 to the factored resultant, moments included. Me below is positive when the
  // resultant lies nearer end 1, which raises Qu1 and lowers QU4.
  const double xR = ((t.BX - x2) * t.PU2 + x1 * t.PU1 + t.Mu1 + t.Mu2) / PUt;
  const double Me = (t.BX / 2.0 - xR) * PUt;
  t.BY = RedondearCincoCm(Areq / t.BX);
  for (;;) {
    // Rounding to centimetres first clears the binary residue of the repeated 0.05 additions, so
    // it cannot decide which 5 cm multiple is taken.
    t.BY = RedondearCincoCm(RoundVyr(t.BY, 2));
    // Written as a negation so that a NaN width also ends the loop.
    if (!(t.BY <= kAnchoMaximo))
      return DisenoRechazado(QStringLiteral("¡No hay un ancho de zapata que cumpla con la presión admisible! Revise las cargas y los momentos."));
    const double A = t.BX * t.BY;
    const double I = t.BX * t.BX * t.BX * t.BY / 12.0;
    // Axial plus bending pressure at x from end 1. With BX = 6, BY = 2, PUt = 120 and xR = 2.5: Me
    // = 60, A = 12, I = 36, giving 10 + 5 = 15 at end 1 and 5 at end 2.
    auto q = [&](double x) { return PUt / A + Me * (t.BX / 2.0 - x) / I; };
    t.Qu1 = q(0.0);
    t.Qu2 = q(x1);
    t.QU3 = q(t.BX - x2);
    t.QU4 = q(t.BX);
    const double qmax = t.QU4 > t.Qu1 ? t.QU4 : t.Qu1;
    // Dividing by FactorM turns the factored peak into a service pressure. Equal end pressures
    // stop the search on the first pass, where the width already comes from the required area.
    if (g.FactorB * qmax / t.FactorM <= qa || PresionesIguales(t.Qu1, t.QU4)) break;
    t.BY += 0.05;
  }
  t.AreaReal = t.BX * t.BY;
  const bool uniforme = PresionesIguales(t.Qu1, t.QU4);

  // Overhang forces and span reactions.
  t.V1 = t.BY * x1 * (t.Qu1 + t.Qu2) / 2.0;
  // Moment of the trapezoidal pressure about the column axis; the outer pressure counts twice
  // because it acts on the longer arm.
  t.MM1 = t.BY * x1 * x1 * (2.0 * t.Qu1 + t.Qu2) / 6.0;
  t.V4 = t.BY * x2 * (t.QU3 + t.QU4) / 2.0;
  t.MM2 = t.BY * x2 * x2 * (2.0 * t.QU4 + t.QU3) / 6.0;
  const double w1 = t.Qu2 * t.BY;
  const double w2 = t.QU3 * t.BY;
  const double S = t.S;
  // Simple-beam reactions for a load varying from w1 to w2, corrected by the difference of the
  // overhang moments. With w1 = 30, w2 = 18, S = 4 and equal overhang moments, V2 = 52 and V3 =
  // 44, together the 96 tf on the span.
  t.V2 = S * (2.0 * w1 + w2) / 6.0 + (t.MM1 - t.MM2) / S;
  t.V3 = S * (w1 + 2.0 * w2) / 6.0 - (t.MM1 - t.MM2) / S;

  // Depth. One-way shear is checked at both columns: either side may govern.
  const double inicio = AlturaInicialBusqueda - g.D8;
  const double vc1 = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  const double vc2 = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
  const auto d1c1 = BuscarPeralteRedondeado(inicio, [&](double d) {
    const double u = t.AX1 / 2.0 + d;
    // Shear at d from the column face: the reaction less the varying load between the axis and
    // that section.
    const double Vu = t.V2 - (w1 * u - (w1 - w2) * u * u / (2.0 * S));
    return Vu / (kFactorCorte * t.BY * d) < vc1;
  });
  const auto d1c2 = BuscarPeralteRedondeado(inicio, [&](double d) {
    const double u = t.AX2 / 2.0 + d;
    const double Vu = t.V3 - (w2 * u - (w2 - w1) * u * u / (2.0 * S));
    return Vu / (kFactorCorte * t.BY * d) < vc1;
  });
  auto corteTransversal = [&](double voladizo, double q) {
    // Works on a strip one metre wide. Once d exceeds the projection the shear turns negative and
    // the test passes.
    return BuscarPeralteRedondeado(inicio, [&](double d) { return q * (voladizo - d) / (kFactorCorte * d) < vc1; });
  };
  const auto d3c1 = corteTransversal((t.BY - t.AY1) / 2.0, t.Qu2);
  const auto d3c2 = corteTransversal((t.BY - t.AY2) / 2.0, t.QU3);
  auto punzonado = [&](double L, double ax, double ay, double pu, double q) {
    return BuscarPeralteRedondeado(inicio, [&](double d) {
      // A column at the end of the footing has a three-sided perimeter.
      const double lx = L > 0.0 ? ax + d : ax + d / 2.0;
      const double b0 = L > 0.0 ? 2.0 * lx + 2.0 * (ay + d) : 2.0 * lx + (ay + d);
      const double Vu = pu - q * lx * (ay + d);
      return Vu / (kFactorCorte * b0 * d) < vc2;
    });
  };
  const auto dp1 = punzonado(t.L1, t.AX1, t.AY1, t.PU1, t.Qu2);
  const auto dp2 = punzonado(t.L2, t.AX2, t.AY2, t.PU2, t.QU3);
  if (!d1c1 || !d1c2 || !d3c1 || !d3c2 || !dp1 || !dp2) return DisenoRechazado(MensajeSinPeralte);
  t.D1 = std::max(*d1c1, *d1c2);
  t.D3 = std::max(*d3c1, *d3c2);
  t.D2 = *dp1 < *dp2 ? *dp2 : *dp1;
  double dmax = t.D1;
  if (t.D2 > dmax) dmax = t.D2;
  if (t.D3 > dmax) dmax = t.D3;
  // Rounded after the maximum is taken, so D1, D2 and D3 keep the depth each check asked for.
  t.D = RedondearConDesfase(dmax, g.D8);
  t.H = RoundVyr(g.D8 + t.D, 2);

  // Largest span moment, at zero shear.
  auto momento = [&](double u) {
    // Span moment at u from column 1's axis; u must stay between 0 and S for the load expression
    // to hold.
    return t.V2 * u - w1 * u * u / 2.0 - (w2 - w1) * u * u * u / (6.0 * S) - t.MM1;
  };
  t.MMax = 0.0;
  t.XMMax = 0.0;
  // Kept apart because the other two branches divide by delta, which is practically zero here.
  if (uniforme) {
    const double w = w1;
    if (w > 0.0) {
      t.XMMax = t.V2 / w;
      t.MMax = t.V2 * t.XMMax - w * t.XMMax * t.XMMax / 2.0 - t.MM1;
    }
  } else if (t.Qu1 > t.QU4) {
    const double delta = w1 - w2;
    const double disc = w1 * w1 - 2.0 * delta * t.V2 / S;
    if (disc > 0.0) {
      // The smaller root is the one inside the span. With w1 = 30, w2 = 18, S = 4 and V2 = 52:
      // disc = 588 and XMMax = 5.75 * 4 / 12 = 1.92 m. Without a positive disc, both results stay
      // 0.
      t.XMMax = (w1 - std::sqrt(disc)) * S / delta;
      t.MMax = momento(t.XMMax);
    }
  } else {
    const double delta = w2 - w1;
    const double disc = w1 * w1 + 2.0 * delta * t.V2 / S;
    if (disc > 0.0) {
      t.XMMax = (std::sqrt(disc) - w1) * S / delta;
      t.MMax = momento(t.XMMax);
    }
  }

  // Steel, with the f'c and fy of this design's data. The span steel takes the moment's
  // magnitude whatever its sign.
  auto AreaAceroFlexion = [&](double mu, double ancho) {
    // The qualifier is required: the lambda has the same name and hides the library function.
    return cimbra::AreaAceroFlexion(mu, ancho, t.D, g.FC, g.FY);
  };
  try {
    t.AS1 = AreaAceroFlexion(t.MM1, t.BY);
    t.AS2 = AreaAceroFlexion(t.MM2, t.BY);
    t.AsT = t.MMax == 0.0 ? 0.0 : AreaAceroFlexion(std::fabs(t.MMax), t.BY);
    t.ASMax = t.AsT;
    auto banda = [&](double L, double ax) {
      // The strip reaches 0.75 D past each column face, cut at the footing's end. With ax = 0.4
      // and D = 0.6 it is 1.30 wide, 1.05 when L = 0.2, and 0.85 when L = 0.
      if (L > 0.0) return 0.75 * t.D >= L ? L + ax + 0.75 * t.D : ax + 1.5 * t.D;
      return ax + 0.75 * t.D;
    };
    t.B1 = banda(t.L1, t.AX1);
    t.B2 = banda(t.L2, t.AX2);
    const double c1 = (t.BY - t.AY1) / 2.0;
    const double c2 = (t.BY - t.AY2) / 2.0;
    // The column load is spread evenly over BY and bends the side projection c1. The result is the
    // total steel for the strip B1, not an area per metre.
    t.As3 = AreaAceroFlexion(t.PU1 * c1 * c1 / (2.0 * t.BY), t.B1);
    t.As4 = AreaAceroFlexion(t.PU2 * c2 * c2 / (2.0 * t.BY), t.B2);
  } catch (const ErrorCalculo&) {
    return DisenoRechazado(MensajeSinAcero);
  }
  t.AsMin = 0.002 * t.D * 10000.0;

  const double resultados[] = {t.BY, t.AreaReal, t.FactorM, t.Qu1, t.Qu2, t.QU3, t.QU4, t.V1, t.V2, t.V3, t.V4,
                               t.MM1, t.MM2, t.MMax, t.XMMax, t.D1, t.D2, t.D3, t.D, t.H, t.AS1, t.AS2,
                               t.AsT, t.ASMax, t.B1, t.B2, t.As3, t.As4, t.AsMin};
  if (!std::all_of(std::begin(resultados), std::end(resultados), [](double v) { return std::isfinite(v); }))
    return DisenoRechazado(MensajeNoDisenable);
  // Zero steel is accepted here, as AsT is 0 when no span moment was found.
  if (!TodosPositivos({t.D, t.H, t.AsMin}) || !NingunoNegativo({t.AS1, t.AS2, t.AsT, t.As3, t.As4})) {
    // A negative overhang steel comes from a negative end pressure: the resultant lies outside
    // the kern, which neither the cover nor the depth can mend.
    if (TodosPositivos({t.D, t.H, t.AsMin}) && (t.AS1 < 0.0 || t.AS2 < 0.0) && (t.Qu1 < 0.0 || t.QU4 < 0.0))
      return DisenoRechazado(MensajeFueraDelNucleo(t.Qu1, t.QU4));
    return DisenoRechazado(MensajeDisenoNoPositivo());
  }
  c = t;
  return {EstadoDiseno::Disenada, {}};
}

}  // namespace cimbra
