#pragma once
// The rigid-plate analysis of a rigid mat: soil pressure varying linearly over the plan, found
// from the net area (outline less holes) and the resultant of the column loads, and the punching
// check of the slab round every column.
#include <QString>
#include <array>
#include <vector>

#include "core/engine/Estado.h"
#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

inline constexpr double PesoConcretoLosaR = 2.5;     // tf/m³
inline constexpr double FactorPunzonadoLosaR = 1.06; // allowable stress 1.06·√f'c, kgf/cm²
inline constexpr double FactorReduccionLosaR = 0.85;

// Area and moments of one closed polygon, whatever the order of its vertices: a clockwise list is
// taken in the opposite order, so the area is never negative. Moments about the centroid.
struct PropiedadesPoligonoLosaR {
  double Area = 0;
  double XCG = 0, YCG = 0;
  double IXX = 0, IYY = 0, IXY = 0;
};
PropiedadesPoligonoLosaR PropiedadesPoligono(const std::vector<double>& x, const std::vector<double>& y);

// CentrarCoordenadas: bounding box of the outline and every point moved to its centre.
void CentrarCoordenadas(DatosLosaRT& losa);
// PropiedadesLosa: Area, XCG, YCG, IXX, IYY and IXY of the outline less its holes (each hole
// subtracted whichever way its vertices run). Needs CentrarCoordenadas.
void PropiedadesLosa(DatosLosaRT& losa);

// The message that refuses the mat's geometry, or the empty text: fewer than three vertices, a
// value that is not a number, an outline or hole that crosses itself, a hole not inside the mat
// or overlapping another, a net area of zero, a column off the slab, a negative column side.
QString RevisarGeometriaLosaR(const DatosLosaRT& losa);

// AnalizarLosa without its window: checks the mat, then fills the results of `losa` and the
// punching values of its columns. On a refusal (`error` says why) the results are left as they
// were and Analizada is false.
bool AnalizarLosaR(DatosLosaRT& losa, const DatosGeneralesDisenoT& generales, QString* error = nullptr);
// Whether AnalizarLosaR takes the general data whatever the mat: a cover RevisarRecubrimiento
// takes and an f'c not below 0 (fy designs no steel here).
bool GeneralesLosaRAceptados(const DatosGeneralesDisenoT& generales);

// Service soil stress without own weight at a point in centred coordinates (tf/m²). The plane
// through the resultant: its volume equals R and its first moments about the centroid equal
// R·EX and R·EY, with the product of inertia taken into account.
double EsfuerzoLosaR(const DatosLosaRT& losa, double u, double v);

// The pieces of the sides of the box [x0, x1] × [y0, y1] (centred coordinates) that lie on the
// slab, as segments (x1, y1, x2, y2): the critical section of a column as the punching check takes it.
std::vector<std::array<double, 4>> TramosEnLosaR(const DatosLosaRT& losa, double x0, double y0, double x1, double y1);

// The box of the critical section of column j (centred coordinates: x0, y0, x1, y1), at d/2 from
// its faces with d = H less the cover.
std::array<double, 4> SeccionCriticaLosaR(const DatosLosaRT& losa, int j, double recubrimiento);

// True when the point (centred coordinates) lies on the slab: inside or on the outline and not
// strictly inside a hole.
bool PuntoEnLosaR(const DatosLosaRT& losa, double u, double v);

}  // namespace cimbra
