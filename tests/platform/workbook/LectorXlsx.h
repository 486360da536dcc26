#pragma once
// Reads back an .xlsx written by the workbook layer, for tests: the parts through the `unzip`
// command, cells with their values and resolved styles, merges, rows, columns, panes, pictures.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace cimbra::prueba {

// True when the `unzip` command is on the PATH (tests skip without it).
bool HayUnzip();

struct FuenteLeida {
  QString nombre;
  double tamano = 0;
  bool negrita = false, cursiva = false, subrayado = false, tachado = false;
  QString color;  // "FFRRGGBB", or "" for the automatic/theme colour
};

struct BordeLeido {
  QString estilo;  // "thin", or "" when there is none
  QString color;   // "FFRRGGBB", or "" for automatic
};

struct EstiloLeido {
  FuenteLeida fuente;
  QString relleno;  // solid fill colour "FFRRGGBB", or "" when none
  BordeLeido izquierdo, superior, derecho, inferior;
  QString formatoNumero;  // the format code, "" for General
  QString horizontal, vertical;
  bool ajustar = false;
  bool bloqueada = true;
};

struct CeldaLeida {
  bool existe = false;
  QString tipo;   // "s" text, "n" number, "b" boolean, "" blank
  QString valor;  // the text, the number as written, "1"/"0"
  EstiloLeido estilo;
};

struct PaginaLeida {
  QString orientacion;              // "portrait", "landscape", "" when not set
  int ajusteAncho = -1, ajusteAlto = -1;  // fitToWidth / fitToHeight, -1 when absent
  bool ajustarAPagina = false;      // sheetPr/pageSetUpPr fitToPage
  int papel = 0;
  QList<int> saltos;                // rows (1-based) that start a new page
  QList<int> saltosColumnas;        // columns (1-based) that start a new page
  int escala = 100;                 // pageSetup scale, percent (100 when absent)
};

// A picture's cell-anchored rectangle, 0-based as written: from (col, row) to (col, row).
struct ImagenLeida {
  int columna1 = 0, fila1 = 0, columna2 = 0, fila2 = 0;
  qint64 desplazamientoFila1Emu = 0;  // how far into row fila1 it starts
  qint64 desplazamientoFila2Emu = 0;  // how far into row fila2 it ends
  qint64 anchoEmu = 0, altoEmu = 0;  // its size on the sheet
};

class LectorXlsx {
 public:
  explicit LectorXlsx(const QString& archivo);
  bool valido() const { return valido_; }

  QByteArray Parte(const QString& miembro) const;  // e.g. "xl/worksheets/sheet1.xml"
  QStringList Miembros() const;                    // names of the archive's members
  QStringList Hojas() const;                       // sheet names in order

  // Sheet n counts from 1.
  CeldaLeida Celda(int hoja, const QString& referencia) const;
  QStringList Combinaciones(int hoja) const;       // "B2:F2", ...
  QMap<int, double> AlturasFila(int hoja) const;   // explicit row heights
  double AlturaPorDefecto(int hoja) const;
  QMap<int, double> AnchosColumna(int hoja) const; // column (1-based) -> width as written
  QString PanelInmovilizado(int hoja) const;       // topLeftCell of a frozen pane, "" when none
  bool LineasOcultas(int hoja) const;
  // Top-left cells ("D7") of the sheet's pictures, in drawing order.
  QStringList AnclasImagenes(int hoja) const;
  QList<ImagenLeida> Imagenes(int hoja) const;
  FuenteLeida FuenteNormal() const;
  PaginaLeida Pagina(int hoja) const;
  // The rows printed at the top of every page, as written ("$1:$3"), "" when none.
  QString FilasTitulos(int hoja) const;
  // A cell's text and the merged range that holds it ("B4:F4", or the cell itself), sheet order.
  QList<std::pair<QString, QString>> TextosConRango(int hoja) const;

 private:
  QString archivo_;
  mutable QHash<QString, QByteArray> partes_;  // read once
  bool valido_ = false;
  QStringList compartidas_;
  std::vector<EstiloLeido> estilos_;
  FuenteLeida normal_;
};

}  // namespace cimbra::prueba
