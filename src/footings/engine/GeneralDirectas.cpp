/*
 * Designs an isolated footing: from loads, soil and material data it finds the plan, the soil
 * pressures, the depth, the steel and the bar texts. DisenarZapata drives the work in a fixed
 * order: input checks, minimum plan, pressures, depth, moments, steel, bar lists. Each step reads
 * what the step before left in the caller's footing record. The small functions above it supply
 * the minimum square, bar spacing, bar texts and refusal messages, where an empty string means
 * that there is nothing to object to or no usable bar. The design returns its outcome through
 * references and a result value, and AdoptarDisenoZapata then copies the hook and the bar choices
 * into the shared globals.
 */
#include "footings/engine/GeneralDirectas.h"

#include <algorithm>
#include <cmath>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Diametros.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/RevisionDatos.h"
#include "core/engine/Unidades.h"

namespace cimbra {

// Besides the inputs, D, D2 and DT go back to zero. Titulo, Fijar and the other results, such as
// H, D1 and the steel areas, keep their values.
void InicializarZapata() {
  DatosZapataT& z = DatosZapata;
  z.Nombre.clear();
  z.P = z.MX = z.MY = z.PU = z.MUX = z.MUY = z.BX = z.BY = 0;
  z.AX = z.AY = 0.4;
  z.D = 0;
  z.D2 = 0;
  z.OpcionLindero = 0;
  z.VRB = z.VRH = 0.4;
  z.H1 = z.BX1 = 0;
  z.PorcMX = z.PorcMY = 50;
  z.Traccion = 0;
  z.DiametroT = 0;
  z.DT = 0;
  z.Df = 1.8;
}

// D is the one computed result carried over. Pressures, moments, steel and H in CopiaZapata stay
// as they were, so they need not match the loads just copied.
void CopiarZapata() {
  const DatosZapataT& z = DatosZapata;
  DatosZapataT& c = CopiaZapata;
  c.Nombre = z.Nombre;
  c.P = z.P; c.MX = z.MX; c.MY = z.MY;
  c.PU = z.PU; c.MUX = z.MUX; c.MUY = z.MUY;
  c.BX = z.BX; c.BY = z.BY; c.AX = z.AX; c.AY = z.AY; c.D = z.D;
  c.PorcMX = z.PorcMX; c.PorcMY = z.PorcMY;
  c.OpcionLindero = z.OpcionLindero; c.H1 = z.H1; c.BX1 = z.BX1;
  c.Traccion = z.Traccion; c.DiametroT = z.DiametroT;
  c.Df = z.Df; c.VRB = z.VRB; c.VRH = z.VRH;
  c.Titulo = z.Titulo; c.Fijar = z.Fijar;
}

// A row outside the table gives an empty name instead of reading past it. conSimbolo matters only
// when OpcionDiametroBarras is 0; the designation is returned the same either way.
QString NombreBarra(int fila, bool conSimbolo) {
  if (fila < 1 || fila > NumeroDiametros) return {};
  const auto& barra = TablaDiametros[fila];
  if (OpcionDiametroBarras == 0) return conSimbolo ? QStringLiteral("ø") + barra.NombrePLG : barra.NombrePLG;
  return barra.Designacion;
}

// Spacing in cm at which bar i gives asPorMetro cm2 per metre, or 0 when the bar does not suit. A
// bar of 2 cm2 for 9 cm2/m gives 100 / 4.5 = 22.2, hence 22 cm; for 6 cm2/m it gives 33 cm and is
// refused. Zero steel divides to infinity and also ends at 0.
double SeparacionArmadura(int i, double asPorMetro) {
  if (i < 1 || i > 6) return 0.0;
  const double a = AreaBarraZapata[static_cast<size_t>(i)];
  const double requerida = 100.0 / (asPorMetro / a);
  if (!std::isfinite(requerida)) return 0.0;
  // Down to the whole centimetre: a wider spacing would give less steel than the design needs.
  // The tolerance keeps 10 cm that arithmetic left at 9.9999999999 on 10.
  const double s = std::floor(requerida * (1.0 + 1e-12));
  return s < 8 || s > 30 ? 0.0 : s;
}

// The empty text is how DisenarZapata learns that bar i is unsuitable, so the lists it builds
// depend on it. A spacing of 8 prints as ".08".
QString TextoArmadura(int i, double asPorMetro, double longitud) {
  const double s = SeparacionArmadura(i, asPorMetro);
  if (s == 0.0) return {};
  // Two digits always: ".8" would read as 0.8 m where 8 cm is meant.
  return NombreBarra(i) + QStringLiteral(" @ .") + Formato(s, QStringLiteral("00")) + QStringLiteral(" x ") +
         Formato(longitud, QStringLiteral("0.00")) + QStringLiteral(" m");
}

// Shares SeparacionArmadura with the per-metre text, so both speak of the same spacing. A width of
// 1.50 m at 22 cm has 6.8 spaces, raised to 7, and so takes 8 bars. The factor just under 1 stops
// an exact 10 spaces, left at 10.000000000001 by the division, from becoming 11.
QString TextoTotalArmadura(int i, double asPorMetro, double ancho, double longitud) {
  const double s = SeparacionArmadura(i, asPorMetro);
  if (s == 0.0) return {};
  // The bars of the per-metre text laid across the width: one more than the spaces of s that
  // cover it, so that the count never gives less steel, nor a wider spacing, than the text says.
  const double espacios = std::ceil(100.0 * ancho / s * (1.0 - 1e-12));
  // The count is a double until here; one that EnteroComprobado does not accept as a 32-bit
  // integer is printed as 0.
  const int64_t n = EnteroComprobado(espacios + 1.0, 0, INT32_MAX).value_or(0);
  return QString::number(n) + QLatin1Char(' ') + NombreBarra(i) + QStringLiteral(" x ") +
         Formato(longitud, QStringLiteral("0.00")) + QStringLiteral(" m");
}

// Total steel in cm2 for each direction, not per metre: the caller divides by the side. Bars along
// X lie spread over BY, so momentoX goes with by and momentoY with bx.
void CalcularRefuerzo(double momentoX, double momentoY, double bx, double by, int32_t fc, int32_t fy,
                      double d, double& asX, double& asY) {
  auto area = [&](double m, double b) {
    // The moment is divided by the strength reduction factor 0.9 and taken in kgf·cm, so metres
    // are multiplied by 100 below. For 10 tf·m, b = 2 m, d = 0.30 m, fc = 210 and fy = 4200: mn =
    // 1,111,111, r = 0.0294, j = 0.982 and the steel is 8.98 cm2.
    const double mn = TfMAKgfCm(m) / 0.9;
    const double r = mn / ((100.0 * d) * (100.0 * d) * 100.0 * b * fc);
    const double raiz = 1.0 - 2.0 * r / 0.85;
    // With raiz at or below zero the section has no solution for the lever arm and j stays 1,
    // which only avoids the root of a negative number. DisenarZapata therefore calls
    // MotivoSeccionSinCapacidad first.
    double j = 1.0;
    if (raiz > 0.0) j = 1.0 - 0.59 * 0.85 * (1.0 - std::sqrt(raiz));
    return mn / (fy * j * d * 100.0);
  };
  asX = area(momentoX, by);
  asY = area(momentoY, bx);
}

// Pairs each moment with the same width as CalcularRefuerzo does; the two must change together. X
// is tested first, so a footing failing both ways reports X.
QString MotivoSeccionSinCapacidad(double momentoX, double momentoY, double bx, double by, int32_t fc, double d) {
  const auto motivo = [](const char* direccion) {
    return QStringLiteral("¡La altura de la zapata no resiste el momento en la dirección %1! "
                          "Revise las cargas, las dimensiones y Qadm.")
        .arg(QLatin1String(direccion));
  };
  if (!SeccionResisteMomento(momentoX, by, d, fc)) return motivo("X");
  if (!SeccionResisteMomento(momentoY, bx, d, fc)) return motivo("Y");
  return {};
}

// Called once the lists are filled; an empty list means that no bar from 1 to 6 had a valid
// spacing. The test on bar 1 repeats the rounding of SeparacionArmadura, so the advice about the
// cover agrees with the reason the bar was refused.
QString MotivoSinBarras(const ArmadurasZapata& armaduras, double asX, double asY, double d, double recubrimiento) {
  const auto motivo = [&](const char* direccion, double asPorMetro) {
    const QString sinBarra =
        QStringLiteral("¡Ningún diámetro de barra da una separación de 8 a 30 cm en la dirección %1! ").arg(QLatin1String(direccion));
    // The smallest bar spaced wider than 30 cm: too little steel, which only a thin depth gives.
    if (std::floor(100.0 * AreaBarraZapata[1] / asPorMetro * (1.0 + 1e-12)) > 30.0)
      return sinBarra + QStringLiteral("El recubrimiento R = %1 m deja un peralte d = %2 m, que pide %3 cm2/metro: la "
                                       "barra menor quedaría a más de 30 cm. Reduzca el recubrimiento R.")
                            .arg(Formato(recubrimiento, QStringLiteral("0.00#")), Formato(d, QStringLiteral("0.00#")),
                                 Formato(asPorMetro, QStringLiteral("0.00")));
    return sinBarra + QStringLiteral("Revise las cargas, las dimensiones y Qadm.");
  };
  if (armaduras.ListaX.isEmpty()) return motivo("X", asX);
  if (armaduras.ListaY.isEmpty()) return motivo("Y", asY);
  return {};
}

// Side of the square whose largest service pressure, pf / b² · (1 + 6ex/b + 6ey/b), equals Qadm.
// On failure lado is left untouched, so callers must look at the return value.
bool LadoCuadradoMinimo(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& lado) {
  const double pf = z.P * g.FactorB;
  const double q = KgfCm2ATfM2(g.Qadm);
  // pf divides the eccentricities and q divides the load, so neither may be zero. Writing the test
  // as !(q > 0.0) also refuses NaN.
  if (pf == 0.0 || !(q > 0.0)) return false;
  const double ex = (z.PorcMY / 100.0) * std::fabs(z.MY) / pf;
  const double ey = (z.PorcMX / 100.0) * std::fabs(z.MX) / pf;
  double b = 0.8;
  // The unknown stands on both sides, so it is solved by repeated substitution from a non-zero
  // start; close to the solution each pass at least halves the error. With pf = 22 tf, q = 20
  // tf/m2 and ex = 0.0909 m it settles at about 1.256 m.
  for (int i = 0; i < 20; ++i) b = std::sqrt((1.0 + 6.0 * ex / b + 6.0 * ey / b) * pf / q);
  if (!std::isfinite(b)) return false;
  lado = b;
  return true;
}

// The 1.256 m of that example becomes a 1.30 m square, the smallest plan that DisenarZapata
// accepts by area.
bool CalcularArearMinima(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& minBX, double& minBY) {
  double b;
  if (!LadoCuadradoMinimo(z, g, b)) return false;
  minBX = minBY = RedondearCincoCm(b);
  return true;
}

// Rounds twice, first the side and then the area: 1.256 m becomes 1.26 m and the area 1.59 m2.
bool AreaMinimaZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& area) {
  double b;
  if (!LadoCuadradoMinimo(z, g, b)) return false;
  const double lado = RoundVyr(b, 2);
  const double a = RoundVyr(lado * lado, 2);
  if (!std::isfinite(a)) return false;  // a side beyond 1e154 m squares to infinity
  area = a;
  return true;
}

