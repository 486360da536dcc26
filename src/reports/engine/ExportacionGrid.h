#pragma once
// The grid exports of the print preview, written from a copy of the grid's contents (the grid
// on screen is never touched): a workbook, HTML with or without cell borders, tab-separated
// text and XML. Workbook, text and XML begin with copies of the column header rows.
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace cimbra {

struct InstantaneaGrid;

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

struct TablaExportacion {
  int filasEncabezado = 0;  // the first rows are header copies
  QList<QList<CeldaExportacion>> filas;
  QList<int> anchos;        // pixels per column
  QList<int> altos;         // pixels per row
};

TablaExportacion TablaDeGrid(const InstantaneaGrid& grid);

// Each throws ErrorReporte and leaves no file when it fails.
void ExportarGridExcel(const InstantaneaGrid& grid, const QString& archivo, const QString& hoja = QStringLiteral("Hoja1"));
void ExportarGridHtml(const InstantaneaGrid& grid, const QString& archivo, bool sinBordes);
void ExportarGridTexto(const InstantaneaGrid& grid, const QString& archivo);
void ExportarGridXml(const InstantaneaGrid& grid, const QString& archivo,
                     const QString& raiz = QStringLiteral("root_element"),
                     const QString& coleccion = QStringLiteral("collection_element"));

// The workbook writer of a flattened table (kept apart: the workbook layer's names).
void EscribirTablaXlsx(const TablaExportacion& tabla, const QString& archivo, const QString& hoja);

}  // namespace cimbra
