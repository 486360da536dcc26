#pragma once
// Which template a report dialog opens, and the opening itself: template, working report
// database, built report. Everything that fails throws ErrorReporte for the dialog to show.
#include <QString>

#include "reports/engine/ContenidoReporte.h"

namespace cimbra {

inline constexpr int CantidadReportes = 22;

// Template name of a report index 0..21 ("ZapatasDirectas" for 0); empty outside.
QString PlantillaDeIndice(int indice);
// Drawing template chosen by GraficosZapatas and HojaGraficoLosaF.
QString PlantillaGrafico();

// Opens the template of that name beside the program and reads its tables from the working
// report database (<data root>/Trabajo/Temporal.mdb, or `baseDatos` when given).
ReporteArmado AbrirReporte(const QString& plantilla, const QString& baseDatos = QString());
// The same for a report index; an index without a template throws error 9.
ReporteArmado AbrirReporteIndice(int indice, const QString& baseDatos = QString());

}  // namespace cimbra
