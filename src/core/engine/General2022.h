#pragma once
// Subgrade modulus suggested for an allowable soil pressure, and the spreadsheet probe and
// process helpers of the spreadsheet options. Workbooks are written directly as .xlsx, so the
// probe always reports a version above 11 and there is never a spreadsheet process of ours.
#include <QString>
#include <cstdint>

namespace cimbra {

// The version the probe reports: our workbooks are .xlsx files (the original chose .xlsx above 11).
inline constexpr uint8_t VersionLibroXlsx = 16;

// Subgrade (Winkler) modulus in tf/m³ for the allowable pressure Presion in kgf/cm², from the
// fitted polynomial (valid up to about 4 kgf/cm²; it falls steeply above 4.3). 0 (no modulus)
// for a pressure that is no number or overflows the polynomial.
double ModuloBalasto(double Presion);

// Sets VersionExcel[0] to VersionLibroXlsx. Starts nothing.
void DetectarExcel();

// Adds to Cuenta the running spreadsheet processes of ours named NombreProceso: there are none.
void ContarProcesos(const QString& NombreProceso, int16_t& Cuenta);

// Ends nothing: the program never ends another program's process.
void TerminarProceso(const QString& NombreProceso);

}  // namespace cimbra
