#pragma once
// Small fixtures of the mat tests: generated grids, column loads and fresh project files.
#include <QString>

#include <initializer_list>
#include <vector>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {
class NuevaLosaF;
}

namespace cimbra::prueba {

// A generated grid of `cx` × `cy` cells of `ax` × `ay` m (no intermediate joints), slab height
// `h`, in ModeloLosaF under `nombre`, with the standard load cases of which only the first
// counts (NCasos 1), and no columns.
void GridLosa(int cx, int cy, double ax, double ay, double h = 0.5, const QString& nombre = QStringLiteral("L1"));

// Appends a column on `junta` with the loads of case position 1 (and optionally 2..4).
void ColumnaLosa(int junta, double p, double mx = 0, double my = 0, int caso = 1);

// The sample project's mat `nombre` (LF-1: axes A-C and 1-4, a column at every crossing) read
// into ModeloLosaF from a fresh copy of the sample project, centred as the window draws it.
void LosaDelEjemplo(const QString& nombre);

// The joint of a generated grid at column l (1..) of row v (1..).
int JuntaGrid(int v, int l);

// A new project file made from the empty template, in a fresh folder.
QString ProyectoLosa(const QString& nombre);

// The mat window's tests start from a fresh project named after the running test, holding these
// mats (each `cx` × `cy` cells of 5 × 4 m, slab 0.5 m, a column of P 30, Mx 1, My 2 on joint 1),
// closed again, with no mat in memory and the view at zoom 1 without pan.
struct LosaDePrueba {
  const char* nombre;
  int cx = 3, cy = 2;
};
void ProyectoConLosas(std::initializer_list<LosaDePrueba> losas);

// Fills the grid generator with 2 × 2 axes 4 m apart and accepts it.
void GenerarGridDosPorDos(NuevaLosaF& n);

// The design data of the analysed test mats: subgrade modulus 2000, f'c 250, fy 4200, cover
// 0.05 m, no shear check; punching checked when `punzonado` (otherwise left as it stands).
void DatosDisenoLosa(bool punzonado);

// A 3 × 2 grid of 2.5 m × 2 m cells with columns on joints 6 and 7, two cases and one
// combination (1.2 CP + 1.6 CV), analysed in a fresh project named `nombre`; `envolvente`
// also takes the combination into the envelope.
void LosaTresPorDosAnalizada(const QString& nombre, bool punzonado, bool envolvente);

}  // namespace cimbra::prueba
