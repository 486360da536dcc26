#pragma once
// The result sheet of a rigid mat as lines of text with their style; the window's grid, the
// workbook and the tests read the same lines.
#include <QString>
#include <vector>

#include "core/engine/Estado.h"
#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

enum class EstiloLineaLosaR { Normal, Subtitulo, TituloDatos, TituloResultados, Ecuacion };

struct LineaHojaLosaR {
  QString texto;
  EstiloLineaLosaR estilo = EstiloLineaLosaR::Normal;
};

inline const QString TextoEcuacionLosaR = QStringLiteral("Esfuerzo = (R / Area) + (MX X) / IYY + (MY Y) / IXX");

// The stress equation as the stresses take it: the line above for a mat whose product of inertia
// vanishes; otherwise the moments share both axes and the sheet says how, in three lines.
std::vector<QString> EcuacionLosaR(const DatosLosaRT& losa);

// ColoqueResultados' lines for an analysed mat; `nombre` stands in for an empty Nombre.
std::vector<LineaHojaLosaR> LineasHojaLosaR(const DatosLosaRT& losa, const DatosGeneralesDisenoT& generales,
                                            const QString& nombre);

}  // namespace cimbra
