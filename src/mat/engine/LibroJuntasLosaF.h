#pragma once
// The workbook of the joint table: sheet "COORDENADAS JUNTAS" with the user, the title
// "COORDENADAS DE LAS JUNTAS", the table's three heading rows and one row per joint (number,
// X, Y, Z, line in X, line in Y), numbers as numbers.
#include <QString>
#include <vector>

#include "mat/engine/CargasLosaF.h"
#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

// `juntas`: the joints of the table, in its order. False with the reason when it cannot be written.
bool ExportarJuntasExcel(const QString& archivo, const ModeloLosaFT& modelo, const std::vector<int32_t>& juntas,
                         const OpcionesLibroCargas& opciones, QString* error = nullptr);

}  // namespace cimbra
