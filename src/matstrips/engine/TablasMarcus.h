#pragma once
// The project's Marcus panels (table Marcus: Numero, Carga, Caso, LX, LY) and the
// report tables of the calculator (Generales and Marcus of the working report database).
#include <QString>

#include <optional>
#include <vector>

#include "matstrips/engine/Marcus.h"

namespace cimbra {

class Conexion;

// The panels in Numero order; a stored value outside what the grid takes reads 0
// (case 1). Nothing, with the reason in `error`, when the table cannot be read.
std::optional<std::vector<PanoMarcus>> LeerPanosMarcus(Conexion& conexion, QString* error = nullptr);

// Rewrites the table whole, numbered 1..n in the given order, in one transaction.
// False (the table as it was) when it could not be written.
bool SalvarPanosMarcus(Conexion& conexion, const std::vector<PanoMarcus>& panos, QString* error = nullptr);

// Rebuilds the working report database with its heading row and one Marcus row
// per panel as the grid shows it (coefficients to 3 decimals, loads to 2; a
// refused panel reports zeros).
bool LlenarReporteMarcus(const std::vector<PanoMarcus>& panos, QString* error = nullptr);

}  // namespace cimbra
