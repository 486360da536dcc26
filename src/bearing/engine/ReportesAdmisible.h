#pragma once
// Report tables of the bearing-capacity calculators in the working report database
// (<data root>/Trabajo/Temporal.mdb). Each filler rebuilds the database from its empty template,
// writes the heading row (user and version; the report engine completes the project and the
// date, as on every report) and its own tables in one transaction.
// Values that the results windows show rounded are stored as shown: the Terzaghi width grid
// and the sand results with 2 decimals, the pile loads with 1.
#include <QString>

#include "bearing/engine/GeneralAdmisible.h"

namespace cimbra {

// Report indices of the calculators for the report dialog.
inline constexpr int ReporteTerzaghi = 17;
inline constexpr int ReporteMeyerhof = 18;
inline constexpr int ReporteHansen = 19;
inline constexpr int ReporteArena = 20;
inline constexpr int ReporteKerisel = 21;

// A number as the window shows it with a Format pattern ("0.00", "#,##0.0"), read back.
double ComoSeMuestra(double valor, const QString& patron);

// Each returns false (with the reason in `error`) when a step failed; the report dialog opens
// all the same and reports what it cannot read.
bool LLeneDatosTerzaghi(const ParametrosTerzaghiT& p, const ResultadoTerzaghi& r, QString* error = nullptr);
bool LLeneDatosMeyerhof(const ParametrosMeyerhofT& p, const ResultadoMeyerhof& r, QString* error = nullptr);
bool LLeneDatosHansen(const ParametrosHansenT& p, const ResultadoHansen& r, QString* error = nullptr);
bool LLeneDatosKerisel(const ParametrosKeriselT& p, const ResultadoKerisel& r, QString* error = nullptr);

// The sand report: the data record, the three boxes of the results window (depth Df, service
// load P, assumed blow count N) and the accepted width's results.
bool LLeneDatosArena(const ParametrosArenaT& p, double Df, double P, int N, const ResultadoArena& r,
                     QString* error = nullptr);

}  // namespace cimbra
