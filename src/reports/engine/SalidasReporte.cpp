/*
 * Turns an assembled report into a PDF, HTML, RTF or workbook file, with ExportarReporte choosing
 * the writer. HTML and RTF are built whole in memory, group by group, while the PDF paints pages
 * that ComponerPaginas has already laid out. The RTF writer runs that same layout to learn where
 * pages break and how large pictures print, and carries its position through the report in one
 * Rtfs object that the group and row helpers read. These three writers hand their bytes to
 * GuardarArchivoSeguro, which replaces the destination after a complete write. Failures reach the
 * caller as ErrorReporte, with a full disk told apart from a folder that refuses the file.
 */
#include "reports/engine/SalidasReporte.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QRegularExpression>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>

#include "platform/db/BaseDatos.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/PlantillaReporte.h"

namespace cimbra {

namespace {

}  // namespace

// Checks run from the general to the particular, so the message names the first real obstacle: no
// name, no folder, a folder in the file's place, then a read-only file. It returns quietly when
// the destination passes, and creates nothing.
void ComprobarDestinoExportacion(const QString& archivo) {
  const QFileInfo info(archivo);
  const QString nativo = QDir::toNativeSeparators(archivo);
  // A path that ends in a separator has an empty fileName, so it is refused here together with
  // blank text.
  if (archivo.trimmed().isEmpty() || info.fileName().isEmpty())
    throw ErrorReporte(NumeroError::RutaNoEncontrada, QStringLiteral("No se indicó el nombre del archivo."));
  if (!info.absoluteDir().exists())
    throw ErrorReporte(NumeroError::RutaNoEncontrada,
                       QStringLiteral("No se pudo escribir el archivo %1. No se encontró la ruta de acceso: %2")
                           .arg(nativo, QDir::toNativeSeparators(info.absolutePath())));
  if (info.exists() && info.isDir())
    throw ErrorReporte(NumeroError::PermisoDenegado, QStringLiteral("El nombre corresponde a una carpeta: ") + nativo);
  // The owner's write bit, not access(): a file marked read-only stays so even for root.
  if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
    throw ErrorReporte(NumeroError::PermisoDenegado,
                       QStringLiteral("Permiso denegado: el archivo es de solo lectura: ") + nativo);
}

// Width in points of the widest line of the text. Liberation Sans has Arial's metrics, so the
// result holds for files that name Arial. The fonts' metrics stay in the cache for the life of the
// process.
double AnchoTextoArial(const QString& texto, double puntos, bool negrita) {
  // Measured at ten times the size, for whole-pixel fonts that still scale evenly.
  static QHash<int, QFontMetricsF*> cache;
  // The key holds the size in twentieths of a point, doubled to leave the lowest bit for bold: 9
  // points give 360 and bold 361.
  const int clave = int(std::lround(puntos * 20)) * 2 + (negrita ? 1 : 0);
  auto it = cache.find(clave);
  if (it == cache.end()) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    // One pixel stands for a tenth of a point: 9 points become 90 pixels, and dividing the advance
    // by 10 gives points again.
    f.setPixelSize(int(std::lround(puntos * 10)));
    f.setBold(negrita);
    it = cache.insert(clave, new QFontMetricsF(f));
  }
  double ancho = 0;
  for (const QString& linea : texto.split(QLatin1Char('\n'))) ancho = std::max(ancho, (*it)->horizontalAdvance(linea) / 10);
  return ancho;
}

namespace {

// Marked noreturn so that callers need no return or else after it. The detail goes in brackets at
// the end of the message.
[[noreturn]] void FalloEscritura(const QString& archivo, const QString& detalle) {
  throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el archivo %1 (%2)")
                                                      .arg(QDir::toNativeSeparators(archivo), detalle));
}

// Text from the report has to pass through here before it joins the markup, or a < or & in a title
// would be read as HTML.
QString Html(const QString& t) { return t.toHtmlEscaped(); }

// Encodes in memory because both users embed the bytes as text: base64 in HTML, hexadecimal in
// RTF.
QByteArray Png(const QImage& img) {
  QByteArray datos;
  QBuffer b(&datos);
  b.open(QIODevice::WriteOnly);
  img.save(&b, "PNG");
  return datos;
}

// The class names here are those HtmlGrupo and EscribirHtml write, so a renamed class must change
// in both places. The colours also appear in the RTF colour table: #dde4ec is its red 221, green
// 228, blue 236.
const char* EstiloHtml =
    "body{font-family:Arial,'Liberation Sans',Helvetica,sans-serif;font-size:10pt;color:#1a1a1a;margin:24px auto;"
    "max-width:820px}\n"
    "table.cab{width:100%;border-collapse:collapse}table.cab td{padding:1px 0}td.der{text-align:right}\n"
    "h1{font-size:15pt;text-align:center;margin:6px 0 4px 0}\n"
    "div.regla{border-bottom:2px solid #3a4a5c;margin-bottom:14px}\n"
    "h2{font-size:12pt;background:#dde4ec;border-bottom:1px solid #3a4a5c;padding:4px 8px;margin:22px 0 6px 0}\n"
    "h2 span.nombre{float:right;font-size:10pt}\n"
    "h3{font-size:10pt;color:#3a4a5c;border-bottom:1px solid #9aa5b1;margin:10px 0 4px 0;padding-bottom:1px}\n"
    "table.campos{width:100%;border-collapse:collapse}table.campos td{padding:2px 4px}\n"
    "td.sim{color:#555f6b}td.val{text-align:right;font-weight:bold;white-space:nowrap}td.uni{color:#555f6b}\n"
    "td.sep{width:28px}\n"
    "table.tabla{width:100%;border-collapse:collapse;font-size:9pt}\n"
    "table.tabla th{background:#eef1f5;border:1px solid #9aa5b1;padding:3px 5px}\n"
    "table.tabla td{border:1px solid #9aa5b1;padding:3px 5px}td.num{text-align:right}\n"
    "p.figura{text-align:center}p.figura img{max-width:100%;border:1px solid #9aa5b1}\n"
    "p.pie{color:#555f6b;font-size:8pt;border-top:1px solid #9aa5b1;margin-top:24px;padding-top:3px}\n";

