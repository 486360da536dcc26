#pragma once
// A read-only copy of everything a grid shows, for its print preview and its exports:
// texts, numbers, resolved formats, header rows with their spans, sizes in pixels.
#include <QFont>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/grid/FormatoCelda.h"

namespace cimbra {

struct CeldaInstantanea {
  QString texto;                 // as shown (numbers formatted with their decimals and separators)
  std::optional<double> numero;  // number cells holding a value
  FormatoCelda formato;          // resolved: tipo, alignment, colours, font, borders
  QFont fuente;                  // the grid's font with the cell's bold, underline and size
};

// One header cell that is not covered by another's span; 1-based header row and column.
struct CeldaEncabezado {
  int fila = 1;
  int columna = 1;
  int filas = 1;      // span downwards, header rows
  int columnas = 1;   // span to the right, columns
  QString texto;
};

struct InstantaneaGrid {
  int filas = 0;
  int columnas = 0;
  int filasEncabezado = 1;
  bool encabezadoColumnasVisible = true;
  bool encabezadoFilasVisible = true;
  QFont fuente;                            // the grid's own font
  QString textoEsquina;                    // the corner cell above the row headers
  std::vector<int> anchosColumna;          // pixels; [0] the row-header column, [c] column c
  std::vector<int> altosFila;              // pixels; [0] unused (0), [r] row r
  std::vector<int> altosEncabezado;        // pixels; [k - 1] header row k
  std::vector<QString> textosFila;         // row-header texts; [0] unused, [r] row r
  std::vector<CeldaEncabezado> encabezado; // header cells in row-major order
  std::vector<CeldaInstantanea> celdas;    // row-major, filas x columnas
  // When set, the cells are read from the grid as they are asked for and `celdas` stays empty:
  // a preview of a long list then holds only the pages it shows.
  std::function<CeldaInstantanea(int columna, int fila)> leerCelda;

  // 1-based, like the grid.
  CeldaInstantanea celda(int columna, int fila) const {
    if (leerCelda) return leerCelda(columna, fila);
    return celdas[static_cast<size_t>((fila - 1) * columnas + (columna - 1))];
  }
};

}  // namespace cimbra
