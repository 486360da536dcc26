#include "combined/engine/CombinadaTrapezoidal.h"

#include <algorithm>
#include <cmath>

#include "combined/engine/PasosCombinada.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

constexpr double kCorteTrapecio = 0.85;
// BX is stored rounded to 0.01 m by the data dialog.
constexpr double kHolguraLargoTrapecio = 0.005 + 1e-9;

// Transverse band under a column: the column, plus up to 0.75·D on each side that the footing has.
double BandaTrapecio(double L, double ax, double D) {
  if (L <= 0.0) return ax + 0.75 * D;
  if (0.75 * D < L) return ax + 1.5 * D;
  return ax + L + 0.75 * D;
}

}  // namespace

double AnchoTrapecio(const DatosCombinadaT& c, double x) {
  return c.BX > 0.0 ? c.BY1 + (c.BY2 - c.BY1) * x / c.BX : c.BY1;
}

ResultadoDisenoCombinada CalcularCombinadaTrapezoidal(DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                                     const QString& nombre) {
  if (const auto inicio = InicioDisenoCombinada(c, g, RevisarDatosCombinada(c, g))) return *inicio;
  const double a1 = c.L1 + c.AX1 / 2.0;
  const double a2 = c.L2 + c.AX2 / 2.0;
  if (!(c.BX > 0.0) || a1 + c.S + a2 > c.BX + kHolguraLargoTrapecio)
    return DisenoRechazado(QStringLiteral("¡Las columnas quedan fuera de la zapata! Revise S, L1, L2 y Bx."));

  DatosCombinadaT t = c;
  t.Nombre = nombre;
  const double BX = t.BX;
  const double S = t.S;
  const double x1 = a1;
  const double x2 = a1 + S;

  // End widths: the trapezoid's centroid on the factored resultant.
  const double P = t.P1 + t.P2;
  const double PU = t.PU1 + t.PU2;
  const double A = g.FactorB * P / KgfCm2ATfM2(g.Qadm);
  const double xR = ((BX - a2) * t.PU2 + a1 * t.PU1 + t.Mu1 + t.Mu2) / PU;
  if (t.PU1 > t.PU2) {
    t.BY2 = 6.0 * A * xR / (BX * BX) - 2.0 * A / BX;
    t.BY1 = 2.0 * A / BX - t.BY2;
  } else {
    t.BY1 = 6.0 * A * (BX - xR) / (BX * BX) - 2.0 * A / BX;
    t.BY2 = 2.0 * A / BX - t.BY1;
  }
  if (!(t.BY1 >= t.AY1) || !(t.BY2 >= t.AY2))
    return DisenoRechazado(QStringLiteral(
        "¡La resultante de las cargas cae fuera del tercio central de la zapata: el ancho %1 resulta "
        "%2! Revise las cargas, los momentos y el largo Bx.")
                        .arg(!(t.BY1 >= t.AY1) ? QStringLiteral("BY1") : QStringLiteral("BY2"),
                             (!(t.BY1 >= t.AY1) ? t.BY1 : t.BY2) <= 0.0 ? QStringLiteral("negativo")
                                                                        : QStringLiteral("menor que su columna")));
  t.AreaReal = (t.BY1 + t.BY2) * BX / 2.0;
  t.Qact = g.FactorB * P / t.AreaReal;
  t.FactorM = PU / P;
  const double q = PU / t.AreaReal;
  auto b = [&](double x) { return AnchoTrapecio(t, x); };

  // Soil load per metre, linear along the footing.
  t.Qu1 = q * t.BY1;
  t.QU4 = q * t.BY2;
  if (t.BY2 > t.BY1) {
    t.Qu2 = t.Qu1 + (t.QU4 - t.Qu1) * x1 / BX;
    t.QU3 = t.Qu1 + (t.QU4 - t.Qu1) * x2 / BX;
  } else {  // measured from end 2
    t.QU3 = t.QU4 + (t.Qu1 - t.QU4) * a2 / BX;
    t.Qu2 = t.QU4 + (t.Qu1 - t.QU4) * (a2 + S) / BX;
  }

  // The footing as a beam held at the column axes.
  t.MM1 = a1 * a1 * (2.0 * t.Qu1 + t.Qu2) / 6.0;
  t.V1 = a1 * (t.Qu1 + t.Qu2) / 2.0;
  t.MM2 = a2 * a2 * (2.0 * t.QU4 + t.QU3) / 6.0;
  t.V4 = a2 * (t.QU3 + t.QU4) / 2.0;
  t.V2 = S * (2.0 * t.Qu2 + t.QU3) / 6.0 + (t.MM1 - t.MM2) / S;
  t.V3 = S * (t.Qu2 + 2.0 * t.QU3) / 6.0 - (t.MM1 - t.MM2) / S;

  // Depth. One-way shear is checked beside both columns: the narrow end may govern.
  const double inicio = AlturaInicialBusqueda - g.D8;
  const double vc1 = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  const double vc2 = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
  const auto dCorte1 = BuscarPeralteRedondeado(inicio, [&](double d) {
    const double x = t.AX1 / 2.0 + d;
    const double k = (t.Qu2 - t.QU3) / S;
    const double Vu = t.V2 - t.Qu2 * x + k * x * x / 2.0;
    return Vu / (kCorteTrapecio * b(x1 + x) * d) < vc1;
  });
  const auto dCorte2 = BuscarPeralteRedondeado(inicio, [&](double d) {
    const double x = t.AX2 / 2.0 + d;
    const double k = (t.QU3 - t.Qu2) / S;
    const double Vu = t.V3 - t.QU3 * x + k * x * x / 2.0;
    return Vu / (kCorteTrapecio * b(x2 - x) * d) < vc1;
  });
  auto punzonado = [&](double L, double ax, double ay, double pu) {
    return BuscarPeralteRedondeado(inicio, [&](double d) {
      double lx, b0;
      if (L <= 0.0) {  // column at the end: three sides
        lx = ax + d / 2.0;
        b0 = 2.0 * lx + (ay + d);
      } else if (d < L) {
        lx = ax + d;
        b0 = 2.0 * lx + 2.0 * (ay + d);
      } else {  // the section is cut at the end of the footing
        lx = ax + L;
        b0 = 2.0 * lx + (ay + d);
      }
      const double Vu = pu - q * lx * (ay + d);
      return Vu / (kCorteTrapecio * b0 * d) < vc2;
    });
  };
  const auto dp1 = punzonado(t.L1, t.AX1, t.AY1, t.PU1);
  const auto dp2 = punzonado(t.L2, t.AX2, t.AY2, t.PU2);
  if (!dCorte1 || !dCorte2 || !dp1 || !dp2) return DisenoRechazado(MensajeSinPeralte);
  t.D1 = std::max(*dCorte1, *dCorte2);
  t.D2 = std::max(*dp1, *dp2);
  t.D = RedondearConDesfase(std::max(t.D1, t.D2), g.D8);
  t.H = RoundVyr(g.D8 + t.D, 2);

  // Span moment where the span shear V2 - Qu2·x - k·x²/2 is zero, looked for between the columns
  // only: beyond them the span's load no longer acts.
  const double k = (t.QU3 - t.Qu2) / S;
  const double disc = t.Qu2 * t.Qu2 + 2.0 * k * t.V2;
  t.MMax = 0.0;
  t.XMMax = 0.0;
  bool hayCero = false;
  if (disc > 0.0) {
    const double raiz = std::sqrt(disc);
    if (t.Qu2 + raiz > 0.0) {  // the root that reads V2/Qu2 when the load is uniform
      t.XMMax = std::clamp(2.0 * t.V2 / (t.Qu2 + raiz), 0.0, S);
      hayCero = true;
    }
  }
  if (hayCero) {
    const double x0 = t.XMMax;
    t.MMax = t.V2 * x0 - t.Qu2 * x0 * x0 / 2.0 - k * x0 * x0 * x0 / 6.0 - t.MM1;
  }
  t.La1 = b(x1);
  t.La2 = b(x2);
  t.La3 = b(x1 + t.XMMax);
  t.Reserva1 = t.Reserva2 = 0.0;
  t.B1 = BandaTrapecio(t.L1, t.AX1, t.D);
  t.B2 = BandaTrapecio(t.L2, t.AX2, t.D);

  // Steel. The span steel takes the moment's magnitude whatever its sign.
  try {
    t.AS1 = AreaAceroFlexion(t.MM1, t.La1, t.D, g.FC, g.FY);
    t.AS2 = AreaAceroFlexion(t.MM2, t.La2, t.D, g.FC, g.FY);
    t.AsT = t.MMax == 0.0 ? 0.0 : AreaAceroFlexion(std::fabs(t.MMax), t.La3, t.D, g.FC, g.FY);
    auto transversal = [&](double pu, double ancho, double ay, double banda) {
      const double w = pu / ancho;
      const double voladizo = (ancho - ay) / 2.0;
      return AreaAceroFlexion(w * voladizo * voladizo / 2.0, banda, t.D, g.FC, g.FY);
    };
    t.As3 = transversal(t.PU1, t.La1, t.AY1, t.B1);
    t.As4 = transversal(t.PU2, t.La2, t.AY2, t.B2);
  } catch (const ErrorCalculo&) {
    return DisenoRechazado(MensajeSinAcero);
  }
  t.AsMin = 0.002 * t.D * 10000.0;

  if (!TodosFinitos({t.BY1, t.BY2, t.AreaReal, t.Qact, t.FactorM, t.Qu1, t.Qu2, t.QU3, t.QU4, t.V1, t.V2, t.V3,
                     t.V4, t.MM1, t.MM2, t.MMax, t.XMMax, t.D1, t.D2, t.D, t.H, t.La1, t.La2, t.La3, t.AS1, t.AS2,
                     t.AsT, t.B1, t.B2, t.As3, t.As4, t.AsMin}))
    return DisenoRechazado(MensajeNoDisenable);
  if (!TodosPositivos({t.D, t.H, t.AsMin}) || !NingunoNegativo({t.AS1, t.AS2, t.AsT, t.As3, t.As4}))
    return DisenoRechazado(MensajeDisenoNoPositivo());
  c = t;
  return {EstadoDiseno::Disenada, {}};
}

}  // namespace cimbra