// Appends one group to the page under construction. Called for the general data and for the groups
// inside a block alike, so it writes nothing that depends on which of them it is in.
void HtmlGrupo(QString& h, const GrupoArmado& g) {
  if (!g.titulo.isEmpty()) h += QStringLiteral("<h3>") + Html(g.titulo) + QStringLiteral("</h3>\n");
  switch (g.tipo) {
    case GrupoPlantilla::Tipo::Campos: {
      h += QStringLiteral("<table class=\"campos\">\n");
      // Steps one printed row at a time, g.columnas values to a row, and so relies on g.columnas
      // being at least 1. Five values in two columns make rows starting at 0, 2 and 4.
      for (int i = 0; i < g.valores.size(); i += g.columnas) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < g.columnas; ++c) {
          if (c > 0) h += QStringLiteral("<td class=\"sep\"></td>");
          if (i + c >= g.valores.size()) {
            // The last row may run out of values. Four empty cells stand for the missing label,
            // symbol, value and unit, so the row has as many cells as the others.
            h += QStringLiteral("<td></td><td></td><td></td><td></td>");
            continue;
          }
          const ValorArmado& v = g.valores[i + c];
          h += QStringLiteral("<td class=\"etq\">") + Html(v.etiqueta) + QStringLiteral("</td><td class=\"sim\">") +
               Html(v.simbolo) + QStringLiteral("</td><td class=\"val\">") + Html(v.valor) +
               QStringLiteral("</td><td class=\"uni\">") + Html(v.unidad) + QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
      }
      h += QStringLiteral("</table>\n");
      break;
    }
    case GrupoPlantilla::Tipo::Tabla: {
      h += QStringLiteral("<table class=\"tabla\">\n<tr>");
      for (const QString& e : g.tabla.encabezados) h += QStringLiteral("<th>") + Html(e) + QStringLiteral("</th>");
      h += QStringLiteral("</tr>\n");
      for (const QStringList& fila : g.tabla.filas) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < fila.size(); ++c) {
          // The list of numeric flags may be shorter than the row; a column without a flag is
          // aligned as text.
          const bool num = c < g.tabla.numericas.size() && g.tabla.numericas[c];
          h += (num ? QStringLiteral("<td class=\"num\">") : QStringLiteral("<td>")) + Html(fila[c]) + QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
      }
      h += QStringLiteral("</table>\n");
      break;
    }
    case GrupoPlantilla::Tipo::Imagen:
      // The picture travels inside the page as a data URI, so the HTML needs no companion file. It
      // is the screen copy, not the print-resolution one that the RTF prefers.
      h += QStringLiteral("<p class=\"figura\"><img src=\"data:image/png;base64,") +
           QString::fromLatin1(Png(g.imagen).toBase64()) + QStringLiteral("\" alt=\"") + Html(g.titulo) +
           QStringLiteral("\" width=\"%1\" height=\"%2\"></p>\n").arg(g.imagen.width()).arg(g.imagen.height());
      break;
    case GrupoPlantilla::Tipo::Texto:
      // Escaping comes before the line breaks are put in; the other way round the <br> tags would
      // themselves be escaped and show as text.
      h += QStringLiteral("<p>") + Html(g.texto).replace(QLatin1Char('\n'), QLatin1String("<br>")) +
           QStringLiteral("</p>\n");
      break;
  }
}

