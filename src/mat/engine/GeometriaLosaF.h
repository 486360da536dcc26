#pragma once
// Geometry of the mat in memory (ModeloLosaF): centred coordinates, deletion of members and
// joints, renumbering, tributary areas, member widths and beam types, and the grid generator.
#include <QString>

#include <vector>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

// CentrarCoordenadas: XC, YC, ZC and the line points relative to the centre of the joints' box
// (only the joints of the line shown while one line is shown alone). Nothing for a mat without joints.
void CentrarCoordenadas();

// Signed shoelace area of the polygon x[1..n], y[1..n] (positive anticlockwise); 0 below 3 vertices.
double AreaPoligono(int n, const std::vector<double>& x, const std::vector<double>& y);

// EliminarMiembros: removes the members selected in MiembrosSeleccionados, closing up the list.
void EliminarMiembros();

// EliminarJuntas: removes the joints selected in JuntasSeleccionadas and every member that
// touches one. What still makes sense is kept, renumbered: the columns on kept joints, every
// kept member's beam type and flags, the beam types, and the areas of joints whose cells were
// not touched; the areas of the joints next to a removed one are recomputed from their cells. A
// column whose joint is removed stays, with its loads, on joint 0 until it is assigned again.
// Returns the number of columns so left without a joint.
int EliminarJuntas();

// Desegmentar: at each selected joint, every member ending there is joined to the first member
// starting there that goes on in line in the same direction (the first keeps its number, type
// and flags). A joint where something was joined gives its tributary area half to each end of
// the first joined member and its column to the nearer end. When anything was joined, every
// selected joint is removed with the members still touching it (EliminarJuntas); when nothing
// was, nothing changes. Returns the number of joints removed.
int Desegmentar();

// ReordenarJuntasMiembros: joints row by row (ascending Y, then X), members along X by their new
// first joint, then members along Y by the position of their first joint (X, then Y), lines by
// position with their names; member ends, columns, areas and the joints' line numbers follow
// their joints. Positions compare to three decimals.
void ReordenarJuntasMiembros();

// RecalcularResortes: each joint's Area is the sum of a quarter of every complete grid cell at it.
void RecalcularResortes();
// RecalcularDimensiones: member widths from the cells on either side (Round(A/P, 3) per cell),
// one beam type per distinct width, all of height `alturaLosa` as given.
// `limpiarOpcionE`: the mat window's version clears every member's beam option.
void RecalcularDimensiones(double alturaLosa, bool limpiarOpcionE);

// The grid generator's input: the axes of each frame with the spans between consecutive axes
// and the number of intermediate joints of each span, the slab height and Ks.
struct DatosGridLosaF {
  std::vector<QString> EjesX{QString()};   // 1..nX: lines parallel to X (stacked along Y)
  std::vector<double> TramosY{0.0};        // 1..nX-1: spans along Y between them, m
  std::vector<int32_t> JuntasY{0};         // 1..nX-1: intermediate joints of each span
  std::vector<QString> EjesY{QString()};   // 1..nY: lines parallel to Y
  std::vector<double> TramosX{0.0};        // 1..nY-1: spans along X
  std::vector<int32_t> JuntasX{0};
  double AlturaLosa = 0.4;                 // H, m
  double Balasto = 2000;                   // Ks, tf/m3
};

// The generator's refusal of its input in Spanish, empty when the grid can be made: no axes, a
// span of exactly 0 (a negative one runs the other way), a negative or absurd joint count, H or Ks of 0 or less, or more joints than
// the program handles.
QString VerificarGrid(const DatosGridLosaF& datos);

// GenerarDatos: replaces the geometry of ModeloLosaF (keeping its Nombre) by the generated
// grid, with areas and beam types. Loads, cases and combinations are left for SalvarDatosGrid.
// False (ModeloLosaF untouched, `error` set) when VerificarGrid refuses.
bool GenerarGrid(const DatosGridLosaF& datos, QString* error = nullptr);

// Names of the generated lines: the axis names at the axes, empty names between.
void NombresLineasGrid(const DatosGridLosaF& datos, std::vector<QString>& lineasX, std::vector<QString>& lineasY);

// "A", "B", ... (character 64 + i) or "1", "2", ...: the naming buttons.
QString NombreEjeLetra(int i);
QString NombreEjeNumero(int i);

}  // namespace cimbra
