/*
 * Turns an in-memory grid snapshot into Excel, HTML, tab-separated text and XML files. The
 * snapshot first goes through ComoSeMuestra, which drops hidden columns and may turn the row
 * headers into an ordinary first column. TablaDeGrid then flattens the result into rows of export
 * cells for the workbook, text and XML outputs, while the HTML output walks the snapshot directly
 * because it needs the heading spans. HTML, text and XML are written through GuardarArchivoSeguro;
 * the workbooks are handed to separate writers. Snapshot rows and columns count from 1, flattened
 * ones from 0.
 */
#include "reports/engine/ExportacionGrid.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

#include "platform/grid/InstantaneaGrid.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {

int Alineacion(const FormatoCelda& f) {
  // Horizontal values other than Derecha and Centro fall to the left. The vertical part is fixed
  // to centre, so a cell's own vertical format does not reach the exports.
  int a = f.horizontal == AlineacionH::Derecha ? Qt::AlignRight : (f.horizontal == AlineacionH::Centro ? Qt::AlignHCenter : Qt::AlignLeft);
  return a | Qt::AlignVCenter;
}

// Header text of each (header row, column): a spanning heading's text at its first column, or
// with `cubrir` over every column and row it spans.
QList<QStringList> TextosEncabezado(const InstantaneaGrid& g, bool cubrir) {
  // At least one header row is returned even when the grid has none, so callers may read the first
  // row without checking.
  const int n = std::max(1, g.filasEncabezado);
  QList<QStringList> t(n, QStringList(g.columnas));
  for (const CeldaEncabezado& h : g.encabezado) {
    // Without `cubrir` a span counts as 1 by 1 and the columns it covers stay blank. With it, a
    // heading 2 columns wide at column 3 fills columns 3 and 4. The bounds test below drops
    // whatever falls outside the header area, including headings at column 0.
    const int filas = cubrir ? std::max(1, h.filas) : 1, columnas = cubrir ? std::max(1, h.columnas) : 1;
    for (int f = h.fila; f < h.fila + filas; ++f)
      for (int c = h.columna; c < h.columna + columnas; ++c)
        if (c >= 1 && c <= g.columnas && f >= 1 && f <= n) t[f - 1][c - 1] = h.texto;
  }
  return t;
}

// Reduces a heading to characters usable in an element name, a run of other characters becoming
// one underscore: "Peso (kg/m)" gives "Peso_kg_m" and "2L" gives "_2L".
QString NombreXml(const QString& texto) {
  QString n;
  for (const QChar ch : texto.trimmed()) {
    if (ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('-') || ch == QLatin1Char('.'))
      n += ch;
    else if (!n.endsWith(QLatin1Char('_')))
      n += QLatin1Char('_');
  }
  while (n.endsWith(QLatin1Char('_'))) n.chop(1);
  while (n.startsWith(QLatin1Char('_'))) n.remove(0, 1);
  // An empty result means that the heading gives no name; NombresElementosXml relies on this to
  // look further down or to number the column.
  if (n.isEmpty()) return n;
  if (!(n[0].isLetter()) || n.startsWith(QLatin1String("xml"), Qt::CaseInsensitive)) n.prepend(QLatin1Char('_'));
  return n;
}

// HexRgb leaves out the alpha channel, so the shade (0xEE, 0xF1, 0xF5) is written as "#eef1f5", a
// form that both the bgcolor attribute and the style accept.
QString CssColor(const QColor& c) { return c.name(QColor::HexRgb); }