// RTF: 7-bit text, everything else as \uN with a "?" fallback.
QByteArray Rtf(const QString& t) {
  QByteArray s;
  for (const QChar ch : t) {
    const ushort u = ch.unicode();
    // Backslash and braces are RTF's own syntax; unescaped, a brace in a label would open or close
    // a group and upset the rest of the document.
    if (u == '\\' || u == '{' || u == '}') {
      s += '\\';
      s += char(u);
    } else if (u == '\n') {
      // The space after the control word ends it and is swallowed by the reader, so it does not
      // print.
      s += "\\line ";
    } else if (u == '\t') {
      s += "\\tab ";
    } else if (u < 0x80) {
      s += char(u);
    } else {
      s += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
  }
  return s;
}

// Integer division leaves 56, so a 20 mm margin comes out as 1120 twips.
constexpr int TwipsPorMm = 1440 * 10 / 254;  // about 56.7
constexpr int AireCeldaRtf = 2 * 70;            // \trgaph70 on each side of a cell's text

// Twips a text needs in the body's 9-point Arial.
int TwipsTexto(const QString& t, bool negrita = false, double puntos = 9) {
  // A point is 20 twips. Rounding up keeps a column from being a fraction narrower than its text,
  // which would wrap it.
  return int(std::ceil(AnchoTextoArial(t, puntos, negrita) * 20));
}

// The widest single word, the least width at which a heading wraps without cutting a word. Empty
// text gives 0.
int TwipsPalabra(const QString& t, bool negrita) {
  int ancho = 0;
  for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    ancho = std::max(ancho, TwipsTexto(p, negrita));
  return ancho;
}

// The RTF text so far and the writer's place in the report. EscribirRtf must set bloque, grupo,
// tituloBloque and juntar before each call to RtfGrupo, because page breaks are looked up by those
// numbers.
struct Rtfs {
  QByteArray b;
  int ancho = 0;      // text width in twips
  int altoMaximo = 0; // the tallest a picture may be to share a page with its titles
  bool juntar = false; // the element being written fits a page: keep it on one
  // Where the PDF's pages break inside tables, and the element block (-1 the general data), its
  // title and the group being written: word processors do not all repeat a table's heading row
  // (LibreOffice ignores \trhdr), so the page is broken there and the headings written again.
  QList<DocumentoPaginado::CorteTabla> cortes;
  QList<DocumentoPaginado::CorteTabla> cortesGrupo;  // and where they break elsewhere in a block
  int bloque = -1, grupo = 0;
  QString tituloBloque;
  QList<QSizeF> tamanosImagen;  // twips: each picture as the PDF prints it
  // Index into tamanosImagen. RtfGrupo advances it for each picture it writes, so groups must be
  // written in the order in which the sizes were listed.
  int imagen = 0;               // the picture being written
  void operator+=(const QByteArray& x) { b += x; }
  void operator+=(const char* x) { b += x; }
};

// `ultima`: the element's last row, which needs no keeping with what follows.
void RtfFila(Rtfs& r, const QList<int>& anchos, const QList<QByteArray>& celdas, const QList<QByteArray>& alineaciones,
             bool cabecera, bool bordes, bool ultima = false) {
  // \trowd clears the previous row's definition, so borders, shading and cell edges are stated
  // again for every row. \trkeep stops a row from splitting across pages.
  r += "\\trowd\\trgaph70\\trleft0\\trkeep";
  // A heading row is tied to the row after it even in a table too long for one page, so it is not
  // left alone at the foot.
  if (cabecera || (r.juntar && !ultima)) r += "\\trkeepfollow";
  if (cabecera) r += "\\trhdr";
  int x = 0;
  for (int c = 0; c < anchos.size(); ++c) {
    if (bordes)
      r += "\\clbrdrt\\brdrs\\brdrw5\\brdrcf3\\clbrdrl\\brdrs\\brdrw5\\brdrcf3\\clbrdrb\\brdrs\\brdrw5\\brdrcf3"
           "\\clbrdrr\\brdrs\\brdrw5\\brdrcf3";
    if (cabecera) r += "\\clcbpat4\\clvertalc";
    // \cellx takes the right edge of the cell, not its width: widths 1000, 500 and 700 are written
    // as 1000, 1500 and 2200.
    x += anchos[c];
    r += "\\cellx" + QByteArray::number(x);
  }
  r += "\n";
  // The same tie again at paragraph level, because keeping rows together in RTF also goes by
  // \keepn on the paragraphs in their cells.
  const QByteArray juntos = cabecera || (r.juntar && !ultima) ? QByteArray("\\keepn") : QByteArray();
  // Takes one alignment per cell, so `alineaciones` must be at least as long as `celdas`, and
  // `celdas` must match the widths declared above.
  for (int c = 0; c < celdas.size(); ++c)
    r += "\\pard\\intbl" + juntos + alineaciones[c] + (cabecera ? QByteArray("\\b ") : QByteArray(" ")) + celdas[c] +
         (cabecera ? QByteArray("\\b0") : QByteArray()) + "\\cell\n";
  r += "\\row\n";
}

// Splits `total` twips among columns that need `necesarios`, the rest in proportion to the needs;
// when they do not fit, every column gets its share of `total`.
QList<int> RepartirTwips(const QList<int>& necesarios, int total) {
  QList<int> anchos;
  double suma = 0;
  for (int n : necesarios) suma += n;
  // Texts without width share the total equally. This also returns early for an empty list, which
  // has no last element to correct below.
  if (suma <= 0) return QList<int>(necesarios.size(), total / std::max<qsizetype>(1, necesarios.size()));
  const double libre = std::max(0.0, total - suma);
  int usado = 0;
  for (int c = 0; c < necesarios.size(); ++c) {
    // Needs of 1000 and 3000 in 8000 leave 4000 free and become 2000 and 6000. Needs of 4000 and
    // 12000 in the same 8000 shrink to 2000 and 6000.
    const double w = suma <= total ? necesarios[c] + libre * necesarios[c] / suma : total * necesarios[c] / suma;
    anchos << int(std::floor(w));
    usado += anchos.last();
  }
  // Rounding down loses a few twips; the last column takes them so that the widths add up to
  // `total`. Three needs of 1000 in 10000 give 3333, 3333 and 3334.
  anchos.last() += total - usado;
  return anchos;
}

// A new page as in the PDF: the element's title marked as continued.
void RtfContinuacion(Rtfs& r) {
  // \pagebb starts the page, so the paragraph is needed even when it has no text, as in the
  // general data, which has no block title. Colour and size go back to the body's at the end.
  r += "\\pard\\pagebb\\keepn\\sa60\\cf3\\fs16 " +
       (r.tituloBloque.isEmpty() ? QByteArray() : Rtf(r.tituloBloque + QStringLiteral(" (continuación)"))) +
       "\\cf1\\fs18\\par\n";
}

// The PDF starts a page before line `linea` of the group being written (-1 its title).
void RtfCorteGrupo(Rtfs& r, int linea) {
  if (r.cortesGrupo.contains(DocumentoPaginado::CorteTabla{r.bloque, r.grupo, linea})) RtfContinuacion(r);
}

// Writes one group at the place held in `r`. `ultimoGrupo` lets the final row or paragraph of an
// element go without \keepn, which would otherwise tie the element to the next one.
void RtfGrupo(Rtfs& r, const GrupoArmado& g, bool ultimoGrupo) {
  const QByteArray juntos = r.juntar ? QByteArray("\\keepn") : QByteArray();
  RtfCorteGrupo(r, -1);
  if (!g.titulo.isEmpty())
    r += "\\pard\\keepn\\sb160\\sa60\\brdrb\\brdrs\\brdrw5\\brdrcf3\\b\\fs20\\cf2 " + Rtf(g.titulo) + "\\b0\\cf1\\fs18\\par\n";
  switch (g.tipo) {
    case GrupoPlantilla::Tipo::Campos: {
      // label, symbol, value (right), unit, in one or two column sets; symbol, value and unit as
      // wide as their widest text, the label the rest
      const int sep = 6 * TwipsPorMm;
      // The gaps come off first: 10000 twips in two sets leave (10000 - 336) / 2 = 4832 for each.
      // Needs g.columnas to be at least 1.
      const int col = (r.ancho - sep * (g.columnas - 1)) / g.columnas;
      int simbolo = 0, valor = 0, unidad = 0;
      // The widths are taken over all the values of the group, not row by row, so that symbols,
      // values and units line up from top to bottom.
      for (const ValorArmado& v : g.valores) {
        simbolo = std::max(simbolo, TwipsTexto(v.simbolo));
        valor = std::max(valor, TwipsTexto(v.valor, true));
        unidad = std::max(unidad, TwipsTexto(v.unidad));
      }
      simbolo += AireCeldaRtf + 20;
      valor += AireCeldaRtf + 20;
      unidad += AireCeldaRtf + 20;
      QList<int> anchos;
      QList<QByteArray> al;
      for (int c = 0; c < g.columnas; ++c) {
        if (c > 0) {
          anchos << sep;
          al << "\\ql";
        }
        // The label keeps at least a quarter of its set, even if the other three parts are very
        // wide. With a set of 4832 and parts of 400, 1000 and 600, it gets 2832.
        anchos << std::max(col / 4, col - unidad - valor - simbolo) << simbolo << valor << unidad;
        al << "\\ql" << "\\ql" << "\\qr" << "\\ql";
      }
      for (int i = 0; i < g.valores.size(); i += g.columnas) {
        // Breaks are counted in printed rows, so the value's index is divided by the sets across:
        // value 4 of two sets is row 2.
        RtfCorteGrupo(r, i / g.columnas);
        QList<QByteArray> celdas;
        for (int c = 0; c < g.columnas; ++c) {
          // An empty cell for the gap column, to stay in step with the `sep` entry in `anchos`.
          if (c > 0) celdas << QByteArray();
          if (i + c < g.valores.size()) {
            const ValorArmado& v = g.valores[i + c];
            celdas << Rtf(v.etiqueta) << "\\cf3 " + Rtf(v.simbolo) + "\\cf1" << "\\b " + Rtf(v.valor) + "\\b0"
                   << "\\cf3 " + Rtf(v.unidad) + "\\cf1";
          } else {
            celdas << QByteArray() << QByteArray() << QByteArray() << QByteArray();
          }
        }
        // The last row is the one whose step passes the end: with five values in two sets, 4 + 2
        // >= 5 holds and 2 + 2 >= 5 does not.
        RtfFila(r, anchos, celdas, al, false, false, ultimoGrupo && i + g.columnas >= g.valores.size());
      }
      break;
    }
    case GrupoPlantilla::Tipo::Tabla: {
      const int n = int(g.tabla.encabezados.size());
      // Without headings there are no columns to measure or share out, so the table is left out,
      // rows included.
      if (n == 0) break;
      // Each column as wide as its widest cell and its heading on one line when the page allows,
      // else with the heading wrapped at its words.
      QList<int> completo, minimo;
      int sumaCompleta = 0;
      for (int c = 0; c < n; ++c) {
        int celdas = 0;
        for (const QStringList& fila : g.tabla.filas) celdas = std::max(celdas, TwipsTexto(fila.value(c)));
        completo << std::max(celdas, TwipsTexto(g.tabla.encabezados[c], true)) + AireCeldaRtf + 20;
        minimo << std::max(celdas, TwipsPalabra(g.tabla.encabezados[c], true)) + AireCeldaRtf + 20;
        sumaCompleta += completo.last();
      }
      // If even the wrapped headings do not fit, RepartirTwips shrinks every column in proportion,
      // so the table does not pass the margin.
      const QList<int> anchos = RepartirTwips(sumaCompleta <= r.ancho ? completo : minimo, r.ancho);
      QList<QByteArray> alCab(n, "\\qc"), celdas;
      for (const QString& e : g.tabla.encabezados) celdas << Rtf(e);
      RtfCorteGrupo(r, 0);
      RtfFila(r, anchos, celdas, alCab, true, true);
      QList<QByteArray> al;
      for (int c = 0; c < n; ++c) al << ((c < g.tabla.numericas.size() && g.tabla.numericas[c]) ? "\\qr" : "\\ql");
      // Kept apart because `celdas` is emptied and refilled for each row, while the headings may
      // be needed again after a page break.
      QList<QByteArray> cabecera = celdas;
      for (int i = 0; i < g.tabla.filas.size(); ++i) {
        const QStringList& fila = g.tabla.filas[i];
        // Breaks between rows are looked up in `cortes`, by row index; the one before the whole
        // table was looked up above in `cortesGrupo`.
        if (r.cortes.contains(DocumentoPaginado::CorteTabla{r.bloque, r.grupo, i})) {
          // The headings again on the new page.
          RtfContinuacion(r);
          RtfFila(r, anchos, cabecera, alCab, true, true);
        }
        celdas.clear();
        // Goes by the number of headings, not the row's length: a short row is filled with empty
        // cells and any surplus is ignored.
        for (int c = 0; c < n; ++c) celdas << Rtf(c < fila.size() ? fila[c] : QString());
        RtfFila(r, anchos, celdas, al, false, true, ultimoGrupo && i + 1 == g.tabla.filas.size());
      }
      break;
    }
    case GrupoPlantilla::Tipo::Imagen: {
      // The drawing cut to what is drawn, from the print-resolution copy when there is one, as
      // large as the text width and the page allow next to its titles.
      const QImage& fuente = g.imagenImpresion.isNull() ? g.imagen : g.imagenImpresion;
      // Leaves before the index advances, so a missing picture uses up no entry of tamanosImagen.
      if (fuente.isNull()) break;
      const QImage dibujo = fuente.copy(CajaDibujo(fuente));
      // At the PDF's size, which keeps its text at 8 points where the page allows.
      const QSizeF pdf = r.tamanosImagen.value(r.imagen++);
      // Twips per pixel of the drawing. A drawing of 2000 by 1000 in a width of 10000 and a height
      // of 8000 gets min(5, 8) = 5; a PDF width of 8000 lowers it to 4, which prints 8000 by 4000.
      double escala = std::min(double(r.ancho) / dibujo.width(), double(r.altoMaximo) / dibujo.height());
      // An index past the end of the list yields an invalid size of width -1, and then the page's
      // limits alone decide.
      if (pdf.width() > 0) escala = std::min(escala, pdf.width() / dibujo.width());
      const double ancho = dibujo.width() * escala, alto = dibujo.height() * escala;
      RtfCorteGrupo(r, 0);
      // \picw and \pich are the bitmap's pixels, \picwgoal and \pichgoal the printed size in
      // twips. Print resolution is thus kept whatever the scale.
      r += "\\pard\\qc\\sb60\\sa60" + juntos + "{\\pict\\pngblip\\picw" + QByteArray::number(dibujo.width()) + "\\pich" +
           QByteArray::number(dibujo.height()) + "\\picwgoal" + QByteArray::number(int(std::lround(ancho))) +
           "\\pichgoal" + QByteArray::number(int(std::lround(alto))) + "\n";
      const QByteArray hex = Png(dibujo).toHex();
      // Splits the hexadecimal into lines of 64 bytes; RTF readers pass over line ends inside
      // picture data.
      for (qsizetype i = 0; i < hex.size(); i += 128) r += hex.mid(i, 128) + "\n";
      r += "}\\par\n";
      break;
    }
    case GrupoPlantilla::Tipo::Texto: {
      // One paragraph, cut into two where the PDF's page ends between its lines.
      const QStringList lineas = g.texto.split(QLatin1Char('\n'));
      qsizetype desde = 0;
      for (qsizetype k = 0; k <= lineas.size(); ++k) {
        const bool corte = k > 0 && k < lineas.size() &&
                           r.cortesGrupo.contains(DocumentoPaginado::CorteTabla{r.bloque, r.grupo, int(k)});
        if (!corte && k < lineas.size()) continue;
        r += "\\pard\\sa60" + (ultimoGrupo ? QByteArray() : juntos) + " " +
             Rtf(lineas.mid(desde, k - desde).join(QLatin1Char('\n'))) + "\\par\n";
        if (corte) RtfContinuacion(r);
        desde = k;
      }
      break;
    }
  }
}

}  // namespace

