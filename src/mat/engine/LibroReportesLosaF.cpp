/*
 * Lays out the mat's analysis and design reports as workbooks of three worksheets each. The two
 * public builders fill one layout record per sheet with cell ranges, widths, formats and borders,
 * and hand it with the report's table to EscribirHoja, which does all the writing. That routine
 * writes the values first and then applies formats, fills, lines and panes, because the message
 * mark reads cells back and later fills go over earlier ones. Ranges with fixed row numbers rely
 * on the heading depth of their own sheet, while data ranges are worked out from the table.
 */
#include "mat/engine/LibroReportesLosaF.h"

#include <QList>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"

namespace cimbra {

namespace {

// Columns are written as in the sheet ("B:C", "G"), "*" standing for the sheet's last column.
struct FormatoColumnas {
  // Holds one column or one pair joined by a colon, since ColumnasEnFilas uses just the first two
  // parts. Columns that do not adjoin need an entry each.
  QString columnas;
  AlineacionHExcel alineacion;
  QString formato;  // empty: the cells keep General
};

struct RellenoColumnas {
  QString columnas;
  int color;
};

struct BordesRango {
  // The rows here are literal, so they must agree with the sheet's number of heading rows. A "*"
  // is replaced by the last column's letter when the border is drawn.
  QString rango;  // "C9:F9", rows included
  bool izquierdo, superior, derecho, inferior, interiorHorizontal;
};

// One worksheet of a mat report workbook.
struct HojaLibroLosaF {
  QString nombre, titulo;
  QString celdasUsuario, celdasTitulo;
  int primeraColumnaVersion = 0;  // the version cell runs from here to the last column
  // When false, element 0 of each grid row is skipped and grid column 1 lands in column B instead.
  bool conColumnaCero = true;     // the grid's row-header column is exported (in column B)
  int rellenoEncabezado = 47;     // header rows below the first, in colours
  // Must hold at least one width, because EscribirHoja indexes the last one for the columns beyond
  // the list. With {6, 8, 14}, columns C, D, E and so on all get 14.
  std::vector<double> anchos;     // columns A, B, ...; the last width runs on to the last column
  std::vector<FormatoColumnas> datos;
  QStringList uniones;
  std::vector<RellenoColumnas> rellenos;  // key columns of the data rows, in colours
  int columnaLineaGris = 0;               // the grey row lines run from B to here; 0: the last column
  int columnaMensaje = 0;                 // a message here is filled with 43; 0: none
  std::vector<BordesRango> bordes;        // besides the table's frame and inner vertical lines
  // The row should be the first data row, 9 plus the number of heading rows: 12 with three of
  // them, 13 with four.
  int filaPanel = 0, columnaPanel = 0;    // frozen at this cell when asked
  int filaSeleccion = 0, columnaSeleccion = 0;
};

constexpr int kRosa = 43;  // palette: the mark of a shear or punching message

// Turns a column specification and two rows into a range: "G:*" with last column 12 and rows 12 to
// 40 gives "G12:L40". A single letter is doubled first, so "B" is handled as "B:B".
RangoExcel ColumnasEnFilas(HojaExcel& hoja, const QString& columnas, int ultima, int f1, int f2) {
  const QString ultimaLetra = LetraColumna(ultima);
  QStringList par = columnas.split(QLatin1Char(':'));
  if (par.size() == 1) par << par[0];
  for (QString& p : par)
    if (p == QLatin1String("*")) p = ultimaLetra;
  // A sheet without data rows names rows 12 and 11: the application takes the two rows.
  return hoja.Rango(par[0] + QString::number(std::min(f1, f2)) + QLatin1Char(':') + par[1] + QString::number(std::max(f1, f2)));
}

// Writes worksheet `n` from its layout `d` and its table `t`. The options for colours, frames and
// panes are read from shared state during the call, so they must be set beforehand.
void EscribirHoja(LibroExcel& libro, int n, const HojaLibroLosaF& d, const TablaHojaReporte& t) {
  const int h = static_cast<int>(t.encabezados.size());
  const int R = static_cast<int>(t.filas.size());
  const int primeraGrid = d.conColumnaCero ? 0 : 1;
  int columnasGrid = 0;
  // The widest row, heading or data, sets the table's width. Shorter rows leave their remaining
  // cells empty.
  for (const auto& fila : t.encabezados) columnasGrid = std::max(columnasGrid, static_cast<int>(fila.size()));
  for (const auto& fila : t.filas) columnasGrid = std::max(columnasGrid, static_cast<int>(fila.size()));
  const int columnasTabla = std::max(columnasGrid - primeraGrid, 0);
  // The table from A8: row 8 and column A empty, header rows from 9, data from 9 + h.
  const int ultimaColumna = columnasTabla + 1;
  // With three heading rows and ten data rows, data runs from row 12 to row 21. With no data rows
  // ultimaFila is primeraFila - 1, which the loops and ranges below have to cope with.
  const int primeraFila = 9 + h, ultimaFila = 8 + h + R;
  // Checked before the sheet is requested, so a table that is too long throws without touching
  // this worksheet. Sheets written by earlier calls stay in `libro`.
  if (ultimaFila > 32767)
    throw ErrorLibro(QStringLiteral("La hoja «%1» tiene %2 filas de datos y el libro sólo admite hasta la fila 32767...")
                         .arg(d.nombre)
                         .arg(R),
                     6);

  HojaExcel& hoja = HojaReporteExportacion(libro, n, d.nombre);
  // The version cell spans at least two columns, even where the table ends to the left of its
  // first one.
  const QString version = LetraColumna(d.primeraColumnaVersion) + QStringLiteral("2:") +
                          LetraColumna(std::max(ultimaColumna, d.primeraColumnaVersion + 1)) + QLatin1Char('2');
  EncabezadoHojaReporte(hoja, version, d.celdasUsuario, d.celdasTitulo, d.titulo);

  QList<QVariantList> tabla;
  tabla.reserve(h + R + 1);
  // The block is anchored at A8, so this blank first row fills row 8 and puts the first heading
  // row in row 9.
  tabla << QVariantList(columnasTabla + 1);
  auto fila = [&](const QStringList& celdas, bool dato) {
    QVariantList v(columnasTabla + 1);
    // The + 1 keeps column A empty. Without the row-header column, grid column 1 goes to index 1,
    // which is column B; with it, grid column 0 goes there. `dato` tells the cell conversion
    // whether it has a heading or a data cell.
    for (int c = primeraGrid; c < celdas.size(); ++c) v[c - primeraGrid + 1] = ValorCeldaReporte(celdas[c], dato);
    tabla << v;
  };
  for (const auto& e : t.encabezados) fila(e, false);
  for (const auto& f : t.filas) fila(f, true);
  hoja.Rango(QStringLiteral("A8")).Valores(tabla);

  // (a) Header alignment and fills.
  const bool colores = FormatoColoresExcel == 1;
  hoja.Rango(9, 2, 11, ultimaColumna).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
  if (colores) hoja.Rango(9, 2, 9, ultimaColumna).ColorInterior(40);
  // Follows the real number of heading rows, so a fourth one in row 12 is also centred and filled,
  // which the fixed range 9 to 11 above does not reach.
  auto bajos = hoja.Rango(10, 2, 8 + h, ultimaColumna);
  bajos.AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
  if (colores) bajos.ColorInterior(d.rellenoEncabezado);
  // (b) Column widths.
  for (int c = 1; c <= std::max<int>(ultimaColumna, static_cast<int>(d.anchos.size())); ++c)
    hoja.FijarAnchoColumna(c, d.anchos[static_cast<size_t>(std::min<int>(c, static_cast<int>(d.anchos.size())) - 1)]);
  // (c) Data alignment and number formats.
  for (const auto& f : d.datos) {
    // Entries are applied in list order, so a later one overrides an earlier one on the columns
    // they share. The reactions sheet depends on this.
    auto r = ColumnasEnFilas(hoja, f.columnas, ultimaColumna, primeraFila, ultimaFila);
    r.AlineacionHorizontal(f.alineacion).AlineacionVertical(AlineacionVExcel::Centro);
    if (!f.formato.isEmpty()) r.FormatoNumero(f.formato);
  }
  // (d) Merged headings.
  for (const QString& u : d.uniones) hoja.Rango(u).Combinar();
  // (e) Key columns.
  if (colores)
    for (const auto& r : d.rellenos) ColumnasEnFilas(hoja, r.columnas, ultimaColumna, primeraFila, ultimaFila).ColorInterior(r.color);
  // (f) Grey line over each data row; a message marked.
  const int finGris = d.columnaLineaGris > 0 ? d.columnaLineaGris : ultimaColumna;
  for (int f = primeraFila; f <= ultimaFila; ++f) {
    auto linea = hoja.Rango(f, 2, f, finGris);
    BordesCeldaGris(linea, false, true, false, false, false, false);
    // Reads back the value written above, so it must come after Valores. Any text that is not
    // blank counts as a message. The fill does not depend on `colores`, and it comes after the key
    // columns' fills so that it is the one that remains.
    if (d.columnaMensaje > 0 && !hoja.Valor(f, d.columnaMensaje).toString().trimmed().isEmpty())
      hoja.Celda(f, d.columnaMensaje).ColorInterior(kRosa);
  }
  // (g) Black borders.
  if (SinRecuadroExcel == 0) {
    // Without data rows the frame closes at the last heading row. These borders are applied after
    // the grey lines, so black is the last colour set on an edge they share.
    auto marco = hoja.Rango(9, 2, std::max(ultimaFila, 8 + h), ultimaColumna);
    BordesCelda(marco, true, true, true, true, false, true);
    for (const auto& b : d.bordes) {
      // Works on a copy because replace() changes the string in place. With 14 columns "B11:*11"
      // becomes "B11:N11".
      auto r = hoja.Rango(QString(b.rango).replace(QLatin1Char('*'), LetraColumna(ultimaColumna)));
      BordesCelda(r, b.izquierdo, b.superior, b.derecho, b.inferior, b.interiorHorizontal, false);
    }
  }
  // (h), (i) Panes and the selected cell.
  if (InmovilizarPaneles != 0) hoja.InmovilizarPaneles(d.filaPanel, d.columnaPanel);
  // Done whether or not the panes are frozen.
  hoja.SeleccionarCelda(d.filaSeleccion, d.columnaSeleccion);
  hoja.SinConfigurarPagina();
}

// The flags follow the field order of BordesRango: left, top, right, bottom, inner horizontal.
BordesRango Contorno(const QString& rango) { return {rango, true, true, true, true, false}; }
BordesRango Inferior(const QString& rango) { return {rango, false, false, false, true, false}; }

}  // namespace

// The case count only decides which case headings are merged; the table's width comes from
// `hojas`. It is clamped to 1 to 4 because the range lists below stop at the fourth case.
void ConstruirLibroAnalisisLosaF(LibroExcel& libro, const std::array<TablaHojaReporte, 3>& hojas, int numeroCasos) {
  const int nc = std::clamp(numeroCasos, 1, 4);
  const QString rojo3 = QStringLiteral("#,##0.000;[Red]#,##0.000");
  // Gives the same last column that EscribirHoja will compute from the headings. The first sheet
  // drops grid column 0, so a heading row of 12 cells ends in column 12 (L); on the other two
  // sheets it would end in column 13 (M).
  const auto ultima = [&](size_t s) {
    int c = 0;
    for (const auto& f : hojas[s].encabezados) c = std::max(c, static_cast<int>(f.size()));
    return s == 0 ? c : c + 1;  // grid columns 1..C from B on the first sheet, 0..C on the others
  };
  auto comun = [&](HojaLibroLosaF& d, size_t s) {
    d.celdasUsuario = QStringLiteral("B2:G2");
    d.celdasTitulo = QStringLiteral("B7:L7");
    // The program's cell takes the last two columns; on a table narrower than the user's cell it
    // stands right of it instead of under it.
    d.primeraColumnaVersion = std::max(ultima(s) - 1, 8);
  };

  HojaLibroLosaF m;
  m.nombre = QStringLiteral("REPORTE SOLICITACIONES");
  m.titulo = QStringLiteral("SOLICITACIONES EN LOS EXTREMOS DE LOS MIEMBROS");
  comun(m, 0);
  m.conColumnaCero = false;
  m.anchos = {6, 9, 9, 11, 11, 11, 13};
  m.datos = {{QStringLiteral("B:C"), AlineacionHExcel::Centro, {}},
             {QStringLiteral("D:F"), AlineacionHExcel::Centro, QStringLiteral("#,##0.00")},
             {QStringLiteral("G:*"), AlineacionHExcel::Derecha, rojo3}};
  m.uniones = {QStringLiteral("B9:C9"), QStringLiteral("B10:B11"), QStringLiteral("C10:C11"), QStringLiteral("D9:F9"),
               QStringLiteral("G9:L9")};
  // Each case takes six columns. Case 1 is G9:L9, merged above, so entry k - 2 belongs to case k.
  const char* const casos[3] = {"M9:R9", "S9:X9", "Y9:AD9"};
  for (int k = 2; k <= nc; ++k) m.uniones << QLatin1String(casos[k - 2]);
  m.rellenos = {{QStringLiteral("B:C"), 41}};
  m.bordes = {Contorno(QStringLiteral("B9:C11")), Inferior(QStringLiteral("B9:*9")), Inferior(QStringLiteral("D10:*10")),
              Inferior(QStringLiteral("D11:*11"))};
  // Freezes the three heading rows and columns A to F, so the case results scroll beside the
  // member's identifying columns.
  m.filaPanel = 12, m.columnaPanel = 7;
  m.filaSeleccion = 12, m.columnaSeleccion = 7;
  EscribirHoja(libro, 1, m, hojas[0]);

  // Displacements and reactions share their frame: the joint in B, three columns per case.
  auto juntas = [&](HojaLibroLosaF& d, size_t s) {
    comun(d, s);
    d.rellenoEncabezado = 24;
    d.uniones = {QStringLiteral("B9:B11"), QStringLiteral("C9:E9")};
    // Three columns per case here, after case 1 in C9:E9.
    const char* const grupos[3] = {"F9:H9", "I9:K9", "L9:N9"};
    for (int k = 2; k <= nc; ++k) d.uniones << QLatin1String(grupos[k - 2]);
    d.rellenos = {{QStringLiteral("B"), 41}};
    d.columnaLineaGris = 14;  // N, whatever the number of cases
    d.bordes = {Inferior(QStringLiteral("C9:*9")), Inferior(QStringLiteral("C10:*10")), Inferior(QStringLiteral("B11:*11"))};
    // Column 1 leaves nothing to the left to freeze, so just the heading rows stay in place.
    d.filaPanel = 12, d.columnaPanel = 1;
    d.filaSeleccion = 12, d.columnaSeleccion = 3;
  };
  HojaLibroLosaF dpz;
  dpz.nombre = QStringLiteral("REPORTES DESPLAZAMIENTOS");
  dpz.titulo = QStringLiteral("DESPLAZAMIENTOS DE LAS JUNTAS");
  juntas(dpz, 1);
  dpz.anchos = {6, 8, 14};
  dpz.datos = {{QStringLiteral("B"), AlineacionHExcel::Centro, {}},
               {QStringLiteral("C:*"), AlineacionHExcel::Centro, QStringLiteral("#,##0.000000;[Red]#,##0.000000")}};
  EscribirHoja(libro, 2, dpz, hojas[1]);

  HojaLibroLosaF rea;
  rea.nombre = QStringLiteral("REPORTES REACCIONES");
  rea.titulo = QStringLiteral("REACCIONES EN LAS JUNTAS");
  juntas(rea, 2);
  rea.anchos = {6, 8, 12};
  rea.datos = {{QStringLiteral("B"), AlineacionHExcel::Centro, {}},
               {QStringLiteral("C:*"), AlineacionHExcel::Centro, QStringLiteral("#,##0.00")}};
  // The first column of each case's group gets three decimals, with negatives in red. These
  // entries must follow the "C:*" one, whose two decimals they replace.
  for (const char* c : {"C", "F", "I", "L"}) rea.datos.push_back({QLatin1String(c), AlineacionHExcel::Centro, rojo3});
  EscribirHoja(libro, 3, rea, hojas[2]);
  libro.ActivarHoja(1);
}

// The columns of these sheets are fixed, so most ranges are spelled out with letters and must be
// changed together with the report's own columns.
void ConstruirLibroDisenoLosaF(LibroExcel& libro, const std::array<TablaHojaReporte, 3>& hojas) {
  const QString tres = QStringLiteral("#,##0.000"), dos = QStringLiteral("0.00"), rojo3 = QStringLiteral("#,##0.000;[Red]#,##0.000");
  const auto c = AlineacionHExcel::Centro, der = AlineacionHExcel::Derecha;
  // The row-header column is exported too and column A is left empty, so a sheet's last column is
  // this count + 2.
  const auto columnas = [&](size_t s) {
    int n = 0;
    for (const auto& f : hojas[s].encabezados) n = std::max(n, static_cast<int>(f.size()) - 1);
    return n;  // grid columns besides the row-header column
  };

  HojaLibroLosaF f;
  f.nombre = QStringLiteral("DISEÑO POR FLEXIÓN");
  f.titulo = QStringLiteral("DISEÑO DE LOS MIEMBROS POR FLEXIÓN");
  f.celdasUsuario = QStringLiteral("B2:G2");
  f.celdasTitulo = QStringLiteral("B7:G7");
  // Starts the version cell two columns before the last one, so it spans three: with a table
  // ending in Q (17) the count is 15 and the cell is O2:Q2. The other two sheets add 1 and span
  // two columns.
  f.primeraColumnaVersion = columnas(0);
  f.anchos = {6, 7, 8, 8, 10, 16, 10, 13, 13, 12, 12, 13, 13, 11, 11, 11, 15};
  f.datos = {{QStringLiteral("B:D"), c, {}},  {QStringLiteral("E"), c, QStringLiteral("0.000")},
             {QStringLiteral("F"), c, {}},    {QStringLiteral("G"), c, {}},
             {QStringLiteral("H:I"), der, tres}, {QStringLiteral("J:K"), der, dos},
             {QStringLiteral("L:M"), der, tres}, {QStringLiteral("N:P"), der, dos},
             {QStringLiteral("Q"), c, {}}};
  f.uniones = {QStringLiteral("B9:B12"),  QStringLiteral("C9:D9"),   QStringLiteral("E9:F9"),   QStringLiteral("G9:G12"),
               QStringLiteral("H9:K9"),   QStringLiteral("L9:O9"),   QStringLiteral("P9:P11"),  QStringLiteral("Q9:Q12"),
               QStringLiteral("C10:C12"), QStringLiteral("D10:D12"), QStringLiteral("E10:E11"), QStringLiteral("H10:I10"),
               QStringLiteral("J10:K10"), QStringLiteral("L10:M10"), QStringLiteral("N10:O10")};
  f.rellenos = {{QStringLiteral("B"), 43}, {QStringLiteral("C:D"), 41}, {QStringLiteral("F"), 42}};
  for (const char* r : {"C9:F9", "H9:O9", "E12:F12", "F11:F11", "H10:O10", "H11:P11"}) f.bordes.push_back(Contorno(QLatin1String(r)));
  // This sheet has four heading rows, as its merges down to row 12 show, so data starts in row 13.
  // Columns A to G stay in view.
  f.filaPanel = 13, f.columnaPanel = 8;
  f.filaSeleccion = 13, f.columnaSeleccion = 8;
  EscribirHoja(libro, 1, f, hojas[0]);

  HojaLibroLosaF v;
  v.nombre = QStringLiteral("DISEÑO POR CORTE");
  v.titulo = QStringLiteral("DISEÑO DE LOS MIEMBROS POR CORTE");
  v.celdasUsuario = QStringLiteral("B2:G2");
  v.celdasTitulo = QStringLiteral("B7:L7");
  v.primeraColumnaVersion = columnas(1) + 1;
  v.anchos = {6, 7, 8, 8, 11, 16, 10, 13, 13, 18, 13, 20, 15};
  v.datos = {{QStringLiteral("B:D"), c, {}},    {QStringLiteral("E"), c, QStringLiteral("0.000")},
             {QStringLiteral("F:G"), c, {}},    {QStringLiteral("H:I"), der, tres},
             {QStringLiteral("J"), c, {}},      {QStringLiteral("K"), der, tres},
             {QStringLiteral("L:M"), c, {}}};
  v.uniones = {QStringLiteral("B9:B11"), QStringLiteral("C9:D9"), QStringLiteral("E9:F9"),   QStringLiteral("H9:L9"),
               QStringLiteral("C10:C11"), QStringLiteral("D10:D11"), QStringLiteral("G9:G11"), QStringLiteral("L10:L11"),
               QStringLiteral("M9:M11")};
  v.rellenos = f.rellenos;
  v.columnaMensaje = 12;  // L
  // The entry for E9:F10 is written out because it also needs the line between its two rows, which
  // Contorno leaves off.
  v.bordes = {Contorno(QStringLiteral("B9:*11")), {QStringLiteral("E9:F10"), true, true, true, true, true},
              Contorno(QStringLiteral("C9:C9")), Contorno(QStringLiteral("H9:L9")), Contorno(QStringLiteral("H10:K10"))};
  v.filaPanel = 12, v.columnaPanel = 1;
  v.filaSeleccion = 12, v.columnaSeleccion = 5;
  EscribirHoja(libro, 2, v, hojas[1]);

  HojaLibroLosaF a;
  a.nombre = QStringLiteral("ESFUERZOS EN LOS RESORTES");
  a.titulo = QStringLiteral("REACCIONES Y ESFUERZOS EN LOS RESORTES");
  a.celdasUsuario = QStringLiteral("B2:F2");
  a.celdasTitulo = QStringLiteral("B7:L7");
  a.primeraColumnaVersion = columnas(2) + 1;
  a.anchos = {6, 7, 13, 13, 13, 13, 13, 20};
  a.datos = {{QStringLiteral("B"), c, {}},          {QStringLiteral("C"), der, QStringLiteral("#,##0.00")},
             {QStringLiteral("D"), der, rojo3},      {QStringLiteral("E"), der, rojo3},
             {QStringLiteral("F:G"), der, tres},     {QStringLiteral("H"), AlineacionHExcel::Izquierda, {}}};
  a.uniones = {QStringLiteral("B9:B11"), QStringLiteral("C9:D9"), QStringLiteral("F9:H9"), QStringLiteral("H10:H11")};
  a.rellenos = {{QStringLiteral("B"), 41}};
  a.columnaMensaje = 8;  // H
  // Inferior draws just the bottom edge of its whole range, so B9:H11 gets a line under row 11 and
  // none under rows 9 and 10.
  a.bordes = {Inferior(QStringLiteral("B9:H11")), Inferior(QStringLiteral("C9:H9")),
              {QStringLiteral("C10:G11"), false, false, false, true, true}};
  a.filaPanel = 12, a.columnaPanel = 1;
  a.filaSeleccion = 12, a.columnaSeleccion = 3;
  EscribirHoja(libro, 3, a, hojas[2]);
  libro.ActivarHoja(1);
}

}  // namespace cimbra
