/*
 * Analyses and designs a continuous beam held in the shared DatosFranja. The loads of each span
 * become fixed-end forces, the strip solver turns them into member results, and the design pass
 * reads those members back to add stirrups, the largest span moment and the steel areas.
 * CalcularVigas runs the analysis itself, after checking the data, and puts the former members
 * back when the design is rejected. Spans and axes count from 1 in DatosFranja, so slot 0 of its
 * arrays is not used here.
 */
#include "beams/engine/CalculoVigas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "core/engine/RevisionDatos.h"
#include "core/engine/Unidades.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

namespace cimbra {

namespace {

namespace FEV = FuerzasEmpotramiento;

ResultadoAnalisis FallaViga(ErrorFranja error, int indice = 0) { return {error, indice}; }

// Most stations a span gets (20 per metre): beyond this a span is no beam's.
constexpr int64_t kEstacionesMaximas = 200000;

}  // namespace

ResultadoAnalisis AnalizarVigas(int32_t FC, linalg::Almacenamiento almacenamiento) {
  const DatosFranjaT& f = DatosFranja;
  const int nt = f.NT;
  if (nt < 1) return FallaViga(ErrorFranja::SinTramos);
  // A beam of nt spans has nt + 1 axes. With the unused slot 0, 3 spans need 4 entries in LT and
  // CargasViga and 5 in Columnas.
  const auto ejes = static_cast<size_t>(nt) + 1;
  if (f.LT.size() < ejes || f.CargasViga.size() < ejes || f.Columnas.size() < ejes + 1) {
    return FallaViga(ErrorFranja::DatosIncompletos);
  }
  if (!std::isfinite(f.BV) || !std::isfinite(f.HV)) return FallaViga(ErrorFranja::DatoNoFinito);
  if (!(f.BV > 0.0) || !(f.HV > 0.0) || FC <= 0) return FallaViga(ErrorFranja::RigidezNula);

  std::vector<TramoVigaContinua> tramos(static_cast<size_t>(nt));
  for (int i = 1; i <= nt; ++i) {
    const auto k = static_cast<size_t>(i);
    const double L = f.LT[k];
    const CargaViga& c = f.CargasViga[k];
    if (!std::isfinite(L) || !std::isfinite(c.W1) || !std::isfinite(c.W2) || !std::isfinite(c.W3) ||
        !std::isfinite(c.La)) {
      return FallaViga(ErrorFranja::DatoNoFinito, i);
    }
    if (!(L > 0.0)) return FallaViga(ErrorFranja::TramoNulo, i);
    // The section routine counts a W2 or W3 only above 0 and a trapezoid
    // without ramps as uniform: the fixed-end forces follow the same rule, so
    // that the span's moments and shears balance its loads.
    if (c.W3 > 0.0 && c.La > L / 2.0) return FallaViga(ErrorFranja::CargaFueraDelTramo, i);
    // The solver's vectors count from 0, so span 1 goes to tramos[0] and, further down, axis 1 to
    // apoyos[0].
    FEV::FuerzasExtremo& fe = tramos[k - 1].Empotramiento;
    tramos[k - 1].L = L;
    FEV::EmpotramientoUniforme(c.W1, 0.0, 1.0, L, fe);
    if (c.W2 > 0.0) FEV::EmpotramientoTriangularSimetrico(c.W2, 0.0, 1.0, L, fe);
    if (c.W3 > 0.0) {
      if (c.La > 0.0) {
        FEV::EmpotramientoTrapecial(c.W3, c.La, 0.0, 1.0, L, fe);
      } else {
        FEV::EmpotramientoParcial(c.W3, 0.0, L, 0.0, 1.0, L, fe);
      }
    }
  }
  std::vector<bool> apoyos(ejes);
  for (size_t j = 1; j <= ejes; ++j) apoyos[j - 1] = f.Columnas[j].Opcion;

  return ResolverFranjaRectangular(tramos, apoyos, f.BV, f.HV, FC, almacenamiento);
}

ResultadoDiseno CalcularVigas(const DatosGeneralesDisenoT& g) {
  DatosFranjaT& f = DatosFranja;
  if (f.NT < 1) return {false, QStringLiteral("La viga no tiene tramos.")};
  if (const QString r = RevisarRecubrimiento(g.D8); !r.isEmpty()) return {false, r};
  const double d = f.HV - g.D8;
  if (!std::isfinite(d) || !(d > 0.0)) {
    return {false, QStringLiteral("La altura de la viga debe ser mayor que el recubrimiento.")};
  }
  if (!(f.BV > 0.0) || g.FY <= 0 || g.FC <= 0) {
    return {false, QStringLiteral("El ancho de la viga, f'c y fy deben ser mayores que cero.")};
  }
  if (!std::isfinite(f.FS) || !(f.FS > 0.0)) {
    return {false, QStringLiteral("El factor de mayoración de la viga debe ser mayor que cero.")};
  }
  // Guards the indexing below. Shorter arrays skip these checks and are turned down by
  // AnalizarVigas as incomplete data.
  if (f.CargasViga.size() > static_cast<size_t>(f.NT) && f.Columnas.size() > static_cast<size_t>(f.NT) + 1) {
    for (int i = 1; i <= f.NT; ++i) {
      const CargaViga& c = f.CargasViga[static_cast<size_t>(i)];
      if (const QString r = RevisarCargas(QStringLiteral("del tramo %1").arg(i), {{"W1", c.W1}, {"W2", c.W2}, {"W3", c.W3}});
          !r.isEmpty())
        return {false, r};
    }
    for (int j = 1; j <= f.NT + 1; ++j) {
      const ColumnaFranja& c = f.Columnas[static_cast<size_t>(j)];
      // An axis without a column may hold any sides: the stirrup step takes its width as zero.
      if (!c.Opcion) continue;
      if (const QString r = RevisarLados(QStringLiteral("de la columna del eje %1").arg(j), {{"AX", c.AX}, {"AY", c.AY}});
          !r.isEmpty())
        return {false, r};
    }
  }

  // Copied before the analysis so that a later rejection can put back the previous members as a
  // whole, not a mix of designed and undesigned spans.
  const std::vector<MiembroFranja> anteriores = DatosFranja.Miembros;
  if (ResultadoAnalisis r = AnalizarVigas(g.FC); !r.Correcto()) {
    return {false, TextoError(r).replace(QStringLiteral("La franja"), QStringLiteral("La viga"))
                       .replace(QStringLiteral("de la franja"), QStringLiteral("de la viga"))};
  }
  double total = 0.0;
  for (int i = 1; i <= f.NT; ++i) total += f.LT[static_cast<size_t>(i)];
  f.SumaLT = total;

  // Shear stress the concrete takes, brought to tf/m2 to match vu. For f'c = 210, 0.53 * 14.49 =
  // 7.68 kgf/cm2, or 76.8 tf/m2.
  const double vc = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  try {
    for (int i = 1; i <= f.NT; ++i) {
      const auto k = static_cast<size_t>(i);
      MiembroFranja& m = DatosFranja.Miembros[k];
      const double L = f.LT[k];
      const ColumnaFranja& cI = f.Columnas[k];
      const ColumnaFranja& cJ = f.Columnas[k + 1];

      // Stirrups for the worse critical section, at d from either column's
      // face; a span held by a column at either end is designed, so a beam and
      // its mirror image get the same stirrups.
      double ve = 0.0;
      if (cI.Opcion || cJ.Opcion) {
        const double x1 = (cI.Opcion ? cI.AX : 0.0) / 2.0 + d;
        const double x2 = L - ((cJ.Opcion ? cJ.AX : 0.0) / 2.0 + d);
        const double V1 = FEV::SolicitacionesSeccionViga(i, L, x1).V;
        const double V2 = FEV::SolicitacionesSeccionViga(i, L, x2).V;
        // Shears come unfactored from the analysis, so FS enters here. With FS = 1.5, V = 10, BV =
        // 0.30 and d = 0.44, vu is 15 / 0.1122 = 133.7 tf/m2; less 76.8 it leaves about 5.7
        // kgf/cm2 for the stirrups. The result is negative when the concrete alone is enough.
        const double vu = f.FS * std::max(std::abs(V1), std::abs(V2)) / (f.BV * 0.85 * d);
        ve = TfM2AKgfCm2(vu - vc);
      }
      const Estribos e = DisenarEstribos(ve, f.BV, d, g.FY);
      m.SeparacionEstribos = e.Separacion;
      m.RamasEstribos = e.Ramas;
      m.Estribo12 = e.Media;

      // Largest positive moment on the stations; end J is not one.
      const std::optional<int64_t> estaciones = EnteroComprobado(20.0 * L, 1, kEstacionesMaximas);
      // A count out of range falls back to the nearer limit: one station for a span under 0.05 m,
      // the maximum for an overlong one. A 6 m span gets 120 stations 0.05 apart, the last at
      // 5.95.
      const int64_t n = estaciones ? *estaciones : (20.0 * L < 1.0 ? 1 : kEstacionesMaximas);
      const double paso = L / static_cast<double>(n);
      for (int64_t s = 0; s < n; ++s) {
        const double x = static_cast<double>(s) * paso;
        const double M = FEV::SolicitacionesSeccionViga(i, L, x).M;
        // Rounding to 4 decimals drops numerical noise, so 0.00003 does not count as a positive
        // moment. The strict comparison keeps the first of several equal maxima.
        if (RedondearPar(M, 4) > 0.0 && M > m.MMax) {
          m.MMax = M;
          m.LMax = x;
        }
      }

      // The member keeps its moments unfactored; FS is applied only in these calls for end I, end
      // J and the span.
      const ResultadoDobleArmado aI = DisenoDobleArmado(f.FS * m.MuI, f.BV, d, g.FC, g.FY, g.D8);
      const ResultadoDobleArmado aJ = DisenoDobleArmado(f.FS * m.MuJ, f.BV, d, g.FC, g.FY, g.D8);
      const ResultadoDobleArmado aT = DisenoDobleArmado(f.FS * m.MMax, f.BV, d, g.FC, g.FY, g.D8);
      // One span that cannot be reinforced rejects the whole beam, including the spans already
      // designed.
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
      // Minimum steel 14 / fy times b * d, from m2 to cm2: fy = 4200, b = 0.30 and d = 0.44 give
      // 4.4 cm2.
      m.AsMin = 14.0 / g.FY * f.BV * d * 10000.0;
    }
  } catch (const ErrorCalculo&) {
    DatosFranja.Miembros = anteriores;
    return {false, QStringLiteral("Los datos de la viga dan resultados que no son números válidos.")};
  }
  for (int i = 1; i <= f.NT; ++i) {
    const MiembroFranja& m = DatosFranja.Miembros[static_cast<size_t>(i)];
    // Runs once all spans are filled; a single area failing the test discards the complete design.
    if (!NingunoNegativo({m.AsI, m.AsCI, m.AsJ, m.AsCJ, m.AsT, m.AsCT})) {
      DatosFranja.Miembros = anteriores;
      return {false, MensajeDisenoNoPositivo()};
    }
  }
  return {};
}

}  // namespace cimbra