// What the window shows of a grid, as the exports write it: the row headers as a first column
// when they are shown under a heading of their own in the corner (the mat's joint numbers under
// "Junta"; plain row counts under a blank corner stay out), and no hidden column (a hidden column
// has no width).
InstantaneaGrid ComoSeMuestra(const InstantaneaGrid& g) {
  // A column without a stored width counts as 64 pixels wide, and therefore as shown.
  auto ancho = [&](int c) { return size_t(c) < g.anchosColumna.size() ? g.anchosColumna[size_t(c)] : 64; };
  const bool filas = g.encabezadoFilasVisible && !g.textoEsquina.trimmed().isEmpty();
  std::vector<int> columnas;  // the source column of each exported column; 0 the row headers
  if (filas) columnas.push_back(0);
  for (int c = 1; c <= g.columnas; ++c)
    if (ancho(c) > 0) columnas.push_back(c);
  // Nothing to leave out or to add, so the snapshot is returned as it is, its cell reader
  // included.
  if (!filas && int(columnas.size()) == g.columnas) return g;

  // From here on `v` is rebuilt to describe the exported columns while `g` stays the source.
  // Widths, headings and cells must all follow the order of `columnas`, or they would no longer
  // line up.
  InstantaneaGrid v = g;
  v.columnas = int(columnas.size());
  v.encabezadoFilasVisible = false;
  v.textoEsquina.clear();
  // Place 0 of the widths belongs to the row headers, which are now an ordinary column or absent,
  // so a zero holds that place and data widths still start at 1.
  v.anchosColumna.assign(1, 0);
  for (int c : columnas) v.anchosColumna.push_back(c == 0 ? std::max(ancho(0), 40) : ancho(c));
  // With row headers exported and column 2 of 3 hidden, `columnas` is {0, 1, 3}, so source column
  // 1 maps to 2, column 3 to 3, and column 2 keeps 0.
  std::vector<int> nueva(size_t(g.columnas + 1), 0);  // exported place of each source column, 0 hidden
  for (size_t k = 0; k < columnas.size(); ++k)
    if (columnas[k] > 0) nueva[size_t(columnas[k])] = int(k) + 1;
  v.encabezado.clear();
  // The corner text becomes the heading of the new first column and spans all the header rows.
  if (filas) v.encabezado.push_back({1, 1, std::max(1, g.filasEncabezado), 1, g.textoEsquina});
  for (const CeldaEncabezado& h : g.encabezado) {
    if (h.columna < 1) continue;
    // A heading keeps the shown columns of its span, from the first one shown.
    int primera = 0, cuantas = 0;
    // In the example above, a heading over source columns 1 to 3 ends up at exported column 2 with
    // a span of 2. One whose columns are all hidden is dropped.
    for (int c = h.columna; c < h.columna + std::max(1, h.columnas) && c <= g.columnas; ++c)
      if (nueva[size_t(c)] > 0) {
        if (primera == 0) primera = nueva[size_t(c)];
        ++cuantas;
      }
    if (cuantas > 0) v.encabezado.push_back({h.fila, primera, h.filas, cuantas, h.texto});
  }
  // The HTML output writes the headings of a row in list order, so they must stand from left to
  // right.
  std::sort(v.encabezado.begin(), v.encabezado.end(),
            [](const CeldaEncabezado& a, const CeldaEncabezado& b) { return std::pair(a.fila, a.columna) < std::pair(b.fila, b.columna); });
  // The copied reader would still answer by source column numbers, so it is removed and the cells
  // are stored here instead, row by row with the exported columns in order within each row.
  v.leerCelda = nullptr;
  v.celdas.clear();
  v.celdas.reserve(size_t(v.filas) * columnas.size());
  for (int f = 1; f <= g.filas; ++f)
    for (int c : columnas) {
      if (c > 0) {
        v.celdas.push_back(g.celda(c, f));
        continue;
      }
      CeldaInstantanea k;
      // `textosFila` is indexed by row number from 1; a row beyond its end gets a blank header.
      k.texto = size_t(f) < g.textosFila.size() ? g.textosFila[size_t(f)] : QString();
      k.formato.horizontal = AlineacionH::Centro;
      k.formato.negrita = true;
      k.formato.fondo = QColor(0xEE, 0xF1, 0xF5);  // shaded as the preview prints the row headers
      k.fuente = g.fuente;
      v.celdas.push_back(k);
    }
  return v;
}

