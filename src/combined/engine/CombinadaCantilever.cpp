#include "combined/engine/CombinadaCantilever.h"

#include <algorithm>
#include <cmath>

#include "combined/engine/PasosCombinada.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

constexpr double kCorteCantilever = 0.85;
constexpr double kPesoVigaMayorado = 1.4;
constexpr double kEstriboDosRamas = 1.42;   // cm², two legs of a 3/8" bar
constexpr double kEstriboCuatroRamas = 2.84;
constexpr double kSeparacionMaxima = 30.0;  // cm

// The resultant at or past column 2: footing 2 would stand on soil in tension.
const QString MensajeZapataLevantada = QStringLiteral(
    "¡La carga de la columna 2 no sostiene la zapata excéntrica: la zapata 2 se levanta del suelo! "
    "Alargue la separación S o acorte el vuelo de la zapata 1 (BX1).");

}  // namespace

QString RevisarDatosCantilever(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g) {
  auto fuera = [](const char* campo) {
    return QStringLiteral("¡El dato %1 no es válido o está fuera de rango!").arg(QString::fromUtf8(campo));
  };
  const std::pair<const char*, double> generales[] = {{"Qadm", g.Qadm}, {"R (recubrimiento)", g.D8},
                                                      {"F (factor de peso propio)", g.FactorB}};
  for (const auto& [campo, v] : generales)
    if (!(std::isfinite(v) && v >= 0.0 && v <= MaximoCajaReal)) return fuera(campo);
  if (g.FC < 0 || g.FC > 10000) return fuera("F'c");
  if (g.FY < 0 || g.FY > 10000) return fuera("Fy");
  const std::pair<const char*, double> positivos[] = {
      {"S", c.S},     {"BX1", c.BX1}, {"BV", c.BV},   {"PPV", c.PPV}, {"AX1", c.AX1}, {"AY1", c.AY1},
      {"AX2", c.AX2}, {"AY2", c.AY2}, {"P1", c.P1},   {"PU1", c.PU1}, {"P2", c.P2},   {"PU2", c.PU2}};
  for (const auto& [campo, v] : positivos)
    if (!(std::isfinite(v) && v >= 0.0 && v <= MaximoCajaReal)) return fuera(campo);
  return {};
}

