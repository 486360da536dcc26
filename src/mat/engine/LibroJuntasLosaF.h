#pragma once
// The workbooks of the mat tables. Each has one sheet with the user in B2, a title in B4, the
// table's three heading rows from row 6 and one row per listed joint from row 9, numbers as
// numbers, each row as the table's grid shows it: the joint table ("COORDENADAS JUNTAS": number, X, Y, Z, line in X, line in Y) and the
// spring table ("RESORTES EN LAS JUNTAS": number, area, subgrade modulus, stiffness).
#include <QString>
#include <QVariantList>
#include <vector>

#include "mat/engine/CargasLosaF.h"
#include "mat/engine/ModeloLosaF.h"
#include "platform/workbook/LibroExcel.h"

namespace cimbra {

// One table column of a mat-table workbook, from column B on.
struct ColumnaLibroLosaF {
  double ancho = 10;  // 0: the sheet's default width
  QString formato;  // number format of its data cells
  AlineacionHExcel alineacion = AlineacionHExcel::Centro;
  int color = 0;    // colour index of its data cells in the coloured format; 0 none
};

// A frame drawn unless the frameless option is on: the four outer edges, and the inner lines asked.
struct RecuadroLibroLosaF {
  QString rango;
  bool horizontales = false, verticales = false;
};

struct TablaLibroLosaF {
  QString hoja, titulo;
  int ultimaColumnaTitulo = 6;          // the titles span B to this column
  QList<QVariantList> encabezados;      // rows 6, 7 and 8, each from column B
  std::vector<ColumnaLibroLosaF> columnas;
  double anchoA = 4;
  std::vector<QString> combinaciones;   // merged heading cells
  std::vector<RecuadroLibroLosaF> recuadros;  // after the table's own outline
  QList<QVariantList> filas;            // from column B
};

// Writes `tabla` to `archivo`; false with the reason when it cannot be written.
bool ExportarTablaLosaFExcel(const QString& archivo, const TablaLibroLosaF& tabla, const OpcionesLibroCargas& opciones,
                             QString* error = nullptr);

// A table cell as the workbook takes it: a trimmed text that is a number becomes that number,
// any other cell stays its trimmed text.
QVariant CeldaLibroLosaF(const QString& texto);

// `filas`: the table's rows as its grid shows them, each from its heading column (the joint
// number) on, cells as CeldaLibroLosaF gives them. False with the reason when it cannot be written.
bool ExportarJuntasExcel(const QString& archivo, const QList<QVariantList>& filas, const OpcionesLibroCargas& opciones,
                         QString* error = nullptr);
// The spring table's rows: joint, area, subgrade modulus (tf/m³), stiffness.
bool ExportarResortesExcel(const QString& archivo, const QList<QVariantList>& filas, const OpcionesLibroCargas& opciones,
                           QString* error = nullptr);

}  // namespace cimbra