namespace {

[[noreturn]] void FalloDiscoLleno(const QString& archivo) {
  throw ErrorReporte(NumeroError::ErrorEscritura,
                     QStringLiteral("No se pudo escribir el archivo %1. ").arg(QDir::toNativeSeparators(archivo)) +
                         MensajeDiscoLleno(archivo));
}

// Tells a volume mounted read-only from a folder without write permission, since the user must act
// differently on each.
[[noreturn]] void FalloCarpeta(const QString& archivo) {
  const QString carpeta = QDir::toNativeSeparators(QFileInfo(archivo).absolutePath());
  throw ErrorReporte(NumeroError::PermisoDenegado,
                     QStringLiteral("No se pudo escribir el archivo %1. ").arg(QDir::toNativeSeparators(archivo)) +
                         (QStorageInfo(QFileInfo(archivo).absolutePath()).isReadOnly()
                              ? QStringLiteral("Permiso denegado: la carpeta %1 está en un disco de solo lectura").arg(carpeta)
                              : QStringLiteral("Permiso denegado: no se puede escribir en la carpeta %1").arg(carpeta)));
}

// Hands the writers' bytes to the file in blocks and checks every count: a full disk takes part
// of a block without an error, which the file device would pass over.
class EscrituraContada : public QIODevice {
 public:
  // Opens itself for writing, ready to be passed to a writer. It keeps a reference, so the file
  // must be open and outlive it.
  explicit EscrituraContada(QFileDevice& archivo) : archivo_(archivo) { open(QIODevice::WriteOnly); }
  // False once the disk took less than it was given.
  bool Terminar() {
    Vaciar();
    return !corta_;
  }
  bool Corta() const { return corta_; }
  int Causa() const { return causa_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // Accepts bytes before they reach the disk: up to 64 KB may wait in `bloque_`, so a successful
  // write proves nothing until Terminar has run. After a short write every further one fails.
  qint64 writeData(const char* datos, qint64 n) override {
    if (corta_) return -1;
    bloque_.append(datos, n);
    if (bloque_.size() >= 65536) Vaciar();
    return corta_ ? -1 : n;
  }

 private:
  void Vaciar() {
    if (corta_ || bloque_.isEmpty()) return;
    // Cleared first so that the stored cause belongs to this write and not to some earlier call.
    errno = 0;
    if (archivo_.write(bloque_) != bloque_.size()) {
      corta_ = true;
      causa_ = errno;
      setErrorString(QStringLiteral("disco lleno"));
    }
    bloque_.clear();
  }
  QFileDevice& archivo_;
  QByteArray bloque_;
  bool corta_ = false;
  int causa_ = 0;
};

}  // namespace

// Gives `escribir` a device, not the file itself. QSaveFile writes to a temporary file and puts it
// in place on commit, so whatever stood at the destination stays as it was if the writer fails.
void GuardarArchivoSeguro(const QString& archivo, const std::function<void(QIODevice&)>& escribir) {
  ComprobarDestinoExportacion(archivo);
  QSaveFile f(archivo);
  errno = 0;
  // Unbuffered, so that the count EscrituraContada compares is what the system took and not what
  // Qt stored in a buffer.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // Saved at once, since later calls may overwrite errno.
    const int causa = errno;
    if (DiscoSinEspacio(archivo, causa)) FalloDiscoLleno(archivo);
    FalloCarpeta(archivo);
  }
  EscrituraContada contada(f);
  try {
    escribir(contada);  // an exception here drops the temporary file (QSaveFile's destructor)
  } catch (const ErrorReporte&) {
    // A writer that stumbles on a full disk reports its own kind of failure; the shortage behind
    // it is the more useful message and takes its place.
    if (contada.Corta()) FalloDiscoLleno(archivo);
    throw;
  }
  // Flushes the last partial block, and must come before commit or the file would lack its end. It
  // also catches a shortage that the writer did not notice.
  if (!contada.Terminar()) FalloDiscoLleno(archivo);
  errno = 0;
  if (!f.commit()) {
    if (DiscoSinEspacio(archivo, errno)) FalloDiscoLleno(archivo);
    FalloEscritura(archivo, QStringLiteral("no se pudo reemplazar el archivo"));
  }
}

