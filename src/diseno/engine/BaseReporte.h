#pragma once
// The working report database as the design windows fill it: rebuilt from its empty template
// before a result report, its heading row, and the walk over every element of a list.
#include <QImage>
#include <QString>

namespace cimbra {

class Conexion;
class Registros;
struct DatosGeneralesDisenoT;

// Device pixels per drawing pixel of the drawing-report pictures at print resolution: the
// drawing of a 700 x 800 picture, cut to what is drawn and printed as large as the report's frame
// allows, comes out above 300 dpi.
inline constexpr int ResolucionGraficosReporte = 4;

// Replaces <data root>/Trabajo/Temporal.mdb by a fresh copy of Imagen/Temporal.vyr beside the
// program. The copy is written beside the old file and put in its place only when complete.
bool RehacerBaseReporte(QString* error = nullptr);

// Empties `Generales` and writes its one row: the user, the version and the project data; the
// report title when `titulo` is not null; the general design data (Qadm, FC, FY, D8, FactorB,
// FS) of `diseno` when it is not null; `Descripcion` the project's, or `descripcion` when it is not
// null. One transaction.
bool EscribirGeneralesReporte(Conexion& conexion, const QString& titulo, const DatosGeneralesDisenoT* diseno,
                              const QString* descripcion = nullptr);

// The element `nombre` of the report table `tabla` prints `motivo` alone instead of its values
// ("Sin diseño: " when `sinDiseno`, else "Diseño rechazado: "). False when the row was not written.
bool AnotarSinResultadosReporte(Conexion& conexion, const QString& tabla, const QString& nombre, const QString& motivo,
                                bool sinDiseno);

// Adds and saves one picture row of `Grafico`: its number, the picture as the window stores it
// (a BMP file), the element's name and the view's name for the report's band, and the same
// drawing at print resolution (a PNG file) for what prints. A working database of an earlier
// form without the last three columns still gets the number and the picture. False when the
// row could not be written.
bool AgregarGraficoReporte(Registros& graficos, int numero, const QImage& imagen, const QString& nombre,
                           const QString& vista, const QImage& impresion);

}  // namespace cimbra