ResultadoDisenoCombinada CalcularCombinadaCantilever(DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                                    const QString& nombre) {
  if (const auto inicio = InicioDisenoCombinada(c, g, RevisarDatosCantilever(c, g))) return *inicio;
  if (!(g.FactorB > 0.0)) return DisenoRechazado(MensajeFactorPesoPropio);
  if (!(c.BX1 > 0.0) || !(c.BV > 0.0))
    return DisenoRechazado(QStringLiteral("¡El largo BX1 de la zapata 1 y el ancho B de la viga deben ser mayores que cero!"));
  if (!(c.BX1 / 2.0 - c.AX1 / 2.0 < c.S))
    return DisenoRechazado(QStringLiteral("¡La zapata 1 es tan larga que su excentricidad alcanza la separación S: "
                                          "la viga no puede equilibrarla! Revise BX1 y S."));

  DatosCombinadaT t = c;
  t.Nombre = nombre;
  const double qa = KgfCm2ATfM2(g.Qadm);
  const double S = t.S;
  t.PesoViga = t.PPV * S;
  const double Ps = g.FactorB * (t.P1 + t.P2 + t.PesoViga);
  const double Pu = t.PU1 + t.PU2 + kPesoVigaMayorado * t.PesoViga;
  t.FactorM = (t.PU1 + t.PU2) / (t.P1 + t.P2);
  const double vc1 = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  const double vc2 = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
  const bool solidaria = t.Solidaria != 0;

  // Service resultants, by moments about column 2.
  t.VueloX1 = t.BX1 / 2.0 - t.AX1 / 2.0;
  t.RR1 = g.FactorB * (t.P1 + t.PesoViga / 2.0) * S / (S - t.VueloX1);
  t.RR2 = Ps - t.RR1;
  if (!(t.RR2 > 0.0)) return DisenoRechazado(MensajeZapataLevantada);

  // Footings: 1 from its given length, 2 square and never narrower than its column (a light
  // column 2 near the lifting limit asks for only a few centimetres of soil).
  t.BY1 = RedondearCincoCm((t.RR1 / qa) / t.BX1);
  t.BX2 = RedondearCincoCm(std::max(std::sqrt(t.RR2 / qa), std::max(t.AX2, t.AY2)));
  t.BY2 = RedondearCincoCm(t.BX2);
  const double A = t.BX1 * t.BY1 + t.BX2 * t.BY2;
  t.QuUniforme = Pu / A;
  t.Qact = TfM2AKgfCm2(Ps / A);
  // The factored soil pressure of each footing from the statics that gives the service
  // resultants, so that the strap's reactions are the column loads drawn: each column's factored
  // load with half the strap's factored weight. The rounded footing sizes would otherwise shift
  // load from one column to the other.
  const double RRu1 = (t.PU1 + kPesoVigaMayorado * t.PesoViga / 2.0) * S / (S - t.VueloX1);
  const double qu1 = RRu1 / (t.BX1 * t.BY1), qu2 = (Pu - RRu1) / (t.BX2 * t.BY2);
  if (!(qu2 > 0.0)) return DisenoRechazado(MensajeZapataLevantada);

  // Depths: one-way shear of each footing's cantilever across the axis, punching at column 2.
  const double inicio = AlturaInicialBusqueda - g.D8;
  auto corte = [&](double qu, double ancho, double ay) {
    return BuscarPeralteCombinada(inicio, [&](double d) { return qu * ((ancho - ay) / 2.0 - d) / (kCorteCantilever * d) < vc1; });
  };
  const auto d1 = corte(qu1, t.BY1, t.AY1);
  const auto dp = BuscarPeralteCombinada(inicio, [&](double d) {
    const double lx = solidaria ? (t.AX2 + t.BX2) / 2.0 + d : t.AX2 + d;
    const double b0 = solidaria ? 2.0 * lx + (t.AY2 + d) : 2.0 * (lx + t.AY2 + d);
    const double Vp = t.PU2 + kPesoVigaMayorado * t.PesoViga - qu2 * lx * (t.AY2 + d);
    return Vp / (kCorteCantilever * b0 * d) < vc2;
  });
  const auto d3 = corte(qu2, t.BY2, t.AY2);
  if (!d1 || !dp || !d3) return DisenoRechazado(MensajeSinPeralte);
  t.D1 = *d1;
  t.DD1 = RedondearConDesfase(t.D1, g.D8);
  t.H1 = t.DD1 + g.D8;
  t.D3 = *d3;
  t.D2 = *dp < t.D3 ? t.D3 : *dp;
  t.DD2 = RedondearConDesfase(t.D2, g.D8);
  t.H2 = t.DD2 + g.D8;

  // Strap: height by stiffness, loads, statics and moment.
  t.HV = RedondearCincoCm(std::cbrt(2.0 * t.BX1 * t.H1 * t.H1 * t.H1 / t.BV));
  const double dV = t.HV - g.D8;
  // HV and the cover are compared as computed values: 0.15000000000000002 is no more than 0.15.
  if (!MayorQue(t.HV, g.D8)) return DisenoRechazado(QStringLiteral("¡La viga de conexión no es más alta que el recubrimiento! Revise el recubrimiento R."));
  t.W1 = qu1 * t.BY1;
  t.W2 = qu2 * t.BY2;
  t.V1 = t.W1 * t.AX1 / 2.0;
  t.MM1 = t.W1 * (t.AX1 / 2.0) * (t.AX1 / 2.0) / 2.0;
  t.V4 = solidaria ? t.W2 * t.BX2 / 2.0 : 0.0;
  t.MM2 = solidaria ? t.W2 * (t.BX2 / 2.0) * (t.BX2 / 2.0) / 2.0 : 0.0;
  const double L1 = t.BX1 - t.AX1 / 2.0;
  const double h2 = solidaria ? t.BX2 / 2.0 : 0.0;
  const double a = S - L1;
  const double cc = S - h2;
  t.V2 = (t.W1 * L1 * (a + L1 / 2.0) + t.W2 * h2 * h2 / 2.0 + t.MM1 - t.MM2) / S;
  t.V3 = (t.W2 * h2 * (cc + h2 / 2.0) + t.W1 * L1 * L1 / 2.0 - (t.MM1 - t.MM2)) / S;
  t.XMMax = t.V2 / t.W1;
  t.MMax = t.V2 * t.XMMax - t.W1 * t.XMMax * t.XMMax / 2.0 - t.MM1;

  try {
    // Footing steel.
    const double c1 = (t.BY1 - t.AY1) / 2.0;
    t.AsY1 = AreaAceroFlexionD(qu1 * t.BX1 * c1 * c1 / 2.0, t.BX1, t.DD1, g.FC, g.FY) / t.BX1;
    t.ASMin1 = 0.002 * t.DD1 * 10000.0;
    t.ASX1 = t.ASMin1;
    const double c2 = (t.BY2 - t.AY2) / 2.0;
    t.ASMin2 = 0.002 * t.DD2 * 10000.0;
    // A footing hardly wider than its column bends little: it still gets the minimum steel.
    t.ASX2 = t.AsY2 = std::max(AreaAceroFlexionD(qu2 * t.BX2 * c2 * c2 / 2.0, t.BX2, t.DD2, g.FC, g.FY) / t.BY2, t.ASMin2);

    // Strap steel and stirrups.
    t.ASMax = AreaAceroFlexionD(t.MMax, t.BV, dV, g.FC, g.FY);
  } catch (const ErrorCalculo&) {
    return DisenoRechazado(MensajeSinAcero);
  }
  t.AsMinV = 14.0 / g.FY * t.BV * dV * 10000.0;
  t.ASP = 0.1 * t.ASMax;
  const double xv = std::min(L1, t.AX1 / 2.0 + dV);
  const double Vu = std::fabs(t.V2 - t.W1 * xv);
  const double vu = Vu / (kCorteCantilever * t.BV * dV);
  const double vs = std::max(0.0, TfM2AKgfCm2(vu - vc1));
  double s = dV / 2.0 * 100.0;
  t.RamasEstribos = 2;
  if (vs > 0.0) {
    s = g.FY * kEstriboDosRamas / (vs * t.BV * 100.0);
    if (s < 8.0) {
      t.RamasEstribos = 4;
      s = g.FY * kEstriboCuatroRamas / (vs * t.BV * 100.0);
    }
    s = std::min(s, dV / 2.0 * 100.0);
  }
  if (s > kSeparacionMaxima) {
    s = kSeparacionMaxima;
    t.RamasEstribos = 2;
  }
  t.SeparacionEstribos = SeparacionEstribosAdoptada(s);

  if (!TodosFinitos({t.PesoViga, t.VueloX1, t.RR1, t.RR2, t.BY1, t.BX2, t.BY2, t.QuUniforme, t.Qact, t.D1, t.DD1,
                     t.H1, t.D2, t.D3, t.DD2, t.H2, t.HV, t.W1, t.W2, t.V1, t.V2, t.V3, t.V4, t.MM1, t.MM2, t.XMMax,
                     t.MMax, t.AsY1, t.ASX1, t.ASMin1, t.ASX2, t.AsY2, t.ASMin2, t.ASMax, t.AsMinV, t.ASP,
                     t.SeparacionEstribos}))
    return DisenoRechazado(MensajeNoDisenable);
  if (!TodosPositivos({t.DD1, t.H1, t.DD2, t.H2, dV, t.ASMin1, t.ASMin2, t.AsMinV}) ||
      !NingunoNegativo({t.AsY1, t.ASX2, t.ASMax}))
    return DisenoRechazado(MensajeDisenoNoPositivo());
  c = t;
  return {EstadoDiseno::Disenada, {}};
}

}  // namespace cimbra
