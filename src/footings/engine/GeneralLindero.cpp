/*
 * Designs a footing on one property line, or in the corner of two, whose eccentric column load is
 * held by a tie. The base comes first, because its plan fixes the factored pressure; that pressure
 * drives the depth searches, the depth then sets the flexural and minimum steel, and the per-metre
 * steel picks the bars. All of it is worked out on a copy, so a refusal at any stage leaves the
 * caller's record and bar lists as they were. The total-steel functions read a record that is
 * already designed.
 */
#include "footings/engine/GeneralLindero.h"

#include <cmath>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Diametros.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/RevisionDatos.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

// 100 m of depth: no footing the program designs needs more, and the searches stay bounded.
constexpr double kPeralteMaximoLindero = 100.0;

// First depth, in 1 cm steps from the starting depth, at which `cumple` holds; -1 past the bound.
template <class Prueba>
double BuscarAltura(double inicio, Prueba cumple) {
  // The -1 cannot be mistaken for a depth: DisenarZapataLindero tests its three searches for a
  // negative value before using them.
  return BuscarPeralte(inicio, kPeralteMaximoLindero, cumple).value_or(-1.0);
}

// Zero passes, so callers that divide by a value must rule zero out themselves; NaN and infinities
// fail.
bool Valido(double v) { return std::isfinite(v) && v >= 0.0 && v <= MaximoCajaReal; }

}  // namespace

// A zero Qadm or FactorB passes here and is caught in DisenarZapataLindero; FC and FY must be
// positive because they go under a root or into a divisor.
QString RevisarGeneralesLindero(const DatosGeneralesDisenoT& g) {
  if (const QString r = RevisarRecubrimiento(g.D8); !r.isEmpty()) return r;
  if (!Valido(g.Qadm) || !Valido(g.FactorB)) return QStringLiteral("¡Revise los Datos Generales de las zapatas de lindero!");
  if (g.FC <= 0 || g.FY <= 0) return QStringLiteral("¡Revise las resistencias F'c y Fy de los Datos Generales!");
  return {};
}

