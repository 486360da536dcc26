#pragma once
// Steps the designs of every combined-footing shape share: the depth search and the pointing of
// the shared steel formula at the depth of the record being designed.
#include <QString>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/DatosCombinada.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "core/engine/RevisionDatos.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

// The searches have no end of their own: an effective depth of 20 m is beyond any footing.
inline constexpr double PeralteMaximoCombinada = 20.0;

// The first depth from the start 0.30 - D8 in 0.01 m steps at which `cumple` holds, as the search
// finds it; the rectangular and trapezoidal shapes round it to two decimals, the two-rectangle
// and strap-beam shapes keep it as it is.
template <typename F>
std::optional<double> BuscarPeralteCombinada(double inicio, F&& cumple) {
  return BuscarPeralte(inicio, PeralteMaximoCombinada, std::forward<F>(cumple));
}
template <typename F>
std::optional<double> BuscarPeralteRedondeado(double inicio, F&& cumple) {
  const auto d = BuscarPeralteCombinada(inicio, std::forward<F>(cumple));
  if (!d) return std::nullopt;
  return RoundVyr(*d, 2);
}

// Strengths and column sides a design divides by: empty when all are positive, else the refusal.
inline QString RevisarResistenciasYColumnas(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g) {
  if (g.FC <= 0 || g.FY <= 0) return QStringLiteral("¡Revise las resistencias F'c y Fy de los Datos Generales!");
  return RevisarLados(QStringLiteral("de las columnas"), {{"AX1", c.AX1}, {"AY1", c.AY1}, {"AX2", c.AX2}, {"AY2", c.AY2}});
}

// A refused design and its reason.
inline ResultadoDisenoCombinada DisenoRechazado(const QString& mensaje) { return {EstadoDiseno::Rechazada, mensaje}; }

// The checks every shape's design opens with: the refusal `revision` of its data, nothing to
// design without P1, P2, PU1, PU2, S or Qadm, then the strengths and column sides. The design's
// outcome when one of them ends it; none when the design goes on.
inline const QString MensajeFactorPesoPropio =
    QStringLiteral("¡El factor de peso propio F de los Datos Generales debe ser mayor que cero!");

inline std::optional<ResultadoDisenoCombinada> InicioDisenoCombinada(const DatosCombinadaT& c,
                                                                     const DatosGeneralesDisenoT& g,
                                                                     const QString& revision) {
  if (!revision.isEmpty()) return DisenoRechazado(revision);
  if (c.P1 == 0.0 || c.P2 == 0.0 || c.PU1 == 0.0 || c.PU2 == 0.0 || c.S == 0.0 || g.Qadm == 0.0)
    return ResultadoDisenoCombinada{
        EstadoDiseno::SinCargas,
        MotivoZapataSinDiseno(c.P1 == 0.0 || c.P2 == 0.0 || c.PU1 == 0.0 || c.PU2 == 0.0, g.Qadm == 0.0)};
  // With F at 0 the plan would need no area and every soil check would pass.
  if (!(g.FactorB > 0.0)) return DisenoRechazado(MensajeFactorPesoPropio);
  const QString columnas = RevisarResistenciasYColumnas(c, g);
  if (!columnas.isEmpty()) return DisenoRechazado(columnas);
  const QString recubrimiento = RevisarRecubrimiento(g.D8);
  if (!recubrimiento.isEmpty()) return DisenoRechazado(recubrimiento);
  return std::nullopt;
}

inline bool TodosFinitos(std::initializer_list<double> valores) {
  return std::all_of(valores.begin(), valores.end(), [](double v) { return std::isfinite(v); });
}

inline const QString MensajeNoDisenable =
    QStringLiteral("¡La zapata no pudo diseñarse con estos datos! Revise las cargas y las dimensiones.");
inline const QString MensajeSinPeralte =
    QStringLiteral("¡No se encontró un peralte que resista el corte de la zapata! Revise sus datos.");
inline const QString MensajeSinAcero = QStringLiteral("¡El acero de la zapata no pudo calcularse! Revise sus datos.");

}  // namespace cimbra