// For the example side of 1.256 m the floor is 1.578 m2, so a shown minimum of 1.59 stands, while
// a smaller areaMinima is raised to 1.578.
bool AreaDimensionado(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double areaMinima, double& area) {
  double b;
  if (!LadoCuadradoMinimo(z, g, b) || !std::isfinite(areaMinima)) return false;
  // The shown minimum rests on a side rounded to the centimetre, which may lie below the side the
  // soil needs: the plan is never sized below the unrounded square.
  area = std::max(areaMinima, b * b);
  return std::isfinite(area);
}

bool LadoZapataCuadrada(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& lado) {
  double b;
  if (!LadoCuadradoMinimo(z, g, b)) return false;
  lado = RedondearCincoCm(b);
  return true;
}

namespace {

bool Finito(std::initializer_list<double> valores) {
  return std::all_of(valores.begin(), valores.end(), [](double v) { return std::isfinite(v); });
}

bool EnRango(double v, double minimo, double maximo) { return std::isfinite(v) && v >= minimo && v <= maximo; }

// a < b beyond the last bits of a product: 0.5 x 1.125 is the 0.5625 of 0.75 x 0.75.
bool MenorQueArea(double a, double b) { return a < b * (1.0 - 1e-12); }

}  // namespace

// Names the first field out of range, or returns an empty string. Zero loads, strengths and sides
// pass here; DisenarZapata deals with them afterwards with messages of their own.
QString RevisarDatosZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g) {
  auto fuera = [](const char* campo) {
    return QStringLiteral("¡El dato %1 no es válido o está fuera de rango!").arg(QString::fromUtf8(campo));
  };
  // The general-data boxes: reals from 0, F'c and Fy whole numbers up to 10000.
  const std::pair<const char*, double> generales[] = {{"Qadm", g.Qadm}, {"R (recubrimiento)", g.D8},
                                                      {"F (factor de peso propio)", g.FactorB}, {"FS", g.FS}};
  for (const auto& [campo, v] : generales)
    if (!EnRango(v, 0.0, MaximoCajaReal)) return fuera(campo);
  if (g.FC < 0 || g.FC > 10000) return fuera("F'c");
  if (g.FY < 0 || g.FY > 10000) return fuera("Fy");
  // The footing's boxes: loads, pedestal and plan from 0, moments either sign, shares 16-bit.
  const std::pair<const char*, double> positivos[] = {{"PS", z.P}, {"PU", z.PU}, {"AX", z.AX}, {"AY", z.AY},
                                                      {"BX", z.BX}, {"BY", z.BY}};
  for (const auto& [campo, v] : positivos)
    if (!EnRango(v, 0.0, MaximoCajaReal)) return fuera(campo);
  const std::pair<const char*, double> momentos[] = {{"MSX", z.MX}, {"MSY", z.MY}, {"MUX", z.MUX}, {"MUY", z.MUY},
                                                     {"Df", z.Df}, {"VRB", z.VRB}, {"VRH", z.VRH}};
  for (const auto& [campo, v] : momentos)
    if (!EnRango(v, MinimoCajaReal, MaximoCajaReal)) return fuera(campo);
  if (!EnRango(z.PorcMX, 0.0, MaximoEntero16)) return fuera("Porcentaje del Momento en X");
  if (!EnRango(z.PorcMY, 0.0, MaximoEntero16)) return fuera("Porcentaje del Momento en Y");
  // The bar is checked only when the anchorage is asked for, since DiametroT is not read
  // otherwise.
  if (z.Traccion != 0 && (z.DiametroT < 0 || z.DiametroT > 5)) return fuera("Diámetro de Barra de la Columna");
  return {};
}

