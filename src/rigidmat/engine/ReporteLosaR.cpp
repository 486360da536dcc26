/*
 * Turns a rigid mat into four sheets of cell texts, then carries those texts to two outputs: an
 * Excel workbook and the report database tables. Both outputs parse the texts back into numbers,
 * so they show the rounded figures of the grid and not the values in memory. A sheet's index, 0 to
 * 3, ties the steps together: the same index picks its workbook layout, its detail table and its
 * column list, so a change of order has to be made in all of them. The database path empties the
 * tables, writes the mat's row and then its details inside one transaction.
 */
#include "rigidmat/engine/ReporteLosaR.h"

#include <QVariant>

#include <algorithm>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/LibroExportacion.h"

namespace cimbra {

namespace {

// Rounding happens here, before anything is exported: a digit beyond the second decimal is gone
// from the workbook and the tables too.
QString F2(double v) { return Formato(v, QStringLiteral("0.00")); }

// A cell's text read back as the program reads numbers: point for decimals, comma for thousands.
QVariant NumeroCelda(const QString& texto) {
  // Commas are dropped before parsing, so "1,234.50" gives 1234.5, while "12,5" would give 125.
  // Empty or non-numeric text gives an invalid QVariant, which ValorLibroLosaR uses as its cue to
  // keep the text.
  bool ok = false;
  const double v = QString(texto).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
  return ok ? QVariant(v) : QVariant();
}

}  // namespace

std::vector<HojaReporteLosaR> HojasReporteLosaR(const DatosLosaRT& l) {
  std::vector<HojaReporteLosaR> h(4);
  const QString coord = QStringLiteral("Coordenadas"), diseno = QStringLiteral("Esfuerzos de Diseño");
  // Each group is {text, first column, number of columns} with columns counted from 1, so {3, 4}
  // puts the stress caption over columns 3 to 6. The names and units lists need one entry per
  // column, empty or not, because the workbook takes its column count from the names.
  h[0].nombre = QStringLiteral("Vertices de la Losa");
  h[0].esquina = QStringLiteral("No");
  h[0].grupos = {{coord, 1, 2}, {QStringLiteral("Esfuerzos en los Vértices"), 3, 4}};
  // The first pair adds the slab's own weight only where the mat takes it: its caption says which.
  h[0].nombres = {QStringLiteral("X"), QStringLiteral("Y"),
                  l.PPL ? QStringLiteral("Con Peso Propio") : QStringLiteral("Sin Peso Propio"), QString(), diseno, QString()};
  h[0].unidades = {QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2"),
                   QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  const bool analizada = l.Analizada;
  // Gives 0 for a mat that is not analysed and for an index past the end of the results, so a
  // point without a computed stress prints as 0.00 and no vector is read out of bounds.
  auto esf = [&](const std::vector<double>& v, size_t i) { return analizada && i < v.size() ? v[i] : 0.0; };
  for (size_t i = 0; i < l.VerticesP.size(); ++i) {
    // Stresses are in tf/m2, and 1 tf/m2 is 0.1 kgf/cm2, hence the division by 10. With q = 12.5
    // and EsfPP = 1.2 the row ends in 13.70, 1.37, 12.50 and 1.25. Each text is rounded from the
    // full value, not from its neighbour's text.
    const double q = esf(l.EsfuerzoVertices, i), qb = q + l.EsfPP;
    h[0].filas.push_back({F2(l.VerticesP[i].x), F2(l.VerticesP[i].Y), F2(qb), F2(qb / 10), F2(q), F2(q / 10)});
    h[0].cabecerasFila.push_back(QString::number(i + 1));
  }
  h[1].nombre = QStringLiteral("Areas Negativas");
  // The vertex number is the first data column on this sheet, because the row header is taken by
  // the hole number.
  h[1].grupos = {{QStringLiteral("Vértice"), 1, 1}, {coord, 2, 2}, {diseno, 4, 2}};
  h[1].nombres = {QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  // The stress names fill header rows 2 and 3: they have no unit row of their own.
  h[1].unidades = {QString(), QStringLiteral("m"), QStringLiteral("m"), QString(), QString()};
  // The holes are flattened into one list of rows. Holes of 4 and 3 vertices give seven rows, with
  // row headers "1" on the first, "2" on the fifth and blanks elsewhere. A hole without vertices
  // adds no row, but the holes after it keep their own numbers.
  for (size_t k = 0; k < l.VerticesN.size(); ++k)
    for (size_t j = 0; j < l.VerticesN[k].size(); ++j) {
      // The hole index is checked before EsfuerzoNegativos[k] is touched; esf then checks the
      // vertex index.
      const double q = analizada && k < l.EsfuerzoNegativos.size() ? esf(l.EsfuerzoNegativos[k], j) : 0.0;
      h[1].filas.push_back(
          {QString::number(j + 1), F2(l.VerticesN[k][j].x), F2(l.VerticesN[k][j].Y), F2(q), F2(q / 10)});
      h[1].cabecerasFila.push_back(j == 0 ? QString::number(k + 1) : QString());
      // The row is already in the list, so the size is its 1-based number: holes of 4 and 3
      // vertices leave 4 and 7 here.
      if (j + 1 == l.VerticesN[k].size()) h[1].finesBloque.push_back(static_cast<int>(h[1].filas.size()));
    }
  h[2].nombre = QStringLiteral(" Columnas ");
  h[2].esquina = QStringLiteral("No");
  h[2].grupos = {{coord, 1, 2}, {QStringLiteral("Dimensiones"), 3, 2}, {QStringLiteral("Cargas en Columnas"), 5, 3},
                 {diseno, 8, 2}, {QStringLiteral("Punzonado"), 10, 2}};
  // The last two columns, 10 and 11, are the punching pair; the hidden columns and the red cell of
  // the workbook depend on that position.
  h[2].nombres = {QStringLiteral("X"),  QStringLiteral("Y"),  QStringLiteral("Bx"),    QStringLiteral("By"),
                  QStringLiteral("P"),  QStringLiteral("Mx"), QStringLiteral("My"),    QStringLiteral("tf/m2"),
                  QStringLiteral("kgf/cm2"), QStringLiteral("Vu"), QStringLiteral("Vadm")};
  h[2].unidades = {QStringLiteral("m"),    QStringLiteral("m"),    QStringLiteral("m"), QStringLiteral("m"),
                   QStringLiteral("tf"),   QStringLiteral("tf-m"), QStringLiteral("tf-m"), QString(),
                   QString(),              QStringLiteral("kgf/cm2"), QStringLiteral("kgf/cm2")};
  for (size_t i = 0; i < l.Columnas.size(); ++i) {
    const auto& c = l.Columnas[i];
    const double q = esf(l.EsfuerzoColumnas, i);
    // Punching stresses in kgf/cm²; a mat whose punching is not verified has none to show.
    const bool punzonado = !l.OpcionViga && analizada;
    // Vu and VC are divided by 10 for display, like the soil stresses. Without a punching check
    // their texts are empty rather than 0.00, so that no false result is shown.
    h[2].filas.push_back({F2(c.x), F2(c.Y), F2(c.AX), F2(c.AY), F2(c.P), F2(c.MX), F2(c.MY), F2(q), F2(q / 10),
                          punzonado ? F2(c.Vu / 10) : QString(), punzonado ? F2(c.VC / 10) : QString()});
    h[2].cabecerasFila.push_back(QString::number(i + 1));
    // The test uses the unrounded values and equality passes. Vu = 85.04 against VC = 85.01 marks
    // the row although both cells read 8.50. The workbook paints column 12 of the marked rows,
    // which is grid column 10 (Vu) moved two places by the empty column A and the row headers in
    // B.
    h[2].rojas.push_back(!l.OpcionViga && analizada && c.Vu > c.VC);
  }
  // These are 1-based grid columns. The workbook does not consult this list: there the two columns
  // keep their headers over blank cells.
  if (l.OpcionViga) h[2].columnasOcultas = {10, 11};
  h[3].nombre = QStringLiteral("Puntos Adicionales");
  h[3].esquina = QStringLiteral("No");
  h[3].grupos = {{coord, 1, 2}, {diseno, 3, 2}};
  h[3].nombres = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  h[3].unidades = {QStringLiteral("m"), QStringLiteral("m"), QString(), QString()};
  // The same index i addresses the point and its stress, so the results have to be in the order of
  // the points.
  for (size_t i = 0; i < l.Adicionales.size(); ++i) {
    const double q = esf(l.EsfuerzoAdicionales, i);
    h[3].filas.push_back({F2(l.Adicionales[i].x), F2(l.Adicionales[i].Y), F2(q), F2(q / 10)});
    h[3].cabecerasFila.push_back(QString::number(i + 1));
  }
  return h;
}

namespace {

// One worksheet of the report workbook: its name, title, last used column and cell ranges.
struct SeccionLibroLosaR {
  // The ranges are written out by hand for a fixed number of grid columns. Adding a column to a
  // sheet in HojasReporteLosaR means moving the merges and the decimal ranges here as well.
  QString hoja, titulo;
  bool cabeceraFilas;                 // column B holds the grid's row headers
  QString programa, usuario, rotulo;  // merged heading cells
  QStringList uniones;                // merged header cells
  QStringList decimales3, decimales2; // data columns "C:D", "E:H" (rows 12 to the last)
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The index is not checked: callers keep it within 0 to 3.
const SeccionLibroLosaR& SeccionLosaR(size_t s) {
  static const SeccionLibroLosaR secciones[4] = {
      {QStringLiteral("VÉRTICES DE LA LOSA"), QStringLiteral("VÉRTICES DE LA LOSA RÍGIDA"), true, QStringLiteral("G2:H2"),
       QStringLiteral("B2:F2"), QStringLiteral("B7:H7"),
       {QStringLiteral("B9:B11"), QStringLiteral("C9:D9"), QStringLiteral("E9:H9"), QStringLiteral("E10:F10"), QStringLiteral("G10:H10")},
       {QStringLiteral("C:D")}, {QStringLiteral("E:H")}},
      {QStringLiteral("ÁREAS NEGATIVAS"), QStringLiteral("ÁREAS NEGATIVAS EN LA LOSA (HUECOS O VACIOS)"), false,
       QStringLiteral("F2:G2"), QStringLiteral("B2:E2"), QStringLiteral("B7:G7"),
       {QStringLiteral("B9:B11"), QStringLiteral("C9:D9"), QStringLiteral("E9:F9"), QStringLiteral("E10:E11"), QStringLiteral("F10:F11")},
       {QStringLiteral("C:D")}, {QStringLiteral("E:F")}},
      {QStringLiteral("DATOS COLUMNAS"), QStringLiteral("COORDENADAS, CARGAS Y ESFUERZOS EN LAS COLUMNAS"), true,
       QStringLiteral("L2:M2"), QStringLiteral("B2:E2"), QStringLiteral("B7:M7"),
       {QStringLiteral("B9:B11"), QStringLiteral("C9:D9"), QStringLiteral("E9:F9"), QStringLiteral("G9:I9"), QStringLiteral("J9:K9"),
        QStringLiteral("L9:M9"), QStringLiteral("J10:J11"), QStringLiteral("K10:K11")},
       {QStringLiteral("C:D"), QStringLiteral("G:I")}, {QStringLiteral("E:F"), QStringLiteral("J:M")}},
      {QStringLiteral("PUNTOS ADICIONALES"), QStringLiteral("PUNTOS ADICIONALES (COORDENADAS Y ESFUERZOS)"), true,
       QStringLiteral("F2:G2"), QStringLiteral("B2:E2"), QStringLiteral("B7:G7"),
       {QStringLiteral("B9:B11"), QStringLiteral("C9:D9"), QStringLiteral("E9:F9"), QStringLiteral("E10:E11"), QStringLiteral("F10:F11")},
       {QStringLiteral("C:D")}, {QStringLiteral("E:F")}},
  };
  return secciones[s];
}

// A cell of the table: the text without outer blanks; in the data rows a number when it reads as one.
QVariant ValorLibroLosaR(const QString& texto, bool dato) {
  // Trimming comes first, so a text of blanks counts as an empty cell. Header texts are passed
  // with dato false and stay text whatever they look like; row headers are passed with dato true,
  // so "1" is stored as a number.
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  if (dato)
    if (const QVariant v = NumeroCelda(t); v.isValid()) return v;
  return t;
}

// "C:D" on rows 12..n as a range of the sheet.
RangoExcel ColumnasDatosLosaR(HojaExcel& hoja, const QString& columnas, int n) {
  // With "C:D" and n = 15 the range is "C12:D15". The text must hold two column letters around a
  // colon.
  const QStringList par = columnas.split(QLatin1Char(':'));
  return hoja.Rango(par[0] + QStringLiteral("12:") + par[1] + QString::number(n));
}

}  // namespace

void ConstruirLibroReporteLosaR(LibroExcel& libro, const std::vector<HojaReporteLosaR>& hojas) {
  // Counts the worksheets really made, which differs from s once a section is skipped: with no
  // holes, the columns section (s = 2) becomes worksheet 2.
  int numero = 0;
  for (size_t s = 0; s < hojas.size() && s < 4; ++s) {
    const HojaReporteLosaR& h = hojas[s];
    // Skipping comes before the count goes up, so an empty section leaves no blank worksheet. The
    // vertices pass even without rows, which keeps a first sheet for the workbook to open on.
    if (s > 0 && h.filas.empty()) continue;
    const SeccionLibroLosaR& sec = SeccionLosaR(s);
    ++numero;
    // The first worksheet gets its name through the common export preparation; the added ones are
    // named and given their base format in the block below.
    if (numero == 1) PrepararLibroExportacion(libro, sec.hoja, 9);
    HojaExcel& hoja = numero == 1 ? libro.Hoja(1) : libro.AgregarHoja();
    if (numero > 1) {
      hoja.FijarNombre(sec.hoja);
      hoja.OcultarLineasDivision();
      hoja.Celdas().AlturaFila(20).Bloqueada(false).FormulaOculta(false);
    }
    // Heights of rows 1 to 8, the heading block above the table.
    const double alturas[8] = {15, 30, 5, 15, 15, 5, 20, 3};
    for (int f = 0; f < 8; ++f) hoja.FijarAlturaFila(f + 1, alturas[f]);

    // The table T from A8: row 8 and column A empty, the three header rows, then the data rows.
    const int C = static_cast<int>(h.nombres.size());
    const int R = static_cast<int>(h.filas.size());
    // N is the last data row, since data starts at row 12: 4 rows end at row 15. With no rows N is
    // 11, the last header row.
    const int N = R + 11;
    QList<QVariantList> tabla;
    // Position 0 of each row is column A, so a row has C + 2 places: the empty column A, column B
    // for row headers and C data cells. On a sheet without row headers the data starts in B and
    // the last place stays empty.
    tabla << QVariantList(C + 2);
    for (int e = 1; e <= 3; ++e) {
      QVariantList fila(C + 2);
      if (sec.cabeceraFilas && e == 1) fila[1] = ValorLibroLosaR(h.esquina, false);
      for (int c = 1; c <= C; ++c) {
        QString texto;
        // A group's caption goes in its first column only. The other cells under it stay empty
        // until the merges further down spread the caption over them.
        if (e == 1) {
          for (const auto& g : h.grupos)
            if (g.primera == c) texto = g.texto;
        } else {
          const QStringList& fuente = e == 2 ? h.nombres : h.unidades;
          texto = c - 1 < fuente.size() ? fuente[c - 1] : QString();
        }
        fila[sec.cabeceraFilas ? c + 1 : c] = ValorLibroLosaR(texto, false);
      }
      tabla << fila;
    }
    for (int i = 0; i < R; ++i) {
      QVariantList fila(C + 2);
      // The holes sheet skips this step: its column B receives the vertex number, and the hole
      // number is not written to the worksheet.
      if (sec.cabeceraFilas && i < static_cast<int>(h.cabecerasFila.size()))
        fila[1] = ValorLibroLosaR(h.cabecerasFila[static_cast<size_t>(i)], true);
      const QStringList& celdas = h.filas[static_cast<size_t>(i)];
      // A row shorter than the header is padded with empty cells, and cells beyond column C are
      // dropped, so each row keeps the width of the table.
      for (int c = 1; c <= C && c - 1 < celdas.size(); ++c)
        fila[sec.cabeceraFilas ? c + 1 : c] = ValorLibroLosaR(celdas[c - 1], true);
      tabla << fila;
    }
    // Six columns with row headers end at 8, column H; the five columns of the holes sheet end at
    // 6, column F.
    const int ultima = sec.cabeceraFilas ? C + 2 : C + 1;  // the last used column, [L]
    const QString L = LetraColumna(ultima);

    hoja.Rango(sec.programa).Combinar().Valor(QStringLiteral("Cimbra ") + VersionPrograma)
        .AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro).TamanoFuente(9);
    hoja.Rango(sec.usuario).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true).AjustarTexto(true).Bloqueada(true);
    hoja.Rango(QStringLiteral("B4:K4")).Combinar().Valor(QStringLiteral("PROYECTO: ") + DatosGeneralesProyecto.Proyecto)
        .TamanoFuente(10).AjustarTexto(true).Bloqueada(true);
    hoja.Rango(QStringLiteral("B5:G5")).Combinar().Valor(QStringLiteral("CALCULISTA: ") + DatosGeneralesProyecto.Calculista)
        .TamanoFuente(10).AjustarTexto(true).Bloqueada(true);
    hoja.Rango(sec.rotulo).Combinar().Valor(sec.titulo).AlineacionHorizontal(AlineacionHExcel::Izquierda)
        .AlineacionVertical(AlineacionVExcel::Centro).AjustarTexto(false).TamanoFuente(13).Negrita(true)
        .ColorFuente(FormatoColoresExcel == 1 ? 25 : 1);
    // One write puts the whole table in place from row 8, below the heading cells.
    hoja.Rango(QStringLiteral("A8")).Valores(tabla);

    hoja.Rango(QStringLiteral("B9:") + L + QStringLiteral("11"))
        .AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
    // The fill colours depend on the user's colour setting; the alignment above applies either
    // way.
    if (FormatoColoresExcel == 1) {
      hoja.Rango(QStringLiteral("B9:") + L + QStringLiteral("9")).ColorInterior(40);
      hoja.Rango(QStringLiteral("B10:") + L + QStringLiteral("11")).ColorInterior(47);
    }
    hoja.FijarAnchoColumna(1, 6);
    hoja.FijarAnchoColumna(2, 8);
    // The columns from G to the last (F:G on the narrow sheets) are the wide ones.
    for (int c = std::min(ultima, 7); c <= std::max(ultima, 7); ++c) hoja.FijarAnchoColumna(c, 12);
    // Without rows the ranges would run backwards from row 12 to row 11 and format the header.
    if (R > 0) {
      auto primera = hoja.Rango(12, 2, N, 2);
      primera.AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
      if (FormatoColoresExcel == 1) primera.ColorInterior(41);
      // The texts carry two decimals, so the third one shown is a zero: 12.35 appears as 12.350.
      // The second part of the format applies to negatives and has no minus sign, so -1.50 appears
      // as 1.500 in red.
      for (const QString& r : sec.decimales3)
        ColumnasDatosLosaR(hoja, r, N).AlineacionHorizontal(AlineacionHExcel::Derecha).AlineacionVertical(AlineacionVExcel::Centro)
            .FormatoNumero(QStringLiteral("#,##0.000;[Red]#,##0.000"));
      for (const QString& r : sec.decimales2)
        ColumnasDatosLosaR(hoja, r, N).AlineacionHorizontal(AlineacionHExcel::Derecha).AlineacionVertical(AlineacionVExcel::Centro)
            .FormatoNumero(QStringLiteral("#,##0.00"));
    }
    // Merging follows the values because a merged block shows its top left cell, and the table was
    // laid out with the caption there and blanks in the rest.
    for (const QString& r : sec.uniones) hoja.Rango(r).Combinar();
    // The punching stress of a failing column stays red, as on the grid.
    for (int i = 0; i < R && i < static_cast<int>(h.rojas.size()); ++i)
      if (h.rojas[static_cast<size_t>(i)]) hoja.Celda(i + 12, 12).ColorFuente(3);
    if (SinRecuadroExcel != 1) {
      // Borders go from the widest range to the narrowest: the whole table, its three header rows,
      // then the header without column B. The later calls act on cells the earlier ones have
      // already bordered, so the order counts.
      auto todo = hoja.Rango(9, 2, std::max(N, 11), ultima);
      BordesCelda(todo, true, true, true, true, false, true);
      auto cabeza = hoja.Rango(9, 2, 11, ultima);
      BordesCelda(cabeza, true, true, true, true, false, false);
      auto nombres = hoja.Rango(9, 3, 11, ultima);
      BordesCelda(nombres, false, false, false, true, true, false);
    }
    if (InmovilizarPaneles != 0) hoja.InmovilizarPaneles(12, 1);
    // Rows 9 to 11 are the table's header rows, the ones to repeat.
    RepetirEncabezadoTabla(hoja, 9, 11);
    hoja.SeleccionarCelda(12, 3);
  }
  libro.ActivarHoja(1);
}

QString TextoPesoPropioLosaR(const DatosLosaRT& l) {
  return l.PPL ? QStringLiteral("Con peso propio") : QStringLiteral("Sin peso propio");
}

// The wording follows the mat's option alone, not whether the mat has been analysed.
QString TextoPunzonadoLosaR(const DatosLosaRT& l) {
  return l.OpcionViga ? QStringLiteral("No verificado: la losa se calculó sin verificar el punzonado en columnas")
                      : QStringLiteral("Verificado en cada columna");
}

// The chain stops at the first field that fails, and then actualizar is not called. The fields
// match the LosaR insert in LlenarTablasReporteLosaR, so a new field belongs in both.
bool EscribirFilaReporteLosaR(Registros& reporte, const QString& nombre, const QString& titulo, const DatosLosaRT& l) {
  return reporte.agregarNuevo() && reporte.fijar(QStringLiteral("Nombre"), nombre) &&
         reporte.fijar(QStringLiteral("Titulo"), titulo) && reporte.fijar(QStringLiteral("NEG"), l.NumeroAreasNegativas()) &&
         reporte.fijar(QStringLiteral("ADC"), l.NumeroAdicionales()) && reporte.fijar(QStringLiteral("H"), l.H) &&
         reporte.fijar(QStringLiteral("PesoPropio"), TextoPesoPropioLosaR(l)) &&
         reporte.fijar(QStringLiteral("Punzonado"), TextoPunzonadoLosaR(l)) && reporte.actualizar();
}

namespace {

const char* const kTablasDetalleLosaR[] = {"LosaRVertices", "LosaRNegativas", "LosaRColumnas", "LosaRAdicionales"};

}  // namespace

// Empties the tables completely, not just one mat's rows. Tables already emptied stay so after a
// failure unless the caller rolls back.
bool BorrarDetallesReporteLosaR(Conexion& conexion) {
  for (const char* t : kTablasDetalleLosaR)
    if (!conexion.ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(t))) return false;
  return true;
}

bool EscribirDetallesReporteLosaR(Conexion& conexion, const QString& nombre, const std::vector<HojaReporteLosaR>& hojas) {
  // Database columns in the order of the grid columns of each sheet, because values are paired
  // with them by position.
  static const QStringList kColumnas[] = {
      {QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("QB1"), QStringLiteral("QB2"), QStringLiteral("QD1"), QStringLiteral("QD2")},
      {QStringLiteral("Vertice"), QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("Q1"), QStringLiteral("Q2")},
      {QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("BX"), QStringLiteral("BY"), QStringLiteral("P"), QStringLiteral("MX"),
       QStringLiteral("MY"), QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Vu"), QStringLiteral("VC")},
      {QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("Q1"), QStringLiteral("Q2")}};
  for (size_t s = 0; s < 4 && s < hojas.size(); ++s) {
    const QStringList& cols = kColumnas[s];
    // For the additional points this gives six columns (Nombre, Numero, x, Y, Q1, Q2) and six
    // placeholders: two fixed ones and one for each listed column.
    QString sql = QStringLiteral("INSERT INTO %1 (Nombre, Numero, %2) VALUES (?, ?%3)")
                      .arg(QLatin1String(kTablasDetalleLosaR[s]), cols.join(QStringLiteral(", ")),
                           QStringLiteral(", ?").repeated(cols.size()));
    for (size_t i = 0; i < hojas[s].filas.size(); ++i) {
      // Numero runs through the whole sheet and does not restart at each hole: holes of 4 and 3
      // vertices get 1 to 7, while Vertice goes 1 to 4 and then 1 to 3.
      QVariantList valores{nombre, int(i + 1)};
      // An empty text, such as the punching pair of an unchecked mat, is passed as an invalid
      // QVariant and not as zero; so is a cell missing from a short row.
      for (int c = 0; c < cols.size(); ++c) valores << (c < hojas[s].filas[i].size() ? NumeroCelda(hojas[s].filas[i][c]) : QVariant());
      if (!conexion.ejecutar(sql, valores)) return false;
    }
  }
  return true;
}

bool LlenarTablasReporteLosaR(Conexion& conexion, const QString& nombre, const QString& titulo, const DatosLosaRT& losa,
                              const std::vector<HojaReporteLosaR>& hojas, QString* error) {
  // The error text is taken before the rollback, which is itself a database operation and could
  // replace it.
  auto fallo = [&] {
    if (error) *error = MensajeErrorEscritura(conexion.archivo(), conexion.ultimoError());
    conexion.deshacer();
    return false;
  };
  if (!conexion.iniciarTransaccion()) return fallo();
  // The old report goes first, so the tables end up holding this mat alone.
  if (!conexion.ejecutar(QStringLiteral("DELETE FROM LosaR")) || !BorrarDetallesReporteLosaR(conexion)) return fallo();
  if (!conexion.ejecutar(QStringLiteral("INSERT INTO LosaR (Nombre, Titulo, NEG, ADC, H, PesoPropio, Punzonado) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {nombre, titulo, losa.NumeroAreasNegativas(), losa.NumeroAdicionales(), losa.H,
                          TextoPesoPropioLosaR(losa), TextoPunzonadoLosaR(losa)}))
    return fallo();
  if (!EscribirDetallesReporteLosaR(conexion, nombre, hojas)) return fallo();
  // A failed commit is rolled back as well, so the connection is not left inside an open
  // transaction.
  if (!conexion.confirmar()) return fallo();
  return true;
}

}  // namespace cimbra