// A text cell that holds a plain decimal number ("0.00012345", "-12", never "007" or "1e5") is
// a number to a spreadsheet, kept with the decimals it shows.
std::optional<std::pair<double, int>> NumeroDeTexto(const QString& texto) {
  // At most 15 digits are taken on either side of the point, which keeps long codes as text.
  // Leading zeros, a plus sign, exponents and thousands separators do not match either.
  static const QRegularExpression numero(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.([0-9]{1,15}))?$"));
  const QRegularExpressionMatch m = numero.match(texto);
  if (!m.hasMatch()) return std::nullopt;
  bool bien = false;
  const double v = texto.toDouble(&bien);
  if (!bien || !std::isfinite(v)) return std::nullopt;
  // Group 3 holds the digits after the point, so "0.50" gives 0.5 with 2 decimals. For "-12" the
  // group is absent, its length is 0, and no decimals are kept.
  return std::pair(v, int(m.capturedLength(3)));
}

// The grid's font family with the generic family that stands in when the reader lacks it.
QString FamiliaCss(const QFont& f) {
  const QString familia = f.family();
  QString generica = QStringLiteral("sans-serif");
  // Monospace is tested first, so that a name such as "DejaVu Sans Mono" does not fall through to
  // the sans-serif default.
  if (f.styleHint() == QFont::Monospace || f.styleHint() == QFont::TypeWriter || familia.contains(QLatin1String("Mono")) ||
      familia.contains(QLatin1String("Courier")))
    generica = QStringLiteral("monospace");
  else if (f.styleHint() == QFont::Serif || familia.contains(QLatin1String("Times")) ||
           (familia.contains(QLatin1String("Serif")) && !familia.contains(QLatin1String("Sans"))))
    generica = QStringLiteral("serif");
  // The name is written between single quotes inside a double-quoted style attribute, where these
  // characters would end the string, the attribute or the declaration early.
  QString limpia = familia;
  limpia.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char(';'));
  return limpia.isEmpty() ? generica : QStringLiteral("'%1',%2").arg(limpia, generica);
}

}  // namespace

// The flattened table and the HTML both take the text colour from here, so a cell looks the same
// in either.
QColor TintaCelda(const CeldaInstantanea& k) { return ColorTextoCelda(k.formato, k.numero); }

// Works down the header rows, lengthening the names that are still blank or shared. With "Acero"
// over two columns headed "X" and "Y", both start as "Acero" and become "Acero_X" and "Acero_Y".
QStringList NombresElementosXml(const InstantaneaGrid& grid) {
  const InstantaneaGrid g = ComoSeMuestra(grid);
  const QList<QStringList> cab = TextosEncabezado(g, true);
  QStringList nombres(g.columnas);
  for (int c = 0; c < g.columnas; ++c) nombres[c] = NombreXml(cab[0][c]);
  for (int k = 1; k < cab.size(); ++k) {
    // Renaming the first of two equal names in place would make the second look unique and leave
    // it short, so the comparison uses this copy.
    const QStringList antes = nombres;  // shared names as they stood before this row
    for (int c = 0; c < g.columnas; ++c) {
      if (!antes[c].isEmpty() && antes.count(antes[c]) == 1) continue;
      // A heading that spans several rows shows up again in the lower ones; the suffix test keeps
      // "Junta" from becoming "Junta_Junta".
      const QString abajo = NombreXml(cab[k][c]);
      if (!abajo.isEmpty() && !antes[c].endsWith(abajo))
        nombres[c] = antes[c].isEmpty() ? abajo : antes[c] + QLatin1Char('_') + abajo;
    }
  }
  // The number is the column's place among the exported ones, counted from 1, not its place in the
  // source grid.
  for (int c = 0; c < g.columnas; ++c)
    if (nombres[c].isEmpty()) nombres[c] = QStringLiteral("Columna%1").arg(c + 1);
  QMap<QString, int> vistos;
  // The count is taken on the name before its suffix, so three columns named "L" become "L", "L_2"
  // and "L_3".
  for (int c = 0; c < g.columnas; ++c)
    if (const int n = ++vistos[nombres[c]]; n > 1) nombres[c] += QStringLiteral("_%1").arg(n);
  return nombres;
}

