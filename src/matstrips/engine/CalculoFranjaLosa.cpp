/*
 * Checks the global strip record, solves it as a continuous beam one metre wide and designs its
 * steel at both ends and at the span moment of each span. CalcularFranjaLosa drives the run: it
 * fixes B, calls AnalizarFranjaLosa, then reads the end forces back from DatosFranja.Miembros and
 * adds the span moments and steel to the same entries. That array is shared with other strip
 * analyses, so a refusal after the analysis puts the earlier contents back.
 */
#include "matstrips/engine/CalculoFranjaLosa.h"

#include <cmath>
#include <stdexcept>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

namespace cimbra {

namespace {

ResultadoAnalisis FallaLosa(ErrorFranja error, int indice = 0) { return {error, indice}; }

}  // namespace

ResultadoAnalisis AnalizarFranjaLosa(int32_t FC, linalg::Almacenamiento almacenamiento) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  const int nt = f.NT;
  if (nt < 1) return FallaLosa(ErrorFranja::SinTramos);
  const auto ejes = static_cast<size_t>(nt) + 1;
  // Both arrays count from 1 with slot 0 unused, so three spans need at least 4 entries in Tramos
  // and 5 in Apoyos.
  if (f.Tramos.size() < ejes || f.Apoyos.size() < ejes + 1) return FallaLosa(ErrorFranja::DatosIncompletos);
  if (!std::isfinite(f.B) || !std::isfinite(f.H)) return FallaLosa(ErrorFranja::DatoNoFinito);
  if (!(f.B > 0.0) || !(f.H > 0.0) || FC <= 0) return FallaLosa(ErrorFranja::RigidezNula);

  std::vector<TramoVigaContinua> tramos(static_cast<size_t>(nt));
  for (int i = 1; i <= nt; ++i) {
    const TramoFranjaLosa& t = f.Tramos[static_cast<size_t>(i)];
    if (!std::isfinite(t.LT) || !std::isfinite(t.W)) return FallaLosa(ErrorFranja::DatoNoFinito, i);
    if (!(t.LT > 0.0)) return FallaLosa(ErrorFranja::TramoNulo, i);
    // The solver's vectors count from 0, hence the shift by one here and for the supports below.
    tramos[static_cast<size_t>(i - 1)].L = t.LT;
    FuerzasEmpotramiento::EmpotramientoUniforme(t.W, 0.0, 1.0, t.LT, tramos[static_cast<size_t>(i - 1)].Empotramiento);
  }
  std::vector<bool> apoyos(ejes);
  for (size_t j = 1; j <= ejes; ++j) apoyos[j - 1] = f.Apoyos[j].Apoyo;

  return ResolverFranjaRectangular(tramos, apoyos, f.B, f.H, FC, almacenamiento);
}

ResultadoDiseno CalcularFranjaLosa(const DatosGeneralesDisenoT& g) {
  DatosFranjaLosaT& f = DatosFranjaLosa;
  f.B = 1.0;
  if (f.NT < 1) return {false, QStringLiteral("La franja de losa no tiene tramos.")};
  if (const QString r = RevisarRecubrimiento(g.D8); !r.isEmpty()) return {false, r};
  const double d = f.H - g.D8;
  if (!std::isfinite(d) || !(d > 0.0)) {
    return {false, QStringLiteral("El espesor de la losa debe ser mayor que el recubrimiento.")};
  }
  if (!std::isfinite(f.FS) || !(f.FS > 0.0)) {
    return {false, QStringLiteral("El factor de mayoración de la franja debe ser mayor que cero.")};
  }

  // Copied before the analysis overwrites the members, so that each later refusal can restore
  // them.
  const std::vector<MiembroFranja> anteriores = DatosFranja.Miembros;
  if (ResultadoAnalisis r = AnalizarFranjaLosa(g.FC); !r.Correcto()) {
    return {false, TextoError(r).replace(QStringLiteral("La franja"), QStringLiteral("La franja de losa"))};
  }
  // Summed only after the analysis has accepted every length as finite and positive.
  double total = 0.0;
  for (int i = 1; i <= f.NT; ++i) total += f.Tramos[static_cast<size_t>(i)].LT;
  f.LTotal = total;

  const double b = f.B;
  try {
    for (int i = 1; i <= f.NT; ++i) {
      const TramoFranjaLosa& t = f.Tramos[static_cast<size_t>(i)];
      MiembroFranja& m = DatosFranja.Miembros[static_cast<size_t>(i)];
      // The span moment is an interior extreme only where the shear changes sign inside the span.
      if (t.W > 0.0) {
        // Shear is VuI − W·x, zero at x = VuI/W. With VuI = 6, W = 3, LT = 4 and MuI = −4, x is 2
        // and the moment −4 + 12 − 6 = 2.
        const double x = m.VuI / t.W;
        // Rounding to the millimetre keeps a zero practically at a support from counting as a span
        // extreme; LMax still stores the unrounded x.
        const double redondeada = RedondearPar(x, 3);
        if (redondeada > 0.0 && redondeada < t.LT) {
          m.LMax = x;
          m.MMax = m.MuI + m.VuI * x - t.W * x * x / 2.0;
        }
      }
      // FS enters only here, so the moments stored in the member remain service values.
      const ResultadoDobleArmado aI = DisenoDobleArmado(f.FS * m.MuI, b, d, g.FC, g.FY, g.D8);
      const ResultadoDobleArmado aJ = DisenoDobleArmado(f.FS * m.MuJ, b, d, g.FC, g.FY, g.D8);
      const ResultadoDobleArmado aT = DisenoDobleArmado(f.FS * m.MMax, b, d, g.FC, g.FY, g.D8);
      if (const QString rechazo = RechazoDobleArmado(QStringLiteral("Tramo %1").arg(i), {aI, aJ, aT}); !rechazo.isEmpty()) {
        DatosFranja.Miembros = anteriores;
        return {false, rechazo};
      }
      m.AsI = aI.AreaTraccion;
      m.AsCI = aI.AreaCompresion;
      m.AsJ = aJ.AreaTraccion;
      m.AsCJ = aJ.AreaCompresion;
      m.AsT = aT.AreaTraccion;
      m.AsCT = aT.AreaCompresion;
      // 0.002·b·d with b and d in m, in cm².
      m.AsMin = 0.002 * b * d * 10000.0;
    }
  } catch (const ErrorCalculo&) {
    DatosFranja.Miembros = anteriores;
    return {false, QStringLiteral("Los datos de la franja de losa dan un refuerzo que no es un número válido.")};
  }
  // Runs once all spans are designed, since one negative area rejects the whole strip.
  for (int i = 1; i <= f.NT; ++i) {
    const MiembroFranja& m = DatosFranja.Miembros[static_cast<size_t>(i)];
    if (!NingunoNegativo({m.AsI, m.AsCI, m.AsJ, m.AsCJ, m.AsT, m.AsCT})) {
      DatosFranja.Miembros = anteriores;
      return {false, MensajeDisenoNoPositivo()};
    }
  }
  return {};
}

}  // namespace cimbra
