/*
 * Screens the numbers that go into and come out of a concrete design. An empty message from the
 * cover check means accepted, and the general-data check relies on that same answer, so both keep
 * one limit.
 */
#include "core/engine/BusquedaPeralte.h"

#include <algorithm>

#include "core/engine/Estado.h"

namespace cimbra {

QString RevisarRecubrimiento(double Recubrimiento) {
  if (std::isfinite(Recubrimiento) && Recubrimiento >= 0.0 && Recubrimiento < AlturaInicialBusqueda) return {};
  return QStringLiteral("¡El recubrimiento R debe ser un valor de 0 a menos de 0.30 m! "
                        "Con uno mayor no le queda altura útil a la fundación.");
}

bool GeneralesConcretoAceptados(const DatosGeneralesDisenoT& g) {
  return g.FC > 0 && g.FY > 0 && RevisarRecubrimiento(g.D8).isEmpty();
}

QString MensajeDisenoNoPositivo() {
  return QStringLiteral("¡El diseño dio un peralte o un acero nulo o negativo! Revise el recubrimiento y los datos.");
}

bool TodosPositivos(std::initializer_list<double> valores) {
  // An empty list gives true; NaN and infinity fail.
  return std::all_of(valores.begin(), valores.end(), [](double v) { return std::isfinite(v) && v > 0.0; });
}

bool NingunoNegativo(std::initializer_list<double> valores) {
  // NaN passes, because NaN < 0.0 is false.
  return std::none_of(valores.begin(), valores.end(), [](double v) { return v < 0.0; });
}

}  // namespace cimbra
