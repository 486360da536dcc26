/*
 * Turns the mat's joint table and its spring table into Excel workbooks with a shared layout. Each
 * of the two table exporters fills a TablaLibroLosaF with titles, headings, column formats, merges
 * and frames, then hands it with the caller's rows to ExportarTablaLosaFExcel, which builds and
 * saves the sheet. Column A stays an empty margin, headings take rows 6 to 8 and data starts at
 * row 9, so the fixed ranges in the descriptions rely on those positions. A separate helper turns
 * text into a numeric cell value where it can.
 */
#include "mat/engine/LibroJuntasLosaF.h"

#include "core/engine/Estado.h"
#include "reports/engine/LibroExportacion.h"

namespace cimbra {

// Needs exactly three heading rows in t.encabezados, and in each row one value per entry of
// t.columnas; otherwise data and formats no longer line up.
bool ExportarTablaLosaFExcel(const QString& archivo, const TablaLibroLosaF& t, const OpcionesLibroCargas& o,
                             QString* error) {
  try {
    const int R = static_cast<int>(t.filas.size());
    // Last used row: 3 entries give 11. With none it is 8, the last heading row, so the row loop
    // below does not run.
    const int n = R + 8;
    const int ultima = 1 + static_cast<int>(t.columnas.size());  // last table column
    LibroExcel libro;
    HojaExcel& hoja = libro.Hoja(1);
    hoja.FijarNombre(t.hoja);
    hoja.OcultarLineasDivision();
    auto& fuente = libro.FuenteNormal();
    fuente.Nombre = QStringLiteral("Arial");
    fuente.Tamano = 9;
    PaletaExcel(libro);
    hoja.Celdas().AlturaFila(20).Bloqueada(false).FormulaOculta(false);
    const double alturas[] = {15, 30, 5, 18, 5};
    // Comes after the sheet-wide height of 20, which would otherwise overwrite these five.
    for (int f = 1; f <= 5; ++f) hoja.FijarAlturaFila(f, alturas[f - 1]);
    hoja.Rango(2, 2, 2, t.ultimaColumnaTitulo).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true)
        .AjustarTexto(true).Bloqueada(true);
    hoja.Rango(4, 2, 4, t.ultimaColumnaTitulo).Combinar().Valor(t.titulo).AlineacionHorizontal(AlineacionHExcel::Izquierda)
        .AlineacionVertical(AlineacionVExcel::Centro).TamanoFuente(13).Negrita(true).ColorFuente(o.Colores ? 25 : 1);

    // The table from A5: a blank row, the three heading rows, then one row per entry.
    QList<QVariantList> tabla;
    tabla << QVariantList(ultima);
    // The empty first value shifts every row one column right, leaving column A blank.
    for (const QVariantList& e : t.encabezados) tabla << (QVariantList{QVariant()} + e);
    for (const QVariantList& f : t.filas) tabla << (QVariantList{QVariant()} + f);
    hoja.Rango(QStringLiteral("A5")).Valores(tabla);
    hoja.Rango(6, 2, 8, ultima).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
    if (o.Colores) {
      hoja.Rango(6, 2, 6, ultima).ColorInterior(40);
      hoja.Rango(7, 2, 8, ultima).ColorInterior(47);
    }
    hoja.FijarAnchoColumna(1, t.anchoA);
    for (int c = 2; c <= ultima; ++c) {
      // Column B (c = 2) is entry 0 of the descriptions.
      const ColumnaLibroLosaF& col = t.columnas[static_cast<size_t>(c - 2)];
      if (col.ancho > 0) hoja.FijarAnchoColumna(c, col.ancho);
      // Widths are still set for an empty table, but the range from row 9 to n would run
      // backwards.
      if (R == 0) continue;
      hoja.Rango(9, c, n, c).AlineacionHorizontal(col.alineacion).AlineacionVertical(AlineacionVExcel::Centro)
          .FormatoNumero(col.formato);
      if (o.Colores && col.color != 0) hoja.Rango(9, c, n, c).ColorInterior(col.color);
    }
    for (const QString& r : t.combinaciones) hoja.Rango(r).Combinar();
    for (int r = 9; r <= n; ++r) {
      auto fila = hoja.Rango(r, 2, r, ultima);
      BordesCeldaGris(fila, false, true, false, false, false, false);
    }
    if (!o.SinRecuadro) {
      auto todo = hoja.Rango(6, 2, n, ultima);
      // The frames go on after the grey row borders. The last two flags are the inner horizontal
      // and vertical lines, as in the call for t.recuadros.
      BordesCelda(todo, true, true, true, true, false, true);
      for (const RecuadroLibroLosaF& r : t.recuadros) {
        auto parte = hoja.Rango(r.rango);
        BordesCelda(parte, true, true, true, true, r.horizontales, r.verticales);
      }
    }
    if (o.Inmovilizar) hoja.InmovilizarPaneles(9, 1);
    RepetirEncabezadoTabla(hoja, 6, 8);
    hoja.SeleccionarCelda(9, 3);
    return GuardarLibroTablaLosaF(libro, archivo, error);
  } catch (const ErrorLibro& e) {
    // Only ErrorLibro is turned into a false result; other exceptions reach the caller.
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
}

// Numbers are read with a decimal point whatever the locale: " 12.50 " gives the number 12.5,
// while "1,5" stays text. Text that is not a number comes back trimmed, and blank text as an empty
// string.
QVariant CeldaLibroLosaF(const QString& texto) {
  const QString t = texto.trimmed();
  bool numero = false;
  const double v = t.toDouble(&numero);
  if (!t.isEmpty() && numero) return v;
  return t;
}

// Each row must hold six values in heading order: joint, X, Y, Z, X line, Y line. They are written
// as given, without conversion.
bool ExportarJuntasExcel(const QString& archivo, const QList<QVariantList>& filas, const OpcionesLibroCargas& o,
                         QString* error) {
  TablaLibroLosaF t;
  t.hoja = QStringLiteral("COORDENADAS JUNTAS");
  t.titulo = QStringLiteral("COORDENADAS DE LAS JUNTAS");
  t.ultimaColumnaTitulo = 6;
  // The table dialog's own three heading rows.
  const QString unidad = QStringLiteral("m");
  // The empty values keep the columns aligned and fall in cells that are merged later or have no
  // unit.
  t.encabezados << QVariantList{QStringLiteral("Junta"), QStringLiteral("Coordenadas"), QVariant(), QVariant(),
                                QStringLiteral("Linea Resistente"), QVariant()}
                << QVariantList{QVariant(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"),
                                QStringLiteral("Linea X"), QStringLiteral("Linea Y")}
                << QVariantList{QVariant(), unidad, unidad, unidad, QVariant(), QVariant()};
  const QString metros = QStringLiteral("#,##0.000"), entero = QStringLiteral("0");
  // Column E keeps the sheet's default width.
  t.columnas = {{8, entero, AlineacionHExcel::Centro, 41},   {12, metros, AlineacionHExcel::Derecha},
                {12, metros, AlineacionHExcel::Derecha},     {0, metros, AlineacionHExcel::Derecha},
                {9, entero, AlineacionHExcel::Centro},       {9, entero, AlineacionHExcel::Centro}};
  t.anchoA = 6;
  // X, Y and Z have a unit in row 8 and stay unmerged; the line headings have none, so they span
  // rows 7 and 8.
  t.combinaciones = {QStringLiteral("B6:B8"), QStringLiteral("C6:E6"), QStringLiteral("F6:G6"), QStringLiteral("F7:F8"),
                     QStringLiteral("G7:G8")};
  t.recuadros = {{QStringLiteral("B6:G8")}, {QStringLiteral("C6:G6")}, {QStringLiteral("C7:E7")}};
  t.filas = filas;
  return ExportarTablaLosaFExcel(archivo, t, o, error);
}

// The stiffness must arrive already computed in the fourth value, since nothing is multiplied
// here: 0.25 m2 at 2000 tf/m3 should come in as 500 tf/m.
bool ExportarResortesExcel(const QString& archivo, const QList<QVariantList>& filas, const OpcionesLibroCargas& o,
                           QString* error) {
  TablaLibroLosaF t;
  t.hoja = QStringLiteral("RESORTES EN LAS JUNTAS");
  t.titulo = QStringLiteral("RIGIDEZ DE LOS RESORTES");
  t.ultimaColumnaTitulo = 5;
  t.encabezados << QVariantList{QStringLiteral("Junta"), QStringLiteral("Rigidez del Resorte"), QVariant(), QVariant()}
                << QVariantList{QVariant(), QStringLiteral("Area"), QStringLiteral("Balasto"), QStringLiteral("Resorte")}
                << QVariantList{QVariant(), QStringLiteral("m2"), QStringLiteral("tf/m3"), QStringLiteral("tf/m")};
  const QString dos = QStringLiteral("#,##0.00"), entero = QStringLiteral("0");
  // The whole-number format affects only the display; the cell keeps any decimals of the value.
  t.columnas = {{8, entero, AlineacionHExcel::Centro, 41},
                {14, dos, AlineacionHExcel::Centro},
                {14, entero, AlineacionHExcel::Centro, 41},
                {14, dos, AlineacionHExcel::Centro, 42}};
  t.anchoA = 6;
  t.combinaciones = {QStringLiteral("B6:B8"), QStringLiteral("C6:E6")};
  // The second frame asks for inner horizontal lines but no vertical ones, ruling names off from
  // units.
  t.recuadros = {{QStringLiteral("B6:E8")}, {QStringLiteral("C7:E8"), true, false}};
  t.filas = filas;
  return ExportarTablaLosaFExcel(archivo, t, o, error);
}

}  // namespace cimbra
