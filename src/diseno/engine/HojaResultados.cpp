/*
 * Turns labelled numbers into rows of the result sheet, including the block of general design data
 * that opens with its own sub-heading.
 */
#include "diseno/engine/HojaResultados.h"

#include "core/engine/Redondeo.h"

namespace cimbra {

void HojaResultados::Valor(const QString& etiqueta, double valor, const QString& patron, const QString& unidad) {
  // With label "Concreto F'C = ", value 210, pattern "0" and unit " kgf/cm2", the row reads "
  // Concreto F'C = 210 kgf/cm2".
  Agregar(QLatin1Char(' ') + etiqueta + Formato(valor, patron) + unidad);
}

void HojaResultados::DatosDiseno(const DatosGeneralesDisenoT& g, const QString& etiquetaQadm,
                                 const QString& etiquetaFactor) {
  const QString p2 = QStringLiteral("0.00"), p0 = QStringLiteral("0"), kgf = QStringLiteral(" kgf/cm2");
  Subtitulo(QStringLiteral("Datos para el Diseño:"));
  Valor(etiquetaQadm, g.Qadm, p2, kgf);
  Valor(QStringLiteral("Concreto F'C = "), g.FC, p0, kgf);
  Valor(QStringLiteral("Refuerzo FY = "), g.FY, p0, kgf);
  Valor(QStringLiteral("Recubrimiento R = "), g.D8, p2, QStringLiteral(" m"));
  Valor(etiquetaFactor, g.FactorB, p2);
}

}  // namespace cimbra