// Writes into z as it goes, so a rejection after the plan step leaves the enlarged sides and the
// values found so far in z. armaduras is not touched until the bar stage.
ResultadoDisenoZapata DisenarZapata(DatosZapataT& z, const DatosGeneralesDisenoT& g, ArmadurasZapata& armaduras) {
  ResultadoDisenoZapata res;
  auto rechazar = [&](const QString& m) {
    res.estado = EstadoDiseno::Rechazada;
    res.mensaje = m;
    return res;
  };
  const QString revision = RevisarDatosZapata(z, g);
  if (!revision.isEmpty()) return rechazar(revision);
  if (const QString r = RevisarRecubrimiento(g.D8); !r.isEmpty()) return rechazar(r);
  // A missing load or soil capacity is reported as SinCargas, apart from Rechazada, so the caller
  // can tell unfinished input from a design that fails.
  if (z.P == 0.0 || z.PU == 0.0 || g.Qadm == 0.0) {
    res.estado = EstadoDiseno::SinCargas;
    res.mensaje = MotivoZapataSinDiseno(z.P == 0.0 || z.PU == 0.0, g.Qadm == 0.0);
    return res;
  }
  // The procedure names bars 1 to 6 and reads the anchorage bar from the table.
  if (NumeroDiametros < 6 || (z.Traccion != 0 && z.DiametroT + 2 > NumeroDiametros))
    return rechazar(QStringLiteral("¡La tabla de diámetros de barras (DiametroVyr.cbl) está vacía o incompleta! "
                                   "Revísela antes de diseñar."));
  // The product is tested, not only FactorB, because pf divides the service eccentricities further
  // down.
  if (g.FactorB * z.P == 0.0 || !Finito({z.P, z.PU, z.MX, z.MY, z.MUX, z.MUY, z.BX, z.BY, z.AX, z.AY}))
    return rechazar(QStringLiteral("¡Revise las cargas de la zapata!"));
  if (g.FC <= 0 || g.FY <= 0) return rechazar(QStringLiteral("¡Revise las resistencias F'c y Fy de los Datos Generales!"));
  if (const QString r = RevisarLados(QStringLiteral("del pedestal"), {{"AX", z.AX}, {"AY", z.AY}}); !r.isEmpty())
    return rechazar(r);

  // Minimum plan.
  double minBX = 0, minBY = 0;
  // Areas compared as they are: 0.555 m² rounds to 0.56 and would pass for a minimum of 0.5625.
  if (CalcularArearMinima(z, g, minBX, minBY) && MenorQueArea(z.BX * z.BY, minBX * minBY)) {
    // Only the area is compared, so a rectangular plan is kept if it is large enough: against a
    // 1.30 m square, 1.00 x 1.70 stays and 1.00 x 1.60 is replaced by the square.
    z.BX = minBX;
    z.BY = minBY;
    res.planoAgrandado = true;
  }
  const double area = z.BX * z.BY;
  if (!(area > 0.0)) return rechazar(QStringLiteral("¡Las dimensiones BX y BY de la zapata deben ser mayores que cero!"));
  if (z.AX > z.BX || z.AY > z.BY)
    return rechazar(QStringLiteral("¡El pedestal no puede ser mayor que la zapata! Revise AX, AY, BX y BY."));

  // Central third with service loads.
  const double pf = g.FactorB * z.P;
  // MY shifts the resultant along X and MX along Y, hence the crossed names. The signs are dropped
  // because the plan is symmetric.
  z.EX = (z.PorcMY / 100.0) * std::fabs(z.MY) / pf;
  z.EY = (z.PorcMX / 100.0) * std::fabs(z.MX) / pf;
  const bool fuera = z.EX > z.BX / 6.0 || z.EY > z.BY / 6.0;

  // Factored corner pressures.
  const double ex = std::fabs(z.MUY) / z.PU;
  const double ey = std::fabs(z.MUX) / z.PU;
  const double kx = 6.0 * ex / z.BX;
  const double ky = 6.0 * ey / z.BY;
  const double q0 = z.PU / area;
  // kx and ky are not negative, so Qu1 is the largest corner pressure and Qu4 the smallest. For PU
  // = 30 tf on 1.50 x 1.50 m with MUY = 3 tf·m, q0 = 13.33 and kx = 0.4: Qu1 and Qu3 are 18.67,
  // Qu2 and Qu4 are 8.00.
  z.Qu1 = q0 * (1.0 + kx + ky);
  z.Qu2 = q0 * (1.0 - kx + ky);
  z.Qu3 = q0 * (1.0 + kx - ky);
  z.Qu4 = q0 * (1.0 - kx - ky);

  // Design pressure and effective area.
  double qu, ae = area;
  // The third is judged with service loads, but the branches below go by the signs of the factored
  // Qu3 and Qu4, so a footing outside the third may still have every corner pressed.
  if (!fuera) {
    z.FueraTercio = 0;
    qu = (z.Qu2 + z.Qu1) / 2.0;
  } else {
    z.FueraTercio = -1;
    const double bxby = z.BX * z.BY;
    if (z.Qu4 > 0.0 && z.Qu3 > 0.0) {
      const double t1 = std::fabs(z.Qu2) * z.BY / (std::fabs(z.Qu2) + z.Qu4);
      const double t2 = std::fabs(z.Qu2) * z.BX / (std::fabs(z.Qu2) + z.Qu3);
      ae = bxby - 0.5 * t1 * t2;
      qu = (z.Qu3 + z.Qu1 + z.Qu4) / 3.0;
    } else if (z.Qu4 <= 0.0 && z.Qu3 > 0.0) {
      // A corner pressure of exactly zero joins the branch with the larger design pressure.
      const double t1 = std::fabs(z.Qu4) * z.BX / (std::fabs(z.Qu4) + z.Qu1);
      const double t2 = std::fabs(z.Qu2) * z.BX / (std::fabs(z.Qu2) + z.Qu3);
      ae = bxby - z.BY * (t1 + t2) / 2.0;
      qu = (z.Qu3 + z.Qu1) / 2.0;
    } else if (z.Qu4 > 0.0 && z.Qu3 <= 0.0) {
      const double t1 = std::fabs(z.Qu2) * z.BY / (std::fabs(z.Qu2) + z.Qu4);
      const double t2 = std::fabs(z.Qu3) * z.BY / (std::fabs(z.Qu3) + z.Qu1);
      ae = bxby - z.BY * (t1 + t2) / 2.0;
      qu = (z.Qu3 + z.Qu1) / 2.0;
    } else {
      // Both far corners lift off: the footing bears on a small corner. Design the whole
      // plan for the largest corner pressure, the safe side for depth and steel.
      qu = z.Qu1;
      ae = area;
    }
  }
  z.QuDiseno = qu;

  // Punching at d/2 from the pedestal faces.
  const double vc = 10.0 * 1.06 * std::sqrt(static_cast<double>(g.FC));
  const double s = z.AX + z.AY;
  // Coefficients of a·d² + b·d + c = 0, from setting the pressure outside the perimeter (AX +
  // d)(AY + d) equal to 0.85·vc on its four faces; the positive root is the depth. With fc = 210,
  // a 0.40 m square pedestal, qu = 20 and ae = 2.25, dP comes to 0.139 m.
  const double a = 4.0 * 0.85 * vc + qu;
  const double b = 1.7 * vc * s + qu * s;
  const double c = qu * z.AX * z.AY - qu * ae;
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0) return rechazar(QStringLiteral("¡El área de contacto es menor que la del pedestal! Aumente BX y BY."));
  const double dP = (std::sqrt(disc) - b) / (2.0 * a);

  // One-way shear at d from the faces.
  const double vs = 10.0 * 0.53 * std::sqrt(static_cast<double>(g.FC));
  const double cx = (z.BX - z.AX) / 2.0;
  const double cy = (z.BY - z.AY) / 2.0;
  // Solves qu·(cx − d) = 0.85·vs·d for d; the width appears in every term and cancels. For cx =
  // 0.55 m, qu = 20 and fc = 210 the depth is 0.129 m.
  const double dX = cx * qu * z.BY / (0.85 * vs * z.BY + qu * z.BY);
  const double dY = cy * qu * z.BX / (0.85 * vs * z.BX + qu * z.BX);
  const double dC = dX > dY ? dX : dY;

  // Anchorage of the column bars.
  double dA = 0.0;
  if (z.Traccion != 0) {
    // DiametroT 0..5 and its row in the table were checked above.
    const double db = TablaDiametros[z.DiametroT + 2].DiametroN;
    const double fyMpa = KgfCm2AMPa(g.FY);
    const double fcMpa = KgfCm2AMPa(g.FC);
    // Both lengths are in cm, like the bar diameter, and the longer one governs. With 412 MPa
    // steel and 20.6 MPa concrete the factors are 21.8 and 17.7 diameters, so a 1.9 cm bar needs
    // 0.41 m.
    const double la = 0.24 * fyMpa / std::sqrt(fcMpa) * db;
    const double lb = 0.043 * fyMpa * db;
    dA = std::max(la, lb) / 100.0;
  }

  // D1, D2 and DT are shown to the centimetre; the depth is adopted from the requirement itself,
  // which the nearest centimetre may leave up to 5 mm short.
  z.D1 = RoundVyr(dP, 2);
  z.D2 = RoundVyr(dC, 2);
  z.DT = RoundVyr(dA, 2);
  double d = std::max({dP, dC, dA});
  // Small footings end at this floor: the 0.139 m and 0.129 m of the examples above, with no
  // anchorage asked for, give 0.23 m before rounding.
  if (d < 0.23) d = 0.23;
  d = RedondearConDesfase(d, g.D8);
  z.D = d;
  z.H = d + g.D8;
  res.Gancho = RedondearCincoCm(d / 2.0);

  // Moment of a cantilever of length cx loaded by qu over the full side: 20 · 1.50 · 0.55² / 2 =
  // 4.54 tf·m. It is a total for the side, as CalcularRefuerzo expects.
  z.MXX = qu * z.BY * cx * cx / 2.0;
  z.MYY = qu * z.BX * cy * cy / 2.0;

  if (const QString r = MotivoSeccionSinCapacidad(z.MXX, z.MYY, z.BX, z.BY, g.FC, z.D); !r.isEmpty())
    return rechazar(r);
  CalcularRefuerzo(z.MXX, z.MYY, z.BX, z.BY, g.FC, g.FY, z.D, z.ASXC, z.ASYC);
  // A ratio of 0.002 on a strip 1 m wide and d deep, in cm2: d = 0.30 m gives 6 cm2/m.
  z.AsMin = 0.002 * z.D * 10000.0;
  z.AsXD = z.ASXC / z.BY;
  z.AsYD = z.ASYC / z.BX;
  // The minimum is applied to these local values only; z.AsXD and z.AsYD keep the steel that the
  // moment alone requires.
  const double asX = z.AsXD > z.AsMin ? z.AsXD : z.AsMin;
  const double asY = z.AsYD > z.AsMin ? z.AsYD : z.AsMin;

  const QString sinDiseno =
      QStringLiteral("¡Los datos de la zapata no permiten el diseño! Revise cargas y dimensiones.");
  if (!Finito({z.Qu1,  z.Qu2, z.Qu3, z.Qu4,   z.QuDiseno, z.D,  z.H,  z.MXX, z.MYY, z.ASXC,     z.ASYC, z.AsXD,
               z.AsYD, z.EX,  z.EY,  z.AsMin, z.D1,       z.D2, z.DT, z.BX,  z.BY,  res.Gancho, asX,    asY}))
    return rechazar(sinDiseno);
  // The flexural steel may be zero, because a pedestal as wide as the plan has no cantilever; the
  // minimum still keeps asX and asY positive.
  if (!TodosPositivos({z.D, z.H, z.AsMin, asX, asY}) || !NingunoNegativo({z.ASXC, z.ASYC}))
    return rechazar(MensajeDisenoNoPositivo());

  // Bar arrangements.
  armaduras = ArmadurasZapata{};
  for (int i = 1; i <= 6; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The cover comes off both ends and a hook is added at both: 1.50 m with 0.07 m cover and 0.20
    // m hooks gives 1.76 m.
    armaduras.LongitudBarrasX[k] = z.BX - 2.0 * g.D8 + 2.0 * res.Gancho;
    armaduras.TextosBarrasX[k].TextoPorMetro = TextoArmadura(i, asX, armaduras.LongitudBarrasX[k]);
    armaduras.LongitudBarrasY[k] = z.BY - 2.0 * g.D8 + 2.0 * res.Gancho;
    armaduras.TextosBarrasY[k].TextoPorMetro = TextoArmadura(i, asY, armaduras.LongitudBarrasY[k]);
    // BarrasX and ListaX grow together, so a position in the list of names leads to the bar number
    // at the same position. Unsuitable bars keep their length but get no texts.
    if (!armaduras.TextosBarrasX[k].TextoPorMetro.isEmpty()) {
      armaduras.BarrasX.push_back(static_cast<int16_t>(i));
      armaduras.TextosBarrasX[k].TextoTotal = TextoTotalArmadura(i, asX, z.BY, armaduras.LongitudBarrasX[k]);
      armaduras.ListaX << NombreBarra(i, false);
    }
    if (!armaduras.TextosBarrasY[k].TextoPorMetro.isEmpty()) {
      armaduras.BarrasY.push_back(static_cast<int16_t>(i));
      armaduras.TextosBarrasY[k].TextoTotal = TextoTotalArmadura(i, asY, z.BX, armaduras.LongitudBarrasY[k]);
      armaduras.ListaY << NombreBarra(i, false);
    }
  }
  for (int i = 1; i <= 6; ++i)
    if (!Finito({armaduras.LongitudBarrasX[static_cast<size_t>(i)], armaduras.LongitudBarrasY[static_cast<size_t>(i)]}))
      return rechazar(sinDiseno);
  if (const QString r = MotivoSinBarras(armaduras, asX, asY, z.D, g.D8); !r.isEmpty()) return rechazar(r);
  res.BarraElegidaX = armaduras.ListaX.isEmpty() ? 0 : 1;
  res.BarraElegidaY = armaduras.ListaY.isEmpty() ? 0 : 1;
  res.estado = EstadoDiseno::Disenada;
  return res;
}

// Does not look at r.estado. A choice of 0 means no bar was selected and leaves the earlier global
// choice in place, whereas Gancho is overwritten regardless.
void AdoptarDisenoZapata(const ResultadoDisenoZapata& r) {
  Gancho = r.Gancho;
  if (r.BarraElegidaX != 0) BarraElegidaX = r.BarraElegidaX;
  if (r.BarraElegidaY != 0) BarraElegidaY = r.BarraElegidaY;
}

}  // namespace cimbra