// For writers that need a path rather than a device. The temporary file lies in the destination's
// own folder, so the final rename stays on one volume.
void GuardarArchivoSeguroRuta(const QString& archivo, const std::function<void(const QString&)>& escribir) {
  ComprobarDestinoExportacion(archivo);
  const QFileInfo info(archivo);
  QTemporaryFile temporal(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  errno = 0;
  if (!temporal.open()) {
    if (DiscoSinEspacio(archivo, errno)) FalloDiscoLleno(archivo);
    FalloCarpeta(archivo);
  }
  // Closed so that the writer can open it by name; the file stays on disk until `temporal` is
  // destroyed, which also clears it away if `escribir` throws.
  temporal.close();
  escribir(temporal.fileName());
  // The writer's result is judged by the file it left: a missing or empty one counts as a failure,
  // before the old file is touched.
  if (!QFileInfo(temporal.fileName()).isFile() || QFileInfo(temporal.fileName()).size() == 0) {
    if (DiscoSinEspacio(archivo, 0)) FalloDiscoLleno(archivo);
    FalloEscritura(archivo, QStringLiteral("archivo vacío"));
  }
  QFile::setPermissions(temporal.fileName(), PermisosArchivoNuevo(archivo));  // not the temporary file's 0600
  // QFile::rename does not overwrite, so the old file has to go first.
  if (QFileInfo::exists(archivo) && !QFile::remove(archivo)) FalloEscritura(archivo, QStringLiteral("no se pudo reemplazar"));
  if (!QFile::rename(temporal.fileName(), archivo)) FalloEscritura(archivo, QStringLiteral("no se pudo renombrar"));
  // The file now bears its final name; the temporary object has nothing left to delete.
  temporal.setAutoRemove(false);
}

void EscribirPdf(const DocumentoPaginado& documento, const QString& titulo, const QString& archivo) {
  GuardarArchivoSeguro(archivo, [&](QIODevice& dispositivo) {
    QPdfWriter pdf(&dispositivo);
    // Resolution, paper and margins are set before the painter begins, so that they hold from the
    // first page. The resolution matches the unit of the composed pages, and zero margins put the
    // origin at the paper's corner.
    pdf.setResolution(int(PuntosPorPulgada));
    pdf.setPageSize(QPageSize(PapelReporte(documento.papel)));
    pdf.setPageOrientation(documento.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("Cimbra 2024"));
    QPainter painter;
    if (!painter.begin(&pdf)) FalloEscritura(archivo, QStringLiteral("PDF"));
    for (int i = 0; i < documento.paginas.size(); ++i) {
      // The writer already has its first page when painting begins, so a new one is asked for from
      // the second on.
      if (i > 0) pdf.newPage();
      PintarPagina(painter, documento.paginas[i]);
    }
    // Ending the painter completes the PDF, which must happen while the device still takes bytes,
    // before GuardarArchivoSeguro flushes it.
    painter.end();
  });
}

void EscribirHtml(const ReporteArmado& reporte, const QString& archivo) {
  const EncabezadoReporte& e = reporte.encabezado;
  QString h;
  h += QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
      "<html lang=\"es\">\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>");
  h += Html(e.titulo) + QStringLiteral("</title>\n<style type=\"text/css\">\n") + QString::fromLatin1(EstiloHtml) +
       QStringLiteral("</style>\n</head>\n<body>\n<table class=\"cab\">\n<tr><td><b>") + Html(e.usuario) +
       QStringLiteral("</b></td><td class=\"der\">") + (e.fecha.isEmpty() ? QString() : QStringLiteral("Fecha: ") + Html(e.fecha)) +
       QStringLiteral("</td></tr>\n<tr><td>") +
       (e.proyecto.isEmpty() ? QString() : QStringLiteral("Proyecto: ") + Html(e.proyecto)) +
       QStringLiteral("</td><td class=\"der\">") +
       (e.calculista.isEmpty() ? QString() : QStringLiteral("Calculista: ") + Html(e.calculista)) +
       QStringLiteral("</td></tr>\n</table>\n<h1>") + Html(e.titulo) + QStringLiteral("</h1>\n<div class=\"regla\"></div>\n");
  for (const GrupoArmado& g : reporte.generales) HtmlGrupo(h, g);
  for (const BloqueArmado& b : reporte.bloques) {
    h += QStringLiteral("<div class=\"bloque\">\n<h2>");
    // The name floats to the right and must precede the title in the markup to sit on the same
    // line.
    if (!b.nombre.isEmpty()) h += QStringLiteral("<span class=\"nombre\">") + Html(b.nombre) + QStringLiteral("</span>");
    h += Html(b.titulo) + QStringLiteral("</h2>\n");
    for (const GrupoArmado& g : b.grupos) HtmlGrupo(h, g);
    h += QStringLiteral("</div>\n");
  }
  h += QStringLiteral("<p class=\"pie\">Cimbra ") + Html(e.version) + QStringLiteral("</p>\n</body>\n</html>\n");
  // The result of write is not looked at here: the device remembers a short write and
  // GuardarArchivoSeguro raises the error.
  GuardarArchivoSeguro(archivo, [&h](QIODevice& d) { d.write(h.toUtf8()); });
}