// Header copies go first and data rows after them, with the spans kept apart in `combinaciones`.
// Heights are appended in the same order as the rows, so the two lists stay parallel.
TablaExportacion TablaDeGrid(const InstantaneaGrid& grid) {
  const InstantaneaGrid g = ComoSeMuestra(grid);
  TablaExportacion t;
  const QList<QStringList> cab = TextosEncabezado(g, false);
  t.filasEncabezado = int(cab.size());
  for (int k = 0; k < cab.size(); ++k) {
    QList<CeldaExportacion> fila;
    for (int c = 0; c < g.columnas; ++c) {
      CeldaExportacion e;
      e.texto = cab[k][c];
      e.encabezado = true;
      e.negrita = true;
      e.alineacion = Qt::AlignCenter;
      fila.append(e);
    }
    t.filas.append(fila);
    // Header heights are indexed from 0, while the row heights and column widths further down are
    // indexed from 1. A missing entry falls back to 28, 20 or 64 pixels respectively.
    t.altos.append(k < int(g.altosEncabezado.size()) ? g.altosEncabezado[size_t(k)] : 28);
  }
  for (int f = 1; f <= g.filas; ++f) {
    QList<CeldaExportacion> fila;
    for (int c = 1; c <= g.columnas; ++c) {
      const CeldaInstantanea& k = g.celda(c, f);
      CeldaExportacion e;
      e.texto = k.texto;
      // A cell of number type that holds no value stays without one, and its text is still
      // exported.
      e.numero = k.formato.tipo == TipoCelda::Numero ? k.numero : std::nullopt;
      e.decimales = k.formato.numero.decimales;
      e.miles = k.formato.numero.milesVisibles;
      // Text that reads as a plain number is exported as one: "0.50" gets the value 0.5, 2
      // decimals and no thousands separator, whatever the cell's number format says.
      if (k.formato.tipo != TipoCelda::Numero)
        if (const auto n = NumeroDeTexto(k.texto)) {
          e.numero = n->first;
          e.decimales = n->second;
          e.miles = false;
        }
      e.negrita = k.formato.negrita;
      e.fondo = k.formato.fondo;
      e.tinta = TintaCelda(k);
      e.alineacion = Alineacion(k.formato);
      fila.append(e);
    }
    t.filas.append(fila);
    t.altos.append(size_t(f) < g.altosFila.size() ? g.altosFila[size_t(f)] : 20);
  }
  for (int c = 1; c <= g.columnas; ++c) t.anchos.append(size_t(c) < g.anchosColumna.size() ? g.anchosColumna[size_t(c)] : 64);
  for (const CeldaEncabezado& h : g.encabezado) {
    // Spans are cut to the table: a heading at row 1 that asks for 3 rows when there are 2 gets
    // min(3, 2 - 1 + 1) = 2. Those left at one cell need no merge and are not listed.
    const int filas = std::min(h.filas, t.filasEncabezado - h.fila + 1), columnas = std::min(h.columnas, g.columnas - h.columna + 1);
    if (h.fila >= 1 && h.columna >= 1 && (filas > 1 || columnas > 1))
      t.combinaciones.append({h.fila - 1, h.columna - 1, filas, columnas});
  }
  return t;
}

// The writer receives the flattened table, so it depends on neither the snapshot nor its cell
// reader.
void ExportarGridExcel(const InstantaneaGrid& grid, const QString& archivo, const QString& hoja) {
  EscribirTablaXlsx(TablaDeGrid(grid), archivo, hoja);
}

// All grids are flattened before the writer is called once with the full list, so the sheets
// follow the order of `hojas`.
void ExportarGridsExcel(const QList<QPair<InstantaneaGrid, QString>>& hojas, const QString& archivo) {
  QList<QPair<TablaExportacion, QString>> tablas;
  for (const auto& h : hojas) tablas.append({TablaDeGrid(h.first), h.second});
  EscribirTablasXlsx(tablas, archivo);
}

