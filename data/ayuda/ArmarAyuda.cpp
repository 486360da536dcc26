// Build-time maker of the help and the manual from one text, the chapter files:
//   cimbra_ayuda_manual <carpeta de capítulos> <Cimbra24.html> <Cimbra24.pdf>
// Each chapter is an HTML fragment that opens with <h1 id="...">; its sections are <h2 id="...">.
// The help is one page with a linked index; the manual is an A4 PDF with a cover, a table of
// contents with page numbers and every chapter on a new page. Images are named relative to
// the help's folder (imagenes/...). Every output is written under a temporary name and
// renamed into place.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cmath>
#include <cstdio>

namespace {

// Returns 1 after printing, so a caller can write "return Fallar(...)" and the value travels
// through Manual and main to become the exit status.
int Fallar(const QString& m) {
  std::fprintf(stderr, "cimbra_ayuda_manual: %s\n", qPrintable(m));
  return 1;
}

// The temporary file sits in the output's own folder, so the rename in Poner stays within one file
// system. For /x/Cimbra24.pdf it is /x/.Cimbra24.pdf.tmp.
QString Temporal(const QString& salida) {
  const QFileInfo i(salida);
  return i.absolutePath() + QStringLiteral("/.") + i.fileName() + QStringLiteral(".tmp");
}

// QFile::rename refuses to replace an existing file, so the old output has to go first. The result
// of remove is not needed: having nothing to remove is normal on a first build, and an output that
// could not be removed makes the rename fail.
bool Poner(const QString& temporal, const QString& salida) {
  QFile::remove(salida);
  return QFile::rename(temporal, salida);
}

// One heading that carries an id. The list of them, in text order, feeds the help's index, the
// manual's contents and the search for page numbers.
struct Titulo {
  int nivel = 1;  // 1 chapter, 2 section
  QString id;
  // Has to equal what QTextDocument shows for the heading, blanks simplified, because Manual finds
  // the page by comparing the two.
  QString texto;  // plain text
};

// Point sizes only: the manual is laid out on a 300 dpi device, where pixel sizes would shrink.
const char* const kEstilo = R"(
body { font-family: "DejaVu Sans", sans-serif; font-size: 10pt; color: #1e2a36; }
h1 { font-size: 17pt; color: #3c5875; margin-top: 6pt; margin-bottom: 8pt; page-break-before: always; }
h2 { font-size: 13pt; color: #3c5875; margin-top: 14pt; margin-bottom: 4pt; }
h3 { font-size: 11pt; color: #3c5875; margin-top: 10pt; margin-bottom: 3pt; }
p, li { line-height: 135%; }
code { font-family: "DejaVu Sans Mono", monospace; background-color: #eef2f6; }
table { border-collapse: collapse; margin-top: 4pt; margin-bottom: 6pt; }
td, th { border: 1px solid #84a3c1; padding: 3px; vertical-align: top; }
th { background-color: #e4ecf4; text-align: left; }
p.formula { margin-left: 18pt; font-size: 11pt; }
p.nota { background-color: #f4f1e4; }
p.figura { text-align: center; font-size: 9pt; color: #4a5a6a; line-height: 100%; }
)";

// The browser page adds a readable measure and image scaling to the common style.
const char* const kEstiloPagina = R"(
body { font-size: 12pt; max-width: 52em; margin: 2em auto; line-height: 1.45; }
h1 { border-bottom: 2px solid #3c5875; margin-top: 2em; }
img { max-width: 100%; height: auto; border: 1px solid #c8d4e0; }
#indice li { margin: 0.15em 0; }
)";

// Tags go before the entities are translated, so a "<" that comes from &lt; is not taken for the
// start of a tag: "Si <b>a &lt; b</b>" gives "Si a < b". Only these three entities are translated;
// another one in a heading would stay spelled out and Manual would not find that title.
QString SinMarcas(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  return html.simplified();
}

QString Escapar(const QString& t) { return t.toHtmlEscaped(); }

// Collects the headings of levels 1 and 2 in text order. The id has to be the first attribute; a
// heading without one stays out of both indexes.
QList<Titulo> Titulos(const QString& html) {
  QList<Titulo> lista;
  // The \1 makes the closing tag match the opening level, the lazy group stops at the first such
  // closing tag, and the dot option lets a heading run over several lines.
  static const QRegularExpression re(QStringLiteral("<h([12])\\s+id=\"([^\"]+)\"[^>]*>(.*?)</h\\1>"),
                                     QRegularExpression::DotMatchesEverythingOption);
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    lista.push_back({m.captured(1).toInt(), m.captured(2), SinMarcas(m.captured(3))});
  }
  return lista;
}

// Builds the nested index in one pass: a chapter leaves its <li> and inner <ul> open for the
// sections that follow, and the next chapter or the end of the list closes them. The first title
// is expected to be a chapter, since a section before it would have no inner list to go into.
QString PaginaHtml(const QString& cuerpo, const QList<Titulo>& titulos) {
  QString indice = QStringLiteral("<div id=\"indice\"><h2>Contenido</h2>\n<ol>\n");
  bool abierta = false;
  for (const Titulo& t : titulos) {
    if (t.nivel == 1) {
      if (abierta) indice += QStringLiteral("</ul></li>\n");
      // Both values go into a single arg call, so a "%2" inside a title is not taken for a place
      // marker.
      indice += QStringLiteral("<li><a href=\"#%1\">%2</a><ul>\n").arg(t.id, Escapar(t.texto));
      abierta = true;
    } else {
      indice += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n").arg(t.id, Escapar(t.texto));
    }
  }
  if (abierta) indice += QStringLiteral("</ul></li>\n");
  indice += QStringLiteral("</ol></div>\n");
  // kEstiloPagina follows kEstilo because, between equal selectors, the later rule wins: the body
  // text is 12pt here and 10pt in the manual.
  return QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
                        "<title>Cimbra 2024 — Ayuda</title>\n<style>") +
         QString::fromUtf8(kEstilo) + QString::fromUtf8(kEstiloPagina) +
         QStringLiteral("</style>\n</head>\n<body>\n<p style=\"font-size:22pt; color:#3c5875; font-weight:bold\">"
                        "Cimbra 2024 — Ayuda</p>\n") +
         indice + cuerpo + QStringLiteral("</body>\n</html>\n");
}

// Lays `doc` out on pages of `pagina` (device units of `dispositivo`).
void Componer(QTextDocument& doc, QPaintDevice* dispositivo, QSizeF pagina) {
  // The device comes before the measuring because its resolution turns points into layout units:
  // at 300 dpi, 10pt is about 42 units.
  doc.documentLayout()->setPaintDevice(dispositivo);
  doc.setPageSize(pagina);
  doc.documentLayout()->documentSize();  // forces the whole layout
}

// Gives the page counted from 0 within the document, not the printed number. The layout stacks its
// pages in one tall column, so with pages 3000 units high a block whose top is at 7200 is on page
// 2. Componer must have run first.
int PaginaDeBloque(const QTextDocument& doc, const QTextBlock& b) {
  const double alto = doc.pageSize().height();
  return static_cast<int>(std::floor(doc.documentLayout()->blockBoundingRect(b).top() / alto));
}

void DibujarPagina(QPainter& p, QTextDocument& doc, int pagina) {
  const QSizeF t = doc.pageSize();
  p.save();
  // The strip of the tall column that belongs to this page. For page 2 of height 3000 it starts at
  // 6000, and the translation moves it up to the top of the paper.
  const QRectF vista(0, pagina * t.height(), t.width(), t.height());
  p.translate(0, -vista.top());
  // Set after the translation, so the clip is in document coordinates. Without it, lines of the
  // next page could show in the footer strip.
  p.setClipRect(vista);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.clip = vista;
  ctx.palette.setColor(QPalette::Text, Qt::black);
  doc.documentLayout()->draw(&p, ctx);
  p.restore();
}

// Lays out the chapters, finds the page of each title, lays out the contents with those numbers
// and only then paints: cover, contents, chapters. Returns 0, or the 1 of Fallar with the previous
// manual still in place unless the final replacement itself failed.
int Manual(const QString& cuerpo, const QList<Titulo>& titulos, const QString& carpetaAyuda, const QString& salida) {
  const QString tmp = Temporal(salida);
  QFile::remove(tmp);
  {
    // The writer lives in this inner block so that the file is finished and closed before its size
    // is checked and it is renamed.
    QPdfWriter pdf(tmp);
    pdf.setTitle(QStringLiteral("Manual de Cimbra 2024"));
    pdf.setCreator(QStringLiteral("Cimbra 2024"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 18, 20, 14), QPageLayout::Millimeter);
    // Has to precede the reading of width and height, which are in units of this resolution.
    pdf.setResolution(300);
    const double mm = pdf.resolution() / 25.4;
    const double ancho = pdf.width();
    const double pie = 9 * mm;  // the page number's strip
    // A4 less its margins is 170 x 265 mm, about 2008 x 3130 units. The 9 mm strip takes some 106
    // from the height, and the text is laid out in the rest.
    const QSizeF pagina(ancho, pdf.height() - pie);

    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSizeF(10);

    QTextDocument doc;
    doc.setDefaultFont(base);
    // The style sheet applies only to HTML set afterwards, so it goes before setHtml.
    doc.setDefaultStyleSheet(QString::fromUtf8(kEstilo));
    // The final slash matters: without it the folder's own name would be dropped when a relative
    // image name is resolved.
    doc.setBaseUrl(QUrl::fromLocalFile(carpetaAyuda + QLatin1Char('/')));
    doc.setHtml(QStringLiteral("<html><body>") + cuerpo + QStringLiteral("</body></html>"));
    {
      // The first chapter opens the first page: no blank page before it.
      QTextCursor c(doc.begin());
      QTextBlockFormat f = c.blockFormat();
      f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      c.setBlockFormat(f);
    }
    Componer(doc, &pdf, pagina);
    const int paginasCuerpo = doc.pageCount();

    // Page of each chapter and section title, in the order of the text.
    QList<int> paginaTitulo;
    int k = 0;
    // Blocks and titles advance together, and k moves only on a match. Two sections with the same
    // text in different chapters therefore each get their own page, and a heading that is not in
    // the list is passed over.
    for (QTextBlock b = doc.begin(); b.isValid() && k < titulos.size(); b = b.next()) {
      const int nivel = b.blockFormat().headingLevel();
      if ((nivel == 1 || nivel == 2) && b.text().simplified() == titulos[k].texto) {
        paginaTitulo.push_back(PaginaDeBloque(doc, b));
        ++k;
      }
    }
    // When the walk ends early, k is still the index of the first title not found, so it can be
    // used for the message.
    if (paginaTitulo.size() != titulos.size())
      return Fallar(QStringLiteral("no se encontró el título «%1» en el texto compuesto").arg(titulos[k].texto));

    // Table of contents: laid out once with placeholders to know its length, then with the numbers.
    auto indiceHtml = [&](int primeraCuerpo) {
      QString h = QStringLiteral("<h1 style=\"page-break-before: auto\">Índice</h1>"
                                 "<table width=\"100%\" style=\"border-collapse: collapse\">");
      for (int i = 0; i < titulos.size(); ++i) {
        const Titulo& t = titulos[i];
        const QString numero = primeraCuerpo < 0 ? QStringLiteral("000") : QString::number(primeraCuerpo + paginaTitulo[i]);
        const QString estilo = t.nivel == 1 ? QStringLiteral("border: none; padding-top: 7pt; font-weight: bold")
                                            : QStringLiteral("border: none; padding-left: 16pt");
        h += QStringLiteral("<tr><td style=\"%1\">%2</td><td align=\"right\" style=\"%1\">%3</td></tr>")
                 .arg(estilo, Escapar(t.texto), numero);
      }
      return h + QStringLiteral("</table>");
    };
    QTextDocument indice;
    indice.setDefaultFont(base);
    indice.setDefaultStyleSheet(QString::fromUtf8(kEstilo));
    indice.setHtml(indiceHtml(-1));
    Componer(indice, &pdf, pagina);
    const int paginasIndice = indice.pageCount();
    // With a contents of two pages, the cover is page 1, the contents are pages 2 and 3, and the
    // chapters start on page 4.
    const int primeraCuerpo = 2 + paginasIndice;  // after the cover and the index
    indice.setHtml(indiceHtml(primeraCuerpo));
    Componer(indice, &pdf, pagina);
    // A different length would shift the chapters and make the numbers just written wrong, so the
    // build stops.
    if (indice.pageCount() != paginasIndice) return Fallar(QStringLiteral("el índice cambió de largo"));

    QPainter p;
    // Beginning to paint already opens the first page, which is the cover's; newPage is called
    // only for the pages after it.
    if (!p.begin(&pdf)) return Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
    // Cover.
    {
      QFont f = base;
      f.setPointSizeF(34);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(60, 88, 117));
      p.drawText(QRectF(0, 70 * mm, ancho, 25 * mm), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Cimbra 2024"));
      f.setPointSizeF(16);
      f.setBold(false);
      p.setFont(f);
      p.drawText(QRectF(0, 98 * mm, ancho, 12 * mm), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Manual del usuario"));
      f.setPointSizeF(11);
      p.setFont(f);
      p.setPen(QColor(30, 42, 54));
      p.drawText(QRectF(0, 118 * mm, ancho, 20 * mm), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                 QStringLiteral("Análisis y diseño de fundaciones de concreto armado\n"
                                "y capacidad admisible del suelo"));
      p.setPen(QPen(QColor(60, 88, 117), 0.6 * mm));
      // The rule falls between the subtitle, which ends at 98 + 12 = 110 mm, and the description,
      // which starts at 118 mm.
      p.drawLine(QPointF(ancho * 0.2, 114 * mm), QPointF(ancho * 0.8, 114 * mm));
    }
    QFont fPie = base;
    fPie.setPointSizeF(8);
    // Printed page number, which counts the cover although the cover shows none. It must go up
    // with each newPage, before pieDePagina reads it.
    int fisica = 1;
    auto pieDePagina = [&](const QString& capitulo) {
      p.save();
      p.setFont(fPie);
      p.setPen(QColor(90, 100, 110));
      // Starts 2 mm below the text area and uses the remaining 7 mm of the strip that the layout
      // left free.
      const QRectF r(0, pagina.height() + 2 * mm, ancho, pie - 2 * mm);
      p.drawLine(QPointF(0, r.top()), QPointF(ancho, r.top()));
      p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cimbra 2024 — ") + capitulo);
      p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QString::number(fisica));
      p.restore();
    };
    for (int i = 0; i < paginasIndice; ++i) {
      pdf.newPage();
      ++fisica;
      DibujarPagina(p, indice, i);
      pieDePagina(QStringLiteral("Índice"));
    }
    for (int i = 0; i < paginasCuerpo; ++i) {
      pdf.newPage();
      ++fisica;
      DibujarPagina(p, doc, i);
      // Ends as the last chapter that starts on or before this page: with chapters on pages 0, 4
      // and 9, page 6 gets the second.
      QString capitulo;
      for (int t = 0; t < titulos.size(); ++t)
        if (titulos[t].nivel == 1 && paginaTitulo[t] <= i) capitulo = titulos[t].texto;
      pieDePagina(capitulo);
    }
    p.end();
  }
  // A file that does not exist also reports size 0, so this covers both a missing and an empty
  // result.
  if (QFileInfo(tmp).size() == 0) return Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
  return Poner(tmp, salida) ? 0 : Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
}

}  // namespace

// Joins the chapters, completes the image tags, writes the help and then the manual from the same
// text. The help is already in place when the manual starts, so a failure there leaves the new
// help behind.
int main(int argc, char** argv) {
  // Has to be set before the application object exists, since Qt picks its platform there. It lets
  // the fonts and layouts work on a build machine without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 4) return Fallar(QStringLiteral("uso: cimbra_ayuda_manual <capítulos> <ayuda.html> <manual.pdf>"));
  const QDir carpeta(a[1]);
  QString cuerpo;
  // The file names decide the order of the chapters. The order is by text, so "10-x.html" comes
  // before "2-x.html" unless the numbers have leading zeros.
  const QStringList capitulos = carpeta.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  if (capitulos.isEmpty()) return Fallar(QStringLiteral("no hay capítulos en %1").arg(a[1]));
  for (const QString& c : capitulos) {
    QFile f(carpeta.filePath(c));
    if (!f.open(QIODevice::ReadOnly)) return Fallar(QStringLiteral("no se puede leer %1").arg(f.fileName()));
    cuerpo += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
  }
  const QList<Titulo> titulos = Titulos(cuerpo);

  // A picture the text names but the help folder lacks would be laid out as an empty box. A picture
  // given only its width gets the height of its proportions: the manual's layout would otherwise
  // keep the room of its unscaled height below it.
  const QString carpetaAyuda = QFileInfo(a[2]).absolutePath();
  static const QRegularExpression img(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\"[^>]*>"));
  // The blank before width keeps "max-width" from matching, and the digits must fill the quotes,
  // so a width such as "50%" is left alone.
  static const QRegularExpression ancho(QStringLiteral("\\swidth=\"(\\d+)\""));
  for (qsizetype desde = 0;;) {
    const QRegularExpressionMatch m = img.match(cuerpo, desde);
    if (!m.hasMatch()) break;
    QString etiqueta = m.captured(0);
    const QImage imagen(carpetaAyuda + QLatin1Char('/') + m.captured(1));
    if (imagen.isNull()) return Fallar(QStringLiteral("falta la imagen %1 en %2").arg(m.captured(1), carpetaAyuda));
    const QRegularExpressionMatch w = ancho.match(etiqueta);
    if (w.hasMatch() && !etiqueta.contains(QLatin1String(" height="))) {
      // An image of 1200 x 800 shown with width 300 gets the height 300 * 800 / 1200 = 200.
      const int alto = qRound(w.captured(1).toDouble() * imagen.height() / imagen.width());
      etiqueta.insert(w.capturedEnd(0), QStringLiteral(" height=\"%1\"").arg(alto));
      cuerpo.replace(m.capturedStart(0), m.capturedLength(0), etiqueta);
    }
    // Uses the length of the tag after the insertion: a tag of 40 characters at 100 that gained 13
    // makes the search go on at 153, just past it.
    desde = m.capturedStart(0) + etiqueta.size();
  }

  const QString html = a[2];
  const QString tmp = Temporal(html);
  {
    // The block closes the file, and so flushes it, before Poner renames it.
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(PaginaHtml(cuerpo, titulos).toUtf8()) < 0)
      return Fallar(QStringLiteral("no se puede escribir %1").arg(html));
  }
  if (!Poner(tmp, html)) return Fallar(QStringLiteral("no se puede escribir %1").arg(html));
  return Manual(cuerpo, titulos, carpetaAyuda, a[3]);
}
