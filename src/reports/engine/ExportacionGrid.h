#pragma once
// The grid exports of the print preview, written from a copy of the grid's contents (the grid
// on screen is never touched): a workbook, HTML with or without cell borders, tab-separated
// text and XML. Workbook and text begin with copies of the column header rows; XML holds the
// data rows only, its elements named from the column headings.
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace cimbra {

struct InstantaneaGrid;
struct CeldaInstantanea;

// The colour a cell's text shows in: its own, or red for a negative value where the cell's
// number format asks for it.
QColor TintaCelda(const CeldaInstantanea& celda);

// Names of the XML elements, one per column: the topmost heading over the column, with the
// headings below it added while two columns would share a name, then made a valid XML name
// (letters, digits, "_", "-", "."; not starting with a digit or "xml"); still equal names get
// "_2", "_3"...
QStringList NombresElementosXml(const InstantaneaGrid& grid);

// A grid flattened for the writers: header copies first, then the data rows.
struct CeldaExportacion {
  QString texto;
  std::optional<double> numero;
  int decimales = 0;
  bool miles = false;
  bool negrita = false;
  bool encabezado = false;
  QColor fondo = Qt::white;
  QColor tinta = Qt::black;
  int alineacion = 0;  // Qt::Alignment flags
};

struct CombinacionExportacion {
  int fila, columna, filas, columnas;  // 0-based top-left in `filas`, extent in rows and columns
};

struct TablaExportacion {
  int filasEncabezado = 0;  // the first rows are header copies
  QList<CombinacionExportacion> combinaciones;  // spanning headings
  QList<QList<CeldaExportacion>> filas;
  QList<int> anchos;        // pixels per column
  QList<int> altos;         // pixels per row
};

TablaExportacion TablaDeGrid(const InstantaneaGrid& grid);

// Each throws ErrorReporte and leaves no file when it fails.
void ExportarGridExcel(const InstantaneaGrid& grid, const QString& archivo, const QString& hoja = QStringLiteral("Hoja1"));
// Several grids, one sheet each, named as given.
void ExportarGridsExcel(const QList<QPair<InstantaneaGrid, QString>>& hojas, const QString& archivo);
// The page's title is `titulo`, or the file's name without its extension.
void ExportarGridHtml(const InstantaneaGrid& grid, const QString& archivo, bool sinBordes, const QString& titulo = {});
void ExportarGridTexto(const InstantaneaGrid& grid, const QString& archivo);
void ExportarGridXml(const InstantaneaGrid& grid, const QString& archivo,
                     const QString& raiz = QStringLiteral("root_element"),
                     const QString& coleccion = QStringLiteral("collection_element"));

// The workbook writer of a flattened table (kept apart: the workbook layer's names).
void EscribirTablaXlsx(const TablaExportacion& tabla, const QString& archivo, const QString& hoja);
// Several tables, one sheet each (table, sheet name), in one workbook.
void EscribirTablasXlsx(const QList<QPair<TablaExportacion, QString>>& tablas, const QString& archivo);

}  // namespace cimbra
