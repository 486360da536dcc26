#pragma once
// The rigid-mat report: the four sheets of the report window (outline vertices, holes, columns,
// additional points) as the texts the grid shows, and the report tables filled from those texts,
// so that the printed report carries the decimals on screen.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/engine/Estado.h"
#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

class Conexion;
class LibroExcel;
class Registros;

struct GrupoReporteLosaR {
  QString texto;   // header row 1 over columns primera..primera + columnas - 1
  int primera = 1;
  int columnas = 1;
};

struct HojaReporteLosaR {
  QString nombre;                       // the sheet's tab
  QString esquina;                      // the corner cell over the row headers
  std::vector<GrupoReporteLosaR> grupos;
  QStringList nombres;                  // header row 2 of each column ("X", "Y"...)
  QStringList unidades;                 // header row 3 of each column ("m", "tf/m2"...)
  std::vector<QStringList> filas;       // cell texts, columns 1..n
  std::vector<QString> cabecerasFila;   // row headers ("1", "2"... or the hole number)
  std::vector<bool> rojas;              // columns sheet: rows whose punching stress exceeds the allowable
  std::vector<int> finesBloque;         // holes sheet: the last row (1-based) of each hole
  std::vector<int> columnasOcultas;     // columns sheet of a mat with beams: the punching columns
};

// The sheets of an analysed mat: 1 vertices (with own weight where the mat takes it, and the design
// stress), 2 holes, 3 columns (punching stresses in kgf/cm², blank when punching is not verified),
// 4 additional points.
std::vector<HojaReporteLosaR> HojasReporteLosaR(const DatosLosaRT& losa);

// The workbook of the report window: one sheet per section that has rows (the vertices always),
// each with the heading block (program, user, project, engineer, the section's title), the three
// header rows from row 9 and the data from row 12, numbers as numbers.
void ConstruirLibroReporteLosaR(LibroExcel& libro, const std::vector<HojaReporteLosaR>& hojas);

// What the report says of the mat's own weight and of its punching check.
QString TextoPesoPropioLosaR(const DatosLosaRT& losa);
QString TextoPunzonadoLosaR(const DatosLosaRT& losa);

// The LosaR row of the report: the mat's depth, its own-weight choice and its punching check with it.
bool EscribirFilaReporteLosaR(Registros& reporte, const QString& nombre, const QString& titulo, const DatosLosaRT& losa);

// The detail tables of the results report (vertices, holes, columns, additional points): emptied,
// and given the rows of one mat from its sheets' texts. False when a table would not take its rows.
bool BorrarDetallesReporteLosaR(Conexion& conexion);
bool EscribirDetallesReporteLosaR(Conexion& conexion, const QString& nombre, const std::vector<HojaReporteLosaR>& hojas);

// LLeneDatos of the report window: LosaR and the four detail tables of the working report
// database on `conexion`, rebuilt from the sheets' texts. False when a table would not take its rows.
bool LlenarTablasReporteLosaR(Conexion& conexion, const QString& nombre, const QString& titulo, const DatosLosaRT& losa,
                              const std::vector<HojaReporteLosaR>& hojas, QString* error = nullptr);

}  // namespace cimbra