void EscribirRtf(const ReporteArmado& reporte, const QString& archivo) {
  const EncabezadoReporte& e = reporte.encabezado;
  // Pages break as the PDF's do: an element that fits on a page is kept on one, and starts a
  // page where the PDF starts one for it; a long table breaks where the PDF's does. The PDF's side
  // and narrowed margins hold too, where they give its pictures room.
  const DocumentoPaginado paginas = ComponerPaginas(reporte);
  const QSizeF pulgadas = QPageSize(PapelReporte(reporte.papel)).size(QPageSize::Inch);
  // RTF measures in twips, 1440 to the inch: a Letter sheet is 12240 by 15840, with the sides
  // exchanged when the PDF lies on its side.
  int ancho = int(std::lround(pulgadas.width() * 1440)), alto = int(std::lround(pulgadas.height() * 1440));
  if (paginas.horizontal) std::swap(ancho, alto);
  constexpr double TwipsPorPunto = 1440 / PuntosPorPulgada;
  // The usual margins are 20 mm on the left and 15 mm elsewhere, or 1120 and 840 twips; on upright
  // Letter paper that leaves a text width of 12240 - 1120 - 840 = 10280.
  const QMargins m = paginas.margenesEstrechos ? (paginas.margenes * TwipsPorPunto).toMargins()
                                               : QMargins(20 * TwipsPorMm, 15 * TwipsPorMm, 15 * TwipsPorMm, 15 * TwipsPorMm);
  const int izq = m.left(), der = m.right(), arr = m.top(), aba = m.bottom();
  Rtfs r;
  r.ancho = ancho - izq - der;
  for (const QSizeF& t : paginas.tamanosImagen) r.tamanosImagen << t * TwipsPorPunto;
  r += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
  // Colours are used by position, after an empty entry 0 for the automatic colour: \cf3 is the
  // third, \cbpat5 the fifth. A new colour belongs at the end, or the numbers used throughout
  // would shift.
  r += "{\\colortbl;\\red26\\green26\\blue26;\\red58\\green74\\blue92;\\red154\\green165\\blue177;"
       "\\red238\\green241\\blue245;\\red221\\green228\\blue236;}\n";
  r += "{\\info{\\title " + Rtf(e.titulo) + "}{\\author Cimbra 2024}}\n";
  r += "\\paperw" + QByteArray::number(ancho) + "\\paperh" + QByteArray::number(alto) + "\\margl" + QByteArray::number(izq) +
       "\\margr" + QByteArray::number(der) + "\\margt" + QByteArray::number(arr) + "\\margb" + QByteArray::number(aba) +
       (paginas.horizontal ? "\\landscape" : "") + "\\headery567\\footery567\n";
  // A right-aligned tab stop at the text's edge; one \tab then pushes the date, the page number or
  // a block's name to the right margin.
  const QByteArray tabDer = "\\tqr\\tx" + QByteArray::number(r.ancho);
  r += "{\\header\\pard\\plain\\f0\\fs18\\cf1" + tabDer + "\\b " + Rtf(e.usuario) + "\\b0\\tab " +
       (e.fecha.isEmpty() ? QByteArray() : "Fecha: " + Rtf(e.fecha)) + "\\par\n";
  r += "\\pard" + tabDer + " " + (e.proyecto.isEmpty() ? QByteArray() : "Proyecto: " + Rtf(e.proyecto)) + "\\tab " +
       (e.calculista.isEmpty() ? QByteArray() : "Calculista: " + Rtf(e.calculista)) + "\\par\n";
  r += "\\pard\\qc\\sb60\\sa120\\brdrb\\brdrs\\brdrw15\\brdrcf2\\b\\fs26 " + Rtf(e.titulo) + "\\b0\\fs18\\par}\n";
  // PAGE and NUMPAGES are fields that the word processor works out; the 1 is what shows until it
  // does.
  r += "{\\footer\\pard\\plain\\f0\\fs16\\cf3\\brdrt\\brdrs\\brdrw5\\brdrcf3" + tabDer + " Cimbra " + Rtf(e.version) +
       "\\tab " + Rtf(QStringLiteral("Página ")) + "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} de " +
       "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\n";
  r += "\\pard\\plain\\f0\\fs18\\cf1\n";
  // Under the page's heading (three lines and the title), the element's bar and a group title.
  r.altoMaximo = alto - arr - aba - 567 - 1500 - 1100;
  // On the PDF's narrowed margins, under its heading and foot and the element's bar.
  if (paginas.margenesEstrechos)
    r.altoMaximo = alto - arr - aba - int(std::ceil((paginas.altoEncabezado + paginas.altoPie) * TwipsPorPunto)) - 760;
  r.cortes = paginas.cortesTabla;
  r.cortesGrupo = paginas.cortesGrupo;
  // During the general data `bloque` keeps its -1 and `juntar` its false, so breaks are matched
  // against the general groups and rows may part between pages.
  for (int i = 0; i < reporte.generales.size(); ++i) {
    r.grupo = i;
    RtfGrupo(r, reporte.generales[i], i + 1 == reporte.generales.size());
  }
  for (int i = 0; i < reporte.bloques.size(); ++i) {
    const BloqueArmado& b = reporte.bloques[i];
    r.bloque = i;
    r.tituloBloque = b.titulo;
    // The first block opens no page when nothing stands before it, which would leave a blank page
    // in front.
    const bool nuevaPagina = (i > 0 || !reporte.generales.isEmpty()) && paginas.bloqueAbrePagina.value(i);
    r.juntar = paginas.bloqueCabe.value(i);
    r += QByteArray("\\pard\\keepn") + (nuevaPagina ? "\\pagebb" : "") + "\\sb360\\sa100\\cbpat5\\brdrb\\brdrs\\brdrw10\\brdrcf2" +
         tabDer + "\\b\\fs22 " + Rtf(b.titulo) + "\\tab\\fs18 " + Rtf(b.nombre) + "\\b0\\par\n";
    for (int k = 0; k < b.grupos.size(); ++k) {
      r.grupo = k;
      RtfGrupo(r, b.grupos[k], k + 1 == b.grupos.size());
    }
    // Cleared after the block so that the tie does not outlive the element it was worked out for.
    r.juntar = false;
  }
  // Closes the group opened by {\rtf1; without it the document is incomplete.
  r += "}\n";
  GuardarArchivoSeguro(archivo, [&r](QIODevice& d) { d.write(r.b); });
}

// Vista is the on-screen view and writes no file, so `archivo` goes unused and unchecked in that
// case.
void ExportarReporte(const ReporteArmado& reporte, SalidaReporte salida, const QString& archivo) {
  switch (salida) {
    case SalidaReporte::Pdf: EscribirPdf(ComponerPaginas(reporte), reporte.encabezado.titulo, archivo); break;
    case SalidaReporte::Html: EscribirHtml(reporte, archivo); break;
    case SalidaReporte::Excel: EscribirXlsx(reporte, archivo); break;
    case SalidaReporte::Rtf: EscribirRtf(reporte, archivo); break;
    case SalidaReporte::Vista: break;
  }
}

}  // namespace cimbra
