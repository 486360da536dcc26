#pragma once
// Font mapping of the program: the faces of the Windows era become the
// metric-compatible faces shipped with the program.
#include <QFont>
#include <QString>

namespace cimbra {

// "Arial" -> Liberation Sans, "Times New Roman" -> Liberation Serif, "Courier New" ->
// Liberation Mono, "Tahoma"/"Verdana"/"MS Sans Serif" -> DejaVu Sans; other names pass.
QString FamiliaFuente(const QString& nombre);

// Pixel height of a font of `puntos` points: 96 pixels per inch, to the nearest whole
// pixel as the platform's font mapper does (9.75 -> 13, 14.25 -> 19, 10 -> 13).
int PixelesFuente(double puntos);

// The font of a given face and size in points. The size is set in pixels so that text
// measures the same on every screen (15 twips are one pixel).
QFont FuenteVyr(const QString& nombre, double puntos, bool negrita = false);

// The size in points of a font made by FuenteVyr (or any font with a point size).
double PuntosFuente(const QFont& fuente);

}  // namespace cimbra