void ExportarGridHtml(const InstantaneaGrid& grid, const QString& archivo, bool sinBordes, const QString& titulo) {
  const InstantaneaGrid g = ComoSeMuestra(grid);
  // completeBaseName cuts at the last dot, so "losa.v2.html" gives the title "losa.v2".
  const QString nombre = titulo.isEmpty() ? QFileInfo(archivo).completeBaseName() : titulo;
  QString h = QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>");
  h += nombre.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body>\n");
  h += sinBordes ? QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n")
                 : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
  const QString familia = FamiliaCss(g.fuente);
  const QString fuente = QStringLiteral(" style=\"font-family:%1;font-size:%2pt\"").arg(familia).arg(g.fuente.pointSizeF());
  // Runs at least once, so a grid without headings still gets an empty header row.
  for (int k = 1; k <= std::max(1, g.filasEncabezado); ++k) {
    h += QStringLiteral("<tr>");
    for (const CeldaEncabezado& c : g.encabezado) {
      // A heading is written just in the row where it starts; colspan and rowspan cover the rest.
      // Headings at column 0 are left out.
      if (c.fila != k || c.columna < 1) continue;
      h += QStringLiteral("<th");
      if (c.columnas > 1) h += QStringLiteral(" colspan=\"%1\"").arg(c.columnas);
      if (c.filas > 1) h += QStringLiteral(" rowspan=\"%1\"").arg(c.filas);
      h += fuente + QLatin1Char('>') + c.texto.toHtmlEscaped() + QStringLiteral("</th>");
    }
    h += QStringLiteral("</tr>\n");
  }
  for (int f = 1; f <= g.filas; ++f) {
    h += QStringLiteral("<tr>");
    for (int c = 1; c <= g.columnas; ++c) {
      const CeldaInstantanea& k = g.celda(c, f);
      const char* al = k.formato.horizontal == AlineacionH::Derecha ? "right" : (k.formato.horizontal == AlineacionH::Centro ? "center" : "left");
      // Each arg call fills the lowest numbered markers left: the first %1 to %3, the second %4,
      // the third %5 and %6. The order of the calls must follow the markers.
      h += QStringLiteral("<td align=\"%1\" bgcolor=\"%2\" style=\"font-family:%3;font-size:%4pt;color:%5%6\">")
               .arg(QLatin1String(al), CssColor(k.formato.fondo), familia)
               .arg(g.fuente.pointSizeF())
               .arg(CssColor(TintaCelda(k)), k.formato.negrita ? QStringLiteral(";font-weight:bold") : QString());
      // A non-breaking space keeps the borders and height of an empty cell in browsers that
      // collapse cells without content.
      h += k.texto.isEmpty() ? QStringLiteral("&nbsp;") : k.texto.toHtmlEscaped();
      h += QStringLiteral("</td>");
    }
    h += QStringLiteral("</tr>\n");
  }
  h += QStringLiteral("</table>\n</body>\n</html>\n");
  GuardarArchivoSeguro(archivo, [&h](QIODevice& d) { d.write(h.toUtf8()); });
}

// A spanning heading has its text in its first column and blanks in the others, so header lines
// have as many tab-separated fields as data lines.
void ExportarGridTexto(const InstantaneaGrid& g, const QString& archivo) {
  const TablaExportacion t = TablaDeGrid(g);
  QString s;
  for (const auto& fila : t.filas) {
    QStringList celdas;
    for (const CeldaExportacion& c : fila) celdas << c.texto;
    s += celdas.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  }
  GuardarArchivoSeguro(archivo, [&s](QIODevice& d) { d.write(s.toUtf8()); });
}

void ExportarGridXml(const InstantaneaGrid& g, const QString& archivo, const QString& raiz, const QString& coleccion) {
  const TablaExportacion t = TablaDeGrid(g);
  // Both calls pass the same grid through ComoSeMuestra, so there is one name for each column of
  // the table and `nombres[c]` stays in range.
  const QStringList nombres = NombresElementosXml(g);
  GuardarArchivoSeguro(archivo, [&](QIODevice& d) {
    QXmlStreamWriter x(&d);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(raiz);
    for (int f = 0; f < t.filas.size(); ++f) {  // the header copies first, as in the sheet and the text
      x.writeStartElement(coleccion);
      for (int c = 0; c < t.filas[f].size(); ++c) x.writeTextElement(nombres[c], t.filas[f][c].texto);
      x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    // The stream writer records a failed write instead of throwing, so the check comes after the
    // last element. Throwing inside the callback keeps it from ending as if the file were
    // complete.
    if (x.hasError()) throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el archivo XML."));
  });
}

}  // namespace cimbra
