#pragma once
// Small fixtures of the mat tests: generated grids, column loads and fresh project files.
#include <QString>

#include <vector>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra::prueba {

// A generated grid of `cx` × `cy` cells of `ax` × `ay` m (no intermediate joints), slab height
// `h`, in ModeloLosaF under `nombre`, with the standard load cases of which only the first
// counts (NCasos 1), and no columns.
void GridLosa(int cx, int cy, double ax, double ay, double h = 0.5, const QString& nombre = QStringLiteral("L1"));

// Appends a column on `junta` with the loads of case position 1 (and optionally 2..4).
void ColumnaLosa(int junta, double p, double mx = 0, double my = 0, int caso = 1);

// The joint of a generated grid at column l (1..) of row v (1..).
int JuntaGrid(int v, int l);

// A new project file made from the empty template, in a fresh folder.
QString ProyectoLosa(const QString& nombre);

}  // namespace cimbra::prueba
