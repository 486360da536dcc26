#pragma once
// The workbook of a design window's spreadsheet export: one sheet with the user's name, a
// title, the result sheet as a column of text with its sections coloured and outlined, and the
// window's drawings beside it. The layout is the same for every design window; each window
// gives its own titles, section colours, underlined rows and pictures.
#include <QImage>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace cimbra {

class LibroExcel;

struct SeccionLibro {
  QString titulo;      // the section row's text as the result sheet writes it
  int colorInterior;   // palette index of its fill with the colour format
};

struct ImagenLibro {
  int fila;            // top-left cell of the picture; a picture that would cover an earlier one
  int columna;         // moves right to the first column clear of it
  QString archivo;     // BMP, PNG or JPEG file, when `imagen` is empty
  QImage imagen;       // the picture itself, at any resolution
  double escala = 1;   // shown at this fraction of its pixels: 0.25 for a picture drawn at 4x
  double puntosTexto = 0;  // its smallest text, points, when shown at `escala` (0: not known)
};

struct DisenoLibroResultados {
  QString nombreHoja;             // "TIPO ( Z-1 )"
  QString usuario;                // B2
  double tamanoUsuario = 13;      // its font size, points
  QString titulo;                 // B4
  QString tituloHoja;             // replaces the result sheet's heading in B6
  std::vector<SeccionLibro> secciones;
  QStringList subrayados;         // leading texts of the rows whose font is underlined
  std::vector<int> filasEnRojo;   // result-sheet rows (1 = first) the sheet shows in red: failed checks stay red
  std::vector<ImagenLibro> imagenes;
  bool colores = true;            // "Formato en Colores"
  bool sinRecuadro = false;       // "Formato sin Recuadro"
  bool inmovilizar = true;        // "Inmovilizar  Paneles": rows 1 to 6 stay in view
  int columnaInmovilizada = 3;    // the frozen corner's column in row 7: C7 keeps columns A and B in view too
  // A window's own sheet: the widths of some columns (characters; none given: A 10, B 55, C 1),
  // the height of every row (points) and the Normal font's size.
  std::map<int, double> anchosColumnas;
  double altoFilas = 20;
  double tamanoFuente = 10;
  // Each picture stays at its own cell, made smaller where it would reach the next picture's
  // cell, instead of moving right past the one before it.
  bool imagenesEnSuCelda = false;
};

// Builds sheet 1 of `libro` from the result sheet: its column heading and its rows 1 to R as the
// grid holds them (R the grid's row count, the empty closing row included), texts trimmed. The
// sheet prints without repeated rows, its text and its pictures' text at 8 points or
// more: in landscape one page wide where that holds, otherwise at the scale that keeps them
// readable with a page break before each picture that would not fit beside the ones before it.
// Throws ErrorLibro where the spreadsheet would refuse a step (a sheet name, a picture file).
void ConstruirLibroResultados(LibroExcel& libro, const DisenoLibroResultados& diseno, const QString& encabezado,
                              const QStringList& filas);

}  // namespace cimbra