ResultadoDisenoZapata DisenarZapataLindero(DatosZapataT& entrada, const DatosGeneralesDisenoT& g,
                                           ArmadurasZapata& armaduras) {
  ResultadoDisenoZapata res;
  auto rechazar = [&](const QString& m) {
    res.estado = EstadoDiseno::Rechazada;
    res.mensaje = m;
    return res;
  };
  const bool borde = entrada.OpcionLindero == 0;
  // Zeros are sorted out before the range checks, so an unfilled record comes back as SinCargas
  // and not as refused data.
  if (g.Qadm == 0.0 || entrada.P == 0.0 || entrada.PU == 0.0 || entrada.H1 == 0.0 || (borde && entrada.BX1 == 0.0)) {
    res.estado = EstadoDiseno::SinCargas;
    res.mensaje = MotivoZapataSinDiseno(entrada.P == 0.0 || entrada.PU == 0.0, g.Qadm == 0.0);
    return res;
  }
  const QString generales = RevisarGeneralesLindero(g);
  if (!generales.isEmpty()) return rechazar(generales);
  for (double v : {entrada.P, entrada.PU, entrada.AX, entrada.AY, entrada.H1, entrada.BX1})
    if (!Valido(v)) return rechazar(QStringLiteral("¡Revise las cargas y dimensiones de la zapata!"));
  if (const QString r = RevisarLados(QStringLiteral("del pedestal"), {{"AX", entrada.AX}, {"AY", entrada.AY}}); !r.isEmpty())
    return rechazar(r);
  // P is not zero by now, so this stops a zero factor, which would size a base without area.
  if (g.FactorB * entrada.P == 0.0) return rechazar(QStringLiteral("¡Revise el factor de peso propio F!"));
  if (NumeroDiametros < 6)
    return rechazar(QStringLiteral("¡La tabla de diámetros de barras (DiametroVyr.cbl) está vacía o incompleta! "
                                   "Revísela antes de diseñar."));
  const QString sinDiseno = QStringLiteral("¡Los datos de la zapata no permiten el diseño! Revise cargas y dimensiones.");

  DatosZapataT z = entrada;
  const double d8 = g.D8;
  // Shear limits in tf/m2: for FC = 210, 1.06 x 14.49 = 15.36 kgf/cm2 gives 153.6 for punching,
  // and one-way shear gets half.
  const double vcP = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
  const double vcV = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));

  // Base.
  const double ps = g.FactorB * z.P;
  const double qa = KgfCm2ATfM2(g.Qadm);
  if (borde) {
    z.BX = z.BX1;
    // BX is given, so BY supplies the area: ps = 31.6 tf, qa = 20 tf/m2 and BX1 = 1.00 m need 1.58
    // m, rounded to 1.60.
    z.BY = RedondearCincoCm(ps / (z.BX1 * qa));
  } else {
    const double b = RedondearCincoCm(std::sqrt(ps / qa));
    z.BX = z.BY = b;
  }
  if (!(z.BX > 0.0) || !(z.BY > 0.0) || !std::isfinite(z.BX * z.BY)) return rechazar(sinDiseno);
  // Keeps the cantilevers lx and ly below from going negative.
  if (z.AX > z.BX || z.AY > z.BY)
    return rechazar(QStringLiteral("¡El pedestal no puede ser mayor que la zapata! Revise AX, AY y Bx."));
  // Factored PU without FactorB, unlike the service load ps that sized the base.
  const double qu = z.PU / (z.BX * z.BY);

  // Punching: the critical section lies d/2 from the pedestal's free faces; its perimeter is the
  // same section's, so the side on the line counts AX + d/2 like the area.
  const double inicio = AlturaInicialBusqueda - d8;
  // Three faces resist on an edge, two in a corner: with AX = AY = d = 0.40 m, b0 is 2 x 0.60 +
  // 0.80 = 2.00 m or 0.60 + 0.60 = 1.20 m.
  z.DD1 = BuscarAltura(inicio, [&](double d) {
    double b0, vu;
    if (borde) {
      b0 = 2.0 * (z.AX + d / 2.0) + (z.AY + d);
      vu = z.PU - qu * (z.AX + d / 2.0) * (z.AY + d);
    } else {
      b0 = (z.AX + d / 2.0) + (z.AY + d / 2.0);
      vu = z.PU - qu * (z.AX + d / 2.0) * (z.AY + d / 2.0);
    }
    return vu / (0.85 * b0 * d) < vcP;
  });
  // One-way shear on a strip 1 m wide.
  auto corte = [&](double l) {
    return BuscarAltura(inicio, [&](double d) { return qu * (l - d) / (0.85 * d) <= vcV; });
  };
  const double lx = z.BX - z.AX;
  // An edge pedestal is centred along Y and leaves two equal cantilevers; a corner one leaves a
  // single cantilever with the whole difference.
  const double ly = borde ? (z.BY - z.AY) / 2.0 : z.BY - z.AY;
  const double dX = corte(lx);
  const double dY = corte(ly);
  if (z.DD1 < 0.0 || dX < 0.0 || dY < 0.0) return rechazar(sinDiseno);
  z.DD2 = dX < dY ? dY : dX;
  const double d = z.DD1 < z.DD2 ? z.DD2 : z.DD1;
  z.D = RedondearConDesfase(d, d8);
  z.H = d8 + z.D;
  // H1 is the tie's lever arm above the base: a tie within the footing's own depth is no tie.
  if (z.H1 < z.H)
    return rechazar(QStringLiteral("¡La viga riostra queda dentro de la zapata: H1 = %1 m es menor que la altura "
                                   "total H = %2 m! Aumente H1.")
                        .arg(Formato(z.H1, QStringLiteral("0.00")), Formato(z.H, QStringLiteral("0.00"))));

  // Flexure and minimum steel.
  try {
    // Cantilever moment over the full width: qu = 20, BY = 1.60 and lx = 0.60 give 5.76 tf-m.
    z.MX = qu * z.BY * lx * lx / 2.0;
    z.ASXT = AreaAceroFlexionD(z.MX, z.BY, z.D, g.FC, g.FY);
    z.MY = qu * z.BX * ly * ly / 2.0;
    z.ASYT = AreaAceroFlexionD(z.MY, z.BX, z.D, g.FC, g.FY);
  } catch (const ErrorCalculo&) {
    return rechazar(sinDiseno);
  }
  // The searches give the depth from shear alone; a long cantilever on soft soil can need more for its moment.
  if (const QString r = MotivoSeccionSinCapacidad(z.MX, z.MY, z.BX, z.BY, g.FC, z.D); !r.isEmpty()) return rechazar(r);
  z.AsMin = z.D * 0.002 * 10000.0;
  // Bars along X are spread over BY, hence the divisor. The minimum is applied to the per-metre
  // value alone; ASXT keeps the steel from flexure.
  z.ASX = z.ASXT / z.BY;
  if (z.ASX < z.AsMin) z.ASX = z.AsMin;
  z.Asy = z.ASYT / z.BX;
  if (z.Asy < z.AsMin) z.Asy = z.AsMin;

  // Tie: the service load's eccentricity from the base's centre over the lever arm H1.
  const double ex = (z.BX - z.AX) / 2.0;
  const double ey = borde ? 0.0 : (z.BY - z.AY) / 2.0;
  // Service load P, not PU: P = 30 tf, ex = 0.30 m and H1 = 1.50 m pull 6 tf. On an edge footing
  // ey is 0, so TY and ASTY are too.
  z.Tx = z.P * ex / z.H1;
  z.TY = z.P * ey / z.H1;
  const double raizFc = std::sqrt(static_cast<double>(g.FC));
  const double n = RoundVyr(2100000.0 / (15100.0 * raizFc), 0);
  double rho = 0.015;
  if (0.015 * g.FC / g.FY > rho) rho = 0.015 * g.FC / g.FY;
  // Working stress of the tie steel, capped at half of FY. With FC = 210 and FY = 4200, n = 10 and
  // rho = 0.015 give about 722 kgf/cm2, so a 6 tf pull takes about 8.31 cm2.
  double fs = (1.0 + 0.015 * n) * 0.65 * raizFc / rho;
  if (0.5 * g.FY < fs) fs = 0.5 * g.FY;
  z.ASTX = TfAKgf(z.Tx) / fs;
  z.ASTY = TfAKgf(z.TY) / fs;

  // The hooks follow the depth of this design.
  const double gancho = RedondearCincoCm(z.D / 2.0);
  for (double v : {qu, z.D, z.H, z.MX, z.MY, z.ASXT, z.ASYT, z.ASX, z.Asy, z.AsMin, z.Tx, z.TY, z.ASTX, z.ASTY, gancho})
    if (!std::isfinite(v)) return rechazar(sinDiseno);
  // The totals and tie areas may be zero, as when the pedestal fills the base in one direction;
  // depths and per-metre steel may not.
  if (!TodosPositivos({z.D, z.H, z.AsMin, z.ASX, z.Asy}) || !NingunoNegativo({z.ASXT, z.ASYT, z.ASTX, z.ASTY}))
    return rechazar(MensajeDisenoNoPositivo());

  // Bar arrangements.
  ArmadurasZapata a;
  // Side less two covers plus two hooks: 1.60 - 0.15 + 0.40 = 1.85 m with a 0.075 m cover and 0.20
  // m hooks.
  const double largoX = z.BX - 2.0 * d8 + 2.0 * gancho;
  const double largoY = z.BY - 2.0 * d8 + 2.0 * gancho;
  for (int i = 1; i <= 6; ++i) {
    const size_t k = static_cast<size_t>(i);
    a.LongitudBarrasX[k] = largoX;
    a.LongitudBarrasY[k] = largoY;
    a.TextosBarrasX[k].TextoPorMetro = TextoArmadura(i, z.ASX, largoX);
    a.TextosBarrasY[k].TextoPorMetro = TextoArmadura(i, z.Asy, largoY);
    // An empty per-metre text marks a rejected size. BarrasX and ListaX must grow together, since
    // the drawings turn list item k into size BarrasX[k-1].
    if (!a.TextosBarrasX[k].TextoPorMetro.isEmpty()) {
      a.BarrasX.push_back(static_cast<int16_t>(i));
      a.TextosBarrasX[k].TextoTotal = TextoTotalArmadura(i, z.ASX, z.BY, largoX);
      a.ListaX << NombreBarra(i, false);
    }
    if (!a.TextosBarrasY[k].TextoPorMetro.isEmpty()) {
      a.BarrasY.push_back(static_cast<int16_t>(i));
      a.TextosBarrasY[k].TextoTotal = TextoTotalArmadura(i, z.Asy, z.BX, largoY);
      a.ListaY << NombreBarra(i, false);
    }
  }
  if (const QString r = MotivoSinBarras(a, z.ASX, z.Asy, z.D, d8); !r.isEmpty()) return rechazar(r);
  // Nothing past this point can refuse, so record and bar lists change together.
  entrada = z;
  armaduras = std::move(a);
  res.Gancho = gancho;
  res.BarraElegidaX = armaduras.ListaX.isEmpty() ? 0 : 1;
  res.BarraElegidaY = armaduras.ListaY.isEmpty() ? 0 : 1;
  res.estado = EstadoDiseno::Disenada;
  return res;
}

// Exceeds ASXT where the minimum governs: 8.4 cm2/m over BY = 1.60 m is 13.44 cm2.
double AceroTotalXLindero(const DatosZapataT& z) { return z.ASX * z.BY; }

double AceroTotalYLindero(const DatosZapataT& z) { return z.Asy * z.BX; }

}  // namespace cimbra
